/*
 * Tests the elevation view window on the worked example: its controls, and the depth it writes
 * into the caption as the mouse moves. It also covers repainting when Omit Hatches changes,
 * rebuilding the section only on activation, staying blank after a failed layout, and printing.
 * showView replaces the fixture's view, so each call gives a fresh window on the same project and
 * layer table.
 */
#include "dlg_side_view.h"
#include "elevation_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr QSize kClient(400, 800);

class ElevationView : public ElevationFixture {
protected:
    // A shown view of the project as it is now.
    TDlgSideView& showView() {
        fView = std::make_unique<TDlgSideView>(project, tables.D());
        fView->resize(kClient);
        fView->show();
        // Waiting for exposure lets the view lay out and paint before a test grabs it or sends it
        // events.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fView.get()));
        return *fView;
    }
    void moveMouseTo(int pixelY) {
        // The move goes straight to the view with no button held, at column 100; only the row
        // feeds the caption.
        QMouseEvent move(QEvent::MouseMove, QPointF(100, pixelY),
                         fView->mapToGlobal(QPointF(100, pixelY)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(fView.get(), &move);
    }
    QPushButton* button(const QString& text) const {
        for (QPushButton* b : fView->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // Pixels of `colour` in a patch of the band right of the shaft, above
    // the legend.
    int bandPixels(QRgb colour) const {
        // The widget is grabbed as it is now, so the count follows the last Omit Hatches change.
        const QImage image = fView->grab().toImage();
        int n = 0;
        for (int y = 640; y < 720; ++y)
            for (int x = 300; x < 390; ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == colour;
        return n;
    }

    std::unique_ptr<TDlgSideView> fView;
};

} // namespace

TEST_F(ElevationView, HasItsControlsAtTheRightEdge) {
    setWorkedExample();
    TDlgSideView& view = showView();
    EXPECT_EQ(view.windowTitle(), "Elevation View");
    QPushButton* print = button("Print");
    QPushButton* close = button("Close");
    ASSERT_TRUE(print && close);
    EXPECT_EQ(close->toolTip(), "Press to Close");
    EXPECT_EQ(view.OmitHatches().text(), "Omit Hatches");
    EXPECT_EQ(view.OmitHatches().toolTip(), "Click to omit hatches from printing");
    EXPECT_FALSE(view.OmitHatches().isChecked());
    for (QWidget* control :
         {static_cast<QWidget*>(print), static_cast<QWidget*>(&view.OmitHatches()),
          static_cast<QWidget*>(close)})
        EXPECT_EQ(control->x(), kClient.width() - 2 * print->width());
    EXPECT_LT(print->y(), view.OmitHatches().y());
    EXPECT_LT(view.OmitHatches().y(), close->y());
}

TEST_F(ElevationView, ShowsTheDepthUnderTheMouseInTheCaption) {
    setWorkedExample();
    showView();
    // Rows 81 (ground), 759 (layer bottom) and 400 of the 59 ft shown in 800 pixels.
    const std::pair<int, const char*> cases[] = {
        {81, "  Depth: 0.0"}, {759, "  Depth: 50.0"}, {400, "  Depth: 23.5"}, {0, "  Depth: -6.0"}};
    // 400 × 800 keeps the 59 ft height at 800 / 59 pixels per foot. Row 400 is 29.5 ft down, 23.5
    // below the ground at 6, and row 0 is 6 above it.
    for (const auto& [row, caption] : cases) {
        moveMouseTo(row);
        EXPECT_EQ(fView->windowTitle(), caption) << row;
    }
}

TEST_F(ElevationView, OmitHatchesRepaintsTheBandsWhite) {
    setWorkedExample();
    TDlgSideView& view = showView();
    EXPECT_GT(bandPixels(0xC0C0C0), 100);
    // Setting the box repaints without a click, leaving the patch all white.
    view.OmitHatches().setChecked(true);
    EXPECT_EQ(bandPixels(0xC0C0C0), 0);
    EXPECT_EQ(bandPixels(0xFFFFFF), 90 * 80);
}

TEST_F(ElevationView, FollowsTheProjectEveryTimeItBecomesActive) {
    setWorkedExample();
    QMdiArea area;
    area.resize(900, 900);
    QMdiSubWindow* viewWindow = area.addSubWindow(new TDlgSideView(project, tables.D()));
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.setActiveSubWindow(viewWindow);
    const auto* view = qobject_cast<TDlgSideView*>(viewWindow->widget());
    EXPECT_NEAR(view->Section().Extent.Bottom, 59, 1e-9);

    // Changes made while another subwindow is active do not reach the view's section; only
    // reactivation rebuilds it.
    area.setActiveSubWindow(other);
    setShaft(2, 30, 0, 0, 0, 0);
    setLayers({{1, 10}, {6, 60}});
    EXPECT_NEAR(view->Section().Extent.Bottom, 59, 1e-9);
    area.setActiveSubWindow(viewWindow);
    EXPECT_EQ(view->Section().Layers.size(), 2u);
    // 60 + 3 × 2 = 66.
    EXPECT_NEAR(view->Section().Extent.Bottom, 66, 1e-9); // the 60 ft layer, plus 3D
}

TEST_F(ElevationView, AFailedLayoutSwitchesDrawingOffUntilTheWindowCloses) {
    // A new project: no diameter, one layer at depth 0, a section of no extent.
    TDlgSideView& view = showView();
    // The empty project's section has no extent to fit, so drawing is off from the start.
    EXPECT_TRUE(view.NoDraw());
    setWorkedExample();
    // Valid data and reactivation leave the flag set: no bands are painted and the caption keeps
    // the title.
    view.FormActivate();
    EXPECT_TRUE(view.NoDraw());
    EXPECT_EQ(bandPixels(0xC0C0C0), 0);
    moveMouseTo(81);
    EXPECT_EQ(view.windowTitle(), "Elevation View");

    // The flag belongs to one window, so a new view on the now valid project draws.
    EXPECT_FALSE(showView().NoDraw()); // a new window on the same project
}

TEST_F(ElevationView, PrintsTheSectionAsTheSoilPileProfileJob) {
    setWorkedExample();
    TDlgSideView& view = showView();
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("view.pdf"));
    ASSERT_TRUE(view.PrintSection(printer));
    EXPECT_EQ(printer.docName(), "Soil-Pile Profile");
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_GT(QFile(folder.filePath("view.pdf")).size(), 1000);
}
