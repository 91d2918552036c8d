// The levee formula item: one levee cross-section analysed by the closed
// seepage formulas of the levee design code (homogeneous, core or sloping
// wall; impermeable, permeable or two-layer foundation; no drainage, a pad or
// a prism; steady flow, rising or falling water), its data file and the
// calculation that fills its result members.
//
// World coordinates: x from the water-side toe towards the land side, y up
// from the levee base; lengths in m, permeabilities in m/d, time in days.
//
// A calculation works on a copy of the item and hands back only results: an
// input it cannot use is refused with a message and the item keeps what the
// engineer typed, so a saved item never holds a silent repair.
#pragma once

#include <vector>

#include <cstdio>
#include <string>

#include "drawkit3d/jsbasedata.h"

class CBase_SGT;

constexpr int kLeveeMaxSegments = 100;

struct CGongShiSeg {
  float m_fL = 0.0f;  // length
  float m_fT = 0.0f;  // thickness
  float m_fK = 0.0f;  // permeability
};

// One point of a head or gradient table.
struct LeveePoint {
  float x = 0.0f;
  float y = 0.0f;
};

// Two-layer foundation results (target 1).
struct LeveeTwoLayer {
  float A = 0.0f;        // leakage factor of the equal-thickness cases
  float g = 0.0f;        // 0.441·A·T of the limited case
  float dPrime = 0.0f;   // d' of the limited case
  float zeta = 0.0f;     // ζ of the limited case
  float delta0 = 0.0f;   // Δ0 of the limited case
  float Sw = 0.0f;       // equivalent length of the water-side cover
  float Sl = 0.0f;       // equivalent length of the land-side cover
  float Xe = 0.0f;       // range of the land-side heads
  // Per segment of the unequal-thickness case: Ai, βi, Di and S after it.
  struct Step {
    float A, beta, D, S;
  };
  std::vector<Step> water, land;
};

// One phreatic line of the falling-water case.
struct LeveeFallLine {
  float t = 0.0f;    // days from the start of the fall
  float top = 0.0f;  // Hmin + Δh
  float he = 0.0f;   // exit height on the water-side slope
};

class CPorflowData_GongShi : public CJsBaseData {
 public:
  CPorflowData_GongShi();
  CPorflowData_GongShi(const CPorflowData_GongShi&) = default;
  CPorflowData_GongShi& operator=(const CPorflowData_GongShi&) = default;

  using CJsBaseData::LoadData;
  using CJsBaseData::SaveData;
  // 1 when read; 0 for a file that cannot be opened, a foreign identifier or a
  // cut body, and the item is unchanged then. The members the file does not
  // hold (effective-depth coefficient, flood duration) keep their values.
  int LoadData(char* path) override;
  int LoadData(const std::string& path) { return LoadData(const_cast<char*>(path.c_str())); }
  int SaveData(char* path) override;
  int SaveData(const std::string& path) { return SaveData(const_cast<char*>(path.c_str())); }
  int SetFileName(CString name) override;

  // ---- common lengths (each returns its value and stores it) ----
  float GetBottomWidth();
  float GetL();
  float GetDeltaL();
  float GetTe();
  // T of the foundation terms of the phreatic line: Te when T0 exceeds it.
  float GetT();
  static float GetA0(float m3);
  static float GetPhi(float r);

  // ---- the general steady calculation (target 0) ----
  // 1 when calculated; 0 when refused (the message says why), results untouched.
  int JiSuan_YiBan();

  // ---- exit gradients of the general cases without drainage ----
  // Impermeable foundation: face AB at height y (H2 < y ≤ h0), face BC at y (0 ≤ y ≤ H2).
  float GradE21_AB(float y) const;
  float GradE21_BC(float y) const;
  // Without downstream water: at the exit point and at the toe.
  float GradE21_ExitDry() const;
  float GradE21_ToeDry() const;
  // Permeable foundation: face AB at y, face BC at slope distance r, surface CD at x.
  float GradE32_AB(float y) const;
  float GradE32_BC(float r) const;
  float GradE32_CD(float x) const;
  float GradE32_SurfaceDry(float x) const;

  // ---- two-layer foundation (target 1) ----
  // 1 when calculated; 0 when refused with a message.
  int Calc_E71(LeveeTwoLayer& out);
  int Calc_E72(LeveeTwoLayer& out) const;
  int Calc_E73(LeveeTwoLayer& out) const;
  float HeadE71_Under(const LeveeTwoLayer& r, float xPrime) const;
  float HeadE71_Land(const LeveeTwoLayer& r, float x) const;
  float HeadE72_AB(const LeveeTwoLayer& r, float x) const;
  float HeadE72_BC(const LeveeTwoLayer& r, float xPrime) const;
  float HeadE73(const LeveeTwoLayer& r, float x) const;

  // ---- unsteady seepage (targets 2 and 3) ----
  struct Rise {
    float n0 = 0.0f, bH = 0.0f, t1 = 0.0f;
  };
  int Calc_E4(Rise& out) const;
  float FrontE4(const Rise& r, float t) const;
  struct Fall {
    float r = 0.0f, Td = 0.0f;
    bool lines = false;  // false: the clause asks for no phreatic line
    LeveeFallLine line[5];
  };
  int Calc_E6(Fall& out) const;
  // Height of fall line `l` at world X (between m1·he and m1·H1).
  float FallLineY(const LeveeFallLine& l, float X) const;

  // ---- calculation book and drawings ----
  // Writes the whole book into the open file and draws the result drawing;
  // 1 when written, 0 when the calculation refused its input.
  int WriteJiSuanShu(FILE* fp, CBase_SGT& result);
  // The calculation sketch on a prepared canvas.
  int DrawSketch(CBase_SGT& canvas);
  // Calculates the item under the result names of `stem` in the work folder:
  // sketch, book and result drawing are written beside each other first and
  // replace the previous set only when all are written. No folder: nothing
  // is written, 0.
  int Calculate(const char* workFolder, const char* stem);

  // ---- helpers shared with the book ----
  // Bisection on [a, b] of equation kind 0 E.2.1, 1 and 2 permeable
  // foundation, 4 limited two-layer case; `found` false when the interval
  // holds no change of sign.
  float BisectRoot(float a, float b, int kind, bool& found);
  float BisectRoot_He(float a, float b, float dh, bool& found) const;
  double Fun_E21(double x) const;
  double Fun_E32_1(double x);
  double Fun_E32_2(double x);
  double Fun_E72(double x) const;
  double Fun_He(double x, double dh) const;
  // 0 on success, 1 without real roots.
  static int SolveQuadratic(double a, double b, double c, double& r1, double& r2);
  static float CrossParabola(float x1, float y1, float x2, float y2, float e, float f);
  static float CrossQuadratic(float x1, float y1, float x2, float y2, float a, float b, float c);

  // ---- inputs (stored) ----
  int m_nTuDiType = 0;       // 0 homogeneous, 1 core wall, 2 sloping wall
  int m_nJiSuanMuBiao = 0;   // 0 steady, 1 two-layer, 2 rising, 3 falling water
  float m_fTuDi_b = 6.0f;
  float m_fTuDi_B = 0.0f;    // derived
  float m_fTuDi_h = 20.0f;
  float m_fShangYou_m = 3.0f;
  float m_fXiaYou_m = 2.0f;
  float m_fTuDi_k = 0.15f;
  float m_fTuDi_n = 0.3f;
  float m_fTuDi_Sw = 0.4f;
  float m_fTuDi_u = 0.15f;
  float m_fShangYou_H = 18.0f;
  float m_fXiaYou_H = 2.0f;
  float m_fShangYou_V = 3.0f;
  float m_fShangYou_Hmin = 2.0f;
  int m_nPaiShui = 0;        // 0 none, 1 pad, 2 prism
  float m_fRuDian_h = 2.0f;
  float m_fRuDian_L0 = 15.0f;
  float m_fLengTi_m = 3.0f;
  float m_fLengTi_h = 5.0f;
  float m_fLengTi_b = 4.0f;
  int m_nDiJiType = 0;       // 0 impermeable, 1 permeable
  float m_fDiJi_T = 4.0f;
  float m_fDiJi_k = 0.5f;
  float m_fDiJi_Te = 4.0f;   // derived
  float m_fDiJi_ke = 1.0f;   // not stored
  // ---- results ----
  float m_fXiaYou_h0 = 0.0f;
  float m_fQ = 0.0f;
  float m_fUnused1 = 0.0f;
  float m_fLastGradient = 0.0f;
  // ---- sketch ----
  float m_fTuSize = 1000.0f;
  float m_fUnused2 = 1000.0f;
  float m_fTuBiLi = 1.0f;
  float m_fTuXMin = 0.0f;
  float m_fTuXMax = 0.0f;
  // ---- two-layer foundation ----
  int m_nShuangCengType = 0;
  float m_fQiangTouShui_T = 3.0f;
  float m_fQiangTouShui_k = 2.0f;
  float m_fRuoTouShui_t = 3.0f;
  float m_fRuoTouShui_k = 0.01f;
  float m_fRuoTouShui_L1 = 30.0f;
  float m_fRuoTouShui_L2 = 50.0f;
  int m_nLinShuiCount = 3;
  CGongShiSeg m_LinShuiSeg[kLeveeMaxSegments];
  int m_nBeiShuiCount = 2;
  CGongShiSeg m_BeiShuiSeg[kLeveeMaxSegments];
  // ---- walls ----
  float m_fXinQiang_B0 = 1.0f;
  float m_fXinQiang_B1 = 2.0f;
  float m_fXinQiang_B2 = 3.0f;
  float m_fXinQiang_k = 0.01f;
  float m_fXieQiang_B1 = 2.0f;
  float m_fXieQiang_B2 = 3.0f;
  float m_fXieQiang_k = 0.01f;
  float m_fHongShui_T = 10.0f;  // not stored
  // ---- results of the general calculation ----
  float m_fL = 0.0f;
  float m_fDeltaL = 0.0f;
  float m_fJinRun_X0 = 0.0f;
  float m_fQ2 = 0.0f;
  float m_fJinRun_A = 0.0f;
  float m_fJinRun_B = 0.0f;
  float m_fXinQiang_XA = 0.0f;
  float m_fXinQiang_XB = 0.0f;
  float m_fXinQiang_d = 2.5f;
  float m_fXinQiang_bd = 0.0f;
  float m_fXieQiang_d = 2.5f;
  float m_fXieQiang_bd = 0.0f;

 private:
  // The first input of the general calculation it cannot use, reported; 0 then.
  int CheckYiBan() const;
  int Calc_E21();
  int Calc_E22();
  int Calc_E23();
  int Calc_E32_None();
  int Calc_E32_Pad();
  int Calc_E32_Prism();
  // Seepage length of the foundation term, with the crest width b.
  float GetLq() const;
  void CopyResultsTo(CPorflowData_GongShi& d) const;
  // Results, gradient and sketch frame of a calculated copy; no input.
  void TakeResultsOf(const CPorflowData_GongShi& w);
};
