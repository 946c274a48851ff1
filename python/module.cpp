// The Python module `qarvo`: read, edit and save projects as the desktop
// program does, and analyse them in-process, the interpreter's lock
// released while the analysis runs.
// Python's headers come before Qt's, whose `slots` macro they would not survive.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "project_handle.h"
#include "results_conversion.h"

#include "api/analysis.h"
#include "run_sequence.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <optional>
#include <string>

namespace py = pybind11;
using namespace pybind11::literals;
using qarvo::python::CaseObject;
using qarvo::python::LayerHandle;
using qarvo::python::ProjectHandle;
using qarvo::python::ResultsObject;

namespace {

// qarvo.ProjectError, made when the module is imported and kept for the
// life of the process (a handle: nothing is released after the interpreter
// has ended).
py::handle& projectErrorType() {
    // One handle shared by every caller; it stays empty until the module is imported.
    static py::handle type;
    return type;
}

[[noreturn]] void raiseProjectError(const std::string& path, const qarvo::python::ProjectReadError& error) {
    std::string text = path + ": ";
    if (error.line > 0)
        text += "line " + std::to_string(error.line) + ", item " + std::to_string(error.item) + ": ";
    text += error.message;
    // Calling the exception type with the text builds the instance, whose str() is that text.
    py::object exception = projectErrorType()(text);
    exception.attr("path") = path;
    exception.attr("line") = error.line;
    exception.attr("item") = error.item;
    exception.attr("message") = error.message;
    PyErr_SetObject(projectErrorType().ptr(), exception.ptr());
    throw py::error_already_set();
}

// ProjectHandle::read signals failure with an empty optional and fills error, which then becomes a
// ProjectError.
ProjectHandle readProject(const std::string& path) {
    qarvo::python::ProjectReadError error;
    std::optional<ProjectHandle> project = ProjectHandle::read(path, error);
    if (!project)
        raiseProjectError(path, error);
    return *project;
}

// side_factor and tip_factor scale the resistances of the trend
// load-settlement pass (0.2 to 5; a factor outside raises ValueError), as
// a calibration against a load test gives them.
ResultsObject analyse(const ProjectHandle& project, bool settlement, std::optional<int> threads, double sideFactor,
                      double tipFactor) {
    // The project's text is taken while the interpreter lock is still held; the analysis then
    // works on a project parsed from that text, so no Python object is touched while the lock is
    // released.
    const std::string text = project.dataText();
    qarvo::api::ProjectRead read;
    qarvo::api::RunResults results;
    {
        // From here to the end of the block other Python threads may run.
        py::gil_scoped_release unlocked;
        read = qarvo::api::readProjectText(text);
        if (read.project) {
            qarvo::api::AnalysisOptions options;
            options.settlement = settlement;
            options.threads = threads.value_or(0);
            options.trendFactors = {sideFactor, tipFactor};
            results = qarvo::api::analyse(*read.project, options);
        }
    }
    // The error is raised only once the lock is back, since making a Python exception needs it;
    // the read is expected to carry an error whenever it gave no project.
    if (!read.project)
        raiseProjectError(project.data().FileName.toStdString(),
                          {read.error->message, read.error->line, read.error->item});
    // The results are converted against the project as parsed, together with the read's warnings.
    return qarvo::python::resultsObject(results, *read.project, read.warnings);
}

// What `qarvo run` reports of a run with files.
struct RunObject {
    int code = 0;
    std::string meaning;
    std::string firstError;
    bool resultsReplaced = false;
    std::string report, notes, plot;
};

// The engine library for runs with files: beside the programs of the build
// tree (python/ -> bin/), or where an installed build keeps it
// (lib/python3/dist-packages/ -> lib/qarvo/).
QString engineFolder() {
    // dladdr on one of this module's own functions gives the path of the shared library it was
    // loaded from; for a module in /x/lib/python3/dist-packages the candidates are
    // /x/lib/python3/bin and then /x/lib/qarvo, and for one in a build tree's python folder the
    // first is that tree's bin.
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&engineFolder), &info);
    const QDir module = QFileInfo(QString::fromLocal8Bit(info.dli_fname ? info.dli_fname : "")).absoluteDir();
    // The first candidate that holds the engine library wins, the build-tree folder being tried
    // first.
    for (const char* relative : {"../bin", "../../qarvo"}) {
        const QString folder = QDir::cleanPath(module.absoluteFilePath(QLatin1String(relative)));
        if (QFileInfo::exists(QDir(folder).filePath(TRunSequence::engineFileName())))
            return folder;
    }
    // When neither folder holds the engine library, ../bin is returned anyway.
    return QDir::cleanPath(module.absoluteFilePath(QStringLiteral("../bin")));
}

RunObject runWithFiles(const std::string& path) {
    const QFileInfo project(QString::fromStdString(path));
    // A missing path or a folder raises FileNotFoundError before any run starts.
    if (!project.isFile()) {
        PyErr_SetString(PyExc_FileNotFoundError, (path + ": no such project file").c_str());
        throw py::error_already_set();
    }
    TRunOutcome outcome;
    {
        // The whole run, engine lookup included, goes on without the lock; it works from paths
        // alone and touches no Python object.
        py::gil_scoped_release unlocked;
        // The engine folder is looked up afresh on each run.
        TRunSequence sequence(engineFolder(), QStringLiteral(QARVO_VERSION_TEXT));
        outcome = sequence.run(project.absoluteFilePath());
    }
    // A run that does not complete raises RuntimeError, pybind11's mapping of std::runtime_error,
    // with the sequence's message; a completed run is returned whatever its result code, which
    // code and meaning then report.
    if (outcome.status != TRunOutcome::Status::Completed)
        throw std::runtime_error(path + ": " + outcome.message.toStdString());
    return {outcome.resultCode,
            TRunSequence::describeResult(outcome.resultCode).toStdString(),
            outcome.firstError.toStdString(),
            outcome.resultsReplaced,
            outcome.files.report.toStdString(),
            outcome.files.notes.toStdString(),
            outcome.files.plot.toStdString()};
}

// A property of the project's scalar data, in the project's units.
template <typename T>
void scalar(py::class_<ProjectHandle>& c, const char* name, T TProgramData::*field, const char* doc) {
    // The getter returns the field's value and the setter assigns through the member pointer
    // directly, with no check of range or units.
    c.def_property(
        name, [field](const ProjectHandle& p) { return p.data().*field; },
        [field](ProjectHandle& p, T value) { p.data().*field = value; }, doc);
}

void bindProject(py::module_& m) {
    py::class_<ProjectHandle> project(m, "Project", R"(A drilled-shaft project, as the desktop program reads and saves it.

Values are in the project's units: English (ft, lb/ft2, lb/ft3, lb/in2,
tons) or SI (m, kN/m2, kN/m3, kN). Switching `units` converts every value.)");
    // title converts between std::string and QString on each get and set.
    project
        .def_property(
            "title", [](const ProjectHandle& p) { return p.data().Title.toStdString(); },
            [](ProjectHandle& p, const std::string& t) { p.data().Title = QString::fromStdString(t); })
        .def_property("units", &ProjectHandle::units, &ProjectHandle::setUnits,
                      "\"english\" or \"si\"; setting it converts every value of the project")
        .def_property(
            "design_method", [](const ProjectHandle& p) { return p.data().NLRFD == 1 ? "LRFD" : "ASD"; },
            [](ProjectHandle& p, const std::string& v) {
                // pybind11 raises std::invalid_argument in Python as ValueError, and the field is
                // left unchanged.
                if (v != "ASD" && v != "LRFD")
                    throw std::invalid_argument("the design method is \"ASD\" or \"LRFD\", not \"" + v + "\"");
                p.data().NLRFD = v == "LRFD" ? 1 : 2;
            },
            "\"ASD\" (factors of safety) or \"LRFD\" (resistance factors of each layer)")
        .def_property(
            "loading", [](const ProjectHandle& p) { return p.data().KCYCL == 2 ? "uplift" : "compression"; },
            [](ProjectHandle& p, const std::string& v) {
                if (v != "compression" && v != "uplift")
                    throw std::invalid_argument("the loading is \"compression\" or \"uplift\", not \"" + v + "\"");
                p.data().KCYCL = v == "uplift" ? 2 : 1;
            },
            "\"compression\" or \"uplift\"")
        .def_property(
            "proposed_length", [](const ProjectHandle& p) { return p.data().PD; },
            [](ProjectHandle& p, double v) {
                // Setting a length clears the design load, and setting a design load clears the
                // length, so after either setter at most one of the two is non-zero.
                p.data().PD = v;
                p.data().LPD = 0.0;
            },
            "shaft length, ft or m; setting it analyses that length (the design load is cleared)")
        .def_property(
            "design_load", [](const ProjectHandle& p) { return p.data().LPD; },
            [](ProjectHandle& p, double v) {
                p.data().LPD = v;
                p.data().PD = 0.0;
            },
            "design load, tons or kN; setting it finds the length that carries it (the proposed length is cleared)")
        .def_property_readonly(
            "layers",
            [](const ProjectHandle& p) {
                // A fresh list is built on each access, one Layer per index below layerCount.
                py::list layers;
                for (int i = 0; i < p.layerCount(); ++i)
                    layers.append(p.layer(i));
                return layers;
            },
            "the soil layers from the top down")
        .def("add_layer", &ProjectHandle::addLayer, py::arg("type"), py::arg("bottom"),
             "appends a layer of a soil type (see qarvo.SOIL_TYPES) reaching down to `bottom`")
        .def("remove_layer", &ProjectHandle::removeLayer, py::arg("index"))
        .def("copy", &ProjectHandle::copy, "an independent copy of the project")
        .def("save", &ProjectHandle::save, py::arg("path"),
             "writes the project file as the desktop program saves it")
        .def("data_text", &ProjectHandle::dataText, "the text of the project file that `save` writes");
    // Each of these reads and writes one field of the data as it is, in the project's units.
    scalar(project, "diameter_min", &TProgramData::DSTART, "smallest stem diameter, ft or m");
    scalar(project, "diameter_max", &TProgramData::DIALIM, "largest stem diameter, ft or m");
    scalar(project, "bell_ratio", &TProgramData::RATIO, "base over stem diameter; 0 without a bell");
    scalar(project, "bell_angle", &TProgramData::BELANGL, "angle of the bell, degrees");
    scalar(project, "top_zone", &TProgramData::TOPLENG, "top length without side resistance, ft or m");
    scalar(project, "bottom_zone", &TProgramData::BS, "bottom length without side resistance, ft or m");
    scalar(project, "ec", &TProgramData::EPILE, "concrete modulus, lb/in2 or kN/m2");
    scalar(project, "water_table", &TProgramData::WTD, "depth of the water table, ft or m");
    scalar(project, "fs_side", &TProgramData::FST, "factor of safety of side resistance (ASD)");
    scalar(project, "fs_tip", &TProgramData::FSB, "factor of safety of tip resistance (ASD)");
    scalar(project, "uplift_side_factor", &TProgramData::RCYCL, "reduction factor of side resistance in uplift");
    scalar(project, "output_increment", &TProgramData::PINC, "depth step of the report's tables, ft or m");
}

void bindLayer(py::module_& m) {
    py::class_<LayerHandle>(m, "Layer", R"(One soil layer of a project, from the bottom of the layer above
(0 for the first) down to `bottom`. Its parameters, each a (top, bottom)
pair, depend on its type; `parameters` lists them, and
qarvo.LAYER_PARAMETERS[type] gives their units (English, SI).)")
        .def_property_readonly("index", &LayerHandle::index)
        .def_property("type", &LayerHandle::typeName, &LayerHandle::setType,
                      "soil type name (qarvo.SOIL_TYPES); setting it gives the layer that type's parameters")
        .def_property_readonly("type_code", &LayerHandle::typeCode, "soil type code 1..9 of the project file")
        .def_property_readonly("top", &LayerHandle::top, "depth of the top of the layer, ft or m")
        .def_property("bottom", &LayerHandle::bottom, &LayerHandle::setBottom, "depth of its bottom, ft or m")
        .def_property("max_side_friction", &LayerHandle::maxSideFriction, &LayerHandle::setMaxSideFriction,
                      "cap of the unit side resistance, lb/ft2 or kN/m2; 0 for none")
        .def_property("max_end_bearing", &LayerHandle::maxEndBearing, &LayerHandle::setMaxEndBearing,
                      "cap of the unit tip resistance, lb/ft2 or kN/m2; 0 for none")
        .def_property("lrfd_side", &LayerHandle::lrfdSideFactor, &LayerHandle::setLrfdSideFactor,
                      "LRFD resistance factor of side resistance")
        .def_property("lrfd_tip", &LayerHandle::lrfdTipFactor, &LayerHandle::setLrfdTipFactor,
                      "LRFD resistance factor of tip resistance")
        .def_property_readonly(
            "parameters",
            [](const LayerHandle& l) {
                // A fresh dict on each access: each parameter's name maps to its (top, bottom)
                // tuple.
                py::dict d;
                for (const auto& [name, values] : l.parameters())
                    d[py::str(name)] = py::make_tuple(values.first, values.second);
                return d;
            },
            "every parameter of the layer's type: name -> (top, bottom)")
        .def("get", &LayerHandle::parameter, py::arg("name"), "(top, bottom) values of a parameter")
        .def("set", &LayerHandle::setParameter, py::arg("name"), py::arg("top") = py::none(),
             py::arg("bottom") = py::none(), "sets a parameter at the top, the bottom or both")
        .def("__repr__", [](const LayerHandle& l) {
            // The number shown is index + 1, 1-based unlike the index property, and std::to_string
            // prints bottom with six decimals.
            return "<qarvo.Layer " + std::to_string(l.index() + 1) + ": " + l.typeName() + " to " +
                   std::to_string(l.bottom()) + ">";
        });
}

void bindResults(py::module_& m) {
    py::class_<CaseObject>(m, "Case", "One shaft case: a diameter with a length.")
        .def_readonly("number", &CaseObject::number)
        .def_readonly("diameter", &CaseObject::diameter, "stem diameter, ft or m")
        .def_readonly("base_diameter", &CaseObject::baseDiameter, "base diameter, ft or m")
        .def_readonly("length", &CaseObject::length, "shaft length (tip depth), ft or m")
        .def_readonly("length_found", &CaseObject::lengthFound,
                      "False when no depth of the profile carries the design load")
        .def_readonly("code", &CaseObject::code)
        .def_readonly("capacity", &CaseObject::capacity,
                      "NumPy arrays by depth: depth, volume, QS, QB (WT in uplift), QU and the design "
                      "columns (QBD, QDN, QU_per_volume in ASD; LRFD_QS, LRFD_QB, LRFD_QU in LRFD); "
                      "ft or m, cu yd or m3, tons or kN")
        .def_readonly("settlement", &CaseObject::settlement,
                      "load-settlement passes by name (trend, upper-bound, lower-bound, or rock tip): "
                      "NumPy arrays top_load, top_movement, tip_load, tip_movement; tons and in, or kN and m");
    py::class_<ResultsObject>(m, "Results", "The analysis of a project.")
        .def_readonly("code", &ResultsObject::code, "the run's result code, 0 when it ended normally")
        .def_readonly("meaning", &ResultsObject::meaning)
        .def_readonly("warnings", &ResultsObject::warnings,
                      "every warning and message in the order met: dicts of kind, case, layer, depth, text")
        .def_readonly("cases", &ResultsObject::cases)
        .def("to_records", &ResultsObject::records,
             "one dict per case and depth, for pandas.DataFrame(results.to_records())");
    py::class_<RunObject>(m, "RunOutcome", "A run with files, as `qarvo run` reports it.")
        .def_readonly("code", &RunObject::code, "the engine's result code, 0 when the run finished normally")
        .def_readonly("meaning", &RunObject::meaning)
        .def_readonly("first_error", &RunObject::firstError, "the first error of the run notes, empty when none")
        .def_readonly("results_replaced", &RunObject::resultsReplaced,
                      "whether the run's results now lie beside the project (else the previous ones are kept)")
        .def_readonly("report", &RunObject::report)
        .def_readonly("notes", &RunObject::notes)
        .def_readonly("plot", &RunObject::plot);
}

} // namespace

PYBIND11_MODULE(qarvo, m) {
    m.doc() = "Drilled shafts under axial load: projects and their analysis.";
    // The same version text is handed to TRunSequence in run.
    m.attr("__version__") = QARVO_VERSION_TEXT;
    // builtins.type(name, bases, dict) makes ProjectError a subclass of ValueError, so an except
    // ValueError also catches it, and __module__ makes it show as qarvo.ProjectError.
    projectErrorType() = py::module_::import("builtins").attr("type")(
        "ProjectError", py::make_tuple(py::reinterpret_borrow<py::object>(PyExc_ValueError)),
        py::dict("__module__"_a = "qarvo",
                 "__doc__"_a = "A project file that cannot be read: .path, .line and .item (1-based; 0 "
                               "when the reader could not place it) and .message."))
                             .release();
    // Stored on the module so Python code can name qarvo.ProjectError in its except clauses.
    m.attr("ProjectError") = projectErrorType();
    // The soil type names, by code 1..9.
    py::list types;
    // The list index is the type's code minus 1.
    for (const std::string& name : qarvo::python::soilTypeNames())
        types.append(name);
    m.attr("SOIL_TYPES") = types;
    py::dict parameters;
    // Codes run from 1 to the number of names; each type's name maps to a dict of its parameters,
    // name to (English unit, SI unit).
    for (std::size_t code = 1; code <= qarvo::python::soilTypeNames().size(); ++code) {
        py::dict ofType;
        for (const qarvo::python::LayerParameter& p : qarvo::python::layerParameters(static_cast<int>(code)))
            ofType[p.name] = py::make_tuple(p.englishUnit, p.siUnit);
        parameters[py::str(qarvo::python::soilTypeNames()[code - 1])] = ofType;
    }
    m.attr("LAYER_PARAMETERS") = parameters;

    bindLayer(m);
    bindProject(m);
    bindResults(m);
    // An unreadable file raises ProjectError with its path, line, item and message.
    m.def("read_project", &readProject, py::arg("path"), "reads a project file (.kv8d)");
    m.def(
        "new_project", [](const std::string& units) { return ProjectHandle(units); }, py::arg("units") = "english",
        "a new project with the desktop program's defaults, in \"english\" or \"si\" units");
    // threads None reaches analyse as an empty optional and becomes 0 in the options; side_factor
    // and tip_factor default to 1.0, leaving the trend pass unscaled.
    m.def("analyse", &analyse, py::arg("project"), py::arg("settlement") = true, py::arg("threads") = py::none(),
          py::arg("side_factor") = 1.0, py::arg("tip_factor") = 1.0,
          "analyses the project in-process: every case's capacity and, with settlement, its "
          "load-settlement passes; threads: None for QARVO_THREADS or the machine's cores; "
          "side_factor and tip_factor (0.2 to 5) scale the side and tip resistance of the trend "
          "load-settlement pass, as a calibration against a load test gives them");
    // Unlike analyse, run writes files beside the project and raises RuntimeError when the run
    // does not complete.
    m.def("run", &runWithFiles, py::arg("path"),
          "runs the analysis with files, as `qarvo run` does: the report, run notes, plot data and "
          "listings replace the previous ones beside the project");
}
