/*
 * Decides a layer's soil type from rules that pair a match text with a type code, read from CSV
 * text whose first row must be the header "match, type". Read parses and checks the rows, and Text
 * writes them back in the same form. A TSoilTypeRules holds the user's rules and the defaults
 * parsed from DefaultSoilTypeRulesText. Choose first compares whole legend codes with the matches,
 * then looks for the earliest match phrase among the words of the description, with wordsOf,
 * phraseAt and firstKeyword doing the word-level matching. In each stage, every user rule is tried
 * before any default.
 */
#include "soil_type_rules.h"

#include "csv_records.h"
#include "soil_type_names.h"
#include "text_encoding.h"

namespace {

const QString kDefaultsName = QStringLiteral("the default rules");

// A word and its position among the words of its text.
struct TWord {
    QString text;
    qsizetype index = 0;
};

// Splits on every character that is neither a letter nor a digit, so hyphens and slashes split
// too. For example, "sandy CLAY, with gravel" gives sandy, CLAY, with and gravel at positions 0 to
// 3.
std::vector<TWord> wordsOf(const QString& text) {
    std::vector<TWord> words;
    QString word;
    const auto flush = [&] {
        if (!word.isEmpty())
            words.push_back({word, static_cast<qsizetype>(words.size())});
        word.clear();
    };
    for (QChar c : text) {
        if (c.isLetterOrNumber())
            word += c;
        else
            flush();
    }
    flush();
    return words;
}

// A word in capitals (at least one letter, none small).
bool inCapitals(const QString& word) {
    // A word of digits only, such as "12", has no letter and so is not in capitals.
    bool letter = false;
    for (QChar c : word) {
        if (c.isLower())
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

// A rule word written in capitals must match exactly, so "CLAY" matches CLAY but not "clay"; any
// other rule word matches in any case.
bool wordMatches(const QString& ruleWord, const QString& word) {
    return inCapitals(ruleWord) ? ruleWord == word : ruleWord.compare(word, Qt::CaseInsensitive) == 0;
}

// Every phrase word must match the consecutive words starting at `at`. An empty phrase, as from a
// match of punctuation only, never matches.
bool phraseAt(const std::vector<TWord>& phrase, const std::vector<TWord>& words, std::size_t at) {
    if (phrase.empty() || at + phrase.size() > words.size())
        return false;
    for (std::size_t j = 0; j < phrase.size(); ++j)
        if (!wordMatches(phrase[j].text, words[at + j].text))
            return false;
    return true;
}

struct TKeywordHit {
    const TSoilTypeRule* rule = nullptr;
    std::size_t at = 0;
    std::size_t length = 0;
};

// The earliest phrase of `rules` in the words; at the same word the longer,
// then the rule written first.
TKeywordHit firstKeyword(const std::vector<TSoilTypeRule>& rules, const std::vector<TWord>& words) {
    TKeywordHit best;
    for (const TSoilTypeRule& rule : rules) {
        const std::vector<TWord> phrase = wordsOf(rule.match);
        for (std::size_t at = 0; at < words.size(); ++at) {
            // Once a rule has matched, later rules are searched only up to that word.
            if (best.rule && at > best.at)
                break;
            if (!phraseAt(phrase, words, at))
                continue;
            // At the same word, a later rule wins only with a longer phrase, so ties keep the rule
            // written first.
            if (!best.rule || at < best.at || phrase.size() > best.length)
                best = {&rule, at, phrase.size()};
            // Only this rule's earliest position matters.
            break;
        }
    }
    return best;
}

QString describe(const TSoilTypeRule& rule) {
    return QStringLiteral("rule \"%1, %2\" of %3").arg(rule.match, SoilTypeShortName(rule.soilType), rule.origin);
}

std::vector<TSoilTypeRule> defaultRules() {
    QStringList errors;
    // Errors in the default text are discarded, and a failed read leaves no defaults at all.
    auto rules = TSoilTypeRules::Read(DefaultSoilTypeRulesText(), kDefaultsName, errors);
    return rules.value_or(std::vector<TSoilTypeRule>{});
}

// Fields arrive trimmed, so spaces around them pass, but the two words are compared
// case-sensitively.
bool isHeader(const std::vector<QString>& fields) {
    return fields.size() == 2 && fields[0] == QLatin1String("match") && fields[1] == QLatin1String("type");
}

} // namespace

TSoilTypeRules::TSoilTypeRules() : fDefaults(defaultRules()) {}

TSoilTypeRules::TSoilTypeRules(std::vector<TSoilTypeRule> user) : fUser(std::move(user)), fDefaults(defaultRules()) {}

std::optional<std::vector<TSoilTypeRule>> TSoilTypeRules::Read(const QByteArray& text, const QString& source,
                                                                 QStringList& errors) {
    // The byte order mark is removed before the encoding is detected and the lines are split.
    const QByteArray bytes = WithoutByteOrderMark(text);
    const TTextEncoding encoding = DetectEncoding(bytes);
    const std::vector<QByteArray> lines = SplitLines(bytes);
    TCsvLineSplitter splitter;
    std::vector<TSoilTypeRule> rules;
    bool headerSeen = false;
    const qsizetype errorsBefore = errors.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString place = QStringLiteral("%1 line %2").arg(source).arg(i + 1);
        // Blank lines and lines starting with # are skipped wherever they stand, even before the
        // header. They still count in the line numbers of messages.
        if (lines[i].trimmed().isEmpty() || lines[i].trimmed().startsWith('#'))
            continue;
        // A line the splitter cannot read yields no fields, and is reported as a row without a
        // match and a type.
        const auto split = splitter.Split(lines[i]);
        std::vector<QString> fields;
        for (const QByteArray& field : split.value_or(std::vector<QByteArray>{}))
            fields.push_back(DecodeText(field, encoding).trimmed());
        // Only the first non-blank, non-comment row may be the header. If it is not, reading stops
        // there with one error.
        if (!headerSeen) {
            headerSeen = isHeader(fields);
            if (!headerSeen)
                errors << place + QStringLiteral(": the first row is to be the header \"match, type\"");
            if (!headerSeen)
                break;
            continue;
        }
        if (fields.size() != 2 || fields[0].isEmpty()) {
            errors << place + QStringLiteral(": a row holds a match and a soil type");
            continue;
        }
        // A code of 0 means the text names no soil type.
        const int type = SoilTypeCodeOfText(fields[1]);
        if (type == 0)
            errors << place + QStringLiteral(": \"%1\" is not a soil type; the types are %2 or their codes 1 to 9")
                                  .arg(fields[1], SoilTypeShortNames().join(QStringLiteral(", ")));
        else
            rules.push_back({fields[0], type, place});
    }
    // Appears only when the text held nothing but blank or comment lines, since a wrong first row
    // has already been reported.
    if (!headerSeen && errors.size() == errorsBefore)
        errors << source + QStringLiteral(": no header row \"match, type\"");
    // Any error added in this call makes the whole read fail, so no partial rule list is returned.
    // Errors already in the list before the call are not counted.
    if (errors.size() != errorsBefore)
        return std::nullopt;
    return rules;
}

QByteArray TSoilTypeRules::Text(const std::vector<TSoilTypeRule>& rules) {
    // Each field is wrapped in double quotes with inner quotes doubled, so a match holding a comma
    // or a quote reads back as one field.
    const auto quoted = [](QString text) {
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    };
    QString text = QStringLiteral("match, type\n");
    for (const TSoilTypeRule& rule : rules)
        text += quoted(rule.match) + QStringLiteral(", ") + quoted(SoilTypeShortName(rule.soilType)) + '\n';
    return text.toUtf8();
}

TSoilTypeChoice TSoilTypeRules::Choose(const QStringList& legendCodes, const QString& description) const {
    // The rule set is the outer loop, so a user rule for a later legend code wins over a default
    // rule for the first code. Codes are compared whole and case-insensitively.
    for (const std::vector<TSoilTypeRule>* rules : {&fUser, &fDefaults})
        for (const QString& code : legendCodes)
            for (const TSoilTypeRule& rule : *rules)
                if (rule.match.compare(code, Qt::CaseInsensitive) == 0)
                    return {rule.soilType, QStringLiteral("legend code %1, %2").arg(code, describe(rule))};
    // The description's words are searched only when no legend code matches in either set.
    const std::vector<TWord> words = wordsOf(description);
    for (const std::vector<TSoilTypeRule>* rules : {&fUser, &fDefaults}) {
        const TKeywordHit hit = firstKeyword(*rules, words);
        if (hit.rule)
            return {hit.rule->soilType, QStringLiteral("keyword \"%1\" of the description, %2")
                                            .arg(hit.rule->match, describe(*hit.rule))};
    }
    return {0, QStringLiteral("no rule matches its legend code or description")};
}

QString RuleKeyOfLayer(const QStringList& legendCodes, const QString& description) {
    // The first legend code is returned even when no rule matches it.
    if (!legendCodes.isEmpty())
        return legendCodes.first();
    // Single-letter capitals, such as "A", are passed over.
    for (const TWord& word : wordsOf(description))
        if (inCapitals(word.text) && word.text.size() > 1)
            return word.text;
    return {};
}
