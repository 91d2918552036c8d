// The grids of the lining input dialog. Each grid binds its cells to the item
// it is given and rebuilds them from the item's state, so the rows follow the
// section type, the load and structure symmetry and the switches that make a
// value meaningless (shown as "---" and not editable).
#pragma once

#include <vector>

#include "drawkit3d/gui/easytable.h"

class CLiningItem;
namespace lining {
class CLiningShapeRecord;
}

namespace lining_tables {
// The section type names in the order of the item's m_nSectionType.
const char* SectionTypeName(int type);
// The message the dialog sends its parent after an edit that changes the sketch.
constexpr UINT kSketchChanged = 0x1610;
// ... and after an edit that changes which rows the other grids show.
constexpr UINT kRowsChanged = 0x1601;
}  // namespace lining_tables

// Shared by the grids: the item, and a rebuild that keeps the grid's window
// state; without a window a grid still builds its cells (the tests read them).
class CLiningTable : public CEasyTableWnd {
 public:
  CLiningItem* m_pItem = nullptr;
  // The text of a cell, or "" for a cell the grid does not have.
  CString Text(int hang, int lie);
  int Rows();

 protected:
  // A "---" cell: the value does not apply in the current state.
  void NotApplicable(int hang, int lie);
  // Sends the parent the messages of an edit (when the grid has a parent).
  void Notify(bool rowsChanged);
};

// "控制参数": section type, segments, intermediate output, iterations, check level, E.
class CLiningControlTable : public CLiningTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// "截面参数": the dimensions, thicknesses and rock coefficients of the current type.
class CLiningSectionTable : public CLiningTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  // Working copies of a record shape's values; written back only by an edit,
  // so an untouched grid leaves the stored values as they are.
  std::vector<float> m_fValues;
  std::vector<int> m_nValues;
  std::vector<int> m_rowOfValue;
  bool ValueChanged(const lining::CLiningShapeRecord& s, size_t i, char kind) const;
};

// "山岩压力": rock pressures, the right column only for unsymmetric loads.
class CLiningRockTable : public CLiningTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// "水压力、灌浆压力和自重".
class CLiningWaterTable : public CLiningTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// "荷载组合": the code, its factor, and a row per load kind.
class CLiningCombTable : public CLiningTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// "配筋参数".
class CLiningRebarTable : public CLiningTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // The concrete grades and bar grades a code offers.
  static void ConcreteRange(int code, int& low, int& high);
  static int BarGradeCount(int code);
};

// "地震参数".
class CLiningSeismicTable : public CLiningTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// "绘图比例": the scales of the result drawings.
class CLiningScaleTable : public CLiningTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};
