// The input grids of the dam design dialog. Each grid binds its cells to the
// current data set of the item it is given and rebuilds them from it, so a
// switch of the design code changes which data set and which rows it shows.
#pragma once

#include "dam_data.h"
#include "drawkit3d/gui/easytable.h"

namespace dam_tables {
// Data changed: values derived from it and the grids that show it are brought up to date.
constexpr UINT kRefresh = 0x1601;
// Data the sketch shows changed: the sketch is drawn again.
constexpr UINT kSketch = 0x1610;
// wParam of a notice: the row in the low word, the column in the high word.
constexpr WPARAM Where(int row, int column) { return static_cast<WPARAM>((row & 0xFFFF) | (column << 16)); }
}  // namespace dam_tables

class CDamTable : public CEasyTableWnd {
 public:
  CDamItem* m_pItem = nullptr;
  CDamData* Data() { return m_pItem ? &m_pItem->Current() : nullptr; }
  CString Text(int hang, int lie);

 protected:
  // Sends a notice to the dialog that owns the grid.
  void Notify(UINT message, WPARAM where);
};

// The basic page: the design code, the grade and safety class, the dam type
// and the dam's height, crest elevation and crest width. The electric-power
// code has eight rows; the water-resources code drops the class and factor.
class CBasicTable : public CDamTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  int HeightRow() const { return m_pItem && m_pItem->m_nCode == 1 ? 4 : 6; }
};

// The section page: one row per layer from the crest down, its thickness and
// the slopes of its two faces. The dam height always follows the layers.
class CSectionTable : public CDamTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // Appends a copy of the last layer (one layer of the dam's height when there is none).
  void AddLayer();
  // Removes the layer of the current row; false when no row is current.
  bool DeleteLayer();
  // Deleting is offered while more than two layers remain.
  bool CanDelete() { return Data() && Data()->m_arrLayers.size() > 2; }
  void MakeRowCurrent(int row) {
    m_nCurHang = row;
    m_nCurLie = 2;
    if (m_hWnd) Invalidate();
  }
};

// The water-level page: both levels and the unit weight of water of the four water cases.
class CWaterLevelTable : public CDamTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The factor page: the seventeen actions' factors in two pairs of columns.
class CActionFactorTable : public CDamTable {
 public:
  int ReSetCellData() override;
};
