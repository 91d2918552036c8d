// The plates or the wall between the piles: the plate options, kinds and bars,
// the wall's geometry and its materials and foundation.
#include <algorithm>
#include <cmath>

#include "capz/ZmTables.h"
#include "codebook/gui/guifantable.h"
#include "codebook/material.h"
#include "table_cells.h"

using capz::Hinted;
using capz::Limited;

namespace {

// Fills the grids for whatever stands between the piles, plates or a wall, binding cells straight
// to the fields of the shared CCapdesignData. Each ReSetCellData clears its grid and builds it
// again from the current model, so which rows appear depends on the support type, the standard,
// the foundation and the region. For a wall, standards 0 and 1 use the plain two-column forms,
// standard 2 adds the highway material form, and anything above 1 takes its geometry from
// FillOtherWall. The AfterDataChange handlers then recognise an edited value by its row and
// column, so the order in which rows are added is part of their logic.
const int kEdges[] = {0, 200, 360, -1};
// Stands in for "no upper limit" where Limited needs both ends of a range; the rows that use it
// only have to be zero or more.
constexpr float kHigh = 10000000.0f;

// Region 3 counts as both flooded and seismic, so it passes InWater and Seismic together. The
// dynamic water rows also need a non-zero m_nLieDu: region 3 with m_nLieDu 0 shows the buoyancy
// and seismic rows but no dynamic water coefficients.
bool InWater(const CCapdesignData& m) { return m.m_nDiQu == 1 || m.m_nDiQu == 3; }
bool Seismic(const CCapdesignData& m) { return m.m_nDiQu == 2 || m.m_nDiQu == 3; }
bool SeismicWater(const CCapdesignData& m) { return m.m_nDiQu == 3 && m.m_nLieDu != 0; }

const char kGroundHint[] =
    "    不同地基土类型对应不同的基底\n合力偏心距允许值。\n    不同地基土类型对应不同的地震\n"
    "综合影响系数，硬质岩石为0.2，其\n它情况为0.25。";
const char kFrictionHint[] =
    "    该参数用于滑动稳定性验算，依试验而定。\n无试验资料时，可参考下列建议值：\n"
    "  软塑粘土：                   0.25\n  硬塑粘土：                   0.3\n"
    "  砂粘土、粘砂土、半干硬粘土： 0.3~0.4\n  砂类土：                     0.4\n"
    "  碎石类土：                   0.5\n  软质岩：                     0.4~0.6\n"
    "  硬质岩：                     0.6~0.7\n";
const char kBearingHint[] =
    "注意：\n    此处输入的值为经过深度修正的设计值。\n程序中直接使用此值，不再做深度修正。\n"
    "    按右边按钮系统可自动取用墙底面土层的地基土容许承载力。";
const char kBuoyancyHint[] = "    该参数的设置影响墙底浮力的\n大小，进而影响稳定性验算";
const char kWidthHint[] =
    "    地基强度与偏心距验算时，对基底\n宽度有两种考虑方法，当然计算结果也\n不相同，用户可根据自己的习惯选用。";

// A "%.3f" value row of a two-column form.
template <class Grid>
CETCell* Row(Grid& t, int& row, const char* caption, float* v) {
  // The row counter is taken by reference and raised before use, so a caller starts at 0 and
  // afterwards holds the number of the last row added. The caption goes through "%s" so that a
  // percent sign in it could not be read as a format.
  t.AddText(++row, 1, "%s", caption);
  return t.AddFloat(row, 2, v, "%.3f");
}

// The widest a plate may lap over the pile it rests on.
float LapLimit(const CZM_Zhuang& z) {
  // Section 0 is limited by m_fD. Other sections use m_fDb when m_nTXing is set and m_fB when it
  // is not.
  if (z.m_nJieMian == 0) return z.m_fD;
  return z.m_nTXing ? z.m_fDb : z.m_fB;
}

}  // namespace

// Builds the plate form or the wall form in the same grid. Without a model the grid is left
// cleared. Rows are counted as they are added, and SetHangNum gets the final count because several
// rows are conditional.
int CZmQiangBanTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  IniEasyTable(m.m_nZhiHuType == 1 ? 2 : 1, 0, kEdges, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  // The reaction is set for the whole table because several cells here decide which other rows
  // exist, such as the plate type and the step and key check boxes. Without it their dependent
  // rows would not follow the edit.
  AddReact(5, capz::kTableUpdate, 0, 0);
  int row = 0;
  if (m.m_nZhiHuType == 1) {
    CZM_Ban& b = m.m_Ban;
    static const char* const kTypes[] = {"直板", "弧板"};
    static const char* const kModels[] = {"两端简支", "两端铰支"};
    AddText(++row, 1, "桩间板类型");
    AddInt(row, 2, &b.m_nLeiXing, 2, kTypes);
    // Only arched plates have a choice of calculation model. For straight plates the row is left
    // out and the stored m_nGongZhiCheng keeps its value.
    if (b.m_nLeiXing == 1) {
      AddText(++row, 1, "弧板计算模型");
      AddInt(row, 2, &b.m_nGongZhiCheng, 2, kModels);
    }
    AddText(++row, 1, "桩间板的种类数");
    // The numeric limit follows kZmMaxBanKinds, while the hint and the pick list spell out 1 to 5
    // themselves. A change of the constant has to be carried into both texts.
    Hinted(Limited(AddInt(row, 2, &b.m_nKindNum), 1, float(pilex::kZmMaxBanKinds)), "板的种类数：1~5")
        ->SetSelectList("1,2,3,4,5");
    // The upper limit is worked out while the table is filled, so after a change of the pile's
    // section this table must be filled again to pick it up.
    Limited(Row(*this, row, "板的搭接长度(m)", &b.m_fDaJie), 0.001f, LapLimit(m.m_Zhuang));
    SetHangNum(row);
    return 1;
  }
  if (m.m_nBiaoZhun > 1) return FillOtherWall();
  CZM_Qiang& q = m.m_Qiang;
  const bool slab = q.m_nJiChu == 1;
  // A base slab lies level, whichever grid chose it.
  if (slab) q.m_fJiDiQingXie = 0;
  Hinted(Row(*this, row, "桩墙距离(m)", &q.m_fZhuangQiangJu),
         "墙左上点到桩左上点的水平距离，墙左上点在桩左上点的左侧为负，右侧为正");
  // The wall may be as high as m_fL1 and m_fL2 together: with 6 and 8 the highest accepted value
  // is 14. Like the lap limit, it is taken at the time of filling.
  Limited(Row(*this, row, "墙身高(m)", &q.m_fH), 0.001f, m.m_Zhuang.m_fL1 + m.m_Zhuang.m_fL2);
  Row(*this, row, "墙顶宽(m)", &q.m_fDingKuan);
  Row(*this, row, "面坡倾斜坡度(1:m)", &q.m_fMianPo);
  Row(*this, row, "背坡倾斜坡度(1:m)", &q.m_fBeiPo);
  AddText(++row, 1, "墙底倾斜坡率(m:1)");
  if (slab) {
    // A concrete base slab lies level (set when the slab is chosen).
    Hinted(AddText(row, 2, "0.000"), "混凝土基础时，墙底倾斜坡率为0");
  } else {
    Hinted(AddFloat(row, 2, &q.m_fJiDiQingXie, "%.3f"), "混凝土基础时，墙底倾斜坡率为0");
  }
  AddText(++row, 1, "是否采用扩展墙趾台阶");
  AddCheck(row, 2, &q.m_nTaiJie);
  // Clearing the check box hides the step's sizes but leaves their values in the model, so they
  // return when it is ticked again. The step's own face slope is asked for only when it does not
  // follow the wall's face.
  if (q.m_nTaiJie) {
    Row(*this, row, " |-墙趾台阶b1(m)", &q.m_fB1);
    Row(*this, row, " |-墙趾台阶h1(m)", &q.m_fH1);
    Row(*this, row, " |-墙趾台阶b2(m)", &q.m_fB2);
    Row(*this, row, " |-墙趾台阶h2(m)", &q.m_fH2);
    AddText(++row, 1, "墙趾台阶与墙面坡坡度相同");
    AddCheck(row, 2, &q.m_nTaiJiePoTong);
    if (!q.m_nTaiJiePoTong) Row(*this, row, " |-墙趾台阶面坡坡度(1:m)", &q.m_fTaiJiePo);
  }
  Row(*this, row, "墙踵台阶b3(m)", &q.m_fB3);
  Row(*this, row, "墙踵台阶h3(m)", &q.m_fH3);
  AddText(++row, 1, "是否采用防滑凸榫");
  AddCheck(row, 2, &q.m_nTuQi);
  // The key's sizes need both the tick and a natural foundation, since a base slab carries no
  // shear key.
  if (q.m_nTuQi && !slab) {
    Row(*this, row, " |-防滑凸榫尺寸BT1(m)", &q.m_fBT1);
    Row(*this, row, " |-防滑凸榫尺寸BT(m)", &q.m_fBT);
    Row(*this, row, " |-防滑凸榫尺寸HT(m)", &q.m_fHT);
    Limited(Row(*this, row, " |-防滑凸榫被动土压力修正系数", &q.m_fTuQi_BeiDong), 0, kHigh);
    Limited(Row(*this, row, " |-防滑凸榫容许弯曲拉应力(MPa)", &q.m_fTuQi_WanLa), 0, kHigh);
    Limited(Row(*this, row, " |-防滑凸榫容许剪应力(MPa)", &q.m_fTuQi_Jian), 0, kHigh);
  }
  Row(*this, row, "挡墙分段长度(m)", &q.m_fDuanChang);
  if (InWater(m)) {
    AddText(++row, 1, "浮力矩是否作为倾覆力矩的加项");
    AddCheck(row, 2, &q.m_nFuLiQingFu);
  }
  if (SeismicWater(m)) {
    Row(*this, row, "面侧地震动水压力系数", &q.m_fDongShui[0]);
    Row(*this, row, "背侧地震动水压力系数", &q.m_fDongShui[1]);
  }
  if (Seismic(m)) {
    static const char* const kRail[] = {"1级铁路", "2级铁路", "3级铁路", "1级工业企业铁路"};
    AddText(++row, 1, "铁路等级");
    Hinted(AddInt(row, 2, &q.m_nTieLuDj, 4, kRail), "影响地震力计算中墙高增大系数");
  }
  SetHangNum(row);
  return 1;
}

// Lists one row per plate kind. The number of rows and the set of columns come from m_nKindNum and
// m_nLeiXing, which are edited in CZmQiangBanTableWnd, so this grid has to be filled again after
// either changes.
int CZmBanLeiXingTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData || m_pData->m_nZhiHuType != 1) return 1;
  CZM_Ban& b = m_pData->m_Ban;
  const bool arched = b.m_nLeiXing == 1;
  // These arrays hold column widths, which LieWid2LiePos turns into edge positions in place: 0,
  // 90, 180, 270, 360 for straight plates and 0, 70, 140, 210, 280, 360 for arched ones. They must
  // stay local and not static, or a second fill would convert positions that were already
  // converted.
  int straight[] = {0, 90, 90, 90, 90, -1};
  int curved[] = {0, 70, 70, 70, 70, 80, -1};
  LieWid2LiePos(straight);
  LieWid2LiePos(curved);
  static const char* const kStraight[] = {"板类型号", "板厚(mm)", "板宽(m)", "板块数"};
  static const char* const kCurved[] = {"板类型号", "板厚(mm)", "板宽(m)", "板矢高(m)", "板块数"};
  IniEasyTable(0, 0, arched ? curved : straight, arched ? ETTitles(kCurved) : ETTitles(kStraight));
  SetTitleHeight(35);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  // The clamp keeps the loop inside the m_Kind array even if the model carries a count out of
  // range. A count of 0 or less gives a table with titles and no rows.
  const int n = std::clamp(b.m_nKindNum, 0, pilex::kZmMaxBanKinds);
  for (int i = 0; i < n; ++i) {
    CZM_BanShuJu& k = b.m_Kind[i];
    const int row = i + 1;
    // The column is counted along the row because arched plates insert their rise before the block
    // count: the count lands in column 4 for straight plates and in column 5 for arched ones,
    // matching the two title lists.
    int col = 0;
    AddText(row, ++col, " %d ", row);
    AddInt(row, ++col, &k.m_nHouDu);
    AddFloat(row, ++col, &k.m_fKuan, "%.3f");
    if (arched) AddFloat(row, ++col, &k.m_fShiGao, "%.3f");
    AddInt(row, ++col, &k.m_nShu);
  }
  SetHangNum(n);
  return 1;
}

// A fixed form of five rows, shown for plates only. No cell decides whether another row exists, so
// the rows are numbered by hand and no table reaction is set.
int CZmBanPeiJinTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData || m_pData->m_nZhiHuType != 1) return 1;
  CZM_Ban& b = m_pData->m_Ban;
  IniEasyTable(5, 0, kEdges, nullptr);
  AddText(1, 1, "板作用综合分项系数");
  AddFloat(1, 2, &b.m_fXiShu, "%.3f");
  AddText(2, 1, "混凝土强度等级");
  // The codebook helper fills the cell at row 2, column 2 with the concrete grades; the bar grades
  // four lines below work the same way. Both write to m_PeiJin, so the stored value is the
  // helper's grade code.
  CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(*this, 2, 2, &b.m_PeiJin.m_nHNTDj);
  AddText(3, 1, "钢筋合力点到边缘距离(mm)");
  AddFloat(3, 2, &b.m_PeiJin.m_fBaoHuCeng, "%.0f");
  AddText(4, 1, "板纵筋级别");
  CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, 4, 2, &b.m_PeiJin.m_nZhuJinDj);
  AddText(5, 1, "板选筋钢筋直径");
  AddInt(5, 2, &b.m_nXuanJinD)->SetSelectList("6,8,10,12,14,16,18,20,22,25,28,32");
  SetHangNum(5);
  return 1;
}

// The material form of the wall. It stays empty for plates and for standards above 2; standard 2
// is handed to FillHighway before any table is set up here, since that form has its own columns.
int CZmQiangCaiLiaoTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  if (m.m_nZhiHuType == 1 || m.m_nBiaoZhun > 2) return 1;
  if (m.m_nBiaoZhun == 2) return FillHighway();
  CZM_Qiang& q = m.m_Qiang;
  IniEasyTable(0, 0, kEdges, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  int row = 0;
  Limited(Row(*this, row, "圬工砌体容重(kN/m3)", &q.m_fQiTiGama), 0, kHigh);
  static const char* const kMasonry[] = {"片石砌体", "块石砌体", "粗料石砌体", "混凝土C10",
                                         "混凝土C15", "混凝土C20", "混凝土C25", "混凝土C30"};
  AddText(++row, 1, "砌体种类");
  // Only this cell and the foundation type below rebuild the table, as they are the ones in this
  // form that change other rows. The remaining cells just redraw the sketch.
  AddInt(row, 2, &q.m_nQiTiLeiXing, 8, kMasonry)->AddReact(5, capz::kTableUpdate, 0, 0);
  AddText(++row, 1, "水泥土砂浆强度等级");
  // Kinds 0 to 2 are stone masonry and need a mortar grade; kinds 3 to 7 are concretes and show
  // dashes instead. The row itself stays in both cases, so the rows below keep their numbers.
  if (q.m_nQiTiLeiXing <= 2) {
    static const char* const kMortar[] = {"M5", "M7.5", "M10", "M15", "M20"};
    Hinted(AddInt(row, 2, &q.m_nShaJiang, 5, kMortar), "不同标号依砌体种类对应不同的墙身设计允许压、剪、拉、弯应力值");
  } else {
    AddText(row, 2, "---");
  }
  Limited(Row(*this, row, "圬工之间摩擦系数", &q.m_fQiTiMoCa), 0, kHigh);
  Limited(Row(*this, row, "地基土摩擦系数", &q.m_fDiJiMoCa), 0, kHigh);
  CETCell* bearing = Hinted(Row(*this, row, "修正后地基土容许承载力(kPa)", &q.m_fChengZai), kBearingHint);
  bearing->SetButton(1, kBearingButton);
  if (InWater(m))
    Hinted(Row(*this, row, "地基浮力系数", &q.m_fFuLiXiShu), kBuoyancyHint);
  static const char* const kGround[] = {"土质地基", "岩石地基", "坚硬岩石地基"};
  AddText(++row, 1, "地基土类型");
  Hinted(AddInt(row, 2, &q.m_nDiJiLeiXing, 3, kGround), kGroundHint);
  if (Seismic(m)) {
    static const char* const kEccentric[] = {"B/3", "B/4", "B/5", "B/6"};
    AddText(++row, 1, "抗震基底容许偏心距");
    AddInt(row, 2, &q.m_nDiZhenPianXin, 4, kEccentric);
    Row(*this, row, "抗震地基容许承载力提高系数", &q.m_fDiZhenChengZai);
    Hinted(Row(*this, row, "墙身地震力调整系数", &q.m_fDiZhenLi), "影响水平地震力的大小。");
  }
  static const char* const kBases[] = {"天然地基", "钢筋混凝土底板"};
  AddText(++row, 1, "基础类型");
  AddInt(row, 2, &q.m_nJiChu, 2, kBases)->AddReact(5, capz::kTableUpdate, 0, 0);
  // AfterDataChange needs this number to recognise an edit of the foundation type, because the
  // rows above vary: the type is in row 8 for region 0, row 9 for region 1, row 11 for region 2
  // and row 12 for region 3.
  m_nFoundationRow = row;
  const bool slab = q.m_nJiChu == 1;
  if (slab) {
    Row(*this, row, " |-悬挑长度(m)", &q.m_fBanTiaoChu);
    Row(*this, row, " |-根部高度(m)", &q.m_fBanGenGao);
    Row(*this, row, " |-端头高度(m)", &q.m_fBanDuanGao);
    Row(*this, row, " |-榫头宽度(m)", &q.m_fSunKuan);
    Row(*this, row, " |-榫头高度(m)", &q.m_fSunGao);
    Row(*this, row, " |-基础容重(kN/m3)", &q.m_fJiChuGama);
    Row(*this, row, "|-钢筋抗拉强度设计值(kPa)", &q.m_fBanFy);
    Row(*this, row, " |-混凝土容许主拉应力(MPa)", &q.m_fBanZhuLa);
    Row(*this, row, " |-混凝土容许剪应力(MPa)", &q.m_fBanJian);
    Row(*this, row, " |-钢筋合力点到基底距离(mm)", &q.m_fBanBaoHu);
    Row(*this, row, " |-作用综合分项系数", &q.m_fBanXiShu);
  }
  Hinted(Row(*this, row, slab ? "基础底摩擦系数" : "墙底摩擦系数", &q.m_fJiDiMoCa), kFrictionHint);
  // The choice between slant length and horizontal projection matters only on an inclined base. A
  // slab is level, so both widths would be equal and the row is dropped.
  if (!slab) {
    static const char* const kWidths[] = {"斜面长度作为基底宽", "水平投影长作为基底宽"};
    AddText(++row, 1, "地基强度与偏心距验算时");
    Hinted(AddInt(row, 2, &q.m_nJiDiKuan, 2, kWidths), kWidthHint);
  }
  SetHangNum(row);
  return 1;
}

// The form has two halves, columns 1 and 2 on the left and 3 and 4 on the right, each with its own
// row counter. Called from ReSetCellData after the grid was cleared and the model checked, so it
// tests neither again.
int CZmQiangCaiLiaoTableWnd::FillHighway() {
  CCapdesignData& m = *m_pData;
  CZM_Qiang& q = m.m_Qiang;
  static const int kFour[] = {0, 120, 190, 320, 380, -1};
  IniEasyTable(3, 0, kFour, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  // This form has no foundation row; for this standard the foundation is chosen in FillOtherWall.
  // Zero switches off the foundation test in AfterDataChange, as rows count from 1.
  m_nFoundationRow = 0;
  static const char* const kAll[] = {"片石砂浆砌体", "块石砂浆砌体", "细料石砂浆",   "半细料石砂浆", "粗料石砂浆",
                                     "砼预制块砂浆", "小石子砼片石", "小石子砼块石", "砼",           "自定义"};
  static const char* const kAllValues[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // Concrete is not offered on a foundation.
  static const char* const kOnBase[] = {"片石砂浆砌体", "块石砂浆砌体", "细料石砂浆",   "半细料石砂浆", "粗料石砂浆",
                                        "砼预制块砂浆", "小石子砼片石", "小石子砼块石", "自定义"};
  // The stored code is taken from this list, not from the position. With concrete left out, the
  // custom kind is the ninth entry but is still stored as 9, so a kind code means the same with
  // and without a foundation.
  static const char* const kOnBaseValues[] = {"0", "1", "2", "3", "4", "5", "6", "7", "9"};
  static const char* const kConcrete[] = {"C40", "C35", "C30", "C25", "C20", "C15"};
  static const char* const kStone[] = {"MU120", "MU100", "MU80", "MU60", "MU50", "MU40", "MU30", "MU25"};
  static const char* const kMortar[] = {"M20", "M15", "M10", "M7.5", "M5", "0"};
  // The mortar grade labelled 0 is stored as 7, although it is the sixth entry. Without this list
  // its position, 5, would be stored instead.
  static const char* const kMortarValues[] = {"0", "1", "2", "3", "4", "7"};
  static const char* const kNoYes[] = {"否", "是"};
  const bool base = q.m_nJiChu != 0;
  const int kind = q.m_nQiTiLeiXing;
  const bool concrete = kind == 8, custom = kind == 9, smallStone = kind == 6 || kind == 7;
  // Compares with a small tolerance because the slope is a float. A slope of 0.001, the smallest
  // step the "%.3f" cell shows, already counts as inclined.
  const bool inclined = std::fabs(q.m_fJiDiQingXie) > 0.00001f;
  int left = 0;
  AddText(++left, 1, "砌体种类");
  if (base) AddInt(left, 2, &q.m_nQiTiLeiXing, 9, kOnBase, nullptr, kOnBaseValues);
  else AddInt(left, 2, &q.m_nQiTiLeiXing, 10, kAll, nullptr, kAllValues);
  if (!concrete && !custom) {
    AddText(++left, 1, kind == 5 ? "砌块强度等级" : "石材强度等级");
    // m_nCaiLiao[0] serves two lists: 0 means C40 for precast blocks (kind 5) and MU120 for the
    // stone kinds. The other slots are mortar in 1, plain concrete in 2 and small-stone concrete
    // in 3.
    if (kind == 5) AddInt(left, 2, &q.m_nCaiLiao[0], 6, kConcrete);
    else AddInt(left, 2, &q.m_nCaiLiao[0], 8, kStone);
    if (smallStone) {
      AddText(++left, 1, "小石子砼强度等级");
      AddInt(left, 2, &q.m_nCaiLiao[3], 6, kConcrete);
    } else {
      AddText(++left, 1, "砂浆强度等级");
      AddInt(left, 2, &q.m_nCaiLiao[1], 6, kMortar, nullptr, kMortarValues);
      AddText(++left, 1, "采用水泥砂浆");
      Hinted(AddInt(left, 2, &q.m_bShuiNiShaJiang, 2, kNoYes),
             "当采用水泥砂浆,砂浆强度等级小于M5.0时,抗压强度设计值*0.9,\n抗拉强度设计值*0.8,直剪强度设计值*0.8! ");
    }
  }
  if (concrete) {
    AddText(++left, 1, "砼强度等级");
    AddInt(left, 2, &q.m_nCaiLiao[2], 6, kConcrete);
    // Slots 3 to 5 of m_fQiangDu belong to plain concrete and slots 0 to 2 to masonry, so the two
    // sets do not overwrite each other. The concrete shear strength stands on the left, its other
    // two strengths on the right.
    Limited(Row(*this, left, "直剪强度设计值(MPa)", &q.m_fQiangDu[5]), 0, 100000);
  } else {
    Limited(Row(*this, left, "圬工之间摩擦系数", &q.m_fQiTiMoCa), 0, kHigh);
  }
  static const char* const kGround[] = {"土质", "岩石", "坚硬岩石"};
  AddText(++left, 1, "地基土类型");
  Hinted(AddInt(left, 2, &q.m_nDiJiLeiXing, 3, kGround), kGroundHint);
  Hinted(Row(*this, left, base ? "基础底摩擦系数" : "墙底摩擦系数", &q.m_fJiDiMoCa), kFrictionHint);
  if (inclined) Limited(Row(*this, left, "地基土摩擦系数", &q.m_fDiJiMoCa), 0, kHigh);
  if (Seismic(m)) {
    static const char* const kEccentric[] = {"B/3", "B/4", "B/5", "B/6"};
    AddText(++left, 1, "抗震基底容许偏心距");
    AddInt(left, 2, &q.m_nDiZhenPianXin, 4, kEccentric);
  }
  int right = 0;
  // Adds a caption and value to the right half, as Row does for the left, and returns the cell so
  // that a hint or button can be attached.
  auto value = [&](const char* caption, float* v) {
    AddText(++right, 3, "%s", caption);
    return AddFloat(right, 4, v, "%.3f");
  };
  value("砌体容重(kN/m3)", &q.m_fQiTiGama);
  if (concrete) {
    value("轴压强度设计值(MPa)", &q.m_fQiangDu[3]);
    value("轴拉强度设计值(MPa)", &q.m_fQiangDu[4]);
  } else {
    value("抗压强度设计值(MPa)", &q.m_fQiangDu[0]);
    value("弯拉强度设计值(MPa)", &q.m_fQiangDu[1]);
    value("直剪强度设计值(MPa)", &q.m_fQiangDu[2]);
  }
  // The bearing row keeps its place below the strengths of masonry: a row is left
  // free under the three strengths, except for small-stone concrete with rubble.
  if (!concrete) right = kind == 6 ? 4 : 5;
  // For masonry the weight and three strengths take rows 1 to 4, so this value lands in row 6, or
  // in row 5 for kind 6. For concrete, with only two strengths on this side, it follows directly
  // in row 4.
  Hinted(value("修后地基承载力(kPa)", &q.m_fChengZai), kBearingHint)->SetButton(1, kBearingButton);
  if (InWater(m)) Hinted(value("地基浮力系数", &q.m_fFuLiXiShu), kBuoyancyHint);
  // Slant and projection differ only on an inclined base: at a slope of 0.2, a projection of 2 m
  // has a slant length of about 2.04 m.
  if (inclined && !base) {
    static const char* const kWidths[] = {"按斜面", "按平面"};
    AddText(++right, 3, "地基强度与e0验算时");
    Hinted(AddInt(right, 4, &q.m_nJiDiKuan, 2, kWidths), kWidthHint);
  }
  if (Seismic(m)) value("抗震地基承载力提高系数", &q.m_fDiZhenChengZai);
  // The halves rarely end on the same row, so the longer one decides. Concrete on a level base in
  // region 0 has 5 rows on the left and 4 on the right, which gives 5.
  SetHangNum(std::max(left, right));
  return 1;
}

void CZmQiangCaiLiaoTableWnd::AfterDataChange(int hang, int lie) {
  if (!m_pData) return;
  CCapdesignData& m = *m_pData;
  CZM_Qiang& q = m.m_Qiang;
  // A base slab lies level and has no shear key.
  if (m_nFoundationRow && hang == m_nFoundationRow && q.m_nJiChu == 1) {
    q.m_fJiDiQingXie = 0;
    q.m_nTuQi = 0;
  }
  // A new kind or grade takes the tables' design values again, without cement mortar.
  const int masonryBelow = m.m_nBiaoZhun == 2 ? 8 : 5, concreteKind = masonryBelow, customKind = masonryBelow + 1;
  const int kind = q.m_nQiTiLeiXing;
  int refresh = 0;
  // In the highway form, rows 1 to 3 of column 2 hold the kind and two grades of masonry, rows 1
  // and 2 the kind and grade of concrete, and row 1 the custom kind. The cement mortar choice in
  // row 4 must stay outside this test, or ticking it would clear it again at once.
  if (lie == 2 && ((hang >= 1 && hang <= 3 && kind < masonryBelow) || (hang <= 2 && hang >= 1 && kind == concreteKind) ||
                   (hang == 1 && kind == customKind))) {
    q.m_bShuiNiShaJiang = 0;
    refresh = 1;
  }
  // Runs after every edit, with 1 only when the kind or a grade changed, so that strengths typed
  // by hand are not asked to be replaced by an edit elsewhere.
  m.Set_ShuZhi(refresh);
}

// The wall of the other standards: its geometry on the left, its foundation on the right.
int CZmQiangBanTableWnd::FillOtherWall() {
  CCapdesignData& m = *m_pData;
  CZM_Qiang& q = m.m_Qiang;
  // ReSetCellData has already cleared the grid and set the reactions, so only rows are added here.
  // Left and right halves count their rows separately, as in FillHighway.
  const bool slab = q.m_nJiChu == 1;
  // Here the foundation is chosen: a base slab lies level and carries no shear key.
  if (slab) q.m_fJiDiQingXie = 0, q.m_nTuQi = 0;
  int left = 0;
  Hinted(Row(*this, left, "桩墙距离(m)", &q.m_fZhuangQiangJu),
         "墙左上点到桩左上点的水平距离，墙左上点在桩左上点的左侧为负，右侧为正");
  Limited(Row(*this, left, "墙身高(m)", &q.m_fH), 0.001f, m.m_Zhuang.m_fL1 + m.m_Zhuang.m_fL2);
  Row(*this, left, "墙顶宽(m)", &q.m_fDingKuan);
  Row(*this, left, "面坡倾斜坡度(1:m)", &q.m_fMianPo);
  Row(*this, left, "背坡倾斜坡度(1:m)", &q.m_fBeiPo);
  AddText(++left, 1, "墙底坡度(m:1)");
  if (slab) Hinted(AddText(left, 2, "0.000"), "混凝土基础时，墙底倾斜坡率为0");
  else Hinted(AddFloat(left, 2, &q.m_fJiDiQingXie, "%.3f"), "混凝土基础时，墙底倾斜坡率为0");
  Row(*this, left, "墙踵台阶宽b3(m)", &q.m_fB3);
  Row(*this, left, "墙踵台阶宽h3(m)", &q.m_fH3);
  AddText(++left, 1, "有墙趾");
  AddCheck(left, 2, &q.m_nTaiJie);
  if (q.m_nTaiJie) {
    Row(*this, left, " |台阶1宽b1(m)", &q.m_fB1);
    Row(*this, left, " |台阶1高h1(m)", &q.m_fH1);
    Row(*this, left, " |台阶2宽b2(m)", &q.m_fB2);
    Row(*this, left, " |台阶2高h2(m)", &q.m_fH2);
    AddText(++left, 1, "台阶坡同面坡");
    AddCheck(left, 2, &q.m_nTaiJiePoTong);
    if (!q.m_nTaiJiePoTong) Row(*this, left, " |台阶面坡度(1:m)", &q.m_fTaiJiePo);
  }
  int right = 0;
  auto value = [&](const char* caption, float* v) {
    AddText(++right, 3, "%s", caption);
    return AddFloat(right, 4, v, "%.3f");
  };
  static const char* const kBases[] = {"天然地基", "钢筋砼底板"};
  AddText(++right, 3, "基础类型");
  // The foundation type must stay in row 1 of column 4, where AfterDataChange looks for it.
  AddInt(right, 4, &q.m_nJiChu, 2, kBases);
  if (slab) {
    value(" |-悬挑长度(m)", &q.m_fBanTiaoChu);
    value(" |-根部高度(m)", &q.m_fBanGenGao);
    value(" |-端头高度(m)", &q.m_fBanDuanGao);
    value(" |-榫头宽度(m)", &q.m_fSunKuan);
    value(" |-榫头高度(m)", &q.m_fSunGao);
    value(" |-基础容重(kN/m3)", &q.m_fJiChuGama);
    AddText(++right, 3, " |-砼强度等级(kN/m3)");
    // With a slab, the six rows of sizes and weight before this one put the concrete grade in row
    // 8 and the bar grade in row 9. AfterDataChange tests those numbers, so a row added or removed
    // above has to be matched there.
    CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(*this, right, 4, &q.m_nBanHNTDj);
    AddText(++right, 3, " |-钢筋牌号");
    CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, right, 4, &q.m_nBanGangJinDj);
    Hinted(value(" |-as(mm)", &q.m_fBanBaoHu), "钢筋合力点到基底距离");
    value(" |-作用综合分项系数", &q.m_fBanXiShu);
  } else {
    AddText(++right, 3, "设防滑凸榫");
    Hinted(AddCheck(right, 4, &q.m_nTuQi), "凸榫强度设计值同墙身一致!");
    if (q.m_nTuQi) {
      value(" |-凸榫BT1(m)", &q.m_fBT1);
      value(" |-凸榫BT(m)", &q.m_fBT);
      value(" |-凸榫HT(m)", &q.m_fHT);
      Limited(Hinted(value(" |-ep修正系数", &q.m_fTuQi_BeiDong), "防滑凸榫被动土压力调整系数"), 0, kHigh);
    }
  }
  if (InWater(m)) {
    AddText(++right, 3, "浮力矩为倾覆力矩的加项");
    AddCheck(right, 4, &q.m_nFuLiQingFu);
  }
  if (SeismicWater(m)) {
    value("面侧地震动水压力系数", &q.m_fDongShui[0]);
    value("背侧地震动水压力系数", &q.m_fDongShui[1]);
  }
  SetHangNum(std::max(left, right));
  return 1;
}

// The slab's concrete and bars bring their allowable stresses and strength.
void CZmQiangBanTableWnd::AfterDataChange(int hang, int lie) {
  // Leaves at once for plates, for standards 0 and 1, whose form has no column 4, and for edits in
  // the left half.
  if (!m_pData || m_pData->m_nZhiHuType == 1 || m_pData->m_nBiaoZhun <= 1 || lie != 4) return;
  CZM_Qiang& q = m_pData->m_Qiang;
  if (hang == 1 && q.m_nJiChu == 1) {
    q.m_fJiDiQingXie = 0;
    q.m_nTuQi = 0;
  } else if (hang == 8) {
    Con_Prop c;
    // If the grade is not found the previous stresses stay. Otherwise the tensile stress is ft and
    // the shear stress 0.7 of it: an ft of 1.5 gives 1.5 and 1.05.
    if (!get_rc_property(q.m_nBanHNTDj, &c)) return;
    q.m_fBanZhuLa = c.ft;
    q.m_fBanJian = 0.7f * c.ft;
  } else if (hang == 9) {
    Rein_Prop r;
    if (get_rein_property(q.m_nBanGangJinDj, &r)) q.m_fBanFy = r.fy;
  }
}
