// qarvo reliability: realisations of a project with uncertain soil
// parameters through the in-process analysis, their table, summary and
// plots; shards of a campaign and their merge.
#include "command.h"
#include "interruption.h"
#include "command_line.h"
#include "reliability_plots.h"
#include "whole_file.h"

#include "campaign_plan.h"
#include "reliability_summary.h"
#include "result_table.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace {

using namespace qarvo::reliability;

// The parsed run. Without options it means 10000 Monte Carlo realisations from seed 1, no load, no
// shard and PNG plots; threads stays 0 unless --threads gives 1 to 1024.
struct TReliabilityRequest {
    QString project;
    QString variables;
    QString out;
    std::size_t realisations = 10000;
    std::uint64_t seed = 1;
    Sampling sampling = Sampling::MonteCarlo;
    std::optional<double> load;
    bool settlement = false;
    int threads = 0;
    std::optional<Shard> shard;
    bool json = false;
    QString plots = QStringLiteral("png");
};

// The file's base path without its extension: /a/b/site for /a/b/site.kv8d.
QString basePath(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName());
}

// Accepts only numbers above zero: "2.5" passes, while "0", "-2" and text fail. The negated
// comparison also rejects NaN, since every comparison with NaN is false.
bool readNumber(const QString& text, const QString& option, double& value, QString& error) {
    bool ok = false;
    value = text.toDouble(&ok);
    if (!ok || !(value > 0.0))
        error = option + QStringLiteral(" takes a positive number, not '%1'").arg(text);
    return ok && value > 0.0;
}

// Expects k/N with one to six digits each. The captures are read before the match is tested, but
// the hasMatch test runs first in the condition, so a failed match never uses them. With 10000
// realisations "3/4" passes, "5/4" fails because k > N, and "4/4" fails under -n 3 because N
// exceeds the realisations.
bool readShard(const QString& text, std::size_t realisations, std::optional<Shard>& shard, QString& error) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,6})/(\\d{1,6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const int k = match.captured(1).toInt();
    const int of = match.captured(2).toInt();
    if (!match.hasMatch() || k < 1 || k > of || static_cast<std::size_t>(of) > realisations) {
        error = QStringLiteral("--shard takes k/N with 1 <= k <= N <= the realisations, not '%1'").arg(text);
        return false;
    }
    shard = Shard{k, of};
    return true;
}

// `ok` is shared by the three options, but each one that is present sets it afresh before it is
// tested. -n runs from 1 to kMostRealisations, --seed takes any unsigned 64-bit value including 0,
// and --threads runs from 1 to 1024.
bool readCounts(const TCommandLine& line, TReliabilityRequest& r, QString& error) {
    bool ok = true;
    if (line.has(QStringLiteral("-n"))) {
        const qulonglong n = line.value(QStringLiteral("-n")).toULongLong(&ok);
        if (!ok || n == 0 || n > kMostRealisations) {
            error = QStringLiteral("-n takes a number of realisations from 1 to %1").arg(kMostRealisations);
            return false;
        }
        r.realisations = static_cast<std::size_t>(n);
    }
    if (line.has(QStringLiteral("--seed"))) {
        r.seed = line.value(QStringLiteral("--seed")).toULongLong(&ok);
        if (!ok) {
            error = QStringLiteral("--seed takes a whole number from 0 to 18446744073709551615");
            return false;
        }
    }
    if (line.has(QStringLiteral("--threads"))) {
        r.threads = line.value(QStringLiteral("--threads")).toInt(&ok);
        if (!ok || r.threads < 1 || r.threads > 1024) {
            error = QStringLiteral("--threads takes a number from 1 to 1024");
            return false;
        }
    }
    return true;
}

std::optional<TReliabilityRequest> parseArguments(const QStringList& arguments, QString& error) {
    const auto line = ReadCommandLine(arguments,
                                      {QStringLiteral("--vars"), QStringLiteral("-n"), QStringLiteral("--seed"),
                                       QStringLiteral("--load"), QStringLiteral("--threads"), QStringLiteral("-o"),
                                       QStringLiteral("--shard"), QStringLiteral("--plots")},
                                      {QStringLiteral("--lhs"), QStringLiteral("--settlement"), QStringLiteral("--json")},
                                      error);
    if (!line)
        return std::nullopt;
    TReliabilityRequest r;
    r.project = line->project;
    // Without --vars the table sits beside the project: /a/b/site.kv8d reads
    // /a/b/site.variables.csv.
    r.variables = line->has(QStringLiteral("--vars")) ? line->value(QStringLiteral("--vars"))
                                                       : basePath(r.project) + QStringLiteral(".variables.csv");
    r.sampling = line->has(QStringLiteral("--lhs")) ? Sampling::LatinHypercube : Sampling::MonteCarlo;
    r.settlement = line->has(QStringLiteral("--settlement"));
    r.json = line->has(QStringLiteral("--json"));
    if (!readCounts(*line, r, error))
        return std::nullopt;
    if (line->has(QStringLiteral("--load"))) {
        double load = 0.0;
        if (!readNumber(line->value(QStringLiteral("--load")), QStringLiteral("--load"), load, error))
            return std::nullopt;
        r.load = load;
    }
    // This must come after readCounts, because the shard count is checked against the realisations
    // that -n may have changed.
    if (line->has(QStringLiteral("--shard")) &&
        !readShard(line->value(QStringLiteral("--shard")), r.realisations, r.shard, error))
        return std::nullopt;
    if (line->has(QStringLiteral("--plots")))
        r.plots = line->value(QStringLiteral("--plots"));
    if (r.plots != QLatin1String("png") && r.plots != QLatin1String("svg") && r.plots != QLatin1String("none")) {
        error = QStringLiteral("--plots takes png, svg or none");
        return std::nullopt;
    }
    // The default output is /a/b/site-reliability. A shard without -o becomes
    // /a/b/site-reliability-3 for its number, so shards of one campaign written to one folder
    // don't overwrite each other; an explicit -o is used as given.
    r.out = line->has(QStringLiteral("-o")) ? line->value(QStringLiteral("-o"))
                                            : basePath(r.project) + QStringLiteral("-reliability");
    if (r.shard && !line->has(QStringLiteral("-o")))
        r.out += QStringLiteral("-%1").arg(r.shard->number);
    return r;
}

std::optional<QByteArray> readWholeFile(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": cannot be read (%1)").arg(file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

// The project and its variables bound together; on a fault `error` holds
// one line per fault, each naming the file.
std::optional<ShaftModel> readModel(const TReliabilityRequest& r, QString& error) {
    // The variables table is read only once the project file has been read. The setup's faults are
    // gathered into one message, one line per fault, each prefixed with the file it came from.
    const auto projectText = readWholeFile(r.project, error);
    if (!projectText)
        return std::nullopt;
    const auto tableText = readWholeFile(r.variables, error);
    if (!tableText)
        return std::nullopt;
    ModelSetup setup = setUpModel(projectText->toStdString(), tableText->toStdString(), {r.settlement, r.load});
    QStringList faults;
    if (!setup.projectError.empty())
        faults << r.project + QStringLiteral(": ") + QString::fromStdString(setup.projectError);
    for (const TableFault& fault : setup.tableFaults)
        faults << r.variables + QStringLiteral(": ") + QString::fromStdString(faultText(fault));
    error = faults.join(QLatin1Char('\n'));
    return std::move(setup.model);
}

// "1234/10000 realisations, 3 s left" on standard error, over itself; only
// on a terminal.
ProgressReport progressLine(std::size_t total) {
    // When standard error isn't a terminal, no report is returned, so logs don't fill with
    // carriage returns. The timer lives behind a shared pointer, so every copy of the callback
    // reads the same clock.
    if (!isatty(STDERR_FILENO))
        return {};
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer, total](std::size_t done) {
        const double seconds = static_cast<double>(timer->elapsed()) / 1000.0;
        // Time left scales the elapsed time by the share still to do: 1234 of 10000 done after 10
        // s gives 10 × 8766 / 1234 ≈ 71 s.
        const double left = done > 0 ? seconds * static_cast<double>(total - done) / static_cast<double>(done) : 0.0;
        // "\r" goes back over the previous report, and the trailing spaces blank out any longer
        // text left behind; the newline comes only with the last realisation.
        QTextStream(stderr) << QStringLiteral("\r%1/%2 realisations, %3 s left  ").arg(done).arg(total).arg(qRound(left))
                            << (done == total ? "\n" : "") << Qt::flush;
    };
}

bool writeText(const QString& path, const std::string& text, QTextStream& err) {
    // WriteWholeFile yields failure text only when the write fails; no value means the file was
    // written.
    if (const auto failure = WriteWholeFile(path, QByteArray::fromStdString(text))) {
        err << path << ": cannot be written (" << *failure << ")\n";
        return false;
    }
    return true;
}

// OUT.csv, OUT.txt and the plots of a whole campaign; the summary on
// standard output, as text or JSON.
int writeCampaign(const ResultTable& table, const QString& out, bool json, const QString& plots) {
    QTextStream stdOut(stdout);
    QTextStream err(stderr);
    const ReliabilitySummary summary = summarise(table);
    const std::string text = summaryText(summary);
    QStringList written = {out + QStringLiteral(".csv"), out + QStringLiteral(".txt")};
    // The CSV is written first; if it fails, the text summary isn't attempted. A plot failure
    // further down returns 1 while the CSV and text already stay on disk.
    if (!writeText(written[0], resultTableText(table.run, table.rows), err) || !writeText(written[1], text, err))
        return 1;
    if (plots != QLatin1String("none")) {
        QString error;
        const QStringList images = WriteReliabilityPlots(table, out, plots, error);
        if (!error.isEmpty()) {
            err << error << "\n";
            return 1;
        }
        written << images;
    }
    // Output is printed only after every file is written. JSON stands alone, while text is
    // followed by the list of files written, one per line.
    stdOut << QString::fromStdString(json ? summaryJson(summary) : text);
    if (!json)
        stdOut << "\n" << written.join(QLatin1Char('\n')) << "\n";
    return 0;
}

int runReliability(const TReliabilityRequest& r) {
    QTextStream err(stderr);
    QString error;
    const std::optional<ShaftModel> model = readModel(r, error);
    if (!model) {
        err << error << "\n";
        return 1;
    }
    const CampaignSettings settings{QFileInfo(r.project).fileName().toStdString(), r.realisations, r.seed,
                                    r.sampling, r.shard, r.threads};
    // Interrupts are caught before the campaign starts, so Ctrl-C sets the flag runCampaign polls
    // and the run stops with no result rather than a partial one.
    CatchInterrupts();
    // The progress total is the realisations this process runs: the whole campaign, or just this
    // shard's block.
    const CampaignBlock block = r.shard ? shardBlock(r.realisations, *r.shard) : CampaignBlock{0, r.realisations, 0};
    const std::optional<ResultTable> table = runCampaign(*model, settings, &InterruptRequested(), progressLine(block.count));
    if (!table) {
        err << "qarvo reliability: interrupted; nothing was written\n";
        // 130 is the shell's usual exit status for a run stopped by SIGINT (128 + 2).
        return 130;
    }
    if (!r.shard)
        return writeCampaign(*table, r.out, r.json, r.plots);
    // A shard writes only its CSV table; the summary and plots come from merging all the shards.
    const QString path = r.out + QStringLiteral(".csv");
    if (!writeText(path, resultTableText(table->run, table->rows), err))
        return 1;
    QTextStream(stdout) << path << "\n";
    return 0;
}

int mergeShards(const QStringList& arguments) {
    QTextStream err(stderr);
    QStringList files;
    QString out;
    QString plots = QStringLiteral("png");
    bool json = false;
    // Options are read by hand here. An "-o" or "--plots" with no value after it fails the first
    // test and is then reported as an unknown option; anything not starting with "-" is taken as a
    // shard's table.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if ((a == QLatin1String("-o") || a == QLatin1String("--plots")) && i + 1 < arguments.size())
            (a == QLatin1String("-o") ? out : plots) = arguments[++i];
        else if (a == QLatin1String("--json"))
            json = true;
        else if (a.startsWith(QLatin1Char('-'))) {
            err << "qarvo reliability merge: unknown option " << a << " (qarvo help reliability)\n";
            return 2;
        } else
            files << a;
    }
    if (plots != QLatin1String("png") && plots != QLatin1String("svg") && plots != QLatin1String("none")) {
        err << "qarvo reliability merge: --plots takes png, svg or none (qarvo help reliability)\n";
        return 2;
    }
    if (files.isEmpty() || out.isEmpty()) {
        err << "qarvo reliability merge: name the shards' tables and -o OUT (qarvo help reliability)\n";
        return 2;
    }
    std::vector<ResultTable> shards;
    // Every table is read and parsed before anything is merged, so one bad shard stops the merge
    // with its file named and nothing written.
    for (const QString& file : files) {
        QString error;
        const auto text = readWholeFile(file, error);
        if (!text) {
            err << error << "\n";
            return 1;
        }
        try {
            shards.push_back(readResultTable(text->toStdString()));
        } catch (const std::exception& e) {
            err << file << ": " << e.what() << "\n";
            return 1;
        }
    }
    try {
        // The merge can throw too, so it shares the catch with writing the merged campaign.
        return writeCampaign(mergeResultTables(std::move(shards)), out, json, plots);
    } catch (const std::exception& e) {
        err << "qarvo reliability merge: " << e.what() << "\n";
        return 1;
    }
}

} // namespace

int reliabilityCommand(const QStringList& arguments) {
    // Only a first word of "merge" switches to merging; any other first word is taken as part of a
    // run's command line. Usage errors exit with 2, as do those of merge.
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("merge"))
        return mergeShards(arguments.mid(1));
    QString error;
    const auto request = parseArguments(arguments, error);
    if (!request) {
        QTextStream(stderr) << "qarvo reliability: " << error << " (qarvo help reliability)\n";
        return 2;
    }
    return runReliability(*request);
}
