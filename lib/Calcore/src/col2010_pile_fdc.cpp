// The 2010 pile with unequal bars: the asymmetric column with the pile's
// shear rules, whose minimum stirrup ratio does not rise with the seismic
// grade.
#include "calcore/Column2010Asym.h"

PJ_PILE_FDC_2010::PJ_PILE_FDC_2010() {
  m_bZhuang = 1;
  m_bAnZhuJian = 0;
}

PJ_PILE_FDC_2010::~PJ_PILE_FDC_2010() = default;

void PJ_PILE_FDC_2010::Dan_LaYaJian(float b_, float h_, float l0_, float V_, float N_, float* Asv,
                                    const char* label) {
  if (m_bAnZhuJian == 1) {
    PJ_COLUMN_2010::Dan_LaYaJian(b_, h_, l0_, V_, N_, Asv, label);
    return;
  }
  Col2010_PileShear(*this, b_, h_, V_, Asv, 0.24f);
}
