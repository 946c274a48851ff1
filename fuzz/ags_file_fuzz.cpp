// Feeds arbitrary bytes to the AGS4 reader: it reads or reports every
// fault, each row keeps one value per heading of its group, and every
// message points at a line of the text.
#include "ags_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TAgsFile file = ReadAgsText(bytes);
    const qsizetype lines = bytes.count('\n') + 1;
    for (const TAgsGroup& group : file.groups) {
        if (group.units.size() != group.headings.size() || group.types.size() != group.headings.size())
            __builtin_trap();
        for (const TAgsRow& row : group.rows)
            if (row.values.size() != group.headings.size() || row.line < 1 || row.line > lines)
                __builtin_trap();
    }
    for (const TAgsMessage& m : file.messages)
        if (m.line < 0 || m.line > lines)
            __builtin_trap();
    return 0;
}
