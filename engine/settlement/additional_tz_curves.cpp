#include "settlement/additional_tz_curves.h"

#include "format/fixed_format.h"
#include "settlement/curve_listing.h"
#include "settlement/load_settlement_table.h"
#include "settlement/settlement_output.h"
#include "settlement/settlement_units.h"

namespace qarvo::settlement {

using format::blanks;

namespace {

void writeSectionHeading(output::OutputFile& report) {
    report.emptyLines(3);
    report.line(blanks(5) + "ADDITIONAL TZ CURVES");
    report.line(blanks(5) + std::string(20, '-'));
    report.emptyLines(2);
    report.line(blanks(5) + "NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY " +
                "FOR SAND AND CLAY LAYERS.");
    report.emptyLines(2);
}

void writeKind(entry::RunContext& run, CurveKind kind, const std::vector<LoadTransferCurve>& curves,
               input::UnitSystem units, FiniteGuard& finite) {
    const bool trend = kind == CurveKind::Trend;
    run.report.emptyLines(2);
    run.report.line(blanks(8) + std::string(resultTitle(kind)));
    writeTzTableHeading(run.report, units);
    if (trend)
        run.tzCurves.line(format::listInt(static_cast<long long>(curves.size())));
    for (const LoadTransferCurve& curve : curves) {
        const OutputTzCurve listed = outputTzCurve(curve, units);
        writeTzCurveListing(run.report, listed);
        if (trend)
            writeTzCurvePoints(run.tzCurves, tzCurveListingHeader(listed.id, finite(listed.depth)),
                               listed, finite);
    }
}

} // namespace

int additionalCurveSoilType(const std::vector<CurveLayer>& layers, double depth_in) {
    if (layers.empty())
        return 0;
    if (depth_in <= layers.front().top_in)
        return layers.front().type;
    if (depth_in >= layers.back().bottom_in)
        return layers.back().type;
    for (const CurveLayer& layer : layers)
        if (layer.bottom_in >= depth_in)
            return layer.type;
    return layers.back().type;
}

SideCurveSet buildAdditionalCurves(const LoadTransferInput& input,
                                   const std::vector<double>& depths_ft, CurveKind kind) {
    SideCurveSet set;
    for (std::size_t i = 0; i < depths_ft.size(); ++i) {
        const CurveDepth at{inches(depths_ft[i]),
                            additionalCurveSoilType(input.layers, inches(depths_ft[i]))};
        const bool lastCurve = i + 1 == depths_ft.size();
        const std::optional<double> fmax = curveFmax_psi(input, at.depth_in, lastCurve);
        if (!fmax) {
            set.error = curveBeyondStrengthProfile(at.depth_in);
            return set;
        }
        set.curves.push_back(sideCurve(static_cast<int>(i) + 1, at, *fmax, input.D_in, kind));
    }
    return set;
}

output::ResultCode writeAdditionalTzCurves(const capacity::CaseResult& shaft,
                                          const std::vector<double>& depths_ft,
                                          input::UnitSystem units, entry::RunContext& run,
                                          FiniteGuard& finite) {
    writeSectionHeading(run.report);
    const LoadTransferInput input = loadTransferInput(shaft);
    for (CurveKind kind : kCurveKinds) {
        const SideCurveSet set = buildAdditionalCurves(input, depths_ft, kind);
        if (set.error) {
            writeCurveRangeError(run, *set.error);
            return set.error->code;
        }
        writeKind(run, kind, set.curves, units, finite);
    }
    return output::ResultCode::Normal;
}

} // namespace qarvo::settlement
