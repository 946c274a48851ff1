// TfrmVaryLength: "Multiple Shaft Lengths": whether a series of shaft
// lengths is evaluated for the specified diameter, and the range of lengths.
#pragma once

#include "length_variation_dialog.h"

class TfrmVaryLength : public TLengthVariationDialog {
    Q_OBJECT

public:
    TfrmVaryLength(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent = nullptr);
};
