// The input grids of the seepage program: the finite-element item's seven
// pages (slope line, nodes, soil zones, boundary faces and points, the
// calculation parameters and the outputs), the time curves of its boundary
// items, and the levee formula item's two pages.
//
// Choices:
// - Every grid edits the item in place; nothing is applied later, so an edit
//   is in the item the moment the cell takes it.
// - Cells that do not apply to the item's analysis kind, boundary kind or
//   time switch show "---" and never take input.
// - The row commands of the zone and boundary grids stop at 50 rows, though a
//   count cell takes up to 100: the lists grow by typing the count.
// - Messages go to the grid's parent: 0x1601 rebuilds the page's grids,
//   0x1610 redraws the sketch, 0x1617 starts a pick in the sketch.
#pragma once

#include <string>

#include "drawkit3d/gui/easytable.h"
#include "drawkit3d/gui/tablewnd.h"
#include "levee/LeveeItem.h"
#include "mesh/TriTool.h"
#include "model/PorflowItem.h"

namespace porflow_gui {

enum : UINT {
  WM_GRID_RELOAD = 0x1601,
  WM_GRID_REDRAW = 0x1610,
  WM_PAGE_CURVEBUTTON = 0x1611,
  WM_GRID_PICK = 0x1617,
};

enum : int {
  PICK_COORDINATE = 200,
  PICK_ZONE_CORNERS = 20080401,
  PICK_POINT_NODES = 20100125,
  PICK_FACE_NODES = 20100126,
};

// The most rows a row command leaves in a zone or boundary list.
constexpr int kRowCommandLimit = 50;

// ---- the finite-element item ------------------------------------------------------

// A cell-list grid on the finite-element item: every change redraws the
// sketch and rebuilds the page.
class CPorflowEasyTable : public CEasyTableWnd {
 public:
  CPorflowData_YXY* m_pItem = nullptr;

 protected:
  void ReactOnEveryChange();
  // What the row commands tell the page after a change.
  void NotifyRows();
};

// A callback grid on the finite-element item: texts asked cell by cell.
class CPorflowCallbackTable : public CTableWnd {
 public:
  CPorflowData_YXY* m_pItem = nullptr;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;

 protected:
  // The text of a cell within the rows and columns; the base answers beyond them.
  virtual CString CellText(int hang, int lie) = 0;
  virtual CString CellTip(int hang, int lie);
};

// A list of records with the row commands: at most 50 rows by command, at
// least one kept; a pasted row is inserted and takes the copied record whole.
template <class Rec>
class CRecordListTable : public CPorflowEasyTable {
 public:
  int DealMenuCmdAdd() override {
    Focus();
    if (!m_pItem || Count() >= kRowCommandLimit) return 0;
    ++Count();
    NotifyRows();
    return 1;
  }
  int DealMenuCmdDel(int a) override {
    Focus();
    int& n = Count();
    if (!m_pItem || n <= 1 || a < 1 || a > n) return 0;
    for (int i = a; i < n; ++i) Records()[i - 1] = Records()[i];
    --n;
    NotifyRows();
    return 1;
  }
  int DealMenuCmdIns(int a) override {
    Focus();
    int& n = Count();
    if (!m_pItem || n >= kRowCommandLimit || a < 1 || a > n + 1) return 0;
    for (int i = n; i >= a; --i) Records()[i] = Records()[i - 1];
    ++n;
    NotifyRows();
    return 1;
  }
  int DealMenuCmdCopy(int a) override {
    Focus();
    if (!m_pItem || a < 1 || a > Count()) return 0;
    m_clip = Records()[a - 1];
    return 1;
  }
  int DealMenuCmdPaste(int a) override {
    if (!m_pItem) return 0;
    if (!DealMenuCmdIns(a)) {
      NotifyRows();
      return 0;
    }
    Records()[a - 1] = m_clip;
    return 1;
  }
  Rec m_clip;

 protected:
  virtual int& Count() = 0;
  virtual Rec* Records() = 0;

 private:
  void Focus() {
    if (m_hWnd) SetFocus();
  }
};

class CTabPoMianCanShu : public CPorflowEasyTable {
 public:
  int ReSetCellData() override;
};

class CTabPoMianXian_YXY : public CPorflowEasyTable {
 public:
  int ReSetCellData() override;
};

class CTabJieDianShu_YXY : public CPorflowEasyTable {
 public:
  int ReSetCellData() override;
};

class CTabJieDian_YXY : public CPorflowEasyTable {
 public:
  int ReSetCellData() override;
};

class CTabQuYuShu_YXY : public CPorflowEasyTable {
 public:
  int ReSetCellData() override;
};

class CTabTuCeng_YXY : public CRecordListTable<CYXYTuCeng> {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  static constexpr int kTextBytes = 2048;
  char m_szCorners[kPorflowMaxRegions][kTextBytes] = {};

 protected:
  int& Count() override { return m_pItem->m_nRegion; }
  CYXYTuCeng* Records() override { return m_pItem->m_Region; }
};

// Reads a typed corner list into zone `zone` of the item: at most 300
// numbers, each cut to -segments..nodes; an empty text changes nothing.
void ReadZoneCorners(CPorflowData_YXY& item, int zone, const char* text);
// The corner list as the grid shows it: each number followed by a comma.
std::string ZoneCornerText(const CYXYTuCeng& zone);

// The count cells of the boundary lists (callback grids).
class CTabDianBianJieShu : public CPorflowCallbackTable {
 public:
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;

 protected:
  CString CellText(int hang, int lie) override;
  CString CellTip(int hang, int lie) override;
  virtual int& Count();
  virtual const char* Label() const { return "边界点描述项数"; }
};

class CTabMianBianJieShu : public CTabDianBianJieShu {
 protected:
  int& Count() override;
  const char* Label() const override { return "指定边界面的个数"; }
  CString CellTip(int hang, int lie) override;
};

class CTabDianBianJie : public CRecordListTable<CYXYDianBianJie> {
 public:
  int ReSetCellData() override;

 protected:
  int& Count() override { return m_pItem->m_nPoint; }
  CYXYDianBianJie* Records() override { return m_pItem->m_Point; }
};

class CTabMianBianJie : public CRecordListTable<CYXYMianBianJie> {
 public:
  int ReSetCellData() override;

 protected:
  int& Count() override { return m_pItem->m_nFace; }
  CYXYMianBianJie* Records() override { return m_pItem->m_Face; }
};

// Whether a boundary cell applies: a point's or face's time switch, and its values.
bool PointTimeApplies(int type, const CYXYDianBianJie& p);
bool PointValueApplies(int type, const CYXYDianBianJie& p);
bool FaceTimeApplies(int type, const CYXYMianBianJie& f);
bool FaceValueApplies(int type, const CYXYMianBianJie& f);

class CTabJiSuanCanShu_YXY : public CPorflowEasyTable {
 public:
  int ReSetCellData() override;
};

class CTabShiJianDuan : public CPorflowCallbackTable {
 public:
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;

 protected:
  CString CellText(int hang, int lie) override;
};

class CTabChuShiShuiMian : public CPorflowCallbackTable {
 public:
  void InitialAllData() override;
  void DealChangeData(int hang, int lie, CString str) override;

 protected:
  CString CellText(int hang, int lie) override;
};

class CTabShuChu_YXY : public CPorflowEasyTable {
 public:
  int ReSetCellData() override;
};

class CTabLiuLiangJieMian : public CPorflowEasyTable {
 public:
  int ReSetCellData() override;
};

// ---- time curves --------------------------------------------------------------------

// Takes rows of tab-separated fields into a face's curve: time and one value,
// or time and two fluxes for a known-flux face. A row ends at CR, LF or CRLF;
// blank lines are skipped. Any row with another number of fields changes
// nothing and gives 0 with `columns` the number wanted; at most 300 rows are
// taken. With two rows or more the entry count becomes their number.
int PasteFaceCurve(CYXYMianBianJie& face, const std::string& text, int& columns);

class CTabDianQuXianShu : public CTableWnd {
 public:
  CYXYDianBianJie* m_pRecord = nullptr;
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
};

class CTabMianQuXianShu : public CEasyTableWnd {
 public:
  CYXYMianBianJie* m_pRecord = nullptr;
  int ReSetCellData() override;
};

class CTabDianQuXian : public CTableWnd {
 public:
  CYXYDianBianJie* m_pRecord = nullptr;
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
};

class CTabMianQuXian : public CTableWnd {
 public:
  CYXYMianBianJie* m_pRecord = nullptr;
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
};

// ---- the triangulation tool -----------------------------------------------------------

class CTabTriDian : public CTableWnd {
 public:
  CTriangleModel* m_pModel = nullptr;
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
};

class CTabTriCanShu : public CTableWnd {
 public:
  CTriangleModel* m_pModel = nullptr;
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
};

// ---- the levee formula item ----------------------------------------------------------

// A grid on the levee item: captions in column 1, values in column 2; a value
// outside its range is refused with the range it must lie in, and the cell
// shows the stored value again.
class CGongShiTable : public CTableWnd {
 public:
  CPorflowData_GongShi* m_pItem = nullptr;
  ~CGongShiTable() override;
  int OnCreate(LPCREATESTRUCT cs) override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  int UseCombo(int hang, int lie) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
  void DealChangeData(int hang, int lie, CString str) override;

 protected:
  virtual CString Caption(int hang) = 0;
  virtual CString Value(int hang) = 0;
  // Stores a typed value when its rule holds.
  virtual void Store(int hang, const CString& text) = 0;
  // The choice list of a drop-down cell (null: a typed cell).
  virtual const std::vector<CString>* Choices(int hang) { (void)hang; return nullptr; }
  // Whether the row's value cell is its drop-down now.
  virtual int IsDropDown(int hang) { return Choices(hang) != nullptr; }
  virtual int Columns() const { return 2; }
  std::vector<CTabCombo*> m_combos;  // one per row, null for typed rows

 private:
  CTabCombo* ComboOf(int hang);
};

class CGongShiTuDiTable : public CGongShiTable {
 public:
  void InitialAllData() override;
  CString GetHangLieTiShi(int hang, int lie) override;

 protected:
  CString Caption(int hang) override;
  CString Value(int hang) override;
  void Store(int hang, const CString& text) override;
  const std::vector<CString>* Choices(int hang) override;
};

class CGongShiCanShuTable : public CGongShiTable {
 public:
  void InitialAllData() override;
  CString GetHangLieTiShi(int hang, int lie) override;

 protected:
  CString Caption(int hang) override;
  CString Value(int hang) override;
  void Store(int hang, const CString& text) override;
  const std::vector<CString>* Choices(int hang) override;
  int IsDropDown(int hang) override;
};

// The weak-layer segment count of one side.
class CFenDuanShuTable : public CGongShiTable {
 public:
  explicit CFenDuanShuTable(bool landSide) : m_bLand(landSide) {}
  void InitialAllData() override;

 protected:
  CString Caption(int hang) override;
  CString Value(int hang) override;
  void Store(int hang, const CString& text) override;
  bool m_bLand;
};

class CFenDuanTable : public CGongShiTable {
 public:
  explicit CFenDuanTable(bool landSide) : m_bLand(landSide) {}
  void InitialAllData() override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;

 protected:
  CString Caption(int hang) override;
  CString Value(int hang) override;
  void Store(int hang, const CString& text) override;
  int Columns() const override { return 4; }
  bool m_bLand;
};

class CBeiShuiFenDuanShuTable : public CFenDuanShuTable {
 public:
  CBeiShuiFenDuanShuTable() : CFenDuanShuTable(true) {}
};
class CLinShuiFenDuanShuTable : public CFenDuanShuTable {
 public:
  CLinShuiFenDuanShuTable() : CFenDuanShuTable(false) {}
};
class CBeiShuiFenDuanTable : public CFenDuanTable {
 public:
  CBeiShuiFenDuanTable() : CFenDuanTable(true) {}
};
class CLinShuiFenDuanTable : public CFenDuanTable {
 public:
  CLinShuiFenDuanTable() : CFenDuanTable(false) {}
};

}  // namespace porflow_gui
