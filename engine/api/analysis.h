// The analysis of a drilled shaft as a call within the program that makes
// it: read a project's data file into a project (or a positioned error),
// then analyse the project into results that hold every case's capacity
// table, load-settlement passes, curves and messages. Nothing is written,
// no folder is used and no state is kept between calls, so that analyses
// may run on several threads at once.
//
//   const qarvo::api::ProjectRead read = qarvo::api::readProjectFile("site.kv8d");
//   if (read.project) {
//       const qarvo::api::RunResults results = qarvo::api::analyse(*read.project);
//       // results.cases[0].capacity.table: QS, QB, QU at every foot
//   }
#pragma once

#include "analysis/analyse_run.h"
#include "analysis/run_results.h"
#include "input/project.h"
#include "output/run_message.h"

#include <optional>
#include <string>
#include <vector>

namespace qarvo::api {

using analysis::AnalysisOptions;
using analysis::CaseAnalysis;
using analysis::RunConsumer;
using analysis::RunResults;
using input::Project;

// Where a data file stops making sense: its line and the item on that line
// (both 1-based), and what was expected there.
struct ProjectError {
    int line = 0;
    int item = 0;
    std::string message;
};

struct ProjectRead {
    std::optional<Project> project;  // none when the data file could not be read
    std::optional<ProjectError> error;
    // What the interpretation replaced or estimated, for the run notes.
    std::vector<output::RunMessage> warnings;
};

// A project from the text of a data file.
ProjectRead readProjectText(const std::string& text);
// A project from a data file; a file that cannot be opened is an error at line 0.
ProjectRead readProjectFile(const std::string& path);

RunResults analyse(const Project& project, const AnalysisOptions& options = {});
// The same, with each case handed to `consumer` as soon as it and the cases
// before it are complete, instead of kept: for runs of many cases, whose
// results together would take much memory.
RunResults analyse(const Project& project, const AnalysisOptions& options, RunConsumer& consumer);

} // namespace qarvo::api
