#include "method_notes.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Every note the report can print: the nine soil types, sand once per side
// friction method.
QList<TMethodNote> allNotes() {
    QList<TMethodNote> notes;
    for (int sandMethod : {1, 2, 3})
        notes << MethodNote(1, sandMethod);
    for (int type = 2; type <= 9; ++type)
        notes << MethodNote(type);
    return notes;
}

QString texts(const TMethodNote& n) {
    return n.side + ' ' + n.tip + ' ' + n.loadTransfer;
}

// The citations in a note's texts as (first author's surname, year):
// "Reese and O'Neill (1988)", "(Coyle and Reese, 1966)", "O'Neill et al. (1996)".
QList<std::pair<QString, QString>> citations(const QString& text) {
    static const QRegularExpression citation(
        R"(([A-Z][A-Za-z'\-]+)(?: et al\.| and [A-Z][A-Za-z'\-]+)?(?: \(|, )((?:19|20)\d\d)[);])");
    QList<std::pair<QString, QString>> found;
    for (auto it = citation.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        found.append({m.captured(1), m.captured(2)});
    }
    return found;
}

} // namespace

TEST(MethodNotes, EveryTypeHasAllThreeMethodsAndDistinctName) {
    QSet<QString> names;
    for (int type = 1; type <= 9; ++type) {
        const TMethodNote n = MethodNote(type);
        EXPECT_FALSE(n.soilType.isEmpty()) << type;
        EXPECT_FALSE(n.side.isEmpty()) << type;
        EXPECT_FALSE(n.tip.isEmpty()) << type;
        EXPECT_FALSE(n.loadTransfer.isEmpty()) << type;
        EXPECT_FALSE(n.sources.isEmpty()) << type;
        names.insert(n.soilType);
    }
    EXPECT_EQ(names.size(), 9); // the two strong rock design modes are told apart
}

// A source cited in the text must be listed, and a listed source must be
// cited, so the reader can follow every method to its reference.
TEST(MethodNotes, CitationsAndSourcesMatch) {
    static const QRegularExpression entry(
        R"(^([A-Z][A-Za-z'\-]+)[ ,].* \(((?:19|20)\d\d)\)\. .+\.$)");
    for (const TMethodNote& n : allNotes()) {
        const auto cited = citations(texts(n));
        ASSERT_FALSE(cited.isEmpty()) << n.soilType.toStdString();
        for (const auto& [surname, year] : cited) {
            const bool listed =
                std::any_of(n.sources.begin(), n.sources.end(), [&](const QString& s) {
                    return s.contains(surname) && s.contains('(' + year + ')');
                });
            EXPECT_TRUE(listed) << n.soilType.toStdString() << ": " << surname.toStdString() << ' '
                                << year.toStdString();
        }
        for (const QString& source : n.sources) {
            const auto m = entry.match(source);
            ASSERT_TRUE(m.hasMatch()) << source.toStdString();
            const std::pair<QString, QString> key{m.captured(1), m.captured(2)};
            const bool cites = std::any_of(cited.begin(), cited.end(), [&](const auto& c) {
                return c.second == key.second && texts(n).contains(key.first);
            });
            EXPECT_TRUE(cites) << n.soilType.toStdString() << ": " << source.toStdString();
        }
    }
}

TEST(MethodNotes, SandNamesTheChosenSideMethodOnly) {
    const QStringList names = {"Ko method", "β method", "Chen and Kulhawy method"};
    for (int method = 1; method <= 3; ++method) {
        const QString side = MethodNote(1, method).side;
        for (int other = 1; other <= 3; ++other)
            EXPECT_EQ(side.contains(names[other - 1]), other == method) << method << ' ' << other;
    }
    EXPECT_EQ(MethodNote(1).side, MethodNote(1, 2).side);
    EXPECT_TRUE(
        MethodNote(1, 3).sources.first().startsWith("Chen, Y.-J. and Kulhawy, F.H. (2002)"));

    // A method code the engine does not know gives no side resistance there,
    // and the note must not claim one of the methods.
    for (int method : {0, 4}) {
        const TMethodNote n = MethodNote(1, method);
        EXPECT_TRUE(n.side.contains("no side resistance")) << method;
        for (const QString& name : names)
            EXPECT_FALSE(n.side.contains(name)) << method;
        EXPECT_FALSE(n.tip.isEmpty()) << method;
    }
}

TEST(MethodNotes, UnknownCodesGiveAnEmptyNote) {
    for (int code : {0, 10, -1}) {
        const TMethodNote n = MethodNote(code);
        EXPECT_TRUE(n.soilType.isEmpty() && n.side.isEmpty() && n.tip.isEmpty() &&
                    n.loadTransfer.isEmpty() && n.sources.isEmpty())
            << code;
    }
}
