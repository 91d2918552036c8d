// Internal forces of the plates between the columns or lattice beams of
// anchored building-slope walls: a simply supported plate, a continuous
// plate strip over the lattice's vertical beams (solved as a continuous beam)
// and an arched plate with simply supported or two-hinged feet.
//
// Loads per metre of plate width, kN/m; spans, rises m; thickness mm where named.
#pragma once

class CFemDataEasy2D;
class CFemEasyH2D;
class CJPDTQ_Base;

// A 1 m plate strip over supports at a fixed spacing, with optional overhangs.
class CJP_Fem_Ban {
 public:
  CJP_Fem_Ban() = default;
  CJP_Fem_Ban(const CJP_Fem_Ban&) = delete;
  CJP_Fem_Ban& operator=(const CJP_Fem_Ban&) = delete;
  ~CJP_Fem_Ban() { Clear(); }
  int Clear();
  // Spans from the lattice model (when one is linked) and the concrete's modulus.
  int Ini_Geometry();
  // Geometry, model and solution; 0 when the model cannot be built or solved.
  int JiSuan();
  int Gen_FemData();
  int FemJiSuan();
  // Largest span moment M1 (≥ 0), support moment M2 (≤ 0), largest shear V and reaction R.
  int Get_MaxNeiLi(float& M1, float& M2, float& V, float& R);

  CFemEasyH2D* m_pFem = nullptr;
  CFemDataEasy2D* m_pFemData = nullptr;
  CJPDTQ_Base* m_pJPDTQ = nullptr;  // not owned
  double m_dQ = 1.0;
  float m_fHou = 0.1f;
  float m_fLen = 10.0f;
  int m_nKua = 2;
  float m_fKuaDu = 5.0f;
  float m_fXuanZuo = 0, m_fXuanYou = 0;
  float m_fE = 1.0f;
  // Load-case factors of the solution: the elements read them for as long as they are asked.
  double m_dFactor[100] = {1.0};
  // Points sampled along every element for the extremes.
  static constexpr int kSamples = 40;
};

class CJPDTQ_BanJiSuan {
 public:
  // The continuous strip of thickness t (m) under q: M1, M2, V, R; 0 when it cannot be solved
  // (the results are then 0).
  int Cal_Ban_LxL(float t, float q, float& M1, float& M2, float& V, float& R);
  // An arch of span l and rise f (m) under q per horizontal metre, thickness t (mm); the results
  // of the arch table. 0 with the message for a rise the arch cannot have (r[0] the radius when
  // the rise exceeds half the span).
  int Cal_HuBan(int twoHinged, float l, float f, float q, float t, float r[9]);
  // Simply supported plate.
  static void Cal_Ban_JianZhi(float l, float q, float& M, float& V, float& R);

  CJPDTQ_Base* m_pJPDTQ = nullptr;  // not owned
  CJP_Fem_Ban m_FemBan;
  float m_fGongH = 0;  // thrust of the last two-hinged arch (kN)
  // Rises below this share of the span are refused: the arch would scan no angle.
  static constexpr float kMinRise = 0.001f;
};
