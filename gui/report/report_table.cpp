#include "report_table.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// Rows measured to size the columns: the widest values sit among them.
constexpr std::size_t kMeasuredRows = 50;
constexpr double kRowSpacing = 1.35;
constexpr double kCellPadding = 0.4; // of the row height, each side

QString htmlRow(const QStringList& cells, const char* tag) {
    QString html = QStringLiteral("<tr>");
    for (const QString& text : cells)
        html += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
    return html + QStringLiteral("</tr>");
}

} // namespace

QString ReportTableHtml(const TReportTable& table) {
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
    fRowHeight = metrics.height() * kRowSpacing;
    // The raw font in the device's pixels, as the painter sizes fFont there.
    QFont pixelFont(fFont);
    pixelFont.setPixelSize(qRound(fFont.pointSizeF() * fDevice.logicalDpiY() / 72.0));
    fRawFont = QRawFont::fromFont(pixelFont);
    fAscent = fRawFont.ascent();
    paginate();
}

TTablePages::Glyph TTablePages::glyph(QChar c) const {
    const auto found = fGlyphs.constFind(c.unicode());
    if (found != fGlyphs.constEnd())
        return *found;
    Glyph g;
    const QList<quint32> indexes = fRawFont.glyphIndexesForString(QString(c));
    if (!indexes.isEmpty()) {
        g.index = indexes.first();
        const QList<QPointF> advances = fRawFont.advancesForGlyphIndexes(indexes);
        g.advance = advances.isEmpty() ? 0.0 : advances.first().x();
    }
    fGlyphs.insert(c.unicode(), g);
    return g;
}

void TTablePages::paintValues(QPainter& painter, const QStringList& cells, const std::vector<double>& widths,
                              double y) const {
    QList<quint32> indexes;
    QList<QPointF> positions;
    const double pad = kCellPadding * fRowHeight;
    const double baseline = y + (fRowHeight + fAscent - fRawFont.descent()) / 2.0;
    double right = 0.0;
    for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(widths.size()); ++c) {
        right += widths[static_cast<std::size_t>(c)];
        double width = 0.0;
        for (QChar ch : cells[c])
            width += glyph(ch).advance;
        double x = right - pad - width;
        for (QChar ch : cells[c]) {
            const Glyph g = glyph(ch);
            indexes.append(g.index);
            positions.append(QPointF(x, baseline));
            x += g.advance;
        }
    }
    QGlyphRun run;
    run.setRawFont(fRawFont);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
}

// A title takes two rows and the headings one; a table starts on a new
// page when its title, headings and first row do not fit.
void TTablePages::paginate() {
    const int rowsPerPage = std::max(4, static_cast<int>(fPage.height() / fRowHeight));
    int used = rowsPerPage; // a full page: the first table starts a new one
    for (std::size_t t = 0; t < fTables.size(); ++t) {
        if (used + 4 > rowsPerPage) {
            fPageStarts.push_back({t, -1});
            used = 0;
        }
        used += 3;
        const int rows = static_cast<int>(fTables[t].rows.size());
        for (int r = 0; r < rows; ++r) {
            if (used + 1 > rowsPerPage) {
                fPageStarts.push_back({t, r});
                used = 1; // the headings again
            }
            ++used;
        }
        used += 1; // space after the table
    }
}

std::vector<double> TTablePages::columnWidths(const TReportTable& table) const {
    QFontMetricsF metrics(fFont, &fDevice);
    std::vector<double> natural(static_cast<std::size_t>(table.headings.size()), 0.0);
    const auto measure = [&](const QStringList& cells) {
        for (qsizetype c = 0; c < cells.size() && c < table.headings.size(); ++c)
            natural[static_cast<std::size_t>(c)] =
                std::max(natural[static_cast<std::size_t>(c)], metrics.horizontalAdvance(cells[c]));
    };
    measure(table.headings);
    for (std::size_t r = 0; r < std::min(kMeasuredRows, table.rows.size()); ++r)
        measure(table.rows[r]);
    double total = 0.0;
    for (double& w : natural) {
        w += 2 * kCellPadding * fRowHeight;
        total += w;
    }
    // The columns share the page's width in proportion to their contents.
    for (double& w : natural)
        w *= fPage.width() / std::max(total, 1.0);
    return natural;
}

void TTablePages::PaintPage(QPainter& painter, int index) const {
    if (index < 0 || index >= PageCount())
        return;
    const Position start = fPageStarts[static_cast<std::size_t>(index)];
    const Position end = index + 1 < PageCount() ? fPageStarts[static_cast<std::size_t>(index) + 1]
                                                 : Position{fTables.size(), -1};
    double y = 0.0;
    const double pad = kCellPadding * fRowHeight;
    for (std::size_t t = start.table; t < fTables.size() && (t < end.table || (t == end.table && end.row >= 0));
         ++t) {
        const TReportTable& table = fTables[t];
        const std::vector<double> widths = columnWidths(table);
        const auto paintRow = [&](const QStringList& cells, bool heading) {
            if (heading) {
                painter.fillRect(QRectF(0, y, fPage.width(), fRowHeight), QColor(0xe8, 0xe8, 0xe8));
                double x = 0.0;
                for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(widths.size()); ++c) {
                    const double w = widths[static_cast<std::size_t>(c)];
                    painter.drawText(QRectF(x + pad, y, w - 2 * pad, fRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                     cells[c]);
                    x += w;
                }
            } else {
                paintValues(painter, cells, widths, y);
            }
            y += fRowHeight;
            painter.drawLine(QPointF(0, y), QPointF(fPage.width(), y));
        };
        int first = t == start.table ? start.row : -1;
        if (first < 0) {
            painter.setFont(fBold);
            painter.drawText(QRectF(0, y, fPage.width(), 2 * fRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             table.title);
            y += 2 * fRowHeight;
            first = 0;
        }
        painter.setFont(fFont);
        const double top = y;
        paintRow(table.headings, true);
        const int last = t == end.table ? end.row : static_cast<int>(table.rows.size());
        for (int r = first; r < last; ++r)
            paintRow(table.rows[static_cast<std::size_t>(r)], false);
        painter.drawRect(QRectF(0, top, fPage.width(), y - top));
        y += fRowHeight;
    }
}
