// The 2002 column object: materials, limits and one load case, and the axial
// compression ratio check with the stirrup minimum of the densified zone.
#include <cmath>

#include "calcore/Column2002.h"
#include "calcore/VarStoreEx.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"

int G_nJssSection = 1;

namespace {
constexpr float kPi = 3.1415927f;
}

PJ_COLUMN_2002::PJ_COLUMN_2002()
    : m_fAlpha1(1), m_fBeta1(0.8f), m_fBetaC(1), m_fEpsCu(0.0033f), m_fRouMinAll3(0), m_fRouMinLaN(0),
      m_fRouVXiShu(1.0f), m_bZhuang(0), m_bAnZhuJian(1) {
  m_vsWan.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积", "%s", "");
  m_vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型", "%s", "");
}

PJ_COLUMN_2002::~PJ_COLUMN_2002() = default;

void PJ_COLUMN_2002::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int bCalAlways,
                         int bMinPJ) {
  StoreIniArguments(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, bCalAlways, bMinPJ);
  Con_Prop con;
  get_rc_property(iConGrade, &con);
  fc = con.fc;
  ft = con.ft;
  Rein_Prop bar;
  get_rein_property(iBarGrade, &bar);
  Es = bar.Es;
  fy = bar.fy;
  Rein_Prop stir;
  get_rein_property(iStirGrade, &stir);
  fyv = stir.fy;
  if (!(fc > 0)) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    fc = 11.9f;
  }
  if (!(fy > 0) || !(fyv > 0)) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    fy = fyv = 300;
  }
  Re_Ini();
}

void PJ_COLUMN_2002::Re_Ini() {
  const canshu c = GetCanShu(iConGrade, iBarGrade, fc);
  m_fAlpha1 = c.alpha1;
  m_fBeta1 = c.beta1;
  m_fBetaC = c.beta_c;
  m_fEpsCu = c.eps_cu;
  xib = m_fBeta1 / (1 + fy / (Es * m_fEpsCu));
  alpha_sb = xib * (1 - 0.5f * xib);
  default_min_PJ();
  default_max_PJ();
}

void PJ_COLUMN_2002::default_min_PJ() {
  if (m_bMinPJ == 0) {
    rho_min = rho_min_axial = m_fRouMinAll3 = rho_min_side = rho_min_t = m_fRouMinLaN = rho_v_min = 0;
    return;
  }
  const float fcC60 = GetCanShu_fc(60);
  switch (iSeisGrade) {
    case 1: rho_min = 0.01f; break;
    case 2: rho_min = 0.008f; break;
    case 3: rho_min = 0.007f; break;
    default: rho_min = 0.006f; break;
  }
  if (iSeisGrade != 0) {
    if (iBarGrade == 3) rho_min -= 0.001f;
    if (fc >= fcC60) rho_min += 0.001f;
  }
  rho_min_axial = m_fRouMinAll3 = 0.006f;
  rho_min_t = 0.002f;
  m_fRouMinLaN = 0.45f * ft / fy;
  if (m_fRouMinLaN < 0.002f) m_fRouMinLaN = 0.002f;
  rho_min_side = 0.002f;
  if (iSeisGrade != 0) {
    rho_min_axial = m_fRouMinAll3 = rho_min;
  } else {
    if (iBarGrade == 3 || iBarGrade == 4) {
      rho_min_axial -= 0.001f;
      m_fRouMinAll3 -= 0.001f;
    }
    if (fc >= fcC60) {
      rho_min_axial += 0.001f;
      m_fRouMinAll3 += 0.001f;
    }
  }
  rho_v_min = 0.004f;
}

void PJ_COLUMN_2002::default_max_PJ() {
  rho_max = 0.05f;
  m_vsWan.SetVar("Zhu.Wan.rou_max_all", "全截面最大配筋率", "%.2f", rho_max);
}

void PJ_COLUMN_2002::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float l0_,
                               COLUMN_TYPE type_, int bSeismic_) {
  bSeismic = iSeisGrade == 0 ? 0 : bSeismic_;
  if (bSeismic) {
    gamma_RE = 0.8f;
    gamma_RE_t = 0.85f;
    gamma_RE_v = 0.85f;
  } else {
    // A static case after a seismic one on the same object must not keep the
    // seismic reductions.
    gamma_RE = gamma_RE_t = gamma_RE_v = 1.0f;
  }
  StoreLoadCase(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_);
  if (RefuseWithoutLength()) return;
  // Only the ratio is wanted here; its book section belongs to the caller's
  // own ZhouYaBi, so recording is held off for this call.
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

void PJ_COLUMN_2002::ZhouYaBi() {
  Ini_CJCX();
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

  const float A = type != COLUMN_RECT ? kPi * b * b : b * h;
  auto areaLine = [&] {
    if (type != COLUMN_RECT)
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "A=greek(p)*D^2/4=%.4f**%.0f^2/%.0f=%.0f*mm^2", 3.1416, 2 * b,
                        4.0, A);
    else
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "A=b**h=%.0f**%.0f=%.0f*mm^2", b, h, b * h);
  };
  auto jiaMi = [&](float rv) {
    if (m_fRouVXiShu < 0.99999f)
      m_strRouVJiaMi.Format("　  由于箍筋不加密, 故ρ`vmin~=%.1f%%×0.5=%.1f%%", rv / m_fRouVXiShu * 100, rv * 100);
  };

  if (N_in > 0) {
    n = 0;
    float rv = iSeisGrade == 1 ? 0.008f : iSeisGrade == 2 ? 0.006f : 0.004f;
    if (rv < 0.004f) rv = 0.004f;
    rv *= m_fRouVXiShu;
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
    float fcp = fc;
    const float fc35 = GetCanShu_fc(35);
    if (fc < fc35) {
      fcp = fc35;
      m_strC35 = "　  （上式中混凝土强度低于C35时, 按C35取值。）";
    }
    const float fyvp = fyv > 360 ? 360.0f : fyv;
    rv = lv * fcp / fyvp;
    const float L = iSeisGrade == 1 ? 0.008f : iSeisGrade == 2 ? 0.006f : 0.004f;
    if (rv >= L) {
      m_strRouVMin.Format("　  根据《混凝土规范》11.4.17: ρ`vmin~=λ`v~×f`c~/f`yv~=%.2f×%.2f/%.1f=%.2f%% ≥ %.1f%%", lv,
                          fcp, fyvp, rv * 100, L * 100);
    } else {
      m_strRouVMin.Format(
          "　  根据《混凝土规范》11.4.17: ρ`vmin~=λ`v~×f`c~/f`yv~=%.2f×%.2f/%.1f=%.2f%% < %.1f%%, 取ρ`vmin~=%.1f%%", lv,
          fcp, fyvp, rv * 100, L * 100, L * 100);
      rv = L;
    }
  } else {
    rv = 0.004f;
    m_strRouVMin.Format("　  箍筋最小配筋率: %.2f%%", 0.40);
  }

  G_vsNewJss.AddVar("LAYA", "InsertText", "%d.%d 轴压比", 2, G_nJssSection);
  ++G_nJssSection;
  const float aN = std::fabs(N_in) / 1000;
  if (iSeisGrade != 0) {
    if (mu > mu_max) {
      SetMsg(0, "轴压比超:           N/(A*fc)   >   最大轴压比=%.4f\n", mu_max);
      areaLine();
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.2f>greek(m)`max=%.2f",
                        aN, fc, A, mu, mu_max);
      G_vsNewJss.AddVar("LAYA", "InsertText", "　  \x01" "06轴压比超限!");
    } else {
      areaLine();
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.2f<greek(m)`max=%.2f",
                        aN, fc, A, mu, mu_max);
      G_vsNewJss.AddVar("LAYA", "InsertText", "　  轴压比满足要求。");
    }
  } else {
    areaLine();
    G_vsNewJss.AddVar("LAYA", "InsertFormula", "greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.2f", aN, fc, A, mu);
  }
  rv = (rv > 0.004f ? rv : 0.004f) * m_fRouVXiShu;
  rho_v_min = rv;
  jiaMi(rv);
  if (iSeisGrade != 0 && flags[0]) {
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

void PJ_COLUMN_2002::LaYaJian_xy(float a, float b_) {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Shuang_LaYaJian(a, b_);
}
