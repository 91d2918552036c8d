// The reinforcement grids: material, count and factors of the strips, and
// one row a strip; each in a checking form and an anchor-design form.
#pragma once

#include "tables/SlopeCountTables.h"

inline constexpr int kLayOutStripsButton = 120;  // lay out many strips at once

class CTabJinDaiCanShu : public CSlopeTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  virtual int ReSetCellData_YanSuan();
  virtual int ReSetCellData_SheJi();

 private:
  int m_nCountRow = 0, m_nFactorRow = 0;
};

class CTabJinDai : public CSlopeTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  virtual int ReSetCellData_YanSuan();
  virtual int ReSetCellData_SheJi();
  int m_bZiDongXiangDeng = 1;  // a typed value follows into the rows below
};
