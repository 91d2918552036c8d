// Drawings of the anchored building-slope walls: plates, anchor rows, the column
// plan view and the anchor design sketch.
#include <algorithm>
#include <cmath>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"

namespace {

constexpr float kPi = 3.1415927f;
// Degrees to radians in the order the sketches write it: the degrees times pi, then over 180.
inline float Rad(float degrees) { return degrees * kPi / 180; }

// The format must hold exactly one floating-point conversion, since one double is passed: "t=%.2f"
// with 1.5 gives "t=1.50".
CString Fmt(const char* f, double v) {
  CString s;
  s.Format(f, v);
  return s;
}

CString Degrees(float v) {
  CString s;
  s.Format("%.2f%c", static_cast<double>(v), 127);
  return s;
}

// Text and arrows get the same absolute size. It stays in the canvas's style, so the callers here
// set it between Push_ENV and Pop_ENV.
void DimSizes(CBase_SGT* c, float size) { c->m_DimStyle.fTextSize = c->m_DimStyle.fArrowSize = size; }

}  // namespace

// Plates hang one under another from level y, and yc carries on from one type to the next. Heights
// are m_fKuan times 1000, while m_nHou goes to the canvas unscaled. Two plates of 0.5 from y = 0
// are placed at -500 and -1000.
int CJPDTQ_MaoGan_Base::Draw_Ban(CBase_SGT* c, float x, float y) {
  if (!c) return 0;
  c->Push_ENV();
  c->SetCurColor(2);
  float yc = y;
  // A count outside the table is cut to its bounds: a negative one draws nothing, a large one
  // stops at the last entry.
  const int types = std::clamp(m_Ban.m_nBanTypeNum, 0, CJPDTQ_Ban::kMaxTypes);
  for (int t = 0; t < types; ++t) {
    const CJP_BanTypeItem& b = m_Ban.m_BanType[t];
    for (int i = 0; i < b.m_nNum; ++i) {
      const float h = 1000 * b.m_fKuan;
      yc -= h;
      c->Draw_Rect_LB(static_cast<float>(b.m_nHou), h, x, yc, 0);
    }
  }
  c->Pop_ENV();
  return 1;
}

// Each m_fJianJu is measured from the row above, the first from y0. Spacings of 2 and 2.5 put the
// rows at y0 - 2000 and y0 - 4500, so changing one spacing also moves the rows below it.
int CJPDTQ_MaoGan_Base::Draw_MaoGan(CBase_SGT* c, float x0, float y0) {
  if (!c) return 0;
  c->Push_ENV();
  c->SetCurColor(1);
  float yc = y0;
  const int n = std::clamp(m_nMaoGanNum, 0, kMaxMaoGan);
  for (int i = 0; i < n; ++i) {
    const CJP_MaoGanItem& a = m_MaoGan[i];
    const float d = 1000 * a.m_fJianJu, al = Rad(a.m_fJiaoDu), Lf = 1000 * a.m_fZiYouL, La = 1000 * a.m_fMaoGuL;
    yc -= d;
    if (std::fabs(a.m_fYuJiaLi) > 0.0001f) {
      c->SetCurColor(2);
      c->DrawLineArrow(x0, yc, x0 + 2000, yc);
      c->Draw_Text(x0 + 2000, yc, 100, 0, Fmt(" %.3f", a.m_fYuJiaLi));
    }
    c->SetCurColor(1);
    c->MoveTo(x0, yc);
    // The sine is negated because m_fJiaoDu is measured downward from the horizontal. With Lf =
    // 5000, La = 4000 and 30 degrees the line ends about 7794 to the right and 4500 below its
    // start.
    c->PlineTo_Relative((Lf + La) * std::cos(al), -(Lf + La) * std::sin(al), 0, 0);
    // The rectangle is placed by its centre, half of La beyond the free length: 7000 along the
    // axis for Lf = 5000 and La = 4000.
    c->Draw_Rect_C(La, 200, x0 + (Lf + La / 2) * std::cos(al), yc - (Lf + La / 2) * std::sin(al), a.m_fJiaoDu, 0);
    DimSizes(c, 300);
    c->Draw_Dim_Points(x0 - 600, yc + d, x0 - 600, yc, Fmt("%.2f", a.m_fJianJu), 0, 1);
  }
  c->Pop_ENV();
  return 1;
}

int CJPDTQ_MaoGan_Base::Draw_QiangTi_CeMianTu(CJPDTQ_Base*, CBase_SGT* c, float, float, float*, float*) {
  return m_LiZhu.Draw_CeMian(c);
}

int CJPDTQ_MaoGan_Base::Draw_QiangTi_PingMianTu(CJPDTQ_Base*, CBase_SGT* c, float, float, float*, float*) {
  std::unique_ptr<CBase_SGT> plan(NewMemDxf(nullptr));
  plan->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  plan->SetCurStyle("HZ");
  m_LiZhu.Draw_PingMian(plan.get());
  // The plan is finished in its own drawing before it is inserted, with its origin at x = 0 and
  // the frame's top value. The column view draws below its origin, so the plan hangs down from
  // there.
  if (c) c->InsertDxf(plan.get(), 0, c->GetFRect().top, 0, 1, 1);
  return 1;
}

// Three equal columns stand one below another at the spacing p. The first starts 1000 below the
// origin: with b = 1 and a spacing of 3 the centres lie at -1500, -4500 and -7500. A round column
// uses its diameter as b.
int CJP_LiZhu::Draw_PingMian(CBase_SGT* c) const {
  if (!c) return 0;
  const float s = 1000;
  const bool rect = m_nShape == 1;
  const float b = rect ? m_fB : m_fD, h = rect ? m_fH : 0;
  const float cx = rect ? s * h / 2 : s * b / 2, y0 = -s * (b / 2 + 1), p = s * m_fJianJu;
  c->Push_ENV();
  c->SetCurColor(7);
  for (int j = 0; j < 3; ++j) {
    if (rect)
      c->Draw_Rect_C(s * h, s * b, cx, y0 - static_cast<float>(j) * p, 0, 0);
    else
      c->Draw_Circle(cx, y0 - static_cast<float>(j) * p, s * b / 2, 1000);
  }
  DimSizes(c, 500);
  for (int j = 0; j < 2; ++j)
    c->Draw_Dim_Points(-1000, y0 - static_cast<float>(j) * p, -1000, y0 - static_cast<float>(j + 1) * p,
                       Fmt("%.2f", m_fJianJu), 0, 1);
  // This measures the middle column, centred at y0 - p, over half of b to either side.
  c->Draw_Dim_Points(s * (b + 1), y0 - p + s * b / 2, s * (b + 1), y0 - p - s * b / 2, Fmt("%.2f", b), 1, 1);
  c->Pop_ENV();
  return 1;
}

int CJPDTQ_MaoGan_Base::Draw_MGJianTu(CJPDTQ_MaoGan_Base* wall, CBase_SGT* c) {
  if (!c || !wall) return 0;
  // The sketch's geometry stays in the wall's design object; the design is bound to the wall's
  // own rows first, so it never draws through rows of a copy that is gone.
  CJPDTQ_MaoGan_Base* w = wall;
  c->Push_ENV();
  float x[20] = {}, y[20] = {}, px[10] = {}, py[10] = {};
  // The outline query must come before the reads of m_fZhongX and m_fZhiX below, because it leaves
  // the toe and heel points in the model.
  w->GetQiangJiaoDian(x, y);
  const float Bx = 1000 * x[1], By = 1000 * y[1];
  const float Kx = 1000 * w->m_fZhongX, Ky = 1000 * w->m_fZhongY, Tx = 1000 * w->m_fZhiX, Ty = 1000 * w->m_fZhiY;
  const float hq = 1000 * w->Get_H_Qiang();
  w->Draw_QiangTi(w, c, 0, 0, px, py);
  w->Draw_HengPo_ShuiWei(w, c, Kx, Ky, hq, Tx, Ty);
  w->Draw_PoXian(w, c, Bx, By, 1);
  w->Draw_ChiCun(w, c, 0, 0);
  if (w->IsMaoGanDTQ()) {
    if (w->m_nBianPoType == JP_TUZHI) w->Draw_TuCeng_up(w, c, 0, 0);
    w->Draw_TuCeng_down(w, c, Kx, Ky);
  }
  CJP_MaoGanSheJi& d = w->m_MaoGanSheJi;
  d.SetData(std::clamp(w->m_nMaoGanNum, 0, kMaxMaoGan), w->m_MaoGan, &w->m_MaoGanCS);
  d.m_fH1 = w->m_LiZhu.m_fH1 + w->m_LiZhu.m_fH0;
  d.m_fHd = w->m_LiZhu.m_fHd;
  d.m_fPoJiao = w->m_fHengPoJiao;
  d.Draw_JianTu(c, 0);
  c->Pop_ENV();
  return 1;
}

// Draws the rupture line and the anchor rows from level 0 downward. Per-row text and dimensions
// appear only when labels is 1. Without parameters in m_pCS the angle falls back to 45 degrees and
// m_fT keeps its earlier value.
int CJP_MaoGanSheJi::Draw_JianTu(CBase_SGT* c, int labels) {
  if (!c) return 0;
  if (m_pCS) m_fT = m_pCS->m_fT;
  c->Push_ENV();
  const float s = 1000, w = s * m_fZhuHou;
  const float theta = m_pCS ? m_pCS->m_fPoLieJiao : 45;
  const float d = s * (m_fH1 + m_fT), t = std::tan(Rad(theta));
  // The longer of the two runs is held at d, so a steep angle cannot shoot out of the sketch. For
  // d = 6000, 60 degrees gives dx = 3464 and dy = 6000, while 30 degrees gives dx = 6000 and dy =
  // 3464.
  const float dx = t >= 1 ? d / t : d, dy = t >= 1 ? d : d * t;
  c->SetCurColor(1);
  c->Draw_Line(w, -d, w + dx, -d + dy, 1.0f);
  c->Draw_DimJiaoDu(w, -d, 0, theta, Degrees(theta), 10);
  c->SetCurColor(0);
  c->m_DimStyle.fTextSize *= 0.4f;
  float z = 0;
  const int n = m_pMaoGan ? std::clamp(m_nMaoGanNum, 0, CJPDTQ_MaoGan_Base::kMaxMaoGan) : 0;
  for (int i = 0; i < n; ++i) {
    const CJP_MaoGanItem& a = m_pMaoGan[i];
    z += s * a.m_fJianJu;
    const float La = s * a.m_fMaoGuL, L = s * a.m_fZiYouL + La, D = static_cast<float>(a.m_nZhiJing);
    // (ux, uy) points down along the anchor and (nx, ny) is perpendicular to it; the corners and
    // the diameter dimension are offset by half of D along the latter.
    const float al = Rad(a.m_fJiaoDu), ux = std::cos(al), uy = -std::sin(al), nx = std::sin(al), ny = std::cos(al);
    c->SetCurColor(1);
    c->Draw_Line(0, -z, L * ux, -z + L * uy, 1.0f);
    const float Px = (L - La) * ux, Py = -z + (L - La) * uy;
    const float Cx = Px + D / 2 * nx, Cy = Py + D / 2 * ny;
    // The extra 90 degrees lays the rectangle's height La along the anchor and its width D across
    // it.
    c->Draw_Rect_LB(D, La, Cx, Cy, a.m_fJiaoDu + 90, D / 20);
    if (labels != 1) continue;
    c->SetCurColor(0);
    c->Draw_Text(Cx, Cy, 200, -a.m_fJiaoDu, a.m_GangJin.GetString(1));
    c->m_DimStyle.fExtOffset = 600;
    c->Draw_Dim_Polar(Px, Py, La, Fmt("%.2f", a.m_fMaoGuL), -a.m_fJiaoDu, 1, 1);
    c->Draw_Dim_Polar(0, -z, L - La, Fmt("%.2f", a.m_fZiYouL), -a.m_fJiaoDu, 1, 1);
    c->Draw_Dim_Polar(L * ux - D / 2 * nx, -z + L * uy - D / 2 * ny, D, Fmt("%.2f", D / 1000), 90 - a.m_fJiaoDu, 1, 1);
    // The row spacing and the inclination are drawn with end lines that start on their points.
    c->m_DimStyle.fExtOffset = 0;
    c->Draw_Dim_Points(-2000, -z, -2000, -z + s * a.m_fJianJu, Fmt("%.2f", a.m_fJianJu), 1, 1);
    // Halved for the angle dimension alone and doubled again after it, so the next row starts with
    // the same arrow size.
    c->m_DimStyle.fArrowSize /= 2;
    c->Draw_DimJiaoDu(0, -z, -a.m_fJiaoDu, 0, Degrees(a.m_fJiaoDu), 5);
    c->m_DimStyle.fArrowSize *= 2;
  }
  c->Pop_ENV();
  return 1;
}

int CJP_MaoGanSheJi::Draw_TuCeng(CBase_SGT* c) {
  if (!c) return 0;
  const float s = 1000, W = s * (m_fH1 + m_fHd);
  c->SetCurColor(3);
  const int n = std::clamp(m_TuCeng_Down.m_nNum, 0, CJP_MaoGanTuCeng::kMax);
  // The first boundary is drawn wherever it lies; the further ones only within twice the height.
  // A table without a layer has no boundary.
  float depth = s * m_TuCeng_Down.m_fHou[0];
  if (n > 0) c->Draw_Line(-W / 4, -depth, std::min(W / 4, 1000000.0f), -depth, 1.0f);
  // Depth accumulates through the thicknesses. With W = 8000, layers of 3, 5 and 9 reach 3000,
  // 8000 and 17000, and the last is dropped because it is not below 16000.
  for (int k = 1; k < n; ++k) {
    depth += s * m_TuCeng_Down.m_fHou[k];
    if (depth >= 2 * W) break;
    c->Draw_Line(-W / 4, -depth, std::min(W / 4, 1000000.0f), -depth, 1.0f);
  }
  const float xd = -W / 4 - 1000;
  c->Draw_Dim_Points(xd, -s * m_fH1, xd, 0, Fmt("%.2f", m_fH1), 1, 0);
  c->Draw_Dim_Points(xd, -s * (m_fH1 + m_fT), xd, -s * m_fH1, Fmt("t=%.2f", m_fT), 1, 0);
  c->Draw_Dim_Points(xd - 1000, -W, xd - 1000, 0, Fmt("%.2f", m_fH1 + m_fHd), 1, 0);
  return 1;
}

// Unlike the base sketch, this one draws the rows with the wall's own Draw_MaoGan and builds the
// rupture line here from outline point 2.
int CJPDTQ_GeGou::Draw_MGJianTu(CJPDTQ_MaoGan_Base* wall, CBase_SGT* c) {
  if (!c || !wall) return 0;
  CJPDTQ_MaoGan_Base* w = wall;
  c->Push_ENV();
  float x[20] = {}, y[20] = {}, px[10] = {}, py[10] = {};
  w->GetQiangJiaoDian(x, y);
  const float Bx = 1000 * x[1], By = 1000 * y[1];
  const float Kx = 1000 * w->m_fZhongX, Ky = 1000 * w->m_fZhongY, Tx = 1000 * w->m_fZhiX, Ty = 1000 * w->m_fZhiY;
  const float hq = 1000 * w->Get_H_Qiang();
  w->Draw_QiangTi(w, c, 0, 0, px, py);
  w->Draw_HengPo_ShuiWei(w, c, Kx, Ky, hq, Tx, Ty);
  w->Draw_PoXian(w, c, Bx, By, 1);
  w->Draw_ChiCun(w, c, 0, 0);
  if (w->IsMaoGanDTQ()) {
    if (w->m_nBianPoType == JP_TUZHI) w->Draw_TuCeng_up(w, c, 0, 0);
    w->Draw_TuCeng_down(w, c, Kx, Ky);
  }
  // The sketch's geometry stays in the design object.
  CJP_MaoGanSheJi& d = w->m_MaoGanSheJi;
  d.m_fH1 = w->m_LiZhu.m_fH1 + w->m_LiZhu.m_fH0, d.m_fHd = w->m_LiZhu.m_fHd, d.m_fPoJiao = w->m_fHengPoJiao;
  // The cast gives null for a wall of another class, so the values special to this class are read
  // only after testing g.
  const auto* g = dynamic_cast<const CJPDTQ_GeGou*>(w);
  if (g && w->m_nType == 13) d.m_fH1 = g->m_fQiangGao_JS, d.m_fZhuHou = g->m_fLiang_JS[1], d.m_fHd = 0;
  w->Draw_MaoGan(c, 0, 0);
  // The rupture line from the beam's foot, moved down by the design's t.
  float Sx = 1000 * x[2], Sy = 1000 * y[2];
  const float t = 1000 * d.m_fT, phi = w->m_MaoGanCS.m_fPoLieJiao, tp = std::tan(Rad(phi));
  // A negative t raises the start, and this shift moves it sideways with the slope: t = -500 and
  // m_fPoDu = 0.2 give 100 to the right and 500 up.
  if (t < 0 && g) Sx -= t * g->m_fPoDu;
  Sy -= t;
  const float dx = tp >= 1 ? 10000 / tp : 10000, dy = tp >= 1 ? 10000 : 10000 * tp;
  c->SetCurColor(1);
  c->Draw_Line(Sx, Sy, Sx + dx, Sy + dy, 1);
  // With a positive t the start lies below the outline point, and a dashed vertical is drawn up
  // from it to the height the rupture line reaches.
  if (t > 0) {
    c->SetCurColor("8");
    c->Push_ENV();
    const float e[2] = {0.4f, -0.4f};
    c->Add_LType("DASHED400", "- - -", 1, 0.3f, e, 100);
    c->Push_ENV();
    c->SetCurLType("DASHED400");
    c->Draw_Line(Sx, Sy, Sx, Sy + dy, 1);
    c->Pop_ENV();
    c->Pop_ENV();
  }
  c->Draw_DimJiaoDu(Sx, Sy, 0, phi, Degrees(phi), 10);
  c->Pop_ENV();
  return 1;
}
