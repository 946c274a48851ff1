// TfrmLineNames: edits the names of a graph's curves. The user selects a
// row, types its new name and confirms it with Enter or by leaving the
// entry; an empty name is refused. The window takes the names over only
// when the dialog ends with OK.
#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;

class TfrmLineNames : public QDialog {
    Q_OBJECT

public:
    // One row per curve, all curves.
    explicit TfrmLineNames(const QStringList& names, QWidget* parent = nullptr);

    // The rows as they stand.
    QStringList Names() const;

    QListWidget* lbLines;
    QLineEdit* edLine;

private:
    void RowSelected();
    void NameEntered();
};
