/*
 * Reads the project, builds the chosen test's curve in the project's units, keeps only its loading
 * branch and calibrates the project against it, then prints the result as a table or as JSON. Each
 * failure on the way prints one line to standard error, starting with the project path, and
 * returns 1. Each step therefore runs only on what the step before produced.
 */
#include "loadtest_calibrate_command.h"

#include "calibration_text.h"
#include "project_curve.h"

#include <QFileInfo>
#include <QTextStream>

#include <optional>

namespace {

// The project, or a line on standard error naming the file and, for a
// file that cannot be read, the line and item where reading failed.
std::optional<qarvo::api::Project> readProject(const QString& path) {
    QTextStream err(stderr);
    // A missing path or a folder is reported here, before the reader is called.
    if (!QFileInfo(path).isFile()) {
        err << path << ": no such project file\n";
        return std::nullopt;
    }
    qarvo::api::ProjectRead read = qarvo::api::readProjectFile(path.toStdString());
    if (read.project)
        return std::move(read.project);
    const qarvo::api::ProjectError& e = *read.error;
    err << path << ": ";
    // The line and item are added only for a positive line number; otherwise the message alone
    // follows the path.
    if (e.line > 0)
        err << "line " << e.line << ", item " << e.item << ": ";
    err << QString::fromStdString(e.message) << "\n";
    return std::nullopt;
}

} // namespace

int CalibrateAgainstLoadTest(const QString& projectPath, const qarvo::loadtest::LoadTest& test, bool json) {
    const std::optional<qarvo::api::Project> project = readProject(projectPath);
    if (!project)
        return 1;
    QTextStream err(stderr);
    const QString name = QString::fromStdString(test.name);
    const qarvo::loadtest::ProjectCurve curve = qarvo::loadtest::projectCurve(test, *project);
    // An empty point list is how projectCurve reports failure, with its reason in curve.error.
    if (curve.points.empty()) {
        err << projectPath << ": the test " << name << " has no curve: " << QString::fromStdString(curve.error)
            << "\n";
        return 1;
    }
    // Only the first loadingBranchSize points reach calibrate; the cast turns the unsigned count
    // into an iterator offset.
    const std::vector<qarvo::loadtest::CurvePoint> loadingBranch(
        curve.points.begin(),
        curve.points.begin() + static_cast<std::ptrdiff_t>(qarvo::loadtest::loadingBranchSize(curve.points)));
    qarvo::loadtest::CalibrationResult result;
    try {
        result = qarvo::loadtest::calibrate(*project, loadingBranch);
    } catch (const std::exception& e) {
        err << projectPath << ": " << e.what() << "\n";
        return 1;
    }
    const QString title = QStringLiteral("case %1 of %2 calibrated against the load test %3")
                              .arg(result.caseNumber)
                              .arg(QFileInfo(projectPath).fileName(), name);
    const std::string text = json ? qarvo::loadtest::calibrationJson(result) + "\n"
                                  : qarvo::loadtest::calibrationTable(result, title.toStdString());
    QTextStream(stdout) << QString::fromStdString(text);
    return 0;
}
