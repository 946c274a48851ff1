/*
 * Tests TPlotForm, the window that draws one graph inside a QMdiArea. Show() opens a form for a
 * graph or returns the one it already has. Tests check the legend's content and placement, that
 * the window goes away with its graph, and how ReadPlotData reports an unreadable file through the
 * recording seam.
 */
#include "graph_catalogue.h"
#include "legend_placement.h"
#include "plot_form.h"
#include "program_data.h"
#include "project_tables.h"
#include "read_plot_data.h"
#include "recording_message_seam.h"
#include "widget_test_application.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using P = TPlotModels;

// The area is resized and shown up front, so forms are laid out at a known size.
struct PlotWindow : ::testing::Test {
    PlotWindow() {
        area.resize(800, 600);
        area.show();
    }
    // Loads a project (by default multiple-lengths.kv8d, with any load error ignored), then
    // returns ReadPlotData's result for the plot file. reportErrors decides whether a failure is
    // shown as a message.
    bool read(const QString& plotFile, bool reportErrors = true,
              const QString& projectFile = QARVO_PLOT_FILES_DIR "/multiple-lengths.kv8d") {
        QString error;
        project = TProgramData::CreateFromFile(tables, projectFile, 1, error);
        return ReadPlotData(plots, plotFile, reportErrors, *project);
    }

    // Members are built in declaration order, so the application exists before the area, and the
    // area is destroyed first.
    QApplication& application = widgetTestApplication();
    TRecordingMessageSeam seam;
    TProjectTables tables;
    std::unique_ptr<TProgramData> project;
    TPlotModels plots;
    QMdiArea area;
};

TEST_F(PlotWindow, OpensOneMaximizedWindowPerGraph) {
    ASSERT_TRUE(read(QARVO_PLOT_FILES_DIR "/multiple-lengths.kv8p"));
    TPlotForm* form = TPlotForm::Show(plots[P::pltSkin], area);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(plots[P::pltSkin].FormExists());
    EXPECT_TRUE(area.subWindowList().front()->isMaximized());
    EXPECT_EQ(form->Legend->count(), 5);
    EXPECT_TRUE(form->Legend->isVisible());
    EXPECT_DOUBLE_EQ(form->MaxLogicBounds.Bottom, 60.0);
    // Setting QARVO_PLOT_IMAGES saves a picture of the window into that directory.
    if (qEnvironmentVariableIsSet("QARVO_PLOT_IMAGES"))
        form->grab().save(qEnvironmentVariable("QARVO_PLOT_IMAGES") + "/window.png");
    // Showing the same graph again returns the same form, and no second window is opened.
    EXPECT_EQ(TPlotForm::Show(plots[P::pltSkin], area), form);
    EXPECT_EQ(area.subWindowList().size(), 1);

    area.subWindowList().front()->close();
    // Closing schedules deletion; sending the deferred-delete events carries it out, which clears
    // FormExists().
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(plots[P::pltSkin].FormExists());
}

// With 25 curves, the legend lists only 20, and curve 20 is made inactive.
TEST_F(PlotWindow, ListsTheFirstTwentyOfManyCurves) {
    TGraphPlot& plot = plots[P::pltTz];
    plot.SetLineCount(25);
    plot.SetCount(2);
    plot.Data(24, 1) = {1.0, 1.0};
    TPlotForm* form = TPlotForm::Show(plot, area);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Legend->count(), 20);
    EXPECT_FALSE(plot.Lines(20).Active);
    // The legend sits inside the window, at the graph's lower right.
    EXPECT_LE(form->Legend->geometry().right(), form->width());
    EXPECT_LE(form->Legend->geometry().bottom(), form->height());
}

// Fifteen load distributions: in a large window the legend finds a place
// that no curve passes; in a low one it stands right of the graph, whole,
// in columns.
TEST_F(PlotWindow, PlacesTheLegendClearOfTheCurvesOrBesideTheGraph) {
    ASSERT_TRUE(read(QARVO_PLOT_FILES_DIR "/sand-over-clay.kv8p", true,
                     QARVO_PLOT_FILES_DIR "/sand-over-clay.kv8d"));
    TPlotForm* form = TPlotForm::Show(plots[P::pltLoad], area);
    ASSERT_NE(form, nullptr);
    struct Case {
        QSize window;
        bool beside;
    };
    // A tall window, where the legend fits among the curves, and a low one, where it goes beside
    // the graph with wrapping columns.
    for (const Case& c : {Case{{800, 600}, false}, Case{{800, 220}, true}}) {
        area.resize(c.window);
        QApplication::processEvents();
        SCOPED_TRACE(c.window.height());
        const QRect legend = form->Legend->geometry();
        EXPECT_EQ(form->Legend->count(), 15);
        EXPECT_TRUE(form->rect().contains(legend));
        EXPECT_EQ(legend.left() > form->DrawWindow.GraphArea.Right, c.beside);
        EXPECT_EQ(form->Legend->isWrapping(), c.beside);
        // No segment of any drawn curve may cross the legend's rectangle.
        for (const QPolygon& curve :
             CurvePixels(form->DrawWindow, plots[P::pltLoad], form->LogicBounds))
            for (qsizetype j = 1; j < curve.size(); ++j)
                ASSERT_FALSE(SegmentMeetsRect(curve[j - 1], curve[j], legend));
        // Every row is laid out inside the list.
        for (int row = 0; row < 15; ++row)
            EXPECT_TRUE(form->Legend->viewport()->rect().contains(
                form->Legend->visualItemRect(form->Legend->item(row))))
                << row;
    }
}

// The graph has no curves; destroying it must remove its window from the area.
TEST_F(PlotWindow, IsFreedWithItsGraph) {
    auto plot = std::make_unique<TGraphPlot>();
    TPlotForm::Show(*plot, area); // no curves: an empty graph
    ASSERT_EQ(area.subWindowList().size(), 1);
    plot.reset();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// The file is cut inside its second record. Reading with reportErrors records one message; reading
// again with false adds none, and a missing file also returns false.
TEST_F(PlotWindow, ReportsAPlotDataFileThatCannotBeRead) {
    QTemporaryDir dir;
    QFile file(dir.filePath("cut.kv8p"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1 5 3\n0 0 0 0 0 0 0\n1 0 0");
    file.close();
    EXPECT_FALSE(read(file.fileName()));
    ASSERT_EQ(seam.messages().size(), 1);
    EXPECT_EQ(seam.messages().front().text, "An error occurred in running the main program.");
    EXPECT_FALSE(read(file.fileName(), false));
    EXPECT_EQ(seam.messages().size(), 1);
    EXPECT_FALSE(read(dir.filePath("missing.kv8p"), false));
}

} // namespace
