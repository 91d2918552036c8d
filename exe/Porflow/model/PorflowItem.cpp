/*
 * Keeps one seepage item: its sample geometry, its text file, the lookup from point numbers to
 * coordinates, and the checks on both. Regions and boundaries store numbers, not positions, and
 * GetPoXianPoint works out the coordinates afresh from the node table, the slope segments and the
 * water levels. A change to a segment or level therefore moves whatever refers to it. Loading
 * fills a copy and assigns it only at the end, while saving clamps the item's own counts first.
 * The geometry methods mostly ignore a failed lookup, so ValidateData should have passed before
 * their results are used.
 */
#include "PorflowItem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "drawkit3d/dataline.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"

namespace {

// SaveData writes this mark and LoadData refuses a file whose mark does not match, so changing it
// shuts out item files already saved.
constexpr const char* kTag = "PORFLOW_YXY_V10";
// Item lines are read whole: the longest is a 299-character description.
constexpr int kLine = 1024;

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A null source counts as empty text, and longer text is cut to size - 1 characters. strncpy
// leaves no terminator when the source fills the room, hence the explicit one. size must be at
// least 1.
void CopyText(char* dst, size_t size, const char* src) {
  std::strncpy(dst, src ? src : "", size - 1);
  dst[size - 1] = '\0';
}

}  // namespace

// A type outside 0 to 8 takes the nearest end of the table, so -1 gives the first name and 12 the
// last.
const char* PorflowSoilName(int type) {
  static const char* const kNames[9] = {"圆砾", "角砾", "砾砂", "粗砂", "中砂", "细砂", "粉砂", "粉土", "粘土"};
  return kNames[Clamp(type, 0, 8)];
}

// Accepts a name only if it cannot lead to another directory or drive. The test for two dots is a
// plain search, so "a..b" is refused too, while "a.b" passes.
bool IsBareStem(const char* name) {
  if (!name || !*name) return false;
  const std::string s(name);
  return s.find('/') == std::string::npos && s.find('\\') == std::string::npos && s.find("..") == std::string::npos &&
         s.find(':') == std::string::npos;
}

// Every slot gets a rising ramp, so rows that come into use when the curve count grows already
// hold ordered times.
CYXYMianBianJie::CYXYMianBianJie() {
  for (int i = 0; i < kPorflowMaxCurve; ++i) {
    m_fTime[i] = static_cast<float>(i);
    m_fValue1[i] = static_cast<float>(i);
    m_fValue2[i] = i / 2.0f;
  }
}

// Call this after m_nCurve has been raised: it fills the last row from the one before it. The time
// grows by half and the values are held, so a row at time 4 is followed by one at time 6. With
// fewer than two rows there is nothing to copy from, and nothing changes.
void CYXYMianBianJie::ExtendTimeCurve() {
  if (m_nCurve < 2 || m_nCurve > kPorflowMaxCurve) return;
  const int k = m_nCurve - 1;
  m_fTime[k] = m_fTime[k - 1] * 1.5f;
  m_fValue1[k] = m_fValue1[k - 1];
  m_fValue2[k] = m_fValue2[k - 1];
}

CYXYDianBianJie::CYXYDianBianJie() {
  for (int i = 0; i < kPorflowMaxCurve; ++i) m_fTime[i] = m_fValues[i] = static_cast<float>(i);
}

// Same rule as for the face curve: the count is raised first, then the new last row is filled from
// its predecessor.
void CYXYDianBianJie::ExtendTimeCurve() {
  if (m_nCurve < 2 || m_nCurve > kPorflowMaxCurve) return;
  const int k = m_nCurve - 1;
  m_fTime[k] = m_fTime[k - 1] * 1.5f;
  m_fValues[k] = m_fValues[k - 1];
}

void CYXYDianBianJie::SetNodes(const char* text) { CopyText(m_szNodes, sizeof m_szNodes, text); }

// Returns 0 for text that does not parse and also for an empty list. ValidateData accepts an empty
// list, so it calls the parser itself instead of this method.
int CYXYDianBianJie::GetNodeList(std::vector<int>& list) const {
  const int ok = FenXi_String1(m_szNodes, list);
  return ok && !list.empty() ? 1 : 0;
}

// The three segments put the slope points at (0,0), (10,8), (15,8) and (27,0), which the regions
// and faces below name as 0, -1, -2 and -3.
CPorflowData_YXY::CPorflowData_YXY() {
  m_Segment[0] = {10.0f, 8.0f};
  m_Segment[1] = {5.0f, 0.0f};
  m_Segment[2] = {12.0f, -8.0f};
  const float xs[10] = {-8, 10, 11, 17, 15, 35, -8, 12, 13, 35};
  const float ys[10] = {-6, -6, -2, -6, -2, 0, 0, 8, 8, -6};
  // The stored number equals the position plus one. GetPoXianPoint finds a node by position and
  // does not consult m_nNo, so the rows must stay in this order.
  for (int i = 0; i < 10; ++i) m_Node[i] = {i + 1, xs[i], ys[i]};
  // Positive entries are nodes, zero and negative ones are slope points. Corners run
  // counter-clockwise, as ValidateData demands: the first region goes (0,0), (-8,0), (-8,-6),
  // (10,-6), (11,-2).
  const std::vector<std::vector<int>> corners = {
      {0, 7, 1, 2, 3}, {2, 4, 5, 3}, {0, 3, 8, -1}, {3, 5, 9, 8}, {5, -3, -2, 9}, {4, 10, 6, -3, 5}};
  for (size_t r = 0; r < corners.size(); ++r) {
    m_Region[r].m_nCorner = static_cast<int>(corners[r].size());
    std::copy(corners[r].begin(), corners[r].end(), m_Region[r].m_nNode);
  }
  struct Face {
    int kind, a, b;
    float va, vb;
  };
  // With three segments, -4 and -5 are the points where the first left and first right water level
  // meet the slope. These numbers depend on the segment count and would name other points if it
  // changed.
  const Face faces[5] = {{0, -4, 0, 6, 6}, {0, 7, 0, 6, 6}, {0, -5, -3, 1, 1}, {0, -3, 6, 1, 1}, {2, -2, -5, 0, 0}};
  for (int i = 0; i < 5; ++i) {
    m_Face[i].m_nKind = faces[i].kind;
    m_Face[i].m_nStart = faces[i].a;
    m_Face[i].m_nEnd = faces[i].b;
    m_Face[i].m_fStart = faces[i].va;
    m_Face[i].m_fEnd = faces[i].vb;
  }
  m_Point[0].m_nKind = kBoundHead;
  m_Point[0].m_fValue = 1.0f;
  m_Point[0].SetNodes("-5");
  // Words of the phreatic-line passage of the calculation book.
  AddExcerpt("浸润线共分为", "段平均比降");
}

// The order matters: kFieldOf in SetFileName holds indices into this table.
const char* const kPorflowFieldSuffix[8] = {"_YLST", "_ZST", "_VX", "_VY", "_VELO", "_GX", "_GY", "_GXY"};

// Rebuilds the result list from the file stem. The old list is cleared first, so calling it again
// does not pile up entries. m_nType must already be set, because type 1 gets three results and
// other types get nineteen.
int CPorflowData_YXY::SetFileName(CString name) {
  static const char* const kTitles[19] = {
      "计算简图",           "压力水头各点计算值", "压力水头等值线",     "压力水头彩色云图", "总水头各点计算值",
      "总水头等值线",       "总水头彩色云图",     "流速矢量图+等水头线", "流速Vx彩色云图",   "流速Vy彩色云图",
      "流速V彩色云图",      "X向水头梯度计算值",  "X向水头梯度彩色云图", "Y向水头梯度计算值", "Y向水头梯度彩色云图",
      "给定截面数值曲线",   "各点比降计算值",     "各点比降彩色云图",   "准流网图"};
  CJsBaseData::SetFileName(name);
  ClearResults();
  const std::string stem = name.GetString();
  const std::string book = stem + "_JQ.RTF";
  AddResult(kTitles[0], (stem + "_JQ_JT.DXF").c_str(), book.c_str());
  if (m_nType == 1) {
    AddResult("计算结果", (stem + "_JQ_JG.DXF").c_str(), book.c_str());
    AddResult(kTitles[18], (stem + "_JQ_JG18.DXF").c_str(), book.c_str());
    return 1;
  }
  // The colour-fill contents name the contour field file painted under them on screen.
  static const int kFieldOf[19] = {-1, -1, -1, 0, -1, -1, 1, -1, 2, 3, 4, -1, 5, -1, 6, -1, -1, 7, -1};
  // Entry 3, for example, maps to field 0 and gets the stem followed by _YLST.cst. An entry of -1
  // passes an empty field name.
  for (int i = 1; i < 19; ++i) {
    const std::string field = kFieldOf[i] < 0 ? "" : stem + kPorflowFieldSuffix[kFieldOf[i]] + ".cst";
    AddResult(kTitles[i], (stem + "_JQ_JG" + std::to_string(i) + ".DXF").c_str(), book.c_str(), field.c_str());
  }
  return 1;
}

// Time elapsed at the end of segment i, counted from zero. Segments of 4 steps of 0.5 and 3 steps
// of 2 give 2 for i = 0 and 8 for i = 1. An index past the last segment gives the total, and a
// negative one gives 0.
float CPorflowData_YXY::GetLeiJiShiJian(int i) const {
  const int n = Clamp(m_nTimeSegment, 0, kPorflowMaxTimeSegments);
  if (i > n - 1) i = n - 1;
  float t = 0.0f;
  for (int k = 0; k <= i; ++k) t += m_Time[k].m_nRepeat * m_Time[k].m_fStep;
  return t;
}

// Brings the counts within the fixed arrays they index. The region, point and face counts go first
// because the loops at the end run over them.
void CPorflowData_YXY::ClampCounts() {
  m_nSegment = Clamp(m_nSegment, 0, kPorflowMaxSegments);
  m_nNode = Clamp(m_nNode, 0, kPorflowMaxNodes);
  m_nRegion = Clamp(m_nRegion, 0, kPorflowMaxRegions);
  m_nPoint = Clamp(m_nPoint, 0, kPorflowMaxPoints);
  m_nFace = Clamp(m_nFace, 0, kPorflowMaxFaces);
  m_nTimeSegment = Clamp(m_nTimeSegment, 0, kPorflowMaxTimeSegments);
  m_nInitSegment = Clamp(m_nInitSegment, 0, kPorflowMaxSegments);
  m_nFluxPoint = Clamp(m_nFluxPoint, 0, kPorflowMaxFluxPoints);
  for (int r = 0; r < m_nRegion; ++r) m_Region[r].m_nCorner = Clamp(m_Region[r].m_nCorner, 0, kPorflowMaxCorners);
  for (int i = 0; i < m_nPoint; ++i) m_Point[i].m_nCurve = Clamp(m_Point[i].m_nCurve, 0, kPorflowMaxCurve);
  for (int i = 0; i < m_nFace; ++i) m_Face[i].m_nCurve = Clamp(m_Face[i].m_nCurve, 0, kPorflowMaxCurve);
}

// ---- item file ----------------------------------------------------------------

int CYXYTuCeng::SaveData(FILE* fp) const {
  fprintf_exact(fp, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f\n", m_nCorner, m_nSoilType, m_fKx, m_fKy, m_fAngle, m_fPorosity,
                m_fMinSaturation, m_fStorage, m_fReserved, m_fMeshFactor);
  // All 300 corner slots are written whatever m_nCorner says, as 30 lines of ten, because the
  // reader expects a fixed number of lines for each region.
  for (int line = 0; line < 30; ++line) {
    const int* c = m_nNode + line * 10;
    fprintf(fp, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
    // The 1,2 after the third line tells LoadData that 27 more corner lines follow. Without it the
    // reader would stop after 30 corners and take the next corner line for other data.
    fputs(line == 2 ? ",1,2\n" : "\n", fp);
  }
  return 1;
}

// Not a pure write: it clamps the counts and sets the file name of the item itself. The order and
// layout of the lines must match LoadData, which reads them by position.
int CPorflowData_YXY::SaveData(char* path) {
  FILE* fp = open_file_no_comment(path, "w");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  fprintf_exact(fp, "%d,%f,%f,%f,%f\n", m_nType, m_fLeftLevel, m_fRightLevel, m_fLeftLevel2, m_fRightLevel2);
  // Has to run before the count line, so that the counts in the file agree with the number of rows
  // written after them.
  ClampCounts();
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%d,%f,%d\n", m_nSegment, m_nNode, m_nRegion, m_nPoint, m_nFace, m_nElementOption,
                m_fLimitHead, m_nSnap);
  for (int i = 0; i < m_nSegment; ++i) fprintf_exact(fp, "%f,%f\n", m_Segment[i].m_fDx, m_Segment[i].m_fDy);
  for (int i = 0; i < m_nNode; ++i) fprintf_exact(fp, "%d,%f,%f\n", m_Node[i].m_nNo, m_Node[i].m_fx, m_Node[i].m_fy);
  for (int r = 0; r < m_nRegion; ++r) m_Region[r].SaveData(fp);
  for (int i = 0; i < m_nPoint; ++i) {
    const CYXYDianBianJie& p = m_Point[i];
    fprintf_exact(fp, "%d,%d,%f,%d\n", p.m_nKind, p.m_nTime, p.m_fValue, p.m_nCurve);
    // The node text gets a line of its own because LoadData takes that line whole instead of
    // scanning fields from it.
    fprintf(fp, "%s\n", p.m_szNodes);
    for (int k = 0; k < p.m_nCurve; ++k) fprintf_exact(fp, "%f,%f\n", p.m_fTime[k], p.m_fValues[k]);
  }
  for (int i = 0; i < m_nFace; ++i) {
    const CYXYMianBianJie& f = m_Face[i];
    fprintf_exact(fp, "%d,%d,%d,%d,%f,%f,%d\n", f.m_nKind, f.m_nTime, f.m_nStart, f.m_nEnd, f.m_fStart, f.m_fEnd,
                  f.m_nCurve);
    for (int k = 0; k < f.m_nCurve; ++k) fprintf_exact(fp, "%f,%f,%f\n", f.m_fTime[k], f.m_fValue1[k], f.m_fValue2[k]);
  }
  fprintf_exact(fp, "%f,%f,%d,%d\n", m_fMeshLength, m_fTolerance, m_nMaxIter, m_nTimeSegment);
  for (int i = 0; i < m_nTimeSegment; ++i) fprintf_exact(fp, "%f,%d,%d\n", m_Time[i].m_fStep, m_Time[i].m_nRepeat, m_Time[i].m_nShow);
  fprintf_exact(fp, "%d,%d,%f,%f,%s\n", m_nInitMethod, m_nInitSegment, m_fInitX, m_fInitY, m_szInitField);
  for (int i = 0; i < m_nInitSegment; ++i) fprintf_exact(fp, "%f,%f\n", m_InitSegment[i].m_fDx, m_InitSegment[i].m_fDy);
  fprintf_exact(fp, "%d,%d,%d,%f,%f,%f,%f\n", m_nFlux, m_nFluxPoint, m_nCurve, m_fCurveX1, m_fCurveY1, m_fCurveX2,
                m_fCurveY2);
  for (int i = 0; i < m_nFluxPoint; ++i) fprintf_exact(fp, "%f,%f\n", m_fFluxX[i], m_fFluxY[i]);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  return close_file(fp) == 0 ? 1 : 0;
}

namespace {

using LineReader = DataLineReader<kLine>;

}  // namespace

// Reads into a copy of this item, so a failure at any point leaves the item as it was. For the
// same reason, whatever the file does not supply keeps the item's present value.
int CPorflowData_YXY::LoadData(char* path) {
  FILE* fp = open_file_no_comment(path, "r");
  if (!fp) return 0;
  auto item = std::make_unique<CPorflowData_YXY>(*this);
  CPorflowData_YXY& d = *item;
  if (!d.CheckBiaoShi(fp, kTag)) {
    close_file(fp);
    return 0;
  }
  LineReader in{fp, {}};
  in.Scan("%d,%f,%f,%f,%f", &d.m_nType, &d.m_fLeftLevel, &d.m_fRightLevel, &d.m_fLeftLevel2,
          &d.m_fRightLevel2);
  in.Scan("%d,%d,%d,%d,%d,%d,%f,%d", &d.m_nSegment, &d.m_nNode, &d.m_nRegion, &d.m_nPoint, &d.m_nFace,
          &d.m_nElementOption, &d.m_fLimitHead, &d.m_nSnap);
  // The counts come from the file and index fixed arrays, so they are clamped before the first
  // loop that uses them.
  d.m_nSegment = Clamp(d.m_nSegment, 0, kPorflowMaxSegments);
  d.m_nNode = Clamp(d.m_nNode, 0, kPorflowMaxNodes);
  d.m_nRegion = Clamp(d.m_nRegion, 0, kPorflowMaxRegions);
  d.m_nPoint = Clamp(d.m_nPoint, 0, kPorflowMaxPoints);
  d.m_nFace = Clamp(d.m_nFace, 0, kPorflowMaxFaces);
  for (int i = 0; i < d.m_nSegment; ++i) in.Scan("%f,%f", &d.m_Segment[i].m_fDx, &d.m_Segment[i].m_fDy);
  for (int i = 0; i < d.m_nNode; ++i)
    in.Scan("%d,%f,%f", &d.m_Node[i].m_nNo, &d.m_Node[i].m_fx, &d.m_Node[i].m_fy);
  for (int r = 0; r < d.m_nRegion && in.ok; ++r) {
    CYXYTuCeng& g = d.m_Region[r];
    in.Scan("%d,%d,%f,%f,%f,%f,%f,%f,%f,%f", &g.m_nCorner, &g.m_nSoilType, &g.m_fKx, &g.m_fKy, &g.m_fAngle,
            &g.m_fPorosity, &g.m_fMinSaturation, &g.m_fStorage, &g.m_fReserved, &g.m_fMeshFactor);
    g.m_nCorner = Clamp(g.m_nCorner, 0, kPorflowMaxCorners);
    // A factor that is zero, negative or below 0.001 is taken as 1.
    if (g.m_fMeshFactor < 0.001f) g.m_fMeshFactor = 1.0f;
    g.m_nSoilType = Clamp(g.m_nSoilType, 0, 8);
    int* c = g.m_nNode;
    for (int line = 0; line < 2; ++line, c += 10)
      in.Scan("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", c, c + 1, c + 2, c + 3, c + 4, c + 5, c + 6, c + 7, c + 8,
              c + 9);
    // The third corner line may carry up to three more numbers after its ten corners. They start
    // at 0, so a line without them reads as the oldest layout.
    int a = 0, b = 0, m = 0;
    in.Scan(10, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", c, c + 1, c + 2, c + 3, c + 4, c + 5, c + 6, c + 7,
            c + 8, c + 9, &a, &b, &m);
    c += 10;
    // Older versions held 100 corners (marker 1,3...), the oldest 30.
    const int more = a == 1 ? (b == 2 ? 27 : 7) : 0;
    // With the three lines already read, 27 more fill 300 slots, 7 fill 100, and none leaves 30.
    // Slots beyond that keep the numbers copied from the present item.
    for (int line = 0; line < more; ++line, c += 10)
      in.Scan("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", c, c + 1, c + 2, c + 3, c + 4, c + 5, c + 6, c + 7, c + 8,
              c + 9);
    // A third marker of 22 announces one extra line. It is read and dropped so that the next Scan
    // starts on the right line; SaveData does not write it.
    if (m == 22) in.Next();
  }
  for (int i = 0; i < d.m_nPoint && in.ok; ++i) {
    CYXYDianBianJie& p = d.m_Point[i];
    in.Scan("%d,%d,%f,%d", &p.m_nKind, &p.m_nTime, &p.m_fValue, &p.m_nCurve);
    p.m_nCurve = Clamp(p.m_nCurve, 0, kPorflowMaxCurve);
    std::string text = in.Next();
    // Drops the line end, which would otherwise become part of the node text and be written back
    // on saving.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    p.SetNodes(text.c_str());
    for (int k = 0; k < p.m_nCurve; ++k) in.Scan("%f,%f", &p.m_fTime[k], &p.m_fValues[k]);
  }
  for (int i = 0; i < d.m_nFace && in.ok; ++i) {
    CYXYMianBianJie& f = d.m_Face[i];
    in.Scan("%d,%d,%d,%d,%f,%f,%d", &f.m_nKind, &f.m_nTime, &f.m_nStart, &f.m_nEnd, &f.m_fStart,
            &f.m_fEnd, &f.m_nCurve);
    f.m_nCurve = Clamp(f.m_nCurve, 0, kPorflowMaxCurve);
    for (int k = 0; k < f.m_nCurve; ++k)
      in.Scan("%f,%f,%f", &f.m_fTime[k], &f.m_fValue1[k], &f.m_fValue2[k]);
  }
  in.Scan("%f,%f,%d,%d", &d.m_fMeshLength, &d.m_fTolerance, &d.m_nMaxIter, &d.m_nTimeSegment);
  d.m_nTimeSegment = Clamp(d.m_nTimeSegment, 0, kPorflowMaxTimeSegments);
  for (int i = 0; i < d.m_nTimeSegment; ++i)
    in.Scan("%f,%d,%d", &d.m_Time[i].m_fStep, &d.m_Time[i].m_nRepeat, &d.m_Time[i].m_nShow);
  {
    char name[kLine] = {};
    in.Scan("%d,%d,%f,%f,%s", &d.m_nInitMethod, &d.m_nInitSegment, &d.m_fInitX, &d.m_fInitY, name);
    // The name is one word: it ends at the first blank.
    std::string word = name;
    word = word.substr(0, word.find_first_of(" \t\r\n"));
    CopyText(d.m_szInitField, sizeof d.m_szInitField, word.c_str());
  }
  d.m_nInitSegment = Clamp(d.m_nInitSegment, 0, kPorflowMaxSegments);
  for (int i = 0; i < d.m_nInitSegment; ++i)
    in.Scan("%f,%f", &d.m_InitSegment[i].m_fDx, &d.m_InitSegment[i].m_fDy);
  in.Scan("%d,%d,%d,%f,%f,%f,%f", &d.m_nFlux, &d.m_nFluxPoint, &d.m_nCurve, &d.m_fCurveX1, &d.m_fCurveY1,
          &d.m_fCurveX2, &d.m_fCurveY2);
  d.m_nFluxPoint = Clamp(d.m_nFluxPoint, 0, kPorflowMaxFluxPoints);
  for (int i = 0; i < d.m_nFluxPoint; ++i) in.Scan("%f,%f", &d.m_fFluxX[i], &d.m_fFluxY[i]);
  // One test here covers the lines scanned above. It comes before the base class reads on from the
  // same file, so that part is not started from a wrong position.
  if (!in.ok) {
    close_file(fp);
    tell_error1(201, "文件格式错误 !");
    return 0;
  }
  d.CJsBaseData::LoadData(fp);
  close_file(fp);
  d.SetFileName_(path);
  // These two are not among the fields read above, so the copy still holds the previous item's
  // values and they are reset. Step 1 makes GetOutputWaterLevels use the end of the first time
  // segment.
  d.m_szInterface[0] = '\0';
  d.m_nInterfaceStep = 1;
  *this = d;
  return 1;
}

// ---- geometry -------------------------------------------------------------------

int CPorflowData_YXY::GetPoXianPoint(int k, float& x, float& y) const {
  // With three segments, 5 is the fifth node, 0 the slope start, -1 to -3 the ends of the
  // segments, -4 and -5 the first left and right water points, -6 and -7 the second ones. Starting
  // from zero means a failed lookup leaves (0, 0), so callers that ignore the result calculate
  // with the origin.
  x = y = 0.0f;
  const int n = m_nSegment;
  if (k > 0) {
    if (m_nNode <= 0) return 0;
    const CYXYJieDian& p = m_Node[std::min(k, m_nNode) - 1];
    x = p.m_fx, y = p.m_fy;
    return 1;
  }
  if (k >= -n) {
    // Segments hold offsets, so a slope point is the sum of those before it: in the sample item -2
    // is (10 + 5, 8 + 0) = (15, 8).
    for (int i = 0; i < -k; ++i) x += m_Segment[i].m_fDx, y += m_Segment[i].m_fDy;
    return 1;
  }
  if (k == -(n + 1)) return GetLeftWaterPoint(x, y, 0);
  if (k == -(n + 2)) return GetRightWaterPoint(x, y, 0);
  if (k == -(n + 3)) return GetLeftWaterPoint(x, y, 1);
  if (k == -(n + 4)) return GetRightWaterPoint(x, y, 1);
  return 0;
}

// Nodes and slope points need only a comparison. A water-surface number is defined only while its
// level really meets the geometry, so changing a level can turn a valid corner into an undefined
// one.
int CPorflowData_YXY::IsDefinedNode(int k) const {
  // A positive number above the count is the last node, as the lookup reads it.
  if (k > 0) return m_nNode > 0;
  if (k >= -m_nSegment) return 1;
  float x, y;
  return k >= -(m_nSegment + 4) ? GetPoXianPoint(k, x, y) : 0;
}

// Walks the slope from its start and takes the first rising or level segment that meets the water
// level. In the sample item a level of 6 meets the first segment at (7.5, 6). When nothing is met,
// x and y are left untouched.
int CPorflowData_YXY::GetLeftWaterPoint(float& x, float& y, int second) const {
  const float H = second ? m_fLeftLevel2 : m_fLeftLevel;
  float x0 = 0, y0 = 0;
  for (int i = 0; i < m_nSegment; ++i) {
    const float x1 = x0 + m_Segment[i].m_fDx, y1 = y0 + m_Segment[i].m_fDy;
    float px, py;
    if (y0 <= y1 && JH_GetInterPoint_LineSection_LineSection(x0, y0, x1, y1, -10000.0f, H, 10000.0f, H, px, py, 1e-6f)) {
      x = px, y = py;
      return 1;
    }
    x0 = x1, y0 = y1;
  }
  return 0;
}

// Looks first for a falling or level slope segment at the water level: in the sample item a level
// of 1 gives (25.5, 1). Failing that, it searches the region edges. x and y change only on
// success.
int CPorflowData_YXY::GetRightWaterPoint(float& x, float& y, int second) const {
  const float H = second ? m_fRightLevel2 : m_fRightLevel;
  float x0 = 0, y0 = 0;
  for (int i = 0; i < m_nSegment; ++i) {
    const float x1 = x0 + m_Segment[i].m_fDx, y1 = y0 + m_Segment[i].m_fDy;
    float px, py;
    if (y0 >= y1 && JH_GetInterPoint_LineSection_LineSection(x0, y0, x1, y1, -10000.0f, H, 10000.0f, H, px, py, 1e-5f)) {
      x = px, y = py;
      return 1;
    }
    x0 = x1, y0 = y1;
  }
  // y0 is now the height of the slope's end. Only a level below it can lie on a region edge
  // further down; with the sample item, -2 is found on the edge at x = 35.
  if (!(H < y0)) return 0;
  int found = 0;
  for (int r = 0; r < m_nRegion; ++r) {
    const CYXYTuCeng& g = m_Region[r];
    for (int k = 0; k < g.m_nCorner; ++k) {
      // An edge ending at a right water-surface point is placed by this very
      // search (or by its twin for the other right level, which would come
      // back here): it cannot take part in it. The left points stand on the
      // slope alone, so their edges count like any other.
      const int a = g.m_nNode[k], b = g.m_nNode[(k + 1) % g.m_nCorner];
      auto placedHere = [&](int v) { return v == -(m_nSegment + 2) || v == -(m_nSegment + 4); };
      if (placedHere(a) || placedHere(b)) continue;
      float ax, ay, bx, by;
      GetPoXianPoint(a, ax, ay);
      GetPoXianPoint(b, bx, by);
      // A level edge has no single crossing point, and an edge wholly above or below the water
      // level has none at all.
      if (std::fabs(ay - by) < 1e-5f || H < std::min(ay, by) || H > std::max(ay, by)) continue;
      float px, py;
      if (JH_GetInterPoint_LineSection_LineSection(ax, ay, bx, by, -10000.0f, H, 10000.0f, H, px, py, 1e-5f) &&
          (!found || px > x)) {
        // Among several crossings the rightmost is kept.
        x = px, y = py;
        found = 1;
      }
    }
  }
  return found;
}

// Counts the slope points, including the start, and the water points that exist; the node table is
// left out. It relies on the searches returning exactly 0 or 1. A missing water point does not
// shift the numbers of the others, so this count is no limit for valid numbers.
int CPorflowData_YXY::GetNodeCountWithExtra() const {
  float x, y;
  return m_nSegment + 1 + GetLeftWaterPoint(x, y, 0) + GetRightWaterPoint(x, y, 0) + GetLeftWaterPoint(x, y, 1) +
         GetRightWaterPoint(x, y, 1);
}

// Compares with nodes and slope points but not with water-surface points. ValidateData uses it to
// let edges touch at a known point.
int CPorflowData_YXY::IsNearNodeOrSlopePoint(float x, float y, float tol) const {
  for (int i = 0; i < m_nNode; ++i)
    if (get_dist(x, y, m_Node[i].m_fx, m_Node[i].m_fy) < tol) return 1;
  for (int k = 0; k >= -m_nSegment; --k) {
    float px, py;
    GetPoXianPoint(k, px, py);
    if (get_dist(x, y, px, py) < tol) return 1;
  }
  return 0;
}

namespace {

// The list must already be in ascending order, since the binary search depends on it. Returns 0
// when the value is present.
int InsertSortedUnique(std::vector<int>& list, int v) {
  const auto it = std::lower_bound(list.begin(), list.end(), v);
  if (it != list.end() && *it == v) return 0;
  list.insert(it, v);
  return 1;
}

}  // namespace

// Gathers the numbers in ascending order, each once. Corners of impermeable regions are left out
// unless another region or a boundary names them. Two different numbers at the same position both
// stay, so callers must compare positions as well.
int CPorflowData_YXY::CollectUsedNodes(std::vector<int>& list) const {
  list.clear();
  for (int r = 0; r < m_nRegion; ++r) {
    if (m_Region[r].IsImpermeable()) continue;
    for (int k = 0; k < m_Region[r].m_nCorner; ++k) InsertSortedUnique(list, m_Region[r].m_nNode[k]);
  }
  for (int i = 0; i < m_nPoint; ++i) {
    std::vector<int> ids;
    m_Point[i].GetNodeList(ids);
    for (int id : ids) InsertSortedUnique(list, id);
  }
  for (int i = 0; i < m_nFace; ++i) {
    InsertSortedUnique(list, m_Face[i].m_nStart);
    InsertSortedUnique(list, m_Face[i].m_nEnd);
  }
  return 1;
}

// Keeps the list ordered by distance from its first entry. With entries at distances 0 and 4, a
// node at 2.5 goes between them, and a second one at 2.5 is refused as a duplicate. Distance alone
// identifies a position only along a straight edge, so the caller must first check that the node
// lies on it.
int CPorflowData_YXY::InsertByDistance(int node, std::vector<int>& list) const {
  if (list.empty()) return 0;
  float sx, sy, px, py;
  GetPoXianPoint(list[0], sx, sy);
  GetPoXianPoint(node, px, py);
  const float d2 = get_dist(sx, sy, px, py);
  if (d2 < 0.0005f) return 0;
  for (size_t e = 1; e < list.size(); ++e) {
    float ex, ey;
    GetPoXianPoint(list[e], ex, ey);
    const float d1 = get_dist(sx, sy, ex, ey);
    if (std::fabs(d1 - d2) < 0.0005f || d1 < 0.0005f) return 0;
    if (d1 > d2) {
      list.insert(list.begin() + static_cast<long>(e), node);
      return 1;
    }
  }
  list.push_back(node);
  return 1;
}

// Adds to a region's corners the points used elsewhere that lie on its edges, so that neighbours
// share the same points. In the sample item, with a left level of 6 and a face starting at -4,
// corners 0, 3, 8, -1 become 0, 3, 8, -1, -4. The region index is not checked.
int CPorflowData_YXY::GetRefinedBoundary(int region, std::vector<int>& list) const {
  list.clear();
  std::vector<int> used;
  CollectUsedNodes(used);
  const CYXYTuCeng& g = m_Region[region];
  std::vector<int> candidates;
  for (int u : used) {
    float ux, uy;
    GetPoXianPoint(u, ux, uy);
    bool corner = false;
    for (int k = 0; k < g.m_nCorner && !corner; ++k) {
      float cx, cy;
      GetPoXianPoint(g.m_nNode[k], cx, cy);
      // Compared by position as well as by number, because a water point can coincide with a
      // corner and would then appear twice.
      corner = g.m_nNode[k] == u || get_dist(ux, uy, cx, cy) < 0.0005f;
    }
    if (!corner) candidates.push_back(u);
  }
  for (int k = 0; k < g.m_nCorner; ++k) {
    const int a = g.m_nNode[k], b = g.m_nNode[(k + 1) % g.m_nCorner];
    float ax, ay, bx, by;
    GetPoXianPoint(a, ax, ay);
    GetPoXianPoint(b, bx, by);
    // The edge starts with its first corner and leaves out its last, which opens the next edge.
    // Each corner thus enters the list once and the ring closes by itself.
    std::vector<int> edge = {a};
    for (int u : candidates) {
      float px, py;
      GetPoXianPoint(u, px, py);
      if (!JH_TestPointIn_LineSection(px, py, ax, ay, bx, by, 0.001f)) continue;
      InsertByDistance(u, edge);
    }
    list.insert(list.end(), edge.begin(), edge.end());
  }
  return 1;
}

// Height of the initial water line at x. The line starts at (m_fInitX, m_fInitY), follows the
// offsets and is extended level on both sides. Where it jumps vertically, atStep = 1 gives the
// height after the jump and other values the height before it. From (0,5) with offsets (10,0),
// (0,-3), (5,0), x = 10 gives 5 or 2, and x = 12 gives 2.
float CPorflowData_YXY::GetInitialWaterLineY(float x, int atStep) const {
  std::vector<float> xs = {m_fInitX}, ys = {m_fInitY};
  for (int i = 0; i < std::min(m_nInitSegment, 198); ++i) {
    xs.push_back(xs.back() + m_InitSegment[i].m_fDx);
    ys.push_back(ys.back() + m_InitSegment[i].m_fDy);
  }
  xs.insert(xs.begin(), -1000.0f);
  ys.insert(ys.begin(), m_fInitY);
  xs.push_back(xs.back() + 1000.0f);
  ys.push_back(ys.back());
  const size_t n = xs.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    if (std::fabs(xs[i + 1] - xs[i]) >= 1e-5f) continue;
    // Several points may share one x, so j runs to the last of them and the jump is treated as
    // one.
    size_t j = i + 1;
    while (j + 1 < n && std::fabs(xs[j + 1] - xs[i]) < 1e-5f) ++j;
    if (std::fabs(x - xs[i]) < 1e-5f) return atStep == 1 ? ys[j] : ys[i];
    i = j;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    // Both ends are tested before interpolating, so a nearly vertical piece is answered here and
    // its tiny width is not divided by.
    if (std::fabs(x - xs[i]) < 1e-5f) return ys[i];
    if (std::fabs(x - xs[i + 1]) < 1e-5f) return ys[i + 1];
    if (xs[i] <= x && x <= xs[i + 1]) return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
  }
  return 0.0f;
}

// ---- checks -----------------------------------------------------------------------

int CPorflowData_YXY::CollectEdges(std::vector<int>& starts, std::vector<int>& ends) const {
  // Neighbouring regions run along a shared side in opposite directions, so a pair counts as seen
  // either way round: 2 to 3 in the first sample region is the same edge as 3 to 2 in the second.
  starts.clear(), ends.clear();
  for (int r = 0; r < m_nRegion; ++r) {
    const CYXYTuCeng& g = m_Region[r];
    for (int k = 0; k < g.m_nCorner; ++k) {
      const int a = g.m_nNode[k], b = g.m_nNode[(k + 1) % g.m_nCorner];
      bool seen = false;
      for (size_t e = 0; e < starts.size() && !seen; ++e)
        seen = (starts[e] == a && ends[e] == b) || (starts[e] == b && ends[e] == a);
      if (!seen) starts.push_back(a), ends.push_back(b);
    }
  }
  return static_cast<int>(starts.size());
}

// Stops at the first error and reports it. The order matters: numbers are proved to name points
// before the edge and area checks turn them into coordinates without testing the result.
int CPorflowData_YXY::ValidateData() const {
  for (int r = 0; r < m_nRegion; ++r) {
    const CYXYTuCeng& g = m_Region[r];
    if (g.m_nCorner < 3) {
      tell_error1(200, "第%d个地层边数少于3!", r + 1);
      return 0;
    }
    for (int i = 0; i < g.m_nCorner; ++i)
      for (int j = i + 1; j < g.m_nCorner; ++j)
        if (g.m_nNode[i] == g.m_nNode[j] && !(i == 0 && j == g.m_nCorner - 1)) {
          tell_error1(200, "第%d个地层节点号不正确 !", r + 1);
          return 0;
        }
    // A number that names no point at all would be calculated at (0, 0).
    for (int i = 0; i < g.m_nCorner; ++i)
      if (!IsDefinedNode(g.m_nNode[i])) {
        tell_error1(200, "第%d个地层节点号不正确 !", r + 1);
        return 0;
      }
  }
  for (int i = 0; i < m_nFace; ++i)
    if (!IsDefinedNode(m_Face[i].m_nStart) || !IsDefinedNode(m_Face[i].m_nEnd)) {
      tell_error1(200, "第%d个面边界节点号不正确 !", i + 1);
      return 0;
    }
  for (int i = 0; i < m_nPoint; ++i) {
    std::vector<int> ids;
    // Letters are refused; an empty list sets nothing and may stand.
    bool ok = FenXi_String1(m_Point[i].m_szNodes, ids) != 0;
    for (int id : ids) ok = ok && IsDefinedNode(id);
    if (!ok) {
      tell_error1(200, "第%d个点边界节点号不正确 !", i + 1);
      return 0;
    }
  }
  std::vector<int> s, e;
  const int n = CollectEdges(s, e);
  if (n == 0) {
    tell_error1(200, "有效地层分界线等于0!");
    return 0;
  }
  for (int i = 0; i < n; ++i) {
    float x1, y1, x2, y2;
    GetPoXianPoint(s[i], x1, y1);
    GetPoXianPoint(e[i], x2, y2);
    for (int j = i + 1; j < n; ++j) {
      // Edges with a common end number meet there by design and are not a crossing.
      if (s[i] == s[j] || s[i] == e[j] || e[i] == s[j] || e[i] == e[j]) continue;
      float x3, y3, x4, y4, px, py;
      GetPoXianPoint(s[j], x3, y3);
      GetPoXianPoint(e[j], x4, y4);
      if (JH_GetInterPoint_LineSection(x1, y1, x2, y2, x3, y3, x4, y4, px, py, 1e-5f) &&
          !IsNearNodeOrSlopePoint(px, py, 0.001f)) {
        tell_error1(200, "线段%d ~ %d与线段%d ~ %d相交!", s[i], e[i], s[j], e[j]);
        return 0;
      }
    }
  }
  for (int r = 0; r < m_nRegion; ++r) {
    const CYXYTuCeng& g = m_Region[r];
    std::vector<float> xs(g.m_nCorner), ys(g.m_nCorner);
    for (int k = 0; k < g.m_nCorner; ++k) GetPoXianPoint(g.m_nNode[k], xs[k], ys[k]);
    // The area has to be positive, which also fixes the direction: the same corners entered
    // clockwise are refused. Written as a negation, the test rejects a result that is not a number
    // too.
    if (!(area_poli(g.m_nCorner, xs.data(), ys.data()) > 1e-5f)) {
      tell_error1(200, "第 %d 号区域未按逆时针输入或面积为0,请检查 !", r + 1);
      return 0;
    }
  }
  for (int r = 0; r < m_nRegion; ++r) {
    const CYXYTuCeng& g = m_Region[r];
    for (int k = 0; k < g.m_nCorner; ++k) {
      const int c = static_cast<int>(std::count(g.m_nNode, g.m_nNode + g.m_nCorner, g.m_nNode[k]));
      if (c > 1) {
        tell_error1(200, "第 %d 号区域中节点号 %d用了不止一次 !", r + 1, g.m_nNode[k]);
        return 0;
      }
    }
  }
  return 1;
}

// Starts from the entered levels and replaces them with the head of a face boundary that contains
// the water point. Such a head is the lower of the two end values plus the curve value at the
// current time: ends of 6 and a curve from 0 at time 0 to 4 at time 10 give 8 at time 5.
int CPorflowData_YXY::GetOutputWaterLevels(float& left, float& right) const {
  left = m_fLeftLevel, right = m_fRightLevel;
  // m_nInterfaceStep counts from 1, so 1 means the end of the first time segment; 0 or less means
  // time 0.
  const float t = m_nInterfaceStep <= 0 ? 0.0f : GetLeiJiShiJian(m_nInterfaceStep - 1);
  float lx = 0, ly = 0, rx = 0, ry = 0;
  // The water point is taken at the second level when that is at least as high as the first.
  const int hasLeft = GetLeftWaterPoint(lx, ly, m_fLeftLevel2 >= m_fLeftLevel ? 1 : 0);
  const int hasRight = GetRightWaterPoint(rx, ry, m_fRightLevel2 >= m_fRightLevel ? 1 : 0);
  if (!hasLeft && !hasRight) return 1;
  for (int i = 0; i < m_nFace; ++i) {
    const CYXYMianBianJie& f = m_Face[i];
    if (f.m_nKind != kBoundHead) continue;
    const float base = std::min(f.m_fStart, f.m_fEnd);
    float c = 0.0f;
    if (f.m_nTime && f.m_nCurve > 0) {
      const int n = f.m_nCurve;
      // After the last row its value is held. A time before the first row matches no interval and
      // adds nothing.
      if (t > f.m_fTime[n - 1]) {
        c = f.m_fValue1[n - 1];
      } else {
        for (int j = 0; j + 1 < n; ++j)
          if (f.m_fTime[j] - 1e-5f <= t && t <= f.m_fTime[j + 1] + 1e-5f) {
            // Two rows at the same time give no width to divide by, so the earlier row's value is
            // used.
            const float span = f.m_fTime[j + 1] - f.m_fTime[j];
            c = span > 1e-12f ? f.m_fValue1[j] + (f.m_fValue1[j + 1] - f.m_fValue1[j]) * (t - f.m_fTime[j]) / span
                              : f.m_fValue1[j];
            break;
          }
      }
    }
    float ax, ay, bx, by;
    GetPoXianPoint(f.m_nStart, ax, ay);
    GetPoXianPoint(f.m_nEnd, bx, by);
    // The loop does not stop at a match, so if several head faces contain the point the last one
    // decides.
    if (hasLeft && JH_TestPointIn_LineSection(lx, ly, ax, ay, bx, by, 1e-5f)) left = base + c;
    if (hasRight && JH_TestPointIn_LineSection(rx, ry, ax, ay, bx, by, 1e-5f)) right = base + c;
  }
  return 1;
}
