// The 2010 I-section column with symmetric bars: one load case on the I area,
// the axial compression ratio with the limits of the structural system, the
// axial design with the stability factor read by the radius of gyration and
// the compression bars at fy', and the eccentric driver with the minimum and
// maximum ratios.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calcore/Column2010I.h"
#include "calcore/VarStoreEx.h"
#include "codebook/codebook.h"
#include "col2002_i_book.h"
#include "col2010_i_book.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

#define BT(...) G_vsNewJss.AddVar("LAYA", "InsertText", __VA_ARGS__)
#define BF(...) G_vsNewJss.AddVar("LAYA", "InsertFormula", __VA_ARGS__)

namespace {
const float kLamI[22] = {28,  35,  42,  48,  55,  62,  69,  76,  83,  90,  97,
                         104, 111, 118, 125, 132, 139, 146, 153, 160, 167, 174};
const float kFaiI[22] = {1.0f,  0.98f, 0.95f, 0.92f, 0.87f, 0.81f, 0.75f, 0.70f, 0.65f, 0.60f, 0.56f,
                         0.52f, 0.48f, 0.44f, 0.40f, 0.36f, 0.32f, 0.29f, 0.26f, 0.23f, 0.21f, 0.19f};

// The grade-1 rules serve the special grade 5.
int RowGrade(int g) { return g == 5 ? 1 : g; }
}  // namespace

namespace col2010i {

col2002i::ISection Section2010(const PJ_COLUMN_I_2010& c, float b, float h) {
  col2002i::ISection s(c, b, h, c.m_fBfYa, c.m_fHfYa, c.m_fBfLa, c.m_fHfLa);
  s.a1 = c.m_fAlpha1_2010;
  s.b1 = c.m_fBeta1_2010;
  s.ecu = c.m_fEpsCu_2010;
  s.a1fc = s.a1 * s.fc;
  s.fy2 = c.m_fFy2 > 0 ? c.m_fFy2 : c.fy;
  s.ed2010 = 1;
  return s;
}

void Heading(const char* fmt, int major) {
  BT(fmt, major, G_nJssSection);
  ++G_nJssSection;
}

}  // namespace col2010i

using col2010i::Heading;

PJ_COLUMN_I_2010::PJ_COLUMN_I_2010() : m_fBfLa(0), m_fHfLa(0), m_fBfYa(0), m_fHfYa(0) {}
PJ_COLUMN_I_2010::~PJ_COLUMN_I_2010() = default;

float PJ_COLUMN_I_2010::AreaI() const { return b * h + (m_fBfYa - b) * m_fHfYa + (m_fBfLa - b) * m_fHfLa; }

float PJ_COLUMN_I_2010::InertiaX() const {
  const float dc = h / 2 - m_fHfYa / 2, dt = h / 2 - m_fHfLa / 2;
  return b * h * h * h / 12 + (m_fBfYa - b) * m_fHfYa * m_fHfYa * m_fHfYa / 12 + (m_fBfYa - b) * m_fHfYa * dc * dc +
         (m_fBfLa - b) * m_fHfLa * m_fHfLa * m_fHfLa / 12 + (m_fBfLa - b) * m_fHfLa * dt * dt;
}

float PJ_COLUMN_I_2010::InertiaY() const {
  return b * b * b * (h - m_fHfLa - m_fHfYa) / 12 + m_fBfLa * m_fBfLa * m_fBfLa * m_fHfLa / 12 +
         m_fBfYa * m_fBfYa * m_fBfYa * m_fHfYa / 12;
}

void PJ_COLUMN_I_2010::Fail(const char* why) {
  m_nFailed = 1;
  std::snprintf(m_szFailed, sizeof m_szFailed, "%s", why);
}

void PJ_COLUMN_I_2010::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float bf,
                                 float hf, float bfc, float hfc, float l0_, COLUMN_TYPE type_, int bSeismic_) {
  m_fBfLa = bf;
  m_fHfLa = hf;
  m_fBfYa = bfc;
  m_fHfYa = hfc;
  bSeismic = iSeisGrade == 0 ? 0 : bSeismic_;
  // Every case starts from the static factors, so a static case after a
  // seismic one is not designed with the seismic reductions.
  gamma_RE = gamma_RE_t = gamma_RE_v = 1.0f;
  StoreLoadCase(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_);
  if (RefuseWithoutLength()) return;
  // Only the ratio is wanted here (for the compression gamma_RE); its book
  // section belongs to the caller's own ZhouYaBi.
  const int rec = G_vsNewJss.IsNewJSS();
  G_vsNewJss.Disable();
  ZhouYaBi();
  G_vsNewJss.NewJSS(rec);
  if (bSeismic) {
    gamma_RE = n >= 0.15f ? 0.8f : 0.75f;
    gamma_RE_t = gamma_RE_v = 0.85f;
  }
  Vx = Vx_ * gamma_RE_v;
  Vy = Vy_ * gamma_RE_v;
  const float g = IsShouLa(N_) ? gamma_RE_t : gamma_RE;
  Mx = Mx_ * g;
  My = My_ * g;
  N = N_ * g;
  n = 0;
  As_all = As_x = As_y = Asv_x = Asv_y = 0;
  Ini_CJCX();
  m_vsWan.SetVar("Zhu.Wan.rou_min_all", "全截面最小配筋率", "%.5f", rho_min);
  m_vsWan.SetVar("Zhu.Wan.rou_min_ya", "受压边最小配筋率", "%.5f", rho_min_side);
  m_vsWan.SetVar("Zhu.Wan.rou_min_la", "受拉边最小配筋率", "%.5f", N >= 0.001f ? m_fRouMinLaN_2010 : rho_min_t);
}

void PJ_COLUMN_I_2010::ZhouYaBi() {
  m_strRouVJiaMi.Empty();
  const int g = RowGrade(iSeisGrade);
  float mu_max = 0.95f;
  if (g >= 1 && g <= 4) {
    static const float kFrame[4] = {0.65f, 0.75f, 0.85f, 0.90f};
    static const float kWall[4] = {0.75f, 0.85f, 0.90f, 0.95f};
    static const float kSupported[4] = {0.60f, 0.70f, 0.95f, 0.95f};
    if (m_nJieGouTiXi2010 == 0)
      mu_max = kFrame[g - 1];
    else if (m_nJieGouTiXi2010 >= 1 && m_nJieGouTiXi2010 <= 4)
      mu_max = kWall[g - 1];
    else if (m_nJieGouTiXi2010 == 5)
      mu_max = kSupported[g - 1];
  }
  if (iConGrade == 65 || iConGrade == 70)
    mu_max -= 0.05f;
  else if (iConGrade >= 75)
    mu_max -= 0.1f;
  // The shear span by magnitudes: a moment given negative must not make a
  // column "short" and so exempt from its limit.
  const float lam = std::fabs(Mx_in) / (std::fabs(Vy_in) + 0.0001f) / (h - as);
  if (lam <= 2) mu_max -= 0.05f;
  n_max = mu_max;
  rho_v_min = 0.004f;
  G_nJssSection = 1;

  const float A = AreaI();
  auto areaLine = [&] {
    BF("A=b*h+(mark(b,f,')-b)*mark(h,f,')+(b`f-b)*h`f=%.0f**%.0f+(%.0f-%.0f)**%.0f+(%.0f-%.0f)**%.0f=%.0f*mm^2", b, h,
       m_fBfYa, b, m_fHfYa, m_fBfLa, b, m_fHfLa, A);
  };
  auto jiaMi = [&](float rv) {
    if (m_fRouVXiShu2010 < 0.99999f)
      m_strRouVJiaMi.Format("　  由于箍筋不加密, 故ρ`vmin~=%.1f%%×0.5=%.1f%%", rv / m_fRouVXiShu2010 * 100, rv * 100);
  };

  if (IsShouLa(N_in)) {
    // The seismic floor of the grade; the same forces always give the same
    // value, whatever an earlier load case left in the field.
    n = 0;
    float rv = g == 1 ? 0.008f : g == 2 ? 0.006f : 0.004f;
    rv = std::max(rv, 0.004f) * m_fRouVXiShu2010;
    rho_v_min = rv;
    jiaMi(rv);
    areaLine();
    return;
  }

  const float mu = std::fabs(N_in) / (fc * A);
  n = mu;
  float rv = 0.004f;
  if (g >= 1 && g <= 3) {
    static const float kBound[8] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    static const float kLv[9][3] = {{0.10f, 0.08f, 0.06f}, {0.11f, 0.09f, 0.07f}, {0.13f, 0.11f, 0.09f},
                                    {0.15f, 0.13f, 0.11f}, {0.17f, 0.15f, 0.13f}, {0.20f, 0.17f, 0.15f},
                                    {0.23f, 0.19f, 0.17f}, {0.23f, 0.22f, 0.20f}, {0.24f, 0.24f, 0.22f}};
    int band = 8;
    for (int i = 0; i < 8; ++i)
      if (mu <= kBound[i]) {
        band = i;
        break;
      }
    float lv = kLv[band][g - 1];
    if (iConGrade > 60) lv += mu > 0.6f ? 0.03f : 0.02f;
    if (iSeisGrade == 5 && m_bKuangJiaZhu2010 == 1)
      lv += (m_nZhuWeiZhi2010 >= 0 && m_nZhuWeiZhi2010 <= 2) ? 0.02f : 0.03f;
    Con_Prop c35;
    float fcp = fc;
    if (get_rc_property(35, &c35) == 1 && fc < c35.fc) fcp = c35.fc;
    const float fyvp = fyv > 360 ? 360.0f : fyv;
    rv = lv * fcp / fyvp;
    if (g == 1) {
      const char* code = GF_GetGuiFanName(G_guifan, 1, 0);
      CString extra;
      if (iSeisGrade == 5) extra.Format(",%s3.10", GF_GetGuiFanName(G_guifan, 4096, 0));
      if (rv >= 0.008f) {
        m_strRouVMin.Format("　  根据%s11.4.17%s: ρ`vmin~=λ`v~×f`c~/f`yv~=%.2f×%.2f/%.1f=%.2f%% ≥ %.1f%%", code,
                            extra.GetString(), lv, fcp, fyvp, rv * 100, 0.8);
      } else {
        m_strRouVMin.Format(
            "　  根据%s11.4.17%s: ρ`vmin~=λ`v~×f`c~/f`yv~=%.2f×%.2f/%.1f=%.2f%% < %.1f%%, 取ρ`vmin~=%.1f%%", code,
            extra.GetString(), lv, fcp, fyvp, rv * 100, 0.8, 0.8);
        rv = 0.008f;
      }
    } else {
      const float L = g == 2 ? 0.006f : 0.004f;
      if (rv >= L) {
        m_strRouVMin.Format("　  根据《混凝土规范》11.4.17: ρ`vmin~=λ`v~×f`c~/f`yv~=%.2f×%.2f/%.1f=%.2f%% ≥ %.1f%%",
                            lv, fcp, fyvp, rv * 100, L * 100);
      } else {
        m_strRouVMin.Format(
            "　  根据《混凝土规范》11.4.17: ρ`vmin~=λ`v~×f`c~/f`yv~=%.2f×%.2f/%.1f=%.2f%% < %.1f%%, 取ρ`vmin~=%.1f%%",
            lv, fcp, fyvp, rv * 100, L * 100, L * 100);
        rv = L;
      }
    }
  } else if (g == 4) {
    rv = 0.004f;
    m_strRouVMin.Format("　  箍筋最小配筋率: %.2f%%", rv * 100);
  }

  Heading("%d.%d 轴压比", Col2010_HeadingMajor());
  areaLine();

  // Exemptions (seismic code table 6.3.6): short columns and the lower grades
  // of partially frame-supported walls have no limit. A column without
  // moment and shear tells nothing about its shear span: read as a ratio of
  // 0 it would exempt every axially loaded column.
  const int shortSpan = (Mx_in != 0 || Vy_in != 0) && lam <= 1.5f;
  const int wallExempt = m_nJieGouTiXi2010 == 5 && (iSeisGrade == 3 || iSeisGrade == 4);
  const int verdict = m_bKuangJiaZhu2010 == 1 && !shortSpan && !wallExempt;
  const float aN = std::fabs(N_in) / 1000;
  if (!verdict) {
    BF("greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.3f", aN, fc, A, mu);
    if (m_bKuangJiaZhu2010 == 1) {
      if (shortSpan) BT("　  （根据《抗震规范》表6.3.6注2: 剪跨比小于1.5时没有轴压比限值!）");
      if (wallExempt) BT("　  （根据《抗震规范》表6.3.6: 抗震等级为三四级的部分框支抗震墙时没有轴压比限值!）");
    }
  } else if (iSeisGrade != 0) {
    if (mu > mu_max) {
      SetMsg(0, "轴压比超:        N/(A*fc)=%.4f   >   最大轴压比=%.4f\n", mu, mu_max);
      BF("greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.3f>greek(m)`max=%.2f", aN, fc, A, mu, mu_max);
      BT("　  \x01" "06轴压比超限!");
    } else if (mu < mu_max) {
      BF("greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.3f<greek(m)`max=%.2f", aN, fc, A, mu, mu_max);
      BT("　  轴压比满足要求!");
    }
  } else {
    BF("greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.3f", aN, fc, A, mu);
  }
  rv = std::max(rv, 0.004f) * m_fRouVXiShu2010;
  rho_v_min = rv;
  jiaMi(rv);
  // Only a ratio actually judged is reported as satisfied or exceeded.
  if (iSeisGrade == 0) {
    m_vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 0);
    m_vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "轴压比=N/(A*fc)=%.3f", mu);
  } else if (flags[0]) {
    m_vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 1);
    if (!shortSpan && !wallExempt)
      m_vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "　\x01" "06轴压比=N/(A*fc)=%.3f > 轴压比限值=%.2f 超限!",
                     mu, mu_max);
    else
      m_vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "　轴压比=N/(A*fc)=%.3f", mu);
  } else if (verdict) {
    m_vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 0);
    m_vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "轴压比=N/(A*fc)=%.3f < 轴压比限值=%.2f 满足。", mu, mu_max);
  } else {
    m_vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 0);
    m_vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "轴压比=N/(A*fc)=%.3f", mu);
  }
}

void PJ_COLUMN_I_2010::Dan_ZhouLaYa(float, float, float l0_, float N_, float* As) {
  float A_s = 0;
  if (IsShouLa(N_)) {
    // The 2010 code keeps the bars' own strength in tension.
    A_s = N_ / fy;
    if (bSeismic)
      BF("A`s=N*greek(g)`RE/f`y=%.2f**10^3/%.1f=%.0f*mm^2", N_ / 1000, fy, A_s);
    else
      BF("A`s=N/f`y=%.2f**10^3/%.1f=%.0f*mm^2", N_ / gamma_RE_t / 1000, fy, A_s);
    m_vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=N/fy=%.0fmm^2~", A_s);
  } else {
    int k = 1;
    const float aN = std::fabs(N_);
    const float fyc = m_fFy2 > 0 ? m_fFy2 : fy;
    const float A = AreaI(), Ix = InertiaX(), Iy = InertiaY();
    const float bfc = m_fBfYa, hfc = m_fHfYa, bft = m_fBfLa, hft = m_fHfLa;
    BT("　  (%d)计算截面回转半径i: ", k++);
    BF("I`x=(b*h^3)/12+((mark(b,f,')-b)*mark(h,f,')^3)/12+(mark(b,f,')-b)*mark(h,f,')*(h/2-mark(h,f,')/2)^2+(b`f-b)*mark(h,f,3)/12+(b`f-b)*h`f*(h/2-h`f/2)^2");
    BF("=(%.0f**%.0f^3)/%.0f+((%.0f-%.0f)**%.0f^3)/%.0f+(%.0f-%.0f)**%.0f**(%.0f/%.0f-%.0f/%.0f)^2+(%.0f-%.0f)**%.0f^3/%.0f+(%.0f-%.0f)**%.0f**(%.0f/%.0f-%.0f/%.0f)^2",
       b, h, 12.0, bfc, b, hfc, 12.0, bfc, b, hfc, h, 2.0, hfc, 2.0, bft, b, hft, 12.0, bft, b, hft, h, 2.0, hft, 2.0);
    BF("=%.3f**10^10*mm^4", Ix / 1e10f);
    const float ix = std::sqrt(Ix / A), iy = std::sqrt(Iy / A);
    BF("i`x=sqr(I`x/A)=sqr(%.3f**10^10/%.0f)=%.1f*mm", Ix / 1e10f, A, ix);
    BF("I`y=(b^3*(h-h`f-mark(h,f,'))/12+(mark(b,f,3)*h`f)/12+(mark(b,f,')^3*mark(h,f,'))/12)");
    BF("=(%.0f^3**(%.0f-%.0f-%.0f)/%.0f+(%.0f^3**%.0f)/%.0f+(%.0f^3**%.0f)/%.0f)", b, h, hft, hfc, 12.0, bft, hft, 12.0,
       bfc, hfc, 12.0);
    BF("=%.3f**10^10*mm^4", Iy / 1e10f);
    BF("i`y=sqr(I`x/A)=sqr(%.3f**10^10/%.0f)=%.1f*mm", Iy / 1e10f, A, iy);
    float i = std::min(ix, iy);
    BT("　  截面回转半径i=min{i`x~, i`y~}, 取i=%.1fmm", i);

    BT("　  (%d)计算稳定系数φ", k++);
    if (!(i >= 0.00001f)) i = 0.00001f;
    const float lam = l0_ / i;
    float fai = 1;
    if (lam > 28) {
      fai = liner_inter(kLamI, kFaiI, 22, lam);
      BF("l`0/i=%.0f/%.1f=%.1f", l0_, i, lam);
      BT("　  根据《混凝土规范》表6.2.15插值计算构件的稳定系数φ=%.3f", fai);
    } else {
      BF("l`0/i=%.0f/%.1f=%.1f<%.1f", l0_, i, lam, 28.0);
      BT("　  取稳定系数φ=%.3f", 1.0);
    }
    if (lam > 174) {
      tell_error(0, "长细比超出范围!");
      BT("　  \x01" "06长细比为%.1f, 超出范围!", lam);
      m_vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 1);
    } else {
      m_vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
    }

    BT("　  (%d)计算配筋", k++);
    const float shown = bSeismic ? aN / 1000 : aN / gamma_RE / 1000;
    A_s = (aN / fai / 0.9f - fc * A) / fyc;
    m_vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ/0.9-fc*A)/fy=%.0fmm^2~", A_s);
    BF(bSeismic ? "A`s=(N*greek(g)`RE/(0.9*greek(j))-f`c*A)/mark(f, y, ')=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/%.1f=%.0f*mm^2"
                : "A`s=(N/(0.9*greek(j))-f`c*A)/mark(f, y, ')=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/%.1f=%.0f*mm^2",
       shown, 0.9, fai, fc, A, fyc, A_s);
    if (A_s / A > 0.03f) {
      BF("mark(A,s,')/A=%.0f/%.0f=%.1f%%>%.0f%%", A_s, A, 100 * A_s / A, 3.0);
      BT("　  需要重新计算配筋: ");
      A_s = (aN / fai / 0.9f - fc * A) / (fyc - fc);
      m_vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ/0.9-fc*A)/(fy-fc)=%.0fmm^2~", A_s);
      BF(bSeismic
             ? "A`s=(N*greek(g)`RE/(0.9*greek(j))-f`c*A)/(mark(f, y, ')-f`c)=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/(%.1f-%.1f)=%.0f*mm^2"
             : "A`s=(N/(0.9*greek(j))-f`c*A)/(mark(f, y, ')-f`c)=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/(%.1f-%.1f)=%.0f*mm^2",
         shown, 0.9, fai, fc, A, fyc, fc, A_s);
    }
    m_vsWan.SetVar("Zhu.Wan.Fai", "轴压稳定系数", "%.2f", fai);
  }
  *As = std::max(A_s, 0.0f);
}

void PJ_COLUMN_I_2010::ZhouLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  const float A = AreaI();
  float A_s = 0;
  Dan_ZhouLaYa(b, h, l0, N, &A_s);
  if (A_s < A * rho_min_axial) {
    SetMsg(3, "轴压纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", A_s / A * 100, rho_min_axial * 100);
    A_s = A * rho_min_axial;
  }
  if (A_s > A * rho_max) SetMsg(2, "轴压纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", A_s / A * 100, rho_max * 100);
  As_all = A_s;
}

void PJ_COLUMN_I_2010::Dan_PianLaYa(float b_, float h_, float l0_, float M_, float N_, float* As) {
  ClearFailure();
  col2002i::SymmetricDesign(*this, col2010i::Section2010(*this, b_, h_), l0_, M_, N_, As,
                            [this](const char* why) { Fail(why); });
}

void PJ_COLUMN_I_2010::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  const int S = Col2010_HeadingMajor();
  const int tens = IsShouLa(N);
  const float A = AreaI();
  float Az = 0;
  if (Mx != 0) {
    Heading(tens ? "%d.%d 偏拉计算" : "%d.%d 偏压计算", S);
    float Ae = 0;
    ClearFailure();
    Dan_PianLaYa(b, h, l0, Mx, N, &Ae);
    const int failed = SectionFailed();
    Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算", S);
    Dan_ZhouLaYa(b, h, l0, N, &Az);
    As_x = std::max(Ae, Az / 2);
    BT("　  偏压计算配筋: x方向A`sx~=%.0fmm^2~", Ae);
    BT("　  轴压计算配筋: x方向A`sx~=%.0fmm^2~", Az / 2);
    BT("　  计算配筋结果: A`s~=%.0fmm^2~", As_x);
    if (failed) {
      // The eccentric design found no bars that carry the load: the area
      // below is that of the axial design and the minimums only.
      SetMsg(2, "%s\n", FailureText());
      BT("　  \x01" "06%s 偏心受力配筋无解, 以下配筋不满足承载力要求!", FailureText());
    }
  } else {
    Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算", S);
    Dan_ZhouLaYa(b, h, l0, N, &Az);
    As_x = Az / 2;
    BT("　  按照轴压计算的配筋: x方向A`sx~=%.0fmm^2~", As_x);
  }
  BT("　  ");
  BT("　  最终配筋面积: ");
  const float P = 2 * As_x;
  if (tens) {
    const float r = m_fRouMinLaN_2010;
    if (A * r > As_x) {
      SetMsg(3, "x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", 100 * As_x / A, 100 * r);
      BT("　  x方向单边: A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~", As_x, r, A, r * A, r * A);
      As_x = r * A;
      m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 1);
    } else {
      BT("　  x方向单边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", As_x, r, A, r * A);
    }
    const float ra = rho_min;
    if (iSeisGrade != 0 && A * ra > P) {
      SetMsg(4, "全截面纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", 100 * P / A, 100 * ra);
      BT("　  全截面: A`s~=2×A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~", P, ra, A, ra * A, ra * A);
      // Half the whole-section minimum, but never below the one-flange
      // minimum just applied.
      As_x = std::max(As_x, ra * A / 2);
      m_vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
      m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
    } else {
      BT("　  全截面: A`s~=2×A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", P, ra, A, ra * A);
    }
  } else {
    const float r = rho_min_side;
    if (As_x < A * r + 1) {
      SetMsg(3, "单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", 100 * As_x / A, 100 * r);
      BT("　  x方向单边: A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=%.0fmm^2~", As_x, r, A, r * A, r * A);
      As_x = r * A;
      m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 1);
    } else {
      BT("　  x方向单边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", As_x, r, A, r * A);
    }
    const float ra = m_fRouMinAll3_2010;
    if (A * ra > P) {
      SetMsg(4, "全截面纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", 100 * P / A, 100 * ra);
      BT("　  全截面: A`s~=2×A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~", P, ra, A, ra * A, ra * A);
      As_x = std::max(As_x, ra * A / 2);
      m_vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
      m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
    } else {
      BT("　  全截面: A`s~=2×A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", P, ra, A, ra * A);
    }
  }
  const float T = 2 * As_x;
  if (A * rho_max < T) {
    // A failed eccentric design keeps its own text in slot 2.
    if (!flags[2]) SetMsg(2, "全截面纵筋超筋 Us=%.3f%% > Us_max=%.3f%%\n", 100 * T / A, 100 * rho_max);
    BT("　  全截面: A`s~=2×A`sx~=%.0fmm^2~ > ρ`max~×A=%.2f×%.2f=%.0fmm^2~, \x01" "06超筋!", T, rho_max, A, rho_max * A);
    m_vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}
