// Input grids of the slope geometry and of the table sizes: slope segments,
// the start of a given slip surface, layer counts and complex-layer counts.
// Each edits the slope data it is given in place.
#pragma once

#include "drawkit3d/gui/easytable.h"

class CSlipcalData;

// The program's window messages, one number each wherever a grid, page, pane
// or window sends them.
inline constexpr UINT WM_INPUT_CHANGED = 0x1601;  // refresh every grid of the page
inline constexpr UINT WM_INPUT_REDRAW = 0x1610;   // redraw the sketch
inline constexpr UINT WM_TABLE_ROW = WM_TABLE_CURROW;   // a grid's current row (wParam) of the grid (lParam)
inline constexpr UINT WM_PICK_MODE = WM_TABLE_BUTTON;   // a cell's command: wParam row * 65536 + column, lParam the code

// What a unit weight cell takes (kN/m3): soil weighs something, and a weight of
// 0 or less would only end the search without a surface, naming nothing.
inline constexpr float kUnitWeightLow = 0.001f, kUnitWeightHigh = 100.0f;

// The grid library's first argument when a slope grid sets its columns: 4 for a grid
// of several rows, 1 for a count grid of one or two. Every filling then sets the
// rows it used.
inline constexpr int kSeveralRows = 4, kFewRows = 1;

// Two-column label and value layout with the given column widths.
void LabelValueColumns(CEasyTableWnd& t, int labelWidth, int valueWidth, int first);

// Common part of the slope grids: the data edited.
class CSlopeTable : public CEasyTableWnd {
 public:
  CSlipcalData* m_pData = nullptr;

 protected:
  // Two-column label and value layout at the given column borders.
  void LabelValueColumns(int labelWidth, int valueWidth, int first) { ::LabelValueColumns(*this, labelWidth, valueWidth, first); }
  // A tip for column 2 of rows 1..n, "无定义" for other rows.
  CString RowTip(int hang, int lie, const char* const* tips, int n) const;
};

class CTabPoMianXianShu : public CSlopeTable {
 public:
  int ReSetCellData() override;
  CString GetHangLieTiShi(int hang, int lie) override;
};

class CTabPoMianXian : public CSlopeTable {
 public:
  int ReSetCellData() override;
  CString GetHangLieTiShi(int hang, int lie) override;
};

class CTabHuaMianXiaHuaLi : public CSlopeTable {
 public:
  int ReSetCellData() override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void AfterDataChange(int hang, int lie) override;
};

class CTabTuCengShu : public CSlopeTable {
 public:
  int ReSetCellData() override;
  CString GetHangLieTiShi(int hang, int lie) override;
};

class CTabTuCengShu_QingXie : public CSlopeTable {
 public:
  int ReSetCellData() override;
  CString GetHangLieTiShi(int hang, int lie) override;
};

class CTabQuYuShu : public CSlopeTable {
 public:
  int ReSetCellData() override;
  CString GetHangLieTiShi(int hang, int lie) override;
};
