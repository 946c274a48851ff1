/*
 * Shapes each distinct pairing of text and font once through QTextLayout and caches the glyph runs
 * and line extents. Paint looks up the cached line, shaping it on first use, and draws its runs at
 * a point set by the alignment.
 */
#include "shaped_text.h"

#include <QPainter>
#include <QTextLayout>

const TShapedText::Line& TShapedText::shaped(const QString& text, const QFont& font) const {
    // The key holds both the font and the text, with a null character between them, so the same
    // text in two fonts is shaped and cached separately.
    const QString key = font.key() + QChar(0) + text;
    const auto found = fLines.constFind(key);
    if (found != fLines.constEnd())
        return *found;
    QTextLayout layout(text, font, &fDevice);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    Line shapedLine;
    // If no valid line was created, an empty Line with zero size is cached, and Paint draws
    // nothing for that text.
    if (line.isValid()) {
        shapedLine.runs = layout.glyphRuns();
        shapedLine.width = line.naturalTextWidth();
        shapedLine.height = line.height();
    }
    return *fLines.insert(key, shapedLine);
}

void TShapedText::Paint(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text,
                        const QFont& font) const {
    const Line& line = shaped(text, font);
    double x = rect.left();
    // Left and top are used when no horizontal or vertical flag is set, and a right flag takes
    // precedence over a centre flag.
    if (alignment & Qt::AlignRight)
        x = rect.right() - line.width;
    else if (alignment & Qt::AlignHCenter)
        x = rect.center().x() - line.width / 2.0;
    double y = rect.top();
    if (alignment & Qt::AlignBottom)
        y = rect.bottom() - line.height;
    else if (alignment & Qt::AlignVCenter)
        y = rect.center().y() - line.height / 2.0;
    for (const QGlyphRun& run : line.runs)
        painter.drawGlyphRun(QPointF(x, y), run);
}
