// The checks of a numeric entry's text when the entry is left, on Enter and
// before its dialog takes the values over: the text must evaluate, be whole
// when only integers are accepted, and lie within the entry's bounds. A
// value out of bounds is replaced by the bound it passed.
#pragma once

#include "rules/value_ranges.h"

#include <QLocale>
#include <QString>

#include <optional>

struct TEntryLimits {
    // The bounds an entry has until its dialog sets them.
    static constexpr double kDefaultBound = 1.18973149535723176E100;

    double MinVal = -kDefaultBound;
    double MaxVal = kDefaultBound;
    bool IntegerOnly = false;
    bool Hex = false;
    // The physical range of the value, from the table the engine checks
    // project files by, in the unit system of the entry; none when the
    // entry holds no project value. A value outside it, other than 0 (a
    // field not entered yet), is refused and left as typed.
    const qarvo::rules::ValueRange* Range = nullptr;
    qarvo::rules::System RangeSystem = qarvo::rules::System::English;
};

struct TEntryCheck {
    bool OK = false;
    // The value to show afterwards: the accepted value, or the bound that
    // replaced a value out of bounds. None when the text stays as typed.
    std::optional<double> Value;
    QString Message; // for the information box when not OK
};

// The text an entry shows for `value`: with Hex "$" and at least four
// hexadecimal digits of the nearest integer ("-$0010" below zero); otherwise
// the general format with at most 8 significant digits (10 for an
// integer-only entry, so that every 32-bit integer shows in full) and the
// regional decimal separator.
QString formatEntryValue(double value, const TEntryLimits& limits,
                         const QLocale& locale = QLocale());

TEntryCheck validateEntry(const QString& text, const TEntryLimits& limits,
                          const QLocale& locale = QLocale());
