/*
 * Reads a CSV layer table into a boring profile. ReadLayerTable builds a new TLayerTableReader for
 * each call. Its Read strips the byte order mark and detects the encoding, then hands each line to
 * readLine. readLine sends "#" lines to readHeaderLine, the first other row to readColumnRow and
 * every later row to readLayer. Each fault appends a located message to the caller's list and
 * reading goes on, so one pass reports every fault. Layers are chained, each starting at the
 * bottom of the one before, and thin layers are merged only once the whole table has read without
 * faults.
 */
#include "layer_table_file.h"

#include "csv_records.h"
#include "project_tables.h"
#include "site_samples.h"
#include "soil_type_names.h"
#include "text_encoding.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Which profile value a recognised column fills.
enum class TField { Top, Bottom, Type, Description, N, Cohesion, Phi, UnitWeight, Qu, Modulus, Rqd };

// One recognised column. Its name is matched against the lowercased title. Its quantity selects
// the unit conversion, and unitRequired says the title must carry a unit in parentheses.
struct TColumnKind {
    const char* name;
    TField field;
    std::optional<TQuantity> quantity; // none for text
    bool unitRequired;
};

// clang-format off
const TColumnKind kColumns[] = {
    {"top", TField::Top, TQuantity::Depth, true},
    {"bottom", TField::Bottom, TQuantity::Depth, true},
    {"type", TField::Type, std::nullopt, false},
    {"description", TField::Description, std::nullopt, false},
    {"n", TField::N, TQuantity::Count, false},
    {"cu", TField::Cohesion, TQuantity::Stress, true},
    {"phi", TField::Phi, TQuantity::Angle, true},
    {"unit weight", TField::UnitWeight, TQuantity::Density, true},
    {"qu", TField::Qu, TQuantity::Stress, true},
    {"e", TField::Modulus, TQuantity::Modulus, true},
    {"rqd", TField::Rqd, TQuantity::Percent, false},
};
// clang-format on

struct TTableColumn {
    // Points into kColumns. The factor is UnitFactor's result for the title's unit, or 1 when the
    // column takes no unit.
    const TColumnKind* kind = nullptr;
    QString title;
    double factor = 1.0;
};

class TLayerTableReader {
public:
    TLayerTableReader(const QString& source, const TSoilTypeRules& rules, const TTypeOverrides& overrides,
                      QStringList& errors)
        : fSource(source), fRules(rules), fOverrides(overrides), fErrors(errors) {}

    // Failure is judged by how many messages this read added, so messages already in the caller's
    // list do not fail it.
    std::optional<TBoringProfile> Read(const QByteArray& bytes, double minimumThickness) {
        const QByteArray text = WithoutByteOrderMark(bytes);
        fEncoding = DetectEncoding(text);
        fProfile.source = fSource;
        fProfile.encoding = EncodingName(fEncoding);
        // The file's base name is only the default hole id; a later "# hole:" line replaces it.
        fProfile.hole.id = QFileInfo(fSource).completeBaseName();
        const std::vector<QByteArray> lines = SplitLines(text);
        const qsizetype errorsBefore = fErrors.size();
        for (std::size_t i = 0; i < lines.size(); ++i)
            readLine(static_cast<int>(i) + 1, lines[i]);
        if (fColumns.empty())
            fault(0, QStringLiteral("no column row naming the columns"));
        else if (fProfile.layers.empty())
            fault(0, QStringLiteral("no layers"));
        if (fErrors.size() != errorsBefore)
            return std::nullopt;
        // layers is not empty here, because an empty list added a fault and returned above, so
        // back() has a layer.
        MergeThinLayers(fProfile.layers, minimumThickness);
        fProfile.notes << QStringLiteral("The profile ends at %1 m, the bottom of the table's last layer; it is not "
                                         "extended below it.")
                              .arg(QString::number(fProfile.layers.back().bottom, 'f', 2));
        return fProfile;
    }

private:
    void fault(int line, const QString& text, const QString& column = {}) {
        QString place = fSource;
        if (line > 0)
            place += QStringLiteral(" line %1").arg(line);
        if (!column.isEmpty())
            place += QStringLiteral(", column %1").arg(column);
        fErrors << place + QStringLiteral(": ") + text;
    }

    // Blank and "#" tests use the decoded, trimmed line, but the fields are split from the raw
    // bytes and each field is decoded separately.
    void readLine(int line, const QByteArray& bytes) {
        const QString trimmed = DecodeText(bytes, fEncoding).trimmed();
        if (trimmed.isEmpty())
            return;
        if (trimmed.startsWith(QLatin1Char('#')))
            return readHeaderLine(line, trimmed.mid(1));
        // The separator is chosen once, from the first row that is not blank or a header, which is
        // the column row. If none of its titles is recognised, fColumns stays empty and the next
        // row is read as a column row again, with the same splitter.
        if (fColumns.empty() && !fSplitter) {
            fSplitter = std::make_unique<TCsvLineSplitter>(separatorOf(bytes));
        }
        const auto fields = fSplitter->Split(bytes);
        if (!fields)
            return fault(line, QStringLiteral("the quotes of the line do not pair up"));
        QStringList values;
        for (const QByteArray& field : *fields)
            values << DecodeText(field, fEncoding).trimmed();
        if (fColumns.empty())
            readColumnRow(line, values);
        else
            readLayer(line, values);
    }

    // Semicolons win only when they outnumber commas and are at least as many as tabs; tabs must
    // strictly outnumber commas. For example, "a,b;c" has one of each, so the separator is ','.
    static char separatorOf(const QByteArray& columnRow) {
        const qsizetype semicolons = columnRow.count(';');
        const qsizetype tabs = columnRow.count('\t');
        const qsizetype commas = columnRow.count(',');
        if (semicolons > commas && semicolons >= tabs)
            return ';';
        return tabs > commas ? '\t' : ',';
    }

    // "# hole: B-3" and "# water table: 4.1 m"; other header lines are remarks.
    void readHeaderLine(int line, const QString& text) {
        // A header without a colon is a remark; unknown keys are ignored as well.
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return;
        const QString key = text.left(colon).trimmed().toLower();
        const QString value = text.mid(colon + 1).trimmed();
        if (key == QLatin1String("hole")) {
            fProfile.hole.id = value;
        } else if (key == QLatin1String("water table")) {
            // Expects a number and then a unit, for example "4.1 m" gives 4.1 and "m". The depth
            // is converted by the unit's factor, and the message names the file and line it came
            // from.
            static const QRegularExpression quantity(QStringLiteral("^([-+0-9.eE]+)\\s*(\\S+)$"));
            const QRegularExpressionMatch match = quantity.match(value);
            const auto depth = match.hasMatch() ? ParseAgsNumber(match.captured(1)) : std::nullopt;
            const auto factor = match.hasMatch() ? UnitFactor(TQuantity::Depth, match.captured(2)) : std::nullopt;
            if (!depth || !factor)
                return fault(line, QStringLiteral("the water table is a depth with its unit, such as \"4.1 m\""));
            // Stored in metres: the project writer converts waterDepth from SI.
            fProfile.waterDepth = *depth * *factor;
            fProfile.waterSource = QStringLiteral("%1 line %2").arg(fSource).arg(line);
        }
    }

    void readColumnRow(int line, const QStringList& titles) {
        // Splits a title into a name and an optional unit in parentheses; "cu (kPa)" gives "cu"
        // and "kPa", and "N" gives "n" with no unit.
        static const QRegularExpression titlePattern(QStringLiteral("^([^(]*?)\\s*(?:\\(([^)]*)\\))?$"));
        std::vector<TTableColumn> columns;
        for (const QString& title : titles) {
            const QRegularExpressionMatch match = titlePattern.match(title);
            const QString name = match.captured(1).toLower();
            const QString unit = match.captured(2).trimmed();
            const TColumnKind* kind = nullptr;
            for (const TColumnKind& k : kColumns)
                if (name == QLatin1String(k.name))
                    kind = &k;
            // An unknown title faults and is skipped. Any fault fails the read, so the later
            // columns' shifted positions never reach a profile.
            if (!kind) {
                fault(line, QStringLiteral("not a column of a layer table; the columns are top, bottom, type, "
                                           "description, N, cu, phi, unit weight, qu, E, rqd"),
                      title);
                continue;
            }
            TTableColumn column{kind, title, 1.0};
            // A required unit must be present and understood. An optional unit (N, rqd) is checked
            // only when it is given. After a fault the factor stays 1 so reading can go on.
            if (kind->quantity && (kind->unitRequired || !unit.isEmpty())) {
                const auto factor = unit.isEmpty() ? std::nullopt : UnitFactor(*kind->quantity, unit);
                if (!factor)
                    fault(line, unit.isEmpty() ? QStringLiteral("the unit is missing, e.g. \"%1 (m)\"").arg(title)
                                               : QStringLiteral("the unit \"%1\" is not understood").arg(unit),
                          title);
                column.factor = factor.value_or(1.0);
            }
            columns.push_back(column);
        }
        const auto has = [&](TField field) {
            return std::any_of(columns.begin(), columns.end(), [&](const auto& c) { return c.kind->field == field; });
        };
        // A "top" column is optional, because tops are chained from the layer above.
        if (!has(TField::Bottom))
            fault(line, QStringLiteral("the column row has no \"bottom\" column"));
        if (!has(TField::Type) && !has(TField::Description))
            fault(line, QStringLiteral("the column row has neither a \"type\" nor a \"description\" column"));
        // The columns are kept even after faults, so later rows are still read and their own
        // faults reported.
        fColumns = columns;
    }

    void readLayer(int line, const QStringList& values) {
        // Fewer values than columns is allowed, because values.value returns an empty string for
        // the missing cells.
        if (values.size() > static_cast<qsizetype>(fColumns.size()))
            return fault(line, QStringLiteral("%1 values for %2 columns").arg(values.size()).arg(fColumns.size()));
        TProfileLayer layer;
        layer.geolLines = {line};
        // The first layer starts at 0; each later layer starts at the bottom of the last accepted
        // layer.
        layer.top = fProfile.layers.empty() ? 0.0 : fProfile.layers.back().bottom;
        std::optional<double> bottom;
        QString typeText;
        for (std::size_t i = 0; i < fColumns.size(); ++i) {
            const QString value = values.value(static_cast<qsizetype>(i));
            // An empty cell leaves the value absent, so the parameter builder defaults it.
            if (value.isEmpty())
                continue;
            const TTableColumn& column = fColumns[i];
            if (!column.kind->quantity) {
                (column.kind->field == TField::Type ? typeText : layer.description) = value;
                continue;
            }
            const auto number = ParseAgsNumber(value);
            if (!number) {
                fault(line, QStringLiteral("\"%1\" is not a number").arg(value), column.title);
                continue;
            }
            const double converted = *number * column.factor;
            // The same value is used at top and bottom. The source names the file, line, column
            // title and raw cell text, and bottomSource is empty because one reason covers both.
            const TLayerValue given{converted, converted,
                                    QStringLiteral("%1 line %2, column %3: %4").arg(fSource).arg(line).arg(column.title, value),
                                    {}};
            store(layer, bottom, column.kind->field, given, line);
        }
        // A missing bottom, or one not below the top, faults and drops the row; top 4.8 with
        // bottom 4.8 fails.
        if (!bottom || *bottom <= layer.top)
            return fault(line, QStringLiteral("the bottom is to be below the layer's top (%1 m)")
                                   .arg(QString::number(layer.top, 'f', 2)));
        layer.bottom = *bottom;
        // The limit is checked before pushing, so the row that would exceed kMaxLayers faults.
        // This happens before thin layers are merged.
        if (fProfile.layers.size() == static_cast<std::size_t>(TProjectTables::kMaxLayers))
            return fault(line, QStringLiteral("a project holds at most %1 layers").arg(TProjectTables::kMaxLayers));
        typeLayer(line, layer, typeText);
        fProfile.layers.push_back(layer);
    }

    // The Top column only checks the chained top, within 1e-6; with the layer above ending at 4.8,
    // a top cell of 5.0 faults. Bottom takes value.top, which equals value.bottom here.
    void store(TProfileLayer& layer, std::optional<double>& bottom, TField field, const TLayerValue& value, int line) {
        switch (field) {
        case TField::Top:
            if (std::abs(value.top - layer.top) > 1e-6)
                fault(line, QStringLiteral("the top is not the bottom of the layer above (%1 m)")
                                .arg(QString::number(layer.top, 'f', 2)));
            break;
        case TField::Bottom: bottom = value.top; break;
        case TField::N: layer.blowCount = value; break;
        case TField::Cohesion: layer.cohesion = value; break;
        case TField::Phi: layer.frictionAngle = value; break;
        case TField::UnitWeight: layer.unitWeight = value; break;
        case TField::Qu: layer.rockStrength = value; break;
        case TField::Modulus: layer.rockModulus = value; break;
        case TField::Rqd: layer.rqd = value; break;
        case TField::Type:
        case TField::Description: break;
        }
    }

    // The type is chosen by priority: first a user override keyed by the row's line number, then
    // the type column, then the soil type rules applied to the description.
    void typeLayer(int line, TProfileLayer& layer, const QString& typeText) {
        if (const auto chosen = fOverrides.find(line); chosen != fOverrides.end()) {
            layer.soilType = chosen->second;
            layer.typeReason = QStringLiteral("chosen by the user");
            return;
        }
        if (typeText.isEmpty()) {
            const TSoilTypeChoice choice = fRules.Choose({}, layer.description);
            layer.soilType = choice.soilType;
            layer.typeReason = choice.reason;
            return;
        }
        layer.soilType = SoilTypeCodeOfText(typeText);
        layer.typeReason = QStringLiteral("the table's type \"%1\"").arg(typeText);
        // Code 0 from SoilTypeCodeOfText means the text named no type; the layer is still added,
        // but the fault fails the read.
        if (layer.soilType == 0)
            fault(line, QStringLiteral("\"%1\" is not a soil type; the types are %2 or their codes 1 to 9")
                            .arg(typeText, SoilTypeShortNames().join(QStringLiteral(", "))),
                  QStringLiteral("type"));
    }

    // These references belong to the caller and must outlive the reader; ReadLayerTable keeps the
    // reader only for the length of the call.
    QString fSource;
    const TSoilTypeRules& fRules;
    const TTypeOverrides& fOverrides;
    QStringList& fErrors;
    TTextEncoding fEncoding = TTextEncoding::Utf8;
    std::unique_ptr<TCsvLineSplitter> fSplitter;
    std::vector<TTableColumn> fColumns;
    TBoringProfile fProfile;
};

} // namespace

// A new reader for each call, so no encoding, splitter or columns carry over between tables.
std::optional<TBoringProfile> ReadLayerTable(const QByteArray& text, const QString& source, const TSoilTypeRules& rules,
                                             double minimumThickness, QStringList& errors,
                                             const TTypeOverrides& overrides) {
    return TLayerTableReader(source, rules, overrides, errors).Read(text, minimumThickness);
}
