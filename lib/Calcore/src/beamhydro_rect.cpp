// Rectangular beam design by the two hydraulic-structure codes: set-up,
// bending with tension bars only and with compression bars, shear, shear with
// torsion. Each routine is written once as a template on the edition.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calcore/BeamHydro.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"

// The report writer's switch to its warning colour (up to the next "~").
#define WARN "\x01" "06"

namespace {

// Message slots of the designs.
constexpr int kChaoJM = 0;
constexpr int kChaoJin = 1;
constexpr int kGouZao1 = 2;
constexpr int kGouZao2 = 3;
constexpr int kGouZao3 = 4;

float XiOf(float alphaS) { return 1 - std::sqrt(1 - 2 * alphaS); }

template <bool k2008>
void DesignIni(PJ_BEAM_OLD& o, int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as,
               int as1, BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ) {
  o.bCalAlways = bAlwaysCal;
  o.bMinPJ = bMinPJ;
  o.m_fas = static_cast<float>(as);
  o.m_fas1 = static_cast<float>(as1);
  o.m_nBeamType = nBeamType;
  if (o.m_fas <= 0 || o.m_fas1 <= 0) {
    tell_error(201, "配筋计算时 as 和 as' 错 !");
    o.m_fas = o.m_fas1 = 35;
  }
  o.m_nSeismicGrade = nSeismicGrade;
  if (o.m_nSeismicGrade < 0 || o.m_nSeismicGrade > 4) {
    tell_error(210, "配筋计算时抗震等级错 !");
    o.m_nSeismicGrade = 0;
  }
  o.m_nConcrete = nConcrete;
  o.m_nBarGrade = nBarGrade;
  o.m_nStirrupGrade = nStirrupGrade;
  Con_Prop con;
  get_rc_property(nConcrete, &con);
  o.m_ffc = con.fc;
  o.m_fft = o.m_fft1 = con.ft;
  Rein_Prop bar;
  get_rein_property(nBarGrade, &bar);
  o.m_fEs = bar.Es;
  o.m_ffy = bar.fy;
  Rein_Prop stirrup;
  get_rein_property(nStirrupGrade, &stirrup);
  o.m_ffyv = stirrup.fy;
  if (o.m_ffc <= 0) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    o.m_ffc = 10;
  }
  if (o.m_ffy <= 0 || o.m_ffyv <= 0) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    o.m_ffy = o.m_ffyv = k2008 ? 300.0f : 310.0f;
  }
  if (o.m_fEs <= 0) o.m_fEs = 200000;  // an unknown bar has no modulus; keep xi_b finite
  o.Re_Ini();
}

// Steps of set_value after the factor f is known.
void DesignForces(LCHZLJS_OLD& o, float f, float M, float V, float T, float b, float h, int bSpan, float zeta) {
  o.m_bSpan = bSpan != 0 ? 1 : 0;
  o.m_fZeta = zeta;
  if (o.m_fZeta > 1.7f) o.m_fZeta = 1.7f;
  if (!(o.m_fZeta >= 0.6f)) o.m_fZeta = 0.6f;
  o.m_fM0 = std::fabs(M);
  o.m_fV0 = std::fabs(V);
  o.m_fT0 = std::fabs(T);
  o.m_fM = f * o.m_fM0;
  o.m_fV = f * o.m_fV0;
  o.m_fT = f * o.m_fT0;
  o.m_fB = b;
  o.m_fH = h;
  if (!(o.m_fB > 0) || !(o.m_fH > 0)) {
    tell_error(210, "配筋计算时截面宽高错误 ！");
    o.m_fB = 200;
    o.m_fH = 500;
  }
  o.m_fh0 = o.m_fH - o.m_fas;
  if (!(o.m_fh0 > 0)) {
    tell_error(210, "配筋计算时 h0错误 ！");
    o.m_fh0 = 300;
  }
  o.m_fAs = o.m_fAs1 = o.m_fAv = o.m_fAst = o.m_fAst1 = o.m_fAsv = 0;
  o.Asv = 0;
  o.Ini_CJCX();
  o.Re_Ini();
}

template <bool k2008>
void BentDJ(LCHZLJS_OLD& o) {
  o.Ini_CJCX();
  const float b = o.m_fB, h0 = o.m_fh0, fc = o.m_ffc, fy = o.m_ffy;
  float alphaS = o.m_fM / (fc * b * h0 * h0);
  if (alphaS >= o.m_fAlphaSb) {
    o.SetMsg(kChaoJM,
             k2008 ? "单筋不够: KM/(fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n"
                   : "单筋不够: M/(fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n",
             alphaS, o.m_fAlphaSb);
    alphaS = o.m_fAlphaSb;
  }
  const float xi = XiOf(alphaS);
  o.m_fAs = xi * fc * b * h0 / fy;
  o.m_fAs1 = 0;
  const float AsCalc = o.m_fAs;
  const float rhoMin = o.RouMinLa();
  if (o.m_fAs < rhoMin * b * h0 + 1) {
    o.SetMsg(kGouZao1, "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * o.m_fAs / (b * h0),
             100 * rhoMin);
    o.m_fAs = rhoMin * b * h0;
  }
  if (o.m_fAs > o.m_fRouMax * b * h0 - 1)
    o.SetMsg(kChaoJin, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", 100 * o.m_fAs / (b * h0),
             100 * o.m_fRouMax);

  CVarStore& vs = o.vsWan;
  const float hs = o.m_fH - o.m_fas;
  vs.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 0);
  vs.SetVar("Wan.bGouZaoYa", "压筋是否构造配筋,1-是,0-不是", "%d", 1);
  vs.SetVar("Wan.bChaoJM", "是否超截面,1-超,0-不超", "%d", o.m_bMsg[kChaoJM]);
  vs.SetVar("Wan.bChaoJinLa", "受拉侧是否超配筋,1-超,0-不超", "%d", o.m_bMsg[kChaoJin]);
  vs.SetVar("Wan.bGouZaoLa", "拉筋是否构造配筋,1-是,0-不是", "%d", o.m_bMsg[kGouZao1]);
  vs.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", xi);
  vs.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", o.m_fXib);
  vs.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", hs);
  vs.SetVar("Wan.x", "受压区高度(mm)", "%.0f", xi * hs);
  vs.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", rhoMin);
  vs.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", o.m_fRouMinYa);
  vs.SetVar("Wan.rou_max", "最大配筋率", "%.4f", o.m_fRouMax);

  const float rhoCalc = 100 * AsCalc / (b * h0);
  const char* cap = "受拉侧配筋mm2";
  if (o.m_bMsg[kGouZao1])
    vs.SetVar("Wan.RTF.As", cap, "As=ξa`1~f`c~bh`0~/f`y~=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~",
              AsCalc, rhoCalc, 100 * rhoMin, o.m_fAs);
  else if (o.m_bMsg[kChaoJM])
    vs.SetVar("Wan.RTF.As", cap, "　" WARN "超ξ`b~ 超筋");
  else if (o.m_bMsg[kChaoJin])
    vs.SetVar("Wan.RTF.As", cap,
              "　" WARN "As=ξa`1~f`c~bh`0~/f`y~=%.0fmm^2~" WARN "  ρ=%.2f%% > ρ`max~" WARN "=%.2f%% " WARN "超筋~",
              AsCalc, rhoCalc, 100 * o.m_fRouMax);
  else
    vs.SetVar("Wan.RTF.As", cap, "As=ξa`1~f`c~bh`0~/f`y~=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", AsCalc,
              100 * rhoMin, rhoCalc, 100 * o.m_fRouMax);
  const char* capKsai = "相对受压区高度ξ与ξb的对比";
  if (o.m_bMsg[kChaoJM])
    vs.SetVar("Wan.RTF.Ksai", capKsai, k2008 ? "ξ=x/h`0~=%.3f = 0.85ξ`b~=%.3f" : "ξ=x/h`0~=%.3f = ξ`b~=%.3f", xi,
              o.m_fXib);
  else
    vs.SetVar("Wan.RTF.Ksai", capKsai, k2008 ? "ξ=x/h`0~=%.3f < 0.85ξ`b~=%.3f" : "ξ=x/h`0~=%.3f < ξ`b~=%.3f", xi,
              o.m_fXib);
}

template <bool k2008>
void BentSJ(LCHZLJS_OLD& o) {
  o.Ini_CJCX();
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, as1 = o.m_fas1, fc = o.m_ffc, fy = o.m_ffy;
  const float M = o.m_fM, xib = o.m_fXib;
  const float block = fc * b * h0 * h0;
  float xi;
  // Tension bars for a given As' (both have the same strength).
  auto tensionFor = [&](float As1) {
    const float alphaS = std::max(0.0f, (M - As1 * fy * (h0 - as1)) / block);
    xi = XiOf(alphaS);
    return xi * fc * b * h0 / fy;
  };
  // All the tension bars for As' and the concrete's share: where the zone
  // depth falls short of 2a's the compression bars do not reach their
  // strength and the moment is taken about them, if the sum falls short.
  auto totalFor = [&](float As1, float concrete) {
    return TensionBarsWithCompressionBars(M, fy, h0, as1, As1, xi * h0, concrete + As1);
  };
  float alphaS = M / block;
  if (alphaS < o.m_fAlphaSb) {
    if (alphaS < 0) alphaS = 0;
    xi = XiOf(alphaS);
    o.m_fAs = xi * fc * b * h0 / fy;
    o.m_fAs1 = 0;
  } else {
    xi = xib;
    o.m_fAs = fc * b * h0 * xib / fy;
    o.m_fAs1 = (M - (1 - xib / 2) * xib * block) / ((h0 - as1) * fy);
  }
  if (o.m_fAs1 < o.m_fRouMinYa * b * h0) {
    o.m_fAs1 = o.m_fRouMinYa * b * h0;
    o.SetMsg(kGouZao2, "抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n", 100 * o.m_fRouMinYa);
    o.m_fAs = tensionFor(o.m_fAs1);
  }
  o.m_fAs = totalFor(o.m_fAs1, o.m_fAs);

  if (o.m_bSpan == 0) {
    // The last step may leave As' within the tolerance of the trial that As
    // was worked for.
    for (int i = 0;; ++i) {
      if (GrowBisectStep(&o.m_fAs1, o.SeismicRatioOk(o.m_fAs1, o.m_fAs), 0.5f, i)) break;
      if (i + 1 > 1000) {
        tell_error(201, "Can't Find value!");
        break;
      }
      const float concrete = tensionFor(o.m_fAs1);
      o.m_fAs = totalFor(o.m_fAs1, concrete);
    }
  }

  const float AsCalc = o.m_fAs;
  const float rhoMin = o.RouMinLa();
  if (o.m_fAs < rhoMin * b * h0 + 1) {
    o.SetMsg(kGouZao1, "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * o.m_fAs / (b * h0),
             100 * rhoMin);
    o.m_fAs = rhoMin * b * h0;
  }
  if (o.m_fAs > o.m_fRouWarn * b * h0 - 1)
    o.SetMsg(kChaoJin, "抗弯拉筋配筋率偏大:      配筋率Us=%.2f%%\n", 100 * o.m_fAs / (b * h0));
  if (o.m_fAs > o.m_fRouMaxEnd * b * h0 - 1)
    o.SetMsg(kChaoJin, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", 100 * o.m_fAs / (b * h0),
             100 * o.m_fRouMaxEnd);

  CVarStore& vs = o.vsWan;
  const float hs = h - o.m_fas;
  vs.SetVar("Wan.bChaoJM", "是否超截面,1-超,0-不超", "%d", 0);
  vs.SetVar("Wan.bChaoJinLa", "受拉侧是否超配筋,1-超,0-不超", "%d", o.m_bMsg[kChaoJin]);
  vs.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 0);
  vs.SetVar("Wan.bGouZaoLa", "拉筋是否构造配筋,1-是,0-不是", "%d", o.m_bMsg[kGouZao1]);
  vs.SetVar("Wan.bGouZaoYa", "压筋是否构造配筋,1-是,0-不是", "%d", o.m_bMsg[kGouZao2]);
  vs.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", xi);
  vs.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", xib);
  vs.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", hs);
  vs.SetVar("Wan.x", "受压区高度(mm)", "%.0f", xi * hs);
  vs.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", rhoMin);
  vs.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", o.m_fRouMinYa);
  vs.SetVar("Wan.rou_max", "最大配筋率", "%.4f", o.m_fRouWarn);

  const float rhoCalc = 100 * AsCalc / (b * h0);
  const char* cap = "受拉侧配筋mm2";
  if (o.m_bMsg[kGouZao1])
    vs.SetVar("Wan.RTF.As", cap, "As=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~", AsCalc, rhoCalc,
              100 * rhoMin, o.m_fAs);
  else if (o.m_bMsg[kChaoJin])
    vs.SetVar("Wan.RTF.As", cap, "　" WARN "As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", AsCalc, rhoCalc,
              100 * o.m_fRouWarn);
  else
    vs.SetVar("Wan.RTF.As", cap, "As=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", AsCalc, 100 * rhoMin,
              rhoCalc, 100 * o.m_fRouWarn);

  // The compression bars count as set by the minimum when they are the
  // minimum the design set, on b*h0.
  const float As1 = o.m_fAs1;
  const float rho1 = 100 * As1 / (b * h0);
  const char* cap1 = "受压侧配筋mm2";
  if (std::fabs(o.m_fRouMinYa * b * h0 - As1) < 0.1f) {
    vs.SetVar("Wan.RTF.As1", cap1, "As1=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As1=%.0fmm^2~", As1, rho1,
              100 * o.m_fRouMinYa, As1);
  } else if (As1 / (b * h) > o.m_fRouMaxEnd + 0.00001f) {
    vs.SetVar("Wan.RTF.As1", cap1, "　" WARN "As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", As1, rho1,
              100 * o.m_fRouWarn);
    vs.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 1);
  } else {
    vs.SetVar("Wan.RTF.As1", cap1, "As1=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", As1,
              100 * o.m_fRouMinYa, rho1, 100 * o.m_fRouWarn);
  }
  const char* capKsai = "相对受压区高度ξ与ξb的对比";
  if (std::fabs(xi - xib) >= 0.00001f)
    vs.SetVar("Wan.RTF.Ksai", capKsai, k2008 ? "ξ=x/h`0~=%.3f < 0.85ξ`b~=%.3f" : "ξ=x/h`0~=%.3f < ξ`b~=%.3f", xi, xib);
  else
    vs.SetVar("Wan.RTF.Ksai", capKsai, k2008 ? "ξ=x/h`0~=%.3f = 0.85ξ`b~=%.3f" : "ξ=x/h`0~=%.3f = ξ`b~=%.3f", xi, xib);
}

// gammaD, gammaRE: the 1996 factors; K: the 2008 one.
template <bool k2008>
void Shear(LCHZLJS_OLD& o, float gammaD, float gammaRE, float K) {
  o.Ini_CJCX();
  const float b = o.m_fB, h0 = o.m_fh0, fc = o.m_ffc, ft = o.m_fft, V = o.m_fV;
  const float r = h0 / b;
  float betaS = r <= 4 ? 0.25f : (r >= 6 ? 0.2f : 0.25f - (r - 4) * 0.025f);
  if (o.m_bKangZhen) betaS = 0.2f;

  float Vmax, Vshown;
  if (!k2008) {
    const float c = betaS / (gammaRE * gammaD);
    Vmax = c * fc * b * h0;
    Vshown = o.m_fV0;
  } else {
    Vmax = betaS * fc * b * h0;
    Vshown = K * o.m_fV0;
  }
  if (Vshown > Vmax)
    o.SetMsg(kChaoJM,
             k2008 ? "抗剪截面不足:   KV=%.2f(kN)   >   截面强度=%.2f(kN)\n"
                   : "抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n",
             Vshown / 1000, Vmax / 1000);

  float Asv;
  if (!k2008) {
    const float fyv = std::min(o.m_ffyv, 310.0f);
    Asv = o.m_bKangZhen ? (V / 0.8f - 0.07f * fc * b * h0) / (1.25f * fyv * h0)
                        : (V - 0.07f * fc * b * h0) / (1.25f * fyv * h0);
  } else {
    Asv = o.m_bKangZhen ? (V - 0.42f * ft * b * h0) / (1.25f * o.m_ffyv * h0)
                        : (V - 0.7f * ft * b * h0) / (1.25f * o.m_ffyv * h0);
  }
  o.m_fAv = Asv;
  const float AsvCalc = Asv;
  if (o.m_fAv < o.m_fRouSvMin * b) {
    o.SetMsg(kGouZao1, "抗剪箍筋构造配筋:  配箍率Av/(b*s)=%.2f%%   <   Av_min/(b*s)=%.2f%%\n",
             100 * o.m_fAv / b, 100 * o.m_fRouSvMin);
    o.m_fAv = o.m_fRouSvMin * b;
  }

  CVarStore& vs = o.vsJian;
  vs.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", o.m_bMsg[kChaoJM]);
  vs.SetVar("JianNiu.bGouZao", "箍筋是否构造配筋, 1-是,0-不是", "%d", o.m_bMsg[kGouZao1]);
  vs.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", "J");
  vs.SetVar("JianNiu.rou_min", "抗剪箍筋最小配筋率", "%.6f", o.m_fRouSvMin);
  vs.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
  vs.SetVar("JianNiu.Av", "抗剪箍筋", "%.2f", 1000 * o.m_fAv);

  const bool fails = o.m_bMsg[kChaoJM] != 0;
  const char* fmt;
  if (!k2008) {
    if (!o.m_bKangZhen)
      fmt = fails ? "V=%.2fkN > %.3ff`c~bh`0~/γ`d~=%.2fkN " WARN "截面不足~" : "V=%.2fkN < %.3ff`c~bh`0~/γ`d~=%.2fkN 截面满足";
    else
      fmt = fails ? "V=%.2fkN > 1/γ`RE~(%.3ff`c~bh`0~)/γ`d~=%.2fkN " WARN "截面不足~"
                  : "V=%.2fkN < 1/γ`RE~(%.3ff`c~bh`0~)/γ`d~=%.2fkN 截面满足";
  } else {
    if (!o.m_bKangZhen)
      fmt = fails ? "KV=%.2fkN > %.3ff`c~bh`0~=%.2fkN " WARN "截面不足~" : "KV=%.2fkN < %.3ff`c~bh`0~=%.2fkN 截面满足";
    else
      fmt = fails ? "KV=%.2fkN > %.3ff`c~bh`0~)=%.2fkN " WARN "截面不足~" : "KV=%.2fkN < %.3ff`c~bh`0~=%.2fkN 截面满足";
  }
  vs.SetVar("JianNiu.RTF.JieMian", "抗剪截面限制判断式", fmt, Vshown / 1000, betaS, Vmax / 1000);
  if (o.m_bMsg[kGouZao1])
    vs.SetVar("JianNiu.RTF.Av", "抗剪箍筋",
              "Asv/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%% 按构造配筋Av/s=%.0fmm^2~/m", 1000 * AsvCalc,
              100 * AsvCalc / b, 100 * o.m_fRouSvMin, 1000 * o.m_fRouSvMin * b);
  else
    vs.SetVar("JianNiu.RTF.Av", "抗剪箍筋", "Asv/s=%.2fmm^2~/m  ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%", 1000 * AsvCalc,
              100 * o.m_fRouSvMin, 100 * AsvCalc / b);
}

template <bool k2008>
void ShearTwist(LCHZLJS_OLD& o, float gammaD, float gammaRE, float K) {
  o.Ini_CJCX();
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, as = o.m_fas, fc = o.m_ffc, ft = o.m_fft;
  const float fy = o.m_ffy, fyv = o.m_ffyv, V = o.m_fV, T = o.m_fT, zeta = o.m_fZeta;
  const float a = std::min(b, h), c = std::max(b, h);
  const float Wt = a * a * (3 * c - a) / 6;
  const float tau = o.m_fV0 / (b * h0) + o.m_fT0 / Wt;
  if ((h - as) / b >= 6) tell_error(0, "hw/b >= 6 抗扭截面超出规范要求!");

  const float cLim = k2008 ? 0.25f : 0.25f / (gammaRE * gammaD);
  const float tauShown = k2008 ? K * tau : tau;
  const float limit = cLim * fc;
  if (tauShown > limit) {
    if (std::fabs(V) >= 1)
      o.SetMsg(kChaoJM,
               k2008 ? "抗剪扭截面不够: KV/(b*h0)+KT/Wt=%.3f(N/mm2)   >   %.3f*fc=%.4f(N/mm2)\n"
                     : "抗剪扭截面不够: V/(b*h0)+T/Wt=%.3f(N/mm2)   >   %.3f*fc=%.4f(N/mm2)\n",
               tauShown, cLim, limit);
    else
      o.SetMsg(kChaoJM,
               k2008 ? "抗扭截面不够: KT/Wt=%.3f(N/mm2)   >   %.4f*fc=%.3f(N/mm2)\n"
                     : "抗扭截面不够: T/Wt=%.3f(N/mm2)   >   %.4f*fc=%.3f(N/mm2)\n",
               tauShown, cLim, limit);
  }

  if (k2008)
    o.m_fRouStMin = o.m_nStirrupGrade == 1 ? 0.002f : 0.0015f;
  else
    o.m_fRouStMin = o.m_nStirrupGrade == 1 ? 0.0015f : 0.001f;
  o.m_fRouTlMin = o.m_nBarGrade == 1 ? 0.003f : 0.002f;

  const float tauD = V / (b * h0) + T / Wt;
  float AstCalc = 0, AvtCalc = 0, AsvCalc = 0;
  const bool negligible = T < 0.175f * ft * Wt;
  if (negligible) {
    o.m_fAst = o.m_fAst1 = o.Asv = 0;
  } else {
    float betaT = 1.5f / (1 + 0.5f * V * Wt / (T * b * h0));
    betaT = std::clamp(betaT, 0.5f, 1.0f);
    const float bcor = b - 2 * (as - 10), hcor = h - 2 * (as - 10);
    o.m_fAst = o.m_fAst1 = o.Asv = 0;
    // A section too small to hold a stirrup core takes no torsion design.
    const bool core = bcor > 0 && hcor > 0;
    if (tauD > 0.7f * ft && core) {
      const float Vlim = k2008 ? 0.35f * ft * b * h0 : 0.035f * fc * b * h0;
      if (V >= Vlim) {
        o.m_fAst1 = (T - betaT * 0.35f * ft * Wt) / (std::sqrt(zeta) * 1.2f * fyv * bcor * hcor);
        o.m_fAst = zeta * 2 * (bcor + hcor) * fyv * o.m_fAst1 / fy;
        const float Vc = k2008 ? 0.7f * ft * b * h0 : 0.07f * fc * b * h0;
        o.Asv = std::max(0.0f, (V - (1.5f - betaT) * Vc) / (1.25f * fyv * h0));
      } else if (T / Wt > 0.7f * ft) {
        const float fyv1 = k2008 ? fyv : std::min(fyv, 310.0f);
        o.m_fAst1 = (T - 0.35f * ft * Wt) / (std::sqrt(zeta) * 1.2f * fyv1 * bcor * hcor);
        o.m_fAst = zeta * 2 * (bcor + hcor) * fyv1 * o.m_fAst1 / fy;
        o.Asv = 0;
      }
    }
    AstCalc = o.m_fAst;
    AvtCalc = o.m_fAst1;
    AsvCalc = o.Asv;
    if (o.m_fAst < o.m_fRouTlMin * b * h) {
      o.SetMsg(kGouZao2, "抗扭纵筋构造配筋: 配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * o.m_fAst / (b * h),
               100 * o.m_fRouTlMin);
      o.m_fAst = o.m_fRouTlMin * b * h;
    }
    const float Smin = k2008 ? o.m_fRouStMin * b : o.m_fRouStMin * b * h / (bcor + hcor);
    if (2 * o.m_fAst1 + o.Asv < Smin) {
      o.SetMsg(kGouZao3, "抗扭剪箍筋构造配筋: 配箍率Asv/(b*s)=%.2f%%   <   Asv_min/(b*s)=%.2f%%\n",
               100 * (2 * o.m_fAst1 + o.Asv) / b, 100 * Smin / b);
      o.m_fAst1 = 0;
      o.Asv = Smin;
    }
  }

  CVarStore& vs = o.vsJian;
  vs.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", o.m_bMsg[kChaoJM]);
  vs.SetVar("JianNiu.bGouZao", "箍筋是否构造配筋, 1-是,0-不是", "%d", o.m_bMsg[kGouZao3]);
  vs.SetVar("JianNiu.bGouZaoNiuZJ", "抗扭纵筋是否构造配筋, 1-是,0-不是", "%d", o.m_bMsg[kGouZao2]);
  vs.SetVar("JianNiu.Wt", "截面受扭塑性抵抗矩(mm3)", "%.3f", Wt);

  const float Vt = 0.35f * ft * b * h0;
  const char* type;
  const char* cap = "剪扭计算方式判断";
  if (negligible) {
    type = "J";
    vs.SetVar("JianNiu.RTF.PanDuan", cap,
              k2008 ? "KT=%.2fkN.m < 0.175f`t~W`t~=%.2fkN.m  按纯剪计算" : "T=%.2fkN.m < 0.175f`t~W`t~=%.2fkN.m  按纯剪计算",
              T / 1e6f, 0.175f * ft * Wt / 1e6f);
  } else if (tauD <= 0.7f * ft) {
    type = "0";
    vs.SetVar("JianNiu.RTF.PanDuan", cap,
              k2008 ? "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~)  剪扭按构造配筋"
                    : "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~)  剪扭按构造配筋",
              tauD, 0.7f * ft);
  } else if (V >= Vt) {
    type = "JN";
    vs.SetVar("JianNiu.RTF.PanDuan", cap,
              k2008 ? "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 KV=%.2fkN > 0.35f`t~bh`0~=%.2fkN"
                    : "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN > 0.35f`t~bh`0~=%.2fkN",
              tauD, 0.7f * ft, V / 1000, Vt / 1000);
  } else if (T / Wt <= 0.7f * ft) {
    type = "0";
    vs.SetVar("JianNiu.RTF.PanDuan", cap,
              k2008 ? "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 KV=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
                      "KT/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~) 剪扭按构造配筋"
                    : "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
                      "T/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~) 剪扭按构造配筋",
              tauD, 0.7f * ft, V / 1000, Vt / 1000, T / Wt, 0.7f * ft);
  } else {
    type = "N";
    vs.SetVar("JianNiu.RTF.PanDuan", cap,
              k2008 ? "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 KV=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
                      "KT/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~)"
                    : "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
                      "T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~)",
              tauD, 0.7f * ft, V / 1000, Vt / 1000, T / Wt, 0.7f * ft);
  }

  const bool fails = o.m_bMsg[kChaoJM] != 0;
  const char* fmt;
  if (!k2008) {
    if (!o.m_bKangZhen)
      fmt = fails ? "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > %.3ff`c~/γ`d~=%.2f(N/mm^2~) " WARN "截面不足~"
                  : "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) < %.3ff`c~/γ`d~=%.2f(N/mm^2~) 截面满足";
    else
      fmt = fails ? "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 1/γ`RE~(%.3ff`c~)/γ`d~=%.2f(N/mm^2~) " WARN "截面不足~"
                  : "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) < 1/γ`RE~(%.3ff`c~)/γ`d~=%.2f(N/mm^2~) 截面满足";
  } else {
    if (!o.m_bKangZhen)
      fmt = fails ? "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) > %.3ff`c~=%.2f(N/mm^2~) " WARN "截面不足~"
                  : "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) < %.3ff`c~=%.2f(N/mm^2~) 截面满足";
    else
      fmt = fails ? "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) > %.3ff`c~=%.2f(N/mm^2~) " WARN "截面不足~"
                  : "KV/(bh`0~)+T/W`t~=%.2f(N/mm^2~) < %.3ff`c~=%.2f(N/mm^2~) 截面满足";
  }
  vs.SetVar("JianNiu.RTF.JieMian", "抗剪截面限制判断式", fmt, tauShown, 0.25f, limit);

  vs.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", type);
  vs.SetVar("JianNiu.rou_min", "抗剪扭箍筋最小配筋率", "%.6f", o.m_fRouStMin);
  vs.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
  vs.SetVar("JianNiu.Ast", "抗扭纵筋面积(mm2)", "%.0f", o.m_fAst);
  vs.SetVar("JianNiu.Avt", "抗扭箍筋单肢(mm2/m)", "%.0f", 1000 * o.m_fAst1);
  vs.SetVar("JianNiu.Asv", "考虑扭矩的抗剪箍筋(mm2/m)", "%.0f", 1000 * o.Asv);

  if (o.m_bMsg[kGouZao2])
    vs.SetVar("JianNiu.RTF.Ast", "抗扭纵筋", "Ast=%.2fmm^2~  ρ`tl~=%.2f%% < ρ`tlmin~=%.2f%% 按构造配筋Ast=%.0fmm^2~",
              AstCalc, 100 * AstCalc / (b * h), 100 * o.m_fRouTlMin, o.m_fRouTlMin * b * h);
  else
    vs.SetVar("JianNiu.RTF.Ast", "抗扭纵筋", "Ast=%.2fmm^2~  ρ`tlmin~=%.2f%% < ρ`tl~=%.2f%%", AstCalc,
              100 * o.m_fRouTlMin, 100 * AstCalc / (b * h));
  const float sum = 2 * AvtCalc + AsvCalc;
  if (o.m_bMsg[kGouZao3])
    vs.SetVar("JianNiu.RTF.Asv", "抗剪扭箍筋",
              "(2*Avt+Asv)/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%%  抗剪扭箍筋构造配筋Av/s=%.0fmm^2~/m",
              1000 * sum, 100 * sum / b, 100 * o.m_fRouStMin, 1000 * o.m_fRouStMin * b);
  else
    vs.SetVar("JianNiu.RTF.Asv", "抗剪扭箍筋",
              "Asv/s=%.2fmm^2~/m Avt/s=%.2fmm^2~/m(单肢), (2*Avt+Asv)/s=%.2fmm^2~/m ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%",
              1000 * AsvCalc, 1000 * AvtCalc, 1000 * sum, 100 * o.m_fRouStMin, 100 * sum / b);
}

}  // namespace

float HydroSafetyFactor2008(int nGrade, int bKangZhen) {
  switch (nGrade) {
    case 1: return bKangZhen ? 1.15f : 1.35f;
    case 2:
    case 3: return bKangZhen ? 1.0f : 1.2f;
    case 4:
    case 5: return bKangZhen ? 1.0f : 1.15f;
    default: return 1.0f;
  }
}

// ---------------------------------------------------------------- 1996

PJ_BEAM_SG::PJ_BEAM_SG() = default;
PJ_BEAM_SG::~PJ_BEAM_SG() = default;

int PJ_BEAM_SG::if_CJCX() { return PJ_BEAM_OLD::if_CJCX(); }
void PJ_BEAM_SG::Out_CJCX(FILE* f) { PJ_BEAM_OLD::Out_CJCX(f); }
int PJ_BEAM_SG::if_GZPJ() { return PJ_BEAM_OLD::if_GZPJ(); }
void PJ_BEAM_SG::Out_GZPJ(FILE* f) { PJ_BEAM_OLD::Out_GZPJ(f); }
void PJ_BEAM_SG::Re_Ini() { LCHZLJS_SG::Re_Ini(); }

void PJ_BEAM_SG::Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                     BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ) {
  DesignIni<false>(*this, nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal,
                   bMinPJ);
}

void PJ_BEAM_SG::set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen) {
  m_bKangZhen = m_nSeismicGrade == 0 ? 0 : bKangZhen;
  m_fPsi = m_bKangZhen ? 0.85f : 1.0f;
  m_fGamaD = 1.2f;
  DesignForces(*this, m_fPsi * m_fGamaD, M, V, T, b, h, bSpan, zeta);
}

void PJ_BEAM_SG::Bent_DJ() { BentDJ<false>(*this); }
void PJ_BEAM_SG::Bent_SJ() { BentSJ<false>(*this); }
void PJ_BEAM_SG::Sheer() { Shear<false>(*this, m_fGamaD, m_fPsi, 1); }
void PJ_BEAM_SG::Sheer_Twist() { ShearTwist<false>(*this, m_fGamaD, m_fPsi, 1); }

// ---------------------------------------------------------------- 2008

PJ_BEAM_SG2008::PJ_BEAM_SG2008() = default;
PJ_BEAM_SG2008::~PJ_BEAM_SG2008() = default;

int PJ_BEAM_SG2008::if_CJCX() { return PJ_BEAM_OLD::if_CJCX(); }
void PJ_BEAM_SG2008::Out_CJCX(FILE* f) { PJ_BEAM_OLD::Out_CJCX(f); }
int PJ_BEAM_SG2008::if_GZPJ() { return PJ_BEAM_OLD::if_GZPJ(); }
void PJ_BEAM_SG2008::Out_GZPJ(FILE* f) { PJ_BEAM_OLD::Out_GZPJ(f); }
void PJ_BEAM_SG2008::Re_Ini() { LCHZLJS_SG2008::Re_Ini(); }

void PJ_BEAM_SG2008::Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                         BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ) {
  DesignIni<true>(*this, nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal,
                  bMinPJ);
}

void PJ_BEAM_SG2008::set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen,
                               int nGrade) {
  m_bKangZhen = m_nSeismicGrade == 0 ? 0 : bKangZhen;
  m_fK = HydroSafetyFactor2008(nGrade, m_bKangZhen);
  DesignForces(*this, m_fK, M, V, T, b, h, bSpan, zeta);
}

void PJ_BEAM_SG2008::Bent_DJ() { BentDJ<true>(*this); }
void PJ_BEAM_SG2008::Bent_SJ() { BentSJ<true>(*this); }
void PJ_BEAM_SG2008::Sheer() { Shear<true>(*this, 1, 1, m_fK); }
void PJ_BEAM_SG2008::Sheer_Twist() { ShearTwist<true>(*this, 1, 1, m_fK); }
