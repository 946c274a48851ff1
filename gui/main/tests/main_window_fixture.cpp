/*
 * Gives the main-window tests their shared fixture. A global test environment points native and
 * INI user-scope settings at a temporary folder before any test runs. Each test then clears the
 * stored settings group and remembers the current directory. It may show a main form, which
 * TearDown destroys before it restores that directory. Example projects are copied into the
 * fixture's scratch folder with owner read and write permission, and message texts are read back
 * from the recording seam.
 */
#include "main_window_fixture.h"

#include "run_folder.h"
#include "widget_test_application.h"

#include <QDir>
#include <QFile>

namespace {

// Keeps every setting the tests write in a scratch folder, never in the
// user's configuration.
class TScratchSettings : public ::testing::Environment {
public:
    void SetUp() override {
        // Both formats are redirected because QSettings picks its path by format; fFolder lasts as
        // long as the registered environment object.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, fFolder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, fFolder.path());
    }

private:
    QTemporaryDir fFolder;
};

[[maybe_unused]] ::testing::Environment* const gScratchSettings =
    ::testing::AddGlobalTestEnvironment(new TScratchSettings);

} // namespace

QString ProgramFolder() {
    return QStringLiteral(QARVO_PROGRAM_FOLDER);
}

void MainWindowTest::SetUp() {
    widgetTestApplication();
    fPreviousDirectory = QDir::currentPath();
    // This clears only the group named by the version text, because StoredSettings enters that
    // group before returning it.
    StoredSettings()->clear();
}

void MainWindowTest::TearDown() {
    // The form is destroyed first, while the directory the test left current is still in place.
    fForm.reset();
    QDir::setCurrent(fPreviousDirectory);
}

TMainForm& MainWindowTest::ShowForm(const QStringList& commandLine, const QString& programFolder) {
    fForm = std::make_unique<TMainForm>(programFolder.isEmpty() ? ProgramFolder() : programFolder,
                                        commandLine);
    fForm->show();
    return *fForm;
}

QString MainWindowTest::CopyExample(const char* example, const QString& name) const {
    const QString target = InFolder(name);
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(target);
    QFile::copy(QString::fromStdString(qarvo::test::exampleProject(example).string()), target);
    // Owner read and write is set so the test can save over a copy of a read-only source.
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

std::unique_ptr<QSettings> MainWindowTest::StoredSettings() {
    auto settings = std::make_unique<QSettings>(QStringLiteral("Tessik"), QStringLiteral("Qarvo"));
    settings->beginGroup(QStringLiteral(QARVO_VERSION_TEXT));
    return settings;
}

QStringList MainWindowTest::MessageTexts() const {
    QStringList texts;
    for (const TShownMessage& message : fMessages.messages())
        texts << message.text;
    return texts;
}
