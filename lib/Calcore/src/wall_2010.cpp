// Wall design by the 2010 code, with its calculation book in G_vsNewJss.
#include <algorithm>
#include <cmath>

#include "calcore/VarStoreEx.h"
#include "calcore/Wall.h"
#include "codebook/codebook.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "wall_internal.h"

namespace {

// Designs a shear wall by the 2010 rules and writes each calculation, as it goes, into the global
// book G_vsNewJss under the keys ZYB, LAYA and JIAN. Ini reads the strengths; set_value stores the
// forces and derives the minimum and maximum limits. iGouJian has to be set before set_value,
// since both sets of limits depend on it. ZhouYaBi, PianLaYa and LaYaJian then check the
// compression ratio, size the end bars and size the horizontal bars from those fields. The printed
// formulas are written out separately from the calculation, so a change to one needs the same
// change in the other.
const char kText[] = "InsertText";
const char kFormula[] = "InsertFormula";

// The argument is a copy, so iSeisGrade itself is not altered. The result indexes the seven-entry
// tables below, which is why the range ends at 6.
int ClampGrade(int g) {
  VrJGFunEx::CorrectIndex(g, 0, 6, 1, nullptr);
  return g;
}

// The name follows G_guifan at the moment of the call, not a value kept in the wall object.
const char* CodeName(int kind) { return GF_GetGuiFanName(G_guifan, kind, 0); }

// A grade the tables lack is reported, and the default grade is read instead.
Rein_Prop BarOrDefault(int grade, const char* error) {
  Rein_Prop bar;
  if (get_rein_property(grade, &bar) != 1) {
    tell_error(210, error);
    // The result of this second read is not checked, so the table has to hold grade 2; Ini relies
    // on concrete grade 30 in the same way.
    get_rein_property(2, &bar);
  }
  return bar;
}

}  // namespace

PJ_WALL_2010::PJ_WALL_2010()
    : alpha1(0), beta1(0), beta_c(0), eps_cu(0), lc(0), iGouJian(0), fy_c(0), rho_v(0) {}

PJ_WALL_2010::~PJ_WALL_2010() = default;

void PJ_WALL_2010::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iDistGrade_, int iSeisGrade_) {
  iSeisGrade = iSeisGrade_;
  VrJGFunEx::CorrectIndex(iSeisGrade, 0, 6, 1, "配筋计算时抗震等级错 !");
  wall::StoreGrades(*this, iConGrade_, iBarGrade_, iStirGrade_, iDistGrade_);

  Con_Prop con;
  if (get_rc_property(iConGrade, &con) != 1) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    get_rc_property(30, &con);
  }
  fc = con.fc;
  ft = con.ft;

  const Rein_Prop bar = BarOrDefault(iBarGrade, "配筋计算时纵筋钢筋强度等级错误!");
  Es = bar.Es;
  fy = bar.fy;
  fy_c = bar.fyc;
  fyw = BarOrDefault(iDistGrade, "配筋计算时分布筋钢筋强度等级错误!").fy;
  // The stirrup strength is capped at 360, both for the shear design and for the volumetric ratio:
  // steel with fy = 435 counts as 360.
  fyv = std::min(BarOrDefault(iStirGrade, "配筋计算时箍筋钢筋强度等级错误!").fy, 360.0f);
  // This comes last because the balanced depth xib is worked out from fy and Es, and the block
  // factors from fc.
  PJ_WALL_2010::Re_Ini();
}

void PJ_WALL_2010::Re_Ini() { wall::ReadStressBlock(*this); }

void PJ_WALL_2010::set_value(float M_in_, float V_in_, float N_in_, float bw_, float hw_, float rho_w_, float hc_,
                             int iWallType_, int bSeismic_) {
  StoreValues(M_in_, V_in_, N_in_, bw_, hw_, rho_w_, hc_, iWallType_, bSeismic_);
  default_min_PJ();
  default_max_PJ();
}

// Picks the minimum ratios by grade, position and kind of member. A restraint member has tables of
// its own that ignore the position for the end bars, and it also gets a length lc and a volumetric
// ratio rho_v.
void PJ_WALL_2010::default_min_PJ() {
  n = wall::CompressionRatio(N_in, bw, hw, fc);
  float lambda_v = 0.12f;
  const int g = ClampGrade(iSeisGrade);
  const bool bottom = iWallType == WALL_BOTTOM;

  static constexpr float kRhoBottom[7] = {0.005f, 0.01f, 0.01f, 0.008f, 0.006f, 0.005f, 0.012f};
  static constexpr float kRhoOther[7] = {0.004f, 0.008f, 0.008f, 0.006f, 0.005f, 0.004f, 0.012f};
  static constexpr float kAsBottom[7] = {452.4f, 1206.4f, 1206.4f, 923.6f, 678.6f, 452.4f, 1206.4f};
  static constexpr float kAsOther[7] = {452.4f, 923.6f, 923.6f, 678.6f, 452.4f, 452.4f, 923.6f};
  static constexpr float kAsvBottom[7] = {0.2827f, 1.0053f, 1.0053f, 0.6702f, 0.377f, 0.2827f, 1.0053f};
  static constexpr float kAsvOther[7] = {0.2262f, 0.6702f, 0.6702f, 0.5027f, 0.2827f, 0.2262f, 0.6702f};

  rho_v = 0;
  if (iGouJian != WALL_YUESHU) {
    rho_min = bottom ? kRhoBottom[g] : kRhoOther[g];
    As_min = bottom ? kAsBottom[g] : kAsOther[g];
    Asv_min = bottom ? kAsvBottom[g] : kAsvOther[g];
  } else {
    static constexpr float kRho[7] = {0.01f, 0.012f, 0.012f, 0.01f, 0.01f, 0.01f, 0.014f};
    static constexpr float kAs[7] = {923.6f, 1608.5f, 1608.5f, 1206.4f, 923.6f, 923.6f, 1608.5f};
    rho_min = kRho[g];
    As_min = kAs[g];
    lc = 0;
    if (g == 1 || g == 6) {
      // The length and the stirrup factor both step up with the compression ratio. For n = 0.25,
      // hw = 4000, fc = 19.1 and fyv = 360 at grade 1, lc is 1000 and rho_v is 0.2 * 19.1 / 360 =
      // 0.0106.
      if (n > 0.2f) {
        lambda_v = 0.2f;
        lc = 0.25f * hw;
      } else {
        lambda_v = 0.12f;
        lc = 0.2f * hw;
      }
      // Grade 6 shares the thresholds of grade 1 but needs a fifth more stirrups, so the factor
      // becomes 0.24 or 0.144.
      if (g == 6) lambda_v *= 1.2f;
    } else if (g == 2) {
      if (n > 0.3f) {
        lambda_v = 0.2f;
        lc = 0.2f * hw;
      } else {
        lambda_v = 0.12f;
        lc = 0.15f * hw;
      }
    } else if (g == 3 || g == 4) {
      if (n > 0.4f) {
        lambda_v = 0.2f;
        lc = 0.2f * hw;
      } else {
        lambda_v = 0.12f;
        lc = 0.15f * hw;
      }
    }
    // The volumetric ratio is kept apart; the stirrups per spacing of a
    // restraint member are at least those of a constructional one.
    rho_v = lambda_v * fc / fyv;
    Asv_min = kAsvBottom[g];
    // Grades 0 and 5 match no branch above, so they arrive with lc = 0 and take 400. The floor
    // also catches short walls: 0.25 * 1500 = 375 becomes 400.
    lc = std::max(lc, 400.0f);
  }
  if (bottom)
    rho_sh_min = g == 6 ? 0.004f : 0.003f;
  else
    rho_sh_min = g == 6 ? 0.0035f : (g >= 1 && g <= 4 ? 0.0025f : 0.002f);
}

void PJ_WALL_2010::default_max_PJ() {
  rho_max = 0.05f;
  const int g = ClampGrade(iSeisGrade);
  static constexpr float kA[7] = {0.95f, 0.4f, 0.5f, 0.6f, 0.6f, 0.95f, 0.4f};
  static constexpr float kB[7] = {0.95f, 0.1f, 0.2f, 0.3f, 0.3f, 0.95f, 0.1f};
  // The lower limits of kB hold only for a constructional member at the bottom. Grade 1 there is
  // allowed 0.1, against 0.4 for a restraint member or a wall higher up.
  n_max = (iGouJian == WALL_GOUZAO && iWallType == WALL_BOTTOM && g >= 1) ? kB[g] : kA[g];
}

void PJ_WALL_2010::ZhouYaBi() {
  CVarStore_Ex& book = G_vsNewJss;
  // The ratio is taken from the input force. With N_in = -3000000, bw = 200, hw = 3000 and fc =
  // 14.3 it is 3000000 / 8580000 = 0.350. A wall in tension gets n = 0 and leaves before any
  // check.
  n = wall::CompressionRatio(N_in, bw, hw, fc);
  if (N_in > 0) {
    book.AddVar("ZYB", kText, "构件受拉，不进行轴压比验算");
    return;
  }
  book.AddVar("ZYB", kFormula, "N/(b*h*f`c)=%.2f/(%.0f**%.0f**%.2f)=%.3f", std::fabs(N_in) * 0.001f, bw, hw, fc, n);
  const int g = ClampGrade(iSeisGrade);
  if (g != 0 && g != 5) {
    // This condition has to match the one that picks kB in default_max_PJ, or the book would cite
    // the wrong table for the limit it prints.
    if (iGouJian == WALL_GOUZAO && iWallType == WALL_BOTTOM)
      book.AddVar("ZYB", kText, "根据%s表7.2.14，轴压比限值为%.2f", CodeName(4096), n_max);
    else
      book.AddVar("ZYB", kText, "根据%s表7.2.13，轴压比限值%.2f", CodeName(4096), n_max);
    if (n > n_max) {
      SetMsg(0, "轴压比超限 : N/(Afc)=%.3f ＞ %.3f\n", n, n_max);
      // The literal is split after \x01 because a hex escape takes in all the hex digits that
      // follow it; joined up, the 06 would become part of the escape.
      book.AddVar("ZYB", kText, "轴压比=%.3f > %.2f,\x01" "06" "轴压比不满足要求", n, n_max);
    } else {
      book.AddVar("ZYB", kText, "轴压比=%.3f ≤ %.2f,\x01" "02" "轴压比满足要求", n, n_max);
    }
  } else if (n > 1) {
    book.AddVar("ZYB", kText, "注意：轴压比=%.3f > 1", n);
    // A notice only: the ratio has no limit at these grades.
    SetMsg(0, "注意：轴压=N/(Afc)=%.3f ＞ 1\n", n);
    flags[0] = 0;
  } else {
    book.AddVar("ZYB", kText, "轴压比=%.3f", n);
  }
}

// Finds the end bars of one concealed column from the reduced forces M and N: tension goes to a
// search, compression to a closed formula or a search, depending on the zone depth. The result is
// then raised to the minimum ratio and the minimum area, and finally compared with the maximum.
void PJ_WALL_2010::PianLaYa() {
  CVarStore_Ex& book = G_vsNewJss;
  const char* seis = bSeismic ? "*greek(g)`RE" : "";
  int step = 1;

  const float Ac1 = bw * std::max({400.0f, hc, bw});
  // N = 0 becomes a tension of 0.0001 N. That keeps e0 finite and sends pure bending down the
  // tension branch, where the condition comes down to Mwu reaching about M.
  float Nw = wall::ShiftAway(N, 0.0001f);
  const float e0 = std::fabs(M / Nw);
  // This is the arm from the axial force to the tension bars, used only in compression. With e0 =
  // 500, hw = 3000 and as = 200, so hw0 = 2800, it is 500 + 2800 - 1500 = 1800, the same as the e0
  // + h/2 - as printed below.
  const float e = e0 + hw0 - hw / 2;
  // The web bars are those between the two columns: 0.0025 * 200 * (3000 - 800) = 1100 mm2 for hc
  // = 400. Columns that meet or overlap leave none, not a negative area.
  const float Asw = rho_w * bw * std::max(0.0f, hw - 2 * hc);

  book.AddVar("LAYA", kText, "(%d)计算轴向压力作用点至钢筋合力点距离 e:", step++);
  // For N = 0 the shifted force is exactly 0.0001, so the comparison has to include equality for
  // this note to appear.
  if (std::fabs(Nw) <= 0.0001f) book.AddVar("LAYA", kText, "（已对N进行非零处理!）");
  book.AddVar("LAYA", kText, "a`s~取暗柱中心到墙边距离 : %.0fmm", as);
  book.AddVar("LAYA", kFormula, "h`w=h=%.0f*mm", hw);
  book.AddVar("LAYA", kFormula, "b`w=b=%.0f*mm", bw);
  book.AddVar("LAYA", kFormula, "h`z=%.0f*mm", hc);
  const bool restraint = iGouJian == WALL_YUESHU;
  // Half of lc counts only when it is the longest: for bw = 200, hc = 300 and lc = 1000 the area
  // is 200 * 500 = 100000, against 80000 for a constructional member.
  const float AcR = bw * std::max({lc / 2, 400.0f, hc, bw});
  if (!restraint) {
    book.AddVar("LAYA", kFormula, "A`c=b**max(400,max(h`z,b))=%.0f**max(400,max(%.0f,%.0f))=%.0f*mm^2", bw, hc,
                bw, Ac1);
  } else {
    book.AddVar("LAYA", kFormula, "l`c=%.0f*mm", lc);
    book.AddVar("LAYA", kFormula,
                "A`c=b**max(l`c/2,max(400,max(h`z,b)))=%.0f**max(%.0f/2,max(400,max(%.0f,%.0f)))=%.0f*mm^2", bw, lc,
                hc, bw, AcR);
  }
  book.AddVar("LAYA", kFormula, "h`str(w0)=h`0=h-a`s=%.0f-%.0f=%.0f*mm", hw, as, hw0);
  // M and N are divided by gamma_RE to print the unreduced forces; the factor cancels in their
  // ratio, so e0 is the same either way.
  book.AddVar("LAYA", kFormula, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M / gamma_RE * 1e-6f,
              std::fabs(Nw) / gamma_RE * 0.001f, e0 * 0.001f, e0);
  book.AddVar("LAYA", kFormula, "e=e`0+h/2-a`s=%.1f+%.0f/%.0f-%.0f=%.1f*mm", e0, hw, 2.0f, as, e);

  if (Nw >= 0) {
    As = wall::TensionArea(*this, Nw, e0, Asw);
    book.AddVar("LAYA", kText, "(%d)计算配筋:", step++);
    book.AddVar("LAYA", kText, "剪力墙竖向分布钢筋的截面面积 A`sw~=%.0fmm^2~", Asw);
    book.AddVar("LAYA", kText, "根据%s计算", CodeName(4096));
    book.AddVar("LAYA", kFormula, "N`str(0u)=2*A`s*f`y+A`str(sw)*f`yw");
    book.AddVar("LAYA", kFormula, "M`str(wu)=A`s*f`y*(h`str(w0)-mark(a,s,'))+A`str(sw)*f`yw*(h`str(w0)-mark(a,s,'))/2");
    book.AddVar("LAYA", kFormula, "N%s=1/(1/N`str(0u)+e`0/M`str(wu))", seis);
    book.AddVar("LAYA", kText, "联立解得：A`s~=%.0fmm^2~", As);
  } else {
    // The formulas below take the compression as a magnitude, and the sign has already done its
    // work in choosing the branch.
    Nw = std::fabs(Nw);
    const float fcEff = alpha1 * fc;
    float x = wall::CompressionDepth(*this, Nw, Asw, fcEff);
    book.AddVar("LAYA", kText, "(%d)计算相对界限受压区高度ξ`b~《混凝土规范》式6.2.7-1: ", step++);
    book.AddVar("LAYA", kFormula, "greek(x)`b=greek(b)`1/(1+f`y/(E`s*greek(e)`cu))=%.2f/(%.0f+%.1f/(%.0f**%.4f))=%.4f",
                beta1, 1.0f, fy, Es, eps_cu, xib);
    book.AddVar("LAYA", kText, "(%d)计算配筋: ", step++);
    book.AddVar("LAYA", kText, "根据%s", CodeName(4096));
    book.AddVar("LAYA", kFormula,
                "x=(N%s+A`sw*f`yw)/(greek(a)`1*f`c*b`w+1.5*A`sw*f`yw/h`str(w0))=(%.2f**10^3+%.0f**%.1f)/"
                "(%.2f**%.2f**%.0f+1.5**%.0f**%.2f/%.0f)=%.1f*mm",
                seis, Nw * 0.001f, Asw, fyw, alpha1, fc, bw, Asw, fyw, hw0, x);
    // With Nw = 2000000, Asw * fyw = 330000, a block of 14.3 * 200 per mm and hw0 = 2800, x is
    // about 767. If xib is 0.55 the bound is 1540, so this is large eccentricity; a depth equal to
    // the bound counts as small.
    if (xib * hw0 > x) {
      x = std::max(x, 0.001f);
      const wall::LargeEccentricity r = wall::LargeEccentricArea(*this, Nw, e, x, fcEff, fy_c);
      // The area comes out negative when the concrete moment Mc exceeds Nw * e + Msw. The minimum
      // checks further down then replace it.
      As = r.As;
      book.AddVar("LAYA", kFormula, "x<greek(x)`b*h`str(0)=%.2f**%.0f=%.2f*mm", xib, hw0, xib * hw0);
      book.AddVar("LAYA", kText, "按大偏压计算");
      book.AddVar("LAYA", kFormula,
                  "M`sw=(h`str(w0)-1.5*x)^2*b`w*f`yw*greek(r)`w/2=(%.0f-1.5**%.2f)^2**%.0f**%.2f**%.2f%%/2=%.3f**10^6*"
                  "str(N.mm)",
                  hw0, x, bw, fyw, 100 * rho_w, r.Msw * 1e-6f);
      book.AddVar("LAYA", kFormula,
                  "M`c=greek(a)`1*f`c*b`w*x*(h`str(w0)-x/2)=%.2f**%.2f**%.0f**%.1f**(%.0f-%.1f/2)=%.3f**10^6*str(N.mm)",
                  alpha1, fc, bw, x, hw0, x, r.Mc * 1e-6f);
      book.AddVar("LAYA", kFormula,
                  "A`s=(N%s*e+M`sw-M`c)/(mark(f,y,')*(h`str(w0)-mark(a,s,')))=(%.3f**10^3**%.1f+%.3f**10^6-%.3f**10^6)/"
                  "(%.2f*(%.0f-%.0f))=%.0f*mm^2",
                  seis, Nw * 0.001f, e, r.Msw * 1e-6f, r.Mc * 1e-6f, fy_c, hw0, as, As);
    } else {
      book.AddVar("LAYA", kFormula, "x>=greek(x)`b*h`str(0)=%.2f**%.0f=%.2f*mm", xib, hw0, xib * hw0);
      book.AddVar("LAYA", kText, "按小偏压计算");
      book.AddVar("LAYA", kFormula, "N%s=mark(A,s,')*mark(y,s,')-A`s*greek(s)`s-N`sw+N`c", seis);
      book.AddVar("LAYA", kFormula, "N%s*(e`0+h`str(w0)-h`w/2)=mark(A,s,')*mark(y,s,')*(h`str(w0)-mark(a,s,'))-M`sw+M`c",
                  seis);
      book.AddVar("LAYA", kText, "式中：N`sw~=0，M`sw~=0");
      // The start is the smaller of 226 and 0.4 % of the column area: for hc up to 400, bw = 200
      // gives 320 and so 226, while bw = 120 gives 192. The search grows the area from there, then
      // bisects.
      As = wall::SmallEccentricArea(*this, std::min(226.0f, 0.004f * Ac1), Nw, e, fcEff, beta1);
      book.AddVar("LAYA", kText, "迭代法求得 A`s~=%.0fmm^2~", As);
    }
  }

  const float Ac = restraint ? AcR : Ac1;
  // The ratio check precedes the area check, so the larger minimum wins. At 1.2 % of 100000 the
  // bars rise to 1200, and a grade 1 restraint member then goes on to 1608.5. Each message is
  // written before As is replaced, so it shows the value that failed.
  if (rho_min * Ac + 0.0001f > As) {
    SetMsg(3, "暗柱纵筋配筋率小于构造配筋率 ρ=%.3f%% < ρ`min~=%.3f%%\n", 100 * As / Ac, 100 * rho_min);
    book.AddVar("LAYA", kText, "暗柱纵筋配筋率小于构造配筋率 ρ=%.3f%% < ρ`min~=%.3f%%", 100 * As / Ac, 100 * rho_min);
    As = rho_min * Ac;
  }
  if (As_min + 0.0001f > As) {
    SetMsg(4, "暗柱纵筋面积小于构造配筋面积 A`s~=%.0fmm^2~ < A`smin~=%.0fmm^2~\n", As, As_min);
    book.AddVar("LAYA", kText, "暗柱纵筋面积小于构造配筋面积 A`s~=%.0fmm^2~ < A`smin~=%.0fmm^2~", As, As_min);
    As = As_min;
  }
  // Too much steel is only reported; As keeps the calculated value and is not cut to the maximum.
  if (As > rho_max * Ac - 0.0001f) {
    SetMsg(2, "暗柱纵筋超筋 ρ=%.3f%% > ρ`max~=%.3f%%\n", 100 * As / Ac, 100 * rho_max);
    book.AddVar("LAYA", kText, "\x01" "06" "暗柱纵筋超筋 ρ=%.3f%% > ρ`max~=%.3f%%", 100 * As / Ac, 100 * rho_max);
  } else {
    book.AddVar("LAYA", kText, "单侧暗柱纵筋面积 A`s~=%.0fmm^2~", As);
  }
  // No stirrup calculation is made for the column, so the minimum is the result.
  Asv = Asv_min;
}

// Checks the section against the input shear, then finds the horizontal bars from the reduced one.
// Four cases follow, seismic or static and tension or compression, each with its own coefficients
// and printed formula.
void PJ_WALL_2010::LaYaJian() {
  CVarStore_Ex& book = G_vsNewJss;
  int step = 1;
  // This leaves V as a magnitude 1 N up and M without its sign. PianLaYa takes the magnitude of M
  // / N, so it does not miss the sign.
  wall::StoreShearForces(*this);
  const float Vw = V;
  // The 0.0001 keeps the ratio finite when there is no shear.
  float lambda = std::fabs(M_in) / ((std::fabs(V_in) + 0.0001f) * hw0);
  const float Vin = std::fabs(V_in);

  book.AddVar("JIAN", kText, "(%d)截面验算", step++);
  float coef, limit;
  if (bSeismic) {
    const float c0 = lambda > 2.5f ? 0.2f : 0.15f;
    coef = c0 / gamma_RE_v;
    limit = coef * fc * bw * hw0 * beta_c;
    book.AddVar("JIAN", kText, "根据%s 11.7.3：", CodeName(1));
    if (lambda > 2.5f)
      book.AddVar("JIAN", kText, "剪跨比λ=%.2f > 2.5", lambda);
    else
      book.AddVar("JIAN", kText, "剪跨比λ=%.2f ≤ 2.5", lambda);
    book.AddVar("JIAN", kFormula,
                "V`w=%.2f*str(kN)%s%.2f*greek(b)`c*f`c*b*h`0/greek(g)`str(RE)=%.2f**%.2f**%.2f**%.0f**%.0f/%.2f=%.2f*"
                "str(kN)",
                Vin * 0.001f, Vin <= limit ? "<=" : ">", c0, c0, beta_c, fc, bw, hw0, gamma_RE_v, limit * 0.001f);
  } else {
    coef = 0.25f / gamma_RE_v;
    limit = coef * fc * bw * hw0 * beta_c;
    book.AddVar("JIAN", kText, "根据%s式6.3.20：", CodeName(1));
    book.AddVar("JIAN", kFormula, "V=%.2f*str(kN)%s0.25*greek(b)`c*f`c*b*h`0=0.25**%.2f**%.2f**%.0f**%.0f=%.2f*str(kN)",
                Vin * 0.001f, Vin <= limit ? "<=" : ">", beta_c, fc, bw, hw0, limit * 0.001f);
  }
  if (Vin <= limit) {
    book.AddVar("JIAN", kText, "抗剪截面\x01" "02" "满足");
  } else {
    SetMsg(1, "抗剪截面不足 V=%.4f(kN) > %.4fβfcbh0=%.4f(kN)\n", Vin / 1000, coef, limit / 1000);
    book.AddVar("JIAN", kText, "抗剪截面\x01" "06" "不满足");
  }

  book.AddVar("JIAN", kText, "(%d)配筋计算", step++);
  // The bounds come after the section check, which needs the true ratio: capped at 2.2 first, it
  // could never exceed 2.5. The lower bound keeps the divisor lambda - 0.5 at 1 or more.
  if (lambda < 1.5f) {
    book.AddVar("JIAN", kText, "剪跨比λ=%.2f < 1.5，取1.5", lambda);
    lambda = 1.5f;
  }
  if (lambda > 2.2f) {
    book.AddVar("JIAN", kText, "剪跨比λ=%.2f > 2.2，取2.2", lambda);
    lambda = 2.2f;
  }

  // The compression counted is capped at 0.2 fc b h, and the book says so.
  auto capped = [&](float Nc) {
    // The cap uses the full depth hw, not hw0: 0.2 * 14.3 * 200 * 3000 = 1716000 N, so a
    // compression of 2000 kN counts as 1716 kN.
    const float capN = 0.2f * fc * bw * hw;
    if (Nc > capN) {
      Nc = capN;
      book.AddVar("JIAN", kText, "N>0.2f`c~bh=%.2fkN，取N=%.2fkN", Nc * 0.001f, Nc * 0.001f);
    }
    return Nc;
  };
  // Bars the concrete leaves nothing for are none.
  auto noneBelowZero = [&](const char* text) {
    if (Ash < 0) {
      Ash = 0;
      book.AddVar("JIAN", kText, "%s", text);
    }
  };
  if (bSeismic) {
    // A seismic case takes both the sign and the size of the axial force from N_in; the static
    // case below uses N.
    if (N_in > 0) {
      const float Nt = std::fabs(N_in);
      // Tension lowers the concrete share. With ft = 1.43, bw = 200 and hw0 = 2800 the base is
      // 320320 N; a pull of 2000 kN takes off 200000, and one of 4000 kN would take off more than
      // there is, so the share stops at zero.
      const float Vc = wall::ConcreteShear(0.4f * ft * bw * hw0, 0.1f * Nt, true, lambda);
      Ash = wall::HorizontalBars(*this, Vw, Vc, true);
      book.AddVar("JIAN", kText, "根据%s式11.7.5：", CodeName(1));
      book.AddVar("JIAN", kFormula,
                  "A`str(sh)/s=(V`w*greek(g)`str(RE)-max(0,(0.4*f`t*b*h`0-0.1*N*A`w/A)/(greek(l)-0.5)))/"
                  "(0.8*f`str(yv)*h`0)=(%.2f**10^3**%.2f-max(0,(0.4**%.2f**%.0f**%.0f-0.1**%.2f**10^3)/(%.2f-0.5)))/"
                  "(0.8**%.2f**%.0f)=%.3f*str(mm)^2*str(/mm)",
                  Vin * 0.001f, gamma_RE_v, ft, bw, hw0, Nt * 0.001f, lambda, fyv, hw0, Ash);
    } else {
      book.AddVar("JIAN", kText, "根据%s11.7.4：", CodeName(1));
      const float Nc = capped(std::fabs(N_in));
      const float Vc = wall::ConcreteShear(0.4f * ft * bw * hw0, 0.1f * Nc, false, lambda);
      Ash = wall::HorizontalBars(*this, Vw, Vc, true);
      book.AddVar("JIAN", kFormula,
                  "A`str(sh)/s=(V-(0.4*f`t*b*h`0+0.1*N*A`w/A)/(greek(l)-0.5))/(0.8*f`str(yv)*h`0)=(%.2f**10^3**%.2f-"
                  "(0.4**%.2f**%.0f**%.0f+0.1**%.2f**10^3)/(%.2f-0.5))/(0.8**%.2f**%.0f)=%.3f*str(mm)^2*str(/mm)",
                  Vin * 0.001f, gamma_RE_v, ft, bw, hw0, Nc * 0.001f, lambda, fyv, hw0, Ash);
    }
    noneBelowZero("A`sh~/s<0，取0");
  } else {
    if (N > 0) {
      const float Vc = wall::ConcreteShear(0.5f * ft * bw * hw0, 0.13f * N, true, lambda);
      Ash = wall::HorizontalBars(*this, Vw, Vc, false);
      book.AddVar("JIAN", kText, "根据%s式6.3.22：", CodeName(1));
      book.AddVar("JIAN", kFormula,
                  "A`str(sh)/s`v=(V-max(0,(0.5*f`t*b*h`0-0.13*N*A`w/A)/(greek(l)-0.5)))/(f`str(yv)*h`0)=(%.2f**10^3-"
                  "max(0, (0.5**%.2f**%.0f**%.0f-0.13**%.2f**10^3)/(%.2f-0.5)))/(%.2f**%.0f)=%.3f*str(mm)^2*str(/mm)",
                  Vin * 0.001f, ft, bw, hw0, N * 0.001f, lambda, fyv, hw0, Ash);
    } else {
      book.AddVar("JIAN", kText, "根据%s6.3.21：", CodeName(1));
      const float Nc = capped(std::fabs(N));
      const float Vc = wall::ConcreteShear(0.5f * ft * bw * hw0, 0.13f * Nc, false, lambda);
      Ash = wall::HorizontalBars(*this, Vw, Vc, false);
      book.AddVar("JIAN", kFormula,
                  "A`str(sh)/s`v=(V-(0.5*f`t*b*h`0+0.13*N*A`w/A)/(greek(l)-0.5))/(f`str(yv)*h`0)=(%.2f**10^3-"
                  "(0.5**%.2f**%.0f**%.0f+0.13**%.2f**10^3)/(%.2f-0.5))/(%.2f**%.0f)=%.3f*str(mm)^2*str(/mm)",
                  Vin * 0.001f, ft, bw, hw0, Nc * 0.001f, lambda, fyv, hw0, Ash);
    }
    noneBelowZero("A`sh~/s`v~<0，取0");
  }
  // This check comes after the cut to zero, so a wall whose concrete carries all the shear still
  // gets the minimum, such as 0.0025 * 200 = 0.5 mm2 per mm. The messages are formed before Ash is
  // replaced.
  if (rho_sh_min * bw > Ash) {
    SetMsg(3, "抗剪分布筋构造配筋 A`sh~/(bs)=%.2f%% < %.2f%%，取A`sh~/(bs)=%.2f%%\n", 100 * Ash / bw,
           100 * rho_sh_min, 100 * rho_sh_min);
    book.AddVar("JIAN", kText, "抗剪分布筋构造配筋 A`sh~/(bs)=%.2f%% < Uv_min=%.2f%%，取A`sh~/(bs)=%.2f%%",
                100 * Ash / bw, 100 * rho_sh_min, 100 * rho_sh_min);
    Ash = rho_sh_min * bw;
  }
}
