// The plate construction sheets: one A2 sheet per plate type composed of its
// views, its dimension and bar drawings and the bar table of all types.
#include <algorithm>
#include <memory>

#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_ban_sheet.h"
#include "pilex/sgt_ban_tab.h"
#include "sgt_io.h"

namespace {

constexpr float kSheet = 100;  // the sheets' scale

// An inset drawn at its own scale, measured in sheet units.
struct Inset {
  std::unique_ptr<CPenSGT> pen = std::make_unique<CPenSGT>(nullptr);
  float k = 1;
  CFRect R;
  float W() const { return R.Width(); }
  float H() const { return R.Height(); }
};

template <class Fn>
Inset Draw(float scale, Fn fn) {
  Inset p;
  p.pen->SetCurBiLi(scale);
  fn(p.pen.get());
  p.k = kSheet / scale;
  const CFRect r = p.pen->GetFRect();
  p.R = CFRect(r.left * p.k, r.top * p.k, r.right * p.k, r.bottom * p.k);
  return p;
}

void Put(CPenSGT* sheet, const Inset& p, float x, float y) { sheet->InsertDxf(p.pen.get(), x, y, 0, p.k, p.k); }

template <class V>
V ViewOf(const CZM_Ban_ChiCun& c) {
  V v;
  v.SetChiCun(c);
  return v;
}

void Border(CPenSGT* pen, float left) {
  pen->Draw_Border(594.0f, 420.0f, -pen->GetAbsLength(left), -pen->GetAbsLength(80), 0, 0, true, 0, 0, 200, 40,
                   nullptr, nullptr, nullptr, true, 0, 3, 25, 5, nullptr);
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
  pen->InsertDxf(&Q, x, y, 0, 1, 1);
  return 1;
}

int CZM_SGT_Ban::DrawSGT_ZhiBan(CPenSGT* pen) {
  if (!pen || !m_pData) return 0;
  const CZM_Ban_ChiCun& c = *m_pChiCun;
  const float n = c.m_fBiLi_BuZhi, g = pen->GetAbsLength(20);
  Put(pen, Draw(n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_BeiMian>(c).DrawSGT_Zhi(p); }), 0, 0);
  CFRect S = pen->GetFRect();
  Put(pen, Draw(n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ZhouMian_Gong>(c).DrawSGT_ZhiBan(p); }), 0, S.bottom + 2 * g);
  S = pen->GetFRect();
  const float Yf = S.bottom + 2 * g;
  Put(pen, Draw(n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ZhengMian>(c).DrawSGT_Zhi(p); }), 0, Yf);
  S = pen->GetFRect();
  const float X2 = S.right + g;
  Put(pen, Draw(n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_PingMian_Zhiban>(c).DrawSGT(p); }), 0, S.bottom + 2 * g);
  S = pen->GetFRect();
  Put(pen, Draw(n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_HengDuanMian>(c).DrawSGT(p); }), S.right + 3 * g, Yf);
  S = pen->GetFRect();
  const Inset dim = Draw(c.m_fBiLi_ChiCun, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ChiCun_ZhiBan>(c).DrawSGT(p); });
  const float Hd = dim.H();
  Put(pen, dim, X2, S.bottom - 2 * Hd / 3);
  Put(pen, Draw(kSheet, [&](CPenSGT* p) { pilex::SgtBanTable(*m_pData, m_BanData).DrawTable(p, 0, 0); }), X2, Hd);
  const Inset bars = Draw(c.m_fBiLi_GangJin, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_GangJin_ZhiBan>(c).DrawSGT(p); });
  Put(pen, bars, X2 + 2 * g, bars.H() + Hd + 1.5f * g);
  Border(pen, 100);
  return 1;
}

int CZM_SGT_Ban::DrawSGT_HuBan(CPenSGT* pen) {
  if (!pen || !m_pData) return 0;
  const CZM_Ban_ChiCun& c = *m_pChiCun;
  const float n = c.m_fBiLi_BuZhi, g = pen->GetAbsLength(20);
  // Views drawn on the inner chord, and the plan about its chord's middle,
  // are moved to stand over the plate length.
  const float dB = (c.m_fBanChang - c.m_fNeiXian) / 2 / n * kSheet, dH = c.m_fBanChang / 2 / n * kSheet;
  Put(pen, Draw(n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_BeiMian>(c).DrawSGT_Hu(p); }), dB, 0);
  CFRect S = pen->GetFRect();
  const float Xb = S.right;
  Put(pen, Draw(n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ZhouMian_Gong>(c).DrawSGT(p); }), 0, S.bottom + 2 * g);
  S = pen->GetFRect();
  const float Yf = S.bottom + 2 * g;
  Put(pen, Draw(n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ZhengMian>(c).DrawSGT_Hu(p); }), dB, Yf);
  S = pen->GetFRect();
  Put(pen, Draw(n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_HengDuanMian>(c).DrawSGT(p); }), S.right + 2 * g, Yf);
  S = pen->GetFRect();
  Put(pen, Draw(n, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_PingMian_Huban>(c).DrawSGT(p); }), dH, S.bottom + 0.5f * g);
  S = pen->GetFRect();
  const Inset dim = Draw(c.m_fBiLi_ChiCun, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_ChiCun_HuBan>(c).DrawSGT(p); });
  Put(pen, dim, Xb + 3 * g + dim.W() / 2, S.bottom - dim.H() + g);
  const float Yd = S.bottom - dim.H(), X3 = Xb + 2 * g + dim.W() / 2;
  const Inset bars = Draw(c.m_fBiLi_GangJin, [&](CPenSGT* p) { ViewOf<CZM_SGT_Ban_GangJin_HuBan>(c).DrawSGT(p); });
  Put(pen, bars, X3 + 2 * g, Yd - bars.H() / 2 - g);
  const float Yr = Yd - bars.H() - 2 * g;
  Put(pen, Draw(kSheet, [&](CPenSGT* p) { pilex::SgtBanTable(*m_pData, m_BanData).DrawTable(p, 0, 0); }), Xb + g,
      Yr - 1.5f * g);
  Border(pen, 60);
  return 1;
}
