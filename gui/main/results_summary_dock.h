// TResultsSummaryDock: the panel beside the main window's work area. Before
// a run it shows the project at a glance; after a run, per case the shaft,
// the capacity at the tip, the length found for a design load, the
// settlement at the design load, how the case ended and its warnings and
// errors, with a button that lists them. Clicking a case asks for its
// capacity graph. The summary is computed on a worker thread, so a long
// run's summary never freezes the window.
#pragma once

#include "results_summary.h"

#include <QDockWidget>
#include <QFutureWatcher>

class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class TProgramData;

class TResultsSummaryDock : public QDockWidget {
    Q_OBJECT

public:
    explicit TResultsSummaryDock(QWidget* parent = nullptr);
    ~TResultsSummaryDock() override;

    // Shows the project's data at a glance.
    void ShowProject(const TProgramData& project);
    // Summarises the last run of the saved project `projectFile`.
    void SummariseResults(const QString& projectFile);
    // No results: the project has not been run, or its results were dropped.
    void ClearResults();
    // The project changed after the results shown: they no longer match it.
    void MarkChanged();

    // A summary is being computed and not yet shown.
    bool Busy() const { return fBusy; }
    const TResultsSummary& Summary() const { return fSummary; }
    QTableWidget& CaseTable() { return *fCases; }

signals:
    // The user clicked the row of case `index` (from 0, in the order of the run).
    void caseChosen(int index);
    void summaryShown();

private:
    QWidget* resultsPanel();
    void showSummary();
    void showMessages();

    QTreeWidget* fGlance = nullptr;
    QLabel* fRunLine = nullptr;
    QLabel* fChanged = nullptr;
    QTableWidget* fCases = nullptr;
    QLabel* fSettlementLine = nullptr;
    QPushButton* fMessages = nullptr;
    QFutureWatcher<TResultsSummary> fWatcher;
    TResultsSummary fSummary;
    QString fPendingFile; // a request that came while a summary was computed
    bool fBusy = false;
};
