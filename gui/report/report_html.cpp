/*
 * Small builders of HTML strings for the report body. Every one escapes the text it is given,
 * except boxed, which wraps HTML already built. table is put together from row, and row from cell.
 */
#include "report_html.h"

namespace reporthtml {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString cell(const QString& text, const char* tag) {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), escaped(text));
}

QString row(const QStringList& cells, const char* tag) {
    QString html = QStringLiteral("<tr>");
    for (const QString& text : cells)
        html += cell(text, tag);
    return html + QStringLiteral("</tr>");
}

QString table(const QStringList& headings, const std::vector<QStringList>& rows) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    // With no headings the table starts straight with its data rows.
    if (!headings.isEmpty())
        html += row(headings, "th");
    for (const QStringList& cells : rows)
        html += row(cells);
    return html + QStringLiteral("</table>");
}

QString heading(const QString& text, int level) {
    return QStringLiteral("<h%1>%2</h%1>").arg(level).arg(escaped(text));
}

QString paragraph(const QString& text) { return QStringLiteral("<p>") + escaped(text) + QStringLiteral("</p>"); }

QString boxed(const QString& innerHtml) {
    // The inner HTML is inserted unescaped, so callers escape their text first.
    return QStringLiteral("<table border=\"2\" cellspacing=\"0\" cellpadding=\"6\" width=\"100%\"><tr><td>") +
           innerHtml + QStringLiteral("</td></tr></table>");
}

} // namespace reporthtml
