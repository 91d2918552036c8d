// Trial-wedge (Coulomb) engine of one soil: wedge geometry, force polygon,
// rupture-angle searches and the pressure diagram over the height.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "murus/dtq_base.h"
#include "murus/tuyali.h"
#include "load_places.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kTol = 1e-5f;
inline float Rad(float deg) { return deg * kPi / 180; }
// Half the signed determinant: positive for a ground line running away from the wall above the heel.
inline float T(float px, float py, float qx, float qy, float rx, float ry) {
  return 0.5f * det_tri(px, py, qx, qy, rx, ry);
}
inline int LoadCovers(const CHuanSuanTuZhu& t, float s) {
  return t.m_nLeiXing == 2 || (t.m_fJuLi < s && s < t.m_fJuLi + t.m_fB0) || std::fabs(s - t.m_fJuLi) < kTol ||
         std::fabs(s - t.m_fJuLi - t.m_fB0) < kTol;
}

// The ground line of the model as the engines walk it: start, then segment ends;
// the last segment becomes a long ray so that every rupture line finds the ground.
// Distance from the start of a ground segment to its crossing with a line; miss when it has none.
float CrossDistance(float sx, float sy, float ex, float ey, float ax, float ay, float bx, float by, float miss,
                    bool& hit) {
  // The value of miss decides what a failed crossing means: Get_FenBuLi passes the segment length
  // for the rupture line and 0 for the wall line, so a segment that neither line cuts is used from
  // end to end.
  float ix, iy;
  hit = JH_GetInterPoint_LineSection(sx, sy, ex, ey, ax, ay, bx, by, ix, iy, kTol);
  return hit ? std::hypot(ix - sx, iy - sy) : miss;
}

// Coordinates start at the back edge of the wall top, x away from the wall and y upwards. Without
// slope segments there is a lone start point, and the loops over the ground find no crossing.
struct Ground {
  std::vector<float> x, y;  // n + 1 points
  std::vector<float> len;   // length of each segment after the ray rescaling
  int n = 0;
  Ground(const CDTQ_Base& m, float x0Po, bool multiplyLast) {
    n = std::clamp(m.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
    float sx = m.m_bPoQiQiangBei ? x0Po : -m.m_fPoQiShiJuLi;
    float sy = m.m_bPoQiQiangBei ? -m.m_fPoQiShenDu : 0;
    x.push_back(sx), y.push_back(sy);
    for (int i = 0; i < n; ++i) {
      float dx = m.m_PoXian[i].m_fDx, dy = m.m_PoXian[i].m_fDy;
      if (i == n - 1) {
        // Both ways keep the direction: a last segment (3, 4) becomes (3000, 4000) by multiplying
        // or (600, 800) when scaled to a length of 1000. Distances along the ray must therefore
        // use len, not m_PoXian.
        if (multiplyLast) {
          dx *= 1000, dy *= 1000;
        } else {
          const float l = std::max(std::hypot(dx, dy), 0.001f);
          dx *= 1000 / l, dy *= 1000 / l;
        }
      }
      sx += dx, sy += dy;
      x.push_back(sx), y.push_back(sy);
      len.push_back(std::hypot(dx, dy));
    }
  }
};
}  // namespace

float murus::ShuiWei_Nei(const CDTQ_Base& m) { return m.m_fShuiWei_Nei - m.m_fQiangDingBiaoGao; }
float murus::ShuiWei_Wai(const CDTQ_Base& m) { return m.m_fShuiWei_Wai - m.m_fQiangDingBiaoGao; }

int TYL_FENBU::Add(float z, float pa, float pb) {
  if (m_nNum >= kMax) return 0;
  m_fZ[m_nNum] = z, m_fP_Shang[m_nNum] = pa, m_fP_Xia[m_nNum] = pb;
  ++m_nNum;
  return 1;
}

CMurusTuYaLi::CMurusTuYaLi() {
  Ini_TYL_CZTXF();
  Ini_TYL_FenBu();
}

int CMurusTuYaLi::Ini_TYL_FenBu() {
  m_TYL_FenBu = TYL_FENBU();
  return 1;
}

int CMurusTuYaLi::Ini_TYL_CZTXF() {
  for (auto& t : m_TYL_CZTXF) t = TYL_FENBU(), t.m_fBiLi = 0;
  return 1;
}

// m_nRenQun picks the load: 1 takes the crowd load alone, another non-zero value takes none, and 0
// adds up the columns covering s, so overlapping loads stack.
float CMurusTuYaLi::Get_TuZhuGao(const CPoMianXianDuan* seg, float s) const {
  if (m_nRenQun == 1) return LoadCovers(seg->m_RenQun, s) ? seg->m_RenQun.m_fH0 : 0;
  if (m_nRenQun != 0) return 0;
  float h = 0;
  // A working copy may carry one more column in the crowd-load place (an eleventh load).
  const int n = murus::PlaceCount(*seg);
  for (int i = 0; i < n; ++i)
    if (LoadCovers(murus::Place(*seg, i), s)) h += murus::Place(*seg, i).m_fH0;
  return h;
}

float CMurusTuYaLi::TuZhuMianJi(const CPoMianXianDuan& seg, float s) const {
  auto part = [s](const CHuanSuanTuZhu& t) {
    float w = t.m_fB0;
    // Counts the load from the segment start up to s, so the part between two distances is a
    // difference of two calls. A column from 1 to 4 with height 0.5 gives 1.5 * 0.5 = 0.75 at s =
    // 2.5; at s = 0.5 the negative width becomes 0.
    if (t.m_fJuLi + t.m_fB0 > s) w = s - t.m_fJuLi;
    return std::max(w, 0.0f) * t.m_fH0;
  };
  if (m_nRenQun == 1) return part(seg.m_RenQun);
  if (m_nRenQun != 0) return 0;
  float a = 0;
  const int n = murus::PlaceCount(seg);
  for (int i = 0; i < n; ++i) a += part(murus::Place(seg, i));
  return a;
}

// The heel lies at depth h, moved by the batter alfa0. When the slope starts on the back, m_fX0Po
// covers the part above that start: h = 5, depth 1, tan(alfa0) = 0.2, b = 0 and m_fX0Po = 0.1 give
// 0.8 + 0.1 = 0.9.
void CMurusTuYaLi::Get_Heel(const CDTQ_Base* m, float h, float b, float alfa0, float& xh, float& yh) const {
  xh = b + h * std::tan(alfa0);
  if (m->m_bPoQiQiangBei && m->m_nType != DTQ_XUANBI && m->m_nType != DTQ_FUBI)
    xh = b + (h - m->m_fPoQiShenDu) * std::tan(alfa0) + m_fX0Po;
  yh = -h;
}

// Area between the line from the heel at angle d and the rupture line at angle e, both from the
// vertical, built as a fan of triangles from the heel to the ground. Load columns count as extra
// soil area. Returns 0 when the rupture line finds no ground. Aw is the part under water; L is the
// rupture length, set for cohesive soil.
int CMurusTuYaLi::Get_Area(CDTQ_Base* m, float H, float xh, float yh, float d, float e, float& A, float& Aw,
                           float& L) {
  L = 0, A = 0, Aw = 0;
  const float pwx = xh + 1000 * std::sin(d), pwy = yh + 1000 * std::cos(d);
  const float prx = xh + 1000 * std::sin(e), pry = yh + 1000 * std::cos(e);
  const Ground g(*m, m_fX0Po, false);
  bool wall = false, rupture = false;
  for (int i = 0; i < g.n && !rupture; ++i) {
    const float sx = g.x[i], sy = g.y[i], ex = g.x[i + 1], ey = g.y[i + 1];
    const CPoMianXianDuan& seg = m->m_PoXian[i];
    if (!wall) {
      float bx, by;
      if (!JH_GetInterPoint_LineSection(sx, sy, ex, ey, xh, yh, pwx, pwy, bx, by, kTol)) continue;
      wall = true;
      // The triangles added below run from the segment start, so the piece before the wall line is
      // taken off in advance. Crossings at 2 and 7 on one segment leave the 5 between them.
      A -= T(xh, yh, bx, by, sx, sy);
      A -= TuZhuMianJi(seg, std::hypot(bx - sx, by - sy));
    }
    float cx, cy;
    if (JH_GetInterPoint_LineSection(sx, sy, ex, ey, xh, yh, prx, pry, cx, cy, kTol)) {
      rupture = true;
      A += T(xh, yh, cx, cy, sx, sy);
      if (m->bNianXingTu()) L = std::hypot(cx - xh, cy - yh);
      A += TuZhuMianJi(seg, std::hypot(cx - sx, cy - sy));
    } else {
      A += T(xh, yh, ex, ey, sx, sy);
      A += TuZhuMianJi(seg, g.len[i]);
    }
  }
  if (!rupture) {
    A = 0;
    return 0;
  }
  const float wl = murus::ShuiWei_Nei(*m);
  if (!m->IsJinShui() || !(wl > -H)) return 1;
  const float wrx = xh + (H + wl) * std::tan(d), rrx = xh + (H + wl) * std::tan(e);
  const Ground w(*m, m_fX0Po, true);
  if (w.y[0] + kTol > wl) {
    Aw = T(xh, yh, rrx, wl, wrx, wl);
    return 1;
  }
  // The submerged boundary runs along the ground below the water and along the water line above it.
  std::vector<float> px, py;
  auto waterCross = [&](float sx, float sy, float ex, float ey, float& ix, float& iy) {
    return JH_GetInterPoint_LineSection(sx, sy, ex, ey, -1000.0f, wl, 1000.0f, wl, ix, iy, kTol);
  };
  bool crossed = false;
  for (int i = 0; i < w.n; ++i) {
    const float sx = w.x[i], sy = w.y[i], ex = w.x[i + 1], ey = w.y[i + 1];
    if (!crossed) {
      float bx, by;
      int hit = JH_GetInterPoint_LineSection(sx, sy, ex, ey, xh, yh, pwx, pwy, bx, by, kTol);
      // A wall line lying flat along level ground has no single crossing with it, so the start of
      // the segment stands in for one.
      if (!hit && std::fabs(d + kPi / 2) < 1e-4f && std::fabs(yh) < 1e-4f && std::fabs(sy) < 1e-4f &&
          std::fabs(ey) < 1e-4f)
        hit = 1, bx = sx, by = sy;
      if (!hit) continue;
      crossed = true;
      if (by >= wl) {
        px.push_back(wrx), py.push_back(wl);
      } else {
        px.push_back(bx), py.push_back(by);
        float ix, iy;
        // The same water crossing can be pushed again at the end of this pass; the repeated point
        // adds a triangle of no area.
        if (waterCross(sx, sy, ex, ey, ix, iy)) px.push_back(ix), py.push_back(iy);
      }
    }
    float cx, cy;
    if (JH_GetInterPoint_LineSection(sx, sy, ex, ey, xh, yh, prx, pry, cx, cy, kTol)) {
      if (cy >= wl) px.push_back(rrx), py.push_back(wl);
      else px.push_back(cx), py.push_back(cy);
      break;
    }
    float ix, iy;
    // A segment that ends above the water contributes its water crossing, and from there the
    // boundary follows the water line.
    if (ey >= wl) {
      if (waterCross(sx, sy, ex, ey, ix, iy)) px.push_back(ix), py.push_back(iy);
    } else {
      px.push_back(ex), py.push_back(ey);
    }
  }
  for (size_t k = 0; k + 1 < px.size(); ++k) Aw += T(xh, yh, px[k + 1], py[k + 1], px[k], py[k]);
  return 1;
}

// Closes the force polygon: the forces from index 2 on are known, and vertical and horizontal
// balance yield the sizes of F[0] and F[1]. Angles are in radians from the horizontal, so weight
// stands at 4.712389, straight down.
int CMurusTuYaLi::LiPingHeng(int n, float* F, float* a) {
  // With a friction angle of 30 degrees and a rupture angle of 60, a[1] is 180 - 30 - 60 = 90 and
  // the trial is refused.
  if (a[0] * 180 / kPi > 89 || a[1] * 180 / kPi < 91) return 0;
  float Sy = 0, Sx = 0;
  for (int i = 2; i < n; ++i) Sy -= F[i] * std::sin(a[i]), Sx -= F[i] * std::cos(a[i]);
  return line_func_inter(std::sin(a[0]), -std::sin(a[1]), -Sy, std::cos(a[0]), -std::cos(a[1]), -Sx, F[0], F[1]);
}

// Friction angle near an interface: b at distance d = 0, changing in a straight line to a at d =
// c, then a beyond it. With a = 30, b = 20, c = 10 and d = 5 the result is 25.
float CMurusTuYaLi::Get_Delta(float a, float b, float c, float d, float e) {
  if (std::fabs(c) < 1e-5f) c = 1e-5f;
  if (std::fabs(d) < 1e-6f) d = 1e-6f;
  if (c <= e && d - c >= 1e-5f) return a;
  return b + d * (a - b) / c;
}

float CMurusTuYaLi::Get_DiZhen_Aita(CDTQ_Base* m, float H, int* flag) {
  if (!m->IsDiZhen() || m->m_nLieDu == 0) return 0;
  const int k = std::clamp(m->m_DiZhen.m_nD, 0, 4);
  if (m->IsJinShui() && -H < murus::ShuiWei_Nei(*m)) {
    if (flag) *flag = 0;
    return Rad(m->m_DiZhen.m_fJiaoXia[k]);
  }
  if (flag) *flag = 1;
  return Rad(m->m_DiZhen.m_fJiaoShang[k]);
}

// One trial wedge: area, weight, then the force polygon. m_fLi and m_fLiJiao hold the unknown wall
// thrust at 0, the unknown rupture reaction at 1, the weight at 2 and optional forces after it.
// They describe the latest trial, so a search has to save them when it finds a better one.
float CMurusTuYaLi::Get_Cur_Ea(CDTQ_Base* m, float H, float b, float alfa0, float alfa, float delta, float sita,
                               float& R) {
  ++m_nShiYanShu;
  const float fai = std::max(Rad(m->m_fTianTu_Fai), 0.017453292f);
  float xh, yh;
  Get_Heel(m, H, b, alfa0, xh, yh);
  float A, Aw, L;
  if (!Get_Area(m, H, xh, yh, -alfa, sita, A, Aw, L) || A < 1e-5f) {
    m_nLiShu = 0, R = 0;
    return 0;
  }
  ++m_nChengGong;
  Aw = std::min(Aw, A);
  // The area under water weighs m_fTianTu_GamaF, the rest m_fTianTu_Gama: A = 10 and Aw = 4 with
  // 10 and 19 give 40 + 114 = 154.
  const float W = Aw * m->m_fTianTu_GamaF + (A - Aw) * m->m_fTianTu_Gama + m_fFuJiaZhong;
  m_nLiShu = 3;
  m_fLi[0] = 0, m_fLiJiao[0] = alfa + delta;
  m_fLi[1] = 0, m_fLiJiao[1] = kPi - fai - sita;
  m_fLi[2] = W, m_fLiJiao[2] = 4.712389f;
  if (m->m_bHengPoHuaDong) {
    // tmax is the rupture angle that lies on the slope under the fill. The further the trial plane
    // stands from it, the nearer the friction comes to the fill's own value.
    const float tmax = kPi / 2 - Rad(m->m_fHengPoJiao);
    float fs = Rad(m->m_fHengPo_Fai);
    const float dlt = Rad(m->m_fHengPo_Beta), f0 = Rad(m->m_fTianTu_Fai);
    if (std::fabs(tmax - sita) < 1e-4f && f0 - fs < -1e-4f) fs = f0;
    const float f1 = Get_Delta(f0, fs, dlt, tmax - sita, tmax);
    if (!m->m_bFenCengTianTu && m->m_nType != DTQ_HENGZHONG && m->m_nType != DTQ_XIEHEBAN)
      m_fLiJiao[1] = kPi - f1 - sita;
  }
  if (m->IsDiZhen() && m->m_nLieDu != 0) {
    m_fLi[m_nLiShu] = W * std::tan(Get_DiZhen_Aita(m, H)), m_fLiJiao[m_nLiShu] = kPi;
    ++m_nLiShu;
  }
  if (m->bNianXingTu()) {
    // Cohesion acts up along the rupture plane and so reduces the thrust.
    m_fLi[m_nLiShu] = L * m->m_fTianTu_C, m_fLiJiao[m_nLiShu] = kPi / 2 - sita;
    ++m_nLiShu;
  }
  R = 0;
  if (LiPingHeng(m_nLiShu, m_fLi, m_fLiJiao) && m_fLi[0] > 0) {
    R = m_fLi[1];
    // m_fZengDaXiShu enlarges the returned thrust alone; m_fLi[0] keeps the value that closes the
    // polygon.
    return m_fLi[0] * m_fZengDaXiShu;
  }
  return 0;
}

// Looks for the angle with the largest trial value. After a pass over lo to hi, the next one
// covers a window a tenth as wide around the best angle, cut to the old range. From 0 to 40
// degrees with n = 40 the step is 1; the next window reaches 2 degrees to both sides with a step
// of 0.1. best runs right after its trial, so it may read what that trial left behind.
template <class Trial, class Best>
void CMurusTuYaLi::Search(float lo, float hi, bool clampZero, Trial trial, Best best) {
  const int n = std::max(1, static_cast<int>(m_fFenDuan));
  float step = (hi - lo) / n, bestV = -1.0e10f, bestA = lo;
  for (int p = 0; p < m_nDieDai; ++p) {
    for (int i = 0; i <= n; ++i) {
      float a = lo + i * step;
      if (clampZero && a < 0) a = 0;
      const float v = trial(a, p == 0 ? i : -1);
      if (v > bestV) {
        bestV = v, bestA = a;
        best(a, v);
      }
    }
    const float half = n * (step / 10) / 2;
    lo = std::max(lo, bestA - half);
    hi = std::min(hi, bestA + half);
    step = (hi - lo) / n;
  }
}

void CMurusTuYaLi::Save_LiSanJiao1() {
  m_nLiShu1 = m_nLiShu;
  std::copy(m_fLi, m_fLi + 10, m_fLi1);
  std::copy(m_fLiJiao, m_fLiJiao + 10, m_fLiJiao1);
}

// Copies from the saved set 1, not from m_fLi: the inner search goes on after its best trial, and
// by then m_fLi holds a later one.
void CMurusTuYaLi::Save_LiSanJiao2() {
  m_nLiShu2 = m_nLiShu1;
  std::copy(m_fLi1, m_fLi1 + 10, m_fLi2);
  std::copy(m_fLiJiao1, m_fLiJiao1 + 10, m_fLiJiao2);
}

namespace {
// Angle from the vertical of the line from the heel to the wall's top edge, or to the slope start
// when that lies on the back. H = 5, b = 1 and alfa0 = 0 give atan(0.2), about 11.3 degrees.
float HeelTopAngle(const CDTQ_Base* m, float H, float b, float alfa0, float x0Po) {
  if (H <= 0.001f) return 1.5707964f;
  const float D = m->m_fPoQiShenDu;
  if (m->m_bPoQiQiangBei && D < H) return std::atan((H * std::tan(alfa0) + b - x0Po) / (H - D));
  return std::atan((H * std::tan(alfa0) + b) / H);
}
}  // namespace

float CMurusTuYaLi::Js_TuYaLi1(CDTQ_Base* m, float H, float b, float alfa0, float alfa, float delta, float& sita,
                               float& R) {
  m_fCanShu[1] = H, m_fCanShu[2] = b, m_fCanShu[3] = alfa0;
  const float psi = std::min(HeelTopAngle(m, H, b, alfa0, m_fX0Po), Rad(m_fFenDuan));
  float lo = 0;
  // The lower limit is the largest of 0, -psi and -alfa, so the rupture line cannot fall behind
  // the vertical or the wall plane itself.
  if (-psi > lo) lo = -psi;
  if (-alfa > lo) lo = -alfa;
  float hi = Rad(90 - m->m_fHengPoJiao);
  if (hi < lo) hi = lo;
  float bestEa = 0, bestS = lo, bestR = 0;
  if (m_bQuXian1) m_nQuXian1 = static_cast<int>(m_fFenDuan);
  Search(
      lo, hi, true,
      [&](float s, int rec) {
        float r;
        const float ea = Get_Cur_Ea(m, H, b, alfa0, alfa, delta, s, r);
        if (m_bQuXian1 && rec >= 0 && rec < 100) {
          m_fQX1_Sita[rec] = s * 180 / kPi, m_fQX1_Ea[rec] = ea;
          m_fQX1_Ex[rec] = ea * std::cos(alfa + delta), m_fQX1_Ey[rec] = ea * std::sin(alfa + delta);
        }
        // m_fR1 carries the reaction of this trial to the callback below; its final value is set
        // after the search.
        m_fR1 = r;
        return ea;
      },
      [&](float s, float v) {
        bestEa = v, bestS = s, bestR = m_fR1;
        Save_LiSanJiao1();
      });
  sita = bestS, R = bestR;
  m_fSita1 = bestS, m_fEa1 = bestEa, m_fR1 = bestR;
  m_fEx1 = bestEa * std::cos(alfa + delta), m_fEy1 = bestEa * std::sin(alfa + delta);
  return bestEa;
}

// Searches for a second rupture plane inside the fill, at angle alfa2 from the heel. For each
// trial plane Js_TuYaLi1 finds the outer rupture angle, and the plane with the largest horizontal
// thrust wins. The inner calls leave m_fSita1, m_fEa1 and their companions at the last plane
// tried, so read the result from the members ending in 2.
float CMurusTuYaLi::Js_TuYaLi2(CDTQ_Base* m, float H, float b, float alfa0, float& alfa2, float& sita1, float& R) {
  m_fCanShu[1] = H, m_fCanShu[2] = b, m_fCanShu[3] = alfa0;
  const float psi = HeelTopAngle(m, H, b, alfa0, m_fX0Po);
  const float lo = psi < 0 ? psi : 0, hi = psi;
  const float fai = std::max(Rad(m->m_fTianTu_Fai), 0.017453292f);
  const bool jianBian = m->m_bEr_Delta && m->m_nType != DTQ_HENGZHONG && m->m_nType != DTQ_XIEHEBAN &&
                        m->m_nType != DTQ_XUANBI && m->m_nType != DTQ_FUBI && !m->m_bFenCengTianTu;
  float bestEa = 0, bestEx = 0, bestEy = 0, bestA = lo, bestS = 0, bestR = 0, curEa = 0, curS = 0, curR = 0,
        curF = fai;
  if (m_bQuXian2) m_nQuXian2 = static_cast<int>(m_fFenDuan);
  Search(
      lo, hi, false,
      [&](float a2, int rec) {
        float f2 = fai;
        if (jianBian)
          f2 = std::max(Get_Delta(Rad(m->m_fTianTu_Fai), Rad(m->m_fQiangBei_Delta), Rad(m->m_fEr_Beta), alfa0 - a2,
                                  alfa0),
                        0.017453292f);
        curF = f2;
        curEa = Js_TuYaLi1(m, H, b, alfa0, a2, f2, curS, curR);
        const float ex = curEa * std::cos(a2 + f2);
        if (m_bQuXian2 && rec >= 0 && rec < 100) {
          m_fQX2_Alfa[rec] = a2 * 180 / kPi, m_fQX2_Ea[rec] = curEa, m_fQX2_Ex[rec] = ex;
          m_fQX2_Ey[rec] = curEa * std::sin(a2 + f2), m_fQX2_Sita[rec] = curS;
        }
        return ex;
      },
      [&](float a2, float ex) {
        bestEa = curEa, bestEx = ex, bestEy = curEa * std::sin(a2 + curF), bestA = a2, bestS = curS, bestR = curR;
        Save_LiSanJiao2();
      });
  alfa2 = bestA, sita1 = bestS, R = bestR;
  m_fAlfa2 = bestA, m_fSita2 = bestS, m_fEa2 = bestEa, m_fEx2 = bestEx, m_fEy2 = bestEy, m_fR2 = bestR;
  return bestEa;
}

// A strip goes from the pressure below point k to the one above point k + 1, so a diagram may jump
// at a point. Zy is measured upwards from the last point: one strip 3 high from 0 to 30 gives an
// area of 45 and Zy = 1.
void CMurusTuYaLi::Get_ZhongXin_HeLi(int n, const float* z, const float* pA, const float* pB, float& area,
                                     float& Zy) {
  area = 0;
  float mom = 0;
  for (int k = 0; k + 1 < n; ++k) {
    const float a = pB[k], c = pA[k + 1];
    if (a + c <= 1e-5f) continue;
    const float h = z[k + 1] - z[k], Ak = h * (a + c) / 2;
    area += Ak;
    mom += Ak * ((z[n - 1] - z[k + 1]) + h * (2 * a + c) / (3 * (a + c)));
  }
  if (area < 1e-5f) {
    area = 0, Zy = 0;
    return;
  }
  Zy = mom / area;
}

void CMurusTuYaLi::InsertBreak(std::vector<float>& r, float v) {
  for (float e : r)
    if (std::fabs(e - v) < 1e-5f) return;
  r.insert(std::upper_bound(r.begin(), r.end(), v), v);
}

void CMurusTuYaLi::AddLoadEdges(const CPoMianXianDuan& seg, float l, float lo, float hi, std::vector<float>& r) const {
  auto edges = [&](const CHuanSuanTuZhu& t) {
    // The load is cut to the segment: on a length of 10, a load from 8 with a width of 5 ends at
    // 10. Edges on lo or hi are left out because the callers have added those already.
    const float s = std::clamp(t.m_fJuLi, 0.0f, l), w = std::min(t.m_fB0, l - s);
    if (lo < s && s < hi) InsertBreak(r, s);
    if (lo < s + w && s + w < hi) InsertBreak(r, s + w);
  };
  if (m_nRenQun == 1) edges(seg.m_RenQun);
  else if (m_nRenQun == 0)
    for (int k = 0; k < murus::PlaceCount(seg); ++k) edges(murus::Place(seg, k));
}

float CMurusTuYaLi::ScaleToThrust(TYL_FENBU& f, float Ea) {
  // The diagram closes at its ends; its area becomes the thrust.
  if (f.m_nNum > 0) f.m_fP_Shang[0] = 0, f.m_fP_Xia[f.m_nNum - 1] = 0;
  float area, Zy;
  Get_ZhongXin_HeLi(f.m_nNum, f.m_fZ, f.m_fP_Shang, f.m_fP_Xia, area, Zy);
  f.m_fZy = Zy;
  // Scaling keeps the shape, so the resultant height found before it stays valid. An area of 40
  // and a thrust of 50 give a factor of 1.25.
  f.m_fBiLi = Ea / std::max(area, 1e-5f);
  for (int k = 0; k < f.m_nNum; ++k) f.m_fP_Shang[k] *= f.m_fBiLi, f.m_fP_Xia[k] *= f.m_fBiLi;
  return f.m_fZy;
}

// Ground points between the wall line and the rupture line are carried down to the wall line
// parallel to the rupture line, and the soil height above the point reached gives the pressure. Ea
// then fixes the total. Returns the height of the resultant above the lowest point.
float CMurusTuYaLi::Get_FenBuLi(CDTQ_Base* m, float H, float b, float alfa0, float Ea, float alfa, float sita) {
  Ini_TYL_FenBu();
  TYL_FENBU& f = m_TYL_FenBu;
  if (std::fabs(alfa) <= 1e-5f && std::fabs(sita) <= 1e-5f) {
    f.Add(0, 0, 0), f.Add(H, 0, 0);
    return 0;
  }
  float xh, yh;
  Get_Heel(m, H, b, alfa0, xh, yh);
  const float wl = m->IsJinShui() ? murus::ShuiWei_Nei(*m) : -1000.0f;
  const float ss = std::sin(sita), cs = std::cos(sita);
  const float prx = xh + 1000 * ss, pry = yh + 1000 * cs;
  const float pwx = xh - 1000 * std::sin(alfa), pwy = yh + 1000 * std::cos(alfa);
  // The point on the wall line at water level. The ground point carried down to it becomes a
  // break, as the pressure line bends there.
  const float kwx = xh - (H + wl) * std::tan(alfa), kwy = wl;
  const Ground g(*m, m_fX0Po, false);
  const float gama = m->m_fTianTu_Gama, gamaF = m->m_fTianTu_GamaF;
  bool wallSeen = false;
  float lastZ = 0;
  for (int i = 0; i < g.n; ++i) {
    const float sx = g.x[i], sy = g.y[i], ex = g.x[i + 1], ey = g.y[i + 1], l = g.len[i];
    const CPoMianXianDuan& seg = m->m_PoXian[i];
    float ix, iy;
    std::vector<float> r;
    auto add = [&r](float v) { InsertBreak(r, v); };
    bool hitR, hitW;
    const float dR = CrossDistance(sx, sy, ex, ey, xh, yh, prx, pry, l, hitR);
    const float dW = CrossDistance(sx, sy, ex, ey, xh, yh, pwx, pwy, 0, hitW);
    const bool hitK = JH_GetInterPoint_LineSection(sx, sy, ex, ey, kwx, kwy, kwx + 1000 * ss, kwy + 1000 * cs, ix,
                                                   iy, kTol);
    const float dK = hitK ? std::hypot(ix - sx, iy - sy) : 0;
    add(dW), add(dR);
    if (hitK && dW < dK && dK < dR) add(dK);
    AddLoadEdges(seg, l, dW, dR, r);
    if (hitW) wallSeen = true;
    if (!wallSeen) continue;
    // The end of an uncut segment is the start of the next, so it is left to the next pass and not
    // entered twice.
    const size_t take = hitR ? r.size() : r.size() - 1;
    for (size_t k = 0; k < take; ++k) {
      const float rr = r[k];
      const float px = sx + rr / l * (ex - sx), py = sy + rr / l * (ey - sy);
      float qx, qy;
      if (!JH_GetInterPoint_LineSection(px, py, px - 1000 * ss, py - 1000 * cs, xh, yh, pwx, pwy, qx, qy, kTol)) {
        // The rupture line's own break lands on the heel, where rounding can miss the section. The
        // unlimited lines are then tried, and a crossing within 0.001 of the heel is accepted.
        if (!JH_GetInterPoint_Line(px, py, px - 1000 * ss, py - 1000 * cs, xh, yh, pwx, pwy, qx, qy, kTol) ||
            std::hypot(qx - xh, qy - yh) > 0.001f)
          continue;
      }
      const float z = std::max(-qy, lastZ);
      lastZ = z;
      const float hv = py - qy;
      const float hw = py >= wl ? (qy >= wl ? 0 : wl - qy) : hv;
      // With py = 0, qy = -5 and wl = -3, the lower 2 of the 5 are under water; weights of 19 and
      // 10 give 57 + 20 = 77.
      const float p = (hv - hw) * gama + hw * gamaF;
      float before = 0, after = 0;
      // The load height is read just before and just after the break, if need be in the
      // neighbouring segment, so a load edge becomes a jump in the diagram.
      if (rr >= 1e-4f) before = Get_TuZhuGao(&seg, rr - 1e-4f);
      else if (i > 0) before = Get_TuZhuGao(&m->m_PoXian[i - 1], g.len[i - 1] - 1e-4f);
      if (std::fabs(rr - l) >= 1e-4f) after = Get_TuZhuGao(&seg, rr + 1e-4f);
      else if (i + 1 < g.n) after = Get_TuZhuGao(&m->m_PoXian[i + 1], 1e-4f);
      if (!f.Add(z, p + before * gama, p + after * gama)) break;
    }
    if (hitR) break;
  }
  return ScaleToThrust(f, Ea);
}

// Pressure on the lower part of a wall whose back changes direction at depth H1. The ground
// between the upper rupture line at t1 and the lower one at sita is spread evenly over the depths
// H1 to H. If a line misses the ground or the lower part has no height, the diagram stays empty
// and the result is 0.
float CMurusTuYaLi::Get_FenBuLi_XiaQiang(CDTQ_Base* m, float H, float H1, float b, float alfa1, float alfa2, float Ea,
                                         float t1, float sita) {
  Ini_TYL_FenBu();
  TYL_FENBU& f = m_TYL_FenBu;
  if (!m || !(H > H1)) return 0;
  const float kx = b + H1 * std::tan(alfa1), ky = -H1;
  float mx = b + H1 * std::tan(alfa1) + (H - H1) * std::tan(alfa2);
  if (m->m_bPoQiQiangBei) mx = b + (H1 - m->m_fPoQiShenDu) * std::tan(alfa1) + m_fX0Po + (H - H1) * std::tan(alfa2);
  const float my = -H;
  const float ukx = kx + 1000 * std::sin(t1), uky = ky + 1000 * std::cos(t1);
  const float lmx = mx + 1000 * std::sin(sita), lmy = my + 1000 * std::cos(sita);
  const Ground g(*m, m_fX0Po, false);
  // The ground between the two rupture lines is what bears on the lower wall.
  int i1 = -1, i2 = -1;
  float x1 = 0, x2 = 0, ix, iy;
  for (int i = 0; i < g.n && i2 < 0; ++i) {
    if (i1 < 0 && JH_GetInterPoint_LineSection(g.x[i], g.y[i], g.x[i + 1], g.y[i + 1], kx, ky, ukx, uky, ix, iy, kTol))
      i1 = i, x1 = ix;
    if (i1 >= 0 && JH_GetInterPoint_LineSection(g.x[i], g.y[i], g.x[i + 1], g.y[i + 1], mx, my, lmx, lmy, ix, iy, kTol))
      i2 = i, x2 = ix;
  }
  if (i1 < 0 || i2 < 0) return 0;
  const float dx = std::max(x2 - x1, 0.001f);
  // With H1 = 3, H = 8, x1 = 2 and x2 = 12, x = 7 maps to y = -5.5. xw below is the inverse: the x
  // that lands on the water level.
  auto mapped = [&](float x) { return -H1 - (H - H1) * (x - x1) / dx; };
  const float wl = m->IsJinShui() ? murus::ShuiWei_Nei(*m) : -1000.0f;
  const float xw = x1 + (-H1 - wl) * dx / (H - H1);
  const float gama = m->m_fTianTu_Gama, gamaF = m->m_fTianTu_GamaF;
  for (int i = i1; i <= i2; ++i) {
    const float sx = g.x[i], sy = g.y[i], ex = g.x[i + 1], ey = g.y[i + 1], l = g.len[i];
    const CPoMianXianDuan& seg = m->m_PoXian[i];
    std::vector<float> r;
    auto add = [&r](float v) { InsertBreak(r, v); };
    bool hitHi, hitLo;
    const float dHi = CrossDistance(sx, sy, ex, ey, mx, my, lmx, lmy, l, hitHi);
    const float dLo = CrossDistance(sx, sy, ex, ey, kx, ky, ukx, uky, 0, hitLo);
    add(dLo), add(dHi);
    if (sx < xw && xw < ex) {
      const float eX = ex - sx < 1e-4f ? sx + 1e-4f : ex;
      const float dW = (xw - sx) * std::hypot(eX - sx, ey - sy) / (eX - sx);
      if (dLo < dW && dW < dHi) add(dW);
    }
    AddLoadEdges(seg, l, dLo, dHi, r);
    const size_t take = hitHi ? r.size() : r.size() - 1;
    for (size_t k = 0; k < take; ++k) {
      const float rr = r[k];
      const float px = sx + rr / l * (ex - sx), py = sy + rr / l * (ey - sy);
      const float y = mapped(px);
      if (y < -H - 0.001f || y > -H1 + 0.001f) continue;
      const float hv = py - y;
      const float hw = py >= wl ? (y >= wl ? 0 : wl - y) : hv;
      const float p = (hv - hw) * gama + hw * gamaF;
      if (!f.Add(-y, p + Get_TuZhuGao(&seg, rr - 0.001f) * gama, p + Get_TuZhuGao(&seg, rr + 0.001f) * gama)) break;
    }
  }
  return ScaleToThrust(f, Ea);
}

// Takes the wall geometry from m_fCanShu, so Js_TuYaLi3 must have filled it before. Js_TuYaLi1
// writes slots 1 to 3 as well and must not run in between.
int CMurusTuYaLi::Get_Area_Special(CDTQ_Base* m, float H, float t1, float t, float& A, float& Aw, float& L) {
  const float H1 = m_fCanShu[1], b = m_fCanShu[2], a1 = m_fCanShu[3], a2 = m_fCanShu[4];
  const float Ht = m_fCanShu[0];
  L = 0, A = 0, Aw = 0;
  const float kx = b + H1 * std::tan(a1), ky = -H1;
  const float q1x = kx + 1000 * std::sin(t1), q1y = ky + 1000 * std::cos(t1);
  const float mx = kx + (Ht - H1) * std::tan(a2), my = -H;
  const float q2x = mx + 1000 * std::sin(t), q2y = my + 1000 * std::cos(t);
  const Ground g(*m, m_fX0Po, false);
  bool upper = false, lower = false;
  float ux = 0, uy = 0, cx = 0, cy = 0;
  for (int i = 0; i < g.n && !lower; ++i) {
    const float sx = g.x[i], sy = g.y[i], ex = g.x[i + 1], ey = g.y[i + 1];
    const CPoMianXianDuan& seg = m->m_PoXian[i];
    if (!upper) {
      if (!JH_GetInterPoint_LineSection(sx, sy, ex, ey, kx, ky, q1x, q1y, ux, uy, kTol)) continue;
      upper = true;
      A += T(mx, my, ux, uy, kx, ky) - T(mx, my, ux, uy, sx, sy);
      A -= TuZhuMianJi(seg, std::hypot(ux - sx, uy - sy));
    }
    float den = uy - my;
    if (std::fabs(den) < 1e-5f) den = 1e-5f;
    // Angle from the lower heel to the upper crossing. A rupture angle of at least psi heads for
    // the ground beyond that crossing; a smaller one ends on the upper rupture plane.
    const float psi = std::atan((ux - mx) / den);
    if (t >= psi) {
      if (JH_GetInterPoint_LineSection(sx, sy, ex, ey, mx, my, q2x, q2y, cx, cy, kTol)) {
        lower = true;
        A += T(mx, my, cx, cy, sx, sy);
        if (m->bNianXingTu()) L = std::hypot(cx - mx, cy - my);
        A += TuZhuMianJi(seg, std::hypot(cx - sx, cy - sy));
      } else if (i < g.n - 1) {
        A += T(mx, my, ex, ey, sx, sy);
        A += TuZhuMianJi(seg, g.len[i]);
      }
    } else {
      // The lower rupture line passes under the upper crossing and meets the upper rupture plane.
      A = 0;
      if (JH_GetInterPoint_LineSection(kx, ky, ux, uy, mx, my, q2x, q2y, cx, cy, kTol)) {
        lower = true;
        A = T(mx, my, cx, cy, kx, ky);
      }
      // The wedge closes on the upper plane: only a lower line that reaches the ground has a length.
      break;
    }
  }
  if (!lower) {
    A = 0;
    return 0;
  }
  const float wl = murus::ShuiWei_Nei(*m);
  if (!m->IsJinShui() || !(wl > -H)) return 1;
  float x2x = cx, x2y = cy;
  const bool hasX2 = JH_GetInterPoint_LineSection(mx, my, cx, cy, -1000.0f, wl, 1000.0f, wl, x2x, x2y, kTol);
  // With water up to the knee, the wet part is one triangle on the lower back. Higher water also
  // reaches the upper rupture plane and needs a second one.
  if (wl <= -H1) {
    float x1x = kx, x1y = ky;
    const bool hasX1 = JH_GetInterPoint_LineSection(kx, ky, mx, my, -1000.0f, wl, 1000.0f, wl, x1x, x1y, kTol) ||
                       std::fabs(wl + H1) <= 1e-5f;
    Aw = hasX2 && hasX1 ? T(mx, my, x2x, x2y, x1x, x1y) : 0;
  } else {
    float x1x = ux, x1y = uy;
    JH_GetInterPoint_LineSection(kx, ky, ux, uy, -1000.0f, wl, 1000.0f, wl, x1x, x1y, kTol);
    Aw = T(kx, ky, mx, my, x1x, x1y) + T(mx, my, x2x, x2y, x1x, x1y);
  }
  return 1;
}

float CMurusTuYaLi::Get_Cur_Ea_XiaQiang(CDTQ_Base* m, float H, float H1, float b, float alfa1, float alfa2, float E1,
                                        float t1, float delta, float sita, float& R, float delta1) {
  ++m_nShiYanShu;
  const float fai = std::max(Rad(m->m_fTianTu_Fai), 0.017453292f);
  float xm = b + H1 * std::tan(alfa1) + (H - H1) * std::tan(alfa2);
  if (m->m_bPoQiQiangBei) xm = b + (H1 - m->m_fPoQiShenDu) * std::tan(alfa1) + m_fX0Po + (H - H1) * std::tan(alfa2);
  const float ym = -H;
  bool extMeets = false;
  if (alfa2 > -1e-5f) {
    const Ground g(*m, m_fX0Po, false);
    const float ex = xm - 1000 * std::sin(alfa2), ey = ym + 1000 * std::cos(alfa2);
    float ix, iy;
    for (int i = 0; i < g.n && !extMeets; ++i)
      extMeets = JH_GetInterPoint_LineSection(g.x[i], g.y[i], g.x[i + 1], g.y[i + 1], xm, ym, ex, ey, ix, iy, kTol);
  }
  float A = 0, Aw = 0, L = 0;
  // The extended lower back bounds a plain wedge from the lower heel, which Get_Area can measure.
  // The piece between this extension and the upper rupture line is then subtracted, or added when
  // the extension leans further out than t1.
  if (alfa2 <= -1e-5f || extMeets) {
    if (!Get_Area(m, H, xm, ym, -alfa2, sita, A, Aw, L)) {
      m_nLiShu = 0, R = 0;
      return 0;
    }
    float kx, ky;
    Get_Heel(m, H1, b, alfa1, kx, ky);
    float A2, Aw2, L2;
    if (-alfa2 <= t1) {
      if (Get_Area(m, H1, kx, ky, -alfa2, t1, A2, Aw2, L2)) A -= A2, Aw -= Aw2;
    } else if (Get_Area(m, H1, kx, ky, t1, -alfa2, A2, Aw2, L2)) {
      A += A2, Aw += Aw2;
    }
  } else if (!Get_Area_Special(m, H, t1, sita, A, Aw, L)) {
    m_nLiShu = 0, R = 0;
    return 0;
  }
  if (A < 1e-5f) {
    m_nLiShu = 0, R = 0;
    return 0;
  }
  ++m_nChengGong;
  Aw = std::min(Aw, A);
  const float W = Aw * m->m_fTianTu_GamaF + (A - Aw) * m->m_fTianTu_Gama;
  m_nLiShu = 3;
  m_fLi[0] = 0, m_fLiJiao[0] = alfa2 + delta;
  m_fLi[1] = 0, m_fLiJiao[1] = kPi - fai - sita;
  m_fLi[2] = W, m_fLiJiao[2] = 4.712389f;
  if (m->m_bHengPoHuaDong) {
    const float tmax = kPi / 2 - Rad(m->m_fHengPoJiao);
    const float f1 = Get_Delta(Rad(m->m_fTianTu_Fai), Rad(m->m_fHengPo_Fai), Rad(m->m_fHengPo_Beta), tmax - sita, tmax);
    m_fLiJiao[1] = kPi - f1 - sita;
  }
  if (m->IsDiZhen() && m->m_nLieDu != 0) {
    m_fLi[m_nLiShu] = W * std::tan(Get_DiZhen_Aita(m, H)), m_fLiJiao[m_nLiShu] = kPi;
    ++m_nLiShu;
  }
  // The force from the upper wedge enters as a known load. With t1 = 30 and delta1 = 35 degrees it
  // points at 295, opposite to an upper reaction at 180 - 35 - 30 = 115. delta1 is in degrees,
  // unlike the other angles passed in.
  m_fLi[m_nLiShu] = E1, m_fLiJiao[m_nLiShu] = 6.2831855f - t1 - delta1 * kPi / 180;
  ++m_nLiShu;
  if (m->bNianXingTu()) {
    m_fLi[m_nLiShu] = L * m->m_fTianTu_C, m_fLiJiao[m_nLiShu] = kPi / 2 - sita;
    ++m_nLiShu;
  }
  R = 0;
  if (LiPingHeng(m_nLiShu, m_fLi, m_fLiJiao) && m_fLi[0] > 0) {
    R = m_fLi[1];
    return m_fLi[0] * m_fZengDaXiShu;
  }
  return 0;
}

float CMurusTuYaLi::Js_TuYaLi3(CDTQ_Base* m, float H, float H1, float b, float alfa1, float alfa2, float E1,
                               float t1, float& sita, float& R, float delta1) {
  m_fCanShu[0] = H, m_fCanShu[1] = H1, m_fCanShu[2] = b, m_fCanShu[3] = alfa1, m_fCanShu[4] = alfa2;
  m_fCanShu[5] = E1, m_fCanShu[6] = t1;
  float lo = -alfa2 > 0 ? -alfa2 : 0;
  float hi = Rad(90 - m->m_fHengPoJiao);
  if (hi < lo) hi = lo;
  const float delta = Rad(m->m_fQiangBei_Delta);
  float bestEa = 0, bestS = lo, bestR = 0, curR = 0;
  if (m_bQuXian3) m_nQuXian3 = static_cast<int>(m_fFenDuan);
  Search(
      lo, hi, true,
      [&](float s, int rec) {
        const float ea = Get_Cur_Ea_XiaQiang(m, H, H1, b, alfa1, alfa2, E1, t1, delta, s, curR, delta1);
        if (m_bQuXian3 && rec >= 0 && rec < 100) {
          m_fQX3_Sita[rec] = s * 180 / kPi, m_fQX3_Ea[rec] = ea;
          m_fQX3_Ex[rec] = ea * std::cos(alfa2 + delta), m_fQX3_Ey[rec] = ea * std::sin(alfa2 + delta);
        }
        return ea;
      },
      [&](float s, float v) {
        bestEa = v, bestS = s, bestR = curR;
        // Set 1 is shared with Js_TuYaLi1, so this overwrites the polygon saved there.
        Save_LiSanJiao1();
      });
  sita = bestS, R = bestR;
  m_fSita3 = bestS, m_fEa3 = bestEa, m_fR3 = bestR;
  m_fEx3 = bestEa * std::cos(alfa2 + delta), m_fEy3 = bestEa * std::sin(alfa2 + delta);
  return bestEa;
}
