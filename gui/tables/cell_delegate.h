// TCellDelegate: the in-place editor of the table editor's cells. Enter
// takes the typed text into the cell and moves on (the editor decides
// where), and the text of an open cell editor can be taken into its cell on
// demand, so that closing the window or pressing a button commits it.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class TCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // Takes the text of the open cell editor, if any, into its cell.
    void commitOpenEditor();

signals:
    void enterPressed();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    mutable QPointer<QWidget> fEditor;
};
