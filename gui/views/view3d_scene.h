// The model of the 3-D view: the scene box that fits the shaft and its soil
// profile, the projection depth and the fit into the window, and the shaft,
// water table and soil layers as coloured primitives with their labels.
// Model units are the project's length unit; D is the shaft diameter.
#pragma once

#include "view3d_primitives.h"

#include <QLocale>
#include <QString>

#include <array>
#include <vector>

class TGridTable;
class TProgramData;

// One row of the soil layer table: its soil type code and the depth of its
// bottom.
struct TSoilRow {
    int code = 1;
    double bottom = 0.0;
};

// What the view reads from the project and its soil layer table.
struct TSceneInput {
    double DSTART = 0.0;
    double RATIO = 0.0;
    double BELANGL = 0.0;
    double TOPLENG = 0.0;
    double BS = 0.0;
    double WTD = 0.0;
    double PD = 0.0;
    int METHOD = 2;
    bool UseElevation = false;
    double ValElevation = 0.0;
    std::vector<TSoilRow> rows;
};

TSceneInput SceneInputOf(const TProgramData& project, const TGridTable& layers);

// The shaft length: PD, or the bottom of the last layer when the design
// load is given (METHOD 1).
double ShaftLength(const TSceneInput& input);

// The box the view is fitted to: x in [-X, X], y in [-Y, Y], z in [-Zd, Zd].
struct TSceneBox {
    double X = 0.0;
    double Y = 0.0;
    double Zd = 0.0;
    double p = 0.0;          // the largest dimension, for fitting the height
    double depthWidth = 0.0; // min(2X, 2Y), for the depth range of the projection
    double centreZ = 0.0;    // z of the view centre
};

TSceneBox GetMaxDims(const TSceneInput& input);

// The near and far planes of the orthographic projection in pixels lie at
// -r and r for a surface of `width` x `height` pixels.
double OrthoDepth(const TSceneBox& box, int width, int height);

// Pixels per model unit that leave 25 pixels at each side of the client area.
double FitScale(const TSceneBox& box, int clientWidth, int clientHeight);

// The shaft with its exclusion zones, bell and base (opaque).
std::vector<TPrimitive> DrawPileCap(const TSceneInput& input);

// The water plane at depth WTD with its 25 markers (blended).
std::vector<TPrimitive> DrawWaterTable(const TSceneInput& input, const TSceneBox& box);

// One translucent box per layer, coloured by row position (blended).
std::vector<TPrimitive> DrawLayerBoxes(const TSceneInput& input, const TSceneBox& box);

// The depth of every layer top, and of the last layer's bottom, at the
// front left corner of the box.
std::vector<TSceneLabel> LayerDepthLabels(const TSceneInput& input, const TSceneBox& box,
                                          const QLocale& locale = QLocale());

// The soil type name of every layer at the back right, half-way down it.
std::vector<TSceneLabel> LayerNameLabels(const TSceneInput& input, const TSceneBox& box);

// The colour of layer row `row` (from 0): it follows the position, repeating
// every ten rows, not the soil type.
TRgba LayerColour(int row);

// The name of soil type `code`, or "Layer n" (n = row + 1) for another code.
QString LayerName(int code, int row);

// A value as the view writes it: exponent notation with four significant
// digits when |v| <= 0.001 or |v| >= 100000 ("1.500E+05", "0.000E+00"),
// else three decimals ("12.500"), with the locale's decimal separator.
QString GetValueLabel(double v, const QLocale& locale = QLocale());
