// The capacity of a shaft read from a load-movement curve of its top (a
// static test, or the equivalent curve of a bidirectional one) by the
// accepted criteria:
//
// - Davisson's offset limit (Davisson 1972): the first intersection of the
//   curve with the line w = Q / (AE/L) + 0.15 in + D/120, or in the SI form
//   w = Q / (AE/L) + 3.8 mm + D/120, D the width. The form follows the
//   test's movement unit: mm, cm and m take the SI form, in and ft the
//   English one;
// - the offset line for large diameters, w = Q / (AE/L) + D/30 (O'Neill and
//   Reese 1999);
// - 5 % of the width: the load at w = 0.05 D;
// - Chin-Kondner (Kondner 1963, Chin 1970): the least-squares line
//   w/Q = C1 w + C2, Q_ult = 1 / C1;
// - Decourt (1999): the least-squares line Q/w = C1 Q + C2,
//   Q_ult = -C2 / C1;
// - Hansen's 80 % criterion (Hansen 1963): the least-squares line
//   sqrt(w)/Q = C1 w + C2, Q_ult = 1 / (2 sqrt(C1 C2)), reached at the
//   movement w_ult = C2 / C1.
//
// Only the loading branch counts: the points up to and including the first
// point of greatest load. The intersections are found by linear
// interpolation between measured points. The three fits use the points of
// the loading branch whose load is at least half the greatest load, or at
// least a load the user chooses, leaving out points whose transformed value
// is not defined (a zero load; for Decourt a zero movement); each needs
// three points. r² is that of the fitted line in its own variables.
#pragma once

#include "load_test.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qarvo::loadtest {

struct InterpretationInput {
    Curve curve;                       // loads and movements of the top, in the units below
    std::string loadUnit;              // a load unit of measured_units.h
    std::string movementUnit;          // a length unit of measured_units.h
    std::optional<double> width;       // D, in the movement unit
    std::optional<double> stiffness;   // AE/L, load unit per movement unit
    std::optional<double> fitFromLoad; // in the load unit; none for half the greatest load
};

enum class Outcome {
    Met,        // the criterion gives a load
    NotReached, // the curve ends before the criterion is met (or the fit has no ultimate load)
    NotComputed // a value the criterion needs is missing; `reason` says which
};

// Davisson, D/30 and 5 % of the width: where the curve meets the line
// w = Q / (AE/L) + offset (for 5 % of the width, w = offset).
struct LimitResult {
    Outcome outcome = Outcome::NotComputed;
    double load = 0.0;     // where met
    double movement = 0.0; // where met
    double offset = 0.0;   // of the line, in the movement unit
    std::string reason;    // why not computed
};

// Chin-Kondner, Decourt and Hansen 80 %: the fitted line y = C1 x + C2.
struct FitResult {
    Outcome outcome = Outcome::NotComputed;
    double ultimateLoad = 0.0;              // when met
    std::optional<double> ultimateMovement; // Hansen 80 % only, when met
    double slope = 0.0;                     // C1
    double intercept = 0.0;                 // C2
    std::optional<double> r2;               // none when every y is the same
    std::vector<std::size_t> points;        // the curve's points used (0-based)
    std::string reason;                     // why not computed, or why no ultimate load
};

enum class DavissonForm { English, SI }; // 0.15 in + D/120, or 3.8 mm + D/120

struct Interpretation {
    std::string loadUnit;
    std::string movementUnit;
    std::size_t loadingBranch = 0; // its number of points
    double greatestLoad = 0.0;
    double fitFromLoad = 0.0;
    DavissonForm davissonForm = DavissonForm::English;
    LimitResult davisson;
    LimitResult offsetD30;
    LimitResult fivePercent;
    FitResult chin;
    FitResult decourt;
    FitResult hansen80;
};

Interpretation interpret(const InterpretationInput& input);

} // namespace qarvo::loadtest
