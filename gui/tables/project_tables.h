// TProjectTables: the tables that hold the soil profile of a project: the
// soil layer table D (one row per layer from the top down, each with its own
// parameter table), the parameter table templates of the nine soil types and
// the table of depths for additional t-z curves. The main window owns one.
#pragma once

#include "grid_table.h"

#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class TProjectTables {
public:
    // Columns of the layer table.
    enum LayerColumn {
        kSoilType = 0,         // soil type code 1..9
        kLayerBottom = 1,      // depth at the bottom of the layer, ft / m
        kParameters = 2,       // the layer's parameter table
        kMaxSideFriction = 3,  // lb/ft^2 / kN/m^2, 0 = no limit
        kMaxEndBearing = 4,    // lb/ft^2 / kN/m^2, 0 = no limit
        kLrfdSideFriction = 5, // resistance factor, shown in LRFD projects only
        kLrfdEndBearing = 6,
    };
    static constexpr int kSoilTypeCount = 9;
    static constexpr int kMaxLayers = 40;
    static constexpr int kMaxTZDepths = 50;

    // The captions of the nine soil types in the layer table, code 1 first.
    static const QStringList& SoilTypeNames();

    // The tables of a new project (see Reset).
    TProjectTables();

    TGridTable& D() { return *fLayers; }
    const TGridTable& D() const { return *fLayers; }
    TGridTable& TblTZDepth() { return *fTZDepths; }
    // The parameter table template of soil type `soilType` (1..9).
    TGridTable& Template(int soilType);

    // Empties every table and gives it its minimum rows: one sand layer at
    // depth 0 without limits and with LRFD factors 1, one t-z depth 0, two
    // rows of defaults in every template.
    void Reset();
    // Tells every table the project's unit system; the layer table passes it
    // on to the parameter tables of the layers.
    void SetUnits(UnitSystem units);
    // Any table edited since the last reset.
    bool GetChanged() const;
    void ResetChanged();

private:
    std::vector<TGridTable*> allTables() const;

    std::array<std::unique_ptr<TGridTable>, kSoilTypeCount> fTemplates;
    std::unique_ptr<TGridTable> fLayers;
    std::unique_ptr<TGridTable> fTZDepths;
};
