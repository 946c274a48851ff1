// What the elevation view tests share: a project with a shaft and a soil
// profile set up case by case, in the widget tests' application.
#pragma once

#include "elevation_geometry.h"
#include "program_data.h"
#include "project_tables.h"
#include "widget_test_application.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

class ElevationFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { widgetTestApplication(); }

    // D, L (0: none given), R, θ in degrees, Tz and Bz, in the project's units.
    void setShaft(double d, double length, double ratio, double angleDeg, double topZone,
                  double bottomZone) {
        project.DSTART = d;
        project.PD = length;
        project.RATIO = ratio;
        project.BELANGL = angleDeg;
        project.TOPLENG = topZone;
        project.BS = bottomZone;
    }
    // The layer table: one row per (soil type code, depth of the bottom).
    void setLayers(const std::vector<std::pair<int, double>>& layers) {
        TGridTable& d = tables.D();
        d.SetRowCount(static_cast<int>(layers.size()));
        for (int row = 0; row < d.RowCount(); ++row) {
            d.SetIntValue(TProjectTables::kSoilType, row, layers[std::size_t(row)].first);
            d.SetFloatValue(TProjectTables::kLayerBottom, row, layers[std::size_t(row)].second);
        }
    }
    // The worked example: D = 3 ft, L = 40 ft, no bell, zones 5 ft and 3 ft,
    // one 50 ft layer of `soilType`, the water table 25 ft down.
    void setWorkedExample(int soilType = 1) {
        setShaft(3, 40, 0, 0, 5, 3);
        setLayers({{soilType, 50}});
        project.WTD = 25;
    }
    TElevationSection section() {
        return BuildElevationSection(project, tables.D(), TElevationSection{}.Extent);
    }

    TProjectTables tables;
    TProgramData project{tables};
};
