// The input grids of the dewatering window. Each grid writes an edited value
// straight into the item's field and tells the page that owns it: 0x1601 when
// what other grids show changed (a count, a model choice), then 0x1610 for the
// sketch and picture. A value beyond a cell's limits is refused with the
// limits shown; a count is brought into its range instead.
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
}  // namespace wellpoint_gui

class CDewaterTable : public CEasyTableWnd {
 public:
  wellpoint::CDewaterItem* m_pItem = nullptr;
  void AfterDataChange(int hang, int lie) override;
  // The text of a cell, or "" for a cell the grid does not have.
  CString Text(int hang, int lie);

 protected:
  // Whether an edit of this cell changes what other grids show.
  virtual bool ChangesRows(int hang, int lie) const;
  void Notify(bool rows);
};

// 基本: the code, the model and the parameters the model needs.
class CDewaterParamTable : public CDewaterTable {
 public:
  int ReSetCellData() override;

 protected:
  bool ChangesRows(int, int) const override { return true; }
};

// A label and a count or length per row.
class CCountTable : public CDewaterTable {
 public:
  enum Kind { kLayers, kPitPoints, kWells, kBuilding, kRange };
  explicit CCountTable(Kind kind) : m_kind(kind) {}
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 protected:
  bool ChangesRows(int hang, int lie) const override;
  Kind m_kind;
};

// 地基: thickness, modulus and (2012 method) coefficient of every layer.
class CSoilLayerTable : public CDewaterTable {
 public:
  int ReSetCellData() override;
};

// Point lists: the pit outline, the building outline, the wells.
class CPointTable : public CDewaterTable {
 public:
  enum Kind { kPit, kBuilding, kWellList };
  explicit CPointTable(Kind kind) : m_kind(kind) {}
  bool IsWellList() const { return m_kind == kWellList; }
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // Row commands of the well list (row from 1); 0 when refused (other lists have none).
  int DealMenuCmdAdd() override;
  int DealMenuCmdDel(int row) override;
  int DealMenuCmdIns(int row) override;
  int DealMenuCmdCopy(int row) override;
  int DealMenuCmdPaste(int row) override;

 private:
  Kind m_kind;
  wellpoint::PlanPointRec m_copied{0, 0, 40.0f};
};

// The well-yield dialog's grid: the well kind and what its formula needs.
class CWellKindTable : public CDewaterTable {
 public:
  int ReSetCellData() override;

 protected:
  bool ChangesRows(int, int) const override { return true; }
};
