// Where the programs look for the engine and the manuals: beside the
// program (build tree) before the installed layout relative to it.
#include "engine_location.h"
#include "run_sequence.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An installed tree bin/, lib/qarvo/, share/doc/qarvo/ with the files that
// a case puts there.
struct InstalledTree {
    // The temporary folder is deleted with the tree, so each case starts from an empty folder.
    QTemporaryDir root;
    QString bin() const { return root.filePath("bin"); }
    QString lib() const { return root.filePath("lib/qarvo"); }
    QString doc() const { return root.filePath("share/doc/qarvo"); }
    InstalledTree() {
        for (const QString& folder : {bin(), lib(), doc()})
            QDir().mkpath(folder);
    }
    // Creates an empty file, since only its presence matters; a failure to create it ends only
    // this helper.
    static void put(const QString& folder, const QString& name) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

const QString kUsersManual = QStringLiteral("Qarvo 2017 Users Manual.pdf");

struct Case {
    const char* what;
    bool besideProgram;
    bool installed;
    bool expectBeside;
};

// Each row says where the file is put and whether the answer should be the program's folder (bin)
// rather than the installed one.
const Case kCases[] = {
    {"only beside the program (build tree)", true, false, true},
    {"only in the installed folder", false, true, false},
    {"in both: the program's own folder wins", true, true, true},
    {"nowhere: the program's folder, where the run reports it missing", false, false, true},
};

} // namespace

TEST(EngineLocation, EngineFolderPrefersTheProgramsFolderThenLibQarvo) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        InstalledTree tree;
        if (c.besideProgram)
            InstalledTree::put(tree.bin(), TRunSequence::engineFileName());
        if (c.installed)
            InstalledTree::put(tree.lib(), TRunSequence::engineFileName());
        // The expected folder is passed through QDir::cleanPath, the form in which the answer is
        // compared.
        EXPECT_EQ(EngineFolder(tree.bin()), QDir::cleanPath(c.expectBeside ? tree.bin() : tree.lib()));
    }
}

TEST(EngineLocation, ManualsAreFoundBesideTheProgramThenInShareDoc) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        InstalledTree tree;
        if (c.besideProgram)
            InstalledTree::put(tree.bin(), kUsersManual);
        if (c.installed)
            InstalledTree::put(tree.doc(), kUsersManual);
        const QString folder = c.expectBeside ? tree.bin() : tree.doc();
        // The expected answer is the manual's full path, even in the case where no manual exists,
        // where it names a file in bin that is not there.
        EXPECT_EQ(HelpFilePath(tree.bin(), kUsersManual), QDir(QDir::cleanPath(folder)).filePath(kUsersManual));
    }
}

// Checks that the search tests for the file itself, not its folder: lib/qarvo exists but is empty,
// and share/doc holds only another manual, so both answers fall back to bin.
TEST(EngineLocation, AFolderOfTheRightNameWithoutTheFileDoesNotCount) {
    InstalledTree tree;
    // lib/qarvo exists but is empty; a manual of another name lies in share/doc.
    InstalledTree::put(tree.doc(), QStringLiteral("Qarvo Technical Manual.pdf"));
    EXPECT_EQ(EngineFolder(tree.bin()), QDir::cleanPath(tree.bin()));
    EXPECT_EQ(HelpFilePath(tree.bin(), kUsersManual), QDir(QDir::cleanPath(tree.bin())).filePath(kUsersManual));
}

TEST(EngineLocation, ARelativeProgramFolderGivesAnAbsoluteAnswer) {
    InstalledTree tree;
    InstalledTree::put(tree.lib(), TRunSequence::engineFileName());
    // The current directory is restored before the checks, so a failing expectation does not leave
    // it changed for later tests.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tree.root.path()));
    const QString found = EngineFolder(QStringLiteral("bin"));
    QDir::setCurrent(previous);
    EXPECT_TRUE(QDir::isAbsolutePath(found)) << found.toStdString();
    // canonicalPath on both sides removes differences from symbolic links in the temporary
    // folder's path.
    EXPECT_EQ(QDir(found).canonicalPath(), QDir(tree.lib()).canonicalPath());
}
