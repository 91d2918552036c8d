/*
 * Reads coefficient charts from text and interpolates in them. A chart is either a grid, looked up
 * by row and column parameter through CGetGrid, or a list of curves in one shared pair of point
 * arrays. SetCoefficientChart chooses the kind by the text's first line and files the result under
 * a name in a process-wide map, where the lookup functions find it. Charts therefore have to be
 * set or loaded before a lookup, and a name without a fitting chart is reported as a failure.
 */
#include "canalaides/grid.h"

#include <cmath>
#include <stdio.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"

namespace {

constexpr float kTol = 0.00001f;
constexpr int kLine = 999;

struct FileCloser {
  void operator()(FILE* fp) const { std::fclose(fp); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// A stream over the text itself, so that files and texts read alike.
FilePtr OpenText(const char* text) {
  // The stream reads the caller's buffer directly, so the text has to outlive it. Mode "r" never
  // writes, which makes the const_cast harmless.
  const size_t n = std::strlen(text);
  // fmemopen may refuse a size of zero. An empty text gets a one-byte buffer of its own instead,
  // and the first read meets its end.
  if (n == 0) return FilePtr(::fmemopen(nullptr, 1, "w+"));
  return FilePtr(::fmemopen(const_cast<char*>(text), n, "r"));
}

// Reads up to n numbers of one line into out; the number read.
int ReadNumbers(const char* line, float* out, int n) {
  // sscanf_next gets the same line pointer each time, so its position is kept elsewhere and has to
  // be restarted for each line.
  sscanf_next_begin();
  int k = 0;
  while (k < n && sscanf_next(line, "%f", &out[k])) ++k;
  return k;
}

}  // namespace

CGetGrid::CGetGrid() = default;
CGetGrid::~CGetGrid() = default;

int CGetGrid::SaveData(char*) { return 0; }

int CGetGrid::LoadData(char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 1;
  const int r = Read(fp);
  std::fclose(fp);
  // The stream was closed directly, so the count of open files is taken down by hand.
  --JS_OpenFileNum;
  return r;
}

int CGetGrid::LoadText(const char* text) {
  FilePtr fp = OpenText(text ? text : "");
  if (!fp) return 1;
  return Read(fp.get());
}

// Returns 0 on success, 2 when the first line lacks the mark and 3 for damaged data. The order is
// fixed: mark, size, one line per column, one line with the row parameters, then one line of
// values per row.
int CGetGrid::Read(FILE* fp) {
  char buf[kLine + 1];
  if (!fgets_skip_comment(buf, kLine, fp, nullptr) || !std::strstr(buf, m_strBiaoShi)) return 2;
  // Read into a copy: a damaged table leaves the grid as it was.
  auto read = std::make_unique<CGetGrid>(*this);
  CGetGrid& g = *read;
  // Starting from -1 makes a missing or unreadable line fail the range check below.
  int rows = -1, cols = -1;
  if (fgets_skip_comment(buf, kLine, fp)) vsscanf(buf, "%d,%d", &rows, &cols);
  if (rows < 1 || rows > kMax || cols < 1 || cols > kMax) {
    tell_error1(201, "系数表数据错误：行数%d、列数%d超出1～100的范围。", rows, cols);
    return 3;
  }
  g.m_nRows = rows;
  g.m_nCols = cols;
  for (int c = 0; c < cols; ++c) {
    int first = -1, last = -1;
    if (fgets_skip_comment(buf, kLine, fp)) vsscanf(buf, "%f,%d,%d", &g.m_fColParam[c], &first, &last);
    // Rows count from 0 and last is included. A span with first equal to last is accepted but
    // holds no interval, so ChaBiao finds nothing in that column.
    if (first < 0 || last < first || last >= rows) {
      tell_error1(201, "系数表数据错误：第%d列的行范围%d～%d不在表内。", c + 1, first, last);
      return 3;
    }
    g.m_nSpan[c][0] = first;
    g.m_nSpan[c][1] = last;
  }
  if (!fgets_skip_comment(buf, kLine, fp) || ReadNumbers(buf, g.m_fRowParam, rows) < rows) {
    tell_error(201, "系数表数据错误：行参数不全。");
    return 3;
  }
  for (int r = 0; r < rows; ++r) {
    // Each row needs a number for every column, also where the column's span leaves the row out.
    if (!fgets_skip_comment(buf, kLine, fp) || ReadNumbers(buf, g.m_fValue[r], cols) < cols) {
      tell_error1(201, "系数表数据错误：第%d行数据不全。", r + 1);
      return 3;
    }
  }
  *this = g;
  return 0;
}

// Linear interpolation for x1 <= x2; returns 1 and leaves y alone when x lies outside by more than
// kTol. For x = 1.5 between (1, 10) and (2, 20), d is -1 and y = 10 - 5 / -1 = 15.
int CGetGrid::ChaZhi(float x, float& y, float x1, float x2, float y1, float y2) {
  if (x1 - kTol > x || x > x2 + kTol) return 1;
  const float d = x1 - x2;
  // Two equal abscissas would divide by zero, so the mean of both values is taken.
  if (std::fabs(d) < 1e-10f)
    y = (y1 + y2) / 2.0f;
  else
    y = y1 - (x1 - x) * (y1 - y2) / d;
  return 0;
}

// Finds the neighbouring columns around x; the column parameters have to ascend. Returns 1 below
// the first column, 2 above the last and 3 when no pair exists, as with a single column.
int CGetGrid::GetCvA_CvB(float x) {
  m_nColA = m_nColB = 0;
  if (m_nCols < 1) return 3;
  if (m_fColParam[0] - kTol > x) return 1;
  if (x > m_fColParam[m_nCols - 1] + kTol) return 2;
  for (int i = 0; i + 1 < m_nCols; ++i) {
    // The first fitting pair wins. An x on an inner column falls in the pair to its left, and the
    // interpolation then gives that column's own value.
    if (x >= m_fColParam[i] - kTol && x <= m_fColParam[i + 1] + kTol) {
      m_nColA = i;
      m_nColB = i + 1;
      return 0;
    }
  }
  return 3;
}

int CGetGrid::ChaBiao(float y, int col, float& value) {
  // Only intervals inside the column's span count, so a value is never taken from rows where the
  // curve isn't defined; outside it the result is 2.
  for (int i = m_nSpan[col][0]; i < m_nSpan[col][1]; ++i) {
    if (m_fRowParam[i] <= y && y <= m_fRowParam[i + 1])
      return ChaZhi(y, value, m_fRowParam[i], m_fRowParam[i + 1], m_fValue[i][col], m_fValue[i + 1][col]) == 0 ? 0
                                                                                                                : 1;
  }
  return 2;
}

// Interpolates along the rows in both columns, then across them. With 0.6 and 0.8 at columns 1 and
// 2, x = 1.25 gives 0.65. Both columns must cover y, and value changes only on success.
int CGetGrid::GetValue(float y, float x, float& value) {
  if (GetCvA_CvB(x) != 0) return 1;
  float lower = 0, upper = 0;
  if (ChaBiao(y, m_nColA, lower) != 0) return 1;
  if (ChaBiao(y, m_nColB, upper) != 0) return 2;
  float v = 0;
  if (ChaZhi(x, v, m_fColParam[m_nColA], m_fColParam[m_nColB], lower, upper) != 0) return 1;
  value = v;
  return 0;
}

// ---- curve lists -------------------------------------------------------------

int ReadCurveList(const char* text, CurveList& list) {
  list = CurveList();
  FilePtr fp = OpenText(text ? text : "");
  if (!fp) return 0;
  char buf[kLine + 1];
  int count = -1;
  if (fgets_skip_comment(buf, kLine, fp.get(), "//")) vsscanf(buf, "%d", &count);
  if (count < 1 || count > kMaxCurves) {
    tell_error1(201, "曲线数据错误：曲线数%d超出1～%d的范围。", count, kMaxCurves);
    return 0;
  }
  // Points of all curves are packed one after another: after curves of 3 and 4 points, the third
  // starts at index 7. A reader finds a curve by adding up the point counts before it.
  int used = 0;
  for (int c = 0; c < count; ++c) {
    float p = 0;
    int n = -1;
    // The curve's parameter and point count are parted by a blank, or a comma.
    if (fgets_skip_comment(buf, kLine, fp.get(), "//") && vsscanf(buf, "%f %d", &p, &n) < 2)
      vsscanf(buf, "%f,%d", &p, &n);
    // Comparing n with the space left, not used + n with the maximum, can't overflow for a huge n.
    if (n < 1 || n > kMaxCurvePoints - used) {
      tell_error1(201, "曲线数据错误：第%d条曲线的点数%d超出范围(总点数最多%d)。", c + 1, n, kMaxCurvePoints);
      list = CurveList();
      return 0;
    }
    list.param[c] = p;
    list.points[c] = n;
    bool ok = fgets_skip_comment(buf, kLine, fp.get(), "//") && ReadNumbers(buf, list.xs + used, n) == n;
    ok = ok && fgets_skip_comment(buf, kLine, fp.get(), "//") && ReadNumbers(buf, list.ys + used, n) == n;
    if (!ok) {
      tell_error1(201, "曲线数据错误：第%d条曲线的数据不全。", c + 1);
      list = CurveList();
      return 0;
    }
    used += n;
  }
  list.count = count;
  return 1;
}

// ---- the charts handed over by name ---------------------------------------------

namespace {

// Just one of the two pointers is set, depending on the kind of chart.
struct Chart {
  std::unique_ptr<CGetGrid> grid;
  std::unique_ptr<CurveList> curves;
};

std::map<std::string, Chart>& Charts() {
  // Created on first use, so it's ready even when called while other static objects are being
  // built.
  static std::map<std::string, Chart> charts;
  return charts;
}

bool FirstLineHas(const char* text, const char* what) {
  const char* end = std::strchr(text, '\n');
  const std::string first = end ? std::string(text, end) : std::string(text);
  return first.find(what) != std::string::npos;
}

}  // namespace

int SetCoefficientChart(const char* name, const char* text) {
  if (!name || !*name) return 0;
  // The old chart goes first: a text that fails to read leaves the name without a chart. An empty
  // text only removes it, and that counts as success.
  Charts().erase(name);
  if (!text || !*text) return 1;
  Chart chart;
  if (FirstLineHas(text, kGridBiaoShi)) {
    chart.grid = std::make_unique<CGetGrid>();
    chart.grid->m_strBiaoShi = kGridBiaoShi;
    if (chart.grid->LoadText(text) != 0) return 0;
  } else {
    chart.curves = std::make_unique<CurveList>();
    if (!ReadCurveList(text, *chart.curves)) return 0;
  }
  Charts()[name] = std::move(chart);
  return 1;
}

int LoadCoefficientCharts(const char* folder) {
  int read = 0;
  for (const char* name : kSluiceChartNames) {
    // No separator is added, so the folder has to end with one. A missing file is skipped and
    // leaves an earlier chart of that name in place.
    const std::string path = std::string(folder ? folder : "") + name + ".grid";
    FilePtr fp(std::fopen(path.c_str(), "rb"));
    if (!fp) continue;
    std::string text;
    char chunk[4096];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, fp.get())) > 0) text.append(chunk, n);
    // An empty file makes SetCoefficientChart return 1 without storing anything, hence the second
    // test before counting.
    if (SetCoefficientChart(name, text.c_str()) && HasCoefficientChart(name)) ++read;
  }
  return read;
}

void ClearCoefficientCharts() { Charts().clear(); }

bool HasCoefficientChart(const char* name) { return name && Charts().count(name) > 0; }

int LookupCoefficientChart(const char* name, float y, float x, float& value) {
  auto it = name ? Charts().find(name) : Charts().end();
  if (it == Charts().end() || !it->second.grid) return 1;
  return it->second.grid->GetValue(y, x, value);
}

// The map keeps ownership; the pointer holds until the chart is replaced, removed or cleared. A
// grid chart gives null, like an unknown name.
const CurveList* CoefficientCurves(const char* name) {
  auto it = name ? Charts().find(name) : Charts().end();
  if (it == Charts().end()) return nullptr;
  return it->second.curves.get();
}
