// Coefficient charts stored as small text tables ("grids"): a value of two
// parameters read off by two-way linear interpolation, without extrapolation.
// The text is parsed where it lies (a file or the text itself); nothing is
// copied to a shared temporary file first.
#pragma once

#include "drawkit3d/jsbasedata.h"
#include "drawkit3d/varstore.h"
#include "mfc/cstring.h"

class CGetGrid : public CJsBaseData {
 public:
  static constexpr int kMax = 100;

  CGetGrid();
  CGetGrid(const CGetGrid&) = default;
  CGetGrid& operator=(const CGetGrid&) = default;
  ~CGetGrid() override;

  // 0 when read, 1 when the file cannot be opened, 2 for another identifier,
  // 3 for a damaged table (reported); the grid is unchanged unless 0.
  int LoadData(char* path) override;
  // Writes nothing; 0.
  int SaveData(char* path) override;
  // The same as LoadData, from the grid's text.
  int LoadText(const char* text);

  // 0 with the value set; 1 or 2 (see the lookup rules) with it untouched.
  int GetValue(float y, float x, float& value);

  int m_nColA = 0;
  int m_nColB = 0;
  int m_nRows = 0;
  int m_nCols = 0;
  int m_nSpan[kMax][2] = {};
  float m_fColParam[kMax] = {};
  float m_fRowParam[kMax] = {};
  float m_fValue[kMax][kMax] = {};
  CString m_strBiaoShi = "NONE";

 private:
  int Read(FILE* fp);
  int GetCvA_CvB(float x);
  int ChaBiao(float y, int col, float& value);
  static int ChaZhi(float x, float& y, float x1, float x2, float y1, float y2);
};

// The identifier every coefficient grid carries in its first line.
inline constexpr const char* kGridBiaoShi = "AQUAVERN_RUANJIAN_SHUIZHA_V1.0";

// A family of curves y(x), each labelled by a parameter, read from the
// curve-list text; at most kMaxCurvePoints points in all.
inline constexpr int kMaxCurvePoints = 1000;
inline constexpr int kMaxCurves = 100;
struct CurveList {
  int count = 0;
  int points[kMaxCurves] = {};
  float param[kMaxCurves] = {};
  float xs[kMaxCurvePoints] = {};
  float ys[kMaxCurvePoints] = {};
};
// 1 when read; 0 when the text cannot be read or declares more curves or
// points than the list holds (reported), the list then empty.
int ReadCurveList(const char* text, CurveList& list);
// y on curve `curve` at x: 1 (y keeps its value when x falls between no two
// points), -1 outside the curve's range with the report line recorded under
// "WES.RTF.K.zh" in the store, 0 for a curve the list does not hold.
int GetCurveValue(float x, int curve, const CurveList& list, float& y, CVarStore* store);
