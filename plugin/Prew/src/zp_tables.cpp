/*
 * Fills the grids of the wall dialog with cells that point straight at the wall's members, so an
 * accepted entry needs no copying back. Each table rebuilds its rows from the wall in
 * ReSetCellData, where the standard, the wall kind and a few switches decide which rows, limits
 * and hints appear. AfterDataChange then adjusts values that depend on the edited one. A shared
 * base class sets up the columns, counts the rows and attaches the reactions that make the page
 * and the dialog refresh. Since cells hold addresses, the wall must stay alive while a table shows
 * it.
 */
#include "prew/ZpTables.h"

#include <algorithm>
#include <vector>

#include "codebook/gui/guifantable.h"
#include "drawkit3d/globals.h"
#include "murus/materials.h"

namespace {

// Upper limit for entries that have no narrower range of their own.
constexpr float kBig = 100000.0f;

// Returns the cell it was given and lets null through, so it can be wrapped around an Add call and
// inside Hinted.
CETCell* Limited(CETCell* c, float low, float high) {
  if (c) c->SetLimit(low, high);
  return c;
}

CETCell* Hinted(CETCell* c, const char* hint) {
  if (c) c->SetTiShi(hint);
  return c;
}

const char* const kStandards[] = {"国标", "市政"};
const char* const kMethods[] = {"库仑土压力", "郎金土压力"};
// The position in these lists is the stored value, counted from 0: m_nGouZaoXingShi is 1 for the
// tilted base and 2 for the keyed one. Reordering a list would change the meaning of saved walls.
const char* const kBaseForms[] = {"基底水平", "基底倾斜", "基底有齿槽"};
const char kMunicipalCodes[] =
    "选用市政，主要依据以下规范：\n"
    "①《城市桥梁设计准则》(CJJ11-93)\n"
    "②《城市桥梁设计荷载标准》(CJJ77-98)\n"
    "③《公路桥涵设计通用规范》(JTJ021-85)\n"
    "④《公路路基设计规范》(JTJ013-95)\n"
    "⑤《公路桥涵地基与基础设计规范》(JTJ024-85)\n"
    "⑥《公路钢筋混凝土及预应力混凝土桥涵设计规范》(JTG D62-2004)\n"
    "⑦《公路工程抗震设计规范》(JTJ004-89)\n"
    "⑧《公路砖石及混凝土桥涵设计规范》(JTJ022-85)\n"
    "⑨《公路工程结构可靠度设计统一标准》(GB/T50283-1999)\n"
    "⑩《铁路路基支挡结构设计规范》(TB10025-2001)";
const char kHeightList[] =
    "2,2.25,2.5,2.75,3,3.25,3.5,3.75,4,4.25,4.5,4.75,5,5.25,5.5,5.75,6,6.25,6.5,6.75,7,7.25,7.5,7.75,8";
// These are suggestions for quick choice; the cells that use the list set their own upper limit
// from the size of the array behind them.
const char kCountList[] = "0,1,2,3,4,5,6,7,8,9,10";
// Municipal vehicle kind whose width and height the engineer gives.
constexpr int kUserVehicle = 4;

const char* const kIntensities[] = {"7", "8", "9"};
const char kCiHintHighway[] =
    "             公路工程抗震规范（JTG B02-2013）表3.2.2\n"
    "┌──────────┬────────┬────────┐\n"
    "│  路线等级  │  重点工程  │  一般工程  │\n"
    "├──────────┼────────┼────────┤\n"
    "│高速公路、一级公路│    1.7     │    1.3     │\n"
    "│  二级公路  │    1.3     │    1.0     │\n"
    "│  三级公路  │    1.0     │    0.8     │\n"
    "│  四级公路  │    0.8     │     -      │\n"
    "└──────────┴────────┴────────┘\n";
const char kCzHint[] =
    "1. 公路工程抗震规范（JTG B02-2013）7.2.3：\n"
    "   重力式挡土墙取0.25，轻型挡土墙取0.3\n"
    "2. 其他行业可参照相应标准取值, 一般取0.25\n";
const char kKhHint[] =
    "依据《建筑抗震设计规范》（GB50011-2001）第3.2.2条\n"
    "┌────┬────┬────┬────┐\n"
    "│ 烈度 │   7    │   8    │   9    │\n"
    "├────┼────┼────┼────┤\n"
    "│  Kh  │0.1(0.15)│0.2(0.3)│  0.4   │\n"
    "└────┴────┴────┴────┘\n";

const char* const kCrowdOrVehicle[] = {"只考虑人群荷载", "只考虑车辆荷载"};
const char* const kSoilTypes[] = {"土质地基", "岩石地基", "坚硬岩石地基"};
// Paired by position with the values below. The stored grade starts at 1 here, so the first name
// is saved as 1 and not as 0.
const char* const kHighwayBars[] = {"R235", "HRB335", "HRB400", "KL400"};
const char* const kHighwayBarValues[] = {"1", "2", "3", "4"};
const char* const kSeismicEccentricity[] = {"B/3", "B/4", "B/5", "B/6"};
const char* const kStripModels[] = {"连续梁模型", "悬臂模型"};
const char* const kHeelPressure[] = {"铁路或公路手册", "西南市政"};
// The stored target is the position: 0 searches automatically, 1 searches a given range, 2 takes a
// given centre and radius, 3 a given centre. The stability table decides its rows by these
// numbers.
const char* const kStabilityTargets[] = {"自动搜索最危险滑裂面", "指定范围搜索最危险滑裂面", "给定圆心、半径计算安全系数",
                                         "给定圆心计算安全系数"};
const char* const kNoYes[] = {"否", "是"};
const char* const kAgainstSliding[] = {"当下滑力对待", "当抗滑力对待"};
const char kStepHint[] = "该参数影响搜索速度及其计算的精确度";

// Combination Ⅵ is the seismic one.
bool SeismicCombination(const CDTQ_XuanBi_ZP& m) { return m.m_ZuHe[3].m_bJiSuan != 0; }

}  // namespace

// Gives the allowed eccentricity as a fraction of the base width: type 0 gives one sixth, about
// 0.167, type 1 gives 0.2, and any other value gives 0.25. Callers store it in
// m_Option.m_fValue[2], which the safety table shows as a multiple of B.
float ZpBaseEccentricity(int soilType) { return soilType == 0 ? 1.0f / 6.0f : soilType == 1 ? 0.2f : 0.25f; }

// ---- the family ---------------------------------------------------------------

CString CZpTable::Text(int hang, int lie) {
  // A position without a cell gives an empty string, so callers may pass a row that does not
  // exist.
  CEasyTableWnd& g = Grid();
  return g.GetCell(hang, lie) ? g.GetHangLieString(hang, lie) : CString("");
}

// Finds a row by its caption, for tables whose optional rows shift the numbers. Rows count from 1,
// so 0 means not found.
int CZpTable::FindRow(const char* caption) {
  CEasyTableWnd& g = Grid();
  for (int row = 1; row <= g.GetHangNum(); ++row)
    if (g.GetCell(row, 1) && g.GetHangLieString(row, 1) == caption) return row;
  return 0;
}

// Null for a cantilever wall and also when no wall is set, so the result serves as the test for
// the counterfort rows.
CDTQ_FuBi_ZP* CZpTable::Counterfort() const { return dynamic_cast<CDTQ_FuBi_ZP*>(m_pData); }

// Stores the right edges of the caption and value columns; they take effect at the next rebuild.
// Width 612 gives 180 and 612, width 200 gives 120 and 200, and width 100 gives 120 for both,
// which leaves the value column no room.
void CZpTable::FitColumns(int width) {
  m_nCaptionRight = std::clamp(width / 2, 120, 180);
  m_nValueRight = std::max(width, 120);
}

// Starts a form with a caption and a value column and no titles. The three rows asked for here are
// provisional; the caller sets the real number with SetHangNum once its rows are added.
void CZpTable::BeginForm() {
  CEasyTableWnd& g = Grid();
  g.ClearEasyTable();
  // The list holds column edges, not widths, and ends with -1.
  const int edges[] = {0, m_nCaptionRight, m_nValueRight, -1};
  g.IniEasyTable(3, 0, edges, nullptr);
  // These two reactions lead to the page's handlers, which refresh the grids and the sketch after
  // an edit.
  g.AddReact(5, prew::kSketchUpdate, 0, 0);
  g.AddReact(5, prew::kTableUpdate, 0, 0);
  // Caption raises the counter before using it, so the first row is 1.
  m_nRow = 0;
}

// Starts a table with a title row. The caller gives column widths; a leading 0 and a closing -1
// are added, and LieWid2LiePos converts the list in place to the edges that IniEasyTable takes.
void CZpTable::BeginTitled(int rows, const int* widths, const char* const* titles, int count) {
  CEasyTableWnd& g = Grid();
  g.ClearEasyTable();
  std::vector<int> edges{0};
  edges.insert(edges.end(), widths, widths + count);
  edges.push_back(-1);
  CEasyTableWnd::LieWid2LiePos(edges.data());
  // The count decides how many titles are used and may be smaller than the array, as in the
  // soil-column table, which leaves out its last column under the national standard.
  g.IniEasyTable(rows, 0, edges.data(), std::span(titles, static_cast<size_t>(std::max(count, 0))));
  g.AddReact(5, prew::kSketchUpdate, 0, 0);
  g.AddReact(5, prew::kTableUpdate, 0, 0);
  g.SetTitleHeight(35);
  m_nRow = 0;
}

// Adds the next caption and returns its row, so the value cell can be placed beside it in the same
// statement. Passing the text through %s keeps a percent sign in it from being read as a format.
int CZpTable::Caption(const char* text) {
  Grid().AddText(++m_nRow, 1, "%s", text);
  return m_nRow;
}

// ---- basic data ---------------------------------------------------------------

int CZpBasicTable::ReSetCellData() {
  BeginForm();
  // Without a wall the form stays empty; the other tables behave in a similar way.
  if (!m_pData) return 1;
  CDTQ_XuanBi_ZP& m = *m_pData;
  CDTQ_FuBi_ZP* f = Counterfort();
  // The edition of the material tables follows the standard the wall is designed to.
  G_guifan = Municipal() ? 2004 : 2010;
  // The standard has to stay in row 1 and the earth-pressure method in row 2, because
  // AfterDataChange recognises them by number.
  int r = Caption("规范依据");
  CETCell* c = AddInt(r, 2, &m.m_nGuiFanYiJu, 2, kStandards);
  if (Municipal()) Hinted(c, kMunicipalCodes);
  r = Caption("土压力计算方法");
  AddInt(r, 2, &m.m_nTuYaLiFangFa, 2, kMethods);
  r = Caption("结构重要性系数");
  AddFloat(r, 2, &m.m_fZhongYaoXing);
  r = Caption("挡土墙总高H(m)");
  // The tiny lower limit stands for greater than zero; dimensions that may be absent use 0
  // instead.
  c = Limited(AddFloat(r, 2, &m.m_fH), 0.00001f, 100);
  Hinted(c, "请选择常用挡土墙高度: \n")->SetSelectList(kHeightList);
  r = Caption("基础以上挡土墙高Hs(m)");
  Limited(AddFloat(r, 2, &m.m_fHs), 0.00001f, 100);
  if (m.m_nType == DTQ_XUANBI_ZP || m.m_nType == DTQ_FUBI_ZP) {
    r = Caption("面板嵌入基础深度Hk(m)");
    Limited(AddFloat(r, 2, &m.m_fHk), 0.00001f, 100);
  }
  r = Caption("面板宽度t(m)");
  Limited(AddFloat(r, 2, &m.m_fT), 0.00001f, 100);
  r = Caption("墙趾基础宽度B1(m)");
  Limited(AddFloat(r, 2, &m.m_fB1), 0.00001f, 100);
  r = Caption("墙踵基础宽度B2(m)");
  Limited(AddFloat(r, 2, &m.m_fB2), 0.00001f, 100);
  r = Caption("挡墙构造形式");
  AddInt(r, 2, &m.m_nGouZaoXingShi, 3, kBaseForms);
  // The extra rows depend on the chosen base form and appear or vanish when the table is rebuilt.
  if (m.m_nGouZaoXingShi == 1) {
    r = Caption(" └基底倾斜坡度            1:");
    const float width = m.m_fT + m.m_fB1 + m.m_fB2;
    // The slope may use up at most the height between H and Hs over the full base width. With H 5,
    // Hs 4.5, t 0.25, B1 0.75 and B2 2 the width is 3 and the limit is about 0.167. A width of
    // zero gives the limit 0 instead of a division by zero.
    Limited(AddFloat(r, 2, &m.m_fJiDiPo), 0, width > 0 ? (m.m_fH - m.m_fHs) / width : 0);
  } else if (m.m_nGouZaoXingShi == 2) {
    constexpr float kKeyMax = 10000000.0f;
    r = Caption(" ├齿槽距墙趾距离(m)");
    Limited(AddFloat(r, 2, &m.m_fChiCaoJuZhi), 0, kKeyMax);
    r = Caption(" ├基础齿槽深度Hc(m)");
    Limited(AddFloat(r, 2, &m.m_fHc), 0, kKeyMax);
    r = Caption(" ├基础齿槽坡度m1");
    Limited(AddFloat(r, 2, &m.m_fM1), 0, kKeyMax);
    r = Caption(" └基础齿槽水平段宽度Bc(m)");
    Limited(AddFloat(r, 2, &m.m_fBc), 0, kKeyMax);
  }
  if (f) {
    struct Rib {
      const char* caption;
      float* value;
    };
    // The addresses belong to the counterfort class, so this loop must stay inside the test of f.
    for (const Rib& rib : {Rib{"基础顶面至肋板顶面高度Hs2(m)", &f->m_fHs2}, Rib{"肋板踵高Hz(m)", &f->m_fHz},
                           Rib{"肋板顶宽Bd(m)", &f->m_fBd}, Rib{"肋板底宽Bz(m)", &f->m_fBz}, Rib{"肋板厚度t1(m)", &f->m_fT1}})
      Limited(AddFloat(Caption(rib.caption), 2, rib.value), 0, 100);
  }
  Limited(AddFloat(Caption("预制面板纵向长度Bx(m)"), 2, &m.m_fBx), 0, 100);
  Limited(AddFloat(Caption("吊点距面板两侧边缘距离a1(m)"), 2, &m.m_fA1), 0, 100);
  Limited(AddFloat(Caption("吊点距面板上下边缘距离a2(m)"), 2, &m.m_fA2), 0, 100);
  Limited(AddFloat(Caption("防撞栏杆高度(m)"), 2, &m.m_fLanGanGao), 0, 100);
  Limited(AddFloat(Caption("墙趾埋深(m)"), 2, &m.m_fMaiShen), 0, 1000000);
  // The crowd table uses the same road width as the limit for its distance and to work out the
  // width of the crowd's layer.
  Limited(AddFloat(Caption("填土路面宽度(m)"), 2, &m.m_PoXian[0].m_fDx), 0.00001f, 1000000);
  c = Limited(AddFloat(Caption("挡墙分段长度(m)"), 2, &m.m_fFenDuanChang), 0.00001f, 1000000);
  Hinted(c, "有车辆荷载时，换算等代均布土层厚的参数。");
  SetHangNum(m_nRow);
  return 1;
}

// Runs after an edit and brings dependent members into line.
void CZpBasicTable::AfterDataChange(int hang, int lie) {
  if (!m_pData) return;
  CDTQ_XuanBi_ZP& m = *m_pData;
  if (hang == 1 && lie == 2) {
    if (Municipal()) {
      m.m_nBiaoZhun = BZ_GONGLU;
      // The allowed eccentricity follows from the soil type under the municipal standard, so it is
      // set at once when that standard is chosen.
      m.m_Option.m_fValue[2] = ZpBaseEccentricity(m.m_nDiJiTuLeiXing);
    } else {
      m.m_nBiaoZhun = BZ_TONGYONG;
      // Both standards share this one member for the shear reinforcement grade. The municipal list
      // goes up to 4, so a 4 is lowered to 3 when the wall returns to the national standard.
      m.m_nGuJin = std::min(m.m_nGuJin, 3);
    }
  }
  // The load groups depend on the earth-pressure method and are initialised again when it changes.
  if (hang == 2 && lie == 2) m.Init_LoadGroup(m.m_nTuYaLiFangFa);
  // The base angle is derived from the slope. It is recomputed after any edit here, so the two
  // cannot drift apart.
  m.m_fJiDiJiao = CDTQ_XuanBi_ZP::Get_JiDi_PoJiao(m.m_fJiDiPo);
}

// ---- loads --------------------------------------------------------------------

int CZpSoilColumnCountTable::ReSetCellData() {
  BeginForm();
  if (!m_pData) return 1;
  // The limit equals the size of the column array that the next table walks through.
  CETCell* c = Limited(AddInt(Caption("换算土柱数"), 2, &m_pData->m_PoXian[0].m_nTuZhuNum), 0, CPoMianXianDuan::kMaxTuZhu);
  Hinted(c, "请选择换算土柱数：\n")->SetSelectList(kCountList);
  SetHangNum(m_nRow);
  return 1;
}

int CZpSoilColumnTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CPoMianXianDuan& road = m_pData->m_PoXian[0];
  // The cell limit acts on typed values; the clamp keeps the loop inside the array for a stored
  // count outside the range.
  const int n = std::clamp(road.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu);
  const bool municipal = Municipal();
  static const int kWidths[] = {30, 60, 60, 60, 90};
  static const char* const kTitles[] = {"土柱\n序号", "距离(m)", "宽度(m)", "高度(m)", "汽车荷载"};
  // The vehicle column exists only under the municipal standard.
  BeginTitled(n, kWidths, kTitles, municipal ? 5 : 4);
  for (int i = 0; i < n; ++i) {
    CHuanSuanTuZhu& t = road.m_TuZhu[i];
    const int row = i + 1;
    // Kinds below kUserVehicle are the listed vehicles, whose width and height the engineer does
    // not enter.
    const bool standardKind = t.m_nGongLu < kUserVehicle;
    AddText(row, 1, "%d", row);
    // With Rankine pressure and a listed municipal vehicle the distance cannot be entered. In the
    // other cases it can, including for a vehicle defined by the engineer.
    if (municipal && Rankine() && standardKind) AddText(row, 2, "---");
    else Limited(AddFloat(row, 2, &t.m_fJuLi), 0, kBig);
    // Under the national standard each column has its own width and height. Under the municipal
    // one they are open only for the engineer's own vehicle; for the rest the cells hold plain
    // text and the stored numbers stay untouched.
    if (!municipal || t.m_nGongLu == kUserVehicle) {
      Limited(AddFloat(row, 3, &t.m_fB0), 0, kBig);
      Limited(AddFloat(row, 4, &t.m_fH0), 0, kBig);
    } else {
      AddText(row, 3, "满布");
      AddText(row, 4, "未知");
    }
    if (municipal) AddInt(row, 5, &t.m_nGongLu, 5, G_strHeZi_ShiZheng);
  }
  SetHangNum(n);
  return 1;
}

int CZpCrowdTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CPoMianXianDuan& road = m_pData->m_PoXian[0];
  static const int kWidths[] = {2, 60, 60, 60, 80};
  static const char* const kTitles[] = {"", "距离(m)", "宽度(m)", "高度(m)", "人群均布\n荷载(kPa)"};
  BeginTitled(1, kWidths, kTitles, 5);
  AddText(1, 1, "%s", "");
  // As in the soil-column table, the distance is closed for the municipal standard with Rankine
  // pressure.
  if (Municipal() && Rankine()) AddText(1, 2, "---");
  else Limited(AddFloat(1, 2, &road.m_RenQun.m_fJuLi), 0, road.m_fDx);
  AddText(1, 3, "满布");
  // The crowd stands on the road as a soil layer of its own weight, kept in the item once the
  // engineer has edited it (a wall only looked at stays as it was saved).
  const float gamma = m_pData->m_fTianTu_Gama;
  // Guards the division below; without a fill weight the height is shown as unknown and nothing is
  // stored.
  if (gamma >= 0.00001f) {
    const float height = road.m_fRenQunQ / gamma;
    // With a load of 3.5 and a fill weight of 17.5 the layer is 0.2 high; on a road 10 wide with a
    // distance of 2 it is 8 wide. The dialog sets m_bSettle once an edit has been reported.
    if (m_bSettle) road.m_RenQun.m_fH0 = height, road.m_RenQun.m_fB0 = road.m_fDx - road.m_RenQun.m_fJuLi;
    AddText(1, 4, "%.3f", height);
  } else {
    AddText(1, 4, "未知");
  }
  AddFloat(1, 5, &road.m_fRenQunQ);
  SetHangNum(1);
  return 1;
}

// Reacts just to the distance in column 2 and keeps the crowd's layer on the road. On a road 10
// wide a stored width of 9 becomes 7 when the distance is set to 3; a remainder below 0.00001 or
// negative becomes 0.
void CZpCrowdTable::AfterDataChange(int, int lie) {
  if (!m_pData || lie != 2) return;
  CPoMianXianDuan& road = m_pData->m_PoXian[0];
  float& width = road.m_RenQun.m_fB0;
  width = std::min(width, road.m_fDx - road.m_RenQun.m_fJuLi);
  if (width < 0.00001f) width = 0;
}

int CZpImpactCountTable::ReSetCellData() {
  BeginForm();
  if (!m_pData) return 1;
  CETCell* c = Limited(AddInt(Caption("荷载个数"), 2, &m_pData->m_nChongJiNum), 0, CDTQ_XuanBi_ZP::kMaxChongJi);
  Hinted(c, "请选择墙顶冲击荷载的个数: \n")->SetSelectList(kCountList);
  SetHangNum(m_nRow);
  return 1;
}

int CZpImpactTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CDTQ_XuanBi_ZP& m = *m_pData;
  // The same guard as for the soil columns: the count is held within the two arrays read below.
  const int n = std::clamp(m.m_nChongJiNum, 0, CDTQ_XuanBi_ZP::kMaxChongJi);
  static const int kWidths[] = {30, 80, 80};
  static const char* const kTitles[] = {"序号", "荷载大小\n(kN/m)", "作用高度\n(m)"};
  BeginTitled(n, kWidths, kTitles, 3);
  for (int i = 0; i < n; ++i) {
    AddText(i + 1, 1, "%d", i + 1);
    Limited(AddFloat(i + 1, 2, &m.m_fChongJiP[i]), 0, kBig);
    // An impact cannot act above the railing, so the limit is the railing height entered on the
    // basic page.
    Limited(AddFloat(i + 1, 3, &m.m_fChongJiH[i]), 0, m.m_fLanGanGao);
  }
  SetHangNum(n);
  return 1;
}

int CZpSeismicTable::ReSetCellData() {
  BeginForm();
  if (!m_pData) return 1;
  CDTQ_XuanBi_ZP& m = *m_pData;
  CDiZhenPara& d = m.m_DiZhen;
  AddInt(Caption("地震烈度"), 2, &d.m_nD, 3, kIntensities);
  CETCell* c = Limited(AddFloat(Caption("重要性修正系数"), 2, &d.m_fZhongYao), 0.01f, 1000);
  // The hint follows m_nBiaoZhun, which the basic table sets when the standard changes.
  Hinted(c, m.m_nBiaoZhun == BZ_GONGLU ? kCiHintHighway : "快速路、主干道取1.3，其余取1.0\n");
  Hinted(Limited(AddFloat(Caption("综合影响系数"), 2, &d.m_fCz), 0.01f, 1000), kCzHint);
  // There is one acceleration coefficient for each intensity, and the cell is bound to the one in
  // use. The clamp keeps a stored intensity from reaching outside the array.
  const int index = std::clamp(d.m_nD, 0, 3);
  Hinted(Limited(AddFloat(Caption("水平地震动峰值加速度系数"), 2, &d.m_fKh[index]), 0.01f, 1000), kKhHint);
  Hinted(Limited(AddFloat(Caption("水平地震荷载沿墙高分布系数"), 2, &d.m_fCanShu), 0.01f, 1000), "一般取1.0\n");
  Limited(AddFloat(Caption("地震力调整系数"), 2, &m.m_fDiZhenTiaoZheng), 0.01f, 1000);
  SetHangNum(m_nRow);
  return 1;
}

// Only a change of intensity, which must stay in row 1, is handled here. The coefficient for the
// new intensity is computed again and overwrites what was entered in that slot before.
void CZpSeismicTable::AfterDataChange(int hang, int) {
  if (hang != 1 || !m_pData) return;
  CDiZhenPara& d = m_pData->m_DiZhen;
  d.GetCz(m_pData->m_nType);
  const float a = d.GetJSD(1, 0, nullptr);
  d.m_fKh[std::clamp(d.m_nD, 0, 3)] = a;
}

// ---- load combinations --------------------------------------------------------

int CZpLoadCombTable::ReSetCellData() {
  static const int kWidths[] = {35, 100, 80, 80, 100};
  static const char* const kTitles[] = {"组合\n序号", "组合名称", "是否计算", "组合系数", "其   他"};
  // Comes before the test for a wall, so the titles are shown even without one.
  BeginTitled(4, kWidths, kTitles, 5);
  if (!m_pData) return 1;
  CDTQ_XuanBi_ZP& m = *m_pData;
  for (int k = 0; k < 4; ++k) {
    CDTQ_HeZaiZuHe& z = m.m_ZuHe[k];
    const int row = k + 1;
    AddText(row, 1, "%d", row);
    AddText(row, 2, "%s", z.m_strZuHeMing.GetString());
    AddCheck(row, 3, &z.m_bJiSuan);
    // Rows 2 and 4 have an editable combination coefficient; rows 1 and 3 show dashes.
    if (row == 2 || row == 4)
      Hinted(Limited(AddFloat(row, 4, &z.m_fZuHeXiShu), 0.001f, 10), "注：除汽车人群荷载外其他可变作用效应的组合系数。");
    else AddText(row, 4, "---");
    // The choice between crowd and vehicle applies to the first combination alone.
    if (row == 1) AddInt(row, 5, &m.m_bZuHe1_CheLiang, 2, kCrowdOrVehicle);
    else AddText(row, 5, "---");
  }
  SetHangNum(4);
  return 1;
}

void CZpLoadCombTable::AfterDataChange(int hang, int lie) {
  // Handles just the crowd or vehicle choice in row 1, column 5, and only for Rankine pressure.
  if (!m_pData || hang != 1 || lie != 5 || !Rankine()) return;
  CDTQ_HeZaiZuHe& z = m_pData->m_ZuHe[0];
  const int vehicle = m_pData->m_bZuHe1_CheLiang ? 1 : 0;
  // Exactly one of the two loads takes part: choosing the vehicle sets item 4 to 1 and item 5 to
  // 0, and choosing the crowd does the reverse. The load combination page shows these flags in its
  // lower table.
  z.m_bCanYu[4] = vehicle;
  z.m_bCanYu[5] = 1 - vehicle;
}

int CZpLoadItemTable::ReSetCellData() {
  static const int kWidths[] = {35, 150, 90, 60, 60, 60};
  static const char* const kTitles[] = {"荷载\n序号", "荷载名称", "荷载类型", "是否参与\n组合", "荷载分项\n系数", "频遇值\n系数"};
  // Without a wall or with an index out of range the table is emptied and 0 is returned, before
  // the combination is touched.
  if (!m_pData || m_nCurComb < 0 || m_nCurComb > 4) {
    ClearEasyTable();
    return 0;
  }
  // The cells built below point into this combination, so after m_nCurComb changes the table must
  // be rebuilt before anything is typed.
  CDTQ_HeZaiZuHe& z = m_pData->m_ZuHe[m_nCurComb];
  const int n = std::clamp(z.m_nHeZaiNum, 0, CDTQ_HeZaiZuHe::kItems);
  BeginTitled(n, kWidths, kTitles, 6);
  for (int i = 0; i < n; ++i) {
    const int row = i + 1;
    const CString& name = z.m_strHeZaiName[i];
    const CString& kind = z.m_aLeiXing[i];
    AddText(row, 1, "%d", row);
    AddText(row, 2, "%s", name.GetString());
    AddText(row, 3, "%s", kind.GetString());
    if (CETCell* c = AddCheck(row, 4, &z.m_bCanYu[i])) c->SetState(2);
    CETCell* f = Limited(AddFloat(row, 5, &z.m_fFenXiang[i]), 0.001f, 10);
    // The items are recognised by the names stored in the wall, so these texts have to match the
    // ones given to the load groups.
    if (name == "车辆荷载") Hinted(f, "指车辆荷载引起的侧土压力。");
    else if (name == "人群荷载") Hinted(f, "指人群荷载引起的侧土压力。");
    else if (name == "踵板上有效土重") Hinted(f, "包括车辆和人群的换算土柱重。");
    // The frequent-value coefficient is open only for loads that are neither permanent nor
    // accidental, in a combination whose m_nBiaoZhi is zero.
    if (kind == "永久荷载" || kind == "偶然荷载" || z.m_nBiaoZhi) AddText(row, 6, "---");
    else Hinted(Limited(AddFloat(row, 6, &z.m_aXiShu1[i]), 0.001f, 10), "注：按正常使用极限状态设计时使用。");
  }
  SetHangNum(n);
  return 1;
}

// ---- materials ----------------------------------------------------------------

int CZpFoundationTable::ReSetCellData() {
  BeginForm();
  if (!m_pData) return 1;
  CDTQ_XuanBi_ZP& m = *m_pData;
  // The switch on the stability page adds four rows here, which moves the rows below them.
  const bool stability = m.m_bZTWD != 0;
  constexpr float kMax = 10000;
  Limited(AddFloat(Caption("墙后填土容重(kN/m3)"), 2, &m.m_fTianTu_Gama), 0.01f, kMax);
  Limited(AddFloat(Caption("墙后填土内摩擦角(°)"), 2, &m.m_fTianTu_Fai), 0.01f, kMax);
  if (stability) Hinted(Limited(AddFloat(Caption("墙后填土粘聚力(kPa)"), 2, &m.m_fTianTu_C), 0.01f, kMax), "整体稳定计算用参数");
  Limited(AddFloat(Caption("主动土压力增大系数"), 2, &m.m_fZhuDongZengDa), 0.01f, kMax);
  AddFloat(Caption("地基土内摩擦角(°)"), 2, &m.m_fDiJi_Fai);
  Hinted(AddFloat(Caption("地基土容许承载力(kPa)"), 2, &m.m_fChengZaiLi), "请交互已修正过的容许承载力。");
  if (stability) {
    Hinted(AddFloat(Caption("地基土容重(kN/m3)"), 2, &m.m_fDiJi_Gama), "用于基底倾斜时，地基的抗剪切验算。");
    Hinted(AddFloat(Caption("地基土浮容重(kN/m3)"), 2, &m.m_fDiJi_GamaF), "整体稳定计算用参数");
    Hinted(AddFloat(Caption("地基土粘聚力(kPa)"), 2, &m.m_fDiJi_C), "整体稳定计算用参数");
  }
  // The caption is written under both standards, but only the municipal one offers a choice.
  const int r = Caption("地基土类型");
  if (Municipal())
    Hinted(AddInt(r, 2, &m.m_nDiJiTuLeiXing, 3, kSoilTypes), "不同地基土类型对应不同的基底\n合力偏心距允许值。\n");
  else AddText(r, 2, "---");
  Limited(AddFloat(Caption("基础底面摩擦系数"), 2, &m.m_fJiDiMoCa), 0, kMax);
  const int s = Caption("抗震地基容许承载力提高系数");
  // The increase of bearing capacity matters only when the fourth combination, the seismic one, is
  // calculated; otherwise the row shows dashes.
  if (SeismicCombination(m)) AddFloat(s, 2, &m.m_fKZ_TiGao);
  else AddText(s, 2, "---");
  SetHangNum(m_nRow);
  return 1;
}

void CZpFoundationTable::AfterDataChange(int hang, int) {
  // The soil type is in row 6 without the stability rows and in row 10 with them, so it is looked
  // up by caption. The text must equal the one used above.
  if (m_pData && hang == FindRow("地基土类型"))
    m_pData->m_Option.m_fValue[2] = ZpBaseEccentricity(m_pData->m_nDiJiTuLeiXing);
}

int CZpMaterialTable::ReSetCellData() {
  BeginForm();
  if (!m_pData) return 1;
  CDTQ_XuanBi_ZP& m = *m_pData;
  CDTQ_FuBi_ZP* f = Counterfort();
  const bool municipal = Municipal();
  Limited(AddFloat(Caption("混凝土墙体容重(kN/m3)"), 2, &m.m_fGamaHNT), 0.01f, 10000);
  // Each standard has its own member for the concrete grade, so switching to the other standard
  // and back keeps both choices.
  AddInt(Caption("混凝土强度等级"), 2, municipal ? &m.m_nHNT_GL : &m.m_nHNT_GB, 14, G_HunNingTu_JiBie);
  // Adds one row for a reinforcement grade. The municipal standard uses the fixed highway list
  // with its stored values; the national one takes its list from Add_ZongJin_JiBie.
  auto bar = [&](const char* caption, int* grade) {
    const int r = Caption(caption);
    if (municipal) {
      *grade = std::clamp(*grade, 0, 4);
      AddInt(r, 2, grade, 4, kHighwayBars, nullptr, kHighwayBarValues);
    } else {
      Add_ZongJin_JiBie(r, 2, grade, 0, 0);
    }
  };
  // The main bars have a separate member for each standard, while the shear bars share m_nGuJin;
  // that is why the basic table adjusts the latter when the standard changes.
  bar("纵筋级别", municipal ? &m.m_nZongJin_GL : &m.m_nZongJin_GB);
  bar("抗剪腹筋级别", &m.m_nGuJin);
  // Diameters are shown as whole millimetres.
  Limited(AddFloat(Caption("面板裂缝计算钢筋直径(mm)"), 2, &m.m_fD_MianBan, "%.0f"), 1, kBig);
  Limited(AddFloat(Caption("底板裂缝计算钢筋直径(mm)"), 2, &m.m_fD_DiBan, "%.0f"), 1, kBig);
  if (f) Limited(AddFloat(Caption("肋板裂缝计算钢筋直径(mm)"), 2, &m.m_fD_LeiBan, "%.0f"), 1, kBig);
  Limited(AddFloat(Caption("裂缝控制宽度(mm)"), 2, &m.m_fLieFengXianZhi), 0, kBig);
  Limited(AddFloat(Caption("钢筋合力点到外表面距离(mm)"), 2, &m.m_fAs, "%.0f"), 0, kBig);
  if (f) {
    CETCell* c = Limited(AddFloat(Caption("焊缝焊脚尺寸hf(mm)"), 2, &f->m_fHanJiao), 0, kBig);
    if (c) {
      c->SetTiShi("请点击按钮查看焊缝计算图例");
      // A press sends this code to the page, where CZpMaterialPage opens or closes the weld
      // legend.
      c->SetButton(1, prew::kWeldLegendButton);
    }
    c = Limited(AddFloat(Caption("角焊缝强度设计值(N/mm2)"), 2, &f->m_fHanFengQiangDu), 0, kBig);
    // The list offers the strengths named in the hint, and another value within the limits can
    // still be typed.
    Hinted(c, "Q235钢：160N/mm2\nQ345钢：200N/mm2\nQ390钢：220N/mm2\nQ420钢：220N/mm2\n")->SetSelectList("160,200,220");
    Hinted(Limited(AddFloat(Caption("角焊缝强度设计值增大系数βf"), 2, &f->m_fBetaF), 0.0001f, kBig),
           "对承受静力荷载和间接承受动力荷载的结构，βf=1.22；\n对直接承受动力荷载的结构，βf=1.0\n");
    Hinted(Limited(AddFloat(Caption("计算力臂(m)"), 2, &f->m_fHanFengLiBi), 0.00001f, 1000000),
           "计算焊缝时，求竖直拉力时的力臂。");
  }
  SetHangNum(m_nRow);
  return 1;
}

int CZpSafetyTable::ReSetCellData() {
  BeginForm();
  if (!m_pData) return 1;
  CDTQ_XuanBi_ZP& m = *m_pData;
  // The factors are held in one array by position: 0 to 3 for the ordinary checks and 4 to 9 for
  // the seismic ones. The order is part of the wall's data and must not change with the order of
  // the rows.
  float* o = m.m_Option.m_fValue;
  auto factor = [&](const char* caption, float* value) { return Limited(AddFloat(Caption(caption), 2, value), 0, kBig); };
  Hinted(factor("滑动稳定安全系数", &o[0]), "  在有齿槽的情况下，会先对不考虑齿槽\n的情况做一次验算，此时安全系数取为1.1。");
  factor("倾覆稳定安全系数", &o[1]);
  // Under the municipal standard this value is set from the soil type, and a new choice of soil
  // type overwrites it.
  if (CETCell* c = factor("基底偏心距容许值(X*B)", &o[2]); c && Municipal()) c->SetState(2);
  factor("截面偏心距容许值(X*B)", &o[3]);
  const bool seismic = SeismicCombination(m);
  struct Row {
    const char* caption;
    float* value;
  };
  // Writes the caption in either case and leaves dashes when the seismic combination is not
  // calculated, so the rows keep their places and the stored factors stay unchanged.
  auto seismicRow = [&](const Row& r) {
    if (seismic) factor(r.caption, r.value);
    else AddText(Caption(r.caption), 2, "---");
  };
  seismicRow({"抗震滑动稳定安全系数", &o[4]});
  seismicRow({"抗震倾覆稳定安全系数", &o[5]});
  const int e = Caption("抗震基底偏心距容许值(X*B)");
  // Unlike its neighbours this limit is a choice from a list, stored as a position in its own
  // member and not in the factor array.
  if (seismic) AddInt(e, 2, &m.m_nKZ_PianXin, 4, kSeismicEccentricity);
  else AddText(e, 2, "---");
  for (const Row& r : {Row{"抗震截面偏心距容许值(X*B)", &o[6]}, Row{"抗震时材料强度放大系数(抗压)", &o[7]},
                       Row{"抗震时材料强度放大系数(抗拉)", &o[8]}, Row{"抗震时材料强度放大系数(抗剪)", &o[9]}})
    seismicRow(r);
  // These calculation models belong to the counterfort class, so the rows exist for that kind
  // alone.
  if (CDTQ_FuBi_ZP* f = Counterfort()) {
    AddInt(Caption("面板纵向强度验算采用模型"), 2, &f->m_nMianBanMoXing, 2, kStripModels);
    AddInt(Caption("踵板纵向强度验算采用模型"), 2, &f->m_nZhongBanMoXing, 2, kStripModels);
    AddInt(Caption("墙踵处的竖直压应力计算方法"), 2, &f->m_nZhongYaLiFangFa, 2, kHeelPressure);
  }
  SetHangNum(m_nRow);
  return 1;
}

int CZpStabilityTable::ReSetCellData() {
  ClearEasyTable();
  // Sets up the form itself instead of calling BeginForm, because its cells are to request just a
  // new sketch in general and not the table update as well.
  const int edges[] = {0, m_nCaptionRight, m_nValueRight, -1};
  IniEasyTable(3, 0, edges, nullptr);
  AddReact(5, prew::kSketchUpdate, 0, 0);
  m_nRow = 0;
  if (!m_pData) return 1;
  CDTQ_XuanBi_ZP& m = *m_pData;
  // This cell and the target below carry a further reaction, as they are the two whose values
  // decide which rows exist.
  AddCheck(Caption("是否计算整体稳定"), 2, &m.m_bZTWD, kNoYes)->AddReact(4);
  // With the calculation switched off the form ends after this single row; the parameters keep
  // their values in the wall.
  if (!m.m_bZTWD) {
    SetHangNum(m_nRow);
    return 1;
  }
  Limited(AddFloat(Caption("稳定计算容许安全系数"), 2, &m.m_fZTWD_AnQuan), 0.001f, 10000);
  CETCell* t = AddInt(Caption("稳定计算目标"), 2, &m.m_nZTWD_MuBiao, 4, kStabilityTargets);
  Hinted(t, "由于整体稳定计算耗时较长，建议先自动搜索最危险滑裂面，\n再在找到的圆心附近指定范围搜索。")->AddReact(4);
  // Decides the rows below. Target 2 asks for centre and radius, 3 for the centre with a range of
  // radii, 1 for a range of centres, and 0 for none of these.
  const int target = m.m_nZTWD_MuBiao;
  if (target == 2 || target == 3) {
    AddFloat(Caption("圆心X坐标(m)"), 2, &m.m_fYuanXinX);
    AddFloat(Caption("圆心Y坐标(m)"), 2, &m.m_fYuanXinY);
    if (target == 2) AddFloat(Caption("半径(m)"), 2, &m.m_fBanJing);
  }
  if (target == 1) {
    AddFloat(Caption("搜索范围最小X(m)"), 2, &m.m_fXMin);
    AddFloat(Caption("搜索范围最大X(m)"), 2, &m.m_fXMax);
    AddFloat(Caption("搜索范围最小Y(m)"), 2, &m.m_fYMin);
    AddFloat(Caption("搜索范围最大Y(m)"), 2, &m.m_fYMax);
  }
  Hinted(Limited(AddFloat(Caption("条分法的土条宽度(m)"), 2, &m.m_fZTWD_CanShu1), 0.001f, kBig),
         "土条宽度影响计算结果，土条越宽误差越大，一般取0.5m左右；\n可先用较宽的土条搜索，再在缩小的范围内用较窄的土条，以加快搜索。");
  // A step for the centre is needed only where the centre is searched for, in targets 0 and 1.
  if (target == 0 || target == 1)
    Hinted(Limited(AddFloat(Caption("搜索时的圆心步长(m)"), 2, &m.m_fYuanXinBuChang), 0.01f, kBig), kStepHint);
  // The radius is searched for in every target except 2, where it is given.
  if (target != 2)
    Hinted(Limited(AddFloat(Caption("搜索时的半径步长(m)"), 2, &m.m_fBanJingBuChang), 0.01f, kBig), kStepHint);
  if (target == 3) {
    Limited(AddFloat(Caption("搜索范围最小半径R(m)"), 2, &m.m_fRMin), 0.01f, kBig);
    Limited(AddFloat(Caption("搜索范围最大半径R(m)"), 2, &m.m_fRMax), 0.01f, kBig);
  }
  Hinted(AddInt(Caption("土条切向分力与滑动方向反向时"), 2, &m.m_nZTWD_CanShu2, 2, kAgainstSliding),
         "土条重力沿滑动方向的分力与滑动方向相反时，可作为减小下滑力，\n也可作为增加抗滑力，两种处理得到的安全系数不同，用户注意！");
  SetHangNum(m_nRow);
  return 1;
}
