// The two picture windows beside the design dialog: the calculation legend of the
// wall type and the column calculation models of the pile-row and plate-rib walls.
// The pictures are drawn by the program (schematic figures), not loaded from files.
#pragma once

#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

class CPictureDlg : public CDialog {
 public:
  CPictureDlg(UINT id, UINT frame, const char* caption) : CDialog(id), m_nFrame(frame), m_strCaption(caption) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // Draws the picture of the wall type into the canvas; 0 when the type has none.
  virtual int Draw(CBase_SGT& canvas) = 0;
  int m_nTypeIndex = 0;
  CDxfWnd m_wndPicture;
  std::unique_ptr<CBase_SGT> m_pPicture;
  int m_nDrawn = 0;  // pictures drawn (for the tests)

 private:
  UINT m_nFrame;
  CString m_strCaption;
};

class CLegendDlg : public CPictureDlg {
 public:
  enum { IDD = 173, IDC_PICTURE = 8018 };
  CLegendDlg() : CPictureDlg(IDD, IDC_PICTURE, "计算图例") {}
  int Draw(CBase_SGT& canvas) override;
};

class CColumnMethodDlg : public CPictureDlg {
 public:
  enum { IDD = 175, IDC_PICTURE = 1071 };
  CColumnMethodDlg() : CPictureDlg(IDD, IDC_PICTURE, "立柱计算方法") {}
  int Draw(CBase_SGT& canvas) override;
};
