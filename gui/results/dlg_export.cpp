/*
 * Builds the export dialog and keeps a checkable list of graphs. FormActivate refills the list
 * from the export order each time the dialog opens, and records in indices the export row that
 * each list row came from. listedGraph maps a list row back to its graph through indices. Generate
 * is enabled only while some item is checked. Generating asks the injected service for a file name
 * and writes the checked graphs under a wait cursor. It then reports the failure, or it opens the
 * workbook and reports where it was saved.
 */
#include "dlg_export.h"

#include "message_seam.h"
#include "plot_models.h"
#include "workbook_export.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <array>

namespace {

const char* const kTitle = "Export to Excel";
constexpr int kVisibleRows = 16;
constexpr std::array kNotes = {
    "The workbook is written to the .xlsx file you name, then opened in your spreadsheet "
    "program (if available). ",
    "Please wait until all the data has been exported to Excel.",
    "Please note that the excel file is saved where you name it; there is nothing to save "
    "afterwards."};
const char* const kMore255 =
    "Some plots show only 255 series because Excel limitation \nPlease check \n";

// Shows the wait cursor for as long as the object lives and restores the cursor in the destructor,
// even when the write throws. Copying is deleted, so each override is pushed and popped once.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

QPushButton* addButton(QVBoxLayout* column, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    column->addWidget(button);
    return button;
}

} // namespace

TDlgExport::TDlgExport(const TPlotModels& plots, TServices services, QWidget* parent)
    : QDialog(parent), fPlots(plots), fServices(std::move(services)) {
    setWindowTitle(QString::fromLatin1(kTitle));
    setModal(true);

    auto* group = new QGroupBox(QStringLiteral("Available Plots"));
    CheckListBoxPlots = new QListWidget;
    // Tall enough to show kVisibleRows lines in the list's font before it has to scroll.
    CheckListBoxPlots->setMinimumHeight(kVisibleRows *
                                        CheckListBoxPlots->fontMetrics().lineSpacing());
    (new QVBoxLayout(group))->addWidget(CheckListBoxPlots);

    auto* commands = new QVBoxLayout;
    AddMarkers = new QCheckBox(QStringLiteral("Add markers in plots"));
    AddMarkers->setChecked(true);
    commands->addWidget(AddMarkers);
    SelectAll = addButton(commands, "Select All");
    UnselectAll = addButton(commands, "Unselect All");
    GenerateExcelFile = addButton(commands, "Generate Excel File");
    CloseWindow = addButton(commands, "Close Window");
    commands->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(group, 1);
    top->addLayout(commands);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    for (const char* note : kNotes) {
        auto* label = new QLabel(QString::fromLatin1(note));
        label->setWordWrap(true);
        layout->addWidget(label);
    }

    connect(CheckListBoxPlots, &QListWidget::itemChanged, this, &TDlgExport::updateGenerateButton);
    connect(SelectAll, &QPushButton::clicked, this, &TDlgExport::SelectAllClick);
    connect(UnselectAll, &QPushButton::clicked, this, &TDlgExport::UnselectAllClick);
    connect(GenerateExcelFile, &QPushButton::clicked, this, &TDlgExport::GenerateExcelFileClick);
    connect(CloseWindow, &QPushButton::clicked, this, &QDialog::close);
    // The list is still empty at this point, so Generate starts disabled.
    updateGenerateButton();
}

void TDlgExport::FormActivate(std::span<const bool> available) {
    // Signals are blocked during the rebuild, so itemChanged does not run updateGenerateButton for
    // each added item. That check runs once at the end instead.
    const QSignalBlocker quiet(CheckListBoxPlots);
    CheckListBoxPlots->clear();
    indices.clear();
    const std::span<const TPlotModels::Id> order = ExportOrder();
    // The loop stops at the shorter of the export order and `available`, so a short `available`
    // lists fewer graphs.
    for (std::size_t row = 0; row < order.size() && row < available.size(); ++row) {
        // A graph without a point would give a chart without a series.
        if (!available[row] || !Exportable(fPlots[order[row]]))
            continue;
        auto* item = new QListWidgetItem(fPlots[order[row]].Caption, CheckListBoxPlots);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        // Stores the export row, not the list row. For example, if rows 0 and 2 are listed and row
        // 1 is skipped, indices becomes {0, 2}, and list row 1 maps back to export row 2.
        indices.push_back(static_cast<int>(row));
    }
    nplotst = static_cast<int>(indices.size());
    // Wide enough for every caption without scrolling sideways.
    CheckListBoxPlots->setMinimumWidth(CheckListBoxPlots->sizeHintForColumn(0) +
                                       2 * CheckListBoxPlots->frameWidth() +
                                       CheckListBoxPlots->verticalScrollBar()->sizeHint().width());
    updateGenerateButton();
}

void TDlgExport::SelectAllClick() {
    setAllChecked(true);
}

void TDlgExport::UnselectAllClick() {
    setAllChecked(false);
}

void TDlgExport::setAllChecked(bool checked) {
    const QSignalBlocker quiet(CheckListBoxPlots);
    for (int row = 0; row < CheckListBoxPlots->count(); ++row) {
        QListWidgetItem* item = CheckListBoxPlots->item(row);
        if (item->flags().testFlag(Qt::ItemIsEnabled))
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    updateGenerateButton();
}

const TGraphPlot& TDlgExport::listedGraph(int row) const {
    // at() throws std::out_of_range for a row outside indices instead of reading past the end.
    const int exportRow = indices.at(static_cast<std::size_t>(row));
    return fPlots[ExportOrder()[static_cast<std::size_t>(exportRow)]];
}

void TDlgExport::updateGenerateButton() {
    bool anyChecked = false;
    for (int row = 0; row < CheckListBoxPlots->count(); ++row)
        anyChecked = anyChecked || CheckListBoxPlots->item(row)->checkState() == Qt::Checked;
    GenerateExcelFile->setEnabled(anyChecked);
}

void TDlgExport::GenerateExcelFileClick() {
    const QString file = fServices.AskWorkbookFile(this);
    // An empty name means the user cancelled, so nothing is written and more255 keeps its earlier
    // value.
    if (file.isEmpty())
        return;
    std::vector<const TGraphPlot*> graphs;
    for (int row = 0; row < CheckListBoxPlots->count(); ++row)
        if (CheckListBoxPlots->item(row)->checkState() == Qt::Checked)
            graphs.push_back(&listedGraph(row));
    TWorkbookOutcome outcome;
    {
        // The braces end the wait cursor before any message box appears.
        const TWaitCursor wait;
        outcome = WriteWorkbook(file, graphs, AddMarkers->isChecked());
    }
    // more255 is taken from the latest write, whether that write succeeded or failed.
    more255 = outcome.more255;
    const QString shownFile = QDir::toNativeSeparators(file);
    if (!outcome.Written) {
        showMessage(this, TMessageKind::Error, QString::fromLatin1(kTitle),
                    QStringLiteral("The excel file could not be written:\n") + shownFile +
                        QStringLiteral("\n") + outcome.Error);
        return;
    }
    // The workbook is offered for opening only after a successful write, and before the completion
    // message.
    fServices.OpenWorkbook(file);
    showMessage(this, TMessageKind::Information, QStringLiteral("Information"),
                QStringLiteral("Export to Excel Completed\nThe excel file was saved as\n") +
                    shownFile + QStringLiteral("\n") +
                    (more255 ? QString::fromLatin1(kMore255) : QString()));
}
