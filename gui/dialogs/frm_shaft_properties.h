// TfrmShaftpeneta: "Drilled-Shaft Properties", the geometry and stiffness of
// the drilled shaft: the range of shaft diameters to analyse, the bell, the
// two exclusion zones without side friction and the shaft's modulus of
// elasticity. While multiple lengths are evaluated for one diameter, the
// maximum diameter is not entered.
#pragma once

#include "data_dialog.h"

class QLabel;

class TfrmShaftpeneta : public TDataDialog {
    Q_OBJECT

public:
    TfrmShaftpeneta(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent = nullptr);

    // The entries in the order of the project's fields DSTART, DIALIM,
    // RATIO, BELANGL, TOPLENG, BS, EPILE.
    TDataEdit* DataEdit(int index) const { return fEntries.at(static_cast<std::size_t>(index)); }
    QLabel* MaximumDiameterNote() const { return fMaximumDiameterNote; }

protected:
    void Load() override;

private:
    QWidget* createEntries();

    std::vector<TDataEdit*> fEntries;
    QLabel* fMaximumDiameterNote = nullptr;
};
