/*
 * Lays out the shared length-variation dialog: a check box above a dependent container that holds
 * the grid of lengths, and the check box enables or disables that container. Load reads the
 * integer flag through the member pointer fFlag, and Store writes it back as 1 or 0, each after
 * the base class has handled the field entries. AddLengthEntry appends rows to the same grid, so
 * derived dialogs can add lengths below the three standard ones.
 */
#include "length_variation_dialog.h"

#include "program_data.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kNoteColumn = 2;

// minimumDefault is placed into the note exactly as given, so "70%" gives "- default: 70% maximum
// shaft length".
QString minimumLengthNote(const QString& minimumDefault) {
    return "* Should be at least 6 diameters \n   plus any exclusion zone defined.\n- default: " + minimumDefault +
           " maximum shaft length";
}

} // namespace

TLengthVariationDialog::TLengthVariationDialog(TProgramData& project, TDataChangedCallback setDataChanged,
                                               QWidget* parent, const QString& caption,
                                               const QString& checkCaption, int TProgramData::*flag,
                                               const QString& minimumDefault, const QString& groupTitle)
    : TDataDialog(project, std::move(setDataChanged), parent), fFlag(flag) {
    setWindowFlag(Qt::Window); // a window of its own beside the main window
    setWindowTitle(caption);
    Evaluate = new QCheckBox(checkCaption);
    auto* dependent = new QWidget;
    fDependentLayout = new QVBoxLayout(dependent);
    fDependentLayout->setContentsMargins(0, 0, 0, 0);
    // Every widget in the dependent container follows the box, including the widgets that derived
    // dialogs add through DependentLayout.
    connect(Evaluate, &QCheckBox::toggled, dependent, &QWidget::setEnabled);

    // An empty title gives a plain widget, so the lengths appear without a frame.
    QWidget* lengths = groupTitle.isEmpty() ? new QWidget : new QGroupBox(groupTitle);
    fLengths = new QGridLayout(lengths);
    fDependentLayout->addWidget(lengths);
    AddLengthEntry("Maximum shaft &length ", &TProgramData::PD, {});
    AddLengthEntry("Minimum &shaft length ", &TProgramData::PDMIN, minimumLengthNote(minimumDefault));
    AddLengthEntry("Shaft length increment", &TProgramData::PDINCR,
                   "* A maximum of 100 increments\n  will be considered.\n- default: 3 ft or 1 m");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Evaluate);
    layout->addWidget(dependent);
    layout->addWidget(NewCloseButton(), 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TDataEdit* TLengthVariationDialog::AddLengthEntry(const QString& caption, double TProgramData::*field,
                                                  const QString& note) {
    // New rows go below the existing ones, so entries appear in the order they are added.
    const int row = fLengths->rowCount();
    TDataEdit* entry = AddFieldEntry(*fLengths, row, caption, "L2", field);
    if (!note.isEmpty())
        fLengths->addWidget(new QLabel(note), row, kNoteColumn);
    return entry;
}

void TLengthVariationDialog::Load() {
    TDataDialog::Load();
    // Only the value 1 checks the box; any other value loads as unchecked and is then stored back
    // as 0.
    Evaluate->setChecked(Project().*fFlag == 1);
    // This is set explicitly because toggled is emitted only when the check state changes, so an
    // unchanged state would leave the container's enabled state as it was.
    DependentLayout().parentWidget()->setEnabled(Evaluate->isChecked());
}

void TLengthVariationDialog::Store() {
    TDataDialog::Store();
    Put(Project().*fFlag, Evaluate->isChecked() ? 1 : 0);
}
