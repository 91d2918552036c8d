// The two plane beam elements and their loads.
//   CEleBeamV2D  beam of the vertical plane frame: per node Ux, Uy, θz; axial force and bending.
//                θz = −dv/dx turns clockwise positive, and so do the frame's moments
//                (the space frame's rotations are right-handed).
//   CEleBeamH2D  grillage beam of the horizontal model: per node Uz, θx, θy; bending, torsion,
//                optional shear deformation and an optional Winkler foundation.
// Both have optional hinges at either end (the bending rotation is released).
// Load positions are distances from node 1 along the member (m); forces kN,
// intensities kN/m, moments kN·m, in the element's local directions.
#pragma once

#include "meshx/fem_object.h"
#include "mfc/collections.h"

class CBase_SGT;

// ---- loads ---------------------------------------------------------------------
class CBeamV2D_JiZhongLoad : public CFemEleLoad {
 public:
  CBeamV2D_JiZhongLoad() { m_nType = FEM_BEAM_V2D_JIZHONG; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* out) override;
  double m_fN = 0, m_fP = 0, m_fM = 0, m_fPos = 0;  // axial, transverse (local y), moment, position
};

class CBeamV2D_FenBuLoad : public CFemEleLoad {
 public:
  CBeamV2D_FenBuLoad() { m_nType = FEM_BEAM_V2D_FENBU; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* out) override;
  double m_fQ1 = 0, m_fQ2 = 0, m_fN1 = 0, m_fN2 = 0, m_fPos = 0, m_fLen = 0;
};

class CBeamV2D_UnityDispLoad : public CFemEleLoad {
 public:
  CBeamV2D_UnityDispLoad() { CFemObject::m_nType = FEM_BEAM_V2D_UNITYDISP; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* out) override;
  // The kind of the displacement, 0 rotation, 1 transverse displacement, 2 axial displacement. It hides the
  // object's type id, which the base class reads and writes as CFemObject::m_nType.
  int32_t m_nType = 0;
  double m_fPos = 0;
};

class CBeamH2D_JiZhongLoad : public CFemEleLoad {
 public:
  CBeamH2D_JiZhongLoad() { m_nType = FEM_BEAM_H2D_JIZHONG; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* out) override;
  double m_fP = 0, m_fT = 0, m_fM = 0, m_fPos = 0;  // force along Uz, torque, moment (sense of θ), position
};

class CBeamH2D_FenBuLoad : public CFemEleLoad {
 public:
  CBeamH2D_FenBuLoad() { m_nType = FEM_BEAM_H2D_FENBU; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* out) override;
  double m_fQ1 = 0, m_fQ2 = 0, m_fPos = 0, m_fLen = 0;
};

class CBeamH2D_UnityDispLoad : public CFemEleLoad {
 public:
  CBeamH2D_UnityDispLoad() { CFemObject::m_nType = FEM_BEAM_H2D_UNITYDISP; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetEquLoad(CFemElement* element, double* out) override;
  // The kind of the displacement, 0 rotation, 1 transverse displacement, 2 twist. It hides the
  // object's type id, which the base class reads and writes as CFemObject::m_nType.
  int32_t m_nType = 0;
  double m_fPos = 0;
};

// ---- elements --------------------------------------------------------------------
class CEleBeamV2D : public CFemElement {
 public:
  CEleBeamV2D();
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  double GetMaxDisp() override;
  int GetUe(double* ue) override;
  int GetNodeFreeNum() override { return 3; }
  int GetNodeFreeMap(int* kinds) override;
  int GetEleStiff(double* k) override;
  int GetEleLamda(double* lamda) override;
  int DrawDXF(int kind, DXF* target, float* params) override;
  double GetMaxJiZhongLi() override;
  double GetMaxFenBuLi() override;
  double GetMaxNeiLi(int kind) override;
  int GetNodeNumberCount() const override { return 2; }
  int GetNodeNumber(int i) const override { return m_nNodeID[i]; }

  int GetNodeXY(double* xs, double* ys);
  double GetLength();
  int GetStiffELoad(double* k, double* f);
  int GetEquLoad_NoRelease(double* out);
  // Global (Ux, Uy) at x.
  int GetMidWeiYi(double* out, double x);
  // (M, V, N) at x.
  int GetMidNeiLi(double* out, double x);
  int GetCurveWeiYi(int n, double* xs, double* ux, double* uy);
  int GetCurveNeiLi(int kind, int n, CArray<float, float>& pos, CArray<float, float>& left,
                    CArray<float, float>& right);
  int DxfType2NeiLiIndex(int kind);
  int DrawJianTu(CBase_SGT* dxf, float* p);
  int DrawWeiYi(CBase_SGT* dxf, float* p);
  int DrawHeZai(int kind, CBase_SGT* dxf, float* p);
  int DrawNeiLi(int kind, CBase_SGT* dxf, float* p);

  double m_fA = 0, m_fI = 0, m_fE = 0;
  int32_t m_nNodeID[2] = {0, 0};  // 1-based numbers of node 1 and node 2
  int32_t m_bJiao[2] = {0, 0};    // hinge at node 1, at node 2
};

class CEleBeamH2D : public CFemElement {
 public:
  CEleBeamH2D();
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  double GetMaxDisp() override;
  int GetUe(double* ue) override;
  int GetNodeFreeNum() override { return 3; }
  int GetNodeFreeMap(int* kinds) override;
  int GetEleStiff(double* k) override;
  int GetEleLamda(double* lamda) override;
  int DrawDXF(int kind, DXF* target, float* params) override;
  double GetMaxJiZhongLi() override;
  double GetMaxFenBuLi() override;
  double GetMaxNeiLi(int kind) override;
  int GetNodeNumberCount() const override { return 2; }
  int GetNodeNumber(int i) const override { return m_nNodeID[i]; }

  int GetNodeXY(double* xs, double* ys);
  double GetLength();
  // 1 for a beam on a Winkler foundation (B·K > 1e-7).
  int IsDiJiLiang() const;
  int GetStiffELoad(double* k, double* f);
  int GetEquLoad_NoRelease(double* out);
  // Deflection w at x; flag 0 adds the members' own load fields.
  int GetMidWeiYi(double* out, double x, int flag);
  // (V, T, M) at x.
  int GetMidNeiLi(double* out, double x);
  // Foundation reaction per unit length at node 1 and node 2, K·B·w (kN/m,
  // positive against positive w); 0 and zeros for a beam without foundation.
  int GetDiJiFanLi(double* out2);
  int GetCurveWeiYi(int n, double* xs, double* w);
  int GetCurveNeiLi(int kind, int n, CArray<float, float>& pos, CArray<float, float>& left,
                    CArray<float, float>& right);
  int DxfType2NeiLiIndex(int kind);
  int DrawJianTu(CBase_SGT* dxf, float* p);
  int DrawWeiYi(CBase_SGT* dxf, float* p);
  int DrawHeZai(int kind, CBase_SGT* dxf, float* p);
  int DrawNeiLi(int kind, CBase_SGT* dxf, float* p);

  double m_fB = 0;      // width on the foundation (m)
  double m_fK = 0;      // foundation modulus (kN/m³)
  double m_fMju = 0.2;  // Poisson's ratio of the foundation formulation
  double m_fIt = 0, m_fIy = 0, m_fE = 0, m_fG = 0, m_fA = 0;
  double m_fFai = 0;  // shear-deformation factor; not part of the file record
  int32_t m_nNodeID[2] = {0, 0};  // 1-based numbers of node 1 and node 2
  int32_t m_bJiao[2] = {0, 0};
  // The ground's push per unit length at node 1 and node 2 (same sense as
  // the loads' intensities), set after a solve in which a separate ground
  // element carried the beam; not part of the file record.
  double m_fFanLi[2] = {0, 0};
};
