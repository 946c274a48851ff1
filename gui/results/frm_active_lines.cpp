/*
 * Builds the curve activation dialog, which lists each curve as its flag, a gap and its name, and
 * keeps fFlags as the working copy that Flags() hands back. Every change goes through SetFlag,
 * which writes the flag and rewrites that row's text together, so the list text and fFlags stay in
 * step row by row. Toggling uses Toggled, so any flag that is not kActive becomes kActive.
 */
#include "frm_active_lines.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kListWidth = 340;
const QString kFlagGap = QStringLiteral("   ");
} // namespace

TfrmActiveLines::TfrmActiveLines(const QStringList& names, const QStringList& flags,
                                 QWidget* parent)
    : QDialog(parent), lbLines(new QListWidget),
      btnToggle(new QPushButton("Activate/Deactivate Selected")),
      btnActivateAll(new QPushButton("Activate All")),
      btnDeactivateAll(new QPushButton("Deactivate All")), fNames(names), fFlags(flags) {
    setWindowTitle("Active Curves");
    // Padding with empty strings, or dropping extras, makes fFlags[row] valid for every name row;
    // a padded row shows an empty flag and toggles to " yes : ".
    fFlags.resize(fNames.size());
    lbLines->setObjectName("lbLines");
    lbLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Fixed-pitch rows keep the flags and names in columns under their labels.
    lbLines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lbLines->setMinimumWidth(kListWidth);
    for (int row = 0; row < fNames.size(); ++row)
        lbLines->addItem(fFlags[row] + kFlagGap + fNames[row]);
    // Starting on row 0 gives ToggleFocused a current row; with no curves the current row stays -1
    // and toggling does nothing.
    if (lbLines->count() > 0)
        lbLines->setCurrentRow(0);
    auto* ok = new QPushButton("&OK");
    auto* cancel = new QPushButton("&Cancel");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnToggle, &QPushButton::clicked, this, &TfrmActiveLines::ToggleSelected);
    connect(btnActivateAll, &QPushButton::clicked, this, [this] { SetAll(kActive); });
    connect(btnDeactivateAll, &QPushButton::clicked, this, [this] { SetAll(kInactive); });
    connect(lbLines, &QListWidget::itemDoubleClicked, this, &TfrmActiveLines::ToggleFocused);

    auto* columns = new QHBoxLayout;
    auto* activeLabel = new QLabel("Active :");
    // The label uses the list's fixed-pitch font so that its width lines up with the flag column
    // below it.
    activeLabel->setFont(lbLines->font());
    columns->addWidget(activeLabel);
    columns->addWidget(new QLabel("Curve"), 1);
    auto* commands = new QVBoxLayout;
    for (QPushButton* button : {btnToggle, btnActivateAll, btnDeactivateAll})
        commands->addWidget(button);
    commands->addStretch();
    commands->addWidget(ok);
    commands->addWidget(cancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Select Curve to Active/Desactive"), 0, 0);
    layout->addLayout(columns, 1, 0);
    layout->addWidget(lbLines, 2, 0);
    layout->addLayout(commands, 2, 1);
}

QString TfrmActiveLines::Toggled(const QString& flag) {
    return flag == kActive ? kInactive : kActive;
}

// One selected row: the focused one; otherwise every selected row.
void TfrmActiveLines::ToggleSelected() {
    const QList<QListWidgetItem*> selected = lbLines->selectedItems();
    if (selected.size() == 1) {
        ToggleFocused();
        return;
    }
    // Each row flips on its own, so a mixed selection swaps its flags rather than making them
    // equal: rows at yes and no become no and yes.
    for (QListWidgetItem* item : selected) {
        const int row = lbLines->row(item);
        SetFlag(row, Toggled(fFlags[row]));
    }
}

void TfrmActiveLines::ToggleFocused() {
    const int row = lbLines->currentRow();
    if (row >= 0)
        SetFlag(row, Toggled(fFlags[row]));
}

void TfrmActiveLines::SetAll(const QString& flag) {
    for (int row = 0; row < fFlags.size(); ++row)
        SetFlag(row, flag);
}

void TfrmActiveLines::SetFlag(int row, const QString& flag) {
    // The row index serves both the list and fFlags, because the list was filled from fNames in
    // order and fFlags was sized to match.
    fFlags[row] = flag;
    lbLines->item(row)->setText(flag + kFlagGap + fNames[row]);
}
