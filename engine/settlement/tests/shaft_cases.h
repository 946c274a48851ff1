// Capacity results of simple shafts for the load-transfer tests: layers of
// uniform unit side resistance and a side resistance table that follows
// them foot by foot.
#pragma once

#include "capacity/case_result.h"

#include <vector>

namespace qarvo::settlement::test {

struct UniformLayer {
    int type = 2;
    double top_ft = 0.0;
    double bottom_ft = 0.0;
    double f_tsf = 0.0;
};

inline capacity::CaseResult uniformShaft(const std::vector<UniformLayer>& layers, double length_ft,
                                         double D_ft, double Qult_tons) {
    capacity::CaseResult c;
    c.shaft.stemDiameter_ft = D_ft;
    c.shaft.baseDiameter_ft = D_ft;
    c.length_ft = length_ft;
    c.ultimateTip_tons = Qult_tons;
    for (const UniformLayer& layer : layers)
        c.strengthProfile.push_back(
            {layer.type, layer.top_ft, layer.bottom_ft, layer.f_tsf, layer.f_tsf, 0.0, 0.0});
    for (int k = 1; k <= static_cast<int>(length_ft); ++k) {
        double f_tsf = 0.0;
        for (const UniformLayer& layer : layers)
            if (k > layer.top_ft && k <= layer.bottom_ft)
                f_tsf = layer.f_tsf;
        c.sideTable.push_back({static_cast<double>(k), f_tsf});
    }
    return c;
}

// A 36 in shaft, 30 ft long, in 40 ft of one soil with 0.5 tsf of unit side
// resistance and 50 tons of ultimate tip resistance.
inline capacity::CaseResult uniformSoilShaft(int type) {
    return uniformShaft({{type, 0.0, 40.0, 0.5}}, 30.0, 3.0, 50.0);
}

} // namespace qarvo::settlement::test
