// The slope-line route of the Rankine engine: every slope segment from the
// imaginary back outward gives the Rankine profile of its own inclination and
// ground line, the governing profile is followed down and changes where the
// next one overtakes it, and each load on a segment adds the polyline of its
// pressure between the friction-angle line and the rupture line from its edges.
#include <algorithm>
#include <cmath>
#include <vector>

#include "murus/dtq_base.h"
#include "murus/tuyali.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kEps = 1e-5f;
inline float Rad(float deg) { return deg * kPi / 180; }
int SegCount(const CDTQ_Base* m) { return std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); }
int LoadCount(const CPoMianXianDuan& s) {
  return std::clamp(s.m_nTuZhuNum, 0, std::min(CPoMianXianDuan::kMaxTuZhu, CMurusTuYaLi_LangKen::kMaxLoad));
}
}  // namespace

int CMurusTuYaLi_LangKen::TransferDuoCengTutoDanCengTu(CDTQ_Base* m, float H) {
  if (!m->m_bFenCengTianTu) return 0;
  float x[100], y[100];
  const int nc = m->GetQiangJiaoDian(x, y);
  float D = 0;
  for (int i = 0; i < nc; ++i) D = std::max(D, -y[i]);
  if (m->m_nType == 3) D = H;
  const int n = std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng);
  float top = 0, c = 0, f = 0, g = 0, gf = 0;
  for (int i = 0; i < n; ++i) {
    const CDTQ_TuCeng& L = m->m_TuCeng[i];
    const float bot = i == n - 1 ? top + 1000 : top + L.m_fHou;
    const float w = std::max(0.0f, std::min(bot, D) - top);
    c += w * L.m_fC, f += w * L.m_fFai, g += w * L.m_fGama, gf += w * L.m_fGamaF;
    top = bot;
  }
  const float d = std::max(D, 1e-6f);
  m->m_fTianTu_C = c / d, m->m_fTianTu_Fai = f / d, m->m_fTianTu_Gama = g / d, m->m_fTianTu_GamaF = gf / d;
  m->m_bFenCengTianTu = 0;
  m->SetFirstTuCeng();
  return 1;
}

int CMurusTuYaLi_LangKen::GetAveParaTuCeng(CDTQ_Base* m) {
  if (!m->m_bFenCengTianTu) {
    m_fC_Ave = m->m_fTianTu_C, m_fFai_Ave = m->m_fTianTu_Fai, m_fGama_Ave = m->m_fTianTu_Gama;
    return 1;
  }
  const float D = std::max(-m_fYDi, 1e-6f);
  const int n = std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng);
  float top = 0, c = 0, f = 0, g = 0;
  for (int i = 0; i < n; ++i) {
    const CDTQ_TuCeng& L = m->m_TuCeng[i];
    const float bot = i == n - 1 ? top + 1000 : top + L.m_fHou;
    const float w = std::max(0.0f, std::min(bot, D) - top);
    c += w * L.m_fC, f += w * L.m_fFai, g += w * L.m_fGama;
    top = bot;
  }
  m_fC_Ave = c / D, m_fFai_Ave = f / D, m_fGama_Ave = g / D;
  return 1;
}

int CMurusTuYaLi_LangKen::Get_JXQB_SG(CDTQ_Base* m, float H) {
  Get_JXQB_B(m);  // whether the back stands at the wall top
  WalkToBack(m, m_nPoJX, m_fPoJX_Dx, m_fYDing);
  m_fJXQB_DH = m_fYDing;
  m_fYDi = -H;
  return 1;
}

void CMurusTuYaLi_LangKen::SegStart(CDTQ_Base* m, int j, float& x, float& y) {
  x = 0, y = m_fYDing;
  if (j <= m_nPoJX) return;
  const CPoMianXianDuan& s0 = m->m_PoXian[m_nPoJX];
  x = s0.m_fDx - m_fPoJX_Dx;
  y = (std::fabs(s0.m_fDx) < kEps ? 0 : x * s0.m_fDy / s0.m_fDx) + m_fYDing;
  for (int i = m_nPoJX + 1; i < j; ++i) x += m->m_PoXian[i].m_fDx, y += m->m_PoXian[i].m_fDy;
}

int CMurusTuYaLi_LangKen::Get_IntersecPt_PoXian_and_JXQB(CDTQ_Base* m) {
  std::fill(std::begin(m_fPoJX_Y), std::end(m_fPoJX_Y), 0.0f);
  for (int j = m_nPoJX; j < std::min(SegCount(m), kMaxSeg); ++j) {
    const CPoMianXianDuan& s = m->m_PoXian[j];
    float x, y;
    SegStart(m, j, x, y);
    m_fPoJX_Y[j] = std::fabs(s.m_fDx) > kEps && std::fabs(s.m_fDy) > kEps ? y - s.m_fDy * x / s.m_fDx : y;
  }
  return 1;
}

int CMurusTuYaLi_LangKen::Get_Ka_SG(CDTQ_Base* m) {
  const float cf = std::cos(Rad(m_fFai_Ave));
  for (int j = 0; j < std::min(SegCount(m), kMaxSeg); ++j) {
    const CPoMianXianDuan& s = m->m_PoXian[j];
    const float L = std::hypot(s.m_fDx, s.m_fDy);
    const float cb = L > 0 ? s.m_fDx / L : 1;
    float g = std::fabs(cb * cb - cf * cf);
    if (g < 1e-5f) g = 0;
    m_fKa_Po[j] = cb * (cb - std::sqrt(g)) / (cb + std::sqrt(g));
  }
  return 1;
}

int CMurusTuYaLi_LangKen::Get_fQ_ChaoZai_SG(CDTQ_Base* m) { return LoadPolylines(m, false); }

int CMurusTuYaLi_LangKen::LoadPolylines(CDTQ_Base* m, bool band) {
  for (auto* t : {&m_fCzY, &m_fCzP})
    for (auto& a : *t)
      for (auto& b : a) std::fill(std::begin(b), std::end(b), 0.0f);
  GetAveParaTuCeng(m);
  Get_Ka_SG(m);
  const float tf = std::tan(Rad(m_fFai_Ave)), B = m_fYDi, d = m_fPoJX_Dx;
  for (int j = m_nPoJX; j < std::min(SegCount(m), kMaxSeg); ++j) {
    const CPoMianXianDuan& seg = m->m_PoXian[j];
    const float L = std::max(std::hypot(seg.m_fDx, seg.m_fDy), kEps), ca = seg.m_fDx / L;
    const float slope = std::fabs(seg.m_fDx) < kEps ? 0 : seg.m_fDy / seg.m_fDx;
    const float Ka = std::max(m_fKa_Po[j], 0.0f), rk = std::sqrt(Ka);
    const float tt = std::tan(kPi / 2 - std::atan(rk));
    float sx, sy;
    SegStart(m, j, sx, sy);
    for (int k = 0; k < LoadCount(seg); ++k) {
      const CHuanSuanTuZhu& t = seg.m_TuZhu[k];
      float* Y = m_fCzY[j][k];
      float* P = m_fCzP[j][k];
      const bool line = t.m_nLeiXing == 1;
      const float b = std::max(std::min(t.m_fB0, L - t.m_fJuLi), 0.0f);
      auto none = [&] { std::fill(Y, Y + 4, m_fYDing), std::fill(P, P + 4, 0.0f); };
      float nx, ny, fx, fy;
      if (j == m_nPoJX) {
        if (t.m_fJuLi * ca <= d + kEps) {
          if (line || (t.m_fJuLi + b) * ca <= d + kEps) {
            none();
            continue;
          }
          // A load across the imaginary back counts from the back outward.
          nx = 0, ny = m_fYDing;
          fx = (t.m_fJuLi + b) * ca - d, fy = fx * slope + m_fYDing;
        } else {
          nx = t.m_fJuLi * ca - d, ny = nx * slope + m_fYDing;
          fx = nx + b * ca, fy = ny + b * ca * slope;
        }
      } else {
        nx = sx + t.m_fJuLi * ca, ny = sy + t.m_fJuLi * ca * slope;
        fx = nx + b * ca, fy = ny + b * ca * slope;
      }
      const float y1 = ny - nx * tf, y4l = ny - nx * tt;
      if (line) {
        const float den = (tt - tf) * nx;
        const float p = std::fabs(den) < kEps ? 0 : rk * 2 * t.m_fP / den, ym = (y1 + y4l) / 2;
        Y[0] = y1, Y[1] = ym, Y[2] = ym, Y[3] = y4l;
        P[0] = 0, P[1] = p, P[2] = p, P[3] = 0;
      } else if (band) {
        // Ka q between the rupture lines from the load's two edges.
        const float p = t.m_fQ * Ka, y4 = fy - fx * tt;
        const float y0 = ny - nx * tt;
        Y[0] = Y[1] = Y[2] = y0, Y[3] = y4;
        P[0] = P[1] = P[2] = P[3] = p;
        if (y0 < B + kEps) std::fill(Y, Y + 4, B), std::fill(P, P + 4, 0.0f);
        else if (y4 < B + kEps) Y[3] = B;
        continue;
      } else {
        float y2 = y4l, y3 = fy - fx * tf;
        const float y4 = fy - fx * tt;
        float p = t.m_fQ * Ka;
        if (y2 < y3) {
          y2 = y3 = (y1 + y4) / 2;
          p = std::fabs(y1 - y4) < kEps ? 0 : rk * 2 * t.m_fQ * b * ca / (y1 - y4);
        }
        Y[0] = y1, Y[1] = y2, Y[2] = y3, Y[3] = y4;
        P[0] = 0, P[1] = p, P[2] = p, P[3] = 0;
      }
      // The part below the wall bottom bears on nothing.
      const float Bt = line ? B : B + kEps;
      if (Y[0] < Bt) {
        std::fill(Y, Y + 4, B), std::fill(P, P + 4, 0.0f);
      } else if (Y[1] < Bt) {
        P[1] = P[1] * (Y[0] - B) / (Y[0] - Y[1]), Y[1] = B;
        Y[2] = Y[3] = B, P[2] = line ? P[1] : 0, P[3] = 0;
      } else if (Y[2] < Bt) {
        Y[2] = Y[3] = B, P[3] = 0;
      } else if (Y[3] < Bt) {
        P[3] = P[2] * (B - Y[3]) / (Y[2] - Y[3]), Y[3] = B;
      }
    }
  }
  return 1;
}

int CMurusTuYaLi_LangKen::Find_KeyPoint_SG(CDTQ_Base* m, std::vector<float>& keys) {
  keys.clear();
  Add_One_Key(keys, m_fYDing), Add_One_Key(keys, 0), Add_One_Key(keys, m_fYDi);
  auto inside = [&](float v) { return v > m_fYDi + kEps && v < m_fYDing - kEps; };
  float b = 0;
  for (int i = 0; i < std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng); ++i) {
    b -= m->m_TuCeng[i].m_fHou;
    if (!inside(b)) break;
    Add_One_Key(keys, b);
  }
  for (float w : {murus::ShuiWei_Nei(*m), murus::ShuiWei_Wai(*m)})
    if (w > m_fYDi && w < m_fYDing) Add_One_Key(keys, w);
  const int nSeg = std::min(SegCount(m), kMaxSeg);
  for (int j = m_nPoJX; j < nSeg; ++j)
    for (int k = 0; k < LoadCount(m->m_PoXian[j]); ++k)
      for (int q = 0; q < 4; ++q) Add_One_Key(keys, m_fCzY[j][k][q]);
  for (int j = m_nPoJX; j < nSeg; ++j)
    if (inside(m_fPoJX_Y[j])) Add_One_Key(keys, m_fPoJX_Y[j]);
  if (m->m_nType != DTQ_MAOGAN && m->m_nType != DTQ_MAODINGBAN) {
    int count = static_cast<int>(keys.size());
    const int steps = static_cast<int>(-m_fYDi / m_fPouFen);
    for (int k = 0; k <= steps && count <= 99; ++k) count += Add_One_Key(keys, -k * m_fPouFen);
  }
  // Room is left for one crossing per change of profile; the heel always stays, or the pressure
  // below the last kept key would be lost. Zero points that find no room are left out.
  const size_t room = static_cast<size_t>(std::max(kMaxKey - std::max(nSeg - 1 - m_nPoJX, 0), 2));
  while (keys.size() > room) keys.erase(keys.end() - 2);
  return static_cast<int>(keys.size());
}

float CMurusTuYaLi_LangKen::Get_rhi_SG(CDTQ_Base* m, float y, int seg) {
  const float g = m_bFangPoSplit ? m_fFangPoSplit_Y : m_fPoJX_Y[std::clamp(seg, 0, kMaxSeg - 1)];
  // A line at or above the top of the diagram is asked first: on the building-slope route top and
  // bottom both stand at the wall top, and the soil then starts there, not nowhere.
  if (!(g > m_fYDing - kEps) && !(g > m_fYDi + kEps && g < m_fYDing - kEps)) return 0;
  // Each segment's profile is that of its own line continued to the back: a flatter segment
  // beyond a rise reaches the back above the ground there and counts its soil from that height.
  return RhiFrom(m, y, g);
}

float CMurusTuYaLi_LangKen::SegOrdinate(CDTQ_Base* m, float y, int j, bool seismic) {
  const float s = Get_rhi_SG(m, y, j), c = Get_Ci(m, y), Ka = Get_Ka(m, y, j);
  float v;
  if (seismic) {
    v = m_fFenXiangXiShu * (Ka * s * m_fXiShu_TuZhong + Ka * s * Get_Ea_K(m, y) * m_fXiShu_DiZhen - 2 * c * std::sqrt(Ka));
  } else if (m_bBeiDong) {
    v = m_fFenXiangXiShu * std::max(Ka * s + 2 * c * std::sqrt(Ka), 1e-5f) * m_fXiShu_TuZhong;
  } else {
    v = m_fFenXiangXiShu * (Ka * s - 2 * c * std::sqrt(Ka)) * m_fXiShu_TuZhong;
  }
  if (m->m_bFenCengTianTu) {
    const int id = Get_TuCeng_ID(m, y);
    if (id >= 0) v *= m->m_TuCeng[id].m_fTiaoZheng;
  }
  return v;
}

int CMurusTuYaLi_LangKen::Get_fQ_DuoPo_SG(CDTQ_Base* m, float, std::vector<float>& keys) {
  const int n = std::min(static_cast<int>(keys.size()), static_cast<int>(kMaxKey));
  m_nKeyNum = n;
  for (int i = 0; i < n; ++i) m_fKeyY[i] = keys[i];
  const bool seismic = m->IsDiZhen() && (m_bDiZhenHeLi || m->m_nLieDu >= 1) && !m_bBeiDong;
  const int nSeg = std::min(SegCount(m), kMaxSeg);
  m_fPoP_Shang.assign(nSeg, std::vector<float>(n, 0.0f));
  m_fPoP_Xia.assign(nSeg, std::vector<float>(n, 0.0f));
  for (int j = m_nPoJX; j < nSeg; ++j) {
    const float g = m_fPoJX_Y[j];
    const bool whole = g > m_fYDing - kEps, below = g > m_fYDi + kEps && g < m_fYDing - kEps;
    for (int i = 0; i < n; ++i) {
      const float y = keys[i];
      if (!whole && !(below && y <= g - kEps)) continue;
      m_fPoP_Shang[j][i] = SegOrdinate(m, y + 0.0001f, j, seismic);
      m_fPoP_Xia[j][i] = SegOrdinate(m, y - 0.0001f, j, seismic);
    }
  }
  return 1;
}

int CMurusTuYaLi_LangKen::Merge_fQ_DuoPo_SG(CDTQ_Base* m, std::vector<float>& keys) {
  const int n = m_nKeyNum, last = std::min(SegCount(m), kMaxSeg) - 1;
  m_arrP_Shang.clear(), m_arrP_Xia.clear();
  std::vector<float> outY;
  int i = std::max(m_nPoJX, 0), a = 0;
  if (last < i || n == 0) return 0;
  while (a < n) {
    const auto& A = m_fPoP_Shang[i];
    const auto& Bv = m_fPoP_Xia[i];
    if (i == last) {
      for (int j = a; j < n; ++j) m_arrP_Shang.push_back(A[j]), m_arrP_Xia.push_back(Bv[j]), outY.push_back(keys[j]);
      break;
    }
    const auto& A2 = m_fPoP_Shang[i + 1];
    const auto& B2 = m_fPoP_Xia[i + 1];
    bool moved = false;
    for (int j = a; j < n && !moved; ++j) {
      if (j == n - 1) {
        m_arrP_Shang.push_back(A[j]), m_arrP_Xia.push_back(Bv[j]), outY.push_back(keys[j]);
        a = n;
        break;
      }
      if ((A[j] - A2[j]) * (Bv[j] - B2[j]) < -kEps) {
        // The next profile overtakes this one at the key itself.
        m_arrP_Shang.push_back(A[j]), m_arrP_Xia.push_back(B2[j]), outY.push_back(keys[j]);
        ++i, a = j + 1, moved = true;
        break;
      }
      m_arrP_Shang.push_back(A[j]), m_arrP_Xia.push_back(Bv[j]), outY.push_back(keys[j]);
      const float e = Bv[j], f = B2[j], g = A[j + 1], h = A2[j + 1];
      if ((e - f) * (g - h) < -kEps) {
        const float v = (g * (h - f) - h * (g - e)) / ((h - f) - (g - e));
        const float ys = keys[j + 1] - (g - v) / (g - e) * (keys[j + 1] - keys[j]);
        m_arrP_Shang.push_back(v), m_arrP_Xia.push_back(v), outY.push_back(ys);
        ++i, a = j + 1, moved = true;
      }
    }
    if (!moved) break;
  }
  const int nn = std::min(static_cast<int>(outY.size()), static_cast<int>(kMaxKey));
  keys.assign(outY.begin(), outY.begin() + nn);
  m_nKeyNum = nn;
  for (int k = 0; k < nn; ++k) m_fKeyY[k] = outY[k], m_fP_Shang[k] = m_arrP_Shang[k], m_fP_Xia[k] = m_arrP_Xia[k];
  return 1;
}

int CMurusTuYaLi_LangKen::Merge_fQ_ChaiZaiandDuoPo_SG(CDTQ_Base* m, std::vector<float>&) {
  const int nSeg = std::min(SegCount(m), kMaxSeg);
  for (int j = m_nPoJX; j < nSeg; ++j) {
    for (int k = 0; k < LoadCount(m->m_PoXian[j]); ++k) {
      const float* Y = m_fCzY[j][k];
      const float* P = m_fCzP[j][k];
      const float b = Y[0], c = Y[1], d = Y[2], e = Y[3], g = P[1], h = P[2], l = P[3];
      auto at = [](float y, float v) { return std::fabs(y - v) < kEps; };
      // The polyline's ordinates just above and just below y; a polyline that starts with its full
      // ordinate (a load across the back, a band) carries it from its first point down.
      auto add = [&](float y, float& up, float& down) {
        float v;
        if (at(y, b)) {
          if (at(b, c)) down += g;
          return;
        }
        if (y < b - kEps && y > c + kEps) v = g * (y - b) / (c - b);
        else if (at(y, c)) v = g;
        else if (y < c - kEps && y > d + kEps) v = (g + h) / 2;
        else if (at(y, d)) v = h;
        else if (y < d - kEps && y > e + kEps) v = l + (y - e) / (d - e) * (h - l);
        else if (at(y, e)) {
          up += l;
          return;
        } else {
          return;
        }
        up += v, down += v;
      };
      for (int i = 0; i < m_nKeyNum; ++i) add(m_fKeyY[i], m_fP_Shang[i], m_fP_Xia[i]);
    }
  }
  int n = m_nKeyNum;
  AddZeroPoint(n, m_fKeyY, m_fP_Shang, m_fP_Xia);
  for (int i = 0; i < n; ++i) {
    m_fP_Shang[i] = std::max(m_fP_Shang[i], 0.0f), m_fP_Xia[i] = std::max(m_fP_Xia[i], 0.0f);
    m_fKeyY[i] = -m_fKeyY[i];
  }
  m_nKeyNum = n;
  return 1;
}

float CMurusTuYaLi_LangKen::Get_FenBuLi_SG(CDTQ_Base* m, float H) {
  m_fX0Po = m->Get_X0Po(m->m_fPoQiShenDu);
  if (SegCount(m) >= 2) TransferDuoCengTutoDanCengTu(m, H);
  std::vector<float> keys;
  Get_JXQB_SG(m, H);
  Get_IntersecPt_PoXian_and_JXQB(m);
  Get_fQ_ChaoZai_SG(m);
  Find_KeyPoint_SG(m, keys);
  Get_fQ_DuoPo_SG(m, H, keys);
  Merge_fQ_DuoPo_SG(m, keys);
  Merge_fQ_ChaiZaiandDuoPo_SG(m, keys);
  float E, Zy;
  Get_ZhongXin_HeLi(m_nKeyNum, m_fKeyY, m_fP_Shang, m_fP_Xia, E, Zy);
  m_fEa = E;
  // On the last segment the resultant follows its slope; on any other it is horizontal.
  const float beta = m_nPoJX == SegCount(m) - 1 ? Get_Beita_TianLiao(m, m_nPoJX) : 0;
  if (m->IsDiZhen() && m_bDiZhenHeLi) Zy = 0.4f * H;
  m_fBeita = beta;
  m_fEx = E * std::cos(beta), m_fEy = m_bJXQB_QiangDing ? 0 : E * std::sin(beta);
  m_fZy = Zy;
  return Zy;
}
