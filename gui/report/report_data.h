// What a calculation report is made of: the project with its soil
// profile, the graphs of its last run (its plot data file), and that run's
// results computed again in-process from the saved project by the engine
// the run used, so that the report gives the engine's numbers in full
// precision. A project changed since its last run has no report data: the
// report never gives numbers of another version of the project.
#pragma once

#include "plot_models.h"
#include "program_data.h"
#include "project_tables.h"
#include "results_summary.h"

#include "api/analysis.h"

#include <QDateTime>
#include <QString>

#include <memory>

struct TReportSigners {
    QString preparedBy; // empty: a line left blank to sign by hand
    QString checkedBy;
};

struct TReportData {
    QString projectFile;
    TProjectTables tables; // before the project, which refers to them
    std::unique_ptr<TProgramData> project;
    TPlotModels plots;
    qarvo::api::Project engineProject;
    qarvo::api::RunResults results;
    TResultsSummary summary;
    QDateTime runTime; // when the run wrote its report
};

// Reads the project `projectFile` with its last run. Null with `error` set
// when it cannot be read, has no results, or was saved after its last run.
std::unique_ptr<TReportData> ReadReportData(const QString& projectFile, QString& error);
