#include "format/fixed_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qarvo::format {

namespace {

std::string stars(int width) { return std::string(static_cast<std::size_t>(width > 0 ? width : 0), '*'); }

std::string rightAligned(const std::string& text, int width) {
    if (static_cast<int>(text.size()) > width)
        return stars(width);
    return blanks(width - static_cast<int>(text.size())) + text;
}

std::string toFixed(double value, int decimals) {
    std::array<char, 400> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return {};
    return std::string(buf.data(), end);
}

} // namespace

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

std::string intField(long long value, int width, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    if (value < 0)
        digits.insert(0, 1, '-');
    return rightAligned(digits, width);
}

std::string fixedField(double value, int width, int decimals) {
    if (!std::isfinite(value))
        return stars(width);
    // Correctly rounded (an exact tie goes to the even digit) and with the
    // sign of a small negative value kept ("-0.00"), as Fortran writes it;
    // F w.0 ends in a decimal point.
    std::string text = toFixed(value, decimals);
    if (decimals == 0)
        text += '.';
    if (static_cast<int>(text.size()) > width) {
        // Without room for it, the zero before the decimal point is left out.
        const std::size_t lead = text.front() == '-' ? 1 : 0;
        if (text.compare(lead, 2, "0.") == 0)
            text.erase(lead, 1);
    }
    return rightAligned(text, width);
}

std::string expField(double value, int width, int digits) {
    if (!std::isfinite(value) || digits < 1)
        return stars(width);
    std::string mantissa;
    int exponent = 0;
    if (value != 0.0) {
        // d.ddde+xx, rounded to `digits` significant digits, becomes 0.dddd with exponent + 1.
        std::array<char, 64> buf{};
        auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                       std::chars_format::scientific, digits - 1);
        if (ec != std::errc())
            return stars(width);
        const std::string sci(buf.data(), end);
        const auto e = sci.find('e');
        for (char c : sci.substr(0, e))
            if (c != '.')
                mantissa += c;
        exponent = std::atoi(sci.c_str() + e + 1) + 1;
    } else {
        mantissa.assign(static_cast<std::size_t>(digits), '0');
    }
    std::string text = (value < 0.0 ? "-0." : "0.") + mantissa;
    const int absExp = std::abs(exponent);
    const char sign = exponent < 0 ? '-' : '+';
    if (absExp <= 99)
        text += std::string("E") + sign + intField(absExp, 2, 2);
    else if (absExp <= 999)
        text += sign + std::to_string(absExp);
    else
        return stars(width);
    if (static_cast<int>(text.size()) > width)
        text.erase(value < 0.0 ? 1 : 0, 1); // ".123E+02" when the leading zero has no room
    return rightAligned(text, width);
}

std::string textField(std::string_view text, int width) {
    return fixedRecord(text, static_cast<std::size_t>(width > 0 ? width : 0));
}

std::string fixedRecord(std::string_view text, std::size_t width) {
    std::string record(text.substr(0, width));
    record.resize(width, ' ');
    return record;
}

std::string listReal(double value) {
    if (!std::isfinite(value))
        return " ***";
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return " " + std::string(buf.data(), ec == std::errc() ? end : buf.data());
}

std::string listInt(long long value) { return " " + std::to_string(value); }

std::string trimRight(std::string_view text) {
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1));
}

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string() : trimRight(text.substr(first));
}

} // namespace qarvo::format
