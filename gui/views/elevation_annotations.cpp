#include "elevation_annotations.h"

#include "elevation_drawing.h"
#include "elevation_scale.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>

namespace {

// Fill colours of the shaft pieces, in their order: the rectangle of the
// shaft's length about the shaft, the top exclusion zone, the middle, the
// bottom exclusion zone and the bell.
constexpr std::array<QRgb, 5> kPieceColours = {0xFF0000, 0x808080, 0x0000FF, 0x808080, 0x808080};

struct TLegendRow {
    std::size_t Piece; // whose colour the row shows
    const char* Text;
};
// The colours of the shaft, one row each: the red rectangle is as long as
// the shaft, three diameters wide, and starts two diameters above the
// ground; grey pieces carry no side friction; blue is the length that
// does.
constexpr std::array<TLegendRow, 3> kLegendRows = {{
    {0, "Length L from 2D above ground, 3D wide"},
    {1, "No side friction (zones, bell)"},
    {2, "Side friction length"},
}};

// Lengths on a screen of 96 pixels per inch, scaled to the device.
constexpr int kTickLength = 6;
constexpr int kMinorTickLength = 3;
constexpr int kTextGap = 3;
constexpr int kLegendMargin = 6;
constexpr int kWaterPenWidth = 2;
const QColor kWaterColour(0, 0, 0xC0);
// The widest tick label the strip is sized for.
const char* const kWidestLabel = "0000";

int scaled(int pixels, double scale) {
    return std::max(1, RoundToPixel(pixels * scale));
}

// Text whose left edge is at `x` and whose middle is at row `y`.
void textCentredAt(QPainter& canvas, int x, int y, const QString& text) {
    const QFontMetrics metrics = canvas.fontMetrics();
    canvas.drawText(x, y - metrics.height() / 2 + metrics.ascent(), text);
}

void drawScaleTitle(QPainter& canvas, int left, int top, int bottom, const QString& title) {
    const QFontMetrics metrics = canvas.fontMetrics();
    canvas.save();
    canvas.translate(left, (top + bottom + metrics.horizontalAdvance(title)) / 2);
    canvas.rotate(-90);
    canvas.drawText(0, metrics.ascent(), title);
    canvas.restore();
}

// The water table's mark: an inverted triangle standing on the line with
// two shortening strokes below it.
void drawWaterMark(QPainter& canvas, int x, int row, int size) {
    canvas.setBrush(Qt::white);
    canvas.drawPolygon(QPolygon({QPoint(x - size / 2, row - size), QPoint(x + size / 2, row - size),
                                 QPoint(x, row)}));
    canvas.drawLine(x - size / 3, row + size / 4, x + size / 3, row + size / 4);
    canvas.drawLine(x - size / 6, row + size / 2, x + size / 6, row + size / 2);
}

} // namespace

QColor ShaftPieceColour(std::size_t piece) {
    return QColor::fromRgb(kPieceColours.at(piece));
}

int DepthScaleWidth(const QFontMetrics& metrics, double scale) {
    return metrics.height() + metrics.horizontalAdvance(QString::fromLatin1(kWidestLabel)) +
           3 * scaled(kTextGap, scale) + scaled(kTickLength, scale);
}

void DrawDepthScale(QPainter& canvas, const TElevationSection& section,
                    const TElevationLayout& layout) {
    const QFontMetrics metrics = canvas.fontMetrics();
    const TAxisMapping& y = layout.Map.Y;
    const double scale = layout.DeviceScale;
    const int axis = layout.BandLeft;
    const int ground = y.ToPixel(section.GroundY());
    const double bottomDepth = y.FromPixel(layout.ScaleBottom) - section.GroundY();
    const auto ticks = DepthScaleTicks(y, section.GroundY(), bottomDepth, 3 * metrics.height());
    if (ticks.empty())
        return;
    const double step = DepthScaleStep(y.PixelsPerUnit, 3 * metrics.height());
    canvas.save();
    canvas.setPen(QPen(Qt::black, scaled(1, scale)));
    canvas.drawLine(axis, ground, axis, ticks.back().Row);
    const int labelRight = axis - scaled(kTickLength, scale) - scaled(kTextGap, scale);
    for (const TDepthTick& tick : ticks) {
        const int length = scaled(tick.Labelled ? kTickLength : kMinorTickLength, scale);
        canvas.drawLine(axis - length, tick.Row, axis, tick.Row);
        const QString label = DepthTickLabel(tick.Depth, step);
        if (tick.Labelled && tick.Row + metrics.height() / 2 <= layout.ScaleBottom)
            textCentredAt(canvas, labelRight - metrics.horizontalAdvance(label), tick.Row, label);
    }
    const int titleLeft = labelRight - metrics.horizontalAdvance(QString::fromLatin1(kWidestLabel)) -
                          scaled(kTextGap, scale) - metrics.height();
    drawScaleTitle(canvas, titleLeft, ground, layout.ScaleBottom, DepthScaleTitle(section.Units));
    canvas.restore();
}

void DrawWaterTable(QPainter& canvas, const TElevationSection& section,
                    const TElevationLayout& layout) {
    const int row = layout.Map.Y.ToPixel(section.WaterY());
    if (row > layout.ScaleBottom)
        return;
    const QFontMetrics metrics = canvas.fontMetrics();
    const int size = metrics.height();
    const int shaftRight = layout.Map.X.ToPixel(1.5 * section.Diameter);
    const int x = std::max(layout.BandLeft, shaftRight) + 2 * size;
    canvas.save();
    canvas.setPen(QPen(kWaterColour, scaled(kWaterPenWidth, layout.DeviceScale)));
    canvas.drawLine(layout.BandLeft, row, layout.BandRight, row);
    drawWaterMark(canvas, x, row, size);
    const QString text = QStringLiteral("Water table %1%2")
                             .arg(QLocale().toString(section.WaterDepth, 'f', 2),
                                  section.Units == UnitSystem::SI ? QStringLiteral(" m")
                                                                  : QStringLiteral(" ft"));
    // Right of the mark, or left of it where the bands end too soon.
    int left = x + size;
    if (left + metrics.horizontalAdvance(text) > layout.BandRight)
        left = x - size - metrics.horizontalAdvance(text);
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBackground(layout.Background);
    canvas.drawText(left, row - scaled(kTextGap, layout.DeviceScale) - metrics.descent(), text);
    canvas.restore();
}

void DrawPieceLegend(QPainter& canvas, const TElevationLayout& layout) {
    const QFontMetrics metrics = canvas.fontMetrics();
    const int gap = scaled(kTextGap, layout.DeviceScale);
    const int swatch = metrics.height() - gap;
    int textWidth = 0;
    for (const TLegendRow& row : kLegendRows)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(QString::fromLatin1(row.Text)));
    const int rowHeight = metrics.height() + gap;
    const QSize box(swatch + textWidth + 4 * gap, static_cast<int>(kLegendRows.size()) * rowHeight + gap);
    const int margin = scaled(kLegendMargin, layout.DeviceScale);
    const QRect frame(QPoint(layout.BandRight - margin - box.width(),
                             layout.ScaleBottom - margin - box.height()),
                      box);
    canvas.save();
    canvas.setPen(QPen(Qt::black, scaled(1, layout.DeviceScale)));
    canvas.setBrush(Qt::white);
    canvas.drawRect(frame);
    int top = frame.top() + gap;
    for (const TLegendRow& row : kLegendRows) {
        canvas.setBrush(ShaftPieceColour(row.Piece));
        canvas.drawRect(frame.left() + gap, top + gap / 2, swatch, swatch);
        canvas.drawText(frame.left() + 3 * gap + swatch, top + metrics.ascent(),
                        QString::fromLatin1(row.Text));
        top += rowHeight;
    }
    canvas.restore();
}
