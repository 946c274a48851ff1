// The elevation view of the main window: a child window created on first
// use, at most one, drawing the current project and its layer table; it
// edits nothing, so it has nothing to write back.
#include "dlg_side_view.h"
#include "main_form.h"

void TMainForm::connectElevationView() {
    RegisterChild(TChildKind::ElevationView, [this] {
        return TChildWindow{new TDlgSideView(*fProject, fTables.D()), {}};
    });
}
