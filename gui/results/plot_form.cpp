#include "plot_form.h"

#include "graph_plot.h"
#include "legend_layout.h"
#include "plot_legend_delegate.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

#include <algorithm>

namespace {

// The window's own text, 14 pixels high at 96 pixels per inch.
constexpr int kFormFontPixels = 14;
// The legend list's own text size in points, which the graph scales.
constexpr int kLegendFontPoints = 11;
// The legend list starts this wide and grows to fit its rows.
constexpr int kLegendStartWidth = 21;

} // namespace

TPlotForm* TPlotForm::Show(TGraphPlot& plot, QMdiArea& mdiArea) {
    if (auto* window = qobject_cast<QMdiSubWindow*>(plot.Form())) {
        if (window->isMinimized())
            window->showNormal();
        else
            window->show();
        mdiArea.setActiveSubWindow(window);
        return qobject_cast<TPlotForm*>(window->widget());
    }
    const std::optional<TFloatRect> bounds = ComputeBounds(plot);
    if (!bounds)
        return nullptr;
    auto* form = new TPlotForm(plot, *bounds);
    QMdiSubWindow* window = mdiArea.addSubWindow(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
    plot.SetForm(window);
    window->showMaximized();
    return form;
}

TPlotForm::TPlotForm(TGraphPlot& plot, const TFloatRect& bounds)
    : Data(plot), LogicBounds(bounds), MaxLogicBounds(bounds), Legend(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("PlotForm"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(kFormFontPixels);
    setFont(font);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Data.ResetActive();
    Data.LegendFont = kLegendFontPoints;
    FillLegend();
    SetupLegend(Data.SizeFont);
    Legend->setVisible(Data.LineCount() > 0 && Data.ShowLegend);
    FormResize(nullptr);
}

// One row per active curve, in curve order, holding the curve's index.
void TPlotForm::FillLegend() {
    Legend->setFrameShape(QFrame::Box);
    Legend->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Legend->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Legend->setItemDelegate(
        new TPlotLegendDelegate(Data, LegendItemHeight(Data.LegendFont), Legend));
    Legend->resize(kLegendStartWidth, Legend->height());
    for (int i = 0; i < Data.LineCount(); ++i)
        if (Data.Lines(i).Active) {
            auto* row = new QListWidgetItem(Data.Lines(i).LineName(), Legend);
            row->setData(TPlotLegendDelegate::kCurveRole, i);
        }
}

void TPlotForm::SetupLegend(int fontSize) {
    const int points = fontSize * Data.LegendFont / 10;
    Legend->setFont(LegendListFont(points));
    static_cast<TPlotLegendDelegate*>(Legend->itemDelegate())
        ->SetItemHeight(LegendItemHeight(points));
    Legend->doItemsLayout();
    Legend->resize(LegendListSize(Data, points, logicalDpiX(), kLegendStartWidth));
}

void TPlotForm::FormResize(QObject* sender) {
    DrawWindow =
        ScreenLayout(Data, {0, 0, width(), height()}, QPoint(logicalDpiX(), logicalDpiY()), true);
    const TPixelRect& g = DrawWindow.GraphArea;
    if (!sender)
        Legend->move(g.Right - Legend->width(), g.Bottom - Legend->height());
    KeepLegendInside();
    DrawWindow.MessedUp = false;
    DrawWindow.PrintLegend = false;
    update();
}

// Right and bottom edges first, then left and top, so that a legend larger
// than the window keeps its top left corner in view.
void TPlotForm::KeepLegendInside() {
    QPoint at = Legend->pos();
    at.setX(std::min(at.x(), width() - Legend->width()));
    at.setY(std::min(at.y(), height() - Legend->height()));
    at.setX(std::max(at.x(), 0));
    at.setY(std::max(at.y(), 0));
    Legend->move(at);
}

void TPlotForm::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    DrawPlot(canvas, DrawWindow, Data, LogicBounds, {Legend->pos(), size()});
}

// The first layout after the window shows puts the legend at the lower
// right corner of the graph; later ones keep it where the user put it.
void TPlotForm::resizeEvent(QResizeEvent*) {
    FormResize(fLegendPlaced ? this : nullptr);
    fLegendPlaced = isVisible();
}
