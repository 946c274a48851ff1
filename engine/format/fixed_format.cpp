/*
 * Formats integers and reals into fixed-width, Fortran-style fields without the locale, and builds
 * records field by field. Every field ends in appendRightAligned, which pads on the left or writes
 * width asterisks when the text is too long. The free functions wrap a temporary Record, and a
 * Record appends each field to one growing string. Reals take a fast digit path when it is sure to
 * agree with std::to_chars, and otherwise the exact to_chars conversion.
 */
#include "format/fixed_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qarvo::format {

namespace {

// A number is assembled in a small buffer and copied into its field once.
constexpr std::size_t kBuffer = 400;

void appendStars(std::string& out, int width) {
    out.append(static_cast<std::size_t>(width > 0 ? width : 0), '*');
}

void appendRightAligned(std::string& out, const char* text, std::size_t length, int width) {
    // A negative width appends nothing at all, because appendStars clamps the count at zero.
    if (width < 0 || length > static_cast<std::size_t>(width))
        return appendStars(out, width);
    out.append(static_cast<std::size_t>(width) - length, ' ');
    out.append(text, length);
}

// The digits of value rounded to `decimals` places, written at `out`, for
// the common case of a modest magnitude that is not within reach of a
// rounding tie; null otherwise, and the exact conversion is used. The two
// agree wherever this one answers.
char* fastFixed(double value, int decimals, char* out) {
    static constexpr double kPowers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    if (decimals < 0 || decimals > 4)
        return nullptr;
    // Example: 3.14159 with 2 decimals scales to 314.159; its floor of 314 and fraction of 0.159
    // give 314 units, written as "3.14".
    const double scaled = std::fabs(value) * kPowers[decimals];
    // Only scaled magnitudes below 1e12 take this path; the negated test also sends a NaN to the
    // exact conversion.
    if (!(scaled < 1e12))
        return nullptr;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // A fraction within 1e-6 of one half may be a true tie or a value that scaling moved across
    // one, so it is left to the exact conversion, which rounds ties to even.
    if (std::fabs(fraction - 0.5) < 1e-6)
        return nullptr;
    auto units = static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1 : 0);
    char digits[32];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units > 0 || n <= decimals);
    if (std::signbit(value))
        *out++ = '-';
    for (int i = n - 1; i >= decimals; --i)
        *out++ = digits[i];
    if (decimals > 0) {
        *out++ = '.';
        for (int i = decimals - 1; i >= 0; --i)
            *out++ = digits[i];
    }
    return out;
}

void appendIntField(std::string& out, long long value, int width, int minDigits) {
    std::array<char, 32> digits;
    // The value is negated in unsigned arithmetic so that the most negative long long also
    // converts.
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const auto count = static_cast<std::size_t>(end - digits.data());
    std::array<char, 64> text;
    std::size_t n = 0;
    if (value < 0)
        text[n++] = '-';
    // Zeros pad the digits up to minDigits, so 7 in I2.2 becomes "07", with any sign placed before
    // them; the padding stops at 32 characters.
    for (std::size_t z = count; z < static_cast<std::size_t>(std::max(minDigits, 0)) && n < 32; ++z)
        text[n++] = '0';
    for (std::size_t i = 0; i < count; ++i)
        text[n++] = digits[i];
    appendRightAligned(out, text.data(), n, width);
}

void appendFixedField(std::string& out, double value, int width, int decimals) {
    // Infinities, NaN and magnitudes of 1e300 or more are written as asterisks, which keeps the
    // fixed conversion's text within its 400-character buffer.
    if (!std::isfinite(value) || std::fabs(value) >= 1e300)
        return appendStars(out, width);
    // Correctly rounded (an exact tie goes to the even digit) and with the
    // sign of a small negative value kept ("-0.00"), as Fortran writes it;
    // F w.0 ends in a decimal point.
    std::array<char, kBuffer> text; // written before it is read
    char* end = fastFixed(value, decimals, text.data());
    if (!end) {
        // One byte is held back so that the point appended for zero decimals still fits.
        const auto result = std::to_chars(text.data(), text.data() + text.size() - 1, value,
                                          std::chars_format::fixed, decimals);
        if (result.ec != std::errc())
            return appendStars(out, width);
        end = result.ptr;
    }
    if (decimals == 0)
        *end++ = '.';
    char* begin = text.data();
    auto length = static_cast<std::size_t>(end - begin);
    if (width >= 0 && length > static_cast<std::size_t>(width)) {
        // Without room for it, the zero before the decimal point is left out.
        const std::size_t lead = *begin == '-' ? 1 : 0;
        // Example: 0.25 in F3.2 is "0.25", four characters; dropping the zero gives ".25", which
        // fits, and -0.5 in F3.1 becomes "-.5".
        if (length > lead + 1 && begin[lead] == '0' && begin[lead + 1] == '.') {
            std::copy(begin + lead + 1, end, begin + lead);
            --length;
        }
    }
    appendRightAligned(out, begin, length, width);
}

void appendExpField(std::string& out, double value, int width, int digits) {
    if (!std::isfinite(value) || digits < 1 || digits > 60)
        return appendStars(out, width);
    std::array<char, 96> text; // written before it is read
    std::size_t n = 0;
    if (value < 0.0)
        text[n++] = '-';
    text[n++] = '0';
    text[n++] = '.';
    // Example: 12.3 with 3 digits gives "1.23e+01" from to_chars; its digits follow "0." as
    // "0.123", and its exponent 1 becomes 2, giving "0.123E+02".
    int exponent = 0;
    if (value != 0.0) {
        // d.ddde+xx, rounded to `digits` significant digits, becomes 0.dddd with exponent + 1.
        std::array<char, 96> sci;
        const auto [end, ec] = std::to_chars(sci.data(), sci.data() + sci.size(), std::fabs(value),
                                             std::chars_format::scientific, digits - 1);
        if (ec != std::errc())
            return appendStars(out, width);
        const char* p = sci.data();
        for (; p < end && *p != 'e'; ++p)
            if (*p != '.')
                text[n++] = *p;
        // from_chars does not accept a plus sign, so the plus sign is skipped; a minus sign it
        // reads itself.
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
        exponent += 1;
    } else {
        // Zero gets `digits` zeros and exponent 0, for example "0.000E+00" with 3 digits.
        for (int i = 0; i < digits; ++i)
            text[n++] = '0';
    }
    const int absExp = std::abs(exponent);
    const char sign = exponent < 0 ? '-' : '+';
    if (absExp <= 99) {
        text[n++] = 'E';
        text[n++] = sign;
        text[n++] = static_cast<char>('0' + absExp / 10);
        text[n++] = static_cast<char>('0' + absExp % 10);
    } else if (absExp <= 999) {
        text[n++] = sign;
        const auto [end, ec] = std::to_chars(text.data() + n, text.data() + text.size(), absExp);
        n = static_cast<std::size_t>(end - text.data());
    } else {
        return appendStars(out, width);
    }
    char* begin = text.data();
    if (width >= 0 && n > static_cast<std::size_t>(width)) {
        // ".123E+02" when the leading zero has no room.
        const std::size_t zero = value < 0.0 ? 1 : 0;
        std::copy(begin + zero + 1, begin + n, begin + zero);
        --n;
    }
    appendRightAligned(out, begin, n, width);
}

} // namespace

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}

Record& Record::blanks(int n) {
    text_.append(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
    return *this;
}

Record& Record::integer(long long value, int width, int minDigits) {
    appendIntField(text_, value, width, minDigits);
    return *this;
}

Record& Record::fixed(double value, int width, int decimals) {
    appendFixedField(text_, value, width, decimals);
    return *this;
}

Record& Record::exp(double value, int width, int digits) {
    appendExpField(text_, value, width, digits);
    return *this;
}

Record& Record::text(std::string_view text) {
    text_.append(text);
    return *this;
}

std::string intField(long long value, int width, int minDigits) {
    return Record().integer(value, width, minDigits).str();
}

std::string fixedField(double value, int width, int decimals) {
    return Record().fixed(value, width, decimals).str();
}

std::string expField(double value, int width, int digits) {
    return Record().exp(value, width, digits).str();
}

std::string textField(std::string_view text, int width) {
    // A negative width gives an empty field.
    return fixedRecord(text, static_cast<std::size_t>(width > 0 ? width : 0));
}

std::string fixedRecord(std::string_view text, std::size_t width) {
    // Longer text is cut and shorter text is padded, so the result always has exactly width
    // characters.
    std::string record(text.substr(0, width));
    record.resize(width, ' ');
    return record;
}

std::string listReal(double value) {
    if (!std::isfinite(value))
        return " ***";
    std::array<char, 64> buf{};
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // in fixed or exponent form, whichever is shorter.
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return " " + std::string(buf.data(), ec == std::errc() ? end : buf.data());
}

std::string listInt(long long value) {
    return " " + std::to_string(value);
}

std::string trimRight(std::string_view text) {
    // Tabs and line ends count as blanks here, and a text made only of blanks gives an empty
    // string.
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(last == std::string_view::npos ? std::string_view{}
                                                      : text.substr(0, last + 1));
}

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string() : trimRight(text.substr(first));
}

} // namespace qarvo::format
