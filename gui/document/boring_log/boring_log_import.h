// One import of a boring log as the user works it through: the file read
// (an AGS4 file or a layer table), the hole chosen, the units of the project
// to be, the user's soil type rules and the types chosen for single layers;
// the profile and its review follow every change.
#pragma once

#include "boring_profile.h"
#include "units.h"

#include <optional>

class TBoringLogImport {
public:
    // Reads an AGS4 file, or a layer table when its name ends in .csv; none
    // when it cannot be read, with the reason in `error`. An AGS4 file with
    // a single hole has it chosen.
    static std::optional<TBoringLogImport> Open(const QString& path, std::vector<TSoilTypeRule> userRules,
                                                UnitSystem units, QString& error);

    const QString& Path() const { return fPath; }
    bool IsLayerTable() const { return fIsTable; }
    // The holes of an AGS4 file; none for a layer table.
    const std::vector<TBoreHole>& Holes() const { return fHoles; }
    const QString& Hole() const { return fHole; }
    void ChooseHole(const QString& id);

    UnitSystem Units() const { return fUnits; }
    void SetUnits(UnitSystem units);

    const std::vector<TSoilTypeRule>& UserRules() const { return fUserRules; }
    void SetUserRules(std::vector<TSoilTypeRule> rules);
    // The type of one layer of the profile, for this import only.
    void SetLayerType(int layer, int soilType);

    // The profile of the hole chosen, or none with the reason.
    const std::optional<TBoringProfile>& Profile() const { return fProfile; }
    const QString& ProfileError() const { return fError; }

private:
    void rebuild();

    QString fPath;
    std::optional<TAgsFile> fAgs;
    bool fIsTable = false;
    QByteArray fTable;
    std::vector<TBoreHole> fHoles;
    QString fHole;
    UnitSystem fUnits = UnitSystem::SI;
    std::vector<TSoilTypeRule> fUserRules;
    TTypeOverrides fOverrides;
    std::optional<TBoringProfile> fProfile;
    QString fError;
};
