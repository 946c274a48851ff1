// TLoadingTypeDialog: what "Drilled Shaft Length" and "Specification of
// Design Load" share: the one value that controls the design (the proposed
// shaft length, or the design load) and the type of loading, compression or
// uplift with its reduction factor. The shaft is designed either for a given
// length or for a given load, so a value above zero clears the other one.
#pragma once

#include "data_dialog.h"

class QRadioButton;

class TLoadingTypeDialog : public TDataDialog {
    Q_OBJECT

public:
    TDataEdit* deRCYCL = nullptr;    // reduction factor for uplift loading
    QRadioButton* OptStatic = nullptr; // "C&ompression"
    QRadioButton* OptCyclic = nullptr; // "&Uplift "

protected:
    // `field` is the controlling value, `other` the one it clears.
    TLoadingTypeDialog(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent,
                       const QString& caption, const QString& entryCaption, const QString& units,
                       double TProgramData::*field, double TProgramData::*other);

    void Load() override;
    // Compression stores the reduction factor 1, whatever the entry shows.
    void Store() override;

private:
    void applyLoadingType();

    double TProgramData::*fField;
    double TProgramData::*fOther;
};
