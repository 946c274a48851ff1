/*
 * Builds the fixed-size Water Table dialog: one length entry in L2 units, bound to the project's
 * WTD, with a right-aligned Close button in the row below it.
 */
#include "frm_water_depth.h"

#include "program_data.h"

#include <QGridLayout>
#include <QPushButton>

TfrmWaterDepth::TfrmWaterDepth(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent)
    : TDataDialog(project, std::move(setDataChanged), parent) {
    setWindowTitle("Water Table");
    auto* grid = new QGridLayout(this);
    AddFieldEntry(*grid, 0, "&Depth of water table", "L2", &TProgramData::WTD);
    grid->addWidget(NewCloseButton(), 1, 0, 1, -1, Qt::AlignRight);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    FormActivate();
}
