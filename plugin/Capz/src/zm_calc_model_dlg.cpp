#include "capz/ZmCalcModelDlg.h"

#include "pilex/capdesign.h"

namespace {
constexpr UINT kPictureChosen = 0x1611;
constexpr UINT kTableUpdate = 0x1601;
const int kCoverPictures[] = {1011, 1004};
const int kSpringPressure[] = {1006, 1007, 1005};
const int kLoadPressure[] = {1009, 1010, 1008};
}  // namespace

BEGIN_MESSAGE_MAP(CZmCalcModelDlg, CDialog)
ON_MESSAGE(kPictureChosen, OnPictureChosen)
ON_MESSAGE(kTableUpdate, OnTableUpdate)
END_MESSAGE_MAP()

CZmCalcModelDlg::CZmCalcModelDlg(CCapdesignData* model, CWnd* parent)
    : CDialog(IDD, parent),
      m_nFuTu(model->m_nFuTuModel),
      m_nZhuangHou(model->m_nZhuangHouModel),
      m_pData(model),
      m_nMax(model->m_nZhuangHouMax) {}

const int* CZmCalcModelDlg::PressurePictures(int coverModel) {
  return coverModel == 0 ? kSpringPressure : kLoadPressure;
}

void CZmCalcModelDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "计算模型设置";
  l.absolute = true;
  // Without an earth-pressure choice the dialog holds the cover soil only; with
  // two choices it is narrower.
  const int narrower = m_nMax == 0 ? 165 : m_nMax == 1 ? 172 : 0;
  const int lower = m_nMax == 0 ? 270 : 0;
  l.size = CSize(344 - narrower, 370 - lower);
  l.Place(CtlKind::Static, IDC_STATIC, "桩前覆土模型", CRect(8, 8, 200, 26));
  l.Place(CtlKind::Frame, IDC_COVER, "桩前覆土模型", CRect(8, 28, 176, 90));
  if (m_nMax != 0) {
    l.Place(CtlKind::Static, IDC_PRESSURE_LABEL, "桩后土压力模型", CRect(8, 100, 200, 118));
    l.Place(CtlKind::Frame, IDC_PRESSURE, "桩后主动土压力模型", CRect(8, 120, 336 - narrower, 300));
  }
  l.Place(CtlKind::Button, IDOK, "确定", CRect(150 - narrower / 2, 320 - lower, 220 - narrower / 2, 348 - lower));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(230 - narrower / 2, 320 - lower, 300 - narrower / 2, 348 - lower));
}

BOOL CZmCalcModelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_cover.SetData(&m_nFuTu, kCoverPictures, 2, 2);
  CreateEasyTable(this, &m_cover, IDC_COVER, 5);
  if (m_nMax != 0) {
    SetPressurePictures();
    CreateEasyTable(this, &m_pressure, IDC_PRESSURE, 5);
  }
  return TRUE;
}

void CZmCalcModelDlg::SetPressurePictures() {
  const int n = PressureChoices();
  m_pressure.SetData(&m_nZhuangHou, PressurePictures(m_nFuTu), n, n);
}

LRESULT CZmCalcModelDlg::OnPictureChosen(WPARAM, LPARAM) {
  if (m_nMax != 0) {
    SetPressurePictures();
    m_pressure.UpdateTable();
  }
  return 1;
}
