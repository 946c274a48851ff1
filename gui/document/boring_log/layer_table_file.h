// A soil profile kept in a spreadsheet, as CSV: one row per layer under a
// column row that names each column with its unit in parentheses, e.g.
//   # hole: B-3
//   # water table: 4.1 m
//   top (m), bottom (m), type, description, N, cu (kPa), phi (deg), unit weight (kN/m3), qu (MPa), E (MPa), rqd (%)
//   0, 4.8, clay, Firm brown CLAY, 5, 45, , 19, , ,
// Comma, semicolon or tab separate the columns; "." is the decimal mark.
// Only "bottom" is required, and "type" or "description" (whose keywords
// then give the type by the soil type rules).
#pragma once

#include "boring_profile.h"

// The profile of a layer table; none when a fault stops it, with a message
// per fault (line and column) in `errors`. `overrides` are types the user
// chose for single layers, by the line of their row.
std::optional<TBoringProfile> ReadLayerTable(const QByteArray& text, const QString& source, const TSoilTypeRules& rules,
                                             double minimumThickness, QStringList& errors,
                                             const TTypeOverrides& overrides = {});
