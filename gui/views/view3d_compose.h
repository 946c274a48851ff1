// The whole picture of the 3-D view as the display options ask for it: the
// shaft with the result diagrams (drawn first, opaque), the water table and
// the soil layers (translucent), their labels, and the axis cross of each
// frame. Also the state of the main window's "Show 3D View" menu.
#pragma once

#include "pile_diagrams.h"
#include "view3d_scene.h"

#include <QLocale>

#include <vector>

class TGraphPlot;

struct TView3DOptions {
    bool ShowShaft = true;
    bool ShowWaterLevel = true;
    bool ShowSoilLayers = true;
    bool ShowSoilLayerLabels = false;
    bool ShowSoilLayerDepthLabels = false;
    bool ShowLocalAxes = true;
};

struct TView3DScene {
    TSceneList shaft; // the shaft and the result diagrams
    TSceneList soil;  // the water table and the soil layers
    std::vector<TSceneLabel> labels;
};

// `combineplt` is the source of the result diagrams (see Combineplt).
TView3DScene ComposeScene(const TSceneInput& input, const TSceneBox& box,
                          const TView3DOptions& options, const TPileDiagramOptions& diagrams,
                          const TGraphPlot& combineplt, const QLocale& locale = QLocale());

// The axis cross from the origin: x blue, y green and downward red, each
// `pixels` long on the screen at `scale` pixels per model unit.
struct TAxisCross {
    std::vector<TPrimitive> lines;
    std::vector<TSceneLabel> labels;
};
TAxisCross AxisCross(double scale, double pixels = 80.0);

// The check and enable state of the "Show 3D View" items.
struct TMenuItemState {
    bool checked = false;
    bool enabled = true;
};
struct TShow3DMenuState {
    TMenuItemState shaft, waterLevel, soilLayers, layerLabels, layerDepths, globalAxes,
        combinedPlots;
};
// "Combined Plots" needs loaded results, the shaft shown and the plot file.
TShow3DMenuState Show3DMenuState(const TView3DOptions& options, const TPileDiagramOptions& diagrams,
                                 bool showOutput, bool plotFileExists);
