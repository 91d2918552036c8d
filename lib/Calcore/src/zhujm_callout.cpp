// Dimensions, grid axes and bar call-outs of a reinforced rectangular or
// I-shaped column section, and the call-outs of one row of one face.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calcore/ZhuJMResult.h"
#include "callout_rows.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"

namespace {

// Turns a finished column result into pen calls, with (x, y) as the middle of the section's bottom
// edge. Draw_GangJin_BiaoZhu draws the width and depth chains first, then queues the rows of the
// two main faces, sends them through the _1_1 or _2_2 method, and ends with the stirrup and flange
// call-outs. Those methods either pass a row on to RowCallOuts or, for faces with detailing bars,
// build one call-out covering two opposite faces. Bars travel as lists of points whose first entry
// is where the leader starts, so list order matters throughout. Leader lengths are worked out
// backwards from a shared end line a distance L outside the section.
void Dim(CPenSGT* pen, float x1, float y1, float x2, float y2, float px, float py) {
  pen->Draw_AlignedDim(2, x1, y1, x2, y2, px, py, "TC", nullptr, nullptr, nullptr);
}

// Looks at the outermost row only. A second group there takes another call-out line, so the
// dimension chains move out from 1.2 to 2.2 spacings.
bool HasSecondGroup(const CZongJinOneEdge& e) { return !e.m_Pai[0].m_szPJ2.IsEmpty(); }

struct Bar {
  float x, y;
};

// The bars of `face`'s row whose diameter code is `dia`, the end bars left
// out when they belong to the other faces.
std::vector<Bar> Collect(const CZongJinPai& row, int dia, bool whole, bool horizontal, float x, float y, float H,
                         float r) {
  std::vector<Bar> out;
  const int n = static_cast<int>(row.m_arrGangJin.GetSize());
  // Without `whole` the loop runs from 1 to n - 2, dropping both corner bars. Rows of two bars or
  // fewer then give an empty list, which callers have to handle.
  for (int j = whole ? 0 : 1; j < (whole ? n : n - 1); ++j) {
    const CDianGanJin& b = row.m_arrGangJin[j];
    // Bars past the 200th match are dropped, which bounds the list handed to the pen.
    if (b.m_nD != dia || out.size() >= 200) continue;
    // m_fX is measured along the face from its middle. The vertical case therefore adds H / 2,
    // because y is the bottom edge: with H = 600 a bar at -250 lands at y + 50.
    out.push_back(horizontal ? Bar{x + b.m_fX, y + r} : Bar{x + r, y + H / 2 + b.m_fX});
  }
  return out;
}

// A call-out names as many bars as its text counts; a row holding fewer of
// that size names those it holds.
size_t Named(const std::vector<Bar>& bars, int count) {
  // A count of zero or less still names one bar, and a count above the list size is cut to it: 5
  // bars with count 4 give 4, 3 bars with count 4 give 3.
  return std::min(bars.size(), static_cast<size_t>(std::max(count, 1)));
}

void ListCallOut(CPenSGT* pen, const std::vector<Bar>& bars, int count, float dx, float dy, float run, float angle,
                 const CString& text, int mark) {
  if (bars.empty()) return;
  std::vector<float> xs, ys;
  // Starts at 1 because bars[0] is passed separately as the leader's own point. A single bar
  // leaves both lists empty with a count of 0.
  for (size_t i = 1; i < Named(bars, count); ++i) xs.push_back(bars[i].x), ys.push_back(bars[i].y);
  pen->Draw_LeaderSteelDimList(bars[0].x, bars[0].y, dx, dy, run, angle, static_cast<int>(xs.size()), xs.data(),
                               ys.data(), text.GetString(), "TR", mark, 0, "");
}

// The far-side form: the bars taken from the far end, spacings positive.
void FarCallOut(CPenSGT* pen, std::vector<Bar> bars, int count, bool horizontal, float dx, float dy, float run,
                const CString& text, int mark) {
  if (bars.empty()) return;
  // Works on its own copy, since the parameter is taken by value, so the caller's order survives.
  // Rows stored in ascending order become descending, which makes the differences below positive.
  std::reverse(bars.begin(), bars.end());
  std::vector<float> gaps;
  // One gap fewer than the bars named. Bars at 100, 200 and 300 with count 2 start the leader at
  // 300 and give the single gap 100.
  for (size_t i = 0; i + 1 < Named(bars, count); ++i)
    gaps.push_back(horizontal ? bars[i].x - bars[i + 1].x : bars[i].y - bars[i + 1].y);
  pen->Draw_LeaderSteelDim(bars[0].x, bars[0].y, dx, dy, run, horizontal ? 180 : 270, static_cast<int>(gaps.size()),
                           gaps.empty() ? nullptr : gaps.data(), text.GetString(), "TL", mark, 1, 0, "");
}

}  // namespace

// One face's row: its first group, then its second (far side on request).
// `horizontal` for the top and bottom faces; `own` the direction whose main
// bars the face carries.
static int RowCallOuts(const CZhuJMResult& r, float x, float y, CPenSGT* pen, float L, float off1, float off2,
                       const CZongJinOneEdge& face, int row, float rowOffset, int& farSide, int farRequest,
                       bool horizontal, int own, int* counter = nullptr) {
  const CZhuJMData& D = *r.m_pData;
  const float B = D.m_fB, H = D.m_fH;
  // Returns 0 only for a face without bars. The other exits return 1, even when nothing could be
  // drawn for the row.
  if (face.m_Pai[0].m_nNum < 1) return 0;
  RowCallOutGroups g;
  if (!GetRowCallOutGroups(face, row, D.m_nZJJiBie, off1, off2, counter, g)) return 1;
  const CZongJinPai& p = face.m_Pai[row];
  // When the main direction is this face's own, its row owns the corner bars and they are named
  // here. Otherwise Collect leaves them to the adjoining faces.
  const bool whole = D.m_nFangXiang == own;
  const auto bars1 = Collect(p, g.g1.m_nDiameter1, whole, horizontal, x, y, H, rowOffset);
  // Run from a bar to the common end line, so texts line up whichever bar the leader starts from.
  // With x = 0, B = 400 and L = 350, a bar at -150 gets a run of 700, ending at 550.
  auto runTo = [&](const Bar& b) { return horizontal ? (x + B / 2 + L) - b.x : (y + H + L) - b.y; };
  // An empty first group does not end the method; the second group is still tried.
  if (!bars1.empty())
    ListCallOut(pen, bars1, g.g1.m_nCount1, horizontal ? 0 : g.off1, horizontal ? g.off1 : 0, runTo(bars1[0]),
                horizontal ? 0 : 90, g.g1.ToString(1), g.mark1);
  if (g.g2.m_nCount1 >= 1) {
    const auto bars2 = Collect(p, g.d2, whole, horizontal, x, y, H, rowOffset);
    if (bars2.empty()) return 1;
    // farSide is written only when a far-side call-out is really drawn and is not cleared here, so
    // the caller has to initialise it.
    if (farRequest == 1) {
      farSide = 1;
      const Bar far = bars2.back();
      // Measured to the opposite end line, left of the section or below it, because FarCallOut
      // runs at 180 or 270 degrees.
      const float run = horizontal ? far.x - (x - B / 2 - L) : far.y - (y - L);
      FarCallOut(pen, bars2, g.g2.m_nCount1, horizontal, horizontal ? 0 : g.off2, horizontal ? g.off2 : 0, run,
                 g.g2.ToString(1), g.mark2);
    } else {
      ListCallOut(pen, bars2, g.g2.m_nCount1, horizontal ? 0 : g.off2, horizontal ? g.off2 : 0, runTo(bars2[0]),
                  horizontal ? 0 : 90, g.g2.ToString(1), g.mark2);
    }
  }
  return 1;
}

// Call-outs of one top or bottom row, with `mark` handed on as the running counter for
// GetRowCallOutGroups. The face is taken by value, so nothing here can alter the stored result.
int CZhuJMResult::Draw_GangJin_BiaoZhu_1(float x, float y, CPenSGT* pen, float scale, int& mark, float off1, float off2,
                                         CZongJinOneEdge face, int row, float rowOffset, int& farSide,
                                         int farRequest) const {
  const CZhuJMData& D = *m_pData;
  float L = 18 * scale;
  // The run is measured from the web edge B / 2, so the overhang of the wider flange is added to
  // clear it. A 200 web with a 500 flange adds 150.
  if (D.m_nJMType == 1) L += (std::max(D.m_fBf1, D.m_fBf) - D.m_fB) / 2;
  return RowCallOuts(*this, x, y, pen, L, off1, off2, face, row, rowOffset, farSide, farRequest, true, 1, &mark);
}

// Counterpart for the left and right faces, whose leaders run vertically past the top edge; the
// flange overhang therefore plays no part in L.
int CZhuJMResult::Draw_GangJin_BiaoZhu_2(float x, float y, CPenSGT* pen, float scale, int& mark, float off1, float off2,
                                         CZongJinOneEdge face, int row, float rowOffset, int& farSide,
                                         int farRequest) const {
  const CZhuJMData& D = *m_pData;
  float L = 18 * scale;
  if (D.m_nFangXiang == 1) {
    CGangJin top;
    top.FromString(m_XuanJinRes.m_ZJShang.m_szPaiPJ[0]);
    // A top row with a single diameter needs less room above the section, so the leaders may end
    // closer, at 14 instead of 18 units of scale.
    if (top.m_nDiameter2 == 0) L = 14 * scale;
  }
  return RowCallOuts(*this, x, y, pen, L, off1, off2, face, row, rowOffset, farSide, farRequest, false, 0, &mark);
}

// Draws one row of a main face, or a single call-out for the detailing bars of the top and bottom
// faces together. The counter parameter is unnamed and unused: RowCallOuts gets no counter, so the
// caller's value stays as it was.
int CZhuJMResult::Draw_GangJin_BiaoZhu_1_1(float x, float y, CPenSGT* pen, float scale, int&, float off1, float off2,
                                           CZongJinOneEdge face, int row, float rowOffset, int& farSide,
                                           int farRequest) const {
  const CZhuJMData& D = *m_pData;
  float L = 14 * scale;
  if (D.m_nJMType == 1) L += (std::max(D.m_fBf1, D.m_fBf) - D.m_fB) / 2;
  if (face.m_Pai[0].m_nNum < 1) return 0;
  if (D.m_nFangXiang != 0)
    return RowCallOuts(*this, x, y, pen, L, off1, off2, face, row, rowOffset, farSide, farRequest, true, 1);
  // The top and bottom faces carry detailing bars: one call-out for both.
  const float T = pen->m_fSpacingLength, H = D.m_fH;
  const float d = m_fDrawZongJinD, c = m_fDrawGuJinOffset, s = m_fDrawPaiJu;
  const CZongJinPai& p0 = face.m_Pai[0];
  CGangJin g;
  g.m_nGrade = D.m_nZJJiBie;
  g.FromString(p0.m_szPJ1);
  // Keeps the count of one row before it is multiplied, because the layout choice below depends on
  // it.
  const int k = g.m_nCount1;
  const int rows = m_XuanJinRes.m_ZJXia.m_nPaiShu;
  // The text counts both faces, and twice that when each has two rows: 2 bars a row in two rows
  // become 8.
  g.m_nCount1 *= 2;
  if (rows == 2) g.m_nCount1 *= 2;
  const auto& P = m_XuanJinRes.m_ZJXia.m_Pai[0].m_arrGangJin;
  const int m = static_cast<int>(P.GetSize());
  // P[1] and P[m - 2] are read below, so at least two bars are needed. Only one-row and two-row
  // layouts have a combined form; others return 1 without drawing.
  if (m < 2 || (rows != 1 && rows != 2)) return 1;
  // The inner bars next to the two corners: with m = 4 these are P[2] on the right and P[1] on the
  // left. With m = 3 both are the same bar.
  const float X0 = x + P[m - 2].m_fX, X1 = x + P[1].m_fX;
  // Bar centres lie c + d / 2 inside the edges: c = 30, d = 20 and H = 600 give y + 40 and y +
  // 560.
  const float Yb = y + c + d / 2, Yt = y + H - c - d / 2;
  // The short form points at one column of bars only. It must be taken for k == 1, where X0 and X1
  // can coincide and the second column would repeat the first.
  const bool formA = (m_XuanJinRes.m_ZJZuo.m_nPaiShu == 1 && m < 5) || k == 1;
  const float spread = P[m - 2].m_fX - P[1].m_fX;
  // Places the leader beside the left column X1, although it starts from X0. With P[1] = -60, P[m
  // - 2] = 60 and T = 100, the short form with k = 2 gives -170, which is 50 left of X1; the long
  // form gives -70, which is 50 right of it.
  const float dx = formA ? -T / 2 - (k > 1 ? spread : 0) : T / 2 - spread;
  std::vector<Bar> bars = {{X0, Yb}};
  // Adds the bars at one X from bottom to top. The bottom one is optional because the first
  // column's is already bars[0], the leader's start.
  auto column = [&](float X, bool withBottom) {
    if (withBottom) bars.push_back({X, Yb});
    if (rows == 2) bars.push_back({X, Yb + s}), bars.push_back({X, Yt - s});
    bars.push_back({X, Yt});
  };
  column(X0, false);
  if (!formA) column(X1, true);
  // Passing the full list size makes ListCallOut name each point collected, independent of the
  // number printed in the text. The run goes from the bottom bar up to L above the section.
  ListCallOut(pen, bars, static_cast<int>(bars.size()), dx, 0, (y + H + L) - Yb, 90, g.ToString(1), p0.m_nBianHao1);
  return 1;
}

// The same division of work for the left and right faces: main rows go to RowCallOuts, detailing
// bars share one horizontal call-out. Here too the counter is left untouched.
int CZhuJMResult::Draw_GangJin_BiaoZhu_2_2(float x, float y, CPenSGT* pen, float scale, int&, float off1, float off2,
                                           CZongJinOneEdge face, int row, float rowOffset, int& farSide,
                                           int farRequest) const {
  const CZhuJMData& D = *m_pData;
  float L = 14 * scale;
  if (face.m_Pai[0].m_nNum < 1) return 0;
  if (D.m_nFangXiang != 1)
    return RowCallOuts(*this, x, y, pen, L, off1, off2, face, row, rowOffset, farSide, farRequest, false, 0);
  // Added only after the main-bar exit, since those leaders run vertically. The combined leader
  // runs to the right and has to pass the wider flange.
  if (D.m_nJMType == 1) L += (std::max(D.m_fBf1, D.m_fBf) - D.m_fB) / 2;
  // The left and right faces carry detailing bars: one call-out for both.
  const float T = pen->m_fSpacingLength, B = D.m_fB, H = D.m_fH;
  const float d = m_fDrawZongJinD, c = m_fDrawGuJinOffset, s = m_fDrawPaiJu;
  const CZongJinPai& p0 = face.m_Pai[0];
  CGangJin g;
  g.m_nGrade = D.m_nZJJiBie;
  g.FromString(p0.m_szPJ1);
  const int k = g.m_nCount1;
  const int rows = m_XuanJinRes.m_ZJZuo.m_nPaiShu;
  g.m_nCount1 *= 2;
  if (rows == 2) g.m_nCount1 *= 2;
  const auto& P = m_XuanJinRes.m_ZJZuo.m_Pai[0].m_arrGangJin;
  const int m = static_cast<int>(P.GetSize());
  if (m < 2 || (rows != 1 && rows != 2)) return 1;
  const float Xl = x - B / 2 + c + d / 2, Xr = x + B / 2 - c - d / 2;
  // Y0 is the lower and Y1 the upper inner bar when the row is stored upwards; m_fX counts from
  // mid-height, hence the H / 2.
  const float Y0 = y + H / 2 + P[1].m_fX, Y1 = y + H / 2 + P[m - 2].m_fX;
  const bool formA = (m_XuanJinRes.m_ZJShang.m_nPaiShu == 1 && m < 5) || k == 1;
  const float spread = P[m - 2].m_fX - P[1].m_fX;
  // Mirror of the horizontal case: the leader starts at Y0 but lies T / 2 above Y1 in the short
  // form with several bars, and T / 2 below Y1 in the long form.
  const float dy = formA ? T / 2 + (k > 1 ? spread : 0) : spread - T / 2;
  std::vector<Bar> bars = {{Xl, Y0}};
  auto line = [&](float Y, bool withLeft) {
    if (withLeft) bars.push_back({Xl, Y});
    if (rows == 2) bars.push_back({Xl + s, Y}), bars.push_back({Xr - s, Y});
    bars.push_back({Xr, Y});
  };
  // The lower line skips its left bar, which already opens the list; the upper line, when drawn,
  // includes it.
  line(Y0, false);
  if (!formA) line(Y1, true);
  ListCallOut(pen, bars, static_cast<int>(bars.size()), 0, dy, (x + B / 2 + L) - Xl, 0, g.ToString(1),
              p0.m_nBianHao1);
  return 1;
}

int CZhuJMResult::Draw_GangJin_BiaoZhu(float x, float y, CPenSGT* pen, float scale) const {
  const CZhuJMData& D = *m_pData;
  const CZhuXuanJinRes& S = m_XuanJinRes;
  const bool I = D.m_nJMType == 1;
  const float B = D.m_fB, H = D.m_fH, T = pen->m_fSpacingLength;
  const float d = m_fDrawZongJinD, w = m_fDrawGuJinW, c = m_fDrawGuJinOffset, s = m_fDrawPaiJu;
  float L = 14 * scale;
  if (I) L += (std::max(D.m_fBf1, D.m_fBf) - B) / 2;
  // Distance from a concrete edge to the centre of the outermost bars, used as the base offset of
  // each face below.
  const float r0 = c + d / 2;
  const float W = I ? D.m_fBf : B, Wm = I ? std::max(D.m_fBf1, D.m_fBf) / 2 : B / 2;
  const float AX = D.m_fZhouXianX, AY = D.m_fZhouXianY;
  int farSide = 0, counter = 1;
  float e = HasSecondGroup(S.m_ZJXia) ? 2.2f : 1.2f;
  // With the main bars on the left and right faces, the bottom has no row call-outs under it and
  // the chain moves in to 0.6 spacings. This must follow the line above, which it overrides.
  if (D.m_nFangXiang == 0) e = 0.6f;

  // Width chain below the section with the vertical axis.
  const float yA = y - e * T, xL = x - W / 2, xR = x + W / 2, xA = xL + AX;
  if (D.m_szZhouHaoX[0]) {
    // An axis inside the width splits it into two parts on the first tier, with the total on a
    // second tier at 2 T. The tolerance keeps zero-length parts from being drawn.
    if (AX > 0.0001f && AX < W - 0.0001f) {
      Dim(pen, xL, yA, xA, yA, xL, yA - T);
      Dim(pen, xA, yA, xR, yA, xR, yA - T);
      Dim(pen, xL, yA, xR, yA, xL, yA - 2 * T);
    } else if (AX < -0.0001f) {
      // With the axis outside the section, the gap to the nearest edge and the full width sit side
      // by side on one tier.
      Dim(pen, xA, yA, xL, yA, xA, yA - T);
      Dim(pen, xL, yA, xR, yA, xL, yA - T);
    } else if (AX > W + 0.0001f) {
      Dim(pen, xL, yA, xR, yA, xL, yA - T);
      Dim(pen, xR, yA, xA, yA, xR, yA - T);
    }
    // Starts 3 T below the chain and ends half a spacing above the section: (y - eT - 3T) + (H +
    // eT + 3.5T) = y + H + 0.5T.
    pen->Draw_AxisLine(xA, yA - 3 * T, 0, H + e * T + 3.5f * T, D.m_szZhouHaoX, false, true, nullptr, nullptr);
  } else {
    Dim(pen, xL, yA, xR, yA, xL, yA - T);
  }

  // Depth chain left of the section with the horizontal axis.
  const float C = D.m_nFangXiang == 1 ? x - Wm - 0.6f * T : x - Wm - (HasSecondGroup(S.m_ZJZuo) ? 2.2f : 1.2f) * T;
  const float yF = y + AY;
  // Flange and haunch heights take the first tier of an I-section, so its overall depth moves out
  // to the second.
  const int k = I ? 2 : 1;
  if (I) {
    const float xl = C - T;
    Dim(pen, C, y + H - D.m_fHf1, C, y + H, xl, y + H);
    // Haunches of 1 or less are left out, as their dimension would have no readable length.
    if (D.m_fDh1 > 1) Dim(pen, C, y + H - D.m_fHf1, C, y + H - D.m_fHf1 - D.m_fDh1, xl, y + H - D.m_fHf1);
    Dim(pen, C, y, C, y + D.m_fHf, xl, y);
    if (D.m_fDh > 1) Dim(pen, C, y + D.m_fHf + D.m_fDh, C, y + D.m_fHf, xl, y + D.m_fHf);
  }
  if (D.m_szZhouHaoY[0]) {
    if (AY > 0.0001f && AY < H - 0.0001f) {
      if (!I) {
        Dim(pen, C, y, C, yF, C - T, y);
        Dim(pen, C, yF, C, y + H, C - T, yF);
        Dim(pen, C, y, C, y + H, C - 2 * T, y);
      } else {
        Dim(pen, C, y + H, C, yF, C - 2 * T, y + H);
        Dim(pen, C, yF, C, y, C - 2 * T, yF);
        Dim(pen, C, y, C, y + H, C - 3 * T, y);
      }
    } else if (AY < -0.0001f) {
      Dim(pen, C, y, C, I ? yF : y + H, C - k * T, y);
      Dim(pen, C, y, C, I ? y + H : yF, C - k * T, y);
    } else if (AY > H + 0.0001f) {
      if (!I)
        Dim(pen, C, yF, C, y + H, C - k * T, yF);
      else
        Dim(pen, C, y + H, C, yF, C - k * T, y + H);
      Dim(pen, C, y, C, y + H, C - k * T, y);
    }
    if (!I)
      pen->Draw_AxisLine(C - 3 * T, yF, x - C + 3.5f * T + B / 2, 0, D.m_szZhouHaoY, false, true, nullptr, nullptr);
    else
      pen->Draw_AxisLine(C - 4 * T, yF, 4.5f * T + (D.m_fBf + D.m_fBf1) / 2, 0, D.m_szZhouHaoY, false, true, nullptr,
                         nullptr);
  } else {
    Dim(pen, C, y, C, y + H, C - k * T, y);
  }

  if (I) {
    // The lower chain used the bottom flange as its width, so the top flange and the web get their
    // own chain above the top call-outs.
    const float yT = y + H + (HasSecondGroup(S.m_ZJShang) ? 2.2f : 1.2f) * T;
    Dim(pen, x - D.m_fBf1 / 2, yT, x + D.m_fBf1 / 2, yT, x - D.m_fBf1 / 2, yT + 2 * T);
    Dim(pen, x - B / 2, yT, x + B / 2, yT, x - B / 2, yT + T);
  }

  // Bar call-outs, face by face and row by row.
  struct Row {
    // Points into this result's own faces, so the queue is valid only while the result is
    // unchanged; it does not outlive the method.
    const CZongJinOneEdge* face;
    int row;
    float offset, o1, o2;
    // Passed on as farRequest. Outer rows use 0 and inner rows 1, which sends an inner row's
    // second group to the opposite side.
    int far;
  };
  std::vector<Row> rows;
  // Offsets of a face's rows: row 0 and a two-row face's second row mirror
  // from face to face; a three-row face's inner rows take their own pairs.
  struct Inner {
    float a1, a2, b1, b2;
  };
  // Queues the rows of one face from the edge inwards. `inward` is the direction of depth and
  // `sign` mirrors the leader offsets. With r0 = 40, s = 50 and H = 600, three bottom rows lie at
  // 40, 90 and 140, three top rows at 560, 510 and 460.
  auto facRows = [&](const CZongJinOneEdge& f, float base, float inward, float sign, Inner in) {
    if (!f.m_szPJ.IsEmpty()) rows.push_back({&f, 0, base, 2.2f * T * sign, T * sign, 0});
    if (f.m_nPaiShu == 2) rows.push_back({&f, 1, base + inward * s, -T / 2 * sign, -T / 4 * sign, 1});
    if (f.m_nPaiShu == 3) {
      rows.push_back({&f, 1, base + inward * s, in.a1, in.a2, 1});
      rows.push_back({&f, 2, base + 2 * inward * s, in.b1, in.b2, 1});
    }
  };
  const Inner farther{s / 2, -s / 2, -T / 1.5f, -T};
  if (D.m_nFangXiang == 1) {
    facRows(S.m_ZJXia, r0, 1, -1, Inner{-s / 2, s / 2, T / 1.5f, T});
    facRows(S.m_ZJShang, H - r0, -1, 1, farther);
    for (const Row& q : rows)
      Draw_GangJin_BiaoZhu_1_1(x, y, pen, scale, counter, q.o1, q.o2, *q.face, q.row, q.offset, farSide, q.far);
    // One call with the left face is enough for both sides, because the method doubles the count
    // and adds the right-hand bars itself.
    Draw_GangJin_BiaoZhu_2_2(x, y, pen, scale, counter, -2.2f * T, -T, S.m_ZJZuo, 0, -B / 2 + r0, farSide, 0);
  } else {
    facRows(S.m_ZJZuo, -B / 2 + r0, 1, -1, farther);
    facRows(S.m_ZJYou, B / 2 - r0, -1, 1, farther);
    for (const Row& q : rows)
      Draw_GangJin_BiaoZhu_2_2(x, y, pen, scale, counter, q.o1, q.o2, *q.face, q.row, q.offset, farSide, q.far);
    // Likewise the bottom face stands for top and bottom here.
    Draw_GangJin_BiaoZhu_1_1(x, y, pen, scale, counter, -2.2f * T, -T, S.m_ZJXia, 0, r0, farSide, 0);
  }

  // Stirrup call-out.
  const CString stirrup = [&] {
    CGangJin g(2, 1, D.m_nGJJiBie, S.m_GuJin1.m_nGuD);
    g.m_nSpacing = S.m_GuJin1.m_nJianJu;
    return g.ToString(1);
  }();
  // Equals the distance from the stirrup's centre line to the common end line: px + R = x + B / 2
  // + L, or py + R = y + H + L when the leader runs up.
  float R = L + c - w / 2, px, py, dir = 0;
  if (!I && D.m_nFangXiang == 1) {
    px = x + B / 2 - c + w / 2;
    // The start moves down the leg when side bars exist: for H = 600 it is about 286 without them,
    // 100 with one bottom row and 200 with more.
    py = S.m_ZJZuo.m_szPJ.IsEmpty() ? y + H / 2.1f : S.m_ZJXia.m_nPaiShu == 1 ? y + H / 6 : y + H / 3;
  } else if (!I) {
    px = S.m_ZJShang.m_szPJ.IsEmpty() ? x - B / 2 + B / 1.9f : S.m_ZJYou.m_nPaiShu == 1 ? x + B / 2 - B / 6 : x + B / 2 - B / 3;
    py = y + H - c + w / 2;
    dir = 90;
  } else {
    px = x + B / 2 - c + w / 2;
    // An odd row has a middle bar, so the start then drops from near mid-web. A clear web of 400
    // gives 125 above the bottom flange instead of 190.
    const bool odd = !S.m_ZJZuo.m_szPaiPJ[0].IsEmpty() && S.m_ZJZuo.m_Pai[0].m_arrGangJin.GetSize() % 2 == 1;
    py = y + D.m_fHf + (H - D.m_fHf - D.m_fHf1) / (odd ? 3.2f : 2.1f);
    // A single leg is drawn on the axis, so the leader starts at x and R is reset to reach the
    // same end line.
    if (S.m_GuJin1.m_nZhiShu == 1) px = x, R = B / 2 + L;
  }
  pen->Draw_LeaderSteelDim(px, py, 0, 0, R, dir, stirrup.GetString(), "TR", S.m_GuJin1.m_nBianHao, 0, "");

  if (I) {
    // Index 0 is the bottom flange and 1 the top one; the choices by i in both loops rely on this
    // order.
    const CYiYuanJin* fl[2] = {&S.m_YYJXia, &S.m_YYJShang};
    for (int i = 0; i < 2; ++i) {
      const CYiYuanJin& f = *fl[i];
      CGangJin g(2, 1, D.m_nGJJiBie, f.m_nGJ_D);
      g.m_nSpacing = f.m_nGJ_JianJu;
      const float fpx = i == 0 ? x + D.m_fBf / 2 - c + w / 2 : x + D.m_fBf1 / 2 - c + w / 2;
      const float fpy = i == 0 ? y + D.m_fHf / 2 : y + H - D.m_fHf1 / 2;
      // Shortens the run by the flange's overhang beyond the web, so flanges of unequal width
      // still end their texts at x + B / 2 + L.
      pen->Draw_LeaderSteelDim(fpx, fpy, 0, 0, L - (fpx - x - B / 2), 0, g.ToString(1).GetString(), "TR", f.m_nBianHao2,
                               0, "");
    }
    for (int i = 0; i < 2; ++i) {
      const CYiYuanJin& f = *fl[i];
      const float bf = i == 0 ? D.m_fBf : D.m_fBf1, hf = i == 0 ? D.m_fHf : D.m_fHf1;
      // Flanges thinner than about 100 get no call-out for longitudinal bars.
      if (!(hf > 99.999f)) continue;
      CGangJin g;
      g.m_nGrade = D.m_nZJJiBie;
      g.FromString(f.m_szZJ);
      const float x0 = x - (bf / 2 - c - d / 2);
      // The bars beside the flange's inner face: the upper face of the bottom flange and the lower
      // face of the top one.
      const float yy = i == 0 ? y + hf - c - d / 2 : y + H - hf + c + d / 2;
      const float fx = x + bf / 2 - c - d / 2;
      // Starts at the left bar and names the right one as the single list entry. The offset points
      // towards the web, up for the bottom flange and down for the top one.
      pen->Draw_LeaderSteelDimList(x0, yy, 0, i == 0 ? T / 1.5f : -T / 1.5f, (x + B / 2 + L) - x0, 0, 1, &fx, &yy,
                                   g.ToString(1).GetString(), "TR", f.m_nBianHao1, 0, "");
    }
  }
  return 1;
}
