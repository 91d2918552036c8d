// The grids of the lining input dialog. Each grid binds its cells to the item
// it is given and rebuilds them from the item's state, so the rows follow the
// section type, the load and structure symmetry and the switches that make a
// value meaningless (shown as "---" and not editable).
#pragma once

#include <vector>

#include "codebook/gui/guifantable.h"
#include "drawkit3d/gui/easytable.h"

class CLiningItem;

namespace lining_tables {
// The outer width B and height H of the current section's lining, and the
// right-hand height Hr (H but for the two-sided arch and arch on walls), from
// the current shape's parameters; false without a section.
bool OutlineSize(const CLiningItem& item, float& B, float& H, float& Hr);
// The message the dialog sends its parent after an edit that changes the sketch.
constexpr UINT kSketchChanged = 0x1610;
// ... and after an edit that changes which rows the other grids show.
constexpr UINT kRowsChanged = 0x1601;
// The hint picture of the hydraulic code's safety factor K, by structure grade and load combination.
constexpr int kSafetyFactorPicture = 2022;
}  // namespace lining_tables

// Shared by the grids, whichever grid class they are made on: the item, and a
// rebuild that keeps the grid's window state; without a window a grid still
// builds its cells (the tests read them).
template <class Grid>
class CLiningGrid : public Grid {
 public:
  CLiningItem* m_pItem = nullptr;
  // The text of a cell, or "" for a cell the grid does not have.
  CString Text(int hang, int lie) { return this->GetCell(hang, lie) ? this->GetHangLieString(hang, lie) : CString(""); }
  int Rows() { return this->GetHangNum(); }

 protected:
  // A "---" cell: the value does not apply in the current state.
  void NotApplicable(int hang, int lie) { this->AddText(hang, lie, "---")->SetState(ETCELL_STATE_READONLY); }
  // Sends the parent the messages of an edit (when the grid has a parent).
  void Notify(bool rowsChanged) {
    CWnd* parent = this->m_hWnd ? this->GetParent() : nullptr;
    if (!parent) return;
    parent->SendMessage(lining_tables::kSketchChanged, 0, 0);
    if (rowsChanged) parent->SendMessage(lining_tables::kRowsChanged, 0, 0);
  }
};

using CLiningTable = CLiningGrid<CEasyTableWnd>;

// "计算分段数", iterations, check level, intermediate output.
class CLiningControlTable : public CLiningTable {
 public:
  int ReSetCellData() override;
};

// The section type and the parameters of its shape.
class CLiningSectionTable : public CLiningTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  // The symmetry or variant choice, which lays out the other grids' rows too.
  bool IsLayoutRow(int hang);
};

// Rock pressures by the section's openness and the load symmetry, then the
// water reduction, unit weight and grouting rows.
class CLiningRockTable : public CLiningTable {
 public:
  int ReSetCellData() override;
};

// "规范标准" and the code's factor.
class CLiningCodeTable : public CLiningTable {
 public:
  int ReSetCellData() override;
};

// The inner and outer water heads.
class CLiningWaterHeadTable : public CLiningTable {
 public:
  int ReSetCellData() override;
};

// The combination's loads: included or not, and their partial factors.
class CLiningLoadTable : public CLiningTable {
 public:
  int ReSetCellData() override;
};

// Bars, ties and cracks.
// Its grade cells are the design code's own.
class CLiningReinforcementTable : public CLiningGrid<CGuiFanEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // The concrete classes and bar grades a code offers.
  static void ConcreteRange(int code, int& low, int& high);
  static int BarGradeCount(int code);
  // The class the grid brings a stored class to under a code: the building
  // code takes nothing below C15, the hydraulic code nothing above C60.
  static int LiftedConcrete(int code, int concrete);
};

// The seismic switch and its parameters.
class CLiningSeismicTable : public CLiningTable {
 public:
  int ReSetCellData() override;
};

// The scales of the sketch's rock pressure and of the result diagrams.
class CLiningScaleTable : public CLiningTable {
 public:
  int ReSetCellData() override;
};
