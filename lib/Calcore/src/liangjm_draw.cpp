// The reinforced cross-section of a beam section result drawn with the
// construction pen: outlines by shape, stirrups, bar dots, the slab strip
// and the bare outline of a section without valid bars.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "calcore/BeamXuanJin.h"
#include "calcore/LiangJM.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "drawkit3d/messages.h"

namespace {

// Positions of a row's bars (those with a positive size), left to right as stored.
std::vector<float> RowPositions(const CZongJinPai& row) {
  // Entries with m_nD of zero or less are skipped, so p[0] is the first real bar. A row without
  // real bars gives an empty vector, which callers must test before they index it.
  std::vector<float> p;
  for (int i = 0; i < row.m_arrGangJin.GetSize(); ++i)
    if (row.m_arrGangJin[i].m_nD > 0) p.push_back(row.m_arrGangJin[i].m_fX);
  return p;
}

// Turns positions measured from x0 into a start and a list of gaps: -100, 0, 100 becomes a start
// at x0 - 100 and gaps 100, 100. A single bar passes a count of 0 and a null gap list.
void DotRow(CPenSGT* pen, float x0, float y, const std::vector<float>& p) {
  if (p.empty()) return;
  std::vector<float> gaps;
  for (size_t i = 1; i < p.size(); ++i) gaps.push_back(p[i] - p[i - 1]);
  pen->Draw_DotSteel(x0 + p[0], y, 0, static_cast<int>(gaps.size()), gaps.empty() ? nullptr : gaps.data());
}

// The break-line sizes one drawing gives the pen (drawing units), put back
// when it is done so that later drawings on the pen keep their own.
class BreakSizes {
 public:
  // The old sizes are taken in the initialiser list, before the body overwrites them. A caller
  // that wants to keep one of the two passes the pen's current value for it.
  BreakSizes(CPenSGT* pen, float swing, float run)
      : m_pPen(pen), m_fSwing(pen->m_fBreakSwing), m_fRun(pen->m_fBreakRun) {
    pen->m_fBreakSwing = swing;
    pen->m_fBreakRun = run;
  }
  ~BreakSizes() {
    m_pPen->m_fBreakSwing = m_fSwing;
    m_pPen->m_fBreakRun = m_fRun;
  }
  // A copy would write the saved sizes back a second time, at the end of its own life, so copying
  // is ruled out.
  BreakSizes(const BreakSizes&) = delete;
  BreakSizes& operator=(const BreakSizes&) = delete;

 private:
  CPenSGT* m_pPen;
  float m_fSwing, m_fRun;
};

// PLine reads this for each outline it draws. Code that changes it has to put 4 back, or later
// section drawings come out in the other kind.
int g_nOutlineKind = 4;  // the sketches draw the same outlines solid

// Splits the point pairs into the separate x and y arrays the pen takes. The bulges are all zero,
// so each segment is straight.
void PLine(CPenSGT* pen, std::initializer_list<std::pair<float, float>> pts, int closed) {
  std::vector<float> xs, ys, bulges(pts.size(), 0.0f);
  for (const auto& [x, y] : pts) xs.push_back(x), ys.push_back(y);
  pen->Draw_PLine(g_nOutlineKind, static_cast<int>(xs.size()), xs.data(), ys.data(), bulges.data(), closed);
}

void Dim(CPenSGT* pen, float x1, float y1, float x2, float y2, float lx, float ly) {
  pen->Draw_AlignedDim(2, x1, y1, x2, y2, lx, ly, "TC", nullptr);
}

// The marks a drawing without call-out numbers hides for the time of one drawing.
class HiddenMarks {
 public:
  // The addresses and present values are saved even when nothing is hidden, so the destructor
  // needs no flag. The pointers lead into x, which must outlive this object and keep its rows in
  // place meanwhile.
  HiddenMarks(CLiangXuanJinRes& x, bool hide) {
    for (CZongJinOneEdge* e : {&x.m_ZongJinXia, &x.m_ZongJinShang})
      for (CZongJinPai& r : e->m_Pai) m_marks.push_back(&r.m_nBianHao1), m_marks.push_back(&r.m_nBianHao2);
    for (int* m : {&x.m_GuJin.m_nBianHao, &x.m_YaoJin.m_nBianHao, &x.m_YaoJin.m_nLaJinBianHao, &x.m_YiYuanJinShang.m_nBianHao1,
                   &x.m_YiYuanJinShang.m_nBianHao2, &x.m_YiYuanJinXia.m_nBianHao1, &x.m_YiYuanJinXia.m_nBianHao2})
      m_marks.push_back(m);
    for (int* m : m_marks) m_saved.push_back(*m);
    // Saving had to finish first: after this loop the marks all hold -10000 and the real numbers
    // exist only in m_saved.
    if (hide)
      for (int* m : m_marks) *m = -10000;
  }
  // m_marks and m_saved run in step, index for index, so each number returns to the field it came
  // from. This happens on early returns of the drawing method as well.
  ~HiddenMarks() {
    for (size_t i = 0; i < m_marks.size(); ++i) *m_marks[i] = m_saved[i];
  }
  HiddenMarks(const HiddenMarks&) = delete;
  HiddenMarks& operator=(const HiddenMarks&) = delete;

 private:
  std::vector<int*> m_marks;
  std::vector<int> m_saved;
};

}  // namespace

// Returns 0 without a pen or data, or when a row due to be drawn holds no bars, and DrawSGT
// answers that by falling back to default bars. An unknown shape code draws nothing yet returns 1.
int CLiangJMResult::Draw_JieMian(float x, float y, CPenSGT* pen, float scale) {
  if (!pen || !m_pData) return 0;
  pen->SetLayerEnv(7, 999, 999);
  const CLiangJMData& d = *m_pData;
  // Lives until the method ends, so it covers the bars, the call-outs and the early returns below.
  HiddenMarks marks(m_XuanJin, m_nDrawMode == 2);
  if (d.m_nGouJian != 1) {
    // The check runs before an outline is drawn, so a refusal leaves no half-finished section.
    // Rows past the third are not checked because Draw_GangJin does not draw them either.
    for (const CZongJinOneEdge* e : {&m_XuanJin.m_ZongJinXia, &m_XuanJin.m_ZongJinShang}) {
      if (e->m_nPaiShu < 1) return 0;
      for (int r = 0; r < std::min(e->m_nPaiShu, 3); ++r)
        if (RowPositions(e->m_Pai[r]).empty()) return 0;
    }
  }
  // The comma drops the strip method's own result and returns 1. The strip places its own dots and
  // call-out, so the general bar methods below are skipped.
  if (d.m_nGouJian == 1) return Draw_JieMian_DX_BOARD(x, y, pen, scale), 1;
  switch (d.m_nJieMian) {
    case 0: Draw_JieMian_JX(x, y, pen, scale); break;
    case 1: Draw_JieMian_GZX(x, y, pen, scale); break;
    case 2: Draw_JieMian_TX(x, y, pen, scale); break;
    case 3: Draw_JieMian_LX(x, y, pen, scale); break;
    case 4: Draw_JieMian_DLX(x, y, pen, scale); break;
    default: return 1;
  }
  Draw_GangJin(x, y, pen, scale);
  Draw_GangJin_BiaoZhu(x, y, pen, scale);
  return 1;
}

namespace {

struct Sizes {
  // c runs from the concrete face to the bar's edge, so a corner bar's centre lies c + d/2 inside
  // the face. d, w, c and s are drawing values that GetDrawGangJin fills before a section is
  // drawn.
  float b, h, bf1, hf1, dh1, bf, hf, dh;  // bf1.. the top flange
  float d, w, c, s, Bs, Hs, e;
};

Sizes SizesOf(const CLiangJMData& in, const CLiangJMResult& r) {
  Sizes z{in.m_fB,     in.m_fH,    in.m_fBfShang, in.m_fHfShang, in.m_fDhShang, in.m_fBfXia, in.m_fHfXia, in.m_fDhXia,
          r.m_fDrawZongJinD, r.m_fDrawGuJinW, r.m_fDrawGuJinOffset,    r.m_fDrawPaiJu,    0,              0,           0};
  // Bs and Hs measure the stirrup along its centre line, half its width w outside the bars. With b
  // 250, c 30, w 10 and d 20, Bs is 200 and e is 85: bar centres at 85, bar edges at 95, stirrup
  // line at 100 from the axis.
  z.Bs = z.b - 2 * z.c + z.w;
  z.Hs = z.h - 2 * z.c + z.w;
  z.e = z.b / 2 - z.c - z.d / 2;
  return z;
}

// X is the middle of the web and Y the bottom of the section. Shape codes are 0 rectangle, 1 I, 2
// T, 3 L and 4 inverted L; another code draws nothing.
void Outline(CPenSGT* pen, int shape, float X, float Y, const Sizes& z) {
  const float b = z.b, h = z.h;
  switch (shape) {
    case 0: PLine(pen, {{X - b / 2, Y}, {X + b / 2, Y}, {X + b / 2, Y + h}, {X - b / 2, Y + h}, {X - b / 2, Y}}, 1); break;
    case 1:
      // Each sloped haunch joins the flange edge to the web. With dh or dh1 at 0 its two points
      // share a height and the slope becomes a level step.
      PLine(pen,
            {{X - z.bf / 2, Y}, {X + z.bf / 2, Y}, {X + z.bf / 2, Y + z.hf}, {X + b / 2, Y + z.hf + z.dh},
             {X + b / 2, Y + h - z.hf1 - z.dh1}, {X + z.bf1 / 2, Y + h - z.hf1}, {X + z.bf1 / 2, Y + h},
             {X - z.bf1 / 2, Y + h}, {X - z.bf1 / 2, Y + h - z.hf1}, {X - b / 2, Y + h - z.hf1 - z.dh1},
             {X - b / 2, Y + z.hf + z.dh}, {X - z.bf / 2, Y + z.hf}, {X - z.bf / 2, Y}},
            1);
      break;
    case 2:
      PLine(pen,
            {{X - b / 2, Y}, {X + b / 2, Y}, {X + b / 2, Y + h - z.hf1 - z.dh1}, {X + z.bf1 / 2, Y + h - z.hf1},
             {X + z.bf1 / 2, Y + h}, {X - z.bf1 / 2, Y + h}, {X - z.bf1 / 2, Y + h - z.hf1},
             {X - b / 2, Y + h - z.hf1 - z.dh1}, {X - b / 2, Y}},
            1);
      break;
    case 3:
      // The flange starts at the web's left face, so X is not the middle of the whole shape. With
      // b 250 and bf 400 the flange runs from X - 125 to X + 275.
      PLine(pen,
            {{X - b / 2, Y}, {X - b / 2 + z.bf, Y}, {X - b / 2 + z.bf, Y + z.hf}, {X + b / 2, Y + z.hf + z.dh},
             {X + b / 2, Y + h}, {X - b / 2, Y + h}, {X - b / 2, Y}},
            1);
      break;
    case 4:
      PLine(pen,
            {{X - b / 2, Y}, {X + b / 2, Y}, {X + b / 2, Y + h - z.hf1 - z.dh1}, {X - b / 2 + z.bf1, Y + h - z.hf1},
             {X - b / 2 + z.bf1, Y + h}, {X - b / 2, Y + h}, {X - b / 2, Y}},
            1);
      break;
    default: break;
  }
}

// Web stirrups of the flanged shapes by their legs.
void WebStirrups(CPenSGT* pen, const CLiangXuanJinRes& x, int siZhiGuType, float X, float Y, const Sizes& z) {
  // One leg is a single tie on the axis, two a closed stirrup, three both. Four legs take two
  // overlapping stirrups laid out by siZhiGuType; other combinations draw nothing.
  const int legs = x.m_GuJin.m_nZhiShu;
  auto tie = [&] { pen->Draw_StrainSteel(X, Y + z.c + z.d / 2, X, Y + z.h - z.c - z.d / 2); };
  auto web = [&] { pen->Draw_RectBinder(X - z.Bs / 2, Y + z.c - z.w / 2, z.Bs, z.Hs, 0, 1, 0); };
  if (legs == 1) {
    tie();
  } else if (legs == 2) {
    web();
  } else if (legs == 3) {
    tie();
    web();
  } else if (legs == 4 && siZhiGuType == 1) {
    // Bs - w - d is the distance between corner bar centres, and g is a third of it. With Bs 200,
    // w 10 and d 20, g is 56.7 and each stirrup is 143.3 wide, starting at -100 and -43.3, so the
    // second ends exactly at 100.
    const float g = (z.Bs - z.w - z.d) / 3;
    for (float x0 : {X - z.Bs / 2, X - z.Bs / 2 + g}) pen->Draw_RectBinder(x0, Y + z.c - z.w / 2, 2 * g + z.w + z.d, z.Hs, 0, 1, 0);
  } else if (legs == 4 && siZhiGuType == 0) {
    // Here the stirrup width itself is split in thirds, whatever the bar size. For Bs 200 both are
    // 133.3 wide, from -100 and -33.3, and overlap by 66.7.
    for (float x0 : {X - z.Bs / 2, X - z.Bs / 2 + z.Bs / 3}) pen->Draw_RectBinder(x0, Y + z.c - z.w / 2, 2 * z.Bs / 3, z.Hs, 0, 1, 0);
  }
}

// Stirrups of the bottom flange (I and L) and of the top flange (I, T, inverted L).
void FlangeStirrups(CPenSGT* pen, const CLiangXuanJinRes& x, bool bottom, bool top, float X, float Y, const Sizes& z) {
  if (bottom) {
    // The stirrup hangs on the first bar of the row, which lets one formula serve flanges that are
    // not centred on X. Without bars it takes the corner position of a centred flange: bf 400, c
    // 30 and d 20 give -160.
    const std::vector<float> p = RowPositions(x.m_ZongJinXia.m_Pai[0]);
    const float p0 = p.empty() ? -z.bf / 2 + z.c + z.d / 2 : p[0];
    pen->Draw_RectBinder(X + p0 - z.d / 2 - z.w / 2, Y + z.c - z.w / 2, z.bf - 2 * z.c + z.w, z.hf - 2 * z.c + z.w, 0, 1, 0);
  }
  if (top) {
    const std::vector<float> p = RowPositions(x.m_ZongJinShang.m_Pai[0]);
    // Mirrors the bottom flange with the height counted from the top. With hf1 100, c 30 and w 10
    // the stirrup starts 75 below the top face and is 50 high, ending 25 below it.
    const float p0 = p.empty() ? -z.bf1 / 2 + z.c + z.d / 2 : p[0];
    pen->Draw_RectBinder(X + p0 - z.d / 2 - z.w / 2, Y + z.h - z.hf1 + z.c - z.w / 2, z.bf1 - 2 * z.c + z.w,
                         z.hf1 - 2 * z.c + z.w, 0, 1, 0);
  }
}

}  // namespace

// m_nBanPos 0 adds a slab stub on both sides, 1 on the left and 2 on the right. Any other value,
// or a slab thickness of zero or less, gives the plain rectangle.
int CLiangJMResult::Draw_JieMian_JX(float X, float Y, CPenSGT* pen, float) {
  const CLiangJMData& in = *m_pData;
  const Sizes z = SizesOf(in, *this);
  const float b = z.b, h = z.h, t = m_fBanHou;
  if (m_nBanPos == 3 || t == 0 || t < 0 || m_nBanPos < 0 || m_nBanPos > 3) {
    Outline(pen, 0, X, Y, z);
  } else {
    const float L = pen->GetAbsLength(3.0f);
    const float xs = X - b / 2 - L;
    // The slab stub is only L wide: its break lines must swing within it.
    const BreakSizes breaks(pen, L / 3, pen->m_fBreakRun);
    if (m_nBanPos == 0) {
      // The polyline stays open because the slab goes on past the drawing. Break lines finish its
      // two ends, and the top face is drawn as one separate line across web and stubs.
      PLine(pen, {{X - b / 2 - L, Y + h - t}, {X - b / 2, Y + h - t}, {X - b / 2, Y}, {X + b / 2, Y}, {X + b / 2, Y + h - t},
                  {X + b / 2 + L, Y + h - t}},
            0);
      pen->Draw_Line(4, X - b / 2 - L, Y + h, X + b / 2 + L, Y + h, true);
      pen->Draw_BreakLine(X - (b / 2 + L), Y + h - t, X - (b / 2 + L), Y + h);
      pen->Draw_BreakLine(X + (b / 2 + L), Y + h - t, X + (b / 2 + L), Y + h);
      Dim(pen, xs - L / 4, Y + h - t, xs - L / 4, Y + h, xs - 1.5f * L, Y + h - t);
    } else if (m_nBanPos == 1) {
      PLine(pen, {{X - b / 2 - L, Y + h - t}, {X - b / 2, Y + h - t}, {X - b / 2, Y}, {X + b / 2, Y}, {X + b / 2, Y + h},
                  {X - b / 2 - L, Y + h}},
            0);
      pen->Draw_BreakLine(X - b / 2 - L, Y + h - t, X - b / 2 - L, Y + h);
      Dim(pen, xs - L / 4, Y + h - t, xs - L / 4, Y + h, xs - 1.5f * L, Y + h - t);
    } else {
      PLine(pen, {{X + b / 2 + L, Y + h}, {X - b / 2, Y + h}, {X - b / 2, Y}, {X + b / 2, Y}, {X + b / 2, Y + h - t},
                  {X + b / 2 + L, Y + h - t}},
            0);
      pen->Draw_BreakLine(X + b / 2 + L, Y + h - t, X + b / 2 + L, Y + h);
      // The stub is on the right, but its thickness is dimensioned on the left, at the same 5L/4
      // from the web as in the other two cases.
      Dim(pen, X - b / 2 - 5 * L / 4, Y + h, X - b / 2 - 5 * L / 4, Y + h - t, X - b / 2 - 2.5f * L, Y + h);
    }
  }
  // Stirrups round the row the tension face holds.
  const bool sagging = in.m_fM > -0.0001f;
  // The stirrups take their place from the first row on the tension side. A moment of zero, or
  // below it by no more than rounding, counts as sagging and uses the bottom row.
  const std::vector<float> p = RowPositions((sagging ? m_XuanJin.m_ZongJinXia : m_XuanJin.m_ZongJinShang).m_Pai[0]);
  const int n = static_cast<int>(p.size()), legs = m_XuanJin.m_GuJin.m_nZhiShu;
  // The code below indexes p[0], p[n / 2] and p[n - 1], so a row without bars has to stop here.
  // The outline is already drawn by then.
  if (n == 0) return 1;
  // The tie stands at a real bar, not on the axis: index 1 of three bars, index 2 of four, which
  // is right of the middle.
  auto tie = [&] { pen->Draw_StrainSteel(X + p[n / 2], Y + z.c + z.d / 2, X + p[n / 2], Y + h - z.c - z.d / 2); };
  const float x0 = X + p[0] - z.d / 2 - z.w / 2, y0 = Y + z.c - z.w / 2;
  if (legs == 1) {
    tie();
  } else if (legs == 2 || legs == 3) {
    if (legs == 3) tie();
    pen->Draw_RectBinder(x0, y0, z.Bs, z.Hs, 0, 1, 0);
  } else if (legs == 4) {
    // The outer stirrup of each pair of legs: bar 0 to k1, bar k2 to the last.
    const int k1 = std::clamp(m_XuanJin.m_GuJin.m_nNeiZhi2, 0, n - 1), k2 = std::clamp(m_XuanJin.m_GuJin.m_nNeiZhi1, 0, n - 1);
    pen->Draw_RectBinder(x0, y0, p[k1] - p[0] + z.d + z.w, z.Hs, 0, 1, 0);
    pen->Draw_RectBinder(X + p[k2] - z.d / 2 - z.w / 2, y0, p[n - 1] - p[k2] + z.d + z.w, z.Hs, 0, 1, 0);
  }
  return 1;
}

int CLiangJMResult::Draw_JieMian_GZX(float X, float Y, CPenSGT* pen, float) {
  const Sizes z = SizesOf(*m_pData, *this);
  Outline(pen, 1, X, Y, z);
  FlangeStirrups(pen, m_XuanJin, true, true, X, Y, z);
  WebStirrups(pen, m_XuanJin, m_pData->m_nSiZhiGuType, X, Y, z);
  return 1;
}

int CLiangJMResult::Draw_JieMian_TX(float X, float Y, CPenSGT* pen, float) {
  const Sizes z = SizesOf(*m_pData, *this);
  Outline(pen, 2, X, Y, z);
  FlangeStirrups(pen, m_XuanJin, false, true, X, Y, z);
  WebStirrups(pen, m_XuanJin, m_pData->m_nSiZhiGuType, X, Y, z);
  return 1;
}

// The L has its flange at the bottom, so the stirrup there follows the first bottom row and the
// top row is not consulted.
int CLiangJMResult::Draw_JieMian_LX(float X, float Y, CPenSGT* pen, float) {
  const Sizes z = SizesOf(*m_pData, *this);
  Outline(pen, 3, X, Y, z);
  FlangeStirrups(pen, m_XuanJin, true, false, X, Y, z);
  WebStirrups(pen, m_XuanJin, m_pData->m_nSiZhiGuType, X, Y, z);
  return 1;
}

// Same flags as the T. The flange being flush with the web's left face shows up through the
// outline code and the stored position of the first top bar.
int CLiangJMResult::Draw_JieMian_DLX(float X, float Y, CPenSGT* pen, float) {
  const Sizes z = SizesOf(*m_pData, *this);
  Outline(pen, 4, X, Y, z);
  FlangeStirrups(pen, m_XuanJin, false, true, X, Y, z);
  WebStirrups(pen, m_XuanJin, m_pData->m_nSiZhiGuType, X, Y, z);
  return 1;
}

// Rows are stacked inward from each face, s apart. With c 30, d 20 and s 45 the bottom rows sit at
// 40, 85 and 130 above Y, and the top rows at the same distances below the top face.
int CLiangJMResult::Draw_GangJin(float X, float Y, CPenSGT* pen, float) {
  const CLiangJMData& in = *m_pData;
  const Sizes z = SizesOf(in, *this);
  const CZongJinOneEdge& bot = m_XuanJin.m_ZongJinXia;
  const CZongJinOneEdge& top = m_XuanJin.m_ZongJinShang;
  const int nb = std::clamp(bot.m_nPaiShu, 0, 3), nt = std::clamp(top.m_nPaiShu, 0, 3);
  // Each k is below 3 thanks to the clamp above, matching the rows Draw_JieMian has checked.
  for (int k = 0; k < nb; ++k) DotRow(pen, X, Y + z.d / 2 + z.c + k * z.s, RowPositions(bot.m_Pai[k]));
  for (int k = 0; k < nt; ++k) DotRow(pen, X, Y + z.h - z.d / 2 - z.c - k * z.s, RowPositions(top.m_Pai[k]));
  const int shape = in.m_nJieMian;
  const int N = m_XuanJin.m_YaoJin.m_nNum;
  if (N > 0) {
    float y0 = 0, g = 0;
    if (shape == 1) {
      y0 = z.hf - z.c - z.d / 2;
      g = (2 * (z.d / 2 + z.c) + z.h - z.hf1 - z.hf) / (N + 1);
    } else if (shape == 3) {
      // The L counts from the inner corner bars of its bottom flange up to the innermost top row,
      // so further top rows shorten the span by s each.
      y0 = z.hf - z.c - z.d / 2;
      g = (z.h - z.hf - (nt - 1) * z.s) / (N + 1);
    } else {
      // These shapes count from the innermost bottom row. A rectangle ends at the innermost top
      // row: h 600, c + d/2 of 40, one row per face and one side bar give g 260 and a bar at
      // mid-height, 300. The T and inverted L end at the top flange's inner corner bars.
      y0 = z.d / 2 + z.c + (nb - 1) * z.s;
      g = shape == 0 ? (z.h - 2 * (z.d / 2 + z.c) - (nb + nt - 2) * z.s) / (N + 1) : (z.h - z.hf1 - (nb - 1) * z.s) / (N + 1);
    }
    // Kept in the result for use beyond this method. Without side bars the earlier value stays.
    m_fDrawYaoJinJu = g;
    for (int i = 1; i <= N; ++i) {
      // Each level is a pair of dots joined by a tie. The reach e comes from the web width, so the
      // pair stays in the web of flanged shapes too.
      const float yi = Y + y0 + i * g, span = 2 * z.e;
      pen->Draw_DotSteel(X - z.e, yi, 0, 1, &span);
      pen->Draw_StrainSteel(X - z.e, yi, X + z.e, yi);
    }
  }
  // Draws the two bars at the inner corners of a flange stirrup, the ones the main rows do not
  // supply. A rectangle has no flange and needs none.
  auto corners = [&](float x0, float y, float span) { pen->Draw_DotSteel(x0, y, 0, 1, &span); };
  const float topY = Y + z.h - z.hf1 + z.c + z.d / 2, botY = Y + z.hf - z.c - z.d / 2;
  switch (shape) {
    // Starting at the web's left corner bar puts the second dot at the flange's far end. With b
    // 250, bf 400, c 30 and d 20 the dots are at -85 and 235, and the flange's face is at 275.
    case 3: corners(X - z.e, botY, z.bf - 2 * z.c - z.d); break;
    case 4: corners(X - z.e, topY, z.bf1 - 2 * z.c - z.d); break;
    case 2: corners(X - (z.bf1 / 2 - z.c - z.d / 2), topY, z.bf1 - 2 * z.c - z.d); break;
    case 1:
      corners(X - (z.bf1 / 2 - z.c - z.d / 2), topY, z.bf1 - 2 * z.c - z.d);
      corners(X - (z.bf / 2 - z.c - z.d / 2), botY, z.bf - 2 * z.c - z.d);
      break;
    default: break;
  }
  return 1;
}

// Draws the strip from the bar text of the tension side's first row, not from stored positions.
// That is why Draw_JieMian can skip its row check for this kind.
int CLiangJMResult::Draw_JieMian_DX_BOARD(float X, float Y, CPenSGT* pen, float scale) {
  const CLiangJMData& in = *m_pData;
  const float b = in.m_fB, h = in.m_fH, d = m_fDrawZongJinD, u5 = 5 * scale;
  pen->Draw_Line(4, X - b / 2, Y, X + b / 2, Y, true);
  pen->Draw_Line(4, X - b / 2, Y + h, X + b / 2, Y + h, true);
  // A strip leaves its break-line sizes on the pen; only the slab stub
  // beside a rectangle borrows a size for one drawing.
  pen->m_fBreakSwing = 20, pen->m_fBreakRun = 30;
  pen->Draw_BreakLine(X - b / 2, Y, X - b / 2, Y + h);
  pen->Draw_BreakLine(X + b / 2, Y, X + b / 2, Y + h);
  const bool bottom = in.m_fM > -0.0001f;
  CGangJin bars(2, 0, in.m_nZJJiBie, 0);
  const CString& text = (bottom ? m_XuanJin.m_ZongJinXia : m_XuanJin.m_ZongJinShang).m_szPaiPJ[0];
  // Without a positive spacing there is nothing to place the dots by.
  if (bars.FromString(text.GetString()) == 1 && bars.m_nSpacing > 0) {
    const float a = static_cast<float>(bars.m_nSpacing), yb = bottom ? Y + d : Y + h - d;
    std::vector<float> xs;
    // Dots are laid out from the middle, so the pattern is symmetric. A strip of 1000 at spacing
    // 200 gets X, then 200 and 400 to each side; 600 falls outside. The second loop starts at X +
    // a so that the middle dot is not repeated.
    for (float xk = X; std::fabs(xk - X) <= b / 2; xk -= a) xs.push_back(xk);
    for (float xk = X + a; std::fabs(xk - X) <= b / 2; xk += a) xs.push_back(xk);
    for (float xk : xs) pen->Draw_DotSteel(xk, yb, 0, 0, nullptr);
    // One call-out names every bar: the leader leaves the leftmost and
    // each further bar is joined to it.
    std::sort(xs.begin(), xs.end());
    // The middle dot fits any strip of non-negative width, so xs is not empty and begin() + 1 is
    // valid. After sorting, its front is the leftmost bar.
    const std::vector<float> fx(xs.begin() + 1, xs.end()), fy(fx.size(), yb);
    // A first number of 0, the constructor's default, means unnumbered and is passed on as
    // -100000.
    const int mark = m_pData->m_nFirstBH != 0 ? m_pData->m_nFirstBH : -100000;
    const CString callout = bars.ToString(1);
    pen->Draw_LeaderSteelDimList(xs.front(), yb, 0, bottom ? -u5 : u5, b + u5, 0, static_cast<int>(fx.size()),
                                 fx.empty() ? nullptr : fx.data(), fy.empty() ? nullptr : fy.data(),
                                 callout.GetString(), bottom ? "BR" : "TR", mark, 0, "");
    // The lengthwise bar is shown just inside the dots: for d 20 on the bottom face, dots at 20
    // and the line at 37.5 above Y.
    const float yl = bottom ? yb + 7 * d / 8 : yb - 7 * d / 8;
    const float lx[2] = {X - b / 2, X + b / 2}, ly[2] = {yl, yl};
    pen->Draw_PLineSteel(static_cast<float>(in.m_nZJJiBie), 2, lx, ly, nullptr, 0, 0, 0, 2);
  }
  const float xd = X - b / 2 - u5;
  Dim(pen, xd, Y, xd, Y + h, xd - u5, Y);
  if (m_bDrawBiaoGao == 1) pen->Draw_LevelMark(xd - u5 / 2, Y + h, in.m_fBiaoGao, 0);
  return 1;
}

// Draws the outline with a width and a height dimension when there are no valid bars to show. The
// message parameter is unnamed and not drawn here; DrawSGT writes the text itself.
int CLiangJMResult::Draw_JieMian_Error(float X, float Y, CPenSGT* pen, float, CString) {
  if (!pen || !m_pData) return 1;
  const CLiangJMData& in = *m_pData;
  const Sizes z = SizesOf(in, *this);
  // The dimensions stand off by the pen's spacing length, so DrawSGT has to set it before it calls
  // this.
  const float T = pen->m_fSpacingLength, b = z.b, h = z.h;
  const int shape = in.m_nJieMian;
  // The height dimension starts left of the web. Shapes 1, 2 and 3 move it further out below, by
  // their flange width.
  float xh = X - b / 2 - T;
  switch (shape) {
    case 0:
      if (in.m_nGouJian == 1) {
        pen->Draw_Line(4, X - b / 2, Y, X + b / 2, Y, true);
        pen->Draw_Line(4, X - b / 2, Y + h, X + b / 2, Y + h, true);
        pen->m_fBreakSwing = 20, pen->m_fBreakRun = 50;
        pen->Draw_BreakLine(X - b / 2, Y, X - b / 2, Y + h);
        pen->Draw_BreakLine(X + b / 2, Y, X + b / 2, Y + h);
      } else {
        Outline(pen, 0, X, Y, z);
      }
      Dim(pen, X - b / 2, Y - 2.2f * T, X + b / 2, Y - 2.2f * T, X + b / 2, Y - 3.2f * T);
      break;
    case 1:
      Outline(pen, 1, X, Y, z);
      Dim(pen, X - z.bf / 2, Y - 2.2f * T, X + z.bf / 2, Y - 2.2f * T, X + z.bf / 2, Y - 3.2f * T);
      xh = X - z.bf / 2 - T;
      break;
    case 2:
      Outline(pen, 2, X, Y, z);
      Dim(pen, X - b / 2, Y - 2.2f * T, X + b / 2, Y - 2.2f * T, X + b / 2, Y - 3.2f * T);
      xh = X - z.bf1 / 2 - T;
      break;
    case 3:
      Outline(pen, 3, X, Y, z);
      Dim(pen, X - b / 2, Y - 2.2f * T, X - b / 2 + z.bf, Y - 2.2f * T, X + b / 2, Y - 3.2f * T);
      xh = X - z.bf / 2 - T;
      break;
    case 4:
      Outline(pen, 4, X, Y, z);
      Dim(pen, X - b / 2, Y - 2.2f * T, X + b / 2, Y - 2.2f * T, X + b / 2, Y - 3.2f * T);
      break;
    default: return 1;  // no outline to stand a height beside
  }
  Dim(pen, xh, Y, xh, Y + h, xh - T, Y);
  if (m_bDrawBiaoGao == 1) pen->Draw_LevelMark(xh - T / 2, Y + h, in.m_fBiaoGao, 0);
  return 1;
}

// Tries the selected bars first and steps down when they fail. A section without a valid selection
// gets its bare outline and returns 1. Bars that cannot be placed get the outline plus the message
// and return 0. Bars that Draw_JieMian refuses are replaced by default ones for a second try.
int CLiangJMJiSuan::DrawSGT(DXF* target, int, int mode) {
  // A target of another DXF kind yields null from the cast and ends the call with 0.
  CPenSGT* pen = dynamic_cast<CPenSGT*>(target);
  if (!pen || !m_pData || !m_pResult) return 0;
  CLiangJMData& d = *m_pData;
  CLiangJMResult& res = *m_pResult;
  // The drawing methods dereference the result's own m_pData, so it is set before the first of
  // them runs.
  res.m_pData = m_pData;
  m_fBiLi = d.m_fDrawScale;
  m_fBiLi2 = d.m_fDrawScale2;
  const float s = m_fBiLi > 0 ? m_fBiLi : 20;
  if (res.m_bSGTGroups == 1) {
    pen->AddGouJian(2);
    pen->AddXiangTu(8);
  }
  pen->SetCurBiLi(s, false);
  // At scale 20 this gives 50. It is set ahead of the branches below because the bare outline
  // spaces its dimensions by it.
  pen->m_fSpacingLength = s * 3 / 1.2f;
  // The title is placed from the pen's frame, so it has to be called once the section is drawn. It
  // applies to a result with m_bFromFile 1 and a title that is not empty.
  auto title = [&] {
    if (res.m_bFromFile != 1 || d.m_strDrawTitle.IsEmpty()) return;
    CFRect r;
    pen->GetFRect(r);
    pen->SetInsertCondition(0, r.top - 10 * G_QkEnv.m_fTitleText, 0, 1);
    pen->Draw_DrawingName(0, 0, d.m_strDrawTitle.GetString(), true, 82);
    pen->ResetInsertCondition();
  };
  if (res.m_nXuanJinState != 1) {
    res.Draw_JieMian_Error(0, 0, pen, s, CString());
    return 1;
  }
  res.m_XuanJin.m_pData = m_pData;
  // An empty string means the bars were placed; otherwise it says why not. It runs before any
  // section is drawn, since the rows' positions are what the drawing reads.
  const CString message = res.m_XuanJin.ResetGangJinPos(1);
  if (!message.IsEmpty()) {
    res.Draw_JieMian_Error(0, 0, pen, s, message);
    title();
    CFRect r;
    pen->GetFRect(r);
    pen->SetJTState(1);
    pen->SetCurColor("1");
    pen->SetCurBiLi(100, false);
    pen->SetInsertCondition(0, r.top - 200, 0, 1);
    CString text;
    text.Format("[错误]%s", message.GetString());
    pen->Draw_Text(1, 0, 0, 0, text.GetString(), "TC");
    // Clears the offset set for the message, so that later drawings on this pen are not shifted by
    // it.
    pen->ResetInsertCondition();
    pen->SetCurColor("0");
    pen->SetJTState(0);
    return 0;
  }
  // Any other mode ends after the placement step, so the call then tells whether the bars fit
  // without drawing the section.
  if (mode != 0) return 1;
  // Fills the four values SizesOf hands to the stirrup and bar code, so it must precede
  // Draw_JieMian. The bare outline above could do without them, as it uses concrete sizes alone.
  GetDrawGangJin(res.m_fDrawZongJinD, res.m_fDrawGuJinW, res.m_fDrawGuJinOffset, res.m_fDrawPaiJu, s);
  const CZongJinOneEdge& bot = res.m_XuanJin.m_ZongJinXia;
  const CZongJinOneEdge& top = res.m_XuanJin.m_ZongJinShang;
  bool drawn;
  // For a strip, a steel area below -0.0001 on either face short-circuits the && and skips the
  // drawing. Otherwise the comma expression draws and counts as success.
  if (d.m_nGouJian == 1)
    drawn = bot.m_fAs >= -0.0001f && top.m_fAs >= -0.0001f && (res.Draw_JieMian(0, 0, pen, s), true);
  else
    drawn = res.Draw_JieMian(0, 0, pen, s) != 0;
  // Draw_JieMian refuses before it draws an outline, so the retry does not land on top of an old
  // one. The default bars need their positions set before the second attempt, and a second refusal
  // ends the call with 0.
  if (!drawn) {
    tell_error(0, "原有数据绘图失败!采用默认配筋绘图!");
    SetDefPeiJin();
    res.m_XuanJin.m_pData = m_pData;
    res.m_XuanJin.ResetGangJinPos(1);
    if (res.Draw_JieMian(0, 0, pen, s) == 0) return 0;
  }
  title();
  return 1;
}

namespace {

using Labels = char[6][100];

// Draws with colour 4 and a heavy line, then sets colour 7 whatever was current before. The width
// is divided by the pen's scale: with u a thirtieth of that scale it is always a third, whatever
// the section's size.
void Colored(CPenSGT* pen, float u, const std::function<void()>& draw) {
  pen->SetJTState(1);
  pen->SetCurColor("4");
  pen->SetCurBiKuan(10 * u / pen->GetCurBiLi());
  draw();
  pen->SetCurColor("7");
  pen->SetJTState(0);
}

}  // namespace

namespace {

// What a flanged shape's sketch takes of its own outline: the ends of its top
// and bottom edges, the web's straight part, the flange stirrups and the
// flange call-outs.
struct FlangedSketch {
  // These are finished drawing coordinates with X and Y already added. DrawFlangedSketch therefore
  // uses them directly and adds X and Y itself for the web alone.
  float tl, tr, bl, br;  // top and bottom edge ends
  float yw0, yw1;        // the web's straight part
  float xm;              // where the height dimension stands off
  float ySide;           // the side bars' level
  struct Flange {
    float x0, x1, y0, y1;     // its stirrup
    float lx, ly, tx, ty;     // its leader's start and its label
    // Index into the labels: 4 for the top flange, 5 for the bottom one.
    int label;
  };
  std::vector<Flange> flanges;  // in drawing order
};

// Adds dimensions, stirrups, bars and call-outs to an outline the caller has already drawn. u must
// come from SketchUnit on the same pen, since it also sets the scale that the line widths rely on.
void DrawFlangedSketch(CLiangJMResult& r, float X, float Y, Labels labels, CPenSGT* pen, float u,
                       const FlangedSketch& f) {
  const CLiangJMData& in = *r.m_pData;
  const float b = in.m_fB, h = in.m_fH, xw = X + b / 2;
  // Either selected side bars or a calculated side area is enough, because the same sketch serves
  // both the bar picture and the area picture.
  const bool sideBars = r.m_XuanJin.m_YaoJin.m_fAs > 0.0001f || r.m_fAsn > 0.0001f;
  auto text = [&](float x, float y, const char* t, const char* key) { pen->Draw_Text(0, x, y, 0, t, key); };
  auto leader = [&](float x1, float y1, float x2, float y2) { pen->Draw_Line(6, x1, y1, x2, y2, true); };
  auto binder = [&](float x0, float x1, float y0, float y1) {
    pen->m_nBinderMode = 0;
    pen->Draw_RectBinder(x0, y0, x1 - x0, y1 - y0, 0, 1, 0);
  };
  pen->Draw_AlignedDim(2, f.bl, Y - 210 * u, f.br, Y - 210 * u, f.bl, Y - 320 * u, "TC", nullptr);
  pen->Draw_AlignedDim(2, f.tr, Y + h + 210 * u, f.tl, Y + h + 210 * u, f.tr, Y + h + 320 * u, "TC", nullptr);
  pen->Draw_AlignedDim(2, f.xm - 100 * u, Y + h, f.xm - 100 * u, Y, f.xm - 220 * u, Y + h, "TC", nullptr);
  for (const FlangedSketch::Flange& g : f.flanges) binder(g.x0, g.x1, g.y0, g.y1);
  binder(X - b / 2 + 20 * u, X + b / 2 - 20 * u, Y + 20 * u, Y + h - 20 * u);
  Colored(pen, u, [&] {
    pen->Draw_Line(0, f.bl + 35 * u, Y + 35 * u, f.br - 35 * u, Y + 35 * u, true);
    pen->Draw_Line(0, f.tl + 35 * u, Y + h - 35 * u, f.tr - 35 * u, Y + h - 35 * u, true);
  });
  // The stirrup call-out normally leaves at mid-web. With side bars it drops to a fifth, as the
  // middle is taken by theirs: on a web from 0 to 500 it moves from 250 to 100.
  const float ys = f.yw0 + (f.yw1 - f.yw0) / (sideBars ? 5 : 2);
  leader(X, Y + 35 * u, X, Y - 100 * u);
  leader(X, Y + h - 35 * u, X, Y + h + 100 * u);
  leader(xw - 20 * u, ys, xw + 200 * u, ys);
  for (const FlangedSketch::Flange& g : f.flanges) leader(g.lx, g.ly, g.lx + 220 * u, g.ly);
  text(X, Y - 180 * u, labels[1], "BC");
  text(X, Y + h + 130 * u, labels[0], "BC");
  text(xw + 50 * u, ys + 10 * u, labels[2], "BL");
  for (const FlangedSketch::Flange& g : f.flanges) text(g.tx, g.ty, labels[g.label], "BL");
  if (sideBars) {
    const float ym = f.ySide;
    Colored(pen, u, [&] {
      pen->Draw_Line(0, X - b / 2 + 35 * u, ym - 50 * u, X - b / 2 + 35 * u, ym + 50 * u, true);
      pen->Draw_Line(0, X + b / 2 - 35 * u, ym - 50 * u, X + b / 2 - 35 * u, ym + 50 * u, true);
    });
    leader(X - b / 2 + 35 * u, ym, xw + 200 * u, ym);
    text(xw + 50 * u, ym + 10 * u, labels[3], "BL");
  }
}

// A section sketch is drawn at a scale of an eighteenth of its height, in
// units of a thirtieth of that scale, whatever its size.
float SketchUnit(const CLiangJMData& in, CPenSGT* pen) {
  // Height 540 gives scale 30 and a unit of 1; height 1080 gives 60 and 2. An offset of 210u is
  // thus 7 on paper in both cases.
  const float S = in.m_fH / 18;
  pen->SetCurBiLi(S, false);
  return S / 30;
}

void SketchOutline(CPenSGT* pen, int shape, float X, float Y, const CLiangJMData& in, const CLiangJMResult& r) {
  // The kind is changed for this one outline and set back at once, because Outline and PLine take
  // it from the shared variable.
  g_nOutlineKind = 6;
  Outline(pen, shape, X, Y, SizesOf(in, r));
  g_nOutlineKind = 4;
}

}  // namespace

// Serves rectangles and slab strips. A strip has no stirrup, and one bar stands for its tension
// side.
int CLiangJMResult::Draw_JianTu_PJ_JieMian_JX(float X, float Y, Labels labels, CPenSGT* pen) {
  const CLiangJMData& in = *m_pData;
  const float u = SketchUnit(in, pen);
  const bool sideBars = m_XuanJin.m_YaoJin.m_fAs > 0.0001f || m_fAsn > 0.0001f;
  auto text = [&](float x, float y, const char* t, const char* key) { pen->Draw_Text(0, x, y, 0, t, key); };
  auto leader = [&](float x1, float y1, float x2, float y2) { pen->Draw_Line(6, x1, y1, x2, y2, true); };
  const bool slab = in.m_nGouJian == 1;
  // A strip is sketched in a fixed 5 to 1 proportion, not to scale: height 100 is drawn as 166.7
  // by 33.3. The dimensions are therefore given the real b and h as text instead of being
  // measured.
  const float bd = slab ? 5 * in.m_fH / 3 : in.m_fB, hd = slab ? in.m_fH / 3 : in.m_fH;
  const float xl = X - bd / 2, xr = X + bd / 2, yt = Y + hd;
  CString tb, th;
  tb.Format("%.0f", in.m_fB);
  th.Format("%.0f", in.m_fH);
  PLine(pen, {{xl, Y}, {xr, Y}, {xr, yt}, {xl, yt}, {xl, Y}}, 1);
  pen->Draw_AlignedDim(2, xl, Y - 210 * u, xr, Y - 210 * u, xl, Y - 320 * u, "TC", tb.GetString());
  pen->Draw_AlignedDim(2, xl - 100 * u, Y, xl - 100 * u, yt, xl - 300 * u, Y, "TC", th.GetString());
  if (!slab) {
    pen->m_nBinderMode = 0;
    pen->Draw_RectBinder(xl + 20 * u, Y + 20 * u, bd - 40 * u, hd - 40 * u, 0, 1, 0);
  }
  Colored(pen, u, [&] {
    if (slab) {
      // The strip's single bar lies at the top for a hogging moment and at the bottom otherwise,
      // including a moment of zero.
      const float y0 = in.m_fM <= -0.0001f ? yt - 45 * u : Y + 45 * u, len = bd - 90 * u, angle = 0;
      pen->Draw_PLineSteel(1, xl + 45 * u, y0, 1, &len, &angle, nullptr, 0, 0, 1, 0, 2);
    } else {
      pen->Draw_Line(0, xl + 45 * u, Y + 45 * u, xr - 45 * u, Y + 45 * u, true);
      pen->Draw_Line(0, xl + 45 * u, yt - 45 * u, xr - 45 * u, yt - 45 * u, true);
    }
  });
  leader(X, yt - 45 * u, X, yt + 80 * u);
  text(X, yt + 110 * u, labels[0], "BC");
  leader(X, Y + 45 * u, X, Y - 80 * u);
  text(X, Y - 160 * u, labels[1], "BC");
  if (!slab) {
    // With side bars the stirrup call-out moves up to three quarters of the height, because the
    // side bars' own call-out leaves at the middle.
    const float f = m_XuanJin.m_YaoJin.m_nNum > 0 || m_fAsn >= 0.1f ? 0.75f : 0.5f;
    const float ys = Y + 20 * u + f * (hd - 40 * u);
    leader(xr - 20 * u, ys, xr + 180 * u, ys);
    text(xr + 30 * u, ys + 10 * u, labels[2], "BL");
  }
  if (sideBars) {
    const float ym = Y + hd / 2;
    Colored(pen, u, [&] {
      pen->Draw_Line(0, xl + 45 * u, ym - 50 * u, xl + 45 * u, ym + 50 * u, true);
      pen->Draw_Line(0, xr - 45 * u, ym - 50 * u, xr - 45 * u, ym + 50 * u, true);
    });
    leader(xl + 45 * u, ym, xr + 180 * u, ym);
    text(xr + 30 * u, ym + 10 * u, labels[3], "BL");
  }
  return 1;
}

int CLiangJMResult::Draw_JianTu_PJ_JieMian_TX(float X, float Y, Labels labels, CPenSGT* pen) {
  const CLiangJMData& in = *m_pData;
  const float u = SketchUnit(in, pen);
  const float b = in.m_fB, h = in.m_fH, bf1 = in.m_fBfShang, hf1 = in.m_fHfShang, dh1 = in.m_fDhShang;
  SketchOutline(pen, 2, X, Y, in, *this);
  // The web's straight part runs from the bottom face to the foot of the haunch, and the side bars
  // sit at its middle. The height dimension stands off from the flange's left end, the outermost
  // point of a T.
  FlangedSketch f{X - bf1 / 2, X + bf1 / 2, X - b / 2, X + b / 2, Y, Y + h - hf1 - dh1, X - bf1 / 2,
                  Y + (h - hf1 - dh1) / 2, {}};
  const float ym1 = Y + h - hf1 / 2;
  f.flanges.push_back({X - bf1 / 2 + 20 * u, X + bf1 / 2 - 20 * u, Y + h - hf1 + 20 * u, Y + h - 20 * u,
                       X + bf1 / 2 - 20 * u, ym1, X + bf1 / 2 + 30 * u, ym1 + 10 * u, 4});
  DrawFlangedSketch(*this, X, Y, labels, pen, u, f);
  return 1;
}

int CLiangJMResult::Draw_JianTu_PJ_JieMian_DLX(float X, float Y, Labels labels, CPenSGT* pen) {
  const CLiangJMData& in = *m_pData;
  const float u = SketchUnit(in, pen);
  const float b = in.m_fB, h = in.m_fH, bf1 = in.m_fBfShang, hf1 = in.m_fHfShang, dh1 = in.m_fDhShang;
  SketchOutline(pen, 4, X, Y, in, *this);
  FlangedSketch f{X - b / 2, X - b / 2 + bf1, X - b / 2, X + b / 2, Y, Y + h - hf1 - dh1, X - b / 2,
                  Y + (h - hf1 - dh1) / 2, {}};
  const float ym1 = Y + h - hf1 / 2;
  // The flange is measured from the web's left face. Its stirrup reaches down over the haunch
  // height dh1, where the T's stops at the flange depth.
  f.flanges.push_back({X - b / 2 + 20 * u, X - b / 2 + bf1 - 20 * u, Y + h - hf1 - dh1 + 20 * u, Y + h - 20 * u,
                       X - b / 2 + bf1 - 20 * u, ym1, X - b / 2 + bf1 + 30 * u, ym1 + 10 * u, 4});
  DrawFlangedSketch(*this, X, Y, labels, pen, u, f);
  return 1;
}

int CLiangJMResult::Draw_JianTu_PJ_JieMian_LX(float X, float Y, Labels labels, CPenSGT* pen) {
  const CLiangJMData& in = *m_pData;
  const float u = SketchUnit(in, pen);
  const float b = in.m_fB, h = in.m_fH, bf = in.m_fBfXia, hf = in.m_fHfXia, dh = in.m_fDhXia;
  SketchOutline(pen, 3, X, Y, in, *this);
  // The L's web starts above the bottom flange and its haunch and runs to the top face, so the
  // side bars and the stirrup call-out are centred on that part.
  const float yw0 = Y + hf + dh, yw1 = Y + h;
  FlangedSketch f{X - b / 2, X + b / 2, X - b / 2, X - b / 2 + bf, yw0, yw1, X - b / 2, yw0 + (yw1 - yw0) / 2, {}};
  const float ym2 = Y + hf / 2;
  f.flanges.push_back({X - b / 2 + 20 * u, X - b / 2 + bf - 20 * u, Y + 20 * u, Y + hf - 20 * u,
                       X - b / 2 + bf - 20 * u, ym2, X - b / 2 + bf + 30 * u, ym2, 5});
  DrawFlangedSketch(*this, X, Y, labels, pen, u, f);
  return 1;
}

int CLiangJMResult::Draw_JianTu_PJ_JieMian_GZX(float X, float Y, Labels labels, CPenSGT* pen) {
  const CLiangJMData& in = *m_pData;
  const float u = SketchUnit(in, pen);
  const float h = in.m_fH, bf1 = in.m_fBfShang, hf1 = in.m_fHfShang, dh1 = in.m_fDhShang, bf = in.m_fBfXia,
              hf = in.m_fHfXia, dh = in.m_fDhXia;
  SketchOutline(pen, 1, X, Y, in, *this);
  const float yw0 = Y + hf + dh, yw1 = Y + h - hf1 - dh1;
  // The height dimension has to clear the wider flange: with bf 400 and bf1 500 it is taken from X
  // - 250.
  FlangedSketch f{X - bf1 / 2, X + bf1 / 2, X - bf / 2, X + bf / 2, yw0, yw1, std::min(X - bf / 2, X - bf1 / 2),
                  yw0 + (yw1 - yw0) / 2, {}};
  const float ym1 = Y + h - hf1 / 2, ym2 = Y + hf / 2;
  f.flanges.push_back({X - bf1 / 2 + 20 * u, X + bf1 / 2 - 20 * u, Y + h - hf1 + 20 * u, Y + h - 20 * u,
                       X + bf1 / 2 - 20 * u, ym1, X + bf1 / 2 + 30 * u, ym1 + 10 * u, 4});
  f.flanges.push_back({X - bf / 2 + 20 * u, X + bf / 2 - 20 * u, Y + 20 * u, Y + hf - 20 * u, X + bf / 2 - 20 * u,
                       ym2, X + bf / 2 + 30 * u, ym2 + 10 * u, 5});
  DrawFlangedSketch(*this, X, Y, labels, pen, u, f);
  return 1;
}

// Makes up to two sketches on one pen: the selected bars at the origin, if they are valid, and
// above them the calculated areas. It returns 1 even when there is nothing to draw.
int CLiangJMResult::Draw_JianTu_PJ(CPenSGT* pen) {
  if (!pen || !m_pData) return 1;
  const CLiangJMData& in = *m_pData;
  // Written as a negated test so that a height that is not a number is turned away too. The scale
  // comes from the height, and Colored divides by it.
  if (!(in.m_fH > 0)) return 1;
  const float S = in.m_fH / 18, u = S / 30, bh = in.m_fB * in.m_fH;
  pen->SetCurBiLi(S, false);
  const float area = static_cast<float>(atof(m_vsWan.GetValue("Wan.Area").GetString()));
  const int chao = atoi(m_vsWan.GetValue("Wan.bChaoJM").GetString());
  const bool sagging = in.m_fM > -0.0001f;
  float At = bh, Ab = bh;
  // In a flanged section the steel ratio of the tension side refers to Wan.Area, while the other
  // side keeps b times h. Strips and rectangles use b times h for both.
  if (in.m_nJieMian != 0 && in.m_nGouJian != 1) (sagging ? Ab : At) = area;
  // Slots 0 and 1 are the top and bottom bars, 2 the stirrups, 3 the side bars, 4 and 5 the top
  // and bottom flange. Both sketches fill the same array, so each text must be written before its
  // sketch call.
  Labels labels = {};
  auto sketch = [&](float x, float y) {
    switch (in.m_nGouJian == 1 ? 0 : in.m_nJieMian) {
      case 0: Draw_JianTu_PJ_JieMian_JX(x, y, labels, pen); break;
      case 1: Draw_JianTu_PJ_JieMian_GZX(x, y, labels, pen); break;
      case 2: Draw_JianTu_PJ_JieMian_TX(x, y, labels, pen); break;
      case 3: Draw_JianTu_PJ_JieMian_LX(x, y, labels, pen); break;
      case 4: Draw_JianTu_PJ_JieMian_DLX(x, y, labels, pen); break;
      default: break;
    }
  };
  if (m_nXuanJinState == 1 && chao == 0) {
    CLiangXuanJinRes& x = m_XuanJin;
    x.m_pData = m_pData;
    const bool slab = in.m_nGouJian == 1;
    // A strip shows its first row's text, the one the section drawing reads too; other members
    // show the text of the whole edge.
    const CString top = slab ? x.m_ZongJinShang.m_szPaiPJ[0] : x.m_ZongJinShang.m_szPJ;
    const CString bot = slab ? x.m_ZongJinXia.m_szPaiPJ[0] : x.m_ZongJinXia.m_szPJ;
    x.Get_A_as();
    // Ratios are stored as fractions, so 0.0056 prints as 0.56%. snprintf cuts a text that is too
    // long at 99 characters instead of running into the next label.
    snprintf(labels[0], 100, "%s(%.0f, %.2f%%)", top.GetString(), x.m_ZongJinShang.m_fAs, x.m_ZongJinShang.m_fPeiJinLv * 100);
    snprintf(labels[1], 100, "%s(%.0f, %.2f%%)", bot.GetString(), x.m_ZongJinXia.m_fAs, x.m_ZongJinXia.m_fPeiJinLv * 100);
    snprintf(labels[2], 100, "%s(%.0f, %.2f%%)", x.m_GuJin.m_szPJ.GetString(), x.m_GuJin.m_fAsv_s, x.m_GuJin.m_fPeiGuLv * 100);
    // The side bars' stored area and ratio are doubled for the label, while the flange values
    // below are halved.
    snprintf(labels[3], 100, "%s(%.0f, %.2f%%)", x.m_YaoJin.m_szPJ.GetString(), 2 * x.m_YaoJin.m_fAs, 2 * x.m_YaoJin.m_fPeiJinLv * 100);
    snprintf(labels[4], 100, "%s(%.0f)", x.m_YiYuanJinShang.m_szGJ.GetString(), x.m_YiYuanJinShang.m_fGJAsv_s / 2);
    snprintf(labels[5], 100, "%s(%.0f)", x.m_YiYuanJinXia.m_szGJ.GetString(), x.m_YiYuanJinXia.m_fGJAsv_s / 2);
    sketch(0, 0);
    pen->SetJTState(1);
    pen->Draw_DrawingName(0, -700 * u, "配筋简图", false, 'R');
    pen->SetJTState(0);
  }
  CFRect r;
  // Read after the first sketch, so the second is placed clear of it.
  pen->GetFRect(r);
  pen->SetInsertCondition(0, r.bottom, 0, 1);  // above whatever is drawn
  snprintf(labels[0], 100, "%.0f, %.2f%%", m_fAsShangZong, 100 * m_fAsShangZong / At);
  snprintf(labels[1], 100, "%.0f, %.2f%%", m_fAsXiaZong, 100 * m_fAsXiaZong / Ab);
  // The stirrup area is taken per 1000 of length: 500 on a width of 250 gives 0.20%.
  snprintf(labels[2], 100, "%.0f, %.2f%%", m_fAsvZong, 100 * m_fAsvZong / in.m_fB / 1000);
  snprintf(labels[3], 100, "%.0f, %.2f%%", m_fAsn, 100 * m_fAsn / bh);
  snprintf(labels[4], 100, "%.0f", m_fGJYiShang);
  snprintf(labels[5], 100, "%.0f", m_fGJYiXia);
  // The tension side's area is unknown when the section is over-reinforced.
  if (chao == 1) snprintf(labels[in.m_fM >= -0.0001f ? 1 : 0], 100, "?");
  // The sketch is raised to leave room for its name at 400u. Its lower dimension reaches 320u
  // below the section, to 780u, which clears the name.
  sketch(0, 1100 * u);
  pen->SetJTState(1);
  pen->Draw_DrawingName(0, 400 * u, "计算钢筋面积简图", false, 'R');
  pen->SetJTState(0);
  pen->ResetInsertCondition();
  return 1;
}
