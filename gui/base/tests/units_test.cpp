/*
 * Checks unitConversionFactor and unitDisplayText over the symbol strings: single symbols and
 * their 0 spellings, force over length with powers, superscript powers, and strings without
 * symbols. The conversions are checked against known engineering values and by converting there
 * and back. The display text is checked in each of the three unit systems.
 */
#include "units.h"

#include <gtest/gtest.h>

namespace {

// English units per SI unit: pounds per kilonewton, inches per metre and feet per metre.
constexpr double kLbPerKn = 224.8089237;
constexpr double kInPerM = 39.37007874;
constexpr double kFtPerM = 3.280839895;

} // namespace

// A bare letter reads as its 0 spelling, so "F" and "F0" share a factor. A slash divides the
// factors of its two sides, each raised to its power, so "F/L2^2" is pounds per kilonewton over
// the square of feet per metre. Strings with no symbol, such as "deg", convert with 1.
TEST(UnitConversionFactor, FromSiToEnglishFollowsTheSymbolsAndPowers) {
    struct Case {
        const char* units;
        double expected;
    };
    const Case cases[] = {
        {"L2", kFtPerM},
        {"L", kInPerM},
        {"L0", kInPerM},
        {"L1", 0.03937007874},
        {"L3", 1.0},
        {"F", kLbPerKn},
        {"F0", kLbPerKn},
        {"F1", 0.2248089237},
        {"F2", 0.1124044745},
        {"F4", 5.7101483},
        {"F5", 1.0},
        {"F6", 68.364249},
        {"F/L2^2", kLbPerKn / (kFtPerM * kFtPerM)},           // kN/m^2 -> lbs/ft^2
        {"F/L2^3", kLbPerKn / (kFtPerM * kFtPerM * kFtPerM)}, // kN/m^3 -> lbs/ft^3
        {"F/L^2", kLbPerKn / (kInPerM * kInPerM)},            // kN/m^2 -> lbs/in^2
        {"F/L²", kLbPerKn / (kInPerM * kInPerM)},             // the same, superscript two
        {"F2/L2", 0.1124044745 / kFtPerM},
        {"", 1.0},
        {"deg", 1.0},
        {"Deg", 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(
            unitConversionFactor(QString::fromUtf8(c.units), UnitSystem::SI, UnitSystem::English),
            c.expected, 1e-12 * c.expected)
            << c.units;
}

// Each tolerance is half a unit in the last digit of the quoted figure, so 20.885 may lie between
// 20.8845 and 20.8855.
TEST(UnitConversionFactor, MatchesTheEngineeringConversions) {
    // 1 kPa = 20.885 psf; 1 psf = 0.04788 kPa; 1 kPa = 0.14504 psi; 1 kN/m^3 = 6.366 pcf.
    EXPECT_NEAR(unitConversionFactor("F/L2^2", UnitSystem::SI, UnitSystem::English), 20.885, 5e-4);
    EXPECT_NEAR(unitConversionFactor("F/L2^2", UnitSystem::English, UnitSystem::SI), 0.047880,
                5e-7);
    EXPECT_NEAR(unitConversionFactor("F/L^2", UnitSystem::SI, UnitSystem::English), 0.145038, 5e-7);
    EXPECT_NEAR(unitConversionFactor("F/L2^3", UnitSystem::SI, UnitSystem::English), 6.3659, 5e-5);
}

// Exact equality holds because these cases give 1.0 without computing any factor.
TEST(UnitConversionFactor, IsOneWithinASystemAndForTheSymbolicSystem) {
    for (UnitSystem s : {UnitSystem::English, UnitSystem::SI, UnitSystem::Symbolic})
        EXPECT_EQ(unitConversionFactor("F/L2^2", s, s), 1.0);
    EXPECT_EQ(unitConversionFactor("L2", UnitSystem::Symbolic, UnitSystem::English), 1.0);
    EXPECT_EQ(unitConversionFactor("L2", UnitSystem::SI, UnitSystem::Symbolic), 1.0);
}

// The SI-to-English factor times its English-to-SI reciprocal must give 123.456 back within a
// relative 1e-12.
TEST(UnitConversionFactor, ConvertingThereAndBackReturnsTheValue) {
    for (const char* units :
         {"L2", "L", "L1", "F", "F1", "F2", "F4", "F6", "F/L2^2", "F/L2^3", "F/L^2"}) {
        const double value = 123.456;
        const double english =
            value * unitConversionFactor(units, UnitSystem::SI, UnitSystem::English);
        const double back =
            english * unitConversionFactor(units, UnitSystem::English, UnitSystem::SI);
        EXPECT_NEAR(back, value, 1e-12 * value) << units;
    }
}

// Each symbol has a fixed name in each system, so "L1" is mm in SI but in in English, and "F1"
// becomes kips only in English. A superscript after a symbol is kept. Text with no symbol, and any
// string in the symbolic system, comes back unchanged.
TEST(UnitDisplayText, NamesTheSymbolsInEachSystem) {
    struct Case {
        const char* units;
        const char* english;
        const char* si;
    };
    const Case cases[] = {
        {"F/L2^2", "lbs/ft^2", "kN/m^2"},
        {"F/L2^3", "lbs/ft^3", "kN/m^3"},
        {"F/L^2", "lbs/in^2", "kN/m^2"},
        {"F/L²", "lbs/in²", "kN/m²"},
        {"L2", "ft", "m"},
        {"L", "in", "m"},
        {"L0", "in", "m"},
        {"L1", "in", "mm"},
        {"L3", "rad", "rad"},
        {"F", "lbs", "kN"},
        {"F0", "lbs", "kN"},
        {"F1", "kips", "kN"},
        {"F2", "tons", "kN"},
        {"F4", "lb-sec2/in", "Mg"},
        {"F5", "sec", "sec"},
        {"F6", "slug", "Mg"},
        {"", "", ""},
        {"deg", "deg", "deg"},
        {"Deg", "Deg", "Deg"},
    };
    for (const Case& c : cases) {
        const QString units = QString::fromUtf8(c.units);
        EXPECT_EQ(unitDisplayText(units, UnitSystem::English), QString::fromUtf8(c.english))
            << c.units;
        EXPECT_EQ(unitDisplayText(units, UnitSystem::SI), QString::fromUtf8(c.si)) << c.units;
        EXPECT_EQ(unitDisplayText(units, UnitSystem::Symbolic), units) << c.units;
    }
}
