// The cut slope behind a building-slope wall as the Rankine engine keeps it:
// found on the slope line, cut where the imaginary back crosses its face, and
// turned into the strip surcharges of the face and the top platform.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "murus/dtq_base.h"
#include "murus/jpdtq.h"
#include "murus/tuyali.h"

namespace {
// Cohesion, friction angle and unit weight of the fill, thickness-weighted over the height H when
// it is layered (the last layer reaching below it).
void WeightedSoil(const CDTQ_Base& m, float H, float& c, float& fai, float& gama) {
  c = m.m_fTianTu_C, fai = m.m_fTianTu_Fai, gama = m.m_fTianTu_Gama;
  if (!m.m_bFenCengTianTu) return;
  const int n = std::clamp(m.m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng);
  H = std::max(H, 0.001f);
  float top = 0;
  c = fai = gama = 0;
  for (int i = 0; i < n && top < H; ++i) {
    const float t = i == n - 1 ? H - top : std::min(m.m_TuCeng[i].m_fHou, H - top);
    c += t * m.m_TuCeng[i].m_fC, fai += t * m.m_TuCeng[i].m_fFai, gama += t * m.m_TuCeng[i].m_fGama;
    top += t;
  }
  c /= H, fai /= H, gama /= H;
}
}  // namespace

int CMurusTuYaLi_LangKen::ConvertPxToJKFangPo(CDTQ_Base* m) {
  const int n = std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  const CPoMianXianDuan* s = m->m_PoXian;
  int count = 0;
  for (int i = 0; i < n && count < 2; ++i) {
    if (s[i].IsHor() && i + 1 < n && s[i + 1].IsSlope()) {
      // A face after a platform: with the top platform when one follows; a vertical step after
      // the face leaves the face to the rule below.
      if (i + 2 < n && s[i + 2].IsHor()) {
        i = SetFangPo(m, count++, s[i].m_fDx, s[i].m_fDy, s[i + 1].m_fDx, s[i + 1].m_fDy, s[i + 2].m_fDx,
                      s[i + 2].m_fDy, i + 1);
      } else if (i + 2 >= n || s[i + 2].IsSlope()) {
        i = SetFangPo(m, count++, s[i].m_fDx, s[i].m_fDy, s[i + 1].m_fDx, s[i + 1].m_fDy, 0, 0, i + 1);
      }
    } else if (s[i].IsSlope()) {
      const bool prev = i > 0 && s[i - 1].IsHor(), nxt = i + 1 < n && s[i + 1].IsHor();
      i = SetFangPo(m, count++, prev ? s[i - 1].m_fDx : 0, prev ? s[i - 1].m_fDy : 0, s[i].m_fDx, s[i].m_fDy,
                    nxt ? s[i + 1].m_fDx : 0, nxt ? s[i + 1].m_fDy : 0, nxt ? i + 1 : i);
    }
  }
  m_nFangPo = count < 2 ? count : 1;
  return count;
}

int CMurusTuYaLi_LangKen::SetFangPo(CDTQ_Base* m, int k, float b1, float h1, float b2, float h2, float b3, float h3,
                                    int next) {
  if (k >= 1) {
    m_bFangPoDuo = 1;
    return next;
  }
  if (!m->IsJPDTQ()) return 0;
  m_bFangPoDuo = 0;
  m_fFangPo_B0 = b1;
  m_fFangPo_H = h1 + h2 + h3;
  m_fFangPo_BDing = std::fabs(h3) < 0.00001f ? b3 : 0;
  m_fFangPo_PoLv = std::fabs(h2) <= 0.00001f ? 0.001f : b2 / h2;
  if (b1 <= FangPo_B(m)) SplitFangPo(m, 0);
  return next;
}

int CMurusTuYaLi_LangKen::SplitFangPo(CDTQ_Base* m, int) {
  if (!m->IsJPDTQ()) return 0;
  const float B = FangPo_B(m);
  float x, y;
  const float x1 = m_fFangPo_B0, x2 = m_fFangPo_B0 + m_fFangPo_H * m_fFangPo_PoLv;
  if (!JH_GetInterPoint_LineSection(x1, 0.0f, x2, m_fFangPo_H, B, -99.0f, B, 99.0f, x, y, 0.00001f)) return 0;
  m_fFangPoSplit_Y = y, m_fFangPo_B0 = 0, m_fFangPo_H -= y, m_bFangPoSplit = 1;
  return 1;
}

int CMurusTuYaLi_LangKen::ConvertFpToJKCz(CDTQ_Base*, int* types, float* values, float* dists, float* widths,
                                          float* offsets) {
  int n = 0;
  auto put = [&](int type, const FangPoCz& c) {
    types[n] = type, values[n] = c.q, dists[n] = c.d, widths[n] = c.w, offsets[n] = 0;
    ++n;
  };
  if (std::fabs(m_CzDing.q) > 0.00001f) put(2, m_CzDing);
  if (std::fabs(m_CzPo.q) > 0.00001f) put(4, m_CzPo);
  return n;
}

int CMurusTuYaLi_LangKen::GetKeyPtPlus(CDTQ_Base* m, float H, std::vector<float>& keys) {
  keys.clear();
  if (m && m_fFangPoSplit_Y >= 0.00001f) {
    // The key lists over the wall and over the wall plus the cut part of the face are built for
    // the state they leave (the back's offset and the cut-slope record) and not kept.
    std::vector<float> wall, cut;
    GetKeyPt(m, H, wall);
    GetKeyPt(m, H + m_fFangPoSplit_Y, cut);
  }
  return 0;
}

int CMurusTuYaLi_LangKen::Get_FangPoX_ZuoTuFa(CDTQ_Base* m, std::vector<float>& Z, std::vector<float>& P) {
  Z.clear(), P.clear();
  if (!m || !m->IsJPDTQ()) return 0;
  const float tol = 0.00001f;
  const float Hw = m_fH + std::floor(m_fFangPoSplit_Y / m_fPouFen) * m_fPouFen;
  // The weighted soil over the wall height and the highest point of the slope line.
  float c, fai, gama;
  FangPo_Soil(m, c, fai, gama);
  float poGao = m->m_bPoQiQiangBei ? -m->m_fPoQiShenDu : 0, y = poGao;
  if (auto* jp = dynamic_cast<CJPDTQ_Base*>(m)) {
    poGao = jp->GetPoGao();
  } else {
    // Without the model's own height the line's highest point stands in for it.
    for (int i = 0; i < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i)
      y += m->m_PoXian[i].m_fDy, poGao = std::max(poGao, y);
  }
  const float K = std::pow(std::tan((45 - fai / 2) * 3.1415927f / 180), 2), c2 = 2 * c * std::sqrt(K);
  Z.push_back(0), P.push_back(0);
  float mr = m_fFangPo_PoLv;
  const bool vertical = mr >= -tol && mr <= tol;
  if (vertical) mr = tol;
  const bool flat = std::fabs(m_fFangPo_BDing) < tol;
  // A vertical face extended downward never reaches the wall back: the inclined-ground line
  // starts at the top.
  const float t = vertical ? 0 : m_fFangPo_B0 / mr, D = Hw - t;
  const float alfa = Get_FPZT_Alf(mr, fai);
  const float sx1 = 0, sy1 = -t, sx2 = std::fabs(D) * gama * alfa, sy2 = -Hw;
  int found = 0;
  float x, yy;
  found = JH_GetInterPoint_LineSection(sx1, sy1, sx2, sy2, -c2, 0.0f, K * gama * Hw - c2, -Hw, x, yy, tol);
  if (found) Z.push_back(yy), P.push_back(x);
  float base = sx2;
  if (!flat) {
    const float lx1 = -c2, ly1 = poGao, lx2 = K * gama * (Hw + m_fFangPo_H) - c2, ly2 = -Hw;
    found = JH_GetInterPoint_LineSection(sx1, sy1, sx2, sy2, lx1, ly1, lx2, ly2, x, yy, tol);
    if (found) Z.push_back(yy), P.push_back(x);
    base = lx2;
  }
  Z.push_back(-Hw), P.push_back(base);
  return found ? 1 : 0;
}

void CMurusTuYaLi_LangKen::FangPo_Soil(CDTQ_Base* m, float& c, float& fai, float& gama) {
  if (auto* jp = m->IsJPDTQ() ? dynamic_cast<CJPDTQ_Base*>(m) : nullptr) {
    CDTQ_TuCeng mean;
    jp->JiaQuanTuCeng(&mean);
    c = mean.m_fC, fai = mean.m_fFai, gama = mean.m_fGama;
    return;
  }
  WeightedSoil(*m, m_fH, c, fai, gama);
}

int CMurusTuYaLi_LangKen::Get_FangPoX_ChaoZaiFa(CDTQ_Base* m, int, float& z1, float& z2, float& zH, float& q) {
  float c, fai, gama;
  FangPo_Soil(m, c, fai, gama);
  const float a = m_fFangPo_H, e = m_fFangPo_B0, H = m_fH;
  // The weight spreads from the face's toe and crest at 45 degrees (tan 45 = 1).
  z1 = a + e;
  z2 = m_fFangPo_PoLv > 0.001f ? a + (e + m_fFangPo_H * m_fFangPo_PoLv) : z1;
  q = z2 < H + 0.00001f || z2 - z1 <= 0.00001f ? gama * m_fFangPo_H : (H - z1) * gama * m_fFangPo_H / (z2 - z1);
  if (z1 >= H + 0.00001f) z1 = H;
  if (z2 >= H + 0.00001f) z2 = H;
  zH = H;
  return 1;
}
