// A grid table refused an operation: a value of another kind than the
// column holds, a row count limit below one, a row outside the table.
#pragma once

#include <QString>

#include <stdexcept>

class EGridTableError : public std::runtime_error {
public:
    explicit EGridTableError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};
