// The round-pile construction sheet: elevation with the spiral, section with
// the bar circle, and the pile quantity table and notes of both pile shapes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "mfc/msgbox.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_blocks.h"
#include "sgt_io.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr char kDia = static_cast<char>(130);  // the drawing font's diameter sign

using pilex::SgtParseBar;

// A call-out from (x, y): the leader runs `len` at `angle`°, then the shoulder.
void CallOut(CPenSGT* pen, float x, float y, float len, float angle, float shoulder, float dir, const char* text,
             int mark) {
  // Angles are in degrees, with 0 pointing right and -90 straight down, so -90 gives an offset of
  // (0, -len).
  const float a = angle * kPi / 180;
  pen->Draw_LeaderSteelDim(x, y, len * std::cos(a), len * std::sin(a), shoulder, dir, text, "TC", mark, 1, "");
}

}  // namespace

// With no design data the pile counts as round, so Draw_Zhuang_SGT takes the round sheet and the
// spiral follows the round formulas.
bool CZM_SGT_Zhuang::IsRound() const { return m_pData ? m_pData->m_Zhuang.m_nJieMian == 0 : true; }

// Gives two different quantities through `out`: with `total` set, the length of the whole spiral
// in mm, otherwise its steel area in mm² per metre of pile. On the round path the return value is
// 1 even when the pitch is unusable, so a caller can tell only from `out`, which is then 0.
int CZM_SGT_Zhuang::Get_GuJinL(float& out, int total) {
  if (!IsRound()) return Get_FangGuJinL(out, total);
  const CGangJin g = SgtParseBar(m_szGuJin, m_nJiBie_GuJin, 2);
  const float d = static_cast<float>(g.m_nDiameter1);
  const float p = static_cast<float>(g.m_nSpacing);
  // The spiral runs round the outside of the cover circle, so half its bar is added on each side.
  // With m_fB = 1500, cover 70 and d = 10 the centre line has a diameter of 1370 mm and a ring of
  // about 4304 mm.
  const float ring = kPi * (m_fB - 2 * m_fBHC + d);
  // One turn unrolled is the long side of a right triangle over the pitch and the ring: 200 and
  // 4304 give about 4309 mm.
  const float turn = std::sqrt(p * p + ring * ring);
  if (total) {
    // Counts whole turns over the length less 200 mm at each end, the stretch on which
    // Draw_YuanLiMian draws the spiral. With m_fL = 20000 and p = 200 that is 98 turns. A zero
    // pitch gives 0 without a message box.
    out = p > 0.00001f ? static_cast<int>((m_fL - 400) / p) * turn : 0.0f;
    return 1;
  }
  if (p <= 0.00001f) {
    AfxMessageBox("箍筋间距应大于零,数据不合理!", MB_OK);
    out = 0;
    return 1;
  }
  // Set against Asv/s of all legs: a section cuts the spiral once a pitch on
  // either side, and the ring's own length adds nothing to what it carries.
  out = 2 * d * d * kPi / 4 * 1000 / p;
  return 1;
}

// With `perLength` equal to 1 this gives the ring steel's volume per mm of pile; any other value
// gives the cut length of one ring, its circumference plus ten ring diameters. Only the first case
// divides by the spacing, so the cut length can be had without one.
int CZM_SGT_Zhuang::Get_YuanJLL(float& out, int perLength) const {
  const int dm = SgtParseBar(m_szZhuJin, m_nJiBie_ZhuJin, 0).m_nDiameter1;
  const CGangJin r = SgtParseBar(m_szJiaLi, m_nJiBie_JiaLi, 2);
  const float dr = static_cast<float>(r.m_nDiameter1), s = static_cast<float>(r.m_nSpacing);
  // Cover, main bar and half the ring's own bar come off on both sides to reach its centre line:
  // 1500 with cover 70, main bars of 25 and a ring bar of 16 leaves 1294 mm.
  const float Lr = kPi * (m_fB - (2 * m_fBHC + 2 * dm + dr));  // inside the main bars
  if (perLength != 1) {
    out = Lr + 10 * dr;
    return 1;
  }
  if (s <= 0.00001f) {
    AfxMessageBox("架立筋间距应大于零,数据不合理!", MB_OK);
    out = 0;
    return 1;
  }
  out = dr * dr * kPi / 4 * Lr / s;
  return 1;
}

// Rebuilds both lists the quantity table reads, so it has to run before Draw_Pile_GCL. The lists
// are parallel: m_arrGenShu[i] is the count for m_arrSteelAll[i]. The order main bar, spiral, ring
// is also relied on by the remarks in Draw_GJOneLine_Pile and matches the marks 1, 2 and 3 on the
// call-outs.
int CZM_SGT_Zhuang::Form_YuanSteelAll() {
  const CGangJin main = SgtParseBar(m_szZhuJin, m_nJiBie_ZhuJin, 0);
  const CGangJin spiral = SgtParseBar(m_szGuJin, m_nJiBie_GuJin, 2);
  const CGangJin ring = SgtParseBar(m_szJiaLi, m_nJiBie_JiaLi, 2);
  float t = 0, r = 0;
  Get_GuJinL(t, 1);
  Get_YuanJLL(r, 0);
  // The count below rounds to the nearest whole ring: m_fL = 20000 and s = 2000 give 17600 / 2000
  // = 8.8, so 9 rings. A very short pile would come out negative and is held at 0.
  const float s = static_cast<float>(ring.m_nSpacing);
  // Without a ring spacing there are no rings to count.
  const int rings = s > 0 ? std::max(0, static_cast<int>((m_fL - 400 - s) / s + 0.5f)) : 0;
  // Main bars stop 100 mm short of each end, as drawn in the elevation. The spiral is entered as a
  // single piece of its full length, hence its count of 1.
  m_arrSteelAll = {COneSteel{1, m_nJiBie_ZhuJin, main.m_nDiameter1, static_cast<int>(m_fL - 200), 0},
                   COneSteel{2, m_nJiBie_GuJin, spiral.m_nDiameter1, static_cast<int>(t), 0},
                   COneSteel{3, m_nJiBie_JiaLi, ring.m_nDiameter1, static_cast<int>(r), 0}};
  m_arrGenShu = {main.m_nCount1, 1, rings};
  return 1;
}

// Each piece is drawn at the origin of its own pen and then moved into place. The extents read
// between insertions decide where the next piece goes, so the order of these steps matters.
int CZM_SGT_Zhuang::Draw_YuanZhuang_SGT(CPenSGT* pen, float x, float y) {
  if (!pen) return 0;
  Form_YuanSteelAll();
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_LM);
  auto g = [pen](float n) { return pen->GetAbsLength(n); };
  using Place = std::function<void(const CFRect&, float&, float&)>;
  auto insert = [&](float pieceScale, const std::function<void(CPenSGT*)>& draw, const Place& place) {
    pilex::SgtInsertView(pen, m_fBiLi_LM, pieceScale, draw, place);
  };
  insert(m_fBiLi_LM, [&](CPenSGT* p) { Draw_YuanLiMian(p, 0, 0); },
         [&](const CFRect&, float& dx, float& dy) { dx = x, dy = y; });
  const CFRect E1 = pen->GetFRect();
  float sectionWidth = 0;
  // y grows upward, and `top` of an extent rectangle is its lower y, `bottom` its upper one. The
  // section's upper edge therefore ends g(10) below the elevation. Its width is kept for placing
  // the table.
  insert(m_fBiLi_XT, [&](CPenSGT* p) { Draw_YuanSection_JT(p, 0, 0); },
         [&](const CFRect& S, float& dx, float& dy) {
           sectionWidth = S.Width();
           dx = E1.left - S.left + g(5);
           dy = E1.top - S.Height() - S.top - g(10);
         });
  const CFRect E2 = pen->GetFRect();
  insert(100, [&](CPenSGT* p) { Draw_Pile_GCL(p, 0, 0); },
         [&](const CFRect& T, float& dx, float& dy) {
           dx = sectionWidth + E1.left - T.left + g(50);
           dy = E1.top - T.bottom - g(5);
         });
  // E2 was read before the table went in, so the notes are set out from the elevation and the
  // section alone.
  insert(m_fBiLi_LM, [&](CPenSGT* p) { Draw_Shuoming(p, 0, 0); },
         [&](const CFRect& N, float& dx, float& dy) {
           dx = E2.left + g(8);
           dy = E2.top - N.Height() - N.top - g(5);
         });
  // Read last, so that the border is placed by the extents of all four pieces.
  const CFRect E = pen->GetFRect();
  const float x0 = x + E.left - (g(594) - E.Width()) / 2;
  const float y0 = y + E.top - g(55);
  pen->Draw_Border(594.0f, 420.0f, x0, y0, 0, 0, true, 0, 0, 200, 40, nullptr, nullptr, nullptr, true, 0, 3, 25, 5,
                   nullptr);
  return 1;
}

// Draws the pile lying on its side, its length along x and its diameter along y, with (x, y) at
// the lower left corner.
int CZM_SGT_Zhuang::Draw_YuanLiMian(CPenSGT* pen, float x, float y) {
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_LM);
  const float u = pen->GetAbsLength(5);
  const float L = m_fL, D = m_fB, c = m_fBHC;
  const int w = static_cast<int>(pen->m_fLineSteelSize);
  pen->SetJTState(1);
  pen->SetCurColor("0");
  pen->Draw_Line(6, x, y, x + L, y, true);
  pen->Draw_Line(6, x, y + D, x + L, y + D, true);
  pen->SetCurColor("1");
  pen->SetJTState(0);
  for (float yb : {y + c + w / 2, y + D - c - w / 2})
    pen->Draw_PLineSteel(static_cast<float>(w), x + 100, yb, L - 200, 0.0f, 0, 0, 0, 0, 1, 0, 2);
  const float p = static_cast<float>(SgtParseBar(m_szGuJin, m_nJiBie_GuJin, 2).m_nSpacing);
  // How far a spiral leg leans along the pile while crossing it, from a fixed 3° and not from the
  // pitch. With D = 1500, c = 70 and w = 25 it is sin 3° × 1418, about 74 mm.
  const float k = std::sin(3 * kPi / 180) * (D - c - w / 2);
  Draw_YuanGJBase(pen, x + 200, x + L - 200, y + c, y + D - c, k, p);
  pen->Draw_LeaderSteelDim(x + L / 3, y + c, 0, 0, 1.6f * u, -90, "主筋", "TC", 1, 1, "");
  // The leader starts at the middle of the third rising leg, which begins two pitches along and
  // has leaned k / 2 at mid-height.
  CallOut(pen, x + 200 + 2 * p + k / 2, y + D / 2, D / 2 - c, -90, 1.6f * u, -90, "箍筋", 2);
  pen->Draw_AlignedDim(0, x, y - u, x + L, y - u, x, y - 3 * u, "TC", nullptr);
  CString dia;
  dia.Format("%c%.f", kDia, D);
  pen->Draw_AlignedDim(0, x + L + u, y, x + L + u, y + D, x + L + 2 * u, y, "TC", dia.GetString());
  // The title is placed from the extents, so it has to come after everything it must clear.
  const CFRect E = pen->GetFRect();
  pen->Draw_DrawingName((E.left + E.right) / 2, E.top - pen->GetAbsLength(15), "2-2", true, 'B');
  return 1;
}

// Lays the spiral out as a zigzag: in each pitch a leg of kind 1 rises from y1 to y2, leaning by
// k, and a leg of kind 0 falls back to y1 where the next pitch starts.
int CZM_SGT_Zhuang::Draw_YuanGJBase(CPenSGT* pen, float x1, float x2, float y1, float y2, float k, float p) {
  // Without a pitch the spiral has no turns to draw.
  if (!(p > 0)) return 0;
  // Whole pitches only: a stretch of 1950 at a pitch of 200 gives 9, and the remaining 150 is
  // dealt with after the loop.
  const int n = static_cast<int>((x2 - x1) / p);
  float x = x1;
  for (int i = 0; i < n; ++i) {
    Draw_GJLine(pen, 1, 10, x, y1, x + k, y2);
    x += p;
    // x has already moved on by one pitch, so x - p + k is the head of the leg just drawn.
    Draw_GJLine(pen, 0, 10, x - p + k, y2, x, y1);
  }
  const float r = x2 - x;
  // The rest gets legs only if it is wider than the lean. The falling one is cut at x2, at a
  // height set by the missing part of the pitch: p = 200 and r = 150 end it a quarter of the way
  // up from y1.
  if (r - k > 0.00001f) {
    Draw_GJLine(pen, 1, 10, x, y1, x + k, y2);
    Draw_GJLine(pen, 0, 10, x + k, y2, x2, y1 + (p - r) * (y2 - y1) / p);
  }
  return 1;
}

int CZM_SGT_Zhuang::Draw_GJLine(CPenSGT* pen, int kind, int size, float x1, float y1, float x2, float y2) {
  const float xs[2] = {x1, x2}, ys[2] = {y1, y2};
  pen->Draw_PLineBinder(static_cast<float>(size), 2, xs, ys, nullptr, 0, 0, kind);
  return 1;
}

// Unlike in the elevations, (x, y) is the centre of the pile here.
int CZM_SGT_Zhuang::Draw_YuanSection_JT(CPenSGT* pen, float x, float y) {
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_XT);
  const float u = pen->GetAbsLength(5);
  const float D = m_fB, c = m_fBHC;
  const int wi = static_cast<int>(pen->m_fLineSteelSize);
  // Spiral and ring keep to whole half bars; the main bars' circle lies an exact half bar inside the cover.
  const float w = static_cast<float>(wi), hw = static_cast<float>(wi / 2);
  pen->Draw_Circle(6, x, y, D / 2, true);
  CString dia;
  dia.Format("%c%.f", kDia, D);
  const float xd = x + D / 2 + pen->GetAbsLength(15);
  pen->Draw_AlignedDim(0, xd, y - D / 2, D, 90, "TC", dia.GetString(), nullptr, nullptr);
  const float e = D / 2 + pen->GetAbsLength(3);
  pen->Draw_Line(6, x - e, y, x + e, y, true);
  pen->Draw_Line(6, x, y - e, x, y + e, true);
  pen->Draw_SectionLine(x, y + e, x, y - e, "2", 1, 0);

  auto onCircle = [&](float r, float a, float& px, float& py) {
    px = x + r * std::cos(a * kPi / 180);
    py = y + r * std::sin(a * kPi / 180);
  };
  float px = 0, py = 0;
  // One drawn bar size serves for spiral, main bars and ring, whatever their real diameters. With
  // D = 1500, c = 70 and a size of 25 the radii are 692 for the spiral, 667.5 for the main bars
  // and 643.5 for the ring.
  const float r1 = D / 2 - c + hw;
  pen->m_fBinderSize = w;
  pen->m_nBinderMode = 0;
  pen->Draw_CircularBinder(x, y, r1);
  onCircle(r1, 225, px, py);
  CallOut(pen, px, py, u, 225, 3 * u, 180, "螺旋箍筋", 2);

  const int n = SgtParseBar(m_szZhuJin, m_nJiBie_ZhuJin, 0).m_nCount1;
  const float r2 = D / 2 - c - w / 2;
  pen->m_fDotSteelSize = w;
  for (int i = 0; i < n; ++i) pen->Draw_DotSteels_Circle(x, y, r2, i * 360.0f / n, 0, nullptr);
  // One or two bars would give an angle of 360° or 180°, so the step is dimensioned from three
  // bars on.
  if (n > 2) pen->Draw_AngularDim(0, x, y, 360.0f / n, 360.0f / n, r2, 0, "TC", nullptr);
  if (n > 0) {
    // Picks a bar in the lower right quarter, short of the vertical axis: 16 bars give j = 3 and
    // an angle of -67.5°. Under 8 bars j is 0, the bar at the far right. The angle is a whole
    // number of bar steps, so the leader starts on a bar.
    const int j = std::max(0, n / 4 - 1);
    const float a = -j * 360.0f / n;
    onCircle(r2, a, px, py);
    CallOut(pen, px, py, u, a, u, 0, "主筋", 1);
  }
  const float r3 = r2 - hw - hw;
  pen->Draw_CircularBinder(x, y, r3);
  onCircle(r3, 135, px, py);
  CallOut(pen, px, py, u, 135, 2 * u, 180, "架立筋", 3);
  pen->SetJTState(1);
  pen->SetCurColor("1");
  pen->SetJTState(0);
  pen->Draw_DrawingName(x, y - e - pen->m_fSpacingLength - pen->GetAbsLength(15), "1-1", true, 'B');
  return 1;
}

// Appends to `text`, so that calls for several grades build up one line; a grade without bars adds
// nothing. The two lists are read side by side, hence n is capped by the shorter one.
int CZM_SGT_Zhuang::Get_GJHeJi(CString& text, int grade, int n) const {
  double W = 0;
  int C = 0;
  n = std::min<int>(n, std::min(m_arrSteelAll.size(), m_arrGenShu.size()));
  for (int i = 0; i < n; ++i) {
    const COneSteel& s = m_arrSteelAll[i];
    if (s.m_nGrade != grade) continue;
    // The cast keeps count times length out of int arithmetic. 20 bars of diameter 25 and length
    // 19800 make about 194386000 mm³, which the factor below turns into 1527.9 kg.
    W += s.m_nDia * 0.7853982 * s.m_nDia * (static_cast<double>(m_arrGenShu[i]) * s.m_nExtra1);
    C += m_arrGenShu[i];
  }
  if (C > 0) text.AppendFormat("   %s钢筋合计: %.1fkg", pilex::SgtGradeName(grade), W * 0.00000786);
  return 1;
}

// (x, y) is the table's upper left corner, not the row's, and `widths` must hold nine entries. An
// entry without a count is listed with 0.
int CZM_SGT_Zhuang::Draw_GJOneLine_Pile(CPenSGT* pen, float x, float y, const float* widths, int i) {
  if (!pen || i < 0 || i >= static_cast<int>(m_arrSteelAll.size())) return 0;
  const COneSteel& s = m_arrSteelAll[i];
  const int count = i < static_cast<int>(m_arrGenShu.size()) ? m_arrGenShu[i] : 0;
  const float total = count * s.m_nExtra1 / 1000.0f;
  const float unit = pilex::SgtUnitWeight(s.m_nDia);
  const char* remark = "";
  if (IsRound()) {
    static const char* const kRound[3] = {"纵筋", "螺旋箍筋", "架立筋"};
    if (i < 3) remark = kRound[i];
  } else {
    // In the square pile's list the main-bar kinds come first and get no remark; the three entries
    // after them take these names in order.
    const int m = static_cast<int>(m_arrSteel.size());
    static const char* const kSquare[3] = {"架立筋", "箍筋", "拉接筋"};
    if (i >= m && i < m + 3) remark = kSquare[i - m];
  }
  CString t[9];
  t[0].Format("    N%d", s.m_nNo);
  t[1] = pilex::SgtGradeName(s.m_nGrade);
  t[2].Format(" %d", s.m_nDia);
  t[3].Format(" %d", s.m_nExtra1);
  t[4].Format(" %d", count);
  t[5].Format(" %.1f", total);
  t[6].Format("%.2f", unit);
  t[7].Format("%.1f", unit * total);
  t[8] = remark;
  // Row 0 lies between 8 and 16 under y, so 15 puts its text just above the lower rule. The 8 must
  // stay equal to the row height u in Draw_Pile_GCL.
  const float yr = y - i * pen->GetAbsLength(8) - pen->GetAbsLength(15);
  float xc = x;
  for (int k = 0; k < 9; ++k) {
    pen->Draw_Text(1, xc + pen->GetAbsLength(2), yr, 0, t[k].GetString(), k == 0 ? "BC" : "BL");
    xc += widths[k];
  }
  return 1;
}

// Both sheets insert this piece at scale 100, the scale set here; the two have to agree. The bar
// lists must be filled before the call.
int CZM_SGT_Zhuang::Draw_Pile_GCL(CPenSGT* pen, float x, float y) {
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(100);
  const float u = pen->GetAbsLength(8);
  pen->SetJTState(1);
  pen->SetCurColor("1");
  pen->Draw_DrawingName(x + 9 * u, y + u, "单桩工程量表", false, 'R');
  pen->SetCurColor("0");
  pen->SetJTState(0);
  int n = static_cast<int>(m_arrSteelAll.size());
  // Without second rows there are no tie bars: their entry is not listed.
  if (m_schemeBei.m_nRow <= 1 && m_schemeMian.m_nRow <= 1) n = std::max(0, n - 1);
  // Header plus n rows. Another 2u below holds the two lines of totals, so five rows make a frame
  // 8u high.
  const float H = (n + 1) * u;
  static const char* const kHead[9][2] = {{"钢筋编号", ""},     {"钢筋类型", ""},      {"直径", "(mm)"},
                                           {"每根长度", "(mm)"}, {"根数", ""},          {"总长度", "(m)"},
                                           {"每米重量", "(kg/m)"}, {" 总重 ", " (kg) "}, {" 备注 ", "  "}};
  float widths[9];
  for (int i = 0; i < 9; ++i) {
    widths[i] = 2 * u;
    const float xi = x + 2 * u * i;
    pen->Draw_Text(0, xi + u, y - 0.5f * u, 0, kHead[i][0], "BC");
    pen->Draw_Text(0, xi + u, y - 0.9f * u, 0, kHead[i][1], "BC");
  }
  pen->Draw_Line(6, x, y, x, y - H - 2 * u, true);
  // The inner column lines stop at the last row; the ninth is the right edge of the frame and runs
  // on past the totals.
  for (int i = 1; i <= 9; ++i) pen->Draw_Line(6, x + 2 * u * i, y, x + 2 * u * i, i == 9 ? y - H - 2 * u : y - H, true);
  pen->Draw_Line(6, x, y, x + 18 * u, y, true);
  pen->Draw_Line(6, x, y - u, x + 18 * u, y - u, true);
  for (int r = 1; r <= n; ++r) {
    Draw_GJOneLine_Pile(pen, x, y, widths, r - 1);
    pen->Draw_Line(6, x, y - (r + 1) * u, x + 18 * u, y - (r + 1) * u, true);
  }
  pen->Draw_Line(6, x, y - H - 2 * u, x + 18 * u, y - H - 2 * u, true);
  CString sum;
  for (int g = 1; g <= 4; ++g) Get_GJHeJi(sum, g, n);
  pen->Draw_Text(0, x, y - H - 2 * u + u, 0, sum.GetString(), "BL");
  const float L = m_fL / 1000;
  // Sizes go from mm to m first: a round pile 20 m long and 1500 mm across holds 20 × 2.25 ×
  // 0.7854 = 35.34 m³.
  const float V = IsRound() ? L * (m_fB / 1000) * (m_fB / 1000) * 0.7853982f : L * (m_fH / 1000) * (m_fB / 1000);
  CString concrete, line;
  concrete.Format("C%d混凝土: %.2fm^3", m_pData ? m_pData->m_Zhuang.m_nHNTDj : 30, V);
  line.Format("   %s", concrete.GetString());
  pen->Draw_Text(0, x, y - H - 2 * u + 0.2f * u, 0, line.GetString(), "BL");
  return 1;
}

// Sets no scale of its own and draws at the one SgtInsertView gives the pen.
int CZM_SGT_Zhuang::Draw_Shuoming(CPenSGT* pen, float x, float y) {
  pilex::SgtPenState state(pen);
  const float h = pen->GetCurZiGao(2);
  pen->SetJTState(1);
  pen->SetCurColor("1");
  pen->Draw_Text(2, x, y, 0, "附注:", "BL");
  std::vector<CString> lines;
  CString t;
  int kind = 2;
  if (IsRound()) {
    lines.push_back("  1. 图中尺寸以mm计.");
    // t is reused from note to note, so each push has to follow its own Format.
    t.Format("  2. 主钢筋笼净保护层 %.fmm.", m_fBHC), lines.push_back(t);
    t.Format("  3. 螺旋箍筋间距 %d mm.", SgtParseBar(m_szGuJin, m_nJiBie_GuJin, 2).m_nSpacing), lines.push_back(t);
  } else {
    kind = 1;
    const CZM_Zhuang* p = m_pData ? &m_pData->m_Zhuang : nullptr;
    // These lengths are printed in metres as stored, while m_fL and m_fB are in mm.
    const float a = p ? p->m_fL1 + p->m_fL2 : 0, all = p ? a + p->m_fLe : 0;
    const bool cutting = m_pData && m_pData->m_nLuJi == 0;
    t.Format("  1. 本图为悬臂%.3fm,长%.3fm的%s预应力锚索桩的钢筋布置图.", a, all, cutting ? "路堑" : "路堤");
    lines.push_back(t);
    lines.push_back("  2. 布置主筋的A-A面须置于靠山一侧.");
    t.Format("  3. 纵向受力钢筋的混凝土保护层厚度不得小于%.fmm.", m_fBHC), lines.push_back(t);
    lines.push_back("  4. 束筋间距标注均为重心间距.");
    // An entry without a number continues the one before it; each entry takes a line of its own.
    lines.push_back("  5. 纵向受力钢筋的接头采用焊接接头, 在接头处35d范围内, 有接头的受力钢筋");
    lines.push_back("面积不得大于该截面钢筋面积的50%, 本图钢筋数量未计搭接和损耗.");
    t.Format("  6. 图中位于预留%c%.fmm钢管锚索孔, 施工时, 预留锚索孔附近箍筋可根据实际情况", kDia,
             m_pData ? m_pData->m_MaoDun.m_fd : 0.0f);
    lines.push_back(t);
    lines.push_back("在上下5cm范围内调整.");
    t.Format("  7. 锚固桩四周预埋%c50mm钢管作为无损检测孔, 以便于工程质量检查.", kDia), lines.push_back(t);
    lines.push_back("  8. 未尽事宜按 混凝土结构设计规范 相关施工规范办理.");
    lines.push_back("  9. 本图尺寸均以毫米计.");
  }
  for (size_t i = 0; i < lines.size(); ++i)
    pen->Draw_Text(kind, x, y - 2 * h * (i + 1), 0, lines[i].GetString(), "BL");
  pen->SetJTState(0);
  return 1;
}
