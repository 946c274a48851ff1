// The side t-z curves as the segment iteration reads them: every curve's
// pieces carry their slope, and every segment midpoint knows its pair of
// curves and the depth weight between them. A lookup then costs a check of
// the piece used last and no division, which matters because a
// load-settlement pass looks up tens of millions of movements. The values
// are those of transferAt_psi at the same depth and movement, up to rounding.
#pragma once

#include "settlement/load_transfer_curves.h"

#include <vector>

namespace qarvo::settlement {

class SegmentTransferTable {
public:
    SegmentTransferTable() = default;
    // The table of curves `curves` for midpoints at `midDepths_in` (segment
    // k from 1 at [k - 1]).
    SegmentTransferTable(const std::vector<LoadTransferCurve>& curves,
                         const std::vector<double>& midDepths_in);

    std::size_t segmentCount() const { return segments_.size(); }

    // Where the last lookups of one segment found their pieces; a segment's
    // iteration keeps one so that nearby movements are found at once.
    struct Hint {
        std::size_t above = 1;
        std::size_t below = 1;
    };
    // Unit load transfer at segment k's midpoint (from 1) and movement z, of
    // the curves the table was made of.
    double at_psi(const std::vector<LoadTransferCurve>& curves, int k, double z_in,
                  Hint& hint) const;

private:
    struct CurveSlopes {
        CurvePoints slope_psi_per_in{}; // of the piece that ends at each point (from 1)
        bool ordered = false;           // finite movements that never decrease
    };
    struct SegmentCurves {
        CurveBracket curves;
        double belowWeight = 0.0; // of the curve below, 0 when the one above serves alone
    };
    static CurveSlopes slopesOf(const LoadTransferCurve& curve);
    static double onCurve_psi(const LoadTransferCurve& curve, const CurveSlopes& slopes,
                              double z_in, std::size_t& piece);

    std::vector<CurveSlopes> slopes_;
    std::vector<SegmentCurves> segments_;
};

// Inline: the segment iteration calls these for every estimate.
// The piece of a curve that holds z is the first whose end lies beyond z
// (the first piece reaching downward without end); beyond the last point
// the curve is flat (piece kCurvePoints). In an ordered curve the piece
// found last is checked first.
inline double SegmentTransferTable::onCurve_psi(const LoadTransferCurve& curve,
                                                const CurveSlopes& slopes, double z_in,
                                                std::size_t& piece) {
    const auto holds = [&](std::size_t i) {
        const bool startsBelow = i == 1 || !(z_in < curve.z_in[i - 1]);
        return startsBelow && (i == kCurvePoints || z_in < curve.z_in[i]);
    };
    if (!slopes.ordered || piece < 1 || piece > kCurvePoints || !holds(piece)) {
        piece = 1;
        while (piece < kCurvePoints && !(z_in < curve.z_in[piece]))
            ++piece;
    }
    if (piece == kCurvePoints)
        return curve.t_psi.back();
    return curve.t_psi[piece - 1] + (z_in - curve.z_in[piece - 1]) * slopes.slope_psi_per_in[piece];
}

inline double SegmentTransferTable::at_psi(const std::vector<LoadTransferCurve>& curves, int k,
                                           double z_in, Hint& hint) const {
    const SegmentCurves& segment = segments_[static_cast<std::size_t>(k - 1)];
    if (segment.curves.above < 0)
        return 0.0;
    const auto above = static_cast<std::size_t>(segment.curves.above);
    const double tAbove_psi = onCurve_psi(curves[above], slopes_[above], z_in, hint.above);
    if (segment.curves.below < 0)
        return tAbove_psi;
    const auto below = static_cast<std::size_t>(segment.curves.below);
    const double tBelow_psi = onCurve_psi(curves[below], slopes_[below], z_in, hint.below);
    return tAbove_psi + segment.belowWeight * (tBelow_psi - tAbove_psi);
}

} // namespace qarvo::settlement
