// TDlgTZPrint: "Option of Printing t-z Curves", modal: whether additional
// t-z curves are printed, and at which depths.
#pragma once

#include "modal_data_dialog.h"

class TGridTable;
class TTZCurvesPrintBox;

class TDlgTZPrint : public TModalDataDialog {
    Q_OBJECT

public:
    TDlgTZPrint(TProgramData& project, TGridTable& depths, TDataChangedCallback setDataChanged,
                QWidget* parent = nullptr);

    TTZCurvesPrintBox& PrintBox() const { return *fPrintBox; }

protected:
    void Load() override;
    void Store() override;

private:
    TTZCurvesPrintBox* fPrintBox = nullptr;
};
