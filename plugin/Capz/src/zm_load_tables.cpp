// The pile's seismic and reinforcement parameters, the custom loads on the pile
// top and on the wall or plates, and the load combinations.
#include <algorithm>

#include "capz/ZmTables.h"
#include "codebook/gui/guifantable.h"
#include "table_cells.h"

using capz::Hinted;
using capz::Limited;

namespace {

// Upper limit for the coefficient, cover and unit weight in the reinforcement grid. Ten million is
// below 2^24, so a float holds it exactly.
constexpr float kHigh = 10000000.0f;
const char kHighwayAh[] =
    "公路工程抗震设防烈度与地震动峰值加速度：\n"
    "┌────┬───┬──────┬──────┬───┐\n"
    "│设防烈度│ 6度  │    7度     │    8度     │ 9度  │\n"
    "├────┼───┼──────┼──────┼───┤\n"
    "│  Ah(g) │ 0.05 │ 0.10(0.15) │ 0.20(0.30) │ 0.40 │\n"
    "└────┴───┴──────┴──────┴───┘";
const char kHighwayCi[] =
    "重要性修正系数Ci：\n"
    "高速公路、一级公路：重点工程1.7，一般工程1.3；\n"
    "二级公路：重点工程1.3，一般工程1.0；\n"
    "三级公路：重点工程1.0，一般工程0.8；\n"
    "四级公路：0.8。\n"
    "注: 公路行业可以参考上表取值, 其他行业请参照相关规定取值\n";
const char kRailwayCz[] = "综合影响系数Cz：\n土质地基  0.25\n岩石地基  0.25\n坚硬岩石地基  0.20";
const char kSlopeAbove[] =
    "地震角ρ(水上)：0.10g 1.5°，0.15g 2.3°，0.20g 3.0°，0.30g 4.5°，0.40g 6.0°";
const char kSlopeBelow[] =
    "地震角ρ(水下)：0.10g 2.5°，0.15g 3.8°，0.20g 5.0°，0.30g 7.5°，0.40g 10.0°";
const char kOtherAbove[] = "基本烈度  7    8    9\n水上地震角 1.5  3.0  6.0";
const char kOtherBelow[] = "基本烈度  7    8    9\n水下地震角 2.5  5.0  10.0";

// Only area types 2 and 3 count as seismic. Every other type leaves the earthquake rows visible
// but disabled.
bool Seismic(const CCapdesignData& m) { return m.m_nDiQu == 2 || m.m_nDiQu == 3; }

// The position in these two lists is the number stored in the load, so the order matters: the load
// grids take form 1 as the moment, and swapping the entries would change the meaning of loads
// already stored.
const char* const kKinds[] = {"恒载", "活载"};
const char* const kForms[] = {"集中力", "集中弯矩"};

}  // namespace

// The cells are given the addresses of fields in the model, so the grid holds no copy of its own.
// Without a model the grid stays cleared and the method still returns 1, as the other grids here
// do.
int CZmPeiJinTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CZM_Zhuang& z = m_pData->m_Zhuang;
  // Column edges ended by -1: 0, 180, 300 gives a label column 180 wide and a value column 120
  // wide.
  static const int kEdges[] = {0, 180, 300, -1};
  IniEasyTable(6, 0, kEdges, nullptr);
  AddText(1, 1, "桩作用综合分项系数");
  Limited(AddFloat(1, 2, &z.m_fXiShu, "%.2f"), 0, kHigh);
  AddText(2, 1, "桩混凝土强度等级");
  CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(*this, 2, 2, &z.m_nHNTDj);
  AddText(3, 1, "桩纵筋合力点到外皮距离(mm)");
  Limited(AddFloat(3, 2, &z.m_fBaoHuCeng, "%.0f"), 0, kHigh);
  AddText(4, 1, "桩容重(kN/m^3~)");
  Limited(AddFloat(4, 2, &z.m_fGama, "%.2f"), 0, kHigh);
  AddText(5, 1, "桩纵筋级别");
  CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, 5, 2, &z.m_nZhuJinDj);
  AddText(6, 1, "桩箍筋级别");
  CGuiFanEasyTableWnd::Add_GuJin_JieBie(*this, 6, 2, &z.m_nGuJinDj);
  SetHangNum(6);
  return 1;
}

int CZmDiZhenTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  CDiZhenPara& d = m.m_DiZhen;
  static const int kEdges[] = {0, 180, 300, -1};
  IniEasyTable(0, 0, kEdges, nullptr);
  AddReact(5, capz::kTableUpdate, 0, 0);
  const bool seismic = Seismic(m);
  // Two levels of enabling: the intensity cell needs only a seismic area, while the rows depending
  // on it also need a non-zero intensity. If the intensity cell used this stricter test, choosing
  // 0 would disable the one cell that can leave 0.
  const bool active = seismic && m.m_nLieDu != 0;
  // Disables the cell when its condition fails and hands it back, so that reactions and select
  // lists can be chained on the result.
  auto state = [&](CETCell* c, bool on) {
    if (c && !on) c->SetState(ETCELL_STATE_DISABLE);
    return c;
  };
  // The rows below show the values of the intensity chosen (the first one when
  // none is), the index the set takes for it; showing them leaves the stored set
  // as it is (a dialog opened and closed changes nothing).
  const int i = m.m_nLieDu > 0 ? std::min(m.m_nLieDu - 1, 3) : 0;
  // Rows are numbered as they are added, because later ones depend on the standard and the
  // distribution form. The intensity must stay in row 2, which AfterDataChange tests by number.
  int row = 0;
  AddText(++row, 1, "结构重要性系数");
  Hinted(Limited(AddFloat(row, 2, &m.m_fGama0, "%.2f"), 0, 100000), "配筋计算和锚杆设计时考虑结构重要性系数");
  static const char* const kIntensity[] = {"不考虑", "6", "7", "8", "9"};
  AddText(++row, 1, "抗震设计烈度(度)");
  state(Hinted(AddInt(row, 2, &m.m_nLieDu, 5, kIntensity), "此参数用于计算地震力。"), seismic)->AddReact(4);
  // The grade the reinforcement is designed for is the design code's seismic grade,
  // offered in the same words as every other grid of the suite.
  AddText(++row, 1, "配筋计算");
  state(Hinted(CGuiFanEasyTableWnd::Add_KangZhen_DengJi(*this, row, 2, &m.m_nKangZhenDengJi), "此参数用于配筋计算。"),
        active);
  const bool highway = m.m_nBiaoZhun == 2;
  if (highway) {
    AddText(++row, 1, "水平向Ah(g)");
    state(Hinted(Limited(AddFloat(row, 2, &d.m_fJSD, "%.3f"), 0, 1000000), kHighwayAh), active);
  } else {
    AddText(++row, 1, "水平地震系数Kh");
    // The coefficient is kept per intensity. Intensity 8 is list entry 3, so i is 2 and this cell
    // edits m_fKh[2]; the highway branch edits the single m_fJSD instead.
    state(Limited(AddFloat(row, 2, &d.m_fKh[i], "%.3f"), 0, 100000), active);
  }
  const bool slope = m.m_nBiaoZhun == 4;
  AddText(++row, 1, "水上地震角(度)");
  // The standard changes only the hint here; the value comes from the same array in both cases.
  state(Hinted(Limited(AddFloat(row, 2, &d.m_fJiaoShang[i], "%.3f"), 0, 180), slope ? kSlopeAbove : kOtherAbove), active);
  AddText(++row, 1, "水下地震角(度)");
  state(Hinted(Limited(AddFloat(row, 2, &d.m_fJiaoXia[i], "%.3f"), 0, 180), slope ? kSlopeBelow : kOtherBelow), active);
  AddText(++row, 1, "重要性修正系数Ci");
  if (highway) {
    // The clamp keeps the lookup within entries 0 to 9 and leaves the stored index alone: an index
    // of 12 shows entry 9.
    const int road = std::clamp(m.m_nDiZhenIndex, 0, 9);
    state(Hinted(Limited(AddFloat(row, 2, &d.m_fZhongYao_GL[road], "%.3f"), 0, 100000), kHighwayCi), active);
  } else {
    state(Limited(AddFloat(row, 2, &d.m_fZhongYao, "%.3f"), 0, 100000), active);
  }
  AddText(++row, 1, "综合影响系数Cz");
  if (m.m_nBiaoZhun == 1) {
    state(Hinted(Limited(AddFloat(row, 2, &d.m_fCz_TL[0], "%.3f"), 0, 100000), kRailwayCz), active);
  } else {
    state(Limited(AddFloat(row, 2, &d.m_fCz, "%.3f"), 0, 100000), active);
  }
  if (!d.m_bGongLu2013) {
    static const char* const kForms[] = {"梯形", "倒梯形"};
    AddText(++row, 1, "水平地震作用沿竖向分布形式");
    state(AddInt(row, 2, &d.m_nFenBu, 2, kForms), active)->AddReact(4);
  }
  // The two coefficients belong to form 1, the second entry of the list above, so changing the
  // form changes the number of rows.
  if (d.m_nFenBu == 1) {
    AddText(++row, 1, "倒梯形分布图上部系数a");
    state(Limited(AddFloat(row, 2, &d.m_fFenBuA, "%.3f"), 0, 100000), active)->SetSelectList("2.0,2.5,3.0,4.0,5.0");
    AddText(++row, 1, "倒梯形分布图下部系数b");
    state(Limited(AddFloat(row, 2, &d.m_fFenBuB, "%.3f"), 0, 100000), active)->SetSelectList("1.0,2.0,3.0");
  }
  // The total runs from 8 rows, with neither the form nor its coefficients, to 11 with all of
  // them.
  SetHangNum(row);
  return 1;
}

// Refreshes the values derived from the intensity after row 2 is edited; edits in other rows
// change nothing further.
void CZmDiZhenTableWnd::AfterDataChange(int hang, int) {
  if (hang != 2 || !m_pData) return;
  CCapdesignData& m = *m_pData;
  CDiZhenPara& d = m.m_DiZhen;
  // Intensity 0 has no set of its own, so the current one is kept, though the steps below still
  // run.
  if (m.m_nLieDu > 0) d.SetD(m.m_nLieDu);
  // A value typed earlier into m_fCz is replaced whenever the intensity is edited.
  d.m_fCz = 0.3f;
  d.GetJSD(1, 0, nullptr);
  // Copied after GetJSD so that the row for the other standards follows m_fJSD. A negative index
  // is skipped and one above 3 goes to the last entry.
  if (d.m_nD >= 0) d.m_fKh[std::min(d.m_nD, 3)] = d.m_fJSD;
}

int CZmZhuangDingHeZaiShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kEdges[] = {0, 160, 300, -1};
  IniEasyTable(1, 0, kEdges, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  AddText(1, 1, "桩顶自定义荷载数");
  Hinted(Limited(AddInt(1, 2, &m_pData->m_Zhuang.m_nFuJiaLiNum), 0, 2), "桩顶自定义荷载数：0~2")->SetSelectList("0,1,2");
  SetHangNum(1);
  return 1;
}

int CZmZhuangDingHeZaiTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CZM_Zhuang& z = m_pData->m_Zhuang;
  static const int kEdges[] = {0, 50, 120, 200, 280, 360, -1};
  static const char* const kTitles[] = {"荷载号", "类型", "荷载类型", "P\n(kN)", "M\n(kN.m)"};
  IniEasyTable(0, 0, kEdges, kTitles);
  SetTitleHeight(35);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  // The model may hold a count outside the range the input cell allows, so it is clamped again
  // before indexing the loads.
  const int n = std::clamp(z.m_nFuJiaLiNum, 0, 2);
  for (int k = 0; k < n; ++k) {
    CFuJiaLi_JieGou& f = z.m_FuJiaLi[k];
    const int row = k + 1;
    const bool moment = f.m_nXingShi == 1;
    AddText(row, 1, "%d", row);
    AddInt(row, 2, &f.m_nLeiXing, 2, kKinds);
    Hinted(AddInt(row, 3, &f.m_nXingShi, 2, kForms), "集中力向下为正，集中弯矩以逆时针方向为正")->AddReact(4);
    CETCell* p = Hinted(AddFloat(row, 4, &f.m_fP, "%.3f"), "集中力向下为正");
    // Both value cells are always built and the one that does not fit the form is disabled, so
    // switching the form keeps the other number.
    CETCell* mm = Hinted(AddFloat(row, 5, &f.m_fM, "%.3f"), "集中弯矩以逆时针方向为正");
    (moment ? p : mm)->SetState(ETCELL_STATE_DISABLE);
  }
  SetHangNum(n);
  return 1;
}

int CZmQiangHeZaiShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  const bool plates = m.m_nZhiHuType == 1;
  static const int kEdges[] = {0, 150, 270, -1};
  IniEasyTable(1, 0, kEdges, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  AddText(1, 1, plates ? "板上自定义荷载数" : "墙上自定义荷载数");
  // The count and the load list must come from the same owner, so the load grid below repeats this
  // test on m_nZhiHuType.
  int* count = plates ? &m.m_Ban.m_nFuJiaLiNum : &m.m_Qiang.m_nFuJiaLiNum;
  Hinted(Limited(AddInt(1, 2, count), 0, float(pilex::kZmMaxLoads)), "自定义荷载数：0~20")
      ->SetSelectList("0,1,2,3,4,5,6,7,8,9,10");
  SetHangNum(1);
  return 1;
}

int CZmQiangHeZaiTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  const bool plates = m.m_nZhiHuType == 1;
  static const int kEdges[] = {0, 40, 90, 150, 210, 270, 330, 390, -1};
  static const char* const kTitles[] = {"荷载号", "类型", "荷载类型", "水平定位\n坐标x(m)", "竖向定位\n坐标y(m)",
                                        "荷载值\n(kN)", "与水平线\n夹角(°)"};
  IniEasyTable(0, 0, kEdges, kTitles);
  SetTitleHeight(35);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  CFuJiaLi_JieGou* loads = plates ? m.m_Ban.m_FuJiaLi : m.m_Qiang.m_FuJiaLi;
  const int n = std::clamp(plates ? m.m_Ban.m_nFuJiaLiNum : m.m_Qiang.m_nFuJiaLiNum, 0, pilex::kZmMaxLoads);
  for (int k = 0; k < n; ++k) {
    CFuJiaLi_JieGou& f = loads[k];
    const int row = k + 1;
    const bool moment = f.m_nXingShi == 1;
    AddText(row, 1, "%d", row);
    AddInt(row, 2, &f.m_nLeiXing, 2, kKinds);
    AddInt(row, 3, &f.m_nXingShi, 2, kForms)->SetState(ETCELL_STATE_READONLY);
    Hinted(AddFloat(row, 4, &f.m_fX, "%.3f"), "以墙右上点为参照点");
    Hinted(AddFloat(row, 5, &f.m_fY, "%.3f"), "以墙右上点为参照点");
    // One column serves both forms by binding to the force or the moment. The lower limit is just
    // above zero, so a load of zero or a negative one is outside the range; a force takes its
    // direction from the angle column.
    Limited(AddFloat(row, 6, moment ? &f.m_fM : &f.m_fP, "%.3f"), 0.000001f, 1000000);
    // A moment has no angle, so plain text fills the cell and the stored angle stays untouched.
    if (moment) AddText(row, 7, "---");
    else AddFloat(row, 7, &f.m_fJiaoDu, "%.3f");
  }
  SetHangNum(n);
  return 1;
}

int CZmHeZaiZuHeTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  static const int kEdges[] = {0, 60, 240, 300, 365, -1};
  static const char* const kTitles[] = {"荷载号", "荷载名称", "是否参与", " 调整系数 "};
  IniEasyTable(0, 0, kEdges, kTitles);
  SetTitleHeight(35);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  const bool pile = m_nTable == 0;
  // Table 0 is the pile; any other table number means the plates or the wall, according to
  // m_nZhiHuType.
  const int table = pile ? CZM_HeZaiZuHe::kZhuang : m.m_nZhiHuType == 1 ? CZM_HeZaiZuHe::kBan : CZM_HeZaiZuHe::kQiang;
  const char* word = pile ? "桩" : m.m_nZhiHuType == 1 ? "板" : "墙";
  const int combination = m_nZuHe == 1 ? 1 : 0;
  const bool spring = m.IsFuTuTanHuang() != 0;
  int row = 0;
  // Entry 0 is never listed.
  for (int k = 1; k < pilex::kHeZaiKinds; ++k) {
    CLoadOne& e = m.m_HeZaiZuHe.m_Load[table][combination][k];
    const int kind = e.m_nKind;
    // Kinds 4 and 6 are dropped for case 0, kinds 5 and 7 for case 1. With spring set as well,
    // case 0 loses 4, 6 and 7 but keeps 5.
    if (m_nGongKuang == 0 && (kind == 4 || kind == 6)) continue;
    if (m_nGongKuang == 1 && (kind == 5 || kind == 7)) continue;
    if (spring && (kind == 6 || kind == 7)) continue;
    // A model read from a file may still carry the water flags of another area;
    // the rows follow the area type without rewriting what the file holds.
    if (!WaterSettledApplicable(m, table, combination, k)) continue;
    // The replacements work on a copy, so the name in the model stays generic and can be adapted
    // afresh on each rebuild.
    CString name = e.m_strName;
    name.Replace("结构", word);
    if (pile) name.Replace("上", "顶");
    if (combination == 1) {
      name.Replace("后", "后地震");
      name.Replace("前", "前地震");
    }
    // Counts shown rows only, so it can fall behind k: if entry 2 is skipped, entry 3 appears as
    // row 2. The cells bind to e rather than to the row number, so edits still reach the right
    // entry.
    ++row;
    AddText(row, 1, " %d ", row);
    AddText(row, 2, "%s", name.GetString());
    AddCheck(row, 3, &e.m_bCanYu);
    AddFloat(row, 4, &e.m_fTiaoZheng, "%.3f");
  }
  SetHangNum(row);
  return 1;
}
