// How the square pile's longitudinal bars were cut off, shown layer by layer on
// one drawing: the moment envelopes and the bars' resistances, then the cut-off
// with anchorage and extension, then the bars grouped by length. Back side to
// the right of the pile, face side mirrored to the left; metres down the pile,
// moments in 10³ kN·m.
#pragma once

#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

class CCapdesignData;
class CCutsteel;

class CCutSteelProcessDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32532, IDC_NEXT = 2075, IDC_DRAWING = 2076 };
  CCutSteelProcessDlg(CCapdesignData* model, const CCutsteel* back, const CCutsteel* face, CWnd* parent = nullptr);
  ~CCutSteelProcessDlg() override;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnNext();
  LRESULT OnRedraw(WPARAM, LPARAM);

  int Step() const { return m_nStep; }
  CBase_SGT* Canvas() const { return m_pCanvas.get(); }

 private:
  // Adds a layer (0 frame, 1 cut-off, 2 groups) to the canvas and shows it.
  void DrawLayer(int layer);
  void Show();
  void DrawFrame(const CCutsteel& c, float sign);
  void DrawCutOff(const CCutsteel& c, float sign);
  void DrawGroups(const CCutsteel& c, float sign);
  bool Seismic() const;

  CCapdesignData* m_pModel;
  const CCutsteel* m_pBack;
  const CCutsteel* m_pFace;
  int m_nStep = 0;
  std::unique_ptr<CBase_SGT> m_pCanvas;
  CDxfWnd m_view;
};
