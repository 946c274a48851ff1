// TRecordingMessageSeam: the message seam of the tests. While it lives,
// every message the program shows is recorded instead of put on the screen
// and answered at once with a chosen button.
#pragma once

#include "message_seam.h"

#include <QList>

#include <functional>

struct TShownMessage {
    TMessageKind kind;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

class TRecordingMessageSeam : public TMessageSeam {
public:
    TRecordingMessageSeam();           // installs itself
    ~TRecordingMessageSeam() override; // puts back the seam it replaced

    TRecordingMessageSeam(const TRecordingMessageSeam&) = delete;
    TRecordingMessageSeam& operator=(const TRecordingMessageSeam&) = delete;

    QMessageBox::StandardButton showMessage(QWidget* parent, TMessageKind kind,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons) override;

    // The button every message is answered with (OK unless set).
    void answerWith(QMessageBox::StandardButton button) { fAnswer = button; }
    // Runs while each message is up, as a real box or its user would act
    // (taking the keyboard focus, for instance).
    void whileShowing(std::function<void()> action) { fWhileShowing = std::move(action); }

    const QList<TShownMessage>& messages() const { return fMessages; }
    void clear() { fMessages.clear(); }

private:
    TMessageSeam* fReplaced;
    QMessageBox::StandardButton fAnswer = QMessageBox::Ok;
    std::function<void()> fWhileShowing;
    QList<TShownMessage> fMessages;
};
