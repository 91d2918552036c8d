// The anchor-row and excavation-stage grids of the anchored walls.
#include <algorithm>

#include "dialogs/BankwallTables.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"

namespace {

// Sets the limits unconditionally, so callers must pass a real range with low below high.
CETCell* Real(CEasyTableWnd& g, int r, int c, float* v, const char* fmt, float low, float high, const char* hint = nullptr) {
  CETCell* cell = g.AddFloat(r, c, v, fmt);
  cell->SetLimit(low, high);
  if (hint) cell->SetTiShi(hint);
  return cell;
}

const char kFbHint[] = "    钢筋与砂浆间的粘结强度设计值\n";
const char kFbHint2013[] =
    "    钢筋与砂浆间的粘结强度设计值\n    参见《建筑边坡工程技术规范》GB50330-2013\n表8.2.4 钢筋、钢绞线与砂浆之间的粘结强度设计值fb\n"
    "┌───────────────────┬─────────────┐\n│                                      │水泥浆或水泥砂浆强度等级  │\n"
    "│                锚杆类型              ├────┬────┬───┤\n│                                      │  M25   │   M30  │  M35 │\n"
    "├───────────────────┼────┼────┼───┤\n│水泥砂浆与螺旋钢筋建的粘结强度设计值fb│  2.10  │  2.40  │ 2.70 │\n"
    "├───────────────────┼────┼────┼───┤\n│水泥砂浆与钢绞线、高强钢丝间的粘结强度│  2.75  │  2.95  │ 3.40 │\n"
    "│            设计值fb                  │        │        │      │\n└───────────────────┴────┴────┴───┘\n"
    "注：1 当采用二根钢筋点焊成束的做法时，粘结强度应乘0.85折减系数；\n    2 当采用三根钢筋点焊成束的做法时，粘结强度应乘0.70折减系数；\n"
    "    3 成束钢筋的根数不应超过三根，钢筋截面总面积不应超过锚孔面积的20%。\n      当锚固段钢筋和注浆材料采用特殊设计，并经试验验证锚固效果良好时，\n"
    "      可适当增加锚筋用量。\n";

// Gives null for a null wall as well as for one without anchors; the grids below then stay cleared
// and return.
CJPDTQ_MaoGan_Base* Anchored(CJPDTQ_Base* w) { return dynamic_cast<CJPDTQ_MaoGan_Base*>(w); }

int Rows(const CJPDTQ_MaoGan_Base& a) { return std::clamp(a.m_nMaoGanNum, 0, int(CJPDTQ_MaoGan_Base::kMaxMaoGan)); }

}  // namespace

// The number typed here decides how many rows CWallAnchorRowTable shows, except on a lattice,
// where that table sets the number itself.
int CWallAnchorCountTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_MaoGan_Base* a = Anchored(m_pModel);
  if (!a) return 1;
  int cols[] = {0, 125, 100, -1};
  LieWid2LiePos(cols);
  IniEasyTable(3, 0, cols, nullptr);
  AddUpdateReacts();
  AddText(1, 1, "锚杆(索)道数");
  CETCell* n = AddInt(1, 2, &a->m_nMaoGanNum);
  // Static equilibrium balances one anchor row at most; the continuous beams need
  // as many supports as the column foot leaves unrestrained.
  const int method = a->m_LiZhu.m_nMethod, foot = a->m_LiZhu.m_nDiZhiCheng;
  // Method 0 allows 0 to 1 anchors. Methods 2 and 3 need at least 2 with a free foot (0), 1 with a
  // hinged foot (1), and none otherwise. The remaining methods keep 0 to 15.
  int low = 0, high = 15;
  if (method == 0) high = 1;
  else if (method == 2 || method == 3) low = foot == 0 ? 2 : foot == 1 ? 1 : 0;
  n->SetLimit(low, high);
  n->SetTiShi("注意：\n    1 最多可设置15道锚杆(索)；\n    2 静力平衡法最多可设置1道锚杆(索)；\n"
              "    3 连续梁法(弹性、刚性支座)，立柱底端为自由时至少要求设置2道\n      锚杆(索)，立柱底端为铰支时至少要求设置1道锚杆(索)。\n");
  n->SetSelectList("0,1,2,3,4,5,6,7,8,9,10,15");
  n->AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, bankwall::kAnchorsChanged, 0);
  SetHangNum(1);
  return 1;
}

// One row per anchor, bound directly to m_MaoGan. A lattice has no over-dig column, so it uses its
// own titles and widths, and the two sets must stay in step with the cells added below.
int CWallAnchorRowTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_MaoGan_Base* a = Anchored(m_pModel);
  if (!a) return 1;
  const bool lattice = a->m_nType == 13;
  static const char* const kLatticeTitles[] = {"锚杆\n号", "锚杆\n类型", "竖向间\n距(m)", "入射角\n(度)", "自由段\n长度(m)",
                                               "锚固段\n长度(m)", "锚固体\n直径(mm)", "锚杆预加\n力(kN)", "锚杆刚度\n(MN/m)",
                                               "筋浆强度\nfb(kPa)"};
  static const char* const kTitles[] = {"锚杆\n号", "锚杆\n类型", "竖向间\n距(m)", "入射角\n(度)", "自由段\n长度(m)",
                                        "锚固段\n长度(m)", "锚固体\n直径(mm)", "水平预加\n力(kN)", "水平刚度\n(MN/m)",
                                        "筋浆强度\nfb(kPa)", "超挖深\n度(m)"};
  int latticeCols[] = {0, 30, 45, 50, 45, 45, 45, 55, 55, 55, 55, -1};
  int cols[] = {0, 30, 45, 50, 45, 45, 45, 55, 55, 55, 55, 50, -1};
  LieWid2LiePos(lattice ? latticeCols : cols);
  // The title arrays have 10 and 11 entries and so are different types; wrapping both in ETTitles
  // gives the conditional one common type.
  IniEasyTable(1, 0, lattice ? latticeCols : cols, lattice ? ETTitles(kLatticeTitles) : ETTitles(kTitles));
  SetTitleHeight(35);
  AddReact(ETCELL_REACT_MESSAGE, bankwall::kSketchUpdate, 0, 0);
  // A lattice anchors each horizontal beam once.
  if (lattice) a->m_nMaoGanNum = std::clamp(static_cast<CJPDTQ_GeGou*>(a)->m_nPingLiangNum, 0, int(CJPDTQ_MaoGan_Base::kMaxMaoGan));
  // Read after the lattice branch has replaced the stored number: with 6 horizontal beams there
  // are 6 rows, whatever was stored before.
  const int n = Rows(*a);
  const bool elastic = a->IsTanXingMaoGan() != 0;
  // Needed only for the over-dig column, which can be edited when the slope is cut and stages are
  // considered.
  const bool stages = a->m_nBianPoChengYin == 0 && a->m_bKaoLvGongKuang;
  static const char* const kKinds[] = {"锚杆", "锚索"};
  for (int i = 0; i < n; ++i) {
    CJP_MaoGanItem& m = a->m_MaoGan[i];
    const int r = i + 1;
    AddText(r, 1, " %d ", r);
    AddInt(r, 2, &m.m_nType, 2, kKinds)->AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, bankwall::kAnchorsChanged, 0);
    // Spacings add up downwards: 2.5 in the first row and 3.0 in the second put the second anchor
    // 5.5 m below the top. The lower limit of 0.001 keeps two rows from sharing one level.
    CETCell* s = Real(*this, r, 3, &m.m_fJianJu, "%.3f", 0.001f, 1000000,
                      i > 0 ? "本道锚杆到上一道锚杆间的垂直距离。"
                            : (lattice ? "本道锚杆到竖梁顶的垂直距离。" : "本道锚杆到立柱顶的垂直距离。"));
    s->AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, bankwall::kAnchorsChanged, 0);
    Real(*this, r, 4, &m.m_fJiaoDu, "%.2f", 0, 90, "锚杆与水平面的夹角");
    Real(*this, r, 5, &m.m_fZiYouL, "%.2f", 0, 1000000);
    Real(*this, r, 6, &m.m_fMaoGuL, "%.2f", 0, 1000000);
    AddInt(r, 7, &m.m_nZhiJing)->SetLimit(10, 10000);
    Real(*this, r, 8, &m.m_fYuJiaLi, "%.3f", 0, 100000);
    CETCell* k = Real(*this, r, 9, &m.m_fGangDu, "%.2f", 0, 1000000);
    // The stored stiffness stays visible but can't be edited while the anchors aren't treated as
    // elastic.
    if (!elastic) k->SetState(ETCELL_STATE_DISABLE);
    Real(*this, r, 10, &m.m_fFb, "%.2f", 0.1f, 1000000, a->IsGuiFan2013() ? kFbHint2013 : kFbHint);
    if (!lattice) {
      CETCell* over = Real(*this, r, 11, &m.m_fChaoWa, "%.3f", 0, 1000000);
      if (!stages) over->SetState(ETCELL_STATE_DISABLE);
    }
  }
  SetHangNum(n);
  return 1;
}

// Settles the stage flag from the wall type and method, lets the model form its stages, and then
// shows the result. The order matters because the flag is written to the model before
// Form_GongKuang runs.
int CWallStageOptionTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_MaoGan_Base* a = Anchored(m_pModel);
  if (!a) return 1;
  int cols[] = {0, 110, 140, -1};
  LieWid2LiePos(cols);
  IniEasyTable(3, 0, cols, nullptr);
  AddUpdateReacts();
  const int method = a->m_LiZhu.m_nMethod;
  // No stage is dug on a lattice or a fill; the column methods that find the embedment take the stages.
  if (a->m_nType == 13 || a->m_nBianPoChengYin == 1) a->m_bKaoLvGongKuang = 0;
  else if (method == 0 || method == 1) a->m_bKaoLvGongKuang = 1;
  AddText(1, 1, "考虑开挖工况");
  CETCell* c = AddCheck(1, 2, &a->m_bKaoLvGongKuang);
  // The tick box can be edited only for method 4 on a cut slope that isn't a lattice; in every
  // other case the user can see the flag but not change it here.
  if (!(a->m_nType != 13 && a->m_nBianPoChengYin == 0 && method == 4)) c->SetState(ETCELL_STATE_READONLY);
  // A single stage is the final dig alone: no stages.
  a->Form_GongKuang();
  // A count of 1 is stored as 0, so CWallStageTable shows no rows; a count of 3 stays 3.
  if (a->m_nGongKuangNum == 1) a->m_nGongKuangNum = 0;
  AddText(2, 1, "工况数");
  CETCell* n = AddInt(2, 2, &a->m_nGongKuangNum);
  n->SetLimit(0, 20);
  n->SetTiShi("工况数：0-20交互为0时，不考虑工况。");
  n->SetSelectList("0,1,2,3,4,5,6,7,8,9,10");
  n->SetState(ETCELL_STATE_READONLY);
  SetHangNum(2);
  return 1;
}

// Display only: each cell is read-only, since the stages come from Form_GongKuang and not from
// typing.
int CWallStageTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_MaoGan_Base* a = Anchored(m_pModel);
  if (!a) return 1;
  static const char* const kTitles[] = {"工况号", "工况类型", "开挖深度(m)", "支锚道号"};
  int cols[] = {0, 40, 70, 70, 70, -1};
  LieWid2LiePos(cols);
  IniEasyTable(1, 0, cols, kTitles);
  SetTitleHeight(25);
  AddUpdateReacts();
  const int n = std::clamp(a->m_nGongKuangNum, 0, int(CJPDTQ_MaoGan_Base::kMaxGongKuang));
  static const char* const kKinds[] = {"开挖", "支锚"};
  for (int i = 0; i < n; ++i) {
    CJP_GongKuang& g = a->m_GongKuang[i];
    const int r = i + 1;
    AddText(r, 1, "%d", r)->SetState(ETCELL_STATE_READONLY);
    AddInt(r, 2, &g.m_nType, 2, kKinds)->SetState(ETCELL_STATE_READONLY);
    // A digging stage has a depth and no anchor, any other stage the reverse; the column that
    // doesn't apply shows dashes.
    if (g.m_nType == 0) {
      AddFloat(r, 3, &g.m_fDepth, "%.3f")->SetState(ETCELL_STATE_READONLY);
      AddText(r, 4, "---")->SetState(ETCELL_STATE_READONLY);
    } else {
      AddText(r, 3, "---")->SetState(ETCELL_STATE_READONLY);
      // The stored anchor number is zero-based and is clamped before it indexes m_MaoGan. A stored
      // 2 whose anchor has a nonzero type reads "3. 锚索"; a negative number falls back to the first
      // anchor.
      const int k = std::clamp(g.m_nMaoGanNo, 0, int(CJPDTQ_MaoGan_Base::kMaxMaoGan) - 1);
      AddText(r, 4, "%d. %s", k + 1, a->m_MaoGan[k].m_nType ? "锚索" : "锚杆")->SetState(ETCELL_STATE_READONLY);
    }
  }
  SetHangNum(n);
  return 1;
}
