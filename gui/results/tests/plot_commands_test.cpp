/*
 * Drives a graph window shown in an MDI area over a shared TGraphPlot. The tests cover its Plot
 * menu, legend, mouse zoom and read-out, its caption, legend-name and active-curve dialogs, saving
 * an image and printing. Modal dialogs go through a seam: TScriptedPlotDialogs installs itself for
 * the fixture's lifetime, and each test sets `onDialog` to fill in the dialog and return how it
 * ended. The save and print file names are plain fields. Messages are recorded instead of shown,
 * and every change is checked on the plot model the window was opened for.
 */
#include "data_edit.h"
#include "dlg_format.h"
#include "frm_active_lines.h"
#include "frm_graph_caption.h"
#include "frm_line_names.h"
#include "graph_plot.h"
#include "legend_placement.h"
#include "plot_colors.h"
#include "plot_dialog_seam.h"
#include "plot_form.h"
#include "plot_menu.h"
#include "recording_message_seam.h"
#include "widget_test_application.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the window's dialogs at once: a test fills in the dialog and
// says how it ends; the file name, print and page setup answers are set.
class TScriptedPlotDialogs : public TPlotDialogSeam {
public:
    // Installing returns the seam being replaced, and the destructor puts it back, so installs
    // nest in member order.
    TScriptedPlotDialogs() : fReplaced(InstallPlotDialogSeam(this)) {}
    ~TScriptedPlotDialogs() override { InstallPlotDialogSeam(fReplaced); }

    // Every modal dialog is handed to `onDialog`, which by default returns Rejected without
    // touching the dialog.
    int ExecDialog(QDialog& dialog) override { return onDialog(dialog); }
    QString GetSaveImageName(QWidget*) override { return saveName; }
    // Print dialogs are answered by pointing the printer at a PDF file. An empty `pdfFile` counts
    // as a cancelled print.
    bool ExecPrintDialog(QPrinter& printer, QWidget*) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        return !pdfFile.isEmpty();
    }
    // The page setup dialog is answered as cancelled.
    bool ExecPageSetupDialog(QPrinter&, QWidget*) override { return false; }

    std::function<int(QDialog&)> onDialog = [](QDialog&) { return QDialog::Rejected; };
    QString saveName;
    QString pdfFile;

private:
    TPlotDialogSeam* fReplaced;
};

// A graph of `curves` straight curves over x 0..40, depth 0..40.
void fillGraph(TGraphPlot& plot, int curves) {
    plot.Caption = "Skin Friction";
    plot.XCaption = "Load";
    plot.YCaption = "Depth";
    plot.SetLineCount(curves);
    plot.SetCount(2);
    for (int i = 0; i < curves; ++i)
        plot.Data(i, 1) = {40.0 - i, 40.0};
}

// Member order puts the application and both seams in place before any window is opened. The MDI
// area is shown so that widget visibility can be checked.
struct PlotCommands : ::testing::Test {
    PlotCommands() {
        area.resize(900, 700);
        area.show();
    }
    // processEvents lets pending show and layout events run before the test inspects the window.
    TPlotForm& open(int curves) {
        fillGraph(plot, curves);
        TPlotForm* form = TPlotForm::Show(plot, area);
        EXPECT_NE(form, nullptr);
        QApplication::processEvents();
        return *form;
    }
    static QStringList legendRows(const TPlotForm& form) {
        QStringList rows;
        for (int r = 0; r < form.Legend->count(); ++r)
            rows << form.Legend->item(r)->text();
        return rows;
    }
    static QStringList curveItems(const TPlotForm& form) {
        QStringList items;
        for (const QAction* item : form.PlotMenu->CurveItems())
            items << item->text();
        return items;
    }

    QApplication& application = widgetTestApplication();
    TRecordingMessageSeam messages;
    TScriptedPlotDialogs dialogs;
    TGraphPlot plot;
    QMdiArea area;
    QTemporaryDir folder;
};

// The menu starts with its fixed items, which include two separators with empty text. Curve items
// follow from kFirstCurveItem, one per active curve, and each carries its curve index as data.
// Wall geometry is hidden, and so is the soil layer item while the plot has no layer entries.
TEST_F(PlotCommands, PlotMenuHoldsItsItemsThenOneItemPerActiveCurve) {
    TPlotForm& form = open(3);
    form.PlotMenuClick();
    QStringList captions;
    for (const QAction* item : form.PlotMenu->actions().mid(0, TPlotMenu::kFirstCurveItem))
        captions << item->text();
    EXPECT_EQ(captions, QStringList({"Show &Legend", "Show &Soil Layer", "Show &Wall Geometry",
                                     "Show &Markers", "&Font Size", "&Line Width", "&Graph Title",
                                     "&Edit Legend", "&Active Curves", "", "&Print...",
                                     "P&age Setup", "&Save To Disk...", ""}));
    EXPECT_FALSE(form.PlotMenu->ShowWallGeometry->isVisible());
    EXPECT_FALSE(form.PlotMenu->PlotSoilLayer->isVisible()); // no layer entries
    EXPECT_TRUE(form.PlotMenu->PlotPrint->isEnabled());
    EXPECT_EQ(curveItems(form), QStringList({"Curve #1", "Curve #2", "Curve #3"}));
    EXPECT_EQ(form.PlotMenu->CurveItems()[2]->data().toInt(), 2);

    // A curve item shows or hides its curve, and the legend row follows.
    form.PlotMenu->CurveItems()[1]->trigger();
    EXPECT_FALSE(plot.Lines(1).Visible);
    // The menu is rebuilt on each click, so the hidden curve's item comes back unchecked.
    form.PlotMenuClick();
    EXPECT_FALSE(form.PlotMenu->CurveItems()[1]->isChecked());

    // The markers submenu checks the item whose data equals plot.Markers, which is 1 at the start.
    // Item 4 sets 5, and width item 1 sets WidthLine to 2.
    form.PlotMarkersClick();
    for (const QAction* item : form.PlotMenu->MarkItems)
        EXPECT_EQ(item->isChecked(), item->data().toInt() == 1);
    form.PlotMenu->MarkItems[4]->trigger(); // "Every &5 Increments"
    EXPECT_EQ(plot.Markers, 5);
    form.PlotMenu->WidthItems[1]->trigger();
    EXPECT_EQ(plot.WidthLine, 2);

    // A rebuild reflects the model as it stands: ShowFontWidth off hides Font Size, and a layer
    // entry brings back the soil layer item.
    plot.ShowFontWidth = false;
    plot.SetLayerLineCount(1);
    plot.SetLayerCount(1);
    form.PlotMenuClick();
    EXPECT_FALSE(form.PlotMenu->FontSize->menuAction()->isVisible());
    EXPECT_TRUE(form.PlotMenu->PlotSoilLayer->isVisible());
}

// ShowLegend persists in the model, so a new window opens with the legend hidden, and the menu
// item can still show it.
TEST_F(PlotCommands, AHiddenLegendCanBeShownAgainInANewWindow) {
    plot.ShowLegend = false; // hidden in the graph's earlier window
    TPlotForm& form = open(3);
    EXPECT_FALSE(form.Legend->isVisible());
    ASSERT_TRUE(form.PlotMenu->PlotLegend->isVisible());
    form.PlotMenu->PlotLegend->trigger();
    EXPECT_TRUE(plot.ShowLegend);
    EXPECT_TRUE(form.Legend->isVisible());
}

// "2 * Default" takes SizeFont to 20 and makes the legend taller. Moved to (10, 10), the legend is
// placed again in the upper right, which no curve crosses, because every two-point curve ends at
// the lower right.
TEST_F(PlotCommands, FontSizeRescalesTheLegendInAPlaceNoCurvePasses) {
    TPlotForm& form = open(3);
    const int height = form.Legend->height();
    form.Legend->move(10, 10);
    form.PlotMenu->SizeItems[2]->trigger(); // "2 * Default"
    EXPECT_EQ(plot.SizeFont, 20);
    EXPECT_GT(form.Legend->height(), height);
    // The curves end at the lower right corner: the legend takes the upper
    // right one.
    const TPixelRect& g = form.DrawWindow.GraphArea;
    const QRect legend = form.Legend->geometry();
    EXPECT_GT(legend.left(), (g.Left + g.Right) / 2);
    EXPECT_LT(legend.bottom(), (g.Top + g.Bottom) / 2);
    for (const QPolygon& curve : CurvePixels(form.DrawWindow, plot, form.LogicBounds))
        EXPECT_FALSE(SegmentMeetsRect(curve[0], curve[1], legend));
}

// The pixel lambdas mirror the window's mapping, with x growing right and depth growing down over
// a full range of 0..40. Moving the mouse writes X and Y after the caption in the window title.
TEST_F(PlotCommands, MouseZoomsInAndOutAndReadsOutCoordinates) {
    TPlotForm& form = open(3);
    const TPixelRect& g = form.DrawWindow.GraphArea;
    const TFloatRect full = form.MaxLogicBounds;
    ASSERT_DOUBLE_EQ(full.Right, 40.0);
    const auto pixelX = [&](double x) { return g.Left + qRound(x / 40.0 * (g.Right - g.Left)); };
    const auto pixelY = [&](double y) { return g.Top + qRound(y / 40.0 * (g.Bottom - g.Top)); };

    QTest::mouseMove(&form, QPoint(pixelX(10.0), pixelY(20.0)));
    EXPECT_TRUE(form.windowTitle().startsWith("Skin Friction X: 10"));
    EXPECT_TRUE(form.windowTitle().contains(" Y: 20"));

    // Released on the press row: no zoom.
    QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(pixelX(10.0), pixelY(10.0)));
    QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(pixelX(30.0), pixelY(10.0)));
    EXPECT_DOUBLE_EQ(form.LogicBounds.Right, 40.0);

    // Dragging a box from (10, 10) to (20, 30) zooms to it. A tolerance of 0.1 absorbs the pixel
    // rounding.
    QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(pixelX(10.0), pixelY(10.0)));
    QTest::mouseMove(&form, QPoint(pixelX(20.0), pixelY(30.0)));
    QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(pixelX(20.0), pixelY(30.0)));
    EXPECT_NEAR(form.LogicBounds.Left, 10.0, 0.1);
    EXPECT_NEAR(form.LogicBounds.Right, 20.0, 0.1);
    EXPECT_NEAR(form.LogicBounds.Top, 10.0, 0.1);
    EXPECT_NEAR(form.LogicBounds.Bottom, 30.0, 0.1);

    // After three right clicks the Left, Right and Bottom bounds are back at the full
    // MaxLogicBounds.
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(&form, Qt::RightButton, {}, QPoint(g.Right, g.Bottom));
    EXPECT_DOUBLE_EQ(form.LogicBounds.Left, full.Left);
    EXPECT_DOUBLE_EQ(form.LogicBounds.Right, full.Right);
    EXPECT_DOUBLE_EQ(form.LogicBounds.Bottom, full.Bottom);
}

// The drag is reported in viewport coordinates and aims far past the upper left, but the legend
// stops at (0, 0). A double click on row 1 hides only curve 1.
TEST_F(PlotCommands, LegendIsDraggedInsideTheWindowAndTogglesCurves) {
    TPlotForm& form = open(3);
    QWidget* rows = form.Legend->viewport();
    const QPoint grab(5, 5);
    QTest::mousePress(rows, Qt::LeftButton, {}, grab);
    QTest::mouseMove(rows, grab - form.Legend->pos() + QPoint(-500, -500)); // beyond the corner
    QTest::mouseRelease(rows, Qt::LeftButton, {}, grab);
    EXPECT_EQ(form.Legend->pos(), QPoint(0, 0));

    const QRect second = form.Legend->visualItemRect(form.Legend->item(1));
    QTest::mouseDClick(rows, Qt::LeftButton, {}, second.center());
    EXPECT_FALSE(plot.Lines(1).Visible);
    EXPECT_TRUE(plot.Lines(0).Visible);
}

// The dialog is closed with its close box, and its text and top position are still applied. The
// dialog opens with Bottom checked, and the legend keeps its place.
TEST_F(PlotCommands, GraphTitleAppliesHoweverTheDialogCloses) {
    TPlotForm& form = open(3);
    dialogs.onDialog = [](QDialog& dialog) {
        auto& caption = static_cast<TfrmGraphCaption&>(dialog);
        EXPECT_EQ(caption.windowTitle(), "Graph Caption");
        EXPECT_TRUE(caption.rbBottom->isChecked());
        caption.edtCaption->setText("Shaft A");
        caption.rbTop->setChecked(true);
        caption.close(); // the close box
        return caption.result();
    };
    const QPoint legend(40, 50);
    form.Legend->move(legend);
    form.PlotCaptionClick();
    EXPECT_EQ(plot.UserCaption, "Shaft A");
    EXPECT_TRUE(plot.UserCaptionOnTop);
    EXPECT_EQ(form.Legend->pos(), legend);
}

// Curve 2 is made inactive first, so the legend lists two rows.
TEST_F(PlotCommands, RenamesCurvesOnlyWhenConfirmed) {
    TPlotForm& form = open(3);
    dialogs.onDialog = [](QDialog& dialog) { // the third curve made inactive
        auto& active = static_cast<TfrmActiveLines&>(dialog);
        active.lbLines->setCurrentRow(2);
        active.btnToggle->click();
        return int(QDialog::Accepted);
    };
    form.ActiveGraphsClick();
    ASSERT_EQ(legendRows(form), QStringList({"Curve #1", "Curve #2"}));

    const auto rename = [](int result) {
        return [result](QDialog& dialog) {
            auto& names = static_cast<TfrmLineNames&>(dialog);
            EXPECT_EQ(names.windowTitle(), "Legend");
            // The names dialog lists every curve, while the legend shows only the active ones.
            EXPECT_EQ(names.lbLines->count(), 3); // every curve, active or not
            for (const auto& [row, name] : {std::pair{1, "Dia=3 ft"}, std::pair{2, "Dia=4 ft"}}) {
                names.lbLines->setCurrentRow(row);
                names.edLine->setText(name);
                // setText does not emit editingFinished, so the signal is sent by hand to store
                // each typed name.
                emit names.edLine->editingFinished();
            }
            return result;
        };
    };
    // A rejected dialog discards both names. An accepted one keeps them, and the legend and the
    // curve items then show "Dia=3 ft" but not inactive curve 2's new name.
    dialogs.onDialog = rename(QDialog::Rejected);
    form.mLineNameClick();
    EXPECT_EQ(plot.Lines(1).LineName(), "Curve #2");
    EXPECT_EQ(legendRows(form), QStringList({"Curve #1", "Curve #2"}));

    dialogs.onDialog = rename(QDialog::Accepted);
    form.mLineNameClick();
    EXPECT_EQ(plot.Lines(1).LineName(), "Dia=3 ft");
    EXPECT_EQ(plot.Lines(2).LineName(), "Dia=4 ft");
    EXPECT_EQ(legendRows(form), QStringList({"Curve #1", "Dia=3 ft"}));
    EXPECT_EQ(curveItems(form), legendRows(form));
}

// Of 25 curves only the first 20 start active. Flags() lists all 25 and marks the active ones with
// " yes : ".
TEST_F(PlotCommands, ActivatingACurveAddsALegendRowAndAMenuItem) {
    TPlotForm& form = open(25);
    const int height = form.Legend->height();
    QStringList shown;
    const auto activate21st = [&shown](int result) {
        return [&shown, result](QDialog& dialog) {
            auto& active = static_cast<TfrmActiveLines&>(dialog);
            shown = active.Flags();
            active.lbLines->setCurrentRow(20);
            active.btnToggle->click();
            return result;
        };
    };
    // A rejected dialog leaves curve 20 inactive even though its toggle was clicked.
    dialogs.onDialog = activate21st(QDialog::Rejected);
    form.ActiveGraphsClick();
    EXPECT_EQ(shown.size(), 25);
    EXPECT_EQ(shown.count(" yes : "), 20);
    EXPECT_EQ(form.Legend->count(), 20);
    EXPECT_FALSE(plot.Lines(20).Active);

    // Accepting adds row "Curve #21" and a curve item with data 20, and the legend grows to fit
    // the new row.
    dialogs.onDialog = activate21st(QDialog::Accepted);
    form.ActiveGraphsClick();
    EXPECT_TRUE(plot.Lines(20).Active);
    EXPECT_EQ(form.Legend->count(), 21);
    EXPECT_EQ(form.Legend->item(20)->text(), "Curve #21");
    ASSERT_EQ(form.PlotMenu->CurveItems().size(), 21);
    EXPECT_EQ(form.PlotMenu->CurveItems()[20]->data().toInt(), 20);
    EXPECT_GT(form.Legend->height(), height);

    // Deactivating all leaves no rows and no curve items.
    dialogs.onDialog = [](QDialog& dialog) {
        static_cast<TfrmActiveLines&>(dialog).btnDeactivateAll->click();
        return int(QDialog::Accepted);
    };
    // Deactivating every curve empties both the legend and the curve items.
    form.ActiveGraphsClick();
    EXPECT_EQ(form.Legend->count(), 0);
    EXPECT_TRUE(form.PlotMenu->CurveItems().isEmpty());
}

// Moving every end point to (1, 1) keeps the curves in the upper left, which leaves the legend's
// place at the lower right free. Accepting "Save Attributes" unchanged yields 432 x 288 pixels.
TEST_F(PlotCommands, SavesTheGraphAsAnImageOfTheChosenSizeWithItsLegend) {
    TPlotForm& form = open(3);
    for (int i = 0; i < 3; ++i) // the curves kept to the upper left corner
        plot.Data(i, 1) = {1.0, 1.0};
    dialogs.saveName = folder.filePath("graph.bmp");
    dialogs.onDialog = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save Attributes");
        return int(QDialog::Accepted); // 6 x 4 in at 72 pixels per inch
    };
    form.PlotSaveClick();
    const QImage image(dialogs.saveName, "BMP");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(432, 288));
    // The legend box at the lower right: its second row is written in blue.
    bool blue = false;
    // Searches the lower right quarter for a pixel in the second curve colour, the colour of the
    // legend's second row.
    for (int y = image.height() / 2; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            blue = blue || image.pixel(x, y) == (0xFF000000 | PlotColors[1]);
    EXPECT_TRUE(blue);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// 100000 x 100000 in at 1000 pixels per inch cannot be allocated. One message reports it and no
// file is written.
TEST_F(PlotCommands, AnImageTooLargeForMemoryIsNotSaved) {
    TPlotForm& form = open(3);
    dialogs.saveName = folder.filePath("huge.bmp");
    dialogs.onDialog = [](QDialog& dialog) {
        auto& format = static_cast<TdlgFormat&>(dialog);
        format.edWidth->setText("100000");
        format.edHeight->setText("100000");
        format.edPixels->setText("1000");
        format.accept();
        return format.result();
    };
    form.PlotSaveClick();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().front().text,
              "There is not enough memory to complete this task.");
    EXPECT_FALSE(QFile::exists(dialogs.saveName));
}

// The PDF starts with its "%PDF-" header, and printing leaves PageMargins.Left at 1000.
TEST_F(PlotCommands, PrintsToAPdfFile) {
    TPlotForm& form = open(3);
    dialogs.pdfFile = folder.filePath("graph.pdf");
    form.PlotPrintClick();
    QFile pdf(dialogs.pdfFile);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(form.PageMargins.Left, 1000);

    // A PDF path inside a missing folder makes printing fail, which raises the one "could not be
    // printed" message.
    dialogs.pdfFile = folder.filePath("missing/graph.pdf");
    form.PlotPrintClick();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().front().text, "The graph could not be printed.");
}

} // namespace
