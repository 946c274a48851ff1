/*
 * Builds the Multiple Shaft Lengths dialog from the shared length-variation layout, with its check
 * box stored in IPENT and no group title around the lengths.
 */
#include "frm_vary_length.h"

#include "program_data.h"

TfrmVaryLength::TfrmVaryLength(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent)
    : TLengthVariationDialog(project, std::move(setDataChanged), parent, "Multiple Shaft Lengths",
                             "Evaluate Shaft Lengths (for Specified Diameter)", &TProgramData::IPENT, "70%", {}) {
    FormActivate();
}
