// Landslide thrust on the pile of the pile-anchor analysis.
#include "pilex/zm_jisuan_huapo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "pilex/capdesign.h"
#include "zm_book.h"

using pilex::Book;
using pilex::kZmDeg;
using pilex::kZmPi;

// Computes the residual thrust of a sliding soil mass block by block, then turns it into force
// resultants and pressure diagrams on a pile or a wall, with text output and sketches. The pile
// and wall entries first run RunLandslide, which fills m_pHuaPo from m_pData and leaves the thrust
// in m_TuiLi; the block values stay in m_fKuaiTuiLi and m_fKuaiJiaoDu for the drawings. Below the
// slip surface they take earth pressure, which Get_TYL_Res clips into m_Cut for joining to the
// landslide diagram. Searches and back calculations call the same block walk through Thrust, so
// each trial overwrites m_TuiLi and the block arrays. The sketch methods therefore need a finished
// calculation first.
CZM_JiSuan_HuaPo::~CZM_JiSuan_HuaPo() = default;

// ---------------------------------------------------------------- the landslide

int CZM_JiSuan_HuaPo::Get_PoXianHeZai(CHuaMianXianDuan* target, const CHuaMianXianDuan* source, float x0,
                                      float angle) {
  return pilex::CutGroundLoads(target, source, x0, angle, m_pData->m_HuaXian, m_pData->m_nHuaXianNum);
}

// Turns the loads of one ground segment into vertical point loads on target, placed by distance
// along the slope. x0 is the segment's horizontal start, in the coordinate that the slip segments'
// m_fDx add up to from 0. Kind 0 is taken as a point load, kind 1 as a linearly varying load.
int pilex::CutGroundLoads(CHuaMianXianDuan* target, const CHuaMianXianDuan* source, float x0, float angle,
                          const CHuaMianXianDuan* slip, int slipNum) {
  struct Piece {
    float dist, Py;
  };
  std::vector<Piece> out;
  const float c = std::cos(angle);
  // Converts a horizontal offset into a distance along the slope: 3 m at 60 degrees becomes 6 m. A
  // vertical segment has no horizontal extent, so its loads go to distance 0 instead of being
  // divided by almost nothing.
  auto along = [c](float s) { return c <= 0.000001f ? 0.0f : s / c; };
  const int n = std::clamp(source->m_nFuJiaLiNum, 0, pilex::kHuaPoMaxLoads);
  for (int k = 0; k < n; ++k)
    if (source->m_FuJiaLi[k].m_nLeiXing == 0) out.push_back({along(source->m_FuJiaLi[k].m_fDingWei), source->m_FuJiaLi[k].m_fQ1});
  // Slip-surface vertices cut a distributed load, so that each block gets its own part.
  std::vector<float> vertices;
  float X = 0;
  for (int i = 0; i < std::clamp(slipNum, 0, pilex::kZmMaxSegments); ++i) vertices.push_back(X += slip[i].m_fDx);
  for (int k = 0; k < n; ++k) {
    const CFuJiaLi& L = source->m_FuJiaLi[k];
    if (L.m_nLeiXing != 1) continue;
    const float f = x0 + L.m_fDingWei, width = L.m_fChangDu, g = f + width;
    auto q = [&](float x) { return width > 0.000001f ? L.m_fQ1 + (L.m_fQ2 - L.m_fQ1) * (x - f) / width : L.m_fQ1; };
    // Replaces the strip from s to e by its resultant at the trapezoid's centroid. With q1 = 10,
    // q2 = 20 and w = 3 the force is 45 and lies 3 * 50 / 90 = 1.667 from s. Intensities that
    // cancel out have no centroid, so the strip's start is used.
    auto emit = [&](float s, float e) {
      const float w = e - s, q1 = q(s), q2 = q(e);
      const float sum = q1 + q2;
      const float centroid = std::fabs(sum) > 0.000001f ? w * (q1 + 2 * q2) / (3 * sum) : 0.0f;
      out.push_back({along(s - x0 + centroid), w * sum / 2});
    };
    float cur = f;
    bool cut = false, ended = false;
    // The vertices must come in increasing order, because cur moves forward with each cut. A load
    // from 2 to 8 with vertices at 3, 6 and 10 gives strips 2-3, 3-6 and 6-8; without the vertex
    // at 10, ended stays false and 6-8 is dropped. A load with no vertex inside it goes out whole.
    for (float v : vertices) {
      if (v > cur + 0.000001f && v < g - 0.000001f) {
        emit(cur, v), cur = v, cut = true;
      } else if (cut && v >= g - 0.000001f) {
        ended = true;
        break;
      }
    }
    // What lies beyond the slip surface's last vertex rests on no block and is left out.
    if (!cut || ended) emit(cur, g);
  }
  // A segment holds a limited number of loads: the surplus joins the last one at their common centroid.
  const int room = pilex::kHuaPoMaxLoads;
  while (static_cast<int>(out.size()) > room) {
    // The reference stays valid through pop_back, since the list is longer than room here and the
    // removed element lies after this one.
    Piece& a = out[room - 1];
    const Piece b = out.back();
    out.pop_back();
    const float sum = a.Py + b.Py;
    // Uses the forces as weights, so the moment about the segment's start is kept. If the two
    // forces cancel, the old distance stays.
    if (std::fabs(sum) > 0.000001f) a.dist = (a.dist * a.Py + b.dist * b.Py) / sum;
    a.Py = sum;
  }
  // target is first written here, after the last read from source, so both may point to the same
  // segment.
  target->m_nFuJiaLiNum = static_cast<int>(out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    CFuJiaLi& t = target->m_FuJiaLi[i];
    t = CFuJiaLi();
    t.m_fDingWei = out[i].dist, t.m_fPx = 0, t.m_fPy = out[i].Py;
  }
  return target->m_nFuJiaLiNum;
}

// Fills h from the pile model. The ground line starts at level 0, and the water and slip levels
// are lowered by L1 to match: with L1 = 8 a slip level of 2 becomes -6.
int CZM_JiSuan_HuaPo::Get_HuaPo(CZM_HuaPo* h, int seismic) {
  const CCapdesignData& d = *m_pData;
  const CHuaPoData& s = d.m_HuaPoData;
  const float L1 = d.m_Zhuang.m_fL1, L2 = d.m_Zhuang.m_fL2;
  h->m_nMuBiao = s.m_nMuBiao;
  h->m_fPoMianY0 = 0;
  h->m_fShuiMianY0 = d.m_fShuiXianY0 - L1;
  h->m_fHuaMianY0 = d.m_fHuaXianY0 - L1;
  h->m_nPoMianNum = std::clamp(d.m_nPoXianNum, 0, pilex::kZmMaxSegments);
  h->m_nShuiMianNum = std::clamp(d.m_nShuiXianNum, 0, pilex::kZmMaxSegments);
  h->m_nHuaMianNum = std::clamp(d.m_nHuaXianNum, 0, pilex::kZmMaxSegments);
  // Running horizontal start of the current ground segment. CutGroundLoads needs it to compare
  // load positions with slip vertices, so it moves on only after the segment's loads are cut.
  float x0 = 0;
  for (int i = 0; i < h->m_nPoMianNum; ++i) {
    const CHuaMianXianDuan& g = d.m_PoXian[i];
    CHuaMianXianDuan& t = h->m_PoMian[i];
    t = CHuaMianXianDuan();
    t.m_fDx = g.m_fDx, t.m_fDy = g.m_fDy;
    // atan of dy/dx would divide by zero on a vertical step. The substitute's cosine falls below
    // the limit in CutGroundLoads, which then puts the loads at distance 0.
    const float angle = std::fabs(g.m_fDx) <= 0.000001f ? 1.5707964f : std::atan(g.m_fDy / g.m_fDx);
    Get_PoXianHeZai(&t, &g, x0, angle);
    x0 += g.m_fDx;
  }
  for (int i = 0; i < h->m_nShuiMianNum; ++i) {
    h->m_ShuiMian[i] = CHuaMianXianDuan();
    h->m_ShuiMian[i].m_fDx = d.m_ShuiXian[i].m_fDx, h->m_ShuiMian[i].m_fDy = d.m_ShuiXian[i].m_fDy;
    h->m_ShuiMian[i].m_nFuJiaLiNum = std::clamp(d.m_ShuiXian[i].m_nFuJiaLiNum, 0, pilex::kHuaPoMaxLoads);
  }
  for (int i = 0; i < h->m_nHuaMianNum; ++i) {
    const CHuaMianXianDuan& g = d.m_HuaXian[i];
    CHuaMianXianDuan& t = h->m_HuaMian[i];
    t = CHuaMianXianDuan();
    t.m_fDx = g.m_fDx, t.m_fDy = g.m_fDy, t.m_nFuJiaLiNum = std::clamp(g.m_nFuJiaLiNum, 0, pilex::kHuaPoMaxLoads);
    t.m_fNianJuLi = g.m_fNianJuLi, t.m_fMoCaJiao = g.m_fMoCaJiao;
  }
  h->m_nBianHao = s.m_nBianHao, h->m_nDianShu = s.m_nDianShu, h->m_fBuChang = s.m_fBuChang;
  h->m_fAnQuanXiShu = s.m_fK;
  h->m_nJiSuanFangFa = s.m_nMoXing;
  // For these two values the water surface copied above is replaced by one level segment 1000 m
  // down, far below the sliding body. The replacement has to follow the copy loop, which would
  // otherwise overwrite it.
  if (d.m_nDiQu == 0 || d.m_nDiQu == 2) {
    h->m_nShuiMianNum = 1;
    h->m_fShuiMianY0 = -1000;
    h->m_ShuiMian[0] = CHuaMianXianDuan();
    h->m_ShuiMian[0].m_fDx = 1000, h->m_ShuiMian[0].m_fDy = 0, h->m_ShuiMian[0].m_nFuJiaLiNum = 0;
  }
  h->m_fHuaTiGama = h->m_fHuaTiGamaSat = 20.0f;
  h->m_TuCeng.RemoveAll();
  const int nl = std::clamp(d.m_nTuCengNum, 0, pilex::kZmMaxLayers);
  float top = 0;
  for (int i = 0; i < nl; ++i) {
    const CZM_TuCengLayer& L = d.m_TuCeng[i];
    // The last layer is made 1000 m thick whatever its input, so the soil does not run out with
    // depth.
    const float t = i == nl - 1 ? 1000.0f : L.m_fHou;
    top += t;
    CFShoot f;
    // CFShoot serves as a plain carrier: x and y hold two unit weights, z the thickness and C the
    // accumulated depth less L1 + L2. With L1 + L2 = 10, a 3 m layer followed by the last one
    // gives C = -7 and then 993.
    f.x = L.m_fGama, f.y = L.m_fGamaF + 10, f.z = t, f.C = top - (L1 + L2);
    h->m_TuCeng.Add(f);
  }
  h->m_nDongShui = s.m_nDongShui, h->m_fKongXiDu = s.m_fKongXiDu, h->m_nJingShui = s.m_nJingShui;
  h->m_nChengYaShui = s.m_nChengYaShui, h->m_fChengYaShuiTou = s.m_fChengYaShuiTou;
  if (seismic && d.m_nLieDu > 0) {
    const CDiZhenPara& z = d.m_DiZhen;
    h->m_nLieDu = std::clamp(d.m_nLieDu, 1, 5);
    // The railway combined coefficient of the set, its first soil-kind value.
    h->m_fZongHeXiShu = z.m_fCz_TL[0];
    h->m_fZhongYaoXiShu = z.m_fZhongYao;
    // CZM_HuaPo has its own m_fKh, which hides the array of the same name in CHuaPo. The qualified
    // names are needed to reach both, and the two are kept equal here.
    h->CZM_HuaPo::m_fKh = z.GetKh();
    std::fill(std::begin(h->CHuaPo::m_fKh), std::end(h->CHuaPo::m_fKh), h->CZM_HuaPo::m_fKh);
  } else {
    // ZmBlock takes a zero m_nLieDu as no earthquake, so the other seismic fields need no reset.
    h->m_nLieDu = 0;
  }
  return 1;
}

// Computes the residual thrust of the block on slip segment i, where segment 0 lies next to the
// pile. beta and P are the angle and thrust handed on by the block farther out; theta and E return
// this block's own for the next call. Method 0 multiplies the driving terms by the safety factor,
// other methods divide the strength by it.
int pilex::ZmBlock(CZM_HuaPo* h, int i, float beta, float P, float& theta, float& E, int method, float kh,
                   FILE* fp) {
  theta = 0, E = 0;
  // Keeps the sign of the incoming thrust for the result array, because P is cut to zero on the
  // next line.
  const float received = P;
  if (P < 0) P = 0;  // a block that holds does not pull the one below
  float x1 = 0;
  for (int k = 0; k < i; ++k) x1 += h->m_HuaMian[k].m_fDx;
  const CHuaMianXianDuan& seg = h->m_HuaMian[i];
  const float x2 = x1 + seg.m_fDx;
  // A block without width has no weight or slope to work with, so it passes on the clamped thrust
  // and the incoming angle. It returns before the result slots are written and before anything is
  // printed.
  if (seg.m_fDx < 0.00001f) {
    E = P, theta = beta;
    return 1;
  }
  float a = get_line_angle(0.0f, 0.0f, seg.m_fDx, seg.m_fDy);
  // Folds the angle into the signed range, so a segment that falls away from the pile gets a
  // negative slope: 6.0 rad becomes about -0.283.
  if (a > kZmPi) a -= 2 * kZmPi;
  theta = a;

  float A, A1, W, W1, Gs, Hs, Vs, L, D, U, Afy, Asf;
  h->Get_A_A1_W_W1_fL_fD_fS_Up(x1, x2, A, A1, W, W1, Gs, Hs, Vs, L, D, U, Afy, Asf);
  if (h->m_nJingShui == 0) Gs = Hs = Vs = 0;
  float Px = 0, Py = 0;
  h->Get_FuJiaLi_Up(x1, x2, Px, Py);
  // The applied loads are saved before the water pressure is added, because the printout lists
  // them separately.
  const float loadPx = Px, loadPy = Py;
  Px += Hs, Py += Vs;
  // Uplift of confined water: the head in metres times 10 gives kPa, and times the slip length L
  // it gives kN per metre of width.
  const float Uw = h->m_nChengYaShui != 0 ? h->m_fChengYaShuiTou * 10 * L : 0.0f;
  // Seepage force and buoyant uplift share one switch. With it off, both leave the balance.
  if (h->m_nDongShui == 0) D = U = 0;
  if (D < 0) D = 0;
  const float Fe = h->m_nLieDu != 0 ? W * h->m_fZhongYaoXiShu * h->m_fZongHeXiShu * kh : 0.0f;

  const float N = (W + Py) * std::cos(a) - Px * std::sin(a) - U - Uw;
  // The incoming thrust also presses on or lifts this slip plane when the slope changes. With a =
  // 10 degrees, beta = 30 degrees and P = 100, sin(-20 degrees) adds 34.2 to the reaction, and
  // cos(-20 degrees) passes on 94.0 as driving force.
  const float R = N - std::sin(a - beta) * P;
  const float K = h->m_fAnQuanXiShu;
  const float c = seg.m_fNianJuLi, tf = std::tan(seg.m_fMoCaJiao * kZmPi / 180);
  float F = 0, cohesion = 0, T = 0, psi = 0;
  if (method == 0) {
    // Friction is held at zero or above, as a negative reaction would otherwise turn it into a
    // driving force.
    F = std::max(0.0f, tf * R);
    cohesion = c * L;
    // The factor enlarges driving terms and leaves helping ones as they are. With K = 1.25 a term
    // of 200 counts as 250, while -40 stays -40. P is added afterwards without K, because the
    // blocks before it already carried the factor.
    for (float term : {D, Fe, Px * std::cos(a), W * std::sin(a), Py * std::sin(a)}) T += term > 0 ? K * term : term;
    T += std::cos(a - beta) * P;
    T -= cohesion + F;
    // Share of the incoming thrust that gets through this block, used for the printout. With a 20
    // degree change from beta to a flatter a and tf = 0.268 it is 0.940 - 0.268 * 0.342 = 0.848.
    psi = std::cos(beta - a) - tf * std::sin(beta - a);
  } else {
    F = std::max(0.0f, tf * R / K);
    cohesion = c * L / K;
    T = D + Fe + Px * std::cos(a) + Py * std::sin(a) + W * std::sin(a) + std::cos(a - beta) * P - (cohesion + F);
    psi = std::cos(beta - a) - tf * std::sin(beta - a) / K;
  }
  E = T;

  // Slots follow the order of calculation, from the far end to the pile: slot b holds what the
  // block received, slot n what the last block delivers. With n = 3, segments 2, 1 and 0 write
  // slots 0, 1 and 2, and segment 0 also writes slot 3. Values keep their sign, so the curve can
  // dip below zero.
  const int n = h->m_nHuaMianNum, b = n - i - 1;
  if (b >= 0 && b < pilex::kHuaPoResults) h->m_fShengYuXiaHuaLi[b] = received;
  if (i == 0 && n >= 0 && n < pilex::kHuaPoResults) h->m_fShengYuXiaHuaLi[n] = T;

  if (fp) {
    // The book's degrees are radians·180/π in that order: a folded factor rounds some angles apart.
    std::fprintf(fp, "        上块传递推力 = %.3f(kN)   推力角度   = %.3f(度)\n", P, beta * 180 / kZmPi);
    std::fprintf(fp, "        剩余下滑力传递系数 = %.3f\n", psi);
    std::fprintf(fp, "        本块滑面粘聚力   = %.3f(kPa)  滑面摩擦角 = %.3f(度)\n", c, seg.m_fMoCaJiao);
    std::fprintf(fp, "        本块总面积     = %.3f(m2)   浸水部分面积 = %.3f(m2)\n", A, A1);
    std::fprintf(fp, "        本块总重     = %.3f(kN)   浸水部分重 = %.3f(kN)\n", W, W1);
    if (Gs > 0.00001f) std::fprintf(fp, "        坡面以上静水压力水平分力 = %.3f(kN) 竖向分力 = %.3f(kN) \n", Hs, Vs);
    std::fprintf(fp, "        本块总附加力   Px= %.3f(kN)   Py = %.3f(kN)\n", loadPx, loadPy);
    if (h->m_nDongShui != 0) {
      std::fprintf(fp, "        本块动水压力     = %.3f(kN)\n", D);
      std::fprintf(fp, "        本块水浮托力     = %.3f(kN)\n", U);
    }
    if (h->m_nLieDu != 0) std::fprintf(fp, "        本块地震力     = %.3f(kN)\n", Fe);
    if (h->m_nChengYaShui != 0) std::fprintf(fp, "        本块承压水浮托力     = %.3f(kN)\n", Uw);
    std::fprintf(fp, "        有效的滑动面长度     = %.3f(m)\n", L);
    // T already has the resistance taken off, so adding it back gives the driving force alone.
    std::fprintf(fp, "        下滑力 = %.3f(kN)\n", T + (cohesion + F));
    std::fprintf(fp, "        滑床反力   R= %.3f(kN) 滑面抗滑力 = %.3f(kN) 粘聚力抗滑力 =%.3f(kN)\n", R, F, cohesion);
    std::fprintf(fp, "        --------------------------\n");
    std::fprintf(fp, "        本块剩余下滑力 = %.3f(kN)\n", T);
    std::fprintf(fp, "        本块下滑力角度   = %.3f(度)\n", a * 180 / kZmPi);
  }
  return 1;
}

int CZM_JiSuan_HuaPo::Cal_XiaHuaLi_OneKuai(CZM_HuaPo* h, int block, float beta, float P, float& theta, float& E,
                                           FILE* fp) {
  // The project data decides the method when it is attached; otherwise the copy stored in h by the
  // caller is used.
  const int method = m_pData ? m_pData->m_HuaPoData.m_nMoXing : h->m_nJiSuanFangFa;
  return pilex::ZmBlock(h, block, beta, P, theta, E, method, h->CZM_HuaPo::m_fKh, fp);
}

// Adapter for the search and back-calculation routines, which work on the base type. The cast is
// unchecked, so h must really be a CZM_HuaPo.
float CZM_JiSuan_HuaPo::Thrust(CHuaPo* h) { return Cal_XiaHuaLi(static_cast<CZM_HuaPo*>(h), nullptr); }

// Walks the blocks from the far end to the pile, feeding each one's thrust and angle to the next.
// The return value is the last block's thrust and may be negative; callers that need a load cut it
// to zero themselves.
float CZM_JiSuan_HuaPo::Cal_XiaHuaLi(CZM_HuaPo* h, FILE* fp) {
  const int n = std::clamp(h->m_nHuaMianNum, 0, pilex::kHuaPoMaxSegments);
  float beta = 0, P = 0;
  for (int k = 0; k < n; ++k) {
    if (fp) std::fprintf(fp, "    第 %d 块滑体\n", k + 1);
    float theta = 0, E = 0;
    Cal_XiaHuaLi_OneKuai(h, n - k - 1, beta, P, theta, E, fp);
    beta = theta, P = E;
    // Stored in calculation order, so entry 0 belongs to the farthest segment. DrawSlideBody
    // reverses the index to match.
    m_fKuaiTuiLi[k] = E, m_fKuaiJiaoDu[k] = theta;
  }
  m_TuiLi.fEa = P, m_TuiLi.fAngle = beta;
  m_TuiLi.fEx = P * std::cos(beta), m_TuiLi.fEy = P * std::sin(beta);
  m_TuiLi.fZy = ActionDepth();
  return P;
}

// Depth of the thrust's centroid below the ground start, for a uniform, triangular or trapezoidal
// spread. m is the ratio of top to bottom intensity: with depth 6 and m = 0.5 the result is 2.5 /
// 4.5 * 6 = 3.333. m = 1 gives half the depth and m = 0 two thirds, in line with the other two
// shapes.
float CZM_JiSuan_HuaPo::ActionDepth() const {
  const CHuaPoData& s = m_pData->m_HuaPoData;
  const float depth = m_pData->m_fPoXianY0 - m_pData->m_fHuaXianY0;
  const float m = s.m_fTiXingBi;
  return s.m_nFenBu == 0   ? depth / 2
         : s.m_nFenBu == 1 ? 2 * depth / 3
                           : (m + 2) / (3 * std::max(m + 1, 0.000001f)) * depth;
}

int CZM_JiSuan_HuaPo::SouSuo(CZM_HuaPo* h) {
  return pilex::SouSuo_HuaMian(h, nullptr, [this](CHuaPo* t) { return Thrust(t); }, false) == 1 ? 1 : 0;
}

// Runs the case chosen by m_nMuBiao and hands back in h the depth from the ground start to the
// slip surface. Targets other than 0, 1 and 4 leave m_TuiLi as it was.
void CZM_JiSuan_HuaPo::RunLandslide(CRTF* rtf, int seismic, float& h) {
  m_pHuaPo = std::make_unique<CZM_HuaPo>();
  CZM_HuaPo& p = *m_pHuaPo;
  Get_HuaPo(&p, seismic);
  const int target = m_pData->m_HuaPoData.m_nMuBiao;
  if (target == 0) {
    Cal_XiaHuaLi(&p, nullptr);
  } else if (target == 1) {
    SouSuo(&p);
    Book(rtf, " [自动搜索最不利的滑面]\n");
    Book(rtf, "   最不利的滑面数据：\n");
    Book(rtf, "    滑动面线段数: %d\n", p.m_nHuaMianNum);
    Book(rtf, "    段号   投影Dx(m) 投影Dy(m)  粘聚力(kPa) 摩擦角(度)\n");
    for (int i = 0; i < p.m_nHuaMianNum; ++i) {
      const CHuaMianXianDuan& s = p.m_HuaMian[i];
      Book(rtf, "     %d  %10.3f  %10.3f  %10.3f  %10.3f  \n", i + 1, s.m_fDx, s.m_fDy, s.m_fNianJuLi, s.m_fMoCaJiao);
    }
    // The search's trials have overwritten m_TuiLi and the block arrays, so the walk is repeated
    // on the surface now held in p.
    Cal_XiaHuaLi(&p, nullptr);
  } else if (target == 4) {
    // A thrust given by the user is taken as horizontal, hence no vertical part and a zero angle.
    m_TuiLi.fEa = m_TuiLi.fEx = m_pData->m_HuaPoData.m_fXiaHuaLi;
    m_TuiLi.fEy = 0, m_TuiLi.fAngle = 0;
    m_TuiLi.fZy = ActionDepth();
  }
  // The floor keeps h positive. Get_HuaPo_FenBuLi treats a depth at this floor as empty and
  // returns zero intensities instead of huge ones.
  h = std::max(m_pData->m_fPoXianY0 - m_pData->m_fHuaXianY0, 0.000001f);
}

// ---------------------------------------------------------------- thrust on the pile

int CZM_JiSuan_HuaPo::Cal_HuPoTuiLi(CRTF* rtf, int seismic) {
  const CCapdesignData& d = *m_pData;
  const float L1 = d.m_Zhuang.m_fL1, L2 = d.m_Zhuang.m_fL2, L3 = d.m_Zhuang.m_fLe;
  const bool given = d.m_HuaPoData.m_nMuBiao == 4;
  float h = 0;
  RunLandslide(rtf, seismic, h);
  CTYL_Res& r = m_ResZhuangHou;
  r = CTYL_Res();
  r.fEa = m_TuiLi.fEa, r.fEx = m_TuiLi.fEx, r.fEy = m_TuiLi.fEy, r.fAngle = m_TuiLi.fAngle, r.fZy = m_TuiLi.fZy;
  Book(rtf, "    剩余下滑力 = %.3f(kN)", r.fEa);
  if (!given) {
    // Radians·180/π in that order, as the block lines: a folded factor rounds some angles apart.
    Book(rtf, "         \t剩余下滑力角度 = %.3f°\n", r.fAngle * 180 / kZmPi);
    Book(rtf, "    剩余下滑力水平分力 = %.3f(kN)", r.fEx);
    Book(rtf, "  \t剩余下滑力竖直分力 = %.3f(kN)\n", r.fEy);
  }
  Book(rtf, "    分布范围为桩顶以下(0 ～ %.3fm)范围\n", h);
  // The raw value is printed before this point, so the text shows both the computed thrust and the
  // zero that replaces it.
  if (r.fEa < 0.000001f) {
    r.fEa = r.fEx = r.fEy = 0;
    Book(rtf, "    剩余下滑力出现负值，取值:\n");
    Book(rtf, "    剩余下滑力 = %.3f(kN)\n", r.fEa);
    if (!given) {
      Book(rtf, "    剩余下滑力水平分力 = %.3f(kN)", r.fEx);
      Book(rtf, "  \t剩余下滑力竖直分力 = %.3f(kN)\n", r.fEy);
    }
  }
  Get_HuaPo_FenBuLi(r.fEx, h, &r, 0);

  // Below the slip surface the soil presses on the pile as earth pressure, down to the fixing
  // point, or down to the toe when the pressure is distributed below the fixing point.
  const float z = d.IsZhuangHouLing() ? -L2 : -L2 - L3;
  if (d.m_fHuaXianY0 > z) {
    // Depth of the lower limit below the ground start. With the ground at 8, L2 = 1, L3 = 6 and
    // pressure continuing to the toe, z = -7 and the range ends at 15.
    const float to = d.m_fPoXianY0 - z;
    Book(rtf, "    桩顶以下(%.3f m ～ %.3f m)范围内按土压力计算\n", h, to);
    auto tyl = std::make_unique<CZM_JiSuan_TYL>();
    tyl->m_pData = m_pData;
    tyl->Cal_TYL_ZH(rtf, seismic);
    const CTYL_Res& e = tyl->m_ResZH;
    float Ex2 = 0, zc = 0;
    // Besides the resultant, this call fills m_Cut, which the join further down relies on. The
    // pile's diagram is taken as horizontal pressure, so the inclined resultant is recovered by
    // dividing by the cosine.
    Get_TYL_Res(e.n, e.fh, e.fQ1, e.fQ2, h, to, Ex2, zc);
    const float cd = std::cos(e.fAngle);
    const float Ea2 = std::fabs(cd) < 0.00001f ? 0.0f : Ex2 / cd;
    const float Ey2 = Ea2 * std::sin(e.fAngle);
    // Both depths become heights above the fixing point before they are averaged.
    const float ze = (L1 + L2) - zc, zt = (L1 + L2) - r.fZy;
    Book(rtf, "   段内的土压力合力:\n");
    Book(rtf, "      Ea = %.3f(kN), Ex = %.3f(kN), Ey = %.3f(kN) ", Ea2, Ex2, Ey2);
    Book(rtf, "作用点高度 Zy= %.3f\n", ze);
    // Averages the heights by horizontal force and must come before r.fEx is increased. With 200
    // kN at 5 m and 100 kN at 1 m the result is 1100 / 300 = 3.667 m.
    if (std::fabs(Ex2 + r.fEx) > 0.000001f) r.fZy = (zt * r.fEx + ze * Ex2) / (r.fEx + Ex2);
    r.fEx += Ex2, r.fEy += Ey2;
    if (r.fEx * r.fEx + r.fEy * r.fEy > 0.000001f) r.fEa = std::sqrt(r.fEx * r.fEx + r.fEy * r.fEy);
    if (m_Cut.n > 0 && r.n > 0) {
      // The landslide diagram ends where the clipped one begins. The shared depth keeps the
      // landslide value above it and takes the earth pressure below it, so copying starts from
      // point 1 to avoid a duplicate.
      r.fQ2[r.n - 1] = m_Cut.fQ2[0];
      for (int k = 1; k < m_Cut.n; ++k) r.Add(m_Cut.fh[k], m_Cut.fQ1[k], m_Cut.fQ2[k]);
    }
    Book(rtf, "   合并后整个桩后范围内:\n");
    Book(rtf, "    水平分力 = %.3f(kN)", r.fEx);
    Book(rtf, "  \t竖直分力 = %.3f(kN)\n", r.fEy);
    Book(rtf, "    作用点高度 = %.3f(m)\n", r.fZy);
  }
  return 1;
}

// Builds the resistance in front of the pile over the covered depth above the fixing point. The
// diagram is measured from the pile top, whereas r.fZy is a height above the fixing point.
int CZM_JiSuan_HuaPo::Cal_HuPoTuiLi_Qian(CRTF* rtf, float cover) {
  const CCapdesignData& d = *m_pData;
  const float x = std::max(cover, 0.000001f);
  const float R = d.m_HuaPoData.m_fQianKangHua, q = d.m_Zhuang.m_fL1 + d.m_Zhuang.m_fL2;
  const float m = d.m_HuaPoData.m_fTiXingBi, m1 = std::max(m + 1, 0.000001f);
  const int shape = d.m_HuaPoData.m_nFenBu;
  CTYL_Res& r = m_ResZhuangQian;
  r = CTYL_Res();
  float top = 0, bottom = 0;
  // In this case the full resistance is packed into the covered depth x, so its total stays R
  // however thin the cover is.
  if (d.m_nLuJi == 1 || d.m_nGongKuangNum == 0) {
    r.fEa = r.fEx = R;
    r.fZy = shape == 0 ? x / 2 : shape == 1 ? x / 3 : x * (2 * m + 1) / (3 * m1);
    if (x > 0.000001f) {
      if (shape == 0) top = bottom = R / x;
      else if (shape == 1) top = 0, bottom = 2 * R / x;
      else top = 2 * m * R / (x * m1), bottom = 2 * R / (x * m1);
    }
  } else {
    // The resistance spreads over the whole cantilever; only the covered part acts.
    if (shape == 0) {
      top = bottom = R / q;
    } else {
      const float t0 = shape == 1 ? 0.0f : 2 * m * R / (m1 * q);
      bottom = shape == 1 ? 2 * R / q : 2 * R / (m1 * q);
      // Intensity at the top of the cover, read from the line over the whole cantilever. For a
      // triangle with R = 100, q = 10 and x = 4, bottom is 20 and top is 12, so the acting part is
      // 4 * 32 / 2 = 64.
      top = t0 + (bottom - t0) * (q - x) / q;
    }
    r.fEa = r.fEx = x * (top + bottom) / 2;
    r.fZy = std::fabs(top + bottom) > 0.000001f ? x * (2 * top + bottom) / (3 * (top + bottom)) : 0.0f;
    if (shape == 0) r.fZy = x / 2;
    if (r.fEx < 0.000001f) r.fZy = 0;
  }
  r.Add(0, 0, 0);
  // Differing values above and below make a step, from nothing over the cover to its top
  // intensity.
  r.Add(q - x, 0, top);
  r.Add(q, bottom, bottom);
  if (rtf && d.m_nFuTuModel == 1) {
    Book(rtf, "  [桩前剩余抗滑力]\n");
    Book(rtf, "    桩前覆土层到嵌固点的厚度 = %.3f(m)\n", x);
    Book(rtf, "    桩前剩余抗滑力水平分力 = %.3f(kN)\n", r.fEx);
    Book(rtf, "    合力作用点到嵌固点距离 = %.3f(m)\n", r.fZy);
  }
  if (!d.IsZhuangHouLing()) {
    // Drops the pressure to zero at the fixing point and carries the diagram on to the toe, so
    // that it spans the pile's full length.
    r.Add(q, 0, 0);
    r.Add(q + d.m_Zhuang.m_fLe, 0, 0);
  }
  return 1;
}

// Spreads P over height h as a two-point diagram whose area equals P. Behind the structure the
// depths come from the ground and slip levels, in front they are the last h above depth L1. With P
// = 300, h = 6 and m = 0.5 the ends are 33.3 and 66.7, and 6 * 100 / 2 gives 300 back.
int CZM_JiSuan_HuaPo::Get_HuaPo_FenBuLi(float P, float h, CTYL_Res* r, int front) {
  const CCapdesignData& d = *m_pData;
  const float L1 = d.m_Zhuang.m_fL1;
  r->n = 2;
  if (!front) {
    r->fh[0] = L1 - d.m_fPoXianY0, r->fh[1] = L1 - d.m_fHuaXianY0;
  } else {
    r->fh[0] = L1 - h, r->fh[1] = L1;
  }
  const float m = d.m_HuaPoData.m_fTiXingBi;
  float q0 = 0, q1 = 0;
  if (h > 0.000001f) {
    if (d.m_HuaPoData.m_nFenBu == 0) q0 = q1 = P / h;
    else if (d.m_HuaPoData.m_nFenBu == 1) q0 = 0, q1 = 2 * P / h;
    else q0 = 2 * m * P / (h * std::max(m + 1, 0.000001f)), q1 = 2 * P / (h * std::max(m + 1, 0.000001f));
  }
  r->fQ1[0] = q0, r->fQ1[1] = q1;
  // The lower end's leaving value is the caller's: the pile's entry joins earth pressure there.
  r->fQ2[0] = r->fQ1[0];
  return 1;
}

// Clips a pressure diagram to the depths from..to, leaves the piece in m_Cut and returns its
// resultant E and centroid depth zc. At each depth fQ1 is the value arriving from above and fQ2
// the value leaving below, so steps are kept.
int CZM_JiSuan_HuaPo::Get_TYL_Res(int n, const float* fh, const float* fQ1, const float* fQ2, float from, float to,
                                  float& E, float& zc) {
  constexpr float tol = 0.00001f;
  E = 0, zc = 0;
  // Cleared before the early return, so a range outside the diagram leaves no points from an
  // earlier call; callers test m_Cut.n before joining.
  m_Cut.n = 0;
  n = std::min(n, CTYL_Res::kMax);
  if (n < 2 || std::fabs(from - to) < tol || from >= fh[n - 1] - tol || to < fh[0] - tol) return 1;
  from = std::max(from, fh[0]);
  to = std::min(to, fh[n - 1]);
  auto at = [&](float z) {
    // The first matching interval wins, so a depth that falls on a step between two real intervals
    // gets the value above the step.
    for (int k = 0; k + 1 < n; ++k)
      if (z >= fh[k] - tol && z <= fh[k + 1] + tol) {
        const float l = fh[k + 1] - fh[k];
        return l > tol ? fQ2[k] + (fQ1[k + 1] - fQ2[k]) * (z - fh[k]) / l : fQ2[k];
      }
    return 0.0f;
  };
  const float q0 = at(from);
  m_Cut.Add(from, q0, q0);
  for (int k = 0; k < n; ++k)
    if (fh[k] > from + tol && fh[k] < to - tol) m_Cut.Add(fh[k], fQ1[k], fQ2[k]);
  const float q1 = at(to);
  m_Cut.Add(to, q1, q1);
  double area = 0, moment = 0;
  for (int k = 0; k + 1 < m_Cut.n; ++k) {
    const float a = m_Cut.fQ2[k], b = m_Cut.fQ1[k + 1], l = m_Cut.fh[k + 1] - m_Cut.fh[k];
    const float A = (a + b) * l / 2;
    // Distance of the strip's centroid from its upper end. With a = 10, b = 40 and l = 3 it is 3 *
    // 90 / 150 = 1.8, and the area is 75.
    const float c = std::fabs(a + b) > 0.000001f ? l * (a + 2 * b) / (3 * (a + b)) : 0.0f;
    area += A, moment += A * (m_Cut.fh[k] + c - from);
  }
  E = static_cast<float>(area);
  zc = std::fabs(area) > 0.000001 ? from + static_cast<float>(moment / area) : from;
  return 1;
}

// ---------------------------------------------------------------- thrust on the wall

int CZM_JiSuan_HuaPo::Cal_HuPoTuiLi_Qiang(CRTF* rtf, int seismic) {
  const CCapdesignData& d = *m_pData;
  const CZM_Qiang& w = d.m_Qiang;
  const float L1 = d.m_Zhuang.m_fL1;
  const bool given = d.m_HuaPoData.m_nMuBiao == 4;
  float h = 0;
  RunLandslide(rtf, seismic, h);
  CTYL_Res& r = m_ResQiangHou;
  r = CTYL_Res();
  r.fEa = m_TuiLi.fEa, r.fEx = m_TuiLi.fEx, r.fEy = m_TuiLi.fEy, r.fAngle = m_TuiLi.fAngle;
  const float depth = m_TuiLi.fZy;
  // A stepped back adds its step widths to the lever arm.
  const float steps = w.m_nTaiJie ? w.m_fB1 + w.m_fB2 : 0.0f;
  // Lever arms from the wall toe. With height 6, face slope 0.25, top width 1, back slope 0.2,
  // depth 4 and no steps, Zx = 1.5 + 1 + 0.8 = 3.3 and Zy = 2.
  r.fZx = w.m_fH * w.m_fMianPo + w.m_fDingKuan + depth * w.m_fBeiPo + steps;
  r.fZy = w.m_fH - depth;
  Book(rtf, "  [墙后剩余下滑力]\n");
  Book(rtf, "    剩余下滑力 = %.3f(kN)", r.fEa);
  if (!given) {
    Book(rtf, "         \t剩余下滑力角度 = %.3f°\n", r.fAngle * 180 / kZmPi);
    Book(rtf, "    剩余下滑力水平分力 = %.3f(kN)", r.fEx);
    Book(rtf, "  \t剩余下滑力竖直分力 = %.3f(kN)\n", r.fEy);
  }
  Book(rtf, "    剩余下滑力到墙趾点距离 Zy = %.3f(m),  Zx = %.3f(m)\n", r.fZy, r.fZx);
  Book(rtf, "    分布范围为桩顶以下(0 ～ %.3fm)范围\n\n", h);
  if (r.fEa < 0.000001f) {
    r.fEa = r.fEx = r.fEy = 0;
    Book(rtf, "    剩余下滑力出现负值，取值:\n");
    Book(rtf, "    剩余下滑力 = %.3f(kN)\n", r.fEa);
    if (!given) {
      Book(rtf, "    剩余下滑力水平分力 = %.3f(kN)", r.fEx);
      Book(rtf, "  \t剩余下滑力竖直分力 = %.3f(kN)\n", r.fEy);
    }
  }
  // The wall's diagram carries the full inclined thrust, whereas the pile's carries the horizontal
  // part.
  Get_HuaPo_FenBuLi(r.fEa, h, &r, 0);
  auto tyl = std::make_unique<CZM_JiSuan_TYL>();
  tyl->m_pData = m_pData;
  float x[11], y[11];
  const int n = tyl->GetQiangJiaoDian(x, y);
  const float d5 = n > 6 ? -y[5] : w.m_fH;
  // Cleared on each run, so m_ResQiangTYL counts as valid only when the branch below has been
  // taken.
  m_bTuYaLi = 0;
  if (n > 6 && L1 - d5 + 0.000001f < d.m_fHuaXianY0) {
    Book(rtf, "    墙顶以下(%.3f m ～ %.3f m)范围内按土压力计算\n", h, d5);
    tyl->Cal_TYL_QB(rtf, nullptr, seismic, 0);
    const CTYL_Res& e = tyl->m_ResQB;
    float Ea = 0, zc = 0;
    Get_TYL_Res(e.n, e.fh, e.fQ1, e.fQ2, h, d.m_fPoXianY0 - (L1 - d5), Ea, zc);
    // Here the clipped area is the inclined resultant, so it is split by cosine and sine; the pile
    // entry goes the other way, from Ex to Ea.
    const float Ex = Ea * std::cos(e.fAngle), Ey = Ea * std::sin(e.fAngle);
    const float zh = d5 - zc;
    // The line of action follows the second rupture plane if one has formed, otherwise the wall's
    // back.
    const float Zx = (x[5] - x[6]) - zh * (e.nDiErPoLie ? std::tan(e.fPoLieJiao2) : w.m_fBeiPo);
    const float Zy = zh - (y[6] - y[5]);
    Book(rtf, "    截取墙顶以下(%.3fm ～ %.3fm)范围内土压力合力:\n", h, d5);
    Book(rtf, "      Ea = %.3f(kN), Ex = %.3f(kN), Ey = %.3f(kN)\n ", Ea, Ex, Ey);
    Book(rtf, "      作用点到墙趾底面距离 Zy= %.3f(m),  Zx= %.3f(m)\n\n", Zy, Zx);
    // Only the diagrams are joined. Unlike for the pile, the forces stay apart: the landslide's in
    // m_ResQiangHou and the earth pressure's in m_ResQiangTYL.
    if (m_Cut.n > 0 && r.n > 0) {
      r.fQ2[r.n - 1] = m_Cut.fQ2[0];
      for (int k = 1; k < m_Cut.n; ++k) r.Add(m_Cut.fh[k], m_Cut.fQ1[k], m_Cut.fQ2[k]);
    }
    m_bTuYaLi = 1;
    CTYL_Res& t = m_ResQiangTYL;
    t = CTYL_Res();
    t.fEa = Ea, t.fEx = Ex, t.fEy = Ey, t.fZy = Zy, t.fZx = Zx, t.fAngle = e.fAngle;
    t.fPoLieJiao1 = e.fPoLieJiao1, t.nDiErPoLie = e.nDiErPoLie, t.fPoLieJiao2 = e.fPoLieJiao2;
  }
  return 1;
}

int CZM_JiSuan_HuaPo::Cal_HuPoTuiLi_QiangQian(CRTF* rtf, float cover) {
  const CHuaPoData& s = m_pData->m_HuaPoData;
  const float x = std::max(cover, 0.000001f), m = s.m_fTiXingBi;
  CTYL_Res& r = m_ResQiangQian;
  r = CTYL_Res();
  r.fEa = r.fEx = s.m_fQiangQianKangHua;
  const float depth = s.m_nFenBu == 0 ? x / 2 : s.m_nFenBu == 1 ? 2 * x / 3 : x * (m + 2) / (3 * std::max(m + 1, 0.000001f));
  // Turns the centroid's depth below the cover's top into a height above the wall base.
  r.fZy = x - depth;
  Book(rtf, "  [墙前剩余抗滑力]\n");
  Book(rtf, "    墙前剩余抗滑力水平分力 = %.3f(kN)\n", r.fEx);
  Book(rtf, "    合力作用点到墙底面距离 = %.3f(m)\n\n", r.fZy);
  Get_HuaPo_FenBuLi(r.fEx, x, &r, 1);
  return 1;
}

// ---------------------------------------------------------------- back calculations

int CZM_JiSuan_HuaPo::SouSuo_CFai(CZM_HuaPo* h) {
  // Works on a copy, so h keeps its strengths if the back calculation fails.
  CZM_HuaPo trial(*h);
  if (!pilex::FanSuan_C_Fai(&trial, [this](CHuaPo* t) { return Thrust(t); })) return 0;
  *h = trial;
  return 1;
}

float CZM_JiSuan_HuaPo::ZeroThrustK(CZM_HuaPo* h, bool& converged) {
  // The iteration changes a copy, so h keeps its own safety factor.
  CZM_HuaPo trial(*h);
  return pilex::ZeroThrustFactor(&trial, converged, [this](CHuaPo* t) { return Thrust(t); });
}

// Runs one landslide calculation on its own and writes the book for it. Returns 0 for a null h or
// a failed search or back calculation, otherwise 1.
int CZM_JiSuan_HuaPo::TuiLiJiSuan(CZM_HuaPo* h) {
  if (!h) return 0;
  FILE* fp = pilex::OpenLandslideBook(*h);
  // Each return after the book is opened goes through here, so the file is closed on failure as
  // well.
  auto close = [&](int result) {
    pilex::CloseLandslideBook(fp);
    return result;
  };
  pilex::OutLandslideHead(fp, *h, true);
  switch (h->m_nMuBiao) {
    case 0:
      Cal_XiaHuaLi(h, fp);
      break;
    case 1: {
      // The search works on a copy, and the caller's surface stays as entered.
      CZM_HuaPo found(*h);
      if (!SouSuo(&found)) {
        if (fp) std::fprintf(fp, "计算失败!\n");
        return close(0);
      }
      pilex::DrawSearchSketch(&found);
      if (fp) std::fprintf(fp, "    最不利的滑面数据：\n");
      pilex::OutHuaMian(fp, found, "     段号   投影Dx(m) 投影Dy(m)  粘聚力(kPa) 摩擦角(度)\n", 0);
      Cal_XiaHuaLi(&found, fp);
      break;
    }
    case 2: {
      CZM_HuaPo found(*h);
      if (!SouSuo_CFai(&found)) {
        if (fp) std::fprintf(fp, "计算失败!\n");
        return close(0);
      }
      if (fp) std::fprintf(fp, "    反算结果：\n");
      pilex::OutHuaMian(fp, found, "     段号   投影Dx(m)  投影Dy(m)  粘聚力(kPa) 内摩擦角(度)\n",
                        h->m_nBianHao < 1 ? 0 : h->m_nBianHao);
      if (fp) std::fprintf(fp, "    最不利的滑面数据：\n");
      Cal_XiaHuaLi(&found, fp);
      break;
    }
    case 3: {
      const float K0 = h->m_fAnQuanXiShu;
      bool converged = false;
      const float K = ZeroThrustK(h, converged);
      if (!converged) {
        tell_error(0, "注意：未达到收敛精度 !");
        if (fp) std::fprintf(fp, "\n注意：未达到收敛精度 !\n");
      }
      if (fp) std::fprintf(fp, "\n滑坡推力为0时的安全系数为：K = %.5f\n\n", K);
      // The block walk reads the factor from h, so the one found is put in for the printout and
      // the caller's value is restored afterwards.
      h->m_fAnQuanXiShu = K;
      Cal_XiaHuaLi(h, fp);
      h->m_fAnQuanXiShu = K0;
      break;
    }
    default:
      break;
  }
  return close(1);
}

// ---------------------------------------------------------------- drawing

namespace {
// Where the vertical going up from (x, from) first meets the polyline (its last segment
// carried on by `beyond`); a polyline below that point, or more than `rise` above it when
// rise > 0, is not met.
bool GroundAt(int n, const float* xg, const float* yg, float x, float from, float beyond, float rise, float& y) {
  constexpr float kTol = 0.00001f;
  for (int i = 0; i + 1 < n; ++i) {
    float x2 = xg[i + 1], y2 = yg[i + 1];
    const float dx = xg[i + 1] - xg[i], dy = yg[i + 1] - yg[i];
    if (i + 2 == n) {
      const float L = std::hypot(dx, dy);
      // Lengthens the last segment along its own direction, so a vertical just past the end of the
      // line can still meet it.
      if (L > kTol) x2 += beyond * dx / L, y2 += beyond * dy / L;
    }
    const float lo = std::min(xg[i], x2), hi = std::max(xg[i], x2);
    // Skips segments that are vertical, which would divide by zero below, and those that do not
    // span x.
    if (std::fabs(x2 - xg[i]) <= kTol || x < lo - kTol || x > hi + kTol) continue;
    const float at = yg[i] + (y2 - yg[i]) * (x - xg[i]) / (x2 - xg[i]);
    // A crossing outside the allowed band does not end the search; later segments are still tried.
    // With from = 2 and rise = 3, a crossing at 6 is passed over.
    if (at < from - kTol || (rise > 0 && at > from + rise + kTol)) continue;
    y = at;
    return true;
  }
  return false;
}
}  // namespace

// Draws ground, slip line, block boundaries and, when both arrays are given, the thrust arrows.
// Model coordinates are scaled about the ground's first level, while arrow and text sizes are
// fixed drawing units.
int pilex::DrawSlideBody(CBase_SGT* c, int nGround, const float* xg, const float* yg, int nSlip, const float* xs,
                         const float* ys, const float* thrust, const float* theta, float x, float y, float scale,
                         float rise) {
  if (!c || nGround < 1 || nSlip < 1) return 0;
  c->Push_ENV();
  const float y0 = yg[0];
  auto X = [&](float v) { return x + scale * v; };
  auto Y = [&](float v) { return y + scale * (v - y0); };
  c->SetCurColor("4");
  // The ground reaches at least as far as the slip line, on at its last slope.
  std::vector<float> gx(xg, xg + nGround), gy(yg, yg + nGround);
  const float reach = xs[nSlip - 1];
  if (nGround > 1 && reach > gx.back()) {
    const float dx = gx[nGround - 1] - gx[nGround - 2], dy = gy[nGround - 1] - gy[nGround - 2];
    if (std::fabs(dx) > 0.00001f) gy.back() += dy / dx * (reach - gx.back()), gx.back() = reach;
  }
  for (int i = 0; i + 1 < nGround; ++i) c->Draw_Line(X(gx[i]), Y(gy[i]), X(gx[i + 1]), Y(gy[i + 1]));
  for (int i = 0; i + 1 < nSlip; ++i) c->Draw_Line(X(xs[i]), Y(ys[i]), X(xs[i + 1]), Y(ys[i + 1]));
  c->Draw_Line(X(0), Y(y0), X(0), Y(ys[0]));
  for (int i = 1; i < nSlip; ++i) {
    float top = 0;
    if (GroundAt(nGround, xg, yg, xs[i], ys[i], 100, rise, top)) c->Draw_Line(X(xs[i]), Y(ys[i]), X(xs[i]), Y(top));
  }
  if (thrust && theta) {
    c->SetCurColor("1");
    const int n = nSlip - 1;
    for (int k = 0; k < n; ++k) {
      // The block on segment k was the (n - 1 - k)th of the calculation; its thrust pushes towards the pile.
      const float E = thrust[n - 1 - k], t = theta[n - 1 - k];
      const float hx = X(xs[k]), hy = Y(ys[k]) + 500;
      // The tail is set off from the head along the thrust angle, so the arrow points back towards
      // x = 0, where the pile stands.
      const float tx = hx + 1000 * std::cos(t), ty = hy + 1000 * std::sin(t);
      c->DrawLineArrow(tx, ty, hx, hy);
      const float a = t * kZmDeg + 180;
      // The arc runs between the horizontal and the arrow. A negative angle puts a below 180, so
      // the ends are sorted: 20 degrees gives 180 to 200, -20 gives 160 to 180.
      c->Draw_DimJiaoDu(tx, ty, std::min(180.0f, a), std::max(180.0f, a), CStringFormat("%.2f度", t * kZmDeg), 9);
      c->Draw_Text(tx + 40, ty - 40, 200, 0, CStringFormat("%.3f kN", E));
    }
  }
  c->Pop_ENV();
  return 1;
}

int CZM_JiSuan_HuaPo::Draw_HuaPoTi(CBase_SGT* c, float x, float y) {
  // m_pHuaPo exists only after RunLandslide, so there is nothing to draw before a calculation.
  if (!c || !m_pHuaPo) return 0;
  float xg[pilex::kHuaPoMaxSegments + 3], yg[pilex::kHuaPoMaxSegments + 3];
  float xs[pilex::kHuaPoMaxSegments + 3], ys[pilex::kHuaPoMaxSegments + 3];
  const int ng = m_pHuaPo->Get_ZuoBiao(xg, yg, 1), ns = m_pHuaPo->Get_ZuoBiao(xs, ys, 0);
  return pilex::DrawSlideBody(c, ng, xg, yg, ns, xs, ys, m_fKuaiTuiLi, m_fKuaiJiaoDu, x, y, 500);
}

int CZM_JiSuan_HuaPo::Draw_HuPoTuiLi(float, float, CBase_SGT* c) {
  if (!c || !m_pHuaPo) return 0;
  std::unique_ptr<CBase_SGT> d(NewMemDxf(c));
  d->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d->SetCurStyle("HZ");
  Draw_HuaPoTi(d.get(), 0, 0);
  // The body hangs 200 below the origin of the case's sketch: its highest point (the ground at
  // the far end of the slip) lands there.
  const CFRect s = d->GetFRect();
  // With a highest ordinate of 3000 the shift is -3200, which puts that point at -200.
  c->InsertDxf(d.get(), 0, -s.bottom - 200, 0, 1, 1);
  return 1;
}

// Plots the signed thrusts that ZmBlock left in m_fShengYuXiaHuaLi against the position along the
// slip surface. A surface of n points has n - 1 blocks and so n values, one per vertex.
int CZM_JiSuan_HuaPo::Draw_LeftE_QuXian(CZM_HuaPo* m, CBase_SGT* c) {
  if (!m || !c) return 1;
  float x[pilex::kHuaPoMaxSegments + 3], y[pilex::kHuaPoMaxSegments + 3];
  const int n = m->Get_ZuoBiao(x, y, 0);
  if (n < 2) return 1;
  constexpr float kUnit = 1000;  // drawing units per metre
  c->Push_ENV();
  const float* R = m->m_fShengYuXiaHuaLi;
  const float X = x[n - 1];
  float Tmax = 0;
  for (int i = 0; i < n; ++i) Tmax = std::max(Tmax, std::fabs(R[i]));
  // Without any thrust the scale would divide by zero, so a range of 2 is assumed.
  if (Tmax <= 0.00001f) Tmax = 2;
  // The half-height of the plot is a third of the slip surface's end height, and e is drawing
  // units per kN. Rounding V up keeps the largest value inside the frame.
  const float V = std::ceil(Tmax), H = std::fabs(y[n - 1]) * kUnit / 3, e = H / V;
  c->Draw_Text(X * kUnit + 100, V * e, 100, 0, "单位(kN)");
  for (int k = 0; k <= 10; ++k) {
    // Eleven lines run from V down to -V in steps of V / 5; for V = 250 the labels are 250, 200
    // and so on to -250.
    const float v = V - k * V / 5;
    c->Draw_Line(X * kUnit, v * e, x[0] * kUnit, v * e, 1.0f);
    c->Draw_Text(X * kUnit + 100, v * e, 100, 0, CStringFormat("%.0f", v));
  }
  c->Draw_Text(-c->GetTextWidth("单位(m)", 100, 0.75f), 0, 100, 0, "单位(m)");
  for (int k = 0; k <= 10; ++k) {
    const float u = x[0] + k * (X - x[0]) / 10;
    c->Draw_Line(u * kUnit, H, u * kUnit, -H, 1.0f);
    // Labels count from the far end, where the calculation starts, so the pile side shows the full
    // length.
    c->Draw_Text(u * kUnit, 0, 100, 0, CStringFormat("%.0f", X - u));
  }
  // From the far end of the slip surface to the pile.
  for (int k = 0; k + 1 < n; ++k) {
    c->SetCurColor(1);
    // Thrusts are stored from the far end and vertices from the pile, so the indices run in
    // opposite directions: R[0] belongs to x[n - 1] and R[n - 1] to x[0].
    const float x2 = x[n - 2 - k] * kUnit, y2 = e * R[k + 1];
    c->Draw_Line(x[n - 1 - k] * kUnit, e * R[k], x2, y2, 1.0f);
    c->SetCurColor(2);
    c->Draw_Text(x2, y2, 10, 0, CStringFormat("(%.2f,%.2f)", X - x[n - 2 - k], R[k + 1]));
  }
  c->SetCurColor(2);
  const char* title = "剩余下滑力曲线";
  c->Draw_Text((x[0] + X) / 2 * kUnit - c->GetTextWidth(title, 200, 0.75f) / 2, -H - 400, 200, 0, title);
  c->Pop_ENV();
  return 1;
}
