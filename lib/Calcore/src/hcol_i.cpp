// Hydraulic I-section columns with symmetric bars, strong-axis bending.
#include <algorithm>
#include <cmath>

#include "calcore/ColumnHydro.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "hcol_internal.h"

namespace {

using hcol::ISection;

float Area(float b, float h, const ISection& f) { return hcol::IArea(b, h, f); }
float Ix(float b, float h, const ISection& f) { return hcol::IIx(b, h, f); }

float Iy(float b, float h, const ISection& f) {
  return b * b * b * (h - f.hf_c - f.hf_t) / 12 + f.bf_c * f.bf_c * f.bf_c * f.hf_c / 12 +
         f.bf_t * f.bf_t * f.bf_t * f.hf_t / 12;
}

const float kLam[22] = {28,  35,  42,  48,  55,  62,  69,  76,  83,  90,  97,
                        104, 111, 118, 125, 132, 139, 146, 153, 160, 167, 174};
const float kPhi[22] = {1.0f,  0.98f, 0.95f, 0.92f, 0.87f, 0.81f, 0.75f, 0.7f,  0.65f, 0.6f,  0.56f,
                        0.52f, 0.48f, 0.44f, 0.4f,  0.36f, 0.32f, 0.29f, 0.26f, 0.23f, 0.21f, 0.19f};

int SetValueI(PJ_COLUMN_OLD& c, float factor, float Mx, float Vx, float My, float Vy, float N, float b, float h,
              float l0, COLUMN_TYPE type, const ISection& f) {
  c.type = type;
  c.Mx_in = Mx;
  c.Vx_in = Vx;
  c.My_in = My;
  c.Vy_in = Vy;
  c.N_in = N;
  c.b = b;
  c.h = h;
  c.l0 = l0;
  c.Mx = Mx * factor;
  c.Vx = Vx * factor;
  c.My = My * factor;
  c.Vy = Vy * factor;
  c.N = N * factor;
  // The section is made usable before the ratio divides by it.
  if (c.b < 0.00001f || c.h < 0.00001f) {
    tell_error(210, "柱配筋时截面尺寸错误 !");
    c.b = c.h = 500;
  }
  if (c.b - 2 * c.as < 0.00001f || c.h - 2 * c.as < 0.00001f) {
    tell_error(210, "柱配筋时 as 错误 !");
    c.as = 0;
  }
  if (f.hf_c + f.hf_t > c.h) tell_error(310, "柱截面尺寸错误 !");
  return hcol::RefuseWithoutLength(c);
}

void ZhouYaBiI(PJ_COLUMN_OLD& c, int edition, float rho_v_factor, const ISection& f) {
  const bool e08 = edition == 2008;
  c.rho_v_min = e08 ? 0.4f : 0.004f;
  c.n = c.N_in > 0 ? 0 : std::fabs(c.N) / (c.fc * Area(c.b, c.h, f));
  const int g = c.iSeisGrade;
  const float n = c.n;
  if (g >= 1 && g <= 3) {
    if (!e08) {
      static constexpr float kRho[3][3] = {{0.008f, 0.012f, 0.016f}, {0.006f, 0.008f, 0.012f}, {0.004f, 0.006f, 0.008f}};
      c.rho_v_min = kRho[g - 1][n < 0.4f ? 0 : (n <= 0.6f ? 1 : 2)];
    } else {
      static constexpr float kN[8] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
      static constexpr float kTab[3][8] = {{0.8f, 0.9f, 1.05f, 1.2f, 1.35f, 1.6f, 1.6f, 1.6f},
                                           {0.65f, 0.7f, 0.9f, 1.05f, 1.2f, 1.35f, 1.5f, 1.5f},
                                           {0.5f, 0.55f, 0.7f, 0.9f, 1.05f, 1.2f, 1.35f, 1.6f}};
      static constexpr float kLow[3] = {0.8f, 0.65f, 0.5f};
      static constexpr float kHigh[3] = {1.6f, 1.5f, 1.6f};
      c.rho_v_min = n < 0.3f ? kLow[g - 1] : (n > 1 ? kHigh[g - 1] : liner_inter(kN, kTab[g - 1], 8, n));
    }
  }
  if (e08) c.rho_v_min = c.rho_v_min * 0.01f * rho_v_factor;
  if (c.iStirGrade == 2) c.rho_v_min *= e08 ? 0.7f : 0.85f;
  c.rho_v_min = std::max(c.rho_v_min, 0.004f);
  if (c.n > c.n_max && c.iSeisGrade != 0)
    hcol::SetMsg(c, 0,
                 e08 ? "轴压比超:        KN/(A*fc)=%.4f   >   最大轴压比=%.4f\n"
                     : "轴压比超:        N/(A*fc)=%.4f   >   最大轴压比=%.4f\n",
                 c.n, c.n_max);
  const char* cap = "轴压比是否超限";
  CVarStore& vs = c.vsWan;
  if (c.iSeisGrade == 0) {
    vs.SetVar("Zhu.Wan.bChaoZYB", cap, "%d", 0);
    vs.SetVar("Zhu.Wan.RTF.ZhouYaBi", cap, e08 ? "轴压比=KN/(A*fc)=%.2f" : "轴压比=γ`d~N/(A*fc)=%.2f", c.n);
  } else if (c.flags[0]) {
    vs.SetVar("Zhu.Wan.bChaoZYB", cap, "%d", 1);
    vs.SetVar("Zhu.Wan.RTF.ZhouYaBi", cap,
              e08 ? "　\x01" "06" "轴压比=KN/(A*fc)=%.2f > 轴压比限值=%.2f 超限!"
                  : "　\x01" "06" "轴压比=γ`d~N/(A*fc)=%.2f > 轴压比限值=%.2f 超限!",
              c.n, c.n_max);
  } else {
    vs.SetVar("Zhu.Wan.bChaoZYB", cap, "%d", 0);
    vs.SetVar("Zhu.Wan.RTF.ZhouYaBi", cap,
              e08 ? "轴压比=KN/(A*fc)=%.2f < 轴压比限值=%.2f 满足。" : "轴压比=γ`d~N/(A*fc)=%.2f < 轴压比限值=%.2f 满足。",
              c.n, c.n_max);
  }
}

void ZhouLaYaI(PJ_COLUMN_OLD& c, int edition, float b, float h, float l0, float N, float* As, const ISection& f) {
  const bool e08 = edition == 2008;
  CVarStore& vs = c.vsWan;
  const char* cap = "轴心受力全截面配筋面积";
  float A_s;
  if (N >= 0) {
    const float fys = std::min(c.fy, e08 ? 300.0f : 310.0f);
    A_s = N / fys;
    vs.SetVar("Zhu.Wan.RTF.AsAll", cap, e08 ? "As=KN/fy=%.0fmm^2~" : "As=N/fy=%.0fmm^2~", A_s);
  } else {
    N = std::fabs(N);
    const float A = Area(b, h, f);
    const float i = std::max(std::min(std::sqrt(Ix(b, h, f) / A), std::sqrt(Iy(b, h, f) / A)), 0.00001f);
    const float lam = l0 / i;
    float phi = lam <= 28 ? 1.0f : liner_inter(kLam, kPhi, 22, lam);
    if (lam > 174) {
      tell_error(0, "长细比超出范围!");
      vs.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 1);
      if (phi < 0) phi = 0.0001f;
    } else {
      vs.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
    }
    A_s = (N / phi - c.fc * A) / c.fy;
    vs.SetVar("Zhu.Wan.RTF.AsAll", cap, e08 ? "As=(KN/φ-fc*A)/fy=%.0fmm^2~" : "As=(N/φ-fc*A)/fy=%.0fmm^2~", A_s);
    if (A_s / A > 0.03f) {
      A_s = (N / phi - c.fc * A) / (c.fy - c.fc);
      vs.SetVar("Zhu.Wan.RTF.AsAll", cap, e08 ? "As=(KN/φ-fc*A)/(fy-fc)=%.0fmm^2~" : "As=(N/φ-fc*A)/(fy-fc)=%.0fmm^2~",
                A_s);
    }
    vs.SetVar("Zhu.Wan.Fai", "轴压稳定系数", "%.2f", phi);
  }
  *As = std::max(A_s, 0.0f);
}

// Returns 0 when the small-eccentricity case has no solution (*As untouched).
int PianLaYaI(PJ_COLUMN_OLD& c, int edition, float b, float h, float l0, float M, float N, float* As,
              const ISection& f) {
  const bool e08 = edition == 2008;
  CVarStore& vs = c.vsWan;
  const char* capType = "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压";
  const char* capRtf = "拉压类型大小偏心";
  const float as = c.as, fc = c.fc, fy = c.fy, xib = c.xib;
  const float h0 = h - as;
  N = N >= 0 ? N + 1 : N - 1;
  const float e0 = std::fabs(M) / std::fabs(N);
  float A_s = 0;
  int solved = 1;
  if (N >= 0) {
    float fys = fy;
    if (h / 2 - as >= e0) {
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "小偏拉");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm。", e0, h / 2 - as);
      const float capFy = e08 ? 300.0f : 310.0f;
      if (fy > capFy) {
        vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf,
                  e08 ? "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>300N/mm^2~，按fy=300N/mm^2~计算。"
                      : "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>310N/mm^2~，按fy=310N/mm^2~计算。",
                  e0, h / 2 - as, fy);
        fys = capFy;
      }
    } else {
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "大偏拉");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "大偏心受拉，e`0~=%.0fmm > h/2-as=%.0fmm。", e0, h / 2 - as);
    }
    A_s = N * (h / 2 - as + e0) / fys / (h0 - as);
  } else {
    N = std::fabs(N);
    const float A = Area(b, h, f);
    const float i = std::sqrt(Ix(b, h, f) / A);
    const float zeta1 = std::min(0.5f * fc * (b * h + 2 * (f.bf_c - b) * f.hf_c) / N, 1.0f);
    const float lh = l0 / h;
    const float zeta2 = lh >= 15 ? 1.15f - 0.01f * lh : 1.0f;
    const float e0c = std::max(e0, h0 / 30);
    const float eta = l0 / i > 28 ? 1 + lh * lh * zeta1 * zeta2 / (1400 * e0c / h0) : 1.0f;
    const float e = eta * e0 + h / 2 - as;
    const float bfc = f.bf_c, hfc = f.hf_c, bft = f.bf_t, hft = f.hf_t;
    float x = N / (fc * bfc);
    if (x <= hfc) {
      x -= 0.001f;
    } else {
      x = (N - fc * (bfc - b) * hfc) / (fc * b);
      if (x > h - hft) x = (N - fc * (bfc - b) * hfc - fc * b * (h - hft)) / (fc * bft) + (h - hft);
    }
    float xi = x / h0;
    if (xi > xib) {
      bool ok = false;
      if (2 * as < xib * h0 && xib * h0 <= hfc) {
        xi = xib + (N - xib * fc * bfc * h0) /
                       ((N * e - 0.45f * fc * bfc * h0 * h0) / ((0.8f - xib) * (h0 - as)) + fc * bfc * h0);
        if (2 * as < xi * h0 && xi * h0 <= hfc) {
          A_s = (N * e - xi * (1 - 0.5f * xi) * fc * bfc * h0 * h0) / ((h0 - as) * fy);
          ok = true;
        }
      }
      if (!ok) {
        xi = xib + (N - fc * (b * xib * h0 + (bfc - b) * hfc)) /
                       ((N * e - fc * (0.45f * b * h0 * h0 + (bfc - b) * hfc * (h0 - hfc / 2))) /
                            ((0.8f - xib) * (h0 - as)) +
                        fc * b * h0);
        if (hfc < xi * h0 && xi * h0 <= h - hft) {
          A_s = (N * e - fc * (xi * (1 - 0.5f * xi) * b * h0 * h0 + (bfc - b) * hfc * (h0 - hfc / 2))) /
                ((h0 - as) * fy);
          ok = true;
        }
      }
      if (!ok) {
        auto areaAt = [&](float xs, float* cOut) {
          const float xis = xs / h0;
          const float cc = xs - (h - hft);
          *cOut = cc;
          return (N * e - fc * (b * h0 * h0 * xis * (1 - 0.5f * xis) + (bfc - b) * hfc * (h0 - hfc / 2) +
                                (bft - b) * cc * (hft - as - cc / 2))) /
                 ((h0 - as) * fy);
        };
        float xLast = xi * h0;
        const int kEnd = static_cast<int>(10 * h);
        for (int k = static_cast<int>(10 * (h - hft) + 1); k < kEnd; ++k) {
          const float xs = k / 10.0f;
          xLast = xs;
          float cc;
          const float Asd = areaAt(xs, &cc);
          const float xis = xs / h0;
          const float sigma = xs >= h - 2 * as ? -fy : fy * (xis - 0.8f) / (xib - 0.8f);
          const float Nu = fc * (b * xs + (bfc - b) * hfc + (bft - b) * cc) + fy * Asd - sigma * Asd;
          if (Nu > N) break;
        }
        if (h - hft < xLast && xLast <= h) {
          float cc;
          A_s = areaAt(xLast, &cc);
          xi = xLast / h0;
          ok = true;
        }
      }
      if (!ok) {
        tell_error(0, "工字形对称配筋小偏心受压异常(方程无解) !");
        solved = 0;
      }
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "小偏压");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。", xi * h0, xi,
                xib);
    } else {
      if (x <= 2 * as) {
        A_s = std::max(N * (eta * e0 - h / 2 + as), N * (h / 2 - as - e0)) / ((h0 - as) * fy);
      } else if (x <= hfc) {
        A_s = (N * e - fc * bfc * x * (h0 - x / 2)) / ((h0 - as) * fy);
      } else if (x <= h - hft) {
        A_s = (N * e - fc * (b * x * (h0 - x / 2) + (bfc - b) * hfc * (h0 - hfc / 2))) / ((h0 - as) * fy);
      } else {
        const float cc = x - (h - hft);
        A_s = (N * e - fc * ((bfc - b) * hfc * (h0 - hfc / 2) + b * (h - hft) * (h0 - (h - hft) / 2) +
                             bft * cc * (hft - as - cc / 2))) /
              ((h0 - as) * fy);
      }
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "大偏压");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", x, x / h0, xib);
    }
  }
  if (solved) *As = std::max(A_s, 0.0f);
  return solved;
}

// An unsolved small-eccentricity case is reported as a bending limit finding
// (flag 2; callers read flag 1 as a shear section too small): the areas that
// follow are only the axial and minimum ones.
void DesignI(PJ_COLUMN_OLD& c, int edition, const ISection& f) {
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  CVarStore& vs = c.vsWan;
  c.Ini_CJCX();
  const float b = c.b, h = c.h, l0 = c.l0;
  const float h0 = h - c.as;
  vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  const bool axial = c.Mx == 0;
  float T = 0;
  if (!axial) {
    float S = 0;
    if (!PianLaYaI(c, edition, b, h, l0, c.Mx, c.N, &S, f))
      hcol::SetMsg(c, 2, "工字形对称配筋小偏心受压异常(方程无解) !\n");
    c.Dan_ZhouLaYa(b, h, l0, c.N, &T);
    c.As_x = std::max(S, T / 2);
  } else {
    c.Dan_ZhouLaYa(b, h, l0, c.N, &T);
    c.As_x = T / 2;
  }
  const float A = Area(b, h, f);
  if (axial) {
    if (A * c.rho_min_axial > 2 * c.As_x) {
      hcol::SetMsg(c, 4, "全截面纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", 2 * c.As_x / A * 100,
                   c.rho_min_axial * 100);
      c.As_x = A * c.rho_min_axial / 2;
      vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
      vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 0);
      vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 0);
    }
  } else {
    const float Ab = b * h0;
    if (c.As_x < c.rho_min_side * Ab + 1) {
      hcol::SetMsg(c, 3, "单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", c.As_x / Ab * 100, c.rho_min_side * 100);
      c.As_x = c.rho_min_side * Ab;
      vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 1);
      vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 1);
    }
    if (c.rho_min * Ab - 0.0001f > 2 * c.As_x) {
      hcol::SetMsg(c, 4, "全截面纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", 2 * c.As_x / Ab * 100, c.rho_min * 100);
      c.As_x = c.rho_min * Ab / 2;
      vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
      vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 0);
      vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 0);
    }
  }
  const float base = axial ? A : b * h0;
  if (2 * c.As_x > base * c.rho_max) {
    hcol::SetMsg(c, 2, "全截面纵筋超筋 Us=%.3f%% > Us_max=%.3f%%\n", 2 * c.As_x / base * 100, c.rho_max * 100);
    vs.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}

}  // namespace

// ---------------------------------------------------------------- 1996

PJ_COLUMN_I_SG::PJ_COLUMN_I_SG() : bf_t(0), hf_t(0), bf_c(0), hf_c(0) {}
PJ_COLUMN_I_SG::~PJ_COLUMN_I_SG() = default;

void PJ_COLUMN_I_SG::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_,
                               float bf_t_, float hf_t_, float bf_c_, float hf_c_, float l0_, COLUMN_TYPE type_,
                               int bSeismic_) {
  bf_t = bf_t_;
  hf_t = hf_t_;
  bf_c = bf_c_;
  hf_c = hf_c_;
  bSeismic = iSeisGrade == 0 ? 0 : bSeismic_;
  gamma_d = 1.2f;
  psi_seis = bSeismic ? 0.85f : 1.0f;
  if (!SetValueI(*this, gamma_d * psi_seis, Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, {bf_t, hf_t, bf_c, hf_c}))
    return;
  ZhouYaBi();
  hcol::FinishSetValue(*this);
}

void PJ_COLUMN_I_SG::ZhouYaBi() { ZhouYaBiI(*this, 96, 1.0f, {bf_t, hf_t, bf_c, hf_c}); }

void PJ_COLUMN_I_SG::Dan_ZhouLaYa(float b_, float h_, float l0_, float N_, float* As) {
  ZhouLaYaI(*this, 96, b_, h_, l0_, N_, As, {bf_t, hf_t, bf_c, hf_c});
}

void PJ_COLUMN_I_SG::Dan_PianLaYa(float b_, float h_, float l0_, float M, float N_, float* As) {
  PianLaYaI(*this, 96, b_, h_, l0_, M, N_, As, {bf_t, hf_t, bf_c, hf_c});
}

void PJ_COLUMN_I_SG::PianLaYa() { DesignI(*this, 96, {bf_t, hf_t, bf_c, hf_c}); }

// ---------------------------------------------------------------- 2008

PJ_COLUMN_I_SG2008::PJ_COLUMN_I_SG2008() : bf_t(0), hf_t(0), bf_c(0), hf_c(0) {}
PJ_COLUMN_I_SG2008::~PJ_COLUMN_I_SG2008() = default;

void PJ_COLUMN_I_SG2008::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_,
                                   float bf_t_, float hf_t_, float bf_c_, float hf_c_, float l0_, COLUMN_TYPE type_,
                                   int bSeismic_) {
  bf_t = bf_t_;
  hf_t = hf_t_;
  bf_c = bf_c_;
  hf_c = hf_c_;
  bSeismic = iSeisGrade == 0 ? 0 : bSeismic_;
  switch (static_cast<unsigned>(iStructGrade)) {
    case 1: K = bSeismic ? 1.15f : 1.35f; break;
    case 2:
    case 3: K = bSeismic ? 1.0f : 1.2f; break;
    case 4:
    case 5: K = bSeismic ? 1.0f : 1.15f; break;
    default: K = 1.0f; break;
  }
  if (!SetValueI(*this, K, Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, {bf_t, hf_t, bf_c, hf_c})) return;
  ZhouYaBi();
  hcol::FinishSetValue(*this);
}

void PJ_COLUMN_I_SG2008::ZhouYaBi() { ZhouYaBiI(*this, 2008, rho_v_factor, {bf_t, hf_t, bf_c, hf_c}); }

void PJ_COLUMN_I_SG2008::Dan_ZhouLaYa(float b_, float h_, float l0_, float N_, float* As) {
  ZhouLaYaI(*this, 2008, b_, h_, l0_, N_, As, {bf_t, hf_t, bf_c, hf_c});
}

void PJ_COLUMN_I_SG2008::Dan_PianLaYa(float b_, float h_, float l0_, float M, float N_, float* As) {
  PianLaYaI(*this, 2008, b_, h_, l0_, M, N_, As, {bf_t, hf_t, bf_c, hf_c});
}

void PJ_COLUMN_I_SG2008::PianLaYa() { DesignI(*this, 2008, {bf_t, hf_t, bf_c, hf_c}); }
