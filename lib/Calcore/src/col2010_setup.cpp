// The 2010 column object: materials, minimum ratios by column kind and
// structural system, one load case, and the axial compression ratio check
// with its exemptions and the stirrup minimum of the densified zone.
#include <cmath>

#include "calcore/Column2010.h"
#include "calcore/VarStoreEx.h"
#include "codebook/codebook.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {
constexpr float kPi = 3.1415927f;

// The grade-1 row serves the special grade 5.
int RowGrade(int g) { return g == 5 ? 1 : g; }
}  // namespace

int Col2010_HeadingMajor() {
  int k = 0;
  G_vsNewJss.GetIndex("ZHUJM_1", k);
  return k + 2;
}

PJ_COLUMN_2010::PJ_COLUMN_2010()
    : m_fAlpha1_2010(1), m_fBeta1_2010(0.8f), m_fBetaC2010(1), m_fEpsCu_2010(0.0033f), m_fRouMinAll3_2010(0),
      m_fRouMinLaN_2010(0), m_fRouVXiShu2010(1.0f), m_nJieGouTiXi2010(0), m_nZhuWeiZhi2010(0),
      m_bKuangJiaZhu2010(0), m_fFy2(0) {
  m_strRouVMin.Empty();
  m_strRouVJiaMi.Empty();
  m_strRouSvMin.Empty();
  m_strRouTlMin.Empty();
  m_vsWan.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积", "%s", "");
  m_vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型", "%s", "");
}

PJ_COLUMN_2010::~PJ_COLUMN_2010() = default;

void PJ_COLUMN_2010::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int bCalAlways,
                         int bMinPJ) {
  // The shared checks know grades 0..4 only; this edition admits 5.
  StoreIniArguments(iConGrade_, iBarGrade_, iStirGrade_, 0, as_, bCalAlways, bMinPJ);
  int seis = iSeisGrade_;
  VrJGFunEx::CorrectIndex(seis, 0, 5, 1, "配筋计算时抗震等级错 !");
  iSeisGrade = seis;

  Con_Prop con;
  if (get_rc_property(iConGrade, &con) != 1) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    get_rc_property(30, &con);
  }
  fc = con.fc;
  fcm = con.fc;
  ft = con.ft;
  Rein_Prop bar;
  if (get_rein_property(iBarGrade, &bar) != 1) {
    tell_error(210, "配筋计算时纵筋钢筋强度等级错误!");
    get_rein_property(2, &bar);
  }
  Es = bar.Es;
  fy = bar.fy;
  m_fFy2 = bar.fyc;
  Rein_Prop stir;
  if (get_rein_property(iStirGrade, &stir) != 1) {
    tell_error(210, "配筋计算时箍筋钢筋强度等级错误!");
    get_rein_property(2, &stir);
  }
  fyv = stir.fy >= 360 ? 360.0f : stir.fy;
  Re_Ini();
}

void PJ_COLUMN_2010::Re_Ini() {
  const canshu c = GetCanShu(iConGrade, iBarGrade, fc);
  m_fAlpha1_2010 = c.alpha1;
  m_fBeta1_2010 = c.beta1;
  m_fBetaC2010 = c.beta_c;
  m_fEpsCu_2010 = c.eps_cu;
  xib = m_fBeta1_2010 / (1 + fy / (Es * m_fEpsCu_2010));
  alpha_sb = xib * (1 - 0.5f * xib);
  default_min_PJ();
  default_max_PJ();
}

void PJ_COLUMN_2010::default_min_PJ() {
  if (m_bMinPJ == 0) {
    rho_min = rho_min_axial = m_fRouMinAll3_2010 = rho_min_side = rho_min_t = m_fRouMinLaN_2010 = rho_v_min = 0;
    return;
  }
  float rho;
  switch (iBarGrade) {
    case 5:
    case 8: rho = 0.005f; break;
    case 3:
    case 4:
    case 7: rho = 0.0055f; break;
    default: rho = 0.006f; break;
  }
  const int g = RowGrade(iSeisGrade);
  if (g >= 1 && g <= 4 && m_nZhuWeiZhi2010 >= 0 && m_nZhuWeiZhi2010 <= 3) {
    static const float kCorner[4] = {0.011f, 0.009f, 0.008f, 0.007f};
    static const float kFrame[4] = {0.01f, 0.008f, 0.007f, 0.006f};
    static const float kOther[4] = {0.009f, 0.007f, 0.006f, 0.005f};
    if (m_nZhuWeiZhi2010 >= 2)
      rho = kCorner[g - 1];
    else if (m_nJieGouTiXi2010 == 0 && m_bKuangJiaZhu2010 == 1)
      rho = kFrame[g - 1];
    else
      rho = kOther[g - 1];
  }
  if (iSeisGrade != 0) {
    if (iBarGrade == 3 || iBarGrade == 4 || iBarGrade == 7)
      rho += 0.0005f;
    else if (iBarGrade == 1 || iBarGrade == 2 || iBarGrade == 6)
      rho += 0.001f;
  }
  if (iConGrade > 60) rho += 0.001f;
  if (iSeisGrade == 5 && m_bKuangJiaZhu2010 == 1) {
    const float least = (m_nZhuWeiZhi2010 != 0 && m_nZhuWeiZhi2010 != 1) ? 0.016f : 0.014f;
    if (rho < least) rho = least;
  }
  rho_min = rho_min_axial = m_fRouMinAll3_2010 = rho;
  rho_min_t = 0.002f;
  m_fRouMinLaN_2010 = 0.45f * ft / fy;
  if (m_fRouMinLaN_2010 < 0.002f) m_fRouMinLaN_2010 = 0.002f;
  rho_min_side = 0.002f;
  rho_v_min = 0.004f;
}

void PJ_COLUMN_2010::default_max_PJ() {
  rho_max = 0.05f;
  m_vsWan.SetVar("Zhu.Wan.rou_max_all", "全截面最大配筋率", "%.2f", rho_max);
}

void PJ_COLUMN_2010::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float l0_,
                               COLUMN_TYPE type_, int bSeismic_) {
  bSeismic = iSeisGrade == 0 ? 0 : bSeismic_;
  // Every case starts from the static factors, so a static case after a
  // seismic one is not designed with the seismic reductions.
  gamma_RE = gamma_RE_t = gamma_RE_v = 1.0f;
  StoreLoadCase(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_);
  if (RefuseWithoutLength()) return;
  // Only the ratio is wanted here; the book section is the caller's own
  // ZhouYaBi call.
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
  m_vsWan.SetVar("Zhu.Wan.rou_min_la", "受拉边最小配筋率", "%.5f", IsShouLa(N) ? m_fRouMinLaN_2010 : rho_min_t);
}

void PJ_COLUMN_2010::ZhouYaBi() {
  Ini_CJCX();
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
  else if (iConGrade > 74)
    mu_max -= 0.1f;

  const float Mr = std::sqrt(Mx_in * Mx_in + My_in * My_in);
  const float Vr = std::sqrt(Vx_in * Vx_in + Vy_in * Vy_in);
  const int round = type != COLUMN_RECT;
  if (round) {
    if (Mr / (Vr + 0.0001f) / (1.6f * b) <= 2) mu_max -= 0.05f;
  } else {
    const float lx = Mx_in / (Vy_in + 0.000001f) / (h - as);
    const float ly = My_in / (Vx_in + 0.000001f) / (b - as);
    if (lx <= 2 || ly <= 2) mu_max -= 0.05f;
  }
  n_max = mu_max;
  rho_v_min = 0.004f;
  G_nJssSection = 1;

  const float A = round ? kPi * b * b : b * h;
  auto areaLine = [&] {
    if (round)
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "A=greek(p)*D^2/4=%.4f**%.0f^2/%.0f=%.0f*mm^2", 3.1416, 2 * b,
                        4.0, A);
    else
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "A=b**h=%.0f**%.0f=%.0f*mm^2", b, h, b * h);
  };
  auto jiaMi = [&](float rv) {
    if (m_fRouVXiShu2010 < 0.99999f)
      m_strRouVJiaMi.Format("　  由于箍筋不加密, 故ρ`vmin~=%.1f%%×0.5=%.1f%%", rv / m_fRouVXiShu2010 * 100, rv * 100);
  };

  if (IsShouLa(N_in)) {
    n = 0;
    float rv = g == 1 ? 0.008f : g == 2 ? 0.006f : 0.004f;
    rv *= m_fRouVXiShu2010;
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
    if (iSeisGrade == 5 && m_bKuangJiaZhu2010 == 1) lv += m_nZhuWeiZhi2010 > 2 ? 0.03f : 0.02f;
    Con_Prop c35;
    get_rc_property(35, &c35);
    float fcp = fc;
    if (fc < c35.fc) {
      fcp = c35.fc;
      m_strC35 = "　  （上式中混凝土强度低于C35时, 按C35取值。）";
    }
    const float fyvp = fyv > 360 ? 360.0f : fyv;
    rv = lv * fcp / fyvp;
    if (g == 1) {
      const char* code = GF_GetGuiFanName(G_guifan, 1, 1);
      CString extra;
      if (iSeisGrade == 5) extra.Format(",%s3.10", GF_GetGuiFanName(G_guifan, 4096, 1));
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
  } else {
    rv = 0.004f;
    m_strRouVMin.Format("　  箍筋最小配筋率: %.2f%%", rv * 100);
  }

  G_vsNewJss.AddVar("LAYA", "InsertText", "%d.%d 轴压比", Col2010_HeadingMajor(), G_nJssSection);
  ++G_nJssSection;

  // Exemptions (seismic code table 6.3.6): short columns and the lower grades
  // of partially frame-supported walls have no limit. A direction without
  // moment and shear tells nothing about the shear span: read as a ratio of
  // 0 it would exempt every column loaded in one direction only, and its
  // over-limit ratio would go unreported.
  int shortSpan;
  if (round) {
    shortSpan = (Mr != 0 || Vr != 0) && Mr / (Vr + 0.0001f) / (1.6f * b) <= 1.5f;
  } else {
    const float lx = Mx_in / (Vy_in + 0.0001f) / (h - as);
    const float ly = My_in / (Vx_in + 0.0001f) / (b - as);
    shortSpan = ((Mx_in != 0 || Vy_in != 0) && lx <= 1.5f) || ((My_in != 0 || Vx_in != 0) && ly <= 1.5f);
  }
  const int wallExempt = m_nJieGouTiXi2010 == 5 && (iSeisGrade == 3 || iSeisGrade == 4);
  const int verdict = m_bKuangJiaZhu2010 == 1 && !shortSpan && !wallExempt;
  const float aN = std::fabs(N_in) / 1000;
  if (!verdict) {
    areaLine();
    G_vsNewJss.AddVar("LAYA", "InsertFormula", "greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.3f", aN, fc, A, mu);
    if (m_bKuangJiaZhu2010 == 1) {
      if (shortSpan)
        G_vsNewJss.AddVar("LAYA", "InsertText", "　  （根据《抗震规范》表6.3.6注2: 剪跨比小于1.5时没有轴压比限值!）");
      if (wallExempt)
        G_vsNewJss.AddVar("LAYA", "InsertText",
                          "　  （根据《抗震规范》表6.3.6: 抗震等级为三四级的部分框支抗震墙时没有轴压比限值!）");
    }
  } else if (iSeisGrade != 0) {
    if (mu > mu_max) {
      SetMsg(0, "轴压比超:           N/(A*fc)   >   最大轴压比=%.4f\n", mu_max);
      areaLine();
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.3f>greek(m)`max=%.2f",
                        aN, fc, A, mu, mu_max);
      G_vsNewJss.AddVar("LAYA", "InsertText", "　  \x01" "06轴压比超限!");
    } else {
      areaLine();
      G_vsNewJss.AddVar("LAYA", "InsertFormula", "greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.3f<greek(m)`max=%.2f",
                        aN, fc, A, mu, mu_max);
      G_vsNewJss.AddVar("LAYA", "InsertText", "　  轴压比满足要求。");
    }
  } else {
    areaLine();
    G_vsNewJss.AddVar("LAYA", "InsertFormula", "greek(m)=N/(f`c*A)=%.2f**10^3/(%.1f**%.0f)=%.3f", aN, fc, A, mu);
  }
  rv = (rv > 0.004f ? rv : 0.004f) * m_fRouVXiShu2010;
  rho_v_min = rv;
  jiaMi(rv);
  // Only a ratio actually judged is reported as satisfied or exceeded.
  if (flags[0]) {
    m_vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 1);
    m_vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "　\x01" "06轴压比=N/(A*fc)=%.3f > 轴压比限值=%.2f 超限!", mu,
                   mu_max);
  } else if (verdict && iSeisGrade != 0) {
    m_vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 0);
    m_vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "轴压比=N/(A*fc)=%.3f < 轴压比限值=%.2f 满足。", mu, mu_max);
  } else {
    m_vsWan.SetVar("Zhu.Wan.bChaoZYB", "轴压比是否超限", "%d", 0);
    m_vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比是否超限", "轴压比=N/(A*fc)=%.3f", mu);
  }
}

void PJ_COLUMN_2010::LaYaJian_xy(float a, float b_) {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Shuang_LaYaJian(a, b_);
}
