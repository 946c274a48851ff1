/*
 * Checks how TSoilTypeRules picks a soil type from a description or a legend code, and how it
 * reads a rule map from CSV text. The default rules only look at words in capitals: the keyword
 * found earliest in the description decides, and a longer phrase ending at the same word beats the
 * single word. The user's rows are checked before the defaults, legend codes before keywords, and
 * the rules written out by Text read back as the same rules.
 */
#include "soil_type_rules.h"

#include "soil_parameter_columns.h"

#include <gtest/gtest.h>

namespace {

TEST(SoilTypeRules, TheDefaultKeywordsGiveTheTypeOfEachDescription) {
    const TSoilTypeRules rules;
    struct Case {
        const char* description;
        int type;
    };
    // A 0 type means no rule matched, as for lower-case descriptions and for capitalised words
    // that no default keyword covers.
    const Case cases[] = {
        {"Firm brown slightly sandy CLAY", soil::kClay},
        {"Soft grey organic SILT", soil::kClay},
        {"Medium dense brown fine to coarse SAND", soil::kSand},
        {"Dense GRAVEL and SAND", soil::kGravel},  // the earliest keyword decides
        {"Dense SAND and GRAVEL", soil::kSand},
        {"Medium dense brown gravelly SAND", soil::kGravellySand},  // the longer phrase at the same word
        {"Dense grey sandy GRAVEL", soil::kGravel},
        {"Stiff grey fissured SHALE", soil::kShale},
        {"Weak red MUDSTONE", soil::kWeakRock},
        {"Moderately strong grey LIMESTONE", soil::kStrongRock},
        {"Strong pink GRANITE", soil::kStrongRock},
        {"Completely weathered GRANITE recovered as gravelly SAND", soil::kDecomposedRock},
        {"Structureless CHALK", soil::kWeakRock},
        {"Firm brown sandy clay", 0},  // no word in capitals
        {"MADE GROUND of brick rubble", 0},
        {"TOPSOIL", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules.Choose({}, c.description).soilType, c.type) << c.description;
}

TEST(SoilTypeRules, LegendCodesComeBeforeKeywordsAndTheUsersRowsBeforeTheDefaults) {
    QStringList errors;
    // The quoted "201" is a legend code, SAND is a keyword, and "made ground" shows that a type
    // may be given by its number.
    const auto user = TSoilTypeRules::Read("match, type\n"
                                           "\"201\", clay\n"
                                           "SAND, \"gravelly sand\"\n"
                                           "made ground, 5\n",
                                           "MAP.csv", errors);
    ASSERT_TRUE(user) << errors.join('\n').toStdString();
    const TSoilTypeRules rules(*user);
    // The code 201 wins even though the description says SAND; the reason names the rule as
    // written and its line in the map.
    const TSoilTypeChoice byCode = rules.Choose({"201"}, "Medium dense SAND");
    EXPECT_EQ(byCode.soilType, soil::kClay);
    EXPECT_EQ(byCode.reason.toStdString(), "legend code 201, rule \"201, clay\" of MAP.csv line 2");
    // An unknown code falls back to the description, where the user's SAND row comes before the
    // default SAND keyword.
    EXPECT_EQ(rules.Choose({"999"}, "Medium dense SAND").soilType, soil::kGravellySand);
    EXPECT_EQ(rules.Choose({}, "Made Ground of ash").soilType, soil::kDecomposedRock);
    // A word that no user row covers falls through to the default keywords.
    EXPECT_EQ(rules.Choose({}, "Stiff CLAY").soilType, soil::kClay);
    // The rules' text reads back as the same rules.
    const auto again = TSoilTypeRules::Read(TSoilTypeRules::Text(*user), "settings", errors);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->size(), user->size());
    for (std::size_t i = 0; i < user->size(); ++i) {
        EXPECT_EQ((*again)[i].match, (*user)[i].match);
        EXPECT_EQ((*again)[i].soilType, (*user)[i].soilType);
    }
}

TEST(SoilTypeRules, FaultsOfAMapNameTheLine) {
    struct Case {
        QByteArray text;
        const char* says;
    };
    // An unclosed quote keeps "CLAY, clay" as one field, so that row lacks a type just like a
    // one-field row.
    const Case cases[] = {
        {"CLAY, clay\n", "MAP.csv line 1: the first row is to be the header \"match, type\""},
        {"match, type\nCLAY, mud\n", "MAP.csv line 2: \"mud\" is not a soil type"},
        {"match, type\nCLAY\n", "MAP.csv line 2: a row holds a match and a soil type"},
        {"match, type\n\"CLAY, clay\n", "MAP.csv line 2: a row holds a match and a soil type"},
        {"", "MAP.csv: no header row"},
    };
    for (const Case& c : cases) {
        QStringList errors;
        EXPECT_FALSE(TSoilTypeRules::Read(c.text, "MAP.csv", errors));
        ASSERT_FALSE(errors.isEmpty());
        EXPECT_TRUE(errors.first().startsWith(QLatin1String(c.says))) << errors.first().toStdString();
    }
}

} // namespace
