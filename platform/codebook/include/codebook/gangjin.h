// Rebar designation of the design-code library.
//
// Text forms (the kind, value 8, chooses the form; ToString writes it, FromString
// reads it and sets the kind from the text):
//   counted bars (kind 0):    "12D20", "2D20+3D16"   count, grade sign, diameter
//   bars at a spacing (1, 2): "D16@900", "d8@200", "D12@200+D10@200"
// A count may be left out of a counted group ("D20" is one bar). At most two groups;
// counted groups of one diameter are added together ("2D20+2D20" reads as 4D20).
//
// Grade signs, case-sensitive: d 1, D 2, E 3, F 4, G 5, P 6, Q 7, R 8 (the grade
// codes of material.h). "%%130" to "%%137" (the drawing codes 129 + grade) name a
// grade as well. The neutral signs "Φ" and "φ" name none: the grade stays as set.
// FromString_KnowReinID keeps the set grade whatever sign the text uses. A grade
// outside 1..8 is written with "Φ".
//
// FromString results: 1 understood; 0 empty text (counts, diameters and spacings
// become 0); -1 not understood, in which case the groups read before the fault are
// taken (none when the first group is at fault) and everything else stays.
#pragma once

#include "drawkit3d/gangjinbase.h"
#include "mfc/cstring.h"

class CGangJin : public CGangJinBase {
 public:
  CGangJin() = default;
  // kind, count and diameter of the first group, grade code.
  CGangJin(int kind, int count, int grade, int diameter);
  CGangJin(const CGangJin&) = default;
  CGangJin& operator=(const CGangJin&) = default;
  ~CGangJin() override = default;

  // 1 when the diameter is listed for the grade under G_guifan.
  int FindZhiJin(int diameter) const override;
  int FromString_KnowReinID(const char* text) override;
  // The designation; every form argument (0, 1, 2) writes the same text.
  CString ToString(int form) const override;
  int FromString(const char* text) override;

  int FromString(const CString& text) { return FromString(text.GetString()); }
  int FromString(const CString* text) { return text ? FromString(text->GetString()) : -1; }
  // Writes the designation into *out; 0 for a null out, else 1.
  int ToString(CString* out, int form) const;

  // Steel area, mm2; per metre of width for bars at a spacing.
  float Area() const;
  // Bar perimeter, mm; per metre of width for bars at a spacing.
  float ZhouChang() const;
  // True for the kinds of bars at a spacing.
  bool IsSpacingForm() const { return m_nKind == 1 || m_nKind == 2; }

  // Values 1..10: those of the base, then 9 the spacing of the second group (0: the
  // first group's) and 10 unused.
  int Value(int n) const;
  void SetValue(int n, int value);

  int m_nSpacing2 = 0;
  int m_nReserved = 0;

 private:
  int parse(const char* text, bool takeGrade);
};
