// Small rock slopes whose answers are known in closed form.
#pragma once

#include <cmath>

#include "complex_item.h"
#include "plane_item.h"
#include "sarma_item.h"

namespace rock_test {

constexpr double kDeg = 3.14159265358979 / 180.0;

// A slope of height H with one face segment at faceAngle, a level top and one
// layer of unit weight gamma; no sections, no anchors, no seismic action.
template <class Item>
void OneFaceSlope(Item& item, float H, float faceAngle, float gamma) {
  item.m_fSlopeHeight = H;
  item.m_fTopAngle = 0;
  item.m_nSegCount = 1;
  item.m_Segs[0][0] = float(H / std::tan(faceAngle * kDeg));
  item.m_Segs[0][1] = H;
  item.m_nLayerCount = 1;
  item.m_Layers[0].fY = -10.0f;
  item.m_Layers[0].fGama = gamma;
  item.m_Layers[0].fFrb = 80.0f;
  item.m_nSectionCount = 0;
  item.m_nAnchorCount = 0;
  item.m_bSeismic = 0;
  item.m_bVertSeismic = 0;
}

// One unit on a plane of dip alpha from the toe to the level top: the block
// between the 60-degree face and the plane.
inline void BlockOnPlane(CRockComplexItem& item, float alpha, float c, float phi, float H = 10.0f) {
  OneFaceSlope(item, H, 60.0f, 25.0f);
  item.m_nUnitCount = 1;
  CRockUnit& u = item.m_Units[0];
  u = CRockUnit();
  u.fDx = float(H / std::tan(alpha * kDeg));
  u.fDy = H;
  u.fC = c;
  u.fPhi = phi;
  item.m_bWater = 0;
  item.m_fFsFrom = 0.5f;
  item.m_fFsTo = 10.0f;
}

// The same block as a simple planar item, without crack, water or anchors.
inline void PlaneBlock(CRockPlaneItem& item, float theta, float c, float phi, float H = 10.0f) {
  OneFaceSlope(item, H, 60.0f, 25.0f);
  item.m_fTheta = theta;
  item.m_fC = c;
  item.m_fPhi = phi;
  item.m_bCrack = 0;
  item.m_bCrackWater = 0;
  item.m_nMethod = 0;
  item.m_nLeTarget = 0;
}

// The item's report by its method: the improved method runs in its own object.
inline int ReportByMethod(CRockComplexItem& item, FILE* book) {
  if (item.m_nMethod < 2) return item.Report(book);
  CRockSarmaItem s;
  s.m_pComplex = &item;
  if (s.TakeInput() != 0) return -1;
  return s.Report(book);
}

}  // namespace rock_test
