// The column of an anchored wall with its anchors as fixed points: the
// static-equilibrium and equivalent-beam methods over the excavation stages,
// and the embedment depth the column needs.
//
// Depths are m below the column top, positive downwards, ascending in every
// array. Pressures kPa per metre of wall; resultants kN/m; anchor forces,
// moments and shears of the stage arrays are per column (per metre times the
// column spacing). A pressure point holds its value as the lower end of the
// segment above (_Shang) and as the upper end of the segment below (_Xia).
#pragma once

#include "murus/jpdtq_maogan.h"
#include "murus/tuyali_jp.h"

class CRTF;
class CDTQ_Base;
class CJPDTQ_Base;
class CJPDTQ_MaoGan_Base;
class CJPDTQ_JiSuan_MaoGan;

class CJP_LiZhuJiSuan_JD {
 public:
  static constexpr int kMaxPt = 100, kMaxStage = CJPDTQ_MaoGan_Base::kMaxGongKuang,
                       kMaxRow = CJPDTQ_MaoGan_Base::kMaxMaoGan;
  CJP_LiZhuJiSuan_JD() = default;
  virtual ~CJP_LiZhuJiSuan_JD() = default;
  CJP_LiZhuJiSuan_JD(const CJP_LiZhuJiSuan_JD&) = delete;
  CJP_LiZhuJiSuan_JD& operator=(const CJP_LiZhuJiSuan_JD&) = delete;

  // Anchor depths, method and embedment factor from m_pMaoGan (which must be set).
  int Ini_Data();
  int Ini_JiSuan() { return 1; }
  // Standalone use takes the combination's switches from the model itself.
  void SetCalState(int bDuLi, int nZuHe, int nFangFa) { m_bDuLi = bDuLi, m_nZuHe = nZuHe, m_nFangFa = nFangFa; }
  int SetMaoGanZT(int stage);

  int FormJSModal_ZD(CJPDTQ_Base* copy, float);
  int FormJSModal_BD(CJPDTQ_Base* copy, float zExc);
  int Cal_TuYaLi_ZD(float, float zCal, CJPDTQ_Base* model);
  int Cal_TuYaLi_BD(float zExc, float zCal, CJPDTQ_Base* model);
  int IsUpWater(CDTQ_Base* model, float depth);
  // Both sides for excavation depth zExc down to zCal and their net; bXiShu applies the
  // combination's partial factors (design values).
  int Get_TYL_HeLi_ZDBD(float zExc, float zCal, int bXiShu);
  int Merge_TYL_ZDBD(int bXiShu);

  // Force and centroid depth of a trapezoid; the passive one's force is negative.
  int Get_Eai(float p1, float p2, float z1, float z2, float& F, float& zc);
  int Get_Epi(float p1, float p2, float z1, float z2, float& F, float& zc);
  int Get_cX_Ea(float z, float& vShang, float& vXia);
  int Get_cX_Ep(float z, float& vShang, float& vXia);
  // Resultant above depth z, its lever arm and its moment about z.
  int Get_Ea(float& F, float& arm, float& M, float z);
  int Get_Ep(float& F, float& arm, float& M, float z);
  // Net resultant above min(z1, z2) with its moment about that depth, and the (negative)
  // resistance between it and z2 with its moment about z2.
  int Get_Epa(float& Fa, float& Fp, float& armA, float& armP, float& Ma, float& Mp, float z1, float z2);
  // Net water pressure of the owner's combination added (×sp) to p1 and p2 at the points sy·y;
  // 0 on a dry site or a rock slope.
  int AddWater_JiSuanNeiLi_JD(int bXiShu, float zRef, float* y, float* p1, float* p2, int n, int sy, int sp);

  // Zero point of the net pressure below which the resistance governs; m_bLingDian 0 when none.
  float Get_0M_Pt();
  // Horizontal force of every anchor row per column into m_fMaoGanLi.
  int Cal_MaoGanForce(int bXiShu);
  // Embedment below the foot of the exposed part; 0 when the anchors lie outside the excavation.
  float Cal_QianGuDeep();
  int CalNeiLi(int stage);
  int JiSuan(int stage) {
    m_nGongKuang = stage;
    return CalNeiLi(stage);
  }

  CRTF* m_pRTF = nullptr;                     // not used here; the owner's
  CJPDTQ_JiSuan_MaoGan* m_pJiSuan = nullptr;  // owning calculation, null standalone
  CJPDTQ_MaoGan_Base* m_pMaoGan = nullptr;    // not owned
  CJPDTQ_TuYaLi_LangKen m_LangKen;
  int m_nFangFa = 0;  // 0 static equilibrium, 1 equivalent beam
  int m_nGongKuang = 0, m_nZuHe = 0;
  int m_nZD = 0;
  float m_fZD_Z[kMaxPt] = {}, m_fZD_Shang[kMaxPt] = {}, m_fZD_Xia[kMaxPt] = {};
  float m_fEp = 0, m_fEpx = 0, m_fEpy = 0, m_fZy_BD = 0;
  int m_nBD = 0;
  float m_fBD_Z[kMaxPt] = {}, m_fBD_Shang[kMaxPt] = {}, m_fBD_Xia[kMaxPt] = {};
  int m_nJing = 0;
  float m_fJing_Z[kMaxPt] = {}, m_fJing_Shang[kMaxPt] = {}, m_fJing_Xia[kMaxPt] = {};
  int m_nGK_Num[kMaxStage] = {};
  float m_fGK_Z[kMaxStage][kMaxPt] = {};
  float m_fGK_MaoGan_BZ[kMaxStage][kMaxRow] = {};
  float m_fGK_M_Shang_BZ[kMaxStage][kMaxPt] = {}, m_fGK_V_Shang_BZ[kMaxStage][kMaxPt] = {};
  float m_fGK_M_Xia_BZ[kMaxStage][kMaxPt] = {}, m_fGK_V_Xia_BZ[kMaxStage][kMaxPt] = {};
  float m_fGK_MaoGan_SJ[kMaxStage][kMaxRow] = {};
  float m_fGK_M_Shang_SJ[kMaxStage][kMaxPt] = {}, m_fGK_V_Shang_SJ[kMaxStage][kMaxPt] = {};
  float m_fGK_M_Xia_SJ[kMaxStage][kMaxPt] = {}, m_fGK_V_Xia_SJ[kMaxStage][kMaxPt] = {};
  float m_fGK_ZD_Shang[kMaxStage][kMaxPt] = {}, m_fGK_ZD_Xia[kMaxStage][kMaxPt] = {};
  float m_fGK_BD_Shang[kMaxStage][kMaxPt] = {}, m_fGK_BD_Xia[kMaxStage][kMaxPt] = {};
  float m_fGK_Jing_Shang[kMaxStage][kMaxPt] = {}, m_fGK_Jing_Xia[kMaxStage][kMaxPt] = {};
  float m_fMaoGanLi[kMaxRow] = {}, m_fMaoGanKaiWa[kMaxRow] = {}, m_fMaoGanShen[kMaxRow] = {};
  int m_bDuLi = 0;
  float m_fXi = 1.4f;
  float m_fQianGuDeep = 0;
  int m_nMaoGanZT = 0;
  int m_bMaoGanZT[kMaxRow] = {};
  float m_fKaiWaShen = 0, m_fJiSuanShen = 0;
  int m_bLingDian = 0;

 private:
  int Rows() const;
  // Switch and factor of load item `item` of the running combination.
  int ItemOn(int item) const;
  float ItemFactor(int item) const;
  // Water pressure at y (0 at the top, negative below) on the back (1) or the face (0).
  float Water(float y, int side) const;
  // Moments and shears of the stage from the diagrams in place, into the four arrays.
  void StageForces(int s, float ze, float (*F)[kMaxRow], float (*M1)[kMaxPt], float (*M2)[kMaxPt],
                   float (*V1)[kMaxPt], float (*V2)[kMaxPt]);
  // Step i of the staged search excavates to where row i+1 goes in, the last one to the bottom.
  float StepDepth(int i) const;
  int AnchorsInside() const;
};
