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

// A piece drawn at 1:scale into a pen of its own, its origin copied to (x, y)
// of the sheet; the sheet's extents S as they were just before the copy, and
// the piece's own extents as it stands on the sheet.
struct Piece {
  CFRect S, r;
};
Piece Put(CPenSGT* sheet, float scale, const std::function<void(CPenSGT*)>& draw,
          const std::function<void(const CFRect& S, const CFRect& r, float& x, float& y)>& at) {
  Piece p{sheet->GetFRect(), {}};
  p.r = pilex::SgtInsertView(sheet, kSheet, scale, draw, [&](const CFRect& r, float& x, float& y) { at(p.S, r, x, y); });
  return p;
}

// The A2 border with its title block; its origin is fixed below and left of the
// views, which start at the sheet origin.
void Border(CPenSGT* pen, float left) {
  pen->Draw_Border(594.0f, 420.0f, -pen->GetAbsLength(left), -pen->GetAbsLength(80), 0, 0, true, 0, 0, 200, 40,
                   nullptr, nullptr, nullptr, true, 0, 3, 25, 5, nullptr);
}

// The model's plates are tabled in the columns of its plate kind, whichever
// sheet a type of them gets.
template <class T>
void TableOf(const CCapdesignData* model, const CZM_SGT_BanData& data, CPenSGT* pen) {
  T t;
  t.m_pData = model;
  t.m_pBanData = &data;
  t.DrawSGT(pen);
}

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
  pilex::SgtPenState state(pen);
  // The caller's pen takes the sheets as they are drawn, at the sheets' scale.
  pen->SetCurBiLi(kSheet);
  const float A = pen->GetAbsLength(200), a = pen->GetAbsLength(20);
  for (int i = 0; i < types; ++i) {
    CPenSGT P(nullptr);
    P.SetCurBiLi(kSheet);
    DrawSGTBan_one(&P, i, x, y);
    const CFRect E = P.GetFRect();
    const CFRect M = pen->GetFRect();
    pen->InsertDxf(&P, M.right + A, y, 0, 1, 1);
    const float xn = (E.right - E.left) / 2 + M.right + 6 * a;
    pen->Draw_Text(2, xn, y - 2 * a, 0, "说明:", "BL");
    CString note;
    note.Format("    按第%d类板尺寸绘制, 单位为cm.", i + 1);
    pen->Draw_Text(1, xn, y - 2.5f * a, 0, note.GetString(), "BL");
  }
  return 1;
}

int CZM_SGT_Ban::DrawSGTBan_one(CPenSGT* pen, int i, float x, float y) {
  if (!pen || !m_pData) return 0;
  CPenSGT Q(nullptr);
  Q.SetCurBiLi(kSheet);
  *m_pChiCun = pilex::SgtBanChiCun(*m_pData, m_BanData, i);
  // An arch without a rise has no centre: its arch dimensions would be
  // infinite, so it is drawn as the straight plate it is.
  if (m_pData->m_Ban.m_nLeiXing == 1 && m_pChiCun->m_fShiGao > 0) {
    m_pChiCun->m_bHuBan = 1;
    DrawSGT_HuBan(&Q);
  } else {
    m_pChiCun->m_bHuBan = 0;
    DrawSGT_ZhiBan(&Q);
  }
  pen->InsertDxf(&Q, x, y, 0, 1, 1);
  return 1;
}

void CZM_SGT_Ban::DrawTable(CPenSGT* pen) const {
  if (m_pData->m_Ban.m_nLeiXing == 1) TableOf<CZM_SGT_Ban_Tab_HuBan>(m_pData, m_BanData, pen);
  else TableOf<CZM_SGT_Ban_Tab_ZhiBan>(m_pData, m_BanData, pen);
}

int CZM_SGT_Ban::DrawSGT_ZhiBan(CPenSGT* pen) {
  if (!pen || !m_pData) return 0;
  const CZM_Ban_ChiCun& c = *m_pChiCun;
  const float n = c.m_fBiLi_BuZhi, g = pen->GetAbsLength(20);
  float Yf = 0, X2 = 0, Hd = 0;
  Put(pen, n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_BeiMian>(c).DrawSGT_Zhi(p); },
      [&](const CFRect&, const CFRect&, float& x, float& y) { x = 0, y = 0; });
  Put(pen, n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ZhouMian_Gong>(c).DrawSGT_ZhiBan(p); },
      [&](const CFRect& S, const CFRect&, float& x, float& y) { x = 0, y = S.bottom + 2 * g; });
  Put(pen, n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ZhengMian>(c).DrawSGT_Zhi(p); },
      [&](const CFRect& S, const CFRect&, float& x, float& y) { x = 0, y = Yf = S.bottom + 2 * g; });
  Put(pen, n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_PingMian_Zhiban>(c).DrawSGT(p); },
      [&](const CFRect& S, const CFRect&, float& x, float& y) {
        X2 = S.right + g;
        x = 0, y = S.bottom + 2 * g;
      });
  Put(pen, n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_HengDuanMian>(c).DrawSGT(p); },
      [&](const CFRect& S, const CFRect&, float& x, float& y) { x = S.right + 3 * g, y = Yf; });
  Put(pen, c.m_fBiLi_ChiCun, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ChiCun_ZhiBan>(c).DrawSGT(p); },
      [&](const CFRect& S, const CFRect& r, float& x, float& y) {
        Hd = r.Height();
        x = X2, y = S.bottom - 2 * Hd / 3;
      });
  // The table stands on the dimension drawing's height, not on its own.
  Put(pen, kSheet, [&](CPenSGT* p) { DrawTable(p); },
      [&](const CFRect&, const CFRect&, float& x, float& y) { x = X2, y = Hd; });
  Put(pen, c.m_fBiLi_GangJin, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_GangJin_ZhiBan>(c).DrawSGT(p); },
      [&](const CFRect&, const CFRect& r, float& x, float& y) { x = X2 + 2 * g, y = r.Height() + Hd + 1.5f * g; });
  Border(pen, 100);
  return 1;
}

int CZM_SGT_Ban::DrawSGT_HuBan(CPenSGT* pen) {
  if (!pen || !m_pData) return 0;
  const CZM_Ban_ChiCun& c = *m_pChiCun;
  const float n = c.m_fBiLi_BuZhi, g = pen->GetAbsLength(20);
  // Views drawn on the inner chord, and the plan about its chord's middle,
  // are moved to stand over the plate length.
  const float L = c.m_fBanChang, Li = c.m_fNeiXian;
  const float dB = ((L - Li) / 2) / n * kSheet, dH = (L / 2) / n * kSheet;
  float Xb = 0, Yf = 0, Yd = 0, X3 = 0, Yr = 0;
  Put(pen, n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_BeiMian>(c).DrawSGT_Hu(p); },
      [&](const CFRect&, const CFRect&, float& x, float& y) { x = dB, y = 0; });
  Put(pen, n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ZhouMian_Gong>(c).DrawSGT(p); },
      [&](const CFRect& S, const CFRect&, float& x, float& y) {
        Xb = S.right;
        x = 0, y = S.bottom + 2 * g;
      });
  Put(pen, n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ZhengMian>(c).DrawSGT_Hu(p); },
      [&](const CFRect& S, const CFRect&, float& x, float& y) { x = dB, y = Yf = S.bottom + 2 * g; });
  Put(pen, n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_HengDuanMian>(c).DrawSGT(p); },
      [&](const CFRect& S, const CFRect&, float& x, float& y) { x = S.right + 2 * g, y = Yf; });
  Put(pen, n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_PingMian_Huban>(c).DrawSGT(p); },
      [&](const CFRect& S, const CFRect&, float& x, float& y) { x = dH, y = S.bottom + 0.5f * g; });
  Put(pen, c.m_fBiLi_ChiCun, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ChiCun_HuBan>(c).DrawSGT(p); },
      [&](const CFRect& S, const CFRect& r, float& x, float& y) {
        const float Wd = r.Width(), Hd = r.Height();
        x = Xb + 3 * g + Wd / 2, y = S.bottom - Hd + g;
        Yd = S.bottom - Hd, X3 = Xb + 2 * g + Wd / 2;
      });
  Put(pen, c.m_fBiLi_GangJin, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_GangJin_HuBan>(c).DrawSGT(p); },
      [&](const CFRect&, const CFRect& r, float& x, float& y) {
        const float Hb = r.Height();
        x = X3 + 2 * g, y = Yd - Hb / 2 - g;
        Yr = Yd - Hb - 2 * g;
      });
  Put(pen, kSheet, [&](CPenSGT* p) { DrawTable(p); },
      [&](const CFRect&, const CFRect&, float& x, float& y) { x = Xb + g, y = Yr - 1.5f * g; });
  Border(pen, 60);
  return 1;
}
