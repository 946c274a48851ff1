/*
 * Builds the text of a load test: a "# key: value" line for each non-empty text field and each
 * present quantity, then a column row, then one comma-separated row per measured point, with every
 * number written by shortestNumber. For a bidirectional test the column row names an upward and a
 * downward movement column, and each row adds the downward value as a third number.
 */
#include "test_file_writer.h"

#include "number_text.h"

namespace qarvo::loadtest {

namespace {

void writeText(std::string& out, const char* key, const std::string& value) {
    if (!value.empty())
        out += "# " + std::string(key) + ": " + value + "\n";
}

void writeQuantity(std::string& out, const char* key, const std::optional<Quantity>& quantity) {
    if (quantity)
        out += "# " + std::string(key) + ": " + shortestNumber(quantity->value) + " " +
               quantity->unit + "\n";
}

} // namespace

std::string loadTestText(const LoadTest& test) {
    std::string out;
    writeText(out, "name", test.name);
    writeText(out, "source", test.source);
    writeText(out, "type", std::string(kindName(test.kind)));
    writeQuantity(out, "width", test.width);
    writeQuantity(out, "stiffness", test.stiffness);
    writeQuantity(out, "cell depth", test.cellDepth);
    writeQuantity(out, "modulus", test.modulus);
    writeQuantity(out, "weight above cell", test.weightAboveCell);
    const bool bidirectional = test.kind == TestKind::Bidirectional;
    // Both movement columns of a bidirectional test share the test's single movement unit, so
    // movementUnit appears twice in its column row.
    out += "load (" + test.loadUnit + "), " +
           (bidirectional ? "upward (" + test.movementUnit + "), downward (" : "movement (") +
           test.movementUnit + ")\n";
    for (const MeasuredPoint& point : test.points) {
        out += shortestNumber(point.load) + ", " + shortestNumber(point.movement);
        if (bidirectional)
            out += ", " + shortestNumber(point.downward);
        out += "\n";
    }
    return out;
}

} // namespace qarvo::loadtest
