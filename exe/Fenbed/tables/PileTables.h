// The pile tables: cement-soil, rigid and granular piles (a zone-count row and
// either a single-layout list or a zone grid each), and the three grids of
// the single-pile capacity calculator.
//
// Choices made here:
// - A zone-count row and its zone grid edit one and the same object, the one
//   the zone grid edits (TableDataObject with kBindActiveRebuilt): a count
//   typed for a widening item always sizes the rows shown beneath it, also
//   for a new embankment on sloping ground.
// - The rigid-pile lists bind all their rows, the rigid-cap flag included, to
//   that object too, so the pressure-spreading angle is greyed by the flag
//   the list shows. For every item but the widening item this is the item.
// - Spacings and pile sizes (and the drain reduction of granular piles, which
//   also act as drains) must be above 0: the layout divides by them and the
//   calculation refuses a pile of no size. A number of 0 or less typed there
//   is refused in a box naming the field and the value kept. The granular
//   list carries the zone grid's limits, so no value of it goes unchecked.
#pragma once

#include <utility>
#include <vector>

#include "tables/InputTables.h"

// Cell-button codes of the pile grids (lParam of WM_TABLE_BUTTON): the owner
// opens the single-pile capacity calculator.
inline constexpr int kButtonCementSoilRa = 20141029;
inline constexpr int kButtonCementSoilZoneRa = 20141030;
inline constexpr int kButtonRigidRa = 201410;
inline constexpr int kButtonRigidZoneRa = 20141022;

// The entry and value texts of the zone-count drop-downs.
inline constexpr const char* const G_strZoneCounts[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// The base of the treatment tables (piles and drains).
class CZoneInputTable : public CInputEasyTable {
 public:
  // A number of 0 or less typed into a cell that must be positive is refused.
  void DealChangeData(int hang, int lie, CString str) override;
  void AfterDataChange(int, int) override {}

 protected:
  // ClearEasyTable, and forgets the positive cells.
  void ClearCells();
  // Marks c as a cell that takes only numbers above 0; returns c.
  CETCell* Positive(CETCell* c);
  // Row 1 of a zone-count table: caption, count drop-down 1 to 10 (its change
  // sends 0x1601 so the page rebuilds the zone grid), start-abscissa caption
  // and value; the start hint names the origin of the page item's coordinates.
  void ZoneCountRow(int* count, float* start, const char* countCaption, const CString& countHint,
                    const char* startCaption);
  // The "注意:" hint of a start abscissa for the page item.
  CString StartHint() const;

 private:
  std::vector<std::pair<int, int>> m_positive;
};

// ---- cement-soil piles -------------------------------------------------------------

// "加固土桩分区数" and the layout start (widening items).
class CCementSoilPileZoneTable : public CZoneInputTable {
 public:
  int ReSetCellData() override;
};

// Mode 0: the single-layout list of the first zone (every item type but the
// widening item); mode 1: one row per zone (widening item).
class CCementSoilPileTable : public CZoneInputTable {
 public:
  int m_nMode = 0;
  int ReSetCellData() override;
};

// ---- rigid piles ----------------------------------------------------------------------

// "刚性桩分区数", the layout start and the rigid-cap flag (widening items).
class CRigidPileZoneTable : public CZoneInputTable {
 public:
  int ReSetCellData() override;
};

// Mode 0: the single-layout list; non-zero: the zone grid; each in a road
// variant and one for the other items (chosen by the page item).
class CRigidPileTable : public CZoneInputTable {
 public:
  int m_nMode = 0;
  int ReSetCellData() override;

 private:
  int BuildRoadList(CSoftSoilData* d);
  int BuildList(CSoftSoilData* d);
  int BuildRoadZones(CSoftSoilData* d);
  int BuildZones(CSoftSoilData* d);
};

// The rigid-pile kinds in RigidPileType order.
inline constexpr const char* const G_strRigidPileKinds[] = {"PTC桩", "PHC桩", "预制混凝土方桩", "钻孔灌注桩", "PCC桩"};
inline constexpr int G_strRigidPileKinds_N = 5;
// The size caption of a pile kind: "桩边长(m)", "桩直径(m)" or "桩外径(m)".
const char* RigidPileSizeCaption(int kind);
// Whether a pile kind is hollow (has a wall thickness): all but square and bored piles.
inline int IsHollowPile(int kind) { return kind != kPileSquare && kind != kPileBored ? 1 : 0; }

// ---- granular piles -------------------------------------------------------------------

// "粒料桩分区数" and the layout start (widening items).
class CGranularPileZoneTable : public CZoneInputTable {
 public:
  int ReSetCellData() override;
};

// Mode 0: the single-layout list of the first zone; non-zero: the zone grid.
class CGranularPileTable : public CZoneInputTable {
 public:
  int m_nMode = 0;
  int ReSetCellData() override;
};

// ---- the single-pile capacity calculator -------------------------------------------------

// Pile size and the factors of the check: the rigid set (rigid-pile flag) or
// the cement-soil set (cement-soil flag; it wins when both are set). The
// dialog loads size, wall thickness and kind from the zone record before the
// grid is made and reads them back.
class CPileFactorTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
  virtual int ReSetCellData_Rigid();
  virtual int ReSetCellData_CementSoil();

  float m_fPileSize = 1.5f;    // m
  float m_fWallThick = 20.0f;  // mm
  int m_nPileKind = kPilePTC;  // RigidPileType
};

// Side and end resistances per ground layer; five columns (with the size
// effect coefficients) for a PCC zone, three otherwise.
class CPileResistanceTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
  virtual int ReSetCellData_ThreeColumns();
  virtual int ReSetCellData_FiveColumns();

  int m_nZone = 0;  // 0-based rigid zone whose pile kind picks the set
};

// The capacity of a pile at each locating point of the dialog's range. Only
// points 1 to 5 have a capacity; rows of a range reaching beyond are not built.
class CPileCapacityTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;

  int m_nFirstPoint = 0;  // 1-based
  int m_nPointCount = 0;
  float m_fCapacity[kMaxBoreholes] = {125.0f, 125.0f, 125.0f, 125.0f, 125.0f};  // kN
};
