// The figures of the calculation report: the shaft in its soil profile,
// capacity against depth (ultimate, and allowable or factored), the
// load-settlement curves and the design charts. Each paints itself into a
// rectangle of any painter, so a PDF page and an SVG drawing get vector
// graphics and an image gets pixels, all through the program's one drawing
// of graphs and of the elevation.
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
struct TReportData;

struct TReportFigure {
    QString name;    // a word: "elevation", "capacity", ...
    QString caption; // what the figure shows, under it
    QSize size_pt;   // its size on the page, in points
    // Paints the figure from the painter's origin over `pixels` of a device
    // of `pixelsPerInch`.
    std::function<void(QPainter&, QSize pixels, int pixelsPerInch)> paint;
};

// The report's figures in the order the report shows them; a graph without
// curves gives none.
std::vector<TReportFigure> ReportFigures(const TReportData& data);
