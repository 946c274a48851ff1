/*
 * Maps a run's integer result to a short phrase. Code 5 covers both a control-file problem and a
 * failed write, and any unlisted value gives "unknown result".
 */
#include "output/result_code.h"

namespace qarvo::output {

const char* resultMeaning(int code) {
    switch (code) {
    case 0: return "the run finished normally";
    case 1: return "the engine refused the call";
    case 2: return "a t-z curve depth lies beyond the soil profile";
    case 3: return "the run failed inside the engine";
    case 4: return "the shaft tip lies beyond the soil profile";
    case 5: return "a file of the run could not be read, opened or written";
    case 6: return "the project data file could not be read";
    case 7: return "no depth of the soil profile reaches the design load";
    default: return "unknown result";
    }
}

} // namespace qarvo::output
