// A window that lives in the main window's MDI area as the content of a
// sub-window: Qt activates and deactivates the sub-window, not the widget
// inside it. The watch follows the widget's current sub-window and passes
// its activation changes on; standing alone, the widget's own activation
// events count instead (its owner forwards them).
#pragma once

#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

#include <functional>

class TSubWindowWatch : public QObject {
public:
    TSubWindowWatch(QWidget& content, std::function<void()> activated,
                    std::function<void()> deactivated = {});

    // Follows the content to its sub-window after it was re-parented (call
    // on QEvent::ParentChange).
    void Follow();
    QMdiSubWindow* SubWindow() const { return fSubWindow; }
    // Closes the sub-window, or the content when it stands alone.
    void Close();

private:
    void stateChanged(Qt::WindowStates before, Qt::WindowStates now);

    QWidget& fContent;
    std::function<void()> fActivated;
    std::function<void()> fDeactivated;
    QPointer<QMdiSubWindow> fSubWindow;
};
