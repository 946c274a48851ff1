#include "settlement/segment_transfer_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace qarvo::settlement;

namespace {

// Sand over clay: the two side shapes have different movement points, so a
// depth between the layers blends two curves with different breakpoints.
std::vector<LoadTransferCurve> sandOverClay(CurveKind kind) {
    return {sideCurve(1, {100.0, 1}, 10.0, 36.0, kind), sideCurve(2, {200.0, 1}, 14.0, 36.0, kind),
            sideCurve(3, {300.0, 2}, 20.0, 36.0, kind), sideCurve(4, {400.0, 2}, 6.0, 36.0, kind)};
}

} // namespace

// The iteration's table must give what the plain lookup gives at every depth
// and movement, whatever order the movements come in (the hint of the piece
// used last must never return a wrong piece).
TEST(SegmentTransferTable, AgreesWithTheLookupAtEveryDepthAndMovement) {
    const std::vector<double> depths_in{50.0, 100.0, 150.0, 250.0, 300.0, 333.3, 400.0, 450.0};
    const std::vector<double> movements_in{0.0,  0.001, 0.03, 0.2,  0.0005, 1.5,  -0.01,
                                           0.72, 0.036, 5.0,  0.01, 0.18,   0.108};
    for (CurveKind kind : {CurveKind::Trend, CurveKind::UpperBound, CurveKind::LowerBound}) {
        const std::vector<LoadTransferCurve> curves = sandOverClay(kind);
        const SegmentTransferTable table(curves, depths_in);
        for (std::size_t k = 0; k < depths_in.size(); ++k) {
            SegmentTransferTable::Hint hint;
            for (double z : movements_in)
                EXPECT_NEAR(table.at_psi(curves, static_cast<int>(k) + 1, z, hint),
                            transferAt_psi(curves, depths_in[k], z), 1e-12)
                    << "depth " << depths_in[k] << " in, movement " << z << " in";
        }
    }
}

TEST(SegmentTransferTable, OddCurvesAreReadAsTheLookupReadsThem) {
    std::vector<LoadTransferCurve> curves = sandOverClay(CurveKind::Trend);
    // Movements out of order in one curve, not a number in another; curves
    // listed out of depth order.
    std::swap(curves[1].z_in[3], curves[1].z_in[6]);
    curves[2].z_in[5] = std::numeric_limits<double>::quiet_NaN();
    std::swap(curves[0], curves[3]);
    const std::vector<double> depths_in{150.0, 250.0, 350.0, 50.0};
    const SegmentTransferTable table(curves, depths_in);
    for (std::size_t k = 0; k < depths_in.size(); ++k) {
        SegmentTransferTable::Hint hint;
        for (double z :
             {0.2, 0.01, 0.1, 0.5, 0.05, 2.0, std::numeric_limits<double>::quiet_NaN()}) {
            const double expected = transferAt_psi(curves, depths_in[k], z);
            const double got = table.at_psi(curves, static_cast<int>(k) + 1, z, hint);
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(got));
            else
                EXPECT_NEAR(got, expected, 1e-12)
                    << "depth " << depths_in[k] << " in, movement " << z << " in";
        }
    }
}

TEST(SegmentTransferTable, WithoutCurvesNothingIsShed) {
    const std::vector<LoadTransferCurve> none;
    const SegmentTransferTable table(none, {10.0});
    SegmentTransferTable::Hint hint;
    EXPECT_EQ(table.at_psi(none, 1, 0.5, hint), 0.0);
}
