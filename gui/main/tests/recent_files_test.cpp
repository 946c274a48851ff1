/*
 * Tests the recent-files list and how a project's name is shown. Lists are built by setting slots
 * from the front and read back as all kCount slots, so an unset slot shows as an empty string.
 * Adding a file puts it at slot 0, matches names case-sensitively and reports whether anything
 * changed. Captions number from 1, shorten paths under the current folder and double each
 * ampersand.
 */
#include "project_display_name.h"
#include "recent_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace {

// Slot i gets files[i]; callers pass at most kCount files, and the slots they leave out stay
// empty.
TRecentFiles listOf(const std::vector<QString>& files) {
    TRecentFiles recent;
    for (std::size_t i = 0; i < files.size(); ++i)
        recent.Set(static_cast<int>(i), files[i]);
    return recent;
}

std::vector<QString> entries(const TRecentFiles& recent) {
    std::vector<QString> files;
    for (int i = 0; i < TRecentFiles::kCount; ++i)
        files.push_back(recent[i]);
    return files;
}

} // namespace

TEST(RecentFiles, PutTheOpenedFileFirst) {
    struct Case {
        const char* what;
        std::vector<QString> before;
        QString opened;
        bool changed;
        std::vector<QString> after;
    };
    // Ten entries fill the list, which is the length of every case's expected after.
    const std::vector<QString> full = {"/p/1", "/p/2", "/p/3", "/p/4", "/p/5",
                                       "/p/6", "/p/7", "/p/8", "/p/9", "/p/10"};
    // Worked cases: opening /p/c in a,b,c,d takes it from third place and shifts a and b down,
    // giving c,a,b,d. /p/A beside /p/a is treated as a new file. On a full list, a new file drops
    // /p/10, while /p/10 itself only moves up, so the result is the same and nothing is lost
    // twice.
    const Case cases[] = {
        {"into an empty list", {}, "/p/a", true, {"/p/a", "", "", "", "", "", "", "", "", ""}},
        {"already first",
         {"/p/a", "/p/b"},
         "/p/a",
         false,
         {"/p/a", "/p/b", "", "", "", "", "", "", "", ""}},
        {"case differs",
         {"/p/a", "/p/b"},
         "/p/A",
         true,
         {"/p/A", "/p/a", "/p/b", "", "", "", "", "", "", ""}},
        {"moves up from third",
         {"/p/a", "/p/b", "/p/c", "/p/d"},
         "/p/c",
         true,
         {"/p/c", "/p/a", "/p/b", "/p/d", "", "", "", "", "", ""}},
        {"tenth moves up",
         full,
         "/p/10",
         true,
         {"/p/10", "/p/1", "/p/2", "/p/3", "/p/4", "/p/5", "/p/6", "/p/7", "/p/8", "/p/9"}},
        {"new file drops the tenth",
         full,
         "/p/new",
         true,
         {"/p/new", "/p/1", "/p/2", "/p/3", "/p/4", "/p/5", "/p/6", "/p/7", "/p/8", "/p/9"}},
    };
    for (const Case& c : cases) {
        TRecentFiles recent = listOf(c.before);
        EXPECT_EQ(recent.Add(c.opened), c.changed) << c.what;
        EXPECT_EQ(entries(recent), c.after) << c.what;
        // NumberPrevFile must equal the count of non-empty slots after the add.
        EXPECT_EQ(recent.NumberPrevFile(),
                  std::count_if(c.after.begin(), c.after.end(),
                                [](const QString& f) { return !f.isEmpty(); }))
            << c.what;
    }
}

TEST(RecentFiles, CaptionsNumberTheFilesAndShortenThoseInTheCurrentFolder) {
    const TRecentFiles recent =
        listOf({"/jobs/bridge/pier1.kv8d", "/jobs/bridge/old/pier0.kvd", "/jobs/bridgework/x.kv8d",
                "/other/R&D.kv8d", "", "", "", "", "", "/z.kv8d"});
    // /jobs/bridgework shares the prefix of /jobs/bridge but is not inside it, so its path stays
    // whole; a file in a subfolder keeps its relative path old/pier0.kvd.
    const QDir current("/jobs/bridge");
    EXPECT_EQ(recent.Caption(0, current), "1 pier1.kv8d");
    EXPECT_EQ(recent.Caption(1, current), "2 old/pier0.kvd");
    EXPECT_EQ(recent.Caption(2, current), "3 /jobs/bridgework/x.kv8d");
    EXPECT_EQ(recent.Caption(3, current),
              "4 /other/R&&D.kv8d"); // shown as "R&D", not as an accelerator
    EXPECT_EQ(recent.Caption(9, current), "10 /z.kv8d");
    // With the root as the current folder, even /z.kv8d loses its leading slash.
    EXPECT_EQ(recent.Caption(9, QDir("/")), "10 z.kv8d");
}

// A name ending in .kv8d in any case is cut at its first dot, so my.proj.kv8d gives My; any other
// name keeps its extensions, a dotted folder has no effect, and only a first letter a..z of a name
// longer than one letter is capitalised.
TEST(ProjectDisplayName, DropsTheFolderAndTheCurrentExtensionAndCapitalises) {
    const struct {
        QString file;
        QString shown;
    } cases[] = {
        {"NewShaft.kv8d", "NewShaft"},
        {"/jobs/my.proj.kv8d", "My"},
        {"/jobs/pier.KV8D", "Pier"},
        {"/jobs/old.kvd", "Old.kvd"},            // another extension stays
        {"/jobs/x.kv8d", "x"},                   // one letter stays as it is
        {"/jobs/\u00e9tude.kv8d", "\u00e9tude"}, // only a..z are capitalised
        {"/jobs/2nd pier.kv8d", "2nd pier"},
        {"/my.jobs/job", "Job"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProjectDisplayName(c.file), c.shown) << c.file.toStdString();
    // The window title joins the program name and version text to the display name.
    EXPECT_EQ(MainWindowTitle("/jobs/my.proj.kv8d"), "Qarvo 2017.8.8 - My");
}
