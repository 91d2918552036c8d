// Bending moments of one rectangular plate, per unit width.
//
// Edges run anticlockwise from the bottom (0 bottom, 1 right, 2 top, 3 left);
// corner k is where edge k starts. Support codes per edge: 0 free, 1 hinged,
// 2 fixed. Span moments are sagging positive.
#pragma once

class Plate_force {
 public:
  Plate_force() { Ini(); }
  Plate_force(const Plate_force& other) = default;
  virtual ~Plate_force() = default;
  Plate_force& operator=(const Plate_force& other) = default;

  // The spare members of the result are those of the left operand: they are
  // the caller's own bookkeeping, not moments.
  Plate_force operator+(const Plate_force& other) const;
  Plate_force operator-(const Plate_force& other) const;

  void Ini();

  float m_fSpare[4];
  float m_fSpareEdge1[4];
  float m_fSpareEdge2[4];
  float m_fEdgeExtra1[4];
  float m_fEdgeMoment[4];        // support moment at the middle of each edge
  float m_fEdgeExtra2[4];
  float m_fFreeStartMoment[4];   // along a free edge, at its start corner
  float m_fFreeMidMoment[4];     // along a free edge, at its middle
  float m_fFreeEndMoment[4];     // along a free edge, at its end corner
  float m_fMx;
  float m_fMy;
};
