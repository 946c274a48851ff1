// TScriptedFileDialogs: the file dialog seam of the tests. While it lives,
// every file question is recorded and answered from a script; a question
// beyond the script is answered as if the user cancelled.
#pragma once

#include "file_dialog_seam.h"

#include <QList>
#include <QQueue>

class TScriptedFileDialogs : public TFileDialogSeam {
public:
    TScriptedFileDialogs();           // installs itself
    ~TScriptedFileDialogs() override; // puts back the seam it replaced

    TScriptedFileDialogs(const TScriptedFileDialogs&) = delete;
    TScriptedFileDialogs& operator=(const TScriptedFileDialogs&) = delete;

    TOpenAnswer GetOpenFileName(QWidget* parent, const TOpenRequest& request) override;
    QString GetSaveFileName(QWidget* parent, const TSaveRequest& request) override;

    void AnswerOpen(const QString& file, int filterIndex = 1) {
        fOpenAnswers.enqueue({file, filterIndex});
    }
    // An empty file cancels.
    void AnswerSave(const QString& file) { fSaveAnswers.enqueue(file); }

    const QList<TOpenRequest>& OpenRequests() const { return fOpenRequests; }
    const QList<TSaveRequest>& SaveRequests() const { return fSaveRequests; }

private:
    TFileDialogSeam* fReplaced;
    QQueue<TOpenAnswer> fOpenAnswers;
    QQueue<QString> fSaveAnswers;
    QList<TOpenRequest> fOpenRequests;
    QList<TSaveRequest> fSaveRequests;
};
