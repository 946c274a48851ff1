/*
 * Writes doubles with std::to_chars, which ignores the locale. If the conversion fails, both
 * functions return an empty string.
 */
#include "number_text.h"

#include <charconv>

namespace qarvo::loadtest {

std::string shortestNumber(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

std::string roundedNumber(double value, int digits) {
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

} // namespace qarvo::loadtest
