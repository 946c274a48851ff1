/*
 * Lists the report's figures in the order they are shown. Each figure has a name, a caption, a
 * size on the page and a paint function. The elevation is always first. A graph is added only when
 * its plot has curves. Graph figures paint from the plot inside the report data, so that data must
 * outlive the figures. The elevation's geometry is built once and copied into its painter.
 */
#include "report_figures.h"

#include "elevation_drawing.h"
#include "elevation_geometry.h"
#include "graph_plot.h"
#include "plot_image.h"
#include "report_data.h"

#include <QPainter>

namespace {

using P = TPlotModels::Id;

// A graph across the text width, two to a page: 6.5 by 3.75 inches.
constexpr QSize kGraphSize(468, 270);
// The elevation beside nothing: 6.5 by 7 inches.
constexpr QSize kElevationSize(468, 504);

TReportFigure graphFigure(const TReportData& data, P id, const QString& name, const QString& caption) {
    // The closure keeps the address of the data's plot, not a copy.
    const TGraphPlot* plot = &data.plots[id];
    return {name, caption, kGraphSize, [plot](QPainter& canvas, QSize pixels, int pixelsPerInch) {
                PaintPlot(canvas, *plot, pixels, pixelsPerInch);
            }};
}

TReportFigure elevationFigure(const TReportData& data) {
    // The section is built now, at the default extent, and copied into the closure.
    const TElevationSection section =
        BuildElevationSection(*data.project, data.tables.D(), TElevationSection{}.Extent);
    const UnitSystem units = data.project->Units();
    return {QStringLiteral("elevation"), QStringLiteral("The shaft in its soil profile, to scale"),
            kElevationSize, [section, units](QPainter& canvas, QSize pixels, int pixelsPerInch) {
                // When no printer layout fits the given pixels, the figure paints nothing.
                if (const auto layout = PrinterLayout(section, pixels, pixelsPerInch, units))
                    DrawElevation(canvas, section, *layout, false);
            }};
}

bool hasCurves(const TReportData& data, P id) {
    // A graph counts when it has at least one line and a Count above one.
    return data.plots[id].LineCount() > 0 && data.plots[id].Count() > 1;
}

} // namespace

std::vector<TReportFigure> ReportFigures(const TReportData& data) {
    std::vector<TReportFigure> figures{elevationFigure(data)};
    const QString design = data.project->NLRFD == 1 ? QStringLiteral("factored") : QStringLiteral("allowable");
    const auto addGraph = [&](P id, const QString& name, const QString& caption) {
        if (hasCurves(data, id))
            figures.push_back(graphFigure(data, id, name, caption));
    };
    addGraph(P::pltCombine, QStringLiteral("capacity"),
             QStringLiteral("Ultimate side, tip and total capacity against depth (first case)"));
    addGraph(P::pltCombineD, QStringLiteral("design-capacity"),
             QStringLiteral("The %1 side, tip and total capacity against depth (first case)").arg(design));
    // The every-case totals are shown only when the total plot has more than one line. Both graphs
    // are still checked for curves one by one.
    if (data.plots[P::pltTotal].LineCount() > 1) {
        addGraph(P::pltTotal, QStringLiteral("total-capacity"),
                 QStringLiteral("Ultimate total capacity against depth, every case"));
        addGraph(P::FSpltTotal, QStringLiteral("design-total-capacity"),
                 QStringLiteral("The %1 total capacity against depth, every case").arg(design));
    }
    // An ID2 above 2 takes the combined settlement plot, and any other value takes the axial one.
    addGraph(data.project->ID2 > 2 ? P::pltCombinedSettle : P::pltAxial, QStringLiteral("settlement"),
             QStringLiteral("Load against settlement at the top of the shaft"));
    // Each design chart slot is tried in turn, and each chart with curves is numbered from 1 with
    // its plot's own caption.
    if (data.project->IChart >= 1)
        for (int n = 0; n < TProgramData::kMaxSettlements; ++n) {
            const P chart = static_cast<P>(P::PltChart1 + n);
            addGraph(chart, QStringLiteral("design-chart-%1").arg(n + 1), data.plots[chart].Caption);
        }
    return figures;
}
