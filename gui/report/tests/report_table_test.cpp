#include "report_table.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPdfWriter>

#include <numeric>

#include <gtest/gtest.h>

namespace {

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "report_table_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// A table of the case summary's shape: fourteen columns, one of them words.
TReportTable wideTable() {
    TReportTable table{QStringLiteral("Summary of every case"),
                       {"Case", "Diameter (ft)", "Length (ft)", "QS (tons)", "QB (tons)", "QU (tons)",
                        "Factored (tons)", "Volume (cu yd)", "Settlement, trend (in)", "Settlement, upper bound (in)",
                        "Settlement, lower bound (in)", "Result", "Warnings", "Errors"},
                       {}};
    for (int i = 1; i <= 60; ++i)
        table.rows.push_back({QString::number(i), "4.00", "144.00", "1700.26", "297.10", "1997.36", "1000.39",
                              "67.03", "0.240", "0.212", "0.295",
                              i == 55 ? "beyond the computed curve, see notes" : "the run finished normally", "0",
                              "0"});
    return table;
}

TReportTable narrowTable() {
    TReportTable table{QStringLiteral("Load and settlement of case 1, trend curve"),
                       {"Top load (tons)", "Top movement (in)", "Tip load (tons)", "Tip movement (in)"},
                       {}};
    for (int i = 0; i < 200; ++i)
        table.rows.push_back({"12.5", "0.0125", "3.25", "0.0101"});
    return table;
}

// Every value and every heading line fits its column, and the columns
// together are as wide as the page, whether the table had to be set in
// smaller type (the wide one) or not (the narrow one). The last of the
// wide table's rows holds its longest value, as a long run's summary may.
TEST(ReportTablePages, ValuesAndHeadingsFitTheirColumnsAndTheColumnsThePage) {
    application();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    const QSizeF page(2000, 2600);
    const QFont font(QStringLiteral("DejaVu Sans"), 8);
    const std::vector<TReportTable> tables{wideTable(), narrowTable()};
    const TTablePages pages(tables, page, font, writer);
    const QFontMetricsF metrics(font, &writer);

    for (std::size_t t = 0; t < tables.size(); ++t) {
        SCOPED_TRACE(tables[t].title.toStdString());
        const TTablePages::Layout& layout = pages.LayoutOf(t);
        const double total = std::accumulate(layout.widths.begin(), layout.widths.end(), 0.0);
        EXPECT_NEAR(total * layout.scale, page.width(), 1e-6);
        for (std::size_t c = 0; c < layout.widths.size(); ++c) {
            for (const QStringList& row : tables[t].rows)
                EXPECT_LT(metrics.horizontalAdvance(row[static_cast<qsizetype>(c)]), layout.widths[c]);
            for (const QString& line : layout.headingLines[c])
                EXPECT_LT(metrics.horizontalAdvance(line), layout.widths[c]) << line.toStdString();
        }
    }
    EXPECT_LT(pages.LayoutOf(0).scale, 1.0);
    EXPECT_EQ(pages.LayoutOf(1).scale, 1.0);
    // A unit in parentheses stays on one line of its heading.
    EXPECT_TRUE(pages.LayoutOf(0).headingLines[7].contains(QStringLiteral("(cu yd)")));
    EXPECT_GT(pages.LayoutOf(0).headingLineCount, 1);
}

// The rows continue page after page under repeated headings: 260 rows
// need more than one page, and fewer pages when the page is taller.
TEST(ReportTablePages, RowsRunOnOverAsManyPagesAsTheyNeed) {
    application();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    const QFont font(QStringLiteral("DejaVu Sans"), 8);
    const std::vector<TReportTable> tables{wideTable(), narrowTable()};
    const TTablePages shortPages(tables, QSizeF(2000, 1300), font, writer);
    const TTablePages tallPages(tables, QSizeF(2000, 2600), font, writer);
    EXPECT_GT(tallPages.PageCount(), 1);
    EXPECT_GT(shortPages.PageCount(), tallPages.PageCount());
}

} // namespace
