/*
 * Paints an elevation section with QPainter on the screen, on an image or on a printer.
 * ScreenLayout and PrinterLayout turn a fitted mapping and a client or page size into a
 * TElevationLayout of pixel positions, pen, background and device scale. DrawElevation then paints
 * in a fixed order, with each step painting over the ones before it: layer bands with the ground
 * line, the water table, layer texts, shaft pieces, then the depth scale and the legend.
 * PrintElevation and RenderElevationImage wrap DrawElevation for paged devices and for images.
 */
#include "elevation_drawing.h"

#include "elevation_annotations.h"
#include "elevation_soil_types.h"

#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QTransform>

#include <algorithm>
#include <utility>

namespace {

// The shaft's pieces: the rectangle about the shaft, the top exclusion
// zone, the middle, the bottom exclusion zone and the bell.
constexpr std::size_t kPieces = 5;

// The screen layout's layer texts and ground strokes, in pixels.
constexpr int kScreenTextLeft = 10;
// On screen, ground strokes start 20 px right of the bands' left edge and repeat every 20 px. They
// stop 25 px before the right edge, and each is a 5 px diagonal.
constexpr int kScreenStrokeStep = 20;
constexpr int kScreenStrokeMargin = 25;
constexpr int kScreenStrokeLength = 5;
constexpr int kPrinterPenWidth = 12;
// The printed depth scale ends halfway down the bottom margin.
constexpr double kPrinterScaleBottom = 0.95;
// Reference density for DeviceScale: a 600 dpi printer gives 600 / 96 = 6.25.
constexpr double kScreenDotsPerInch = 96;

void drawBand(QPainter& canvas, const TElevationLayout& layout, const QRect& band,
              const TSoilTypeLook& look, bool omitHatches) {
    // The fill goes down first so the hatch's gaps show the background. With omitHatches, the fill
    // is white and the brush is empty, so only the outline is drawn.
    canvas.fillRect(band, omitHatches ? QColor(Qt::white) : layout.Background);
    QBrush hatch(look.HatchColour, look.Hatch);
    // Scaling the pattern by DeviceScale keeps the hatch at its screen size on a printer; this
    // works together with the NonCosmeticBrushPatterns hint that DrawElevation sets.
    hatch.setTransform(QTransform::fromScale(layout.DeviceScale, layout.DeviceScale));
    canvas.setBrush(omitHatches ? QBrush(Qt::NoBrush) : hatch);
    canvas.drawRect(band);
}

// The text on a background of the band's own colour, so that it reads over
// the hatch; `top` and `bottom` are the rows of the band's lines.
void drawLayerText(QPainter& canvas, const TElevationLayout& layout, int top, int bottom,
                   const QString& text, bool omitHatches) {
    const QFontMetrics metrics = canvas.fontMetrics();
    // Centred text example: top 100, bottom 160 and text height 14 give 130 - 7 = 123. Otherwise,
    // as in the printer layout, the text sits one text height below the top line.
    const int textTop = layout.TextCentred ? RoundToPixel((top + bottom) / 2.0) -
                                                 RoundToPixel(metrics.height() / 2.0)
                                           : top + metrics.height();
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBackground(omitHatches ? QColor(Qt::white) : layout.Background);
    canvas.drawText(layout.TextLeft, textTop + metrics.ascent(), text);
    // Opaque mode is switched back off so that lines and fills drawn later are not given a text
    // background.
    canvas.setBackgroundMode(Qt::TransparentMode);
}

void drawGround(QPainter& canvas, const TElevationSection& section,
                const TElevationLayout& layout) {
    const int row = layout.Map.Y.ToPixel(section.GroundY());
    canvas.drawLine(layout.BandLeft, row, layout.BandRight, row);
    // No strokes are drawn when StrokeLimit is not past StrokeFirst. The step must be positive, or
    // the loop never ends.
    for (int x = layout.StrokeFirst; x < layout.StrokeLimit; x += layout.StrokeStep)
        canvas.drawLine(x, row, x + layout.StrokeLength, row + layout.StrokeLength);
}

// The rows of a layer's top and bottom lines.
std::pair<int, int> layerRows(const TElevationSection& section, const TElevationLayout& layout,
                              const TElevationLayer& layer) {
    // Layer depths are offsets from the ground, so GroundY is added before mapping.
    const TAxisMapping& y = layout.Map.Y;
    return {y.ToPixel(layer.TopDepth + section.GroundY()),
            y.ToPixel(layer.BottomDepth + section.GroundY())};
}

void drawLayers(QPainter& canvas, const TElevationSection& section, const TElevationLayout& layout,
                bool omitHatches) {
    for (std::size_t i = 0; i < section.Layers.size(); ++i) {
        const TElevationLayer& layer = section.Layers[i];
        const auto [top, bottom] = layerRows(section, layout, layer);
        canvas.drawLine(layout.BandLeft, bottom, layout.BandRight, bottom);
        // Filled from the top row down to the row above the bottom line; the
        // outline lies on both lines.
        const QRect band =
            QRect(layout.BandLeft, top, layout.BandRight - layout.BandLeft, bottom - top)
                .normalized();
        drawBand(canvas, layout, band, SoilTypeLook(layer.SoilType), omitHatches);
        // The ground line is drawn after the first band's fill so that the fill does not cover it.
        if (i == 0)
            drawGround(canvas, section, layout);
    }
}

// Written after the water table, so that a line through a band's middle
// does not cross its text.
void drawLayerTexts(QPainter& canvas, const TElevationSection& section,
                    const TElevationLayout& layout, bool omitHatches) {
    for (std::size_t i = 0; i < section.Layers.size(); ++i) {
        const TElevationLayer& layer = section.Layers[i];
        const auto [top, bottom] = layerRows(section, layout, layer);
        // Layers are numbered from 1 in the text.
        drawLayerText(canvas, layout, top, bottom,
                      LayerText(static_cast<int>(i) + 1, layer, layout.DepthUnit), omitHatches);
    }
}

void drawPieces(QPainter& canvas, const TElevationSection& section,
                const TElevationLayout& layout) {
    // Only the first five pieces are drawn, because ShaftPieceColour indexes a five-entry table
    // with at(), which throws past its end.
    for (std::size_t i = 0; i < section.Pieces.size() && i < kPieces; ++i) {
        const TShaftPiece& p = section.Pieces[i];
        const TSectionMapping& map = layout.Map;
        canvas.setBrush(ShaftPieceColour(i));
        canvas.drawPolygon(
            QPolygon({map.ToPixel(p.P0), map.ToPixel(p.P1), map.ToPixel(p.P3), map.ToPixel(p.P2)}));
    }
}

} // namespace

// Example output: "Layer 2; depth= 1.50 - 4.00 m; " followed by the soil type's name, with depths
// in two decimals in the current locale.
QString LayerText(int number, const TElevationLayer& layer, const QString& depthUnit) {
    const QLocale locale;
    return QStringLiteral("Layer %1; depth= %2 - %3%4; %5")
        .arg(number)
        .arg(locale.toString(layer.TopDepth, 'f', 2), locale.toString(layer.BottomDepth, 'f', 2),
             depthUnit, SoilTypeLook(layer.SoilType).Name);
}

TElevationLayout ScreenLayout(const TSectionRect& shown, QSize client, QColor background,
                              const QFont& font) {
    TElevationLayout layout;
    layout.Map = ScreenMapping(shown, client);
    // The bands begin right of the depth scale's strip, which is sized from the font.
    layout.BandLeft = DepthScaleWidth(QFontMetrics(font), layout.DeviceScale);
    layout.BandRight = client.width();
    layout.TextLeft = layout.BandLeft + kScreenTextLeft;
    layout.StrokeFirst = layout.BandLeft + kScreenStrokeStep;
    layout.StrokeStep = kScreenStrokeStep;
    layout.StrokeLimit = client.width() - kScreenStrokeMargin;
    layout.StrokeLength = kScreenStrokeLength;
    layout.Pen = QPen(Qt::black, 1);
    layout.Background = background;
    // The depth scale may reach the last pixel row of the client area.
    layout.ScaleBottom = client.height() - 1;
    return layout;
}

std::optional<TElevationLayout> PrinterLayout(const TElevationSection& section, QSize page,
                                              int dotsPerInch, UnitSystem units) {
    const auto map = PrinterMapping(section, page);
    // No mapping means no layout, and PrintElevation then leaves the page blank.
    if (!map)
        return std::nullopt;
    const double width = page.width();
    const double height = page.height();
    // Stroke spacing and length scale with page height: a height of 5000 gives a step of 100, a
    // first stroke at BandLeft + 200, strokes stopping 300 before BandRight, and length 50.
    const int strokeStep = RoundToPixel(0.02 * height);
    TElevationLayout layout;
    layout.Map = *map;
    layout.BandLeft = RoundToPixel(0.1 * width);
    layout.BandRight = RoundToPixel(0.9 * width);
    layout.TextLeft = RoundToPixel(0.15 * height);
    layout.TextCentred = false;
    layout.DepthUnit = units == UnitSystem::SI ? QStringLiteral(" m") : QStringLiteral(" ft");
    layout.StrokeFirst = layout.BandLeft + 2 * strokeStep;
    // At least 1, so the stroke loop in drawGround always advances.
    layout.StrokeStep = std::max(strokeStep, 1);
    layout.StrokeLimit = layout.BandRight - 3 * strokeStep;
    layout.StrokeLength = RoundToPixel(0.01 * height);
    layout.Pen = QPen(Qt::black, kPrinterPenWidth);
    // Never below 1: a 600 dpi device gives 6.25, and one below 96 dpi gives 1.
    layout.DeviceScale = std::max(1.0, dotsPerInch / kScreenDotsPerInch);
    layout.ScaleBottom = RoundToPixel(kPrinterScaleBottom * height);
    return layout;
}

void DrawElevation(QPainter& canvas, const TElevationSection& section,
                   const TElevationLayout& layout, bool omitHatches) {
    canvas.save();
    canvas.setRenderHint(QPainter::NonCosmeticBrushPatterns);
    canvas.setPen(layout.Pen);
    drawLayers(canvas, section, layout, omitHatches);
    // The water table, depth scale and legend are drawn only when there are layers.
    if (!section.Layers.empty())
        DrawWaterTable(canvas, section, layout);
    // The texts come after the water table, so their opaque background covers the water line where
    // the two cross.
    drawLayerTexts(canvas, section, layout, omitHatches);
    // The shaft pieces are painted last among the section's parts, over the bands and texts.
    drawPieces(canvas, section, layout);
    if (!section.Layers.empty()) {
        DrawDepthScale(canvas, section, layout);
        DrawPieceLegend(canvas, layout);
    }
    canvas.restore();
}

bool PrintElevation(QPagedPaintDevice& page, const TElevationSection& section, UnitSystem units,
                    bool omitHatches, const QFont& font) {
    // Landscape is set before begin, so page.width() and page.height() below are read for the
    // rotated page.
    page.setPageOrientation(QPageLayout::Landscape);
    QPainter canvas;
    // false when the device cannot be painted on; nothing is drawn.
    if (!canvas.begin(&page))
        return false;
    canvas.setFont(font);
    if (const auto layout =
            PrinterLayout(section, QSize(page.width(), page.height()), page.logicalDpiY(), units))
        DrawElevation(canvas, section, *layout, omitHatches);
    // Returns the result of ending the painter, even when no layout could be built.
    return canvas.end();
}

QImage RenderElevationImage(const TElevationSection& section, QSize size, bool omitHatches) {
    // An empty size or a failed fit gives a null QImage.
    if (size.isEmpty())
        return {};
    const auto shown = FitToClient(section.Extent, size);
    if (!shown)
        return {};
    QImage image(size, QImage::Format_RGB32);
    // The white fill matches the white background passed to the layout, so the bands' fill blends
    // with the image.
    image.fill(Qt::white);
    QPainter canvas(&image);
    DrawElevation(canvas, section, ScreenLayout(*shown, size, Qt::white, canvas.font()),
                  omitHatches);
    return image;
}
