// TfrmActiveLines: chooses which curves of a graph take part in its window.
// Each row shows a curve's flag, " yes : " or " no  : ", and its name; the
// buttons toggle the selected rows or set every flag. The window takes the
// flags over only when the dialog ends with OK.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

class TfrmActiveLines : public QDialog {
    Q_OBJECT

public:
    static inline const QString kActive = QStringLiteral(" yes : ");
    static inline const QString kInactive = QStringLiteral(" no  : ");

    // One name and one flag per curve, all curves.
    TfrmActiveLines(const QStringList& names, const QStringList& flags, QWidget* parent = nullptr);

    QStringList Flags() const { return fFlags; }

    // " yes : " becomes " no  : ", anything else " yes : ".
    static QString Toggled(const QString& flag);

    QListWidget* lbLines;
    QPushButton* btnToggle;
    QPushButton* btnActivateAll;
    QPushButton* btnDeactivateAll;

private:
    void ToggleSelected();
    void ToggleFocused();
    void SetAll(const QString& flag);
    void SetFlag(int row, const QString& flag);

    QStringList fNames;
    QStringList fFlags;
};
