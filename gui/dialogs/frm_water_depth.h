// TfrmWaterDepth: "Water Table", the depth of the water table.
#pragma once

#include "data_dialog.h"

class TfrmWaterDepth : public TDataDialog {
    Q_OBJECT

public:
    TfrmWaterDepth(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent = nullptr);
};
