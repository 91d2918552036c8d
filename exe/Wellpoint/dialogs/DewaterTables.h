// The input grids of the dewatering window. Each grid writes an edited value
// straight into the item's field and tells the page that owns it: 0x1601 so
// that the grids depending on it are refreshed (a fixed-row grid only when a
// count changed), then 0x1610 for the sketch and picture. A value beyond a cell's limits is refused with the
// limits shown; a count is brought into its range instead, and a length of the
// fixed-row grids is taken as typed.
#pragma once

#include "drawkit3d/gui/easytable.h"
#include "wellpoint/DewaterItem.h"

namespace wellpoint_gui {
constexpr UINT kRebuild = 0x1601;
constexpr UINT kDataChanged = 0x1610;
constexpr UINT kCellButton = 0x1617;
constexpr UINT kCurrentWell = 0x1609;
// Buttons of the parameter grid.
constexpr int kWellYieldButton = 1018;
constexpr int kSteadyInflowButton = 10;
// wParam of the notices a row command of the well list sends.
constexpr WPARAM kRowCommand = 444;
}  // namespace wellpoint_gui

class CDewaterTable : public CEasyTableWnd {
 public:
  wellpoint::CDewaterItem* m_pItem = nullptr;
  void AfterDataChange(int hang, int lie) override;
  // The text of a cell, or "" for a cell the grid does not have.
  CString Text(int hang, int lie);

 protected:
  // Every stored edit asks the page for a refresh (0x1601, wParam 1) and then a
  // redraw (0x1610): the grid's own reactions, kept over each rebuild of the cells.
  void ReactToEveryEdit();
};

// 基本: the code, the model and the parameters the model needs.
class CDewaterParamTable : public CDewaterTable {
 public:
  int ReSetCellData() override;
};

// 地基: thickness, modulus and (2012 method) coefficient of every layer.
class CSoilLayerTable : public CDewaterTable {
 public:
  int ReSetCellData() override;
};

// 井点: the wells with their pumping rates, and the row commands.
class CWellTable : public CDewaterTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // Row commands (row from 1); 0 when refused.
  int DealMenuCmdAdd() override;
  int DealMenuCmdDel(int row) override;
  int DealMenuCmdIns(int row) override;
  int DealMenuCmdCopy(int row) override;
  int DealMenuCmdPaste(int row) override;

 private:
  // A row command tells the page with its own mark, so the page can tell it from a grid's edit.
  void NotifyRows();
  wellpoint::PlanPointRec m_copied{0, 0, 40.0f};
};

// The grids of a fixed set of rows: a label and a count or a length per row,
// or the points of an outline. Each answers the grid cell by cell; an edited
// count is brought into its range, a length is taken as typed.
class CDewaterFixedTable : public CTableWnd {
 public:
  wellpoint::CDewaterItem* m_pItem = nullptr;
  // The text of a cell as the grid shows it.
  CString Text(int hang, int lie) { return GetHangLieString(hang, lie); }

 protected:
  // 0x1601 (wParam 1) first when a count changed, then 0x1610.
  void Notify(bool rows);
  static CString CountText(int v);
  static CString LengthText(float v);
  // The typed count read as a whole number and held to 1..high.
  static void TakeCount(int& field, const CString& text, int high);
  // The typed length as it reads; false (with a box naming the cell) when it is
  // beyond what a length can hold.
  bool TakeLength(float& field, const CString& text, int hang, int lie);
};

// 地基: the number of settlement layers.
class CLayerCountTable : public CDewaterFixedTable {
 public:
  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
};

// 基坑: the number of pit outline points.
class CPitPointCountTable : public CDewaterFixedTable {
 public:
  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
};

// 井点: the number of wells.
class CWellCountTable : public CDewaterFixedTable {
 public:
  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
};

// 建筑: the outline's point count, the foundation depth and the observation section.
class CBuildingSectionTable : public CDewaterFixedTable {
 public:
  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
};

// 基坑: the pit outline's points.
class CPitPointTable : public CDewaterFixedTable {
 public:
  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
};

// 建筑: the building outline's points.
class CBuildingPointTable : public CDewaterFixedTable {
 public:
  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
};

// 其他: the recharge line and the range and divisions of the drawdown grid.
class CRangeTable : public CDewaterFixedTable {
 public:
  void InitialAllData() override;
  int UseCombo(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
};

// The well-yield dialog's grid: the well kind and what its formula needs.
class CWellKindTable : public CDewaterTable {
 public:
  int ReSetCellData() override;
};
