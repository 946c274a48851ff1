/*
 * Writes a double in the general format. roundedDigits rounds the magnitude with std::to_chars in
 * scientific form and splits the result into the significant digits and a power of ten.
 * formatGeneral picks fixed or exponent notation from that exponent, builds the text with the
 * locale's decimal point and puts back the sign.
 */
#include "general_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

struct DecimalDigits {
    std::string digits; // significant digits d1 d2 d3 ... without trailing zeros
    int exponent;       // the value is d1.d2d3... x 10^exponent
};

// For 123456789 with 8 digits, to_chars writes "1.2345679e+08", which gives digits "12345679" and
// exponent 8; stoi reads "+08" as 8.
DecimalDigits roundedDigits(double magnitude, int significantDigits) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // "1.0000000e+03" trims to digits "1" with exponent 3. Because the magnitude is never zero
    // here, at least one nonzero digit remains.
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::stoi(text.substr(e + 1))};
}

QString fixedNotation(const DecimalDigits& d, const QString& point) {
    const QString digits = QString::fromStdString(d.digits);
    if (d.exponent < 0)
        return "0" + point + QString(-d.exponent - 1, u'0') + digits;
    const qsizetype whole = d.exponent + 1;
    if (digits.size() <= whole)
        return digits + QString(whole - digits.size(), u'0');
    return digits.left(whole) + point + digits.mid(whole);
}

QString exponentNotation(const DecimalDigits& d, const QString& point) {
    const QString digits = QString::fromStdString(d.digits);
    const QString mantissa = digits.size() == 1 ? digits : digits.left(1) + point + digits.mid(1);
    return mantissa + "E" + QString::number(d.exponent);
}

} // namespace

QString formatGeneral(double value, int significantDigits, const QLocale& locale,
                      int smallestFixedExponent) {
    // Zero is answered here because trimming the zeros of "0.0...e+00" would leave no digits. -0.0
    // also compares equal, so the text is never "-0".
    if (value == 0.0)
        return "0";
    const DecimalDigits d = roundedDigits(std::fabs(value), significantDigits);
    // With 8 digits, exponent 8 is exponent notation ("1.2345679E8"), while 7 is still fixed; 1e-7
    // has exponent -7, which is below -5, so it is written "1E-7".
    const bool fixed = d.exponent < significantDigits && d.exponent >= smallestFixedExponent;
    const QString text = fixed ? fixedNotation(d, locale.decimalPoint())
                               : exponentNotation(d, locale.decimalPoint());
    return value < 0.0 ? "-" + text : text;
}
