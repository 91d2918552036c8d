// The calculation book of one rectangular slab, written into a report writer
// the caller has opened: the brief form, and the detailed form with the
// elastic moduli and the worked stiffness derivation of the deflection.
#pragma once

#include <ctime>

#include "mfc/cstring.h"

class CJuXingBanJiSuan;
class CRTF;

class CJuXingBanBook {
 public:
  // Form 0 the brief book, 1 the detailed one, any other form no body; the
  // version line follows in every case. 1; 0 only without a writer or slab.
  static int CreateJss(CJuXingBanJiSuan& js, int form, CRTF* rtf);
  // 1, or 0 when the calculation failed (the book then stops after its
  // conditions).
  static int CreateJss_Brief(CJuXingBanJiSuan& js, CRTF* rtf);
  static int CreateJss_Detail(CJuXingBanJiSuan& js, CRTF* rtf);
  // The short- and long-term stiffness derivation of the detailed book. It
  // works on copies of the slab and its result, so that nothing the book
  // prints afterwards, and nothing a later check reads, changes. 1.
  static int CreateJss_Blong(CJuXingBanJiSuan& js, CRTF* rtf);
};

// The local time as "YYYY-MM-DD HH:MM:SS".
CString GetTimeString();
CString FormatTimeString(const std::tm& t);
