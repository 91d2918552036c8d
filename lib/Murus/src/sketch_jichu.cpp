// Foundations under the base of the gravity-family walls in the calculation
// sketch, and their dimensions.
#include <algorithm>
#include <cmath>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "murus/sketch.h"
#include "murus/walls.h"
#include "sketch_util.h"

using murus::sketch::DimScale;
using murus::sketch::Fmt2;
using murus::sketch::Rad;

namespace {

// Base slope, toe steps and step-face batter of the wall standing on the foundation.
struct BaseOfWall {
  // Slope ratio of the base, as height over length: 0.1 means the base falls 0.1 m per metre from
  // toe to heel.
  float nb = 0;
  int steps = 0;
  // Batter as horizontal over vertical, in the same sense as the n handed to the drawing
  // functions.
  float s = 0;
};

// The cast checks the real class before any member of T is read. When it fails, the result is a
// level base without steps and with the wall's batter n. When m_bTaiJieMianPoTong is set, the step
// face takes n and the stored step batter is ignored.
template <class T>
BaseOfWall OwnBase(const CDTQ_Base* w, float n) {
  BaseOfWall b;
  b.s = n;
  if (auto* t = dynamic_cast<const T*>(w))
    b = {t->m_fJiDiPoLv, t->m_bTaiJie, t->m_bTaiJieMianPoTong ? n : t->m_fTaiJieMianPo};
  return b;
}

// The stored wall type says whose base the foundation sits on; a body of another class under that
// number lends nothing (its members are not that type's).
BaseOfWall WallBase(const CDTQ_Base* w, float n) {
  switch (w->m_nType) {
    case DTQ_ZHONGLI: return OwnBase<CDTQ_ZhongLi>(w, n);
    case DTQ_HENGZHONG: return OwnBase<CDTQ_HengZhong>(w, n);
    case DTQ_XIEHEBAN: return OwnBase<CDTQ_XieHeBan>(w, n);
    default: return BaseOfWall{0, 0, n};
  }
}

// Slopes under the tolerance are drawn straight in sketch coordinates. Steeper ones, of either
// sign, go through a turned temporary canvas.
bool Level(float nb) { return std::fabs(nb) < 0.00001f; }

// A temporary canvas in the toe's frame along an inclined base, placed into the
// sketch turned by the base angle.
// Its dimension sizes are a new canvas's own, not the sketch's (already scaled for their group).
std::unique_ptr<CBase_SGT> BaseFrame(const CBase_SGT* c) {
  // The caller owns the canvas and has to keep it until Place has inserted it. Nothing drawn on it
  // reaches the sketch before that.
  std::unique_ptr<CBase_SGT> t(NewMemDxf(c));
  t->New_MemDxf();
  t->m_DimStyle = DxfDimStyle{};
  t->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  t->Write_Tables();
  t->SetCurColor("3");
  return t;
}

void Place(CBase_SGT* c, const CBase_SGT& t, float xt, float yt, float a) {
  c->InsertDxf(&t, xt, yt, -a * 180 / 3.1415927f, 1, 1);
}

// Corners are in metres from the toe, and (xt, yt) is in millimetres. The modulo closes the
// outline: with n = 3 the lines are 0-1, 1-2 and 2-0. A count of zero draws nothing.
void Outline(CBase_SGT* c, int n, const float* x, const float* y, float xt, float yt) {
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    c->Draw_Line(xt + 1000 * x[i], yt + 1000 * y[i], xt + 1000 * x[j], yt + 1000 * y[j], 1.0f);
  }
}

}  // namespace

// (ax, ay) is the point where the anchor enters the ground, and a is its angle below the
// horizontal in radians. The bar is drawn in two strokes from that point, back up by the length
// back and down by Lb. The tangent below needs an angle clear of 90 degrees, which the caller has
// to ensure.
void murus::sketch::Anchor(CBase_SGT& c, float ax, float ay, float back, float Lb, float a, float D) {
  const float ca = std::cos(a), sa = std::sin(a);
  c.MoveTo(ax, ay);
  c.LineTo_Relative(-back * ca, back * sa);
  c.MoveTo(ax, ay);
  c.LineTo_Relative(Lb * ca, -Lb * sa);
  c.Push_ENV();
  c.SetCurColor("6");
  // Both hole sides start D / 2 vertically from the axis, so with equal lengths the end cap would
  // stand vertical. Making the upper side longer by t and the lower one shorter by t turns the cap
  // with the hole. For D = 100 and 45 degrees t is 50, and for a level anchor it is 0.
  const float t = std::tan(a) * D / 2;
  c.MoveTo(ax, ay + D / 2);
  c.LineTo_Relative(Lb * ca + t * ca, -Lb * sa - t * sa);
  const float ex = c.m_fCurX, ey = c.m_fCurY;  // the hole's end cap joins the two sides
  c.MoveTo(ax, ay - D / 2);
  c.LineTo_Relative(Lb * ca - t * ca, -Lb * sa + t * sa);
  c.LineTo(ex, ey);
  c.Pop_ENV();
}

// The result is 1 on every path here, also for a null argument or an unknown foundation type, so
// it can't tell a caller whether anything was drawn.
int Draw_JiChu_DTQ(CDTQ_Base* w, CBase_SGT* c, float n, float xt, float yt, float xh, float yh) {
  if (!w || !c) return 1;
  switch (w->m_nJiChuLeiXing) {
    case 1: return Draw_JiChu_HntDiBan_DTQ(w, c, n, xt, yt, xh, yh);
    case 2: return Draw_JiChu_TaiJie_DTQ(w, c, n, xt, yt, xh, yh);
    case 3: return Draw_JiChu_HuanTianTu_DTQ(w, c, n, xt, yt, xh, yh);
    case 4: return Draw_JiChu_MaoZhuang_DTQ(w, c, n, xt, yt, xh, yh);
    default: return 1;
  }
}

// The slab is traced from the toe: out and down to the cantilever end, down its end face, along
// the underside and up to the heel. With L = 1000, hr = 800 and he = 500 the points are (-1000,
// -300), (-1000, -800), the heel at -800 and the heel at 0. The heel height yh isn't used, since
// the toe and the base slope already fix it.
int Draw_JiChu_HntDiBan_DTQ(CDTQ_Base* w, CBase_SGT* c, float n, float xt, float yt, float xh, float yh) {
  if (!w || !c) return 1;
  const CDTQJc_HNTDiBan& d = w->m_JcHNTDiBan;
  const float L = 1000 * d.m_fXuanTiaoChang, hr = 1000 * d.m_fGenBuGao, he = 1000 * d.m_fDuanTouGao;
  const float bs = 1000 * d.m_fSunTouKuan, hs = 1000 * d.m_fSunTouGao;
  const BaseOfWall b = WallBase(w, n);
  // The key's front face carries on the face above it: the step face if the wall has toe steps,
  // otherwise the wall face itself.
  const float batter = b.steps ? b.s : n;
  c->Push_ENV();
  c->SetCurColor("3");
  if (Level(b.nb)) {
    c->MoveTo(xt, yt);
    c->LineTo_Relative(-L, he - hr);
    c->LineTo_Relative(0, -he);
    c->LineTo_Relative(L + xh - xt, 0);
    c->LineTo_Relative(0, hr);
    c->MoveTo(xt, yt);
    // The key is drawn only if both its width and height exceed 1 mm. Its width bs is measured at
    // the base, so the top edge is shorter by hs * batter, and the last stroke covers the rest of
    // the base to the heel.
    if (bs > 1 && hs > 1) {
      c->LineTo_Relative(hs * batter, hs);
      c->LineTo_Relative(bs - hs * batter, 0);
      c->LineTo_Relative(0, -hs);
      c->LineTo_Relative(xh - xt - bs, 0);
    }
  } else {
    // In the turned frame the base is measured along its slope. A horizontal width of 3000 at a
    // slope of 0.1 gives run = 3015, which puts the end back at xh once the canvas is turned.
    const float a = std::atan(b.nb), run = (xh - xt) / std::cos(a);
    auto t = BaseFrame(c);
    t->MoveTo(0, 0);
    t->LineTo_Relative(-L, he - hr);
    t->LineTo_Relative(0, -he);
    t->LineTo_Relative(run + L, 0);
    t->LineTo_Relative(0, hr);
    if (bs > 1 && hs > 1) {
      t->MoveTo(0, 0);
      // Seen from the turned frame the face leans less, by about the base slope. This is a
      // first-order value: batter 0.25 on a slope of 0.1 gives 0.15, where the exact rotation
      // gives 0.146.
      t->LineTo_Relative(hs * (batter - b.nb), hs);
      t->LineTo_Relative(bs - hs * (batter - b.nb), 0);
      t->LineTo_Relative(0, -hs);
      t->LineTo_Relative(run - bs, 0);
    }
    Place(c, *t, xt, yt, a);
  }
  c->Pop_ENV();
  (void)yh;
  return 1;
}

int Draw_JiChu_TaiJie_DTQ(CDTQ_Base* w, CBase_SGT* c, float, float xt, float yt, float xh, float) {
  if (!w || !c) return 1;
  CDTQJc_TaiJie& tj = w->m_JcTaiJie;
  const float B = (xh - xt) / 1000;
  float x[2 * CDTQJc_TaiJie::kMax + 4], y[2 * CDTQJc_TaiJie::kMax + 4];
  c->Push_ENV();
  c->SetCurColor("3");
  // This works on the wall's own data, not on a copy, and has to run before the corners are asked
  // for, so that they belong to the base width B.
  tj.Set_TaiJie_BH(B);
  // The clamp keeps Outline inside the two arrays and turns a negative count into an empty
  // outline.
  const int n = std::clamp(tj.GetJiaoDian(B, x, y), 0, 2 * CDTQJc_TaiJie::kMax + 3);
  Outline(c, n, x, y, xt, yt);
  const int na = std::clamp(tj.m_nMaoGanNum, 0, CDTQJc_TaiJie::kMax);
  for (int i = 0; i < na; ++i) {
    float hx = 0, hy = 0;
    if (!tj.GetMaoGanXY(B, i, hx, hy)) continue;
    // The limit of 89 degrees keeps the tangent in Anchor finite.
    const float al = Rad(std::clamp(tj.m_fMaoGanJiao[i], -89.f, 89.f));
    // The two lengths are stored in metres, while the hole diameter is used unscaled, as drawing
    // millimetres.
    const float Lk = 1000 * tj.m_fJiNeiChang[i], Lb = 1000 * tj.m_fMaoGuChang[i], D = tj.m_fMaoKongZhiJing;
    murus::sketch::Anchor(*c, xt + 1000 * hx, yt + 1000 * hy, Lk, Lb, al, D);
  }
  c->Pop_ENV();
  return 1;
}

int Draw_JiChu_HuanTianTu_DTQ(CDTQ_Base* w, CBase_SGT* c, float n, float xt, float yt, float xh, float yh) {
  if (!w || !c) return 1;
  const CDTQJc_HuanTianTu& h = w->m_JcHuanTianTu;
  const float C = 1000 * h.m_fC, Hc = 1000 * h.m_fH;
  const float tf = std::tan(Rad(std::clamp(h.m_fFai, 0.f, 89.f))), tb = std::tan(Rad(h.m_fKuoSanJiao));
  // On an inclined base the toe lies higher than the heel, so the toe side needs the extra depth
  // to reach the same bottom level. With yt - yh = 300 and Hc = 1000, Hl is 1300 and both sides
  // end at yh - 1000.
  const float Hl = Level(WallBase(w, n).nb) ? Hc : (yt - yh) + Hc;
  c->Push_ENV();
  c->SetCurColor("3");
  c->MoveTo(xt, yt);
  c->LineTo_Relative(-C, 0);
  c->LineTo_Relative(-tf * Hl, -Hl);
  c->MoveTo(xh, yh);
  c->LineTo_Relative(C, 0);
  c->LineTo_Relative(tf * Hc, -Hc);
  // The end points repeat those reached by the relative strokes above, so a change to either side
  // has to be made here as well.
  c->Draw_Line(xt - tf * Hl - C, yt - Hl, xh + tf * Hc + C, yh - Hc, 1.0f);
  c->Draw_Line(xt, yt, xh, yh, 1.0f);
  // The second pair of lines starts at the base edges themselves, without the ledge C, and leans
  // by m_fKuoSanJiao down to the same bottom.
  c->SetCurColor("1");
  c->MoveTo(xt, yt);
  c->LineTo_Relative(-tb * Hl, -Hl);
  c->MoveTo(xh, yh);
  c->LineTo_Relative(tb * Hc, -Hc);
  c->Pop_ENV();
  return 1;
}

int Draw_JiChu_MaoZhuang_DTQ(CDTQ_Base* w, CBase_SGT* c, float, float xt, float yt, float xh, float) {
  if (!w || !c) return 1;
  const CDTQJc_MaoZhuang& m = w->m_JcMaoZhuang;
  const float E = 1000 * m.m_fJinBian, hb = 1000 * m.m_fGao, Li = 1000 * m.m_fMaoRuJiChu, Dp = 1000 * m.m_fYouXiaoShenDu;
  const float D = m.m_fMaoKongZhiJing;
  c->Push_ENV();
  c->SetCurColor("3");
  // Without a cap thicker than 1 mm the outline is left out, but the anchor rows below are still
  // drawn.
  if (hb > 1) {
    float x[5], y[5];
    const int n = std::clamp(m.GetJiaoDian((xh - xt) / 1000, x, y), 0, 5);
    Outline(c, n, x, y, xt, yt);
  }
  const int rows = std::clamp(m.m_nPaiShu, 0, CDTQJc_MaoZhuang::kMax);
  for (int k = 0; k < rows; ++k) {
    // Row distances count from the cap's front edge, which lies E in front of the toe. With E =
    // 500 and a distance of 0.8 m the row stands at xt + 300.
    const float x = xt + 1000 * m.m_fJuBianYuan[k] - E;
    c->MoveTo(x, yt - hb + Li);
    // The bar starts Li above the cap's underside and ends Dp below it. The hole drawn next covers
    // only the part below the cap and stays open at the top.
    c->LineTo_Relative(0, -(Li + Dp));
    c->Push_ENV();
    c->SetCurColor("6");
    c->MoveTo(x - D / 2, yt - hb);
    c->LineTo_Relative(0, -Dp);
    c->LineTo_Relative(D, 0);
    c->LineTo_Relative(0, Dp);
    c->Pop_ENV();
  }
  c->Pop_ENV();
  return 1;
}

// ---------------------------------------------------------------- dimensions

int Draw_ChiCun_HntDiBan_DTQ(CDTQ_Base* w, CBase_SGT* c, float xt, float yt, float xh, float yh) {
  if (!w || !c) return 1;
  const CDTQJc_HNTDiBan& d = w->m_JcHNTDiBan;
  const float L = 1000 * d.m_fXuanTiaoChang, hr = 1000 * d.m_fGenBuGao, he = 1000 * d.m_fDuanTouGao;
  const float bs = 1000 * d.m_fSunTouKuan, hs = 1000 * d.m_fSunTouGao;
  // Only the base slope is needed here, so the batter passed in is a dummy.
  const float nb = WallBase(w, 0).nb;
  c->Push_ENV();
  DimScale(*c, 0.25f);
  if (Level(nb)) {
    c->Draw_Dim_Points(xt - L, yt - hr - 1000, xt, yt - hr - 1000, Fmt2(d.m_fXuanTiaoChang), 1, 1);
    c->Draw_Dim_Points(xh + 1000, yh, xh + 1000, yh - hr, Fmt2(d.m_fGenBuGao), 0, 0);
    c->Draw_Dim_Points(xt - L - 1000, yt - hr, xt - L - 1000, yt - hr + he, Fmt2(d.m_fDuanTouGao), 1, 0);
    c->Draw_Dim_Points(xt, yt - hr - 1000, xt + bs, yt - hr - 1000, Fmt2(d.m_fSunTouKuan), 1, 1);
    c->Draw_Dim_Points(xh + 1000, yt + hs, xh + 1000, yt, Fmt2(d.m_fSunTouGao), 0, 0);
  } else {
    const float a = std::atan(nb), xd = (xh - xt) / std::cos(a) + 1000;
    auto t = BaseFrame(c);
    // The scaling set on the sketch doesn't reach the temporary canvas, so it is set again here.
    DimScale(*t, 0.25f);
    t->Draw_Dim_Points(-L, -hr - 1000, 0, -hr - 1000, Fmt2(d.m_fXuanTiaoChang), 1, 1);
    t->Draw_Dim_Points(xd, 0, xd, -hr, Fmt2(d.m_fGenBuGao), 0, 0);
    t->Draw_Dim_Points(-L - 1000, -hr, -L - 1000, -hr + he, Fmt2(d.m_fDuanTouGao), 1, 0);
    t->Draw_Dim_Points(0, -hr - 1000, bs, -hr - 1000, Fmt2(d.m_fSunTouKuan), 1, 1);
    t->Draw_Dim_Points(xd, hs, xd, 0, Fmt2(d.m_fSunTouGao), 0, 0);
    Place(c, *t, xt, yt, a);
  }
  c->Pop_ENV();
  return 1;
}

int Draw_ChiCun_TaiJie_DTQ(CDTQ_Base* w, CBase_SGT* c, float xt, float yt, float xh, float) {
  if (!w || !c) return 1;
  // The widths are the stored ones: the foundation drawing fitted the last to the same base.
  CDTQJc_TaiJie& tj = w->m_JcTaiJie;
  const float B = (xh - xt) / 1000;
  const int steps = std::clamp(tj.m_nJieShu, 0, CDTQJc_TaiJie::kMax);
  float Hs = 0;
  for (int i = 0; i < steps; ++i) Hs += 1000 * tj.m_fH[i];
  const float n = tj.m_fJiXiongPoDu, E = 1000 * tj.m_fJinBian, Eb = 1000 * tj.m_fZhongBian;
  c->Push_ENV();
  DimScale(*c, 0.25f);
  murus::sketch::RatioText(*c, xt - E, yt, xt - E - Hs * n, yt - Hs, n, 0);
  c->Draw_Dim_Points(xt, yt - 1000, xt - E, yt - 1000, Fmt2(tj.m_fJinBian), 0, 0);
  // The height chain stands 1200 to the left of the lowest front corner, so it clears the sloping
  // face at any depth. Each step then starts where the one before it ended.
  const float xc = xt - E - Hs * n - 1200;
  float y = yt;
  for (int i = 0; i < steps; ++i) {
    const float h = 1000 * tj.m_fH[i];
    c->Draw_Dim_Points(xc, y, xc, y - h, Fmt2(tj.m_fH[i]), 0, 1);
    y -= h;
  }
  // The width chain starts at the rear edge, Eb behind the heel, and runs towards the toe.
  float x = xh + Eb;
  const float yr = yt - Hs - 1400;
  for (int i = 0; i < steps; ++i) {
    const float b = 1000 * tj.m_fB[i];
    c->Draw_Dim_Points(x, yr, x - b, yr, Fmt2(tj.m_fB[i]), 0, 0);
    x -= b;
  }
  const int na = std::clamp(tj.m_nMaoGanNum, 0, CDTQJc_TaiJie::kMax);
  for (int i = 0; i < na; ++i) {
    float hx = 0, hy = 0;
    // The same test as in the foundation drawing, so an anchor that was not drawn gets no
    // dimension either.
    if (!tj.GetMaoGanXY(B, i, hx, hy)) continue;
    const float a = tj.m_fMaoGanJiao[i], th = Rad(a), Lb = 1000 * tj.m_fMaoGuChang[i];
    const float ax = xt + 1000 * hx, ay = yt + 1000 * hy;
    c->Draw_DimJiaoDu(ax, ay, -a, 0, Fmt2(a), 15);
    // The offset is square to the anchor and below it, with a length of 400 * cos(th). At 30
    // degrees it is (-173, -300).
    const float ox = -400 * std::sin(th) * std::cos(th), oy = -400 * std::cos(th) * std::cos(th);
    c->Draw_Dim_Points(ax + ox, ay + oy, ax + ox + Lb * std::cos(th), ay + oy - Lb * std::sin(th), Fmt2(Lb / 1000), 1,
                       1);
  }
  c->Pop_ENV();
  return 1;
}

int Draw_ChiCun_HuanTianTu_DTQ(CDTQ_Base* w, CBase_SGT* c, float xh, float yh) {
  if (!w || !c) return 1;
  const CDTQJc_HuanTianTu& h = w->m_JcHuanTianTu;
  const float C = 1000 * h.m_fC, Hc = 1000 * h.m_fH;
  c->Push_ENV();
  DimScale(*c, 0.25f);
  // Both dimensions are taken at the heel, where the depth is Hc itself even when the base is
  // inclined.
  c->Draw_Dim_Points(xh, yh - Hc - 1000, xh + C, yh - Hc - 1000, Fmt2(h.m_fC), 1, 1);
  c->Draw_Dim_Points(xh - 2000, yh, xh - 2000, yh - Hc, Fmt2(h.m_fH), 0, 0);
  c->Pop_ENV();
  return 1;
}

int Draw_ChiCun_MaoZhuang_DTQ(CDTQ_Base* w, CBase_SGT* c, float xt, float yt, float xh, float yh) {
  if (!w || !c) return 1;
  const CDTQJc_MaoZhuang& m = w->m_JcMaoZhuang;
  const float E = 1000 * m.m_fJinBian, hb = 1000 * m.m_fGao, Dp = 1000 * m.m_fYouXiaoShenDu;
  c->Push_ENV();
  DimScale(*c, 0.25f);
  c->Draw_Dim_Points(xh + 2000, yh - hb - Dp, xh + 2000, yh - hb, Fmt2(m.m_fYouXiaoShenDu), 1, 1);
  c->Draw_Dim_Points(xt - E, yt - hb - 1000, xt, yt - hb - 1000, Fmt2(m.m_fJinBian), 1, 1);
  c->Draw_Dim_Points(xh + 2000, yh - hb, xh + 2000, yh, Fmt2(m.m_fGao), 1, 1);
  const int rows = std::clamp(m.m_nPaiShu, 0, CDTQJc_MaoZhuang::kMax);
  const float y = yt - hb - Dp - 1000;
  float prev = 0;
  for (int k = 0; k < rows; ++k) {
    const float d = 1000 * m.m_fJuBianYuan[k];
    // Stored distances all count from the cap edge, but the text shows the gap to the row before.
    // Rows at 0.5 and 1.3 read 0.50 and 0.80, which needs them stored in ascending order.
    c->Draw_Dim_Points(xt - E + prev, y, xt - E + d, y, Fmt2((d - prev) / 1000), 1, 1);
    prev = d;
  }
  c->Pop_ENV();
  return 1;
}
