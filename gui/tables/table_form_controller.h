// TTableFormController: opens, rebuilds and closes the editor window of one
// grid table. Each table has at most one editor; the controller lives with
// its table and frees the editor when the table goes.
#pragma once

#include <QObject>
#include <QPointer>

class QMdiArea;
class TGridTable;
class TTableForm;

class TTableFormController : public QObject {
    Q_OBJECT

public:
    // The controller of the table's editor, made on first use.
    static TTableFormController& of(TGridTable& table);
    ~TTableFormController() override;

    // Opens the editor as a window of its own, as a child window of
    // `mdiArea` when one is given, or embedded in the table's FormParent;
    // an open editor is brought to the front. Nothing happens for a table
    // without visible columns.
    void Show(QMdiArea* mdiArea = nullptr);
    // Opens the editor modally and returns when it is closed.
    void ShowModal();
    // Frees the open editor; text not yet taken into a cell is dropped.
    void Hide();
    // Lays the open editor out again from the table.
    void Update();
    // Asks the open editor to close, as its close button does.
    void Updater();

    // The open editor, null when none is.
    TTableForm* Form() const { return fForm; }

private:
    explicit TTableFormController(TGridTable& table);
    bool hasVisibleColumns() const;
    QWidget* editorWindow() const;

    TGridTable& fTable;
    QPointer<TTableForm> fForm;
};
