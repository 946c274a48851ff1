/*
 * Draws load-movement curves in a widget: Show refills the plot with one line per curve of at
 * least two points and asks for a repaint, and paintEvent draws the plot or a notice.
 */
#include "measured_curve_view.h"

#include "plot_image.h"

#include <QPainter>

TMeasuredCurveView::TMeasuredCurveView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 220);
    fPlot.SetUnits(3); // the axis titles carry their units as written
    fPlot.XOnTop = true; // movement grows downward, as on the load-settlement graphs
    fPlot.LimitActive = false;
    fPlot.ShowFontWidth = false;
    fPlot.SizeFont = 9;
    fPlot.LegendFont = 8;
}

void TMeasuredCurveView::Show(const std::vector<Curve>& curves, const QString& loadUnit,
                              const QString& movementUnit) {
    // Clearing the lines first makes each Show replace the previous curves instead of adding to
    // them.
    fPlot.SetLineCount(0);
    fPlot.XCaption = QStringLiteral("Load (%1)").arg(loadUnit);
    fPlot.YCaption = QStringLiteral("Movement (%1)").arg(movementUnit);
    for (const Curve& curve : curves) {
        if (curve.points.size() < 2)
            continue;
        fPlot.SetLineCount(fPlot.LineCount() + 1);
        TLine& line = fPlot.Lines(fPlot.LineCount() - 1);
        line.SetCount(static_cast<int>(curve.points.size()));
        for (std::size_t j = 0; j < curve.points.size(); ++j)
            line.Data(static_cast<int>(j)) = {curve.points[j].load, curve.points[j].movement};
        line.fValueS = curve.name;
        line.Measured = curve.measured;
    }
    fPlot.Markers = 0; // computed curves plain, measured ones marked at every point
    update();
}

void TMeasuredCurveView::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    canvas.fillRect(rect(), Qt::white);
    // The notice is drawn both when no curve qualified and when PaintPlot returns false.
    if (fPlot.LineCount() == 0 || !PaintPlot(canvas, fPlot, size(), logicalDpiX())) {
        canvas.setPen(Qt::darkGray);
        canvas.drawText(rect(), Qt::AlignCenter, QStringLiteral("No curve to show"));
    }
}
