/*
 * Turns the rows of one hole in an AGS file into a TBoringProfile. BuildBoringProfile first checks
 * that the LOCA and GEOL groups exist and have no errors. It then reads the hole's GEOL rows as
 * layers sorted by top, closes gaps and rejects overlaps, sets soil types from user overrides or
 * the rules, and merges thin layers. Only then does it read the hole's ISPT, TRIT, IVAN, RDEN,
 * RUCS and CORE rows and fill each layer's values from its depth range, followed by the water
 * depth and the notes. Layer bounds must be final before values are gathered, because each layer's
 * range selects its samples.
 */
#include "boring_profile.h"

#include "project_tables.h"
#include "site_samples.h"
#include "soil_type_names.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString metres(double depth) { return QString::number(depth, 'f', 2) + QStringLiteral(" m"); }

// Only the bottom depth carries the unit, giving e.g. 4.80 to 15.00 m, "Stiff clay"; the
// description is cut to 60 characters.
QString layerName(const TProfileLayer& layer) {
    return QStringLiteral("%1 to %2, \"%3\"")
        .arg(QString::number(layer.top, 'f', 2), metres(layer.bottom), layer.description.left(60));
}

// The GEOL rows of a hole, top first; a fault in a row is one line of `errors`.
std::vector<TProfileLayer> geolLayers(const TAgsGroup& geol, const QString& holeId, const TAgsFile& file,
                                      QStringList& errors) {
    std::vector<TProfileLayer> layers;
    for (const TAgsRow& row : geol.rows) {
        if (geol.Value(row, QStringLiteral("LOCA_ID")) != holeId)
            continue;
        const auto top = MetresOf(geol, row, QStringLiteral("GEOL_TOP"));
        const auto base = MetresOf(geol, row, QStringLiteral("GEOL_BASE"));
        // A row with a missing depth, a negative top or a base not below its top is reported and
        // left out; for example, top 3.0 with base 3.0 fails.
        if (!top || !base || *top < 0.0 || *base <= *top) {
            errors << QStringLiteral("line %1, group GEOL: the layer needs a top and a deeper base in metres")
                          .arg(row.line);
            continue;
        }
        TProfileLayer layer;
        layer.top = *top;
        layer.bottom = *base;
        layer.description = geol.Value(row, QStringLiteral("GEOL_DESC")).simplified();
        layer.legendCodes = file.Items(geol.Value(row, QStringLiteral("GEOL_LEG")));
        layer.geology = geol.Value(row, QStringLiteral("GEOL_GEOL"));
        // Each layer starts with only its own row; merging later appends the rows it takes in.
        layer.geolLines = {row.line};
        layers.push_back(layer);
    }
    // stable_sort keeps file order among rows with equal tops, so an overlap between them is
    // reported in file order.
    std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
    return layers;
}

// Layers follow each other without overlaps; a gap is closed by the layer
// below, which then starts at the base of the one above.
void checkSequence(std::vector<TProfileLayer>& layers, QStringList& errors, QStringList& notes) {
    constexpr double kTolerance = 1e-6;
    // A first top above 1e-6 m, e.g. 0.30, is moved up to 0 with a note, so the profile starts at
    // the ground surface.
    if (!layers.empty() && layers.front().top > kTolerance) {
        notes << QStringLiteral("The log starts at %1; the first layer is taken from the ground surface.")
                     .arg(metres(layers.front().top));
        layers.front().top = 0.0;
    }
    for (std::size_t i = 1; i < layers.size(); ++i) {
        TProfileLayer& below = layers[i];
        const double above = layers[i - 1].bottom;
        // In every case the layer's top is set to the base above. A gap, such as a base of 4.80
        // followed by a top of 5.00, makes the lower layer start at 4.80 with a note. An overlap
        // goes into errors, and BuildBoringProfile treats any error as failure.
        if (below.top < above - kTolerance)
            errors << QStringLiteral("lines %1 and %2, group GEOL: the layers overlap")
                          .arg(layers[i - 1].geolLines.first())
                          .arg(below.geolLines.first());
        else if (below.top > above + kTolerance)
            below.notes << QStringLiteral("No layer is logged from %1 to %2; this layer is taken up to %1.")
                               .arg(metres(above), metres(below.top));
        below.top = above;
    }
}

void classify(std::vector<TProfileLayer>& layers, const TSoilTypeRules& rules, const TTypeOverrides& overrides) {
    for (TProfileLayer& layer : layers) {
        const auto chosen = overrides.find(layer.geolLines.first());
        // An override applies only when it names a type from 1 to kSoilTypeCount; any other value
        // falls through to the rules. The key is the layer's first GEOL line, and each layer still
        // has one line here because classify runs before merging.
        if (chosen != overrides.end() && chosen->second >= 1 && chosen->second <= TProjectTables::kSoilTypeCount) {
            layer.soilType = chosen->second;
            layer.typeReason = QStringLiteral("chosen by the user");
            continue;
        }
        const TSoilTypeChoice choice = rules.Choose(layer.legendCodes, layer.description);
        layer.soilType = choice.soilType;
        layer.typeReason = choice.reason;
    }
}

// An SPT blow count: ISPT_NVAL, or from a refusal in ISPT_REP such as
// "50/75mm" (blows over a penetration short of 300 mm).
std::optional<double> blowCount(const TAgsGroup& ispt, const TAgsRow& row, QString& note) {
    // Matches a trailing blows/penetration pair, e.g. "25/150mm" captures 25 and 150; the "mm" is
    // optional.
    static const QRegularExpression refusal(QStringLiteral("(\\d+)\\s*/\\s*(\\d+)\\s*(mm)?\\s*$"));
    const std::optional<double> nval = ispt.Number(row, QStringLiteral("ISPT_NVAL"));
    const QString report = ispt.Value(row, QStringLiteral("ISPT_REP")).trimmed();
    const QRegularExpressionMatch match = refusal.match(report);
    // Without that pattern, or with a penetration of 300 mm or more, ISPT_NVAL is returned as it
    // is, possibly empty.
    if (!match.hasMatch() || match.captured(2).toInt() >= 300)
        return nval;
    // A recorded ISPT_NVAL wins over the count in the text. With "50/75mm" and no NVAL, N is 50,
    // not scaled to a 300 mm penetration.
    const double n = nval.value_or(match.captured(1).toDouble());
    note = QStringLiteral("line %1, group ISPT: the refusal \"%2\" is taken as N = %3")
               .arg(row.line)
               .arg(report)
               .arg(n);
    return n;
}

// The samples of one hole, read once and shared by all of its layers.
struct TSiteSamples {
    std::vector<TSample> blowCounts;
    std::vector<TSample> cohesions;
    std::vector<TSample> unitWeights;
    std::vector<TSample> rockStrengths;
    std::vector<TSample> rockModuli;
    std::vector<TInterval> coreRuns;
};

// Concatenates the samples of several groups for one quantity in the order of the specs, e.g.
// cohesion from TRIT and then IVAN.
std::vector<TSample> samplesOf(const TAgsFile& file, const QString& hole, std::initializer_list<TSampleSpec> specs,
                               QStringList& notes) {
    std::vector<TSample> all;
    for (const TSampleSpec& spec : specs) {
        std::vector<TSample> some = ReadSamples(file, hole, spec, notes);
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

std::vector<TInterval> coreRuns(const TAgsFile& file, const QString& hole) {
    std::vector<TInterval> runs;
    const TAgsGroup* core = file.Group(QStringLiteral("CORE"));
    if (!core)
        return runs;
    for (const TAgsRow& row : core->rows) {
        const auto top = MetresOf(*core, row, QStringLiteral("CORE_TOP"));
        const auto base = MetresOf(*core, row, QStringLiteral("CORE_BASE"));
        const auto rqd = core->Number(row, QStringLiteral("CORE_RQD"));
        // Skips, without a note, runs of other holes and rows that lack a top, base or RQD or
        // whose base is not below the top.
        if (core->Value(row, QStringLiteral("LOCA_ID")) != hole || !top || !base || !rqd || *base <= *top)
            continue;
        runs.push_back({*top, *base, *rqd,
                        QStringLiteral("CORE_RQD %1 over %2 to %3 (line %4)")
                            .arg(*rqd)
                            .arg(QString::number(*top, 'f', 2), metres(*base))
                            .arg(row.line)});
    }
    return runs;
}

TSiteSamples siteSamples(const TAgsFile& file, const QString& hole, QStringList& notes) {
    // The depth headings handed to ReadSamples for the TRIT, RDEN and RUCS specs.
    const QStringList sampleDepth{QStringLiteral("SPEC_DPTH"), QStringLiteral("SAMP_TOP")};
    TSiteSamples s;
    // Only the ISPT spec passes blowCount, so only SPT values go through the refusal reading.
    s.blowCounts = samplesOf(file, hole, {{"ISPT", {"ISPT_TOP"}, "ISPT_NVAL", TQuantity::Count, "", blowCount}}, notes);
    s.cohesions = samplesOf(file, hole,
                            {{"TRIT", sampleDepth, "TRIT_CU", TQuantity::Stress, "kPa", {}},
                             {"IVAN", {"IVAN_DPTH"}, "IVAN_IVAN", TQuantity::Stress, "kPa", {}}},
                            notes);
    s.unitWeights = samplesOf(file, hole,
                              {{"TRIT", sampleDepth, "TRIT_BDEN", TQuantity::Density, "Mg/m3", {}},
                               {"RDEN", sampleDepth, "RDEN_BDEN", TQuantity::Density, "Mg/m3", {}}},
                              notes);
    s.rockStrengths = samplesOf(file, hole, {{"RUCS", sampleDepth, "RUCS_UCS", TQuantity::Stress, "MPa", {}}}, notes);
    s.rockModuli = samplesOf(file, hole, {{"RUCS", sampleDepth, "RUCS_E", TQuantity::Modulus, "GPa", {}}}, notes);
    s.coreRuns = coreRuns(file, hole);
    return s;
}

// HalfMeans is told whether this is the deepest layer, and only blow counts pass true as its last
// argument. RQD comes from core runs, which are intervals, through HalfOverlapMeans.
void gatherValues(TProfileLayer& layer, const TSiteSamples& s, bool last) {
    layer.blowCount = HalfMeans(s.blowCounts, layer.top, layer.bottom, last, true);
    layer.cohesion = HalfMeans(s.cohesions, layer.top, layer.bottom, last, false);
    layer.unitWeight = HalfMeans(s.unitWeights, layer.top, layer.bottom, last, false);
    layer.rockStrength = HalfMeans(s.rockStrengths, layer.top, layer.bottom, last, false);
    layer.rockModulus = HalfMeans(s.rockModuli, layer.top, layer.bottom, last, false);
    layer.rqd = HalfOverlapMeans(s.coreRuns, layer.top, layer.bottom);
}

// The water table: the shallowest level after standing (WSTD_POST), else
// the shallowest strike (WSTG_DPTH).
void findWater(const TAgsFile& file, TBoringProfile& profile) {
    // Does nothing once a depth is set, so WSTG strikes are read only when no WSTD row for the
    // hole gave a level.
    const auto shallowest = [&](const QString& name, const QString& heading, const auto& describe) {
        const TAgsGroup* group = file.Group(name);
        if (!group || profile.waterDepth)
            return;
        for (const TAgsRow& row : group->rows) {
            const auto depth = MetresOf(*group, row, heading);
            if (group->Value(row, QStringLiteral("LOCA_ID")) != profile.hole.id || !depth)
                continue;
            // Keeps the smallest depth among the hole's rows, together with the description of
            // that row.
            if (!profile.waterDepth || *depth < *profile.waterDepth) {
                profile.waterDepth = *depth;
                profile.waterSource = describe(*group, row, *depth);
            }
        }
    };
    shallowest(QStringLiteral("WSTD"), QStringLiteral("WSTD_POST"), [](const TAgsGroup& g, const TAgsRow& row, double d) {
        return QStringLiteral("the shallowest level after standing, WSTD_POST %1 after %2 min of the strike at %3 (line %4)")
            .arg(metres(d), g.Value(row, QStringLiteral("WSTD_NMIN")), g.Value(row, QStringLiteral("WSTG_DPTH")) + " m")
            .arg(row.line);
    });
    shallowest(QStringLiteral("WSTG"), QStringLiteral("WSTG_DPTH"), [](const TAgsGroup&, const TAgsRow& row, double d) {
        return QStringLiteral("the first water strike, WSTG_DPTH %1 (line %2); no level after standing is recorded")
            .arg(metres(d))
            .arg(row.line);
    });
}

void noteEnd(TBoringProfile& profile) {
    // Needs at least one layer. BuildBoringProfile gets here only with layers, because an empty
    // list fails earlier and merging never removes the last layer.
    const double bottom = profile.layers.back().bottom;
    QString note = QStringLiteral("The profile ends at %1, the base of the last logged layer").arg(metres(bottom));
    if (profile.hole.finalDepth)
        note += QStringLiteral(" (the hole's final depth LOCA_FDEP is %1)").arg(metres(*profile.hole.finalDepth));
    profile.notes << note + QStringLiteral("; the last layer is not extended below it. The shaft's tip and two "
                                           "diameters below it must lie within the profile.");
}

void noteFileMessages(const TAgsFile& file, TBoringProfile& profile) {
    for (const TAgsMessage& m : file.messages)
        profile.notes << QStringLiteral("File: ") + m.Positioned();
}

// Rebuilds the whole hole list for one lookup; when ids repeat, the first LOCA row with the id
// wins.
std::optional<TBoreHole> findHole(const TAgsFile& file, const QString& holeId) {
    for (const TBoreHole& hole : ListBoreHoles(file))
        if (hole.id == holeId)
            return hole;
    return std::nullopt;
}

QStringList neededGroupErrors(const TAgsFile& file) {
    QStringList errors;
    // Checks both groups even when one is missing, so the message lists every group problem at
    // once.
    for (const QString& group : {QStringLiteral("LOCA"), QStringLiteral("GEOL")}) {
        if (!file.Group(group))
            errors << QStringLiteral("the file has no %1 group").arg(group);
        for (const TAgsMessage& m : file.ErrorsIn(group))
            errors << m.Positioned();
    }
    return errors;
}

} // namespace

QStringList TBoringProfile::UnresolvedLayers() const {
    QStringList unresolved;
    // Numbers layers from 1 in profile order and names each by its first GEOL line.
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].soilType == 0)
            unresolved << QStringLiteral("layer %1 (%2, GEOL line %3)")
                              .arg(i + 1)
                              .arg(layerName(layers[i]))
                              .arg(layers[i].geolLines.first());
    return unresolved;
}

void MergeThinLayers(std::vector<TProfileLayer>& layers, double minimumThickness) {
    // i advances only when layer i is kept; after an erase, the next layer has moved into position
    // i.
    for (std::size_t i = 0; i < layers.size();) {
        TProfileLayer& layer = layers[i];
        // The 1e-9 m slack keeps a layer whose thickness falls short of the minimum only by
        // rounding.
        if (layer.bottom - layer.top >= minimumThickness - 1e-9) {
            ++i;
            continue;
        }
        const QString thin = QStringLiteral("thinner than %1").arg(metres(minimumThickness));
        const bool known = layer.soilType != 0;
        TProfileLayer* into = nullptr;
        // A layer of unknown type (0) is never merged. Otherwise the layer above is tried before
        // the one below, and only a neighbour of the same type takes it in.
        if (known && i > 0 && layers[i - 1].soilType == layer.soilType)
            into = &layers[i - 1];
        else if (known && i + 1 < layers.size() && layers[i + 1].soilType == layer.soilType)
            into = &layers[i + 1];
        if (!into) {
            layer.notes << (known ? QStringLiteral("Flagged: %1 and of another type than the layers beside it; "
                                                   "kept as logged, but a run refuses layers this thin.")
                                        .arg(thin)
                                  : QStringLiteral("Flagged: %1; its type is to be chosen before it can be merged.")
                                        .arg(thin));
            ++i;
            continue;
        }
        into->notes << QStringLiteral("Took in the layer %1 (GEOL line %2), %3.")
                           .arg(layerName(layer))
                           .arg(layer.geolLines.first())
                           .arg(thin);
        // min and max cover either direction. For example, 2.0 to 3.0 taking in 3.0 to 3.2 becomes
        // 2.0 to 3.2. A layer merged into the one below sits at i after the erase and is checked
        // again.
        into->top = std::min(into->top, layer.top);
        into->bottom = std::max(into->bottom, layer.bottom);
        // Absorbed rows are appended, so the first line stays the receiving layer's own.
        into->geolLines += layer.geolLines;
        layers.erase(layers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::optional<TBoringProfile> BuildBoringProfile(const TAgsFile& file, const QString& holeId,
                                                 const TSoilTypeRules& rules, const TTypeOverrides& overrides,
                                                 double minimumThickness, QString& error) {
    QStringList errors = neededGroupErrors(file);
    const std::optional<TBoreHole> hole = findHole(file, holeId);
    // The missing-hole message is added only when the LOCA and GEOL groups gave no errors.
    if (errors.isEmpty() && !hole)
        errors << QStringLiteral("the file has no hole %1 in its LOCA group").arg(holeId);
    TBoringProfile profile;
    if (errors.isEmpty()) {
        profile.hole = *hole;
        profile.encoding = EncodingName(file.encoding);
        // GEOL exists here, because otherwise neededGroupErrors would have left errors non-empty.
        profile.layers = geolLayers(*file.Group(QStringLiteral("GEOL")), holeId, file, errors);
        // An empty layer list gets its own message only when no row error already explains it.
        if (profile.layers.empty() && errors.isEmpty())
            errors << QStringLiteral("the hole %1 has no layers in the GEOL group").arg(holeId);
        checkSequence(profile.layers, errors, profile.notes);
    }
    if (!errors.isEmpty()) {
        error = errors.join('\n');
        return std::nullopt;
    }
    // Types are set before merging, since merging joins only neighbours of the same known type.
    classify(profile.layers, rules, overrides);
    MergeThinLayers(profile.layers, minimumThickness);
    // The limit is checked after merging, so layers merged away do not count against kMaxLayers.
    if (profile.layers.size() > static_cast<std::size_t>(TProjectTables::kMaxLayers)) {
        error = QStringLiteral("the hole %1 has %2 layers; a project holds at most %3")
                    .arg(holeId)
                    .arg(profile.layers.size())
                    .arg(TProjectTables::kMaxLayers);
        return std::nullopt;
    }
    QStringList sampleNotes;
    // Samples are read only once the layer bounds are final.
    const TSiteSamples samples = siteSamples(file, holeId, sampleNotes);
    for (std::size_t i = 0; i < profile.layers.size(); ++i)
        gatherValues(profile.layers[i], samples, i + 1 == profile.layers.size());
    findWater(file, profile);
    noteEnd(profile);
    // Sample notes follow the sequence and end notes, and the file's own messages come last.
    profile.notes += sampleNotes;
    noteFileMessages(file, profile);
    return profile;
}
