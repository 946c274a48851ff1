// TGraphPlot: the in-memory form of one graph: its curves, the entries of
// its soil layer band, the graph's name, axis titles, unit templates, axis
// orientation and display options. The main window owns one per graph for
// the whole life of the program; the plot data reader refills it after
// every run, the plot window draws it and changes its display options.
//
// All computed curves of a graph have the same number of points (Count);
// a measured curve appended after them has its own. The layer entries have
// the same number among themselves (LayerCount, one point each in
// practice). The graph owns its curves and entries, a curve its points.
#pragma once

#include "plot_line.h"
#include "units.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class TGraphPlot {
public:
    // A graph without curves with the default settings below.
    TGraphPlot() = default;
    // Frees the graph's window, if one is open.
    ~TGraphPlot();
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    // Point count of the first curve (0 without curves). Resizing resizes
    // every curve; a negative count counts as 0; points are removed from
    // the end or appended at (0, 0).
    int Count() const;
    void SetCount(int n);
    // Number of curves. Curves are freed from the end or appended with the
    // point count of their siblings; a negative count counts as 0.
    int LineCount() const { return static_cast<int>(fData.size()); }
    void SetLineCount(int n);
    TLine& Lines(int i) { return fData.at(static_cast<std::size_t>(i)); }
    const TLine& Lines(int i) const { return fData.at(static_cast<std::size_t>(i)); }
    TFloatPoint& Data(int i, int j) { return Lines(i).Data(j); }
    const TFloatPoint& Data(int i, int j) const { return Lines(i).Data(j); }

    // The same for the soil layer entries.
    int LayerCount() const;
    void SetLayerCount(int n);
    int LayerLineCount() const { return static_cast<int>(gData.size()); }
    void SetLayerLineCount(int n);
    TLine& LayerLines(int i) { return gData.at(static_cast<std::size_t>(i)); }
    const TLine& LayerLines(int i) const { return gData.at(static_cast<std::size_t>(i)); }
    TFloatPoint& LayerData(int i, int j) { return LayerLines(i).Data(j); }
    const TFloatPoint& LayerData(int i, int j) const { return LayerLines(i).Data(j); }

    int Units() const { return fUnits; }
    UnitSystem UnitSystemOf() const { return static_cast<UnitSystem>(fUnits); }
    // 1 English, 2 SI, 3 the unit templates shown as they are; other values
    // are clamped into 1..3.
    void SetUnits(int u);

    // Makes every curve active, then, with LimitActive, only the first
    // kActiveLimit and the measured ones: what a window shows when it opens.
    void ResetActive();
    static constexpr int kActiveLimit = 20;

    // The graph's window while one is open (the window layer creates it and
    // the graph frees it when it goes); null otherwise.
    QObject* Form() const { return fForm.data(); }
    bool FormExists() const { return !fForm.isNull(); }
    void SetForm(QObject* form) { fForm = form; }

    QString Caption;  // name of the graph: window title, print job, export
    QString XCaption; // axis titles
    QString YCaption;
    QString XUnits; // unit templates of the axes ("F2", "L2", ...); empty: none
    QString YUnits;
    QString CurveName = QStringLiteral("Curve #"); // prefix of default curve names
    bool XOnTop = true;                            // x labelled along the top, y growing downward
    bool LimitActive = true;   // a window opening activates only the first 20 curves
    bool ShowFontWidth = true; // the window offers its font size and line width menus
    bool ShowLegend = true;
    bool ShowLayers = false; // the soil layer band is drawn
    int SizeFont = 10;       // text size in tenths of the base size
    int LegendFont = 11;     // base point size of the legend list
    int WidthLine = 1;       // multiplier of the curve pen width
    int Markers = 1;         // a marker at every n-th point; 0 none
    QString UserCaption;     // graph title; empty: none
    bool UserCaptionOnTop = false;
    double LayersTop = 0.0; // depth or elevation of the top of the layer band
    bool Yreversed = false; // the y axis runs from its larger value (elevations)

private:
    int fUnits = 1;
    std::vector<TLine> fData;
    std::vector<TLine> gData;
    QPointer<QObject> fForm;
};
