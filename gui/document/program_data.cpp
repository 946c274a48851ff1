/*
 * Holds the project's scalar defaults and converts them when the unit system changes. A length is
 * multiplied by feet per metre going to English units and divided by it going to SI.
 */
#include "program_data.h"

#include "project_tables.h"

#include <algorithm>

namespace {

// The base constants of the unit switch.
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kTonsPerKN = 0.1124044745;
constexpr double kPoundsPerKN = 224.8089237;
constexpr double kInchesPerMetre = 39.37007874;
// A kPa is a kN per square metre and a psi a pound per square inch, so the factor is pounds per kN
// divided by square inches per square metre.
constexpr double kPsiPerKPa = kPoundsPerKN / (kInchesPerMetre * kInchesPerMetre);

constexpr std::array<double, TProgramData::kMaxSettlements> kDefaultSettlements_in = {0.1, 0.25, 0.5, 0.75, 1,
                                                                                      1,   1,    1,   1,    1};

} // namespace

TProgramData::TProgramData(TProjectTables& tables) : fTables(tables) {
    // The settlement defaults are in inches because a new project starts in English units.
    PDSETT = kDefaultSettlements_in;
    fTables.Reset();
    fTables.SetUnits(UnitSystem::English);
}

void TProgramData::SetUnits(int v) {
    // Out-of-range values are clamped, so 0 becomes 1 and 5 becomes 2. Values are converted only
    // on a real change, so setting the same system twice does not scale them twice.
    v = std::clamp(v, 1, 2);
    if (v != fUnits)
        convertScalars(static_cast<UnitSystem>(v));
    fUnits = v;
    fTables.SetUnits(static_cast<UnitSystem>(v));
}

void TProgramData::InitPDSET() {
    PDSETT = kDefaultSettlements_in;
    // For example, 0.25 in becomes 0.25 / 39.37 ≈ 0.00635 m.
    if (fUnits == 2)
        for (double& s : PDSETT)
            s /= kInchesPerMetre;
}

// Multiplies by the SI-to-English factor going to English units and by its
// reciprocal going to SI.
void TProgramData::convertScalars(UnitSystem to) {
    const auto factor = [to](double siToEnglish) { return to == UnitSystem::English ? siToEnglish : 1.0 / siToEnglish; };
    const double length = factor(kFeetPerMetre);
    for (double* field : {&PINC, &DSTART, &DIALIM, &TOPLENG, &BS, &WTD, &PD, &PDMIN, &PDINCR, &DIAMINCR, &ValElevation})
        *field *= length;
    LPD *= factor(kTonsPerKN);
    EPILE *= factor(kPsiPerKPa);
    // Only the settlements in use are converted; the entries after NPOINTPD stay as they are.
    const int used = std::clamp(NPOINTPD, 0, kMaxSettlements);
    for (int i = 0; i < used; ++i)
        PDSETT[static_cast<std::size_t>(i)] *= factor(kInchesPerMetre);
}
