// The soil-sample dialog: the samples of one layer and the compression curve of
// the sample in work.
#include "dialogs/SoilSampleDlg.h"

#include "drawkit3d/base_sgt.h"
#include "dialogs/DesignPages.h"
#include "settlement/SettlementCalc.h"

CString SampleCurveTitle(CSoftSoilData* item, int layer) {
  const int method = item ? item->m_nSettleMethod : 0;
  const char* curve = "e-p曲线";
  switch (method) {
    case 1: curve = "e-lgp曲线"; break;
    case 2: curve = item && item->UsesFullLayerReport() ? "Es-p曲线" : "e-p,Es-p曲线"; break;
    case 3: curve = "e-p,av-p曲线"; break;
    default: break;
  }
  CString title;
  if (layer < 0) title.Format("%s(浅层处置)", curve);
  else title.Format("%s(土层 %d)", curve, layer);
  return title;
}

BEGIN_MESSAGE_MAP(CSoilSampleDlg, CDialog)
ON_BN_CLICKED(IDC_ADD, OnAdd)
ON_BN_CLICKED(IDC_REMOVE, OnRemove)
ON_MESSAGE(WM_TABLE_REFRESH, OnItemData)
ON_MESSAGE(WM_TABLE_CHANGED, OnSketch)
ON_MESSAGE(WM_TABLE_CURROW, OnCurRow)
END_MESSAGE_MAP()

CSoilSampleDlg::CSoilSampleDlg(CSoftSoilData* item, int layer, CFenbedTuCeng* record, CWnd* parent)
    : CDialog(IDD, parent), m_pItem(item), m_nLayer(layer), m_pLayer(record) {}

CSoilSampleDlg::~CSoilSampleDlg() {
  m_DxfWnd.SetDxf(nullptr);
  delete m_pDxf;
}

void CSoilSampleDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "请输入当前土层原始取样检测指标";
  l.absolute = true;
  l.size = CSize(980, 620);
  l.Place(CtlKind::Static, IDC_TEXT,
          "本界面的参数为描述本层土的性质:\n    各个土层的参数（物理力学指标）宜用工程地质勘察报告提供的经过统计后的推荐值；"
          "e~p曲线用土层综合的试验曲线。此时，取样深度无实际意义。\n    若无统计数据时，应交互该土层的所有取样的试验数据和"
          "试验曲线，由软件自动进行数学平均后取用。e~p曲线按各个样点代表范围采用。",
          CRect(10, 8, 970, 78));
  l.Place(CtlKind::Frame, IDC_SAMPLES, "", CRect(10, 84, 970, 300));
  l.Place(CtlKind::Frame, IDC_RESULTS, "", CRect(10, 308, 420, 570));
  l.Place(CtlKind::Frame, IDC_DRAWING, "", CRect(430, 308, 970, 570));
  l.Place(CtlKind::Button, IDC_ADD, "增加取样点", CRect(10, 580, 130, 610));
  l.Place(CtlKind::Button, IDC_REMOVE, "删除取样点", CRect(140, 580, 260, 610));
  l.Place(CtlKind::Button, IDOK, "返回", CRect(870, 580, 970, 610));
}

BOOL CSoilSampleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pSample = m_pLayer && m_pLayer->SampleCount() > 0 ? &m_pLayer->m_aSamples[0] : nullptr;
  m_SampleTable.m_pData = m_pItem;
  m_SampleTable.m_pLayer = m_pLayer;
  CreateEasyTable(this, &m_SampleTable, IDC_SAMPLES, 5);
  m_ResultTable.m_pData = m_pItem;
  m_ResultTable.m_pSample = m_pSample;
  CreateEasyTable(this, &m_ResultTable, IDC_RESULTS, 5);
  m_DxfWnd.m_crBackground = 0x000000;
  CreateDxfWnd(this, &m_DxfWnd, IDC_DRAWING, 5);
  Redraw();
  return TRUE;
}

void CSoilSampleDlg::Redraw() {
  m_DxfWnd.SetDxf(nullptr);
  delete m_pDxf;
  CBase_SGT* pen = NewMemDxf();
  m_pDxf = pen;
  m_nCurvesDrawn = 0;
  const int r = m_SampleTable.GetCurHang();
  if (m_pItem && m_pLayer && r >= 1 && r <= m_pLayer->SampleCount()) {
    const CFenbedTuCengSample& s = m_pLayer->m_aSamples[r - 1];
    const int n = s.m_nPressureNum;
    auto draw = [&](float ox, int kind, const float* values) {
      m_nCurvesDrawn += DrawCompressionCurve(ox, 0, pen, kind, s.m_fP, values, n);
    };
    switch (m_pItem->m_nSettleMethod) {
      case 0: draw(0, 0, s.m_fe); break;
      case 1: draw(0, 1, s.m_fe); break;
      case 2:
        if (!m_pItem->UsesFullLayerReport()) draw(0, 0, s.m_fe);
        draw(11000, 2, s.m_fav);
        break;
      case 3:
        draw(0, 0, s.m_fe);
        draw(11000, 3, s.m_fav);
        break;
      default: break;
    }
  }
  DrawSketchTitle(pen, SampleCurveTitle(m_pItem, m_nLayer));
  m_DxfWnd.SetDxf(m_pDxf);
  if (m_DxfWnd.m_hWnd) m_DxfWnd.All();
}

void CSoilSampleDlg::SelectCurrent() {
  if (!m_pLayer || m_pLayer->SampleCount() < 1) {
    m_pSample = nullptr;
  } else {
    int r = m_SampleTable.GetCurHang();
    if (r < 1) r = 1;
    if (r > m_pLayer->SampleCount()) r = m_pLayer->SampleCount();
    m_pSample = &m_pLayer->m_aSamples[r - 1];
  }
  m_ResultTable.m_pSample = m_pSample;
}

void CSoilSampleDlg::OnAdd() {
  if (!m_pLayer) return;
  const int work = m_pSample ? static_cast<int>(m_pSample - m_pLayer->m_aSamples.GetData()) : -1;
  const int n = m_pLayer->SampleCount();
  // A copy, not a reference: the array may move while it grows.
  CFenbedTuCengSample fresh = n > 0 ? m_pLayer->m_aSamples[n - 1] : CFenbedTuCengSample();
  m_pLayer->m_aSamples.Add(fresh);
  m_pSample = work >= 0 ? &m_pLayer->m_aSamples[work] : &m_pLayer->m_aSamples[0];
  m_ResultTable.m_pSample = m_pSample;
  if (m_SampleTable.m_hWnd) m_SampleTable.UpdateTable();
}

void CSoilSampleDlg::OnRemove() {
  if (!m_pLayer) return;
  const int n = m_pLayer->SampleCount();
  if (n <= 1) {
    AfxMessageBox("至少一个取样 !", MB_OK);
    return;
  }
  const int r = m_SampleTable.GetCurHang();
  if (r < 1 || r > n) return;
  m_pLayer->m_aSamples.RemoveAt(r - 1);
  if (m_SampleTable.m_hWnd) m_SampleTable.UpdateTable();
  SelectCurrent();
  if (m_ResultTable.m_hWnd) m_ResultTable.UpdateTable();
  Redraw();
}

LRESULT CSoilSampleDlg::OnCurRow(WPARAM, LPARAM lp) {
  if (lp != reinterpret_cast<LPARAM>(&m_SampleTable)) return 0;
  SelectCurrent();
  if (m_ResultTable.m_hWnd) m_ResultTable.UpdateTable();
  Redraw();
  return 0;
}

LRESULT CSoilSampleDlg::OnItemData(WPARAM, LPARAM) {
  Redraw();
  if (m_ResultTable.m_hWnd) m_ResultTable.UpdateTable();
  return 0;
}

LRESULT CSoilSampleDlg::OnSketch(WPARAM, LPARAM) {
  Redraw();
  return 0;
}

void CSoilSampleDlg::OnOK() {
  if (m_pNotify && m_pNotify->GetParent()) m_pNotify->GetParent()->SendMessage(WM_ITEMDATA_CHANGED, kPageCodeShallow, 0);
  EndDialog(IDOK);
}
