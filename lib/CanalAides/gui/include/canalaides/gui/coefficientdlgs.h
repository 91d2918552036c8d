// The coefficient dialogs the hydraulics program opens from the buttons
// beside its input cells: five reference dialogs that show a picture to read
// a coefficient from, and the trash-rack dialog that computes the rack's loss
// coefficient from its bars.
//
// Choices:
// - The pictures are drawings (canalaides/coefficientpictures.h) shown in a
//   drawing view that fits them to the dialog; the bar shapes of the trash-rack
//   table are lent to the grids as images while a trash-rack dialog exists.
// - The reference dialogs have no button: the user closes them.
// - The trash-rack table edits the part it is given, as the user types; the
//   caller hands it a copy and keeps the copy only when the dialog ends with OK.
#pragma once

#include <map>
#include <memory>

#include "canalaides/coefficientdialogs.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/afxgui.h"

class CBase_SGT;

// A dialog showing one reference picture.
class CCoefficientPictureDlg : public CDialog {
 public:
  enum { IDC_PICTURE_VIEW = 3000 };
  ~CCoefficientPictureDlg() override;
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  // The number of the picture shown, and the drawing.
  int PictureId() const { return m_nPicture; }
  const DXF* Picture() const;
  CDxfWnd m_view;

 protected:
  // which: the row of kCoefficientDialogs.
  CCoefficientPictureDlg(int which, CWnd* parent);
  const CoefficientDialog& m_desc;
  int m_nPicture;
  std::unique_ptr<CBase_SGT> m_picture;
};

// "进口局部阻力系数"
class CDlgJinShuiKou : public CCoefficientPictureDlg {
 public:
  explicit CDlgJinShuiKou(CWnd* parent = nullptr) : CCoefficientPictureDlg(0, parent) {}
};

// "出水口局部阻力系数"
class CDlgChuShuiKou : public CCoefficientPictureDlg {
 public:
  explicit CDlgChuShuiKou(CWnd* parent = nullptr) : CCoefficientPictureDlg(1, parent) {}
};

// "粗糙系数n值"
class CDlgN : public CCoefficientPictureDlg {
 public:
  explicit CDlgN(CWnd* parent = nullptr) : CCoefficientPictureDlg(2, parent) {}
};

// "水的动力粘滞系数和运动粘滞系数"
class CDlgWaterMuNu : public CCoefficientPictureDlg {
 public:
  explicit CDlgWaterMuNu(CWnd* parent = nullptr) : CCoefficientPictureDlg(3, parent) {}
};

// "各种材料的等值粗糙高度K": a list of pipe materials, each showing its table.
class CDlgK : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 226, IDC_COM_K = 268, IDC_BMP = 241 };
  explicit CDlgK(CWnd* parent = nullptr);
  ~CDlgK() override;
  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSelchangeComK();
  int PictureId() const { return m_nPicture; }
  const DXF* Picture() const;

  CComboBox m_comK;
  CDxfWnd m_bmp;

 private:
  void ShowPicture(int id);
  int m_nPicture = 0;
  std::unique_ptr<CBase_SGT> m_picture;
};

// The trash-rack table: bar shape, bar width, bar spacing and inclination of
// the part it is given, edited in place.
class CTabLanWuShan : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

  CLanWuShan* m_pLanWuShan = nullptr;
  // The part's coefficient when the table was built.
  float m_fXi = 0;
};

// "拦污栅"
class CDlgLanWuShan : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 2114, IDC_TABLE = 2046, IDC_PICTURE = 2040 };
  explicit CDlgLanWuShan(CWnd* parent = nullptr);
  ~CDlgLanWuShan() override;
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  // Recomputes the part's coefficient from what the table holds.
  void OnOK() override;
  void OnCancel() override;
  void UpdateTable();
  // The table's notices go on to the window that owns the dialog's parent.
  LRESULT OnTableNeedRedraw(WPARAM, LPARAM);
  LRESULT OnTuNeedRedraw(WPARAM, LPARAM);
  const DXF* Picture() const;

  // The part to edit; set before the dialog runs.
  CLanWuShan* m_pLanWuShan = nullptr;
  CTabLanWuShan m_tab;
  CDxfWnd m_view;

 private:
  void CreateTabs();
  void PassOn(UINT message);
  std::unique_ptr<CBase_SGT> m_picture;
  class LentShapes;
  std::unique_ptr<LentShapes> m_shapes;
};
