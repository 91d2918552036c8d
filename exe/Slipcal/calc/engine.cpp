// The slice engine's own bookkeeping: the slice boundaries of a circle.
#include <cmath>
#include <vector>

#include "calc/SlipcalCalc.h"
#include "drawkit3d/geometry.h"

namespace slipcal {

int CTiaoFenFaBase::AddFenJieX(float x) {
  std::vector<float>& a = m_arrFenJieX;
  const int n = static_cast<int>(a.size());
  int lo = 0, hi = n - 1;
  auto near = [&](int i) { return std::fabs(a[static_cast<size_t>(i)] - x) < 0.00099f; };
  if (hi > 4) {
    for (int step = 0; step < 10 && hi - lo > 1; ++step) {
      const int mid = (lo + hi) / 2;
      if (near(mid)) return 0;
      if (a[static_cast<size_t>(mid)] > x) hi = mid;
      else lo = mid;
    }
  }
  for (int i = lo; i <= hi; ++i)
    if (near(i)) return 0;
  for (int i = lo; i < n; ++i)
    if (a[static_cast<size_t>(i)] > x) {
      a.insert(a.begin() + i, x);
      return 1;
    }
  a.push_back(x);
  return 1;
}

int CTiaoFenFaBase::GetTuTiaoHeZai(float, float, float, float, float, CWDTuTiaoLi* rec) {
  *rec = CWDTuTiaoLi();
  return 1;
}

int CTiaoFenFaBase::GetCFai(float x, float y, float* c, float* fai) {
  *c = *fai = 0.0f;
  *c = GetC(x, y);
  *fai = GetFai(x, y);
  return 1;
}

int CTiaoFenFaBase::GetJinDaiLi(int, float, float, float, float, float, float, float, float* t1, float* t2) {
  *t1 = *t2 = 0.0f;
  return 1;
}

int CTiaoFenFaBase::GetFuJiaLi(float, float, float, float* value, int* flag) {
  *flag = 0;
  *value = 0.0f;
  for (int k = 0; k < 2; ++k)
    if (std::fabs(m_fFuJiaLi[k]) > 0.00001f) *value += m_fFuJiaLi[k];
  return 1;
}

float CTiaoFenFaBase::GetJinDaiJiaoDu(int /*i*/, float xc, float yc, float /*r*/, float px, float py, float ox,
                                       float oy) {
  if (m_pData->m_nJinDaiLeiXing == 0 && m_pData->m_bJinDaiFangXiang == 0) return 0.0f;
  // Both directions are taken within one turn and their difference is brought
  // back by one turn only: a strip dipping steeply across the arc left of its
  // bottom reads as the negative angle its force is split by, not as its
  // complement to a full turn.
  const float twoPi = 6.2831853f;
  float beta = get_line_angle(xc, yc, px, py) - 1.5f * 3.14159265f - get_line_angle(px, py, ox, oy);
  if (beta < 0.0f) beta += twoPi;
  if (beta > twoPi) beta = twoPi - beta;
  return beta * 57.295776f;
}

float CTiaoFenFaBase::Get_JinDaiLi_InRange(int i, float xc, float yc, float r, float px, float py, float ox, float oy,
                                           float* t1, float* t2, int windowed) {
  *t1 = *t2 = 0.0f;
  if (!windowed) {
    GetJinDaiLi(i, xc, yc, r, px, py, ox, oy, t1, t2);
    return *t1;
  }
  // A crossing on the boundary of two windows belongs to the one on its left.
  const float a = get_line_angle(xc, yc, px, py);
  const bool inside = std::fabs(a - m_fJiaoMax) < 0.00001f ||
                      (a > m_fJiaoMin && a < m_fJiaoMax && std::fabs(a - m_fJiaoMin) >= 0.00001f);
  if (!inside) return 0.0f;
  GetJinDaiLi(i, xc, yc, r, px, py, ox, oy, t1, t2);
  m_fJinDaiSum1 += *t1;
  m_fJinDaiSum2 += *t2;
  return *t1;
}

}  // namespace slipcal
