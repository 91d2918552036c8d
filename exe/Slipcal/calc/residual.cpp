// Block-transfer residual thrust along the given slip surface, the factor at
// which it vanishes, and back-analysis of strength.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/SlipcalCalc.h"
#include "calc/plane_engine.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"

namespace slipcal {

namespace {
constexpr float kDeg = 57.2957763671875f;
constexpr float kPi = 3.14159265f;

}  // namespace

void CTiaoFenFaBase::GetYuanHuJiao(float xl, float xr, float xc, float r, float* a1, float* a2) {
  const float q1 = (xl - xc) / r, q2 = (xr - xc) / r;
  *a1 = q1 < -0.99999f ? -kPi / 2 : std::asin(std::min(q1, 1.0f));
  *a2 = q2 > 0.99999f ? kPi / 2 : std::asin(std::max(q2, -1.0f));
}

float CTiaoFenFaBase::Get_TiaoDiYingLi(const CWDTuTiaoLi& rec, int /*i*/, float /*x*/, float /*y*/, float l,
                                       float alpha) const {
  if (l <= 0.00001f) return 0.0f;
  const float Fv = m_pData->m_bShuXiangDiZhen ? rec.v[14] : 0.0f;
  const float sigma = std::cos(alpha) * (rec.v[0] + rec.v[6] + Fv) / l;
  return sigma < 0.00001f ? 0.0f : sigma;
}

bool CTiaoFenFaBase::SameKuaiCanShu(float c, float fai, float jiao) {
  const bool same = !m_bDiYiKuai && std::fabs(c - m_fKuaiC) < 0.001f && std::fabs(fai - m_fKuaiFai) < 0.001f &&
                    std::fabs(jiao - m_fKuaiJiao) < 0.001f;
  m_bDiYiKuai = 0;
  m_fKuaiC = c, m_fKuaiFai = fai, m_fKuaiJiao = jiao;
  return same;
}

int CTiaoFenFaBase::Cal_XiaHuaLi_YuanHu(float xc, float yc, float r, float a1, float a2, float K, float angleIn,
                                        float Pin, float* angle, float* P) {
  *angle = angleIn, *P = Pin;
  CSlipcalData& d = *m_pData;
  const float x1 = xc + r * std::cos(a1), x2 = xc + r * std::cos(a2);
  // The engine's own ground line, framed as far out as its circles' slices
  // are: the sketch's shorter profile would cut an arc reaching past it
  // into one piece more.
  m_arrFenJieX.assign(m_fPoXianX, m_fPoXianX + std::clamp(m_nPoXianNum, 0, 200));
  AddFenJieDian(xc, yc, r);
  AddFenJieX(x1);
  AddFenJieX(x2);
  // A circle evaluated before on this engine leaves its reinforcement and end
  // sums behind; the arc's blocks are a walk of their own.
  m_bDiYiKuai = 1;
  m_fJinDaiFaXiang = m_fDuanLi1 = m_fDuanLi2 = 0.0f;
  const std::vector<float> breaks = m_arrFenJieX;
  for (size_t j = breaks.size() - 1; j >= 1; --j) {
    const float xj = breaks[j - 1], xk = breaks[j];
    if (xj > x2 + 0.001f || xk > x2 + 0.001f || xj < x1 - 0.001f || xk < x1 - 0.001f) continue;
    float xa = 0, xb = 0;
    if (!Get_HuaMianDuan(xc, yc, r, xj, d.Get_XsY(xj, 1), xk, d.Get_XsY(xk, 0), &xa, &xb)) continue;
    Cal_XiaHuaLi_Kuai(xc, yc, r, xa, xb, K, *angle, *P, angle, P);
  }
  return 1;
}

int CTiaoFenFaBase::Cal_XiaHuaLi_Kuai(float xc, float yc, float r, float xa, float xb, float K, float angleIn,
                                      float Pin, float* angle, float* P) {
  CSlipcalData& d = *m_pData;
  *angle = angleIn, *P = Pin;
  // An arc's slices under the dump-site code are worked as under the
  // building-slope code, as a circle's are: the data answers as for that code
  // (its earthquake force with that code's edition, the seepage force at its
  // own direction) while the dump-site flag stays set.
  struct WorkedAsCode {
    CSlipcalData& d;
    const int was;
    explicit WorkedAsCode(CSlipcalData& data) : d(data), was(data.m_nGuiFan) {
      if (was == 8) d.m_nGuiFan = 5;
    }
    ~WorkedAsCode() { d.m_nGuiFan = was; }
  } code(d);
  // Where the flow acts as a seepage force every slice drives with its
  // buoyant weight, and that is also all the still water outside does to it:
  // its weight on the ground and its push on the face, taken besides, lifted
  // a drowned arc twice. Under total stresses the saturated weight and the
  // outside water hold what the flow does, and a seepage force beside them
  // counted it twice; the book then states none, as the drive takes none.
  const bool buoyant = d.SeepageForceActs();
  if (m_pSGT)
    m_pSGT->Draw_Line(xa * 1000.0f, (yc - std::sqrt(std::max(r * r - (xa - xc) * (xa - xc), 0.0f))) * 1000.0f,
                      xa * 1000.0f, d.Get_XsY(xa, 1) * 1000.0f);
  const int model = d.m_nAnQuanFangFa;
  const float width = std::max(m_fTuTiaoKuan, 0.01f);
  const float m = model == 1 ? 1.0f : K;
  auto drive = [&](float v) { return v > 0.0f ? m * v : v; };
  const int code5 = d.m_nGuiFan == 5, totalPressure = d.IsJianZhuBianPo2013();
  // Any width beyond a whole number of slices takes one slice more.
  const int ns = std::max(1, static_cast<int>(std::ceil((xb - xa) / width)));
  const float w = (xb - xa) / ns;
  for (int i = ns - 1; i >= 0; --i) {
    const float xl = xa + w * i, xr = i == ns - 1 ? xb : xa + w * (i + 1), xm = 0.5f * (xl + xr);
    float a1 = 0, a2 = 0;
    GetYuanHuJiao(xl, xr, xc, r, &a1, &a2);
    const float alpha = std::asin(std::clamp((xm - xc) / r, -1.0f, 1.0f));
    const float l = r * (a2 - a1), ym = yc + r * std::sin(alpha + 1.5f * kPi);
    // The loads are the slice engine's, as for a circle's slices, so a kind
    // answering them its own way loads the block the same way.
    CWDTuTiaoLi rec;
    const float b1 = a1 + 1.5f * kPi, b2 = a2 + 1.5f * kPi;
    GetTuTiaoHeZai(xc, yc, r, b1, b2, &rec);
    const float W = rec.v[0], Q = rec.v[2], thJ = rec.v[4], Py = rec.v[6];
    const float U = d.m_bZongYingLi ? 0.0f : rec.v[1];
    // Still water standing on a slice that drives by its saturated weight
    // makes only its buoyancy, as on a straight block's strip: its weight and
    // push leave the slice, the soil under it drives by its weight less its
    // base water, and under total stresses the base keeps the soil's weight.
    // The still water inside the ground alike, whether or not any stands on
    // the slice's ground.
    const bool still = StillWaterInStrip(d, xl, xr, true);
    const bool standing =
        !buoyant && (StillWaterStandsOverGround(d, rec, xl, d.Get_XsY(xl, 1), xr, d.Get_XsY(xr, 0)) || still);
    // Where the water line stands off the level outside, the water below the
    // still water in front of the slope is still all the same, as on a
    // straight block's strip: the soil there drives by its weight less that
    // part of its base water.
    const float share = StillShareOfBaseWater(d, xc + r * std::cos(b1), yc + r * std::sin(b1),
                                              xc + r * std::cos(b2), yc + r * std::sin(b2), true);
    const float Us = buoyant ? 0.0f : rec.v[1] * share;
    const bool waterOut = buoyant || standing;
    const float PyD = waterOut ? Py - rec.v[12] : Py;
    const float Qv = d.m_bShuXiangDiZhen ? rec.v[14] : 0.0f;
    // Only the surcharge presses the base: the outside water standing on the
    // ground reaches it as pore pressure instead.
    float Sh = 0, Sv = 0, Se = 0;
    d.GetChaoZaiLi(xc + r * std::cos(b1), yc + r * std::sin(b1), xc + r * std::cos(b2), yc + r * std::sin(b2), &Sh,
                   &Sv, &Se);
    // A load pointing into the slope holds the mass back as much as one
    // pointing out drives it (0 - v keeps an unloaded slice's 0 unsigned).
    const float PxD = 0.0f - (waterOut ? rec.v[5] - rec.v[11] : rec.v[5]);
    const float ca = std::cos(alpha), sa = std::sin(alpha);
    float c = m_fGuDingC, fai = m_fGuDingFai;
    if (!m_bGuDingCFai) {
      // The soil's pair at the base middle, asked apart: a block's own
      // strength is the segment's, handed to the engine, never the point query's.
      d.m_fSigma = Get_TiaoDiYingLi(rec, i, xm, ym, l, alpha);
      c = GetC(xm, ym);
      fai = GetFai(xm, ym);
      d.m_fSigma = 0.0f;
    }
    float Pt = 0, Pn = 0;
    Cal_TiaoJinDaiLi(xc, yc, r, b1, b2, &Pt, &Pn);
    // A negative thrust is passed on only between slices of one strength and
    // one inclination: there it is a pull within one body; anywhere else the
    // blocks part.
    if (!SameKuaiCanShu(c, fai, alpha) && *P < 0.0f) *P = 0.0f;
    // The flow's force on the whole base water, as on a straight block's strip.
    const float J = std::max(rec.v[3], 0.0f), Jd = d.m_bZongYingLi ? 0.0f : J;
    // Still water closes with the slice's sides on the buoyancy of its soil,
    // as on a straight block's strip.
    auto onBase = [&](float u, float us) { return BaseWaterNormal(u, ca, still, us); };
    const float B = totalPressure ? onBase(U, d.m_bZongYingLi ? 0.0f : Us) : U;
    const float beta = alpha - *angle;
    float N = totalPressure ? ca * (W + Qv + Sv) - B : (W + Qv + Sv - B) * ca;
    // The horizontal seismic force only drives an arc's slice; the base
    // reaction takes the extra force and the thrust alone.
    N = N - sa * PxD - std::sin(beta) * *P;
    // Design code 5 turns the seepage force to its own direction; elsewhere
    // it drives along the base.
    if (code5) N += std::sin(thJ - alpha) * Jd;
    if (Pn > 0.0f) N += Pn;
    const float F = std::max(std::tan(fai / kDeg) * N, 0.0f);
    const float Wd = buoyant ? W - U : standing ? W - rec.v[1] : W - Us;
    const float S = (Jd > 0.0f ? m : 1.0f) * (code5 ? Jd * std::cos(thJ - alpha) : Jd) + drive(Q) + drive(ca * PxD) +
                    drive(sa * Wd) + drive(sa * PyD) + drive(sa * Qv) - std::max(Pt, 0.0f) + std::cos(beta) * *P;
    const float resist = model == 1 ? (c * l + F) / K : c * l + F;
    const float E = S - resist;
    // The water the drive took off, the loads and the seepage force as it
    // took them, as a straight block's strip states them.
    const float Ushown = standing ? rec.v[1] : Us;
    const float Bshown = !d.m_bZongYingLi ? B : totalPressure ? onBase(Ushown, Us) : Ushown;
    if (m_fpOut)
      WriteStripLines(m_fpOut,
                      {xl, xr, *P, *angle, c, fai, W, PxD, PyD, Pt, Jd, 0, Bshown, Q, Qv, l, S, N, F, c * l, E, alpha});
    *P = E;
    *angle = alpha;
  }
  return 1;
}

CShengYuXiaHuaLi::CShengYuXiaHuaLi(CSlipcalData* data) : m_pData(data) {
  if (!data) return;
  m_pXiaHuaLi = MakePlaneEngine(data).release();
  m_pTiaoFenFa = MakeEngine(data).release();
  if (m_pTiaoFenFa) m_pTiaoFenFa->m_fTuTiaoKuan = std::max(data->m_fHuTuTiaoKuan, 0.01f);
}

CShengYuXiaHuaLi::~CShengYuXiaHuaLi() {
  delete m_pXiaHuaLi;
  EnginePtr ends(m_pTiaoFenFa);
}

float CShengYuXiaHuaLi::Cal(float* angle) {
  *angle = 0.0f;
  if (!m_pData || !m_pXiaHuaLi || !m_pTiaoFenFa) return 0.0f;
  CSlipcalData& d = *m_pData;
  const int n = std::clamp(d.m_nHuaMianXianShu, 0, CSlipcalData::kMaxSegments);
  if (n == 0) return 0.0f;
  CXiaHuaLiBase& plane = *m_pXiaHuaLi;
  CTiaoFenFaBase& slices = *m_pTiaoFenFa;
  plane.m_fpOut = slices.m_fpOut = m_fpOut;
  plane.m_pSGT = slices.m_pSGT = m_pSGT;
  std::vector<float> px(n + 1), py(n + 1);
  px[0] = d.m_fHuaMianX0;
  py[0] = d.m_fHuaMianY0;
  for (int i = 0; i < n; ++i) {
    px[i + 1] = px[i] + d.m_HuaMianXian[i].m_fDx;
    py[i + 1] = py[i] + d.m_HuaMianXian[i].m_fDy;
  }
  const float K = d.m_fShengYuK;
  float P = 0.0f, thetaP = 0.0f;
  // The top block first: each passes what is left of its thrust to the one below.
  for (int seg = n - 1; seg >= 0; --seg) {
    const CWDHuaMianXianDuan& hs = d.m_HuaMianXian[seg];
    const float ax = px[seg], ay = py[seg], bx = px[seg + 1], by = py[seg + 1];
    // A segment with a sagitta is an arc sagging below its chord.
    const int arc = hs.m_fShiGao >= 0.001f;
    if (m_fpOut) {
      const char* stars = "*********************************************\n";
      fprintf(m_fpOut, "%s*    第 %d 块滑体(%s滑动面)\n%s", stars, n - seg, arc ? "圆弧" : "直线", stars);
    }
    if (arc) {
      // The slice engine takes the segment's own strength when it has one.
      slices.m_bGuDingCFai = hs.m_bQiangDu, slices.m_fGuDingC = hs.m_fC, slices.m_fGuDingFai = hs.m_fFai;
      float xc = 0, yc = 0;
      Get_YuanXin_From_ShiGao(ax, ay, bx, by, hs.m_fShiGao, xc, yc);
      const float r = get_dist(xc, yc, ax, ay);
      // The arc's ends as directions from its centre, the end's past the start's.
      const float a1 = get_line_angle(xc, yc, ax, ay);
      float a2 = get_line_angle(xc, yc, bx, by);
      if (a2 < a1) a2 += 2.0f * kPi;
      slices.Cal_XiaHuaLi_YuanHu(xc, yc, r, a1, a2, K, thetaP, P, &thetaP, &P);
      continue;
    }
    // The straight engine takes the segment's own strength when it has one.
    plane.m_bGuDingCFai = hs.m_bQiangDu, plane.m_fGuDingC = hs.m_fC, plane.m_fGuDingFai = hs.m_fFai;
    plane.Cal_XiaHuaLi_ZhiXian(ax, ay, bx, by, K, thetaP, P, &thetaP, &P);
  }
  *angle = thetaP;
  return P;
}

namespace {
float ShengYuXiaHuaLi(CSlipcalData* d, CBase_SGT* canvas, FILE* fp) {
  CShengYuXiaHuaLi* s = new CShengYuXiaHuaLi(d);
  s->m_pSGT = canvas;
  s->m_fpOut = fp;
  float angle = 0.0f;
  const float E = s->Cal(&angle);
  delete s;
  return E;
}
}  // namespace

float Get_ShengYuXiaHuaLi_DengHou(CSlipcalData_DengHou* d, CBase_SGT* canvas, FILE* fp) {
  return ShengYuXiaHuaLi(d, canvas, fp);
}
float Get_ShengYuXiaHuaLi_QingXie(CSlipcalData_QingXie* d, CBase_SGT* canvas, FILE* fp) {
  return ShengYuXiaHuaLi(d, canvas, fp);
}
float Get_ShengYuXiaHuaLi_FuZa(CSlipcalData_FuZa* d, CBase_SGT* canvas, FILE* fp) {
  return ShengYuXiaHuaLi(d, canvas, fp);
}

namespace {
// The kind's own evaluation of a working copy, which is a copy of the kind.
template <class D, float (*Get)(D*, CBase_SGT*, FILE*)>
float ShengYuOf(CSlipcalData& d) {
  return Get(static_cast<D*>(&d), nullptr, nullptr);
}

int Refuse(const char* text) {
  tell_error(201, text);
  return 0;
}

template <float (*ShengYu)(CSlipcalData&)>
int SearchKeDongBianOf(CSlipcalData& d) {
  const int n = std::clamp(d.m_nHuaMianXianShu, 0, CSlipcalData::kMaxSegments), seg = d.m_nKeDongBian;
  if (seg < 1 || seg > n) return Refuse("所选的可动边号不正确 !");
  if (d.m_HuaMianXian[seg - 1].m_fShiGao > 0.001f) return Refuse("所选的可动边不能为圆弧边 !");
  int g = std::min(d.m_nKeDongDianShu, 3);
  if (n + g > CSlipcalData::kMaxSegments) g = CSlipcalData::kMaxSegments - n;
  if (g <= 0) return 1;
  const float s = std::max(d.m_fShengYuBuChang, 0.1f);
  // The movable segment in g + 1 equal pieces; the others as they are.
  std::unique_ptr<CSlipcalData> work = d.Clone();
  const CWDHuaMianXianDuan moved = d.m_HuaMianXian[seg - 1];
  int k = 0;
  for (int i = 0; i < n; ++i) {
    if (i != seg - 1) {
      work->m_HuaMianXian[k++] = d.m_HuaMianXian[i];
      continue;
    }
    for (int j = 0; j <= g; ++j) {
      work->m_HuaMianXian[k] = moved;
      work->m_HuaMianXian[k].m_fDx = moved.m_fDx / (g + 1);
      work->m_HuaMianXian[k++].m_fDy = moved.m_fDy / (g + 1);
    }
  }
  work->m_nHuaMianXianShu = n + g;
  const int m = std::max(static_cast<int>(moved.m_fDy / s), 1);
  // Every combination is a whole residual-thrust evaluation: a step that would
  // ask for more than 100 000 of them is refused rather than run for hours.
  if (std::pow(static_cast<double>(m), g) > 100000.0) return Refuse(kMovableSearchTooLargeText);
  const float step = moved.m_fDy / m;
  float b = 0.0f;
  for (int i = 0; i < seg - 1; ++i) b += d.m_HuaMianXian[i].m_fDy;
  // Heights of the break points from the start point; the moving ones are seg .. seg + g - 1.
  std::vector<float> Y(n + g + 1, 0.0f);
  for (int i = 1; i <= n + g; ++i) Y[i] = Y[i - 1] + work->m_HuaMianXian[i - 1].m_fDy;
  std::unique_ptr<CSlipcalData> best = work->Clone();
  float bestE = 0.0f;
  std::vector<int> idx(g, 0);
  for (;;) {
    for (int j = 0; j < g; ++j) Y[seg + j] = b + idx[j] * step;
    for (int i = 1; i <= n + g; ++i) work->m_HuaMianXian[i - 1].m_fDy = Y[i] - Y[i - 1];
    const float E = ShengYu(*work);
    if (g == 1) tell_error1(0, "(%d)E = %.3f", idx[0] + 1, E);
    else if (g == 2) tell_error1(0, "(%d,%d)E = %.3f", idx[0] + 1, idx[1] + 1, E);
    else tell_error1(0, "(%d,%d,%d)E = %.3f", idx[0] + 1, idx[1] + 1, idx[2] + 1, E);
    if (E > bestE) {
      bestE = E;
      best = work->Clone();
    }
    // Next combination, the first point in the outermost loop.
    int j = g - 1;
    while (j >= 0 && ++idx[j] == m) idx[j--] = 0;
    if (j < 0) break;
  }
  d.TakeOver(*best);
  return 1;
}

template <float (*ShengYu)(CSlipcalData&)>
int FanSuanCFaiOf(CSlipcalData& d) {
  const int n = std::clamp(d.m_nHuaMianXianShu, 0, CSlipcalData::kMaxSegments), seg = d.m_nKeDongBian;
  if (seg < 1 || seg > n) return Refuse("可变C，Φ的滑动边号不正确 !");
  if (!d.m_HuaMianXian[seg - 1].m_bQiangDu) return Refuse("可变C，Φ的滑动边，参数选择必须为\"取滑面\" !");
  const int cohesion = d.m_bGaiBianC == 1;
  std::unique_ptr<CSlipcalData> work;
  // Every trial on a fresh copy of the data.
  auto E = [&](float v) {
    work = d.Clone();
    CWDHuaMianXianDuan& q = work->m_HuaMianXian[seg - 1];
    (cohesion ? q.m_fC : q.m_fFai) = v;
    return ShengYu(*work);
  };
  const float top = std::max(cohesion ? d.m_fCMax : d.m_fFaiMax, 0.0f);
  // Where the thrust changes sign between the bounds, one within 1 kN of
  // nothing is the answer only where the thrust moves enough to reach nothing
  // close by: a hair-thin strip at a block's end starts from nothing whatever
  // the block above it pushes, and leaves the block its own few grams, hardly
  // moving, for every value on the side where the true thrust is below nothing.
  // The few grams grow with the strength itself, so on their own they seem to
  // reach nothing within a small distance whenever the value is small; and a
  // value just past the true change of sign sees it beside itself. The thrust
  // is therefore read on the side away from where nothing lies, and must move
  // there as it moves across the range still searched.
  const float step = 0.001f * top, reach = 0.01f * top;
  auto Settles = [&](float v, float e, float across, bool rootAbove) {
    if (std::fabs(e) >= 1.0f) return false;
    float w = rootAbove ? std::max(v - step, 0.0f) : std::min(v + step, top);
    if (w == v) w = rootAbove ? std::min(v + step, top) : std::max(v - step, 0.0f);
    if (w == v) return true;
    const float slope = std::fabs(E(w) - e) / std::fabs(w - v);
    E(v);  // the copy the answer is taken from
    return std::fabs(e) <= slope * reach && slope >= 0.1f * across;
  };
  const float E0 = E(0.0f);
  if (std::fabs(E0) < 1.0f) {
    d.TakeOver(*work);
    return 1;
  }
  const float E1 = E(top);
  if (std::fabs(E1) < 1.0f &&
      ((E0 < 0.0f) == (E1 < 0.0f) || Settles(top, E1, top > 0.0f ? std::fabs(E1 - E0) / top : 0.0f, false))) {
    d.TakeOver(*work);
    return 1;
  }
  if (E0 < 0.0f && E1 < 0.0f)
    return Refuse(cohesion ? "即使不考虑此段C作用，剩余下滑力仍然小于0 !" : "即使不考虑此段Φ作用，剩余下滑力仍然小于0 !");
  if (E0 > 0.0f && E1 > 0.0f)
    return Refuse(cohesion ? "即使选用最大的参数C， 剩余下滑力仍然大于0 !" : "即使选用最大的参数Φ，剩余下滑力仍然大于0 !");
  float lo = 0.0f, hi = top, Elo = E0, Ehi = E1;
  for (int i = 1; i <= 100; ++i) {
    const float v = 0.5f * (lo + hi);
    const float e = E(v);
    const bool up = E0 >= 0.0f ? e >= 0.0f : e < 0.0f;
    if (Settles(v, e, hi > lo ? std::fabs(Ehi - Elo) / (hi - lo) : 0.0f, up)) break;
    (up ? lo : hi) = v;
    (up ? Elo : Ehi) = e;
    if (i == 100) tell_error(0, "注意：未达到收敛精度 !");
  }
  d.TakeOver(*work);
  return 1;
}


constexpr auto kDengHou = ShengYuOf<CSlipcalData_DengHou, Get_ShengYuXiaHuaLi_DengHou>;
constexpr auto kQingXie = ShengYuOf<CSlipcalData_QingXie, Get_ShengYuXiaHuaLi_QingXie>;
constexpr auto kFuZa = ShengYuOf<CSlipcalData_FuZa, Get_ShengYuXiaHuaLi_FuZa>;
}  // namespace

int SearchKeDongBian_DengHou(CSlipcalData_DengHou* d) { return SearchKeDongBianOf<kDengHou>(*d); }
int SearchKeDongBian_QingXie(CSlipcalData_QingXie* d) { return SearchKeDongBianOf<kQingXie>(*d); }
int SearchKeDongBian_FuZa(CSlipcalData_FuZa* d) { return SearchKeDongBianOf<kFuZa>(*d); }
int FanSuanCFai_DengHou(CSlipcalData_DengHou* d) { return FanSuanCFaiOf<kDengHou>(*d); }
int FanSuanCFai_QingXie(CSlipcalData_QingXie* d) { return FanSuanCFaiOf<kQingXie>(*d); }
int FanSuanCFai_FuZa(CSlipcalData_FuZa* d) { return FanSuanCFaiOf<kFuZa>(*d); }

}  // namespace slipcal
