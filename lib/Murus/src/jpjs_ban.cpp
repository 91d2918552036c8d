// Plate internal forces of anchored building-slope walls.
#include "murus/jpjs_ban.h"

#include <algorithm>
#include <cmath>

#include "codebook/material.h"
#include "drawkit3d/messages.h"
#include "meshx/easy2d_convert.h"
#include "meshx/easy2d_model.h"
#include "murus/jpdtq_gegou.h"

namespace {
constexpr float kTol = 0.00001f;
}

int CJP_Fem_Ban::Clear() {
  delete m_pFem, m_pFem = nullptr;
  delete m_pFemData, m_pFemData = nullptr;
  return 1;
}

int CJP_Fem_Ban::Ini_Geometry() {
  if (auto* g = dynamic_cast<CJPDTQ_GeGou*>(m_pJPDTQ)) {
    m_fKuaDu = g->m_fShuLiangJianJu, m_nKua = g->m_nShuLiangNum - 1;
    m_fXuanZuo = g->m_fZuoXuanL, m_fXuanYou = g->m_fYouXuanL;
    Con_Prop p;
    if (get_rc_property(g->m_Ban.m_PeiJinCS.m_nHntDengJi, &p) && p.Ec > 0) m_fE = p.Ec;
  }
  m_fLen = m_nKua * m_fKuaDu + m_fXuanZuo + m_fXuanYou;
  if (m_fXuanZuo > 0.001f) ++m_nKua;
  if (m_fXuanYou > 0.001f) ++m_nKua;
  return 1;
}

int CJP_Fem_Ban::Gen_FemData() {
  delete m_pFemData;
  m_pFemData = new CFemDataEasy2D;
  CFemDataEasy2D& d = *m_pFemData;
  int id = 0;
  auto node = [&](double x, int fixed) {
    auto* n = new CJsNode;
    n->m_nID = ++id, n->m_fx = x, n->m_fy = 0;
    // The strip rests on the beams: held against deflection, free to rotate over them.
    if (fixed) n->m_eYS[0] = 2;
    d.m_cNode.push_back(n);
  };
  const bool left = m_fXuanZuo > 0.001f, right = m_fXuanYou > 0.001f;
  const int spans = m_nKua - (left ? 1 : 0) - (right ? 1 : 0);
  double x = 0;
  if (left) node(0, 0), x = m_fXuanZuo;
  for (int i = 0; i <= spans; ++i) node(x, 1), x += i < spans ? m_fKuaDu : 0;
  if (right) node(x + m_fXuanYou, 0);
  const int nLines = static_cast<int>(d.m_cNode.size()) - 1;
  for (int i = 1; i <= nLines; ++i) {
    auto* l = new CJsLine;
    l->m_nID = i, l->m_nNodeID[0] = i, l->m_nNodeID[1] = i + 1;
    d.m_cLine.push_back(l);
    auto* m = new CJsLineGouJian;
    m->m_nID = i, m->m_nJsLineID = i;
    m->m_fA = m_fHou * 1.0, m->m_fIy = 1.0 * m_fHou * m_fHou * m_fHou / 12, m->m_fIt = 0.00001;
    m->m_fE = m_fE, m->m_fG = 0.2 * m_fE;
    // A uniform load over the member, in the record's layout of the easy model (P1 at [1]).
    auto* q = new CJsLineLoad;
    q->m_nID = i, q->m_nGongKuangHao = 1, q->m_nType = 2, q->m_fP[1] = -m_dQ;
    m->m_cLoad.push_back(q);
    d.m_cLineGJ.push_back(m);
  }
  m_nKua = nLines;
  return 1;
}

int CJP_Fem_Ban::FemJiSuan() {
  if (!m_pFemData) return 0;
  delete m_pFem;
  m_pFem = new CFemEasyH2D;
  m_pFem->m_pEasyData = m_pFemData;
  m_pFem->m_nLoadCaseNum = 1;
  if (m_pFem->FillFemData() != 1) return 0;
  if (m_pFem->Calculate() != 1) return 0;
  m_pFem->Out_Disp(m_dFactor);
  return 1;
}

int CJP_Fem_Ban::JiSuan() {
  Ini_Geometry();
  if (m_nKua < 1 || !(m_fKuaDu > kTol) || !(m_fHou > kTol)) return 0;
  return Gen_FemData() && FemJiSuan() ? 1 : 0;
}

int CJP_Fem_Ban::Get_MaxNeiLi(float& M1, float& M2, float& V, float& R) {
  M1 = M2 = V = R = 0;
  if (!m_pFemData || !m_pFem) return 0;
  // Enough points along every element that the span moment is not missed between them.
  for (CJsLineGouJian* m : m_pFemData->m_cLineGJ)
    for (int k = 0; k <= kSamples; ++k) {
      double out[3];
      if (!m->GetMidNeiLi(out, static_cast<double>(k) / kSamples)) continue;
      const float Mo = static_cast<float>(out[2]), Vo = static_cast<float>(out[0]);
      if (Mo > 0.00001f) M1 = std::max(M1, Mo);
      if (Mo < -0.00001f) M2 = std::min(M2, Mo);
      V = std::max(V, std::fabs(Vo));
    }
  for (int i = 1; i <= static_cast<int>(m_pFemData->m_cNode.size()); ++i) {
    double r[6] = {};
    if (m_pFem->GetNodeZhiFanLi(i, r)) R = std::max(R, static_cast<float>(std::fabs(r[0])));
  }
  return 1;
}

int CJPDTQ_BanJiSuan::Cal_Ban_LxL(float t, float q, float& M1, float& M2, float& V, float& R) {
  m_FemBan.m_pJPDTQ = m_pJPDTQ, m_FemBan.m_fHou = t, m_FemBan.m_dQ = q;
  M1 = M2 = V = R = 0;
  // A strip that cannot be solved has no forces: the engineer is told, as the kind's book shows zeros.
  if (!m_FemBan.JiSuan()) {
    tell_error(1, "板条计算模型无法求解，板的内力无法计算。");
    return 0;
  }
  return m_FemBan.Get_MaxNeiLi(M1, M2, V, R);
}

void CJPDTQ_BanJiSuan::Cal_Ban_JianZhi(float l, float q, float& M, float& V, float& R) {
  M = q * l * l / 8, V = R = q * l / 2;
}

int CJPDTQ_BanJiSuan::Cal_HuBan(int twoHinged, float l, float f, float q, float t, float r[9]) {
  constexpr float kHalfPi = 1.5707964f;
  if (!(l > 0) || !(f > 0)) {
    tell_error(1, "拱板矢高或跨度不大于0，不能按拱计算。");
    return 0;
  }
  float H = 0, A1 = 0, k = 1;
  const float rho = f / l;
  if (twoHinged) {
    // The coefficients cancel to a few digits on a shallow arch: they are formed in double.
    const double rr = rho, p0 = std::asin(std::min(4 * rr / (4 * rr * rr + 1), 1.0)), a = 4 * rr, g = 1 - 4 * rr * rr,
                 c = 1 + 4 * rr * rr;
    const double I = (a * a + 3 * g * g) * p0 - 3 * a * g;
    A1 = static_cast<float>((p0 * g * (g * g - a * a) + a * (4 * a * a / 3 - g * g)) / (16 * I));
    const double tt = t / 1000.0;
    const double K = (p0 + a * g / (c * c)) * std::pow(a, 4.0) / (4 * I) * (tt * tt / 12) / (double(f) * f);
    k = static_cast<float>(1 / (1 + K));
    H = A1 * k * q * l * l / f;
    m_fGongH = H;
  } else {
    r[0] = q * l * l / 8;
  }
  const float R = (f * f + l * l / 4) / (2 * f);
  if (R + 0.000001f < f) {
    r[0] = R;
    return 0;
  }
  // A rise a hair above the radius is a semicircle, which springs from the horizontal.
  const float p0 = R - f > 0 ? std::atan(0.5f * l / (R - f)) : kHalfPi, ps = kHalfPi - p0, dphi = p0 / 1000;
  float Mmax = 0, Qmax = 0, Nmax = 0, aM = ps, aQ = ps, NatQ = 0, QatN = 0;
  for (float phi = ps; twoHinged ? phi <= kHalfPi : phi < kHalfPi; phi += dphi) {
    const float x = R * std::cos(ps) - R * std::cos(phi), V = q * l / 2 - q * x;
    float M = 0, N, Q;
    if (twoHinged) {
      const float y = R * std::sin(phi) - R * std::sin(ps);
      M = q * x * x / 2 + H * y - q * l / 2 * x;
      N = V * std::cos(phi) + H * std::sin(phi), Q = V * std::sin(phi) - H * std::cos(phi);
    } else {
      N = V * std::cos(phi), Q = V * std::sin(phi);
    }
    if (std::fabs(M) > Mmax) Mmax = std::fabs(M), aM = phi;
    if (std::fabs(Q) > Qmax) Qmax = std::fabs(Q), aQ = phi, NatQ = N;
    if (std::fabs(N) > Nmax) Nmax = std::fabs(N), QatN = Q;
    // On a very flat arch the step is below the angle's resolution: the scan would never end.
    if (phi + dphi == phi) break;
  }
  if (twoHinged) {
    r[0] = Mmax, r[1] = Qmax, r[2] = Nmax, r[3] = rho, r[4] = A1, r[5] = k, r[6] = H, r[7] = aM, r[8] = aQ;
  } else {
    r[1] = Qmax, r[2] = Nmax, r[3] = Qmax, r[4] = NatQ, r[5] = Nmax, r[6] = QatN, r[7] = aQ, r[8] = aQ;
  }
  return 1;
}
