#include "run_sequence.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>

namespace {

const char* const kNamesFile = "names.dat";
const char* const kTzDiameterFile = "TZDIAM.DAT";

QString withExtension(const QString& projectFile, const char* extension) {
    const QFileInfo info(projectFile);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    return info.dir().filePath(base + QLatin1String(extension));
}

} // namespace

TRunFiles TRunFiles::forProject(const QString& projectFile) {
    TRunFiles f;
    f.project = projectFile;
    f.report = withExtension(projectFile, ".kv8o");
    f.plot = withExtension(projectFile, ".kv8p");
    f.notes = withExtension(projectFile, ".kv8r");
    f.tzListing = withExtension(projectFile, ".kv8z");
    f.qwListing = withExtension(projectFile, ".kv8w");
    f.tzCurves = withExtension(projectFile, ".kv8t");
    f.qwCurves = withExtension(projectFile, ".kv8q");
    f.loadDistribution = withExtension(projectFile, ".kv8l");
    return f;
}

TRunSequence::TRunSequence(QString engineFolder, QString version)
    : fEngineFolder(std::move(engineFolder)), fVersion(std::move(version)) {}

QString TRunSequence::engineFileName() { return QStringLiteral("libQarvo2017_DLL.so"); }

QString TRunSequence::describeResult(int resultCode) {
    switch (resultCode) {
    case 0: return QStringLiteral("the run finished normally");
    case 1: return QStringLiteral("the engine refused the call");
    case 2: return QStringLiteral("a t-z curve depth lies beyond the soil profile");
    case 3: return QStringLiteral("the run failed inside the engine");
    case 4: return QStringLiteral("the shaft tip lies beyond the soil profile");
    case 5: return QStringLiteral("the run's control file or one of its files could not be used");
    case 6: return QStringLiteral("the project data file could not be read");
    case 7: return QStringLiteral("no depth of the soil profile reaches the design load");
    default: return QStringLiteral("unknown result");
    }
}

TRunOutcome TRunSequence::run(const QString& projectFile) {
    TRunOutcome outcome;
    outcome.files = TRunFiles::forProject(QFileInfo(projectFile).absoluteFilePath());
    if (fLibrary) {
        // A run is in progress: its names.dat and scratch files stay untouched.
        outcome.status = TRunOutcome::Status::AlreadyRunning;
        outcome.message = QStringLiteral("Attempt to reinitialize DLL");
        return outcome;
    }
    QDir::setCurrent(QFileInfo(outcome.files.project).absolutePath());
    writeNamesFile(outcome.files);
    callEngine(outcome);
    if (outcome.status == TRunOutcome::Status::Completed)
        removeScratchFiles(outcome.files);
    fLibrary.reset();
    QFile::remove(QLatin1String(kNamesFile));
    return outcome;
}

bool TRunSequence::writeNamesFile(const TRunFiles& files) const {
    QFile out{QString::fromLatin1(kNamesFile)};
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QStringList paths = {files.project,   files.report,   files.plot,
                               files.notes,     files.tzListing, files.qwListing,
                               files.tzCurves,  files.qwCurves, files.loadDistribution};
    bool written = out.write(fVersion.toLatin1() + "\r\n") >= 0;
    for (const QString& path : paths)
        written = out.write(QFile::encodeName(path) + "\r\n") >= 0 && written;
    out.close();  // closed also when writing failed
    return written;
}

void TRunSequence::callEngine(TRunOutcome& outcome) {
    using Entry = std::int32_t (*)(std::int32_t);
    Entry entry = nullptr;
    fLibrary = std::make_unique<TDynamicLibrary>(QDir(fEngineFolder).filePath(engineFileName()));
    try {
        fLibrary->open();
        entry = reinterpret_cast<Entry>(fLibrary->findProcedure("IQARVO"));
    } catch (const EDLLError&) {
        entry = nullptr;
    }
    if (!entry) {
        fLibrary.reset();
        outcome.status = TRunOutcome::Status::EngineUnavailable;
        outcome.message = QStringLiteral("Attempt to initialize DLL failed");
        return;
    }
    outcome.resultCode = entry(kRunRequest);
}

void TRunSequence::removeScratchFiles(const TRunFiles& files) {
    QFile::remove(QLatin1String(kTzDiameterFile));
    for (const QString& scratch : {files.qwListing, files.tzCurves, files.qwCurves, files.loadDistribution})
        QFile::remove(scratch);
}
