// The main window of an installed program: the engine in ../lib/qarvo and
// the manuals in ../share/doc/qarvo relative to the program's folder.
#include "main_window_fixture.h"
#include "run_sequence.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char* const kManuals[] = {"Qarvo 2017 Users Manual.pdf", "Qarvo Technical Manual.pdf"};

// An installed tree: bin/ empty, the build's engine copied into lib/qarvo,
// and, when asked for, the two manuals in share/doc/qarvo.
struct InstalledTree {
    QTemporaryDir root;
    explicit InstalledTree(bool withManuals) {
        QDir(root.path()).mkpath("bin");
        QDir(root.path()).mkpath("lib/qarvo");
        QDir(root.path()).mkpath("share/doc/qarvo");
        const QString engine = TRunSequence::engineFileName();
        QFile::copy(QDir(ProgramFolder()).filePath(engine), root.filePath("lib/qarvo/" + engine));
        if (withManuals)
            for (const char* manual : kManuals) {
                QFile file(root.filePath(QStringLiteral("share/doc/qarvo/") + manual));
                file.open(QIODevice::WriteOnly);
            }
    }
    QString bin() const { return root.filePath("bin"); }
};

class InstalledMainWindowTest : public MainWindowTest {};

} // namespace

TEST_F(InstalledMainWindowTest, HelpItemsFollowTheManualsInShareDoc) {
    for (const bool withManuals : {true, false}) {
        SCOPED_TRACE(withManuals ? "manuals installed" : "no manuals");
        InstalledTree tree(withManuals);
        // The window sets its Help items when it is created.
        TMainForm& form = ShowForm({}, tree.bin());
        for (const char* name : {"HelpUsersManual", "HelpTechnicalManual"}) {
            const QAction* item = form.findChild<QAction*>(name);
            ASSERT_NE(item, nullptr) << name;
            EXPECT_EQ(item->isEnabled(), withManuals) << name;
        }
    }
}

TEST_F(InstalledMainWindowTest, RunFindsTheEngineInLibQarvo) {
    InstalledTree tree(false);
    ASSERT_TRUE(QFile::exists(tree.root.filePath("lib/qarvo/" + TRunSequence::engineFileName())));
    const QString project = CopyExample("sand-over-clay.kv8d", "pier.kv8d");
    TMainForm& form = ShowForm({project}, tree.bin());
    form.RunAnalysisClick();
    ASSERT_EQ(MessageTexts(), QStringList{"Computations are completed.\n"
                                          "Please, check output file for results or error messages."});
    EXPECT_TRUE(QFile::exists(InFolder("pier.kv8o")));
}
