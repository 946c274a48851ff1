// The tables of the calculation report's appendix: every case's capacity
// table and load-settlement tables, as many rows as the run has depths.
// A run of thousands of cases holds hundreds of thousands of rows, so the
// PDF lays these tables out by itself, row by row with a fixed row height,
// and repeats the headings on every page; HTML and ODT get them as HTML
// tables.
#pragma once

#include "shaped_text.h"

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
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
//
// Every column is as wide as its widest value and the longest word of its
// heading, and the headings wrap within their columns. The columns share
// what is left of the page's width in proportion; a table wider than the
// page is set in type small enough to fit it, so that no value ever runs
// into its neighbour.
class TTablePages {
public:
    TTablePages(const std::vector<TReportTable>& tables, QSizeF page, const QFont& font, QPaintDevice& device);

    // How one table sits across the page, in the pixels of its type at
    // full size; `scale` shrinks the whole table onto the page.
    struct Layout {
        std::vector<double> widths;
        std::vector<QStringList> headingLines; // per column
        int headingLineCount = 1;
        double scale = 1.0;
    };
    const Layout& LayoutOf(std::size_t table) const { return fLayouts.at(table); }

    int PageCount() const { return static_cast<int>(fPageStarts.size()); }
    // Paints page `index` (from 0) from the painter's origin; titles and
    // headings through `text`, which shapes each of them once.
    void PaintPage(QPainter& painter, int index, const TShapedText& text) const;

private:
    // Where a page starts: a table, and its row (-1: the table's title).
    struct Position {
        std::size_t table = 0;
        int row = -1;
    };
    Layout layOut(const TReportTable& table) const;
    double textWidth(const QString& text) const;
    // The width of a heading's word or line, measured once: thousands of
    // tables share a few headings.
    double headingAdvance(const QString& text) const;
    double rowHeight(const Layout& layout) const { return fRowHeight * layout.scale; }
    double headingHeight(const Layout& layout) const { return rowHeight(layout) * layout.headingLineCount; }
    void paginate();
    // Paints a table's rows [first, last) with its headings above them at
    // the painter's origin; the height they took on the page.
    double paintTable(QPainter& painter, std::size_t table, int first, int last, const TShapedText& text) const;
    void paintHeadings(QPainter& painter, const Layout& layout, double width, const TShapedText& text) const;
    // Paints a row of values right-aligned in their columns as one run of
    // glyphs: the values are numbers, whose characters need no shaping, and
    // a table of thousands of pages paints in seconds this way. The glyphs
    // sit on whole device pixels (1/300 in on a PDF page), which keeps their
    // positions short in the page's content.
    void paintValues(QPainter& painter, const QStringList& cells, const std::vector<double>& widths,
                     double y) const;
    struct Glyph {
        quint32 index = 0;
        double advance = 0.0;
    };
    // The glyph of a character, from the font once and then from memory.
    Glyph glyph(QChar c) const;
    Glyph rawGlyph(QChar c) const;

    const std::vector<TReportTable>& fTables;
    QSizeF fPage;
    QFont fFont;
    QFont fBold;
    QPaintDevice& fDevice;
    double fRowHeight = 0.0;
    QRawFont fRawFont;
    double fAscent = 0.0;
    std::array<Glyph, 128> fAscii{};
    mutable QHash<QString, double> fHeadingAdvances;
    mutable QHash<char16_t, Glyph> fGlyphs;
    std::vector<Layout> fLayouts;
    std::vector<Position> fPageStarts;
};
