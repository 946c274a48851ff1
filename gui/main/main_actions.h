// TMainActions: the main window's menus, their items and the toolbar, in
// menu order with their captions, shortcuts, hints and icons. Items are
// named (QObject::objectName) after their commands. The graphs of the
// Graphics menu and of the toolbar are those of the graph catalogue.
#pragma once

#include <QObject>

#include <array>
#include <vector>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QToolBar;

class TMainActions : public QObject {
    Q_OBJECT

public:
    static constexpr int kWindowItems = 50;
    static constexpr int kRecentItems = 10;

    explicit TMainActions(QMainWindow& window);

    QMenu* fileMenu;
    QAction* fileNew;
    QAction* fileOpen;
    QAction* fileOpenExample;
    QAction* fileExportReport;
    QAction* fileImportBoringLog;
    QAction* fileSave;
    QAction* fileSaveAs;
    std::array<QAction*, kRecentItems> recentFiles;
    QAction* recentSeparator; // before "E&xit", shown with recent files only
    QAction* fileExit;

    QMenu* editMenu;
    QAction* editUndo; // its caption names the change it undoes
    QAction* editRedo;

    QMenu* dataMenu;
    QAction* dataTitle;
    QMenu* unitsMenu;
    QAction* unitsEnglish;
    QAction* unitsSI;
    QMenu* designMethodMenu;
    QAction* designASD;
    QAction* designLRFD;
    QAction* dataShaftProperties;
    QAction* dataSoilLayers;
    QAction* dataFactorOfSafety;
    QMenu* computationMethodsMenu;
    QAction* methodShaftLength;
    QAction* methodDesignLoad;
    QAction* dataWaterTable;
    QAction* dataMultipleLengths;
    QAction* dataDesignCharts;
    QAction* dataPrintTZCurves;
    QAction* dataControlOptions;
    QAction* dataLoadTests;

    QMenu* computationMenu;
    QAction* runAnalysis;
    QAction* reliabilityAnalysis;
    QAction* editInput;
    QAction* editRunNotes;
    QAction* editOutput;
    QAction* viewElevation;
    QAction* view3D;

    QMenu* graphicsMenu;
    std::vector<QAction*> graphItems;   // one per command of GraphCommands(), in its order
    QAction* curvesSeparator = nullptr; // shown while the project asks for design charts
    QAction* exportPlots;

    QMenu* windowMenu;
    QAction* windowCascade;
    QAction* windowArrangeIcons;
    QAction* windowSeparator; // shown while a child window is open
    std::array<QAction*, kWindowItems> windowItems;

    QMenu* show3DMenu; // shown while the 3-D view is open
    QAction* showShaft;
    QAction* showWaterLevel;
    QAction* showSoilLayers;
    QAction* showLayerLabels;
    QAction* showLayerDepths;
    QAction* showGlobalAxes;
    QAction* showCombinedPlots;

    QMenu* helpMenu;
    QAction* helpContents;
    QAction* helpUsersManual;
    QAction* helpTechnicalManual;
    QAction* helpAbout;
    QAction* helpCheckUpdates;

    QToolBar* toolBar;
    QAction* toolFactorOfSafety; // enabled whatever the design method
    QAction* toolViewOutput;
    std::vector<QAction*> graphTools; // one per tool of GraphTools(), in its order
    QAction* view3DToolsSeparator;
    std::array<QAction*, 7> view3DTools; // shown while the 3-D view is open

private:
    void createFileMenu(QMainWindow& window);
    void createEditMenu(QMainWindow& window);
    void createDataMenu(QMainWindow& window);
    void createComputationMenu(QMainWindow& window);
    void createGraphicsMenu(QMainWindow& window);
    void createWindowMenu(QMainWindow& window);
    void createShow3DMenu(QMainWindow& window);
    void createHelpMenu(QMainWindow& window);
    void createToolBar(QMainWindow& window);
    QAction* toolButton(const char* name, const char* hint, const char* iconName,
                        const char* label);
};
