// Data > Load Tests: a test imported beside the project, renamed and
// removed, its interpretation and calibration shown, and the measured
// curve on the load-settlement graphs with a marker at every point.
#include "load_tests_dialog.h"
#include "main_window_fixture.h"
#include "measured_curve_view.h"
#include "measured_curves.h"
#include "plot_colors.h"
#include "plot_image.h"
#include "sidecar_file.h"

#include <QFile>

namespace {

using LoadTestsTest = MainWindowTest;

// The measured test imported in each test here, read from the examples directory.
const QString kTestFile = QStringLiteral(QARVO_EXAMPLES_DIR "/sand-over-clay.loadtest.csv");

// Reads back the sidecar file beside the project, so the checks see what the dialog wrote to disk
// rather than its own list.
std::vector<qarvo::loadtest::LoadTest> keptTests(const QString& project) {
    return qarvo::loadtest::readSidecarFile(qarvo::loadtest::sidecarPath(QFile::encodeName(project).toStdString()))
        .tests;
}

// Pixels of the colour the graph's curve `line` is drawn in.
int pixelsOfCurve(const TGraphPlot& plot, int line) {
    int active = 0;
    for (int i = 0; i < line; ++i)
        active += plot.Lines(i).Active ? 1 : 0;
    // A fixed size and resolution keep counts comparable between two renders of the same plot.
    const QImage image = RenderPlotImage(plot, QSize(800, 600), 96);
    int count = 0;
    // Or-ing in an opaque alpha byte lets the table colour equal the ARGB value that pixel()
    // returns for an opaque pixel.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == (PlotColors[static_cast<std::size_t>(active) % PlotColors.size()] |
                                           0xff000000u)
                         ? 1
                         : 0;
    return count;
}

} // namespace

TEST_F(LoadTestsTest, ImportedRenamedAndRemovedBesideTheProject) {
    const QString project = CopyExample("sand-over-clay.kv8d", "pier.kv8d");
    ShowForm({project});
    TLoadTestsDialog dialog(project);
    dialog.ImportTest(kTestFile);
    // Importing the same file twice keeps both tests, the second named with a " (2)" suffix.
    dialog.ImportTest(kTestFile);
    ASSERT_EQ(dialog.TestCount(), 2);
    EXPECT_EQ(dialog.TestName(0), "TS-1 test shaft");
    EXPECT_EQ(dialog.TestName(1), "TS-1 test shaft (2)");
    EXPECT_TRUE(dialog.Changed());

    dialog.RenameTest(1, QStringLiteral("TS-1 test shaft")); // taken: refused, nothing changes
    EXPECT_EQ(MessageTexts().size(), 1);
    dialog.RenameTest(1, QStringLiteral("TS-2 south"));
    // The rename reaches the sidecar at once, with no save in between.
    ASSERT_EQ(keptTests(project).size(), 2u);
    EXPECT_EQ(keptTests(project)[1].name, "TS-2 south");

    dialog.RemoveTest(0);
    ASSERT_EQ(keptTests(project).size(), 1u);
    EXPECT_EQ(keptTests(project)[0].name, "TS-2 south");
    // The remaining test keeps all 17 measured points of the example file.
    EXPECT_EQ(keptTests(project)[0].points.size(), 17u);

    // A file that does not exist adds no test; the message starts with its file name.
    dialog.ImportTest(InFolder("nothing.csv"));
    EXPECT_EQ(dialog.TestCount(), 1);
    EXPECT_TRUE(MessageTexts().last().startsWith("nothing.csv")) << MessageTexts().last().toStdString();
}

TEST_F(LoadTestsTest, InterpretedCalibratedAndDrawnBesideTheComputedCurves) {
    const QString project = CopyExample("sand-over-clay.kv8d", "pier.kv8d");
    TMainForm& form = ShowForm({project});
    // The analysis runs first so that the computed curves exist for the measured curve to be drawn
    // beside them.
    form.RunAnalysisClick();
    {
        TLoadTestsDialog dialog(project);
        dialog.ImportTest(kTestFile);
        dialog.ChooseTest(0);
        // Choosing a test interprets it, and the Davisson offset limit is checked as it appears in
        // the result text.
        EXPECT_TRUE(dialog.ResultText().contains("Davisson offset limit   523.3")) << dialog.ResultText().toStdString();
        dialog.Calibrate();
        EXPECT_TRUE(dialog.ResultText().contains("side resistance factor")) << dialog.ResultText().toStdString();
        EXPECT_EQ(dialog.CurveView().Plot().LineCount(), 3);
    }
    // The dialog is destroyed at the closing brace above, so the window reloads the tests the
    // dialog left in the sidecar.
    form.ShowLoadTestsAnew();

    for (TPlotModels::Id id : LoadSettlementPlots()) {
        const TGraphPlot& plot = form.Plots()[id];
        ASSERT_GE(plot.LineCount(), 2) << plot.Caption.toStdString();
        // The measured curve is expected as the last line of each load-settlement graph, after the
        // computed ones.
        const TLine& measured = plot.Lines(plot.LineCount() - 1);
        EXPECT_TRUE(measured.Measured);
        EXPECT_EQ(measured.LineName(), "TS-1 test shaft");
        EXPECT_EQ(measured.Count(), 17);
    }
    // The markers: drawn at every measured point even when the graph shows
    // none on its computed curves.
    TGraphPlot& axial = const_cast<TGraphPlot&>(form.Plots()[TPlotModels::pltAxial]);
    // With the graph's markers off, any marker pixels come from the measured flag alone.
    axial.Markers = 0;
    const int line = axial.LineCount() - 1;
    const int marked = pixelsOfCurve(axial, line);
    // Clearing the flag draws the same line without markers; it is set again afterwards to leave
    // the plot as found.
    axial.Lines(line).Measured = false;
    const int plain = pixelsOfCurve(axial, line);
    axial.Lines(line).Measured = true;
    EXPECT_GT(plain, 0);
    // The 17 points must add more than four pixels each, 68 in all, beyond the plain line.
    EXPECT_GT(marked, plain + 17 * 4);
}

// A file of tests that cannot be read (a later layout here) is never
// written over: the dialog says why and changes nothing.
TEST_F(LoadTestsTest, AFileOfTestsThatCannotBeReadIsLeftAsItIs) {
    const QString project = CopyExample("sand-over-clay.kv8d", "pier.kv8d");
    ShowForm({project});
    // A header naming a layout this code does not read.
    const QByteArray later = "qarvo load tests, layout 9\n\ntest\n# name: TS-9\nend test\n";
    // The sidecar is written before the dialog is built, so the dialog reads it on construction
    // and reports the failure then.
    QFile sidecar(InFolder("pier.kv8m"));
    ASSERT_TRUE(sidecar.open(QIODevice::WriteOnly));
    sidecar.write(later);
    sidecar.close();
    TLoadTestsDialog dialog(project);
    ASSERT_FALSE(MessageTexts().isEmpty());
    EXPECT_TRUE(MessageTexts().last().contains("cannot be read")) << MessageTexts().last().toStdString();
    // Importing after the failed read is refused as well: no test is added and nothing is marked
    // changed.
    dialog.ImportTest(kTestFile);
    EXPECT_EQ(dialog.TestCount(), 0);
    EXPECT_FALSE(dialog.Changed());
    ASSERT_TRUE(sidecar.open(QIODevice::ReadOnly));
    // The file still holds exactly the bytes written above.
    EXPECT_EQ(sidecar.readAll(), later);
}
