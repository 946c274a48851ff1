/*
 * Lays out two unitless entries bound to the project's FST and FSB above a Close button; this
 * class overrides neither Load nor Store, so the entries made by AddFieldEntry are read and
 * written by TDataDialog.
 */
#include "frm_safety_factor.h"

#include "program_data.h"

#include <QGridLayout>
#include <QPushButton>

TfrmSafetyFactor::TfrmSafetyFactor(TProgramData& project, TDataChangedCallback setDataChanged,
                                   QWidget* parent)
    : TDataDialog(project, std::move(setDataChanged), parent) {
    setWindowTitle("Factor of Safety (F.S.)");
    auto* grid = new QGridLayout(this);
    AddFieldEntry(*grid, 0, "The F.S. applied to the ultimate &side friction", {}, &TProgramData::FST);
    AddFieldEntry(*grid, 1, "The F.S. applied to the ultimate &base capacity", {}, &TProgramData::FSB);
    grid->addWidget(NewCloseButton(), 2, 0, 1, -1, Qt::AlignRight);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    FormActivate();
}
