// Rankine engine of layered soil: key points over the imaginary back, ordinates
// above and below each, tension cut off at the zero points, and the resultant.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "murus/dtq_base.h"
#include "murus/jpdtq.h"
#include "murus/records.h"
#include "murus/tuyali.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kEps = 1e-5f;
inline float Rad(float deg) { return deg * kPi / 180; }
// The lower bound of 1 means layer 0 is read even when the model's count is zero, and the upper
// bound keeps loops inside the layer array.
int LayerCount(const CDTQ_Base* m) { return std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng); }
}  // namespace

// Takes the x of the second corner point the model reports. The buffers hold 100 points, and with
// fewer than two points the wall-top x counts as 0.
float murus::BackTopX(CDTQ_Base* m) {
  float x[100], y[100];
  const int n = m->GetQiangJiaoDian(x, y);
  return n > 1 ? x[1] : 0;
}
using murus::BackTopX;

// Clears only the diagram and m_fJXQB_DH. The back's position, the cut-slope fields and m_arrZero
// survive, so a pass that depends on them has to set them itself.
void CMurusTuYaLi_LangKen::Ini_Result() {
  m_nKeyNum = 0;
  m_fJXQB_DH = 0;
  std::fill(std::begin(m_fKeyY), std::end(m_fKeyY), 0.0f);
  std::fill(std::begin(m_fP_Shang), std::end(m_fP_Shang), 0.0f);
  std::fill(std::begin(m_fP_Xia), std::end(m_fP_Xia), 0.0f);
}

// Sets the spacing of the regular keys. The upper limit of each band gives 40 intervals (20/0.5,
// 40/1, 80/2, 120/3), which keeps the list well under the count of 99 that Find_KeyPoint allows.
void CMurusTuYaLi_LangKen::SetPouFen(float H) {
  if (H <= 20) m_fPouFen = 0.5f;
  else if (H <= 40) m_fPouFen = 1;
  else if (H <= 80) m_fPouFen = 2;
  else if (H <= 120) m_fPouFen = 3;
}

// Heights are positive upward with 0 at the wall top; layers are stacked downward from there. With
// thicknesses 3 and 4, y = -2 gives 0, and y = -3, on the boundary, gives 1. A point above the
// ground at the back gives -1, which callers must test before indexing.
int CMurusTuYaLi_LangKen::Get_TuCeng_ID(CDTQ_Base* m, float y) {
  float top = Get_JXQB_y(m), bottom = 0;
  const int n = LayerCount(m);
  for (int i = 0; i < n; ++i) {
    // The last layer ignores its own thickness and runs down to -1000, so points below the listed
    // layers still find soil.
    bottom = i == n - 1 ? -1000.0f : bottom - m->m_TuCeng[i].m_fHou;
    if (y > bottom + kEps && y < top - kEps) return i;
    if (std::fabs(y - top) < kEps) return i;
    // A boundary belongs to the layer under it. Callers that need the values on both sides
    // therefore shift y by 0.0001, which is more than kEps.
    if (std::fabs(y - bottom) < kEps) return std::min(i + 1, n - 1);
    top = bottom;
  }
  return -1;
}

// Returns degrees. Unlayered fill uses layer 0 at every depth, but the layer search still runs so
// that a point above the ground gets 0.
float CMurusTuYaLi_LangKen::Get_Faii(CDTQ_Base* m, float y) {
  const int id = m->m_bFenCengTianTu ? Get_TuCeng_ID(m, y) : (Get_TuCeng_ID(m, y) < 0 ? -1 : 0);
  return id < 0 ? 0 : m->m_TuCeng[id].m_fFai;
}

float CMurusTuYaLi_LangKen::Get_Ci(CDTQ_Base* m, float y) {
  // Method 2 takes its coefficient from K0 in Get_Ka, and zero cohesion here removes the tension
  // term from its ordinates.
  if (m->m_nTuYaLiFangFa == 2) return 0;
  const int id = m->m_bFenCengTianTu ? Get_TuCeng_ID(m, y) : (Get_TuCeng_ID(m, y) < 0 ? -1 : 0);
  return id < 0 ? 0 : m->m_TuCeng[id].m_fC;
}

float CMurusTuYaLi_LangKen::Get_rhi(CDTQ_Base* m, float y, int seg) {
  // On a slope line the soil is counted from the line of the segment asked for (on the building-slope
  // route from the wall top or the cut level): the ground above it weighs as the cut slope's strips.
  if (m->IsDuoPoJuBuChaoZai()) return Get_rhi_SG(m, y, seg);
  return RhiFrom(m, y, Get_JXQB_y(m));
}

// Vertical soil stress at y, summed from the level top downward. Layers of 3 m at 18 and 4 m at 19
// give 3 * 18 + 2 * 19 = 92 at y = -5 when dry. Ground above the wall top is weighed with the
// first layer, because upper starts at top.
float CMurusTuYaLi_LangKen::RhiFrom(CDTQ_Base* m, float y, float top) {
  const int id = m->m_bFenCengTianTu ? Get_TuCeng_ID(m, y) : (Get_TuCeng_ID(m, y) < 0 ? -1 : 0);
  if (id < 0) return 0;
  const float w = murus::ShuiWei_Nei(*m);
  float upper = top, b = 0, s = 0;
  for (int i = 0; i <= id; ++i) {
    const CDTQ_TuCeng& L = m->m_TuCeng[i];
    b -= L.m_fHou;
    // The layer that holds y is cut off at y; this also lets the last layer count deeper than its
    // listed thickness.
    if (i == id) b = y;
    // When top lies below the wall top, layers wholly above it add nothing, and upper stays at top
    // so the next layer is measured from there.
    if (b > top + kEps) continue;
    if (m->IsJinShui() && w - b > kEps) {
      // Below the water level the weight is m_fGamaF. A layer that straddles it is split: from 0
      // to -5 with water at -2, weights 18 and 10 give 18 * 2 + 10 * 3 = 66.
      if (w - upper >= kEps) s += L.m_fGamaF * (upper - b);
      else s += L.m_fGama * (upper - w) + L.m_fGamaF * (w - b);
    } else {
      s += L.m_fGama * (upper - b);
    }
    upper = b;
  }
  return s;
}

// Ground inclination in radians. A vertical segment returns a right angle instead of dividing by
// zero, and Get_Ka handles the vanishing cosine that follows.
float CMurusTuYaLi_LangKen::Get_Beita_TianLiao(CDTQ_Base* m, int i) {
  i = std::clamp(i, 0, CDTQ_Base::kMaxPoXian - 1);
  const CPoMianXianDuan& s = m->m_PoXian[i];
  if (std::fabs(s.m_fDx) < 1e-5f) return kPi / 2;
  return std::atan(s.m_fDy / s.m_fDx);
}

// Only method 1 has a passive coefficient; a friction angle of 30 degrees gives tan(60) squared =
// 3. The other methods get 1.
float CMurusTuYaLi_LangKen::Get_Kp(CDTQ_Base* m, float y) {
  if (m->m_nTuYaLiFangFa != 1) return 1;
  const float t = std::tan(Rad(45 + Get_Faii(m, y) / 2));
  return t * t;
}

// Method 1 is Rankine's formula for inclined ground. With level ground and 30 degrees, cb = 1 and
// r = 0.5, so K = 0.5 / 1.5 = 0.333. In passive mode the slope is ignored and Get_Kp answers.
float CMurusTuYaLi_LangKen::Get_Ka(CDTQ_Base* m, float y, int seg) {
  if (m_bBeiDong) return Get_Kp(m, y);
  if (m->m_nTuYaLiFangFa == 1) {
    const float cb = std::cos(Get_Beita_TianLiao(m, seg));
    float cf = std::cos(Rad(Get_Faii(m, y)));
    // Ground steeper than the friction angle would make the radicand negative. Equal cosines make
    // r zero, so K becomes cb.
    if (cf - cb > kEps) cf = cb;
    const float r = std::sqrt(std::max(cb * cb - cf * cf, 0.0f));
    if (std::fabs(cb + r) < 1e-5f) return 1;
    return cb * (cb - r) / (cb + r);
  }
  if (m->m_nTuYaLiFangFa == 2) {
    int id = m->m_bFenCengTianTu ? Get_TuCeng_ID(m, y) : 0;
    if (id < 0) return 1;
    const CDTQ_TuCeng& L = m->m_TuCeng[id];
    // At rest, an effective angle of 30 degrees gives 0.5 in mode 0 and 0.45 in mode 1; any other
    // mode takes the coefficient entered for the layer.
    if (L.m_nK0 == 0) return 1 - std::sin(Rad(L.m_fFaiYouXiao));
    if (L.m_nK0 == 1) return 0.95f - std::sin(Rad(L.m_fFaiYouXiao));
    return L.m_fK0;
  }
  return 1;
}

// The seismic increase as a fraction of the static pressure, not a pressure itself. With Ci = 1,
// Cz = 0.25, Kh = 0.1 and 30 degrees it is 3 * 0.25 * 0.1 * 0.577 = 0.043. The clamps keep each
// table index in range.
float CMurusTuYaLi_LangKen::Get_Ea_K(CDTQ_Base* m, float y) {
  if (m_bBeiDong) return 0;
  const CDiZhenPara& d = m->m_DiZhen;
  const float Ci = m->m_nBiaoZhun == BZ_GONGLU ? d.m_fZhongYao_GL[std::clamp(m->m_nGongLuDengJi, 0, 9)]
                                               : d.m_fZhongYao;
  const float Cz = m->m_nBiaoZhun == BZ_TIELU ? d.m_fCz_TL[std::clamp(m->m_nDiJiTuLeiXing, 0, 4)] : 0.25f;
  const float Kh = d.m_fKh[std::clamp(d.m_nD, 0, 4)];
  return 3 * Ci * Cz * Kh * std::tan(Rad(Get_Faii(m, y)));
}

// The result may be negative, and is left so: the sign change is what FindZeroPoint looks for.
// With K = 0.333, stress 18 and cohesion 10 it is 6 - 11.5 = -5.5 before the factor.
float CMurusTuYaLi_LangKen::Get_Ea_FenBu(CDTQ_Base* m, float y) {
  const float s = Get_rhi(m, y, 0), c = Get_Ci(m, y), K = Get_Ka(m, y, 0);
  if (m_bBeiDong) return Get_Ep_FenBu(m, y);
  return m_fFenXiangXiShu * (K * s - 2 * c * std::sqrt(K));
}

float CMurusTuYaLi_LangKen::Get_Ep_FenBu(CDTQ_Base* m, float y) {
  const float s = Get_rhi(m, y, 0), c = Get_Ci(m, y), Kp = Get_Kp(m, y);
  // Cohesion adds to passive pressure. The same soil at 30 degrees gives 3 * 18 + 2 * 10 * 1.732 =
  // 88.6, and the floor keeps the bracket positive.
  return m_fFenXiangXiShu * std::max(Kp * s + 2 * c * std::sqrt(Kp), 1e-5f);
}

// The soil factor is applied here, to the weight but not to the cohesion, so KeyOrdinates must not
// multiply this result by it again.
float CMurusTuYaLi_LangKen::Get_Ea_DiZhen(CDTQ_Base* m, float y) {
  const float s = Get_rhi(m, y, 0), c = Get_Ci(m, y), Ka = Get_Ka(m, y, 0), K = Get_Ea_K(m, y);
  return m_fFenXiangXiShu * (Ka * s * m_fXiShu_TuZhong + Ka * s * K * m_fXiShu_DiZhen - 2 * c * std::sqrt(Ka));
}


// Horizontal distance from the start of the slope line to the imaginary back. It also sets
// m_bJXQB_QiangDing, which Resultant reads, so a call can matter even when its value is dropped.
float CMurusTuYaLi_LangKen::Get_JXQB_B(CDTQ_Base* m) {
  const float x1 = BackTopX(m);
  float xb = m_fJXQB_X;
  m_bJXQB_QiangDing = 0;
  // A back that would start in front of the wall-top point is moved to that point, and the flag
  // records it.
  if (m_fJXQB_X < x1) m_bJXQB_QiangDing = 1, xb = x1;
  const float B = xb - (x1 - m->m_fPoQiShiJuLi);
  return B >= 1e-5f ? B : 0;
}

// Ground height where the back meets the slope line, relative to the wall top. With one slope the
// first segment is extended as far as needed: 2 m along a slope of 3 by 1.5 gives 1.
float CMurusTuYaLi_LangKen::Get_JXQB_y(CDTQ_Base* m) {
  const float x1 = BackTopX(m);
  const float xb = std::max(m_fJXQB_X, x1);
  const float x0 = m->m_bPoQiQiangBei ? x1 + m->Get_X0Po(m->m_fPoQiShenDu) : x1 - m->m_fPoQiShiJuLi;
  float h = 0;
  if (m->IsDuoPoJuBuChaoZai()) {
    int seg;
    float dx;
    // WalkToBack has already taken off the depth of a line that starts on the wall's back, so this
    // branch returns before the subtraction below.
    WalkToBack(m, seg, dx, h);
    return h;
  }
  if (xb - x0 >= kEps) {
    const CPoMianXianDuan& s = m->m_PoXian[0];
    h = std::fabs(s.m_fDx) < 1e-5f ? s.m_fDy : (xb - x0) * s.m_fDy / s.m_fDx;
  }
  if (m->m_bPoQiQiangBei) h -= m->m_fPoQiShenDu;
  return h;
}

// Finds the segment under the back, the offset into it and the ground height there. For segments 2
// by 0 and 3 by 1.5 and a distance of 3.5, the result is segment 1, offset 1.5, height 0.75. A
// back at or before the line's start gives zeros.
void CMurusTuYaLi_LangKen::WalkToBack(CDTQ_Base* m, int& seg, float& dx, float& h) {
  const float x1 = BackTopX(m);
  const float xb = std::max(m_fJXQB_X, x1);
  const float x0 = m->m_bPoQiQiangBei ? x1 + m->Get_X0Po(m->m_fPoQiShenDu) : x1 - m->m_fPoQiShiJuLi;
  const float d = xb - x0;
  seg = 0, dx = 0, h = 0;
  if (d >= kEps) {
    const int n = std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
    float ax = 0, ay = 0;
    for (int i = 0; i < n; ++i) {
      // The last segment is stretched a thousandfold so that a back beyond the drawn line still
      // lands on it; its gradient is unchanged.
      const float f = i == n - 1 ? 1000.0f : 1.0f;
      const float sx = m->m_PoXian[i].m_fDx * f, sy = m->m_PoXian[i].m_fDy * f;
      // The tolerance sends a back standing exactly on a joint to the next segment, so a vertical
      // step at that joint is counted in full.
      if (ax + sx > d + kEps) {
        seg = i, dx = d - ax;
        h = ay + (std::fabs(sx) < kEps ? sy : sy * dx / sx);
        break;
      }
      ax += sx, ay += sy;
    }
  }
  if (m->m_bPoQiQiangBei) h -= m->m_fPoQiShenDu;
}

// Height of the soil column that stands for the loads on one segment. Mode 0 adds up the listed
// columns, mode 1 takes the single m_RenQun column, and other modes carry none.
float CMurusTuYaLi_LangKen::Get_TuZhuGao(CDTQ_Base* m, int seg) {
  const CPoMianXianDuan& s = m->m_PoXian[std::clamp(seg, 0, CDTQ_Base::kMaxPoXian - 1)];
  if (m_nRenQun == 1) return s.m_RenQun.m_fH0;
  if (m_nRenQun != 0) return 0;
  float h = 0;
  for (int i = 0; i < std::clamp(s.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++i) h += s.m_TuZhu[i].m_fH0;
  return h;
}

// Keeps the list descending. The first value entered is a ceiling, since anything higher is
// refused, so the topmost key has to go in first. Values within 1e-5 of a key are dropped as
// duplicates.
int CMurusTuYaLi_LangKen::Add_One_Key(std::vector<float>& list, float v) {
  if (!list.empty() && v > list.front()) return 0;
  for (float e : list)
    if (std::fabs(e - v) < kEps) return 0;
  auto it = std::find_if(list.begin(), list.end(), [v](float e) { return e < v; });
  list.insert(it, v);
  return 1;
}

int CMurusTuYaLi_LangKen::GetKeyPt(CDTQ_Base* m, float H, std::vector<float>& list) {
  if (!m) return 0;
  // Besides building the list, this refreshes the stored offset of the slope's start. A null model
  // returns 0 and leaves the list as it was.
  m_fX0Po = m->Get_X0Po(m->m_fPoQiShenDu);
  return Find_KeyPoint(m, H, list);
}

int CMurusTuYaLi_LangKen::Find_KeyPoint(CDTQ_Base* m, float H, std::vector<float>& list) {
  list.clear();
  const float t = Get_JXQB_y(m);
  // The ground at the back goes in first because it sets the ceiling. If it lies below the wall
  // top, the key at 0 is refused.
  Add_One_Key(list, t), Add_One_Key(list, 0), Add_One_Key(list, -H);
  auto offer = [&](float v) {
    if (v > -H && v < t) Add_One_Key(list, v);
  };
  float b = 0;
  for (int i = 0; i < LayerCount(m); ++i) {
    b -= m->m_TuCeng[i].m_fHou;
    // Boundaries only get deeper, so the first one at or under the heel ends the search.
    if (b <= -H) break;
    offer(b);
  }
  offer(murus::ShuiWei_Nei(*m));
  offer(murus::ShuiWei_Wai(*m));
  const float B = Get_JXQB_B(m);
  const CPoMianXianDuan& s = m->m_PoXian[0];
  if (m_nRenQun == 0 && m->m_nBiaoZhun == BZ_JIANZHU) {
    // The building-slope loads and cut slope begin and end where their own rules say.
    std::vector<float> cz;
    AddKeys_Cz(m, cz, 0);
    for (float v : cz) Add_One_Key(list, v);
  } else if (m_nRenQun == 0) {
    // A load's effect is taken to reach the back along 45 degrees, so depth equals horizontal
    // distance. With B = 1, a load starting at 3 and 2 wide gives keys at -2 and -4.
    for (int i = 0; i < std::clamp(s.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++i)
      offer(B - s.m_TuZhu[i].m_fJuLi), offer(B - s.m_TuZhu[i].m_fJuLi - s.m_TuZhu[i].m_fB0);
  } else if (m_nRenQun == 1) {
    offer(B - s.m_RenQun.m_fJuLi), offer(B - s.m_RenQun.m_fJuLi - s.m_RenQun.m_fB0);
  }
  if (m->m_nType != DTQ_MAOGAN && m->m_nType != DTQ_MAODINGBAN && m->m_nType != 13) {
    int count = static_cast<int>(list.size());
    const int steps = static_cast<int>(H / m_fPouFen);
    // The count rises on each try, inserted or not, which bounds the loop. H = 12 with a step of
    // 0.5 offers 0, -0.5 and so on down to -12.
    for (int k = 0; k <= steps && count <= 99; ++k, ++count) Add_One_Key(list, -k * m_fPouFen);
  }
  // The diagram holds kMaxKey points; zero points that find no room are left out, but the heel
  // always stays, or the pressure below the last kept key would be lost.
  while (list.size() > static_cast<size_t>(kMaxKey)) list.erase(list.end() - 2);
  return static_cast<int>(list.size());
}

// Between two keys the pressure runs straight from pB[i] to pA[i + 1]; pA and pB differ where soil
// or load jumps.
int CMurusTuYaLi_LangKen::FindZeroPoint(int n, const float* y, const float* pA, const float* pB,
                                        std::vector<float>& out) {
  out.clear();
  for (int i = 0; i + 1 < n; ++i) {
    const float s = pB[i], e = pA[i + 1];
    // A zero at the key itself, or a jump across it to positive pressure, counts as a zero point
    // at the key's own height.
    if (std::fabs(s) <= kEps || (pA[i] < kEps && s > kEps)) out.push_back(y[i]);
    else if ((s < -kEps && e > kEps) || (s > kEps && e < -kEps))
      out.push_back(y[i] - s * (y[i + 1] - y[i]) / (e - s));
  }
  return static_cast<int>(out.size());
}

// Expects heights still descending, so it has to run before they are turned into depths. A zero
// point near an existing key, or one that finds the arrays full, is not inserted, though the
// returned count includes it.
int CMurusTuYaLi_LangKen::AddZeroPoint(int& n, float* y, float* pA, float* pB) {
  const int found = FindZeroPoint(n, y, pA, pB, m_arrZero);
  for (float z : m_arrZero) {
    bool near = false;
    int at = n;
    for (int i = 0; i < n; ++i) {
      if (std::fabs(y[i] - z) < kEps) near = true;
      if (at == n && y[i] < z) at = i;
    }
    if (near || n >= kMaxKey) continue;
    // Shifting starts from the end so that no key is overwritten before it is copied.
    for (int i = n; i > at; --i) y[i] = y[i - 1], pA[i] = pA[i - 1], pB[i] = pB[i - 1];
    y[at] = z, pA[at] = 0, pB[at] = 0;
    ++n;
  }
  return found;
}

// Expects depths growing downward. Each interval is a rectangle plus a triangle. Pressure 0 to 12
// over 3 m gives force 18 and moment 18 * 2 = 36, so Zy = 3 - 2 = 1, measured up from the last
// key.
void CMurusTuYaLi_LangKen::Get_ZhongXin_HeLi(int n, const float* z, const float* pA, const float* pB, float& E,
                                             float& Zy) {
  E = 0;
  float mom = 0;
  for (int i = 0; i + 1 < n; ++i) {
    const float s = pB[i], e = pA[i + 1], h = z[i + 1] - z[i];
    const float A1 = h * s, A2 = (e - s) * h / 2;
    if (std::fabs(A1) >= 1e-5f) mom += A1 * (z[i] + z[i + 1]) / 2;
    // The triangle's centroid lies a third of the interval above its lower end. When pressure
    // falls with depth, A2 is negative and corrects the rectangle in the same way.
    if (std::fabs(A2) >= 1e-5f) mom += A2 * (z[i + 1] - h / 3);
    E += A1 + A2;
  }
  // The floor keeps the division below valid when the diagram is empty.
  if (E < 1e-5f) E = 1e-5f;
  Zy = n > 0 ? z[n - 1] - mom / E : 0;
}

// Passive and method 2 pressures stay static even when an earthquake is set.
bool CMurusTuYaLi_LangKen::SeismicOrdinates(CDTQ_Base* m) const {
  return m->IsDiZhen() && (m_bDiZhenHeLi || m->m_nLieDu > 0) && !m_bBeiDong && m->m_nTuYaLiFangFa != 2;
}

// Lateral pressure of the load column just above and just below a key. A column of 1 m at 18 with
// K of 0.333 above and 0.4 below gives 6 and 7.2 before the factors. The topmost key has nothing
// above it, hence zero there.
void CMurusTuYaLi_LangKen::SurchargeAt(CDTQ_Base* m, float y, bool top, float& qa, float& qb) {
  const bool seismic = SeismicOrdinates(m);
  const float h = Get_TuZhuGao(m, 0), g1 = m->m_TuCeng[0].m_fGama;
  const float sa = top ? 0 : h * g1 * Get_Ka(m, y + 0.0001f, 0) * m_fXiShu_ChaoZai * m_fFenXiangXiShu;
  const float sb = h * g1 * Get_Ka(m, y - 0.0001f, 0) * m_fXiShu_ChaoZai * m_fFenXiangXiShu;
  const float ka = seismic ? Get_Ea_K(m, y + 0.0001f) : 0, kb = seismic ? Get_Ea_K(m, y - 0.0001f) : 0;
  qa = (1 + ka) * sa, qb = (1 + kb) * sb;
}

// Fills the diagram with untrimmed ordinates at upward heights. Find_KeyPoint caps the list at
// kMaxKey, which is what the callers' qa and qb arrays are sized for.
int CMurusTuYaLi_LangKen::KeyOrdinates(CDTQ_Base* m, float H, std::vector<float>& keys, float* qa, float* qb) {
  const int n = GetKeyPt(m, H, keys);
  Get_JXQB_B(m);
  const bool seismic = SeismicOrdinates(m);
  for (int i = 0; i < n; ++i) {
    const float y = keys[i];
    m_fKeyY[i] = y;
    SurchargeAt(m, y, i == 0, qa[i], qb[i]);
    if (seismic) {
      m_fP_Shang[i] = Get_Ea_DiZhen(m, y + 0.0001f), m_fP_Xia[i] = Get_Ea_DiZhen(m, y - 0.0001f);
    } else {
      m_fP_Shang[i] = Get_Ea_FenBu(m, y + 0.0001f) * m_fXiShu_TuZhong;
      m_fP_Xia[i] = Get_Ea_FenBu(m, y - 0.0001f) * m_fXiShu_TuZhong;
    }
    // Added here, the surcharge can cancel tension: -5.5 + 6 leaves 0.5. Otherwise the caller adds
    // it after the cut-off, which leaves the full 6.
    if (m_bChaoZaiXianJia) m_fP_Shang[i] += qa[i], m_fP_Xia[i] += qb[i];
  }
  return n;
}

float CMurusTuYaLi_LangKen::Get_FenBuLi(CDTQ_Base* m, float H) {
  std::vector<float> keys;
  float qa[kMaxKey] = {}, qb[kMaxKey] = {};
  int n = KeyOrdinates(m, H, keys, qa, qb);
  const int before = n;
  // Splitting at the crossing comes before the cut-off. For -6 to 12 over 3 m the positive part is
  // 12 * 2 / 2 = 12; clamping alone would stretch the triangle over the whole interval and give
  // 18.
  AddZeroPoint(n, m_fKeyY, m_fP_Shang, m_fP_Xia);
  for (int i = 0; i < n; ++i) {
    m_fP_Shang[i] = std::max(m_fP_Shang[i], 0.0f), m_fP_Xia[i] = std::max(m_fP_Xia[i], 0.0f);
    if (!m_bChaoZaiXianJia) {
      // A key keeps the surcharge it was given; a zero point takes the surcharge at its own height,
      // or the uniform column would show a notch down to nothing at the crack depth.
      int k = 0;
      while (k < before && std::fabs(keys[k] - m_fKeyY[i]) >= kEps) ++k;
      float a, b;
      if (k < before) a = qa[k], b = qb[k];
      else SurchargeAt(m, m_fKeyY[i], i == 0, a, b);
      m_fP_Shang[i] += a, m_fP_Xia[i] += b;
    }
    if (m->m_bFenCengTianTu) {
      // The layer lookup needs upward heights, so the layer adjustment has to come before the sign
      // change below.
      const int ia = Get_TuCeng_ID(m, m_fKeyY[i] + 0.0001f), ib = Get_TuCeng_ID(m, m_fKeyY[i] - 0.0001f);
      if (ia >= 0) m_fP_Shang[i] *= m->m_TuCeng[ia].m_fTiaoZheng;
      if (ib >= 0) m_fP_Xia[i] *= m->m_TuCeng[ib].m_fTiaoZheng;
    }
    m_fKeyY[i] = -m_fKeyY[i];
  }
  return Resultant(m, H, n);
}

// Same sequence as Get_FenBuLi but without keys at the zero points: a clamped ordinate is joined
// straight to the next key. m_arrZero is emptied so that TestZeroPts does not list an earlier
// pass.
float CMurusTuYaLi_LangKen::Get_FenBuLi_old(CDTQ_Base* m, float H) {
  std::vector<float> keys;
  float qa[kMaxKey] = {}, qb[kMaxKey] = {};
  const int n = KeyOrdinates(m, H, keys, qa, qb);
  m_arrZero.clear();
  for (int i = 0; i < n; ++i) {
    m_fP_Shang[i] = std::max(m_fP_Shang[i], 0.0f), m_fP_Xia[i] = std::max(m_fP_Xia[i], 0.0f);
    if (!m_bChaoZaiXianJia) m_fP_Shang[i] += qa[i], m_fP_Xia[i] += qb[i];
    if (m->m_bFenCengTianTu) {
      const int ia = Get_TuCeng_ID(m, m_fKeyY[i] + 0.0001f), ib = Get_TuCeng_ID(m, m_fKeyY[i] - 0.0001f);
      if (ia >= 0) m_fP_Shang[i] *= m->m_TuCeng[ia].m_fTiaoZheng;
      if (ib >= 0) m_fP_Xia[i] *= m->m_TuCeng[ib].m_fTiaoZheng;
    }
    m_fKeyY[i] = -m_fKeyY[i];
  }
  return Resultant(m, H, n);
}

float CMurusTuYaLi_LangKen::GetKa_Std(CDTQ_Base* m, float y) {
  return std::tan((45 - Get_Faii(m, y) / 2) * 3.1415927f / 180);
}

float CMurusTuYaLi_LangKen::Get_DiZhenLi(float W, CDiZhenPara para) {
  return W * para.m_fZhongYao * para.m_fCz * para.KhAt(para.m_nD) * para.m_fCanShu;
}

int CMurusTuYaLi_LangKen::Get_ChaoZai_Z(CDTQ_Base*, float*) { return 0; }

void CMurusTuYaLi_LangKen::TestZeroPts() const {
  if (m_arrZero.empty()) {
    tell_error(10, "无零值点！");
    return;
  }
  tell_error1(10, "==共有%d个零值点", static_cast<int>(m_arrZero.size()));
  // These are heights, negative below the wall top; the sign change applied to the keys does not
  // touch them.
  for (size_t i = 0; i < m_arrZero.size(); ++i) tell_error1(10, "零值点%d：%f", static_cast<int>(i + 1), m_arrZero[i]);
  tell_error1(10, "%s", "==========================");
}

// Returns the point of application, not the force, which is left in m_fEa. Ordinates must be
// trimmed and keys already turned into depths.
float CMurusTuYaLi_LangKen::Resultant(CDTQ_Base* m, float H, int n) {
  m_nKeyNum = n;
  float E, Zy;
  Get_ZhongXin_HeLi(n, m_fKeyY, m_fP_Shang, m_fP_Xia, E, Zy);
  m_fEa = E;
  const float beta = Get_Beita_TianLiao(m, 0);
  // With the seismic resultant chosen, the force acts at 0.4 H above the heel, whatever the
  // centroid says.
  if (m->IsDiZhen() && m_bDiZhenHeLi) Zy = 0.4f * H;
  m_fBeita = beta;
  // The force is taken parallel to the first slope segment. Its vertical part is dropped when the
  // back was moved to the wall-top point.
  m_fEx = E * std::cos(beta), m_fEy = m_bJXQB_QiangDing ? 0 : E * std::sin(beta);
  m_fZy = Zy;
  return Zy;
}

float CMurusTuYaLi_LangKen::Js_TuYaLi1(CDTQ_Base* m, float H, float, float& Zy) {
  Ini_Result();
  // Must precede the key search, which divides by the step set here.
  SetPouFen(H);
  m->SetFirstTuCeng();
  // The slope-line route serves the water-conservancy walls that place their loads on the slope.
  if (!m->IsDuoPoJuBuChaoZai()) Zy = Get_FenBuLi(m, H);
  else if (m->m_nBiaoZhun == BZ_SHUILI) Zy = Get_FenBuLi_SG(m, H);
  else if (m->IsJPDTQ() && dynamic_cast<CJPDTQ_Base*>(m)) Zy = GetFenBuLi_DuoPoJuBu(m, H);
  else Zy = Get_FenBuLi(m, H);  // a model without the building-slope queries
  return m_fEa;
}

// Works on count keys starting at first, and writes force, its two components and the point of
// application to out. Zy is measured from the last key of the part, not from the heel.
float CMurusTuYaLi_LangKen::PartResultant(CDTQ_Base* m, int first, int count, float* out, float& Zy) {
  float E = 0;
  Zy = 0;
  // A part of fewer than two keys carries no pressure.
  if (count > 1) Get_ZhongXin_HeLi(count, m_fKeyY + first, m_fP_Shang + first, m_fP_Xia + first, E, Zy);
  const float beta = Get_Beita_TianLiao(m, 0);
  out[0] = E, out[1] = E * std::cos(beta), out[2] = E * std::sin(beta), out[3] = Zy;
  return E;
}

// Pressure from the top down to depth y0, ending at the deepest key not below it. SetPouFen is not
// called here, so m_fPouFen must already hold a step.
float CMurusTuYaLi_LangKen::Js_TuYaLi3(CDTQ_Base* m, float H, float y0, float& Zy) {
  Ini_Result();
  m->SetFirstTuCeng();
  Get_FenBuLi(m, H);
  int n = 0;
  while (n < m_nKeyNum && m_fKeyY[n] < y0 + kEps) ++n;
  return PartResultant(m, 0, n, m_fEa_Xia, Zy);
}

// The part from depth y0 to the heel. A key lying exactly at y0 belongs both to this part and to
// the one Js_TuYaLi3 takes.
float CMurusTuYaLi_LangKen::Js_TuYaLi2(CDTQ_Base* m, float H, float y0, float& Zy) {
  Ini_Result();
  m->SetFirstTuCeng();
  Get_FenBuLi(m, H);
  int first = 0;
  while (first < m_nKeyNum && m_fKeyY[first] < y0 - kEps) ++first;
  return PartResultant(m, first, m_nKeyNum - first, m_fEa_Shang, Zy);
}

float CMurusTuYaLi_LangKen::Get_JiaQuan_Fai(CDTQ_Base* m) {
  if (m->IsJPDTQ()) {
    float c, fai, gama;
    FangPo_Soil(m, c, fai, gama);
    return fai;
  }
  if (!m->m_bFenCengTianTu) return m->m_fTianTu_Fai;
  // Thickness-weighted over the wall height, the last layer reaching below it.
  const int n = LayerCount(m);
  const float H = std::max(m_fH, 0.001f);
  float top = 0, f = 0;
  for (int i = 0; i < n && top < H; ++i) {
    // For H = 5, 3 m at 30 degrees over a last layer at 20 gives (3 * 30 + 2 * 20) / 5 = 26.
    const float t = i == n - 1 ? H - top : std::min(m->m_TuCeng[i].m_fHou, H - top);
    f += t * m->m_TuCeng[i].m_fFai, top += t;
  }
  return f / H;
}

// Depth range in which a load presses on the back; b is its distance, c its width, d an offset. At
// 30 degrees with b = 1, c = 2, d = 0, type 2 acts from 1.73 to 5.20, type 4 from 0.58 to 5.20 and
// type 5 from 0.58 to 1.73.
int CMurusTuYaLi_LangKen::Get_ChaoZaiX(CDTQ_Base* m, float& z1, float& z2, int type, float b, float c, float d) {
  if (type == 1 || m->m_nBiaoZhun != BZ_JIANZHU) return 0;
  const float f = Rad(Get_JiaQuan_Fai(m)), t45 = std::tan(kPi / 4 + f / 2), tf = std::tan(f);
  if (type == 2) z1 = d + b * t45, z2 = d + (b + c) * t45;
  else if (type == 4) z1 = d + b * tf, z2 = d + (b + c) * t45;
  else if (type == 5) z1 = d + b * tf, z2 = d + b * t45;
  // The cap at the wall height comes before the shift to the cut level, so the two steps cannot be
  // swapped.
  if (type == 2 || type == 4 || type == 5) z1 = std::min(z1, m_fH), z2 = std::min(z2, m_fH);
  if (m_bFangPoSplit) z1 -= m_fFangPoSplit_Y, z2 -= m_fFangPoSplit_Y;
  return 1;
}

float CMurusTuYaLi_LangKen::Get_Fujiali(CDTQ_Base* m, float z, int type, float value, float b, float c, float d) {
  if (m->m_nBiaoZhun != BZ_JIANZHU) return 0;
  const float f = Rad(Get_JiaQuan_Fai(m)), t45 = std::tan(kPi / 4 + f / 2), tf = std::tan(f);
  switch (type) {
    case 2:
      return value;
    case 4: {
      // Only the start is capped. The end keeps its full depth, so the growth rate stays right
      // when the strip reaches below the wall.
      const float z1 = std::min(d + b * tf, m_fH), z2 = d + (b + c) * t45;
      return std::fabs(z2 - z1) < 0.00001f ? value : value * (z - z1) / (z2 - z1);
    }
    case 5: {
      const float h = std::fabs(b * (t45 - tf));
      if (h < 1e-6f) return 0;
      // The triangle's area equals value * tan(45 - f / 2). For value 30, b = 1 and 30 degrees, h
      // = 1.155 and the peak at mid-height is 30. This is already lateral pressure, so no
      // coefficient is applied to it later.
      const float emax = 2 * value * std::tan(kPi / 4 - f / 2) / h, g = z - d - b * tf;
      return g <= h / 2 ? g * emax / (h / 2) : (h - g) * emax / (h / 2);
    }
    default:
      return 0;
  }
}

// Spreads a load evenly over the width x: a strip 2 wide at 10 over 5 gives 4. A width of
// practically zero gives 0 instead of a division.
float CMurusTuYaLi_LangKen::ConvertCzToManbu(CHuanSuanTuZhu* t, float x) {
  if (!t) return 0;
  switch (t->m_nLeiXing) {
    case 0:
      return x <= 0.00001f ? 0 : t->m_fB0 * t->m_fQ / x;
    case 1:
      return x <= 0.00001f ? 0 : t->m_fP / x;
    case 2:
      return t->m_fQ;
    default:
      return 0;
  }
}

// Carries a load on platform k down through the first inclined face before it and returns the
// equal strip at the lower level. When it returns 0, out is untouched and the caller keeps the
// load as entered.
int CMurusTuYaLi_LangKen::ExtendCz(CHuanSuanTuZhu& out, CDTQ_Base* m, int k, int j) {
  if (k < 0 || k >= std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian) || !m->m_PoXian[k].IsHor()) return 0;
  const CPoMianXianDuan& seg = m->m_PoXian[k];
  if (j < 0 || j >= std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu)) return 0;
  CHuanSuanTuZhu L = seg.m_TuZhu[j];
  if (L.m_nLeiXing == 1) L.m_fB0 = 0;
  const float v = L.m_nLeiXing == 1 ? L.m_fP : L.m_fQ;
  int used = 0;
  float xe = 0, ye = 0;
  for (int s = 0; s < k; ++s) {
    const CPoMianXianDuan& f = m->m_PoXian[s];
    xe += f.m_fDx, ye += f.m_fDy;
    if (!f.IsSlope() || ye < 0.001f) continue;  // only an inclined face carries the spread
    const float d0 = L.m_fJuLi, b0 = L.m_fB0;
    const float px = xe + d0, py = ye;
    float ix, iy;
    // The spread line leaves the near edge at 45 degrees down toward the wall.
    const bool meets = JH_GetInterPoint_LineSection(px, py, px - 1000, py - 1000, xe - f.m_fDx, ye - f.m_fDy, xe, ye,
                                                    ix, iy, 0.001f);
    // A load right at the crest meets the face at its own edge, so it counts as on the face only
    // if the face is no flatter than 45 degrees.
    const bool onFace = meets && (d0 >= 0.001f || std::atan(f.m_fDx / f.m_fDy) <= kPi / 4);
    if (m_bFangPoSplit) {
      // The imaginary back cuts the face: the load spreads down to the cut level only, and is
      // placed from the back where the spread line or the face reaches that level.
      const float yc = m_fFangPoSplit_Y;
      float xa, ya, xb, yb;
      const bool a = JH_GetInterPoint_LineSection(px, py, px - 1000, py - 1000, -1000.0f, yc, 1000.0f, yc, xa, ya,
                                                  0.001f);
      const bool b = JH_GetInterPoint_LineSection(xe - f.m_fDx, ye - f.m_fDy, xe, ye, -1000.0f, yc, 1000.0f, yc, xb,
                                                  yb, 0.001f);
      if (a && b) L.m_fJuLi = std::max(xa, xb) - Get_JXQB_B(m), L.m_fB0 = b0 + 2 * (ye - yc);
    } else if (onFace) {
      // The spread is cut short by the face and starts at its toe. For a face 1 by 2, a load 0.5
      // from the crest and 2 wide becomes 1 + 0.5 + 2 + 2 = 5.5 wide.
      L.m_fJuLi = xe - f.m_fDx, L.m_fB0 = f.m_fDx + d0 + b0 + ye;
    } else {
      // Clear of the face, the load widens by the height on both sides. With the same face and a
      // load 3 from the crest, it starts at 1 + 3 - 2 = 2 and is 2 + 4 = 6 wide.
      L.m_fJuLi = xe + d0 - ye, L.m_fB0 = b0 + 2 * ye;
    }
    used = 1;
    // A line load that found no width to spread over (the cut level missed the face) stays a line
    // load: as a strip of no width its pressure would be P / 0.
    if (L.m_nLeiXing == 1 && L.m_fB0 <= 1e-6f) break;
    // The total load is kept: 10 over a width of 2 becomes 3.33 over 6. A line load spreads its
    // whole force over the new width.
    L.m_fQ = v * (L.m_nLeiXing == 1 ? 1 : b0) / L.m_fB0;
    L.m_nLeiXing = 0, L.m_fP = 0;
    break;  // the load is carried by the first face it reaches
  }
  if (used) out = L;
  return used;
}

// Rankine's inclined-ground coefficient for a face of run m per unit rise. With m = 2 and 30
// degrees, cb = 0.894 and r = 0.224, giving 0.537. A practically vertical face returns 1, which
// avoids 1 / m.
float CMurusTuYaLi_LangKen::Get_FPZT_Alf(float m, float phi) {
  if (std::fabs(m) < 0.0001f) return 1.0f;
  // A face steeper than the friction angle keeps the radicand's magnitude: the cut slope then stands by itself.
  const float cb = std::cos(std::atan(1 / m)), cf = std::cos(Rad(phi));
  const float r = std::sqrt(std::fabs(cb * cb - cf * cf));
  return cb * (cb - r) / (cb + r);
}
