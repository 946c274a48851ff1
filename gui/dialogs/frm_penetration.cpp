/*
 * Sets up the shared loading type dialog for the proposed shaft length, with the units code "L2"
 * and the fields PD and LPD passed in the reverse order of the design load dialog.
 */
#include "frm_penetration.h"

#include "program_data.h"

TfrmPenetration::TfrmPenetration(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent)
    : TLoadingTypeDialog(project, std::move(setDataChanged), parent, "Drilled Shaft Length",
                         "Enter the proposed &length", "L2",
                         &TProgramData::PD, &TProgramData::LPD) {
    FormActivate();
}
