// The short names of the nine soil types ("sand", "clay", ..., code 1
// first), as scripts, the boring log import and its type mappings name them,
// beside the captions of the layer table.
#pragma once

#include <QString>
#include <QStringList>

const QStringList& SoilTypeShortNames();
// The short name of a code 1..9; "unknown" for any other.
QString SoilTypeShortName(int code);
// The code of a short name, exactly as written; 0 when none has it.
int SoilTypeCodeOfName(const QString& name);
// The code of a soil type as a person writes it: its code ("2"), its short
// name or its caption in the layer table, in any letter case; 0 when none.
int SoilTypeCodeOfText(const QString& text);
