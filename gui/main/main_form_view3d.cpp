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
// view's toggle of each and its state when the menu opens.
struct TViewOptionItem {
    // Pointer to an action member of TMainActions, resolved as a.*item, so one table drives both
    // the connections in connect3DView and the refresh of the menu before it opens.
    QAction* TMainActions::*item;
    void (TDlgBlock::*toggle)();
    TMenuItemState TShow3DMenuState::*state;
};
// Each row is used twice: its action is wired to its toggle on the view, and its check and enable
// state are set from its field of TShow3DMenuState; a new option needs one row here and fields in
// both structs.
constexpr TViewOptionItem kOptionItems[] = {
    {&TMainActions::showShaft, &TDlgBlock::ShowShaftOption, &TShow3DMenuState::shaft},
    {&TMainActions::showWaterLevel, &TDlgBlock::ShowWaterLevelOption,
     &TShow3DMenuState::waterLevel},
    {&TMainActions::showSoilLayers, &TDlgBlock::ShowSoilLayersOption,
     &TShow3DMenuState::soilLayers},
    {&TMainActions::showLayerLabels, &TDlgBlock::ShowSoilLayerLabelsOption,
     &TShow3DMenuState::layerLabels},
    {&TMainActions::showLayerDepths, &TDlgBlock::ShowSoilLayerDepthLabelsOption,
     &TShow3DMenuState::layerDepths},
    {&TMainActions::showGlobalAxes, &TDlgBlock::ShowLocalAxesOption, &TShow3DMenuState::globalAxes},
    {&TMainActions::showCombinedPlots, &TDlgBlock::UltimateEffectsWindow,
     &TShow3DMenuState::combinedPlots},
};
// Indices 0 to 3 of view3DTools; tool i is passed to the view as option i + 1, so index 0 gives
// option 1.
constexpr int kMouseTools = 4; // "Panning" .. "Zoom Window", MouseOption 1..4
// The checked state of this tool goes as the second argument of every SetMouseOption call.
constexpr int kZoomWindowTool = 3;
constexpr int kZoomInTool = 4;
constexpr int kZoomOutTool = 5;
constexpr int kRestartViewTool = 6;

// The open 3-D view, if any.
TDlgBlock* openView(const QMdiArea& area) {
    // The first sub-window in the area's list whose widget is a TDlgBlock and which is not hidden;
    // hidden views are skipped, so with only hidden views every command and the menu refresh do
    // nothing.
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

// A new view takes the mouse tool that is down.
TChildWindow TMainForm::newView3D() {
    auto* view = new TDlgBlock({*fProject, fTables.D(), fPlots[TPlotModels::pltCombine],
                                fPlots[TPlotModels::pltCombineD]});
    const std::array<QAction*, 7>& tools = fActions->view3DTools;
    // If more than one mouse tool were checked, each is applied in turn and the highest index is
    // applied last.
    for (int i = 0; i < kMouseTools; ++i)
        if (tools[i]->isChecked())
            view->SetMouseOption(i + 1, tools[kZoomWindowTool]->isChecked());
    return TChildWindow{view, {}};
}

void TMainForm::connect3DView() {
    const TMainActions& a = *fActions;
    // Wraps a command into a slot that looks up the open view when triggered, so it reaches
    // whichever view is open then and does nothing when none is.
    const auto onView = [this](auto command) {
        return [this, command] {
            if (TDlgBlock* view = openView(*fMdiArea))
                command(*view);
        };
    };
    for (const TViewOptionItem& option : kOptionItems)
        connect(a.*option.item, &QAction::triggered, this,
                onView([toggle = option.toggle](TDlgBlock& view) { (view.*toggle)(); }));
    const std::array<QAction*, 7>& tools = a.view3DTools;
    for (int i = 0; i < kMouseTools; ++i)
        connect(tools[i], &QAction::triggered, this,
                onView([tools, option = i + 1](TDlgBlock& view) {
                    view.SetMouseOption(option, tools[kZoomWindowTool]->isChecked());
                }));
    connect(tools[kZoomInTool], &QAction::triggered, this,
            onView([](TDlgBlock& view) { view.Zooming(kZoomInFactor); }));
    connect(tools[kZoomOutTool], &QAction::triggered, this,
            onView([](TDlgBlock& view) { view.Zooming(kZoomOutFactor); }));
    connect(tools[kRestartViewTool], &QAction::triggered, this,
            onView([](TDlgBlock& view) { view.RestartViewButtonClick(); }));

    // With no open view the items keep the state they had; otherwise it follows from the view's
    // options and diagrams, whether output is shown and whether the plot data file exists.
    connect(a.show3DMenu, &QMenu::aboutToShow, this, [this] {
        const TDlgBlock* view = openView(*fMdiArea);
        if (!view)
            return;
        const TShow3DMenuState state = Show3DMenuState(view->Options, view->Diagrams, ShowOutput,
                                                       QFileInfo::exists(RunFiles().plot));
        for (const TViewOptionItem& option : kOptionItems)
            applyItemState(fActions->*option.item, state.*option.state);
    });
}
