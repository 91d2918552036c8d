// The beam edition base: the 1989 rectangular beam, whose fields, set-up and
// five message slots every beam edition inherits, and the 1989 flanged (I/T)
// beam on top of it, which the load-capacity checks and the 2002 classes
// build on.
//
// Units inside: N, N*mm, mm, N/mm2, mm2, stirrups per unit length mm2/mm.
// The field order and the order of the virtual operations are shared with the
// libraries that compile these declarations; extend only at the end of a
// class that has no derived class yet, and never between existing members.
#pragma once

#include <cstdio>

#include "calcore/MemberBase.h"

// 0 ordinary beam, 1 frame beam (seismic minimum ratios and stirrups),
// 2 slab-type member (no stirrups; the concrete's own shear capacity only).
enum BEAM_TYPE : int { BEAM_ORDINARY = 0, BEAM_FRAME = 1, BEAM_SLAB = 2 };

// Message slots of the beam designs: 0 and 1 report an exceeded limit, 2 to 4
// that minimum reinforcement governs. Each text ends with a line feed.
constexpr int kBeamMsgCount = 5;
constexpr int kBeamMsgLen = 300;

class PJ_BEAM_OLD : public PJ_BASE {
 public:
  PJ_BEAM_OLD();
  PJ_BEAM_OLD(const PJ_BEAM_OLD&) = default;
  PJ_BEAM_OLD& operator=(const PJ_BEAM_OLD&) = default;

  // Slots 0 to 4 (Out_Message is the common base's).
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  // Slot 5: materials, seismic grade, covers, beam type; then the limits.
  virtual void Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                   BEAM_TYPE nBeamType);
  // Slot 6: xi_b, alpha_sb and the ratio limits from the current fields.
  virtual void Re_Ini();
  // Slots 7 and 8: the ratio limits of the edition.
  virtual void default_min_PJ();
  virtual void default_max_PJ();
  // Slot 9: forces (signs dropped), section, position (1 mid-span, 0 beam
  // end), zeta, seismic combination; clears results and messages.
  virtual void set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen);
  // Slot 10: bending with compression bars.
  virtual void Bent_SJ();
  // Slot 11.
  virtual ~PJ_BEAM_OLD() = default;

  int IsNeedCalZongJin();
  int IsNeedCalGuJin();
  void Ini_CJCX();
  // Bending with tension bars only, shear, shear with torsion (1989 code).
  void Bent_DJ();
  void Sheer();
  void Sheer_Twist();

  // Sets flag k and its text (printf; cut to fit, never splitting a
  // character). AddMsg appends to the text that is there.
  void SetMsg(int k, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  void AddMsg(int k, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  // The limit computation shared by Ini, Re_Ini and set_value of this edition.
  void CalXibAndLimits();
  // Tension minimum of the current position.
  float RouMinLa() const { return m_bSpan ? m_fRouMinSpan : m_fRouMinEnd; }
  // 1 when As'/As meets the seismic beam-end rule of the seismic grade.
  int SeismicRatioOk(float As1, float As) const;

  int m_bKangZhen;       // forces of a seismic combination (0 when the seismic grade is 0)
  float m_fM;            // design moment = m_fM0 * m_fGamaREM (checks: Mu)
  float m_fV;            // design shear = m_fV0 * m_fGamaREV (checks: Vu)
  float m_fT;            // design torque = m_fT0 * m_fGamaRET
  float m_fM0;           // |M| as given
  float m_fV0;           // |V| as given
  float m_fT0;           // |T| as given
  float m_fB;            // web width b
  float m_fH;            // height h
  float m_fL0;           // clear span in m (written by the front ends)
  float m_fas;           // tension-bar centroid to the near face
  float m_fas1;          // compression-bar centroid to the near face
  float m_fZeta;         // torsion strength ratio, 0.6 ... 1.7
  int m_nConcrete;       // concrete grade number (C-number)
  int m_nBarGrade;       // longitudinal bar grade code
  int m_nStirrupGrade;   // stirrup grade code
  int m_nSeismicGrade;   // 0 ... 4, 0 = no seismic design
  BEAM_TYPE m_nBeamType;
  int m_bSpan;           // 1 mid-span section, 0 beam end
  float m_fEs;
  float m_ffc;
  float m_ffcm;          // flexural compressive strength (1989 code)
  float m_fft;
  float m_ffy;
  float m_ffyv;
  float m_fft1;          // second copy of ft
  float m_fh0;
  float m_fXib;
  float m_fAlphaSb;      // xi_b (1 - 0.5 xi_b)
  float m_fRouMinYa;     // compression bars, on b*h
  float m_fRouMinEnd;    // tension bars at a beam end, on b*h
  float m_fRouMinSpan;   // tension bars at mid-span, on b*h
  float m_fRouMax;       // tension bars, design with tension bars only
  float m_fRouMaxEnd;    // tension bars, design with compression bars (1000.05: none)
  float m_fRouWarn;      // 0.025: warning ratio of the design with compression bars
  float m_fRouSvMin;     // stirrups of the shear design
  float m_fRouStMin;     // one-leg torsion stirrups
  float m_fRouSvMinNiu;  // stirrups of the shear-torsion design
  float m_fRouTlMin;     // torsion longitudinal bars, on b*h
  float m_fGamaREM;
  float m_fGamaREV;
  float m_fGamaRET;
  float m_fAs;           // tension bars, mm2
  float m_fAs1;          // compression bars, mm2
  float m_fAv;           // stirrups of the shear design, Asv/s (checks: Asv of one set)
  float m_fAst;          // torsion longitudinal bars, total mm2
  float m_fAst1;         // torsion stirrups, one leg, Ast1/s
  float m_fAsv;          // shear stirrups of the 1989 shear-torsion design, Asv/s
  int m_bMsg[kBeamMsgCount];
  char m_szMsg[kBeamMsgCount][kBeamMsgLen];
};

// Flanged beam by the 1989 code: a web b x h with an upper (compression-side)
// flange bf' x hf' and a lower (tension-side) flange bf x hf, widths including
// the web. Its design operations are the flanged forms of bending, shear and
// shear with torsion.
class PJ_BEAM_I_OLD : public PJ_BEAM_OLD {
 public:
  PJ_BEAM_I_OLD() : bXiaYiYuan(1), bfXia(0), hfXia(0), bfShang(0), hfShang(0), Ast1(0), Ast2(0), Ast3(0),
                    Avt1(0), Avt2(0), Avt3(0), Asv(0), nJieMianShape(0), nYaQu(1), bGouZaoNiu{0, 0, 0, 0},
                    strGouZaoNiu{} {}
  PJ_BEAM_I_OLD(const PJ_BEAM_I_OLD&) = default;
  PJ_BEAM_I_OLD& operator=(const PJ_BEAM_I_OLD&) = default;

  // Also report the four torsion minimum messages, after the base's.
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Bent_SJ() override;
  ~PJ_BEAM_I_OLD() override = default;

  using PJ_BEAM_OLD::set_value;
  void set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1,
                 int bSpan, float zeta, int bKangZhen);
  // 0 rectangle, 1 T (upper flange), 2 inverted T (lower flange), 3 I. A
  // flange counts when it is thicker than 1 mm and wider than the web by more
  // than 1 mm.
  int JieMian_Shape() const {
    const bool upper = hfShang > 1 && bfShang - m_fB > 1;
    const bool lower = hfXia > 1 && bfXia - m_fB > 1;
    return upper ? (lower ? 3 : 1) : (lower ? 2 : 0);
  }
  void Bent_DJ();
  void Sheer();
  void Sheer_Twist();

  int bXiaYiYuan;  // 1: the compression zone may reach into the lower flange
  float bfXia;
  float hfXia;
  float bfShang;
  float hfShang;
  float Ast1;      // torsion longitudinal bars: lower flange, web, upper flange (mm2)
  float Ast2;
  float Ast3;
  float Avt1;      // torsion stirrups, one leg, per length: lower flange, web, upper flange
  float Avt2;
  float Avt3;
  float Asv;       // web stirrups under shear with torsion, all legs, per length
  int nJieMianShape;
  int nYaQu;       // compression zone ends: 1 upper flange, 2 web, 3 lower flange
  int bGouZaoNiu[4];
  char strGouZaoNiu[4][kBeamMsgLen];
};

// The largest tension area of a flanged section that is not over-reinforced.
// Over-reinforcement is the compression depth passing xi_b h0, and the
// compressed upper flange (bf1 x hf1) carries its share of that: a ratio
// limit of the rectangular web alone would call a T section over-reinforced
// (and cut its capacity) while its zone is still in the flange. rhoMax is the
// edition's ratio limit on the area A; where it lies below the web's own
// xi_b ratio rhoXib it is a fixed cap that holds for the flanged section too.
// f is the stress-block strength (alpha1 fc, fcm or fc). Where the balanced
// zone reaches down into a lower flange bf wide that begins at the depth
// lowerTop (h - hf), that flange's compressed part counts as well.
float FlangedMaxAs(float f, float b, float h0, float bf1, float hf1, float xib, float fy, float rhoMax, float rhoXib,
                   float A, float bf = 0, float lowerTop = 0);

// Tension bars of a rectangle designed with compression bars when the zone
// depth x falls short of 2 a's: those bars do not reach fy', so the code
// takes moments about them, As = M / (fy (h0 - a's)); the sum of the bars
// balancing the concrete and As' would not hold M. M in N*mm, lengths in mm,
// fy in N/mm2, As in mm2.
struct BarsBelowTwoAs {
  float As;
};
BarsBelowTwoAs TensionBarsBelowTwoAs(float M, float fy, float h0, float as1);
// Whether that rule applies: compression bars As1 there are, the zone depth x
// falls short of 2 a's and the moment about As' asks for more than sum, the
// bars balancing the concrete and As'. Where As' alone holds M (the
// concrete's part is 0) the sum already holds it and stands.
bool TakenAboutCompressionBars(float M, float fy, float h0, float as1, float As1, float x, float sum);
// The tension bars for compression bars As1 and zone depth x: the Part's sum,
// or M/(fy (h0 - a's)) where TakenAboutCompressionBars says so.
float TensionBarsWithCompressionBars(float M, float fy, float h0, float as1, float As1, float x, float sum);
// The calculation-book lines ("WAN") of that rule for the zone ratio ksai;
// code and clause name where the code states it.
void BookBarsBelowTwoAs(const BarsBelowTwoAs& t, float ksai, float M, float fy, float h0, float as1, const char* code,
                        const char* clause);
