// qarvo check and qarvo convert: the project files read with the GUI's own
// document code, so that what they report is what the GUI would do.
#include "command.h"
#include "program_data.h"
#include "project_tables.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The reader of an older project file: "2012" (the default) or "6.0".
int olderLayoutFilter(const QString& from) { return from == QLatin1String("6.0") ? 3 : 2; }

// The other older layout than `from`, when the file reads whole in it.
QString otherLayoutThatReads(const QString& file, const QString& from) {
    // Tries the opposite older layout on a throwaway set of tables and returns its name ("2012" or
    // "6.0") when that read leaves no error, or an empty string otherwise; convert uses it only to
    // suggest a better --from after a failed read.
    const QString other = from == QLatin1String("6.0") ? QStringLiteral("2012") : QStringLiteral("6.0");
    TProjectTables tables;
    QString error;
    TProgramData::CreateFromFile(tables, file, olderLayoutFilter(other), error);
    return error.isEmpty() ? other : QString();
}

// Removes every copy of the flag, so a repeated --in-place counts once and leaves nothing behind
// to be taken for a file name.
bool takeFlag(QStringList& arguments, const QString& name) {
    return arguments.removeAll(name) > 0;
}

// When both files exist, canonical paths are compared so links and "a/../b" spellings still match.
// A file that doesn't exist yet has no canonical path, so absolute paths are compared instead, as
// for a fresh -o output.
bool sameFile(const QString& a, const QString& b) {
    const QFileInfo first(a), second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

// Takes only the first occurrence together with its value. A trailing "-o" with no value, or a
// second "-o x", stays in `arguments`, and convert's single-file count then rejects the line with
// its usage message.
bool takeOption(QStringList& arguments, const QString& name, QString& value) {
    const qsizetype at = arguments.indexOf(name);
    if (at < 0 || at + 1 >= arguments.size())
        return false;
    value = arguments.at(at + 1);
    arguments.remove(at, 2);
    return true;
}

} // namespace

int checkCommand(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments.isEmpty()) {
        err << "qarvo check: name at least one project file (qarvo help check)\n";
        return 2;
    }
    bool allRead = true;
    // Each file gets its own tables and error, so one unreadable file neither stops nor colours
    // the checks of the others; the exit code is 1 if any failed.
    for (const QString& file : arguments) {
        TProjectTables tables;
        QString error;
        // .kvd files are read with filter 2, the same reader olderLayoutFilter gives for "2012";
        // every other name gets filter 1.
        const int filter = file.endsWith(QLatin1String(".kvd"), Qt::CaseInsensitive) ? 2 : 1;
        TProgramData::CreateFromFile(tables, file, filter, error);
        if (error.isEmpty()) {
            out << file << ": ok\n";
        } else {
            // Multi-line reader errors are folded onto one line, "file: first: second", so each
            // file reports on exactly one line.
            out << file << ": " << QString(error).replace(QLatin1Char('\n'), QLatin1String(": ")) << "\n";
            allRead = false;
        }
    }
    return allRead ? 0 : 1;
}

int convertCommand(const QStringList& given) {
    QTextStream err(stderr);
    QStringList arguments = given;
    QString output, from = QStringLiteral("2012");
    // The options are removed before the count check, so afterwards only the input file should
    // remain in `arguments`.
    takeOption(arguments, QStringLiteral("-o"), output);
    takeOption(arguments, QStringLiteral("--from"), from);
    const bool inPlace = takeFlag(arguments, QStringLiteral("--in-place"));
    if (arguments.size() != 1 || (from != QLatin1String("2012") && from != QLatin1String("6.0")) ||
        (inPlace && !output.isEmpty())) {
        err << "usage: qarvo convert OLD.kvd [-o NEW.kv8d | --in-place] [--from 2012|6.0]\n";
        return 2;
    }
    const QString input = arguments.first();
    if (TProgramData::IsCurrentLayout(input)) {
        err << input << ": already in the current layout, left as it is\n";
        return 1;
    }
    if (inPlace) {
        output = input;
    } else if (output.isEmpty()) {
        const QFileInfo info(input);
        output = info.dir().filePath(info.completeBaseName() + QStringLiteral(".kv8d"));
    }
    // Writing to the input itself is refused unless --in-place asked for it explicitly.
    if (!inPlace && sameFile(input, output)) {
        err << input << ": the converted project would replace it; name another file with -o "
                        "or give --in-place\n";
        return 1;
    }
    TProjectTables tables;
    QString error;
    auto project = TProgramData::CreateFromFile(tables, input, olderLayoutFilter(from), error);
    if (!error.isEmpty()) {
        const QString message = QString(error).replace(QLatin1Char('\n'), QLatin1String(": "));
        err << input << ": " << message;
        // The hint only joins the sentence: a message ending in "." gets a space, any other gets
        // ". ".
        if (const QString other = otherLayoutThatReads(input, from); !other.isEmpty())
            err << (message.endsWith(QLatin1Char('.')) ? " " : ". ") << "It reads as a " << other
                << " project file: give --from " << other;
        err << "\n";
        return 1;
    }
    // Setting FileName before Save sends the save to `output` rather than to the file that was
    // read.
    project->FileName = output;
    try {
        project->Save();
    } catch (const EProjectFileError& e) {
        err << output << ": " << e.what() << "\n";
        return 1;
    }
    QTextStream(stdout) << input << ": saved as " << output << "\n";
    return 0;
}
