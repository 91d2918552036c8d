// The three-dimensional rock wedge: a block cut out of a slope by two
// intersecting discontinuities (planes A and B), bounded above by the slope
// top and in front by the slope face, optionally cut at the back by a tension
// crack. The calculation is the closed-form vector solution: every plane and
// force direction becomes a unit vector, and areas, weight, water forces,
// normal reactions and the safety factor follow from their dot and cross
// products. Forces are kN in memory and MN in the book.
#pragma once

#include <cstdio>

#include "drawkit3d/jsbasedata.h"
#include "stereodatakit/records.h"
#include "stereodatakit/vector.h"

class CDXF_3D;

// Every term of one wedge analysis, recomputed on each call.
struct WedgeTerms {
  SVector a, b, t, e, qd, f5, k, l, i;
  float m = 0, m5 = 0, n = 0, n5 = 0, p = 0, q = 0, q5 = 0, r = 0, s = 0, v = 0, w = 0;
  float se = 0, ve = 0, we = 0, sq = 0, vq = 0, wq = 0, s5 = 0, v5 = 0, w5 = 0, lambda = 0, lambda5 = 0, eps = 0;
  float R = 0, rho = 0, mu = 0, nu = 0, G = 0, G5 = 0, M = 0, M5 = 0, h = 0, h5 = 0, B = 0;
  float psiI = 0, alphaI = 0;
  float A1 = 0, A2 = 0, A5 = 0, W = 0, V = 0, U1 = 0, U2 = 0;
};

// The three ways a wedge can rest (sliding on plane A only, on B only, on both).
struct WedgeContact {
  float Na = 0, Nb = 0, S = 0, Q = 0;    // both planes
  float NaA = 0, Sx = 0, Sy = 0, Sz = 0, Sa = 0, Qa = 0;  // plane A only
  float NbB = 0, Tx = 0, Ty = 0, Tz = 0, Sb = 0, Qb = 0;  // plane B only
};

class CRockWedgeItem : public CJsBaseData {
 public:
  CRockWedgeItem();

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;

  // Geometry and sketch.
  int GetWedgePoints(SPoint3D* pts) const;
  float GetCrackLimit() const;
  int GetAuxiliaryPoints(SPoint3D* pts) const;
  int Draw(CDXF_3D* dxf) const;
  int DrawWedge(CDXF_3D* dxf) const;
  int DrawAuxiliaryPlanes(CDXF_3D* dxf) const;

  // Vector analysis: 0, or -1 after its message when no wedge or no valid crack is formed.
  int CalcPlaneVectors(SVector& a, SVector& b, SVector& f, SVector& d, SVector& f5, SVector& t, SVector& e,
                       SVector& qd, FILE* book) const;
  int CalcIntersectionVectors(SVector& g, SVector& g5, SVector& i, SVector& j, SVector& j5, SVector& k, SVector& l,
                              FILE* book) const;
  int CalcWedgeTerms(WedgeTerms& w, FILE* book) const;
  float GetWedgeWeight() const;
  float GetSeismicForce() const;

  // Contact cases for an anchor force T and an external load E on the terms.
  WedgeContact Contact(const WedgeTerms& w, float T, float E, float Eq) const;
  static float SafetyFactor(float Q, float S);

  // Calculation entry. CheckCrackDistance: 0 when the item may be calculated.
  // Calculate: the target's own result (0 success, negative failure); the book
  // must be open.
  int CheckCrackDistance() const;
  int Calculate(FILE* book) const;
  int WriteReportHead(FILE* book) const;
  int CalcSafetyFactor(FILE* book) const;
  int CalcMinAnchorForce(FILE* book) const;
  int CalcMinSafetyFactorForLoad(FILE* book) const;

 public:
  int m_nTarget = 0;  // 0 safety factor, 1 least anchor force, 2 least factor under a given load
  int m_bCrack = 0;
  int m_bCrackWater = 0;
  float m_fWaterFactor = 1.0f;
  float m_fRequiredFS = 1.5f;
  SMian3D m_Face, m_Top, m_CrackPlane, m_PlaneA, m_PlaneB;
  SXian3D m_Anchor, m_Load, m_Quake;
  float m_fH = 64.89f;
  float m_fL = 40.0f;
  float m_fReserved = 0.0f;
  float m_fGamma = 26.0f;
  float m_fT = 0.0f;
  float m_fE = 0.0f;
  int m_bQuake = 0;
  float m_fKh = 0.1f;
  float m_fCz = 0.25f;
  float m_fCi = 1.0f;
  int m_bOverhang = 0;
  int m_bShowAux = 1;
};

inline constexpr const char kWedgeTag[] = "CRAGWEDGE_WG_GJ_V10";
