#include "layer_patterns.h"

#include <QPainter>

#include <array>

namespace {

struct TileSize {
    int screen[2];
    int print[2];
};

// Tile sizes in pixels of codes 7 to 12, for the screen and images, and
// for printing.
// clang-format off
constexpr TileSize kTileSizes[] = {
    {{80, 80}, {96, 96}},   //  7 dots
    {{30, 42}, {96, 69}},   //  8 dashes
    {{30, 42}, {96, 69}},   //  9 bricks
    {{30, 42}, {96, 69}},   // 10 bricks with strokes
    {{80, 80}, {96, 192}},  // 11 pebbles among dots
    {{80, 80}, {96, 192}},  // 12 pebbles
};
// clang-format on
constexpr int kFirstTileCode = 7;
constexpr int kLastTileCode = 12;

// Rows of dashes and courses of bricks in a tile; even, so that the
// staggering continues from one tile to the next.
constexpr int kCourses = 6;
constexpr int kDotsPerSide = 10;

// Pebbles in a square of the tile's width: centre and size as fractions of
// the width.
struct Pebble {
    double x, y, w, h;
};
constexpr std::array<Pebble, 5> kPebbles = {{
    {0.20, 0.18, 0.20, 0.13},
    {0.70, 0.30, 0.16, 0.12},
    {0.35, 0.62, 0.22, 0.15},
    {0.80, 0.78, 0.14, 0.10},
    {0.08, 0.88, 0.12, 0.09},
}};
constexpr std::array<QPointF, 6> kPebbleDots = {{
    {0.45, 0.10},
    {0.05, 0.45},
    {0.55, 0.45},
    {0.92, 0.55},
    {0.25, 0.95},
    {0.62, 0.90},
}};

int courseTop(int k, int height) {
    return k * height / kCourses;
}

void drawDots(QPainter& p, QSize size) {
    const int spacing = size.width() / kDotsPerSide;
    const int dot = std::max(2, spacing / 4);
    for (int i = 0; i < kDotsPerSide; ++i)
        for (int j = 0; j < size.height() / spacing; ++j)
            p.fillRect(i * spacing + spacing / 2, j * spacing + spacing / 2, dot, dot, Qt::black);
}

void drawDashes(QPainter& p, QSize size) {
    const int w = size.width();
    for (int k = 0; k < kCourses; ++k) {
        const int y = courseTop(k, size.height()) + size.height() / (2 * kCourses);
        const int start = (k % 2) * w / 2 + w / 8;
        p.drawLine(start, y, start + w / 4, y);
    }
}

// Courses of two bricks per tile width, each course's joints half a brick
// from the course above; with `strokes`, a diagonal in every brick.
void drawBricks(QPainter& p, QSize size, bool strokes) {
    const int w = size.width();
    const int brick = w / 2;
    for (int k = 0; k < kCourses; ++k) {
        const int top = courseTop(k, size.height());
        const int bottom = courseTop(k + 1, size.height());
        p.drawLine(0, top, w - 1, top);
        for (int m = -1; m < 2; ++m) {
            const int joint = (k % 2) * brick / 2 + m * brick;
            p.drawLine(joint, top, joint, bottom);
            if (strokes)
                p.drawLine(joint + brick / 4, bottom - 1, joint + 3 * brick / 4, top + 1);
        }
    }
}

void drawPebbles(QPainter& p, QSize size, bool dots) {
    const double w = size.width();
    for (double square = 0; square + w <= size.height(); square += w) {
        for (const Pebble& b : kPebbles)
            p.drawEllipse(QPointF(b.x * w, square + b.y * w), b.w * w / 2, b.h * w / 2);
        if (dots)
            for (const QPointF& d : kPebbleDots)
                p.fillRect(QRectF(d.x() * w, square + d.y() * w, 2, 2), Qt::black);
    }
}

QImage drawTile(int code, QSize size) {
    QImage tile(size, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter p(&tile);
    p.setPen(QPen(Qt::black, 0));
    switch (code) {
    case 7:
        drawDots(p, size);
        break;
    case 8:
        drawDashes(p, size);
        break;
    case 9:
        drawBricks(p, size, false);
        break;
    case 10:
        drawBricks(p, size, true);
        break;
    case 11:
        drawPebbles(p, size, true);
        break;
    default:
        drawPebbles(p, size, false);
        break;
    }
    return tile;
}

Qt::BrushStyle hatchOf(int code) {
    switch (code) {
    case 1:
        return Qt::BDiagPattern;
    case 2:
        return Qt::FDiagPattern;
    case 3:
        return Qt::CrossPattern;
    case 4:
        return Qt::DiagCrossPattern;
    case 5:
        return Qt::HorPattern;
    case 6:
        return Qt::VerPattern;
    default:
        return Qt::NoBrush;
    }
}

} // namespace

QImage LayerPatternTile(int patternCode, bool forPrinting) {
    if (patternCode < kFirstTileCode || patternCode > kLastTileCode)
        return {};
    const TileSize& s = kTileSizes[patternCode - kFirstTileCode];
    const int* wh = forPrinting ? s.print : s.screen;
    return drawTile(patternCode, QSize(wh[0], wh[1]));
}

QBrush LayerBrush(int patternCode, bool forPrinting) {
    if (patternCode >= kFirstTileCode && patternCode <= kLastTileCode)
        return QBrush(LayerPatternTile(patternCode, forPrinting));
    return QBrush(Qt::black, hatchOf(patternCode));
}
