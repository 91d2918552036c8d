// The 2002 rectangle under biaxial eccentric compression with unequal bars:
// the symmetric design first, then a growth search from the two uniaxial
// asymmetric designs that raises whichever face gains most; the cheaper
// result is kept. Biaxial tension with unequal bars is refused.
#include "calcore/Column2002Asym.h"
#include "col_biaxial_trials.h"

PJ_COLUMN_SPY_FDC_2002::PJ_COLUMN_SPY_FDC_2002() : m_fAsX1(0), m_fAsY1(0) {}

PJ_COLUMN_SPY_FDC_2002::~PJ_COLUMN_SPY_FDC_2002() = default;

void PJ_COLUMN_SPY_FDC_2002::Dan_PianLaYa(float b_, float h_, float l0_, float M, float N_, float* pAs,
                                          float* pAs1) {
  Col2002_PianLaYa_FDC(*this, b_, h_, l0_, M, N_, pAs, pAs1);
}

void PJ_COLUMN_SPY_FDC_2002::Shuang_PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  const BiaxialTrialEdition ed{2, "7.3.14-3", "7.3.6", fy};
  BiaxialUnequalDesign(
      *this, ed, N > 0, [this](float* sx, float* sy) { return SymmetricTrials(sx, sy, 0); },
      [this](const char* text) { ReportUnmet(text); }, vsWan);
}

void PJ_COLUMN_SPY_FDC_2002::PianLaYa() {
  BiaxialUnequalRatios<PJ_COLUMN_SPY_FDC_2002>(
      *this, IsShouLa, &PJ_COLUMN_SPY_FDC_2002::m_fRouMinAll3, [this] { PJ_COLUMN_SPY_2002::PianLaYa(); },
      [this](int k, const char* fmt, float x, float y) { SetMsg(k, fmt, x, y); });
}
