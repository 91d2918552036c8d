// Formula-method pressures of the building-slope code and rock pressures.
#include "murus/gongshifa.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {
constexpr float kDeg = 0.017453292f;
float Floor(float d) { return std::fabs(d) < 0.00001f ? 0.00001f : d; }
float FloorKa(float k) { return k < 0.00001f ? 0.0000001f : k; }

// Below this |sin(α + β − φ − δ)| the bracket of the code's Ka is a difference
// of nearly equal terms that vanishes with the square of the sine, so single
// precision leaves mostly rounding noise, and exactly 0/0 at coincidence.
constexpr float kKaNearSingular = 0.035f;

// The code's Ka with the bracket rationalised: B − 2√(A1·A2) =
// (B² − 4·A1·A2) / (B + 2√(A1·A2)), and the numerator carries the factor
// sin²(α + β − φ − δ) exactly, which cancels against the denominator. What
// remains is the same function without the removable singularity, i.e. the
// limit the formula tends to as the planes coincide.
float KaAtCoincidentPlanes(double a, double b, double f, double d, double rou, double Kq, double eta, double A1,
                           double A2) {
  const double E = eta * std::sin(a) * std::cos(f) * std::cos(rou);
  const double B = Kq * (std::sin(a + b) * std::sin(a - d - rou) + std::sin(f + d) * std::sin(f - b - rou)) +
                   2 * E * std::cos(a + b - f - d);
  const double k = std::sin(a + f - rou);
  const double reduced = Kq * Kq * k * k + 4 * E * Kq * std::cos(a + f - rou) - 4 * E * E;
  const double below = B + 2 * std::sqrt(A1) * std::sqrt(A2);
  const double front = std::cos(rou) * std::sin(a) * std::sin(a);
  if (std::fabs(below) < 1e-12 || std::fabs(front) < 1e-12) return 0;
  return static_cast<float>(std::sin(a + b) / front * reduced / below);
}

// The code's Ka for the surcharge term Kq and the cohesion term η (radicands A1, A2 already
// checked), away from and at coincident planes.
float KaOfCode(float a, float b, float f, float d, float rou, float Kq, float eta, float A1, float A2) {
  const float E0 = eta * std::sin(a) * std::cos(f) * std::cos(rou);
  const float s = std::sin(a + b - f - d);
  if (std::fabs(s) < kKaNearSingular) return KaAtCoincidentPlanes(a, b, f, d, rou, Kq, eta, A1, A2);
  return std::sin(a + b) / Floor(std::cos(rou) * std::sin(a) * std::sin(a) * s * s) *
         (Kq * (std::sin(a + b) * std::sin(a - d - rou) + std::sin(f + d) * std::sin(f - b - rou)) +
          2 * E0 * std::cos(a + b - f - d) - 2 * std::sqrt(A1) * std::sqrt(A2));
}

void Radicands(float a, float b, float f, float d, float rou, float Kq, float eta, float& A1, float& A2) {
  const float E0 = eta * std::sin(a) * std::cos(f) * std::cos(rou);
  A1 = Kq * std::sin(a + b) * std::sin(f - b - rou) + E0;
  A2 = Kq * std::sin(a - d - rou) * std::sin(f + d) + E0;
}

void NegativeRadicand() {
  AfxMessageBox("    主动岩土压力系数计算公式中，根号下为负值，无法计算！    \n\n"
                "原因：墙背岩土摩擦角φ小于坡线仰角β，或墙背与水平面夹角    \n\n"
                "α小于墙背摩擦角δ。    \n\n"
                "    请检查岩土信息交互是否合适。");
}
}  // namespace

int CJPDTQ_TuYaLi_GongShiFa::IniData(float H, float gama, float alfa, float beta, float fai, float delta, float q,
                                     float c, float deltaR, float sita, float rou, CDTQ_Base*) {
  CJPDTQ_TuYaLi_GongShiFa_Para& p = m_Para;
  p.m_fH = H, p.m_fGama = gama, p.m_fAlfa = alfa, p.m_fBeta = beta, p.m_fFai = fai, p.m_fDelta = delta;
  p.m_fQ = q, p.m_fC = c, p.m_fDeltaR = deltaR, p.m_fSita = sita, p.m_fRou = rou;
  return 1;
}

int CJPDTQ_TuYaLi_GongShiFa::IniData(const CJPDTQ_TuYaLi_GongShiFa_Para& p) {
  m_Para = p;
  return 1;
}

float CJPDTQ_TuYaLi_GongShiFa::Get_FenBuLi(const JPDTQ_TYL_Set& s, bool cutSmall) {
  const float H = m_Para.m_fH, g = m_Para.m_fGama, Ka = m_Para.m_fKa;
  // The soil's triangle carries 1 − r of the thrust, the surcharge's rectangle r: the rectangle's
  // ordinate is r·γHKa/2 and the diagram keeps the area ½γH²Ka of the formula.
  const float r = std::clamp(s.m_fQShare, 0.0f, 1.0f);
  const float pBottom = g * H * Ka, pq = r * pBottom / 2, pk = pq + (1 - r) * pBottom;
  auto at = [&](float z) { return H > 0.00001f ? pq + (pk - pq) * (-z / H) : pq; };
  auto small = [](float p) { return std::fabs(p) < 0.001f ? 0.0f : p; };
  s.m_nNum = 0;
  auto add = [&s](float y, float a, float b) {
    s.m_fY[s.m_nNum] = y, s.m_fP_Shang[s.m_nNum] = a, s.m_fP_Xia[s.m_nNum] = b;
    ++s.m_nNum;
  };
  add(0, 0, small(pq));
  if (m_bJinShui) {
    const float zA = std::max(m_fShuiWei_Nei, m_fShuiWei_Wai), zB = std::min(m_fShuiWei_Nei, m_fShuiWei_Wai);
    for (float z : {zA, zB})
      if (z < -0.00001f && z + H > 0.00001f) {
        float p = at(z);
        if (cutSmall) p = small(p);
        add(z, p, p);
      }
  }
  add(-H, small(pk), 0);
  // Height of the diagram's centroid above the base: a third for the triangle, a half for the rectangle.
  s.m_fZy = H * ((1 - r) / 3 + r / 2);
  s.m_fX = s.m_fZy / std::tan(m_Para.m_fAlfa * 3.1415927f / 180);
  return s.m_fZy;
}

void JPDTQ_TYL_Set::Assign(const JPDTQ_TYL_Set& o) const {
  m_fEa = o.m_fEa, m_fEx = o.m_fEx, m_fEy = o.m_fEy, m_fX = o.m_fX, m_fZy = o.m_fZy, m_nNum = o.m_nNum;
  for (int i = 0; i < 100; ++i) m_fY[i] = o.m_fY[i], m_fP_Shang[i] = o.m_fP_Shang[i], m_fP_Xia[i] = o.m_fP_Xia[i];
  m_fQShare = o.m_fQShare;
}

JPDTQ_TYL_Set CJPDTQ_TuYaLi_GongShiFa::ResultSet(int k) {
  if (k == 2)
    return {m_fEa2, m_fEx2, m_fEy2, m_fX2, m_fZy2, m_nNum2, m_fY2, m_fP_Shang2, m_fP_Xia2, m_fQShare2};
  if (k == 3)
    return {m_fEa3, m_fEx3, m_fEy3, m_fX3, m_fZy3, m_nNum3, m_fY3, m_fP_Shang3, m_fP_Xia3, m_fQShare3};
  return {m_fEa1, m_fEx1, m_fEy1, m_fX1, m_fZy1, m_nNum1, m_fY1, m_fP_Shang1, m_fP_Xia1, m_fQShare1};
}

float CJPDTQ_TuYaLi_GongShiFa::Get_FenBuLi1() { return Get_FenBuLi(ResultSet(1), false); }
float CJPDTQ_TuYaLi_GongShiFa::Get_FenBuLi2() { return Get_FenBuLi(ResultSet(2), true); }
float CJPDTQ_TuYaLi_GongShiFa::Get_FenBuLi3() { return Get_FenBuLi(ResultSet(3), true); }

void CJPDTQ_TuYaLi_GongShiFa::Store(int k, float E, float Ex, float Ey, float qShare) {
  const JPDTQ_TYL_Set s = ResultSet(k);
  s.m_fEa = E, s.m_fEx = Ex, s.m_fEy = Ey, s.m_fQShare = qShare;
  if (k == 2) Get_FenBuLi2();
  else if (k == 3) Get_FenBuLi3();
  else Get_FenBuLi1();
}

float CJPDTQ_TuYaLi_GongShiFa::Cal_TuYaLi1(int bSet2, int bSet3) {
  CJPDTQ_TuYaLi_GongShiFa_Para& p = m_Para;
  const float rou = (!bSet2 && p.m_bDiZhen) ? p.m_fRou * kDeg : 0;
  const float a = p.m_fAlfa * kDeg, b = p.m_fBeta * kDeg, f = p.m_fFai * kDeg, d = p.m_fDelta * kDeg;
  const float g = p.m_fGama, H = p.m_fH;
  const float Kq = 1 + 2 * p.m_fQ * std::sin(a) * std::cos(b) / Floor(g * H * std::sin(a + b));
  const float eta = 2 * p.m_fC / Floor(g * H);
  p.m_fKq = Kq, p.m_fYita = eta;
  float A1, A2;
  Radicands(a, b, f, d, rou, Kq, eta, A1, A2);
  if (A1 < 0.00001f) {
    NegativeRadicand();
    A1 = 0, m_bOK = 0;
  }
  if (A2 < 0.00001f) {
    NegativeRadicand();
    A2 = 0, m_bOK = 0;
  }
  p.m_fKa = FloorKa(KaOfCode(a, b, f, d, rou, Kq, eta, A1, A2));
  // The same formula without the surcharge gives the soil's own share of the thrust; the rest is
  // the surcharge's, which acts uniformly down the height.
  float share = 0;
  if (Kq > 1.00001f) {
    float B1, B2;
    Radicands(a, b, f, d, rou, 1, eta, B1, B2);
    const float Ka0 = FloorKa(KaOfCode(a, b, f, d, rou, 1, eta, std::max(B1, 0.0f), std::max(B2, 0.0f)));
    share = std::clamp(1 - Ka0 / p.m_fKa, 0.0f, 1.0f);
  }
  float E = 0.5f * g * H * H * p.m_fKa;
  const float dir = d + 1.5707964f - a;
  float Ex = E * std::cos(dir), Ey = E * std::sin(dir);
  if (Ex < 0) Ex = 0, E = Ey;
  Store(bSet2 ? 2 : (bSet3 ? 3 : 1), E, Ex, Ey, share);
  return E;
}

float CJPDTQ_TuYaLi_GongShiFa::Cal_TuYaLi_DiJiGF() {
  CJPDTQ_TuYaLi_GongShiFa_Para& p = m_Para;
  const float a = p.m_fAlfa * kDeg, b = p.m_fBeta * kDeg, f = p.m_fFai * kDeg, d = p.m_fDelta * kDeg;
  const float H = p.m_fH;
  // The same formula with its terms kept in kPa: K1 = γH + 2q sin α cos β / sin(α+β), K2 = 2c.
  const float K1 = p.m_fGama * H + 2 * p.m_fQ * std::sin(a) * std::cos(b) / Floor(std::sin(a + b));
  const float K2 = 2 * p.m_fC;
  p.m_fKq = K1, p.m_fYita = K2;
  float A1, A2;
  Radicands(a, b, f, d, 0, K1, K2, A1, A2);
  // Without load and cohesion the radicands vanish and there is nothing to report.
  const bool loaded = K1 + K2 > 0.001f;
  for (float* A : {&A1, &A2})
    if (*A < 0.00001f) {
      if (loaded) NegativeRadicand(), m_bOK = 0;
      *A = 0;
    }
  p.m_fKa = FloorKa(KaOfCode(a, b, f, d, 0, K1, K2, A1, A2));
  float E = 0.5f * H * p.m_fKa;
  const float dir = d + 1.5707964f - a;
  if (E * std::cos(dir) < 0) E = E * std::sin(dir);
  return E;
}

float CJPDTQ_TuYaLi_GongShiFa::Cal_TuYaLi2() {
  CJPDTQ_TuYaLi_GongShiFa_Para& p = m_Para;
  const float d1 = p.m_bDiZhen ? p.m_fDelta - p.m_fRou : p.m_fDelta;
  const float f1 = p.m_bDiZhen ? p.m_fFai + p.m_fRou : p.m_fFai;
  const float s1 = std::clamp(std::sin(p.m_fBeta * kDeg) / std::sin(f1 * kDeg), -1.0f, 1.0f);
  const float s2 = std::clamp(std::sin(d1 * kDeg) / std::sin(f1 * kDeg), -1.0f, 1.0f);
  float cr = 90 - 0.5f * (d1 + std::asin(s1) / kDeg + std::asin(s2) / kDeg - p.m_fBeta);
  if (cr < 0) cr = 0;
  if (90 - p.m_fAlfa <= cr) {
    m_bDiErPoLieMian = 0;
    return Cal_TuYaLi1(0, 0);
  }
  m_bDiErPoLieMian = 1, m_fSita_cr = cr;
  const float H = p.m_fH, a = p.m_fAlfa, d = p.m_fDelta;
  const float tb = std::tan(p.m_fBeta * kDeg), t90 = std::tan((90 - cr) * kDeg);
  p.m_fH = H + tb * t90 * H * (std::tan((90 - a) * kDeg) - std::tan(cr * kDeg)) / (t90 + tb);
  p.m_fAlfa = 90 - cr;
  p.m_fDelta = p.m_fFai + (p.m_bDiZhen ? p.m_fRou : 0);
  Cal_TuYaLi1(1, 0);
  p.m_fH = H, p.m_fAlfa = a, p.m_fDelta = d;
  return m_fEa2;
}

float CJPDTQ_TuYaLi_GongShiFa::Cal_TuYaLi3() {
  Cal_TuYaLi1(0, 1);
  return m_fEa3;
}

float CJPDTQ_TuYaLi_GongShiFa::Cal_TuYaLi_Ltd(int bSet3) {
  CJPDTQ_TuYaLi_GongShiFa_Para& p = m_Para;
  const float a = p.m_fAlfa * kDeg, b = p.m_fBeta * kDeg, d = p.m_fDelta * kDeg, t = p.m_fSita * kDeg,
              dr = p.m_fDeltaR * kDeg, g = p.m_fGama, H = p.m_fH;
  const float eta = 2 * p.m_fC / Floor(g * H);
  p.m_fYita = eta;
  const float Ka = std::sin(a + b) / Floor(std::sin(a - d + t - dr) * std::sin(t - b)) *
                   (std::sin(t - dr) * std::sin(a + t) / (std::sin(a) * std::sin(a)) - eta * std::cos(dr) / std::sin(a));
  p.m_fKa = FloorKa(Ka);
  const float E = 0.5f * g * H * H * p.m_fKa, dir = d + 1.5707964f - a;
  Store(bSet3 ? 3 : 1, E, E * std::cos(dir), E * std::sin(dir));
  return E;
}

int CJPDTQ_YanShiYaLi::IniData(float sitaS, float cS, float faiS, float G, float L, float H, float gama) {
  m_fSita_JGM = sitaS, m_fC_JGM = cS, m_fFai_JGM = faiS, m_fG = G, m_fL = L;
  m_Para.m_fH = H, m_Para.m_fGama = gama;
  return 1;
}

float CJPDTQ_YanShiYaLi::Cal_JGM(int bSet3) {
  CJPDTQ_TuYaLi_GongShiFa_Para& p = m_Para;
  const float rou = p.m_bDiZhen ? p.m_fRou * kDeg : 0;
  const float a = p.m_fAlfa * kDeg, b = p.m_fBeta * kDeg, d = p.m_fDelta * kDeg, ts = m_fSita_JGM * kDeg,
              fs = m_fFai_JGM * kDeg, g = p.m_fGama, H = p.m_fH;
  const float Kq = 1 + 2 * p.m_fQ * std::sin(a) * std::cos(b) / Floor(g * H * std::sin(a + b));
  const float eta = 2 * m_fC_JGM / Floor(g * H);
  p.m_fKq = Kq, p.m_fYita = eta;
  auto KaOf = [&](float kq) {
    return std::sin(a + b) /
           Floor(std::sin(a) * std::sin(a) * std::cos(rou) * std::sin(a - d + ts - fs) * std::sin(ts - b)) *
           (kq * std::sin(a + ts) * std::sin(ts - fs + rou) - eta * std::sin(a) * std::cos(fs) * std::cos(rou));
  };
  p.m_fKa = FloorKa(KaOf(Kq));
  // As in the soil formula, the surcharge's part of the wedge thrust acts uniformly down the height.
  const float share = Kq > 1.00001f ? std::clamp(1 - FloorKa(KaOf(1)) / p.m_fKa, 0.0f, 1.0f) : 0.0f;
  const float E = 0.5f * g * H * H * p.m_fKa, dir = d + 1.5707964f - a;
  Store(bSet3 ? 3 : 1, E, E * std::cos(dir), E * std::sin(dir), share);
  return E;
}

float CJPDTQ_YanShiYaLi::Cal_LaLieXi(int bSet3) {
  CJPDTQ_TuYaLi_GongShiFa_Para& p = m_Para;
  const float ts = m_fSita_JGM * 3.1415927f / 180, fs = m_fFai_JGM * 3.1415927f / 180;
  float E = m_fG * std::tan(ts - fs) - m_fC_JGM * m_fL * std::cos(fs) / std::cos(ts - fs);
  if (p.m_bDiZhen) E += m_fG * std::tan(p.m_fRou * 3.1415927f / 180);
  if (E < 0.00001f) E = 0.0000001f;
  p.m_fKa = 2 * E / Floor(p.m_fGama * p.m_fH * p.m_fH);
  Store(bSet3 ? 3 : 1, E, E, 0);
  return E;
}

float Cal_Ka_ErJieZhiPo(float sita, float fai, float a, float ksi, float Ht, float yita) {
  const float t = sita * kDeg, f = fai * kDeg;
  const float Ka = std::tan(t - f) * (1 / std::tan(t) - 2 * a * ksi / Ht) - std::cos(f) * yita / (std::sin(t) * std::cos(t - f));
  if (Ka < 0) {
    tell_error1(1, "%s", "计算出错，请检查二阶直坡的破裂面是否小于岩土的内摩擦角！");
    return -1;
  }
  return Ka;
}
