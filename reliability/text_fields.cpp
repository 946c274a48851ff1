/*
 * Splits a line at commas and reads numbers with std::from_chars, which does not depend on the
 * locale.
 */
#include "text_fields.h"

#include <charconv>
#include <cmath>

namespace qarvo::reliability {

std::vector<std::string_view> fieldsAtCommas(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        // A last field with no comma after it takes the rest of the line, so n commas give n + 1
        // fields and an empty line gives one empty field.
        fields.push_back(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

std::optional<double> numberIn(std::string_view text) {
    // std::from_chars takes no leading '+', so one is dropped first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects an empty text, trailing characters such as '%', out-of-range values such as 1e999,
    // and infinities or NaN.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace qarvo::reliability
