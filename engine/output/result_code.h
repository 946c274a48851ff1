// The result code a run returns to its host: 0 when the run finished
// normally, else what stopped it.
#pragma once

namespace qarvo::output {

enum class ResultCode : int {
    Normal = 0,
    Refused = 1,                  // the request was not 8
    InternalError = 3,            // the run failed inside the engine
    SideCurveBeyondStrengthProfile = 2,  // a t-z curve depth below the strength profile
    TipBeyondStrengthProfile = 4,        // the shaft tip below the strength profile
    ControlFile = 5,              // names.dat missing or short, or a run file cannot be opened
    WriteFailed = 5,              // a run file could not be written (a full disk, a size limit)
    DataFile = 6,                 // the data file is missing, empty or does not match the layout
    NeedAnotherSoilLayer = 7,     // no depth of the profile reaches the design load
};

// What a result code means, in a few words ("the run finished normally");
// "unknown result" for a value no run returns.
const char* resultMeaning(int code);

} // namespace qarvo::output
