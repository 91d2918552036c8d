// The calculation-parameter page: the options grid (code, period, target,
// shape, strength input, seismic action) and the parameter grid of the
// calculation the options chose (arc, straight line, polyline, residual force).
#pragma once

#include "tables/SlopeCountTables.h"

class CTabDiZhen : public CSlopeTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  int m_nQiangDuHang = 0;

 private:
  CString m_strGuiFan[9];  // the code list with the editions of this item
};

class CTabJiSuanCanShu : public CSlopeTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  CString GetHangLieTiShi(int hang, int lie) override;

  // The form the options choose.
  enum Form { kArc, kStraight, kPolyline, kResidual };
  Form CurrentForm() const;

 private:
  // A value row: the cell when it applies, "---" otherwise.
  CETCell* FloatRow(int row, const char* label, float* value, bool applies, const char* fmt = "%.3f");
  CETCell* IntRow(int row, const char* label, int* value, bool applies);
  void FillArc();
  // The Janbu method's interslice rows from row on when the arc takes that
  // method; the last row filled.
  int JanbuRows(int row);
  void FillStraight();
  void FillPolyline();
  void FillResidual();
};
