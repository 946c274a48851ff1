/*
 * Reads one hole's test results from an AGS group into samples in the profile's units, and
 * averages them over the upper and lower halves of a layer. ReadSamples finds the unit factor
 * through UnitFactor and the unit tables, takes each row's depth through MetresOf, and labels each
 * sample with its source line. HalfMeans splits the layer at its midpoint, averages each half in
 * halfOf, and lets combineHalves fill an empty half from the other. HalfOverlapMeans does the same
 * for interval results, weighting each interval by the length it shares with a half. The functions
 * share no state; the tables are function-local statics built once, on first use.
 */
#include "site_samples.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using TUnitTable = std::map<QString, double>;

// Each table maps a unit to the multiplier into the quantity's base unit: metres, kPa, kN/m3,
// degrees or percent. Units are matched exactly and case-sensitively. For example, 10 ft gives 10
// × 0.3048 = 3.048 m, and 2 MPa gives 2000 kPa.
const TUnitTable& unitTable(TQuantity quantity) {
    static const TUnitTable depth = {{"m", 1.0}, {"mm", 0.001}, {"cm", 0.01}, {"ft", 0.3048}, {"in", 0.0254}};
    static const TUnitTable stress = {{"kPa", 1.0},    {"kN/m2", 1.0},         {"MPa", 1e3},
                                      {"MN/m2", 1e3},  {"Pa", 1e-3},           {"GPa", 1e6},
                                      {"GN/m2", 1e6},  {"psf", 0.0478802589},  {"ksf", 47.8802589},
                                      {"tsf", 95.7605178}, {"psi", 6.89475729}, {"ksi", 6894.75729}};
    // Bulk density to unit weight (kN/m^3) by the standard gravity; unit
    // weights as they are.
    static const TUnitTable density = {{"Mg/m3", 9.80665},      {"t/m3", 9.80665}, {"g/cm3", 9.80665},
                                       {"kg/m3", 9.80665e-3},   {"kN/m3", 1.0},    {"pcf", 0.157087463},
                                       {"lb/ft3", 0.157087463}};
    static const TUnitTable angle = {{"deg", 1.0}, {"degrees", 1.0}};
    static const TUnitTable percent = {{"%", 1.0}};
    static const TUnitTable none = {{"", 1.0}};
    switch (quantity) {
    case TQuantity::Depth: return depth;
    case TQuantity::Stress:
    // Moduli share the stress table, so they end up in kPa as well.
    case TQuantity::Modulus: return stress;
    case TQuantity::Density: return density;
    case TQuantity::Percent: return percent;
    case TQuantity::Angle: return angle;
    case TQuantity::Count: return none;
    }
    // Reached only for a value outside the enumerators; the empty unit is then the only one
    // understood.
    return none;
}

QString number(double value) { return QString::number(value, 'g', 6); }

// One sample gives its own label. Several give "mean of 2: " followed by their labels, joined by
// commas.
QString joined(const std::vector<const TSample*>& samples) {
    QStringList labels;
    for (const TSample* s : samples)
        labels << s->label;
    return samples.size() == 1 ? labels.first()
                               : QStringLiteral("mean of %1: %2").arg(samples.size()).arg(labels.join(QStringLiteral(", ")));
}

// One half's average and the text that says where it came from; no mean when the half held no
// sample.
struct THalf {
    std::optional<double> mean;
    QString source;
};

// Takes samples from `from` up to `to`, and at `to` itself only when includeTo, so a sample
// exactly at the midpoint falls in the lower half only. With wholeNumbers, the mean is rounded by
// std::nearbyint in the current rounding mode. Blow counts 12 and 16 give 14; 12 and 13 give 12
// under the default round-to-even.
THalf halfOf(const std::vector<TSample>& samples, double from, double to, bool includeTo, bool wholeNumbers) {
    std::vector<const TSample*> inside;
    for (const TSample& s : samples)
        if (s.depth >= from && (s.depth < to || (includeTo && s.depth <= to)))
            inside.push_back(&s);
    if (inside.empty())
        return {};
    double sum = 0.0;
    for (const TSample* s : inside)
        sum += s->value;
    const double mean = sum / static_cast<double>(inside.size());
    return {wholeNumbers ? std::nearbyint(mean) : mean, joined(inside)};
}

// None only when both halves are empty. Otherwise an empty half copies the other's mean, with a
// source naming its own depth range. For example, an upper half 0 to 2.4 m with no test reports
// "none in the top half (0.00 to 2.40 m), the bottom half's: " followed by the lower half's
// source.
std::optional<TLayerValue> combineHalves(THalf upper, THalf lower, double top, double middle, double bottom) {
    if (!upper.mean && !lower.mean)
        return std::nullopt;
    const auto range = [](double a, double b) {
        return QStringLiteral("%1 to %2 m").arg(QString::number(a, 'f', 2), QString::number(b, 'f', 2));
    };
    if (!upper.mean)
        upper = {lower.mean, QStringLiteral("none in the top half (%1), the bottom half's: %2")
                                 .arg(range(top, middle), lower.source)};
    if (!lower.mean)
        lower = {upper.mean, QStringLiteral("none in the bottom half (%1), the top half's value")
                                 .arg(range(middle, bottom))};
    return TLayerValue{*upper.mean, *lower.mean, upper.source, lower.source};
}

} // namespace

// Count values carry no unit, so they are taken as they are, whatever the file says. Every other
// quantity needs a listed unit after trimming spaces, else none.
std::optional<double> UnitFactor(TQuantity quantity, const QString& unit) {
    const TUnitTable& table = unitTable(quantity);
    if (quantity == TQuantity::Count)
        return 1.0;
    const auto found = table.find(unit.trimmed());
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> MetresOf(const TAgsGroup& group, const TAgsRow& row, const QString& heading) {
    const QString unit = group.Unit(heading);
    // An empty depth unit is read as metres. A unit outside the depth table gives none, even when
    // the cell holds a number.
    const auto factor = UnitFactor(TQuantity::Depth, unit.isEmpty() ? QStringLiteral("m") : unit);
    const auto value = group.Number(row, heading);
    return factor && value ? std::optional(*value * *factor) : std::nullopt;
}

std::vector<TSample> ReadSamples(const TAgsFile& file, const QString& holeId, const TSampleSpec& spec,
                                 QStringList& notes) {
    std::vector<TSample> samples;
    // A file without the group gives no samples and no note.
    const TAgsGroup* group = file.Group(spec.group);
    if (!group)
        return samples;
    // The file's UNIT row wins; only an empty one falls back to the dictionary unit. A unit still
    // not understood drops the whole group for this hole, with one note naming the group's line.
    const QString given = group->Unit(spec.valueHeading);
    const QString unit = given.isEmpty() ? spec.dictionaryUnit : given;
    const std::optional<double> factor = UnitFactor(spec.quantity, unit);
    if (!factor) {
        notes << QStringLiteral("%1 in %2 (line %3): the unit \"%4\" is not understood; the values are not used")
                     .arg(spec.valueHeading, spec.group)
                     .arg(group->line)
                     .arg(unit);
        return samples;
    }
    for (const TAgsRow& row : group->rows) {
        // Rows of other holes are skipped by their LOCA_ID.
        if (group->Value(row, QStringLiteral("LOCA_ID")) != holeId)
            continue;
        std::optional<double> depth;
        // The first heading whose cell converts to metres gives the depth; later headings are not
        // tried once one has.
        for (const QString& heading : spec.depthHeadings)
            if (!depth)
                depth = MetresOf(*group, row, heading);
        QString note;
        // The read callback, when set, replaces the plain number under valueHeading and may
        // explain itself in note. The note is kept even when the row is then dropped for lacking a
        // depth or a value.
        const std::optional<double> value =
            spec.read ? spec.read(*group, row, note) : group->Number(row, spec.valueHeading);
        if (!note.isEmpty())
            notes << note;
        if (!depth || !value)
            continue;
        const double at = *depth;
        // The stored value is converted by the unit factor, while the label quotes the file's own
        // number. So 0.5 MPa is stored as 500 but labelled 0.5.
        samples.push_back({at, *value * *factor, row.line,
                           QStringLiteral("%1 %2 at %3 m (line %4)")
                               .arg(spec.valueHeading, number(*value), QString::number(at, 'f', 2))
                               .arg(row.line)});
    }
    return samples;
}

std::optional<TLayerValue> HalfMeans(const std::vector<TSample>& samples, double top, double bottom,
                                     bool includeBottom, bool wholeNumbers) {
    // For top 4.8 and bottom 15, the midpoint is 9.9 m. The upper half is [4.8, 9.9) and the lower
    // half is [9.9, 15), or [9.9, 15] when includeBottom.
    const double middle = (top + bottom) / 2.0;
    return combineHalves(halfOf(samples, top, middle, false, wholeNumbers),
                         halfOf(samples, middle, bottom, includeBottom, wholeNumbers), top, middle, bottom);
}

std::optional<TLayerValue> HalfOverlapMeans(const std::vector<TInterval>& runs, double top, double bottom) {
    const double middle = (top + bottom) / 2.0;
    // Each run counts by the length it shares with [from, to]; runs that only touch or miss the
    // half give a non-positive overlap and are skipped. For a half from 3 to 7.5 m holding 3 m of
    // a value 60 and 1.5 m of a value 80, the mean is (60 × 3 + 80 × 1.5) / 4.5 ≈ 66.7.
    const auto half = [&](double from, double to) {
        double weight = 0.0;
        double sum = 0.0;
        QStringList labels;
        for (const TInterval& run : runs) {
            const double overlap = std::min(to, run.bottom) - std::max(from, run.top);
            if (overlap <= 0.0)
                continue;
            weight += overlap;
            sum += overlap * run.value;
            labels << run.label;
        }
        if (weight <= 0.0)
            return THalf{};
        // One run gives its own label; several give "mean by length of" followed by all their
        // labels.
        const QString source = labels.size() == 1 ? labels.first()
                                                  : QStringLiteral("mean by length of %1").arg(labels.join(QStringLiteral(", ")));
        return THalf{sum / weight, source};
    };
    return combineHalves(half(top, middle), half(middle, bottom), top, middle, bottom);
}
