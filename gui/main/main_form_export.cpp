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
std::array<bool, TPlotModels::kPlotCount> availableGraphs(const QObject& window) {
    std::array<bool, TPlotModels::kPlotCount> available{};
    const auto order = ExportOrder();
    for (std::size_t i = 0; i < order.size(); ++i)
        for (const TGraphCommand& command : GraphCommands())
            if (command.Plot == order[i]) {
                const auto* item = window.findChild<QAction*>(QLatin1String(command.Item));
                available[i] = item && item->isEnabled();
            }
    return available;
}

} // namespace

void TMainForm::connectExport() {
    const auto offerExport = [this] {
        const auto available = availableGraphs(*this);
        if (QAction* item = findChild<QAction*>(QStringLiteral("ExportExcel")))
            item->setEnabled(std::ranges::any_of(available, [](bool a) { return a; }));
    };
    PlugIn(QStringLiteral("ExportExcel"), [this] {
        auto* dialog = findChild<TDlgExport*>();
        if (!dialog) {
            TDlgExport::TServices services;
            services.AskWorkbookFile = [this](QWidget* parent) {
                const QFileInfo results(RunFiles().plot);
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
        UpdateGraphicsMenu();
        dialog->FormActivate(availableGraphs(*this));
        dialog->exec();
    });
    connect(fActions->graphicsMenu, &QMenu::aboutToShow, this, offerExport);
    offerExport();
}
