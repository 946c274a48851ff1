/*
 * A Qt dialog that edits one grid table in a QTableWidget. Grid column 0 shows the row group
 * numbers, and each other grid column shows one visible table column, mapped back through
 * fShownColumns. Text typed in a cell goes into the table when the current cell moves, when focus
 * leaves the grid, when a row button or sub-table button is pressed, or when the window closes. If
 * the table refuses the text, a message is shown and the cursor stays on that cell. The table's
 * majorChange signal rebuilds the whole grid and cellChange refills one row; sub-table cells hold
 * buttons that open the sub-table's own editor through TTableFormController.
 */
#include "table_form.h"

#include "cell_delegate.h"
#include "cell_text.h"
#include "grid_table.h"
#include "message_seam.h"
#include "table_form_controller.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMostVisibleRows = 10; // the grid scrolls beyond
const QString kTwoBlanks = "  ";

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A button that leaves the focus on the grid, so that pressing it does not
// commit the current cell twice.
QPushButton* rowButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// When FormParent is set, the dialog becomes a plain child widget at the parent's top-left corner.
// Rebuild runs last, once the controls and connections exist.
TTableForm::TTableForm(TGridTable& table, QWidget* parent) : QDialog(parent), fTable(table) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (table.FormParent) {
        setParent(table.FormParent, Qt::Widget);
        move(0, 0);
    }
    createControls();
    // Skipped while fHoldCommits is set, so a rebuild never starts inside a rebuild or inside the
    // move back to a refused cell.
    connect(&fTable, &TGridTable::majorChange, this, [this] {
        if (!fHoldCommits)
            Rebuild();
    });
    connect(&fTable, &TGridTable::cellChange, this, [this](int, int row) { fillRow(row); });
    // The connection is kept so that the destructor can remove it.
    fFocusConnection = connect(qApp, &QApplication::focusChanged, this, &TTableForm::focusChanged);
    Rebuild();
}

TTableForm::~TTableForm() {
    // The grid and the application report cell and focus moves while the
    // window's controls go; the form has stopped listening by then.
    disconnect(fFocusConnection);
    fGrid->disconnect(this);
}

void TTableForm::createControls() {
    fGrid = new QTableWidget(this);
    fGrid->setObjectName("grid");
    fGrid->verticalHeader()->hide();
    fGrid->horizontalHeader()->setSectionsClickable(false);
    fGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    fDelegate = new TCellDelegate(fGrid);
    fGrid->setItemDelegate(fDelegate);
    // The filter catches Return and Enter on the grid itself, while the delegate reports them from
    // an open editor.
    fGrid->installEventFilter(this);
    connect(fDelegate, &TCellDelegate::enterPressed, this, &TTableForm::moveToNextCell);
    connect(fGrid, &QTableWidget::currentCellChanged, this, &TTableForm::currentCellChanged);

    fAddButton = rowButton("&Add Row", this);
    fInsertButton = rowButton("&Insert Row", this);
    fDeleteButton = rowButton("&Delete Row", this);
    connect(fAddButton, &QPushButton::clicked, this, &TTableForm::addRowGroup);
    connect(fInsertButton, &QPushButton::clicked, this, &TTableForm::insertRowGroup);
    connect(fDeleteButton, &QPushButton::clicked, this, &TTableForm::deleteRowGroup);
    fComments = new QLabel(this);
    fPicture = new QLabel(this);

    // A twentieth of an inch in logical pixels, used for margins and spacing; at 96 dpi this is 4
    // pixels.
    const int m = logicalDpiX() / 20;
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(m);
    for (QPushButton* b : {fAddButton, fInsertButton, fDeleteButton})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(m, m, m, m);
    layout->setSpacing(m);
    // The dialog takes a fixed size that follows the grid's fixed size from sizeGrid.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(fGrid);
    layout->addLayout(buttons);
    layout->addWidget(fComments);
    layout->addWidget(fPicture);
}

// Rebuilds the whole grid from the table and tries to put the cursor back where it was.
// fHoldCommits stops the cell moves caused by clear and setCurrentCell from committing text.
void TTableForm::Rebuild() {
    fHoldCommits = true;
    const int currentRow = fGrid->currentRow();
    const int currentColumn = fGrid->currentColumn();
    // The table's signals are blocked here, so filling up to the minimum rows sends no majorChange
    // back into this rebuild.
    if (fTable.RowCount() < fTable.MinRows()) {
        const QSignalBlocker quiet(&fTable);
        fTable.SetRowCount(fTable.MinRows());
    }
    setWindowTitle(fTable.EditorCaption());

    fShownColumns.clear();
    // Every heading is padded to the largest number of lines so that the header cells line up;
    // headings of 1 and 2 lines both become 2 lines.
    qsizetype headingLines = 1;
    for (int c = 0; c < fTable.ColumnCount(); ++c) {
        if (!fTable.Column(c).Visible)
            continue;
        fShownColumns.push_back(c);
        headingLines = std::max(headingLines, fTable.Column(c).Heading.size());
    }
    fGrid->clear();
    fGrid->setColumnCount(static_cast<int>(fShownColumns.size()) + 1);
    fGrid->setRowCount(fTable.RowCount());
    fillHeadings(static_cast<int>(headingLines));
    for (int row = 0; row < fTable.RowCount(); ++row)
        fillRow(row);
    sizeColumns();
    sizeGrid();

    // A fixed row count (minimum equals maximum) hides the row buttons. MaxRows 0, meaning no
    // limit, never equals a MinRows of 1 or more.
    const bool rowsVary = fTable.MinRows() != fTable.MaxRows();
    for (QPushButton* b : {fAddButton, fInsertButton, fDeleteButton})
        b->setVisible(rowsVary);
    updateButtons();
    fComments->setText(QString(fTable.Comments).replace(u'\r', u'\n'));
    fComments->setVisible(!fTable.Comments.isEmpty());
    fPicture->setPixmap(QPixmap(fTable.HelpPicture));
    fPicture->setVisible(!fPicture->pixmap().isNull());

    // The old position is clamped into the new size: a cursor on row 5 of a table now 3 rows long
    // lands on row 2. Column 0 is never made current.
    if (fTable.RowCount() > 0 && fGrid->columnCount() > 1)
        fGrid->setCurrentCell(std::clamp(currentRow, 0, fTable.RowCount() - 1),
                              std::clamp(currentColumn, 1, fGrid->columnCount() - 1));
    fHoldCommits = false;
}

void TTableForm::fillHeadings(int headingLines) {
    auto heading = [headingLines](QStringList lines) {
        while (lines.size() < headingLines)
            lines.append(QString());
        auto* item = new QTableWidgetItem(lines.join(u'\n'));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        return item;
    };
    fGrid->setHorizontalHeaderItem(0, heading({fTable.TopLeft}));
    for (std::size_t i = 0; i < fShownColumns.size(); ++i)
        fGrid->setHorizontalHeaderItem(
            static_cast<int>(i) + 1,
            heading(fTable.Column(fShownColumns[i]).displayHeading(fTable.Units())));
}

void TTableForm::fillRow(int row) {
    if (row >= fGrid->rowCount())
        return;
    // All rows of one group share a number; with RowGroup 2, rows 0 and 1 show 1, and rows 2 and 3
    // show 2.
    auto* number = new QTableWidgetItem(QString::number(row / fTable.RowGroup() + 1));
    // Only enabled, so the row number cell cannot be selected or edited.
    number->setFlags(Qt::ItemIsEnabled);
    number->setBackground(palette().button());
    fGrid->setItem(row, 0, number);
    for (int gridColumn = 1; gridColumn < fGrid->columnCount(); ++gridColumn)
        fillCell(row, gridColumn);
}

// Reuses an existing item, so refilling after cellChange changes only the text. Table cells also
// get a button captioned with the sub-table's caption, and lose their button when no template was
// found.
void TTableForm::fillCell(int row, int gridColumn) {
    const int column = tableColumnOf(gridColumn);
    const bool isTable = fTable.Column(column).kind() == TColumn::Kind::Table;
    QTableWidgetItem* item = fGrid->item(row, gridColumn);
    if (!item) {
        item = new QTableWidgetItem;
        fGrid->setItem(row, gridColumn, item);
    }
    item->setText(cellText(fTable, column, row));
    if (!isTable)
        return;
    // Table cells cannot be edited as text; they are opened through their button.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    const TGridTable* subTable = fTable.GetDataValue(column, row);
    if (!subTable) {
        fGrid->removeCellWidget(row, gridColumn);
        return;
    }
    QPushButton* open = rowButton(subTable->Caption, fGrid);
    connect(open, &QPushButton::clicked, this, [this, column, row] { openSubTable(column, row); });
    fGrid->setCellWidget(row, gridColumn, open);
}

// Column 0 is at least a third of an inch wide. Every other column takes the larger of its minimum
// width and its widest heading line plus two blanks; for example, at 96 dpi a 0.5 inch integer
// column is 48 pixels unless a heading line is wider.
void TTableForm::sizeColumns() {
    const int ppi = logicalDpiX();
    const QFontMetrics metrics = fGrid->horizontalHeader()->fontMetrics();
    fGrid->setColumnWidth(
        0, std::max(metrics.horizontalAdvance(fTable.TopLeft + kTwoBlanks), ppi / 3));
    for (std::size_t i = 0; i < fShownColumns.size(); ++i) {
        const TColumn& column = fTable.Column(fShownColumns[i]);
        int width = static_cast<int>(std::lround(column.minimumWidthInches() * ppi));
        for (const QString& line : column.displayHeading(fTable.Units()))
            width = std::max(width, metrics.horizontalAdvance(line + kTwoBlanks));
        fGrid->setColumnWidth(static_cast<int>(i) + 1, width);
    }
}

// Sizes the grid to show every column without horizontal scrolling and at most kMostVisibleRows
// rows. When there are more rows, room is added for the vertical scroll bar.
void TTableForm::sizeGrid() {
    int width = 2 * fGrid->frameWidth();
    for (int c = 0; c < fGrid->columnCount(); ++c)
        width += fGrid->columnWidth(c);
    if (fTable.RowCount() > kMostVisibleRows)
        width += fGrid->verticalScrollBar()->sizeHint().width();
    int height = 2 * fGrid->frameWidth() + fGrid->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < std::min(fTable.RowCount(), kMostVisibleRows); ++row)
        height += fGrid->rowHeight(row);
    fGrid->setFixedSize(width, height);
}

void TTableForm::updateButtons() {
    fAddButton->setEnabled(fTable.CanAddRowGroup());
    // Insert also adds a group, so it is held to the same limit as Add.
    fInsertButton->setEnabled(fTable.CanAddRowGroup());
    fDeleteButton->setEnabled(fTable.CanDeleteRowGroup());
}

// False when the table refused the text; callers then stay where they are.
bool TTableForm::CommitCurrentCell() {
    // An editor that is still open holds text not yet in the item, so that text is written to the
    // item first.
    fDelegate->commitOpenEditor();
    return commitCell(fGrid->currentRow(), fGrid->currentColumn());
}

// True when the current cell shows text that differs from the table's value and that the table
// would refuse.
bool TTableForm::HoldsRefusedEntry() {
    fDelegate->commitOpenEditor();
    const int row = fGrid->currentRow();
    const int gridColumn = fGrid->currentColumn();
    const QTableWidgetItem* item = fGrid->item(row, gridColumn);
    if (!item || gridColumn < 1)
        return false;
    const int column = tableColumnOf(gridColumn);
    return item->text() != cellText(fTable, column, row) &&
           cellTextRefusal(fTable, column, item->text()).has_value();
}

// When the cell just left holds refused text, the cursor goes back to it; fHoldCommits stops that
// move from committing a second time.
void TTableForm::currentCellChanged(int, int, int previousRow, int previousColumn) {
    if (fHoldCommits || commitCell(previousRow, previousColumn))
        return;
    fHoldCommits = true;
    fGrid->setCurrentCell(previousRow, previousColumn);
    fHoldCommits = false;
}

// Takes the cell's text into the table unless it still shows the table's
// value, so that a value is not cut to the digits shown.
bool TTableForm::commitCell(int row, int gridColumn) {
    // Cells outside the table and the row number column have nothing to commit, so they count as
    // accepted.
    if (row < 0 || row >= fTable.RowCount() || gridColumn < 1 || gridColumn >= fGrid->columnCount())
        return true;
    const int column = tableColumnOf(gridColumn);
    const QTableWidgetItem* item = fGrid->item(row, gridColumn);
    if (!item || item->text() == cellText(fTable, column, row))
        return true;
    if (const std::optional<QString> refusal = commitCellText(fTable, column, row, item->text())) {
        showRefusal(*refusal);
        return false;
    }
    // Only an accepted change marks the table, and its owners, as edited.
    fTable.SetChanged();
    return true;
}

void TTableForm::showRefusal(const QString& message) {
    // While the message is showing, focus and activation changes are ignored, so they neither
    // commit again nor raise the window.
    fShowingMessage = true;
    showMessage(this, TMessageKind::Information, QStringLiteral("Information"), message);
    fShowingMessage = false;
}

// Down the column; from its last row to the top of the next column; from the
// last column back to the first.
void TTableForm::moveToNextCell() {
    const int row = fGrid->currentRow();
    const int gridColumn = fGrid->currentColumn();
    // A refused commit leaves the cursor where it is.
    if (row < 0 || gridColumn < 1 || !CommitCurrentCell())
        return;
    // Example: in a 3-row table with 2 shown columns, Enter on row 2 of grid column 2 goes to row
    // 0 of grid column 1.
    if (row + 1 < fTable.RowCount())
        fGrid->setCurrentCell(row + 1, gridColumn);
    else
        fGrid->setCurrentCell(0, gridColumn + 1 < fGrid->columnCount() ? gridColumn + 1 : 1);
}

// Commits when focus goes from the grid or its editor to a widget outside it; on a refusal, focus
// goes back to the grid.
void TTableForm::focusChanged(QWidget* old, QWidget* now) {
    auto inGrid = [this](QWidget* w) { return w == fGrid || fGrid->isAncestorOf(w); };
    // old or now is null when focus leaves or enters the application; a move that stays within the
    // grid is ignored.
    if (fShowingMessage || !old || !now || !inGrid(old) || inGrid(now))
        return;
    if (!CommitCurrentCell())
        fGrid->setFocus();
}

void TTableForm::addRowGroup() {
    if (!CommitCurrentCell())
        return;
    fTable.AddRowGroup();
    fTable.SetChanged();
    // The new group is at the end, so the grid scrolls down to show it.
    fGrid->scrollToBottom();
}

// The row the Insert and Delete buttons act on; -1 after a refusal.
int TTableForm::rowForGroupCommand() {
    if (!CommitCurrentCell())
        return -1;
    const int row = fGrid->currentRow();
    if (row < 0 || row >= fTable.RowCount()) {
        showRefusal("Grid.Row not in valid range");
        return -1;
    }
    return row;
}

void TTableForm::insertRowGroup() {
    const int row = rowForGroupCommand();
    if (row < 0)
        return;
    const int column = fGrid->currentColumn();
    fTable.InsertRowGroup(row);
    fTable.SetChanged();
    // The cursor goes to the first row of the new group, which now begins where the current row's
    // group began; with RowGroup 2 and row 3, it lands on row 2.
    fGrid->setCurrentCell(fTable.RowGroup() * (row / fTable.RowGroup()), column);
}

void TTableForm::deleteRowGroup() {
    const int row = rowForGroupCommand();
    if (row < 0)
        return;
    const int column = fGrid->currentColumn();
    fTable.DeleteRowGroup(row);
    fTable.SetChanged();
    // The cursor goes to where the deleted group began, or to the last row when the last group was
    // deleted. For example, deleting rows 4 and 5 of 6 with RowGroup 2 leaves it on row 3.
    fGrid->setCurrentCell(
        std::min(fTable.RowGroup() * (row / fTable.RowGroup()), fTable.RowCount() - 1), column);
}

// The current cell is committed before the sub-table's editor opens; if the text is refused, the
// editor does not open.
void TTableForm::openSubTable(int column, int row) {
    if (!CommitCurrentCell())
        return;
    if (TGridTable* subTable = fTable.GetDataValue(column, row))
        TTableFormController::of(*subTable).ShowModal();
}

// gridColumn must be 1 or more, since column 0 holds the row numbers and maps to no table column.
int TTableForm::tableColumnOf(int gridColumn) const {
    return fShownColumns.at(static_cast<std::size_t>(gridColumn - 1));
}

// Escape closes the dialog only once the current cell's text is accepted.
void TTableForm::reject() {
    if (CommitCurrentCell())
        QDialog::reject();
}

// Closing is ignored while the current cell's text is refused.
void TTableForm::closeEvent(QCloseEvent* event) {
    if (!CommitCurrentCell()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// A window left while it holds a refused entry comes back to the front.
void TTableForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Only a window that is not modal, that has just lost activation, and that has no message
    // showing is brought back.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !isModal() &&
        !fShowingMessage && HoldsRefusedEntry()) {
        raise();
        activateWindow();
    }
}

// Return and Enter on the grid move to the next cell and are consumed, so the grid's own handling
// of those keys does not run.
bool TTableForm::eventFilter(QObject* object, QEvent* event) {
    if (object == fGrid && isEnter(event)) {
        moveToNextCell();
        return true;
    }
    return QDialog::eventFilter(object, event);
}
