/*
 * Evaluates one operand of an expression by peeling it from the outside in. Doubled minus signs
 * are dropped first, then a leading minus negates the rest, and "pi" and "e" match only as whole
 * terms. A function name at the front applies that function to the evaluated remainder, a trailing
 * "!" takes the factorial, and a "$" reads hexadecimal. Anything left is read as a decimal number
 * in the locale's format. Each branch but the constants recurses into Evaluate, so "-sqrt16!" is
 * -(sqrt(16!)).
 */
#include "expression_term.h"

#include "expression_errors.h"

#include <cmath>
#include <numbers>

namespace {

// Lambdas without captures convert to plain function pointers, which lets kFunctions be a
// constexpr table.
struct TermFunction {
    const char16_t* name;
    double (*apply)(double);
};

// A name that begins a longer one comes after it ("tanh" before "tan"): a
// term is matched against the names in this order. Angles are in radians.
constexpr TermFunction kFunctions[] = {
    {u"arctanh", [](double x) { return std::atanh(x); }},
    {u"arctan", [](double x) { return std::atan(x); }},
    {u"cotan", [](double x) { return 1.0 / std::tan(x); }},
    {u"tanh", [](double x) { return std::tanh(x); }},
    {u"tan", [](double x) { return std::tan(x); }},
    {u"arccosh", [](double x) { return std::acosh(x); }},
    {u"arccos", [](double x) { return std::acos(x); }},
    {u"cosh", [](double x) { return std::cosh(x); }},
    {u"cos", [](double x) { return std::cos(x); }},
    {u"sec", [](double x) { return 1.0 / std::cos(x); }},
    {u"arcsinh", [](double x) { return std::asinh(x); }},
    {u"arcsin", [](double x) { return std::asin(x); }},
    {u"sinh", [](double x) { return std::sinh(x); }},
    {u"sin", [](double x) { return std::sin(x); }},
    {u"csc", [](double x) { return 1.0 / std::sin(x); }},
    {u"abs", [](double x) { return std::fabs(x); }},
    {u"frac", [](double x) { return x - std::trunc(x); }},
    {u"int", [](double x) { return std::trunc(x); }},
    {u"ln", [](double x) { return std::log(x); }},
    {u"round", [](double x) { return std::nearbyint(x); }}, // halves to even
    {u"ceil", [](double x) { return std::ceil(x); }},
    {u"floor", [](double x) { return std::floor(x); }},
    {u"log", [](double x) { return std::log10(x); }},
    {u"sqrt", [](double x) { return std::sqrt(x); }},
};

// n! = n (n-1) ... 1 for |n|, with the sign of n; 0! = 1. Past 170! the
// product is no longer a finite real number and the loop stops.
double factorial(double n) {
    // Only whole values qualify: "2.5!" is refused here, while "3.0!" passes as 3.
    if (n != std::trunc(n))
        throw EExpressionError("! (factoral) applicable to integers only");
    double product = 1.0;
    // 5 gives 2*3*4*5 = 120 and -5 gives -120; 0 and 1 skip the loop and leave 1.
    for (double k = 2.0; k <= std::fabs(n) && std::isfinite(product); ++k)
        product *= k;
    return finiteResult(n < 0.0 ? -product : product);
}

double hexadecimal(const QString& digits) {
    // The digits are checked one by one before toULongLong, so a sign, a prefix or a blank never
    // reaches the conversion; an empty string is refused as well. A value too large for 64 bits
    // makes toULongLong clear ok, which gives the same error.
    bool ok = !digits.isEmpty();
    for (QChar c : digits)
        ok = ok && QStringView(u"0123456789abcdefABCDEF").contains(c);
    const qulonglong value = ok ? digits.toULongLong(&ok, 16) : 0;
    if (!ok)
        throw EExpressionError("invalid use of $ (hex function)");
    return static_cast<double>(value);
}

} // namespace

TTermEvaluator::TTermEvaluator(const QLocale& locale) : fLocale(locale) {
    // With group separators refused, an English "1,000" is an error rather than 1000, so a
    // misplaced separator cannot silently change the value.
    fLocale.setNumberOptions(QLocale::RejectGroupSeparator);
}

bool TTermEvaluator::IsFunctionName(QStringView text) {
    for (const TermFunction& f : kFunctions)
        if (text.compare(QStringView(f.name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

double TTermEvaluator::Evaluate(const QString& term) const {
    // Each pair of minus signs cancels: "--5" becomes "5" and "---5" becomes "-5".
    const QString t = QString(term).remove(QStringLiteral("--"));
    if (t.startsWith(u'-'))
        return -Evaluate(t.mid(1));
    if (t.compare(u"pi", Qt::CaseInsensitive) == 0)
        return std::numbers::pi;
    if (t.compare(u"e", Qt::CaseInsensitive) == 0)
        return std::numbers::e;
    // The table is tried in order with a case-insensitive prefix match, so "Sqrt16" reads as
    // sqrt(16) = 4. A bare name such as "sqrt" leaves an empty remainder, and decimalNumber
    // refuses it.
    for (const TermFunction& f : kFunctions) {
        const QStringView name(f.name);
        if (t.startsWith(name, Qt::CaseInsensitive))
            return finiteResult(f.apply(Evaluate(t.mid(name.size()))));
    }
    // This is reached only when no function name matched, so "sqrt4!" is sqrt(4!) and not
    // (sqrt4)!.
    if (t.endsWith(u'!'))
        return factorial(Evaluate(t.chopped(1)));
    if (t.startsWith(u'$'))
        return hexadecimal(t.mid(1));
    return decimalNumber(t);
}

// The locale decides the separator: "2,5" is 2.5 under a German locale and an error under US
// English. A result that is not finite is refused with the same message as an unreadable one.
double TTermEvaluator::decimalNumber(const QString& term) const {
    bool ok = false;
    const double value = fLocale.toDouble(term, &ok);
    if (!ok || !std::isfinite(value))
        throw EExpressionError("invalid character(s) in expression");
    return value;
}
