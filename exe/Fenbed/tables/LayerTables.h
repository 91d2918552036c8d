// The ground-layer grids of the dam pages: one thickness per layer with the
// drainage values (layer-drainage page), or the thickness of every layer at
// each locating point (locating-point page). Both take whole layers through
// the grid's row menu: add, delete, insert, copy and paste.
//
// Choices:
// - Delete, insert and paste act only on a row that shows a layer; a row
//   beyond the last layer is refused like the x-coordinate row.
// - Copy changes no layer, so it answers 1 without the change messages.
#pragma once

#include "tables/InputTables.h"

// Layers the grids hold.
inline constexpr int kMaxGridLayers = 50;
// wParam of the messages the row commands send.
inline constexpr WPARAM kRefreshLayerRows = 444;
// wParam of the refresh a thickness change sends.
inline constexpr WPARAM kRefreshLayerThickness = 160;

// The row commands shared by the two grids; row r shows layer r - m_nRowOffset.
class CLayerListTable : public CInputEasyTable {
 public:
  int DealMenuCmdAdd() override;
  int DealMenuCmdDel(int hang) override;
  int DealMenuCmdIns(int hang) override;
  int DealMenuCmdCopy(int hang) override;
  int DealMenuCmdPaste(int hang) override;

  CFenbedTuCeng m_Clip;  // the layer last copied

 protected:
  explicit CLayerListTable(int rowOffset) : m_nRowOffset(rowOffset) {}
  // The layer count held within 1 to 50.
  int LayerCount() const;
  // Inserts a copy of layer index (1-based) before it; 0 when refused.
  int InsertLayer(int layer);
  void SendChanged();

  const int m_nRowOffset;
};

// Layer number, thickness, β, drainage and end of primary consolidation.
class CLayerDrainageTable : public CLayerListTable {
 public:
  CLayerDrainageTable() : CLayerListTable(0) {}
  int ReSetCellData() override;
};

// The locating points' x coordinates, then per layer its thicknesses at the
// points, β, drainage and end of primary consolidation.
class CLocatingPointTable : public CLayerListTable {
 public:
  CLocatingPointTable() : CLayerListTable(1) {}
  int ReSetCellData() override;

 private:
  CString m_strTitles[9];
};
