// TfrmSafetyFactor: "Factor of Safety (F.S.)", the factors of safety of
// allowable stress design on the ultimate side friction and base capacity.
#pragma once

#include "data_dialog.h"

class TfrmSafetyFactor : public TDataDialog {
    Q_OBJECT

public:
    TfrmSafetyFactor(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent = nullptr);
};
