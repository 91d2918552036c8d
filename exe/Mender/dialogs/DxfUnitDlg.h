// The unit a DXF drawing was made in, asked before its lines are taken: the
// factor that turns drawing units into metres. The engineer's own factor is
// typed only under "其他单位"; the named units set theirs.
#pragma once

#include "mfc/gui/afxgui.h"

class CDxfUnitDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 237, IDC_UNIT = 1111, IDC_FACTOR = 1112 };
  static constexpr const char* kUnits[4] = {"m", "mm", "cm", "其他单位"};

  explicit CDxfUnitDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnUnitChanged();

  CComboBox m_unit;
  float m_fBiLi = 0.0f;  // metres per drawing unit
};
