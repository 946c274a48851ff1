// TPrivateRunFolder: the working folder of one engine run. The engine reads
// names.dat from the current directory and keeps working files of fixed
// names there, so two runs that shared the project's folder would overwrite
// each other's files. Every run therefore works in a fresh folder of its
// own: the project file is copied into it, names.dat names the run's files
// there, and when the run is over its results are moved beside the project,
// each replacing the old file in one step. The folder and whatever the run
// left in it are removed with the object.
//
// The folder lies inside the project's folder, so that the results move by
// renaming, unless the paths there are too long for the engine's control
// file; then it lies in the system's temporary folder and the results are
// copied next to the project under temporary names and renamed from there.
#pragma once

#include "run_sequence.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TPrivateRunFolder {
public:
    // `project` holds the final paths of the run's files beside the project.
    explicit TPrivateRunFolder(TRunFiles project);
    ~TPrivateRunFolder();
    TPrivateRunFolder(const TPrivateRunFolder&) = delete;
    TPrivateRunFolder& operator=(const TPrivateRunFolder&) = delete;

    // Creates the folder, copies the project file into it and writes
    // names.dat. Returns why the run cannot go on, empty when it can. A
    // refusal leaves nothing beside the project.
    QString Prepare(const QString& version);

    QString Path() const;
    // The run's files inside the folder: the project's names, this folder.
    const TRunFiles& Files() const { return fPrivate; }

    // Moves the run's results beside the project: the report, the run notes,
    // the plot data file, the t-z listing and the engine's working listings.
    // Each replaces the old file in one step (a rename). All of them are on
    // the project's file system before the first is renamed, so a copy that
    // fails (a full disk) replaces nothing. Returns the reason of a failure,
    // empty on success.
    QString PlaceResults() const;

    // The longest path, in bytes, that the engine takes from names.dat.
    static constexpr qsizetype kMaxEnginePath = 255;

private:
    QString createFolder();
    QString writeControlFile(const QString& version) const;

    TRunFiles fProject;
    TRunFiles fPrivate;
    std::unique_ptr<QTemporaryDir> fDir;
    bool fInProjectFolder = false;
};
