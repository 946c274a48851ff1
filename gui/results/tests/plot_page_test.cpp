/*
 * Checks the page and image geometry helpers against pixel numbers worked out by hand. PrintBounds
 * turns margins measured from the paper into a rectangle in printable-area coordinates.
 * PrintLayout and ImageLayout split a rectangle into graph, legend and layer areas, and
 * ImagePixels turns inches and a resolution into an image size. Resolutions of 600 or 96 pixels
 * per inch let each expected edge be written as a sum of inch fractions.
 */
#include "graph_plot.h"
#include "plot_page.h"

#include <gtest/gtest.h>

namespace {

TEST(PlotPage, PrintedPageLiesWithinTheMarginsMeasuredFromThePaper) {
    // Letter paper at 600 pixels per inch, printable from 0.25 in inside
    // the paper's edge: 8 x 10.5 in printable.
    const QPoint ppi(600, 600);
    const QSize page(4800, 6300);
    const QPoint offset(150, 150);
    // The expected edges read these margins as thousandths of an inch. For example, 1000 is one
    // inch, or 600 pixels, and less the 150-pixel offset of the printable area that gives a left
    // edge of 450.
    const TPixelRect b = PrintBounds({1000, 500, 1500, 100}, ppi, page, offset);
    EXPECT_EQ(b.Left, 600 - 150);
    EXPECT_EQ(b.Top, 300 - 150);
    // The right margin of 1.5 in (900 pixels) is measured from the paper's right edge, which lies
    // at 4800 + 150 in printable coordinates.
    EXPECT_EQ(b.Right, 4800 + 150 - 900);
    // A margin inside the unprintable edge counts as the edge.
    EXPECT_EQ(b.Bottom, 6300);
}

TEST(PlotPage, PrintedGraphLeavesRoomOnTheLabelledSidesAndForTheTitle) {
    TGraphPlot plot;
    const QPoint ppi(600, 600);
    const TPixelRect bounds{100, 200, 4000, 5000};
    const TDrawArea depth = PrintLayout(plot, bounds, ppi);
    const int h = ScaledFontHeight(depth, plot.SizeFont);
    // Room for labels on a side is two text heights, plus an eighth of an inch (75 pixels), plus
    // an eighth of a text height.
    const int room = 2 * h + 600 / 8 + h / 8;
    EXPECT_TRUE(depth.PrintLegend);
    EXPECT_EQ(depth.GraphArea.Left, 100 + room);
    EXPECT_EQ(depth.GraphArea.Top, 200 + room);
    EXPECT_EQ(depth.GraphArea.Right, 4000);
    EXPECT_EQ(depth.GraphArea.Bottom, 5000);

    // With x labels moved to the bottom, the top gets no room. The bottom loses the label room
    // plus half an inch with the caption set, and the layers panel takes the last inch on the
    // right, starting a fifth of an inch inside it.
    plot.XOnTop = false;
    plot.UserCaption = "Load test";
    plot.ShowLayers = true;
    const TDrawArea curves = PrintLayout(plot, bounds, ppi);
    EXPECT_EQ(curves.GraphArea.Top, 200);
    EXPECT_EQ(curves.GraphArea.Bottom, 5000 - room - 600 / 2);
    EXPECT_EQ(curves.LayersArea.Right, 4000);
    EXPECT_EQ(curves.GraphArea.Right, 4000 - 600);
    EXPECT_EQ(curves.LayersArea.Left, 4000 - 600 + 600 / 5);
}

TEST(PlotPage, ImageSizeIsRoundedFromInchesAndResolution) {
    EXPECT_EQ(ImagePixels(6.0, 4.0, 72), QSize(432, 288));
    // 2.5 × 10 gives 25 and 2.01 × 10 = 20.1 gives 20, so each side is rounded to the nearest
    // pixel.
    EXPECT_EQ(ImagePixels(2.5, 2.01, 10), QSize(25, 20));
    // Absurd entries stay countable; such an image cannot be allocated.
    EXPECT_GT(ImagePixels(1e300, 2.0, 72).width(), 0);
}

TEST(PlotPage, ImageIsLaidOutLikeTheWindowWithoutRoomForTheTitle) {
    TGraphPlot plot;
    plot.UserCaption = "Shaft 1";
    // The image carries a caption while the window does not; matching edges show that the image
    // reserves no room for the title.
    const TDrawArea image = ImageLayout(plot, {432, 288}, {96, 96});
    plot.UserCaption.clear();
    const TDrawArea window = ScreenLayout(plot, {0, 0, 432, 288}, {96, 96}, true);
    EXPECT_EQ(image.GraphArea.Bottom, window.GraphArea.Bottom);
    EXPECT_EQ(image.GraphArea.Top, window.GraphArea.Top);
    EXPECT_TRUE(image.MessedUp);
    EXPECT_TRUE(image.PrintLegend);
}

} // namespace
