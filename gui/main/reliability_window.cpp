/*
 * A dialog for a reliability campaign on one project, with a table of random variables, sampling
 * settings and pages of results. The table comes from the CSV kept beside the project or is
 * suggested from the project. Run turns the table back into CSV, checks it with the project
 * through setUpModel, keeps it beside the project, and starts the campaign on a worker thread
 * through QtConcurrent. The worker writes its progress into a shared counter that a 100 ms timer
 * copies to the bar, and Cancel sets a flag that the worker reads through a pointer. When the
 * future finishes, the results fill the summary and two graphs and can be saved as CSV.
 */
#include "reliability_window.h"

#include "file_dialog_seam.h"
#include "message_seam.h"
#include "plot_image.h"
#include "reliability_plots.h"
#include "whole_file.h"

#include "campaign_plan.h"
#include "project_reading.h"
#include "reliability_summary.h"
#include "text_fields.h"
#include "variables.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

using namespace qarvo::reliability;

// The column order is the field order of the variable table's CSV: fillTable puts field i in
// column i, and tableText writes the columns back in this order.
const QStringList kColumns = {QStringLiteral("Layer"), QStringLiteral("Parameter"), QStringLiteral("Distribution"),
                              QStringLiteral("COV"),   QStringLiteral("Min"),       QStringLiteral("Max")};
// The size and resolution at which each result graph is rendered into an image for its label.
constexpr QSize kGraphSize(560, 420);
constexpr int kPixelsPerInch = 96;

// For /jobs/pile.kv8d this gives /jobs/pile.variables.csv. completeBaseName drops only the last
// suffix, so a.b.kv8d gives a.b.variables.csv.
QString variablesFile(const QString& projectFile) {
    const QFileInfo info(projectFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".variables.csv"));
}

// A file that cannot be opened gives empty bytes. Callers treat these as "no saved table" or as an
// unreadable project.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads and parses the file again on every call. A project that cannot be read gives an empty
// optional.
std::optional<qarvo::input::ProjectInput> projectOf(const QString& projectFile) {
    return readProjectInput(fileBytes(projectFile).toStdString()).project;
}

// The plot is rendered only when `build` gave it lines. Otherwise an empty pixmap clears the label
// instead of showing an empty frame.
QPixmap graphImage(const ResultTable& table, void (*build)(const ResultTable&, TGraphPlot&)) {
    TGraphPlot plot;
    build(table, plot);
    plot.ResetActive();
    return plot.LineCount() > 0 ? QPixmap::fromImage(RenderPlotImage(plot, kGraphSize, kPixelsPerInch)) : QPixmap();
}

// A cell edited in a combo box of the names it may hold, where other text
// may still be typed (the table's reader says what it does not know).
class TChoiceDelegate : public QStyledItemDelegate {
public:
    TChoiceDelegate(QStringList choices, QObject* parent)
        : QStyledItemDelegate(parent), fChoices(std::move(choices)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->addItems(fChoices);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QComboBox*>(editor)->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // The trimmed text is stored, so blanks typed around a choice do not reach the CSV.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText().trimmed());
    }

private:
    QStringList fChoices;
};

// Offers "*" and then the numbers 1..n of the project's layers. With no readable project only "*"
// is offered.
QStringList layerChoices(const std::optional<qarvo::input::ProjectInput>& project) {
    QStringList choices{QStringLiteral("*")};
    for (std::size_t layer = 1; project && layer <= project->layers.size(); ++layer)
        choices << QString::number(layer);
    return choices;
}

// The parameter names come as one ", "-separated string and are split back into a list.
QStringList parameterChoices() {
    return QString::fromStdString(qarvo::reliability::parameterNames()).split(QStringLiteral(", "));
}

} // namespace

// fDone is held through a shared pointer so that the worker's progress callback can keep its own
// reference to the counter.
TfrmReliability::TfrmReliability(QString projectFile, QWidget* parent)
    : QDialog(parent), fProjectFile(std::move(projectFile)), fDone(std::make_shared<std::atomic<std::size_t>>(0)) {
    setWindowTitle(QStringLiteral("Reliability Analysis - %1").arg(QFileInfo(fProjectFile).fileName()));
    buildLayout();
    const QByteArray saved = fileBytes(variablesFile(fProjectFile));
    const auto project = projectOf(fProjectFile);
    // A table saved beside the project comes first, then one suggested from the project. With
    // neither, the table starts empty.
    fillTable(!saved.isEmpty() ? QString::fromUtf8(saved)
              : project       ? QString::fromStdString(suggestedVariableTable(*project))
                              : QString());
    // campaignEnded runs on the GUI thread when the future finishes, and it also runs after a
    // cancel.
    connect(&fWatcher, &QFutureWatcherBase::finished, this, [this] { campaignEnded(); });
}

// Asks the campaign to stop and waits for it. The worker's lambda captures this and reads the flag
// through &fCancelled, so it must end before the members go.
TfrmReliability::~TfrmReliability() {
    fCancelled = true;
    fWatcher.waitForFinished();
}

void TfrmReliability::buildLayout() {
    fTable = new QTableWidget(0, static_cast<int>(kColumns.size()), this);
    fTable->setHorizontalHeaderLabels(kColumns);
    fTable->horizontalHeader()->setStretchLastSection(true);
    // The layer choices come from the project as read when the dialog is built. They are not
    // refreshed later.
    fTable->setItemDelegateForColumn(0, new TChoiceDelegate(layerChoices(projectOf(fProjectFile)), fTable));
    fTable->setItemDelegateForColumn(1, new TChoiceDelegate(parameterChoices(), fTable));
    fTable->setItemDelegateForColumn(
        2, new TChoiceDelegate({QStringLiteral("normal"), QStringLiteral("lognormal"), QStringLiteral("uniform")},
                               fTable));
    auto* addRow = new QPushButton(QStringLiteral("&Add Variable"), this);
    auto* removeRow = new QPushButton(QStringLiteral("&Remove Variable"), this);
    connect(addRow, &QPushButton::clicked, this, [this] { fTable->insertRow(fTable->rowCount()); });
    connect(removeRow, &QPushButton::clicked, this, [this] { fTable->removeRow(fTable->currentRow()); });

    fRealisations = new QSpinBox(this);
    // The spin box caps the count at kMostRealisations, so the count handed to the campaign stays
    // within that range.
    fRealisations->setRange(1, static_cast<int>(kMostRealisations));
    fRealisations->setValue(10000);
    fSeed = new QLineEdit(QStringLiteral("1"), this);
    fLoad = new QLineEdit(this);
    fLoad->setPlaceholderText(QStringLiteral("none"));
    fLatinHypercube = new QCheckBox(QStringLiteral("Latin hypercube sampling"), this);
    fSettlement = new QCheckBox(QStringLiteral("Top movement at the load (slower)"), this);
    const auto project = projectOf(fProjectFile);
    // An unreadable project counts as not SI, so its load label says tons.
    const bool si = project && project->units == qarvo::input::UnitSystem::SI;
    auto* settings = new QFormLayout;
    settings->addRow(QStringLiteral("Realisations:"), fRealisations);
    settings->addRow(QStringLiteral("Seed:"), fSeed);
    settings->addRow(si ? QStringLiteral("Load Q (kN):") : QStringLiteral("Load Q (tons):"), fLoad);
    settings->addRow(fLatinHypercube);
    settings->addRow(fSettlement);

    fRun = new QPushButton(QStringLiteral("R&un"), this);
    fCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    fSave = new QPushButton(QStringLiteral("&Save Results..."), this);
    fProgress = new QProgressBar(this);
    connect(fRun, &QPushButton::clicked, this, [this] { RunClick(); });
    connect(fCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    connect(fSave, &QPushButton::clicked, this, [this] { SaveClick(); });
    // The worker only stores into fDone. While a run is going, this timer copies the counter into
    // the bar every 100 ms, so no widget is touched off the GUI thread.
    fProgressTimer = new QTimer(this);
    connect(fProgressTimer, &QTimer::timeout, this,
            [this] { fProgress->setValue(static_cast<int>(fDone->load())); });

    fSummary = new QPlainTextEdit(this);
    fSummary->setReadOnly(true);
    fSummary->setFont(QFont(QStringLiteral("monospace")));
    fDistribution = new QLabel(this);
    fTornado = new QLabel(this);

    auto* tableButtons = new QHBoxLayout;
    tableButtons->addWidget(addRow);
    tableButtons->addWidget(removeRow);
    tableButtons->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fRun);
    buttons->addWidget(fCancel);
    buttons->addWidget(fProgress, 1);
    buttons->addWidget(fSave);
    // The summary and each graph on a page of their own below the inputs,
    // so that the window keeps its size when the results come.
    fDistribution->setAlignment(Qt::AlignCenter);
    fTornado->setAlignment(Qt::AlignCenter);
    auto* results = new QTabWidget(this);
    results->addTab(fSummary, QStringLiteral("Summary"));
    results->addTab(fDistribution, QStringLiteral("Distribution of QU"));
    results->addTab(fTornado, QStringLiteral("Sensitivity"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fTable, 1);
    layout->addLayout(tableButtons);
    layout->addLayout(settings);
    layout->addLayout(buttons);
    layout->addWidget(results, 3);
    // Sets the starting states: Run enabled, Cancel disabled, and Save disabled until results
    // exist.
    setRunning(false);
    resize(900, 800);
}

// Each non-blank line becomes a row unless it starts with "#" or with "layer" in any case, which
// is the heading. Fields past the sixth are dropped, and missing fields leave cells empty.
void TfrmReliability::fillTable(const QString& csv) {
    fTable->setRowCount(0);
    for (const QString& line : csv.split(QLatin1Char('\n'))) {
        const QString content = line.trimmed();
        if (content.isEmpty() || content.startsWith(QLatin1Char('#')) ||
            content.startsWith(QLatin1String("layer"), Qt::CaseInsensitive))
            continue;
        const int row = fTable->rowCount();
        fTable->insertRow(row);
        const QStringList fields = content.split(QLatin1Char(','));
        for (int column = 0; column < std::min(static_cast<int>(fields.size()), fTable->columnCount()); ++column)
            fTable->setItem(row, column, new QTableWidgetItem(fields[column].trimmed()));
    }
}

// The table as the variable table's text: row r is line r + 1.
QString TfrmReliability::tableText() const {
    QString text = QStringLiteral("layer, parameter, distribution, cov, min, max\n");
    for (int row = 0; row < fTable->rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < fTable->columnCount(); ++column)
            fields << (fTable->item(row, column) ? fTable->item(row, column)->text().trimmed() : QString());
        text += fields.join(QStringLiteral(", ")) + QLatin1Char('\n');
    }
    return text;
}

// Builds the CSV, sets up the model and gathers every fault before acting. Only with no fault is
// the table kept and the worker started.
void TfrmReliability::RunClick() {
    if (IsRunning())
        return;
    const QString csv = tableText();
    // An empty load field gives no load. Text that numberIn cannot read also gives nullopt, which
    // the check further down reports.
    const std::optional<double> load = fLoad->text().trimmed().isEmpty()
                                           ? std::nullopt
                                           : numberIn(fLoad->text().trimmed().toStdString());
    ModelSetup setup = setUpModel(fileBytes(fProjectFile).toStdString(), csv.toStdString(),
                                  {fSettlement->isChecked(), load});
    QStringList faults;
    if (!setup.projectError.empty())
        faults << QStringLiteral("The project %1 cannot be read: %2")
                      .arg(fProjectFile, QString::fromStdString(setup.projectError));
    for (TableFault fault : setup.tableFaults) {
        fault.line -= 1; // the heading is line 1
        faults << QString::fromStdString(faultText(fault)).replace(QStringLiteral("line "), QStringLiteral("row "));
    }
    bool seedRead = false;
    // Text that is not a whole number, such as "1.5" or "abc", leaves seedRead false.
    const qulonglong seed = fSeed->text().trimmed().toULongLong(&seedRead);
    if (!seedRead)
        faults << QStringLiteral("The seed must be a whole number of 0 or more.");
    // An empty field is allowed. Text that cannot be read, or a value of 0 or less, is refused.
    if (!fLoad->text().trimmed().isEmpty() && !(load && *load > 0.0))
        faults << QStringLiteral("The load must be a positive number, or empty for none.");
    if (!faults.isEmpty()) {
        showMessage(this, TMessageKind::Error, QStringLiteral("Variables"), faults.join(QLatin1Char('\n')));
        return;
    }
    // Failing to keep the table only warns, and the run still goes on.
    if (const auto failure = WriteWholeFile(variablesFile(fProjectFile), csv.toUtf8()))
        showMessage(this, TMessageKind::Warning, QStringLiteral("Warning"),
                    QStringLiteral("The variable table could not be kept beside the project (%1).").arg(*failure));

    // With no fault reported, the model is moved out of the setup.
    const ShaftModel model = std::move(*setup.model);
    const CampaignSettings settings{QFileInfo(fProjectFile).fileName().toStdString(),
                                    static_cast<std::size_t>(fRealisations->value()), seed,
                                    fLatinHypercube->isChecked() ? Sampling::LatinHypercube : Sampling::MonteCarlo,
                                    std::nullopt, 0};
    // The cancel flag, the counter and the previous results are reset before the worker starts, so
    // nothing left from the last run shows.
    fCancelled = false;
    fDone->store(0);
    fResults.reset();
    fProgress->setRange(0, fRealisations->value());
    setRunning(true);
    // The lambda copies the model and the settings. The progress callback captures its own copy of
    // the shared counter rather than reaching it through this.
    auto done = fDone;
    fWatcher.setFuture(QtConcurrent::run([this, model, settings, done] {
        return runCampaign(model, settings, &fCancelled, [done](std::size_t n) { done->store(n); });
    }));
}

// Only sets the flag. When the worker stops, campaignEnded finds a result without a value and
// shows "Cancelled.".
void TfrmReliability::CancelClick() {
    fCancelled = true;
}

// setRunning(false) runs before fResults is assigned, so Save stays disabled there. showResults
// enables it.
void TfrmReliability::campaignEnded() {
    setRunning(false);
    fResults = fWatcher.result();
    if (fResults) {
        showResults();
    } else {
        fProgress->setValue(0);
        fSummary->setPlainText(QStringLiteral("Cancelled."));
    }
    // Emitted both after results and after a cancel.
    emit CampaignEnded();
}

void TfrmReliability::showResults() {
    // The timer has already stopped and may have missed the final count, so the bar is set full
    // here.
    fProgress->setValue(fProgress->maximum());
    fSave->setEnabled(true);
    fSummary->setPlainText(QString::fromStdString(summaryText(summarise(*fResults))));
    fDistribution->setPixmap(graphImage(*fResults, BuildCapacityDistributionPlot));
    fTornado->setPixmap(graphImage(*fResults, BuildTornadoPlot));
}

// Does nothing without results. It proposes <base>-reliability.csv beside the project, and an
// empty name from a cancelled dialog writes nothing.
void TfrmReliability::SaveClick() {
    if (!fResults)
        return;
    const QFileInfo project(fProjectFile);
    TSaveRequest request;
    request.title = QStringLiteral("Save Results");
    request.proposedFile = project.dir().filePath(project.completeBaseName() + QStringLiteral("-reliability.csv"));
    request.filters = {QStringLiteral("CSV table (*.csv)")};
    request.defaultSuffix = QStringLiteral("csv");
    const QString file = GetSaveFileName(this, request);
    if (file.isEmpty())
        return;
    if (const auto failure =
            WriteWholeFile(file, QByteArray::fromStdString(resultTableText(fResults->run, fResults->rows))))
        showMessage(this, TMessageKind::Error, QStringLiteral("Error"),
                    QStringLiteral("%1 cannot be written (%2).").arg(file, *failure));
}

// True while the watcher's future has not finished. RunClick uses it to refuse a second start.
bool TfrmReliability::IsRunning() const {
    return fWatcher.isRunning();
}

QString TfrmReliability::SummaryText() const {
    return fSummary->toPlainText();
}

// Empty when the last campaign was cancelled or its plot had no lines.
QPixmap TfrmReliability::DistributionImage() const {
    return fDistribution->pixmap();
}

QPixmap TfrmReliability::TornadoImage() const {
    return fTornado->pixmap();
}

// The table is locked while the worker runs. Save needs both an idle dialog and results.
void TfrmReliability::setRunning(bool running) {
    fRun->setEnabled(!running);
    fCancel->setEnabled(running);
    fSave->setEnabled(!running && fResults.has_value());
    fTable->setEnabled(!running);
    if (running)
        fProgressTimer->start(100);
    else
        fProgressTimer->stop();
}
