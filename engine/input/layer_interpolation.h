// Layer parameters vary linearly with depth between the values given at the
// layer's top and at its bottom:
//   value(z) = top + (bottom - top) (z - ztop) / (zbot - ztop).
// Depths outside the layer extend the line. A layer thinner than
// kMinLayerThickness_ft has no gradient: every depth takes the top values.
#pragma once

#include "input/project.h"

namespace qarvo::input {

inline constexpr double kMinLayerThickness_ft = 1e-6;

// (z - ztop) / (zbot - ztop), 0 for a layer without thickness.
double layerFraction(const Layer& layer, double z_ft);

// One parameter of the layer at depth z.
double interpolateInLayer(const Layer& layer, double topValue, double bottomValue, double z_ft);

// Every parameter of the layer's ends at depth z. The interface condition
// index of weak rock is not interpolated (the top's is kept).
LayerEnd valuesAt(const Layer& layer, double z_ft);

} // namespace qarvo::input
