// SPDX-License-Identifier: GPL-3.0-or-later
//
// C++ face of the mesh generator. The C call in triangle.h is a thin layer
// over this one. Indices here are always 0-based.
#ifndef TRIANGLE_TRIMESH_H
#define TRIANGLE_TRIMESH_H

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace trimesh {

struct Point2 {
  double x = 0, y = 0;
};

struct Region {
  Point2 seed;
  double attribute = 0;
  double max_area = 0;  // <= 0: no regional limit
};

struct Pslg {
  std::vector<Point2> points;
  std::vector<int> point_markers;                  // empty or one per point
  std::vector<std::vector<double>> point_attributes;  // empty or one row per point, equal lengths
  std::vector<std::array<int, 2>> segments;
  std::vector<int> segment_markers;                // empty or one per segment
  std::vector<Point2> holes;
  std::vector<Region> regions;
};

enum class SegmentSplitting {
  Allow,
  ForbidOnBoundary,     // no new points on segments that bound the mesh
  ForbidOnAllSegments,  // no new points on any segment
};

struct MeshOptions {
  bool use_segments = true;      // false: triangulate the points only (segments, holes, regions unused)
  bool convex_hull = false;      // keep everything inside the convex hull, hull edges become segments
  bool refine = false;           // quality refinement with min_angle_deg / max_area / regional limits
  double min_angle_deg = 20;     // used when refine; lowered to max_min_angle_deg
  double max_area = 0;           // <= 0: none
  bool regional_area = false;    // take Region::max_area
  bool regional_attributes = false;
  SegmentSplitting splitting = SegmentSplitting::Allow;
  long max_steiner = -1;         // < 0: no limit
  bool want_edges = false;
  bool want_neighbors = false;
};

// Angles above this do not finish reliably with the refinement used here.
inline constexpr double max_min_angle_deg = 33.0;

struct Mesh {
  std::vector<Point2> points;                   // input points first, same indices
  std::vector<int> point_markers;
  std::vector<std::vector<double>> point_attributes;  // as many rows as points when given
  std::vector<std::array<int, 3>> triangles;    // counter-clockwise
  std::vector<double> attributes;               // one per triangle when regional_attributes
  std::vector<std::array<int, 3>> neighbors;    // opposite corner k; -1 none
  std::vector<std::array<int, 2>> segments;     // subsegments of the mesh
  std::vector<int> segment_markers;
  std::vector<std::array<int, 2>> edges;
  std::vector<int> edge_markers;
  double min_angle_used = 0;      // the angle the refinement aimed at
  bool angle_clamped = false;
  std::size_t steiner_points = 0; // points added beyond the input
  bool steiner_limit_hit = false;
};

struct Result {
  int ok = 0;            // 1 success, 0 failure
  std::string message;   // failure reason, or notes of a success
  Mesh mesh;
};

Result triangulate(const Pslg& pslg, const MeshOptions& options);

}  // namespace trimesh

#endif
