// TLengthVariationDialog: what "Multiple Shaft Lengths" and "ASD/LRFD Design
// Charts" share: a check box that asks for the evaluation, and the range of
// shaft lengths it covers (maximum, minimum and increment), entered only
// while the box is checked. The maximum length is the project's shaft length
// PD, which the shaft length dialog also edits.
#pragma once

#include "data_dialog.h"

class QCheckBox;
class QVBoxLayout;

class TLengthVariationDialog : public TDataDialog {
    Q_OBJECT

public:
    QCheckBox* Evaluate = nullptr;

protected:
    // `flag` is the project's field of the check box (1 or 0);
    // `minimumDefault` the note on the default minimum length; the lengths
    // stand in a group titled `groupTitle` unless it is empty.
    TLengthVariationDialog(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent,
                           const QString& caption, const QString& checkCaption, int TProgramData::*flag,
                           const QString& minimumDefault, const QString& groupTitle);

    // Lays out a further length entry with its note under the others.
    TDataEdit* AddLengthEntry(const QString& caption, double TProgramData::*field, const QString& note);
    // Where the derived dialog adds what is entered only while the box is
    // checked.
    QVBoxLayout& DependentLayout() const { return *fDependentLayout; }

    void Load() override;
    void Store() override;

private:
    int TProgramData::*fFlag;
    QGridLayout* fLengths = nullptr;
    QVBoxLayout* fDependentLayout = nullptr;
};
