// The text of the calculation report as HTML that Qt's document classes
// lay out: the title block, the soil profile with the shaft drawn in it,
// the shaft, the methods, the results with the settlement at the design
// load, every warning and error of the run, and the appendix of tables.
// Figures stand as images named "figure:NAME" (NAME of a TReportFigure),
// which each writer replaces with its own drawing of the figure.
#pragma once

#include "report_data.h"
#include "report_figures.h"
#include "report_table.h"

#include <QString>

#include <vector>

struct TReportText {
    QString title;    // of every page's header
    QString fileName; // of every page's header
    QString footer;   // program and version, and the run's date and time
    QString body;     // HTML
    // The appendix: every case's capacity table and load-settlement tables.
    std::vector<TReportTable> appendix;
};

TReportText ReportText(const TReportData& data, const TReportSigners& signers,
                       const std::vector<TReportFigure>& figures);

// The image source that stands for a figure in the body.
QString FigureSource(const QString& name);
