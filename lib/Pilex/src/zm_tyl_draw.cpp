// Figures of an active earth-pressure calculation of the pile-anchor analysis: the
// resultant over the trial rupture angle, the distribution over the height, the wall
// model with its rupture planes and the resultant, and the force polygon of the wedge.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "mfc/cstring.h"
#include "murus/slope_sections.h"
#include "murus/dtq_base.h"
#include "murus/records.h"
#include "pilex/capdesign.h"
#include "pilex/zm_tyl.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDeg = 180 / kPi;

// Smallest and largest value of the lists, widened by a tenth of the width at each end.
void ValueRange(std::initializer_list<const float*> lists, int n, float& lo, float& hi) {
  // The start values lie outside the expected data, so the first entry replaces both; with n of 0
  // they would remain, which is why the curve methods return before calling with an empty list.
  lo = 1e30f, hi = -1e30f;
  for (const float* v : lists)
    for (int i = 0; i < n; ++i) lo = std::min(lo, v[i]), hi = std::max(hi, v[i]);
  // The width is taken before either end moves, so both margins are equal: 0 to 50 becomes -5 to
  // 55.
  const float w = hi - lo;
  lo -= 0.1f * w, hi += 0.1f * w;
}

}  // namespace

// Sets four figures side by side from x0: the resultant curves, the distribution 6000 to the
// right, the wall at 11000 and the force polygon at 17000. A return of 0 means nothing was drawn.
// m is the horizontal run of the wall back per metre of height.
int CZM_JiSuan_TYL::Draw_TYL(float x0, float y0, CBase_SGT* c, float m) {
  if (!c || !m_TuYaLi1 || !m_DTQ_Hou) return 0;
  // The second rupture plane's results replace the first's in all four figures; with the flag set
  // but no second result, the first is still drawn.
  if (m_bDiErPoLie && m_TuYaLi2) {
    CMurusTuYaLi_ZM& e = *m_TuYaLi2;
    Draw_TuYaLi_QuXian1(c, x0, y0, std::clamp(e.m_nQuXian2, 0, 100), e.m_fQX2_Alfa, e.m_fQX2_Ea, e.m_fQX2_Ex,
                        e.m_fQX2_Ey, 1);
    TYL_FENBU& f = e.m_TYL_FenBu;
    Draw_TuYaLi_QuXian2(c, x0, y0, std::clamp(f.m_nNum, 0, TYL_FENBU::kMax), f.m_fZ, f.m_fP_Shang, f.m_fP_Xia);
    Draw_PoLieMian(x0 + 11000, y0 + 3000, 2000, m_DTQ_Hou.get(), e.m_fCanShu[1], 0, m, m_fPoLieJiao2, m_fPoLieJiao21,
                   m_fEa2, e.m_fLiJiao2[0], f.m_fZy, c);
    Draw_LiDuoBianXing(x0 + 17000, y0 + 3000, 3000, std::clamp(e.m_nLiShu2, 0, 10), e.m_fLi2, e.m_fLiJiao2, c, 0);
    return 1;
  }
  CMurusTuYaLi_ZM& e = *m_TuYaLi1;
  Draw_TuYaLi_QuXian1(c, x0, y0, std::clamp(e.m_nQuXian1, 0, 100), e.m_fQX1_Sita, e.m_fQX1_Ea, e.m_fQX1_Ex,
                      e.m_fQX1_Ey, 0);
  TYL_FENBU& f = e.m_TYL_FenBu;
  Draw_TuYaLi_QuXian2(c, x0, y0, std::clamp(f.m_nNum, 0, TYL_FENBU::kMax), f.m_fZ, f.m_fP_Shang, f.m_fP_Xia);
  // The arrow of the resultant comes from the direction the search found for it.
  Draw_PoLieMian(x0 + 11000, y0 + 3000, 2000, m_DTQ_Hou.get(), e.m_fCanShu[1], 0, m, m_fAlfa, m_fPoLieJiao1, m_fEa1,
                 e.m_fLiJiao1[0], f.m_fZy, c);
  Draw_LiDuoBianXing(x0 + 17000, y0 + 3000, 3000, std::clamp(e.m_nLiShu1, 0, 10), e.m_fLi1, e.m_fLiJiao1, c, 0);
  return 1;
}

// With m at 0, and b at 0 from Draw_TYL, the wall back is drawn vertical.
int CZM_JiSuan_TYL::Draw_TYL_ZH(float x0, float y0, CBase_SGT* c) { return Draw_TYL(x0, y0, c, 0); }

int CZM_JiSuan_TYL::Draw_TYL_QH(float x0, float y0, CBase_SGT* c) {
  if (!c) return 0;
  // The row's colour is its own: the caller's pen comes back as it was.
  c->Push_ENV();
  c->SetCurColor("7");
  const int r = Draw_TYL(x0, y0, c, m_pData ? m_pData->m_Qiang.m_fBeiPo : 0.0f);
  c->Pop_ENV();
  return r;
}

int CZM_JiSuan_TYL::Draw_TuYaLi_QuXian1(CBase_SGT* c, float x, float y, int n, float* angles, float* Ea, float* Ex,
                                        float* Ey, int second) {
  // An empty curve counts as done, and the return keeps angles[n - 1] from reading before the
  // list.
  if (!c || n <= 0) return 1;
  float lo, hi;
  // One range over all three lists puts the curves on a common scale, so their heights can be
  // compared.
  ValueRange({Ea, Ex, Ey}, n, lo, hi);
  const float a0 = angles[0], a1 = angles[n - 1];
  c->Push_ENV();
  c->Draw_Curve(x, y, n, angles, Ea, a0, a1, lo, hi, 5000, 3000, 10, 10, second ? "第二破裂角(度)" : "第一破裂角(度)",
                "Ea白Ex红Ey黄(kN)", 1, 1, 0);
  // Ea is drawn in the pen the caller left; only Ex and Ey set their own, matching the colours
  // named in the caption.
  c->SetCurColor("1");
  c->Draw_Curve(x, y, n, angles, Ex, a0, a1, lo, hi, 5000, 3000, 10, 10, "破裂角(度)", "土压力Ea(kN)", 0, 1, 0);
  c->SetCurColor("2");
  c->Draw_Curve(x, y, n, angles, Ey, a0, a1, lo, hi, 5000, 3000, 10, 10, "破裂角(度)", "土压力Ea(kN)", 0, 1, 0);
  c->Pop_ENV();
  return 1;
}

int CZM_JiSuan_TYL::Draw_TuYaLi_QuXian2(CBase_SGT* c, float x, float y, int n, float* depths, float* upper,
                                        float* lower) {
  if (!c || n < 1) return 1;
  // The diagram's axis runs upward: the depths become heights below the top, in the caller's list.
  for (int i = 0; i < n; ++i) depths[i] = -depths[i];
  float lo, hi;
  ValueRange({upper, lower}, n, lo, hi);
  // The last entry is passed as the lower end of the axis, which relies on depths growing along
  // the list: 0 to 5 has become 0 to -5, giving an axis from -5 to 0.
  c->Draw_Curve2(x + 6000, y, n, depths, upper, lower, depths[n - 1], depths[0], lo, hi, 5000, 3000, 10, 4, "高度(m)",
                 "分布土压力(kPa)", 1, 1, 1);
  return 1;
}

// Works in thousandths of a metre with the origin at the wall top and y upward. Both rupture
// planes start at the heel (xh, yh): with H = 5, m = 0.2 and b = 0 that is (1, -5) in metres. A
// positive fa leans left of the vertical, a positive fb right.
int CZM_JiSuan_TYL::Draw_PoLieMian(float x, float y, float size, CDTQ_Base* wall, float H, float b, float m, float fa,
                                   float fb, float E, float psiE, float Zy, CBase_SGT* c) {
  if (!c || !wall) return 0;
  const float xh = H * m + b, yh = -H;
  // A heel left of the top moves the whole figure right, by 500 for xh = -0.5.
  if (xh < 0) x += -1000 * xh;
  c->Push_ENV();
  c->m_fOrgX = x, c->m_fOrgY = y;
  // Above 1.5 m the wall is drawn size high: H = 5 and size 2000 give 0.4. Lower walls share the
  // scale of a 1.5 m one, which also avoids dividing by a zero H.
  c->m_fScale = H > 1.5f ? size / (1000 * H) : size / 1500;
  c->MoveTo(0, 0);
  c->LineTo_Relative(-1000, 0);
  c->MoveTo(0, 0);
  c->LineTo_Relative(1000 * H * m, -1000 * H);
  c->LineTo_Relative(1000 * b, 0);
  c->SetCurColor("8");
  c->LineTo_Relative(0, 1000 * H);
  Draw_PoXian(wall, c, 0, 0, 0);
  c->m_DimStyle[6] /= 3;
  float X = 0, Y = 0;
  // This plane is passed with its sign reversed and the other as it is, since they lean to
  // opposite sides. A plane that finds no intersection with the slope line gets neither line nor
  // angle.
  if (GetJiaoDian_LineSection_PoMianXian(wall, xh, yh, -fa, X, Y)) {
    c->SetCurColor("1");
    c->Draw_Line(1000 * xh, 1000 * yh, 1000 * X, 1000 * Y);
    const float d = fa * kDeg;
    // The smaller angle goes first for either sign: 30 degrees gives 90 to 120, -20 gives 70 to
    // 90.
    c->Draw_DimJiaoDu(1000 * xh, 1000 * yh, fa > 0 ? 90 : 90 + d, fa > 0 ? 90 + d : 90,
                      CStringFormat("%.2f", std::fabs(fa) * kDeg), 7);
  }
  if (GetJiaoDian_LineSection_PoMianXian(wall, xh, yh, fb, X, Y)) {
    c->SetCurColor("2");
    c->Draw_Line(1000 * xh, 1000 * yh, 1000 * X, 1000 * Y);
    c->Draw_DimJiaoDu(1000 * xh, 1000 * yh, 90 - fb * kDeg, 90, CStringFormat("%.2f", fb * kDeg), 9);
  }
  // The resultant acts on the first plane at Zy above the heel: 30 degrees and Zy = 2 put it 1.155
  // m to the left.
  const float px = 1000 * (xh - std::tan(fa) * Zy), py = 1000 * (yh + Zy);
  c->SetCurColor("1");
  // The tail stands off in direction psiE and the head lies on the plane, so the arrow points
  // against psiE. Its length is fixed; only the text carries the size of E.
  const float tx = px + 2000 * std::cos(psiE), ty = py + 2000 * std::sin(psiE);
  c->MoveTo(tx, ty);
  c->ArrowTo(px, py);
  c->Draw_Text(tx + 40, ty - 40, 200, 0, CStringFormat("%.3f", E));
  c->m_DimStyle[2] *= 0.3f, c->m_DimStyle[3] *= 0.3f;
  c->m_DimStyle[4] *= 0.5f, c->m_DimStyle[5] *= 0.5f, c->m_DimStyle[7] *= 0.5f;
  c->Draw_Dim_Points(1000 * xh + 2500, 1000 * yh, 1000 * xh + 2500, py, CStringFormat("%.3f", Zy), 1, 1);
  c->Draw_Dim_Points(1000 * xh + 4500, 1000 * yh, 1000 * xh + 4500, 0, CStringFormat("%.3f", H), 1, 1);
  c->Pop_ENV();
  return 1;
}

// The table holds Ea, R and G at 0, 1 and 2, hence the minimum of three; optional forces follow
// from 3.
int CZM_JiSuan_TYL::Draw_LiDuoBianXing(float x, float y, float size, int n, float* forces, float* directions,
                                       CBase_SGT* c, int withRc) {
  if (!c || n < 3) return 0;
  float fmax = 0.001f;
  for (int i = 0; i < n; ++i) fmax = std::max(fmax, std::fabs(forces[i]));
  // The largest force is drawn size long: with 200 as maximum and size 3000, a force of 100 is
  // 1500 long. The floor on fmax keeps this defined when every force is zero.
  const float k = size / fmax;
  c->Push_ENV();
  c->m_fOrgX = x, c->m_fOrgY = y, c->m_fScale = 1;
  c->m_fArrowLen = 100, c->m_fArrowWidth = 50;
  c->MoveTo(0, 0);
  // Each force head to tail from the last, its text along it; the start of the arrow.
  auto arrow = [&](int i, const char* fmt, int offset = 4) {
    // The start must be read before the arrow is drawn, because drawing it moves the current
    // point.
    const float sx = c->m_fCurX, sy = c->m_fCurY;
    c->ArrowTo_Relative(k * forces[i] * std::cos(directions[i]), k * forces[i] * std::sin(directions[i]));
    c->Draw_Text_Along_Line(sx, sy, c->m_fCurX, c->m_fCurY, 10, offset, CStringFormat(fmt, forces[i]), 100, 20);
  };
  arrow(2, "G=%.3f");
  int next = 3;
  // Entry 3 is F only if it points along pi; otherwise next stays at 3 and that entry is left for
  // the forces below.
  if (n > 3 && std::fabs(kPi - directions[3]) < 0.0001f) arrow(next++, "F=%.3f");
  arrow(1, "R=%.3f");
  const float sx = c->m_fCurX, sy = c->m_fCurY;
  arrow(0, "Ea=%.4f", 3);
  const float ex = c->m_fCurX, ey = c->m_fCurY;
  // The components are written along the Ea arrow itself, at larger offsets so the three texts do
  // not overlap.
  c->Draw_Text_Along_Line(sx, sy, ex, ey, 10, 3, CStringFormat("Ex=%.4f", std::cos(directions[0]) * forces[0]), 100,
                          140);
  c->Draw_Text_Along_Line(sx, sy, ex, ey, 10, 3, CStringFormat("Ey=%.4f", std::sin(directions[0]) * forces[0]), 100,
                          260);
  // Rc stands in the table only when the wedge had one; past the count there is no force to draw.
  if (withRc && next < n) arrow(next, "Rc=%.3f");
  // withRc is added to an index, so it must be 0 or 1. CL is drawn only as the last entry: with F
  // present and no Rc, reached is 4 and n must be 5.
  const int reached = next + withRc;
  if (n == reached + 1) arrow(reached, "CL=%.3f");
  c->Pop_ENV();
  return 1;
}

int CZM_JiSuan_TYL::Draw_PoXian(CDTQ_Base* wall, CBase_SGT* c, float x, float y, int schematic) {
  if (!c || !wall) return 0;
  c->Push_ENV();
  float sx = x - 1000 * wall->m_fPoQiShiJuLi, sy = y;
  // The line starts either at a set distance left of the given point or, with this flag, on the
  // wall back at the given depth.
  if (wall->m_bPoQiQiangBei) {
    const float d = wall->m_fPoQiShenDu;
    sx = x + 1000 * wall->Get_X0Po(d), sy = y - 1000 * d;
  }
  for (int i = 0; i < std::clamp(wall->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i) {
    const CPoMianXianDuan& seg = wall->m_PoXian[i];
    const float dx = 1000 * seg.m_fDx, dy = 1000 * seg.m_fDy;
    const float len = std::hypot(dx, dy);
    // A segment of zero length is treated as horizontal, avoiding a division by zero.
    const float ct = len > 0 ? dx / len : 1, st = len > 0 ? dy / len : 0;
    c->SetCurColor("4");
    c->Draw_Line(sx, sy, sx + dx, sy + dy);
    c->SetCurColor("1");
    for (int k = 0; k < std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++k) {
      const CHuanSuanTuZhu& t = seg.m_TuZhu[k];
      float s = 1000 * t.m_fJuLi, w = 1000 * t.m_fB0, h = 1000 * t.m_fH0;
      c->SetCurColor("1");
      if (wall->m_nBiaoZhun == BZ_GONGLU && t.m_nGongLu < 12) {
        c->SetCurColor(t.m_nGongLu < 4 ? "3" : "2");
        // The width is deliberately oversized and cut to the segment length below; the height
        // follows the code, so 5 gives 900.
        if (schematic) w = 1000000, h = (t.m_nGongLu * 0.1f + 0.4f) * 1000;
      }
      if (h < 1 || w < 0) continue;
      s = std::min(std::max(s, 0.0f), len), w = std::min(w, len);
      const float ax = sx + s * ct, ay = sy + s * st, bx = sx + (s + w) * ct, by = sy + (s + w) * st;
      // The sides of a load block stay vertical on a sloping segment, and its top runs parallel to
      // the ground.
      c->Draw_Line(ax, ay, ax, ay + h);
      c->Draw_Line(bx, by, bx, by + h);
      c->Draw_Line(ax, ay + h, bx, by + h);
    }
    // Each segment starts where the last one ended, so this must run even when no load was drawn.
    sx += dx, sy += dy;
  }
  c->Pop_ENV();
  return 1;
}
