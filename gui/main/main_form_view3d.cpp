// The 3-D view of the main window, its "Show 3D View" menu and tools.
#include "dlg_block.h"
#include "main_actions.h"
#include "main_form.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// The display options of the "Show 3D View" menu, in menu order, with the
// view's toggle of each.
struct TViewOptionItem {
    const char* item;
    void (TDlgBlock::*toggle)();
};
constexpr TViewOptionItem kOptionItems[] = {
    {"Shaft1", &TDlgBlock::ShowShaftOption},
    {"WaterLevel1", &TDlgBlock::ShowWaterLevelOption},
    {"SoilLayers1", &TDlgBlock::ShowSoilLayersOption},
    {"LayerLabels1", &TDlgBlock::ShowSoilLayerLabelsOption},
    {"LayerDepths1", &TDlgBlock::ShowSoilLayerDepthLabelsOption},
    {"GlobalAxes1", &TDlgBlock::ShowLocalAxesOption},
};
constexpr const char* kCombinedPlotsItem = "UltimateEffects1";
constexpr int kMouseTools = 4; // "Panning" .. "Zoom Window", MouseOption 1..4
constexpr int kZoomWindowTool = 3;
constexpr int kZoomInTool = 4;
constexpr int kZoomOutTool = 5;
constexpr int kRestartViewTool = 6;

// The open 3-D view, if any.
TDlgBlock* openView(const QMdiArea& area) {
    for (QMdiSubWindow* window : area.subWindowList())
        if (auto* view = qobject_cast<TDlgBlock*>(window->widget()); view && !window->isHidden())
            return view;
    return nullptr;
}

void applyItemState(QAction* item, const TMenuItemState& state) {
    item->setChecked(state.checked);
    item->setEnabled(state.enabled);
}

} // namespace

void TMainForm::connect3DView() {
    const std::array<QAction*, 7>& tools = fActions->view3DTools;
    // A new view takes the mouse tool that is down.
    const auto applyMouseTool = [tools](TDlgBlock& view) {
        for (int i = 0; i < kMouseTools; ++i)
            if (tools[i]->isChecked())
                view.SetMouseOption(i + 1, tools[kZoomWindowTool]->isChecked());
    };
    RegisterChild(TChildKind::View3D, [this, applyMouseTool] {
        auto* view = new TDlgBlock({*fProject, fTables.D(), fPlots[TPlotModels::pltCombine],
                                    fPlots[TPlotModels::pltCombineD]});
        applyMouseTool(*view);
        return TChildWindow{view, {}};
    });
    const auto onView = [this](auto command) {
        return [this, command] {
            if (TDlgBlock* view = openView(*fMdiArea))
                command(*view);
        };
    };
    for (const TViewOptionItem& option : kOptionItems) {
        findChild<QAction*>(QLatin1String(option.item))->setCheckable(true);
        PlugIn(QLatin1String(option.item),
               onView([toggle = option.toggle](TDlgBlock& view) { (view.*toggle)(); }));
    }
    findChild<QAction*>(QLatin1String(kCombinedPlotsItem))->setCheckable(true);
    PlugIn(QLatin1String(kCombinedPlotsItem),
           onView([](TDlgBlock& view) { view.UltimateEffectsWindow(); }));
    for (int i = 0; i < kMouseTools; ++i)
        PlugIn(tools[i]->objectName(), onView([tools, option = i + 1](TDlgBlock& view) {
                   view.SetMouseOption(option, tools[kZoomWindowTool]->isChecked());
               }));
    PlugIn(tools[kZoomInTool]->objectName(),
           onView([](TDlgBlock& view) { view.Zooming(kZoomInFactor); }));
    PlugIn(tools[kZoomOutTool]->objectName(),
           onView([](TDlgBlock& view) { view.Zooming(kZoomOutFactor); }));
    PlugIn(tools[kRestartViewTool]->objectName(),
           onView([](TDlgBlock& view) { view.RestartViewButtonClick(); }));

    connect(fActions->show3DMenu, &QMenu::aboutToShow, this, [this] {
        const TDlgBlock* view = openView(*fMdiArea);
        if (!view)
            return;
        const TShow3DMenuState state = Show3DMenuState(view->Options, view->Diagrams, ShowOutput,
                                                       QFileInfo::exists(RunFiles().plot));
        const TMenuItemState* items[] = {&state.shaft,       &state.waterLevel,  &state.soilLayers,
                                         &state.layerLabels, &state.layerDepths, &state.globalAxes};
        for (std::size_t i = 0; i < std::size(kOptionItems); ++i)
            applyItemState(findChild<QAction*>(QLatin1String(kOptionItems[i].item)), *items[i]);
        applyItemState(findChild<QAction*>(QLatin1String(kCombinedPlotsItem)), state.combinedPlots);
    });
}
