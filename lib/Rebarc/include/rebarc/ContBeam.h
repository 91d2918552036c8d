// The continuous beam: a reinforced-concrete member of rectangular section over
// a row of supports (the vertical column of anchored walls), its data file, its
// stiffness analysis, the section design of every span, the report and the
// calculation sketch.
//
// Units: spans and load positions m, sections and bar distance mm, forces kN,
// line loads kN/m, moments kN*m. Positive load values act in one direction
// (drawn pointing down onto the beam); positive moments put the face side in
// tension (a positive load on a simply supported span bends it so).
#pragma once

#include <cstdio>
#include <vector>

#include "mfc/cstring.h"

class CBase_SGT;

constexpr int kLxlMaxSpans = 30;
constexpr int kLxlMaxLoads = 20;
constexpr float kLxlMaxLength = 160.0f;  // m

// One load. Types: 1 force P at a; 2 moment M at a; 3 uniform q over the span;
// 4 triangle, 0 at the ends and q at mid-span; 5 trapezoid rising over a at each
// end to q; 6 partial trapezoid q1 at a to q2 at a + b. nCase 1 is permanent,
// any other value a variable load that forms a load case of its own.
struct LXL_LOAD {
  int nNo = 1;
  int nCase = 1;
  int nType = 3;
  float fV1 = 20.0f;
  float fV2 = 30.0f;
  float fA = 0.5f;
  float fB = 1.0f;
};

struct LXL_SPAN {
  LXL_SPAN();
  int nNo = 1;
  float fLength = 6.0f;  // m
  int nWidth = 200;      // mm
  int nHeight = 500;     // mm, in the plane of bending
  int nLoadNum = 0;
  int nFlag = 1;
  LXL_LOAD Load[kLxlMaxLoads];
};

class Box_LXL_STRUCT {
 public:
  Box_LXL_STRUCT();
  Box_LXL_STRUCT(const Box_LXL_STRUCT&) = default;
  Box_LXL_STRUCT& operator=(const Box_LXL_STRUCT&) = default;
  ~Box_LXL_STRUCT() = default;

  // Reads the data file; 1 on success. A file that cannot be opened, or one
  // whose lines are not a beam (a span with more loads than a span holds, a
  // missing line), is refused with a message and the beam held is kept.
  int LoadData(const char* path);
  // Writes the data file (whole, then renamed over the old one); 1 on success.
  // Counts beyond the arrays are brought within them first.
  int SaveData(const char* path);

  // Total length of the spans, m.
  float TotalLength() const;

  // The sketch, in drawing units of 1000 per metre with the first end at (x, y).
  // single != 0: the loads alone at the origin with the current span
  // highlighted; 0: the loads at (x, y + 3000) and the dimensions at (x, y).
  void DrawShape(CBase_SGT* c, float x, float y, int single);
  void Draw_JianTu(CBase_SGT* c, float x, float y);   // beam line and supports
  void Draw_JianZhi(CBase_SGT* c, float x, float y);  // hinged support below (x, y)
  void Draw_GuDing(CBase_SGT* c, float x, float y, int left);
  void Draw_HeZai(CBase_SGT* c, float x, float y);    // every load, one row each
  void Draw_one_Liang_load(CBase_SGT* c, int span, float unused, float x, float y);
  // Height of the current load's row above the beam line.
  float Get_HeZai_Y() const;
  // Load symbols of size s on the base line y (x1..x2 the span); the unnamed
  // arguments are kept for the callers that pass them.
  void Draw_JZHZ(CBase_SGT* c, float P, float M, float, float a, float xs, float y, float, float, float s);
  void Draw_JBHZ(CBase_SGT* c, float q, float x1, float y1, float x2, float y2, float s);
  void Draw_DYSJXHZ(CBase_SGT* c, float q, float x1, float y1, float x2, float y2, float s);
  void Draw_DYTXHZ(CBase_SGT* c, float q, float a, float x1, float y1, float x2, float y2, float s);
  void Draw_JBTXHZ(CBase_SGT* c, float q1, float q2, float a, float b, float xs, float y1, float xe, float y2, float s);
  void Draw_ChiCun(CBase_SGT* c, float x, float y);   // spans and section sizes

  // Drawing state of the sketch.
  float fDrawV1 = 0, fDrawV2 = 0, fDrawV3 = 0, fDrawV4 = 0;
  int nDrawType = 0, nDrawCase = 0, nDrawSpan = 0, nDrawLoad = 0;
  int nSingleView = 0;
  float fMaxQ6 = 0;

  int nLeftSupport = 1;   // 0 free, 1 hinged, 2 fixed
  int nRightSupport = 1;
  int nSpanNum = 5;
  int nCurSpan = 1;
  LXL_SPAN Span[kLxlMaxSpans];
  int nSeismicGrade = 0;
  int nSeismicAdjust = 0;
  int nConcrete = 20;  // grade; above 1000 the modulus itself, kPa
  int nAs = 35;        // mm, both sides
  int nBarGrade = 2;
  int nStirrupGrade = 1;
  int nStirrupSpacing = 200;  // mm
  float fBackFactor = 1.0f;
  float fMidFaceFactor = 1.0f;
  int nExtra = 0;
  float fExtra1 = 15.0f;
  float fExtra2 = 0.8f;
};

// Envelope results of one span (kN, kN*m).
struct LXL_SPAN_RESULT {
  float h = 0, b = 0;  // mm
  float V1max = 0, V1min = 0, V2max = 0, V2min = 0, Vmidmax = 0, Vmidmin = 0;
  float M1max = 0, M1min = 0, M2max = 0, M2min = 0, Mmidmax = 0, Mmidmin = 0;
};

struct LXL_POINT {
  float x = 0;  // m from the first node
  float Vmax = 0, Vmin = 0, Mmax = 0, Mmin = 0;
};

// Design values of one span: face moments >= 0, back moments <= 0 (kN*m),
// shears signed (kN).
struct LXL_SECTION {
  float M1face = 0, M1back = 0, M2face = 0, M2back = 0, Mface = 0, Mback = 0;
  float V1 = 0, V = 0, V2 = 0;
};

// Bars of one span, mm2: back side left, span, right; face side left, span,
// right; stirrups (per stirrup spacing) left, span, right.
struct LXL_PJ_RESULT {
  float back[3] = {0, 0, 0};
  float face[3] = {0, 0, 0};
  float stirrup[3] = {0, 0, 0};
};

// Stiffness analysis: one two-node beam element per span, deflection, torsion
// and bending rotation at each node, supports by a penalty factor, a profile
// store factorised once for all load cases.
class LXL_FEM {
 public:
  explicit LXL_FEM(const Box_LXL_STRUCT* model);
  LXL_FEM(const LXL_FEM&) = delete;
  LXL_FEM& operator=(const LXL_FEM&) = delete;
  ~LXL_FEM() = default;

  // The analysis of the model this object was built from (its tables were
  // read then); 1 when it ran with the error flag clear.
  int Run(const Box_LXL_STRUCT* model);
  bool Ok() const { return m_ok; }

  struct Load {
    int type = 0;
    float a = 0, v1 = 0, b = 0, v2 = 0;
    int variable = 0;
    int span = 0;  // 0-based
    int vec = 1;   // 1-based load vector
  };

  float m_fLength = 0;
  float m_fConcrete = 0;
  std::vector<float> m_X;  // node positions
  int m_nLeft = 0, m_nRight = 0;  // 0 hinged, 1 fixed, 2 free
  int m_nNodes = 0;
  std::vector<float> m_J, m_I;  // m4
  float m_fE = 0, m_fNu = 0;    // kPa
  int m_nSpans = 0;
  std::vector<Load> m_Loads;  // forces, moments, partial trapezoids, uniform, triangles, trapezoids
  std::vector<LXL_SPAN_RESULT> m_Result;
  std::vector<LXL_SECTION> m_Section;
  int m_nEq = 0;
  std::vector<int> m_Eq;  // 3 per node; -1 restrained
  int m_nVectors = 1;
  std::vector<double> m_Vec;  // m_nVectors x m_nEq
  int m_nPoints = 0;
  float m_fStep = 0.05f;
  std::vector<LXL_POINT> m_Points;
  // Loads applied right on a restrained node, per node (kN): they reach the
  // support directly and never enter a span.
  std::vector<float> m_NodeLoad;

  // Values at x (m from the span start) of span k for vector m: shear and
  // moment just left and just right.
  void ForcesAt(int k, float x, int m, float V1, float M1, float M2, float out[4]) const;

 private:
  bool m_ok = false;
  const Box_LXL_STRUCT* m_pModel;
  std::vector<double> m_K;  // profile store, 1-based addresses via m_D
  std::vector<int> m_D, m_F;
  std::vector<double> m_Piv;

  void ReadModel();
  void Material();
  void NumberDof();
  void BuildProfile();
  void SectionProperties();
  void AssembleStiffness();
  void AssembleLoads();
  void ApplySupports();
  void InternalForces();
  void Summarize();
  void ElementEq(int k, int eq[6]) const;
  void ElementStiffness(int k, float K[36]) const;
  void EquivalentLoads(const Load& ld, float R[6]) const;
};

// Six equivalent nodal loads (w1, phi1, theta1, w2, phi2, theta2) of a linear
// line load q1 at aa to q2 at bb, and of a force P and moment M at a.
void cal_load_beam(float L, float q1, float q2, float aa, float bb, float R[6]);
void cal_eload_beam(float L, float P, float M, float a, float R[6]);
// Exact integral over [x1, x2] of (c0 + c1 x + c2 x^2 + c3 x^3)(s x + c).
double poly_load_integral(double c0, double c1, double c2, double c3, double s, double c, double x1, double x2);

// 0 with the message box when the beam is longer than 160 m, else 1.
int Check_LXL_Length(const Box_LXL_STRUCT* model);
void Out_LXL_Input(const Box_LXL_STRUCT* model, const LXL_FEM* fem, const LXL_PJ_RESULT* results, FILE* report);
// The section design of every span, written to the report when there is one;
// the bars go into results[] either way.
int Out_LXL_Result(const Box_LXL_STRUCT* model, const LXL_FEM* fem, LXL_PJ_RESULT* results, FILE* report);

// The whole calculation: reactions[] (nSpanNum + 1 floats, kN, positive when
// resisting positive loads) of the supports, first to last; the report and the
// sketch when given. 1 when it finished with the error flag clear.
int BOX_JS_LXL(Box_LXL_STRUCT* model, float* reactions, FILE* report, CBase_SGT* canvas);

// The calculation sketch: loads, dimensions, moment and shear envelopes (H high)
// and the bars of every section.
void Draw_LXL_JiSuanJianTu(Box_LXL_STRUCT* model, const LXL_FEM* fem, const LXL_PJ_RESULT* results, CBase_SGT* c);
void Draw_LXL_WanJu(CBase_SGT* c, float x, float y, const LXL_FEM* fem, float H);
void Draw_LXL_JianLi(CBase_SGT* c, float x, float y, const LXL_FEM* fem, float H);
void Draw_LXL_PeiJin(const Box_LXL_STRUCT* model, CBase_SGT* c, float x, float y, const LXL_PJ_RESULT* results);
