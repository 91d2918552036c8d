/*
 * Works out the pull a soil nail must give to hold the wedge of soil above an inclined rupture
 * line that meets the face at depth d. Of builds the wedge's geometry for each of the three
 * functions. The weight and the surface load are added, and the last function resolves their sum
 * along the line to get the pull.
 */
#include <algorithm>
#include <cmath>

#include "nalc/classic.h"

namespace nalc {
namespace {
constexpr float kTol = 0.00001f;
float Hw(const CTDQData& w) { return w.GetNailerQiangDepth(); }

struct Wedge {
  float yb, xb, xt, xc, theta;
};
Wedge Of(const CTDQData& w, float d) {
  Wedge g;
  const float h = Hw(w);
  g.yb = h - d, g.xb = w.Get_YsX(g.yb, 0), g.theta = DEGToRAD(w.GetPoLieJiao(d));
  const float t = std::tan(g.theta);
  // A nearly level line would divide by zero, so its top end is put a million units away.
  // Otherwise d = 3 at 45 degrees with xb = 1 gives xt = 4.
  g.xt = std::fabs(t) < 1e-6f ? g.xb + 1e6f : g.xb + d / t;
  g.xc = w.Get_YsX(h, 0);
  return g;
}
}  // namespace

float Get_XieTi_Weight(const CTDQData& w, float d) {
  if (d < kTol) return 0;
  const Wedge g = Of(w, d);
  const float h = Hw(w), yt = w.Get_XsY(g.xt, 0);
  if (yt - g.yb < kTol) return 0;
  std::vector<float> ys;
  // The slices below need ys in ascending order; the cuts fall at each change of slope, layer or
  // water, so a slice has straight sides and one unit weight.
  CBaseData::Add_One_Item(ys, g.yb), CBaseData::Add_One_Item(ys, yt);
  for (int i = 0; i < w.m_nPoXianNum; ++i)
    if (w.m_PoXian[i].m_fY > g.yb && w.m_PoXian[i].m_fY < yt) CBaseData::Add_One_Item(ys, w.m_PoXian[i].m_fY);
  if (std::fabs(h - yt) > kTol) CBaseData::Add_One_Item(ys, h);
  const CTuCengData& p = w.m_TuCengData;
  float y = h;
  for (int i = 0; i < p.m_nNum; ++i) {
    y -= p.m_TuCeng[i].m_fHd;
    if (y > g.yb && y < yt) CBaseData::Add_One_Item(ys, y);
  }
  const float yw = h - w.m_fWaterDepthOut;
  if (yw > g.yb && yw < yt) CBaseData::Add_One_Item(ys, yw);
  auto width = [&](float yy) { return g.xb + (yy - g.yb) * (g.xt - g.xb) / (yt - g.yb) - w.Get_YsX(yy, 1); };
  double W = 0;
  for (size_t i = 0; i + 1 < ys.size(); ++i) {
    const float u = ys[i], v = ys[i + 1];
    // Above the ground over the rupture line's top the line runs in the air: slicing on
    // would take that air off the wedge's weight.
    if (v > yt + kTol) break;
    const int j = std::max(p.Get_TuCeng_id((u + v) / 2, 1), 0);
    const float gm = yw > u ? p.m_TuCeng[j].m_fGamaSat : p.m_TuCeng[j].m_fGama;
    W += 0.5 * (width(u) + width(v)) * (v - u) * gm;
  }
  return static_cast<float>(W) * w.m_Nailer[0].m_fSpaceH;
}

float Get_Q_BeiGongDaFa(const CTDQData& w, float d) {
  const Wedge g = Of(w, d);
  const float h = Hw(w), t = std::tan(g.theta);
  double Q = 0;
  for (int i = 0; i < w.m_nLoadNum; ++i) {
    const CLoad& l = w.m_Load[i];
    const float q = l.m_fValue, b = l.m_fWidth;
    if (l.m_nType == 0) {
      if (g.xt - g.xc >= 0) Q += q * (g.xt - g.xc);
      continue;
    }
    if (l.m_fDepth > d || std::fabs(t) < 1e-6f) continue;
    const float xz = ((h - l.m_fDepth) - g.yb) / t + g.xb, x1 = g.xc + l.m_fDistance, x2 = x1 + b;
    if (xz < x1) continue;
    switch (l.m_nType) {
      case 1: Q += q * (std::min(xz, x2) - x1); break;
      // A triangle falling from q to 0: for q = 10, b = 4 and 1 m of it on the wedge this gives
      // (10 + 7.5) / 2 = 8.75, while type 3, which rises instead, gives 1.25.
      case 2:
        if (x2 <= xz) Q += q * b / 2;
        else if (xz - x1 >= 0.0001f && b > 0) Q += (q + q * (x2 - xz) / b) / 2 * (xz - x1);
        break;
      case 3:
        if (x2 <= xz) Q += q * (x2 - x1) / 2;
        else if (xz - x1 >= 0.0001f && b > 0) Q += (q * (xz - x1) / b) / 2 * (xz - x1);
        break;
      default: break;
    }
  }
  return static_cast<float>(Q);
}

float Get_T_BeiGongDaFa(const CTDQData& w, float d) {
  const Wedge g = Of(w, d);
  const float h = Hw(w), c = w.m_TuCengData.Get_Even_C(h, std::max(h - d, 0.0f));
  const float tf = std::tan(DEGToRAD(w.m_TuCengData.Get_Even_Fai(h, std::max(h - d, 0.0f))));
  const float st = std::sin(g.theta), ct = std::cos(g.theta), a = DEGToRAD(w.m_Nailer[0].m_fAngle);
  if (std::fabs(st) < 1e-6f) return 0;  // no rupture plane through the face
  const float WQ = Get_XieTi_Weight(w, d) + Get_Q_BeiGongDaFa(w, d);
  const float den = tf * std::sin(g.theta + a) + std::cos(g.theta + a);
  if (std::fabs(den) < 1e-6f) return 0;
  // Balance along the rupture line: the driving part times the factor, less cohesion over the
  // line's length d / sin(theta) and less friction. The nail both adds friction and pulls back,
  // which is what den sums.
  const float T = (w.m_fKTuXie_B * WQ * st - (c * d / st) * w.m_Nailer[0].m_fSpaceH - tf * WQ * ct) / den;
  // A negative result means the wedge holds without the nail.
  return std::max(T, 0.0f);
}

}  // namespace nalc
