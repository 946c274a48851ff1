// Reading a project's results into its graphs, as the run and opening a
// project do.
#pragma once

#include <QString>

class QWidget;
class TPlotModels;
class TProgramData;

// Reads `PlotFile` into `plots` (TPlotDataReader) and answers whether the
// whole file was read; plots.showtzcurves and plots.showloadcurves tell
// which curve sections it held. A file that cannot be read is reported,
// when `ReportErrors`, with "An error occurred in running the main
// program."; the graphs keep what was read before the error.
bool ReadPlotData(TPlotModels& plots, const QString& PlotFile, bool ReportErrors,
                  TProgramData& project, QWidget* messageParent = nullptr);
