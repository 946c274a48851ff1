// TdlgTitle: "Project Title", the one line of text that describes the
// project (at most 80 characters).
#pragma once

#include "data_dialog.h"

class QLineEdit;

class TdlgTitle : public TDataDialog {
    Q_OBJECT

public:
    TdlgTitle(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent = nullptr);

    QLineEdit* TitleMemo = nullptr;

protected:
    void Load() override;
    // A title typed identical to the current one changes nothing.
    void Store() override;
};
