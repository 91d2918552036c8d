// Stereographic projections of lines and planes onto a net of radius R centred
// on the origin, x east, y north. The lower hemisphere shows a line where it
// leaves the sphere downwards; the upper hemisphere shows the opposite end,
// which lands on the other side of the centre.
#pragma once

#include <vector>

#include "stereodatakit/records.h"

enum class ProjectionKind { EqualAngle, EqualArea };

struct ProjectedPoint {
  float x = 0, y = 0;
};

class CStereoProjection {
 public:
  CStereoProjection(ProjectionKind kind, float radius, bool lowerHemisphere = true)
      : m_kind(kind), m_fRadius(radius), m_bLower(lowerHemisphere) {}

  // Distance from the centre of a line of the given plunge: R tan(45 - p/2)
  // (equal angle) or sqrt(2) R sin(45 - p/2) (equal area).
  float RadiusOfPlunge(float plunge) const;
  ProjectedPoint Line(const SXian3D& line) const;
  // The pole of a plane: the line along its downward normal (trend dip
  // direction + 180, plunge 90 - dip).
  ProjectedPoint Pole(const SXian3D& plane) const;
  // The great circle of a plane as n + 1 points from one strike end to the other.
  std::vector<ProjectedPoint> GreatCircle(const SXian3D& plane, int n = 90) const;
  // The line a point of the net stands for (its trend and plunge); 0 outside the net.
  int LineAt(float x, float y, SXian3D& line) const;

  float Radius() const { return m_fRadius; }

 private:
  ProjectionKind m_kind;
  float m_fRadius;
  bool m_bLower;
};
