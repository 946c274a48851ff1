/*
 * Maps a soil type code to its report name by looking it up in a nine-entry table; codes 4 and 7
 * share one name.
 */
#include "input/soil_type.h"

#include <array>

namespace qarvo::input {

std::string_view soilTypeReportName(int type) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "SAND",      "CLAY",        "CLAY SHALE",     "STRONG ROCK", "DECOMPOSED ROCK",
        "WEAK ROCK", "STRONG ROCK", "GRAVELLEY SAND", "GRAVEL",
    };
    // A code outside 1..9 gives an empty view instead of indexing past the table.
    if (type < 1 || type > static_cast<int>(kNames.size()))
        return {};
    return kNames[static_cast<std::size_t>(type - 1)];
}

} // namespace qarvo::input
