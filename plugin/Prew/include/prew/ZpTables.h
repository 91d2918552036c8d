// The input grids of the prefabricated walls. Each grid binds its cells to the
// caller's wall and rebuilds them from it, so rows that do not apply to the wall's
// present kind, base form or standard are left out and the rows below move up.
// The same classes print the input into the calculation book without a window.
#pragma once

#include "codebook/gui/guifantable.h"
#include "drawkit3d/gui/easytable.h"
#include "murus/prefab.h"

namespace prew {
// A grid stored an edit that other grids of the page follow.
constexpr UINT kTableUpdate = 0x1601;
// A grid stored an edit: the sketch is drawn again.
constexpr UINT kSketchUpdate = 0x1610;
// The weld-size cell's button: the weld legend.
constexpr int kWeldLegendButton = 102;
}  // namespace prew

// What every grid of the dialog keeps beside the grid it is built on: the wall, the
// edges of a two-column grid and the helpers that lay its rows out. A page holds its
// grids through it, whichever grid library class each grid derives from.
class CZpTable {
 public:
  virtual ~CZpTable() = default;
  // The grid window the rows are built in.
  virtual CEasyTableWnd& Grid() = 0;
  CDTQ_XuanBi_ZP* m_pData = nullptr;
  // Two-column grids: right edges of the caption and value columns (pixels).
  int m_nCaptionRight = 140, m_nValueRight = 300;
  // The text of a cell, or "" for a cell the grid does not have.
  CString Text(int hang, int lie);
  // The row whose caption (column 1) is `caption`, 0 when there is none.
  int FindRow(const char* caption);
  // The counterfort wall, or null for a cantilever.
  CDTQ_FuBi_ZP* Counterfort() const;
  bool Municipal() const { return m_pData && m_pData->m_nGuiFanYiJu == 1; }
  bool Rankine() const { return m_pData && m_pData->m_nTuYaLiFangFa == 1; }
  // Edges from the width the grid has: caption w/2 within 120..180, value at least 120.
  void FitColumns(int width);

 protected:
  // Starts a two-column grid; rows are then added with Caption.
  void BeginForm();
  // Starts a titled table from column widths (first 0, ended by -1).
  void BeginTitled(int rows, const int* widths, const char* const* titles, int count);
  int Caption(const char* text);
  int m_nRow = 0;
};

// A grid of the dialog on the grid library class `Base`.
template <class Base>
class CZpTableOn : public Base, public CZpTable {
 public:
  CEasyTableWnd& Grid() override { return *this; }
};

class CZpBasicTable : public CZpTableOn<CEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

class CZpSoilColumnCountTable : public CZpTableOn<CEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
};

class CZpSoilColumnTable : public CZpTableOn<CEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
};

class CZpCrowdTable : public CZpTableOn<CEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // Set after the engineer's first edit: from then on every build stores the crowd's layer.
  bool m_bSettle = false;
};

class CZpImpactCountTable : public CZpTableOn<CEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
};

class CZpImpactTable : public CZpTableOn<CEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
};

class CZpSeismicTable : public CZpTableOn<CEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

class CZpLoadCombTable : public CZpTableOn<CEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

class CZpLoadItemTable : public CZpTableOn<CEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
  int m_nCurComb = 0;
};

class CZpFoundationTable : public CZpTableOn<CEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

class CZpMaterialTable : public CZpTableOn<CGuiFanEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
};

class CZpSafetyTable : public CZpTableOn<CEasyTableWnd> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
};

class CZpStabilityTable : public CZpTableOn<CEasyTableWnd> {
 public:
  CZpStabilityTable() { m_nCaptionRight = 185, m_nValueRight = 360; }
  int ReSetCellData() override;
};

// The allowable base eccentricity (× B) a foundation soil type allows.
float ZpBaseEccentricity(int soilType);
