// TDataEdit: the one-line entry that every number of the input dialogs is
// typed into. It holds one real number within [MinVal, MaxVal], accepts an
// arithmetic expression in its place ("2*12.5", "sqrt(2)"), names the unit of
// the value in its label, and takes the focus back while its text is not a
// valid value, so that a dialog never takes over a number the user has not
// corrected.
#pragma once

#include "entry_validation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <optional>

class TDataEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TDataEdit(QWidget* parent = nullptr);

    // The value of the text, which may be an expression; throws
    // EExpressionError or EArithmeticError when it has none.
    double Number() const;
    // Shows `value` clamped into [MinVal, MaxVal].
    void setNumber(double value);

    double MinVal() const { return fLimits.MinVal; }
    void setMinVal(double value);
    double MaxVal() const { return fLimits.MaxVal; }
    void setMaxVal(double value);
    bool IntegerOnly() const { return fLimits.IntegerOnly; }
    void setIntegerOnly(bool integerOnly);
    bool Hex() const { return fLimits.Hex; }
    void setHex(bool hex) { fLimits.Hex = hex; }
    // Checks the value against the physical range of `field` as well, in
    // the entry's unit system.
    void setValueRange(qarvo::rules::Field field);
    const TEntryLimits& Limits() const { return fLimits; }

    QString Caption() const { return fCaption; }
    void setCaption(const QString& caption);
    QLabel* EditLabel() const { return fEditLabel; }
    void setEditLabel(QLabel* label);
    QString UnitsString() const { return fUnitsString; }
    void setUnitsString(const QString& unitsString);
    // 1 English, 2 SI, 3 the unit symbols themselves; other numbers are
    // taken as the nearest of these.
    int Units() const { return fUnits; }
    void setUnits(int units);

    // True when the last check of the text accepted it.
    bool OK() const { return fOK; }
    // Checks the text as when the focus leaves the entry and returns OK. A
    // dialog asks its focused entry before it takes the values over or
    // closes, and stays open when the answer is no.
    bool CloseQuery();
    // Checks the text as when the focus leaves the entry.
    void Evaluate() { CloseQuery(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::optional<double> currentValue() const;
    QString checkText();
    void reportRefusal(QString message); // a copy: it clears the pending refusal
    void takeFocusBack();
    void refreshLabel();

    TEntryLimits fLimits;
    QString fCaption;
    QPointer<QLabel> fEditLabel;
    QString fUnitsString;
    int fUnits = 1;
    bool fOK = false;
    // Why the text was refused when the focus left the entry, until the
    // user has been told; empty otherwise.
    QString fPendingRefusal;
};
