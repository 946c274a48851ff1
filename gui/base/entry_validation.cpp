#include "entry_validation.h"

#include "expression_errors.h"
#include "expression_evaluator.h"
#include "general_format.h"

#include <cmath>

namespace {

constexpr int kShownDigits = 8;
constexpr int kIntegerDigits = 10; // every 32-bit integer in full
constexpr double kInt64Limit = 9223372036854775808.0;

QString hexText(double value) {
    const double nearest = std::nearbyint(std::fabs(value));
    const QString digits = QString::number(static_cast<qulonglong>(nearest), 16).toUpper();
    return (value < 0.0 && nearest != 0.0 ? "-$" : "$") + digits.rightJustified(4, u'0');
}

TEntryCheck refused(const QString& message, std::optional<double> shown = std::nullopt) {
    return {false, shown, message};
}

} // namespace

QString formatEntryValue(double value, const TEntryLimits& limits, const QLocale& locale) {
    if (limits.Hex && std::fabs(value) < kInt64Limit)
        return hexText(value);
    return formatGeneral(value, limits.IntegerOnly ? kIntegerDigits : kShownDigits, locale);
}

TEntryCheck validateEntry(const QString& text, const TEntryLimits& limits, const QLocale& locale) {
    double value = 0.0;
    try {
        value = TExpressionEvaluator(locale).Evaluate(text);
    } catch (const EExpressionError& e) {
        return refused(limits.IntegerOnly ? "Entry must be a valid integer." : e.message());
    } catch (const EArithmeticError& e) {
        return refused(e.message());
    }
    if (limits.IntegerOnly && value != std::trunc(value))
        return refused("Entry must be an integer.");
    if (value < limits.MinVal)
        return refused("Entry must be greater than or equal to " +
                           formatEntryValue(limits.MinVal, limits, locale),
                       limits.MinVal);
    if (value > limits.MaxVal)
        return refused("Entry must be less than or equal to " +
                           formatEntryValue(limits.MaxVal, limits, locale),
                       limits.MaxVal);
    // 0 is the value of every field not entered yet: it passes, so that the
    // fields of a new layer or shaft can be filled in any order; a run
    // refuses a 0 that has no meaning for its field.
    if (limits.Range && value != 0.0 && !qarvo::rules::isWithinRange(*limits.Range, limits.RangeSystem, value))
        return refused("Entry must be " +
                       QString::fromStdString(qarvo::rules::rangeText(*limits.Range, limits.RangeSystem)) + ".");
    return {true, value, {}};
}
