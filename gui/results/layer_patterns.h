// Fill patterns of the soil layer band, by pattern code: 1 diagonal hatch
// rising to the right, 2 falling to the right, 3 horizontal and vertical
// cross hatch, 4 diagonal cross hatch, 5 horizontal, 6 vertical hatch (black
// hatches); 7 small square dots, 8 staggered dashes, 9 brick courses, 10
// bricks with a diagonal stroke, 11 pebbles among dots, 12 pebbles (black on
// white tiles, larger ones for printing). Any other code leaves a layer
// unfilled.
#pragma once

#include <QBrush>
#include <QImage>

QBrush LayerBrush(int patternCode, bool forPrinting);

// The tile of a pattern code 7 to 12 (a null image for other codes).
QImage LayerPatternTile(int patternCode, bool forPrinting);
