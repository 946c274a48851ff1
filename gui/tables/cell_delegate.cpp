/*
 * Keeps the editor it last created so commitOpenEditor can push that editor's text into the model.
 * It also filters Return and Enter in the editor to commit, close it and emit enterPressed,
 * leaving the next move to whoever connects to that signal.
 */
#include "cell_delegate.h"

#include <QKeyEvent>

QWidget* TCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    // fEditor is a QPointer, so it turns null once the widget is deleted, and commitOpenEditor
    // then does nothing.
    fEditor = QStyledItemDelegate::createEditor(parent, option, index);
    return fEditor;
}

void TCellDelegate::commitOpenEditor() {
    if (fEditor)
        emit commitData(fEditor);
}

bool TCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit enterPressed();
            // Returning true consumes the key so the base filter does not handle it as well.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
