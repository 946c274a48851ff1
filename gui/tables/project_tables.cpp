/*
 * Builds the project's soil tables: nine parameter templates, one per soil type, each with two
 * rows for the top and bottom of a layer; the layer table, whose table column picks a template by
 * the layer's soil type; and the t-z depth table. The constructor builds every table and then
 * calls Reset, which gives each table its minimum rows. It fills the templates first, so new layer
 * rows copy templates that are already filled. Unit changes, the change flag and resets are
 * applied over one shared list of tables.
 */
#include "project_tables.h"

#include <algorithm>

#include "enum_column.h"
#include "float_column.h"
#include "int_column.h"
#include "table_column.h"

namespace {

// Unit strings of the layer quantities.
const QString kLength = "L2";         // ft / m
const QString kSmallLength = "L";     // in / m
const QString kStress = "F/L2^2";     // lb/ft^2 / kN/m^2
const QString kUnitWeight = "F/L2^3"; // lb/ft^3 / kN/m^3
const QString kModulus = "F/L^2";     // lb/in^2 / kN/m^2
const QString kDegrees = "Deg";       // shown, never converted
const QString kDimensionless;

// SPT blow counts; 0 means an optional count is not given.
constexpr int kMaxBlowCounts = 100;

// Adds a float column with a one-line heading and TFloatColumn's default value.
void addFloat(TGridTable& t, const char* heading, const QString& units) {
    t.AddColumn<TFloatColumn>(QStringList{heading}, units);
}

// Blow counts are whole numbers from 0 to kMaxBlowCounts and default to 0, which the note above
// reads as not given.
void addBlowCounts(TGridTable& t) {
    t.AddColumn<TIntColumn>(QStringList{"Blow Counts"}, 0, 0, kMaxBlowCounts);
}

// The column order matches sand::Column, and that enum indexes these columns, so adding or moving
// a column means changing both.
void addSandColumns(TGridTable& t) {
    addFloat(t, "Total Unit Weight", kUnitWeight);
    addFloat(t, "Friction Angle", kDegrees);
    addBlowCounts(t);
    addFloat(t, "Ko", kDimensionless);
    addFloat(t, "Beta", kDimensionless);
    // 1 Ko method, 2 Beta method, 3 Chen and Kulhawy (2002) method
    t.AddColumn<TIntColumn>(QStringList{"Method"}, 1);
    addFloat(t, "Interface Angle", kDegrees);
    addFloat(t, "OCR", kDimensionless); // holds the preconsolidation stress exponent m
}

// Shared by clay and shale; the order matches clay::Column.
void addClayColumns(TGridTable& t) {
    addFloat(t, "Total Unit Weight", kUnitWeight);
    addFloat(t, "Cohesion", kStress);
    addBlowCounts(t);
    addFloat(t, "Alpha Factor", kDimensionless);
    addFloat(t, "Bearing Capacity Coefficient, Nc", kDimensionless);
}

// Shared by both strong rock types; the order matches strongrock::Column.
void addStrongRockColumns(TGridTable& t) {
    addFloat(t, "Rock Compressive Strength", kStress);
    addFloat(t, "Concrete Compressive Strength", kStress);
    addFloat(t, "Discontinuity Spacing", kLength);
    addFloat(t, "Discontinuity Thickness", kLength);
    addFloat(t, "Socket Diameter", kLength);
    addFloat(t, "Elastic Modulus", kModulus);
    addFloat(t, "RQD, %", kDimensionless);
}

// The order matches decomposedrock::Column.
void addDecomposedRockColumns(TGridTable& t) {
    addFloat(t, "Total Unit Weight", kUnitWeight);
    addBlowCounts(t);
    addFloat(t, "Poisson's Ratio", kDimensionless);
    addFloat(t, "Young's Modulus, optional", kModulus);
    addFloat(t, "Socket Diameter", kLength);
}

// The order matches weakrock::Column; the interface condition is an enumeration of four texts.
void addWeakRockColumns(TGridTable& t) {
    addFloat(t, "Rock Compressive Strength", kStress);
    t.AddColumn<TEnumColumn>(
        QStringList{"Interface Condition"},
        QStringList{"Rough Surface w/closed joints", "Smooth Surface w/closed joints",
                    "Rough Surface w/open joints", "Smooth Surface w/open joints"});
    addFloat(t, "Concrete Slump", kSmallLength);
    addFloat(t, "Interface Friction Angle", kDegrees);
    addFloat(t, "Socket Diameter", kLength);
    addFloat(t, "Elastic Modulus of Rock Core", kModulus);
    addFloat(t, "RQD (%)", kDimensionless);
}

// Shared by gravelly sand and gravel; the order matches gravel::Column. Unlike addBlowCounts, this
// blow count column keeps TIntColumn's default 0 and its whole int range.
void addGravelColumns(TGridTable& t) {
    addFloat(t, "Total Unit Weight", kUnitWeight);
    t.AddColumn<TIntColumn>(QStringList{"Blow Counts"});
    addFloat(t, "Beta", kDimensionless);
}

// Lines are separated by "\r", which the editor turns into line breaks.
const char* const kSandNotes =
    "The user may optionally enter blow counts only in cases the friction angle is not readily "
    "available.\r"
    "When both friction angels and blow counts are entered, only friction angels are used for "
    "computation. \r"
    "If the user intends to use Ko for side-friction computation, please leave Beta as zero. \r"
    "If the user intends to use Beta coefficient for side-friction computation, please leave Ko "
    "as zero.\r"
    "If the user designates zero values for both Ko and Beta, the program will internally "
    "generate Beta for \r"
    "side-friction computation.";

const char* const kClayNotes =
    "The user may optionally enter blow counts only in cases the cohesion is not readily "
    "available.\r"
    "If the user designates zero values for both Alpha factor and Nc,\r"
    "the program will internally generate those values during computation.";

// One template: the identifier, the editor caption, the function that adds its columns, and the
// note shown under the editor's buttons.
struct ParameterTemplate {
    int identifier; // by which the layer table's parameter column names it
    const char* caption;
    void (*addColumns)(TGridTable&);
    const char* comments;
};

// One row per soil type code, 1 to 9.
// clang-format off
const ParameterTemplate kParameterTemplates[TProjectTables::kSoilTypeCount] = {
    { 1, "Sand (FHWA Spec.)",                                                  addSandColumns,           kSandNotes},
    { 2, "Clay (FHWA Spec.)",                                                  addClayColumns,           kClayNotes},
    { 3, "Shale (Reese and Aurora)",                                           addClayColumns,           ""},
    { 4, "Strong Rock (FHWA Spec. - use either side friction or end bearing)", addStrongRockColumns,     ""},
    { 5, "Decomposed Rock/Gravel (FHWA Spec.)",                                addDecomposedRockColumns, ""},
    { 6, "Weak Rock (FHWA Spec.)",                                             addWeakRockColumns,       ""},
    { 7, "Strong Rock (FHWA Spec. - side friction plus end bearing)",          addStrongRockColumns,     ""},
    {31, "Gravelly Sand (Rollins et al)",                                      addGravelColumns,         ""},
    {32, "Gravel (Rollins et al)",                                             addGravelColumns,         ""},
};
// clang-format on

const QStringList kSoilTypeNames = {
    "sand (FHWA Spec.)",
    "clay (FHWA Spec.)",
    "shale (Reese &Aurora)",
    "strong rock (FHWA-side frict. or end bear.)",
    "decomposed rock/gravel (FHWA Spec.)",
    "weak rock (FHWA Spec.)",
    "strong rock (side friction + end bearing)",
    "gravelly sand (Rollins et al)",
    "gravel (Rollins et al)",
};

// Each template is a top-level table fixed at exactly two rows. Because MinRows equals MaxRows,
// the editor hides the Add, Insert and Delete buttons.
std::unique_ptr<TGridTable> parameterTemplate(const ParameterTemplate& definition) {
    auto t = std::make_unique<TGridTable>();
    t->Caption = definition.caption;
    t->Comments = definition.comments;
    t->SetMinRows(2); // top and bottom of the layer
    t->SetMaxRows(2);
    t->SetIdentifier(definition.identifier);
    definition.addColumns(*t);
    return t;
}

// Lists the identifiers in soil type order, so the layer table column uses one identifier per
// enumeration value. For example, soil type 8 selects identifier 31, the gravelly sand template.
std::vector<int> templateIdentifiers() {
    std::vector<int> identifiers;
    for (const ParameterTemplate& t : kParameterTemplates)
        identifiers.push_back(t.identifier);
    return identifiers;
}

// The soil type enumeration is the first column, so the Parameters table column picks each row's
// template by its value. The column order must match TProjectTables::LayerColumn.
std::unique_ptr<TGridTable> layerTable() {
    auto t = std::make_unique<TGridTable>();
    t->Caption = "Soil Layer Data";
    t->SetMaxRows(TProjectTables::kMaxLayers);
    t->AddColumn<TEnumColumn>(QStringList{"Soil Type"}, kSoilTypeNames);
    t->AddColumn<TFloatColumn>(QStringList{"Depth at Bottom", "of each layer"}, kLength);
    t->AddColumn<TTableColumn>(QStringList{"Parameters"}, templateIdentifiers());
    t->AddColumn<TFloatColumn>(QStringList{"Max. Side Friction"}, kStress);
    t->AddColumn<TFloatColumn>(QStringList{"Max. End Bearing"}, kStress);
    // Shown in LRFD projects only; a new project uses allowable stresses.
    t->AddColumn<TFloatColumn>(QStringList{"LRFD Res. Factor", "(Side Friction)"}, kDimensionless,
                               1.0)
        .Visible = false;
    t->AddColumn<TFloatColumn>(QStringList{"LRFD Res. Factor", "(End Bearing)"}, kDimensionless,
                               1.0)
        .Visible = false;
    return t;
}

// A single depth column, holding up to kMaxTZDepths rows and at least the default minimum of one
// row.
std::unique_ptr<TGridTable> tzDepthTable() {
    auto t = std::make_unique<TGridTable>();
    t->Caption = "Generated t-z curves";
    t->SetMaxRows(TProjectTables::kMaxTZDepths);
    t->AddColumn<TFloatColumn>(QStringList{"Depth"}, kLength);
    return t;
}

} // namespace

const QStringList& TProjectTables::SoilTypeNames() { return kSoilTypeNames; }

// The templates are created before the layer table that names them, and Reset runs last, so every
// table holds its minimum rows before use.
TProjectTables::TProjectTables() {
    for (std::size_t i = 0; i < fTemplates.size(); ++i)
        fTemplates[i] = parameterTemplate(kParameterTemplates[i]);
    fLayers = layerTable();
    fTZDepths = tzDepthTable();
    Reset();
}

// Soil type codes start at 1; at() throws std::out_of_range for any code outside 1..9.
TGridTable& TProjectTables::Template(int soilType) {
    return *fTemplates.at(static_cast<std::size_t>(soilType - 1));
}

// Going to zero rows first discards every existing row, so the second call appends fresh defaults
// instead of keeping old values. The templates come first in allTables, so the layer table's new
// row copies templates that are already reset.
void TProjectTables::Reset() {
    for (TGridTable* t : allTables()) {
        t->SetRowCount(0);
        t->SetRowCount(t->MinRows());
    }
}

// Every table is converted, templates included; the layer table passes the system on to its
// layers' parameter tables.
void TProjectTables::SetUnits(UnitSystem units) {
    for (TGridTable* t : allTables())
        t->SetUnits(units);
}

std::vector<TGridTable*> TProjectTables::allTables() const {
    // The templates first: the layer table's new rows copy them.
    std::vector<TGridTable*> tables;
    for (const auto& t : fTemplates)
        tables.push_back(t.get());
    tables.push_back(fLayers.get());
    tables.push_back(fTZDepths.get());
    return tables;
}

// True as soon as any one table reports a change; each table's GetChanged also covers its
// sub-tables.
bool TProjectTables::GetChanged() const {
    const std::vector<TGridTable*> tables = allTables();
    return std::any_of(tables.begin(), tables.end(), [](const TGridTable* t) { return t->GetChanged(); });
}

void TProjectTables::ResetChanged() {
    for (TGridTable* t : allTables())
        t->ResetChanged();
}
