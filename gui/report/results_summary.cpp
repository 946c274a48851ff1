/*
 * Turns a project and its analysis into a TResultsSummary for the report. The summary holds unit,
 * design-method and uplift flags, per-case summaries, and every message as one line of text.
 * SummariseProjectFile reads and analyses a project file, or returns a summary holding only an
 * error. SummaryHeadings and SummaryRow give the case table's fourteen columns in the same order,
 * formatted for the summary's units. SettlementLoadText describes the load of the settlement
 * columns from the first case alone.
 */
#include "results_summary.h"

#include "units.h"

#include "input/unit_conversion.h"
#include "output/result_code.h"
#include "output/run_message.h"

#include <QFile>

#include <cmath>

namespace {

using qarvo::api::CaseSummary;
using qarvo::api::SettlementLoadBasis;
using qarvo::output::MessageKind;
using qarvo::output::RunMessage;

// Settlement columns, in the order of the load-settlement passes.
const char* const kCurves[] = {"trend", "upper-bound", "lower-bound"};

// Gives "Kind (where): text", and where names only what is known: a case above 0, a layer above 0,
// a depth that is not NaN, shown in metres in SI. With case 3 and layer 2 and no depth, this reads
// "Warning (case 3, layer 2): …". chopped drops the last ", ", and simplified folds the text's
// line breaks.
QString messageText(const RunMessage& m, int caseNumber, bool si) {
    QString where;
    if (caseNumber > 0)
        where += QStringLiteral("case %1, ").arg(caseNumber);
    if (m.layer > 0)
        where += QStringLiteral("layer %1, ").arg(m.layer);
    if (!std::isnan(m.depth_ft))
        where += QStringLiteral("depth %1 %2, ")
                     .arg(QString::number(si ? qarvo::input::metresFromFeet(m.depth_ft) : m.depth_ft, 'f', 2),
                          si ? QStringLiteral("m") : QStringLiteral("ft"));
    const QString kind = m.kind == MessageKind::Error ? QStringLiteral("Error") : QStringLiteral("Warning");
    const std::string text = m.text.empty() ? qarvo::output::plainText(m.lines) : m.text;
    return QStringLiteral("%1 (%2): %3").arg(kind, where.chopped(where.isEmpty() ? 0 : 2),
                                              QString::fromStdString(text).simplified());
}

// Case number 0 is used for run-wide messages, so no case is named.
void collectMessages(TResultsSummary& summary, const std::vector<RunMessage>& messages, int caseNumber) {
    for (const RunMessage& m : messages)
        summary.messages << messageText(m, caseNumber, summary.si);
}

QString unitOf(const char* symbol, const TResultsSummary& summary) {
    return unitDisplayText(QLatin1String(symbol), summary.si ? UnitSystem::SI : UnitSystem::English);
}

// Decimals follow the units: lengths take 3 in SI and 2 otherwise, and forces take 1 in SI and 2
// otherwise.
QString length(double value, const TResultsSummary& summary) {
    return QString::number(value, 'f', summary.si ? 3 : 2);
}

QString force(double value, const TResultsSummary& summary) {
    return QString::number(value, 'f', summary.si ? 1 : 2);
}

// Settlements in inches, or in millimetres in SI (the engine gives metres).
QString settlement(const CaseSummary& c, const char* curve, const TResultsSummary& summary) {
    // The first matching reading wins, and a "rock tip" reading fills the trend column. A reading
    // with no movement is beyond the curve, and no reading gives a dash. In SI, 0.0125 m shows as
    // "12.50".
    for (const qarvo::api::SettlementReading& reading : c.settlements)
        if (reading.curve == curve || (reading.curve == "rock tip" && curve == kCurves[0])) {
            if (!reading.movement)
                return QStringLiteral("beyond the computed curve");
            return summary.si ? QString::number(*reading.movement * 1000.0, 'f', 2)
                              : QString::number(*reading.movement, 'f', 3);
        }
    return QStringLiteral("–");
}

} // namespace

// Sums the per-case counts, and errors() does the same.
int TResultsSummary::warnings() const {
    int n = 0;
    for (const CaseSummary& c : cases)
        n += c.warnings;
    return n;
}

int TResultsSummary::errors() const {
    int n = 0;
    for (const CaseSummary& c : cases)
        n += c.errors;
    return n;
}

// NLRFD 1 marks LRFD and KCYCL 2 marks uplift. Messages are listed in this order: read warnings,
// run messages, then each case's messages in the order of results.cases.
TResultsSummary SummariseResults(const qarvo::api::Project& project, const qarvo::api::RunResults& results,
                                 const std::vector<RunMessage>& readWarnings) {
    TResultsSummary summary;
    summary.si = project.units == qarvo::input::UnitSystem::SI;
    summary.lrfd = project.control.NLRFD == 1;
    summary.uplift = project.control.KCYCL == 2;
    summary.code = static_cast<int>(results.code);
    summary.cases = qarvo::api::summariseCases(results, project, readWarnings);
    collectMessages(summary, readWarnings, 0);
    collectMessages(summary, results.messages, 0);
    for (const qarvo::api::CaseAnalysis& c : results.cases)
        collectMessages(summary, c.messages, c.caseNumber());
    return summary;
}

// On a failed read, only error is set, from the reader's message or a general one.
TResultsSummary SummariseProjectFile(const QString& projectFile) {
    const qarvo::api::ProjectRead read = qarvo::api::readProjectFile(QFile::encodeName(projectFile).toStdString());
    if (!read.project) {
        TResultsSummary summary;
        summary.error = read.error ? QString::fromStdString(read.error->message)
                                   : QStringLiteral("The project file cannot be read");
        return summary;
    }
    return SummariseResults(*read.project, qarvo::api::analyse(*read.project), read.warnings);
}

// A "\n" puts each unit on the heading's second line. The first case decides the length heading,
// and uplift names the base column WT. The columns match SummaryRow's order.
QStringList SummaryHeadings(const TResultsSummary& summary) {
    const QString L = QStringLiteral("\n(%1)").arg(unitOf("L2", summary));
    const QString F = QStringLiteral("\n(%1)").arg(unitOf("F2", summary));
    const QString w = QStringLiteral(" (%1)").arg(unitOf("L1", summary));
    const bool designLoad = !summary.cases.empty() && summary.cases.front().designLoadAsked;
    return {QStringLiteral("Case"),
            QStringLiteral("Diameter") + L,
            designLoad ? QStringLiteral("Length for the\ndesign load (%1)").arg(unitOf("L2", summary))
                       : QStringLiteral("Length") + L,
            QStringLiteral("QS") + F,
            (summary.uplift ? QStringLiteral("WT") : QStringLiteral("QB")) + F,
            QStringLiteral("QU") + F,
            (summary.lrfd ? QStringLiteral("Factored") : QStringLiteral("Allowable QDN")) + F,
            QStringLiteral("Volume\n(%1)").arg(summary.si ? QStringLiteral("m³") : QStringLiteral("cu yd")),
            QStringLiteral("Settlement,\ntrend") + w,
            QStringLiteral("Settlement,\nupper bound") + w,
            QStringLiteral("Settlement,\nlower bound") + w,
            QStringLiteral("Result"),
            QStringLiteral("Warnings"),
            QStringLiteral("Errors")};
}

// A length that was not found shows as text. Column five is always QB, even under a WT heading.
QStringList SummaryRow(const TResultsSummary& summary, const CaseSummary& c) {
    return {QString::number(c.number),
            length(c.diameter, summary),
            c.lengthFound ? length(c.length, summary) : QStringLiteral("not found"),
            force(c.QS, summary),
            force(c.QB, summary),
            force(c.QU, summary),
            force(c.designCapacity, summary),
            QString::number(c.volume, 'f', summary.si ? 1 : 2),
            settlement(c, kCurves[0], summary),
            settlement(c, kCurves[1], summary),
            settlement(c, kCurves[2], summary),
            QString::fromLatin1(qarvo::output::resultMeaning(static_cast<int>(c.code))),
            QString::number(c.warnings),
            QString::number(c.errors)};
}

// Empty without cases. The first case's basis speaks for all cases, and AllowableCapacity leaves
// the switch for the final return.
QString SettlementLoadText(const TResultsSummary& summary) {
    if (summary.cases.empty())
        return {};
    const CaseSummary& first = summary.cases.front();
    switch (first.settlementBasis) {
    case SettlementLoadBasis::DesignLoad:
        return QStringLiteral("Settlements at the design load of %1 %2")
            .arg(force(first.settlementLoad, summary), unitOf("F2", summary));
    case SettlementLoadBasis::FactoredCapacity:
        return QStringLiteral("Settlements at each case's factored capacity at its tip");
    case SettlementLoadBasis::AllowableCapacity:
        break;
    }
    return QStringLiteral("Settlements at each case's allowable capacity QDN at its tip");
}
