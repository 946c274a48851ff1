// TDlgOptions: "Control Options": the output depth increment, the label of
// the graphs' vertical axis (depth, or elevation from the top of the
// shaft), the printing of additional t-z curves, the end bearing in sands
// and the external text editor the program shows its texts in.
#pragma once

#include "data_dialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TGridTable;
class TTZCurvesPrintBox;

// Asks the user for a program, starting from `current`; empty when the user
// cancels.
using TBrowseForProgram = std::function<QString(const QString& current)>;

class TDlgOptions : public TDataDialog {
    Q_OBJECT

public:
    // `wordProcessor` is the main window's text editor setting.
    TDlgOptions(TProgramData& project, TGridTable& tzDepths, QString& wordProcessor,
                TBrowseForProgram browseForProgram, TDataChangedCallback setDataChanged,
                QWidget* parent = nullptr);

    QCheckBox* UseElevation = nullptr;
    TDataEdit* ElevationEntry = nullptr;
    QRadioButton* LinearEndBearing = nullptr; // IMOD = 1
    QRadioButton* MaximumEndBearing = nullptr; // IMOD = 0
    QLineEdit* TextEditor = nullptr;
    TTZCurvesPrintBox* PrintBox = nullptr;

protected:
    void Load() override;
    void Store() override;

private:
    QWidget* printingOptions();
    QWidget* plotOptions();
    QWidget* endBearingInSands();
    QWidget* textEditorOptions();
    void BrowseClick();

    TGridTable& fTZDepths;
    QString& fWordProcessor;
    TBrowseForProgram fBrowseForProgram;
};
