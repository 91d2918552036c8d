/*
 * Turns the rock slope items into editable grids and writes accepted edits back into the same
 * items. The cell-list tables rebuild their cells in ReSetCellData, which also brings dependent
 * fields such as the last unit's rise into line, so it has to run again when a count, method or
 * target changes. The computed tables keep no copy of the values: GetHangLieString works each cell
 * out from the item, CanEdit looks for "---" in that same text, and DealChangeData checks the
 * typed value and then tells the parent. Their row counts are fixed in InitialAllData.
 */
#include "tables/RockTables.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <iterator>

using namespace rock_tables;

const char rock_tables::kSeismicHint[] =
    "水平加速度(g)   地震基本烈度值\n    <0.05             <Ⅵ\n     0.05              Ⅵ\n     0.10              Ⅶ\n"
    "     0.15              Ⅶ\n     0.20              Ⅷ\n     0.30              Ⅷ\n   >=0.40            >=Ⅸ\n";

namespace {

// The position equals the stored flag, 0 for no and 1 for yes, so cells bound to an int can use it
// directly. kYesNo has the opposite order and serves only the combos, whose choice is matched by
// its wording.
constexpr const char* kNoYes[] = {"否", "是"};
// Upper limit for cells where only the lower end matters.
constexpr float kBig = 1e10f;

// The safety-factor hints of the anchor settings tables.
const char kKbHint[] =
    "参照规范: 《建筑边坡工程技术规范 GB 50330-2013》\n表8.2.2  锚杆杆体抗拉安全系数\n"
    "┌────────┬──────┬──────┐\n│边坡工程安全等级│ 临时性锚杆 │ 永久性锚杆 │\n"
    "├────────┼──────┼──────┤\n│      一级      │    1.8     │    2.2     │\n"
    "│      二级      │    1.6     │    2.0     │\n│      三级      │    1.4     │    1.8     │\n"
    "└────────┴──────┴──────┘\n------------------------------------------\n"
    " 8.2.5规定：永久性锚杆抗震验算时，其安全系数应按0.8折减。";
const char kKHint[] =
    "参照规范: 《建筑边坡工程技术规范 GB 50330-2013》\n表8.2.3-1  岩土锚杆锚固体抗拔安全系数\n"
    "┌────────┬──────┬──────┐\n│边坡工程安全等级│ 临时性锚杆 │ 永久性锚杆 │\n"
    "├────────┼──────┼──────┤\n│      一级      │    2.0     │    2.6     │\n"
    "│      二级      │    1.8     │    2.4     │\n│      三级      │    1.6     │    2.2     │\n"
    "└────────┴──────┴──────┘\n------------------------------------------\n"
    " 8.2.5规定：永久性锚杆抗震验算时，其安全系数应按0.8折减。";
const char kBondHint[] =
    "    钢筋与砂浆间的粘结强度设计值\n    参见《建筑边坡工程技术规范》GB50330-2013\n"
    "表8.2.4 钢筋、钢绞线与砂浆之间的粘结强度设计值fb\n"
    "┌──────────────┬─────────────┐\n│                            │   水泥砂浆或水泥结石体强度等级 │\n"
    "│          锚杆类型          ├────┬────┬────┤\n│                            │  M25   │  M30   │  M35   │\n"
    "├──────────────┼────┼────┼────┤\n"
    "│水泥砂浆与螺旋钢筋建的粘结强度设计值fb│  2.10  │  2.40  │  2.70  │\n"
    "│水泥砂浆与钢绞线、高强钢丝间的粘结强度设计值fb│  2.75  │  2.95  │  3.40  │\n"
    "└──────────────┴────┴────┴────┘\n"
    "注：1 当采用二根钢筋点焊成束的做法时，粘结强度应乘0.85折减系数；\n"
    "    2 当采用三根钢筋点焊成束的做法时，粘结强度应乘0.70折减系数；\n"
    "    3 成束钢筋的根数不应超过三根，钢筋截面总面积不应超过锚孔面积的20%。\n"
    "      当锚固段钢筋和注浆材料采用特殊设计，并经试验验证锚固效果良好时，\n"
    "      可适当增加锚筋用量。\n";
// The values are in kPa, the unit of the column that shows this hint, so they can be typed as they
// stand.
const char kFrbHint[] =
    "参见《建筑边坡工程技术规范》GB50330-2013\n表8.2.3-2 岩石与锚固体极限粘结强度标准值\n"
    "┌──────┬───────┐\n│  岩石类别  │ frbk值(kPa)  │\n├──────┼───────┤\n"
    "│   极软岩   │   270～360   │\n│    软岩    │   360～760   │\n│   较软岩   │   760～1200  │\n"
    "│   较硬岩   │  1200～1800  │\n│   坚硬岩   │  1800～2600  │\n└──────┴───────┘\n"
    "注：1 适用于注浆强度等级为M30；\n    2 仅适用于初步设计，施工时应通过试验检验；\n"
    "    3 岩体结构面发育时，取表中下限值；\n    4 岩石类别应根据天然单轴抗压强度fr划分：fr＜5MPa为极软岩，\n"
    "      5MPa≤fr＜15MPa为软岩，15MPa≤fr＜30MPa，30MPa≤fr＜60MPa为较硬岩，\n      fr60MPa为坚硬岩。\n";

// fmt must hold exactly one floating-point conversion. Float fields widen to double at the call.
CString Fmt(const char* fmt, double v) {
  CString s;
  s.Format(fmt, v);
  return s;
}
CString Int(int v) {
  CString s;
  s.Format("%d", v);
  return s;
}

// The index of text in a list, or -1.
template <std::size_t N>
int IndexOf(const char* const (&list)[N], const CString& text, int count = int(N)) {
  // count can stop the search early: with 4 for the plane methods the fifth name is never reached
  // and gives -1. The test against N keeps a larger count inside the array.
  for (int i = 0; i < count && i < int(N); ++i)
    if (text == list[i]) return i;
  return -1;
}

// Writes the clamped value back into the field as well as returning it, so a wrong index in an
// item is repaired for good: 7 in the range 0 to 4 is stored as 4.
int Clamp(int& v, int low, int high) { return v = std::clamp(v, low, high); }

}  // namespace

// ============================================================== complex item

int CRockMethodTable::ReSetCellData() {
  // Built from nothing each time because rows come and go with the target. r counts on through the
  // optional rows, so what follows them needs no fixed numbers.
  ClearEasyTable();
  const int pos[] = {0, 180, 360, -1};
  IniEasyTable(2, 0, pos, nullptr);
  AddReact(5, kSketchChanged, 0, 0);
  AddReact(5, kCellsChanged, 0, 0);
  if (!m_pItem) return 1;
  CRockComplexItem& d = *m_pItem;
  int r = 1;
  AddText(r, 1, "计算方法");
  AddInt(r++, 2, &d.m_nMethod, 3, kComplexMethods);
  AddText(r, 1, "计算目标");
  AddInt(r++, 2, &d.m_nTarget, 3, kComplexTargets);
  AddText(r, 1, "边坡高度(m)");
  AddFloat(r++, 2, &d.m_fSlopeHeight, "%.3f")->SetLimit(0, kBig);
  AddText(r, 1, "是否考虑地震作用");
  // The earthquake is asked for only under target 0. For the others the row is plain text bound to
  // no field, so the stored switch survives a change of target and back.
  if (d.m_nTarget != 0) {
    AddText(r++, 2, "---");
  } else {
    AddCheck(r++, 2, &d.m_bSeismic, kNoYes)->SetTiShi(kSeismicHint);
    // The vertical force goes only with the horizontal one. It is cleared before the vertical rows
    // are built, so the coefficient further down already finds 0 and is locked.
    if (!d.m_bSeismic) d.m_bVertSeismic = 0;
  }
  const char* seis[] = {"├地震加速度系数", "├地震作用综合系数", "└抗震重要性系数"};
  float* seisValue[] = {&d.m_fSeisAccel, &d.m_fSeisFactor, &d.m_fSeisImportance};
  for (int i = 0; i < 3; ++i, ++r) {
    AddText(r, 1, "%s", seis[i]);
    // Both tests are needed: m_bSeismic may still be 1 from target 0 while another target is
    // chosen.
    if (!d.m_bSeismic || d.m_nTarget != 0) AddText(r, 2, "---");
    else AddFloat(r, 2, seisValue[i], "%.3f")->SetLimit(0, kBig);
  }
  AddText(r, 1, "├是否考虑竖向地震力");
  CETCell* vert = AddCheck(r++, 2, &d.m_bVertSeismic, kNoYes);
  // Locked only when target 0 has its seismic switch off. Under the other targets the vertical
  // switch stays open, whatever the hidden seismic flag holds.
  if (!d.m_bSeismic && d.m_nTarget == 0) vert->SetState(0);
  else vert->SetTiShi("考虑竖向地震力,即考虑水平地震力和竖向地震力共同作用\n");
  AddText(r, 1, "└竖向地震加速度系数");
  CETCell* vertCoef = AddFloat(r++, 2, &d.m_fVertSeisCoef, "%.3f");
  vertCoef->SetLimit(0, 0.5f);
  if (!d.m_bVertSeismic) vertCoef->SetState(0);
  else vertCoef->SetTiShi("竖向地震力＝竖向地震加速度系数×条块重量\n");
  // This extra row moves both search bounds down by one, from rows 10 and 11 to 11 and 12.
  if (d.m_nTarget == 1) {
    AddText(r, 1, "给定安全系数");
    AddFloat(r++, 2, &d.m_fGivenFs, "%.3f")->SetLimit(0, kBig);
  } else {
    vertCoef->AddReact(4);
  }
  static const char kSearchHint[] =
      "本软件通过迭代求解安全系数，\n须给定安全系数迭代范围。可先\n采用较大范围搜索，再逐步缩小，\n提高精度。注意：最小值不宜太\n"
      "接近于零。\n";
  // Methods 0 and 1 lock the search bounds under target 1 alone. Method 2 locks them under target
  // 1 with either scheme and under target 0 with scheme 1. Target 2 leaves them open in every
  // method, since its curve runs over that range.
  bool boundsFixed;
  if (d.m_nMethod == 2)
    boundsFixed = (d.m_nTarget == 1 && d.m_nIterScheme == 0) || (d.m_nTarget != 2 && d.m_nIterScheme == 1);
  else
    boundsFixed = d.m_nTarget == 1;
  // After the loop this is the cell of the maximum, which is handled further when no step row
  // follows it.
  CETCell* upper = nullptr;
  for (int i = 0; i < 2; ++i, ++r) {
    AddText(r, 1, i == 0 ? "安全系数搜索范围的最小值" : "安全系数搜索范围的最大值");
    CETCell* c = AddFloat(r, 2, i == 0 ? &d.m_fFsFrom : &d.m_fFsTo, "%.3f");
    c->SetLimit(0, kBig);
    c->SetTiShi(kSearchHint);
    if (boundsFixed) c->SetState(0);
    upper = c;
  }
  if (d.m_nTarget == 2) {
    AddText(r, 1, "安全系数计算时步");
    CETCell* c = AddFloat(r++, 2, &d.m_fFsStep, "%.3f");
    c->SetLimit(0, kBig);
    c->SetTiShi("用于计算k-kc关系曲线。");
  } else {
    upper->AddReact(4);
  }
  AddText(r, 1, "坡线线段");
  CETCell* seg = AddInt(r, 2, &d.m_nSegCount);
  seg->SetLimit(1, kMaxSegments);
  seg->SetTiShi("边坡坡面线段数，取值范围1~30。");
  // r was not advanced past the segment row, so it is the number of rows: 12 under target 0, 13
  // under targets 1 and 2.
  SetHangNum(r);
  return 1;
}

// Two settings share a row: labels stand in columns 1 and 3, their values in 2 and 4.
int CRockUnitSettingsTable::ReSetCellData() {
  ClearEasyTable();
  const int pos[] = {0, 95, 195, 285, 365, -1};
  IniEasyTable(2, 0, pos, nullptr);
  AddReact(5, kSketchChanged, 0, 0);
  AddReact(5, kCellsChanged, 0, 0);
  if (!m_pItem) return 1;
  CRockComplexItem& d = *m_pItem;
  AddText(1, 1, "结构单元数");
  // With at least two units there is at least one inner plane, as that grid has one row less than
  // there are units.
  AddInt(1, 2, &d.m_nUnitCount)->SetLimit(2, kMaxUnits);
  // A new count makes another unit the last one, and its rise must meet the slope before the
  // sketch or the unit grid uses it.
  d.FitLastUnitToSlope();
  AddText(1, 3, "是否考虑水作用");
  AddInt(1, 4, &d.m_bWater, 2, kNoYes);
  static const char* kWaterPlaces[] = {"结构面水", "内部结构面水"};
  AddText(2, 1, "水作用位置");
  // Index 0 puts the water behind the sliding plane, 1 into the inner planes. The other grids
  // compare with these numbers, so the order of the names must stay.
  CETCell* place = AddInt(2, 2, &d.m_bInnerWater, 2, kWaterPlaces);
  place->SetTiShi(
      "注意：\n   1.当选择\"结构面水\",表示不考虑内部结构面的水作用,而考虑结构面后水的作用；\n   2.当选择\"内部结构面水\""
      ",表示考虑内部结构面的水作用,不考虑结构面后水的作用。\n");
  // Locked, not cleared: the place chosen earlier is there again when water is switched back on.
  if (!d.m_bWater) place->SetState(0);
  AddText(2, 3, "地下水埋深(m)");
  CETCell* depth = AddFloat(2, 4, &d.m_fGroundWaterDepth, "%.3f");
  depth->SetLimit(0, kBig);
  depth->SetTiShi("此处地下水埋深为相对坡后地面深度");
  // The ground water depth matters only for water behind the plane, that is with water on and
  // place 0.
  if (!(d.m_bWater && d.m_bInnerWater == 0)) depth->SetState(0);
  SetHangNum(2);
  return 1;
}

int CRockUnitTable::ReSetCellData() {
  ClearEasyTable();
  SetTitleHeight(42);
  const int pos[] = {0, 30, 95, 160, 210, 260, 310, 365, -1};
  static const char* kTitles[] = {"单元", "水平投影\n(m)", "竖向投影\n(m)", "倾角\n(°)", "粘聚力\n(kPa)",
                                  "内摩擦角\n(°)", "水压力\n调整系数"};
  IniEasyTable(2, 0, pos, kTitles);
  if (!m_pItem) return 1;
  CRockComplexItem& d = *m_pItem;
  // A local copy keeps the loop inside the unit array even if the stored count is out of range;
  // the item's own count is not changed here.
  const int n = std::clamp(d.m_nUnitCount, 0, kMaxUnits);
  float xs = 0, ys = 0;
  for (int r = 1; r <= n; ++r) {
    CRockUnit& u = d.m_Units[r - 1];
    AddText(r, 1, "%d", r);
    CETCell* dx = AddFloat(r, 2, &u.fDx, "%.3f");
    dx->SetLimit(0, kBig);
    dx->AddReact(5, kSketchChanged, 0, 0);
    dx->AddReact(5, kCellsChanged, 0, 0);
    // Only the first n - 1 rises are input. With 2 units, row 1 takes a rise and row 2 shows a
    // computed one.
    if (r < n) {
      CETCell* dy = AddFloat(r, 3, &u.fDy, "%.3f");
      dy->AddReact(5, kSketchChanged, 0, 0);
      dy->AddReact(5, kCellsChanged, 0, 0);
    } else {
      // The last unit ends on the slope surface: its rise is not the engineer's to give.
      u.fDy = d.LastUnitRiseOnSlope();
      AddText(r, 3, "%.3f", double(u.fDy));
    }
    // Worked out after the rise is settled, so the last row shows the angle of the fitted rise. A
    // rise equal to the width gives 45.0.
    AddText(r, 4, "%.1f", double(GetVectorAngle(u.fDx, u.fDy)));
    AddFloat(r, 5, &u.fC, "%.1f")->SetLimit(0, kBig);
    AddFloat(r, 6, &u.fPhi, "%.1f")->SetLimit(0, 89.9f);
    CETCell* w = AddFloat(r, 7, &u.fWaterFactor, "%.2f");
    w->SetLimit(0, kBig);
    w->SetTiShi("请交互此结构面上的静水压力调整系数");
    // The factor adjusts the water pressure on the sliding plane, so it is closed without water
    // and when the water stands in the inner planes.
    if (!d.m_bWater || d.m_bInnerWater == 1) w->SetState(0);
    xs += u.fDx;
    ys += u.fDy;
  }
  SetHangNum(n);
  return 1;
}

// Any edit of a unit row can move the x at which the last unit ends, so its rise is fitted again.
// A row outside the grid is ignored, and so is one whose width is negative, which gives no usable
// end point.
void CRockUnitTable::AfterDataChange(int hang, int) {
  if (!m_pItem || hang < 1 || hang > GetHangNum()) return;
  if (m_pItem->m_Units[hang - 1].fDx >= 0) m_pItem->FitLastUnitToSlope();
}

// Row r edits the inner-plane fields stored with unit r. The last unit has no such plane and gets
// no row.
int CRockInnerPlaneTable::ReSetCellData() {
  ClearEasyTable();
  SetTitleHeight(22);
  const int pos[] = {0, 30, 115, 195, 285, 365, -1};
  static const char* kTitles[] = {"序号", "δi+1(°)", "粘聚力(kPa)", "内摩擦角(°)", "裂隙水埋深(m)"};
  IniEasyTable(2, 0, pos, kTitles);
  if (!m_pItem) return 1;
  CRockComplexItem& d = *m_pItem;
  // The lower bound is 1, not 0, so the row count n - 1 cannot become negative.
  const int n = std::clamp(d.m_nUnitCount, 1, kMaxUnits);
  for (int r = 1; r < n; ++r) {
    CRockUnit& u = d.m_Units[r - 1];
    AddText(r, 1, "%d", r);
    CETCell* delta = AddFloat(r, 2, &u.fDelta, "%.1f");
    delta->SetLimit(-90, 90);
    delta->AddReact(5, kSketchChanged, 0, 0);
    delta->AddReact(5, kCellsChanged, 0, 0);
    delta->SetTiShi("请交互内部结构面倾角");
    AddFloat(r, 3, &u.fCi, "%.1f")->SetLimit(0, kBig);
    AddFloat(r, 4, &u.fPhii, "%.1f")->SetLimit(0, 90);
    CETCell* depth = AddFloat(r, 5, &u.fFissureDepth, "%.3f");
    depth->SetLimit(0, kBig);
    depth->AddReact(5, kSketchChanged, 0, 0);
    // Open in just the case where the unit grid locks its pressure factor because of the inner
    // water. At most one of the two can be edited at a time.
    if (!(d.m_bWater && d.m_bInnerWater == 1)) depth->SetState(0);
  }
  SetHangNum(n - 1);
  return 1;
}

// The loads have no limits because their sign carries the direction: positive is to the left and
// downwards.
int CRockUnitLoadTable::ReSetCellData() {
  ClearEasyTable();
  SetTitleHeight(22);
  const int pos[] = {0, 30, 195, 365, -1};
  static const char* kTitles[] = {"单元", "水平荷载(kN)", "竖向荷载(kN)"};
  IniEasyTable(2, 0, pos, kTitles);
  AddReact(5, kSketchChanged, 0, 0);
  AddReact(5, kCellsChanged, 0, 0);
  if (!m_pItem) return 1;
  const int n = std::clamp(m_pItem->m_nUnitCount, 0, kMaxUnits);
  for (int r = 1; r <= n; ++r) {
    CRockUnit& u = m_pItem->m_Units[r - 1];
    AddText(r, 1, "%d", r);
    AddFloat(r, 2, &u.fH, "%.1f")->SetTiShi("水平荷载方向：水平向左为正");
    AddFloat(r, 3, &u.fV, "%.1f")->SetTiShi("竖向荷载方向：竖直向下为正");
  }
  SetHangNum(n);
  return 1;
}

// ============================================================== anchors

namespace {
// The tendon's text in its normal form: a strand diameter is brought onto the
// strands made, a text that cannot be read is written again from the tendon.
void NormaliseTendon(CAnchorBar& bar) {
  // The result is not looked at: whether the text was readable or not, the next line writes it
  // anew from what the tendon then holds.
  bar.FromString(bar.strText.GetString());
  bar.strText = bar.ToString();
}
}  // namespace

// When the item takes no anchors the whole grid is locked, but the rows are still built, so the
// stored anchors remain visible. The row count follows m_nAnchorCount, held inside the array.
int CRockAnchorTable::ReSetCellData() {
  SetTableState(m_pItem && m_pItem->UsesAnchors() ? 1 : 0);
  ClearEasyTable();
  SetTitleHeight(35);
  const int pos[] = {0, 20, 60, 110, 165, 210, 260, 310, 360, 410, 460, 510, -1};
  static const char* kTitles[] = {"编\n号",           "支护\n类型",       "水平间距\n(m)", "竖向间距\n(m)",
                                  "入射角\n(°)",      "自由段长\n度(m)",  "锚固段长\n度(m)", "锚固段直\n径(mm)",
                                  "配筋",             "锚筋fy\n(MPa)",    "筋浆强度\nfb(kPa)"};
  IniEasyTable(5, 0, pos, kTitles);
  AddReact(5, kSketchChanged, 0, 0);
  if (!m_pItem) return 1;
  CPlanarRockBase& d = *m_pItem;
  static const char* kKinds[] = {"锚杆", "锚索"};
  // In a design run the inclination, bond length and tendon are not input, and their cells are
  // locked below. Spacings, free length and diameter stay open.
  const bool design = !d.IsNotAnchorDesign();
  const int n = std::clamp(d.m_nAnchorCount, 0, kMaxAnchors);
  for (int i = 0; i < n; ++i) {
    CRockAnchor& a = d.m_Anchors[i];
    const int r = i + 1;
    AddText(r, 1, "%d", r);
    CETCell* kind = AddInt(r, 2, &a.bar.nType, 2, kKinds);
    kind->SetTiShi(
        "锚杆与锚索在此处的区别：\n锚杆配筋交互（或计算）钢筋；\n锚索配筋交互（或计算）钢绞线；\n注：锚索要交互钢绞线抗拉强度。\n");
    NormaliseTendon(a.bar);
    kind->AddReact(4);
    CETCell* c = AddFloat(r, 3, &a.fHSpacing, "%.3f");
    c->SetLimit(0, 1000000);
    c->SetTiShi("在垂直于计算截面方向上锚杆(索)的间距。");
    c = AddFloat(r, 4, &a.fVSpacing, "%.3f");
    c->SetLimit(0, 1000000);
    c->SetTiShi("在竖直方向上锚杆(索)的间距。对于第一道\n锚杆(索)为坡角到该道锚杆(索)的竖向距离。\n");
    c = AddFloat(r, 5, &a.fAngle, "%.1f");
    c->SetLimit(-90, 90);
    if (design) c->SetState(0);
    AddFloat(r, 6, &a.fFreeLength, "%.3f")->SetLimit(0, 1000000);
    c = AddFloat(r, 7, &a.fBondLength, "%.3f");
    c->SetLimit(0, 1000000);
    c->SetTiShi("实际计算中取在结构面以外的有效的锚固长度。\n");
    if (design) c->SetState(0);
    AddInt(r, 8, &a.nDiameter)->SetLimit(0, 1000000);
    CString hint = "注：\n";
    // The hint depends on bar or strand, so a change of the type in column 2 needs the row built
    // again.
    if (a.bar.nType == 0)
      hint += "   1. 交互锚杆中钢筋的根数、级别和直径。\n   2. 如: 2D20表示2根直径为20mm的HRB335钢筋。\n"
              "      d = HPB300  D = HRB335  E = HRB400   F = RRB400\n"
              "      G = HRB500  P = HRBF335 Q = HRBF400  R = HRBF500\n";
    else
      hint += "   1. 交互锚索中钢绞线的根数、字符s和直径。\n   2. 钢绞线输入方式如：5s12.7，两种钢绞线的直径分别如下：\n"
              "      1×3 ：8.6,10.8,12.9；\n      1×7 ：9.5,12.7,15.2,17.8,21.6。\n";
    hint += "   3. 计算锚杆(索)的抗拉承载力时,若钢筋的抗拉强度\n      设计值大于锚杆锚固强度,则按锚固强度计算,否则\n"
            "      按钢筋强度计算。\n";
    NormaliseTendon(a.bar);
    c = AddCString(r, 9, &a.bar.strText);
    c->SetTiShi(hint.GetString());
    if (design) c->SetState(0);
    c->AddReact(4);
    c = AddFloat(r, 10, &a.fFy, "%.1f");
    c->SetLimit(0, 1000000);
    c->SetTiShi("锚筋或者预应力钢绞线抗拉强度设计值\n");
    // A bar's strength follows from its grade unless the engineer chose to type it. For strands
    // the cell stays open, whatever that switch says.
    if (d.m_bUserBarStrength == 0 && a.bar.nType == 0) c->SetState(0);
    c = AddFloat(r, 11, &a.fFb, "%.1f");
    c->SetLimit(0, 1000000);
    c->SetTiShi(kBondHint);
  }
  SetHangNum(n);
  return 1;
}

void CRockAnchorTable::DealChangeData(int hang, int lie, CString str) {
  // Only the tendon text needs a check of its own. The other columns go straight to the base
  // class, where the limits set on the cells apply.
  if (m_pItem && lie == 9 && hang >= 1 && hang <= std::clamp(m_pItem->m_nAnchorCount, 0, kMaxAnchors)) {
    // The text is tried on a copy, so a refused one changes nothing in the item. The copy comes
    // from the row's own tendon and so carries its type, bar or strand.
    CAnchorBar typed = m_pItem->m_Anchors[hang - 1].bar;
    if (typed.FromString(str.GetString()) != 1) {
      CString text;
      text.Format("“%s”的输入值 %s 不能采用：根数须在 0 ~ %d 之内，直径须为所用钢筋或钢绞线的直径，原值保留 !",
                  GetTitle(lie).GetString(), str.GetString(), CAnchorBar::kMaxCount);
      AfxMessageBox(text, MB_OK | MB_ICONWARNING);
      // Draws the cell again, so the stored tendon replaces the refused text.
      InvalidateCell(hang, lie);
      return;
    }
  }
  CEasyTableWnd::DealChangeData(hang, lie, str);
}

namespace {
// Rows 1 to 3 of both anchor settings tables; the anchor-count cell last.
CETCell* AnchorFactorRows(CEasyTableWnd& t, CPlanarRockBase& d, float kbLow, bool editable) {
  // Clears the grid first, so a caller may add its rows 4 and on only after this call. d must come
  // from a valid item; both callers return earlier without one.
  t.ClearEasyTable();
  const int pos[] = {0, 200, 365, -1};
  t.IniEasyTable(5, 0, pos, nullptr);
  t.AddReact(5, kSketchChanged, 0, 0);
  t.AddText(1, 1, "锚杆杆体抗拉安全系数Kb");
  CETCell* kb = t.AddFloat(1, 2, &d.m_fKb, "%.2f");
  // The lower end differs between the tables: 0.001 for the complex item, 0.01 for the simple one.
  kb->SetLimit(kbLow, 1000);
  kb->SetTiShi(kKbHint);
  kb->SetState(editable ? 1 : 0);
  t.AddText(2, 1, "锚固体抗拔安全系数K");
  CETCell* k = t.AddFloat(2, 2, &d.m_fK, "%.2f");
  k->SetLimit(0.01f, 1000);
  k->SetTiShi(kKHint);
  k->SetState(editable ? 1 : 0);
  t.AddText(3, 1, "锚杆(索)道数");
  CETCell* count = t.AddInt(3, 2, &d.m_nAnchorCount);
  count->SetLimit(0, kMaxAnchors);
  count->SetTiShi("锚杆(索)道数，取值范围为0~50。\n");
  t.AddReact(5, kCellsChanged, 0, 0);
  // Returned so that the caller can set its state: the factor table locks it for methods without
  // anchors, the design table leaves it as it is.
  return count;
}
}  // namespace

int CRockAnchorFactorTable::ReSetCellData() {
  if (!m_pItem) {
    ClearEasyTable();
    return 1;
  }
  CRockComplexItem& d = *m_pItem;
  // The factors mean something only with a method that takes anchors and at least one anchor
  // entered.
  const bool editable = d.UsesAnchors() && d.m_nAnchorCount > 0;
  CETCell* count = AnchorFactorRows(*this, d, 0.001f, editable);
  // Depends on the method alone. If it asked for an anchor as the factors do, a count of 0 could
  // never be raised again.
  count->SetState(d.UsesAnchors() ? 1 : 0);
  AddText(4, 1, "交互锚杆钢筋的抗拉强度");
  CETCell* user = AddCheck(4, 2, &d.m_bUserBarStrength);
  // The switch opens or locks the strength cells of the anchor grid, so the tables have to be
  // built again after it.
  user->AddReact(5, kCellsChanged, 0, 0);
  user->SetState(editable ? 1 : 0);
  SetHangNum(4);
  return 1;
}

int CRockAnchorDesignTable::ReSetCellData() {
  if (!m_pItem) {
    ClearEasyTable();
    return 1;
  }
  CRockPlaneItem& d = *m_pItem;
  const bool editable = d.UsesAnchors() && d.m_nAnchorCount > 0;
  AnchorFactorRows(*this, d, 0.01f, editable);
  const bool notDesign = d.IsNotAnchorDesign() != 0;
  // The three design cells need a design run and at least one anchor: outside a design run they
  // are 0, inside one they follow editable.
  const int designState = notDesign ? 0 : (editable ? 1 : 0);
  AddText(4, 1, "锚杆(索)入射角(°)");
  CETCell* angle = AddFloat(4, 2, &d.m_fAnchorAngle, "%.1f");
  angle->SetTiShi("锚杆(索)设计时所有的锚杆的入射角。\n");
  angle->SetState(designState);
  AddText(5, 1, "锚杆钢筋级别");
  // The grade is repaired only while its cell is live, so 9 becomes 8 in a design run and stays
  // untouched otherwise. It is done before the cell is bound to the field.
  if (!notDesign && editable) Clamp(d.m_nBarGrade, 1, 8);
  CETCell* grade = Add_ZongJin_JiBie(5, 2, &d.m_nBarGrade, 0, 0);
  grade->SetTiShi("锚杆设计时锚杆的钢筋级别。\n");
  grade->SetState(designState);
  AddText(6, 1, "锚固构造长度(m)");
  CETCell* bond = AddFloat(6, 2, &d.m_fMinBondLength, "%.3f");
  bond->SetTiShi("锚杆(索)设计时锚固长度的最小值。\n");
  bond->SetState(designState);
  AddText(7, 1, "交互锚杆钢筋的抗拉强度");
  CETCell* user = AddCheck(7, 2, &d.m_bUserBarStrength);
  user->AddReact(5, kCellsChanged, 0, 0);
  user->SetState(editable ? 1 : 0);
  SetHangNum(7);
  return 1;
}

// ============================================================== simple planar basic table

CRockPlaneBasicTable::~CRockPlaneBasicTable() {
  // The table owns the combos made in OnCreate. Each window is destroyed before its object is
  // deleted. A table that never had a window holds null pointers here, and the loop passes over
  // them.
  for (CTabCombo*& c : m_combos) {
    if (c && c->m_hWnd) c->DestroyWindow();
    delete c;
    c = nullptr;
  }
}

// A failure of the base class ends the creation before any combo exists. Otherwise five lists are
// made as children of the grid, and the index k of each is its ComboKind less 1, so the order of
// the fill calls must match that numbering.
int CRockPlaneBasicTable::OnCreate(LPCREATESTRUCT cs) {
  if (CTableWnd::OnCreate(cs) == -1) return -1;
  const auto fill = [this](int k, const char* const* names, int n) {
    auto* c = new CTabCombo;
    c->Create(0x0003 /* drop-down list */ | WS_VSCROLL | WS_TABSTOP, CRect(0, 0, 30, 30), this, UINT(2000 + k));
    for (int i = 0; i < n; ++i) c->AddString(names[i]);
    m_combos[size_t(k)] = c;
  };
  // Four of the five names are offered, the same number at which DealChangeData stops its search.
  fill(0, kPlaneMethods, 4);
  fill(1, kPlaneLeTargets, 7);
  fill(2, kPlanePressureTargets, 2);
  fill(3, kYesNo, 2);
  fill(4, kWeightMethods, 2);
  return 0;
}

// The 18 rows stay whatever the method is. Rows 5 to 11 change their meaning, not their number.
void CRockPlaneBasicTable::InitialAllData() {
  SetLieWidth({150, 215});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = 18;
}

void CRockPlaneBasicTable::DrawTitle(CDC* pDC) { DrawBmpTitle(pDC, 0); }

// Depends on the stored method, because the same row may be a choice or a number: row 8 is yes/no
// for methods 0 and 3, the weight method for method 1 and a typed unit weight for method 2.
int CRockPlaneBasicTable::ComboKind(int hang, int lie) const {
  if (!m_pItem || lie != 2) return 0;
  const int m = m_pItem->m_nMethod;
  if (hang == 1) return 1;
  if (hang == 2) return m != 0 ? 3 : 2;
  if (hang == 12) return 4;
  if ((hang == 8 || hang == 10) && (m == 0 || m == 3)) return 4;
  if (hang == 8 && m == 1) return 5;
  return 0;
}

int CRockPlaneBasicTable::UseCombo(int hang, int lie) { return ComboKind(hang, lie) ? 1 : 0; }

// Gives null for a cell without a list, and for any cell while the window has not been created.
// ComboKind counts from 1, the array from 0.
CComboBox* CRockPlaneBasicTable::GetComboPtr(int hang, int lie) {
  const int k = ComboKind(hang, lie);
  return k ? m_combos[size_t(k - 1)] : nullptr;
}

// The index is not used: the combo's current text is the answer, cut to 190 bytes. DealChangeData
// matches choices by their wording, so the names must be the same in both places.
CString CRockPlaneBasicTable::GetComboText(int hang, int lie, int) {
  CComboBox* c = GetComboPtr(hang, lie);
  if (!c || !c->m_hWnd) return CString();
  CString text;
  c->GetWindowText(text);
  return text.Left(190);
}

// The other methods lean on this text: CanEdit looks for "---" in it, and Take names a refused
// field by column 1. A row that moves here must move in DealChangeData or DealMethodRows too.
CString CRockPlaneBasicTable::GetHangLieString(int hang, int lie) {
  if (!m_pItem || hang < 1 || hang > 18 || lie < 1 || lie > 2) return CString();
  CRockPlaneItem& d = *m_pItem;
  // The three clamps change the item although this is a read. They must come first, since the
  // indices pick names from fixed arrays just below.
  Clamp(d.m_nMethod, 0, 4);
  Clamp(d.m_nLeTarget, 0, 6);
  Clamp(d.m_nPressureTarget, 0, 1);
  const int m = d.m_nMethod, t = d.m_nLeTarget;
  const bool label = lie == 1;
  switch (hang) {
    case 1: return label ? "计算方法" : kPlaneMethods[m];
    case 2: return label ? "计算目标" : (m != 0 ? kPlanePressureTargets[d.m_nPressureTarget] : kPlaneLeTargets[t]);
    case 3: return label ? CString("边坡高度H(m)") : Fmt("%.3f", d.m_fSlopeHeight);
    case 4:
      if (label) return m == 0 && t == 6 ? "计算边坡最大高度(m)" : "设计安全系数";
      // The rock-pressure methods need a design factor only for the anchor design, target 1.
      if (m != 0) return d.m_nPressureTarget == 1 ? Fmt("%.3f", d.m_fDesignK) : CString("---");
      // Targets 0, 4 and 5 ask for no design factor. What remains is 1, 2 and 3 with the factor
      // and 6 with the upper height of its curve.
      if (t == 0 || t == 4 || t == 5) return "---";
      return Fmt("%.3f", t == 6 ? d.m_fMaxCurveHeight : d.m_fDesignK);
    case 12: return label ? "是否考虑地震作用" : (d.m_bSeismic ? "是" : "否");
    case 13:
    case 14:
    case 15: {
      static const char* kLabels[] = {"地震加速度系数", "地震作用综合系数", "抗震重要性系数"};
      if (label) return kLabels[hang - 13];
      const float v[] = {d.m_fSeisAccel, d.m_fSeisFactor, d.m_fSeisImportance};
      return d.m_bSeismic ? Fmt("%.3f", v[hang - 13]) : CString("---");
    }
    case 16: return label ? CString("水平外荷载Px(kN)") : Fmt("%.1f", d.m_fPx);
    case 17: return label ? CString("竖向外荷载Py(kN)") : Fmt("%.1f", d.m_fPy);
    case 18: return label ? CString("坡线段数") : Int(d.m_nSegCount);
    default: break;
  }
  // Rows 5 to 11 follow the method.
  if (m == 0 || m == 3) {
    switch (hang) {
      case 5: return label ? CString("结构面倾角α(°)") : Fmt("%.1f", d.m_fTheta);
      case 6: return label ? CString("结构面粘聚力c(kPa)") : (t == 3 ? CString("---") : Fmt("%.1f", d.m_fC));
      case 7: return label ? CString("结构面摩擦角φ(°)") : (t == 2 ? CString("---") : Fmt("%.1f", d.m_fPhi));
      case 8: return label ? "是否考虑张裂隙" : (d.m_bCrack ? "是" : "否");
      case 9:
        return label ? CString("张裂隙距坡顶距离L(m)") : (d.m_bCrack ? Fmt("%.3f", d.m_fCrackDistance) : CString("---"));
      case 10:
        if (label) return "是否考虑裂隙水";
        // Water needs a crack to stand in. Without one this row and the next are dashed, while the
        // stored answer is kept for when the crack returns.
        return !d.m_bCrack ? "---" : (d.m_bCrackWater ? "是" : "否");
      case 11:
        if (label) return "裂隙水的埋深(m)";
        // Target 4 draws the safety factor against the water depth, so no single depth is asked
        // for.
        return d.m_bCrack && d.m_bCrackWater && t != 4 ? Fmt("%.3f", d.m_fCrackWaterDepth) : CString("---");
      default: return CString();
    }
  }
  if (m == 1) {
    switch (hang) {
      case 5: return label ? CString("岩石的泊松比μ") : Fmt("%.3f", d.m_fPoisson);
      case 6: return label ? CString("加权平均容重(kN/m3)") : Fmt("%.1f", d.m_fGamma);
      case 7: return label ? CString("静止压力调整系数") : Fmt("%.3f", d.m_fStaticFactor);
      case 8:
        if (label) return "岩土重计算方法(算地震用)";
        // The weight is needed only for the earthquake force, so without it this row and the next
        // are dashed and locked.
        return d.m_bSeismic ? kWeightMethods[d.m_nWeightMethod == 1 ? 1 : 0] : "---";
      case 9:
        // One row serves two fields: weight method 1 shows a distance with three decimals, the
        // other an angle with one.
        if (label) return d.m_nWeightMethod == 1 ? "水平距离(m)(算地震用)" : "斜线倾角(°)(算地震用)";
        if (!d.m_bSeismic) return "---";
        return d.m_nWeightMethod == 1 ? Fmt("%.3f", d.m_fLineDistance) : Fmt("%.1f", d.m_fLineAngle);
      // Rows 10 and 11 have no use in this method: an empty label, and dashes that keep them
      // locked.
      default: return label ? CString() : CString("---");
    }
  }
  // Methods 2 and 4 arrive here, and only with rows 5 to 11, as the first switch has answered the
  // others. So hang - 5 runs from 0 to 6 and fits both seven-entry arrays.
  static const char* kLabels[] = {"结构面倾角α(°)",     "结构面粘聚力c(kPa)", "结构面摩擦角φ(°)", "加权平均容重(kN/m3)",
                                  "计算用均布超载(kN/m)", "挡墙墙背摩擦角(°)", "挡墙墙背倾角(°)"};
  if (label) return kLabels[hang - 5];
  const float v[] = {d.m_fTheta, d.m_fC, d.m_fPhi, d.m_fGamma, d.m_fQ, d.m_fWallDelta, d.m_fWallAlpha};
  return Fmt("%.1f", v[hang - 5]);
}

CString CRockPlaneBasicTable::GetHangLieTiShi(int hang, int lie) {
  if (!m_pItem || lie < 1 || lie > 2) return CString();
  const CRockPlaneItem& d = *m_pItem;
  const int m = d.m_nMethod;
  // Rows 5 to 11 change meaning with the method and are answered further down, for the value
  // column only. The hints here show on the label as well.
  if (hang < 5 || hang > 11) {
    switch (hang) {
      case 1: return "除静止岩石压力外，其余方法根据\n《建筑边坡工程技术规范GB50330-2013》编制\n";
      case 3: return "边坡高度小于等于5000m。";
      case 4: return m == 0 && d.m_nLeTarget == 6 ? "计算坡高的上限。" : "设计时需要达到的安全系数。";
      case 13: return kSeismicHint;
      case 18: return "边坡坡面线段数，取值范围1~30。";
      default: return CString();
    }
  }
  if (lie != 2) return CString();
  if (m == 0 || m == 3) {
    if (hang == 9) return "张裂隙距边坡坡顶边缘的距离。";
    if (hang == 11) {
      CString s = "张裂隙中裂隙水距裂隙顶面的距离。\n";
      if (d.m_nLeTarget == 6) s += "在计算坡高--安全系数关系过程中，\n裂隙水位不随坡高变化而变化。\n";
      return s;
    }
    return CString();
  }
  if (m == 1) {
    switch (hang) {
      case 5:
        return "宜采用实测数据，当无实测\n数据时可按下表取值：\n坚 硬 岩         < 0.20\n较坚硬岩    0.10 ~ 0.25\n"
               "较 软 岩    0.20 ~ 0.30\n软    岩    0.25 ~ 0.33\n极 软 岩         > 0.33\n";
      case 6: return "计算侧压力时用的岩石的容重。\n仅用于静止岩石压力的计算。\n";
      case 8:
        return "计算地震力时，计算岩土重量\n的方法，斜线法中计算从原点\n起该斜线范围内的岩土重量；\n水平线法中计算从原点起给定\n"
               "距离内岩土的重量。";
      default: return CString();
    }
  }
  if (m == 2) {
    // The formula this method calculates by.
    const CString head = "按国家规范公式 6.3.1计算\n";
    switch (hang) {
      case 8: return head + "侧压力时用的岩石的容重。\n";
      case 9: return head + "侧压力时假定的作用在挡墙\n后地面的均布超载。\n";
      case 10: return head + "侧压力时假定的挡墙背和岩\n石的摩擦角。\n";
      case 11: return head + "侧压力时假定的挡墙墙背和\n水平面的夹角。\n";
      default: return CString();
    }
  }
  return CString();
}

// The lock is read off the shown text, so a cell cannot be dashed and still open: under method 0
// and target 2, row 7 shows "---" and gives 0.
int CRockPlaneBasicTable::CanEdit(int hang, int lie) {
  if (!m_pItem || hang == 0 || lie == 1 || hang > 18 || lie > 2) return 0;
  return GetHangLieString(hang, lie) == "---" ? 0 : 1;
}

// The sketch is always told, the tables only when cells are set, which is for edits that change
// labels, dashes or locks elsewhere.
void CRockPlaneBasicTable::Notify(bool cells) {
  SendToParent(kSketchChanged, 0, 0);
  if (cells) SendToParent(kCellsChanged, 0, 0);
}

namespace {

// A typed number within the range comes back in out; any other is refused in a
// box naming the field and its range. An open end is checked on the value as
// stored too: a number a hair below it may round onto it.
bool TakeTyped(const CString& field, const CString& str, double low, double high, int ends, bool whole, double& out) {
  double v = 0;
  // Reads the number and checks it against the closed range. Only the open ends are left for the
  // lines below.
  if (!EtTakeTypedNumber(str, field, low, high, v, whole)) return false;
  // The item keeps floats. Near 5000 they lie about 0.0005 apart, so 4999.9999 would be stored as
  // 5000 and is refused at an open top of 5000, while 4999.5 is exact and passes.
  const double stored = double(float(v));
  const bool atLow = (ends & kOpenLow) && (v <= low || stored <= low);
  const bool atHigh = (ends & kOpenHigh) && (v >= high || stored >= high);
  if (atLow || atHigh) {
    CString text, lowText, highText, typed = str;
    typed.Trim();
    lowText.Format("%g", low);
    highText.Format("%g", high);
    const CString left = ends & kOpenLow ? "不含" + lowText : CString();
    const CString right = ends & kOpenHigh ? "不含" + highText : CString();
    // With one open end only that end is named. With both, as for the range 0 to 5000, the text
    // reads 不含0、5000.
    const CString without = left.IsEmpty() ? right : right.IsEmpty() ? left : left + "、" + highText;
    text.Format("“%s”的输入值 %s 超出允许范围 %s ~ %s（%s），未被采用，原值保留 !", field.GetString(),
                typed.GetString(), lowText.GetString(), highText.GetString(), without.GetString());
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    return false;
  }
  // Written only on acceptance, so a caller's value is untouched after a refusal.
  out = v;
  return true;
}

// A cell's field as the engineer reads it: what the cell holds on one line, then
// where (the row or the section) in brackets.
CString Field(const CString& what, const CString& where) {
  // Column heads are broken over two lines for the grid. Joined with the row they read like
  // 水平投影长度(m)（坡线2）.
  CString line = what;
  line.Remove('\n');
  return line + "（" + where + "）";
}

}  // namespace

// The row's field is named by its label.
bool CRockPlaneBasicTable::Take(int hang, const CString& str, double low, double high, float& target, int ends) {
  double v = 0;
  // The label depends on the method, so the box names the field the engineer has on the screen.
  // The field itself is written only after the check has passed.
  if (!TakeTyped(GetHangLieString(hang, 1), str, low, high, ends, false, v)) return false;
  target = float(v);
  return true;
}

void CRockPlaneBasicTable::DealChangeData(int hang, int lie, CString str) {
  // "---" is the text of a closed cell, not a value, and is dropped without a box.
  if (!m_pItem || str == "---" || hang < 1 || hang > 18 || lie != 2) return;
  CRockPlaneItem& d = *m_pItem;
  if (hang >= 5 && hang <= 11) return DealMethodRows(hang, str);
  switch (hang) {
    case 1: {
      const int i = IndexOf(kPlaneMethods, str, 4);
      if (i >= 0) d.m_nMethod = i;
      return Notify(true);
    }
    case 2: {
      const int i = d.m_nMethod != 0 ? IndexOf(kPlanePressureTargets, str) : IndexOf(kPlaneLeTargets, str);
      // The conditional picks which field is assigned. Both kinds of method keep a target of their
      // own, so going back to the earlier method finds its old target.
      if (i >= 0) (d.m_nMethod != 0 ? d.m_nPressureTarget : d.m_nLeTarget) = i;
      return Notify(true);
    }
    case 3:
      if (Take(hang, str, 0, 5000, d.m_fSlopeHeight, kOpen)) {
        // The rises have to add up to H, so the last one is fitted to the new height before the
        // sketch is told to redraw.
        d.FixLastSegment();
        Notify(true);
      }
      return;
    case 4:
      // The curve must end above the present slope, so H itself is excluded: with H 10, typing 10
      // is refused and 10.5 taken.
      if (d.m_nMethod == 0 && d.m_nLeTarget == 6) Take(hang, str, d.m_fSlopeHeight, 1e6, d.m_fMaxCurveHeight, kOpenLow);
      else Take(hang, str, 0, FLT_MAX, d.m_fDesignK, kOpenLow);  // any factor above 0: none too large
      return;
    case 12: d.m_bSeismic = str == "是" ? 1 : 0; return Notify(true);
    case 13:
    case 14: Take(hang, str, 0, 1, hang == 13 ? d.m_fSeisAccel : d.m_fSeisFactor); return;
    case 15: Take(hang, str, 0, 10, d.m_fSeisImportance); return;
    case 16:
    case 17:
      // A load of any size or sign: bounded only by what the stored float holds.
      if (Take(hang, str, -FLT_MAX, FLT_MAX, hang == 16 ? d.m_fPx : d.m_fPy)) Notify(false);
      return;
    case 18: {
      double n = 0;
      // A whole number with both ends allowed, so the open-end check of Take is not needed.
      if (!EtTakeTypedNumber(str, GetHangLieString(hang, 1), 1, kMaxSegments, n, true)) return;
      d.m_nSegCount = int(n);
      // Another segment is now the last one and has to take up what is left of H.
      d.FixLastSegment();
      return Notify(true);
    }
    default: return;
  }
}

void CRockPlaneBasicTable::DealMethodRows(int hang, const CString& str) {
  // The caller has already made sure that there is an item and that hang is 5 to 11. The row
  // meanings repeat those of GetHangLieString for each method and must stay in step with them.
  CRockPlaneItem& d = *m_pItem;
  const int m = d.m_nMethod;
  if (m == 0 || m == 3) {
    switch (hang) {
      case 5:
        // The plane must come out on the face: no steeper than its first segment.
        // The sketch is redrawn even after a refusal, so it always shows the plane kept.
        Take(hang, str, 0, d.GetSegmentAngle(0), d.m_fTheta, kOpenHigh);
        return Notify(false);
      case 6: Take(hang, str, 0, 1e6, d.m_fC); return;
      case 7: Take(hang, str, 0, 90, d.m_fPhi, kOpenHigh); return;
      case 8: d.m_bCrack = str == "是" ? 1 : 0; return Notify(true);
      case 10: d.m_bCrackWater = str == "是" ? 1 : 0; return Notify(true);
      case 9:
        // The distance counts from the crest edge. Negative values lie towards the face, down to
        // the sum of the segment widths: with widths 5 and 3 it must stay above -8. The top is
        // where the sliding plane comes out.
        Take(hang, str, -d.SumSegmentWidths(), d.GetOutcropDistance(), d.m_fCrackDistance, kOpen);
        return Notify(false);
      case 11:
        if (Take(hang, str, 0, 1e6, d.m_fCrackWaterDepth)) Notify(false);
        return;
      default: return;
    }
  }
  if (m == 1) {
    switch (hang) {
      case 5: Take(hang, str, 0, 0.999, d.m_fPoisson, kOpen); return;
      case 6: Take(hang, str, 0, 1e3, d.m_fGamma); return;
      case 7: Take(hang, str, 0, 100, d.m_fStaticFactor, kOpen); return;
      // Any text other than 斜线 counts as the horizontal line. The label of row 9 changes with it,
      // so the cells are rebuilt.
      case 8: d.m_nWeightMethod = str == "斜线" ? 0 : 1; return Notify(true);
      case 9:
        // Weight method 1 writes the distance, the other the angle, by the same test that chooses
        // the row's label. A refused value sends no message.
        if (d.m_nWeightMethod == 1 ? Take(hang, str, 0, 1e6, d.m_fLineDistance, kOpenLow)
                                   : Take(hang, str, 0, FLT_MAX, d.m_fLineAngle, kOpenLow))
          Notify(false);
        return;
      default: return;
    }
  }
  // The two-step slope comes only from a data file: its rows are shown, never edited.
  if (m != 2) return;
  switch (hang) {
    case 5:
      // Bounded by 90 only. The limit by the first segment's angle applies to methods 0 and 3.
      Take(hang, str, 0, 90, d.m_fTheta, kOpenHigh);
      return Notify(false);
    case 6: Take(hang, str, 0, 1e6, d.m_fC); return;
    case 7: Take(hang, str, 0, 90, d.m_fPhi, kOpenHigh); return;
    case 8: Take(hang, str, 0, 1e3, d.m_fGamma, kOpenLow); return;
    case 9:
      Take(hang, str, 0, 1e6, d.m_fQ);
      return Notify(false);
    case 10: Take(hang, str, 0, 90, d.m_fWallDelta, kOpenHigh); return;
    case 11: Take(hang, str, 0, 180, d.m_fWallAlpha, kOpen); return;
    default: return;
  }
}

// ============================================================== geometry tables

int CRockGeometryTable::CanEdit(int hang, int lie) {
  // Column 1 holds labels or numbers and is never input. GetHangLieString is virtual, so this one
  // test reads the dashes of whichever table is derived from it.
  if (!m_pItem || hang == 0 || lie <= 1 || hang > GetHangNum() || lie > GetLieNum()) return 0;
  return GetHangLieString(hang, lie) == "---" ? 0 : 1;
}

// The title pictures' captions are drawn as text.
void CRockGeometryTable::DrawTitle(CDC* pDC) { DrawBmpTitle(pDC, 0); }

// The picture is drawn first, so the captions of the second call lie on top of it.
void CRockFaceLineTable::DrawTitle(CDC* pDC) {
  DrawBmpTitle(pDC, kFaceLineTitle);
  DrawBmpTitle(pDC, 0);
}

void CRockLayerTable::DrawTitle(CDC* pDC) {
  DrawBmpTitle(pDC, kLayerTitle);
  DrawBmpTitle(pDC, 0);
}

// A second message of 0 means there is none. The messages go out in the order given, and the
// callers choose that order.
void CRockGeometryTable::Send(UINT first, UINT second) {
  SendToParent(first, 0, 0);
  if (second) SendToParent(second, 0, 0);
}

bool CRockGeometryTable::Take(const CString& field, const CString& str, double low, double high, double& out, int ends,
                              bool whole) {
  return TakeTyped(field, str, low, high, ends, whole, out);
}


void CRockFaceLineTable::InitialAllData() {
  // The picture has to be registered before DrawTitle asks for it by number.
  InstallTitlePictures();
  SetLieWidth({20, 130, 120, 95});
  m_nTitleHeight = 35;
  m_nHangHeight = 20;
  // Taken once, here. After the segment count changes this must run again, because CanEdit and
  // DealChangeData accept rows only up to this number.
  m_nHangNum = m_pItem ? std::clamp(m_pItem->m_nSegCount, 0, kMaxSegments) : 0;
}

CString CRockFaceLineTable::GetHangLieString(int hang, int lie) {
  if (hang == 0) {
    // These heads also name the field in the box for a refused value, so the order must follow the
    // columns.
    static const char* kHeads[] = {"坡线", "水平投影\n长度(m)", "竖向投影\n长度(m)", "坡角(°)"};
    return lie >= 1 && lie <= 4 ? kHeads[lie - 1] : "";
  }
  if (!m_pItem || hang > GetHangNum() || lie < 1 || lie > 4) return CString();
  const int s = hang - 1;
  switch (lie) {
    case 1: return Int(hang);
    case 2: return Fmt("%.3f", m_pItem->m_Segs[s][0]);
    case 3: return Fmt("%.3f", m_pItem->m_Segs[s][1]);
    // The angle is not stored; it comes from the segment's width and rise each time.
    default: return Fmt("%.2f", m_pItem->GetSegmentAngle(s));
  }
}

CString CRockFaceLineTable::GetHangLieTiShi(int hang, int lie) {
  return hang == 1 && lie == 2 ? CString("坡线号从坑底开始算起。") : CString();
}

int CRockFaceLineTable::CanEdit(int hang, int lie) {
  // The last rise is what the other segments leave of H. Its width and angle can still be typed.
  if (lie == 3 && hang == GetHangNum()) return 0;
  return CRockGeometryTable::CanEdit(hang, lie);
}

void CRockFaceLineTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || str == "---" || hang < 1 || hang > GetHangNum() || lie < 2 || lie > 4) return;
  float* seg = m_pItem->m_Segs[hang - 1];
  CString where;
  where.Format("坡线%d", hang);
  const CString field = Field(GetHangLieString(0, lie), where);
  double v = 0;
  if (lie == 2) {
    if (Take(field, str, 0, FLT_MAX, v)) seg[0] = float(v);
  } else if (lie == 3) {
    if (Take(field, str, 0, m_pItem->m_fSlopeHeight, v)) seg[1] = float(v);
    // Done after a refusal as well. With H 12 and rises of 5 and 3 before it, the third and last
    // segment gets 4.
    m_pItem->FixLastSegment();
  } else if (Take(field, str, 0.00001, 90, v, kOpenLow)) {
    // Keeps the rise and changes the width: a rise of 6 at 60° gives 6 / 1.732 = 3.464. Angles
    // down at 0 are refused since the width would grow without bound; at 90 it comes out
    // practically 0.
    seg[0] = float(seg[1] / std::tan(v * 3.1415926535 / 180));
  }
  // Sent after a refusal too. The tables go first, as a new width changes the angle cell and a new
  // rise the last segment's row.
  Send(kCellsChanged, kSketchChanged);
}

void CRockCountTable::InitialAllData() {
  SetLieWidth({90, 275});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = 1;
}

CString CRockCountTable::GetHangLieString(int hang, int lie) {
  if (!m_pItem || hang != 1 || lie < 1 || lie > 2) return CString();
  if (lie == 1) return m_bSections ? "控制截面数量" : "岩层数量";
  // One class serves both counts, and m_bSections picks the field. The value is read from the item
  // at each call.
  return Int(m_bSections ? m_pItem->m_nSectionCount : m_pItem->m_nLayerCount);
}

CString CRockCountTable::GetHangLieTiShi(int hang, int lie) {
  if (hang != 1 || lie != 2) return CString();
  return m_bSections ? "注意：控制截面数量为0~20。\n" : "岩土层数为1~50。从边\n坡坡顶开始向下编号。";
}

void CRockCountTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || str == "---" || hang != 1 || lie != 2) return;
  double n = 0;
  // A slope may have no control section but needs at least one layer: 0 is taken for sections and
  // refused for layers. Both ends are allowed, and only whole numbers.
  if (Take(GetHangLieString(1, 1), str, m_bSections ? 0 : 1, m_bSections ? kMaxSections : kMaxLayers, n, kClosed, true))
    (m_bSections ? m_pItem->m_nSectionCount : m_pItem->m_nLayerCount) = int(n);
  Send(kCellsChanged, kSketchChanged);
}

void CRockLayerTable::InitialAllData() {
  InstallTitlePictures();
  SetLieWidth({20, 110, 110, 125});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  // Must be set again when the layer count changes, as the checks on the row number rest on it.
  m_nHangNum = m_pItem ? std::clamp(m_pItem->m_nLayerCount, 0, kMaxLayers) : 0;
}

CString CRockLayerTable::GetHangLieString(int hang, int lie) {
  if (hang == 0) {
    static const char* kHeads[] = {"层号", "控制点Y\n坐标(m)", "容重\n(kN/m3)", "锚杆和岩石粘结\n强度frbk(kPa)"};
    return lie >= 1 && lie <= 4 ? kHeads[lie - 1] : "";
  }
  if (!m_pItem || hang > GetHangNum() || lie < 1 || lie > 4) return CString();
  const CRockLayer& l = m_pItem->m_Layers[hang - 1];
  switch (lie) {
    case 1: return Int(hang);
    case 2: return Fmt("%.3f", l.fY);
    case 3: return Fmt("%.1f", l.fGama);
    default: return Fmt("%.1f", l.fFrb);
  }
}

CString CRockLayerTable::GetHangLieTiShi(int hang, int lie) {
  if (hang < 1) return CString();
  if (lie == 2)
    return "在坡脚以上，为该岩土层\n底面和坡面交点的标高。\n在坡脚以下，为该岩土层\n底面在坡脚点截面处的标\n高。建议从上往下交互。\n";
  if (lie == 4) return kFrbHint;
  return CString();
}

void CRockLayerTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || str == "---" || hang < 1 || hang > GetHangNum() || lie < 2 || lie > 4) return;
  CRockLayer& l = m_pItem->m_Layers[hang - 1];
  CString where;
  where.Format("第%d层", hang);
  const CString field = Field(GetHangLieString(0, lie), where);
  double v = 0;
  if (lie == 2) {
    // Below the toe a layer's control point lies under 0: only the slope's top bounds it.
    if (Take(field, str, -FLT_MAX, m_pItem->m_fSlopeHeight, v)) l.fY = float(v);
    Send(kSketchChanged, kCellsChanged);
  } else if (lie == 3) {
    // Columns 3 and 4 send no message: no other cell or limit in these tables depends on the unit
    // weight or the bond strength.
    if (Take(field, str, 0, FLT_MAX, v)) l.fGama = float(v);
  } else if (Take(field, str, 0, FLT_MAX, v, kOpenLow)) {
    l.fFrb = float(v);
  }
}

void CRockSectionTable::InitialAllData() {
  // Laid out for the largest number of sections at once, so a change of their count needs no new
  // widths. Columns beyond the count answer with empty text.
  std::vector<int> widths(1 + kMaxSections, 50);
  widths[0] = 90;
  SetLieWidth(widths.data(), int(widths.size()));
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  // Two rows stand above the layers, the section numbers and their x, so 3 layers make 5 rows.
  m_nHangNum = m_pItem ? std::clamp(m_pItem->m_nLayerCount, 0, kMaxLayers) + 2 : 0;
}

CString CRockSectionTable::GetHangLieString(int hang, int lie) {
  if (!m_pItem || hang < 1 || lie < 1) return CString();
  const int n = std::clamp(m_pItem->m_nLayerCount, 0, kMaxLayers);
  const int m = std::clamp(m_pItem->m_nSectionCount, 0, kMaxSections);
  if (hang > n + 2 || lie > m + 1) return CString();
  CString s;
  if (hang == 1) {
    if (lie == 1) return "控制截面编号";
    s.Format("截面%d", lie - 1);
    return s;
  }
  // Column 1 belongs to no section. Index 0 only keeps the reference valid there, and its values
  // are not shown in the label column.
  const CRockSection& sec = m_pItem->m_Sections[lie - 2 < 0 ? 0 : lie - 2];
  if (hang == 2) return lie == 1 ? CString("截面的x坐标(m)") : Fmt("%.3f", sec.fX);
  if (lie == 1) {
    s.Format("第%d层厚度(m)", hang - 2);
    return s;
  }
  const int layer = hang - 2;  // 1-based
  // At this x only layers numbered above the returned one have a thickness to give. If it returns
  // 1, row 3 for layer 1 is dashed and row 4 shows fThick[1] of layer 2.
  if (layer > m_pItem->FirstLayerAt(sec.fX, 0)) return Fmt("%.3f", sec.fThick[layer - 1]);
  return "---";
}

CString CRockSectionTable::GetHangLieTiShi(int hang, int) {
  return hang >= 3 ? CString("控制截面处该岩土层的厚度。") : CString();
}

int CRockSectionTable::CanEdit(int hang, int lie) {
  // Columns are laid out for the largest section count, so those past the present count have to be
  // closed here; the base test would let their empty text through.
  if (!m_pItem || hang <= 1 || lie <= 1 || lie > std::clamp(m_pItem->m_nSectionCount, 0, kMaxSections) + 1) return 0;
  return CRockGeometryTable::CanEdit(hang, lie);
}

void CRockSectionTable::DealChangeData(int hang, int lie, CString str) {
  // CanEdit also guards the indices: it lets through only rows and columns from 2 on, so lie - 2
  // is a section and hang - 3 a layer. Dashed layers are turned away with it.
  if (!m_pItem || str == "---" || !CanEdit(hang, lie)) return;
  CRockSection& sec = m_pItem->m_Sections[lie - 2];
  const CString field = Field(GetHangLieString(hang, 1), GetHangLieString(1, lie));
  double v = 0;
  if (hang == 2) {
    if (Take(field, str, -FLT_MAX, FLT_MAX, v)) {
      // The section through the toe is given by the layers' elevations: no control section stands on it.
      if (std::fabs(v) > 0.000001) {
        sec.fX = float(v);
      } else {
        CString text, typed = str;
        typed.Trim();
        text.Format("“%s”不能为 0，输入的 %s 未被采用，原值保留 !", field.GetString(), typed.GetString());
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
      }
    }
    // Moving a section can change which layers it meets and so which cells are dashed, hence the
    // rebuild. A thickness below needs only the sketch.
    Send(kSketchChanged, kCellsChanged);
  } else {
    if (Take(field, str, 0, FLT_MAX, v)) sec.fThick[hang - 3] = float(v);
    Send(kSketchChanged);
  }
}

// ============================================================== wedge

int CRockWedgeTable::ReSetCellData() {
  ClearEasyTable();
  const int pos[] = {0, 130, 350, -1};
  IniEasyTable(1, 0, pos, nullptr);
  AddReact(5, kSketchChanged, 0, 0);
  AddReact(5, kCellsChanged, 0, 0);
  if (!m_pItem) return 1;
  CRockWedgeItem& d = *m_pItem;
  AddText(1, 1, "计算目标");
  AddInt(1, 2, &d.m_nTarget, 3, kWedgeTargets);
  // Stored back into the item before row 12 asks for target 1, so an index of 5 behaves as 2
  // throughout.
  Clamp(d.m_nTarget, 0, 2);
  AddText(2, 1, "是否考虑张裂隙");
  AddInt(2, 2, &d.m_bCrack, 2, kNoYes);
  AddText(3, 1, "是否考虑裂隙水");
  AddInt(3, 2, &d.m_bCrackWater, 2, kNoYes);
  AddText(4, 1, "边坡是否倒悬");
  AddInt(4, 2, &d.m_bOverhang, 2, kNoYes)->SetTiShi("当坡面倾向指向坡内时为倒悬。");
  const float limit = d.GetCrackLimit();
  AddText(5, 1, "H(m)");
  CETCell* h = AddFloat(5, 2, &d.m_fH, "%.3f");
  // With a crack H is held to the same limit as L, without one to 100000. The limit is read while
  // the cells are built, so it stays current only through the rebuild after an edit.
  h->SetLimit(0, d.m_bCrack ? limit : 100000.0f);
  h->SetTiShi("平面A、坡顶面和坡面的交\n点到楔体底的垂直距离(m)。\n");
  AddText(6, 1, "L(m)");
  CETCell* l = AddFloat(6, 2, &d.m_fL, "%.3f");
  l->SetLimit(0, limit);
  l->SetTiShi("P1和P2之间的距离(m)，其中P1\n为平面A、坡顶面和坡面的交点,\nP2为张裂隙面、平面A和坡顶面\n的交点。\n");
  // Locked instead of dashed, so the stored L remains readable while there is no crack.
  if (!d.m_bCrack) l->SetState(0);
  AddText(7, 1, "是否考虑地震作用");
  AddInt(7, 2, &d.m_bQuake, 2, kNoYes);
  const char* seis[] = {"地震加速度系数", "地震作用综合系数", "抗震重要性系数"};
  float* seisValue[] = {&d.m_fKh, &d.m_fCz, &d.m_fCi};
  for (int i = 0; i < 3; ++i) {
    AddText(8 + i, 1, "%s", seis[i]);
    CETCell* c = AddFloat(8 + i, 2, seisValue[i], "%.3f");
    c->SetLimit(0, 1000);
    if (i == 0) c->SetTiShi(kSeismicHint);
    // As with L, the values stay on view and are only locked.
    if (!d.m_bQuake) c->SetState(0);
  }
  AddText(11, 1, "岩体的容重(kN/m3)");
  AddFloat(11, 2, &d.m_fGamma, "%.1f")->SetLimit(0, 1000);
  AddText(12, 1, "需要达到的安全系数");
  CETCell* fs = AddFloat(12, 2, &d.m_fRequiredFS, "%.3f");
  fs->SetLimit(0, 1000);
  // Only target 1 works back from a required factor; the others compute one.
  if (d.m_nTarget != 1) fs->SetState(0);
  AddText(13, 1, "图形中是否显示辅助面");
  AddInt(13, 2, &d.m_bShowAux, 2, kNoYes)->SetTiShi("不影响计算，只影响图形显示。");
  AddText(14, 1, "水压调整系数");
  CETCell* w = AddFloat(14, 2, &d.m_fWaterFactor, "%.3f");
  w->SetLimit(0, 1000);
  w->SetTiShi("注意:\n    可以用此参数调整裂隙水压力的大小,当\n 1. 此参数为0时代表裂隙中无水的情况.\n"
              " 2. 此参数为1时代表裂隙中充满水的情况。");
  // Always 14 rows: a target or switch changes only states here, so fixed row numbers can be used
  // throughout.
  SetHangNum(14);
  return 1;
}

void CRockWedgePlaneTable::InitialAllData() {
  InstallTitlePictures();
  SetLieWidth({75, 55, 55, 55, 55, 55});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  // One row for each record in Record, in the same order.
  m_nHangNum = 8;
}

void CRockWedgePlaneTable::DrawTitle(CDC* pDC) {
  DrawBmpTitle(pDC, kWedgePlaneTitle);
  DrawBmpTitle(pDC, 0);
}

// The single place that ties a row to its vector; kNames and the row tests in the other methods
// rely on this order. Gives null without an item or for a row outside 1 to 8, which callers must
// check.
SXian3D* CRockWedgePlaneTable::Record(int hang) const {
  if (!m_pItem) return nullptr;
  CRockWedgeItem& d = *m_pItem;
  SXian3D* rows[] = {&d.m_Top, &d.m_Face, &d.m_PlaneA, &d.m_PlaneB, &d.m_CrackPlane, &d.m_Anchor, &d.m_Load, &d.m_Quake};
  return hang >= 1 && hang <= 8 ? rows[hang - 1] : nullptr;
}

CString CRockWedgePlaneTable::GetHangLieString(int hang, int lie) {
  if (hang == 0) {
    static const char* kHeads[] = {"", "倾向\n(°)", "倾角\n(°)", "粘聚力\n(kPa)", "内摩擦\n角(°)", "荷载值\n(MN)"};
    return lie >= 1 && lie <= 6 ? kHeads[lie - 1] : "";
  }
  SXian3D* rec = Record(hang);
  if (!rec || lie < 1 || lie > 6) return CString();
  const CRockWedgeItem& d = *m_pItem;
  static const char* kNames[] = {"边坡顶面", "边坡坡面", "平面A", "平面B", "张裂隙面", "锚杆(索)力", "外荷载", "地震力"};
  if (lie == 1) return kNames[hang - 1];
  if (lie == 2 || lie == 3) {
    // The direction is dashed where nothing is given for it: no crack, the anchor under target 1,
    // the load under target 2, or no earthquake.
    const bool none = (hang == 5 && !d.m_bCrack) || (hang == 6 && d.m_nTarget == 1) || (hang == 7 && d.m_nTarget == 2) ||
                      (hang == 8 && !d.m_bQuake);
    if (none) return "---";
    return Fmt("%.1f", lie == 2 ? rec->fDipDir : rec->fDip);
  }
  if (lie == 4 || lie == 5) {
    if (hang != 3 && hang != 4) return "---";
    // The cast holds only because rows 3 and 4 are the two SMian3D planes and the line above has
    // turned the others away.
    const auto* plane = static_cast<SMian3D*>(rec);
    return lie == 4 ? Fmt("%.2f", plane->fC) : Fmt("%.1f", plane->fPhi);
  }
  // Stored in kN and shown in MN: 2500 reads 2.50. Under target 1 the force is the result, so it
  // is dashed.
  if (hang == 6) return d.m_nTarget == 1 ? CString("---") : Fmt("%.2f", d.m_fT / 1000);
  // Has no test of the target: the size stays open under target 2 although the direction is
  // dashed.
  if (hang == 7) return Fmt("%.2f", d.m_fE / 1000);
  return "---";
}

int CRockWedgePlaneTable::CanEdit(int hang, int lie) {
  if (!m_pItem || hang == 0 || lie <= 1 || hang > 8 || lie > 6) return 0;
  if (hang == 8 && lie == 6) return 0;
  return GetHangLieString(hang, lie) == "---" ? 0 : 1;
}

void CRockWedgePlaneTable::DealChangeData(int hang, int lie, CString str) {
  SXian3D* rec = Record(hang);
  // A null record covers a missing item as well as a wrong row, so m_pItem can be used freely
  // below.
  if (!rec || str == "---" || lie < 2 || lie > 6) return;
  const CString field = Field(GetHangLieString(0, lie), GetHangLieString(hang, 1));
  double v = 0;
  switch (lie) {
    case 2:
      if (TakeTyped(field, str, 0, 360, kClosed, false, v)) rec->fDipDir = float(v);
      break;
    case 3:
      // Rows 1 to 5 are planes with a dip from 0 to 90. Rows 6 to 8 are forces, which may point to
      // either side of the horizontal.
      if (TakeTyped(field, str, hang <= 5 ? 0 : -90, 90, kClosed, false, v)) rec->fDip = float(v);
      break;
    case 4:
      // Cohesion exists only for planes A and B. In another row the text is dropped without a box.
      if ((hang == 3 || hang == 4) && TakeTyped(field, str, 0, FLT_MAX, kClosed, false, v))
        static_cast<SMian3D*>(rec)->fC = float(v);
      break;
    case 5:
      if ((hang == 3 || hang == 4) && TakeTyped(field, str, 0, 90, kOpenHigh, false, v))
        static_cast<SMian3D*>(rec)->fPhi = float(v);
      break;
    default:
      // Any force is taken; only one the stored kN cannot hold is refused.
      if ((hang == 6 || hang == 7) && TakeTyped(field, str, -FLT_MAX / 1000, FLT_MAX / 1000, kClosed, false, v))
        (hang == 6 ? m_pItem->m_fT : m_pItem->m_fE) = float(v * 1000);
      break;
  }
  // Sent after a refused value too. The tables need no rebuild, as the dashes depend on the item's
  // target and switches and none of these is edited here.
  SendToParent(kSketchChanged, 0, 0);
}
