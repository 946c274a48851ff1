// The data windows of the main window that are not child windows: the two
// length-variation windows stand on their own, the t-z print option and the
// About box are modal.
#include "about_box.h"
#include "dlg_tz_print.h"
#include "frm_design_charts.h"
#include "frm_vary_length.h"
#include "main_actions.h"
#include "main_form.h"
#include "program_data.h"
#include "project_tables.h"

#include <QAction>
#include <QPointer>

#include <functional>

namespace {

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

void TMainForm::connectDataWindows() {
    const TMainActions& a = *fActions;
    connect(a.dataMultipleLengths, &QAction::triggered, this, [this] {
        showOwnWindow<TfrmVaryLength>(fVaryLength, [this] {
            return new TfrmVaryLength(*fProject, changedBy("Multiple Lengths edit"), this);
        });
    });
    connect(a.dataDesignCharts, &QAction::triggered, this, [this] {
        showOwnWindow<TfrmDesignCharts>(fDesignCharts, [this] {
            return new TfrmDesignCharts(*fProject, changedBy("Design Charts edit"), this);
        });
    });
    connect(a.dataPrintTZCurves, &QAction::triggered, this, [this] {
        TDlgTZPrint dialog(*fProject, fTables.TblTZDepth(), changedBy("t-z Curves edit"), this);
        dialog.exec();
    });
    connect(a.helpAbout, &QAction::triggered, this, [this] {
        TAboutBox about(this);
        about.exec();
    });
}

// The windows of their own edit the project that is about to go.
void TMainForm::closeOwnWindows() {
    delete fVaryLength.data();
    delete fDesignCharts.data();
}
