// The check of the soil layer thicknesses before a run: no layer thinner
// than 2 ft (0.6 m), the minimum of minimum_layer_thickness.h.
#pragma once

#include "units.h"

#include <QLocale>
#include <QString>

#include <optional>

class TGridTable;

// The warning for the first layer, from the top, that is thinner than the
// minimum (its bottom depth minus the bottom depth of the layer above, or
// minus 0 for the first), numbers in `locale`'s format; nothing when every
// layer is thick enough. A thickness equal to the minimum passes.
std::optional<QString> ThinLayerWarning(const TGridTable& layers, UnitSystem units,
                                        const QLocale& locale);
