// The results summary panel of the main window: the project at a glance,
// refreshed as its data changes, and the summary of its last run; a case
// clicked there opens its capacity graph.
#include "main_actions.h"
#include "main_form.h"
#include "plot_form.h"
#include "results_summary_dock.h"

#include <QFileInfo>
#include <QMenu>

void TMainForm::createSummaryDock() {
    fSummary = new TResultsSummaryDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, fSummary);
    fActions->windowMenu->insertAction(fActions->windowSeparator, fSummary->toggleViewAction());
    connect(fSummary, &TResultsSummaryDock::caseChosen, this, &TMainForm::OpenCaseCapacityGraph);
    const auto layersChanged = [this] {
        fSummary->ShowProject(*fProject);
        fSummary->MarkChanged();
    };
    connect(&fTables.D(), &TGridTable::majorChange, this, layersChanged);
    connect(&fTables.D(), &TGridTable::cellChange, this, layersChanged);
}

void TMainForm::ShowSummaryOfResults() {
    if (ShowOutput)
        fSummary->SummariseResults(QFileInfo(fProject->FileName).absoluteFilePath());
    else
        fSummary->ClearResults();
}

// The total capacity graph with the curve of case `index` alone shown.
void TMainForm::OpenCaseCapacityGraph(int index) {
    TGraphPlot& plot = fPlots[TPlotModels::pltTotal];
    if (index < 0 || index >= plot.LineCount())
        return;
    TPlotForm* form = TPlotForm::Show(plot, *fMdiArea);
    if (!form)
        return;
    plot.Lines(index).Active = true;
    for (int curve = 0; curve < plot.LineCount(); ++curve)
        if (plot.Lines(curve).Visible != (curve == index))
            form->ToggleCurve(curve);
}
