// The row grids of the wall and pile items, the water line and the
// calculation parameters: each answers the grid cell by cell from the model it
// is given and parses what the engineer typed itself, so out-of-range input is
// brought into range (or ignored) the way each grid's rows say, never refused.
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
  void DrawTitle(CDC* pDC) override;
  int CanEdit(int hang, int lie) override;
  int UseCombo(int, int) override { return 0; }
  CComboBox* GetComboPtr(int, int) override { return nullptr; }
  CString GetComboText(int, int, int) override { return CString(); }

 protected:
  // The title picture (a bitmap resource; 0: the title is ended at once).
  int m_nTitleBitmap = 0;
  // An edit the grid takes: a value column of an existing row whose text applies.
  bool Takes(int hang, int lie, const CString& typed);
  void Send(UINT message, WPARAM wp = 0);
  static CString Fmt(const char* fmt, double v);
  // The C run-time conversions the grids parse with: a text that is no number reads as 0.
  static float Number(const CString& s);
  static int Whole(const CString& s);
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
};

// The slope-surface segments with their derived length and angle.
class CPoMianXianDuanTableWnd : public CPinwallRowTable {
 public:
  CDTQ_Base* m_pData = nullptr;
  enum Col { kNo = 1, kDx, kDy, kLength, kAngle };
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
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

class CShuiMianXianCanShuTableWnd : public CPinwallRowTable {
 public:
  CHuaPo* m_pData = nullptr;
  void InitialAllData() override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;
  void DealChangeData(int hang, int lie, CString str) override;
};

class CShuiMianXianTableWnd : public CPinwallRowTable {
 public:
  CHuaPo* m_pData = nullptr;
  enum Col { kNo = 1, kDx, kDy, kLength, kAngle };
  void InitialAllData() override;
  int CanEdit(int hang, int lie) override;
  CString GetHangLieString(int hang, int lie) override;
  CString GetHangLieTiShi(int, int) override { return CString(); }
  void DealChangeData(int hang, int lie, CString str) override;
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
