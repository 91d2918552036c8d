// The complex-dam item (item type 3): a dam on soft ground whose body is made
// of zones of different soil. Each zone (a region, "堤坝土层") is a closed
// polygon over numbered nodes: surface nodes ("坡面节点", the points of the
// simple-dam outline) and additional nodes ("附加节点") that the engineer
// places. The ground below the dam base stays the horizontal ground layers of
// the soft-soil item. Stored in "*.ZQDB" files; the widening item derives
// from it.
//
// Node numbers: n > 0 names additional node n (entry n - 1); n <= 0 names
// surface node -n, the (-n)-th outline point counted from 0 (0 the left toe).
// Surface nodes are read from a cache that CacheSurfaceNodes fills from the
// outline; callers refresh it whenever the outline may have changed.
//
// Coordinates as the simple dam: x (m) from the left toe, elevation y (m) from
// the dam base upward; drawings in mm.
#pragma once

#include <cstdio>
#include <vector>

#include "items/SimpleDamData.h"

inline constexpr int kMaxDamNodes = 200;
inline constexpr int kMaxDamRegions = 100;
inline constexpr int kMaxRegionNodes = 300;
inline constexpr int kMaxDamDivisions = 200;
inline constexpr int kMaxSurfaceNodes = 100;

// An additional node.
struct DamNodeRec {
  // One line "%d,%f,%f\n". Read: 1, 0 when the stream ends first.
  int Read(FILE* fp);
  int Write(FILE* fp) const;

  int m_nFlag = 0;  // stored and written back; no meaning here
  float m_fX = 0;   // m
  float m_fY = 0;   // m
};

// A region of the dam body: a polygon over node numbers, counter-clockwise,
// closing from the last node back to the first.
struct DamRegionRec {
  // One block of 31 lines (older files: 4 lines, 30 node numbers). Read: 1;
  // 0 when the stream ends inside the block or the node count is outside 0..300.
  int Read(FILE* fp);
  int Write(FILE* fp) const;
  int NodeCount() const;  // the count kept within 0..kMaxRegionNodes

  int m_nNodes = 0;
  int m_aNodes[kMaxRegionNodes] = {};
  float m_fGama = 18.0f;      // unit weight, kN/m3
  float m_fGama1 = 20.0f;     // saturated unit weight, kN/m3
  float m_fC = 10.0f;         // cohesion, kPa
  float m_fFai = 25.0f;       // friction angle, degrees
  float m_fReserved = 0.1f;   // stored and carried into the divisions; no meaning here
  float m_fC1 = 10.0f;        // cohesion under water, kPa
  float m_fFai1 = 25.0f;      // friction angle under water, degrees
};

class CComplexDamData : public CSimpleDamData {
 public:
  CComplexDamData();
  CComplexDamData(const CComplexDamData& other) = default;
  CComplexDamData& operator=(const CComplexDamData& other) = default;
  ~CComplexDamData() override;

  // "*.ZQDB": "DiBa_V40" (V10 ... V40 accepted).
  int LoadFile(const char* path) override;
  int SaveFile(const char* path) override;
  // Dam-body column from the divisions at x (the last layer 1000 m thick),
  // with the sand cushion as its first layer when there is one.
  int BuildFillColumnAt(float x, CSoilColumn* column) override;
  // The base list plus the abscissa of every region node.
  int CollectLoadBreakpoints(std::vector<float>& list) override;
  // Breakpoints of a slip circle at the dam's boundaries and water lines.
  int CollectSliceBreakpoints(std::vector<float>& list, float xc, float yc, float R) override;
  CSoftSoilData* MakeCalcCopy() override;
  // The sketch step of the embankment layer boundaries draws nodes and regions.
  int DrawEmbLayerBoundaries(CBase_SGT* canvas) override { return DrawGeometry(canvas); }
  int DrawSketch(CBase_SGT* canvas) override { return DrawSketch(canvas, 0); }
  int DrawSketch(CBase_SGT* canvas, int withWater) override;
  int IsEpsRoad() override { return 0; }

  // Appended operations.
  // Number of points of the live outline.
  virtual int SurfaceNodeCount();
  // Stores the outline points in the surface-node cache. 1.
  virtual int CacheSurfaceNodes();
  // Divides the dam body on the vertical at x into property divisions
  // (m_aDivAbove, from the base upward). 1.
  virtual int DivideLayers(float x);

  // Coordinates of node n; 0 (and 0, 0) for a number that names no node.
  int GetNodeXY(int n, float* x, float* y) const;
  // Region checks; 1 when valid, else 0 after a message (level 200).
  int CheckPolygons();
  // An additional or a cached surface node nearer than tol to the point.
  int IsNearNode(float x, float y, float tol) const;
  // Distinct region edges as node-number pairs; their number.
  int CollectBoundaryEdges(std::vector<int>& starts, std::vector<int>& ends) const;
  // Node and region tables of the input echo. 1.
  int WriteNodeReport(FILE* fp);
  // The input echo of the dam calculation book: the simple-dam echo with the
  // node and region tables in place of the layer table (nothing without a
  // stream). 1.
  int EchoGeneral(FILE* fp);
  int DrawGeometry(CBase_SGT* canvas);
  static int DrawRegion(float ox, float oy, CBase_SGT* canvas, const CComplexDamData* item, int index);
  // Index of the innermost region containing the point, -1 when none.
  int RegionAt(float x, float y) const;
  // Index of the region with the edge nearest to the point, -1 without regions.
  int NearestRegionEdge(float x, float y) const;

  // The sections between the identifier line and the base block (also the
  // widening item's complex-dam parts). Read: 1, 0 on a cut or damaged file.
  int ReadSections(FILE* fp);
  int WriteSections(FILE* fp);

  // Own members.
  int m_bSnapToBoundary = 1;  // "开启捕捉功能" of the geometry editor
  int m_nNodeCount = 4;
  DamNodeRec m_aNodes[kMaxDamNodes];
  int m_nRegionCount = 3;
  DamRegionRec m_aRegions[kMaxDamRegions];
  int m_nDivAbove = 0;
  SoilPropertyRec m_aDivAbove[kMaxDamDivisions];  // m_nLead holds the region index
  int m_nDivBelow = 0;
  SoilPropertyRec m_aDivBelow[kMaxDamDivisions];  // the divisions below the base
  int m_nSurfNodeCount = 0;
  float m_fSurfNodeX[kMaxSurfaceNodes] = {};
  float m_fSurfNodeY[kMaxSurfaceNodes] = {};

 private:
  // Node coordinates of region r (room for kMaxRegionNodes); the count.
  int RegionPolygon(int r, float* xs, float* ys) const;
};

// Inserts value into an ascending list unless one lies within 0.01; 1 when inserted.
int InsertSortedLevel(std::vector<float>& list, float value);

// dst becomes the mirror image of src. 1.
int MirrorDamData(CComplexDamData* src, CComplexDamData* dst);

// Identifier line of the "*.ZQDB" file.
inline constexpr const char* kComplexDamTag = "DiBa_V40";
