// The 2002 I-section column with symmetric bars: one load case on the I area,
// the axial compression ratio, the axial design with the stability factor
// read by the radius of gyration, and the eccentric driver with the minimum
// and maximum ratios.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "calcore/Column2002I.h"
#include "col2002_i_book.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

#define BT(...) G_vsNewJss.AddVar("LAYA", "InsertText", __VA_ARGS__)
#define BF(...) G_vsNewJss.AddVar("LAYA", "InsertFormula", __VA_ARGS__)

namespace {
const float kLamI[22] = {28,  35,  42,  48,  55,  62,  69,  76,  83,  90,  97,
                         104, 111, 118, 125, 132, 139, 146, 153, 160, 167, 174};
const float kFaiI[22] = {1.0f,  0.98f, 0.95f, 0.92f, 0.87f, 0.81f, 0.75f, 0.70f, 0.65f, 0.60f, 0.56f,
                         0.52f, 0.48f, 0.44f, 0.40f, 0.36f, 0.32f, 0.29f, 0.26f, 0.23f, 0.21f, 0.19f};

void Heading(const char* fmt) {
  BT(fmt, 2, G_nJssSection);
  ++G_nJssSection;
}
}  // namespace

PJ_COLUMN_I_2002::PJ_COLUMN_I_2002() : m_fBfLa(0), m_fHfLa(0), m_fBfYa(0), m_fHfYa(0) {}
PJ_COLUMN_I_2002::~PJ_COLUMN_I_2002() = default;

float PJ_COLUMN_I_2002::AreaI() const { return b * h + (m_fBfYa - b) * m_fHfYa + (m_fBfLa - b) * m_fHfLa; }

float PJ_COLUMN_I_2002::InertiaX() const {
  const float dc = h / 2 - m_fHfYa / 2, dt = h / 2 - m_fHfLa / 2;
  return b * h * h * h / 12 + (m_fBfYa - b) * m_fHfYa * m_fHfYa * m_fHfYa / 12 + (m_fBfYa - b) * m_fHfYa * dc * dc +
         (m_fBfLa - b) * m_fHfLa * m_fHfLa * m_fHfLa / 12 + (m_fBfLa - b) * m_fHfLa * dt * dt;
}

float PJ_COLUMN_I_2002::InertiaY() const {
  return b * b * b * (h - m_fHfLa - m_fHfYa) / 12 + m_fBfLa * m_fBfLa * m_fBfLa * m_fHfLa / 12 +
         m_fBfYa * m_fBfYa * m_fBfYa * m_fHfYa / 12;
}

void PJ_COLUMN_I_2002::Fail(const char* why) {
  m_nFailed = 1;
  std::snprintf(m_szFailed, sizeof m_szFailed, "%s", why);
}

void PJ_COLUMN_I_2002::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float bf,
                                 float hf, float bfc, float hfc, float l0_, COLUMN_TYPE type_, int bSeismic_) {
  m_fBfLa = bf;
  m_fHfLa = hf;
  m_fBfYa = bfc;
  m_fHfYa = hfc;
  bSeismic = iSeisGrade == 0 ? 0 : bSeismic_;
  if (bSeismic) {
    gamma_RE = 0.8f;
    gamma_RE_t = 0.85f;
    gamma_RE_v = 0.85f;
  } else {
    // A static case after a seismic one must not keep the seismic reductions.
    gamma_RE = gamma_RE_t = gamma_RE_v = 1.0f;
  }
  StoreLoadCase(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_);
  if (RefuseWithoutLength()) return;
  // Only the ratio is wanted here (for the compression gamma_RE); its book
  // section belongs to the caller's own ZhouYaBi.
  const int rec = G_vsNewJss.IsNewJSS();
  G_vsNewJss.Disable();
  ZhouYaBi();
  G_vsNewJss.NewJSS(rec);
  if (bSeismic) gamma_RE = n < 0.15f ? 0.75f : 0.8f;
  Vx = Vx_ * gamma_RE_v;
  Vy = Vy_ * gamma_RE_v;
  const float g = N_ > 0 ? gamma_RE_t : gamma_RE;
  Mx = Mx_ * g;
  My = My_ * g;
  N = N_ * g;
  n = 0;
  As_all = As_x = As_y = Asv_x = Asv_y = 0;
  Ini_CJCX();
  m_vsWan.SetVar("Zhu.Wan.rou_min_all", "全截面最小配筋率", "%.5f", rho_min);
  m_vsWan.SetVar("Zhu.Wan.rou_min_ya", "受压边最小配筋率", "%.5f", rho_min_side);
  m_vsWan.SetVar("Zhu.Wan.rou_min_la", "受拉边最小配筋率", "%.5f", N >= 0.001f ? m_fRouMinLaN : rho_min_t);
}

void PJ_COLUMN_I_2002::ZhouYaBi() {
  m_strRouVJiaMi.Empty();
  float mu_max = 0.95f;
  if (iSeisGrade == 1) mu_max = 0.7f;
  else if (iSeisGrade == 2) mu_max = 0.8f;
  else if (iSeisGrade == 3) mu_max = 0.9f;
  const float fc65 = GetCanShu_fc(65), fc70 = GetCanShu_fc(70);
  if (fc >= fc65 && fc <= fc70) mu_max -= 0.05f;
  else if (fc > fc70) mu_max -= 0.1f;
  const float lam1 = Mx_in / (Vy_in + 0.0001f) / (h - as);
  const float lam2 = My_in / (Vx_in + 0.0001f) / (b - as);
  if (lam1 <= 2 || lam2 <= 2) mu_max -= 0.05f;
  n_max = mu_max;
  rho_v_min = 0.004f;
  G_nJssSection = 1;

  const float A = AreaI();
  auto areaLine = [&] {
    BF("A=b*h+(mark(b,f,')-b)*mark(h,f,')+(b`f-b)*h`f=%.0f**%.0f+(%.0f-%.0f)**%.0f+(%.0f-%.0f)**%.0f=%.0f*mm^2", b, h,
       m_fBfYa, b, m_fHfYa, m_fBfLa, b, m_fHfLa, A);
  };
  auto jiaMi = [&](float rv) {
    if (m_fRouVXiShu < 0.99999f)
      m_strRouVJiaMi.Format("　  由于箍筋不加密, 故ρ`vmin~=%.1f%%×0.5=%.1f%%", rv / m_fRouVXiShu * 100, rv * 100);
  };

  if (N_in > 0) {
    // The seismic floor of the grade; the same forces always give the same
    // value, whatever an earlier load case left in the field.
    n = 0;
    float rv = iSeisGrade == 1 ? 0.008f : iSeisGrade == 2 ? 0.006f : 0.004f;
    rv = std::max(rv, 0.004f) * m_fRouVXiShu;
    rho_v_min = rv;
    jiaMi(rv);
    areaLine();
    return;
  }

  const float mu = std::fabs(N_in) / (fc * A);
  n = mu;
  float rv = 0.004f;
  if (iSeisGrade >= 1 && iSeisGrade <= 3) {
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
    float lv = kLv[band][iSeisGrade - 1];
    if (fc > GetCanShu_fc(60)) lv += mu >= 0.6f ? 0.03f : 0.02f;
    const float fcp = std::max(fc, GetCanShu_fc(35));
    const float fyvp = fyv > 360 ? 360.0f : fyv;
    rv = lv * fcp / fyvp;
    const float L = iSeisGrade == 1 ? 0.008f : iSeisGrade == 2 ? 0.006f : 0.004f;
    if (rv < L) rv = L;
  }

  Heading("%d.%d 轴压比");
  areaLine();
  const float aN = std::fabs(N_in) / 1000;
  if (iSeisGrade != 0) {
    if (mu > mu_max) {
      SetMsg(0, "轴压比超:        N/(A*fc)=%.4f   >   最大轴压比=%.4f\n", mu, mu_max);
      BF("greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.2f>greek(m)`max=%.2f", aN, fc, A, mu, mu_max);
      BT("　  \x01" "06轴压比超限!");
    } else if (mu < mu_max) {
      BF("greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.2f<greek(m)`max=%.2f", aN, fc, A, mu, mu_max);
      BT("　  轴压比满足要求!");
    }
  } else {
    BF("greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.2f", aN, fc, A, mu);
  }
  rv = std::max(rv, 0.004f) * m_fRouVXiShu;
  rho_v_min = rv;
  jiaMi(rv);
  if (iSeisGrade != 0 && mu > mu_max) {
    m_vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 1);
    m_vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "　\x01" "06轴压比=N/(A*fc)=%.2f > 轴压比限值=%.2f 超限!", mu,
                   mu_max);
  } else if (iSeisGrade != 0) {
    m_vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 0);
    m_vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "轴压比=N/(A*fc)=%.2f < 轴压比限值=%.2f 满足。", mu, mu_max);
  } else {
    m_vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 0);
    m_vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "轴压比=N/(A*fc)=%.2f", mu);
  }
}

void PJ_COLUMN_I_2002::Dan_ZhouLaYa(float, float, float l0_, float N_, float* As) {
  float A_s = 0;
  if (N_ > 0) {
    const float fy0 = fy;
    if (fy > 300) {
      BT("　  f`y~=%.0fN/mm^2~ > 300N/mm^2~, 根据《混凝土规范》表4.2.3-1取f`y~=300N/mm^2~", fy);
      fy = 300;
    }
    A_s = N_ / fy;
    if (bSeismic)
      BF("A`s=N*greek(g)`RE/f`y=%.2f**10^3/%.1f=%.0f*mm^2", N_ / 1000, fy, A_s);
    else
      BF("A`s=N/f`y=%.2f**10^3/%.1f=%.0f*mm^2", N_ / gamma_RE_t / 1000, fy, A_s);
    fy = fy0;
    m_vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=N/fy=%.0fmm^2~", A_s);
  } else {
    int k = 1;
    const float aN = std::fabs(N_);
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
      BT("　  根据《混凝土规范》表7.3.1插值计算构件的稳定系数φ=%.3f", fai);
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
    A_s = (aN / fai / 0.9f - fc * A) / fy;
    m_vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ/0.9-fc*A)/fy=%.0fmm^2~", A_s);
    BF(bSeismic ? "A`s=(N*greek(g)`RE/(0.9*greek(j))-f`c*A)/mark(f, y, ')=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/%.1f=%.0f*mm^2"
                : "A`s=(N/(0.9*greek(j))-f`c*A)/mark(f, y, ')=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/%.1f=%.0f*mm^2",
       shown, 0.9, fai, fc, A, fy, A_s);
    if (A_s / A > 0.03f) {
      BF("mark(A,s,')/A=%.0f/%.0f=%.1f%%>%.0f%%", A_s, A, 100 * A_s / A, 3.0);
      BT("　  需要重新计算配筋: ");
      A_s = (aN / fai / 0.9f - fc * A) / (fy - fc);
      m_vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ/0.9-fc*A)/(fy-fc)=%.0fmm^2~", A_s);
      BF(bSeismic
             ? "A`s=(N*greek(g)`RE/(0.9*greek(j))-f`c*A)/(mark(f, y, ')-f`c)=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/(%.1f-%.1f)=%.0f*mm^2"
             : "A`s=(N/(0.9*greek(j))-f`c*A)/(mark(f, y, ')-f`c)=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/(%.1f-%.1f)=%.0f*mm^2",
         shown, 0.9, fai, fc, A, fy, fc, A_s);
    }
    m_vsWan.SetVar("Zhu.Wan.Fai", "轴压稳定系数", "%.2f", fai);
  }
  *As = std::max(A_s, 0.0f);
}

void PJ_COLUMN_I_2002::ZhouLaYa() {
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

void PJ_COLUMN_I_2002::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  m_vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  m_vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  const int tens = N > 0;
  const float A = AreaI();
  float Az = 0;
  if (Mx != 0) {
    Heading(tens ? "%d.%d 偏拉计算" : "%d.%d 偏压计算");
    float Ae = 0;
    ClearFailure();
    Dan_PianLaYa(b, h, l0, Mx, N, &Ae);
    const int failed = SectionFailed();
    Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算");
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
    Heading(tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算");
    Dan_ZhouLaYa(b, h, l0, N, &Az);
    As_x = Az / 2;
    BT("　  按照轴压计算的配筋: x方向A`sx~=%.0fmm^2~", As_x);
  }
  BT("　  ");
  BT("　  最终配筋面积: ");
  const float P = 2 * As_x;
  if (tens) {
    const float r = m_fRouMinLaN;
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
    const float ra = m_fRouMinAll3;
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

// ---------------------------------------------------------------- shared by the eccentric designs

namespace col2002i {

ISection::ISection(const PJ_COLUMN_I_2002& c, float b_, float h_)
    : ISection(c, b_, h_, c.m_fBfYa, c.m_fHfYa, c.m_fBfLa, c.m_fHfLa) {}

ISection::ISection(const PJ_COLUMN_2002& c, float b_, float h_, float bfc_, float hfc_, float bf_, float hf_)
    : b(b_), h(h_), h0(h_ - c.as), as(c.as), bfc(bfc_), hfc(hfc_), bf(bf_), hf(hf_) {
  A = b * h + (bfc - b) * hfc + (bf - b) * hf;
  A1 = b * h + 2 * (bfc - b) * hfc;
  const float dc = h / 2 - hfc / 2, dt = h / 2 - hf / 2;
  I = b * h * h * h / 12 + (bfc - b) * hfc * hfc * hfc / 12 + (bfc - b) * hfc * dc * dc + (bf - b) * hf * hf * hf / 12 +
      (bf - b) * hf * dt * dt;
  fc = c.fc;
  fy = c.fy;
  Es = c.Es;
  xib = c.xib;
  a1 = c.m_fAlpha1;
  b1 = c.m_fBeta1;
  ecu = c.m_fEpsCu;
  a1fc = a1 * fc;
  seis = c.bSeismic;
  gYa = c.gamma_RE;
  gLa = c.gamma_RE_t;
  fy2 = fy;
  ed2010 = 0;
}

void XibLines(const ISection& s, int k, int shortHead) {
  if (!s.ed2010)
    IBT("　  (%d)计算相对界限受压区高度ξ`b~, 根据《混凝土规范》式7.1.4-1: ", k);
  else if (shortHead)
    IBT("　  (%d)计算相对界限受压区高度ξ`b~《混凝土规范》式6.2.7-1", k);
  else
    IBT("　  (%d)计算相对界限受压区高度ξ`b~, 根据《混凝土规范》式6.2.7-1: ", k);
  IBF("greek(x)`b=greek(b)`1/(1+f`y/(E`s*greek(e)`cu))=%.2f/(%.0f+%.1f/(%.0f**%.4f))=%.4f", s.b1, 1.0, s.fy, s.Es,
      s.ecu, s.xib);
}

float Eta(const ISection& s, float l0, float ei, float i, float N0) {
  const float h = s.h, h0 = s.h0;
  if (l0 / i <= 17.5f) {
    IBF("l`0/i=%.0f/%.1f=%.2f < %.1f", l0, i, l0 / i, 17.5);
    IBT("　  根据《混凝土规范》式7.3.10-1, 取η=1.0");
    return 1;
  }
  IBT("　  偏心受压构件的截面曲率修正系数ζ`1~, 根据《混凝土规范》式7.3.10-2: ");
  const float aN0 = std::max(std::fabs(N0), 1.0f);  // a zero force gives no curvature reduction
  float z1 = 0.5f * s.fc * s.A1 / aN0;
  IBF("greek(z)`1=0.5*f`c*(b*h+2*(mark(b,f,')-b)*mark(h,f,'))/N=%.1f**%.1f**(%.0f**%.0f+%.1f**(%.0f-%.0f)**%.0f)/(%.2f**10^3)=%.4f",
      0.5, s.fc, s.b, h, 2.0, s.bfc, s.b, s.hfc, std::fabs(N0) / 1000, z1);
  if (z1 > 1) {
    IBT("　  ζ`1~=%.4f > 1.0, 取ζ`1~=1.0", z1);
    z1 = 1;
  }
  IBT("　  构件长细比对截面曲率的影响系数ζ`2~, 根据《混凝土规范》式7.3.10-3: ");
  float z2 = 1;
  if (l0 / h < 15) {
    IBT("　  l`0~/h=%.1f < %.1f, 取ζ`2~=%.1f", l0 / h, 15.0, 1.0);
  } else {
    z2 = 1.15f - 0.01f * l0 / h;
    IBF("greek(z)`2=1.15-0.01*(l`0/h)=%.2f-%.2f**(%.0f/%.0f)=%.4f", 1.15, 0.01, l0, h, z2);
  }
  IBT("　  偏心距增大系数η, 根据《混凝土规范》式7.3.10-1: ");
  const float eta = 1 + (l0 / h) * (l0 / h) * z1 * z2 / (1400 * ei / h0);
  IBF("greek(h)=1+1/(1400*(e`i/h`0))*(l`0/h)^2*greek(z)`1*greek(z)`2=%.0f+%.0f/(%.0f**(%.1f/%.0f))**(%.0f/%.0f)^2**%.4f**%.4f=%.4f",
      1.0, 1.0, 1400.0, ei, h0, l0, h, z1, z2, eta);
  return eta;
}

}  // namespace col2002i
