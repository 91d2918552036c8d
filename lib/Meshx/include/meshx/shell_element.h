// The eight-node thick shell as an element of the model, with its point load
// and its face pressure. Freedoms and node order are those of CShellQua8Thick.
#pragma once

#include <cstdio>

#include "meshx/fem_object.h"

// Force P (kN) in the x-y plane, direction angle (degrees from +x), at the
// surface point above (x, y).
class CShellQua8Thick_DianLoad : public CFemEleLoad {
 public:
  CShellQua8Thick_DianLoad() { m_nType = FEM_SHELL_QUA8THICK_DIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double P = 0, x = 0, y = 0, angle = 0;
};

// Pressure q (kN/m2) along the surface normal, over the mid-surface area.
class CShellQua8Thick_MianLoad : public CFemEleLoad {
 public:
  CShellQua8Thick_MianLoad() { m_nType = FEM_SHELL_QUA8THICK_MIAN; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* F) override;
  double q = 0;
};

class CEleShellQua8Thick : public CFemElement {
 public:
  CEleShellQua8Thick();
  // Record: number; E, nu, the third material value; the eight nodal
  // thicknesses; the eight node numbers; the loads.
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  double GetMaxDisp() override;
  int GetNodeFreeNum() override { return 5; }
  int GetNodeFreeMap(int* kinds) override;
  // 0, and a message, for a shell whose normal lies in the x-y plane.
  int GetEleStiff(double* K) override;
  int GetEleLamda(double*) override { return 0; }
  int DrawDXF(int type, DXF* dxf, float* p) override;
  double GetMaxJiZhongLi() override;
  double GetMaxFenBuLi() override { return GetMaxMianLi(); }

  int GetNodeXYZ(double* x, double* y, double* z);
  double GetMaxMianLi();

  double m_dE = 0, m_dMu = 0;
  double m_dThird = 0;  // third material value: stored, not used
  double m_dT[8] = {1, 1, 1, 1, 1, 1, 1, 1};  // nodal thicknesses, m
  double m_dScale = 0;
};
