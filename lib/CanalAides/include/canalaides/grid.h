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

// The coefficient charts the sluice calculation reads by name ("3-11-13",
// "3-12-19", ...). The charts' values come from the handbook and are not part
// of this library: whoever runs the calculation hands their texts over, and a
// chart that was never handed over answers every lookup as an empty grid does
// (its caller then books its own "no value" line). Each text is parsed once,
// when it is given, so a lookup never touches a file.
// 1 when the text was read (or, for a null or empty text, the chart removed);
// 0 for a damaged text, the chart then absent.
int SetCoefficientChart(const char* name, const char* text);
// Every "<name>.grid" file of the folder (a path ending in '/') for the names
// the sluice uses; the number of charts read.
int LoadCoefficientCharts(const char* folder);
void ClearCoefficientCharts();
bool HasCoefficientChart(const char* name);
// A grid chart's value at (row parameter y, column parameter x), with the
// return codes of CGetGrid::GetValue; 1 for an absent chart.
int LookupCoefficientChart(const char* name, float y, float x, float& value);
// The curve-list chart of that name; null when absent.
const CurveList* CoefficientCurves(const char* name);
// The chart names the sluice calculation reads.
inline constexpr const char* kSluiceChartNames[] = {"3-11-13", "3-11-21", "3-11-22", "3-11-23",
                                                    "3-11-26", "3-12-13", "3-12-16", "3-12-19"};
