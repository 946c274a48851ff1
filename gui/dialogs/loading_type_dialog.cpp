/*
 * Builds the dialog shared by the shaft-length and design-load forms: one entry bound to the
 * member pointer fField, then a Type of Loading group with two radio buttons and an uplift
 * reduction entry. Load picks a button from KCYCL, and Store writes KCYCL and RCYCL from the
 * current choice. applyLoadingType is wired to both buttons and keeps the reduction entry enabled
 * only for uplift.
 */
#include "loading_type_dialog.h"

#include "data_edit.h"
#include "labelled_entry.h"
#include "program_data.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// These are the values KCYCL takes; Load treats anything other than kCompression as uplift.
constexpr int kCompression = 1;
constexpr int kUplift = 2;
} // namespace

TLoadingTypeDialog::TLoadingTypeDialog(TProgramData& project, TDataChangedCallback setDataChanged,
                                       QWidget* parent, const QString& caption, const QString& entryCaption,
                                       const QString& units, double TProgramData::*field,
                                       double TProgramData::*other)
    : TDataDialog(project, std::move(setDataChanged), parent), fField(field), fOther(other) {
    setWindowTitle(caption);
    auto* value = new QGridLayout;
    AddFieldEntry(*value, 0, entryCaption, units, field);

    auto* loading = new QGroupBox("Type of Loading");
    OptStatic = new QRadioButton("C&ompression");
    OptCyclic = new QRadioButton("&Uplift ");
    auto* reduction = new QGridLayout;
    deRCYCL = AddLabelledEntry(*reduction, 0, "&Reduction factor for uplift loading");
    // The factor is capped at 1 and starts at 1, which is also the value stored for compression.
    deRCYCL->setMaxVal(1.0);
    deRCYCL->setValueRange(qarvo::rules::Field::UpliftReduction);
    deRCYCL->setNumber(1.0);
    auto* loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addWidget(OptStatic);
    loadingLayout->addWidget(OptCyclic);
    loadingLayout->addLayout(reduction);
    for (QRadioButton* button : {OptStatic, OptCyclic})
        connect(button, &QRadioButton::toggled, this, &TLoadingTypeDialog::applyLoadingType);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(value);
    layout->addWidget(loading);
    layout->addWidget(NewCloseButton(), 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TLoadingTypeDialog::Load() {
    TDataDialog::Load();
    if (Project().KCYCL == kCompression) {
        OptStatic->setChecked(true);
    } else {
        OptCyclic->setChecked(true);
        // The stored factor is shown only for uplift; under compression the entry keeps its
        // previous number, which is 1 at construction.
        deRCYCL->setNumber(Project().RCYCL);
    }
    // This is called directly because setChecked emits toggled only when the state changes.
    applyLoadingType();
}

void TLoadingTypeDialog::Store() {
    TDataDialog::Store();
    // A positive controlling value zeroes the other field: entering 30 here stores 0 in the other
    // one. Zero or a negative value leaves the other field as it is.
    if (Project().*fField > 0.0)
        Put(Project().*fOther, 0.0);
    const bool uplift = OptCyclic->isChecked();
    Put(Project().KCYCL, uplift ? kUplift : kCompression);
    Put(Project().RCYCL, uplift ? deRCYCL->Number() : 1.0);
}

// The reduction factor applies to uplift loading only.
void TLoadingTypeDialog::applyLoadingType() {
    deRCYCL->setEnabled(OptCyclic->isChecked());
}
