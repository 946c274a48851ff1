// The engine library's one exported function. One call is one complete run
// on the files named by names.dat in the current directory.
#include "entry/run.h"

#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t IQARVO(std::int32_t request) {
    constexpr std::int32_t kRunRequest = 8;
    if (request != kRunRequest)
        return static_cast<std::int32_t>(qarvo::output::ResultCode::Refused);
    try {
        return static_cast<std::int32_t>(qarvo::entry::performRun("names.dat", qarvo::entry::localNow));
    } catch (...) {
        // Nothing may escape into the host.
        return static_cast<std::int32_t>(qarvo::output::ResultCode::InternalError);
    }
}
