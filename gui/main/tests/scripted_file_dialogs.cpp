/*
 * Installs the scripted seam on construction, keeping the seam it replaced, and puts that seam
 * back on destruction. Each question is recorded, then answered from its queue, or with an empty
 * answer once the queue runs out.
 */
#include "scripted_file_dialogs.h"

TScriptedFileDialogs::TScriptedFileDialogs() : fReplaced(InstallFileDialogSeam(this)) {}

TScriptedFileDialogs::~TScriptedFileDialogs() {
    InstallFileDialogSeam(fReplaced);
}

TOpenAnswer TScriptedFileDialogs::GetOpenFileName(QWidget*, const TOpenRequest& request) {
    fOpenRequests.append(request);
    return fOpenAnswers.isEmpty() ? TOpenAnswer{} : fOpenAnswers.dequeue();
}

QString TScriptedFileDialogs::GetSaveFileName(QWidget*, const TSaveRequest& request) {
    fSaveRequests.append(request);
    return fSaveAnswers.isEmpty() ? QString() : fSaveAnswers.dequeue();
}
