// TTermEvaluator: the value of one operand of a numeric entry's expression,
// without letter case: the constants pi and e, a function applied to the
// term after its name ("sqrt16", "sin0"), a factorial ("5!"), a hexadecimal
// integer ("$FF") or a decimal number in the user's regional format.
#pragma once

#include <QLocale>
#include <QString>

class TTermEvaluator {
public:
    explicit TTermEvaluator(const QLocale& locale);

    // Throws EExpressionError or EArithmeticError.
    double Evaluate(const QString& term) const;

    // True when `text` is exactly the name of a function, in any letter case.
    static bool IsFunctionName(QStringView text);

private:
    double decimalNumber(const QString& term) const;

    QLocale fLocale;
};
