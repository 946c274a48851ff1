// The engine's reader of project data files and the program's reader of
// project files read by one grammar: over mutants of every bundled project
// and over the saved fuzz corpus, both accept a text or both refuse it, and
// where both name a line it is the same line. Physical ranges are left out:
// the engine refuses a value out of range when it runs a project, while the
// program still opens such a project so that the user can mend it.
#include "input/data_file_reader.h"
#include "input/project_input.h"
#include "program_data.h"
#include "project_mutants.h"
#include "project_tables.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Verdict {
    bool accepted = true;
    std::optional<int> line; // the line a refusal names, when it names one
    std::string message;
};

Verdict engineVerdict(const std::string& text) {
    qarvo::input::DataFileReader reader(text);
    try {
        qarvo::input::readProjectValues(reader);
        return {};
    } catch (const qarvo::input::DataFileError& e) {
        return {false, e.line(), e.what()};
    }
}

Verdict programVerdict(const std::string& text, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {false, std::nullopt, "cannot write the file"};
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    TProjectTables tables;
    QString error;
    TProgramData::CreateFromFile(tables, path, 1, error);
    if (error.isEmpty())
        return {};
    const QRegularExpressionMatch m = QRegularExpression("^Error on Line (\\d+) ").match(error);
    return {false, m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt, error.toStdString()};
}

bool agree(const Verdict& a, const Verdict& b) {
    if (a.accepted != b.accepted)
        return false;
    return !a.line || !b.line || *a.line == *b.line;
}

} // namespace

TEST(ReaderAgreement, BothReadersGiveTheSameVerdictOnEveryMutantAndCorpusFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("project.kv8d");
    std::vector<qarvo::test::ProjectText> texts = qarvo::test::seedProjects();
    const std::size_t seeds = texts.size();
    const std::vector<qarvo::test::ProjectText> mutants = qarvo::test::allMutants();
    texts.insert(texts.end(), mutants.begin(), mutants.end());

    int accepted = 0, refused = 0, sameLine = 0, disagreements = 0;
    for (const qarvo::test::ProjectText& t : texts) {
        const Verdict engine = engineVerdict(t.text);
        const Verdict program = programVerdict(t.text, path);
        if (!agree(engine, program)) {
            ++disagreements;
            ADD_FAILURE() << t.name << "\n  engine:  " << (engine.accepted ? "accepted" : engine.message)
                          << "\n  program: " << (program.accepted ? "accepted" : program.message);
            continue;
        }
        const bool engineComma = engine.message.find("decimal comma") != std::string::npos;
        const bool programComma = program.message.find("decimal comma") != std::string::npos;
        EXPECT_EQ(engineComma, programComma) << t.name << ": " << engine.message << " / " << program.message;
        engine.accepted ? ++accepted : ++refused;
        sameLine += engine.line && program.line ? 1 : 0;
    }
    for (std::size_t i = 0; i < seeds; ++i)
        EXPECT_TRUE(engineVerdict(texts[i].text).accepted) << texts[i].name;
    EXPECT_GT(mutants.size(), 300u);
    RecordProperty("mutants", static_cast<int>(mutants.size()));
    std::printf("%zu seed files and %zu mutants: %d accepted by both, %d refused by both (%d at the same line "
                "named by both), %d disagreements\n",
                seeds, mutants.size(), accepted, refused, sameLine, disagreements);
}
