/*
 * Fills the Summary dock, which has two parts: a tree of the project at a glance, built at once
 * from the project data, and a results panel whose case table is filled from a summary computed on
 * a worker thread by QtConcurrent. SummariseResults starts the work, and the watcher's finished
 * signal calls showSummary. There fBusy and fPendingFile decide whether the finished summary is
 * shown, replaced by a newer request, or dropped after ClearResults. MarkChanged only flags
 * results that are shown or on their way as out of date. The destructor waits for a running
 * summary before the watcher goes away.
 */
#include "results_summary_dock.h"

#include "project_glance.h"

#include "output/result_code.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// These are the starting widths in pixels of the results panel and the glance tree in the
// splitter, and the size of the messages dialog.
constexpr int kResultsWidth = 700;
constexpr int kGlanceWidth = 320;
constexpr int kMessagesWidth = 720;
constexpr int kMessagesHeight = 360;

QLabel* wrappedLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

TResultsSummaryDock::TResultsSummaryDock(QWidget* parent)
    : QDockWidget(QStringLiteral("Summary"), parent) {
    setObjectName(QStringLiteral("ResultsSummary"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                QDockWidget::DockWidgetClosable);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(resultsPanel());
    fGlance = new QTreeWidget(splitter);
    fGlance->setColumnCount(2);
    fGlance->setHeaderLabels({QStringLiteral("Project"), QString()});
    fGlance->setRootIsDecorated(false);
    splitter->addWidget(fGlance);
    // Only the results panel takes extra width when the dock grows; the glance tree keeps its
    // width.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({kResultsWidth, kGlanceWidth});
    setWidget(splitter);
    // The connection is made before any summary can start, so every finished computation reaches
    // showSummary.
    connect(&fWatcher, &QFutureWatcher<TResultsSummary>::finished, this, &TResultsSummaryDock::showSummary);
    // The dock starts in the empty state, which also hides the case table and the messages button.
    ClearResults();
}

// Blocks until a summary still computed on the worker thread is done, so the watcher is never
// destroyed with work running behind it.
TResultsSummaryDock::~TResultsSummaryDock() { fWatcher.waitForFinished(); }

QWidget* TResultsSummaryDock::resultsPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    fRunLine = wrappedLabel(panel);
    fChanged = wrappedLabel(panel);
    fChanged->setText(QStringLiteral("The project has changed since this run: run it again for results "
                                     "that match it."));
    fChanged->setStyleSheet(QStringLiteral("color: #a04000"));
    fCases = new QTableWidget(panel);
    fCases->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fCases->setSelectionBehavior(QAbstractItemView::SelectRows);
    fCases->setSelectionMode(QAbstractItemView::SingleSelection);
    fCases->verticalHeader()->hide();
    fCases->setToolTip(QStringLiteral("Click a case to open its capacity graph"));
    // The row number is used as the case index because showSummary fills the rows in the order of
    // fSummary.cases.
    connect(fCases, &QTableWidget::cellClicked, this, [this](int row, int) { emit caseChosen(row); });
    fSettlementLine = wrappedLabel(panel);
    fMessages = new QPushButton(panel);
    connect(fMessages, &QPushButton::clicked, this, &TResultsSummaryDock::showMessages);
    layout->addWidget(fRunLine);
    layout->addWidget(fChanged);
    layout->addWidget(fCases, 1);
    layout->addWidget(fSettlementLine);
    layout->addWidget(fMessages, 0, Qt::AlignLeft);
    return panel;
}

void TResultsSummaryDock::ShowProject(const TProgramData& project) {
    fGlance->clear();
    // Each section adds a bold heading that spans both columns, then its label and value rows at
    // the same top level; root decoration is off, so no branch marks appear.
    for (const TGlanceSection& section : ProjectGlance(project)) {
        auto* heading = new QTreeWidgetItem(fGlance, {section.title});
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        heading->setFirstColumnSpanned(true);
        for (const TGlanceItem& item : section.items) {
            auto* row = new QTreeWidgetItem(fGlance, {item.label, item.value});
            row->setToolTip(1, item.value); // the whole value where the column cuts it
        }
    }
    fGlance->resizeColumnToContents(0);
}

void TResultsSummaryDock::SummariseResults(const QString& projectFile) {
    // Busy is set even when the request only queues, so a summary finishing meanwhile still counts
    // as wanted and MarkChanged can flag it.
    fBusy = true;
    fRunLine->setText(QStringLiteral("Summarising the results…"));
    fChanged->hide();
    // One summary at a time: a request meanwhile waits for the one computed.
    if (fWatcher.isRunning()) {
        fPendingFile = projectFile;
        return;
    }
    fWatcher.setFuture(QtConcurrent::run(SummariseProjectFile, projectFile));
}

void TResultsSummaryDock::ClearResults() {
    // Clearing the queued file keeps showSummary from starting a queued summary after the results
    // were dropped.
    fPendingFile.clear();
    fBusy = false; // a summary still computed is dropped when it comes
    fSummary = {};
    fRunLine->setText(QStringLiteral("No results yet: Computation > Run Analysis runs the project."));
    fChanged->hide();
    fCases->clear();
    fCases->setRowCount(0);
    fCases->setColumnCount(0);
    fCases->hide();
    fSettlementLine->clear();
    fMessages->hide();
}

void TResultsSummaryDock::MarkChanged() {
    // The note is shown only when something can go stale: cases on show, or a summary on its way.
    if (!fSummary.cases.empty() || fBusy)
        fChanged->show();
}

void TResultsSummaryDock::showSummary() {
    // A request that came during the computation takes priority: the result just finished is
    // discarded and the newer file is summarised. For example, two saves in a row show only the
    // summary of the second file.
    if (!fPendingFile.isEmpty()) {
        SummariseResults(std::exchange(fPendingFile, QString()));
        return;
    }
    // ClearResults was called since the request, so the result is dropped unseen.
    if (!fBusy)
        return;
    fBusy = false;
    fSummary = fWatcher.result();
    // A summary that reports an error shows no cases; the dock returns to its empty state.
    if (!fSummary.error.isEmpty()) {
        ClearResults();
        fRunLine->setText(QStringLiteral("No summary: %1").arg(fSummary.error));
        return;
    }
    fRunLine->setText(QStringLiteral("Last run: %1.").arg(QString::fromLatin1(qarvo::output::resultMeaning(fSummary.code))));
    const QStringList headings = SummaryHeadings(fSummary);
    fCases->setColumnCount(static_cast<int>(headings.size()));
    fCases->setHorizontalHeaderLabels(headings);
    fCases->setRowCount(static_cast<int>(fSummary.cases.size()));
    for (int row = 0; row < fCases->rowCount(); ++row) {
        const QStringList texts = SummaryRow(fSummary, fSummary.cases[static_cast<std::size_t>(row)]);
        for (int column = 0; column < texts.size(); ++column) {
            auto* cell = new QTableWidgetItem(texts[column]);
            // The third column from the end holds text and is aligned left, while every other
            // column is aligned right. For example, with 8 headings only column 5 is aligned left.
            cell->setTextAlignment(column == headings.size() - 3 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                 : Qt::AlignRight | Qt::AlignVCenter);
            fCases->setItem(row, column, cell);
        }
    }
    fCases->resizeColumnsToContents();
    fCases->resizeRowsToContents();
    fCases->show();
    fSettlementLine->setText(SettlementLoadText(fSummary));
    // The button shows the counts and opens the list only when there are messages; with none it
    // stays visible but disabled.
    fMessages->setText(fSummary.messages.isEmpty()
                           ? QStringLiteral("No warnings or errors")
                           : QStringLiteral("%1 warnings, %2 errors…").arg(fSummary.warnings()).arg(fSummary.errors()));
    fMessages->setEnabled(!fSummary.messages.isEmpty());
    fMessages->show();
    // The signal is emitted only after a summary is actually shown, not for one that was dropped
    // or failed.
    emit summaryShown();
}

void TResultsSummaryDock::showMessages() {
    // A modal dialog is built on the stack each time, listing the run's messages separated by
    // blank lines; Close maps to reject, which ends exec().
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Warnings and Errors of the Run"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QPlainTextEdit(fSummary.messages.join(QStringLiteral("\n\n")), &dialog);
    text->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog.resize(kMessagesWidth, kMessagesHeight);
    dialog.exec();
}
