/*
 * Parses a plot data file into PlotDataRead. WordReader splits every line into blank-separated
 * words up front, and readPlotData pulls numbers from it in a fixed order: the header, the case
 * blocks, the optional design charts, then, after one line skip, the t-z and Q-w sections and,
 * after a second, the load distribution. Only those two readLine calls look at line boundaries;
 * every other read runs on across lines. A word that is missing or malformed throws PlotReadError
 * naming its line, and wordsLeft records whatever the reader never consumed.
 */
#include "plot_data_reader.h"

#include "run_folder.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace qarvo::settlement::test {

namespace {

// Rows per kind of a case block; a block with three kinds holds 3 × 15 = 45 rows.
constexpr int kRows = 15;
constexpr int kCurvePoints = 10;
// Caps the charts read at ten whatever count the file gives; any charts beyond that stay unread
// and show up in wordsLeft.
constexpr int kCharts = 10;

// Lines of words; a word is read from the current line, moving on by one
// line when the current one is used up.
class WordReader {
public:
    explicit WordReader(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            std::istringstream words(line);
            std::vector<std::string> split;
            for (std::string word; words >> word;)
                split.push_back(word);
            lines_.push_back(split);
        }
    }

    // True once the reader has moved past the last line. Lines that are kept but hold no words
    // still count until they are passed.
    bool eof() const { return line_ == lines_.size(); }

    double readFloat() {
        const std::string word = readWord();
        double value = 0.0;
        // from_chars does not depend on the locale and must use the whole word, so "2,5" or "1D0"
        // throws instead of giving a partial value.
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc() || end != word.data() + word.size())
            throw PlotReadError(where() +
                                ": a floating point number was expected but not found: " + word);
        return value;
    }

    int readInteger() {
        const double value = readFloat();
        // Integers are read as floats and checked for a fraction, so "3.0" gives 3 and "3.5"
        // throws.
        if (value != std::floor(value))
            throw PlotReadError(where() + ": an integer was expected but not found");
        return static_cast<int>(value);
    }

    // Skips the rest of the current line; nothing at the end of the file.
    void readLine() {
        // readWord only leaves a used-up line when it needs the next word. So right after the last
        // word of a line the reader is still on that line, and this skip lands on the following
        // line rather than one past it.
        if (eof())
            return;
        ++line_;
        item_ = 0;
    }

    // Counts the words after item_ on the current line and any word on a later line. Later lines
    // that hold no words do not count.
    bool wordsLeft() const {
        for (std::size_t l = line_; l < lines_.size(); ++l)
            if (lines_[l].size() > (l == line_ ? item_ : 0))
                return true;
        return false;
    }

private:
    std::string readWord() {
        // This is the lazy step to the next line. It happens only when a word is actually wanted.
        if (!eof() && item_ == lines_[line_].size()) {
            ++line_;
            item_ = 0;
        }
        if (eof())
            throw PlotReadError("This file either invalid or incomplete.");
        // A line without words here has no word to give.
        if (item_ >= lines_[line_].size())
            throw PlotReadError(where() + ": an empty line inside the numbers");
        return lines_[line_][item_++];
    }

    std::string where() const { return "line " + std::to_string(line_ + 1); }

    std::vector<std::vector<std::string>> lines_;
    std::size_t line_ = 0;
    std::size_t item_ = 0;
};

// Reads N floats in file order into a fixed array.
template <std::size_t N> std::array<double, N> readValues(WordReader& r) {
    std::array<double, N> values{};
    for (double& v : values)
        v = r.readFloat();
    return values;
}

PlotCaseBlockRead readCaseBlock(WordReader& r, int points, int kinds, int pointCount) {
    PlotCaseBlockRead block{points, kinds, {}, {}};
    // Takes the smaller of the header's point count and the block's own count, so no block reads
    // more depth points than the header allows.
    for (int j = 0; j < pointCount && j < points; ++j)
        block.depthPoints.push_back(readValues<7>(r));
    const int rows = kinds > 2 ? 3 * kRows : kRows;
    for (int k = 0; k < rows; ++k)
        block.rows.push_back(readValues<4>(r));
    return block;
}

// The layout is a settlement count, a diameter count and a length count. Then each chart gives its
// settlement, and for each diameter its value followed by one (length, load) pair per length.
void readCharts(WordReader& r, PlotDataRead& plot) {
    const int settlements = r.readInteger();
    plot.chartDiameters = r.readInteger();
    plot.chartLengths = r.readInteger();
    for (int n = 0; n < kCharts && n < settlements; ++n) {
        DesignChartRead chart;
        chart.settlement = r.readFloat();
        for (int d = 0; d < plot.chartDiameters; ++d) {
            chart.diameters.push_back(r.readFloat());
            chart.lengthAndLoad.emplace_back();
            for (int l = 0; l < plot.chartLengths; ++l)
                chart.lengthAndLoad.back().push_back(readValues<2>(r));
        }
        plot.charts.push_back(chart);
    }
}

std::vector<CurveRead> readTzSection(WordReader& r) {
    // Each t-z curve holds two integers that are skipped, its depth, then ten (load, movement)
    // points.
    std::vector<CurveRead> curves(static_cast<std::size_t>(r.readInteger()));
    for (CurveRead& curve : curves) {
        r.readInteger();
        r.readInteger();
        curve.depthOrDiameter = r.readFloat();
        for (int k = 0; k < kCurvePoints; ++k)
            curve.points.push_back(readValues<2>(r));
    }
    return curves;
}

std::vector<CurveRead> readQwSection(WordReader& r) {
    // A Q-w curve puts its diameter between the two skipped integers, not after them.
    std::vector<CurveRead> curves(static_cast<std::size_t>(r.readInteger()));
    for (CurveRead& curve : curves) {
        r.readInteger();
        curve.depthOrDiameter = r.readFloat();
        r.readInteger();
        for (int k = 0; k < kCurvePoints; ++k)
            curve.points.push_back(readValues<2>(r));
    }
    return curves;
}

} // namespace

PlotDataRead readPlotData(const std::filesystem::path& file, const PlotReadOptions& options) {
    WordReader r(qarvo::test::readLines(file));
    PlotDataRead plot;
    plot.curveCount = r.readInteger();
    plot.pointCount = r.readInteger();
    int kinds = r.readInteger();
    int points = plot.pointCount;
    for (int i = 0; i < plot.curveCount; ++i) {
        plot.blocks.push_back(readCaseBlock(r, points, kinds, plot.pointCount));
        // Between blocks come three integers: one skipped, then the next block's point count and
        // kinds. Nothing follows the last block.
        if (i + 1 < plot.curveCount) {
            r.readInteger();
            points = r.readInteger();
            kinds = r.readInteger();
        }
    }
    if (options.designCharts)
        readCharts(r, plot);
    // This is the first of the two line skips. If the file ends here, the curve sections are
    // absent and showTzCurves stays false.
    r.readLine();
    if (!r.eof()) {
        if (options.additionalTzCurves)
            plot.additionalTzCurves = readTzSection(r);
        plot.tzCurves = readTzSection(r);
        plot.qwCurves = readQwSection(r);
        plot.showTzCurves = true;
    }
    r.readLine();
    if (!r.eof()) {
        for (int c = 0; c < kRows; ++c) {
            plot.loadDistribution.emplace_back();
            // Each of the 15 curves has pointCount − 2 triples, taken from the header count; for
            // example 52 gives 50.
            for (int j = 0; j < plot.pointCount - 2; ++j)
                plot.loadDistribution.back().push_back(readValues<3>(r));
        }
        plot.showLoadCurves = true;
    }
    plot.wordsLeft = r.wordsLeft();
    return plot;
}

} // namespace qarvo::settlement::test
