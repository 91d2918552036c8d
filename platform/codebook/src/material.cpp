#include "codebook/material.h"

#include "drawkit3d/globals.h"
#include "tables_internal.h"

using codebook::detail::FindConcrete;
using codebook::detail::FindRebar;

float G_HightText = 1.0f;

namespace {

using ConField = float Con_Prop::*;
constexpr ConField kConFields[Con_Prop::kValues] = {
    &Con_Prop::grade, &Con_Prop::fc,  &Con_Prop::fcm, &Con_Prop::ft, &Con_Prop::fck,  &Con_Prop::fcuk,
    &Con_Prop::ftk,   &Con_Prop::Ec,  &Con_Prop::Gc,  &Con_Prop::nu, &Con_Prop::alpha,
};

using ReinField = float Rein_Prop::*;
constexpr ReinField kReinFields[Rein_Prop::kValues] = {
    &Rein_Prop::grade, &Rein_Prop::fy, &Rein_Prop::fyc, &Rein_Prop::fyk, &Rein_Prop::Es,
};

}  // namespace

float Con_Prop::Value(int n) const { return n >= 1 && n <= kValues ? this->*kConFields[n - 1] : 0.0f; }
void Con_Prop::SetValue(int n, float v) {
  if (n >= 1 && n <= kValues) this->*kConFields[n - 1] = v;
}
float Rein_Prop::Value(int n) const { return n >= 1 && n <= kValues ? this->*kReinFields[n - 1] : 0.0f; }
void Rein_Prop::SetValue(int n, float v) {
  if (n >= 1 && n <= kValues) this->*kReinFields[n - 1] = v;
}

// Callers tell an unknown grade either by the result or by a strength of 0, so a
// miss clears the whole record rather than leaving the caller's old values.
int get_rc_property(int grade, Con_Prop* out) {
  if (!out) return 0;
  const Con_Prop* row = FindConcrete(G_guifan, grade);
  *out = row ? *row : Con_Prop{};
  return row ? 1 : 0;
}

int get_rc_property_edition(int edition, int grade, Con_Prop* out) {
  if (!out) return 0;
  const Con_Prop* row = FindConcrete(edition, grade);
  *out = row ? *row : Con_Prop{};
  return row ? 1 : 0;
}

int get_rein_property(int barGrade, Rein_Prop* out) {
  if (!out) return 0;
  const codebook::detail::RebarRow* row = FindRebar(G_guifan, barGrade);
  *out = row ? row->prop : Rein_Prop{};
  return row ? 1 : 0;
}

int GF_GetGangJinDimList(int edition, int barGrade, CArray<int, int>& list, int mode) {
  list.RemoveAll();
  const codebook::detail::RebarRow* row = FindRebar(edition, barGrade);
  if (!row) return 0;
  for (int d : row->diameters) list.Add(d);
  return list.GetSize();
}

int GF_GetGradeCount(int edition, int kind) {
  if (kind == 1) return codebook::detail::LargestRebarCode(edition);
  if (kind == 0) return codebook::detail::ConcreteCount(edition);
  return 0;
}

const char* GF_GetGangJinSign(int edition, int barGrade, int mode) {
  static const char* const kLetters[] = {"d", "D", "E", "F", "G", "P", "Q", "R"};
  static const char kGlyphs[8][2] = {{'\x82', 0}, {'\x83', 0}, {'\x84', 0}, {'\x85', 0},
                                     {'\x86', 0}, {'\x87', 0}, {'\x88', 0}, {'\x89', 0}};
  if (mode == 0) {
    const codebook::detail::RebarRow* row = FindRebar(edition, barGrade);
    return row ? row->display : "";
  }
  if (barGrade < 1 || barGrade > 8) return "";
  return mode == 2 ? kGlyphs[barGrade - 1] : kLetters[barGrade - 1];
}

CString GetGradeFromString_HNT(int grade) { return grade > 0 ? CStringFormat("C%d", grade) : CString(); }

CString GetGradeFromString_GJ(int barGrade) { return GF_GetGangJinSign(G_guifan, barGrade, 0); }

