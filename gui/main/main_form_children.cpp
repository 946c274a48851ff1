// The child windows of the main window: how the window of each kind is
// made, and the commands that open them. A data dialog edits the current
// project in place, writes it back when it loses the focus or closes, and
// tells the undo history, which names the change after the dialog; the
// views edit nothing.
#include "dlg_options.h"
#include "dlg_side_view.h"
#include "dlg_soil_layers.h"
#include "dlg_title.h"
#include "file_dialog_seam.h"
#include "frm_design_load.h"
#include "frm_penetration.h"
#include "frm_safety_factor.h"
#include "frm_shaft_properties.h"
#include "frm_water_depth.h"
#include "main_actions.h"
#include "main_form.h"
#include "program_data.h"
#include "project_tables.h"

#include <QAction>

namespace {

// A child window of a data dialog: the dialog writes back itself when its
// window is deactivated; the main window asks it before its own commands.
template <typename Dialog> TChildWindow childOf(Dialog* dialog) {
    return {dialog, [dialog] { return dialog->FormDeactivate(); }};
}

} // namespace

void TMainForm::createChildWindows() {
    fChildren = new TChildWindows(*fMdiArea, childFactories());
    connect(fChildren, &TChildWindows::opened, this, [this](TChildKind kind) {
        if (kind == TChildKind::View3D)
            Show3DControls(true);
    });
    connect(fChildren, &TChildWindows::closed, this, [this](TChildKind kind) {
        if (kind == TChildKind::View3D)
            Show3DControls(false);
    });
}

TChildFactories TMainForm::childFactories() {
    const TBrowseForProgram browseForEditor = [this](const QString& current) {
        return GetOpenFileName(this,
                               {QStringLiteral("Text Editor"),
                                current,
                                {QStringLiteral("Programs (*)"), QStringLiteral("All Files (*)")}})
            .file;
    };
    using K = TChildKind;
    return {
        {K::Title,
         [this] { return childOf(new TdlgTitle(*fProject, changedBy("Project Title edit"))); }},
        {K::ShaftProperties,
         [this] {
             return childOf(new TfrmShaftpeneta(*fProject, changedBy("Shaft Properties edit")));
         }},
        {K::SoilLayers,
         [this] {
             return childOf(new TDlgSoilLayers(*fProject, fTables, changedBy("Soil Layers edit")));
         }},
        {K::FactorOfSafety,
         [this] {
             return childOf(new TfrmSafetyFactor(*fProject, changedBy("Factor of Safety edit")));
         }},
        {K::ShaftLength,
         [this] { return childOf(new TfrmPenetration(*fProject, changedBy("Shaft Length edit"))); }},
        {K::DesignLoad,
         [this] { return childOf(new TfrmDesignLoad(*fProject, changedBy("Design Load edit"))); }},
        {K::WaterTable,
         [this] { return childOf(new TfrmWaterDepth(*fProject, changedBy("Water Table edit"))); }},
        {K::ControlOptions,
         [this, browseForEditor] {
             return childOf(new TDlgOptions(*fProject, fTables.TblTZDepth(), WordProcessor,
                                            browseForEditor, changedBy("Control Options edit")));
         }},
        {K::ElevationView,
         [this] {
             return TChildWindow{new TDlgSideView(*fProject, fTables.D()), {}};
         }},
        {K::View3D, [this] { return newView3D(); }},
    };
}

// The commands that open a child window; the two computation methods open
// theirs through SetComputationMethod.
void TMainForm::connectChildCommands() {
    const TMainActions& a = *fActions;
    const std::pair<QAction*, TChildKind> commands[] = {
        {a.dataTitle, TChildKind::Title},
        {a.dataShaftProperties, TChildKind::ShaftProperties},
        {a.dataSoilLayers, TChildKind::SoilLayers},
        {a.dataFactorOfSafety, TChildKind::FactorOfSafety},
        {a.toolFactorOfSafety, TChildKind::FactorOfSafety},
        {a.dataWaterTable, TChildKind::WaterTable},
        {a.dataControlOptions, TChildKind::ControlOptions},
        {a.viewElevation, TChildKind::ElevationView},
        {a.view3D, TChildKind::View3D},
    };
    for (const auto& [action, kind] : commands)
        connect(action, &QAction::triggered, this, [this, kind = kind] { ShowChild(kind); });
}
