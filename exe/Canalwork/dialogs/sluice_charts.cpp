// The sluice's coefficient charts as the program hands them to the calculation.
#include "canalaides/grid.h"
#include "codebook/tables.h"
#include "dialogs/CanalCalcDlg.h"

namespace {

struct BuiltinChart {
  const char* name;
  const char* text;
};

// The charts compiled in from the same files the program folder ships.
const BuiltinChart kBuiltinCharts[] = {
#include "builtin_charts.inc"
};

}  // namespace

int LoadSluiceCharts() { return LoadSluiceCharts(codebook::DefaultTableFolder()); }

int LoadSluiceCharts(const CString& folder) {
  // Read at every calculation, so that a chart corrected in the folder counts
  // at once; a missing or damaged file leaves its compiled-in copy in force.
  if (!folder.IsEmpty()) LoadCoefficientCharts(folder);
  int held = 0;
  for (const BuiltinChart& c : kBuiltinCharts) {
    if (!HasCoefficientChart(c.name)) SetCoefficientChart(c.name, c.text);
    if (HasCoefficientChart(c.name)) ++held;
  }
  return held;
}
