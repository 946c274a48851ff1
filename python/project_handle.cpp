/*
 * Exposes a project's document to scripts. Per-type parameter lists map script names to columns of
 * each layer's parameter table. LayerHandle reads and writes one row of the layer table D(), and
 * ProjectHandle creates, reads, copies, saves, grows and shrinks the project. Both kinds of handle
 * hold the same shared ProjectState, so an edit made through any handle is seen by all of them.
 * Soil type and parameter names are checked first, and an unknown one throws
 * std::invalid_argument.
 */
#include "project_handle.h"

#include "api/analysis.h"
#include "column.h"
#include "soil_parameter_columns.h"
#include "soil_type_names.h"
#include "whole_file.h"

#include <QTemporaryFile>

#include <cmath>
#include <stdexcept>

namespace qarvo::python {

namespace {

using Col = TProjectTables::LayerColumn;

// clang-format off
const std::vector<LayerParameter> kSandParameters = {
    {"unit_weight", sand::UnitWeight, "lb/ft3", "kN/m3"},
    {"friction_angle", sand::FrictionAngle, "deg", "deg"},
    {"blow_count", sand::BlowCounts, "blows/ft", "blows/0.3 m"},
    {"ko", sand::Ko, "", ""},
    {"beta", sand::Beta, "", ""},
    {"side_method", sand::Method, "1 Ko, 2 beta, 3 Chen and Kulhawy", "1 Ko, 2 beta, 3 Chen and Kulhawy"},
    {"interface_angle", sand::InterfaceAngle, "deg", "deg"},
    {"ocr", sand::OCR, "", ""},
};
// Shale layers use this clay list too, as layerParameters maps both codes to it.
const std::vector<LayerParameter> kClayParameters = {
    {"unit_weight", clay::UnitWeight, "lb/ft3", "kN/m3"},
    {"cu", clay::Cohesion, "lb/ft2", "kN/m2"},
    {"blow_count", clay::BlowCounts, "blows/ft", "blows/0.3 m"},
    {"alpha", clay::AlphaFactor, "", ""},
    {"nc", clay::Nc, "", ""},
};
const std::vector<LayerParameter> kStrongRockParameters = {
    {"qu", strongrock::RockStrength, "lb/ft2", "kN/m2"},
    {"concrete_strength", strongrock::ConcreteStrength, "lb/ft2", "kN/m2"},
    {"discontinuity_spacing", strongrock::DiscontinuitySpacing, "ft", "m"},
    {"discontinuity_thickness", strongrock::DiscontinuityThickness, "ft", "m"},
    {"socket_diameter", strongrock::SocketDiameter, "ft", "m"},
    {"modulus", strongrock::ElasticModulus, "lb/in2", "kN/m2"},
    {"rqd", strongrock::RQD, "%", "%"},
};
const std::vector<LayerParameter> kDecomposedRockParameters = {
    {"unit_weight", decomposedrock::UnitWeight, "lb/ft3", "kN/m3"},
    {"blow_count", decomposedrock::BlowCounts, "blows/ft", "blows/0.3 m"},
    {"poisson_ratio", decomposedrock::PoissonsRatio, "", ""},
    {"modulus", decomposedrock::YoungsModulus, "lb/in2", "kN/m2"},
    {"socket_diameter", decomposedrock::SocketDiameter, "ft", "m"},
};
const std::vector<LayerParameter> kWeakRockParameters = {
    {"qu", weakrock::RockStrength, "lb/ft2", "kN/m2"},
    {"interface_condition", weakrock::InterfaceCondition, "1 to 4", "1 to 4"},
    {"concrete_slump", weakrock::ConcreteSlump, "in", "m"},
    {"interface_friction_angle", weakrock::InterfaceFrictionAngle, "deg", "deg"},
    {"socket_diameter", weakrock::SocketDiameter, "ft", "m"},
    {"core_modulus", weakrock::ElasticModulus, "lb/in2", "kN/m2"},
    {"rqd", weakrock::RQD, "%", "%"},
};
const std::vector<LayerParameter> kGravelParameters = {
    {"unit_weight", gravel::UnitWeight, "lb/ft3", "kN/m3"},
    {"blow_count", gravel::BlowCounts, "blows/ft", "blows/0.3 m"},
    {"beta", gravel::Beta, "", ""},
};
// clang-format on

UnitSystem unitSystem(const std::string& units) {
    // Only these exact lowercase strings match, so "SI" or "English" throws.
    if (units == "english")
        return UnitSystem::English;
    if (units == "si")
        return UnitSystem::SI;
    throw std::invalid_argument("units are \"english\" or \"si\", not \"" + units + "\"");
}

} // namespace

// Types that share a table get the same vector: shale gets clay's, strong rock both gets strong
// rock's, and gravelly sand gets gravel's. The result refers to a namespace-scope vector, so it
// stays valid for the whole run. Any other code, including 0, throws.
const std::vector<LayerParameter>& layerParameters(int code) {
    switch (code) {
    case soil::kSand: return kSandParameters;
    case soil::kClay:
    case soil::kShale: return kClayParameters;
    case soil::kStrongRock:
    case soil::kStrongRockBoth: return kStrongRockParameters;
    case soil::kDecomposedRock: return kDecomposedRockParameters;
    case soil::kWeakRock: return kWeakRockParameters;
    case soil::kGravellySand:
    case soil::kGravel: return kGravelParameters;
    default: throw std::invalid_argument("no soil type has the code " + std::to_string(code));
    }
}

const std::vector<std::string>& soilTypeNames() {
    // The list is built once, on the first call, from SoilTypeShortNames, and every later call
    // returns that same vector.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const QString& name : SoilTypeShortNames())
            all.push_back(name.toStdString());
        return all;
    }();
    return names;
}

int soilTypeCode(const std::string& name) {
    // A result of 0 from SoilTypeCodeOfName counts as unknown, and any nonzero code is returned as
    // is.
    if (const int code = SoilTypeCodeOfName(QString::fromStdString(name)))
        return code;
    std::string known;
    for (const std::string& n : soilTypeNames())
        known += (known.empty() ? "\"" : ", \"") + n + "\"";
    throw std::invalid_argument("unknown soil type \"" + name + "\"; the types are " + known);
}

// --- LayerHandle ---

int LayerHandle::typeCode() const { return layers().GetIntValue(Col::kSoilType, row_); }

std::string LayerHandle::typeName() const {
    return SoilTypeShortName(typeCode()).toStdString();
}

// The name is checked before the write, so an unknown name throws and leaves the row's stored code
// unchanged.
void LayerHandle::setType(const std::string& name) { layers().SetIntValue(Col::kSoilType, row_, soilTypeCode(name)); }

// The top is not stored: it is the previous row's bottom. With bottoms 10 and 25, layer 1 spans 10
// to 25, and moving layer 0's bottom also moves layer 1's top.
double LayerHandle::top() const { return row_ == 0 ? 0.0 : layers().GetFloatValue(Col::kLayerBottom, row_ - 1); }
double LayerHandle::bottom() const { return layers().GetFloatValue(Col::kLayerBottom, row_); }
void LayerHandle::setBottom(double depth) { setFloat(Col::kLayerBottom, depth); }
double LayerHandle::maxSideFriction() const { return layers().GetFloatValue(Col::kMaxSideFriction, row_); }
void LayerHandle::setMaxSideFriction(double value) { setFloat(Col::kMaxSideFriction, value); }
double LayerHandle::maxEndBearing() const { return layers().GetFloatValue(Col::kMaxEndBearing, row_); }
void LayerHandle::setMaxEndBearing(double value) { setFloat(Col::kMaxEndBearing, value); }
double LayerHandle::lrfdSideFactor() const { return layers().GetFloatValue(Col::kLrfdSideFriction, row_); }
void LayerHandle::setLrfdSideFactor(double value) { setFloat(Col::kLrfdSideFriction, value); }
double LayerHandle::lrfdTipFactor() const { return layers().GetFloatValue(Col::kLrfdEndBearing, row_); }
void LayerHandle::setLrfdTipFactor(double value) { setFloat(Col::kLrfdEndBearing, value); }

// Every float setter above writes through here into this handle's row.
void LayerHandle::setFloat(int column, double value) { layers().SetFloatValue(column, row_, value); }

TGridTable& LayerHandle::parameterTable() const {
    // The layer's parameter table is a nested table held in the row's parameter cell, and the
    // error message numbers layers from 1.
    TGridTable* table = layers().GetDataValue(Col::kParameters, row_);
    if (!table)
        throw std::invalid_argument("layer " + std::to_string(row_ + 1) + " has no parameter table");
    return *table;
}

// The search runs over the current type's list only, so after setType a name that was valid for
// the old type throws.
const LayerParameter& LayerHandle::find(const std::string& name) const {
    for (const LayerParameter& p : layerParameters(typeCode()))
        if (name == p.name)
            return p;
    throw std::invalid_argument("a " + typeName() + " layer has no parameter \"" + name + "\"");
}

namespace {

// Blow counts, the sand's side method and the weak rock's interface
// condition are whole numbers in their tables.
bool holdsWholeNumbers(TGridTable& table, int column) {
    // The column's kind, not the parameter's name, decides whether the cell is stored as an int or
    // a float.
    const TColumn::Kind kind = table.Column(column).kind();
    return kind == TColumn::Kind::Integer || kind == TColumn::Kind::Enumeration;
}

// Integer and enumeration cells are read as ints and widened to double.
double cell(TGridTable& table, int column, int row) {
    return holdsWholeNumbers(table, column) ? table.GetIntValue(column, row) : table.GetFloatValue(column, row);
}

void setCell(TGridTable& table, int column, int row, double value) {
    if (!holdsWholeNumbers(table, column))
        return table.SetFloatValue(column, row, value);
    // Fractions and magnitudes above 1e9 are rejected before the int cast, which keeps the cast
    // within int range. For example, 3.0 stores 3, while 2.5 and 5e9 throw. NaN also throws,
    // because it never equals its own rounding.
    if (value != std::round(value) || std::fabs(value) > 1e9)
        throw std::invalid_argument("this parameter takes a whole number, not " + std::to_string(value));
    table.SetIntValue(column, row, static_cast<int>(value));
}

} // namespace

// Each parameter table has a top row and a bottom row, one value for each end of the layer.
std::pair<double, double> LayerHandle::parameter(const std::string& name) const {
    const LayerParameter& p = find(name);
    TGridTable& t = parameterTable();
    return {cell(t, p.column, soil::kTopRow), cell(t, p.column, soil::kBottomRow)};
}

// An absent side leaves that cell as it was. If top is written and bottom then throws, the new top
// value stays in place.
void LayerHandle::setParameter(const std::string& name, std::optional<double> top, std::optional<double> bottom) {
    const LayerParameter& p = find(name);
    TGridTable& t = parameterTable();
    if (top)
        setCell(t, p.column, soil::kTopRow, *top);
    if (bottom)
        setCell(t, p.column, soil::kBottomRow, *bottom);
}

// Pairs come in the type's list order, and each entry repeats the name lookup and the table fetch.
std::vector<std::pair<std::string, std::pair<double, double>>> LayerHandle::parameters() const {
    std::vector<std::pair<std::string, std::pair<double, double>>> all;
    for (const LayerParameter& p : layerParameters(typeCode()))
        all.emplace_back(p.name, parameter(p.name));
    return all;
}

// --- ProjectHandle ---

ProjectHandle::ProjectHandle(const std::string& units) : state_(std::make_shared<ProjectState>()) {
    // The data object is built over state_->tables. Because tables is declared before data in
    // ProjectState, it is destroyed after data.
    state_->data = std::make_unique<TProgramData>(state_->tables);
    // An invalid units string throws here, before InitPDSET runs and before any handle exists.
    state_->data->SetUnits(static_cast<int>(unitSystem(units)));
    state_->data->InitPDSET();
}

namespace {

// A project read from a file of the current layout into a state of its own;
// the document reader's message when it could not be read whole.
std::shared_ptr<ProjectState> readState(const QString& path, QString& message) {
    auto state = std::make_shared<ProjectState>();
    // The message stays empty on success, and callers test only that.
    state->data = TProgramData::CreateFromFile(state->tables, path, 1, message);
    return state;
}

} // namespace

std::optional<ProjectHandle> ProjectHandle::read(const std::string& path, ProjectReadError& error) {
    // The analysis' reader places a fault by line and item; the document's
    // reader, which keeps every value as the desktop program edits it, reads
    // the same files (both give the same verdict on any text).
    const api::ProjectRead check = api::readProjectFile(path);
    // Only the analysis reader's faults carry a line and item; the document reader's faults get 0
    // for both.
    if (check.error) {
        error = {check.error->message, check.error->line, check.error->item};
        return std::nullopt;
    }
    QString message;
    std::shared_ptr<ProjectState> state = readState(QString::fromStdString(path), message);
    if (!message.isEmpty()) {
        error = {message.toStdString(), 0, 0};
        return std::nullopt;
    }
    // A handle is built only when both readers accept the file.
    return ProjectHandle(std::move(state));
}

ProjectHandle ProjectHandle::copy() const {
    // The copy is read back from the data text, as a saved and reopened
    // project would be.
    QByteArray text = QByteArray::fromStdString(dataText());
    // The temporary file is removed when it goes out of scope at the end of copy. It is flushed
    // first so the reader sees every byte.
    QTemporaryFile file;
    if (!file.open() || file.write(text) != text.size() || !file.flush())
        throw std::runtime_error("the project cannot be copied: " + file.errorString().toStdString());
    QString message;
    std::shared_ptr<ProjectState> state = readState(file.fileName(), message);
    if (!message.isEmpty())
        throw std::runtime_error("the project cannot be copied: " + message.toStdString());
    // The copy takes the source's file name rather than keeping whatever the read from the
    // temporary file set.
    state->data->FileName = state_->data->FileName;
    return ProjectHandle(std::move(state));
}

void ProjectHandle::save(const std::string& path) {
    const QByteArray text = state_->data->DataText();
    // The file name and the change flags below are updated only after a successful write, so a
    // failed save leaves the project unsaved.
    if (const auto failure = WriteWholeFile(QString::fromStdString(path), text))
        throw std::runtime_error("the project cannot be saved as " + path + ": " + failure->toStdString());
    state_->data->FileName = QString::fromStdString(path);
    state_->tables.ResetChanged();
}

std::string ProjectHandle::dataText() const { return state_->data->DataText().toStdString(); }

std::string ProjectHandle::units() const { return data().Units() == UnitSystem::SI ? "si" : "english"; }

void ProjectHandle::setUnits(const std::string& units) { data().SetUnits(static_cast<int>(unitSystem(units))); }

// Layer i is row i of the layer table, so the row count is the layer count.
int ProjectHandle::layerCount() const { return state_->tables.D().RowCount(); }

void ProjectHandle::checkIndex(int index) const {
    // Indices are 0-based, so valid indices run from 0 to layerCount() - 1.
    if (index < 0 || index >= layerCount())
        throw std::out_of_range("layer index " + std::to_string(index) + " out of range: the project has " +
                                std::to_string(layerCount()) + " layers");
}

LayerHandle ProjectHandle::layer(int index) const {
    checkIndex(index);
    return LayerHandle(state_, index);
}

LayerHandle ProjectHandle::addLayer(const std::string& type, double bottom) {
    TGridTable& layers = state_->tables.D();
    // The name is checked before a row is added, so an unknown type adds nothing.
    const int code = soilTypeCode(type);
    // The capacity check also comes before any change, so a full table is left as it was.
    if (!layers.CanAddRowGroup())
        throw std::length_error("a project holds at most " + std::to_string(TProjectTables::kMaxLayers) + " layers");
    layers.AddRowGroup();
    // The appended row group is the last row.
    LayerHandle added(state_, layers.RowCount() - 1);
    // The name is looked up again from the code at index code - 1, because soilTypeNames lists
    // code 1 first; code 3, for example, gives names[2]. setType then stores that code in the row.
    added.setType(soilTypeNames()[static_cast<std::size_t>(code - 1)]);
    added.setBottom(bottom);
    return added;
}

void ProjectHandle::removeLayer(int index) {
    checkIndex(index);
    TGridTable& layers = state_->tables.D();
    // Deleting is refused when the table cannot lose another row group, which keeps at least one
    // layer.
    if (!layers.CanDeleteRowGroup())
        throw std::length_error("a project keeps at least one layer");
    layers.DeleteRowGroup(index);
}

} // namespace qarvo::python
