// Material records and code-edition look-ups of the design-code library.
//
// Every look-up follows an edition number as the process-wide G_guifan holds it:
//   89   GBJ 10-89                 96   DL/T 5057-1996 (hydraulic)
//   2002 GB 50010-2002             2008 SL 191-2008 (hydraulic)
//   2010 GB 50010-2010
// The highway editions have no table of their own here (the section-check library
// keeps the highway tables): 85 is served by the 89 tables, the national code of its
// time, and 2004 by the 2002 tables, whose grades and characteristic strengths the
// 2004 highway code shares. Any other value is served by the 2010 tables.
//
// Callers name record fields by position ("value 4" is ft): value n is the n-th
// field counting from 1, the order of the members below. Value(n) reads by position.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// Concrete of one strength grade; N/mm2.
struct Con_Prop {
  float grade = 0;  // 1  grade number (30 for C30)
  float fc = 0;     // 2  design axial compressive strength
  float fcm = 0;    // 3  design flexural compressive strength (89 and 96); other editions repeat fc
  float ft = 0;     // 4  design tensile strength
  float fck = 0;    // 5  characteristic axial compressive strength
  float fcuk = 0;   // 6  characteristic cube strength (the grade number)
  float ftk = 0;    // 7  characteristic tensile strength
  float Ec = 0;     // 8  elastic modulus
  float Gc = 0;     // 9  shear modulus, 0.4 Ec
  float nu = 0;     // 10 Poisson ratio
  float alpha = 0;  // 11 thermal expansion coefficient, 1/degree C

  static constexpr int kValues = 11;
  // Value n (1-based); 0 outside 1..kValues.
  float Value(int n) const;
  // Sets value n; does nothing outside 1..kValues.
  void SetValue(int n, float v);
};

// Reinforcing bar of one grade code; N/mm2.
struct Rein_Prop {
  float grade = 0;  // 1  grade code (as CGangJin holds it)
  float fy = 0;     // 2  design tensile strength
  float fyc = 0;    // 3  design compressive strength fy'
  float fyk = 0;    // 4  characteristic yield strength
  float Es = 0;     // 5  elastic modulus

  static constexpr int kValues = 5;
  float Value(int n) const;
  void SetValue(int n, float v);
};

// Bar grade codes. Under 2010: 1 HPB300, 2 HRB335, 3 HRB400, 4 RRB400, 5 HRB500,
// 6 HRBF335, 7 HRBF400, 8 HRBF500. Under 2002 and 2008: 1 HPB235, 2 HRB335,
// 3 HRB400, 4 RRB400. Under 89 and 96 the hot-rolled grades 1 I, 2 II, 3 III, 4 IV.

// Fills *out with the concrete of `grade` under G_guifan and returns 1; for an
// unknown grade (or a null record) returns 0 and leaves every field of *out 0.
int get_rc_property(int grade, Con_Prop* out);
// The same under a given edition, whatever G_guifan holds (for code-fixed tables).
int get_rc_property_edition(int edition, int grade, Con_Prop* out);

// The same for a bar grade code.
int get_rein_property(int barGrade, Rein_Prop* out);

// Bar diameters (mm, ascending) of a grade under an edition; list is emptied
// first. Returns the number of diameters, 0 for an unknown grade. The mode
// (1 when the caller steps through diameters) gives the same list.
int GF_GetGangJinDimList(int edition, int barGrade, CArray<int, int>& list, int mode);

// kind 1: the number of bar grade codes of the edition (8 under 2010, else 4),
// the upper bound of a valid code; kind 0: the number of concrete grades; else 0.
int GF_GetGradeCount(int edition, int kind);

// Name of a design code for a "%s" in report texts; static text, never null.
// kind 1: the concrete structures code of the edition; 4096: the high-rise code
// used with it. form 0: its number ("GB 50010-2010"); 1: its title in book
// quotes; 2: the short title; 3: title and number. "" for any other kind.
const char* GF_GetGuiFanName(int edition, int kind, int form);

// Grade symbol of a bar grade; static text, never null, "" for an unknown grade.
// mode 0: the grade name ("HRB335", or "II级" under 89 and 96); 1: the designation
// letter ("D"); 2: the drawing-font glyph, the single byte 129 + grade.
const char* GF_GetGangJinSign(int edition, int barGrade, int mode);

// The material note of a calculation book: a warning for every material
// that the code edition in force (G_guifan) does not know, the concrete
// grade first, then each bar grade with its word ("纵筋", "箍筋"); a bar
// grade of 0 or an empty word is not looked at. Empty when all are known.
// Each warning is one line, highlighted as " \x01" "06...~".
CString check_date_guifan(int concrete, int grade1, const char* word1, int grade2, const char* word2);

// The code-dependent texts of the edition in force when the set is made
// (G_guifan); callers construct one where they need a text.
class CGuiFanString {
 public:
  CGuiFanString();
  // The standard stirrup spacings (mm), ascending and joined by commas; slab
  // strips take their bar spacings from the same list.
  CString m_strGJJianJu;
};

// Display name of a concrete grade ("C30"); "" for a grade that is not positive.
CString GetGradeFromString_HNT(int grade);
// Display name of a bar grade code under G_guifan ("HRB400"); "" when unknown.
CString GetGradeFromString_GJ(int barGrade);
// Grade code written in a bar text ("4E20" gives 3); barKind presets the
// designation kind (0 counted bars, 1 or 2 bars at a spacing). 0 when the text
// names no grade or is not a designation.
int GetGradeFromString(const char* text, int barKind);

// Text-height factor of the drawing pens; programs set it at start-up (1.0 default).
extern float G_HightText;

