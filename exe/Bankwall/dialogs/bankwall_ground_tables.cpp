// The slope-line, slope-load and rock/soil grids of the rock/soil page.
#include <algorithm>
#include <cmath>

#include "dialogs/BankwallTables.h"
#include "drawkit3d/geometry.h"
#include "murus/jpdtq_maogan.h"

namespace {

const char kBondHint[] = "即岩土体与锚杆的粘结强度，用于计算锚杆锚固长度\n";
const char kBondHint2013[] = "即岩土体与锚杆的粘结强度，用于计算锚杆锚固长度\n参见《建筑边坡工程技术规范》GB50330-2013\n表8.2.3-2、表8.2.3-3。\n";

const char* BondHint(const CJPDTQ_Base& w) { return w.IsGuiFan2013() ? kBondHint2013 : kBondHint; }

// Column borders from widths (the first entry 0, ended by -1).
template <size_t N>
void Columns(CEasyTableWnd& g, int rows, int (&widths)[N], ETTitles titles) {
  // Replaces the caller's widths with running borders: 0, 60, 80 becomes 0, 60, 140. The array
  // must therefore be a fresh local at each fill, as a second pass would add the widths up again.
  CEasyTableWnd::LieWid2LiePos(widths);
  g.IniEasyTable(rows, 0, widths, titles);
  if (titles.HasTitleRow()) g.SetTitleHeight(35);
}

// Passing 0, 0 means no limits, which is how values that may be negative, such as a segment's
// vertical projection, are entered.
CETCell* Real(CEasyTableWnd& g, int r, int c, float* v, float low, float high, const char* hint = nullptr) {
  CETCell* cell = g.AddFloat(r, c, v, "%.3f");
  if (low < high) cell->SetLimit(low, high);
  if (hint) cell->SetTiShi(hint);
  return cell;
}

CETCell* Count(CEasyTableWnd& g, int r, int c, int* v, int low, int high, const char* hint, const char* list) {
  CETCell* cell = g.AddInt(r, c, v);
  cell->SetLimit(low, high);
  if (hint) cell->SetTiShi(hint);
  if (list) cell->SetSelectList(list);
  return cell;
}

bool Lattice(const CJPDTQ_Base& w) { return w.m_nType == 13; }
bool ColumnWall(const CJPDTQ_Base& w) { return w.m_nType == 14 || w.m_nType == 15; }
// Face slope lines count only on a rock slope with m_bZTWD set; the count and line grids both ask
// here, so they enable together.
bool FaceLinesApply(const CJPDTQ_Base& w) { return w.m_nBianPoType == JP_YANZHI && w.m_bZTWD; }
// Keeps a stored count inside the m_PoXian array; use it for loops instead of the raw field.
int BackCount(const CJPDTQ_Base& w) { return std::clamp(w.m_nPoXianNum, 0, int(CDTQ_Base::kMaxPoXian)); }

}  // namespace

// ---- slope lines and their loads --------------------------------------------------------------------------

int CWallSlopeCountTable::ReSetCellData() {
  // The grid is cleared before the model is tested, so losing the model leaves no cells pointing
  // into it. The counts entered here size the back and face line grids.
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  int widths[] = {0, 140, 80, 140, 80, -1};
  Columns(*this, 3, widths, nullptr);
  AddUpdateReacts();
  AddText(1, 1, "背侧坡线数");
  // A wall limited to one back line has its stored count forced to 1, not just its cell, so the
  // grids that loop over the count agree.
  if (w->m_bDanPoXian) {
    w->m_nPoXianNum = 1;
    Count(*this, 1, 2, &w->m_nPoXianNum, 1, 1, "背侧坡线数只能为1", nullptr);
  } else {
    Count(*this, 1, 2, &w->m_nPoXianNum, 1, 20, "背侧坡线数：", "1,2,3,4,5,6,7,8,9,10");
  }
  AddText(1, 3, "面侧坡线数");
  CETCell* face = Count(*this, 1, 4, &w->m_nMianCePoXianNum, 1, 20, "面侧坡线数：", "1,2,3,4,5,6,7,8,9,10");
  if (!FaceLinesApply(*w)) face->SetState(ETCELL_STATE_DISABLE);
  if (!Lattice(*w)) {
    AddText(2, 1, ColumnWall(*w) ? "嵌固点以上覆土厚(m)" : "墙趾埋深(m)");
    Real(*this, 2, 2, &w->m_fMaiShen, 0, 100);
    // The last dig stops at the cover: the stages follow it, and a single stage is no stages.
    if (auto* a = dynamic_cast<CJPDTQ_MaoGan_Base*>(w); a && ColumnWall(*w)) {
      // Done during the refill because an edit of the cover depth in the cell above comes back
      // through here.
      a->Form_GongKuang();
      // The same rule as in CWallStageOptionTable; both places must treat a single stage alike.
      if (a->m_nGongKuangNum == 1) a->m_nGongKuangNum = 0;
    }
  }
  // A lattice has no embedment row, so only the line counts remain.
  SetHangNum(Lattice(*w) ? 1 : 2);
  return 1;
}

// Lengths and angles are worked out from the two projections at each fill, and the update reacts
// bring the refill after an edit.
int CWallBackSlopeTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  static const char* const kTitles[] = {"背侧坡线\n序号", "水平投影长\n(m)", "竖向投影长\n(m)", "坡线长\n(m)", "坡线仰角\n(度)",
                                        "荷载数"};
  int widths[] = {0, 60, 80, 80, 80, 80, 60, -1};
  const int n = BackCount(*w);
  Columns(*this, n, widths, kTitles);
  AddUpdateReacts();
  for (int i = 0; i < n; ++i) {
    CPoMianXianDuan& s = w->m_PoXian[i];
    const int r = i + 1;
    AddText(r, 1, "%d", r);
    Real(*this, r, 2, &s.m_fDx, 0, 10000);
    Real(*this, r, 3, &s.m_fDy, 0, 0);
    // Projections of 4 and 3 give a length of 5.000 and an angle of 36.870 degrees; the factor in
    // the next line converts radians.
    AddText(r, 4, "%.3f", double(get_dist(0.0f, 0.0f, s.m_fDx, s.m_fDy)));
    AddText(r, 5, "%.3f", double(get_line_angle(0.0f, 0.0f, s.m_fDx, s.m_fDy) * 57.295776f));
    // An inclined segment carries no loads under the Rankine method.
    const bool bare = std::fabs(s.m_fDx) > 0.00001f && std::fabs(s.m_fDy) > 0.00001f && w->m_nTuYaLiFangFa == 1;
    // Clears the stored count itself, so the rows of this segment also vanish from
    // CWallSlopeLoadTable. A segment with one projection near zero isn't inclined and keeps its
    // loads.
    if (bare) s.m_nTuZhuNum = 0;
    CETCell* loads = Count(*this, r, 6, &s.m_nTuZhuNum, 0, 10, "坡线荷载数：", "0,1,2,3,4,5,6,7,8,9,10");
    if (bare) loads->SetState(ETCELL_STATE_READONLY);
  }
  SetHangNum(n);
  return 1;
}

// Finds the segment and load behind a table row by walking the counts. With counts 2, 0, 3, row 3
// passes the first two segments with total = 2 and gives segment 2, load 0, shown as "3-1". On
// false the outputs are left untouched.
bool CWallSlopeLoadTable::RowLoad(int r, int& segment, int& load) const {
  const CJPDTQ_Base* w = m_pModel;
  if (!w || r < 1) return false;
  int total = 0;
  for (int s = 0; s < BackCount(*w); ++s) {
    const int k = std::clamp(w->m_PoXian[s].m_nTuZhuNum, 0, int(CPoMianXianDuan::kMaxTuZhu));
    if (r <= total + k) {
      segment = s, load = r - 1 - total;
      return true;
    }
    total += k;
  }
  return false;
}

int CWallSlopeLoadTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  int rows = 0;
  // Uses the same clamp as RowLoad; if the two differed, rows would be missing or left without a
  // load.
  for (int s = 0; s < BackCount(*w); ++s) rows += std::clamp(w->m_PoXian[s].m_nTuZhuNum, 0, int(CPoMianXianDuan::kMaxTuZhu));
  static const char* const kTitles[] = {"坡线荷载\n序号", "荷载类型", "距离\n(m)", "宽度\n(m)", "荷载值\n(kPa,kN/m)"};
  int widths[] = {0, 60, 80, 80, 80, 80, -1};
  Columns(*this, rows, widths, kTitles);
  AddReact(ETCELL_REACT_MESSAGE, bankwall::kSketchUpdate, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, 2, 0);
  // The free choice of load kind exists only for soil slopes calculated with JP_LANGKEN.
  const bool allKinds = w->m_nBianPoType == JP_TUZHI && w->m_nTuYaLiMethod == JP_LANGKEN;
  for (int r = 1; r <= rows; ++r) {
    int s = 0, k = 0;
    if (!RowLoad(r, s, k)) break;
    CPoMianXianDuan& seg = w->m_PoXian[s];
    CHuanSuanTuZhu& t = seg.m_TuZhu[k];
    AddText(r, 1, "%d-%d", s + 1, k + 1);
    static const char* const kKinds[] = {"局部均载", "集中荷载", "满布均载", "三角形荷载"};
    static const char* const kFull[] = {"满布均载"};
    static const char* const kFullValue[] = {"2"};
    int kind = t.m_nLeiXing;
    if (allKinds) {
      AddInt(r, 2, &t.m_nLeiXing, 4, kKinds);
    } else {
      t.m_nLeiXing = kind = 2;  // rock slopes and the other methods know full uniform loads only
      // The value list ties the single entry to the stored kind 2; by position alone it would
      // stand for 0. The kind has just been overwritten in the model, so an earlier kind doesn't
      // come back when the choice is allowed again.
      AddInt(r, 2, &t.m_nLeiXing, 1, kFull, nullptr, kFullValue)->SetState(ETCELL_STATE_READONLY);
    }
    // Kinds 0 and 3 use distance, width and m_fQ. Kind 1 is a single force, so its value goes to
    // m_fP and its width is disabled.
    switch (kind) {
      case 0: case 3:
        Real(*this, r, 3, &t.m_fJuLi, 0, 1e7f), Real(*this, r, 4, &t.m_fB0, 0.001f, 1e7f), Real(*this, r, 5, &t.m_fQ, 0, 1e7f);
        break;
      case 1:
        Real(*this, r, 3, &t.m_fJuLi, 0, 1e7f);
        Real(*this, r, 4, &t.m_fB0, 0.001f, 1e7f)->SetState(ETCELL_STATE_DISABLE);
        Real(*this, r, 5, &t.m_fP, 0, 1e7f);
        break;
      case 2:
        // A full load covers its segment.
        t.m_fJuLi = 0, t.m_fB0 = std::sqrt(seg.m_fDx * seg.m_fDx + seg.m_fDy * seg.m_fDy);
        // Distance and width are shown but disabled because they are reset at each fill. The width
        // is the sloping length: projections of 3 and 4 give 5.000.
        Real(*this, r, 3, &t.m_fJuLi, 0, 1e7f)->SetState(ETCELL_STATE_DISABLE);
        Real(*this, r, 4, &t.m_fB0, 0.001f, 1e7f)->SetState(ETCELL_STATE_DISABLE);
        Real(*this, r, 5, &t.m_fQ, 0, 1e7f);
        break;
      default: break;
    }
  }
  SetHangNum(rows);
  return 1;
}

int CWallFaceSlopeTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  static const char* const kTitles[] = {"面侧坡线\n序号", "水平投影长\n(m)", "竖向投影长\n(m)", "坡线长\n(m)", "坡线仰角\n(度)"};
  int widths[] = {0, 60, 80, 80, 80, 80, -1};
  const int n = std::clamp(w->m_nMianCePoXianNum, 0, int(CJPDTQ_Base::kMaxXianDuan));
  Columns(*this, n, widths, kTitles);
  AddUpdateReacts();
  // When face lines don't apply, the rows remain visible with disabled projections and dashes
  // instead of calculated values.
  const bool apply = FaceLinesApply(*w);
  for (int i = 0; i < n; ++i) {
    CXianDuan& s = w->m_MianCePoXian[i];
    const int r = i + 1;
    AddText(r, 1, "%d", r);
    CETCell* dx = Real(*this, r, 2, &s.m_fDx, 0, 10000);
    CETCell* dy = Real(*this, r, 3, &s.m_fDy, 0, 0);
    if (apply) {
      AddText(r, 4, "%.3f", double(get_dist(0.0f, 0.0f, s.m_fDx, s.m_fDy)));
      AddText(r, 5, "%.3f", double(get_line_angle(0.0f, 0.0f, s.m_fDx, s.m_fDy) * 57.295776f));
    } else {
      dx->SetState(ETCELL_STATE_DISABLE), dy->SetState(ETCELL_STATE_DISABLE);
      AddText(r, 4, "---"), AddText(r, 5, "---");
    }
  }
  SetHangNum(n);
  return 1;
}

// ---- the ground -------------------------------------------------------------------------------------------

int CWallRockSoilTable::ReSetCellData() {
  // Three layouts share this grid: a rock slope, an anchored wall on soil and any other wall on
  // soil. Each branch sets its own row count, and the layer counts entered here size the strata
  // and foundation grids.
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  int widths[] = {0, 140, 80, 140, 80, -1};
  Columns(*this, 3, widths, nullptr);
  AddUpdateReacts();
  const bool lattice = Lattice(*w);
  if (w->m_nBianPoType == JP_YANZHI) {
    CYanCeng& y = w->m_YanCeng;
    AddText(1, 1, "岩层重度(kN/m^3~)"), Real(*this, 1, 2, &y.m_fGama, 0, 10000);
    AddText(1, 3, "岩层粘聚力(kPa)"), Real(*this, 1, 4, &y.m_fC, 0, 10000);
    AddText(2, 1, "岩层内摩擦角(度)"), Real(*this, 2, 2, &y.m_fFai, 0, 180);
    // Anchored walls on rock also need the bond strength and the number of strata below; the other
    // walls stop after two rows.
    if (w->IsMaoGanDTQ()) {
      AddText(2, 3, "岩层与结构摩擦角(度)"), Real(*this, 2, 4, &y.m_fDelta, 0, 180);
      AddText(3, 1, "岩层摩阻力frbk(kPa)"), Real(*this, 3, 2, &y.m_fFrbk, 0, 10000, BondHint(*w));
      AddText(3, 3, lattice ? "地面下地层数" : "嵌固点以下地层数");
      Count(*this, 3, 4, &w->m_nTuCengNum_Down, 1, 5, nullptr, nullptr);
      SetHangNum(3);
    } else {
      AddText(2, 3, "岩层与墙背摩擦角(度)"), Real(*this, 2, 4, &y.m_fDelta, 0, 180);
      SetHangNum(2);
    }
    return 1;
  }
  if (w->IsMaoGanDTQ()) {
    AddText(1, 1, lattice ? "地面上地层数" : "嵌固点以上地层数");
    Count(*this, 1, 2, &w->m_nTuCengNum_Up, 1, 5, lattice ? "地面上地层数：" : "嵌固点以上地层数：", "1,2,3,4,5");
    AddText(1, 3, lattice ? "地面下地层数" : "嵌固点以下地层数");
    Count(*this, 1, 4, &w->m_nTuCengNum_Down, 1, 5, lattice ? "地面下地层数：" : "嵌固点以下地层数：", "1,2,3,4,5");
    // Derived at each fill and not entered by the user: one upper layer gives 0, three give 1. The
    // last branch does the same with m_nTuCengNum.
    w->m_bFenCengTianTu = w->m_nTuCengNum_Up != 1 ? 1 : 0;
    AddText(2, 1, "墙后稳定地面角(度)"), Real(*this, 2, 2, &w->m_GongShiFaPara.m_fSita, 0, 90);
    AddText(2, 3, "填土与稳定面摩擦角(度)"), Real(*this, 2, 4, &w->m_fGuMianDelta, 0, 90, "用于有限范围填土土压力的计算。");
    AddText(3, 1, "填土与结构摩擦角(度)"), Real(*this, 3, 2, &w->m_fQiangBei_Delta, 0, 180);
    // The strata above the embedment point are the fill the wall retains.
    static_cast<CJPDTQ_MaoGan_Base*>(w)->JPTuCengLayer_to_DTQTuCeng();
    SetHangNum(3);
    return 1;
  }
  AddText(1, 1, "墙后填土层数");
  Count(*this, 1, 2, &w->m_nTuCengNum, 1, 5, "墙后填土层数：", "1,2,3,4,5");
  w->m_bFenCengTianTu = w->m_nTuCengNum != 1 ? 1 : 0;
  AddText(1, 3, "填土与墙背摩擦角(度)"), Real(*this, 1, 4, &w->m_fQiangBei_Delta, 0, 180);
  AddText(2, 1, "墙后稳定地面角(度)"), Real(*this, 2, 2, &w->m_GongShiFaPara.m_fSita, 0, 90);
  AddText(2, 3, "填土与稳定面摩擦角(度)"), Real(*this, 2, 4, &w->m_fGuMianDelta, 0, 90, "用于有限范围填土土压力的计算。");
  SetHangNum(2);
  return 1;
}

// On rock the grid describes a structural plane behind the wall; on soil it lists layers, from
// m_TuCeng_Up for anchored walls and from m_TuCeng for the others.
int CWallStrataTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  const bool wet = w->IsJinShui();
  if (w->m_nBianPoType == JP_YANZHI) {
    int widths[] = {0, 140, 80, 140, 80, -1};
    Columns(*this, 3, widths, nullptr);
    AddUpdateReacts();
    CJieGouMian& p = w->m_QiangBeiJGM;
    AddText(1, 1, "墙背存在外倾结构面");
    AddCheck(1, 2, &w->m_bQiangBeiJGM);
    // Without a structural plane only its tick box is shown; ticking it brings the other rows at
    // the refill.
    if (!w->m_bQiangBeiJGM) {
      SetHangNum(1);
      return 1;
    }
    // For type 2 the plane must start below the upper part of the wall: a height of 2.0 there
    // gives a minimum of 2.001. Other types only need a start below the top.
    const float low = w->m_nType == 2 ? w->Get_H_Qiang_up() + 0.001f : 0.001f;
    AddText(2, 1, "起点低于墙顶距离(m)"), Real(*this, 2, 2, &p.m_fQiDian, low, 10000);
    AddText(2, 3, "倾角(度)"), Real(*this, 2, 4, &p.m_fJiaoDu, 0, 180);
    AddText(3, 1, "粘聚力(kPa)"), Real(*this, 3, 2, &p.m_fC, 0, 10000);
    AddText(3, 3, "内摩擦角(度)"), Real(*this, 3, 4, &p.m_fFai, 0, 180);
    AddText(4, 1, "考虑张拉裂隙");
    AddCheck(4, 2, &w->m_bLaLieXi);
    if (w->m_bLaLieXi) AddText(4, 3, "距坡线起点水平距离(m)"), Real(*this, 4, 4, &w->m_fLaLieXiDist, 0, 10000);
    SetHangNum(4);
    return 1;
  }
  if (w->IsMaoGanDTQ()) {
    const bool lattice = Lattice(*w);
    static const char* const kTitles[] = {"嵌固点上\n地层序号", "地层厚\n(m)", "重度\n(kN/m3)", "粘聚力\n(kPa)",
                                          "内摩擦角\n(度)", "摩阻力frbk\n(kPa)", "浮重度\n(kN/m3)"};
    static const char* const kLatticeTitles[] = {"地面上\n地层序号", "地层厚\n(m)", "重度\n(kN/m3)", "粘聚力\n(kPa)",
                                                 "内摩擦角\n(度)", "摩阻力frbk\n(kPa)", "浮重度\n(kN/m3)"};
    int widths[] = {0, 60, 50, 50, 60, 60, 60, 50, -1};
    const int n = std::clamp(w->m_nTuCengNum_Up, 0, int(CJPDTQ_Base::kMaxJPTuCeng));
    Columns(*this, n, widths, lattice ? kLatticeTitles : kTitles);
    // Called before the rows are bound, so the cells show the layers as it leaves them.
    w->SetFirstTuCeng();
    AddUpdateReacts();
    for (int i = 0; i < n; ++i) {
      CJP_TuCengLayer& t = w->m_TuCeng_Up[i];
      const int r = i + 1;
      AddText(r, 1, " %d", r);
      Real(*this, r, 2, &t.m_fHou, 0.001f, 10000, r == n ? "当最后一层岩土交互厚度不足时，程序按该层岩土向下延伸处理。" : nullptr);
      Real(*this, r, 3, &t.m_fGama, 0.001f, 10000);
      Real(*this, r, 4, &t.m_fC, 0, 10000);
      Real(*this, r, 5, &t.m_fFai, 0.001f, 10000);
      Real(*this, r, 6, &t.m_fFrbk, 0.001f, 10000, BondHint(*w));
      CETCell* f = Real(*this, r, 7, &t.m_fGamaF, 0.001f, 10000);
      // The buoyant weight stays visible but is open for editing only when IsJinShui reports
      // water; the other layer grids follow the same rule.
      if (!wet) f->SetState(ETCELL_STATE_DISABLE);
    }
    SetHangNum(n);
    return 1;
  }
  static const char* const kTitles[] = {"墙后土层\n序号", "土层厚\n(m)", "重度\n(kN/m3)", "浮重度\n(kN/m3)", "粘聚力\n(kPa)",
                                        "内摩擦角\n(度)"};
  int widths[] = {0, 60, 70, 70, 80, 80, 80, -1};
  const int n = std::clamp(w->m_nTuCengNum, 0, 5);
  Columns(*this, n, widths, kTitles);
  AddUpdateReacts();
  for (int i = 0; i < n; ++i) {
    CDTQ_TuCeng& t = w->m_TuCeng[i];
    const int r = i + 1;
    AddText(r, 1, "%d", r);
    CETCell* h = Real(*this, r, 2, &t.m_fHou, 0.001f, 10000,
                      r == n ? "当最后一层土交互厚度不足时，程序按该层土向下延伸处理。" : nullptr);
    // The last layer is extended downwards as needed, so the thickness of a single layer has no
    // effect and is disabled.
    if (n == 1) h->SetState(ETCELL_STATE_DISABLE);
    Real(*this, r, 3, &t.m_fGama, 0.001f, 10000);
    CETCell* f = Real(*this, r, 4, &t.m_fGamaF, 0.001f, 10000);
    if (!wet) f->SetState(ETCELL_STATE_DISABLE);
    Real(*this, r, 5, &t.m_fC, 0, 10000);
    Real(*this, r, 6, &t.m_fFai, 0.001f, 180);
  }
  // The wall's fill is its first layer.
  const CDTQ_TuCeng& first = w->m_TuCeng[0];
  // Copied at each fill, so an edit of the first layer reaches these fields through the refill.
  // Changing only these fields would not last, as the next fill overwrites them.
  w->m_fTianTu_Gama = first.m_fGama, w->m_fTianTu_GamaF = first.m_fGamaF;
  w->m_fTianTu_C = first.m_fC, w->m_fTianTu_Fai = first.m_fFai;
  SetHangNum(n);
  return 1;
}

// Anchored walls list the strata below the embedment point or ground; the other walls enter one
// foundation soil with its bearing and friction values.
int CWallFoundationTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  const bool wet = w->IsJinShui();
  if (w->IsMaoGanDTQ()) {
    const bool lattice = Lattice(*w), column = ColumnWall(*w);
    const char* titles[] = {lattice ? "地面下\n地层序号" : "嵌固点下\n地层序号",
                            "地层厚\n(m)", "重度\n(kN/m3)", "粘聚力\n(kPa)", "内摩擦角\n(度)", "摩阻力frbk\n(kPa)",
                            "浮重度\n(kN/m3)", "计算\n方法", "m,c,K"};
    int widths[] = {0, 60, 50, 50, 60, 60, 60, 50, 50, 50, -1};
    // Moving the end mark cuts off the two resistance columns, leaving seven. It has to happen
    // before the widths are turned into borders, because the conversion depends on the end mark.
    if (!column) widths[8] = -1;
    CEasyTableWnd::LieWid2LiePos(widths);
    IniEasyTable(1, 0, widths, titles);
    SetTitleHeight(35);
    AddReact(ETCELL_REACT_MESSAGE, bankwall::kSketchUpdate, 0, 0);
    const int n = std::clamp(w->m_nTuCengNum_Down, 0, int(CJPDTQ_Base::kMaxJPTuCeng));
    // The cast relies on the enclosing IsMaoGanDTQ branch. Only method 4 on a column wall lets the
    // resistance method and its value be edited.
    const bool elastic = column && static_cast<CJPDTQ_MaoGan_Base*>(w)->m_LiZhu.m_nMethod == 4;
    for (int i = 0; i < n; ++i) {
      CJP_TuCengLayer& t = w->m_TuCeng_Down[i];
      const int r = i + 1;
      AddText(r, 1, " %d", r);
      Real(*this, r, 2, &t.m_fHou, 0.001f, 10000, r == n ? "当最后一层岩土交互厚度不足时，程序按该层岩土向下延伸处理。" : nullptr);
      Real(*this, r, 3, &t.m_fGama, 0, 0);
      Real(*this, r, 4, &t.m_fC, 0, 0);
      Real(*this, r, 5, &t.m_fFai, 0, 0);
      Real(*this, r, 6, &t.m_fFrbk, 0, 0, BondHint(*w));
      CETCell* f = Real(*this, r, 7, &t.m_fGamaF, 0.001f, 10000);
      if (!wet) f->SetState(ETCELL_STATE_DISABLE);
      if (column) {
        static const char* const kMethods[] = {"m法", "c法", "K法"};
        CETCell* m = AddInt(r, 8, &t.m_nKangLiMethod, 3, kMethods);
        // The value cell next to it is bound to one of three fields when the grid is filled, so a
        // new method needs the cells set again, or the old field would still be edited.
        m->AddReact(ETCELL_REACT_RESETCELL, 0, 0, 0);
        // Method 1 uses m_fCm, 2 uses m_fK and anything else m_fM. Each has its own field, so
        // switching methods doesn't lose a value entered for another.
        float* value = t.m_nKangLiMethod == 1 ? &t.m_fCm : t.m_nKangLiMethod == 2 ? &t.m_fK : &t.m_fM;
        CETCell* v = Real(*this, r, 9, value, 0, 0,
                          t.m_nKangLiMethod == 1   ? "请交互c值(MN/m^3.5~)"
                          : t.m_nKangLiMethod == 2 ? "请交互K值(MN/m^3~)"
                                                   : "请交互m值(MN/m^4~)");
        if (!elastic) m->SetState(ETCELL_STATE_DISABLE), v->SetState(ETCELL_STATE_DISABLE);
      }
    }
    SetHangNum(n);
    return 1;
  }
  int widths[] = {0, 140, 80, 142, 80, -1};
  Columns(*this, 3, widths, nullptr);
  AddUpdateReacts();
  AddText(1, 1, "地基岩土重度(kN/m^3~)"), Real(*this, 1, 2, &w->m_fDiJi_Gama, 0, 10000);
  AddText(1, 3, "地基岩土粘聚力(kPa)"), Real(*this, 1, 4, &w->m_fDiJi_C, 0, 10000);
  AddText(2, 1, "地基岩土内摩擦角(度)"), Real(*this, 2, 2, &w->m_fDiJi_Fai, 0, 180);
  AddText(2, 3, "修正后承载力特征值(kPa)");
  Real(*this, 2, 4, &w->m_fChengZaiLi, 0, 10000, "注意：\n    程序中直接使用此值，不再做深度和宽度修正。");
  AddText(3, 1, "地基岩土对基底摩擦系数");
  Real(*this, 3, 2, &w->m_fJiDiMoCa, 0, 0,
       "    该参数用于滑动稳定性验算，依试验而定。\n无试验资料时，可参考下列建议值：\n"
       "  软塑粘土：                   0.25\n  硬塑粘土：                   0.3\n"
       "  砂粘土、粘砂土、半干硬粘土： 0.3-0.4\n  砂类土：                     0.4\n"
       "  碎石类土：                   0.5\n  软质岩：                     0.4-0.6\n"
       "  硬质岩：                     0.6-0.7\n");
  // r is the last row in use, and its right half takes the next entry. Dry, that is row 3, whose
  // right half is free; with water, row 3 is full and row 4 has only its left half taken.
  int r = 3;
  if (wet) {
    AddText(3, 3, "地基岩土浮重度(kN/m^3~)"), Real(*this, 3, 4, &w->m_fDiJi_GamaF, 0, 10000);
    AddText(4, 1, "浮力系数"), Real(*this, 4, 2, &w->m_fFuLiXiShu, 0, 100, "    该参数的设置影响墙底浮力的大小。\n");
    r = 4;
  }
  // Only a sloping base needs these two entries. Dry, the friction goes to the right of row 3 and
  // the width choice to row 4; with water they go to rows 4 and 5, and r ends at 4 or 5.
  if (std::fabs(w->GetQiangDiN2()) > 0.00001f) {
    AddText(r, 3, "地基岩土间摩擦系数");
    Real(*this, r, 4, &w->m_fDiJiMoCa2, 0, 10000, "    该参数用于基底倾斜时，地基的抗剪验算。\n");
    AddText(r + 1, 1, "基底宽度取");
    static const char* const kWidths[] = {"斜面长度", "水平投影长度"};
    AddInt(r + 1, 2, &w->m_nJiDiKuanDu, 2, kWidths)
        ->SetTiShi("    选择“斜面长度”：按斜面验算基底压力和偏心距；\n选择“水平投影长度”：按斜面水平投影面验算基底压力和偏心距。\n");
    ++r;
  }
  SetHangNum(r);
  return 1;
}
