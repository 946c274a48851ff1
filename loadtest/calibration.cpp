/*
 * Calibrates a case's side and tip resistance factors against the loading branch of a load test.
 * calibrate builds a CaseTrendPass, which runs a capacity-only analysis once and then one trend
 * load-settlement pass per call at given factors; the pass at factors 1 gives the predicted curve
 * and the reach, its largest tip movement. The measured points are checked and those within reach
 * are kept, then GSL's Levenberg-Marquardt solver varies two unbounded variables, each mapped by
 * factorOf into the factor range, to reduce the load misfit at the measured movements. Failures
 * inside the residual function leave GSL as an exception_ptr and are rethrown, and the result
 * holds both curves, the RMS misfit before and after, and the number of passes run.
 */
#include "calibration.h"

#include "measured_units.h"

#include "output/result_code.h"
#include "settlement/case_settlement.h"
#include "settlement/rock_tip.h"
#include "settlement/settlement_output.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>
#include <new>

namespace qarvo::loadtest {

namespace {

using settlement::ResistanceFactors;

// The solver's limits: iterations, and the relative change of the variables
// and the gradient below which it stops. The variables are read from
// analyses whose segment iteration settles to 1e-5 in, so finer tolerances
// would chase that noise.
constexpr std::size_t kMostIterations = 100;
// The function tolerance passed to the driver is 0, so only these two tests and the iteration
// limit end the solve.
constexpr double kVariableTolerance = 1e-7;
constexpr double kGradientTolerance = 1e-10;
// The central-difference step of the Jacobian on the variables u: wide
// enough to stand above the noise of the segment iteration.
constexpr double kJacobianStep = 1e-4;

// A number in a message, in six significant digits whatever the locale.
std::string numberText(double value) {
    // Example: 12.3456789 prints as "12.3457". If to_chars fails, the text is empty.
    std::array<char, 32> text{};
    const auto [end, ec] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 6);
    return std::string(text.data(), ec == std::errc() ? end : text.data());
}

// GSL's default handler aborts the process on an error; the calibration
// reads every status instead.
void keepGslFromAborting() {
    static std::once_flag once;
    // call_once makes the change once per process even when calibrations run on several threads;
    // it turns off GSL's handler for every GSL caller in the process.
    std::call_once(once, [] { gsl_set_error_handler_off(); });
}

// A factor from its unbounded variable: exp(ln 5 * tanh u) spans (0.2, 5)
// with 1 at u = 0.
const double kHalfLogRange = 0.5 * (std::log(settlement::kGreatestResistanceFactor) -
                                    std::log(settlement::kLeastResistanceFactor));
// kMidLog is the log of the geometric mean of the two limits and kHalfLogRange half their log
// span, so factorOf tends to the greatest factor as u grows, to the least as u falls, and gives
// the geometric mean at u = 0.
const double kMidLog = 0.5 * (std::log(settlement::kGreatestResistanceFactor) +
                              std::log(settlement::kLeastResistanceFactor));

double factorOf(double u) {
    return std::exp(kMidLog + kHalfLogRange * std::tanh(u));
}

ResistanceFactors factorsOf(const gsl_vector* u) {
    // Each solver variable is mapped on its own, so the two factors vary independently within the
    // range.
    return {factorOf(gsl_vector_get(u, 0)), factorOf(gsl_vector_get(u, 1))};
}

// The curve through the origin and the pass's rows, in the project's curve
// units.
LoadSettlementCurve curveFromOrigin(const std::vector<settlement::LoadSettlementResult>& rows,
                                    input::UnitSystem units) {
    // The origin is always the first point, so a pass with no rows still gives a one-point curve,
    // which residuals refuses.
    LoadSettlementCurve curve{{0.0, 0.0}};
    // Rows are converted to the project's output units first; only the top load and the top
    // movement are kept.
    for (const settlement::LoadSettlementOutput& row : settlement::inOutputUnits(rows, units))
        curve.push_back({row.topLoad, row.topMovement});
    return curve;
}

// The trend pass of one case at any factors: the case's capacity and what
// its passes share are found once.
class CaseTrendPass {
public:
    // shaft_ is declared before basis_, so it is built first and passBasis can read it; the
    // capacity run happens here once rather than once per pass.
    CaseTrendPass(const api::Project& project, int caseNumber)
        : project_(project), shaft_(caseCapacity(project, caseNumber)),
          basis_(settlement::passBasis(shaft_)) {
        // A tip in rock is refused before any pass is run.
        if (settlement::isRockTip(shaft_.tipType))
            throw CalibrationError(
                "case " + std::to_string(caseNumber) +
                " has its tip in rock or intermediate geomaterial: its load-settlement "
                "curve does not come from the load-transfer curves the factors scale");
    }

    // The trend curve at the factors through the origin; only the origin
    // when the pass gives no curve.
    LoadSettlementCurve curve(const ResistanceFactors& factors) {
        return curveFromOrigin(run(factors).rows, project_.units);
    }

    // The trend curve at factors 1; refuses a case whose pass stops.
    LoadSettlementCurve predicted() {
        // Default factors, counted as one analysis. A range error is reported ahead of empty rows,
        // and an empty pass names its first warning if it has one.
        const settlement::LoadSettlementPass pass = run({});
        const std::string which =
            "case " + std::to_string(shaft_.caseNumber) + " has no trend load-settlement curve";
        if (pass.rangeError)
            throw CalibrationError(which + ": " +
                                   output::resultMeaning(static_cast<int>(pass.rangeError->code)));
        if (pass.rows.empty())
            throw CalibrationError(which +
                                   (pass.warnings.empty() ? "" : ": " + pass.warnings.front()));
        // reach_ is set only here, so calibrate must call predicted before reading reach().
        reach_ = settlement::inOutputUnits(pass.rows.back(), project_.units).tipMovement;
        return curveFromOrigin(pass.rows, project_.units);
    }

    // The largest assumed tip movement, which every trend curve reaches.
    double reach() const { return reach_; }
    int analyses() const { return analyses_; }

private:
    // Runs the whole project with settlement off on one thread and picks the case by its 1-based
    // number; a number outside 1 to the case count throws and names the count.
    static capacity::CaseResult caseCapacity(const api::Project& project, int caseNumber) {
        api::AnalysisOptions capacityOnly;
        capacityOnly.settlement = false;
        capacityOnly.threads = 1;
        api::RunResults results = api::analyse(project, capacityOnly);
        if (caseNumber < 1 || static_cast<std::size_t>(caseNumber) > results.cases.size())
            throw CalibrationError("the project has no case " + std::to_string(caseNumber) +
                                   ": its run has " + std::to_string(results.cases.size()) +
                                   " case(s)");
        api::CaseAnalysis& c = results.cases[static_cast<std::size_t>(caseNumber) - 1];
        if (!c.lengthFound)
            throw CalibrationError(
                "case " + std::to_string(caseNumber) +
                " has no length: no depth of the profile carries the design load");
        // The capacity is moved out of the local results, which are then discarded.
        return std::move(c.capacity);
    }

    settlement::LoadSettlementPass run(const ResistanceFactors& factors) {
        // Every pass, whether the predicted one, a solver evaluation or the final one, adds one to
        // analyses_ before it runs.
        ++analyses_;
        return settlement::runLoadSettlementPass(
            shaft_, basis_,
            settlement::passSettings(shaft_, project_, settlement::CurveKind::Trend, false,
                                     factors));
    }

    const api::Project& project_;
    const capacity::CaseResult shaft_;
    const settlement::PassBasis basis_;
    double reach_ = 0.0;
    int analyses_ = 0;
};

// The points that count, after every point is checked.
std::vector<CurvePoint> pointsWithinReach(const std::vector<CurvePoint>& points, double reach,
                                          int& beyond) {
    // Throws at the first non-finite point or negative movement. Points beyond reach are counted
    // but not used, and points at movement 0 are dropped without being counted. Example: reach 1
    // with movements 0, 0.5 and 1.2 keeps one point and sets beyond to 1.
    std::vector<CurvePoint> used;
    beyond = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CurvePoint& p = points[i];
        const std::string which = "measured point " + std::to_string(i + 1);
        if (!std::isfinite(p.load) || !std::isfinite(p.movement))
            throw CalibrationError(which + " is not a pair of finite numbers");
        if (p.movement < 0.0)
            throw CalibrationError(which + " has a movement below zero (" + numberText(p.movement) +
                                   ")");
        if (p.movement > reach)
            ++beyond;
        else if (p.movement > 0.0)
            used.push_back(p);
    }
    return used;
}

double rootMeanSquare(const LoadSettlementCurve& curve, const std::vector<CurvePoint>& points) {
    double sum = 0.0;
    for (const CurvePoint& p : points) {
        // The misfit is the curve's load at the measured movement minus the measured load.
        const double misfit = loadAtMovement(curve, p.movement) - p.load;
        sum += misfit * misfit;
    }
    // calibrate passes at least two points here, so the division never has a zero count.
    return std::sqrt(sum / static_cast<double>(points.size()));
}

// What the solver's residual function reads and where it leaves a failure
// that must not cross GSL's C frames.
struct FitData {
    CaseTrendPass& pass;
    const std::vector<CurvePoint>& points;
    // Stays null unless residuals catches an exception; fitFactors rethrows it once the solver has
    // returned.
    std::exception_ptr failure;
};

// Any exception, including a curve that is only the origin, is stored and reported to GSL as
// GSL_EBADFUNC, which ends the solve, so no exception unwinds through GSL's C frames.
int residuals(const gsl_vector* u, void* data, gsl_vector* f) {
    FitData& fit = *static_cast<FitData*>(data);
    try {
        const ResistanceFactors factors = factorsOf(u);
        const LoadSettlementCurve curve = fit.pass.curve(factors);
        if (curve.size() < 2)
            throw CalibrationError("the trend pass gives no curve at side factor " +
                                   numberText(factors.side) + " and tip factor " +
                                   numberText(factors.tip));
        // Entry i of f is the misfit of point i; f has one entry per point, as set in fdf.n.
        for (std::size_t i = 0; i < fit.points.size(); ++i)
            gsl_vector_set(f, i,
                           loadAtMovement(curve, fit.points[i].movement) - fit.points[i].load);
        return GSL_SUCCESS;
    } catch (...) {
        fit.failure = std::current_exception();
        return GSL_EBADFUNC;
    }
}

struct Fit {
    ResistanceFactors factors;
    // False when the driver's status was not success, such as when it hits the iteration limit;
    // the factors are then those where it stopped.
    bool converged = true;
};

Fit fitFactors(CaseTrendPass& pass, const std::vector<CurvePoint>& points) {
    keepGslFromAborting();
    constexpr std::size_t kVariables = 2;
    gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
    // A Levenberg-Marquardt trust region with a Jacobian from central differences of step
    // kJacobianStep on u, so each Jacobian costs further passes besides the residual evaluation.
    parameters.trs = gsl_multifit_nlinear_trs_lm;
    parameters.fdtype = GSL_MULTIFIT_NLINEAR_CTRDIFF;
    parameters.h_df = kJacobianStep;
    const std::unique_ptr<gsl_multifit_nlinear_workspace, decltype(&gsl_multifit_nlinear_free)>
        workspace(gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameters, points.size(),
                                             kVariables),
                  gsl_multifit_nlinear_free);
    if (!workspace)
        throw std::bad_alloc();
    FitData data{pass, points, nullptr};
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = residuals;
    fdf.df = nullptr; // finite differences
    fdf.fvv = nullptr;
    // One residual per point and two variables; calibrate ensures at least two points.
    fdf.n = points.size();
    fdf.p = kVariables;
    fdf.params = &data;
    // Both factors start at 1.
    std::array<double, kVariables> atOne{0.0, 0.0};
    gsl_vector_view start = gsl_vector_view_array(atOne.data(), kVariables);
    int info = 0;
    // init evaluates the residuals at the start, and the driver runs only if that succeeded.
    int status = gsl_multifit_nlinear_init(&start.vector, &fdf, workspace.get());
    if (status == GSL_SUCCESS)
        status =
            gsl_multifit_nlinear_driver(kMostIterations, kVariableTolerance, kGradientTolerance,
                                        0.0, nullptr, nullptr, &info, workspace.get());
    // A stored exception takes precedence over the status, so a failing pass surfaces as its own
    // error instead of as non-convergence.
    if (data.failure)
        std::rethrow_exception(data.failure);
    // The factors come from the workspace's last position, mapped back through factorOf.
    return {factorsOf(gsl_multifit_nlinear_position(workspace.get())), status == GSL_SUCCESS};
}

} // namespace

CurveUnits curveUnits(input::UnitSystem units) {
    return {std::string(projectLoadUnit(units)), std::string(projectMovementUnit(units))};
}

// Interpolates linearly on the first segment whose end lies at or beyond movement and whose
// movement rises; segments with equal or falling movement are skipped. Past the last point it
// returns the last load, and 0 for an empty curve. Example: (0, 0), (1, 100), (2, 150) gives 125
// at movement 1.5 and 150 at movement 3.
double loadAtMovement(const LoadSettlementCurve& curve, double movement) {
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const CurvePoint& a = curve[i - 1];
        const CurvePoint& b = curve[i];
        if (movement <= b.movement && b.movement > a.movement)
            return a.load + (b.load - a.load) * (movement - a.movement) / (b.movement - a.movement);
    }
    return curve.empty() ? 0.0 : curve.back().load;
}

CalibrationResult calibrate(const api::Project& project,
                            const std::vector<CurvePoint>& loadingBranch,
                            const CalibrationSettings& settings) {
    // The constructor runs the capacity analysis and refuses a missing case, a case without length
    // or a rock tip before anything else.
    CaseTrendPass pass(project, settings.caseNumber);
    CalibrationResult result;
    result.caseNumber = settings.caseNumber;
    result.units = curveUnits(project.units);
    // This must come before reach(), which it sets.
    result.predicted = pass.predicted();
    result.reach = pass.reach();
    const std::vector<CurvePoint> used =
        pointsWithinReach(loadingBranch, result.reach, result.pointsBeyondCurve);
    result.pointsUsed = static_cast<int>(used.size());
    // Two variables need at least two residuals for the fit.
    if (used.size() < 2)
        throw CalibrationError(
            "two factors need at least two measured points with a movement above zero and up to " +
            numberText(result.reach) + " " + result.units.movement + "; the test has " +
            std::to_string(used.size()));
    // The RMS before uses the same points as the RMS after, so the two compare directly.
    result.rmsBefore = rootMeanSquare(result.predicted, used);
    const Fit fit = fitFactors(pass, used);
    result.sideFactor = fit.factors.side;
    result.tipFactor = fit.factors.tip;
    result.converged = fit.converged;
    // One more pass at the fitted factors gives the calibrated curve, and it is counted in
    // analyses.
    result.calibrated = pass.curve(fit.factors);
    result.rmsAfter = rootMeanSquare(result.calibrated, used);
    // Counts the predicted pass, every solver evaluation and the final pass.
    result.analyses = pass.analyses();
    return result;
}

} // namespace qarvo::loadtest
