#include "private_run_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

const char* const kNamesFile = "names.dat";
// The engine's working listings, which stay beside the project after a run.
const char* const kWorkingListings[] = {"CHART.DAT", "TZDATA.DAT", "ROCKMSG.DAT"};
constexpr qint64 kCopyBlock = qint64(1) << 20;

QString folderOf(const QString& file) { return QFileInfo(file).absolutePath(); }

// The engine takes each path from one line of names.dat, cut after 255
// bytes and without trailing blanks.
bool usableByEngine(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return bytes.size() <= TPrivateRunFolder::kMaxEnginePath && !bytes.contains('\n') &&
           !bytes.contains('\r') && !bytes.endsWith(' ');
}

bool usableByEngine(const TRunFiles& files) {
    for (const QString& path : files.ControlPaths())
        if (!usableByEngine(path))
            return false;
    return true;
}

bool holdsLineBreak(const QString& path) {
    return path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'));
}

QString withFinalSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Copies `source` into a new file with a temporary name in the folder of
// `target`, so that it can replace `target` by renaming. Sets `staged` to
// its path; returns the reason of a failure, empty on success.
QString copyBeside(const QString& source, const QString& target, QString& staged) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    QTemporaryFile out(QDir(folderOf(target)).filePath(QStringLiteral(".qarvo-XXXXXX")));
    if (!out.open())
        return out.errorString();
    while (!in.atEnd()) {
        const QByteArray block = in.read(kCopyBlock);
        if (block.isEmpty() && in.error() != QFileDevice::NoError)
            return in.errorString();
        if (out.write(block) != block.size())
            return out.errorString();
    }
    if (!out.flush())
        return out.errorString();
    out.setPermissions(in.permissions());
    out.close();
    if (out.error() != QFileDevice::NoError)
        return out.errorString();
    out.setAutoRemove(false);
    staged = out.fileName();
    return {};
}

// Puts `from` in the place of `to` in one step, replacing an existing file.
bool replaceByRename(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

TPrivateRunFolder::TPrivateRunFolder(TRunFiles project) : fProject(std::move(project)) {}

TPrivateRunFolder::~TPrivateRunFolder() = default;

QString TPrivateRunFolder::Path() const { return fDir ? fDir->path() : QString(); }

QString TPrivateRunFolder::Prepare(const QString& version) {
    const QString projectFolder = folderOf(fProject.project);
    if (holdsLineBreak(fProject.project))
        return QStringLiteral("The project's path holds a line break, which the run's control file "
                              "cannot carry: %1")
            .arg(fProject.project);
    if (!QFileInfo(projectFolder).isWritable())
        return QStringLiteral("The project's folder %1 is not writable: the run's results cannot be "
                              "written there")
            .arg(projectFolder);
    if (QString problem = createFolder(); !problem.isEmpty())
        return problem;
    // A plain copy: the working folder is thrown away after the run, so its
    // copy of the project needs no flush to the disk (which QFile::copy does).
    std::error_code failure;
    std::filesystem::copy_file(QFile::encodeName(fProject.project).toStdString(),
                               QFile::encodeName(fPrivate.project).toStdString(), failure);
    if (failure)
        return QStringLiteral("The project file %1 cannot be copied into the run's working folder: %2")
            .arg(fProject.project, QString::fromLocal8Bit(failure.message()));
    return writeControlFile(version);
}

QString TPrivateRunFolder::createFolder() {
    const QString candidates[] = {
        QDir(folderOf(fProject.project)).filePath(QStringLiteral(".qarvo-run-XXXXXX")),
        QDir(QDir::tempPath()).filePath(QStringLiteral("qarvo-run-XXXXXX")),
    };
    const QString projectName = QFileInfo(fProject.project).fileName();
    for (const QString& candidate : candidates) {
        // The folder's name will have the template's length.
        if (!usableByEngine(TRunFiles::forProject(QDir(candidate).filePath(projectName))))
            continue;
        auto dir = std::make_unique<QTemporaryDir>(candidate);
        if (!dir->isValid())
            return QStringLiteral("The run's working folder %1 cannot be created: %2")
                .arg(candidate, dir->errorString());
        fInProjectFolder = &candidate == &candidates[0];
        fPrivate = TRunFiles::forProject(QDir(dir->path()).filePath(projectName));
        fDir = std::move(dir);
        return {};
    }
    return QStringLiteral("The project's file name is too long for a run: the engine takes paths of "
                          "at most %1 characters: %2")
        .arg(kMaxEnginePath)
        .arg(projectName);
}

QString TPrivateRunFolder::writeControlFile(const QString& version) const {
    QByteArray text = version.toLatin1() + "\r\n";
    for (const QString& path : fPrivate.ControlPaths())
        text += QFile::encodeName(path) + "\r\n";
    // The report names the project's folder as the files' location.
    text += QFile::encodeName(withFinalSeparator(folderOf(fProject.project))) + "\r\n";
    QFile out(QDir(fDir->path()).filePath(QLatin1String(kNamesFile)));
    const bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         out.write(text) == text.size() && out.flush();
    out.close();
    if (!written || out.error() != QFileDevice::NoError)
        return QStringLiteral("The run's control file %1 cannot be written: %2")
            .arg(out.fileName(), out.errorString());
    return {};
}

QString TPrivateRunFolder::PlaceResults() const {
    struct Move {
        QString from, to;
    };
    std::vector<Move> moves;
    const QStringList from = fPrivate.Results();
    const QStringList to = fProject.Results();
    for (qsizetype i = 0; i < from.size(); ++i)
        moves.push_back({from[i], to[i]});
    for (const char* name : kWorkingListings)
        if (QFile::exists(QDir(fDir->path()).filePath(QLatin1String(name))))
            moves.push_back({QDir(fDir->path()).filePath(QLatin1String(name)),
                             QDir(folderOf(fProject.project)).filePath(QLatin1String(name))});

    // First every file is brought onto the project's file system, so that
    // nothing is replaced unless every result can be.
    std::vector<QString> staged;
    const auto removeStagedCopies = [&](std::size_t first) {
        if (!fInProjectFolder)
            for (std::size_t i = first; i < staged.size(); ++i)
                QFile::remove(staged[i]);
    };
    for (const Move& move : moves) {
        QString path = move.from;
        if (!fInProjectFolder) {
            if (const QString problem = copyBeside(move.from, move.to, path); !problem.isEmpty()) {
                removeStagedCopies(0);
                return QStringLiteral("The results cannot be placed beside the project: %1: %2")
                    .arg(move.to, problem);
            }
        }
        staged.push_back(path);
    }
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (!replaceByRename(staged[i], moves[i].to)) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            removeStagedCopies(i);
            return QStringLiteral("The results cannot be placed beside the project: %1: %2")
                .arg(moves[i].to, reason);
        }
    return {};
}
