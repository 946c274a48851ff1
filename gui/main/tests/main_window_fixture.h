// What the main window's tests share: settings kept in a scratch folder
// instead of the user's, message boxes and file dialogs answered by script,
// a scratch project folder, and a main window shown on the offscreen
// platform.
#pragma once

#include "main_form.h"
#include "recording_message_seam.h"
#include "scripted_file_dialogs.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A shown main window whose engine and help files are in `programFolder`
    // (the build's program folder unless given).
    TMainForm& ShowForm(const QStringList& commandLine = {}, const QString& programFolder = {});
    // Copies an example project into the scratch folder as `name`.
    QString CopyExample(const char* example, const QString& name) const;
    QString InFolder(const QString& name) const { return fFolder.filePath(name); }
    // The settings of the main window, as stored.
    static std::unique_ptr<QSettings> StoredSettings();
    // The messages shown so far, their texts only.
    QStringList MessageTexts() const;

    TRecordingMessageSeam fMessages;
    TScriptedFileDialogs fFileDialogs;
    QTemporaryDir fFolder;

private:
    QString fPreviousDirectory;
    std::unique_ptr<TMainForm> fForm;
};

// The build's program folder, where the engine library lies.
QString ProgramFolder();
