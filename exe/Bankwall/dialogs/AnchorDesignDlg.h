// The anchor design of the anchored walls between the two passes of their
// calculation: five views of one grid class and the anchor sketch.
//
// Choices:
// - The results view reads every anchor's bar text into its set, gives the set
//   the anchors' steel grade and writes the text back in the set's form; the
//   forces view hands a typed practical force to its anchor. Both happen when
//   the view is refilled, as its edits and the dialog's actions make it.
#pragma once

#include <memory>

#include "dialogs/BankwallTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "murus/jpdtq_maogan.h"

class CWallAnchorDesignTable : public CEasyTableWnd {
 public:
  CJPDTQ_MaoGan_Base* m_pModel = nullptr;
  int m_nKind = 0;     // 0 parameters, 1 forces, 2 results, 3 combination, 4 rupture angle
  int m_bReport = 0;   // compact titles of the results for the book
  float m_fKt[20] = {};
  float m_fNd[20] = {};
  float m_fForce[20][8] = {};

  int ReSetCellData() override;
  // The practical forces shown, from the anchors' (along the anchor on a lattice wall).
  int LoadPracticalForces();
  // 1, or on a lattice wall the cosine between the anchor and the face normal.
  float DirectionFactor(int i) const;
  CString Text(int hang, int lie) { return GetCell(hang, lie) ? GetHangLieString(hang, lie) : CString(); }

 private:
  int FillParameters();
  int FillForces();
  int FillResults();
  int FillCombination();
  int FillRupture();
};

class CAnchorDesignDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 32517, IDC_SKETCH = 1017, IDC_FORCE_LABEL = 1066, IDC_RECALC = 2030, IDC_SINGLE = 2081, IDC_LARGEST = 2084,
    IDC_LENGTHS = 2079, IDC_STIFFNESS = 2080
  };
  static constexpr int kGridIds[5] = {2011, 2012, 2013, 2082, 2083};
  explicit CAnchorDesignDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnRecalculate();
  void OnSingleCase();
  void OnLargest();
  void OnLengths();
  void OnStiffness();
  LRESULT OnRefresh(WPARAM w, LPARAM l);
  LRESULT OnCellButton(WPARAM w, LPARAM l);
  int DrawSketch();
  void RefreshGrids();

  CWnd* m_pOwner = nullptr;
  CJPDTQ_MaoGan_Base* m_pModel = nullptr;
  CWallAnchorDesignTable m_tab[5];
  std::unique_ptr<CBase_SGT> m_pCanvas;
  CDxfWnd m_dxfWnd;
  int m_nSketches = 0;

 private:
  void NotifyOwner();
};

// The anchor sketch of the wall (the model's own when it draws one).
extern std::function<int(CJPDTQ_MaoGan_Base& wall, CBase_SGT& canvas)> g_DrawAnchorSketch;
