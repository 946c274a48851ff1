// TConsoleMessageSeam: the message seam of an unattended run
// (qarvo2017 --run-and-exit): every message is written to standard output
// as one block and answered with OK at once.
#pragma once

#include "message_seam.h"

class TConsoleMessageSeam : public TMessageSeam {
public:
    TConsoleMessageSeam();           // installs itself
    ~TConsoleMessageSeam() override; // puts back the seam it replaced

    TConsoleMessageSeam(const TConsoleMessageSeam&) = delete;
    TConsoleMessageSeam& operator=(const TConsoleMessageSeam&) = delete;

    QMessageBox::StandardButton showMessage(QWidget* parent, TMessageKind kind,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons) override;

    // Some message other than the completion of a normal run was shown.
    bool ShowedTrouble() const { return fTrouble; }

private:
    TMessageSeam* fReplaced;
    bool fTrouble = false;
};
