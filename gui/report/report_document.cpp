/*
 * Writes the calculation report's body as one HTML string, in a fixed order of sections built from
 * a single TReportData. The order is: title block, run state, soil profile, shaft, methods,
 * results, load test, warnings and the appendix heading. Values the engine holds in feet, tons and
 * cubic yards are converted when the project is in SI, and the unit labels follow the project's
 * system. Figures enter the body only as image tags whose source names the figure. The appendix
 * tables are built on worker threads as TReportTable rows, to be paged separately.
 */
#include "report_document.h"
#include "report_html.h"

#include "analysis/parallel_cases.h"
#include "import_review.h"
#include "load_test_section.h"
#include "method_notes.h"
#include "project_glance.h"
#include "project_tables.h"

#include "input/soil_type.h"
#include "input/unit_conversion.h"
#include "output/result_code.h"
#include "report/input_echo.h"
#include "settlement/curve_kind.h"
#include "settlement/settlement_output.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <iterator>
#include <set>

namespace {

using namespace reporthtml;
using qarvo::api::CaseAnalysis;
using qarvo::capacity::CapacityAtDepth;

// A threshold below the 1e10 the engine uses, so any such value is caught whatever its rounding.
constexpr double kNoLimit = 1e9;

// A centred image, sized in points from the figure, with its escaped caption in italics below it.
QString figureHtml(const TReportFigure& figure) {
    return QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\"><br><i>%4</i></p>")
        .arg(FigureSource(figure.name))
        .arg(figure.size_pt.width())
        .arg(figure.size_pt.height())
        .arg(escaped(figure.caption));
}

// Matching is by prefix and keeps the figures' order, so "design-chart" takes "design-chart-1",
// "design-chart-2" and so on. No match gives an empty string.
QString figuresNamed(const std::vector<TReportFigure>& figures, const QString& prefix) {
    QString html;
    for (const TReportFigure& figure : figures)
        if (figure.name.startsWith(prefix))
            html += figureHtml(figure);
    return html;
}

// "1 warning", "2 warnings".
QString counted(int count, const char* noun) {
    // Zero also takes the plural: counted(0, "error") gives "0 errors".
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(noun)).arg(count == 1 ? "" : "s");
}

// A fixed number of decimals: number(2.5, 2) gives "2.50".
QString number(double value, int decimals) { return QString::number(value, 'f', decimals); }

// Values of the input, in the shortest form that gives them whole.
QString shortest(double value) { return QString::number(value, 'g', 6); }

// The unit system comes from the program data, while the layer tables use the engine project's
// units.
bool isSI(const TReportData& data) { return data.project->Units() == UnitSystem::SI; }

QString lengthUnit(const TReportData& data) { return isSI(data) ? QStringLiteral("m") : QStringLiteral("ft"); }
QString forceUnit(const TReportData& data) { return isSI(data) ? QStringLiteral("kN") : QStringLiteral("tons"); }

// --- the title block ---

QString signatureLine(const QString& name) {
    // An empty name becomes a line of underscores to sign by hand.
    return name.isEmpty() ? QStringLiteral("______________________________") : name;
}

// The signers' rows come before the items of the first glance section, so ProjectGlance must give
// at least one section. Its "Title" item is skipped because the title is already the heading.
QString titleBlock(const TReportData& data, const TReportSigners& signers) {
    const TProgramData& p = *data.project;
    QString html = QStringLiteral("<h1>") + escaped(p.Title) + QStringLiteral("</h1>");
    std::vector<QStringList> rows{
        {QStringLiteral("Project file"), QFileInfo(data.projectFile).fileName()},
        {QStringLiteral("Run"), QLocale::c().toString(data.runTime, QStringLiteral("yyyy-MM-dd HH:mm"))},
        {QStringLiteral("Prepared by"), signatureLine(signers.preparedBy)},
        {QStringLiteral("Checked by"), signatureLine(signers.checkedBy)},
    };
    const std::vector<TGlanceSection> glance = ProjectGlance(p);
    for (const TGlanceItem& item : glance.front().items)
        if (item.label != QLatin1String("Title"))
            rows.push_back({item.label, item.value});
    // In LRFD mode the factors are given layer by layer in the soil profile, not here.
    if (p.NLRFD == 1)
        rows.push_back({QStringLiteral("Resistance factors"), QStringLiteral("per layer, in the soil profile")});
    html += table({}, rows);
    return html;
}

QString runState(const TReportData& data) {
    const TResultsSummary& s = data.summary;
    QString html;
    // A nonzero code means the run stopped early, and its meaning comes from the engine's table of
    // result codes.
    if (s.code != 0)
        html += paragraph(QStringLiteral("The run ended with result code %1: %2. The report gives what was "
                                         "computed before it ended.")
                              .arg(s.code)
                              .arg(QString::fromLatin1(qarvo::output::resultMeaning(s.code))));
    if (!s.messages.isEmpty())
        html += paragraph(QStringLiteral("The run gave %1 and %2; they are listed in full under \"Warnings and "
                                         "errors\".")
                              .arg(counted(s.warnings(), "warning"), counted(s.errors(), "error")));
    // Nothing is boxed when there is nothing to say, so a clean run adds no empty frame.
    return html.isEmpty() ? html : boxed(html);
}

// --- the soil profile ---

QString layerTable(const qarvo::input::Layer& layer, int number, const TReportData& data) {
    const qarvo::input::UnitSystem units = data.engineProject.units;
    // The engine's echo of the layer, once at its top (0) and once at its bottom (1). The two
    // lists are paired line by line.
    const std::vector<qarvo::report::EchoLine> top = qarvo::report::layerEndEcho(layer, 0, units);
    const std::vector<qarvo::report::EchoLine> bottom = qarvo::report::layerEndEcho(layer, 1, units);
    // Values get five significant digits and the line's trimmed marker. A limit at or above
    // kNoLimit reads "no limit".
    const auto shown = [](const qarvo::report::EchoLine& line) {
        // The engine holds a limit that was not given as 1e10.
        if (*line.value >= kNoLimit && line.label.rfind("MAXIMUM", 0) == 0)
            return QStringLiteral("no limit");
        return QString::number(*line.value, 'g', 5) + QString::fromStdString(line.marker).trimmed();
    };
    std::vector<QStringList> rows;
    // Pairing stops at the shorter list. A line without a value is a label row with empty Top and
    // Bottom cells.
    for (std::size_t i = 0; i < top.size() && i < bottom.size(); ++i) {
        const QString label = QString::fromStdString(top[i].label);
        if (!top[i].value)
            rows.push_back({label, QString(), QString()});
        else
            rows.push_back({label, shown(top[i]), shown(bottom[i])});
    }
    // The resistance factors are one value per layer, so they fill only the Top column.
    if (data.project->NLRFD == 1) {
        rows.push_back({QStringLiteral("LRFD RESISTANCE FACTOR (SIDE FRICTION)"), shortest(layer.lrfdSideFactor),
                        QString()});
        rows.push_back({QStringLiteral("LRFD RESISTANCE FACTOR (TIP RESISTANCE)"), shortest(layer.lrfdTipFactor),
                        QString()});
    }
    // Soil types are numbered from 1, so type 1 takes the first name. A type outside the list
    // gives an empty name. Depths are held in feet and converted for SI, so a layer from 10 to 25
    // ft reads "3.048 to 7.62 m".
    const QString title = QStringLiteral("Layer %1: %2, %3 to %4 %5")
                              .arg(number)
                              .arg(TProjectTables::SoilTypeNames().value(layer.type - 1))
                              .arg(shortest(isSI(data) ? qarvo::input::metresFromFeet(layer.top_ft) : layer.top_ft))
                              .arg(shortest(isSI(data) ? qarvo::input::metresFromFeet(layer.bottom_ft)
                                                       : layer.bottom_ft))
                              .arg(lengthUnit(data));
    return heading(title, 3) + table({QStringLiteral("Parameter"), QStringLiteral("Top"), QStringLiteral("Bottom")}, rows);
}

// Where an imported profile's values came from, as the import's review
// beside the project says.
QString importReview(const TReportData& data) {
    QString error;
    const std::optional<QStringList> review = ReadImportReview(data.projectFile, error);
    // A review that exists but cannot be read is reported in the text. A project without a review
    // adds nothing.
    if (!error.isEmpty())
        return paragraph(QStringLiteral("The review of the profile's import cannot be read: %1").arg(error));
    if (!review)
        return {};
    // pre-wrap keeps the review's line layout but lets long lines wrap on the page.
    return heading(QStringLiteral("Where the profile came from"), 3) +
           QStringLiteral("<pre style=\"white-space: pre-wrap\">") + escaped(review->join(QLatin1Char('\n'))) +
           QStringLiteral("</pre>");
}

QString soilProfile(const TReportData& data, const std::vector<TReportFigure>& figures) {
    QString html = heading(QStringLiteral("Soil profile"));
    html += paragraph(QStringLiteral("Water table at %1 %2 below the ground surface. Values marked (*) were "
                                     "estimated by the program from the other parameters.")
                          .arg(shortest(data.project->WTD), lengthUnit(data)));
    // Layers are numbered from 1 in the engine project's order.
    int number = 0;
    for (const qarvo::input::Layer& layer : data.engineProject.layers)
        html += layerTable(layer, ++number, data);
    // The elevation figure closes the section, after the import review.
    return html + importReview(data) + figuresNamed(figures, QStringLiteral("elevation"));
}

// --- the shaft and the methods ---

QString shaftSection(const TReportData& data) {
    std::vector<QStringList> rows;
    // Only the glance section titled "Shaft" is used. Its items become a two-column table without
    // headings.
    for (const TGlanceSection& section : ProjectGlance(*data.project))
        if (section.title == QLatin1String("Shaft"))
            for (const TGlanceItem& item : section.items)
                rows.push_back({item.label, item.value});
    return heading(QStringLiteral("Shaft")) + table({}, rows);
}

QString methodsSection(const TReportData& data) {
    QString html = heading(QStringLiteral("Methods"));
    // One note per distinct soil type, and for type 1 per sand method as well. Other types are
    // keyed with method 0, so three clay layers give a single note.
    std::set<std::pair<int, int>> seen;
    for (const qarvo::input::Layer& layer : data.engineProject.layers) {
        const int sandMethod = layer.type == 1 ? layer.sandMethod : 0;
        // The pair is recorded before the note is looked up, so a type without a note is skipped
        // once and not looked up again.
        if (!seen.insert({layer.type, sandMethod}).second)
            continue;
        // Type 1 passes its sand method; every other type passes a fixed 2.
        const TMethodNote note = MethodNote(layer.type, layer.type == 1 ? sandMethod : 2);
        if (note.soilType.isEmpty())
            continue;
        html += heading(note.soilType, 3);
        html += paragraph(QStringLiteral("Side resistance: ") + note.side);
        html += paragraph(QStringLiteral("Tip resistance: ") + note.tip);
        html += paragraph(QStringLiteral("Load transfer: ") + note.loadTransfer);
        // The sources go in small print, joined by spaces.
        html += QStringLiteral("<p><small>") + escaped(note.sources.join(QStringLiteral(" "))) +
                QStringLiteral("</small></p>");
    }
    return html;
}

// --- the results ---

// Up to this many cases the results section gives their summary; a run of
// more gives it as the first table of the appendix, one row per case.
constexpr std::size_t kCasesInResults = 10;

QStringList summaryHeadings(const TReportData& data) {
    QStringList headings = SummaryHeadings(data.summary);
    // SummaryHeadings may break a heading over lines. Here the breaks become spaces, and the
    // table's own layout wraps the words.
    for (QString& h : headings)
        h.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return headings;
}

TReportTable summaryRows(const TReportData& data) {
    // The appendix form of the summary, with one row per case in the run's order.
    TReportTable table{QStringLiteral("Summary of every case"), summaryHeadings(data), {}};
    for (const qarvo::api::CaseSummary& c : data.summary.cases)
        table.rows.push_back(SummaryRow(data.summary, c));
    return table;
}

// One column per case, a few cases to a table, so that the quantities
// read down the page.
QString summaryTable(const TReportData& data) {
    // The same kCasesInResults test as in appendix(), so the summary appears exactly once, either
    // here or there.
    if (data.summary.cases.size() > kCasesInResults)
        return paragraph(QStringLiteral("The run analysed %1 cases: their summary is the first table of the "
                                        "appendix, one row per case.")
                             .arg(data.summary.cases.size()));
    // The summary turned on its side: each case's SummaryRow becomes a column, headed by that
    // row's first entry. Seven cases give one table of five columns and one of two.
    constexpr std::size_t kCasesPerTable = 5;
    const std::vector<qarvo::api::CaseSummary>& cases = data.summary.cases;
    const QStringList quantities = summaryHeadings(data);
    QString html;
    for (std::size_t first = 0; first < cases.size(); first += kCasesPerTable) {
        const std::size_t end = std::min(cases.size(), first + kCasesPerTable);
        std::vector<QStringList> columns;
        for (std::size_t i = first; i < end; ++i)
            columns.push_back(SummaryRow(data.summary, cases[i]));
        QStringList headings{QStringLiteral("Case")};
        for (const QStringList& column : columns)
            headings << column.first();
        std::vector<QStringList> rows;
        // The loop starts at 1 because entry 0 of each row is the case label, already used as the
        // column heading. value(k) leaves a cell empty when a row is shorter than the headings.
        for (qsizetype k = 1; k < quantities.size(); ++k) {
            QStringList cells{quantities[k]};
            for (const QStringList& column : columns)
                cells << column.value(k);
            rows.push_back(cells);
        }
        html += table(headings, rows);
    }
    return html;
}

QString mostEfficientShaft(const TReportData& data) {
    // The paragraph appears only when the run found a most efficient shaft.
    if (!data.results.mostEfficientShaft)
        return {};
    const auto& m = *data.results.mostEfficientShaft;
    const auto length = [&](double ft) { return isSI(data) ? qarvo::input::metresFromFeet(ft) : ft; };
    const auto force = [&](double tons) { return isSI(data) ? qarvo::input::kNFromTons(tons) : tons; };
    // %4 stands for the length unit three times; lengths and the force are converted for SI and
    // given to two decimals.
    return paragraph(QStringLiteral("The most efficient shaft of the run (the most ultimate capacity per volume of "
                                    "concrete): diameter %1 %4, base %2 %4, length %3 %4, ultimate capacity %5 %6.")
                         .arg(number(length(m.stemDiameter_ft), 2), number(length(m.baseDiameter_ft), 2),
                              number(length(m.length_ft), 2), lengthUnit(data), number(force(m.QU_tons), 2),
                              forceUnit(data)));
}

// The figures follow the summary in a fixed order of name prefixes. Each prefix matches a
// different set of names, so no figure is shown twice.
QString resultsSection(const TReportData& data, const std::vector<TReportFigure>& figures) {
    QString html = heading(QStringLiteral("Results"));
    html += paragraph(QStringLiteral("Every case of the run at its tip: the capacity, the settlement at the load "
                                     "named below read from each load-settlement curve by linear interpolation "
                                     "(\"beyond the computed curve\" when the load exceeds the curve's last "
                                     "point), and how the case ended."));
    html += summaryTable(data);
    html += paragraph(SettlementLoadText(data.summary) + QLatin1Char('.'));
    html += mostEfficientShaft(data);
    html += figuresNamed(figures, QStringLiteral("capacity"));
    html += figuresNamed(figures, QStringLiteral("design-capacity"));
    html += figuresNamed(figures, QStringLiteral("total-capacity"));
    html += figuresNamed(figures, QStringLiteral("design-total-capacity"));
    html += figuresNamed(figures, QStringLiteral("settlement"));
    html += figuresNamed(figures, QStringLiteral("design-chart"));
    return html;
}

QString messagesSection(const TReportData& data) {
    QString html = heading(QStringLiteral("Warnings and errors"));
    // An empty list still gets its heading and a sentence saying there was nothing.
    if (data.summary.messages.isEmpty())
        return html + paragraph(QStringLiteral("The run gave no warning and no error."));
    // Each message is escaped into a list item, and the whole list is boxed.
    QString list = QStringLiteral("<ul>");
    for (const QString& message : data.summary.messages)
        list += QStringLiteral("<li>") + escaped(message) + QStringLiteral("</li>");
    return html + boxed(list + QStringLiteral("</ul>"));
}

// --- the appendix ---

TReportTable capacityTable(const CaseAnalysis& c, const TReportData& data) {
    // Lengths are given to 2 decimals in metres or 1 in feet, forces to 1 decimal in kN or 2 in
    // tons, and volumes to 2 decimals.
    const bool si = isSI(data);
    const bool lrfd = data.project->NLRFD == 1;
    const auto length = [si](double ft) { return number(si ? qarvo::input::metresFromFeet(ft) : ft, si ? 2 : 1); };
    const auto force = [si](double tons) { return number(si ? qarvo::input::kNFromTons(tons) : tons, si ? 1 : 2); };
    const QString L = lengthUnit(data);
    const QString F = forceUnit(data);
    const QString V = si ? QStringLiteral("m³") : QStringLiteral("cu yd");
    // For uplift the fourth column is headed WT but still shows QB_tons. In LRFD mode the last two
    // columns hold the factored QS and QU instead of QBD and QDN.
    TReportTable table{QStringLiteral("Capacity of case %1").arg(c.caseNumber()),
                       {QStringLiteral("Depth (%1)").arg(L), QStringLiteral("Volume (%1)").arg(V),
                        QStringLiteral("QS (%1)").arg(F),
                        QStringLiteral("%1 (%2)").arg(data.summary.uplift ? "WT" : "QB", F),
                        QStringLiteral("QU (%1)").arg(F),
                        lrfd ? QStringLiteral("Factored QS (%1)").arg(F) : QStringLiteral("QBD (%1)").arg(F),
                        lrfd ? QStringLiteral("Factored QU (%1)").arg(F) : QStringLiteral("QDN (%1)").arg(F)},
                       {}};
    for (const CapacityAtDepth& r : c.capacity.table)
        table.rows.push_back({length(r.depth_ft),
                              number(si ? qarvo::input::cubicMetresFromCubicYards(r.volume_cuyd) : r.volume_cuyd, 2),
                              force(r.QS_tons), force(r.QB_tons), force(r.QU_tons),
                              force(lrfd ? r.lrfdQS_tons : r.QBD_tons), force(lrfd ? r.lrfdQU_tons : r.QDN_tons)});
    return table;
}

// Values are printed as they are given, with 5 significant digits for loads and 4 for movements.
// Callers must pass rows already in output units.
TReportTable settlementTable(const QString& title, const std::vector<qarvo::settlement::LoadSettlementOutput>& rows,
                             const TReportData& data) {
    const QString F = forceUnit(data);
    const QString w = isSI(data) ? QStringLiteral("m") : QStringLiteral("in");
    TReportTable table{title,
                       {QStringLiteral("Top load (%1)").arg(F), QStringLiteral("Top movement (%1)").arg(w),
                        QStringLiteral("Tip load (%1)").arg(F), QStringLiteral("Tip movement (%1)").arg(w)},
                       {}};
    for (const auto& r : rows)
        table.rows.push_back({QString::number(r.topLoad, 'g', 5), QString::number(r.topMovement, 'g', 4),
                              QString::number(r.tipLoad, 'g', 5), QString::number(r.tipMovement, 'g', 4)});
    return table;
}

void addSettlementTables(std::vector<TReportTable>& tables, const CaseAnalysis& c, const TReportData& data) {
    // A case without settlement results adds only its capacity table.
    if (!c.settlement)
        return;
    // There is one table per settlement pass, named by its curve kind, with rows put into output
    // units first. The rock tip's rows are passed as they are.
    for (const auto& pass : c.settlement->passes)
        tables.push_back(settlementTable(
            QStringLiteral("Load and settlement of case %1, %2 curve")
                .arg(c.caseNumber())
                .arg(QString::fromStdString(std::string(qarvo::settlement::curveKindName(pass.kind)))),
            qarvo::settlement::inOutputUnits(pass.rows, data.engineProject.units), data));
    if (c.settlement->rockTip)
        tables.push_back(settlementTable(QStringLiteral("Load and settlement of case %1, rock tip").arg(c.caseNumber()),
                                         c.settlement->rockTip->rows, data));
}

// The cases' tables are put together on the run's threads: a run of
// thousands of cases has millions of values to format.
std::vector<TReportTable> appendix(const TReportData& data) {
    // Each case writes only its own slot of perCase. The tables therefore come out in case order,
    // however the threads finish.
    const std::vector<CaseAnalysis>& cases = data.results.cases;
    std::vector<std::vector<TReportTable>> perCase(cases.size());
    qarvo::analysis::CaseWorkers workers(qarvo::analysis::threadCount(0));
    workers.forEachIndex(cases.size(), [&](std::size_t i) {
        perCase[i].push_back(capacityTable(cases[i], data));
        addSettlementTables(perCase[i], cases[i], data);
    });
    std::vector<TReportTable> tables;
    // When the summary was too long for the results section, it goes first here.
    if (data.summary.cases.size() > kCasesInResults)
        tables.push_back(summaryRows(data));
    for (std::vector<TReportTable>& caseTables : perCase)
        std::move(caseTables.begin(), caseTables.end(), std::back_inserter(tables));
    return tables;
}

} // namespace

// A figure named "elevation" becomes the image source "figure:elevation".
QString FigureSource(const QString& name) { return QStringLiteral("figure:") + name; }

TReportText ReportText(const TReportData& data, const TReportSigners& signers,
                       const std::vector<TReportFigure>& figures) {
    TReportText text;
    text.title = data.project->Title;
    text.fileName = QFileInfo(data.projectFile).fileName();
    // The run time is formatted in the C locale, so it reads the same on every system.
    text.footer = QStringLiteral("Qarvo %1, run of %2")
                      .arg(QStringLiteral(QARVO_VERSION_TEXT),
                           QLocale::c().toString(data.runTime, QStringLiteral("yyyy-MM-dd HH:mm")));
    // The sections are joined in reading order. The appendix heading ends the body, and its tables
    // are laid out from text.appendix.
    text.body = titleBlock(data, signers) + runState(data) + soilProfile(data, figures) + shaftSection(data) +
                methodsSection(data) + resultsSection(data, figures) +
                LoadTestSection(data.projectFile, data.engineProject) + messagesSection(data) +
                heading(QStringLiteral("Appendix: tables")) +
                paragraph(QStringLiteral("The capacity table and the load-settlement tables of every case follow."));
    text.appendix = appendix(data);
    return text;
}
