// Writing the calculation report: a PDF with a header and a footer on
// every page and the figures as vector graphics, an HTML page with the
// figures embedded as SVG, or an ODT text document with the figures as
// pictures. The kind follows the file's extension (.pdf, .html or .htm,
// .odt). A file is written whole or not at all.
#pragma once

#include "report_data.h"

#include <QString>

#include <functional>
#include <optional>

// The kind of report a file name asks for, none for another extension.
enum class TReportKind { Pdf, Html, Odt };
std::optional<TReportKind> ReportKindOf(const QString& fileName);

struct TReportWritten {
    QString error; // empty when written
    int pages = 0; // of a PDF
};

// Told of each PDF page before it is painted (from 0, of `pages`); false
// stops the writing, which then leaves no file and says it was stopped.
using TReportProgress = std::function<bool(int page, int pages)>;

TReportWritten WriteReport(const TReportData& data, const TReportSigners& signers, const QString& fileName,
                           const TReportProgress& progress = {});
