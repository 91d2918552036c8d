// Table store shared by the look-up sources of the library.
#pragma once

#include <vector>

#include "codebook/material.h"

namespace codebook::detail {

struct RebarRow {
  Rein_Prop prop;
  const char* name = "";     // as in the table ("HRB335", "II")
  const char* display = "";  // for texts ("HRB335", "II级")
  std::vector<int> diameters;
};

// Rows of the table edition serving `edition`; null when the grade is not in it.
const Con_Prop* FindConcrete(int edition, int grade);
const RebarRow* FindRebar(int edition, int code);
int ConcreteCount(int edition);
int LargestRebarCode(int edition);
// The compiled-in text of a table file ("concrete_2010.csv"); null when there is none.
const char* BuiltInTableText(const char* name);

}  // namespace codebook::detail
