// A project built and saved by the document is run by the engine: the
// report's echo of the input shows the values the user entered, in English
// units and again after the project was switched to SI.
#include "entry/run.h"
#include "grid_table.h"
#include "program_data.h"
#include "project_tables.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

namespace {

using Col = TProjectTables::LayerColumn;

std::tm runTime() { return std::tm{}; }

// The number after "=" on the first report line that starts with `label`.
double echoed(const std::string& report, const std::string& label) {
    const std::regex line("\\n +" + label + "[^=\\n]*= *([-0-9.E+]+)");
    std::smatch match;
    if (!std::regex_search(report, match, line))
        return std::nan("");
    return std::stod(match[1].str());
}

// A sand layer (beta method) over a clay layer, a 3 ft shaft 50 ft long.
void buildProject(TProgramData& p, TProjectTables& t) {
    p.Title = "Built by the dialogs' model";
    p.DSTART = p.DIALIM = 3;
    p.TOPLENG = 5;
    p.EPILE = 3600000;
    p.WTD = 10;
    p.PD = 50;
    TGridTable& D = t.D();
    D.SetRowCount(2);
    D.SetIntValue(Col::kSoilType, 0, 1);
    D.SetFloatValue(Col::kLayerBottom, 0, 20);
    D.SetIntValue(Col::kSoilType, 1, 2);
    D.SetFloatValue(Col::kLayerBottom, 1, 70);
    TGridTable* sand = D.GetDataValue(Col::kParameters, 0);
    TGridTable* clay = D.GetDataValue(Col::kParameters, 1);
    for (int end : {0, 1}) {
        sand->SetFloatValue(0, end, 120 + 5 * end);  // unit weight
        sand->SetFloatValue(1, end, 32 + 2 * end);   // friction angle
        sand->SetIntValue(2, end, 20 + 10 * end);    // blow counts
        sand->SetIntValue(5, end, 2);                // beta method
        clay->SetFloatValue(0, end, 120 + 5 * end);
        clay->SetFloatValue(1, end, 1500 + 1000 * end);  // cohesion
    }
}

struct Echo {
    double proposedDepth, waterTable, unitWeight, cohesion;
};

Echo runAndRead(TProgramData& project) {
    qarvo::test::RunFolder folder;
    project.FileName = QString::fromStdString(folder.file(".kv8d"));
    project.Save();
    folder.writeNames();
    EXPECT_EQ(qarvo::entry::performRun("names.dat", runTime), qarvo::output::ResultCode::Normal);
    const std::string report = qarvo::test::readFile(folder.file(".kv8o"));
    return {echoed(report, "PROPOSED DEPTH"), echoed(report, "WATER TABLE DEPTH"),
            echoed(report, "SOIL UNIT WEIGHT"), echoed(report, "UNDRAINED SHEAR STRENGTH")};
}

// Within half a unit of the last place the report prints: F10.1 for the
// depths, three significant digits (E10.3) for the layer values.
void expectTenths(double actual, double expected, const char* what) { EXPECT_NEAR(actual, expected, 0.05) << what; }
void expectThreeDigits(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-3) << what;
}

} // namespace

TEST(EngineRoundTrip, TheReportEchoesTheProjectInBothUnitSystems) {
    TProjectTables tables;
    TProgramData project(tables);
    buildProject(project, tables);

    const Echo english = runAndRead(project);
    expectTenths(english.proposedDepth, 50, "proposed depth, ft");
    expectTenths(english.waterTable, 10, "water table, ft");
    expectThreeDigits(english.unitWeight, 120, "unit weight, pcf");
    expectThreeDigits(english.cohesion, 1500, "cohesion, psf");

    project.SetUnits(2);
    const Echo si = runAndRead(project);
    expectTenths(si.proposedDepth, 50 / 3.280839895, "proposed depth, m");
    expectTenths(si.waterTable, 10 / 3.280839895, "water table, m");
    expectThreeDigits(si.unitWeight, 120 * 0.157087463, "unit weight, kN/m3");
    expectThreeDigits(si.cohesion, 1500 * 0.0478802589, "cohesion, kPa");
}
