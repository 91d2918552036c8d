// The finite-element displacement dialog.
#include "dialogs/WeiYiDlg.h"

#include <QApplication>
#include <QCursor>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "nalc/drawings.h"

using namespace nalc;

namespace {
const int kForm[] = {0, 180, 300, -1};
}

int CTabWeiYiCanShu::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  float* yx = m_pData->m_fYx;
  IniEasyTable(0, 0, kForm, nullptr);
  AddText(kDepthRatio, 1, "计算深度/开挖深度");
  AddFloat(kDepthRatio, 2, &yx[0])->SetLimit(1.001f, 5);
  AddText(kBottomRatio, 1, "计算坑底宽度/开挖深度");
  AddFloat(kBottomRatio, 2, &yx[1])->SetLimit(0.001f, 5);
  AddText(kTopRatio, 1, "计算坡顶宽度/开挖深度");
  AddFloat(kTopRatio, 2, &yx[2])->SetLimit(0.001f, 5);
  AddText(kMesh, 1, "单元剖分尺寸(m)");
  AddFloat(kMesh, 2, &yx[7])->SetLimit(0.001f, 1000);
  AddText(kScale, 1, "位移显示比例");
  AddFloat(kScale, 2, &yx[4])->SetLimit(0.001f, 1e6f);
  SetHangNum(kScale);
  return 1;
}

void CTabWeiYiCanShu::AfterDataChange(int hang, int) {
  m_bChanged = hang == kScale ? 0 : 1;
  Notify(true);
}

int CTabWeiYiGanJian::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kCols[] = {0, 50, 150, 250, -1};
  static const char* const kTitles[] = {"道号", "截面面积(cm2)", "弹性模量(MPa)"};
  IniEasyTable(0, 0, kCols, kTitles);
  for (int i = 0; i < m_pData->m_nMaoGanNum; ++i) {
    AddText(i + 1, 1, "%d", i + 1);
    AddFloat(i + 1, 2, &m_pData->m_fMaoGanYx[i][0], "%.2f")->SetLimit(0.001f, 1e6f);
    AddFloat(i + 1, 3, &m_pData->m_fMaoGanYx[i][1], "%g")->SetLimit(0.001f, 1e9f);
  }
  SetHangNum(m_pData->m_nMaoGanNum);
  return 1;
}

void CTabWeiYiGanJian::AfterDataChange(int, int) { Notify(true); }

BEGIN_MESSAGE_MAP(CWeiYiDlg, CDialog)
ON_BN_CLICKED(CWeiYiDlg::IDC_CALC, OnCalc)
ON_BN_CLICKED(CWeiYiDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CWeiYiDlg::IDC_COMPARE, OnCompareNoNails)
ON_MESSAGE(nailer_tables::kTableUpdate, OnTableUpdate)
ON_MESSAGE(nailer_tables::kSketchUpdate, OnSketchUpdate)
END_MESSAGE_MAP()

void CWeiYiDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "土钉支护位移计算";
  l.absolute = true;
  l.size = CSize(900, 560);
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(12, 12, 480, 500));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(488, 12, 888, 42));
  l.Place(CtlKind::Frame, IDC_PARAMS, "", CRect(488, 48, 888, 200));
  l.Place(CtlKind::Static, IDC_STATIC, "锚杆参数", CRect(488, 208, 888, 230));
  l.Place(CtlKind::Frame, IDC_ANCHORS, "", CRect(488, 232, 888, 500));
  l.Place(CtlKind::Check, IDC_COMPARE, "与无土钉对照", CRect(12, 516, 160, 540));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(698, 514, 788, 542));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(798, 514, 888, 542));
}

BOOL CWeiYiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_dxfWnd, IDC_SKETCH, SW_SHOW);
  m_tab.InsertItem(0, "基本");
  m_tabCanShu.m_pData = &m_data;
  m_tabGanJian.m_pData = &m_data;
  CreateEasyTable(this, &m_tabCanShu, IDC_PARAMS, 5);
  CreateEasyTable(this, &m_tabGanJian, IDC_ANCHORS, 5);
  ShowDrawing();
  return TRUE;
}

void CWeiYiDlg::ShowDrawing() {
  auto dxf = std::make_unique<CBase_SGT>();
  const CString file = G_strWorkPath + m_data.GetDxfFileName(4);
  if (m_bMesh && DrawDisplacement(m_result, file) && dxf->Read_FileDxf_To_Mem(file)) {
    // The result drawing, as written to the item's result file.
  } else {
    dxf = std::make_unique<CBase_SGT>();
    dxf->New_MemDxf();
    dxf->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    dxf->Write_Tables();
    dxf->SetCurStyle("HZ");
    m_data.Calculate_PoDianZuoBiao();
    m_data.Calculate_NailerZuoBiao();
    DrawWall(*dxf, m_data, 0, 0, 0);
  }
  m_dxfWnd.SetDxf(dxf.get());
  m_pDxf = std::move(dxf);
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
}

void CWeiYiDlg::OnCalc() {
  CWnd* calc = GetDlgItem(IDC_CALC);
  if (calc) calc->EnableWindow(FALSE);
  tell_error(11, "------------------------");
  tell_error(12, "开始计算：");
  m_bMesh = 0;
  ShowDrawing();
  {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    FeResult r = WallDisplacement(m_data, m_bCompare ? 0 : 1);
    QApplication::restoreOverrideCursor();
    if (r.ok) {
      m_result = std::move(r);
      m_bMesh = 1;
      m_tabCanShu.m_bChanged = 0;
      tell_error(13, "全部计算完成");
      tell_error(14, "=======================");
      ShowDrawing();
      tell_error(-9999, "");
    } else {
      tell_error(303, "计算出错,请检查输入数据！");
    }
  }
  if (calc) calc->EnableWindow(TRUE);
}

void CWeiYiDlg::OnCompareNoNails() {
  m_bCompare = !m_bCompare;
  // The result on screen belongs to the other model now.
  m_bMesh = 0;
  ShowDrawing();
}

LRESULT CWeiYiDlg::OnTableUpdate(WPARAM, LPARAM) {
  m_tabCanShu.UpdateTable();
  m_tabGanJian.UpdateTable();
  return 0;
}

LRESULT CWeiYiDlg::OnSketchUpdate(WPARAM, LPARAM) {
  if (m_tabCanShu.m_bChanged) m_bMesh = 0;
  ShowDrawing();
  return 0;
}
