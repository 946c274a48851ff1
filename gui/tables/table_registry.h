// TTableRegistry: every grid table of the process under its identifier, so
// that table columns find their templates by number. Identifiers are handed
// out from a counter as tables are created, passing over numbers that a
// table already took by setting its identifier.
#pragma once

#include <map>

class TGridTable;

class TTableRegistry {
public:
    static TTableRegistry& instance();

    // Registers the table under the next free identifier and returns it.
    int add(TGridTable* table);
    void remove(int identifier);
    // The table registered under the identifier, null when none is.
    TGridTable* find(int identifier) const;
    // The tables registered under `a` and `b` (either may be none) change
    // places.
    void exchange(int a, int b);

private:
    TTableRegistry() = default;

    std::map<int, TGridTable*> fTables;
    int fCounter = 0;
};
