// TTZCurvesPrintBox: the choice to print additional t-z curves, "t-z Curves
// for Verification", at the depths of the project's t-z depth table, which
// "Edit Depths" opens in the table editor while the choice is made.
#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;
class TGridTable;

class TTZCurvesPrintBox : public QWidget {
    Q_OBJECT

public:
    TTZCurvesPrintBox(TGridTable& depths, QWidget* parent = nullptr);

    // PrintTZCurves: 1 to print the curves, 0 not.
    int PrintTZCurves() const;
    void SetPrintTZCurves(int print);

    QCheckBox* PrintBox() const { return fPrint; }
    QPushButton* EditDepthsButton() const { return fEditDepths; }

private:
    void EditDepthsClick();

    TGridTable& fDepths;
    QCheckBox* fPrint = nullptr;
    QPushButton* fEditDepths = nullptr;
};
