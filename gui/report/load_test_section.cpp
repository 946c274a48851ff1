/*
 * Builds the HTML of the report's load test section from the tests kept in a sidecar file next to
 * the project. LoadTestSection reads that file and returns a heading with a boxed message when it
 * cannot be read, or nothing when it holds no tests. Otherwise it adds an intro and one block per
 * test from testHtml. testHtml completes each stored test from the project and interprets it. It
 * then writes a six-row criteria table with limitRow and fitRow, a paragraph on the loading
 * branch, and the notes of completion and interpretation.
 */
#include "load_test_section.h"

#include "interpretation_text.h"
#include "project_defaults.h"
#include "report_html.h"
#include "sidecar_file.h"
#include "test_interpretation.h"

#include <QFile>
#include <QFileInfo>

namespace {

using namespace reporthtml;
namespace lt = qarvo::loadtest;

QString text(const std::string& s) { return QString::fromStdString(s); }
// Four significant digits in the shortest form: 1234.5 gives "1235" and 12345.6 gives "1.235e+04".
QString number(double value) { return QString::number(value, 'g', 4); }

// Only NotReached may appear without a reason; every other outcome that is not Met is worded as
// not computed, with the reason appended as given.
QString notMet(lt::Outcome outcome, const std::string& reason) {
    if (outcome == lt::Outcome::NotReached)
        return reason.empty() ? QStringLiteral("not reached") : QStringLiteral("not reached: ") + text(reason);
    return QStringLiteral("not computed: ") + text(reason);
}

// Rows that are not Met put dashes in both value columns and the outcome text in Remarks, so the
// caller's remark is shown only for a met limit.
QStringList limitRow(const QString& name, const lt::LimitResult& r, const QString& remark) {
    if (r.outcome != lt::Outcome::Met)
        return {name, QStringLiteral("—"), QStringLiteral("—"), notMet(r.outcome, r.reason)};
    return {name, number(r.load), number(r.movement), remark};
}

QStringList fitRow(const QString& name, const lt::FitResult& r) {
    // The point list and the r² prefix are built up front because both kinds of row use them; r²
    // appears whenever the fit computed one, even when the criterion is not met.
    const QString points = QStringLiteral("points %1").arg(text(lt::pointRanges(r.points)));
    const QString r2 = r.r2 ? QStringLiteral("r² %1, ").arg(QString::number(*r.r2, 'f', 4)) : QString();
    // A failed fit shows its points only when it has any, with "; " before the outcome text; a met
    // fit shows the ultimate movement as a dash when the fit gives none.
    if (r.outcome != lt::Outcome::Met)
        return {name, QStringLiteral("—"), QStringLiteral("—"),
                r2 + (r.points.empty() ? QString() : points + QStringLiteral("; ")) + notMet(r.outcome, r.reason)};
    return {name, number(r.ultimateLoad), r.ultimateMovement ? number(*r.ultimateMovement) : QStringLiteral("—"),
            r2 + points};
}

QString testHtml(const lt::LoadTest& stored, const qarvo::api::Project& project) {
    // The stored test is filled from the project's data before interpretation, and the notes of
    // that step are listed with the curve's notes below.
    const lt::CompletedTest completed = lt::completedFromProject(stored, project);
    const lt::LoadTest& test = completed.test;
    const lt::TestInterpretation result = lt::interpretTest(test);
    QString html = heading(text(test.name), 3);
    QString about = QStringLiteral("A %1 test").arg(text(std::string(lt::kindName(test.kind))));
    if (!test.source.empty())
        about += QStringLiteral(" from %1").arg(text(test.source));
    html += paragraph(about + QStringLiteral(", %1 points.").arg(test.points.size()));
    // Without an interpretation, only the curve's error is reported and the table and notes are
    // skipped.
    if (!result.interpretation) {
        html += paragraph(QStringLiteral("Its curve cannot be interpreted: %1").arg(text(result.curve.error)));
        return html;
    }
    const lt::Interpretation& i = *result.interpretation;
    const QString load = text(i.loadUnit);
    const QString movement = text(i.movementUnit);
    // The Davisson remark names the offset formula in the unit system the interpretation chose.
    const QString davisson = i.davissonForm == lt::DavissonForm::SI ? QStringLiteral("3.8 mm + D/120")
                                                                    : QStringLiteral("0.15 in + D/120");
    // The row order here is the order of the table; each row's four cells match the four headers
    // below.
    std::vector<QStringList> rows{
        limitRow(QStringLiteral("Davisson offset limit"), i.davisson,
                 QStringLiteral("offset %1 %2 (%3)").arg(number(i.davisson.offset), movement, davisson)),
        limitRow(QStringLiteral("Offset line D/30"), i.offsetD30,
                 QStringLiteral("offset %1 %2").arg(number(i.offsetD30.offset), movement)),
        limitRow(QStringLiteral("5 % of the width"), i.fivePercent,
                 QStringLiteral("movement %1 %2").arg(number(i.fivePercent.offset), movement)),
        fitRow(QStringLiteral("Chin-Kondner"), i.chin),
        fitRow(QStringLiteral("Decourt"), i.decourt),
        fitRow(QStringLiteral("Hansen 80 %"), i.hansen80)};
    html += table({QStringLiteral("Criterion"), QStringLiteral("Load (%1)").arg(load),
                   QStringLiteral("Movement (%1)").arg(movement), QStringLiteral("Remarks")},
                  rows);
    // The first arg fills %1 with the branch's point count; the second fills %2, both %3 markers
    // with the load unit, and %4.
    html += paragraph(QStringLiteral("Only the loading branch counts (%1 points, the greatest load %2 %3); the fits "
                                     "use its points from the load %4 %3.")
                          .arg(i.loadingBranch)
                          .arg(number(i.greatestLoad), load, number(i.fitFromLoad)));
    // Completion notes come before curve notes; each is escaped, and the list is written only when
    // at least one note exists.
    QStringList notes;
    for (const std::string& note : completed.notes)
        notes << text(note);
    for (const std::string& note : result.curve.notes)
        notes << text(note);
    if (!notes.isEmpty()) {
        QString list = QStringLiteral("<ul>");
        for (const QString& note : notes)
            list += QStringLiteral("<li>") + escaped(note) + QStringLiteral("</li>");
        html += list + QStringLiteral("</ul>");
    }
    return html;
}

} // namespace

QString LoadTestSection(const QString& projectFile, const qarvo::api::Project& project) {
    // The sidecar's path is derived from the project file name in the file system's encoding, and
    // it is decoded back only for the message.
    const std::string sidecar = lt::sidecarPath(QFile::encodeName(projectFile).toStdString());
    const lt::SidecarRead read = lt::readSidecarFile(sidecar);
    // An unreadable sidecar still yields a heading and a boxed message naming just the file and
    // its fault, rather than an empty section.
    if (read.fault)
        return heading(QStringLiteral("Load tests")) +
               boxed(escaped(QStringLiteral("The load tests kept beside the project cannot be read, and are not "
                                            "reported: %1, %2")
                                 .arg(QFileInfo(QFile::decodeName(sidecar.c_str())).fileName(),
                                      text(lt::faultText(*read.fault)))));
    // No tests means an empty string, which leaves the section out of the report.
    if (read.tests.empty())
        return {};
    QString html = heading(QStringLiteral("Load tests"));
    html += paragraph(QStringLiteral("The measured curves are drawn with markers on the load-settlement graphs "
                                     "of the results, beside the computed ones. Each test's capacity by the "
                                     "accepted criteria:"));
    for (const lt::LoadTest& test : read.tests)
        html += testHtml(test, project);
    return html;
}
