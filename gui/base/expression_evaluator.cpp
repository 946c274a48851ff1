#include "expression_evaluator.h"

#include "expression_errors.h"
#include "general_format.h"

#include <cmath>
#include <cstdint>

namespace {

// Parenthesised results are written back into the text with 18 significant
// digits, which reads back as the same double.
constexpr int kIntermediateDigits = 18;

// The operators of each binding level, strongest first.
constexpr const char16_t* kLevels[] = {u"^", u"*/%&", u"+-|", u"="};

bool isOperator(QChar c) {
    return QStringView(u"^*/%+=|&").contains(c);
}

// A "-" is the sign of the operand after it at the start of the text, right
// after a function name (or "!" or "$") that is all the text before it, and
// after a character that cannot end an operand: another operator (so 2*-3
// and 5--3 work) or the exponent letter of a number (1E-5).
bool isSign(const QString& text, qsizetype i) {
    if (i == 0)
        return true;
    const QStringView before = QStringView(text).left(i);
    if (before == u"!" || before == u"$" || TTermEvaluator::IsFunctionName(before))
        return true;
    return QStringView(u"%&*+/=E^e|~-").contains(text[i - 1]);
}

struct Tokens {
    QStringList operands;
    QString operators; // operators[i] stands between operands[i] and operands[i + 1]
};

Tokens split(const QString& text) {
    Tokens tokens;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isOperator(text[i]) || (text[i] == u'-' && !isSign(text, i))) {
            tokens.operands.append(text.mid(start, i - start));
            tokens.operators.append(text[i]);
            start = i + 1;
        }
    }
    tokens.operands.append(text.mid(start));
    return tokens;
}

std::int64_t truncatedToInt64(double x) {
    const double whole = std::trunc(x);
    if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0))
        throw EArithmeticError::invalidOperation();
    return static_cast<std::int64_t>(whole);
}

// The sign of the remainder follows the left operand: -7 % 3 is -1.
double remainder(double left, double right) {
    const std::int64_t divisor = truncatedToInt64(right);
    if (divisor == 0)
        throw EArithmeticError::divisionByZero();
    const std::int64_t dividend = truncatedToInt64(left);
    return divisor == -1 ? 0.0 : static_cast<double>(dividend % divisor);
}

double quotient(double left, double right) {
    if (right == 0.0)
        throw EArithmeticError::divisionByZero();
    return left / right;
}

double truth(bool b) {
    return b ? 1.0 : 0.0;
}

double apply(QChar op, double left, double right) {
    switch (op.unicode()) {
    case u'^':
        return std::pow(left, right);
    case u'*':
        return left * right;
    case u'/':
        return quotient(left, right);
    case u'%':
        return remainder(left, right);
    case u'&':
        return truth(left != 0.0 && right != 0.0);
    case u'+':
        return left + right;
    case u'-':
        return left - right;
    case u'|':
        return truth(left != 0.0 || right != 0.0);
    default:
        return truth(left == right); // "="
    }
}

} // namespace

TExpressionEvaluator::TExpressionEvaluator(const QLocale& locale)
    : fLocale(locale), fTerms(locale) {}

double TExpressionEvaluator::Evaluate(const QString& text) const {
    QString compact = text;
    compact.remove(u' ').remove(u'\t');
    return evaluateWithParentheses(compact);
}

// Whether the parentheses from `open` to `close` touch a digit or decimal
// separator outside them: their value would run together with that number
// ("2(3)" would read 23, "sqrt(4)2" the square root of 42).
bool TExpressionEvaluator::touchesANumber(const QString& text, qsizetype open,
                                          qsizetype close) const {
    const auto isNumberCharacter = [&](QChar c) {
        return c.isDigit() || QString(c) == fLocale.decimalPoint();
    };
    return (open > 0 && isNumberCharacter(text[open - 1])) ||
           (close + 1 < text.size() && isNumberCharacter(text[close + 1]));
}

// The innermost parentheses first: the first ")" and the last "(" before it
// enclose an expression without parentheses, which is replaced by its value.
// A "(" left without its ")" stays in the text and makes its operand invalid.
double TExpressionEvaluator::evaluateWithParentheses(QString text) const {
    if (text.isEmpty())
        throw EExpressionError("entry cannot be blank");
    for (qsizetype close = text.indexOf(u')'); close >= 0; close = text.indexOf(u')')) {
        const qsizetype open = text.left(close).lastIndexOf(u'(');
        if (open < 0)
            throw EExpressionError("() (parentheses) do not match");
        if (touchesANumber(text, open, close))
            throw EExpressionError("invalid expression");
        const double inner = evaluateWithParentheses(text.mid(open + 1, close - open - 1));
        text.replace(open, close - open + 1, formatGeneral(inner, kIntermediateDigits, fLocale));
    }
    return evaluateOperators(text);
}

// Every operand is evaluated as a term, then the operators are applied level
// by level, each level from left to right (2^3^2 is 64). An empty operand, as
// in "5+", makes the expression invalid.
double TExpressionEvaluator::evaluateOperators(const QString& text) const {
    const Tokens tokens = split(text);
    QList<double> values;
    for (const QString& operand : tokens.operands) {
        if (operand.isEmpty())
            throw EExpressionError("invalid expression");
        values.append(fTerms.Evaluate(operand));
    }
    QString operators = tokens.operators;
    for (QStringView level : kLevels) {
        for (qsizetype i = 0; i < operators.size();) {
            if (!level.contains(operators[i])) {
                ++i;
                continue;
            }
            values[i] = finiteResult(apply(operators[i], values[i], values[i + 1]));
            values.remove(i + 1);
            operators.remove(i, 1);
        }
    }
    return values.front();
}
