/*
 * Builds the main window's menu bar and toolbar in one pass, from the constructor, and stores
 * every action and submenu it creates in public fields so the main window can connect and update
 * them. Small helpers add a named item to a menu, make it checkable, or add it to an exclusive
 * group. The Graphics menu and part of the toolbar are generated from the graph catalogue. The
 * toolbar is built last because it reuses actions the menus already created, giving them tooltips
 * and icons, and then adds its own toolbar-only actions. Several items start hidden or disabled.
 */
#include "main_actions.h"

#include "graph_catalogue.h"

#include <QAction>
#include <QActionGroup>
#include <QFont>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>

namespace {

// Appends an item to `menu`, which becomes the action's parent. The object name identifies the
// item, the caption may carry an & mnemonic, and the empty default shortcut leaves the item
// without one.
QAction* item(QMenu* menu, const char* name, const char* caption,
              const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

// Same as item, but checkable and with no shortcut; it starts unchecked.
QAction* checkItem(QMenu* menu, const char* name, const char* caption) {
    QAction* action = item(menu, name, caption);
    action->setCheckable(true);
    return action;
}

// A checkable item that also joins `group`. A QActionGroup is exclusive by default, so checking
// one member unchecks the others in the same submenu.
QAction* radioItem(QMenu* menu, QActionGroup* group, const char* name, const char* caption) {
    QAction* action = checkItem(menu, name, caption);
    group->addAction(action);
    return action;
}

// Unlike the anonymous separators from addSeparator, this one gets an object name, so it can be
// looked up by name and shown or hidden on its own.
QAction* separator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QLatin1String(name));
    return action;
}

// A tool picture drawn from a short label, for tools the desktop's icon
// theme has no picture for.
QIcon labelIcon(const QString& label) {
    // A 24-pixel square, transparent outside a light rounded frame. The 0.5 offset and the size
    // minus 1 put the 1-pixel pen on pixel centres, so the border stays sharp under antialiasing.
    constexpr int kSize = 24;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(QColor(235, 240, 250));
    painter.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 3, 3);
    QFont font = painter.font();
    // Labels longer than two characters get 8-pixel text so they fit the square: "Rot" and "Pan"
    // are drawn at 8, while "FS" and "3D" are drawn at 11.
    font.setPixelSize(label.size() > 2 ? 8 : 11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(20, 40, 110));
    painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, label);
    return QIcon(pixmap);
}

// An empty icon name skips the theme lookup, and a theme without the named icon gives a null icon;
// in either case the drawn label is used instead. For example, ("", "FS") always draws FS, while
// ("zoom-in", "Z+") draws Z+ only where the theme lacks zoom-in.
QIcon toolIcon(const char* iconName, const char* label) {
    const QIcon themed = *iconName ? QIcon::fromTheme(QLatin1String(iconName)) : QIcon();
    return themed.isNull() ? labelIcon(QString::fromUtf8(label)) : themed;
}

// Gives an action the tooltip and icon it shows on the toolbar; the caption, if any, stays as it
// is.
void setHint(QAction* action, const char* hint, const char* iconName, const char* label) {
    action->setToolTip(QString::fromUtf8(hint));
    action->setIcon(toolIcon(iconName, label));
}

} // namespace

// The object is parented to the window, so Qt deletes it with the window. Menus are added to the
// menu bar in call order, which is their left-to-right order. The toolbar comes last because it
// reuses actions from the File, Data and Computation menus, and those must already exist.
TMainActions::TMainActions(QMainWindow& window) : QObject(&window) {
    createFileMenu(window);
    createEditMenu(window);
    createDataMenu(window);
    createComputationMenu(window);
    createGraphicsMenu(window);
    createWindowMenu(window);
    createShow3DMenu(window);
    createHelpMenu(window);
    createToolBar(window);
}

void TMainActions::createFileMenu(QMainWindow& window) {
    fileMenu = window.menuBar()->addMenu(QStringLiteral("&File"));
    fileNew = item(fileMenu, "FileNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
    fileOpen = item(fileMenu, "FileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
    fileOpenExample = item(fileMenu, "FileOpenExample", "Open &Example...");
    fileImportBoringLog = item(fileMenu, "FileImportBoringLog", "&Import Boring Log...");
    fileSave = item(fileMenu, "FileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    fileSaveAs = item(fileMenu, "FileSaveAs", "Save &As...");
    fileExportReport = item(fileMenu, "FileExportReport", "Export &Report...");
    fileMenu->addSeparator();
    // Fixed slots for recent files. Each is created empty and hidden, and the temporary name
    // passed to item is replaced at once by PrevFile1 to PrevFile10. A slot has no caption until
    // one is set.
    for (int i = 0; i < kRecentItems; ++i) {
        recentFiles[i] = item(fileMenu, "PrevFile", "");
        recentFiles[i]->setObjectName(QStringLiteral("PrevFile%1").arg(i + 1));
        recentFiles[i]->setVisible(false);
    }
    // This separator starts hidden like the slots, so an empty recent list leaves no stray
    // separator above Exit.
    recentSeparator = separator(fileMenu, "RecentSeparator");
    recentSeparator->setVisible(false);
    fileExit = item(fileMenu, "FileExit", "E&xit");
}

void TMainActions::createEditMenu(QMainWindow& window) {
    editMenu = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    editUndo = item(editMenu, "EditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    editRedo = item(editMenu, "EditRedo", "&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Both items start disabled. The main form builds its undo history only after this object
    // exists.
    editUndo->setEnabled(false);
    editRedo->setEnabled(false);
}

void TMainActions::createDataMenu(QMainWindow& window) {
    dataMenu = window.menuBar()->addMenu(QStringLiteral("&Data"));
    dataTitle = item(dataMenu, "DataTitle", "&Title");

    unitsMenu = dataMenu->addMenu(QStringLiteral("&Units"));
    // Each group is parented to this object rather than to the menu. Because a group is exclusive,
    // only one unit system can show as checked.
    auto* units = new QActionGroup(this);
    unitsEnglish = radioItem(unitsMenu, units, "UnitsEnglish", "&English Units (lbs, ft, in)");
    unitsSI = radioItem(unitsMenu, units, "UnitsSI", "&SI Units (kN, m)");

    designMethodMenu = dataMenu->addMenu(QStringLiteral("Design Method (ASD or LRFD)"));
    auto* methods = new QActionGroup(this);
    designASD = radioItem(designMethodMenu, methods, "DesignASD", "ASD (Allowable Stress Design)");
    designLRFD =
        radioItem(designMethodMenu, methods, "DesignLRFD", "LRFD (Load Resistance Factor Design)");

    dataShaftProperties = item(dataMenu, "DataShaftProperties", "&Drilled-Shaft Properties");
    dataSoilLayers = item(dataMenu, "DataSoilLayers", "Soil &Layer Data");
    dataFactorOfSafety =
        item(dataMenu, "DataFactorOfSafety", "&Factor of Safety (Allowable Stress Design)");

    computationMethodsMenu = dataMenu->addMenu(QStringLiteral("&Computation Methods"));
    auto* computation = new QActionGroup(this);
    methodShaftLength = radioItem(computationMethodsMenu, computation, "MethodShaftLength",
                                  "Specify the shaft length");
    methodDesignLoad = radioItem(computationMethodsMenu, computation, "MethodDesignLoad",
                                 "Specify the design load");

    dataWaterTable = item(dataMenu, "DataWaterTable", "&Water Table");
    dataMultipleLengths =
        checkItem(dataMenu, "DataMultipleLengths", "Evaluate Multiple Shaft Lengths");
    dataDesignCharts = checkItem(dataMenu, "DataDesignCharts", "ASD/LRFD Design Charts");
    dataPrintTZCurves = checkItem(dataMenu, "DataPrintTZCurves", "Print Additional t-z curves");
    dataPrintTZCurves->setVisible(false);
    dataControlOptions = item(dataMenu, "DataControlOptions", "Control &Options...");
    dataMenu->addSeparator();
    dataLoadTests = item(dataMenu, "DataLoadTests", "Load Tes&ts...");
}

void TMainActions::createComputationMenu(QMainWindow& window) {
    computationMenu = window.menuBar()->addMenu(QStringLiteral("&Computation"));
    runAnalysis = item(computationMenu, "RunAnalysis", "&Run Analysis");
    reliabilityAnalysis = item(computationMenu, "ReliabilityAnalysis", "Reliability &Analysis...");
    computationMenu->addSeparator();
    editInput = item(computationMenu, "EditInput", "Edit I&nput Text");
    editRunNotes = item(computationMenu, "EditRunNotes", "Edit &Processor-Run Notes");
    editOutput = item(computationMenu, "EditOutput", "Edit &Output Text");
    computationMenu->addSeparator();
    viewElevation = item(computationMenu, "ViewElevation", "&View Shaft Elevation");
    view3D = item(computationMenu, "View3D", "3D View");
}

// The graphs of the graph catalogue, a separator between two of its groups,
// then the export of the graphs.
void TMainActions::createGraphicsMenu(QMainWindow& window) {
    graphicsMenu = window.menuBar()->addMenu(QStringLiteral("&Graphics"));
    // `previous` lets the loop compare each command's group with the one before it. A separator is
    // therefore added only where the group changes, and never before the first item.
    const TGraphCommand* previous = nullptr;
    for (const TGraphCommand& command : GraphCommands()) {
        if (previous && previous->Group != command.Group) {
            QAction* between = graphicsMenu->addSeparator();
            // Only the separator that opens the Curves group is named and kept. If Curves is the
            // first group, or does not follow another group, no such separator exists and
            // curvesSeparator stays null.
            if (command.Group == TGraphGroup::Curves) {
                between->setObjectName(QLatin1String(kCurvesSeparatorItem));
                curvesSeparator = between;
            }
        }
        // graphItems follows the catalogue's order, so graphItems[i] is the item for command i of
        // GraphCommands().
        graphItems.push_back(item(graphicsMenu, command.Item, command.Caption));
        previous = &command;
    }
    graphicsMenu->addSeparator();
    exportPlots = item(graphicsMenu, "ExportExcel", "Export Plots to Excel");
}

void TMainActions::createWindowMenu(QMainWindow& window) {
    windowMenu = window.menuBar()->addMenu(QStringLiteral("&Window"));
    windowCascade = item(windowMenu, "WindowCascade", "&Cascade");
    windowArrangeIcons = item(windowMenu, "WindowArrangeIcons", "&Arrange Icons");
    windowSeparator = separator(windowMenu, "WindowSeparator");
    windowSeparator->setVisible(false);
    // Fifty hidden slots named WindowItem1 to WindowItem50. The main form's handler for slot i
    // activates the i-th MDI subwindow.
    for (int i = 0; i < kWindowItems; ++i) {
        windowItems[i] = item(windowMenu, "", "");
        windowItems[i]->setObjectName(QStringLiteral("WindowItem%1").arg(i + 1));
        windowItems[i]->setVisible(false);
    }
}

void TMainActions::createShow3DMenu(QMainWindow& window) {
    show3DMenu = window.menuBar()->addMenu(QStringLiteral("Show 3D View"));
    showShaft = checkItem(show3DMenu, "Shaft1", "Shaft");
    showWaterLevel = checkItem(show3DMenu, "WaterLevel1", "Water Level");
    showSoilLayers = checkItem(show3DMenu, "SoilLayers1", "Soil Layers");
    showLayerLabels = checkItem(show3DMenu, "LayerLabels1", "Layer Labels");
    showLayerDepths = checkItem(show3DMenu, "LayerDepths1", "Layer Depths");
    showGlobalAxes = checkItem(show3DMenu, "GlobalAxes1", "Global Axes");
    showCombinedPlots = checkItem(show3DMenu, "UltimateEffects1", "Combined Plots");
    // Hiding the menu action removes the menu's title from the menu bar; its seven check items are
    // still created.
    show3DMenu->menuAction()->setVisible(false);
}

void TMainActions::createHelpMenu(QMainWindow& window) {
    helpMenu = window.menuBar()->addMenu(QStringLiteral("&Help"));
    helpContents = item(helpMenu, "HelpContents", "&Contents");
    // Contents is hidden from the start, although the main form still connects it to its help
    // file.
    helpContents->setVisible(false);
    helpUsersManual = item(helpMenu, "HelpUsersManual", "&User's Manual");
    helpTechnicalManual = item(helpMenu, "HelpTechnicalManual", "&Technical Manual");
    helpMenu->addSeparator();
    helpAbout = item(helpMenu, "HelpAbout", "&About...");
    helpCheckUpdates = item(helpMenu, "HelpCheckUpdates", "&Check for Updates");
}

// A toolbar-only action owned by this object. It belongs to no menu and is appended at the current
// end of the toolbar, so the order of calls decides the order of the buttons.
QAction* TMainActions::toolButton(const char* name, const char* hint, const char* iconName,
                                  const char* label) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    setHint(action, hint, iconName, label);
    toolBar->addAction(action);
    return action;
}

void TMainActions::createToolBar(QMainWindow& window) {
    toolBar = window.addToolBar(QStringLiteral("Tools"));
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setMovable(false);
    // The toolbar holds the same QAction objects as the menus. Enabling, disabling or hiding one
    // of them therefore changes both the menu item and the button.
    setHint(fileNew, "New File", "document-new", "N");
    setHint(fileOpen, "Open File", "document-open", "O");
    setHint(fileSave, "Save File", "document-save", "S");
    toolBar->addActions({fileNew, fileOpen, fileSave});
    toolBar->addSeparator();
    setHint(dataTitle, "Title", "insert-text", "T");
    setHint(dataShaftProperties, "Drilled Shaft Properties", "document-properties", "DS");
    setHint(dataSoilLayers, "Soil Layer Data", "format-justify-fill", "SL");
    toolBar->addActions({dataTitle, dataShaftProperties, dataSoilLayers});
    // This is a separate action from the Data menu's Factor of Safety item, so its enabled state
    // need not follow that item.
    toolFactorOfSafety = toolButton("ToolFactorOfSafety", "Factor of Safety (ASD)", "", "FS");
    toolBar->addSeparator();
    setHint(runAnalysis, "Run Data File", "system-run", "R");
    toolBar->addAction(runAnalysis);
    // A separate action from Edit Output, but the main form connects both to opening the same
    // report.
    toolViewOutput = toolButton("ToolViewOutput", "View Output", "accessories-text-editor", "O");
    toolBar->addSeparator();
    setHint(viewElevation, "View Soil Profile", "", "SP");
    setHint(view3D, "3D View", "", "3D");
    toolBar->addActions({viewElevation, view3D});
    toolBar->addSeparator();
    // graphTools follows the order of GraphTools(), one button per tool.
    for (const TGraphTool& tool : GraphTools())
        graphTools.push_back(toolButton(tool.Button, tool.Hint, "", tool.Label));
    // This separator is kept in a field so it can be shown and hidden together with the 3-D tools
    // that follow it.
    view3DToolsSeparator = toolBar->addSeparator();
    view3DToolsSeparator->setVisible(false);
    // The order matters. The first four entries, Panning through Zoom Window, are the mouse tools
    // made checkable below, so inserting a tool before them would change which tools are grouped.
    view3DTools = {toolButton("SpeedButton14", "Panning", "", "Pan"),
                   toolButton("SpeedButton15", "Zooming", "", "Zm"),
                   toolButton("SpeedButton16", "Rotating", "object-rotate-left", "Rot"),
                   toolButton("SpeedButton17", "Zoom Window", "zoom-fit-best", "ZW"),
                   toolButton("SpeedButton18", "Zoom In", "zoom-in", "Z+"),
                   toolButton("SpeedButton19", "Zoom Out", "zoom-out", "Z-"),
                   toolButton("SpeedButton20", "Restart View", "zoom-original", "RV")};
    // The four mouse tools: at most one is down, none at first.
    auto* mouseTools = new QActionGroup(this);
    // With the default Exclusive policy a checked tool cannot be clicked off. ExclusiveOptional
    // lets the user release the down tool, leaving none checked.
    mouseTools->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int i = 0; i < 4; ++i) {
        view3DTools[i]->setCheckable(true);
        mouseTools->addAction(view3DTools[i]);
    }
    // All seven tools, like their separator, start hidden.
    for (QAction* tool : view3DTools)
        tool->setVisible(false);
}
