// The input grids of the editor's tables and of one distributed load.
#pragma once

#include <array>
#include <functional>

#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/dialog.h"
#include "model/JMData.h"

// The values of one load: its direction mode, the angle (modes 3 and 4) and
// both intensities. The grid edits the load it is given; the caller hands it
// a copy and keeps it on OK.
class CTabFenBuHeZai : public CEasyInput {
 public:
  explicit CTabFenBuHeZai(CJMFenBuHeZai* load) : CEasyInput(100, 170), m_pLoad(load) {}
  int ReSetCellData() override;
  CJMFenBuHeZai* m_pLoad;
};

// Dialog 136 "添加分布荷载": the load's grid and 确定. Esc closes it as 确定
// does, and both keep what was typed, an edit still open included.
class CDlgFenBuHeZai : public CDialog {
 public:
  enum : UINT { IDD = 136, IDC_GRID = 1014 };
  explicit CDlgFenBuHeZai(CJMFenBuHeZai* load) : CDialog(IDD), m_grid(load) {}
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void OnCancel() override { EndDialog(IDOK); }
  BOOL DestroyWindow() override;
  CTabFenBuHeZai m_grid;
};

// Runs the load dialog on a fresh load: the edited copy takes the load's place
// in the same undo step as its creation. 0 when there is no load.
int EditNewLoad(CJMData& model, CJMFenBuHeZai* load);

// The material table: name, colour, unit weights, cohesion and friction angle
// per row. Values are typed into copies and written back after each change.
class CTabCaiLiao : public CEasyTableWnd {
 public:
  explicit CTabCaiLiao(CJMData* data) : m_pData(data) {}
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  CJMData* m_pData;

 private:
  std::array<CString, CJMData::kMaxCaiLiao> m_names;
  std::array<std::array<float, 4>, CJMData::kMaxCaiLiao> m_values{};
};

// The colours the material dialog's picker offers; the chosen one in m_colour.
class CColourChoiceDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT { IDD = 159, IDC_FIRST = 1100 };
  static constexpr int kCount = 16;
  static const COLORREF kColours[kCount];
  explicit CColourChoiceDlg(COLORREF current) : CDialog(IDD), m_colour(current) {}
  void BuildLayout(CDialogLayout& layout) override;
  void OnChoose(UINT id);
  COLORREF m_colour;
};

// The colour picker over a push button of a dialog: the button shows the
// colour; a click offers the colours, and a colour chosen is told to the
// dialog by the notification 0x7EC with the button's id and the colour.
class CColourPickerXP {
 public:
  enum : UINT { WM_COLOUR_CHOSEN = 0x7EC };
  // Binds the picker to the dialog's button `id`; 0 when the dialog has none.
  int Attach(CWnd* dialog, UINT id);
  void SetColor(COLORREF colour);
  COLORREF GetColor() const { return m_colour; }
  // Offers the colours, the shown one first chosen; 1 when one was chosen and told.
  int Pick();
  CWnd* m_pDialog = nullptr;
  UINT m_nID = 0;
  COLORREF m_colour = 0;
};

// Dialog 134 "土层定义": the material grid with 增加材料, 删除材料 and 退出 (hides it),
// and the colour picker of the current row. Choosing a row starts picking the
// regions that are to take that material.
class CDlgCaiLiao : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT { IDD = 134, IDC_GRID = 1006, IDC_ADD = 1007, IDC_COLOUR = 1008 };
  // The picker's message that a colour was chosen.
  enum : UINT { WM_COLOUR_CHOSEN = CColourPickerXP::WM_COLOUR_CHOSEN };
  explicit CDlgCaiLiao(CJMData* data) : CDialog(IDD), m_grid(data) {}
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnAdd();
  void OnColour();
  LRESULT OnCurrentRow(WPARAM row, LPARAM);
  // The picker told a choice; the colour taken is the one the picker holds.
  LRESULT OnColourChosen(WPARAM id, LPARAM);
  // Puts the colour picker beside the current row, showing that material's colour.
  void PlacePicker();
  CTabCaiLiao m_grid;
  CColourPickerXP m_colourPicker;  // on control 1008
  int m_nCaiLiao = 0;  // the chosen material
  std::function<void(int material)> m_onPickRegions;
  std::function<void()> m_onHide;
};

// The reinforcement-type table: type, spacing, bond, tensile force and the
// direction the force acts in, per row.
class CTabJinDai : public CEasyTableWnd {
 public:
  explicit CTabJinDai(CJMData* data) : m_pData(data) {}
  int ReSetCellData() override;
  CJMData* m_pData;
};

// Dialog 158 "支护材料定义" over the reinforcement types; OK and Cancel hide it.
class CDlgJinDai : public CDialog {
 public:
  enum : UINT { IDD = 158, IDC_GRID = 1015 };
  explicit CDlgJinDai(CJMData* data) : CDialog(IDD), m_grid(data) {}
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void OnOK() override { ShowWindow(SW_HIDE); }
  void OnCancel() override { ShowWindow(SW_HIDE); }
  CTabJinDai m_grid;
};
