// The line tables of the dam and widening items: the two slope polylines,
// the widening item's construction form, ground-line count and ground line,
// and the phreatic line with its count and options.
//
// Choices:
// - The slope tables close the slopes to the design height before they build
//   their rows, so the length and angle of the closing segment are those of
//   the segment as it stands.
// - A phreatic-segment angle outside 0 to 90 degrees is refused (the value
//   stays and nothing is sent): holding it at a bound would turn the segment.
// - Tables whose item is not a dam (or, for the ground-line tables, not a
//   registered widening item) show no rows.
#pragma once

#include "items/SimpleDamData.h"
#include "tables/WideningShape.h"

// The left (CSlopeLineTable) or right (CSlopeLineTable2) slope polyline.
class CSlopeLineTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;

 protected:
  virtual int IsRightSide() const { return 0; }
};

class CSlopeLineTable2 : public CSlopeLineTable {
 protected:
  int IsRightSide() const override { return 1; }
};

// "路堤修建形式" and "路堤类型" of a widening item, shown fixed.
class CEmbankmentFormTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
};

// "地面线段数" of a widening item.
class CGroundLineCountTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
};

// The ground-line segments of a widening item; the vertical projection is
// shown with the sign opposite to the stored component.
class CGroundLineTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  float m_fShownDy[kMaxGroundLineSegments] = {};
};

// "浸润线段数" and the two phreatic-line options.
class CWaterLineCountTable : public CInputEasyTable {
 public:
  CWaterLineCountTable() : m_nValuePos{200, 300} {}
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

  int m_nValuePos[2];  // x of the value column's borders, pixels
};

// One row per phreatic segment; the last one closes the line and is fixed.
class CWaterLineTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  void DealChangeData(int hang, int lie, CString str) override;
  void AfterDataChange(int hang, int lie) override;
};

// Phreatic-line segments the tables offer.
inline constexpr int kMaxPhreaticRows = 100;
// Angle of a phreatic segment as its table shows it: 0 when the segment is
// level, else 90 when it is vertical, else atan(dy/dx) in degrees.
float PhreaticAngle(float dx, float dy);
