/*
 * Reads the load tests kept beside a project and appends each one as a measured curve to every
 * load-settlement graph. If the sidecar file cannot be read, a message naming it and the fault is
 * returned. If the project itself cannot be read, a message saying so is returned.
 */
#include "measured_curves.h"

#include "api/analysis.h"
#include "project_curve.h"
#include "sidecar_file.h"

#include <QFile>
#include <QFileInfo>

namespace {

namespace lt = qarvo::loadtest;

void appendCurve(TGraphPlot& plot, const QString& name, const lt::Curve& points) {
    // The new line first takes its siblings' point count and is then resized to the test's own
    // count, so measured curves can differ in length.
    plot.SetLineCount(plot.LineCount() + 1);
    TLine& line = plot.Lines(plot.LineCount() - 1);
    line.SetCount(static_cast<int>(points.size()));
    for (std::size_t j = 0; j < points.size(); ++j)
        line.Data(static_cast<int>(j)) = {points[j].load, points[j].movement};
    line.fValueS = name;
    line.Measured = true;
}

} // namespace

std::optional<QString> AddMeasuredCurves(TPlotModels& plots, const QString& projectFile) {
    const std::string project = QFile::encodeName(projectFile).toStdString();
    const std::string sidecar = lt::sidecarPath(project);
    const lt::SidecarRead read = lt::readSidecarFile(sidecar);
    if (read.fault)
        return QStringLiteral("%1, %2").arg(QFileInfo(QFile::decodeName(sidecar.c_str())).fileName(),
                                            QString::fromStdString(lt::faultText(*read.fault)));
    // With no tests, the graphs stay untouched and nothing is reported.
    if (read.tests.empty())
        return std::nullopt;
    const qarvo::api::ProjectRead shaft = qarvo::api::readProjectFile(project);
    if (!shaft.project)
        return QStringLiteral("%1 cannot be read for the tests' shaft").arg(QFileInfo(projectFile).fileName());
    for (const lt::LoadTest& test : read.tests) {
        const lt::ProjectCurve curve = lt::projectCurve(test, *shaft.project);
        for (TPlotModels::Id id : LoadSettlementPlots())
            if (curve.points.size() >= 2)
                appendCurve(plots[id], QString::fromStdString(curve.name), curve.points);
    }
    return std::nullopt;
}
