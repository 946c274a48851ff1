// qarvo import: lists the holes of an AGS4 boring log, or turns one hole
// into a project with the review of where each value came from beside it.
// The reading and the mapping belong to the document's boring log library.
#include "command.h"
#include "command_line.h"
#include "import_review.h"
#include "layer_table_file.h"
#include "minimum_layer_thickness.h"
#include "profile_project.h"
#include "project_tables.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

namespace {

// For a boring log, `list` and `hole` exclude each other; a layer table uses neither. `units`
// stays SI unless english is given, and an empty `map` means the default soil-type rules.
struct TImportRequest {
    QString file;
    bool list = false;
    QString hole;
    QString output;
    UnitSystem units = UnitSystem::SI;
    QString map;
};

// A layer table (.csv) rather than an AGS4 file.
bool isLayerTable(const QString& file) { return QFileInfo(file).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0; }

std::optional<TImportRequest> parseArguments(const QStringList& arguments, QString& error) {
    const auto line = ReadCommandLine(arguments, {"--hole", "-o", "--units", "--map"}, {"--list"}, error);
    if (!line)
        return std::nullopt;
    TImportRequest request;
    request.file = line->project;
    request.list = line->has("--list");
    request.hole = line->value("--hole");
    request.output = line->value("-o");
    request.map = line->value("--map");
    const QString units = line->value("--units");
    // Only the first failing check sets `error`, in this order. The units test is case-sensitive,
    // so `--units SI` is refused.
    if (units == QLatin1String("english"))
        request.units = UnitSystem::English;
    else if (!units.isEmpty() && units != QLatin1String("si"))
        error = QStringLiteral("--units takes si or english");
    else if (isLayerTable(request.file) && (request.list || !request.hole.isEmpty()))
        error = QStringLiteral("a layer table holds one profile: give no --list or --hole");
    else if (!isLayerTable(request.file) && request.list == !request.hole.isEmpty())
        error = QStringLiteral("give either --list or --hole ID");
    else if (!request.list && request.output.isEmpty())
        error = QStringLiteral("name the project to write with -o");
    return error.isEmpty() ? std::optional(request) : std::nullopt;
}

// One line for standard error, naming the file.
int fail(const QString& file, QString message) {
    // Newlines become '; ', so each failure is one line after the file name. The return is always
    // 1.
    QTextStream(stderr) << file << ": " << message.replace(QLatin1Char('\n'), QLatin1String("; ")) << "\n";
    return 1;
}

std::optional<TSoilTypeRules> readRules(const QString& map, QString& error) {
    if (map.isEmpty())
        return TSoilTypeRules();
    QFile file(map);
    if (!file.open(QIODevice::ReadOnly)) {
        error = map + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    QStringList errors;
    // Read gets the whole map file, with its name for messages. On failure, its list of errors is
    // joined into one line.
    auto user = TSoilTypeRules::Read(file.readAll(), map, errors);
    if (!user) {
        error = errors.join(QStringLiteral("; "));
        return std::nullopt;
    }
    return TSoilTypeRules(std::move(*user));
}

int listHoles(const TImportRequest& request, const TAgsFile& ags) {
    const std::vector<TBoreHole> holes = ListBoreHoles(ags);
    // A log with no holes is a failure, exit 1, and the reader's messages are not printed.
    if (holes.empty())
        return fail(request.file, QStringLiteral("no holes: the file has no LOCA rows"));
    QTextStream out(stdout);
    for (const TBoreHole& hole : holes)
        out << hole.Summary() << "\n";
    QTextStream err(stderr);
    // The reader's messages go to standard error after the list, so standard output holds only
    // hole summaries, and the exit stays 0.
    for (const TAgsMessage& message : ags.messages)
        err << request.file << ": " << message.Positioned() << "\n";
    return 0;
}

// Writes the project of a profile and its review, and prints the review.
int writeProject(const TImportRequest& request, TBoringProfile& profile) {
    profile.source = request.file;
    // Layers without a soil type stop the import before a project is built, so nothing is written.
    if (const QStringList unresolved = profile.UnresolvedLayers(); !unresolved.isEmpty())
        return fail(request.file, QStringLiteral("hole %1: no soil type for %2; map them with --map MAP.csv "
                                                 "(qarvo help import); nothing was written")
                                      .arg(profile.hole.id, unresolved.join(QStringLiteral("; "))));
    TProjectTables tables;
    QStringList notes;
    const auto project = NewProjectFromProfile(profile, tables, request.units, notes);
    // Save writes to FileName, so it is set first. A project file error is caught and reported
    // against the output path.
    project->FileName = request.output;
    try {
        project->Save();
    } catch (const EProjectFileError& e) {
        return fail(request.output, QString::fromUtf8(e.what()));
    }
    const QString review = ImportReview(profile, *project, notes);
    // The review is written only after the project has saved. If the review cannot be written, the
    // saved project stays and the exit is 1.
    if (const auto failure = WriteImportReview(request.output, review))
        return fail(ImportReviewPath(request.output), QStringLiteral("cannot be written (%1)").arg(*failure));
    QTextStream(stdout) << review << "\nwrote " << request.output << " and " << ImportReviewPath(request.output) << "\n";
    return 0;
}

int importHole(const TImportRequest& request, const TAgsFile& ags, const TSoilTypeRules& rules) {
    QString error;
    // The minimum layer thickness follows the chosen unit system. A missing hole or any other
    // failure comes back as an empty profile with `error` set.
    auto profile = BuildBoringProfile(ags, request.hole, rules, {}, MinimumLayerThickness_m(request.units), error);
    return profile ? writeProject(request, *profile) : fail(request.file, error);
}

int importLayerTable(const TImportRequest& request, const TSoilTypeRules& rules) {
    QFile file(request.file);
    if (!file.open(QIODevice::ReadOnly))
        return fail(request.file, file.errorString());
    QStringList errors;
    auto profile = ReadLayerTable(file.readAll(), request.file, rules, MinimumLayerThickness_m(request.units), errors);
    if (!profile) {
        // The layer table's errors are printed as they are, one per line, without the file-name
        // prefix that fail adds.
        QTextStream(stderr) << errors.join(QStringLiteral("\n")) << "\n";
        return 1;
    }
    return writeProject(request, *profile);
}

int importFile(const TImportRequest& request) {
    QString error;
    // The map is read before the input file, so a bad --map fails the command even with --list.
    const auto rules = readRules(request.map, error);
    if (!rules) {
        QTextStream(stderr) << error << "\n";
        return 1;
    }
    if (isLayerTable(request.file))
        return importLayerTable(request, *rules);
    const auto ags = ReadAgsFile(request.file, error);
    if (!ags)
        return fail(request.file, error);
    return request.list ? listHoles(request, *ags) : importHole(request, *ags, *rules);
}

} // namespace

int importCommand(const QStringList& arguments) {
    QString error;
    const auto request = parseArguments(arguments, error);
    if (!request) {
        QTextStream(stderr) << "qarvo import: " << error << " (qarvo help import)\n";
        // Exit 2 marks a command-line mistake. Reading or writing failures return 1 from
        // importFile.
        return 2;
    }
    return importFile(*request);
}
