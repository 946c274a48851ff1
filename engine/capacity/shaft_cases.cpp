/*
 * Turns the run's input into a list of diameter and length cases and works out the capacity of one
 * case. shaftCases sizes both loops with countOf, adding a warning through overLimit when a count
 * is cut to its limit. caseCapacity builds the case's geometry, walks the profile with walkProfile
 * and builds a CapacityProfile from that walk. It then reads from the profile either the result at
 * the case's length or the length that carries the design load. The weak rock state filled during
 * the walk is read back afterwards for the modulus totals.
 */
#include "capacity/shaft_cases.h"

#include "capacity/capacity_profile.h"
#include "capacity/shaft_geometry.h"
#include "capacity/weak_rock.h"
#include "format/fixed_format.h"

#include <algorithm>
#include <cmath>

namespace qarvo::capacity {

namespace {

using format::blanks;

// int(span / step + 0.001) + 1, within 1 .. limit.
int countOf(double span, double step, int limit) {
    // A non-positive step or span gives one value. The 0.001 keeps a quotient that floating point
    // lands just below a whole number from losing a step; a 4 ft span at 0.5 ft gives floor(8.001)
    // + 1 = 9.
    if (!(step > 0.0) || span <= 0.0)
        return 1;
    const double count = std::floor(span / step + 0.001) + 1.0;
    return static_cast<int>(std::clamp(count, 1.0, static_cast<double>(limit)));
}

bool overLimit(double span, double step, int limit) {
    // The same count as countOf before clamping; true only when cutting to the limit would drop
    // values.
    return step > 0.0 && span > 0.0 && std::floor(span / step + 0.001) + 1.0 > limit;
}

// The profile needs soil two base diameters below the tip for the tip resistance.
void checkSoilBelowTip(const input::Project& project, const CaseResult& result,
                       CaseMessages& messages) {
    // For a 30 ft length and a 3 ft base the profile must reach at least 36 ft.
    const double needed_ft = result.length_ft + 2.0 * result.shaft.baseDiameter_ft;
    if (input::profileBottom_ft(project) >= needed_ft)
        return;
    messages.push_back(output::messageOfLines(output::MessageKind::Notice,
                                              {"", blanks(5) + "INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR",
                                               blanks(5) + "COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER"}));
}

} // namespace

std::vector<ShaftCase> shaftCases(const input::Project& project, std::vector<output::RunMessage>& messages) {
    const input::Shaft& s = project.shaft;
    const bool charts = project.control.IChart >= 1;
    const bool lengths = project.control.IPENT >= 1;
    const double diameterStep_ft = charts ? project.chart.DIAMINCR_ft : kDiameterStep_ft;
    const double span_ft = s.DIALIM_ft - s.DSTART_ft;
    if (overLimit(span_ft, diameterStep_ft, kMaxDiameters))
        messages.push_back(output::warningMessage("ONLY THE FIRST 20 DIAMETERS ARE ANALYZED."));
    const int diameters = countOf(span_ft, diameterStep_ft, kMaxDiameters);

    const bool findLength = project.control.METHOD == 1;
    const double PD_ft = project.proposedDepth_ft;
    const double PDMIN_ft = charts ? project.chart.PDMIN_ft : project.varyLength.PDMIN_ft;
    const double PDINCR_ft = charts ? project.chart.PDINCR_ft : project.varyLength.PDINCR_ft;
    // Lengths vary only when the length is not to be found and charts or multiple lengths are
    // asked for. With PD 40, PDMIN 30 and PDINCR 5 the count is 3, giving 40, 35 and 30 ft.
    const bool varyLength = !findLength && (charts || lengths);
    if (varyLength && overLimit(PD_ft - PDMIN_ft, PDINCR_ft, kMaxLengths))
        messages.push_back(output::warningMessage("ONLY THE FIRST 100 SHAFT LENGTHS ARE ANALYZED."));
    const int lengthCount = varyLength ? countOf(PD_ft - PDMIN_ft, PDINCR_ft, kMaxLengths) : 1;

    // Multiple lengths are analysed for the initial diameter only.
    const int diameterCount = lengths && !charts ? 1 : diameters;
    std::vector<ShaftCase> cases;
    // Diameter is the outer loop, so each diameter's lengths are consecutive, longest first.
    for (int d = 1; d <= diameterCount; ++d) {
        for (int l = 1; l <= lengthCount; ++l) {
            ShaftCase c;
            c.diameter_ft = s.DSTART_ft + (d - 1) * diameterStep_ft;
            c.length_ft = findLength ? 0.0 : PD_ft - (l - 1) * PDINCR_ft;
            c.diameterIndex = d;
            c.lengthIndex = l;
            cases.push_back(c);
        }
    }
    return cases;
}

CaseCapacity caseCapacity(const input::Project& project, const ShaftCase& c, int caseNumber) {
    CaseCapacity out;
    const ShaftGeometry shaft = shaftGeometry(c.diameter_ft, project.shaft.RATIO, project.shaft.BELANGL_deg);
    // A non-positive starting diameter leaves the socket scale at 1.
    const double socketScale = project.shaft.DSTART_ft > 0.0 ? c.diameter_ft / project.shaft.DSTART_ft : 1.0;
    const bool findLength = c.length_ft <= 0.0;
    // The intermediate-geomaterial methods need the tip; when the length is
    // to be found, the profile's bottom stands for it.
    const double walkLength_ft = findLength ? input::profileBottom_ft(project) : c.length_ft;
    WeakRockCase weakRock;
    const DepthWalk walk = walkProfile(project, shaft, socketScale, walkLength_ft, weakRock, out.messages);
    const CapacityProfile profile(walk, project, shaft);

    double length_ft = c.length_ft;
    if (findLength) {
        length_ft = profile.depthCarrying(project.designLoad_tons);
        out.lengthFound = length_ft > 0.0;
    }
    // A given length keeps lengthFound at its default true. A length not found leaves a result
    // holding only the shaft, and no soil-depth check is made.
    if (out.lengthFound)
        out.result = profile.caseResult(length_ft);
    else
        out.result.shaft = shaft;
    CaseResult& result = out.result;
    result.caseNumber = caseNumber;
    result.lengthIndex = c.lengthIndex;
    result.diameterIndex = c.diameterIndex;
    result.socketScale = socketScale;
    result.weakRockModulusSum_tsf = weakRock.rockCoreModulusSum_tsf();
    result.weakRockModulusCount = weakRock.rockCoreModulusCount();
    out.sideAtFirstWeakRock_tons = profile.sideAtFirstWeakRock_tons();
    if (out.lengthFound)
        checkSoilBelowTip(project, result, out.messages);
    return out;
}

} // namespace qarvo::capacity
