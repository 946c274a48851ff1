// TfrmPenetration: "Drilled Shaft Length", the proposed length of the shaft
// and the type of loading.
#pragma once

#include "loading_type_dialog.h"

class TfrmPenetration : public TLoadingTypeDialog {
    Q_OBJECT

public:
    TfrmPenetration(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent = nullptr);
};
