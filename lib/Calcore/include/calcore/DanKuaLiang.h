// A single-span beam of constant stiffness under one load: deflection at any
// point by the elastic line of its supports, and the largest deflection over
// an even grid. Lengths in mm, E in N/mm2, intensities in N/mm, forces in N.
#pragma once

class CPenSGT;

class CDanKuaLiang {
 public:
  static constexpr int kMaxCases = 100;

  CDanKuaLiang();
  virtual ~CDanKuaLiang() = default;

  void SetSpan(float L) { m_fL = L; }
  // End conditions: 0 hinged, 1 fixed, 2 free.
  void SetSupport(int left, int right);
  void SetE(float E) { m_fE = E; }
  void SetSection(float b, float h);
  void SetInertia(float I);
  void SetDivision(int n) { m_nDivision = n; }
  void SetCaseCount(int n);
  // Deflection at x (mm from the left end) for load case nCase (1-based).
  float GetNaoDu(float x, int nCase);
  float GetNaoDuRel(float r, int nCase) { return GetNaoDu(r * m_fL, nCase); }
  // The elastic line of each beam type, the fixed end of the cantilever and
  // of the hinged-fixed beam on the right (a mirrored beam is turned first).
  float NaoDu_XuanBi(float x, int nCase);
  float NaoDu_JianZhi(float x, int nCase);
  float NaoDu_YiDuanGu(float x, int nCase);
  float NaoDu_LiangDuanGu(float x, int nCase);
  void CalMaxNaoDu();
  // The sketch of the strip with its left end at (x0, y0): axis, supports,
  // load of case 1 with its values, deflection line and dimensions.
  void DrawSketch(CPenSGT* pen, float x0, float y0);
  // A horizontal load of intensity q (kN/m) on the line (x1, y1)-(x2, y2):
  // arrows every `spacing` from `height` above it, in colour `color`. Two
  // points at different heights are refused with a notice.
  void Draw_Horizational_Load(CPenSGT* pen, float x1, float y1, float x2, float y2, float q, float spacing,
                              float height, int color);

  float m_fL = 1800.0f;
  int m_nLeftEnd = 1, m_nRightEnd = 1;
  float m_fB = 300.0f, m_fH = 400.0f;
  float m_fE = 28000000.0f;
  int m_nCaseCount = 1;
  int m_nCaseKind[kMaxCases];  // 1 point, 2 uniform, 3 rising triangle, 4 falling triangle
  float m_fLoadQ = 100.0f;
  float m_fLoadPos = 0.0f;
  float m_fLoadLen = 0.0f;
  int m_nDivision = 20;
  float m_fI = 0.0f, m_fEI = 0.0f;
  int m_nBeamType = 4;  // 1 cantilever (free left, fixed right), 2 simply supported, 3 hinged-fixed, 4 fixed both
  bool m_bMirror = false;
  bool m_bMobile = false;
  float m_fMaxNaoDu = 0.0f;
  float m_fLoadScale = 1.0f, m_fNaoDuScale = 1.0f, m_fMarkX = 0.0f;
};
