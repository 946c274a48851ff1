#include "plot_text.h"

#include "general_format.h"

namespace {

// Significant digits of a number written in its shortest form: those that
// survive any binary rounding of a decimal input.
constexpr int kShortestDigits = 15;
constexpr int kTickLabelDigits = 4;
constexpr int kExponentDigits = 2;

// "1.2E4" becomes "1.2E04", "5E-6" becomes "5E-06".
QString withExponentDigits(QString text) {
    const qsizetype e = text.indexOf(u'E');
    if (e < 0)
        return text;
    const qsizetype digitsStart = text.at(e + 1) == u'-' ? e + 2 : e + 1;
    const qsizetype digits = text.size() - digitsStart;
    if (digits < kExponentDigits)
        text.insert(digitsStart, QString(kExponentDigits - digits, u'0'));
    return text;
}

} // namespace

QString ExpandUnits(const QString& units, int unitSystem) {
    return unitDisplayText(units, static_cast<UnitSystem>(unitSystem));
}

QString AxisTitle(const QString& caption, const QString& units, int unitSystem) {
    return units.isEmpty() ? caption : caption + " (" + ExpandUnits(units, unitSystem) + ")";
}

QString ShortestText(double value) {
    return formatGeneral(value, kShortestDigits);
}

QString TickLabel(double value) {
    return withExponentDigits(formatGeneral(value, kTickLabelDigits));
}
