// The space-frame beam: per node Ux, Uy, Uz, θx, θy, θz; axial force, two
// bending planes (x-z behaves as a frame beam, x-y as a grillage beam),
// torsion, optional shear deformation, hinges and a roll angle of the
// section about the member axis (rad). Loads in local axes (kN, kN·m, kN/m).
#pragma once

#include "meshx/fem_object.h"
#include "mfc/collections.h"

class CDXF_3D;

class CBeam3D_JiZhongLoad : public CFemEleLoad {
 public:
  CBeam3D_JiZhongLoad() { m_nType = FEM_BEAM_3D_JIZHONG; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* out) override;
  double m_fP[6] = {0, 0, 0, 0, 0, 0};  // Fx, Fy, Fz, Mx, My, Mz
  double m_fPos = 0;
};

class CBeam3D_FenBuLoad : public CFemEleLoad {
 public:
  CBeam3D_FenBuLoad() { m_nType = FEM_BEAM_3D_FENBU; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* out) override;
  double m_fQ1[6] = {0, 0, 0, 0, 0, 0};  // only x, y, z are used
  double m_fQ2[6] = {0, 0, 0, 0, 0, 0};
  double m_fPos = 0, m_fLen = 0;
};

class CEleBeam3D : public CFemElement {
 public:
  CEleBeam3D();
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  double GetMaxDisp() override;
  int GetUe(double* ue) override;
  int GetNodeFreeNum() override { return 6; }
  int GetNodeFreeMap(int* kinds) override;
  int GetEleStiff(double* k) override;
  int GetEleLamda(double* lamda) override;
  int DrawDXF(int kind, DXF* target, float* params) override;
  double GetMaxJiZhongLi() override;
  double GetMaxFenBuLi() override;
  double GetMaxNeiLi(int index) override;
  int GetNodeNumberCount() const override { return 2; }
  int GetNodeNumber(int i) const override { return m_nNodeID[i]; }

  int GetNodeXYZ(double* xs, double* ys, double* zs);
  double GetLength();
  int GetStiffELoad(double* k, double* f);
  int GetEquLoad_NoRelease(double* out);
  int GetMidWeiYi(double* out, double x);  // global Ux, Uy, Uz
  int GetMidNeiLi(double* out, double x);  // N, Vy, Vz, T, My, Mz
  int GetCurveWeiYi(int n, double* xs, double* ux, double* uy, double* uz);
  int GetCurveNeiLi(int index, int n, CArray<float, float>& pos, CArray<float, float>& left,
                    CArray<float, float>& right);
  int GetMaxMinNeiLi(int index, double& max, double& min);
  int DrawJianTu(CDXF_3D* dxf, float* p);
  int DrawWeiYi(CDXF_3D* dxf, float* p);
  int DrawHeZai(int kind, CDXF_3D* dxf, float* p);
  int DrawNeiLi(int kind, CDXF_3D* dxf, float* p);

  double m_fA = 0, m_fIt = 0, m_fIy = 0, m_fIz = 0, m_fE = 0, m_fG = 0, m_fFai = 0;
  int32_t m_nNodeID[2] = {0, 0};  // 1-based numbers of node 1 and node 2
  int32_t m_bJiao[2] = {0, 0};
  double m_fBeta = 0;
};
