/*
 * Fills the grids that show and edit a soil-nail wall. Each ReSetCellData clears its grid and
 * builds it again from the wall behind m_pData, handing the cells the addresses of the wall's
 * fields, so an edit lands in the wall without a copying step. The wall's item flags decide which
 * rows carry values; the rest show dashes or are left out. Bar names go another way: they are
 * edited as text in m_bars, and AfterDataChange parses that text into the nail and refreshes its
 * steel area.
 */
#include "nalc/gui/tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "nalc/fuhe_process.h"
#include "nalc/gui/pictures.h"
#include "nalc/options.h"

namespace nalc {
namespace {
// Column edges as running positions, closed by -1: the name column is 170 wide and the value
// column 250 - 170 = 80.
const int kCols[] = {0, 170, 250, -1};
const char* const kSteel[] = {"Q235钢", "Q345钢", "Q390钢", "Q420钢"};
const char* const kNoYes[] = {"否", "是"};
// Indexed by the lengthening mode, so the order must match modes 0 and 1 and the captions below.
const int kModePictures[] = {kPicEqualLengths, kPicLongerBelow};
// What a printed copy of the grid calls the two pictures.
const char* const kModeCaptions[] = {"等长", "不等长"};

// The caller must first bring *mode into 0..1, because the cell chooses between exactly two
// pictures and two captions.
CETCell* LengtheningMode(CEasyTableWnd& t, int* mode) {
  InstallNailerPictures();
  CETCell* c = t.AddInt(5, 2, mode, 2, nullptr, kModePictures);
  c->SetPictureCaptions(kModeCaptions);
  return c;
}

void Begin(CEasyTableWnd& t) {
  t.ClearEasyTable();
  t.IniEasyTable(0, 7, kCols, nullptr);
  t.AddReact(5, 0x1610, 0, 0);
  t.AddReact(5, 0x1601, 0, 0);
}

// The name goes through "%s" so that a percent sign in it could not be read as a format. The
// limits apply to the value cell, and the wall's field itself is what the cell edits.
void Float(CEasyTableWnd& t, int row, const char* name, float* field, float lo, float hi, const char* hint = nullptr) {
  t.AddText(row, 1, "%s", name);
  CETCell* c = t.AddFloat(row, 2, field, "%.3f");
  c->SetLimit(lo, hi);
  if (hint) c->SetTiShi(hint);
}

// The pipe grade of the first nail is the grade of every pipe.
void ShareSteel(CFuHeTDQData& w) {
  // Starts at the second pipe; with no nails or one there is nothing to copy.
  for (int i = 1; i < w.m_nNailerNum; ++i) w.m_GangGuan[i].m_nGrade = w.m_GangGuan[0].m_nGrade;
}
}  // namespace

int CTabSJCS_PuTong::ReSetCellData() {
  Begin(*this);
  // Without a wall the grid stays cleared, so no cell can point at missing data.
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  Float(*this, 1, "土钉最大允许长度(m)", &w.m_fMaxNailerLength, 0, 100, "内部稳定设计中当安全系数不满足时\n增加土钉长度的最大限定值。\n");
  Float(*this, 2, "土钉最小构造长度(m)", &w.m_fMinNailerLength, 0, 100, "土钉的构造长度(m)");
  Float(*this, 3, "土钉最小锚固长度(m)", &w.m_fMinMaoGuLength, 0, 100, "局部抗拉设计过程中锚固长度的最小值。");
  Float(*this, 4, "土钉长度增加步长(m)", &w.m_fLengthStep, 0, 10, "当内部稳定计算安全系数不满足时,\n土钉长度增加的步长。\n");
  // Corrects the wall itself, not a copy: a stored 3 becomes 1 and a stored -1 becomes 0 before
  // the picture cell uses it as an index.
  w.m_nZengChangMode = std::clamp(w.m_nZengChangMode, 0, 1);
  AddText(5, 1, "土钉长度增加方式");
  CETCell* mode = LengtheningMode(*this, &w.m_nZengChangMode);
  mode->SetTiShi("当内部稳定计算安全系数不满足时,\n土钉长度增加按等长的模式或先增\n长靠坑底的长度。\n");
  Float(*this, 6, "施工期局部抗拉安全系数折减", &w.m_fKLZheJian, 0, 10,
        "设计时考虑施工期安全系数的折减;该参数\n影响局部抗拉设计中最后一种工况以前的各\n种开挖工况中土钉的计算长度。");
  Float(*this, 7, "施工期内部稳定安全系数折减", &w.m_fNBZheJian, 0, 10,
        "设计时考虑施工期安全系数的折减;该参数\n影响内部稳定设计中最后一种工况以前的各\n种开挖工况中土钉的计算长度。");
  AddText(8, 1, "土钉钢筋级别");
  Add_ZongJin_JiBie(8, 2, &w.m_nNailerGrade, 0, 0)->SetTiShi("土钉选筋中缺省的钢筋级别\n");
  return 1;
}

int CTabSJCS_FHTD::ReSetCellData() {
  Begin(*this);
  if (!m_pData || !m_pData->m_bSheJi) return 1;
  CFuHeTDQData& w = *m_pData;
  // The length limits and the bar grade matter when at least one of these three items is on;
  // otherwise their rows keep their names and show dashes, so the row numbers never shift.
  const bool lengths = w.m_bKangLaSheJi || w.m_bZhengTiSheJi || w.m_bAreaCal;
  struct Row {
    const char* name;
    float* field;
    float hi;
    const char* hint;
  } rows[] = {{"土钉最大允许长度(m)", &w.m_fMaxNailerLength, 100, "整体稳定设计中当安全系数不满足时\n增加土钉长度的最大限定值。\n"},
              {"土钉最小构造长度(m)", &w.m_fMinNailerLength, 100, "土钉的构造长度(m)"},
              {"土钉最小锚固长度(m)", &w.m_fMinMaoGuLength, 100, "局部抗拉设计过程中锚固长度的最小值。"},
              {"土钉长度增加步长(m)", &w.m_fLengthStep, 10, "当整体稳定计算安全系数不满足时,\n土钉长度增加的步长。\n"}};
  int r = 1;
  for (const Row& row : rows) {
    if (lengths) {
      Float(*this, r, row.name, row.field, 0, row.hi, row.hint);
    } else {
      AddText(r, 1, "%s", row.name);
      AddText(r, 2, "---");
    }
    ++r;
  }
  AddText(5, 1, "土钉长度增加方式");
  AddText(6, 1, "土钉钢筋级别");
  if (lengths) {
    w.m_nZengChangMode = std::clamp(w.m_nZengChangMode, 0, 1);
    CETCell* mode = LengtheningMode(*this, &w.m_nZengChangMode);
    mode->SetTiShi("当整体稳定计算安全系数不满足时,\n土钉长度增加按等长的模式或先增\n长靠坑底的长度。\n");
    Add_ZongJin_JiBie(6, 2, &w.m_nNailerGrade, 0, 0)->SetTiShi("土钉选筋中缺省的钢筋级别\n");
  } else {
    AddText(5, 2, "---");
    AddText(6, 2, "---");
  }
  AddText(7, 1, "钢管钢材牌号");
  AddInt(7, 2, &w.m_GangGuan[0].m_nGrade, 4, kSteel);
  // The cell above edits the first pipe only, so each rebuild spreads that grade to the other
  // pipes.
  ShareSteel(w);
  return 1;
}

void CTabSJCS_FHTD::AfterDataChange(int, int) {}

int CTabSJCS_FHTD_ADD::ReSetCellData() {
  Begin(*this);
  if (!m_pData) return 1;
  CFuHeTDQData& w = *m_pData;
  const bool D = w.m_bSheJi != 0;
  // The same grid serves design and check, which keep separate flags for local pull-out and
  // overall stability; the area flag and the m_bCheck flags are common to both.
  const bool local = D ? w.m_bKangLaSheJi : w.m_bKangLaYanSuan, stab = D ? w.m_bZhengTiSheJi : w.m_bZhengTiYanSuan;
  AddText(1, 1, "局部抗拉考虑锚杆");
  if (local) AddCheck(1, 2, &w.m_bMaoGanKangLa, kNoYes);
  else AddText(1, 2, "---");
  if (stab) Float(*this, 2, "整体稳定安全系数", &w.m_fKZhengTi, 0, 100000);
  else AddText(2, 1, "整体稳定安全系数"), AddText(2, 2, "---");
  if (local || w.m_bAreaCal) {
    Float(*this, 3, "作用基本组合的综合分项系数", &w.m_fLoadFactor, 0, 100,
          "根据《建筑基坑支护技术规程》 JGJ 120-2012  3.1.6条：作用基本组合的综合分项系数不应小于1.25。");
    Float(*this, 4, "土钉的工作系数ψ", &w.m_fPsi, 0, 100, "根据《复合土钉墙基坑支护技术规范》 GB 50739-2011  5.2.6条：土钉工作系数，取0.8~1.0。");
  } else {
    AddText(3, 1, "作用基本组合的综合分项系数"), AddText(3, 2, "---");
    AddText(4, 1, "土钉的工作系数ψ"), AddText(4, 2, "---");
  }
  // From here rows are packed without gaps. With all three checks on they take rows 5-6, 7-9 and
  // 10-12; with only the last one on, its rows are 5-7.
  int r = 5;
  if (w.m_bCheck[0]) {
    Float(*this, r++, "抗隆起安全系数", &w.m_fKb, 0, 100,
          "注意：\n    复合土钉墙规范5.3.7规定基坑等级为二三级时取1.4、1.2。\n但本程序抗隆起计算参考《建筑基坑支护技术规程》（JGJ120-2012）第5.1.2条。");
    Float(*this, r++, "抗隆起软弱层距离ld(m)", &w.m_fLd, 0, 100000,
          "注意：\n    为了考虑坑底或桩底或帷幕底存在软弱层，增加此参数。\n    此参数为0时，表示坑底或桩底或帷幕底不存在软弱层。\n    此参数不为0时，抗隆起计算面位置 = (坑底或桩底或帷幕底)+ld");
  }
  // The tick alone is not enough: a wizard opened on a wall without a curtain clears this item in
  // its own copy first, so the wall's flag may still be set.
  if (w.m_bCheck[1] && w.m_bJSWM) {
    Float(*this, r++, "抗渗流安全系数", &w.m_fKwl, 0, 100, "注意：\n    规范5.3.9规定取1.5、1.35、1.2。");
    Float(*this, r++, "坑底土相对密度 ds", &w.m_fDs, 0, 100);
    Float(*this, r++, "坑底土孔隙比 e", &w.m_fE0, 0, 100);
  }
  if (w.m_bCheck[2]) {
    InstallNailerPictures();
    Float(*this, r, "抗突涌安全系数", &w.m_fKw2, 0, 100, "注意：\n    规范5.3.10规定取1.1。");
    // The row advances here and not in the call above, because the picture belongs to the cell
    // just added.
    GetCell(r++, 2)->SetTiShi_BMP(kPicConfinedWater);
    Float(*this, r++, "承压水层顶面到坑底距离(m)", &w.m_fHc, 0.001f, 100000);
    Float(*this, r++, "承压水水头压力(kPa)", &w.m_fPw, 0.001f, 100000);
  }
  return 1;
}

void CTabSJCS_FHTD_ADD::AfterDataChange(int hang, int lie) {
  if (hang == 1 && lie == 2 && m_pData) ShareSteel(*m_pData);
}

int CTabXuanJin::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  const char* const titles[] = {"道号", "拉力最大值(kN)\n局部抗拉", "拉力最大值(kN)\n内部稳定", "计算面积\n(mm^2~)", "放大面积\n(mm^2~)", "配筋", "实配面积\n(mm^2~)"};
  // A leading 0, one width for each of the seven titles, and -1 as the end mark; LieWid2LiePos
  // turns the widths into positions in place.
  int widths[] = {0, 20, 65, 65, 60, 60, 60, 60, -1};
  LieWid2LiePos(widths);
  IniEasyTable(w.m_nNailerNum, 2, widths, titles);
  AddReact(5, 0x1601, 0, 0);
  // Sized before the loop because the cells get the addresses of these strings; growing the vector
  // later would move them.
  m_bars.assign(w.m_nNailerNum, CString());
  // m_fRes5 already includes the enlargement, so column 4 divides it out: 330 with a factor of 1.1
  // shows 300. A factor of zero or less counts as 1, which avoids a division by zero.
  const float factor = w.m_fAsFactor > 1e-13f ? w.m_fAsFactor : 1.0f;
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const int r = i + 1;
    const CNailer& n = w.m_Nailer[i];
    AddText(r, 1, "%d", r);
    AddText(r, 2, "%.1f", n.m_fRes3), AddText(r, 3, "%.1f", n.m_fRes8);
    AddText(r, 4, "%.1f", n.m_fRes5 / factor), AddText(r, 5, "%.1f", n.m_fRes5);
    m_bars[i] = n.m_GangJin.GetString();
    AddCString(r, 6, &m_bars[i]);
    AddText(r, 7, "%.1f", n.m_fAs);
  }
  return 1;
}

void CTabXuanJin::AfterDataChange(int hang, int lie) {
  if (!m_pData || lie != 6 || hang < 1 || hang > m_pData->m_nNailerNum) return;
  CNailer& n = m_pData->m_Nailer[hang - 1];
  // atoi reads the leading digits as the number of bars. Text starting with 2 is parsed; text
  // starting with 12, or with no digit, is ignored and the nail keeps its bar. The area is taken
  // again in either case.
  const int count = std::atoi(m_bars[hang - 1].GetString());
  if (count >= 1 && count <= 9) n.m_GangJin.ResolveString(m_bars[hang - 1].GetString());
  n.m_fAs = n.m_GangJin.GetAs();
}

int CTabGangGuanMianJi::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CFuHeTDQData& w = *m_pData;
  const int n = w.m_nNailerNum;
  // 0 when the nails are all bars or there are none, 1 when they are all pipes, 2 when both occur.
  // The value picks the title of column 7 from col7.
  m_nMix = n > 0 ? w.m_GangGuan[0].IsPipe() : 0;
  for (int i = 1; i < n; ++i)
    if (w.m_GangGuan[i].IsPipe() != w.m_GangGuan[0].IsPipe()) m_nMix = 2;
  static const char* const col7[] = {"配筋", "壁厚(mm)", "配筋\n(壁厚(mm))"};
  const char* const titles[] = {"土钉\n道号", "轴向拉力\n设计值(kN)", "As1\n(mm^2~)", "抗拔承载力\n标准值(kN)", "As2\n(mm^2~)", "计算面积As\n(mm^2~)", col7[m_nMix],
                                "实配面积\n(mm^2~)"};
  int widths[] = {0, 30, 70, 70, 70, 70, 70, 70, 70, -1};
  LieWid2LiePos(widths);
  IniEasyTable(n, 2, widths, titles);
  AddReact(5, 0x1601, 0, 0);
  m_bars.assign(n, CString());
  m_pipeArea.assign(n, 0.0f);
  for (int i = 0; i < n; ++i) {
    const int r = i + 1;
    float N1, A1, N2, A2, fd, fk;
    FuHeNailDemand(w, i, N1, A1, N2, A2, fd, fk);
    AddText(r, 1, "%d", r);
    AddText(r, 2, "%.3f", N1), AddText(r, 3, "%.0f", A1), AddText(r, 4, "%.3f", N2), AddText(r, 5, "%.0f", A2);
    CNailer& nl = w.m_Nailer[i];
    CGangGuan& g = w.m_GangGuan[i];
    if (g.IsPipe()) {
      // The area the area step left in the pipe's record.
      const float A = g.m_fA;
      AddFloat(r, 6, &g.m_fA, "%.0f")->SetState(2);
      CETCell* t = AddFloat(r, 7, &g.m_fT, "%.1f");
      t->SetState(2);
      // The needed area is larger than the full disc of the outer diameter, so no wall thickness
      // could supply it. For a diameter of 48 the limit is pi * 24 * 24, about 1810.
      if (A / kPi > (g.m_fD / 2) * (g.m_fD / 2)) t->SetTextColor(255);
      // Area of the ring, pi * t * (D - t): a diameter of 48 with a wall of 3 gives pi * 3 * 45,
      // about 424.
      m_pipeArea[i] = kPi * g.m_fT * (g.m_fD - g.m_fT);
      CETCell* p = AddText(r, 8, "%.0f", m_pipeArea[i]);
      if (m_pipeArea[i] < A) p->SetTextColor(255);
    } else {
      // With both demands at zero a plain 0 is shown instead of whatever m_fRes5 holds.
      if (std::fabs(A1) < 1e-5f && std::fabs(A2) < 1e-5f) AddText(r, 6, "0")->SetState(2);
      else AddFloat(r, 6, &nl.m_fRes5, "%.0f")->SetState(2);
      m_bars[i] = nl.m_GangJin.GetString();
      AddCString(r, 7, &m_bars[i]);
      // Taken again from the bar on every rebuild, so the comparison for the red mark below uses
      // the current bar.
      nl.m_fAs = nl.m_GangJin.GetAs();
      CETCell* p = AddFloat(r, 8, &nl.m_fAs, "%.0f");
      p->SetState(2);
      if (nl.m_fRes5 > nl.m_fAs) p->SetTextColor(255);
    }
  }
  return 1;
}

void CTabGangGuanMianJi::AfterDataChange(int hang, int lie) {
  if (!m_pData || lie != 7 || hang < 1 || hang > m_pData->m_nNailerNum) return;
  const int i = hang - 1;
  CNailer& nl = m_pData->m_Nailer[i];
  // For a pipe, column 7 holds the wall thickness and m_bars[i] is empty, so there is no bar text
  // to parse.
  if (m_pData->m_GangGuan[i].IsPipe()) return;
  if (nl.m_GangJin.ResolveString(m_bars[i].GetString()) < 0) return;  // not a bar: the old one stays
  nl.m_fAs = nl.m_GangJin.GetAs();
  // The result record has a fixed number of slots; nails beyond it are updated in the wall only.
  if (m_pResult && i < CFuHeTDQResult::kMaxNails) {
    m_pResult->m_Area[i].bar = nl.m_GangJin.GetString();
    m_pResult->m_Area[i].Aprov = nl.m_fAs;
  }
}

}  // namespace nalc
