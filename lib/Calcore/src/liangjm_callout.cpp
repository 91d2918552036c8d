// Call-outs, dimensions and the level mark of a reinforced beam section,
// drawn after its outline and bars; the result itself is left as it was.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calcore/LiangJM.h"
#include "callout_rows.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"

namespace {

struct Pt {
  float x, y;
};

void Dim(CPenSGT* pen, float x1, float y1, float x2, float y2, float px, float py, const char* text = nullptr) {
  pen->Draw_AlignedDim(2, x1, y1, x2, y2, px, py, "TC", text);
}

// A caller's dimension text, or none to let the dimension show its measure.
const char* Reserve(const char* text) { return text[0] ? text : nullptr; }

// The bars of a row with the diameter code `dia`, left to right.
std::vector<Pt> Collect(const CZongJinPai& row, int dia, float x, float y) {
  // Stops at 200 bars. The positions in the row are relative to the section axis, so x is added;
  // no bar of this diameter gives an empty list.
  std::vector<Pt> out;
  for (int j = 0; j < row.m_arrGangJin.GetSize() && out.size() < 200; ++j)
    if (row.m_arrGangJin[j].m_nD == dia) out.push_back({x + row.m_arrGangJin[j].m_fX, y});
  return out;
}

void ListCallOut(CPenSGT* pen, const std::vector<Pt>& bars, float dx, float dy, float run, const CString& text,
                 int mark) {
  // The first bar is the anchor of the leader, so an empty row has to leave before bars[0] is
  // read.
  if (bars.empty()) return;
  std::vector<float> xs, ys;
  // The anchor is passed separately, so the lists start with the second bar and hold absolute
  // positions. One bar alone gives a count of 0.
  for (size_t i = 1; i < bars.size(); ++i) xs.push_back(bars[i].x), ys.push_back(bars[i].y);
  pen->Draw_LeaderSteelDimList(bars[0].x, bars[0].y, dx, dy, run, 0, static_cast<int>(xs.size()), xs.data(),
                               ys.data(), text.GetString(), "TR", mark, 0, "");
}

// Reaches of the call-outs beyond the right (A) and left (B) faces.
void Reaches(const CLiangJMResult& r, float scale, float& A, float& B) {
  const CLiangJMData& d = *r.m_pData;
  // Both reaches are measured from the web faces, so flange overhangs are added below to bring the
  // texts clear of the outline.
  A = B = 14 * scale;
  switch (d.m_nJieMian) {
    case 1: {
      // Shape 1 is symmetric: with the wider flange at 600 and a web of 250, each side grows by
      // 175.
      const float grow = (std::max(d.m_fBfXia, d.m_fBfShang) - d.m_fB) / 2;
      A += grow, B += grow;
      break;
    }
    case 2: A += (d.m_fBfShang - d.m_fB) / 2, B += (d.m_fBfShang - d.m_fB) / 2; break;
    // In shapes 3 and 4 the flange starts at the left web face and projects to the right only, so
    // the whole overhang goes to A and B is unchanged.
    case 3: A += d.m_fBfXia - d.m_fB; break;
    case 4: A += d.m_fBfShang - d.m_fB; break;
    default: break;
  }
  // The slab strip on the right takes room that the call-outs must clear.
  if (d.m_nJieMian == 0 && r.m_fBanHou > 0.0001f && (r.m_nBanPos == 0 || r.m_nBanPos == 2)) A += 3 * scale;
}

// Draws up to two call-outs for one row, one for each bar group. The first always runs to the
// right; the second goes left when farRequest is 1. A return of 0 means that the face has no bars
// in its first row.
int RowCallOuts(const CLiangJMResult& r, float x, float y, CPenSGT* pen, float scale, float off1, float off2,
                const CZongJinOneEdge& face, int row, float rowOffset, int& farSide, int farRequest, int* counter) {
  const CLiangJMData& D = *r.m_pData;
  if (face.m_Pai[0].m_nNum < 1) return 0;
  RowCallOutGroups g;
  if (!GetRowCallOutGroups(face, row, D.m_nZJJiBie, off1, off2, counter, g)) return 1;
  float A, B;
  Reaches(r, scale, A, B);
  const CZongJinPai& p = face.m_Pai[row];
  // Common end lines for the leaders. Each run is measured from its first bar to one of these, so
  // the texts of all rows line up whatever the bar positions.
  const float Y = y + rowOffset, right = x + D.m_fB / 2 + A, left = x - D.m_fB / 2 - B;
  const auto bars1 = Collect(p, g.g1.m_nDiameter1, x, Y);
  if (!bars1.empty()) ListCallOut(pen, bars1, 0, g.off1, right - bars1[0].x, g.g1.ToString(1), g.mark1);
  if (g.g2.m_nCount1 < 1) return 1;
  auto bars2 = Collect(p, g.d2, x, Y);
  if (bars2.empty()) return 1;
  if (farRequest != 1) {
    ListCallOut(pen, bars2, 0, g.off2, right - bars2[0].x, g.g2.ToString(1), g.mark2);
    return 1;
  }
  // Tells the caller that the left side is occupied, so the height dimensions are later moved
  // outwards. It is set only when a second group is really drawn there.
  farSide = 1;
  // The leader runs left, so the bars are taken from right to left and the gaps come out positive:
  // bars at -80, 0 and 80 give gaps of 80 and 80.
  std::reverse(bars2.begin(), bars2.end());
  std::vector<float> gaps;
  // Writing i + 1 < size keeps the test valid for one bar, which has no gaps and passes a null
  // pointer with a count of 0.
  for (size_t i = 0; i + 1 < bars2.size(); ++i) gaps.push_back(bars2[i].x - bars2[i + 1].x);
  pen->Draw_LeaderSteelDim(bars2[0].x, Y, 0, g.off2, bars2[0].x - left, 180, static_cast<int>(gaps.size()),
                           gaps.empty() ? nullptr : gaps.data(), g.g2.ToString(1).GetString(), "TL", g.mark2, 1, 0, "");
  return 1;
}

}  // namespace

// Passes no counter to the grouping, and the reference parameter stays unnamed and unchanged.
// Draw_GangJin_BiaoZhu_1 does the same work but hands its mark over as the counter.
int CLiangJMResult::Draw_GangJin_BiaoZhu_1_1(float x, float y, CPenSGT* pen, float scale, int&, float off1,
                                             float off2, CZongJinOneEdge face, int row, float rowOffset,
                                             int& farSide, int farRequest) const {
  if (!pen || !m_pData) return 0;
  return RowCallOuts(*this, x, y, pen, scale, off1, off2, face, row, rowOffset, farSide, farRequest, nullptr);
}

int CLiangJMResult::Draw_GangJin_BiaoZhu_1(float x, float y, CPenSGT* pen, float scale, int& mark, float off1,
                                           float off2, CZongJinOneEdge face, int row, float rowOffset, int& farSide,
                                           int farRequest) const {
  if (!pen || !m_pData) return 0;
  return RowCallOuts(*this, x, y, pen, scale, off1, off2, face, row, rowOffset, farSide, farRequest, &mark);
}

// Places everything relative to x on the section axis and y at the bottom face. The bar rows and
// the stirrup come first because they settle farSide, which the height dimensions need. Returns 1
// whether or not anything was drawn.
int CLiangJMResult::Draw_GangJin_BiaoZhu(float x, float y, CPenSGT* pen, float scale) const {
  if (!pen || !m_pData) return 1;
  const CLiangJMData& D = *m_pData;
  const CLiangXuanJinRes& S = m_XuanJin;
  const int shape = D.m_nJieMian;
  const float b = D.m_fB, h = D.m_fH, bf1 = D.m_fBfShang, hf1 = D.m_fHfShang, bf = D.m_fBfXia, hf = D.m_fHfXia;
  const float T = pen->m_fSpacingLength;
  const float d = m_fDrawZongJinD, w = m_fDrawGuJinW, c = m_fDrawGuJinOffset, s = m_fDrawPaiJu, sy = m_fDrawYaoJinJu;
  // Distance from a concrete face to the centre of the outermost bars as drawn; all row and
  // flange-bar positions start from it.
  const float r0 = d / 2 + c;
  float A, B;
  Reaches(*this, scale, A, B);
  const CZongJinOneEdge top = S.m_ZongJinShang, bot = S.m_ZongJinXia;
  // Holding the side-bar count at 0 or more keeps the divisor 2 * ns + 2 below positive.
  const int nt = top.m_nPaiShu, nb = bot.m_nPaiShu, ns = std::max(S.m_YaoJin.m_nNum, 0);
  int farSide = 0, counter = 1;

  // Longitudinal rows.
  Draw_GangJin_BiaoZhu_1_1(x, y, pen, scale, counter, -2.2f * T, -T, bot, 0, r0, farSide, 0);
  if (nb == 2) Draw_GangJin_BiaoZhu_1_1(x, y, pen, scale, counter, T / 2, T / 4, bot, 1, r0 + s, farSide, 1);
  if (nb == 3) {
    Draw_GangJin_BiaoZhu_1_1(x, y, pen, scale, counter, -s / 2, s / 2, bot, 1, r0 + s, farSide, 1);
    Draw_GangJin_BiaoZhu_1_1(x, y, pen, scale, counter, T / 1.5f, T, bot, 2, r0 + 2 * s, farSide, 1);
  }
  // The top rows mirror the bottom ones: the levels are counted down from h and the offsets change
  // sign.
  Draw_GangJin_BiaoZhu_1_1(x, y, pen, scale, counter, 2.2f * T, T, top, 0, h - r0, farSide, 0);
  if (nt == 2) Draw_GangJin_BiaoZhu_1_1(x, y, pen, scale, counter, -T / 2, -T / 1.5f, top, 1, h - r0 - s, farSide, 1);
  if (nt == 3) {
    Draw_GangJin_BiaoZhu_1_1(x, y, pen, scale, counter, s / 2, -s / 2, top, 1, h - r0 - s, farSide, 1);
    Draw_GangJin_BiaoZhu_1_1(x, y, pen, scale, counter, -T / 1.5f, -T, top, 2, h - r0 - 2 * s, farSide, 1);
  }

  // Stirrups: the first case that holds gives the side and the level.
  auto stirrupText = [&](int dia, int spacing) {
    CGangJin g(2, 1, D.m_nGJJiBie, dia);
    g.m_nSpacing = spacing;
    return g.ToString(1);
  };
  {
    // Right is the preferred side. The cases look for a level free of bar rows and side bars; when
    // none fits, the leader goes left.
    bool right = true;
    float Y = y + h / 2;
    const bool odd = ns % 2 == 1;
    switch (shape) {
      case 0:
        // For example, with h = 600, one top row and no side bars, one bottom row puts the leader
        // at 300 and two rows raise it to about 462.
        if (nt == 1 && ns == 0 && nb <= 2) Y = y + (nb <= 1 ? h / 2 : h / 1.3f);
        else if (nt >= 2 && nb == 1 && ns == 0) Y = y + h / 3;
        else if (h > 4.7f * T && ns == 0) Y = y + h / 2;
        else if (nt == 1 && ns >= 1) Y = y + h / 1.1f;
        else if (nt >= 2 && ns >= 1 && h > 7 * T) Y = y + h - 3 * T;
        else right = false, Y = y + h / 2 + (odd ? h / (2 * ns + 2) : 0);
        break;
      case 2:
      case 4:
        if (ns == 0) Y = y + (nb <= 1 ? (h - hf1) / 4 : (h - hf1) / 2);
        else if (h - hf1 > 5 * T) Y = y + h - hf1 - 1.5f * T;
        else right = false, Y = y + (nb <= 1 ? (h - hf1) / 4 : (h - hf1) / 1.4f);
        break;
      case 3:
        if (ns == 0) Y = y + h - (nt <= 1 ? (h - hf) / 4 : (h - hf) / 2);
        else if (nt == 1) Y = y + h - T / 2;
        else right = false, Y = y + h - (nt <= 1 ? (h - hf) / 4 : (h - hf) / 1.4f);
        break;
      case 1: {
        // Only the clear web between the two flanges counts here, since the flanges have stirrup
        // call-outs of their own.
        const float web = h - hf - hf1;
        if (ns == 0) Y = y + hf + web / 2;
        else if (web > 4.5f * T) Y = y + h - hf1 - 1.5f * T;
        else right = false, Y = y + hf + web / 2 + (odd ? web / (2 * ns + 2) : 0);
        break;
      }
      default: break;
    }
    const CString text = stirrupText(S.m_GuJin.m_nGuD, S.m_GuJin.m_nJianJu);
    const bool one = S.m_GuJin.m_nZhiShu == 1;
    float X0, run;
    if (right) {
      // A single-leg stirrup is touched on the section axis, others on their right leg. The run
      // changes with the start, so both end at x + b/2 + A like the bar texts.
      X0 = one ? x : x + b / 2 - c + w / 2;
      run = one ? b / 2 + A : A + c - w / 2;
      pen->Draw_LeaderSteelDim(X0, Y, 0, 0, run, 0, text.GetString(), "TR", S.m_GuJin.m_nBianHao, 0, "");
    } else {
      X0 = one ? x : x - b / 2 + c - w / 2;
      run = one ? b / 2 + B : B + c - w / 2;
      pen->Draw_LeaderSteelDim(X0, Y, 0, 0, run, 180, text.GetString(), "TL", S.m_GuJin.m_nBianHao, 0, "");
      // The stirrup text now takes up the left side, so the height dimensions have to move out as
      // they do for a second bar group.
      farSide = 1;
    }
  }

  // Flange stirrups and flange bars.
  const float rightEnd = x + b / 2 + A;
  auto flangeStirrup = [&](const CYiYuanJin& f, float X0, float Y) {
    pen->Draw_LeaderSteelDim(X0, Y, 0, 0, rightEnd - X0, 0, stirrupText(f.m_nGJ_D, f.m_nGJ_JianJu).GetString(), "TR",
                             f.m_nBianHao2, 0, "");
  };
  // Flange 3 and flange 4 are measured from the left web face because they project to one side;
  // shapes 1 and 2 are centred on x.
  if (shape == 3) flangeStirrup(S.m_YiYuanJinXia, x - b / 2 + bf - c + w / 2, y + hf / 2);
  if (shape == 1) flangeStirrup(S.m_YiYuanJinXia, x + bf / 2 - c + w / 2, y + hf / 2);
  if (shape == 4) flangeStirrup(S.m_YiYuanJinShang, x - b / 2 + bf1 - c + w / 2, y + h - hf1 / 2);
  if (shape == 1 || shape == 2) flangeStirrup(S.m_YiYuanJinShang, x + bf1 / 2 - c + w / 2, y + h - hf1 / 2);
  // Joins the two end bars of a flange in one call-out: the leader starts at the first, and the
  // further one is given as the only list entry.
  auto flangeBars = [&](const CYiYuanJin& f, Pt first, Pt further, float dy) {
    CGangJin g;
    g.m_nKind = 0;
    g.m_nGrade = D.m_nZJJiBie;
    g.FromString(f.m_szZJ);
    pen->Draw_LeaderSteelDimList(first.x, first.y, 0, dy, rightEnd - first.x, 0, 1, &further.x, &further.y,
                                 g.ToString(1).GetString(), "TR", f.m_nBianHao1, 0, "");
  };
  switch (shape) {
    case 3:
      flangeBars(S.m_YiYuanJinXia, {x - b / 2 + r0, y + hf - r0}, {x - b / 2 + bf - r0, y + hf - r0}, T / 1.5f);
      break;
    case 4:
      flangeBars(S.m_YiYuanJinShang, {x - b / 2 + r0, y + h - hf1 + r0}, {x - b / 2 + bf1 - r0, y + h - hf1 + r0},
                 -T / 1.5f);
      break;
    case 1:
      // Shape 1 has both flanges, so it draws the lower one here and then shares the upper one
      // with shape 2.
      flangeBars(S.m_YiYuanJinXia, {x - bf / 2 + r0, y + hf - r0}, {x + bf / 2 - r0, y + hf - r0}, T / 1.5f);
      [[fallthrough]];
    case 2:
      flangeBars(S.m_YiYuanJinShang, {x - bf1 / 2 + r0, y + h - hf1 + r0}, {x + bf1 / 2 - r0, y + h - hf1 + r0},
                 -T / 1.5f);
      break;
    default: break;
  }

  // Side bars and their ties.
  if (ns >= 1) {
    const CYaoJin& yj = S.m_YaoJin;
    // The text counts the bars of both sides, so two rows read as four bars. A grade of 0 falls
    // back to that of the longitudinal bars.
    CGangJin side(0, 2 * ns, yj.m_nJiBie != 0 ? yj.m_nJiBie : D.m_nZJJiBie, yj.m_nYaoD);
    // Level of the highest side row, counted up from the lower flange bars in shapes 1 and 3 and
    // from the uppermost bottom row otherwise. With y = 0, r0 = 35, two rows 50 apart and two side
    // rows at 150 it is 35 + 50 + 300 = 385.
    const float Vs = (shape == 1 || shape == 3 ? y + hf - r0 : y + r0 + (nb - 1) * s) + ns * sy;
    const float p = static_cast<float>(yj.m_nJianJu);
    const float fx = x + b / 2 - r0;
    pen->Draw_LeaderSteelDimList(x - b / 2 + r0, Vs, 0, (1 - ns) * p - T / 2, rightEnd - (x - b / 2 + r0), 0, 1, &fx,
                                 &Vs, side.ToString(1).GetString(), "TR", yj.m_nBianHao, 0, "");
    CGangJin tie(2, 1, D.m_nGJJiBie, S.m_GuJin.m_nGuD);
    // The ties are called out at twice the stirrup spacing: stirrups at 100 give ties at 200.
    tie.m_nSpacing = 2 * S.m_GuJin.m_nJianJu;
    const bool three = S.m_GuJin.m_nZhiShu == 3;
    // With three legs the point moves off the axis by b/5 and up by half a bar; the run below is
    // shortened by the same b/5 to keep the common end line.
    const Pt first = three ? Pt{x + b / 5, Vs + d / 2} : Pt{x, Vs};
    const Pt further{first.x, first.y - (ns - 1) * sy};
    float D0 = (1 - ns) * sy + 0.75f * T;
    if (ns > 1 && sy > 0) {
      // Keeps the leader off the side rows, which lie at whole multiples of sy from the start.
      // With two rows, sy = 80 and T = 100, D0 is -80 + 75 = -5; that is nearer than T/8 = 12.5,
      // so it is raised by 25 to 20.
      const float k = std::fabs(D0) / sy;
      if (std::fabs(k - std::round(k)) * sy < T / 8) D0 += T / 4;
    }
    pen->Draw_LeaderSteelDimList(first.x, first.y, 0, D0, b / 2 + A - (three ? b / 5 : 0), 0, 1, &further.x,
                                 &further.y, tie.ToString(1).GetString(), "TR", yj.m_nLaJinBianHao, 0, "");
  }

  // Widths below the section.
  const bool second = bot.m_Pai[0].m_szPJ2.GetLength() > 0 && [&] {
    CGangJin g;
    g.FromString(bot.m_Pai[0].m_szPJ2);
    return g.m_nCount1 >= 1;
  }();
  const float yA = y - (second ? 2.2f : 1.2f) * T;
  switch (shape) {
    case 0: Dim(pen, x - b / 2, yA, x + b / 2, yA, x - b / 2, yA - T, Reserve(m_szReserve1)); break;
    case 2:
    case 4: Dim(pen, x - b / 2, yA, x + b / 2, yA, x - b / 2, yA - T); break;
    case 3: Dim(pen, x - b / 2, yA, x - b / 2 + bf, yA, x - b / 2, yA - T); break;
    case 1:
      Dim(pen, x - b / 2, yA, x + b / 2, yA, x - b / 2, yA - T);
      // The overhangs and the web share one line and the overall width stands a further T out: a
      // 600 flange on a 250 web reads 175, 250, 175 and below them 600.
      Dim(pen, x - bf / 2, yA, x - b / 2, yA, x - bf / 2, yA - T);
      Dim(pen, x + b / 2, yA, x + bf / 2, yA, x + b / 2, yA - T);
      Dim(pen, x - bf / 2, yA, x + bf / 2, yA, x - bf / 2, yA - 2 * T);
      break;
    default: break;
  }

  // Heights left of the section.
  const float W = shape == 1 ? std::max(bf, bf1) / 2 : shape == 2 ? bf1 / 2 : b / 2;
  // With texts on the left the dimension line stands T/4 beyond their end; otherwise it stays T
  // away from the outline.
  float xd = farSide == 1 ? x - b / 2 - B - T / 4 : x - W - T;
  if (shape == 0 && m_fBanHou > 0.0001f && (m_nBanPos == 0 || m_nBanPos == 1)) xd -= 3 * scale;
  if (shape == 1 || shape == 2 || shape == 4) Dim(pen, xd, y + h - hf1, xd, y + h, xd - T, y + h - hf1);
  if (shape == 1 || shape == 3) Dim(pen, xd, y, xd, y + hf, xd - T, y);
  // The full height goes one step further out for flanged shapes, because the flange thicknesses
  // already take the first line.
  Dim(pen, xd, y, xd, y + h, shape == 0 ? xd - T : xd - 2 * T, y, Reserve(m_szReserve2));

  // Widths above a flanged section.
  if (shape >= 1 && shape <= 4) {
    const bool topSecond = !top.m_Pai[0].m_szPJ2.IsEmpty();
    const float yT = y + h + (topSecond ? 2.2f : 1.2f) * T;
    float x1 = x - bf1 / 2, x2 = x + bf1 / 2;
    // Shape 3 has no upper flange, so its top width is the web; in shape 4 the flange runs from
    // the left web face.
    if (shape == 3) x1 = x - b / 2, x2 = x + b / 2;
    if (shape == 4) x1 = x - b / 2, x2 = x - b / 2 + bf1;
    Dim(pen, x1, yT, x2, yT, x1, yT + T);
  }

  // Stands at the top face and follows xd, so it moves outwards together with the height
  // dimensions.
  if (m_bDrawBiaoGao == 1) pen->Draw_LevelMark(xd - T / 2, y + h, D.m_fBiaoGao, 0, nullptr);
  return 1;
}
