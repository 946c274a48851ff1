/*
 * Sends every message box through one installed seam pointer. At first the pointer refers to a
 * file-level seam that shows a modal QMessageBox; installMessageSeam swaps it for another and
 * swaps it back.
 */
#include "message_seam.h"

namespace {

QMessageBox::Icon iconOf(TMessageKind kind) {
    switch (kind) {
    case TMessageKind::Information:
        return QMessageBox::Information;
    case TMessageKind::Warning:
        return QMessageBox::Warning;
    case TMessageKind::Error:
        return QMessageBox::Critical;
    case TMessageKind::Question:
        return QMessageBox::Question;
    }
    // Reached only when kind holds a value outside the four enumerators.
    return QMessageBox::NoIcon;
}

// The message boxes the user sees.
class TMessageBoxSeam : public TMessageSeam {
public:
    QMessageBox::StandardButton showMessage(QWidget* parent, TMessageKind kind,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons) override {
        QMessageBox box(iconOf(kind), title, text, buttons, parent);
        // exec blocks until the box is answered; its int result is the value of the pressed
        // standard button.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
};

TMessageBoxSeam gMessageBoxes;
TMessageSeam* gInstalledSeam = &gMessageBoxes;

} // namespace

QMessageBox::StandardButton showMessage(QWidget* parent, TMessageKind kind, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons) {
    return gInstalledSeam->showMessage(parent, kind, title, text, buttons);
}

TMessageSeam* installMessageSeam(TMessageSeam* seam) {
    // The built-in seam is reported as nullptr, so passing the returned pointer back to
    // installMessageSeam restores whatever was installed before.
    TMessageSeam* replaced = gInstalledSeam == &gMessageBoxes ? nullptr : gInstalledSeam;
    gInstalledSeam = seam ? seam : &gMessageBoxes;
    return replaced;
}
