// The example projects installed with the program, and the copies of them
// that File > Open Example opens: an installed example is never opened
// itself, so that neither a save nor a run writes into the installation.
#pragma once

#include <QString>

#include <vector>

struct TExampleProject {
    QString file;  // full path of the installed project
    QString title; // the project's title, its file's first line
};

// The folder of the examples for a program in `programFolder`: examples/
// beside the program in the build tree, else ../share/qarvo/examples
// relative to it (the installed layout).
QString ExamplesFolder(const QString& programFolder);

// The projects (*.kv8d) of `folder`, by file name.
std::vector<TExampleProject> ListExamples(const QString& folder);

// The folder the copies go to: "Qarvo Examples" in the user's documents.
QString ExampleCopiesFolder();

// Copies `example` into `folder` (created when missing) under its own name,
// or under "NAME (2).kv8d" and so on when a different file has that name,
// so that a copy the user changed is never overwritten; an equal copy is
// reused. Returns the copy's path, or empty with `error` set.
QString CopyExampleInto(const QString& example, const QString& folder, QString& error);
