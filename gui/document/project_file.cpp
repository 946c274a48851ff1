// The project data file: writing the current project (Save) and building a
// project from a file of the current layout (ReadVersion8) or of the two
// older layouts (ReadPrevVersions). One record per line, values separated
// by one blank, reals in the general format with at most 8 significant
// digits and "." as decimal separator, lines ended by CR LF.
#include "general_format.h"
#include "grid_table.h"
#include "program_data.h"
#include "project_tables.h"
#include "soil_parameter_columns.h"
#include "whole_file.h"
#include "word_reader.h"

#include <algorithm>
#include <span>

namespace {

using Col = TProjectTables::LayerColumn;

// Items of the current layout's control line without the optional switch of
// additional t-z curves.
constexpr int kControlItems = 10;

using namespace soil;

constexpr int kSmallestFixedExponent = -4; // 0.0001 and above in fixed notation
constexpr int kSignificantDigits = 8;

QString number(double value) {
    return formatGeneral(value, kSignificantDigits, QLocale::c(), kSmallestFixedExponent);
}
QString number(int value) {
    return QString::number(value);
}

bool hasParameterTable(int code) {
    return code >= kSand && code <= kGravel;
}

// ------------------------------------------------------- property records

// A layer of a soil type with parameters holds one property record per end
// (top, then bottom). Each item of a record is one value: a parameter of the
// layer's table at that end, a placeholder (written as 0.0, skipped when
// read), or one of the layer's quantities, kept once per layer (the bottom
// record's values win). The LRFD factors close every record; they are read
// only where the line holds the whole record.
enum class Item {
    kReal,           // a real parameter
    kWhole,          // a whole-number parameter
    kNewerReal,      // a real parameter that older layouts hold as a placeholder
    kPlaceholder,    // no value
    kSideLimit,      // the layer's maximum side friction
    kEndLimit,       // the layer's maximum end bearing
    kLrfdSideFactor, // the layer's LRFD side friction factor
    kLrfdEndFactor,  // the layer's LRFD end bearing factor
};

struct Field {
    Item item;
    int column = -1; // of the parameter table, for the parameters
};

constexpr Field kSandRecord[] = {
    {Item::kPlaceholder},
    {Item::kReal, sand::UnitWeight},
    {Item::kReal, sand::FrictionAngle},
    {Item::kNewerReal, sand::InterfaceAngle},
    {Item::kWhole, sand::BlowCounts},
    {Item::kSideLimit},
    {Item::kEndLimit},
    {Item::kLrfdSideFactor},
    {Item::kLrfdEndFactor},
};

constexpr Field kClayRecord[] = {
    // also shale
    {Item::kReal, clay::Nc},
    {Item::kReal, clay::UnitWeight},
    {Item::kPlaceholder},
    {Item::kReal, clay::Cohesion},
    {Item::kWhole, clay::BlowCounts},
    {Item::kSideLimit},
    {Item::kEndLimit},
    {Item::kLrfdSideFactor},
    {Item::kLrfdEndFactor},
};

constexpr Field kStrongRockRecord[] = {
    // both kinds
    {Item::kReal, strongrock::RockStrength},
    {Item::kReal, strongrock::ConcreteStrength},
    {Item::kReal, strongrock::DiscontinuitySpacing},
    {Item::kReal, strongrock::DiscontinuityThickness},
    {Item::kReal, strongrock::SocketDiameter},
    {Item::kSideLimit},
    {Item::kReal, strongrock::ElasticModulus},
    {Item::kReal, strongrock::RQD},
    {Item::kEndLimit},
    {Item::kLrfdSideFactor},
    {Item::kLrfdEndFactor},
};

constexpr Field kDecomposedRockRecord[] = {
    {Item::kReal, decomposedrock::UnitWeight},
    {Item::kWhole, decomposedrock::BlowCounts},
    {Item::kReal, decomposedrock::PoissonsRatio},
    {Item::kReal, decomposedrock::YoungsModulus},
    {Item::kReal, decomposedrock::SocketDiameter},
    {Item::kSideLimit},
    {Item::kEndLimit},
    {Item::kLrfdSideFactor},
    {Item::kLrfdEndFactor},
};

constexpr Field kWeakRockRecord[] = {
    {Item::kReal, weakrock::RockStrength},
    {Item::kWhole, weakrock::InterfaceCondition},
    {Item::kReal, weakrock::ConcreteSlump},
    {Item::kReal, weakrock::InterfaceFrictionAngle},
    {Item::kReal, weakrock::SocketDiameter},
    {Item::kSideLimit},
    {Item::kReal, weakrock::ElasticModulus},
    {Item::kReal, weakrock::RQD},
    {Item::kEndLimit},
    {Item::kLrfdSideFactor},
    {Item::kLrfdEndFactor},
};

constexpr Field kGravelRecord[] = {
    // gravelly sand and gravel
    {Item::kReal, gravel::UnitWeight},
    {Item::kWhole, gravel::BlowCounts},
    {Item::kReal, gravel::Beta},
    {Item::kSideLimit},
    {Item::kEndLimit},
    {Item::kLrfdSideFactor},
    {Item::kLrfdEndFactor},
};

std::span<const Field> propertyRecord(int code) {
    switch (code) {
    case kSand:
        return kSandRecord;
    case kClay:
    case kShale:
        return kClayRecord;
    case kStrongRock:
    case kStrongRockBoth:
        return kStrongRockRecord;
    case kDecomposedRock:
        return kDecomposedRockRecord;
    case kWeakRock:
        return kWeakRockRecord;
    default: // gravelly sand, gravel
        return kGravelRecord;
    }
}

// The layer's own column that holds a quantity item.
int layerColumn(Item item) {
    switch (item) {
    case Item::kSideLimit:
        return Col::kMaxSideFriction;
    case Item::kEndLimit:
        return Col::kMaxEndBearing;
    case Item::kLrfdSideFactor:
        return Col::kLrfdSideFriction;
    default:
        return Col::kLrfdEndBearing;
    }
}

// ---------------------------------------------------------------- writing

class RecordWriter {
public:
    // Values separated by one blank; `trailingBlank` ends the record with one.
    void record(const QStringList& values, bool trailingBlank) {
        QString line = values.join(QLatin1Char(' '));
        if (trailingBlank)
            line += QLatin1Char(' ');
        fText += line.toUtf8() + "\r\n";
    }
    const QByteArray& text() const { return fText; }

private:
    QByteArray fText;
};

void writePropertyRecord(RecordWriter& w, TGridTable& D, int row, TGridTable& p, int code,
                         int end) {
    QStringList values;
    for (const Field& field : propertyRecord(code)) {
        switch (field.item) {
        case Item::kReal:
        case Item::kNewerReal:
            values << number(p.GetFloatValue(field.column, end));
            break;
        case Item::kWhole:
            values << number(p.GetIntValue(field.column, end));
            break;
        case Item::kPlaceholder:
            values << QStringLiteral("0.0");
            break;
        default:
            values << number(D.GetFloatValue(layerColumn(field.item), row));
            break;
        }
    }
    w.record(values, true);
}

void writeLayer(RecordWriter& w, TGridTable& D, int row) {
    const int code = D.GetIntValue(Col::kSoilType, row);
    w.record({number(code), number(D.GetFloatValue(Col::kLayerBottom, row))}, true);
    TGridTable* p = D.GetDataValue(Col::kParameters, row);
    if (!hasParameterTable(code) || !p)
        return;
    const auto f = [p](int column, int end) { return number(p->GetFloatValue(column, end)); };
    for (int end = 0; end < 2; ++end)
        writePropertyRecord(w, D, row, *p, code, end);
    if (code == kSand) {
        const int method = p->GetIntValue(sand::Method, 0);
        const int column = method == 1 ? sand::Ko : method == 2 ? sand::Beta : sand::OCR;
        w.record({number(method)}, true);
        w.record({f(column, 0), f(column, 1)}, true);
    } else if (code == kClay || code == kShale) {
        w.record({f(clay::AlphaFactor, 0), f(clay::AlphaFactor, 1)}, false);
    }
}

// ---------------------------------------------------------------- reading

void readPropertyRecord(TWordReader& r, TGridTable& D, int row, TGridTable& p, int code, int end,
                        bool oldSand) {
    const std::span<const Field> record = propertyRecord(code);
    for (const Field& field : record) {
        switch (field.item) {
        case Item::kReal:
            p.SetFloatValue(field.column, end, r.ReadFloat());
            break;
        case Item::kWhole:
            p.SetIntValue(field.column, end, r.ReadInteger());
            break;
        case Item::kNewerReal:
            if (oldSand)
                r.ReadFloat();
            else
                p.SetFloatValue(field.column, end, r.ReadFloat());
            break;
        case Item::kPlaceholder:
            r.ReadFloat();
            break;
        case Item::kLrfdSideFactor:
            if (r.CurrentLineWordCount() != static_cast<int>(record.size()))
                return;
            D.SetFloatValue(layerColumn(field.item), row, r.ReadFloat());
            break;
        default:
            D.SetFloatValue(layerColumn(field.item), row, r.ReadFloat());
            break;
        }
    }
}

void readLayer(TWordReader& r, TGridTable& D, int row, bool oldSand) {
    const int code = r.ReadInteger();
    D.SetIntValue(Col::kSoilType, row, code);
    D.SetFloatValue(Col::kLayerBottom, row, r.ReadFloat());
    r.EndRecord();
    TGridTable* p = D.GetDataValue(Col::kParameters, row);
    if (!hasParameterTable(code) || !p)
        return; // nothing more is read for an unknown soil type
    p->SetRowCount(p->MinRows());
    for (int end = 0; end < 2; ++end) {
        readPropertyRecord(r, D, row, *p, code, end, oldSand);
        r.EndRecord();
    }
    if (code == kSand) {
        const int method = r.ReadInteger();
        r.EndRecord();
        p->SetIntValue(sand::Method, 0, method);
        p->SetIntValue(sand::Method, 1, method);
        const int column = method == 1   ? sand::Ko
                           : oldSand     ? sand::Beta
                           : method == 2 ? sand::Beta
                                         : sand::OCR;
        p->SetFloatValue(column, 0, r.ReadFloat());
        p->SetFloatValue(column, 1, r.ReadFloat());
        r.EndRecord();
    } else if (code == kClay || code == kShale) {
        p->SetFloatValue(clay::AlphaFactor, 0, r.ReadFloat());
        p->SetFloatValue(clay::AlphaFactor, 1, r.ReadFloat());
        r.EndRecord();
    }
}

// A count read from the file that the tables cannot hold, or on which the
// layout of the rest of the file depends: refused where it stands.
void checkCount(TWordReader& r, int count, int low, int high, const char* what) {
    if (count < low || count > high)
        r.Refuse(QStringLiteral("The file gives %1 %2; from %3 to %4 can be read.")
                     .arg(count)
                     .arg(QLatin1String(what))
                     .arg(low)
                     .arg(high));
}

void padToMinimum(TGridTable& table) {
    if (table.RowCount() < table.MinRows())
        table.SetRowCount(table.MinRows());
}

} // namespace

void TProgramData::Save() {
    const QByteArray text = DataText();
    // The old file stays untouched until the new one is written completely.
    if (const auto failure = WriteWholeFile(FileName, text))
        throw EProjectFileError(failure->toStdString());
    fTables.ResetChanged();
}

QByteArray TProgramData::DataText() {
    METHOD = PD > 0.0 ? 2 : 1;
    if (METHOD == 1) {
        PD = 0.0;
        IPENT = 0;
        IChart = 0;
    } else {
        LPD = 0.0;
    }
    Yesnewversion = 1;
    if (IPENT > 0)
        DIALIM = DSTART;
    NPOINTPD = std::clamp(NPOINTPD, 1, kMaxSettlements);

    TGridTable& D = fTables.D();
    RecordWriter w;
    w.record({Title}, false);
    w.record({number(fUnits)}, true);
    w.record({number(METHOD), number(KCYCL), number(RCYCL), number(PINC), number(IMOD),
              number(NLRFD), number(IPENT), number(IChart), number(UseElevation),
              number(ValElevation), number(PrintTZCurves)},
             false);
    w.record({number(DSTART), number(DIALIM), number(RATIO), number(BELANGL), number(TOPLENG),
              number(BS), number(EPILE)},
             false);
    w.record({number(D.RowCount()), number(WTD), number(METHOD == 1 ? LPD : PD), number(FST),
              number(FSB)},
             false);
    if (IPENT > 0)
        w.record({number(PDMIN), number(PDINCR)}, false);
    if (IChart > 0) {
        w.record({number(PDMIN), number(PDINCR), number(DIAMINCR), number(NPOINTPD)}, false);
        QStringList settlements;
        for (int k = 0; k < NPOINTPD; ++k)
            settlements.append(number(PDSETT[static_cast<std::size_t>(k)]));
        w.record(settlements, true);
    }
    for (int row = 0; row < D.RowCount(); ++row) {
        const int code = D.GetIntValue(Col::kSoilType, row);
        if (code >= kStrongRock && code <= kStrongRockBoth)
            ID2 = 0;
        writeLayer(w, D, row);
    }
    if (PrintTZCurves == 1) {
        TGridTable& depths = fTables.TblTZDepth();
        w.record({number(depths.RowCount())}, false);
        for (int row = 0; row < depths.RowCount(); ++row)
            w.record({number(depths.GetFloatValue(0, row))}, false);
    }
    return w.text();
}

QByteArray TProgramData::TextToSave() const {
    TProgramData copy(*this);
    return copy.DataText();
}

void TProgramData::ReadVersion8(const QString& fileName) {
    readFile(fileName, [this](TWordReader& r) { readVersion8(r); });
}

// The file name and whatever the file does not hold stay as they are.
void TProgramData::ReadText(const QByteArray& text) {
    readFrom([&text] { return TWordReader::FromText(text); },
             [this](TWordReader& r) { readVersion8(r); });
}

void TProgramData::readVersion8(TWordReader& r) {
    METHOD = r.ReadInteger();
    KCYCL = r.ReadInteger();
    RCYCL = r.ReadFloat();
    PINC = r.ReadFloat();
    Yesnewversion = 1;
    IMOD = r.ReadInteger();
    NLRFD = r.ReadInteger();
    IPENT = r.ReadInteger();
    IChart = r.ReadInteger();
    UseElevation = r.ReadInteger();
    ValElevation = r.ReadFloat();
    if (r.CurrentLineWordCount() == kControlItems + 1)
        PrintTZCurves = r.ReadInteger();
    r.EndRecord();
    const int layers = readShaftAndProfile(r);
    readLengthVariations(r);
    for (int row = 0; row < layers; ++row)
        readLayer(r, fTables.D(), row, false);
    if (PrintTZCurves == 1)
        readTZDepths(r);
    r.EndOfData();
}

void TProgramData::readLengthVariations(TWordReader& r) {
    if (IPENT > 0) {
        PDMIN = r.ReadFloat();
        PDINCR = r.ReadFloat();
        r.EndRecord();
    }
    InitPDSET();
    if (IChart > 0) {
        PDMIN = r.ReadFloat();
        PDINCR = r.ReadFloat();
        DIAMINCR = r.ReadFloat();
        NPOINTPD = r.ReadInteger();
        checkCount(r, NPOINTPD, 0, kMaxSettlements, "design-chart settlements");
        r.EndRecord();
        for (int k = 0; k < NPOINTPD; ++k)
            PDSETT[static_cast<std::size_t>(k)] = r.ReadFloat();
        r.EndRecord();
    }
}

void TProgramData::readTZDepths(TWordReader& r) {
    TGridTable& depths = fTables.TblTZDepth();
    const int count = r.ReadInteger();
    checkCount(r, count, 0, TProjectTables::kMaxTZDepths, "t-z curve depths");
    r.EndRecord();
    depths.SetRowCount(count);
    for (int row = 0; row < count; ++row) {
        depths.SetFloatValue(0, row, r.ReadFloat());
        r.EndRecord();
    }
}

void TProgramData::ReadPrevVersions(const QString& fileName, bool IsNewVer) {
    readFile(fileName, [this, IsNewVer](TWordReader& r) {
        METHOD = r.ReadInteger();
        KCYCL = r.ReadInteger();
        RCYCL = r.ReadFloat();
        PINC = r.ReadFloat();
        IPENT = IChart = UseElevation = PrintTZCurves = NPOINTPD = 0;
        ValElevation = DIAMINCR = 0.0;
        // The older layouts know allowable stress design only.
        NLRFD = 2;
        if (IsNewVer) {
            IMOD = r.ReadInteger();
            NLRFD = r.ReadInteger();
        } else {
            IMOD = r.CurrentLineWordCount() == 5 ? r.ReadInteger() : 1;
        }
        r.EndRecord();
        Yesnewversion = IsNewVer ? 1 : 0;
        const int layers = readShaftAndProfile(r);
        for (int row = 0; row < layers; ++row)
            readLayer(r, fTables.D(), row, true);
        r.EndOfData();
    });
    InitPDSET();
}

int TProgramData::readShaftAndProfile(TWordReader& r) {
    for (double* field : {&DSTART, &DIALIM, &RATIO, &BELANGL, &TOPLENG, &BS, &EPILE})
        *field = r.ReadFloat();
    r.EndRecord();
    const int layers = r.ReadInteger();
    checkCount(r, layers, 0, TProjectTables::kMaxLayers, "soil layers");
    fTables.D().SetRowCount(layers);
    WTD = r.ReadFloat();
    if (METHOD == 1) {
        LPD = r.ReadFloat();
        PD = 0.0;
    } else {
        PD = r.ReadFloat();
        LPD = 0.0;
    }
    FST = r.ReadFloat();
    FSB = r.ReadFloat();
    r.EndRecord();
    return layers;
}

void TProgramData::readFile(const QString& fileName,
                            const std::function<void(TWordReader&)>& readValues) {
    FileName = fileName;
    readFrom([&fileName] { return TWordReader(fileName); }, readValues);
}

// The unit switch to the text's system converts what the text does not
// hold, so that it keeps its meaning.
void TProgramData::readFrom(const std::function<TWordReader()>& open,
                            const std::function<void(TWordReader&)>& readValues) {
    fTables.D().SetRowCount(0);
    fTables.TblTZDepth().SetRowCount(0);
    try {
        TWordReader r = open();
        Title = r.Eof() ? QString() : r.ReadLine();
        const int units = r.ReadInteger();
        checkCount(r, units, 1, 2, "as the unit system");
        r.EndRecord();
        SetUnits(units);
        readValues(r);
    } catch (const EInputError& e) {
        finishReading();
        throw EProjectFileError(e.what());
    } catch (...) {
        finishReading();
        throw;
    }
    finishReading();
}

// Every table gets at least its minimum rows and counts as unchanged.
void TProgramData::finishReading() {
    padToMinimum(fTables.D());
    padToMinimum(fTables.TblTZDepth());
    fTables.ResetChanged();
}

bool TProgramData::IsCurrentLayout(const QString& fileName) {
    try {
        TWordReader r(fileName);
        if (r.Eof())
            return false;
        r.ReadLine();
        r.ReadInteger(); // unit system
        r.ReadInteger(); // design method, the control line's first item
        const int items = r.CurrentLineWordCount();
        if (items != kControlItems && items != kControlItems + 1)
            return false;
    } catch (const EInputError&) {
        return false;
    }
    TProjectTables scratch;
    QString error;
    CreateFromFile(scratch, fileName, 1, error);
    return error.isEmpty();
}

std::unique_ptr<TProgramData> TProgramData::CreateFromFile(TProjectTables& tables,
                                                           const QString& fileName, int filter,
                                                           QString& error) {
    auto project = std::make_unique<TProgramData>(tables);
    error.clear();
    try {
        if (filter == 1)
            project->ReadVersion8(fileName);
        else
            project->ReadPrevVersions(fileName, filter != 3);
    } catch (const EProjectFileError& e) {
        error = QString::fromUtf8(e.what());
        project->FileName = QString::fromLatin1(kUnnamedFileName);
        project->ReadIncompletelyFrom = fileName;
    }
    return project;
}
