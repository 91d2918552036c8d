// The row grids of the wall and pile items, the water line and the
// calculation parameters: each answers the grid cell by cell from the model it
// is given and parses what the engineer typed itself. Out-of-range input is
// brought into range where a row keeps a least or a greatest value; a text that
// is no number, and a value no structure can have (a plate without width, a
// negative count, a factor of 0), are refused with the field named and the old
// value kept.
//
// Choices:
// - Row 0 is the title row, column 1 holds captions or row numbers; neither
//   takes input, nor does a cell that shows "---" (it does not apply).
// - After an edit a grid tells its page: 0x1601 with a code first when other
//   grids must be laid out again, then 0x1610 for the sketch.
// - Values shown are read from the model at every paint; the few displays that
//   normalise a value (water above the wall top, a negative start distance, a
//   thrust type out of its list) write the normalised value back.
#pragma once

#include <array>

#include "drawkit3d/gui/tablewnd.h"
#include "pilex/huapo.h"
#include "pilex/khz_jisuan.h"
#include "pilex/khz_models.h"

class CPinwallRowTable : public CTableWnd {
 public:
  // What a value cell can hold at the least.
  enum class Least { kAny, kNotNegative, kPositive };
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  int UseCombo(int, int) override { return 0; }
  CComboBox* GetComboPtr(int, int) override { return nullptr; }
  CString GetComboText(int, int, int) override { return CString(); }
  // A count cell says "整数" when it refuses letters.
  int IsNumberCell(int hang, int lie) override;

 protected:
  // Counts are typed whole; the C conversion still takes "3.7" as 3.
  virtual bool IsWholeCell(int, int) { return false; }
  // The title picture (a bitmap resource; 0: the title is ended at once).
  int m_nTitleBitmap = 0;
  // An edit the grid takes: a value column of an existing row whose text applies.
  bool Takes(int hang, int lie, const CString& typed);
  void Send(UINT message, WPARAM wp = 0);
  static CString Fmt(const char* fmt, double v);
  // The typed value of a cell, read with the C run-time conversions once the
  // text is known to be a number. False when it is not taken: an emptied cell
  // (nothing said), a text that is no number or a value below the cell's least
  // (told in a box naming the field; the cell keeps its value).
  bool Read(int hang, int lie, const CString& typed, float& v, Least least = Least::kAny);
  bool ReadWhole(int hang, int lie, const CString& typed, int& n, Least least = Least::kAny);

 private:
  bool Refuses(int hang, int lie, const CString& typed, double v, Least least, bool whole);
};

// ---- the slope page of the wall and pile items ---------------------------------------------

// The slope line behind the structure and the water levels.
class CPoXianShuiWeiTableWnd : public CPinwallRowTable {
 public:
  CDTQ_Base* m_pData = nullptr;
  void InitialAllData() override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
 protected:
  bool IsWholeCell(int hang, int lie) override { return hang == 1 && lie == 2; }
};

// The slope-surface segments with their derived length and angle.
// A line of segments given by their projections, with the length and direction
// they make: the slope of the wall items and the landslide's water line share it.
class CSegmentRowTable : public CPinwallRowTable {
 public:
  enum Col { kNo = 1, kDx, kDy, kLength, kAngle };
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;

 protected:
  // Title picture, and the headings of the length and direction columns.
  CSegmentRowTable(int titleBitmap, const char* lengthTitle, const char* angleTitle)
      : m_nBitmap(titleBitmap), m_pLengthTitle(lengthTitle), m_pAngleTitle(angleTitle) {}
  // Segments of the model (0 without one), and the projections of segment i.
  virtual int SegmentCount() const = 0;
  virtual float& Dx(int i) = 0;
  virtual float& Dy(int i) = 0;

 private:
  int m_nBitmap;
  const char* m_pLengthTitle;
  const char* m_pAngleTitle;
};

class CPoMianXianDuanTableWnd : public CSegmentRowTable {
 public:
  CPoMianXianDuanTableWnd() : CSegmentRowTable(130, "坡线长\n(m)", "坡线仰\n角(度)") {}
  CDTQ_Base* m_pData = nullptr;

 protected:
  int SegmentCount() const override;
  float& Dx(int i) override { return m_pData->m_PoXian[i].m_fDx; }
  float& Dy(int i) override { return m_pData->m_PoXian[i].m_fDy; }
};

// The landslide thrust on a wall: the resultant with its angle and point on
// the masonry walls, the distributed horizontal thrust on the pile-plate wall.
class CShengYuXiaHuaLiTableWnd : public CPinwallRowTable {
 public:
  CDTQ_Base* m_pData = nullptr;
  ~CShengYuXiaHuaLiTableWnd() override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void InitialAllData() override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  int UseCombo(int hang, int lie) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
  // The tips of each item type, in the order 17, 18, 19, 16.
  virtual CString GetTiShi_ZhongLi(int hang, int lie);
  virtual CString GetTiShi_YuYingLi(int hang, int lie);
  virtual CString GetTiShi_ZhuangBan(int hang, int lie);
  virtual CString GetTiShi_Zhuang(int hang, int lie);

 private:
  CTabCombo* m_pCombo = nullptr;
};

// ---- the second page of the masonry walls ---------------------------------------------------

// Masonry of the gravity and the prestressed-anchor walls, by design standard.
class CWuGongQiTiTableWnd : public CPinwallRowTable {
 public:
  CDTQ_Base* m_pData = nullptr;
  ~CWuGongQiTiTableWnd() override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void InitialAllData() override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  int UseCombo(int hang, int lie) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;

 private:
  // The list a row is chosen from (0 none, 1 to 3 the lists) under the model's standard.
  int ListOf(int hang) const;
  std::array<CTabCombo*, 3> m_combos{};
};

// ---- the pile-plate wall's plates and embedded layers ---------------------------------------

class CBanLeiXingTableWnd : public CPinwallRowTable {
 public:
  CKHZ_ZhuangBan* m_pPlate = nullptr;
  CDTQ_Base* m_pData = nullptr;
  void InitialAllData() override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int, int) override { return CString(); }
  void DealChangeData(int hang, int lie, CString str) override;
 protected:
  bool IsWholeCell(int hang, int lie) override { return hang >= 1 && lie == 4; }
};

class CQianRuTuCengTableWnd : public CPinwallRowTable {
 public:
  CKHZ_ZhuangBan* m_pPlate = nullptr;
  CDTQ_Base* m_pData = nullptr;
  void InitialAllData() override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int, int) override { return CString(); }
  void DealChangeData(int hang, int lie, CString str) override;
};

// ---- the landslide's water line ----------------------------------------------------------------

// ---- the masonry walls' bodies ---------------------------------------------------------------

// Height, slopes and toe steps, which the two masonry walls share, in sixteen rows; each
// wall's own grid ends with its own four (the gravity wall's shear key, the
// prestressed-anchor wall's anchors). A design finds the top width and the toe steps, so
// those take no input then. Every stored edit redraws the sketch; no other grid follows.
class CQiangShenTableWnd : public CPinwallRowTable {
 public:
  CDTQ_Base* m_pData = nullptr;
  ~CQiangShenTableWnd() override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
  int UseCombo(int hang, int lie) override;
  CComboBox* GetComboPtr(int hang, int lie) override;
  CString GetComboText(int hang, int lie, int index) override;
  // The row captioned so, 0 when there is none.
  int RowOf(const char* caption);
  CString Text(int hang, int lie) { return GetHangLieString(hang, lie); }

 protected:
  // The grid's own wall out of the item it was given; the other stays null.
  virtual void TakeWall() = 0;
  CKHZ_ZhongLi* m_pGravity = nullptr;
  CKHZ_YuYingLi* m_pAnchored = nullptr;

 private:
  // The switch a yes/no row shows (brought into 0..1 as it is shown), null for other rows.
  int* SwitchOf(int hang);
  // The number a value row shows, null where the row does not apply or is a switch.
  float* ValueOf(int hang);
  bool Applies(int hang);
  CTabCombo* m_pCombo = nullptr;
};

// The gravity wall's body.
class CZhongLiQiangShenTableWnd : public CQiangShenTableWnd {
 protected:
  void TakeWall() override { m_pGravity = dynamic_cast<CKHZ_ZhongLi*>(m_pData); }
};

// The prestressed-anchor wall's body.
class CYuYingLiQiangShenTableWnd : public CQiangShenTableWnd {
 protected:
  void TakeWall() override { m_pAnchored = dynamic_cast<CKHZ_YuYingLi*>(m_pData); }
};

// ---- the landslide's slip surface and ground line -------------------------------------------

// A landslide line's segment count and start elevation: the slip surface's and the ground
// line's headers share it. A count is brought into 1..100; only a count that really changed
// lays the segments out again (0x1601 with 1).
class CLandslideLineHeaderTable : public CPinwallRowTable {
 public:
  CHuaPo* m_pData = nullptr;
  void InitialAllData() override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;

 protected:
  CLandslideLineHeaderTable(const char* countCaption, const char* startCaption)
      : m_pCount(countCaption), m_pStart(startCaption) {}
  bool IsWholeCell(int hang, int lie) override { return hang == 1 && lie == 2; }
  virtual int& Count() = 0;
  virtual float& Start() = 0;
  // After the start elevation was stored: a code for 0x1601, or -1 when nothing else follows it.
  virtual int AfterStart() { return -1; }

 private:
  const char* m_pCount;
  const char* m_pStart;
};

class CHuaMianXianCanShuTableWnd : public CLandslideLineHeaderTable {
 public:
  CHuaMianXianCanShuTableWnd() : CLandslideLineHeaderTable("滑面线段数", "滑面线起始点标高(m)") {}

 protected:
  int& Count() override { return m_pData->m_nHuaMianNum; }
  float& Start() override { return m_pData->m_fHuaMianY0; }
};

// The water cannot start above the ground: a lowered ground line takes the water's start down
// with it (0x1601 with 3).
class CPoMianXianCanShuTableWnd : public CLandslideLineHeaderTable {
 public:
  CPoMianXianCanShuTableWnd() : CLandslideLineHeaderTable("坡面线段数", "坡面线起始点标高(m)") {}

 protected:
  int& Count() override { return m_pData->m_nPoMianNum; }
  float& Start() override { return m_pData->m_fPoMianY0; }
  int AfterStart() override;
};

// The ground line's segments and each segment's count of added loads (0..10; a changed
// count lays the load grid out again, 0x1601 with 2). A segment narrower than 1 mm is
// taken 1 mm wide.
class CPoMianXianTableWnd : public CSegmentRowTable {
 public:
  enum { kLoads = 6 };
  CPoMianXianTableWnd() : CSegmentRowTable(192, "坡线长(m)", "坡线仰角(度)") {}
  CHuaPo* m_pData = nullptr;
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int, int) override { return CString(); }
  void DealChangeData(int hang, int lie, CString str) override;

 protected:
  bool IsWholeCell(int, int lie) override { return lie == kLoads; }
  int SegmentCount() const override;
  float& Dx(int i) override { return m_pData->m_PoMian[i].m_fDx; }
  float& Dy(int i) override { return m_pData->m_PoMian[i].m_fDy; }
};

// The added loads of the ground-line segments, one row each in segment order, numbered by
// their segment and their place on it; a negative distance is the segment's start.
class CPoMianHeZaiTableWnd : public CPinwallRowTable {
 public:
  enum Col { kNo = 1, kDistance, kPx, kPy };
  CHuaPo* m_pData = nullptr;
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int, int) override { return CString(); }
  void DealChangeData(int hang, int lie, CString str) override;

 private:
  // Segment s and load l of row `hang` (false beyond the rows).
  bool Locate(int hang, int& s, int& l) const;
  int LoadCount() const;
};

class CShuiMianXianCanShuTableWnd : public CPinwallRowTable {
 public:
  CHuaPo* m_pData = nullptr;
  void InitialAllData() override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
 protected:
  bool IsWholeCell(int hang, int lie) override { return hang == 1 && lie == 2; }
};

class CShuiMianXianTableWnd : public CSegmentRowTable {
 public:
  CShuiMianXianTableWnd() : CSegmentRowTable(193, "折线长\n(m)", "折线仰\n角(度)") {}
  CHuaPo* m_pData = nullptr;
  CString GetHangLieTiShi(int, int) override { return CString(); }

 protected:
  int SegmentCount() const override;
  float& Dx(int i) override { return m_pData->m_ShuiMian[i].m_fDx; }
  float& Dy(int i) override { return m_pData->m_ShuiMian[i].m_fDy; }
};

// ---- the calculation parameters ------------------------------------------------------------

// Entries of the option set, one row each, as typed.
class COptionTableWnd : public CPinwallRowTable {
 public:
  CKHZ_Option* m_pOption = nullptr;
  void InitialAllData() override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int, int) override { return CString(); }
  void DealChangeData(int hang, int lie, CString str) override;

 protected:
  COptionTableWnd(int first, int rows) : m_nFirst(first), m_nRows(rows) {}
  virtual const char* Caption(int hang) const = 0;

 private:
  int m_nFirst, m_nRows;
};

class CAnQuanXiShuTableWnd : public COptionTableWnd {
 public:
  CAnQuanXiShuTableWnd() : COptionTableWnd(0, 10) {}

 protected:
  const char* Caption(int hang) const override;
};

class CFenXiangXiShuTableWnd : public COptionTableWnd {
 public:
  CFenXiangXiShuTableWnd() : COptionTableWnd(18, 4) {}

 protected:
  const char* Caption(int hang) const override;
};
