#include "data_edit.h"

#include "expression_errors.h"
#include "expression_evaluator.h"
#include "message_seam.h"
#include "units.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <limits>

namespace {

constexpr double kIntegerMin = std::numeric_limits<qint32>::min();
constexpr double kIntegerMax = std::numeric_limits<qint32>::max();
constexpr int kFirstUnitSystem = static_cast<int>(UnitSystem::English);
constexpr int kLastUnitSystem = static_cast<int>(UnitSystem::Symbolic);

// True while a refused entry tells the user and takes the focus back. The
// focus then moves for the message box and back to the refused entry, and no
// entry may check its text on the way: another entry holding an invalid text
// would refuse it and take the focus for itself, and the two would take it
// from each other for ever.
bool gReportingRefusal = false;

// Typed over a whole selected value, these extend the expression instead of
// replacing the value ("12" selected, "*2" typed, gives "12*2").
bool isOperatorKey(const QString& typed) {
    return typed.size() == 1 && QStringView(u"+-/*^=%!").contains(typed.front());
}

bool isEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The user moves on within the window. The focus also leaves when another
// window or a menu becomes active; the entry stays the window's focused
// control then, and its dialog asks it through CloseQuery when it must.
bool focusMovesOn(Qt::FocusReason reason) {
    return !gReportingRefusal && reason != Qt::ActiveWindowFocusReason &&
           reason != Qt::PopupFocusReason;
}

} // namespace

TDataEdit::TDataEdit(QWidget* parent) : QLineEdit("0", parent) {}

double TDataEdit::Number() const {
    return TExpressionEvaluator().Evaluate(text());
}

void TDataEdit::setNumber(double value) {
    setText(formatEntryValue(std::clamp(value, fLimits.MinVal, fLimits.MaxVal), fLimits));
}

void TDataEdit::setMinVal(double value) {
    value = std::min(value, fLimits.MaxVal);
    if (fLimits.IntegerOnly)
        value = std::clamp(value, kIntegerMin, kIntegerMax);
    fLimits.MinVal = value;
    if (const std::optional<double> current = currentValue(); current && *current < value)
        setNumber(value);
}

void TDataEdit::setMaxVal(double value) {
    value = std::max(value, fLimits.MinVal);
    if (fLimits.IntegerOnly)
        value = std::clamp(value, kIntegerMin, kIntegerMax);
    fLimits.MaxVal = value;
    if (const std::optional<double> current = currentValue(); current && *current > value)
        setNumber(value);
}

void TDataEdit::setIntegerOnly(bool integerOnly) {
    fLimits.IntegerOnly = integerOnly;
    if (!integerOnly)
        return;
    setMaxVal(fLimits.MaxVal);
    setMinVal(fLimits.MinVal);
}

void TDataEdit::setCaption(const QString& caption) {
    fCaption = caption;
    refreshLabel();
}

void TDataEdit::setEditLabel(QLabel* label) {
    if (fEditLabel && fEditLabel->buddy() == this)
        fEditLabel->setBuddy(nullptr);
    fEditLabel = label;
    if (fEditLabel)
        fEditLabel->setBuddy(this);
    refreshLabel();
}

void TDataEdit::setUnitsString(const QString& unitsString) {
    fUnitsString = unitsString;
    refreshLabel();
}

void TDataEdit::setUnits(int units) {
    fUnits = std::clamp(units, kFirstUnitSystem, kLastUnitSystem);
    fLimits.RangeSystem = fUnits == 2 ? qarvo::rules::System::SI : qarvo::rules::System::English;
    refreshLabel();
}

void TDataEdit::setValueRange(qarvo::rules::Field field) {
    fLimits.Range = &qarvo::rules::valueRange(field);
}

bool TDataEdit::CloseQuery() {
    const QString refusal = checkText();
    if (!fOK)
        reportRefusal(refusal);
    return fOK;
}

void TDataEdit::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(event)) {
        Evaluate();
        selectAll();
        event->accept(); // not the dialog's default button
        return;
    }
    if (isOperatorKey(event->text()) && selectionStart() == 0 && selectionLength() == text().size())
        end(false);
    QLineEdit::keyPressEvent(event);
}

// The user is told after the focus has settled on the control it moved to:
// a message box shown, or the focus taken, inside the change of focus would
// start a second change within the first.
void TDataEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!focusMovesOn(event->reason()))
        return;
    const QString refusal = checkText();
    if (fOK || !fPendingRefusal.isEmpty())
        return;
    fPendingRefusal = refusal;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!fPendingRefusal.isEmpty())
                reportRefusal(fPendingRefusal);
        },
        Qt::QueuedConnection);
}

void TDataEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        refreshLabel();
}

std::optional<double> TDataEdit::currentValue() const {
    try {
        return Number();
    } catch (const EExpressionError&) {
    } catch (const EArithmeticError&) {
    }
    return std::nullopt;
}

// Checks the text, shows the accepted value or the bound that replaced a
// value out of bounds, and returns why the text was refused. A text accepted
// meanwhile withdraws a refusal not yet told.
QString TDataEdit::checkText() {
    const TEntryCheck check = validateEntry(text(), fLimits);
    if (check.Value)
        setText(formatEntryValue(*check.Value, fLimits));
    fOK = check.OK;
    if (fOK)
        fPendingRefusal.clear();
    return check.Message;
}

void TDataEdit::reportRefusal(QString message) {
    fPendingRefusal.clear();
    const QScopedValueRollback reporting(gReportingRefusal, true);
    showMessage(window(), TMessageKind::Information, tr("Information"), message);
    takeFocusBack();
}

void TDataEdit::takeFocusBack() {
    if (!isVisible() || !isEnabled())
        return;
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void TDataEdit::refreshLabel() {
    if (!fEditLabel)
        return;
    fEditLabel->setEnabled(isEnabled());
    fEditLabel->setText(fUnitsString.isEmpty()
                            ? fCaption
                            : fCaption + " (" +
                                  unitDisplayText(fUnitsString, static_cast<UnitSystem>(fUnits)) +
                                  ")");
}
