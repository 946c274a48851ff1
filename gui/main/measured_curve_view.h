// A small graph of a load test's curves (load across, movement down) in
// the test's own units, drawn as the graph windows draw theirs; beside them
// the computed curves that calibration gives, when there are any.
#pragma once

#include "graph_plot.h"
#include "load_test.h"

#include <QWidget>

#include <string>
#include <vector>

class TMeasuredCurveView : public QWidget {
public:
    explicit TMeasuredCurveView(QWidget* parent = nullptr);

    struct Curve {
        QString name;
        qarvo::loadtest::Curve points;
        bool measured = true; // drawn with a marker at every point
    };
    // Shows `curves`, loads in `loadUnit` and movements in `movementUnit`;
    // none shows an empty frame.
    void Show(const std::vector<Curve>& curves, const QString& loadUnit, const QString& movementUnit);

    const TGraphPlot& Plot() const { return fPlot; }
    QSize sizeHint() const override { return {420, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TGraphPlot fPlot;
};
