/*
 * Implements the behaviour the data dialogs share. Entries registered with AddFieldEntry are bound
 * to a member of the project and to a row of the range table, loaded on activation, and written
 * back on deactivation or close. Activation comes from a TSubWindowWatch when the dialog sits in a
 * child window, and from the window's own events otherwise. A refused entry abandons the write,
 * and the window is made active again with the user's text kept.
 */
#include "data_dialog.h"

#include "data_edit.h"
#include "dialog_entries.h"
#include "labelled_entry.h"
#include "program_data.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

using qarvo::rules::Field;

struct FieldRange {
    double TProgramData::*field;
    Field range;
};

// The project values that dialogs edit through AddFieldEntry, with the row
// of the range table that the engine checks them by. The vary-length and
// chart records share PDMIN and PDINCR, and their ranges are the same.
const FieldRange kFieldRanges[] = {
    {&TProgramData::RCYCL, Field::UpliftReduction},   {&TProgramData::PINC, Field::OutputIncrement},
    {&TProgramData::ValElevation, Field::TopElevation}, {&TProgramData::DSTART, Field::MinimumDiameter},
    {&TProgramData::DIALIM, Field::MaximumDiameter},  {&TProgramData::RATIO, Field::BellRatio},
    {&TProgramData::BELANGL, Field::BellAngle},       {&TProgramData::TOPLENG, Field::IgnoredTop},
    {&TProgramData::BS, Field::IgnoredBottom},        {&TProgramData::EPILE, Field::ConcreteModulus},
    {&TProgramData::WTD, Field::WaterTable},          {&TProgramData::LPD, Field::DesignLoad},
    {&TProgramData::PD, Field::ShaftLength},          {&TProgramData::FST, Field::SideSafetyFactor},
    {&TProgramData::FSB, Field::BaseSafetyFactor},    {&TProgramData::PDMIN, Field::ShortestLength},
    {&TProgramData::PDINCR, Field::LengthIncrement},  {&TProgramData::DIAMINCR, Field::DiameterIncrement},
};

// Looks the member up in the table; a member not listed leaves the entry without a range.
void applyRange(TDataEdit& entry, double TProgramData::*field) {
    for (const FieldRange& f : kFieldRanges)
        if (f.field == field)
            entry.setValueRange(f.range);
}

} // namespace

// findChildren searches the whole tree below root, so dialogs nested inside sub-windows are
// reached too.
void TDataDialog::ReloadAll(const QObject& root) {
    for (TDataDialog* dialog : root.findChildren<TDataDialog*>())
        dialog->FormActivate();
}

TDataDialog::TDataDialog(TProgramData& project, TDataChangedCallback setDataChanged,
                         QWidget* parent)
    : QWidget(parent), fProject(project), fSetDataChanged(std::move(setDataChanged)),
      fSubWindow(new TSubWindowWatch(
          *this, [this] { activated(); }, [this] { FormDeactivate(); })) {}

void TDataDialog::FormActivate() {
    SetEntryUnits(*this, fProject.fUnits);
    Load();
}

// The flag stops a second write from starting while one is under way, as when a refusal message or
// the reactivation deactivates the window again; the rollback clears the flag on both returns.
bool TDataDialog::FormDeactivate() {
    if (fWriting)
        return false;
    const QScopedValueRollback writing(fWriting, true);
    if (!AcceptEntries(*this)) {
        showAgain();
        return false;
    }
    // Nothing is stored unless every entry accepted its text, so the project never receives only
    // part of a dialog's values.
    Store();
    return true;
}

void TDataDialog::SetDataChanged() const {
    if (fSetDataChanged)
        fSetDataChanged();
}

void TDataDialog::Load() {
    for (const FieldEntry& f : fFieldEntries)
        f.entry->setNumber(fProject.*f.field);
}

void TDataDialog::Store() {
    for (const FieldEntry& f : fFieldEntries)
        Put(fProject.*f.field, f.entry->Number());
}

TDataEdit* TDataDialog::AddFieldEntry(QGridLayout& grid, int row, const QString& caption,
                                      const QString& units, double TProgramData::*field) {
    TDataEdit* entry = AddLabelledEntry(grid, row, caption, units);
    applyRange(*entry, field);
    fFieldEntries.push_back({entry, field});
    // textEdited fires only for the user's typing, so loading values with setNumber does not mark
    // the project changed.
    connect(entry, &QLineEdit::textEdited, this, [this] { SetDataChanged(); });
    return entry;
}

void TDataDialog::CloseWindow() {
    fSubWindow->Close();
}

QPushButton* TDataDialog::NewCloseButton() {
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(close, &QPushButton::clicked, this, [this] { CloseWindow(); });
    return close;
}

bool TDataDialog::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ParentChange:
        // Re-parenting can put the dialog into or take it out of a child window, so the watch is
        // told each time.
        fSubWindow->Follow();
        break;
    case QEvent::WindowActivate:
        // The window's own events count only when the dialog is a top-level window; inside a child
        // window the watch reports activation.
        if (isWindow())
            activated();
        break;
    case QEvent::WindowDeactivate:
        if (isWindow())
            FormDeactivate();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TDataDialog::closeEvent(QCloseEvent* event) {
    if (FormDeactivate())
        event->accept();
    else
        event->ignore();
}

// A window brought back because an entry refused its text keeps the entries
// as the user left them, so that the text can be corrected.
void TDataDialog::activated() {
    if (!HoldsInvalidEntry(*this))
        FormActivate();
}

// The sub-window is made active again once the area has finished activating
// the other one.
void TDataDialog::showAgain() {
    QMdiSubWindow* subWindow = fSubWindow->SubWindow();
    if (!subWindow) {
        activateWindow();
        return;
    }
    // The zero timer runs after the area has handled the current activation; the QPointer skips
    // the call if the sub-window is gone by then.
    QTimer::singleShot(0, subWindow, [subWindow = QPointer<QMdiSubWindow>(subWindow)] {
        if (QMdiArea* area = subWindow ? subWindow->mdiArea() : nullptr)
            area->setActiveSubWindow(subWindow);
    });
}
