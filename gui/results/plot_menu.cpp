/*
 * Builds the Plot menu's fixed items and submenus in a fixed order, then manages the curve items
 * that follow them from kFirstCurveItem on. Submenu items carry their stored value in their data,
 * and named items carry object names. Curve items are reused by row, appended when missing and
 * deleted beyond the count wanted; each emits CurveItemTriggered with itself.
 */
#include "plot_menu.h"

#include <QAction>
#include <QActionGroup>

namespace {

struct TTaggedItem {
    // For a separator the tag is ignored.
    const char* caption; // null: a separator
    int tag;
};

// clang-format off
const TTaggedItem kMarkItems[] = {
    {"&Never", 0}, {nullptr, 0}, {"Every &Increment", 1}, {"Every &2 Increments", 2},
    {"Every &3 Incrments", 3}, {"Every &5 Increments", 5}, {"Every &10 Incements", 10}};
// Font size tags are tenths of the default: 15 is 1.5 times.
const TTaggedItem kSizeItems[] = {
    {"&Default", 10}, {nullptr, 0}, {"1.5 * Default", 15}, {"2 * Default", 20},
    {"2.5 * Default", 25}, {"3 * Default", 30}, {"4 * Default", 40}};
const TTaggedItem kWidthItems[] = {
    {"&Default", 1}, {nullptr, 0}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6},
    {"10 * Default", 10}};
// clang-format on

template <std::size_t N>
QList<QAction*> addTaggedItems(QMenu& menu, const TTaggedItem (&items)[N]) {
    // Separators are not returned, so a list index can differ from the item's position in the
    // menu.
    QList<QAction*> actions;
    for (const TTaggedItem& item : items) {
        if (!item.caption) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QLatin1String(item.caption));
        action->setData(item.tag);
        actions << action;
    }
    return actions;
}

QAction* addItem(QMenu& menu, const char* name, const char* caption) {
    QAction* action = menu.addAction(QLatin1String(caption));
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* addSubmenu(QMenu& menu, const char* name, const char* caption) {
    QMenu* submenu = menu.addMenu(QLatin1String(caption));
    submenu->setObjectName(QLatin1String(name));
    // Both the submenu and its action in this menu's action list carry the name.
    submenu->menuAction()->setObjectName(QLatin1String(name));
    return submenu;
}

// A name shown as it is: a "&" in it marks no accelerator.
QString menuText(QString name) {
    // "A&B" becomes "A&&B", which the menu displays as "A&B".
    return name.replace('&', QLatin1String("&&"));
}

} // namespace

TPlotMenu::TPlotMenu(QWidget* parent) : QMenu(QStringLiteral("&Plot"), parent) {
    setObjectName("PlotMenu");
    PlotLegend = addItem(*this, "PlotLegend", "Show &Legend");
    PlotSoilLayer = addItem(*this, "PlotSoilLayer", "Show &Soil Layer");
    ShowWallGeometry = addItem(*this, "ShowWallGeometry", "Show &Wall Geometry");
    ShowWallGeometry->setVisible(false);
    // Of the top-level items, only these two toggles are checkable.
    for (QAction* item : {PlotLegend, PlotSoilLayer})
        item->setCheckable(true);
    PlotMarkers = addSubmenu(*this, "PlotMarkers", "Show &Markers");
    MarkItems = addTaggedItems(*PlotMarkers, kMarkItems);
    // Radio items, of which none may be checked (a step no item offers).
    auto* marks = new QActionGroup(PlotMarkers);
    // ExclusiveOptional lets every item be unchecked when the graph's marker step matches none of
    // them, for example 4.
    marks->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* item : MarkItems) {
        item->setCheckable(true);
        marks->addAction(item);
    }
    FontSize = addSubmenu(*this, "FontSize", "&Font Size");
    SizeItems = addTaggedItems(*FontSize, kSizeItems);
    LineWidth = addSubmenu(*this, "LineWidth", "&Line Width");
    WidthItems = addTaggedItems(*LineWidth, kWidthItems);
    PlotCaption = addItem(*this, "PlotCaption", "&Graph Title");
    mLineName = addItem(*this, "mLineName", "&Edit Legend");
    ActiveGraphs = addItem(*this, "ActiveGraphs", "&Active Curves");
    addSeparator();
    PlotPrint = addItem(*this, "PlotPrint", "&Print...");
    PlotPage = addItem(*this, "PlotPage", "P&age Setup");
    PlotSave = addItem(*this, "PlotSave", "&Save To Disk...");
    // N1 is action 13. The three toggles (the hidden wall item included), the three submenu
    // actions, three commands, a separator, three more commands and N1 total 14 actions, which is
    // kFirstCurveItem. Adding a fixed item means changing that constant.
    N1 = addSeparator();
    N1->setObjectName("N1");
}

QList<QAction*> TPlotMenu::CurveItems() const {
    return actions().mid(kFirstCurveItem);
}

QAction* TPlotMenu::SetCurveItem(int row, const QString& name, int curve, bool visible) {
    const QList<QAction*> items = CurveItems();
    // An existing action at this row is reused. Only a new one is connected, so reused items never
    // get a second connection; the lambda captures the item so the signal says which one was
    // clicked.
    QAction* item = row < items.size() ? items[row] : nullptr;
    if (!item) {
        item = addAction(QString());
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { emit CurveItemTriggered(item); });
    }
    // The name is escaped so that a "&" in it shows literally.
    item->setText(menuText(name));
    item->setData(curve);
    item->setChecked(visible);
    return item;
}

void TPlotMenu::TruncateCurveItems(int rows) {
    const QList<QAction*> items = CurveItems();
    // The list is a snapshot taken before deleting, so deletions do not shift it; deleting a
    // QAction removes it from the menu. If rows is at or beyond the count, nothing is deleted.
    for (int row = rows; row < items.size(); ++row)
        delete items[row];
}
