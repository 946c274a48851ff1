/*
 * Turns the display options into the 3-D view's scene and menu state. ComposeScene gathers an
 * opaque shaft list with the result diagrams, a blended soil list with the water table and layer
 * boxes, and one label list, calling each drawing function only when its option asks for it.
 * AxisCross sizes a cross so its screen length stays fixed at any scale, and Show3DMenuState reads
 * the same options back into check and enable flags.
 */
#include "view3d_compose.h"

#include "graph_plot.h"

#include <iterator>

namespace {

// Moves the elements of `from` onto the end of `to` in order; taking `from` by value lets callers
// pass temporaries or moved vectors.
template <typename T> void append(std::vector<T>& to, std::vector<T> from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

} // namespace

TView3DScene ComposeScene(const TSceneInput& input, const TSceneBox& box,
                          const TView3DOptions& options, const TPileDiagramOptions& diagrams,
                          const TGraphPlot& combineplt, const QLocale& locale) {
    TView3DScene scene;
    // Only the soil list is translucent; the shaft list keeps its default.
    scene.soil.blended = true;
    if (options.ShowShaft) {
        scene.shaft.primitives = DrawPileCap(input);
        // Diagrams are built only while the shaft is shown; their outlines join the shaft's opaque
        // list and their peak labels the shared labels.
        if (diagrams.ShowUltimateEffects) {
            const TDiagramPlacement placement{input.DSTART, input.BS, input.UseElevation,
                                              input.ValElevation};
            TPileDiagrams built = BuildPileDiagrams(combineplt, placement, diagrams, locale);
            append(scene.shaft.primitives, std::move(built.outlines));
            append(scene.labels, std::move(built.peaks));
        }
    }
    if (options.ShowWaterLevel)
        scene.soil.primitives = DrawWaterTable(input, box);
    // Both kinds of layer label depend on the layers being shown; depth labels go in before names.
    if (options.ShowSoilLayers) {
        append(scene.soil.primitives, DrawLayerBoxes(input, box));
        if (options.ShowSoilLayerDepthLabels)
            append(scene.labels, LayerDepthLabels(input, box, locale));
        if (options.ShowSoilLayerLabels)
            append(scene.labels, LayerNameLabels(input, box));
    }
    return scene;
}

TAxisCross AxisCross(double scale, double pixels) {
    // Dividing by the scale keeps the screen length fixed: at 4 pixels per unit, 80 pixels is 20
    // model units.
    const double length = pixels / scale;
    const TRgba blue{0.0, 0.0, 1.0}, green{0.0, 1.0, 0.0}, red{1.0, 0.0, 0.0};
    const TVec3 origin{};
    const TVec3 x{length, 0.0, 0.0}, y{0.0, length, 0.0}, down{0.0, 0.0, -length};
    TAxisCross cross;
    cross.lines = {{TPrimitiveKind::Lines, blue, {origin, x}},
                   {TPrimitiveKind::Lines, green, {origin, y}},
                   {TPrimitiveKind::Lines, red, {origin, down}}};
    cross.labels = {{x, QStringLiteral("X"), blue},
                    {y, QStringLiteral("Y"), green},
                    {down, QStringLiteral("D"), red}};
    return cross;
}

TShow3DMenuState Show3DMenuState(const TView3DOptions& options, const TPileDiagramOptions& diagrams,
                                 bool showOutput, bool plotFileExists) {
    TShow3DMenuState menu;
    menu.shaft.checked = options.ShowShaft;
    menu.waterLevel.checked = options.ShowWaterLevel;
    menu.soilLayers.checked = options.ShowSoilLayers;
    // Braces set {checked, enabled}: the label items keep their own check state but are enabled
    // only while the layers are shown.
    menu.layerLabels = {options.ShowSoilLayerLabels, options.ShowSoilLayers};
    menu.layerDepths = {options.ShowSoilLayerDepthLabels, options.ShowSoilLayers};
    menu.globalAxes.checked = options.ShowLocalAxes;
    const bool plots = showOutput && options.ShowShaft && plotFileExists;
    // Enabled needs results, the shaft and the plot file; checked also needs the diagram option.
    menu.combinedPlots = {plots && diagrams.ShowUltimateEffects, plots};
    return menu;
}
