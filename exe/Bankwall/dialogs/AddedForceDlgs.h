// The custom loads of a gravity-type wall and the two dialogs that compute one:
// the passive earth pressure in front of the wall and the seepage pressure of
// the water flowing through the sliding wedge behind it.
//
// Choices:
// - The seepage wedge closes where the water surface meets the rupture plane
//   behind the wall. A gradient angle α above β' is refused; so is one above
//   90° − β' (β' being measured from the vertical), which reaches the plane
//   only in front of the wall: both with "水力坡降大于破裂面角度" rather than
//   a wrong wedge.
// - The stored gradient direction is the wall's first auxiliary segment with
//   its "set" flag (the fields the model keeps and no calculation reads).
#pragma once

#include "dialogs/BankwallTables.h"
#include "mfc/gui/afxgui.h"

// The number of custom loads (at most five).
class CCustomLoadCountTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// One row per custom load: point of action, value, angle and remark.
class CCustomLoadTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// One computed force: point, value and angle; shown greyed until calculated.
class CAddedForceTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
  CDTQ_WaiLi* m_pForce = nullptr;
  int m_nCalculated = 0;
};

class CPassivePressureParamTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
  CEp* m_pEp = nullptr;
};

class CCustomLoadsDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32523, IDC_PASSIVE = 1012, IDC_LIST = 1013, IDC_DYNAMIC = 1014, IDC_COUNT = 1015 };
  explicit CCustomLoadsDlg(CJPDTQ_Base* model, CWnd* parent = nullptr) : CDialog(IDD, parent), m_pModel(model) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnPassive();
  void OnDynamic();
  LRESULT OnRefresh(WPARAM, LPARAM);
  LRESULT OnChanged(WPARAM, LPARAM);
  CJPDTQ_Base* m_pModel;
  CCustomLoadCountTable m_tabCount;
  CCustomLoadTable m_tabList;

 private:
  bool Has(const char* name) const;
};

class CPassivePressureDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 139, IDC_CALC = 3, IDC_PARAMS = 1011, IDC_FORCE = 1012 };
  explicit CPassivePressureDlg(CJPDTQ_Base* model, CWnd* parent = nullptr) : CDialog(IDD, parent), m_pModel(model) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  // "计算": the force from the front soil; 1.
  int Calculate();
  CJPDTQ_Base* m_pModel;
  CEp m_Ep;
  CDTQ_WaiLi m_Force;
  int m_nCount = 0;
  CPassivePressureParamTable m_tabParams;
  CAddedForceTable m_tabForce;
};

class CDynamicWaterPressureDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 171, IDC_CALC = 1067, IDC_INPUT = 1068, IDC_FORCE = 1023 };
  explicit CDynamicWaterPressureDlg(CJPDTQ_Base* model, CWnd* parent = nullptr)
      : CDialog(IDD, parent), m_pModel(model), m_input(100, 100) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  // The defaults of the two angles from the wall.
  void InitAngles();
  // "计算": 1 with the force, 0 with the message when the wedge cannot be formed.
  int Calculate();
  CJPDTQ_Base* m_pModel;
  CDTQ_WaiLi m_Force;
  CAddedForceTable m_tabForce;
  CEasyInput m_input;
  float m_fAlpha = 15, m_fBeta = 35;
};
