// The overall-stability and allowable-value grids.
#include <algorithm>

#include "dialogs/BankwallTables.h"

namespace {

CETCell* Real(CEasyTableWnd& g, int r, int c, float* v, float low, float high, const char* hint = nullptr) {
  CETCell* cell = g.AddFloat(r, c, v, "%.3f");
  cell->SetLimit(low, high);
  if (hint) cell->SetTiShi(hint);
  return cell;
}

const char kStepHint[] = "该参数影响搜索速度及其计算的精确度";

}  // namespace

// Pulls the two column edges to opposite sides of 180, so the second never falls left of the
// first: 200 and 150 both become 180, while 120 and 260 stay as they are.
void CWallStabilityTable::SetLiePos(int first, int second) {
  m_nLiePos1 = std::min(first, 180);
  m_nLiePos2 = std::max(second, 180);
}

// Rebuilds the whole grid from the model, because the rows that exist depend on values held in it.
// Every path returns 1, so the result does not tell whether the grid was filled.
int CWallStabilityTable::ReSetCellData() {
  CJPDTQ_Base* w = m_pModel;
  // This test comes before ClearEasyTable, so without a model, or with a slope type that is
  // neither soil nor rock, the grid keeps its former contents.
  if (!w || (w->m_nBianPoType != JP_TUZHI && w->m_nBianPoType != JP_YANZHI)) return 1;
  ClearEasyTable();
  const int cols[] = {0, m_nLiePos1, m_nLiePos2, -1};
  IniEasyTable(3, 0, cols, nullptr);
  int r = 0;
  // The counter is captured by reference and raised before use, so the label and its value share a
  // row and these calls can be mixed freely with direct AddText(++r, ...) calls. The cell is
  // returned so that its state can still be changed.
  auto row = [&](const char* label, float* v, float low, float high, const char* hint = nullptr) {
    AddText(++r, 1, "%s", label);
    return Real(*this, r, 2, v, low, high, hint);
  };
  if (w->m_nBianPoType == JP_YANZHI) {
    AddUpdateReacts();
    AddText(++r, 1, "是否计算整体稳定");
    AddCheck(r, 2, &w->m_bZTWD);
    if (w->m_bZTWD) {
      row("综合重度(kN/m^3~)", &w->m_fZongHeGama, 0.001f, 10000, "该参数仅用于岩质边坡平面滑动法整体稳定计算。");
      // A rock slope's overall stability always slides on its outward-dipping plane.
      w->m_bZhengTiJGM = 1;
      AddText(++r, 1, "边坡整体存在外倾结构面");
      // Read-only because each fill sets the flag to 1 just above; an edit would be lost at the
      // next fill.
      AddCheck(r, 2, &w->m_bZhengTiJGM)->SetState(ETCELL_STATE_READONLY);
      CJieGouMian& p = w->m_ZhengTiJGM;
      row("├起点低于墙踵距离(m)", &p.m_fQiDian, 0, 10000);
      row("├倾角(度)", &p.m_fJiaoDu, 0, 180);
      row("├粘聚力(kPa)", &p.m_fC, 0, 10000);
      row("├内摩擦角(度)", &p.m_fFai, 0, 180);
      AddText(++r, 1, "└是否考虑裂隙面");
      AddCheck(r, 2, &w->m_bLieXiMian);
      if (w->m_bLieXiMian) {
        row("  ├距背侧坡线起点水平距离(m)", &w->m_fLieXiDist, 0, 10000);
        AddText(++r, 1, "  ├是否考虑裂隙水");
        AddCheck(r, 2, &w->m_bLieXiShui);
        CETCell* depth = row("  └裂隙水面距裂隙顶的距离(m)", &w->m_fLieXiShuiDepth, 0, 10000);
        // The depth row stays in place without crack water and is only disabled, so the check does
        // not change the row count. With the crack considered the rock grid has 11 rows, without
        // it 8.
        if (!w->m_bLieXiShui) depth->SetState(ETCELL_STATE_DISABLE);
      }
    }
    SetHangNum(r);
    return 1;
  }
  AddReact(ETCELL_REACT_MESSAGE, bankwall::kSketchUpdate, 0, 0);
  AddText(++r, 1, "是否计算整体稳定");
  AddCheck(r, 2, &w->m_bZTWD)->AddReact(ETCELL_REACT_RESETCELL, 0, 0, 0);
  // A soil slope with the check off shows that one row; the search settings keep their values in
  // the model.
  if (!w->m_bZTWD) {
    SetHangNum(1);
    return 1;
  }
  static const char* const kTargets[] = {"自动搜索最危险滑裂面", "指定范围搜索最危险滑裂面", "给定圆心、半径计算安全系数",
                                         "给定圆心计算安全系数"};
  AddText(++r, 1, "稳定计算目标");
  CETCell* target = AddInt(r, 2, &w->m_nZTWD_MuBiao, 4, kTargets);
  target->AddReact(ETCELL_REACT_RESETCELL, 0, 0, 0);
  target->SetTiShi("    因为稳定计算时间较长，此参数\n的灵活使用可加快搜索速度。可在\n首次计算时，选用自动搜索，等找\n"
                   "到最不利滑动圆心的大概位置后，\n选用指定的范围搜索，这样就可节\n省大量分析时间。");
  // The target is the index into kTargets. 0 asks for both steps, 1 for the search window and both
  // steps, 2 for centre and radius without steps, 3 for a centre, the radius step and the radius
  // range.
  const int t = w->m_nZTWD_MuBiao;
  if (t == 2 || t == 3) {
    row("圆心X坐标(m)", &w->m_fYuanXinX, -10000, 10000);
    row("圆心Y坐标(m)", &w->m_fYuanXinY, -10000, 10000);
    if (t == 2) row("半径(m)", &w->m_fBanJing, 0, 10000);
  }
  if (t == 1) {
    row("搜索范围最小X(m)", &w->m_fXMin, -10000, 10000);
    row("搜索范围最大X(m)", &w->m_fXMax, -10000, 10000);
    row("搜索范围最小Y(m)", &w->m_fYMin, -10000, 10000);
    row("搜索范围最大Y(m)", &w->m_fYMax, -10000, 10000);
  }
  row("条分法的土条宽度(m)", &w->m_fZTWD_CanShu1, 0.001f, 100000,
      "    (1)、条分法的土条宽度对于计算\n结果有一定的影响，如土条宽度较大，也\n计算误差会较大，一般取0.5m左右\n"
      "    (2)、为了加快稳定计算的搜索速度，\n可在首次搜索时，采用较大的土条宽度，\n然后缩小范围，用较小的土条宽度。\n");
  // The centre step matters only while the centre is being searched for. Its lower limit of 0.01
  // keeps a zero step out of range, as it does for the radius step.
  if (t == 0 || t == 1) row("搜索时的圆心步长(m)", &w->m_fYuanXinBuChang, 0.01f, 100000, kStepHint);
  if (t != 2) row("搜索时的半径步长(m)", &w->m_fBanJingBuChang, 0.01f, 100000, kStepHint);
  if (t == 3) {
    row("搜索范围最小半径R(m)", &w->m_fRMin, 0.01f, 100000);
    row("搜索范围最大半径R(m)", &w->m_fRMax, 0.01f, 100000);
  }
  if (w->IsMaoGanDTQ()) {
    static const char* const kBars[] = {"筋带力沿圆弧切向", "筋带力沿筋带方向", "不考虑筋带力作用"};
    AddText(++r, 1, "筋带对稳定的作用");
    AddInt(r, 2, &w->m_nJinDaiZuoYong, 3, kBars)
        ->SetTiShi("    筋带增加的抗滑力矩有两种假设：\n    (1)、筋带力作用于切线方向：假设\n在滑移处筋带产生相应于滑弧的弯曲，认\n"
                   "为筋带的拉力方向切于滑弧。\n    (2)、筋带力作用于筋带方向：假设\n在滑移时筋带保持原来铺设的水平方向;\n");
  }
  static const char* const kTangent[] = {"当下滑力对待", "当抗滑力对待"};
  AddText(++r, 1, "土条切向分力与滑动方向反向时");
  CETCell* tangent = AddInt(r, 2, &w->m_nZTWD_CanShu2, 2, kTangent);
  tangent->SetTiShi("    当土条重力在滑动方向的分力与土\n条的滑动方向相反时，此分力有两种不\n同的理解：一种认为此力使下滑力减小\n"
                    "，应当下滑力对待；另一种认为此力使\n下滑力增大，应当抗滑力对待。这两种\n理解，稳定计算安全系数是不同的，请\n用户注意！");
  // Under the 2013 code the choice is shown but cannot be changed; the stored value is left
  // untouched.
  if (w->IsGuiFan2013()) tangent->SetState(ETCELL_STATE_DISABLE);
  if (w->m_nType != 13) {
    AddText(++r, 1, "是否考虑墙前覆土");
    AddCheck(r, 2, &w->m_bMaiShen);
  }
  // For target 2 on a wall without anchors the rows are check, target, X, Y, radius, slice width,
  // tangent choice and cover, so r ends at 8.
  SetHangNum(r);
  return 1;
}

// Fills the four rows shared by the ordinary and the seismic grid. The caller picks the set of
// values, m_RongXu[0] or m_RongXu[1], and the cells point straight into it.
int CWallAllowableTable::FillSet(CJP_RongXuData& v) {
  ClearEasyTable();
  // These are column widths, not edges, so they pass through LieWid2LiePos before IniEasyTable; -1
  // ends the list.
  int cols[] = {0, 180, 100, 180, 100, -1};
  LieWid2LiePos(cols);
  IniEasyTable(3, 0, cols, nullptr);
  const char kHint[] = "具体取值请参照《建筑边坡工程技术规范 GB 50330-2013》\n 表5.3.2.\n";
  // Stability factors start at 1 and eccentricity ratios at 0; the upper limit is 10 for both.
  const struct {
    const char* left;
    float* lv;
    float llow;
    const char* right;
    float* rv;
    float rlow;
  } rows[] = {{"抗滑移稳定性系数", &v.m_fK_HuaYi, 1, "抗倾覆稳定性系数", &v.m_fK_QingFu, 1},
              {"土质地基基底合力偏心率", &v.m_fE_TuZhi, 0, "岩质地基基底合力偏心率", &v.m_fE_YanZhi, 0},
              {"砌体截面合力偏心率", &v.m_fE_QiTi, 0, "素砼截面合力偏心率", &v.m_fE_SuTong, 0},
              {"圆弧滑动法地基稳定安全系数", &v.m_fK_YuanHu, 1, "平面滑动法地基稳定安全系数", &v.m_fK_PingMian, 1}};
  int r = 0;
  for (const auto& row : rows) {
    ++r;
    AddText(r, 1, "%s", row.left), Real(*this, r, 2, row.lv, row.llow, 10, r == 4 ? kHint : nullptr);
    AddText(r, 3, "%s", row.right), Real(*this, r, 4, row.rv, row.rlow, 10, r == 4 ? kHint : nullptr);
  }
  SetHangNum(4);
  return 1;
}

int CWallAllowableTable::ReSetCellData() { return m_pModel ? FillSet(m_pModel->m_RongXu[0]) : 1; }

int CWallSeismicAllowableTable::ReSetCellData() {
  if (!m_pModel) return 1;
  CJP_RongXuData& v = m_pModel->m_RongXu[1];
  // Must run first, since it clears the grid and sets the row count to 4. The rows added below
  // then raise the count to 8, with row 5 left blank as a divider.
  FillSet(v);
  for (int c = 1; c <= 4; ++c) AddText(5, c, "%s", "");
  AddText(6, 1, "砌体受压承载力抗震调整系数"), Real(*this, 6, 2, &v.m_fKZ_QiTiYa, 0, 10);
  AddText(6, 3, "素砼受压承载力抗震调整系数"), Real(*this, 6, 4, &v.m_fKZ_SuTongYa, 0, 10);
  AddText(7, 1, "砌体受剪承载力抗震调整系数"), Real(*this, 7, 2, &v.m_fKZ_QiTiJian, 0, 10);
  AddText(7, 3, "素砼受剪承载力抗震调整系数"), Real(*this, 7, 4, &v.m_fKZ_SuTongJian, 0, 10);
  AddText(8, 1, "地基抗震承载力调整系数"), Real(*this, 8, 2, &v.m_fKZ_DiJi, 0, 10);
  SetHangNum(8);
  return 1;
}
