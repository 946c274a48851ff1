// Changing the soil type of a layer. The layer gets a fresh parameter table
// of the new type; every value the new type shares with the old one is
// carried over, at the top and at the bottom of the layer alike, so that an
// engineer who corrects the type does not have to enter the common values
// again. Every other value of the new table is 0.
//
// Values are shared when they are the same quantity: the unit weight and
// blow counts of the six soil types, the Beta of the three sands and
// gravels, the soil values of clay and shale, the rock values of the strong
// and weak rocks (compressive strength, RQD, socket diameter, elastic
// modulus, which the decomposed rock shares as its socket diameter and
// Young's modulus). The interface friction angle and the interface
// condition index of a weak rock stand for the interface angle and the side
// friction method of a sand, and the other way round; a sand layer made of
// any other type gets side friction method 0, which the soil parameters
// dialog shows as the Ko method. The preconsolidation stress exponent of a
// sand is never carried.
#pragma once

class TGridTable;

// Sets the soil type of row `row` of the layer table to `soilType`; the
// same type again changes nothing.
void ChangeLayerSoilType(TGridTable& layers, int row, int soilType);
