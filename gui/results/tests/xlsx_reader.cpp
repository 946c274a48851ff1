/*
 * Reads parts of an .xlsx by running unzip -p on each one and parsing the XML it prints. Nothing
 * is cached, so every query unpacks its parts again. A sheet is found by name in workbook.xml, and
 * its id is then resolved through the workbook's relationships. Cells of type s are looked up in
 * sharedStrings.xml. A chart sheet's chart is reached through two hops: from the sheet to its
 * drawing, then from the drawing to the chart.
 */
#include "xlsx_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>

namespace {

// The relationships file of a part: xl/chartsheets/sheet1.xml ->
// xl/chartsheets/_rels/sheet1.xml.rels.
QString relationshipsOf(const QString& part) {
    const QFileInfo info(part);
    return info.path() + QStringLiteral("/_rels/") + info.fileName() + QStringLiteral(".rels");
}

// Targets are relative to the folder of the part that names them. From xl/drawings/drawing1.xml,
// ../charts/chart1.xml becomes xl/charts/chart1.xml once cleanPath folds the "..".
QString resolved(const QString& fromPart, const QString& target) {
    return QDir::cleanPath(QFileInfo(fromPart).path() + QLatin1Char('/') + target);
}

} // namespace

TXlsxReader::TXlsxReader(QString file) : fFile(std::move(file)) {}

QByteArray TXlsxReader::Part(const QString& name) const {
    QProcess unzip;
    // unzip must be on the PATH. If it cannot start or run, the output is empty and every query
    // sees empty XML.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), fFile, name});
    // QProcess waits 30 seconds by default.
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
}

QStringList TXlsxReader::SheetNames() const {
    QStringList names;
    QXmlStreamReader xml(Part(QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("sheet"))
            names << xml.attributes().value(QLatin1String("name")).toString();
    return names;
}

QString TXlsxReader::sheetPart(const QString& sheet) const {
    QString id;
    QXmlStreamReader workbook(Part(QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd())
        if (workbook.readNext() == QXmlStreamReader::StartElement &&
            workbook.name() == QLatin1String("sheet") &&
            workbook.attributes().value(QLatin1String("name")) == sheet)
            id = workbook.attributes().value(QLatin1String("r:id")).toString();
    QXmlStreamReader rels(Part(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!rels.atEnd())
        if (rels.readNext() == QXmlStreamReader::StartElement &&
            rels.attributes().value(QLatin1String("Id")) == id)
            return resolved(QStringLiteral("xl/workbook.xml"),
                            rels.attributes().value(QLatin1String("Target")).toString());
    return {};
}

QString TXlsxReader::firstRelationship(const QString& part) const {
    // Relationships are taken in document order, so only the first counts.
    QXmlStreamReader rels(Part(relationshipsOf(part)));
    while (!rels.atEnd())
        if (rels.readNext() == QXmlStreamReader::StartElement &&
            rels.name() == QLatin1String("Relationship"))
            return resolved(part, rels.attributes().value(QLatin1String("Target")).toString());
    return {};
}

QStringList TXlsxReader::sharedStrings() const {
    QStringList strings;
    QXmlStreamReader xml(Part(QStringLiteral("xl/sharedStrings.xml")));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("t"))
            strings << xml.readElementText();
    return strings;
}

QString TXlsxReader::Cell(const QString& sheet, const QString& ref) const {
    QXmlStreamReader xml(Part(sheetPart(sheet)));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("c") ||
            xml.attributes().value(QLatin1String("r")) != ref)
            continue;
        // A type of s means the value is an index into the shared strings rather than the text
        // itself.
        const bool shared = xml.attributes().value(QLatin1String("t")) == QLatin1String("s");
        while (xml.readNextStartElement())
            if (xml.name() == QLatin1String("v")) {
                const QString value = xml.readElementText();
                // An index out of range gives an empty string through QStringList::value.
                return shared ? sharedStrings().value(value.toInt()) : value;
            } else {
                xml.skipCurrentElement();
            }
        // A matching cell with no value element reads as empty.
        return {};
    }
    return {};
}

QHash<QString, QString> TXlsxReader::Links(const QString& sheet) const {
    QHash<QString, QString> links;
    QXmlStreamReader xml(Part(sheetPart(sheet)));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("hyperlink"))
            links.insert(xml.attributes().value(QLatin1String("ref")).toString(),
                         xml.attributes().value(QLatin1String("location")).toString());
    return links;
}

QByteArray TXlsxReader::ChartXml(const QString& sheet) const {
    // The chart sheet's first relationship is its drawing; the drawing's first relationship is the
    // chart.
    const QString drawing = firstRelationship(sheetPart(sheet));
    return Part(firstRelationship(drawing));
}
