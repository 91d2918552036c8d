// The input grids of the dam design dialog. Each grid binds its cells to the
// current data set of the item it is given and rebuilds them from it, so a
// switch of the design code changes which data set and which rows it shows.
#pragma once

#include <initializer_list>
#include <vector>

#include "dam_data.h"
#include "drawkit3d/gui/easytable.h"

namespace dam_tables {
// Data changed: values derived from it and the grids that show it are brought up to date.
constexpr UINT kRefresh = 0x1601;
// Data the sketch shows changed: the sketch is drawn again.
constexpr UINT kSketch = 0x1610;
// wParam of the basic page's notice that the design code was switched.
constexpr WPARAM kCodeSwitched = 1;
// wParam of a notice: the row in the low word, the column in the high word.
constexpr WPARAM Where(int row, int column) { return static_cast<WPARAM>((row & 0xFFFF) | (column << 16)); }
}  // namespace dam_tables

// The one grid window of the gravity-dam pages. Its owner fills it: when the
// grid needs its cells it asks the owner with a command under its control
// identifier (NotifyCommand), and the owner answers by filling it
// (AnswerFillRequest, then FillTable). A grid without an owner window, or
// whose owner does not answer, fills itself.
class CDamTableWnd : public CEasyTableWnd {
 public:
  CDamItem* m_pItem = nullptr;
  // The identifier of the placeholder the grid was created over; also the grid's own.
  int m_nCtrlId = 0;
  CDamData* Data() { return m_pItem ? &m_pItem->Current() : nullptr; }
  CString Text(int hang, int lie);
  // Counted so that the routing of the notices between pages can be seen.
  void UpdateTable() override;
  int Reloads() const { return m_nReloads; }
  // Creates the grid exactly over the owner's control `id` and shows it; the
  // result of the creation (0 when the control is not there).
  int CreateAtControl(CWnd* owner, int id);
  // Makes a row current as a click would, telling the owner (0x1611 with the
  // row and the grid); 0 for a row the grid does not have.
  int SetCurRow(int row);
  // The fill request to the owner: WM_COMMAND with the control identifier and
  // the grid. Always 1.
  virtual int NotifyCommand();
  // The cells of the grid from the data, as the owner has them built.
  virtual int FillTable() { return 1; }
  // The owner's answer to a command: when it is the fill request of one of
  // its grids, that grid is filled and true comes back.
  static bool AnswerFillRequest(std::initializer_list<CDamTableWnd*> grids, WPARAM wp, LPARAM lp);
  static bool AnswerFillRequest(const std::vector<CDamTableWnd*>& grids, WPARAM wp, LPARAM lp);
  // The base grid asks for its content here: passed on to the owner.
  int ReSetCellData() override { return NotifyCommand(); }

 protected:
  // Sends a notice to the window that owns the grid, the grid as its sender.
  void Notify(UINT message, WPARAM where);
  int m_nReloads = 0;
};

// The basic page: the design code, the grade and safety class, the dam type
// and the dam's height, crest elevation and crest width. The electric-power
// code has eight rows; the water-resources code drops the class and factor.
class CBasicTable : public CDamTableWnd {
 public:
  int FillTable() override;
  void AfterDataChange(int hang, int lie) override;
  int HeightRow() const { return m_pItem && m_pItem->m_nCode == 1 ? 4 : 6; }
};

// The section page: one row per layer from the crest down, its thickness and
// the slopes of its two faces. The dam height always follows the layers.
class CSectionTable : public CDamTableWnd {
 public:
  int FillTable() override;
  void AfterDataChange(int hang, int lie) override;
  // Appends a copy of the last layer (one layer of the dam's height when there is none).
  void AddLayer();
  // Removes the layer of the current row; false when no row is current.
  bool DeleteLayer();
  // Deleting is offered while more than two layers remain.
  bool CanDelete() { return Data() && Data()->m_arrLayers.size() > 2; }
};

// The water-level page: both levels and the unit weight of water of the four water cases.
class CWaterLevelTable : public CDamTableWnd {
 public:
  int FillTable() override;
  void AfterDataChange(int hang, int lie) override;
};

// The factor page: the seventeen actions' factors in two pairs of columns.
class CActionFactorTable : public CDamTableWnd {
 public:
  int FillTable() override;
};

// ---- materials -------------------------------------------------------------------------

// Strengths and unit weight of concrete and rock with their seismic increase
// factors; the water-resources code has no tensile row and other titles.
class CMaterialTable : public CDamTableWnd {
 public:
  int FillTable() override;
};

// The shear strengths of the lift joints, the base and the rock.
class CShearTable : public CDamTableWnd {
 public:
  int FillTable() override;
};

// The electric-power code's partial factors of the shear strengths.
class CShearFactorTable : public CDamTableWnd {
 public:
  int FillTable() override;
};

// The electric-power code's partial factors of the compressive and tensile strengths.
class CStrengthFactorTable : public CDamTableWnd {
 public:
  int FillTable() override;
};

// ---- loads -----------------------------------------------------------------------------

// Permanent equipment: weight and position of each item above the crest.
class CEquipmentTable : public CDamTableWnd {
 public:
  int FillTable() override;
  void AfterDataChange(int hang, int lie) override;
  void AddEquipment();
  // Removes the item of the current row (false when none is current), then
  // reloads and has the sketch redrawn; an empty list is left alone.
  bool DeleteEquipment();
};

// Additional loads: concentrated or linearly distributed, each by its direction and points.
class CExtraLoadTable : public CDamTableWnd {
 public:
  int FillTable() override;
  void AfterDataChange(int hang, int lie) override;
  void AddLoad();
  bool DeleteLoad();
};

// Grout curtain, pumped drainage and drain pipes with their positions and coefficients.
class CUpliftTable : public CDamTableWnd {
 public:
  int FillTable() override;
  void AfterDataChange(int hang, int lie) override;
};

// The silt deposit in front of the upstream face.
class CSiltTable : public CDamTableWnd {
 public:
  int FillTable() override;
  void AfterDataChange(int hang, int lie) override;
};

// Whether waves act, the dam's site and the wind.
class CWindTable : public CDamTableWnd {
 public:
  int FillTable() override;
  void AfterDataChange(int hang, int lie) override;
};

// Fetch length and mean depth along it of the three flood and pool cases.
class CFetchTable : public CDamTableWnd {
 public:
  int FillTable() override;
};

// The ice action: none, static or dynamic ice, and the parameters of each.
class CIceTable : public CDamTableWnd {
 public:
  int FillTable() override;
  void AfterDataChange(int hang, int lie) override;
};

// The fills on both faces: column 2 upstream, column 3 downstream.
class CEarthTable : public CDamTableWnd {
 public:
  static constexpr int kCoefRow = 7;
  int FillTable() override;
  void AfterDataChange(int hang, int lie) override;
  // The side the coefficient dialog works on: the downstream one when its column is current.
  int CurrentSide() const { return GetCurLie() == 3 ? 1 : 0; }
};

// Whether seismic actions are considered and their parameters.
class CSeismicTable : public CDamTableWnd {
 public:
  int FillTable() override;
  void AfterDataChange(int hang, int lie) override;
};

// ---- checks ----------------------------------------------------------------------------

// The load combinations a check runs for: a tick per combination for the table's check kind.
class CCheckCombinationTable : public CDamTableWnd {
 public:
  int m_nKind = 0;
  int FillTable() override;
};

// The horizontal sections inside the dam a check of the table's kind looks at.
class CCheckSectionTable : public CDamTableWnd {
 public:
  int m_nKind = 1;
  int FillTable() override;
  std::vector<float>* Sections() { return Data() ? &Data()->m_arrCheckSections[m_nKind] : nullptr; }
  // 10 m for the first; then 5 m below the last, no deeper than the dam.
  void AddSection();
  bool DeleteSection();
};

// The grid the stresses inside the dam are computed and drawn on.
class CStressGridTable : public CDamTableWnd {
 public:
  int FillTable() override;
  void AfterDataChange(int hang, int lie) override;
};
