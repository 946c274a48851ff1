// The project at a glance, for the results summary before a run: its
// units, design method, loading, what the run computes, the shaft, the
// water table and the soil layers with their types and depths, as sections
// of labelled values in the project's units.
#pragma once

#include <QString>

#include <vector>

class TProgramData;

struct TGlanceItem {
    QString label;
    QString value;
};

struct TGlanceSection {
    QString title;
    std::vector<TGlanceItem> items;
};

std::vector<TGlanceSection> ProjectGlance(const TProgramData& project);
