/*
 * Carries parameter values across a change of a layer's soil type. ChangeLayerSoilType reads the
 * old parameter table into a map keyed by Quantity, using columnQuantities to name each column of
 * the old type. It then sets the new type and writes the map into the parameter table, fetched
 * afresh, in the new type's column order. A quantity the old type lacked is written as 0 at both
 * rows, while the consolidation exponent and an out-of-range sand method keep whatever the table
 * held. Columns are addressed only by position, so each list in columnQuantities must follow its
 * table's column order.
 */
#include "soil_type_change.h"

#include "grid_table.h"
#include "project_tables.h"
#include "soil_parameter_columns.h"

#include <array>
#include <map>
#include <vector>

namespace {

// What a column of a parameter table holds, whatever the soil type.
enum class Quantity {
    UnitWeight,
    BlowCounts,
    FrictionAngle,
    Ko,
    Beta,
    SideMethodOrInterfaceCondition,
    InterfaceAngle,
    ConsolidationExponent, // never carried
    Cohesion,
    AlphaFactor,
    Nc,
    RockStrength,
    ConcreteStrength,
    DiscontinuitySpacing,
    DiscontinuityThickness,
    SocketDiameter,
    ElasticModulus,
    RQD,
    PoissonsRatio,
    ConcreteSlump,
};
using Q = Quantity;

// The quantity of each column, by soil type code 1..9.
std::vector<Quantity> columnQuantities(int soilType) {
    // Each list gives the quantity of each column by position. No list repeats a quantity, so each
    // map key comes from exactly one column. An unknown type gives an empty list, so nothing is
    // read from it or written to it.
    switch (soilType) {
    case soil::kSand:
        return {Q::UnitWeight, Q::FrictionAngle, Q::BlowCounts, Q::Ko, Q::Beta,
                Q::SideMethodOrInterfaceCondition, Q::InterfaceAngle, Q::ConsolidationExponent};
    case soil::kClay:
    case soil::kShale:
        return {Q::UnitWeight, Q::Cohesion, Q::BlowCounts, Q::AlphaFactor, Q::Nc};
    case soil::kStrongRock:
    case soil::kStrongRockBoth:
        return {Q::RockStrength, Q::ConcreteStrength, Q::DiscontinuitySpacing, Q::DiscontinuityThickness,
                Q::SocketDiameter, Q::ElasticModulus, Q::RQD};
    case soil::kDecomposedRock:
        return {Q::UnitWeight, Q::BlowCounts, Q::PoissonsRatio, Q::ElasticModulus, Q::SocketDiameter};
    case soil::kWeakRock:
        return {Q::RockStrength, Q::SideMethodOrInterfaceCondition, Q::ConcreteSlump, Q::InterfaceAngle,
                Q::SocketDiameter, Q::ElasticModulus, Q::RQD};
    case soil::kGravellySand:
    case soil::kGravel:
        return {Q::UnitWeight, Q::BlowCounts, Q::Beta};
    default:
        return {};
    }
}

using LayerValues = std::array<double, 2>; // top, bottom
using KeptValues = std::map<Quantity, LayerValues>;

// Any column kind other than Float goes through the integer accessors, for reading and for writing
// alike.
bool holdsIntegers(const TGridTable& table, int column) {
    return table.Column(column).kind() != TColumn::Kind::Float;
}

double cellValue(const TGridTable& table, int column, int row) {
    return holdsIntegers(table, column) ? table.GetIntValue(column, row) : table.GetFloatValue(column, row);
}

void setCellValue(TGridTable& table, int column, int row, double value) {
    if (holdsIntegers(table, column))
        table.SetIntValue(column, row, static_cast<int>(value)); // carried from integers only
    else
        table.SetFloatValue(column, row, value);
}

// Each quantity maps to its top and bottom cells; for example, a clay table's column 1 becomes
// kept[Cohesion]. A null table gives an empty map, and every quantity of the new type is then
// written as 0.
KeptValues keptValues(const TGridTable* parameters, int soilType) {
    KeptValues kept;
    if (!parameters)
        return kept;
    const std::vector<Quantity> quantities = columnQuantities(soilType);
    for (int column = 0; column < static_cast<int>(quantities.size()); ++column)
        kept[quantities[column]] = {cellValue(*parameters, column, soil::kTopRow),
                                    cellValue(*parameters, column, soil::kBottomRow)};
    return kept;
}

// A sand layer's side friction method is 1, 2 or 3; anything else carried
// over (none, or a weak rock's interface condition 4) leaves the template's
// Ko method, so that the project stays one the analysis can run.
bool isSandMethod(double value) { return value >= 1.0 && value <= 3.0; }

// Worked case, weak rock to sand: InterfaceAngle takes the rock's interface angle, and UnitWeight,
// absent from weak rock, is written as 0 at both rows. The rock's interface condition 4 fails
// isSandMethod, so the sand table keeps its own method.
void carryOver(TGridTable* parameters, int soilType, const KeptValues& kept) {
    if (!parameters)
        return;
    const std::vector<Quantity> quantities = columnQuantities(soilType);
    for (int column = 0; column < static_cast<int>(quantities.size()); ++column) {
        // Skipped before the lookup, so even a kept value never reaches this column and the new
        // table's own exponent stays.
        if (quantities[column] == Q::ConsolidationExponent)
            continue;
        const auto found = kept.find(quantities[column]);
        const LayerValues values = found != kept.end() ? found->second : LayerValues{0.0, 0.0};
        const bool sandMethod = soilType == soil::kSand && quantities[column] == Q::SideMethodOrInterfaceCondition;
        // Both ends must lie in 1..3; one bad end leaves both rows as they were, so top and bottom
        // never come from different sources.
        if (sandMethod && !(isSandMethod(values[0]) && isSandMethod(values[1])))
            continue;
        setCellValue(*parameters, column, soil::kTopRow, values[0]);
        setCellValue(*parameters, column, soil::kBottomRow, values[1]);
    }
}

} // namespace

void ChangeLayerSoilType(TGridTable& layers, int row, int soilType) {
    const int oldType = layers.GetIntValue(TProjectTables::kSoilType, row);
    if (oldType == soilType)
        return;
    // Read before the type is set, because the parameter table is fetched again once the new type
    // is in place.
    const KeptValues kept = keptValues(layers.GetDataValue(TProjectTables::kParameters, row), oldType);
    layers.SetIntValue(TProjectTables::kSoilType, row, soilType);
    carryOver(layers.GetDataValue(TProjectTables::kParameters, row), soilType, kept);
}
