// The cut slope behind a building-slope wall as the Rankine engine keeps it:
// found on the slope line, cut where the imaginary back crosses its face, and
// turned into the strip surcharges of the face and the top platform.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "murus/dtq_base.h"
#include "murus/tuyali.h"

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
  if (b1 <= Get_JXQB_B(m)) SplitFangPo(m, 0);
  return next;
}

int CMurusTuYaLi_LangKen::SplitFangPo(CDTQ_Base* m, int) {
  if (!m->IsJPDTQ()) return 0;
  const float B = Get_JXQB_B(m);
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

int CMurusTuYaLi_LangKen::GetKeyPtPlus(CDTQ_Base*, float, std::vector<float>& keys) {
  keys.clear();
  return 0;
}
