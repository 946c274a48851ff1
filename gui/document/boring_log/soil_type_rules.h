// The rules that give a layer of a boring log its soil type: rows of a
// match (a legend code, or a keyword of the description) and a soil type,
// kept as CSV text with a header row "match, type". The user's rows come
// before the default rules of default_soil_type_rules.csv.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct TSoilTypeRule {
    QString match;
    int soilType = 0; // 1..9
    QString origin;   // where the rule was written: "MAP.csv line 3"
};

// The soil type a layer was given and why; type 0 when no rule matched.
struct TSoilTypeChoice {
    int soilType = 0;
    QString reason;
};

class TSoilTypeRules {
public:
    // The default rules alone.
    TSoilTypeRules();
    // The user's rows followed by the default rules.
    explicit TSoilTypeRules(std::vector<TSoilTypeRule> user);

    // Rules from CSV text; `source` names the text in origins and messages.
    // None when a row cannot be read, with a message per fault in `errors`.
    static std::optional<std::vector<TSoilTypeRule>> Read(const QByteArray& text, const QString& source,
                                                           QStringList& errors);
    // The CSV text of rules, header row first, as Read reads them.
    static QByteArray Text(const std::vector<TSoilTypeRule>& rules);

    const std::vector<TSoilTypeRule>& User() const { return fUser; }
    const std::vector<TSoilTypeRule>& Defaults() const { return fDefaults; }

    // The type by the legend codes (the items of GEOL_LEG), then by the
    // keywords of the description: the user's rows first, then the defaults.
    TSoilTypeChoice Choose(const QStringList& legendCodes, const QString& description) const;

private:
    std::vector<TSoilTypeRule> fUser;
    std::vector<TSoilTypeRule> fDefaults;
};

// The key a rule for a layer would match: its legend code if it has one,
// else the first word in capitals of its description; empty when neither.
QString RuleKeyOfLayer(const QStringList& legendCodes, const QString& description);

// The text of default_soil_type_rules.csv.
const char* DefaultSoilTypeRulesText();
