/*
 * Reads a plot data file into the graphs and turns an EInputError into a false result. Any other
 * exception passes through to the caller.
 */
#include "read_plot_data.h"

#include "message_seam.h"
#include "plot_data_reader.h"

bool ReadPlotData(TPlotModels& plots, const QString& PlotFile, bool ReportErrors,
                  TProgramData& project, QWidget* messageParent) {
    try {
        TPlotDataReader::Read(PlotFile, project, plots);
        return true;
    } catch (const EInputError&) {
        if (ReportErrors)
            showMessage(messageParent, TMessageKind::Information, QStringLiteral("Information"),
                        QStringLiteral("An error occurred in running the main program."));
        return false;
    }
}
