// A subcommand of the qarvo runner: its name, a one-line summary, its usage
// text and the function that carries it out.
#pragma once

// Where the subcommands find the engine: beside the program or in the
// installed private library folder.
#include "engine_location.h"

#include <QStringList>

class QCoreApplication;

struct Command {
    const char* name;
    const char* summary;
    const char* usage;
    int (*run)(const QStringList& arguments);
    // The application object the command runs in; null for the plain
    // QCoreApplication. Commands that draw make their own, so that the others
    // never load a window system.
    QCoreApplication* (*makeApplication)(int& argc, char** argv);
};

// qarvo run PROJECT.kv8d...
int runCommand(const QStringList& arguments);

// qarvo check PROJECT...
int checkCommand(const QStringList& arguments);

// qarvo convert OLD.kvd [-o NEW.kv8d] [--from 2012|6.0]
int convertCommand(const QStringList& arguments);

// qarvo plot PROJECT.kv8d [--graph NAME]... [--size WxH] [-o FOLDER]
int plotCommand(const QStringList& arguments);
// qarvo export PROJECT.kv8d -o BOOK.xlsx [--graph NAME]...
int exportCommand(const QStringList& arguments);

// qarvo draw PROJECT.kv8d [--omit-hatches] -o FILE.png|FILE.pdf [--size WxH]
int drawCommand(const QStringList& arguments);

// qarvo report PROJECT.kv8d -o FILE.pdf|FILE.html|FILE.odt [--run] [--prepared-by NAME] [--checked-by NAME]
int reportCommand(const QStringList& arguments);
// qarvo import LOG.ags --list | --hole ID -o PROJECT.kv8d [--units si|english] [--map MAP.csv]
int importCommand(const QStringList& arguments);
// qarvo reliability PROJECT.kv8d --vars VARS.csv -n N ... | merge SHARD.csv... -o OUT
int reliabilityCommand(const QStringList& arguments);
// qarvo loadtest interpret FILE.csv | attach PROJECT.kv8d FILE.csv | list PROJECT.kv8d
int loadtestCommand(const QStringList& arguments);

// A QGuiApplication on the offscreen platform.
QCoreApplication* makeDrawingApplication(int& argc, char** argv);
