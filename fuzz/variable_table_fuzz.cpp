// Feeds arbitrary text to the reader of reliability variable tables and
// binds what it reads to a two-layer project: every fault carries a line, a
// column within the row and a message, and a table without faults gives
// variables whose factors lie within their bounds.
#include "project_reading.h"
#include "variable_table.h"
#include "variables.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const char* const kProject = "Sand over clay\n1\n2 1 1 1 0 2 0 0 0 0 0\n3 3 0 0 5 3 3600000\n2 10 50 2.5 2.5\n"
                             "1 20\n0.0 120 32 0 20 0 0 1 1\n0.0 125 34 0 30 0 0 1 1\n2\n0 0\n"
                             "2 70\n0 120 0.0 1500 0 0 0 1 1\n0 125 0.0 2500 0 0 0 1 1\n0 0\n";

bool wellPlaced(const std::vector<qarvo::reliability::TableFault>& faults) {
    for (const qarvo::reliability::TableFault& f : faults)
        if (f.line < 1 || f.column < 0 || f.column > 6 || f.message.empty())
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qarvo::reliability;
    static const qarvo::input::ProjectInput project = *readProjectInput(kProject).project;
    const VariableTableRead read = readVariableTable(std::string(reinterpret_cast<const char*>(data), size));
    if (!wellPlaced(read.faults) || (read.faults.empty() && read.rows.empty()))
        __builtin_trap();
    const VariableBinding binding = bindVariables(read.rows, project);
    if (!wellPlaced(binding.faults))
        __builtin_trap();
    for (const Variable& v : binding.variables)
        for (double u : {1e-9, 0.5, 1.0 - 1e-9}) {
            const double f = v.factor.quantile(u);
            if (!(f == f) || f < -1e300 || f > 1e300)
                __builtin_trap();
        }
    return 0;
}
