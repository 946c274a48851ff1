/*
 * Swaps itself in as the message seam on construction and restores the seam it replaced on
 * destruction. Each message is recorded, the chosen action runs, and the set answer is returned.
 */
#include "recording_message_seam.h"

TRecordingMessageSeam::TRecordingMessageSeam() : fReplaced(installMessageSeam(this)) {}

TRecordingMessageSeam::~TRecordingMessageSeam() {
    installMessageSeam(fReplaced);
}

QMessageBox::StandardButton
TRecordingMessageSeam::showMessage(QWidget*, TMessageKind kind, const QString& title,
                                   const QString& text, QMessageBox::StandardButtons buttons) {
    fMessages.append({kind, title, text, buttons});
    if (fWhileShowing)
        fWhileShowing();
    return fAnswer;
}
