// Layered and cohesive fills for the trial-wedge engine: the tension zone and
// each band's overburden become soil columns on a cut copy of the model, so
// the single-soil searches see a shorter wall under a surcharge.
#include <algorithm>
#include <cmath>
#include <memory>

#include "drawkit3d/geometry.h"
#include "murus/dtq_base.h"
#include "murus/tuyali.h"
#include "load_places.h"

namespace {
constexpr float kPi = 3.1415927f;
// Tells whether a load covers the whole of a segment of length L, after clipping its width at the
// segment end. With L = 5, a load starting at 0 with width 8 is clipped to 5 and counts; the same
// load starting at 1 does not.
bool FullWidth(const CHuanSuanTuZhu& t, float L) {
  float b = t.m_fB0;
  if (t.m_fJuLi + b > L) b = L - t.m_fJuLi;
  b = std::max(b, 0.0f);
  return b >= L - 0.0001f && t.m_fJuLi <= 0.0001f;
}
}  // namespace

CMurusTuYaLi_DCT::CMurusTuYaLi_DCT() { Ini_TYL_FenBu_DCT(); }

int CMurusTuYaLi_DCT::Ini_TYL_FenBu_DCT() {
  m_TYL_FenBu_DCT = TYL_FENBU();
  return 1;
}

// Also empties the accumulated diagram, so each search calls it before the first Add or
// Add_FenBuLi; a later call would drop the bands already joined.
void CMurusTuYaLi_DCT::Ini_Result() {
  m_bFenCeng = 0, m_fFuJiaZhong = 0, m_fLieFengDeep = 0, m_nCeng = 0;
  std::fill(std::begin(m_fCeng_H), std::end(m_fCeng_H), 0.0f);
  std::fill(std::begin(m_fCeng_Ea), std::end(m_fCeng_Ea), 0.0f);
  std::fill(std::begin(m_fCeng_Ex), std::end(m_fCeng_Ex), 0.0f);
  std::fill(std::begin(m_fCeng_Ey), std::end(m_fCeng_Ey), 0.0f);
  std::fill(std::begin(m_fCeng_Sita), std::end(m_fCeng_Sita), 0.0f);
  std::fill(std::begin(m_fCeng_R), std::end(m_fCeng_R), 0.0f);
  Ini_TYL_FenBu_DCT();
}

// Sums the heights of the loads that cover the first slope segment completely; a partial load adds
// nothing, because it does not act as a uniform surcharge.
float CMurusTuYaLi_DCT::Get_ManBu_h0(const CDTQ_Base* m) const {
  const CPoMianXianDuan& s = m->m_PoXian[0];
  const float L = std::hypot(s.m_fDx, s.m_fDy);
  float h = 0;
  for (int i = 0; i < murus::PlaceCount(s); ++i)
    if (FullWidth(murus::Place(s, i), L)) h += murus::Place(s, i).m_fH0;
  return h;
}

// Adds up the depth of soil that cohesion keeps in tension. With bDeduct the full-width surcharge
// is taken off, since it closes the crack from above; without it the bare crack depth is returned,
// which ReMove_TuZhu_hc needs.
float CMurusTuYaLi_DCT::Get_LieFengDeep(CDTQ_Base* m, int bDeduct) {
  auto crack = [](float fai, float c, float g) {
    // With fai = 0, c = 10 and g = 20 this gives 2 * 10 / 20 = 1. The floor on g avoids a division
    // by zero.
    return std::tan((fai / 2 + 45) * kPi / 180) * 2 * c / std::max(g, 0.001f);
  };
  if (!m->m_bFenCengTianTu && m->bNianXingTu()) {
    float z = crack(m->m_fTianTu_Fai, m->m_fTianTu_C, m->m_fTianTu_Gama);
    if (bDeduct) z -= Get_ManBu_h0(m);
    return std::max(z, 0.0f);
  }
  m->SetFirstTuCeng();
  float d = Get_ManBu_h0(m), sum = 0;
  const int n = std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng);
  // A single fill that bNianXingTu rejects also gets here. A layer with almost no cohesion ends
  // the walk, so a cohesionless first layer gives 0.
  for (int i = 0; i < n && m->m_TuCeng[i].m_fC >= 0.001f; ++i) {
    const CDTQ_TuCeng& L = m->m_TuCeng[i];
    float z = crack(L.m_fFai, L.m_fC, L.m_fGama);
    // Below the first layer, the surcharge and the layers already passed press on this one. With d
    // = 0.5 and a first layer 0.4 thick and fully cracked, d becomes 0.9, so a second layer whose
    // own crack depth is 2 adds 1.1.
    if (i > 0 || bDeduct) z -= d;
    z = std::clamp(z, 0.0f, L.m_fHou);
    sum += z;
    // The walk goes on only when this layer is in tension over its full thickness. Without bDeduct
    // it stops after the first layer.
    if (!(z >= L.m_fHou && bDeduct)) break;
    d += L.m_fHou;
  }
  return sum;
}

// Writes to out a copy of m whose ground is lowered by hc, with the removed soil put back as a
// load column on each slope segment. shift returns how far the wall top moves down. With next set,
// the column height comes from the band weight members, which the caller must fill beforehand.
void CMurusTuYaLi_DCT::Build(CDTQ_Base* m, float alfa, float hc, CDTQ_Base* out, float& shift, int bCut, bool next) {
  *out = *m;
  const int nSeg = std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  if (bCut) {
    // Adding 270 degrees turns alfa into a direction down the wall back, so (wx, wy) is a far
    // point on the back's line through the origin. For alfa = 0 it is (0, -1000).
    const float wx = 1000 * std::cos(alfa + 4.712389f), wy = 1000 * std::sin(alfa + 4.712389f);
    float px = -m->m_fPoQiShiJuLi, py = -hc;
    if (m->m_bPoQiQiangBei) px = m->Get_X0Po(m->m_fPoQiShenDu), py = -m->m_fPoQiShenDu - hc;
    for (int k = 0; k < nSeg; ++k) {
      const CPoMianXianDuan& seg = m->m_PoXian[k];
      const float len = std::hypot(seg.m_fDx, seg.m_fDy);
      if (!next && len < 0.00001f) continue;
      const float qx = px + seg.m_fDx, qy = py + seg.m_fDy;
      float xx, xy;
      int mode = -1;  // 0 inside, 1 before the segment, 2 beyond it
      // The first and last segments are met as unbounded lines, so the lowered ground can still
      // reach the back when the crossing falls outside them. The middle ones must be hit within
      // their own length.
      if (k == 0 || k == nSeg - 1) {
        if (JH_GetInterPoint_Line(px, py, qx, qy, 0.0f, 0.0f, wx, wy, xx, xy, 1e-6f)) {
          const float dp = std::hypot(xx - px, xy - py), dq = std::hypot(xx - qx, xy - qy);
          if (len + 0.001f >= dp + dq) mode = 0;
          else if (k == 0 && dp <= dq) mode = 1;
          else if (k == nSeg - 1 && k != 0 && dq <= dp) mode = 2;
        }
      } else if (JH_GetInterPoint_LineSection(px, py, qx, qy, 0.0f, 0.0f, wx, wy, xx, xy, 1e-5f)) {
        mode = 0;
      }
      if (mode < 0) {
        px = qx, py = qy;
        continue;
      }
      // y is measured upwards from the wall top, so a crossing at y = -1 gives a shift of 1. The
      // shift is negative when the lowered ground still meets the back above the top.
      shift = -xy;
      const float e = std::hypot(xx - px, xy - py);
      CPoMianXianDuan first = seg;
      first.m_fDx = qx - xx, first.m_fDy = qy - xy;
      for (int j = 0; j < murus::PlaceCount(seg); ++j) {
        CHuanSuanTuZhu& t = murus::Place(first, j);
        // Tested before the distances change, against the uncut length, so that a full-width load
        // is still recognised below.
        const bool full = t.m_fJuLi < 0.0001f && t.m_fB0 >= len - 0.0001f;
        if (mode == 0) {
          t.m_fJuLi -= e;
          // The part of the load in front of the cut is lost. For e = 2, a load starting at 1 with
          // width 3 gets start -1, then width 2 and start 0. The width must be corrected before
          // the start is zeroed.
          if (t.m_fJuLi < 0) t.m_fB0 += t.m_fJuLi, t.m_fJuLi = 0;
          t.m_fB0 = std::max(t.m_fB0, 0.0f);
        } else if (full) {
          // The segment has grown by e, so a full-width load grows with it; otherwise it would
          // fail the full-width tests that find uniform loads.
          t.m_fB0 += e;
        } else if (mode == 1) {
          // The segment now starts e earlier, so a partial load needs a start distance larger by e
          // to stay in the same place on the ground.
          t.m_fJuLi += e;
        }
      }
      out->m_PoXian[0] = first;
      // The cut segment becomes number 0 and the later ones move up behind it, so the k segments
      // in front of the back disappear.
      for (int i = k + 1; i < nSeg; ++i) out->m_PoXian[i - k] = m->m_PoXian[i];
      out->m_nPoXianNum = nSeg - k;
      break;
    }
    // The cut surface begins on the wall back itself, so no level stretch is left before the
    // slope.
    out->m_fPoQiShiJuLi = 0;
  } else {
    shift = hc;
  }
  const int n2 = std::clamp(out->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  for (int i = 0; i < n2; ++i) {
    CPoMianXianDuan& seg = out->m_PoXian[i];
    // The last segment is treated as running on without end, so its column is made 1000 long
    // whatever length is stored.
    const float len = i == n2 - 1 ? 1000.0f : std::hypot(seg.m_fDx, seg.m_fDy);
    const float c = std::cos(std::atan2(seg.m_fDy, seg.m_fDx));
    // The load is spread along the slope, which is longer than its plan width, so the vertical
    // height is reduced by the cosine. A depth of 1 on a 30 degree slope becomes 0.866.
    float h = hc * c;
    // The weight of the band above is turned into a height of the soil below. On level ground, 2
    // at 18 plus 1 at 10 weighs 46, which over a lower unit weight of 20 is a column of 2.3.
    if (next) h = c * (m_fH_ShuiShang * m->m_fTianTu_Gama + m_fH_ShuiXia * m->m_fTianTu_GamaF) / std::max(m_fGama_Xia, 0.001f);
    CHuanSuanTuZhu col;
    // The extra 0.001 in width keeps the column on the full-width side of the later comparisons
    // despite rounding.
    col.m_nLeiXing = 2, col.m_fJuLi = 0, col.m_fB0 = len + 0.001f, col.m_fH0 = h;
    // A segment with all its places taken carries the column in the crowd-load place,
    // still counted, so that the removal of the crack column finds it.
    if (seg.m_nTuZhuNum < 0) seg.m_nTuZhuNum = 0;
    // Once that place is taken too (a deep layer list), the next band's column joins the
    // last one, which has the same full width, rather than running past the record.
    if (seg.m_nTuZhuNum < murus::kLoadPlaces) murus::Place(seg, seg.m_nTuZhuNum++) = col;
    else murus::Place(seg, murus::kLoadPlaces - 1).m_fH0 += h;
  }
  if (out->m_bFenCengTianTu) {
    const int n = std::clamp(out->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng);
    if (shift >= 0) {
      // Strips the shift from the layers, top down. A shift of 3 through layers of 2 and 4 empties
      // the first and leaves 3 of the second.
      float rest = shift;
      for (int i = 0; i < n && rest >= 0.0001f; ++i) {
        float& t = out->m_TuCeng[i].m_fHou;
        // The bottom layer has no lower limit when the crack is cut, so it takes part as 1000
        // thick and is not used up by the shift.
        const float th = (i == n - 1 && !next) ? 1000.0f : t;
        if (th <= rest) t = 0, rest -= th;
        else t = th - rest, rest = 0;
      }
    } else {
      // A negative shift means that the new top lies higher, so subtracting it thickens the first
      // layer.
      out->m_TuCeng[0].m_fHou -= shift;
    }
    // Emptied layers are squeezed out in place, so index 0 is again the soil at the new top. The
    // count never drops below 1.
    int k = 0;
    for (int i = 0; i < n; ++i)
      if (out->m_TuCeng[i].m_fHou >= 0.001f) out->m_TuCeng[k++] = out->m_TuCeng[i];
    out->m_nTuCengNum = std::max(k, 1);
  }
  if (out->IsJinShui()) {
    // Raising the level by the shift shortens its distance to the unchanged top elevation, just as
    // lowering the wall top would. With the top at 10, water at 7 and a shift of 1, the depth to
    // water goes from 3 to 2. The limit keeps that depth from turning negative.
    out->m_fShuiWei_Nei = std::min(out->m_fShuiWei_Nei + shift, out->m_fQiangDingBiaoGao);
    out->m_fShuiWei_Wai = std::min(out->m_fShuiWei_Wai + shift, out->m_fQiangDingBiaoGao);
  }
}

void CMurusTuYaLi_DCT::NewSoilDTQ(CDTQ_Base* m, float alfa, float hc, CDTQ_Base* out, float& shift, int bCut) {
  Build(m, alfa, hc, out, shift, bCut, false);
}

void CMurusTuYaLi_DCT::NewSoilDTQ_New(CDTQ_Base* m, float alfa, float h, CDTQ_Base* out, float& shift, int bCut) {
  Build(m, alfa, h, out, shift, bCut, true);
}

// Takes the undeducted crack depth off the full-width loads of the copy. With a crack depth of 2
// and a surcharge of 0.5, Build added a column of 1.5; that goes first and the remaining 0.5 then
// comes off the surcharge.
int CMurusTuYaLi_DCT::ReMove_TuZhu_hc(CDTQ_Base* m, CDTQ_Base* copy) {
  const float zc = Get_LieFengDeep(m, 0);
  for (int i = 0; i < std::clamp(copy->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i) {
    CPoMianXianDuan& seg = copy->m_PoXian[i];
    const float L = std::hypot(seg.m_fDx, seg.m_fDy);
    float r = zc * std::cos(std::atan2(seg.m_fDy, seg.m_fDx));
    // Runs from the last load back because Build appends its column behind the loads already
    // present.
    for (int j = murus::PlaceCount(seg) - 1; j >= 0; --j) {
      CHuanSuanTuZhu& t = murus::Place(seg, j);
      if (!(t.m_fB0 >= L - 0.0001f && t.m_fJuLi <= 0.0001f)) continue;
      if (r < 0.0001f) break;
      if (r <= t.m_fH0) {
        t.m_fH0 -= r;
        break;
      }
      r -= t.m_fH0, t.m_fH0 = 0;
    }
  }
  return 1;
}

// Overwrites the single-soil fields of m and leaves its layers as they are, so callers pass a copy
// of the model.
int CMurusTuYaLi_DCT::Get_Everage_CanShu(CDTQ_Base* m, float z1, float z2) {
  // Thickness-weighted means over [z1, z2] (the last layer unbounded below).
  const int n = std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng);
  float g = 0, gf = 0, c = 0, f = 0, top = 0;
  for (int i = 0; i < n; ++i) {
    const CDTQ_TuCeng& L = m->m_TuCeng[i];
    const float bot = i == n - 1 ? top + 1000 : top + L.m_fHou;
    // The length of this layer inside the interval, 0 when they do not meet. For friction angles
    // 30 over the first 2 and 20 below, the interval 0 to 4 gives (2 * 30 + 2 * 20) / 4 = 25.
    const float w = std::max(0.0f, std::min(bot, z2) - std::max(top, z1));
    g += w * L.m_fGama, gf += w * L.m_fGamaF, c += w * L.m_fC, f += w * L.m_fFai;
    top = bot;
  }
  const float d = std::max(z2 - z1, 1e-6f);
  m->m_fTianTu_Gama = g / d, m->m_fTianTu_GamaF = gf / d, m->m_fTianTu_C = c / d, m->m_fTianTu_Fai = f / d;
  return 1;
}

// Joins the current single-soil diagram, scaled by k, to the bottom of the accumulated one. Each
// point keeps a pressure just above and one just below its depth, so a jump between two soils
// survives.
int CMurusTuYaLi_DCT::Add_FenBuLi(float k) {
  const TYL_FENBU& b = m_TYL_FenBu;
  TYL_FENBU& a = m_TYL_FenBu_DCT;
  if (b.m_nNum == 0) return 0;
  if (a.m_nNum == 0) {
    for (int i = 0; i < b.m_nNum; ++i) a.Add(b.m_fZ[i], k * b.m_fP_Shang[i], k * b.m_fP_Xia[i]);
    return 1;
  }
  const float z0 = a.m_fZ[a.m_nNum - 1];
  // The first point of the new part is the same level as the last one held, so only its lower
  // pressure is taken over.
  a.m_fP_Xia[a.m_nNum - 1] = k * b.m_fP_Xia[0];
  // Depths restart in each band and are moved to follow z0. With z0 = 2, a band diagram from 0 to
  // 3 ends at 5.
  for (int i = 1; i < b.m_nNum; ++i) a.Add(z0 + b.m_fZ[i] - b.m_fZ[0], k * b.m_fP_Shang[i], k * b.m_fP_Xia[i]);
  return 1;
}

// Splits the diagram at depth z without changing its shape. Returns 0 and changes nothing when z
// is outside the diagram, already a point, or the record is full.
int CMurusTuYaLi_DCT::Add_One_Point(float z) {
  TYL_FENBU& f = m_TYL_FenBu;
  if (f.m_nNum < 2 || z < f.m_fZ[0] || z > f.m_fZ[f.m_nNum - 1] || f.m_nNum >= TYL_FENBU::kMax) return 0;
  for (int i = 0; i < f.m_nNum; ++i)
    if (std::fabs(f.m_fZ[i] - z) < 0.0001f) return 0;
  int j = 0;
  while (j + 1 < f.m_nNum && !(f.m_fZ[j] < z && z < f.m_fZ[j + 1])) ++j;
  // Interpolates from the lower pressure of the point above to the upper pressure of the point
  // below, as these two bound the same stretch.
  const float v = f.m_fP_Xia[j] + (f.m_fP_Shang[j + 1] - f.m_fP_Xia[j]) * (z - f.m_fZ[j]) / (f.m_fZ[j + 1] - f.m_fZ[j]);
  // Moves entries from the end backwards so that none is overwritten before it has been copied.
  for (int i = f.m_nNum; i > j + 1; --i) f.m_fZ[i] = f.m_fZ[i - 1], f.m_fP_Shang[i] = f.m_fP_Shang[i - 1], f.m_fP_Xia[i] = f.m_fP_Xia[i - 1];
  f.m_fZ[j + 1] = z, f.m_fP_Shang[j + 1] = v, f.m_fP_Xia[j + 1] = v;
  ++f.m_nNum;
  return 1;
}

// Gives the factor of the layer holding the whole interval. An interval across a boundary gets 1,
// so the diagram must be split at the layer bottoms first.
float CMurusTuYaLi_DCT::Get_TuCeng_Ratio(CDTQ_Base* m, float z1, float z2) {
  const int n = std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng);
  float c = 0;
  for (int i = 0; i < n; ++i) {
    const float t = i == n - 1 ? 1000.0f : m->m_TuCeng[i].m_fHou;
    if (c < z1 + 0.001f && z2 < c + t + 0.001f) return m->m_TuCeng[i].m_fTiaoZheng;
    c += t;
  }
  return 1;
}

float CMurusTuYaLi_DCT::FenBuLi_FenCeng(CDTQ_Base* m, float, float) {
  const int n = std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng);
  float z = 0;
  // The bottom of the last layer is put 1000 further down; Add_One_Point refuses a depth below the
  // diagram.
  for (int i = 0; i < n; ++i) z += i == n - 1 ? 1000.0f : m->m_TuCeng[i].m_fHou, Add_One_Point(z);
  TYL_FENBU& f = m_TYL_FenBu;
  for (int i = 0; i + 1 < f.m_nNum; ++i) {
    const float k = Get_TuCeng_Ratio(m, f.m_fZ[i], f.m_fZ[i + 1]);
    // Each stretch owns the lower pressure of its top point and the upper one of its bottom point,
    // so no value is scaled twice. A pressure of 20 at a boundary with factors 1.1 and 0.9 becomes
    // 22 above and 18 below.
    f.m_fP_Xia[i] *= k, f.m_fP_Shang[i + 1] *= k;
  }
  float area, Zy;
  Get_ZhongXin_HeLi(f.m_nNum, f.m_fZ, f.m_fP_Shang, f.m_fP_Xia, area, Zy);
  m_fCeng_Zy[0] = Zy;
  return area;
}

// Puts a point at the water level, given as a height that is negative below the diagram's zero:
// level -2 is depth 2. Water above the first point or below the last adds no point.
int CMurusTuYaLi_DCT::AddSW(float level) {
  TYL_FENBU& f = m_TYL_FenBu;
  for (int i = 0; i < f.m_nNum; ++i) {
    if (std::fabs(level + f.m_fZ[i]) < 0.0001f) return 0;
    if (level + f.m_fZ[i] > 0.0001f) {
      if (i > 0 && f.m_nNum < TYL_FENBU::kMax) {
        const float z = -level;
        const float v = f.m_fP_Xia[i - 1] + (f.m_fP_Shang[i] - f.m_fP_Xia[i - 1]) * (z - f.m_fZ[i - 1]) / (f.m_fZ[i] - f.m_fZ[i - 1]);
        for (int k = f.m_nNum; k > i; --k) f.m_fZ[k] = f.m_fZ[k - 1], f.m_fP_Shang[k] = f.m_fP_Shang[k - 1], f.m_fP_Xia[k] = f.m_fP_Xia[k - 1];
        f.m_fZ[i] = z, f.m_fP_Shang[i] = v, f.m_fP_Xia[i] = v;
        ++f.m_nNum;
      }
      return 1;
    }
  }
  return 0;
}

float CMurusTuYaLi_DCT::Js_TuYaLi1(CDTQ_Base* m, float H, float, float, float alfa, float delta, float& sita,
                                   float& R) {
  m_fX0Po = m->Get_X0Po(m->m_fPoQiShenDu);
  Ini_Result();
  auto O = std::make_unique<CDTQ_Base>(*m);
  // The first depth of the diagram tells where the ground meets the back.
  auto firstDepth = [&](float h) {
    // The qualified call is needed: this class's own Get_FenBuLi publishes the accumulated diagram
    // and computes none. The call overwrites m_TYL_FenBu, so it has to come before the diagram
    // that is kept.
    CMurusTuYaLi::Get_FenBuLi(m, h, 0, alfa, 100, alfa, 0.5236f);
    return m_TYL_FenBu.m_nNum > 0 ? m_TYL_FenBu.m_fZ[0] : 0.0f;
  };
  auto crackWeight = [&](float zc) {
    if (alfa <= 0) {
      m_fFuJiaZhong = m->m_fTianTu_Gama * std::tan(alfa) * zc * zc / 2;
    } else {
      float A, Aw, L;
      Get_Area(m, zc, std::tan(alfa) * zc, -zc, -alfa, 0, A, Aw, L);
      m_fFuJiaZhong = m->m_fTianTu_Gama * A;
    }
  };
  float E = 0;
  if (!m->m_bFenCengTianTu) {
    m_fFai_JiSuan = m->m_fTianTu_Fai;
    float hc = 0;
    if (m->bNianXingTu()) {
      const float z = Get_LieFengDeep(m, 1);
      if (z > 0.001f) {
        NewSoilDTQ(m, alfa, z, O.get(), hc, 1);
        O->m_bPoQiQiangBei = 0;
        // From here hc is the shift returned by the cut, not the crack depth z. Limiting it to H
        // keeps the remaining wall height from going negative.
        hc = std::min(hc, H);
      }
      const float z0 = firstDepth(H);
      m_fLieFengDeep = hc;
      // Two points without pressure form the tension zone; the diagram of the shorter wall is then
      // joined on at hc.
      m_TYL_FenBu_DCT.Add(z0, 0, 0), m_TYL_FenBu_DCT.Add(hc, 0, 0);
      crackWeight(hc < 0 ? hc - z0 : hc);
    }
    E = CMurusTuYaLi::Js_TuYaLi1(O.get(), H - hc, 0, alfa, alfa, delta, sita, R);
    m_fFuJiaZhong = 0;
    // The search needs the weight of the cracked soil, but the diagram must not show it as
    // pressure, so the column goes only after E is known.
    ReMove_TuZhu_hc(m, O.get());
    m_fCeng_Zy[0] = CMurusTuYaLi::Get_FenBuLi(O.get(), H - hc, 0, alfa, E, alfa, sita);
    Add_FenBuLi(1);
    m_nCeng = 1, m_fCeng_H[0] = H - hc, m_fCeng_Ea[0] = E;
    m_fCeng_Sita[0] = sita, m_fCeng_R[0] = R;
  } else {
    m_bFenCeng = 1;
    m->SetFirstTuCeng();
    const float z = Get_LieFengDeep(m, 1);
    float shift = 0;
    NewSoilDTQ(m, alfa, z, O.get(), shift, 1);
    const float z0 = firstDepth(5.0f);
    m_TYL_FenBu_DCT.Add(z0, 0, 0), m_TYL_FenBu_DCT.Add(shift, 0, 0);
    crackWeight(shift < 0 ? shift - z0 : shift);
    m_fLieFengDeep = shift;
    // Two models take turns: the next band is built from the current one into the other, and then
    // they are swapped. O stays unchanged as the source of the layers.
    auto band = std::make_unique<CDTQ_Base>(*O);
    auto next = std::make_unique<CDTQ_Base>(*O);
    float acc = 0, Ex = 0, Ey = 0;
    bool stop = false;
    const int nL = std::clamp(O->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng);
    for (int i = 0; i < nL && i < kMaxCeng && !stop; ++i) {
      ++m_nCeng;
      const CDTQ_TuCeng& L = O->m_TuCeng[i];
      float h = i == nL - 1 ? 1000.0f : L.m_fHou;
      // The band is cut off at the wall base. With H = 8, a shift of 1 and a first layer of 3, the
      // second and last band gets h = 4 and ends the loop.
      if (acc + h > (H - shift) - 0.0001f) h = (H - shift) - acc, stop = true;
      acc += h;
      const float w = O->m_fQiangDingBiaoGao - O->m_fShuiWei_Nei;
      if (acc <= w + 0.000001f) m_fH_ShuiShang = h, m_fH_ShuiXia = 0;
      else m_fH_ShuiShang = std::max(0.0f, w - (acc - h)), m_fH_ShuiXia = acc - w;
      band->m_fTianTu_Gama = L.m_fGama, band->m_fTianTu_GamaF = L.m_fGamaF, band->m_fTianTu_C = L.m_fC;
      band->m_fTianTu_Fai = L.m_fFai;
      if (m->m_nType == DTQ_XUANBI || m->m_nType == DTQ_FUBI || m->m_nType == DTQ_XUANBI_ZP || m->m_nType == DTQ_FUBI_ZP)
        delta = L.m_fFai * kPi / 180;
      // The band model keeps the slope start down the back, so its wall reaches that much above
      // the band's ground; without it the band would carry D less soil.
      const float D = band->m_bPoQiQiangBei ? band->m_fPoQiShenDu : 0;
      const float hBand = h + D, water = band->m_fShuiWei_Nei;
      // The taller band wall has its top D higher, so the level goes down by D to stay put in the
      // soil. It is restored below, before the next band is derived from this model.
      band->m_fShuiWei_Nei -= D;
      const float Ei = CMurusTuYaLi::Js_TuYaLi1(band.get(), hBand, 0, alfa, alfa, delta, m_fCeng_Sita[i], m_fCeng_R[i]);
      m_fCeng_Ea[i] = L.m_fTiaoZheng * Ei, m_fCeng_Ex[i] = L.m_fTiaoZheng * m_fEx1, m_fCeng_Ey[i] = L.m_fTiaoZheng * m_fEy1;
      m_fFai_JiSuan = band->m_fTianTu_Fai;
      m_fCeng_H[i] = h;
      // The crack column is removed from a separate copy, because band must keep it: the next
      // model inherits its loads from band.
      CDTQ_Base W = *band;
      if (i == 0) ReMove_TuZhu_hc(m, &W);
      // The force passed in already carries the layer factor, so the diagram is added with a
      // factor of 1.
      m_fCeng_Zy[i] = CMurusTuYaLi::Get_FenBuLi(&W, hBand, 0, alfa, m_fCeng_Ea[i], alfa, m_fCeng_Sita[i]);
      Add_FenBuLi(1);
      band->m_fShuiWei_Nei = water;
      E += m_fCeng_Ea[i], Ex += m_fCeng_Ex[i], Ey += m_fCeng_Ey[i];
      sita = m_fCeng_Sita[i], R = m_fCeng_R[i];
      if (stop || i + 1 >= nL) break;
      // Must be set before the next model is built, since Build divides the weight of this band by
      // it.
      m_fGama_Xia = O->m_TuCeng[i + 1].m_fGama;
      float s2 = 0;
      NewSoilDTQ_New(band.get(), alfa, h, next.get(), s2, 0);
      std::swap(band, next);
    }
    m_fFuJiaZhong = 0;
    // The base search left the components of the last band here; they are replaced by the sums
    // over the bands.
    m_fEx1 = Ex, m_fEy1 = Ey;
  }
  m_fCanShu[1] = H;
  return E;
}

float CMurusTuYaLi_DCT::Js_TuYaLi2(CDTQ_Base* m, float H, float b, float alfa0, float& alfa2, float& sita1, float& R) {
  m_fX0Po = m->Get_X0Po(m->m_fPoQiShenDu);
  Ini_Result();
  float E;
  if (!m->m_bFenCengTianTu) {
    m_fFai_JiSuan = m->m_fTianTu_Fai;
    E = CMurusTuYaLi::Js_TuYaLi2(m, H, b, alfa0, alfa2, sita1, R);
    m_fCeng_Zy[0] = CMurusTuYaLi::Get_FenBuLi(m, H, b, alfa0, E, alfa2, sita1);
    Add_FenBuLi(1);
  } else {
    // The averages go into a copy, so the caller's layered model keeps its own soil values.
    auto C = std::make_unique<CDTQ_Base>(*m);
    Get_Everage_CanShu(C.get(), 0, H);
    const float Eb = CMurusTuYaLi::Js_TuYaLi2(C.get(), H, b, alfa0, alfa2, sita1, R);
    m_fFai_JiSuan = C->m_fTianTu_Fai;
    CMurusTuYaLi::Get_FenBuLi(C.get(), H, b, alfa0, Eb, alfa2, sita1);
    // The layer factors go onto the diagram before it is kept, so the published
    // diagram carries the resultant that is returned.
    E = FenBuLi_FenCeng(C.get());
    Add_FenBuLi(1);
    // The components are worked out again because the layer factors changed the force from Eb to
    // E. The angle is held at 1 degree or more.
    const float f = std::max(m_fFai_JiSuan * kPi / 180, 0.017453292f);
    m_fEa2 = E, m_fEx2 = E * std::cos(f + alfa2), m_fEy2 = E * std::sin(f + alfa2);
  }
  m_nCeng = 1, m_fCeng_H[0] = H, m_fCeng_Ea[0] = E, m_fCeng_Sita[0] = sita1, m_fCeng_R[0] = R;
  m_fCanShu[1] = H;
  return E;
}

// Uses only m and the results of an earlier search. Publishing starts again from the accumulated
// diagram, so repeated calls do not pile up water points, and it must precede AddSW, which edits
// the published record.
float CMurusTuYaLi_DCT::Get_FenBuLi(CDTQ_Base* m, float, float, float, float, float, float) {
  Publish();
  if (m->IsJinShui()) AddSW(murus::ShuiWei_Wai(*m)), AddSW(murus::ShuiWei_Nei(*m));
  return ResultantHeight();
}

float CMurusTuYaLi_DCT::Js_TuYaLi3(CDTQ_Base* m, float H, float H1, float b, float alfa1, float alfa2, float E1,
                                   float t1, float& sita, float& R, float delta1) {
  m_fX0Po = m->Get_X0Po(m->m_fPoQiShenDu);
  Ini_Result();
  float E;
  if (!m->m_bFenCengTianTu) {
    m_fFai_JiSuan = m->m_fTianTu_Fai;
    E = CMurusTuYaLi::Js_TuYaLi3(m, H, H1, b, alfa1, alfa2, E1, t1, sita, R, delta1);
    m_fCeng_Zy[0] = CMurusTuYaLi::Get_FenBuLi_XiaQiang(m, H, H1, b, alfa1, alfa2, E, t1, sita);
    Add_FenBuLi(1);
  } else {
    // One search on the thickness-weighted soil of the whole height (the upper
    // wedge's soil shapes the lower one too), then each layer's factor on its part.
    auto C = std::make_unique<CDTQ_Base>(*m);
    Get_Everage_CanShu(C.get(), 0, H);
    const float Eb = CMurusTuYaLi::Js_TuYaLi3(C.get(), H, H1, b, alfa1, alfa2, E1, t1, sita, R, delta1);
    m_fFai_JiSuan = C->m_fTianTu_Fai;
    CMurusTuYaLi::Get_FenBuLi_XiaQiang(C.get(), H, H1, b, alfa1, alfa2, Eb, t1, sita);
    E = FenBuLi_FenCeng(C.get());
    Add_FenBuLi(1);
    const float d = std::max(m->m_fQiangBei_Delta * kPi / 180, 0.017453292f);
    m_fEa3 = E, m_fEx3 = E * std::cos(alfa2 + d), m_fEy3 = E * std::sin(alfa2 + d);
  }
  // Only the part below H1 belongs to this search, so the band height is H - H1 and the resultant
  // is measured from the base of that part.
  m_nCeng = 1, m_fCeng_H[0] = H - H1, m_fCeng_Ea[0] = E, m_fCeng_Sita[0] = sita, m_fCeng_R[0] = R;
  m_fCanShu[1] = H1;
  return E;
}

// The accumulated diagram has no scale of its own: the published record keeps the scale of the
// last single-soil diagram, and its resultant height comes from the bands.
void CMurusTuYaLi_DCT::Publish() {
  TYL_FENBU& f = m_TYL_FenBu;
  const TYL_FENBU& a = m_TYL_FenBu_DCT;
  f.m_nNum = a.m_nNum;
  std::copy(std::begin(a.m_fZ), std::end(a.m_fZ), std::begin(f.m_fZ));
  std::copy(std::begin(a.m_fP_Shang), std::end(a.m_fP_Shang), std::begin(f.m_fP_Shang));
  std::copy(std::begin(a.m_fP_Xia), std::end(a.m_fP_Xia), std::begin(f.m_fP_Xia));
}

// Takes moments of the band forces about the wall base, from the lowest band up. An upper band of
// height 3, force 20 and lever 1 over a lower one of height 4, force 60 and lever 1.5 gives (90 +
// 5 * 20) / 80 = 2.375.
float CMurusTuYaLi_DCT::ResultantHeight() {
  float num = 0, den = 0, below = 0;
  for (int i = m_nCeng - 1; i >= 0; --i) {
    if (m_fCeng_Ea[i] > 0.00001f) num += (below + m_fCeng_Zy[i]) * m_fCeng_Ea[i], den += m_fCeng_Ea[i];
    // A band without force still lifts the ones above it, so its height is added in either case.
    below += m_fCeng_H[i];
  }
  m_TYL_FenBu.m_fZy = num / std::max(den, 0.00001f);
  return m_TYL_FenBu.m_fZy;
}

float CMurusTuYaLi_DCT::Get_FenBuLi_XiaQiang(CDTQ_Base*, float, float, float, float, float, float, float, float) {
  Publish();
  return ResultantHeight();
}
