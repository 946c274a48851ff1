// The tables of the calculation report's appendix: every case's capacity
// table and load-settlement tables, as many rows as the run has depths.
// A run of thousands of cases holds hundreds of thousands of rows, so the
// PDF lays these tables out by itself, row by row with a fixed row height,
// and repeats the headings on every page; HTML and ODT get them as HTML
// tables.
#pragma once

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPaintDevice;
class QPainter;

struct TReportTable {
    QString title;
    QStringList headings;
    std::vector<QStringList> rows;
};

QString ReportTableHtml(const TReportTable& table);

// Lays tables out on pages of `page` (pixels of `device`) in `font`: the
// number of pages they take, and their painting page by page.
class TTablePages {
public:
    TTablePages(const std::vector<TReportTable>& tables, QSizeF page, const QFont& font, QPaintDevice& device);

    int PageCount() const { return static_cast<int>(fPageStarts.size()); }
    // Paints page `index` (from 0) from the painter's origin.
    void PaintPage(QPainter& painter, int index) const;

private:
    // Where a page starts: a table, and its row (-1: the table's title).
    struct Position {
        std::size_t table = 0;
        int row = -1;
    };
    void paginate();
    std::vector<double> columnWidths(const TReportTable& table) const;
    // Paints a row of values right-aligned in their columns as one run of
    // glyphs: the values are numbers, whose characters need no shaping, and
    // a table of thousands of pages paints in seconds this way.
    void paintValues(QPainter& painter, const QStringList& cells, const std::vector<double>& widths,
                     double y) const;
    struct Glyph {
        quint32 index = 0;
        double advance = 0.0;
    };
    Glyph glyph(QChar c) const;

    const std::vector<TReportTable>& fTables;
    QSizeF fPage;
    QFont fFont;
    QFont fBold;
    QPaintDevice& fDevice;
    double fRowHeight = 0.0;
    QRawFont fRawFont;
    double fAscent = 0.0;
    mutable QHash<char16_t, Glyph> fGlyphs;
    std::vector<Position> fPageStarts;
};
