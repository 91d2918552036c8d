// The tab pages of the design dialog: child dialogs over the dialog's page area,
// each holding its own grids. A page refreshes its grids on their notices and
// passes a data change on to the design dialog, which redraws the sketch.
#pragma once

#include "dialogs/BankwallTables.h"
#include "framex/layout_dialog.h"
#include "mfc/gui/afxgui.h"

class CJPDTQ_Base;
class CJPDTQ_MaoGan_Base;

// "基本信息" of the gravity-type walls: the general data, the dimensions and the materials.
class CWallBasicPage : public ETSLayoutDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 131, IDC_GENERAL = 1000, IDC_DIMENSION = 1001, IDC_MATERIAL = 1002 };
  static constexpr int kGrids = 3;
  CWallBasicPage() : ETSLayoutDialog(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT OnRefresh(WPARAM, LPARAM);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnCellButton(WPARAM cell, LPARAM button);
  void UpdateTables();
  // The grids back onto their places and their columns from the widths they are shown at.
  void Relayout();
  // The grids in member order.
  CEasyTableWnd* Grid(int i);

  CJPDTQ_Base* m_pModel = nullptr;
  CWallGeneralTable m_tabGeneral;
  CWallDimensionTable m_tabDimension;
  CWallMaterialTable m_tabMaterial;
};

// "基本信息" of the anchored walls. Which grids exist follows the wall: the lattice wall
// keeps its anchor rows here, the plate-rib wall its plates; the pile-row wall has neither
// rows nor materials on this page.
class CAnchoredBasicPage : public ETSLayoutDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 32522, IDC_GENERAL = 1060, IDC_DIMENSION = 1061, IDC_ANCHOR_ROWS = 1065, IDC_MATERIAL = 1062,
    IDC_PLATE = 1003
  };
  static constexpr int kGrids = 5;
  CAnchoredBasicPage() : ETSLayoutDialog(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT OnRefresh(WPARAM, LPARAM);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnCellButton(WPARAM cell, LPARAM button);
  void UpdateTables();
  void Relayout();
  // The grids in member order; null for one the wall's type has not.
  CEasyTableWnd* Grid(int i);
  // The method form; once confirmed the column's embedment depth is calculated into the wall.
  // The depth in m the wall then holds.
  float AskEmbedmentDepth();
  // The columns' embedment depth below the foot of the exposed part by the method (0 static
  // equilibrium, 1 equivalent beam): the largest of all load combinations, held to 0.1…50 m.
  float CalcEmbedmentDepth(int method);

  CJPDTQ_Base* m_pModel = nullptr;
  CWallGeneralTable m_tabGeneral;
  CWallDimensionTable m_tabDimension;
  CWallAnchorRowTable m_tabAnchorRows;
  CWallMaterialTable m_tabMaterial;
  CWallPlateTable m_tabPlate;

 private:
  int TypeCode() const;
};

// "整体稳定": the overall-stability settings.
class COverallStabilityPage : public ETSLayoutDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32518, IDC_GRID = 1050 };
  COverallStabilityPage() : ETSLayoutDialog(IDD) {}
  // Made as a child of `dialog` over `area`, in the dialog's client coordinates.
  BOOL CreateOver(CWnd* dialog, const CRect& area);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // Enter or Escape in the grid belongs to the design dialog, never closes the page.
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT OnRefresh(WPARAM, LPARAM);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnCellButton(WPARAM, LPARAM) { return 0; }
  // The grid back onto its place and its columns from the width it is shown at.
  void Relayout();

  CWallStabilityTable m_tabStability;
  CJPDTQ_Base* m_pModel = nullptr;

 private:
  CSize m_size;
};

// "岩土信息": the slope lines, their loads and the ground. The grids' rows depend on
// each other (the number of slope lines, the strata), so a notice from any of them
// rebuilds all seven.
class CRockSoilPage : public ETSLayoutDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32520 };
  static constexpr int kGrids = 7;
  // The grids' controls in member order.
  static constexpr UINT kGridIds[kGrids] = {1052, 1053, 1054, 1058, 1055, 1056, 1057};
  CRockSoilPage() : ETSLayoutDialog(IDD) {}
  // Made as a child of `dialog` over `area`, in the dialog's client coordinates.
  BOOL CreateOver(CWnd* dialog, const CRect& area);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT OnRefresh(WPARAM, LPARAM);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  void UpdateTables();
  // The grids back onto their places and their columns from the widths they are shown at.
  void Relayout();
  CEasyTableWnd* Grid(int i);

  CWallSlopeCountTable m_tabSlopeCount;
  CWallBackSlopeTable m_tabBackSlope;
  CWallSlopeLoadTable m_tabSlopeLoad;
  CWallFaceSlopeTable m_tabFaceSlope;
  CWallRockSoilTable m_tabRockSoil;
  CWallStrataTable m_tabStrata;
  CWallFoundationTable m_tabFoundation;
  CJPDTQ_Base* m_pModel = nullptr;

 private:
  CSize m_size;
};

// "锚杆(索)" of the pile-row and plate-rib walls: the anchor rows and the excavation stages.
class CAnchorPage : public ETSLayoutDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 159, IDC_COUNT = 2011, IDC_ROWS = 2012, IDC_STAGE_OPTION = 2013, IDC_STAGES = 2014 };
  CAnchorPage() : ETSLayoutDialog(IDD) {}
  // Made as a child of `dialog` over `area`, in the dialog's client coordinates.
  BOOL CreateOver(CWnd* dialog, const CRect& area);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT OnRefresh(WPARAM, LPARAM);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  // The count first: the other grids' rows follow it.
  void UpdateTables();
  void Relayout();
  // The grids by their place down the page: count, rows, stage options, stages.
  CEasyTableWnd* Grid(int i);

  CWallStageOptionTable m_tabStageOption;
  CWallAnchorCountTable m_tabAnchorCount;
  CWallAnchorRowTable m_tabAnchorRows;
  CWallStageTable m_tabStages;
  CJPDTQ_Base* m_pModel = nullptr;

 private:
  CSize m_size;
};

// "荷载信息": the pressure settings and the load combinations, with the custom loads of
// the gravity-type walls and the earthquake parameters of a seismic site.
class CLoadsPage : public ETSLayoutDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32521, IDC_CUSTOM_LOADS = 1013, IDC_SEISMIC = 1014 };
  static constexpr int kGrids = 5;
  // The grids' controls by their place down the page.
  static constexpr UINT kGridIds[kGrids] = {1059, 1060, 1056, 1057, 1058};
  CLoadsPage() : ETSLayoutDialog(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT OnRefresh(WPARAM, LPARAM);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnRowSelected(WPARAM row, LPARAM grid);
  LRESULT OnCellButton(WPARAM, LPARAM) { return 0; }
  void OnCustomLoads();
  void OnSeismic();
  // "地震参数" applies to seismic sites only.
  void UpdateSeismicButton();
  void UpdateTables();
  void Relayout();
  CEasyTableWnd* Grid(int i);

  CJPDTQ_Base* m_pModel = nullptr;
  CLateralPressureTable m_tabLateral;
  CRestPressureCoefTable m_tabKo;
  CCombinationCountTable m_tabZuHeCount;
  CCombinationTable m_tabZuHe;
  CCombinationLoadTable m_tabZuHeLoads;
};
