// The book's reinforcement picture: the chosen bars and, above them, the
// required areas, each on a schematic section drawn at a scale of its depth.
#include <cmath>
#include <cstdio>
#include <vector>

#include "calcore/ZhuJMResult.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "drawkit3d/frect.h"
#include "drawkit3d/messages.h"

namespace {

// Draws up to two pictures of one column section: the chosen bars, if a choice succeeded, and
// above them the required areas, unless the column is of type 4. Draw_JianTu_PJ fills five label
// slots per picture and hands them to the routine for the rectangular, I-shaped or round section,
// where slot 4 is the stirrup. Sizes inside a picture are multiples of k, a fixed fraction of the
// section's depth or diameter, so text and gaps keep their proportion to it. The scale must be set
// before any bar line is drawn, because the line width is worked out from it.
constexpr float kPi = 3.1415927f;

// The ratio rho comes in as a fraction and is printed in percent: area 1256.6 and rho 0.0079 give
// "(1257, 0.79%)" after the text. A label too long for the slot is cut off but still terminated.
// The format must take one string and two floating values, in that order.
void Label(char* out, const char* fmt, const char* text, float a, float rho) {
  std::snprintf(out, CZhuJMResult::kLabelLen, fmt, text, a, rho * 100);
}

// Prefers the first bar already laid out in row 1; without one, or with a diameter of zero, it
// parses the row's text instead.
int FirstDiameter(const CZongJinOneEdge& e) {
  if (e.m_Pai[0].m_arrGangJin.GetSize() > 0 && e.m_Pai[0].m_arrGangJin[0].m_nD > 0)
    return e.m_Pai[0].m_arrGangJin[0].m_nD;
  CGangJin g;
  g.FromString(e.m_szPaiPJ[0]);
  return g.m_nDiameter1;
}

// A coloured bar line of the sketch; its width stays for the leaders after it.
void BarLine(CPenSGT* pen, float k, float x1, float y1, float x2, float y2) {
  pen->SetJTState(1);
  pen->SetCurColor("4");
  // With k = H / 540 and a scale of H / 18 this comes to 1/3 on paper for any depth.
  pen->SetCurBiKuan(10 * k / pen->GetCurBiLi());
  pen->Draw_Line(0, x1, y1, x2, y2, true);
  pen->SetCurColor("7");
  pen->SetJTState(0);
}

void Dim(CPenSGT* pen, float x1, float y1, float x2, float y2, float px, float py) {
  pen->Draw_AlignedDim(2, x1, y1, x2, y2, px, py, "TC", nullptr, nullptr, nullptr);
}

void Text(CPenSGT* pen, float x, float y, const char* t, const char* key) {
  pen->Draw_Text(0, x, y, 0, t, key, nullptr, nullptr);
}

}  // namespace

int CZhuJMResult::Draw_JianTu_PJ(CPenSGT* pen) {
  if (!pen || !m_pData) return 0;
  const CZhuJMData& D = *m_pData;
  const float B = D.m_fB, H = D.m_fH;
  if (!(H > 0) || !(B > 0)) return 0;
  // A depth of 540 gives S = 30 and k = 1, so the offsets below can be read directly as lengths on
  // a section 540 deep.
  const float S = H / 18, k = S / 30;
  pen->SetCurBiLi(S, false);
  float A = B * H;
  // Adds the flange overhangs to the web strip B * H; the sloped transitions are not counted. With
  // B 100, H 500 and both flanges 500 by 100, the area is 50000 + 2 * 40000 = 130000.
  if (D.m_nJMType == 1) A += (D.m_fBf - B) * D.m_fHf + (D.m_fBf1 - B) * D.m_fHf1;
  if (D.m_nJMType == 2) A = kPi * B * B / 4;
  char labels[5][kLabelLen] = {};
  CZhuXuanJinRes& s = m_XuanJinRes;
  if (m_nXuanJinOK == 1) {
    // The bar result works through these pointers, so they are set again before Get_A_as is
    // called; the labels are built after that call.
    s.m_pData = m_pData, s.m_pResult = this;
    s.Get_A_as();
    auto face = [&](int i, const CZongJinOneEdge& e) {
      Label(labels[i], "%s(%.0f, %.2f%%)", e.m_szPJ.GetString(), e.m_fAs, e.m_fPeiJinLv);
    };
    const CGuJin& g = s.m_GuJin1;
    Label(labels[4], "%s(%.0f, %.2f%%)", g.m_szPJ.GetString(), g.m_fAsv_s, g.m_fPeiGuLv);
    if (D.m_nJMType == 2) {
      face(0, s.m_ZJAll);
    } else if (D.m_nJMType == 1) {
      // An empty first row on a face that must have bars gives up here, before anything of the
      // picture is drawn.
      if (s.m_ZJShang.m_Pai[0].m_nNum < 1) return 0;
      face(0, s.m_ZJShang), face(1, s.m_ZJXia), face(2, s.m_ZJZuo), face(3, s.m_ZJYou);
    } else {
      const bool tb = D.m_nFangXiang == 1;
      const CZongJinOneEdge& m1 = tb ? s.m_ZJShang : s.m_ZJZuo;
      const CZongJinOneEdge& m2 = tb ? s.m_ZJXia : s.m_ZJYou;
      if (m1.m_Pai[0].m_nNum < 1 || m2.m_Pai[0].m_nNum < 1) return 0;
      if (D.m_bDanXiang != 0) {
        face(0, s.m_ZJShang), face(1, s.m_ZJXia), face(2, s.m_ZJZuo), face(3, s.m_ZJYou);
      } else {
        // A biaxial design counts its corner bars in both directions: the
        // main faces give one up, the other faces take the mean.
        const float c1 = kPi * std::pow(static_cast<float>(FirstDiameter(m1)), 2.0f) / 4;
        // Diameters 20 and 25 give corner areas of 314 and 491, printed as -314 and -491 on the
        // main faces and as +403 on the other two.
        const float c2 = kPi * std::pow(static_cast<float>(FirstDiameter(m2)), 2.0f) / 4;
        auto withCorner = [&](int i, const CZongJinOneEdge& e, const char* sign, float corner) {
          std::snprintf(labels[i], kLabelLen, "%s(%.0f, %.2f%%, %s%.0f)", e.m_szPJ.GetString(), e.m_fAs,
                        e.m_fPeiJinLv * 100, sign, corner);
        };
        const int i1 = tb ? 0 : 2, i2 = tb ? 1 : 3, j1 = tb ? 2 : 0, j2 = tb ? 3 : 1;
        withCorner(i1, m1, "-", c1);
        withCorner(i2, m2, "-", c2);
        withCorner(j1, tb ? s.m_ZJZuo : s.m_ZJXia, "+", (c1 + c2) / 2);
        withCorner(j2, tb ? s.m_ZJYou : s.m_ZJShang, "+", (c1 + c2) / 2);
      }
    }
    if (D.m_nJMType == 0) Draw_JianTu_PJ_JieMian_JX(0, 0, labels, pen, 0);
    if (D.m_nJMType == 1) Draw_JianTu_PJ_JieMian_GZX(0, 0, labels, pen);
    // The round section is placed by its centre, the others by their bottom edge; B / 2 puts its
    // lowest point at height 0 as well.
    if (D.m_nJMType == 2) Draw_JianTu_PJ_JieMian_YX(0, B / 2, labels, pen, 1);
    pen->SetJTState(1);
    pen->Draw_DrawingName(0, -700 * k, "配筋简图", false, 'R', nullptr, nullptr);
    pen->SetJTState(0);
  }
  // Read after the bar picture, so that its extent is included, and before the insert condition
  // changes. No path returns between here and the reset at the end, which must stay so or the
  // condition would remain on the pen.
  const CFRect ext = pen->GetFRect();
  pen->SetInsertCondition(0, ext.bottom, 0, 1);
  if (D.m_nZhuType != 4) {
    char area[5][kLabelLen] = {};
    auto req = [&](int i, float as) { std::snprintf(area[i], kLabelLen, "%.0f, %.2f%%", as, as / A * 100); };
    // Slot 0 takes the top face, or the whole bar area of a round column; 1 is the bottom, 2 the
    // left and 3 the right.
    req(0, D.m_nJMType == 2 ? m_fAsAll : m_fAsShang);
    req(1, m_fAsXia), req(2, m_fAsZuo), req(3, m_fAsYou);
    const float asv = D.m_nFangXiang == 1 ? m_fAsvY : m_fAsvX;
    const float across = D.m_nFangXiang == 1 ? B : H;
    // The stirrup area is spread over a length of 1000 and the width across the legs: 393 on a
    // width of 500 gives 0.08%.
    std::snprintf(area[4], kLabelLen, "%.0f, %.2f%%", asv, asv / across / 1000 * 100);
    if (D.m_nJMType == 0) Draw_JianTu_PJ_JieMian_JX(0, 1200 * k, area, pen, 1);
    if (D.m_nJMType == 1) Draw_JianTu_PJ_JieMian_GZX(0, 1200 * k, area, pen);
    if (D.m_nJMType == 2) Draw_JianTu_PJ_JieMian_YX(0, B / 2 + 1200 * k, area, pen, 0);
    pen->SetJTState(1);
    pen->Draw_DrawingName(0, 500 * k, "计算钢筋面积简图", false, 'R', nullptr, nullptr);
    pen->SetJTState(0);
  }
  pen->ResetInsertCondition();
  return 1;
}

// Here x is the middle of the width and y the bottom edge. Slots 0 and 1 are written above and
// below the section, the others to its right.
int CZhuJMResult::Draw_JianTu_PJ_JieMian_JX(float x, float y, char labels[][kLabelLen], CPenSGT* pen,
                                            int areaSketch) const {
  const CZhuJMData& D = *m_pData;
  const float B = D.m_fB, H = D.m_fH, k = H / 18 / 30;
  const float xl = x - B / 2, xr = x + B / 2;
  const float px[5] = {xl, xr, xr, xl, xl}, py[5] = {y, y, y + H, y + H, y}, bl[5] = {};
  pen->Draw_PLine(4, 5, px, py, bl, 1, nullptr, nullptr);
  Dim(pen, xl, y - 210 * k, xr, y - 210 * k, xl, y - 320 * k);
  Dim(pen, xl - 100 * k, y, xl - 100 * k, y + H, xl - 300 * k, y);
  pen->m_nBinderMode = 0;
  pen->Draw_RectBinder(xl + 20 * k, y + 20 * k, B - 40 * k, H - 40 * k, 0, 1, 0);
  // The insets show which faces own the corner bars: in direction 1 the top and bottom lines run
  // nearly full width and the side lines stop 100k short of the edges; otherwise the top and
  // bottom lines are the shorter ones.
  float a = D.m_nFangXiang == 1 ? 25 : 65, g = D.m_nFangXiang == 1 ? 100 : 50;
  // With moments about both axes and a positive axial force, the area picture of a biaxial design
  // runs the lines of all four faces into the corners.
  if (areaSketch == 1 && D.m_bDanXiang == 0 && std::fabs(D.m_fMx) > 0.001f && std::fabs(D.m_fMy) > 0.001f &&
      D.m_fN > 0)
    a = 25, g = 50;
  BarLine(pen, k, xl + 20 * k + a * k, y + 45 * k, xr - 20 * k - a * k, y + 45 * k);
  BarLine(pen, k, xl + 20 * k + a * k, y + H - 45 * k, xr - 20 * k - a * k, y + H - 45 * k);
  // At 80% of the stirrup's height its leader stays clear of the side bar leaders: for a depth of
  // 540 it lies at 420, theirs at 270 and 108.
  const float ys = y + 20 * k + 0.8f * (H - 40 * k);
  pen->Draw_Line(6, x, y + 45 * k, x, y - 80 * k, true);
  pen->Draw_Line(6, x, y + H - 45 * k, x, y + H + 80 * k, true);
  pen->Draw_Line(6, xr - 20 * k, ys, xr + 180 * k, ys, true);
  Text(pen, x, y + H + 110 * k, labels[0], "BC");
  Text(pen, xr + 50 * k, ys + 10 * k, labels[4], "BL");
  Text(pen, x, y - 160 * k, labels[1], "BC");
  BarLine(pen, k, xl + 50 * k, y + g * k, xl + 50 * k, y + H - g * k);
  BarLine(pen, k, xr - 50 * k, y + g * k, xr - 50 * k, y + H - g * k);
  pen->Draw_Line(6, xl + 50 * k, y + H / 2, xr + 200 * k, y + H / 2, true);
  Text(pen, xr + 50 * k, y + H / 2 + 10 * k, labels[2], "BL");
  pen->Draw_Circle(6, xl + 50 * k, y + H / 2, 10 * k, true);
  // The required areas decide this in both pictures. If left and right agree, the leader at
  // mid-height crosses both bar lines, a second circle marks the right one, and slot 2 speaks for
  // both; slot 3 is then not written.
  if (std::fabs(m_fAsZuo - m_fAsYou) > 0.0001f) {
    pen->Draw_Line(6, xr - 50 * k, y + H / 5, xr + 200 * k, y + H / 5, true);
    Text(pen, xr + 50 * k, y + H / 5 + 10 * k, labels[3], "BL");
    pen->Draw_Circle(6, xr - 50 * k, y + H / 5, 10 * k, true);
  } else {
    pen->Draw_Circle(6, xr - 50 * k, y + H / 2, 10 * k, true);
  }
  return 1;
}

int CZhuJMResult::Draw_JianTu_PJ_JieMian_GZX(float x, float y, char labels[][kLabelLen], CPenSGT* pen) const {
  const CZhuJMData& D = *m_pData;
  const float B = D.m_fB, H = D.m_fH, k = H / 18 / 30;
  const float bf = D.m_fBf, bt = D.m_fBf1;
  // Thirteen points, paired by index with ys, run from the bottom left corner along the bottom, up
  // the right side and back down the left; the last repeats the first to close the outline.
  // Changing one list means changing the other at the same place.
  const std::vector<float> xs = {x - bf / 2, x + bf / 2, x + bf / 2, x + B / 2, x + B / 2, x + bt / 2, x + bt / 2,
                                 x - bt / 2, x - bt / 2, x - B / 2, x - B / 2, x - bf / 2, x - bf / 2};
  const std::vector<float> ys = {y, y, y + D.m_fHf, y + D.m_fHf + D.m_fDh, y + H - D.m_fHf1 - D.m_fDh1,
                                 y + H - D.m_fHf1, y + H, y + H, y + H - D.m_fHf1, y + H - D.m_fHf1 - D.m_fDh1,
                                 y + D.m_fHf + D.m_fDh, y + D.m_fHf, y};
  const std::vector<float> bl(xs.size(), 0.0f);
  pen->Draw_PLine(6, static_cast<int>(xs.size()), xs.data(), ys.data(), bl.data(), 1, nullptr, nullptr);
  Dim(pen, x - bf / 2, y - 210 * k, x + bf / 2, y - 210 * k, x - bf / 2, y - 320 * k);
  Dim(pen, x + bt / 2, y + H + 210 * k, x - bt / 2, y + H + 210 * k, x + bt / 2, y + H + 320 * k);
  // Starts from the wider flange, so the depth dimension stays outside the outline whichever
  // flange that is.
  const float xm = std::fmin(x - bf / 2, x - bt / 2);
  Dim(pen, xm - 100 * k, y + H, xm - 100 * k, y, xm - 220 * k, y);
  pen->m_nBinderMode = 0;
  pen->Draw_RectBinder(x - B / 2 + 20 * k, y + 10 * k, B - 40 * k, H - 20 * k, 0, 1, 0);
  BarLine(pen, k, x - bf / 2 + 25 * k, y + 25 * k, x + bf / 2 - 25 * k, y + 25 * k);
  BarLine(pen, k, x - bt / 2 + 25 * k, y + H - 25 * k, x + bt / 2 - 25 * k, y + H - 25 * k);
  // Middle of the straight web, not of the section: with a depth of 900, a bottom flange of 200, a
  // top flange of 100 and no slopes, it lies at (200 + 800) / 2 = 500.
  const float yw = y + (D.m_fHf + D.m_fDh + H - D.m_fHf1 - D.m_fDh1) / 2;
  pen->Draw_Line(6, x, y + 25 * k, x, y - 100 * k, true);
  pen->Draw_Line(6, x, y + H - 25 * k, x, y + H + 100 * k, true);
  pen->Draw_Line(6, x + B / 2 - 20 * k, yw, x + B / 2 + 200 * k, yw, true);
  Text(pen, x, y - 170 * k, labels[1], "BC");
  Text(pen, x, y + H + 100 * k, labels[0], "BC");
  Text(pen, x + B / 2 + 50 * k, yw + 10 * k, labels[4], "BL");
  return 1;
}

int CZhuJMResult::Draw_JianTu_PJ_JieMian_YX(float x, float y, char labels[][kLabelLen], CPenSGT* pen,
                                            int barSketch) const {
  const CZhuJMData& D = *m_pData;
  const float Dm = D.m_fB, k = Dm / 18 / 30;
  pen->Draw_Circle(6, x, y, Dm / 2, true);
  CString dia;
  dia.Format("%.0f", Dm);
  pen->Draw_AlignedDim(2, x - Dm / 2, y - Dm / 2 - 200 * k, Dm, 0, "TC", dia.GetString(), nullptr, nullptr);
  pen->m_nBinderMode = 0;
  pen->Draw_CircularBinder(x, y, Dm / 2 - 25 * k);
  int result = 1;
  if (barSketch) {
    CGangJin g;
    g.FromString(m_XuanJinRes.m_ZJAll.m_szPaiPJ[0]);
    const int N = g.m_nCount1 + g.m_nCount2;
    // Checked before the list of steps is allocated. The return leaves the circle and stirrup
    // drawn but no leaders or labels, and Draw_JianTu_PJ carries on regardless of the result.
    if (N > 1000) {
      tell_error(0, "纵筋根数太多!");
      return 0;
    }
    if (N >= 1) {
      // Even spacing round the circle, 45 degrees for 8 bars; the test for at least one bar keeps
      // the division from meeting zero.
      const std::vector<float> steps(static_cast<size_t>(N), 360.0f / N);
      pen->Draw_DotSteels_Circle(x, y, Dm / 2 - 45 * k, 0, N - 1, steps.data());
    }
    pen->Draw_Line(6, x + Dm / 2 - 45 * k, y, x + Dm / 2 + 200 * k, y, true);
  } else {
    // The area picture has no bars to place, so one dot at the centre stands for the total, and
    // the leader starts there.
    pen->SetJTState(1);
    pen->SetCurColor("4");
    pen->Draw_DoNut(x, y, 0, 20 * k);
    pen->SetCurColor("7");
    pen->SetJTState(0);
    pen->Draw_Line(6, x, y, x + Dm / 2 + 200 * k, y, true);
  }
  pen->Draw_Line(6, x, y + Dm / 2 - 25 * k, x, y + Dm / 2 + 100 * k, true);
  Text(pen, x, y + Dm / 2 + 110 * k, labels[4], "BC");
  Text(pen, x + Dm / 2 + 50 * k, y + 10 * k, labels[0], "BL");
  return result;
}
