// The plate construction sheets: one A2 sheet per plate type composed of its
// views, its dimension and bar drawings and the bar table of all types.
#include <algorithm>
#include <functional>
#include <memory>

#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_ban_sheet.h"
#include "pilex/sgt_ban_tab.h"
#include "sgt_io.h"

namespace {

constexpr float kSheet = 100;  // the sheets' scale

// The sheet is composed by the views' extents: a left column rising from the
// back view, the cross-section level with the front view, and a right column
// falling from the top in drawing order; wide plates or large scales then
// still fit the border.
struct Layout {
  CPenSGT* pen;
  float g;
  // Views of the plate's length keep their own origin's x so that they stay
  // aligned with one another; each stands a gap above the column. The level
  // its origin was given.
  float Rise(float scale, float dx, float gap, const std::function<void(CPenSGT*)>& draw) const {
    const CFRect S = pen->GetFRect();
    const bool first = pen->GetEntityCount() == 0;
    float level = 0;
    pilex::SgtInsertView(pen, kSheet, scale, draw, [&](const CFRect& r, float& x, float& y) {
      x = dx;
      y = level = first ? 0 : S.bottom + gap - r.top;
    });
    return level;
  }
  // Beside what the sheet holds, its origin at the level y.
  void Beside(float scale, float y0, const std::function<void(CPenSGT*)>& draw) const {
    const CFRect S = pen->GetFRect();
    pilex::SgtInsertView(pen, kSheet, scale, draw, [&](const CFRect& r, float& x, float& y) {
      x = S.right + g - r.left;
      y = y0;
    });
  }
  // The right column, its left edge at x0, each view below the one before.
  void Fall(float scale, float x0, float& top, const std::function<void(CPenSGT*)>& draw) const {
    const CFRect r = pilex::SgtInsertView(pen, kSheet, scale, draw, [&](const CFRect& v, float& x, float& y) {
      x = x0 - v.left;
      y = top - v.bottom;
    });
    top -= r.Height() + g;
  }
};

template <class V>
V ViewOf(const CZM_Ban_ChiCun& c) {
  V v;
  v.SetChiCun(c);
  return v;
}

}  // namespace

CZM_SGT_Ban::CZM_SGT_Ban() : m_pChiCun(std::make_unique<CZM_Ban_ChiCun>()) {}
CZM_SGT_Ban::~CZM_SGT_Ban() = default;

int CZM_SGT_Ban::DrawSGTBan(CPenSGT* pen, float x, float y) {
  if (!pen || !m_pData) return 0;
  const int types = std::clamp(m_pData->m_Ban.m_nKindNum, 0, 5);
  if (types == 0) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(kSheet);
  const float A = pen->GetAbsLength(200);
  for (int i = 0; i < types; ++i) {
    CPenSGT P(nullptr);
    P.SetCurBiLi(kSheet);
    DrawSGTBan_one(&P, i, x, y);
    // Each sheet by its border beside what the pen holds already, their
    // lower edges in line.
    const CFRect E = P.GetFRect();
    const CFRect M = pen->GetFRect();
    const bool first = pen->GetEntityCount() == 0;
    pen->InsertDxf(&P, first ? 0 : M.right + A - E.left, first ? 0 : M.top - E.top, 0, 1, 1);
  }
  return types;
}

int CZM_SGT_Ban::DrawSGTBan_one(CPenSGT* pen, int i, float x, float y) {
  if (!pen || !m_pData) return 0;
  CPenSGT Q(nullptr);
  Q.SetCurBiLi(kSheet);
  *m_pChiCun = pilex::SgtBanChiCun(*m_pData, m_BanData, i);
  // An arch without a rise is a straight plate: it has no arc to draw.
  if (m_pData->m_Ban.m_nLeiXing == 1 && m_pChiCun->m_fShiGao > 0) {
    m_pChiCun->m_bHuBan = 1;
    DrawSGT_HuBan(&Q);
  } else {
    m_pChiCun->m_bHuBan = 0;
    DrawSGT_ZhiBan(&Q);
  }
  // The note goes under the views, inside the border that is fitted last.
  const CFRect E = Q.GetFRect();
  const float a = Q.GetAbsLength(20), xn = (E.left + E.right) / 2 + 6 * a;
  Q.Draw_Text(2, xn, E.top - a, 0, "说明:", "BL");
  CString note;
  note.Format("    按第%d类板尺寸绘制, 单位为cm.", i + 1);
  Q.Draw_Text(1, xn, E.top - 1.5f * a, 0, note.GetString(), "BL");
  pilex::SgtFitBorder(&Q);
  pen->InsertDxf(&Q, x, y, 0, 1, 1);
  return 1;
}

int CZM_SGT_Ban::DrawSGT_ZhiBan(CPenSGT* pen) {
  if (!pen || !m_pData) return 0;
  const CZM_Ban_ChiCun& c = *m_pChiCun;
  const float n = c.m_fBiLi_BuZhi;
  const Layout L{pen, pen->GetAbsLength(20)};
  L.Rise(n, 0, 0, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_BeiMian>(c).DrawSGT_Zhi(p); });
  L.Rise(n, 0, L.g / 2, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ZhouMian_Gong>(c).DrawSGT_ZhiBan(p); });
  const float Yf = L.Rise(n, 0, L.g / 2, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ZhengMian>(c).DrawSGT_Zhi(p); });
  L.Rise(n, 0, L.g / 2, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_PingMian_Zhiban>(c).DrawSGT(p); });
  L.Beside(n, Yf, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_HengDuanMian>(c).DrawSGT(p); });
  const CFRect S = pen->GetFRect();
  float top = S.bottom;
  const float X2 = S.right + L.g;
  L.Fall(c.m_fBiLi_ChiCun, X2, top, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ChiCun_ZhiBan>(c).DrawSGT(p); });
  L.Fall(kSheet, X2, top, [&](CPenSGT* p) { pilex::SgtBanTable(*m_pData, m_BanData).DrawTable(p, 0, 0); });
  L.Fall(c.m_fBiLi_GangJin, X2, top, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_GangJin_ZhiBan>(c).DrawSGT(p); });
  return 1;
}

int CZM_SGT_Ban::DrawSGT_HuBan(CPenSGT* pen) {
  if (!pen || !m_pData) return 0;
  const CZM_Ban_ChiCun& c = *m_pChiCun;
  const float n = c.m_fBiLi_BuZhi;
  const Layout L{pen, pen->GetAbsLength(20)};
  // Views drawn on the inner chord, and the plan about its chord's middle,
  // are moved to stand over the plate length.
  const float dB = (c.m_fBanChang - c.m_fNeiXian) / 2 / n * kSheet, dH = c.m_fBanChang / 2 / n * kSheet;
  L.Rise(n, dB, 0, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_BeiMian>(c).DrawSGT_Hu(p); });
  L.Rise(n, 0, L.g / 2, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ZhouMian_Gong>(c).DrawSGT(p); });
  const float Yf = L.Rise(n, dB, L.g / 2, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ZhengMian>(c).DrawSGT_Hu(p); });
  L.Beside(n, Yf, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_HengDuanMian>(c).DrawSGT(p); });
  L.Rise(n, dH, L.g / 2, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_PingMian_Huban>(c).DrawSGT(p); });
  const CFRect S = pen->GetFRect();
  float top = S.bottom;
  const float X2 = S.right + L.g;
  L.Fall(c.m_fBiLi_ChiCun, X2, top, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ChiCun_HuBan>(c).DrawSGT(p); });
  L.Fall(c.m_fBiLi_GangJin, X2, top, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_GangJin_HuBan>(c).DrawSGT(p); });
  L.Fall(kSheet, X2, top, [&](CPenSGT* p) { pilex::SgtBanTable(*m_pData, m_BanData).DrawTable(p, 0, 0); });
  return 1;
}
