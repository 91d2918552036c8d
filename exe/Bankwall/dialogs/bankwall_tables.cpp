// The general-information and wall-dimension grids of the building-slope wall dialog.
#include "dialogs/BankwallTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "mfc/msgbox.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"

namespace {

// Column edges measured from the left, ended by -1: label, value, label, value. Arrays passed
// through LieWid2LiePos further down hold widths instead.
const int kFourColumns[] = {0, 140, 220, 360, 440, -1};
const char* const kNoYes[] = {"否", "是"};
const char* const kZeroOne[] = {"0", "1"};
const char kSlopeHint[] = "此值交互为m值，不倾斜时交互为0。";
const char kHeightHint[] = "墙顶到墙趾点的垂直距离";

// These two types get the slope-origin choice and the anchor count and stage grids.
bool IsAnchoredColumnWall(int type) { return type == 14 || type == 15; }

// Whether the anchored wall's column methods are the three continuous/elastic ones only.
bool ThreeMethodsOnly(const CJPDTQ_Base& w) { return w.m_nBianPoType == JP_YANZHI || w.m_nBianPoChengYin == 1; }

// Two blocks of label/value pairs, each numbering its rows on its own.
struct FormRows {
  CEasyTableWnd& g;
  int left = 0, right = 0;
  // The counter moves first, so after the call left is the row of the label just placed and the
  // value cell can be added at that same row.
  CETCell* Left(const char* label) { return Label(++left, 1, label); }
  CETCell* Right(const char* label) { return Label(++right, 3, label); }
  CETCell* Label(int r, int c, const char* label) { return g.AddText(r, c, "%s", label); }
  // The blocks grow independently, so the longer one sets the row count: 6 rows on the left and 9
  // on the right give 9.
  void Close() { g.SetHangNum(std::max(left, right)); }
};

// Same job as its namesake in the stability grids, with the number format open to the caller: unit
// weights use two decimals, bar cover none and the masonry coefficient four.
CETCell* Real(CEasyTableWnd& g, int r, int c, float* v, float low, float high, const char* hint = nullptr,
              const char* fmt = "%.3f") {
  CETCell* cell = g.AddFloat(r, c, v, fmt);
  cell->SetLimit(low, high);
  if (hint) cell->SetTiShi(hint);
  return cell;
}

}  // namespace

// ---- the family -------------------------------------------------------------------------------------------

void CBankwallColumns::SetLiePos(int first, int second) {
  m_nLiePos1 = std::min(first, 180);
  m_nLiePos2 = std::max(second, 120);
}

// ---- the fills without windows ------------------------------------------------------------------------

int bankwall::FillWritingGrids(CJPDTQ_Base& w) {
  // The grids are locals that vanish on return. What remains is what their fills write into w,
  // such as the importance factor, the footing kind or dimensions reset to zero, so a fill is more
  // than display code.
  const int type = w.m_nType;
  const bool columns = IsAnchoredColumnWall(type);
  CWallGeneralTable general;
  CWallDimensionTable dimension;
  CWallMaterialTable material;
  CWallPlateTable plates;
  CWallAnchorCountTable anchorCount;
  CWallAnchorRowTable anchorRows;
  CWallStageOptionTable stageOption;
  CWallStageTable stages;
  CWallSlopeCountTable slopeCount;
  CWallBackSlopeTable backSlope;
  CWallSlopeLoadTable slopeLoads;
  CWallFaceSlopeTable faceSlope;
  CWallRockSoilTable rockSoil;
  CWallStrataTable strata;
  CWallFoundationTable foundation;
  CLateralPressureTable lateral;
  CRestPressureCoefTable ko;
  CCombinationCountTable combinationCount;
  CCombinationTable combinations;
  CCombinationLoadTable loads;
  CWallStabilityTable stability;
  // The pages in their order, each with the grids it holds for this wall type: a grid's
  // fill may take what an earlier one wrote.
  std::vector<CEasyTableWnd*> order{&general, &dimension};
  // Type 14 gets no plate material grid, and only type 15 gets the list of plate kinds. Type 13
  // takes its anchor rows without the count grid that types 14 and 15 have before theirs.
  if (type != 14) order.push_back(&material);
  if (type == 15) order.push_back(&plates);
  if (type == 13) order.push_back(&anchorRows);
  if (columns) order.insert(order.end(), {&anchorCount, &anchorRows, &stageOption, &stages});
  order.insert(order.end(), {&slopeCount, &backSlope, &slopeLoads, &faceSlope, &rockSoil, &strata, &foundation});
  order.insert(order.end(), {&lateral, &ko, &combinationCount, &combinations, &loads, &stability});
  for (CEasyTableWnd* g : order) {
    // The model must be set before the fill, because a fill without one returns early. As an
    // example of the order, the general grid forces type 6 onto a soil slope, and the stability
    // grid, filled last, chooses its rows by that slope type.
    bankwall::Family(g)->m_pModel = &w;
    g->ReSetCellData();
  }
  return 1;
}

// ---- general information ----------------------------------------------------------------------------------

int CWallGeneralTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  // The grid has already been cleared here, so a missing model leaves it empty, unlike the
  // dimension grid, which returns before clearing.
  if (!w) return 1;
  IniEasyTable(3, 0, kFourColumns, nullptr);
  AddUpdateReacts();
  static const char* const kKinds[] = {"土质边坡", "岩质边坡"};
  static const char* const kGrades[] = {"一级", "二级", "三级"};
  static const char* const kOrigins[] = {"开挖", "填筑"};
  // A counterfort wall stands on soil fill.
  if (w->m_nType == 6) w->m_nBianPoType = JP_TUZHI, w->m_nBianPoChengYin = 1;
  FormRows f{*this};
  f.Left("边坡类型");
  CETCell* kind = AddInt(f.left, 2, &w->m_nBianPoType, 2, kKinds);
  // The value has just been forced to soil for this type, so the user may see it but not change
  // it.
  if (w->m_nType == 6) kind->SetState(ETCELL_STATE_READONLY);
  // Derived on every fill from the slope type, 0.25 for soil and 0.2 for rock, so a value loaded
  // from a file does not survive.
  w->m_fFenDuanBiLi = w->m_nBianPoType == JP_TUZHI ? 0.25f : 0.2f;
  f.Right("边坡等级");
  AddInt(f.right, 4, &w->m_nBianPoDengJi, 3, kGrades)
      ->SetTiShi("    边坡重要性系数，对一级边坡取1.1，\n二、三级边坡取1.0。");
  // Grade index 0, the first grade, gives 1.1; indexes 1 and 2 give 1.0, as the hint tells the
  // user.
  w->m_fZhongYaoXing = w->m_nBianPoDengJi == 0 ? 1.1f : 1.0f;
  f.Left("二阶直坡");
  // A type 2 wall cannot have the two-stage vertical slope, so the flag is cleared before its cell
  // is built and the cell is then disabled.
  if (w->m_nType == 2) w->m_bErJieZhiPo = 0;
  CETCell* two = AddInt(f.left, 2, &w->m_bErJieZhiPo, 2, kNoYes, nullptr, kZeroOne);
  if (w->m_nType == 2) two->SetState(ETCELL_STATE_DISABLE);
  two->SetTiShi_BMP(181);
  two->SetTiShi("建坡规范2013 B.0.4: 二阶竖直边坡的计算简图");
  two->AddReact(ETCELL_REACT_RESETCELL, 0, 0, 0);
  if (IsAnchoredColumnWall(w->m_nType)) {
    f.Right("边坡成因");
    AddInt(f.right, 4, &w->m_nBianPoChengYin, 2, kOrigins)
        ->SetTiShi("选择“开挖”时，能考虑开挖工况。\n选择“填筑”时，不能考虑开挖工况。");
  }
  // The left block has two rows for every wall and the right one at most two, so the count is
  // fixed. Adding a row to either block means changing this number.
  SetHangNum(2);
  return 1;
}

// Carries an edit of the slope type (row 1) or of the two-stage slope (row 2) over to the settings
// that depend on them. Edits in column 4 go straight to the base handler.
void CWallGeneralTable::AfterDataChange(int hang, int lie) {
  CJPDTQ_Base* w = m_pModel;
  if (w && lie == 2 && (hang == 1 || hang == 2)) {
    // Reset only when the slope type itself changes, to 1.3 for soil or 1.15 for rock, so
    // switching the two-stage slope leaves a value entered elsewhere alone.
    if (hang == 1) w->m_fZengDaXiShu2 = w->m_nBianPoType == JP_TUZHI ? 1.3f : 1.15f;
    if (w->m_nType == 2) w->m_bErJieZhiPo = 0, w->m_bErJieZhiPoOK = 0;
    // Soil and rock keep their pressure method in separate fields, and only the one for the
    // current slope type is written. On rock, method 3 goes with the two-stage slope and 0 with
    // the plain one.
    if (w->m_nBianPoType == JP_TUZHI)
      w->m_nTuYaLiMethod = w->m_bErJieZhiPo ? JP_ERJIE : JP_KULUN;
    else
      w->m_nYanShiYaLiMethod = w->m_bErJieZhiPo ? 3 : 0;
    float a = 0, h2 = 0;
    // The tests run left to right, so the question appears only when a two-stage slope is selected
    // and the present slope line does not fit it. Answering no leaves the line as it is.
    if (w->IsSelErJieZhiPo() && !w->GetErJieZhiPo_Len2(a, h2, 0) &&
        AfxMessageBox("您已选择二阶直坡，当前坡线不符合构造形式，要使用默认的二阶直坡数据吗？", MB_YESNO | MB_ICONQUESTION) ==
            IDYES) {
      // Replaces the user's slope line with three segments: 3 across, 3 straight up, then 10
      // across, ending 13 across and 3 up from the start.
      w->m_nPoXianNum = 3;
      w->m_PoXian[0].m_fDx = 3.0f, w->m_PoXian[0].m_fDy = 0;
      w->m_PoXian[1].m_fDx = 0, w->m_PoXian[1].m_fDy = 3.0f;
      w->m_PoXian[2].m_fDx = 10.0f, w->m_PoXian[2].m_fDy = 0;
    }
  }
  // Called for every cell and after the model has been adjusted, so whatever the base handler sets
  // off sees the new values.
  CEasyTableWnd::AfterDataChange(hang, lie);
}

// ---- dimensions -------------------------------------------------------------------------------------------

int CWallDimensionTable::ReSetCellData() {
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  // Every wall of this program takes any number of back slope lines.
  w->m_bDanPoXian = 0;
  switch (w->m_nType) {
    case 1: case 2: case 5: case 6: case 13: case 14: case 15: break;
    default: return 1;  // another wall family: the grid stays as it was
  }
  // Clearing waits until the wall type is accepted; done earlier, it would wipe the grid for the
  // types that are meant to keep it.
  ClearEasyTable();
  IniEasyTable(3, 0, kFourColumns, nullptr);
  AddUpdateReacts();
  // The first cast that succeeds picks the form. IsArchPlate reaches a type 13 wall through
  // CJPDTQ_MaoGan_Base, so the lattice test has to stand before the anchored one, or lattices
  // would get the column form.
  if (auto* g = dynamic_cast<CJPDTQ_ZhongLi_Base*>(w)) FillGravity(*g);
  else if (auto* c = dynamic_cast<CJPDTQ_XuanBi_Base*>(w)) FillCantilever(*c);
  else if (auto* l = dynamic_cast<CJPDTQ_GeGou*>(w)) FillLattice(*l);
  else if (auto* a = dynamic_cast<CJPDTQ_MaoGan_Base*>(w)) FillAnchored(*a);
  return 1;
}

// Builds both blocks of the gravity form. Type 2 swaps the single back slope for five rows
// describing the upper wall, the platform and the lower back.
void CWallDimensionTable::FillGravity(CJPDTQ_ZhongLi_Base& w) {
  FormRows f{*this};
  const bool balance = w.m_nType == 2;
  // The comma operator runs the value cell first, at left + 1, and the label then moves the
  // counter onto that same row. Reversing the two would put each value one row below its label.
  Real(*this, f.left + 1, 2, &w.m_fH, 0, 100, kHeightHint), f.Left("墙身高(m)");
  Real(*this, f.left + 1, 2, &w.m_fB, 0, 100), f.Left("墙顶宽(m)");
  Real(*this, f.left + 1, 2, &w.m_fMianN, -10, 10, kSlopeHint), f.Left("面坡倾斜坡度(1:m)");
  if (!balance) {
    Real(*this, f.left + 1, 2, &w.m_fBeiN1, -10, 10, kSlopeHint), f.Left("背坡倾斜坡度(1:m)");
  } else {
    Real(*this, f.left + 1, 2, &w.m_fH_up, 0, 100, "墙顶到衡重台的垂直距离"), f.Left("上墙高(m)");
    Real(*this, f.left + 1, 2, &w.m_fBeiN_up, -10, 10, kSlopeHint), f.Left("上墙背坡倾斜坡度(1:m)");
    Real(*this, f.left + 1, 2, &w.m_fB_Tai, 0, 100), f.Left("衡重台宽(m)");
    Real(*this, f.left + 1, 2, &w.m_fBeiN1, -10, 10, kSlopeHint), f.Left("下墙背坡倾斜坡度(1:m)");
  }
  CETCell* base = Real(*this, f.left + 1, 2, &w.m_fDiN2, -10, 10, kSlopeHint);
  f.Left("墙底倾斜坡度(m:1)");
  // While the key is in use the base slope is displayed but locked.
  if (w.m_bTuSun) base->SetState(ETCELL_STATE_READONLY);
  f.Left("采用扩展墙踵台阶");
  AddCheck(f.left, 2, &w.m_bQiangZhongTaiJie);
  if (w.m_bQiangZhongTaiJie) {
    Real(*this, f.left + 1, 2, &w.m_fB3, 0, 100), f.Left("├台阶尺寸b3(m)");
    Real(*this, f.left + 1, 2, &w.m_fH3, -100, 100), f.Left("└台阶尺寸h3(m)");
  } else {
    // Without the heel step its sizes are zeroed, so old numbers cannot linger in the model behind
    // hidden rows.
    w.m_fB3 = 0, w.m_fH3 = 0;
  }

  f.Right("采用扩展墙趾台阶");
  AddCheck(f.right, 4, &w.m_bQiangZhiTaiJie);
  if (w.m_bQiangZhiTaiJie) {
    Real(*this, f.right + 1, 4, &w.m_fB1, 0, 100), f.Right("├台阶尺寸b1(m)");
    Real(*this, f.right + 1, 4, &w.m_fH1, 0, 100), f.Right("├台阶尺寸h1(m)");
    Real(*this, f.right + 1, 4, &w.m_fB2, 0, 100), f.Right("├台阶尺寸b2(m)");
    Real(*this, f.right + 1, 4, &w.m_fH2, 0, 100), f.Right("├台阶尺寸h2(m)");
    f.Right("└台阶与墙面坡度相同");
    AddCheck(f.right, 4, &w.m_bTaiJieTongPo);
    // The comma keeps the label under the same condition as the value; the step's own slope is
    // asked for only when it does not follow the wall face.
    if (!w.m_bTaiJieTongPo) Real(*this, f.right + 1, 4, &w.m_fTaiJieN, -10, 10, kSlopeHint), f.Right("  └台阶面坡坡度(1:m)");
  }
  // The key and the concrete footing exclude each other in the form: with neither chosen both
  // checks are offered, and switching one on removes the row of the other.
  if (!w.m_bKuoZhanJiChu) {
    f.Right("采用防滑凸榫");
    AddCheck(f.right, 4, &w.m_bTuSun);
    if (w.m_bTuSun) {
      Real(*this, f.right + 1, 4, &w.m_fTuSun_BT1, 0, 100), f.Right("├位置BT1(m)");
      Real(*this, f.right + 1, 4, &w.m_fTuSun_BT, 0, 10), f.Right("├宽度BT(m)");
      Real(*this, f.right + 1, 4, &w.m_fTuSun_HT, 0, 10), f.Right("├高度HT(m)");
      Real(*this, f.right + 1, 4, &w.m_fTuSun_Kp, 0, 100,
           "    在计算凸榫前被动土压力远大于\n实际土压力的情况下，可以对计算土\n压力进行调整。");
      f.Right("└被动土压力修正系数");
    }
  }
  if (!w.m_bTuSun) {
    f.Right("采用钢筋砼扩展基础");
    CETCell* footing = AddCheck(f.right, 4, &w.m_bKuoZhanJiChu);
    // The footing check also sets the foundation kind, 1 when on and 0 when off, and only a chosen
    // footing gets the button for its details.
    if (w.m_bKuoZhanJiChu) w.m_nJiChuLeiXing = 1, footing->SetButton(1, bankwall::kFootingButton);
    else w.m_nJiChuLeiXing = 0;
  }
  f.Close();
}

// Serves both the plain cantilever and the counterfort wall of type 6. Each branch resets the
// fields that only the other one offers, so changing between them leaves no stale sizes.
void CWallDimensionTable::FillCantilever(CJPDTQ_XuanBi_Base& w) {
  FormRows f{*this};
  const bool counterfort = w.m_nType == 6;
  Real(*this, f.left + 1, 2, &w.m_fH, 0, 100, kHeightHint), f.Left("墙身高(m)");
  Real(*this, f.left + 1, 2, &w.m_fB, 0, 100), f.Left("墙顶宽(m)");
  const char* const rootHint = "相对于墙趾底水平面的高度";
  if (!counterfort) {
    Real(*this, f.left + 1, 2, &w.m_fMianN, 0, 10, kSlopeHint), f.Left("面坡倾斜坡度(1:m)");
    Real(*this, f.left + 1, 2, &w.m_fBeiN1, 0, 10, kSlopeHint), f.Left("背坡倾斜坡度(1:m)");
    Real(*this, f.left + 1, 2, &w.m_fDL, 0, 100), f.Left("墙趾悬挑长DL(m)");
    Real(*this, f.left + 1, 2, &w.m_fDH, 0, 100, rootHint), f.Left("├根部高DH(m)");
    Real(*this, f.left + 1, 2, &w.m_fDH0, 0, 100, rootHint), f.Left("└端部高DH0(m)");
    Real(*this, f.left + 1, 2, &w.m_fDL1, 0, 100), f.Left("墙踵悬挑长DL1(m)");
    Real(*this, f.left + 1, 2, &w.m_fDH1, 0, 100, rootHint), f.Left("├根部高DH1(m)");
    // The only height here that may be negative: it is measured from the level of the toe's
    // underside, and the heel's end can lie below that.
    Real(*this, f.left + 1, 2, &w.m_fDH2, -100, 100, rootHint), f.Left("└端部高DH2(m)");
    CETCell* base = Real(*this, f.left + 1, 2, &w.m_fDiN2, -10, 10, kSlopeHint);
    f.Left("墙底倾斜坡率(m:1)");
    if (w.m_bTuSun) base->SetState(ETCELL_STATE_READONLY);
    // A plain cantilever has no counterforts, so their spacing, thickness and overhang are set to
    // zero.
    w.m_fFuBiJianJu = 0, w.m_fFuBiHou = 0, w.m_fFuBiXuanTiao = 0;
    static const char* const kHaunches[] = {"不加腋", "面坡加腋", "背坡加腋", "两边加腋"};
    f.Right("加腋类型");
    AddInt(f.right, 4, &w.m_nJiaYe, 4, kHaunches)->AddReact(ETCELL_REACT_RESETCELL, 0, 0, 0);
    // Haunch values are 0 none, 1 face, 2 back and 3 both. Value 3 passes this test and the next
    // one, giving four size rows under the choice.
    if (w.m_nJiaYe == 1 || w.m_nJiaYe == 3) {
      Real(*this, f.right + 1, 4, &w.m_fYB1, 0, 100), f.Right("├面坡腋宽YB1(m)");
      // The closing branch mark belongs on the last size row: with value 1 that is this one, with
      // value 3 the back haunch follows.
      Real(*this, f.right + 1, 4, &w.m_fYH1, 0, 100), f.Right(w.m_nJiaYe == 1 ? "└面坡腋高YH1(m)" : "├面坡腋高YH1(m)");
    }
    if (w.m_nJiaYe == 2 || w.m_nJiaYe == 3) {
      Real(*this, f.right + 1, 4, &w.m_fYB2, 0, 100), f.Right("├背坡腋宽YB2(m)");
      Real(*this, f.right + 1, 4, &w.m_fYH2, 0, 100), f.Right("└背坡腋高YH2(m)");
    }
  } else {
    w.m_fMianN = 0, w.m_fBeiN1 = 0;
    Real(*this, f.left + 1, 2, &w.m_fDL, 0, 100), f.Left("墙趾悬挑长DL(m)");
    Real(*this, f.left + 1, 2, &w.m_fDH0, 0, 100, rootHint), f.Left("└端部高DH0(m)");
    Real(*this, f.left + 1, 2, &w.m_fDH, 0, 100, rootHint), f.Left("底板高DH(m)");
    // The counterfort form asks for one slab height, so both heel heights are copied from it at
    // each fill: with DH at 0.5, DH1 and DH2 become 0.5 too.
    w.m_fDH1 = w.m_fDH, w.m_fDH2 = w.m_fDH;
    Real(*this, f.left + 1, 2, &w.m_fDL1, 0, 100), f.Left("墙踵悬挑长DL1(m)");
    CETCell* base = Real(*this, f.left + 1, 2, &w.m_fDiN2, -10, 10);
    f.Left("墙底倾斜坡率(m:1)");
    if (w.m_bTuSun) base->SetState(ETCELL_STATE_READONLY);
    Real(*this, f.left + 1, 2, &w.m_fFuBiJianJu, 0, 100, "相邻两扶壁中心之间的距离，宜取挡墙高度的1/3-1/2。");
    f.Left("扶壁间距(m)");
    Real(*this, f.left + 1, 2, &w.m_fFuBiHou, 0, 100, "宜取扶壁间距的1/8-1/6，可采用300-400mm。\n");
    f.Left("└厚度(m)");
    f.Left("扶壁两端面板悬挑长(m)");
    AddText(f.left, 2, "0.35扶壁净距")->SetState(ETCELL_STATE_READONLY);
    w.m_nJiaYe = 0;
  }
  f.Right("采用防滑凸榫");
  AddCheck(f.right, 4, &w.m_bTuSun);
  if (w.m_bTuSun) {
    Real(*this, f.right + 1, 4, &w.m_fTuSun_BT1, 0, 100), f.Right("├位置BT1(m)");
    Real(*this, f.right + 1, 4, &w.m_fTuSun_BT, 0, 10), f.Right("├宽度BT(m)");
    Real(*this, f.right + 1, 4, &w.m_fTuSun_HT, 0, 10), f.Right("├高度HT(m)");
    Real(*this, f.right + 1, 4, &w.m_fTuSun_Kp, 0, 100), f.Right("├被动土压力修正系数");
    Real(*this, f.right + 1, 4, &w.m_fTuSun_LaYingLi, 0, 100), f.Right("├容许弯曲拉应力(MPa)");
    Real(*this, f.right + 1, 4, &w.m_fTuSun_JianYingLi, 0, 100), f.Right("└容许剪应力(MPa)");
  }
  f.Close();
}

// Builds the form for anchored walls with columns. Besides laying out cells it corrects the
// calculation method and the settings tied to it, so the order of the steps on the method matters.
void CWallDimensionTable::FillAnchored(CJPDTQ_MaoGan_Base& w) {
  FormRows f{*this};
  CJP_LiZhu& z = w.m_LiZhu;
  Real(*this, f.left + 1, 2, &z.m_fH1, 0.01f, 50)->AddReact(ETCELL_REACT_RESETCELL, 0, 0, 0);
  f.Left("嵌固点以上立柱高(m)");
  CETCell* depth = Real(*this, f.left + 1, 2, &z.m_fHd, 0.1f, 50,
                        "    点击右侧按钮自动计算嵌入深度。岩土压力按朗肯公式计算。\n"
                        "    有一道或多道锚杆时，按《建筑边坡工程技术规范》(GB 50330-2013)\n"
                        "附录F计算；无锚杆时，按满足抗倾覆要求计算。\n");
  depth->SetButton(1, bankwall::kEmbedmentButton);
  f.Left("立柱嵌入深度(m)");
  static const char* const kShapes[] = {"圆形", "矩形"};
  f.Left("立柱截面形状");
  AddInt(f.left, 2, &z.m_nShape, 2, kShapes)->AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, 0, 0);
  // Shape 1 is the rectangle with width and height; any other value is treated as round and asks
  // for a diameter.
  if (z.m_nShape == 1) {
    Real(*this, f.left + 1, 2, &z.m_fB, 0.01f, 100000, "纵向长度"), f.Left("├宽b(m)");
    Real(*this, f.left + 1, 2, &z.m_fH, 0.01f, 100000, "横向长度"), f.Left("└高h(m)");
  } else {
    Real(*this, f.left + 1, 2, &z.m_fD, 0.01f, 100000), f.Left("└直径D(m)");
  }
  Real(*this, f.left + 1, 2, &z.m_fJianJu, 0.01f, 100000), f.Left("立柱中心距(m)");
  f.Left("立柱计算方法");
  if (ThreeMethodsOnly(w)) {
    static const char* const kThree[] = {"连续梁法(刚性支座)", "连续梁法(弹性支座)", "弹性支点法"};
    // The list starts at the third method, so the stored numbers are given explicitly. Without
    // them the first entry would stand for 0 instead of 2, and the tests on the method below would
    // go wrong.
    static const char* const kThreeValues[] = {"2", "3", "4"};
    // Methods 0 and 1 are not in the short list, so a column still holding one is moved to 4
    // before the cell is built.
    if (z.m_nMethod == 0 || z.m_nMethod == 1) z.m_nMethod = 4;
    AddInt(f.left, 2, &z.m_nMethod, 3, kThree, nullptr, kThreeValues);
  } else {
    static const char* const kFive[] = {"静力平衡法", "等值梁法", "连续梁法(刚性支座)", "连续梁法(弹性支座)", "弹性支点法"};
    AddInt(f.left, 2, &z.m_nMethod, 5, kFive);
  }
  // Methods 0 and 1 always work with construction stages and need the Rankine or the two-stage
  // pressure; any other pressure method is replaced by Rankine.
  if (z.m_nMethod == 0 || z.m_nMethod == 1) {
    w.m_bKaoLvGongKuang = 1;
    if (w.m_nTuYaLiMethod != JP_LANGKEN && w.m_nTuYaLiMethod != JP_ERJIE) w.m_nTuYaLiMethod = JP_LANGKEN;
  } else if (z.m_nMethod == 2 || z.m_nMethod == 3) {
    // Methods 2 and 3 work without stages, so the switch and the stage count are cleared together.
    // Method 4 passes both branches and keeps the user's choice.
    w.m_bKaoLvGongKuang = 0, w.m_nGongKuangNum = 0;
    w.JPTuCengLayer_to_DTQTuCeng();
  }
  if (z.m_nMethod >= 2 && z.m_nMethod <= 4) {
    static const char* const kFoot[] = {"自由", "铰支", "固定"};
    f.Left("立柱底支承条件");
    AddInt(f.left, 2, &z.m_nDiZhiCheng, 3, kFoot);
  }
  if (z.m_nMethod == 4) {
    f.Left("自动计算初始弹性系数");
    AddCheck(f.left, 2, &z.m_bAutoA)->AddReact(ETCELL_REACT_RESETCELL, 0, 0, 0);
    // In the hint's formula the stiffness at the embedment point, where h is 0, is A alone. The
    // cell is disabled while A is calculated automatically.
    CETCell* a = Real(*this, f.left + 1, 2, &z.m_fA, 0, 100000,
                      "    嵌固点处初始弹性系数A，用于以下公式\n计算嵌固段地层弹簧的刚度k，k = A + ah^n~。");
    f.Left("初始弹性系数A(MN/m^3~)");
    if (z.m_bAutoA) a->SetState(ETCELL_STATE_DISABLE);
  }

  CJP_PeiJinCS& p = z.m_PeiJinCS;
  Real(*this, f.right + 1, 4, &z.m_fGama, 0, 100000, nullptr, "%.2f"), f.Right("立柱容重(kN/m^3~)");
  f.Right("立柱砼强度等级");
  Add_HunNingTu_JieBie(f.right, 4, &p.m_nHntDengJi)
      ->SetTiShi("    《建筑边坡工程技术规范》(GB 50330-2013)9.3.3规定：\n立柱的混凝土强度等级不应低于C25。");
  f.Right("立柱配筋方式");
  // Only a rectangular section offers symmetric or asymmetric bars; a round one shows fixed text
  // for evenly spread bars.
  if (z.m_nShape == 1) {
    static const char* const kSym[] = {"非对称", "对称"};
    AddCheck(f.right, 4, &p.m_nPeiJinFangShi, kSym);
  } else {
    AddText(f.right, 4, "均匀配筋");
  }
  f.Right("立柱纵筋级别");
  Add_ZongJin_JiBie(f.right, 4, &p.m_nZongJinJiBie, 0, 0);
  f.Right("立柱箍筋级别");
  Add_GuJin_JieBie(f.right, 4, &p.m_nGuJinJiBie);
  f.Right("立柱纵筋直径(mm)");
  AddInt(f.right, 4, &p.m_nZongJinZhiJing)->SetLimit(0, 100000);
  GetCell(f.right, 4)->SetTiShi("裂缝计算参数");
  Real(*this, f.right + 1, 4, &p.m_fAs, 0, 100000, "纵筋合力点到外皮距离", "%.0f"), f.Right("立柱as(mm)");
  // A round column with method 0 has 6 rows on the left against 7 on the right, so 7 are shown. A
  // rectangular one with method 4 reaches 10 on the left.
  f.Close();
  if (GetHangNum() < 7) SetHangNum(7);
}

// Lays out the lattice's beams on the left, 11 rows, and their concrete and steel on the right, 8
// rows. No row depends on a value, so the grid has 11 rows for every lattice.
void CWallDimensionTable::FillLattice(CJPDTQ_GeGou& w) {
  FormRows f{*this};
  Real(*this, f.left + 1, 2, &w.m_fQiangGao, 0, 500, kHeightHint), f.Left("墙高(m)");
  Real(*this, f.left + 1, 2, &w.m_fPoDu, 0, 1), f.Left("坡度(1：m)");
  f.Left("竖梁道数");
  AddInt(f.left, 2, &w.m_nShuLiangNum)->SetLimit(0, 20);
  Real(*this, f.left + 1, 2, &w.m_fShuLiangJianJu, 0, 30), f.Left("├间距(m)");
  Real(*this, f.left + 1, 2, &w.m_fShuLiangB, 0.1f, 5, "纵向长度"), f.Left("├截面宽(m)");
  Real(*this, f.left + 1, 2, &w.m_fShuLiangH, 0.1f, 5, "横向长度"), f.Left("└截面高(m)");
  f.Left("平梁道数");
  AddInt(f.left, 2, &w.m_nPingLiangNum)->SetLimit(0, 20);
  // There is no separate input for the number of anchor rows; the hint tells the user that it
  // follows the number of horizontal beams.
  GetCell(f.left, 2)->SetTiShi("锚杆（索）道数等于平梁道数");
  Real(*this, f.left + 1, 2, &w.m_fPingLiangB, 0.1f, 5, "沿竖梁长度"), f.Left("├截面宽(m)");
  Real(*this, f.left + 1, 2, &w.m_fPingLiangH, 0.1f, 5, "横向长度"), f.Left("├截面高(m)");
  Real(*this, f.left + 1, 2, &w.m_fZuoXuanL, 0, 10), f.Left("├左悬长度(m)");
  Real(*this, f.left + 1, 2, &w.m_fYouXuanL, 0, 10), f.Left("└右悬长度(m)");

  CJP_PeiJinCS& p = w.m_PeiJinCS;
  Real(*this, f.right + 1, 4, &w.m_fGamaLiang, 0, 100, nullptr, "%.2f"), f.Right("梁容重(kN/m^3~)");
  f.Right("梁砼等级");
  Add_HunNingTu_JieBie(f.right, 4, &p.m_nHntDengJi)
      ->SetTiShi("    《建筑边坡工程技术规范》(GB 50330-2013)9.3.3规定：\n格构梁的混凝土强度等级不应低于C25。");
  f.Right("梁纵筋级别");
  Add_ZongJin_JiBie(f.right, 4, &p.m_nZongJinJiBie, 0, 0);
  f.Right("梁箍筋级别");
  Add_GuJin_JieBie(f.right, 4, &p.m_nGuJinJiBie);
  f.Right("梁钢筋直径(mm)");
  AddInt(f.right, 4, &p.m_nZongJinZhiJing)->SetLimit(6, 50);
  GetCell(f.right, 4)->SetTiShi("裂缝计算参数");
  Real(*this, f.right + 1, 4, &p.m_fAs, 1, 1000, nullptr, "%.0f"), f.Right("梁as(mm)");
  Real(*this, f.right + 1, 4, &w.m_fZeta, 0, 100000), f.Right("梁抗扭计算ζ值");
  f.Right("支座约束");
  static const char* const kRestraint[] = {"铰接", "弹性"};
  AddCheck(f.right, 4, &w.m_bTanXing, kRestraint)
      ->SetTiShi("建坡规范8.2.10条:\n锚固点变形较小时,格构挡墙可简化为\n井字梁进行内力计算;当锚固点变形较\n大时,应考虑变形对挡墙内力的影响。\n");
  f.Close();
}

// ---- materials, plates and footing ------------------------------------------------------------------------

bool bankwall::IsArchPlate(const CJPDTQ_Base& w) {
  // The cast fails for walls that are not anchored, and the answer is then false. The model number
  // needs the wall type beside it: 1 is a continuous plate for type 13 but an arch for type 15,
  // while the arch of type 13 is 2.
  const auto* a = dynamic_cast<const CJPDTQ_MaoGan_Base*>(&w);
  if (!a) return false;
  return (w.m_nType == 13 && a->m_Ban.m_nBanMoXing == 2) || (w.m_nType == 15 && a->m_Ban.m_nBanMoXing == 1);
}

int CWallMaterialTable::ReSetCellData() {
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  const int type = w->m_nType;
  // Types outside these families return before the clear and leave the grid untouched.
  if (type != 1 && type != 2 && type != 5 && type != 6 && !w->IsMaoGanDTQ()) return 1;
  ClearEasyTable();
  FormRows f{*this};
  if (auto* g = dynamic_cast<CJPDTQ_ZhongLi_Base*>(w)) {
    static const int kCols[] = {0, 142, 220, 360, 440, -1};
    IniEasyTable(3, 0, kCols, nullptr);
    AddUpdateReacts();
    static const char* const kMaterials[] = {"圬工砌体", "素混凝土"};
    f.Left("墙身材料种类");
    AddInt(f.left, 2, &g->m_nCaiLiao, 2, kMaterials);
    Real(*this, f.right + 1, 4, &g->m_fQiTi_Gama, 0, 100), f.Right("墙体容重(kN/m^3~)");
    if (g->m_nCaiLiao == 0) {
      Real(*this, f.left + 1, 2, &g->m_fQiTi_f, 0, 100), f.Left("抗压强度设计值(MPa)");
      Real(*this, f.left + 1, 2, &g->m_fQiTi_fv, 0, 100), f.Left("抗剪强度设计值(MPa)");
      // The bending tension strength serves the key check, so the row exists only when the wall
      // has a key; this is the fourth row counted at the end of the branch.
      if (g->m_bTuSun)
        Real(*this, f.left + 1, 2, &g->m_fTuSun_LaYingLi, 0, 100, "用于凸榫抗弯强度验算。"), f.Left("弯曲抗拉强度设计值(MPa)");
      Real(*this, f.right + 1, 4, &g->m_fGamaBeta, 0, 100,
           "    用于计算受压验算公式中的高厚比β。\n    不同砌体材料的高厚比修正系数，可按照\n"
           "《砌体结构设计规范》(GB50003-2011)表5.1.2\n取值。\n    烧结普通砖、烧结多孔砖：    取1.0\n"
           "    混凝土普通砖、混凝土多孔砖：取1.1\n    混凝土及轻骨料混凝土砌块：  取1.1\n"
           "    蒸压灰砂普通砖：            取1.2\n    蒸压粉煤灰普通砖、细料石：\t取1.2\n"
           "    粗料石、毛石：              取1.5\n");
      f.Right("高厚比修正系数γ`β~");
      Real(*this, f.right + 1, 4, &g->m_fAlphaSJ, 0, 100,
           "    用于计算受压验算公式中的影响系数φ。\n    与砂浆强度等级有关的系数，可按《砌体结构设计规范》\n"
           "(GB50003-2001)附录D.0.1取值。\n┌───────┬─────┬─────┬─────┐\n"
           "│ 砂浆强度等级 │   ≥M5   │   M2.5   │    0     │\n├───────┼─────┼─────┼─────┤\n"
           "│    系数α    │  0.0015  │  0.002   │  0.009   │\n└───────┴─────┴─────┴─────┘\n",
           "%.4f");
      f.Right("系数α");
      // The key is of the wall's masonry: it shears as the masonry does, with the masonry's corrections.
      g->m_fTuSun_JianYingLi = g->m_fQiTi_fv, g->m_nFlagA = 1;
    } else {
      f.Left("砼强度等级");
      CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(*this, f.left, 2, &g->m_nHntGrade);
      f.Right("受剪验算是否考虑轴力");
      AddCheck(f.right, 4, &g->m_bJianZhouLi)
          ->SetTiShi("    参考《混凝土结构设计规范》(GB50010-2010)公式(6.3.12)，受剪承\n载力验算表达式如下：\n"
                     "不考虑轴力时，V ≤ 1.75ftbho/(1.5+1)；\n考虑轴力时，V ≤ 1.75ftbho/(1.5+1) + 0.07N。\n");
      // The coefficient of N in the formula shown in the hint. With the check on, an axial force
      // of 100 kN adds 7 kN to the shear resistance; with it off the term drops out.
      g->m_fZhouLiXiShu = g->m_bJianZhouLi ? 0.07f : 0.0f;
    }
    // Masonry fills three rows on each side, plus one on the left for the key; concrete fills two
    // on each side.
    SetHangNum(g->m_nCaiLiao == 0 ? (g->m_bTuSun ? 4 : 3) : 2);
    return 1;
  }
  if (auto* c = dynamic_cast<CJPDTQ_XuanBi_Base*>(w)) {
    IniEasyTable(3, 0, kFourColumns, nullptr);
    AddReact(ETCELL_REACT_MESSAGE, bankwall::kSketchUpdate, 0, 0);
    Real(*this, f.left + 1, 2, &c->m_fGamaQiang, 0, 100, "一般取25kN/m^3~"), f.Left("墙体容重(kN/m^3~)");
    f.Right("砼强度等级");
    CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(*this, f.right, 4, &c->m_nHntGrade)
        ->SetTiShi("    《建筑边坡工程技术规范》(GB 50330-2013)12.3.1规定：\n混凝土强度等级不应低于C25。");
    f.Left("纵筋级别");
    CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, f.left, 2, &c->m_nZongJinGrade, 0, 0)->SetTiShi("配筋计算参数");
    Real(*this, f.right + 1, 4, &c->m_fZongJinD, 0, 1000, "裂缝计算参数"), f.Right("纵筋直径(mm)");
    // Type 6 needs a further steel grade for its counterfort plates, which takes the left place of
    // the cover row and moves that to the right. Both layouts come to three rows.
    if (type == 6) {
      f.Left("抗剪腹筋级别");
      CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, f.left, 2, &c->m_nGuJinGrade, 0, 0)->SetTiShi("扶壁板配筋计算参数");
      Real(*this, f.right + 1, 4, &c->m_fAs, 0, 1000, "纵筋合力点到外皮距离"), f.Right("as(mm)");
    } else {
      Real(*this, f.left + 1, 2, &c->m_fAs, 0, 1000, "纵筋合力点到外皮距离"), f.Left("as(mm)");
    }
    // The body's unit weight is the wall's; this program offers no crack-width check for
    // these walls, so a switch left on in a data file must not add one.
    c->m_fQiTi_Gama = c->m_fGamaQiang;
    c->m_nFlagC = 0;
    SetHangNum(3);
    return 1;
  }
  auto* a = dynamic_cast<CJPDTQ_MaoGan_Base*>(w);
  if (!a) return 1;
  CJPDTQ_Ban& b = a->m_Ban;
  IniEasyTable(3, 0, kFourColumns, nullptr);
  AddUpdateReacts();
  f.Left("挡板");
  AddCheck(f.left, 2, &b.m_bHaveBan);
  // Without plates only the check itself remains, and the plate data in the model is left alone.
  if (!b.m_bHaveBan) {
    SetHangNum(1);
    return 1;
  }
  const bool lattice = type == 13, arch = bankwall::IsArchPlate(*w);
  f.Left("板计算模型");
  static const char* const kLattice[] = {"简支板", "连续板", "拱板"};
  static const char* const kColumns[] = {"简支板", "拱板"};
  // The stored number is the index into the list offered, and the two lists differ in length,
  // which is why IsArchPlate looks at the wall type as well.
  if (lattice) AddInt(f.left, 2, &b.m_nBanMoXing, 3, kLattice);
  else AddInt(f.left, 2, &b.m_nBanMoXing, 2, kColumns);
  if (arch) {
    static const char* const kFeet[] = {"简支", "双铰"};
    f.Left("拱脚约束");
    AddInt(f.left, 2, &b.m_nGongJiaoYueShu, 2, kFeet);
  }
  if (lattice) {
    // A lattice's plates fill its panels: one kind, one block a metre wide.
    b.m_nBanTypeNum = 1, b.m_BanType[0].m_fKuan = 1.0f, b.m_BanType[0].m_nNum = 1;
  } else {
    f.Left("板种类数");
    CETCell* kinds = AddInt(f.left, 2, &b.m_nBanTypeNum);
    kinds->SetLimit(1, 5);
    kinds->SetTiShi("板种类数：1-5");
    kinds->SetSelectList("1,2,3,4,5");
  }
  // Simply supported and arch plates rest on a lap, so they ask for its length. A lattice's
  // continuous plate matches neither branch and gets no length row.
  if (b.m_nBanMoXing == 0 || arch)
    Real(*this, f.left + 1, 2, &b.m_fDaJieLen, 0.001f, 100000), f.Left("板搭接长度(m)");
  else if (!lattice)
    Real(*this, f.left + 1, 2, &b.m_fValue133, 0.001f, 100000), f.Left("板分段长度(m)");
  Real(*this, f.left + 1, 2, &b.m_fHeZaiZheJian, 0, 100), f.Left("板荷载折减系数");
  // A lattice has a single plate kind, so its thickness and rise are entered here; for type 15
  // they are entered per kind in CWallPlateTable.
  if (lattice) {
    f.Left("板厚(mm)");
    AddInt(f.left, 2, &b.m_BanType[0].m_nHou)->SetLimit(0, 100000);
    if (arch) Real(*this, f.left + 1, 2, &b.m_BanType[0].m_fShiGao, 0.001f, 100000), f.Left("板矢高(m)");
  }
  f.Right("板砼等级");
  CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(*this, f.right, 4, &b.m_PeiJinCS.m_nHntDengJi)
      ->SetTiShi("    《建筑边坡工程技术规范》(GB 50330-2013)9.3.3规定：\n挡板的混凝土强度等级不应低于C25。");
  f.Right("板纵筋级别");
  CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, f.right, 4, &b.m_PeiJinCS.m_nZongJinJiBie, 0, 0);
  f.Right("板as(mm)");
  AddFloat(f.right, 4, &b.m_PeiJinCS.m_fAs, "%.0f")->SetTiShi("纵筋合力点到外皮距离");
  // The right block has three rows in every case and the left one varies: a lattice with arch
  // plates reaches 7.
  SetHangNum(std::max(f.left, 3));
  return 1;
}

int CWallPlateTable::ReSetCellData() {
  // A dynamic_cast of a null pointer gives null, so this one test covers both a missing model and
  // a wall without plates.
  auto* a = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pModel);
  if (!a) return 1;
  ClearEasyTable();
  CJPDTQ_Ban& b = a->m_Ban;
  const bool arch = bankwall::IsArchPlate(*a);
  // The count comes from the model and drives the loop over m_BanType, so it is held between 0 and
  // kMaxTypes.
  const int kinds = std::clamp(b.m_nBanTypeNum, 0, CJPDTQ_Ban::kMaxTypes);
  static const char* const kArchTitles[] = {"板类型号", "板厚(mm)", "板宽(m)", "板矢高(m)", "板块数"};
  static const char* const kTitles[] = {"板类型号", "板厚(mm)", "板宽(m)", "板块数"};
  int archCols[] = {0, 70, 70, 80, 80, 60, -1}, cols[] = {0, 90, 90, 90, 90, -1};
  LieWid2LiePos(arch ? archCols : cols);
  IniEasyTable(kinds, 0, arch ? archCols : cols, arch ? ETTitles(kArchTitles) : ETTitles(kTitles));
  SetTitleHeight(30);
  AddUpdateReacts();
  // The titles are already in place here, so a wall without plates shows a header and no rows.
  if (!b.m_bHaveBan) {
    SetHangNum(0);
    return 1;
  }
  for (int i = 0; i < kinds; ++i) {
    CJP_BanTypeItem& t = b.m_BanType[i];
    const int r = i + 1;
    AddText(r, 1, " %d ", r);
    AddInt(r, 2, &t.m_nHou);
    AddFloat(r, 3, &t.m_fKuan, "%.3f");
    // The rise column exists only for arch plates. With it the plate count goes to column 5,
    // otherwise to column 4, matching the two title lists.
    int c = 4;
    if (arch) AddFloat(r, c++, &t.m_fShiGao, "%.3f");
    AddInt(r, c, &t.m_nNum)->SetLimit(1, 100);
  }
  SetHangNum(kinds);
  return 1;
}

int CWallFootingTable::ReSetCellData() {
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  ClearEasyTable();
  static const int kCols[] = {0, 160, 360, -1};
  IniEasyTable(3, 0, kCols, nullptr);
  AddUpdateReacts();
  CDTQJc_HNTDiBan& d = w->m_JcHNTDiBan;
  static const char* const kStart[] = {"结构底面", "基础底面"};
  int r = 0;
  AddText(++r, 1, "土压力起算点");
  AddInt(r, 2, &w->m_bJiChuDiQiSuan, 2, kStart);
  // The six sizes share a lower limit of 0 and differ only in the upper one, 100 for lengths and
  // 10000 for the unit weight.
  const struct {
    const char* label;
    float* value;
    float high;
  } rows[] = {{"悬挑长度(m)", &d.m_fXuanTiaoChang, 100}, {"根部高度(m)", &d.m_fGenBuGao, 100},
              {"端头高度(m)", &d.m_fDuanTouGao, 100},   {"榫头宽度(m)", &d.m_fSunTouKuan, 100},
              {"榫头高度(m)", &d.m_fSunTouGao, 100},    {"基础容重(kN/m^3~)", &d.m_fGama, 10000}};
  for (const auto& row : rows) {
    AddText(++r, 1, "%s", row.label);
    Real(*this, r, 2, row.value, 0, row.high);
  }
  AddText(++r, 1, "混凝土强度等级");
  CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(*this, r, 2, &d.m_nHNT);
  AddText(++r, 1, "钢筋级别");
  CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, r, 2, &d.m_nGangJin, 0, 0);
  AddText(++r, 1, "钢筋合力点到外皮距离(mm)");
  AddFloat(r, 2, &d.m_fAs, "%.3f");
  // One row for the starting level, six from the table and three for concrete, steel and cover
  // make 10; a new entry in the table has to be counted here too.
  SetHangNum(10);
  return 1;
}
