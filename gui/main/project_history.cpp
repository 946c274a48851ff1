#include "project_history.h"

#include <QScopedValueRollback>
#include <QUndoStack>

// One change of the project: its text before and after. The project already
// holds the text after when the step is pushed.
class TProjectStep : public QUndoCommand {
public:
    TProjectStep(TProjectHistory& history, QByteArray before, QByteArray after,
                 const QString& text)
        : QUndoCommand(text), fHistory(history), fBefore(std::move(before)),
          fAfter(std::move(after)) {}

    void undo() override { fHistory.restore(fBefore); }
    void redo() override {
        if (fPushed)
            fHistory.restore(fAfter);
        fPushed = true;
    }

private:
    TProjectHistory& fHistory;
    QByteArray fBefore;
    QByteArray fAfter;
    bool fPushed = false;
};

TProjectHistory::TProjectHistory(TTextSource text, TTextRestore restore, QObject* parent)
    : QObject(parent), fText(std::move(text)), fRestore(std::move(restore)),
      fStack(new QUndoStack(this)) {
    fPending.setSingleShot(true);
    fPending.setInterval(0);
    connect(&fPending, &QTimer::timeout, this, &TProjectHistory::Capture);
    fLast = fText();
}

TProjectHistory::~TProjectHistory() {
    // The steps refer to the history, and whoever follows the stack may be
    // partly gone: the steps go quietly while the history is whole.
    fStack->blockSignals(true);
    delete fStack;
}

void TProjectHistory::Note(const QString& what) {
    if (fRestoring)
        return;
    if (fWhat.isEmpty())
        fWhat = what;
    fPending.start();
}

void TProjectHistory::Capture() {
    fPending.stop();
    const QString what = fWhat.isEmpty() ? QStringLiteral("Project edit") : fWhat;
    fWhat.clear();
    QByteArray now = fText();
    if (fRestoring || now == fLast)
        return;
    QByteArray before = std::exchange(fLast, now);
    fStack->push(new TProjectStep(*this, std::move(before), std::move(now), what));
}

void TProjectHistory::Undo() {
    Capture();
    fStack->undo();
}

void TProjectHistory::Redo() {
    Capture();
    fStack->redo();
}

void TProjectHistory::Reset() {
    fPending.stop();
    fWhat.clear();
    fStack->clear();
    fLast = fText();
}

void TProjectHistory::MarkSaved() {
    Capture();
    fStack->setClean();
}

// What restoring sets off in the windows is not a change of its own.
void TProjectHistory::restore(const QByteArray& text) {
    const QScopedValueRollback restoring(fRestoring, true);
    fRestore(text);
    fLast = text;
    fPending.stop();
    fWhat.clear();
}
