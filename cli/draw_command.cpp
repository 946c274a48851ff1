// qarvo draw: draws a project's elevation view without a window, through
// the one drawing routine the desktop program's view and its printing use:
// a PNG in the window's layout, a PDF in the printed layout.
#include "command.h"
#include "command_line.h"
#include "elevation_drawing.h"
#include "program_data.h"
#include "plot_image.h"
#include "project_tables.h"
#include "whole_file.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIODevice>
#include <QImage>
#include <QPdfWriter>
#include <QTextStream>

#include <optional>

namespace {

// Used for a PNG when --size is absent. writePdf never reads the size.
constexpr QSize kDefaultSize(800, 1000);
// An image side of at least an inch at 96 pixels per inch, and below the
// size that would take gigabytes.
constexpr int kSmallestSide = 96;
constexpr int kLargestSide = 20000;

// Decided by the output file's suffix, not by an option of its own.
enum class TDrawingKind { Png, Pdf };

struct TDrawRequest {
    QString project;
    QString output;
    TDrawingKind kind = TDrawingKind::Png;
    QSize size = kDefaultSize;
    // Kept apart from `size` because a PDF refuses any --size, even one equal to the default.
    bool sizeGiven = false;
    bool omitHatches = false;
};

// The suffix is lowered first, so PLOT.PNG counts as PNG. Any other suffix, or none, gives no
// kind.
std::optional<TDrawingKind> kindOf(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return TDrawingKind::Png;
    if (suffix == QLatin1String("pdf"))
        return TDrawingKind::Pdf;
    return std::nullopt;
}

// Reads the command line; on a mistake `error` says what was wrong.
std::optional<TDrawRequest> parseArguments(const QStringList& arguments, QString& error) {
    const auto line = ReadCommandLine(arguments, {QStringLiteral("-o"), QStringLiteral("--size")},
                                      {QStringLiteral("--omit-hatches")}, error);
    if (!line)
        return std::nullopt;
    TDrawRequest request;
    request.project = line->project;
    request.output = line->value(QStringLiteral("-o"));
    request.omitHatches = line->has(QStringLiteral("--omit-hatches"));
    request.sizeGiven = line->has(QStringLiteral("--size"));
    // The size is checked before -o, so a bad --size is reported even when -o is missing as well.
    if (request.sizeGiven) {
        const auto size = ReadImageSize(line->value(QStringLiteral("--size")), kSmallestSide,
                                        kLargestSide, error);
        if (!size)
            return std::nullopt;
        request.size = *size;
    }
    if (request.output.isEmpty()) {
        error = QStringLiteral("name the file to write with -o");
        return std::nullopt;
    }
    // These checks only set `error`, and the request is returned only when none of them fired. An
    // unknown suffix still gets a placeholder kind from value_or, but the request is then
    // discarded.
    const auto kind = kindOf(request.output);
    if (!kind)
        error = QStringLiteral("the file to write must end in .png or .pdf");
    else if (*kind == TDrawingKind::Pdf && request.sizeGiven)
        error = QStringLiteral("--size is for PNG images; a PDF takes the printed page");
    request.kind = kind.value_or(TDrawingKind::Png);
    return error.isEmpty() ? std::optional(request) : std::nullopt;
}

// The section of a project in the project's units.
struct TProjectSection {
    TElevationSection section;
    UnitSystem units;
};

// Reads the project; on failure `error` is one line naming the file.
std::optional<TProjectSection> readSection(const QString& file, QString& error) {
    // Checked first, so a missing path or a folder gets a plain message before the project reader
    // runs.
    if (!QFileInfo(file).isFile()) {
        error = file + QStringLiteral(": no such project file");
        return std::nullopt;
    }
    TProjectTables tables;
    const auto project = TProgramData::CreateFromFile(tables, file, 1, error);
    // Failure is judged by `error` being non-empty, not by the returned pointer. A message of
    // several lines is joined with ': ', so the report stays on one line after the file name.
    if (!error.isEmpty()) {
        error = file + QStringLiteral(": ") + error.replace(QLatin1Char('\n'), QLatin1String(": "));
        return std::nullopt;
    }
    // Built at the extent a default TElevationSection carries.
    const TElevationSection section =
        BuildElevationSection(*project, tables.D(), TElevationSection{}.Extent);
    // Rejected here, before either writer runs, so the output file is never touched for a project
    // with no layers.
    if (section.Layers.empty()) {
        error = file + QStringLiteral(": the project has no soil layers to draw");
        return std::nullopt;
    }
    return TProjectSection{section, project->Units()};
}

QString notLaidOut(const QString& project) {
    return project + QStringLiteral(": the section cannot be laid out (it needs a shaft diameter "
                                    "and a layer depth above zero)");
}

// A null image means the section could not be laid out. The save is tried only on a real image,
// and SaveImageFile hands back its failure text as an optional.
bool writePng(const TDrawRequest& request, const TElevationSection& section, QString& error) {
    const QImage image = RenderElevationImage(section, request.size, request.omitHatches);
    if (image.isNull())
        error = notLaidOut(request.project);
    else if (const auto failure = SaveImageFile(image, request.output, "PNG"))
        error = request.output + QStringLiteral(": cannot be written (%1)").arg(*failure);
    return error.isEmpty();
}

bool writePdf(const TDrawRequest& request, const TElevationSection& section, UnitSystem units,
              QString& error) {
    // The layout is checked inside the write callback, against the writer's landscape page size.
    // Returning false there sets the layout message first, so the generic 'cannot be written'
    // message below does not replace it.
    const auto failure = WriteWholeFile(request.output, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(QString::fromLatin1(kElevationPrintTitle));
        writer.setPageOrientation(QPageLayout::Landscape);
        if (!PrinterMapping(section, QSize(writer.width(), writer.height()))) {
            error = notLaidOut(request.project);
            return false;
        }
        return PrintElevation(writer, section, units, request.omitHatches, QGuiApplication::font());
    });
    if (failure && error.isEmpty())
        error = request.output + QStringLiteral(": cannot be written (%1)").arg(*failure);
    return error.isEmpty();
}

int drawProject(const TDrawRequest& request) {
    QString error;
    const auto read = readSection(request.project, error);
    // Short-circuits: when reading failed, no writer runs and `error` already holds the read
    // message.
    const bool written = read && (request.kind == TDrawingKind::Png
                                      ? writePng(request, read->section, error)
                                      : writePdf(request, read->section, read->units, error));
    if (!written) {
        QTextStream(stderr) << error << "\n";
        // Exit 1 means a failure with the project or the output file. drawCommand uses 2 for a bad
        // command line.
        return 1;
    }
    // On success, only the written path goes to standard output.
    QTextStream(stdout) << request.output << "\n";
    return 0;
}

} // namespace

int drawCommand(const QStringList& arguments) {
    QString error;
    const auto request = parseArguments(arguments, error);
    if (!request) {
        // Exit 2 marks a mistake on the command line, and the message points to the command's
        // help.
        QTextStream(stderr) << "qarvo draw: " << error << " (qarvo help draw)\n";
        return 2;
    }
    return drawProject(*request);
}
