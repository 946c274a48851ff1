/*
 * Checks ReadLayerTable on small tables given as text: that it reads the hole id, water table and
 * layers with their units converted to SI, that semicolons and tabs work as separators like
 * commas, and that each fault names the file, line and column. The read helper passes the same
 * file name, default rules and settings each time, so every expected message starts with
 * "B-3.csv".
 */
#include "layer_table_file.h"

#include "soil_parameter_columns.h"

#include <gtest/gtest.h>

namespace {

std::optional<TBoringProfile> read(const QByteArray& text, QStringList& errors) {
    return ReadLayerTable(text, "B-3.csv", TSoilTypeRules(), 0.6, errors);
}

TEST(LayerTable, ReadsLayersWithTheirUnitsAndTypes) {
    QStringList errors;
    const auto profile = read("# hole: B-3\n"
                              "# water table: 10 ft\n"
                              "top (ft), bottom (ft), type, description, N, cu (psf), phi (deg), unit weight (pcf)\n"
                              "0, 15, , Stiff brown CLAY, , 1500, , 120\n"
                              "15, 40, sand, \"Dense SAND, some gravel\", 30, , 34, 125\n",
                              errors);
    ASSERT_TRUE(profile) << errors.join('\n').toStdString();
    EXPECT_EQ(profile->hole.id, "B-3");
    // A depth given in feet is stored in metres: 10 ft × 0.3048 = 3.048 m.
    EXPECT_NEAR(*profile->waterDepth, 3.048, 1e-9);
    ASSERT_EQ(profile->layers.size(), 2u);
    const TProfileLayer& clay = profile->layers[0];
    // The type cell is empty here, so the type comes from the word CLAY in the description.
    EXPECT_EQ(clay.soilType, soil::kClay);  // by the keyword of its description
    // The bottom is converted the same way: 15 ft × 0.3048 = 4.572 m.
    EXPECT_NEAR(clay.bottom, 4.572, 1e-9);
    EXPECT_NEAR(clay.cohesion->top, 1500 * 0.0478802589, 1e-6);
    EXPECT_EQ(clay.cohesion->topSource, "B-3.csv line 4, column cu (psf): 1500");
    const TProfileLayer& sand = profile->layers[1];
    EXPECT_EQ(sand.soilType, soil::kSand);
    // The quoted description keeps its comma and is not split into two columns.
    EXPECT_EQ(sand.description, "Dense SAND, some gravel");
    EXPECT_DOUBLE_EQ(sand.blowCount->bottom, 30);
    EXPECT_DOUBLE_EQ(sand.frictionAngle->top, 34);
    EXPECT_NEAR(sand.unitWeight->top, 125 * 0.157087463, 1e-9);
}

TEST(LayerTable, SemicolonsAndTabsSeparateColumnsToo) {
    // The same two-layer table is given once with semicolons and once with tabs.
    for (const QByteArray& text : {QByteArray("bottom (m);type\n3;clay\n9;sand\n"), QByteArray("bottom (m)\ttype\n3\tclay\n9\tsand\n")}) {
        QStringList errors;
        const auto profile = read(text, errors);
        ASSERT_TRUE(profile) << errors.join('\n').toStdString();
        ASSERT_EQ(profile->layers.size(), 2u);
        EXPECT_EQ(profile->layers[1].soilType, soil::kSand);
    }
}

TEST(LayerTable, FaultsNameTheLineAndColumn) {
    struct Case {
        QByteArray text;
        const char* says;
    };
    const Case cases[] = {
        {"bottom, type\n3, clay\n", "B-3.csv line 1, column bottom: the unit is missing"},
        {"bottom (furlong), type\n3, clay\n", "B-3.csv line 1, column bottom (furlong): the unit \"furlong\" is not understood"},
        {"bottom (m), colour\n3, red\n", "B-3.csv line 1, column colour: not a column of a layer table"},
        {"top (m), type\n0, clay\n", "B-3.csv line 1: the column row has no \"bottom\" column"},
        {"bottom (m), type\n3, loam\n", "B-3.csv line 2, column type: \"loam\" is not a soil type"},
        {"bottom (m), type, cu (kPa)\n3, clay, firm\n", "B-3.csv line 2, column cu (kPa): \"firm\" is not a number"},
        {"bottom (m), type\n3, clay\n2, sand\n", "B-3.csv line 3: the bottom is to be below the layer's top (3.00 m)"},
        {"top (m), bottom (m), type\n0, 3, clay\n4, 6, sand\n", "B-3.csv line 3: the top is not the bottom of the layer above"},
        {"bottom (m), type\n3, clay, 7\n", "B-3.csv line 2: 3 values for 2 columns"},
        {"# water table: deep\nbottom (m), type\n3, clay\n", "B-3.csv line 1: the water table is a depth"},
        {"# only remarks\n", "B-3.csv: no column row"},
    };
    for (const Case& c : cases) {
        QStringList errors;
        EXPECT_FALSE(read(c.text, errors)) << c.says;
        ASSERT_FALSE(errors.isEmpty()) << c.says;
        EXPECT_TRUE(errors.first().startsWith(QLatin1String(c.says))) << errors.first().toStdString();
    }
}

} // namespace
