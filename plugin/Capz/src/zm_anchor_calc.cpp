/*
 * Runs the anchor design dialog, where five grids of one class, told apart by m_nType, show the
 * parameters, forces, results, force case and free length of the same model. Cells are bound to
 * model fields, so an edit is stored directly and then reported to the dialog by kTableUpdate. Its
 * two parameters say whether to redraw the sketch and whether to select the bars again before all
 * grids are refilled. The buttons run one model calculation or copy calculated values over the
 * ones in use, then refresh the grid concerned. Applied stiffnesses are also reported to the
 * parent window.
 */
#include "capz/ZmAnchorCalc.h"

#include <algorithm>

#include "codebook/gui/guifantable.h"
#include "murus/anchorbars.h"
#include "table_cells.h"

using capz::Hinted;
using capz::Limited;
using capz::ReadOnly;

namespace {

constexpr float kNoUpper = 10000000000.0f;
// The chosen force case is shown white on blue.
constexpr COLORREF kCaseBack = 16737380;
constexpr COLORREF kCaseText = 16777215;
// A COLORREF keeps red in its lowest byte, so 255 is pure red; it marks too little steel.
constexpr COLORREF kShort = 255;

const char kBarSafetyHint[] =
    "锚杆杆体抗拉安全系数：\n"
    "┌──────┬────────┐\n"
    "│边坡工程    │   安全系数     │\n"
    "│安全等级    ├───┬────┤\n"
    "│            │临时性│永久性  │\n"
    "├──────┼───┼────┤\n"
    "│  一级      │ 1.8  │  2.2   │\n"
    "│  二级      │ 1.6  │  2.0   │\n"
    "│  三级      │ 1.4  │  1.8   │\n"
    "└──────┴───┴────┘";
const char kPullOutHint[] =
    "锚固体抗拔安全系数：\n"
    "┌──────┬────────┐\n"
    "│边坡工程    │   安全系数     │\n"
    "│安全等级    ├───┬────┤\n"
    "│            │临时性│永久性  │\n"
    "├──────┼───┼────┤\n"
    "│  一级      │ 2.0  │  2.6   │\n"
    "│  二级      │ 1.8  │  2.4   │\n"
    "│  三级      │ 1.6  │  2.2   │\n"
    "└──────┴───┴────┘";
const char kForceHint[] =
    "注意：1.锚杆配筋计算、钢筋与砂浆间的锚固长度，\n        采用内力实用值。\n"
    "      2.锚固体与地层锚固长度按对应工况标准值计算。\n"
    "      3.点击按钮“内力取单工况值”，\n        得到与当前工况对应的内力设计值。\n"
    "      4.点击按钮“内力取最大值”，\n        从所有工况中选取对应的最大设计值。\n"
    "      5.锚杆内力指锚杆所受的水平力。";
const char kStiffnessQuestion[] =
    "注意：\n        进行该操作会使之前交互的锚杆刚度值被计算值所取代，\n"
    "是否继续该操作，选“是”继续该操作，选“否”中止该操作。";

// Settings that change the bars the design chooses: the dialog selects them again.
constexpr int kSelectBars = CZmAnchorCalcDlg::IDD;

// Number of anchors the loops may visit. The stored count is clamped because it indexes m_MaoGan
// directly; a negative count gives empty grids.
int Anchors(const CCapdesignData& m) { return std::clamp(m.m_nMaoGanNum, 0, pilex::kZmMaxAnchors); }

}  // namespace

// ---- the tables ----------------------------------------------------------------

int CZmMaoGanJiSuanTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  switch (m_nType) {
    case kParameters: return FillParameters();
    case kForces: return FillForces();
    case kResults: return FillResults();
    case kForceCase: return FillForceCase();
    case kFreeLength: return FillFreeLength();
    default: return 1;
  }
}

int CZmMaoGanJiSuanTableWnd::FillParameters() {
  CCapdesignData& m = *m_pData;
  pilex::CJP_MaoGanCS& p = m.m_MaoGanCS;
  static const int kEdges[] = {0, 130, 200, 340, 410, -1};
  IniEasyTable(7, 0, kEdges, nullptr);
  // The left half counts its rows, as the design method decides how many there are: two safety
  // factors or five coefficients, then three lengths in either case, making 5 or 8. The right half
  // always fills rows 1 to 7, so the final row count is the larger of the two.
  int left = 0;
  if (p.m_nFlag[4] == 1) {
    AddText(++left, 1, "锚杆杆体抗拉安全系数");
    Hinted(Limited(AddFloat(left, 2, &p.m_fKb, "%.1f"), 0.01f, 1000), kBarSafetyHint);
    AddText(++left, 1, "锚固体抗拔安全系数");
    Hinted(Limited(AddFloat(left, 2, &p.m_fKMaoGu, "%.2f"), 0.01f, 1000), kPullOutHint);
  } else {
    AddText(++left, 1, "边坡工程重要性系数");
    CETCell* g = Hinted(Limited(AddFloat(left, 2, &p.m_fGama0, "%.1f"), 0.01f, 1000), "边坡工程重要性系数γ0：");
    g->SetSelectList("0.9,1.0,1.1");
    ReadOnly(g);
    AddText(++left, 1, "锚固体与土粘结系数");
    Hinted(Limited(AddFloat(left, 2, &p.m_fKesi1, "%.2f"), 0.01f, 1000),
           "注：\n   对永久性锚杆取1.00，\n   对临时性锚杆取1.33。");
    AddText(++left, 1, "锚杆钢筋抗拉系数");
    Hinted(Limited(AddFloat(left, 2, &p.m_fKesi2, "%.2f"), 0.01f, 1000),
           "注：\n   对永久性锚杆取0.69，\n   对临时性锚杆取0.92。");
    AddText(++left, 1, "筋浆粘结强度系数");
    Hinted(Limited(AddFloat(left, 2, &p.m_fKesi3, "%.2f"), 0.01f, 1000),
           "注：\n   对永久性锚杆取0.60，\n   对临时性锚杆取0.72。");
    // This factor scales the design force, so its message carries kSelectBars and the dialog
    // selects the bars again before refilling. The ground type and bar grade cells below do the
    // same.
    AddText(++left, 1, "锚杆荷载分项系数");
    Hinted(Limited(AddFloat(left, 2, &p.m_fGamaQ, "%.2f"), 0.01f, 1000),
           "用于公式：内力设计值 ＝ 内力计算值×荷载分项系数 ")
        ->AddReact(ETCELL_REACT_MESSAGE, capz::kTableUpdate, 0, kSelectBars);
  }
  AddText(++left, 1, "自由长超过破裂面长(m)");
  Hinted(Limited(AddFloat(left, 2, &p.m_fChaoChuChang, "%.1f"), 0, kNoUpper), "自由长超过破裂面的最小长度要求。\n");
  AddText(++left, 1, "自由构造长度(m)");
  Hinted(Limited(AddFloat(left, 2, &p.m_fMinZiYouChang, "%.1f"), 0, kNoUpper), "锚杆(索)设计时自由长度的最小值。\n");
  AddText(++left, 1, "锚固构造长度(m)");
  Hinted(Limited(AddFloat(left, 2, &p.m_fMinMaoGuChang, "%.1f"), 0.1f, kNoUpper), "锚杆(索)设计时锚固长度的最小值。\n");

  const CMaoGanTiShi& t = G_MaoGanTiShi;
  static const char* const kGround[] = {"土层", "岩石"};
  static const char* const kStrands[] = {"1 × 7", "1 × 3"};
  AddText(1, 3, "锚杆所在岩土类型");
  Hinted(AddInt(1, 4, &p.m_nKtFangFa, 2, kGround),
         m.m_nOption[4] == 1 ? "注意：按《建筑边坡工程技术规范GB 50330-2013》\n        9.2.6计算锚杆刚度。\n"
                             : "注意：1.土层锚杆按《建筑基坑支护技术规程》\n        JGJ 120-2012 计算锚杆刚度；\n"
                               "      2.岩石锚杆按《建筑边坡工程技术规范》\n        GB 50330-2002 计算锚杆刚度。")
      ->AddReact(ETCELL_REACT_MESSAGE, capz::kTableUpdate, 0, kSelectBars);
  AddText(2, 3, "锚杆钢筋等级");
  Hinted(CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, 2, 4, &p.m_nGangJinLeiBie), t.m_strGangJinQiangDu)
      ->AddReact(ETCELL_REACT_MESSAGE, capz::kTableUpdate, 0, kSelectBars);
  AddText(3, 3, "锚杆材料弹模(10^5~MPa)");
  Hinted(Limited(AddFloat(3, 4, &p.m_fEs, "%.2f"), 0.01f, kNoUpper), t.m_strGangJinTanMo)
      ->SetSelectList(t.m_strGangJinTanMoList);
  AddText(4, 3, "锚索类型");
  AddInt(4, 4, &p.m_nJiaoXianLeiXing, 2, kStrands);
  AddText(5, 3, "锚索钢筋强度(MPa)");
  Hinted(Limited(AddFloat(5, 4, &p.m_fJiaoXianFpy, "%.2f"), 0.01f, kNoUpper), t.m_strGangJiaoXianQiangDu);
  AddText(6, 3, "锚索材料弹模(10^5~MPa)");
  Hinted(Limited(AddFloat(6, 4, &p.m_fEp, "%.2f"), 0.01f, kNoUpper), t.m_strGangJiaoXianTanMo)
      ->SetSelectList(t.m_strGangJiaoXianTanMoList);
  AddText(7, 3, "注浆体弹模(10^4~MPa)");
  Limited(AddFloat(7, 4, &p.m_fEc, "%.2f"), 0.01f, kNoUpper);
  SetHangNum(std::max(left, 7));
  return 1;
}

int CZmMaoGanJiSuanTableWnd::FillForces() {
  CCapdesignData& m = *m_pData;
  static const int kEdges[] = {0, 40, 100, 160, 220, 280, 340, 410, -1};
  static const char* const kTitles[] = {"锚杆号", "锚杆最大\n内力①(kN)", "锚杆最大\n内力②(kN)", "锚杆最大\n内力③(kN)",
                                        "锚杆最大\n内力④(kN)", "锚杆内力\n标准值(kN)", "锚杆内力\n实用值(kN)"};
  IniEasyTable(0, 0, kEdges, kTitles);
  SetTitleHeight(35);
  AddReact(ETCELL_REACT_MESSAGE, capz::kTableUpdate, 0, 0);
  // Clamped in a local copy, since it indexes the four stored forces; the model's own value is
  // left alone.
  const int chosen = std::clamp(m.m_nMaoGanGK, 0, 3);
  const bool seismic = m.IsDiZhen() != 0;
  for (int i = 0; i < Anchors(m); ++i) {
    pilex::CJP_MaoGanItem& a = m.m_MaoGan[i];
    const int row = i + 1;
    AddText(row, 1, "  %d  ", row);
    for (int k = 0; k < 4; ++k) {
      CETCell* c = AddFloat(row, 2 + k, &a.m_fNeiLi[k], "%.2f");
      // The four case forces are results and cannot be typed over. The last two are the earthquake
      // cases and are greyed out when the design has none.
      c->SetState(k >= 2 && !seismic ? ETCELL_STATE_DISABLE : ETCELL_STATE_READONLY);
      if (k == chosen) c->SetBkColor(kCaseBack), c->SetTextColor(kCaseText);
    }
    // Shown only, and worked out during the fill: a factor of 1.3 and a force of 200 in the chosen
    // case read 260.00. The next column holds the value the design uses and can be edited.
    AddText(row, 6, "%.2f", double(m.m_MaoGanCS.m_fXiShuQ * a.m_fNeiLi[chosen]));
    Hinted(Limited(AddFloat(row, 7, &a.m_fSheJiLi, "%.2f"), 0, kNoUpper), kForceHint);
  }
  SetHangNum(Anchors(m));
  return 1;
}

int CZmMaoGanJiSuanTableWnd::FillResults() {
  CCapdesignData& m = *m_pData;
  pilex::CJP_MaoGanCS& p = m.m_MaoGanCS;
  const char* titles[] = {m_bTwoLineTitle ? "锚杆\n 号" : "锚杆号", m_bTwoLineTitle ? "支护\n类型" : "支护类型",
                          "钢筋或\n钢绞线配筋", "自由段长度\n计算值(m)", "锚固段长度\n计算值(m)", "自由段长度\n实用值(m)",
                          "锚固段长度\n实用值(m)", "实配[计算]\n面积(mm2)", "锚杆刚度\n(MN/m)"};
  // These are column widths, unlike the edges in the other grids. LieWid2LiePos turns them into
  // running positions in place (0, 55, 115, 195 and so on up to 642), so the array can be neither
  // const nor static.
  int edges[] = {0, 55, 60, 80, 70, 70, 70, 70, 87, 80, -1};
  LieWid2LiePos(edges);
  IniEasyTable(0, 0, edges, titles);
  SetTitleHeight(35);
  // The 1 asks the dialog to redraw the sketch too, since the lengths in use are edited here. The
  // 0 leaves the bar selection alone.
  AddReact(ETCELL_REACT_MESSAGE, capz::kTableUpdate, 1, 0);
  const CMaoGanTiShi& t = G_MaoGanTiShi;
  static const char* const kKinds[] = {"锚杆", "锚索"};
  for (int i = 0; i < Anchors(m); ++i) {
    pilex::CJP_MaoGanItem& a = m.m_MaoGan[i];
    const bool bar = a.m_nLeiXing == 0;
    const int row = i + 1;
    AddText(row, 1, "  %d  ", row);
    ReadOnly(AddInt(row, 2, &a.m_nLeiXing, 2, kKinds));
    // The text always shows the set in its written form, in the design's grade.
    a.m_GangJin.ResolveString(a.m_GangJin.m_strText);
    a.m_GangJin.SetDegree(p.m_nGangJinLeiBie);
    // The text is rebuilt only after it has been parsed above. The other way round, what the user
    // typed would be overwritten before it reached the bar set.
    a.m_GangJin.m_strText = a.m_GangJin.GetString(0);
    CETCell* steel = AddCString(row, 3, &a.m_GangJin.m_strText);
    steel->SetTiShi(CString("注：\n") + (bar ? t.m_strGangJinShuRu : t.m_strGangJiaoXianShuRu));
    // Strand type 1 is the three-wire strand and 0 the seven-wire one, matching the order of the
    // choices in the parameter grid.
    steel->SetSelectList(bar ? t.m_strGangJinZhiJingList
                             : (p.m_nJiaoXianLeiXing == 1 ? t.m_strZhiJingList_1x3 : t.m_strZhiJingList_1x7));
    ReadOnly(AddFloat(row, 4, &a.m_fZiYouChangJS, "%.1f"));
    ReadOnly(AddFloat(row, 5, &a.m_fMaoGuChangJS, "%.1f"));
    Limited(AddFloat(row, 6, &a.m_fZiYouChang, "%.1f"), 0, kNoUpper);
    Limited(AddFloat(row, 7, &a.m_fMaoGuChang, "%.1f"), 0.1f, kNoUpper);
    const float provided = a.m_GangJin.GetAs(bar ? 0 : p.m_nJiaoXianLeiXing);
    CETCell* area = bar ? AddText(row, 8, "%.f[%.f]", double(provided), double(a.m_fAsXu))
                        : AddText(row, 8, "%.1f[%.1f]", double(provided), double(a.m_fAsXu));
    // Compared before rounding, so a row may read "804[804]" in red when the provided area is
    // short by a fraction.
    if (provided < a.m_fAsXu) area->SetTextColor(kShort);
    // The stiffness follows the bars just read from the row's text and the lengths in use.
    m.Cal_MaoGanKt();
    ReadOnly(AddFloat(row, 9, &a.m_fKt, "%.2f"));
  }
  SetHangNum(Anchors(m));
  return 1;
}

int CZmMaoGanJiSuanTableWnd::FillForceCase() {
  CCapdesignData& m = *m_pData;
  static const int kEdges[] = {0, 120, 410, -1};
  static const char* const kCases[] = {"①滑坡推力(一般情况)", "②库仑土压力(一般情况)", "③滑坡推力(地震情况)",
                                       "④库仑土压力(地震情况)"};
  IniEasyTable(1, 0, kEdges, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, capz::kTableUpdate, 0, 0);
  AddText(1, 1, "内力取值工况号");
  // The stored case is the zero-based position in this list and also the index into each anchor's
  // four forces, so the two orders must agree. Without an earthquake only the first two cases are
  // offered.
  AddInt(1, 2, &m.m_nMaoGanGK, m.IsDiZhen() ? 4 : 2, kCases);
  SetHangNum(1);
  return 1;
}

int CZmMaoGanJiSuanTableWnd::FillFreeLength() {
  CCapdesignData& m = *m_pData;
  pilex::CJP_MaoGanCS& p = m.m_MaoGanCS;
  int edges[] = {0, 140, 80, -1};
  LieWid2LiePos(edges);
  IniEasyTable(3, 0, edges, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, capz::kTableUpdate, 1, 0);
  AddText(1, 1, "嵌入点到土压力零点t(m)");
  Limited(AddFloat(1, 2, &p.m_fPoLieShen, "%.3f"), 0, 100000);
  // Run on each fill, so the calculated angle in the next row is up to date whenever the grid is
  // shown. The angle in use, in row 3, is a separate field.
  m.Cal_Soil_PoLJ();
  AddText(2, 1, "土体破裂角计算值(度)");
  CETCell* calculated = ReadOnly(AddFloat(2, 2, &p.m_fPoLieJiaoJiSuan, "%.2f"));
  // Its button takes the angle from the soil layers again.
  calculated->SetButton(1, CZmAnchorCalcDlg::IDC_FREE_LENGTH);
  AddText(3, 1, "土体破裂角采用值(度)");
  Hinted(Limited(AddFloat(3, 2, &p.m_fPoLieJiao, "%.2f"), 0, 90), "此处破裂角为破裂面与水平面夹角");
  SetHangNum(3);
  return 1;
}

// ---- the dialog ----------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZmAnchorCalcDlg, CDialog)
ON_BN_CLICKED(CZmAnchorCalcDlg::IDC_RECALC, OnRecalculate)
ON_BN_CLICKED(CZmAnchorCalcDlg::IDC_SINGLE, OnSingleCase)
ON_BN_CLICKED(CZmAnchorCalcDlg::IDC_LARGEST, OnLargest)
ON_BN_CLICKED(CZmAnchorCalcDlg::IDC_LENGTHS, OnLengths)
ON_BN_CLICKED(CZmAnchorCalcDlg::IDC_STIFFNESS, OnStiffness)
ON_MESSAGE(capz::kTableUpdate, OnTableUpdate)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
END_MESSAGE_MAP()

CZmAnchorCalcDlg::CZmAnchorCalcDlg(CCapdesignData* model, CWnd* parent) : CDialog(IDD, parent), m_pData(model) {
  // A grid's position in the array is also its type. The handlers rely on this when they index
  // m_grids with kForces, kResults or kFreeLength.
  for (int k = 0; k < 5; ++k) {
    m_grids[k].m_pData = model;
    m_grids[k].m_nType = k;
  }
}

CZmAnchorCalcDlg::~CZmAnchorCalcDlg() = default;

void CZmAnchorCalcDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "锚杆计算";
  l.absolute = true;
  l.size = CSize(1000, 660);
  l.Place(CtlKind::Static, IDC_STATIC, "自由长度计算", CRect(8, 8, 300, 26));
  l.Place(CtlKind::Frame, IDC_FREE_LENGTH, "锚杆自由长度", CRect(8, 28, 300, 110));
  l.Place(CtlKind::Frame, IDC_SKETCH, "TU", CRect(8, 116, 300, 600));
  l.Place(CtlKind::Static, IDC_STATIC, "锚杆参数", CRect(308, 8, 990, 26));
  l.Place(CtlKind::Frame, IDC_PARAMETERS, "参数", CRect(308, 28, 990, 200));
  l.Place(CtlKind::Static, IDC_STATIC, "锚杆水平内力取值", CRect(308, 206, 570, 226));
  // As wide as the case grid's columns, so that no scroll bar covers its one row.
  l.Place(CtlKind::Frame, IDC_FORCE_CASE, "工况号", CRect(576, 204, 990, 230));
  l.Place(CtlKind::Frame, IDC_FORCES, "内力取值", CRect(308, 234, 990, 390));
  l.Place(CtlKind::Static, IDC_STATIC, "锚杆计算结果", CRect(308, 396, 990, 414));
  l.Place(CtlKind::Frame, IDC_RESULTS, "计算结果", CRect(308, 416, 990, 600));
  l.Place(CtlKind::Button, IDC_LARGEST, "内力取最大值", CRect(8, 616, 118, 644));
  l.Place(CtlKind::Button, IDC_SINGLE, "内力取单工况值", CRect(124, 616, 244, 644));
  l.Place(CtlKind::Button, IDC_LENGTHS, "长度取计算值", CRect(250, 616, 360, 644));
  l.Place(CtlKind::Button, IDC_STIFFNESS, "应用刚度计算值", CRect(366, 616, 486, 644));
  l.Place(CtlKind::Button, IDC_RECALC, "重新计算", CRect(492, 616, 582, 644));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(808, 616, 896, 644));
  l.Place(CtlKind::Button, IDCANCEL, "中断计算", CRect(902, 616, 990, 644));
}

BOOL CZmAnchorCalcDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_dxfWnd, IDC_SKETCH, 5);
  RedrawSketch();
  // Frames in the order of the grid types; swapping two ids would put a table into the wrong
  // frame.
  const UINT ids[5] = {IDC_PARAMETERS, IDC_FORCES, IDC_RESULTS, IDC_FORCE_CASE, IDC_FREE_LENGTH};
  for (int k = 0; k < 5; ++k) CreateEasyTable(this, &m_grids[k], ids[k], 5);
  return TRUE;
}

void CZmAnchorCalcDlg::RedrawSketch() {
  auto sketch = std::make_unique<CBase_SGT>();
  sketch->New_MemDxf();
  sketch->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  // The tables and the current text style are set up before the model draws into the sketch.
  // Without a model the view simply gets an empty sketch.
  sketch->Write_Tables();
  sketch->SetCurStyle("HZ");
  if (m_pData) m_pData->Draw_MGJianTu(sketch.get(), 0);
  m_dxfWnd.SetDxf(sketch.get());
  m_pSketch = std::move(sketch);
  ++m_nSketches;
  if (m_dxfWnd.m_hWnd) m_dxfWnd.Invalidate();
}

void CZmAnchorCalcDlg::OnRecalculate() {
  if (!m_pData) return;
  m_pData->Cal_RepMaoGan();
  m_grids[CZmMaoGanJiSuanTableWnd::kResults].UpdateTable();
  RedrawSketch();
}

void CZmAnchorCalcDlg::OnSingleCase() {
  if (!m_pData) return;
  m_pData->MaoGan_NeiLi();
  m_grids[CZmMaoGanJiSuanTableWnd::kForces].UpdateTable();
}

void CZmAnchorCalcDlg::OnLargest() {
  if (!m_pData) return;
  // As the hint on the force cells says, this takes the largest design value of all cases, while
  // the single-case button takes the one of the current case. Only the force grid shows these
  // values, so only it is refilled.
  m_pData->MaoGan_NeiLi2();
  m_grids[CZmMaoGanJiSuanTableWnd::kForces].UpdateTable();
}

void CZmAnchorCalcDlg::OnLengths() {
  if (!m_pData) return;
  for (int i = 0; i < Anchors(*m_pData); ++i) {
    pilex::CJP_MaoGanItem& a = m_pData->m_MaoGan[i];
    // Overwrites lengths the user may have typed with the calculated ones. Refilling the results
    // grid then also works out the stiffness again, because FillResults does so from the lengths
    // in use.
    a.m_fZiYouChang = a.m_fZiYouChangJS;
    a.m_fMaoGuChang = a.m_fMaoGuChangJS;
  }
  m_grids[CZmMaoGanJiSuanTableWnd::kResults].UpdateTable();
}

void CZmAnchorCalcDlg::OnStiffness() {
  if (!m_pData) return;
  // The typed stiffnesses are replaced with no way back from here, so the question defaults to No
  // and anything but Yes leaves them untouched.
  if (MessageBox(kStiffnessQuestion, "抗滑桩锚杆设计", MB_YESNO | MB_DEFBUTTON2) != IDYES) return;
  for (int i = 0; i < Anchors(*m_pData); ++i) m_pData->m_MaoGan[i].m_fShuiPingGangDu = m_pData->m_MaoGan[i].m_fKt;
  // The analysis dialog shows the entered stiffness on its anchor page.
  if (CWnd* owner = m_pParentWnd ? m_pParentWnd : GetParent()) owner->SendMessage(capz::kTableUpdate, capz::kAnchorsChanged, 0);
}

LRESULT CZmAnchorCalcDlg::OnTableUpdate(WPARAM wp, LPARAM lp) {
  // Bars are selected before the grids are refilled, so the results show the new set. Only
  // messages carrying this dialog's id ask for it: an edit in the results grid sends 1 and 0,
  // which refills and redraws but keeps the bars the user has just typed.
  if (m_pData && lp == IDD) m_pData->Cal_MaoGanXuanJin();
  for (auto& g : m_grids) g.UpdateTable();
  if (wp) RedrawSketch();
  return 0;
}

LRESULT CZmAnchorCalcDlg::OnCellButton(WPARAM, LPARAM lp) {
  // The button in the calculated angle cell sends the id given to SetButton, and any other button
  // is ignored. Row 2, column 2 below is that same cell.
  if (lp != IDC_FREE_LENGTH || !m_pData) return 0;
  CZmMaoGanJiSuanTableWnd& g = m_grids[CZmMaoGanJiSuanTableWnd::kFreeLength];
  m_pData->Cal_Soil_PoLJ();
  g.MoveEdit(2, 2);
  g.UpdateTable();
  RedrawSketch();
  return 0;
}
