#include "draw_plot.h"

#include "graph_plot.h"
#include "layer_patterns.h"
#include "legend_placement.h"
#include "plot_colors.h"
#include "plot_marker.h"
#include "plot_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kNormal = 400;
constexpr int kBold = 700;
constexpr int kBaseSize = 10;
constexpr int kMinorPerMajor = 5;
// Pixels are kept this far within the device's coordinate range, whatever
// a value far outside the view maps to.
constexpr double kPixelLimit = 1e7;

QFont PlotFont(const TDrawArea& area, int weight, int size) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(std::max(1, area.FontPixels * size / kBaseSize));
    font.setWeight(weight == kBold ? QFont::Bold : QFont::Normal);
    return font;
}

int rounded(double v) {
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -kPixelLimit, kPixelLimit)));
}

// A rectangle as the frame and the layer blocks are drawn: outline and fill
// cover the pixels from (left, top) up to, not including, (right, bottom).
void rectangle(QPainter& canvas, int left, int top, int right, int bottom) {
    canvas.drawRect(QRect(QPoint(left, top), QPoint(right - 2, bottom - 2)).normalized());
}

QRect clipRect(const TPixelRect& r) {
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

// The legend box of a printed or saved graph: the legend rows (the active
// curves, numbered in order) of the visible curves, their size on this
// surface and the box's place.
struct TLegendBox {
    std::vector<std::pair<int, const TLine*>> Rows;
    TLegendRows Size;
    TLegendSpot Spot;
};

class TPlotDrawing {
public:
    TPlotDrawing(QPainter& canvas, const TDrawArea& area, const TGraphPlot& plot,
                 const TFloatRect& bounds)
        : c(canvas), a(area), g(a.GraphArea), plot(plot), b(bounds),
          h(ScaledFontHeight(area, plot.SizeFont)), p(area.PixelsPerInch),
          curvePen(QPen(Qt::black, (rounded(p.x() / 300.0) + 1) * plot.WidthLine)) {}

    void Draw(const TLegendPlacement& legend);

private:
    void DrawAxisTitles();
    void DrawGrid(const TPlotMarks& marks);
    void DrawXTick(int i, double spacing);
    void DrawYTick(int i, double spacing);
    void DrawCurves();
    TLegendBox LayOutLegendBox(const TLegendPlacement& legend);
    TLegendSpot PlaceLegendBox(const TLegendPlacement& legend, const TLegendRows& size);
    void DrawLegendBox(const TLegendBox& box);
    void DrawLayers();

    void SelectPlotFont(int weight, int size) { c.setFont(PlotFont(a, weight, size)); }
    int TextWidth(const QString& text) const { return c.fontMetrics().horizontalAdvance(text); }
    int TextHeight() const { return c.fontMetrics().height(); }
    // Text with its top left corner at (x, y).
    void TextOut(int x, int y, const QString& text) {
        c.drawText(QPoint(x, y + c.fontMetrics().ascent()), text);
    }
    // Text reading upward from (x, y), its top toward the left.
    void TextOutUp(int x, int y, const QString& text) {
        c.save();
        c.translate(x, y);
        c.rotate(-90);
        TextOut(0, 0, text);
        c.restore();
    }
    QPoint Screen(TFloatPoint point) const { return ToScreen(a, b, plot.XOnTop, point); }
    bool TitleOnTop() const { return !plot.UserCaption.isEmpty() && plot.UserCaptionOnTop; }
    bool TitleAtBottom() const { return !plot.UserCaption.isEmpty() && !plot.UserCaptionOnTop; }

    QPainter& c;
    TDrawArea a; // narrowed when the legend box stands right of the graph
    const TPixelRect& g;
    const TGraphPlot& plot;
    const TFloatRect& b;
    const int h;
    const QPoint p;
    const QPen curvePen;
};

void TPlotDrawing::Draw(const TLegendPlacement& legend) {
    const TPixelRect& bounds = a.Bounds;
    c.fillRect(clipRect(bounds), Qt::white);
    c.setPen(QPen(Qt::black, 1));
    if (bounds.Right - bounds.Left < p.x() || bounds.Bottom - bounds.Top < p.y())
        return;
    // Laid out first: a legend box beside the graph narrows it.
    std::optional<TLegendBox> legendBox;
    if (a.PrintLegend)
        legendBox = LayOutLegendBox(legend);
    DrawAxisTitles();
    if (const auto marks = ComputeMarks(g, b, h, plot.Yreversed))
        DrawGrid(*marks);
    DrawCurves();
    if (legendBox)
        DrawLegendBox(*legendBox);
    if (plot.ShowLayers)
        DrawLayers();
    c.setPen(QPen(Qt::black, 1));
    c.setBrush(Qt::NoBrush);
    rectangle(c, g.Left, g.Top, g.Right + 1, g.Bottom + 1);
}

void TPlotDrawing::DrawAxisTitles() {
    SelectPlotFont(kBold, plot.SizeFont);
    const TPixelRect& s = a.Bounds;
    const QString xTitle = AxisTitle(plot.XCaption, plot.XUnits, plot.Units());
    int top = plot.XOnTop ? s.Top : s.Bottom - TextHeight();
    if (plot.XOnTop && TitleOnTop())
        top += h / 8 + h;
    if (!plot.XOnTop && TitleAtBottom())
        top -= h / 8 + h;
    TextOut((std::abs(s.Right + s.Left) - TextWidth(xTitle)) / 2, top, xTitle);
    if (!plot.UserCaption.isEmpty())
        TextOut((std::abs(s.Right + s.Left) - TextWidth(plot.UserCaption)) / 2,
                plot.UserCaptionOnTop ? s.Top : s.Bottom - TextHeight(), plot.UserCaption);
    const QString yTitle = AxisTitle(plot.YCaption, plot.YUnits, plot.Units());
    TextOutUp(s.Left, (s.Bottom + s.Top + TextWidth(yTitle)) / 2, yTitle);
}

// Ticks are drawn on an axis that has more than one; the curves keep their
// pen width.
void TPlotDrawing::DrawGrid(const TPlotMarks& m) {
    if (m.Finish.x() > m.Start.x())
        for (int i = m.Start.x(); i <= m.Finish.x(); ++i)
            DrawXTick(i, m.MarkSpacing.x);
    if (m.Finish.y() > m.Start.y())
        for (int i = m.Start.y(); i <= m.Finish.y(); ++i)
            DrawYTick(i, m.MarkSpacing.y);
}

// Tick i of the x axis: a tick mark into the graph from the labelled edge,
// and at every fifth a dotted grid line and the value.
void TPlotDrawing::DrawXTick(int i, double spacing) {
    const double x = i * spacing;
    const int px = Screen({x, b.Top}).x();
    if (px < g.Left || px > g.Right)
        return;
    if (i % kMinorPerMajor == 0) {
        c.setPen(QPen(Qt::black, 1, Qt::DotLine));
        c.drawLine(px, g.Top, px, g.Bottom);
        SelectPlotFont(kNormal, plot.SizeFont);
        const QString label = TickLabel(x);
        TextOut(px - TextWidth(label) / 2,
                plot.XOnTop ? g.Top - TextHeight() - p.y() / 32 : g.Bottom + p.y() / 16, label);
    }
    c.setPen(QPen(Qt::black, 1));
    const int edge = plot.XOnTop ? g.Top : g.Bottom;
    c.drawLine(px, edge, px, plot.XOnTop ? edge + p.y() / 16 : edge - p.y() / 16);
}

void TPlotDrawing::DrawYTick(int i, double spacing) {
    const double y = i * spacing;
    const int py = Screen({b.Left, y}).y();
    if (py < g.Top || py > g.Bottom)
        return;
    if (i % kMinorPerMajor == 0) {
        c.setPen(QPen(Qt::black, 1, Qt::DotLine));
        c.drawLine(g.Left, py, g.Right, py);
        SelectPlotFont(kNormal, plot.SizeFont);
        const QString label = TickLabel(y);
        TextOutUp(g.Left - TextHeight() - p.x() / 32, py + TextWidth(label) / 2, label);
    }
    c.setPen(QPen(Qt::black, 1));
    c.drawLine(g.Left, py, g.Left + p.x() / 16, py);
}

// Active curves take the palette's colours in order; a hidden one keeps
// its colour, so the others do not change theirs.
void TPlotDrawing::DrawCurves() {
    if (plot.LineCount() == 0 || plot.Count() < 2)
        return;
    c.save();
    c.setClipRect(clipRect(g));
    int k = 0;
    for (int i = 0; i < plot.LineCount(); ++i) {
        const TLine& line = plot.Lines(i);
        if (!line.Active)
            continue;
        const int colour = k++;
        if (!line.Visible)
            continue;
        QPen pen = curvePen;
        pen.setColor(PlotColor(colour));
        c.setPen(pen);
        c.setBrush(PlotColor(colour));
        QPolygon path;
        for (const TFloatPoint& point : line.Points())
            path << Screen(point);
        c.drawPolyline(path);
        const int every = line.Measured ? 1 : plot.Markers;
        for (int j = 0; every > 0 && j < path.size(); j += every)
            DrawMarker(c, path[j], i, p);
    }
    c.restore();
}

// The legend rows are the active curves in order; the box lists the
// visible ones. Each row is a text height and 1/32 inch from the next, its
// marker and text between margins of 1/16 inch, with 1/32 inch above the
// first row and below the last.
TLegendBox TPlotDrawing::LayOutLegendBox(const TLegendPlacement& legend) {
    SelectPlotFont(kNormal, plot.SizeFont);
    TLegendBox box;
    int width = 0;
    for (int i = 0, row = 0; i < plot.LineCount(); ++i) {
        const TLine& line = plot.Lines(i);
        if (!line.Active)
            continue;
        if (line.Visible) {
            box.Rows.emplace_back(row, &line);
            width = std::max(width, TextWidth(line.LineName()));
        }
        ++row;
    }
    box.Size = {static_cast<int>(box.Rows.size()), p.y() / 32 + TextHeight(),
                width + 3 * p.x() / 16, p.y() / 32};
    box.Spot = PlaceLegendBox(legend, box.Size);
    return box;
}

// A legend the user placed stands where the window shows it, in proportion
// to the graph area; otherwise it is placed among the curves as drawn here.
TLegendSpot TPlotDrawing::PlaceLegendBox(const TLegendPlacement& legend,
                                         const TLegendRows& size) {
    if (legend.Automatic)
        return PlaceLegend(a, CurvePixels(a, plot, b), size, p.x() / 16);
    const QPoint at(
        g.Left + (g.Right - g.Left) * legend.TopLeft.x() / std::max(1, legend.Window.width()),
        g.Top + (g.Bottom - g.Top) * legend.TopLeft.y() / std::max(1, legend.Window.height()));
    return LegendAt(at, size, a.Bounds);
}

// The rows fill the columns from the top down, each in its row's colour
// after the row's marker.
void TPlotDrawing::DrawLegendBox(const TLegendBox& box) {
    SelectPlotFont(kNormal, plot.SizeFont);
    const int H = TextHeight();
    const QRect& r = box.Spot.Box;
    const int perColumn = std::max(1, box.Spot.RowsPerColumn);
    c.setPen(QPen(Qt::black, 1));
    c.setBrush(Qt::white);
    rectangle(c, r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    for (std::size_t k = 0; k < box.Rows.size(); ++k) {
        const auto& [row, line] = box.Rows[k];
        const int x = r.left() + static_cast<int>(k) / perColumn * box.Size.Width + p.x() / 16;
        const int y = r.top() + p.y() / 32 + static_cast<int>(k) % perColumn * box.Size.RowHeight;
        DrawMarker(c, QPoint(x, y + H / 2), row, p);
        c.setPen(PlotColor(row));
        TextOut(x + p.x() / 16, y, line->LineName());
        c.setPen(QPen(Qt::black, 1));
    }
}

// One block per layer from the band's top down to each layer's bottom,
// filled with the layer's pattern and labelled in the middle.
void TPlotDrawing::DrawLayers() {
    if (plot.LayerLineCount() == 0 || plot.LayerCount() == 0)
        return;
    const TPixelRect& band = a.LayersArea;
    const bool printing = a.PrintLegend && !a.MessedUp;
    c.save();
    c.setClipRect(clipRect(band));
    int previous = Screen({0.0, plot.LayersTop}).y();
    for (int k = 0; k < plot.LayerLineCount(); ++k) {
        const TLine& layer = plot.LayerLines(k);
        const int y = Screen(layer.Data(0)).y();
        const bool last = k == plot.LayerLineCount() - 1;
        c.setPen(QPen(Qt::black, 1));
        c.setBrush(LayerBrush(static_cast<int>(layer.Data(0).x), printing));
        rectangle(c, band.Left, previous, band.Right - 1, last ? y : y + 1);
        const QString label = layer.LineName();
        c.setFont(LayerLabelFont(a, label));
        const QRect text(QPoint((band.Left + band.Right - TextWidth(label)) / 2,
                                (previous + y - TextHeight()) / 2),
                         QSize(TextWidth(label), TextHeight()));
        c.fillRect(text, Qt::white);
        TextOut(text.left(), text.top(), label);
        previous = y;
    }
    c.restore();
}

} // namespace

QFont LayerLabelFont(const TDrawArea& area, const QString& label) {
    QFont font = PlotFont(area, kNormal, kBaseSize);
    const int band = area.LayersArea.Right - area.LayersArea.Left;
    while (font.pixelSize() > 1 && QFontMetrics(font).horizontalAdvance(label) > band)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void DrawPlot(QPainter& canvas, const TDrawArea& area, const TGraphPlot& plot,
              const TFloatRect& bounds, const TLegendPlacement& legend) {
    canvas.save();
    TPlotDrawing(canvas, area, plot, bounds).Draw(legend);
    canvas.restore();
}

QPoint ToScreen(const TDrawArea& area, const TFloatRect& b, bool xOnTop, TFloatPoint point) {
    const TPixelRect& g = area.GraphArea;
    const int px = g.Left + rounded((point.x - b.Left) / (b.Right - b.Left) * (g.Right - g.Left));
    const int d = rounded((point.y - b.Top) / (b.Bottom - b.Top) * (g.Bottom - g.Top));
    return {px, xOnTop ? g.Top + d : g.Bottom - d};
}

TFloatPoint ToLogic(const TDrawArea& area, const TFloatRect& b, bool xOnTop, QPoint pixel) {
    const TPixelRect& g = area.GraphArea;
    if (pixel.x() < g.Left || pixel.x() > g.Right)
        return {};
    const double x = b.Left + double(pixel.x() - g.Left) / (g.Right - g.Left) * (b.Right - b.Left);
    const double fraction = xOnTop ? double(pixel.y() - g.Top) / (g.Bottom - g.Top)
                                   : double(g.Bottom - pixel.y()) / (g.Bottom - g.Top);
    return {x, b.Top + fraction * (b.Bottom - b.Top)};
}
