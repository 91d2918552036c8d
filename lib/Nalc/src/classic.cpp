/*
 * Checks and designs a soil-nail wall under several design methods, chosen throughout by
 * m_nMethod. For a construction stage, earth pressure over a nail's share of the face gives its
 * tension, and the bond beyond the rupture line gives its pull-out resistance or the length it
 * needs. A second path finds the lowest Bishop safety factor among slip circles through the toe
 * and lengthens the nails until the target is met. The stage checks and the circle calculation
 * work on a private copy whose derived coordinates are refreshed first, while
 * DesignInternalStability changes the wall it is given. Elevations are measured up from the wall's
 * foot, depths down from the ground.
 */
#include "nalc/classic.h"
#include "nalc/slice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"

namespace nalc {
namespace {
// Below this sine a bar counts as level. Lengths per soil layer are found by dividing by the sine,
// which a level bar would turn into infinities.
constexpr float kSinGuard = 0.000001f;

float H(const CTDQData& w) { return w.GetNailerQiangDepth(); }


// Vertical stress of the surcharges at a depth z below the ground (kPa); local
// loads spread at 1:1 below their depth over their width.
float SurchargeStress(const CTDQData& w, float z) {
  float q = 0;
  for (int i = 0; i < w.m_nLoadNum; ++i) {
    const CLoad& l = w.m_Load[i];
    // The small tolerance lets a load lying on the ground count at z = 0.
    if (z + 1e-6f < l.m_fDepth) continue;
    if (l.m_nType == 0) {
      q += l.m_fValue;
      continue;
    }
    const float spread = l.m_fWidth + 2.0f * (z - l.m_fDepth);
    const float mean = (l.m_nType == 1) ? l.m_fValue : l.m_fValue / 2.0f;
    // A local load acts only once its 1:1 spread has come forward by its distance. A strip of 20
    // kPa, 2 m wide and 1 m away, adds nothing above 1 m depth; at 1 m it is spread over 4 m and
    // adds 10 kPa.
    if (spread > 1e-6f && z - l.m_fDepth >= l.m_fDistance) q += mean * l.m_fWidth / spread;
  }
  return q;
}
}  // namespace

// Divides the bond resistance. The other methods leave the resistance whole and put their margin
// on the load side, in PullTarget.
float CTDQData::GetFXXS_KangBaCZL() const { return (m_nMethod == 0 || m_nMethod == 3) ? m_fGamaS : 1.0f; }

float CTDQData::GetAQXS_KangBa() const { return m_fKLZheJian; }

float CTDQData::GetZYXXS_KangBa() const {
  switch (m_nMethod) {
    case 0:
    case 3: return m_fGama0;
    case 4: return m_fKKangBa_SZ;
    case 5: return m_fKKangLa_W;
    default: return 1.0f;
  }
}

float CTDQData::GetFXXS_KangBaHZ() const {
  switch (m_nMethod) {
    case 0:
    case 3: return m_fLoadFactor;
    case 1: return m_fFsd;
    case 6: return m_fKChengZai_B;
    default: return 1.0f;
  }
}

int CTDQData::CalAQXS_KangBaLa(float pullRes, float tensRes, float load, float& kPull, float& kTens) const {
  // Almost no load would make the quotients meaningless or infinite, so 999 stands for "not
  // governing".
  if (load < 0.01f) {
    kPull = kTens = 999.0f;
    return 1;
  }
  kPull = pullRes / load, kTens = tensRes / load;
  // The two codes that factor the load compare the resistances with the factored load.
  if (m_nMethod == 0 || m_nMethod == 3) kPull = kPull / m_fGama0 / m_fLoadFactor, kTens = kTens / m_fGama0 / m_fLoadFactor;
  return 1;
}

// Returns the rupture line's angle from the horizontal in degrees. The mean friction angle runs
// down to the full depth, even past the wall's foot, while the slope angle is read no lower than
// the foot. A face of 80 degrees over soil of 20 gives (80 + 20) / 2 = 50.
float CTDQData::GetPoLieJiao(float depth) const {
  const CTDQData& w = *this;
  const float h = H(w);
  const float y = std::max(h - depth, 0.0f);
  const float beta = w.GetNailerQiangBeta(y);
  const float fai = w.m_TuCengData.Get_Even_Fai(h, h - depth);
  switch (w.m_nMethod) {
    case 0:
    case 3:
    case 4:
    case 6: return (beta + fai) / 2.0f;
    case 1: return (90.0f + fai) / 2.0f;
    // This matches the lower leg that GetPoLieXian gives for method 5, which rises 0.25 d over 0.3
    // d.
    case 5: return 39.8f;
    default: return 0;
  }
}

// Returns the ends of a straight rupture line that starts at the toe of the excavated depth d.
// Only method 5 looks at yRef: its line has two legs, and yRef picks the one at that elevation.
void CTDQData::GetPoLieXian(float d, float yRef, float& x1, float& y1, float& x2, float& y2) const {
  const CTDQData& w = *this;
  const float h = H(w);
  const float yb = h - d, xb = w.Get_YsX(yb, 1);
  if (w.m_nMethod == 5) {
    // The knee of the two legs. For h = 10 and d = 8 the toe lies at elevation 2 and the knee at
    // 4, set 2.4 m back; from there the line rises vertically. An elevation exactly at the knee
    // gets the vertical leg.
    const float yk = h - 0.75f * d;
    if (yk > yRef) {
      x1 = xb, y1 = yb, x2 = xb + 0.3f * d, y2 = yk;
    } else {
      x1 = xb + 0.3f * d, y1 = yk, x2 = x1, y2 = h;
    }
    return;
  }
  const float t = std::tan(DEGToRAD(GetPoLieJiao(d)));
  x1 = xb, y1 = yb, y2 = h;
  x2 = std::fabs(t) < 1e-6f ? xb + 1e6f : xb + d / t;  // a horizontal rupture line never reaches the top
}

// Each part holds x1, y1, x2, y2. When 1 is returned, parts[1] has not been written, so callers
// must go by the count.
int GetPoLieXianParts(const CTDQData& w, float depth, float parts[2][4]) {
  float* a = parts[0];
  if (w.m_nMethod != 5) {
    w.GetPoLieXian(depth, 0, a[0], a[1], a[2], a[3]);
    return 1;
  }
  // Taken just above the toe and just above the knee, so that each is the leg there.
  w.GetPoLieXian(depth, 0.01f, a[0], a[1], a[2], a[3]);
  float* b = parts[1];
  w.GetPoLieXian(depth, a[3] + 0.01f, b[0], b[1], b[2], b[3]);
  return 2;
}

// Intersects the two lines as if they were endless, so the point may lie in front of the head or
// beyond the nail's end; FreeLength deals with the first case. Nails count from 1 and the number
// is not checked here.
void CTDQData::GetNailerPoLieXianIntersection(int nail, float depth, float& x, float& y) const {
  const CNailer& n = m_Nailer[nail - 1];
  float x1, y1, x2, y2;
  GetPoLieXian(depth, n.m_fY, x1, y1, x2, y2);
  const float ax = n.m_fX, ay = n.m_fY, bx = n.Get_ex(200), by = n.Get_ey(200);
  const float den = (bx - ax) * (y2 - y1) - (by - ay) * (x2 - x1);
  if (std::fabs(den) < 0.00001f) {  // parallel: the nail never leaves the active wedge
    // The point 200 m along the nail makes the free length 200 m, so a nail of ordinary length is
    // left with no bond.
    x = bx, y = by;
    return;
  }
  const float t = ((x1 - ax) * (y2 - y1) - (y1 - ay) * (x2 - x1)) / den;
  x = ax + t * (bx - ax);
  y = ay + t * (by - ay);
}

namespace {
// Where nail `nail` leaves the rupture wedge of the depth (at its head when the line meets
// the rupture line in front of it), and its length inside the wedge.
float FreeLength(const CTDQData& w, int nail, float depth, float& xi, float& yi) {
  const CNailer& n = w.m_Nailer[nail - 1];
  w.GetNailerPoLieXianIntersection(nail, depth, xi, yi);
  // A crossing in front of the face means the nail starts behind the wedge: its free length
  // becomes 0 and all of it counts as bonded.
  if (xi < n.m_fX) xi = n.m_fX, yi = n.m_fY;
  return std::hypot(xi - n.m_fX, yi - n.m_fY);
}
}  // namespace

float CTDQData::GetNailerChengZaiLi(int nail, float depth) {
  if (nail < 1 || nail > m_nNailerNum) return 0;
  return GetNailerChengZaiLi_Length(nail, depth, m_Nailer[nail - 1].m_fLength);
}

float CTDQData::GetNailerChengZaiLi_Length(int nail, float depth, float length) const {
  const CTDQData& w = *this;
  if (nail < 1 || nail > w.m_nNailerNum) return 0;
  // Over piles the pit may go deeper than the wall. The rupture line then starts at the wall's
  // foot, not below it.
  depth = std::min(depth, H(w));
  const CNailer& n = w.m_Nailer[nail - 1];
  const float K = GetFXXS_KangBaCZL();
  float xi, yi;
  const float freeLen = FreeLength(w, nail, depth, xi, yi);
  float le = length - freeLen;
  if (le <= 0) return 0;
  const float perim = kPi * (n.m_nHoleDia / 1000.0f);
  const CTuCengData& p = w.m_TuCengData;
  const float s = std::sin(DEGToRAD(n.m_fAngle));
  if (std::fabs(s) >= kSinGuard) {
    float r = 0;
    // Walks down the layers from the point where the nail leaves the wedge, adding perimeter times
    // bond times length. Take a 100 mm hole at 10 degrees, 6 m beyond the line and 0.5 m above a
    // boundary: 0.5 / sin 10 = 2.88 m lie in the upper layer and 3.12 m in the lower. With bonds
    // of 40 and 60 and K = 1 that gives about 36 + 59 = 95 kN.
    for (int j = std::max(p.Get_TuCeng_id(yi, 0), 0); j < p.m_nNum; ++j) {
      float top, bottom;
      p.Get_Y1_Y2(j, top, bottom);
      const float l = (yi - bottom) / s;
      const float q = p.m_TuCeng[j].m_fQsNail;
      // The last layer has no usable bottom: whatever length remains is taken there, however deep
      // it goes.
      if (j == p.m_nNum - 1 || l > le) return r + perim * q * le / K;
      r += perim * q * l / K;
      le -= l;
      yi = bottom;
    }
    return r;
  }
  // A level nail stays at one elevation. On a layer boundary the two lookups can name different
  // layers, and the weaker bond is used.
  const int a = p.Get_TuCeng_id(yi, 0), b = p.Get_TuCeng_id(yi, 1);
  if (a < 0) return 0;
  const float q = std::min(p.m_TuCeng[a].m_fQsNail, p.m_TuCeng[b].m_fQsNail);
  return perim * q * le / K;
}

// The inverse of GetNailerChengZaiLi_Length: spends the force T layer by layer and returns the
// total nail length that carries it, free part included. The configured maximum length is not
// applied here.
float CTDQData::GetNailerMaoGuLength(int nail, float depth, float T) {
  const CTDQData& w = *this;
  if (nail < 1 || nail > w.m_nNailerNum) return 0;
  depth = std::min(depth, H(w));
  const CNailer& n = w.m_Nailer[nail - 1];
  const float K = GetFXXS_KangBaCZL();
  float xi, yi;
  const float freeLen = FreeLength(w, nail, depth, xi, yi);
  const float perim = kPi * (n.m_nHoleDia / 1000.0f);
  // A soil without bond holds nothing: its share is taken as unreachably long.
  auto need = [&](float R, float q) { return perim * q > 0 ? K * R / (perim * q) : 999.0f; };
  const CTuCengData& p = w.m_TuCengData;
  const float s = std::sin(DEGToRAD(n.m_fAngle));
  float lb = 0;
  if (std::fabs(s) >= kSinGuard) {
    float R = T;
    for (int j = std::max(p.Get_TuCeng_id(yi, 0), 0); j < p.m_nNum; ++j) {
      float top, bottom;
      p.Get_Y1_Y2(j, top, bottom);
      const float q = p.m_TuCeng[j].m_fQsNail;
      const float wanted = need(R, q), room = (yi - bottom) / s;
      if (j == p.m_nNum - 1 || wanted < room) {
        lb += wanted;
        break;
      }
      // What this layer holds is taken off the force still to be anchored. A layer without bond
      // takes off nothing but still adds its length, since the nail has to pass through it.
      R -= perim * q * room / K;
      lb += room;
      yi = bottom;
    }
  } else {
    const int a = p.Get_TuCeng_id(yi, 0), b = p.Get_TuCeng_id(yi, 1);
    if (a >= 0) lb = need(T, std::min(p.m_TuCeng[a].m_fQsNail, p.m_TuCeng[b < 0 ? a : b].m_fQsNail));
  }
  // The minimum bond length is applied before the free length is added, the minimum nail length
  // after. With 2.5 m free, 3 m of bond and a minimum nail of 6 m, the result is 6 m.
  lb = std::max(lb, w.m_fMinMaoGuLength);
  return std::max(freeLen + lb, w.m_fMinNailerLength);
}

namespace {
// Where the line from (ax, ay) through (bx, by) meets the rupture line of the depth taken
// at the elevation yRef; the far point when they run parallel.
void RuptureCrossing(const CTDQData& w, float depth, float yRef, float ax, float ay, float bx, float by, float& x, float& y) {
  float x1, y1, x2, y2;
  w.GetPoLieXian(depth, yRef, x1, y1, x2, y2);
  const float den = (bx - ax) * (y2 - y1) - (by - ay) * (x2 - x1);
  if (std::fabs(den) < 0.00001f) {
    x = bx, y = by;
    return;
  }
  const float t = ((x1 - ax) * (y2 - y1) - (y1 - ay) * (x2 - x1)) / den;
  x = ax + t * (bx - ax), y = ay + t * (by - ay);
}
}  // namespace

// The leg of the rupture line is chosen by the elevation of the anchor's head. If the two run
// parallel, the anchor's own Get_ex, Get_ey point comes back.
void CTDQData::GetMaoGanPoLieXianIntersection(int anchor, float depth, float& x, float& y) const {
  const CMaoGan& m = m_MaoGan[anchor - 1];
  RuptureCrossing(*this, depth, m.m_fY, m.m_fX, m.m_fY, m.Get_ex(), m.Get_ey(), x, y);
}

// Besides returning the pull-out resistance, it overwrites the anchor's breakdown in
// m_fMaoGanJBKL, so the table reflects the latest call. An anchor number out of range gives 0 and
// an empty record.
float CTDQData::GetMaoGanChengZaiLi(int anchor, float depth, int useRupture, MaoGanBond* record) {
  const CTDQData& w = *this;
  MaoGanBond rec;
  int first = 0;
  float r = 0;
  if (anchor >= 1 && anchor <= w.m_nMaoGanNum) {
    depth = std::min(depth, H(w));
    const CMaoGan& m = w.m_MaoGan[anchor - 1];
    const float K = GetFXXS_KangBaCZL();
    // The bond starts beyond the rupture line and never before the bonded part.
    float xs = m.m_fX, ys = m.m_fY;
    if (useRupture) {
      float xi, yi;
      GetMaoGanPoLieXianIntersection(anchor, depth, xi, yi);
      if (xi > m.m_fX) xs = xi, ys = yi;
    }
    // Anchors run towards growing x, so the larger x is the point farther along: the later of the
    // rupture crossing and the start of the bonded part.
    if (m.Get_mx() > xs) xs = m.Get_mx(), ys = m.Get_my();
    float le = m.m_fLength - std::hypot(xs - m.m_fX, ys - m.m_fY);
    const float perim = kPi * (m.m_nHoleDia / 1000.0f);
    const CTuCengData& p = w.m_TuCengData;
    auto add = [&](float l, float q) {
      const float f = perim * q * l / K;
      // The record has room for 50 segments. Force beyond that still counts in the sum.
      if (rec.count < 50) rec.length[rec.count] = l, rec.qs[rec.count] = q, rec.force[rec.count] = f, ++rec.count;
      r += f;
    };
    const float sn = std::sin(DEGToRAD(m.m_fAngle));
    // A bond shorter than nothing holds nothing, but is still listed as one empty segment.
    le = std::max(le, 0.0f);
    if (std::fabs(sn) >= kSinGuard) {
      float y = ys;
      first = std::max(p.Get_TuCeng_id(y, 0), 0);
      for (int j = first; j < p.m_nNum; ++j) {
        float top, bottom;
        p.Get_Y1_Y2(j, top, bottom);
        const float l = (y - bottom) / sn;
        if (j == p.m_nNum - 1 || l > le) {
          add(le, p.m_TuCeng[j].m_fQsMaoGan);
          break;
        }
        add(l, p.m_TuCeng[j].m_fQsMaoGan);
        le -= l;
        y = bottom;
      }
    } else {
      const int a = p.Get_TuCeng_id(ys, 0), b = p.Get_TuCeng_id(ys, 1);
      if (a >= 0) {
        const int weaker = (b >= 0 && p.m_TuCeng[b].m_fQsMaoGan < p.m_TuCeng[a].m_fQsMaoGan) ? b : a;
        first = weaker;
        add(le, p.m_TuCeng[weaker].m_fQsMaoGan);
      }
    }
    // The anchor's row of the check table keeps the breakdown layer by layer for the
    // pictures and the book: the first layer, the count, then lengths, bonds and forces.
    if (anchor <= kLocalBars) {
      float* v = m_fMaoGanJBKL[anchor - 1];
      // Entries 0 to 13 of the row are left as they are; the rest is cleared so that nothing of a
      // longer earlier breakdown remains.
      std::fill(v + 14, v + kLocalCheckValues, 0.0f);
      v[14] = static_cast<float>(first), v[15] = static_cast<float>(rec.count);
      // Segments are filed by soil layer in three blocks of 50, and the bound keeps one block from
      // running into the next. With first = 2, the second segment goes to v[19], v[69] and v[119].
      for (int s = 0; s < rec.count && first + s < 50; ++s)
        v[16 + first + s] = rec.length[s], v[66 + first + s] = rec.qs[s], v[116 + first + s] = rec.force[s];
    }
  }
  if (record) *record = rec;
  return r;
}

// Finds where a nail of the given length crosses the slip surface, which may be a length other
// than its own. ex and ey receive the nail's end once the number is valid, even if no crossing is
// found; px and py are set only on true.
bool NailerSlipCrossing(const CTDQData& w, int nail, int condition, float length, float cx, float cy, float r, float& px, float& py, float& ex,
                        float& ey) {
  if (nail < 1 || nail > w.m_nNailerNum) return false;
  const CNailer& n = w.m_Nailer[nail - 1];
  const float a = DEGToRAD(n.m_fAngle);
  const float hx = n.m_fX, hy = n.m_fY;
  ex = hx + length * std::cos(a), ey = hy - length * std::sin(a);
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // A circle that does not both enter and leave the ground has no slip surface to cross.
  if (w.GetYuanPoXianIntersection(condition, cx, cy, r, x1, y1, x2, y2) < 2) return false;
  // A circle that leaves the ground above its centre slides on the arc up to its
  // rightmost point and then on the vertical from there to the ground.
  const bool closed = y2 > cy;
  const double a1 = get_line_angle(cx, cy, x1, y1);
  double a2 = closed ? 2 * kPi : get_line_angle(cx, cy, x2, y2);
  if (a2 < a1) a2 += 2 * kPi;  // an exit level with the centre lies at angle 0
  const float dx = ex - hx, dy = ey - hy, fx = hx - cx, fy = hy - cy;
  const float qa = dx * dx + dy * dy, qb = 2 * (fx * dx + fy * dy), qc = fx * fx + fy * fy - r * r;
  // Putting head + t * (dx, dy) into the circle's equation gives a quadratic in t; a negative
  // discriminant means the nail's line misses the circle.
  const float disc = qb * qb - 4 * qa * qc;
  if (qa > 1e-12f && disc >= 0) {
    const float root = std::sqrt(disc);
    // The root nearer the head is tried first, and only values from 0 to 1 lie on the nail. A head
    // inside the circle makes the first root negative, so the second gives the way out.
    for (float t : {(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)}) {
      if (t < 0 || t > 1) continue;
      const float qx = hx + t * dx, qy = hy + t * dy;
      double ang = get_line_angle(cx, cy, qx, qy);
      if (ang < a1 - 1e-6) ang += 2 * kPi;
      // Only the arc between the entry and exit points is slip surface. A hit on the rest of the
      // circle must not count.
      if (ang >= a1 - 1e-6 && ang <= a2 + 1e-6) {
        px = qx, py = qy;
        return true;
      }
    }
  }
  if (closed && std::fabs(dx) > 1e-9f) {
    const float xv = cx + r, t = (xv - hx) / dx;
    if (t >= 0 && t <= 1) {
      const float yv = hy + t * dy;
      if (yv >= cy && yv <= w.Get_XsY(xv, 1)) {
        px = xv, py = yv;
        return true;
      }
    }
  }
  return false;
}

// Takes a slip circle instead of the rupture line. The nail j counts from 1 here, while
// Get_JinDai_Ti and the array count from 0. A nail that does not cross the surface gives 0.
float CTDQData::GetNailerChengZaiLi(int j, int n, float L, float x0, float y0, float R) const {
  float px, py, ex, ey;
  if (!NailerSlipCrossing(*this, j, n, L, x0, y0, R, px, py, ex, ey)) return 0;
  return Get_JinDai_Ti(j - 1, px, py, ex, ey) * m_Nailer[j - 1].m_fSpaceH;
}

// nail0 counts from 0, unlike the pull-out methods. The 1.1 belongs with JiSuanNailerPeiJin, which
// divides the force by the same factor for method 1; change both together.
float CTDQData::GetNailerKangLaChengZaiLi(int nail0) const {
  const CGangJin_T& g = m_Nailer[nail0].m_GangJin;
  return m_nMethod == 1 ? 1.1f * g.GetTy(0) : g.GetTy(1);
}

namespace {
// Elevation where the slope segment holding y begins, or y itself when no segment is found.
float SegmentStart(const CTDQData& w, float y) {
  const int i = w.GetPoXianID(y, 1);
  return i < 0 ? y : w.m_PoXian[i].m_fY;
}

}  // namespace

// Tells whether a nail's load border should move to a break of the slope. 0: the nail and the
// midpoint below it share a segment, or there is no such nail or segment; 1: the rupture line
// passes at or in front of the segment's lower end; -1: it passes behind.
int GetNailerS0_S1(const CTDQData& w, int k, int n) {
  if (n < 1 || n > w.m_nNailerNum) return 0;
  const CNailer& a = w.m_Nailer[n - 1];
  const float sv = n < w.m_nNailerNum ? w.m_Nailer[n].m_fSpaceV : a.m_fSpaceV;
  const float ym = a.m_fY - sv / 2.0f;
  const int sa = w.GetPoXianID(a.m_fY, 1), sm = w.GetPoXianID(ym, 1);
  if (sa == sm || sa < 0) return 0;
  float x1, y1, x2, y2;
  w.GetPoLieXian(w.GetGongKuangDigDepth(k), ym, x1, y1, x2, y2);
  const float x0 = w.m_PoXian[sa].m_fX, y0 = w.m_PoXian[sa].m_fY;
  if (std::fabs(y2 - y1) < 1e-6f) return -1;
  // The rupture line's x at the level of the break. For a line from (0, 0) and a break at (3, 4),
  // 45 degrees gives x = 4 and the answer -1; 60 degrees gives 2.31 and the answer 1.
  const float x = x1 + (y0 - y1) * (x2 - x1) / (y2 - y1);
  return x <= x0 ? 1 : -1;
}

// Gives the band of wall face whose pressure nail n carries in stage k, or -1 when that nail is
// not yet in place. Nails and stages count from 1.
int CTDQData::Get_NailerHeZaiRange(int n, int k, float& top, float& bottom) const {
  const CTDQData& w = *this;
  const int m = w.GetGongKuangNailer(k);
  const int N = w.GetNumGongKuang(1);
  if (n < 1 || m < 1 || n > m) return -1;
  const float h = H(w);
  const CNailer* nl = w.m_Nailer;
  if (m == 1) {
    top = h;
    bottom = h - std::min(w.GetGongKuangDigDepth(k), h);
    return 1;
  }
  // Must mirror the lower border of the nail above, or bands would overlap or leave a gap. Heads
  // at 8.5 and 7 with a spacing of 1.5 meet at 7 + 0.75 = 8.5 - 0.75 = 7.75.
  auto upper = [&]() { return GetNailerS0_S1(w, k, n - 1) == 1 ? SegmentStart(w, nl[n - 2].m_fY) : nl[n - 1].m_fY + nl[n - 1].m_fSpaceV / 2.0f; };
  if (n == 1) {
    top = h;
    bottom = GetNailerS0_S1(w, k, 1) == 1 ? SegmentStart(w, nl[0].m_fY) : nl[0].m_fY - nl[1].m_fSpaceV / 2.0f;
  } else if (n == m) {
    top = upper();
    // The wall's kind is told by its class name as text, so renaming that class would silently
    // switch it to the other rule.
    if (std::strcmp(w.GetClassNameA(), "CFuHeTDQData") == 0) {
      // A composite wall's lowest nail carries down to the stage's pit bottom.
      bottom = k == N ? 0.0f : std::max(h - std::min(w.GetGongKuangDigDepth(k), h), 0.0f);
    } else {
      const float b = nl[n - 1].m_fY - nl[n - 1].m_fSpaceV / 2.0f;
      // The lowest nail carries down to the final pit bottom only in the final stage.
      bottom = (b >= 0 && k != N) ? b : 0.0f;
    }
  } else {
    top = upper();
    bottom = GetNailerS0_S1(w, k, n) == 1 ? SegmentStart(w, nl[n - 1].m_fY) : nl[n - 1].m_fY - nl[n].m_fSpaceV / 2.0f;
  }
  return 1;
}

float Get_TYRange(const CTDQData& w, int k, float step, float sh, float top, float bottom) {
  step = std::max(step, 0.001f);
  const float d = w.GetGongKuangDigDepth(k);
  const int n = static_cast<int>((top - bottom) / step);
  if (n == 0) return (top - bottom) * sh * w.Get_eajk((top + bottom) / 2.0f, d, 1, 1);
  float sum = 0;
  for (int i = 0; i < n; ++i) sum += step * sh * w.Get_eajk(top - (i + 0.5f) * step, d, 1, 1);
  const float r = (top - n * step) - bottom;
  if (r > 0.0001f) sum += r * sh * w.Get_eajk(bottom + r / 2.0f, d, 1, 1);
  return sum;
}

float Get_Tjk(const CTDQData& w, int n, int k, float step) {
  const int m = w.GetGongKuangNailer(k);
  if (n < 1 || m < 1 || n > m) return 0;
  float top, bottom;
  if (w.Get_NailerHeZaiRange(n, k, top, bottom) < 0) return 0;
  const CNailer& nl = w.m_Nailer[n - 1];
  float T = Get_TYRange(w, k, std::max(step, 0.001f), nl.m_fSpaceH, top, bottom);
  // Turns the horizontal force into one along the nail: 50 kN at 15 degrees becomes 51.8. Method 5
  // keeps the horizontal value.
  if (w.m_nMethod != 5) T /= std::cos(DEGToRAD(nl.m_fAngle));
  if (w.m_nMethod == 0 || w.m_nMethod == 3) {
    const float h = H(w);
    // GetNailerQiangBeta is overloaded: an int is a row counted from 0, a float an elevation. n -
    // 1 has to stay an int, or the slope would be read at the wrong place.
    T *= CNailer::GetYita(w.m_nMethod, w.GetNailerQiangBeta(n - 1), w.m_TuCengData.Get_Even_Fai(h, h - w.GetGongKuangDigDepth(k)));
  }
  return T;
}

float LocalTjk(const CTDQData& w, int n, int k) {
  // The sliding wedge is held by all its nails together, in equal shares.
  if (w.m_nMethod != 6) return Get_Tjk(w, n, k, 0.1f);
  const int m = w.GetGongKuangNailer(k);
  return m < 1 ? 0.0f : Get_T_BeiGongDaFa(w, w.GetGongKuangDigDepth(k)) / m;
}

namespace {
// The construction stages' factor on a pull-out: every condition but the finished wall.
float StageFactor(const CTDQData& w, int k) { return k < w.GetNumGongKuang(1) ? w.GetAQXS_KangBa() : 1.0f; }
}  // namespace

float PullTarget(const CTDQData& w, int k) { return w.GetFXXS_KangBaHZ() * w.GetZYXXS_KangBa() * StageFactor(w, k); }

// Lets the checks refresh coordinates and write lengths or tables without touching the caller's
// wall. It is null when NewMe yields nothing, which callers answer with an empty result.
std::unique_ptr<CTDQData> OwnCopy(const CTDQData& src) {
  std::unique_ptr<CTDQData> c(src.NewMe(&src));
  if (c) *c = src;
  return c;
}

namespace {
StageNail EvaluateAt(CTDQData& w, int n, int c, float length, bool useCalLength) {
  StageNail r;
  r.length = length;
  r.tension = LocalTjk(w, n, c);
  r.factored = r.tension * PullTarget(w, c);
  r.pullRes = (useCalLength ? w.GetNailerChengZaiLi_Length(n, w.GetGongKuangDigDepth(c), length) : w.GetNailerChengZaiLi(n, w.GetGongKuangDigDepth(c)));
  r.tensRes = w.GetNailerKangLaChengZaiLi(n - 1);
  // A factor of 1 already means the requirement is just met, since the safety margins sit in the
  // factored tension. With almost no tension both keep their initial values.
  if (r.factored >= 0.01f) r.pullFactor = r.pullRes / r.factored, r.tensFactor = r.tensRes / r.factored;
  return r;
}
}  // namespace

std::vector<StageNail> JuBuKangLaSheJi(const CTDQData& src, int c) {
  std::vector<StageNail> out;
  const std::unique_ptr<CTDQData> own = c < 1 ? nullptr : OwnCopy(src);
  if (!own) return out;
  CTDQData& w = *own;
  w.UpdateInvariants();
  const float d = w.GetGongKuangDigDepth(c);
  for (int n = 1; n <= w.GetGongKuangNailer(c); ++n) {
    // The length that carries this condition's tension, the stage factor included,
    // worked out from the bond soil by soil. The factors multiply in the codes' written
    // order, load factor first, so the book's design tension is the hand figure in float.
    const float tjk = LocalTjk(w, n, c);
    const float design = w.GetFXXS_KangBaHZ() * w.GetZYXXS_KangBa() * tjk;
    const float length = w.GetNailerMaoGuLength(n, d, StageFactor(w, c) * design);
    // Written to the private copy only. The caller learns the length from the returned list.
    w.m_Nailer[n - 1].m_fCalLength = length;
    StageNail r = EvaluateAt(w, n, c, length, true);
    r.design = design;
    out.push_back(r);
  }
  return out;
}

// Checks the nails with the lengths they have, where JuBuKangLaSheJi works out the lengths. The
// design tension is not filled in here.
std::vector<StageNail> JuBuKangLaYanSuan(const CTDQData& src, int c) {
  std::vector<StageNail> out;
  const std::unique_ptr<CTDQData> own = c < 1 ? nullptr : OwnCopy(src);
  if (!own) return out;
  CTDQData& w = *own;
  w.UpdateInvariants();
  for (int n = 1; n <= w.GetGongKuangNailer(c); ++n) out.push_back(EvaluateAt(w, n, c, w.m_Nailer[n - 1].m_fLength, false));
  return out;
}

std::vector<StageNail> JuBuKangLaMaoGan(const CTDQData& src, int c) {
  std::vector<StageNail> out;
  const std::unique_ptr<CTDQData> own = (c < 1 || !src.m_bMaoGanKangLa) ? nullptr : OwnCopy(src);
  if (!own) return out;
  CTDQData& w = *own;
  w.UpdateInvariants();
  const float h = H(w), d = w.GetGongKuangDigDepth(c), level = std::max(h - std::min(d, h), 0.0f);
  for (int i = 0; i < w.GetGongKuangMaoGan(c) && i < 50; ++i) {
    const CMaoGan& m = w.m_MaoGan[i];
    StageNail r;
    r.length = m.m_fLength;
    // An anchor carries half its spacing up and down, cut off at the ground and at the stage's pit
    // bottom. A head at 7 with spacing 3 takes 8.5 to 5.5, or 8.5 to 6 when the stage has only
    // reached 6.
    const float top = std::min(m.m_fY + m.m_fSpaceV / 2, h), bottom = std::max(m.m_fY - m.m_fSpaceV / 2, level);
    if (top > bottom) r.tension = Get_TYRange(w, c, 0.1f, m.m_fSpaceH, top, bottom) / std::cos(DEGToRAD(m.m_fAngle));
    r.factored = r.tension * PullTarget(w, c);
    r.pullRes = w.GetMaoGanChengZaiLi(i + 1, d, 1);
    r.tensRes = m.GetTy(1, w.m_bMaoGanPeiJin ? 0 : 1);
    if (r.factored >= 0.01f) r.pullFactor = r.pullRes / r.factored, r.tensFactor = r.tensRes / r.factored;
    out.push_back(r);
  }
  return out;
}

// Bishop's simplified method for one circle, per metre of wall. The result is not ok when no slice
// lies in the ground or the soil does not drive towards the pit, so callers must test ok before
// using the factor.
CircleResult BishopCircle(const CTDQData& src, float cx, float cy, float r, bool withNails) {
  CircleResult out;
  const std::unique_ptr<CTDQData> own = OwnCopy(src);
  if (!own) return out;
  CTDQData& w = *own;
  w.UpdateInvariants();
  const CTuCengData& p = w.m_TuCengData;
  const float b = std::max(src.m_fSliceWidth, 0.01f);
  // Slices over the circle's span where the ground lies above the arc.
  std::vector<float> xs, W, base, alpha;
  for (float x = cx - r + b / 2; x < cx + r; x += b) {
    const float yc = cy - std::sqrt(std::max(r * r - (x - cx) * (x - cx), 0.0f));
    const float yg = w.Get_XsY(x, 1);
    if (yg <= yc) continue;
    const float q = x > w.Get_YsX(H(w), 0) ? SurchargeStress(w, 0) : 0;
    xs.push_back(x);
    W.push_back((p.Get_TuZhong(yg, yc, 1, 1) + q) * b);
    base.push_back(yc);
    // Positive to the right of the centre, on the wall's side, where a slice's weight drives the
    // slide; slices on the pit side count against it.
    alpha.push_back(std::asin(std::clamp((x - cx) / r, -1.0f, 1.0f)));
  }
  if (xs.empty()) return out;
  double drive = 0;
  for (size_t i = 0; i < xs.size(); ++i) drive += W[i] * std::sin(alpha[i]);
  if (drive <= 1e-6) return out;  // nothing slides toward the pit
  double nailMoment = 0;
  if (withNails) {
    for (int n = 1; n <= w.m_nNailerNum; ++n) {
      const CNailer& nl = w.m_Nailer[n - 1];
      // Where the nail leaves the circle: the far root of |head + t·u − c| = r.
      const float ux = std::cos(DEGToRAD(nl.m_fAngle)), uy = -std::sin(DEGToRAD(nl.m_fAngle));
      const float dx = nl.m_fX - cx, dy = nl.m_fY - cy;
      const float bq = dx * ux + dy * uy, cq = dx * dx + dy * dy - r * r;
      if (cq >= 0 || bq * bq - cq < 0) continue;  // the head lies outside the circle
      const float t = -bq + std::sqrt(bq * bq - cq);
      const float beyond = nl.m_fLength - t;
      if (beyond <= 0) continue;
      const float ix = nl.m_fX + t * ux, iy = nl.m_fY + t * uy;
      const int j = std::max(p.Get_TuCeng_id(iy, 0), 0);
      // The bond of the layer at the crossing is used for the whole length beyond it, and dividing
      // by the spacing gives force per metre of wall: 100 mm, bond 50, 4 m beyond and spacing 1.5
      // give 41.9 kN/m. The next line caps it at what the bar can carry.
      const float T = kPi * nl.m_nHoleDia / 1000.0f * p.m_TuCeng[j].m_fQsNail * beyond / nl.m_fSpaceH;
      const float T1 = std::min(T, w.GetNailerKangLaChengZaiLi(n - 1) / nl.m_fSpaceH);
      const float zj = (w.m_nMethod == 1 || w.m_nMethod == 3) ? w.m_fZheJian13 : w.m_fZheJian;
      // Moment of the nail force about the centre: |(i − c) × u|.
      nailMoment += zj * T1 * std::fabs((ix - cx) * uy - (iy - cy) * ux);
    }
  }
  // The factor stands on both sides of the equation, so it is iterated from 1 until it moves by
  // less than 1e-6. After 200 rounds the last value is used as it is.
  double F = 1.0;
  for (int it = 0; it < 200; ++it) {
    double resist = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
      const int j = p.Get_TuCeng_id(base[i], 1);
      const double c = j < 0 ? 0 : p.m_TuCeng[j].m_fC, tf = j < 0 ? 0 : std::tan(DEGToRAD(p.m_TuCeng[j].m_fFai));
      // For a base at 30 degrees in soil of 20 degrees this is 1.048 at F = 1 and 0.987 at F =
      // 1.5.
      const double ma = std::cos(alpha[i]) + std::sin(alpha[i]) * tf / F;
      // Near zero the divisor would give a huge resistance, and below zero a negative one, so such
      // a slice is left out.
      if (ma < 1e-6) continue;
      resist += (c * b + W[i] * tf) / ma;
    }
    const double next = (resist * r + nailMoment) / (drive * r);
    if (std::fabs(next - F) < 1e-6) {
      F = next;
      break;
    }
    F = next;
  }
  out.ok = 1;
  out.factor = static_cast<float>(F);
  out.slices = static_cast<int>(xs.size());
  return out;
}

}  // namespace nalc

namespace nalc {

SearchResult SearchToeCircles(const CTDQData& w) {
  SearchResult out;
  const float step = w.m_fCenterStep;
  if (step <= 0.001f || w.m_fSliceWidth <= 0.001f) {
    tell_error(200, "圆心步长和土条宽度必须大于0.001！");
    return out;
  }
  out.factor = 1e10f;
  // Both ends of the range are tried: from -2 to 3 with step 0.5 there are 11 centres. A range
  // reversed by a step or more tries none, and ok stays 0.
  const int nx = static_cast<int>((w.m_fSearchX2 - w.m_fSearchX1) / step), ny = static_cast<int>((w.m_fSearchY2 - w.m_fSearchY1) / step);
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j) {
      const float cx = w.m_fSearchX1 + i * step, cy = w.m_fSearchY1 + j * step;
      // The toe is the origin, so the centre's distance from it is the radius.
      const float r = std::hypot(cx, cy);  // through the toe
      const CircleResult c = BishopCircle(w, cx, cy, r, true);
      if (!c.ok) continue;
      ++out.circles;
      if (c.factor < out.factor) out.factor = c.factor, out.cx = cx, out.cy = cy, out.r = r;
    }
  out.ok = out.circles > 0 ? 1 : 0;
  return out;
}

// Lengthens the nails of the wall it is given, and they keep their new lengths even if the target
// is missed. ValidateData comes first and may also deepen the lowest soil layer.
StabilityDesign DesignInternalStability(CTDQData& w) {
  StabilityDesign d;
  if (w.ValidateData() != 0) return d;
  d.target = w.m_nMethod == 5 ? w.m_fKNeiBu_W : (w.m_nMethod == 6 ? w.m_fKZhengTi_B : w.m_fFs);
  // A bound on the rounds: with a maximum of 12 m and a step of 0.5 m it is 25, enough to bring
  // any nail to the maximum. The step divides here and must not be zero.
  const int maxSteps = static_cast<int>(std::ceil(w.m_fMaxNailerLength / w.m_fLengthStep)) + 1;
  SearchResult s = SearchToeCircles(w);
  for (int k = 0; s.ok && s.factor < d.target && k < maxSteps; ++k) {
    bool grew = false;
    for (int n = 0; n < w.m_nNailerNum; ++n) {
      CNailer& nl = w.m_Nailer[n];
      const float before = nl.m_fLength;
      nl.m_fLength = std::min(nl.m_fLength + w.m_fLengthStep, w.m_fMaxNailerLength);
      grew = grew || nl.m_fLength > before;
    }
    if (!grew) break;  // every nail at its maximum
    // Longer nails shift the weakest circle, so the whole grid is searched again instead of
    // rechecking the last one.
    s = SearchToeCircles(w);
  }
  if (!s.ok) return d;
  d.ok = 1;
  d.factor = s.factor;
  d.reachedTarget = s.factor >= d.target;
  if (!d.reachedTarget) tell_error(101, "土钉达到最大允许长度仍不满足内部整体稳定要求！");
  return d;
}

}  // namespace nalc
