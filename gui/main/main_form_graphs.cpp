// The results of the main window: the plot data file read into the graphs,
// the Graphics menu and the toolbar buttons that open them, and the Plot
// menu of the active graph window in the menu bar.
#include "graph_catalogue.h"
#include "main_actions.h"
#include "main_form.h"
#include "measured_curves.h"
#include "message_seam.h"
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
    const auto opensGraph = [this](QAction* command, TPlotModels::Id plot) {
        connect(command, &QAction::triggered, this,
                [this, plot] { TPlotForm::Show(fPlots[plot], *fMdiArea); });
    };
    const auto commands = GraphCommands();
    for (std::size_t i = 0; i < commands.size(); ++i)
        opensGraph(fActions->graphItems[i], commands[i].Plot);
    const auto tools = GraphTools();
    for (std::size_t i = 0; i < tools.size(); ++i)
        opensGraph(fActions->graphTools[i], tools[i].Plot);
    connect(fMdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        showPlotMenuOf(*menuBar(), fActions->windowMenu->menuAction(), active);
    });
    // Without results no graph can open yet.
    UpdateGraphicsMenu();
    UpdateResultTools();
}

// Reads the plot data file into the graphs, with the project's load tests
// beside the computed load-settlement curves, and tells whether results
// were loaded, setting showtzcurves and showloadcurves; after a run a
// reading error is reported. Load tests that cannot be read are reported
// and left off the graphs.
bool TMainForm::ReadPlotData(const QString& plotFile, bool freshRun) {
    const bool loaded = ::ReadPlotData(fPlots, plotFile, freshRun, *fProject, this);
    if (loaded)
        if (const auto fault = AddMeasuredCurves(fPlots, fProject->FileName))
            showMessage(this, TMessageKind::Information, QStringLiteral("Load Tests"),
                        QStringLiteral("The load tests kept beside the project are not shown on the graphs: %1")
                            .arg(*fault));
    showtzcurves = fPlots.showtzcurves;
    showloadcurves = fPlots.showloadcurves;
    return loaded;
}

TResultsState TMainForm::Results() const {
    return {ShowOutput, QFileInfo::exists(RunFiles().plot), showtzcurves, showloadcurves};
}

void TMainForm::UpdateGraphicsMenu() {
    const TResultsState results = Results();
    const auto commands = GraphCommands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        QAction* item = fActions->graphItems[i];
        const TGraphItemState state = GraphItemState(commands[i], results, *fProject, fPlots);
        item->setVisible(state.Visible);
        item->setEnabled(state.Enabled);
        if (!state.Caption.isEmpty())
            item->setText(state.Caption);
    }
    fActions->curvesSeparator->setVisible(DesignChartSeparatorVisible(*fProject));
}

void TMainForm::UpdateResultTools() {
    const TResultsState results = Results();
    const auto tools = GraphTools();
    for (std::size_t i = 0; i < tools.size(); ++i)
        fActions->graphTools[i]->setEnabled(GraphToolEnabled(tools[i], results));
}
