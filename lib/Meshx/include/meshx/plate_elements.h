// Plate-bending element classes of the model and their loads: the
// generalized-conforming triangle, the thin four-node quadrilateral and the
// thick eight-node quadrilateral. Freedoms per node w, thx, thy (kinds Uz,
// thx, thy) in global axes; forces act along +w.
//
// Units: m, kN, kPa; moments kN*m/m. Corners counter-clockwise.
#pragma once

#include <cstdio>

#include "meshx/fem_object.h"

// ---- loads ---------------------------------------------------------------------------
class CPlateTri3_MianLoad : public CFemEleLoad {
 public:
  CPlateTri3_MianLoad() { m_nType = FEM_PLATE_TRI3_MIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double q = 0;  // kN/m2
};

class CPlateTri3_XianLoad : public CFemEleLoad {
 public:
  CPlateTri3_XianLoad() { m_nType = FEM_PLATE_TRI3_XIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double q1 = 0, q2 = 0;  // kN/m at the first and the second end
  double xs[2] = {0, 0}, ys[2] = {0, 0};
};

class CPlateTri3_DianLoad : public CFemEleLoad {
 public:
  CPlateTri3_DianLoad() { m_nType = FEM_PLATE_TRI3_DIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double P = 0, x = 0, y = 0;
};

class CPlateQua4_MianLoad : public CFemEleLoad {
 public:
  CPlateQua4_MianLoad() { m_nType = FEM_PLATE_QUA4_MIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double q = 0;
};
class CPlateQua8Thick_MianLoad : public CPlateQua4_MianLoad {
 public:
  CPlateQua8Thick_MianLoad() { m_nType = FEM_PLATE_QUA8THICK_MIAN; }
  int GetEquLoad(CFemElement* element, double* F) override;
};

// Point force: on a side shared by the side's nodes, inside by the element's
// functions; outside the element it is reported and adds nothing.
class CPlateQua4_DianLoad : public CFemEleLoad {
 public:
  CPlateQua4_DianLoad() { m_nType = FEM_PLATE_QUA4_DIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double P = 0, x = 0, y = 0;
  double angle = 0;  // degrees, for the drawing only
};
class CPlateQua8Thick_DianLoad : public CPlateQua4_DianLoad {
 public:
  CPlateQua8Thick_DianLoad() { m_nType = FEM_PLATE_QUA8THICK_DIAN; }
  int GetEquLoad(CFemElement* element, double* F) override;
};

// Line force along +w on a side: qa (kN/m) at the segment's first end rising
// linearly to qb at the second, times c. A segment on no side is reported and
// adds nothing.
class CPlateQua4_XianLoad : public CFemEleLoad {
 public:
  CPlateQua4_XianLoad() { m_nType = FEM_PLATE_QUA4_XIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double qa = 0, qb = 0;
  double xs[2] = {0, 0}, ys[2] = {0, 0};
  double angle = 0;  // degrees, for the drawing only
  double c = 1.0;
};
class CPlateQua8Thick_XianLoad : public CPlateQua4_XianLoad {
 public:
  CPlateQua8Thick_XianLoad() { m_nType = FEM_PLATE_QUA8THICK_XIAN; }
  int GetEquLoad(CFemElement* element, double* F) override;
};

// ---- elements ------------------------------------------------------------------------------
class CElePlateTri3 : public CFemElement {
 public:
  CElePlateTri3();
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  // Largest |w| of the three corners.
  double GetMaxDisp() override;
  int GetNodeFreeNum() override { return 3; }
  int GetNodeFreeMap(int* kinds) override;
  int GetEleStiff(double* K) override;
  int GetEleLamda(double*) override { return 0; }
  int DrawDXF(int type, DXF* dxf, float* p) override;
  double GetMaxJiZhongLi() override;
  double GetMaxFenBuLi() override;
  virtual int GetNodeXY(double* x, double* y);

  // (Mx, My, Mxy) at corner 1, 2, 3 (9 values).
  int GetNodeNeiLi(double* M);
  // The same, each corner averaged over the plate triangles in its node's
  // connected-elements list (the element's own value when the list holds none).
  int GetNodeNeiLiEven(double* M);
  // Moments at (x, y), linear between the corner values.
  int GetMidNeiLi(double* out, double x, double y);
  int GetMidNeiLiEven(double* out, double x, double y);
  // w, thx, thy at (x, y), linear between the corners.
  int GetMidWeiYi(double* out, double x, double y);
  // Moment component that a contour type shows: 6 Mxy, 9 My, others Mx.
  int DxfType2NeiLiIndex(int type) const;

  double m_dE = 0, m_dMu = 0;
  double m_dK = 0;  // foundation coefficient: kept and stored only
  double m_dT = 1.0;

 private:
  void area_coordinates(double x, double y, double* L);
};

class CElePlateQua4 : public CFemElement {
 public:
  CElePlateQua4();
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  double GetMaxDisp() override;
  int GetNodeFreeNum() override { return 3; }
  int GetNodeFreeMap(int* kinds) override;
  int GetEleStiff(double* K) override;
  int GetEleLamda(double*) override { return 0; }
  int DrawDXF(int type, DXF* dxf, float* p) override;
  double GetMaxJiZhongLi() override;
  double GetMaxFenBuLi() override;

  int GetNodeXY(double* x, double* y);
  int GetNodeXYZ(double* x, double* y, double* z);
  double GetMaxMianLi();
  double GetMaxXianLi();
  // Mean moments (Mx, My, Mxy); Mxy with the opposite sign of the triangle's.
  void GetMidNeiLi(double* out);

  double m_dE = 0, m_dMu = 0, m_dT = 1.0;
  double m_dScale = 0;
};

class CElePlateQua8Thick : public CFemElement {
 public:
  CElePlateQua8Thick();
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  double GetMaxDisp() override;
  int GetNodeFreeNum() override { return 3; }
  int GetNodeFreeMap(int* kinds) override;
  int GetEleStiff(double* K) override;
  int GetEleLamda(double*) override { return 0; }
  int DrawDXF(int type, DXF* dxf, float* p) override;
  double GetMaxJiZhongLi() override;
  double GetMaxFenBuLi() override;

  int GetNodeXYZ(double* x, double* y, double* z);
  double GetMaxMianLi();
  double GetMaxXianLi();
  // Mean moments (Mx, My, Mxy) with the triangle's signs.
  void GetMidNeiLi(double* out);

  double m_dE = 0, m_dMu = 0;
  double m_dShear = 1.2;  // shear factor k
  double m_dT = 1.0;      // thickness, m
  double m_dScale = 0;
};
