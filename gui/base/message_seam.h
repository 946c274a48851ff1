// TMessageSeam: the one way the program shows a message box. The program
// shows real boxes (QMessageBox); a test installs its own seam that records
// each message and answers it at once, so that no test waits on a modal box.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

enum class TMessageKind { Information, Warning, Error, Question };

class TMessageSeam {
public:
    virtual ~TMessageSeam() = default;

    // Shows `text` and returns the button the user pressed.
    virtual QMessageBox::StandardButton showMessage(QWidget* parent, TMessageKind kind,
                                                    const QString& title, const QString& text,
                                                    QMessageBox::StandardButtons buttons) = 0;
};

// Shows a message through the installed seam (QMessageBox unless a test
// installed another) and returns the pressed button.
QMessageBox::StandardButton showMessage(QWidget* parent, TMessageKind kind, const QString& title,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Makes `seam` the one every message goes through and returns the one it
// replaces; nullptr restores the message boxes.
TMessageSeam* installMessageSeam(TMessageSeam* seam);
