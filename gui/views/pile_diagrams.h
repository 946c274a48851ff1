// The capacity-against-depth results drawn beside the shaft in the 3-D
// view: side friction, tip resistance and total capacity, each as an outline
// whose width is proportional to the value, on a base line half a diameter
// outside the shaft, optionally with its largest value at its peak. Also the
// size factor steps and the placement of the options dialog.
#pragma once

#include "view3d_primitives.h"

#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

class TGraphPlot;

// The diagram options the 3-D view keeps while it is open.
struct TPileDiagramOptions {
    bool ShowUltimateEffects = false;       // "Show Plots"
    int ShowUltimateResults = 0;            // 0 ultimate, 1 ASD/LRFD
    bool ShowSkinFriction = true;           // curve 0
    bool ShowTipResistance = true;          // curve 1
    bool ShowTotalCapacity = true;          // curve 2
    bool ShowUltimateEffectsValues = false; // "Show Maximum Values"
    double UltimateEffectsFactor = 1.0;     // "Size Factor"

    bool ShowsCurve(int curve) const;
};

// Where the diagrams stand: the shaft diameter, the lower exclusion zone and
// the elevation of the shaft top when the results carry elevations.
struct TDiagramPlacement {
    double D = 0.0;
    double Bz = 0.0;
    bool UseElevation = false;
    double ValElevation = 0.0;
};

// The source of the diagrams: the ultimate or the ASD/LRFD combined plot.
const TGraphPlot& Combineplt(const TGraphPlot& ultimate, const TGraphPlot& factored,
                             const TPileDiagramOptions& options);

// The depth at which a point with vertical value `y` (depth or elevation) is
// drawn: shifted up by the lower exclusion zone, never above the ground.
double DiagramDepth(double y, const TDiagramPlacement& placement);

// The largest magnitude of a curve, kept at its first occurrence.
struct TDiagramPeak {
    double value = 0.0;
    double depth = 0.0;
};

struct TPileDiagrams {
    std::vector<TPrimitive> outlines;
    std::vector<TSceneLabel> peaks;
};

// The diagrams of the curves the options ask for. When every value is 0 only
// the base lines are drawn and no value is written.
TPileDiagrams BuildPileDiagrams(const TGraphPlot& source, const TDiagramPlacement& placement,
                                const TPileDiagramOptions& options,
                                const QLocale& locale = QLocale());

// One step of the size factor's up-down buttons (`direction` +1 up, -1
// down): one significant digit at a time, 0.9 <- 1 -> 2 ... 9 -> 10 -> 20; a
// factor that is not positive becomes 1.
double StepSizeFactor(double factor, int direction);

// The top left corner of the options dialog: its centre at three quarters
// of the main window's width and half its height, kept inside the main
// window's bottom and right edges.
QPoint PileDiagramsPosition(const QRect& mainWindow, QSize dialog);
