/*
 * Stores a curve's points and derives its displayed name.
 */
#include "plot_line.h"

#include "graph_plot.h"
#include "plot_text.h"

#include <algorithm>

TLine::TLine(const TGraphPlot& owner, int count, double value)
    : fData(static_cast<std::size_t>(std::max(count, 0))), fValue(value), Owner(&owner) {}

void TLine::SetCount(int n) {
    fData.resize(static_cast<std::size_t>(std::max(n, 0)));
}

QString TLine::LineName() const {
    return fValueS.isEmpty() ? Owner->CurveName + ShortestText(fValue) : fValueS;
}
