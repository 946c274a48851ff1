// The results summary of a project's last run. The saved project file is
// read and analysed in-process by the engine the run used, so that every
// number is the one the report prints, in full precision; the summary
// also reads the settlement at the design load from each load-settlement
// curve, which the report does not give.
#pragma once

#include "api/case_summary.h"

#include <QString>
#include <QStringList>

#include <vector>

struct TResultsSummary {
    QString error; // why there is no summary (the file cannot be read); empty otherwise
    bool si = false;
    bool lrfd = false;
    bool uplift = false;
    int code = 0; // the run's result code
    std::vector<qarvo::api::CaseSummary> cases;
    QStringList messages; // every warning and error, in the order of the run notes

    int warnings() const;
    int errors() const;
};

// The summary of the results of `project`; `readWarnings` are what the
// reading of its file replaced or estimated.
TResultsSummary SummariseResults(const qarvo::api::Project& project, const qarvo::api::RunResults& results,
                                 const std::vector<qarvo::output::RunMessage>& readWarnings);
// The same for a saved project, read and analysed here.
TResultsSummary SummariseProjectFile(const QString& projectFile);

// The summary as the results table shows it: the column headings with
// their units, and one row of texts per case.
QStringList SummaryHeadings(const TResultsSummary& summary);
QStringList SummaryRow(const TResultsSummary& summary, const qarvo::api::CaseSummary& c);
// What the settlement columns are read at ("at the design load of 400
// tons", "at the allowable capacity QDN at the tip").
QString SettlementLoadText(const TResultsSummary& summary);
