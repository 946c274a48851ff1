/*
 * Splits a subcommand's arguments into one project path, options that take a value and may repeat,
 * and flags, and checks an image size written as WIDTHxHEIGHT against bounds. Both functions
 * report a mistake the same way: they return an empty optional and put one message in `error`, so
 * the caller prints it and stops.
 */
#include "command_line.h"

#include <QRegularExpression>

QString TCommandLine::value(const QString& option) const {
    const QStringList given = values.value(option);
    return given.isEmpty() ? QString() : given.last();
}

std::optional<TCommandLine> ReadCommandLine(const QStringList& arguments,
                                            const QStringList& valueOptions,
                                            const QStringList& flags, QString& error) {
    TCommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Known options are matched before the dash test, so a value option always takes the next
        // argument as its value, even one starting with '-': `-o -x` sets -o to -x.
        if (valueOptions.contains(argument)) {
            if (i + 1 >= arguments.size()) {
                error = argument + QStringLiteral(" needs a value");
                return std::nullopt;
            }
            line.values[argument] << arguments.at(++i);
        } else if (flags.contains(argument)) {
            line.flags << argument;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            error = QStringLiteral("unknown option %1").arg(argument);
            return std::nullopt;
        } else if (!line.project.isEmpty()) {
            error = QStringLiteral("unexpected argument '%1'").arg(argument);
            return std::nullopt;
        } else {
            line.project = argument;
        }
    }
    if (line.project.isEmpty()) {
        error = QStringLiteral("name a project file");
        return std::nullopt;
    }
    return line;
}

std::optional<QSize> ReadImageSize(const QString& text, int smallest, int largest, QString& error) {
    // A side has at most nine digits, so toInt stays inside int range. A longer number fails the
    // match instead of overflowing.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,9})x(\\d{1,9})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const QSize size =
        match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    const auto fits = [&](int side) { return side >= smallest && side <= largest; };
    // With bounds 96 to 20000, 800x1000 passes, while 50x1000 fails because its width is below
    // `smallest`.
    if (match.hasMatch() && fits(size.width()) && fits(size.height()))
        return size;
    error = QStringLiteral("--size takes WIDTHxHEIGHT in pixels, each %1 to %2")
                .arg(smallest)
                .arg(largest);
    return std::nullopt;
}
