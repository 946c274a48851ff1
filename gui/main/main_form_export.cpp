// "Export Plots to Excel" of the Graphics menu: the export dialog over the
// graphs that the menu offers now.
#include "dlg_export.h"
#include "file_dialog_seam.h"
#include "graph_catalogue.h"
#include "main_actions.h"
#include "main_form.h"
#include "workbook_export.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

#include <algorithm>
#include <array>

namespace {

// Whether the Graphics menu item of each exportable graph is enabled, in
// export order.
std::array<bool, TPlotModels::kPlotCount> availableGraphs(const TMainActions& actions) {
    // Value-initialised to all false, so a plot in export order with no Graphics menu command
    // stays unavailable; index i follows export order, not command order.
    std::array<bool, TPlotModels::kPlotCount> available{};
    const auto order = ExportOrder();
    const auto commands = GraphCommands();
    // For each export position, every command is scanned for the one that opens the same plot, and
    // that menu item's enabled state is copied.
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t c = 0; c < commands.size(); ++c)
            if (commands[c].Plot == order[i])
                available[i] = actions.graphItems[c]->isEnabled();
    return available;
}

} // namespace

void TMainForm::connectExport() {
    // The export item is enabled when at least one graph could be exported.
    const auto offerExport = [this] {
        const auto available = availableGraphs(*fActions);
        fActions->exportPlots->setEnabled(std::ranges::any_of(available, [](bool a) { return a; }));
    };
    connect(fActions->exportPlots, &QAction::triggered, this, [this] {
        // The dialog is made on the first export, with the main window as parent, so later exports
        // find and reuse it.
        auto* dialog = findChild<TDlgExport*>();
        if (!dialog) {
            TDlgExport::TServices services;
            services.AskWorkbookFile = [this](QWidget* parent) {
                const QFileInfo results(RunFiles().plot);
                // The suggested workbook sits beside the plot file with its extension swapped:
                // "run/pile.plt" gives "run/pile.xlsx".
                return GetSaveFileName(parent, {QStringLiteral("Export to Excel"),
                                                results.dir().filePath(results.completeBaseName() +
                                                                       QStringLiteral(".xlsx")),
                                                {QStringLiteral("Excel Workbook (*.xlsx)")},
                                                QStringLiteral("xlsx")});
            };
            services.OpenWorkbook = [](const QString& file) {
                QDesktopServices::openUrl(QUrl::fromLocalFile(file));
            };
            dialog = new TDlgExport(fPlots, std::move(services), this);
        }
        // The menu states are refreshed first, so the availability passed on matches the current
        // results.
        UpdateGraphicsMenu();
        dialog->FormActivate(availableGraphs(*fActions));
        dialog->exec();
    });
    connect(fActions->graphicsMenu, &QMenu::aboutToShow, this, offerExport);
    // Sets the export item once at start, before the menu is ever shown.
    offerExport();
}
