// Times reading an AGS4 boring log of about 5 MB with 2,000 holes and
// listing its holes (the target is 1 s), and the profile of one hole of it.
// The file is made up once, in memory: every hole with its LOCA row, twelve
// layers, twenty-four SPT tests, six triaxial tests and a water strike.
#include "boring_profile.h"

#include <benchmark/benchmark.h>

namespace {

// The number of holes generated, which is also the count the listing benchmark expects back; the
// generated text grows roughly in proportion to it.
constexpr int kHoles = 2000;

// Wraps every field in double quotes and joins them with commas, with no comma before the first
// field; for example row({"GROUP", "PROJ"}) gives "GROUP","PROJ" followed by CRLF.
QByteArray row(std::initializer_list<QByteArray> fields) {
    QByteArray line;
    for (const QByteArray& field : fields)
        line += (line.isEmpty() ? "\"" : ",\"") + field + "\"";
    return line + "\r\n";
}

// Works like row, but always puts "DATA" first, so only the values follow it.
QByteArray data(std::initializer_list<QByteArray> values) {
    QByteArray line = "\"DATA\"";
    for (const QByteArray& value : values)
        line += ",\"" + value + "\"";
    return line + "\r\n";
}

// Writes a blank line, then the GROUP line, then the HEADING, UNIT and TYPE lines in that order;
// entry k of each list describes the same column.
QByteArray header(const QByteArray& group, std::initializer_list<QByteArray> headings,
                  std::initializer_list<QByteArray> units, std::initializer_list<QByteArray> types) {
    QByteArray text = "\r\n" + row({"GROUP", group});
    const auto described = [](const QByteArray& descriptor, std::initializer_list<QByteArray> values) {
        QByteArray line = "\"" + descriptor + "\"";
        for (const QByteArray& v : values)
            line += ",\"" + v + "\"";
        return line + "\r\n";
    };
    return text + described("HEADING", headings) + described("UNIT", units) + described("TYPE", types);
}

// Writes the value with exactly two decimals, so 2.5 * 3 becomes "7.50".
QByteArray number(double value) { return QByteArray::number(value, 'f', 2); }

// Each group's text is collected on its own and gains rows hole by hole, so every group keeps its
// rows together and in hole order. The result has 2,000 LOCA, 24,000 GEOL, 48,000 ISPT, 12,000
// TRIT and 2,000 WSTG rows.
QByteArray largeFile() {
    const char* soils[] = {"Firm brown slightly sandy CLAY with occasional gravel", "Medium dense brown fine to coarse SAND",
                           "Stiff grey fissured CLAY", "Dense grey sandy GRAVEL", "Weak grey MUDSTONE"};
    QByteArray loca = header("LOCA", {"LOCA_ID", "LOCA_TYPE", "LOCA_STAT", "LOCA_NATE", "LOCA_NATN", "LOCA_GL", "LOCA_FDEP"},
                             {"", "", "", "m", "m", "m", "m"}, {"ID", "PA", "PA", "2DP", "2DP", "2DP", "2DP"});
    QByteArray geol = header("GEOL", {"LOCA_ID", "GEOL_TOP", "GEOL_BASE", "GEOL_DESC", "GEOL_LEG", "GEOL_GEOL"},
                             {"", "m", "m", "", "", ""}, {"ID", "2DP", "2DP", "X", "PA", "PA"});
    QByteArray ispt = header("ISPT", {"LOCA_ID", "ISPT_TOP", "ISPT_NVAL", "ISPT_REP"}, {"", "m", "", ""},
                             {"ID", "2DP", "0DP", "X"});
    QByteArray trit = header("TRIT", {"LOCA_ID", "SAMP_TOP", "SPEC_DPTH", "TRIT_BDEN", "TRIT_CU"},
                             {"", "m", "m", "Mg/m3", "kPa"}, {"ID", "2DP", "2DP", "2DP", "0DP"});
    QByteArray wstg = header("WSTG", {"LOCA_ID", "WSTG_DPTH"}, {"", "m"}, {"ID", "2DP"});
    for (int h = 0; h < kHoles; ++h) {
        // The ids run from BH1 to BH2000, so BH1000, used below, exists.
        const QByteArray id = "BH" + QByteArray::number(h + 1);
        loca += data({id, "CP", "", number(523000 + h), number(178000 + h), "35.00", "30.00"});
        // Twelve layers of 2.5 m each cover 0.00 to 30.00, which matches LOCA_FDEP. The soil index
        // is offset by the hole number; for example hole 0, layer 6 uses soils[1].
        for (int l = 0; l < 12; ++l)
            geol += data({id, number(2.5 * l), number(2.5 * l + 2.5), soils[(h + l) % 5], QByteArray::number(201 + l), "ALV"});
        // The tests sit at depths from 1.00 to 29.75 with N running from 5 to 51. ISPT_REP
        // contains commas inside its quotes, so the reader has to respect quoting.
        for (int t = 0; t < 24; ++t)
            ispt += data({id, number(1.0 + 1.25 * t), QByteArray::number(5 + t * 2), "2,2/3,3,3,3 N=" + QByteArray::number(5 + t * 2)});
        // Sample tops run from 2.00 to 24.50, and cu runs from 40 to 140.
        for (int t = 0; t < 6; ++t)
            trit += data({id, number(2.0 + 4.5 * t), number(2.05 + 4.5 * t), "1.95", QByteArray::number(40 + 20 * t)});
        wstg += data({id, "4.50"});
    }
    // PROJ comes first and has no blank line before it, unlike the groups made by header.
    return row({"GROUP", "PROJ"}) + row({"HEADING", "PROJ_ID"}) + row({"UNIT", ""}) + row({"TYPE", "ID"}) +
           row({"DATA", "P1"}) + loca + geol + ispt + trit + wstg;
}

// The text is built on the first call and then shared by both benchmarks.
const QByteArray& file() {
    static const QByteArray text = largeFile();
    return text;
}

void ReadAndListHoles(benchmark::State& state) {
    for (auto _ : state) {
        const TAgsFile ags = ReadAgsText(file());
        const std::vector<TBoreHole> holes = ListBoreHoles(ags);
        // Checking the count means a read that drops holes is reported instead of being timed as
        // fast.
        if (holes.size() != kHoles)
            state.SkipWithError("not every hole was listed");
        benchmark::DoNotOptimize(holes.data());
    }
    // Gives the size in decimal megabytes, taken from file().size() divided by 1e6.
    state.counters["MB"] = static_cast<double>(file().size()) / 1e6;
}
BENCHMARK(ReadAndListHoles)->Unit(benchmark::kMillisecond);

void ProfileOfOneHole(benchmark::State& state) {
    // The file is read once, outside the loop, so only building the profile is timed.
    const TAgsFile ags = ReadAgsText(file());
    const TSoilTypeRules rules;
    for (auto _ : state) {
        QString error;
        const auto profile = BuildBoringProfile(ags, "BH1000", rules, {}, 0.6, error);
        if (!profile)
            state.SkipWithError("the hole has no profile");
        benchmark::DoNotOptimize(profile->layers.data());
    }
}
BENCHMARK(ProfileOfOneHole)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
