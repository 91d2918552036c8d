// Loads of one slice: surcharges on the ground above it, seismic forces,
// water on its base, seepage force, outside water and pore pressure.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "slopemodel/SlipcalData.h"

CChang G_KongXiShuiYaLiChang;
CChang& g_KongXiChang = G_KongXiShuiYaLiChang;

namespace {

constexpr float kTol = 0.00001f;
constexpr float kRad = 3.14159265f / 180.0f;
constexpr float kGammaW = 10.0f;  // unit weight of water (kN/m3)

// A search's threads read the one field at once: each names the quantity it
// asks for rather than setting the field's selector for all of them.
float Field(int selector, float x, float y) { return g_KongXiChang.Get_Value(x, y, selector); }

// The ground's segment slopes and the surcharges' directions are asked again
// for every slice; the last few answers are kept by the arguments' bits (per
// thread: a search's threads each slice their own circles).
struct KeptAngles {
  struct Slope {
    bool kept = false;
    std::uint32_t dy = 0, dx = 0;
    float angle = 0.0f, length = 0.0f;
  } slope[4];
  struct Turn {
    bool kept = false;
    std::uint32_t a = 0;
    float c = 0.0f, s = 0.0f;
  } turn[4];
  struct Sine {
    bool kept = false;
    std::uint32_t a = 0;
    float s = 0.0f;
  } sine[2];
  unsigned nextSlope = 0, nextTurn = 0, nextSine = 0;
};
// Initialised as the program starts, so that reaching it costs no check.
constinit thread_local KeptAngles t_kept;

// A segment's slope angle and length.
const KeptAngles::Slope& Segment(KeptAngles& kept, float dy, float dx) {
  const std::uint32_t ky = std::bit_cast<std::uint32_t>(dy), kx = std::bit_cast<std::uint32_t>(dx);
  for (const KeptAngles::Slope& k : kept.slope)
    if (k.kept && k.dy == ky && k.dx == kx) return k;
  KeptAngles::Slope& k = kept.slope[kept.nextSlope++ % 4];
  k = {true, ky, kx, std::atan2(dy, dx), std::hypot(dx, dy)};
  return k;
}

void CosSin(KeptAngles& kept, float a, float* c, float* s) {
  const std::uint32_t key = std::bit_cast<std::uint32_t>(a);
  for (const KeptAngles::Turn& k : kept.turn)
    if (k.kept && k.a == key) {
      *c = k.c, *s = k.s;
      return;
    }
  KeptAngles::Turn& k = kept.turn[kept.nextTurn++ % 4];
  k.kept = true, k.a = key, k.c = std::cos(a), k.s = std::sin(a);
  *c = k.c, *s = k.s;
}

float Sine(KeptAngles& kept, float a) {
  const std::uint32_t key = std::bit_cast<std::uint32_t>(a);
  for (const KeptAngles::Sine& k : kept.sine)
    if (k.kept && k.a == key) return k.s;
  KeptAngles::Sine& k = kept.sine[kept.nextSine++ % 2];
  k = {true, key, std::sin(a)};
  return k.s;
}

// The codes whose loads take the water outside at the entered outside level,
// where their forms keep it.
bool OutsideLevelInLoads(const CSlipcalData& d) {
  const bool outsideCode = d.IsDiFang98() || d.m_nGuiFan == 4 || d.IsBaPoGuiFan();
  return outsideCode && !(d.m_bZongYingLi && d.m_nGuiFan != 4 && !d.IsBaPoGuiFan2());
}
}  // namespace

int CSlipcalData::LoadsRaiseGroundToOutsideLevel() const {
  if (!OutsideLevelInLoads(*this)) return 0;
  const bool keep = (m_nGuiFan == 2 && m_nGongQi == 1) || m_nMuBiao == 1 || (m_nMuBiao == 0 && m_nHuaMian == 2);
  return !keep;
}

int CSlipcalData::GetTuTiaoZhong(float, float, float, float, float* weight, float* px, float* py) {
  *weight = *px = *py = 0.0f;
  return 1;
}

int CSlipcalData::GetChaoZaiDuanLi(float L, const CWDChaoZai& q, float s1, float s2, float* fx, float* fy,
                                   float* lever) const {
  *lever = 0.0f;
  const float w = std::max(std::min(q.m_fKuanDu, L), 0.001f), d = q.m_fJuLi;
  const float a = std::max(d, s1), b = std::min(d + w, s2);
  if (b <= a) return 1;
  auto qAt = [&](float s) { return q.m_fQ1 + (q.m_fQ2 - q.m_fQ1) * (s - d) / w; };
  const float qa = qAt(a), qb = qAt(b), delta = b - a, th = q.m_fJiaoDu * kRad;
  KeptAngles& kept = t_kept;
  float cth, sth;
  CosSin(kept, th, &cth, &sth);
  *fx += delta * (qa + qb) / 2.0f * cth;
  *fy += -delta * (qa + qb) / 2.0f * sth;
  const float h = q.m_fGaoDu;
  if (std::fabs(q.m_fQ1 + q.m_fQ2) > kTol && h > kTol) {
    const float ua = h * qa * 2.0f / (q.m_fQ1 + q.m_fQ2), ub = h * qb * 2.0f / (q.m_fQ1 + q.m_fQ2);
    const float ws = Sine(kept, m_fPoMianJiao);
    if (std::fabs(ua + ub) > kTol)
      *lever = (ua * ((b * ws + ua / 2) * 2 / 3 + (ub + a * ws) / 3) + ub * ((a * ws + ub / 2) * 2 / 3 + b * ws / 3)) /
                   (ub + ua) -
               ws * (s1 + s2) / 2;
  }
  return 1;
}

int CSlipcalData::GetChaoZaiLi(float x1, float y1, float x2, float y2, float* px, float* py, float* seismic) {
  *px = *py = *seismic = 0.0f;
  m_fChaoZaiLiJu = 0.0f;
  const bool quake = m_nLieDu > 0 && m_nMuBiao == 0 && m_nHuaMian == 0;
  const int lie = std::clamp(m_nLieDu, 1, 5) - 1;
  // Only the seismic share reads the crest height.
  const float H = quake ? GetMaxSurfaceY() : 0.0f;
  // The share along the circle's tangent is taken at the slice's ground,
  // whatever height the distribution factor is read at.
  auto groundMid = [&] { return 0.5f * (Get_XsY(x1, 1) + Get_XsY(x2, 0)); };
  // During a search the circle weighed is not the item's given one.
  const bool worked = m_fTiaoBanJing > kTol;
  const float yc = worked ? m_fTiaoYuanXinY : m_fYuanXinY, R = worked ? m_fTiaoBanJing : m_fBanJing;
  auto quakeOf = [&](float fx, float fy, float hFactor, float yg, float lever) {
    float f = GetDiZhenLi(m_fDZZhongYao, m_fDZZongHe, GetJiaSuDuXiShu(hFactor, H), m_fDZXiShu[lie],
                          std::hypot(fx, fy), m_fDZAlphaW[lie]);
    if (R > kTol) f *= std::fabs(yc - yg - lever) / R;
    return f;
  };
  float X0 = 0.0f, Y0 = 0.0f;
  KeptAngles& kept = t_kept;
  const int segments = std::clamp(m_nPoXianShu, 0, kMaxSegments);
  // A segment's length and slope are worked out only where the slice meets
  // surcharges on it; the slope of the last segment stays behind, as it always has.
  for (int i = 0; i < segments; ++i) {
    const CWDPoXian& s = m_PoXian[i];
    const float X1 = X0 + s.m_fDx, Y1 = Y0 + s.m_fDy;
    const int nq = std::clamp(s.m_nChaoZaiShu, 0, CWDPoXian::kMaxChaoZai);
    if (nq == 0) {
      X0 = X1;
      Y0 = Y1;
      continue;
    }
    float L = 0.0f;
    auto measure = [&] {
      const KeptAngles::Slope& g = Segment(kept, s.m_fDy, s.m_fDx);
      L = g.length;
      m_fPoMianJiao = g.angle;
    };
    if (s.m_fDx >= 0.0001f && x1 >= X0 - 0.0001f && x1 <= X1 + 0.0001f && x2 >= X0 - 0.0001f && x2 <= X1 + 0.0001f) {
      measure();
      auto along = [&](float x) {
        if (std::fabs(x - X0) < 0.001f) x = X0;
        if (std::fabs(x - X1) < 0.001f) x = X1;
        return (x - X0) / s.m_fDx * L;
      };
      const float s1 = along(x1), s2 = along(x2);
      const float yg = quake ? groundMid() : 0.0f;
      for (int k = 0; k < nq; ++k) {
        float fx = 0.0f, fy = 0.0f, lever = 0.0f;
        GetChaoZaiDuanLi(L, s.m_ChaoZai[k], s1, s2, &fx, &fy, &lever);
        *px += fx;
        *py += fy;
        if (quake && s.m_ChaoZai[k].m_bDiZhenLi) *seismic += quakeOf(fx, fy, yg, yg, lever);
      }
    } else if ((s.m_fDy > 0.0f && std::fabs(X0 - x1) < 0.0001f && std::fabs(s.m_fDx) < 0.0001f) ||
               (s.m_fDy < 0.0f && std::fabs(X0 - x2) < 0.0001f && std::fabs(s.m_fDx) < 0.0001f)) {
      // A vertical face at the slice's side carries its surcharges whole.
      measure();
      for (int k = 0; k < nq; ++k) {
        const CWDChaoZai& q = s.m_ChaoZai[k];
        float fx = 0.0f, fy = 0.0f, lever = 0.0f;
        GetChaoZaiDuanLi(L, q, 0.0f, L, &fx, &fy, &lever);
        *px += fx;
        *py += fy;
        const float w = std::max(std::min(q.m_fKuanDu, L), 0.001f);  // the width the forces were taken over
        m_fChaoZaiLiJu += (L - (w / 2 + q.m_fJuLi)) * fx;
        if (quake && q.m_bDiZhenLi) *seismic += quakeOf(fx, fy, 0.5f * (y1 + y2), groundMid(), lever);
      }
    }
    X0 = X1;
    Y0 = Y1;
  }
  if (segments > 0) m_fPoMianJiao = Segment(kept, m_PoXian[segments - 1].m_fDy, m_PoXian[segments - 1].m_fDx).angle;
  return 1;
}

int CSlipcalData::GetChangShenTouLi(float* force, float* angle, float x1, float y1, float x2, float y2, float w1,
                                    float w2) const {
  float h = 0.0f, v = 0.0f;
  for (int side = 0; side < 2; ++side) {
    const float x = side ? x2 : x1, y = side ? y2 : y1, w = side ? w2 : w1;
    // A side whose base lies above the phreatic line has no water column: it
    // carries no seepage force (a negative height would sample the dry soil
    // and turn the force round).
    const float part = std::max(w - y, 0.0f) / 20.0f;
    for (int k = 0; k < 20; ++k) {
      const float ym = y + part * (k + 0.5f);
      h += -part * Field(1, x, ym);
      v += -part * Field(2, x, ym);
    }
  }
  const float dx = x2 - x1;
  const float H1 = dx * h / 2.0f, V = dx * v / 2.0f;
  *force = std::hypot(H1, V);
  // The full quadrant: clamping H1 at a small positive value would give a
  // force whose horizontal part points the other way the same direction.
  *angle = *force > 0.0f ? std::atan2(V, H1) : 0.0f;
  return 1;
}

int CSlipcalData::GetPorePressure(float x1, float y1, float x2, float y2, CWDTuTiaoLi* rec) {
  float W = 0.0f, Px = 0.0f, Py = 0.0f;
  GetTuTiaoZhong(x1, y1, x2, y2, &W, &Px, &Py);
  float* r = rec->v;
  r[0] = W;
  if (m_nLieDu > 0) {
    const int n = std::clamp(m_nLieDu, 1, 5) - 1;
    const float H = GetMaxSurfaceY();
    const float yg = 0.5f * (Get_XsY(x1, 1) + Get_XsY(x2, 0)), yb = 0.5f * (y1 + y2);
    auto force = [&](float weight, float h) {
      return GetDiZhenLi(m_fDZZhongYao, m_fDZZongHe, GetJiaSuDuXiShu(h, H), m_fDZXiShu[n], weight, m_fDZAlphaW[n]);
    };
    float F = 0.0f, at = 0.0f;
    if (yg <= kTol) {
      at = 0.5f * (yg + yb);
      F = force(W, at);
    } else if (yb >= -kTol) {
      const float Fg = GetJiaSuDuXiShu(yg, H), Fb = GetJiaSuDuXiShu(yb, H);
      at = std::fabs(Fb + Fg) <= kTol ? yb : yb + (Fb + 2 * Fg) / 3 / (Fb + Fg) * (yg - yb);
      F = force(W, at);
    } else {
      float Wu = 0.0f, qx = 0.0f, qy = 0.0f;
      GetTuTiaoZhong(x1, 0.0f, x2, 0.0f, &Wu, &qx, &qy);
      const float F0 = GetJiaSuDuXiShu(0.0f, H), Fg = GetJiaSuDuXiShu(yg, H);
      const float hu = std::fabs(F0 + Fg) <= kTol ? 0.0f : (F0 + 2 * Fg) / (3 * (F0 + Fg)) * yg;
      const float fu = force(Wu, hu), fl = force(W - Wu, yb / 2);
      F = fu + fl;
      at = std::fabs(F) > kTol ? (fu * hu + fl * yb / 2) / F : yb;
    }
    r[2] = F;
    r[10] = at;
    r[13] = m_fChaoZaiDiZhenLi;
    if (m_bShuXiangDiZhen) {
      float V = m_nShuXiangJiaSuDu == 2 ? W * m_fDZZhongYao * m_fDZZongHe * m_fShuXiangYuHe * GetShuXiangXiShu()
                                         : F * m_fShuXiangYuHe * (m_nShuXiangJiaSuDu == 1 ? 1.0f : 2.0f / 3.0f);
      if (std::fabs(x1 - x2) <= kTol || std::atan((y2 - y1) / (x2 - x1)) < kTol) V = -V;
      r[14] = V;
    }
  }
  r[15] = m_fChaoZaiLiJu;
  if (m_bKaoLvShui) {
    float base = GetShuiYaLi(x1, y1, x2, y2);
    const float w1 = Get_ShuiWeiXian_Y(x1, 1), w2 = Get_ShuiWeiXian_Y(x2, 0);
    if (!m_bBuKaoLvShenTouLi) {
      if (m_bShenTouKongXiShuiYa) {
        GetChangShenTouLi(&r[3], &r[4], x1, y1, x2, y2, w1, w2);
      } else if ((w1 >= y1 || w2 >= y2) && x2 - x1 >= kTol) {
        const float alpha = std::atan2(w2 - w1, x2 - x1);
        r[4] = alpha;
        if (IsBianPo2002OrPaiTu()) {
          float beta = std::atan((y2 - y1) / (x2 - x1));
          if ((alpha > kTol && beta < -kTol) || (alpha < -kTol && beta > kTol)) beta = 0.0f;
          r[3] = std::fabs(alpha) < kTol ? 0.0f : base * std::sin((alpha + beta) / 2);
        } else {
          r[3] = base * (w2 - w1) / (x2 - x1);
        }
        if (m_bShenTouZheJian) {
          r[3] *= m_fShenTouZheJian;
          base *= m_fShenTouZheJian;
        }
      }
    }
    r[1] = base;
    if (m_bWaiCeJingShuiYa || m_nGuiFan == 4) {
      const float g1 = Get_XsY(x1, 1), g2 = Get_XsY(x2, 0);
      float r1 = g1, r2 = g2;
      if (OutsideLevelInLoads(*this)) {
        if (LoadsRaiseGroundToOutsideLevel()) {
          r1 = std::max(r1, m_fPoWaiShuiWei);
          r2 = std::max(r2, m_fPoWaiShuiWei);
        }
        r[9] = GetShuiYaLi(x1, std::max(m_fPoWaiShuiWei, y1), x2, std::max(m_fPoWaiShuiWei, y2));
      }
      const float d1 = std::max(w1 - r1, 0.0f), d2 = std::max(w2 - r2, 0.0f);
      if (m_bWaiCeJingShuiYa) {
        const float D = d1 + d2;
        r[11] = D * (g2 - g1) * 5.0f;
        r[12] = D * (x2 - x1) * 5.0f;
        Px += r[11];
        Py += r[12];
        r[19] = D < kTol ? g1 : g1 + (g2 - g1) * (2 * d2 + d1) / D / 3;
        r[17] = 0.5f * (x1 + x2);
      }
    }
    const float xm = 0.5f * (x1 + x2), ym = 0.5f * (y1 + y2);
    const float u = m_bShenTouKongXiShuiYa ? Field(0, xm, ym) : ((w1 + w2) / 2 - ym) * kGammaW;
    r[7] = std::max(u, 0.0f);
    r[8] = std::max(m_fPoWaiShuiWei - ym, 0.0f);
  }
  r[5] = Px;
  r[6] = Py;
  return 1;
}
