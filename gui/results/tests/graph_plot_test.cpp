/*
 * Unit tests for the graph model, covering equal point counts across curves, curve names, layer
 * entries, the unit system and active curves. They also test the text helpers that expand unit
 * templates and write axis titles and tick labels.
 */
#include "graph_plot.h"
#include "plot_text.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// SetCount resizes every curve, and SetLineCount appends curves at the current point count with
// zeroed points. A negative count of either kind leaves zero.
TEST(GraphPlot, KeepsEveryCurveAtTheSamePointCount) {
    TGraphPlot plot;
    EXPECT_EQ(plot.Count(), 0);
    plot.SetLineCount(2);
    plot.SetCount(4);
    plot.Data(1, 3) = {2.0, 3.0};
    plot.SetLineCount(3); // appended like its siblings
    EXPECT_EQ(plot.Lines(2).Count(), 4);
    EXPECT_EQ(plot.Data(2, 3).x, 0.0);
    plot.SetCount(-5);
    for (int i = 0; i < plot.LineCount(); ++i)
        EXPECT_EQ(plot.Lines(i).Count(), 0);
    plot.SetLineCount(-1);
    EXPECT_EQ(plot.LineCount(), 0);
}

// An unnamed curve is called "Curve #n" after its 1-based position, while fValueS overrides that
// name. Removing a curve and appending it again drops the given name, and CurveName replaces the
// "Curve #" prefix, so "Run " gives "Run 1".
TEST(GraphPlot, NamesCurvesByTheirPositionWhenAppended) {
    TGraphPlot plot;
    plot.SetLineCount(3);
    EXPECT_EQ(plot.Lines(2).LineName(), "Curve #3");
    plot.Lines(1).fValueS = "Dia=3 ft";
    EXPECT_EQ(plot.Lines(1).LineName(), "Dia=3 ft");
    plot.SetLineCount(2);
    plot.SetLineCount(3);
    EXPECT_EQ(plot.Lines(2).LineName(), "Curve #3");
    plot.CurveName = "Run ";
    EXPECT_EQ(plot.Lines(0).LineName(), "Run 1");
}

// Layer entries keep their own line and point counts, so setting one layer point leaves the curves
// at 5 points.
TEST(GraphPlot, KeepsLayerEntriesApartFromCurves) {
    TGraphPlot plot;
    plot.SetLineCount(1);
    plot.SetCount(5);
    plot.SetLayerLineCount(2);
    plot.SetLayerCount(1);
    EXPECT_EQ(plot.LayerCount(), 1);
    EXPECT_EQ(plot.Count(), 5);
    EXPECT_EQ(plot.LayerLines(1).LineName(), "Curve #2");
}

// SetUnits keeps the system within 1..3, so 0 is stored as 1 and 7 as 3.
TEST(GraphPlot, ClampsTheUnitSystem) {
    TGraphPlot plot;
    for (auto [given, stored] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}}) {
        plot.SetUnits(given);
        EXPECT_EQ(plot.Units(), stored) << given;
    }
}

// LimitActive starts on and activates only curves 0..19 of 25. Turning it off activates all of
// them.
TEST(GraphPlot, ActivatesTheFirstTwentyCurvesWhenLimited) {
    TGraphPlot plot;
    plot.SetLineCount(25);
    plot.ResetActive();
    EXPECT_TRUE(plot.Lines(19).Active);
    EXPECT_FALSE(plot.Lines(20).Active);
    plot.LimitActive = false;
    plot.ResetActive();
    EXPECT_TRUE(plot.Lines(24).Active);
}

// Systems 1 and 2 expand a template, for example "F/L2^3" becomes "lbs/ft^3" or "kN/m^3". System 3
// leaves the template as written.
TEST(PlotText, ExpandsUnitTemplatesAndTitles) {
    struct Case {
        const char* units;
        int system;
        const char* text;
    };
    for (const Case& c :
         {Case{"F/L2^3", 1, "lbs/ft^3"}, Case{"F/L2^3", 2, "kN/m^3"}, Case{"F/L2^3", 3, "F/L2^3"},
          Case{"F2", 1, "tons"}, Case{"F2", 2, "kN"}, Case{"L2", 2, "m"}, Case{"L", 1, "in"},
          Case{"F/L^2", 1, "lbs/in^2"}, Case{"F1", 1, "kips"}, Case{"L1", 2, "mm"}})
        EXPECT_EQ(ExpandUnits(c.units, c.system), c.text) << c.units << " " << c.system;
    // AxisTitle puts the expanded units in parentheses, and it adds nothing when the template is
    // empty.
    EXPECT_EQ(AxisTitle("Depth", "L2", 2), "Depth (m)");
    EXPECT_EQ(AxisTitle("Axial Capacity", "", 1), "Axial Capacity");
}

// The C locale fixes the decimal point. 3 * 0.1 still prints "0.3". 12000 and 0.000005 switch to E
// notation with a two-digit exponent, while 0.00001 stays plain.
TEST(PlotText, WritesTickLabelsWithFourSignificantDigits) {
    QLocale::setDefault(QLocale::c());
    for (auto [value, text] : {std::pair{0.3, "0.3"},
                               {3 * 0.1, "0.3"},
                               {12000.0, "1.2E04"},
                               {1234.0, "1234"},
                               {-4.0, "-4"},
                               {0.00001, "0.00001"},
                               {0.000005, "5E-06"},
                               {0.0, "0"}})
        EXPECT_EQ(TickLabel(value), text) << value;
    EXPECT_EQ(ShortestText(3.5), "3.5");
    EXPECT_EQ(ShortestText(0.9 + 0.1524), "1.0524");
}

} // namespace
