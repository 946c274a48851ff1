// The depth scale of the elevation view: where its ticks fall along the
// section and what they read. A labelled tick every "nice" step (1, 2 or 5
// times a power of ten) far enough apart for its text, with unlabelled
// ticks between.
#pragma once

#include "elevation_geometry.h"
#include "units.h"

#include <QString>

#include <vector>

struct TDepthTick {
    double Depth = 0; // below the ground
    int Row = 0;      // pixel row on the device
    bool Labelled = false;
};

// The depth between labelled ticks: the smallest 1, 2 or 5 times a power
// of ten whose ticks lie at least `minimumPixels` apart at `pixelsPerUnit`.
double DepthScaleStep(double pixelsPerUnit, int minimumPixels);

// Ticks from the ground (at `groundY`, section units) down to
// `bottomDepth`, mapped by `y`: labelled every step, unlabelled between
// (fifths of the step, quarters of a step of 2).
std::vector<TDepthTick> DepthScaleTicks(const TAxisMapping& y, double groundY, double bottomDepth,
                                        int minimumPixels);

// The text of a labelled tick in the user's number format, with as many
// decimals as the step has.
QString DepthTickLabel(double depth, double step);

// "Depth (ft)" or "Depth (m)".
QString DepthScaleTitle(UnitSystem units);
