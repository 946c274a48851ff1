// Deterministic mutants of the bundled project files, for tests that feed
// both readers of project files, or whole runs, with text that is almost a
// project: digits changed, decimal commas, Fortran exponents, huge and
// non-finite numbers, extra and missing values, lines split, joined and cut.
#pragma once

#include <string>
#include <vector>

namespace qarvo::test {

struct ProjectText {
    std::string name;
    std::string text;
};

// Every example project, every engine fixture and the saved fuzz corpus of
// project data files.
std::vector<ProjectText> seedProjects();

// The mutants of one project; the same every time.
std::vector<ProjectText> mutantsOf(const ProjectText& seed);

// The mutants of every seed project.
std::vector<ProjectText> allMutants();

} // namespace qarvo::test
