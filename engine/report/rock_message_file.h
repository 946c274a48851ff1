// The rock and intermediate-geomaterial messages of each case, copied into
// the report through the rock-message file ROCKMSG.DAT in the run's folder,
// which stays for the user holding the last case's messages.
#pragma once

#include "output/run_files.h"

#include <string>
#include <vector>

namespace qarvo::report {

inline constexpr const char* kRockMessageFile = "ROCKMSG.DAT";

class RockMessageFile {
public:
    // After each case: the file holds `lines` and the report gets them. The
    // file is rewritten only when its text changes (a case without messages
    // after another one leaves the empty file as it is), since a run of many
    // cases would otherwise open it once per case.
    void copy(output::RunFiles& run, const std::vector<std::string>& lines);

private:
    bool written_ = false;
    bool fileHoldsLines_ = false;
};

} // namespace qarvo::report
