// TFileDialogSeam: the one way the program asks for a file name. The program
// shows the desktop's file dialogs (QFileDialog); a test installs its own
// seam that answers at once, so that no test waits on a modal dialog.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What an Open dialog asks: a title, the folder it starts in and its file
// type filters ("Qarvo 2017(*.kv8d)", ...).
struct TOpenRequest {
    QString title;
    QString folder;
    QStringList filters;
};

// What a Save dialog asks: a title, the proposed file (a full path), its
// filters and the extension added to a name typed without one. The dialog
// asks before overwriting and accepts existing folders only.
struct TSaveRequest {
    QString title;
    QString proposedFile;
    QStringList filters;
    QString defaultSuffix = QStringLiteral("kv8d");
};

// The chosen existing file (a full path), empty when the user cancelled,
// and the number (from 1) of the filter chosen.
struct TOpenAnswer {
    QString file;
    int filterIndex = 1;
};

class TFileDialogSeam {
public:
    virtual ~TFileDialogSeam() = default;
    virtual TOpenAnswer GetOpenFileName(QWidget* parent, const TOpenRequest& request) = 0;
    // The chosen file (a full path), empty when the user cancelled.
    virtual QString GetSaveFileName(QWidget* parent, const TSaveRequest& request) = 0;
};

// Asks through the installed seam (the file dialogs unless a test installed
// another).
TOpenAnswer GetOpenFileName(QWidget* parent, const TOpenRequest& request);
QString GetSaveFileName(QWidget* parent, const TSaveRequest& request);

// Makes `seam` the one every file question goes through and returns the one
// it replaces; nullptr restores the file dialogs.
TFileDialogSeam* InstallFileDialogSeam(TFileDialogSeam* seam);
