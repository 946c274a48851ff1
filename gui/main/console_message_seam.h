// TConsoleMessageSeam: the message and file-dialog seams of an unattended
// run (qarvo2017 --run-and-exit): every message is written to standard
// output as one block and answered with OK at once; every file question is
// written there too and answered as cancelled. Nothing waits for a user.
#pragma once

#include "file_dialog_seam.h"
#include "message_seam.h"

class TConsoleMessageSeam : public TMessageSeam, public TFileDialogSeam {
public:
    TConsoleMessageSeam();           // installs itself
    ~TConsoleMessageSeam() override; // puts back the seams it replaced

    TConsoleMessageSeam(const TConsoleMessageSeam&) = delete;
    TConsoleMessageSeam& operator=(const TConsoleMessageSeam&) = delete;

    QMessageBox::StandardButton showMessage(QWidget* parent, TMessageKind kind,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons) override;
    TOpenAnswer GetOpenFileName(QWidget* parent, const TOpenRequest& request) override;
    QString GetSaveFileName(QWidget* parent, const TSaveRequest& request) override;

    // Some message other than the completion of a normal run was shown.
    bool ShowedTrouble() const { return fTrouble; }
    // How many messages were shown so far.
    int MessageCount() const { return fMessages; }

private:
    void writeQuestion(const QString& title);

    TMessageSeam* fReplacedMessages;
    TFileDialogSeam* fReplacedFileDialogs;
    bool fTrouble = false;
    int fMessages = 0;
};
