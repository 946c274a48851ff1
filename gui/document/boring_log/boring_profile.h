// A hole of a boring log turned into a soil profile: its layers from the
// GEOL group with their soil types, thin layers merged, and per layer the
// test values found in its depth range (SPT blow counts, undrained shear
// strength, rock strength and modulus, RQD, unit weight), each at the top
// and bottom of the layer with where it came from. Depths in metres below
// the ground, stresses in kN/m^2, unit weights in kN/m^3.
#pragma once

#include "ags_file.h"
#include "soil_type_rules.h"

#include <map>
#include <optional>
#include <vector>

struct TBoreHole {
    QString id;
    QString type;
    std::optional<double> groundLevel; // m
    std::optional<double> finalDepth;  // m
    std::optional<double> easting;     // m
    std::optional<double> northing;    // m
    int line = 0;                      // of its LOCA row
    int layerCount = 0;                // GEOL rows of the hole

    // "BH1  CP  ground 35.20 m  depth 15.00 m  E 523100.00 N 178200.00  3 layers"
    QString Summary() const;
};

// The holes of the LOCA group, in file order.
std::vector<TBoreHole> ListBoreHoles(const TAgsFile& file);

// A value at the top and at the bottom of a layer and where each came from.
struct TLayerValue {
    double top = 0.0;
    double bottom = 0.0;
    QString topSource;
    QString bottomSource;
};

struct TProfileLayer {
    double top = 0.0;    // m
    double bottom = 0.0; // m
    QString description;
    QStringList legendCodes;
    QString geology;
    QList<int> geolLines; // the GEOL rows it was made of, its own first
    int soilType = 0;     // 0: not known yet
    QString typeReason;
    std::optional<TLayerValue> blowCount;    // SPT N
    std::optional<TLayerValue> cohesion;     // undrained shear strength, kN/m^2
    std::optional<TLayerValue> unitWeight;   // kN/m^3
    std::optional<TLayerValue> rockStrength; // unconfined compressive strength, kN/m^2
    std::optional<TLayerValue> rockModulus;  // kN/m^2
    std::optional<TLayerValue> rqd;          // %
    std::optional<TLayerValue> frictionAngle; // degrees
    QStringList notes;                       // merging, thin layers, values left out
};

struct TBoringProfile {
    QString source;      // the file read
    QString encoding;    // of its text
    TBoreHole hole;
    std::vector<TProfileLayer> layers;
    std::optional<double> waterDepth; // m
    QString waterSource;
    QStringList notes; // of the hole as a whole, and the file's messages

    // "layer 2 (4.80 to 15.00 m, "Medium dense ...")" for each layer of type 0.
    QStringList UnresolvedLayers() const;
};

// Soil types chosen by the user for single layers, by the line of the
// layer's GEOL row; they come before every rule.
using TTypeOverrides = std::map<int, int>;

// The profile of a hole. Layers thinner than `minimumThickness` (m) are
// merged into a neighbour of the same type or flagged. None, with the
// reasons in `error`, when the hole or its layers cannot be read.
std::optional<TBoringProfile> BuildBoringProfile(const TAgsFile& file, const QString& holeId,
                                                 const TSoilTypeRules& rules, const TTypeOverrides& overrides,
                                                 double minimumThickness, QString& error);

// Merges the layers thinner than the minimum into a neighbour of the same
// type (the one above first), and flags the others in their notes.
void MergeThinLayers(std::vector<TProfileLayer>& layers, double minimumThickness);
