// The locking collar's bar details and quantity table.
#include <algorithm>
#include <cmath>

#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_skhb.h"
#include "sgt_io.h"
#include "sgt_skhb_mm.h"

namespace {

constexpr float kPi = 3.1415927f;

using Mm = pilex::SgtCollarMm;

CString Fmt(const char* f, float v) {
  CString s;
  s.Format(f, v);
  return s;
}

void Label(CPenSGT* pen, float x, float y, const CString& s, float angle = 0) {
  pen->Draw_Text(5, x, y, angle, s.GetString(), "BL");
}

// The hook N4 from the foot of its leg: up C, across E, down F and back E,
// each leg written beside it, the mark and the length of the bar.
void HookBar(CPenSGT* pen, float x4, float yb, float C, float E, float F, int end, const CString& mark,
             float single) {
  // Gaps to the lettering are paper lengths and so follow the scale, while C, E and F are
  // millimetres of bar.
  const float t1 = pen->GetAbsLength(1);
  // Each pair is a step from the point before, not a coordinate. With C = 1200, E = 400 and F =
  // 200 the bar passes yb + 1200 on the leg, goes 400 to the right, drops to yb + 1000 and ends
  // back on the leg's line.
  const float dx[4] = {0, E, 0, -E}, dy[4] = {C, 0, -F, 0};
  pen->Draw_PLineSteel(10, x4, yb, 4, dx, dy, nullptr, 0, 0, end, 0, 2);
  Label(pen, x4 - 2 * t1, yb + C / 2, Fmt("%.0f", C), 90);
  Label(pen, x4 + E / 2, yb + C + t1, Fmt("%.0f", E));
  Label(pen, x4 + E + 2.5f * t1, yb + C - F, Fmt("%.0f", F), 90);
  Label(pen, x4 + E / 2, yb + C - F - 2 * t1, Fmt("%.0f", E));
  Label(pen, x4 + 2 * t1, yb + C / 2, mark);
  Label(pen, x4 + 2 * t1, yb + C / 2 - 3 * t1, Fmt("L=%.0f", single));
}

// A straight upright bar of length len from (x, y) with its length, mark and "L=".
void UprightBar(CPenSGT* pen, float x, float y, float len, const CString& mark) {
  const float t1 = pen->GetAbsLength(1);
  const float dx[1] = {0}, dy[1] = {len};
  pen->Draw_PLineSteel(10, x, y, 1, dx, dy, nullptr, 0, 0, 0, 0, 2);
  Label(pen, x - t1, y + len / 2, Fmt("%.0f", len), 90);
  Label(pen, x + 2 * t1, y + len / 2, mark);
  Label(pen, x + 2 * t1, y + len / 2 - 3 * t1, Fmt("L=%.0f", len));
}

}  // namespace

bool CZM_SGT_SKHB::IsRect() const { return m_pData && m_pData->m_SuoKouHuBi.m_nXingZhuang == 1; }
bool CZM_SGT_SKHB::HasLining() const { return m_pData && m_pData->m_SuoKouHuBi.m_nHuBi != 0; }

// Starts from the hole, moves the bar off a concrete face by the cover and then further into the
// concrete by bar diameters. For a rectangle W and H are its sides; for a round hole W is the
// radius and H stays 0. With L = 2000, cover 50, N2 of 12 and N4/N5 of 16, N2 has W = 2000 + 100 +
// 28 = 2128; with D = 2000 its radius is 1000 + 50 + 28 = 1078.
void CZM_SGT_SKHB::ClosedBar(int mark, bool rect, float& W, float& H) const {
  W = H = 0;
  if (!m_pData) return;
  const Mm m(m_pData->m_SuoKouHuBi);
  const float c1 = m_fBHC_SK, c2 = m_fBHC_HB;
  // Outward offsets from the hole's inner face: of the rectangle's sides, and of the round bar's radius.
  float side = 0, radial = 0;
  switch (mark) {
    case 1: side = m.a1 + m.a2 - c1, radial = -(m_fZJ_N1 + m_fZJ_N45); break;
    case 2: side = c1, radial = m_fZJ_N2 + m_fZJ_N45; break;
    case 3: side = m.b1 - c1, radial = -(m_fZJ_N3 + m_fZJ_N45); break;
    case 6: side = c2, radial = m_fZJ_N6 + m_fZJ_N8; break;
    case 7: side = m.b2 - c2, radial = -(m_fZJ_N7 + m_fZJ_N8); break;
    // N4, N5 and N8 are open bars without a closed size, so for them both results stay 0.
    default: return;
  }
  if (rect) {
    W = m.L + 2 * side + radial, H = m.B + 2 * side + radial;
  } else {
    W = m.D / 2 + side + radial;
  }
}

// Adds layers, each the area between the hole and an outer outline times its height. Part 0 is the
// collar: wall b1 over L1, flange a1 + a2 over h2, upstand a1 over h1. Another part gives the
// lining without asking HasLining(), so callers check that first.
float CZM_SGT_SKHB::Get_Volume(int part) const {
  if (!m_pData) return 0;
  const Mm m(m_pData->m_SuoKouHuBi);
  const double L = m.L, B = m.B, D = m.D;
  double v = 0;
  auto ring = [&](double r) { return kPi * r * r - kPi * D * D / 4; };
  if (part == 0) {
    // A wall of thickness t round an L by B hole has the area (L + 2t)(B + 2t) - LB = 2(L + B +
    // 2t)t. With L = B = 2000, b1 = 200 and L1 = 1000 the first term is 2 * 4400 * 200 * 1000 =
    // 1.76e9 cubic millimetres, or 1.76 m3.
    v = IsRect() ? 2 * (L + B + 2 * m.b1) * m.b1 * m.L1 + 2 * (L + B + 2 * m.a1 + 2 * m.a2) * (m.a1 + m.a2) * m.h2 +
                       2 * (L + B + 2 * m.a1) * m.a1 * m.h1
                 : ring(D / 2 + m.b1) * m.L1 + ring(D / 2 + m.a1 + m.a2) * m.h2 + ring(D / 2 + m.a1) * m.h1;
  } else {
    v = IsRect() ? 2 * (L + B + 2 * m.b2) * m.b2 * m.L2 : ring(D / 2 + m.b2) * m.L2;
  }
  return static_cast<float>(v / 1e9);
}

// Gives one row per mark in the order N1 to N8, ending at N5 without a lining. The bar details
// read N4 as rows[3], so this order must hold. Counts are taken from members, which is why the
// drawing methods here run Cal_GangJin() first.
std::vector<SgtCollarRow> CZM_SGT_SKHB::Form_TableRows() const {
  std::vector<SgtCollarRow> rows;
  if (!m_pData) return rows;
  const Mm m(m_pData->m_SuoKouHuBi);
  const bool rect = IsRect();
  auto closed = [&](int mark) {
    float W = 0, H = 0;
    ClosedBar(mark, W, H);
    return rect ? 2 * (W + H) : 2 * kPi * W;
  };
  const float c1 = m_fBHC_SK, c2 = m_fBHC_HB;
  // C is the upright leg, E the leg across the flange and F the leg down its depth, each less two
  // covers. Both detail drawings repeat these formulas, so change all three places together. L1 =
  // 1000, h2 = 300, a1 + a2 = 500 and cover 50 give C = 1200, E = 400 and F = 200.
  const float C = m.L1 + m.h2 - 2 * c1, E = m.a1 + m.a2 - 2 * c1, F = m.h2 - 2 * c1;
  // As many as the plans draw round the walls' middle circles.
  const float k4 = static_cast<float>(pilex::SgtCollarRing(m_fJJ_N45, m.D / 2 + m.b1 / 2));
  const float k8 = static_cast<float>(pilex::SgtCollarRing(m_fJJ_N8, m.D / 2 + m.b2 / 2));
  // A face too short for two spacings has a negative count yet keeps its end
  // bars in the plans; the table counts what they draw.
  const auto drawn = [](int count) { return static_cast<float>(std::max(count, 0)); };
  // Each face in plan I-I shows count + 4 bars: count + 1 in the run, one at the far end distance
  // and one at each inner corner. Two faces each way with counts 7 and 5 give 2 * 11 + 2 * 9 = 40.
  const float v1 = 2.0f * (drawn(m_nNum_SKShu_L) + drawn(m_nNum_SKShu_B) + 8);
  auto add = [&](int mark, int grade, float d, float single, float count) {
    const float total = count * single / 1000;
    // Area in square millimetres times the factor is kilograms per metre: d = 16 gives 201.06 *
    // 0.007849, about 1.578.
    const float perMetre = kPi * (d / 2) * (d / 2) * 0.007849f;
    rows.push_back({mark, grade, d, single, count, total, perMetre, total * perMetre});
  };
  // Closed bars get 13.5 diameters on top of their outline and N4 half of that: 216 and 108 for d
  // = 16.
  add(1, m_nJiBie_SK, m_fZJ_N1, closed(1) + 13.5f * m_fZJ_N1, 2);
  // From a count of zero up, the wall's run holds count + 1 hoops and the flange adds two levels,
  // as many as the section ticks for N2.
  add(2, m_nJiBie_SK, m_fZJ_N2, closed(2) + 13.5f * m_fZJ_N2, m_nNum_SKHeng + 3.0f);
  add(3, m_nJiBie_SK, m_fZJ_N3, closed(3) + 13.5f * m_fZJ_N3, m_nNum_SKHeng + 3.0f);
  add(4, m_nJiBie_SK, m_fZJ_N45, C + 2 * E + F + 6.75f * m_fZJ_N45, rect ? v1 : k4);
  add(5, m_nJiBie_SK, m_fZJ_N45, C, rect ? v1 + 4 : k4);
  if (HasLining()) {
    add(6, m_nJiBie_HB, m_fZJ_N6, closed(6) + 13.5f * m_fZJ_N6, m_nNum_HBHeng + 4.0f);
    add(7, m_nJiBie_HB, m_fZJ_N7, closed(7) + 13.5f * m_fZJ_N7, m_nNum_HBHeng + 4.0f);
    // The 40 lets the bar reach 20 past the cover line at each end, as the section draws it.
    add(8, m_nJiBie_HB, m_fZJ_N8, m.L2 - 2 * c2 + 40,
        rect ? 2.0f * (2 * drawn(m_nNum_HBShu_L) + 2 * drawn(m_nNum_HBShu_B) + 12) + 4 : 2 * k8);
  }
  return rows;
}

// Returns 0 with nothing drawn when pen or data is missing or the calculation fails. The
// calculation has to precede Form_TableRows(), which reads the counts.
int CZM_SGT_SKHB::Draw_Table(CPenSGT* pen, float x, float y) {
  if (!pen || !m_pData || !Cal_GangJin()) return 0;
  const Mm m(m_pData->m_SuoKouHuBi);
  const bool lining = HasLining();
  const float X = x + (IsRect() ? 5 * m.L : 4 * m.D), Y = y;
  float c[13];
  c[0] = X;
  for (int i = 1; i <= 12; ++i) c[i] = c[i - 1] + (i == 1 ? 2000.0f : 1000.0f);
  // The head takes 600 and each mark 300: 600 + 5 * 300 = 2100, and three lining marks make it
  // 3000.
  const float right = c[12], bottom = Y - (lining ? 3000.0f : 2100.0f);
  auto line = [&](float x1, float y1, float x2, float y2) { pen->Draw_Line(6, x1, y1, x2, y2, true); };
  line(X, Y, right, Y);
  line(c[10], Y - 300, right, Y - 300);
  line(X, Y - 600, right, Y - 600);
  for (int k = 1; k <= 5; ++k) line(c[2], Y - 600 - 300 * k, c[10], Y - 600 - 300 * k);
  // These two close the collar's block in columns that the row lines skip; the first column stays
  // open, so the size cell spans collar and lining.
  line(c[1], Y - 2100, c[2], Y - 2100);
  line(c[10], Y - 2100, right, Y - 2100);
  if (lining)
    for (int k = 1; k <= 3; ++k) line(c[2], Y - 2100 - 300 * k, c[10], Y - 2100 - 300 * k);
  line(X, bottom, right, bottom);
  for (int i = 0; i <= 12; ++i) line(c[i], Y, c[i], bottom);
  static const char* const kHead[10] = {"锁口护壁尺寸(mm)", "位置", "钢筋编号", "钢筋等级", "直径",
                                         "单根长度(mm)", "根数", "总长度(m)", "每米重度(kg)", "总重度(kg)"};
  for (int i = 0; i < 10; ++i) {
    const float w = c[i + 1] - c[i];
    pen->Draw_Text(0, c[i] + (i == 5 ? w / 10 : w / 4), Y - 450, 0, kHead[i], "BL");
  }
  pen->Draw_Text(0, c[10] + 750, Y - 225, 0, "总计", "BL");
  pen->Draw_Text(0, c[10] + 100, Y - 525, 0, "钢筋重量(kg)", "BL");
  pen->Draw_Text(0, c[11] + 100, Y - 525, 0, "砼体积(m3)", "BL");
  CString size;
  if (IsRect())
    size.Format("%.0f X %.0f", m.B, m.L);
  else
    size.Format("D=%.0f", m.D);
  pen->Draw_Text(0, X + 500, Y - 1800, 0, size.GetString(), "BL");
  pen->Draw_Text(0, c[1] + 250, Y - 1200, 0, "锁口", "BL");
  pen->Draw_Text(0, c[1] + 250, Y - 1500, 0, "钢筋", "BL");
  if (lining) {
    pen->Draw_Text(0, c[1] + 250, Y - 2340, 0, "护壁", "BL");
    pen->Draw_Text(0, c[1] + 250, Y - 2640, 0, "钢筋", "BL");
  }
  float steel[2] = {0, 0};
  for (const SgtCollarRow& r : Form_TableRows()) {
    const bool hb = r.mark >= 6;
    const int k = hb ? r.mark - 6 : r.mark - 1;
    // Text stands 60 above its row's lower line. N3 has k = 2 and lies at Y - 1440, in the row
    // from Y - 1200 to Y - 1500.
    const float base = (hb ? Y - 2340 : Y - 840) - 300 * k;
    pen->Draw_Text(0, c[2] + 250, hb ? base - 60 : base, 0, Fmt("N%.0f", static_cast<float>(r.mark)).GetString(), "BL");
    pen->Draw_Text(0, c[3] + 100, base, 0, pilex::SgtGradeName(r.grade), "BL");
    const float values[6] = {r.d, r.single, r.count, r.total, r.perMetre, r.weight};
    static const char* const kFmt[6] = {"%.0f", "%.0f", "%.0f", "%.3f", "%.3f", "%.2f"};
    for (int j = 0; j < 6; ++j) pen->Draw_Text(0, c[4 + j] + 250, base, 0, Fmt(kFmt[j], values[j]).GetString(), "BL");
    steel[hb ? 1 : 0] += r.weight;
  }
  for (int part = 0; part < (lining ? 2 : 1); ++part) {
    const float base = part == 0 ? Y - 840 : Y - 2340;
    pen->Draw_Text(0, c[10] + 250, base, 0, Fmt("%.2f", steel[part]).GetString(), "BL");
    pen->Draw_Text(0, c[11] + 250, base, 0, Fmt("%.2f", Get_Volume(part)).GetString(), "BL");
  }
  pen->Draw_DrawingName(X + 6500, Y + pen->GetAbsLength(10), "锁口及护壁工程数量表", false, 'R');
  return 1;
}

// Sets the bars of a rectangular hole from left to right, N1 to N5 in an upper row and the
// lining's N6 to N8 below. (x, y) is N1's lower left corner. Each place follows from the width of
// the bar before it, so a changed size shifts the rest of its row.
int CZM_SGT_SKHB::Draw_GangJin(CPenSGT* pen, float x, float y) {
  if (!pen || !m_pData || !Cal_GangJin()) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_GJ, false);
  const Mm m(m_pData->m_SuoKouHuBi);
  const float t1 = pen->GetAbsLength(1), t5 = pen->GetAbsLength(5), t10 = pen->GetAbsLength(10),
              t20 = pen->GetAbsLength(20);
  const char gSK = static_cast<char>(129 + m_nJiBie_SK), gHB = static_cast<char>(129 + m_nJiBie_HB);
  auto text = [&](float tx, float ty, const CString& s, float angle = 0) {
    pen->Draw_Text(5, tx, ty, angle, s.GetString(), "BL");
  };
  // Centres the bar on height ym, so bars of unequal height share a middle line, and returns the
  // width for placing the next one.
  auto rect = [&](int mark, float bx, float ym, const CString& label, float lx) {
    float W, H;
    ClosedBar(mark, true, W, H);
    const float by = ym - H / 2;
    pen->Draw_RectBinder(bx, by, W, H, 0, 0, 0);
    text(bx + W / 2, by + t1, Fmt("%.0f", W));
    text(bx - t1, by + H / 2, Fmt("%.0f", H), 90);
    text(bx + lx * W, ym, label);
    return W;
  };
  float W1, H1;
  ClosedBar(1, true, W1, H1);
  const float ym = y + H1 / 2;
  CString s;
  s.Format("N1%c%.0f", gSK, m_fZJ_N1);
  rect(1, x, ym, s, 0.5f);
  const float x2 = x + W1 + t10;
  s.Format("N2%c%.0f@%.0f", gSK, m_fZJ_N2, m_fJJ_N23);
  const float W2 = rect(2, x2, ym, s, 1.0f / 3);
  const float x3 = x2 + W2 + t10;
  s.Format("N3%c%.0f@%.0f", gSK, m_fZJ_N3, m_fJJ_N23);
  float W3, H3;
  ClosedBar(3, true, W3, H3);
  rect(3, x3, ym, s, 1.0f / 3);
  const float yb = ym - H3 / 2;
  const float c1 = m_fBHC_SK;
  const float C = m.L1 + m.h2 - 2 * c1, E = m.a1 + m.a2 - 2 * c1, F = m.h2 - 2 * c1;
  const float x4 = x3 + W3 + 2 * t10;
  // N4's length is taken from its table row, so that drawing and table agree.
  const std::vector<SgtCollarRow> rows = Form_TableRows();
  s.Format("N4%c%.0f", gSK, m_fZJ_N45);
  HookBar(pen, x4, yb, C, E, F, -1, s, rows[3].single);
  const float x5 = x4 + E + t5 + t10;
  s.Format("N5%c%.0f", gSK, m_fZJ_N45);
  UprightBar(pen, x5, yb, C, s);
  if (!HasLining()) {
    pen->Draw_DrawingName(x + 2 * m.L, yb - t10, "钢筋图", true, 'B');
    return 1;
  }
  float W6, H6, W7, H7;
  ClosedBar(6, true, W6, H6);
  ClosedBar(7, true, W7, H7);
  const float y6 = yb - H6 - t20, ym6 = y6 + H6 / 2;
  s.Format("N6%c%.0f", gHB, m_fZJ_N6);
  rect(6, x, ym6, s, 0.5f);
  const float x7 = x + W6 + t10;
  s.Format("N7%c%.0f", gHB, m_fZJ_N7);
  rect(7, x7, ym6, s, 0.5f);
  const float y7 = ym6 - H7 / 2, x8 = x7 + W7 + 2 * t10;
  s.Format("N8%c%.0f", gHB, m_fZJ_N8);
  UprightBar(pen, x8, y7, m.L2 - 2 * m_fBHC_HB + 40, s);
  pen->Draw_DrawingName(x8 + 2 * t20, y7 + t10, "钢筋图", true, 'B');
  return 1;
}

int CZM_SGT_SKHB::Draw_GangJin_Yuan(CPenSGT* pen, float x, float y) {
  if (!pen || !m_pData || !Cal_GangJin()) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_GJ, false);
  const Mm m(m_pData->m_SuoKouHuBi);
  const float t5 = pen->GetAbsLength(5), t10 = pen->GetAbsLength(10), t20 = pen->GetAbsLength(20);
  const char gSK = static_cast<char>(129 + m_nJiBie_SK), gHB = static_cast<char>(129 + m_nJiBie_HB);
  // For a round bar ClosedBar() gives the radius in W and leaves H at 0, so the second value is
  // dropped.
  auto ring = [&](int mark, float cx, float cy, const CString& label) {
    float r, unused;
    ClosedBar(mark, false, r, unused);
    pen->Draw_CircularBinder(cx, cy, r);
    pen->Draw_Text(5, cx - m.D / 5, cy, 0, label.GetString(), "BL");
    pen->Draw_Text(5, cx - m.D / 5, cy - t5, 0, Fmt("r=%.0f", r).GetString(), "BL");
  };
  CString s;
  s.Format("N1%c%.0f", gSK, m_fZJ_N1);
  ring(1, x, y, s);
  // The radii of N1 and N2 add up to D + a1 + a2 plus N2's diameter less N1's, as the covers
  // cancel, which leaves about t10 between the circles.
  const float x2 = x + m.D + m.a1 + m.a2 + t10;
  s.Format("N2%c%.0f@%.0f", gSK, m_fZJ_N2, m_fJJ_N23);
  ring(2, x2, y, s);
  const float x3 = x2 + m.D + m.b1 + t10;
  s.Format("N3%c%.0f@%.0f", gSK, m_fZJ_N3, m_fJJ_N23);
  ring(3, x3, y, s);
  const float c1 = m_fBHC_SK;
  const float C = m.L1 + m.h2 - 2 * c1, E = m.a1 + m.a2 - 2 * c1, F = m.h2 - 2 * c1;
  const float x4 = x3 + m.D + 2 * t10, yb = y - m.D / 2;
  s.Format("N4%c%.0f", gSK, m_fZJ_N45);
  HookBar(pen, x4, yb, C, E, F, 1, s, Form_TableRows()[3].single);
  s.Format("N5%c%.0f", gSK, m_fZJ_N45);
  UprightBar(pen, x4 + E + t5 + t10, yb, C, s);
  if (!HasLining()) {
    pen->Draw_DrawingName(x + 2 * m.D, y - m.D / 2 - t10, "钢筋图", true, 'B');
    return 1;
  }
  const float y6 = y - m.D - t10;
  s.Format("N6%c%.0f", gHB, m_fZJ_N6);
  ring(6, x, y6, s);
  s.Format("N7%c%.0f", gHB, m_fZJ_N7);
  ring(7, x + m.D + t10, y6, s);
  const float x8 = x + 2 * m.D + 2 * t10 + t5;
  s.Format("N8%c%.0f", gHB, m_fZJ_N8);
  UprightBar(pen, x8, y6 - m.D / 2, m.L2 - 2 * m_fBHC_HB + 40, s);
  pen->Draw_DrawingName(x8 + 2 * t20, y6 - m.D / 2 + t5, "钢筋图", true, 'B');
  return 1;
}
