/*
 * Reads a shaft's capacity from the load-movement curve of its top by six criteria, all on the
 * loading branch. The three limit criteria go through crossing, which looks for the first point on
 * or past a straight line: the Davisson and D/30 lines are sloped by the shaft's compliance, and 5
 * % of the width is flat. The three fits go through fit: it turns each point into a FitMethod's
 * variables, keeps those at or above the fit-from load, fits a least-squares line, and lets the
 * method turn slope and intercept into a load. interpret works out the branch, fit start and
 * Davisson form once, then runs every criterion on them.
 */
#include "interpretation.h"

#include "line_fit.h"
#include "measured_units.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>

namespace qarvo::loadtest {

namespace {

constexpr double kDavissonEnglishOffset_in = 0.15;
constexpr double kDavissonSIOffset_mm = 3.8;
constexpr double kDavissonWidthDivisor = 120.0;
constexpr double kLargeDiameterWidthDivisor = 30.0;
constexpr double kWidthFraction = 0.05;
constexpr double kDefaultFitFraction = 0.5; // of the greatest load
// The reason text in fit spells this count as "three", so the two must change together.
constexpr std::size_t kFewestFitPoints = 3;

// Where the loading branch first meets the line w = Q * compliance + offset
// (compliance = 1 / (AE/L), or 0 for a movement alone): linear
// interpolation between the last point before the line and the first one
// on or beyond it.
LimitResult crossing(const Curve& curve, std::size_t branch, double compliance, double offset) {
    LimitResult result;
    result.offset = offset;
    // A branch with no point on or past the line stays NotReached, with load and movement 0; the
    // offset is recorded either way.
    result.outcome = Outcome::NotReached;
    const auto beyond = [&](const CurvePoint& p) {
        // This is the signed distance in movement from the line: negative below it, zero or more
        // on or past it.
        return p.movement - (p.load * compliance + offset);
    };
    for (std::size_t i = 0; i < branch; ++i) {
        const double f = beyond(curve[i]);
        if (f < 0.0)
            continue;
        result.outcome = Outcome::Met;
        result.load = curve[i].load;
        result.movement = curve[i].movement;
        // A first point already on the line is taken as it is. Otherwise t lies in (0, 1]; for
        // example, before = -0.02 and f = 0.06 give t = 0.25.
        if (i > 0) {
            const double before = beyond(curve[i - 1]);
            const double t = before / (before - f);
            result.load = curve[i - 1].load + t * (curve[i].load - curve[i - 1].load);
            result.movement =
                curve[i - 1].movement + t * (curve[i].movement - curve[i - 1].movement);
        }
        return result;
    }
    return result;
}

LimitResult notComputed(std::string reason) {
    // The outcome keeps its default, NotComputed; only the reason is set.
    LimitResult result;
    result.reason = std::move(reason);
    return result;
}

double davissonOffset(DavissonForm form, double width, const std::string& movementUnit) {
    // The constant is converted into the test's movement unit before D/120 is added, so the width
    // must already be in that unit. A 36 in width gives 0.15 + 0.3 = 0.45 in.
    const double constant = form == DavissonForm::SI
                                ? converted(kDavissonSIOffset_mm, "mm", movementUnit)
                                : converted(kDavissonEnglishOffset_in, "in", movementUnit);
    return constant + width / kDavissonWidthDivisor;
}

// The fitted variables (x, y) of a point, or none where they are not defined.
struct FitVariables {
    bool defined = false;
    double x = 0.0;
    double y = 0.0;
};

// Each variables function marks a point undefined instead of dividing by zero. Chin needs a
// positive load, Decourt a positive movement, and Hansen a positive load and a movement of at
// least zero for the square root.
FitVariables chinVariables(const CurvePoint& p) {
    return {p.load > 0.0, p.movement, p.load > 0.0 ? p.movement / p.load : 0.0};
}

FitVariables decourtVariables(const CurvePoint& p) {
    return {p.movement > 0.0, p.load, p.movement > 0.0 ? p.load / p.movement : 0.0};
}

FitVariables hansenVariables(const CurvePoint& p) {
    const bool defined = p.load > 0.0 && p.movement >= 0.0;
    return {defined, p.movement, defined ? std::sqrt(p.movement) / p.load : 0.0};
}

// Sets the ultimate load (and movement) of a fitted line; false when the
// line gives none.
bool chinUltimate(FitResult& r) {
    // A rising w/Q line gives Q_ult = 1 / C1; a slope of 0.002 gives 500.
    if (r.slope <= 0.0)
        return false;
    r.ultimateLoad = 1.0 / r.slope;
    return true;
}

bool decourtUltimate(FitResult& r) {
    // Q/w must fall as Q grows and start positive, so the line reaches zero at a positive load.
    // For example, C1 = -0.01 and C2 = 5 give 500.
    if (r.slope >= 0.0 || r.intercept <= 0.0)
        return false;
    r.ultimateLoad = -r.intercept / r.slope;
    return true;
}

bool hansenUltimate(FitResult& r) {
    // Both coefficients positive keep the root real and the load positive. Only this method sets
    // ultimateMovement, so it stays empty for Chin and Decourt.
    if (r.slope <= 0.0 || r.intercept <= 0.0)
        return false;
    r.ultimateLoad = 1.0 / (2.0 * std::sqrt(r.slope * r.intercept));
    r.ultimateMovement = r.intercept / r.slope;
    return true;
}

// Holds what differs between the three fits, so that fit runs them all the same way.
struct FitMethod {
    FitVariables (*variables)(const CurvePoint&);
    bool (*ultimate)(FitResult&);
    const char* noUltimate; // why a line without an ultimate load has none
};

constexpr FitMethod kChin{
    chinVariables, chinUltimate,
    "the fitted line does not rise (C1 <= 0): the curve shows no ultimate load"};
constexpr FitMethod kDecourt{
    decourtVariables, decourtUltimate,
    "the stiffness Q/w does not fall towards zero along the fitted line: the curve shows "
    "no ultimate load"};
constexpr FitMethod kHansen{
    hansenVariables, hansenUltimate,
    "the fitted line has no positive slope and intercept (C1, C2): the curve shows no "
    "ultimate load"};

// The least-squares line of a method through the points of the fit range,
// and its ultimate load.
FitResult fit(const FitMethod& method, const Curve& curve, std::size_t branch, double fitFrom,
              const std::string& fromText) {
    FitResult result;
    std::vector<double> x;
    std::vector<double> y;
    for (std::size_t i = 0; i < branch; ++i) {
        const FitVariables v = method.variables(curve[i]);
        // Points below the fit-from load, or with undefined variables, are skipped. The indices of
        // the points kept are stored in result.points.
        if (curve[i].load < fitFrom || !v.defined)
            continue;
        result.points.push_back(i);
        x.push_back(v.x);
        y.push_back(v.y);
    }
    if (result.points.size() < kFewestFitPoints) {
        result.reason = "fewer than three points of the loading branch at loads of " + fromText;
        return result;
    }
    const std::optional<LineFit> line = leastSquaresLine(x, y);
    // When no line comes back, only the reason is set and the outcome stays NotComputed.
    if (!line) {
        result.reason = "the points of the fit do not spread along the line";
        return result;
    }
    result.slope = line->slope;
    result.intercept = line->intercept;
    result.r2 = line->r2;
    // The ultimate function both tests the line and writes the load. A NotReached result keeps
    // slope, intercept and r2 but has ultimateLoad 0.
    result.outcome = method.ultimate(result) ? Outcome::Met : Outcome::NotReached;
    if (result.outcome == Outcome::NotReached)
        result.reason = method.noUltimate;
    return result;
}

std::string neededValues(const InterpretationInput& input, bool stiffness) {
    // Names only the values that are absent. With the width present and the stiffness missing, it
    // gives the stiffness message.
    if (!input.width && stiffness && !input.stiffness)
        return "needs the width and the stiffness AE/L of the shaft";
    return !input.width ? "needs the width of the shaft" : "needs the stiffness AE/L of the shaft";
}

} // namespace

Interpretation interpret(const InterpretationInput& input) {
    Interpretation r;
    r.loadUnit = input.loadUnit;
    r.movementUnit = input.movementUnit;
    r.loadingBranch = loadingBranchSize(input.curve);
    // The loading branch ends at its first point of greatest load, so its last point carries the
    // greatest load. An empty curve gives 0.
    r.greatestLoad = r.loadingBranch > 0 ? input.curve[r.loadingBranch - 1].load : 0.0;
    // Unless the user gives a load, the fit starts at half the greatest load: a peak of 800 fits
    // the points of 400 or more.
    r.fitFromLoad = input.fitFromLoad.value_or(kDefaultFitFraction * r.greatestLoad);
    r.davissonForm = isMetric(input.movementUnit) ? DavissonForm::SI : DavissonForm::English;

    const Curve& curve = input.curve;
    if (input.width && input.stiffness) {
        // The sloped lines rise by 1 / (AE/L) in movement per unit of load.
        const double compliance = 1.0 / *input.stiffness;
        r.davisson = crossing(curve, r.loadingBranch, compliance,
                              davissonOffset(r.davissonForm, *input.width, input.movementUnit));
        r.offsetD30 =
            crossing(curve, r.loadingBranch, compliance, *input.width / kLargeDiameterWidthDivisor);
    } else {
        r.davisson = notComputed(neededValues(input, true));
        // The D/30 line needs the same values as Davisson, so it takes the same NotComputed
        // reason.
        r.offsetD30 = r.davisson;
    }
    r.fivePercent = input.width
                        ? crossing(curve, r.loadingBranch, 0.0, kWidthFraction * *input.width)
                        : notComputed(neededValues(input, false));

    // Used in each fit's reason when fewer than three points are left at or above the fit-from
    // load.
    const std::string fromText =
        roundedNumber(r.fitFromLoad, 6) + " " + input.loadUnit + " or more";
    // All three fits share the branch, the start load and the message, and each one is Met,
    // NotReached or NotComputed on its own.
    r.chin = fit(kChin, curve, r.loadingBranch, r.fitFromLoad, fromText);
    r.decourt = fit(kDecourt, curve, r.loadingBranch, r.fitFromLoad, fromText);
    r.hansen80 = fit(kHansen, curve, r.loadingBranch, r.fitFromLoad, fromText);
    return r;
}

} // namespace qarvo::loadtest
