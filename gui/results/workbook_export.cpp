#include "workbook_export.h"

#include "graph_plot.h"
#include "plot_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

using P = TPlotModels;

// clang-format off
constexpr std::array<P::Id, P::kPlotCount> kExportOrder = {
    P::pltSkin, P::pltTip, P::pltTotal,                          // ultimate resistance vs depth
    P::FSpltSkin, P::FSpltTip, P::FSpltTotal,                    // ASD/LRFD resistance vs depth
    P::pltCombine, P::pltCombineD,                               // combined plots vs depth
    P::pltAxial, P::pltUpper, P::pltLower, P::pltCombinedSettle, // load vs settlement
    P::pltTz, P::pltQw, P::pltTzAdd, P::pltLoad,                 // t-z, Q-w, load distribution
    P::PltChart1, P::PltChart2, P::PltChart3, P::PltChart4, P::PltChart5,
    P::PltChart6, P::PltChart7, P::PltChart8, P::PltChart9, P::PltChart10};
// clang-format on

constexpr int kLetters = 26;
constexpr int kTwoLetterColumns = kLetters + kLetters * kLetters; // ZZ = 702

// The index sheet: headings in row 2, columns B to F; their blanks set the
// column widths.
const char* const kLegendSheet = "Legend";
constexpr std::array<const char*, 5> kLegendHeadings = {
    "     N    ", "                             Plot Name                             ",
    "  Sheet Name  ", "  Chart Name  ", "          Status          "};
constexpr lxw_row_t kHeadingRow = 1;
constexpr lxw_col_t kNumberColumn = 1; // B
const char* const kComplete = "Complete";
// Bold headings are a little wider than their characters.
constexpr double kBoldWidthAllowance = 1.0;

// A data sheet: caption and axis titles at the top, then a pair of columns
// per curve: its name, "X" and "Y", then its points.
constexpr lxw_row_t kNameRow = 3;
constexpr lxw_row_t kXYRow = 4;
constexpr lxw_row_t kFirstPointRow = 5;
constexpr lxw_col_t kBackLinkColumn = 6; // G1
constexpr int kMaxCurvesPerSheet = LXW_COL_MAX / 2;

class EWorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw EWorkbookError(lxw_strerror(error));
}

template <typename T> T* created(T* object) {
    if (!object)
        throw EWorkbookError("the workbook could not take another sheet or chart");
    return object;
}

QString sheetName(const char* prefix, int k) {
    return QLatin1String(prefix) + QString::number(k);
}

// The axis titles as the plot window shows them.
QString xTitle(const TGraphPlot& plot) {
    return AxisTitle(plot.XCaption, plot.XUnits, plot.Units());
}

QString yTitle(const TGraphPlot& plot) {
    return AxisTitle(plot.YCaption, plot.YUnits, plot.Units());
}

// Depth plots keep depth growing downward, as their window shows them;
// elevation plots keep the larger elevation at the top, which a value axis
// shows without reversing.
bool reversedValueAxis(const TGraphPlot& plot) {
    return plot.XOnTop && !plot.Yreversed;
}

// A workbook is assembled in a hidden part file beside it, named after it
// with six more characters.
QString partPattern(const QFileInfo& target) {
    return QLatin1Char('.') + target.fileName() + QStringLiteral(".XXXXXX");
}

// Part files of this workbook left by an export that was killed: those no
// export has touched for ten minutes (one that is still being written is
// younger).
void removeAbandonedParts(const QFileInfo& target) {
    constexpr qint64 kAbandonedAfter_s = 600;
    QDir folder = target.absoluteDir();
    QString pattern = partPattern(target);
    pattern.replace(QStringLiteral("XXXXXX"), QStringLiteral("??????"));
    const QDateTime abandoned = QDateTime::currentDateTime().addSecs(-kAbandonedAfter_s);
    for (const QFileInfo& part : folder.entryInfoList({pattern}, QDir::Files | QDir::Hidden))
        if (part.lastModified() < abandoned)
            QFile::remove(part.absoluteFilePath());
}

int longestCurve(const TGraphPlot& plot) {
    int m = 0;
    for (int i = 0; i < plot.LineCount(); ++i)
        m = std::max(m, plot.Lines(i).Count());
    return m;
}

// One workbook being assembled; lxw writes the file when it is closed.
class TWorkbookWriter {
public:
    TWorkbookWriter(const QString& file, bool addMarkers)
        : fBook(workbook_new(QFile::encodeName(file).constData())), fAddMarkers(addMarkers) {
        if (!fBook)
            throw EWorkbookError(std::strerror(errno));
        fBold = workbook_add_format(fBook);
        format_set_bold(fBold);
        format_set_align(fBold, LXW_ALIGN_VERTICAL_CENTER);
    }
    ~TWorkbookWriter() {
        if (fBook)
            lxw_workbook_free(fBook);
    }
    TWorkbookWriter(const TWorkbookWriter&) = delete;
    TWorkbookWriter& operator=(const TWorkbookWriter&) = delete;

    void writeLegendHeadings(int graphs) {
        fLegend = created(workbook_add_worksheet(fBook, kLegendSheet));
        for (std::size_t i = 0; i < kLegendHeadings.size(); ++i) {
            const auto column = static_cast<lxw_col_t>(kNumberColumn + i);
            check(worksheet_write_string(fLegend, kHeadingRow, column, kLegendHeadings[i], fBold));
            check(worksheet_set_column(fLegend, column, column,
                                       static_cast<double>(std::strlen(kLegendHeadings[i])) +
                                           kBoldWidthAllowance,
                                       nullptr));
        }
        for (int k = 1; k <= graphs; ++k)
            check(worksheet_write_number(fLegend, legendRow(k), kNumberColumn, k, nullptr));
    }

    // Graph k (from 1): its row of the index, its data sheet and its chart
    // sheet. Answers whether the chart could show all its curves.
    bool writeGraph(const TGraphPlot& plot, int k) {
        const QByteArray page = sheetName("Page_", k).toUtf8();
        const QByteArray chartSheet = sheetName("Plot_", k).toUtf8();
        writeLegendRow(plot, k, page, chartSheet);
        writeData(plot, page);
        return writeChart(plot, page, chartSheet);
    }

    void close() {
        lxw_workbook* book = std::exchange(fBook, nullptr);
        check(workbook_close(book));
    }

private:
    static lxw_row_t legendRow(int k) { return static_cast<lxw_row_t>(kHeadingRow + k); }

    static void writeText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column,
                          const QString& text) {
        check(worksheet_write_string(sheet, row, column, text.toUtf8().constData(), nullptr));
    }

    static void writeLink(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column,
                          const QByteArray& target, const char* shown) {
        check(worksheet_write_url_opt(sheet, row, column, ("internal:" + target).constData(),
                                      nullptr, shown, nullptr));
    }

    void writeLegendRow(const TGraphPlot& plot, int k, const QByteArray& page,
                        const QByteArray& chartSheet) {
        const lxw_row_t row = legendRow(k);
        writeText(fLegend, row, kNumberColumn + 1, plot.Caption);
        writeLink(fLegend, row, kNumberColumn + 2, page + "!A1", page.constData());
        check(worksheet_write_string(fLegend, row, kNumberColumn + 3, chartSheet.constData(),
                                     nullptr));
        check(worksheet_write_string(fLegend, row, kNumberColumn + 4, kComplete, nullptr));
    }

    void writeData(const TGraphPlot& plot, const QByteArray& page) {
        if (plot.LineCount() > kMaxCurvesPerSheet)
            throw EWorkbookError(
                QStringLiteral("the graph \"%1\" has more curves than a sheet has columns")
                    .arg(plot.Caption)
                    .toStdString());
        lxw_worksheet* sheet = created(workbook_add_worksheet(fBook, page.constData()));
        writeText(sheet, 0, 0, plot.Caption);
        check(worksheet_write_string(sheet, 1, 0, "X", nullptr));
        writeText(sheet, 1, 1, xTitle(plot));
        check(worksheet_write_string(sheet, 2, 0, "Y", nullptr));
        writeText(sheet, 2, 1, yTitle(plot));
        writeLink(sheet, 0, kBackLinkColumn, QByteArray(kLegendSheet) + "!A1", nullptr);
        for (int c = 0; c < plot.LineCount(); ++c)
            writeCurve(sheet, plot.Lines(c), static_cast<lxw_col_t>(2 * c));
    }

    // Values go in as numbers, so that the chart plots them; a value that is
    // not a finite number leaves its cell empty.
    void writeCurve(lxw_worksheet* sheet, const TLine& curve, lxw_col_t xColumn) {
        writeText(sheet, kNameRow, xColumn, curve.LineName());
        check(worksheet_write_string(sheet, kXYRow, xColumn, "X", nullptr));
        check(worksheet_write_string(sheet, kXYRow, xColumn + 1, "Y", nullptr));
        for (int j = 0; j < curve.Count(); ++j) {
            const auto row = static_cast<lxw_row_t>(kFirstPointRow + j);
            const TFloatPoint& point = curve.Data(j);
            if (std::isfinite(point.x))
                check(worksheet_write_number(sheet, row, xColumn, point.x, nullptr));
            if (std::isfinite(point.y))
                check(worksheet_write_number(sheet, row, xColumn + 1, point.y, nullptr));
        }
    }

    // A scatter chart with straight lines, one series per curve up to the
    // chart's limit, each over the rows of the longest curve.
    bool writeChart(const TGraphPlot& plot, const QByteArray& page, const QByteArray& chartSheet) {
        lxw_chart* chart =
            created(workbook_add_chart(fBook, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS));
        chart_title_off(chart);
        const int m = longestCurve(plot);
        const int series = std::min(plot.LineCount(), kMaxChartSeries);
        const auto lastRow = static_cast<lxw_row_t>(kFirstPointRow + m - 1);
        for (int c = 0; c < series; ++c) {
            const auto x = static_cast<lxw_col_t>(2 * c);
            lxw_chart_series* s = created(chart_add_series(chart, nullptr, nullptr));
            chart_series_set_name_range(s, page.constData(), kNameRow, x);
            chart_series_set_categories(s, page.constData(), kFirstPointRow, x, lastRow, x);
            chart_series_set_values(s, page.constData(), kFirstPointRow, x + 1, lastRow, x + 1);
            if (!fAddMarkers)
                chart_series_set_marker_type(s, LXW_CHART_MARKER_NONE);
        }
        chart_axis_set_name(chart->x_axis, xTitle(plot).toUtf8().constData());
        chart_axis_set_name(chart->y_axis, yTitle(plot).toUtf8().constData());
        chart_axis_major_gridlines_set_visible(chart->x_axis, LXW_TRUE);
        chart_axis_major_gridlines_set_visible(chart->y_axis, LXW_TRUE);
        if (reversedValueAxis(plot))
            chart_axis_set_reverse(chart->y_axis);
        lxw_chartsheet* sheet = created(workbook_add_chartsheet(fBook, chartSheet.constData()));
        check(chartsheet_set_chart(sheet, chart));
        return plot.LineCount() <= kMaxChartSeries;
    }

    lxw_workbook* fBook;
    bool fAddMarkers;
    lxw_format* fBold = nullptr;
    lxw_worksheet* fLegend = nullptr;
};

// The permissions a new workbook gets: those of the file it replaces, or
// readable by all and writable by its owner.
QFileDevice::Permissions workbookPermissions(const QFileInfo& target) {
    if (target.exists())
        return target.permissions();
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
           QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
}

TWorkbookOutcome failure(const QString& reason) {
    TWorkbookOutcome outcome;
    outcome.Error = reason;
    return outcome;
}

} // namespace

std::span<const TPlotModels::Id> ExportOrder() {
    return kExportOrder;
}

bool Exportable(const TGraphPlot& plot) {
    return longestCurve(plot) > 0;
}

QString ColumnLetters(int column) {
    if (column < 1 || column > kTwoLetterColumns)
        return {};
    const auto letter = [](int n) { return QChar(u'A' + n - 1); };
    if (column <= kLetters)
        return letter(column);
    return QString(letter((column - 1) / kLetters)) + letter((column - 1) % kLetters + 1);
}

TWorkbookOutcome WriteWorkbook(const QString& file, std::span<const TGraphPlot* const> graphs,
                               bool addMarkers) {
    for (const TGraphPlot* graph : graphs)
        if (!Exportable(*graph))
            return failure(
                QStringLiteral("the graph \"%1\" holds no points to chart").arg(graph->Caption));
    const QFileInfo target(file);
    removeAbandonedParts(target);
    QTemporaryFile part(target.absoluteDir().filePath(partPattern(target)));
    if (!part.open())
        return failure(part.errorString());
    part.close();
    TWorkbookOutcome outcome;
    try {
        TWorkbookWriter book(part.fileName(), addMarkers);
        book.writeLegendHeadings(static_cast<int>(graphs.size()));
        for (std::size_t i = 0; i < graphs.size(); ++i)
            if (!book.writeGraph(*graphs[i], static_cast<int>(i) + 1))
                outcome.more255 = true;
        book.close();
    } catch (const EWorkbookError& e) {
        return failure(QString::fromUtf8(e.what()));
    }
    part.setPermissions(workbookPermissions(target));
    if (std::rename(QFile::encodeName(part.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return failure(QString::fromLocal8Bit(std::strerror(errno)));
    part.setAutoRemove(false);
    outcome.Written = true;
    return outcome;
}
