/*
 * Fills the input grids for the general settings, the pile, the landslide thrust, the slope, slip
 * and water lines, the slope loads, the anchors with their block, and the work stages. A rebuild
 * clears the grid, stops if there is no model, and otherwise lays out the columns and binds cells
 * directly to model fields. Edits trigger refreshes of the sketch or the tables, and rows that
 * depend on a choice appear or vanish on the next rebuild. Some classes serve several grids and
 * pick the layout by m_nType. Rebuilding leaves the load combinations alone; their water entries
 * are written by ApplyWaterLoads when the area type is edited.
 */
#include "capz/ZmTables.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "codebook/gui/guifantable.h"
#include "table_cells.h"

namespace {

// Column edges closed by -1, not widths: 0, 162, 292 gives a first column of 162 and a second of
// 130.
const int kTwoColumns[] = {0, 162, 292, -1};
constexpr float kLengthMax = 10000000.0f;

// The position of a text in these lists is the number stored in the model, and the code below
// tests those numbers, so the order must not change.
const char* const kLuJiTexts[] = {"路堑", "路堤"};
const char* const kDiQuTexts[] = {"一般地区", "浸水地区", "一般抗震地区", "浸水抗震地区"};
const char* const kZhiHuTexts[] = {"桩＋墙", "桩＋板"};
const char* const kJieMian[] = {"圆形", "矩形"};
const char* const kZhiCheng[] = {"自由", "铰支", "固定"};

const int kThrustColumns[] = {0, 200, 360, -1};
const char* const kFenBuTexts[] = {"矩形", "三角形", "梯形"};
const char* const kMuBiaoTexts[] = {"按指定滑面计算推力", "自动搜索最危险滑面"};
const char* const kMuBiaoValues[] = {"0", "1"};
const char* const kMoXingTexts[] = {"KT模型", "R/K模型"};
// The target whose forces come from the slope model rather than from this table.
constexpr int kTargetFromModel = 4;

constexpr float kRadToDeg = 57.295776f;
const char kCountList[] = "1,2,3,4,5,6,7,8,9,10";
bool InWater(const CCapdesignData& m) { return m.m_nDiQu == 1 || m.m_nDiQu == 3; }

using capz::Hinted;
using capz::Limited;

// Kinds of the load-combination entries that only water brings.
constexpr int kStaticWater = 9;
// Applies to the wall table alone, whereas static water applies to pile, plate and wall.
constexpr int kUplift = 10;

}  // namespace

// Sets the flags both ways: entering a flooded area switches the water entries on, leaving it
// switches them off, whatever was set there before. Each of the two combinations gets four writes,
// static water for three members and uplift for the wall, so eight flags change in all.
void ApplyWaterLoads(CCapdesignData& m) {
  const int water = InWater(m) ? 1 : 0;
  for (int combination = 0; combination < 2; ++combination) {
    for (int table : {CZM_HeZaiZuHe::kZhuang, CZM_HeZaiZuHe::kBan, CZM_HeZaiZuHe::kQiang})
      m.m_HeZaiZuHe.m_Load[table][combination][kStaticWater].m_bYouXiao = water;
    // Stands outside the inner loop because only the wall table has its uplift flag driven by the
    // area type.
    m.m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kQiang][combination][kUplift].m_bYouXiao = water;
  }
}

// Gives the flag an entry should have without writing to the model. Water entries are answered
// from the area type, even if ApplyWaterLoads has not run yet, and the rest from the stored flag.
// The condition must name the same entries that ApplyWaterLoads writes, or the two will disagree.
int WaterSettledApplicable(const CCapdesignData& m, int table, int combination, int k) {
  if (k == kStaticWater || (k == kUplift && table == CZM_HeZaiZuHe::kQiang)) return InWater(m) ? 1 : 0;
  return m.m_HeZaiZuHe.m_Load[table][combination][k].m_bYouXiao;
}

// The three rows are fixed, so AfterDataChange can recognise the edited one by its row constant.
// Each choice sends its own change code with the table refresh, which lets the receiver tell them
// apart.
int CZmKongZhiTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  IniEasyTable(3, 0, kTwoColumns, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddText(kLuJi, 1, "路基型式");
  CETCell* c = AddInt(kLuJi, 2, &m.m_nLuJi, 2, kLuJiTexts);
  Hinted(c, "路堑式考虑工况，\n路堤式不考虑工况。")->AddReact(5, capz::kTableUpdate, capz::kRoadFormChanged, 0);
  AddText(kDiQu, 1, "地区类型");
  AddInt(kDiQu, 2, &m.m_nDiQu, 4, kDiQuTexts)->AddReact(5, capz::kTableUpdate, capz::kAreaTypeChanged, 0);
  AddText(kZhiHu, 1, "支护类型");
  AddInt(kZhiHu, 2, &m.m_nZhiHuType, 2, kZhiHuTexts)->AddReact(5, capz::kTableUpdate, capz::kSupportTypeChanged, 0);
  return 1;
}

// The water entries follow the area type when it is chosen, not on every
// rebuild: a dialog opened and closed without an edit leaves the model as it was.
void CZmKongZhiTableWnd::AfterDataChange(int hang, int) {
  // Edits in the other rows leave the load flags as they are.
  if (hang == kDiQu && m_pData) ApplyWaterLoads(*m_pData);
}

// Rows are numbered by a running counter because shape, flange and soil model decide which of them
// exist. A new row must advance the counter exactly once, in its label, and the final value
// becomes the row count.
int CZmZhuangTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  CZM_Zhuang& z = m.m_Zhuang;
  IniEasyTable(0, 0, kTwoColumns, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  int row = 0;
  AddText(++row, 1, "桩前地面以上长度(m)");
  Limited(AddFloat(row, 2, &z.m_fL1, "%.3f"), 0.01f, kLengthMax)->AddReact(4);
  AddText(++row, 1, "嵌固点深度(m)");
  Limited(AddFloat(row, 2, &z.m_fL2, "%.3f"), 0, kLengthMax)->AddReact(4);
  AddText(++row, 1, "悬臂长度(m)");
  // The cantilever length is not stored; it is plain text worked out on each rebuild. With 6 m
  // above ground and 2.5 m to the fixing point it reads 8.500.
  AddText(row, 2, "%.3f", z.m_fL1 + z.m_fL2);
  AddText(++row, 1, "嵌固长度(m)");
  Limited(AddFloat(row, 2, &z.m_fLe, "%.3f"), 0.01f, kLengthMax);
  AddText(++row, 1, "截面形状");
  AddInt(row, 2, &z.m_nJieMian, 2, kJieMian)->AddReact(5, capz::kTableUpdate, 0, 0);
  // Shape 1 is the rectangle with b and h; any other value is treated as round and shows D. The
  // fields of the hidden shape keep their values.
  const bool rectangular = z.m_nJieMian == 1;
  if (rectangular) {
    AddText(++row, 1, "桩宽b(m)");
    Hinted(Limited(AddFloat(row, 2, &z.m_fB, "%.3f"), 0.01f, kLengthMax), "桩纵向长度");
    AddText(++row, 1, "桩高h(m)");
    Hinted(Limited(AddFloat(row, 2, &z.m_fH, "%.3f"), 0.01f, kLengthMax), "桩横向长度");
  } else {
    AddText(++row, 1, "桩径D(m)");
    Limited(AddFloat(row, 2, &z.m_fD, "%.3f"), 0.01f, kLengthMax);
  }
  AddText(++row, 1, "桩中心距(m)");
  // Piles closer than their own width would overlap.
  Limited(AddFloat(row, 2, &z.m_fJianJu, "%.3f"), std::max(0.01f, rectangular ? z.m_fB : z.m_fD), kLengthMax);
  // Only a rectangular pile carrying plates has a flange.
  if (m.m_nZhiHuType == 1 && rectangular) {
    AddText(++row, 1, "T型翼缘");
    AddCheck(row, 2, &z.m_nTXing)->AddReact(5, capz::kTableUpdate, 0, 0);
    // The flange sizes are listed only while the box is ticked, which is why the box asks for a
    // table refresh. Unticking hides them but does not clear them.
    if (z.m_nTXing) {
      AddText(++row, 1, "├翼缘宽度db'(m)");
      Hinted(Limited(AddFloat(row, 2, &z.m_fDb, "%.3f"), 0.01f, kLengthMax), "翼缘纵向长度");
      AddText(++row, 1, "└翼缘厚hf'(m)");
      Hinted(Limited(AddFloat(row, 2, &z.m_fHf, "%.3f"), 0.01f, kLengthMax), "翼缘横向长度");
    }
  }
  AddText(++row, 1, "桩底支承条件");
  AddInt(row, 2, &z.m_nZhiCheng, 3, kZhiCheng);
  // The initial elastic coefficients are asked for only when the cover soil is not modelled as
  // springs.
  if (!m.IsFuTuTanHuang()) {
    AddText(++row, 1, "初始弹性系数A(MN/m3)");
    Hinted(Limited(AddFloat(row, 2, &z.m_fA, "%.3f"), 0, kLengthMax), "嵌固点处桩面侧初始弹性系数");
    AddText(++row, 1, "初始弹性系数A1(MN/m3)");
    Hinted(Limited(AddFloat(row, 2, &z.m_fA1, "%.3f"), 0, kLengthMax), "嵌固点处桩背侧初始弹性系数");
  }
  AddText(++row, 1, "坡线数");
  CETCell* c = Limited(AddInt(row, 2, &m.m_nPoXianNum), 1, 100);
  c->SetSelectList("1,2,3,4,5,6,7,8,9,10");
  Hinted(c, "坡线段数：1~100")->AddReact(5, capz::kTableUpdate, 0, 0);
  SetHangNum(row);
  return 1;
}

// The table refresh is registered on the whole table, since the distribution, the target and two
// of the check boxes each add or remove rows. Hidden values are kept, because a rebuild only binds
// fields and never resets them.
int CZmTuiLiTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  CHuaPoData& h = m.m_HuaPoData;
  IniEasyTable(0, 0, kThrustColumns, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  int row = 0;
  AddText(++row, 1, "滑坡推力分布类型");
  AddInt(row, 2, &h.m_nFenBu, 3, kFenBuTexts);
  // Distribution 2 is the trapezoid, the only shape that needs the ratio of its end loads q1/q2.
  if (h.m_nFenBu == 2) {
    AddText(++row, 1, "|-梯形荷载q1/q2");
    Hinted(Limited(AddFloat(row, 2, &h.m_fTiXingBi, "%.3f"), 0.001f, 10),
           "梯形荷载两端荷载值的比值，上部为q1下部为q2，q1/q2取值范围在(0～2.0)");
  }
  AddText(++row, 1, "计算目标");
  AddInt(row, 2, &h.m_nMuBiao, 2, kMuBiaoTexts, nullptr, kMuBiaoValues);
  AddText(++row, 1, "计算模型");
  AddInt(row, 2, &h.m_nMoXing, 2, kMoXingTexts);
  if (h.m_nMuBiao == 1) {
    AddText(++row, 1, "|-自动搜索时可动的滑动边号");
    // The upper limit is the current number of slip segments, read at rebuild time: with 4
    // segments the range is 0 to 4.
    Hinted(Limited(AddInt(row, 2, &h.m_nBianHao), 0, float(m.m_nHuaXianNum)), "边号不大于滑面数");
    AddText(++row, 1, "|-自动搜索可动边上点数(1-3)");
    Hinted(Limited(AddInt(row, 2, &h.m_nDianShu), 1, 3), "自动搜索指定边最危险滑面时，指定边划分土条的依据。");
    AddText(++row, 1, "|-自动搜索时步长(m)");
    Hinted(Limited(AddFloat(row, 2, &h.m_fBuChang, "%.3f"), 0, 1000000),
           "\t步长大小对计算结果有一定影响。如土条宽度较大，计算误差也较大。一般取0.5m。");
  }
  AddText(++row, 1, "安全系数K");
  CETCell* k = AddFloat(row, 2, &h.m_fK, "%.3f");
  // Only the R/K model keeps K away from zero; in the KT model the cell has no limit.
  if (h.m_nMoXing == 1) Hinted(Limited(k, 0.001f, 1000), "R/K模型中K不能取为零");
  AddText(++row, 1, "是否考虑动水压力和浮托力");
  AddCheck(row, 2, &h.m_nDongShui);
  if (h.m_nDongShui) {
    AddText(++row, 1, "|-滑体土的孔隙度");
    AddFloat(row, 2, &h.m_fKongXiDu, "%.3f");
  }
  AddText(++row, 1, "是否考虑坡面外的静水压力");
  AddCheck(row, 2, &h.m_nJingShui);
  AddText(++row, 1, "是否考虑承压水的浮托力");
  AddCheck(row, 2, &h.m_nChengYaShui);
  // The pressure head matters only with confined water taken into account, so its row follows the
  // tick above.
  if (h.m_nChengYaShui) {
    AddText(++row, 1, "|-承压水水头高(m)");
    AddFloat(row, 2, &h.m_fChengYaShuiTou, "%.3f");
  }
  AddText(++row, 1, "桩前剩余抗滑力水平分力(kN/m)");
  CETCell* front = AddFloat(row, 2, &h.m_fQianKangHua, "%.3f");
  if (h.m_nMuBiao == kTargetFromModel) Hinted(front, "此值从建模中获取");
  // Support type 0 is pile with wall; with plates there is no wall in front of which a resisting
  // force could be entered.
  if (m.m_nZhiHuType == 0) {
    AddText(++row, 1, "墙前剩余抗滑力水平分力(kN/m)");
    AddFloat(row, 2, &h.m_fQiangQianKangHua, "%.3f");
  }
  if (h.m_nMuBiao == kTargetFromModel) {
    AddText(++row, 1, "滑面起点标高(m)");
    CETCell* y0 = Hinted(AddFloat(row, 2, &m.m_fHuaXianY0, "%.3f"), "滑面线竖向起点位置的高程");
    // With the target taken from the slope model the elevation is for display only; the slip line
    // count table locks the same field in the same case.
    y0->SetState(ETCELL_STATE_READONLY);
  }
  SetHangNum(row);
  return 1;
}

// One class serves four small grids: m_nType 0 is the slope line, 1 the slip line, 2 the water
// line, and any other value the water level in front of the pile. The first three edit a segment
// count, the last only an elevation.
int CZmXianDuanShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  static const int kOne[] = {0, 100, 180, -1};
  static const int kTwoSlip[] = {0, 100, 180, 280, 360, -1};
  static const int kTwoWater[] = {0, 100, 180, 280, 370, -1};
  // Water lines take input only where there is water; elsewhere they stay filled but greyed.
  if (m_nType >= 2) SetTableState(InWater(m) ? 1 : 0);
  // Builds the count cell in row 1, column 2 for whichever line is shown. It returns the cell so
  // that a case can attach a further reaction to it.
  auto count = [&](int* value, const char* hint) {
    CETCell* c = Hinted(Limited(AddInt(1, 2, value), 1, float(pilex::kZmMaxSegments)), hint);
    c->SetSelectList(kCountList);
    return c;
  };
  switch (m_nType) {
    case 0:
      IniEasyTable(1, 0, kOne, nullptr);
      AddReact(5, capz::kTableUpdate, 0, 0);
      AddReact(5, capz::kSketchUpdate, 0, 0);
      AddText(1, 1, "坡面线段数");
      count(&m.m_nPoXianNum, "坡面线段数：1~100");
      break;
    case 1: {
      IniEasyTable(1, 0, kTwoSlip, nullptr);
      AddReact(5, capz::kSketchUpdate, 0, 0);
      AddText(1, 1, "滑面线段数");
      count(&m.m_nHuaXianNum, "滑面线段数：1~100")->AddReact(5, capz::kTableUpdate, 0, 0);
      AddText(1, 3, "滑面起点标高(m)");
      CETCell* y0 = Hinted(AddFloat(1, 4, &m.m_fHuaXianY0, "%.3f"), "滑面线竖向起点位置的高程");
      // Target 4 takes the slip line from the slope model, so its starting elevation must not be
      // edited here.
      if (m.m_HuaPoData.m_nMuBiao == 4) y0->SetState(ETCELL_STATE_READONLY);
      break;
    }
    case 2:
      IniEasyTable(1, 0, kTwoWater, nullptr);
      AddReact(5, capz::kSketchUpdate, 0, 0);
      AddReact(5, capz::kTableUpdate, 0, 0);
      AddText(1, 1, "水面线段数");
      count(&m.m_nShuiXianNum, "水面线段数：1~100")->AddReact(5, capz::kTableUpdate, 0, 0);
      AddText(1, 3, "水面起点标高(m)");
      Hinted(AddFloat(1, 4, &m.m_fShuiXianY0, "%.3f"), "水面线竖向起点位置的高程");
      break;
    default:
      IniEasyTable(1, 0, kOne, nullptr);
      AddReact(5, capz::kSketchUpdate, 0, 0);
      AddReact(5, capz::kTableUpdate, 0, 0);
      AddText(1, 1, "桩前水位标高(m)");
      AddFloat(1, 2, &m.m_fShuiWeiQian, "%.3f");
      break;
  }
  return 1;
}

// Lists the segments of the slope, slip or water line, one per row. The branches only choose the
// layout, the count and the segment array; the loop below then serves all three, with extra
// columns for the slope and slip lines.
int CZmXianDuanTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  // Already edges, unlike the two width arrays below, so this one is never passed to LieWid2LiePos
  // and can be static.
  static const int kSlopeEdges[] = {0, 40, 110, 180, 240, 300, 365, -1};
  static const char* const kSlopeTitles[] = {"坡线\n序号", "水平投影\n长(m)", "竖向投影\n长(m)", "坡线长\n(m)",
                                             "坡线仰角\n(°)", "荷载数\n"};
  int slipEdges[] = {0, 32, 54, 54, 54, 54, 58, 54, -1};  // widths, made edges below
  static const char* const kSlipTitles[] = {"折线\n序号", "水平投\n影长(m)", "竖向投\n影长(m)", "坡线长\n(m)",
                                            "坡线仰\n角(°)", "滑面c\n(kPa)", "滑面φ\n(°)"};
  int waterEdges[] = {0, 50, 80, 80, 80, 80, -1};
  static const char* const kWaterTitles[] = {"折线\n序号", "水平投\n影长(m)", "竖向投\n影长(m)", "坡线长\n(m)",
                                             "坡线仰\n角(°)"};
  LieWid2LiePos(slipEdges);
  LieWid2LiePos(waterEdges);
  int count = 0;
  // Points into the model's own array, so the cells edit the segments in place.
  CHuaMianXianDuan* line = nullptr;
  if (m_nType == 0) {
    IniEasyTable(0, 0, kSlopeEdges, kSlopeTitles);
    count = m.m_nPoXianNum, line = m.m_PoXian;
  } else if (m_nType == 1) {
    IniEasyTable(0, 0, slipEdges, kSlipTitles);
    // A thrust taken from the slope model leaves no slip line to edit.
    if (m.m_HuaPoData.m_nMuBiao == 4) {
      // The titles are still laid out, but there are no rows, and the return value is 0 instead of
      // the usual 1.
      SetHangNum(0);
      SetTitleHeight(35);
      return 0;
    }
    count = m.m_nHuaXianNum, line = m.m_HuaXian;
  } else {
    IniEasyTable(0, 0, waterEdges, kWaterTitles);
    SetTableState(InWater(m) ? 1 : 0);
    count = m.m_nShuiXianNum, line = m.m_ShuiXian;
  }
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  // Limits the rows to between 0 and kZmMaxSegments, so a bad stored count cannot run the loop
  // past that number of segments.
  count = std::clamp(count, 0, pilex::kZmMaxSegments);
  for (int i = 0; i < count; ++i) {
    CHuaMianXianDuan& s = line[i];
    const int row = i + 1;
    // Has to come before the checks below, which fetch cells 2 and 3 of this row again; the
    // columns added afterwards start at 6.
    capz::AddSegmentRow(*this, row, s);
    // The first slope segment never shrinks to nothing along the axis it runs on.
    if (m_nType == 0 && i == 0) {
      // A nearly zero vertical part means the segment runs horizontally, so its horizontal length
      // must stay at 0.001 or more; the next line does the same for a vertical one. With dx = 5
      // and dy = 0 only column 2 is limited, and with both at zero both columns are.
      if (std::fabs(s.m_fDy) < 0.00001f) Limited(GetCell(row, 2), 0.001f, 1000000000.0f);
      if (std::fabs(s.m_fDx) < 0.00001f) Limited(GetCell(row, 3), 0.001f, 1000000000.0f);
    }
    if (m_nType == 0) {
      // The number of loads here sets how many rows the slope load table needs, hence the table
      // refresh.
      CETCell* loads = Hinted(Limited(AddInt(row, 6, &s.m_nFuJiaLiNum), 0, 5), "坡线上荷载数：0~5");
      loads->SetSelectList("0,1,2,3,4,5");
      loads->AddReact(5, capz::kTableUpdate, 0, 0);
    } else if (m_nType == 1) {
      AddFloat(row, 6, &s.m_fNianJuLi, "%.3f");
      AddFloat(row, 7, &s.m_fMoCaJiao, "%.3f");
    }
  }
  SetHangNum(count);
  SetTitleHeight(35);
  return 1;
}

// Collects the loads of all slope segments into one list. The number of rows is not known
// beforehand, so AddSegmentLoads adds them and its result is used as the row count.
int CZmPoXianHeZaiTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  static const int kEdges[] = {0, 40, 110, 180, 240, 300, 365, -1};
  static const char* const kTitles[] = {"荷载\n序号", "荷载类型", "P1\n(kN,kN/m)", "P2\n(kN/m)", "X1(m)", "X2(m)"};
  IniEasyTable(0, 0, kEdges, kTitles);
  SetTitleHeight(35);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  const int row = capz::AddSegmentLoads(*this, m.m_PoXian, std::clamp(m.m_nPoXianNum, 0, pilex::kZmMaxSegments));
  SetHangNum(row);
  return 1;
}

namespace {

const char kBondHint[] = "    钢筋与砂浆间的粘结强度设计值\n";
// Shown below the short bond hint only when m_nOption[4] is 1. The columns are lined up with
// spaces and box characters, so an edit must keep the widths.
const char kBondTable[] =
    "┌──────────┬──────┬──────┬──────┐\n"
    "│ 锚杆类型 │   M25  │   M30  │   M35  │\n"
    "├──────────┼──────┼──────┼──────┤\n"
    "│ 普通钢筋 │  2.10  │  2.40  │  2.70  │\n"
    "│钢绞线、高强钢丝│  2.75  │  2.95  │  3.40  │\n"
    "└──────────┴──────┴──────┴──────┘\n"
    "注：1 当采用二根钢筋点焊成束的做法时，粘结强度应乘0.85折减系数；\n"
    "    2 当采用三根钢筋点焊成束的做法时，粘结强度应乘0.7折减系数；\n"
    "    3 成束钢筋的根数不应超过三根，钢筋截面总面积不应超过锚孔面积的20%。"
    "当锚固段钢筋和注浆材料采用特殊设计，并经试验验证锚固效果良好时，可适当增加锚杆钢筋用量。\n";
const char* const kMaoGanLeiXing[] = {"锚杆", "锚索"};
const char* const kGongKuangLeiXing[] = {"开挖", "支锚"};

}  // namespace

// Type 0 is the row count, 1 the anchor list, 2 the block sizes, and any other type the block
// parameters. The model is checked before the branch, so the two block fillers can use it without
// checking again.
int CZmMaoGanTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  if (m_nType == 0) {
    static const int kEdges[] = {0, 95, 195, -1};
    IniEasyTable(1, 0, kEdges, nullptr);
    AddReact(5, capz::kSketchUpdate, 0, 0);
    AddText(1, 1, "锚杆(索)道数");
    CETCell* c = Hinted(Limited(AddInt(1, 2, &m.m_nMaoGanNum), 0, float(capz::kMaxAnchorRows)), "锚杆(索)道数：1~20");
    c->SetSelectList("0,1,2,3,4,5,6,7,8,9,10,20");
    // The number of anchors affects more than this grid, so the refresh carries the code
    // kAnchorsChanged.
    c->AddReact(5, capz::kTableUpdate, capz::kAnchorsChanged, 0);
    return 1;
  }
  if (m_nType == 2) return FillBlock();
  if (m_nType != 1) return FillBlockParameters();
  // Widths at first, rewritten as edges by the next call; the array is therefore local and built
  // anew each time.
  int edges[] = {0, 40, 55, 55, 45, 55, 55, 55, 55, 55, -1};
  LieWid2LiePos(edges);
  static const char* const kTitles[] = {"锚杆号", "锚杆类型", "竖向间距\n(m)", "入射角\n(°)", "锚固体\n直径(mm)",
                                        "水平预加\n力(kN)", "水平刚度\n(MN/m)", "筋浆强度\nfb(kPa)", "超挖深度\n(m)"};
  IniEasyTable(0, 0, edges, kTitles);
  SetTitleHeight(35);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  const CString bondHint = m.m_nOption[4] == 1 ? CString(kBondHint) + kBondTable : CString(kBondHint);
  // Uses the same upper limit as the count cell, so a count stored outside the range cannot
  // produce extra rows.
  const int rows = std::clamp(m.m_nMaoGanNum, 0, capz::kMaxAnchorRows);
  for (int i = 0; i < rows; ++i) {
    pilex::CJP_MaoGanItem& a = m.m_MaoGan[i];
    const int row = i + 1;
    AddText(row, 1, " %d ", row);
    AddInt(row, 2, &a.m_nLeiXing, 2, kMaoGanLeiXing);
    Limited(AddFloat(row, 3, &a.m_fShuJianJu, "%.3f"), 0.001f, 1000000);
    // The inclination is kept between horizontal, 0°, and vertical, 90°.
    Limited(AddFloat(row, 4, &a.m_fJiaoDu, "%.2f"), 0, 90);
    Limited(AddInt(row, 5, &a.m_nMaoGuZhiJing), 1, 1000000);
    Limited(AddFloat(row, 6, &a.m_fYuJiaLi, "%.3f"), 0, 1000000);
    Limited(AddFloat(row, 7, &a.m_fShuiPingGangDu, "%.2f"), 0, 1000000);
    Hinted(Limited(AddFloat(row, 8, &a.m_fFb, "%.2f"), 0.1f, 1000000), bondHint);
    Limited(AddFloat(row, 9, &a.m_fBaoLiu3, "%.3f"), 0, 1000000);
  }
  SetHangNum(rows);
  return 1;
}

// Shows the work stages without letting the user change them: both the count cell and the stage
// list are read-only. Type 0 is the count, any other type the list.
int CZmGongKuangTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  if (m_nType == 0) {
    static const int kEdges[] = {0, 60, 140, -1};
    IniEasyTable(1, 0, kEdges, nullptr);
    AddReact(5, capz::kSketchUpdate, 0, 0);
    AddReact(5, capz::kTableUpdate, 0, 0);
    AddText(1, 1, "工况数");
    CETCell* c = Hinted(Limited(AddInt(1, 2, &m.m_nGongKuangNum), 0, float(pilex::kZmMaxStages)),
                        "工况数：0~20交互为0时，不考虑工况。");
    c->SetSelectList("0,1,2,3,4,5,6,7,8,9,10");
    c->SetState(ETCELL_STATE_READONLY);
    return 1;
  }
  SetTableState(ETCELL_STATE_READONLY);
  static const int kEdges[] = {0, 60, 140, 220, 300, -1};
  static const char* const kTitles[] = {"工况号", "工况类型", "开挖深度(m)", "支锚道号"};
  IniEasyTable(0, 0, kEdges, kTitles);
  SetTitleHeight(35);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  const int rows = std::clamp(m.m_nGongKuangNum, 0, pilex::kZmMaxStages);
  for (int i = 0; i < rows; ++i) {
    CZM_GongKuang& g = m.m_GongKuang[i];
    const int row = i + 1;
    AddText(row, 1, "%d", row);
    AddInt(row, 2, &g.m_nLeiXing, 2, kGongKuangLeiXing);
    CETCell* depth = AddFloat(row, 3, &g.m_fShenDu, "%.3f");
    const bool anchoring = g.m_nLeiXing == 1;
    // A stage that installs an anchor has no excavation depth of its own, so that cell is
    // disabled.
    if (anchoring) depth->SetState(ETCELL_STATE_DISABLE);
    // The stored anchor index starts at 0 and the text at 1: index 2 pointing to a cable reads "3.
    // 锚索". Excavation stages and indexes outside the array show "---", which also keeps m_MaoGan
    // from being read out of bounds.
    const int anchor = g.m_nMaoGan;
    if (anchoring && anchor >= 0 && anchor < pilex::kZmMaxAnchors)
      AddText(row, 4, "%d. %s", anchor + 1, kMaoGanLeiXing[m.m_MaoGan[anchor].m_nLeiXing == 1 ? 1 : 0]);
    else
      AddText(row, 4, "---");
  }
  SetHangNum(rows);
  return 1;
}

// Lays out the block as a single row of sizes and bar data. It uses m_pData without a check and
// relies on ReSetCellData having made one.
int CZmMaoGanTableWnd::FillBlock() {
  CZM_MaoDun& d = m_pData->m_MaoDun;
  // The number column has no width: the book prints the block's sizes only.
  static const int kEdges[] = {0, 0, 50, 100, 150, 200, 250, 300, 350, 400, 450, -1};
  static const char* const kTitles[] = {"锚墩号", "A\n(mm)", "B\n(mm)", "a\n(mm)", "b\n(mm)",
                                        "d\n(mm)", "n1\n(根)", "d1\n(mm)", "n2\n(根)", "d2\n(mm)"};
  IniEasyTable(1, 0, kEdges, kTitles);
  SetTitleHeight(35);
  AddText(1, 1, " %d ", 1);
  int col = 1;
  // The column is advanced before use, so starting from 1 the five sizes fill columns 2 to 6. The
  // bar columns below are written as fixed numbers from 7 and must move if a size is added.
  for (float* v : {&d.m_fA, &d.m_fB, &d.m_fa, &d.m_fb, &d.m_fd}) Limited(AddFloat(1, ++col, v, "%.0f"), 1, kLengthMax);
  Limited(AddInt(1, 7, &d.m_nN1), 1, kLengthMax);
  // The diameters offered follow the block's bar grade (its cell refreshes the page).
  Add_GangJin_ZhiJin(1, 8, &d.m_nD1, d.m_nGangJinDj);
  Limited(AddInt(1, 9, &d.m_nN2), 1, kLengthMax);
  Limited(Add_GangJin_ZhiJin(1, 10, &d.m_nD2, d.m_nGangJinDj), 1, kLengthMax);
  SetHangNum(1);
  return 1;
}

// Edits the same block record as FillBlock, as seven label and value rows. It too is reached only
// after ReSetCellData has checked the model.
int CZmMaoGanTableWnd::FillBlockParameters() {
  CZM_MaoDun& d = m_pData->m_MaoDun;
  static const int kEdges[] = {0, 200, 350, -1};
  IniEasyTable(7, 0, kEdges, nullptr);
  AddText(1, 1, "锚墩张拉控制力T(kN)");
  Hinted(AddFloat(1, 2, &d.m_fT, "%.2f"), "注意：此荷载值为标准值。");
  AddText(2, 1, "锚墩砼施工期强度设计值fc'(MPa)");
  Hinted(Limited(AddFloat(2, 2, &d.m_fFc, "%.2f"), 0, 100000), "施工期混凝土轴心抗压强度设计值。");
  AddText(3, 1, "锚墩砼强度等级");
  CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(*this, 3, 2, &d.m_nHNTDj);
  AddText(4, 1, "锚墩钢筋等级");
  // The grade chosen here decides which diameters FillBlock offers, so a change must rebuild the
  // tables; otherwise the size grid would keep the list of the former grade.
  CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, 4, 2, &d.m_nGangJinDj)->AddReact(5, capz::kTableUpdate, 0, 0);
  AddText(5, 1, "锚墩钢筋网片间距s(mm)");
  Hinted(Limited(AddFloat(5, 2, &d.m_fS, "%.f"), 1, kLengthMax), "注意：此值一般取30~80mm。");
  AddText(6, 1, "锚墩L1向钢筋端头到边缘距离(mm)");
  Limited(AddFloat(6, 2, &d.m_fBianJu1, "%.f"), 0, kLengthMax);
  AddText(7, 1, "锚墩L2向钢筋端头到边缘距离(mm)");
  Limited(AddFloat(7, 2, &d.m_fBianJu2, "%.f"), 0, kLengthMax);
  SetHangNum(7);
  return 1;
}
