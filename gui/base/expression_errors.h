// Why a numeric entry's text gives no value.
#pragma once

#include <QString>

#include <stdexcept>

// The text is not a valid expression. The message is shown to the user as it
// stands: "Entry could not be evaluated:", a line break and the reason.
class EExpressionError : public std::runtime_error {
public:
    explicit EExpressionError(const QString& reason);
    QString message() const { return QString::fromUtf8(what()); }
};

// A valid expression whose arithmetic fails.
class EArithmeticError : public std::runtime_error {
public:
    static EArithmeticError divisionByZero() { return EArithmeticError("Division by zero."); }
    // A function outside its domain (square root or logarithm of a negative
    // number) or a number beyond the range of an integer operation.
    static EArithmeticError invalidOperation() {
        return EArithmeticError("Invalid floating point operation.");
    }
    static EArithmeticError overflow() { return EArithmeticError("Floating point overflow."); }

    QString message() const { return QString::fromUtf8(what()); }

private:
    explicit EArithmeticError(const char* message) : std::runtime_error(message) {}
};

// `value` when it is a finite real number; otherwise throws EArithmeticError.
double finiteResult(double value);
