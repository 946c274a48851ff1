// The capacity table of a case in the report: the legend of its columns,
// the two-line header of its variant (English or SI, ASD or LRFD,
// compression or uplift) and one row per computation depth. Values arrive
// in the engine's units (ft, cubic yards, tons) and are converted back for
// an SI report.
#pragma once

#include "output/output_file.h"
#include "input/project_input.h"

namespace qarvo::report {

struct TableForm {
    input::UnitSystem units = input::UnitSystem::English;
    bool lrfd = false;    // NLRFD = 1
    bool uplift = false;  // KCYCL = 2
};

// One row: LENGTH, VOLUME, QS, QB (or WT in uplift), QU, then the three
// design columns: QBD, QDN, QU/VOLUME (ASD) or LRFD QS, LRFD QB (or WT),
// LRFD QU (LRFD).
struct CapacityRow {
    double length_ft = 0.0;
    double volume_cuyd = 0.0;
    double QS_tons = 0.0;
    double QB_tons = 0.0;
    double QU_tons = 0.0;
    double design1_tons = 0.0;
    double design2_tons = 0.0;
    double design3 = 0.0;  // tons (LRFD QU) or tons per cubic yard (QU/VOLUME)
};

void writePredictedResultsLegend(output::OutputFile& report, const TableForm& form);
void writeCapacityTableHeader(output::OutputFile& report, const TableForm& form);
void writeCapacityRow(output::OutputFile& report, const TableForm& form, const CapacityRow& row);

} // namespace qarvo::report
