// The input pages of the three beam methods. Each page is a child dialog over
// its method window's page area; its grids edit the window's item in place.
//
// Messages between a page's grids, the page and its method window:
// - 0x1610 (the sketch changes): every page passes it on, with its wParam;
// - 0x1601 (other grids must follow): a page refreshes its own grids, or, on
//   the Winkler pages, passes it on so the window refreshes every page;
// - 0x1611 (a grid's current row changed) and 0x1617 (a cell's button):
//   each page's own.
#pragma once

#include <memory>
#include <vector>

#include "calc/beam_interact.h"
#include "calc/beam_winkler.h"
#include "calc/guo_item.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "tables/BeamTables.h"

// What every page has alike: a child dialog whose Enter and Esc end nothing,
// laid out by its placeholders and buttons, passing 0x1610 to its window and
// answering 0x1601 with its refresh.
class CBeamPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  explicit CBeamPage(UINT id) : CDialog(id) {}
  // The page area of the method window, set when the window adds the page.
  void SetArea(const CRect& area) { m_area = area; }
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT OnRedrawPreview(WPARAM wp, LPARAM lp);
  // A grid's 0x1601 is answered with the page's own refresh.
  LRESULT OnRefresh(WPARAM, LPARAM);
  // A page that follows no current row leaves the grid's notice unanswered.
  LRESULT OnCurrentRow(WPARAM, LPARAM) { return 0; }
  // The page's grids and buttons follow the item.
  virtual void Refresh() = 0;

 protected:
  // The method window the page stands on.
  CWnd* MethodDlg() const { return GetParent(); }
  LRESULT SendToMethodDlg(UINT message, WPARAM wp);
  // The page's controls, in its own pixels.
  void Placeholder(UINT id, const CRect& rect) { m_places.push_back({id, "", rect, false, false}); }
  void Button(UINT id, const char* text, const CRect& rect, bool enabled = true) {
    m_places.push_back({id, text, rect, true, false, enabled});
  }
  // A button kept in its place, out of sight and disabled.
  void IdleButton(UINT id, const char* text, const CRect& rect) { m_places.push_back({id, text, rect, true, true, false}); }
  // A disabled picture the page fills itself.
  void PicturePlace(UINT id, const CRect& rect) { m_places.push_back({id, "", rect, false, false, false, true}); }
  void EnableButton(UINT id, bool enabled);

 private:
  struct Place {
    UINT id;
    CString text;
    CRect rect;
    bool button;
    bool idle;
    bool enabled = true;
    bool picture = false;
  };
  std::vector<Place> m_places;
  CRect m_area;
};

// 郭氏表法 "计算信息": the beam's parameters and the reinforcement parameters,
// ">" to the flexibility dialog while t is the engineer's.
class CGuoCalcInfoPage : public CBeamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 3017, IDC_BASIC = 2001, IDC_REINFORCE = 1002, IDC_FLEX = 2010 };
  CGuoCalcInfoPage();
  BOOL OnInitDialog() override;
  void CreateTables();
  void Refresh() override;
  LRESULT OnCurrentRow(WPARAM, LPARAM);
  void OnFlexibility();

  CBeamGuoItem* m_pItem = nullptr;
  CGuoBasicTable m_basic;
  CReinforceTable m_reinforce;
};

// 郭氏表法 "荷载信息": the full-length loads, the single loads and the picture
// of the current load's kind.
class CGuoLoadPage : public CBeamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 3018, IDC_PICTURE = 1005, IDC_LOADS = 1002, IDC_ADD = 1016, IDC_DELETE = 1017, IDC_FULL = 2015 };
  CGuoLoadPage();
  BOOL OnInitDialog() override;
  void DrawInitialPicture();
  // 1 when the current row's load is drawn.
  int DrawLoadPicture();
  void Refresh() override;
  void UpdateDeleteButton();
  void OnAddLoad();
  void OnDeleteLoad();
  // The title of a load kind's picture ("" for none).
  static const char* PictureTitle(int kind);

  CBeamGuoItem* m_pItem = nullptr;
  CGuoParamTable m_fullLoads;
  CGuoLoadTable m_loads;
  CDxfWnd m_pictureWnd;
  std::unique_ptr<CBase_SGT> m_pPicture;
};

// 文克尔模型 "各跨信息": the spans and the supports at their nodes.
class CWinklerSpanPage : public CBeamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 269, IDC_GRID = 206, IDC_ADD_SPAN = 1010, IDC_DELETE_SPAN = 1011, IDC_UNUSED = 1012 };
  CWinklerSpanPage();
  BOOL OnInitDialog() override;
  void CreateGrid();
  void Refresh() override;
  void UpdateDeleteButton();
  // The span page's refresh is the method window's: every page follows.
  LRESULT OnRefresh(WPARAM, LPARAM);
  LRESULT OnCurrentRow(WPARAM, LPARAM);
  void OnAddSpan();
  void OnDeleteSpan();

  CBeamWinklerItem* m_pItem = nullptr;
  CWinklerSpanTable m_spans;
};

// 文克尔模型 "其它信息": reinforcement choice and parameters, the full-length
// loads and the loads of the current span.
class CWinklerOtherPage : public CBeamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 271, IDC_CHOICE = 1005, IDC_REINFORCE = 1006, IDC_FULL = 2015, IDC_LOADS = 1002, IDC_ADD = 1016,
         IDC_DELETE = 1017 };
  CWinklerOtherPage();
  BOOL OnInitDialog() override;
  void CreateTables();
  void Refresh() override;
  void UpdateDeleteButton();
  LRESULT OnRefreshPages(WPARAM, LPARAM);
  void OnAddLoad();
  void OnDeleteLoad();

  CBeamWinklerItem* m_pItem = nullptr;
  CReinforceChoiceTable m_choice;
  CReinforceTable m_reinforce;
  CGuoParamTable m_fullLoads;
  CBeamLoadTable m_loads;
};

// 梁与地基共同作用 "基本信息": spans with their sections, the end supports, the
// foundation model and the soil.
class CInteractBasicPage : public CBeamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 3020, IDC_SPANS = 206, IDC_ADD_SPAN = 1010, IDC_DELETE_SPAN = 1011, IDC_LEFT = 2020, IDC_RIGHT = 2021,
         IDC_LAYER_COUNT = 2022, IDC_MODEL = 2023, IDC_SOIL = 209, IDC_DEPTH = 1012 };
  CInteractBasicPage();
  BOOL OnInitDialog() override;
  void CreateTables();
  void Refresh() override;
  void UpdateDeleteButton();
  LRESULT OnCurrentRow(WPARAM, LPARAM);
  LRESULT OnCellButton(WPARAM wp, LPARAM lp);
  void OnAddSpan();
  void OnDeleteSpan();
  void OnLButtonDblClk(UINT flags, CPoint p) override;
  void OnToggleMode(UINT flags, CPoint p);
  // The section of span row `row` in the section dialog.
  void EditSection(int row);
  // The compression depth from the cell button at (row, lie) of the layer-count grid.
  void ComputeCompressionDepth(int row, int lie);

  CBeamInteractItem* m_pItem = nullptr;
  CBeamSpanTable m_spans;
  CBeamSupportTable m_left, m_right, m_model, m_layerCount;
  CSoilLayerTable m_soil;
};

// 梁与地基共同作用 "荷载信息": full-length loads, self weight, the loads of the
// chosen span or edge and the picture of the current load.
class CInteractLoadPage : public CBeamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 3021, IDC_LOADS = 2024, IDC_ADD = 1016, IDC_DELETE = 1017, IDC_FULL = 2023, IDC_PICTURE = 2028,
         IDC_CHOICE = 2025, IDC_SELF_WEIGHT = 2026 };
  CInteractLoadPage();
  BOOL OnInitDialog() override;
  void CreateTables();
  void Refresh() override;
  void UpdatePicture();
  void UpdateDeleteButton();
  LRESULT OnCurrentRow(WPARAM, LPARAM);
  void OnAddLoad();
  void OnDeleteLoad();
  // The picture id 2028 shows (0 for none yet).
  int ShownPicture() const { return m_nPicture; }

  CBeamInteractItem* m_pItem = nullptr;
  CGuoParamTable m_fullLoads;
  CBeamLoadTableEx m_choice, m_selfWeight, m_loads;

 private:
  int m_nPicture = 0;
  void RepaintPicture();
  // The chosen load list and its reference length; null when the choice names none.
  std::vector<std::unique_ptr<CBeamLoad>>* ChosenLoads(float* length = nullptr) const;
};

// 梁与地基共同作用 "其它信息": beam material and controls, code and reinforcement parameters.
class CInteractOtherPage : public CBeamPage {
 public:
  enum { IDD = 3022, IDC_OTHER = 2026, IDC_CODE = 2027, IDC_REINFORCE = 2025 };
  CInteractOtherPage();
  BOOL OnInitDialog() override;
  void Refresh() override;

  CBeamInteractItem* m_pItem = nullptr;
  CInteractParamTable m_other, m_code;
  CReinforceTable m_reinforce;
};
