// The input grids of the treatment item. Each grid binds its cells to the item
// it is given and rebuilds them from it, so its rows follow the item's method
// and counts; a value that does not apply shows "---" and takes no input.
//
// Choices:
// - A grid tells its owner through its cells' reactions: kSketchChanged when
//   the sketch shows what changed, kDataChanged when other grids (or its own
//   rows) depend on it; the owner rebuilds the grids on kDataChanged.
// - Column positions are the layout's grid units widened to the dialog's pages.
#pragma once

#include <vector>

#include "drawkit3d/gui/easytable.h"
#include "grout/treat_item.h"

namespace treat_tables {
// The message a grid sends its owner after an edit that changes what other grids show.
constexpr UINT kDataChanged = 0x1601;
// ... and after an edit the sketch shows: the sketch is drawn again.
constexpr UINT kSketchChanged = 0x1610;
// A button cell was pressed: wParam MAKELONG(column, row), lParam the button's code.
constexpr UINT kCellButton = 0x1617;
// The methods the method page offers, in its list's order.
constexpr int kOfferedMethods[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12};
constexpr int kOfferedCount = sizeof(kOfferedMethods) / sizeof(kOfferedMethods[0]);
// Whether a method's piles are granular (their bearing by the stress ratio).
inline bool IsGranular(int method) { return method == 1 || method == 2 || method == 8 || method == 9; }
// Column positions for the page width from the layout's units (0 … 360), ended by -1.
std::vector<int> Columns(std::initializer_list<int> units);
}  // namespace treat_tables

class CTreatTable : public CEasyTableWnd {
 public:
  CTreatItem* m_pItem = nullptr;
  CString Text(int hang, int lie);
  // The edit position goes back to a cell (after a tool opened from it), without a row notice.
  void PutEditAt(int hang, int lie) {
    m_nCurHang = hang;
    m_nCurLie = lie;
  }
  // The picture the title row shows (0: the captions as text).
  int m_nTitlePicture = 0;
  void DrawTitle(CDC* pDC) override;

 protected:
  void NotApplicable(int hang, int lie);
  // Tells the owner from an edit handler: the sketch, and the other grids when rowsChanged.
  void Notify(bool rowsChanged);
  // The owner's two notices after an edit of the cell.
  static CETCell* Both(CETCell* c);
  static CETCell* Sketch(CETCell* c);
  static CETCell* Data(CETCell* c);
  std::vector<int> m_cols;
};

// The method and its inputs: the cushion page, a pile page, or the pages of
// the two-pile and micro-pile methods.
class CTreatMethodTable : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  void BuildCushion();
  void BuildPile(CTreatMethod& m);
  // The two columns of the pages whose every edit rebuilds them.
  void BeginRebuiltPage();
  void BuildTwoPile(CMultiPileMethod& m);
  void BuildMicroPile(CMicroPileMethod& m);
  void TwoPileRules(int hang);
};

// The layers within the treated depth: natural and improved bearing, moduli and angles.
class CCompositeLayerTable : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // One entry for each calculation layer the set can hold.
  static constexpr int kEntries = 52;
  static_assert(kEntries > CTreatSoilLayers::kMaxCalc, "a value for every calculation layer");
  std::array<float, kEntries> m_fSoilBearing{}, m_fAngle{}, m_fScratch{};
  // Set by the host at the first edit: a dialog left without one keeps the
  // angles as read, so each build stores the method's fallback angles only
  // once the engineer has changed something.
  bool m_bEdited = false;
};

// The layers one pile crosses, with their side and end resistances.
class CPileLayerResistTable : public CTreatTable {
 public:
  int ReSetCellData() override;
  float m_fFirstThick = 0, m_fLastThick = 0;
};

// The foundation: type, size, loads or entered pressures, settlement point.
class CTreatFoundationTable : public CTreatTable {
 public:
  int ReSetCellData() override;
};

// The ground: layer count, levels, settlement coefficient, compressed zone and the bearing correction.
class CTreatSoilTable : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  enum Row { kLayers = 1, kGround, kWater, kPsi, kCompress, kFormula, kB0, kD0 };
};

// The input layers: type, thickness, unit weights.
class CTreatLayerTable : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The input layers: bearing, its correction coefficients and the modulus.
class CTreatLayerBearingTable : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// Cost and duration of the cushion or of the piles.
class CTreatCostTable : public CTreatTable {
 public:
  int ReSetCellData() override;

 private:
  void BuildCushionRows();
  void BuildPileRows();
  int CountRow(int row);
};

// The drawing settings and the order of the input pages.
class CTreatDrawingTable : public CTreatTable {
 public:
  int ReSetCellData() override;
};

// Pile layout, diameter and spacings against the replacement ratio, on a pile
// object of its own (the item is not touched).
class CReplacementRatioTable : public CTreatTable {
 public:
  CReplacementRatioTable();
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

  int m_nTarget = 0;  // 0 the ratio from the piles, 1 the spacings from the ratio
  int m_nLayout = 0;
  int m_nDiameter = 0;
  float m_fDx = 0, m_fDy = 0, m_fRatio = 0;
  CTreatMethod m_pile;
};
