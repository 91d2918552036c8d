// The anchor design dialog of the anti-slide pile and its book.
#include "dialogs/MaoGanDlg.h"

#include <algorithm>

#include "dialogs/HuaPoDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "mfc/msgbox.h"
#include "murus/anchorbars.h"

namespace {

// Paired by position with kBarValues, so HRB400, the third grade, goes with "3". Both arrays need
// the same length and order, and the count of 8 is passed by hand where the grade cell is made.
// The legend in the report lists the grades in this order too.
const char* const kBarGrades[] = {"HPB300", "HRB335", "HRB400", "RRB400", "HRB500", "HRBF335", "HRBF400", "HRBF500"};
const char* const kBarValues[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
const char* const kStrands[] = {"1 × 7", "1 × 3"};
const char* const kKinds[] = {"锚杆", "锚索"};
// Bars and strands are chosen again when these settings change.
constexpr LPARAM kChooseAgain = 151;

// The loops over the pile's anchors use this count, not the stored one, so they stay inside
// m_MaoGan and the arrays kept per anchor. A negative count gives 0 rows, and one above kMaxMaoGan
// is cut to it.
int Anchors(const CKHZ_PinwallZhuang& m) { return std::clamp(m.m_nMaoGanNum, 0, CKHZ_PinwallZhuang::kMaxMaoGan); }

using pinwall_tables::Fixed;
using pinwall_tables::Limited;

}  // namespace

// Builds the whole table anew for its mode. Cells are given the addresses of fields in the pile or
// of members of this table, so both must stay alive while the table is in use. Without a pile the
// table is left empty and the result is still 1.
int CMaoGanSheJiTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CKHZ_PinwallZhuang& m = *m_pData;
  pilex::CJP_MaoGanCS& cs = m.m_MaoGanCS;
  cs.Set_XiShu();
  const int n = Anchors(m);
  int row = 0;
  switch (m_nMode) {
    case 4: {
      static const int kCols[] = {0, 140, 220, -1};
      IniEasyTable(0, 0, kCols, nullptr);
      // A zero point below the embedded section cannot be: it is the embedded length.
      cs.m_fPoLieShen = std::min(cs.m_fPoLieShen, m.m_fQianRu);
      AddText(++row, 1, "嵌入点到土压力零点t(m)");
      Limited(AddFloat(row, 2, &cs.m_fPoLieShen), 0, m.m_fQianRu);
      // Runs after the zero point is limited and before the computed angle is copied, so the angle
      // shown belongs to the depth in the row above.
      m.Cal_Soil_PoLJ();
      m_fAngle = cs.m_fPoLieJiaoJiSuan;
      AddText(++row, 1, "土体破裂角计算值(度)");
      Fixed(AddFloat(row, 2, &m_fAngle, "%.2f"))->SetButton(1, 1122);
      AddText(++row, 1, "土体破裂角采用值(度)");
      Limited(AddFloat(row, 2, &cs.m_fPoLieJiao, "%.2f"), 0, 90)->SetTiShi("此处破裂角为破裂面与水平面夹角");
      break;
    }
    case 0: {
      static const int kCols[] = {0, 130, 200, 340, 410, -1};
      IniEasyTable(0, 0, kCols, nullptr);
      // Appends one row to the left half and returns its value cell, so a caller can restrict it
      // further. The upper limit of 1e10 leaves the value practically open; only the lower one
      // matters.
      auto left = [&](const char* caption, float* v, float low, const char* fmt, const char* hint) {
        AddText(++row, 1, "%s", caption);
        CETCell* c = Limited(AddFloat(row, 2, v, fmt), low, 1e10f);
        if (hint) c->SetTiShi(hint);
        return c;
      };
      // The flag decides which set of coefficients is shown: two safety factors when it is 1,
      // otherwise five factors for importance, bond, steel and load. The three length rows below
      // follow in both cases.
      if (cs.m_nFlag[4] == 1) {
        left("锚杆杆体抗拉安全系数", &cs.m_fKb, 0.01f, "%.1f",
             "GB 50330-2013 表8.2.2：一级 1.8/2.2，二级 1.6/2.0，三级 1.4/1.8(临时/永久)；\n"
             "永久性锚杆抗震验算时安全系数乘0.8。");
        left("锚固体抗拔安全系数", &cs.m_fKMaoGu, 0.01f, "%.2f",
             "GB 50330-2013 表8.2.3-1：一级 2.0/2.6，二级 1.8/2.4，三级 1.6/2.2(临时/永久)；\n"
             "永久性锚杆抗震验算时安全系数乘0.8。");
      } else {
        // The slope work's importance is the item's own; the anchors only show what it is.
        Fixed(left("边坡工程重要性系数", &cs.m_fGama0, 0.01f, "%.1f", "边坡工程重要性系数γ0："))->SetSelectList("0.9,1.0,1.1");
        left("锚固体与土粘结系数", &cs.m_fKesi1, 0.01f, "%.2f", "注：\n   对永久性锚杆取1.00，\n   对临时性锚杆取1.33。");
        left("锚杆钢筋抗拉系数", &cs.m_fKesi2, 0.01f, "%.2f", "注：\n   对永久性锚杆取0.69，\n   对临时性锚杆取0.92。");
        left("筋浆粘结强度系数", &cs.m_fKesi3, 0.01f, "%.2f", "注：\n   对永久性锚杆取0.60，\n   对临时性锚杆取0.72。");
        left("锚杆荷载分项系数", &cs.m_fGamaQ, 0.01f, "%.2f", "用于公式：内力设计值 ＝ 内力计算值×荷载分项系数 ");
      }
      left("自由长超过破裂面长(m)", &cs.m_fChaoChuChang, 0, "%.1f", "自由长超过破裂面的最小长度要求。\n");
      left("自由构造长度(m)", &cs.m_fMinZiYouChang, 0, "%.1f", "锚杆(索)设计时自由长度的最小值。\n");
      left("锚固构造长度(m)", &cs.m_fMinMaoGuChang, 0.1f, "%.1f", "锚杆(索)设计时锚固长度的最小值。\n");
      // The right half starts again at the first row with its own counter, so the left count is
      // kept here for the final height.
      const int leftRows = row;
      static const char* const kGrounds[] = {"土层", "岩石"};
      int r = 0;
      AddText(++r, 3, "锚杆所在岩土类型");
      AddInt(r, 4, &cs.m_nKtFangFa, 2, kGrounds)
          ->SetTiShi(cs.m_nFlag[4] == 1 ? "注意：按《建筑边坡工程技术规范GB 50330-2013》\n        9.2.6计算锚杆刚度。\n"
                                        : "注意：1.土层锚杆按《建筑基坑支护技术规程》\n        JGJ 120-2012 计算锚杆刚度；\n"
                                          "      2.岩石锚杆按《建筑边坡工程技术规范》\n        GB 50330-2002 计算锚杆刚度。");
      AddText(++r, 3, "锚杆钢筋等级");
      AddInt(r, 4, &cs.m_nGangJinLeiBie, 8, kBarGrades, nullptr, kBarValues)->SetTiShi(G_MaoGanTiShi.m_strGangJinQiangDu);
      AddText(++r, 3, "锚杆材料弹模(10^5~MPa)");
      CETCell* es = Limited(AddFloat(r, 4, &cs.m_fEs, "%.2f"), 0.01f, 1e10f);
      es->SetTiShi(G_MaoGanTiShi.m_strGangJinTanMo);
      es->SetSelectList(G_MaoGanTiShi.m_strGangJinTanMoList);
      AddText(++r, 3, "锚索类型");
      AddInt(r, 4, &cs.m_nJiaoXianLeiXing, 2, kStrands);
      AddText(++r, 3, "锚索钢筋强度(MPa)");
      Limited(AddFloat(r, 4, &cs.m_fJiaoXianFpy, "%.2f"), 0.01f, 1e10f)->SetTiShi(G_MaoGanTiShi.m_strGangJiaoXianQiangDu);
      AddText(++r, 3, "锚索材料弹模(10^5~MPa)");
      CETCell* ep = Limited(AddFloat(r, 4, &cs.m_fEp, "%.2f"), 0.01f, 1e10f);
      ep->SetTiShi(G_MaoGanTiShi.m_strGangJiaoXianTanMo);
      ep->SetSelectList(G_MaoGanTiShi.m_strGangJiaoXianTanMoList);
      AddText(++r, 3, "注浆体弹模(10^4~MPa)");
      Limited(AddFloat(r, 4, &cs.m_fEc, "%.2f"), 0.01f, 1e10f);
      // The longer half sets the height. The right half has 7 rows; the left has 5 with the safety
      // factors and 8 with the other coefficients, so the table gets 7 or 8 rows.
      row = std::max(leftRows, r);
      break;
    }
    case 3: {
      static const int kCols[] = {0, 120, 410, -1};
      IniEasyTable(0, 0, kCols, nullptr);
      static const char* const kCases[] = {"①滑坡推力作用情况", "②库仑土压力(一般情况)", "③库仑土压力(地震情况)"};
      // Without earthquake there is no third case to take forces from.
      if (!m.IsDiZhen()) m.m_nMaoGanGK = std::min(m.m_nMaoGanGK, 1);
      AddText(++row, 1, "内力取值工况号");
      // The number of choices follows the limit above: without earthquake a stored 2 has just
      // become 1, and the list offers the first two cases only.
      AddInt(row, 2, &m.m_nMaoGanGK, m.IsDiZhen() ? 3 : 2, kCases);
      break;
    }
    case 1: {
      static const int kCols[] = {0, 50, 120, 190, 260, 340, 410, -1};
      static const char* const kTitles[] = {"锚杆号", "锚杆最大\n内力①(kN)", "锚杆最大\n内力②(kN)", "锚杆最大\n内力③(kN)",
                                            "锚杆内力\n标准值(kN)", "锚杆内力\n实用值(kN)"};
      IniEasyTable(0, 0, kCols, kTitles);
      // The stored case number is used as an index into the three forces of an anchor, so it is
      // held to 0..2 first.
      const int gk = std::clamp(m.m_nMaoGanGK, 0, 2);
      for (int i = 0; i < n; ++i) {
        pilex::CJP_MaoGanItem& a = m.m_MaoGan[i];
        AddText(++row, kFNo, "  %d  ", i + 1);
        for (int k = 0; k < 3; ++k) {
          CETCell* c = AddFloat(row, kF1 + k, &a.m_fNeiLi[k], "%.2f");
          // The third force belongs to the earthquake case. Without earthquake its cell is
          // disabled, and the jump also keeps it from being highlighted.
          if (k == 2 && !m.IsDiZhen()) {
            c->SetState(ETCELL_STATE_DISABLE);
            continue;
          }
          Fixed(c);
          // The case the forces are taken from stands out.
          if (k == gk) c->SetBkColor(16737380), c->SetTextColor(RGB(255, 255, 255));
        }
        // The standard value is the force of the chosen case times m_fXiShuQ: 200 kN with a factor
        // of 1.1 shows 220.00. It is written as text and worked out again at each rebuild, while
        // the practical value beside it is the pile's own field and can be edited.
        m_fStandard[i] = a.m_fNeiLi[gk] * cs.m_fXiShuQ;
        AddText(row, kStandard, "%.2f", m_fStandard[i]);
        Limited(AddFloat(row, kPractical, &a.m_fSheJiLi, "%.2f"), 0, 1e10f)
            ->SetTiShi("注意：1.锚杆配筋计算、钢筋与砂浆间的锚固长度，\n        采用内力实用值。\n"
                       "      2.锚固体与地层锚固长度按对应工况标准值计算。\n      3.点击按钮“内力取单工况值”，\n"
                       "        得到与当前工况对应的内力设计值。\n      4.点击按钮“内力取最大值”，\n"
                       "        从所有工况中选取对应的最大设计值。\n      5.锚杆内力指锚杆所受的水平力。");
      }
      break;
    }
    case 2: {
      static const int kCols[] = {0, 55, 115, 195, 265, 335, 405, 475, 562, 642, -1};
      static const char* const kTitles[] = {"锚杆号", "支护类型", "钢筋或\n钢绞线配筋", "自由段长度\n计算值(m)",
                                            "锚固段长度\n计算值(m)", "自由段长度\n实用值(m)", "锚固段长度\n实用值(m)",
                                            "实配[计算]\n面积(mm2)", "锚杆刚度\n(MN/m)"};
      // The book breaks the first two headings differently, for narrower columns, and shares the
      // other seven with the screen. Both lists must keep the same column order.
      static const char* const kBookTitles[] = {"锚杆\n 号", "支护\n类型", kTitles[2], kTitles[3], kTitles[4],
                                                kTitles[5], kTitles[6], kTitles[7], kTitles[8]};
      IniEasyTable(0, 0, kCols, m_bReport ? kBookTitles : kTitles);
      // Must come before the rows, which copy the m_fKt of each anchor into the stiffness column.
      m.Cal_MaoGanKt();
      for (int i = 0; i < n; ++i) {
        pilex::CJP_MaoGanItem& a = m.m_MaoGan[i];
        // Type 1 is the cable, as in the order of kKinds. It decides the hint, the list of
        // diameters, the area and its number format below.
        const bool cable = a.m_nLeiXing == 1;
        AddText(++row, kRNo, "  %d  ", i + 1);
        Fixed(AddInt(row, kKind, &a.m_nLeiXing, 2, kKinds));
        // The grade is one setting for all the anchors, so it is put into the bars of this anchor
        // before their text is taken.
        a.m_GangJin.SetDegree(cs.m_nGangJinLeiBie);
        m_strBars[i] = a.m_GangJin.GetString();
        CETCell* bars = AddCString(row, kBars, &m_strBars[i]);
        bars->SetTiShi("注：\n" + (cable ? G_MaoGanTiShi.m_strGangJiaoXianShuRu : G_MaoGanTiShi.m_strGangJinShuRu));
        // Plain bars get the bar diameters. Cables get the 1 × 3 list when the strand type is 1
        // and the 1 × 7 list otherwise, which matches the order of kStrands.
        bars->SetSelectList(!cable ? G_MaoGanTiShi.m_strGangJinZhiJingList
                            : cs.m_nJiaoXianLeiXing == 1 ? G_MaoGanTiShi.m_strZhiJingList_1x3
                                                         : G_MaoGanTiShi.m_strZhiJingList_1x7);
        Fixed(AddFloat(row, kFreeJS, &a.m_fZiYouChangJS, "%.1f"));
        Fixed(AddFloat(row, kBondJS, &a.m_fMaoGuChangJS, "%.1f"));
        Limited(AddFloat(row, kFree, &a.m_fZiYouChang, "%.1f"), 0, 1e10f);
        Limited(AddFloat(row, kBond, &a.m_fMaoGuChang, "%.1f"), 0.1f, 1e10f);
        // The strand type matters to the area of cables only; bars pass 0.
        const float given = a.m_GangJin.GetAs(cable ? cs.m_nJiaoXianLeiXing : 0);
        // Provided area first, needed area in brackets. With 804.2 provided and 760.3 needed, a
        // cable reads 804.2[760.3] and bars read 804[760]. The red test below compares the
        // unrounded values.
        CETCell* area = cable ? AddText(row, kArea, "%.1f[%.1f]", given, a.m_fAsXu) : AddText(row, kArea, "%.f[%.f]", given, a.m_fAsXu);
        // Less steel than needed shows red.
        if (given < a.m_fAsXu) area->SetTextColor(255);
        m_fKt[i] = a.m_fKt;
        Fixed(AddFloat(row, kKt, &m_fKt[i], "%.2f"));
      }
      break;
    }
    default: break;
  }
  // Rows are counted from 1 below the titles, so the last row written is also their number. With
  // no anchors the two tables listing them have 0 rows.
  SetHangNum(row);
  return 1;
}

// Row 1 is anchor 0, hence the index hang - 1, and the range test keeps the title row and rows
// past the last anchor out. After the bars are dealt with, the parent is told of the change; a
// table that has no window or no parent stops before that.
void CMaoGanSheJiTableWnd::AfterDataChange(int hang, int lie) {
  // Typed bars are read as the code writes them; a text it cannot read keeps the bars.
  if (m_nMode == 2 && lie == kBars && m_pData && hang >= 1 && hang <= Anchors(*m_pData)) {
    CGangJin_T& bars = m_pData->m_MaoGan[hang - 1].m_GangJin;
    // The edited text is in m_strBars, not in the bars themselves, until it is parsed here. Any
    // result other than 1 counts as unreadable and is reported with the text as typed.
    if (bars.ResolveString(m_strBars[hang - 1]) != 1) AfxMessageBox("钢筋或钢绞线输入不能识别 : " + m_strBars[hang - 1], MB_OK | MB_ICONWARNING);
    bars.SetDegree(m_pData->m_MaoGanCS.m_nGangJinLeiBie);
    bars.SetString();
  }
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return;
  const bool grades = m_nMode == 0 && (Text(hang, 1) == "锚杆钢筋等级" || Text(hang, 1) == "锚索类型");
  // Only the results and the free length settings ask for the sketch to be drawn again; the other
  // modes refresh the tables alone.
  const WPARAM redraw = (m_nMode == 2 || m_nMode == 4) ? 1 : 0;
  parent->SendMessage(0x1601, redraw, grades ? kChooseAgain : 0);
}

// 0x1601 comes from the tables after an edit, with the redraw flag in WPARAM and the code for
// choosing bars again in LPARAM. 0x1617 brings the code of a pressed table button in LPARAM.
BEGIN_MESSAGE_MAP(CDlgMaoGanJiSuan, CDialog)
ON_BN_CLICKED(CDlgMaoGanJiSuan::IDC_RECALC, OnRecalculate)
ON_BN_CLICKED(CDlgMaoGanJiSuan::IDC_FORCE_MAX, OnForceMax)
ON_BN_CLICKED(CDlgMaoGanJiSuan::IDC_FORCE_CASE, OnForceSingleCase)
ON_BN_CLICKED(CDlgMaoGanJiSuan::IDC_USE_LENGTHS, OnUseComputedLengths)
ON_BN_CLICKED(CDlgMaoGanJiSuan::IDC_USE_STIFFNESS, OnUseComputedStiffness)
ON_MESSAGE(0x1601, OnTableChanged)
ON_MESSAGE(0x1617, OnTableButton)
END_MESSAGE_MAP()

CDlgMaoGanJiSuan::CDlgMaoGanJiSuan(CWnd* owner) : CDialog(IDD, owner) {}

// Positions are in dialog units. The disabled buttons are placeholders: their ids are the ones
// OnInitDialog uses to put the sketch and the five tables in place, so an id changed here must be
// changed there too.
void CDlgMaoGanJiSuan::BuildLayout(CDialogLayout& l) {
  using D = CDialogLayout;
  l.caption = "锚杆计算";
  l.absolute = true;
  const CRect all = D::Dlu(0, 0, 333, 286);
  l.size = CSize(all.Width(), all.Height());
  l.Place(CtlKind::Static, IDC_STATIC, "自由长度计算", D::Dlu(2, 2, 111, 9));
  l.Place(CtlKind::Button, IDC_FREE, "锚杆自由长度", D::Dlu(2, 12, 111, 34), WS_DISABLED);
  l.Place(CtlKind::Button, IDC_SKETCH, "TU", D::Dlu(2, 50, 111, 136), WS_DISABLED);
  l.Place(CtlKind::Static, IDC_STATIC, "锚杆参数", D::Dlu(118, 2, 205, 9));
  l.Place(CtlKind::Button, IDC_PARAMS, "参数", D::Dlu(118, 12, 205, 87), WS_DISABLED);
  l.Place(CtlKind::Button, IDC_FORCE_MAX, "内力取最大值", D::Dlu(197, 103, 60, 14));
  l.Place(CtlKind::Button, IDC_FORCE_CASE, "内力取单工况值", D::Dlu(263, 103, 60, 14));
  l.Place(CtlKind::Static, IDC_STATIC, "锚杆水平内力取值", D::Dlu(118, 109, 75, 9));
  l.Place(CtlKind::Button, IDC_CASE, "工况号", D::Dlu(118, 120, 205, 13), WS_DISABLED);
  l.Place(CtlKind::Button, IDC_FORCES, "内力取值", D::Dlu(118, 137, 205, 52), WS_DISABLED);
  l.Place(CtlKind::Button, IDC_USE_LENGTHS, "长度取计算值", D::Dlu(133, 192, 60, 14));
  l.Place(CtlKind::Button, IDC_USE_STIFFNESS, "应用刚度计算值", D::Dlu(263, 192, 60, 14));
  l.Place(CtlKind::Static, IDC_STATIC, "锚杆计算结果", D::Dlu(2, 197, 120, 9));
  l.Place(CtlKind::Button, IDC_RESULTS, "计算结果", D::Dlu(2, 208, 321, 52), WS_DISABLED);
  l.Place(CtlKind::Button, IDC_RECALC, "重新计算", D::Dlu(6, 265, 50, 14));
  l.Place(CtlKind::Button, IDOK, "确定", D::Dlu(143, 265, 50, 14));
  l.Place(CtlKind::Button, IDCANCEL, "中断计算", D::Dlu(273, 265, 50, 14));
}

BOOL CDlgMaoGanJiSuan::OnInitDialog() {
  CDialog::OnInitDialog();
  // Without a pile there is no design to show: the run stops as if interrupted.
  if (!m_pData) {
    // The button handlers use m_pData without testing it and rely on the dialog ending here when
    // it is null.
    EndDialog(IDCANCEL);
    return TRUE;
  }
  CreateDxfWnd(this, &m_dxfWnd, IDC_SKETCH, SW_SHOW);
  DrawSketch();
  // The position in this array is the mode of the table, so the order must be parameters, forces,
  // results, case, free length.
  const UINT ids[5] = {IDC_PARAMS, IDC_FORCES, IDC_RESULTS, IDC_CASE, IDC_FREE};
  for (int mode = 0; mode < 5; ++mode) {
    // Set before the table is created, because ReSetCellData fills nothing while the pile is null.
    m_views[mode].m_pData = m_pData;
    CreateEasyTable(this, &m_views[mode], ids[mode], 5);
  }
  // The placeholders only lend their places; none shows under its view.
  for (UINT id : {UINT(IDC_SKETCH), ids[0], ids[1], ids[2], ids[3], ids[4]})
    for (CWnd* c : GetChildren())
      if (c->m_hWnd && UINT(c->GetDlgCtrlID()) == id && c != &m_dxfWnd && !dynamic_cast<CTableWnd*>(c)) c->ShowWindow(SW_HIDE);
  return TRUE;
}

// Draws a new sketch and gives it to the window before m_pDxf takes it over. That assignment lets
// go of the earlier drawing, so by then the window must already have the new one. Moving the
// pointer does not move the drawing, so the address the window received stays valid.
void CDlgMaoGanJiSuan::DrawSketch() {
  auto sketch = std::make_unique<CBase_SGT>();
  NewCalcDrawing(*sketch);
  m_pData->Draw_MGJianTu(sketch.get(), 0);
  m_dxfWnd.SetDxf(sketch.get());
  m_pDxf = std::move(sketch);
  // Shown at once, at the view the engineer left it in: this sketch is not fitted again.
  m_dxfWnd.UpdateWindow();
}

// Edits in one table show in others: the case chosen in mode 3 decides the highlighted column and
// the standard values in mode 1. So all of them are rebuilt.
void CDlgMaoGanJiSuan::UpdateViews() {
  for (CMaoGanSheJiTableWnd& v : m_views) v.UpdateTable();
}

void CDlgMaoGanJiSuan::OnRecalculate() {
  m_pData->Cal_RepMaoGan();
  m_views[2].UpdateTable();
  DrawSketch();
}

// Like the single case handler below, this refreshes the forces table only; the results table
// keeps what it shows until something else updates it.
void CDlgMaoGanJiSuan::OnForceMax() {
  m_pData->MaoGan_NeiLi2();
  m_views[1].UpdateTable();
}

void CDlgMaoGanJiSuan::OnForceSingleCase() {
  m_pData->MaoGan_NeiLi();
  m_views[1].UpdateTable();
}

// Replaces the lengths in use, including typed ones: a free length entered as 8.0 with a computed
// 6.3 becomes 6.3.
void CDlgMaoGanJiSuan::OnUseComputedLengths() {
  for (int i = 0; i < Anchors(*m_pData); ++i) {
    pilex::CJP_MaoGanItem& a = m_pData->m_MaoGan[i];
    a.m_fZiYouChang = a.m_fZiYouChangJS;
    a.m_fMaoGuChang = a.m_fMaoGuChangJS;
  }
  m_views[2].UpdateTable();
}

void CDlgMaoGanJiSuan::OnUseComputedStiffness() {
  // No is the default button because the stiffnesses entered earlier are overwritten. Any answer
  // other than Yes leaves them as they are.
  const int answer = MessageBox(
      "注意：\n        进行该操作会使之前交互的锚杆刚度值被计算值所取代，\n是否继续该操作，选“是”继续该操作，选“否”中止该操作。",
      "抗滑桩锚杆设计", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
  if (answer != IDYES) return;
  for (int i = 0; i < Anchors(*m_pData); ++i) {
    // The stiffness is held twice, in the anchor and in the support of the same index. Both get
    // the same computed value so that they agree.
    m_pData->m_MaoGan[i].m_fShuiPingGangDu = m_pData->m_MaoGan[i].m_fKt;
    m_pData->m_ZhiCheng[i].m_fGangDu = m_pData->m_MaoGan[i].m_fKt;
  }
  // A modal dialog has no parent window here: the pile dialog is the owner it was made for.
  if (CWnd* owner = m_pParentWnd) owner->SendMessage(0x1601, 1001, 0);
}

LRESULT CDlgMaoGanJiSuan::OnTableChanged(WPARAM redraw, LPARAM code) {
  // Any new choice of bars is made before the views are rebuilt and the sketch drawn, so both show
  // the pile after it.
  if (code == kChooseAgain) m_pData->Cal_MaoGanXuanJin();
  UpdateViews();
  if (redraw) DrawSketch();
  return 0;
}

LRESULT CDlgMaoGanJiSuan::OnTableButton(WPARAM, LPARAM code) {
  if (code != IDC_FREE) return 0;
  m_pData->Cal_Soil_PoLJ();
  // The engineer comes back to the computed angle beside the one adopted.
  m_views[4].MoveEdit(2, 2);
  m_views[4].UpdateTable();
  DrawSketch();
  return 0;
}

// Writes the sketch file and then the RTF book of item 4. It returns 0 when there are fewer than
// five results or when either file cannot be written or opened; otherwise it returns what closing
// the book gives.
int WriteMaoGanReport(CKHZ_PinwallZhuang& m) {
  if (m.GetResultNum() < 5) return 0;
  {
    // As the sketch files: the drawing's default text style, "HZ" only for Chinese texts.
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    canvas.Write_Tables();
    m.Draw_MGJianTu(&canvas, 1);
    if (!canvas.Write_MemDxf_To_File(G_strWorkPath + m.GetDxfFileName(4))) return 0;
  }
  CRTF rtf;
  if (!rtf.Open(G_strWorkPath + m.GetRtfFileName(4))) return 0;
  // These tables are filled directly and never get a window. They work on the pile itself, not on
  // a copy, so filling them can change it: mode 4 limits the zero point, and mode 3 lowers the
  // case number when there is no earthquake.
  CMaoGanSheJiTableWnd views[5] = {{0}, {1}, {2}, {3}, {4}};
  for (CMaoGanSheJiTableWnd& v : views) {
    v.m_pData = &m;
    // Must be set before the table is filled, since the headings are chosen during filling.
    v.m_bReport = 1;
    v.ReSetCellData();
  }
  CMaoGanTableWnd list;
  list.m_pData = &m;
  list.m_pPile = &m;
  list.ReSetCellData();
  const std::string line(72, '-');
  rtf.InsertText("抗滑动桩验算\n");
  rtf.InsertText("计算项目：抗滑桩锚杆设计\n");
  rtf.InsertText("%s\n", line.c_str());
  rtf.InsertText("    原始条件:\n");
  rtf.InsertTable(&list, 4, 80, 1, 0, 1);
  rtf.InsertText("\n");
  rtf.InsertText("    锚杆设计条件:\n");
  rtf.InsertText("\n    锚杆自由长度计算参数：\n");
  // The book has its own order, not that of the modes: free length, parameters, case, forces,
  // results.
  rtf.InsertTable(&views[4], 4, 40, 0, 0, 1);
  rtf.InsertText("\n    锚杆控制参数：\n");
  rtf.InsertTable(&views[0], 4, 80, 0, 0, 1);
  rtf.InsertText("\n    锚杆水平内力取值：\n");
  rtf.InsertTable(&views[3], 4, 80, 0, 0, 1);
  rtf.InsertTable(&views[1], 4, 80, 1, 0, 1);
  rtf.InsertText("\n    锚杆设计结果:\n");
  // The letters stand for the grades in the order of kBarGrades, so a grade added there needs an
  // entry here.
  rtf.InsertText("    钢筋类型对应关系：d-HPB300,D-HRB335,E-HRB400,F-RRB400,G-HRB500,P-HRBF335,Q-HRBF400,R-HRBF500\n");
  rtf.InsertTable(&views[2], 4, 105, 1, 0, 1);
  rtf.InsertText("\n%s\n", line.c_str());
  return rtf.Close();
}
