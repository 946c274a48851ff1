/*
 * Covers how the main window reads and writes its stored settings: the editor under "Word
 * Processor", the folder under "Directory" and the recent files under File1 to File10.
 * StoredSettings opens the store the window uses. Values written before ShowForm are read when the
 * window is created, and Save As and closing write them back. With nothing stored the editor is
 * xdg-open, the folder is the program's and the recent list is empty.
 */
#include "main_actions.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QMenu>

namespace {

using SettingsTest = MainWindowTest;

QAction* action(TMainForm& form, const char* name) {
    return form.findChild<QAction*>(QLatin1String(name));
}

} // namespace

TEST_F(SettingsTest, NothingStoredGivesTheDesktopOpenerAndTheProgramFolder) {
    TMainForm& form = ShowForm();
    EXPECT_EQ(form.WordProcessor, "xdg-open");
    EXPECT_EQ(form.CurDir, ProgramFolder());
    EXPECT_EQ(form.PrevFile.NumberPrevFile(), 0);
    // The recent items and their separator are hidden while the list is empty.
    emit form.findChild<QMenu*>()->aboutToShow(); // the File menu comes first
    EXPECT_FALSE(action(form, "PrevFile1")->isVisible());
    EXPECT_FALSE(action(form, "RecentSeparator")->isVisible());
}

TEST_F(SettingsTest, StoredEditorFolderAndRecentFilesAreUsed) {
    {
        // The block ends the settings object before the window is created, so the window reads the
        // values written here.
        auto stored = StoredSettings();
        stored->setValue("Word Processor", "/usr/bin/gedit");
        stored->setValue("Directory", "/jobs");
        stored->setValue("File1", "/jobs/a.kv8d");
        stored->setValue("File2", "/jobs/b.kvd");
    }
    TMainForm& form = ShowForm();
    EXPECT_EQ(form.WordProcessor, "/usr/bin/gedit");
    EXPECT_EQ(form.CurDir, "/jobs");
    EXPECT_EQ(form.PrevFile[0], "/jobs/a.kv8d");
    EXPECT_EQ(form.PrevFile[1], "/jobs/b.kvd");
    EXPECT_EQ(form.PrevFile.NumberPrevFile(), 2);

    // With the current directory at /, the recent items show each path relative to it after its
    // number.
    QDir::setCurrent("/");
    emit form.findChild<QMenu*>()->aboutToShow();
    EXPECT_TRUE(action(form, "PrevFile1")->isVisible());
    EXPECT_EQ(action(form, "PrevFile1")->text(), "1 jobs/a.kv8d");
    EXPECT_EQ(action(form, "PrevFile2")->text(), "2 jobs/b.kvd");
    EXPECT_FALSE(action(form, "PrevFile3")->isVisible());
    EXPECT_TRUE(action(form, "RecentSeparator")->isVisible());
}

TEST_F(SettingsTest, AnUnreadableValueLeavesTheEditorAndTheRecentListAtTheirDefaults) {
    // A non-text value under either key is enough to reset the editor to xdg-open and empty the
    // whole recent list, File1 included; each round clears the store first.
    for (const char* unreadable : {"Word Processor", "File3"}) {
        {
            auto stored = StoredSettings();
            stored->clear();
            stored->setValue("Word Processor", "/usr/bin/gedit");
            stored->setValue("File1", "/jobs/a.kv8d");
            stored->setValue(unreadable, QStringList{"not", "a text"});
        }
        TMainForm& form = ShowForm();
        EXPECT_EQ(form.WordProcessor, "xdg-open") << unreadable;
        EXPECT_EQ(form.PrevFile.NumberPrevFile(), 0) << unreadable;
    }
}

TEST_F(SettingsTest, SaveAsAndClosingWriteEveryValue) {
    TMainForm& form = ShowForm();
    form.WordProcessor = "/usr/bin/kate";
    form.PrevFile.Set(0, "/jobs/a.kv8d");
    fFileDialogs.AnswerSave(InFolder("pier.kv8d"));
    form.FileSaveAsClick();
    auto stored = StoredSettings();
    EXPECT_EQ(stored->value("Word Processor").toString(), "/usr/bin/kate");
    // Save As writes CurDir as it stands, and here it is still the program folder.
    EXPECT_EQ(stored->value("Directory").toString(), ProgramFolder());
    EXPECT_EQ(stored->value("File1").toString(), "/jobs/a.kv8d");
    // File10 is written even though it is empty, so all ten recent slots are stored.
    EXPECT_TRUE(stored->contains("File10"));

    form.CurDir = fFolder.path();
    ASSERT_TRUE(form.close());
    // sync reloads the store, so the value read is the one written on close.
    stored->sync();
    EXPECT_EQ(StoredSettings()->value("Directory").toString(), fFolder.path());
}
