// Material tables and design limits of the two highway bridge codes, kept beside
// the building-code tables of material.h:
//   85    JTJ 023-85                2004  JTG D62-2004
// Each code has "highway_concrete_<code>.csv", "highway_rebar_<code>.csv" (the
// column formats of tables.h) and "highway_limits_<code>.csv" (rows "name,value"),
// compiled in and replaced, on the first look-up, by a file of that name in the
// program folder's "Table/" subfolder when one is there. A damaged file is
// reported once and the compiled-in copy stays in use.
#pragma once

#include "codebook/material.h"

namespace codebook {

// Fills *out from the highway table of `code` (85 or 2004) and returns 1; for an
// unknown code or grade (or a null record) returns 0 and leaves *out unchanged.
int GetHighwayConcrete(int code, int grade, Con_Prop* out);
int GetHighwayRebar(int code, int barGrade, Rein_Prop* out);

// A design limit of the highway code by its row name; `fallback` when the code or
// the row is unknown.
float HighwayLimit(int code, const char* name, float fallback);

// Rebuilds the highway tables from the compiled-in copies, then takes the files
// found in `folder`; returns the number of files taken.
int LoadHighwayTables(const char* folder);

}  // namespace codebook
