/*
 * Picks the calculation class for a wall type number and runs it on the caller's model: types 0 to
 * 3 take a direct run, types 4 to 6 a design or check pass. Each run makes a fresh calculation
 * object, gives it the model and the book, and drops it after copying out its flag or case count.
 * Another type returns 0 without calculating.
 */
#include "murus/jpjs_run.h"

#include <memory>

#include "murus/jpjs_gegou.h"
#include "murus/jpjs_paizhuang.h"
#include "murus/jpjs_zhongli.h"

namespace murus {

namespace {

// The calculation objects are large: made on the heap, one per run.
template <class Calc>
int Direct(CJPDTQ_Base& m, CRTF* book, int* keyDesigned) {
  auto calc = std::make_unique<Calc>();
  calc->m_pJPDTQ = &m;
  calc->m_pRTF = book;
  const int ok = calc->JiSuan();
  if (keyDesigned) *keyDesigned = calc->m_bTuSunSheJiJieShu;
  return ok;
}

template <class Calc>
int AnchoredPass(CJPDTQ_Base& m, int designPass, CRTF* book, int& cases) {
  auto calc = std::make_unique<Calc>();
  calc->m_pJPDTQ = &m;
  // A design pass gets no book, so the report comes from the pass with designPass 0.
  calc->m_pRTF = designPass ? nullptr : book;
  calc->m_bMaoGanSheJi = designPass;
  const int ok = calc->JiSuan(nullptr);
  cases = calc->m_nZuHe;
  return ok;
}

}  // namespace

int RunGravityTypeWall(CJPDTQ_Base& m, int type, CRTF* book, int* keyDesigned) {
  if (keyDesigned) *keyDesigned = 0;
  switch (type) {
    case 0: return Direct<CJPDTQ_JiSuan_ZL>(m, book, keyDesigned);
    case 1: return Direct<CJPDTQ_JiSuan_HZ>(m, book, keyDesigned);
    case 2: return Direct<CJPDTQ_JiSuan_XB>(m, book, keyDesigned);
    case 3: return Direct<CJPDTQ_JiSuan_FB>(m, book, keyDesigned);
    default: return 0;
  }
}

// For another type, cases keeps the caller's value.
int RunAnchoredWallPass(CJPDTQ_Base& m, int type, int designPass, CRTF* book, int& cases) {
  switch (type) {
    case 4: return AnchoredPass<CJPDTQ_JiSuan_PZ>(m, designPass, book, cases);
    case 5: return AnchoredPass<CJPDTQ_JiSuan_BL>(m, designPass, book, cases);
    case 6: return AnchoredPass<CJPDTQ_JiSuan_GG>(m, designPass, book, cases);
    default: return 0;
  }
}

}  // namespace murus
