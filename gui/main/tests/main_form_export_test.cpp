/*
 * Checks that the Graphics menu enables the ExportExcel action only while graph data is available:
 * off before any project, on once a project and a copied plot data file beside it are opened, off
 * again after that plot file is deleted. Each check emits the menu's aboutToShow signal, since the
 * enabled state is recomputed then.
 */
#include "main_window_fixture.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace {

using ExportMenu = MainWindowTest;

TEST_F(ExportMenu, OffersTheExportWhileAGraphIsAvailable) {
    TMainForm& form = ShowForm();
    QMenu* graphics = nullptr;
    for (QMenu* menu : form.findChildren<QMenu*>())
        if (menu->title() == QLatin1String("&Graphics"))
            graphics = menu;
    ASSERT_NE(graphics, nullptr);
    const QAction* exportItem = form.findChild<QAction*>(QStringLiteral("ExportExcel"));
    ASSERT_NE(exportItem, nullptr);
    emit graphics->aboutToShow();
    EXPECT_FALSE(exportItem->isEnabled()) << "no graph before a run";

    const QString project = CopyExample("sand-over-clay.kv8d", QStringLiteral("sand.kv8d"));
    const QString plotFile = InFolder(QStringLiteral("sand.kv8p"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QARVO_PLOT_FILES_DIR "/sand-over-clay.kv8p"), plotFile));
    form.OpenFileName(project, 1);
    emit graphics->aboutToShow();
    EXPECT_TRUE(exportItem->isEnabled());

    QFile::remove(plotFile);
    emit graphics->aboutToShow();
    EXPECT_FALSE(exportItem->isEnabled()) << "the graphs went with their plot data file";
}

} // namespace
