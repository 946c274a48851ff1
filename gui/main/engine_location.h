// Where the programs find the engine library and the manuals: beside the
// program in the build tree, or in the installed layout relative to it
// (bin/ -> lib/qarvo/ for the engine, bin/ -> share/doc/qarvo/ for the
// manuals), so that neither needs LD_LIBRARY_PATH or a fixed prefix.
#pragma once

#include <QString>

// The folder that holds the engine library for a program in
// `programFolder`: that folder when the library lies there, otherwise
// ../lib/qarvo relative to it when the library lies there, otherwise
// `programFolder` itself (the run then reports the missing library there).
QString EngineFolder(const QString& programFolder);

// The full path of the help or manual file `name` for a program in
// `programFolder`: beside the program when it is there, otherwise in
// ../share/doc/qarvo when it is there, otherwise beside the program.
QString HelpFilePath(const QString& programFolder, const QString& name);
