// The results of the main window: the plot data file read into the graphs,
// the Graphics menu and the toolbar buttons that open them, and the Plot
// menu of the active graph window in the menu bar.
#include "graph_catalogue.h"
#include "main_actions.h"
#include "main_form.h"
#include "plot_form.h"
#include "plot_menu.h"
#include "program_data.h"
#include "read_plot_data.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The Plot menu of the active window, when it is a graph's, stands in the
// menu bar before `before`; no other window shows one.
void showPlotMenuOf(QMenuBar& bar, QAction* before, const QMdiSubWindow* active) {
    for (QAction* item : bar.actions())
        if (qobject_cast<TPlotMenu*>(item->menu()))
            bar.removeAction(item);
    if (const auto* form = active ? qobject_cast<TPlotForm*>(active->widget()) : nullptr)
        bar.insertAction(before, form->PlotMenu->menuAction());
}

} // namespace

void TMainForm::connectGraphs() {
    const auto opener = [this](TPlotModels::Id plot) {
        return [this, plot] { TPlotForm::Show(fPlots[plot], *fMdiArea); };
    };
    for (const TGraphCommand& command : GraphCommands())
        PlugIn(QLatin1String(command.Item), opener(command.Plot));
    for (const TGraphTool& tool : GraphTools())
        PlugIn(QLatin1String(tool.Button), opener(tool.Plot));
    connect(fMdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        showPlotMenuOf(*menuBar(), fActions->windowMenu->menuAction(), active);
    });
    // Without results no graph can open yet.
    UpdateGraphicsMenu();
    UpdateResultTools();
}

// Reads the plot data file into the graphs and tells whether results were
// loaded, setting showtzcurves and showloadcurves; after a run a reading
// error is reported.
bool TMainForm::ReadPlotData(const QString& plotFile, bool freshRun) {
    const bool loaded = ::ReadPlotData(fPlots, plotFile, freshRun, *fProject, this);
    showtzcurves = fPlots.showtzcurves;
    showloadcurves = fPlots.showloadcurves;
    return loaded;
}

void TMainForm::UpdateGraphicsMenu() {
    const TResultsState results{ShowOutput, QFileInfo::exists(RunFiles().plot), showtzcurves,
                                showloadcurves};
    for (const TGraphCommand& command : GraphCommands()) {
        QAction* item = findChild<QAction*>(QLatin1String(command.Item));
        if (!item)
            continue;
        const TGraphItemState state = GraphItemState(command, results, *fProject, fPlots);
        item->setVisible(state.Visible);
        item->setEnabled(state.Enabled);
        if (!state.Caption.isEmpty())
            item->setText(state.Caption);
    }
    if (QAction* separator = findChild<QAction*>(QStringLiteral("N10")))
        separator->setVisible(DesignChartSeparatorVisible(*fProject));
}

void TMainForm::UpdateResultTools() {
    const TResultsState results{ShowOutput, QFileInfo::exists(RunFiles().plot), showtzcurves,
                                showloadcurves};
    for (const TGraphTool& tool : GraphTools())
        if (QAction* button = findChild<QAction*>(QLatin1String(tool.Button)))
            button->setEnabled(GraphToolEnabled(tool, results));
}
