// qarvo: the command-line runner for batch and scripted use of the drilled
// shaft analysis, with subcommands in the style of git.
#include "command.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Each entry gives the command word, the summary shown by qarvo --help, the usage text printed
// verbatim by qarvo help COMMAND or COMMAND --help, the run function and an application factory.
// plot, draw, report and reliability pass makeDrawingApplication; the six others pass nullptr,
// which makeApplication turns into a plain QCoreApplication. The array order is the order of the
// help listing and of findCommand's search. std::array deduces its size, ten, from the
// initializers, so an entry added here is listed, found and run.
const std::array kCommands = {
    Command{"run", "run the analysis on project files",
            "usage: qarvo run [-j N] [--summary FILE.csv] PROJECT.kv8d...\n"
            "\n"
            "Runs the analysis on each project as the GUI's Run command does: in a\n"
            "working folder of its own, with the engine beside this program (or\n"
            "installed in ../lib/qarvo).\n"
            "The report (.kv8o), run notes (.kv8r), plot data (.kv8p) and t-z listing\n"
            "(.kv8z) then replace the previous ones beside the project, unless the\n"
            "project could not be read, a file could not be written or the engine\n"
            "failed (results 6, 5, 3): then the previous results stay as they are.\n"
            "Prints one line per project with the engine's result code and the first\n"
            "error of the run notes. The exit status is 0 only when every run finished\n"
            "normally.\n"
            "\n"
            "The shaft cases of a run are computed on as many threads as the machine\n"
            "has cores, or on QARVO_THREADS=n from the environment; the files are the\n"
            "same whatever the threads.\n"
            "\n"
            "  -j N              run N projects at once, in N processes that each take\n"
            "                    one project after another, each run in a working\n"
            "                    folder of its own (two projects of one folder, or one\n"
            "                    project named twice, never share files); the lines are\n"
            "                    printed in the order the projects are named. Each run\n"
            "                    still computes its cases on all cores.\n"
            "  --summary FILE    write a CSV table with one row per shaft case of each\n"
            "                    project: result code, units, diameter, length, QU and\n"
            "                    design capacity in the project's units.\n"
            "\n"
            "On a terminal a progress line shows the projects done, the failures and\n"
            "the time left. Ctrl-C starts no further project and lets the running ones\n"
            "finish: each project has either its new results, whole, or its old ones.\n",
            runCommand, nullptr},
    Command{"check", "read project files and report whether they can be opened",
            "usage: qarvo check PROJECT...\n"
            "\n"
            "Reads each project file as the desktop program opens it (.kv8d files in\n"
            "the current layout, .kvd files in the 2012 layout) and prints \"ok\" or\n"
            "the reader's message naming the line and item where reading failed.\n"
            "The exit status is 0 only when every file was read.\n",
            checkCommand, nullptr},
    Command{"convert", "save an older project file in the current layout",
            "usage: qarvo convert OLD.kvd [-o NEW.kv8d | --in-place] [--from 2012|6.0]\n"
            "\n"
            "Reads a project file of an older layout (2012 unless --from 6.0 is given)\n"
            "and saves it in the current layout, by default beside it with the\n"
            "extension .kv8d. The design-chart settlements take their defaults.\n"
            "A file already in the current layout is reported and left alone, and the\n"
            "input is never written over unless --in-place is given. A file that\n"
            "cannot be read completely is not converted.\n",
            convertCommand, nullptr},
    Command{"plot", "draw the graphs of a project's results into PNG, PDF or SVG files",
            "usage: qarvo plot PROJECT.kv8d [--graph NAME]... [--size WxH] [--format png|pdf|svg]\n"
            "                  [-o FOLDER]\n"
            "       qarvo plot PROJECT.kv8d --list\n"
            "\n"
            "Reads the project and the plot data file of its last run (same folder and\n"
            "name, extension .kv8p) and draws graphs as the desktop program's graph\n"
            "windows show them when they open, each into a file named after the\n"
            "project and the graph, e.g. sand-over-clay-mSkin.png.\n"
            "\n"
            "  --graph NAME   draw this graph; may be repeated. Without it every graph\n"
            "                 that holds curves is drawn.\n"
            "  --size WxH     drawing size in pixels, each side 96 to 20000 (default\n"
            "                 1200x900; laid out at 96 pixels per inch).\n"
            "  --format KIND  png (an image, the default), pdf (a page of that size)\n"
            "                 or svg; PDF and SVG hold vector graphics.\n"
            "  -o FOLDER      where the files go (default: the project's folder).\n"
            "  --list         print the graphs the plot data file provides, one name\n"
            "                 and caption per line, and draw nothing.\n"
            "\n"
            "Graph names (those of the Graphics menu items):\n"
            "  mSkin mTip mTotal mCombine                   ultimate resistance vs depth\n"
            "  fsmSkin fsmTip fsmTotal dCombine             ASD/LRFD resistance vs depth\n"
            "  mAxial AxialLoadvsSettlementupperbound1\n"
            "  AxialLoadvsSettlementlowerbound1 CombinedSettlement1   load vs settlement\n"
            "  Tzcurvesaveraged Qwcurvesaveraged AddTzcurvesaveraged  t-z and Q-w curves\n"
            "  mload                                        load distribution\n"
            "  DesignChart1 ... DesignChart10               design charts\n"
            "\n"
            "Prints the path of each image written. A missing or unreadable project or\n"
            "plot data file, or a chosen graph without curves, is reported on standard\n"
            "error naming the file; the exit status is 0 only when every image was\n"
            "written.\n",
            plotCommand, makeDrawingApplication},
    Command{"export", "write the graphs of a project's results into a spreadsheet workbook",
            "usage: qarvo export PROJECT.kv8d -o BOOK.xlsx [--graph NAME]...\n"
            "\n"
            "Reads the project and the plot data file of its last run (same folder and\n"
            "name, extension .kv8p) and writes graphs into one spreadsheet workbook, as\n"
            "the desktop program's \"Export Plots to Excel\" does: a sheet \"Legend\"\n"
            "that links to every graph, then for each graph a data sheet \"Page_k\" with\n"
            "the points of its curves and a chart sheet \"Plot_k\" that plots them.\n"
            "\n"
            "  -o BOOK.xlsx  the workbook to write; an earlier file of that name is\n"
            "                replaced only once the new one is complete.\n"
            "  --graph NAME  export this graph; may be repeated, in the order given.\n"
            "                Without it every graph that holds curves is exported.\n"
            "\n"
            "Graph names are those of qarvo plot (qarvo help plot lists them).\n"
            "\n"
            "Prints the path of the workbook written. A missing or unreadable project or\n"
            "plot data file, or a chosen graph without curves, is reported on standard\n"
            "error naming the file and nothing is written; the exit status is 0 only\n"
            "when the workbook was written. A chart shows at most 255 curves; the data\n"
            "sheet holds all, and standard error says so.\n",
            exportCommand, nullptr},
    Command{"draw", "draw a project's elevation view into an image or PDF file",
            "usage: qarvo draw PROJECT.kv8d [--omit-hatches] -o FILE.png|FILE.pdf [--size WxH]\n"
            "\n"
            "Reads the project and draws its elevation view as the desktop program's\n"
            "\"Elevation View\" window shows it: the soil layers of the layer table as\n"
            "hatched bands with a text line each, the ground surface and the drilled\n"
            "shaft to scale with its exclusion zones and bell.\n"
            "\n"
            "  -o FILE         the file to write; its extension chooses the drawing:\n"
            "                  .png the window's layout, fitted into the image;\n"
            "                  .pdf the printed layout, on a landscape page.\n"
            "  --size WxH      image size in pixels, each side 96 to 20000 (default\n"
            "                  800x1000); PNG only.\n"
            "  --omit-hatches  white bands instead of hatched ones, as the window's\n"
            "                  \"Omit Hatches\" box draws them.\n"
            "\n"
            "Prints the path of the file written. A missing or unreadable project, a\n"
            "project without soil layers or whose section cannot be laid out, or a\n"
            "file that cannot be written is reported on standard error naming the\n"
            "file; the exit status is 0 only when the file was written.\n",
            drawCommand, makeDrawingApplication},
    Command{"report", "write a project's calculation report as PDF, HTML or ODT",
            "usage: qarvo report PROJECT.kv8d -o FILE.pdf|FILE.html|FILE.odt [--run]\n"
            "                    [--prepared-by NAME] [--checked-by NAME]\n"
            "\n"
            "Writes the calculation package of the project's last run: the title block,\n"
            "the soil profile with the shaft drawn in it, the shaft, the methods applied\n"
            "with their sources, the results of every case with the settlement at the\n"
            "design load, the graphs, every warning and error of the run, and the\n"
            "capacity and load-settlement tables. A PDF has a header and a footer on\n"
            "every page and vector graphics; an HTML page embeds its figures as SVG; an\n"
            "ODT document opens in a word processor.\n"
            "\n"
            "  -o FILE              the report; its extension chooses the format.\n"
            "  --run                run the project first, as qarvo run does.\n"
            "  --prepared-by NAME   the engineer who prepared the design; without it the\n"
            "                       line is left blank to sign by hand.\n"
            "  --checked-by NAME    the engineer who checked it, likewise.\n"
            "\n"
            "Without --run, a project without results, or saved after its last run, is\n"
            "refused: the report never gives the numbers of another version of the\n"
            "project. The numbers are the engine's, computed again in-process from the\n"
            "saved project. Prints the file written (and a PDF's page count); the exit\n"
            "status is 0 only when it was written.\n",
            reportCommand, makeDrawingApplication},
    Command{"import", "make a project from a hole of an AGS4 boring log",
            "usage: qarvo import LOG.ags --list\n"
            "       qarvo import LOG.ags --hole ID -o PROJECT.kv8d [--units si|english] [--map MAP.csv]\n"
            "       qarvo import LAYERS.csv -o PROJECT.kv8d [--units si|english] [--map MAP.csv]\n"
            "\n"
            "Reads an AGS4 file of site investigation data. With --list, prints its\n"
            "holes (LOCA): id, type, ground level, final depth, coordinates and the\n"
            "number of logged layers; the file's faults and departures from the format\n"
            "go to standard error with their line, group and heading.\n"
            "\n"
            "With --hole, turns that hole into a project: one soil layer per layer of\n"
            "GEOL (layers thinner than 0.6 m or 2 ft merged into a neighbour of the\n"
            "same type, or flagged), SPT blow counts (ISPT), undrained shear strength\n"
            "(TRIT, IVAN), unit weight (TRIT, RDEN), rock strength and modulus (RUCS)\n"
            "and RQD (CORE) averaged over the top and bottom half of each layer, the\n"
            "water table (WSTD, else WSTG), and a shaft of default size whose tip lies\n"
            "two diameters above the end of the log. It writes the project and,\n"
            "beside it, PROJECT.import.txt, the review of where every value came from\n"
            "and what was assumed, which it also prints.\n"
            "\n"
            "  --units si|english  the project's units (default si).\n"
            "  --map MAP.csv       soil types for legend codes or description keywords,\n"
            "                      used before the default rules: a header row\n"
            "                      \"match, type\", then rows such as \"201, clay\" or\n"
            "                      \"TOPSOIL, sand\"; a type by its name or code 1 to 9\n"
            "                      (sand, clay, shale, strong rock, decomposed rock,\n"
            "                      weak rock, \"strong rock, side and tip\", gravelly\n"
            "                      sand, gravel). A keyword in capitals matches the\n"
            "                      word in capitals in a description.\n"
            "\n"
            "A layer table (.csv) holds one profile typed from a spreadsheet: a column\n"
            "row naming each column with its unit in parentheses, then one row per\n"
            "layer; lines starting with # are remarks, \"# hole: ID\" names the hole and\n"
            "\"# water table: 4.1 m\" gives the water table. Columns: bottom (required),\n"
            "top, type (a name or code; when empty the description's keywords give it),\n"
            "description, N, cu, phi, unit weight, qu, E, rqd, e.g.\n"
            "  top (m), bottom (m), type, N, cu (kPa), unit weight (kN/m3)\n"
            "Units: m, ft, cm, mm, in; kPa, MPa, GPa, psf, ksf, tsf, psi, ksi;\n"
            "kN/m3, pcf, Mg/m3; deg; %.\n"
            "\n"
            "A layer whose type no rule gives makes the command fail with the list of\n"
            "such layers, and nothing is written. Faults of the file are reported with\n"
            "their line, group and heading; those outside the LOCA and GEOL groups\n"
            "are listed in the review. The exit status is 0 only on success.\n",
            importCommand, nullptr},
    Command{"reliability", "probability of failure and sensitivity with uncertain soil parameters",
            "usage: qarvo reliability PROJECT.kv8d [--vars VARS.csv] [-n N] [--lhs] [--seed S]\n"
            "                         [--load Q] [--settlement] [--threads N] [-o OUT]\n"
            "                         [--json] [--plots png|svg|none] [--shard k/N]\n"
            "       qarvo reliability merge SHARD.csv... -o OUT [--json] [--plots png|svg|none]\n"
            "\n"
            "Analyses the project N times (default 10000) with the soil parameters of\n"
            "the variable table drawn at random around the project's values, in this\n"
            "process on all cores, and summarises the ultimate capacity QU, the design\n"
            "capacity (and the length found for the design load, and the top movement)\n"
            "of the shaft of the minimum diameter at the proposed depth.\n"
            "\n"
            "The variable table (default: PROJECT.variables.csv beside the project) is\n"
            "a CSV file with one variable per row:\n"
            "  layer, parameter, distribution, cov, min, max\n"
            "  1, cu, lognormal, 0.30, ,\n"
            "  2, N, lognormal, 0.40, 0,\n"
            "  *, unit weight, normal, 0.05, ,\n"
            "  , water table, uniform, 0.2, ,\n"
            "layer: a layer number, * for every layer whose soil uses the parameter,\n"
            "empty for a value of the project. Parameters: cu, N, phi, delta, unit weight,\n"
            "Nc, alpha, qu, rock modulus, RQD, E, poisson, beta, fmax, qmax (per layer),\n"
            "water table, Ec. The project's value is the mean; the top and bottom\n"
            "values of a layer move by one factor. Distributions: normal, lognormal,\n"
            "uniform (cov is then the half-width as a fraction), truncated to min and\n"
            "max (project units, may be empty) and to the program's range of the value.\n"
            "\n"
            "  -n N           realisations (1 to 1000000).\n"
            "  --lhs          Latin hypercube sampling instead of plain Monte Carlo.\n"
            "  --seed S       the random seed (default 1); realisation i always draws\n"
            "                 from the stream (S, i), whatever the threads or shards.\n"
            "  --load Q       the load (tons or kN) for the probability of failure\n"
            "                 pf = P(QU < Q), its 95 % interval and the index beta; and\n"
            "                 with --settlement the load of the top movement.\n"
            "  --settlement   the top movement at the load (at the design capacity\n"
            "                 without --load) from the trend curve; takes longer.\n"
            "  --threads N    threads (default: every core).\n"
            "  -o OUT         writes OUT.csv (one row per realisation), OUT.txt (the\n"
            "                 summary), OUT-distribution.png and OUT-tornado.png\n"
            "                 (default OUT: PROJECT-reliability beside the project).\n"
            "  --json         the summary as JSON on standard output.\n"
            "  --plots KIND   png (default), svg or none.\n"
            "  --shard k/N    only block k of N of the realisations, into OUT.csv\n"
            "                 (default OUT: PROJECT-reliability-k); merge joins the\n"
            "                 shards into the table, summary and plots of the whole\n"
            "                 campaign, byte for byte those of a run without shards.\n"
            "\n"
            "A table fault is reported with its line and column. Ctrl-C stops the run\n"
            "and writes nothing. The exit status is 0 only when every file was written.\n",
            reliabilityCommand, makeDrawingApplication},
    Command{"loadtest", "read a measured load test, its capacity, keep it beside a project, calibrate",
            "usage: qarvo loadtest interpret FILE.csv [--fit-from LOAD] [--json]\n"
            "       qarvo loadtest attach PROJECT.kv8d FILE.csv [--name NAME]\n"
            "       qarvo loadtest list PROJECT.kv8d\n"
            "       qarvo loadtest calibrate PROJECT.kv8d [--test NAME] [--json]\n"
            "\n"
            "A measured test is a CSV file: header lines \"# key: value\" (name, type\n"
            "static or bidirectional, width, stiffness AE/L, and for a bidirectional\n"
            "test cell depth, modulus and weight above cell, each with its unit), then\n"
            "a column row with units and one row per point, the first at zero load:\n"
            "  # width: 36 in\n"
            "  # stiffness: 11500 kip/in\n"
            "  load (kip), movement (in)\n"
            "  0, 0\n"
            "  50, 0.021\n"
            "A bidirectional test has the columns load, upward and downward (the\n"
            "movements of the shaft above and below the cell). Columns are separated\n"
            "by commas, semicolons or tabs; with semicolons or tabs the decimal\n"
            "separator may be a comma. Units: load kN, MN, kip, ton (short ton),\n"
            "tonne; movement and lengths mm, cm, m, in, ft; stiffness kN/mm, kN/m,\n"
            "MN/m, kip/in, kip/ft; modulus kPa, MPa, GPa, psi, ksi.\n"
            "\n"
            "interpret  reads the load at which the curve of the top (for a\n"
            "           bidirectional test its equivalent top-down curve) meets the\n"
            "           Davisson offset limit (0.15 in + D/120, or 3.8 mm + D/120 for\n"
            "           a test in mm, cm or m), the offset line D/30, 5 % of the\n"
            "           width, and the ultimate loads of the Chin-Kondner, Decourt and\n"
            "           Hansen 80 % fits with their r2 and points, on the loading\n"
            "           branch only, in the file's units, as a table.\n"
            "  --fit-from LOAD  the fits take the points of the loading branch at this\n"
            "                   load or more (default: half the greatest load).\n"
            "  --json     the results for scripts: {\"units\": {\"load\", \"movement\"},\n"
            "             \"davisson\", \"offset_d30\", \"five_percent\": {\"load\",\n"
            "             \"movement\"} or null, \"chin\", \"decourt\", \"hansen80\":\n"
            "             {\"load\", \"r2\", \"points\"}, and for a bidirectional test\n"
            "             \"equivalent\": [[load, movement], ...]}; notes go to\n"
            "             standard error.\n"
            "attach     keeps the test with its points in PROJECT.kv8m beside the\n"
            "           project, under its name (--name, else the file's \"# name\",\n"
            "           else the file's name); a name the project's tests already\n"
            "           have is refused. The file is written whole or not at all.\n"
            "list       prints the project's tests: name, type, points and the\n"
            "           greatest load.\n"
            "calibrate  fits two factors, on the side and on the tip resistance of\n"
            "           the trend load-settlement pass (each from 0.2 to 5), so that\n"
            "           the project's first case carries the test's loads at its\n"
            "           movements (loading branch, least squares), and prints them\n"
            "           with the RMS misfit before and after and the calibrated\n"
            "           curve. --test names the test when the project has several.\n"
            "  --json     {\"side_factor\", \"tip_factor\", \"rms_before\", \"rms_after\",\n"
            "             \"points_used\", \"units\", \"calibrated\": [[load, movement], ...]}\n"
            "\n"
            "A fault of a file is reported with its line and column. The exit status\n"
            "is 0 on success, 1 when a file could not be read or written, 2 when the\n"
            "command line was wrong.\n",
            loadtestCommand, nullptr},
};

// Compares the whole word exactly and case-sensitively, so "Run" or "ru" find nothing and lead to
// the "is not a command" message in main. Returns a pointer into kCommands, which lives for the
// whole program, or nullptr when no entry matches.
const Command* findCommand(const QString& name) {
    for (const Command& c : kCommands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// Writes to whichever stream main chooses. That is standard output when help was asked for, and
// standard error when the command line was empty or named an unknown help topic. The summaries
// come from kCommands in table order, so the listing matches the commands main can run.
void printHelp(QTextStream& out) {
    out << "usage: qarvo [--help] [--version] COMMAND [ARGS...]\n\n"
           "Analyses drilled shafts under vertical load from Qarvo project files.\n\n"
           "Commands:\n";
    // The summaries in one column, two blanks after the longest name.
    qsizetype width = 0;
    // The width is the longest name plus two. "reliability" has 11 letters, so every name is
    // padded to 13 and each summary starts in the same column, two blanks after that name.
    // leftJustified only pads, so no name is cut.
    for (const Command& c : kCommands)
        width = std::max(width, QString::fromLatin1(c.name).size() + 2);
    for (const Command& c : kCommands)
        out << "  " << QString::fromLatin1(c.name).leftJustified(width) << c.summary << "\n";
    // The closing line points to per-command help, which main serves through the word "help" or
    // through COMMAND --help.
    out << "\nqarvo help COMMAND shows the usage of one command.\n";
}

// The application object of the command named first on the command line.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
    // Runs before any QCoreApplication exists, so it reads raw argv rather than
    // QCoreApplication::arguments and decodes argv[1] with fromLocal8Bit. Only the first word
    // decides. "qarvo plot x.kv8d" picks plot's factory, while "qarvo help plot" and "qarvo
    // --help" find no command under argv[1] and fall through to a plain application.
    const Command* command = argc > 1 ? findCommand(QString::fromLocal8Bit(argv[1])) : nullptr;
    // The factory's raw pointer is taken over by unique_ptr. argc and argv are passed on by
    // reference because Qt's application classes require argc to stay valid; both belong to main
    // and outlive the application.
    if (command && command->makeApplication)
        return std::unique_ptr<QCoreApplication>(command->makeApplication(argc, argv));
    // Also taken when argc is 1, so main has an application object even when it only prints the
    // help.
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

// Returns 0 on success and 2 for a wrong command line at this level: no arguments, an unknown
// command or an unknown help topic. Otherwise it returns whatever the command's run function
// returns.
int main(int argc, char* argv[]) {
    // Created first and held until main returns, because QCoreApplication::arguments below needs a
    // live application object. The unique_ptr destroys it on every return path.
    const auto app = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qarvo"));
    // QARVO_VERSION_TEXT must be a string literal for QStringLiteral. The same macro is printed
    // directly by --version, so both always agree.
    QCoreApplication::setApplicationVersion(QStringLiteral(QARVO_VERSION_TEXT));
    // mid(1) drops the program path. args is not const because takeFirst later removes the command
    // word from it.
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);

    // Only the first word is checked for --help or -h here; the same flags after a command word
    // are handled further down. With no arguments, the overview goes to standard error with status
    // 2, as for any usage error. An explicit request prints it to standard output with status 0,
    // so it can be piped.
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        printHelp(args.isEmpty() ? err : out);
        return args.isEmpty() ? 2 : 0;
    }
    // Recognised only as the first word. In "qarvo run --version", the flag stays among run's
    // arguments, since only --help and -h are intercepted later.
    if (args.first() == QLatin1String("--version")) {
        out << "qarvo " << QARVO_VERSION_TEXT << "\n";
        return 0;
    }
    // The command word is removed, so args holds only what follows it. Both the help lookup and
    // every run function see the list without it.
    const QString name = args.takeFirst();
    // "help" is a word of its own rather than an entry of kCommands, so it does not appear in the
    // listing. "qarvo help" prints the overview to standard output with status 0, and "qarvo help
    // plot" prints plot's usage with status 0. "qarvo help nope" prints the overview to standard
    // error with status 2. Words after the topic, as in "qarvo help plot extra", are ignored.
    if (name == QLatin1String("help")) {
        const Command* command = args.isEmpty() ? nullptr : findCommand(args.first());
        if (!command) {
            printHelp(args.isEmpty() ? out : err);
            return args.isEmpty() ? 0 : 2;
        }
        // Each usage text already ends in a newline, so nothing is added.
        out << command->usage;
        return 0;
    }
    // Looked up again, now through QCoreApplication's arguments rather than raw argv. For the
    // plain ASCII words of the table, both lookups find the same entry, so the factory chosen in
    // makeApplication matches the command run here.
    const Command* command = findCommand(name);
    if (!command) {
        // Status 2, the same status the loadtest actions use for usage errors, marks a wrong
        // command line.
        err << "qarvo: '" << name << "' is not a command (qarvo --help lists them)\n";
        return 2;
    }
    // Checked anywhere among the command's arguments and before the command runs. "qarvo plot
    // x.kv8d --graph -h" therefore shows plot's usage instead of looking for a graph named -h; no
    // command can receive --help or -h as an option value.
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        out << command->usage;
        return 0;
    }
    // The command's own return value becomes the process exit status, for example 0, 1 or 2 from
    // qarvo loadtest.
    return command->run(args);
}
