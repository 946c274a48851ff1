/*
 * Runs the capacity part of a project case by case. shaftCases lays out every diameter and length
 * to analyse, and the Driver walks them in that order. For each case it builds the shaft geometry,
 * walks the profile and finds the length when the design load asks for it. It then writes the
 * heading, shaft information, capacity table and notes, and hands the result to the follow-up.
 * Across cases the Driver carries the side resistance above the first weak rock, the most
 * efficient shaft and the rock message file. It resets the weak-rock state before the first case
 * and after each one. A case whose length search fails, or whose follow-up returns a code other
 * than Normal, ends the run with that code.
 */
#include "capacity/capacity_driver.h"

#include "capacity/rock_message_file.h"

#include "capacity/capacity_profile.h"
#include "capacity/depth_walk.h"
#include "capacity/shaft_geometry.h"
#include "capacity/weak_rock.h"
#include "format/fixed_format.h"
#include "report/case_report.h"

#include <algorithm>
#include <cmath>

namespace qarvo::capacity {

namespace {

using format::blanks;

// int(span / step + 0.001) + 1, within 1 .. limit.
int countOf(double span, double step, int limit) {
    // A step that is zero, negative or NaN, or a span of zero or less, gives a single value.
    if (!(step > 0.0) || span <= 0.0)
        return 1;
    // The 0.001 keeps a span that is a whole number of steps, computed a hair short, from losing
    // its last value. For example, span 4 and step 1 give floor(4.001) + 1 = 5; span 4.5 and step
    // 1 also give 5.
    const double count = std::floor(span / step + 0.001) + 1.0;
    return static_cast<int>(std::clamp(count, 1.0, static_cast<double>(limit)));
}

bool overLimit(double span, double step, int limit) {
    // The same count as countOf before its clamp, so the warning is given exactly when the clamp
    // cuts the count.
    return step > 0.0 && span > 0.0 && std::floor(span / step + 0.001) + 1.0 > limit;
}

void writeLines(output::OutputFile& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        out.line(line);
}

// The profile needs soil two base diameters below the tip for the tip resistance.
void checkSoilBelowTip(const input::Project& project, const CaseResult& result,
                       CaseMessages& messages) {
    // For example, a 40 ft shaft with a 6 ft base needs the profile to reach 52 ft.
    const double needed_ft = result.length_ft + 2.0 * result.shaft.baseDiameter_ft;
    if (input::profileBottom_ft(project) >= needed_ft)
        return;
    messages.notes.push_back("");
    messages.notes.push_back(blanks(5) + "INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR");
    messages.notes.push_back(blanks(5) + "COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER");
}

// The best case so far by the last column of its final row.
struct Efficiency {
    bool found = false;
    report::MostEfficientShaft shaft;
};

class Driver {
public:
    Driver(const input::Project& project, entry::RunContext& run, CaseFollowUp& followUp)
        : project_(project), run_(run), followUp_(followUp) {}

    output::ResultCode run() {
        std::vector<std::string> notes;
        const std::vector<ShaftCase> cases = shaftCases(project_, notes);
        writeLines(run_.notes, notes);
        report::writeComputationResultsHeading(run_.report);
        // Reset before the first case as well as after each, so every case starts from a reset
        // weak-rock state.
        weakRock_.reset();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const output::ResultCode code = runCase(static_cast<int>(i) + 1, cases[i]);
            // The first case that does not end normally stops the run; the most efficient shaft is
            // then not written and afterLastCase is not called.
            if (code != output::ResultCode::Normal)
                return code;
        }
        if (best_.found)
            report::writeMostEfficientShaft(run_.report, project_.units, best_.shaft);
        followUp_.afterLastCase();
        return output::ResultCode::Normal;
    }

private:
    output::ResultCode runCase(int caseNumber, const ShaftCase& c) {
        report::writeCaseHeading(run_, caseNumber, c.lengthIndex, c.diameterIndex);
        const ShaftGeometry shaft =
            shaftGeometry(c.diameter_ft, project_.shaft.RATIO, project_.shaft.BELANGL_deg);
        // The ratio of this diameter to the starting one, or 1 when DSTART is zero or less. For
        // example, a 4.5 ft diameter over a 3 ft start gives 1.5.
        const double socketScale =
            project_.shaft.DSTART_ft > 0.0 ? c.diameter_ft / project_.shaft.DSTART_ft : 1.0;
        CaseMessages messages;
        const bool findLength = c.length_ft <= 0.0;
        // The intermediate-geomaterial methods need the tip; when the length is
        // to be found, the profile's bottom stands for it.
        const double walkLength_ft = findLength ? input::profileBottom_ft(project_) : c.length_ft;
        const DepthWalk walk =
            walkProfile(project_, shaft, socketScale, walkLength_ft, weakRock_, messages);
        const CapacityProfile profile(walk, project_, shaft);

        double length_ft = c.length_ft;
        if (findLength) {
            length_ft = profile.depthCarrying(project_.designLoad_tons);
            // Zero or less means no depth carries the design load. The notes gathered so far are
            // still written before the run ends with NeedAnotherSoilLayer.
            if (length_ft <= 0.0) {
                writeLines(run_.notes, messages.notes);
                report::writeNeedAnotherSoilLayer(run_);
                return output::ResultCode::NeedAnotherSoilLayer;
            }
        }
        CaseResult result = profile.caseResult(length_ft);
        result.caseNumber = caseNumber;
        result.lengthIndex = c.lengthIndex;
        result.diameterIndex = c.diameterIndex;
        result.socketScale = socketScale;
        result.weakRockModulusSum_tsf = weakRock_.rockCoreModulusSum_tsf();
        result.weakRockModulusCount = weakRock_.rockCoreModulusCount();
        // Below 0.00001 tons the side above the weak rock counts as not yet captured.
        if (sideAboveWeakRock_tons_ < 0.00001)
            sideAboveWeakRock_tons_ = profile.sideAtFirstWeakRock_tons();
        result.sideAboveWeakRock_tons = sideAboveWeakRock_tons_;
        checkSoilBelowTip(project_, result, messages);

        report::writeShaftInformation(run_, project_, result);
        report::writeCapacityTable(run_.report, project_, result);
        writeLines(run_.notes, messages.notes);
        rockMessages_.copy(run_, messages.rockMessages);
        // Ranked before the follow-up runs, so a case the follow-up ends can still have become the
        // best; that best is not written, because the run stops.
        rank(result);

        const output::ResultCode code = followUp_.afterCase(result);
        // Reset only after the modulus sum and count have been copied into the result.
        weakRock_.reset();
        return code;
    }

    void rank(const CaseResult& result) {
        if (result.table.empty())
            return;
        const CapacityAtDepth& last = result.table.back();
        // Strictly greater, so on a tie the earlier case stays best. best_ starts at 0, so a case
        // whose last QUPerVolume is 0 or less never becomes best.
        if (last.QUPerVolume <= best_.shaft.QUPerVolume)
            return;
        best_.found = true;
        best_.shaft = {result.shaft.stemDiameter_ft,
                       result.shaft.baseDiameter_ft,
                       result.length_ft,
                       last.volume_cuyd,
                       last.QU_tons,
                       last.QUPerVolume};
    }

    const input::Project& project_;
    entry::RunContext& run_;
    CaseFollowUp& followUp_;
    WeakRockCase weakRock_;
    Efficiency best_;
    RockMessageFile rockMessages_;
    double sideAboveWeakRock_tons_ = 0.0;
};

} // namespace

std::vector<ShaftCase> shaftCases(const input::Project& project, std::vector<std::string>& notes) {
    const input::Shaft& s = project.shaft;
    const bool charts = project.control.IChart >= 1;
    const bool lengths = project.control.IPENT >= 1;
    // Design charts use their own diameter increment; otherwise the fixed kDiameterStep_ft
    // applies.
    const double diameterStep_ft = charts ? project.chart.DIAMINCR_ft : kDiameterStep_ft;
    const double span_ft = s.DIALIM_ft - s.DSTART_ft;
    if (overLimit(span_ft, diameterStep_ft, kMaxDiameters))
        notes.push_back(blanks(5) + "WARNING: ONLY THE FIRST 20 DIAMETERS ARE ANALYZED.");
    const int diameters = countOf(span_ft, diameterStep_ft, kMaxDiameters);

    const bool findLength = project.control.METHOD == 1;
    const double PD_ft = project.proposedDepth_ft;
    const double PDMIN_ft = charts ? project.chart.PDMIN_ft : project.varyLength.PDMIN_ft;
    const double PDINCR_ft = charts ? project.chart.PDINCR_ft : project.varyLength.PDINCR_ft;
    // Lengths vary only when the length is not to be found and either charts or IPENT ask for it;
    // otherwise each diameter has one length.
    const bool varyLength = !findLength && (charts || lengths);
    if (varyLength && overLimit(PD_ft - PDMIN_ft, PDINCR_ft, kMaxLengths))
        notes.push_back(blanks(5) + "WARNING: ONLY THE FIRST 100 SHAFT LENGTHS ARE ANALYZED.");
    // For example, PD 60, PDMIN 40 and PDINCR 5 give floor(20 / 5 + 0.001) + 1 = 5 lengths: 60,
    // 55, 50, 45 and 40.
    const int lengthCount = varyLength ? countOf(PD_ft - PDMIN_ft, PDINCR_ft, kMaxLengths) : 1;

    // Multiple lengths are analysed for the initial diameter only.
    const int diameterCount = lengths && !charts ? 1 : diameters;
    std::vector<ShaftCase> cases;
    // Cases run diameter by diameter, and within each diameter from the proposed depth downward;
    // case numbers follow this order.
    for (int d = 1; d <= diameterCount; ++d) {
        for (int l = 1; l <= lengthCount; ++l) {
            ShaftCase c;
            c.diameter_ft = s.DSTART_ft + (d - 1) * diameterStep_ft;
            // A length of 0 is what runCase takes as the sign that the length must be found for
            // the design load.
            c.length_ft = findLength ? 0.0 : PD_ft - (l - 1) * PDINCR_ft;
            c.diameterIndex = d;
            c.lengthIndex = l;
            cases.push_back(c);
        }
    }
    return cases;
}

output::ResultCode runCapacityAnalysis(const input::Project& project, entry::RunContext& run,
                                      CaseFollowUp& followUp) {
    return Driver(project, run, followUp).run();
}

} // namespace qarvo::capacity
