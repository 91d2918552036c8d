// The finite-element displacement dialog.
#include "dialogs/WeiYiDlg.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>

#include "drawkit3d/dxf.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "nalc/drawings.h"
#include "nalc/options.h"

using namespace nalc;

namespace {
const int kForm[] = {0, 180, 360, -1};

// The section and stage grids only ask for the grids to be rebuilt: what they change
// is read by the next run, so a result on screen stays until then.
void RowsChanged(CWnd& grid) {
  if (CWnd* parent = grid.m_hWnd ? grid.GetParent() : nullptr) parent->SendMessage(nailer_tables::kTableUpdate, 0, 0);
}
}

int CTabWeiYiCanShu::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  IniEasyTable(0, 0, kForm, nullptr);
  AddText(kDepthRatio, 1, "计算深度/开挖深度");
  AddFloat(kDepthRatio, 2, &m_pData->m_fDepthRatio);
  GetCell(kDepthRatio, 2)->SetTiShi("    计算深度从地表算起，此比值建议取为2.0~2.2。太大或太小将得到不切实\n际的结果。土层厚度不足时，最下一层土向下延伸。\n");
  AddText(kBottomRatio, 1, "计算坑底宽度/开挖深度");
  AddFloat(kBottomRatio, 2, &m_pData->m_fLeftRatio);
  GetCell(kBottomRatio, 2)->SetTiShi("    基坑开挖的影响范围约为开挖深度的1~1.2倍，所以此比值建议取为1.0~1.2\n");
  AddText(kTopRatio, 1, "计算坡顶宽度/开挖深度");
  AddFloat(kTopRatio, 2, &m_pData->m_fRightRatio);
  GetCell(kTopRatio, 2)->SetTiShi("    基坑开挖的影响范围约为开挖深度的1~1.2倍，所以此比值建议取为1.0~1.2\n    如有锚杆，则锚杆应全部包含在计算范围之内。");
  AddText(kMesh, 1, "单元剖分尺寸(m)");
  // Values beyond their ranges are brought to the nearest end once typed (see
  // AfterDataChange); the mesh size, the display scale and the pile section have a
  // floor only: a coarse mesh or a strong magnification is the engineer's choice.
  AddFloat(kMesh, 2, &m_pData->m_fMeshSize);
  GetCell(kMesh, 2)->SetTiShi("    建议为开挖深度的1/10~1/20，也可取为1~2米\n");
  AddText(kPileArea, 1, "单位宽度内桩截面面积(m2)");
  AddText(kPileInertia, 1, "单位宽度内桩截面惯性距(m4)");
  AddText(kPileGrade, 1, "桩混凝土强度等级");
  if (m_pData->m_bWithPile) {
    AddFloat(kPileArea, 2, &m_pData->m_fPileArea, "%.5f");
    GetCell(kPileArea, 2)->SetTiShi("    纵向单位宽度内桩的截面面积。\n");
    AddFloat(kPileInertia, 2, &m_pData->m_fPileInertia, "%.5f");
    GetCell(kPileInertia, 2)->SetTiShi("    纵向单位宽度内桩的抗弯惯性矩。\n");
    m_nGrade = std::clamp(m_pData->m_nPileGrade, 0, 11);
    AddInt(kPileGrade, 2, &m_nGrade, 12, G_strConcreteDegree);
  } else {
    NotApplicable(kPileArea, 2);
    NotApplicable(kPileInertia, 2);
    NotApplicable(kPileGrade, 2);
  }
  AddText(kScale, 1, "位移显示比例");
  AddFloat(kScale, 2, &m_pData->m_fDispScale);
  GetCell(kScale, 2)->SetTiShi("    网格变形图显示的比例，\n取 1.0 时为实际变形情况。\n");
  SetHangNum(kScale);
  return 1;
}

void CTabWeiYiCanShu::AfterDataChange(int hang, int) {
  CTDQData& w = *m_pData;
  switch (hang) {
    case kDepthRatio: w.m_fDepthRatio = std::clamp(w.m_fDepthRatio, 1.001f, 5.0f); break;
    case kBottomRatio: w.m_fLeftRatio = std::clamp(w.m_fLeftRatio, 0.001f, 5.0f); break;
    case kTopRatio: w.m_fRightRatio = std::clamp(w.m_fRightRatio, 0.001f, 5.0f); break;
    case kMesh: w.m_fMeshSize = std::max(w.m_fMeshSize, 0.001f); break;
    case kPileArea: w.m_fPileArea = std::max(w.m_fPileArea, 0.00001f); break;
    case kPileInertia: w.m_fPileInertia = std::max(w.m_fPileInertia, 0.00001f); break;
    case kPileGrade: w.m_nPileGrade = m_nGrade; break;
    case kScale: w.m_fDispScale = std::max(w.m_fDispScale, 0.001f); break;
    default: break;
  }
  m_pData->m_bChanged = hang == kScale ? 0 : 1;
  Notify(true);
}

int CTabWeiYiGanJian::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kCols[] = {0, 50, 150, 250, -1};
  static const char* const kTitles[] = {"道号", "截面面积(cm2)", "弹性模量(MPa)"};
  IniEasyTable(0, 0, kCols, kTitles);
  const char* hint = "如是组合截面，则面积\n和弹性模量为折合后数据。\n";
  for (int i = 0; i < m_pData->m_nMaoGanNum; ++i) {
    AddText(i + 1, 1, "%d", i + 1)->SetTiShi(hint);
    // A value of 0 or less is caught after the edit and replaced, not clamped.
    AddFloat(i + 1, 2, &m_pData->m_fMaoGanArea[i], "%.2f")->SetLimit(-1e9f, 1e6f);
    GetCell(i + 1, 2)->SetTiShi(hint);
    AddFloat(i + 1, 3, &m_pData->m_fMaoGanE[i], "%g")->SetLimit(-1e9f, 1e9f);
    GetCell(i + 1, 3)->SetTiShi(hint);
  }
  SetHangNum(m_pData->m_nMaoGanNum);
  return 1;
}

void CTabWeiYiGanJian::AfterDataChange(int hang, int lie) {
  // Only the value typed is replaced; the row's other value stays as it was read.
  if (hang >= 1 && hang <= m_pData->m_nMaoGanNum) {
    const int i = hang - 1;
    // An anchor area of 0 or less typed here becomes 1 cm² (a file's becomes 10 when read).
    if (lie == 2 && m_pData->m_fMaoGanArea[i] <= 0) m_pData->m_fMaoGanArea[i] = 1;
    if (lie == 3 && m_pData->m_fMaoGanE[i] <= 0) m_pData->m_fMaoGanE[i] = 200000;
  }
  RowsChanged(*this);
}

int CTabWeiYiHuaGuan::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kCols[] = {0, 50, 150, 250, -1};
  static const char* const kTitles[] = {"道号", "截面面积(cm2)", "弹性模量(MPa)"};
  IniEasyTable(0, 0, kCols, kTitles);
  CTDQData& w = *m_pData;
  const char* hint = "如是组合截面，则面积\n和弹性模量为折合后数据。\n----------------\n内--为坑内花管\n外--为坡顶花管\n";
  int row = 0;
  auto rows = [&](const char* label, int count, float* area, float* modulus) {
    for (int i = 0; i < count; ++i) {
      ++row;
      AddText(row, 1, "%s%d", label, i + 1)->SetTiShi(hint);
      // A value of 0 or less is caught after the edit and replaced, not clamped.
      AddFloat(row, 2, &area[i], "%.2f")->SetLimit(-1e9f, 1e6f);
      GetCell(row, 2)->SetTiShi(hint);
      AddFloat(row, 3, &modulus[i], "%g")->SetLimit(-1e9f, 1e9f);
      GetCell(row, 3)->SetTiShi(hint);
    }
  };
  rows("内", w.m_nHuaGuanInNum, w.m_fHuaGuanInArea, w.m_fHuaGuanInE);
  rows("外", w.m_nHuaGuanTopNum, w.m_fHuaGuanOutArea, w.m_fHuaGuanOutE);
  SetHangNum(row);
  return 1;
}

void CTabWeiYiHuaGuan::AfterDataChange(int hang, int lie) {
  CTDQData& w = *m_pData;
  const int in = w.m_nHuaGuanInNum;
  float *area = nullptr, *modulus = nullptr;
  if (hang >= 1 && hang <= in) area = &w.m_fHuaGuanInArea[hang - 1], modulus = &w.m_fHuaGuanInE[hang - 1];
  else if (hang > in && hang <= in + w.m_nHuaGuanTopNum) area = &w.m_fHuaGuanOutArea[hang - in - 1], modulus = &w.m_fHuaGuanOutE[hang - in - 1];
  if (area) {
    if (lie == 2 && *area <= 0) *area = 10;
    if (lie == 3 && *modulus <= 0) *modulus = 200000;
  }
  RowsChanged(*this);
}

int CTabWeiYiChaoZai::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  static const int kCols[] = {0, 30, 100, 170, 240, 310, 390, 450, 530, -1};
  static const char* const kTitles[] = {"序号", "类型", "超载值(kPa)", "作用深度(m)", "作用宽度(m)", "距坑边距离(m)", "形式", "作用阶段"};
  IniEasyTable(0, 0, kCols, kTitles);
  auto fixed = [&](int r, int c, const CString& text) { AddText(r, c, "%s", text.GetString())->SetState(ETCELL_STATE_READONLY); };
  for (int i = 0; i < w.m_nLoadNum; ++i) {
    const CLoad& q = w.m_Load[i];
    const int r = i + 1;
    AddText(r, 1, "%d", r);
    fixed(r, 2, G_strLoadType[std::clamp(q.m_nType, 0, 3)]);
    CString t;
    t.Format("%.1f", q.m_fValue);
    fixed(r, 3, t);
    const float v[] = {q.m_fDepth, q.m_fWidth, q.m_fDistance};
    for (int c = 4; c <= 6; ++c) {
      t.Format("%.3f", v[c - 4]);
      fixed(r, c, q.m_nType == 0 ? CString("---") : t);
    }
    fixed(r, 7, q.m_nType == 1 ? G_strTiaoJiJuJi[std::clamp(q.m_nForm, 0, 1)] : CString("---"));
    GetCell(r, 7)->SetTiShi("考虑基坑附近建筑物的影响，分别模拟条形基础和矩形基础。");
    w.m_nLoadStage[i] = std::clamp(w.m_nLoadStage[i], 0, 1);
    AddInt(r, 8, &w.m_nLoadStage[i], 2, G_strLoadJieDuan)
        ->SetTiShi("    开挖前指基坑开挖前超载已经存在，\n由其引起的地基变形已经结束。\n    开挖后指基坑开挖后或开挖过程中才\n出现的超载。");
  }
  SetHangNum(w.m_nLoadNum);
  return 1;
}

void CTabWeiYiChaoZai::AfterDataChange(int, int) { RowsChanged(*this); }

BEGIN_MESSAGE_MAP(CWeiYiDlg, CDialog)
ON_BN_CLICKED(CWeiYiDlg::IDC_CALC, OnCalc)
ON_BN_CLICKED(CWeiYiDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CWeiYiDlg::IDC_COMPARE, OnCompareNoNails)
ON_BN_CLICKED(CWeiYiDlg::IDC_HIDEMESH, OnHideUndeformed)
ON_MESSAGE(nailer_tables::kTableUpdate, OnTableUpdate)
ON_MESSAGE(nailer_tables::kSketchUpdate, OnSketchUpdate)
END_MESSAGE_MAP()

void CWeiYiDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "土钉支护位移计算";
  l.absolute = true;
  l.size = CSize(900, 620);
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(12, 12, 480, 560));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(488, 12, 888, 42));
  l.Place(CtlKind::Frame, IDC_PARAMS, "", CRect(488, 48, 888, 250));
  l.Place(CtlKind::Static, IDC_STATIC, "锚杆参数", CRect(488, 256, 684, 276));
  l.Place(CtlKind::Frame, IDC_ANCHORS, "", CRect(488, 278, 684, 410));
  l.Place(CtlKind::Static, IDC_STATIC, "花管参数", CRect(692, 256, 888, 276));
  l.Place(CtlKind::Frame, IDC_PIPES, "", CRect(692, 278, 888, 410));
  l.Place(CtlKind::Static, IDC_STATIC, "超载", CRect(488, 416, 888, 436));
  l.Place(CtlKind::Frame, IDC_LOADS, "", CRect(488, 438, 888, 560));
  l.Place(CtlKind::Check, IDC_COMPARE, "与无土钉对照", CRect(12, 576, 160, 600));
  l.Place(CtlKind::Check, IDC_HIDEMESH, "不显示原图", CRect(170, 576, 300, 600));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(698, 574, 788, 602));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(798, 574, 888, 602));
}

CWeiYiDlg::CWeiYiDlg(CTDQData& data, CWnd* parent) : CDialog(IDD, parent), m_data(data) {
  m_calc.m_pData = &m_data;
  m_calc.m_pFem->m_pData = &m_data;
  m_calc.m_bMeshed = 0;
  m_calc.m_bResult = 0;
}

BOOL CWeiYiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_dxfWnd, IDC_SKETCH, SW_SHOW);
  m_tab.InsertItem(0, "基本");
  m_tabCanShu.m_pData = m_tabGanJian.m_pData = m_tabHuaGuan.m_pData = m_tabChaoZai.m_pData = &m_data;
  CreateEasyTable(this, &m_tabCanShu, IDC_PARAMS, 5);
  CreateEasyTable(this, &m_tabGanJian, IDC_ANCHORS, 5);
  CreateEasyTable(this, &m_tabHuaGuan, IDC_PIPES, 5);
  CreateEasyTable(this, &m_tabChaoZai, IDC_LOADS, 5);
  ShowDrawing();
  return TRUE;
}

void CWeiYiDlg::BuildDrawing() {
  auto dxf = std::make_unique<CBase_SGT>();
  dxf->New_MemDxf();
  dxf->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  dxf->Write_Tables();
  m_data.Calculate_PoDianZuoBiao();
  m_data.Calculate_NailerZuoBiao();
  if (!m_calc.m_bMeshed) {
    m_calc.FormPoly();
    m_calc.Draw_Poly(*dxf);
  } else if (m_calc.m_bResult) {
    m_calc.Draw_Tri_Result(*dxf);
    if (m_bRunComplete) {
      CString file;
      file.Format("%s%s", G_strWorkPath.GetString(), m_data.GetDxfFileName(4).GetString());
      dxf->Write_MemDxf_To_File(file);
    }
  } else {
    m_calc.Draw_Tri(*dxf);
  }
  m_dxfWnd.SetDxf(dxf.get());
  m_pDxf = std::move(dxf);
}

void CWeiYiDlg::ShowDrawing(bool fit) {
  BuildDrawing();
  if (!m_dxfWnd.m_hWnd) return;
  if (fit) m_dxfWnd.All();
  else {
    m_dxfWnd.Invalidate(TRUE);
    m_dxfWnd.UpdateWindow();
  }
}

void CWeiYiDlg::OnCalc() {
  CWnd* calc = GetDlgItem(IDC_CALC);
  auto done = [&] {
    if (calc) calc->EnableWindow(TRUE);
    QApplication::restoreOverrideCursor();
  };
  if (calc) calc->EnableWindow(FALSE);
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  m_bRunComplete = false;
  tell_error(11, "------------------------");
  tell_error(12, "开始计算：");
  // First step: the ground before the excavation, the pit soil in place.
  CFemNailer& fem = *m_calc.m_pFem;
  fem.m_bBeforeDig = 1;
  m_calc.m_bMeshed = 0;
  ShowDrawing();
  if (!m_calc.Calculate()) {
    tell_error(303, "计算出错,请检查输入数据！");
    done();
    return;
  }
  if (JS_ERROR_CODE) {
    tell_error(13, "计算中断");
    done();
    return;
  }
  tell_error(13, "第一步计算完成");
  ShowDrawing();
  // Second step: the ground left after the excavation, with and without its reinforcement.
  fem.m_bBeforeDig = 0;
  m_calc.m_bMeshed = 0;
  ShowDrawing();
  if (m_calc.Calculate()) {
    if (JS_ERROR_CODE) {
      tell_error(13, "计算中断");
    } else {
      m_bRunComplete = true;
      tell_error(13, "全部计算完成");
    }
    tell_error(14, "=======================");
    ShowDrawing();
    tell_error(-9999, "");
  } else {
    tell_error(303, "计算出错,请检查输入数据！");
  }
  done();
}

void CWeiYiDlg::OnCompareNoNails() {
  m_calc.m_pFem->m_bShowCompare = !m_calc.m_pFem->m_bShowCompare;
  // The switches compare the same spot: the view stays where it was zoomed.
  ShowDrawing(false);
}

void CWeiYiDlg::OnHideUndeformed() {
  m_calc.m_pFem->m_bShowMesh = !m_calc.m_pFem->m_bShowMesh;
  ShowDrawing(false);
}

LRESULT CWeiYiDlg::OnTableUpdate(WPARAM, LPARAM) {
  m_tabCanShu.UpdateTable();
  m_tabGanJian.UpdateTable();
  m_tabHuaGuan.UpdateTable();
  m_tabChaoZai.UpdateTable();
  return 0;
}

LRESULT CWeiYiDlg::OnSketchUpdate(WPARAM, LPARAM) {
  if (m_data.m_bChanged) m_calc.m_bMeshed = 0;
  ShowDrawing();
  return 0;
}
