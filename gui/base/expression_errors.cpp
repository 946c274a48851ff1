/*
 * Builds the message of an invalid expression, and turns a NaN or infinite arithmetic result into
 * its EArithmeticError.
 */
#include "expression_errors.h"

#include <cmath>

EExpressionError::EExpressionError(const QString& reason)
    : std::runtime_error(("Entry could not be evaluated:\n" + reason).toStdString()) {}

double finiteResult(double value) {
    if (std::isnan(value))
        throw EArithmeticError::invalidOperation();
    if (std::isinf(value))
        throw EArithmeticError::overflow();
    return value;
}
