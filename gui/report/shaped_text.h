// Lines of text shaped once and painted as glyph runs. The calculation
// report paints the same header, footer, table titles and headings on
// thousands of pages; shaping each of them anew on every page would take
// most of the time of a large report.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>

class QPaintDevice;
class QPainter;

class TShapedText {
public:
    explicit TShapedText(QPaintDevice& device) : fDevice(device) {}

    // Paints `text` in `font` on one line, placed in `rect` by `alignment`
    // as QPainter::drawText places it; a line wider than the rectangle is
    // not clipped.
    void Paint(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text,
               const QFont& font) const;

private:
    struct Line {
        QList<QGlyphRun> runs;
        double width = 0.0;
        double height = 0.0;
    };
    const Line& shaped(const QString& text, const QFont& font) const;

    QPaintDevice& fDevice;
    mutable QHash<QString, Line> fLines;
};
