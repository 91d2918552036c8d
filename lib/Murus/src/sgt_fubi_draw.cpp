// The construction sheet of a counterfort wall: the cross section with the
// bars of the wall plate, toe, heel, rib and shear key, the plan section 1-1
// through the wall plate and two ribs, the bar table and the notes.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "drawkit3d/geometry.h"
#include "murus/sgt.h"
#include "murus/walls.h"

namespace {

constexpr float kPi = 3.1415927f;

// A row of n + 1 dots needs n spacings; a negative n gives an empty list instead of a huge size.
std::vector<float> Spacings(int n, float s) { return std::vector<float>(static_cast<size_t>(std::max(n, 0)), s); }

// Stays 0 when no spacing is read from the text, so callers test it or raise it to 1 before they
// divide by it.
int Spacing(const char* text) {
  int d = 0, s = 0;
  CDTQ_SGTBase::Form_ZhiJin_JianJu(d, s, text, 1);
  return s;
}

// Two rib texts describe the same bars: the same grade, diameter and count.
bool SameRibBars(const char* a, const char* b) {
  CGangJin ga, gb;
  if (ga.FromString(a) != 1 || gb.FromString(b) != 1) return false;
  return CDTQ_SGTBase::Equal_GangJinStr(a, b, 0) && ga.m_nCount1 == gb.m_nCount1 && ga.m_nCount2 == gb.m_nCount2 &&
         ga.m_nDiameter2 == gb.m_nDiameter2;
}

// The offset of a bar line from the dots beside it for a bar diameter d and
// the pen's drawn bar diameter p: (trunc(p) + d) / 4 in whole numbers,
// negated for the other side option.
float DotOffset(float p, float d, int option) {
  const int v = (static_cast<int>(p) + static_cast<int>(d)) / 4;
  return static_cast<float>(option ? -v : v);
}

// The outline (mm, moved and scaled) and the sizes every bar of the cross
// section is placed by.
struct View {
  float x[9] = {}, y[9] = {};
  float u = 0, h = 0, D = 0, w = 0;  // dimension unit, its half, call-out sizes
  float c = 0;                      // bar axis inset
  float dn = 10;                    // nominal drawing diameter
  float r = 0;                      // dot offset of the bars on a line
  float alpha = 0, beta = 0;        // toe top and base bottom angles (radians)
  float tanTheta = 0;               // slope of the rib's back edge from the vertical
  float Lseg = 10000;
};

}  // namespace

// How far to move up or down from a corner so that a bar lies the distance a off an edge sloping
// by phi, when its start is also a in from the corner: a / cos(phi) sets the line off the edge and
// a * tan(phi) follows the edge over that run. A level edge gives a itself; phi = 0.1 and a = 50
// give about 55.3.
float CDTQ_SGTFuBi::get_DltXorY(float phi, float a) { return (std::tan(phi) + 1 / std::cos(phi)) * a; }

// ---------------------------------------------------------------- sheet

int CDTQ_SGTFuBi::Draw_SGT(CPenSGT* P) {
  // Each view is drawn at the origin in a pen of its own, measured with GetFRect and then inserted
  // at its place on the sheet. The cross section has to come first: it hands out the marks and
  // lengths that section 1-1 reads. Section 1-1 in turn fills in the length and number of the rib
  // compression bars, so the table comes after both.
  if (!P) return 0;
  P->Push_ENV();
  const float S = m_BuZhi.m_fTuKuangBiLi;
  P->SetCurBiLi(S, false);
  CDTQ_SGTBase::Draw_SGT(P);
  static const float kSizes[5][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}};
  const int idx = (m_BuZhi.m_nTuFu >= 0 && m_BuZhi.m_nTuFu <= 4) ? m_BuZhi.m_nTuFu : 0;
  const float Ws = kSizes[idx][0], Wl = kSizes[idx][1];
  if (m_BuZhi.m_bTuKuang)
    P->Draw_Border(idx, 0, 0, 0, 0, true, 0, 0, 200, 40, ",,", "设计单位名称,,", nullptr, false, 0, 3, 25,
                   5, nullptr);
  // Finds the insertion point that brings the view's left edge to left and its mid height to
  // middle. A view that starts at -400 and should start at 100 is inserted at 500.
  auto place = [](const CFRect& r, float left, float middle, float& x, float& y) {
    x = left - r.left;
    y = middle - r.top - r.Height() / 2;
  };
  float x1 = 0, y1 = 0, yTop = 0;
  CFRect r1;
  {
    CPenSGT view(nullptr);
    Draw_Profile(&view, 0, 0, 1);
    r1 = view.GetFRect();
    // Paper millimetres times S give drawing lengths. For the 594 by 841 format at S = 50 the left
    // edge goes to 841 * 50 / 25 + 3500 = 5182 and the mid height to 594 * 50 / 2 + 500 = 15350.
    place(r1, Wl * S / 25 + 3500, Ws * S / 2 + 500, x1, y1);
    P->InsertDxf(&view, x1, y1, 0, 1, 1);
    yTop = y1 + r1.top;
  }
  float x2 = 0, y2 = 0;
  CFRect r2;
  {
    CPenSGT view(nullptr);
    Draw_PouMian_1(&view, 0, 0, 1);
    r2 = view.GetFRect();
    place(r2, 0, Ws * S / 2 + 500, x2, y2);
    x2 = x1 + r1.left + r1.Width() + Wl * S / 10;
    P->InsertDxf(&view, x2, y2, 0, 1, 1);
  }
  const float x3 = x2 + r2.Width() + Wl * S / 20, y3 = Ws * S / 20 + yTop;
  // The table counts its rows from the last mark of the wall's own bars; the
  // key's two rows come on top of that (see Draw_GangJinBiao).
  m_nGJNum = m_FuLei[0].m_nBianHao[3];
  {
    CPenSGT table(nullptr);
    table.SetCurBiLi(m_BuZhi.m_fPouMianBiLi, false);
    Draw_GangJinBiao(&table, 0, 0);
    // The table hangs down from its insertion point, so it is lifted by its own height to stand on
    // y3; the notes run down from y3 below it.
    P->InsertDxf(&table, x3, y3 + table.GetFRect().Height(), 0, 1, 1);
  }
  {
    CPenSGT notes(nullptr);
    notes.SetCurBiLi(m_BuZhi.m_fPouMianBiLi, false);
    Draw_ShuoMing(&notes, 0, 0);
    P->InsertDxf(&notes, x3, y3, 0, 1, 1);
  }
  P->Pop_ENV();
  return 1;
}

// ---------------------------------------------------------------- cross section

int CDTQ_SGTFuBi::Draw_Profile(CPenSGT* pen, float x0, float y0, float f) {
  // Draws the cross section and, along the way, fills the bar records with lengths, numbers and
  // marks. The marks come from one counter in drawing order, so moving a step renumbers the bars
  // after it on the drawing and in the table.
  if (!pen) return 0;
  const auto* wall = dynamic_cast<const CDTQ_FuBi*>(m_pDTQ);
  View v;
  float px[20], py[20];
  if (!wall || WallPoints(px, py) < 8) return 0;
  // Metres become millimetres before the shift and the scale. In the code below, corners 0 and 1
  // are the top of the plate, 7 and 2 its foot on the toe and heel side, 6 and 5 the top and
  // bottom of the toe's end, 3 and 4 those of the heel's end.
  for (int i = 0; i < 8; ++i) v.x[i] = (px[i] * 1000 + x0) * f, v.y[i] = (py[i] * 1000 + y0) * f;
  v.x[8] = v.x[0], v.y[8] = v.y[0];
  const float* X = v.x;
  const float* Y = v.y;
  // Every sheet numbers its bars from 1; rows of bars not drawn lose their marks.
  int mark = 0;
  m_nGJNum = 0;
  for (SGT_PeiJin* recs : {m_DiBan, m_LiBi, m_FuLei}) {
    const int n = recs == m_DiBan ? 2 : kSgtMaxDuan;
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < 4; ++k) recs[i].m_nBianHao[k] = 0;
  }
  pen->Push_ENV();
  pen->SetCurBiLi(m_BuZhi.m_fPouMianBiLi, false);
  v.u = pen->GetAbsLength(20), v.h = v.u / 2, v.D = v.u / 3, v.w = v.D * 50 / m_BuZhi.m_fPouMianBiLi;
  v.dn = std::trunc(m_fCanKao);
  // Bars are placed at c + dn, which is the cover plus half a diameter: cover 50 and dn = 20 give
  // c = 40 and an axis at 60.
  v.c = m_BuZhi.m_fTuBaoHuCeng - v.dn / 2;
  // The lines are drawn at c + dn - r and the dots at c + dn + r, so the two stay apart; with c +
  // dn = 60 and r = 12 they lie at 48 and 72, and a negative r swaps them.
  v.r = DotOffset(pen->m_fDotSteelSize, v.dn, m_BuZhi.m_nBuZhiFangShi);
  v.alpha = static_cast<float>(get_line_angle(X[6], Y[6], X[7], Y[7]));
  v.beta = static_cast<float>(get_line_angle(X[5], Y[5], X[4], Y[4]));
  v.tanTheta = std::fabs(Y[1] - Y[3]) > 1e-6f ? (X[3] - X[1]) / (Y[1] - Y[3]) : 0;
  v.Lseg = m_fDuanChang * 1000;
  const float kx = wall->m_fTuSun_BT1 * 1000 * f, kw = wall->m_fTuSun_BT * 1000 * f, kh = wall->m_fTuSun_HT * 1000 * f;
  const bool key = wall->m_bTuSun != 0 && kw > 1 && kh > 1 && kx > 0;

  pen->SetJTState(1);
  pen->SetCurColor("4");
  pen->Draw_PLine(6, 9, v.x, v.y, nullptr, 0);
  pen->Draw_Line(6, X[1], Y[1], X[3], Y[3], true);
  if (key) {
    const float kxs[4] = {X[5] + kx, X[5] + kx, X[5] + kx + kw, X[5] + kx + kw};
    const float kys[4] = {Y[5], Y[5] - kh, Y[5] - kh, Y[5]};
    pen->Draw_PLine(6, 4, kxs, kys, nullptr, 0);
  }
  pen->SetCurColor("0");
  pen->SetJTState(0);

  const float u = v.u, h = v.h;
  const bool dims = m_BuZhi.m_bChiCun != 0;
  float yLow = Y[4] - h;
  if (dims) {
    pen->Draw_AlignedDim(0, X[0], Y[0] + u, X[1], Y[1] + u, 0, Y[1] + u + h, "TC", nullptr);
    const float fx[4] = {X[5] - u, X[6] - u, X[6] - u, X[0] - u}, fy[4] = {Y[5], Y[6], Y[7], Y[0]};
    pen->Draw_ContinueDim(0, 4, fx, fy, X[5] - u - h, 0, 90, "TC", nullptr);
    float bx[4] = {X[1] + u, X[3] + u, X[4] + u, X[4] + u}, by[4] = {Y[1], Y[3], Y[4], Y[5] - kh};
    pen->Draw_ContinueDim(0, key ? 4 : 3, bx, by, X[4] + u + h, 0, 270, "TC", nullptr);
  }
  if (key) {
    if (dims) {
      const float kxs[3] = {X[5], X[5] + kx, X[5] + kx + kw}, kys[3] = {Y[4] - h - kh, Y[4] - h - kh, Y[4] - h - kh};
      pen->Draw_ContinueDim(0, 3, kxs, kys, 0, Y[4] - h - kh - h, 0, "TC", nullptr);
    }
    // yLow sinks below the key and its dimension row. It is worked out with the dimensions
    // switched off as well, because the drawing's title is placed from it.
    yLow -= kh + u;
  }
  const float yb = yLow - h;
  if (dims) {
    const float bx[4] = {X[5], X[7], X[2], X[4]}, by[4] = {Y[5] - h, yLow, yLow, yLow};
    pen->Draw_ContinueDim(0, 4, bx, by, 0, yb, 0, "TC", nullptr);
  }
  pen->Draw_DrawingName(X[5] + (X[4] - X[5]) / 2, yb - pen->GetAbsLength(30), " 扶壁式挡土墙横断面图 ", true, 'B');
  // One third of the way up the plate from the toe. The sample stirrups are centred on the same
  // height.
  const float yS = Y[7] + (Y[0] - Y[7]) / 3;
  pen->Draw_SectionLine(X[7] - u / 2, yS, X[4], yS, "1", 0, 1);

  const float c = v.c, dn = v.dn, r = v.r, D = v.D, w = v.w, lap = m_BuZhi.m_fShenChang6 * f;
  const float ta = std::tan(v.alpha), tb = std::tan(v.beta), ca = std::cos(v.alpha), cb = std::cos(v.beta);
  const bool call = m_BuZhi.m_bBiaoZhu != 0;
  SGT_PeiJin& toe = m_DiBan[0];
  SGT_PeiJin& heel = m_DiBan[1];
  // Bars over the wall segment, rounded down: 10000 / 150 gives 66. A text without a spacing
  // leaves the number as it was.
  auto count = [&](SGT_PeiJin& rec, int k) {
    const int s = Spacing(rec.m_szGangJin[k]);
    if (s > 1e-5f) rec.m_fGenShu[k] = std::trunc(v.Lseg / static_cast<float>(s));
  };
  auto text = [](const SGT_PeiJin& rec, int k) { return Form_DrawString(rec.m_szGangJin[k], rec.m_nJiBie[k], 1); };

  // a. toe top transverse bar
  {
    // V is the level run from the inset at the toe's end to the plate, plus the level part of the
    // extension. Dividing by ca then gives the bar's true length along the slope. With a level
    // top, a toe of 1000, c = 40 and an extension of 300 both are 1260.
    const float V = (X[7] - X[6] - f * c) + m_BuZhi.m_fShenChang[2] * f * ca;
    const float sx = X[6] + f * c, sy = Y[6] - get_DltXorY(v.alpha, f * (c + dn - r));
    pen->Draw_PLineSteel(dn, sx, sy, V, V * ta, 0.0f, 0.0f, -1, -1, 0, 0, 2);
    toe.m_fChangDu[0] = V / ca;
    count(toe, 0);
    toe.SetBianHao(0, ++mark);
    if (call)
      pen->Draw_LeaderSteelDim(X[6] + V / 4, sy + V / 4 * ta, -100, 2 * w, 2 * D, 180, text(toe, 0), "TC", mark, 0, "");
  }
  // b. toe top longitudinal bars
  {
    float x = X[6] + f * (2 * std::fabs(r) + c), y = Y[6] - get_DltXorY(v.alpha, f * (c + dn + r));
    Draw_Dot_GangJin(pen, x, y, -(Y[6] - Y[5]) / 6, -(Y[6] - Y[5]) / 6, v.alpha, X[7] - X[6] - f * c, mark, 0, 1, "TL",
                     0);
  }
  // c. toe bottom transverse bar
  const int same = Equal_GangJinStr(toe.m_szGangJin[2], heel.m_szGangJin[2], 1);
  {
    // A bar that runs on under the heel is one bar: it stops at the foot of the
    // plate, where the run-on starts, instead of overlapping it by an extension.
    const float V = same ? (X[7] - X[5] - f * c) : (X[7] - X[5]) + m_BuZhi.m_fShenChang[3] * f * cb;
    // The bar starts with an upright leg of a third of the toe's end height, 200 for a height of
    // 600. It is drawn from the top of that leg, so the first step of the polyline goes down to
    // the bar's level.
    const float leg = f * (Y[6] - Y[5]) / 3;
    const float sx = X[5] + f * c, sy = Y[5] + get_DltXorY(v.beta, f * (c + dn - r)) + leg;
    const float dx[2] = {0, V}, dy[2] = {-leg, V * tb};
    pen->Draw_PLineSteel(dn, sx, sy, 2, dx, dy, nullptr, 1, same ? 0 : 1, 0, 0, 2);
    toe.m_fChangDu[2] = V / cb + leg;
    m_fZhiXiaJin[0] = leg, m_fZhiXiaJin[1] = toe.m_fChangDu[2] - leg;
    count(toe, 2);
    toe.SetBianHao(2, ++mark);
    if (call)
      pen->Draw_LeaderSteelDim(X[5] + V / 5, Y[5] + get_DltXorY(v.beta, f * (dn + c - r)) + (V - f * c) / 5 * tb, -w,
                               -1.5f * w, 2 * D, 180, text(toe, 2), "TL", mark, 0, "");
  }
  // d. toe bottom longitudinal bars
  {
    float x = X[5] + f * (2 * std::fabs(r) + c), y = Y[5] + get_DltXorY(v.beta, f * (c + dn + r)) + f * 2 * std::fabs(r) * tb;
    Draw_Dot_GangJin(pen, x, y, -D / 1.5f, -D / 1.5f, v.beta, X[7] - X[5] - 2 * f * std::fabs(r), mark, 0, 3, "TL", 0);
  }
  // e. heel bottom transverse bar: the toe's runs on when both texts are the same
  if (same) {
    const float V = X[4] - X[7] - f * c;
    const float sy = Y[5] + get_DltXorY(v.beta, f * (c + dn - r)) + (X[7] - X[5] - f * c) * tb;
    pen->Draw_PLineSteel(dn, X[7], sy, V, V * tb, 0.0f, 0.0f, 0, 1, 0, 0, 2);
    toe.m_fChangDu[2] += V / cb;
    // The table's sketch of the through bar: its long leg runs on under the heel too.
    m_fZhiXiaJin[1] = toe.m_fChangDu[2] - m_fZhiXiaJin[0];
    // The heel has no bottom transverse bar of its own here: its length is set to -1 and no mark
    // is taken, so the mark stays at the 0 given at the start.
    heel.m_fChangDu[2] = -1;
  } else {
    const float E5 = m_BuZhi.m_fShenChang[5] * f;
    const float V = (X[4] - X[2] - f * c) + E5 * cb, sx = X[2] - E5 * cb;
    const float sy = Y[5] + get_DltXorY(v.beta, f * (dn + c - r)) + (sx - X[5] - f * c) * tb;
    pen->Draw_PLineSteel(dn, sx, sy, V, V * tb, 0.0f, 0.0f, 1, 1, 0, 0, 2);
    heel.m_fChangDu[2] = V / cb;
    count(heel, 2);
    heel.SetBianHao(2, ++mark);
    if (call)
      pen->Draw_LeaderSteelDim(sx + V / 3, sy + V / 3 * tb, w, -1.5f * w, 2 * D, v.beta * 180 / kPi, text(heel, 2), "TR",
                               mark, 0, "");
  }
  // f. heel bottom longitudinal bars, shifted so the row ends at the far end
  {
    const float x = X[2] + f * dn, V = std::max(X[4] - x - f * (2 * dn + c), 0.0f);
    const int s = std::max(Spacing(heel.m_szGangJin[3]), 1);
    const float n = std::trunc(V / cb / static_cast<float>(s));
    // The remainder goes in front of the first dot. On a level base with V = 1930 and s = 200
    // there are 9 spacings and the row starts 130 further on. V itself is passed on unchanged, so
    // that Draw_Dot_GangJin arrives at the same 9 spacings.
    float sx = x + (V - n * static_cast<float>(s));
    float sy = Y[5] + get_DltXorY(v.beta, f * (dn + c + r)) + (sx - X[5] - f * c) * tb;
    Draw_Dot_GangJin(pen, sx, sy, D / 1.5f, -D / 1.5f, v.beta, V, mark, 1, 3, "BR", 1);
  }
  // g. heel top transverse bar, back through the wall plate
  {
    const float sx = X[3] - f * c, sy = Y[3] - f * (c + dn - r);
    const float V = (sx - X[2]) + m_BuZhi.m_fShenChang[4] * f;
    pen->Draw_PLineSteel(dn, sx, sy, -V, 0.0f, 0.0f, 0.0f, 0, 1, 0, 0, 2);
    heel.m_fChangDu[0] = V;
    count(heel, 0);
    heel.SetBianHao(0, ++mark);
    if (call)
      pen->Draw_LeaderSteelDim(sx - (X[3] - X[2]) / 10, sy, 1.5f * w, 1.5f * w, 2 * D, 0, text(heel, 0), "TR", mark,
                               0, "");
  }
  // h. heel top longitudinal bars
  {
    const float x = X[2] + f * dn, V = std::max(X[4] - x - f * (2 * dn + c), 0.0f);
    const int s = std::max(Spacing(heel.m_szGangJin[1]), 1);
    const float n = std::trunc(V / static_cast<float>(s));
    float sx = x + (V - n * static_cast<float>(s)), sy = Y[2] - f * (dn + c + r);
    Draw_Dot_GangJin(pen, sx, sy, (Y[3] - Y[4]) / 6, -(Y[3] - Y[4]) / 6, 0, V, mark, 1, 1, "TR", 1);
  }
  // i, j. wall plate, front then back face
  {
    // The helper moves x and y, so both are set anew for the second face. It takes two marks per
    // piece, and the front face gets the lower ones.
    float x = X[0] + f * c, y = Y[0] - f * c;
    Draw_LiBi_GangJin(pen, x, y, f * c, m_BuZhi.m_fShenChang[0] * f, lap, 1, mark);
    x = X[1] - f * c, y = Y[1] - f * c;
    Draw_LiBi_GangJin(pen, x, y, f * c, m_BuZhi.m_fShenChang[1] * f, lap, -1, mark);
  }
  // k. rib tension bars along the sloping edge, then their leg through the heel
  const float theta = std::atan(v.tanTheta), ct = std::cos(theta);
  // A distance c square to the sloping edge is c / ct measured level, and at this height the edge
  // itself has moved out by c * tanTheta. For tanTheta = 0.75 and c = 40 the bar starts 50 - 30 =
  // 20 inside X[1].
  const float xr = X[1] - (1 / ct - v.tanTheta) * f * c, yr = Y[1] - f * c;
  {
    float x = xr, y = yr;
    Draw_FuLei_GangJin(pen, x, y, f * c, lap, mark, theta);
    // The helper leaves x, y at the top of the base. There the sloping bar is c / ct from the
    // edge, while the leg through the heel is c from its end; a1 is the difference, 10 for
    // tanTheta = 0.75 and c = 40, and drop1 = 10 / 0.75 = 13.3 is the fall of the slope over it.
    // An upright edge has a1 = 0 and needs no drop.
    const float a1 = (1 / ct - 1) * f * c;
    const float drop1 = v.tanTheta > 1e-6f ? a1 / v.tanTheta : 0;
    const float dx[3] = {a1, 0, -lap}, dy[3] = {-drop1, Y[4] - Y[3] + f * c + drop1, -lap * tb};
    pen->Draw_PLineSteel(dn, x, y, 3, dx, dy, nullptr, 0, -1, 0, 0, 2);
    SGT_PeiJin& rib = m_FuLei[0];
    const float leg2 = std::fabs(dy[1]), leg3 = std::hypot(dx[2], dy[2]);
    // Must be taken before the record's length grows below, while that still holds the sloping
    // part alone.
    m_fFLLaJin[0] = rib.m_fChangDu[0] + a1 / ct;
    m_fFLLaJin[1] = leg2, m_fFLLaJin[2] = leg3;
    rib.m_fChangDu[0] += a1 / ct + leg2 + leg3;
    if (call)
      pen->Draw_LeaderSteelDim(X[4] - f * c + f * dn / 2 - lap, Y[4] + f * c + f * dn / 2, (Y[3] - Y[4]) / 6,
                               (Y[3] - Y[4]) / 6, 1.5f * D, 0, "", "TR", rib.m_nBianHao[0], 0, "");
  }
  // l. the rib compression bars take the next mark in section 1-1
  m_FuLei[0].SetBianHao(1, ++mark);
  // m. sample rib stirrups and vertical bars at the section height
  {
    const float xm = (X[2] + X[3]) / 2;
    const float ybase = Y[5] + get_DltXorY(v.beta, f * c) + (xm - X[5] - f * c) * tb;
    Draw_FuLei_HandV(pen, X[0] + f * c, yS, xm, ybase, xr, yr, theta, v.beta, mark);
  }
  // n. shear key: its two bars follow the section's marks and raise the sheet's count.
  m_nGJNum = mark;
  Draw_TuSunPeiJin(pen, X[5], Y[5], kx, kw, kh, wall->m_bTuSun, mark, f * c);
  pen->Pop_ENV();
  return 1;
}

int CDTQ_SGTFuBi::Draw_Dot_GangJin(CPenSGT* pen, float& x, float& y, float p1, float p2, float angle, float length,
                                   int& mark, int slab, int bar, const char* key, int atStart) {
  SGT_PeiJin& rec = m_DiBan[std::clamp(slab, 0, 1)];
  const int s = Spacing(rec.m_szGangJin[bar]);
  const float ca = std::cos(angle);
  const float ext = pen->GetAbsLength(13 / ca);
  const float L = length >= 1e-5f ? length : 0;
  // L = 1960 at a spacing of 200 on a level line gives 9 spacings and so 10 bars. Dividing by ca
  // measures the row along the slope. A missing spacing gives a single dot.
  const int n = s > 0 ? static_cast<int>(L / ca / static_cast<float>(s)) : 0;
  const std::vector<float> sp = Spacings(n, static_cast<float>(s));
  pen->Draw_DotSteel(x, y, angle * 180 / kPi, n, sp.data());
  rec.m_fChangDu[bar] = m_fDuanChang * 1000;
  rec.m_fGenShu[bar] = static_cast<float>(n + 1);
  rec.SetBianHao(bar, ++mark);
  // Without atStart the call-out begins at the last dot and runs back over the row, so the
  // position moves there and the direction turns by 180 degrees. The spacings are equal and serve
  // both directions.
  if (!atStart) {
    x += static_cast<float>(n * s) * ca, y += static_cast<float>(n * s) * std::sin(angle);
    angle += angle > kPi ? -kPi : kPi;
  }
  if (m_BuZhi.m_bBiaoZhu)
    pen->Draw_LeaderSteelDim(x, y, p1, p2, ext + L, angle * 180 / kPi, n, sp.data(),
                             Form_DrawString(rec.m_szGangJin[bar], rec.m_nJiBie[bar], 1), key, mark, 1, 0, "");
  return 1;
}

// Draws one face of the wall plate: side 1 is the front face with texts 2 and 3, side -1 the back
// face with 0 and 1, the upright bars first and the horizontal ones second. Neighbouring segments
// with the same upright bars become one piece, kept in the record of the first of them.
int CDTQ_SGTFuBi::Draw_LiBi_GangJin(CPenSGT* pen, float& x, float& y, float a, float b, float lap, int side,
                                    int& mark) {
  const int k = side == 1 ? 2 : 0;
  const int n = std::clamp(m_nLBDuanShu, 1, kSgtMaxDuan);
  const float plateTop = y + a;
  // The foot of the wall plate, where the last piece goes on into the base.
  const float plateBottom = plateTop - 1000 * Get_LiBiChang();
  const float Lseg = m_fDuanChang * 1000;
  const float w1 = pen->GetAbsLength(10) * 50 / m_BuZhi.m_fPouMianBiLi, u10 = pen->GetAbsLength(10);
  const float p = pen->m_fDotSteelSize;
  // Boundaries of the segments, from the top down.
  float bound[kSgtMaxDuan + 1];
  bound[0] = plateTop;
  for (int i = 0; i < n; ++i) bound[i + 1] = bound[i] - 1000 * m_fLBDuanChang[i];
  // The last boundary is taken from the plate's length and not from the sum of the segments, so
  // the lowest piece is measured to the foot whatever the segment lengths add up to.
  bound[n] = plateBottom;
  const float x0 = x;
  int first = 0;
  while (first < n) {
    int last = first;
    while (last + 1 < n && Equal_GangJinStr(m_LiBi[first].m_szGangJin[k], m_LiBi[last + 1].m_szGangJin[k], 1)) ++last;
    const bool isLast = last == n - 1, cutAbove = first > 0;
    // A piece below a cut starts lap higher, so that it overlaps the one above. With a cut at
    // 5000, lap = 700, the foot at 1000 and b = 400, a last piece runs from 5700 to 600 and is
    // 5100 long.
    const float top = cutAbove ? bound[first] + lap : y;
    const float bottom = isLast ? plateBottom - b : bound[last + 1];
    const float len = top - bottom;
    SGT_PeiJin& rec = m_LiBi[first];
    const float d = rec.GetZhiJing(k);
    const float rd = DotOffset(p, d, m_BuZhi.m_nBuZhiFangShi);
    const int e1 = (cutAbove && last > first && !isLast) ? 0 : side;
    // Measured from x0, since x is overwritten after each piece and the offsets would otherwise
    // add up.
    const float bx = x0 + side * (d - rd);
    pen->Draw_PLineSteel(d, bx, top, 0.0f, -len, 0.0f, 0.0f, e1, side, 0, 0, 2);
    rec.m_fChangDu[k] = len;
    const int s = Spacing(rec.m_szGangJin[k]);
    if (s > 0) rec.m_fGenShu[k] = std::trunc(Lseg / static_cast<float>(s));
    rec.SetBianHao(k, ++mark);
    if (m_BuZhi.m_bBiaoZhu) {
      if (side == 1)
        pen->Draw_LeaderSteelDim(bx, top - len / 2, -1.5f * w1, w1, 2 * u10, 180, Form_DrawString(rec.m_szGangJin[k], rec.m_nJiBie[k], 1),
                                 "TL", mark, 0, "");
      else
        pen->Draw_LeaderSteelDim(bx, top - len / 3, 1.5f * w1, w1, 2 * u10, 0, Form_DrawString(rec.m_szGangJin[k], rec.m_nJiBie[k], 1),
                                 "TR", mark, 0, "");
    }
    // Horizontal bars over the part of the piece within the plate; a last piece of one segment
    // below a cut keeps them the inset above the slab.
    float extent = top - std::max(bottom, plateBottom);
    if (cutAbove && isLast && last == first) extent -= a;
    const int s2 = std::max(Spacing(rec.m_szGangJin[k + 1]), 1);
    const int m = static_cast<int>(std::max(extent - 2 * std::fabs(rd), 0.0f) / static_cast<float>(s2));
    const float dx = x0 + side * (d + rd), dy = top - 2 * std::fabs(rd);
    // The dots are set from the top down, while the call-out starts at the lowest dot and runs up,
    // hence two lists of opposite sign.
    const std::vector<float> down = Spacings(m, -static_cast<float>(s2)), up = Spacings(m, static_cast<float>(s2));
    pen->Draw_DotSteel(dx, dy, 90, m, down.data());
    rec.m_fChangDu[k + 1] = Lseg;
    rec.m_fGenShu[k + 1] = static_cast<float>(m + 1);
    rec.SetBianHao(k + 1, ++mark);
    if (m_BuZhi.m_bBiaoZhu)
      pen->Draw_LeaderSteelDim(dx, dy - static_cast<float>(m * s2), side == 1 ? -w1 / 1.5f : w1 / 1.5f, w1 / 1.5f,
                               static_cast<float>(m * s2) + u10, 90, m, up.data(),
                               Form_DrawString(rec.m_szGangJin[k + 1], rec.m_nJiBie[k + 1], 1), side == 1 ? "TR" : "BR",
                               mark, 1, 0, "");
    x = bx, y = bottom;
    first = last + 1;
  }
  return 1;
}

int CDTQ_SGTFuBi::Draw_FuLei_GangJin(CPenSGT* pen, float& x, float& y, float a, float lap, int& mark, float theta) {
  const int n = std::clamp(m_nFLDuanShu, 1, kSgtMaxDuan);
  const float tanTheta = std::tan(theta), st = std::sin(theta), ct = std::cos(theta);
  const float D10 = pen->GetAbsLength(10);
  const auto* wall = dynamic_cast<const CDTQ_FuBi*>(m_pDTQ);
  // Whole ribs in the wall segment: 10 m at 3 m gives 3. Section 1-1 uses the same rule for the
  // compression bars, so both must change together. Without a usable spacing one rib is counted.
  const float ribs = (wall && wall->m_fFuLeiJianJu > 1e-5f) ? std::trunc(m_fDuanChang / wall->m_fFuLeiJianJu) : 1;
  // Vertical boundaries of the rib segments from the top of the rib, the last at the base top.
  float bound[kSgtMaxDuan + 1];
  bound[0] = y + a;
  for (int i = 0; i < n; ++i) bound[i + 1] = bound[i] - 1000 * m_fFLDuanChang[i];
  bound[n] = bound[0] - 1000 * Get_FuLeiChang();
  int first = 0;
  while (first < n) {
    int last = first;
    while (last + 1 < n && SameRibBars(m_FuLei[first].m_szGangJin[0], m_FuLei[last + 1].m_szGangJin[0])) ++last;
    const bool isLast = last == n - 1, cutAbove = first > 0;
    // Steps back up along the bar by lap so that the pieces overlap. With tanTheta = 0.75 a lap of
    // 1000 moves the start 600 back and 800 up.
    if (cutAbove) x -= lap * st, y += lap * ct;
    const float vert = y - bound[last + 1];
    SGT_PeiJin& rec = m_FuLei[first];
    const float d = rec.GetZhiJing(0);
    const int e1 = (cutAbove && last > first && !isLast) ? 0 : -1, e2 = isLast ? 0 : -1;
    pen->Draw_PLineSteel(d, x, y, vert * tanTheta, -vert, 0.0f, 0.0f, e1, e2, 0, 0, 2);
    rec.m_fChangDu[0] = std::hypot(vert * tanTheta, vert);
    CGangJin g;
    g.FromString(rec.m_szGangJin[0]);
    rec.m_fGenShu[0] = static_cast<float>(g.m_nCount1 + g.m_nCount2) * ribs;
    rec.SetBianHao(0, ++mark);
    if (m_BuZhi.m_bBiaoZhu)
      pen->Draw_LeaderSteelDim(x + vert * tanTheta / 2, y - vert / 2, D10, D10, 2 * D10, 0,
                               Form_DrawString(rec.m_szGangJin[0], rec.m_nJiBie[0], 0), "TR", mark, 0, "");
    // The next piece starts from where this one ended, and after the last one the caller goes on
    // from this point with the leg through the heel, so x and y must be left at the bar's true
    // end.
    x += vert * tanTheta, y -= vert;
    first = last + 1;
  }
  return 1;
}

int CDTQ_SGTFuBi::Draw_FuLei_HandV(CPenSGT* pen, float xf, float ys, float xm, float yb, float xr, float yr,
                                   float theta, float beta, int& mark) {
  SGT_PeiJin& rib = m_FuLei[0];
  const float tanTheta = std::tan(theta);
  const float u10 = pen->GetAbsLength(10);
  const bool call = m_BuZhi.m_bBiaoZhu != 0;
  // Stirrups: three samples from the wall plate to the sloping edge.
  const float d = rib.GetZhiJing(2), s = static_cast<float>(std::max(Spacing(rib.m_szGangJin[2]), 1));
  const float heights[3] = {ys + s, ys, ys - s};
  float ends[3];
  for (int i = 0; i < 3; ++i) {
    // The stirrup ends on the line of the tension bar, which from xr, yr down to this height has
    // moved out by tanTheta times the fall. With xr = 500, yr = 6000, tanTheta = 0.75 and a height
    // of 2000 it ends at 500 + 0.75 * 4000 = 3500.
    const float len = xr + tanTheta * (yr - heights[i]) - xf;
    ends[i] = xf + len;
    pen->Draw_PLineSteel(d, xf, heights[i], len, 0.0f, 0.0f, 0.0f, 0, 0, 1, 0, 2);
  }
  rib.SetBianHao(2, ++mark);
  const float xl = (ends[2] + xr) / 2;
  if (call) {
    pen->Draw_LeaderSteelDim(xl, ys - s, 0, 3 * s, 1.5f * u10 + ends[0] - xl, 0,
                             Form_DrawString(rib.m_szGangJin[2], rib.m_nJiBie[2], 1), "TR", mark, 0, "");
    for (float hgt : heights) pen->Draw_Line(6, xl - s / 4, hgt + s / 4, xl + s / 4, hgt - s / 4, true);
  }
  // Vertical bars: three samples from the heel up to the sloping edge.
  const float d2 = rib.GetZhiJing(3), s2 = static_cast<float>(std::max(Spacing(rib.m_szGangJin[3]), 1));
  const float tb = std::tan(beta);
  for (float x : {xm - s2, xm, xm + s2}) {
    const float y0 = yb + (x - xm) * tb;
    // The tension bar's line solved for the height: with the same xr, yr and slope, a bar at x =
    // 2000 stops at 6000 - 1500 / 0.75 = 4000. An upright edge has no such crossing and takes yr.
    const float top = tanTheta > 1e-6f ? yr + (xr - x) / tanTheta : yr;
    pen->Draw_PLineSteel(d2, x, y0, top - y0, 90.0f, 0.0f, 0.0f, 0, 0, 1, 0, 2);
  }
  rib.SetBianHao(3, ++mark);
  const float yl = ys - s - 3 * s2;
  if (call) {
    pen->Draw_LeaderSteelDim(xm - s2, yl, 3 * s2, 0, 0.5f * u10 + xr + tanTheta * (yr - yl) - (xm - s2), 0,
                             Form_DrawString(rib.m_szGangJin[3], rib.m_nJiBie[3], 1), "TR", mark, 0, "");
    for (float x : {xm - s2, xm, xm + s2}) pen->Draw_Line(6, x - s2 / 4, yl - s2 / 4, x + s2 / 4, yl + s2 / 4, true);
  }
  return 1;
}

// ---------------------------------------------------------------- section 1-1

int CDTQ_SGTFuBi::Get_JiaoDian_PouMian_1(float* x, float* y) const {
  const auto* wall = dynamic_cast<const CDTQ_FuBi*>(m_pDTQ);
  if (!wall) return 0;
  const float b = wall->m_fB * 1000, rd = 2.0f / 3 * wall->m_fDL1 * 1000, t = wall->m_fFuLeiHou * 1000;
  // o is the stretch of plate shown before the first rib and s the clear distance between ribs.
  // With ribs 0.4 m thick every 3 m, s = 2600 and o = 1066: the ribs lie at 1066 to 1466 and 4066
  // to 4466, and the plate ends half a clear distance later at E = 5766.
  const float s = std::max(wall->m_fFuLeiJianJu - wall->m_fFuLeiHou, 0.0f) * 1000, o = 0.41f * s;
  const float E = o + 2 * t + 1.5f * s;
  // The points run from the open end down the front face and back up around both ribs. Points 4, 5
  // and 8, 9 are the outer ends of the ribs. Draw_PouMian_1 picks its places by these indices, so
  // the order is fixed.
  const float pts[12][2] = {{0, E},         {0, 0},         {b, 0},     {b, o},         {b + rd, o},         {b + rd, o + t},
                            {b, o + t},     {b, o + t + s}, {b + rd, o + t + s}, {b + rd, o + 2 * t + s}, {b, o + 2 * t + s}, {b, E}};
  for (int i = 0; i < 12; ++i) x[i] = pts[i][0], y[i] = pts[i][1];
  return 12;
}

int CDTQ_SGTFuBi::Draw_PouMian_1(CPenSGT* pen, float x0, float y0, float f) {
  if (!pen) return 0;
  const auto* wall = dynamic_cast<const CDTQ_FuBi*>(m_pDTQ);
  float x[12], y[12];
  if (!wall || Get_JiaoDian_PouMian_1(x, y) != 12) return 0;
  for (int i = 0; i < 12; ++i) x[i] = (x[i] + x0) * f, y[i] = (y[i] + y0) * f;
  pen->Push_ENV();
  pen->SetCurBiLi(m_BuZhi.m_fXiangTuBiLi, false);
  pen->SetJTState(1);
  pen->SetCurColor("4");
  pen->Draw_PLine(6, 12, x, y, nullptr, 0);
  pen->SetCurColor("0");
  pen->SetJTState(0);
  const float e = pen->GetAbsLength(10) / 2;
  if (m_BuZhi.m_bChiCun) {
    const float dx[6] = {x[2] + e, x[4] + e, x[4] + e, x[4] + e, x[4] + e, x[2] + e};
    const float dy[6] = {y[2], y[4], y[5], y[8], y[9], y[11]};
    pen->Draw_ContinueDim(0, 6, dx, dy, x[4] + 3 * e, 0, 90, "TC", nullptr);
  }
  const float r20 = static_cast<float>(((static_cast<int>(pen->m_fDotSteelSize) + 20) / 4) * (m_BuZhi.m_nBuZhiFangShi ? -1 : 1));
  const float C = e * 50 / m_BuZhi.m_fPouMianBiLi;
  const bool call = m_BuZhi.m_bBiaoZhu != 0;
  const SGT_PeiJin& plate = m_LiBi[0];
  // Wall plate: horizontal bars as lines, vertical bars as dots, on both faces.
  const float Lh = y[0] - y[1] - 40 * f;
  for (int face = 0; face < 2; ++face) {
    // The same places as in Draw_LiBi_GangJin: 3 horizontal and 2 upright on the front face, 1 and
    // 0 on the back face.
    const int hk = face == 0 ? 3 : 1, vk = face == 0 ? 2 : 0;
    const float lx = face == 0 ? x[0] + f * (60 + r20) : x[11] - f * (60 + r20);
    pen->Draw_PLineSteel(20.0f, lx, y[0], 0.0f, -Lh, 0.0f, 0.0f, 0, face == 0 ? 1 : -1, 0, 0, 2);
    if (call)
      pen->Draw_LeaderSteelDim(lx, (y[3] + y[1] + 40 * f) / 2, face == 0 ? -1.5f * C : 1.5f * C, -2 * C, e,
                               face == 0 ? 180.0f : 0.0f, "", "BR", plate.m_nBianHao[hk], 0, "");
    const int s2 = std::max(Spacing(plate.m_szGangJin[vk]), 1);
    const int n = static_cast<int>(std::max(Lh, 0.0f) / static_cast<float>(s2));
    const float vx = face == 0 ? x[1] + f * (60 - r20) : x[2] - f * (60 - r20), vy = y[1] + 60 * f;
    const std::vector<float> sp = Spacings(n, static_cast<float>(s2));
    pen->Draw_DotSteel(vx, vy, 90, n, sp.data());
    if (call) {
      const int shown = n > 3 ? 2 : n;
      // A long row is called out over its last two spacings, from the third dot from its end.
      const float from = n > 3 ? vy + static_cast<float>((n - 2) * s2) : vy;
      pen->Draw_LeaderSteelDim(vx, from, face == 0 ? -C : C, C, static_cast<float>(shown * s2) + e, 90, shown, sp.data(), "",
                               "TR", plate.m_nBianHao[vk], 1, 0, "");
    }
  }
  pen->Draw_BreakLine(x[0], y[0], x[11], y[11]);
  // Ribs: stirrups, vertical bars, compression and tension bars.
  const SGT_PeiJin& rib = m_FuLei[0];
  const float t = wall->m_fFuLeiHou * 1000 * f;
  for (int upper = 0; upper < 2; ++upper) {
    const float face = upper ? y[9] : y[5];
    const float sx = x[0] + f * (60 + r20), sy = face - 40 * f, run = x[9] - 40 * f - sx;
    const float dx[3] = {run, 0, -run}, dy[3] = {0, -(t - 80 * f), 0};
    pen->Draw_PLineSteel(20.0f, sx, sy, 3, dx, dy, nullptr, 0, 0, 0, 0, 2);
  }
  if (call) {
    pen->Draw_LeaderSteelDim((x[9] + x[10]) / 2, y[9] - 40 * f, 0, C, e, 0, "", "TR", rib.m_nBianHao[2], 0, "");
    pen->Draw_LeaderSteelDim((x[6] + x[5]) / 2, y[3] + 40 * f, 0, -C, e, 0, "", "TR", rib.m_nBianHao[2], 0, "");
  }
  Draw_FuLei_PouV(pen, x[10], y[10], x[9] - 60, y[7], 40 * f, 20 * f, 1);
  Draw_FuLei_PouV(pen, x[6], y[6], x[5] - 60, y[3], 40 * f, 20 * f, 0);
  // Compression bars (one row) and tension bars (one or two rows) across each rib.
  SGT_PeiJin& ribw = m_FuLei[0];
  CGangJin comp, ten;
  comp.FromString(ribw.m_szGangJin[1]);
  ten.FromString(ribw.m_szGangJin[0]);
  const int N1c = std::max(comp.m_nCount1, 1);
  const float ribs = wall->m_fFuLeiJianJu > 1e-5f ? std::trunc(m_fDuanChang / wall->m_fFuLeiJianJu) : 1;
  // Taken from the upright bar of the plate's back face, whose length Draw_Profile must have set
  // before.
  ribw.m_fChangDu[1] = m_LiBi[0].m_fChangDu[0];
  ribw.m_fGenShu[1] = static_cast<float>(N1c) * ribs;
  // A rib of 400 with 3 bars gives 240 / 2 = 120. A single bar has no spacing, and 0 avoids
  // dividing by zero.
  auto spread = [&](int count) { return count > 1 ? std::trunc((t - 160 * f) / static_cast<float>(count - 1)) : 0.0f; };
  for (int upper = 0; upper < 2; ++upper) {
    const float lower = upper ? y[7] : y[3];
    const float spc = spread(N1c);
    const std::vector<float> sp = Spacings(N1c - 1, spc);
    pen->Draw_DotSteel(x[0] + 120 * f, lower + 80 * f, 90, N1c - 1, sp.data());
    if (call)
      pen->Draw_LeaderSteelDim(x[0] + 120 * f, lower + 80 * f, -1.5f * C, 0, static_cast<float>(N1c - 1) * spc + e, 90,
                               N1c - 1, sp.data(), Form_DrawString(ribw.m_szGangJin[1], ribw.m_nJiBie[1], 0), "TR",
                               ribw.m_nBianHao[1], 1, 0, "");
    const int N1 = std::max(ten.m_nCount1, 1), N2 = ten.m_nCount2;
    const float sp1 = spread(N1);
    const std::vector<float> row1 = Spacings(N1 - 1, sp1);
    pen->Draw_DotSteel(x[9] - 80 * f, lower + 80 * f, 90, N1 - 1, row1.data());
    if (call)
      pen->Draw_LeaderSteelDim(x[9] - 80 * f, upper ? lower + 80 * f : y[6] - 80 * f, 1.5f * C, 0,
                               static_cast<float>(N1 - 1) * sp1 + 4 * e, upper ? 90.0f : 270.0f, N1 - 1, row1.data(),
                               Form_DrawString(ribw.m_szGangJin[0], ribw.m_nJiBie[0], 0), upper ? "TR" : "TL",
                               ribw.m_nBianHao[0], 1, 0, "");
    if (N2 > 0) {
      std::vector<float> row2 = Spacings(N2 - 1, sp1);
      // The second row keeps to the places of the first and leaves out some in the middle. With N1
      // = 5 and N2 = 3 the spacings are 1 and 5 - 3 + 1 = 3 times sp1, so the bars stand at places
      // 0, 1 and 4 and both rows are equally long.
      if (N2 > 1) row2[static_cast<size_t>(N2 % 2 ? N2 / 2 : N2 / 2 - 1)] = static_cast<float>(N1 - N2 + 1) * sp1;
      const float x2 = x[9] - 140 * f, y2 = upper ? lower + 80 * f : lower + 80 * f + static_cast<float>(N1 - 1) * sp1;
      pen->Draw_DotSteel(x2, y2, upper ? 90.0f : 270.0f, N2 - 1, row2.data());
      // The second row shares the first row's text and mark: its leader carries neither.
      if (call) {
        float run = 4 * e;
        for (float v : row2) run += v;
        pen->Draw_LeaderSteelDim(x2, upper ? y2 : y[6] - 80 * f, 1.5f * C + 60, 0, run, upper ? 90.0f : 270.0f, N2 - 1,
                                 row2.data(), "", upper ? "TR" : "TL", -1, 1, 0, "");
      }
    }
  }
  pen->Draw_DrawingName(x[1] + (x[4] - x[1]) / 2, y[1] - pen->GetAbsLength(30), " 1 - 1 ", true, 'B');
  pen->Pop_ENV();
  return 1;
}

int CDTQ_SGTFuBi::Draw_FuLei_PouV(CPenSGT* pen, float xa, float yA, float xe, float yB, float e, float g, int upper) {
  const SGT_PeiJin& rib = m_FuLei[0];
  int s3 = Spacing(rib.m_szGangJin[3]);
  if (s3 <= 0) s3 = 200;
  const float x0 = xa + e;
  const int n = std::max(static_cast<int>((xe - xa - 2 * e - 2 * g) / static_cast<float>(s3)), 0);
  const float A = pen->GetAbsLength(10) * 50 / m_BuZhi.m_fPouMianBiLi, k = e + 2 * g, uu = yA - yB - k;
  const std::vector<float> sp = Spacings(n, static_cast<float>(s3));
  const float rows[2] = {yA - k, yB + k};
  // The two offsets bring the leaders of both rows to one level: for the upper rib yA - k - A - uu
  // = yB - A, for the lower rib yB + k + A + uu = yA + A. Both levels lie on the side towards the
  // other rib.
  const float p2s[2] = {upper ? -A - uu : k + A, upper ? -k - A : A + uu};
  for (int i = 0; i < 2; ++i) {
    pen->Draw_DotSteel(x0, rows[i], 0, n, sp.data());
    if (!m_BuZhi.m_bBiaoZhu) continue;
    if (n < 6) {
      pen->Draw_LeaderSteelDim(x0, rows[i], 0, p2s[i], pen->GetAbsLength(10) + static_cast<float>(n * s3), 0, n,
                               sp.data(), "", "TR", rib.m_nBianHao[3], 1, 0, "");
    } else {
      // A long row is called out over four dots, n - 4, n - 3, n - 1 and n: the spacings of 1, 2
      // and 1 times s3 pass over dot n - 2 and add up to the 4 spacings in the leader's length.
      const float four[3] = {static_cast<float>(s3), 2.0f * static_cast<float>(s3), static_cast<float>(s3)};
      pen->Draw_LeaderSteelDim(x0 + static_cast<float>((n - 4) * s3), rows[i], 0, p2s[i],
                               pen->GetAbsLength(10) + 4.0f * static_cast<float>(s3), 0, 3, four, "", "TR",
                               rib.m_nBianHao[3], 1, 0, "");
    }
  }
  return 1;
}
