// The pieces of HTML the calculation report is written in: escaped text,
// paragraphs, headings, framed tables and boxes.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace reporthtml {

QString escaped(const QString& text);
QString cell(const QString& text, const char* tag = "td");
QString row(const QStringList& cells, const char* tag = "td");
// A table across the page with a frame round every cell; headings in the
// first row when given.
QString table(const QStringList& headings, const std::vector<QStringList>& rows);
QString heading(const QString& text, int level = 2);
QString paragraph(const QString& text);
// A box around important text: a one-cell table with a frame.
QString boxed(const QString& innerHtml);

} // namespace reporthtml
