// The two picture windows beside the design dialog: the calculation legend of the
// wall type and the column calculation models of the pile-row and plate-rib walls.
// Both show a metafile from the "wmf" folder of the program folder.
#pragma once

#include <memory>

#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

class CPictureDlg : public CDialog {
 public:
  CPictureDlg(UINT id, UINT frame, const char* caption) : CDialog(id), m_nFrame(frame), m_strCaption(caption) {}
  void BuildLayout(CDialogLayout& l) override;
  // Loads the picture of the wall type; 0 after the message when it cannot be read.
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy) override;
  // The picture's file for the wall type ("" when the type has none).
  virtual CString PicturePath() const = 0;
  // The message of a missing picture, formatted with the program folder.
  virtual const char* MissingFormat() const = 0;
  int m_nTypeIndex = 0;  // 0 gravity … 6 lattice, set by the opener before Create
  CDxfWnd m_wndPicture;
  std::unique_ptr<CVrMetaFile> m_pPicture;

 private:
  UINT m_nFrame;
  CString m_strCaption;
};

class CLegendDlg : public CPictureDlg {
 public:
  enum { IDD = 173, IDC_PICTURE = 8018 };
  CLegendDlg() : CPictureDlg(IDD, IDC_PICTURE, "计算图例") {}
  CString PicturePath() const override;
  const char* MissingFormat() const override { return "在%swmf下找不到wmf文件"; }
};

class CColumnMethodDlg : public CPictureDlg {
 public:
  enum { IDD = 175, IDC_PICTURE = 1071 };
  CColumnMethodDlg() : CPictureDlg(IDD, IDC_PICTURE, "立柱计算方法") {}
  CString PicturePath() const override;
  const char* MissingFormat() const override { return "在%swmf下找不到LiZhuJiSuanMoXing_CK.wmf文件"; }
};
