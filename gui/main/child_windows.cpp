#include "child_windows.h"

#include "table_form.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

TChildWindows::TChildWindows(QMdiArea& area, TChildFactories factories)
    : QObject(&area), fArea(area), fFactories(std::move(factories)) {}

bool TChildWindows::Exists(TChildKind kind) const {
    const auto open = fOpen.find(kind);
    // A closed window is hidden at once and freed a little later.
    return open != fOpen.end() && open->second.window && !open->second.window->isHidden();
}

void TChildWindows::Show(TChildKind kind) {
    if (!Exists(kind)) {
        TChildWindow child = fFactories.at(kind)();
        QMdiSubWindow* window = fArea.addSubWindow(child.widget);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // A dialog of fixed size is shown at that size, never maximized.
        if (child.widget->layout() && child.widget->layout()->sizeConstraint() == QLayout::SetFixedSize)
            window->setWindowFlags(window->windowFlags() & ~Qt::WindowMaximizeButtonHint);
        fOpen[kind] = {window, std::move(child.writeBack)};
        connect(window, &QObject::destroyed, this, [this, kind](QObject* gone) {
            // Not when a new window of the kind has replaced the closed one.
            const QMdiSubWindow* current = fOpen[kind].window.data();
            if (!current || current == gone)
                emit closed(kind);
        });
        emit opened(kind);
    }
    QMdiSubWindow* window = fOpen[kind].window;
    window->show();
    window->raise();
    fArea.setActiveSubWindow(window);
}

void TChildWindows::Close(TChildKind kind) {
    if (Exists(kind))
        fOpen[kind].window->close();
}

bool TChildWindows::WriteBackActive() const {
    QMdiSubWindow* active = fArea.activeSubWindow();
    if (!active)
        return true;
    // The grid table editors take their current cell.
    if (auto* tableForm = qobject_cast<TTableForm*>(active->widget()))
        return tableForm->CommitCurrentCell();
    for (const auto& [kind, open] : fOpen)
        if (open.window == active && open.writeBack)
            return open.writeBack();
    return true;
}
