/*
 * Tests the path from an AGS file to a boring profile and on to a project. It covers listing
 * holes, layers with their soil types and half means, refusals, merging of thin layers, the user's
 * choice of type, faults that refuse an import, the import review text, and TBoringLogImport. The
 * inline AGS texts are laid out so each GEOL DATA row's line number can be counted; those numbers
 * key the type overrides and appear in the messages.
 */
#include "boring_log_import.h"
#include "boring_profile.h"
#include "import_review.h"
#include "profile_project.h"
#include "project_tables.h"
#include "soil_parameter_columns.h"

#include "entry/run.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

TAgsFile fixture(const char* name) {
    QFile file(QStringLiteral(QARVO_BORING_LOG_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return ReadAgsText(file.readAll());
}

// Builds with the default rules, the given overrides and 0.6 as the last argument. A failed build
// is a test failure and yields an empty profile, so later checks see no layers.
TBoringProfile profileOf(const TAgsFile& file, const QString& hole, const TTypeOverrides& overrides = {}) {
    QString error;
    auto profile = BuildBoringProfile(file, hole, TSoilTypeRules(), overrides, 0.6, error);
    EXPECT_TRUE(profile) << error.toStdString();
    return profile.value_or(TBoringProfile{});
}

// Checks the top-half and bottom-half values within 1e-6. A failed ASSERT returns from this helper
// only, so the calling test goes on.
void expectValue(const std::optional<TLayerValue>& value, double top, double bottom, const char* what) {
    ASSERT_TRUE(value) << what;
    EXPECT_NEAR(value->top, top, 1e-6) << what;
    EXPECT_NEAR(value->bottom, bottom, 1e-6) << what;
}

TEST(BoringProfile, HolesAreListedWithTheirSummary) {
    const std::vector<TBoreHole> holes = ListBoreHoles(fixture("clay_over_sand.ags"));
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_EQ(holes[0].Summary().toStdString(),
              "BH1  CP  ground 35.20 m  depth 15.00 m  E 523100.00 N 178200.00  3 layers");
    EXPECT_EQ(holes[1].id, "BH2");
}

TEST(BoringProfile, ClayOverSandLayerByLayer) {
    const TBoringProfile p = profileOf(fixture("clay_over_sand.ags"), "BH1");
    ASSERT_EQ(p.layers.size(), 2u);
    const TProfileLayer& clay = p.layers[0];
    EXPECT_EQ(clay.soilType, soil::kClay);
    EXPECT_DOUBLE_EQ(clay.top, 0.0);
    EXPECT_DOUBLE_EQ(clay.bottom, 4.8);  // the 0.3 m soft clay merged into it
    EXPECT_EQ(clay.geolLines.size(), 2);
    EXPECT_TRUE(clay.notes.first().startsWith("Took in the layer 4.50 to 4.80 m")) << clay.notes.first().toStdString();
    // Top half 0 to 2.4 m: TRIT 45 at 1.55 m; bottom half: TRIT 70 at 3.55 m and the vane's 55 at 2.50 m.
    expectValue(clay.cohesion, 45, 62.5, "cu");
    EXPECT_TRUE(clay.cohesion->bottomSource.contains("IVAN_IVAN 55 at 2.50 m")) << clay.cohesion->bottomSource.toStdString();
    expectValue(clay.blowCount, 5, 5, "N");  // no test in the bottom half: the top half's
    // The expected unit weights are densities of 1.95 and 2.00 scaled by 9.80665 into kN/m3.
    expectValue(clay.unitWeight, 1.95 * 9.80665, 2.00 * 9.80665, "unit weight");
    const TProfileLayer& sand = p.layers[1];
    EXPECT_EQ(sand.soilType, soil::kSand);
    // The sand runs from 4.8 to 15 m, so its halves meet at (4.8 + 15) / 2 = 9.9 m.
    EXPECT_DOUBLE_EQ(sand.bottom, 15.0);
    expectValue(sand.blowCount, 14, 26, "N");  // 12 and 16 above 9.9 m; 22 and 30 below
    EXPECT_FALSE(sand.cohesion);
    ASSERT_TRUE(p.waterDepth);
    EXPECT_DOUBLE_EQ(*p.waterDepth, 4.10);  // after standing, not the strike at 5.20 m
    EXPECT_TRUE(p.UnresolvedLayers().isEmpty());
}

TEST(BoringProfile, RockHoleTakesStrengthModulusAndRqd) {
    const TBoringProfile p = profileOf(fixture("rock_hole.ags"), "RC1");
    ASSERT_EQ(p.layers.size(), 2u);
    expectValue(p.layers[0].cohesion, 90, 90, "clay cu");
    const TProfileLayer& rock = p.layers[1];
    EXPECT_EQ(rock.soilType, soil::kStrongRock);
    expectValue(rock.rockStrength, 30000, 50000, "qu, kN/m2");
    expectValue(rock.rockModulus, 12e6, 12e6, "E, kN/m2");
    // Core runs by their length in each half: 3 to 7.5 m and 7.5 to 12 m.
    expectValue(rock.rqd, (60 * 3 + 80 * 1.5) / 4.5, (80 * 1.5 + 90 * 3) / 4.5, "RQD");
    EXPECT_FALSE(p.waterDepth);
}

TEST(BoringProfile, ARefusalCountsWithANote) {
    const QByteArray text = "\"GROUP\",\"LOCA\"\n\"HEADING\",\"LOCA_ID\",\"LOCA_FDEP\"\n\"UNIT\",\"\",\"m\"\n"
                            "\"TYPE\",\"ID\",\"2DP\"\n\"DATA\",\"BH9\",\"6.00\"\n\n"
                            "\"GROUP\",\"GEOL\"\n\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\",\"GEOL_BASE\",\"GEOL_DESC\"\n"
                            "\"UNIT\",\"\",\"m\",\"m\",\"\"\n\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"X\"\n"
                            "\"DATA\",\"BH9\",\"0.00\",\"6.00\",\"Very dense SAND\"\n\n"
                            "\"GROUP\",\"ISPT\"\n\"HEADING\",\"LOCA_ID\",\"ISPT_TOP\",\"ISPT_NVAL\",\"ISPT_REP\"\n"
                            "\"UNIT\",\"\",\"m\",\"\",\"\"\n\"TYPE\",\"ID\",\"2DP\",\"0DP\",\"X\"\n"
                            "\"DATA\",\"BH9\",\"1.00\",\"30\",\"5,6/7,7,8,8 N=30\"\n"
                            "\"DATA\",\"BH9\",\"4.00\",\"\",\"25/75 50/75mm\"\n";
    const TBoringProfile p = profileOf(ReadAgsText(text), "BH9");
    // The layer 0 to 6 m splits at 3 m: N 30 at 1.00 m lies above, and the refusal's 50 at 4.00 m
    // lies below.
    expectValue(p.layers.at(0).blowCount, 30, 50, "N");
    EXPECT_TRUE(p.notes.contains("line 18, group ISPT: the refusal \"25/75 50/75mm\" is taken as N = 50"))
        << p.notes.join('\n').toStdString();
}

TEST(BoringProfile, ThinLayersMergeIntoANeighbourOfTheSameTypeOrAreFlagged) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, int>> layers;  // bottom, type
        std::vector<double> bottoms;
        int flagged;
    };
    // Layers start at 0 and each runs to the given bottom, so the middle layer, 3 to 3.3 m, is 0.3
    // m thick, under 0.6. With both neighbours of its type, it joins the one above. With neither,
    // or with no type of its own, it stays and is flagged. A layer exactly 0.6 m thick is left
    // alone. `flagged` is the index expected to carry a "Flagged" note, or -1 for none.
    const Case cases[] = {
        {"into the layer above", {{3, 2}, {3.3, 2}, {8, 1}}, {3.3, 8}, -1},
        {"into the layer below", {{3, 1}, {3.3, 2}, {8, 2}}, {3, 8}, -1},
        {"above first", {{3, 2}, {3.3, 2}, {8, 2}}, {3.3, 8}, -1},
        {"of another type", {{3, 1}, {3.3, 2}, {8, 1}}, {3, 3.3, 8}, 1},
        {"of no type yet", {{3, 1}, {3.3, 0}, {8, 1}}, {3, 3.3, 8}, 1},
        {"exactly the minimum", {{3, 1}, {3.6, 2}, {8, 1}}, {3, 3.6, 8}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TProfileLayer> layers;
        double top = 0.0;
        for (auto [bottom, type] : c.layers) {
            TProfileLayer layer;
            layer.top = top;
            layer.bottom = top = bottom;
            layer.soilType = type;
            // Each layer gets a distinct GEOL line, so merged layers can be told apart.
            layer.geolLines = {static_cast<int>(layers.size()) + 10};
            layers.push_back(layer);
        }
        MergeThinLayers(layers, 0.6);
        std::vector<double> bottoms;
        for (const TProfileLayer& l : layers)
            bottoms.push_back(l.bottom);
        EXPECT_EQ(bottoms, c.bottoms);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const bool flagged = !layers[i].notes.isEmpty() && layers[i].notes.first().startsWith("Flagged");
            EXPECT_EQ(flagged, static_cast<int>(i) == c.flagged) << i;
        }
    }
}

TEST(BoringProfile, AnUnknownTypeIsListedUntilTheUserChoosesOne) {
    const QByteArray text = "\"GROUP\",\"LOCA\"\n\"HEADING\",\"LOCA_ID\"\n\"UNIT\",\"\"\n\"TYPE\",\"ID\"\n\"DATA\",\"T1\"\n\n"
                            "\"GROUP\",\"GEOL\"\n\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\",\"GEOL_BASE\",\"GEOL_DESC\"\n"
                            "\"UNIT\",\"\",\"m\",\"m\",\"\"\n\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"X\"\n"
                            "\"DATA\",\"T1\",\"0.00\",\"1.20\",\"TOPSOIL\"\n"
                            "\"DATA\",\"T1\",\"1.20\",\"9.00\",\"Stiff CLAY\"\n";
    const TAgsFile file = ReadAgsText(text);
    const TBoringProfile p = profileOf(file, "T1");
    EXPECT_EQ(p.UnresolvedLayers(),
              QStringList{"layer 1 (0.00 to 1.20 m, \"TOPSOIL\", GEOL line 11)"});
    // The override is keyed by that GEOL line and gives the layer clay.
    const TBoringProfile chosen = profileOf(file, "T1", {{11, soil::kClay}});
    EXPECT_TRUE(chosen.UnresolvedLayers().isEmpty());
    EXPECT_EQ(chosen.layers[0].typeReason, "chosen by the user");
}

TEST(ImportReview, AFileOfAnotherKindOrNoneIsNoReview) {
    QString error;
    EXPECT_FALSE(ReadImportReviewText("Layer 1: 0 to 3 m\n", "p.import.txt", error));
    EXPECT_EQ(error.toStdString(),
              "p.import.txt line 1: not the review of an import, which starts \"Qarvo boring log import review, layout 1\"");
    error.clear();
    // A missing review file yields no review, and also no error.
    EXPECT_FALSE(ReadImportReview("/no/such/folder/p.kv8d", error));
    EXPECT_TRUE(error.isEmpty());
}

TEST(BoringProfile, FaultsOfTheHoleRefuseTheImport) {
    struct Case {
        const char* what;
        QByteArray text;
        const char* says;
    };
    const QByteArray loca = "\"GROUP\",\"LOCA\"\n\"HEADING\",\"LOCA_ID\"\n\"UNIT\",\"\"\n\"TYPE\",\"ID\"\n\"DATA\",\"T1\"\n\n";
    const QByteArray geol = "\"GROUP\",\"GEOL\"\n\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\",\"GEOL_BASE\",\"GEOL_DESC\"\n"
                            "\"UNIT\",\"\",\"m\",\"m\",\"\"\n\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"X\"\n";
    const Case cases[] = {
        {"no GEOL group", loca, "the file has no GEOL group"},
        {"another hole", loca + geol + "\"DATA\",\"T2\",\"0\",\"3\",\"CLAY\"\n", "the hole T1 has no layers"},
        {"a base above its top", loca + geol + "\"DATA\",\"T1\",\"3\",\"1\",\"CLAY\"\n",
         "line 11, group GEOL: the layer needs a top and a deeper base"},
        {"overlapping layers", loca + geol + "\"DATA\",\"T1\",\"0\",\"3\",\"CLAY\"\n\"DATA\",\"T1\",\"2\",\"5\",\"SAND\"\n",
         "lines 11 and 12, group GEOL: the layers overlap"},
        {"a broken GEOL row", loca + geol + "\"DATA\",\"T1\",\"0\"\n", "line 11, group GEOL: the DATA row has 2 values"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(BuildBoringProfile(ReadAgsText(c.text), "T1", TSoilTypeRules(), {}, 0.6, error)) << c.what;
        EXPECT_TRUE(error.startsWith(QLatin1String(c.says))) << c.what << ": " << error.toStdString();
    }
}

TEST(BoringProfile, AProjectMadeFromClayOverSandRunsNormally) {
    const TBoringProfile profile = profileOf(fixture("clay_over_sand.ags"), "BH1");
    for (UnitSystem units : {UnitSystem::SI, UnitSystem::English}) {
        TProjectTables tables;
        QStringList notes;
        const auto project = NewProjectFromProfile(profile, tables, units, notes);
        TGridTable& layers = tables.D();
        ASSERT_EQ(layers.RowCount(), 2);
        EXPECT_EQ(layers.GetIntValue(TProjectTables::kSoilType, 0), soil::kClay);
        TGridTable* clay = layers.GetDataValue(TProjectTables::kParameters, 0);
        // In English units stresses are in psf, so the 45 kPa top-half cohesion is expected as 45
        // / 0.0478802589, about 939.9.
        const double stress = units == UnitSystem::SI ? 1.0 : 1.0 / 0.0478802589;
        EXPECT_NEAR(clay->GetFloatValue(clay::Cohesion, 0), 45 * stress, 1e-3 * stress);
        EXPECT_EQ(project->PD, units == UnitSystem::SI ? 13.2 : 43.0);

        qarvo::test::RunFolder folder;
        project->FileName = QString::fromStdString(folder.file(".kv8d"));
        project->Save();
        folder.writeNames();
        // The saved project is run with a zeroed time and must end normally.
        EXPECT_EQ(qarvo::entry::performRun("names.dat", [] { return std::tm{}; }), qarvo::output::ResultCode::Normal);

        const QString review = ImportReview(profile, *project, notes);
        EXPECT_TRUE(review.startsWith(kImportReviewHeader));
        // The layer line is written in the project's units: 4.8 m and 15 m are 15.748 ft and
        // 49.2126 ft.
        EXPECT_TRUE(review.contains("Layer 2: 4.8 to 15 m, sand (FHWA Spec.)") ||
                    review.contains("Layer 2: 15.748 to 49.2126 ft, sand (FHWA Spec.)"))
            << review.toStdString();
        EXPECT_TRUE(review.contains("Water table at")) << review.toStdString();
        EXPECT_FALSE(WriteImportReview(project->FileName, review));
        QString error;
        const auto kept = ReadImportReview(project->FileName, error);
        ASSERT_TRUE(kept) << error.toStdString();
        // The review read back must equal the written text without its first line, the header.
        EXPECT_EQ(kept->join('\n') + '\n', review.section('\n', 1));
    }
}

} // namespace

namespace {

TEST(BoringLogImport, FollowsTheHoleTheRulesAndTheTypesChosen) {
    QString error;
    auto import = TBoringLogImport::Open(QStringLiteral(QARVO_BORING_LOG_FIXTURES "/topsoil_hole.ags"), {},
                                         UnitSystem::SI, error);
    ASSERT_TRUE(import) << error.toStdString();
    ASSERT_EQ(import->Holes().size(), 1u);
    EXPECT_EQ(import->Hole(), "TP1");  // the only hole is chosen
    ASSERT_TRUE(import->Profile());
    EXPECT_EQ(import->Profile()->UnresolvedLayers().size(), 1);
    import->SetUserRules({{"TOPSOIL", soil::kSand, "settings"}});
    EXPECT_EQ(import->Profile()->layers.at(0).soilType, soil::kSand);
    import->SetLayerType(0, soil::kClay);  // the user's choice for this layer comes before every rule
    EXPECT_EQ(import->Profile()->layers.at(0).soilType, soil::kClay);
    EXPECT_EQ(import->Profile()->layers[0].typeReason, "chosen by the user");
    import->SetUnits(UnitSystem::English);
    EXPECT_EQ(import->Profile()->layers.at(0).soilType, soil::kClay);
    // A file that does not exist cannot be opened.
    EXPECT_FALSE(TBoringLogImport::Open("/no/such/file.ags", {}, UnitSystem::SI, error));
}

} // namespace
