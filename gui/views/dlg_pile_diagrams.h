// TDlgPileDiagrams ("Combined Plots"): the small dialog, on top of the other
// windows, that switches the result diagrams of the 3-D view on and off and
// sets their options. Every change writes the view's option and has the view
// rebuild its picture at once.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
struct TPileDiagramOptions;

class TDlgPileDiagrams : public QDialog {
    Q_OBJECT

public:
    TDlgPileDiagrams(TPileDiagramOptions& options, std::function<void()> redrawComplete,
                     QWidget* parent = nullptr);

    QCheckBox* CheckBoxPileDiagrams; // "Show Plots"
    QButtonGroup* RadioGroup1;       // "Ultimate Effects" 0, "ASD/LRFD Effects" 1
    QCheckBox* CheckBox1;            // "Skin Friction"
    QCheckBox* CheckBox2;            // "Tip Resistance"
    QCheckBox* CheckBox3;            // "Total Capacity"
    QCheckBox* CheckBoxDistValues;   // "Show Maximum Values"
    QLineEdit* EditDistFactor;       // the size factor
    QToolButton* UpDownDistFactorUp;
    QToolButton* UpDownDistFactorDown;
    QPushButton* Button3; // "Close"

    // Loads the controls from the view's options.
    void FormActivate();
    // One step of the size factor, +1 up or -1 down.
    void UpDownDistFactorClick(int direction);

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* createResultsBox();
    QWidget* createOptionsBox();
    QWidget* createFactorRow();
    void connectControls();
    void EditDistFactorChange(const QString& text);
    std::optional<double> readFactor(const QString& text);
    void enableControls();
    void changed();

    TPileDiagramOptions& fOptions;
    std::function<void()> fRedrawComplete;
    QWidget* fDependent = nullptr; // every control but "Show Plots" and "Close"
};
