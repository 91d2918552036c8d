/*
 * Computes the scour and jet reach of a ski-jump bucket and checks how steep the scour hole lies
 * relative to the dam. CalcScourDepth fills s.T, CalcThrowDistance turns that into s.Ltotal, and
 * CheckScourBackSlope divides the two, so they must run in this order. The small formula methods
 * take angles in degrees and convert them inside.
 */
#include <cmath>
#include <cstdio>

#include "dissipator/EnergyDissipator.h"
#include "services/ReportText.h"
#include "drawkit3d/messages.h"

using canalwork::Coloured;
using canalwork::kBlue;
using canalwork::kRed;

namespace {
constexpr float kPi = 3.1415927f;
}

int CEnergyDissipatorData::SurfaceVelocity(float s, float& v1) const {
  v1 = m_fPhi * 1.1f * std::sqrt(2.0f * m_fG * s);
  return 1;
}

// Horizontal speed times flight time of a projectile falling h1+h2. For v1=20, a 30 degree angle
// and a fall of 10 the time is about 2.77 s and L about 48.
int CEnergyDissipatorData::ThrowDistance(float v1, float theta, float h1, float h2, float& L) const {
  const float t = theta * kPi / 180.0f;
  const float s = std::sin(t), c = std::cos(t);
  L = ((v1 * v1) * s * c + v1 * c * std::sqrt((v1 * v1) * (s * s) + 2.0f * m_fG * (h1 + h2))) / m_fG;
  return 1;
}

// h is the depth normal to the flow and is projected with the cosine here, whereas ThrowDistance
// expects h1 already projected. hd is the lip height above the tailwater.
int CEnergyDissipatorData::EntryAngle(float theta, float v1, float hd, float h, float& beta) const {
  const float t = theta * kPi / 180.0f;
  const float tn = std::tan(t), c = std::cos(t);
  beta = std::atan(std::sqrt((tn * tn) + 2.0f * m_fG * (h * c + hd) / ((c * c) * (v1 * v1)))) * 180.0f / kPi;
  return 1;
}

int CEnergyDissipatorData::ScourTailDistance(float T, float beta, float& dL) const {
  dL = T / std::tan(beta * kPi / 180.0f);
  return 1;
}

// With k=1.2, q=25 and H=16 the water cushion is 1.2*5*2=12. H is a level difference and must not
// be negative.
int CEnergyDissipatorData::PlungePoolDepth(float q, float H, float& tk) const {
  tk = m_fScourK * std::sqrt(q) * std::pow(H, 0.25f);
  return 1;
}

int CEnergyDissipatorData::CalcScourDepth(FILE* fp, int& counter, SkiJump& s) {
  std::fprintf(fp, "\n%d、计算最大冲坑深度。\n", counter++);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    最大冲坑水垫厚度tk（自水面至坑底）计算公式：\n");
  std::fprintf(fp, "        tk=k*(q^0.5~)*(H^0.25~)\n");
  std::fprintf(fp, "    其中：q单宽流量(m^2~/s)，H上下游水位差(m)，k冲刷系数。\n\n");
  std::fprintf(fp, "    冲坑深度T（自河床面至坑底）计算公式：\n");
  std::fprintf(fp, "        T=tk-ht\n");
  std::fprintf(fp, "    其中：ht下游水深。\n\n");
  std::fprintf(fp, "    序号  上下游水位差   水垫厚度     冲坑深度\n");
  std::fprintf(fp, "              (m)         (m)          (m)\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    const float H = m_fUpLevels[i] - m_fDownLevels[i];
    float tk = 0;
    PlungePoolDepth(m_fUnitQ[i], H, tk);
    // Turns the cushion, measured from the water surface, into depth below the bed: 12 with a
    // tailwater of 4 leaves 8. The value is zero or negative when the tailwater is deep enough to
    // prevent scour.
    s.T[i] = tk - (m_fDownLevels[i] - m_fDownBottom);
    std::fprintf(fp, "%6d%12.3f%12.3f%12.3f\n", i + 1, H, tk, s.T[i]);
    std::fprintf(fp, "\n");
  }
  return 1;
}

int CEnergyDissipatorData::CalcThrowDistance(FILE* fp, int& counter, SkiJump& s) {
  std::fprintf(fp, "\n%d、计算水舌抛距。\n", counter++);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    计算公式：\n");
  std::fprintf(fp, "        L=1/g*((v1^2)*sinθ*cosθ+v1*cosθ*sqrt((v1^2)*(sinθ^2)+2*g*(h1+h2)))\n");
  std::fprintf(fp, "    其中：L指坝下游垂直面到挑流水舌外缘进入下游水面后与河床面交点的水平距离。\n");
  std::fprintf(fp, "          v1坎顶水面流速(m/s)，θ鼻坎挑角，h1坎顶垂直方向水深，h2坎顶与河床面高差。\n\n");
  std::fprintf(fp, "        △L=T/(tanβ)\n");
  std::fprintf(fp, "    其中：△L指水舌外缘与河床面交点到冲坑最深点的水平距离。\n");
  std::fprintf(fp, "          β入水角，指水舌外缘与下游水面的夹角。\n\n");
  std::fprintf(fp, "        L'=L+△L\n");
  std::fprintf(fp, "    其中：L'总抛距。\n");
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    序号  坎顶水面流速  坎顶平均水深  坎顶垂直方向水深      L         入水角       △L       总抛距L'\n");
  std::fprintf(fp, "            (m/s)          (m)            (m)           (m)        (°)         (m)         (m)\n");
  std::fprintf(fp, "\n");
  const float lip = m_fUpBottom;
  const float theta = m_fBucketAngle * kPi / 180.0f;
  for (int i = 0; i < m_nGroupCount; ++i) {
    float v1 = 0, L = 0, beta = 0, dL = 0;
    SurfaceVelocity(m_fUpLevels[i] - lip, v1);
    // Dividing v1 by 1.1 gives the mean velocity, so this is discharge over mean velocity. For
    // v1=20.7 and q=50 the depth is about 2.66.
    const float h = 1.1f * m_fUnitQ[i] / v1;
    const float h1 = h * std::cos(theta);
    const float h2 = lip - m_fDownBottom;
    ThrowDistance(v1, m_fBucketAngle, h1, h2, L);
    EntryAngle(m_fBucketAngle, v1, lip - m_fDownLevels[i], h, beta);
    // Without scour the deepest point coincides with where the jet meets the bed, so no extra
    // distance is added; the user is told and the group still gets its row.
    if (s.T[i] > 0) {
      ScourTailDistance(s.T[i], beta, dL);
    } else {
      tell_error1(0, "第%d组数据，因为下游水深大于计算的水垫厚度，所以水流未冲刷河床，取detaL=0。", i + 1);
      dL = 0;
    }
    s.Ltotal[i] = L + dL;
    std::fprintf(fp, "%6d%12.3f%12.3f%15.3f%15.3f%12.3f%12.3f%12.3f\n", i + 1, v1, h, h1, L, beta, dL, s.Ltotal[i]);
    std::fprintf(fp, "\n");
  }
  return 1;
}

// Compares hole depth over total reach with the limit m_fBackSlope: 8 over 50 gives 0.16, which
// passes a limit of 0.3. A ratio equal to the limit fails.
int CEnergyDissipatorData::CheckScourBackSlope(FILE* fp, int& counter, const SkiJump& s) {
  std::fprintf(fp, "\n%d、验算冲刷坑后坡是否满足要求。\n", counter++);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    T指冲刷坑深度。\n\n");
  std::fprintf(fp, "    L'指冲刷坑最低点距坝趾的距离，即总抛距。\n");
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    序号      T/L'    是否满足要求\n");
  std::fprintf(fp, "\n");
  for (int i = 0; i < m_nGroupCount; ++i) {
    const float r = s.T[i] / s.Ltotal[i];
    std::fprintf(fp, "%6d%12.3f", i + 1, r);
    if (r >= m_fBackSlope)
      Coloured(fp, kRed, "      不满足");
    else
      Coloured(fp, kBlue, "       满足");
    std::fprintf(fp, "\n\n");
  }
  return 1;
}
