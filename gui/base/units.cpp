#include "units.h"

#include <cmath>

namespace {

struct UnitSymbol {
    const char16_t* symbol;
    const char* english;
    const char* si;
    double siToEnglish; // multiplies a value in the SI unit to give the English one
};

// In the order the symbols are replaced for display: a symbol that begins
// another ("F" of "F2", "L" of "L2") comes after it. "F0" and "L0" are other
// spellings of "F" and "L".
// clang-format off
constexpr UnitSymbol kSymbols[] = {
    // symbol  English        SI      SI -> English
    {u"F2", "tons",       "kN",  0.1124044745},   // force
    {u"F1", "kips",       "kN",  0.2248089237},   // force
    {u"F4", "lb-sec2/in", "Mg",  5.7101483},      // mass
    {u"F5", "sec",        "sec", 1.0},            // time
    {u"F6", "slug",       "Mg",  68.364249},      // mass
    {u"F0", "lbs",        "kN",  224.8089237},    // force
    {u"F",  "lbs",        "kN",  224.8089237},    // force
    {u"L3", "rad",        "rad", 1.0},            // angle
    {u"L2", "ft",         "m",   3.280839895},    // length
    {u"L1", "in",         "mm",  0.03937007874},  // small length
    {u"L0", "in",         "m",   39.37007874},    // length
    {u"L",  "in",         "m",   39.37007874},    // length
};
// clang-format on

double siToEnglish(QStringView symbol) {
    for (const UnitSymbol& s : kSymbols)
        if (symbol == QStringView(s.symbol))
            return s.siToEnglish;
    return 1.0;
}

// A symbol letter followed by anything but one of its digits is read as the
// letter with the digit 0 ("F/..." as "F0/...", "L^2" as "L0^2").
QString withSymbolDigit(QString part, QStringView digits) {
    if (part.size() < 2 || !digits.contains(part[1]))
        part.insert(1, u'0');
    return part;
}

// The power written after a two-character symbol: "^" and one digit, or a
// superscript two or three ("L²"); 1 when none is written.
int powerAfterSymbol(const QString& part) {
    if (part.size() >= 4 && part[2] == u'^' && part[3].isDigit())
        return part[3].digitValue();
    if (part.size() >= 3 && part[2] == u'²')
        return 2;
    if (part.size() >= 3 && part[2] == u'³')
        return 3;
    return 1;
}

double symbolFactor(const QString& part) {
    return std::pow(siToEnglish(QStringView(part).left(2)), powerAfterSymbol(part));
}

// SI-to-English factor of one side of a "/": an optional force symbol with
// its power, then an optional length symbol with its power.
double partFactor(QString part) {
    double factor = 1.0;
    if (part.startsWith(u'F')) {
        part = withSymbolDigit(part, u"012456");
        factor = symbolFactor(part);
        part = part.mid(part.size() > 2 && part[2] == u'^' ? 5 : 3);
    }
    if (part.startsWith(u'L'))
        factor *= symbolFactor(withSymbolDigit(part, u"0123"));
    return factor;
}

} // namespace

QString unitDisplayText(const QString& units, UnitSystem system) {
    if (system == UnitSystem::Symbolic)
        return units;
    QString text = units;
    for (const UnitSymbol& s : kSymbols)
        text.replace(QString::fromUtf16(s.symbol),
                     QString::fromLatin1(system == UnitSystem::English ? s.english : s.si));
    return text;
}

double unitConversionFactor(const QString& units, UnitSystem from, UnitSystem to) {
    if (from == to || from == UnitSystem::Symbolic || to == UnitSystem::Symbolic)
        return 1.0;
    const qsizetype slash = units.indexOf(u'/');
    const double siToEnglishFactor =
        slash < 0 ? partFactor(units)
                  : partFactor(units.left(slash)) / partFactor(units.mid(slash + 1));
    return from == UnitSystem::SI ? siToEnglishFactor : 1.0 / siToEnglishFactor;
}
