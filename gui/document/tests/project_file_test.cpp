/*
 * Saves and reads project files through TProgramData, checking byte-exact round trips of the
 * bundled examples, the number format Save writes, the invariants Save enforces, older layouts
 * chosen by the filter argument, and error messages. The fixture writes input text to a temporary
 * folder and reads it back with CreateFromFile. That call reports problems in its error string and
 * still returns a project, which the tests inspect after a failed read. Failed saves on a full
 * disk or an unwritable folder must leave the earlier file untouched.
 */
#include "file_size_limit.h"
#include "grid_table.h"
#include "program_data.h"
#include "project_tables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Col = TProjectTables::LayerColumn;

// An unreadable file gives an empty array, so a byte comparison against it fails instead of
// crashing.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failing ASSERT_TRUE returns only from this helper; the calling test goes on running.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// QTemporaryDir gives each test its own folder and removes it afterwards.
struct ProjectFileFixture : testing::Test {
    TProjectTables tables;
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // Reads `text` as a project file of the given filter; returns the message.
    QString read(const QByteArray& text, std::unique_ptr<TProgramData>& project, int filter = 1) {
        // Every call writes to in.kv8d, so a later call overwrites the previous input; an empty
        // return means the read succeeded.
        writeBytes(path("in.kv8d"), text);
        QString error;
        project = TProgramData::CreateFromFile(tables, path("in.kv8d"), filter, error);
        return error;
    }
};

// Each name is resolved to QARVO_EXAMPLES_DIR/<name>.kv8d.
const char* const kExamples[] = {"sand-over-clay", "rock-socket-si", "uplift-belled-lrfd", "weak-rock",
                                 "design-load-gravel", "diameter-sweep-si", "multiple-lengths",
                                 "design-charts-lrfd", "decomposed-rock-tip", "weak-rock-si"};

} // namespace

// Every example, read and saved again, comes back byte for byte.
TEST_F(ProjectFileFixture, ExamplesRoundTripExactly) {
    for (const char* name : kExamples) {
        const QString example = QDir(QARVO_EXAMPLES_DIR).filePath(QString(name) + ".kv8d");
        QString error;
        auto project = TProgramData::CreateFromFile(tables, example, 1, error);
        ASSERT_TRUE(error.isEmpty()) << name << ": " << error.toStdString();
        project->FileName = path("out.kv8d");
        project->Save();
        EXPECT_EQ(readBytes(path("out.kv8d")), readBytes(example)) << name;
    }
}

TEST_F(ProjectFileFixture, NumbersAreWrittenInTheGeneralFormat) {
    TProgramData project(tables);
    project.FileName = path("numbers.kv8d");
    project.DSTART = 3;
    project.DIALIM = 0.25;
    project.RATIO = 0.00001;
    project.BELANGL = 123456789;
    project.TOPLENG = 0;
    project.BS = -0.5;
    project.EPILE = 0.0001;
    project.PD = 10;
    project.Save();
    // The file uses CRLF, so splitting on '\n' leaves a trailing '\r' on each line; index 0 is the
    // title.
    const QList<QByteArray> lines = readBytes(path("numbers.kv8d")).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[1], "1 \r");
    EXPECT_EQ(lines[2], "2 1 1 1 1 2 0 0 0 0 0\r");
    // Traced through the format: 0.00001 is written as 1E-5, 123456789 as 1.2345679E8 (eight
    // significant digits), 0 as 0, and 0.0001 stays 0.0001.
    EXPECT_EQ(lines[3], "3 0.25 1E-5 1.2345679E8 0 -0.5 0.0001\r");
}

// With PD at 0 and LPD set, Save changes METHOD to 1 and clears IPENT and IChart in the project
// itself, not only in the file.
TEST_F(ProjectFileFixture, SaveKeepsTheInvariants) {
    TProgramData project(tables);
    project.FileName = path("method.kv8d");
    project.METHOD = 2;
    project.PD = 0;
    project.LPD = 250;
    project.IPENT = 1;
    project.IChart = 1;
    project.Save();
    EXPECT_EQ(project.METHOD, 1);
    EXPECT_EQ(project.IPENT, 0);
    EXPECT_EQ(project.IChart, 0);
    const QList<QByteArray> lines = readBytes(path("method.kv8d")).split('\n');
    EXPECT_EQ(lines[2], "1 1 1 1 1 2 0 0 0 0 0\r");
    // The record now carries LPD's 250.
    EXPECT_EQ(lines[4], "1 0 250 2.5 3\r");

    // A positive PD switches METHOD back to 2 and zeroes LPD; with IPENT 1, DIALIM is reset to
    // DSTART (3), and the weak-rock layer (soil type 6) clears ID2.
    project.PD = 40;
    project.IPENT = 1;
    project.DSTART = 3;
    project.DIALIM = 5;
    tables.D().SetIntValue(Col::kSoilType, 0, 6);  // weak rock
    project.Save();
    EXPECT_EQ(project.METHOD, 2);
    EXPECT_EQ(project.LPD, 0.0);
    EXPECT_EQ(project.DIALIM, 3.0) << "one diameter when lengths are varied";
    EXPECT_EQ(project.ID2, 0) << "a rock layer clears the bound-curve indicator";
}

// Taking the text leaves the project as it is, normalisation and all.
TEST_F(ProjectFileFixture, TheTextToSaveLeavesTheProjectAlone) {
    // TextToSave normalises without touching the project, which keeps METHOD 2 and ID2 1. DataText
    // gives the same bytes but does change the project, since METHOD then reads 1.
    TProgramData project(tables);
    project.METHOD = 2;
    project.PD = 0;
    project.LPD = 250;
    tables.D().SetIntValue(Col::kSoilType, 0, 6); // weak rock
    const QByteArray text = project.TextToSave();
    EXPECT_EQ(project.METHOD, 2);
    EXPECT_EQ(project.ID2, 1);
    EXPECT_EQ(project.DataText(), text);
    EXPECT_EQ(project.METHOD, 1);
}

// A project's text read into a project that holds another one, in other
// units and with another profile, gives that text back; the file name stays.
TEST_F(ProjectFileFixture, TextReadIntoAnotherProjectGivesItBackExactly) {
    const auto example = [](const char* name) {
        return QDir(QARVO_EXAMPLES_DIR).filePath(QString(name) + ".kv8d");
    };
    // Each example is read into tables that already hold the next one, wrapping from the last back
    // to the first, so any state left over in the target would show up in the compared text.
    const std::size_t count = std::size(kExamples);
    for (std::size_t i = 0; i < count; ++i) {
        const char* from = kExamples[i];
        const char* into = kExamples[(i + 1) % count];
        TProjectTables sourceTables;
        QString error;
        // The source is read through its own tables, so the target's tables are not disturbed.
        const QByteArray text =
            TProgramData::CreateFromFile(sourceTables, example(from), 1, error)->DataText();
        auto project = TProgramData::CreateFromFile(tables, example(into), 1, error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // ReadText replaces the content but keeps FileName, which is checked below.
        project->ReadText(text);
        EXPECT_EQ(project->DataText(), text) << from << " into " << into;
        EXPECT_EQ(project->FileName, example(into));
    }
    TProgramData project(tables);
    // A malformed text makes ReadText throw EProjectFileError instead of returning a message.
    EXPECT_THROW(project.ReadText("Title\r\n1 \r\n2 1 x\r\n"), EProjectFileError);
}

TEST_F(ProjectFileFixture, OptionalValuesKeepTheirDefaults) {
    // A control record of 10 values (no t-z switch) and sand records of 7 values (no LRFD factors).
    std::unique_ptr<TProgramData> project;
    const QString error = read("Old style\r\n1 \r\n2 1 1 1 0 2 0 0 0 0\r\n3 3 0 0 0 0 3600000\r\n1 10 50 2 3\r\n"
                               "1 20 \r\n0.0 120 32 0 20 500 0 \r\n0.0 125 34 0 30 600 0 \r\n2 \r\n0 0 \r\n",
                               project);
    // With 10 control values there is no t-z switch, so PrintTZCurves stays 0; 7-value sand
    // records carry no LRFD factors, so the factor stays 1.0, and the second (bottom) record's 600
    // sets the maximum side friction.
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(project->PrintTZCurves, 0);
    EXPECT_EQ(tables.D().GetFloatValue(Col::kLrfdSideFriction, 0), 1.0);
    EXPECT_EQ(tables.D().GetFloatValue(Col::kMaxSideFriction, 0), 600.0) << "the bottom record's value is kept";
    EXPECT_EQ(project->PD, 50.0);
}

// With no layer rows the saved file has five newline-terminated lines, and reading it pads the
// layer table back to one row.
TEST_F(ProjectFileFixture, AProjectWithoutLayersReadsBackWithOneRow) {
    TProgramData project(tables);
    tables.D().SetRowCount(0);
    project.FileName = path("empty.kv8d");
    project.PD = 20;
    project.Save();
    EXPECT_EQ(readBytes(path("empty.kv8d")).count('\n'), 5);
    QString error;
    auto read = TProgramData::CreateFromFile(tables, path("empty.kv8d"), 1, error);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(tables.D().RowCount(), 1);
}

TEST_F(ProjectFileFixture, ErrorsNameTheLineAndItemAndKeepWhatWasRead) {
    struct Case {
        QByteArray text;
        QString message;
    };
    const Case cases[] = {
        {"T\r\n1 \r\n2 1 x 1 0 2 0 0 0 0 0\r\n",
         "Error on Line 3 Item 3\nA floating point number was expected but not found."},
        {"T\r\n1 \r\n2 1.5 1 1 0 2 0 0 0 0 0\r\n", "Error on Line 3 Item 2\nAn integer was expected but not found."},
        {"T\r\n1 \r\n2 1 1 1 0 2 0 0 0 0 0\r\n3 3\r\n", "This file either invalid or incomplete."},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TProgramData> project;
        EXPECT_EQ(read(c.text, project), c.message);
        EXPECT_EQ(project->Title, "T");
        EXPECT_EQ(tables.D().RowCount(), 1) << "the layer table is padded to its minimum";
        EXPECT_FALSE(tables.GetChanged());
    }
    std::unique_ptr<TProgramData> project;
    EXPECT_FALSE(read("T\r\n1 \r\n2 1 1 1 0 2 0 0 0 0 0\r\n3 3 0 0 0 0 1\r\n41 10 50 2 3\r\n", project).isEmpty());
}

TEST_F(ProjectFileFixture, OlderLayoutsAreRead) {
    // The 6.0 layout: four control values (IMOD defaults to 1), sand without
    // an interface angle, the method value read as Beta.
    std::unique_ptr<TProgramData> project;
    // Filter 3 reads the four-value control record, so IMOD falls back to 1, NLRFD keeps its
    // default 2 and PDSETT keeps its default 0.25.
    QString error = read("Old project\r\n1 \r\n2 1 1 1\r\n3 3 0 0 0 0 3600000\r\n1 10 50 2 3\r\n"
                         "1 20 \r\n0.0 120 32 99 20 0 0 \r\n0.0 125 34 99 30 0 0 \r\n2 \r\n0.5 0.4 \r\n",
                         project, 3);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(project->IMOD, 1);
    EXPECT_EQ(project->Yesnewversion, 0);
    EXPECT_EQ(project->NLRFD, 2);
    TGridTable* sand = tables.D().GetDataValue(Col::kParameters, 0);
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->GetFloatValue(4, 0), 0.5);  // Beta
    EXPECT_EQ(sand->GetFloatValue(6, 0), 0.0);  // no interface angle
    EXPECT_EQ(sand->GetIntValue(2, 1), 30);     // blow counts
    EXPECT_DOUBLE_EQ(project->PDSETT[1], 0.25);

    // The 2012 layout: IMOD and NLRFD follow PINC.
    error = read("Newer old project\r\n1 \r\n2 1 1 1 0 1\r\n3 3 0 0 0 0 3600000\r\n0 10 50 2 3\r\n", project, 2);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(project->IMOD, 0);
    EXPECT_EQ(project->NLRFD, 1);
    EXPECT_EQ(project->Yesnewversion, 1);
}

// A disk that fills up while the project is written: the save fails, the
// earlier project stays as it was and no temporary file is left.
TEST_F(ProjectFileFixture, ASaveOnAFullDiskFailsAndKeepsTheEarlierProject) {
    // While fullAfter is in scope, writes beyond 100 bytes fail, so Save throws. The earlier bytes
    // survive, and the folder holds only project.kv8d, which means no temporary or hidden file is
    // left behind.
    const QString example = QDir(QARVO_EXAMPLES_DIR).filePath("design-charts-lrfd.kv8d");
    QString error;
    auto project = TProgramData::CreateFromFile(tables, example, 1, error);
    ASSERT_TRUE(error.isEmpty());
    const QString good = path("project.kv8d");
    writeBytes(good, "the user's good project\r\n");
    project->FileName = good;
    {
        const FileSizeLimit fullAfter(100);
        EXPECT_THROW(project->Save(), EProjectFileError);
    }
    EXPECT_EQ(readBytes(good), "the user's good project\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project.kv8d"});
}

// A project read only in part is held unnamed, naming the file it came
// from, so that no save can go over that file; in every layout.
TEST_F(ProjectFileFixture, AProjectReadInPartIsHeldUnnamed) {
    // "12O" puts a letter into a numeric item. Under every filter the partly read project is left
    // unnamed, so a later save cannot overwrite in.kv8d, and ReadIncompletelyFrom records where it
    // came from.
    for (int filter : {1, 2, 3}) {
        std::unique_ptr<TProgramData> project;
        EXPECT_FALSE(read("Title\n1\n2 1 1 12O 0 2 0 0 0 0 0\n", project, filter).isEmpty());
        EXPECT_TRUE(project->IsUnnamed()) << "filter " << filter;
        EXPECT_EQ(project->ReadIncompletelyFrom, path("in.kv8d"));
    }
    std::unique_ptr<TProgramData> project;
    const QString example = QDir(QARVO_EXAMPLES_DIR).filePath("sand-over-clay.kv8d");
    // A complete read keeps the file name and leaves ReadIncompletelyFrom empty.
    ASSERT_TRUE(read(readBytes(example), project).isEmpty());
    EXPECT_EQ(project->FileName, path("in.kv8d"));
    EXPECT_TRUE(project->ReadIncompletelyFrom.isEmpty());
}

TEST_F(ProjectFileFixture, AFailedSaveReportsAndLeavesTheOldFileAlone) {
    TProgramData project(tables);
    // When the folder is missing, Save throws and creates no file.
    project.FileName = path("missing-folder/project.kv8d");
    EXPECT_THROW(project.Save(), EProjectFileError);
    EXPECT_FALSE(QFile::exists(project.FileName));

    // The superuser ignores folder permissions, so the read-only part could not fail for root.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    const QString good = path("ro/project.kv8d");
    ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
    writeBytes(good, "the user's good project\r\n");
    // Without write permission on the folder, the file in it cannot be replaced.
    QFile::setPermissions(path("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    project.FileName = good;
    EXPECT_THROW(project.Save(), EProjectFileError);
    EXPECT_EQ(readBytes(good), "the user's good project\r\n");
    // Write permission is restored so that QTemporaryDir can remove the folder.
    QFile::setPermissions(path("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
