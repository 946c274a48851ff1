/*
 * Fills a copy of a test's missing width, modulus, stiffness and weight above the cell from the
 * project's shaft, adding a note for each value taken. The order matters: the width comes first
 * because stiffness and weight need it, and the modulus comes before the stiffness that uses it.
 * The values taken are in the project's units, not the test's.
 */
#include "project_defaults.h"

#include "capacity/shaft_geometry.h"
#include "measured_units.h"
#include "number_text.h"
#include "settlement/settlement_output.h"

#include <numbers>

namespace qarvo::loadtest {

namespace {

constexpr int kLengthGivenMethod = 2; // METHOD 2: the shaft's length is given

bool isSI(const input::Project& project) {
    return project.units == input::UnitSystem::SI;
}

std::string shown(const Quantity& q) {
    return roundedNumber(q.value, 5) + " " + q.unit;
}

// A length of the project (ft inside) as the project gives it, in ft or m.
Quantity projectLength(double length_ft, const input::Project& project) {
    return {settlement::outputLength(length_ft, project.units), isSI(project) ? "m" : "ft"};
}

std::optional<Quantity> projectModulus(const input::Project& project) {
    // The negated test rejects zero, negative and NaN moduli alike.
    if (!(project.shaft.EPILE > 0.0))
        return std::nullopt;
    return Quantity{project.shaft.EPILE, isSI(project) ? "kPa" : "psi"};
}

std::optional<Quantity> shaftStiffness(const LoadTest& test, const std::optional<Quantity>& modulus,
                                       const input::Project& project) {
    // Without a width, a modulus, METHOD 2 and a positive proposed depth, there is no length or
    // area to work from, so no stiffness is given.
    if (!test.width || !modulus || project.control.METHOD != kLengthGivenMethod ||
        !(project.proposedDepth_ft > 0.0))
        return std::nullopt;
    const Quantity length = projectLength(project.proposedDepth_ft, project);
    const double width_m = converted(test.width->value, test.width->unit, "m");
    // AE/L in kN/m: a D of 1 m gives an area of 0.7854 m²; with E = 3e7 kPa and L = 20 m, that is
    // 1,178,100 kN/m, which becomes 1178.1 kN/mm.
    const double area_m2 = std::numbers::pi / 4.0 * width_m * width_m;
    const double stiffness_kNPerM = area_m2 * converted(modulus->value, modulus->unit, "kPa") /
                                    converted(length.value, length.unit, "m");
    const std::string unit = isSI(project) ? "kN/mm" : "kip/in";
    return Quantity{converted(stiffness_kNPerM, "kN/m", unit), unit};
}

Quantity weightAboveCell(const LoadTest& test, const input::Project& project) {
    // Reads both width and cellDepth without checking, so the caller must have both set, as
    // completedFromProject does.
    const double width_ft = converted(test.width->value, test.width->unit, "ft");
    const double cellDepth_ft = converted(test.cellDepth->value, test.cellDepth->unit, "ft");
    const double weight_tons = capacity::shaftGeometry(width_ft, 0.0, 0.0)
                                   .effectiveWeight_tons(cellDepth_ft, project.waterTable_ft);
    const std::string unit = isSI(project) ? "kN" : "ton";
    // The weight comes back in short tons and is converted to kN in an SI project.
    return {converted(weight_tons, "ton", unit), unit};
}

} // namespace

CompletedTest completedFromProject(const LoadTest& test, const input::Project& project) {
    CompletedTest completed{test, {}};
    LoadTest& t = completed.test;
    // The width is taken only when the project's diameter is positive.
    if (!t.width && project.shaft.DSTART_ft > 0.0) {
        t.width = projectLength(project.shaft.DSTART_ft, project);
        completed.notes.push_back("the width, " + shown(*t.width) +
                                  ", is the diameter of the project's shaft");
    }
    // A static test has no modulus of its own: the shaft's gives its stiffness.
    if (t.kind == TestKind::Bidirectional && !t.modulus) {
        t.modulus = projectModulus(project);
        if (t.modulus)
            completed.notes.push_back("the modulus, " + shown(*t.modulus) +
                                      ", is the project's concrete modulus Ec");
    }
    if (!t.stiffness) {
        // A static test uses the project's modulus for its stiffness without storing that modulus
        // in the test.
        t.stiffness = shaftStiffness(t, t.modulus ? t.modulus : projectModulus(project), project);
        if (t.stiffness)
            completed.notes.push_back(
                "the stiffness AE/L, " + shown(*t.stiffness) + ", is that of the project's shaft " +
                shown(projectLength(project.proposedDepth_ft, project)) + " long");
    }
    if (t.kind == TestKind::Bidirectional && !t.weightAboveCell && t.width && t.cellDepth) {
        t.weightAboveCell = weightAboveCell(t, project);
        completed.notes.push_back(
            "the weight above the cell, " + shown(*t.weightAboveCell) +
            ", is the effective weight of the shaft above it (less the water it displaces "
            "below the water table)");
    }
    return completed;
}

} // namespace qarvo::loadtest
