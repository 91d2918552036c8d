// The 2002 pile with unequal bars: the asymmetric column with the pile's
// shear rules.
#include <algorithm>

#include "calcore/Column2002Twist.h"

PJ_PILE_FDC_2002::PJ_PILE_FDC_2002() {
  m_bZhuang = 1;
  m_bAnZhuJian = 0;
}

PJ_PILE_FDC_2002::~PJ_PILE_FDC_2002() = default;

void PJ_PILE_FDC_2002::Dan_LaYaJian(float b_, float h_, float l0_, float V_, float N_, float* Asv,
                                    const char* label) {
  if (m_bAnZhuJian == 1) {
    PJ_COLUMN_2002::Dan_LaYaJian(b_, h_, l0_, V_, N_, Asv, label);
    return;
  }
  // The pile rules read and write only the 2002 column record, so they run
  // on a pile that holds a copy of it; flags, texts and shear variables come
  // back. (Asv points into this object and is written directly.)
  PJ_PILE_2002 pile;
  static_cast<PJ_COLUMN_2002&>(pile) = static_cast<const PJ_COLUMN_2002&>(*this);
  pile.m_bAnZhuJian = 0;
  pile.Dan_LaYaJian(b_, h_, l0_, V_, N_, Asv, label);
  std::copy(pile.flags, pile.flags + kColumnMsgCount, flags);
  for (int i = 0; i < kColumnMsgCount; ++i) std::copy(pile.msg[i], pile.msg[i] + kColumnMsgLen, msg[i]);
  vsJian = pile.vsJian;
}
