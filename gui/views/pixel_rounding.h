// Pixel positions of the views: a value rounded to the nearest whole pixel,
// a half to the even one, and kept within reach of an int.
#pragma once

#include <algorithm>
#include <cmath>

inline int RoundToPixel(double v) {
    constexpr double kPixelLimit = 1.0e8;
    return static_cast<int>(std::nearbyint(std::clamp(v, -kPixelLimit, kPixelLimit)));
}
