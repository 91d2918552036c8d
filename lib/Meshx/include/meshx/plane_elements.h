// Plane (membrane) element classes of the model and their loads: the
// three-node triangle (plane strain), the drilling quadrilateral and the
// variable-node quadrilateral (plane stress or axisymmetric) and the six-node
// triangle (plane stress). No class has local axes: stiffness, loads and
// displacements are in global x-y.
//
// Units: m, kN, kPa; stresses kPa (tension positive). Directions alpha are
// radians, angles degrees, counter-clockwise from +x.
#pragma once

#include <cstdio>

#include "meshx/fem_object.h"

// ---- loads -----------------------------------------------------------------------
class CPlanTri3_MianLoad : public CFemEleLoad {
 public:
  CPlanTri3_MianLoad() { m_nType = FEM_PLAN_TRI3_MIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double q = 0;      // kN/m2 of plane area
  double alpha = 0;  // rad
};

class CPlanTri3_XianLoad : public CFemEleLoad {
 public:
  CPlanTri3_XianLoad() { m_nType = FEM_PLAN_TRI3_XIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double q1 = 0, q2 = 0;  // kN/m at (xs[0], ys[0]) and (xs[1], ys[1])
  double alpha = 0;
  double xs[2] = {0, 0}, ys[2] = {0, 0};
};

class CPlanTri3_DianLoad : public CFemEleLoad {
 public:
  CPlanTri3_DianLoad() { m_nType = FEM_PLAN_TRI3_DIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double P = 0, alpha = 0, x = 0, y = 0;
};

class CPlanTri6DC_MianLoad : public CPlanTri3_MianLoad {
 public:
  CPlanTri6DC_MianLoad() { m_nType = FEM_PLAN_TRI6DC_MIAN; }
  int GetEquLoad(CFemElement* element, double* F) override;
};
class CPlanTri6DC_XianLoad : public CPlanTri3_XianLoad {
 public:
  CPlanTri6DC_XianLoad() { m_nType = FEM_PLAN_TRI6DC_XIAN; }
  int GetEquLoad(CFemElement* element, double* F) override;
};
class CPlanTri6DC_DianLoad : public CPlanTri3_DianLoad {
 public:
  CPlanTri6DC_DianLoad() { m_nType = FEM_PLAN_TRI6DC_DIAN; }
  int GetEquLoad(CFemElement* element, double* F) override;
};

// Point load of the quadrilaterals: on a side it is shared by that side's
// nodes; inside by the element's functions; outside the element it is
// reported and adds nothing.
class CPlanQua4Rot_DianLoad : public CFemEleLoad {
 public:
  CPlanQua4Rot_DianLoad() { m_nType = FEM_PLAN_QUA4ROT_DIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double P = 0, x = 0, y = 0;
  double angle = 0;  // degrees
};
class CPlanQua8DC_DianLoad : public CPlanQua4Rot_DianLoad {
 public:
  CPlanQua8DC_DianLoad() { m_nType = FEM_PLAN_QUA8DC_DIAN; }
  int GetEquLoad(CFemElement* element, double* F) override;
};

// Edge load of the quadrilaterals over the part of a side that the segment
// covers; a segment on no side is reported and adds nothing.
class CPlanQua4Rot_MianLoad : public CFemEleLoad {
 public:
  CPlanQua4Rot_MianLoad() { m_nType = FEM_PLAN_QUA4ROT_MIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double qa = 0, qb = 0;  // kN/m, the quadrilaterals' edge-load convention
  double xs[2] = {0, 0}, ys[2] = {0, 0};
  double angle = 0;  // degrees, for the drawing only
  double t = 1.0;
};
class CPlanQua8DC_MianLoad : public CPlanQua4Rot_MianLoad {
 public:
  CPlanQua8DC_MianLoad() { m_nType = FEM_PLAN_QUA8DC_MIAN; }
  int GetEquLoad(CFemElement* element, double* F) override;
};

// ---- elements ---------------------------------------------------------------------
class CElePlanTri3 : public CFemElement {
 public:
  CElePlanTri3();
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetNodeFreeNum() override { return 2; }
  int GetNodeFreeMap(int* kinds) override;
  int GetEleStiff(double* K) override;
  int GetEleLamda(double*) override { return 0; }
  int DrawDXF(int type, DXF* dxf, float* p) override;
  virtual int GetNodeXY(double* x, double* y);

  // 16 values: 0, 0, 0, sx, sy, txy, sz = nu (sx + sy), s1, s3, tmax, then the
  // nodal forces K u of nodes 1..3 (x, y). The stress is constant, so the
  // point is not used.
  int GetMidNeiLi(double* out, double x, double y);
  // Position in GetMidNeiLi of what a contour type shows: 12 sx, 13 sy, 14 txy.
  int DxfType2NeiLiIndex(int type) const;

  double m_dE = 0, m_dMu = 0;
  double m_dK = 0;  // foundation coefficient: kept and stored only
  double m_dT = 1.0;
};

class CElePlanQua4Rot : public CFemElement {
 public:
  CElePlanQua4Rot();
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  double GetMaxDisp() override;
  int GetNodeFreeNum() override { return 3; }
  int GetNodeFreeMap(int* kinds) override;
  int GetEleStiff(double* K) override;
  int GetEleLamda(double*) override { return 0; }
  int DrawDXF(int type, DXF* dxf, float* p) override;
  double GetMaxJiZhongLi() override;
  double GetMaxFenBuLi() override { return GetMaxMianLi(); }
  // Largest absolute component of the element's mean stress.
  double GetMaxNeiLi(int kind) override;

  int GetNodeXY(double* x, double* y);
  int GetNodeXYZ(double* x, double* y, double* z);
  double GetMaxMianLi();
  // Mean stresses sx, sy, txy.
  void GetMidNeiLi(double* out);

  double m_dE = 1000, m_dMu = 0.3, m_dT = 1.0;
  double m_dScale = 0;  // display scale of the deformed shape
};

class CElePlanQua8DC : public CFemElement {
 public:
  CElePlanQua8DC();
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  double GetMaxDisp() override;
  int GetNodeFreeNum() override { return 2; }
  int GetNodeFreeMap(int* kinds) override;
  int GetEleStiff(double* K) override;
  int GetEleLamda(double*) override { return 0; }
  int DrawDXF(int type, DXF* dxf, float* p) override;
  double GetMaxJiZhongLi() override;
  double GetMaxFenBuLi() override { return GetMaxMianLi(); }
  double GetMaxNeiLi(int kind) override;

  // Nine slots; an absent node's slot still names a model node (any node of
  // the element will do), whose rows it leaves untouched.
  int GetNodeXYZ(double* x, double* y, double* z);
  double GetMaxMianLi();
  // Mean stresses sx, sy, txy, s_theta.
  void GetMidNeiLi(double* out);

  double m_dE = 1.0, m_dMu = 0.3, m_dT = 1.0;
  double m_dScale = 0;
  int m_nKind = 1;             // 2 axisymmetric (x the radius), else plane stress
  int m_nFlag[5] = {0, 0, 0, 0, 0};  // nodes 5..8 (mid-sides of 1-2 .. 4-1) and 9 (centre) present
};

class CElePlanTri6DC : public CFemElement {
 public:
  CElePlanTri6DC();
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  double GetMaxDisp() override;
  int GetNodeFreeNum() override { return 2; }
  int GetNodeFreeMap(int* kinds) override;
  int GetEleStiff(double* K) override;
  int GetEleLamda(double*) override { return 0; }
  int DrawDXF(int type, DXF* dxf, float* p) override;
  double GetMaxJiZhongLi() override;
  double GetMaxFenBuLi() override;
  virtual int GetNodeXY(double* x, double* y);

  double GetMaxMianLi();
  double GetMaxXianLi();
  // Mean stresses sx, sy, txy (the centroid value).
  void GetMidNeiLi(double* out);

  double m_dE = 0, m_dMu = 0, m_dT = 1.0;
  double m_dScale = 0;
};
