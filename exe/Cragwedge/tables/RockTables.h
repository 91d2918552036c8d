// The input grids of the rock slope dialogs. Each edits its item in place
// through a pointer it does not own, and tells its owner what an edit changed:
// kSketchChanged when the sketch must be drawn again, kCellsChanged when the
// tables must be built again (rows, "---" cells, read-only states).
//
// Choices:
// - The cell-list tables bind their cells to the item's fields and let the
//   grid check the ranges; the computed tables answer cell by cell from the
//   item, so a value they refuse leaves the field and shows the old text.
// - A computed table ignores "---", rows past its count and columns past its
//   width; a typed number outside its range, or letters, are refused in a box
//   naming the field, as the cell-list tables do, and the old value stays.
#pragma once

#include <array>

#include "codebook/gui/guifantable.h"
#include "complex_item.h"
#include "drawkit3d/gui/easytable.h"
#include "plane_item.h"
#include "wedge_item.h"

namespace rock_tables {
inline constexpr UINT kSketchChanged = 0x1610;
inline constexpr UINT kCellsChanged = 0x1601;

// The title pictures of the face line, rock layer and wedge plane tables.
inline constexpr int kFaceLineTitle = 268, kLayerTitle = 288, kWedgePlaneTitle = 305;
// Draws the title pictures once and puts them behind the grids' bitmap lookup,
// ahead of whatever lookup was there (its other numbers still answer).
void InstallTitlePictures();

// The program's choice lists, in the order of the indices the items store.
inline constexpr const char* kComplexMethods[] = {"通用方法", "Sarma法", "Sarma改进法"};
inline constexpr const char* kComplexTargets[] = {"计算安全系数", "计算临界加速度系数", "计算k-kc关系曲线"};
inline constexpr const char* kPlaneMethods[] = {"极限平衡法(建坡规范附录A.0.2)", "静止岩石压力",
                                                "主动岩石压力(建坡规范公式6.3.1)", "主动岩石压力(建坡规范公式6.3.2)",
                                                "二阶直坡(建坡规范附录B.0.4)"};
inline constexpr const char* kPlaneLeTargets[] = {"计算安全系数",         "锚杆(索)支护设计",     "已知c反算φ",
                                                  "已知φ反算c",           "裂隙水深--安全系数曲线", "坡角--安全系数曲线",
                                                  "坡高--安全系数曲线"};
inline constexpr const char* kPlanePressureTargets[] = {"计算岩石压力", "锚杆(索)支护设计"};
inline constexpr const char* kYesNo[] = {"是", "否"};
inline constexpr const char* kWeightMethods[] = {"斜线", "水平线"};
inline constexpr const char* kWedgeTargets[] = {"安全系数", "给定安全系数，求最小锚杆(索)拉力", "给定荷载值，求最小安全系数"};

// Horizontal acceleration against the basic seismic intensity.
extern const char kSeismicHint[];

// Which ends of a typed value's range it may not take.
enum Ends { kClosed = 0, kOpenLow = 1, kOpenHigh = 2, kOpen = 3 };
}  // namespace rock_tables

// ---- complex planar item: method and rock mass --------------------------------

class CRockMethodTable : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  CRockComplexItem* m_pItem = nullptr;
};

class CRockUnitSettingsTable : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  CRockComplexItem* m_pItem = nullptr;
};

class CRockUnitTable : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  CRockComplexItem* m_pItem = nullptr;
};

class CRockInnerPlaneTable : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  CRockComplexItem* m_pItem = nullptr;
};

class CRockUnitLoadTable : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  CRockComplexItem* m_pItem = nullptr;
};

// ---- anchors (both planar items) ------------------------------------------------

class CRockAnchorTable : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  // A tendon text whose count no anchor can hold is refused in a box naming the
  // field and its range, the old tendon kept.
  void DealChangeData(int hang, int lie, CString str) override;
  CPlanarRockBase* m_pItem = nullptr;
};

class CRockAnchorFactorTable : public CGuiFanEasyTableWnd {
 public:
  int ReSetCellData() override;
  CRockComplexItem* m_pItem = nullptr;
};

class CRockAnchorDesignTable : public CGuiFanEasyTableWnd {
 public:
  int ReSetCellData() override;
  CRockPlaneItem* m_pItem = nullptr;
};

// ---- simple planar item: the basic table --------------------------------------

class CRockPlaneBasicTable : public CTableWnd {
 public:
  ~CRockPlaneBasicTable() override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void InitialAllData() override;
  void DrawTitle(CDC* pDC) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  int CanEdit(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  int UseCombo(int hang, int lie) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;

  // Which of the lists serves a cell: 0 none, else 1 methods, 2 limit-equilibrium
  // targets, 3 rock-pressure targets, 4 yes/no, 5 weight method.
  int ComboKind(int hang, int lie) const;

  CRockPlaneItem* m_pItem = nullptr;

 private:
  void DealMethodRows(int hang, const CString& str);
  bool Take(int hang, const CString& str, double low, double high, float& target, int ends = rock_tables::kClosed);
  void Notify(bool cells);
  std::array<CTabCombo*, 5> m_combos{};
};

// ---- the shared geometry: slope line, layers, control sections ------------------

class CRockGeometryTable : public CTableWnd {
 public:
  int CanEdit(int hang, int lie) override;
  void DrawTitle(CDC* pDC) override;
  CPlanarRockBase* m_pItem = nullptr;

 protected:
  void Send(UINT first, UINT second = 0);
  // The typed value when it lies in the range, else a box naming the cell's
  // column and row (or its label) and false.
  bool Take(const CString& field, const CString& str, double low, double high, double& out,
            int ends = rock_tables::kClosed, bool whole = false);
};

class CRockFaceLineTable : public CRockGeometryTable {
 public:
  void InitialAllData() override;
  void DrawTitle(CDC* pDC) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  int CanEdit(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
};

// The layer count (sections 0) and the control-section count (sections 1).
class CRockCountTable : public CRockGeometryTable {
 public:
  explicit CRockCountTable(bool sections) : m_bSections(sections) {}
  void InitialAllData() override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;

 private:
  bool m_bSections;
};

class CRockLayerCountTable : public CRockCountTable {
 public:
  CRockLayerCountTable() : CRockCountTable(false) {}
};

class CRockSectionCountTable : public CRockCountTable {
 public:
  CRockSectionCountTable() : CRockCountTable(true) {}
};

class CRockLayerTable : public CRockGeometryTable {
 public:
  void InitialAllData() override;
  void DrawTitle(CDC* pDC) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  int UseCombo(int, int) override { return 0; }
  CComboBox* GetComboPtr(int, int) override { return nullptr; }
  CString GetComboText(int, int, int) override { return CString(); }
};

class CRockSectionTable : public CRockGeometryTable {
 public:
  void InitialAllData() override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  int CanEdit(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
};

// ---- the wedge ----------------------------------------------------------------

class CRockWedgeTable : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  CRockWedgeItem* m_pItem = nullptr;
};

class CRockWedgePlaneTable : public CTableWnd {
 public:
  void InitialAllData() override;
  void DrawTitle(CDC* pDC) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int, int) override { return CString(); }
  int CanEdit(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  CRockWedgeItem* m_pItem = nullptr;

 private:
  SXian3D* Record(int hang) const;
};
