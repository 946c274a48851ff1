/*
 * Shows the project's soil layers as a grid with one row per layer: an edit button, a soil-type
 * list and numeric entries whose columns come from kGridColumns. Load rebuilds the grid from D,
 * reusing the row controls that already exist, and Store writes the entries back. A type picked in
 * a list goes to D at once through ChangeLayerSoilType. The layer commands first take a working
 * copy of the entries, then change D and call FormActivate. fFocusLayer, updated by the event
 * filter and the row controls, is the layer that insert and delete act on.
 */
#include "dlg_soil_layers.h"

#include "data_edit.h"
#include "dialog_entries.h"
#include "dlg_soils.h"
#include "grid_table.h"
#include "message_seam.h"
#include "program_data.h"
#include "project_tables.h"
#include "soil_type_change.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QScrollBar>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// unitLine holds each column's second heading line for each unit system, and setUpColumns picks
// one.
struct GridColumn {
    const char* heading;
    const char* unitLine[2]; // English, SI
    int width;
    int layerColumn; // of the layer table; -1 for the button and the type
};

// The grid's columns; the last two only in LRFD projects.
// clang-format off
const GridColumn kGridColumns[] = {
    {"  Layer ",               {"        ",               "        "},              90, -1},
    {" Soil Type ",            {"           ",            "           "},          207, -1},
    {"Depth at Bottom * ",     {" of each layer (ft) ",   " of each layer (m) "},   94, TProjectTables::kLayerBottom},
    {"Max. Side Friction ** ", {"       (lb/ft^2)    ",   "       (kN/m^2)    "},  106, TProjectTables::kMaxSideFriction},
    {"Max. End Bearing ** ",   {"       (lb/ft^2)    ",   "       (kN/m^2)    "},  106, TProjectTables::kMaxEndBearing},
    {"LRFD Res. Factor",       {" (Side Friction) ",      " (Side Friction) "},    100, TProjectTables::kLrfdSideFriction},
    {"LRFD Res. Factor",       {" (End Bearing) ",        " (End Bearing) "},      100, TProjectTables::kLrfdEndBearing},
};
// clang-format on
constexpr int kButtonColumn = 0;
constexpr int kTypeColumn = 1;
// From column 2 on, each column maps to a layer table column through layerColumn.
constexpr int kFirstEntryColumn = 2;
constexpr int kAsdColumnCount = 5;
// Both counts take kGridColumns from its start, so ASD uses the first five rows and LRFD all
// seven.
constexpr int kLrfdColumnCount = 7;

// ASD columns add up to 603 pixels and LRFD columns to 803, so each grid width is 38 pixels more
// than its columns.
constexpr int kAsdGridWidth = 641;
constexpr int kLrfdGridWidth = 841;
constexpr int kGridHeight = 186;
constexpr int kRowHeight = 25;
constexpr int kWindowMargin = 55; // the window is this much wider than the grid
constexpr double kHeadingFontScale = 0.85; // the two-line headings fit the narrow columns

// A dynamic property set on every cell control so the event filter can tell which layer gained
// focus.
const char* const kLayerProperty = "layer";

// Layers are 0-based in the code and 1-based on screen, so layer 0 shows as "1".
QString layerText(int layer) {
    return QString::number(layer + 1);
}

} // namespace

TDlgSoilLayers::TDlgSoilLayers(TProgramData& project, TProjectTables& tables,
                               TDataChangedCallback setDataChanged, QWidget* parent)
    : TDataDialog(project, std::move(setDataChanged), parent), fTables(tables), D(tables.D()) {
    setWindowTitle("Soil Layers");
    createLayout();
    FormActivate();
}

void TDlgSoilLayers::createLayout() {
    auto* group = new QGroupBox("Layers Definition");
    fLayerGrid = new QTableWidget(group);
    fLayerGrid->verticalHeader()->hide();
    fLayerGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fLayerGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    fLayerGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QFont headingFont = fLayerGrid->horizontalHeader()->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * kHeadingFontScale);
    fLayerGrid->horizontalHeader()->setFont(headingFont);
    // With no edit triggers and no selection, cells change only through the widgets placed in
    // them.
    fLayerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fLayerGrid->setSelectionMode(QAbstractItemView::NoSelection);
    fLayerGrid->setFixedHeight(kGridHeight);

    fAddLayer = new QPushButton("Add Layer");
    fInsertLayer = new QPushButton("Insert Layer");
    fDeleteLayer = new QPushButton("Delete Layer");
    CheckBoxDel = new QCheckBox("Confirm Deletion");
    // Deletion asks first unless the user clears this box.
    CheckBoxDel->setChecked(true);
    connect(fAddLayer, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonAddClick);
    connect(fInsertLayer, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonInsClick);
    connect(fDeleteLayer, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonDelClick);

    auto* commands = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(fAddLayer), static_cast<QWidget*>(fInsertLayer),
                       static_cast<QWidget*>(fDeleteLayer), static_cast<QWidget*>(CheckBoxDel)})
        commands->addWidget(w);
    commands->addStretch();
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(fLayerGrid);
    groupLayout->addLayout(commands);

    auto* notesHeading = new QLabel("Notes:");
    QFont underlined = notesHeading->font();
    underlined.setUnderline(true);
    notesHeading->setFont(underlined);
    QPushButton* close = NewCloseButton();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(notesHeading);
    for (const char* note :
         {"* Bottom of last layer must be deeper than the shaft bottom plus two pile diameters.",
          "** If entries are left as zero, the program assumes no limits in side friction and end bearing "
          "computed by the program",
          "** Use a very small number (e.g. 0.001) for layers where load transfer should be ignored."}) {
        auto* label = new QLabel(note);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addWidget(close, 0, Qt::AlignRight);
}

// --- loading -------------------------------------------------------------

void TDlgSoilLayers::Load() {
    // The columns come first, because createLayerControls fills every column the grid then has.
    setUpColumns();
    const int layers = D.RowCount();
    fLayerGrid->setRowCount(layers); // drops the controls of rows that went
    for (int layer = 0; layer < layers; ++layer) {
        // Controls are created only for empty cells, so reloading keeps the existing widgets and
        // their connections.
        createLayerControls(layer);
        loadLayer(layer);
    }
    // Clamps the remembered layer to the rows now present; for example, a focus of 4 becomes 3
    // when only 4 layers remain.
    SetFocusLayer(fFocusLayer);
    ShowButtons();
}

void TDlgSoilLayers::SetFocusLayer(int layer) {
    // With no layers the upper bound is 0, so the focus is 0 even on an empty grid.
    fFocusLayer = std::clamp(layer, 0, std::max(layerCount() - 1, 0));
}

void TDlgSoilLayers::setUpColumns() {
    const int columns = lrfd() ? kLrfdColumnCount : kAsdColumnCount;
    // fUnits 1 picks the English heading line, and any other value picks SI.
    const int unitLine = Project().fUnits == 1 ? 0 : 1;
    fLayerGrid->setColumnCount(columns);
    for (int c = 0; c < columns; ++c) {
        const GridColumn& column = kGridColumns[c];
        fLayerGrid->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QString(column.heading) + '\n' + column.unitLine[unitLine]));
        fLayerGrid->setColumnWidth(c, column.width);
    }
    fitWindow();
}

void TDlgSoilLayers::fitWindow() {
    const int gridWidth = lrfd() ? kLrfdGridWidth : kAsdGridWidth;
    fLayerGrid->setFixedWidth(gridWidth);
    setFixedWidth(gridWidth + kWindowMargin);
}

void TDlgSoilLayers::createLayerControls(int layer) {
    // The button and the type list are made together when the button cell is empty. Entries are
    // added to any empty entry column, so switching to LRFD adds the two factor entries to rows
    // that already exist.
    if (!fLayerGrid->cellWidget(layer, kButtonColumn)) {
        auto* button = new QPushButton("Edit Layer " + layerText(layer));
        connect(button, &QPushButton::clicked, this, [this, layer] { ButtonClick(layer); });
        fLayerGrid->setCellWidget(layer, kButtonColumn, button);

        auto* types = new QComboBox;
        types->addItems(TProjectTables::SoilTypeNames());
        types->setMaxVisibleItems(TProjectTables::kSoilTypeCount);
        // activated reports a 0-based item, and +1 turns it into the 1-based soil type, so the
        // first item is type 1.
        connect(types, &QComboBox::activated, this, [this, layer](int item) { ComboChange(layer, item + 1); });
        fLayerGrid->setCellWidget(layer, kTypeColumn, types);
    }
    for (int c = kFirstEntryColumn; c < fLayerGrid->columnCount(); ++c) {
        if (fLayerGrid->cellWidget(layer, c))
            continue;
        auto* edit = new TDataEdit;
        edit->setFrame(false);
        fLayerGrid->setCellWidget(layer, c, edit);
    }
    for (int c = 0; c < fLayerGrid->columnCount(); ++c) {
        QWidget* control = fLayerGrid->cellWidget(layer, c);
        // Every control, old or new, is tagged with its layer and passed through this dialog's
        // event filter.
        control->setProperty(kLayerProperty, layer);
        control->installEventFilter(this);
    }
}

void TDlgSoilLayers::loadLayer(int layer) {
    const int soilType = D.GetIntValue(TProjectTables::kSoilType, layer);
    const bool known = soilType >= 1 && soilType <= TProjectTables::kSoilTypeCount;
    // A type outside 1..kSoilTypeCount shows as the first item, while D keeps the stored value
    // because Store never writes types.
    soilTypeList(layer)->setCurrentIndex(known ? soilType - 1 : 0);
    for (int c = kFirstEntryColumn; c < fLayerGrid->columnCount(); ++c)
        entry(layer, c)->setNumber(D.GetFloatValue(kGridColumns[c].layerColumn, layer));
}

QComboBox* TDlgSoilLayers::soilTypeList(int layer) const {
    // The cast relies on createLayerControls having put a combo box in the type column of every
    // row.
    return static_cast<QComboBox*>(fLayerGrid->cellWidget(layer, kTypeColumn));
}

TDataEdit* TDlgSoilLayers::entry(int layer, int column) const {
    return static_cast<TDataEdit*>(fLayerGrid->cellWidget(layer, column));
}

// "Add Layer" and "Insert Layer" while the profile holds fewer than 40
// layers, "Delete Layer" while it holds one.
void TDlgSoilLayers::ShowButtons() {
    fAddLayer->setEnabled(layerCount() < TProjectTables::kMaxLayers);
    fInsertLayer->setEnabled(layerCount() < TProjectTables::kMaxLayers);
    fDeleteLayer->setEnabled(layerCount() > 0);
}

int TDlgSoilLayers::layerCount() const {
    return fLayerGrid->rowCount();
}

bool TDlgSoilLayers::lrfd() const {
    return Project().NLRFD == 1;
}

// --- writing back --------------------------------------------------------

// Marks the project changed whether or not anything was edited: the layer
// table is the profile the next run reads.
void TDlgSoilLayers::Store() {
    // Only the numeric entries are written back; soil types have already reached D through
    // ComboChange.
    D.SetRowCount(layerCount());
    for (int layer = 0; layer < layerCount(); ++layer)
        for (int c = kFirstEntryColumn; c < fLayerGrid->columnCount(); ++c)
            D.SetFloatValue(kGridColumns[c].layerColumn, layer, entry(layer, c)->Number());
    SetDataChanged();
}

// Returns false and leaves D unchanged when any entry refuses; otherwise it commits the grid so
// the layer command works on the current values.
bool TDlgSoilLayers::takeWorkingCopy() {
    if (!AcceptEntries(*this))
        return false;
    Store();
    return true;
}

// --- editing -------------------------------------------------------------

// The wheel over a soil type list scrolls the grid: turned by the wheel, the
// list would change the layer's type, and the parameters with it, unseen.
bool TDlgSoilLayers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Focus entering a tagged control records its layer for the insert and delete commands.
        const QVariant layer = watched->property(kLayerProperty);
        if (layer.isValid())
            fFocusLayer = layer.toInt();
    }
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched)) {
        // The wheel event is sent on to the grid's scroll bar and then consumed, so the list never
        // sees it.
        QCoreApplication::sendEvent(fLayerGrid->verticalScrollBar(), event);
        return true;
    }
    return TDataDialog::eventFilter(watched, event);
}

void TDlgSoilLayers::ButtonClick(int layer) {
    // An invalid entry blocks opening the layer editor.
    if (!AcceptEntries(*this))
        return;
    fFocusLayer = layer;
    TDlgSoils soils(Project(), fTables, [this] { SetDataChanged(); }, this);
    // The soils dialog is given the layer 1-based, and its changes mark the project changed
    // through the callback passed in.
    soils.LayerNumber = layer + 1;
    soils.LayerType = D.GetIntValue(TProjectTables::kSoilType, layer);
    soils.exec();
}

void TDlgSoilLayers::ComboChange(int layer, int soilType) {
    // The new type goes into D at once, without waiting for Store, and the project is marked
    // changed.
    ChangeLayerSoilType(D, layer, soilType);
    soilTypeList(layer)->setCurrentIndex(soilType - 1);
    fFocusLayer = layer;
    SetDataChanged();
}

// --- layer commands ------------------------------------------------------

void TDlgSoilLayers::ButtonAddClick() {
    // Also checked here, although ShowButtons disables the button at the limit.
    if (layerCount() >= TProjectTables::kMaxLayers || !takeWorkingCopy())
        return;
    D.AddRowGroup();
    // The old count is the new last layer's index; for example, 3 layers become 4 and the focus
    // moves to layer 3, shown as "4".
    fFocusLayer = layerCount();
    finishLayerCommand();
    fLayerGrid->scrollToBottom();
}

// The new layer is a sand layer with the parameters of a new one, inserted
// above the layer last touched.
void TDlgSoilLayers::ButtonInsClick() {
    // With no layers there is nothing to insert above, so the command adds a layer instead.
    if (layerCount() == 0) {
        ButtonAddClick();
        return;
    }
    if (layerCount() >= TProjectTables::kMaxLayers || !takeWorkingCopy())
        return;
    // Inserted at the focused index, so the focused layer moves down one row.
    D.InsertRowGroup(fFocusLayer);
    finishLayerCommand();
}

void TDlgSoilLayers::ButtonDelClick() {
    if (layerCount() == 0)
        return;
    if (!takeWorkingCopy())
        return;
    // The layer last touched is the one deleted, and the question names it 1-based.
    const int layer = fFocusLayer;
    if (CheckBoxDel->isChecked() &&
        showMessage(this, TMessageKind::Question, windowTitle(),
                    "Do you want to delete soil layer in row " + layerText(layer),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    D.DeleteRowGroup(layer);
    finishLayerCommand();
}

// Every layer command ends here, with FormActivate and then the project marked changed.
void TDlgSoilLayers::finishLayerCommand() {
    FormActivate();
    SetDataChanged();
}
