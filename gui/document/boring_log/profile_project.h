// A boring log profile written into a project: its layers, with each layer's
// parameter table filled for its soil type, and its water table, either
// into the open project in place of its layers or into a new project with a
// proposed shaft. Values are converted into the project's units.
#pragma once

#include "boring_profile.h"
#include "program_data.h"

#include <memory>

// The shaft diameter (m) a project's rock sockets take: its minimum
// diameter, or the import's default when it has none.
double ImportShaftDiameter_m(const TProgramData& project);

// Replaces the project's soil layers by the profile's and sets its water
// table when the profile has one; says what it assumed. Every layer's type
// must be known (TBoringProfile::UnresolvedLayers is empty).
QStringList ReplaceSoilLayers(const TBoringProfile& profile, TProgramData& project);

// A new project in `units` that holds the profile, titled after the hole,
// with a straight shaft of a default diameter whose length leaves two
// diameters above the profile's base; `notes` says what it assumed.
std::unique_ptr<TProgramData> NewProjectFromProfile(const TBoringProfile& profile, TProjectTables& tables,
                                                    UnitSystem units, QStringList& notes);
