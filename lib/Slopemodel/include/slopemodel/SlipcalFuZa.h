// Complex-layer slope data: soil regions whose corners are slope-surface
// vertices or free nodes. Files "*.WD3", the cross-section editor's export,
// the seepage program's soil section, and the left-right mirror.
#pragma once

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "drawkit3d/quadtree.h"
#include "slopemodel/SlipcalData.h"
#include "slopemodel/SoilColumn.h"

// A point resolved to a region.
struct CTuCengPointEntry {
  float x = 0, y = 0;
  int index = -1;
};

// Points already resolved to a region during one slip surface: the passes of
// an iterated factor ask about the same base points again. A point is found
// only once the index has been rebuilt over it (after the surface's first
// pass), and only within the tolerance of a stored one. Entries belong to one
// prepared state of one data (its stamp); another state finds nothing.
class CTuCengPointCache {
 public:
  // The capacity a cache starts with.
  static constexpr size_t kCapacity = 5000;
  explicit CTuCengPointCache(float tolerance = 0.00001f) : m_fTol(tolerance) {}
  ~CTuCengPointCache() { Clear(); }
  // The cache owns its points; a copy would share them.
  CTuCengPointCache(const CTuCengPointCache&) = delete;
  CTuCengPointCache& operator=(const CTuCengPointCache&) = delete;
  int Capacity() const { return m_nCapacity; }
  void SetCapacity(int capacity) { m_nCapacity = std::max(capacity, 2); }
  // The index stored with a point nearer than the tolerance to (x, y), or -1;
  // -1 too while no index is built.
  int Find(float x, float y) const;
  // Stores the point; the index learns it at the next rebuild.
  int Add(float x, float y, int index);
  // The index over every stored point; their number.
  int Rebuild();
  void Clear();
  bool HasIndex() const { return m_bIndexed; }
  // Empties the cache when it holds another state's points.
  void Use(unsigned stamp);
  size_t Size() const { return m_points.size(); }
  int StoreCount() const { return m_nStoreCount; }

 private:
  using Entry = CTuCengPointEntry;
  float m_fTol;
  int m_nCapacity = int(kCapacity);  // most points kept
  int m_nStoreCount = 0;
  // The points kept that the last rebuild indexed, by x; none before the first.
  bool m_bIndexed = false;
  std::vector<const Entry*> m_index;
  // Starts not quite empty: every extent holds the origin.
  float m_fMinX = 1e-20f, m_fMinY = 1e-20f, m_fMaxX = -1e-20f, m_fMaxY = -1e-20f;
  std::vector<Entry*> m_points;  // in the order stored; the cache owns them
  unsigned m_nStamp = 0;
};
extern CTuCengPointCache G_TuCengPointCache;

class CSlipcalData_FuZa;

// One piece of a reinforcement strip between the region edges it crosses: the
// region it lies in (-1 none), its far end and its length. It is kept in a
// strip's result lists, records of six 32-bit values.
struct CFZMaoGanDuan {
  int m_nReserved = 0;
  int m_nTuCeng = -1;
  float m_fX = 0, m_fY = 0;
  float m_fChang = 0;
  float m_fReserved = 0;
};
static_assert(sizeof(CFZMaoGanDuan) == sizeof(CWDJieGuo));

// A soil column as the column cache keeps it.
struct TuCengColumn {
  int nUp = 0;
  std::vector<CWDTuCeng> up;
  int nLo = 0;
  std::vector<CWDTuCeng> lo;
};

// A column as the column cache keeps it: its key, how often it was stored or
// reused, and the column.
struct CTuCengColumnEntry {
  float x = 0;
  int uses = 1;
  TuCengColumn column;
};

// Columns already built, kept sorted by their x: a column is given back for
// any x nearer than the key tolerance to its own. Bounded: a full cache drops
// its two ends. A tolerance of 0 switches it off. An entry's index is its
// place in the order of the keys.
class CTuCengColumnCache {
 public:
  // The capacity a cache starts with.
  static constexpr size_t kCapacity = 5000;
  CTuCengColumnCache() = default;
  ~CTuCengColumnCache();
  CTuCengColumnCache(const CTuCengColumnCache& o);
  CTuCengColumnCache& operator=(const CTuCengColumnCache& o);
  void SetTolerance(float tol) { m_fTol = tol; }
  float Tolerance() const { return m_fTol; }
  int Capacity() const { return m_nCapacity; }
  // A smaller capacity gives up the entries beyond it as a full cache does,
  // the largest key first.
  void SetCapacity(int capacity);
  void Clear();
  // The index of a stored column whose x is nearer than the tolerance to x,
  // found by halving the keys; -1 when none is.
  int Find(float x) const;
  // 1 when the data's current column is stored under x.
  int Add(float x, const CSlipcalData_FuZa& data);
  // Entry `key` answers a lookup: counted, and its column copied into the
  // data.
  int Use(int key, CSlipcalData_FuZa& data);
  size_t Size() const { return m_entries.size(); }
  int StoreCount() const { return m_nStoreCount; }
  int HitCount() const { return m_nHitCount; }
  float KeyAt(int key) const { return m_entries[size_t(key)]->x; }
  // Told every column lookup the complex-layer data makes through this
  // cache: the abscissa, the tolerance it was asked at and the key of the
  // column that answered, NaN when none did and the column was built. Lets a
  // search that splits its circles over threads check its course of the keys
  // against the one-core one.
  using LookupTold = std::function<void(float x, float tolerance, float key)>;
  void TellLookups(LookupTold told) { m_told = std::move(told); }
  bool LookupsTold() const { return bool(m_told); }
  // Lays the cache out afresh: these keys in their order, each with its
  // column and use count, after so many stores and reuses. A search that
  // worked its circles on several threads leaves the cache as the one-core
  // search does.
  void Restore(const std::vector<float>& keys, const std::vector<TuCengColumn>& columns, const std::vector<int>& uses,
               int stores, int hits);
  // The use count of the entry at the place.
  int UsesAt(int key) const { return m_entries[size_t(key)]->uses; }

 private:
  friend class CSlipcalData_FuZa;
  using Entry = CTuCengColumnEntry;
  float m_fTol = 0.1f;
  int m_nCapacity = int(kCapacity);  // most entries kept
  int m_nStoreCount = 0;
  int m_nHitCount = 0;
  // Ascending by key; the cache owns the entries. Plain pointers: a store
  // into a full cache moves every one of them, millions of times a search.
  std::vector<Entry*> m_entries;
  LookupTold m_told;
  // A full cache gives these up.
  void DropLast();
  void DropFirst();
};

extern CTuCengColumnCache G_TuCengColumnCache;

class CSlipcalData_FuZa : public CSlipcalData {
 public:
  static constexpr int kMaxColumn = 200;
  static constexpr int kMaxJieDian = 200;
  static constexpr int kMaxTuCeng = 100;
  static constexpr const char* kTag = "Slipcal_FZ_V562";

  CSlipcalData_FuZa();
  CSlipcalData_FuZa(const CSlipcalData_FuZa&) = default;
  CSlipcalData_FuZa& operator=(const CSlipcalData_FuZa&) = default;

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  std::unique_ptr<CSlipcalData> Clone() const override { return std::make_unique<CSlipcalData_FuZa>(*this); }
  void TakeOver(const CSlipcalData& other) override { *this = static_cast<const CSlipcalData_FuZa&>(other); }
  int Is_HNT_GangJin() override { return 1; }
  int Prepare() override;
  void FreeCalcStorage() override;
  float GetTuCengXiShu(float x, float y) override;
  int Out_TuCeng(FILE* fp) override;
  int ApplyQiangDuLeiXing() override;
  int SetZuHeQiangDu(int on) override;

  // The cross-section editor's export; 0 when it cannot be opened or is cut short.
  int ReadModelerFile(const char* path);
  // The soil section of the seepage interface file, after its marker line.
  int LoadTuCengJieKou(FILE* fp) override;
  // Writes the left-right mirror image of this data into target.
  int Assign(CSlipcalData_FuZa* target) const;
  // The source's field, mirrored as the slope was, stored as the companion
  // "<target file>.SLC" of the target's file.
  int MirrorPorePressureField(const CString& targetPath, float X, float Y) const;

  // ---- region lookup ---------------------------------------------------------
  int GetPoXianPoint(int k, float* x, float* y) const;
  void CalcWaiJie(CFZTuCeng& region) const;
  // Region holding the point, -1 when none; with exhaustive set every region
  // is tried, otherwise only those the prepared index offers.
  int FindTuCengAt(float x, float y, bool exhaustive = false) const;
  int FindNearestTuCeng(float x, float y) const;
  // FindTuCengAt, falling back to the nearest region.
  int RegionAt(float x, float y) const;
  // The region's cohesion (or vane strength) at the point: the plain pair,
  // or, where the design code admits it, the combined envelope at the normal
  // stress m_fSigma; a strength kind it does not know has none.
  float GetC_At(float x, float y) const;
  // c and phi at a point of the slip surface: a given polyline surface's own
  // strengths where its segment carries them, else the soil's by every
  // strength model of its region. 1.
  int GetCFai_At(float x, float y, float* c, float* fai) const;
  // The depth of (x, y) below the top of its region where the region's
  // vane strength grows with it; 0 for any other strength.
  float VaneDepth(float x, float y, int region) const;
  float GetFai_At(float x, float y) const;
  // The region's c (returned) and phi for GetC_At and GetFai_At.
  float PlainOrCombined(const CFZTuCeng& t, bool under, float* fai) const;
  int GetTuCengDingMian(float x, float y, int region, float* top) const;
  int ValidateData();
  // The region edges as pairs of vertex numbers (a[i], b[i]), each edge once
  // whichever way it is walked; their number.
  int CollectFenJieXian(std::vector<int>& a, std::vector<int>& b) const;
  // 1 when (x, y) lies nearer than tol to a node or a slope vertex.
  int IsNearJieDian(float x, float y, float tol) const;

  // ---- slice-division points ------------------------------------------------------
  int GetArcLayerIntersections(std::vector<float>& list, float x0, float y0, float r, float a0, float a1);
  int GetLineLayerIntersections(std::vector<float>& list, float x1, float y1, float x2, float y2);
  int AddWaterLayerIntersections(std::vector<float>& list);
  int AddArcWaterLayerIntersections(std::vector<float>& list, float x0, float y0, float r);

  // ---- strip anchorage through the regions ------------------------------------
  // The pieces of every strip between the region edges it crosses, from its
  // head 500 m along its direction; the calculation calls it before a run. 1.
  int PrepareCalc();
  // Bond force from the head (hx, hy) to (x, y) over the first n pieces.
  float GetDuanNianJieLi(int strip, int n, float hx, float hy, float x, float y) const;
  // Pieces lying wholly before (x, y) along a strip.
  int GetDuanShu(int strip, float x, float y) const;
  // End points of the edge between vertex numbers a and b.
  void GetBianDuanDian(int a, int b, float* xa, float* ya, float* xb, float* yb) const;
  // Pull-out resistance of the anchorage from (x1, y1) to (x2, y2) by the
  // regions' bond strengths.
  float GetMaoGuKangBaLi(int strip, float x1, float y1, float x2, float y2) override;

  // ---- soil column -----------------------------------------------------------
  int BuildTuZhu(float x);
  // Highest and lowest corner of the regions. 1.
  int GetTuCengYFanWei(float* ymax, float* ymin) const;
  // Inserts v in ascending order unless a value lies within 0.01 of it:
  // boundaries closer than that make no layer or piece of their own.
  static void AddSortedValue(std::vector<float>& list, float v);
  int GetTuTiaoZhong(float x1, float y1, float x2, float y2, float* weight, float* px, float* py) override;
  int SetTuZhu(float x);
  // Cohesion summed over the column at x from y up to the ground.
  float GetTuZhuNianJuLi(float x, float y);
  slipcal::SoilColumn Column() const;

  int LoadOwnBlock(FILE* fp);
  int SaveOwnBlock(FILE* fp);

  int m_nShangCengShu = 1;
  CWDTuCeng m_ShangCeng[kMaxColumn];
  int m_nXiaCengShu = 1;
  CWDTuCeng m_XiaCeng[kMaxColumn];
  int m_bPoMianXiFu = 1;
  int m_nJieDianShu = 7;
  CFZJieDian m_JieDian[kMaxJieDian];
  int m_nTuCengShu = 5;
  CFZTuCeng m_TuCeng[kMaxTuCeng];
  float m_fTuTiaoWuCha = 0.01f;
  CFRect m_rcFanWei;
  // The search tree over the region boxes, built by Prepare and gone after the
  // calculation (null outside one). A copy working for a search thread shares it:
  // nothing changes it once it is built.
  std::shared_ptr<const CVrQuadTree> m_pQuadTree;
  // Strips the pieces in m_JieGuoA and m_JieGuoB were cut for; -1 while they
  // stand for no prepared state.
  int m_nJinDaiDuanShu = -1;
  // Piece j of strip s, as its result lists keep it.
  CFZMaoGanDuan Duan(int s, size_t j) const { return std::bit_cast<CFZMaoGanDuan>(m_JieGuoA[s][j]); }
  unsigned m_nPointCacheStamp = 0;  // this prepared state in the point cache; 0 none

  // The caches this data's queries go through: the process's, or those of the
  // search thread this copy works for.
  CTuCengPointCache& PointCache() const;
  CTuCengColumnCache& ColumnCache() const;
  // Caches of this object's own, the column cache with the process's
  // tolerance and empty: a copy that works circles on another thread.
  void UseOwnCaches();
  // Columns from elsewhere in place of the column cache: told every lookup
  // (the abscissa and the tolerance it is asked at), the source leaves the
  // column in the two tables. A copy working circles on a search thread gets
  // the columns the one-core search would have taken from the cache so.
  using ColumnSource = std::function<void(float x, float tolerance, CSlipcalData_FuZa& data)>;
  void UseColumnSource(ColumnSource source) {
    m_ownCaches.source = std::move(source);
  }

 private:
  // State that belongs to the object, not to its values: a copy, or the
  // object a copy is assigned to, keeps (or starts with) its own.
  template <class T>
  struct OwnState : T {
    OwnState() = default;
    OwnState(const OwnState&) : T() {}
    OwnState& operator=(const OwnState&) { return *this; }
  };
  // Caches of its own while it works for a search thread.
  struct OwnCaches {
    std::unique_ptr<CTuCengPointCache> point;
    std::unique_ptr<CTuCengColumnCache> column;
    ColumnSource source;
  };
  OwnState<OwnCaches> m_ownCaches;
  // The lists a column is built from, kept from one column to the next (a
  // search builds millions).
  struct ColumnPiece {
    float bottom, top;
    int region;
  };
  struct ColumnScratch {
    std::vector<float> heights;
    std::vector<ColumnPiece> pieces;
  };
  OwnState<ColumnScratch> m_columnScratch;
  void RegionPoints(const CFZTuCeng& r, std::vector<float>& xs, std::vector<float>& ys) const;
  bool Contains(int region, float x, float y, float* area) const;
  bool OnBoundary(int region, float x, float y) const;
  void BuildIndex();
  // Forgets the region tree and the outlines that Prepare made.
  void DropPreparedRegions();
  // Crossings of the selected water line with the region edges inside the box (all when null).
  void WaterEdgeCrossings(std::vector<float>& list, const CFRect* box);
  template <class Edge>
  void ForEachEdge(Edge edge) const;
  // Each region's outline and its box as they stood when the data was
  // prepared: lookups come by the thousand per surface, and a vertex given
  // by the ground line is a sum along it.
  struct Outline {
    std::vector<float> xs, ys;
    float left = 0, right = 0, bottom = 0, top = 0;
    float area = 0;  // as the region lookup measures it
  };
  std::vector<Outline> m_outlines;
  // The prepared outline of a region, or one built into scratch.
  const Outline& OutlineOf(int region, Outline& scratch) const;
};
