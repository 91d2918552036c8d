// The input grids of the treatment item. Each grid binds its cells to the item
// it is given and rebuilds them from it, so its rows follow the item's method
// and counts; a value that does not apply shows "---" and takes no input.
#pragma once

#include "drawkit3d/gui/easytable.h"
#include "grout/treat_item.h"

namespace treat_tables {
// The message a grid sends its owner after an edit that changes what other grids show.
constexpr UINT kDataChanged = 0x1601;
// ... and after every stored edit: the sketch is drawn again.
constexpr UINT kSketchChanged = 0x1610;
// The methods the method page offers, in its list's order.
constexpr int kOfferedMethods[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12};
constexpr int kOfferedCount = sizeof(kOfferedMethods) / sizeof(kOfferedMethods[0]);
}  // namespace treat_tables

class CTreatTable : public CEasyTableWnd {
 public:
  CTreatItem* m_pItem = nullptr;
  CString Text(int hang, int lie);

 protected:
  void NotApplicable(int hang, int lie);
  void Notify(bool rowsChanged);
};

// The method and its inputs: the cushion's nine rows, or the pile layout,
// sizes and bearing of a pile method.
class CTabTreatMethod : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  enum CushionRow { kMethod = 1, kClass, kEs, kZ, kB1, kB2, kL1, kL2, kFak, kTheta };

 private:
  int m_nChoice = 0;  // the method as a position of the offered list
};

// The foundation: type, size, loads or entered pressures, settlement point, cost quantities.
class CTabFoundation : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The ground: water, compressed zone, settlement coefficient and the input layers.
class CTabSoil : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  enum Row { kWater = 1, kCompress, kPsi, kLayers, kFirstLayer };
};

// Cost, duration and the drawing settings.
class CTabCostAndOther : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};
