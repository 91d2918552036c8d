// The anchor design grids and dialog.
#include "dialogs/AnchorDesignDlg.h"

#include <algorithm>
#include <cmath>

#include "murus/anchorbars.h"
#include "murus/jpdtq_gegou.h"
#include "mfc/msgbox.h"

// DrawSketch calls whatever function is stored here, after the canvas has its text style and
// tables. The default passes the wall on to its own member. This is a plain global, so replacing
// it changes later sketches in every dialog; an empty function is tolerated because DrawSketch
// tests it before the call.
std::function<int(CJPDTQ_MaoGan_Base& wall, CBase_SGT& canvas)> g_DrawAnchorSketch = [](CJPDTQ_MaoGan_Base& w,
                                                                                         CBase_SGT& c) {
  return w.Draw_MGJianTu(&w, &c);
};
// The index into these ids is the grid's m_nKind, not its place on the screen; OnInitDialog relies
// on that pairing.
constexpr int CAnchorDesignDlg::kGridIds[5];

namespace {

// Binds a cell straight to the caller's float. A range is set only when low is below high, so
// passing equal bounds leaves the cell unlimited.
CETCell* Real(CEasyTableWnd& g, int r, int c, float* v, const char* fmt, float low, float high, const char* hint = nullptr) {
  CETCell* cell = g.AddFloat(r, c, v, fmt);
  if (low < high) cell->SetLimit(low, high);
  if (hint) cell->SetTiShi(hint);
  return cell;
}

// The cap of 20 matches the bound in DirectionFactor; loops over the anchor arrays go through this
// function, so an out-of-range stored number can't run past them.
int Anchors(const CJPDTQ_MaoGan_Base& m) { return std::clamp(m.m_nMaoGanNum, 0, 20); }
int Combinations(const CJPDTQ_MaoGan_Base& m) { return std::clamp(m.m_nZuHeNum, 0, 8); }

const char kTension2013[] =
    "参照规范: 《建筑边坡工程技术规范 GB 50330-2013》\n表8.2.2  锚杆杆体抗拉安全系数\n┌──────┬─────────┐\n"
    "│边坡工程安全│     安全系数     │\n│    等级    ├────┬────┤\n│            │临时锚杆│永久锚杆│\n"
    "├──────┼────┼────┤\n│    一级    │  1.8   │  2.2   │\n├──────┼────┼────┤\n"
    "│    二级    │  1.6   │  2.0   │\n├──────┼────┼────┤\n│    三级    │  1.4   │  1.8   │\n"
    "└──────┴────┴────┘\n8.2.5规定：永久性锚杆抗震验算时，其安全系数应按0.8折减。";
const char kPullout2013[] =
    "参照规范: 《建筑边坡工程技术规范 GB 50330-2013》\n表8.2.3-1  岩土锚杆锚固体抗拔安全系数\n┌──────┬─────────┐\n"
    "│边坡工程安全│     安全系数     │\n│    等级    ├────┬────┤\n│            │临时锚杆│永久锚杆│\n"
    "├──────┼────┼────┤\n│    一级    │  2.0   │  2.6   │\n├──────┼────┼────┤\n"
    "│    二级    │  1.8   │  2.4   │\n├──────┼────┼────┤\n│    三级    │  1.6   │  2.2   │\n"
    "└──────┴────┴────┘\n8.2.5规定：永久性锚杆抗震验算时，其安全系数应按0.8折减。";

}  // namespace

// Cosine of the angle between the anchor and the normal implied by m_fPoDu, which is read as a
// tangent. At 30 degrees with m_fPoDu 0 the factor is 0.866, so a stored force of 86.6 is shown as
// 100. Walls that aren't a CJPDTQ_GeGou, and indexes outside 0 to 19, get 1, which leaves forces
// unchanged.
float CWallAnchorDesignTable::DirectionFactor(int i) const {
  const auto* l = dynamic_cast<const CJPDTQ_GeGou*>(m_pModel);
  if (!l || i < 0 || i >= 20) return 1;
  return std::cos(m_pModel->m_MaoGan[i].m_fJiaoDu * 0.017453292f - std::atan(l->m_fPoDu));
}

// Copies the anchors' forces into the grid's own array, divided by the direction factor. It must
// run after the model changes m_fNd and before the grid is refilled: FillForces takes any
// difference between the two as typed input and would write the old value back over the new one.
int CWallAnchorDesignTable::LoadPracticalForces() {
  if (!m_pModel) return 1;
  for (int i = 0; i < Anchors(*m_pModel); ++i) m_fNd[i] = m_pModel->m_MaoGan[i].m_fNd / DirectionFactor(i);
  return 1;
}

// Clears first, so a grid without a model ends up empty. The force and result fillers start from a
// single row and leave the final row count to this switch; the other fillers set their own.
int CWallAnchorDesignTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pModel) return 1;
  switch (m_nKind) {
    case 0: return FillParameters();
    case 1: FillForces(), SetHangNum(Anchors(*m_pModel)); return 1;
    case 2: FillResults(), SetHangNum(Anchors(*m_pModel)); return 1;
    case 3: return FillCombination();
    case 4: return FillRupture();
    default: return 1;
  }
}

// The left and right halves count their rows separately, because the design code decides the left
// rows while the anchor kinds and slope type decide the right ones. Each ++left or ++right claims
// the next free row, so a block can be added without renumbering.
int CWallAnchorDesignTable::FillParameters() {
  CJPDTQ_MaoGan_Base& m = *m_pModel;
  CJP_MaoGanCS& p = m.m_MaoGanCS;
  const int cols[] = {0, 130, 200, 340, 410, -1};
  IniEasyTable(7, 0, cols, nullptr);
  int left = 0, right = 0;
  if (m.IsGuiFan2013()) {
    AddText(++left, 1, "锚杆杆体抗拉安全系数"), Real(*this, left, 2, &p.m_fK_GanTi, "%.1f", 0.01f, 1000, kTension2013);
    AddText(++left, 1, "锚固体抗拔安全系数"), Real(*this, left, 2, &p.m_fK_MaoGu, "%.2f", 0.01f, 1000, kPullout2013);
  } else {
    AddText(++left, 1, "边坡重要性系数γo");
    CETCell* g = Real(*this, left, 2, &p.m_fGama0, "%.1f", 0.01f, 1000, "边坡重要性系数γ0：");
    g->SetSelectList("1.0,1.1");
    g->SetState(ETCELL_STATE_READONLY);
    AddText(++left, 1, "系数ξ1"), Real(*this, left, 2, &p.m_fXi1, "%.2f", 0.01f, 1000,
                                       "注：\n   锚固体与地层粘结工作条件系数，\n   对永久性锚杆取1.00，\n   对临时性锚杆取1.33。");
    AddText(++left, 1, "系数ξ2"), Real(*this, left, 2, &p.m_fXi2, "%.2f", 0.01f, 1000,
                                       "注：\n   锚筋抗拉工作条件系数，\n   对永久性锚杆取0.69，\n   对临时性锚杆取0.92。");
    AddText(++left, 1, "系数ξ3"), Real(*this, left, 2, &p.m_fXi3, "%.2f", 0.01f, 1000,
                                       "注：\n   钢筋与砂浆粘结强度工作条件系数，\n   对永久性锚杆取0.60，\n   对临时性锚杆取0.72。");
    AddText(++left, 1, "荷载分项系数γ`Q~");
    Real(*this, left, 2, &p.m_fGamaQ, "%.2f", 0.01f, 1000, "用于公式：内力设计值 ＝ 内力计算值×荷载分项系数 ")
        ->AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, 0, 0);
  }
  AddText(++left, 1, "自由长超过破裂面长(m)"), Real(*this, left, 2, &p.m_fChaoGuoL, "%.1f", 0, 1e10f, "自由长超过破裂面的最小长度要求。\n");
  AddText(++left, 1, "自由构造长度(m)"), Real(*this, left, 2, &p.m_fZiYouLMin, "%.1f", 0, 1e10f, "锚杆(索)设计时自由长度的最小值。\n");
  AddText(++left, 1, "锚固构造长度(m)"), Real(*this, left, 2, &p.m_fMaoGuLMin, "%.1f", 0.1f, 1e10f, "锚杆(索)设计时锚固长度的最小值。\n");
  // The design parameters keep their own copy of the slope kind; the copy is stored with them.
  p.m_bYanZhi = m.m_nBianPoType == JP_YANZHI ? 1 : 0;
  const CMaoGanTiShi& t = G_MaoGanTiShi;
  if (m.HaveMaoGan()) {
    AddText(++right, 3, "锚杆钢筋等级");
    CETCell* g = CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, right, 4, &p.m_nGangJinDengJi, 0, 0);
    g->SetTiShi(t.m_strGangJinQiangDu);
    // A new steel grade has to refill the other grids as well, since FillResults is where the
    // grade is carried into each anchor's bars.
    g->AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, 0, 0);
    AddText(++right, 3, "锚杆弹模Es(10^5~MPa)");
    Real(*this, right, 4, &p.m_fEs, "%.2f", 0.01f, 1e10f, t.m_strGangJinTanMo)->SetSelectList(t.m_strGangJinTanMoList);
  }
  if (m.HaveMaoSuo()) {
    static const char* const kCables[] = {"1 × 7", "1 × 3"};
    AddText(++right, 3, "锚索类型");
    // The order of the list matters: entry 1 is 1 × 3, and FillResults picks the 1x3 diameter list
    // when m_nMaoSuoType is 1.
    AddInt(right, 4, &p.m_nMaoSuoType, 2, kCables);
    AddText(++right, 3, "锚索强度设计值(MPa)");
    Real(*this, right, 4, &p.m_fFpy, "%.2f", 0.01f, 1e10f, t.m_strGangJiaoXianQiangDu)->SetSelectList("1110,1220,1320,1390");
    AddText(++right, 3, "锚索强度标准值(MPa)");
    Real(*this, right, 4, &p.m_fFptk, "%.2f", 0.01f, 1e10f, CString("用于整体稳定计算。\n") + t.m_strGangJiaoXianQiangDu)
        ->SetSelectList("1570,1720,1860,1960");
    AddText(++right, 3, "锚索弹模Es(10^5~MPa)");
    Real(*this, right, 4, &p.m_fEp, "%.2f", 0.01f, 1e10f, t.m_strGangJiaoXianTanMo)->SetSelectList(t.m_strGangJiaoXianTanMoList);
  }
  if (m.m_nBianPoType == JP_TUZHI) AddText(++right, 3, "注浆体弹模(10^4~MPa)"), Real(*this, right, 4, &p.m_fEc, "%.2f", 0.01f, 1e10f);
  // The longer half decides the height. Without the 2013 code the left side has 5 + 3 = 8 rows;
  // bars and cables together on a soil slope give 2 + 4 + 1 = 7 on the right, so 8 rows are kept.
  SetHangNum(std::max(left, right));
  return 1;
}

int CWallAnchorDesignTable::FillForces() {
  CJPDTQ_MaoGan_Base& m = *m_pModel;
  // The grid has either 4 or 8 case columns. With 5 combinations it shows 8, and the last 3 are
  // disabled below.
  const int z = Combinations(m), columns = z <= 4 ? 4 : 8;
  std::vector<CString> titles{"锚杆\n号"};
  for (int k = 1; k <= columns; ++k) titles.push_back(CStringFormat("组合(%d)\n锚杆力(kN)", k));
  titles.push_back(z <= 4 ? "锚杆内力\n标准值(kN)" : "锚杆内力\n设计值(kN)");
  titles.push_back("锚杆内力\n实用值(kN)");
  static const int kFour[] = {0, 28, 91, 154, 217, 280, 343, 410, -1};
  static const int kEight[] = {0, 30, 100, 170, 240, 310, 380, 450, 520, 590, 660, 730, -1};
  std::vector<const char*> texts;
  // These pointers refer to the buffers inside titles, so they are collected only after the last
  // push_back, and titles must stay unchanged until IniEasyTable has returned.
  for (const CString& t : titles) texts.push_back(t.GetString());
  IniEasyTable(1, 0, columns == 4 ? kFour : kEight, texts);
  SetTitleHeight(35);
  AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, 0, 0);
  // Zero-based case index. It is clamped to the 8 stored forces rather than to the number of
  // combinations, so the read of m_fForce[selected] below stays within that range even when fewer
  // cases exist.
  const int selected = std::clamp(m.m_nNeiLiZuHe, 0, 7);
  const bool lattice = m.m_nType == 13;
  for (int i = 0; i < Anchors(m); ++i) {
    CJP_MaoGanItem& a = m.m_MaoGan[i];
    const int r = i + 1;
    const float f = DirectionFactor(i);
    AddText(r, 1, "%d", r);
    for (int k = 0; k < columns; ++k) {
      m_fForce[i][k] = a.m_fForce[k] / f;
      CETCell* c = AddFloat(r, 2 + k, &m_fForce[i][k], "%.2f");
      c->SetState(k >= z ? ETCELL_STATE_DISABLE : ETCELL_STATE_READONLY);
      if (k == selected) c->SetBkColor(0xFF6464), c->SetTextColor(0xFFFFFF);
    }
    // Force of the selected case times the load factor, turned by the direction factor: 80 kN with
    // a factor of 1.25 and f = 1 shows 100.00. It is plain text, recomputed at each fill; the
    // editable value is in the next column.
    AddText(r, columns + 2, "%.2f", double(m.m_MaoGanCS.m_fXiShu_HeZai * a.m_fForce[selected] / f));
    Real(*this, r, columns + 3, &m_fNd[i], "%.2f", 0, 1e10f,
         lattice ? "注意：1.锚杆配筋计算、钢筋与砂浆间的锚固长度，\n        采用内力实用值。\n      2.锚固体与地层锚固长度按对应工况标准值计算。\n"
                   "      3.点击按钮“内力取单工况值”，\n        得到与当前工况对应的内力标准值。\n      4.点击按钮“内力取最大值”，\n"
                   "        从所有工况中选取对应的最大标准值。\n      5.锚杆内力指沿锚杆方向所受的力。"
                 : "注意：1.锚杆配筋计算、钢筋与砂浆间的锚固长度，\n        采用内力实用值。\n      2.锚固体与地层锚固长度按对应工况标准值计算。\n"
                   "      3.点击按钮“内力取单工况值”，\n        得到与当前工况对应的内力标准值。\n      4.点击按钮“内力取最大值”，\n"
                   "        从所有工况中选取对应的最大标准值。\n      5.锚杆内力指锚杆所受的水平力。");
    // The practical force typed here reaches the anchor at the refill its edit brings. A value that
    // is still the one loaded from the anchor is left alone: dividing by the direction factor and
    // multiplying back would move it by a rounding at every showing of the forces.
    if (m_fNd[i] != a.m_fNd / f) a.m_fNd = f * m_fNd[i];
  }
  return 1;
}

int CWallAnchorDesignTable::FillResults() {
  CJPDTQ_MaoGan_Base& m = *m_pModel;
  const char* titles[] = {m_bReport ? "锚杆\n 号" : "锚杆号", m_bReport ? "支护\n类型" : "支护类型", "钢筋或\n钢绞线配筋",
                          "自由段长度\n计算值(m)", "锚固段长度\n计算值(m)", "自由段长度\n实用值(m)", "锚固段长度\n实用值(m)",
                          "实配[计算]\n面积(mm2)", "锚杆刚度\n(MN/m)"};
  int cols[] = {0, 55, 60, 80, 70, 70, 70, 70, 87, 80, -1};
  // Turns the widths into running borders in place, up to the closing -1: 0, 55, 60, 80 becomes 0,
  // 55, 115, 195. That is why the array is neither const nor static.
  LieWid2LiePos(cols);
  IniEasyTable(1, 0, cols, titles);
  SetTitleHeight(35);
  AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, 1, 0);
  // Must precede the loop, which copies each anchor's m_fKt into the grid.
  m.Cal_MaoGanKt();
  const CMaoGanTiShi& t = G_MaoGanTiShi;
  static const char* const kKinds[] = {"锚杆", "锚索"};
  const bool greyStiffness = m.m_nType == 13 && !m.IsTanXingMaoGan();
  for (int i = 0; i < Anchors(m); ++i) {
    CJP_MaoGanItem& a = m.m_MaoGan[i];
    const int r = i + 1;
    AddText(r, 1, "  %d  ", r);
    AddInt(r, 2, &a.m_nType, 2, kKinds)->SetState(ETCELL_STATE_READONLY);
    // Every refill re-grades the bars, so a steel grade changed in the parameters reaches every anchor's
    // bars (and the strength the calculation takes from them), not only those whose text is typed again.
    a.m_GangJin.ResolveString(a.m_GangJin.m_strText);
    a.m_GangJin.SetDegree(m.m_MaoGanCS.m_nGangJinDengJi);
    // Comes after the grade is set and before the cell is bound, so the text offered for editing
    // matches the bars as they now stand.
    a.m_GangJin.SetString();
    CETCell* bars = AddCString(r, 3, &a.m_GangJin.m_strText);
    bars->SetTiShi(CString("注：\n") + (a.m_nType == 0 ? t.m_strGangJinShuRu : t.m_strGangJiaoXianShuRu));
    bars->SetSelectList(a.m_nType == 0 ? t.m_strGangJinZhiJingList
                                       : (m.m_MaoGanCS.m_nMaoSuoType == 1 ? t.m_strZhiJingList_1x3 : t.m_strZhiJingList_1x7));
    AddFloat(r, 4, &a.m_fZiYouL_JS, "%.1f")->SetState(ETCELL_STATE_READONLY);
    AddFloat(r, 5, &a.m_fMaoGuL_JS, "%.1f")->SetState(ETCELL_STATE_READONLY);
    Real(*this, r, 6, &a.m_fZiYouL, "%.1f", 0, 1e10f);
    Real(*this, r, 7, &a.m_fMaoGuL, "%.1f", 0.1f, 1e10f);
    // Bars always use area table 0; cables use the one chosen by the strand type from the
    // parameter grid.
    const float as = a.m_nType == 0 ? a.m_GangJin.GetAs(0) : a.m_GangJin.GetAs(m.m_MaoGanCS.m_nMaoSuoType);
    CETCell* area = a.m_nType == 0 ? AddText(r, 8, "%.f[%.f]", double(as), double(a.m_fAsReq))
                                   : AddText(r, 8, "%.1f[%.1f]", double(as), double(a.m_fAsReq));
    // Marks too little steel: a provided 982 against a required 1100 reads 982[1100] and is
    // coloured, while equal areas are not.
    if (as < a.m_fAsReq) area->SetTextColor(0x0000FF);
    m_fKt[i] = a.m_fKt;
    CETCell* k = AddFloat(r, 9, &m_fKt[i], "%.2f");
    k->SetState(greyStiffness ? ETCELL_STATE_DISABLE : ETCELL_STATE_READONLY);
  }
  return 1;
}

// Item (k + 1) stands for index k, so picking the third entry selects the third force column. The
// react then refills the forces, which moves the highlight and recomputes the column for the
// selected case.
int CWallAnchorDesignTable::FillCombination() {
  CJPDTQ_MaoGan_Base& m = *m_pModel;
  const int cols[] = {0, 120, 410, -1};
  IniEasyTable(1, 0, cols, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, 0, 0);
  CStringArray names;
  for (int k = 0; k < Combinations(m); ++k) names.Add(CStringFormat("(%d)%s", k + 1, m.m_ZuHe[k].m_strZuHeMing.GetString()));
  AddText(1, 1, "内力取值工况号");
  AddInt(1, 2, &m.m_nNeiLiZuHe, Combinations(m), names);
  SetHangNum(1);
  return 1;
}

int CWallAnchorDesignTable::FillRupture() {
  CJPDTQ_MaoGan_Base& m = *m_pModel;
  CJP_MaoGanCS& p = m.m_MaoGanCS;
  int cols[] = {0, 140, 80, -1};
  LieWid2LiePos(cols);
  IniEasyTable(3, 0, cols, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, 1, 0);
  const bool lattice = m.m_nType == 13;
  AddText(1, 1, "破裂角起点位置t(m)");
  // Negative t lies above the reference level. With m_fH1 = 8 and m_fHd = 3 the range is -7.99 to
  // 3, so the start stays just below the upper end.
  Real(*this, 1, 2, &p.m_fT, "%.3f", 0.01f - m.m_LiZhu.m_fH1, m.m_LiZhu.m_fHd,
       lattice ? "t为破裂角起点到地面垂直距离，地面以上为负，地面以下为正。\n"
               : "t为破裂角起点到嵌固点距离，嵌固点以上为负，嵌固点以下为正。\n");
  // Runs on each fill, after the cell for t is set up and before the read-only angle is shown, so
  // that angle follows the current t. The adopted angle in row 3 is a separate field.
  m.Cal_Soil_PoLJ();
  AddText(2, 1, "破裂角计算值(度)");
  AddFloat(2, 2, &p.m_fPoLieJiaoJS, "%.2f")->SetState(ETCELL_STATE_READONLY);
  AddText(3, 1, "破裂角采用值(度)");
  Real(*this, 3, 2, &p.m_fPoLieJiao, "%.2f", 0, 90, "此处破裂角为破裂面与水平面夹角");
  SetHangNum(3);
  return 1;
}

// ---- the dialog -------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CAnchorDesignDlg, CDialog)
ON_BN_CLICKED(CAnchorDesignDlg::IDC_RECALC, OnRecalculate)
ON_BN_CLICKED(CAnchorDesignDlg::IDC_SINGLE, OnSingleCase)
ON_BN_CLICKED(CAnchorDesignDlg::IDC_LARGEST, OnLargest)
ON_BN_CLICKED(CAnchorDesignDlg::IDC_LENGTHS, OnLengths)
ON_BN_CLICKED(CAnchorDesignDlg::IDC_STIFFNESS, OnStiffness)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
END_MESSAGE_MAP()

void CAnchorDesignDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "锚杆设计";
  l.absolute = true;
  l.size = CSize(1200, 660);
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(8, 8, 400, 600));
  // These frames reserve the places of the grids that OnInitDialog creates under the same ids.
  // Kind 3 sits above kind 1 here, so the indexes don't run from top to bottom.
  l.Place(CtlKind::Frame, kGridIds[0], "", CRect(408, 8, 1192, 170));
  l.Place(CtlKind::Static, IDC_FORCE_LABEL, "", CRect(408, 176, 700, 198));
  l.Place(CtlKind::Frame, kGridIds[3], "", CRect(708, 174, 1192, 200));
  l.Place(CtlKind::Frame, kGridIds[1], "", CRect(408, 204, 1192, 360));
  l.Place(CtlKind::Frame, kGridIds[2], "", CRect(408, 366, 1192, 520));
  l.Place(CtlKind::Frame, kGridIds[4], "", CRect(408, 526, 700, 600));
  l.Place(CtlKind::Button, IDC_SINGLE, "内力取单工况值", CRect(408, 616, 528, 644));
  l.Place(CtlKind::Button, IDC_LARGEST, "内力取最大值", CRect(534, 616, 644, 644));
  l.Place(CtlKind::Button, IDC_RECALC, "重新计算", CRect(650, 616, 740, 644));
  l.Place(CtlKind::Button, IDC_LENGTHS, "长度取计算值", CRect(746, 616, 856, 644));
  l.Place(CtlKind::Button, IDC_STIFFNESS, "应用刚度计算值", CRect(862, 616, 982, 644));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(1008, 616, 1096, 644));
  l.Place(CtlKind::Button, IDCANCEL, "中断计算", CRect(1104, 616, 1192, 644));
}

// Each grid gets its model and kind before its window is created, because filling depends on both.
// The sketch window is created before DrawSketch so that the first drawing has somewhere to go.
BOOL CAnchorDesignDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_dxfWnd, IDC_SKETCH, 5);
  DrawSketch();
  for (int k = 0; k < 5; ++k) {
    m_tab[k].m_pModel = m_pModel;
    m_tab[k].m_nKind = k;
    // Without this the first fill would compare the anchors with an unloaded array and store its
    // contents as forces.
    if (k == 1) m_tab[k].LoadPracticalForces();
    CreateEasyTable(this, &m_tab[k], kGridIds[k], 5);
  }
  const bool lattice = m_pModel && m_pModel->m_nType == 13;
  SetDlgItemText(IDC_FORCE_LABEL, lattice ? "锚杆轴向内力取值" : "锚杆水平内力取值");
  bool stiffness = false;
  // The button is usable where the wall works with anchor stiffness: elastic anchors on a lattice,
  // methods 3 and 4 on the other walls.
  if (m_pModel) stiffness = lattice ? m_pModel->IsTanXingMaoGan() != 0 : (m_pModel->m_LiZhu.m_nMethod == 3 || m_pModel->m_LiZhu.m_nMethod == 4);
  if (CWnd* b = GetDlgItem(IDC_STIFFNESS)) b->EnableWindow(stiffness ? TRUE : FALSE);
  return TRUE;
}

// Draws a complete new canvas instead of changing the shown one. Without a model or drawing
// function the window still receives a canvas, just an empty one.
int CAnchorDesignDlg::DrawSketch() {
  auto canvas = std::make_unique<CBase_SGT>();
  canvas->New_MemDxf();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->Write_Tables();
  canvas->SetCurStyle("HZ");
  if (m_pModel && g_DrawAnchorSketch) g_DrawAnchorSketch(*m_pModel, *canvas);
  m_dxfWnd.SetDxf(canvas.get());
  // The old canvas is destroyed here, after the window has been pointed at the new one. Moving the
  // unique_ptr doesn't move the canvas itself, so the pointer given to SetDxf stays valid.
  m_pCanvas = std::move(canvas);
  ++m_nSketches;
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
  return 1;
}

void CAnchorDesignDlg::RefreshGrids() {
  for (auto& t : m_tab) t.UpdateTable();
}

// Only the result grid and the sketch are redone; the other grids keep what they show.
void CAnchorDesignDlg::OnRecalculate() {
  if (!m_pModel) return;
  m_pModel->Cal_RepMaoGan();
  m_tab[2].UpdateTable();
  DrawSketch();
}

// The order is fixed: the model sets the forces, the grid reloads them, then it refills. OnLargest
// follows the same steps with the other model call.
void CAnchorDesignDlg::OnSingleCase() {
  if (!m_pModel) return;
  m_pModel->MaoGan_NeiLi();
  m_tab[1].LoadPracticalForces();
  m_tab[1].UpdateTable();
}

void CAnchorDesignDlg::OnLargest() {
  if (!m_pModel) return;
  m_pModel->MaoGan_NeiLi2();
  m_tab[1].LoadPracticalForces();
  m_tab[1].UpdateTable();
}

// Overwrites typed lengths with the calculated ones, without asking. Refilling and redrawing
// follow because both show the lengths in use.
void CAnchorDesignDlg::OnLengths() {
  if (m_pModel)
    for (int i = 0; i < Anchors(*m_pModel); ++i) {
      CJP_MaoGanItem& a = m_pModel->m_MaoGan[i];
      a.m_fZiYouL = a.m_fZiYouL_JS, a.m_fMaoGuL = a.m_fMaoGuL_JS;
    }
  m_tab[2].UpdateTable();
  DrawSketch();
}

// SendMessage returns only after the owner has handled it, so the owner's tables are updated
// before its sketch. IDD tells it which dialog sent the change.
void CAnchorDesignDlg::NotifyOwner() {
  if (!m_pOwner) return;
  m_pOwner->SendMessage(bankwall::kTableUpdate, bankwall::kAnchorsChanged, IDD);
  m_pOwner->SendMessage(bankwall::kSketchUpdate, bankwall::kAnchorsChanged, IDD);
}

void CAnchorDesignDlg::OnStiffness() {
  if (!m_pModel) return;
  // No is the default button, and any answer other than Yes leaves the stiffnesses alone.
  if (::MessageBox("注意：\n        进行该操作会使之前交互的锚杆刚度值被计算值所取代，\n是否继续该操作，选“是”继续该操作，选“否”中止该操作。",
                   "锚杆设计", MB_YESNO | MB_DEFBUTTON2) != IDYES)
    return;
  // m_fKt is what Cal_MaoGanKt left in the anchors; FillResults calls it on every fill of the
  // result grid.
  for (int i = 0; i < Anchors(*m_pModel); ++i) m_pModel->m_MaoGan[i].m_fGangDu = m_pModel->m_MaoGan[i].m_fKt;
  NotifyOwner();
}

LRESULT CAnchorDesignDlg::OnRefresh(WPARAM w, LPARAM l) {
  if (m_pModel && l == IDD) m_pModel->Cal_MaoGanXuanJin();
  RefreshGrids();
  // The result and rupture grids register their react with 1 and the force and combination grids
  // with 0, as their edits do not need a new drawing.
  if (w) DrawSketch();
  return 0;
}

LRESULT CAnchorDesignDlg::OnCellButton(WPARAM, LPARAM l) {
  // l carries the id of the grid whose button was pressed; only the rupture grid is served here.
  if (l != kGridIds[4] || !m_pModel) return 0;
  m_pModel->Cal_Soil_PoLJ();
  m_tab[4].MoveEdit(2, 2);
  m_tab[4].UpdateTable();
  DrawSketch();
  return 0;
}

// Cells are bound to the model's own fields and nothing is saved for restoring, so cancelling
// keeps the edits. The owner is therefore told of them before the dialog closes.
void CAnchorDesignDlg::OnCancel() {
  NotifyOwner();
  EndDialog(IDCANCEL);
}
