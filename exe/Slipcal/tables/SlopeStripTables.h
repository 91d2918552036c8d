// The reinforcement grids: material, count and factors of the strips, and
// one row a strip; each in a checking form and an anchor-design form.
#pragma once

#include "codebook/gui/guifantable.h"
#include "tables/SlopeCountTables.h"

inline constexpr int kLayOutStripsButton = 120;  // lay out many strips at once

// The material, the count and the factors of the strips. Its base offers the design
// code's bar grades, which the anchor design asks for.
class CTabJinDaiCanShu : public CGuiFanEasyTableWnd {
 public:
  CSlipcalData* m_pData = nullptr;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  virtual int ReSetCellData_YanSuan();
  virtual int ReSetCellData_SheJi();

 private:
  int m_nCountRow = 0, m_nFactorRow = 0;
};

// One row a strip.
class CTabJinDai : public CEasyTableWnd {
 public:
  int m_bZiDongXiangDeng = 1;  // a typed value follows into the rows below
  CSlipcalData* m_pData = nullptr;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  virtual int ReSetCellData_YanSuan();
  virtual int ReSetCellData_SheJi();
};

// The slope a grid of the slope pages edits, whatever its base: null for another window.
CSlipcalData** SlopeDataOf(CEasyTableWnd* grid);
