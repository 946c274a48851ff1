/*
 * Extends the length variation dialog with a shaft diameter increment and a grid of settlements.
 * The grid always holds kMaxPoints rows, each with its own TDataEdit; the number of points only
 * shows or hides rows through showSettlementRows, which the count entry's textChanged signal
 * triggers. Load fills every row and the count, and Store writes the count and that many
 * settlements through Put. The arrow buttons step the count within 1 to kMaxPoints.
 */
#include "frm_design_charts.h"

#include "data_edit.h"
#include "entry_validation.h"
#include "labelled_entry.h"
#include "program_data.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxPoints = TProgramData::kMaxSettlements;
constexpr int kNColumn = 0;
constexpr int kSettlementColumn = 1;
constexpr int kGridWidth = 200;
constexpr int kGridHeight = 200;
constexpr int kNWidth = 40;

} // namespace

TfrmDesignCharts::TfrmDesignCharts(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent)
    : TLengthVariationDialog(project, std::move(setDataChanged), parent, "ASD/LRFD Design Charts",
                             "Compute ASD/LRFD Design Charts", &TProgramData::IChart, "30%",
                             "Shaft Length/Diameter Variation") {
    AddLengthEntry("Shaft diameter increment", &TProgramData::DIAMINCR,
                   "* A maximum of 20 increments\n  will be considered.\n- default: 0.5 ft or .15 m");
    DependentLayout().addWidget(definedSettlements());
    FormActivate();
}

QWidget* TfrmDesignCharts::definedSettlements() {
    auto* box = new QGroupBox("Defined Settlements");
    auto* points = new QGridLayout;
    NumberOfPoints = AddLabelledEntry(*points, 0, "Number of Points");
    NumberOfPoints->setIntegerOnly(true);
    NumberOfPoints->setMaxVal(kMaxPoints);
    NumberOfPoints->setMinVal(1);
    // textChanged also fires on setNumber, so Load and the arrow buttons update the visible rows
    // too; only textEdited, the user's typing, marks the data changed.
    connect(NumberOfPoints, &QLineEdit::textChanged, this, &TfrmDesignCharts::NumberOfPointsChange);
    connect(NumberOfPoints, &QLineEdit::textEdited, this, [this] { SetDataChanged(); });
    auto* up = new QToolButton;
    up->setArrowType(Qt::UpArrow);
    connect(up, &QToolButton::clicked, this, [this] { stepNumberOfPoints(+1); });
    auto* down = new QToolButton;
    down->setArrowType(Qt::DownArrow);
    connect(down, &QToolButton::clicked, this, [this] { stepNumberOfPoints(-1); });
    points->addWidget(up, 0, 2);
    points->addWidget(down, 0, 3);

    Settlements = new QTableWidget(kMaxPoints, 2);
    Settlements->verticalHeader()->hide();
    Settlements->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Settlements->setFixedSize(kGridWidth, kGridHeight);
    Settlements->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Settlements->setColumnWidth(kNColumn, kNWidth);
    Settlements->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < kMaxPoints; ++row) {
        auto* n = new QTableWidgetItem(QString::number(row + 1));
        // The N cells are enabled but neither selectable nor editable; settlements are typed into
        // the cell widgets, not the items.
        n->setFlags(Qt::ItemIsEnabled);
        Settlements->setItem(row, kNColumn, n);
        auto* settlement = new TDataEdit;
        settlement->setFrame(false);
        settlement->setValueRange(qarvo::rules::Field::ChartSettlement);
        connect(settlement, &QLineEdit::textEdited, this, [this] { SetDataChanged(); });
        Settlements->setCellWidget(row, kSettlementColumn, settlement);
    }

    auto* layout = new QVBoxLayout(box);
    layout->addLayout(points);
    layout->addWidget(Settlements);
    return box;
}

TDataEdit* TfrmDesignCharts::Settlement(int row) const {
    return static_cast<TDataEdit*>(Settlements->cellWidget(row, kSettlementColumn));
}

int TfrmDesignCharts::SettlementRows() const {
    // Counts the rows not hidden, which matches the last valid number of points.
    int shown = 0;
    for (int row = 0; row < kMaxPoints; ++row)
        shown += Settlements->isRowHidden(row) ? 0 : 1;
    return shown;
}

// Rows beyond the project's number of points show 1 until they are entered.
void TfrmDesignCharts::Load() {
    TLengthVariationDialog::Load();
    Settlements->setHorizontalHeaderLabels(
        {"N", Project().fUnits == 1 ? "Settlement (in)" : "Settlement (m)"});
    // For example, a stored NPOINTPD of 0 loads as 1 point, and one above kMaxPoints loads as
    // kMaxPoints.
    const int points = std::clamp(Project().NPOINTPD, 1, kMaxPoints);
    for (int row = 0; row < kMaxPoints; ++row)
        Settlement(row)->setNumber(row < points ? Project().PDSETT[static_cast<std::size_t>(row)] : 1.0);
    // showSettlementRows is called again even though setNumber has already triggered
    // NumberOfPointsChange.
    NumberOfPoints->setNumber(points);
    showSettlementRows(points);
}

// The settlements beyond the number of points keep their values.
void TfrmDesignCharts::Store() {
    TLengthVariationDialog::Store();
    // The count is the entry's number rounded to the nearest integer.
    const int points = numberOfPoints();
    Put(Project().NPOINTPD, points);
    for (int row = 0; row < points; ++row)
        Put(Project().PDSETT[static_cast<std::size_t>(row)], Settlement(row)->Number());
}

void TfrmDesignCharts::showSettlementRows(int rows) {
    for (int row = 0; row < kMaxPoints; ++row)
        Settlements->setRowHidden(row, row >= rows);
}

// A number of points from 1 to 10 shows as many rows; other texts wait for
// the entry's own check.
void TfrmDesignCharts::NumberOfPointsChange() {
    // For example, text "3" shows the first three rows, while an empty text or "0" leaves the rows
    // as they were.
    const TEntryCheck check = validateEntry(NumberOfPoints->text(), {1, kMaxPoints, true, false});
    if (check.OK)
        showSettlementRows(static_cast<int>(*check.Value));
}

void TfrmDesignCharts::stepNumberOfPoints(int step) {
    // When the entry's CloseQuery returns false, the step is dropped and the count stays.
    if (!NumberOfPoints->CloseQuery())
        return;
    // For example, 1 stepped down stays 1, and kMaxPoints stepped up stays kMaxPoints; setNumber
    // then updates the rows through textChanged.
    NumberOfPoints->setNumber(std::clamp(numberOfPoints() + step, 1, kMaxPoints));
    SetDataChanged();
}

int TfrmDesignCharts::numberOfPoints() const {
    return static_cast<int>(std::lround(NumberOfPoints->Number()));
}
