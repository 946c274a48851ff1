/*
 * Grows and shrinks a graph's two curve lists, fData for curves and gData for soil layer entries,
 * through three shared helpers. A list's point count is read from its first line, and resizing
 * points applies to every line of the list. New lines take the count of the first line, and the
 * destructor frees a window that is still open.
 */
#include "graph_plot.h"

#include <algorithm>

namespace {

// Frees lines from the end or appends lines of `points` points, each with
// its 1-based position as ordinal.
void resizeLines(const TGraphPlot& owner, std::vector<TLine>& lines, int n, int points) {
    // A negative n becomes 0, so SetLineCount(-1) empties the list rather than growing it through
    // a huge unsigned size.
    const auto count = static_cast<std::size_t>(std::max(n, 0));
    if (count < lines.size())
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(count), lines.end());
    // Ordinals continue from the current size: growing two lines to four gives the new lines
    // ordinals 3 and 4.
    while (lines.size() < count)
        lines.emplace_back(owner, points, static_cast<double>(lines.size() + 1));
}

int pointCount(const std::vector<TLine>& lines) {
    return lines.empty() ? 0 : lines.front().Count();
}

void resizePoints(std::vector<TLine>& lines, int n) {
    for (TLine& line : lines)
        line.SetCount(n);
}

} // namespace

TGraphPlot::~TGraphPlot() {
    // fForm is a guarded pointer, so data() is null once the window is gone, and delete then does
    // nothing.
    delete fForm.data();
}

int TGraphPlot::Count() const {
    return pointCount(fData);
}

void TGraphPlot::SetCount(int n) {
    resizePoints(fData, n);
}

void TGraphPlot::SetLineCount(int n) {
    resizeLines(*this, fData, n, Count());
}

int TGraphPlot::LayerCount() const {
    return pointCount(gData);
}

void TGraphPlot::SetLayerCount(int n) {
    resizePoints(gData, n);
}

void TGraphPlot::SetLayerLineCount(int n) {
    resizeLines(*this, gData, n, LayerCount());
}

void TGraphPlot::SetUnits(int u) {
    fUnits = std::clamp(u, 1, 3);
}

void TGraphPlot::ResetActive() {
    // With LimitActive, curves 0 to 19 stay active, and curve 25 only if it is measured.
    for (int i = 0; i < LineCount(); ++i)
        Lines(i).Active = !LimitActive || i < kActiveLimit || Lines(i).Measured;
}
