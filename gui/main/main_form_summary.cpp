// The results summary panel of the main window: the project at a glance,
// refreshed as its data changes, and the summary of its last run; a case
// clicked there opens its capacity graph.
#include "main_actions.h"
#include "main_form.h"
#include "plot_form.h"
#include "project_history.h"
#include "results_summary_dock.h"

#include <QFileInfo>
#include <QMenu>
#include <QUndoStack>

void TMainForm::createSummaryDock() {
    fSummary = new TResultsSummaryDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, fSummary);
    fActions->windowMenu->insertAction(fActions->windowSeparator, fSummary->toggleViewAction());
    connect(fSummary, &TResultsSummaryDock::caseChosen, this, &TMainForm::OpenCaseCapacityGraph);
    // An undone or redone step changes the project as an edit does.
    connect(&fHistory->Stack(), &QUndoStack::indexChanged, this, [this] { ShowDataChangeInSummary(); });
}

void TMainForm::ShowProjectInSummary() {
    if (fSummary)
        fSummary->ShowProject(*fProject);
}

void TMainForm::ShowDataChangeInSummary() {
    if (!fSummary)
        return;
    fSummary->ShowProject(*fProject);
    fSummary->MarkChanged();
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
