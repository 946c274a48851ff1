/*
 * Holds one process-wide map from identifier to table, made on first use. add() steps the counter
 * past identifiers already taken, and exchange() swaps two entries, dropping a key whose partner
 * held no table.
 */
#include "table_registry.h"

TTableRegistry& TTableRegistry::instance() {
    static TTableRegistry registry;
    return registry;
}

int TTableRegistry::add(TGridTable* table) {
    do
        ++fCounter;
    while (fTables.contains(fCounter));
    fTables[fCounter] = table;
    return fCounter;
}

void TTableRegistry::remove(int identifier) {
    fTables.erase(identifier);
}

TGridTable* TTableRegistry::find(int identifier) const {
    const auto found = fTables.find(identifier);
    return found == fTables.end() ? nullptr : found->second;
}

void TTableRegistry::exchange(int a, int b) {
    TGridTable* atA = find(a);
    TGridTable* atB = find(b);
    remove(a);
    remove(b);
    if (atA)
        fTables[b] = atA;
    if (atB)
        fTables[a] = atB;
}
