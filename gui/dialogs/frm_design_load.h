// TfrmDesignLoad: "Specification of Design Load", the design load and the
// type of loading.
#pragma once

#include "loading_type_dialog.h"

class TfrmDesignLoad : public TLoadingTypeDialog {
    Q_OBJECT

public:
    TfrmDesignLoad(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent = nullptr);
};
