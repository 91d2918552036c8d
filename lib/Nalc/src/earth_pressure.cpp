/*
 * Works out the horizontal earth and water pressure on a nailed pit face at a height y, and the
 * levels where that pressure diagram bends or jumps. Vertical stress from the soil, the surface
 * loads and the slope above is turned into pressure by the rule that Get_eajk picks from
 * m_nMethod. Heights run upward from the wall's foot, while input depths run down from its crest.
 * At a jump, s = 1 asks for the value just above the level and s = 0 for the one just below.
 * Get_TYL_Points_Result collects the levels first, then evaluates both sides of them.
 */
#include <algorithm>
#include <cmath>

#include "nalc/classic.h"

namespace nalc {
namespace {
constexpr float kTol = 0.00001f;
float Hw(const CTDQData& w) { return w.GetNailerQiangDepth(); }
// Height of the outside water above the wall's foot. It goes negative when the water lies deeper
// than the foot, and the water terms then drop out for y >= 0.
float WaterLevel(const CTDQData& w) { return Hw(w) - w.m_fWaterDepthOut; }

// Mean unit weight over the wall: natural above the outside water, below it
// buoyant when water and soil are taken apart, else saturated.
float MeanGama(const CTDQData& w) {
  const CTuCengData& p = w.m_TuCengData;
  // Clamping keeps both parts of the sum inside the wall. With h = 10, water 4 m down, 18 natural
  // and 20 saturated, the mean is (4 * 18 + 6 * 10) / 10 = 13.2 taken apart, or 19.2 taken
  // together.
  const float h = Hw(w), yw = std::clamp(WaterLevel(w), 0.0f, h);
  if (h <= kTol) return 0;
  float sum = (h - yw) * p.Get_Even_Gama_TianRan(h, yw);
  if (yw > kTol) sum += yw * (p.Get_Even_Gama_BaoHe(yw, 0) - ((w.m_bFenSuan && WaterLevel(w) > 0) ? 10.0f : 0.0f));
  return sum / h;
}

// Rankine's active coefficient tan²(45° - φ/2), from φ in degrees: 30 gives 1/3. The methods that
// average φ use it; Rankine() asks the layer for its own.
float KaOf(float faiDeg) {
  const float t = std::tan(DegToRad(45.0f - faiDeg / 2.0f));
  return t * t;
}

float FaceX(const CTDQData& w, float y, int s) { return w.Get_YsX(y, s); }

// Where the line falling at `slope` (dy/dx) from (x0, y0) toward the pit first meets the
// slope line, searching the segments from `from` downward (a segment flatter than 0.001 m
// passed over when `skipFlat`); -1 when it meets none.
float HitLine(const CTDQData& w, float x0, float y0, float slope, int from, bool skipFlat) {
  for (int j = std::min(from, w.m_nPoXianNum - 1); j >= 0; --j) {
    const CPoXian& p = w.m_PoXian[j];
    if (skipFlat && p.m_fDy < 0.001f) continue;
    const float den = p.m_fDy - slope * p.m_fDx;
    if (std::fabs(den) < 0.0001f) continue;  // runs along the line
    // t is the position along the segment, 0 at its lower end and 1 at its upper. For a vertical
    // face 6 m high at x = 0, a 1:1 line from (2, 5) gives t = (-2 + 5) / 6 = 0.5, so it lands at
    // y = 3.
    const float t = (slope * (p.m_fX - x0) - (p.m_fY - y0)) / den;
    if (t < -0.0001f || t > 1.0001f) continue;
    const float y = p.m_fY + std::clamp(t, 0.0f, 1.0f) * p.m_fDy;
    return y >= 0 ? y : -1;
  }
  return -1;
}
}  // namespace

// Counts only the soil up to the top of the slope segment holding y, because Get_qajk_Po adds the
// segments above it. A small depth raises that top: with h = 10, a segment ending at 6 and y = 2,
// depth 10 gives a 4 m column and depth 3 gives 5 m.
float CTDQData::Get_qajk_Tu(float y, float depth, int s) const {
  const int i = GetPoXianID(y, s);
  float top = i < 0 ? Hw(*this) : m_PoXian[i].m_fY + m_PoXian[i].m_fDy;
  top = std::max(top, Hw(*this) - depth);
  if (top <= y) return 0;
  return m_TuCengData.Get_TuZhong(top, y, 1, 1);
}

float CTDQData::Get_qajk_Ld(float y, int s) const {
  const float h = Hw(*this);
  if (y > h) return 0;
  // Load distances are measured from the crest, but the spread starts from the face at y, so on a
  // sloping face the offset a changes with y.
  const float crest = Get_YsX(h, 0), xf = FaceX(*this, y, s);
  float sum = 0;
  for (int i = 0; i < m_nLoadNum; ++i) {
    const CLoad& l = m_Load[i];
    if (l.m_nType == 0) {
      sum += l.m_fValue;
      continue;
    }
    const float a = crest + l.m_fDistance - xf;
    const float yt = h - l.m_fDepth - a, yb = yt - 2 * a - l.m_fWidth;
    // The load is thinned over the band yb to yt, which the 45° spread makes b + 2a high. With q =
    // 20, b = 2 and a = 1, v is 20 * 2 / 4 = 10; a rectangle 4 m long is cut again by 4 / (4 + 2),
    // to 6.67.
    float v = std::fabs(yt - yb) < kTol ? l.m_fValue : l.m_fValue * l.m_fWidth / (yt - yb);
    // At the band's upper edge the side above gets nothing, and at its lower edge the side below
    // gets nothing, so the jumps show up as differing values for s = 1 and s = 0.
    if (y - yb <= -0.001f || y - yt >= 0.0001f || (s == 1 && std::fabs(y - yt) < 0.0001f) || (s == 0 && std::fabs(y - yb) < 0.0001f)) v = 0;
    if (v == 0) continue;
    switch (l.m_nType) {
      case 1:
        if (l.m_nForm == 0) sum += (l.m_fLength + 2 * a) < 0.000001f ? 0 : v * l.m_fLength / (l.m_fLength + 2 * a);
        else sum += v;
        break;
      case 2: sum += v * (y - yb) / (yt - yb); break;
      case 3: sum += v * (yt - y) / (yt - yb); break;
      default: break;
    }
  }
  return sum;
}

float CTDQData::Get_qajk_Po(float y, int s) const {
  if (m_nPoXianNum <= 1) return 0;
  const int seg = GetPoXianID(y, s);
  if (seg < 0 || seg == m_nPoXianNum - 1) return 0;
  const float xf = FaceX(*this, y, s);
  float sum = 0;
  for (int i = m_nPoXianNum - 1; i > seg; --i) {
    const CPoXian& p = m_PoXian[i];
    if (p.m_fDy <= kTol) continue;
    const float wi = m_TuCengData.Get_TuZhong(p.m_fY + p.m_fDy, p.m_fY, 1, 1);
    // Lines at 45° from the segment's near and far ends reach the face at t and v. The weight is
    // absent above t, full below v and linear between. For a foot at height 6, 2 m behind a
    // vertical face, with a run of 3 m, t = 4 and v = 1, so y = 2 carries 2/3 of it.
    const float t = p.m_fY - (p.m_fX - xf), v = t - p.m_fDx;
    if (p.m_fDx >= kTol) {
      if (y < v) sum += wi;
      else if (y <= t && t - v > kTol) sum += wi * (t - y) / (t - v);
    } else if (std::fabs(y - t) < kTol) {
      // A vertical segment has no fading band, so its weight arrives in one step at t, and only
      // the side below that level takes it.
      if (s == 0) sum += wi;
    } else if (y < t) {
      sum += wi;
    }
  }
  return sum;
}

// The slope above by JGJ 120-2012: inside the band where a sloping segment's weight
// fades out, the soil's own strength below the point adds to the straight fade.
float CTDQData::Get_qajk_Po_JGJ210_2012(float y, int s) const {
  if (m_nPoXianNum <= 1) return 0;
  const int seg = GetPoXianID(y, s);
  if (seg < 0 || seg == m_nPoXianNum - 1) return 0;
  const CTuCengData& soil = m_TuCengData;
  // Strength is averaged from y down to the foot. The added term takes the active force of a
  // segment of height dy, with wi / dy as its unit weight, and shares it out over the band as a
  // triangle that is zero at v and largest at t.
  const float xf = FaceX(*this, y, s), ka = KaOf(soil.Get_Even_Fai(y, 0)), c = soil.Get_Even_C(y, 0);
  float sum = 0;
  for (int i = m_nPoXianNum - 1; i > seg; --i) {
    const CPoXian& p = m_PoXian[i];
    if (p.m_fDy <= kTol) continue;
    const float wi = soil.Get_TuZhong(p.m_fY + p.m_fDy, p.m_fY, 1, 1);
    const float t = p.m_fY - (p.m_fX - xf), v = t - p.m_fDx, dy = p.m_fDy;
    if (p.m_fDx >= kTol) {
      if (y < v) {
        sum += wi;
      } else if (y <= t && t - v > kTol) {
        sum += wi * (t - y) / (t - v);
        // A weightless segment adds no strength term (it would divide by its weight).
        if (wi > kTol && ka > kTol)
          sum += (y - v) * (dy * (wi / 2) * ka - std::sqrt(ka) * dy * 2 * c + dy * c * 2 * c / wi) / (ka * (t - v) * (t - v));
      }
    } else if (std::fabs(y - t) < kTol) {
      if (s == 0) sum += wi;
    } else if (y < t) {
      sum += wi;
    }
  }
  return sum;
}

// A local load spreads downward until its added stress falls to a fifth of the soil's
// own (buoyant below the outside water), which ends its band.
float CTDQData::Get_qajk_Ld_ShenZhen(float y, int s) const {
  const float h = Hw(*this);
  if (y > h) return 0;
  const float crest = Get_YsX(h, 0), xf = FaceX(*this, y, s);
  const float scz = m_TuCengData.Get_TuZhong(h, y, 0, 1);
  float sum = 0;
  for (int i = 0; i < m_nLoadNum; ++i) {
    const CLoad& l = m_Load[i];
    if (l.m_nType != 1) {
      // The other kinds spread as they do by the national code.
      CTDQData one = *this;
      // Cutting the copy down to one load lets Get_qajk_Ld be reused without counting the other
      // loads again.
      one.m_nLoadNum = 1;
      one.m_Load[0] = l;
      sum += one.Get_qajk_Ld(y, s);
      continue;
    }
    const float yLoad = h - l.m_fDepth, z = yLoad - y, a = crest + l.m_fDistance - xf, q = l.m_fValue, b = l.m_fWidth;
    const bool strip = l.m_nForm != 0;
    // yt is where the near edge's line meets the face, and ym marks the far edge. Between them the
    // load counts without a test; below ym it must still exceed a fifth of the soil's stress.
    const float yt = strip ? yLoad - a : yLoad - a / 0.57735f;  // 45°, or 60° for a rectangle
    const float ym = strip ? yLoad - a - b : yt - b / 0.57735f;
    if (y > yt + 0.001f) continue;
    if (s == 1 && std::fabs(y - yt) <= 0.001f) continue;
    float ds;
    if (strip) {
      // The stress thins with the depth z below the load, not with the offset a. A strip with q =
      // 30 and b = 2 gives 30 * 2 / 10 = 6 at z = 4, so below ym it lasts while the soil's own
      // stress is under 30.
      float B = b + 2 * z;
      if (B < 0.0001f) B = 0.001f;
      ds = q * b / B;
    } else {
      float B = (l.m_fLength + 1.1546f * z) * (b + 1.1546f * z);
      if (B < 0.000001f) B = 0.01f;
      ds = q * b * l.m_fLength / B;
    }
    const bool atMarker = std::fabs(y - ym) <= 0.001f;
    bool counts = true;
    if (atMarker && s == 0) {
      counts = ds > 0.2f * scz;
    } else if (y < ym - 0.001f) {
      const float d = ds - 0.2f * scz;
      counts = strip ? ds >= 0.2f * scz : (d > -0.01f && !(std::fabs(d) < 0.001f && s == 0));
    }
    if (counts) sum += ds;
  }
  return sum;
}

// The slope above spreads along the soil's mean friction angle and along the
// rupture direction 45° + φ/2, not along 45°.
float CTDQData::Get_qajk_Po_ShenZhen(float y, int s) const {
  if (m_nPoXianNum <= 1) return 0;
  const int seg = GetPoXianID(y, s);
  if (seg < 0 || seg == m_nPoXianNum - 1) return 0;
  const float xf = FaceX(*this, y, s), fai = m_TuCengData.Get_Even_Fai(Hw(*this), 0);
  const float tf = std::tan(DegToRad(fai)), tr = std::tan(DegToRad(45.0f + fai / 2.0f));
  float sum = 0;
  for (int i = m_nPoXianNum - 1; i > seg; --i) {
    const CPoXian& p = m_PoXian[i];
    if (p.m_fDy <= kTol) continue;
    const float wi = m_TuCengData.Get_TuZhong(p.m_fY + p.m_fDy, p.m_fY, 1, 1);
    // The near end uses the flatter line and the far end the steeper one, which widens the fading
    // band. With φ = 30°, a foot at height 6, 2 m behind the face, and a run of 1 m, t is about
    // 4.85 and v about 0.80.
    const float t = p.m_fY - tf * (p.m_fX - xf), v = p.m_fY - tr * (p.m_fX - xf + p.m_fDx);
    if (p.m_fDx >= kTol) {
      if (y < v) sum += wi;
      else if (y <= t && t - v > kTol) sum += wi * (t - y) / (t - v);
    } else if (std::fabs(y - t) < kTol) {
      if (s == 0) sum += wi;
    } else if (y < t) {
      sum += wi;
    }
  }
  return sum;
}

namespace {
// Expects sigma to be the total vertical stress at y and uses the strength of the one layer found
// there, so pressure can jump at a layer boundary.
float Rankine(const CTDQData& w, float y, float sigma, int s, int clamp, float etaWater) {
  const CTuCengData& p = w.m_TuCengData;
  const int i = p.Get_TuCeng_id(y, s);
  if (i < 0) return 0;
  const CTuCeng& t = p.m_TuCeng[i];
  const float ka = t.Get_Ka();
  float e = sigma * ka - 2.0f * t.m_fC * std::sqrt(ka);
  // Tension is cut off before water is added; done afterwards, cohesion would eat into the water
  // pressure.
  if (clamp && e < 0) e = 0;
  const float yw = WaterLevel(w);
  // The factor 1 - ka is what remains after taking the water out of sigma * ka and adding it back
  // whole. With ka = 1/3 and 3 m of head, it adds 30 * 2/3 = 20.
  if (y < yw && !t.m_bHeSuan) e += etaWater * 10.0f * (yw - y) * (1.0f - ka);
  return e;
}
}  // namespace

float CTDQData::Get_eai_ShenZhen(float y, float depth, int s, int clamp) const {
  if (m_TuCengData.Get_TuCeng_id(y, s) < 0) return 0;
  const float sigma = Get_qajk_Ld_ShenZhen(y, s) + Get_qajk_Po_ShenZhen(y, s) + Get_qajk_Tu(y, depth, s);
  return Rankine(*this, y, sigma, s, clamp, 1.0f);
}

float CTDQData::Get_eajk_JGJ120_99(float y, float depth, int s, int clamp) const {
  const CTuCengData& p = m_TuCengData;
  const int i = p.Get_TuCeng_id(y, s);
  if (i < 0) return 0;
  const float sigma = Get_qajk_Ld(y, s) + Get_qajk_Po(y, s) + Get_qajk_Tu(y, depth, s);
  // The Guangzhou rules reduce the water where it seeps under the wall's foot.
  return Rankine(*this, y, sigma, s, clamp, m_nMethod == 3 ? Get_Aita_wa() : 1.0f);
}

float CTDQData::Get_eajk_GuangZhouGuiFan(float y, float depth, int s, int clamp) const {
  // The seepage reduction depends on m_nMethod being 3, not on which of these two names is called.
  return Get_eajk_JGJ120_99(y, depth, s, clamp);
}

float CTDQData::Get_pm() const {
  const CTuCengData& p = m_TuCengData;
  const float h = Hw(*this), g = MeanGama(*this), c = p.Get_Even_C(h, 0), ka = KaOf(p.Get_Even_Fai(h, 0));
  if (g * h <= kTol) return 0;
  const float cap = 0.55f * ka * g * h;
  if (c / (g * h) <= 0.05f) return cap;
  float pm = ka * g * h * (1.0f - 2.0f * (c / (g * h)) / std::sqrt(ka));
  // The floor comes last and so wins over the cap. With γh = 190, c = 19 and φ = 30°, the formula
  // gives 41.4, the cap lowers it to 34.8 and the floor lifts it to 38. The low-cohesion return
  // above skips the floor.
  pm = std::min(pm, cap);
  return std::max(pm, 0.2f * g * h);
}

float CTDQData::Get_p1(float y) const {
  const float h = Hw(*this);
  if (y > h) return 0;
  const float pm = Get_pm();
  // Constant over the lower three quarters, then falling linearly to zero at the crest: for h = 8,
  // y = 7 carries half of pm.
  return y < 0.75f * h ? pm : pm * (h - y) / (0.25f * h);
}

namespace {
float SeparateWater(const CTDQData& w, float y) {
  const float yw = WaterLevel(w);
  // Follows the wall-wide m_bFenSuan, unlike Rankine(), which asks the layer. It pairs with
  // MeanGama, which takes the same water out of the unit weight.
  return (y < yw && w.m_bFenSuan) ? 10.0f * (yw - y) : 0.0f;
}
float MeanKa(const CTDQData& w) { return KaOf(w.m_TuCengData.Get_Even_Fai(Hw(w), 0)); }
}  // namespace

float CTDQData::Get_p(float y, int s) const {
  // The slope factor scales the load and water shares as well as the soil's.
  return (Get_qajk_Ld(y, s) * MeanKa(*this) + Get_p1(y) + SeparateWater(*this, y)) * m_fPoJiaoZheJian;
}

float CTDQData::Get_q0_WangBuYunFa() const {
  const float h = Hw(*this), f = m_TuCengData.Get_Even_Fai(h, 0);
  // 1 - sin φ is the at-rest coefficient, so this is half the mean of at-rest and active pressure
  // at the foot. φ = 30° gives 0.25 * (0.5 + 0.333) = 0.208 of γh, before the work factor.
  return m_fWorkFactor_W * 0.25f * ((1.0f - std::sin(DegToRad(f))) + KaOf(f)) * MeanGama(*this) * h;
}

float CTDQData::Get_q_WangBuYunFa(float y, int s) const {
  const float h = Hw(*this);
  float q = 0;
  // Both branches give q0 at mid-height, so the diagram bends there without a jump.
  if (y <= h) q = y <= 0.5f * h ? Get_q0_WangBuYunFa() : Get_q0_WangBuYunFa() * 2.0f * (h - y) / h;
  return (q + Get_qajk_Ld(y, s) * MeanKa(*this) + SeparateWater(*this, y)) * m_fPoJiaoZheJian;
}

float CTDQData::Get_Aita_wa() const {
  if (!m_bWithPile || !m_bQiangDiSeep || m_nMethod != 3) return 1.0f;
  // t is the height of the inside water above the pile's foot and dh the head across the wall.
  // With a 10 m wall, a pile 5 m deeper, and water at 10 inside and 2 outside, the factor is 10 /
  // (8 + 10) = 0.56.
  const float t = Hw(*this) + m_fPileBottomDepth - m_fWaterDepthIn, dh = m_fWaterDepthIn - m_fWaterDepthOut;
  if (t < 0 || dh + 2 * t < 0.000001f) return 1.0f;
  return std::clamp(2 * t / (dh + 2 * t), 0.0f, 1.0f);
}

// Methods 1 and 5 ignore depth and clamp, since their diagrams are fixed by the whole wall height.
float CTDQData::Get_eajk(float y, float depth, int s, int clamp) const {
  switch (m_nMethod) {
    case 1: return Get_p(y, s);
    case 5: return Get_q_WangBuYunFa(y, s);
    case 0:
    case 2:
    case 3: return Get_eajk_JGJ120_99(y, depth, s, clamp);
    case 4: return Get_eai_ShenZhen(y, depth, s, clamp);
    default: return 0;  // the sliding-wedge method balances its wedge instead
  }
}

namespace {
// Where the weight of each sloping segment starts and ends to press on the face below:
// lines from the two ends of its range at the given slopes (dy/dx) toward the pit.
void SlopePoints(const CTDQData& w, std::vector<float>& ys, float nearSlope, float farSlope) {
  for (int i = w.m_nPoXianNum - 1; i >= 0; --i) {
    const CPoXian& p = w.m_PoXian[i];
    CBaseData::Add_One_Item(ys, p.m_fY);
    if (i > 0 && p.m_fDy > 0.0001f) {
      // Finds the levels that the slope weight functions call t and v. Those depend on the face
      // position at y itself, so the line is intersected with the segments below. Both lines start
      // at the foot's level, as t and v do.
      const float y1 = HitLine(w, p.m_fX, p.m_fY, nearSlope, i - 1, true);
      const float y2 = HitLine(w, p.m_fX + p.m_fDx, p.m_fY, farSlope, i - 1, false);
      if (y1 >= 0) CBaseData::Add_One_Item(ys, y1);
      if (y2 >= 0) CBaseData::Add_One_Item(ys, y2);
    }
  }
}
}  // namespace

int CTDQData::Get_TYL_Points_PoXian(std::vector<float>& ys) const {
  SlopePoints(*this, ys, 1.0f, 1.0f);
  return 1;
}

int CTDQData::Get_TYL_Points_PoXian_ShenZhen(std::vector<float>& ys) const {
  const float fai = m_TuCengData.Get_Even_Fai(Hw(*this), 0);
  // The lower bound keeps the near line falling toward the pit when φ is zero.
  SlopePoints(*this, ys, std::max(std::tan(DegToRad(fai)), 0.0001f), std::max(std::tan(DegToRad(45.0f + fai / 2.0f)), 0.0001f));
  return 1;
}

int CTDQData::Get_TYL_Points_Load(std::vector<float>& ys) const {
  const float h = Hw(*this);
  const bool sz = m_nMethod == 4;
  const float crest = Get_YsX(h, 0);
  for (int i = 0; i < m_nLoadNum; ++i) {
    const CLoad& l = m_Load[i];
    if (l.m_nType == 0) continue;
    const float yl = h - l.m_fDepth, xn = crest + l.m_fDistance;
    const bool local = sz && l.m_nType == 1, rect = local && l.m_nForm == 0;
    const int at = std::max(GetPoXianID(yl, 1), 0);
    // A load at the pit edge also changes the diagram at its own level and where the
    // line from its far edge comes down to the face.
    if (l.m_fDistance < 0.00001f) {
      if (yl > 0) CBaseData::Add_One_Item(ys, yl);
      const float yf = HitLine(*this, xn + l.m_fWidth, yl, 1.0f, at, false);
      if (yf >= 0) CBaseData::Add_One_Item(ys, yf);
    }
    const float yh = HitLine(*this, xn, yl, rect ? 1.0f / 0.57735f : 1.0f, at, false);
    if (yh < 0) continue;
    const float a = xn - FaceX(*this, yh, 1);
    CBaseData::Add_One_Item(ys, yh);
    // Must mirror the band limits of the load functions: yb for the national spread, ym for a
    // local load under method 4. If they drift apart, the diagram's corners are missed.
    const float lower = !local ? yh - 2 * a - l.m_fWidth : (rect ? yh - l.m_fWidth / 0.57735f : yh - l.m_fWidth);
    if (lower >= 0) CBaseData::Add_One_Item(ys, lower);
    if (local) {
      // Down to where the load's added stress is a fifth of the soil's own.
      const float q = l.m_fValue, b = l.m_fWidth, L = l.m_fLength;
      // Going down, the load's stress shrinks while the soil's grows, so the first level that
      // passes ends the band, found to within the 1 mm step. The stress formula has to match
      // Get_qajk_Ld_ShenZhen.
      for (float y = lower; y >= 0; y -= 0.001f) {
        const float z = yl - y, scz = m_TuCengData.Get_TuZhong(h, y, 0, 1);
        const float ds = rect ? q * b / (b + 1.1546f * z) * L / (L + 1.1546f * z) : q * b / (b + 2 * z);
        if (0.2f * scz >= ds) {
          CBaseData::Add_One_Item(ys, y);
          break;
        }
      }
    }
  }
  return 1;
}

// Adds to ys without clearing it, so the caller passes an empty list for a fresh set.
int CTDQData::Get_TYL_Points(std::vector<float>& ys) const {
  const float h = Hw(*this);
  if (m_nMethod == 4) Get_TYL_Points_PoXian_ShenZhen(ys);
  else Get_TYL_Points_PoXian(ys);
  CBaseData::Add_One_Item(ys, h);
  const CTuCengData& t = m_TuCengData;
  float y = h;
  for (int i = 0; i < t.m_nNum; ++i) {
    y -= t.m_TuCeng[i].m_fHd;
    if (y < 0) break;
    CBaseData::Add_One_Item(ys, y);
  }
  if (WaterLevel(*this) >= 0) CBaseData::Add_One_Item(ys, WaterLevel(*this));
  Get_TYL_Points_Load(ys);
  // These are the heights where Get_p1 and Get_q_WangBuYunFa change from constant to falling.
  if (m_nMethod == 1) CBaseData::Add_One_Item(ys, 0.75f * h);
  if (m_nMethod == 5) CBaseData::Add_One_Item(ys, 0.5f * h);
  return static_cast<int>(ys.size());
}

int CTDQData::Get_TYL_Points_Result(std::vector<float>& depth, std::vector<float>& above, std::vector<float>& below) const {
  std::vector<float> ys;
  Get_TYL_Points(ys);
  const float h = Hw(*this);
  depth.clear(), above.clear(), below.clear();
  // Reads from the back so that depths increase downward, which relies on ys being in ascending
  // order. Past 300 levels the lowest ones are dropped.
  for (auto it = ys.rbegin(); it != ys.rend() && depth.size() < 300; ++it) {
    if (*it < 0) continue;
    depth.push_back(h - *it);
    // Passing h as depth leaves the soil column at its segment's top, and clamp 0 keeps negative
    // pressure visible. The three lists grow together, so one index serves them all.
    above.push_back(Get_eajk(*it, h, 1, 0));
    below.push_back(Get_eajk(*it, h, 0, 0));
  }
  return 1;
}

}  // namespace nalc
