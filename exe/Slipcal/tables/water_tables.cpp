// The water grids.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "slopemodel/SlipcalData.h"
#include "slopemodel/SlipcalOptionLists.h"
#include "tables/SlopeWaterTables.h"

namespace {

const char* const kCountSuggestions = "1,2,3,4,5,6,7,8,9,10";
// The field these texts serve is a negative flag, so yes comes first: 0 reads "是" (seepage
// counted) and 1 reads "否".
const char* const kSeepageTexts[] = {"是", "否"};
const char* const kLevelTip = "相对坐标原点；坡面线首末两端以外的水面按水平延伸。";

bool Code(const CSlipcalData& d, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), d.m_nGuiFan) != codes.end();
}

}  // namespace

// Both grids ask this, so the option rows for the water line and the segment rows disappear
// together.
bool IsConstructionCase(const CSlipcalData& d) { return (d.IsDiFang98() || d.IsBaPoGuiFan()) && d.m_nGongQi == 1; }

int CTabShuiCanShu::ReSetCellData() { return m_bQian ? FillBefore() : FillOptions(); }

// Each of the nine rows gets either a cell bound to its field in the data or plain "---", so row
// numbers stay fixed whatever the code and period. A row that does not apply keeps its stored
// value, which shows again once the row applies.
int CTabShuiCanShu::FillOptions() {
  CSlipcalData& d = *m_pData;
  LabelValueColumns(110, 170, kSeveralRows);
  AddReact(5, WM_INPUT_REDRAW, 0);
  AddReact(5, WM_INPUT_CHANGED, 1);
  const bool water = d.m_bKaoLvShui != 0;
  AddText(1, 1, "是否考虑水的作用");
  CETCell* c = AddCheck(1, 2, &d.m_bKaoLvShui, G_strFouShi);
  c->AddReact(4);
  c->SetTiShi("考虑浮力和渗透力的作用；按折线输入浸润线，可以分析土坝等问题。");
  // State 2 shows the value but locks it: outside these four codes the user cannot switch water on
  // or off.
  if (!Code(d, {0, 4, 5, 8})) c->SetState(2);

  AddText(2, 1, "水作用考虑方法");
  // Code 4 gets dashes here and in row 3 even with water on.
  if (water && d.m_nGuiFan != 4) {
    c = AddInt(2, 2, &d.m_bZongYingLi, 2, G_strYingLiFa);
    c->SetTiShi("总应力法用总应力强度指标，有效应力法用有效应力强度指标，两者由不同的试验得到。\n"
                "总应力法：土条浸水部分的抗滑力和下滑力均按饱和重度计算；\n"
                "有效应力法：抗滑力计入孔隙水压力的作用，下滑力与总应力法相同。");
    // For a dam code the method is locked in period 0 but may be left open in others; the codes
    // listed first lock it in every period.
    if (d.IsDiFang98() || Code(d, {5, 8}) || (d.IsBaPoGuiFan() && d.m_nGongQi == 0)) c->SetState(2);
  } else {
    AddText(2, 2, "---");
  }

  AddText(3, 1, "是否考虑渗透压力");
  if (water && d.m_nGuiFan != 4) {
    c = AddCheck(3, 2, &d.m_bBuKaoLvShenTouLi, kSeepageTexts);
    c->SetTiShi("考虑时程序在土条上施加渗透力，否则不计渗透力。");
    // Only code 0 leaves the seepage choice open; the others show the stored value.
    if (d.m_nGuiFan != 0) c->SetState(2);
  } else {
    AddText(3, 2, "---");
  }

  if (d.IsJianZhuBianPo2013()) {
    AddText(4, 1, "土条底总水压力");
    // The count of 1 cuts the shared method list to its first entry, the approximate method; the
    // other branch offers both.
    c = AddInt(4, 2, &d.m_bShenTouKongXiShuiYa, 1, G_strShuiYaFangFa);
    c->SetTiShi("近似方法把土条底的总水压力按静水压力计算，适用于较平缓的滑弧。");
    if (!water) c->SetState(0);
  } else {
    AddText(4, 1, "土条底孔隙水压力");
    // Water is not tested here directly: the data's own check decides whether a pore pressure
    // choice is needed, and codes 5 and 8 are kept out regardless.
    if (d.NeedPorePressureField() && !Code(d, {5, 8})) {
      c = AddInt(4, 2, &d.m_bShenTouKongXiShuiYa, 2, G_strShuiYaFangFa);
      c->SetTiShi("近似方法按静水压力计算孔隙水压力（平缓滑弧）；渗流方法按渗流理论计算（深层滑弧），需读入渗流分析得到的孔隙水压力场。");
    } else {
      AddText(4, 2, "---");
    }
  }

  // The dam and dike codes always count the water outside the face.
  d.SetWaiCeJingShuiYa();
  AddText(5, 1, "坡面外静水压力");
  if (water) {
    // The flag was settled just above, before this cell is made, so the cell shows the value in
    // force.
    c = AddInt(5, 2, &d.m_bWaiCeJingShuiYa, 2, G_strKaoLv);
    c->SetTiShi("坡面外侧水体的静水压力一般对稳定有利，可根据情况考虑或不考虑。");
    if (!Code(d, {0, 4, 5, 8})) c->SetState(2);
  } else {
    AddText(5, 2, "---");
  }

  AddText(6, 1, "坝坡低水位(m)");
  if (water && !Code(d, {0, 5, 8})) {
    AddFloat(6, 2, &d.m_fPoWaiShuiWei, "%.3f")->SetTiShi("输入上下游水位中较低的一个，否则结果可能不正确。\n"
                 "圆弧滑动按替代重度法计算时，浸润线与此水位之间的土条取饱和重度，此水位以下取浮重度。");
  } else {
    AddText(6, 2, "---");
  }

  // With code 2, water on and period 1 this is false, so rows 7 to 9 show dashes.
  const bool line = water && !IsConstructionCase(d);
  AddText(7, 1, "水面线段数");
  AddText(8, 1, "水面线起始点X0");
  AddText(9, 1, "水面线起始点Y0");
  if (line) {
    c = AddInt(7, 2, &d.m_nShuiXianShu);
    // The limit sets the accepted range; the list below it merely offers common counts.
    c->SetLimit(1, CSlipcalData::kMaxSegments);
    c->SetSelectList(kCountSuggestions);
    CString tip = d.NeedDrawdownWaterLine() ? "注意：交互降落后水面线信息\n" : "注意：\n";
    tip += "坡面线首末两端以外的水面按水平延伸，无需输入。";
    c->SetTiShi(tip);
    AddFloat(8, 2, &d.m_fShuiXianX0, "%.3f")->SetTiShi(kLevelTip);
    AddFloat(9, 2, &d.m_fShuiXianY0, "%.3f")->SetTiShi(kLevelTip);
  } else {
    for (int r = 7; r <= 9; ++r) AddText(r, 2, "---");
  }
  SetHangNum(9);
  return 1;
}

// The line before drawdown has its own count, start point and segments, so edits here leave the
// current line alone. Only the water switch decides between cells and dashes; the period is not
// consulted.
int CTabShuiCanShu::FillBefore() {
  CSlipcalData& d = *m_pData;
  LabelValueColumns(110, 170, kSeveralRows);
  AddReact(5, WM_INPUT_REDRAW, 0);
  AddReact(5, WM_INPUT_CHANGED, 1);
  AddText(1, 1, "水面线段数");
  AddText(2, 1, "水面线起始点X1");
  AddText(3, 1, "水面线起始点Y1");
  if (d.m_bKaoLvShui) {
    CETCell* c = AddInt(1, 2, &d.m_nShuiXianQianShu);
    c->SetLimit(1, CSlipcalData::kMaxSegments);
    c->SetSelectList(kCountSuggestions);
    c->SetTiShi("注意：交互降落前水面线信息\n坡面线首末两端以外的水面按水平延伸，无需输入。");
    AddFloat(2, 2, &d.m_fShuiXianQianX0, "%.3f")->SetTiShi(kLevelTip);
    AddFloat(3, 2, &d.m_fShuiXianQianY0, "%.3f")->SetTiShi(kLevelTip);
  } else {
    for (int r = 1; r <= 3; ++r) AddText(r, 2, "---");
  }
  SetHangNum(3);
  return 1;
}

int CTabShuiMianXian::ReSetCellData() {
  CSlipcalData& d = *m_pData;
  ClearEasyTable();
  // Six edges bound five columns, one for each title; -1 ends the list.
  int pos[] = {0, 35, 95, 160, 215, 280, -1};
  const char* const titles[] = {"折线\n序号", "水平投影\n长(m)", "竖向投影\n长(m)", "坡线\n长(m)", "坡线仰角\n(度)"};
  const bool construction = IsConstructionCase(d);
  // The stored count is bounded again before it drives the loop, so a value outside the range
  // cannot index past the segments: -2 gives no rows.
  const int n = construction ? 0 : std::clamp(m_bQian ? d.m_nShuiXianQianShu : d.m_nShuiXianShu, 0, CSlipcalData::kMaxSegments);
  IniEasyTable(kSeveralRows, 0, pos, titles);
  SetTitleHeight(35);
  AddReact(5, WM_INPUT_REDRAW, 0);
  // Without water the rows remain visible but locked, unlike the construction case, which has
  // none.
  const int state = d.m_bKaoLvShui && !construction ? 1 : 2;
  CWDXianDuan* segs = m_bQian ? d.m_ShuiXianQian : d.m_ShuiXian;
  for (int i = 0; i < n; ++i) {
    const int row = i + 1;
    AddText(row, 1, "%d", row);
    CETCell* dx = AddFloat(row, 2, &segs[i].m_fDx, "%.3f");
    // A segment may be vertical (0) but never runs backwards; the rise has no such limit, as the
    // water line may fall.
    dx->SetLimit(0.0f, 10000000.0f);
    dx->AddReact(4);
    CETCell* dy = AddFloat(row, 3, &segs[i].m_fDy, "%.3f");
    dy->AddReact(4);
    dx->SetState(state);
    dy->SetState(state);
    // Length and angle are text worked out during the fill, so they follow an edit only when the
    // grid is filled again. A segment of 3 by 4 shows 5.000 and 53.130, the factor turning radians
    // into degrees.
    AddText(row, 4, "%.3f", get_dist(0.0f, 0.0f, segs[i].m_fDx, segs[i].m_fDy));
    AddText(row, 5, "%.3f", get_line_angle(0.0f, 0.0f, segs[i].m_fDx, segs[i].m_fDy) * 57.295776f);
  }
  SetHangNum(n);
  return 1;
}
