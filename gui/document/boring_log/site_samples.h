// Test results of one hole at their depths, read from a group of an AGS4
// file with their units converted, and their averages over the top and the
// bottom half of a layer.
#pragma once

#include "ags_file.h"
#include "boring_profile.h"

#include <functional>

// The quantities read, each in the unit the profile keeps it in.
enum class TQuantity { Depth, Stress, Modulus, Density, Percent, Angle, Count };

struct TSample {
    double depth = 0.0; // m
    double value = 0.0;
    int line = 0;
    QString label; // "ISPT_NVAL 12 at 6.00 m (line 45)"
};

// The factor from a unit of the file to the profile's unit of a quantity;
// none for a unit not understood. An empty unit is the AGS4 dictionary's.
std::optional<double> UnitFactor(TQuantity quantity, const QString& unit);

// A depth or level of a row in metres; none when it is not a number or
// its unit is not one of length. An empty unit is metres.
std::optional<double> MetresOf(const TAgsGroup& group, const TAgsRow& row, const QString& heading);

// The samples of a hole: the depth from the first of `depthHeadings` that
// holds a number, the value from `valueHeading` (or from `read` when given,
// which may set a note of its own). Rows without a usable value are left
// out; a unit not understood is noted once in `notes`.
struct TSampleSpec {
    QString group;
    QStringList depthHeadings;
    QString valueHeading;
    TQuantity quantity = TQuantity::Count;
    QString dictionaryUnit; // the unit of the value when the file gives none
    std::function<std::optional<double>(const TAgsGroup&, const TAgsRow&, QString& note)> read;
};
std::vector<TSample> ReadSamples(const TAgsFile& file, const QString& holeId, const TSampleSpec& spec,
                                 QStringList& notes);

// The mean of the samples in the top and in the bottom half of [top,
// bottom) (the last layer includes its bottom); a half without samples takes
// the other half's mean. None when the layer holds no sample.
std::optional<TLayerValue> HalfMeans(const std::vector<TSample>& samples, double top, double bottom,
                                     bool includeBottom, bool wholeNumbers);

// Interval results (core runs) weighted by their overlap with each half.
struct TInterval {
    double top = 0.0;
    double bottom = 0.0;
    double value = 0.0;
    QString label;
};
std::optional<TLayerValue> HalfOverlapMeans(const std::vector<TInterval>& runs, double top, double bottom);
