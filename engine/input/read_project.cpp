#include "input/data_file_reader.h"
#include "input/project_input.h"

namespace qarvo::input {

namespace {

// The deepest profile and shaft the engine analyses, in the project's
// units, and the largest diameter: they bound the depth walk.
struct Limits {
    double depth;
    double diameter;
    const char* lengthUnit;
};
constexpr Limits kEnglishLimits{1000.0, 50.0, "ft"};
constexpr Limits kSILimits{300.0, 15.0, "m"};

const Limits& limitsOf(UnitSystem units) { return units == UnitSystem::SI ? kSILimits : kEnglishLimits; }

void readControl(DataFileReader& r, ControlRecord& c) {
    r.beginRecord();
    c.METHOD = r.readInt("design control METHOD");
    c.KCYCL = r.readInt("type of loading KCYCL");
    c.RCYCL = r.readReal("uplift reduction factor RCYCL");
    c.PINC = r.readReal("output depth increment PINC");
    c.IMOD = r.readInt("sand tip modification IMOD");
    c.NLRFD = r.readInt("design method NLRFD");
    c.IPENT = r.readInt("multiple lengths switch IPENT");
    c.IChart = r.readInt("design charts switch IChart");
    c.UseElevation = r.readInt("elevation switch UseElevation");
    c.ValElevation = r.readReal("top elevation ValElevation");
    c.PrintTZCurves = r.readInt("additional t-z curves switch PrintTZCurves");
}

void readShaft(DataFileReader& r, ShaftRecord& s, const Limits& limits) {
    r.beginRecord();
    s.DSTART = r.readReal("minimum shaft diameter DSTART");
    r.checkRange(s.DSTART, 0.001, limits.diameter, "minimum shaft diameter DSTART", limits.lengthUnit);
    s.DIALIM = r.readReal("maximum shaft diameter DIALIM");
    r.checkRange(s.DIALIM, 0.0, limits.diameter, "maximum shaft diameter DIALIM", limits.lengthUnit);
    s.RATIO = r.readReal("base to shaft diameter ratio RATIO");
    s.BELANGL = r.readReal("angle of bell BELANGL");
    s.TOPLENG = r.readReal("ignored top portion TOPLENG");
    s.BS = r.readReal("ignored bottom portion BS");
    s.EPILE = r.readReal("concrete modulus EPILE");
}

void readProfile(DataFileReader& r, ProfileRecord& p, int METHOD, const Limits& limits) {
    r.beginRecord();
    p.layerCount = r.readInt("number of layers");
    r.checkCount(p.layerCount, 0, kMaxLayers, "number of layers");
    p.WTD = r.readReal("water table depth WTD");
    p.designControl = r.readReal("design load or shaft length");
    if (METHOD != 1)
        r.checkRange(p.designControl, 0.0, limits.depth, "shaft length", limits.lengthUnit);
    p.FST = r.readReal("factor of safety for side friction FST");
    p.FSB = r.readReal("factor of safety for base FSB");
}

void readChart(DataFileReader& r, ChartRecord& c) {
    r.beginRecord();
    c.PDMIN = r.readReal("design chart minimum length PDMIN");
    c.PDINCR = r.readReal("design chart length increment PDINCR");
    c.DIAMINCR = r.readReal("design chart diameter increment DIAMINCR");
    const int count = r.readInt("number of chart settlements NPOINTPD");
    r.checkCount(count, 1, kMaxChartSettlements, "number of chart settlements NPOINTPD");
    r.beginRecord();
    c.PDSETT.resize(static_cast<std::size_t>(count));
    for (double& settlement : c.PDSETT)
        settlement = r.readReal("chart settlement PDSETT");
}

// The four quantities that every property record ends with (strong and
// weak rock place the end bearing after the modulus and RQD).
void readLrfdFactors(DataFileReader& r, LayerEnd& e) {
    e.lrfdSideFactor = r.readReal("LRFD side resistance factor");
    e.lrfdTipFactor = r.readReal("LRFD tip resistance factor");
}

void readSandEnd(DataFileReader& r, LayerEnd& e) {
    r.readReal("sand placeholder 0.0");
    e.unitWeight = r.readReal("total unit weight");
    e.frictionAngle = r.readReal("friction angle");
    e.interfaceAngle = r.readReal("interface angle");
    e.blowCount = r.readReal("blow count");
    e.maxSideFriction = r.readReal("maximum side friction");
    e.maxEndBearing = r.readReal("maximum end bearing");
    readLrfdFactors(r, e);
}

void readClayEnd(DataFileReader& r, LayerEnd& e) {
    e.bearingCoefficientNc = r.readReal("bearing capacity coefficient Nc");
    e.unitWeight = r.readReal("total unit weight");
    r.readReal("clay placeholder 0.0");
    e.cohesion = r.readReal("undrained shear strength");
    e.blowCount = r.readReal("blow count");
    e.maxSideFriction = r.readReal("maximum side friction");
    e.maxEndBearing = r.readReal("maximum end bearing");
    readLrfdFactors(r, e);
}

void readStrongRockEnd(DataFileReader& r, LayerEnd& e) {
    e.rockStrength = r.readReal("rock compressive strength");
    e.concreteStrength = r.readReal("concrete compressive strength");
    e.discontinuitySpacing = r.readReal("discontinuity spacing");
    e.discontinuityThickness = r.readReal("discontinuity thickness");
    e.socketDiameter = r.readReal("socket diameter");
    e.maxSideFriction = r.readReal("maximum side friction");
    e.elasticModulus = r.readReal("elastic modulus of intact rock");
    e.RQD = r.readReal("RQD");
    e.maxEndBearing = r.readReal("maximum end bearing");
    readLrfdFactors(r, e);
}

void readDecomposedRockEnd(DataFileReader& r, LayerEnd& e) {
    e.unitWeight = r.readReal("total unit weight");
    e.blowCount = r.readReal("blow count");
    e.poissonRatio = r.readReal("Poisson's ratio");
    e.youngModulus = r.readReal("Young's modulus");
    e.socketDiameter = r.readReal("socket diameter");
    e.maxSideFriction = r.readReal("maximum side friction");
    e.maxEndBearing = r.readReal("maximum end bearing");
    readLrfdFactors(r, e);
}

void readWeakRockEnd(DataFileReader& r, LayerEnd& e) {
    e.rockStrength = r.readReal("rock compressive strength");
    e.interfaceCondition = r.readInt("interface condition index");
    r.checkCount(e.interfaceCondition, 1, 4, "interface condition index");
    e.concreteSlump = r.readReal("concrete slump");
    e.interfaceFrictionAngle = r.readReal("interface friction angle");
    e.socketDiameter = r.readReal("socket diameter");
    e.maxSideFriction = r.readReal("maximum side friction");
    e.elasticModulus = r.readReal("elastic modulus of rock core");
    e.RQD = r.readReal("RQD");
    e.maxEndBearing = r.readReal("maximum end bearing");
    readLrfdFactors(r, e);
}

void readGravelEnd(DataFileReader& r, LayerEnd& e) {
    e.unitWeight = r.readReal("total unit weight");
    e.blowCount = r.readReal("blow count");
    e.beta = r.readReal("beta");
    e.maxSideFriction = r.readReal("maximum side friction");
    e.maxEndBearing = r.readReal("maximum end bearing");
    readLrfdFactors(r, e);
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
    default: readGravelEnd(r, e); break;
    }
}

LayerRecord readLayer(DataFileReader& r, const Limits& limits) {
    LayerRecord layer;
    r.beginRecord();
    layer.type = r.readInt("soil type code");
    r.checkCount(layer.type, 1, 9, "soil type code");
    layer.bottomDepth = r.readReal("depth of the layer bottom");
    r.checkRange(layer.bottomDepth, 0.0, limits.depth, "depth of the layer bottom", limits.lengthUnit);
    for (LayerEnd& end : layer.ends)
        readLayerEnd(r, layer.type, end);
    if (layer.type == 1) {
        r.beginRecord();
        layer.sandMethod = r.readInt("sand side friction method");
        r.checkCount(layer.sandMethod, 1, 3, "sand side friction method");
    }
    if (layer.type >= 1 && layer.type <= 3) {
        r.beginRecord();
        layer.methodParameter[0] = r.readReal(layer.type == 1 ? "sand method value at the top" : "alpha at the top");
        layer.methodParameter[1] = r.readReal(layer.type == 1 ? "sand method value at the bottom" : "alpha at the bottom");
    }
    return layer;
}

} // namespace

ProjectInput readProject(DataFileReader& r) {
    ProjectInput p;
    p.title = r.readLine("title").substr(0, 72);
    r.beginRecord();
    const int units = r.readInt("unit system");
    r.checkCount(units, 1, 2, "unit system");
    p.units = static_cast<UnitSystem>(units);
    readControl(r, p.control);
    const Limits& limits = limitsOf(p.units);
    readShaft(r, p.shaft, limits);
    readProfile(r, p.profile, p.control.METHOD, limits);
    if (p.control.IPENT >= 1) {
        r.beginRecord();
        p.varyLength.PDMIN = r.readReal("minimum shaft length PDMIN");
        p.varyLength.PDINCR = r.readReal("shaft length increment PDINCR");
    }
    if (p.control.IChart >= 1)
        readChart(r, p.chart);
    for (int k = 0; k < p.profile.layerCount; ++k)
        p.layers.push_back(readLayer(r, limits));
    if (p.control.PrintTZCurves == 1) {
        r.beginRecord();
        const int count = r.readInt("number of additional t-z depths");
        r.checkCount(count, 0, kMaxTzDepths, "number of additional t-z depths");
        for (int k = 0; k < count; ++k) {
            r.beginRecord();
            p.tzDepths.push_back(r.readReal("additional t-z depth"));
        }
    }
    return p;
}

} // namespace qarvo::input
