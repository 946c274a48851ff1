/*
 * Follows the QMdiSubWindow that currently holds a content widget and turns changes of that
 * sub-window's active state into calls of the activated and deactivated callbacks. Follow must be
 * called again after re-parenting; Close closes whichever window the content currently has.
 */
#include "sub_window_watch.h"

// The content is the QObject parent, so the watch is deleted together with the content.
TSubWindowWatch::TSubWindowWatch(QWidget& content, std::function<void()> activated,
                                 std::function<void()> deactivated)
    : QObject(&content), fContent(content), fActivated(std::move(activated)),
      fDeactivated(std::move(deactivated)) {
    Follow();
}

void TSubWindowWatch::Follow() {
    auto* subWindow = qobject_cast<QMdiSubWindow*>(fContent.parentWidget());
    // Returning early on the same sub-window keeps repeated calls from connecting the signal
    // twice.
    if (subWindow == fSubWindow)
        return;
    if (fSubWindow)
        disconnect(fSubWindow, nullptr, this, nullptr);
    fSubWindow = subWindow;
    if (fSubWindow)
        connect(fSubWindow, &QMdiSubWindow::windowStateChanged, this,
                &TSubWindowWatch::stateChanged);
}

void TSubWindowWatch::Close() {
    if (fSubWindow)
        fSubWindow->close();
    else
        fContent.close();
}

void TSubWindowWatch::stateChanged(Qt::WindowStates before, Qt::WindowStates now) {
    const bool wasActive = before.testFlag(Qt::WindowActive);
    const bool isActive = now.testFlag(Qt::WindowActive);
    // Only transitions count: a state change that keeps the window active, or keeps it inactive,
    // calls neither callback.
    if (isActive && !wasActive && fActivated)
        fActivated();
    else if (wasActive && !isActive && fDeactivated)
        fDeactivated();
}
