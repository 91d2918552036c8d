// The dialogs the design dialog's pages open: the load combinations, the
// at-rest earth-pressure coefficient, the deep sliding surfaces and the help
// texts of the parameter pages. Each edits the item's current data set in
// place, so what was typed stays however the dialog is left.
#pragma once

#include <string>

#include "dialogs/DamTables.h"
#include "mfc/gui/afxgui.h"

// ---- load combinations -----------------------------------------------------------------

class CDlgJBCS_HZZH_EX : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 304, IDC_NAME_GRID = 1041, IDC_COEF_GRID = 1042, IDC_ACTION_GRID = 1043, IDC_WATER_GRID = 1044,
         IDC_ADD = 1045, IDC_DELETE = 1046, IDC_CLOSE = 1047, IDC_LIST_GRID = 1090, IDC_COEF_LABEL = 2001 };
  // The name goes into the item file's lines as GBK, into a buffer of this size.
  static constexpr int kNameBuffer = 100;

  explicit CDlgJBCS_HZZH_EX(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  // Rebuilds every cell of one of the five grids; the details show labels
  // only while the current index names no combination. 1.
  int FillTable(CDamTableWnd* grid);
  void OnAddCombination();
  void OnDeleteCombination();
  void OnOK() override { EndDialog(IDOK); }
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnRowSelected(WPARAM, LPARAM);
  // No cell here redraws the sketch; a notice that does is handed up past the owner.
  LRESULT OnSketchChanged(WPARAM, LPARAM);

  // The data set whose combinations the dialog edits (not owned); set before it runs.
  CDamData* m_pData = nullptr;
  // The combination the details show, from 0.
  int m_nCurrent = 0;
  CDamTableWnd m_list, m_name, m_coef, m_actions, m_water;
};

// ---- at-rest earth-pressure coefficient ------------------------------------------------

class CAtRestCoefDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 302, IDC_GRID = 1080, IDC_OK = 1081, IDC_CANCEL = 1082, IDC_CAPTION = 1084, IDC_TABLE_PICTURE = 1085, IDC_PHI_PICTURE = 1088,
         IDC_POISSON_PICTURE = 1089 };
  explicit CAtRestCoefDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  int FillTable(CDamTableWnd* grid);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  // The formula (or the table) of a method; another value changes nothing.
  void ShowFormula(int method);
  int Side() const { return m_nSide; }

  // The data set whose coefficients the dialog works on (not owned), and the
  // side: 0 upstream, 1 downstream. Both set before it runs.
  CDamData* m_pData = nullptr;
  int m_nSide = 0;
  CDamTableWnd m_grid;
};

// ---- deep sliding surfaces -------------------------------------------------------------

class CDeepSlideDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 287, IDC_GEOMETRY = 1037, IDC_STRENGTH = 1039, IDC_OK = 1040, IDC_ADD = 1041, IDC_DELETE = 1042,
         IDC_GEOMETRY_NOTE = 1043, IDC_FORCE_NOTE = 1044 };
  explicit CDeepSlideDlg(CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  int FillTable(CDamTableWnd* grid);
  void OnAddSurface();
  void OnDeleteSurface();
  void OnClose() { EndDialog(IDOK); }
  // Keeps both grids on the same surface.
  LRESULT OnRowChanged(WPARAM, LPARAM);
  // The design dialog refreshes the object it keeps with its pages; the dialog
  // reloads its grids whenever it runs, so there is nothing to bring up to date.
  void Refresh() {}

  // The data set whose surfaces the dialog edits (not owned); set before it runs.
  CDamData* m_pData = nullptr;
  CDamTableWnd m_geometry, m_strength;
};

// ---- help of the parameter pages -------------------------------------------------------

class QImage;
class QLabel;

// The pictures that explain a page's values, drawn by the program.
namespace dam_pictures {
enum : int {
  kSectionPicture = 216,    // one layer of the profile: h, the slopes 1:m1 and 1:-m2
  kExtraLoadPicture = 232,  // the crest with a concentrated and a distributed load
};
// Picture id drawn on white at the size given; a blank image for another id.
QImage Draw(int picture, int width, int height);
}  // namespace dam_pictures

// A help dialog that shows one picture and closes with its "确定".
class CDamPictureDlg : public CDialog {
 public:
  enum { IDC_PICTURE = 1001 };
  CDamPictureDlg(UINT templateId, const char* caption, int picture, CSize size, CRect pictureRect, UINT okId,
                 CRect okRect, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  // The picture as shown; null before the dialog is initialised.
  QLabel* Picture() const { return m_pPicture; }
  int PictureId() const { return m_nPicture; }
  UINT OkId() const { return m_nOkId; }

 private:
  std::string m_caption;
  int m_nPicture;
  CSize m_size;
  CRect m_pictureRect, m_okRect;
  UINT m_nOkId;
  QLabel* m_pPicture = nullptr;
};

// The section page's help: one layer of the profile with h and both slopes.
class CSectionHelpDlg : public CDamPictureDlg {
 public:
  enum { IDD = 289, IDC_OK = 1049 };
  explicit CSectionHelpDlg(CWnd* parent = nullptr);
};

// The additional-load page's help: the crest with a concentrated and a distributed load.
class CExtraLoadHelpDlg : public CDamPictureDlg {
 public:
  enum { IDD = 291, IDC_OK = 1052 };
  explicit CExtraLoadHelpDlg(CWnd* parent = nullptr);
};

// What a page's values mean, in words where the picture used to be.
class CDamHelpDlg : public CDialog {
 public:
  enum { IDC_TEXT = 1001 };
  CDamHelpDlg(const char* caption, const char* text, CWnd* parent = nullptr, UINT templateId = 290,
              UINT closeId = IDOK);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;

  std::string m_caption, m_text;
  UINT m_nClose;
};

// The uplift page's help: the drainage elements and the distances that place them.
class CUpliftHelpDlg : public CDamHelpDlg {
 public:
  enum { IDD = 292, IDC_CLOSE = 1053 };
  explicit CUpliftHelpDlg(CWnd* parent = nullptr);
};

// The equipment page's help: how an item's load and position are measured.
class CEquipmentHelpDlg : public CDamHelpDlg {
 public:
  enum { IDD = 290, IDC_CLOSE = 1051 };
  explicit CEquipmentHelpDlg(CWnd* parent = nullptr);
};
