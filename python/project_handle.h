// A project as a script edits it: the document the desktop program reads
// and saves (the scalar data and the soil layer table), with names for its
// fields and for the parameters of every soil type. Layers are views of one
// row of the project's layer table; they stay valid while the project lives.
#pragma once

#include "program_data.h"
#include "project_tables.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qarvo::python {

// A project file that could not be read: the reader's message and, when the
// data file reader could place it, its line and item (1-based; 0 when not).
struct ProjectReadError {
    std::string message;
    int line = 0;
    int item = 0;
};

// The document's state, shared by a project and the layers taken from it.
struct ProjectState {
    TProjectTables tables;
    std::unique_ptr<TProgramData> data;
};

// One parameter of a soil type's parameter table: its name in scripts, its
// column, and its units (English, SI) for the documentation.
struct LayerParameter {
    const char* name;
    int column;
    const char* englishUnit;
    const char* siUnit;
};

// The parameters of soil type `code` (1..9), in their table's column order.
const std::vector<LayerParameter>& layerParameters(int code);
// The soil type names scripts use, code 1 first.
const std::vector<std::string>& soilTypeNames();
// The code of a soil type name; throws std::invalid_argument for an unknown one.
int soilTypeCode(const std::string& name);

class LayerHandle {
public:
    LayerHandle(std::shared_ptr<ProjectState> state, int row) : state_(std::move(state)), row_(row) {}

    int index() const { return row_; }
    int typeCode() const;
    std::string typeName() const;
    // Changing the type gives the layer that type's parameter table, with
    // its defaults.
    void setType(const std::string& name);
    double top() const;  // the bottom of the layer above, 0 for the first
    double bottom() const;
    void setBottom(double depth);
    double maxSideFriction() const;
    void setMaxSideFriction(double value);
    double maxEndBearing() const;
    void setMaxEndBearing(double value);
    double lrfdSideFactor() const;
    void setLrfdSideFactor(double value);
    double lrfdTipFactor() const;
    void setLrfdTipFactor(double value);

    // (top, bottom) values of a parameter by its name; throws
    // std::invalid_argument when the layer's type has no such parameter.
    std::pair<double, double> parameter(const std::string& name) const;
    void setParameter(const std::string& name, std::optional<double> top, std::optional<double> bottom);
    std::vector<std::pair<std::string, std::pair<double, double>>> parameters() const;

private:
    TGridTable& layers() const { return state_->tables.D(); }
    TGridTable& parameterTable() const;
    const LayerParameter& find(const std::string& name) const;
    void setFloat(int column, double value);

    std::shared_ptr<ProjectState> state_;
    int row_;
};

class ProjectHandle {
public:
    // A new project in "english" or "si" units; throws std::invalid_argument otherwise.
    explicit ProjectHandle(const std::string& units = "english");

    // Reads a project file of the current layout; on failure returns none
    // and fills `error`.
    static std::optional<ProjectHandle> read(const std::string& path, ProjectReadError& error);

    ProjectHandle copy() const;
    // Writes the project as the desktop program saves it; throws
    // std::runtime_error with the system's reason when it cannot.
    void save(const std::string& path);
    // The data file's text, as save writes it.
    std::string dataText() const;

    TProgramData& data() const { return *state_->data; }
    std::string units() const;
    void setUnits(const std::string& units);

    int layerCount() const;
    LayerHandle layer(int index) const;
    // Appends a layer of the given type reaching down to `bottom`.
    LayerHandle addLayer(const std::string& type, double bottom);
    void removeLayer(int index);

private:
    explicit ProjectHandle(std::shared_ptr<ProjectState> state) : state_(std::move(state)) {}
    void checkIndex(int index) const;

    std::shared_ptr<ProjectState> state_;
};

} // namespace qarvo::python
