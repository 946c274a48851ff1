/*
 * Echoes the project input into the report: title, design control, each soil layer, the shaft data
 * and the length and chart variations, in that order. Values are held in feet, psf, pcf and tons,
 * and UnitsOf converts them to the project's system only at output. layerEndEcho builds the label,
 * value and marker lines for one end of a layer according to its soil type, and writeEnd formats
 * them. The public overload gives other code the same lines from a unit system alone.
 */
#include "report/input_echo.h"

#include "capacity/capacity_constants.h"
#include "format/fixed_format.h"
#include "input/input_messages.h"
#include "input/soil_type.h"
#include "report/report_lines.h"
#include "report/si_factors.h"

#include <functional>

namespace qarvo::report {

using format::blanks;
using format::expField;
using format::fixedField;
using input::Layer;
using input::LayerEnd;
using input::Project;

namespace {

bool isSI(const Project& p) { return p.units == input::UnitSystem::SI; }

// Converts an internal value back to the project's units and names the unit.
class UnitsOf {
public:
    // The unit system is read once from the project. Each conversion applies only in SI and
    // otherwise returns the value unchanged.
    explicit UnitsOf(const Project& p) : si_(isSI(p)) {}
    double length(double ft) const { return si_ ? metresFromFeet(ft) : ft; }
    double stress(double psf) const { return si_ ? kPaFromPsf(psf) : psf; }
    double unitWeight(double pcf) const { return si_ ? kNPerCubicMetreFromPcf(pcf) : pcf; }
    double force(double tons) const { return si_ ? kNFromTons(tons) : tons; }
    // Rock moduli are held in tsf; the report gives them in psi or kPa.
    double modulus(double tsf) const { return si_ ? kPaFromPsf(tsf * capacity::kPsfPerTsf) : tsf * capacity::kPsfPerTsf / capacity::kPsfPerPsi; }
    const char* lengthLabel() const { return si_ ? "M" : "FT"; }
    const char* stressLabel() const { return si_ ? "KN/SQ M" : "LB/SQ FT"; }
    const char* unitWeightLabel() const { return si_ ? "KN/CU M" : "LB/CU FT"; }
    const char* modulusLabel() const { return si_ ? "KN/SQ M" : "LB/SQ IN"; }
    bool si() const { return si_; }

private:
    bool si_;
};

// 7X, the label in 50 columns, "=", the value as E10.3 and the marker.
std::string parameterLine(std::string_view label, double value, std::string_view marker = {}) {
    // The label is padded to 50 columns, and the marker, when given, follows the E10.3 value
    // directly.
    return blanks(7) + format::textField(label, 50) + "=" + expField(value, 10, 3) + std::string(marker);
}

void writeDesignControl(output::OutputFile& r, const Project& p, const UnitsOf& u) {
    // METHOD 1 echoes the design load in tons or kN; any other method echoes the proposed depth
    // instead.
    if (p.control.METHOD == 1)
        writeUnderlined(r, "TOTAL LOAD =", -1, fixedField(u.force(p.designLoad_tons), 10, 1) + (u.si() ? " KN" : " TONS"));
    else
        writeUnderlined(r, "PROPOSED DEPTH =", -1,
                        fixedField(u.length(p.proposedDepth_ft), 10, 1) + (u.si() ? " M" : " FT"));
    // The uplift reduction factor line appears only when KCYCL is 2.
    if (p.control.KCYCL == 2)
        writeUnderlined(r, "REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION =", -1, fixedField(p.control.RCYCL, 6, 3));
    writeUnderlined(r, "NUMBER OF LAYERS =", -1, format::intField(static_cast<long long>(p.layers.size()), 5));
    writeUnderlined(r, "WATER TABLE DEPTH =", -1, fixedField(u.length(p.waterTable_ft), 10, 1) + (u.si() ? " M" : " FT."));
    // The two factor-of-safety lines are left out when NLRFD is 1.
    if (p.control.NLRFD != 1) {
        writeUnderlined(r, "FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY =", 55, fixedField(p.FST, 5, 2));
        writeUnderlined(r, "FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY =", 54, fixedField(p.FSB, 5, 2));
    }
}

// Writes a procedure header with no value, then the beta coefficient with its marker.
void addBetaMethod(std::vector<EchoLine>& lines, double beta, std::string_view marker) {
    lines.push_back({"SIDE FRICTION PROCEDURE, BETA METHOD", std::nullopt, {}});
    lines.push_back({"SKIN FRICTION COEFFICIENT- BETA", beta, std::string(marker)});
}

void addSandProcedure(std::vector<EchoLine>& lines, const Layer& l, int end) {
    const input::ReportedEnd& reported = l.reported[static_cast<std::size_t>(end)];
    // The Ko and beta methods are chosen explicitly; any other sand method is reported as Kulhawy
    // and Chen. Each method reports the same methodParameter under its own label.
    switch (l.sandMethod) {
    case input::kKoMethod:
        lines.push_back({"SIDE FRICTION PROCEDURE: Ko METHOD", std::nullopt, {}});
        lines.push_back({"LATERAL EARTH-PRESSURE COEFFICIENT - Ko", reported.methodParameter, {}});
        break;
    case input::kBetaMethod:
        addBetaMethod(lines, reported.methodParameter, reported.markers.beta);
        break;
    default:
        lines.push_back({"SIDE FRICTION PROCEDURE, KULHAWY AND CHEN METHOD", std::nullopt, {}});
        lines.push_back({"PRECONSOLIDATION STRESS EXPONENT - M", reported.methodParameter, {}});
        break;
    }
}

// The lines every soil block ends with.
void addSoilTail(std::vector<EchoLine>& lines, const LayerEnd& e, const UnitsOf& u, double depth_ft,
                 bool blowCount = true) {
    // Every caller in this file keeps the default, so the blow-count line is always written here.
    if (blowCount)
        lines.push_back({"BLOWS PER FOOT FROM STANDARD PENETRATION TEST", e.blowCount, {}});
    lines.push_back({std::string("SOIL UNIT WEIGHT, ") + u.unitWeightLabel(), u.unitWeight(e.unitWeight), {}});
    lines.push_back({std::string("MAXIMUM LOAD TRANSFER FOR SOIL, ") + u.stressLabel(), u.stress(e.maxSideFriction), {}});
    lines.push_back({std::string("DEPTH, ") + u.lengthLabel(), u.length(depth_ft), {}});
}

void addRockStrengths(std::vector<EchoLine>& lines, const LayerEnd& e, const UnitsOf& u) {
    lines.push_back({std::string("UNIAXIAL COMPRESSION STRENGTH OF ROCK,") + u.stressLabel(), u.stress(e.rockStrength), {}});
}

std::vector<EchoLine> layerEndEcho(const Layer& l, int end, const UnitsOf& u) {
    const LayerEnd& e = l.ends[static_cast<std::size_t>(end)];
    const input::ReportedEnd& reported = l.reported[static_cast<std::size_t>(end)];
    // End 0 is the top of the layer and takes top_ft; any other end takes bottom_ft.
    const double depth_ft = end == 0 ? l.top_ft : l.bottom_ft;
    const std::string len = u.lengthLabel();
    std::vector<EchoLine> lines;
    // Clay and shale share one block, and the two strong-rock types share another. Anything not
    // listed falls to the beta-method default.
    switch (l.type) {
    case input::kSand:
        addSandProcedure(lines, l, end);
        lines.push_back({"INTERNAL FRICTION ANGLE, DEG.", e.frictionAngle, std::string(reported.markers.phi)});
        addSoilTail(lines, e, u, depth_ft);
        break;
    case input::kClay:
    case input::kShale:
        lines.push_back({"STRENGTH REDUCTION FACTOR-ALPHA", reported.methodParameter, std::string(reported.markers.alpha)});
        lines.push_back({"END BEARING COEFFICIENT-Nc", reported.Nc, std::string(reported.markers.Nc)});
        lines.push_back({std::string("UNDRAINED SHEAR STRENGTH, ") + u.stressLabel(), u.stress(e.cohesion), {}});
        addSoilTail(lines, e, u, depth_ft);
        break;
    case input::kStrongRock:
    case input::kStrongRockSideAndBase:
        // The rock lengths go through the length conversion; RQD is a percentage and is written as
        // held.
        lines.push_back({"DIAMETER OF SOCKET, " + len, u.length(e.socketDiameter), {}});
        lines.push_back({"SPACING OF DISCONTINUITIES," + len, u.length(e.discontinuitySpacing), {}});
        lines.push_back({"THICKNESS OF INDIVIDUAL DISCONTINUITIES," + len, u.length(e.discontinuityThickness), {}});
        addRockStrengths(lines, e, u);
        lines.push_back({std::string("UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,") + u.stressLabel(),
                         u.stress(e.concreteStrength), {}});
        lines.push_back({std::string("ELASTIC MODULUS FOR THE INTACT ROCK, ") + u.modulusLabel() + (u.si() ? "" : "."),
                         u.modulus(e.elasticModulus), {}});
        lines.push_back({"ROCK QUALITY DESIGNATION (RQD) %", e.RQD, {}});
        lines.push_back({"DEPTH, " + len, u.length(depth_ft), {}});
        break;
    case input::kWeakRock:
        lines.push_back({"DIAMETER OF SOCKET, " + len, u.length(e.socketDiameter), {}});
        // The slump is held as entered: inches, or metres in an SI project.
        lines.push_back({u.si() ? "SLUMP OF CONCRETE, M" : "SLUMP OF CONCRETE, IN", e.concreteSlump, {}});
        lines.push_back({"ANGLE OF INTERFACE FRICTION, DEG.", e.interfaceFrictionAngle, {}});
        addRockStrengths(lines, e, u);
        lines.push_back({std::string("ELASTIC MODULUS OF THE ROCK CORE, ") + u.modulusLabel(), u.modulus(e.elasticModulus), {}});
        lines.push_back({"ROCK QUALITY DESIGNATION (RQD) %", e.RQD, {}});
        lines.push_back({"DEPTH, " + len, u.length(depth_ft), {}});
        break;
    case input::kDecomposedRock:
        lines.push_back({std::string("ELASTIC MODULUS OF GRAVEL, ") + u.modulusLabel(), u.modulus(e.youngModulus), {}});
        // The Poisson ratio has no unit and is written unconverted.
        lines.push_back({"POISSION RATIO OF GRAVEL", e.poissonRatio, {}});
        addSoilTail(lines, e, u, depth_ft);
        break;
    default:  // gravelly sand and gravel
        // These types report the layer end's own beta with the kNotEstimated marker, not a
        // reported value and marker.
        addBetaMethod(lines, e.beta, input::kNotEstimated);
        addSoilTail(lines, e, u, depth_ft);
        break;
    }
    return lines;
}

void writeEnd(output::OutputFile& r, const Layer& l, int end, const UnitsOf& u) {
    // Lines that carry a value use the parameterLine format; header lines without a value are just
    // the label indented 7.
    for (const EchoLine& line : layerEndEcho(l, end, u))
        r.line(line.value ? parameterLine(line.label, *line.value, line.marker) : blanks(7) + line.label);
}

void writeLayer(output::OutputFile& r, const Layer& l, int number, const UnitsOf& u) {
    // This relies on the soil-type order: every type at or after kStrongRock gets a 4-blank
    // indent, the others 5.
    const bool rockOrGravel = l.type >= input::kStrongRock;
    r.line(blanks(rockOrGravel ? 4 : 5) + "LAYER NO" + format::intField(number, 3) + "----" +
           std::string(input::soilTypeReportName(l.type)));
    r.line();
    r.line(blanks(7) + "AT THE TOP");
    writeEnd(r, l, 0, u);
    r.line(blanks(7) + "AT THE BOTTOM");
    writeEnd(r, l, 1, u);
    r.line(parameterLine("LRFD RESISTANCE FACTOR (SIDE FRICTION)", l.lrfdSideFactor));
    r.line(parameterLine("LRFD RESISTANCE FACTOR (TIP RESISTANCE)", l.lrfdTipFactor));
    // Empty warning lines are written as they are; the others are indented 5.
    if (input::clayStrengthTooHigh(l))
        for (const std::string& line : input::clayStrengthTooHighLines())
            r.line(line.empty() ? line : blanks(5) + line);
    r.line();
}

void writeSoilInformation(output::OutputFile& r, const Project& p, const UnitsOf& u) {
    writeUnderlined(r, "SOIL INFORMATION", 15);
    // Layers are numbered from 1 in the order the project holds them.
    int number = 0;
    for (const Layer& l : p.layers)
        writeLayer(r, l, ++number, u);
    // The note explaining the estimate marker is written only when some value was estimated.
    if (input::anyEstimated(p)) {
        r.line();
        r.line(blanks(5) + "(*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS");
        r.line();
    }
}

// Diameters and ignored portions are converted; the ratio, bell angle and EPILE are written as
// held, and only EPILE's unit label follows the system.
void writeShaft(output::OutputFile& r, const Project& p, const UnitsOf& u) {
    const char* len = u.si() ? "M" : "FT.";
    writeUnderlined(r, "INPUT DRILLED SHAFT INFORMATION", 30);
    r.line(shaftLine("MINIMUM SHAFT DIAMETER", u.length(p.shaft.DSTART_ft), len));
    r.line(shaftLine("MAXIMUM SHAFT DIAMETER", u.length(p.shaft.DIALIM_ft), len));
    r.line(shaftLine("RATIO BASE/SHAFT DIAMETER", p.shaft.RATIO, ""));
    r.line(shaftLine("ANGLE OF BELL", p.shaft.BELANGL_deg, "DEG."));
    r.line(shaftLine("IGNORED TOP PORTION", u.length(p.shaft.TOPLENG_ft), len));
    r.line(shaftLine("IGNORED BOTTOM PORTION", u.length(p.shaft.BS_ft), len));
    r.line(shaftLineE("ELASTIC MODULUS, Ec", p.shaft.EPILE, u.si() ? " KN/SQ M" : " LB/SQ IN"));
    r.line();
}

// The maximum length is always the proposed depth; the caller supplies the minimum and the
// increment for its section.
void writeLengths(output::OutputFile& r, const Project& p, const UnitsOf& u, double PDMIN_ft, double PDINCR_ft) {
    const char* len = u.si() ? "M" : "FT.";
    r.line(shaftLine("MAXIMUM SHAFT LENGTH", u.length(p.proposedDepth_ft), len));
    r.line(shaftLine("MINIMUM SHAFT LENGTH", u.length(PDMIN_ft), len));
    r.line(shaftLine("SHAFT LENGTH INCREMENT", u.length(PDINCR_ft), len));
}

void writeVariations(output::OutputFile& r, const Project& p, const UnitsOf& u) {
    // The length-variation section needs IPENT ≥ 1, and the chart section needs IChart ≥ 1. Each
    // section shows its own minimum length and increment.
    if (p.control.IPENT >= 1) {
        writeUnderlined(r, "VARY SHAFT LENGTH FOR INITIAL DIAMETER");
        writeLengths(r, p, u, p.varyLength.PDMIN_ft, p.varyLength.PDINCR_ft);
        r.line();
    }
    if (p.control.IChart >= 1) {
        writeUnderlined(r, "COMPUTATION OF LRFD CHARTS");
        writeLengths(r, p, u, p.chart.PDMIN_ft, p.chart.PDINCR_ft);
        r.line(shaftLine("DIAMETER INCREMENT", u.length(p.chart.DIAMINCR_ft), u.si() ? "M" : "FT."));
        r.line();
        r.line(std::string("   POINT    SETTLEMENT VALUES, ") + (u.si() ? "M" : "IN"));
        int point = 0;
        // Settlements are numbered from 1 and written as held, already in inches or metres, as
        // F9.4.
        for (double settlement : p.chart.PDSETT_inOrM)
            r.line(blanks(7) + format::intField(++point, 5) + blanks(5) + fixedField(settlement, 9, 4));
        r.line();
    }
}

} // namespace

std::vector<EchoLine> layerEndEcho(const input::Layer& layer, int end, input::UnitSystem units) {
    // The project is built only to carry the unit system, since UnitsOf reads nothing else from
    // it.
    Project p;
    p.units = units;
    return layerEndEcho(layer, end, UnitsOf(p));
}

void writeInputEcho(output::OutputFile& report, const Project& p) {
    // The title sits in a 72-column field indented 5, and the sections follow in a fixed order
    // that shares one UnitsOf.
    const UnitsOf units(p);
    report.line(blanks(5) + format::textField(p.title, 72));
    report.line();
    writeDesignControl(report, p, units);
    writeSoilInformation(report, p, units);
    writeShaft(report, p, units);
    writeVariations(report, p, units);
}

} // namespace qarvo::report
