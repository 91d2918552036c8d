// Internal forces of the plates between the columns or lattice beams of
// anchored building-slope walls: a simply supported plate, a continuous
// plate strip over the lattice's vertical beams (solved as a continuous beam)
// and an arched plate with simply supported or two-hinged feet.
//
// Loads per metre of plate width, kN/m; spans, rises m; thickness mm where named.
#pragma once

class CBase_SGT;
class CFemDataEasy2D;
class CFemEasyH2D;
class CJPDTQ_Base;
class CJPDTQ_Ban;
class CJPDTQ_JiSuan_MaoGan;
class CRTF;

// A 1 m plate strip over supports at a fixed spacing, with optional overhangs.
class CJP_Fem_Ban {
 public:
  CJP_Fem_Ban() = default;
  // A copy takes the strip's data, not the solution objects, which belong to the strip that built
  // them: it has none until it is calculated itself.
  CJP_Fem_Ban(const CJP_Fem_Ban& o) { CopyData(o); }
  CJP_Fem_Ban& operator=(const CJP_Fem_Ban& o) {
    if (this != &o) Clear(), CopyData(o);
    return *this;
  }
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
  // The strip, its diagram of kind 7 (moments) or 5 (shears) and its support reactions, s drawing
  // units a metre from (x0, y0).
  int Draw_Model(CBase_SGT* c, float x0, float y0, float s);
  int Draw_NeiLi(CBase_SGT* c, int kind, float x0, float y0, float s);
  int Draw_ZhiFanLi(CBase_SGT* c, float x0, float y0, float s);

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
  // The strip has one load case: its results are formed with these factors.
  double m_dFactor[100] = {1.0};
  // Points sampled along every element for the extremes.
  static constexpr int kSamples = 40;

 private:
  void CopyData(const CJP_Fem_Ban& o) {
    m_pJPDTQ = o.m_pJPDTQ, m_dQ = o.m_dQ, m_fHou = o.m_fHou, m_fLen = o.m_fLen, m_nKua = o.m_nKua;
    m_fKuaDu = o.m_fKuaDu, m_fXuanZuo = o.m_fXuanZuo, m_fXuanYou = o.m_fXuanYou, m_fE = o.m_fE;
    for (int i = 0; i < 100; ++i) m_dFactor[i] = o.m_dFactor[i];
  }
};

class CJPDTQ_BanJiSuan {
 public:
  static constexpr int kMaxTYL = 100;
  static constexpr int kMaxTypes = 25;
  // A section a single layer of tension bars cannot carry.
  static constexpr float kBuGou = 1000001.0f;
  CJPDTQ_BanJiSuan() = default;
  CJPDTQ_BanJiSuan(const CJPDTQ_BanJiSuan&) = default;
  CJPDTQ_BanJiSuan& operator=(const CJPDTQ_BanJiSuan&) = default;
  virtual ~CJPDTQ_BanJiSuan() = default;

  int Get_Ban() { return 1; }

  // Every plate kind of the wall: loads, forces, design, book and sketches; the required span
  // reinforcement of every kind back into the model's plate record.
  int Cal_Ban(CBase_SGT* canvas, CRTF* rtf);
  int Cal_Ban_One(CJPDTQ_Ban& ban, int comb, CRTF* rtf, CBase_SGT* dxf);
  int Get_YiYuan_Data();
  float Cal_Ban_KuaDu() const;
  // The largest value (at least 0) of a profile of depths (ascending) between top and bottom.
  static int Get_HeZai(float top, float bottom, int n, const float* z, const float* upper, const float* lower,
                       float& q);
  // Concrete shear capacity 0.7·ft·B·h0 of a plate (kN; B, h0 mm); 0 for a grade without ft.
  static float Vc(int grade, float B, float h0);

  // ---- book of a plate kind
  int Out_JiBen_ZhiBan(CRTF* r, int kind, int model, float l, float B, float t, float tk, float q);
  int Out_JiBen_HuBan(CRTF* r, int kind, int model, int twoHinged, float l, float B, float f, float t, float tk,
                      float q);
  int Out_NeiLi_Ban(CRTF* r, int model, int twoHinged, float l, float f, float R, float M, float V, float M2,
                    const float* arch);
  int Out_KangJian_Ban(CRTF* r, float t, int as, float V, float x, int grade, float B);
  int Out_PeiJin_Ban(CRTF* r, float M, float M2, float x, int bad, int bad2, float As, float Asm, float As2,
                     float As2m);

  // ---- sketches of a plate kind
  int Draw_JianTu_ZhiBan(int model, float l, float q, int kind, CBase_SGT* c, float x0, float y0);
  int Draw_JianTu_HuBan1(float l, float f, float q, int kind, float V, float N, float aV, CBase_SGT* c, float x0,
                         float y0);
  int Draw_JianTu_HuBan2(float l, float f, float q, int kind, float M, float V, float N, float H, float aM, float aV,
                         CBase_SGT* c, float x0, float y0);

  // The continuous strip of thickness t (m) under q: M1, M2, V, R; 0 when it cannot be solved
  // (the results are then 0).
  int Cal_Ban_LxL(float t, float q, float& M1, float& M2, float& V, float& R);
  // An arch of span l and rise f (m) under q per horizontal metre, thickness t (mm); the results
  // of the arch table. 0 with the message for a rise or span not above 0, or (r[0] the radius)
  // a rise beyond half the span.
  int Cal_HuBan(int twoHinged, float l, float f, float q, float t, float r[9]);
  // Simply supported plate.
  static void Cal_Ban_JianZhi(float l, float q, float& M, float& V, float& R);

  CJPDTQ_Base* m_pJPDTQ = nullptr;  // not owned
  CJPDTQ_JiSuan_MaoGan* m_pJiSuan = nullptr;  // the calculation that runs the plates; not owned
  CJP_Fem_Ban m_FemBan;
  // The pressure on the plates: positions from the wall top (negative below), values above and below.
  int m_nTYL = 2;
  float m_fTYL_Y[kMaxTYL] = {}, m_fTYL_Shang[kMaxTYL] = {}, m_fTYL_Xia[kMaxTYL] = {};
  float m_fXiShu_TYL = 1.0f, m_fXiShu12 = 1.0f;
  // Supports: rectangular (1) or round (0), their centre spacing and width (m).
  int m_bJuXing = 1;
  float m_fZhuJianJu = 1.0f, m_fZhuKuan = 0.5f;
  float m_fGongH = 1.0f;  // thrust of the last two-hinged arch (kN)
  // Required bars per metre of every kind for the span and the support moment (mm²/m).
  float m_fAs_Zheng[kMaxTypes] = {}, m_fAs_Fu[kMaxTypes] = {};
};
