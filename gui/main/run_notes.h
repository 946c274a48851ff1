// The first error a run's notes hold, for the message that tells the user
// how the run ended. The engine writes an error either as a block under a
// banner ("*****ERROR*****") followed by its sentences up to an empty line,
// as one line beginning "ERROR:", or, when the profile is too shallow, as
// the line "*** NEED ANOTHER SOIL LAYER ***".
#pragma once

#include <QString>
#include <QStringList>

// The first error of the run notes text `lines`, its sentences joined by
// blanks; empty when there is none.
QString FirstRunError(const QStringList& lines);
// The same for a run notes file; empty when it cannot be read.
QString FirstRunError(const QString& notesFile);
