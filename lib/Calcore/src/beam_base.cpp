// The member-design base, the shared stress-block parameters and search, and
// the set-up of the 1989 beam edition base.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string_view>

#include "calcore/BeamBase.h"
#include "calcore/VarStoreEx.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"

// ---------------------------------------------------------------- PJ_BASE

PJ_BASE::PJ_BASE() : bCalAlways(1), bMinPJ(1) {
  for (const char* name : {"Wan.bChaoJinShang", "Wan.bChaoJinXia", "Wan.bGouZaoShang", "Wan.bGouZaoXia",
                           "Wan.RTF.AsShang", "Wan.RTF.AsXia"})
    vsWan.SetVar(name, "", nullptr);
}

// Base answers of 0 keep Out_Message silent for a design that does not override these methods.
int PJ_BASE::if_CJCX() { return 0; }
void PJ_BASE::Out_CJCX(FILE*) {}
int PJ_BASE::if_GZPJ() { return 0; }
void PJ_BASE::Out_GZPJ(FILE*) {}

void PJ_BASE::Out_Message(FILE* f) {
  if (if_CJCX()) Out_CJCX(f);
  if (if_GZPJ()) Out_GZPJ(f);
}

int IsShouLa(float N) { return N > 0 ? 1 : 0; }

// ---------------------------------------------------------------- GetCanShu

namespace {

// Grade 15 is slot 0, grade 30 slot 3 and grade 80 slot 13. TableFc checks no range, so it needs a
// multiple of 5 from 15 to 80, and it reads zeros until GetCanShu has filled the table.
constexpr int kFcFirst = 15;
constexpr int kFcCount = 14;  // 15, 20, ..., 80
float g_afFc[kFcCount] = {};

float TableFc(int grade) { return g_afFc[(grade - kFcFirst) / 5]; }

// Grade number whose tabulated fc matches fc, interpolated between the
// bracketing grades of 50 ... 75; elsewhere on the segment 75 ... 80.
float EquivalentGrade(float fc) {
  int g1 = 75;
  for (int g = 50; g < 75; g += 5) {
    if (fc > TableFc(g) && fc <= TableFc(g + 5)) {
      g1 = g;
      break;
    }
  }
  const int g2 = g1 + 5;
  const float d = TableFc(g2) - TableFc(g1);
  // Equal table values would otherwise divide by zero.
  if (d == 0) return static_cast<float>(g1);
  return g1 + (fc - TableFc(g1)) / d * (g2 - g1);
}

}  // namespace

// Refills the whole fc table on each call. Up to grade 50 the block parameters keep their base
// values, from there to 80 they fall linearly, and a number above 80 is placed by its fc instead.
// Grade 65 gives r = 0.5, so alpha1 = 0.97, beta1 = 0.77, beta_c = 0.9 and eps_cu = 0.00315.
canshu GetCanShu(int nConcrete, int nBarGrade, float fc) {
  for (int i = 0; i < kFcCount; ++i) {
    Con_Prop con;
    get_rc_property(kFcFirst + 5 * i, &con);
    g_afFc[i] = con.fc;
  }
  Rein_Prop rein;
  get_rein_property(nBarGrade, &rein);  // read, as the other designs do; it changes nothing

  canshu c{1.0f, 0.8f, 1.0f, 0.0033f};
  float G = static_cast<float>(nConcrete);
  if (nConcrete > 50 && nConcrete <= 80) {
    const float r = (nConcrete - 50) / 30.0f;
    c.alpha1 = 1 - 0.06f * r;
    c.beta1 = 0.8f - 0.06f * r;
    c.beta_c = 1 - 0.2f * r;
  } else if (nConcrete > 80) {
    G = EquivalentGrade(fc);
    if (fc <= TableFc(50)) {
      c = {1.0f, 0.8f, 1.0f, 0.0033f};
    } else if (fc > TableFc(80)) {
      c = {0.94f, 0.74f, 0.8f, 0.0033f};
    } else {
      const float r = (G - 50) / 30.0f;
      c.alpha1 = 1 - 0.06f * r;
      c.beta1 = 0.8f - 0.06f * r;
      c.beta_c = 1 - 0.2f * r;
    }
  }
  // Replaces the eps_cu set in the branches above. Below grade 50 the line would rise past 0.0033,
  // to 0.0035 at grade 30, hence the cap.
  c.eps_cu = 0.0033f - (G - 50) * 0.00001f;
  if (c.eps_cu > 0.0033f) c.eps_cu = 0.0033f;
  return c;
}

// Reads the table GetCanShu fills, so that must have run first. 0 means the grade is not
// tabulated, such as 17.
float GetCanShu_fc(int grade) {
  if (grade < kFcFirst || grade > 80 || (grade - kFcFirst) % 5 != 0) return 0;
  return TableFc(grade);
}

// ---------------------------------------------------------------- GrowBisectStep

namespace {
// The search state is shared by all callers, so two searches cannot be interleaved; k = 0 discards
// the previous one.
float g_fBisectHi = 0;
float g_fBisectLo = 0;
int g_bBisectBracketed = 0;
}  // namespace

// The caller tests the condition at *x, passes the outcome with the step number k, and repeats
// with the new *x until 1 comes back. x grows by a factor of 1.2 until it passes, then the gap is
// halved: failures at 100 and 120 and a pass at 144 lead to 132. A start that passes at once is
// returned unchanged.
int GrowBisectStep(float* x, int condition, float tol, int k) {
  if (k == 0) {
    g_fBisectLo = g_fBisectHi = *x;
    g_bBisectBracketed = 0;
  } else if (g_bBisectBracketed && std::fabs(g_fBisectHi - g_fBisectLo) <= tol) {
    // Only a bracket counts: while growing, the two bounds are the last two
    // failing values, and a narrow gap between them proves nothing.
    *x = g_fBisectHi;
    return 1;
  }
  if (condition) {
    g_bBisectBracketed = 1;
    // Met only on the call that closes the bracket; x has just passed, so it is kept.
    if (std::fabs(g_fBisectHi - g_fBisectLo) <= tol) return 1;
    g_fBisectHi = *x;
    *x = (g_fBisectLo + g_fBisectHi) / 2;
    return 0;
  }
  if (!g_bBisectBracketed) {
    g_fBisectLo = *x;
    // A failing start of zero would never grow.
    *x = *x > 0 ? 1.2f * *x : (tol > 0 ? tol : 1.0f);
    g_fBisectHi = *x;
    return 0;
  }
  g_fBisectLo = *x;
  *x = (g_fBisectLo + g_fBisectHi) / 2;
  return 0;
}

// ---------------------------------------------------------------- flanged limit

float FlangedMaxAs(float f, float b, float h0, float bf1, float hf1, float xib, float fy, float rhoMax, float rhoXib,
                   float A, float bf, float lowerTop) {
  // Turns the concrete force at the balanced depth xb into a bar area. With f = 10, b = 200, bf1 =
  // 600, hf1 = 100, xb = 250 and fy = 300, the overhang gives 40000 mm2 and the web 50000 mm2, so
  // the area is 3000 mm2.
  const float xb = xib * h0;
  const float overhang = std::max(bf1 - b, 0.0f), top = std::max(hf1, 0.0f);
  float balanced = xb <= top ? f * (b + overhang) * xb / fy : f * (overhang * top + b * xb) / fy;
  if (bf > b && xb > lowerTop) balanced += f * (bf - b) * (xb - lowerTop) / fy;
  // The ratio caps the area only when it is clearly below the balanced ratio; the margin stops
  // rounding from making two equal limits look different.
  return rhoMax < rhoXib - 1e-6f ? std::min(balanced, rhoMax * A) : balanced;
}

// ---------------------------------------------------------------- x below 2 a's

BarsBelowTwoAs TensionBarsBelowTwoAs(float M, float fy, float h0, float as1) {
  BarsBelowTwoAs t{};
  t.As = M / (fy * (h0 - as1));
  return t;
}

bool TakenAboutCompressionBars(float M, float fy, float h0, float as1, float As1, float x, float sum) {
  // Compression bars closer to the neutral axis than this do not yield, so moments are taken about
  // them if that asks for more steel. M = 100e6, fy = 300, h0 = 465 and as1 = 35 give 775 mm2,
  // which replaces a sum of 760 when x is below 70.
  return As1 > 0 && x < 2 * as1 && TensionBarsBelowTwoAs(M, fy, h0, as1).As > sum;
}

float TensionBarsWithCompressionBars(float M, float fy, float h0, float as1, float As1, float x, float sum) {
  return TakenAboutCompressionBars(M, fy, h0, as1, As1, x, sum) ? TensionBarsBelowTwoAs(M, fy, h0, as1).As : sum;
}

// Prints t.As as given and does not recompute it, so M, fy, h0 and as1 must be the values t was
// made from.
void BookBarsBelowTwoAs(const BarsBelowTwoAs& t, float ksai, float M, float fy, float h0, float as1, const char* code,
                        const char* clause) {
  G_vsNewJss.AddVar("WAN", "InsertText",
                    "　　x=ξh`0~=%.3f×%.0f=%.1fmm < 2a`s~'=%.0fmm，受压钢筋达不到f`y~'，按%s%s条对受压钢筋合力点取矩:", ksai,
                    h0, ksai * h0, 2 * as1, code, clause);
  G_vsNewJss.AddVar("WAN", "InsertFormula", "As=M/(f`y*(h`0-mark(a,s,')))=%.0f/(%.2f**(%.0f-%.0f))=%.0f*mm^2", M, fy, h0,
                    as1, t.As);
}

// ---------------------------------------------------------------- PJ_BEAM_OLD

PJ_BEAM_OLD::PJ_BEAM_OLD()
    : m_bKangZhen(0), m_fM(0), m_fV(0), m_fT(0), m_fM0(0), m_fV0(0), m_fT0(0), m_fB(0), m_fH(0), m_fL0(0),
      m_fas(35), m_fas1(35), m_fZeta(1.2f), m_nConcrete(0), m_nBarGrade(0), m_nStirrupGrade(0),
      m_nSeismicGrade(0), m_nBeamType(BEAM_ORDINARY), m_bSpan(1), m_fEs(0), m_ffc(0), m_ffcm(0), m_fft(0),
      m_ffy(0), m_ffyv(0), m_fft1(0), m_fh0(0), m_fXib(0), m_fAlphaSb(0), m_fRouMinYa(0), m_fRouMinEnd(0),
      m_fRouMinSpan(0), m_fRouMax(0), m_fRouMaxEnd(0), m_fRouWarn(0.025f), m_fRouSvMin(0), m_fRouStMin(0),
      m_fRouSvMinNiu(0), m_fRouTlMin(0), m_fGamaREM(1), m_fGamaREV(1), m_fGamaRET(1), m_fAs(0), m_fAs1(0),
      m_fAv(0), m_fAst(0), m_fAst1(0), m_fAsv(0), m_bMsg{0, 0, 0, 0, 0}, m_szMsg{} {}

namespace {

// Writes from offset start and cuts the text to the room left, ending it with a terminator. start
// must not exceed size - 1, because the subtraction is unsigned.
void FormatSlot(char* slot, size_t size, size_t start, const char* fmt, va_list args) {
  char buf[1024];
  vsnprintf(buf, sizeof buf, fmt, args);
  const std::string_view fit = enc::Utf8Prefix(buf, size - 1 - start);
  memcpy(slot + start, fit.data(), fit.size());
  slot[start + fit.size()] = '\0';
}

}  // namespace

// Replaces what the slot held, so the later of two messages to one slot wins.
void PJ_BEAM_OLD::SetMsg(int k, const char* fmt, ...) {
  if (k < 0 || k >= kBeamMsgCount) return;
  m_bMsg[k] = 1;
  va_list args;
  va_start(args, fmt);
  FormatSlot(m_szMsg[k], kBeamMsgLen, 0, fmt, args);
  va_end(args);
}

// The bounded length keeps the append offset within the slot; a full slot gains nothing.
void PJ_BEAM_OLD::AddMsg(int k, const char* fmt, ...) {
  if (k < 0 || k >= kBeamMsgCount) return;
  m_bMsg[k] = 1;
  va_list args;
  va_start(args, fmt);
  FormatSlot(m_szMsg[k], kBeamMsgLen, strnlen(m_szMsg[k], kBeamMsgLen - 1), fmt, args);
  va_end(args);
}

// Each design method calls this first and clears all slots, so messages must be printed before the
// next design runs on the same object.
void PJ_BEAM_OLD::Ini_CJCX() {
  for (int k = 0; k < kBeamMsgCount; ++k) {
    m_bMsg[k] = 0;
    m_szMsg[k][0] = '\0';
  }
}

// Slots 0 and 1 hold section and over-reinforcement messages; slots 2 to 4 hold those about
// minimum reinforcement.
int PJ_BEAM_OLD::if_CJCX() { return m_bMsg[0] || m_bMsg[1]; }

void PJ_BEAM_OLD::Out_CJCX(FILE* f) {
  for (int k = 0; k < 2; ++k) {
    if (!m_bMsg[k]) continue;
    char text[1000];
    snprintf(text, sizeof text, "%s", m_szMsg[k]);
    VarnothScript_Text(f, text, 255, 1.0f);
  }
}

int PJ_BEAM_OLD::if_GZPJ() { return m_bMsg[2] || m_bMsg[3] || m_bMsg[4]; }

void PJ_BEAM_OLD::Out_GZPJ(FILE* f) {
  if (!f) return;
  for (int k = 2; k < kBeamMsgCount; ++k)
    if (m_bMsg[k]) fprintf_stored(f, "%s", m_szMsg[k]);
}

int PJ_BEAM_OLD::IsNeedCalZongJin() {
  if (bCalAlways) return 1;
  // Truncation comes first, so the effective threshold is 1, not 0.1: a moment of 0.9 becomes 0
  // and asks for no bars.
  return std::fabs(std::trunc(m_fM)) >= 0.1f ||
         std::fabs(std::trunc(m_fT)) >= 0.1f;
}

int PJ_BEAM_OLD::IsNeedCalGuJin() {
  if (bCalAlways) return 1;
  return std::fabs(std::trunc(m_fV)) >= 0.1f ||
         std::fabs(std::trunc(m_fT)) >= 0.1f;
}

// Grades other than 1 to 3 pass at once, which ends the search in Bent_SJ on its first step.
int PJ_BEAM_OLD::SeismicRatioOk(float As1, float As) const {
  if (m_nSeismicGrade == 1) return As1 >= 0.5f * As;
  if (m_nSeismicGrade == 2 || m_nSeismicGrade == 3) return As1 >= 0.3f * As;
  return 1;
}

// Must run before set_value, which reads the grade, strengths and bar distances stored here. Bad
// input is reported and replaced by usable values, since the strengths are later divisors.
void PJ_BEAM_OLD::Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                      BEAM_TYPE nBeamType) {
  m_fas = static_cast<float>(as);
  m_fas1 = static_cast<float>(as1);
  m_nBeamType = nBeamType;
  if (m_fas <= 0 || m_fas1 <= 0) {
    tell_error(201, "配筋计算时 as 和 as' 错 !");
    m_fas = m_fas1 = 35;
  }
  m_nSeismicGrade = nSeismicGrade;
  if (m_nSeismicGrade < 0 || m_nSeismicGrade > 4) {
    tell_error(210, "配筋计算时抗震等级错 !");
    m_nSeismicGrade = 0;
  }
  m_fGamaREM = m_fGamaREV = m_fGamaRET = 1;
  m_nConcrete = nConcrete;
  m_nBarGrade = nBarGrade;
  m_nStirrupGrade = nStirrupGrade;

  Con_Prop con;
  get_rc_property(nConcrete, &con);
  m_ffc = con.fc;
  m_ffcm = con.fcm;
  m_fft = m_fft1 = con.ft;
  Rein_Prop bar;
  get_rein_property(nBarGrade, &bar);
  m_fEs = bar.Es;
  m_ffy = bar.fy;
  Rein_Prop stirrup;
  get_rein_property(nStirrupGrade, &stirrup);
  m_ffyv = stirrup.fy;
  if (m_ffc <= 0 || m_ffcm <= 0) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    m_ffc = m_ffcm = 10;
  }
  if (m_ffy <= 0 || m_ffyv <= 0) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    m_ffy = m_ffyv = 310;
  }
  if (m_fEs <= 0) m_fEs = 200000;  // an unknown bar leaves no modulus; keep xi_b finite
  CalXibAndLimits();
}

void PJ_BEAM_OLD::CalXibAndLimits() {
  // For fy = 310 and Es = 200000 this gives 0.8 / (1 + 310 / 660) = 0.544, and m_fAlphaSb becomes
  // 0.396. At a beam end, grades 1 to 3 replace it with a fixed lower depth.
  m_fXib = 0.8f / (1 + m_ffy / (0.0033f * m_fEs));
  if (m_bSpan == 0) {
    if (m_nSeismicGrade == 1)
      m_fXib = 0.25f;
    else if (m_nSeismicGrade == 2 || m_nSeismicGrade == 3)
      m_fXib = 0.35f;
  }
  m_fAlphaSb = m_fXib * (1 - 0.5f * m_fXib);
  // The limits come last because default_max_PJ reads the m_fXib just set.
  default_min_PJ();
  default_max_PJ();
}

void PJ_BEAM_OLD::Re_Ini() { CalXibAndLimits(); }

// Keeps the unfactored magnitudes beside the factored ones: a seismic M of -200 is stored as m_fM0
// = 200 and m_fM = 150. The sign is dropped, so the caller has to keep track of which face is in
// tension.
void PJ_BEAM_OLD::set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen) {
  m_bKangZhen = m_nSeismicGrade == 0 ? 0 : bKangZhen;
  if (m_bKangZhen) {
    m_fGamaREM = 0.75f;
    m_fGamaREV = 0.85f;
    m_fGamaRET = 1.0f;
  } else {
    // A static case after a seismic one must not keep the seismic factors.
    m_fGamaREM = m_fGamaREV = m_fGamaRET = 1.0f;
  }
  m_bSpan = bSpan != 0 ? 1 : 0;
  m_fZeta = zeta;
  if (m_fZeta > 1.7f) m_fZeta = 1.7f;
  // The negated test also turns a NaN into 0.6.
  if (!(m_fZeta >= 0.6f)) m_fZeta = 0.6f;
  m_fM0 = std::fabs(M);
  m_fV0 = std::fabs(V);
  m_fT0 = std::fabs(T);
  m_fM = m_fM0 * m_fGamaREM;
  m_fV = m_fV0 * m_fGamaREV;
  m_fT = m_fT0 * m_fGamaRET;
  m_fB = b;
  m_fH = h;
  if (!(m_fB > 0) || !(m_fH > 0)) {
    tell_error(210, "配筋计算时截面宽高错误 ！");
    m_fB = 200;
    m_fH = 500;
  }
  m_fh0 = m_fH - m_fas;
  if (!(m_fh0 > 0)) {
    tell_error(210, "配筋计算时 h0错误 ！");
    m_fh0 = 300;
  }
  m_fAs = m_fAs1 = m_fAv = m_fAst = m_fAst1 = m_fAsv = 0;
  Ini_CJCX();
  // Repeated here because m_bSpan may have changed since Ini, and both the balanced depth and the
  // ratio limits depend on it.
  CalXibAndLimits();
}

void PJ_BEAM_OLD::default_min_PJ() {
  if (!bMinPJ) {
    m_fRouMinYa = m_fRouMinSpan = m_fRouMinEnd = m_fRouSvMin = 0;
    return;
  }
  m_fRouMinYa = 0.002f;
  const float rho0 = m_nConcrete <= 35 ? 0.0015f : 0.002f;
  float kSv = 0.02f;
  if (m_nBeamType == BEAM_FRAME) {
    switch (m_nSeismicGrade) {
      case 1: m_fRouMinEnd = 0.004f; m_fRouMinSpan = 0.003f; kSv = 0.035f; break;
      case 2: m_fRouMinEnd = 0.003f; m_fRouMinSpan = 0.0025f; kSv = 0.03f; break;
      case 3:
      case 4: m_fRouMinEnd = 0.0025f; m_fRouMinSpan = 0.002f; kSv = 0.025f; break;
      default: m_fRouMinEnd = m_fRouMinSpan = rho0; break;
    }
  } else {
    m_fRouMinEnd = m_fRouMinSpan = rho0;
  }
  m_fRouSvMin = kSv * m_ffc / m_ffyv;
}

void PJ_BEAM_OLD::default_max_PJ() {
  const bool seismicEnd = m_bSpan == 0 && m_nSeismicGrade > 0;
  m_fRouMax = m_fXib * m_ffcm / m_ffy;
  if (seismicEnd && m_fRouMax > 0.025f) m_fRouMax = 0.025f;
  // Away from a seismic end the limit is set beyond any real ratio, which switches off the maximum
  // check in Bent_SJ.
  m_fRouMaxEnd = seismicEnd ? 0.025f : 1000.05f;
}
