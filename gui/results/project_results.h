// Reading a project and the plot data file of its last run without a window,
// as the command-line runner draws and exports graphs.
#pragma once

#include <QString>

#include <memory>

class TPlotModels;
class TProgramData;
class TProjectTables;

// Reads `projectFile` and then the plot data file beside it (same name,
// extension .kv8p) into `plots`, with the load tests kept beside the
// project drawn on the load-settlement graphs. On failure returns null and
// `error` is one line naming the file that could not be read. Load tests
// that cannot be read leave the graphs without them and their fault in
// `loadTestFault`, when given.
std::unique_ptr<TProgramData> ReadProjectResults(const QString& projectFile, TProjectTables& tables,
                                                 TPlotModels& plots, QString& error,
                                                 QString* loadTestFault = nullptr);
