/*
 * Tests ReadAgsText on fixture files and on inline AGS4 text. It covers groups with their
 * headings, units, types and rows; both kinds of line end; continuation rows; the older units row;
 * text encodings; the TRAN concatenator; unknown groups; and the placing of each format fault.
 * Fixtures are read from the folder named by the QARVO_BORING_LOG_FIXTURES macro. The inline texts
 * are built so that the line numbers they expect can be counted.
 */
#include "ags_file.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// A fixture that fails to open is reported as a test failure, and the empty contents are still
// returned so the test goes on.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(QARVO_BORING_LOG_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Returns the first message of the kind, so each fault case expects its fault to come first among
// the messages of that kind.
const TAgsMessage* findMessage(const TAgsFile& file, TAgsMessage::Kind kind) {
    for (const TAgsMessage& m : file.messages)
        if (m.kind == kind)
            return &m;
    return nullptr;
}

// A small group of two headings, with the given DATA rows after its header.
QByteArray geolGroup(const QByteArray& rows) {
    return "\"GROUP\",\"GEOL\"\n\"HEADING\",\"LOCA_ID\",\"GEOL_DESC\"\n\"UNIT\",\"\",\"\"\n\"TYPE\",\"ID\",\"X\"\n" + rows;
}

TEST(AgsReader, ReadsGroupsWithTheirHeadingsUnitsTypesAndRows) {
    const TAgsFile file = ReadAgsText(fixture("clay_over_sand.ags"));
    // The text after << is built only when the expectation fails, so front() is called only on a
    // non-empty list.
    EXPECT_TRUE(file.messages.empty()) << file.messages.front().Positioned().toStdString();
    const TAgsGroup* loca = file.Group("LOCA");
    ASSERT_TRUE(loca);
    ASSERT_EQ(loca->rows.size(), 2u);
    EXPECT_EQ(loca->Value(loca->rows[1], "LOCA_ID"), "BH2");
    EXPECT_EQ(loca->Unit("LOCA_FDEP"), "m");
    EXPECT_EQ(loca->types.value(loca->Column("LOCA_GL")), "2DP");
    EXPECT_DOUBLE_EQ(*loca->Number(loca->rows[0], "LOCA_FDEP"), 15.0);
    // The ID column holds text, so Number gives none.
    EXPECT_FALSE(loca->Number(loca->rows[0], "LOCA_ID"));
    const TAgsGroup* geol = file.Group("GEOL");
    ASSERT_TRUE(geol);
    // Expects the first DATA row four lines below the GROUP row, after the HEADING, UNIT and TYPE
    // rows.
    EXPECT_EQ(geol->rows[0].line, geol->line + 4);
    EXPECT_EQ(file.encoding, TTextEncoding::Utf8);
}

TEST(AgsReader, LineEndsOfEitherKindReadAlike) {
    const QByteArray crlf = fixture("rock_hole.ags");
    QByteArray lf = crlf;
    // The same bytes with CRLF turned into LF must give the same groups and values.
    lf.replace("\r\n", "\n");
    const TAgsFile a = ReadAgsText(crlf);
    const TAgsFile b = ReadAgsText(lf);
    ASSERT_EQ(a.groups.size(), b.groups.size());
    for (std::size_t i = 0; i < a.groups.size(); ++i) {
        ASSERT_EQ(a.groups[i].rows.size(), b.groups[i].rows.size());
        for (std::size_t r = 0; r < a.groups[i].rows.size(); ++r)
            EXPECT_EQ(a.groups[i].rows[r].values, b.groups[i].rows[r].values);
    }
}

TEST(AgsReader, ContinuationRowsExtendTheValuesOfTheRowBefore) {
    // <CONT> stands once in the LOCA_ID field after DATA and once as the descriptor itself. Either
    // way its text is appended to the row above as written, spaces included, while the row keeps
    // LOCA_ID BH1.
    const TAgsFile file = ReadAgsText(geolGroup("\"DATA\",\"BH1\",\"Firm brown \"\n"
                                                "\"DATA\",\"<CONT>\",\"sandy CLAY\"\n"
                                                "\"<CONT>\",\"\",\" with gravel\"\n"
                                                "\"DATA\",\"BH2\",\"SAND\"\n"));
    EXPECT_TRUE(file.messages.empty());
    const TAgsGroup& geol = *file.Group("GEOL");
    ASSERT_EQ(geol.rows.size(), 2u);
    EXPECT_EQ(geol.Value(geol.rows[0], "GEOL_DESC"), "Firm brown sandy CLAY with gravel");
    EXPECT_EQ(geol.Value(geol.rows[0], "LOCA_ID"), "BH1");
}

TEST(AgsReader, OlderUnitsRowStandsForTheUnitRow) {
    // The older "<UNITS>" descriptor must be read as the UNIT row.
    const TAgsFile file = ReadAgsText("\"GROUP\",\"ISPT\"\n\"HEADING\",\"LOCA_ID\",\"ISPT_TOP\"\n"
                                      "\"<UNITS>\",\"\",\"m\"\n\"TYPE\",\"ID\",\"2DP\"\n\"DATA\",\"BH1\",\"1.5\"\n");
    EXPECT_TRUE(file.messages.empty());
    EXPECT_EQ(file.Group("ISPT")->Unit("ISPT_TOP"), "m");
}

TEST(AgsReader, TextInEachEncodingIsDecoded) {
    struct Case {
        QByteArray description;
        TTextEncoding encoding;
        QString expected;
    };
    // The cases pick each encoding: a valid UTF-8 sequence; bytes that are not UTF-8 but read
    // under Latin-1; and a byte that Windows-1252 maps to a printable character where Latin-1 has
    // a control code. The last case is a byte order mark alone. It is put before the whole text
    // with an empty description, and must give UTF-8 and an empty value.
    const Case cases[] = {
        {"Grey CLAY at 20\xC2\xB0", TTextEncoding::Utf8, QString::fromUtf8("Grey CLAY at 20\u00B0")},
        {"Grey CLAY at 20\xB0 with \xE9", TTextEncoding::Latin1, QString::fromUtf8("Grey CLAY at 20\u00B0 with \u00E9")},
        {"Grey CLAY \x96 firm", TTextEncoding::Windows1252, QString::fromUtf8("Grey CLAY \u2013 firm")},
        {"\xEF\xBB\xBF", TTextEncoding::Utf8, QString()},
    };
    for (const Case& c : cases) {
        const bool bom = c.description.startsWith("\xEF\xBB\xBF");
        const QByteArray text = bom ? "\xEF\xBB\xBF" + geolGroup("\"DATA\",\"BH1\",\"\"\n")
                                    : geolGroup("\"DATA\",\"BH1\",\"" + c.description + "\"\n");
        const TAgsFile file = ReadAgsText(text);
        EXPECT_EQ(file.encoding, c.encoding) << c.description.toStdString();
        ASSERT_TRUE(file.Group("GEOL")) << c.description.toStdString();
        const TAgsGroup& geol = *file.Group("GEOL");
        EXPECT_EQ(geol.Value(geol.rows[0], "GEOL_DESC"), c.expected);
    }
}

TEST(AgsReader, ConcatenatorOfTheTransmissionGroupSplitsValues) {
    // TRAN sets the delimiter to # and the concatenator to ;. The blank line closes the group
    // before GEOL starts.
    const QByteArray tran = "\"GROUP\",\"TRAN\"\n\"HEADING\",\"TRAN_DLIM\",\"TRAN_RCON\"\n\"UNIT\",\"\",\"\"\n"
                            "\"TYPE\",\"X\",\"X\"\n\"DATA\",\"#\",\";\"\n\n";
    const TAgsFile given = ReadAgsText(tran + geolGroup(""));
    EXPECT_EQ(given.Items("201;202"), (QStringList{"201", "202"}));
    EXPECT_EQ(given.delimiter, "#");
    // Without a TRAN group, the standard + concatenator splits items.
    const TAgsFile standard = ReadAgsText(geolGroup(""));
    EXPECT_EQ(standard.Items("201+202"), (QStringList{"201", "202"}));
}

TEST(AgsReader, AnUnknownGroupIsReadWithAWarning) {
    const QByteArray text = "\"GROUP\",\"ZZQX\"\n\"HEADING\",\"ZZQX_A\"\n\"UNIT\",\"\"\n\"TYPE\",\"X\"\n"
                            "\"DATA\",\"1\"\n\n" + geolGroup("\"DATA\",\"BH1\",\"CLAY\"\n");
    const TAgsFile file = ReadAgsText(text);
    ASSERT_EQ(file.messages.size(), 1u);
    EXPECT_EQ(file.messages[0].kind, TAgsMessage::Kind::Warning);
    EXPECT_EQ(file.messages[0].Positioned().toStdString(),
              "line 1, group ZZQX: warning: not a group of the AGS4 data dictionary nor defined in DICT; "
              "its data are not used");
    // The unknown group's row is still read, although the warning says its data are not used.
    EXPECT_EQ(file.Group("ZZQX")->rows.size(), 1u);
    EXPECT_EQ(file.Group("GEOL")->rows.size(), 1u);
    // A group the file defines in its DICT group is known.
    const QByteArray dict = "\"GROUP\",\"DICT\"\n\"HEADING\",\"DICT_TYPE\",\"DICT_GRP\"\n\"UNIT\",\"\",\"\"\n"
                            "\"TYPE\",\"PA\",\"X\"\n\"DATA\",\"GROUP\",\"ZZQX\"\n\n";
    EXPECT_TRUE(ReadAgsText(dict + text).messages.empty());
}

// Each fault of the format gives one message placed by line, group and
// heading; rows it spoils are left out, the rest of the file is read.
TEST(AgsReader, FaultsArePlacedByLineGroupAndHeading) {
    using K = TAgsMessage::Kind;
    struct Case {
        const char* what;
        QByteArray text;
        K kind;
        int line;
        const char* group;
        const char* heading;
        const char* says;
        std::size_t geolRows;
    };
    const Case cases[] = {
        {"an unclosed quote", geolGroup("\"DATA\",\"BH1\",\"CLAY\n\"DATA\",\"BH2\",\"SAND\"\n"), K::Error, 5, "GEOL", "",
         "quotes of the line do not pair up", 1},
        {"a value too many", geolGroup("\"DATA\",\"BH1\",\"CLAY\",\"x\"\n"), K::Error, 5, "GEOL", "",
         "DATA row has 3 values for 2 headings", 0},
        {"data before any group", "\"DATA\",\"BH1\"\n" + geolGroup(""), K::Error, 1, "", "",
         "DATA row before any GROUP row", 0},
        {"data before the headings", "\"GROUP\",\"GEOL\"\n\"DATA\",\"BH1\"\n", K::Error, 2, "GEOL", "",
         "before the HEADING row", 0},
        {"a group twice", geolGroup("") + geolGroup("\"DATA\",\"BH1\",\"CLAY\"\n"), K::Error, 5, "GEOL", "",
         "appears a second time", 0},
        {"a heading twice", "\"GROUP\",\"GEOL\"\n\"HEADING\",\"LOCA_ID\",\"LOCA_ID\"\n", K::Error, 2, "GEOL", "LOCA_ID",
         "heading appears twice", 0},
        {"an unknown descriptor", geolGroup("\"DATUM\",\"BH1\",\"CLAY\"\n"), K::Error, 5, "GEOL", "",
         "starts with \"DATUM\"", 0},
        {"a unit row too short", "\"GROUP\",\"GEOL\"\n\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\"\n\"UNIT\",\"\"\n"
                                 "\"TYPE\",\"ID\",\"2DP\"\n",
         K::Error, 3, "GEOL", "", "UNIT row has 1 values for 2 headings", 0},
        {"a continuation first", geolGroup("\"<CONT>\",\"\",\"x\"\n"), K::Error, 5, "GEOL", "",
         "without a row before it", 0},
        {"no group at all", "\n\n", K::Error, 0, "", "", "no GROUP row", 0},
        {"a word under a numeric type", "\"GROUP\",\"GEOL\"\n\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\"\n\"UNIT\",\"\",\"m\"\n"
                                        "\"TYPE\",\"ID\",\"2DP\"\n\"DATA\",\"BH1\",\"one\"\n",
         K::Warning, 5, "GEOL", "GEOL_TOP", "\"one\" is not a number", 1},
        {"no unit row", "\"GROUP\",\"GEOL\"\n\"HEADING\",\"LOCA_ID\"\n\"TYPE\",\"ID\"\n\"DATA\",\"BH1\"\n", K::Warning, 1,
         "GEOL", "", "no UNIT row", 1},
        {"unquoted fields", geolGroup("DATA,BH1,CLAY\n"), K::Warning, 5, "GEOL", "", "not every field is in double quotes",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TAgsFile file = ReadAgsText(c.text);
        const TAgsMessage* m = findMessage(file, c.kind);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->line, c.line);
        EXPECT_EQ(m->group, QLatin1String(c.group));
        EXPECT_EQ(m->heading, QLatin1String(c.heading));
        EXPECT_TRUE(m->text.contains(QLatin1String(c.says))) << m->text.toStdString();
        const TAgsGroup* geol = file.Group("GEOL");
        // A file without a GEOL group counts as zero rows.
        EXPECT_EQ(geol ? geol->rows.size() : 0u, c.geolRows);
    }
}

} // namespace
