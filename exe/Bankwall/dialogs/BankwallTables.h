// The input grids of the building-slope wall dialog. Every grid holds the wall
// it edits (not owned, set before the grid is filled) and rebuilds its cells
// from the wall on every fill; cells are bound to the wall's fields, so an edit
// writes into the wall at once.
//
// A fill also brings the wall in line with what it shows: every grid writes the
// values it derives (importance factor by grade, the foundation type by the footing
// switch, the column-method consequences, the pressure method's switches, the
// material, plate, stability, anchor-row, stage, slope-line and ground rules, ...)
// each time it is built, on a page or in the book, and nowhere else; the pages refill
// their grids after an edit.
//
// Values that do not apply in the wall's present state are not shown; values the
// wall derives are shown read-only.
#pragma once

#include "codebook/gui/guifantable.h"
#include "murus/jpdtq.h"

namespace bankwall {
// A grid sends its parent these after an edit: refresh the grids, and redraw.
constexpr UINT kTableUpdate = 0x1601;
constexpr UINT kSketchUpdate = 0x1610;
// Cell-button values the pages answer.
constexpr int kFootingButton = 1024;
constexpr int kEmbedmentButton = 20100520;

// Builds, without windows, the grids of the design dialog's pages for the wall's type in
// the pages' order, as the dialog does when it opens; 1.
int FillWritingGrids(CJPDTQ_Base& wall);
}  // namespace bankwall

// The family's members, beside the grid class each grid derives from: the wall, and what
// a grid does with the column positions its host hands it on every resize.
class CBankwallGridMembers {
 public:
  virtual ~CBankwallGridMembers() = default;
  CJPDTQ_Base* m_pModel = nullptr;
  // The host's positions: half the grid's width and the whole of it.
  virtual void SetLiePos(int first, int second) = 0;
};

// The members of every grid that keeps the host's two column positions.
class CBankwallColumns : public CBankwallGridMembers {
 public:
  // First position: the smaller of `first` and 180; second: the larger of `second` and 120.
  void SetLiePos(int first, int second) override;
  int m_nLiePos1 = 140, m_nLiePos2 = 300;
};

// A grid of the family on its grid class: the plain easy table, or the one with the
// code's grade cells for the grid that has them as its own.
template <class Grid, class Members = CBankwallColumns>
class CBankwallGrid : public Grid, public Members {
 public:
  // The text of a cell, or "" where the grid has none.
  CString Text(int hang, int lie) { return this->GetCell(hang, lie) ? this->GetHangLieString(hang, lie) : CString(); }

 protected:
  // The two table-wide reactions every grid of the family sends.
  void AddUpdateReacts() {
    this->AddReact(ETCELL_REACT_MESSAGE, bankwall::kSketchUpdate, 0, 0);
    this->AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, 0, 0);
  }
};
using CBankwallTable = CBankwallGrid<CEasyTableWnd>;

namespace bankwall {
// The family's members of a grid of the family; null for any other grid.
inline CBankwallGridMembers* Family(CEasyTableWnd* grid) { return dynamic_cast<CBankwallGridMembers*>(grid); }
}  // namespace bankwall

// General information of the slope: kind, grade, two-step straight slope, origin.
class CWallGeneralTable : public CBankwallGrid<CEasyTableWnd, CBankwallGridMembers> {
 public:
  // Its four columns stand where its fill puts them, whatever the host's width.
  void SetLiePos(int, int) override {}
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The wall's dimensions, one row set per wall family.
class CWallDimensionTable : public CBankwallGrid<CGuiFanEasyTableWnd> {
 public:
  int ReSetCellData() override;

 private:
  void FillGravity(class CJPDTQ_ZhongLi_Base& w);
  void FillCantilever(class CJPDTQ_XuanBi_Base& w);
  void FillAnchored(class CJPDTQ_MaoGan_Base& w);
  void FillLattice(class CJPDTQ_GeGou& w);
};

// The wall's materials, one row set per wall family (the plates' for anchored walls).
class CWallMaterialTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// The kinds of retaining plate of an anchored wall, one row each.
class CWallPlateTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// The reinforced-concrete spread footing.
class CWallFootingTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// ---- the rock/soil page: slope lines, their loads, the ground -------------------------------------------

// Numbers of slope lines; the toe embedment (the cover above the embedment point).
class CWallSlopeCountTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// One row per back-side slope segment.
class CWallBackSlopeTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// One row per load standing on the back-side segments ("segment-load" numbered).
class CWallSlopeLoadTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
  // The segment and the load of row r (from 1); false beyond the loads.
  bool RowLoad(int r, int& segment, int& load) const;
};

// One row per face-side slope segment.
class CWallFaceSlopeTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// Rock-mass parameters, the strata counts or the fill layer count with the friction angles.
class CWallRockSoilTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// The structural plane behind the wall, the strata above the embedment point or the fill layers.
class CWallStrataTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// The foundation parameters, or the strata below the embedment point of an anchored wall.
class CWallFoundationTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// ---- overall stability and allowable values --------------------------------------------------------------

// Circle search settings of a soil slope, the planar sliding surface of a rock slope.
class CWallStabilityTable : public CBankwallTable {
 public:
  // Both positions from the host: the first at most 180, the second at least 180.
  void SetLiePos(int first, int second) override;
  int ReSetCellData() override;
};

// Allowable values of the basic combination (set 0) or, with the seismic factors, of the seismic one.
class CWallAllowableTable : public CBankwallTable {
 public:
  int ReSetCellData() override;

 protected:
  int FillSet(CJP_RongXuData& set);
};

class CWallSeismicAllowableTable : public CWallAllowableTable {
 public:
  int ReSetCellData() override;
};

// ---- the loads page -----------------------------------------------------------------------------------------

// Site environment, water levels and the lateral pressure method with its factors.
class CLateralPressureTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The coefficients of pressure at rest per layer (or for the rock mass).
class CRestPressureCoefTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
  // Whether the wall's pressure method uses Ko.
  bool InUse() const;
};

class CCombinationCountTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// One row per load combination: its name and, for walls with custom loads, its factor.
class CCombinationTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// The loads of the selected combination: the built-in ones the wall has, then the custom ones.
class CCombinationLoadTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  int m_nZuHe = 0;      // the combination shown (0-based)
  int m_nLoad4Row = 0;  // the row of the wall-back pressure in the last fill

 private:
  // The built-in loads' types as their read-only lists show them: each grid its own, since the
  // book builds one grid for every combination while the page's shows one of them.
  int m_nLeiXing[CDTQ_HeZaiZuHe::kItems] = {};
};

// The seismic intensity, factors, angles and the distribution over the wall height.
class CSeismicTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// ---- anchors and excavation stages -------------------------------------------------------------------------

class CWallAnchorCountTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// One row per anchor row, from the top.
class CWallAnchorRowTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// Whether excavation stages are considered, and how many the wall forms.
class CWallStageOptionTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

// The excavation stages the wall forms from its anchor rows (shown only).
class CWallStageTable : public CBankwallTable {
 public:
  int ReSetCellData() override;
};

namespace bankwall {
// The message an anchor edit sends with this parameter: the anchor data changed.
constexpr int kAnchorsChanged = 1001;
// Whether the wall's plates are arch plates (the lattice's model 2, the plate-rib wall's model 1).
bool IsArchPlate(const CJPDTQ_Base& wall);
}  // namespace bankwall
