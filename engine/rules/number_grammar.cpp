/*
 * Reads the words of input records as reals or integers and gives the fault found. It also builds
 * the messages for each fault and splits or trims lines. readRealWord first rejects commas,
 * telling a decimal comma from any other comma. It then checks the word against a real grammar
 * that allows D or E exponents, and converts the word with std::from_chars. readIntegerWord reuses
 * that reading, maps its faults to their integer forms, then checks for a fraction and the int
 * range. The message builders quote at most 40 characters of the word.
 */
#include "number_grammar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace qarvo::rules {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }
bool isExponentMark(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }
// Every byte up to a space, control characters included, separates words. Bytes above 127 do not,
// because of the unsigned cast.
bool isSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Returns the index of the first non-digit at or after i, or the size when only digits follow.
std::size_t digitsFrom(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// True when `word` follows the grammar of a real.
bool isRealSyntax(std::string_view word) {
    // Accepts "1.", ".5", "-3e2" and "2D-3". Rejects ".", "e5" and "1e" because it needs at least
    // one mantissa digit and, after an exponent mark, at least one digit.
    std::size_t i = 0;
    if (i < word.size() && isSign(word[i]))
        ++i;
    const std::size_t intEnd = digitsFrom(word, i);
    std::size_t mantissaDigits = intEnd - i;
    i = intEnd;
    if (i < word.size() && word[i] == '.') {
        const std::size_t fracEnd = digitsFrom(word, i + 1);
        mantissaDigits += fracEnd - i - 1;
        i = fracEnd;
    }
    if (mantissaDigits == 0)
        return false;
    if (i < word.size() && isExponentMark(word[i])) {
        ++i;
        if (i < word.size() && isSign(word[i]))
            ++i;
        const std::size_t expEnd = digitsFrom(word, i);
        if (expEnd == i)
            return false;
        i = expEnd;
    }
    return i == word.size();
}

// "2,5", "-0,25": digits on both sides of one comma.
bool isDecimalComma(std::string_view word) {
    const std::size_t comma = word.find(',');
    // Exactly one comma is required, so "1,2,3" fails here and is reported as a plain comma.
    if (comma == std::string_view::npos || word.find(',', comma + 1) != std::string_view::npos)
        return false;
    // `front()` is safe here because the word holds a comma. For "-0,25" the whole part is "0" and
    // the fraction is "25"; ",5" fails because its whole part is empty.
    std::size_t start = isSign(word.front()) ? 1 : 0;
    const std::string_view whole = word.substr(start, comma - start);
    const std::string_view fraction = word.substr(comma + 1);
    const auto allDigits = [](std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), isDigit); };
    return allDigits(whole) && allDigits(fraction);
}

std::string withPoint(std::string_view word) {
    std::string text(word);
    // Every comma is replaced, but this is used only for words with a single decimal comma.
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// A word that is no real is no integer either; a comma keeps its own advice.
NumberFault integerFault(NumberFault realFault) {
    switch (realFault) {
    case NumberFault::OutOfRange: return NumberFault::OutsideInteger;
    case NumberFault::NotANumber: return NumberFault::NotAnInteger;
    default: return realFault;
    }
}

} // namespace

RealReading readRealWord(std::string_view word) {
    // Commas are checked before the grammar, so "2,5" gets the decimal-comma advice rather than a
    // plain not-a-number.
    if (word.find(',') != std::string_view::npos)
        return {0.0, isDecimalComma(word) ? NumberFault::DecimalComma : NumberFault::Comma};
    if (!isRealSyntax(word))
        return {0.0, NumberFault::NotANumber};
    // std::from_chars does not take a leading '+', so it is dropped. The grammar check has already
    // made sure the word is not empty.
    std::string text(word.front() == '+' ? word.substr(1) : word);
    // std::from_chars reads only e or E as the exponent mark, so D becomes E.
    for (char& c : text)
        if (c == 'd' || c == 'D')
            c = 'E';
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A word that passes the grammar but exceeds a double, such as "1E400", is reported as out of
    // range, as is any non-finite result.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return {0.0, NumberFault::OutOfRange};
    return {value, NumberFault::None};
}

IntegerReading readIntegerWord(std::string_view word) {
    const RealReading real = readRealWord(word);
    if (real.fault != NumberFault::None)
        return {0, integerFault(real.fault)};
    // "2.5" is not an integer, but "3.0" and "3E2" are, the latter read as 300.
    if (std::trunc(real.value) != real.value)
        return {0, NumberFault::NotAnInteger};
    // The range is checked on the double before the cast, so "3000000000" gives OutsideInteger
    // rather than an overflowed cast.
    if (real.value < std::numeric_limits<int>::min() || real.value > std::numeric_limits<int>::max())
        return {0, NumberFault::OutsideInteger};
    return {static_cast<int>(real.value), NumberFault::None};
}

std::string quotedWord(std::string_view word) {
    constexpr std::size_t kShown = 40;
    return "\"" + std::string(word.substr(0, kShown)) + (word.size() > kShown ? "...\"" : "\"");
}

std::string numberFaultText(NumberFault fault, std::string_view word, std::string_view what) {
    // With no `what` the messages name no field.
    const std::string forWhat = what.empty() ? std::string() : " for the " + std::string(what);
    const std::string shown = quotedWord(word);
    switch (fault) {
    case NumberFault::None: return {};
    case NumberFault::DecimalComma:
        return shown + " holds a decimal comma, which is not allowed; use a point: " + withPoint(word);
    case NumberFault::Comma:
        return shown + " holds a comma, which is not allowed; separate values by blanks";
    case NumberFault::OutOfRange:
        return "the number " + shown + forWhat + " is too large or too small to be read";
    case NumberFault::NotAnInteger:
        return "an integer was expected" + forWhat + " but " + shown + " was found";
    case NumberFault::OutsideInteger:
        return "the integer " + shown + forWhat + " lies outside -2147483648 to 2147483647";
    // NotANumber, and any value the switch does not list, falls through to the general message
    // below.
    case NumberFault::NotANumber: break;
    }
    return "a number was expected" + forWhat + " but " + shown + " was found";
}

// The words are views into `line`, so the line must outlive them. An empty or all-separator line
// gives no words.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSeparator(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !isSeparator(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::string_view trimmed(std::string_view text) {
    // Trims only spaces, tabs and carriage returns, a narrower set than the separators used by
    // splitWords.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string extraValueText(std::string_view word) {
    return "the value " + quotedWord(word) + " stands after the last value of the record";
}

std::string valueAfterEndText(std::string_view word) {
    return "the value " + quotedWord(word) + " stands after the end of the project";
}

} // namespace qarvo::rules
