// TExpressionEvaluator: the value of the text typed into a numeric entry,
// which may be an arithmetic expression: "2*12.5", "sqrt(2)", "2^3^2",
// "7%3", "$FF", "5!". Blanks are ignored, parentheses are evaluated
// innermost first, and the operators bind in four levels, each applied from
// left to right: "^"; then "*", "/", "%" (remainder of whole numbers) and
// "&" (logical and); then "+", "-" and "|" (logical or); then "=" (1 when
// equal, else 0). A "-" at the start, after another operator or right after
// a function name is the sign of the operand that follows, so "-2^2" is 4.
#pragma once

#include "expression_term.h"

#include <QLocale>
#include <QString>

class TExpressionEvaluator {
public:
    explicit TExpressionEvaluator(const QLocale& locale = QLocale());

    // Throws EExpressionError when the text is not a valid expression and
    // EArithmeticError when its arithmetic fails.
    double Evaluate(const QString& text) const;

private:
    bool touchesANumber(const QString& text, qsizetype open, qsizetype close) const;
    double evaluateWithParentheses(QString text) const;
    double evaluateOperators(const QString& text) const;

    QLocale fLocale;
    TTermEvaluator fTerms;
};
