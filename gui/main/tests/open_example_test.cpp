// File > Open Example: the installed examples listed by title, and opened
// as copies in the user's documents, never in place.
#include "example_projects.h"
#include "main_window_fixture.h"
#include "run_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using OpenExampleTest = MainWindowTest;

// Reads the whole file as bytes; a missing or unreadable file gives an empty array rather than an
// error.
QByteArray contents(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

// Every *.kv8d file in the source examples folder must be listed, each with a non-empty title, and
// each file must begin with that title in Latin-1.
TEST(ExampleProjects, TheBuildAndTheInstalledLayoutHoldTheExamplesWithTheirTitles) {
    const std::vector<TExampleProject> examples = ListExamples(ExamplesFolder(ProgramFolder()));
    const QDir source(QStringLiteral(QARVO_EXAMPLES_DIR));
    ASSERT_EQ(examples.size(), source.entryList({"*.kv8d"}, QDir::Files).size());
    for (const TExampleProject& example : examples) {
        EXPECT_FALSE(example.title.isEmpty()) << example.file.toStdString();
        EXPECT_TRUE(contents(example.file).startsWith(example.title.toLatin1())) << example.file.toStdString();
    }

    // A temporary prefix with bin and share/qarvo/examples beside it forms an installed layout,
    // and ExamplesFolder must find the shared folder from bin.
    QTemporaryDir prefix;
    QDir(prefix.path()).mkpath("bin");
    QDir(prefix.path()).mkpath("share/qarvo/examples");
    EXPECT_EQ(ExamplesFolder(prefix.filePath("bin")), prefix.filePath("share/qarvo/examples"));
}

// The first copy takes the example's own name, and an identical second call reuses it; once one
// line is appended to that copy, the next call picks "weak-rock (2).kv8d" and the changed file
// keeps its bytes.
TEST(ExampleProjects, ACopyTheUserChangedIsNeverOverwritten) {
    QTemporaryDir folder;
    const QString example = QString::fromStdString(qarvo::test::exampleProject("weak-rock.kv8d").string());
    QString error;
    const QString copies = folder.filePath("copies");
    const QString first = CopyExampleInto(example, copies, error);
    EXPECT_EQ(first, QDir(copies).filePath("weak-rock.kv8d")) << error.toStdString();
    EXPECT_EQ(CopyExampleInto(example, copies, error), first) << "an equal copy is reused";
    QFile changed(first);
    ASSERT_TRUE(changed.open(QIODevice::Append));
    changed.write("\n");
    changed.close();
    EXPECT_EQ(CopyExampleInto(example, copies, error), QDir(copies).filePath("weak-rock (2).kv8d"));
    EXPECT_EQ(contents(first), contents(example) + "\n");

    // A plain file named "file" makes file/copies impossible to create as a folder, so the result
    // is empty and the error says why.
    QFile blocker(folder.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_TRUE(CopyExampleInto(example, folder.filePath("file/copies"), error).isEmpty());
    EXPECT_TRUE(error.contains("cannot be created")) << error.toStdString();
}

TEST_F(OpenExampleTest, OpensACopyInTheUsersDocumentsAndLeavesTheInstalledFileAlone) {
    // HOME and XDG_CONFIG_HOME are pointed into the scratch folder so the user's Documents
    // resolves there; at the end both are restored, and XDG_CONFIG_HOME is unset again if qgetenv
    // found it unset.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", fFolder.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", fFolder.filePath(".config").toLocal8Bit());
    const QString installed = QDir(ExamplesFolder(ProgramFolder())).filePath("sand-over-clay.kv8d");
    const QByteArray before = contents(installed);

    TMainForm& form = ShowForm();
    form.OpenExample(installed);
    const QString copy = fFolder.filePath("Documents/Qarvo Examples/sand-over-clay.kv8d");
    EXPECT_EQ(QFileInfo(form.Project().FileName).absoluteFilePath(), copy);
    // The expected title is the installed file's first line, trimmed.
    EXPECT_EQ(form.Project().Title, QString::fromLatin1(before.left(before.indexOf('\n')).trimmed()));
    form.Project().Title = "Pier 7";
    form.SetDataChanged(true);
    // Saving after a change must write only the copy, so the installed bytes stay equal to those
    // read before.
    form.FileSaveClick();
    EXPECT_EQ(contents(installed), before);
    EXPECT_TRUE(contents(copy).startsWith("Pier 7"));

    qputenv("HOME", home);
    config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
}
