#include "elevation_soil_types.h"

#include <iterator>

namespace {

struct SoilTypeRow {
    const char* name;
    Qt::BrushStyle hatch;
    QRgb hatchColour;
};

// One row per soil type code, 1 to 9.
// clang-format off
constexpr SoilTypeRow kSoilTypes[] = {
    {"Sand",                   Qt::VerPattern,       0xC0C0C0}, // silver
    {"Clay",                   Qt::BDiagPattern,     0x808000}, // olive, rising to the right
    {"Shale",                  Qt::DiagCrossPattern, 0x800080}, // purple
    {"Strong Rock",            Qt::CrossPattern,     0xA6CAF0}, // sky blue
    {"Decomposed Rock/Gravel", Qt::CrossPattern,     0x800000}, // maroon
    {"Weak Rock",              Qt::CrossPattern,     0x00FFFF}, // aqua
    {"Strong Rock",            Qt::CrossPattern,     0xA6CAF0}, // sky blue
    {"Gravelly Sand",          Qt::DiagCrossPattern, 0x0000FF}, // blue
    {"Gravel",                 Qt::DiagCrossPattern, 0xFF00FF}, // fuchsia
};
// clang-format on
constexpr SoilTypeRow kUnknownSoilType = {"", Qt::SolidPattern, 0x000000};

} // namespace

TSoilTypeLook SoilTypeLook(int code) {
    const bool known = code >= 1 && code <= static_cast<int>(std::size(kSoilTypes));
    const SoilTypeRow& row = known ? kSoilTypes[code - 1] : kUnknownSoilType;
    return {QString::fromLatin1(row.name), row.hatch, QColor::fromRgb(row.hatchColour)};
}
