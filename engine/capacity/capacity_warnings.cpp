/*
 * Builds warning lines for the capacity formulas: each number is written to six significant
 * digits, joined with its unit and the caller's words, and appended to the caller's list.
 * warnValueReplaced builds its consequence text and hands it to warnValue, so both share one
 * layout.
 */
#include "capacity/capacity_warnings.h"

#include <array>
#include <charconv>

namespace qarvo::capacity {

namespace {

// Six significant digits, "." as decimal separator whatever the locale.
std::string numberText(double value) {
    // A general-format double at six digits needs far fewer than 32 characters, so the conversion
    // fits the buffer.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 6);
    return std::string(buffer.data(), result.ptr);
}

std::string withUnit(double value, std::string_view unit) {
    std::string text = numberText(value);
    // An empty unit adds no space. For example, a blow count of −3 replaced by 0 reads "blow count
    // of -3 is negative; 0 is used".
    if (!unit.empty())
        text.append(" ").append(unit);
    return text;
}

} // namespace

void warnValue(Warnings& warnings, std::string_view quantity, double value, std::string_view unit,
               std::string_view consequence) {
    std::string text(quantity);
    text.append(" of ").append(withUnit(value, unit)).append(" ").append(consequence);
    warnings.push_back(std::move(text));
}

void warnValueReplaced(Warnings& warnings, std::string_view quantity, double value,
                       std::string_view unit, std::string_view reason, double used) {
    std::string consequence(reason);
    consequence.append("; ").append(withUnit(used, unit)).append(" is used");
    warnValue(warnings, quantity, value, unit, consequence);
}

} // namespace qarvo::capacity
