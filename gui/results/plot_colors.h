// PlotColors: the palette of curves, legend rows and the legend editor.
// Colour k of a sequence is PlotColors[k mod 17].
#pragma once

#include <QColor>

#include <array>

// clang-format off
inline constexpr std::array<QRgb, 17> PlotColors = {
    0x000000, // black
    0x0000FF, // blue
    0xFF0000, // red
    0x008000, // green
    0x800080, // purple
    0x800000, // maroon
    0x000080, // navy
    0xFF00FF, // fuchsia
    0x808000, // olive
    0x008080, // teal
    0x808080, // grey
    0x00FF00, // lime
    0x808080, // grey
    0xC0C0C0, // silver
    0xC0C0C0, // silver
    0xFFFF00, // yellow
    0x00FFFF, // aqua
};
// clang-format on

inline QColor PlotColor(int k) {
    return QColor(PlotColors[static_cast<std::size_t>(k) % PlotColors.size()]);
}
