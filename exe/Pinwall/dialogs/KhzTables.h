// The input grids of the anti-slide pile and wall dialogs. Every grid edits the
// item's model in place and rebuilds its cells from it on every fill, so rows
// follow the model's counts and switches. A value beyond a cell's limits is
// refused with the limit shown.
//
// Choices:
// - Most grids are forms (caption, value); each declares its rows in order and
//   says which rows change what other grids show.
// - What a switch turns off stays in the grid read-only, so the rows do not
//   jump while the engineer types; counts do change the rows.
// - After an edit a grid tells its page: 0x1601 with a code when other grids
//   or the dialog's tabs must follow (the code says which), then 0x1610 for the
//   sketch.
#pragma once

#include <array>
#include <vector>

#include "codebook/gui/guifantable.h"
#include "pilex/khz_models.h"

namespace khz_tables {
constexpr UINT kTableButton = 0x1617;
// The cell button of the soil-friction rows: the bond-strength reference.
constexpr int kBondButton = 332;
// Codes of 0x1601: rows of the other grids of the page, or only the dependent grid.
constexpr int kRowsChanged = 1, kDependentChanged = 2;
}  // namespace khz_tables

// The program's grids are design-code grids: the bar grids make their grade
// cells through the code's own makers.
class CKhzTable : public CGuiFanEasyTableWnd {
 public:
  CDTQ_Base* m_pData = nullptr;
  // The text of a cell, or "" for a cell the grid does not have.
  CString Text(int hang, int lie);
  // The form row whose caption is `caption`, 0 when the grid has none.
  int RowOf(const char* caption);
  void AfterDataChange(int hang, int lie) override;
  // Widths of a form's caption and value columns (pixels).
  int m_nCaptionWidth = 250, m_nValueWidth = 140;
  // A form headed "参数名称" / "参数值" above its two columns, in a title row of
  // the height its heading picture had.
  bool m_bHeadings = false;
  int m_nHeadingHeight = 21;

 protected:
  // Rebuilds a form; false when the grid has no model.
  // rows: the count the table is laid out with before its rows are declared.
  bool BeginForm(int rows = 0);
  CETCell* Float(const char* caption, float* v, float low, float high, const char* fmt = "%.3f");
  CETCell* Int(const char* caption, int* v, int low, int high);
  CETCell* Choice(const char* caption, int* v, const char* const* texts, int n);
  // The last row added refreshes other grids with this code when edited.
  void Marks(int code) { m_codes.back() = code; }
  void EndForm();
  CETCell* FloatOr(bool applies, const char* caption, float* v, float low, float high);
  template <class P>
  void PileRows(P& p, const char* embedCaption, const char* spacingCaption, int* plates);
  void ClampCounts(int hang, int* layers, int* plates);
  int m_nEmbedRow = 0, m_nLayerRow = 0, m_nPlateRow = 0;
  // Sends the page the messages of an edit; code < 0: the sketch only.
  void Notify(int code);
  // The code of a form row's edits (-1 when it changes nothing else).
  int CodeOf(int hang) const { return hang >= 1 && hang <= int(m_codes.size()) ? m_codes[size_t(hang - 1)] : -1; }
  int m_nRow = 0;
  std::vector<int> m_codes;
  std::array<int, 4> m_form{};
};

// Every edit of these changes what the dialog lists (site, intensity): 0x1601 code 0 each time.
class CKhzTabTable : public CKhzTable {
 public:
  void AfterDataChange(int, int) override { Notify(0); }
};

// ---- shared by the wall and pile items -------------------------------------------------------

// The landslide thrust on the pile and the passive cover in front of it. Its
// edits rebuild only its own cells: neither the sketch nor another grid shows them.
class CZhuangTuiLiTableWnd : public CKhzTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
};

// Site, fill, seismic intensity and foundation; every edit re-lists the dialog's tabs.
class CTianTuDiJiTableWnd : public CKhzTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  int m_nIntensityRow = 0;
};

// The intensity of the item's list (1 for 6 degrees, or for 7 under the
// water-conservancy standard, which has no 6) as the seismic set counts it:
// 1 for 6 degrees whatever the standard.
int IntensityOf(const CDTQ_Base& m);
// The seismic set of the item after its intensity changed: index, Cz and the coefficient of the intensity.
void UpdateSeismicSet(CDTQ_Base& m);

// The seismic parameters of the item's intensity (chosen on the physical page);
// the factors a and b only for the inverted trapezoid off the highway standard.
class CDiZhenCanShuTableWnd : public CKhzTabTable {
 public:
  int ReSetCellData() override;
};

// Bars and concrete of a pile (the pile-plate wall adds its plates).
class CZhuangPeiJinTableWnd : public CKhzTable {
 public:
  CKHZ_PinwallZhuang* m_pPile = nullptr;
  CKHZ_ZhuangBan* m_pPlate = nullptr;
  int ReSetCellData() override;
  // Every edit: the sketch message, then the page's refresh (the rows follow the uniform layout).
  void AfterDataChange(int hang, int lie) override;
};

// The pile-plate wall's piles and plates.
class CZhuangBanPeiJinTableWnd : public CZhuangPeiJinTableWnd {};

// ---- the anti-slide pile ---------------------------------------------------------------------

class CZhuangShenTableWnd : public CKhzTable {
 public:
  CKHZ_PinwallZhuang* m_pPile = nullptr;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The soil layers of the embedded section; the coefficient column follows the method.
class CZhuangTuCengTableWnd : public CKhzTable {
 public:
  CKHZ_PinwallZhuang* m_pPile = nullptr;
  int ReSetCellData() override;
};

class CMaoGanShuTableWnd : public CKhzTable {
 public:
  CKHZ_PinwallZhuang* m_pPile = nullptr;
  int ReSetCellData() override;
};

// One row per anchor.
class CMaoGanTableWnd : public CKhzTable {
 public:
  CKHZ_PinwallZhuang* m_pPile = nullptr;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  enum Col { kNo = 1, kKind, kSpacing, kAngle, kDiameter, kPreForce, kStiffness, kFb };
};

// ---- the masonry walls -----------------------------------------------------------------------

// ---- the pile-plate wall ---------------------------------------------------------------------

class CZhuangBanZhuangShenTableWnd : public CKhzTable {
 public:
  CKHZ_ZhuangBan* m_pPlate = nullptr;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};
