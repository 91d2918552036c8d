// The module programs the rules of use are checked on, one row each. A row
// names the program (its build target), its shipped example folder, the
// caption of its design dialog's calculate button, and one contradictory input:
// an item file of the example, a value put into one of its lines, and a piece
// of what the refusal says. The build makes one test program of each row
// (every program holds its one application object); a program joins the
// checks by its row here.
#pragma once

namespace in_use {

struct ProgramRow {
  const char* program;     // the build target, "Wellpoint"
  const char* examples;    // the folder under examples/
  const char* calculate;   // the caption of the design dialog's calculate button ("a|b": either)
  // The contradictory input: in `item`, field `field` (0-based, comma-separated)
  // of line `line` (1-based) becomes `value`; the refusal says `said`.
  const char* item;
  int line;
  int field;
  const char* value;
  const char* said;
};

#define IN_USE_ROW(program, ...) ProgramRow{#program, __VA_ARGS__}

// clang-format off
inline const ProgramRow kPrograms[] = {
  IN_USE_ROW(Wellpoint, "Wellpoint", "降水验算|降水设计|降水计算", "&WLQ_0001.DAT", 2, 4, "15", "水头高"),
};
// clang-format on

}  // namespace in_use
