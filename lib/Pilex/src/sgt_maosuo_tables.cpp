// The anchor-block and anchor-cable material schedules.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_maosuo.h"
#include "sgt_io.h"

namespace {

constexpr float kPi = 3.1415927f;
// Density per cubic millimetre, so volumes worked out in mm³ give kilograms directly. The cable
// rows use the same density as 0.00786, which fits mm² times metres: 1 mm² over 1 m is 1000 mm³,
// or 0.00786 kg.
constexpr double kSteel = 7.86e-6;  // kg/mm³

// Grade 1 gives byte 0x82, the diameter sign the views use, and each higher grade gives the next
// byte. The result is a code of the drawing font, so it means nothing as ordinary text.
char GradeSign(int grade) { return static_cast<char>(0x81 + grade); }

// Counts the values in a list. For a bar spacing list these are gaps, so callers add one to get
// bars; for the layer list each value is a layer and nothing is added.
int Entries(const CString& text) {
  return static_cast<int>(pilex::SgtCableText::Values(text).size());
}

// Fills a reinforcement row with its quantity as total metres and total kilograms. Ten bars of
// 1000 mm at d = 12 make 10000 mm, printed as "10.000/8.889 ", since 10000 * pi * 144 / 4 *
// 7.86e-6 is 8.889.
struct_MaoDunCL BarRow(int serial, const char* mark, int count, int length, int grade, int d) {
  struct_MaoDunCL r;
  r.nXuHao = serial;
  std::snprintf(r.szXiangMu, sizeof r.szXiangMu, "钢筋%d%s L= %dmm ", count, mark, length);
  std::snprintf(r.szGuiGe, sizeof r.szGuiGe, "%c%d", GradeSign(grade), d);
  std::snprintf(r.szDanWei, sizeof r.szDanWei, "m/kg");
  // The cast comes before the product, so a large count times a long bar is not multiplied as int
  // and cannot overflow there.
  const double total = static_cast<double>(count) * length;
  std::snprintf(r.szShuLiang, sizeof r.szShuLiang, "%.3f/%.3f ", total * 0.001, total * kPi * d * d / 4 * kSteel);
  return r;
}

// Header and ruling of a schedule of the given column widths and rows.
void Ruling(CPenSGT* pen, float x0, float top, const std::vector<float>& w, const char* const* heads, int rows,
            float S) {
  float W = 0;
  for (float c : w) W += c;
  // The extra row is the heading. Every row is 2 * S high, which has to match the GetAbsLength(10)
  // step of the two line-drawing methods, or the texts drift away from their ruling.
  const float H = (rows + 1) * 2 * S;
  float x = x0;
  pen->Draw_Line(6, x, top, x, top - H, true);
  for (size_t j = 0; j < w.size(); ++j) {
    pen->Draw_Text(0, x + w[j] / 2, top - 1.5f * S, 0, heads[j], "BC");
    x += w[j];
    pen->Draw_Line(6, x, top, x, top - H, true);
  }
  // Five rows need seven horizontals: the top edge, the line under the heading and one under each
  // row.
  for (int i = 0; i <= rows + 1; ++i) pen->Draw_Line(6, x0, top - 2 * S * i, x0 + W, top - 2 * S * i, true);
}

}  // namespace

// Builds the block schedule in drawing order. The serial does more than number a row:
// Draw_GJOneLine_Maodun places the row by it and adds the raised 3 to serials 1 and 2, so the two
// concrete rows have to stay first.
std::vector<struct_MaoDunCL> CZM_SGT_MaoSuo::Form_MaodunRows() const {
  std::vector<struct_MaoDunCL> rows;
  struct_MaoDunCL r;
  r.nXuHao = 1;
  std::snprintf(r.szXiangMu, sizeof r.szXiangMu, "混凝土 ");
  std::snprintf(r.szGuiGe, sizeof r.szGuiGe, "C%d", m_pModel ? m_pModel->m_MaoDun.m_nHNTDj : 0);
  std::snprintf(r.szDanWei, sizeof r.szDanWei, "m");
  std::snprintf(r.szShuLiang, sizeof r.szShuLiang, "%.3f ", 0.0);
  std::snprintf(r.szFuZhu, sizeof r.szFuZhu, "锚墩");
  rows.push_back(r);
  const double Bt = m_fFengBiDingKuan, Bb = m_fFengBiDiKuan, Hf = m_fFengBiHou;
  // Starts the second row from an empty record, so no text of the first is carried over.
  r = struct_MaoDunCL{};
  r.nXuHao = 2;
  std::snprintf(r.szXiangMu, sizeof r.szXiangMu, "混凝土");
  std::snprintf(r.szGuiGe, sizeof r.szGuiGe, "C%d", m_nFengBiDengJi);
  std::snprintf(r.szDanWei, sizeof r.szDanWei, "m");
  // Volume of a frustum with square ends, from mm³ to m³. With Bt = 200, Bb = 300 and Hf = 300 it
  // is 100 * (40000 + 90000 + 60000) * 1e-9, printed as 0.019.
  std::snprintf(r.szShuLiang, sizeof r.szShuLiang, "%.3f", Hf / 3 * (Bt * Bt + Bb * Bb + std::sqrt(Bt * Bt * Bb * Bb)) * 1e-9);
  std::snprintf(r.szFuZhu, sizeof r.szFuZhu, "封闭锚头");
  rows.push_back(r);
  const int nL = Entries(m_strCengJu), e1 = Entries(m_strJianjuL1), e2 = Entries(m_strJianjuL2);
  const bool square = m_nWangKuanL1 == m_nWangKuanL2;
  // N1 bars lie across the L2 spacings, so e2 gaps need e2 + 1 bars in each layer. With 4 gaps in
  // L2, 3 in L1 and 3 layers, N1 counts 15 and N2 counts 12; a square mesh puts all 27 under N1.
  int K1 = (e2 + 1) * nL;
  if (square) K1 += (e1 + 1) * nL;  // one bar mark serves both directions
  rows.push_back(BarRow(3, "N1", K1, m_nWangKuanL1, m_nGangJinDengJi, m_nZhiJingL1));
  if (!square) rows.push_back(BarRow(4, "N2", (e1 + 1) * nL, m_nWangKuanL2, m_nGangJinDengJi, m_nZhiJingL2));
  // With no separate N2 mesh row, this row moves up to serial 4 and takes the mark N2; otherwise
  // it is serial 5 and N3. The count of 4 matches the four corner dots in Draw_PJ_MaoDun, which
  // picks its marks by the same test.
  struct_MaoDunCL e = BarRow(static_cast<int>(rows.size()) + 1, square ? "N2" : "N3", 4, m_nJiaLiJinChang, 1,
                             m_nJiaLiJinZhiJing);
  std::snprintf(e.szGuiGe, sizeof e.szGuiGe, "%c%d ", GradeSign(1), m_nJiaLiJinZhiJing);
  const double total = 4.0 * m_nJiaLiJinChang;
  std::snprintf(e.szShuLiang, sizeof e.szShuLiang, " %.3f/%.3f ", total * 0.001,
                total * kPi * m_nJiaLiJinZhiJing * m_nJiaLiJinZhiJing / 4 * kSteel);
  rows.push_back(e);
  return rows;
}

// Gives one row per anchor, numbered from 1. Without a model the list is empty, which
// Draw_MaosuoTable takes as nothing to draw.
std::vector<struct_MaoSuoCL> CZM_SGT_MaoSuo::Form_MaosuoRows() const {
  std::vector<struct_MaoSuoCL> rows;
  if (!m_pModel) return rows;
  // The count comes from the model and drives the index into m_MaoGan, so it is held between 0 and
  // kZmMaxAnchors first.
  const int n = std::clamp(m_pModel->m_nMaoGanNum, 0, pilex::kZmMaxAnchors);
  for (int i = 0; i < n; ++i) {
    const pilex::CJP_MaoGanItem& a = m_pModel->m_MaoGan[i];
    struct_MaoSuoCL r;
    r.nXuHao = i + 1;
    r.fQingJiao = a.m_fJiaoDu, r.fZiYouChang = a.m_fZiYouChang, r.fMaoGuChang = a.m_fMaoGuChang;
    r.fFuYuChang = m_fFuYuChang;
    std::snprintf(r.szGuiGe, sizeof r.szGuiGe, "%s", a.m_GangJin.GetString(1).GetString());
    // Strands take the strand series the anchor design used, so the schedule weighs what was designed.
    const int series = a.m_nLeiXing == 1 ? m_pModel->m_MaoGanCS.m_nJiaoXianLeiXing : 0;
    const float Lt = r.fZiYouChang + r.fMaoGuChang + r.fFuYuChang;
    // Metres times mm² times 0.00786 gives kilograms: 20 m of a 560 mm² section prints as
    // "20.00/88.03".
    std::snprintf(r.szCaiLiaoLiang, sizeof r.szCaiLiaoLiang, "%.2f/%.2f", Lt, Lt * a.m_GangJin.GetAs(series) * 0.00786f);
    rows.push_back(r);
  }
  return rows;
}

// Writes one row at a height taken from its serial. Row 1 has its baseline at 22 below y0, 3 above
// its lower ruling at 25. The array w must hold six widths, the first for the serial column.
int CZM_SGT_MaoSuo::Draw_GJOneLine_Maodun(CPenSGT* pen, float x0, float y0, const float* w,
                                          const struct_MaoDunCL* row) const {
  if (!pen || !row) return 0;
  const float y = y0 - pen->GetAbsLength(10) * row->nXuHao - pen->GetAbsLength(12), dx = pen->GetAbsLength(1);
  CString serial;
  serial.Format("  %d", row->nXuHao);
  pen->Draw_Text(1, x0 + dx, y, 0, serial.GetString(), "BC");
  const char* cells[5] = {row->szXiangMu, row->szGuiGe, row->szDanWei, row->szShuLiang, row->szFuZhu};
  float x = x0 + w[0];
  for (int j = 0; j < 5; ++j) {
    pen->Draw_Text(1, x + dx, y, 0, cells[j], "BL");
    // Column 2 is the unit. The raised 3 turns the plain "m" of the two concrete rows into cubic
    // metres.
    if (j == 2 && row->nXuHao <= 2) pen->Draw_Text(0, x + 6 * dx, y + pen->GetAbsLength(5), 0, "3", "TR");
    x += w[j + 1];
  }
  return 1;
}

// Works like the block row, but w must hold seven widths and the serial cell goes through the same
// loop as the others.
int CZM_SGT_MaoSuo::Draw_GJOneLine_Maosuo(CPenSGT* pen, float x0, float y0, const float* w,
                                          const struct_MaoSuoCL* row) const {
  if (!pen || !row) return 0;
  const float y = y0 - pen->GetAbsLength(10) * row->nXuHao - pen->GetAbsLength(12), dx = pen->GetAbsLength(4);
  CString c[7];
  c[0].Format("  %d", row->nXuHao);
  c[1].Format("%.2f", row->fQingJiao);
  c[2].Format("%.1f", row->fZiYouChang);
  c[3].Format("%.1f", row->fMaoGuChang);
  c[4].Format("%.1f", row->fFuYuChang);
  c[5] = row->szGuiGe;
  c[6] = row->szCaiLiaoLiang;
  float x = x0;
  for (int j = 0; j < 7; ++j) {
    pen->Draw_Text(1, x + dx, y, 0, c[j].GetString(), j == 0 ? "BC" : "BL");
    x += w[j];
  }
  return 1;
}

int CZM_SGT_MaoSuo::Draw_MaodunTable(CPenSGT* pen, float x0, float y0) const {
  if (!pen) return 0;
  const float S = pen->GetAbsLength(5);
  const std::vector<struct_MaoDunCL> rows = Form_MaodunRows();
  pen->Draw_Text(3, x0 + 5 * S, y0, 0, "锚墩材料表", "BL");
  const std::vector<float> w = {2 * S, 8 * S, 2 * S, 2 * S, 6 * S, 4 * S};
  static const char* const kHead[6] = {"序 号", "项 目", "规 格", "单 位", "数 量", "附 注"};
  // The ruling starts S below y0, while the row texts are placed from y0 itself; their offset of
  // 12 already allows for this, so both calls need the same y0.
  Ruling(pen, x0, y0 - S, w, kHead, static_cast<int>(rows.size()), S);
  for (const struct_MaoDunCL& r : rows) Draw_GJOneLine_Maodun(pen, x0, y0, w.data(), &r);
  return 1;
}

int CZM_SGT_MaoSuo::Draw_MaosuoTable(CPenSGT* pen, float x0, float y0) const {
  if (!pen) return 0;
  const std::vector<struct_MaoSuoCL> rows = Form_MaosuoRows();
  // Leaves before the caption is written, so a model without anchors gets no empty table.
  if (rows.empty()) return 0;
  const float S = pen->GetAbsLength(5);
  pen->Draw_Text(3, x0 + 10 * S, y0, 0, "锚索材料表", "BL");
  const std::vector<float> w = {2 * S, 4 * S, 4 * S, 4 * S, 4 * S, 4 * S, 6 * S};
  static const char* const kHead[7] = {"锚索号", "倾角(度)", "自由长度(m)", "锚固长度(m)", "富余长度(m)", "规 格",
                                       "材料量(m/kg)"};
  Ruling(pen, x0, y0 - S, w, kHead, static_cast<int>(rows.size()), S);
  for (const struct_MaoSuoCL& r : rows) Draw_GJOneLine_Maosuo(pen, x0, y0, w.data(), &r);
  return 1;
}
