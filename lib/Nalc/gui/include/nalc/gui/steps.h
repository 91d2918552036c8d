// The step dialogs of a detailed run: the local pull-out and the internal
// stability walked through the work conditions one at a time, each condition
// drawn and tabulated, and the choice of where the stability design starts its
// nail lengths. The dialogs only drive the wall's own calculations.
#pragma once

#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/afxgui.h"
#include "nalc/gui/placement.h"
#include "nalc/classic.h"
#include "nalc/fuhe_calc.h"
#include "nalc/slice.h"

namespace nalc {

// The nails of one work condition. Design: tensions, the length this condition
// needs, and the largest of those over the conditions stepped through (with its
// condition). Check: tensions, the given length (editable, 0 < L < 100 m), the
// resistances and factors.
class CTabJuBuKangLa : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  void DealChangeData(int hang, int lie, CString str) override;
  CTDQData* m_pData = nullptr;
  bool m_bDesign = true;
  const std::vector<StageNail>* m_pRows = nullptr;
  float m_fMaxLength[50] = {};
  int m_nMaxGK[50] = {};

 private:
  std::vector<float> m_shown;  // the values the cells show, bound by pointer
};

// The composite wall's rows of one work condition: its nails (design: the tension,
// 1.4 times it, the length this condition needs and the largest of those so far;
// check: the tension, the given length, editable, the resistances and factors) or,
// when the anchors take part in the local pull-out, its anchors.
class CTabChengZaiLi : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  void DealChangeData(int hang, int lie, CString str) override;
  CFuHeTDQData* m_pData = nullptr;
  bool m_bDesign = true, m_bAnchors = false;
  const std::vector<FuHeRowResult>* m_pRows = nullptr;
  float m_fMaxLength[50] = {};
  int m_nMaxGK[50] = {};

 private:
  std::vector<float> m_shown;
};

// Stage factors with their circles: rows 1..c (design) or every condition with
// "---" beyond c (check).
class CTabNeiBu_K : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  bool m_bDesign = true;
  const std::vector<NeiBuResult>* m_pStages = nullptr;  // [k - 1]
  const std::vector<float>* m_pK2 = nullptr;            // the composite wall's second factor, [k - 1]
  int m_nGK = 1, m_nCount = 1;

 private:
  std::vector<float> m_shown;
};

// The installed nails' lengths and tensions at the current condition, and the
// largest tension met so far with its condition. In a check the length is the
// nail's given length and may be retyped (≥ 0).
class CTabNeiBu_T : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  CTDQData* m_pData = nullptr;
  bool m_bDesign = true;
  const NeiBuResult* m_pStage = nullptr;
  int m_nNails = 0;
  float m_fMaxT[50] = {};
  int m_nMaxGK[50] = {};

 private:
  std::vector<float> m_shown;
};

// The proposed starting length of each nail for the stability design.
class CTabChuShiChangDu : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  CTDQData* m_pData = nullptr;
  float m_fLength[50] = {};
};

// What the step dialogs share: the current work condition, the drawing of it, the
// buttons "下一工况", restart and "下一步", and the tables' notifications.
class CStepDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDC_DRAW = 32520, IDC_NEXTSTEP = 32524, IDC_NEXTGK = 32525, IDC_GK = 32530,
    IDC_RESTART = 32531
  };
  CStepDlg(UINT id, CTDQData* data, CWnd* parent) : CDialog(id, parent), m_pData(data) {}
  BOOL OnInitDialog() override;
  // Work conditions the dialog walks through.
  virtual int Count() const = 0;
  int m_nGK = 1;
  CTDQData* m_pData;
  std::unique_ptr<CBase_SGT> m_pDxf;
  CDxfWnd m_wnd;

 protected:
  // The template's places: the dialog's size, the three buttons, the drawing, each
  // table with its id, and the work condition's label and number.
  struct Geometry {
    int cx, cy;
    DluBox next, restart, nextStep, draw;
    std::vector<std::pair<UINT, DluBox>> tables;
    DluBox label, number;
  };
  void Layout(CDialogLayout& l, const char* caption, const char* restart, const Geometry& g);
  std::vector<UINT> m_tableIds;
  UINT m_nDefaultId = 0;  // the template's default button, if it names one
  virtual void Start() = 0;  // the first condition, before the tables are created
  virtual void Refresh() = 0;
  virtual void Redraw() = 0;
  virtual void NextGK() = 0;
  virtual void Restart() = 0;
  virtual const char* ExitQuestion() const = 0;
  virtual const char* ExitCaption() const = 0;
  virtual std::vector<CEasyTableWnd*> Tables() = 0;
  std::unique_ptr<CBase_SGT> NewCanvas() const;
  void Show(std::unique_ptr<CBase_SGT> canvas);
  void ShowGK();
  void EnableNext(bool on);
  void OnNextGK() { NextGK(); }
  void OnRestart() { Restart(); }
  void OnNextStep();
  LRESULT OnTableNotify(WPARAM, LPARAM);
};

// Local pull-out design (32506) and check (32503), condition by condition.
class CJuBuKangLaStepDlg : public CStepDlg {
 public:
  CJuBuKangLaStepDlg(bool design, CTDQData* data, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  int Count() const override { return m_pData ? m_pData->GetNumGongKuang(1) : 1; }
  CTabJuBuKangLa m_table;
  std::vector<StageNail> m_rows;

 protected:
  void Start() override;
  void Refresh() override;
  void Redraw() override;
  void NextGK() override;
  void Restart() override;
  const char* ExitQuestion() const override;
  const char* ExitCaption() const override;
  std::vector<CEasyTableWnd*> Tables() override { return {&m_table}; }
  void Calculate();
  bool m_bDesign;
};

// The composite wall's bearing-capacity design (3009) and check (3008), condition
// by condition, nails and anchors.
class CChengZaiLiStepDlg : public CStepDlg {
 public:
  CChengZaiLiStepDlg(bool design, CFuHeTDQData* data, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  int Count() const override { return m_pData ? m_pData->GetNumGongKuang(1) : 1; }
  CTabChengZaiLi m_nails, m_anchors;
  std::vector<FuHeRowResult> m_rows;  // the current condition's

 protected:
  void Start() override;
  void Refresh() override;
  void Redraw() override;
  void NextGK() override;
  void Restart() override;
  const char* ExitQuestion() const override;
  const char* ExitCaption() const override;
  std::vector<CEasyTableWnd*> Tables() override { return {&m_nails, &m_anchors}; }
  void Calculate();
  bool m_bDesign;
  CFuHeTDQData* m_pFuHe;
};

class CJuBuKangLaSheJiDlg : public CJuBuKangLaStepDlg {
 public:
  explicit CJuBuKangLaSheJiDlg(CTDQData* data, CWnd* parent = nullptr) : CJuBuKangLaStepDlg(true, data, parent) {}
};
class CJuBuKangLaYanSuanDlg : public CJuBuKangLaStepDlg {
 public:
  explicit CJuBuKangLaYanSuanDlg(CTDQData* data, CWnd* parent = nullptr) : CJuBuKangLaStepDlg(false, data, parent) {}
};

// Where the stability design starts: 0 the minimum construction length, 1 the local
// pull-out design, 2 typed in (between the minimum and the maximum length).
class CChuShiChangDuDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32513, IDC_MIN = 32527, IDC_LOCAL = 32529, IDC_USER = 32543, IDC_TABLE = 32521 };
  explicit CChuShiChangDuDlg(CTDQData* data, CWnd* parent = nullptr) : CDialog(IDD, parent), m_pData(data) { m_table.m_pData = data; }
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSource(UINT id);
  void OnOK() override;
  int m_bFuHe = 0;
  int m_nSource = 0;
  CTabChuShiChangDu m_table;

 private:
  CTDQData* m_pData;
};

// Internal stability design (32507) and check (32502), condition by condition.
class CNeiBuWDStepDlg : public CStepDlg {
 public:
  CNeiBuWDStepDlg(bool design, CTDQData* data, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  int Count() const override { return m_pData ? m_pData->GetNumGongKuang(0) : 1; }
  int m_bFuHe = 0;
  CTabNeiBu_K m_tabK;
  CTabNeiBu_T m_tabT;
  std::vector<NeiBuResult> m_stages;  // [k - 1], as far as calculated
  std::vector<FuHeStability> m_fuhe;  // composite: the same conditions with both factors

 protected:
  void Start() override;
  void Refresh() override;
  void Redraw() override;
  void NextGK() override;
  void Restart() override;
  const char* ExitQuestion() const override;
  const char* ExitCaption() const override;
  std::vector<CEasyTableWnd*> Tables() override { return {&m_tabK, &m_tabT}; }
  void Calculate();  // the current condition, and the largest tensions
  bool m_bDesign;
  std::vector<float> m_K2;  // composite: the second factor of each condition
  std::unique_ptr<CBase_SGT> m_checked;  // a check's picture of its condition, until shown
};

class CNeiBuWDSheJiDlg : public CNeiBuWDStepDlg {
 public:
  explicit CNeiBuWDSheJiDlg(CTDQData* data, CWnd* parent = nullptr) : CNeiBuWDStepDlg(true, data, parent) {}
};
class CNeiBuWDYanSuanDlg : public CNeiBuWDStepDlg {
 public:
  explicit CNeiBuWDYanSuanDlg(CTDQData* data, CWnd* parent = nullptr) : CNeiBuWDStepDlg(false, data, parent) {}
};

}  // namespace nalc
