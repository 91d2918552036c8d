// The pile's calculation model chosen by picture: the cover soil in front of the
// pile (springs or load) and, where the model offers it, the earth pressure
// behind it. The opener takes the two choices on OK.
#pragma once

#include <memory>

#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/afxgui.h"

class CCapdesignData;

class CZmCalcModelDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 1003, IDC_COVER = 2089, IDC_PRESSURE = 2091, IDC_PRESSURE_LABEL = 2092 };
  explicit CZmCalcModelDlg(CCapdesignData* model, CWnd* parent = nullptr);

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  LRESULT OnPictureChosen(WPARAM wp, LPARAM lp);
  LRESULT OnTableUpdate(WPARAM, LPARAM) { return 1; }
  // The earth-pressure pictures of a cover-soil model: zero, general, rectangular.
  static const int* PressurePictures(int coverModel);

  CEasyBmpSel& Cover() { return m_cover; }
  CEasyBmpSel& Pressure() { return m_pressure; }
  int PressureChoices() const { return m_nMax == 0 ? 0 : m_nMax == 1 ? 2 : 3; }
  int m_nFuTu;
  int m_nZhuangHou;

 private:
  void SetPressurePictures();
  CCapdesignData* m_pData;
  int m_nMax;
  CEasyBmpSel m_cover, m_pressure;
  // The pictures' image files and the lookup they are lent through, while the dialog lives.
  std::shared_ptr<void> m_pictures;
};
