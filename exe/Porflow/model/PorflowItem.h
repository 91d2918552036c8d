// The finite-element seepage item: one plane seepage problem (slope line,
// additional nodes, soil regions, boundary faces and points with their time
// curves, calculation parameters, time segments, output requests), its item
// file, the geometric queries that turn node numbers into coordinates, and
// the input checks run before a calculation.
//
// Node numbers: i > 0 additional node i; 0 the start of the slope line;
// -1..-n the ends of the n slope segments; -(n+1)..-(n+4) the points where the
// left, right, second left and second right water levels meet the section.
//
// Every table is a fixed array so that a whole item copies by assignment.
#pragma once

#include <string>
#include <vector>

#include "drawkit3d/jsbasedata.h"

constexpr int kPorflowMaxSegments = 100;
constexpr int kPorflowSegmentSlots = 120;
constexpr int kPorflowMaxNodes = 200;
constexpr int kPorflowMaxRegions = 100;
constexpr int kPorflowMaxCorners = 300;
constexpr int kPorflowMaxFaces = 100;
constexpr int kPorflowMaxPoints = 100;
constexpr int kPorflowMaxCurve = 300;
constexpr int kPorflowMaxTimeSegments = 100;
constexpr int kPorflowTimeSlots = 300;
constexpr int kPorflowMaxFluxPoints = 20;
// The longest node description and field name the item file carries: the
// reader takes whole lines, so what is written is what comes back.
constexpr int kPorflowMaxText = 299;

// Boundary kinds of nodes and boundary items.
enum PorflowBoundaryKind { kBoundNone = -1, kBoundHead = 0, kBoundFlux = 1, kBoundSeepage = 2 };

struct CYXYPoXian {
  float m_fDx = 10.0f;
  float m_fDy = 5.0f;

  // Its line of the calculation book's input echo.
  void Report(int number, FILE* fp) const;
};

struct CYXYJieDian {
  int m_nNo = 0;
  float m_fx = 0.0f;
  float m_fy = 0.0f;
};

struct CYXYTuCeng {
  int m_nCorner = 0;
  int m_nNode[kPorflowMaxCorners] = {};
  float m_fMeshFactor = 1.0f;
  int m_nSoilType = 5;
  float m_fKx = 8.0f;
  float m_fKy = 8.0f;
  float m_fAngle = 0.0f;  // degrees
  float m_fPorosity = 0.35f;
  float m_fMinSaturation = 0.25f;
  float m_fStorage = 2.0f;  // thousandths per metre
  float m_fReserved = 0.0f;

  int IsImpermeable() const { return m_fKx < 5e-7f && m_fKy < 5e-7f; }
  int SaveData(FILE* fp) const;
  // Its line of the book's input echo; an unsteady item adds the storage columns.
  void Report(int number, FILE* fp, int unsteady) const;
};

struct CYXYMianBianJie {
  int m_nKind = 0;
  int m_nTime = 0;
  int m_nStart = 1;
  int m_nEnd = 2;
  float m_fStart = 0.0f;
  float m_fEnd = 0.0f;
  int m_nCurve = 5;
  float m_fTime[kPorflowMaxCurve];
  float m_fValue1[kPorflowMaxCurve];
  float m_fValue2[kPorflowMaxCurve];

  CYXYMianBianJie();
  void ExtendTimeCurve();
  // Its block of the book's input echo: the curve only in an unsteady item.
  void Report(int number, FILE* fp, int unsteady) const;
};

struct CYXYDianBianJie {
  int m_nKind = 0;
  int m_nTime = 0;
  char m_szNodes[kPorflowMaxText + 1] = {};
  float m_fValue = 0.0f;
  int m_nCurve = 5;
  float m_fTime[kPorflowMaxCurve];
  float m_fValues[kPorflowMaxCurve];

  CYXYDianBianJie();
  // Appends the node numbers of the description ("-1,3,5~8") to the list; 1
  // when the list then holds a number, 0 also for a description it cannot read.
  int GetNodeList(std::vector<int>& list) const;
  void SetNodes(const char* text);
  void ExtendTimeCurve();
  // Its block of the book's input echo: the curve only in an unsteady item.
  void Report(int number, FILE* fp, int unsteady) const;
};

struct CYXYShiJianDuan {
  float m_fStep = 2.0f;
  int m_nShow = 1;
  int m_nRepeat = 1;
};

// The suffixes of the contour field files of the eight result kinds.
extern const char* const kPorflowFieldSuffix[8];

class CPorflowData_YXY : public CJsBaseData {
 public:
  CPorflowData_YXY();

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  int LoadData(const std::string& path) { return LoadData(const_cast<char*>(path.c_str())); }
  int SaveData(const std::string& path) { return SaveData(const_cast<char*>(path.c_str())); }

  float GetLeiJiShiJian(int i) const;

  // ---- geometry -------------------------------------------------------------
  int GetPoXianPoint(int k, float& x, float& y) const;
  int GetLeftWaterPoint(float& x, float& y, int second) const;
  int GetRightWaterPoint(float& x, float& y, int second) const;
  int GetNodeCountWithExtra() const;
  int IsNearNodeOrSlopePoint(float x, float y, float tol) const;
  int CollectUsedNodes(std::vector<int>& list) const;
  // Takes a node into a list that starts at an edge's start node, in order of
  // distance from it; a node within 0.0005 of the start or of a node already
  // there is refused (0).
  int InsertByDistance(int node, std::vector<int>& list) const;
  int GetRefinedBoundary(int region, std::vector<int>& list) const;
  float GetInitialWaterLineY(float x, int atStep) const;
  // Whether the lookup turns a number into a point (a positive number above
  // the node count is the last node).
  int IsDefinedNode(int k) const;

  // ---- checks ---------------------------------------------------------------
  int ValidateData() const;
  int CollectEdges(std::vector<int>& starts, std::vector<int>& ends) const;

  // Takes the slope line, nodes and region polygons of a complex-layer slope
  // file over (the regions keep their own soil values); 0 and the item kept
  // for a file of another kind or one whose regions name missing points.
  int ReadWD3File(const char* path);

  // The echo of the input in the calculation book; 0 without a file.
  int Out_ShuRuShuJu(FILE* fp) const;

  // Water levels at the interface output time; always 1.
  int GetOutputWaterLevels(float& left, float& right) const;

  // Every count cut into its limits (what the writer and the reader do).
  void ClampCounts();

 public:
  int m_nType = 0;
  float m_fLeftLevel = 6.0f;
  float m_fRightLevel = 1.0f;
  float m_fLeftLevel2 = -1000.0f;
  float m_fRightLevel2 = -1000.0f;
  int m_nSnap = 1;
  int m_nSegment = 3;
  CYXYPoXian m_Segment[kPorflowSegmentSlots];
  int m_nNode = 10;
  CYXYJieDian m_Node[kPorflowMaxNodes];
  int m_nRegion = 6;
  CYXYTuCeng m_Region[kPorflowMaxRegions];
  int m_nFace = 5;
  CYXYMianBianJie m_Face[kPorflowMaxFaces];
  int m_nPoint = 1;
  CYXYDianBianJie m_Point[kPorflowMaxPoints];
  int m_nElementOption = 0;
  float m_fLimitHead = -10.2f;
  float m_fMeshLength = 1.0f;
  float m_fTolerance = 0.1f;  // percent
  int m_nMaxIter = 30;
  int m_nTimeSegment = 1;
  CYXYShiJianDuan m_Time[kPorflowTimeSlots];
  int m_nInitMethod = 0;
  int m_nInitSegment = 3;
  float m_fInitX = 0.0f;
  float m_fInitY = 3.0f;
  CYXYPoXian m_InitSegment[kPorflowMaxSegments];
  char m_szInitField[kPorflowMaxText + 1] = {};
  int m_nFlux = 1;
  int m_nFluxPoint = 2;
  float m_fFluxX[kPorflowMaxFluxPoints] = {};
  float m_fFluxY[kPorflowMaxFluxPoints] = {};
  int m_nCurve = 1;
  float m_fCurveX1 = 0.0f;
  float m_fCurveX2 = 30.0f;
  float m_fCurveY1 = 0.0f;
  float m_fCurveY2 = 0.0f;
  char m_szInterface[100] = {};
  int m_nInterfaceStep = 1;
};

// The soil names of the region's soil type, index 0..8.
const char* PorflowSoilName(int type);

// Whether a name is a bare file stem (no folder part, no "..", not empty):
// names joined to the work folder must stay in it.
bool IsBareStem(const char* name);
