// The data dialogs of the main window: each child window edits the current
// project in place, writes it back when it loses the focus or closes, and
// marks the project changed; the two length-variation windows stand on
// their own, the t-z print option and the About box are modal.
#include "about_box.h"
#include "dlg_options.h"
#include "dlg_soil_layers.h"
#include "dlg_title.h"
#include "dlg_tz_print.h"
#include "file_dialog_seam.h"
#include "frm_design_charts.h"
#include "frm_design_load.h"
#include "frm_penetration.h"
#include "frm_safety_factor.h"
#include "frm_shaft_properties.h"
#include "frm_vary_length.h"
#include "frm_water_depth.h"
#include "main_form.h"
#include "program_data.h"
#include "project_tables.h"

#include <QPointer>

namespace {

// A child window of a data dialog: the dialog writes back itself when its
// window is deactivated; the main window asks it before its own commands.
template <typename Dialog>
TChildWindow childOf(Dialog* dialog) {
    return {dialog, [dialog] { return dialog->FormDeactivate(); }};
}

// A window of its own, created on first use and kept while the project lives.
template <typename Window>
void showOwnWindow(QPointer<Window>& window, const std::function<Window*()>& create) {
    if (!window)
        window = create();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void TMainForm::connectDataDialogs() {
    const TDataChangedCallback changed = [this] { SetDataChanged(true); };
    RegisterChild(TChildKind::Title, [this, changed] { return childOf(new TdlgTitle(*fProject, changed)); });
    RegisterChild(TChildKind::ShaftProperties,
                  [this, changed] { return childOf(new TfrmShaftpeneta(*fProject, changed)); });
    RegisterChild(TChildKind::SoilLayers,
                  [this, changed] { return childOf(new TDlgSoilLayers(*fProject, fTables, changed)); });
    RegisterChild(TChildKind::FactorOfSafety,
                  [this, changed] { return childOf(new TfrmSafetyFactor(*fProject, changed)); });
    RegisterChild(TChildKind::ShaftLength, [this, changed] { return childOf(new TfrmPenetration(*fProject, changed)); });
    RegisterChild(TChildKind::DesignLoad, [this, changed] { return childOf(new TfrmDesignLoad(*fProject, changed)); });
    RegisterChild(TChildKind::WaterTable, [this, changed] { return childOf(new TfrmWaterDepth(*fProject, changed)); });
    RegisterChild(TChildKind::ControlOptions, [this, changed] {
        const TBrowseForProgram browse = [this](const QString& current) {
            return GetOpenFileName(this, {QStringLiteral("Text Editor"), current,
                                          {QStringLiteral("Programs (*)"), QStringLiteral("All Files (*)")}})
                .file;
        };
        return childOf(new TDlgOptions(*fProject, fTables.TblTZDepth(), WordProcessor, browse, changed));
    });
    PlugIn(QStringLiteral("DataMultipleLengths"), [this, changed] {
        showOwnWindow<TfrmVaryLength>(fVaryLength, [this, changed] { return new TfrmVaryLength(*fProject, changed, this); });
    });
    PlugIn(QStringLiteral("DataDesignCharts"), [this, changed] {
        showOwnWindow<TfrmDesignCharts>(fDesignCharts,
                                        [this, changed] { return new TfrmDesignCharts(*fProject, changed, this); });
    });
    PlugIn(QStringLiteral("DataPrintTZCurves"), [this, changed] {
        TDlgTZPrint dialog(*fProject, fTables.TblTZDepth(), changed, this);
        dialog.exec();
    });
    PlugIn(QStringLiteral("HelpAbout"), [this] {
        TAboutBox about(this);
        about.exec();
    });
}

// The windows of their own edit the project that is about to go.
void TMainForm::closeOwnWindows() {
    delete fVaryLength.data();
    delete fDesignCharts.data();
}
