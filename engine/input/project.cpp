/*
 * Answers two questions about the whole profile: where the last given layer ends, and whether any
 * reported layer end carries an estimate marker.
 */
#include "input/project.h"

namespace qarvo::input {

double profileBottom_ft(const Project& project) {
    return project.layers.empty() ? 0.0 : project.layers.back().bottom_ft;
}

bool anyEstimated(const Project& project) {
    for (const Layer& layer : project.layers)
        for (const ReportedEnd& end : layer.reported) {
            const EstimateMarkers& m = end.markers;
            // Only the exact kEstimated text counts; kNotEstimated or any other text is passed
            // over.
            for (std::string_view marker : {m.beta, m.phi, m.delta, m.alpha, m.Nc})
                if (marker == kEstimated)
                    return true;
        }
    return false;
}

} // namespace qarvo::input
