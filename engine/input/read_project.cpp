/*
 * Reads a project data file into ProjectInput in file order. Each record starts with beginRecord,
 * which refuses values left over from the previous record. Earlier records decide which later ones
 * exist: METHOD picks the design-control field, IPENT, IChart and PrintTZCurves switch optional
 * records on, and the layer count and soil type codes decide how many property records follow and
 * their layout. Record lengths detect older files that lack the t-z switch or the LRFD factors.
 * Physical ranges are checked only after the whole file has been read.
 */
#include "input/data_file_reader.h"
#include "input/project_input.h"

namespace qarvo::input {

namespace {

using rules::Field;

void readControl(DataFileReader& r, ControlRecord& c) {
    r.beginRecord();
    c.METHOD = r.readInt(Field::Method);
    c.KCYCL = r.readInt(Field::Loading);
    c.RCYCL = r.readReal(Field::UpliftReduction);
    c.PINC = r.readReal(Field::OutputIncrement);
    c.IMOD = r.readInt(Field::SandTipModification);
    c.NLRFD = r.readInt(Field::DesignMethod);
    c.IPENT = r.readInt(Field::VaryLengthSwitch);
    c.IChart = r.readInt(Field::ChartSwitch);
    c.UseElevation = r.readInt(Field::ElevationSwitch);
    c.ValElevation = r.readReal(Field::TopElevation);
    // Control records of earlier versions end before the t-z curves switch.
    if (r.valuesOnCurrentLine() == kControlValues)
        c.PrintTZCurves = r.readInt(Field::TzCurvesSwitch);
}

void readShaft(DataFileReader& r, ShaftRecord& s) {
    r.beginRecord();
    s.DSTART = r.readReal(Field::MinimumDiameter);
    s.DIALIM = r.readReal(Field::MaximumDiameter);
    s.RATIO = r.readReal(Field::BellRatio);
    s.BELANGL = r.readReal(Field::BellAngle);
    s.TOPLENG = r.readReal(Field::IgnoredTop);
    s.BS = r.readReal(Field::IgnoredBottom);
    s.EPILE = r.readReal(Field::ConcreteModulus);
}

void readProfile(DataFileReader& r, ProfileRecord& p, int METHOD) {
    r.beginRecord();
    p.layerCount = r.readInt(Field::LayerCount);
    r.checkCount(p.layerCount, 0, kMaxLayers, "number of layers");
    p.WTD = r.readReal(Field::WaterTable);
    // METHOD was read in the control record, so that record must come first; the field chosen here
    // decides which name and range the value is checked against later, e.g. a shaft length of 5000
    // under METHOD 2.
    p.designControl = r.readReal(METHOD == 1 ? Field::DesignLoad : Field::ShaftLength);
    p.FST = r.readReal(Field::SideSafetyFactor);
    p.FSB = r.readReal(Field::BaseSafetyFactor);
}

void readVaryLength(DataFileReader& r, VaryLengthRecord& v) {
    r.beginRecord();
    v.PDMIN = r.readReal(Field::ShortestLength);
    v.PDINCR = r.readReal(Field::LengthIncrement);
}

void readChart(DataFileReader& r, ChartRecord& c) {
    r.beginRecord();
    c.PDMIN = r.readReal(Field::ChartShortestLength);
    c.PDINCR = r.readReal(Field::ChartLengthIncrement);
    c.DIAMINCR = r.readReal(Field::DiameterIncrement);
    // The count is checked before the resize, so a count outside 0..10 stops reading and a
    // negative count never reaches the size_t cast.
    const int count = r.readInt(Field::ChartSettlementCount);
    r.checkCount(count, 0, kMaxChartSettlements, "number of chart settlements NPOINTPD");
    // The settlements form a record of their own, which may continue over several lines until
    // count values are read.
    r.beginRecord();
    c.PDSETT.resize(static_cast<std::size_t>(count));
    for (double& settlement : c.PDSETT)
        settlement = r.readReal(Field::ChartSettlement);
}

// The LRFD factors end every property record; records of earlier versions
// hold none, and the factors stay 1.
void readLrfdFactors(DataFileReader& r, LayerEnd& e, int fullCount) {
    // Compares the number of values on the line where reading now stands with the full record
    // length. Example: a sand line with 7 values leaves both factors at 1, while one with 9 reads
    // them.
    if (r.valuesOnCurrentLine() != fullCount)
        return;
    e.lrfdSideFactor = r.readReal(Field::LrfdSideFactor);
    e.lrfdTipFactor = r.readReal(Field::LrfdTipFactor);
}

void readLimits(DataFileReader& r, LayerEnd& e) {
    e.maxSideFriction = r.readReal(Field::MaxSideFriction);
    e.maxEndBearing = r.readReal(Field::MaxEndBearing);
}

void readSandEnd(DataFileReader& r, LayerEnd& e) {
    // The file holds a value in this position that is read and discarded.
    r.readReal("sand placeholder 0.0");
    e.unitWeight = r.readReal(Field::UnitWeight);
    e.frictionAngle = r.readReal(Field::FrictionAngle);
    e.interfaceAngle = r.readReal(Field::InterfaceAngle);
    e.blowCount = r.readInt(Field::BlowCount);
    readLimits(r, e);
    readLrfdFactors(r, e, 9);
}

void readClayEnd(DataFileReader& r, LayerEnd& e) {
    e.bearingCoefficientNc = r.readReal(Field::BearingCoefficient);
    e.unitWeight = r.readReal(Field::UnitWeight);
    r.readReal("clay placeholder 0.0");
    e.cohesion = r.readReal(Field::Cohesion);
    e.blowCount = r.readInt(Field::BlowCount);
    readLimits(r, e);
    readLrfdFactors(r, e, 9);
}

void readStrongRockEnd(DataFileReader& r, LayerEnd& e) {
    e.rockStrength = r.readReal(Field::RockStrength);
    e.concreteStrength = r.readReal(Field::ConcreteStrength);
    e.discontinuitySpacing = r.readReal(Field::DiscontinuitySpacing);
    e.discontinuityThickness = r.readReal(Field::DiscontinuityThickness);
    e.socketDiameter = r.readReal(Field::SocketDiameter);
    e.maxSideFriction = r.readReal(Field::MaxSideFriction);
    e.elasticModulus = r.readReal(Field::RockModulus);
    e.RQD = r.readReal(Field::RQD);
    e.maxEndBearing = r.readReal(Field::MaxEndBearing);
    // Rock records hold nine values before the factors, so a full record has 11. Sand, clay and
    // decomposed rock hold 7, so theirs has 9. Gravel holds 5, so its full record has 7.
    readLrfdFactors(r, e, 11);
}

void readDecomposedRockEnd(DataFileReader& r, LayerEnd& e) {
    e.unitWeight = r.readReal(Field::UnitWeight);
    e.blowCount = r.readInt(Field::BlowCount);
    e.poissonRatio = r.readReal(Field::PoissonRatio);
    e.youngModulus = r.readReal(Field::YoungModulus);
    e.socketDiameter = r.readReal(Field::SocketDiameter);
    readLimits(r, e);
    readLrfdFactors(r, e, 9);
}

void readWeakRockEnd(DataFileReader& r, LayerEnd& e) {
    e.rockStrength = r.readReal(Field::RockStrength);
    e.interfaceCondition = r.readInt(Field::InterfaceCondition);
    e.concreteSlump = r.readReal(Field::ConcreteSlump);
    e.interfaceFrictionAngle = r.readReal(Field::InterfaceFrictionAngle);
    e.socketDiameter = r.readReal(Field::SocketDiameter);
    e.maxSideFriction = r.readReal(Field::MaxSideFriction);
    e.elasticModulus = r.readReal(Field::RockCoreModulus);
    e.RQD = r.readReal(Field::RQD);
    e.maxEndBearing = r.readReal(Field::MaxEndBearing);
    readLrfdFactors(r, e, 11);
}

void readGravelEnd(DataFileReader& r, LayerEnd& e) {
    e.unitWeight = r.readReal(Field::UnitWeight);
    e.blowCount = r.readInt(Field::BlowCount);
    e.beta = r.readReal(Field::GravelBeta);
    readLimits(r, e);
    readLrfdFactors(r, e, 7);
}

void readLayerEnd(DataFileReader& r, int type, LayerEnd& e) {
    r.beginRecord();
    switch (type) {
    case 1: readSandEnd(r, e); break;
    case 2:
    case 3: readClayEnd(r, e); break;
    case 4:
    case 7: readStrongRockEnd(r, e); break;
    case 5: readDecomposedRockEnd(r, e); break;
    case 6: readWeakRockEnd(r, e); break;
    // readLayer calls this only for codes 1..9, so the default case serves types 8 and 9.
    default: readGravelEnd(r, e); break;
    }
}

Field sandMethodField(int method) {
    // Any method other than 2 or 3 is read as Ko; an out-of-range method such as 4 is refused
    // later by the range check.
    return method == 2 ? Field::SandBeta : method == 3 ? Field::StressExponent : Field::Ko;
}

void readMethodParameters(DataFileReader& r, LayerRecord& layer) {
    // Clay and shale go straight to the alpha record; sand first reads its method record, which
    // decides the name of both values.
    Field field = Field::Alpha;
    if (layer.type == 1) {
        r.beginRecord();
        layer.sandMethod = r.readInt(Field::SandMethod);
        field = sandMethodField(layer.sandMethod);
    }
    r.beginRecord();
    for (double& value : layer.methodParameter)
        value = r.readReal(field);
}

bool isKnownSoilType(int type) {
    return type >= 1 && type <= 9;
}

// A layer of an unknown soil type is its header record alone, as it is
// written; the range check refuses its code afterwards.
LayerRecord readLayer(DataFileReader& r) {
    LayerRecord layer;
    r.beginRecord();
    layer.type = r.readInt(Field::SoilType);
    layer.bottomDepth = r.readReal(Field::LayerBottom);
    // Returning here means no property records are read for the unknown code, so the remaining
    // lines are taken as later records until checkRanges refuses the code.
    if (!isKnownSoilType(layer.type))
        return layer;
    for (LayerEnd& end : layer.ends)
        readLayerEnd(r, layer.type, end);
    // Only types 1 to 3 have a method-parameter record.
    if (layer.type <= 3)
        readMethodParameters(r, layer);
    return layer;
}

void readTzDepths(DataFileReader& r, std::vector<double>& depths) {
    r.beginRecord();
    const int count = r.readInt(Field::TzDepthCount);
    r.checkCount(count, 0, kMaxTzDepths, "number of additional t-z depths");
    // Each depth is its own record, so each begins on a new line.
    for (int k = 0; k < count; ++k) {
        r.beginRecord();
        depths.push_back(r.readReal(Field::TzDepth));
    }
}

} // namespace

ProjectInput readProjectValues(DataFileReader& r) {
    ProjectInput p;
    // Only the first 72 characters of the title line are kept.
    p.title = r.readLine("title").substr(0, 72);
    r.beginRecord();
    const int units = r.readInt(Field::UnitSystem);
    // Checked at once, before the cast, so the enum only ever holds 1 or 2.
    r.checkCount(units, 1, 2, "unit system");
    p.units = static_cast<UnitSystem>(units);
    readControl(r, p.control);
    readShaft(r, p.shaft);
    readProfile(r, p.profile, p.control.METHOD);
    if (p.control.IPENT >= 1)
        readVaryLength(r, p.varyLength);
    if (p.control.IChart >= 1)
        readChart(r, p.chart);
    for (int k = 0; k < p.profile.layerCount; ++k)
        p.layers.push_back(readLayer(r));
    if (p.control.PrintTZCurves == 1)
        readTzDepths(r, p.tzDepths);
    // Refuses any value after the last expected record.
    r.endOfProject();
    return p;
}

ProjectInput readProject(DataFileReader& r) {
    ProjectInput p = readProjectValues(r);
    // Runs only after every record has been read, so a value outside its physical range is
    // reported only if the whole file parses.
    r.checkRanges(static_cast<rules::System>(p.units));
    return p;
}

} // namespace qarvo::input
