/*
 * Reads a measured-test text into a LoadTest in one pass held by TestFileReader. It first finds
 * the column row, the first line neither blank nor starting with "#", and fixes the column
 * separator from it. Every line is then sent to the header, column-row or data-row reader, so
 * header lines may stand before or after the data. Checks on the whole test, its kind and the
 * signs of its movements follow once all lines are read. Each fault is thrown as a Stop with its
 * line and column and caught in read, which returns it without a test; readLoadTestFile then fills
 * a missing name and source from the file's name.
 */
#include "test_file_reader.h"

#include "measured_units.h"
#include "rules/number_grammar.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

namespace qarvo::loadtest {

namespace {

// An upward column fills the point's movement field, as a static movement does, and a downward
// column fills its downward field (see readRow).
enum class Role { Load, Top, Upward, Downward };

// Titles are matched, lowercased and trimmed, on their text before "(". So "Settlement (mm)" takes
// the role Top, and movement, settlement and displacement cannot stand together in one row.
struct ColumnName {
    std::string_view name;
    Role role;
};

// clang-format off
constexpr ColumnName kColumnNames[] = {
    {"load",              Role::Load},
    {"movement",          Role::Top},
    {"settlement",        Role::Top},
    {"displacement",      Role::Top},
    {"upward",            Role::Upward},
    {"upward movement",   Role::Upward},
    {"downward",          Role::Downward},
    {"downward movement", Role::Downward},
};
// clang-format on

std::string roleName(Role role) {
    switch (role) {
    case Role::Load:
        return "load";
    case Role::Top:
        return "movement";
    case Role::Upward:
        return "upward movement";
    case Role::Downward:
        return "downward movement";
    }
    return {};
}

enum class Key { Name, Source, Type, Width, Stiffness, CellDepth, Modulus, WeightAboveCell };

// A bidirectionalOnly key given in a static test is refused in checkKind; the example is quoted in
// the advice of a quantity fault.
struct HeaderKey {
    std::string_view name;
    Key key;
    Dimension dimension;      // of a quantity (not read for name, source and type)
    std::string_view example; // a value as it is written
    bool bidirectionalOnly;
};

// clang-format off
constexpr HeaderKey kHeaderKeys[] = {
    // key                  value               unit                   example          bidirectional only
    {"name",              Key::Name,            Dimension::Length,    "",              false},
    {"source",            Key::Source,          Dimension::Length,    "",              false},
    {"type",              Key::Type,            Dimension::Length,    "",              false},
    {"width",             Key::Width,           Dimension::Length,    "36 in",         false},
    {"stiffness",         Key::Stiffness,       Dimension::Stiffness, "11500 kip/in",  false},
    {"cell depth",        Key::CellDepth,       Dimension::Length,    "40 ft",         true},
    {"modulus",           Key::Modulus,         Dimension::Modulus,   "4000 ksi",      true},
    {"weight above cell", Key::WeightAboveCell, Dimension::Load,      "25 kip",        true},
};
// clang-format on

std::optional<Quantity>& quantityOf(LoadTest& test, Key key) {
    // Only quantity keys reach here, because readHeader handles name, source and type first; the
    // default therefore stands for the weight above the cell alone.
    switch (key) {
    case Key::Width:
        return test.width;
    case Key::Stiffness:
        return test.stiffness;
    case Key::CellDepth:
        return test.cellDepth;
    case Key::Modulus:
        return test.modulus;
    default:
        return test.weightAboveCell;
    }
}

// A value without a remark in parentheses at its end: "36 in (measured)".
std::string_view withoutRemark(std::string_view value) {
    // The remark starts at the last "(". A value ending in ")" that has no "(" is kept whole.
    if (value.empty() || value.back() != ')')
        return value;
    const std::size_t open = value.rfind('(');
    return open == std::string_view::npos ? value : trimmed(value.substr(0, open));
}

// The separators between columns a line holds outside parentheses.
struct SeparatorCount {
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
};

SeparatorCount separatorsIn(std::string_view line) {
    SeparatorCount count;
    // depth counts open parentheses, so a separator inside a unit or remark, as in "load (kN,
    // gross)", is not counted.
    int depth = 0;
    for (char c : line) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth > 0)
            continue;
        count.commas += c == ',';
        count.semicolons += c == ';';
        count.tabs += c == '\t';
    }
    return count;
}

std::string separatorName(char separator) {
    return separator == ',' ? "commas" : separator == ';' ? "semicolons" : "tabs";
}

struct Stop {
    TextFault fault;
};

class TestFileReader {
public:
    LoadTestRead read(std::string_view text) {
        const std::vector<TextLine> lines = textLines(text);
        try {
            // Header and blank lines may come before the column row, so the column row is the
            // first line of any other kind.
            const auto columnRow =
                std::find_if(lines.begin(), lines.end(), [](const TextLine& line) {
                    const std::string_view content = trimmed(line.text);
                    return !content.empty() && content.front() != '#';
                });
            if (columnRow == lines.end())
                throw Stop{
                    {lines.empty() ? 1 : lines.back().number, 0,
                     "no column row naming the columns, such as \"load (kN), movement (mm)\""}};
            // The separator must be set before any line is read, since fieldsOf, readRow and
            // numberIn all depend on it.
            separator_ = separatorOf(*columnRow);
            for (const TextLine& line : lines)
                readLine(line, line.number == columnRow->number);
            // lines cannot be empty here, because a column row was found.
            checkWhole(lines.back().number);
        } catch (const Stop& stop) {
            // Notes are dropped along with the test when there is a fault.
            return {std::nullopt, stop.fault, {}};
        }
        return {std::move(test_), std::nullopt, std::move(notes_)};
    }

private:
    [[noreturn]] static void fault(const TextLine& line, std::string_view at, std::string message) {
        throw Stop{{line.number, columnOf(line.text, at), std::move(message)}};
    }

    [[noreturn]] static void lineFault(int line, std::string message) {
        throw Stop{{line, 0, std::move(message)}};
    }

    static char separatorOf(const TextLine& columnRow) {
        const SeparatorCount count = separatorsIn(trimmed(columnRow.text));
        // Counts the kinds present, not how many of each: "load, movement" with any number of
        // commas is one kind.
        const int kinds = (count.commas > 0) + (count.semicolons > 0) + (count.tabs > 0);
        // For example, a row holding both a comma and a semicolon outside parentheses cannot be
        // split with confidence, so reading stops.
        if (kinds > 1)
            lineFault(columnRow.number,
                      "the separators are ambiguous: the column row holds more than one of "
                      "comma, semicolon and tab; separate the columns with one of them");
        if (kinds == 0)
            lineFault(columnRow.number,
                      "the column row names one column; separate the columns with commas, "
                      "semicolons or tabs, as in \"load (kN), movement (mm)\"");
        return count.commas > 0 ? ',' : count.semicolons > 0 ? ';' : '\t';
    }

    // read compares line numbers, so only the one row it found is taken as the column row; every
    // later line that is neither blank nor "#" is a data row.
    void readLine(const TextLine& line, bool isColumnRow) {
        const std::string_view content = trimmed(line.text);
        if (content.empty())
            return;
        if (content.front() == '#')
            readHeader(line, trimmed(content.substr(1)));
        else if (isColumnRow)
            readColumnRow(line);
        else
            readRow(line);
    }

    // The fields of a line between separators, trimmed and unquoted, without
    // the empty ones at its end that spreadsheets write.
    std::vector<std::string_view> fieldsOf(const TextLine& line) const {
        std::vector<std::string_view> fields;
        std::string_view rest = line.text;
        while (true) {
            // Splits the raw line. Each field is trimmed and loses one pair of surrounding double
            // quotes, so "\"0.5\"" gives 0.5. Only empty fields at the end are dropped: "0;0;;"
            // gives two fields, but an empty field in the middle stays and later faults as
            // missing.
            const std::size_t end = rest.find(separator_);
            std::string_view field = trimmed(rest.substr(0, end));
            if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
                field = trimmed(field.substr(1, field.size() - 2));
            fields.push_back(field);
            if (end == std::string_view::npos)
                break;
            rest = rest.substr(end + 1);
        }
        while (!fields.empty() && fields.back().empty())
            fields.pop_back();
        return fields;
    }

    void readHeader(const TextLine& line, std::string_view body) {
        const std::size_t colon = body.find(':');
        // A "#" line without a colon is a remark.
        if (colon == std::string_view::npos)
            return; // a remark
        const std::string name = lowerCase(trimmed(body.substr(0, colon)));
        const auto header = std::find_if(std::begin(kHeaderKeys), std::end(kHeaderKeys),
                                         [&](const HeaderKey& k) { return k.name == name; });
        // Only the keys of kHeaderKeys are read; any other keyed line is a remark.
        if (header == std::end(kHeaderKeys))
            return; // a remark such as "# date: 2016-05-12"
        const std::string_view value = trimmed(body.substr(colon + 1));
        // An empty value has no text to point at, so the fault's column is taken at the colon.
        const std::string_view at = value.empty() ? body.substr(colon) : value;
        // Each key may be given once; the fault names the line where it was first given.
        if (const auto earlier = given_.find(header->key); earlier != given_.end())
            fault(line, at,
                  "the " + std::string(header->name) + " is given twice, first on line " +
                      std::to_string(earlier->second.line));
        // The place is kept so that checkKind can report a fault at the key's own line and column
        // after all lines are read.
        given_[header->key] = {line.number, columnOf(line.text, at)};
        // Name and source keep any remark as part of their text, while type and quantities drop
        // it.
        if (header->key == Key::Name)
            test_.name = std::string(value);
        else if (header->key == Key::Source)
            test_.source = std::string(value);
        else if (header->key == Key::Type)
            readType(line, value);
        else
            quantityOf(test_, header->key) = quantity(line, at, withoutRemark(value), *header);
    }

    void readType(const TextLine& line, std::string_view value) {
        // Case and remark are dropped, so "Static (as planned)" reads as static. typeGiven_ is
        // only compared with the kind the columns give, in checkKind.
        const std::string type = lowerCase(withoutRemark(value));
        if (type != "static" && type != "bidirectional")
            fault(line, value,
                  "the type is static or bidirectional, not " + rules::quotedWord(value));
        typeGiven_ = type == "static" ? TestKind::Static : TestKind::Bidirectional;
    }

    Quantity quantity(const TextLine& line, std::string_view at, std::string_view value,
                      const HeaderKey& key) {
        const std::string what(key.name);
        const std::string advice =
            "write the " + what + " with its unit, as in \"" + std::string(key.example) + "\"";
        // The number runs up to the first character that cannot belong to a number: "11500 kip/in"
        // splits into "11500" and "kip/in", and "36in" into "36" and "in". Commas count as number
        // characters, so a decimal comma in a header reaches numberIn's checks.
        const std::size_t end = value.find_first_not_of("+-0123456789.,eE");
        const std::string_view numberText = trimmed(value.substr(0, end));
        const std::string_view unitText =
            end == std::string_view::npos ? std::string_view() : trimmed(value.substr(end));
        if (numberText.empty())
            fault(line, at,
                  (value.empty() ? "the " + what + " has no value"
                                 : rules::quotedWord(value) + " is not a number") +
                      ": " + advice);
        // Header numbers also pass through numberIn, so they count towards the single decimal mark
        // of the whole file.
        const double number = numberIn(line, numberText, what);
        if (unitText.empty())
            fault(line, numberText,
                  "the " + what + " has no unit: " + advice + "; the units are " +
                      unitSymbols(key.dimension));
        const MeasuredUnit* unit = findUnit(unitText, key.dimension);
        if (!unit)
            fault(line, unitText,
                  "unknown unit " + rules::quotedWord(unitText) + " of the " + what +
                      "; the units are " + unitSymbols(key.dimension));
        // Only the weight above the cell may be zero; every other quantity must be above zero, and
        // none may be below zero.
        const bool mayBeZero = key.key == Key::WeightAboveCell;
        if (number < 0.0 || (number == 0.0 && !mayBeZero))
            fault(line, numberText,
                  "the " + what + " must be " + (mayBeZero ? "0 or more" : "above zero"));
        // The value stays in the unit given, kept with the symbol of the unit findUnit matched.
        return {number, std::string(unit->symbol)};
    }

    void readColumnRow(const TextLine& line) {
        // Kept so that a bidirectional test without a cell depth can be reported at the column
        // row.
        columnRowLine_ = line.number;
        for (const std::string_view title : fieldsOf(line)) {
            const std::size_t open = title.find('(');
            const std::string name = lowerCase(trimmed(title.substr(0, open)));
            const auto column = std::find_if(std::begin(kColumnNames), std::end(kColumnNames),
                                             [&](const ColumnName& c) { return c.name == name; });
            if (column == std::end(kColumnNames))
                fault(line, title,
                      "unknown column " + rules::quotedWord(title) +
                          "; a static test has the columns load and movement, a bidirectional test "
                          "load, upward and downward");
            // Roles are compared, not titles: "movement (mm), settlement (mm)" names the movement
            // column twice.
            if (std::find(roles_.begin(), roles_.end(), column->role) != roles_.end())
                fault(line, title, "the " + roleName(column->role) + " column is named twice");
            readColumnUnit(line, title, open, column->role);
            roles_.push_back(column->role);
        }
        const auto has = [&](Role role) {
            return std::find(roles_.begin(), roles_.end(), role) != roles_.end();
        };
        // The kind follows from the set of roles alone. Load and movement make a static test;
        // load, upward and downward make a bidirectional one. Any other set, such as load and
        // upward, is a fault.
        if (roles_.size() == 2 && has(Role::Load) && has(Role::Top))
            test_.kind = TestKind::Static;
        else if (roles_.size() == 3 && has(Role::Load) && has(Role::Upward) && has(Role::Downward))
            test_.kind = TestKind::Bidirectional;
        else
            lineFault(line.number,
                      "a static test has the columns load and movement, a bidirectional test load, "
                      "upward and downward, each with its unit: \"load (kN), movement (mm)\"");
    }

    void readColumnUnit(const TextLine& line, std::string_view title, std::size_t open, Role role) {
        const Dimension dimension = role == Role::Load ? Dimension::Load : Dimension::Length;
        const std::string what = roleName(role);
        const std::size_t close = title.find(')', open);
        // For a title without "(", open is npos and a find starting at npos also gives npos, so
        // both missing-parenthesis cases reach this fault.
        if (open == std::string_view::npos || close == std::string_view::npos)
            fault(line, title,
                  "the " + what + " column names no unit: write it in parentheses, as in \"" +
                      std::string(role == Role::Load ? "load (kN)" : "movement (mm)") +
                      "\"; the units are " + unitSymbols(dimension));
        const std::string_view unitText = trimmed(title.substr(open + 1, close - open - 1));
        const MeasuredUnit* unit = findUnit(unitText, dimension);
        if (!unit)
            fault(line, unitText.empty() ? title.substr(open) : unitText,
                  (unitText.empty()
                       ? "the " + what + " column names no unit"
                       : "unknown unit " + rules::quotedWord(unitText) + " of the " + what) +
                      "; the units are " + unitSymbols(dimension));
        // All movement columns share test_.movementUnit, so the first one fixes the unit and a
        // later one in another unit, such as upward (mm) then downward (in), is a fault. The load
        // column is named at most once, so it always finds its unit empty.
        std::string& kept = role == Role::Load ? test_.loadUnit : test_.movementUnit;
        if (!kept.empty() && kept != unit->symbol)
            fault(line, unitText,
                  "the " + what + " is in " + std::string(unit->symbol) +
                      " but the other movement in " + kept + "; give every movement in one unit");
        kept = std::string(unit->symbol);
    }

    void readRow(const TextLine& line) {
        const SeparatorCount count = separatorsIn(trimmed(line.text));
        // Only the two other separator kinds count. With commas between columns, any semicolon or
        // tab is refused; with semicolons, a tab; with tabs, a semicolon. Commas are allowed in
        // rows split by semicolons or tabs, where they are decimal commas.
        const bool otherSeparator =
            (separator_ != ';' && count.semicolons > 0) || (separator_ != '\t' && count.tabs > 0);
        if (otherSeparator)
            lineFault(line.number,
                      "the separators are ambiguous: the column row separates its columns with " +
                          separatorName(separator_) + " but this row holds " +
                          (separator_ != ';' && count.semicolons > 0 ? "a semicolon" : "a tab"));
        const std::vector<std::string_view> fields = fieldsOf(line);
        // Empty fields at the end are already dropped, so "0, 0," fits two columns. With commas
        // between columns a decimal comma splits a number: "0,5, 0,021" gives four values for two
        // columns, hence the hint.
        if (fields.size() != roles_.size())
            lineFault(line.number, std::to_string(fields.size()) +
                                       (fields.size() == 1 ? " value" : " values") + " for " +
                                       std::to_string(roles_.size()) + " columns" +
                                       (separator_ == ',' && fields.size() > roles_.size()
                                            ? "; numbers with a decimal comma need semicolons or "
                                              "tabs between the columns"
                                            : ""));
        MeasuredPoint point;
        // Fields are taken in column order, so the columns may stand in any order.
        for (std::size_t i = 0; i < roles_.size(); ++i) {
            const double value = numberIn(line, fields[i], roleName(roles_[i]));
            if (roles_[i] == Role::Load)
                readLoad(line, fields[i], value, point);
            else
                (roles_[i] == Role::Downward ? point.downward : point.movement) = value;
        }
        test_.points.push_back(point);
        // Kept so that faults on the whole test can be placed on the last point.
        lastPointLine_ = line.number;
    }

    void readLoad(const TextLine& line, std::string_view field, double load, MeasuredPoint& point) {
        if (load < 0.0)
            fault(line, field, "a load below zero; the loads of a test are 0 or more");
        // points is empty only while the first row is being read.
        if (test_.points.empty() && load != 0.0)
            fault(line, field, "the first point must be at zero load, where the movements start");
        point.load = load;
    }

    double numberIn(const TextLine& line, std::string_view text, const std::string& what) {
        if (text.empty())
            fault(line, text, "the " + what + " is missing");
        const bool comma = text.find(',') != std::string_view::npos;
        const bool point = text.find('.') != std::string_view::npos;
        // With commas between columns a row's field never holds a comma, since the line was split
        // on commas, so this catches header values such as "4,5 ft".
        if (comma && separator_ == ',')
            fault(line, text,
                  rules::quotedWord(text) + " is not a number: with commas between the columns the "
                                            "decimal separator is a point");
        // A number such as "1,000.5" holds both marks and is refused rather than guessed.
        if (comma && point)
            fault(line, text,
                  rules::quotedWord(text) +
                      " is not a number: write it without a thousands separator");
        // An integer holds neither mark and does not fix the file's decimal mark.
        if (comma || point)
            keepDecimalMark(line, text, comma ? ',' : '.');
        std::string word(text);
        // After the checks above, a comma can only be the decimal mark, so it becomes a point for
        // readRealWord: "0,021" reads as 0.021.
        std::replace(word.begin(), word.end(), ',', '.');
        const rules::RealReading reading = rules::readRealWord(word);
        // OutOfRange gets its own message; any other reading fault means the text is not a number.
        if (reading.fault == rules::NumberFault::OutOfRange)
            fault(line, text, rules::quotedWord(text) + " is too large a number for the " + what);
        if (reading.fault != rules::NumberFault::None)
            fault(line, text,
                  rules::quotedWord(text) + " is not a number; the " + what + " goes here");
        return reading.value;
    }

    void keepDecimalMark(const TextLine& line, std::string_view text, char mark) {
        if (decimalMark_ == 0) {
            decimalMark_ = mark;
            decimalMarkLine_ = line.number;
        } else if (decimalMark_ != mark) {
            const auto name = [](char c) {
                return std::string(c == ',' ? "a decimal comma" : "a decimal point");
            };
            fault(line, text,
                  "the decimal separator is ambiguous: " + rules::quotedWord(text) + " has " +
                      name(mark) + " but line " + std::to_string(decimalMarkLine_) + " " +
                      name(decimalMark_) + "; write every number with one of them");
        }
    }

    void checkWhole(int lastLine) {
        // With no points at all, the fault falls on the file's last line.
        if (test_.points.size() < 3)
            lineFault(lastPointLine_ > 0 ? lastPointLine_ : lastLine,
                      "a test needs at least three points; this file has " +
                          std::to_string(test_.points.size()));
        // At least one load must be above zero; the three points counted above may all be at zero
        // load.
        if (std::none_of(test_.points.begin(), test_.points.end(),
                         [](const MeasuredPoint& p) { return p.load > 0.0; }))
            lineFault(lastPointLine_, "every load is zero");
        checkKind();
        readMovementsAsMagnitudes(&MeasuredPoint::movement, test_.kind == TestKind::Static
                                                                ? "movements"
                                                                : "upward movements");
        // The downward column is checked whatever the test's kind.
        readMovementsAsMagnitudes(&MeasuredPoint::downward, "downward movements");
    }

    void checkKind() {
        const std::string kind(kindName(test_.kind));
        const std::string columns =
            test_.kind == TestKind::Static ? "load and movement" : "load, upward and downward";
        // typeGiven_ is set only after its key's place has been recorded, so faultAtKey finds it.
        if (typeGiven_ && *typeGiven_ != test_.kind)
            faultAtKey(Key::Type, "the type says " + std::string(kindName(*typeGiven_)) +
                                      " but the columns are " + columns + ", those of a " + kind +
                                      " test");
        for (const HeaderKey& key : kHeaderKeys)
            if (key.bidirectionalOnly && test_.kind == TestKind::Static && given_.count(key.key))
                faultAtKey(
                    key.key,
                    "the " + std::string(key.name) +
                        " belongs to a bidirectional test; this one is static (its columns are " +
                        columns + ")");
        // Every other header key is optional, but a bidirectional test cannot be read without its
        // cell depth.
        if (test_.kind == TestKind::Bidirectional && !test_.cellDepth)
            lineFault(columnRowLine_,
                      "a bidirectional test needs the depth of its cell below the shaft's top: "
                      "add a line \"# cell depth: 40 ft\"");
    }

    [[noreturn]] void faultAtKey(Key key, std::string message) const {
        // at() is reached only for keys present in given_: the type when typeGiven_ is set, and
        // the others after given_.count has found them.
        const Place place = given_.at(key);
        throw Stop{{place.line, place.column, std::move(message)}};
    }

    // A column whose movements are all at or below zero gives them with the
    // sign of a settlement; they are read as magnitudes.
    void readMovementsAsMagnitudes(double MeasuredPoint::*movement, const std::string& what) {
        auto& points = test_.points;
        // A column is read as negative only when no value is above zero and at least one is below:
        // 0, -0.02, -0.05 becomes 0, 0.02, 0.05. A column with mixed signs, or all zeros, stays as
        // read.
        const bool negative = std::all_of(points.begin(), points.end(),
                                          [&](const auto& p) { return p.*movement <= 0.0; }) &&
                              std::any_of(points.begin(), points.end(),
                                          [&](const auto& p) { return p.*movement < 0.0; });
        if (!negative)
            return;
        for (MeasuredPoint& p : points)
            p.*movement = 0.0 - p.*movement; // a zero stays +0
        notes_.push_back("the " + what +
                         " are given as negative numbers; they are read as magnitudes");
    }

    struct Place {
        int line = 0;
        int column = 0;
    };

    LoadTest test_;
    // Overwritten in read before any line is read.
    char separator_ = ',';
    char decimalMark_ = 0; // none yet
    // The line of the first number with a decimal mark, quoted when a later number uses the other
    // mark.
    int decimalMarkLine_ = 0;
    std::vector<Role> roles_;
    int columnRowLine_ = 0;
    int lastPointLine_ = 0;
    // The place of each header key read, used for duplicate-key faults and for faults found after
    // reading.
    std::map<Key, Place> given_;
    std::optional<TestKind> typeGiven_;
    std::vector<std::string> notes_;
};

} // namespace

LoadTestRead readLoadTestText(std::string_view text) {
    // A fresh reader for each text, because its members hold the state of one test.
    return TestFileReader().read(text);
}

namespace {

// A file's name as a header value: one line without blanks at its ends, as
// the header gives it back.
std::string headerValue(std::string text) {
    // Control characters, tabs and line breaks among them, become blanks, so the name stays on one
    // line.
    std::replace_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return std::string(trimmed(text));
}

} // namespace

LoadTestRead readLoadTestFile(const std::string& path) {
    std::string text;
    if (!readWholeFile(path, text))
        return {std::nullopt, TextFault{0, 0, "cannot be read"}, {}};
    LoadTestRead read = readLoadTestText(text);
    // Only a successful read without a name takes the file's stem: "ts-1.csv" gives the name
    // "ts-1" and, when no source is given, the source "ts-1.csv".
    if (read.test && read.test->name.empty())
        read.test->name = headerValue(std::filesystem::path(path).stem().string());
    if (read.test && read.test->source.empty())
        read.test->source = headerValue(std::filesystem::path(path).filename().string());
    return read;
}

} // namespace qarvo::loadtest
