/*
 * Sets up the shared loading type dialog for the design load, with the units code "F2" and the
 * project fields LPD and PD passed in that order.
 */
#include "frm_design_load.h"

#include "program_data.h"

TfrmDesignLoad::TfrmDesignLoad(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent)
    : TLoadingTypeDialog(project, std::move(setDataChanged), parent, "Specification of Design Load",
                         "Enter the &design load", "F2",
                         &TProgramData::LPD, &TProgramData::PD) {
    FormActivate();
}
