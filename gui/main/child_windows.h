// TChildWindows: the data dialogs and views that open as child windows of
// the main window, at most one of each kind, each made by the factory of
// its kind.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

enum class TChildKind {
    Title,           // "Project Title"
    ShaftProperties, // "Drilled-Shaft Properties"
    SoilLayers,      // the soil layer dialog
    FactorOfSafety,  // "Factor of Safety (F.S.)"
    ShaftLength,     // "Drilled Shaft Length"
    DesignLoad,      // "Specification of Design Load"
    WaterTable,      // "Water Table"
    ControlOptions,  // "Control Options"
    ElevationView,   // "Elevation View"
    View3D,          // "3-D View"
};

// A new child window's contents and how it takes what the user typed into
// the project; `writeBack` returns false when it refuses an invalid entry.
struct TChildWindow {
    QWidget* widget = nullptr;
    std::function<bool()> writeBack;
};
using TChildFactory = std::function<TChildWindow()>;
using TChildFactories = std::map<TChildKind, TChildFactory>;

class TChildWindows : public QObject {
    Q_OBJECT

public:
    // `factories` holds one factory for every kind.
    TChildWindows(QMdiArea& area, TChildFactories factories);

    // The window of this kind is open (the exists-flags of the main window).
    bool Exists(TChildKind kind) const;

    // Creates the window if it is not open, then shows it and brings it to
    // the front.
    void Show(TChildKind kind);
    // Asks the window to close, as its close button does.
    void Close(TChildKind kind);

    // Makes the active child window take what the user typed into the
    // project; false when it refuses. Windows that need no write-back pass.
    bool WriteBackActive() const;

signals:
    void opened(TChildKind kind);
    void closed(TChildKind kind);

private:
    struct OpenWindow {
        QPointer<QMdiSubWindow> window;
        std::function<bool()> writeBack;
    };

    QMdiArea& fArea;
    TChildFactories fFactories;
    std::map<TChildKind, OpenWindow> fOpen;
};
