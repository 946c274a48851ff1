// qarvo loadtest: measured load tests of shafts. interpret reads a test
// file and gives its capacity by every criterion; attach keeps a test
// beside a project (NAME.kv8m); list names a project's tests; calibrate
// fits the project's trend load-settlement curve to one of them.
#include "command.h"
#include "command_line.h"
#include "loadtest_calibrate_command.h"
#include "whole_file.h"

#include "interpretation_text.h"
#include "load_test_set.h"
#include "number_text.h"
#include "sidecar_file.h"
#include "test_file_reader.h"
#include "test_interpretation.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace {

using namespace qarvo::loadtest;

// Paths go to the loadtest library as std::string in the system's 8-bit file-name encoding, the
// inverse of the QFile::decodeName used when a sidecar path is printed.
std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Strings from the library are taken as UTF-8 when shown through Qt.
QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Returns 2, the status for a wrong command line. An empty action leaves out the space, so the
// line reads "qarvo loadtest: ...".
int usageError(const char* action, const QString& error) {
    QTextStream(stderr) << "qarvo loadtest" << (*action ? " " : "") << action << ": " << error
                        << " (qarvo help loadtest)\n";
    return 2;
}

// The file's test; on a fault, a line naming the file, its line and column.
std::optional<LoadTest> readTestFile(const QString& path) {
    QTextStream err(stderr);
    const LoadTestRead read = readLoadTestFile(localPath(path));
    // A fault stops here. The reader's notes are printed only for a file that was read, each
    // prefixed by its path.
    if (read.fault) {
        err << path << ": " << text(faultText(*read.fault)) << "\n";
        return std::nullopt;
    }
    for (const std::string& note : read.notes)
        err << path << ": " << text(note) << "\n";
    return read.test;
}

// The project's tests; none when its load test file cannot be read.
std::optional<std::vector<LoadTest>> readProjectTests(const QString& project) {
    QTextStream err(stderr);
    if (!QFileInfo(project).isFile()) {
        err << project << ": no such project file\n";
        return std::nullopt;
    }
    // The tests live in a separate file whose path is derived from the project path. The project
    // file itself is only checked to exist.
    const std::string path = sidecarPath(localPath(project));
    SidecarRead read = readSidecarFile(path);
    if (read.fault) {
        err << QFile::decodeName(path.c_str()) << ": " << text(faultText(*read.fault)) << "\n";
        return std::nullopt;
    }
    return std::move(read.tests);
}

// An absent option gives nullopt and leaves error untouched. A bad value gives nullopt and sets
// error, so callers must test error, not the optional, to tell the two apart.
std::optional<double> readFitFrom(const TCommandLine& line, QString& error) {
    if (!line.has(QStringLiteral("--fit-from")))
        return std::nullopt;
    bool ok = false;
    const double load = line.value(QStringLiteral("--fit-from")).toDouble(&ok);
    // Written as !(load >= 0.0) so that NaN fails along with negatives, since every comparison
    // with NaN is false.
    if (!ok || !(load >= 0.0)) {
        error =
            QStringLiteral("--fit-from takes a load of 0 or more in the file's load unit, not '%1'")
                .arg(line.value(QStringLiteral("--fit-from")));
        return std::nullopt;
    }
    return load;
}

// The notes of an interpretation that the JSON has no room for: where the
// equivalent curve stops, and why a criterion was not computed.
void printJsonNotes(const QString& path, const TestInterpretation& t) {
    QTextStream err(stderr);
    // Called only with --json and only after interpretTest produced an interpretation, so the
    // dereference below has a value to read.
    for (const std::string& note : t.curve.notes)
        err << path << ": " << text(note) << "\n";
    const Interpretation& r = *t.interpretation;
    if (r.davisson.outcome == Outcome::NotComputed)
        err << path
            << ": the Davisson and D/30 offset limits are not computed: " << text(r.davisson.reason)
            << "\n";
    if (r.fivePercent.outcome == Outcome::NotComputed)
        err << path << ": 5 % of the width is not computed: " << text(r.fivePercent.reason) << "\n";
}

int interpretFile(const QStringList& arguments) {
    QString error;
    // --fit-from takes a value and --json is a bare flag. The positional argument lands in
    // line->project even though here it is a test file.
    const auto line = ReadCommandLine(arguments, {QStringLiteral("--fit-from")},
                                      {QStringLiteral("--json")}, error);
    if (!line)
        return usageError("interpret", error == QLatin1String("name a project file")
                                           ? QStringLiteral("name a test file")
                                           : error);
    const std::optional<double> fitFrom = readFitFrom(*line, error);
    if (!error.isEmpty())
        return usageError("interpret", error);
    const std::optional<LoadTest> test = readTestFile(line->project);
    if (!test)
        return 1;
    // The interpretation is absent when no curve could be built; curve.error then says why.
    const TestInterpretation interpretation = interpretTest(*test, fitFrom);
    if (!interpretation.interpretation) {
        QTextStream(stderr) << line->project << ": " << text(interpretation.curve.error) << "\n";
        return 1;
    }
    const bool json = line->has(QStringLiteral("--json"));
    // Notes go to standard error before anything is printed, so standard output holds only the
    // JSON.
    if (json)
        printJsonNotes(line->project, interpretation);
    QTextStream(stdout) << text(json ? interpretationJson(interpretation)
                                     : interpretationTable(*test, interpretation));
    return 0;
}

int attachTest(const QStringList& arguments) {
    // The project comes first, before the usual command line. Nothing there, or an option in its
    // place, is refused at once.
    if (arguments.isEmpty() || arguments.first().startsWith(QLatin1Char('-')))
        return usageError("attach", QStringLiteral("name the project and the test file"));
    const QString project = arguments.first();
    QString error;
    // The rest is parsed as an ordinary command line, so the test file arrives in line->project.
    const auto line = ReadCommandLine(arguments.mid(1), {QStringLiteral("--name")}, {}, error);
    if (!line)
        return usageError("attach", error == QLatin1String("name a project file")
                                        ? QStringLiteral("name the test file")
                                        : error);
    // Checked only by extension; existence is checked next, in readProjectTests.
    if (!project.endsWith(QLatin1String(".kv8d")))
        return usageError("attach",
                          QStringLiteral("%1 is not a project file (.kv8d)").arg(project));
    // The existing tests are read before the test file. A fault in them stops the command before
    // anything is parsed or written.
    std::optional<std::vector<LoadTest>> tests = readProjectTests(project);
    if (!tests)
        return 1;
    std::optional<LoadTest> test = readTestFile(line->project);
    if (!test)
        return 1;
    // --name replaces whatever name the file gave the test.
    if (line->has(QStringLiteral("--name")))
        test->name = line->value(QStringLiteral("--name")).toStdString();
    // Name and summary are taken now, because addTest receives the test by move and *test is not
    // read after it.
    const std::string name = test->name;
    const std::string summary =
        std::string(kindName(test->kind)) + ", " + std::to_string(test->points.size()) + " points";
    // addTest returns a refusal message, such as for a name already present, or nothing when the
    // test was added.
    if (const auto refused = addTest(*tests, std::move(*test))) {
        QTextStream(stderr) << project << ": " << text(*refused) << "\n";
        return 1;
    }
    const QString sidecar = QFile::decodeName(sidecarPath(localPath(project)).c_str());
    // The whole list, the old tests plus the new one, is turned into text and written in one call.
    if (const auto failure =
            WriteWholeFile(sidecar, QByteArray::fromStdString(sidecarText(*tests)))) {
        QTextStream(stderr) << sidecar << ": cannot be written (" << *failure << ")\n";
        return 1;
    }
    QTextStream(stdout) << "attached \"" << text(name) << "\" (" << text(summary) << ") to "
                        << project << "; " << sidecar << " holds " << tests->size()
                        << (tests->size() == 1 ? " test" : " tests") << "\n";
    return 0;
}

// "600 kip" for the greatest load of a test, and the movement there.
QString greatestLoad(const LoadTest& test) {
    const Curve curve = topCurve(test);
    // The peak is the last point of the top curve's loading branch, so on a curve that unloads,
    // the reported load is where loading stopped. The indexing needs a branch of at least one
    // point.
    const CurvePoint& peak = curve[loadingBranchSize(curve) - 1];
    return text(roundedNumber(peak.load, 5) + " " + test.loadUnit + " at " +
                roundedNumber(peak.movement, 5) + " " + test.movementUnit);
}

int listTests(const QStringList& arguments) {
    QString error;
    const auto line = ReadCommandLine(arguments, {}, {}, error);
    if (!line)
        return usageError("list", error);
    const std::optional<std::vector<LoadTest>> tests = readProjectTests(line->project);
    if (!tests)
        return 1;
    QTextStream out(stdout);
    if (tests->empty()) {
        out << "no load tests are attached to " << line->project << "\n";
        return 0;
    }
    // The name column is as wide as the longest name, never narrower than the header "name", plus
    // two blanks. For example, names "S1" and "TS-North" give width 8 and a 10-character column.
    qsizetype width = QStringLiteral("name").size();
    for (const LoadTest& test : *tests)
        width = std::max(width, text(test.name).size());
    out << QStringLiteral("name").leftJustified(width + 2)
        << "type           points  greatest load (movement)\n";
    for (const LoadTest& test : *tests)
        out << text(test.name).leftJustified(width + 2)
            << text(std::string(kindName(test.kind))).leftJustified(15)
            << QString::number(test.points.size()).rightJustified(6) << "  " << greatestLoad(test)
            << "\n";
    return 0;
}

// Pairs an action word with its handler; the handler receives only the arguments after the word.
struct Action {
    const char* name;
    int (*run)(const QStringList& arguments);
};

// The project's trend load-settlement curve fitted to one of its tests:
// the one named by --test, or its only one.
int calibrateTest(const QStringList& arguments) {
    QString error;
    const auto line = ReadCommandLine(arguments, {QStringLiteral("--test")}, {QStringLiteral("--json")}, error);
    if (!line)
        return usageError("calibrate", error);
    const std::optional<std::vector<LoadTest>> tests = readProjectTests(line->project);
    if (!tests)
        return 1;
    QTextStream err(stderr);
    // No tests is a failure here, status 1, whereas list reports it and returns 0.
    if (tests->empty()) {
        err << line->project << ": no load tests are attached to it (qarvo loadtest attach)\n";
        return 1;
    }
    // With a single test and no --test, that test is used.
    const LoadTest* test = &tests->front();
    if (line->has(QStringLiteral("--test"))) {
        // findTest yields a pointer into *tests or null; tests stays alive until
        // CalibrateAgainstLoadTest returns.
        test = findTest(*tests, line->value(QStringLiteral("--test")).toStdString());
        if (!test) {
            err << line->project << ": no load test is named " << line->value(QStringLiteral("--test"))
                << " (qarvo loadtest list)\n";
            return 1;
        }
    } else if (tests->size() > 1) {
        // Several tests without --test is a usage error, status 2, rather than a silent choice of
        // the first.
        return usageError("calibrate", QStringLiteral("the project has %1 load tests: name one with --test NAME")
                                           .arg(tests->size()));
    }
    return CalibrateAgainstLoadTest(line->project, *test, line->has(QStringLiteral("--json")));
}

// The actions of qarvo loadtest.
const Action kActions[] = {
    {"interpret", interpretFile},
    {"attach", attachTest},
    {"list", listTests},
    {"calibrate", calibrateTest},
};

} // namespace

int loadtestCommand(const QStringList& arguments) {
    // The first argument must equal an action word exactly. No argument, or an unknown word, lists
    // every action in table order and returns 2.
    const QString action = arguments.isEmpty() ? QString() : arguments.first();
    for (const Action& a : kActions)
        if (action == QLatin1String(a.name))
            return a.run(arguments.mid(1));
    QStringList names;
    for (const Action& a : kActions)
        names << QLatin1String(a.name);
    return usageError("",
                      QStringLiteral("name an action: %1").arg(names.join(QStringLiteral(", "))));
}
