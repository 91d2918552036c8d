// Earth pressure behind and in front of the pile of the pile-anchor analysis.
#include "pilex/zm_tyl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "murus/sketch.h"
#include "pilex/capdesign.h"
#include "pilex/khz_jisuan.h"
#include "zm_book.h"
#include "zm_wall_as_drawn.h"

using pilex::Book;
using pilex::kZmDeg;
using pilex::kZmPi;

// ---------------------------------------------------------------- result record

int CTYL_Res::Add(float h, float q1, float q2) {
  // Appends a point without sorting it in; q1 is the pressure just above the depth and q2 the one
  // just below, so a jump needs one point. A negative count is treated as empty. A full record is
  // left unchanged and the result is 0.
  if (n < 0) n = 0;
  if (n >= kMax) return 0;
  fh[n] = h, fQ1[n] = q1, fQ2[n] = q2;
  ++n;
  return 1;
}

// ---------------------------------------------------------------- engine

int CMurusTuYaLi_ZM::Get_Area(CDTQ_Base* m, float H, float xh, float yh, float d, float e, float& A, float& Aw,
                              float& L) {
  // Measures the soil wedge between the plane at angle d and the rupture plane at angle e, both
  // rising from the heel (xh, yh) and measured from the vertical. A is its area with the surcharge
  // strips, Aw the part under water, and L the length of the rupture plane, set for cohesive soil.
  L = 0, A = 0, Aw = 0;
  const float half = 1.5707964f;
  const float wx = xh + 1000 * std::cos(half - d), wy = yh + 1000 * std::sin(half - d);
  const float rx = xh + 1000 * std::cos(half - e), ry = yh + 1000 * std::sin(half - e);
  // The wedge between the back, the plane and the ground line with its surcharge strips; a
  // plane that misses the ground leaves the area walked so far (the layered engine weighs the
  // soil above a crack with it whatever the answer).
  {
    float u = m->m_bPoQiQiangBei ? m_fX0Po : -m->m_fPoQiShiJuLi, v = m->m_bPoQiQiangBei ? -m->m_fPoQiShenDu : 0;
    const int segs = std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
    bool crossedW = false, crossedR = false;
    for (int i = 0; i < segs && !crossedR; ++i) {
      const CPoMianXianDuan& seg = m->m_PoXian[i];
      float dx = seg.m_fDx, dy = seg.m_fDy;
      // The last ground segment is stretched to a length of 1000 in its own direction, so a plane
      // passing beyond its end still meets it: (3, 4) becomes (600, 800). The floor of 0.001
      // protects the division for a segment without length.
      if (i == segs - 1) {
        const float len = std::max(std::hypot(dx, dy), 0.001f);
        dx *= 1000 / len, dy *= 1000 / len;
      }
      const float cx = u + dx, cy = v + dy;
      float px = 0, py = 0;
      if (!crossedW) {
        if (!JH_GetInterPoint_LineSection(u, v, cx, cy, xh, yh, wx, wy, px, py, 0.00001f)) {
          u = cx, v = cy;
          continue;
        }
        crossedW = true;
        // The steps below add the triangle from the start of the segment, so the piece before the
        // first plane is taken off here. With the heel 4 m deep, ground from -1 to 10 and the
        // plane at 0, that is 22 - 2 = 20. The surcharge strips are handled the same way.
        A -= det_tri(xh, yh, px, py, u, v) / 2;
        A -= TuZhuMianJi(seg, std::hypot(px - u, py - v));
      }
      if (JH_GetInterPoint_LineSection(u, v, cx, cy, xh, yh, rx, ry, px, py, 0.00001f)) {
        crossedR = true;
        A += det_tri(xh, yh, px, py, u, v) / 2;
        if (m->bNianXingTu()) L = std::hypot(px - xh, py - yh);
        A += TuZhuMianJi(seg, std::hypot(px - u, py - v));
      } else {
        A += det_tri(xh, yh, cx, cy, u, v) / 2;
        A += TuZhuMianJi(seg, std::hypot(dx, dy));
        u = cx, v = cy;
      }
    }
    if (!crossedR) return 0;
  }
  // Environments 0 and 2 have no ground water, so Aw stays 0 and the wedge is complete.
  if (!m_pData || m_pData->m_nDiQu == 0 || m_pData->m_nDiQu == 2) return 1;
  const int n = std::clamp(m_nShuiMian, 0, kMaxShuiMian);
  float u = 0, v = m_fShuiMian - m->m_fQiangDingBiaoGao;
  // A negative first dx marks a line that starts that far before the origin. The walk takes its
  // size without the sign, so -0.4 starts at -0.4 and its first piece ends at 0. Get_ShuiMian
  // writes such a piece when the water line misses the wall back.
  if (n > 0 && m_ShuiMian[0].m_fDx < 0.000001f) u = m_ShuiMian[0].m_fDx;
  std::vector<float> px, py;
  bool hitW = false, hitR = false;
  for (int i = 0; i < n && !hitR; ++i) {
    float dx = std::fabs(m_ShuiMian[i].m_fDx), dy = m_ShuiMian[i].m_fDy;
    if (i == n - 1) {
      const float len = std::max(std::hypot(dx, dy), 0.001f);
      dx *= 1000 / len, dy *= 1000 / len;
    }
    const float cx = u + dx, cy = v + dy;
    float ix = 0, iy = 0;
    if (!hitW) {
      if (JH_GetInterPoint_LineSection(u, v, cx, cy, xh, yh, wx, wy, ix, iy, 0.00001f)) {
        hitW = true;
        px.push_back(ix), py.push_back(iy);
      }
    } else {
      // Once the first plane is crossed, the corners of the water line are collected up to the
      // rupture plane. The crossing test comes after this step so that the points stay in order
      // along the line.
      px.push_back(u), py.push_back(v);
    }
    if (hitW && JH_GetInterPoint_LineSection(u, v, cx, cy, xh, yh, rx, ry, ix, iy, 0.00001f)) {
      hitR = true;
      px.push_back(ix), py.push_back(iy);
    }
    u = cx, v = cy;
  }
  // The wet area is a fan of triangles from the heel to neighbouring points of the water line;
  // with fewer than two points it is 0.
  for (size_t k = 0; k + 1 < px.size(); ++k) Aw += std::fabs(det_tri(xh, yh, px[k], py[k], px[k + 1], py[k + 1]) / 2);
  return 1;
}

float CMurusTuYaLi_ZM::Get_FenBuLi(CDTQ_Base*, float, float, float, float, float, float) {
  m_TYL_FenBu = m_TYL_FenBu_DCT;
  double E = 0, M = 0;
  for (int i = 0; i < std::clamp(m_nCeng, 0, kMaxCeng); ++i) {
    E += m_fCeng_Ea[i];
    if (m_fCeng_Ea[i] <= 0.00001f) continue;
    double below = 0;
    for (int k = i + 1; k < std::clamp(m_nCeng, 0, kMaxCeng); ++k) below += m_fCeng_H[k];
    M += m_fCeng_Ea[i] * (below + m_fCeng_Zy[i]);
  }
  if (E < 0.00001) E = 0.00001;
  m_TYL_FenBu.m_fZy = static_cast<float>(M / E);
  return m_TYL_FenBu.m_fZy;
}

// Makes an engine that has not run yet, with the water line copied from the project and the given
// level. Get_ShuiMian replaces both for the wall between the piles.
std::unique_ptr<CMurusTuYaLi_ZM> CZM_JiSuan_TYL::Engine(float level) const {
  auto e = std::make_unique<CMurusTuYaLi_ZM>();
  e->m_pData = m_pData;
  e->m_nShuiMian = std::clamp(m_pData->m_nShuiXianNum, 0, CMurusTuYaLi_ZM::kMaxShuiMian);
  for (int i = 0; i < e->m_nShuiMian; ++i)
    e->m_ShuiMian[i].m_fDx = m_pData->m_ShuiXian[i].m_fDx, e->m_ShuiMian[i].m_fDy = m_pData->m_ShuiXian[i].m_fDy;
  e->m_fShuiMian = level;
  return e;
}

// ---------------------------------------------------------------- wall models

namespace pilex {
// Takes the layers between heights z0 and z1 and writes them to the model from index first. The
// project lists them from the bottom up, the model from the top down, so the order is reversed.
// With z0 = 0 and z1 = 5, layers of 3 and 4 come out as 2 and 3. The result is the number written.
int ClipZmLayers(const CZM_TuCengLayer* layers, int n, float z0, float z1, CDTQ_Base* out, int first, bool buoyant) {
  n = std::clamp(n, 0, kZmMaxLayers);
  int taken[kZmMaxLayers];
  float thick[kZmMaxLayers];
  int count = 0;
  float S = 0;
  for (int i = 0; i < n; ++i) {
    const float t = layers[i].m_fHou;
    S += t;
    if (S < z0) continue;
    if (S >= z1) {
      taken[count] = i, thick[count++] = t - (S - z1);
      break;
    }
    taken[count] = i, thick[count++] = t;
    // If the layers end below z1, the last one is stretched up to it: 3 and 4 with z1 = 9 become 3
    // and 6.
    if (i == n - 1) thick[count - 1] = t + (z1 - S);
  }
  const int room = std::max(0, CDTQ_Base::kMaxTuCeng - first);
  count = std::min(count, room);
  for (int k = 0; k < count; ++k) {
    const CZM_TuCengLayer& L = layers[taken[count - 1 - k]];
    CDTQ_TuCeng& T = out->m_TuCeng[first + k];
    T.m_fC = L.m_fC;
    T.m_fFai = L.m_fFai;
    T.m_fGama = L.m_fGama;
    T.m_fGamaF = buoyant ? L.m_fGamaF : L.m_fGama;
    T.m_fHou = thick[count - 1 - k];
    T.m_fTiaoZheng = L.m_fTuYaXiShu;
    T.m_fFaiYouXiao = L.m_fFaiE;
  }
  return count;
}
}  // namespace pilex

namespace {
// The fill values of the model are those of its top layer; several layers switch the layered search on.
void FillFromTop(CDTQ_Base* t, int count) {
  // Index 0 must already hold the top layer, so this runs after the layers have been clipped and
  // extended. The count is at least 1 even when nothing was written.
  t->m_nTuCengNum = std::max(count, 1);
  t->m_bFenCengTianTu = count >= 2 ? 1 : 0;
  const CDTQ_TuCeng& top = t->m_TuCeng[0];
  t->m_fTianTu_Fai = top.m_fFai;
  t->m_fTianTu_Gama = top.m_fGama;
  t->m_fTianTu_GamaF = top.m_fGamaF;
  t->m_fTianTu_C = top.m_fC;
}

// A ground segment of the model with its loads as strips of equivalent soil of unit weight gs.
void CopyGroundSegment(const CHuaMianXianDuan& s, float gs, CPoMianXianDuan& out) {
  out.m_fDx = s.m_fDx, out.m_fDy = s.m_fDy;
  const int n = std::clamp(s.m_nFuJiaLiNum, 0, CPoMianXianDuan::kMaxTuZhu);
  out.m_nTuZhuNum = n;
  const float g = gs > 0.00001f ? gs : 18.0f;
  for (int k = 0; k < n; ++k) {
    const CFuJiaLi& f = s.m_FuJiaLi[k];
    CHuanSuanTuZhu& z = out.m_TuZhu[k];
    z.m_nLeiXing = 0;
    if (f.m_nLeiXing == 1) {
      // A strip load becomes a soil column as high as its mean pressure over the unit weight: 10
      // and 20 kPa on soil of 18 give 30 / 36 = 0.83 m. Any other load takes Q1 alone. A missing
      // unit weight is replaced by 18 to avoid dividing by zero.
      z.m_fJuLi = f.m_fDingWei, z.m_fB0 = f.m_fChangDu, z.m_fH0 = (f.m_fQ1 + f.m_fQ2) / (2 * g);
    } else {
      z.m_fJuLi = 0, z.m_fB0 = 1.0f, z.m_fH0 = f.m_fQ1 / g;
    }
  }
}
}  // namespace

void CZM_JiSuan_TYL::Environment(CDTQ_Base* t, int seismic) const {
  int env = m_pData->m_nDiQu;
  // Environments 2 and 3 are 0 and 1 with earthquake added. Without the earthquake case they fall
  // back to their plain partners, and the water setting is kept.
  if (!seismic) env = env == 2 ? 0 : env == 3 ? 1 : env;
  t->m_nHuanJing = env;
  t->m_fPoQiShenDu = 0, t->m_bPoQiQiangBei = 0;
  t->m_fQiangBei_Delta = m_pData->m_fDelta;
}

void CZM_JiSuan_TYL::Seismic(CDTQ_Base* t, int seismic) const {
  if (!seismic) {
    // A zero intensity switches the earthquake off; the other earthquake values of the model are
    // left as they were.
    t->m_nLieDu = 0;
    return;
  }
  t->m_nLieDu = m_pData->m_nLieDu;
  const CDiZhenPara& s = m_pData->m_DiZhen;
  CDiZhenPara& d = t->m_DiZhen;
  d.m_nD = s.m_nD, d.m_fZhongYao = s.m_fZhongYao;
  std::copy(s.m_fKh, s.m_fKh + 5, d.m_fKh);
  d.m_fCanShu = s.m_fCanShu;
  std::copy(s.m_fJiaoShang, s.m_fJiaoShang + 5, d.m_fJiaoShang);
  std::copy(s.m_fJiaoXia, s.m_fJiaoXia + 5, d.m_fJiaoXia);
  d.m_fCz_TL[0] = s.m_fCz_TL[0];
  d.m_nFenBu = s.m_nFenBu, d.m_fFenBuA = s.m_fFenBuA, d.m_fFenBuB = s.m_fFenBuB;
}

// Describes the pile as a wall whose top is level 0 and whose foot is the embedment point, Lc
// below. Water levels are given from a point m_fL1 below the top, so with m_fL1 = 8 a level of 3
// becomes -5. Without water, -1000 puts the level far below the model.
int CZM_JiSuan_TYL::GetDTQ_ZhuangHou(CDTQ_Base* t, int seismic) {
  const CCapdesignData& d = *m_pData;
  const float Lf = d.m_Zhuang.m_fL1, Lc = Lf + d.m_Zhuang.m_fL2;
  Environment(t, seismic);
  t->m_fHengPoJiao = d.m_fHengPoHou;
  const int count = pilex::ClipZmLayers(d.m_TuCeng, d.m_nTuCengNum, 0, Lc, t, 0, true);
  FillFromTop(t, count);
  const int segs = std::clamp(d.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  t->m_nPoXianNum = segs;
  const float gs = d.m_nTuCengNum > 0 ? d.m_TuCeng[0].m_fGama : 18.0f;
  for (int i = 0; i < segs; ++i) CopyGroundSegment(d.m_PoXian[i], gs, t->m_PoXian[i]);
  t->m_fPoQiShiJuLi = 0;
  t->m_fQiangDingBiaoGao = 0;
  if (t->IsJinShui()) {
    t->m_fShuiWei_Nei = d.m_fShuiXianY0 - Lf;
    t->m_fShuiWei_Wai = d.m_fShuiWeiQian - Lf;
  } else {
    t->m_fShuiWei_Nei = t->m_fShuiWei_Wai = -1000;
  }
  Seismic(t, seismic);
  return 1;
}

// Describes the soil in front, of depth a above the embedment point, under a long level ground
// line without loads. Heights here count from the embedment point, so the top of the model is at
// a.
int CZM_JiSuan_TYL::GetDTQ_ZhuangQian(CDTQ_Base* t, float a, int seismic) {
  const CCapdesignData& d = *m_pData;
  Environment(t, seismic);
  t->m_fHengPoJiao = 0;
  t->m_nPoXianNum = 1;
  t->m_PoXian[0] = CPoMianXianDuan();
  t->m_PoXian[0].m_fDx = 100, t->m_PoXian[0].m_fDy = 0, t->m_PoXian[0].m_nTuZhuNum = 0;
  t->m_fPoQiShiJuLi = 0;
  const int count = pilex::ClipZmLayers(d.m_TuCeng, d.m_nTuCengNum, 0, a, t, 0, true);
  FillFromTop(t, count);
  t->m_fQiangDingBiaoGao = a;
  t->m_fShuiWei_Nei = d.m_fShuiXianY0;
  Seismic(t, seismic);
  t->m_nTuYaLiFangFa = 1;
  return 1;
}

// ---------------------------------------------------------------- calculations

CZM_JiSuan_TYL::CZM_JiSuan_TYL()
    : m_DTQ_Hou(std::make_unique<CDTQ_Base>()),
      m_DTQ_Qian(std::make_unique<CDTQ_Base>()),
      m_TuYaLi1(std::make_unique<CMurusTuYaLi_ZM>()),
      m_LangKen(std::make_unique<CMurusTuYaLi_LangKen>()) {}

CZM_JiSuan_TYL::~CZM_JiSuan_TYL() = default;

// Computes the active pressure on the pile as a vertical wall and stores its diagram in m_ResZH by
// depth below the pile top. The wall model comes first, since the engine takes the water level
// from it. Get_FenBuLi must follow the pressure run, because it supplies both Zy and the diagram
// used below.
int CZM_JiSuan_TYL::Cal_TYL_ZH(CRTF* rtf, int seismic) {
  InitData();
  const CCapdesignData& d = *m_pData;
  const float Lc = d.m_Zhuang.m_fL1 + d.m_Zhuang.m_fL2, Le = d.m_Zhuang.m_fLe;
  auto wall = std::make_unique<CDTQ_Base>();
  wall->m_nType = DTQ_ZHONGLI;
  GetDTQ_ZhuangHou(wall.get(), seismic);
  // In this mode the pressure runs on to the pile foot, so the wall includes the embedded length;
  // otherwise it ends at the embedment point.
  const float H = d.IsZhuangHouYiBan() ? Lc + Le : Lc;
  m_bDiErPoLie = 0, m_fAlfa = 0, m_fDeltaR = d.m_fDelta * kZmPi / 180, m_fX0 = 0, m_fH = H;

  // A fresh engine per run: the layered search keeps its bands between calls.
  m_TuYaLi1 = Engine((d.m_nDiQu == 1 || d.m_nDiQu == 3) ? wall->m_fShuiWei_Nei : -1000.0f);
  CMurusTuYaLi_ZM& e = *m_TuYaLi1;
  e.m_bQuXian1 = 1;
  float R = 0;
  m_fEa1 = e.Js_TuYaLi1(wall.get(), H, m_fX0, m_fAlfa, m_fAlfa, m_fDeltaR, m_fPoLieJiao1, R);
  m_fEx1 = e.m_fEx1, m_fEy1 = e.m_fEy1;
  m_fZy1 = e.Get_FenBuLi(wall.get(), H, m_fX0, m_fAlfa, m_fEa1, m_fAlfa, m_fPoLieJiao1);

  Book(rtf, "    按实际墙背计算得到:\n");
  if (d.IsZhuangHouJuXing()) Book(rtf, "        桩顶到嵌固点土压力按三角形分布，分布范围（%.3f m ～ %.3f m）\n", 0.0, Lc);
  Book(rtf, "        第1破裂角： %.3f(度)\n", m_fPoLieJiao1 * kZmDeg);
  Book(rtf, "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点到嵌固点距离 Zy=%.3f(m)\n", m_fEa1, m_fEx1, m_fEy1,
       m_fZy1);

  TYL_FENBU& f = e.m_TYL_FenBu;
  if (d.IsZhuangHouJuXing()) {
    m_fH = Lc + Le;
    // The pressure at the embedment point is carried down unchanged to the pile foot: q = 40 over
    // 3 m adds 120 kN. That part is booked separately, while Ea, Ex, Ey and Zy stay those of the
    // part above.
    const float q = f.m_nNum > 0 ? f.m_fP_Shang[f.m_nNum - 1] : 0.0f;
    if (f.m_nNum > 0) f.m_fP_Xia[f.m_nNum - 1] = q;
    f.Add(Lc + Le, q, 0);
    Book(rtf, "\n        嵌固点到桩底土压力按矩形分布，分布范围（%.3f m ～ %.3f m）\n", Lc, Lc + Le);
    Book(rtf, "        矩形分布土压力合力为%.3f(kN)\n", q * Le);
  }
  m_fEa = m_fEa1, m_fEx = m_fEx1, m_fEy = m_fEy1, m_fZy = m_fZy1;
  CTYL_Res& r = m_ResZH;
  r.fEa = m_fEa, r.fEx = m_fEx, r.fEy = m_fEy, r.fZy = m_fZy;
  r.fAngle = std::fabs(r.fEx) > 0.000001f ? std::atan(r.fEy / r.fEx) : 1.5707964f;
  r.n = 0;
  const float c = std::cos(r.fAngle);
  // The engine's pressures act along the resultant, so the cosine of its angle turns them into
  // horizontal ones. If Ex is nearly zero the angle is a right angle and the diagram is
  // practically zero.
  for (int i = 0; i < std::min(f.m_nNum, TYL_FENBU::kMax); ++i) r.Add(f.m_fZ[i], c * f.m_fP_Shang[i], c * f.m_fP_Xia[i]);
  if (d.m_nDiQu == 1 || d.m_nDiQu == 3) {
    // Both water levels become points of the diagram, so their depths can be read from it. The
    // level is subtracted from m_fL1 to get the depth below the pile top.
    AddSWPt(d.m_Zhuang.m_fL1 - d.m_fShuiWeiQian);
    AddSWPt(d.m_Zhuang.m_fL1 - d.m_fShuiXianY0);
  }
  *m_DTQ_Hou = *wall;
  return 1;
}

// Computes the passive pressure of the soil of depth a in front of the pile and stores it in
// m_ResZQ. The engine counts depth from the soil surface, so Lc - a is added to give depth below
// the pile top.
int CZM_JiSuan_TYL::Cal_TYL_ZQ(float a, CRTF* rtf, int seismic) {
  const CCapdesignData& d = *m_pData;
  const float Lc = d.m_Zhuang.m_fL1 + d.m_Zhuang.m_fL2, Le = d.m_Zhuang.m_fLe;
  GetDTQ_ZhuangQian(m_DTQ_Qian.get(), a, seismic);
  const float depth = Lc - a;
  m_LangKen = std::make_unique<CMurusTuYaLi_LangKen>();
  CMurusTuYaLi_LangKen& e = *m_LangKen;
  e.m_fJXQB_X = 0;
  e.m_bDiZhenHeLi = 0;
  e.m_bBeiDong = 1;
  const float level = m_DTQ_Qian->m_fShuiWei_Nei;
  // For this run alone the model gets the water level in front, measured from the embedment point
  // like the rest of the model. The saved level is put back once the diagram is made.
  m_DTQ_Qian->m_fShuiWei_Nei = d.m_fShuiWeiQian + d.m_Zhuang.m_fL2;
  m_fEa = e.Js_TuYaLi1(m_DTQ_Qian.get(), a, 0, m_fZy);
  m_fEx = e.m_fEx, m_fEy = e.m_fEy;
  e.Get_FenBuLi(m_DTQ_Qian.get(), a);
  m_DTQ_Qian->m_fShuiWei_Nei = level;

  CTYL_Res& r = m_ResZQ;
  r.fEa = m_fEa, r.fEx = m_fEx, r.fEy = m_fEy;
  r.n = 0;
  r.Add(0, 0, 0);
  for (int i = 0; i < e.m_nKeyNum; ++i) r.Add(depth + e.m_fKeyY[i], e.m_fP_Shang[i], e.m_fP_Xia[i]);
  // With the zero point at the pile top, this keeps the diagram at zero down to the soil surface,
  // where the pressure begins.
  if (r.n > 1) r.fQ1[1] = 0;
  if (!d.IsZhuangHouLing()) {
    // These two points hold the front pressure at zero from the embedment point to the pile foot.
    r.Add(Lc, 0, 0);
    r.Add(Lc + Le, 0, 0);
  }
  if (d.m_nFuTuModel == 1) {
    Book(rtf, "    桩前覆土深度为%.3f时的被动土压力：\n", a);
    Book(rtf, "        Ep=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点到嵌固点距离 Zy=%.3f(m)\n", m_fEa, m_fEx, m_fEy, m_fZy);
  }
  return 1;
}

// Inserts a point at depth z into m_ResZH without changing the shape of the diagram, which must be
// in rising order of depth. A depth already there, one beyond the last point or a full record
// gives 0; a depth above the first point gives 1, and in these cases nothing is inserted.
int CZM_JiSuan_TYL::AddSWPt(float z) {
  CTYL_Res& r = m_ResZH;
  int i = 0;
  for (; i < r.n; ++i) {
    if (std::fabs(r.fh[i] - z) < 0.0001f) return 0;
    if (r.fh[i] > z) break;
  }
  if (i >= r.n) return 0;
  if (i == 0) return 1;
  if (r.n >= CTYL_Res::kMax) return 0;
  // The points are moved from the back, so none is overwritten before it has been copied.
  for (int k = r.n; k > i; --k) r.fh[k] = r.fh[k - 1], r.fQ1[k] = r.fQ1[k - 1], r.fQ2[k] = r.fQ2[k - 1];
  ++r.n;
  const float z0 = r.fh[i - 1], z1 = r.fh[i + 1];
  // The value lies on the line from the lower pressure of the point above to the upper pressure of
  // the point below: 10 at 4 m and 30 at 8 m give 15 at 5 m.
  const float q = z1 - z0 > 1e-9f ? r.fQ2[i - 1] + (r.fQ1[i + 1] - r.fQ2[i - 1]) * (z - z0) / (z1 - z0) : r.fQ2[i - 1];
  r.fh[i] = z, r.fQ1[i] = r.fQ2[i] = q;
  return 1;
}

// ---------------------------------------------------------------- the wall between the piles

int CZM_JiSuan_TYL::GetQiangJiaoDian(float* x, float* y) {
  // The wall's values as they stand once the item's sketch has settled them.
  return pilex::WallAsDrawn(m_pData->m_Qiang).GetQiangJiaoDian(x, y);
}

// Lays the ground line behind the wall back, xs being the distance from the wall back to the
// pile's back face. The layers must be in place, since loads are converted with the unit weight of
// the top one. A value of -0.5 adds a level piece of 0.5; a positive one becomes the starting
// distance.
void CZM_JiSuan_TYL::GroundLine(CDTQ_Base* t, float xs) const {
  const CCapdesignData& d = *m_pData;
  int segs = std::clamp(d.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  int k = 0;
  // The pile's back face lies behind the wall back: a level piece brings the ground line to it.
  if (xs < -0.000001f && segs < CDTQ_Base::kMaxPoXian) {
    t->m_PoXian[k] = CPoMianXianDuan();
    t->m_PoXian[k].m_fDx = -xs, t->m_PoXian[k].m_fDy = 0, t->m_PoXian[k].m_nTuZhuNum = 0;
    ++k;
    xs = 0;
  }
  segs = std::min(segs, CDTQ_Base::kMaxPoXian - k);
  const float gs = t->m_TuCeng[0].m_fGama;
  for (int i = 0; i < segs; ++i) CopyGroundSegment(d.m_PoXian[i], gs, t->m_PoXian[k++]);
  t->m_nPoXianNum = k;
  t->m_fPoQiShiJuLi = std::max(xs, 0.0f);
}

// Continues the model below the embedment point with the embedded layers, from the top down, until
// the length r is used up. With r = 2.5, layers of 2 and 3 give 2 and 0.5. The last layer takes
// whatever is left. The number added is returned, so the caller can correct its count.
int CZM_JiSuan_TYL::ExtendBelow(CDTQ_Base* t, int first, float r) const {
  const CCapdesignData& d = *m_pData;
  const int n = std::clamp(d.m_nQianGuNum, 0, pilex::kZmMaxLayers);
  int k = first;
  for (int i = 0; i < n && k < CDTQ_Base::kMaxTuCeng; ++i) {
    const CZM_TuCengLayer& L = d.m_QianGu[i];
    const float t0 = L.m_fHou;
    r -= t0;
    CDTQ_TuCeng& T = t->m_TuCeng[k++];
    T.m_fC = L.m_fC, T.m_fFai = L.m_fFai, T.m_fGama = L.m_fGama, T.m_fGamaF = L.m_fGama;
    T.m_fTiaoZheng = L.m_fTuYaXiShu, T.m_fFaiYouXiao = L.m_fFaiE;
    if (r <= 0) {
      T.m_fHou = t0 + r;
      break;
    }
    T.m_fHou = i == n - 1 ? t0 + r : t0;
  }
  return k - first;
}

int CZM_JiSuan_TYL::GetDTQ_QiangHou(float Hw, CDTQ_Base* t, int seismic) {
  const CCapdesignData& d = *m_pData;
  const CZM_Zhuang& z = d.m_Zhuang;
  const float Lf = z.m_fL1, Lc = Lf + z.m_fL2;
  Environment(t, seismic);
  t->m_fHengPoJiao = d.m_fHengPoHou;
  // This is the height of the wall foot above the embedment point. With Lc = 8 a wall of 6 m
  // stands at 2; one of 9 m gives -1, and 1 m of embedded layers is added.
  const float z0 = Lc - Hw;
  int count = pilex::ClipZmLayers(d.m_TuCeng, d.m_nTuCengNum, z0, Lc, t, 0, true);
  if (z0 < -0.000001f) count += ExtendBelow(t, count, -z0);
  FillFromTop(t, count);
  const float hp = z.m_nJieMian == 1 ? z.m_fH : z.m_fD;
  GroundLine(t, d.m_Qiang.m_fZhuangQiangJu + d.m_Qiang.m_fDingKuan - hp);
  t->m_fQiangDingBiaoGao = 0;
  Seismic(t, seismic);
  if (t->IsJinShui()) {
    t->m_fShuiWei_Nei = d.m_fShuiXianY0 - Lf;
    t->m_fShuiWei_Wai = d.m_fShuiWeiQian - Lf;
  } else {
    t->m_fShuiWei_Nei = t->m_fShuiWei_Wai = -1000;
  }
  return 1;
}

// Describes the soil in front of the wall, of depth a above the wall foot, with level ground and
// no loads. Ordinary layers are taken where the soil reaches above the embedment point, embedded
// ones below it.
int CZM_JiSuan_TYL::GetDTQ_QiangQian(CDTQ_Base* t, float a, int seismic) {
  const CCapdesignData& d = *m_pData;
  const float Lc = d.m_Zhuang.m_fL1 + d.m_Zhuang.m_fL2, Hw = d.m_Qiang.m_fH;
  Environment(t, seismic);
  t->m_fHengPoJiao = 0;
  t->m_nPoXianNum = 1;
  t->m_PoXian[0] = CPoMianXianDuan();
  t->m_PoXian[0].m_fDx = 100, t->m_PoXian[0].m_fDy = 0, t->m_PoXian[0].m_nTuZhuNum = 0;
  t->m_fPoQiShiJuLi = 0;
  const float z0 = Lc - Hw, z1 = z0 + a;
  int count = 0;
  if (z1 > 0) count = pilex::ClipZmLayers(d.m_TuCeng, d.m_nTuCengNum, std::max(z0, 0.0f), z1, t, 0, true);
  if (z0 < -0.000001f) count += ExtendBelow(t, count, -z0);
  FillFromTop(t, count);
  Seismic(t, seismic);
  if (!seismic) t->m_DiZhen.m_nD = 0;
  t->m_nTuYaLiFangFa = 1;
  return 1;
}

// Computes the active pressure on the wall between the piles, first on its real back. If the back
// leans enough, a second rupture plane is looked for, and where it exists its results replace the
// first ones in m_ResQB. The text goes to the report and, if one is given, to the trace file.
int CZM_JiSuan_TYL::Cal_TYL_QB(CRTF* rtf, FILE* trace, int seismic, int) {
  InitData();
  const CCapdesignData& d = *m_pData;
  float x[11], y[11];
  const int n = GetQiangJiaoDian(x, y);
  const float H = n > 5 ? -y[5] : d.m_Qiang.m_fH;
  auto wall = std::make_unique<CDTQ_Base>();
  wall->m_nType = DTQ_ZHONGLI;
  GetDTQ_QiangHou(H, wall.get(), seismic);
  m_bDiErPoLie = 0;
  m_fAlfa = std::atan(d.m_Qiang.m_fBeiPo);
  m_fDeltaR = d.m_fDelta * kZmPi / 180, m_fX0 = 0, m_fH = H;
  auto both = [&](const char* fmt, auto... v) {
    Book(rtf, fmt, v...);
    if (trace) std::fprintf(trace, fmt, v...);
  };
  // The wall stands behind the pile: its engines take the water line from where it meets the
  // wall back, and the wall model the level there.
  auto wallEngine = [&]() {
    auto e = Engine(wall->m_fShuiWei_Nei);
    Get_ShuiMian(H, e.get());
    return e;
  };
  m_TuYaLi1 = wallEngine();
  // The engine now holds the level where the water line meets the wall back, so the model has to
  // take it over before the pressure run.
  wall->m_fShuiWei_Nei = m_TuYaLi1->m_fShuiMian;
  m_TuYaLi1->m_bQuXian1 = 1;
  float R = 0;
  m_fEa1 = m_TuYaLi1->Js_TuYaLi1(wall.get(), H, m_fX0, m_fAlfa, m_fAlfa, m_fDeltaR, m_fPoLieJiao1, R);
  m_fEx1 = m_TuYaLi1->m_fEx1, m_fEy1 = m_TuYaLi1->m_fEy1;
  m_fZy1 = m_TuYaLi1->Get_FenBuLi(wall.get(), H, m_fX0, m_fAlfa, m_fEa1, m_fAlfa, m_fPoLieJiao1);
  both("    按实际墙背计算得到:\n");
  both("        第1破裂角： %.3f(度)\n", m_fPoLieJiao1 * kZmDeg);
  both("        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", m_fEa1, m_fEx1, m_fEy1, m_fZy1);
  CMurusTuYaLi_ZM* used = m_TuYaLi1.get();
  // The limit is 2 degrees; a steeper back is not tested for a second plane.
  if (m_fAlfa > 0.034906585f) {
    m_TuYaLi2 = wallEngine();
    wall->m_fShuiWei_Nei = m_TuYaLi2->m_fShuiMian;
    m_TuYaLi2->m_bQuXian2 = 1;
    m_fEa2 = m_TuYaLi2->Js_TuYaLi2(wall.get(), H, m_fX0, m_fAlfa, m_fPoLieJiao2, m_fPoLieJiao21, R);
    m_fEx2 = m_TuYaLi2->m_fEx2, m_fEy2 = m_TuYaLi2->m_fEy2;
    // The second plane counts when it is steeper than the wall back, so that it lies within the
    // soil; the small margin keeps rounding from deciding a tie.
    m_bDiErPoLie = m_fAlfa - 0.00001f > m_fPoLieJiao2 ? 1 : 0;
    if (m_bDiErPoLie) {
      // The soil between the back and the second plane moves with the wall: the wall model
      // takes the level where the water line meets that plane; the water surface stays.
      wall->m_fShuiWei_Nei = Get_ShuiWei_BG(H, m_fPoLieJiao2);
      m_TuYaLi2 = wallEngine();
      m_TuYaLi2->m_bQuXian2 = 1;
      m_fEa2 = m_TuYaLi2->Js_TuYaLi2(wall.get(), H, m_fX0, m_fAlfa, m_fPoLieJiao2, m_fPoLieJiao21, R);
      m_fEx2 = m_TuYaLi2->m_fEx2, m_fEy2 = m_TuYaLi2->m_fEy2;
    }
    m_fZy2 = m_TuYaLi2->Get_FenBuLi(wall.get(), H, m_fX0, m_fAlfa, m_fEa2, m_fPoLieJiao2, m_fPoLieJiao21);
    if (m_bDiErPoLie) {
      both("    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n");
      both("        第2破裂角=%.3f(度) 第1破裂角=%.3f(度)\n", m_fPoLieJiao2 * kZmDeg, m_fPoLieJiao21 * kZmDeg);
      both("        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", m_fEa2, m_fEx2, m_fEy2, m_fZy2);
      used = m_TuYaLi2.get();
    } else {
      both("    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在\n");
    }
  }
  CTYL_Res& r = m_ResQB;
  if (m_bDiErPoLie) {
    m_fEa = m_fEa2, m_fEx = m_fEx2, m_fEy = m_fEy2, m_fZy = m_fZy2;
    r.fPoLieJiao1 = m_fPoLieJiao21, r.fPoLieJiao2 = m_fPoLieJiao2;
  } else {
    m_fEa = m_fEa1, m_fEx = m_fEx1, m_fEy = m_fEy1, m_fZy = m_fZy1;
    r.fPoLieJiao1 = m_fPoLieJiao1;
  }
  r.fEa = m_fEa, r.fEx = m_fEx, r.fEy = m_fEy, r.fZy = m_fZy;
  r.nDiErPoLie = m_bDiErPoLie;
  r.fAngle = std::fabs(r.fEx) > 0.000001f ? std::atan(r.fEy / r.fEx) : 1.5707964f;
  r.n = 0;
  // The diagram comes from the engine whose forces were chosen above, so forces and diagram belong
  // to the same rupture plane.
  TYL_FENBU& f = used->m_TYL_FenBu;
  for (int i = 0; i < std::min(f.m_nNum, TYL_FENBU::kMax); ++i) {
    // A point the engine left unset must not stretch the wall's diagram, nor its figure.
    if (f.m_fZ[i] < -1000000) f.m_fZ[i] = 0;
    r.Add(f.m_fZ[i], f.m_fP_Shang[i], f.m_fP_Xia[i]);
  }
  *m_DTQ_Hou = *wall;
  return 1;
}

// Sets the engine's water line to start where it meets the wall back, with x from the pile's back
// face and y from the wall top. A line from (0, -5) along (10, 1) that meets a vertical back at x
// = 1 gives the level -4.9 and a first piece of (9, 0.9); the later pieces follow unchanged.
int CZM_JiSuan_TYL::Get_ShuiMian(float Hw, CMurusTuYaLi_ZM* e) const {
  const CCapdesignData& d = *m_pData;
  const CZM_Zhuang& z = d.m_Zhuang;
  const float hp = z.m_nJieMian == 1 ? z.m_fH : z.m_fD;
  const float xb = d.m_Qiang.m_fZhuangQiangJu + d.m_Qiang.m_fDingKuan - hp, m2 = d.m_Qiang.m_fBeiPo;
  const float bx = xb + Hw * m2, by = -Hw;
  const float yw = (d.m_nDiQu == 0 || d.m_nDiQu == 2) ? -1000.0f : d.m_fShuiXianY0 - z.m_fL1;
  const int n = std::clamp(d.m_nShuiXianNum, 0, static_cast<int>(std::size(d.m_ShuiXian)));
  float x = 0, y = yw;
  for (int i = 0; i < n; ++i) {
    const float dx = d.m_ShuiXian[i].m_fDx, dy = d.m_ShuiXian[i].m_fDy;
    float px = 0, py = 0;
    if (JH_GetInterPoint_LineSection(x, y, x + dx, y + dy, xb, 0, bx, by, px, py, 0.00001f)) {
      e->m_fShuiMian = py;
      int k = 0;
      e->m_ShuiMian[k].m_fDx = x + dx - px, e->m_ShuiMian[k].m_fDy = y + dy - py, ++k;
      for (int j = i + 1; j < n && k < CMurusTuYaLi_ZM::kMaxShuiMian; ++j, ++k)
        e->m_ShuiMian[k].m_fDx = d.m_ShuiXian[j].m_fDx, e->m_ShuiMian[k].m_fDy = d.m_ShuiXian[j].m_fDy;
      e->m_nShuiMian = k;
      return 1;
    }
    x += dx, y += dy;
  }
  // The water line passes the wall back by: the level at the pile, walked back from the wall
  // to the pile and on along the line.
  const float xs = Hw > 0.000001f ? xb - yw * m2 : xb;
  e->m_fShuiMian = yw;
  int k = 0;
  e->m_ShuiMian[k].m_fDx = -std::fabs(xs), e->m_ShuiMian[k].m_fDy = 0, ++k;
  for (int j = 0; j < n && k < CMurusTuYaLi_ZM::kMaxShuiMian; ++j, ++k)
    e->m_ShuiMian[k].m_fDx = d.m_ShuiXian[j].m_fDx, e->m_ShuiMian[k].m_fDy = d.m_ShuiXian[j].m_fDy;
  e->m_nShuiMian = k;
  return 1;
}

float CZM_JiSuan_TYL::Get_ShuiWei_BG(float Hw, float theta2) const {
  const CCapdesignData& d = *m_pData;
  const CZM_Zhuang& z = d.m_Zhuang;
  const float hp = z.m_nJieMian == 1 ? z.m_fH : z.m_fD;
  const float xb = d.m_Qiang.m_fZhuangQiangJu + d.m_Qiang.m_fDingKuan - hp;
  const float hx = xb + Hw * d.m_Qiang.m_fBeiPo, hy = -Hw;
  const float half = 1.5707964f;
  const float ex = hx - 1000 * std::cos(half - theta2), ey = hy + 1000 * std::sin(half - theta2);
  float x = 0, y = d.m_fShuiXianY0 - z.m_fL1;
  const int n = std::clamp(d.m_nShuiXianNum, 0, static_cast<int>(std::size(d.m_ShuiXian)));
  for (int i = 0; i < n; ++i) {
    float dx = d.m_ShuiXian[i].m_fDx, dy = d.m_ShuiXian[i].m_fDy;
    if (i == n - 1) {
      // The last segment runs on, so a plane beyond its end still meets it.
      const float len = std::max(std::hypot(dx, dy), 0.001f);
      dx *= 1000 / len, dy *= 1000 / len;
    }
    float px = 0, py = 0;
    if (JH_GetInterPoint_LineSection(x, y, x + dx, y + dy, hx, hy, ex, ey, px, py, 0.00001f)) return py;
    x += dx, y += dy;
  }
  return -1000;
}

int CZM_JiSuan_TYL::printDTQ(CRTF* rtf, const CDTQ_Base& wall) const {
  Book(rtf, "挡土墙:\n");
  // The loops are held within the arrays, while the count lines print the stored numbers as they
  // are.
  const int layers = std::clamp(wall.m_nTuCengNum, 0, static_cast<int>(std::size(wall.m_TuCeng)));
  Book(rtf, "土层数= %d\n", wall.m_nTuCengNum);
  for (int i = 0; i < layers; ++i) {
    Book(rtf, "土层号＝%d,  ", i + 1);
    Book(rtf, "重度＝%.3f,  ", wall.m_TuCeng[i].m_fGama);
    Book(rtf, "厚度＝%.3f\n", wall.m_TuCeng[i].m_fHou);
  }
  Book(rtf, "土层类型=%d\n", wall.m_bFenCengTianTu);
  const int segs = std::clamp(wall.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  Book(rtf, "坡线数 = %d\n", wall.m_nPoXianNum);
  for (int i = 0; i < segs; ++i) {
    Book(rtf, "坡线号＝%d,  ", i + 1);
    Book(rtf, "DX＝%.3f,  ", wall.m_PoXian[i].m_fDx);
    Book(rtf, "DY＝%.3f\n", wall.m_PoXian[i].m_fDy);
  }
  Book(rtf, "坡线起始深度＝%.3f, 坡线起始距离＝%.3f \n", wall.m_fPoQiShenDu, wall.m_fPoQiShiJuLi);
  Book(rtf, "横坡角＝%.3f  \n", wall.m_fHengPoJiao);
  return 1;
}

// Changes the wall model in place for load case gk, so each case needs a new copy. Cases 0 to 3
// drop the earthquake, and 4 to 7 repeat the same loads with it: none, all, without the second,
// without the first.
int CZM_JiSuan_TYL::Reset_h0_bDiZheng(int gk, CDTQ_Base* wall) {
  wall->GetTuZhu_TieLu();
  if (gk < 4 && (wall->m_nHuanJing == 2 || wall->m_nHuanJing == 3)) {
    wall->m_nHuanJing = wall->m_nHuanJing == 2 ? 0 : 1;
    wall->m_nLieDu = 0;
  }
  const int segs = std::clamp(wall->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  if (gk == 0 || gk == 4) {
    for (int i = 0; i < segs; ++i) wall->m_PoXian[i].m_nTuZhuNum = 0;
    return 1;
  }
  // The load that the case leaves out, counted over all segments in order.
  const int drop = (gk == 2 || gk == 6) ? 2 : (gk == 3 || gk == 7) ? 1 : 0;
  if (drop == 0) return 1;
  int counted = 0;
  for (int i = 0; i < segs; ++i) {
    CPoMianXianDuan& s = wall->m_PoXian[i];
    for (int k = 0; k < std::clamp(s.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++k)
      if (++counted == drop) {
        // The height is set to 0 and the strip stays in the list. If the first segment has one
        // load and the next has two, case 2 clears the first load of the second segment.
        s.m_TuZhu[k].m_fH0 = 0;
        return 1;
      }
  }
  return 1;
}

int CZM_JiSuan_TYL::Get_JiaQuan_TuCeng(float a, float, float, float) {
  GetDTQ_ZhuangQian(m_DTQ_Qian.get(), a, 0);
  return 1;
}

// Computes the passive pressure in front of the wall, which is covered by the part of its height
// below m_fL1: 9 m against 8 gives 1 m. A shorter wall is run with depth 0. The depths in m_ResQQ
// count from the soil surface, not from the pile top as in m_ResZQ.
int CZM_JiSuan_TYL::Cal_TYL_QQ(CRTF* rtf, int seismic) {
  const CCapdesignData& d = *m_pData;
  float a = d.m_Qiang.m_fH - d.m_Zhuang.m_fL1;
  if (a < 0.000001f) a = 0;
  GetDTQ_QiangQian(m_DTQ_Qian.get(), a, seismic);
  m_LangKen = std::make_unique<CMurusTuYaLi_LangKen>();
  CMurusTuYaLi_LangKen& e = *m_LangKen;
  e.m_fJXQB_X = 0, e.m_bDiZhenHeLi = 0, e.m_bBeiDong = 1;
  m_fZy = 0;
  m_fEa = e.Js_TuYaLi1(m_DTQ_Qian.get(), a, 0, m_fZy);
  m_fEx = e.m_fEx, m_fEy = e.m_fEy;
  e.Get_FenBuLi(m_DTQ_Qian.get(), a);
  CTYL_Res& r = m_ResQQ;
  r.fEa = m_fEa, r.fEx = m_fEx, r.fEy = m_fEy;
  r.n = 0;
  r.Add(0, 0, 0);
  for (int i = 0; i < e.m_nKeyNum; ++i) r.Add(e.m_fKeyY[i], e.m_fP_Shang[i], e.m_fP_Xia[i]);
  if (r.n > 1) r.fQ1[1] = 0;
  Book(rtf, "\n");
  Book(rtf, "  [墙前被动土压力]\n");
  Book(rtf, "    墙前覆土深度为%.3f时的被动土压力：\n", a);
  Book(rtf, "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN)\n", m_fEa, m_fEx, m_fEy);
  Book(rtf, "        作用点到墙底面距离 Zy=%.3f(m)\n", m_fZy);
  Book(rtf, "\n");
  return 1;
}

