// The locking collar's sheet: the vertical section through collar and lining,
// the plans through the collar flange and through the lining, for a
// rectangular and for a round hole.
#include <algorithm>
#include <cmath>
#include <vector>

#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_skhb.h"
#include "sgt_io.h"
#include "sgt_skhb_mm.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// The drawing vocabulary of the collar views on one pen.
struct Ink {
  CPenSGT* pen;
  // Turns a paper length into drawing units at the scale in force, so lengths have to be taken
  // after SetCurBiLi().
  float P(float n) const { return pen->GetAbsLength(n); }
  void Path(std::initializer_list<std::pair<float, float>> pts) const {
    auto it = pts.begin();
    pen->MoveTo(it->first, it->second);
    for (++it; it != pts.end(); ++it) pen->LineTo(6, it->first, it->second, true);
  }
  void Line(float x1, float y1, float x2, float y2) const { pen->Draw_Line(6, x1, y1, x2, y2, true); }
  void Bar(float x, float y, float len, float angle) const {
    pen->Draw_PLineSteel(10.0f, x, y, len, angle, 0.0f, 0.0f, 0, 0, 1, 0, 2);
  }
  // Steps are relative to the point before and are split into the two arrays the pen takes.
  void Bent(float x, float y, std::initializer_list<std::pair<float, float>> steps, int e = 0) const {
    std::vector<float> dx, dy;
    for (const auto& s : steps) dx.push_back(s.first), dy.push_back(s.second);
    pen->Draw_PLineSteel(10, x, y, static_cast<int>(dx.size()), dx.data(), dy.data(), nullptr, 0, 0, e, 0, 2);
  }
  void Dot(float x, float y) const { pen->Draw_DotSteel(x, y, 0, 0, nullptr); }
  void Rising(float x, float y) const {
    const float t = P(1);
    Line(x + t, y + t, x - t, y - t);
  }
  void Falling(float x, float y) const {
    const float t = P(1);
    Line(x - t, y + t, x + t, y - t);
  }
  // Horizontal chain through the points, its line at Y.
  void ChainX(std::vector<float> xs, std::vector<float> ys, float Y) const {
    pen->Draw_ContinueDim(2, static_cast<int>(xs.size()), xs.data(), ys.data(), 0, Y, 0, "TC", nullptr);
  }
  void ChainX(std::vector<float> xs, float y, float Y) const { ChainX(xs, std::vector<float>(xs.size(), y), Y); }
  // Vertical chain through the points, its line at X.
  void ChainY(std::vector<float> xs, std::vector<float> ys, float X) const {
    pen->Draw_ContinueDim(2, static_cast<int>(xs.size()), xs.data(), ys.data(), X, 0, -90, "TC", nullptr);
  }
  void ChainY(float x, std::vector<float> ys, float X) const { ChainY(std::vector<float>(ys.size(), x), ys, X); }
  // X or Y places the dimension line; callers pass 0 for the one a horizontal or vertical
  // dimension does not need.
  void Single(float x1, float y1, float x2, float y2, float X, float Y) const {
    pen->Draw_AlignedDim(2, x1, y1, x2, y2, X, Y, "TC", nullptr);
  }
  void CallOut(float x, float y, float dx, float dy, const CString& text, float angle = 90) const {
    pen->Draw_LeaderSteelDim(x, y, dx, dy, 0, angle, text.GetString(), "C", -1, 0, "");
  }
  void Mark(float x1, float y1, float x2, float y2, const char* letter) const {
    pen->Draw_SectionLine(x1, y1, x2, y2, letter, 1, 1);
  }
  void Title(float x, float y, const char* text) const { pen->Draw_DrawingName(x, y, text, true, 'B'); }
  void Circle(float cx, float cy, float r) const { pen->Draw_Circle(6, cx, cy, r, true); }
};

// The bar at an end distance and the count further ones s apart; a face too
// short for two spacings has a negative count and keeps the end bar alone.
std::vector<float> Run(float start, int count, float s) {
  // Run(250, 3, 200) gives 250, 450, 650 and 850, so count + 1 values. A negative s runs
  // downwards, as the plans use it for the bars along B.
  std::vector<float> v{start};
  for (int k = 1; k <= count; ++k) v.push_back(start + k * s);
  return v;
}

// A sketch group: the pen's sketch state on for the bars drawn inside it.
struct Sketch {
  CPenSGT* pen;
  // The destructor undoes both steps in reverse order, so the sketch state lasts as long as the
  // enclosing block.
  explicit Sketch(CPenSGT* p) : pen(p) {
    pen->Push_ENV();
    pen->SetJTState(1);
  }
  ~Sketch() {
    pen->SetJTState(0);
    pen->Pop_ENV();
  }
};

// Formats with a mark and diameter alone leave s unread, which printf-style formatting allows. The
// order of arguments is fixed: character, diameter, spacing.
CString Text(const char* f, char g, float d, float s = 0) {
  CString t;
  t.Format(f, g, d, s);
  return t;
}

}  // namespace

// Copies both steel grades from the record before drawing, since call-outs and table read them
// from members. Calling Draw_SGT() or Draw_SGT_Yuan() directly uses whatever grades the members
// hold.
int CZM_SGT_SKHB::Draw_SKHB(CPenSGT* pen, float x, float y) {
  if (!pen || !m_pData) return 0;
  m_nJiBie_SK = m_pData->m_SuoKouHuBi.m_PeiJin1.m_nZhuJinDj;
  m_nJiBie_HB = m_pData->m_SuoKouHuBi.m_PeiJin2.m_nZhuJinDj;
  return IsRect() ? Draw_SGT(pen, x, y) : Draw_SGT_Yuan(pen, x, y);
}

int CZM_SGT_SKHB::Draw_SGT(CPenSGT* pen, float x, float y) { return Compose(pen, x, y, false); }
int CZM_SGT_SKHB::Draw_SGT_Yuan(CPenSGT* pen, float x, float y) { return Compose(pen, x, y, true); }

// Cal_GangJin() comes first because views, details and table read bar counts and end distances
// from members; if it fails, nothing is drawn. The section must precede the plans and the inserted
// blocks, as it sets the scale for the gaps.
int CZM_SGT_SKHB::Compose(CPenSGT* pen, float x, float y, bool round) {
  if (!pen || !m_pData || !Cal_GangJin()) return 0;
  // Section A-A leaves its scale in force, so the rest of the sheet is laid
  // out at it; the three views place themselves from the common reference point.
  if (round) {
    Draw_AA_Yuan(pen, x, y);
    Draw_11_Yuan(pen, x, y);
    if (HasLining()) Draw_22_Yuan(pen, x, y);
  } else {
    Draw_AA(pen, x, y);
    Draw_11(pen, x, y);
    if (HasLining()) Draw_22(pen, x, y);
  }
  const float g = pen->GetAbsLength(10);
  // The bar details and the table keep the details' scale on the sheet, below
  // the views side by side: at the section's scale the table alone (13 m of
  // drawing units wide) would be wider than the A2 sheet.
  const CFRect Q = pen->GetFRect();
  const CFRect r = pilex::SgtInsertView(
      pen, m_fBiLi_AA, m_fBiLi_GJ, [&](CPenSGT* p) { round ? Draw_GangJin_Yuan(p, 0, 0) : Draw_GangJin(p, 0, 0); },
      [&](const CFRect& v, float& dx, float& dy) {
        dx = Q.left - v.left;
        // Two gaps below the views. In these rectangles bottom holds the larger y and top the
        // smaller, so it is the block's bottom that goes under Q.top.
        dy = Q.top - v.bottom - 2 * g;
      });
  const float right = Q.left + r.Width();
  pilex::SgtInsertView(
      pen, m_fBiLi_AA, m_fBiLi_GJ,
      [&](CPenSGT* p) { round ? Draw_Table_Yuan(p, 0, 0) : Draw_Table(p, 0, 0); },
      [&](const CFRect& t, float& dx, float& dy) {
        // Subtracting t.left also takes out the 5 L by which Draw_Table() shifts its own x, so the
        // table starts two gaps right of the details.
        dx = right + 2 * g - t.left;
        dy = Q.top - t.bottom - 2 * g;
      });
  // Comes last, so that everything on the sheet is drawn before the border is fitted.
  pilex::SgtFitBorder(pen);
  return 1;
}

// Draws the section for both hole shapes. Outline, hoops and hooks are shared; round changes where
// the far wall's upright bars fall, and with them the ticks and some dimension chains. Counts and
// end distances are read from members, so the calculation has to have run.
int CZM_SGT_SKHB::DrawSection(CPenSGT* pen, float x, float y, bool round) {
  if (!pen || !m_pData) return 0;
  // Saved but not restored: the sheet's other views, its table and border are
  // laid out at the section's scale.
  pen->Push_ENV();
  pen->SetCurBiLi(m_fBiLi_AA, false);
  const Ink k{pen};
  const pilex::SgtCollarMm m(m_pData->m_SuoKouHuBi);
  const bool lining = HasLining();
  const float K = round ? m.D : m.L;
  const float a1 = m.a1, a2 = m.a2, h1 = m.h1, h2 = m.h2, b1 = m.b1, b2 = m.b2, L1 = m.L1, L2 = m.L2;
  const float c1 = m_fBHC_SK, c2 = m_fBHC_HB;
  const float s23 = m_fJJ_N23, s45 = m_fJJ_N45, s67 = m_fJJ_N67, s8 = m_fJJ_N8;
  // X0 and xr are the flange's outer edges, xi and xj the faces of the hole. Heights count upwards
  // from Y0, the underside of the flange.
  const float X0 = x, Y0 = y, xi = X0 + a2 + a1, xj = xi + K, xr = xj + a1 + a2, xm = xi + K / 2;
  // With Y0 = 0, L1 = 1000, L2 = 1200, h2 = 300 and h1 = 200 the wall ends at yb = -1000, the
  // lining at yl = -2200 and the upstand at top = 500. yz is the lowest concrete: the lining's
  // foot or, without one, the collar's.
  const float yb = Y0 - L1, yl = yb - L2, yz = lining ? yl : yb, top = Y0 + h2 + h1;
  const float H = k.P(10), I = k.P(20), J = k.P(30), f = k.P(5);
  const char gSK = static_cast<char>(129 + m_nJiBie_SK), gHB = static_cast<char>(129 + m_nJiBie_HB);

  // The left cut as one closed outline: up the flange, in by a2, up the upstand, down the hole's
  // face and back under the flange. The next path mirrors it.
  k.Path({{X0, Y0}, {X0, Y0 + h2}, {X0 + a2, Y0 + h2}, {X0 + a2, top}, {xi, top}, {xi, yb}, {xi - b1, yb},
          {xi - b1, Y0}, {X0, Y0}});
  k.Path({{xr, Y0}, {xr, Y0 + h2}, {xr - a2, Y0 + h2}, {xr - a2, top}, {xj, top}, {xj, yb}, {xj + b1, yb},
          {xj + b1, Y0}, {xr, Y0}});
  k.Line(xi, top, xj, top);
  k.Line(xi, yb, xj, yb);
  if (lining) {
    k.Path({{xi, yb}, {xi, yl}, {xi - b2, yl}, {xi - b2, yb}});
    k.Path({{xj, yb}, {xj, yl}, {xj + b2, yl}, {xj + b2, yb}});
    k.Line(xi, yl, xj, yl);
  }
  // The hoops seen along the far wall, and the flange's two ring bars.
  const std::vector<float> hoops = Run(yb + c1, m_nNum_SKHeng, s23);
  // Bars are drawn 20 past the cover lines at both ends; the length is written as right end less
  // left end.
  for (float yy : hoops) k.Bar(xi - b1 + c1 - 20, yy, (xj + b1 - c1 + 20) - (xi - b1 + c1 - 20), 0);
  for (float yy : {Y0 + c1, Y0 + h2 - c1}) k.Bar(X0 + c1, yy, (xr - c1) - (X0 + c1), 0);
  k.Dot(X0 + c1 + 7, Y0 + c1 + 7);
  k.Dot(X0 + c1 + 7, Y0 + h2 - c1 - 7);
  k.Dot(xr - c1 - 7, Y0 + c1 - 7);
  k.Dot(xr - c1 - 7, Y0 + h2 - c1 - 7);
  k.Dot(xi - c1 - 7, Y0 + c1 + 7);
  k.Dot(xi - c1 - 7, Y0 + h2 - c1 - 7);
  k.Dot(xj + c1 + 7, Y0 + c1 - 7);
  k.Dot(xj + c1 + 7, Y0 + h2 - c1 - 7);

  // Vertical bars: the cut walls' and, between them, the far wall's.
  std::vector<float> far1, far2;
  if (round) {
    // Bars on the wall's middle circle are projected by cos, and those not strictly inside the
    // hole's width are left out, as the cut walls stand there. With D = 2000, b1 = 200 and spacing
    // 200, R is 1100 and the step about 0.182: the first three bars fall at 1100, 1082 and 1028
    // from the centre and are dropped, the fourth at 940 is kept.
    const float R = K / 2 + b1 / 2;
    for (float t : pilex::SgtCollarAngles(s45, R, kPi))
      if (std::fabs(R * std::cos(t)) < K / 2) far1.push_back(xm + R * std::cos(t));
  } else {
    // The last bar is set from the right face and not by the spacing, so both ends keep the same
    // end distance whatever the count.
    far1 = Run(xi + m_fDuan_SKShu_L, m_nNum_SKShu_L, s45);
    far1.push_back(xj - m_fDuan_SKShu_L);
  }
  // v1: the bars the N4 call-out crosses, in the order they are ticked.
  std::vector<float> v1{xi - c1};
  if (round) {
    // The round wall's four cut bars come first, the far wall's after them.
    v1.push_back(xj + c1);
    for (float xx : {xi - c1, xj + c1, xi - b1 + c1, xj + b1 - c1}) k.Bar(xx, yb + c1 - 20, L1 + h2 - 2 * c1 + 40, 90);
    for (float xx : far1) k.Bar(xx, yb + c1 - 20, L1 + h2 - 2 * c1 + 40, 90);
    v1.insert(v1.end(), far1.begin(), far1.end());
  } else {
    v1.insert(v1.end(), far1.begin(), far1.end());
    v1.push_back(xj + c1);
    for (float xx : v1) k.Bar(xx, yb + c1 - 20, L1 + h2 - 2 * c1 + 40, 90);
    // The outer bars stay out of v1 because they carry the mark N5 and get call-outs of their own.
    for (float xx : {xi - b1 + c1, xj + b1 - c1}) k.Bar(xx, yb + c1 - 20, L1 + h2 - 2 * c1 + 40, 90);
  }

  std::vector<float> hoops2, v2;
  if (lining) {
    // From bottom to top: lower cover line, the run, the upper end distance, the upper cover line.
    // From a count of zero up this makes count + 4 hoops, the table's number for N6 and N7.
    hoops2.push_back(yl + c2);
    for (float yy : Run(yl + c2 + m_fDuan_HBHeng, m_nNum_HBHeng, s67)) hoops2.push_back(yy);
    hoops2.push_back(yl + L2 - c2 - m_fDuan_HBHeng);
    hoops2.push_back(yl + L2 - c2);
    for (float yy : hoops2) k.Bar(xi - b2 + c2 - 20, yy, (xj + b2 - c2 + 20) - (xi - b2 + c2 - 20), 0);
    if (round) {
      const float R = K / 2 + b2 / 2;
      for (float t : pilex::SgtCollarAngles(s8, R, kPi))
        if (std::fabs(R * std::cos(t)) < K / 2) far2.push_back(xm + R * std::cos(t));
    } else {
      far2 = Run(xi + m_fDuan_HBShu_L, m_nNum_HBShu_L, s8);
      far2.push_back(xj - m_fDuan_HBShu_L);
    }
    // v2: the bars the N8 call-out crosses, in the order they are ticked.
    if (round) {
      // The round lining has its outer bars ticked too; the rectangle draws them but keeps them
      // out of v2.
      v2 = {xi - c2, xj + c2, xi - b2 + c2, xj + b2 - c2};
      v2.insert(v2.end(), far2.begin(), far2.end());
      for (float xx : v2) k.Bar(xx, yl + c2 - 20, L2 - 2 * c2 + 40, 90);
    } else {
      v2 = {xi - c2};
      v2.insert(v2.end(), far2.begin(), far2.end());
      v2.push_back(xj + c2);
      for (float xx : v2) k.Bar(xx, yl + c2 - 20, L2 - 2 * c2 + 40, 90);
      for (float xx : {xi - b2 + c2, xj + b2 - c2}) k.Bar(xx, yl + c2 - 20, L2 - 2 * c2 + 40, 90);
    }
  }
  // F is 40 more than in the bar details, because the hook starts 20 above the upper cover line
  // and returns 20 below the lower one.
  const float E = a1 + a2 - 2 * c1, F = h2 - 2 * c1 + 40;
  // Goes out from the inner leg, down and back, forming the head of N4; the next call steps the
  // other way for the right side.
  k.Bent(xi - c1, Y0 + h2 - c1 + 20, {{-E, 0}, {0, -F}, {E, 0}});
  k.Bent(xj + c1, Y0 + h2 - c1 + 20, {{E, 0}, {0, -F}, {-E, 0}});

  // Ground at both sides, hatched with small inverted marks.
  const float G = k.P(1), gl = k.P(20), gr = k.P(40);
  k.Line(X0, Y0, X0 - gl, Y0);
  k.Line(xr, Y0, xr + gr, Y0);
  auto vee = [&](float u) {
    k.Line(u, Y0, u - G, Y0 - G);
    k.Line(u, Y0, u + G, Y0 - G);
  };
  for (int i = 0; i < 3; ++i) {
    vee(X0 - 3 * gl / 4 + i * G);
    vee(X0 - gl / 4 - i * G);
    vee(xr + 7 * gr / 9 + 2 * G + i * G);
    vee(xr + 8 * gr / 9 + 2 * G + i * G);
  }

  // Dimensions.
  k.ChainX({X0, X0 + a2, xi, xj, xj + a1, xr},
           {Y0 + h2 + H, top + H, top + H, top + H, top + H, Y0 + h2 + H}, top + I);
  k.ChainX({X0, X0 + c1, X0 + a2}, Y0 + h2 + f, Y0 + h2 + H);
  k.Single(X0, Y0 - f, xi - b1, Y0 - f, 0, Y0 - H);
  k.ChainY({xr - a2 + H, xr + H, xr + H, xj + b1 + H}, {top, Y0 + h2, Y0, yb}, xr + J);
  k.ChainY(xr + H, {Y0 + h2, Y0 + h2 - c1, Y0 + c1, Y0}, xr + I);
  const float rH1 = m_fYu_SKHeng, xd = xj + b1 + H;
  // Divides L1 from the flange down into the remainder m_fYu_SKHeng, the hoops' run and the bottom
  // cover.
  k.Single(xd, Y0, xd, Y0 - rH1, xr + I, 0);
  k.Single(xd, Y0 - rH1, xd, yb + c1, xr + I, 0);
  k.Single(xd, yb + c1, xd, yb, xr + I, 0);
  if (lining) {
    const float eH2 = m_fDuan_HBHeng, eV2L = m_fDuan_HBShu_L;
    k.Single(xj + b2 + H, yb, xj + b2 + H, yl, xr + J, 0);
    k.ChainY(xd, {yb, yb - c2, yb - c2 - eH2, yl + c2 + eH2, yl + c2, yl}, xr + I);
    // The round chain has no end distances, since its far bars are placed by angle and not from
    // the face.
    if (round)
      k.ChainX({xi - b2, xi - b2 + c2, xi - c2, xi, xj, xj + c2, xj + b2 - c2, xj + b2}, yl - H, yl - I);
    else
      k.ChainX({xi - b2, xi - b2 + c2, xi - c2, xi, xi + eV2L, xj - eV2L, xj, xj + c2, xj + b2 - c2, xj + b2},
               yl - H, yl - I);
    k.ChainX({xi - b2, xi, xj, xj + b2}, yl - H, yl - J);
    k.Single(xi - b1, yb - f, xi - b2, yb - f, 0, yb - H);
    k.Single(xj + b1, yb - f, xj + b2, yb - f, 0, yb - H);
  } else {
    // Without a lining the lower chains move up to the collar's foot and use the collar's own b1,
    // cover and end distance.
    const float eV1L = m_fDuan_SKShu_L;
    if (round)
      k.ChainX({xi - b1, xi - b1 + c1, xi - c1, xi, xj, xj + c1, xj + b1 - c1, xj + b1}, yb - H, yb - I);
    else
      k.ChainX({xi - b1, xi - b1 + c1, xi - c1, xi, xi + eV1L, xj - eV1L, xj, xj + c1, xj + b1 - c1, xj + b1},
               yb - H, yb - I);
    k.ChainX({xi - b1, xi, xj, xj + b1}, yb - H, yb - J);
  }

  // Call-outs, each crossing the bars it names with ticks.
  const float y4 = yb + c1 + (static_cast<int>((L1 - c1) / s23) / 2 + 0.5f) * s23;
  // y4 lies midway between two hoop levels, so the ticks stay clear of the hoops. L1 = 1000, cover
  // 50 and spacing 200 give 4 spacings, 4 / 2 = 2 in whole numbers, and so 2.5 * 200 = 500 above
  // the lowest hoop.
  for (float xx : v1) k.Rising(xx, y4);
  k.CallOut(xi - c1, y4, K + c1 + b1 + H, 0, Text("N4%c%.0f@%.0f", gSK, m_fZJ_N45, s45));
  if (lining) {
    const float y8 = yl + c2 + (static_cast<int>((L2 - 2 * c2) / s67) / 2 + 0.5f) * s67;
    for (float xx : v2) k.Rising(xx, y8);
    k.CallOut(round ? xi - b2 + c2 : xi - c2, y8, K + c2 + b1 + H, 0, Text("N8%c%.0f@%.0f", gHB, m_fZJ_N8, s8));
  }
  // Whole-number division puts the rectangle's call-out near a third of the width: K = 2000 and
  // spacing 200 give 10 / 3 = 3, then 3.5 * 200 = 700 from the hole's face.
  const float x2 = round ? xi + K / 3 : xi + (static_cast<int>(K / s45) / 3 + 0.5f) * s45;
  for (float yy : hoops) k.Falling(x2, yy);
  k.Falling(x2, Y0 + c1);
  k.Falling(x2, Y0 + h2 - c1);
  k.CallOut(x2, yb + c1, 0, L1 + h2 + H, Text("N2%c%.0f@%.0f", gSK, m_fZJ_N2, s23));
  if (lining) {
    // On the lining's own vertical pitch, so that the ticks stay in the hole.
    const float x7 = xi + (static_cast<int>(K / s8) * 2 / 3 + 0.5f) * s8;
    // x7 multiplies before it divides, as 2 / 3 alone would be 0 in whole numbers: 10 * 2 / 3 is
    // 6, so the ticks stand 6.5 spacings from the face.
    for (float yy : hoops2) k.Falling(x7, yy);
    k.CallOut(x7, yb - c2, 0, -(L2 + H), Text("N7%c%.0f@%.0f", gHB, m_fZJ_N7, s67));
  }
  const CString n5 = Text("N5%c%.0f", gSK, m_fZJ_N45);
  k.CallOut(xi - b1 + c1, Y0 - rH1 - 1.5f * s23, -I, 0, n5);
  k.CallOut(xj + b1 - c1, Y0 - rH1 - 0.5f * s23, I, 0, n5);
  k.CallOut(xi - b1 / 2, Y0 - 2 * L1 / 3, -I, 0, "锁口");
  if (lining) k.CallOut(xi - b2 / 2, yb - 2 * L2 / 3, -I, 0, "护壁");
  const float n1[1] = {h2 - 2 * c1 - 7};
  pen->Draw_LeaderSteelDim(X0 + c1, Y0 + c1 + 7, -H, 90, I, 90, 1, n1, Text("2N1%c%.0f", gSK, m_fZJ_N1).GetString(),
                           "TC", -1, 1, 0, "");
  k.Mark(X0 - I, Y0 + h2 - c1 / 2, xr + J, Y0 + h2 - c1 / 2, "I");
  if (lining) k.Mark(xi - b2 - I, yb - L2 / 2, xj + b2 + I, yb - L2 / 2, "II");
  k.Title(xi + K / 3, round ? yz - J - H : yz - J - I, " A-A B-B截面");
  return 1;
}

namespace {

// A closed hoop drawn as a bar round the rectangle from its lower-left corner.
void Hoop(const Ink& k, float x, float y, float w, float h) { k.Bent(x, y, {{0, h}, {w, 0}, {0, -h}, {-w, 0}}); }

}  // namespace

// Plan of flange and wall round a rectangular hole. Outlines and hoops come first, then the N4
// legs across the flange, each with a tick on the wall's middle line, where their call-out starts.
int CZM_SGT_SKHB::Draw_11(CPenSGT* pen, float x, float y) {
  if (!pen || !m_pData) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_11, false);
  const Ink k{pen};
  const pilex::SgtCollarMm m(m_pData->m_SuoKouHuBi);
  const float L = m.L, B = m.B, b1 = m.b1, c1 = m_fBHC_SK, s45 = m_fJJ_N45;
  const float W = L + 2 * (m.a1 + m.a2), V = B + 2 * (m.a1 + m.a2);
  // Level with the section's top, to its right.
  const float X1 = x + 2.5f * L + k.P(50), Y1 = y + m.h2 + m.h1 - V;
  const float xi = X1 + m.a1 + m.a2, yi = Y1 + m.a1 + m.a2, xj = xi + L, yj = yi + B;
  const float H = k.P(10), I = k.P(20);
  const char g = static_cast<char>(129 + m_nJiBie_SK);
  pen->Draw_Rectangle_LB(X1, Y1, W, V, 0, false);
  pen->Draw_Rectangle_LB(xi, yi, L, B, 0, false);
  pen->Draw_Rectangle_LB(xi - b1, yi - b1, L + 2 * b1, B + 2 * b1, 0, false);
  // N1, N2 and N3 lie on the cover lines here, without the bar diameters that ClosedBar() takes
  // into account.
  Hoop(k, X1 + c1, Y1 + c1, W - 2 * c1, V - 2 * c1);
  Hoop(k, xi - c1, yi - c1, L + 2 * c1, B + 2 * c1);
  Hoop(k, xi - b1 + c1, yi - b1 + c1, L + 2 * b1 - 2 * c1, B + 2 * b1 - 2 * c1);
  const float eL = m_fDuan_SKShu_L, eB = m_fDuan_SKShu_B;
  // The first and last bars stand at the corners of the inner hoop, one cover outside the hole;
  // the run and the bar at the far end distance lie between them.
  std::vector<float> xs{xi - c1};
  for (float v : Run(xi + eL, m_nNum_SKShu_L, s45)) xs.push_back(v);
  xs.push_back(xj - eL);
  xs.push_back(xj + c1);
  std::vector<float> ys{yj + c1};
  for (float v : Run(yj - eB, m_nNum_SKShu_B, -s45)) ys.push_back(v);
  ys.push_back(yi + eB);
  ys.push_back(yi - c1);
  // Each x serves the upper and the lower flange, as each y below serves left and right. That
  // gives 2 * (count + 4) bars each way, which is what the table adds up.
  for (float xx : xs) {
    k.Bar(xx, Y1 + V - c1 + 20, (Y1 + V - c1 + 20) - (yj + c1 - 20), -90);
    k.Bar(xx, yi - c1 + 20, (yi - c1 + 20) - (Y1 + c1 - 20), -90);
    k.Rising(xx, yj + b1 / 2);
    k.Rising(xx, yi - b1 / 2);
  }
  for (float yy : ys) {
    k.Bar(X1 + c1 - 20, yy, (xi - c1 + 20) - (X1 + c1 - 20), 0);
    k.Bar(xj + c1 - 20, yy, (X1 + W - c1 + 20) - (xj + c1 - 20), 0);
    k.Falling(xi - b1 / 2, yy);
    k.Falling(xj + b1 / 2, yy);
  }
  const float tx = xi - b1 / 2, ty = yi - b1 / 2;
  k.Path({{tx, ty}, {tx + L + b1, ty}, {tx + L + b1, ty + B + b1}, {tx, ty + B + b1}, {tx, ty}});

  k.ChainY(X1 + W + H, {Y1 + V, yj, yi, Y1}, X1 + W + I);
  k.ChainX({X1, xi, xj, X1 + W}, Y1 - H, Y1 - I);
  k.ChainX({X1, X1 + c1, xi - b1 + c1, xi - c1, xi + eL, xj - eL, xj + c1, xj + b1 - c1, X1 + W - c1, X1 + W},
           Y1 + V + H, Y1 + V + I);
  k.ChainY(X1 - H,
           {Y1 + V, Y1 + V - c1, yj + b1 - c1, yj + c1, yj - eB, yi + eB, yi - c1, yi - b1 + c1, Y1 + c1, Y1},
           X1 - I);
  k.CallOut(xi + L / 3, yi - c1, H, 2 * H, Text("N2%c%.0f@%.0f", g, m_fZJ_N2, m_fJJ_N23));
  k.CallOut(xi + L / 2, yi - b1 + c1, H, 2 * H, Text("N3%c%.0f@%.0f", g, m_fZJ_N3, m_fJJ_N23));
  k.CallOut(xi + L / 2, Y1 + c1, H, -H, Text("N1%c%.0f", g, m_fZJ_N1));
  k.CallOut(xi - b1 / 2, yj - eL - (m_nNum_SKHeng / 2 + 0.5f) * s45, H, 0, Text("N4%c%.0f@%.0f", g, m_fZJ_N45, s45));
  k.Mark(X1 - I - k.P(1), yi + B / 2, X1 + W + k.P(30), yi + B / 2, "A");
  k.Title(xi + L / 3, Y1 - I - k.P(30), "I-I截面");
  return 1;
}

// Plan of the lining round a rectangular hole, to the right of plan I-I. Y2 works out to the same
// height as Y1 there, so both plans stand on one base line.
int CZM_SGT_SKHB::Draw_22(CPenSGT* pen, float x, float y) {
  if (!pen || !m_pData) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_22, false);
  const Ink k{pen};
  const pilex::SgtCollarMm m(m_pData->m_SuoKouHuBi);
  const float L = m.L, B = m.B, b2 = m.b2, c2 = m_fBHC_HB, s8 = m_fJJ_N8;
  const float X2 = x + 5 * L + k.P(100), Y2 = y + m.h2 + m.h1 - B - 2 * (m.a1 + m.a2);
  // (xc, yc) is the upper right outer corner, from which distances to the upper and right faces
  // are taken back.
  const float xc = X2 + b2 + L + b2, yc = Y2 + b2 + B + b2;
  const float H = k.P(10), I = k.P(20);
  const char g = static_cast<char>(129 + m_nJiBie_HB);
  pen->Draw_Rectangle_LB(X2, Y2, L + 2 * b2, B + 2 * b2, 0, false);
  pen->Draw_Rectangle_LB(X2 + b2, Y2 + b2, L, B, 0, false);
  Hoop(k, X2 + b2 - c2, Y2 + b2 - c2, L + 2 * c2, B + 2 * c2);
  Hoop(k, X2 + c2, Y2 + c2, L + 2 * b2 - 2 * c2, B + 2 * b2 - 2 * c2);
  const float eL = m_fDuan_HBShu_L, eB = m_fDuan_HBShu_B;
  {
    // The vertical bars stand 10 off the hoops, drawn small.
    pilex::SgtPenState dots(pen);
    pen->m_fDotSteelSize = 20;
    // Dots lie 10 towards the hole from their hoop, inner or outer, so the sign of the 10 changes
    // from one side to the other.
    std::vector<float> xs{X2 + b2 - c2 + 10};
    for (float v : Run(X2 + b2 + eL, m_nNum_HBShu_L, s8)) xs.push_back(v);
    xs.push_back(X2 + b2 + L - eL);
    xs.push_back(X2 + b2 + L + c2 - 10);
    for (float yy : {yc - c2 - 10, Y2 + b2 + B + c2 - 10, Y2 + b2 - c2 + 10, Y2 + c2 + 10})
      for (float xx : xs) k.Dot(xx, yy);
    // The side columns leave out the corners: the rows above already hold those of the inner hoop,
    // and the eight dots below fill the places on the outer columns.
    std::vector<float> ys = Run(Y2 + b2 + B - eB, m_nNum_HBShu_B, -s8);
    ys.push_back(Y2 + b2 + eB);
    for (float xx : {X2 + c2 + 10, X2 + b2 - c2 + 10, X2 + b2 + L + c2 - 10, xc - c2 - 10})
      for (float yy : ys) k.Dot(xx, yy);
    const float xl = X2 + c2 + 10, xr = xc - c2 - 10;
    const float corners[8][2] = {{xl, yc - c2 - 10},      {xl, yc - b2 + c2 - 10}, {xr, yc - c2 - 10},
                                 {xr, yc - b2 + c2 - 10}, {xl, Y2 + c2 + 10},      {xl, Y2 + b2 - c2 + 10},
                                 {xr, Y2 + c2 + 10},      {xr, Y2 + b2 - c2 + 10}};
    for (const auto& p : corners) k.Dot(p[0], p[1]);
  }
  k.ChainY(xc + H, {yc, yc - b2, Y2 + b2, Y2}, xc + I);
  k.ChainX({X2, X2 + b2, xc - b2, xc}, Y2 - H, Y2 - I);
  k.ChainX({X2, X2 + c2, X2 + b2 - c2, X2 + b2 + eL, X2 + b2 + L - eL, X2 + b2 + L + c2, xc - c2, xc}, yc + H,
           yc + I);
  k.ChainY(X2 - H, {yc, yc - c2, yc - b2 + c2, yc - b2 - eB, Y2 + b2 + eB, Y2 + b2 - c2, Y2 + c2, Y2}, X2 - I);
  const CString n8 = Text("N8%c%.0f@%.0f", g, m_fZJ_N8, s8);
  // Three gaps of s8 span four neighbouring bars from the first end distance; one leader serves
  // the inner row, the next the outer.
  const float three[3] = {s8, s8, s8};
  pen->Draw_LeaderSteelDim(X2 + b2 + eL, Y2 + b2 - c2, 0, k.P(5), 3 * s8, 0, 3, three, n8.GetString(), "TC", -1, 1, 0,
                           "");
  pen->Draw_LeaderSteelDim(X2 + b2 + eL, Y2 + c2, 0, -H, 3 * s8, 0, 3, three, n8.GetString(), "BC", -1, 1, 0, "");
  // Half a spacing below the run's topmost bar, so both hoop call-outs start between dots.
  const float y67 = Y2 + b2 + B - eB - s8 / 2;
  k.CallOut(X2 + b2 - c2, y67, H, 0, Text("N6%c%.0f", g, m_fZJ_N6), 0);
  k.CallOut(xc - c2, y67, -k.P(30), 0, Text("N7%c%.0f", g, m_fZJ_N7), 0);
  k.Mark(X2 - I - k.P(5), Y2 + b2 + B / 2, xc + k.P(30), Y2 + b2 + B / 2, "B");
  k.Title(X2 + m.a1 + m.a2 + L / 3, Y2 - I - k.P(30), "II-II截面");
  return 1;
}

// Round counterpart of Draw_11(). cy puts the top of the flange circle level with the section's
// top.
int CZM_SGT_SKHB::Draw_11_Yuan(CPenSGT* pen, float x, float y) {
  if (!pen || !m_pData) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_11, false);
  const Ink k{pen};
  const pilex::SgtCollarMm m(m_pData->m_SuoKouHuBi);
  const float D = m.D, b1 = m.b1, c1 = m_fBHC_SK, s45 = m_fJJ_N45;
  const float cx = x + 2.5f * D + k.P(50), cy = y + m.h2 + m.h1 - m.a1 - m.a2 - D / 2;
  const float Ro = D / 2 + m.a1 + m.a2, Rm = D / 2 + b1 / 2;
  const char g = static_cast<char>(129 + m_nJiBie_SK);
  for (float r : {D / 2, D / 2 + b1, Ro}) k.Circle(cx, cy, r);
  // The limit is the one SgtCollarRing() uses, so the plan shows as many N4 bars as the table
  // counts. Spacing 200 on a radius of 1100 gives 34.56 steps and 35 bars; at 34.2 steps a 35th
  // bar would stand 0.2 of a step from the first, so it is dropped and 34 remain.
  const std::vector<float> legs = pilex::SgtCollarAngles(s45, Rm, kTwoPi - s45 / Rm / 4);
  {
    Sketch sketch(pen);
    for (float r : {D / 2 + c1, D / 2 + b1 - c1, Ro - c1}) k.Circle(cx, cy, r);
    // Seen from above, N4 is a radial line from the inner cover line to the flange's outer one.
    for (float t : legs)
      k.Line(cx + (D / 2 + c1) * std::cos(t), cy + (D / 2 + c1) * std::sin(t), cx + (Ro - c1) * std::cos(t),
             cy + (Ro - c1) * std::sin(t));
  }
  k.Circle(cx, cy, Rm);
  const float t1 = k.P(1);
  for (float t : legs) {
    const float px = cx + Rm * std::cos(t), py = cy + Rm * std::sin(t);
    // Turns the tick 45 degrees from the radius, so that it crosses both the bar and the middle
    // circle.
    const float ux = t1 * std::cos(t - kPi / 4), uy = t1 * std::sin(t - kPi / 4);
    k.Line(px + ux, py + uy, px - ux, py - uy);
  }
  k.CallOut(cx, cy - D / 2 - c1, 0, k.P(10), Text("N2%c%.0f@%.0f", g, m_fZJ_N2, m_fJJ_N23));
  k.CallOut(cx, cy - Ro + c1, 0, -k.P(10), Text("N1%c%.0f", g, m_fZJ_N1));
  k.CallOut(cx - D / 2 - b1 + c1, cy, k.P(20), 0, Text("N3%c%.0f@%.0f", g, m_fZJ_N3, m_fJJ_N23));
  const float x0 = cx - Ro, x1 = cx + Ro, y0 = cy - Ro, y1 = cy + Ro;
  k.ChainY(x1 + k.P(10), {y1, cy + D / 2, cy - D / 2, y0}, x1 + k.P(20));
  k.ChainX({x0, x0 + m.a1 + m.a2, x0 + m.a1 + m.a2 + D, x1}, y0 - k.P(10), y0 - k.P(20));
  k.Mark(x0 - k.P(10), cy, x1 + k.P(10), cy, "A");
  k.Title(x0 + m.a1 + m.a2 + D / 3, y0 - k.P(20) - k.P(30), "I-I截面");
  return 1;
}

// Round counterpart of Draw_22(), centred at the same height as Draw_11_Yuan(). Angles step by A
// on the lining's middle circle, and each carries one bar at the inner hoop and one at the outer,
// hence the table's 2 * k8.
int CZM_SGT_SKHB::Draw_22_Yuan(CPenSGT* pen, float x, float y) {
  if (!pen || !m_pData) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_22, false);
  const Ink k{pen};
  const pilex::SgtCollarMm m(m_pData->m_SuoKouHuBi);
  const float D = m.D, b2 = m.b2, c2 = m_fBHC_HB, s8 = m_fJJ_N8;
  const float cx = x + 4 * D + k.P(100), cy = y + m.h2 + m.h1 - m.a1 - m.a2 - D / 2;
  const float Rl = D / 2 + b2, R = D / 2 + b2 / 2, A = s8 / R;
  // Both radii are 10 less than their hoop's, which sets the dots on the side towards the hole, as
  // in the rectangular plan.
  const float ri = D / 2 + c2 - 10, ro = Rl - c2 - 10;
  const char g = static_cast<char>(129 + m_nJiBie_HB);
  k.Circle(cx, cy, D / 2);
  k.Circle(cx, cy, Rl);
  {
    Sketch sketch(pen);
    k.Circle(cx, cy, D / 2 + c2);
    k.Circle(cx, cy, Rl - c2);
    pilex::SgtPenState dots(pen);
    pen->m_fDotSteelSize = 20;
    for (float t : pilex::SgtCollarAngles(s8, R, kTwoPi - A / 4)) {
      k.Dot(cx + ri * std::cos(t), cy + ri * std::sin(t));
      k.Dot(cx + ro * std::cos(t), cy + ro * std::sin(t));
    }
  }
  const CString n8 = Text("N8%c%.0f@%.0f", g, m_fZJ_N8, s8);
  const float q1x = cx + D / 2 - k.P(5), q1y = cy + k.P(5);
  // Inner bars 0, 1 and 2 are joined to one point for a common call-out; outer bars 3, 4 and 5
  // follow in the same way, so the two fans stand at different angles.
  for (int i = 0; i < 3; ++i) k.Line(q1x, q1y, cx + ri * std::cos(i * A), cy + ri * std::sin(i * A));
  k.CallOut(q1x, q1y, -k.P(20), 0, n8);
  const float q2x = cx + ro * std::cos(3 * A) + k.P(5), q2y = cy + ro * std::sin(3 * A) + k.P(5);
  for (int i = 3; i < 6; ++i) k.Line(q2x, q2y, cx + ro * std::cos(i * A), cy + ro * std::sin(i * A));
  k.CallOut(q2x, q2y, k.P(10), 0, n8);
  // Half a step past the last bar angle below π: between two bars on the left.
  const float K = A * std::trunc(kPi / A) + A / 2;
  // With A = 0.182, kPi / A is about 17.3, so K is 17.5 steps, about 3.18 and just past the
  // leftmost point. N7 is taken one step further on, so the two leaders start in different gaps.
  k.CallOut(cx + ri * std::cos(K), cy + ri * std::sin(K), k.P(10), 0, Text("N6%c%.0f@%.0f", g, m_fZJ_N6, m_fJJ_N67));
  k.CallOut(cx + ro * std::cos(K + A), cy + ro * std::sin(K + A), k.P(10), 0,
            Text("N7%c%.0f@%.0f", g, m_fZJ_N7, m_fJJ_N67));
  const float x0 = cx - Rl, x1 = cx + Rl, y0 = cy - Rl, y1 = cy + Rl;
  k.ChainY(x1 + k.P(10), {y1, cy + D / 2, cy - D / 2, y0}, x1 + k.P(20));
  k.ChainX({x0, x0 + b2, x0 + b2 + D, x1}, y0 - k.P(10), y0 - k.P(20));
  k.Mark(x0 - k.P(10), cy, x1 + k.P(10), cy, "A");
  k.Title(x0 + m.a1 + m.a2 + D / 3, y0 - k.P(20) - k.P(30), "II-II截面");
  return 1;
}
