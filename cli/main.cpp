// qarvo: the command-line runner for batch and scripted use of the drilled
// shaft analysis, with subcommands in the style of git.
#include "command.h"

#include <QCoreApplication>
#include <QTextStream>

#include <array>

namespace {

const std::array kCommands = {
    Command{"run", "run the analysis on project files",
            "usage: qarvo run PROJECT.kv8d...\n"
            "\n"
            "Runs the analysis on each project as the GUI's Run command does: writes\n"
            "names.dat in the project's folder, calls the engine that lies beside this\n"
            "program, and removes the scratch files afterwards. The report (.kv8o),\n"
            "run notes (.kv8r), plot data (.kv8p) and t-z listing (.kv8z) stay beside\n"
            "the project. Prints one line per project with the engine's result code.\n"
            "The exit status is 0 only when every run finished normally.\n",
            runCommand},
    Command{"check", "read project files and report whether they can be opened",
            "usage: qarvo check PROJECT...\n"
            "\n"
            "Reads each project file as the desktop program opens it (.kv8d files in\n"
            "the current layout, .kvd files in the 2012 layout) and prints \"ok\" or\n"
            "the reader's message naming the line and item where reading failed.\n"
            "The exit status is 0 only when every file was read.\n",
            checkCommand},
    Command{"convert", "save an older project file in the current layout",
            "usage: qarvo convert OLD.kvd [-o NEW.kv8d] [--from 2012|6.0]\n"
            "\n"
            "Reads a project file of an older layout (2012 unless --from 6.0 is given)\n"
            "and saves it in the current layout, by default beside it with the\n"
            "extension .kv8d. The design-chart settlements take their defaults.\n",
            convertCommand},
};

const Command* findCommand(const QString& name) {
    for (const Command& c : kCommands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

void printHelp(QTextStream& out) {
    out << "usage: qarvo [--help] [--version] COMMAND [ARGS...]\n\n"
           "Analyses drilled shafts under vertical load from Qarvo project files.\n\n"
           "Commands:\n";
    for (const Command& c : kCommands)
        out << "  " << QString::fromLatin1(c.name).leftJustified(10) << c.summary << "\n";
    out << "\nqarvo help COMMAND shows the usage of one command.\n";
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qarvo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QARVO_VERSION_TEXT));
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);

    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        printHelp(args.isEmpty() ? err : out);
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("--version")) {
        out << "qarvo " << QARVO_VERSION_TEXT << "\n";
        return 0;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("help")) {
        const Command* command = args.isEmpty() ? nullptr : findCommand(args.first());
        if (!command) {
            printHelp(args.isEmpty() ? out : err);
            return args.isEmpty() ? 0 : 2;
        }
        out << command->usage;
        return 0;
    }
    const Command* command = findCommand(name);
    if (!command) {
        err << "qarvo: '" << name << "' is not a command (qarvo --help lists them)\n";
        return 2;
    }
    if (args.contains(QLatin1String("--help"))) {
        out << command->usage;
        return 0;
    }
    return command->run(args);
}
