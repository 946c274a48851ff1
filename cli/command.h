// A subcommand of the qarvo runner: its name, a one-line summary, its usage
// text and the function that carries it out.
#pragma once

#include <QStringList>

struct Command {
    const char* name;
    const char* summary;
    const char* usage;
    int (*run)(const QStringList& arguments);
};

// qarvo run PROJECT.kv8d...
int runCommand(const QStringList& arguments);

// qarvo check PROJECT...
int checkCommand(const QStringList& arguments);

// qarvo convert OLD.kvd [-o NEW.kv8d] [--from 2012|6.0]
int convertCommand(const QStringList& arguments);
