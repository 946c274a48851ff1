// TProgramData: the current project's scalar input, with its defaults, the
// switch between English and SI units and the design-chart settlements. The
// soil profile lives in the project's tables (TProjectTables), which the
// main window owns and the project is told about.
#pragma once

#include "units.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

class TProjectTables;
class TWordReader;

// A project file that could not be read or written; the message is the one
// the user is shown ("Error on Line 3 Item 2" and its explanation, "This
// file either invalid or incomplete.", or the system's file error).
class EProjectFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TProgramData {
public:
    static constexpr int kMaxSettlements = 10;
    static constexpr const char* kUnnamedFileName = "NewShaft.kv8d";

    // A new project with every default, in English units; resets the tables.
    explicit TProgramData(TProjectTables& tables);

    int fUnits = 1;  // 1 English (lbs, ft, in), 2 SI (kN, m)
    QString FileName = kUnnamedFileName;
    QString Title = "New Pile";
    double PINC = 1.0;
    int PrintTZCurves = 0;
    int METHOD = 2;  // 1 design load given, 2 shaft length given
    int KCYCL = 1;   // 1 compression, 2 uplift
    double RCYCL = 1.0;
    double DSTART = 0.0;
    double DIALIM = 0.0;
    double RATIO = 0.0;
    double BELANGL = 0.0;
    double TOPLENG = 0.0;
    double BS = 0.0;
    double EPILE = 0.0;
    double WTD = 0.0;
    double PD = 0.0;
    double PDMIN = 0.0;
    double PDINCR = 0.0;
    double DIAMINCR = 0.0;
    int NPOINTPD = 5;
    std::array<double, kMaxSettlements> PDSETT{};
    double FST = 2.5;
    double FSB = 3.0;
    double LPD = 0.0;
    double ValElevation = 0.0;
    int UseElevation = 0;
    int ID2 = 1;  // bound-curve indicator of the last results; 0 hides the bound graphs
    int IPENT = 0;
    int IChart = 0;
    int IMOD = 1;
    int Yesnewversion = 1;
    int NLRFD = 2;  // 1 LRFD, 2 ASD

    TProjectTables& Tables() const { return fTables; }
    UnitSystem Units() const { return static_cast<UnitSystem>(fUnits); }
    bool IsUnnamed() const { return FileName == QLatin1String(kUnnamedFileName); }
    // The file a project was read from when reading stopped at an error: the
    // project then holds only part of it and is kept unnamed, so that it is
    // never saved over that file. Empty otherwise.
    QString ReadIncompletelyFrom;

    // Switches the project and every table to unit system v (clamped into
    // 1..2), converting every value.
    void SetUnits(int v);
    // The ten default design-chart settlements in the project's units.
    void InitPDSET();

    // Writes the whole project data file to FileName, normalising the
    // project first. The old file is replaced only when the new one was
    // written completely. Throws EProjectFileError.
    void Save();
    // The text Save writes, after the same normalisation.
    QByteArray DataText();
    // The text Save would write now, leaving the project as it is.
    QByteArray TextToSave() const;
    // Read a current-format file, or one of the two older layouts (IsNewVer
    // selects the newer), into this project. On an error the project keeps
    // what was read, the tables are padded to their minimum rows, and
    // EProjectFileError is thrown.
    void ReadVersion8(const QString& fileName);
    void ReadPrevVersions(const QString& fileName, bool IsNewVer);
    // Reads the text of a current-format file, as DataText gives it, into
    // this project, which keeps its file name: reading back a text that
    // DataText gave restores the project as that text was taken. Throws
    // EProjectFileError as ReadVersion8 does.
    void ReadText(const QByteArray& text);

    // A project built from a file: filter 1 reads the current format, any
    // other value an older one (the 6.0 layout for filter 3). On an error
    // the partly read project is returned unnamed, with ReadIncompletelyFrom
    // naming the file, and `error` holds the message.
    static std::unique_ptr<TProgramData> CreateFromFile(TProjectTables& tables, const QString& fileName,
                                                        int filter, QString& error);

    // Whether a file is a project of the current layout: its control line
    // (the third) holds the ten or eleven items of that layout, which the
    // older layouts never have, and the whole file reads without error.
    static bool IsCurrentLayout(const QString& fileName);

private:
    void convertScalars(UnitSystem to);
    // Names the project after the file and reads it with readFrom.
    void readFile(const QString& fileName, const std::function<void(TWordReader&)>& readValues);
    // Empties the tables, reads the title and unit system, then the rest.
    void readFrom(const std::function<TWordReader()>& open,
                  const std::function<void(TWordReader&)>& readValues);
    void readVersion8(TWordReader& r);
    void readLengthVariations(TWordReader& r);
    void readTZDepths(TWordReader& r);
    int readShaftAndProfile(TWordReader& r);
    void finishReading();

    TProjectTables& fTables;
};
