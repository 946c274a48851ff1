// Numbers in the general format, as the numeric entry shows them and as the
// expression evaluator writes its intermediate results: fixed notation while
// the number has at most `significantDigits` digits before the decimal
// separator and is not below 10^smallestFixedExponent (0.00001 unless
// given) in magnitude, exponent notation
// otherwise ("1.2345679E8", "1E-7"); the value is rounded to
// `significantDigits` significant digits and trailing zeros are dropped. The
// decimal separator is the locale's; the exponent carries no "+", so that
// the text reads back as one operand of an expression.
#pragma once

#include <QLocale>
#include <QString>

QString formatGeneral(double value, int significantDigits, const QLocale& locale = QLocale(),
                      int smallestFixedExponent = -5);
