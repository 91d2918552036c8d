// Ruled tables of texts and the plate bar tables drawn with them.
#include <algorithm>
#include <cmath>

#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_ban.h"
#include "pilex/sgt_ban_tab.h"

// Placeholders until the table's builder sets its own widths and titles.
CPenSGT_DrawTab::CPenSGT_DrawTab() {
  std::fill(std::begin(m_fColWidth), std::end(m_fColWidth), 2000.0f);
  std::fill(std::begin(m_strTitle1), std::end(m_strTitle1), CString("title1"));
  std::fill(std::begin(m_strTitle2), std::end(m_strTitle2), CString("title2"));
}

// Rows and columns grow as cells are set, in any order. Cells skipped on the way read "null", and
// positions outside the fixed limits are ignored.
void CPenSGT_DrawTab::SetCell(int row, int col, const CString& text) {
  if (row < 0 || col < 0 || row >= kMax || col >= kMax) return;
  if (static_cast<int>(m_strCell.size()) <= row) m_strCell.resize(row + 1);
  std::vector<CString>& r = m_strCell[row];
  if (static_cast<int>(r.size()) <= col) r.resize(col + 1, CString("null"));
  r[col] = text;
}

const CString& CPenSGT_DrawTab::Cell(int row, int col) const {
  // Static, because the function returns a reference that must outlive the call. A cell that was
  // never set is thus drawn as "null".
  static const CString kUnset("null");
  if (row < 0 || col < 0 || row >= static_cast<int>(m_strCell.size()) ||
      col >= static_cast<int>(m_strCell[row].size()))
    return kUnset;
  return m_strCell[row][col];
}

// (x, y) is the top left corner and the table grows downwards. Rules come first, then titles,
// cells and the name above. Returns 0 only without a pen.
int CPenSGT_DrawTab::DrawTable(CPenSGT* pen, float x, float y) const {
  if (!pen) return 0;
  const int cols = std::clamp(m_nColNum, 0, kMax), rows = std::clamp(m_nRowNum, 0, kMax);
  float W = 0;
  for (int j = 0; j < cols; ++j) W += m_fColWidth[j];
  const float h1 = m_fTitle1Height, h2 = m_fTitle2Height;
  // Type 0 has two title rows, type 1 has one, and other types have none, so their cells start at
  // the top rule.
  const float Hh = m_nTitleType == 0 ? h1 + h2 : m_nTitleType == 1 ? h1 : 0;
  const float w0 = cols > 0 ? m_fColWidth[0] : 0;
  if (m_nTitleType == 0) {
    pen->Draw_Line(6, x, y, x + W, y, true);
    // Starts after the first column, so that the corner cell spans both title rows.
    pen->Draw_Line(6, x + w0, y - h1, x + W, y - h1, true);
    pen->Draw_Line(6, x, y - h1 - h2, x + W, y - h1 - h2, true);
  } else if (m_nTitleType == 1) {
    pen->Draw_Line(6, x, y, x + W, y, true);
    pen->Draw_Line(6, x, y - h1, x + W, y - h1, true);
  }
  for (int i = 1; i <= rows; ++i) pen->Draw_Line(6, x, y - Hh - i * m_fRowHeight, x + W, y - Hh - i * m_fRowHeight, true);
  const float bottom = y - (rows * m_fRowHeight + Hh);
  float xc = x;
  // One rule more than there are columns; the width is added only while a column is left.
  for (int j = 0; j <= cols; ++j) {
    pen->Draw_Line(6, xc, y, xc, bottom, true);
    if (j < cols) xc += m_fColWidth[j];
  }
  std::vector<float> c(cols);
  // Each centre lies half the previous and half its own width further on: widths of 1500 give 750,
  // 2250 and so on.
  for (int j = 0; j < cols; ++j) c[j] = j == 0 ? x + w0 / 2 : c[j - 1] + m_fColWidth[j - 1] / 2 + m_fColWidth[j] / 2;
  if (m_nTitleType == 0 && cols > 0) {
    pen->Draw_Text(0, c[0], y - m_fRowHeight, 0, m_pszCorner ? m_pszCorner : "", "MC");
    for (int j = 1; j < cols; ++j) {
      pen->Draw_Text(0, c[j], y - h1 / 2, 0, m_strTitle1[j].GetString(), "MC");
      pen->Draw_Text(0, c[j], y - h1 - h2 / 2, 0, m_strTitle2[j].GetString(), "MC");
    }
  } else if (m_nTitleType == 1 && cols > 0) {
    pen->Draw_Text(0, c[0], y - m_fRowHeight, 0, m_strTitle1[0].GetString(), "MC");
    for (int j = 1; j < cols; ++j) pen->Draw_Text(0, c[j], y - h1 / 2, 0, m_strTitle1[j].GetString(), "MC");
  }
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j)
      pen->Draw_Text(0, c[j], y - Hh - m_fRowHeight / 2 - i * m_fRowHeight, 0, Cell(i, j).GetString(), "MC");
  pen->Draw_DrawingName(x + W / 2, y + pen->GetAbsLength(10), "板各部尺寸及钢筋数量表", true, 'B');
  return 1;
}

namespace pilex {

// Counts whole spacings plus the first stirrup, and one more when the rest exceeds a quarter of
// the spacing. At 200, a length of 3000 gives 16, 3040 still 16, and 3100 gives 17. A spacing of 0
// or less gives 0.
int SgtBanStirrupCount(float sLen, int p) {
  if (p <= 0) return 0;
  const int N = static_cast<int>(sLen / p);
  return p / 4 < sLen - N * p ? N + 2 : N + 1;
}

// For the m_nTXing 1 section the tabled length leaves out m_fDaJie, which SgtBanLength adds; other
// sections use that function unchanged.
double SgtBanTableLength(const CCapdesignData& model) {
  const CZM_Zhuang& pile = model.m_Zhuang;
  const bool round = pile.m_nJieMian == 0;
  if (!round && pile.m_nTXing == 1) return pile.m_fJianJu - pile.m_fB - 2.0 * pile.m_fDb;
  return SgtBanLength(model);
}

CPenSGT_DrawTab SgtBanTable(const CCapdesignData& model, const CZM_SGT_BanData& data) {
  // The model's plate kind chooses the columns here, while the two table classes below state their
  // choice themselves.
  return SgtBanTable(model, data, model.m_Ban.m_nLeiXing == 1);
}

// Fills one row per plate type. Each branch must push its values in the order of the title arrays,
// 16 when arched and 11 when straight, because a value's position in v becomes its column.
CPenSGT_DrawTab SgtBanTable(const CCapdesignData& model, const CZM_SGT_BanData& data, bool arched) {
  constexpr double kPi = 3.1415927, kRho = 7.849001e-6;  // kg/mm³
  const int types = std::clamp(model.m_Ban.m_nKindNum, 0, 5);
  CPenSGT_DrawTab tab;
  tab.m_nTitleType = 0;
  tab.m_nRowNum = types;
  tab.m_nColNum = arched ? 16 : 11;
  std::fill(std::begin(tab.m_fColWidth), std::end(tab.m_fColWidth), 1500.0f);
  tab.m_fRowHeight = 1000, tab.m_fTitle1Height = 1000, tab.m_fTitle2Height = 500;
  static const char* const kArched[16][2] = {
      {"", ""},          {"l", "(m)"},     {"f", "(m)"},    {"r", "(m)"},    {"Wr", "(cm)"}, {"Nr", "(cm)"},
      {"WZC", "(mm)"},   {"NZC", "(mm)"},  {"ZZC", "(m)"},  {"ZZ", "(kg)"},  {"GBJ", "(cm)"}, {"GC", "(mm)"},
      {"GG", "个"},      {"GZC", "(m)"},   {"GZ", "(kg)"},  {"V", "(m3)"}};
  static const char* const kStraight[11][2] = {{"", ""},        {"l", "(m)"},   {"ZC", "(mm)"}, {"ZZC", "(m)"},
                                               {"ZZ", "(kg)"},  {"GBJ", "(cm)"}, {"GC", "(mm)"}, {"GG", "个"},
                                               {"GZC", "(m)"},  {"GZ", "(kg)"}, {"V", "(m3)"}};
  for (int j = 0; j < tab.m_nColNum; ++j) {
    tab.m_strTitle1[j] = arched ? kArched[j][0] : kStraight[j][0];
    tab.m_strTitle2[j] = arched ? kArched[j][1] : kStraight[j][1];
  }
  // Millimetres from here on; values are turned into the titles' units only when they are written.
  const double Lm = 1000 * SgtBanTableLength(model);
  for (int s = 0; s < types; ++s) {
    const CZM_BanShuJu& kind = model.m_Ban.m_Kind[s];
    const CZM_SGT_OneBanData& one = data.m_OneBan[s];
    const double t = kind.m_nHouDu, w = 1000.0 * kind.m_fKuan, fm = 1000.0 * kind.m_fShiGao;
    const double cz = one.m_fZjDuanHou, ctb = one.m_fBhcSX, cio = one.m_fBhcNW, cg = one.m_fGjDuanHou;
    const int m = one.m_nZjGenShu, p = one.m_nGjJianJu;
    const double d = one.m_nZjZhiJing, ds = one.m_nGjZhiJing;
    // Two hooks of 6.25 diameters each: 200 mm for a 16 mm bar.
    const double k = 2 * 6.25 * d;  // hooks of a main bar
    const double areaD = kPi * (d / 2) * (d / 2), areaDs = kPi * (ds / 2) * (ds / 2);
    // Twice the sum of the stirrup's sides plus 10 diameters for its ends. A 300 by 500 section
    // with covers of 40 and 30 and 8 mm bars has sides of 228 and 448, which gives 1352 + 80 =
    // 1432.
    const double GC = 2 * ((t - 2 * cio + ds) + (w - 2 * ctb + ds)) + 10 * ds;
    std::vector<CString> v;
    auto put = [&v](const char* fmt, double value) {
      CString c;
      c.Format(fmt, value);
      v.push_back(c);
    };
    CString first;
    first.Format("%d", s + 1);
    v.push_back(first);
    put("%.3f", Lm / 1000);
    if (arched && fm > 0) {
      const double R = (fm * fm + Lm * Lm / 4) / (2 * fm);
      // The full angle of the arc. atan2 also holds when the rise is larger than the radius, where
      // R - fm turns negative.
      const double theta = 2 * std::atan2(Lm / 2, R - fm);
      // The two bar layers lie e outside and inside the middle radius, so the outer bars come out
      // longer than the inner ones.
      const double e = t / 2 - cio, Rw = R + e, Rn = R - e;
      const double WZC = Rw * theta - 2 * cz + k, NZC = Rn * theta - 2 * cz + k;
      // m is the number of bars in one layer, so both lengths are taken m times; the sum is in
      // metres.
      const double ZZC = (WZC + NZC) * m / 1000;
      const int GG = SgtBanStirrupCount(static_cast<float>(R * theta - 2 * cg), p);
      put("%.3f", fm / 1000), put("%.3f", R / 1000), put("%.3f", Rw / 10), put("%.3f", Rn / 10);
      put("%.0f", WZC), put("%.0f", NZC), put("%.3f", ZZC), put("%.3f", ZZC * 1000 * areaD * kRho);
      put("%.1f", cg / 10), put("%.0f", GC);
      CString gg;
      gg.Format("%d", GG);
      v.push_back(gg);
      // The volume uses the middle arc length times thickness and width, and 1e-9 turns cubic
      // millimetres into cubic metres.
      put("%.3f", GG * GC / 1000), put("%.3f", GG * GC * areaDs * kRho), put("%.3f", R * theta * t * w * 1e-9);
    } else if (arched) {
      // An arch without a rise is a straight plate and its sheet draws one:
      // it has no radii, and its bars are the straight plate's.
      const double ZC = Lm - 2 * cz + k, ZZC = 2 * ZC * m / 1000;
      const int GG = SgtBanStirrupCount(static_cast<float>(Lm - 2 * cg), p);
      put("%.3f", 0.0);
      // The dashes fill the three radius columns; without them the later values would slide under
      // the wrong titles.
      for (int j = 0; j < 3; ++j) v.push_back(CString("-"));
      put("%.0f", ZC), put("%.0f", ZC), put("%.3f", ZZC), put("%.3f", ZZC * 1000 * areaD * kRho);
      put("%.1f", cg / 10), put("%.0f", GC);
      CString gg;
      gg.Format("%d", GG);
      v.push_back(gg);
      put("%.3f", GG * GC / 1000), put("%.3f", GG * GC * areaDs * kRho), put("%.3f", Lm * t * w * 1e-9);
    } else {
      const double ZC = Lm - 2 * cz + k;
      const int GG = SgtBanStirrupCount(static_cast<float>(Lm - 2 * cg), p);
      // The factor 2 stands for the two layers, which are equally long in a straight plate.
      put("%.0f", ZC), put("%.3f", 2 * ZC * m / 1000), put("%.3f", 2 * ZC * m * areaD * kRho);
      put("%.1f", cg / 10), put("%.0f", GC);
      CString gg;
      gg.Format("%d", GG);
      v.push_back(gg);
      put("%.3f", GG * GC / 1000), put("%.3f", GG * GC * areaDs * kRho), put("%.3f", Lm * t * w * 1e-9);
    }
    for (int j = 0; j < static_cast<int>(v.size()); ++j) tab.SetCell(s, j, v[j]);
  }
  return tab;
}

}  // namespace pilex

// Asks for the straight columns whatever the model's kind is. The table is drawn at the origin,
// and placing it is left to the caller.
int CZM_SGT_Ban_Tab_ZhiBan::DrawSGT(CPenSGT* pen) const {
  if (!pen || !m_pData || !m_pBanData) return 0;
  return pilex::SgtBanTable(*m_pData, *m_pBanData, false).DrawTable(pen, 0, 0);
}

// Asks for the arched columns; types without a rise still get a full row through the dashes above.
int CZM_SGT_Ban_Tab_HuBan::DrawSGT(CPenSGT* pen) const {
  if (!pen || !m_pData || !m_pBanData) return 0;
  return pilex::SgtBanTable(*m_pData, *m_pBanData, true).DrawTable(pen, 0, 0);
}
