// The reinforced-concrete members of cantilever and counterfort walls: toe and
// heel slabs as cantilevers under the base pressure less their own weight and
// the soil on them, and the stem at the model's section depths, with their
// worst-case summaries.
#include <algorithm>
#include <cmath>
#include <vector>

#include "murus/jpdtq.h"
#include "murus/jpjs_zhongli.h"
#include "murus/tuyali.h"
#include "rebarc/WallCheck.h"

namespace {
constexpr float kTol = 0.00001f;

CJPDTQ_XuanBi_Base* X(CJPDTQ_Base* m) { return static_cast<CJPDTQ_XuanBi_Base*>(m); }

// A line load along a slab by its ordinates (x, p), linear between them.
struct Load {
  std::vector<float> x, p;
  void Add(float a, float q) { x.push_back(a), p.push_back(q); }
  float Sum() const {
    float s = 0;
    for (size_t i = 0; i + 1 < x.size(); ++i) s += (p[i] + p[i + 1]) / 2 * (x[i + 1] - x[i]);
    return s;
  }
  // Moment about x0 of the load, positive for a load beyond x0 in the direction of x.
  float Moment(CDTQ_JiSuan& j, float x0) const {
    float s = 0;
    for (size_t i = 0; i + 1 < x.size(); ++i) s += j.TiXingWanJu(p[i], x[i], p[i + 1], x[i + 1], x0);
    return s;
  }
};

// Force and moment about a section at depth d of the water at level L (from the wall top, up
// positive) pressing on the back between depths a and b, only where the back is under it.
void WaterOnBack(float L, float a, float b, float d, float& V, float& M) {
  a = std::max(a, -L), b = std::min(b, d);
  if (b <= a) return;
  // With u the head at a depth and D the head at the section, 10·u·(D − u) integrated over u.
  const float D = L + d, ua = L + a, ub = L + b;
  V += 10 * (ub * ub - ua * ua) / 2;
  M += 10 * (D * (ub * ub - ua * ua) / 2 - (ub * ub * ub - ua * ua * ua) / 3);
}
}  // namespace

namespace {
// The section objects of a slab or stem of model m, set up for the combination.
struct Member {
  float as;
  int grade, idx, barMain, barShear;
  float d, wLimit;
  int quake;
  explicit Member(CJPDTQ_Base* m, int q) {
    CJPDTQ_XuanBi_Base* w = X(m);
    as = w->m_fAs / 1000, grade = w->m_nHntGrade, idx = (grade - 15) / 5;
    barMain = w->m_nZongJinGrade, barShear = w->m_nGuJinGrade, d = w->m_fZongJinD;
    wLimit = w->m_nFlagC ? w->m_fValueD : -1.0f;
    quake = q;
  }
  template <class PJ>
  void Prepare(PJ& s) const {
    s.m_fD = d, s.m_fWLimit = wLimit, s.m_nKangZhen = quake;
  }
};
}  // namespace

// ---------------------------------------------------------------- slabs

int CJPDTQ_JiSuan_ZhongLi::QiangZhi_YanSuan(CJPDTQ_Base* m) {
  CJPDTQ_XuanBi_Base* w = X(m);
  const int s = std::clamp(m_nCurGK, 0, kGK - 1);
  m_Zhi[s][0] = m_Zhi[s][1] = BanRes();
  const float Lt = w->m_fDL;
  m_fZhiM1 = m_fZhiM1k = 0;
  if (Lt < kTol) {
    Out("\t\001" "06墙趾板悬挑长度过小，程序不进行墙趾板强度计算！");
    return 1;
  }
  int n = 0;
  LiXi_JiSuan(m, n, nullptr);
  const bool haunch = (w->m_nJiaYe == 1 || w->m_nJiaYe == 3) && w->m_fYB1 > 0.001f;
  const float at = haunch ? w->m_fYB1 : 0, ct = haunch ? w->m_fYH1 : 0;
  Pressures pd, pk;
  if (!BasePressures(m, Lt, Lt + at, pd, pk)) return 0;
  // The slab tops stand level at their heights above the toe end's bottom; an inclined base
  // drops the bottom under them, so the slab is thicker at its root than its heights say.
  float dh[5] = {};
  w->GetDH_QingXie(dh);
  const float te = w->m_fDH0, tr = w->m_fDH, e = m->m_fMaiShen, gc = w->m_fGamaQiang, gs = m->m_fDiJi_Gama;
  const float hRoot = tr + dh[0], hHaunch = tr + ct + dh[1];
  const Member mb(m, m->HaveDiZhenLi() && m_bZH_DiZhen);
  auto root = [&](float L, BanRes& r) {
    // Loads from the toe end (x = 0) to the root at L: ground pressure up, slab and soil down.
    Load up, up_k, slab, soil;
    up.Add(0, pd.toe), up.Add(L, L > Lt + kTol ? pd.at2 : pd.at1);
    up_k.Add(0, pk.toe), up_k.Add(L, L > Lt + kTol ? pk.at2 : pk.at1);
    slab.Add(0, te * gc), slab.Add(Lt, hRoot * gc);
    soil.Add(0, std::max(e - te, 0.0f) * gs), soil.Add(Lt, std::max(e - tr, 0.0f) * gs);
    if (L > Lt + kTol) slab.Add(L, hHaunch * gc), soil.Add(L, std::max(e - tr - ct, 0.0f) * gs);
    const float fw = m_bZH_QiangZhong ? 1.0f : 0.0f, fs = m_bZH_TianTu ? 1.0f : 0.0f;
    float M = -up.Moment(*this, L) + slab.Moment(*this, L) * fw * m_fFX_QiangZhong +
              soil.Moment(*this, L) * fs * m_fFX_TianTu;
    float V = up.Sum() - slab.Sum() * fw * m_fFX_QiangZhong - soil.Sum() * fs * m_fFX_TianTu;
    float Mk = -up_k.Moment(*this, L) + slab.Moment(*this, L) * fw + soil.Moment(*this, L) * fs;
    V = std::fabs(V);
    if (L <= Lt + kTol) m_fZhiM1 = M, m_fZhiM1k = Mk;
    DesignRect(m, L > Lt + kTol ? hHaunch : hRoot, M, V, Mk, 0, mb.quake, r);
  };
  Out("  [趾板根部]\n");
  root(Lt, m_Zhi[s][0]);
  if (haunch) {
    Out("  [加腋根部]\n");
    root(Lt + at, m_Zhi[s][1]);
  }
  Out("\n");
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::QiangZhong_YanSuan(CJPDTQ_Base* m) {
  CJPDTQ_XuanBi_Base* w = X(m);
  const int s = std::clamp(m_nCurGK, 0, kGK - 1);
  m_Zhong[s][0] = m_Zhong[s][1] = BanRes();
  const float Lh = w->m_fDL1;
  if (Lh < kTol) {
    Out("\t\001" "06墙踵板长度过小，程序不进行墙踵板强度计算！\n");
    return 1;
  }
  int n = 0;
  LiXi_JiSuan(m, n, nullptr);
  const bool haunch = (w->m_nJiaYe == 2 || w->m_nJiaYe == 3) && w->m_fYB2 > 0.001f;
  const float ah = haunch ? w->m_fYB2 : 0, ch = haunch ? w->m_fYH2 : 0;
  const float B = m_fQiangDi_B, x1 = B - Lh, x2 = B - Lh - ah;
  Pressures pd, pk;
  if (!BasePressures(m, x1, x2, pd, pk)) return 0;
  // As under the toe slab, the inclined base thickens the heel slab below its level top.
  float dh[5] = {};
  w->GetDH_QingXie(dh);
  const float hr = w->m_fDH1 + dh[2], hh = w->m_fDH1 + ch + dh[3], he = w->m_fDH2 + dh[4], gc = w->m_fGamaQiang;
  const Member mb(m, m->HaveDiZhenLi() && m_bZH_DiZhen);
  const bool vertical = m_nTuYaLiFangFa == 1 || m_nTuYaLiFangFa == 2 || m_nTuYaLiFangFa == 4;
  auto root = [&](float xr, bool atHaunch, BanRes& r) {
    // Loads from the root (x = xr from the toe) to the heel end at B.
    Load up, up_k, slab;
    up.Add(xr, atHaunch ? pd.at2 : pd.at1), up.Add(B, pd.heel);
    up_k.Add(xr, atHaunch ? pk.at2 : pk.at1), up_k.Add(B, pk.heel);
    if (atHaunch) slab.Add(xr, hh * gc);
    slab.Add(x1, hr * gc), slab.Add(B, he * gc);
    const float L = B - xr;
    const float Ws = atHaunch ? m_fWs1 : m_fWs1b, xs = (atHaunch ? m_fXs1 : m_fXs1b) - m_fQiangDi_X2 - xr;
    const float aE = std::clamp(vertical ? L : m_fZx - m_fQiangDi_X2 - xr, 0.0f, L);
    const float fw = m_bZH_QiangZhong ? 1.0f : 0.0f, fs = m_bZH_TianTu ? 1.0f : 0.0f,
                fe = m_bZH_TuYaLi ? 1.0f : 0.0f;
    auto net = [&](const Load& p, float gW, float gS, float gE) {
      return p.Moment(*this, xr) - slab.Moment(*this, xr) * fw * gW - Ws * std::clamp(xs, 0.0f, L) * fs * gS -
             m_fEy * aE * fe * gE;
    };
    const float M = -net(up, m_fFX_QiangZhong, m_fFX_TianTu, m_fFX_TuYaLi), Mk = -net(up_k, 1, 1, 1);
    const float V = std::fabs(up.Sum() - slab.Sum() * fw * m_fFX_QiangZhong - Ws * fs * m_fFX_TianTu -
                              m_fEy * fe * m_fFX_TuYaLi);
    DesignRect(m, atHaunch ? hh : hr, M, V, Mk, 0, mb.quake, r);
  };
  Out("  [踵板根部]\n");
  root(x1, false, m_Zhong[s][0]);
  if (haunch) {
    Out("  [加腋根部]\n");
    root(x2, true, m_Zhong[s][1]);
  }
  Out("\n");
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::BasePressures(CJPDTQ_Base* m, float x1, float x2, Pressures& pd, Pressures& pk) {
  float N, M, H, sx, lb, lf;
  Get_W_and_M(m, 0, 0, N, M, H, 1, 0);
  Get_W_and_M_FuJia(m, 0, 0, N, M, H, 1, 0);
  // A resultant outside the base leaves no pressure under it to design a slab for: the pressure
  // formula would give one of the wrong sign, and the slab's design would stand on nothing.
  if (N > 0 && (M / N < 0 || M / N > m_fQiangDi_B)) {
    Out("\t\001" "06严重不合理：合力作用点超出基础范围，基底压力没有意义，不进行板的强度计算!\n");
    return 0;
  }
  if (!Get_JiDi_sigma123(N, M, m_fQiangDi_B, x1, pd.toe, pd.heel, pd.at1, lb, lf)) return 0;
  Get_JiDi_sigma123(N, M, m_fQiangDi_B, x2, pd.toe, pd.heel, pd.at2, lb, lf);
  Get_W_and_M(m, 0, 0, N, M, H, 0, 1);
  Get_W_and_M_FuJia(m, 0, 0, N, M, H, 0, 1);
  if (!Get_JiDi_sigma123(N, M, m_fQiangDi_B, x1, pk.toe, pk.heel, pk.at1, lb, lf)) return 0;
  Get_JiDi_sigma123(N, M, m_fQiangDi_B, x2, pk.toe, pk.heel, pk.at2, lb, lf);
  (void)sx;
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::DesignRect(CJPDTQ_Base* m, float h, float M, float V, float Mk, float angle, int quake,
                                      BanRes& r, int shearBar, float* bending) {
  const Member mb(m, quake);
  // In an earthquake combination the design forces carry no importance factor and no crack
  // width is asked for.
  if (quake) Mk = 0;
  else M *= m->m_fZhongYaoXing, V *= m->m_fZhongYaoXing;
  DTQ_PJ sec;
  mb.Prepare(sec);
  sec.m_bBan = 1;
  float As = 0;
  PeiJin(sec, mb.as, 1, h, V, M, 0, Mk, mb.idx, mb.barMain, shearBar < 0 ? mb.barShear : shearBar, 1, As, angle);
  r.M = M, r.As = As, r.V = V, r.Vu = Vc(mb.grade, 1, h, mb.as), r.w = sec.m_fW;
  if (bending) *bending = sec.m_fAsWan;
  return 1;
}

// ---------------------------------------------------------------- counterfort heel slab and panel

int CJPDTQ_JiSuan_FB::QiangZhong_YanSuan(CJPDTQ_Base* m) {
  CJPDTQ_XuanBi_Base* w = X(m);
  const int s = std::clamp(m_nCurGK, 0, kGK - 1);
  m_Zhong[s][0] = m_Zhong[s][1] = BanRes();
  m_bZhong_OK[s] = 0;
  const float L3 = w->m_fDL1;
  if (L3 < kTol) {
    Out("\t\001" "06墙踵板长度过小，程序不进行墙踵板强度计算！\n");
    return 1;
  }
  int n = 0;
  LiXi_JiSuan(m, n, nullptr);
  Pressures pd, pk;
  if (!BasePressures(m, m_fQiangDi_B, m_fQiangDi_B, pd, pk)) return 0;
  float sv = 0;
  if (m_bZH_TuYaLi) {
    int np = 0;
    float z[kMaxTYL], pa[kMaxTYL], pb[kMaxTYL];
    FengBu_TuYaLi(2, np, z, pa, pb, 0, L3, m);
    if (np > 0) sv = pa[np - 1];
  }
  float dh[5] = {};
  w->GetDH_QingXie(dh);
  const float t = w->m_fDH, h = t + dh[1], t2 = t + dh[3], l = w->m_fFuBiJianJu - w->m_fFuBiHou, gc = w->m_fGamaQiang;
  const float fw = m_bZH_QiangZhong ? 1.0f : 0.0f, fs = m_bZH_TianTu ? 1.0f : 0.0f;
  // Net downward load on the slab between the ribs: its weight, the soil and the vertical
  // pressure on it, less the ground pressure under the heel, plus the share of the toe moment.
  const float q = -pd.heel + t2 * gc * m_fFX_QiangZhong * fw + sv * m_fFX_TuYaLi + m_fWs1 / L3 * m_fFX_TianTu * fs +
                  2.4f * m_fZhiM1 / (L3 * L3);
  const float qk = -pk.heel + t2 * gc * fw + sv + m_fWs1 / L3 * fs + 2.4f * m_fZhiM1k / (L3 * L3);
  const bool quake = m->HaveDiZhenLi() && m_bZH_DiZhen;
  // The slab between the ribs carries its shear on the plain bar grade, not on the stirrups the
  // model gives its other members.
  constexpr int kPlainBar = 1;
  Out("  [支座] \n");
  DesignRect(m, h, q * l * l / 12, std::fabs(q * l / 2), qk * l * l / 12, 0, quake, m_Zhong[s][0], kPlainBar,
             &m_fZhong_As_Zhi);
  Out("  [跨中] \n");
  DesignRect(m, h, q * l * l / 20, 0, qk * l * l / 20, 0, quake, m_Zhong[s][1], kPlainBar, &m_fZhong_As_Kua);
  Out("\n");
  // A shear or crack shortfall shows in the section's own lines; it does not fail the slab.
  m_bZhong_OK[s] = 1;
  return m_bZhong_OK[s];
}

int CJPDTQ_JiSuan_FB::Out_Result_Worst_QiangZhong(CRTF* rtf) {
  const WorstBook book(*this, rtf);
  int ok = 0;
  if (X(m_pJPDTQ)->m_fDL1 <= kTol) {
    Out("\t\001" "06墙踵板悬挑长度过小，程序不进行墙踵板强度计算!\n");
  } else {
    Out("  [支座]\n");
    Out_Worst_Ban(&m_Zhong[0][0], 2, true);
    Out("  [跨中]\n");
    Out_Worst_Ban(&m_Zhong[0][1], 2, false, false);
    ok = 1;
  }
  return ok;
}

int CJPDTQ_JiSuan_ZhongLi::MianBan_YanSuan(CJPDTQ_Base* m) {
  CJPDTQ_XuanBi_Base* w = X(m);
  const int s = std::clamp(m_nCurGK, 0, kGK - 1);
  for (BanRes& r : m_MB[s]) r = BanRes();
  int n = 0;
  LiXi_JiSuan(m, n, nullptr);
  const float l0 = w->m_fFuBiJianJu - w->m_fFuBiHou, H = w->m_fH, Hp = H - w->m_fDH, h = w->m_fB;
  float top = 0, bottom = 0;
  if (m_bZH_TuYaLi) top = Get_Sigma_TYL(1, 0, m), bottom = Get_Sigma_TYL(1, Hp, m);
  float topD = top * m_fFX_TuYaLi, botD = bottom * m_fFX_TuYaLi;
  if (m_bZH_ShuiYaLi && H > kTol && Hp > kTol) {
    const float pw = 2 * (Hp / H) * (Hp / H) * -m_ShuiBei[kPx] / Hp;
    bottom += pw, botD += pw * m_fFX_ShuiYaLi;
  }
  const float qd = (topD + botD) / 2, qk = (top + bottom) / 2;
  Out("\t替代土压力图形中，面板的设计法向应力 = %.3f(kPa)\n", qd);
  Out("\t替代土压力图形中，面板的设计法向应力(标准值) = %.3f(kPa)\n", qk);
  const bool quake = m->HaveDiZhenLi() && m_bZH_DiZhen;
  Out("  [水平向强度验算]\n");
  Out("  净跨长为%.3f(m)\n", l0);
  Out("    [支座]\n");
  DesignRect(m, h, qd * l0 * l0 / 12, std::fabs(qd * l0 / 2), qk * l0 * l0 / 12, 0, quake, m_MB[s][0]);
  Out("    [跨中]\n");
  DesignRect(m, h, qd * l0 * l0 / 20, 0, qk * l0 * l0 / 20, 0, quake, m_MB[s][1]);
  Out("  [竖向强度验算]\n");
  Out("    [墙面侧]\n");
  DesignRect(m, h, 0.03f * botD * Hp * l0 / 4, 0, 0.03f * bottom * Hp * l0 / 4, 0, quake, m_MB[s][2]);
  Out("    [墙背侧]\n");
  DesignRect(m, h, 0.03f * botD * Hp * l0, 0, 0.03f * bottom * Hp * l0, 0, quake, m_MB[s][3]);
  Out("\n");
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::Out_Result_Worst_MianBan(CRTF* rtf) {
  const WorstBook book(*this, rtf);
  WorstLabels support, span, face, back;
  support.asHead = "\t支座截面抗弯配筋面积最大值结果：%s\n", support.asLine = "\t支座截面配筋面积：As = %.0f(mm^2~)\n";
  support.crackHead = "\t支座裂缝最不利结果：%s\n";
  span.asHead = "\t跨中截面抗弯配筋面积最大值结果：%s\n", span.asLine = "\t跨中截面配筋面积：As = %.0f(mm^2~)\n";
  span.crackHead = "\t跨中裂缝最不利结果：%s\n";
  face.asHead = back.asHead = "\t截面配筋面积最大值结果：%s\n";
  face.moment = true;
  back.asLine = "\t截面配筋面积：As = %.0f(mm^2~)\n";
  // A panel's crack width is named only above a hair below zero.
  for (WorstLabels* l : {&support, &span, &face, &back}) l->crackStart = -0.00001f;
  Out("  [水平向强度验算]\n");
  Out("\t[支座]\n");
  Out_Worst_Ban(&m_MB[0][0], 4, true, true, support);
  Out("\t[跨中]\n");
  Out_Worst_Ban(&m_MB[0][1], 4, false, false, span);
  Out("  [竖向强度验算]\n");
  Out("\t[墙面侧]\n");
  Out_Worst_Ban(&m_MB[0][2], 4, false, false, face);
  Out("\t[墙背侧]\n");
  Out_Worst_Ban(&m_MB[0][3], 4, false, false, back);
  return 1;
}

// ---------------------------------------------------------------- stem sections

int CJPDTQ_JiSuan_ZhongLi::JieMian_YanSuan(CJPDTQ_Base* m, float d, int j) {
  CJPDTQ_XuanBi_Base* w = X(m);
  const int s = std::clamp(m_nCurGK, 0, kGK - 1), k = std::clamp(j, 0, kJMXB - 1);
  w->Check_XieTiaoXing();
  float xb, xf;
  const float h = w->Get_B(d, xb, xf);
  const float G = m->m_nType == 6 ? w->m_fFuBiJianJu : 1.0f;
  const float H = w->m_fH;
  float V = 0, M = 0, Mk = 0;
  if (m_bZH_TuYaLi) {
    const float R = TuYaLi_HeLi(1, 0, H, 0, d, m), Mo = TuYaLi_WanJu(1, 0, H, 0, d, d, m);
    V = std::fabs(R) * m_fFX_TuYaLi, M = std::fabs(Mo) * m_fFX_TuYaLi, Mk = std::fabs(Mo);
  }
  const bool quake = m->HaveDiZhenLi() && m_bZH_DiZhen;
  if (quake) {
    int n = 0;
    LiXi_JiSuan(m, n, nullptr);
    m_fWs1 = m_fW_DZ = 0;
    float F, Fv, x, y;
    Get_Force_DiZhen(m, d, F, Fv, x, y);
    Out("\t验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", F, -y);
    Mk += (d + y) * F, M += (d + y) * F * m_fFX_DiZhen, V += F * m_fFX_DiZhen;
  }
  if (m_bZH_ShuiYaLi) {
    float Mw, Vw;
    Get_WanJu_JianLi_Shui(m, d, Mw, Vw);
    const bool soilHolds = Murus_SoilHoldsBackWater(*m);
    const float yb = murus::ShuiWei_Nei(*m), yf = murus::ShuiWei_Wai(*m), d0 = m->m_fPoQiShenDu;
    if (m->IsJinShui() && m->m_bPoQiQiangBei && d0 > 0) {
      // The stem's back above a lower soil surface stands in the open, as in the wall's own water:
      // face-side water over the top stands there too, and that part holds the higher level. Only
      // the water below the surface is in the saturated soil's pressure.
      const float open = yf > 0 ? std::max(yf, yb) : yb;
      float Vo = 0, Mo = 0, Vl = 0, Ml = 0;
      WaterOnBack(open, 0, d0, d, Vo, Mo), WaterOnBack(yb, 0, d0, d, Vl, Ml);
      Mw += Mo - Ml, Vw += Vo - Vl;
      if (soilHolds) {
        float Vs = 0, Ms = 0;
        WaterOnBack(yb, d0, d, d, Vs, Ms);
        Mw -= Ms, Vw -= Vs;
      }
    } else if (soilHolds) {
      // The back-side head above the section is in the saturated soil's pressure already; only
      // the face-side water is left to act on the stem.
      const float hb = yb + d;
      if (hb >= 0) {
        const float Vb = 10 * hb * hb / 2;
        Mw -= hb * Vb / 3, Vw -= Vb;
      }
    }
    Mk += Mw, M += Mw * m_fFX_ShuiYaLi, V += Vw * m_fFX_ShuiYaLi;
  }
  {
    const float xm = (xb + xf) / 2;
    float r0, o0, r1, o1, hx, hy;
    m->GetFuJiaLi_QingFu(m_nCurGK, xm, -d, r0, o0, -d, 0, 0);
    m->GetFuJiaLi_QingFu(m_nCurGK, xm, -d, r1, o1, -d, 1, 0);
    m->GetFuJiaLi_HuaYi(m_nCurGK, hx, hy, -d, 1, 0);
    Mk += o0 - r0, M += o1 - r1, V += hx;
  }
  V *= G, M *= G, Mk *= G;
  BanRes& r = m_JMXB[s][k];
  if (m->m_nType == 6) {
    const Member mb(m, quake);
    if (quake) Mk = 0;
    else M *= m->m_fZhongYaoXing, V *= m->m_fZhongYaoXing;
    float hT = 0, bT = 0;
    w->Get_H_T(d, hT, bT);
    DTQ_PJ_I sec;
    mb.Prepare(sec);
    float As = 0;
    // The rib is the web, the face plate between ribs its flange.
    PeiJin(sec, mb.as, w->m_fFuBiHou, hT, bT, w->m_fB, std::fabs(V), std::fabs(M), 0, std::fabs(Mk),
           mb.idx, mb.barMain, mb.barShear, 1, As, w->Get_Sita_GangJin(d));
    r.M = M, r.As = As, r.V = V, r.Vu = sec.m_fAv, r.w = sec.m_fW;
  } else {
    DesignRect(m, h, std::fabs(M), std::fabs(V), std::fabs(Mk), w->Get_Sita_GangJin(d), quake, r);
  }
  return 1;
}

// ---------------------------------------------------------------- worst case

namespace {
CString Named(const CJPDTQ_Base* m, int i) {
  return CStringFormat("组合%d(%s)", i + 1, m->m_ZuHe[i].m_strZuHeMing.GetString());
}
}  // namespace

int CJPDTQ_JiSuan_ZhongLi::Out_Worst_Ban(const BanRes* rows, int stride, bool shearCapacity, bool shear) {
  return Out_Worst_Ban(rows, stride, shearCapacity, shear, WorstLabels());
}

int CJPDTQ_JiSuan_ZhongLi::Out_Worst_Ban(const BanRes* rows, int stride, bool shearCapacity, bool shear,
                                         const WorstLabels& labels) {
  const CJPDTQ_Base* m = m_pJPDTQ;
  float key[kGK];
  for (int i = 0; i < m_nZuHe; ++i) key[i] = rows[i * stride].As;
  int w = Worst(m_nZuHe, key, false, kWorstStart);
  Out(labels.asHead, Named(m, w).GetString());
  if (labels.moment) Out("\t最大正弯矩：M = %.3f(kN-m/m)\n", rows[w * stride].M);
  else Out(labels.asLine, rows[w * stride].As);
  Out("\n");
  if (shear && shearCapacity) {
    for (int i = 0; i < m_nZuHe; ++i) key[i] = rows[i * stride].V - rows[i * stride].Vu;
    w = Worst(m_nZuHe, key, false, kWorstStart);
    const BanRes& r = rows[w * stride];
    Out("\t截面抗剪承载力验算最不利为：%s\n", Named(m, w).GetString());
    if (r.V > r.Vu) Out("\t\001" "06混凝土截面抗剪承载力不满足要求：%.3f(kN) > 0.7β`h~f`t~bh`0~ = %.3f(kN)\n", r.V, r.Vu);
    else Out("\t\001" "02混凝土截面抗剪承载力满足要求：%.3f(kN) ≤ 0.7β`h~f`t~bh`0~ = %.3f(kN)\n", r.V, r.Vu);
  } else if (shear) {
    for (int i = 0; i < m_nZuHe; ++i) key[i] = rows[i * stride].Vu;
    w = Worst(m_nZuHe, key, false, kWorstStart);
    Out("\t抗剪配筋面积最大值结果：%s\n", Named(m, w).GetString());
    Out("\t配筋面积：Av = %.3f(mm^2~/m)\n", rows[w * stride].Vu);
  }
  if (shear) Out("\n");
  if (X(m_pJPDTQ)->m_nFlagC) {
    for (int i = 0; i < m_nZuHe; ++i) key[i] = rows[i * stride].w;
    w = Worst(m_nZuHe, key, false, labels.crackStart);
    Out(labels.crackHead, Named(m, w).GetString());
    Out("\t裂缝宽度：w = %.3f(mm)\n", rows[w * stride].w);
    Out("\n");
  }
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::Out_Result_Worst_QiangZhi(CRTF* rtf) {
  const WorstBook book(*this, rtf);
  CJPDTQ_XuanBi_Base* w = X(m_pJPDTQ);
  if (w->m_fDL <= kTol) {
    Out("\t\001" "06墙趾板悬挑长度过小，程序不进行墙趾板强度计算!\n");
    return 0;
  }
  Out("  [趾板根部]\n");
  Out_Worst_Ban(&m_Zhi[0][0], 2, true);
  if (w->m_nJiaYe == 1 || (w->m_nJiaYe == 3 && w->m_fYH1 > 0.001f)) {
    Out("  [加腋根部]\n");
    Out_Worst_Ban(&m_Zhi[0][1], 2, true);
  }
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::Out_Result_Worst_QiangZhong(CRTF* rtf) {
  const WorstBook book(*this, rtf);
  CJPDTQ_XuanBi_Base* w = X(m_pJPDTQ);
  int ok = 0;
  if (w->m_fDL1 <= kTol) {
    Out("\t\001" "06墙踵板悬挑长度过小，程序不进行墙踵板强度计算!\n");
  } else {
    Out("  [踵板根部]\n");
    Out_Worst_Ban(&m_Zhong[0][0], 2, true);
    if ((w->m_nJiaYe == 2 || w->m_nJiaYe == 3) && w->m_fYB2 > 0.001f) {
      Out("  [加腋根部]\n");
      Out_Worst_Ban(&m_Zhong[0][1], 2, true);
    }
    ok = 1;
  }
  return ok;
}

int CJPDTQ_JiSuan_ZhongLi::Out_Result_Worst_JieMian_XBFB(CRTF* rtf) {
  const WorstBook book(*this, rtf);
  float depth[kJMXB];
  const int n = std::clamp(m_pJPDTQ->GetSection(depth), 0, kJMXB);
  for (int j = 0; j < n; ++j) {
    Out("  [距离墙顶 %.3f(m)处]\n", depth[j]);
    Out_Worst_Ban(&m_JMXB[0][j], kJMXB, m_pJPDTQ->m_nType != 6);
  }
  return 1;
}
