// A closed polygon of CFShoot vertices: edge i runs from vertex i to vertex
// i + 1 (straight, or an arc of sweep C of vertex i), the last edge back to
// vertex 0.
#pragma once

#include "calcore/FPoint.h"
#include "calcore/FShoot.h"
#include "mfc/collections.h"

class CFRect;

class CFRegion : public CArray<CFShoot, CFShoot&> {
 public:
  using Base = CArray<CFShoot, CFShoot&>;

  CFRegion() = default;
  // As Init(pts, n).
  CFRegion(const CFPoint* pts, int n);
  CFRegion(const CFRegion& src);
  // The four corners of r, counter-clockwise from (least x, least y).
  explicit CFRegion(const CFRect& r);
  ~CFRegion() override;

  // Resizes to n vertices and gives vertex i the x and y of point i and C = 0.
  // z is not copied: kept vertices keep theirs, new ones have 0.
  void Init(const CFPoint* pts, int n);
  void Init(const float* xs, const float* ys, int n);

  // Replaces the vertices by copies of those of src.
  CFRegion& operator=(const CFRegion& src);

  // The vertex accessors of the array take a modifiable reference; these also
  // take temporaries and constants.
  int Add(const CFShoot& v);
  void SetAt(int i, const CFShoot& v);
  void SetAtGrow(int i, const CFShoot& v);
  void InsertAt(int i, const CFShoot& v, int count = 1);

  // 1 when the vertices run counter-clockwise, judged by the turn at vertex 0
  // (arcs enter by their C). 0 for fewer than two vertices and for two
  // vertices joined by straight edges only.
  int IsOrder() const;

  // 1 when q lies inside the polygon (even-odd rule) or on its boundary; x and
  // y only. Arc edges are followed as arcs; a full-circle mark, whose centre
  // the vertices do not give, counts as a straight edge.
  int InRegion(const CFPoint& q) const;
  // The tolerance is not used.
  int HitTest(const CFPoint& q, float /*tol*/) const { return InRegion(q); }

  // Least and greatest corner of the x-y-z box of the region (arcs included).
  // 0, with both corners at the origin, for a region without vertices.
  int GetRect(CFPoint& lo, CFPoint& hi) const;

  // mode 0: 1 when the two polygons have a point in common (boundaries touch or
  // cross, or one lies inside the other). Otherwise: 1 when `other` lies wholly
  // inside this region (its boundary may touch ours). 0 when either is empty.
  int Intersect(const CFRegion& other, int mode) const;

  CFRegion& Offset(const CFPoint& d);
  CFRegion& Rotate(const CFPoint& c, double angle);
  CFRegion& Stretch(const CFPoint& c, double f);
  // Each vertex is mirrored and its C changes sign.
  CFRegion& Mirror(const CFPoint& a, const CFPoint& b);

  // A signed 32-bit count, then the vertices. On loading, a count that is
  // negative, above kMaxArchivedVertices or larger than the rest of the file
  // can hold, a short file or a vertex that is not finite sets the archive
  // error and leaves the region as it was.
  void Serialize(CArchive& ar) override;

  static constexpr int kMaxArchivedVertices = 10000000;
};
