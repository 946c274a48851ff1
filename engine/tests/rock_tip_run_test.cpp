// Whole runs of projects whose shafts stand in rock or intermediate
// geomaterial: every load-settlement relationship in the report is finite,
// rising and ends near the shaft's ultimate capacity.
#include "entry/run.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace qarvo;

namespace {

constexpr std::size_t kRows = 15;

std::vector<double> numbers(const std::string& line) {
    std::vector<double> values;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        double v = 0.0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
        if (ec != std::errc() || end != word.data() + word.size())
            return {};
        values.push_back(v);
    }
    return values;
}

// Every "LOAD SETTLEMENT RELATIONSHIP" table of a report: its 15 rows of top
// load and top movement, with the QU of the last capacity row before it.
struct ReportedCurve {
    double ultimateCapacity = 0.0;
    std::vector<std::pair<double, double>> rows;
};

std::vector<ReportedCurve> reportedCurves(const std::vector<std::string>& report) {
    std::vector<ReportedCurve> curves;
    double lastQU = 0.0;
    for (std::size_t i = 0; i < report.size(); ++i) {
        const std::vector<double> row = numbers(report[i]);
        if (row.size() >= 8)
            lastQU = row[4]; // LENGTH, VOLUME, QS, QB, QU, ...
        if (report[i].find("LOAD SETTLEMENT RELATIONSHIP") == std::string::npos)
            continue;
        ReportedCurve curve{lastQU, {}};
        for (std::size_t k = i + 5; k < i + 5 + kRows && k < report.size(); ++k) {
            const std::vector<double> values = numbers(report[k]);
            if (values.size() == 2)
                curve.rows.emplace_back(values[0], values[1]);
        }
        curves.push_back(curve);
    }
    return curves;
}

// Sand over decomposed rock: the shaft's tip 30 ft deep in decomposed rock.
const char* const kDecomposedRockProject =
    R"(Sand over decomposed rock, 3 ft shaft (English units, ASD)
1
2 1 1 1 0 2 0 0 0 0 0
3 3 0 0 0 0 4000000
2 8 30 2 2.5
1 12
0.0 115 32 0 0 0 0 1 1
0.0 118 34 0 0 0 0 1 1
1
0.8 0.7
5 60
125 30 0.3 0 3 0 0 1 1
128 40 0.3 0 3 0 0 1 1
)";

} // namespace

TEST(RockTipRun, ExampleCurvesAreFiniteRisingAndEndNearTheCapacity) {
    struct Example {
        const char* name;
        const char* projectText; // instead of a bundled example
        std::size_t curves;
    };
    const Example examples[] = {{"rock-socket-si.kv8d", nullptr, 1},
                                {"weak-rock.kv8d", nullptr, 1},
                                {"diameter-sweep-si.kv8d", nullptr, 4},
                                {"decomposed rock", kDecomposedRockProject, 1}};
    for (const Example& e : examples) {
        test::RunFolder folder;
        if (e.projectText)
            folder.writeProject(e.projectText);
        else
            folder.useProject(test::exampleProject(e.name));
        folder.writeNames();
        ASSERT_EQ(entry::performRun("names.dat", entry::localNow), output::ResultCode::Normal)
            << e.name;
        const std::vector<ReportedCurve> curves =
            reportedCurves(test::readLines(folder.file(".kv8o")));
        ASSERT_EQ(curves.size(), e.curves) << e.name;
        for (const ReportedCurve& c : curves) {
            ASSERT_EQ(c.rows.size(), kRows) << e.name;
            std::pair<double, double> before{0.0, 0.0};
            for (const auto& [load, movement] : c.rows) {
                EXPECT_TRUE(std::isfinite(load) && std::isfinite(movement)) << e.name;
                EXPECT_GT(load, 0.0) << e.name;
                EXPECT_GE(load, before.first) << e.name;
                EXPECT_GT(movement, 0.0) << e.name;
                EXPECT_GE(movement, before.second) << e.name;
                before = {load, movement};
            }
            // The largest movement mobilises the shaft's ultimate capacity QU
            // (four significant digits in the table).
            EXPECT_LE(c.rows.back().first, c.ultimateCapacity * 1.001) << e.name;
            EXPECT_GE(c.rows.back().first, c.ultimateCapacity * 0.95) << e.name;
        }
    }
}
