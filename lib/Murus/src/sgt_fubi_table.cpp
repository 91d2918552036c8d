// The bar table of the counterfort construction sheet: its rows, the two
// statistics of the rib bars whose length varies along the sloping rib, the
// table drawing and the bar sketches of its shape column.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "murus/sgt.h"
#include "murus/walls.h"

namespace {

constexpr float kPi = 3.1415927f;
// Floor for the divisor in RibsPerSegment, so a zero or negative rib spacing cannot cause a
// division by zero.
constexpr float kMinRibSpacing = 0.001f;  // m
constexpr int kFixedRows = 18;

CString Fmt(const char* f, double v) {
  CString s;
  s.Format(f, v);
  return s;
}

// Ribs of one wall segment; the same count serves the bars and the concrete.
float RibsPerSegment(float segment, float spacing) {
  // The fraction is dropped: a 10 m segment with ribs every 3 m gives 3.33, so 3 ribs.
  return std::trunc(segment / std::max(spacing, kMinRibSpacing));
}

}  // namespace

// Measures the closed bars of one rib level by level, then scales them to the ribs of the segment.
// Count and total cover the whole segment, total in metres, while shortest and longest describe
// single bars in mm. The return value is 1 even when the geometry check stops the work, so a
// caller sees that case only in the count of 0 and the untouched starting values.
int CDTQ_SGTFuBi::Get_FuLei_HTongJi(float& count, float& shortest, float& longest, float& total, int& grade,
                                    int& diameter) {
  count = 0, shortest = 100000, longest = 1e-5f, total = 0;
  const auto* wall = dynamic_cast<const CDTQ_FuBi*>(m_pDTQ);
  int s = 0;
  grade = CDTQ_SGTBase::Form_ZhiJin_JianJu(diameter, s, m_FuLei[0].m_szGangJin[2], 1);
  if (m_FuLei[0].m_nJiBie[2] > 0) grade = m_FuLei[0].m_nJiBie[2];
  float x[20], y[20];
  // The order of the tests matters: WallPoints must fill x and y before y[1] and y[2] are
  // compared. Equal heights or a zero spacing would otherwise become divisors below.
  if (!wall || WallPoints(x, y) < 8 || s <= 0 || std::fabs(y[1] - y[2]) < 1e-6f) return 1;
  const float slope = (x[3] - x[2]) / (y[1] - y[2]);
  const float hr = (y[1] - y[2]) * 1000, b = wall->m_fB * 1000, t = wall->m_fFuLeiHou * 1000;
  const float c = m_BuZhi.m_fTuBaoHuCeng, sf = static_cast<float>(s);
  count = (hr - c) / sf;
  for (int k = 0; k < static_cast<int>(count); ++k) {
    // Heights run down from one cover below hr. With hr 5000, c 50, s 200, slope 0.5, b 400 and t
    // 300, the first h is 4950 and L is 2 * (2475 + 400 - 100) + 2 * (300 - 100) = 5950; the next,
    // at h 4750, is 5750.
    const float h = hr - c - static_cast<float>(k) * sf;
    const float L = 2 * (h * slope + b - 2 * c) + 2 * (t - 2 * c);
    shortest = std::min(shortest, L), longest = std::max(longest, L), total += L;
  }
  const float r = RibsPerSegment(m_fDuanChang, wall->m_fFuLeiJianJu);
  count *= r;
  total = total / 1000 * r;
  return 1;
}

// Works like Get_FuLei_HTongJi but steps along the rib's horizontal length, so here the divisor to
// check is x[3] - x[2]. Each position counts twice per rib, which is why count and total carry a
// factor of 2.
int CDTQ_SGTFuBi::Get_FuLei_VTongJi(float& count, float& shortest, float& longest, float& total, int& grade,
                                    int& diameter) {
  count = 0, shortest = 100000, longest = 1e-5f, total = 0;
  const auto* wall = dynamic_cast<const CDTQ_FuBi*>(m_pDTQ);
  int s = 0;
  grade = CDTQ_SGTBase::Form_ZhiJin_JianJu(diameter, s, m_FuLei[0].m_szGangJin[3], 1);
  if (m_FuLei[0].m_nJiBie[3] > 0) grade = m_FuLei[0].m_nJiBie[3];
  float x[20], y[20];
  if (!wall || WallPoints(x, y) < 8 || s <= 0 || std::fabs(x[3] - x[2]) < 1e-6f) return 1;
  const float e = (y[3] - y[4]) * 1000, slope = (y[1] - y[2]) / (x[3] - x[2]), Lh = (x[3] - x[2]) * 1000;
  const float c = m_BuZhi.m_fTuBaoHuCeng, sf = static_cast<float>(s);
  count = (Lh - c) / sf;
  for (int k = 0; k < static_cast<int>(count); ++k) {
    const float xx = Lh - c - static_cast<float>(k) * sf;
    const float L = xx * slope + e - 2 * c;
    shortest = std::min(shortest, L), longest = std::max(longest, L), total += L;
  }
  const float r = RibsPerSegment(m_fDuanChang, wall->m_fFuLeiJianJu);
  count *= 2 * r;
  total = total / 1000 * 2 * r;
  return 1;
}

// Takes a plain row index and applies RowBar itself. The branches supply mark, grade, diameter,
// count and length; the common tail then derives the weights and totals.
int CDTQ_SGTFuBi::Get_GangJinTable_Data(GangJinTable& row, int index) {
  row = GangJinTable{};
  index = RowBar(index);
  // Bar 2 comes first in each group. For the heel this puts its bottom bar at index 4, exactly the
  // index RowBar skips when that bar has no row.
  static const int kHeel[4] = {2, 3, 0, 1}, kPlate[4] = {2, 3, 0, 1};
  bool varying = false;
  if (index >= 0 && index <= 3) {
    m_DiBan[0].FillTable(index, row);
  } else if (index >= 4 && index <= 7) {
    m_DiBan[1].FillTable(kHeel[index - 4], row);
  } else if (index >= 8 && index <= 11) {
    m_LiBi[0].FillTable(kPlate[index - 8], row);
  } else if (index == 12 || index == 13) {
    m_FuLei[0].FillTable(index - 12, row);
  } else if (index == 14 || index == 15) {
    const int bar = index == 14 ? 2 : 3;
    row.m_nBianHao = m_FuLei[0].GetBianHao(bar);
    int d = 0;
    if (index == 14)
      Get_FuLei_HTongJi(row.m_fGenShu, row.m_fChangDuMin, row.m_fChangDuMax, row.m_fZongChang, row.m_nJiBie, d);
    else
      Get_FuLei_VTongJi(row.m_fGenShu, row.m_fChangDuMin, row.m_fChangDuMax, row.m_fZongChang, row.m_nJiBie, d);
    row.m_nZhiJing = d;
    varying = true;
  } else if (index == 16 || index == 17) {
    // The key rows carry the marks the drawing issued.
    const SGT_TuSun& k = m_TuSun;
    int d = 0, cs = 0;
    if (index == 16) {
      row.m_nJiBie = Form_ZhiJin_JianJu(d, cs, k.m_szGuJin, 1);
      row.m_nBianHao = k.m_nBianHaoGu, row.m_fChangDu = k.m_fChangGuDi + 2 * k.m_fChangGuZhi;
      row.m_fGenShu = static_cast<float>(k.m_nGenShuGu);
      if (k.m_nJiBieGu > 0) row.m_nJiBie = k.m_nJiBieGu;
    } else {
      row.m_nJiBie = Form_ZhiJin_JianJu(d, cs, k.m_szZongJin, 0);
      row.m_nBianHao = k.m_nBianHaoZong, row.m_fChangDu = k.m_fChangZong;
      row.m_fGenShu = static_cast<float>(k.m_nGenShuZong);
      if (k.m_nJiBieZong > 0) row.m_nJiBie = k.m_nJiBieZong;
    }
    row.m_nZhiJing = d;
  } else if (index >= kFixedRows) {
    // Further wall-plate segments (bars 2, 3, 0, 1), then the tension bars of
    // further rib segments; a segment that shares its piece has no marks.
    const int extra = index - kFixedRows;
    // With 3 plate segments and 2 rib segments, plates is 8 and ribs is 1: extra 0 to 3 reads
    // m_LiBi[1], 4 to 7 reads m_LiBi[2], and 8 reads m_FuLei[1]. The clamps keep both counts from
    // going negative.
    const int plates = 4 * (std::clamp(m_nLBDuanShu, 1, kSgtMaxDuan) - 1);
    const int ribs = std::clamp(m_nFLDuanShu, 1, kSgtMaxDuan) - 1;
    if (extra < plates)
      m_LiBi[1 + extra / 4].FillTable(kPlate[extra % 4], row);
    else if (extra < plates + ribs)
      m_FuLei[1 + extra - plates].FillTable(0, row);
  }
  const float d = static_cast<float>(row.m_nZhiJing);
  // Weight per metre from a diameter in mm: 20 mm gives about 2.466 kg/m.
  row.m_fDanZhong = 7.85f * kPi * d * d / 4 * 0.001f;
  // For bars 14 and 15 the total length is already a sum of unequal bars in metres; count times
  // single length would overwrite it.
  if (varying) {
    row.m_fZongZhong = row.m_fZongChang * row.m_fDanZhong;
  } else {
    row.m_fZongChang = row.m_fGenShu * row.m_fChangDu * 0.001f;
    row.m_fZongZhong = row.m_fChangDu * row.m_fDanZhong * row.m_fGenShu * 0.001f;
  }
  if (row.m_nJiBie < 1) row.m_nJiBie = 1;
  return 1;
}

int CDTQ_SGTFuBi::LastTableMark() const {
  // m_nGJNum stops at the wall's own bars; a wall with a shear key has its two bars after them.
  const auto* wall = dynamic_cast<const CDTQ_FuBi*>(m_pDTQ);
  return m_nGJNum + (wall && wall->m_bTuSun != 0 ? 2 : 0);
}

// When the skip applies, row 4 becomes bar 5 and row 17 becomes 18, while rows 0 to 3 stay. Shift
// an index once only: the row and sketch methods do it themselves, and a second shift would land
// one bar too far.
int CDTQ_SGTFuBi::RowBar(int index) const {
  // A heel bottom bar that runs on from the toe's has no row of its own.
  return (m_DiBan[1].m_fChangDu[2] < 1e-5f && index >= 4) ? index + 1 : index;
}

float CDTQ_SGTFuBi::ConcreteVolume() const {
  const auto* wall = dynamic_cast<const CDTQ_FuBi*>(m_pDTQ);
  if (!wall) return 0;
  // For example, 4 m2 over a 10 m segment is 40 m3; three ribs 5 m high, 3 m long and 0.3 m thick
  // add 6.75 m3.
  const float A = WallArea();
  // The section over the segment plus one triangular rib per rib of the segment.
  return A * m_fDuanChang + (wall->m_fH - wall->m_fDH) * wall->m_fDL1 * wall->m_fFuLeiHou / 2 *
                                RibsPerSegment(m_fDuanChang, wall->m_fFuLeiJianJu);
}

// The first pass reads the candidate rows to pick and order those with a valid mark; the second
// reads each chosen row again and draws it. Marks must therefore be issued before this call. A
// table that is switched off returns 1, like a drawn one.
int CDTQ_SGTFuBi::Draw_GangJinBiao(CPenSGT* pen, float x, float y) {
  if (!pen) return 0;
  if (!m_BuZhi.m_bGangJinBiao) return 1;
  // The rows that carry a mark of this sheet, in mark order: the table and the
  // drawing cannot disagree on a mark, and a row without one is not listed.
  const int candidates = TableRows();
  const int last = LastTableMark();
  std::vector<std::pair<int, int>> listed;  // mark, index
  for (int i = 0; i < candidates; ++i) {
    GangJinTable row;
    Get_GangJinTable_Data(row, i);
    if (row.m_nBianHao >= 1 && row.m_nBianHao <= last) listed.emplace_back(row.m_nBianHao, i);
  }
  std::stable_sort(listed.begin(), listed.end());
  const int n = static_cast<int>(listed.size()) + 2;
  const float u = pen->GetAbsLength(5);
  pen->Draw_Text(3, x + 10 * u, y, 0, "钢筋明细表", "BL");
  float y1 = y - u;
  static const char* kTitles[8] = {"编号", "直径", "型式", "单根长(mm)", "根数", "总长(m)", "单重(kg/m)", "总重(kg)"};
  // Column widths in units of u. They must add up to the 35 used for W, or the horizontal rules
  // miss the last column edge.
  static const float kW[8] = {4, 4, 6, 4, 4, 4, 4, 5};
  const float W = 35 * u, H = 2 * u * static_cast<float>(n);
  float left[9];
  left[0] = x;
  for (int c = 0; c < 8; ++c) left[c + 1] = left[c] + kW[c] * u;
  pen->Draw_Line(6, x, y1, x, y1 - H, true);
  for (int c = 0; c < 8; ++c) {
    pen->Draw_Text(0, (left[c] + left[c + 1]) / 2, y1 - 1.5f * u, 0, kTitles[c], "BC");
    // The first six dividers stop one row above the bottom, leaving the totals row open for its
    // label and the concrete text; the last two reach down and frame the total weight.
    pen->Draw_Line(6, left[c + 1], y1, left[c + 1], c < 6 ? y1 - H + 2 * u : y1 - H, true);
  }
  pen->Draw_Line(6, x, y1, x + W, y1, true);
  float weight = 0;
  for (int p = 0; p < n; ++p) {
    y1 -= 2 * u;
    pen->Draw_Line(6, x, y1, x + W, y1, true);
    if (p == 0 || p == n - 1) continue;
    const int index = listed[static_cast<size_t>(p - 1)].second;
    GangJinTable row;
    Get_GangJinTable_Data(row, index);
    const float ty = y1 + 0.6f * u;
    CString t;
    auto mid = [&](int c) { return (left[c] + left[c + 1]) / 2; };
    pen->Draw_Circle(6, x + 2 * u, y1 + 0.9f * u, 0.6f * u, true);
    t.Format("%d", row.m_nBianHao);
    pen->Draw_Text(0, x + 2 * u, ty, 0, t, "BC");
    t.Format("%s%d", GF_GetGangJinSign(G_guifan, row.m_nJiBie, 2), row.m_nZhiJing);
    pen->Draw_Text(0, mid(1), ty, 0, t, "BC");
    Draw_Cell_GangJin(pen, index, left[2], y1, left[3], y1 + 2 * u);
    const int bar = RowBar(index);
    if (bar == 14 || bar == 15)
      t.Format("%.0f-%.0f", static_cast<double>(row.m_fChangDuMin), static_cast<double>(row.m_fChangDuMax));
    else
      t.Format("%.0f", static_cast<double>(row.m_fChangDu));
    pen->Draw_Text(0, mid(3), ty, 0, t, "BC");
    pen->Draw_Text(0, mid(4), ty, 0, Fmt("%.0f", row.m_fGenShu), "BC");
    pen->Draw_Text(0, mid(5), ty, 0, Fmt("%.2f", row.m_fZongChang), "BC");
    pen->Draw_Text(0, mid(6), ty, 0, Fmt("%.3f", row.m_fDanZhong), "BC");
    pen->Draw_Text(0, mid(7), ty, 0, Fmt("%.2f", row.m_fZongZhong), "BC");
    // Adds the unrounded weights, so the printed total can differ slightly from the sum of the
    // printed rows.
    weight += row.m_fZongZhong;
  }
  const float ty = y1 + 0.8f * u;
  pen->Draw_Text(0, x + 2 * u, ty, 0, "合  计", "BC");
  CString concrete;
  concrete.Format("C%d砼 %.2fm3", m_BuZhi.m_nHNTDengJi, static_cast<double>(ConcreteVolume()));
  pen->Draw_Text(0, x + 10 * u, ty, 0, concrete, "BC");
  pen->Draw_Text(0, (left[7] + left[8]) / 2, ty, 0, Fmt("%.1f", weight), "BC");
  return 1;
}

// Sketches are schematic: shapes are fixed fractions of the cell, measured from its corner (x1,
// y1), and only the lettering carries real lengths.
int CDTQ_SGTFuBi::Draw_Cell_GangJin(CPenSGT* pen, int index, float x1, float y1, float x2, float y2) {
  if (!pen) return 0;
  GangJinTable row;
  Get_GangJinTable_Data(row, index);
  const int bar = RowBar(index);
  const float W = x2 - x1, H = y2 - y1;
  const bool plain = row.m_nJiBie < 2;
  const float d = plain ? 10.0f : 20.0f;
  const int e = plain ? 1 : 0;
  auto text = [&](float fx, float fy, float value, float angle) {
    pen->Draw_Text(0, x1 + fx * W, y1 + fy * H, angle, Fmt("%.0f", value), "BC");
  };
  // The offsets are steps from the previous point, not positions in the cell. Case 16 starts at
  // (0.25, 0.7), goes down to 0.2, across to 0.75 and back up to 0.7.
  auto steps = [&](float fx, float fy, int n, const float* sx, const float* sy) {
    std::vector<float> dx(static_cast<size_t>(n)), dy(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) dx[static_cast<size_t>(i)] = sx[i] * W, dy[static_cast<size_t>(i)] = sy[i] * H;
    pen->Draw_PLineSteel(d, x1 + fx * W, y1 + fy * H, n, dx.data(), dy.data(), nullptr, e, e, 0, 0, 2);
  };
  // Scaling by W and H first gives the angle as drawn in a cell that is not square: in a cell 6 by
  // 2, the step (0.45, 0.6) becomes (2.7, 1.2), about 24 degrees instead of 53.
  auto along = [&](float sx, float sy) { return std::atan2(sy * H, sx * W) * 180 / kPi; };
  const SGT_TuSun& k = m_TuSun;
  switch (bar) {
    case 2: {
      const float sx[2] = {0, 0.65f}, sy[2] = {-0.5f, 0};
      steps(0.25f, 0.7f, 2, sx, sy);
      text(0.2f, 0.55f, m_fZhiXiaJin[0], 90);
      text(0.57f, 0.3f, m_fZhiXiaJin[1], 0);
      break;
    }
    case 12: {
      const float sx[3] = {0.01f, 0.3f, 0.45f}, sy[3] = {-0.4f, 0, 0.6f};
      steps(0.2f, 0.5f, 3, sx, sy);
      text(0.18f, 0.3f, m_fFLLaJin[2], along(sx[0], sy[0]));
      text(0.36f, 0.15f, m_fFLLaJin[1], 0);
      text(0.73f, 0.4f, m_fFLLaJin[0], along(sx[2], sy[2]));
      break;
    }
    case 14: {
      pen->Draw_RectBinder(x1 + 0.25f * W, y1 + 0.3f * H, 0.5f * W, 0.4f * H);
      const auto* wall = dynamic_cast<const CDTQ_FuBi*>(m_pDTQ);
      const float inner = wall ? wall->m_fFuLeiHou * 1000 - 2 * m_BuZhi.m_fTuBaoHuCeng : 0;
      text(0.2f, 0.55f, inner, 90);
      text(0.9f, 0.55f, inner, 90);
      break;
    }
    case 16: {
      const float sx[3] = {0, 0.5f, 0}, sy[3] = {-0.5f, 0, 0.5f};
      steps(0.25f, 0.7f, 3, sx, sy);
      text(0.2f, 0.55f, k.m_fChangGuZhi, 90);
      text(0.9f, 0.55f, k.m_fChangGuZhi, 90);
      text(0.5f, 0.3f, k.m_fChangGuDi, 0);
      break;
    }
    default:
      pen->Draw_PLineSteel(d, x1 + 0.1f * W, y1 + 0.3f * H, 0.8f * W, 0.0f, 0.0f, 0.0f, e, e, 1, 0, 2);
      // Bar 15 gets no figure because its length varies; the table's length column shows the
      // range.
      if (bar != 15) text(0.5f, 0.4f, bar == 17 ? k.m_fChangZong : row.m_fChangDu, 0);
      break;
  }
  return 1;
}
