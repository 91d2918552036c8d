// The wizards that open a design or check run of a soil-nail wall: the items to
// run and the automatic or detailed mode. The runs see them through their
// wizard interfaces, so the calculation library stays free of windows.
#pragma once

#include <vector>

#include "mfc/gui/afxgui.h"
#include "nalc/gui/placement.h"
#include "nalc/gui/tables.h"
#include "nalc/drivers.h"
#include "nalc/fuhe_process.h"

namespace nalc {

class CItemWizardDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_ITEM0 = 32533, IDC_HIDDEN = 3005, IDC_AUTO = 32526, IDC_DETAIL = 32528, IDC_START = 32539 };
  struct Item {
    const char* text;
    int* flag;         // the wall's flag behind the box
    bool counts;       // a ticked one lets the run start
    bool hidden = false;
  };
  // `composite`: every click writes the items into the wall at once.
  CItemWizardDlg(UINT id, const char* caption, const char* group, std::vector<Item> items, int* detailFlag, const char* autoText,
                 const char* detailText, bool composite, CWnd* parent = nullptr);

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnItem(UINT id);
  void OnMode(UINT id);
  void OnStart() { OnOK(); }
  // Greys an item and clears it (a code without that step, a wall without a curtain).
  void Disable(int index);
  void LoadFromWall();
  // The shown items into the wall; withHidden also the never-shown ones (the composite
  // wizards' click handler writes every item, the opener only those it shows).
  void StoreToWall(bool withHidden = false);
  bool StartEnabled() const;

  // Parameter grids placed over frames beside the items, refreshed after every click.
  void Host(CEasyTableWnd* table, UINT id) { m_tables.push_back({table, id}); }

  // The template's places: the dialog's size, the two group boxes, one box per item
  // (in the order of the items), the radio pair, the two buttons and one per hosted grid.
  struct Geometry {
    int cx = 0, cy = 0;
    DluBox group, options;
    std::vector<DluBox> items;
    DluBox radios[2], start, cancel;
    std::vector<DluBox> tables;
  };
  Geometry m_geo;

  std::vector<Item> m_items;
  std::vector<int> m_value;
  std::vector<std::pair<CEasyTableWnd*, UINT>> m_tables;
  int m_nMode = -1;
  std::vector<int> m_disabled;

 private:
  void UpdateStart();
  const char *m_caption, *m_group, *m_autoText, *m_detailText;
  int* m_pDetail;
  bool m_composite;
};

// The progress window of an automatic run: the step's text and bar, and the whole run's bar.
class CJinDuDlg : public CDialog {
 public:
  enum { IDD = 32511, IDC_TEXT = 32540, IDC_TOTAL = 32541, IDC_STEP = 32542 };
  explicit CJinDuDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  void Show(const char* step, int stepBar, int overall);
  CString m_strText;  // the step's text
  int StepPos() const;
  int TotalPos() const;
  CString StepText() const;
};

// The steel of the nails after the bar-area calculation: "取计算值" chooses again,
// "下一步" goes on with what the table holds.
class CGangGuanMianJiDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 3007, IDC_TABLE = 32523, IDC_RECALC = 32532 };
  CGangGuanMianJiDlg(CFuHeTDQData* data, CFuHeTDQResult* result, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnRecalc();
  // An edited bar changes the provided area and its shortfall mark: the table is rebuilt.
  LRESULT OnTableChanged(WPARAM, LPARAM);
  CTabGangGuanMianJi m_table;

 private:
  CFuHeTDQData* m_pData;
  CFuHeTDQResult* m_pResult;
};

// The classic nails' bars after the selection.
class CXuanJinDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32500, IDC_TABLE = 32523, IDC_RECALC = 32532 };
  explicit CXuanJinDlg(CTDQData* data, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnRecalc();
  // An edited bar changes the provided area: the table is rebuilt.
  LRESULT OnTableChanged(WPARAM, LPARAM);
  CTabXuanJin m_table;

 private:
  CTDQData* m_pData;
};

// The wizards of the two wall kinds; the design wizard writes its mode itself. An
// automatic run shows its progress in a window that lives as long as this object.
class CFuHeWizardDlgs : public FuHeWizard {
 public:
  explicit CFuHeWizardDlgs(CWnd* parent = nullptr) : m_pParent(parent) {}
  ~CFuHeWizardDlgs() override;
  bool Design(CFuHeTDQData& w) override;
  bool Check(CFuHeTDQData& w) override;
  void Progress(const char* step, int stepBar, int overall) override;
  void SelectBars(CFuHeTDQData& w, CFuHeTDQResult* r) override;
  void LocalSteps(CFuHeTDQData& w, bool design) override;
  int StabilitySteps(CFuHeTDQData& w, bool design) override;
  bool InitialLengths(CFuHeTDQData& w) override;
  CJinDuDlg* ProgressWindow() const { return m_pJinDu; }

 private:
  CWnd* m_pParent;
  CJinDuDlg* m_pJinDu = nullptr;
  const char* m_title = "设计进程";
};

class CNailerWizardDlgs : public NailerWizard {
 public:
  explicit CNailerWizardDlgs(CWnd* parent = nullptr) : m_pParent(parent) {}
  ~CNailerWizardDlgs() override;
  bool Design(CTDQData& w) override;
  bool Check(CTDQData& w) override;
  void Progress(const char* step, int stepBar, int overall) override;
  CJinDuDlg* ProgressWindow() const { return m_pJinDu; }
  void SelectBars(CTDQData& w) override;
  void LocalSteps(CTDQData& w, bool design) override;
  int StabilitySteps(CTDQData& w, bool design) override;
  bool InitialLengths(CTDQData& w) override;

 private:
  CWnd* m_pParent;
  CJinDuDlg* m_pJinDu = nullptr;
  const char* m_title = "设计进程";
};

}  // namespace nalc
