// TLine: one curve of a graph, a list of points with a name and two flags.
// The same class holds the entries of a graph's soil layer band, where each
// entry has one point: x the fill pattern code, y the depth (or elevation)
// of the layer's bottom, and its name is the label written in the band.
#pragma once

#include <QString>

#include <vector>

class TGraphPlot;

// A point of a curve in the graph's data units; a new point is (0, 0).
struct TFloatPoint {
    double x = 0.0;
    double y = 0.0;
};

class TLine {
public:
    // A curve of `count` points at (0, 0), visible and active, whose default
    // name carries the ordinal `value` (its 1-based position when appended).
    TLine(const TGraphPlot& owner, int count, double value);

    int Count() const { return static_cast<int>(fData.size()); }
    // Removes points from the end or appends points at (0, 0); a negative
    // count counts as 0.
    void SetCount(int n);

    TFloatPoint& Data(int j) { return fData.at(static_cast<std::size_t>(j)); }
    const TFloatPoint& Data(int j) const { return fData.at(static_cast<std::size_t>(j)); }
    const std::vector<TFloatPoint>& Points() const { return fData; }

    double Value() const { return fValue; }
    // The curve's own name, or, when it has none, the owner's CurveName
    // followed by the ordinal ("Curve #3"). An ordinal is never renumbered,
    // so removing an earlier curve renames none.
    QString LineName() const;

    QString fValueS;     // the curve's own name; empty: the default name
    bool Visible = true; // drawn; kept by the model when its window closes
    bool Active = true;  // takes part in the window: drawn if visible, listed
    // A measured curve (a load test) drawn beside computed ones: always
    // active, with a marker at every point whatever the graph's setting.
    bool Measured = false;

private:
    std::vector<TFloatPoint> fData;
    double fValue;
    const TGraphPlot* Owner;
};
