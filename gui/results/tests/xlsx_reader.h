// TXlsxReader: reads back what a test needs of an .xlsx workbook (a zip of
// XML parts, unpacked with unzip): sheet names in order, cell texts,
// internal links and the XML of a chart sheet's chart.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class TXlsxReader {
public:
    explicit TXlsxReader(QString file);

    QStringList SheetNames() const;
    // The text or number of a cell ("B3"); empty when the cell is empty.
    QString Cell(const QString& sheet, const QString& ref) const;
    // Cell reference -> link location ("D3" -> "Page_1!A1").
    QHash<QString, QString> Links(const QString& sheet) const;
    // The chart part of a chart sheet.
    QByteArray ChartXml(const QString& sheet) const;
    QByteArray Part(const QString& name) const;

private:
    QString sheetPart(const QString& sheet) const;
    // The target of the first relationship of `part`, as a part name.
    QString firstRelationship(const QString& part) const;
    QStringList sharedStrings() const;

    QString fFile;
};
