// The beam construction drawing's cross-sections, the bar marks of its
// elevation, and the bar schedule with the material summary.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "calcore/BeamXuanJin.h"
#include "calcore/LiangJM.h"
#include "calcore/LiangSGT.h"
#include "calcore/LiangSGTDraw.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "drawkit3d/frect.h"
#include "liangsgt_draw_internal.h"

using liangsgt_draw::BarText;
using liangsgt_draw::KgPerMetre;
using liangsgt_draw::Spec;

namespace {

// Rows of the schedule are indexed by mark less the first number.
constexpr int kRows = 600;

// The cantilever end's height when span i is a cantilever whose free end
// differs from the span height by more than 1 mm, else 0.
float TaperedEnd(const CLiangSGT& s, int i) {
  const int n = s.m_nKua;
  float h = 0;
  // The left flag is tested first, so a single span with both flags set takes the left end's
  // height and the right one is not consulted.
  if (i == 0 && s.m_bXuanTiaoZuo) h = s.m_fXuanTiaoHZuo;
  else if (i == n - 1 && s.m_bXuanTiaoYou) h = s.m_fXuanTiaoHYou;
  else return 0;
  // Callers test the result with > 0. A free end of 400 on a 600 span gives 400, one of 599.5
  // gives 0, and a stored height of 0 also reads as no taper.
  return std::fabs(h - s.m_Kua[i].fH) > 1 ? h : 0;
}

}  // namespace

// Draws one section per support position, left to right, each in a pen of its own that is then
// inserted into the given one. The two position arguments are unused: the row is placed from the
// pen's own frame. Returns 0 without a pen or when a section's pen cannot be allocated, and 1
// otherwise, including for a span count outside 1 to 30, where nothing is drawn.
int CLiangSGT::Draw_PouMian_PJ(CPenSGT* pen, float, float) {
  if (!pen) return 0;
  const int n = m_nKua;
  if (n < 1 || n > 30) return 1;
  CLiangJMData data;
  CLiangJMResult res;
  CLiangJMJiSuan calc;
  // One set of data, result and calculator serves all sections. They point at each other, so the
  // loop has to rewrite the per-section fields on each pass, or a section would show its
  // neighbour's bars.
  calc.m_pData = &data;
  calc.m_pResult = &res;
  res.m_pData = &data;
  // The sections register as details of their own pens, not through the
  // section design's own marks.
  res.m_bSGTGroups = 0;
  data.m_fDrawScale = m_fBiLiPouMian;
  GetDrawGangJin(res.m_fDrawZongJinD, res.m_fDrawGuJinW, res.m_fDrawGuJinOffset, res.m_fDrawPaiJu, m_fBiLiPouMian);

  const float scale = pen->GetCurBiLi();
  const CFRect R = pen->GetFRect();
  // A first span 300 wide at a pen scale of 100 starts the row 2300 right of the frame's left
  // edge.
  float curX = R.left + (m_Kua[0].fB + 2000) * scale / 100;
  for (int k = 0; k <= n; ++k) {
    // Three spans without cantilevers give four sections, k = 0 to 3, the last one with the values
    // of span 2. A free right end has no support, so its section is dropped.
    if (k == n && m_bXuanTiaoYou) continue;
    // A single left cantilever already shows support 1 in the section for k = 0, and a second
    // section would repeat it.
    if (k == n && m_bXuanTiaoZuo && n == 1) continue;
    const int span = k < n ? k : n - 1;
    const LiangSGT_Kua& kua = m_Kua[span];
    data.m_nZJJiBie = m_nZongJinJiBie;
    data.m_nGJJiBie = m_nGuJinJiBie;
    data.m_nHNT = m_nHunNingTu;
    data.m_nKangZhen = m_nKangZhen;
    data.m_nGouJian = m_nType == CLiangSGT::KJ_ZHU_LIANG ? 2 : 0;
    data.m_nJieMian = 0;
    data.m_fB = kua.fB;
    data.m_fH = kua.fH;
    data.m_fL = kua.fL / 1000;
    data.m_fCXia = data.m_fCShang = m_fLiangBaoHu;
    res.m_fBanHou = m_fBanHou;
    res.m_nBanPos = m_bBanZuo ? (m_bBanYou ? 0 : 1) : (m_bBanYou ? 2 : 3);

    CLiangXuanJinRes& xj = res.m_XuanJin;
    xj.m_pData = &data;
    // Support 0 of a left cantilever is the free end, so the top bars come from support 1, where
    // the cantilever is held.
    xj.m_ZongJinShang = m_ZhiZuo[k == 0 && m_bXuanTiaoZuo ? 1 : k].ZJ;
    xj.m_ZongJinXia = kua.ZJXia;
    xj.m_GuJin = kua.GJ;
    xj.m_YaoJin = kua.YJ;
    const bool cantilever = (k == 0 && m_bXuanTiaoZuo) || (k == n - 1 && m_bXuanTiaoYou);
    const int dense = GetJiaMiJianJu(span);
    // Cantilevers keep their own spacing, and a densified spacing equal to the normal one needs no
    // rewriting of the text.
    if (m_nKangZhen > 0 && !cantilever && dense > 0 && dense != xj.m_GuJin.m_nJianJu) {
      // The section at a support shows the stirrups of its densified zone.
      xj.m_GuJin.m_szPJ = liangsgt_draw::StirrupText(xj.m_GuJin, dense);
      // The text was changed directly, so the stirrup's values have to be read from it again
      // before the section is drawn.
      xj.m_GuJin.Reset();
    }
    res.m_nMianJiState = 1;
    res.m_nXuanJinState = 1;

    std::unique_ptr<CPenSGT> P(new (std::nothrow) CPenSGT());
    if (!P) return 0;
    P->Set_EXT(pen);
    P->AddXiangTu(8);
    P->SetLayerEnv(7, 999, 999);
    calc.DrawSGT(P.get(), 0, 0);
    // Sections are skipped at k = n alone, so the numbers run without gaps: a first number of 1
    // and three spans give 1-1 to 4-4.
    const int m = m_nPouMianHao + k;
    CString label;
    label.Format("% d-%d ", m, m);
    P->Draw_DrawingName(0, -30 * m_fBiLiPouMian, label.GetString(), true, 82);
    // Measured after the title is drawn, so that the title counts in the height used for placing
    // and in the width used for the step to the next section.
    const CFRect R2 = P->GetFRect();
    const float raise = P->GetAbsLength(100 - m_fBiLiPouMian) * scale / 100;
    pen->InsertDxf(P.get(), curX, R.top - (R2.bottom - R2.top) + raise, 0, 1, 1);
    curX += pen->GetAbsLength(50) * scale / 100 + (R2.right - R2.left);
  }
  return 1;
}

// Draws a mark number in its circle for a schedule row whose origin is (x, y). With a unit of 200
// the centre lies 400 left and 100 up, the middle of the number column. A null text gives an empty
// circle.
int CLiangSGT::DrawTabNum(CPenSGT* pen, float x, float y, float unit, const char* text) {
  if (!pen) return 0;
  // The layer, colour, line type and style set below must not leak into the caller's drawing: the
  // push needs its pop on the way out, just as the extended data needs its begin and end.
  pen->Push_ENV();
  pen->SetJTState(1);
  pen->SetExtDataTuSu(11, 5);
  pen->BeginAddExtDataTuSu();
  pen->SetCurLayer_Check("GJBH");
  pen->SetCurColor("BYLAYER");
  pen->SetCurLType("BYLAYER");
  pen->SetCurStyle("VR_GJWZ");
  const float cx = x - 2 * unit, cy = y + unit / 2;
  pen->Draw_Text(5, cx, cy, 0, text ? text : "", "MC");
  pen->SetCurDrawLineEnv(6);
  pen->Draw_Circle(6, cx, cy, pen->GetAbsLength(2.5f), true);
  pen->EndAddExtDataTuSu();
  pen->SetJTState(0);
  pen->Pop_ENV();
  return 1;
}

namespace {

// Length and count of one stirrup mark's row, as the schedule lists them.
struct StirrupRow {
  float len = 0;  // length of one closed stirrup (all legs)
  // hook is the allowance for one hook; freeH stays 0 unless the free end has a height of its own,
  // and the schedule tests it to choose between one height and a pair.
  float w = 0, h = 0, hook = 0, freeH = 0;
};

// Works out one span's stirrup from its section, cover, diameter and leg count. Both the row list
// and the drawn shape call it, so the printed sides and the listed length come from the same
// numbers.
StirrupRow StirrupOf(const CLiangSGT& s, int i) {
  const LiangSGT_Kua& k = s.m_Kua[i];
  const int d = k.GJ.m_nGuD;
  const float c = s.m_fLiangBaoHu;
  StirrupRow r;
  r.w = k.fB - 2 * c + d;
  r.h = k.fH - 2 * c + d;
  // Four legs are two overlapping stirrups, each two thirds of the full width: 258 becomes 172.
  if (k.GJ.m_nZhiShu == 4) r.w = 2 * r.w / 3;
  // The seismic hook is the larger of two rules that cross at a diameter of 7.5: diameter 8 gives
  // max(104, 99) = 104, diameter 6 gives max(78, 93) = 93.
  r.hook = s.m_nKangZhen == 0 ? 8.0f * d : std::max(13.0f * d, 3.0f * d + 75);
  float h = r.h;
  const float end = TaperedEnd(s, i);
  if (end > 0) {
    r.freeH = end - 2 * c + d;
    // Stirrups along a slope vary in height, so the length uses the mean: 558 and 358 give 458.
    // r.h keeps the full height for the printed pair.
    h = (r.freeH + r.h) / 2;
  }
  // With w 258, h 558 and hook 104 this is 2 * 920 = 1840. Three legs add a single tie of the
  // height with two hooks, 1840 + 208 + 558 = 2606.
  r.len = 2 * (r.w + h + r.hook);
  if (k.GJ.m_nZhiShu == 3) r.len += 2 * r.hook + h;
  // The doubled length covers both stirrups of the set; the row list halves it again for display.
  if (k.GJ.m_nZhiShu == 4) r.len *= 2;
  return r;
}

}  // namespace

// Builds the schedule in three passes, longitudinal bars, stirrups and then ties, which share one
// table of marks already listed. The first item to claim a mark supplies the row, and later ones
// with that mark are skipped. Rows stand in pass order, not sorted by mark. A span count outside 1
// to 30 gives an empty list.
std::vector<LiangSGT_BiaoRow> LiangSGT_GetBiaoRows(CLiangSGT& s) {
  std::vector<LiangSGT_BiaoRow> rows;
  const int n = s.m_nKua;
  if (n < 1 || n > 30) return rows;
  // The beam's first mark maps to slot 1: with a first number of 101, mark 101 is slot 1 and mark
  // 700 is slot 600. Slot 0 stays unused.
  const int base = s.m_nGangJinHao - 1;
  std::vector<char> listed(kRows + 1, 0);
  // Null for a mark outside the table. The three passes skip such an item, so a mark of 0 with a
  // first number of 1 makes no row.
  auto slot = [&](int hao) -> char* {
    const int i = hao - base;
    return i >= 1 && i <= kRows ? &listed[i] : nullptr;
  };
  // Formats from the numeric fields, so it has to run after they are all set. The rounded weight
  // is for display; fWeight keeps the full value for the totals.
  auto texts = [](LiangSGT_BiaoRow& r) {
    r.szSpec = Spec(r.nJiBie, r.nD);
    r.szLen.Format("%.0f", r.fLen);
    r.szCount.Format("%d", r.nCount);
    r.szWeight.Format("%.1f", r.fWeight);
  };
  for (int p = 0; p < s.m_aGangJin.GetSize(); ++p) {
    const LiangSGT_GangJin& g = s.m_aGangJin[p];
    char* f = slot(g.nHao);
    // The fit is tested before the slot is taken, so an entry with a bad index does not block a
    // later good one that has the same mark.
    if (!f || *f || !liangsgt_draw::EntryFits(g, n)) continue;
    *f = 1;
    LiangSGT_BiaoRow r;
    r.nHao = g.nHao;
    r.nKind = 0;
    r.nJiBie = g.nJiBie;
    r.nD = g.nD;
    r.nSource = p;
    r.fLen = g.fLen;
    // The count is asked for by mark, while the length is this first entry's: bars sharing a mark
    // are weighed as equally long.
    r.nCount = s.GetZongJinNum(g.nHao);
    // Four bars of diameter 20, each 6000 long, are 24 m at about 2.466 kg/m, 59.2 kg.
    r.fWeight = r.nCount * g.fLen / 1000 * KgPerMetre(g.nD);
    texts(r);
    rows.push_back(r);
  }
  // Zeroed once and handed to the stirrup counts and then to the tie counts, with no clearing
  // between the two loops.
  int counts[31] = {0};
  for (int i = 0; i < n; ++i) {
    const CGuJin& gj = s.m_Kua[i].GJ;
    char* f = slot(gj.m_nBianHao);
    if (!f || *f || gj.m_nGuD <= 0) continue;
    *f = 1;
    const StirrupRow st = StirrupOf(s, i);
    const int count = s.GetGuJinNum(gj.m_nBianHao, counts);
    LiangSGT_BiaoRow r;
    r.nHao = gj.m_nBianHao;
    r.nKind = 1;
    r.nJiBie = s.m_nGuJinJiBie;
    r.nD = gj.m_nGuD;
    r.nSource = i;
    // Weighed with the length of the whole set, before the four-leg split below. 40 sets of 3336
    // are then listed as 80 pieces of 1668, which is the same total length.
    r.fWeight = count * st.len / 1000 * KgPerMetre(gj.m_nGuD);
    // Four legs are two stirrups of one mark: the row lists one of them.
    const bool four = gj.m_nZhiShu == 4;
    r.fLen = four ? st.len / 2 : st.len;
    r.nCount = four ? 2 * count : count;
    texts(r);
    rows.push_back(r);
  }
  for (int i = 0; i < n; ++i) {
    const CYaoJin& yj = s.m_Kua[i].YJ;
    // Ties go with side bars: a span without side bar text gets no tie row, whatever tie mark it
    // holds.
    if (yj.m_szPJ.IsEmpty()) continue;
    char* f = slot(yj.m_nLaJinBianHao);
    // Ties have no diameter of their own here and take that of the span's stirrups.
    const int d = s.m_Kua[i].GJ.m_nGuD;
    if (!f || *f || d <= 0) continue;
    *f = 1;
    LiangSGT_BiaoRow r;
    r.nHao = yj.m_nLaJinBianHao;
    r.nKind = 2;
    r.nJiBie = s.m_nGuJinJiBie;
    r.nD = d;
    r.nSource = i;
    const float w = s.m_Kua[i].fB - 2 * s.m_fLiangBaoHu + d;
    // Two hooks of 8 diameters are added to the straight part: 258 + 128 = 386 for diameter 8. The
    // schedule takes the same 16 diameters off again to print the straight part, so the two places
    // must change together.
    r.fLen = w + 16.0f * d;
    r.nCount = s.GetLaJinNum(yj.m_nLaJinBianHao, counts);
    r.fWeight = r.nCount * r.fLen / 1000 * KgPerMetre(d);
    texts(r);
    rows.push_back(r);
  }
  return rows;
}

// Adds up the beam's side area in mm2, spans and supports, and multiplies it by the first span's
// width, which stands for the whole beam. A single span of 6000 by 600 with two supports of 400
// and a width of 300 gives 4.08e6 * 300 / 1e9 = 1.224 m3. Returns 0 for a span count outside 1 to
// 30.
float LiangSGT_GetHunNingTuTiJi(const CLiangSGT& s) {
  const int n = s.m_nKua;
  if (n < 1 || n > 30) return 0;
  auto H = [&](int i) { return s.m_Kua[i].fH; };
  auto Ln = [&](int i) { return s.m_Kua[i].fL0; };
  auto W = [&](int j) { return s.m_ZhiZuo[j].fKuan; };
  double v = 0;
  // The first span, then the inner spans with their left supports, then the
  // last span's right end; each support is counted once.
  if (s.m_bXuanTiaoZuo) v += Ln(0) * (H(0) + s.m_fXuanTiaoHZuo) / 2;
  else v += H(0) * Ln(0) + H(0) * W(0);
  for (int i = 1; i < n; ++i) {
    // A support between two spans is as deep as the deeper of them.
    v += W(i) * std::max(H(i - 1), H(i));
    // The last span is left to the block after the loop, because it may taper to a free end.
    if (i < n - 1) v += H(i) * Ln(i);
  }
  if (n > 1) {
    const int i = n - 1;
    if (s.m_bXuanTiaoYou) v += Ln(i) * (H(i) + s.m_fXuanTiaoHYou) / 2;
    else v += H(i) * Ln(i) + H(i) * W(n);
  } else if (!s.m_bXuanTiaoYou) {
    // A single span was added in full with its left end above, so just the right support is still
    // open.
    v += H(0) * W(1);
  }
  return static_cast<float>(v * s.m_Kua[0].fB / 1e9);
}

// Draws the schedule downwards from (x, y) and the material summary below it. sy is the running
// level: each row lowers it before drawing, and after the loop it is the last row's base, from
// which the total row, grid and summary are set out. Changing the row loop therefore moves
// everything beneath it.
int CLiangSGT::Draw_GangJin_Biao(CPenSGT* pen, float x, float y) {
  if (!pen) return 0;
  const float u = 200;
  // The origin stands three units inside the left edge, which leaves room for the number column,
  // so the grid's left line falls on x itself.
  const float sx = x + 600;
  float sy = y - 400;
  const std::vector<LiangSGT_BiaoRow> rows = LiangSGT_GetBiaoRows(*this);
  const float rowH = 1.5f * u;

  float total = 0;
  for (const LiangSGT_BiaoRow& r : rows) {
    sy -= rowH;
    if (r.nKind == 0) {
      // nSource is an index into the bar list for this kind and a span index for the other two
      // kinds.
      const LiangSGT_GangJin& g = m_aGangJin[r.nSource];
      // Legs are drawn one unit long whatever their real length, with the sign giving the
      // direction; the true length is printed beside them. Legs of 1 mm or less are left out.
      const bool leg1 = std::fabs(g.fL1) > 1, leg2 = std::fabs(g.fL2) > 1;
      const float l1 = leg1 ? (g.fL1 > 0 ? u : -u) : 0;
      const float l2 = leg2 ? (g.fL2 > 1 ? u : -u) : 0;
      // A leg that turns down needs the bar raised by a unit, or it would run into the row below.
      const float by = sy + (l1 < 0 || l2 < 0 ? u : 0);
      liangsgt_draw::Bar(pen, g.nJiBie, g.nD, sx, by, 4 * u, l1, l2, g.bGou);
      CString t;
      // Taken along the bar, so a sloping one shows its true length: 4000 across and 300 up give
      // 4011.
      t.Format("%.0f", std::sqrt(g.fDx * g.fDx + g.fDy * g.fDy));
      pen->Draw_Text(5, sx + 2 * u, sy + u / 3, 0, t.GetString(), "BC");
      if (leg1) {
        t.Format("%.0f", std::fabs(g.fL1));
        pen->Draw_Text(5, sx - u / 10, sy, 90, t.GetString(), "BL");
      }
      if (leg2) {
        t.Format("%.0f", std::fabs(g.fL2));
        pen->Draw_Text(5, sx + 4 * u + u / 10, sy, 90, t.GetString(), "TL");
      }
    } else if (r.nKind == 1) {
      const StirrupRow st = StirrupOf(*this, r.nSource);
      // Steps from the top left corner: down, right, up and back left. The last step starts 0.2
      // units lower than the first point and runs 0.225 past the left side, which leaves the two
      // hook ends visible.
      const float dx[4] = {0, 1.5f * u, 0, -1.725f * u}, dy[4] = {-1.2f * u, 0, u, 0};
      pen->Draw_PLineSteel(static_cast<float>(r.nD), sx, sy + 1.2f * u, 4, dx, dy, nullptr, 0, 0, 0, 0, 0);
      CString a, b;
      if (st.freeH > 0) {
        // A tapered span prints full and free height as a pair, such as 662-462 outside and
        // 558-358 inside with a hook of 104.
        a.Format("%.0f-%.0f", st.h + st.hook, st.freeH + st.hook);
        b.Format("%.0f-%.0f", st.h, st.freeH);
      } else {
        a.Format("%.0f", st.h + st.hook);
        b.Format("%.0f", st.h);
      }
      CString tw, tb;
      // One hook is added to the top width and one to the left height, so the four printed sides
      // of a plain two-leg stirrup add up to its listed length.
      tw.Format("%.0f", st.w + st.hook);
      tb.Format("%.0f", st.w);
      pen->Draw_Text(5, sx + 0.75f * u, sy + 1.2f * u, 0, tw.GetString(), "TC");
      pen->Draw_Text(5, sx + 0.75f * u, sy, 0, tb.GetString(), "BC");
      pen->Draw_Text(5, sx - u / 10, sy, 90, a.GetString(), "BL");
      pen->Draw_Text(5, sx + 1.5f * u + u / 10, sy, 90, b.GetString(), "TL");
      if (m_Kua[r.nSource].GJ.m_nZhiShu == 3) {
        const float lx = sx + 2.7f * u;
        pen->Draw_PLineSteel(static_cast<float>(r.nD), lx, sy, u, 90.0f, 0, 0, 0, 0, 1, 0, 0);
      }
    } else {
      pen->Draw_StrainSteel(sx, sy + u / 2, sx + 2 * u, sy + u / 2);
      CString t;
      t.Format("%.0f", r.fLen - 16.0f * r.nD);
      pen->Draw_Text(5, sx + u, sy + u / 2 + u / 5, 0, t.GetString(), "BC");
    }
    CString num;
    num.Format("%d", r.nHao);
    DrawTabNum(pen, sx, sy, u, num.GetString());
    pen->Draw_Text(5, sx + 6 * u, sy + u / 2, 0, r.szSpec.GetString(), "BC");
    pen->Draw_Text(5, sx + 8 * u, sy + u / 2, 0, r.szLen.GetString(), "BC");
    pen->Draw_Text(5, sx + 10 * u, sy + u / 2, 0, r.szCount.GetString(), "BC");
    pen->Draw_Text(5, sx + 12 * u, sy + u / 2, 0, r.szWeight.GetString(), "BC");
    total += r.fWeight;
  }

  CString title;
  title.Format(" %s钢筋表 ", m_szName);
  pen->Draw_DrawingName(8 * u, 0, title.GetString(), false, 82);

  // Grid: the header above the first row, a thin line under every row.
  const float top = y - 400 - u / 5 + rowH;
  // For y = 0 and two rows the lines fall at -440, -740 and -1040, with the closing line at -1340.
  // Row bases are at -700 and -1000, 40 above their lines.
  const float head = y - 400 - u / 5;
  const float totalLine = sy - u / 5 - rowH;
  pen->Draw_Line(0, sx - 3 * u, top, sx + 13 * u, top, true);
  // One line more than there are rows, for the underside of the header; an empty schedule still
  // gets its header and total row.
  for (size_t i = 0; i <= rows.size(); ++i) {
    const float ly = head - rowH * static_cast<float>(i);
    pen->Draw_Line(6, sx - 3 * u, ly, sx + 13 * u, ly, true);
  }
  pen->Draw_Line(0, sx - 3 * u, totalLine, sx + 13 * u, totalLine, true);
  pen->Draw_Line(0, sx - 3 * u, top, sx - 3 * u, totalLine, true);
  // These columns stop at the last row's line, so the total row stays one open cell up to the
  // weight column, whose left line runs through.
  const float colBottom = sy - u / 5;
  for (float c : {-1.0f, 5.0f, 7.0f, 9.0f}) pen->Draw_Line(6, sx + c * u, top, sx + c * u, colBottom, true);
  pen->Draw_Line(6, sx + 11 * u, top, sx + 11 * u, totalLine, true);
  pen->Draw_Line(0, sx + 13 * u, top, sx + 13 * u, totalLine, true);

  const float hy = head + u / 2;
  pen->Draw_Text(0, sx - 2 * u, hy, 0, "编号", "BC");
  pen->Draw_Text(0, sx + 2 * u, hy, 0, "钢筋详图(mm)", "BC");
  pen->Draw_Text(0, sx + 6 * u, hy, 0, "规格", "BC");
  pen->Draw_Text(0, sx + 8 * u, hy, 0, "长度(mm)", "BC");
  pen->Draw_Text(0, sx + 10 * u, hy, 0, "根数", "BC");
  pen->Draw_Text(0, sx + 12 * u, hy, 0, "重量(kg)", "BC");

  const float ty = sy - rowH + u / 2;
  pen->Draw_Text(5, sx - 2.5f * u, ty, 0, "合计(kg)", "BL");
  CString sum;
  sum.Format("%.1f", total);
  pen->Draw_Text(5, sx + 12 * u, ty, 0, sum.GetString(), "BC");

  // Material summary under the schedule, diameters ascending.
  CArray<sGJ_All, const sGJ_All&> all;
  // Indexed by mark less the first number plus one, the same slots as the row list, so GetGJAll
  // finds a weight under its mark. Marks without a row keep 0.
  std::vector<float> weights(kRows + 2, 0.0f);
  for (const LiangSGT_BiaoRow& r : rows) {
    const int i = r.nHao - (m_nGangJinHao - 1);
    if (i >= 0 && i < static_cast<int>(weights.size())) weights[i] = r.fWeight;
  }
  GetGJAll(all, weights.data());
  std::vector<sGJ_All> t;
  for (int i = 0; i < all.GetSize(); ++i) t.push_back(all[i]);
  // The bound is written i + 1 < size because size() - 1 would wrap round for an empty list.
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    // The strict comparison finds the first of equal diameters. For 20a, 20b, 8 the 8 moves to the
    // front and leaves 20a before 20b; a swap would give 8, 20b, 20a.
    size_t m = i;
    for (size_t j = i + 1; j < t.size(); ++j)
      if (t[j].nD < t[m].nD) m = j;
    // Moved to its place, not swapped: a swap would carry t[i] past a total
    // of its own diameter, and equal diameters keep their order.
    if (m != i) std::rotate(t.begin() + i, t.begin() + m, t.begin() + m + 1);
  }
  const int k = static_cast<int>(t.size());
  const float F = sy - rowH - 3 * u;  // three units under the total row's level
  CString st;
  st.Format(" %s材料汇总表 ", m_szName);
  pen->Draw_DrawingName(sx - 3 * u + (k < 3 ? 5 : 8) * u, F + u / 2, st.GetString(), false, 82);
  const float G = sx - 3 * u;
  // Two units for the headings, two for the labels, two per bar total and two for the sum: three
  // totals give 12 units, 2400.
  const float width = static_cast<float>(2 * k + 6) * u;
  const float gTop = F;
  for (int i = 0; i <= 4; ++i) {
    const float ly = gTop - u * static_cast<float>(i);
    pen->Draw_Line(i == 0 || i == 4 ? 0 : 6, G, ly, G + width, ly, true);
  }
  pen->Draw_Line(0, G, gTop, G, gTop - 4 * u, true);
  pen->Draw_Line(0, G + width, gTop, G + width, gTop - 4 * u, true);
  pen->Draw_Line(6, G + 2 * u, gTop, G + 2 * u, gTop - 4 * u, true);
  for (int i = 0; i <= k; ++i) {
    const float cx = G + static_cast<float>(2 * i + 4) * u;
    // The first line, right of the labels, runs the full height. The others stop after the two
    // steel rows, since the concrete grade and volume each fill one wide cell.
    pen->Draw_Line(6, cx, gTop, cx, gTop - (i == 0 ? 4 : 2) * u, true);
  }
  const float lift = 50;
  auto row = [&](int i) { return gTop - u * static_cast<float>(i) - u + lift; };
  pen->Draw_Text(0, G + u, gTop - u + lift, 0, "钢筋", "MC");
  pen->Draw_Text(0, G + u, gTop - 3 * u + lift, 0, "混凝土", "MC");
  pen->Draw_Text(5, G + 3 * u, row(0), 0, "直径", "BC");
  pen->Draw_Text(5, G + 3 * u, row(1), 0, "重量(kg)", "BC");
  pen->Draw_Text(5, G + 3 * u, row(2), 0, "等级", "BC");
  pen->Draw_Text(5, G + 3 * u, row(3), 0, "体积", "BC");
  for (int i = 0; i < k; ++i) {
    const float cx = G + static_cast<float>(2 * i + 5) * u;
    CString w;
    w.Format("%.1f", t[i].fWeight);
    pen->Draw_Text(5, cx, row(0), 0, Spec(t[i].nJiBie, t[i].nD).GetString(), "BC");
    pen->Draw_Text(5, cx, row(1), 0, w.GetString(), "BC");
  }
  const float cx = G + static_cast<float>(2 * k + 5) * u;
  pen->Draw_Text(5, cx, row(0), 0, "合计", "BC");
  // The schedule's own sum is printed again instead of adding up the rounded cells, so both tables
  // show the same figure.
  pen->Draw_Text(5, cx, row(1), 0, sum.GetString(), "BC");
  CString c, vol;
  c.Format("C%d", m_nHunNingTu);
  vol.Format("%.3f(m3)", LiangSGT_GetHunNingTuTiJi(*this));
  pen->Draw_Text(5, G + 5 * u, row(2), 0, c.GetString(), "BL");
  pen->Draw_Text(5, G + 5 * u, row(3), 0, vol.GetString(), "BL");
  return 1;
}

namespace {

// One or two bar numbers at the end of a leader from (px, py) to the knee
// (px + dx, py + dy); the circles sit side by side past the knee on the
// side the leader points to.
void MarkLeader(CPenSGT* pen, float px, float py, float dx, float dy, int n1, int n2, const char* text = nullptr) {
  if (n1 <= 0 && n2 <= 0) return;
  const bool left = dx < 0;
  const float angle = left ? 180.0f : 0.0f;
  const float shoulder = text && *text ? pen->GetAbsLength(12) : 0.0f;
  // A mark of 0 means none. With a single valid mark, whichever of the two it is, this leader
  // carries it.
  pen->Draw_LeaderSteelDim(px, py, dx, dy, shoulder, angle, text ? text : "", "BC", n1 > 0 ? n1 : n2, 0, "");
  if (n1 > 0 && n2 > 0) {
    // The first circle ends 2 radii past the shoulder; the second follows it.
    const float step = pen->GetAbsLength(6) * (left ? -1.0f : 1.0f);
    const float kx = px + dx + (left ? -shoulder : shoulder) + step;
    // A leader of zero length puts down just the second circle, at the same height as the first.
    pen->Draw_LeaderSteelDim(kx, py + dy, 0, 0, 0, angle, "", "BC", n2, 0, "");
  }
}

// The first group's diameter and grade of the first row of an edge.
int FirstRowD(const CZongJinOneEdge& e, int beamGrade, int* grade) {
  // The first group's own text comes first, and the whole row's text stands in when that is empty.
  // When no bar can be read the result is 0 and grade is left untouched, so callers must preset
  // it.
  return liangsgt_draw::FirstGroup(e.m_Pai[0].m_szPJ1.IsEmpty() ? e.m_szPaiPJ[0] : e.m_Pai[0].m_szPJ1, beamGrade,
                                   grade);
}

}  // namespace

namespace liangsgt_draw {

float LapLength(CLiangSGT& s, int i) {
  // Preset to the beam's grade, because a support without readable bars does not write it.
  int g1 = s.m_nZongJinJiBie, g2 = s.m_nZongJinJiBie;
  const int d1 = FirstRowD(s.m_ZhiZuo[i].ZJ, s.m_nZongJinJiBie, &g1);
  const int d2 = FirstRowD(s.m_ZhiZuo[i + 1].ZJ, s.m_nZongJinJiBie, &g2);
  const int d = std::max(d1, d2);
  if (d <= 0) return 0;
  // On equal diameters the left support's grade decides.
  const int grade = d1 >= d2 ? g1 : g2;
  return s.DaJieValid(s.GetGJDaJieLength(0, d, grade, s.m_nHunNingTu, 1), i);
}

}  // namespace liangsgt_draw

// Marks the bars span by span, top then bottom, and then the starts and ends of the support bars.
// The four arrays hold up to two marks for a span or support and a row, with 0 for none. Top rows
// lie one rowPitch apart below y. markDx and markDy are the basic leader steps, which the small
// tables scale by row.
int CLiangSGT::Draw_ZJBianHao(CPenSGT* pen, float x, float y, float markDx, float markDy, float rowPitch,
                              int aKuaStart[31][3][2], int aKuaEnd[31][3][2], int aZhiZuoStart[31][3][2],
                              int aZhiZuoEnd[31][3][2]) {
  if (!pen) return 0;
  const int n = m_nKua;
  if (n < 1 || n > 30) return 1;
  auto Rt = [&](int j) { return m_ZhiZuo[j].fKuan - m_ZhiZuo[j].fZuoKuan; };
  // The range test lets the support loop ask about span j - 1 or j without a check of its own.
  auto lapped = [&](int i) { return i >= 0 && i < n && m_ZhiZuo[i].nShangState < -1; };
  auto mid = [&](int i) { return x + m_fZhouX[i] + Rt(i) + m_Kua[i].fL0 / 2; };

  for (int i = 0; i < n; ++i) {
    const LiangSGT_Kua& k = m_Kua[i];
    const float start = x + m_fZhouX[i] + GetKuaShangGJLengthZuo(i);
    const float end = start + GetKuaShangGJLength(i);
    const bool second = !k.ZJShang.m_szPaiPJ[1].IsEmpty();
    static const float fs[3][2] = {{0, 3}, {-1.5f, 3.5f}, {-2, 1.5f}};
    static const float fe[3][2] = {{0.5f, 1}, {2.5f, 1.7f}, {0.2f, -0.5f}};
    for (int r = 0; r < 3; ++r) {
      const float py = y - (r + 1) * rowPitch;
      const int* a = aKuaStart[i][r];
      if (a[0] > 0) {
        float f = fs[r][0], g = fs[r][1];
        // A second row's leader starts below and rises past the first row, so the first row's mark
        // is lifted from 3 to 5.5 steps.
        if (r == 0 && second) f = -0.5f, g = 5.5f;
        CString text = BarText(k.ZJShang.m_szPaiPJ[r], m_nZongJinJiBie);
        const int state = m_ZhiZuo[i].nShangState;
        // In these states the bar marked here belongs to the support, so its first group supplies
        // the text in place of the span's.
        if (r == 0 && (state == 1 || state == -5))
          text = BarText(m_ZhiZuo[i].ZJ.m_Pai[0].m_szPJ1, m_nZongJinJiBie);
        // Leaders point left from the start of the bar.
        pen->Draw_LeaderSteelDim(start, py, markDx * f, markDy * g, pen->GetAbsLength(12), 180, text.GetString(),
                                 "BC", a[0], 0, "");
        if (a[1] > 0)
          pen->Draw_LeaderSteelDim(start, py, markDx * f, markDy * (g + 2), pen->GetAbsLength(12), 180,
                                   text.GetString(), "BC", a[1], 0, "");
      }
      const int* b = aKuaEnd[i][r];
      if (b[0] > 0) MarkLeader(pen, end, py, markDx * fe[r][0], markDy * fe[r][1], b[0], b[1]);
    }

    // Bottom bars: the ends of every row's groups.
    const bool leftCant = i == 0 && m_bXuanTiaoZuo, rightCant = i == n - 1 && m_bXuanTiaoYou;
    for (int r = 0; r < 3; ++r) {
      const CZongJinPai& pai = k.ZJXia.m_Pai[r];
      const int ids[2] = {pai.m_nExt1, pai.m_nExt2}, marks[2] = {pai.m_nBianHao1, pai.m_nBianHao2};
      const LiangSGT_GangJin* g[2] = {nullptr, nullptr};
      for (int q = 0; q < 2; ++q) {
        const int at = ids[q] > 0 ? GetZongJinIndex(ids[q]) : -1;
        // An entry counts when it is found in the list and has a mark. The pointers lead into
        // m_aGangJin, so the list must not change while they are in use.
        if (at >= 0 && marks[q] > 0) g[q] = &m_aGangJin[at];
      }
      if (!g[0] && !g[1]) continue;
      static const float xl[3] = {-1, -4, -6}, xr[3] = {1, 4, 6};
      const float base = y - k.fH + (r + 1) * rowPitch;
      // The leader reaches below the soffit, further under a step to a deeper span.
      float drop = -(r + 1) * rowPitch;
      // Beside a 700 deep span, a 600 deep one lowers its leaders by a further 100, enough to
      // clear the neighbour's soffit.
      if (i > 0 && m_Kua[i - 1].fH > k.fH) drop -= m_Kua[i - 1].fH - k.fH;
      struct Group {
        const LiangSGT_GangJin* e;
        int mark;
      };
      Group grp[2];
      int m = 0;
      for (int q = 0; q < 2; ++q)
        if (g[q]) grp[m++] = {g[q], marks[q]};
      auto ends = [&](bool right) {
        // A right free end is marked where a bar over the support and the
        // clear span, less the covers at both ends, would end.
        const float run = right && rightCant ? k.fL0 + m_ZhiZuo[i].fKuan - 2 * m_fLiangBaoHu : 0;
        auto at = [&](const Group& e) {
          return x + m_fZhouX[i] + e.e->fX0 + (right ? (rightCant ? run : e.e->fDx) : 0);
        };
        auto leg = [&](const Group& e) { return right ? e.e->fL2 : e.e->fL1; };
        float f = right ? xr[r] : xl[r], gy = -1;
        float level = base;
        if (right ? rightCant : leftCant) {
          // Marked at the free end's soffit.
          const float free = right ? m_fXuanTiaoHYou : m_fXuanTiaoHZuo;
          level = y - free + (r + 1) * rowPitch;
          // A left free end steps its rows' marks along the beam by 0, 1 or 2
          // and drops them below the sloped soffit; a right one keeps the
          // factors of every right end, only its level follows the slope.
          if (!right) f = static_cast<float>(r), gy = -2.5f;
        }
        const float dy = markDy * gy + drop;
        // Two groups share one leader when their legs and end positions agree within 1 mm.
        // Otherwise each gets its own, with three times the horizontal factor for the longer leg
        // to keep the circles apart.
        if (m == 1 || (std::fabs(leg(grp[0]) - leg(grp[1])) < 1 && std::fabs(at(grp[0]) - at(grp[1])) < 1)) {
          MarkLeader(pen, at(grp[0]), level + leg(grp[0]), markDx * f, dy, grp[0].mark, m == 2 ? grp[1].mark : 0);
          return;
        }
        const bool firstLonger = std::fabs(leg(grp[0])) >= std::fabs(leg(grp[1]));
        MarkLeader(pen, at(grp[0]), level + leg(grp[0]), markDx * f * (firstLonger ? 3 : 1), dy, grp[0].mark, 0);
        MarkLeader(pen, at(grp[1]), level + leg(grp[1]), markDx * f * (firstLonger ? 1 : 3), dy, grp[1].mark, 0);
      };
      ends(false);
      ends(true);
    }

    if (m_nDaJieFangShi == 1 && lapped(i)) {
      const float jx = mid(i), jy = y - rowPitch;
      // Welding mark: a leader up from the joint with a flag.
      pen->Draw_Line(6, jx, jy, jx, jy + pen->GetAbsLength(17), true);
      pen->Draw_Line(6, jx, jy + pen->GetAbsLength(17), jx + pen->GetAbsLength(10), jy + pen->GetAbsLength(17), true);
      const float t = pen->GetAbsLength(5);
      const float xs[4] = {jx, jx + t, jx, jx}, ys[4] = {jy + pen->GetAbsLength(17), jy + pen->GetAbsLength(17),
                                                        jy + pen->GetAbsLength(17) - t, jy + pen->GetAbsLength(17)};
      pen->Draw_PLine(6, 4, xs, ys, nullptr, 1);
    }
  }

  for (int j = 0; j <= n; ++j) {
    const float ax = x + m_fZhouX[j];
    const CZongJinOneEdge& e = m_ZhiZuo[j].ZJ;
    // The bar-list entry behind group q of row r at this support, or null when the group has none
    // or it cannot be found.
    auto entry = [&](int r, int q) -> const LiangSGT_GangJin* {
      const int id = q == 0 ? e.m_Pai[r].m_nExt1 : e.m_Pai[r].m_nExt2;
      const int at = id > 0 ? GetZongJinIndex(id) : -1;
      return at >= 0 ? &m_aGangJin[at] : nullptr;
    };
    for (int r = 0; r < 3; ++r) {
      const float py = y - (r + 1) * rowPitch;
      const int* a = aZhiZuoStart[j][r];
      if (a[0] > 0) {
        static const float fl[3][2] = {{-1, 1}, {-0.5f, -0.2f}, {-0.2f, -0.5f}};
        static const float f0[3][2] = {{-1, 0.5f}, {-1.5f, 2}, {-1.5f, 3.5f}};
        float px = ax + GetZhiZuoGJLengthZuo(j);
        float f = fl[r][0], g = fl[r][1];
        if (r == 0 && j > 0 && lapped(j - 1)) {
          // Bars from both supports overlap about mid-span by the lap length. With the middle at
          // 3000 and a lap of 800, the right support's bars start at 2600 and the left one's end
          // at 3400.
          px = mid(j - 1) - liangsgt_draw::LapLength(*this, j - 1) / 2;
          g = 0;
        }
        if (j == 0) {
          f = f0[r][0], g = f0[r][1];
          const LiangSGT_GangJin* b1 = entry(r, 0);
          const LiangSGT_GangJin* b2 = entry(r, 1);
          // Without a second entry its leg counts as equal to the first, so both numbers go on one
          // leader.
          const float l1 = b1 ? b1->fL1 : 0, l2 = b2 ? b2->fL1 : l1;
          // Legs that differ by 1 mm or more are marked at their own tips, the second with a level
          // leader.
          if (b1 && b2 && a[1] > 0 && std::fabs(l1 - l2) >= 1) {
            MarkLeader(pen, px, py + l1, markDx * f, markDy * g, a[0], 0);
            MarkLeader(pen, px, py + l2, markDx * f, 0, a[1], 0);
            continue;
          }
          // The same limit as in Bar: a leg too short to be drawn is marked on the bar itself, by
          // the call after this block.
          if (std::fabs(l1) > 0.0001f) {
            MarkLeader(pen, px, py + l1, markDx * f, markDy * g, a[0], a[1]);
            continue;
          }
        }
        MarkLeader(pen, px, py, markDx * f, markDy * g, a[0], a[1]);
      }
    }
    for (int r = 0; r < 3; ++r) {
      const float py = y - (r + 1) * rowPitch;
      const int* b = aZhiZuoEnd[j][r];
      if (b[0] <= 0) continue;
      static const float fr[3][2] = {{0.7f, 1}, {2.5f, 1.5f}, {0.2f, -0.5f}};
      static const float fn[3][2] = {{1, 0.5f}, {1.5f, 2}, {1.5f, 3.5f}};
      float px = ax + GetZhiZuoGJLengthYou(j);
      float f = fr[r][0], g = fr[r][1];
      if (j < n && lapped(j)) {
        if (r == 0) px = mid(j) + liangsgt_draw::LapLength(*this, j) / 2;
        if (r == 1) f = 0.75f, g = 1.5f;
      }
      if (j == n) {
        f = fn[r][0], g = fn[r][1];
        // The bars that end here may have started at any support: their
        // legs are read from the bar list by mark.
        float l1 = 0, l2 = 0;
        const int k1 = GetZongJinIndexGB(b[0], -1), k2 = b[1] > 0 ? GetZongJinIndexGB(b[1], -1) : -1;
        if (k1 >= 0) l1 = m_aGangJin[k1].fL2;
        // A second mark not found in the list takes the first one's leg, which leads to the shared
        // leader below.
        l2 = k2 >= 0 ? m_aGangJin[k2].fL2 : l1;
        if (k2 >= 0 && std::fabs(l1 - l2) >= 1) {
          MarkLeader(pen, px, py + l1, markDx * f, markDy * g, b[0], 0);
          MarkLeader(pen, px, py + l2, markDx * f, 0, b[1], 0);
          continue;
        }
        MarkLeader(pen, px, py + (std::fabs(l1) > 0.0001f ? l1 : 0), markDx * f, markDy * g, b[0], b[1]);
        continue;
      }
      MarkLeader(pen, px, py, markDx * f, markDy * g, b[0], b[1]);
    }
  }
  return 1;
}
