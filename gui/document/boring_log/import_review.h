// The review of an import: for every layer where its type and each of its
// values came from (which group and rows, averaged over which depths) and
// what was defaulted or left to the analysis, then the water table, the
// shaft and the file's messages. It is shown before the import is accepted
// and kept beside the project as NAME.import.txt.
#pragma once

#include "boring_profile.h"
#include "program_data.h"

#include <optional>

// The first line of the review's text layout, with its version.
inline constexpr const char* kImportReviewHeader = "Qarvo boring log import review, layout 1";

// The review of a profile as written into `project`, numbers in its units;
// `projectNotes` are the assumptions of the writing.
QString ImportReview(const TBoringProfile& profile, const TProgramData& project, const QStringList& projectNotes);

// The review's file beside a project: NAME.import.txt.
QString ImportReviewPath(const QString& projectFile);

// Writes the review whole or not at all; the reason when it could not.
std::optional<QString> WriteImportReview(const QString& projectFile, const QString& review);

// The lines of the review kept beside a project, after its header line, for
// the calculation report. None when there is no review (`error` empty) or
// it cannot be read or is not of this layout (`error` says where).
std::optional<QStringList> ReadImportReview(const QString& projectFile, QString& error);
// The same from the review's text; `name` names it in the message.
std::optional<QStringList> ReadImportReviewText(const QByteArray& text, const QString& name, QString& error);
