/*
 * Lays out and paints the appendix tables page by page with raw glyph runs, so large tables need
 * no HTML layout. The constructor sets the row height and the raw font, lays out every table's
 * column widths, scale and wrapped headings, and records where each page starts. PaintPage then
 * paints one page from those start positions. Glyphs are looked up in an array for low codes and
 * in a growing hash for the rest. Headings are drawn as shaped text, and values right-aligned as
 * glyphs. ReportTableHtml gives the same table as HTML instead.
 */
#include "report_table.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Row height is the font's height times this.
constexpr double kRowSpacing = 1.35;
constexpr double kCellPadding = 0.4; // of the row height, each side

// Cell text is escaped, and tag is "th" for headings or "td" for values.
QString htmlRow(const QStringList& cells, const char* tag) {
    QString html = QStringLiteral("<tr>");
    for (const QString& text : cells)
        html += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
    return html + QStringLiteral("</tr>");
}

// A heading's words: a unit in parentheses, such as "(cu yd)", is one.
QStringList headingWords(const QString& heading) {
    // depth counts open parentheses, so spaces inside them do not split. "Volume (cu yd)" gives
    // "Volume" and "(cu yd)", and any whitespace inside is kept as a plain space.
    QStringList words;
    QString word;
    int depth = 0;
    for (QChar c : heading) {
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (c.isSpace() && depth <= 0) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else {
            word += c.isSpace() ? QLatin1Char(' ') : c;
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// A heading's words in lines no wider than `width`; a word wider than
// that has a line of its own.
QStringList wrapped(const QString& heading, double width, const std::function<double(const QString&)>& advance) {
    // The wrapping is greedy: a line is closed when the next word would make it wider than width.
    // A word that does not fit alone still takes a line of its own.
    QStringList lines;
    QString line;
    for (const QString& word : headingWords(heading)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && advance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    // An empty heading still gives one empty line, so every column has at least one.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

} // namespace

QString ReportTableHtml(const TReportTable& table) {
    // The title becomes an h3, and a heading row is always written.
    QString html = QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">")
                       .arg(table.title.toHtmlEscaped());
    html += htmlRow(table.headings, "th");
    for (const QStringList& row : table.rows)
        html += htmlRow(row, "td");
    return html + QStringLiteral("</table>");
}

TTablePages::TTablePages(const std::vector<TReportTable>& tables, QSizeF page, const QFont& font,
                         QPaintDevice& device)
    : fTables(tables), fPage(page), fFont(font), fBold(font), fDevice(device) {
    fBold.setBold(true);
    const QFontMetricsF metrics(fFont, &fDevice);
    // fRowHeight is set before the layouts and paging below, which depend on it.
    fRowHeight = metrics.height() * kRowSpacing;
    // The raw font in the device's pixels, as the painter sizes fFont there.
    QFont pixelFont(fFont);
    // The pixel size follows the device's resolution: 9 pt at 600 dpi gives 75 px, so raw glyph
    // advances match what the painter draws.
    pixelFont.setPixelSize(qRound(fFont.pointSizeF() * fDevice.logicalDpiY() / 72.0));
    fRawFont = QRawFont::fromFont(pixelFont);
    fAscent = fRawFont.ascent();
    // Every code below the array's size is cached ahead, before any table is measured.
    for (char16_t c = 0; c < fAscii.size(); ++c)
        fAscii[c] = rawGlyph(QChar(c));
    fLayouts.reserve(fTables.size());
    for (const TReportTable& table : fTables)
        fLayouts.push_back(layOut(table));
    // Paging needs every table's layout, so it runs last.
    paginate();
}

TTablePages::Glyph TTablePages::glyph(QChar c) const {
    // The first lookup of a character outside the array is stored in fGlyphs, so later lookups are
    // a hash hit.
    if (c.unicode() < fAscii.size())
        return fAscii[c.unicode()];
    const auto found = fGlyphs.constFind(c.unicode());
    if (found != fGlyphs.constEnd())
        return *found;
    const Glyph g = rawGlyph(c);
    fGlyphs.insert(c.unicode(), g);
    return g;
}

TTablePages::Glyph TTablePages::rawGlyph(QChar c) const {
    Glyph g;
    const QList<quint32> indexes = fRawFont.glyphIndexesForString(QString(c));
    // A character the font gives no index for keeps the default Glyph.
    if (!indexes.isEmpty()) {
        g.index = indexes.first();
        const QList<QPointF> advances = fRawFont.advancesForGlyphIndexes(indexes);
        g.advance = advances.isEmpty() ? 0.0 : advances.first().x();
    }
    return g;
}

double TTablePages::textWidth(const QString& text) const {
    // The width is the sum of each glyph's advance, in device pixels, with no shaping or kerning.
    double width = 0.0;
    for (QChar c : text)
        width += glyph(c).advance;
    return width;
}

double TTablePages::headingAdvance(const QString& text) const {
    const auto found = fHeadingAdvances.constFind(text);
    if (found != fHeadingAdvances.constEnd())
        return *found;
    // Headings are measured with full font metrics and remembered per text, because wrapping
    // measures the same words again and again.
    return *fHeadingAdvances.insert(text, QFontMetricsF(fFont, &fDevice).horizontalAdvance(text));
}

TTablePages::Layout TTablePages::layOut(const TReportTable& table) const {
    // Each column's natural width is its widest heading word or widest cell, plus padding of 0.8
    // row heights. Cells beyond the headings' count are ignored.
    const std::size_t columns = static_cast<std::size_t>(table.headings.size());
    const double padding = 2 * kCellPadding * fRowHeight;
    std::vector<double> natural(columns, 0.0);
    for (std::size_t c = 0; c < columns; ++c)
        for (const QString& word : headingWords(table.headings[static_cast<qsizetype>(c)]))
            natural[c] = std::max(natural[c], headingAdvance(word));
    for (const QStringList& row : table.rows)
        for (std::size_t c = 0; c < std::min(columns, static_cast<std::size_t>(row.size())); ++c)
            natural[c] = std::max(natural[c], textWidth(row[static_cast<qsizetype>(c)]));
    double total = 0.0;
    for (double& w : natural) {
        w += padding;
        total += w;
    }
    Layout layout;
    // Only a table wider than the page is shrunk: a total of 600 on a 468-wide page gives a scale
    // of 0.78. A narrower table keeps scale 1.
    layout.scale = std::min(1.0, fPage.width() / std::max(total, 1.0));
    // The columns share the page's width in proportion to their contents.
    const double share = fPage.width() / layout.scale / std::max(total, 1.0);
    for (std::size_t c = 0; c < columns; ++c) {
        layout.widths.push_back(natural[c] * share);
        // A heading wraps to its column's width less padding, and the table's heading band is as
        // tall as its longest heading.
        const QStringList lines = wrapped(table.headings[static_cast<qsizetype>(c)], layout.widths.back() - padding,
                                          [this](const QString& text) { return headingAdvance(text); });
        layout.headingLineCount = std::max(layout.headingLineCount, static_cast<int>(lines.size()));
        layout.headingLines.push_back(lines);
    }
    return layout;
}

void TTablePages::paintValues(QPainter& painter, const QStringList& cells, const std::vector<double>& widths,
                              double y) const {
    qsizetype glyphs = 0;
    // One glyph run for the whole row, so space is reserved for every character.
    for (const QString& cell : cells)
        glyphs += cell.size();
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(glyphs);
    positions.reserve(glyphs);
    const double pad = kCellPadding * fRowHeight;
    // The baseline centres the font's ascent and descent in the row and is rounded to a whole
    // pixel.
    const double baseline = std::round(y + (fRowHeight + fAscent - fRawFont.descent()) / 2.0);
    double right = 0.0;
    // Each cell is right-aligned: it ends one padding short of its column's right edge. Cells
    // beyond the layout's columns are not drawn.
    for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(widths.size()); ++c) {
        right += widths[static_cast<std::size_t>(c)];
        double x = right - pad - textWidth(cells[c]);
        for (QChar ch : cells[c]) {
            const Glyph g = glyph(ch);
            indexes.append(g.index);
            positions.append(QPointF(std::round(x), baseline));
            x += g.advance;
        }
    }
    QGlyphRun run;
    run.setRawFont(fRawFont);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
}

// A title takes two rows at full size; a table starts on a new page when
// its title, headings and first row do not fit, and its headings are
// repeated at the top of every page it continues on.
void TTablePages::paginate() {
    const double pageHeight = fPage.height();
    // used starts full so the first table always records a page start.
    double used = pageHeight; // a full page: the first table starts a new one
    for (std::size_t t = 0; t < fTables.size(); ++t) {
        const Layout& layout = fLayouts[t];
        const double title = 2 * fRowHeight;
        // A page start with row -1 means the page opens with that table's title.
        if (used + title + headingHeight(layout) + rowHeight(layout) > pageHeight) {
            fPageStarts.push_back({t, -1});
            used = 0.0;
        }
        used += title + headingHeight(layout);
        const int rows = static_cast<int>(fTables[t].rows.size());
        for (int r = 0; r < rows; ++r) {
            if (used + rowHeight(layout) > pageHeight) {
                // A continuation page records the row it starts at. The repeated headings count
                // against that page before any row.
                fPageStarts.push_back({t, r});
                used = headingHeight(layout);
            }
            used += rowHeight(layout);
        }
        // This gap matches the one PaintPage leaves after each table.
        used += fRowHeight; // space after the table
    }
}

void TTablePages::paintHeadings(QPainter& painter, const Layout& layout, double width,
                                const TShapedText& text) const {
    const double pad = kCellPadding * fRowHeight;
    // A grey band behind all heading lines, with a rule under it.
    painter.fillRect(QRectF(0, 0, width, fRowHeight * layout.headingLineCount), QColor(0xe8, 0xe8, 0xe8));
    double x = 0.0;
    for (std::size_t c = 0; c < layout.widths.size(); ++c) {
        double y = 0.0;
        for (const QString& line : layout.headingLines[c]) {
            // Heading lines are left-aligned inside each column's padding, one row height apart.
            text.Paint(painter, QRectF(x + pad, y, layout.widths[c] - 2 * pad, fRowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, line, fFont);
            y += fRowHeight;
        }
        x += layout.widths[c];
    }
    painter.drawLine(QPointF(0, fRowHeight * layout.headingLineCount),
                     QPointF(width, fRowHeight * layout.headingLineCount));
}

double TTablePages::paintTable(QPainter& painter, std::size_t table, int first, int last,
                               const TShapedText& text) const {
    const Layout& layout = fLayouts[table];
    // The width is given in unscaled units, so after scaling it spans exactly the page.
    const double width = fPage.width() / layout.scale;
    painter.save();
    painter.scale(layout.scale, layout.scale);
    paintHeadings(painter, layout, width, text);
    double y = fRowHeight * layout.headingLineCount;
    // Rows first to last - 1 are painted, each with a rule under it, and a frame goes round the
    // whole.
    for (int r = first; r < last; ++r) {
        paintValues(painter, fTables[table].rows[static_cast<std::size_t>(r)], layout.widths, y);
        y += fRowHeight;
        painter.drawLine(QPointF(0, y), QPointF(width, y));
    }
    painter.drawRect(QRectF(0, 0, width, y));
    painter.restore();
    // The height is returned in page units, so the caller can place what comes next.
    return y * layout.scale;
}

void TTablePages::PaintPage(QPainter& painter, int index, const TShapedText& text) const {
    // A page index out of range paints nothing.
    if (index < 0 || index >= PageCount())
        return;
    const Position start = fPageStarts[static_cast<std::size_t>(index)];
    // The last page ends at a position past every table.
    const Position end = index + 1 < PageCount() ? fPageStarts[static_cast<std::size_t>(index) + 1]
                                                 : Position{fTables.size(), -1};
    double y = 0.0;
    // The end page's table is painted here only when it continues on the next page, that is when
    // end.row is 0 or more. Otherwise the next page opens with that table's title.
    for (std::size_t t = start.table; t < fTables.size() && (t < end.table || (t == end.table && end.row >= 0));
         ++t) {
        int first = t == start.table ? start.row : -1;
        // A table that begins on this page gets its bold title over two rows first.
        if (first < 0) {
            text.Paint(painter, QRectF(0, y, fPage.width(), 2 * fRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       fTables[t].title, fBold);
            y += 2 * fRowHeight;
            first = 0;
        }
        // A table split at the end of the page stops at the row the next page starts with.
        const int last = t == end.table ? end.row : static_cast<int>(fTables[t].rows.size());
        painter.save();
        painter.translate(0, y);
        // The translation puts each table below the one before, and the fRowHeight gap matches
        // paginate.
        y += paintTable(painter, t, first, last, text) + fRowHeight;
        painter.restore();
    }
}
