// TProjectHistory: the undo history of the project's data. Each step holds
// the project file text before and after one change, so that undoing and
// redoing give back the project exactly as it would have been saved then.
//
// The windows that edit the project say that they may have changed it
// (Note); the history compares the project's text with the last one it knows
// once control is back in the event loop, so that everything one command or
// one write-back of a dialog changed becomes one step, and a change that
// leaves the text as it was becomes none. The step that matches the file on
// disk is the stack's clean state.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QUndoStack;

class TProjectHistory : public QObject {
    Q_OBJECT

public:
    // The project's file text as it stands now.
    using TTextSource = std::function<QByteArray()>;
    // Puts a text taken by the source back into the project and shows it.
    using TTextRestore = std::function<void(const QByteArray&)>;

    TProjectHistory(TTextSource text, TTextRestore restore, QObject* parent = nullptr);
    ~TProjectHistory() override;

    QUndoStack& Stack() const { return *fStack; }

    // The project may have been changed by `what`, the short name of the
    // step ("Soil Layers edit"); the first name noted names the step.
    void Note(const QString& what);
    // Takes a noted or unnoted change into a step now.
    void Capture();
    // Undoes or redoes one step, after taking any change not yet taken.
    void Undo();
    void Redo();

    // A new history that starts at the project as it is now, which counts
    // as the saved one.
    void Reset();
    // The project as it is now is the one on disk.
    void MarkSaved();

private:
    friend class TProjectStep;
    void restore(const QByteArray& text);

    TTextSource fText;
    TTextRestore fRestore;
    QUndoStack* fStack;
    QTimer fPending;
    QString fWhat;
    QByteArray fLast; // the text of the project after the current step
    bool fRestoring = false;
};
