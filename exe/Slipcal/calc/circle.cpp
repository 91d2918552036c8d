// The slice method on circles: slices, the ordinary and simplified Bishop sums,
// and the iterations by method.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "calc/SlipcalCalc.h"
#include "calc/plane_engine.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"

namespace slipcal {

namespace {
constexpr float kTol = 0.00001f;

// The divisor of a base normal (already kept off nought by its own rule),
// held at the floor the item sets for it, so that a steep base against the
// slide does not turn its normal force over. A floor of nought would put a
// steep base's divisor at nought itself; any other floor stands as set.
float NormalDivisor(float m, float floor) {
  m = std::max(m, floor);
  return m == 0.0f ? kTol : m;
}

// The dike and dam rules' table headers, in the order they are numbered from 12.
const char* const kDamHeader[] = {
    "  起始x   终止x     α      li      Ci     Φi    土条     孔隙水   地震力  高度Z   附加力X  附加力Y     下滑力  抗滑力   超载  竖向\n",
    "                                    饱和重    压力                    (静水压X)(静水压Y)                   地震力 地震力 \n",
    "   (m)    (m)   (度)  (m)  (kPa) (度) (kN)     (kPa) (kN)     (m)    (kN)    (kN)       (kN)   (kN)       (kN)   (kN)\n",
    "  起始x   终止x     α      li      Ci     Φi    土条    土条Z     计算    孔隙水   地震力  高度Z   附加力X  附加力Y  下滑力  抗滑力   超载   竖向\n",
    "                                    饱和重  以下浮力  条重Wi   压力                    (静水压X)(静水压Y)                地震力 地震力 \n",
    "   (m)    (m)   (度)  (m)  (kPa) (度) (kN)     (kN)    (kN)   (kPa)    (kN)     (m)    (kN)    (kN)    (kN)   (kN)    (kN)   (kN)\n",
    "  起始x   终止x    α     li     Ci     Φi    土条     孔隙水   地震力  高度Z   附加力X  附加力Y     下滑力  抗滑力   mθi   超载   竖向\n",
    "                                 饱和重    压力                    (静水压X)(静水压Y)                       地震力 地震力 \n",
    "   (m)    (m)   (度)  (m)  (kPa) (度)  (kN)   (kPa) (kN)     (m)    (kN)    (kN)        (kN)   (kN)         (kN)   (kN)\n",
    "  起始x   终止x    α     li     Ci     Φi    土条    土条Z     计算    孔隙水   地震力  高度Z   附加力X  附加力Y  下滑力  抗滑力   mθi   超载  竖向\n",
    "                                 饱和重  以下浮力  条重Wi   压力                    (静水压X)(静水压Y)                    地震力 地震力 \n",
    "   (m)    (m)   (度)  (m)  (kPa) (度)  (kN)    (kN)    (kN)   (kPa) (kN)     (m)    (kN)    (kN)        (kN)   (kN)       (kN)   (kN)\n",
    "  起始x   终止x    α     li     Ci    Φi    土条     孔隙水   地震力  高度Z   附加力X  附加力Y  下滑力  抗滑力   mθi  ΔHi   超载   竖向\n",
    "                                  饱和重    压力                    (静水压X)(静水压Y)                      地震力 地震力 \n",
    "   (m)    (m)   (度)  (m)  (kPa) (度)  (kN)   (kPa) (kN)     (m)    (kN)    (kN)    (kN)   (kN)          (kN)     (kN)\n",
    "  起始x   终止x    α     li     Ci    Φi    土条    土条Z     计算    孔隙水   地震力  高度Z   附加力X  附加力Y  下滑力  抗滑力   mθi  ΔHi   超载   竖向\n",
    "                                  饱和重  以下浮力  条重Wi   压力                    (静水压X)(静水压Y)                      地震力 地震力 \n",
    "   (m)    (m)   (度)  (m)  (kPa) (度)  (kN)     (kN)    (kN)   (kPa) (kN)     (m)    (kN)    (kN)    (kN)   (kN)           (kN)     (kN)\n",
    "  ----------------------------------------------------------------------------------------------------------------------------------\n",
    "  ---------------------------------------------------------------------------------------------------------------------------------\n",
    "  --------------------------------------------------------------------------------------------------------------------------------\n",
    "  注意：以下土条重、静水压力、孔隙水压力结果对应降落前水位\n",
    "\n  ---------------------------------------------------------------------------\n",
    "  注意：以下土条重、静水压力结果对应降落后水位\n",
    "  起始x   终止x   土条    土条Z     计算   地震力   附加力X   附加力Y    竖向\n",
    "                 饱和重  以下浮力  条重Wi           (静水压X) (静水压Y) 地震力\n",
    "   (m)    (m)    (kN)     (kN)     (kN)    (kN)    (kN)      (kN)      (kN)   \n",
    "  ---------------------------------------------------------------------------\n",
};

float LowerArcY(float xc, float yc, float r, float x) {
  return yc - std::sqrt(std::max(r * r - (x - xc) * (x - xc), 0.0f));
}

// Cuts [xa, xb] at the given breaks into slices of width w from each
// interval's left end, the last of an interval narrower. The breaks are the
// caller's scratch (sorted here, the ends added); out is refilled.
void CutPoints(std::vector<float>& breaks, float xa, float xb, float w, std::vector<float>& out) {
  breaks.push_back(xa);
  breaks.push_back(xb);
  std::sort(breaks.begin(), breaks.end());
  out.clear();
  for (float x : breaks) {
    if (x < xa - kTol || x > xb + kTol) continue;
    x = std::clamp(x, xa, xb);
    if (!out.empty() && x - out.back() < 0.001f) continue;
    if (!out.empty())
      for (float right = out.back() + w; right < x; right += w) out.push_back(right);
    out.push_back(x);
  }
}
}  // namespace

// The kinds copy the item's settings; the base keeps its own starting values.
CTiaoFenFaBase::CTiaoFenFaBase(CSlipcalData* data) : m_pData(data) {}

template <class D>
int CTiaoFenFa_T<D>::AddFenJieDian(float xc, float yc, float r) {
  AddFenJieX(xc + r);
  AddFenJieX(xc - r);
  std::vector<float>& found = m_arrArcCrossings;
  found.clear();
  // No slice base lies in two soils.
  m_pDataKind->GetArcLayerIntersections(found, xc, yc, r, 3.14159265f, 2 * 3.14159265f);
  // Where the base meets a water surface the pore force changes its law.
  m_pData->GetArcSurfaceIntersections(found, xc, yc, r, 3.14159265f, 2 * 3.14159265f);
  for (float x : found) AddFenJieX(x);
  return 1;
}

namespace {

template <class D>
void PolylineSoilBreaksOf(D& d, const std::vector<float>& xs, const std::vector<float>& ys,
                          const std::vector<float>& ox, const std::vector<float>& oy,
                          const std::function<void(float)>& add) {
  if constexpr (std::is_same_v<D, CSlipcalData_FuZa>) {
    const int n = static_cast<int>(ox.size());
    // Every node within the mass, then every crossing of a region edge with
    // the mass's outline (its top included: where a boundary comes out of the ground).
    for (int i = 0; i < std::clamp(d.m_nJieDianShu, 0, D::kMaxJieDian); ++i)
      if (in_domain(n, ox.data(), oy.data(), d.m_JieDian[i].m_fX, d.m_JieDian[i].m_fY)) add(d.m_JieDian[i].m_fX);
    std::vector<int> a, b;
    d.CollectFenJieXian(a, b);
    for (size_t k = 0; k < a.size(); ++k) {
      float ax, ay, bx, by;
      if (!d.GetPoXianPoint(a[k], &ax, &ay) || !d.GetPoXianPoint(b[k], &bx, &by)) continue;
      for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        float px = 0, py = 0;
        if (JH_GetInterPoint_LineSection_LineSection(ax, ay, bx, by, ox[i], oy[i], ox[j], oy[j], px, py, kTol) == 1)
          add(px);
      }
    }
  } else if constexpr (!std::is_same_v<D, CSlipcalData_QingXie>) {
    // Layers without regions: where the base meets a layer boundary.
    std::vector<float> list;
    for (size_t i = 0; i + 1 < xs.size(); ++i) d.GetLineLayerIntersections(list, xs[i], ys[i], xs[i + 1], ys[i + 1]);
    for (float x : list) add(x);
  }
}

}  // namespace

void AddPolylineSoilBreaks(CSlipcalData& data, const std::vector<float>& xs, const std::vector<float>& ys,
                           const std::vector<float>& ox, const std::vector<float>& oy,
                           const std::function<void(float)>& add) {
  if (auto* d = dynamic_cast<CSlipcalData_DengHou*>(&data)) return PolylineSoilBreaksOf(*d, xs, ys, ox, oy, add);
  if (auto* d = dynamic_cast<CSlipcalData_QingXie*>(&data)) return PolylineSoilBreaksOf(*d, xs, ys, ox, oy, add);
  if (auto* d = dynamic_cast<CSlipcalData_FuZa*>(&data)) return PolylineSoilBreaksOf(*d, xs, ys, ox, oy, add);
}

template class CTiaoFenFa_T<CSlipcalData_DengHou>;
template class CTiaoFenFa_T<CSlipcalData_QingXie>;
template class CTiaoFenFa_T<CSlipcalData_FuZa>;

EnginePtr MakeEngine(CSlipcalData* data) {
  if (auto* d = dynamic_cast<CSlipcalData_DengHou*>(data)) return EnginePtr(new CTiaoFenFa_DengHou(d));
  if (auto* d = dynamic_cast<CSlipcalData_QingXie*>(data)) return EnginePtr(new CTiaoFenFa_QingXie(d));
  if (auto* d = dynamic_cast<CSlipcalData_FuZa*>(data)) return EnginePtr(new CTiaoFenFa_FuZa(d));
  return nullptr;
}

void EngineDeleter::operator()(CTiaoFenFaBase* e) const {
  switch (e->EngineKind()) {
    case CTiaoFenFaBase::Kind::DengHou: delete static_cast<CTiaoFenFa_DengHou*>(e); return;
    case CTiaoFenFaBase::Kind::QingXie: delete static_cast<CTiaoFenFa_QingXie*>(e); return;
    case CTiaoFenFaBase::Kind::FuZa: delete static_cast<CTiaoFenFa_FuZa*>(e); return;
    case CTiaoFenFaBase::Kind::None: break;
  }
  // Only the kinds are made to be owned (MakeEngine, CopyForThread). One of no
  // kind cannot be ended as what it is: stop in every build rather than leave
  // its parts behind.
  std::fputs("slice engine of no kind owned\n", stderr);
  std::abort();
}

CTiaoFenFaBase::ThreadCopy CTiaoFenFaBase::CopyForThread() const {
  switch (m_kind) {
    case Kind::DengHou: return static_cast<const CTiaoFenFa_DengHou&>(*this).CopyForThread();
    case Kind::QingXie: return static_cast<const CTiaoFenFa_QingXie&>(*this).CopyForThread();
    case Kind::FuZa: return static_cast<const CTiaoFenFa_FuZa&>(*this).CopyForThread();
    case Kind::None: break;
  }
  return {};
}

std::unique_ptr<CircleCourse> CTiaoFenFaBase::CirclesOnThreads(int threads) {
  if (m_kind == Kind::FuZa) return static_cast<CTiaoFenFa_FuZa&>(*this).CirclesOnThreads(threads);
  return nullptr;
}

int CTiaoFenFaBase::JinDaiCrossings(int i, float xc, float yc, float r, float p[2][4]) const {
  const float hx = m_fJinDaiX1[i], hy = m_fJinDaiY1[i], ex = m_fJinDaiX2[i], ey = m_fJinDaiY2[i];
  // Crossings with the lower half of the circle, the nearer to the head first.
  float q[2][2] = {};
  const int arc = JH_GetInterPoint_LineSection_Arc(hx, hy, ex, ey, xc, yc, r, 3.14159265f, 2 * 3.14159265f, q[0][0],
                                                   q[0][1], q[1][0], q[1][1], 0.00001f);
  if (arc == 2) {
    // Anchored beyond the crossing farther from the head.
    p[0][0] = q[1][0], p[0][1] = q[1][1], p[0][2] = ex, p[0][3] = ey;
    return 1;
  }
  if (arc == 1) {
    p[0][0] = q[0][0], p[0][1] = q[0][1];
    const bool endFarther = !(std::hypot(ex - xc, ey - yc) < std::hypot(hx - xc, hy - yc));
    p[0][2] = endFarther ? ex : hx, p[0][3] = endFarther ? ey : hy;
    return 1;
  }
  // Above its centre a circle's mass ends in vertical sides; a strip through
  // one is held beyond it, on the side away from the mass. One lying along a
  // side crosses it nowhere.
  int n = 0;
  for (int side : {-1, 1}) {
    const float xf = xc + side * r;
    float px, py;
    if (JH_GetInterPoint_LineSection_LineSection(hx, hy, ex, ey, xf, yc, xf, yc + 1000.0f, px, py, 0.00001f) != 1)
      continue;
    const bool toEnd = side < 0 ? hx >= xf : !(hx > xf);
    p[n][0] = px, p[n][1] = py, p[n][2] = toEnd ? ex : hx, p[n][3] = toEnd ? ey : hy;
    ++n;
  }
  return n;
}

float CTiaoFenFaBase::Cal_JinDaiLi(float xc, float yc, float r, int draw, float dx, float dy, int windowed) {
  CSlipcalData& d = *m_pData;
  CBase_SGT* c = draw ? m_pSGT : nullptr;
  const int n = m_nJinDaiNum;
  // An anchor design reports its anchors itself: the strips' table would be a
  // second, provisional one.
  FILE* table = !draw && d.m_nMuBiao != 2 ? m_fpOut : nullptr;
  auto X = [&](float x) { return x * 1000.0f + dx; };
  auto Y = [&](float y) { return y * 1000.0f + dy; };
  if (c) c->Push_ENV();
  if (!draw) {
    if (n > 0 && table) {
      fputs("\n 筋带号    锚固抗拔   材料抗拉   计算采用  有效锚固   滑面角    切向抗    法向抗\n", table);
      fputs("           力(kN)     力(kN)     值\t 长度(m)    度(度)   力(kN)   力(kN) \n", table);
      fputs("---------------------------------------------------------------------------\n", table);
    }
    m_fJinDaiFaXiang = 0.0f;
  }
  m_vecJinDai.assign(n, JinDaiRow());
  float sum = 0.0f;
  for (int i = 0; i < n; ++i) {
    CWDMaoGan& s = d.m_JinDai[i];
    s.m_fKangBaLi = s.m_fKangLaLiJiSuan = 0.0f;
    JinDaiRow& row = m_vecJinDai[i];
    if (c) {
      if (d.m_nMuBiao == 2) c->SetCurColor(0);
      else c->SetCurColor("7");
      c->Draw_Line(X(m_fJinDaiX1[i]), Y(m_fJinDaiY1[i]), X(m_fJinDaiX2[i]), Y(m_fJinDaiY2[i]));
      c->SetCurColor("2");
    }
    float p[2][4];
    const int crossings = JinDaiCrossings(i, xc, yc, r, p);
    for (int k = 0; k < crossings; ++k) {
      const float px = p[k][0], py = p[k][1], ox = p[k][2], oy = p[k][3];
      if (c) {
        c->Draw_Line(X(px), Y(py), X(ox), Y(oy));
        continue;
      }
      float T1 = 0.0f, T2 = 0.0f;
      Get_JinDaiLi_InRange(i, xc, yc, r, px, py, ox, oy, &T1, &T2, windowed);
      sum += T1;
      row.kangBa += s.m_fKangBaLi, row.kangLa += s.m_fKangLaLiJiSuan;
      row.length += d.ClipJinDaiLength(i, px, py, ox, oy);
      row.t1 += T1, row.t2 += T2;
      row.angle = GetJinDaiJiaoDu(i, xc, yc, r, px, py, ox, oy);
      m_fJinDaiFaXiang += s.m_fFaXiangXiShu * T2 * std::tan(GetFai(px, py) / 57.2957763671875f);
    }
    if (table)
      fprintf(table, "%4d   %10.3f  %10.3f   %s %8.3f  %8.3f  %8.3f  %8.3f\n", i + 1, row.kangBa, row.kangLa,
              row.kangBa >= row.kangLa ? "抗拉力" : "抗拔力", row.length, row.angle, row.t1, row.t2);
  }
  if (c) {
    c->Pop_ENV();
    return 0.0f;
  }
  return sum;
}

int CTiaoFenFaBase::Cal_TiaoJinDaiLi(float xc, float yc, float r, float a1, float a2, float* Pt, float* Pn) {
  m_fJiaoMin = a1, m_fJiaoMax = a2;
  m_fJinDaiSum1 = m_fJinDaiSum2 = 0.0f;
  Cal_JinDaiLi(xc, yc, r, 0, 0.0f, 0.0f, 1);
  *Pt = m_fJinDaiSum1;
  *Pn = m_fJinDaiSum2;
  return 1;
}

SolveSettings CTiaoFenFaBase::SolverSettings(int messages) const {
  const CWDDieDaiCanShu& p = m_pData->m_DieDai;
  SolveSettings st;
  st.tol = p.m_fRongXu;
  st.pairTol = p.m_fRongXuZu;
  st.maxIter = p.m_nDieDaiShu;
  st.messages = messages;
  return st;
}

float CTiaoFenFaBase::StripForce(int i, float xc, float yc, float px, float py, float ox, float oy, float* normal) {
  CSlipcalData& d = *m_pData;
  const float F = d.GetJinDaiLi(i, px, py, ox, oy);
  // A geotextile told to pull along the surface gives its whole force there.
  if (d.m_nJinDaiLeiXing == 0 && d.m_bJinDaiFangXiang == 0) {
    *normal = 0.0f;
    return F;
  }
  // Any other strip pulls along itself, split against the circle's tangent at
  // the crossing. Both directions are whole turn's angles and their difference
  // is taken as it falls: folding it back by a float's turn would move the
  // split's last digits.
  const float beta = get_line_angle(xc, yc, px, py) - 1.5f * 3.14159265f - get_line_angle(px, py, ox, oy);
  *normal = std::max(F * std::sin(beta), 0.0f);
  return std::max(F * std::cos(beta), 0.0f);
}

// The horizontal loads as one force along the circle, by their moments about
// its centre: each moment over the radius on its own, so that the book's
// digits are the ones each load's own share adds up to.
float ArcHorizontalLoads(const Slice& s, float yc, float r) {
  return (yc - s.yHs) * s.Hs / r + s.Ms / r + s.Pwx * (yc - s.yPw) / r;
}
// The same before a drawdown, the outside water first; the surcharges'
// moment on vertical faces has no share in it.
float ArcHorizontalLoadsBefore(const Slice& s, float yc, float r) {
  return s.Pwx * (yc - s.yPw) / r + (yc - s.yHs) * (s.Hsb - s.Pwx) / r;
}

// Fills a slice's loads and strength. The base angle's functions that the
// base stress needs are the ones every pass of the circle reads again: they are
// left in g for the passes.
namespace {
constexpr float kThreeHalfPi = 1.5f * 3.14159265f;
// A circle's slice stands on its arc: its base runs between the angles of its
// ends from the downward vertical, a hair short of a quarter turn taken as the
// quarter turn itself.
void ArcSliceEnds(float xc, float r, float x1, float x2, float* t1, float* t2) {
  const float q1 = (x1 - xc) / r, q2 = (x2 - xc) / r;
  *t1 = q1 < -0.99999f ? -1.5707963f : std::asin(std::min(q1, 1.0f));
  *t2 = q2 > 0.99999f ? 1.5707963f : std::asin(std::max(q2, -1.0f));
}
void ArcSliceBase(float xc, float r, float x1, float x2, float* a, float* l) {
  float t1, t2;
  ArcSliceEnds(xc, r, x1, x2, &t1, &t2);
  *a = 0.5f * (t1 + t2);
  *l = r * (t2 - t1);
}
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
// A polyline's base stress: its vertical loads turned onto the base, over the
// base's length where it has one to divide by. A base too short for that
// still bears its loads: only a stress below 0.00001 is none.
float PolylineBaseStress(const CSlipcalData& d, const CWDTuTiaoLi& rec, float l, float alpha) {
  const float Fv = d.m_bShuXiangDiZhen ? rec.v[14] : 0.0f;
  float sigma = std::cos(alpha) * (rec.v[0] + rec.v[6] + Fv);
  if (l > 0.00001f) sigma /= l;
  return sigma < 0.00001f ? 0.0f : sigma;
}
// The side two neighbouring slices of one circle share: the angle the left
// slice's right end got. Away from the circle's sides both ends take the same
// arcsine of the same abscissa, so the right slice reads it instead of taking
// it again (the engine's slice building is where a search spends its time).
struct SharedArcSide {
  bool kept = false;
  float x = 0.0f, t = 0.0f;
  // The friction angle's tangent of the last slice: a circle's slices run
  // through few soils.
  bool keptFai = false;
  float fai = 0.0f, tanFai = 0.0f;
};
void ArcSliceEnds(float xc, float r, float x1, float x2, float* t1, float* t2, SharedArcSide& side) {
  const float q1 = (x1 - xc) / r;
  if (side.kept && SameBits(x1, side.x) && q1 >= -0.99999f && q1 <= 0.99999f) {
    const float q2 = (x2 - xc) / r;
    *t1 = side.t;
    *t2 = q2 > 0.99999f ? 1.5707963f : std::asin(std::max(q2, -1.0f));
  } else {
    ArcSliceEnds(xc, r, x1, x2, t1, t2);
  }
  side.kept = true, side.x = x2, side.t = *t2;
}
}  // namespace

// r > 0: the slice stands on the circle (xc, yc, r).
// A polyline's slice is filled for its surface, which answers its strength.
static void FillSlice(CTiaoFenFaBase& e, Slice& s, int index, CTiaoFenFaBase::SliceAngles& g, bool polyline = false,
                      float xc = 0, float yc = 0, float r = 0, SharedArcSide* side = nullptr,
                      const CHuaMian* surface = nullptr, bool itemsOwnCode = false) {
  CSlipcalData& d = *e.m_pData;
  // A circle's slice under the dump-site code is worked as under the
  // building-slope code, the data answering as for that code (its earthquake
  // force with that code's edition) while the dump-site flag stays set.
  // Janbu's side forces ask the data under the item's own code.
  struct WorkedAsCode {
    CSlipcalData& d;
    const int was;
    WorkedAsCode(CSlipcalData& data, bool circle) : d(data), was(data.m_nGuiFan) {
      if (circle && was == 8) d.m_nGuiFan = 5;
    }
    ~WorkedAsCode() { d.m_nGuiFan = was; }
  } code(d, r > 0.0f && !itemsOwnCode);
  // A polyline under the dike and dam codes keeps its pore water outside the
  // construction period whichever the stress method; in that period it is the
  // soil's share of the weight (below).
  const bool damPolyline = polyline && e.DamRules();
  CWDTuTiaoLi rec;
  e.m_fTiaoX1 = s.x1, e.m_fTiaoX2 = s.x2;
  // A slice on a circle asks the engine's kind for its loads, by the angles of
  // its base ends turned to the x axis: an engine without soil carries none.
  float t1 = 0, t2 = 0;
  if (r > 0.0f) {
    if (side) ArcSliceEnds(xc, r, s.x1, s.x2, &t1, &t2, *side);
    else ArcSliceEnds(xc, r, s.x1, s.x2, &t1, &t2);
    s.xc = xc, s.yc = yc, s.r = r;
  }
  // A polyline's slice takes its loads from its surface's slot, as it takes
  // its strength and its reinforcement there.
  auto loads = [&](CWDTuTiaoLi* out) {
    if (r > 0.0f)
      e.GetTuTiaoHeZai(xc, yc, r, t1 + kThreeHalfPi, t2 + kThreeHalfPi, out);
    else if (surface)
      surface->GetSliceLoads(s.x1, s.y1, s.x2, s.y2, out);
    else
      d.GetPorePressure(s.x1, s.y1, s.x2, s.y2, out);
  };
  loads(&rec);
  // The vertical load holds the outside water on the ground; that water's weight
  // reaches the base as pore pressure, so it adds no effective normal force.
  s.W = rec.v[0] + rec.v[6] + rec.v[14];
  s.Ws = rec.v[0], s.Vy = rec.v[6], s.Fv = rec.v[14];
  // A polyline's base water is the pressure at the base middle over the base
  // (held, as every U, per width of the slice).
  s.U = polyline ? rec.v[7] * (s.x2 - s.x1) : rec.v[1];
  s.Ul = polyline ? rec.v[7] * s.RecordLength() : 0.0f;
  s.Q = rec.v[2];
  s.J = rec.v[3];
  s.thJ = rec.v[4];
  s.Pwx = rec.v[11];
  s.Pwy = s.Sy = rec.v[12];
  s.Hs = rec.v[5] - rec.v[11];
  s.yPw = rec.v[19];
  s.xSy = rec.v[17];
  s.Fs = rec.v[13];
  s.Ms = rec.v[15];
  s.Ur = s.U;
  if (d.m_bZongYingLi && !(damPolyline && d.m_nGongQi != 1)) {
    // Total stress: the strength already holds the pore water; the base takes
    // the whole weight, the outside water's included.
    s.U = s.Ul = 0.0f;
    s.Pwy = 0.0f;
    // The still water standing on a polyline's slice loads the soil's pore
    // water as much as the soil and adds no strength: its pressure reaches the
    // base through that water. Taken into the strength, a drowned slope stood
    // safer the deeper the water, and with the ground wholly under it no factor
    // was found at all.
    if (polyline && s.Sy > 0.0f && s.Width() > kTol) {
      s.U = s.Sy;
      s.Ul = s.Ug = s.Sy * s.RecordLength() / s.Width();
    }
  }
  s.u = rec.v[7], s.hw = rec.v[8], s.Ew = rec.v[9];
  // Without a water line before a drawdown the state before it is the present
  // one: its base water as the record gives it, which the dam rules keep under
  // total stress too.
  s.Wb = s.W, s.Ub = s.Ur, s.Qb = s.Q, s.Hsb = rec.v[5], s.Wsb = s.Ws, s.Vyb = s.Vy;
  if (d.NeedDrawdownWaterLine()) {
    // The same slice under the water line before the drawdown.
    CWDTuTiaoLi before;
    d.m_nShuiXianSel = 1;
    loads(&before);
    d.m_nShuiXianSel = 0;
    // The vertical seismic force stays the one the slice has after the drawdown.
    s.Wb = before.v[0] + before.v[6] + s.Fv;
    s.Ub = before.v[1], s.Qb = before.v[2], s.Hsb = before.v[5];
    s.Wsb = before.v[0], s.Vyb = before.v[6];
    // The still water standing on the ground before the drawdown loads the
    // soil's pore water as much as the soil and adds no strength: its weight
    // and its push on the ground leave the state before together, as that
    // state's base water stops at the ground. Kept, a drowned slope's factor
    // grew with the depth of the water before the drawdown alone (Bishop 2.16
    // with the level held at 16 m, 3.49 drawn down to it from 20 m, 6.83 from
    // 30 m), and a seeping slope drawn down from over its crest stood at 3.38
    // where its steady seepage stands at 1.21.
    s.Wb -= before.v[12], s.Vyb -= before.v[12], s.Hsb -= before.v[11];
  }
  s.yt1 = d.Get_XsY(s.x1, 1);
  s.yt2 = d.Get_XsY(s.x2, 0);
  // A circle's horizontal loads turn about its centre from the ground over the
  // slice's middle.
  s.yHs = r > 0.0f ? d.Get_XsY((s.x1 + s.x2) / 2, 1) : 0.5f * (s.yt1 + s.yt2);
  s.yQ = rec.v[10];
  s.yQa = d.m_bDZZhiXin ? s.yQ : 0.5f * (s.y1 + s.y2);
  // A circle's base runs between the end angles taken above.
  const float a = r > 0.0f ? 0.5f * (t1 + t2) : s.Alpha();
  const float l = r > 0.0f ? r * (t2 - t1) : polyline ? s.RecordLength() : s.Length();
  const float sa = std::sin(a), ca = std::cos(a);
  float xm = 0.5f * (s.x1 + s.x2), ym = 0.5f * (s.y1 + s.y2);
  if (r > 0.0f) xm = xc + r * sa, ym = yc - r * ca;
  g = {s.x1, s.y1, s.x2, s.y2, 0.0f, a, sa, ca, s.Width(), l, 0.0f};
  // The stress the strength is read at is the engine's one answer for a
  // slice's base, whichever surface asks.
  // A polyline's base stress turns its loads by the angle its record gives the base.
  const float sigma = polyline ? PolylineBaseStress(d, rec, g.l, s.RecordAlpha())
                               : e.Get_TiaoDiYingLi(rec, index, xm, ym, g.l, a);
  float c = 0, fai = 0;
  if (surface) {
    d.m_fSigma = sigma;
    surface->GetStrengthAt(xm, ym, &c, &fai);
    d.m_fSigma = 0.0f;
  } else if (r > 0.0f) {
    // Where regions of complex layers meet under the base, the one that shears
    // first under this base's stress governs. The dike and dam rules load the
    // base so; the general rules leave the cohesion alone to choose.
    const bool dam = e.DamRules();
    e.StrengthAt(xm, ym, sigma, &c, &fai, dam ? sigma : 0.0f);
    if (d.NeedDrawdownWaterLine()) {
      // The soil between the two levels was saturated when the level fell:
      // the strength is the one under the water line before the drawdown.
      d.m_nShuiXianSel = 1;
      e.StrengthAt(xm, ym, sigma, &c, &fai, dam ? sigma : 0.0f);
      d.m_nShuiXianSel = 0;
    }
    s.cJanbu = c, s.faiJanbu = fai;
    // Janbu's side forces take the soil under the middle of the slice's width,
    // at the base middle's height, chosen by the base's stress whatever the
    // rules: off the arc where the base is inclined, so a vane soil's depth
    // there is the ground's over that middle. Under a drawdown they take the
    // soil as saturated as the factor does: side forces on the drier soil's
    // strength would carry shear the soil does not have at that instant.
    if (e.m_nMethod != 0 && e.m_nMethod != 1) {
      const int before = d.NeedDrawdownWaterLine();
      if (before) d.m_nShuiXianSel = 1;
      e.StrengthAt(s.x1 + 0.5f * s.Width(), ym, sigma, &s.cJanbu, &s.faiJanbu, sigma);
      if (before) d.m_nShuiXianSel = 0;
    }
    s.faiJanbu *= 0.017453292f;
  } else {
    e.StrengthAt(xm, ym, sigma, &c, &fai);
  }
  s.c = c;
  // The degrees in radians by the factor the slice's strength is written with.
  s.fai = fai * 0.017453292f;
  if (r <= 0.0f || surface) s.cJanbu = s.c, s.faiJanbu = s.fai;
  g.fai = s.fai;
  if (side && side->keptFai && SameBits(side->fai, s.fai)) {
    g.t = side->tanFai;
  } else {
    g.t = std::tan(s.fai);
    if (side) side->keptFai = true, side->fai = s.fai, side->tanFai = g.t;
  }
  if (damPolyline && d.m_nGongQi == 1 && !d.m_bZongYingLi) {
    const float xm = 0.5f * (s.x1 + s.x2), ym = 0.5f * (s.y1 + s.y2);
    // As U is held (the pore pressure times the slice's width): the soil's
    // pore-pressure ratio times its weight, where the water line stands over the base middle.
    const bool dry = d.Get_ShuiWeiXian_Y(xm, 1) - ym < 0.00001f;
    s.U = dry ? 0.0f : d.GetTuCengXiShu(xm, ym) * s.Ws;
    s.Ul = dry ? 0.0f : d.GetTuCengXiShu(xm, ym) * g.l * s.Ws / (s.x2 - s.x1);
    // The still water over the ground reaches the base through the pore water
    // beside the soil's own share, as by total stress: left out, its weight
    // went into the friction and no factor was found with the ground drowned.
    if (s.Sy > 0.0f && s.Width() > kTol) {
      s.U += s.Sy;
      s.Ug = s.Sy * g.l / s.Width();
      s.Ul += s.Ug;
    }
  }
}

void CTiaoFenFaBase::StrengthAt(float x, float y, float sigma, float* c, float* fai, float regionSigma) {
  m_pData->m_fSigma = sigma;
  m_pData->m_fCalcAux = regionSigma;
  GetCFai(x, y, c, fai);
  m_pData->m_fSigma = 0.0f;
  m_pData->m_fCalcAux = 0.0f;
}

float PolylineYAt(const std::vector<float>& xs, const std::vector<float>& ys, float x, int side) {
  const size_t n = std::min(xs.size(), ys.size());
  // A vertical step: the slice on its right (side 1) stands on its last point,
  // the one on its left on its first.
  for (size_t i = 0; i + 1 < n; ++i) {
    if (std::fabs(xs[i + 1] - xs[i]) >= 0.00001f) continue;
    size_t j = i + 1;
    while (j + 1 < n && std::fabs(xs[j + 1] - xs[i]) < 0.00001f) ++j;
    if (std::fabs(x - xs[i]) < 0.00001f) return side == 1 ? ys[j] : ys[i];
    i = j - 1;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    if (std::fabs(x - xs[i]) < 0.00001f) return ys[i];
    if (std::fabs(x - xs[i + 1]) < 0.00001f) return ys[i + 1];
    if ((x > xs[i] && x < xs[i + 1]) || (x < xs[i] && x > xs[i + 1]))
      return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
  }
  return 0.0f;
}

int ArcMassEnds(const CSlipcalData& d, float xc, float yc, float r, float* xa, float* ya, float* xb, float* yb) {
  if (!d.GetArcEntryExit(xc, yc, r, xa, ya, xb, yb)) return 0;
  // The ground met on the upper half of the circle: the slip surface has turned
  // back over the mass, which ends at the circle's side instead.
  if (*yb > yc || *xb > xc + r) *xb = xc + r, *yb = yc;
  if (*ya > yc || *xa < xc - r) *xa = xc - r, *ya = yc;
  return *xb - *xa >= 0.001f;
}

int CTiaoFenFaBase::IsRightOfToe(float x, float y) const {
  float px[CSlipcalData::kMaxSegments + 3], py[CSlipcalData::kMaxSegments + 3];
  const int n = m_pData->GetPoMianPoints(px, py);
  if (n < 3) return 0;
  const float a1 = get_line_angle(px[1], py[1], px[2], py[2]), a2 = get_line_angle(px[1], py[1], x, y);
  return a2 > a1 + (3.14159265f - a1) / 2;
}

int CTiaoFenFaBase::Get_HuaMianDuan(float xc, float yc, float r, float x1, float y1, float x2, float y2, float* xa,
                                    float* xb) const {
  const float pi = 3.14159265f;
  *xa = *xb = 0.0f;
  if (x1 > xc + r + 0.001f || x2 > xc + r + 0.001f || x1 < xc - r - 0.001f || x2 < xc - r - 0.001f) return 0;
  float p1x = 0, p1y = 0, p2x = 0, p2y = 0;
  const int m = JH_GetInterPoint_LineSection_Arc(x1, y1, x2, y2, xc, yc, r, pi, 2 * pi, p1x, p1y, p2x, p2y, kTol);
  const float d1 = get_dist(x1, y1, xc, yc), d2 = get_dist(x2, y2, xc, yc);
  const bool on1 = std::fabs(d1 - r) < 0.001f, on2 = std::fabs(d2 - r) < 0.001f;
  // The angle at the crossing between the way to an end and the way to the
  // centre: below a right angle that end lies on the centre's side of the arc.
  auto towardsCentre = [&](float ex, float ey) {
    float a = get_two_line_angle(ex, ey, p1x, p1y, xc, yc);
    if (a > pi) a = 2 * pi - a;
    return a;
  };
  float a = 0, b = 0;
  if (m == 0) {
    if (y1 > yc - 0.0001f || y2 > yc - 0.0001f) {
      a = x1, b = x2;
    } else if (d1 < r + 0.001f && d2 < r + 0.001f) {
      a = x1, b = x2;
    } else {
      return 0;
    }
  } else if (m == 1) {
    if (std::fabs(y1 - y2) > 0.0001f) {
      if (!on1 && on2 && d1 > r && get_dist(p1x, p1y, x2, y2) >= 0.001f &&
          get_dist(0.5f * (p1x + x2), 0.5f * (p1y + y2), xc, yc) < r) {
        // The segment comes in from outside at the crossing and ends within a
        // millimetre of the circle away from it (on the upper half, whose
        // crossings are not sought, or a hair inside): the arc runs under the
        // chord between the two. Such an end is a break that fell beside the
        // point where the arc leaves the ground (the water's edge, say); taken
        // for that point, it left the mass under the whole chord out.
        a = p1x, b = x2;
      } else if (!on1 && on2) {
        if (towardsCentre(x1, y1) >= pi / 2) return 0;
        a = x1, b = p1x;
      } else if (!on1 && d1 < r) {
        a = x1, b = p1x;
      } else if (!on1 && !on2 && d2 < r) {
        a = p1x, b = x2;
      } else if (!on1 && !on2) {
        const float t = towardsCentre(x1, y1);
        if (std::fabs(t - pi / 2) < 0.0001f) return 0;
        if (t <= pi / 2) a = x1, b = p1x;
        else a = p1x, b = x2;
      } else {
        if (towardsCentre(x2, y2) >= pi / 2) return 0;
        a = p1x, b = x2;
      }
    } else {
      // A level ground touching the bottom of the circle holds nothing.
      if (get_dist(p1x, p1y, xc, yc - r) < 0.001f) return 0;
      if (d2 >= d1) a = x1, b = p1x;
      else a = p1x, b = x2;
    }
  } else {
    a = p1x, b = p2x;
  }
  a = std::clamp(a, xc - r, xc + r);
  b = std::clamp(b, xc - r, xc + r);
  // A circle that leaves the toe outside cuts only the ground in front of it.
  const float toe = a < 0.0f ? get_dist(xc, yc, 0.0f, 0.0f) : 0.0f;  // read only in front of the toe
  if (a < 0.0f && r < toe + 0.001f) {
    if (IsRightOfToe(xc, yc)) {
      if (toe - 0.001f > r) return 0;
    } else if (b < 0.0f || (std::fabs(b) < 0.00001f && yc - std::sqrt(std::max(r * r - xc * xc, 0.0f)) > -0.001f)) {
      return 0;
    }
  }
  *xa = a, *xb = b;
  return std::fabs(a - b) >= 0.001f;
}

int CTiaoFenFaBase::ArcPieces(float xc, float yc, float r, std::vector<std::pair<float, float>>& pieces) {
  pieces.clear();
  // The later passes of a surface walk the breaks its first pass built; the
  // breaks of another circle, whoever built them last, would cut this one
  // where it has none.
  const bool sameCircle = m_fFenJieR == r && m_fFenJieXc == xc && m_fFenJieYc == yc && m_fBuiltR == r &&
                          m_fBuiltXc == xc && m_fBuiltYc == yc;
  if (UseGroundPoints() || !sameCircle) {
    m_arrFenJieX.clear();
    // Ground points of segments wholly left of the circle, and those past the
    // first segment wholly right of it, bound no piece.
    const float left = xc - r, right = xc + r;
    for (int i = 0; i < m_nPoXianNum; ++i) {
      const float x = m_fPoXianX[i];
      if (i > 0 && x > right && m_fPoXianX[i - 1] > right) break;
      if (i + 1 < m_nPoXianNum && x < left && m_fPoXianX[i + 1] < left) continue;
      m_arrFenJieX.push_back(x);
    }
    AddFenJieDian(xc, yc, r);
    m_fFenJieXc = xc, m_fFenJieYc = yc, m_fFenJieR = r;
    m_builtBreaks = m_arrFenJieX;
    m_fBuiltXc = xc, m_fBuiltYc = yc, m_fBuiltR = r;
  } else {
    // A walk drops the break between the two banks of a ditch the arc
    // crosses in the air; walked again without it, the chord from bank to
    // bank cuts the arc and the air would be cut into slices. Every walk of
    // the circle starts from its breaks as they were built.
    m_arrFenJieX = m_builtBreaks;
  }
  // A point between two pairs under none of the circle bounds nothing: it goes.
  bool lastHadPiece = false;
  for (size_t j = 0; j + 1 < m_arrFenJieX.size();) {
    const float x1 = m_arrFenJieX[j], x2 = m_arrFenJieX[j + 1];
    if (x1 > xc + r + 0.001f || x2 > xc + r + 0.001f) break;
    if (x1 < xc - r - 0.001f || x2 < xc - r - 0.001f) {
      ++j;
      continue;
    }
    float a = 0, b = 0;
    if (!Get_HuaMianDuan(xc, yc, r, x1, m_pData->Get_XsY(x1, 1), x2, m_pData->Get_XsY(x2, 0), &a, &b)) {
      const bool drop = !lastHadPiece;
      lastHadPiece = false;
      if (drop) {
        m_arrFenJieX.erase(m_arrFenJieX.begin() + static_cast<std::ptrdiff_t>(j));
        continue;
      }
      ++j;
      continue;
    }
    lastHadPiece = true;
    pieces.emplace_back(a, b);
    ++j;
  }
  return static_cast<int>(pieces.size());
}

std::vector<Slice> CTiaoFenFaBase::BuildSlices(float xc, float yc, float r) {
  std::vector<Slice> out;
  std::vector<std::pair<float, float>> pieces;
  ArcPieces(xc, yc, r, pieces);
  BuildArcSlices(xc, yc, r, pieces, out);
  return out;
}

namespace {
// A piece [xa, xb] of a circle cut into equal slices no wider than width, the
// last ending exactly at xb: `slice` is given each slice's index in the piece
// and its two sides; the number of slices, 0 for a piece under none of the circle.
template <class EachSlice>
int WalkArcPiece(float xc, float r, float width, float xa, float xb, EachSlice slice) {
  if (xa >= xb || xb <= xc - r + kTol || xa >= xc + r - kTol) return 0;
  const float w = std::max(width, 0.001f);
  const int n = std::max(1, static_cast<int>(std::ceil((xb - xa) / w)));
  float x1 = xa;
  for (int i = 0; i < n; ++i) {
    const float x2 = i + 1 == n ? xb : xa + (xb - xa) * (i + 1) / n;
    slice(i, x1, x2);
    x1 = x2;
  }
  return n;
}

// The walk over a circle's pieces that cuts its slices: `closing` is given
// the abscissa of a vertical side closing the mass (the left one first),
// `slice` each slice's two sides, whether it is the first of its piece.
template <class Closing, class EachSlice>
void WalkArcSlices(float xc, float r, float width, const std::vector<std::pair<float, float>>& pieces,
                   Closing closing, EachSlice slice) {
  for (const auto& [xa, xb] : pieces) {
    if (xa >= xb || xb <= xc - r + kTol || xa >= xc + r - kTol) continue;
    if (xa <= xc - r + kTol) closing(1, xc - r);
    if (xb >= xc + r - kTol) closing(2, xc + r);
    WalkArcPiece(xc, r, width, xa, xb, [&](int i, float x1, float x2) { slice(i == 0, x1, x2); });
  }
}

// Appends the slice (x1, x2) of the circle to out and fills its loads and
// strength; y1 carries the base height where the slice before it ended.
void CutArcSlice(CTiaoFenFaBase& e, std::vector<Slice>& out, float xc, float yc, float r, bool first, float x1,
                 float x2, float& y1, SharedArcSide& side) {
  if (first) y1 = LowerArcY(xc, yc, r, x1);
  // Copied from a blank record: zeroing a fresh one takes longer.
  static const Slice kBlank{};
  Slice& s = out.emplace_back(kBlank);
  // A slice's left corner is the one its left neighbour's right corner was cut at.
  s.x1 = x1, s.y1 = y1;
  s.x2 = x2;
  s.y2 = LowerArcY(xc, yc, r, s.x2);
  y1 = s.y2;
  FillSlice(e, s, static_cast<int>(out.size() - 1), e.AngleSlot(out.size() - 1), false, xc, yc, r, &side);
}
}  // namespace

void CTiaoFenFaBase::BuildArcSlices(float xc, float yc, float r, const std::vector<std::pair<float, float>>& pieces,
                                    std::vector<Slice>& out) {
  out.clear();
  m_fDuanLi1 = m_fDuanLi2 = 0.0f;
  SharedArcSide side;
  float y1 = 0.0f;
  WalkArcSlices(
      xc, r, m_fTuTiaoKuan, pieces,
      [&](int end, float x) {
        // A vertical side closing the mass resists by the shear strength of
        // the soil along it, from the centre's height up to the ground.
        (end == 1 ? m_fDuanLi1 : m_fDuanLi2) = GetTuZhuZhong(x, yc);
      },
      [&](bool first, float x1, float x2) { CutArcSlice(*this, out, xc, yc, r, first, x1, x2, y1, side); });
}

void CTiaoFenFaBase::ArcColumnAbscissae(float xc, float yc, float r, std::vector<float>& xs) {
  xs.clear();
  std::vector<std::pair<float, float>>& pieces = m_arcPieces;
  if (TurnsAwayShallowArc(xc, yc, r)) return;
  ArcPieces(xc, yc, r, pieces);
  SharedArcSide side;
  ArcCorner corner;
  // Each side's column stands a hair inside its slice; a closing side's
  // column stands on the side itself.
  const auto sides = [&](float x1, float x2) {
    xs.push_back(x1 + 0.0001f);
    xs.push_back(x2 - 0.0001f);
  };
  WalkArcSlices(
      xc, r, m_fTuTiaoKuan, pieces, [&](int, float x) { xs.push_back(x); },
      [&](bool, float x1, float x2) {
        // The corners as the circle's loads turn the base ends' angles back
        // into abscissae, not the slice's own: they differ in the last bits.
        float t1, t2;
        ArcSliceEnds(xc, r, x1, x2, &t1, &t2, side);
        const float a1 = t1 + kThreeHalfPi, a2 = t2 + kThreeHalfPi;
        if (!corner.Holds(xc, yc, r, a1)) corner.Take(xc, yc, r, a1);
        const float c1 = corner.x;
        corner.Take(xc, yc, r, a2);
        sides(c1, corner.x);
      });
  // Bishop's first iterated pass asks the circle's columns again, in the
  // same order; its later passes reuse its bases. Janbu's passes are as
  // many as its iteration takes, which no geometry tells.
  if (m_nMethod == 1) {
    const size_t n = xs.size();
    xs.resize(2 * n);
    std::copy_n(xs.begin(), n, xs.begin() + static_cast<std::ptrdiff_t>(n));
  }
}

std::vector<Slice> CTiaoFenFaBase::BuildSlices(const CHuaMian& surface) {
  std::vector<Slice> out;
  const std::vector<float>&xs = surface.xs, &ys = surface.ys;
  surface.m_arrFenJieX.clear();
  m_arrFenJieX.clear();
  if (xs.size() < 2 || xs.size() != ys.size()) return out;
  // Only a surface on an item's data has slices: the base surface knows no
  // soil, and one on no data yet has no breaks to be cut at.
  if (!dynamic_cast<const CHuaMian_ZheXian*>(&surface)) return out;
  // The surface keeps its breaks as it gave them; the cutting adds the ends to the engine's copy.
  if (!surface.GetBreaks(surface.m_arrFenJieX)) return out;
  m_arrFenJieX = surface.m_arrFenJieX;
  std::vector<float>& cuts = m_arrCuts;
  // The surface keeps the item's width; the engine's own is the circles'.
  CutPoints(m_arrFenJieX, xs.front(), xs.back(), std::max(surface.m_fTiaoKuan, 0.001f), cuts);
  out.reserve(cuts.size());
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    Slice s;
    s.x1 = cuts[i];
    s.x2 = cuts[i + 1];
    s.y1 = PolylineYAt(xs, ys, s.x1, 1);
    s.y2 = PolylineYAt(xs, ys, s.x2, 0);
    FillSlice(*this, s, static_cast<int>(out.size()), AngleSlot(out.size()), true, 0, 0, 0, nullptr, &surface);
    out.push_back(s);
  }
  // The surface's own slice records take the bars' pull along their bases;
  // the engine solves with what they took.
  if (surface.m_nJinDaiShu == 0 || out.empty()) return out;
  float mx = 0, my = 0;
  surface.MomentCentre(&mx, &my);
  surface.m_TuTiao.clear();
  for (const Slice& s : out) surface.m_TuTiao.push_back(ToHuaMianDuan(s, mx, my));
  surface.Draw_TuTiao(nullptr, 0, 0);
  for (size_t j = 0; j < out.size(); ++j) out[j].Jr = surface.m_TuTiao[j].m_fJ;
  return out;
}

CTiaoFenFaBase::SliceAngles& CTiaoFenFaBase::AngleSlot(size_t i) {
  if (m_sliceAngles.size() <= i) m_sliceAngles.resize(i + 1, SliceAngles{NAN, NAN, NAN, NAN, NAN, 0, 0, 0, 0, 0, 0});
  return m_sliceAngles[i];
}

const CTiaoFenFaBase::SliceAngles& CTiaoFenFaBase::AnglesOf(size_t i, const Slice& s) {
  SliceAngles& g = AngleSlot(i);
  if (g.x1 != s.x1 || g.y1 != s.y1 || g.x2 != s.x2 || g.y2 != s.y2 || g.fai != s.fai) {
    float a = s.Alpha(), l = s.Length();
    if (m_fArcR > 0.0f) ArcSliceBase(m_fArcXc, m_fArcR, s.x1, s.x2, &a, &l);
    g = {s.x1, s.y1, s.x2, s.y2, s.fai, a, std::sin(a), std::cos(a), s.Width(), l, std::tan(s.fai)};
  }
  return g;
}

float CTiaoFenFaBase::Cal_K(float xc, float yc, float r) {
  m_nTuTiaoNum = 0;
  std::fill_n(m_fFuJiaLi, 4, 0.0f);
  // Janbu's side forces change from pass to pass, and with them every base.
  if (m_nMethod == 2) ClearTiaoDi();
  // The iteration reads the trial factor back after the pass: it sees the one
  // the pass divided by.
  if (m_fK < kTol) m_fK = kTol;
  const float K = m_fK;
  // The sums stay in single precision, each force joining them in turn, so
  // that the book's last digits are the ones the engineer's own sum gives.
  float resist = 0.0f, slide = 0.0f;
  const bool iterated = m_nMethod == 1 || m_nMethod == 2;
  if (iterated && !m_fpOut && !m_vecTiaoDi.empty()) {
    for (const TiaoDi& p : m_vecTiaoDi) {
      resist += std::max(p.resist / Get_MTheta(p.alfa, p.fai, K), 0.0f);
      slide += p.slide;
    }
    m_nTuTiaoNum = static_cast<int>(m_vecTiaoDi.size());
    // The closing sides resist as the last full pass found them.
    resist = resist + m_fDuanLi1 + m_fDuanLi2;
    return CircleSums(xc, yc, r, resist, slide);
  }
  // A full pass stands on the circle it is given and asks the data for its
  // slices' loads and strengths again: the slices kept from another circle
  // would give that circle's factor, and a later pass of a complex-layer
  // circle takes its columns from the cache as the passes before left it.
  // Only the slices cut for the circle's first pass are that pass's own: the
  // pieces work them as they were cut, closing sides and all.
  const bool cutForThisPass = m_bSlicesUnworked && m_fArcXc == xc && m_fArcYc == yc && m_fArcR == r;
  m_bSlicesUnworked = false;
  m_bPassWorksCutSlices = !m_vecTiao.empty() && cutForThisPass;
  m_fJinDaiFaXiang = 0.0f;
  if (!m_bPassWorksCutSlices) {
    m_fArcXc = xc, m_fArcYc = yc, m_fArcR = r;
    ArcPieces(xc, yc, r, m_arcPieces);
    m_vecTiao.clear();
    m_fDuanLi1 = m_fDuanLi2 = 0.0f;
  }
  // The records gather while a book is set; whoever keeps the book empties
  // them before the circle whose slices it wants.
  const bool records = m_fpOut != nullptr;
  const size_t firstRecord = m_vecTuTiao.size();
  for (const auto& [xa, xb] : m_arcPieces) {
    // A vertical side closing the mass resists by the shear strength of the
    // soil along it, from the centre's height up to the ground.
    const bool left = xa <= xc - r + kTol, right = xb >= xc + r - kTol;
    if (!m_bPassWorksCutSlices) {
      if (left) m_fDuanLi1 = GetTuZhuZhong(xc - r, yc);
      if (right) m_fDuanLi2 = GetTuZhuZhong(xc + r, yc);
    }
    // A closing side joins the resisting sum before its piece's slices.
    if (left) resist += m_fDuanLi1;
    if (right) resist += m_fDuanLi2;
    float pieceSlide = 0.0f, pieceResist = 0.0f;
    if (!Cal_TuTiaoLi(xc, yc, r, xa, xb, &pieceSlide, &pieceResist)) continue;
    // The closing side's column is carried on the mass's end slice, this
    // pass's own whatever records earlier passes left.
    if (records && m_vecTuTiao.size() > firstRecord) {
      if (left) m_vecTuTiao[firstRecord].m_fT += m_fDuanLi1;
      if (right) m_vecTuTiao.back().m_fT += m_fDuanLi2;
    }
    resist += pieceResist;
    slide += pieceSlide;
  }
  m_bPassWorksCutSlices = false;
  return CircleSums(xc, yc, r, resist, slide);
}

int CTiaoFenFaBase::Cal_TuTiaoLi(float xc, float yc, float r, float xa, float xb, float* slide, float* resist) {
  // The dump-site code works a circle's slices as the building-slope code (its
  // flag keeping the older rules), the two slope codes of the water and power
  // industries as the rolled earth dam code; the data answers for the code
  // taken while the piece is worked.
  struct TakenCode {
    int& code;
    const int was;
    ~TakenCode() { code = was; }
  } taken{m_pData->m_nGuiFan, m_pData->m_nGuiFan};
  switch (taken.was) {
    case 0:
    case 5: return Cal_TuTiaoLi_TongYong(xc, yc, r, xa, xb, slide, resist);
    case 8: taken.code = 5; return Cal_TuTiaoLi_TongYong(xc, yc, r, xa, xb, slide, resist);
    case 6:
    case 7: taken.code = 3; return Cal_TuTiaoLi_ShuiLi(xc, yc, r, xa, xb, slide, resist);
    default: return Cal_TuTiaoLi_ShuiLi(xc, yc, r, xa, xb, slide, resist);
  }
}

namespace {
// Where the forms leave the still water standing on the ground in the slice's
// weight, with no pore water of it under the base: the general rules by total
// stress; the dike and dam rules' construction period, and their drawdown by
// total stress, under the codes whose record keeps that water on the ground
// (the older dike rules and code 2; the others raise the ground to the
// outside level).
bool LeavesStandingWater(const CTiaoFenFaBase& e, const CSlipcalData& d) {
  if (!e.DamRules()) return d.m_bZongYingLi;
  return !d.IsBaPoGuiFan2() && d.m_nGuiFan != 4 && (d.m_nGongQi == 1 || (d.m_nGongQi == 2 && d.m_bZongYingLi));
}
// The sea wall rules' iterated methods stand a base on the weight buoyant
// below the outside level less the pore pressure in excess of that level's,
// over the width: that excess is the pore force the base takes, and the
// record's, which so holds none of the water standing on the ground. The
// whole pressure beside the buoyant weight pushed the slices sideways with
// that water a second time, and a drowned slope's side forces closed at
// 212.72 kN where its buoyant twin's close at -41.62. So where the soil's
// water flows down to the outside level: taking the excess only where the
// line met that level at the toe, the far end stepped by 254 kN as the
// outside level fell 1 mm under the water in the soil.
bool SeaWallRecordTakesExcessPore(const CTiaoFenFaBase& e, const CSlipcalData& d) {
  return d.m_nGuiFan == 4 && e.m_nMethod != 0;
}
// The pore pressure at a slice's base in excess of the outside level's.
float ExcessPore(const Slice& s) { return std::max(s.u - 10.0f * s.hw, 0.0f); }
// Of those, the dike and dam rules' drawdown, whose pass takes that water's
// pressure off the base with its weight.
bool DrawdownLeavesStandingWater(const CTiaoFenFaBase& e, const CSlipcalData& d) {
  return e.DamRules() && d.m_nGongQi == 2 && LeavesStandingWater(e, d);
}
// The pore pressure at a slice's base less that of the still water standing
// on its ground: what is left on the base where the normal sheds that water
// with its weight.
float PoreBelowStandingWater(const Slice& s) { return s.u - s.Sy / std::max(s.Width(), kTol); }

// The slices of one piece of the circle, each cut and filled (or, in the pass
// that works the slices cut before it, taken as cut) and then given its
// terms: `terms` returns the slice's sliding and resisting forces and writes
// its row. No slice lowers the resisting sum.
template <class Terms>
int SliceArcPiece(CTiaoFenFaBase& e, float xc, float yc, float r, float xa, float xb, float* slide, float* resist,
                  Terms terms) {
  *slide = *resist = 0.0f;
  SharedArcSide side;
  float y1 = 0.0f;
  const size_t first = static_cast<size_t>(std::max(e.m_nTuTiaoNum, 0));
  const int n = WalkArcPiece(xc, r, e.m_fTuTiaoKuan, xa, xb, [&](int i, float x1, float x2) {
    const size_t k = first + static_cast<size_t>(i);
    if (!e.m_bPassWorksCutSlices) CutArcSlice(e, e.m_vecTiao, xc, yc, r, i == 0, x1, x2, y1, side);
    if (k >= e.m_vecTiao.size()) return;
    e.m_fTiaoX1 = x1, e.m_fTiaoX2 = x2;
    const Slice& s = e.m_vecTiao[k];
    const CTiaoFenFaBase::SliceAngles& g = e.AnglesOf(k, s);
    float T = 0.0f, R = 0.0f;
    terms(s, k, g, &T, &R);
    const float before = *resist;
    *slide += T;
    *resist += R;
    if (*resist < before) *resist = before;
    if (e.m_fpOut) e.AppendRecord(s, k, g, xc, yc, r);
  });
  if (n == 0) return 0;
  e.m_nTuTiaoNum += n;
  return 1;
}
}  // namespace

namespace {
// By its pressures alone still water standing on the ground enters a slice as
// its weight and its push on the ground, its head under the base taken off
// with the weight: about the circle's centre these close to the soil's
// buoyancy only as the slices get thin, and miss the water's push on a side
// closing the mass. Against a small mass under deep water the remainder
// drove the factor with the depth of the water alone (a half circle on the
// face 0.46 at 16 m, 0.18 at 40 m, its buoyant twin 55). Such a slice is taken
// at its buoyant weight, its water making only its buoyancy. The older
// building-slope rules take it so by Bishop's and Janbu's methods as well,
// whose drive and normals stand on the same pressures when no seepage force
// acts (the same half circle 0.48 at 10.5 m, 0.08 at 40 m).
//
// The water on the ground is still by the strips' test: a line above the
// outside level over the ground flows down to it, and such a slice keeps its
// weight and pressures as they stand.
bool StandsUnderStillWater(const CSlipcalData& d, const Slice& s) {
  return s.Sy > 0.0f && d.m_bKaoLvShui && !d.m_bZongYingLi && !d.SeepageForceActs() &&
         StillWaterInStrip(d, s.x1, s.x2);
}

// A slice with water on its ground whose line stands off the level of the
// water outside is a flow, yet the water below that level is still all the
// same, held by the water outside: the water over the ground up to the
// level, the base water to it and that water's push on the ground make only
// their buoyancy, as over a still slice; only the water above the level is
// the flow's. Taken whole as a flow from half a millimetre off the level,
// the factor stepped there (the ordinary method 0.16 %, Janbu's thrust line
// 0.6 % within a fifth of a millimetre of rise). The still share is none
// where the water in the slice is still by the test, or no still level
// stands in the soil.
struct StillOnGround {
  bool any = false;
  float level = 0.0f;
  float Ur = 0.0f, Sy = 0.0f;  // the still share of the base water and of the water on the ground
  float Pwx = 0.0f, yPw = 0.0f;  // its push on the ground and where it acts
  // That push's moment about the centre of the circle (yc, r), as the loads take it.
  float PushMoment(float yc, float r) const { return Pwx * (yc - yPw) / r; }
};
StillOnGround StillShareOnGround(const CSlipcalData& d, const Slice& s) {
  StillOnGround o;
  float level = 0.0f;
  if (s.Sy <= 0.0f || !StillLevelInSoil(d, &level) || StillWaterInStrip(d, s.x1, s.x2)) return o;
  const float w[2] = {d.Get_ShuiWeiXian_Y(s.x1, 1), d.Get_ShuiWeiXian_Y(s.x2, 0)};
  const float g[2] = {d.Get_XsY(s.x1, 1), d.Get_XsY(s.x2, 0)};
  const float y[2] = {s.y1, s.y2};
  float base = 0.0f, baseStill = 0.0f, above = 0.0f, h[2];
  for (const int i : {0, 1}) {
    // The record's base water stops at the ground.
    const float top = std::min(w[i], g[i]);
    base += std::max(top - y[i], 0.0f);
    baseStill += std::max(std::min(top, level) - y[i], 0.0f);
    // The water over the ground above the level: the flow's.
    above += std::max(w[i] - std::max(level, g[i]), 0.0f);
    h[i] = std::max(std::min(w[i], level) - g[i], 0.0f);
  }
  o.any = true, o.level = level;
  o.Ur = base > 0.0f ? s.Ur * std::min(baseStill / base, 1.0f) : 0.0f;
  o.Sy = std::clamp(s.Sy - 5.0f * above * s.Width(), 0.0f, s.Sy);
  o.Pwx = s.Pwx * o.Sy / s.Sy;
  const float D = h[0] + h[1];
  o.yPw = D < kTol ? g[0] : g[0] + (g[1] - g[0]) * (2.0f * h[1] + h[0]) / D / 3.0f;
  return o;
}

// The still share of a flowing slice's water on the ground where its forms
// take a still slice's water apart from the soil: by effective stress with
// no seepage force, or where they leave the water standing on the ground in
// the weight (`standing`).
StillOnGround FlowsStillShare(const CSlipcalData& d, const Slice& s, bool standing) {
  if (!standing && (!d.m_bKaoLvShui || d.m_bZongYingLi || d.SeepageForceActs())) return {};
  return StillShareOnGround(d, s);
}

// The weight a slice drives with as the general rules' pass takes it, where
// it is not driven buoyant under still water standing on its ground: buoyant
// under the rules' buoyant weight or in still water, else less the still
// share of a flow's water on the ground.
float DriveWeight(const Slice& s, bool buoyant, bool underWater, const StillOnGround& still) {
  return buoyant || underWater ? s.W - s.U - s.Pwy : still.any ? s.W - still.Ur - still.Sy : s.W;
}

// A slice standing under still water beside one on which none stands: the
// pore water of the submerged soil pushes on the face they share, the
// neighbour's side of it. The water on the ground gave that push its moment
// (the neighbour's buoyancy): once the slice under it is buoyant, the push
// comes in itself. The water's depth at each face (left, right) over the
// base, nought where the water stands over the ground there too. The slices
// are cut where the level meets the ground, and there the two heights agree
// but for their last digits: the water is taken to stand over the ground at
// a face only by more than a film, or the push at the water's edge came and
// went with the rounding (a tenth of the factor). Where a film stands over
// both slices' ground, each takes the push on the face and the two cancel.
// Where only the water below a level is still (the still share of a flowing
// slice's), the depths are taken to that level.
constexpr float kNoLevel = 1e30f;
void ShoreDepths(const CSlipcalData& d, const Slice& s, float h[2], float level = kNoLevel) {
  constexpr float kFilm = 0.0001f;
  for (const int right : {0, 1}) {
    const float yb = right ? s.y2 : s.y1, yg = right ? s.yt2 : s.yt1;
    const float yw = std::min(d.Get_ShuiWeiXian_Y(right ? s.x2 : s.x1, right ? 0 : 1), level);
    h[right] = yw > yg + kFilm || yw <= yb ? 0.0f : yw - yb;
  }
}
// That push's moment about the circle's centre as a drive: towards +x on a
// face to the slice's right, towards -x on one to its left.
float ShorePush(const CSlipcalData& d, const Slice& s, float yc, float r, float level = kNoLevel) {
  float h[2];
  ShoreDepths(d, s, h, level);
  float drive = 0.0f;
  for (const int right : {0, 1}) {
    if (h[right] == 0.0f) continue;
    const float yw = (right ? s.y2 : s.y1) + h[right];
    const float moment = 5.0f * h[right] * h[right] * (yc - yw) + 10.0f / 3.0f * h[right] * h[right] * h[right];
    drive += right ? -moment / r : moment / r;
  }
  return drive;
}
}  // namespace

int CTiaoFenFaBase::Cal_TuTiaoLi_TongYong(float xc, float yc, float r, float xa, float xb, float* slide,
                                          float* resist) {
  const float K = m_fK;
  const bool iterated = m_nMethod == 1 || m_nMethod == 2;
  // A seepage force stands for what the flow does to the mass beside the
  // buoyant weight: where it acts every slice takes that weight and leaves
  // out the still water outside, whose push and weight are in the buoyancy,
  // so that the water on the slices' sides cancels between them (a slice
  // under still water has no seepage force and is exactly buoyant). Beside
  // the saturated weight of the total stresses, whose base and outside water
  // already hold what the flow does, it would count the flow twice.
  const bool seepage = m_pData->SeepageForceActs();
  // The older building-slope rules' ordinary method weighs the soil under
  // water at its buoyant weight, and under still water that buoyancy is what
  // the water outside does to the mass: its weight on the ground and its push
  // on the face are in it already. Taken again, a drowned slope stood eleven
  // times as safe as the same soil dry at its buoyant weight.
  const bool buoyant = (m_pData->IsBianPo2002OrPaiTu() && m_pData->m_nYuanHuFangFa == 0) || seepage;
  // By total stress the still water standing on the ground is in the slice's
  // weight, its push on the face among the horizontal loads, and no pore water
  // of it is under the base; yet it loads the soil's pore water as much as the
  // soil and adds no strength. The normal stands on the weight without it, and
  // its horizontal term on the surcharges alone; the drive keeps both, their
  // moments about the centre being the water's buoyancy. On them a drowned
  // slope's factor rose with the depth of the water alone.
  const bool standing = LeavesStandingWater(*this, *m_pData);
  return SliceArcPiece(*this, xc, yc, r, xa, xb, slide, resist,
                       [&](const Slice& s, size_t k, const SliceAngles& g, float* sliding, float* resisting) {
    const float a = g.a, b = g.b, l = g.l, t = g.t, sa = g.sa, ca = g.ca;
    // The seismic force's moment about the centre, from where the data has it
    // act: at the centroid by its lever, at the base along the arc's tangent.
    // The engineer may leave out what the horizontal seismic force does across the base.
    const float Ft = m_pData->m_bDZZhiXin ? s.Q * (yc - s.yQ) / r : s.Q * ca;
    const float Fn = m_pData->m_bDZFaXiang ? 0.0f : s.Q * sa;
    // Horizontal loads enter by their moment about the centre: a circle's sums are
    // moment sums, and projecting that moment again would break the balance that
    // makes a drowned slope equal to its buoyant one.
    const float Hm = ArcHorizontalLoads(s, yc, r);
    const bool underWater = !buoyant && StandsUnderStillWater(*m_pData, s);
    // By total stress the base keeps the soil's weight, but a slice under
    // still water drives by its buoyant weight alone, as by effective stress:
    // the water's weight, its push on the ground and the soil's buoyancy leave
    // the drive together. Taken by their moments about the centre they closed
    // on that buoyancy only as the slices got thin: a half-metre circle on the
    // face fell from 2.64 at 10.5 m to 0.71 at 40 m.
    const bool drivesBuoyant = standing && s.Sy > 0.0f && StillWaterInStrip(*m_pData, s.x1, s.x2);
    // A flow over the ground: its still share as a still slice's, the rest as it stands.
    const StillOnGround still = standing || !buoyant ? FlowsStillShare(*m_pData, s, standing) : StillOnGround{};
    const float HmLoads = (buoyant && !m_pData->m_bZongYingLi) || underWater || drivesBuoyant
                              ? (yc - s.yHs) * s.Hs / r + s.Ms / r
                          : still.any ? Hm - still.PushMoment(yc, r)
                                      : Hm;
    const float Sg = standing ? s.Sy : 0.0f;
    const float HmN = standing ? (yc - s.yHs) * s.Hs / r + s.Ms / r : HmLoads;
    // Without a seepage force its terms vanish.
    const bool dry = !seepage || s.J == 0.0f;
    const float J = dry ? 0.0f : s.J;
    const float Jt = dry ? 0.0f : J * std::cos(s.thJ - a);
    const float Wp = s.W - s.U - s.Pwy;
    // The weight holds the water on the ground; the base water the record
    // gives stops at the ground.
    const float Ws = drivesBuoyant ? s.W - s.Ur - s.Sy : DriveWeight(s, buoyant, underWater, still);
    // Janbu on a circle is Bishop's balance of moments about the centre with
    // the interslice shear difference added to the slice's vertical load, in
    // its base pressure and in its driving weight alike: the two are one load
    // turned along the base.
    const float dH = m_nMethod == 2 ? JanbuShearDifference(k) : 0.0f;
    // Where the engineer has the slices leaning against the slide resist, the
    // ordinary method leaves their weight's share out of the sliding force
    // altogether: taken in and out again it would move the force's last digits.
    // The still water standing on such a slice is no part of what leans: its
    // weight stays in the drive with its push, the two making only the water's
    // buoyancy. Moved with the soil, a drowned slope's factor fell with the
    // depth of the water alone.
    const bool leansAgainst = m_nMethod == 0 && m_nFanXiang == 1 && sa < 0.0f;
    const float leaning = LeaningWeight(s);
    const float standingDrive = drivesBuoyant            ? -s.Ur * sa
                                : standing && still.any ? (Sg - still.Sy - still.Ur) * sa
                                : standing              ? Sg * sa
                                                        : 0.0f;
    const float drive = leansAgainst ? standingDrive : (m_nMethod == 2 ? (dH + Ws) * sa : Ws * sa);
    float T = s.Fs + drive - HmLoads + Jt + Ft;
    const float shore = underWater || drivesBuoyant ? ShorePush(*m_pData, s, yc, r)
                        : still.any                 ? ShorePush(*m_pData, s, yc, r, still.level)
                                                    : 0.0f;
    if (underWater || drivesBuoyant || still.any) T += shore;
    float R, resistTimesM = 0.0f;
    if (m_nMethod == 2) {
      const float m = Get_MTheta(a, s.fai, K);
      // The shear difference joins the weight less the base water before the
      // outside water's weight comes off.
      R = (s.c * b + std::max(dH + (s.W - s.U) - s.Pwy - Sg + J * std::sin(s.thJ) - Fn, 0.0f) * t) / m;
      resistTimesM = R * m;
    } else if (m_nMethod == 0) {
      const float Jn = dry ? 0.0f : J * std::sin(s.thJ - a);
      R = s.c * l + std::max(Jn + (Wp - Sg) * ca - Fn + HmN * sa, 0.0f) * t;
      if (leansAgainst) R -= leaning * sa;
    } else {
      const float m = Get_MTheta(a, s.fai, K);
      // Vertical balance: the seepage force's downward part loads the base.
      const float Jv = dry ? 0.0f : J * std::sin(s.thJ);
      R = (s.c * b + std::max(Wp - Sg + Jv - Fn, 0.0f) * t) / m;
      resistTimesM = R * m;
    }
    // The resistance before the hold at nought: a base that resists nothing at
    // this trial factor may at the next.
    if (iterated) m_vecTiaoDi.push_back({resistTimesM, T, a, s.fai});
    // The row shows the slice's own resistance; only its share in the sum is
    // held at nought.
    const float own = R;
    R = std::max(R, 0.0f);  // no slice reduces the resistance
    if (m_fpOut && m_nMethod >= 0 && m_nMethod <= 2) {
      const float deg = 57.295776f;
      // A slice under still water drives by its buoyant weight: its row shows
      // the water under its base to the still level, and the horizontal loads
      // the drive took (the surcharges' and the push at the water's edge), so
      // that the row's columns give its sliding force as they do elsewhere.
      const bool buoyantRow = underWater || drivesBuoyant || still.any;
      // Where a seepage force acts, and under the older building-slope rules'
      // buoyant weight, every slice drives by its weight without the base's
      // water and the still water over its ground, and takes the surcharges'
      // horizontal loads alone: the row shows those. With the water over the
      // ground its columns gave a drive 95 kN from its own.
      const bool seepageRow = buoyant && !m_pData->m_bZongYingLi && (s.Pwy != 0.0f || s.Pwx != 0.0f);
      float E = still.any ? still.Ur + still.Sy : buoyantRow ? s.Ur + s.Sy : seepageRow ? s.U + s.Pwy : s.U;
      const float HmRow = buoyantRow ? HmLoads - shore : seepageRow ? HmLoads : Hm;
      // The divisor the resistance above was divided by, held off nought alike.
      const float m = Get_MTheta(a, s.fai, K);
      if (m_nMethod == 1 && m_pData->IsJianZhuBianPo2013() && ca > kTol) E /= ca;
      // The seepage force is the one the slice took: under total stresses
      // none, though the flow's gradient gives one.
      fprintf(m_fpOut, "%7.3f %7.3f %7.3f %6.3f %6.3f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f ", s.x1,
              s.x2, a * deg, l, s.c, s.fai * deg, s.Ws, E, s.Q, J, HmRow, s.Vy, T, own);
      if (m_nMethod >= 1) fprintf(m_fpOut, "%6.5f ", m);
      if (m_nMethod == 2) fprintf(m_fpOut, "%6.2f ", JanbuShearDifference(k));
      fprintf(m_fpOut, "%6.2f %6.2f\n", s.Fs, s.Fv);
    }
    *sliding = T, *resisting = R;
  });
}

int CTiaoFenFaBase::Cal_TuTiaoLi_ShuiLi(float xc, float yc, float r, float xa, float xb, float* slide,
                                        float* resist) {
  const float K = m_fK;
  const bool iterated = m_nMethod == 1 || m_nMethod == 2;
  return SliceArcPiece(*this, xc, yc, r, xa, xb, slide, resist,
                       [&](const Slice& s, size_t, const SliceAngles& g, float* sliding, float* resisting) {
    const float Ft = m_pData->m_bDZZhiXin ? s.Q * (yc - s.yQ) / r : s.Q * g.ca;
    const float Hm = ArcHorizontalLoads(s, yc, r);
    float T = 0.0f, R = 0.0f, resistTimesM = 0.0f;
    DamSlice(s, xc, yc, r, K, Hm, Ft, &T, &R, &resistTimesM);
    if (iterated) m_vecTiaoDi.push_back({resistTimesM, T, g.a, s.fai});
    if (m_fpOut && m_nMethod >= 0 && m_nMethod <= 2) DamRow(s, xc, yc, r, K, T, R);
    R = std::max(R, 0.0f);  // no slice reduces the resistance
    *sliding = T, *resisting = R;
  });
}

float CTiaoFenFaBase::CircleSums(float xc, float yc, float r, float resist, float slide) {
  m_fTuKangLi = resist;
  m_fTuXiaHuaLi = slide;
  m_fJinDaiQieXiang = Cal_JinDaiLi(xc, yc, r, 0, 0.0f, 0.0f, 0);
  m_fZongKangLi = m_fJinDaiQieXiang + m_fTuKangLi + m_fJinDaiFaXiang;
  m_fZongXiaHuaLi = slide;
  if (slide < kTol) return kNoSliding;
  // A divisor too small to mean anything is taken as 0.0001 rather than
  // blowing every factor up to the cap.
  float D = m_pData->m_fAnQuanXiShuChuShu;
  if (D <= 0.00001f) D = 0.0001f;
  const float k = std::max(m_fZongKangLi, 0.0f) / slide / D;
  return std::clamp(k, 0.0f, kNoSliding);
}

int CTiaoFenFaBase::Cal_TiaoJianLi(float K) {
  K = std::max(K, kTol);
  // A method the engine does not know ran as Janbu's; its slices' forces are
  // those of the method that ran, or their bases would take another method's
  // loads than the factor's.
  struct Ran {
    int& method;
    const int chosen;
    ~Ran() { method = chosen; }
  } ran{m_nMethod, m_nMethod};
  if (m_nMethod != 0 && m_nMethod != 1) m_nMethod = 2;
  float E = 0.0f;
  // The forces go onto the records alone: the working slices stay as the
  // balance left them, so that a second call finds the same reinforcement pull.
  for (size_t i = 0; i < m_vecTiao.size() && i < m_vecTuTiao.size(); ++i) {
    const Slice& s = m_vecTiao[i];
    CHuaMianDuan& d = m_vecTuTiao[i];
    float a, l;
    SliceBase(i, &a, &l);
    const float t = std::tan(s.fai), ca = std::cos(a), sa = std::sin(a);
    const float U = BasePoreForce(i, l, true);
    // Janbu's side forces are the iteration's, as the book's pass put them on
    // the record.
    const bool janbu = m_nMethod == 2;
    float Er = janbu ? d.m_fE2 : 0.0f;
    const float N = Get_TiaoN(i, K, E);
    // A slice leaning against the slide that the engineer has resist holds
    // its weight's share along the base in the ordinary method's resistance,
    // beside its base's: without it the shears summed to 1730 kN beside a
    // resistance of 1779 kN on a dry slope.
    const bool leans = m_nMethod == 0 && m_nFanXiang == 1 && sa < 0.0f && !DamRules();
    const float T = (s.c * l + (N - U) * t - (leans ? LeaningWeight(s) * sa : 0.0f)) / K;
    if (m_nMethod == 0) Er = 0.0f;
    else if (m_nMethod == 1) {
      // Under the general rules the base's pore force holds only the water
      // below the ground, and the normal sheds the weight of the still water
      // standing over the slice; that water still presses on the base, and
      // that pressure pushes the slice sideways against the push the water
      // gives its ground. Without it a drowned slope's side forces ran into
      // that push at the far end (472 kN where its buoyant twin closes at -42).
      // By total stress that water's weight is out of the normal as well. So
      // it is in the dike and dam rules' construction period, whose pore force
      // holds none of that water: there the far end ran to 480 kN at 16 m and
      // 1735 kN at 40 m. Where their pore force holds it, it pushes of its own.
      const float Wy = m_pData->m_bZongYingLi ? s.Sy : s.Pwy;
      const bool shed = !DamRules() || RecordShedsStandingWater();
      const float Uw = shed ? Wy * l / std::max(s.Width(), kTol) : 0.0f;
      Er = E + T * ca - (N + Uw) * sa + s.Pwx + StandingWaterPush(s) - s.Q + s.Hs;
    }
    d.m_fN = N, d.m_fT = T;
    if (!janbu) d.m_fE1 = E, d.m_fE2 = Er;
    d.m_fJ /= K;
    E = Er;
  }
  // A closing side's column stays the engine's end force: each record's T is
  // its own base's shear, as the slice query shows it.
  return 1;
}

float CTiaoFenFaBase::LeaningWeight(const Slice& s) const {
  const CSlipcalData& d = *m_pData;
  // The weight the slice drives with, as the general rules' pass takes it.
  const bool buoyant = (d.IsBianPo2002OrPaiTu() && d.m_nYuanHuFangFa == 0) || d.SeepageForceActs();
  const bool standing = LeavesStandingWater(*this, d);
  const bool underWater = !buoyant && StandsUnderStillWater(d, s);
  // Leaning under still water by total stress, the soil leans and its buoyancy drives.
  if (standing && s.Sy > 0.0f && d.m_bKaoLvShui) return s.W - s.Sy;
  const StillOnGround still = standing || buoyant ? StillOnGround{} : FlowsStillShare(d, s, false);
  return DriveWeight(s, buoyant, underWater, still) - (standing ? s.Sy : 0.0f);
}

float CTiaoFenFaBase::FactorNormalLoads(const Slice& s, float a, float yc, float r) const {
  const CSlipcalData& d = *m_pData;
  const float sa = std::sin(a);
  if (DamRules()) {
    // The horizontal loads before a drawdown, the surcharges' alone where the
    // water's push came off with its weight, and the seismic force's share.
    const float HmN = DamSliceForms(s, a, 0.0f, m_fArcXc, yc, r).standingWater
                          ? (yc - s.yHs) * (s.Hsb - s.Pwx) / r
                          : ArcHorizontalLoadsBefore(s, yc, r);
    const float Fn = d.m_bDZFaXiang ? 0.0f : s.Qb * sa;
    return sa * HmN - Fn;
  }
  const float Fn = d.m_bDZFaXiang ? 0.0f : s.Q * sa;
  // The iterated methods balance the slice vertically: of the horizontal
  // loads only the seismic force's normal share and the seepage force's
  // vertical part load their base.
  const bool seepage = d.SeepageForceActs();
  const bool dry = !seepage || s.J == 0.0f;
  if (m_nMethod != 0) return (dry ? 0.0f : s.J * std::sin(s.thJ)) - Fn;
  // Where the still water standing on the ground comes off the normal, so
  // does its push: the surcharges' loads alone, as where the slice drives
  // buoyant.
  const bool buoyant = (d.IsBianPo2002OrPaiTu() && d.m_nYuanHuFangFa == 0) || seepage;
  const bool standing = LeavesStandingWater(*this, d);
  const bool underWater = !buoyant && StandsUnderStillWater(d, s);
  const float surcharges = (yc - s.yHs) * s.Hs / r + s.Ms / r;
  const StillOnGround still = standing || buoyant ? StillOnGround{} : FlowsStillShare(d, s, false);
  const float HmN = standing || (buoyant && !d.m_bZongYingLi) || underWater ? surcharges
                    : still.any ? ArcHorizontalLoads(s, yc, r) - still.PushMoment(yc, r)
                                : ArcHorizontalLoads(s, yc, r);
  const float Jn = dry ? 0.0f : s.J * std::sin(s.thJ - a);
  return Jn - Fn + HmN * sa;
}

int CTiaoFenFaBase::DamRules() const {
  const int code = m_pData->m_nGuiFan;
  return code != 0 && code != 5 && code != 8;
}

CTiaoFenFaBase::DamForms CTiaoFenFaBase::DamSliceForms(const Slice& s, float a, float l, float xc, float yc,
                                                      float r) const {
  CSlipcalData& d = *m_pData;
  const float b = s.Width();
  const float sa = std::sin(a);
  float ca = std::cos(a);
  if (std::fabs(ca) < 0.0000001f) ca = ca < 0 ? -0.0000001f : 0.0000001f;
  // The construction period's pore share turned onto the base.
  const float k = 1.0f / ca;
  // The base middle on the arc; on a surface without one, the chord's.
  const float xm = r > 0.0f ? xc + r * sa : 0.5f * (s.x1 + s.x2);
  const float ym = r > 0.0f ? yc - r * std::cos(a) : 0.5f * (s.y1 + s.y2);
  const int total = d.m_bZongYingLi, sl274 = d.IsBaPoGuiFan2(), code4 = d.m_nGuiFan == 4;
  const int period = d.m_nGongQi;
  const float Wt = s.W, E = s.Ur, Ew = s.Ew;
  // Pore pressure in excess of the outside level, and the construction-period
  // pore pressure as a share of the weight.
  const float ue = ExcessPore(s);
  float B = 0.0f;
  if (!total && d.Get_ShuiWeiXian_Y(xm, 1) >= ym) B = d.GetTuCengXiShu(xm, ym);
  const float gB = std::max(Wt * B - 10.0f * s.hw * b, 0.0f);
  float N, S, Nord;  // the iterated methods' vertical N, the ordinary method's normal N
  bool standingWater = false;
  if (period == 0 || code4 || (period == 2 && !total)) {
    Nord = code4 ? ca * (Wt - E + Ew - ue * b) : ca * (Wt - E + Ew) - ue * l;
    N = Wt - E + Ew - ue * b;
    S = Wt - E + Ew;
  } else if (period == 1) {
    if (sl274 && !total) {
      Nord = ca * (Wt - E + Ew) - gB * k;
      N = Wt - E + Ew - gB;
      S = Wt - E + Ew;
    } else if (sl274) {
      Nord = ca * (Wt - E + Ew);
      N = Wt - E + Ew;
      S = Wt - E + Ew;
    } else {
      // The soil's strength is its own as built: still water standing on the
      // ground loads the soil's pore water as much as the soil and adds none,
      // so the normal stands on the weight without it, its push on the face
      // out of the normal's horizontal term; the drive keeps both (their
      // moments are the water's buoyancy). On them a drowned slope's factor
      // rose with the depth of the water alone.
      const float Wg = Wt - s.Sy;
      // Under the 1998 dike rules the ordinary method takes the total weight.
      Nord = d.IsDiFang98() || total ? ca * Wg : ca * Wg - Wg * B * k;
      N = total ? Wg : (1.0f - B) * Wg;
      S = Wt;
      standingWater = true;
    }
  } else if (sl274) {
    // Janbu's normal sheds the pore pressure in excess of the outside level as
    // Bishop's does, never less than none: where the soil's water at a base
    // stands below the outside level (or is absent) the bare difference gave
    // the base strength from water that does not press on it, so the factor
    // rose with the entered outside level alone on a slope holding no water.
    Nord = ca * (s.Wb - s.Ub + Ew) - ue * l;
    N = s.Wb - s.Ub + Ew - ue * b;
    S = Wt - E + Ew;
  } else {
    // The record leaves the still water standing on the ground here: its
    // weight is in the slice's, its pressure in the base's, its push on the
    // face among the horizontal loads. To the base it is one pressure all
    // round the slice and adds no effective normal force, so the normal sheds
    // all three together (Bishop's Wt - u b sheds the weight with the
    // pressure); the drive keeps them, their moments about the centre being
    // the water's buoyancy. Shed piecemeal, a drowned slope's factor moved
    // without bound with the depth of the water.
    Nord = ca * (Wt - s.Sy) - PoreBelowStandingWater(s) * l;
    N = Wt - s.u * b;
    S = Wt;
    standingWater = true;
  }
  return {Nord, N, S, standingWater};
}

void CTiaoFenFaBase::DamSlice(const Slice& s, float xc, float yc, float r, float K, float Hm, float Ft, float* T,
                              float* R, float* resistTimesM) {
  CSlipcalData& d = *m_pData;
  const SliceAngles& g = AnglesOf(static_cast<size_t>(&s - m_vecTiao.data()), s);
  const float a = g.a, b = s.Width(), l = g.l, t = std::tan(s.fai);
  const float sa = std::sin(a);
  const int period = d.m_nGongQi, total = d.m_bZongYingLi, code4 = d.m_nGuiFan == 4;
  const float Wt = s.W;
  // The normal part of the horizontal loads, before the drawdown when there is one.
  const float HmB = ArcHorizontalLoadsBefore(s, yc, r);
  const float Fn = d.m_bDZFaXiang ? 0.0f : s.Qb * sa;
  const int method = m_nMethod;
  float dH = 0.0f;
  if (method == 2) dH = JanbuShearDifference(static_cast<size_t>(&s - m_vecTiao.data()));
  const DamForms forms = DamSliceForms(s, a, l, xc, yc, r);
  float N = forms.N, S = forms.S, Nord = forms.Nord;
  const bool standingWater = forms.standingWater;
  // The horizontal loads the base's normal takes: the surcharges' share alone
  // where the water's push came off with its weight.
  const float HmN = standingWater ? (yc - s.yHs) * (s.Hsb - s.Pwx) / r : HmB;
  // A slice under that water drives by its buoyant weight, the water's weight,
  // its push and the soil's buoyancy leaving the drive together, with the pore
  // water's push on a face it shares with a slice on which none stands: taken
  // by their moments about the centre they closed on that buoyancy only as the
  // slices got thin, and a half-metre circle on the face fell with the depth
  // of the water alone (2.64 at 10.5 m to 0.71 at 40 m as built).
  float HmT = Hm, shore = 0.0f;
  if (standingWater && s.Sy > 0.0f && d.m_bKaoLvShui) {
    S = Wt - s.Ur - s.Sy;
    HmT = (yc - s.yHs) * s.Hs / r + s.Ms / r;
    shore = ShorePush(d, s, yc, r);
  }
  Nord = std::max(Nord, 0.0f);
  if (method == 0) {
    *R = s.c * l + Nord * t + (sa * HmN - Fn) * t;
    *T = s.Fs + S * sa - HmT + Ft + shore;
  } else {
    // From the base's own inclination: the cosine held off nought above is the
    // ordinary method's divisor, not this one's.
    const float m = Get_MTheta(a, s.fai, K);
    // Bishop's construction-period load under total stress is taken as it
    // stands, even where the water under the base outweighs the slice.
    const bool asItStands = method == 1 && period == 1 && total && !code4;
    N = asItStands ? N : std::max(N + dH, 0.0f);
    *R = (N * t + s.c * b) / m + (sa * HmN - Fn) * t / m;
    if (resistTimesM) *resistTimesM = *R * m;
    *T = s.Fs + (S + dH) * sa - HmT + Ft + shore;
  }
}

int CTiaoFenFaBase::DamTableSplit() const {
  const CSlipcalData& d = *m_pData;
  return (!d.m_bZongYingLi && d.m_nGongQi != 1) || d.m_nGuiFan == 4 || d.IsBaPoGuiFan2();
}

float CTiaoFenFaBase::DamPore(const Slice& s, float xm, float ym) const {
  const CSlipcalData& d = *m_pData;
  // In a drawdown by total stress the ordinary method's normal sheds the
  // still water standing on the ground with that water's pressure on the
  // base, and stands on the rest of the pore pressure: the row shows that,
  // and the record holds it, so that their columns give the resisting force
  // beside them. The iterated methods' vertical balance takes the whole.
  // With the whole, a drowned slice showed 160.82 kPa at 16 m beside a
  // resistance that stands on 3.08, and its record held that pressure's
  // force (150.25 kN where the row now shows 1.68 kPa).
  if (m_nMethod == 0 && DrawdownLeavesStandingWater(*this, d)) return PoreBelowStandingWater(s);
  // The construction share of the weight, or the phreatic pressure.
  if (d.m_nGongQi != 1 || d.m_nGuiFan == 4) return s.u;
  if (d.m_bZongYingLi || d.Get_ShuiWeiXian_Y(xm, 1) < ym) return 0.0f;
  // The share is of the weight the factor's normal stands on: where that
  // normal sheds the still water standing on the ground, the share leaves it
  // out too, in the row as in the record. Taken of the whole weight, a drowned
  // slope's pore water grew with the depth of the water alone: the record's
  // shears no longer added up to the resistance beside them (837 and 370 kN
  // at 16 and 40 m against 1229 with a pore coefficient of 0.3), and the row
  // printed 56 and 128 kPa on a slice whose resisting force, 16 kN at both
  // depths, stands on 8 kPa.
  const float weight = RecordShedsStandingWater() ? s.W - s.Sy : s.W;
  return m_pData->GetTuCengXiShu(xm, ym) * weight / std::max(s.Width(), kTol);
}

float CTiaoFenFaBase::DamPoreForce(const Slice& s, float xm, float ym, float ca, float l) const {
  const CSlipcalData& d = *m_pData;
  // The pore force as the rows show its pressure, over the base the rules load.
  const float pore = DamPore(s, xm, ym), b = s.Width();
  if (SeaWallRecordTakesExcessPore(*this, d)) return ExcessPore(s) * b;
  if (d.m_nGuiFan == 4) return pore * b;
  if (d.m_nGongQi != 1) return pore * l;
  if (!d.m_bZongYingLi) return pore * b * (1.0f / std::max(std::fabs(ca), 0.0000001f));
  return 0.0f;
}

float CTiaoFenFaBase::BasePoreForce(size_t i, float l, bool record) const {
  const Slice& s = m_vecTiao[i];
  if (!record || !DamRules()) return s.U * l / std::max(s.Width(), kTol);
  // The dike and dam rules' record holds the pore force their rows print:
  // the slice's forces are found under the water the engineer reads beside them.
  // The base the record was measured on: the pass's angles where they stand.
  float a = s.Alpha(), la = s.Length();
  if (m_fArcR > 0.0f) ArcSliceBase(m_fArcXc, m_fArcR, s.x1, s.x2, &a, &la);
  float sa = std::sin(a), ca = std::cos(a);
  if (i < m_sliceAngles.size()) {
    const SliceAngles& g = m_sliceAngles[i];
    if (g.x1 == s.x1 && g.y1 == s.y1 && g.x2 == s.x2 && g.y2 == s.y2 && g.fai == s.fai)
      sa = g.sa, ca = g.ca, la = g.l;
  }
  float xm = 0.5f * (s.x1 + s.x2), ym = 0.5f * (s.y1 + s.y2);
  if (m_fArcR > 0.0f) xm = m_fArcXc + m_fArcR * sa, ym = m_fArcYc - m_fArcR * ca;
  return DamPoreForce(s, xm, ym, ca, la);
}

void CTiaoFenFaBase::AppendRecord(const Slice& s, size_t k, const SliceAngles& g, float xc, float yc, float r) {
  CHuaMianDuan d;
  d.m_fTopX1 = d.m_fBaseX1 = s.x1, d.m_fTopY1 = s.yt1, d.m_fBaseY1 = s.y1;
  d.m_fTopX2 = d.m_fBaseX2 = s.x2, d.m_fTopY2 = s.yt2, d.m_fBaseY2 = s.y2;
  d.m_nBaseKind = 1, d.m_fRadius = r;
  d.m_fC = s.c, d.m_fFai = s.fai;
  const float arm = 0.5f * (s.x1 + s.x2) - xc;
  d.m_fW = s.Ws, d.m_fW_BiLi = arm;
  // The top loads without the outside water, which has lines of its own.
  d.m_fPx = s.Hs, d.m_fPy = s.Vy - s.Sy;
  d.m_fPx_BiLi = yc - 0.5f * (s.yt1 + s.yt2), d.m_fPy_BiLi = arm;
  d.m_fTi = s.Fs, d.m_fQv = s.Fv, d.m_fQ = s.Q;
  d.m_fQ_BiLi = yc - (m_pData->m_bDZZhiXin ? s.yQ : yc - r * g.ca);
  d.m_fQv_BiLi = arm;
  d.m_fSx = s.Pwx, d.m_fSy = s.Sy, d.m_fSx_BiLi = yc - s.yPw, d.m_fSy_BiLi = arm;
  d.m_fXc = xc, d.m_fYc = yc;
  d.m_fN_BiLi = 0.0f, d.m_fT_BiLi = r;
  // The side forces of the slice's own boundaries in the pass.
  if (m_nMethod == 2 && k + 1 < m_pJanbuE.size() && k + 1 < m_pJanbuX.size()) {
    d.m_fE1 = m_pJanbuX[k], d.m_fE2 = m_pJanbuX[k + 1];
    d.m_fX1 = m_pJanbuE[k], d.m_fX2 = m_pJanbuE[k + 1];
  }
  if (DamRules()) {
    d.m_fW_Before = s.Wsb;
    d.m_fU = DamPoreForce(s, xc + r * g.sa, yc - r * g.ca, g.ca, g.l);
    // The surcharge's own moment moves its horizontal part's line of action.
    const float Hx = s.Hs + s.Pwx;
    if (Hx != 0.0f) d.m_fPx_BiLi += s.Ms / Hx;
  } else {
    // The pore force the passes reckon with, so that a wet slice shows the
    // water its factor and its own shear were found under.
    d.m_fU = s.U * g.l / std::max(s.Width(), kTol);
  }
  m_vecTuTiao.push_back(d);
}

void CTiaoFenFaBase::DamRow(const Slice& s, float xc, float yc, float r, float K, float T, float R) {
  const CSlipcalData& d = *m_pData;
  const SliceAngles& g = AnglesOf(static_cast<size_t>(&s - m_vecTiao.data()), s);
  const float a = g.a, l = g.l, deg = 57.295776f;
  const float pore = DamPore(s, xc + r * std::sin(a), yc - r * std::cos(a));
  const float Hm = ArcHorizontalLoads(s, yc, r);
  const float m = Get_MTheta(a, s.fai, K);
  // A drawdown's rows show the slice under the water before it; the state
  // after it goes to the second table, gathered in m_strText.
  const int drawdown = d.NeedDrawdownWaterLine() && DamTableSplit();
  const float W = drawdown ? s.Wsb : s.Ws, Wt = drawdown ? s.Wb : s.W, E = drawdown ? s.Ub : s.Ur;
  const float Vy = drawdown ? s.Vyb : s.Vy, F = drawdown ? s.Qb : s.Q;
  float HmRow = drawdown ? ArcHorizontalLoadsBefore(s, yc, r) : Hm;
  // A slice under the water standing on its ground drives by its buoyant
  // weight, the pore water to the still level (the height hw shows) off its
  // weight, and takes the surcharges' horizontal loads with the push at the
  // water's edge: the row shows those, so that it gives its sliding force.
  // With the water's whole push it showed a drive 70 kN from its own at 16 m.
  if (LeavesStandingWater(*this, d) && s.Sy > 0.0f && d.m_bKaoLvShui)
    HmRow = (yc - s.yHs) * s.Hs / r + s.Ms / r - ShorePush(d, s, yc, r);
  fprintf(m_fpOut, "%7.3f %7.3f %7.3f %7.3f %6.3f %6.3f %6.2f ", s.x1, s.x2, a * deg, l, s.c, s.fai * deg,
          W);
  if (DamTableSplit()) fprintf(m_fpOut, "%6.2f %6.2f ", E - s.Ew, s.Ew + (Wt - Vy - E));
  fprintf(m_fpOut, "%6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f ", pore, F, s.hw, HmRow, Vy, T, R);
  if (drawdown) {
    char row[160];
    std::snprintf(row, sizeof row, "%7.3f %7.3f %6.2f %6.2f   %6.2f   %6.2f   %6.2f   %6.2f   %6.2f\n", s.x1, s.x2,
                  s.Ws, s.Ur - s.Ew, s.Ew + (s.W - s.Vy - s.Ur), s.Q, Hm, s.Vy, s.Fv);
    m_strText += row;
  }
  if (m_nMethod >= 1) fprintf(m_fpOut, "%6.5f ", m);
  if (m_nMethod == 2) fprintf(m_fpOut, "%6.2f ", JanbuShearDifference(static_cast<size_t>(&s - m_vecTiao.data())));
  fprintf(m_fpOut, "%6.2f %6.2f\n", s.Fs, s.Fv);
}

int CTiaoFenFaBase::Out_TiaoFenBiaoTou(FILE* fp, int afterDrawdown) const {
  if (!fp) return 0;
  // A method the engine does not know runs as Janbu's and writes Janbu's rows,
  // which Janbu's header heads.
  const int method = m_nMethod == 0 || m_nMethod == 1 ? m_nMethod : 2;
  if (DamRules()) {
    auto line = [&](int n) { fputs(kDamHeader[n - 12], fp); };
    const int m = method;
    // Only a split table under a drawdown has a second table; elsewhere the
    // flag asks for nothing different and the first table's header is written.
    if (afterDrawdown && DamTableSplit() && m_pData->NeedDrawdownWaterLine()) {
      for (int n = 34; n <= 39; ++n) line(n);
      return 1;
    }
    if (!DamTableSplit()) {
      for (int n : {12 + 6 * m, 13 + 6 * m, 14 + 6 * m}) line(n);
    } else {
      if (m_pData->NeedDrawdownWaterLine()) {
        line(m == 0 ? 31 : m == 1 ? 30 : 32);
        line(33);
      }
      for (int n : {15 + 6 * m, 16 + 6 * m, 17 + 6 * m}) line(n);
    }
    line(30);
    return 1;
  }
  // The column word is right-aligned in eight columns of the book as it is
  // stored (two per Chinese character), not in UTF-8 bytes.
  const std::string name = method == 1 && m_pData->IsJianZhuBianPo2013() ? "总水压力" : "浮力";
  const std::string word = std::string(8 - std::min<size_t>(enc::Utf8ToGbk(name).size(), 8), ' ') + name;
  if (method == 0) {
    fprintf(fp,
            "  起始x   终止x     α             li        Ci        Φi    条实重 %s 地震力   渗透力  附加力X 附加力Y  "
            "下滑力   抗滑力 超载   竖向\n",
            word.c_str());
    fputs("                                                                                                        "
          "地震力  地震力 \n",
          fp);
    fputs("   (m)    (m)     (度)    (m)  (kPa)   (度) (kN)    (kN)    (kN)     (kN)    (kN)    (kN)   (kN)   (kN)   "
          "(kN)   (kN)\n",
          fp);
  } else if (method == 2) {
    fprintf(fp,
            "  起始x   终止x     α             li        Ci        Φi    条实重 %s 地震力   渗透力  附加力X 附加力Y  "
            "下滑力  抗滑力   mθi  ΔHi   超载   竖向\n",
            word.c_str());
    fputs("                                                                                                            "
          "     地震力 地震力 \n",
          fp);
    fputs("   (m)    (m)      (度)    (m)  (kPa)   (度)  (kN)    (kN)    (kN)     (kN)    (kN)    (kN)   (kN)   (kN)   "
          "      (kN)   (kN)\n",
          fp);
    fputs("  ----------------------------------------------------------------------------------------------------------"
          "------------------\n",
          fp);
    return 1;
  } else {
    fprintf(fp,
            "  起始x   终止x     α             li        Ci        Φi    条实重 %s 地震力   渗透力  附加力X 附加力Y  "
            "下滑力  抗滑力   mθi   超载   竖向\n",
            word.c_str());
    fputs("                                                                                                            "
          "  地震力  地震力 \n",
          fp);
    fputs("   (m)    (m)     (度)    (m)  (kPa)   (度)  (kN)    (kN)    (kN)     (kN)    (kN)    (kN)   (kN)   (kN)    "
          "  (kN)   (kN)\n",
          fp);
  }
  fputs("  ----------------------------------------------------------------------------------------------------------"
        "----------\n",
        fp);
  return 1;
}

float CTiaoFenFaBase::JanbuShearDifference(size_t k) const {
  // Any method but the ordinary and Bishop's is run as Janbu's.
  if (m_nMethod == 0 || m_nMethod == 1) return 0.0f;
  if (k + 1 < m_pJanbuE.size()) return m_pJanbuE[k + 1] - m_pJanbuE[k];
  // The iteration is over: its forces live on in the records of its last pass.
  if (m_pJanbuE.empty() && k < m_vecTuTiao.size()) return m_vecTuTiao[k].m_fX2 - m_vecTuTiao[k].m_fX1;
  return 0.0f;
}

void CTiaoFenFaBase::SliceBase(size_t i, float* a, float* l) const {
  // The slice's forces are the record's: its base as the record measures it.
  const Slice& s = m_vecTiao[i];
  CHuaMianDuan q;
  q.m_fBaseX1 = s.x1, q.m_fBaseY1 = s.y1, q.m_fBaseX2 = s.x2, q.m_fBaseY2 = s.y2;
  if (m_fArcR > 0.0f) {
    q.m_nBaseKind = 1, q.m_fRadius = m_fArcR, q.m_fXc = m_fArcXc;
    *a = q.GetAlfa();
    // A left end a rounding hair beyond the circle's leftmost point has no
    // arcsine: it stands on that point.
    if ((s.x1 - m_fArcXc) / m_fArcR >= -1.0f) {
      *l = q.GetBaseLength();
    } else {
      const float right = (s.x2 - m_fArcXc) / m_fArcR;
      *l = m_fArcR * ((right > 1.0f ? 1.5707964f : std::asin(right)) + 1.5707964f);
    }
  } else {
    *a = q.GetAlfa();
    *l = q.GetBaseLength();
  }
}

float CTiaoFenFaBase::Get_MTheta(float alfa, float fai, float K) const {
  K = std::max(K, kTol);
  const float m = std::cos(alfa) + std::sin(alfa) * std::tan(fai) / K;
  return std::fabs(m) < kTol ? kTol : m;
}

float CTiaoFenFaBase::Get_TiaoN(size_t i, float K, float /*eLeft*/) const { return BaseNormal(i, K, true); }

namespace {
// The depths of the water standing on the ground over a slice's two top ends,
// summed, as the slice's loads measure the water in the ground below them.
float DepthsOverGround(const CSlipcalData& d, const Slice& s) {
  return StillWaterDepths(d, s.x1, s.yt1, s.x2, s.yt2, false);
}

// The weight of that water over the slice.
float WaterOverGround(const CSlipcalData& d, const Slice& s) {
  if (!d.m_bKaoLvShui) return 0.0f;
  return DepthsOverGround(d, s) * 0.5f * s.Width() * 10.0f;
}

// Under the dike and dam rules: the slice's pore water stands at the outside
// level, the still water's, its pressure at the base that level's head.
bool PoreWaterAtOutsideLevel(const Slice& s) { return s.hw > 0.0f && std::fabs(s.u - 10.0f * s.hw) <= 0.01f; }

// Under those rules: water at the slice's base, now or before a drawdown, or
// standing on its ground.
bool WaterAtBase(const Slice& s) {
  return s.u > 0.0f || s.Ur != 0.0f || s.Ub != 0.0f || s.Ew != 0.0f || s.Sy > 0.0f;
}
}  // namespace

int CTiaoFenFaBase::RecordPoreTakesStandingWater() const {
  if (SeaWallRecordTakesExcessPore(*this, *m_pData)) return 0;
  return DamRules() && (m_pData->m_nGongQi != 1 || m_pData->m_nGuiFan == 4);
}

int CTiaoFenFaBase::RecordShedsStandingWater() const {
  return LeavesStandingWater(*this, *m_pData) && !RecordPoreTakesStandingWater();
}

float CTiaoFenFaBase::StandingWaterPush(const Slice& s) const {
  // The base's pore force pushes the slice sideways with the standing water's
  // pressure too; the water pushes back on the ground it stands on, beyond the
  // part the record's horizontal load keeps. Without it a drowned slope's side
  // forces run into a pull of that water's whole push at the far end.
  const CSlipcalData& d = *m_pData;
  if (!RecordPoreTakesStandingWater() || !d.m_bKaoLvShui) return 0.0f;
  return DepthsOverGround(d, s) * 5.0f * (s.yt2 - s.yt1) - s.Pwx;
}

float CTiaoFenFaBase::BaseNormal(size_t i, float K, bool recordPore, const float* pore) const {
  if (m_vecTiao.empty()) return 0.0f;
  i = std::min(i, m_vecTiao.size() - 1);
  const Slice& s = m_vecTiao[i];
  K = std::max(K, kTol);
  float a, l;
  SliceBase(i, &a, &l);
  const float t = std::tan(s.fai), sa = std::sin(a), ca = std::cos(a);
  // Janbu's march stands on the pore water the factor's pass takes off the
  // base; in a drawdown by total stress that leaves the still water on the
  // ground, the pass's u b with that water's weight and pressure shed together
  // (the factor's normal). With no pore water at all the march rubbed on the
  // whole weight and water: a drowned slope's factor rose with the depth.
  // In the construction period the pass takes no pore water of that still
  // water: only its weight comes off (under effective stress it is off already).
  // Under the general rules by total stress, as in the construction period,
  // and the record's normal with it wherever the record's pore force holds
  // none of that water: the slice's forces are the factor's own, and on that
  // water's weight they ran away from it with the depth.
  const bool standing = recordPore ? RecordShedsStandingWater() : LeavesStandingWater(*this, *m_pData);
  const bool drawdown = standing && DrawdownLeavesStandingWater(*this, *m_pData);
  const float U = pore                ? *pore
                  : drawdown          ? PoreBelowStandingWater(s) * l
                                      : BasePoreForce(i, l, recordPore);
  const float W = BaseNormalLoad(s, recordPore);
  // The factor's normal holds the horizontal loads' and the seismic force's
  // share across the base, and the seepage force's; the record left them
  // out, and a dry slope under a strip load and an earthquake summed to
  // 1802 kN beside a resistance of 1772 kN.
  const float loads = recordPore && m_fArcR > 0.0f ? FactorNormalLoads(s, a, m_fArcYc, m_fArcR) : 0.0f;
  float N;
  if (m_nMethod == 0) {
    N = W * ca;
    // Under the general rules by effective stress the factor's ordinary normal
    // takes the base water off as u b cos a, not u l: with u l off the record's
    // normal every wet base was short by u l sin^2 a, and a drowned slope's
    // shears summed to 939 kN beside a resistance of 1082 kN.
    if (recordPore && !DamRules() && !m_pData->m_bZongYingLi && !drawdown)
      N += U - s.U * ca;
    // Under the dike and dam rules the record's pore force is the whole
    // pressure at the base, the water over the ground with it, where the
    // factor's normal stands on the weight buoyant below the outside level:
    // against u l the weight's share left a drowned base short by the water's
    // u l sin^2 a, most bases held at N = U, and a drowned slope's shears
    // summed to 822 kN beside a resistance of 1082 kN. Where the slice's water
    // stands still at that level its effective normal is the factor's own;
    // so where it seeps, the factor's normal taking off only the pressure in
    // excess of that level's (1058 kN beside 1077 kN as built).
    else if (recordPore && DamRules() && !standing && m_fArcR > 0.0f && (PoreWaterAtOutsideLevel(s) || WaterAtBase(s)))
      N = U + std::max(DamSliceForms(s, a, l, m_fArcXc, m_fArcYc, m_fArcR).Nord, 0.0f);
    N += loads;
  } else {
    const float floor = m_pData->m_DieDai.m_fXiShu;
    const float mTheta = Get_MTheta(a, s.fai, K);
    const float m = NormalDivisor(mTheta, floor);
    const float X = JanbuShearDifference(i);
    float B = W + X;
    // In the construction period of the rules that weigh the soil buoyant
    // below the outside level, the factor's base load is that weight less the
    // construction pore share in excess of the still water's, where the
    // record's weight is the whole slice's. On the whole weight a drowned
    // slope's shears summed to 1731 kN beside a resistance of 1152 kN. So in
    // their drawdown by total stress, which stands on the weight before it
    // (1206 kN beside 1866 kN), and under the sea wall rules, which take the
    // pore pressure in excess of the outside level off the base (1345 kN
    // beside 1152 kN).
    const CSlipcalData& d = *m_pData;
    const bool buoyantBase = d.m_nGuiFan == 4 || (d.IsBaPoGuiFan2() && (d.m_nGongQi == 1 ||
                                                                         (d.m_nGongQi == 2 && d.m_bZongYingLi)));
    // Janbu's base in their drawdown by total stress takes the pressure to
    // the outside level off even where the soil's water stands lower or is
    // gone, a dry base below that level included: on the record's weight a
    // flood soaking into a bank summed to 1980 kN beside a resistance of 2081.
    const bool belowLevel = m_nMethod == 2 && d.m_nGongQi == 2 && s.hw > 0.0f;
    if (recordPore && DamRules() && m_fArcR > 0.0f && buoyantBase && (WaterAtBase(s) || belowLevel))
      B = U * ca + DamSliceForms(s, a, l, m_fArcXc, m_fArcYc, m_fArcR).N + X;
    B += loads;
    if (mTheta < floor) {
      // Held at the floor the divisor is no longer the slice's own, and no
      // form of N balances the slice with the T beside it: the normal is
      // Bishop's, its base shear at the held divisor turned off the vertical.
      const float C = s.c * l + s.Jr - U * t + B * t;
      N = (B - sa * C / (K * m)) / ca;
    } else {
      // The slice's vertical balance with the shear its sides carry: N cos a +
      // (T + Jr / K) sin a = W + Xr - Xl, with T = (c l + (N - U) tan phi) / K.
      // Dividing the base's cohesion by m and cos a as well, as a closed form
      // of Bishop's divisor might suggest, would leave the slice out of balance
      // with the T stored beside it.
      N = (B - sa * (s.c * l + s.Jr - U * t) / K) / m;
    }
  }
  return std::max(N, U);  // a base never pulls
}

float CTiaoFenFaBase::BaseNormalLoad(const Slice& s, bool recordPore) const {
  const bool standing = recordPore ? RecordShedsStandingWater() : LeavesStandingWater(*this, *m_pData);
  // A drawdown leaves the soil as heavy as it stood under the higher water;
  // the water standing on the slope has fallen with the level.
  const int before = m_pData->NeedDrawdownWaterLine();
  float P = s.Vy - s.Pwy;
  if (standing) P -= s.Sy - s.Pwy;
  if (m_pData->m_bShuXiangDiZhen) P += s.Fv;
  // Under the dike and dam rules the record's pore force is the whole pressure
  // at the base, that of the water standing on the ground over the slice with
  // it. That water's weight on the slice and its pressure on the base are one
  // load: the base bears the weight too, beyond the part the vertical load
  // keeps (the outside water, under total stress). Its pressure alone would
  // hold a drowned base at no effective normal force, its shear at the cohesion.
  if (recordPore && RecordPoreTakesStandingWater())
    P += std::max(WaterOverGround(*m_pData, s) - (s.Sy - s.Pwy), 0.0f);
  return (before ? s.Wsb : s.Ws) + P;
}

int CTiaoFenFaBase::Cal_Janbu_E(float xc, float yc, float r, int slices, std::vector<float>& H,
                                std::vector<float>& E) {
  const CSlipcalData& d = *m_pData;
  // The arrays are sized by the circle's first evaluation; a walk cutting
  // more slices than that has nowhere to put them.
  const size_t n = static_cast<size_t>(std::max(slices, 0));
  H.resize(n + 1, 0.0f);
  E.resize(n + 1, 0.0f);
  H[0] = E[0] = 0.0f;
  m_janbuShearRate = {};
  m_janbuSliverSides.clear();
  if (n == 0) return 1;
  if (r <= 0.0f) {
    // No circle to cut: the factor's slices as they stand.
    const size_t held = std::min(n, m_vecTiao.size());
    for (size_t i = 0; i < held; ++i) JanbuSideForces(xc, yc, r, m_vecTiao[i], i, n, H, E);
    return 1;
  }
  // The side forces stand on the slices the circle cuts from the ground
  // itself, walked over every ground point and the circle's own breaks.
  m_arrFenJieX.assign(m_fPoXianX, m_fPoXianX + std::max(m_nPoXianNum, 0));
  AddFenJieDian(xc, yc, r);
  m_fFenJieXc = xc, m_fFenJieYc = yc, m_fFenJieR = r;
  int k = 0;
  for (size_t j = 0; j + 1 < m_arrFenJieX.size(); ++j) {
    const float x1 = m_arrFenJieX[j], x2 = m_arrFenJieX[j + 1];
    float a = 0, b = 0;
    if (Get_HuaMianDuan(xc, yc, r, x1, d.Get_XsY(x1, 1), x2, d.Get_XsY(x2, 0), &a, &b))
      Cal_Janbu_Duan(xc, yc, r, a, b, static_cast<int>(n), H, E, k);
  }
  return 1;
}

int CTiaoFenFaBase::Cal_Janbu_Duan(float xc, float yc, float r, float xa, float xb, int n, std::vector<float>& H,
                                   std::vector<float>& E, int& k) {
  // Only the boundaries the arrays and the factor's slices both hold take forces.
  const auto boundaries = [](const std::vector<float>& v) { return v.empty() ? size_t{0} : v.size() - 1; };
  const size_t last =
      std::min({static_cast<size_t>(std::max(n, 0)), m_vecTiao.size(), boundaries(H), boundaries(E)});
  const size_t first = static_cast<size_t>(std::max(k, 0));
  const bool ownCode = m_pData->m_nGuiFan == 8;
  const int cut = WalkArcPiece(xc, r, m_fTuTiaoKuan, xa, xb, [&](int i, float x1, float x2) {
    const size_t at = first + static_cast<size_t>(i);
    if (at >= last) return;
    // The factor's slices of a dump-site item carry the building-slope code's
    // earthquake force, which is not the item's.
    if (!ownCode && SameBits(m_vecTiao[at].x1, x1) && SameBits(m_vecTiao[at].x2, x2)) {
      // The factor's walk cut and loaded this very slice already.
      JanbuSideForces(xc, yc, r, m_vecTiao[at], at, last, H, E);
      return;
    }
    Slice s{};
    s.x1 = x1, s.y1 = LowerArcY(xc, yc, r, x1);
    s.x2 = x2, s.y2 = LowerArcY(xc, yc, r, x2);
    SliceAngles g{};
    FillSlice(*this, s, static_cast<int>(at), g, false, xc, yc, r, nullptr, nullptr, ownCode);
    JanbuSideForces(xc, yc, r, s, at, last, H, E);
  });
  k += cut;
  return cut > 0 ? 1 : 0;
}

void CTiaoFenFaBase::JanbuSideForces(float xc, float yc, float r, const Slice& s, size_t i, size_t n,
                                     std::vector<float>& H, std::vector<float>& E) {
  const CSlipcalData& d = *m_pData;
  const size_t j = i + 1;
  const float K = std::max(m_fK, kTol);
  const int rule = d.m_nJanbuTiaoJianLi;
  // Under total stress the base water force counts only where the code's rules keep it.
  // By total stress the pass of code 3 (and of the codes it works as code 3,
  // and of the dike code of 2013, which keep its forms) and of code 4 takes
  // the pore water off every base, in every period a run reaches, and the
  // march's base normal and friction take the same: with its friction alone
  // on it (code 3, the 2013 dike code) the thrust-line rule stood 1 % above
  // the same slope dry at its buoyant weight, with neither (code 4, the two
  // slope codes of the water and power industries) both marching rules 19 %
  // above it, while Bishop's stood at it.
  const bool passPore = d.m_bZongYingLi && (d.IsBaPoGuiFan2() || d.m_nGuiFan == 4);
  // In a drawdown the pass of code 3's forms stands each base on the soil's
  // weight and pore water before the drawdown, with the head above the
  // outside level as it now is, and drives the slice by its weight less the
  // still water below that level. The marching rules rubbed on the weight and
  // pore water after the drawdown (the thrust-line rule's normal on the
  // weight before it with the pore water after it), and the plain rule drove
  // the slices below the outside level by their whole weight: a slope drawn
  // down dry stood 16 % above the same slope in the steady period under the
  // line before the drawdown, where Bishop's stood at it.
  const bool drawdownForms = passPore && d.m_nGongQi == 2 && d.IsBaPoGuiFan2();
  const int keepWater = !d.m_bZongYingLi || d.IsDiFang13OrSL274() || passPore;
  // The older building-slope rules drive with the buoyant weight; a dumping
  // site run as the building-slope code keeps them by its flag.
  const int buoyantDrive = d.IsBianPo2002OrPaiTu();
  // Where the flow acts as a seepage force the factor's terms load every slice
  // with its buoyant weight and that force, the water outside acting through
  // the buoyancy alone; the side forces balance the same slices. Balanced with
  // the saturated weight and no seepage force, a drowned seeping slope stood
  // 11 % above the same soil dry at its buoyant weight. The dike and dam rules
  // reckon the flow by their pore pressures alone.
  const bool seepage = d.SeepageForceActs() && !DamRules();
  // A slice under still water standing on the ground balances as the factor
  // takes it, at its buoyant weight: with that water's weight in its drive and
  // friction and no term for its push, its side forces moved with the depth.
  const bool underWater = !seepage && !DamRules() && StandsUnderStillWater(d, s);
  const bool buoyantSlice = seepage || underWater;
  // Where the forms keep the still water standing on the ground in the
  // slice's weight, the factor's pass stands the base on the soil's weight but
  // drives a slice under that water by its buoyant weight, with the pore
  // water's push on a face it shares with a slice on which none stands. The
  // side forces balance the same slice: driven by the soil's saturated weight
  // they carried a load the factor has not, and a drowned slope's thrust-line
  // rule stood 8 % above Bishop's by total stress (0.4 % dry). A drawdown
  // keeps them as the steady period does, with which it stands.
  const bool standingWater = LeavesStandingWater(*this, d);
  const bool drawdownWater = DrawdownLeavesStandingWater(*this, d);
  const bool drivesBuoyant = standingWater && s.Sy > 0.0f && StillWaterInStrip(d, s.x1, s.x2);
  // Elsewhere the dike and dam rules' pass drives a slice by W - E + Ew (the
  // steady period; a drawdown or construction period whose record raises the
  // ground to the outside level or takes effective stresses): where its pore
  // water stands at the outside level, the still water's, that is its
  // buoyant weight. Driven by the saturated weight, the side forces balanced
  // a load the factor has not: a drowned slope's thrust-line rule stood 13 %
  // above its buoyant twin at every depth while Bishop's stood at it, the
  // other two rules 13 % below. A slice whose water stands above or below the
  // outside level keeps the saturated drive of the seeping soil.
  const bool damDrive = DamRules() && !standingWater;
  const bool stillDamSlice = damDrive && PoreWaterAtOutsideLevel(s);
  // Wherever the factor's pass drives every slice by W - E + Ew (the forms
  // that leave no water standing on the ground: the steady period, and the
  // construction period and the drawdown under the rules that weigh the soil
  // buoyant below the outside level) a slice whose water stands above the
  // outside level, in the soil or over its ground, has the water below that
  // level still all the same: Ew is the base water of the head above the
  // level, and the rest goes with the weight as in a still slice. Driven by
  // the saturated weight, the thrust line stood 0.2 % higher a millimetre
  // above the level than at it in the steady period (0.3 % lower with the
  // water over the ground), and about 1 % between one and two millimetres in
  // the construction period and the drawdown by total stress. The other two
  // rules, so driven where the pass takes its forms, stood a slope seeping to
  // a pool at its toe 0.5 % and 0.9 % above the factor's own drive (1.10525
  // and 1.11216 against 1.11047 and 1.12226 in the steady period).
  //
  // In those forms a slice whose line stands below the outside level, and
  // one whose water over the ground stands above it, the pass drives the same
  // way: with the saturated weight there, the thrust line stood 2.4 % higher
  // and the other two rules 4.2 % lower with the line a millimetre below the
  // level than at it, and those two 0.6 % higher with the line a millimetre
  // above it over the ground, where the general rules and Bishop's do not move.
  // The construction period of the rules that weigh the soil buoyant below
  // the outside level is one of them: driven there by their whole weight, the
  // slices whose water stands off the level stood the marching rules 3.9 %
  // lower with the line a millimetre above the level than at it, Bishop's
  // moving 0.01 %.
  const bool steadyForms = d.m_nGongQi == 0 || d.m_nGuiFan == 4 || (d.m_nGongQi == 2 && !d.m_bZongYingLi) ||
                           drawdownForms || (d.m_nGongQi == 1 && d.IsBaPoGuiFan2());
  const bool seepingDamSlice =
      damDrive && s.hw > 0.0f && !stillDamSlice && (steadyForms || (rule == 0 && s.u > 10.0f * s.hw));
  // Its side forces are the soil's alone; where a face is shared with a slice
  // on which no water stands, that slice's side force holds the pore water's
  // push on the face too: it is taken off while this slice balances, and put
  // on again for the slice beyond. The older building-slope rules' thrust-line
  // rule drives that slice by its buoyant weight, its side forces the soil's
  // alone as well: put on there, the push stood a partly drowned slope 1.4 to
  // 2.9 % below its buoyant twin.
  //
  // Under the general rules the thrust-line rule's side force of a slice in
  // the soil below that still water, with none on its ground, held the pore
  // water's push with the soil's, and the rule put the whole at a third of the
  // side's height, where the water's push acts at a third of its depth: a
  // partly drowned slope stood up to 3.6 % below its buoyant twin. Where the
  // slice's water line stands at the level of the water outside, the water in
  // it is still and it drives by its buoyant weight, as under the older rules;
  // the push then enters on neither side of the water's edge. So in every
  // rule: the marching rules, balancing those slices on their saturated
  // weight and whole normal, stood a slope whose line was level with the
  // pool in front up to 1.2 % above its buoyant twin, and moved 0.18 % between
  // rises a fifth of a millimetre apart as the slice behind the water's edge
  // held a rounding's film of water on its ground (buoyant) or none.
  const bool generalRules = !seepage && !DamRules() && !buoyantDrive && d.m_bKaoLvShui;
  float stillLevel = 0.0f;
  // The level and its half millimetre are the strips' own, read where the
  // ground begins: read far in front of the slope, a line lower there than at
  // the toe, in no slice, made the water in every slice a flow. Where the
  // engineer leaves the water outside the slope out, its weight and push are
  // in no slice, and the slices keep their pore water as it stands.
  const bool hasStillLevel = generalRules && d.m_bWaiCeJingShuiYa && StillLevelInSoil(d, &stillLevel);
  auto atStillLevel = [&](float y) { return hasStillLevel && AtStillLevel(y, stillLevel); };
  const bool stillSoil = !underWater && !drivesBuoyant && atStillLevel(d.Get_ShuiWeiXian_Y(s.x1, 1)) &&
                         atStillLevel(d.Get_ShuiWeiXian_Y(s.x2, 0));
  // Where the line stands off that level, the water below the level is still
  // all the same, held by the water outside: its share of the base water,
  // the pressure to the level at the base's ends, goes with the weight as in
  // a still slice, and only the head above the level drives the seeping
  // soil's side forces. Driven by the whole saturated weight, a line a
  // millimetre above the level stood the factor 0.9 % above the level line's.
  // By total stress the still water is the same water: it comes off the
  // drive and the sideways push, while the friction keeps the total normal.
  // Left in the side forces, a drowned soil without friction stood its plain
  // rule 1.3 % below the same slope dry at its buoyant weight, the marching
  // rules up to 0.7 % above it, where Bishop's stood at it.
  const float soilPore = d.m_bZongYingLi ? s.Ur : s.U;
  float stillBase = 0.0f;
  if (hasStillLevel && !stillSoil && !underWater && s.Sy == 0.0f) {
    const float h = std::max(stillLevel - s.y1, 0.0f) + std::max(stillLevel - s.y2, 0.0f);
    if (h > 0.0f) stillBase = std::min(5.0f * h * (s.x2 - s.x1), soilPore);
  }
  // A flow over the ground balances its still share as a still slice does,
  // the rest as it stands.
  const StillOnGround still = seepage || underWater || drivesBuoyant || (DamRules() && !standingWater)
                                  ? StillOnGround{}
                                  : FlowsStillShare(d, s, standingWater);
  float shore[2] = {0.0f, 0.0f};
  if ((underWater && !(buoyantDrive && rule == 0)) || drivesBuoyant ||
      (still.any && !(buoyantDrive && rule == 0 && !standingWater))) {
    const float level = still.any ? still.level : kNoLevel;
    ShoreDepths(d, s, shore, level);
    for (const int right : {0, 1}) {
      const float yw = std::min(d.Get_ShuiWeiXian_Y(right ? s.x2 : s.x1, right ? 0 : 1), level);
      if (atStillLevel(yw)) shore[right] = 0.0f;
    }
    for (float& h : shore) h = 5.0f * h * h;
  }
  if (shore[0] != 0.0f) E[j - 1] -= shore[0];
  if (shore[1] != 0.0f && m_nJanbuStage != 0) E[j] -= shore[1];
  // The base as the circle's own passes measure it: along the arc, its ends
  // a hair short of the circle's sides taken on them.
  float a = s.Alpha(), l = s.Length(), yb1 = s.y1, yb2 = s.y2;
  if (r > 0.0f) {
    float t1, t2;
    ArcSliceEnds(xc, r, s.x1, s.x2, &t1, &t2);
    a = 0.5f * (t1 + t2), l = r * (t2 - t1);
    yb1 = yc - r * std::cos(t1), yb2 = yc - r * std::cos(t2);
  }
  const float b = std::max(s.Width(), kTol), t = std::tan(s.faiJanbu);
  const float sa = std::sin(a), ta = std::tan(a);
  float ca = std::cos(a);
  const float m = Get_MTheta(a, s.faiJanbu, K);
  if (std::fabs(ca) < kTol) ca = ca < 0.0f ? -kTol : kTol;
  const float Wt = s.W;
  // The record's base water force leaves out the outside water standing on
  // the ground, which the weight holds.
  const float Ub = keepWater ? (d.m_bZongYingLi ? s.Ur : s.U) : 0.0f;
  const float Uv = keepWater && !d.m_bZongYingLi ? Ub + s.Pwy : Ub;  // vertical share of all the base water
  const float Wp = Wt - Uv;
  // The thrust-line rule drives with the whole weight, the water on the
  // ground included, and takes that water into its friction with it: taken
  // off there alone, a drowned slope stood 17 % above its buoyant twin.
  // Where the forms leave the water standing on the ground (the general rules
  // by total stress; the dike and dam rules' construction period and their
  // drawdown by total stress) the still water over the slice is in its weight
  // with no term for its push on the face: taken with the weight alone it
  // drove the side forces with the depth of the water, and a drowned slope's
  // factor rose with it. Its weight goes, as the factor's normal sheds it, and
  // the slice drives as in the steady period.
  const float Wp0 = Wt - Ub;
  const float Ws = drivesBuoyant   ? Wt - s.Ur - s.Sy
                   : stillDamSlice || seepingDamSlice ? Wt - s.Ur + s.Ew
                   : still.any && standingWater ? Wt - s.Sy - still.Ur
                   : still.any && buoyantDrive && rule == 0 ? Wt - s.U - still.Sy
                   : still.any     ? Wt - still.Ur - still.Sy
                   : stillSoil     ? Wt - soilPore
                   : stillBase > 0.0f ? Wt - stillBase
                   : standingWater ? Wt - s.Sy
                   : buoyantDrive  ? Wp0
                                               : Wt;
  // The coupled rule drives by that weight wherever the slice's water below
  // the outside level is still; the base water held still there pushes
  // across the base no side force.
  const bool stillDrive = stillDamSlice || seepingDamSlice || still.any || stillSoil || stillBase > 0.0f;
  const float stillBaseWater = stillDamSlice || seepingDamSlice ? s.Ur - s.Ew
                               : still.any                       ? still.Ur
                               : stillSoil                       ? soilPore
                                                                 : stillBase;
  // Of the water on the ground a still slice's friction sheds the still share.
  const float Wg0 = standingWater ? Wp0 - s.Sy : still.any ? Wp0 - still.Sy : Wp0;
  // The seepage force down its direction: its vertical part loads the slice
  // as its weight does, its horizontal one acts towards -x as the seismic
  // force does, at the base middle as in the factor's moments.
  const float Jv = seepage ? s.J * std::sin(s.thJ) : 0.0f, Jh = seepage ? s.J * std::cos(s.thJ) : 0.0f;
  const float Wb = s.W - s.U - s.Pwy + Jv;
  // Under the dike and dam rules the side forces take their friction on the
  // normal the factor's own pass stands the slice on, period by period, by
  // the pass's own forms: taking off only the water below the outside level
  // would let a seeping slope's side forces rub on pore water its own base
  // has shed, and lift its factor 1.7 % above the same slope's under the
  // general rules; a second copy of those forms left the march on another
  // water than the pass wherever one of them changed.
  auto passNormal = [&] { return DamSliceForms(s, a, l, xc, yc, r).N; };
  // The line of thrust at a third of each side's height above the base.
  const float hL = (s.yt1 - yb1) / 3.0f, hR = (s.yt2 - yb2) / 3.0f;
  // The side shear is read from the thrust line's slope and the change of
  // the normal force over the slice's width. Over a sliver a few millimetres
  // wide, cut where a level, a break or the crest falls just off a boundary,
  // those are a point's, and its side's height over its width (936 on a 2 mm
  // slice) feeds its shear back into its base normal: a slope whose layer
  // boundary stood 1 cm below the crest gave 2.658 where it gave 2.140 a
  // millimetre higher, and none between. A slice narrower than a tenth of
  // the slices asked for has no arm of its own: its shear changes across it
  // at its wider neighbour's rate, so that the factor goes over into the one
  // without it as it closes.
  //
  // A slice between one and two tenths wide goes over from the one form to
  // the other as it widens, its shear and rule 2's normal taken between them:
  // a hard switch at the tenth stepped the crest's twin by rule 1 from 2.305
  // with a 52 mm sliver to 2.137 with a 50 mm one (5.56 to 3.55 drowned by
  // total stress).
  const float sliverWidth = s.x2 - s.x1, tenth = 0.1f * m_fTuTiaoKuan;
  const JanbuShearRate rate = m_janbuShearRate;
  const bool sliver = i > 0 && rate.set && sliverWidth < tenth;
  const float ownArm = i > 0 && rate.set ? std::clamp((sliverWidth - tenth) / tenth, 0.0f, 1.0f) : 1.0f;
  const float sliverShear = ownArm < 1.0f ? rate.perMetre * sliverWidth : 0.0f;
  auto across = [ownArm](float byRate, float byArm) {
    return ownArm >= 1.0f ? byArm : ownArm <= 0.0f ? byRate : byRate + ownArm * (byArm - byRate);
  };
  if (rule == 0) {
    float dE;
    if (m_nJanbuStage == 0) {
      if (buoyantSlice)
        dE = (s.cJanbu * l * ca + (Wb + s.Ew) * t) / (ca * m * K) - Wb * ta - Jh;
      else
        dE = (s.cJanbu * l * ca + (DamRules() ? passNormal() : Wg0 + s.Ew) * t) /
                 (ca * m * K) -
             Ws * ta;
      E[j] = E[j - 1] + dE;
    } else {
      dE = E[j] - E[j - 1];
    }
    H[j] = across(H[j - 1] + sliverShear, E[j] * (hR - hL) / b + hL * dE / b);
  } else {
    // The seismic force's lever above the slice's right base corner; at the
    // base it acts at the base middle on the arc, below the chord's.
    const float yb = r > 0.0f ? yc - r * std::cos(a) : 0.5f * (s.y1 + s.y2);
    float lever = (d.m_bDZZhiXin ? s.yQ : yb) - yb2;
    if (lever < kTol) lever = 0.0f;
    float leverJ = yb - yb2;
    if (leverJ < kTol) leverJ = 0.0f;
    const float F = s.Q;
    // The moment of the horizontal body forces about the right base corner.
    const float Fa = F * lever + Jh * leverJ;
    if (m_nJanbuStage == 0 && rule == 1) {
      // The base normal the slice table reports, whose weight holds no
      // water standing on the ground: only the base water comes off it.
      // The dike and dam rules' record water is not the water this march
      // takes off the normal: the normal stands on the pass's own base water.
      // In the drawdown's forms the base's friction stands on the pass's
      // normal: the pore force is what takes the load this normal stands on
      // (the weight before the drawdown) down to it, and the base pushes
      // sideways by the slice's drive alone.
      const float load = drawdownForms ? BaseNormalLoad(s, false) : 0.0f;
      const float Ul = drawdownWater   ? PoreBelowStandingWater(s) * l
                       : drawdownForms ? (load - passNormal()) * l / b
                                       : Ub * l / b;
      const float N = passPore ? BaseNormal(i, K, false, &Ul) : BaseNormal(i, K, false);
      if (buoyantSlice) {
        // The effective normal of the buoyant slice, by the table's balance
        // with the seepage force's vertical part: the base water is part of
        // the buoyancy, and its push across the base drives no side force.
        float aN, lN;
        SliceBase(i, &aN, &lN);
        const float floor = d.m_DieDai.m_fXiShu, tN = std::tan(m_vecTiao[i].fai);
        const float mTheta = Get_MTheta(aN, m_vecTiao[i].fai, K), mN = NormalDivisor(mTheta, floor);
        // The seepage part goes through the normal's own form, as the weight
        // does: at a divisor held at the floor, turned off the vertical.
        const float share =
            mTheta < floor ? (Jv - std::sin(aN) * Jv * tN / (K * mN)) / std::cos(aN) : Jv / mN;
        const float Ne = std::max(N - Ul + share, 0.0f);
        E[j] = E[j - 1] + (s.cJanbu * b + Ne * ca * t) / K - Ne * sa - Jh;
      } else {
        // A slice driven by its buoyant weight pushes sideways by its base's
        // effective normal alone: the base water's push is in the buoyancy.
        const float Nh = drivesBuoyant   ? N - s.Ur * l / b
                         : drawdownForms ? N - (load - Ws) * l / b
                         : stillDrive    ? N - stillBaseWater * l / b
                                         : N;
        E[j] = E[j - 1] + (s.cJanbu * b + (N - Ul) * ca * t) / K - Nh * sa;
      }
    }
    if (rule == 1) {
      H[j] = across(H[j - 1] + sliverShear, (ta - hL / b) * E[j - 1] + hR * E[j] / b + Fa / b);
    } else {
      // The horizontal balance with the shear difference of the slice's
      // vertical one solved for E on the right side: E = C + B (H - Hl), H
      // being the moment balance's shear on the right side, linear in E.
      const float A = 1.0f / (ca * m * K), B = A * t - ta;
      // Where the still water stands on the ground, the friction on the
      // factor's own normal and the drive without that water, as rule 0's
      // (elsewhere than in a drawdown the weight without it, which under
      // effective stress is off with the base water already).
      auto balanceC = [&] {
        return buoyantSlice    ? A * (s.cJanbu * b + Wb * t) + E[j - 1] - F - Jh - Wb * ta
               : drawdownForms ? A * (s.cJanbu * b + passNormal() * t) + E[j - 1] - F - Ws * ta
               : drawdownWater ? A * (s.cJanbu * b + (Wt - s.u * b) * t) + E[j - 1] - F - Ws * ta
               : standingWater ? A * (s.cJanbu * b + (Wp - s.Sy + s.Pwy) * t) + E[j - 1] - F - Ws * ta
                               : A * (s.cJanbu * b + Wp * t) + E[j - 1] - F -
                                   (stillDrive ? Ws : Wt) * ta;
      };
      const auto armShear = [&](float Ej) { return (ta - hL / b) * E[j - 1] + hR * Ej / b + Fa / b; };
      if (m_nJanbuStage == 0) {
        const float C = balanceC();
        const float D = (hL / b - ta) * E[j - 1] - Fa / b + H[j - 1];
        float den = 1.0f - hR * B / b;
        if (std::fabs(den) < kTol) den = den < 0.0f ? -kTol : kTol;
        // Both forms keep the force balance E = C + B (H - Hl), and so does
        // any share between them.
        const float byArm = (C - D * B) / den;
        E[j] = across(C + B * sliverShear, byArm);
        H[j] = across(H[j - 1] + sliverShear, armShear(byArm));
      } else if (ownArm > 0.0f && ownArm < 1.0f) {
        // A slice going over between the forms holds on its right side a
        // share of its arm's normal, the rest the rate's: its shear is the
        // arm's on that share, as the first pass found it. Read by the arm
        // off the whole normal, the closing pass lost up to half of the shear
        // it was found with (5.5 of 11.5 kN on a crest slice 75 mm wide), and
        // the side forces the simplified factor closes with no longer held
        // the slice.
        const float byRate = 1.0f - ownArm;
        H[j] = byRate * (H[j - 1] + sliverShear) + ownArm * ((ta - hL / b) * E[j - 1] + Fa / b) +
               hR * (E[j] - byRate * (balanceC() + B * sliverShear)) / b;
      } else {
        H[j] = across(H[j - 1] + sliverShear, armShear(E[j]));
      }
    }
  }
  if (!sliver) m_janbuShearRate = {(H[j] - H[j - 1]) / b, true};
  if (sliver && j < n) m_janbuSliverSides.push_back({j, sliverWidth, yb1 + hL, 0.5f * (yb1 + yb2), yb2, s.yt2});
  if (shore[0] != 0.0f) E[j - 1] += shore[0];
  if (shore[1] != 0.0f) E[j] += shore[1];
  // The forces close where the mass ends. A sliver ending it goes over, as
  // it narrows, to closing with the slice before it, as it does once it is
  // too narrow to be cut: closed across the sliver alone, the forces on its
  // left side moved the plain rule 0.17 % as a layer's cut a millimetre off
  // the circle's end came and went.
  if (j == n) {
    if (sliver) {
      const float own = std::max(sliverWidth, 0.0f) / tenth;
      H[j - 1] *= own;
      if (m_nJanbuStage == 0) E[j - 1] *= own;
    }
    H[j] = E[j] = 0.0f;
  }
}

// The engineer is told at once, while the calculation goes on with the last pass's factor.
void CTiaoFenFaBase::TellUnsettled(int passes) const {
  tell_error1(0, "注意：迭代%d次仍未达到1/100的精度 !", passes);
}

float CTiaoFenFaBase::JanbuIteration(float xc, float yc, float r, float K0, FILE* out) {
  // The interslice pass and the evaluation alternate; both the forces and the
  // factor are relaxed (golden section) so that the pair settles instead of swinging.
  const size_t n = m_vecTiao.size();
  std::vector<float> A, B;
  // The side forces are the call's alone: whatever way it ends, they go with it.
  struct Release {
    CTiaoFenFaBase& e;
    ~Release() {
      std::vector<float>().swap(e.m_pJanbuE);
      std::vector<float>().swap(e.m_pJanbuX);
    }
  } release{*this};
  m_fK = K0;
  try {
    m_pJanbuE.assign(n + 1, 0.0f);
    m_pJanbuX.assign(n + 1, 0.0f);
    A.assign(n + 1, 0.0f);
    B.assign(n + 1, 0.0f);
  } catch (const std::bad_alloc&) {
    // Without room for the interslice forces the circle still has the
    // ordinary method's factor, and the engineer is told which it is.
    m_fpOut = out;
    m_bConverged = 1;
    tell_error(0, "JianBu法申请数组时内存不足, 安全系数按瑞典条分法取值!");
    return K0;
  }
  float K = K0;
  m_bConverged = 0;
  const int passes = std::max(m_nMaxPasses, 1);
  auto settled = [&](float k) { return std::fabs(k - m_fK) < 0.01f * k || std::fabs(k - m_fK) < 0.01f; };
  const int marching = m_pData->m_nJanbuTiaoJianLi == 1 || m_pData->m_nJanbuTiaoJianLi == 2;
  // Side forces beyond ten times the whole mass's weight are more than the
  // mass can carry: a march that reaches them has run away, and a factor it
  // may still settle on (the 1/100 test sees only the factor) is not the slope's.
  float weight = 0.0f;
  for (const Slice& s : m_vecTiao) weight += std::fabs(s.W);
  auto runaway = [&]() {
    for (size_t j = 0; j < A.size() && j < B.size(); ++j)
      if (!std::isfinite(A[j]) || !std::isfinite(B[j]) || std::fabs(A[j]) > 10.0f * weight ||
          std::fabs(B[j]) > 10.0f * weight)
        return true;
    return false;
  };
  bool ranAway = false, wildAtMark = false;
  for (int i = 1; i <= passes; ++i) {
    m_nIterations = i;
    m_nJanbuStage = 0;
    Cal_Janbu_E(xc, yc, r, static_cast<int>(n), A, B);
    const bool wild = marching && runaway();
    if (wild && K0 < kNoResult) {
      ranAway = true;
      break;
    }
    // A mass the ordinary method finds without sliding may throw such forces
    // and still stay without sliding: that is the circle's answer, nothing to
    // warn of. Only a factor they would carry it to is none of the slope's.
    std::vector<float> keptE, keptX;
    if (wild) keptE = m_pJanbuE, keptX = m_pJanbuX;
    for (size_t j = 0; j <= n; ++j) {
      // Simplified: the factor is found without the interslice shear; it is added once, below.
      m_pJanbuE[j] = m_pData->m_bJanbuJianHua ? 0.0f : 0.618f * A[j] + 0.382f * m_pJanbuE[j];
      m_pJanbuX[j] = B[j];
    }
    m_nJanbuStage = m_pData->m_bJanbuJianHua ? 0 : 1;
    K = Cal_K(xc, yc, r);
    if (wild && !(K >= kNoResult && settled(K))) {
      m_pJanbuE.swap(keptE), m_pJanbuX.swap(keptX);
      ranAway = true;
      break;
    }
    wildAtMark = wildAtMark || wild;
    if (settled(K)) {
      m_bConverged = 1;
      break;
    }
    m_fK = 0.382f * m_fK + 0.618f * K;
  }
  if (m_pData->m_bJanbuJianHua) {
    // The closing pass: the shear of the forces found, then the factor with it.
    m_nJanbuStage = 1;
    Cal_Janbu_E(xc, yc, r, static_cast<int>(n), A, B);
    for (size_t j = 0; j <= n; ++j) {
      m_pJanbuE[j] = 0.618f * A[j] + 0.382f * m_pJanbuE[j];
      m_pJanbuX[j] = B[j];
    }
    K = Cal_K(xc, yc, r);
    m_fK = 0.382f * m_fK + 0.618f * K;
    // The shear left out of the passes is the one that would carry it off the mark.
    if (wildAtMark && K < kNoResult) ranAway = true;
  }
  // The forces the factor stands on must be ones the mass can carry. On a
  // slice narrow beside its height the march's thrust-line arm, the side's
  // height over the slice's width, feeds the shear back into the base normal
  // faster than the passes damp it: the passes climb, and the 1/100 test may
  // settle on a factor whose side forces outweigh the whole mass (a slope
  // partly drowned to 4 m whose water's edge leaves a 0.32 m slice reported
  // 11.07 where Bishop's gives 1.85, its shear there twice the mass's weight).
  // That is no factor of the slope. The plain rule, which does not march,
  // reads its shear off the same arm and may stop on such forces too (a
  // circle of a layered slope at 58.82 where Bishop's gives 4.34): no factor
  // of the slope either.
  bool outweighs = false;
  if (K < kNoResult) {
    for (size_t j = 0; j < m_pJanbuE.size() && j < m_pJanbuX.size(); ++j)
      if (std::fabs(m_pJanbuE[j]) > weight || std::fabs(m_pJanbuX[j]) > weight) outweighs = true;
  }
  // A sliver's shear is its neighbour's rate, not its own moments': where its
  // moments about its base's middle, from its left side's thrust line, put
  // the right side's above the ground or below the base, the forces are not
  // the sliver's either, once the shear that would bring the line back onto
  // the side is more than the whole mass weighs (on a side a few centimetres
  // high at the crest, where the forces are a few kN, the line is anywhere
  // and means nothing). A circle of a layered slope whose end left two
  // slivers beyond a 0.26 m slice stood at 10.56 so, where Bishop's gives
  // 4.34: its sliver's right side pulled 262 kN with the thrust line 6 m above
  // the ground, which would need 80 000 kN of shear on a 9 210 kN mass.
  bool offTheSide = false;
  if (K < kNoResult) {
    for (const JanbuSliverSide& f : m_janbuSliverSides) {
      if (f.j == 0 || f.j >= m_pJanbuE.size() || f.j >= m_pJanbuX.size()) continue;
      const float EL = m_pJanbuX[f.j - 1], ER = m_pJanbuX[f.j];
      // The right side's moment about the base's middle, and what of it no
      // line of thrust on that side carries.
      const float M = (f.yL - f.ym) * EL + 0.5f * f.b * (m_pJanbuE[f.j - 1] + m_pJanbuE[f.j]);
      const float low = M - ER * (f.yb - f.ym), high = M - ER * (f.yt - f.ym);
      const float misfit = (low > 0.0f) == (high > 0.0f) ? std::min(std::fabs(low), std::fabs(high)) : 0.0f;
      const bool off = !std::isfinite(misfit) || 2.0f * misfit > weight * std::max(f.b, kTol);
      offTheSide = offTheSide || off;
    }
  }
  outweighs = outweighs || offTheSide;
  m_fpOut = out;
  // The rules that read the side shear from differences of the normal forces
  // over the slice width gain with every thinner slice: on thin slices their
  // march may never settle, or settle on the no-sliding mark. What they reach
  // without settling, or a mark in place of the factor the ordinary method
  // found, is no factor of the slope: the circle has none, and the engineer
  // is told. A circle already at the mark by the ordinary method has nothing
  // to slide, whatever the march.
  if (outweighs ||
      (marching && (ranAway || !m_bConverged || !std::isfinite(K) || (K >= kNoResult && K0 < kNoResult)))) {
    m_bConverged = 0;
    if (out) Cal_K(xc, yc, r);
    TellUnsettled(passes);
    return kNoResult;
  }
  if (out) {
    // The factor the book states: the tables are written once, with the forces reached.
    K = Cal_K(xc, yc, r);
  }
  // A factor that is no number is none: the circle is left at the mark, and
  // the engineer is told as of any iteration that did not settle. Left
  // unsettled at the mark, the circle has no factor either: the ordinary
  // method's is not the one the iteration was asked for.
  const bool number = std::isfinite(K);
  if (!number) m_bConverged = 0;
  if (!m_bConverged) TellUnsettled(passes);
  return number ? K : kNoSliding;
}

bool CTiaoFenFaBase::TurnsAwayShallowArc(float xc, float yc, float r) const {
  // The target decides, not the caller: the circle a search kept is the same
  // circle when the book or the slice query weighs it again, and a given
  // circle is the engineer's even where it cuts off only a thin skin. The
  // depth is the slope's own measure, the one the least sagitta is set against.
  const int t = m_pData->m_nYuanHuMuBiao;
  return (t == 0 || t == 1 || t == 3 || t == 4) && m_pData->IsYuanHuTaiQian(xc, yc, r);
}

float CTiaoFenFaBase::Cal_AQXS(float xc, float yc, float r) {
  std::vector<std::pair<float, float>>& pieces = m_arcPieces;
  if (TurnsAwayShallowArc(xc, yc, r)) return kRejected;
  BeginSurface();
  ClearTiaoDi();
  // With a book the records are this circle's or none: a way out that writes
  // no rows (no slices, no room for Janbu's side forces) leaves none.
  if (m_fpOut) {
    m_vecTuTiao.clear();
    m_bTuTiaoDrawdown = m_pData->NeedDrawdownWaterLine();
  }
  // The surface has begun: its first pass cuts at breaks built afresh, not at
  // those the same circle's last evaluation kept.
  ArcPieces(xc, yc, r, pieces);
  // The circle's slices take the storage of the last circle's.
  m_vecTiao.clear();
  m_fDuanLi1 = m_fDuanLi2 = 0.0f;
  m_fArcXc = xc, m_fArcYc = yc, m_fArcR = r;
  BuildArcSlices(xc, yc, r, pieces, m_vecTiao);
  m_bSlicesUnworked = true;
  m_pJanbuE.clear();
  m_pJanbuX.clear();
  m_nIterations = 0;
  m_bConverged = 1;
  // A circle without slices is evaluated all the same: its passes find
  // nothing sliding, and the sums they leave are this circle's, not the
  // circle's before.
  // A method the engine does not know is taken for Janbu's, as the iteration
  // of the last choice; the engine's own value comes back at the end.
  const int chosen = m_nMethod, method = chosen == 0 || chosen == 1 ? chosen : 2;
  struct Restore {
    int& m;
    int v;
    ~Restore() { m = v; }
  } restore{m_nMethod, chosen};
  // An iterated method writes no tables while it iterates, only at the factor it reaches.
  FILE* out = m_fpOut;
  if (method != 0) m_fpOut = nullptr;
  m_nMethod = 0;
  const float K0 = Cal_K(xc, yc, r);
  if (method == 0) return K0;
  // The engine ends its first pass as it made it, by the ordinary method.
  EndFirstPass();
  m_nMethod = method;
  if (method == 1) {
    m_fK = K0;
    float K = K0;
    m_bConverged = 0;
    for (int i = 1; i <= std::max(m_nMaxPasses, 1); ++i) {
      K = Cal_K(xc, yc, r);
      const float d = std::fabs(K - m_fK);
      m_fK = K;
      m_nIterations = i;
      if (d < 0.01f * K || d < 0.01f) {
        m_bConverged = 1;
        break;
      }
    }
    m_fpOut = out;
    if (out) Cal_K(xc, yc, r);
    if (!m_bConverged) TellUnsettled(std::max(m_nMaxPasses, 1));
    return K;
  }
  return JanbuIteration(xc, yc, r, K0, out);
}

}  // namespace slipcal
