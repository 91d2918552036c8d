// Polyline surfaces, the input check and the critical-surface searches.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <random>

#include "calc/SlipcalCalc.h"
#include "calc/plane_engine.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalOptionLists.h"
#include "slopemodel/SlipcalQingXie.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/message_capture.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/parallel.h"
#include "mfc/encoding.h"

namespace slipcal {

void KeepCurve(CTiaoFenFaBase& e, const std::vector<float>& r, const std::vector<float>& k) {
  e.m_nQuXianNum = static_cast<int>(std::min<size_t>(std::min(r.size(), k.size()), 1000));
  for (int i = 0; i < e.m_nQuXianNum; ++i) e.m_fQuXianR[999 - i] = r[size_t(i)], e.m_fQuXianK[999 - i] = k[size_t(i)];
}

namespace {
// A search whose steps are 0 or less, or whose ranges stand upside down, is
// refused with its message before anything is evaluated.
constexpr const char* kStepText = "搜索步长必须大于0，范围的下限不能大于上限";
constexpr const char* kRadiusStepText = "半径搜索步长必须大于0，范围的下限不能大于上限";
constexpr const char* kEndStepText = "出口和入口搜索步长必须大于0，范围的下限不能大于上限";
template <class Result>
bool Refused(bool refused, const char* message, Result& res) {
  if (!refused) return false;
  res.status = SearchStatus::InputRefused;
  res.message = message;
  return true;
}

bool Stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

const char* kNoSurfaceText = "没有找到有效的滑动面";
const char* kStoppedText = "搜索已中止，结果为中止前找到的最危险滑动面";

// Highest minus lowest point of the ground profile, the toe included.
float ProfileHeightRange(const CSlipcalData& d) {
  float px[CSlipcalData::kMaxSegments + 3], py[CSlipcalData::kMaxSegments + 3];
  const int n = d.GetPoMianPoints(px, py);
  float lo = 0, hi = 0;
  for (int i = 0; i < n; ++i) lo = std::min(lo, py[i]), hi = std::max(hi, py[i]);
  return hi - lo;
}
}  // namespace

namespace {
// A layer of negative thickness or weight, or a friction angle no soil has,
// would give a slip surface through ground that cannot exist.
template <class Model>
std::string CheckLayers(const Model& m) {
  char text[160];
  const struct {
    const char* side;
    int count;
    const CWDTuCeng* layers;
  } sides[] = {{"上部", m.m_nShangCengShu, m.m_ShangCeng}, {"下部", m.m_nXiaCengShu, m.m_XiaCeng}};
  for (const auto& s : sides)
    for (int i = 0; i < std::clamp(s.count, 0, static_cast<int>(std::size(m.m_ShangCeng))); ++i) {
      const CWDTuCeng& t = s.layers[i];
      const char* bad = t.m_fHouDu < 0 ? "层厚度不能小于0"
                        : t.m_fZhongDu < 0 || t.m_fBaoHeZhongDu < 0 ? "重度不能小于0"
                        : t.m_fFai < 0 || t.m_fFai >= 90 || t.m_fFai_Shui < 0 || t.m_fFai_Shui >= 90 ? "内摩擦角应在0~90度之间"
                                                                                                      : nullptr;
      if (!bad) continue;
      std::snprintf(text, sizeof text, "%s第%d层土的%s", s.side, i + 1, bad);
      return text;
    }
  return "";
}

// An option the pages set from the code and the period and hold there: its
// field as the page names it, the value the page shows and the item's value
// for it.
struct HeldOption {
  const char* field = nullptr;
  const char* shown = nullptr;
  int CSlipcalData::*member = nullptr;
  int value = 0;
};

// The first option the item holds otherwise than the pages would. A file
// holding another value was written elsewhere or by hand, and a run on it
// would calculate a case the program offers no way to choose (by total
// stress, a drowned slope under the dam rules' steady period stood at many
// times its buoyant weight's factor). What a load or the basic page derives
// again (the outside water, the building-slope rules' seepage force) never
// reaches a run otherwise.
std::optional<HeldOption> OptionOffThePage(const CSlipcalData& d) {
  // Every item holds a water line and an outside level, the defaults when
  // none was entered, and under these codes the page weighs them: an item
  // run dry there would stand at a factor the page gives no way to reach.
  if (!d.m_bKaoLvShui && d.m_nGuiFan != 0 && d.m_nGuiFan != 4 && d.m_nGuiFan != 5 && d.m_nGuiFan != 8)
    return HeldOption{"是否考虑水的作用", G_strFouShi[1], &CSlipcalData::m_bKaoLvShui, 1};
  if (d.m_bKaoLvShui && d.m_nGuiFan != 0 && d.m_nGuiFan != 4) {
    int stress = -1;
    if (d.IsDiFang98()) stress = d.m_nGongQi == 0 ? 0 : 1;
    else if ((d.IsBaPoGuiFan() && d.m_nGongQi == 0) || d.m_nGuiFan == 5 || d.m_nGuiFan == 8) stress = 0;
    if (stress >= 0 && (d.m_bZongYingLi != 0) != (stress != 0))
      return HeldOption{"水作用考虑方法", G_strYingLiFa[stress], &CSlipcalData::m_bZongYingLi, stress};
  }
  if (d.m_bKaoLvShui && d.m_nGuiFan != 0 && !d.IsBianPo2002OrPaiTu() && !d.m_bBuKaoLvShenTouLi)
    return HeldOption{"是否考虑渗透压力", "否", &CSlipcalData::m_bBuKaoLvShenTouLi, 1};
  if (d.m_bKaoLvShui && (d.m_nGuiFan == 5 || d.m_nGuiFan == 8) && d.m_bShenTouKongXiShuiYa)
    return HeldOption{d.IsJianZhuBianPo2013() ? "土条底总水压力" : "土条底孔隙水压力", G_strShuiYaFangFa[0],
                      &CSlipcalData::m_bShenTouKongXiShuiYa, 0};
  if (d.m_nGuiFan != 0 && d.m_bTuTiaoFanXiang && !RunsResidual(d) && d.m_nHuaMian == 0)
    return HeldOption{"土条切向分力与滑动方向反向时", G_strFanXiangFenLi[0], &CSlipcalData::m_bTuTiaoFanXiang, 0};
  return std::nullopt;
}

// Refused in the pages' own words.
std::string OptionThePagesCannotHold(const CSlipcalData& d) {
  const std::optional<HeldOption> held = OptionOffThePage(d);
  if (!held) return "";
  const std::string code = d.GuiFanName();
  const bool periods = d.IsDiFang98() || d.IsBaPoGuiFan();
  const std::string where =
      periods ? code + "的" + G_strJiSuanGongQi[std::clamp(d.m_nGongQi, 0, 2)] : code;
  char text[240];
  std::snprintf(text, sizeof text, "“%s”在%s中只能为“%s”，不能计算 !", held->field, where.c_str(), held->shown);
  return text;
}
}  // namespace

int TakeTheOptionsThePagesHold(CSlipcalData& d, HeldOptionValues* before) {
  int taken = 0;
  // Each option taken can bring another under the pages' hold; there are
  // only so many of them.
  for (std::optional<HeldOption> held; taken < 8 && (held = OptionOffThePage(d)); ++taken) {
    if (before && std::none_of(before->begin(), before->end(), [&](const auto& o) { return o.first == held->member; }))
      before->emplace_back(held->member, d.*(held->member));
    d.*(held->member) = held->value;
  }
  return taken;
}

std::string CheckCalcInput(const CSlipcalData& d) {
  if (const auto* m = dynamic_cast<const CSlipcalData_DengHou*>(&d))
    if (std::string r = CheckLayers(*m); !r.empty()) return r;
  if (const auto* m = dynamic_cast<const CSlipcalData_QingXie*>(&d))
    if (std::string r = CheckLayers(*m); !r.empty()) return r;
  if (std::string r = OptionThePagesCannotHold(d); !r.empty()) return r;
  if (d.m_fAnQuanXiShuChuShu <= 0.0f) return "安全系数除数必须大于0";
  if (d.m_fTuTiaoKuan <= 0.0f) return "土条宽度必须大于0";
  // Only the steps and ranges the run will read are refused: an item keeps
  // whatever it stores for the surfaces it does not search.
  const bool residual = RunsResidual(d);
  const int circle = !residual && d.m_nHuaMian == 0 ? d.m_nYuanHuMuBiao : -1;
  const int plane = !residual && d.m_nHuaMian == 1 ? d.m_nZhiXianMuBiao : -1;
  const bool grid = SearchesCircles(d) && !residual;
  if ((grid && d.m_fYuanXinBuChang <= 0.0f) || ((grid || circle == 3) && d.m_fBanJingBuChang <= 0.0f))
    return "圆心和半径搜索步长必须大于0";
  if (!residual && d.m_nHuaMian == 0 && (d.m_nYuanHuMuBiao < 0 || d.m_nYuanHuMuBiao > 5)) return kCircleTargetText;
  if (circle == 4 && (d.m_fChuKouBuChang <= 0.0f || d.m_fRuKouBuChang <= 0.0f)) return "出口和入口搜索步长必须大于0";
  if ((plane == 0 && d.m_fYBuChang <= 0.0f) || ((plane == 0 || plane == 1) && d.m_fJiaoBuChang <= 0.0f))
    return "高度和角度搜索步长必须大于0";
  // Every residual target but the factor's own runs at the item's factor.
  if (residual && d.m_nShengYuMuBiao != 3 && d.m_fShengYuK <= 0.0f) return kResidualFactorText;
  if (circle == 1 && (d.m_fSouXMin > d.m_fSouXMax || d.m_fSouYMin > d.m_fSouYMax)) return "圆心搜索范围的下限大于上限";
  if ((plane == 0 || plane == 1) && d.m_fJiaoMin > d.m_fJiaoMax) return "角度搜索范围的下限大于上限";
  // The local moves start from the best of the random surfaces: with none to
  // find, the search would never come to them.
  if (!residual && d.m_nHuaMian == 2 && d.m_nZheXianMuBiao == 1 && d.m_ZheXianSouSuo.m_bJuBuSouSuo &&
      d.m_ZheXianSouSuo.m_nYouXiaoShu < 1)
    return "搜索有效滑面数必须大于0";
  // A design lengthens its anchors until they reach their greatest length: one
  // that is no number (a file's value past a float's range) is never reached,
  // and one far beyond any anchor keeps the design lengthening practically for
  // ever. A file brings no length the anchor grid refuses: refused in the
  // grid's words, within the grid's limits as the grid holds them: a value
  // that misses a limit by its last digit passes there, and so runs here.
  const bool designs = d.m_nMuBiao == 2 && (circle >= 0 || (plane >= 0 && plane <= 2));
  const auto slack = [](double limit) { return 1e-6 * std::max(1e-3, std::fabs(limit)); };
  const double longest = d.m_fMaoGanMaxChang, low = 0.01f, high = 100.0f;
  if (designs && !(longest >= low - slack(low) && longest <= high + slack(high))) {
    const bool bar = d.m_nJinDaiLeiXing == 0 || d.m_nJinDaiLeiXing == 1;
    char text[160];
    std::snprintf(text, sizeof text, "“%s”的值 %.3f 超出允许范围 0.01 ~ 100，不能计算 !",
                  bar ? "锚杆最大长度(m)" : "锚索最大长度(m)", static_cast<double>(d.m_fMaoGanMaxChang));
    return text;
  }
  return "";
}

CHuaMian_ZheXian CHuaMian::Given(const CSlipcalData& d) {
  CHuaMian_ZheXian h;
  float x = d.m_fHuaMianX0, y = d.m_fHuaMianY0;
  h.SetProfile(d);
  h.xs.push_back(x), h.ys.push_back(y);
  for (int i = 0; i < std::clamp(d.m_nHuaMianXianShu, 0, CSlipcalData::kMaxSegments); ++i) {
    x += d.m_HuaMianXian[i].m_fDx, y += d.m_HuaMianXian[i].m_fDy;
    // Slices stand on a surface that advances: a step without width carries no
    // slice, so the surface runs straight to the next point, which stays where
    // it was entered.
    if (d.m_HuaMianXian[i].m_fDx < 0.00001f) continue;
    h.xs.push_back(x), h.ys.push_back(y);
  }
  h.SetPoints(std::vector<float>(h.xs), std::vector<float>(h.ys));
  return h;
}

int CHuaMian::Calculate(float* K, float* lamda) const {
  CTiaoFenFaBase* e = SlicingEngine();
  if (!e || !m_pData) return Solve(K, lamda);
  CTiaoFenFaBase& engine = *e;
  const int method = m_pData->m_nZheXianFangFa;
  LEResult r;
  const std::vector<Slice> s = Slices(engine);
  *K = 0.0f, *lamda = 0.0f;
  if (s.empty()) {
    // Nothing to slide: no factor to find, which is what reason 5 says.
    r.message = "滑动面上没有土条";
    r.error = 5;
    m_fK = r.F, m_fLamda = 0.0f, m_nErrorCode = r.error;
    m_arrLamda.clear(), m_arrForceK.clear(), m_arrMomentK.clear(), m_TuTiao.clear();
    m_Solve.r = r;
    return 0;
  }
  float cx, cy;
  MomentCentre(&cx, &cy);
  SolveSettings st = engine.SolverSettings(G_bShowSolveMessages);
  st.minMAlpha = engine.m_pData->m_DieDai.m_fXiShu;
  st.balance = method >= 1 && method <= 3 ? method : 0;
  st.janbuRule = engine.m_pData->m_nJanbuTiaoJianLi;
  st.janbuSimplifiedStart = engine.m_pData->m_bJanbuJianHua;
  st.probeLambda = 2.0f / 3.0f * (m_nPoMianShu > 0 ? GetSurfaceHeightRange() : ProfileHeightRange(*engine.m_pData));
  {
    // The slices' pore water is the water line's head except by total stress,
    // in the dam rules' construction period and under a loaded pore field,
    // which take their own.
    const CSlipcalData& d = *engine.m_pData;
    const bool head = (engine.DamRules() ? d.m_nGongQi != 1 : !d.m_bZongYingLi) && !d.m_bShenTouKongXiShuiYa;
    if (head && d.m_bKaoLvShui && d.m_bWaiCeJingShuiYa) st.stillLevel = StillLevelOutside(d);
    const CSlipcalData* data = &d;
    st.stillWater = [data](float x1, float x2) { return StillWaterInStrip(*data, x1, x2); };
  }
  st.lambdaStep = m_fLamdaBuChang;
  st.derivativeDivisor = m_fDaoShuChuShu > 0.0f ? m_fDaoShuChuShu : 1000.0f;
  st.fx = [this](float x) { return Get_fx(x); };
  SolveState& v = m_Solve;
  v.s = s, v.st = st, v.mx = cx, v.my = cy, v.method = st.balance;
  v.halfSine = st.balance ? 0 : engine.HalfSine();
  const int ok = Solve(K, lamda);
  r = v.r;
  m_fK = r.F, m_fLamda = r.lambda, m_nErrorCode = r.error;
  m_arrLamda = r.lambdas, m_arrForceK = r.forceF, m_arrMomentK = r.momentF;
  m_TuTiao.clear();
  if (r.slices.empty()) {
    // Without a factor the slices keep the forces of the last trial the
    // solution made, at whatever factor it stopped.
    r.slices = s;
    for (size_t i = 0; i < s.size() && v.N.size() == s.size() && v.El.size() == s.size(); ++i) {
      Slice& one = r.slices[i];
      one.N = v.N[i], one.T = v.T[i], one.El = v.El[i], one.Er = v.Er[i], one.Xl = v.Xl[i], one.Xr = v.Xr[i];
    }
  }
  for (const Slice& one : r.slices) m_TuTiao.push_back(ToHuaMianDuan(one, cx, cy));
  return ok;
}

int CHuaMian::FromArc(const CSlipcalData& d, float xc, float yc, float r, int n, CHuaMian* out) {
  float xa, ya, xb, yb;
  if (n < 1 || !ArcMassEnds(d, xc, yc, r, &xa, &ya, &xb, &yb)) return 0;
  out->xs.clear();
  out->ys.clear();
  // Equal angles keep the chords close to the arc where it is steep.
  const float a0 = std::atan2(ya - yc, xa - xc), a1 = std::atan2(yb - yc, xb - xc);
  for (int i = 0; i <= n; ++i) {
    const float a = a0 + (a1 - a0) * i / n;
    out->xs.push_back(xc + r * std::cos(a));
    out->ys.push_back(yc + r * std::sin(a));
  }
  out->xs.front() = xa;
  out->ys.front() = ya;
  return 1;
}

bool CTiaoFenFaBase::GetPoMianFanWei(int first, int leftOff, float* xmin, float* xmax, float* ymin,
                                     float* ymax) const {
  // The engine's own ground line: on complex layers a vertical step is no
  // point of it, its height going to the next point.
  const float *px = m_fPoXianX, *py = m_fPoXianY;
  const int n = std::clamp(m_nPoXianNum, 0, static_cast<int>(std::size(m_fPoXianX)));
  int i = first;
  // A level start is not yet the rising ground.
  while (i + 1 < n && std::fabs(py[i + 1] - py[i]) < 0.001f) ++i;
  *xmin = *ymin = 1e10f;
  *xmax = *ymax = -1e10f;
  bool any = false;
  for (; i < n - leftOff; ++i) {
    *xmin = std::min(*xmin, px[i]), *xmax = std::max(*xmax, px[i]);
    *ymin = std::min(*ymin, py[i]), *ymax = std::max(*ymax, py[i]);
    any = true;
  }
  if (any && *xmax - *xmin < 2.0f) *xmin -= 1.0f, *xmax += 1.0f;
  return any;
}

// What one centre's radius scans or one pair's walk met, for a search that
// takes them in its own order: the surfaces and slices they took and the
// lines their circles told.
struct SearchCourse {
  long tried = 0, slices = 0;
  std::vector<CMessageCapture::Line> notes;
  // Radius scans. With circles worked ahead on threads, a scan's radii are
  // worked together: they do not hang on the factors between them.
  CircleCourse* ahead = nullptr;
  // A circle rejected before it has slices leaves the engine's count as the
  // circle before it set it. Within a centre that is the centre's own circle;
  // the ones before the centre's first sliced circle take the count the
  // centre before it left, which only the grid's order knows: they are
  // counted when the centre is taken. `last` is the count the centre, or the
  // pair's walk, leaves.
  long leading = 0;
  int last = CircleCourse::kSlicesLeft;
  // The factor-radius curve of the last scan.
  std::vector<float> curveR, curveK;
  // Pair walks: whether centres met before are taken from the memory (a
  // thread's walk cannot know what the pairs before it will have met), the
  // circles walked, and whether the stop cut the walk short.
  bool remember = true, stopped = false;
  std::vector<YuanHuJiLu> circles;
};

namespace {
// The rising part of the ground: from the toe, past any flat start, to the point
// before the far extension. false without one.
bool GroundRange(const CTiaoFenFaBase& e, float* xmin, float* xmax, float* ymin, float* ymax) {
  return e.GetPoMianFanWei(1, 1, xmin, xmax, ymin, ymax);
}

// How far the rectangles of the automatic search spread: the rising ground,
// but no farther than twice its height beyond where it starts rising. The
// circles of every centre still reach the end of the rising ground.
float RectangleReach(float xmin, float xmax, float ymax) {
  xmax = std::max(xmax, ymax);
  return xmax - xmin > 2 * ymax ? xmin + 2 * ymax : xmax;
}

float ScanRadii(CTiaoFenFaBase& e, SearchCourse& o, float xc, float yc, float lower, float upper, float rstep,
               float* r, int* atTop) {
  const float toe = std::hypot(xc, yc);
  float best = 1e10f, R = upper;
  *r = upper;
  *atTop = -1;
  int tried = 0;
  o.curveR.clear(), o.curveK.clear();
  if (e.m_bShowDetail) e.m_vecHouXuan2.clear();
  auto shown = [&](float radius, float k) {
    if (!e.m_bShowDetail) return;
    e.m_vecHouXuan2.push_back({xc, yc, radius, k});
    e.RefreshDisplay();
  };
  CircleCourse* const ahead = o.ahead;
  std::vector<float> radii;
  std::vector<CircleCourse::Circle> worked;
  const auto factor = [&](size_t i, float radius) {
    if (!ahead) return e.Get_K(xc, yc, radius);
    CMessageCapture::Replay(worked[i].notes);
    if (worked[i].slices != CircleCourse::kSlicesLeft) e.m_nTuTiaoNum = worked[i].slices;
    return worked[i].k;
  };
  if (ahead) {
    for (int i = 0; i < 1000 && R > 1.0f && R >= lower; ++i) {
      radii.push_back(R);
      float next = R - rstep;
      if (R > toe && next < toe) next = toe;
      R = next;
    }
    ahead->Evaluate(xc, yc, radii, worked);
    R = upper;
  }
  const auto counted = [&](auto&& evaluate) {
    const int before = e.m_nTuTiaoNum;
    e.m_nTuTiaoNum = CircleCourse::kSlicesLeft;
    const float k = evaluate();
    ++o.tried;
    if (e.m_nTuTiaoNum != CircleCourse::kSlicesLeft) {
      o.slices += o.last = e.m_nTuTiaoNum;
    } else {
      e.m_nTuTiaoNum = before;
      if (o.last == CircleCourse::kSlicesLeft)
        ++o.leading;
      else
        o.slices += o.last;
    }
    return k;
  };
  for (int i = 0; i < 1000 && R > 1.0f && R >= lower; ++i, ++tried) {
    const float k = counted([&] { return factor(size_t(i), R); });
    shown(R, k);
    if (IsResult(k)) o.curveR.push_back(R), o.curveK.push_back(k);
    if (IsResult(k) && k < best) {
      *atTop = i == 0 ? 1 : -1;
      best = k, *r = R;
    }
    float next = R - rstep;
    if (R > toe && next < toe) next = toe;
    R = next;
  }
  if (tried <= 1) *atTop = -1;
  if (!IsResult(best)) return 1e10f;
  if (*atTop == -1)
    for (float o2 : {rstep, rstep / 10}) {
      const float c = *r;
      if (ahead) {
        radii.clear();
        for (int k = 1; k <= 11; ++k) radii.push_back(c - o2 / 2 + k * o2 / 10);
        ahead->Evaluate(xc, yc, radii, worked);
      }
      for (int k = 1; k <= 11; ++k) {
        const float Rk = c - o2 / 2 + k * o2 / 10, K = counted([&] { return factor(size_t(k - 1), Rk); });
        shown(Rk, K);
        if (IsResult(K) && K < best) best = K, *r = Rk;
      }
    }
  return best;
}

// Calculators for the other threads of a search: as many as the engine may
// use and can copy. The number of threads, the calling one included.
int MakeWorkers(CTiaoFenFaBase& engine, std::vector<CTiaoFenFaBase::ThreadCopy>& workers) {
  int threads = 1;
  for (int w = 1; w < std::max(engine.m_nSearchThreads, 1); ++w) {
    CTiaoFenFaBase::ThreadCopy k = engine.CopyForThread();
    if (!k.engine) break;
    workers.push_back(std::move(k));
    threads = w + 1;
  }
  return threads;
}

// The grid search of the centres of one rectangle, each centre's radii from the
// ground's reach down to 1 m (extended while the least factor sits at the top),
// centres already evaluated taken from the memory. Side flags say whether the
// best centre lies on an edge of the rectangle.
struct RectangleSearch {
  CTiaoFenFaBase& engine;
  const std::atomic<bool>* stop;
  const ProgressHook& progress;
  CircleSearchResult& res;
  float step;

  // What one centre's radii found: its circle and the course of its scans.
  struct CentreOutcome : SearchCourse {
    YuanHuJiLu c;
  };

  // The radii of a centre not met before, extended while the best sits at the top.
  CentreOutcome Centre(CTiaoFenFaBase& e, float x, float y, float xR) {
    CentreOutcome o;
    o.c = {x, y, 0, kNoSliding};
    // With a course of its own the engine's circles are worked ahead.
    o.ahead = &e == &engine ? course.get() : nullptr;
    SearchCourse* const kept = e.m_pSearchCourse;
    e.m_pSearchCourse = &o;
    const float D = std::hypot(x - xR, y);
    float lower = 1.0f, upper = D, r = 0;
    int atTop = 0;
    float k = e.SearchBanJing(x, y, lower, upper, &r, &atTop);
    if (k < 1e10f) {
      o.c.r = r, o.c.k = k;
      for (int ext = 0; atTop == 1 && ext < 100; ++ext) {
        lower = upper;
        upper += 0.2f * (D - 1.0f);
        k = e.SearchBanJing(x, y, lower, upper, &r, &atTop);
        if (k < o.c.k) o.c.r = r, o.c.k = k;
      }
    }
    e.m_pSearchCourse = kept;
    return o;
  }

  // The calculators of the other threads, made when the first grid needs them.
  std::vector<CTiaoFenFaBase::ThreadCopy> workers;
  int threads = 0;  // 0: not yet known
  // The largest valid factor of the rectangles since the search began, or of
  // the finer grids once the refinement began: what the engine keeps of it.
  float largest = 0.0f;
  // Or, where the engine's circles cannot go to copies of their own, a course
  // that works each centre's circles on the threads.
  std::unique_ptr<CircleCourse> course;
  // The slice count the engine holds where one core has come in the grid's order.
  int counts = engine.m_nTuTiaoNum;
  int Threads() {
    if (threads == 0) {
      threads = MakeWorkers(engine, workers);
      if (threads == 1 && engine.m_nSearchThreads > 1) course = engine.CirclesOnThreads(engine.m_nSearchThreads);
    }
    return threads;
  }

  // 0 done, -1 stopped.
  int Rectangle(float x1, float y1, float x2, float y2, float xR, float stepHere, YuanHuJiLu* best, int* fx,
                int* fy) {
    *fx = *fy = 0;
    const int nx = std::max(1, static_cast<int>(std::fabs(x2 - x1 + 0.0001f) / stepHere));
    const int ny = std::max(1, static_cast<int>(std::fabs(y2 - y1 + 0.0001f) / stepHere));
    const float dx = (x2 - x1) / nx, dy = (y2 - y1) / ny;
    int bi = -1, bj = -1;
    const CSlipcalData& d = *engine.m_pData;
    // A centre met before, in this search or the grids it goes on from, keeps
    // the radius and factor it had.
    const auto known = [&](float x, float y, YuanHuJiLu* c) { return engine.FindSouSuoYuanXin(x, y, &c->r, &c->k); };
    // The new centres of the grid worked ahead on the threads, in the grid's
    // order; the calling thread takes the worked ones between its own as the
    // one-thread search takes them: the same lines, display and progress at
    // the same points, and a stop seen where one thread would see it.
    std::vector<CentreOutcome> ahead;
    std::unique_ptr<std::atomic<bool>[]> done;
    size_t next = 0;
    int ix = 0, iy = 0, outcome = 1;  // 1 under way, 0 done, -1 stopped
    // Takes the grid's centres in order; with `wait` false it leaves off at a
    // new centre the threads have not finished.
    const auto step = [&] {
      if (++iy > ny) iy = 0, ++ix;
    };
    const auto take = [&](bool wait) {
      for (; outcome == 1; step()) {
        if (ix > nx) {
          outcome = 0;
          return;
        }
        if (Stopped(stop)) {
          outcome = -1;
          return;
        }
        const float x = x1 + ix * dx, y = y1 + iy * dy;
        if (y <= d.Get_XsY(x, 1) || y <= d.Get_XsY(x, 0)) continue;
        YuanHuJiLu c{x, y, 0, kNoSliding};
        if (!known(x, y, &c)) {
          CentreOutcome o;
          if (threads > 1) {
            if (next >= ahead.size() || !done[next].load(std::memory_order_acquire)) {
              if (wait || next >= ahead.size()) outcome = -1;  // the threads left it when the search stopped
              return;
            }
            o = std::move(ahead[next++]);
            CMessageCapture::Replay(o.notes);
          } else {
            o = Centre(engine, x, y, xR);
          }
          c = o.c;
          res.curveR = std::move(o.curveR), res.curveK = std::move(o.curveK);
          KeepCurve(engine, res.curveR, res.curveK);
          res.tried += o.tried;
          res.slices += o.slices + o.leading * counts;
          if (o.last != CircleCourse::kSlicesLeft) counts = o.last;
          engine.m_vecHouXuan1.push_back(c);
          engine.RefreshDisplay();
          // The rectangles move, so the surfaces still to come are not known: none are told.
          if (progress) progress(res.tried, 0, std::min(res.best.k, c.k));
        }
        // A centre met before in an overlapping rectangle is told and labelled
        // again where this rectangle has it.
        if (engine.m_bSearchLog) tell_error1(0, "(%.3f,%.3f)---%.3f K=%.3f", x, y, c.r, c.k);
        if (IsResult(c.k)) {
          res.labels.push_back({x, y, c.r, c.k, 0.2f * stepHere * 1000.0f});
          res.maxK = std::max(res.maxK, c.k);
          largest = std::max(largest, c.k);
        }
        if (IsResult(c.k) && c.k <= best->k) {
          *best = c;
          bi = ix, bj = iy;
        }
      }
    };
    if (Threads() > 1) {
      std::vector<std::pair<float, float>> fresh;
      for (int jx = 0; jx <= nx; ++jx)
        for (int jy = 0; jy <= ny; ++jy) {
          const float x = x1 + jx * dx, y = y1 + jy * dy;
          YuanHuJiLu met;
          if (y <= d.Get_XsY(x, 1) || y <= d.Get_XsY(x, 0) || known(x, y, &met)) continue;
          // A point that falls on one of this grid's earlier points is that point, met before.
          if (std::any_of(fresh.begin(), fresh.end(), [&](const std::pair<float, float>& f) {
                return std::fabs(f.first - x) < 0.0001f && std::fabs(f.second - y) < 0.0001f;
              }))
            continue;
          fresh.push_back({x, y});
        }
      ahead.resize(fresh.size());
      done.reset(new std::atomic<bool>[fresh.size()]);
      for (size_t k = 0; k < fresh.size(); ++k) done[k].store(false, std::memory_order_relaxed);
      // The centres are handed out in the grid's order, so that the one the
      // calling thread takes next is mostly worked already.
      ParallelParts(
          static_cast<int>(fresh.size()), threads,
          [&](int n, int w) {
            const size_t k = size_t(n);
            CTiaoFenFaBase& e = w == 0 ? engine : *workers[w - 1].engine;
            CMessageCapture capture;
            ahead[k] = Centre(e, fresh[k].first, fresh[k].second, xR);
            ahead[k].notes = capture.Take();
            done[k].store(true, std::memory_order_release);
          },
          [&] {
            take(false);
            return outcome == -1;
          });
    }
    take(true);
    if (outcome < 0) return -1;
    if (bi >= 0) {
      *fx = bi == 0 ? -1 : bi == nx ? 1 : 0;
      *fy = bj == 0 ? -1 : bj == ny ? 1 : 0;
    }
    return 0;
  }

  // Two passes of a finer grid around the best centre (0.2 and 0.04 of the step).
  int Refine(YuanHuJiLu* best, float xR) {
    float dd = step;
    largest = 0.0f;
    int cut = 0;
    for (int pass = 0; pass < 2 && cut == 0; ++pass) {
      int fx, fy;
      cut = Rectangle(best->x - dd, best->y - dd, best->x + dd, best->y + dd, xR, 0.2f * dd, best, &fx, &fy);
      dd *= 0.2f;
    }
    // Finer grids stopped before their first centre add no label: the labels
    // drawn are the search's own, and so is the range they are coloured by.
    if (largest == 0.0f) largest = res.maxK;
    return cut;
  }
};

CircleSearchResult Finish(CircleSearchResult& res, CTiaoFenFaBase& engine, int stopped) {
  if (stopped) {
    res.status = SearchStatus::Stopped;
    res.message = kStoppedText;
  } else if (IsResult(res.best.k)) {
    res.status = SearchStatus::Found;
  } else {
    res.status = SearchStatus::NoValidSurface;
    res.message = kNoSurfaceText;
  }
  return res;
}

// A grid search's end, a stopped one's too: the engine keeps its least and
// largest factor.
CircleSearchResult Searched(CircleSearchResult& res, const RectangleSearch& rs, int stopped) {
  rs.engine.m_fMinK = res.best.k;
  rs.engine.m_fMaxK = rs.largest;
  // The threads leave the engine with the count of whichever circle it worked last.
  rs.engine.m_nTuTiaoNum = rs.counts;
  return Finish(res, rs.engine, stopped);
}
}  // namespace

bool CTiaoFenFaBase::AskReduceStep(float step, float xc, float yc, float r, float K) {
  // A program that lets nobody decide refines.
  if (!g_AskReduceStep) return true;
  // Without a progress window the information line is ended before the box.
  if (!m_pWnd) tell_error(-9999, " ");
  return g_AskReduceStep(step, {xc, yc, r, K});
}

// One rectangle's grid of centres, the side its best lies on.
static CircleSearchResult SearchYuanHu_QuYu(CTiaoFenFaBase& engine, float x1, float y1, float x2, float y2,
                                            float step, float rstep, const std::atomic<bool>* stop,
                                            const ProgressHook& progress) {
  CircleSearchResult res;
  float xmin, xmax, ymin, ymax;
  if (Refused(step <= 0.0f || rstep <= 0.0f || x2 < x1 || y2 < y1, kStepText, res)) return res;
  if (!GroundRange(engine, &xmin, &xmax, &ymin, &ymax)) return Finish(res, engine, 0);
  engine.ClearObjects();
  RectangleSearch rs{engine, stop, progress, res, step, {}, 0, 0.0f, {}};
  // A range the user gave reaches over the whole rising ground.
  const float xR = std::max(xmax, ymax);
  int fx, fy;
  const int cut = rs.Rectangle(x1, y1, x2, y2, xR, step, &res.best, &fx, &fy);
  res.marked = res.labels.size();
  if (cut == 0) res.sideX = fx, res.sideY = fy;
  return Searched(res, rs, cut < 0);
}

// The automatic search: a rectangle over the slope moved towards the edge its
// best centre lies on (at most 50 moves).
static CircleSearchResult SearchYuanHu_JuXing(CTiaoFenFaBase& engine, float step, float rstep,
                                              const std::atomic<bool>* stop, const ProgressHook& progress) {
  CircleSearchResult res;
  if (Refused(step <= 0.0f || rstep <= 0.0f, kStepText, res)) return res;
  float xmin, xmax, ymin, ymax;
  if (!GroundRange(engine, &xmin, &xmax, &ymin, &ymax)) return Finish(res, engine, 0);
  const float xR = std::max(xmax, ymax);
  xmax = RectangleReach(xmin, xmax, ymax);
  engine.ClearObjects();
  RectangleSearch rs{engine, stop, progress, res, step, {}, 0, 0.0f, {}};
  // Where no centre gives a valid circle, this one is what the search hands back.
  res.best = {-5.0f, 10.0f, 20.0f, kNoSliding};
  const float dx = 0.4f * (xmax - xmin), dy = 0.4f * (ymax - ymin);
  float x1 = xmin, x2 = xmin + dx, y1 = ymax, y2 = ymax + dy;
  int pfx = 0, pfy = 0;
  // The rectangle moves towards the edge the best centre lies on, half a
  // rectangle at a time, until the best lies inside or it swings back and forth.
  for (int k = 0; k < 50; ++k) {
    int fx, fy;
    if (rs.Rectangle(x1, y1, x2, y2, xR, step, &res.best, &fx, &fy) < 0) {
      res.marked = res.labels.size();
      return Searched(res, rs, 1);
    }
    if (fx == 0 && fy == 0) break;
    if (k > 0 && fx == -pfx && fy == -pfy) break;
    if (fx == 1) x1 = x2, x2 = x2 + dx / 2;
    else if (fx == -1) x2 = x1, x1 = x1 - dx / 2;
    if (fy == 1) {
      y1 = y2, y2 = y2 + dy / 2;
    } else if (fy == -1) {
      y2 = y1, y1 = std::max(y1 - dy / 2, 1.0f);
      if (y2 - y1 < 0.00001f) break;
    }
    pfx = fx, pfy = fy;
  }
  res.marked = res.labels.size();
  return Searched(res, rs, 0);
}

// The finer grids alone around a circle, centres met before taken from the
// engine's first candidate list; an engine whose anchors changed since is
// cleared first (ClearObjects), or the old factors would be taken.
static CircleSearchResult ReduceStepSearch(CTiaoFenFaBase& engine, const YuanHuJiLu& around, float step,
                                           float rstep, const std::atomic<bool>* stop,
                                           const ProgressHook& progress) {
  CircleSearchResult res;
  if (Refused(step <= 0.0f || rstep <= 0.0f, kStepText, res)) return res;
  float xmin, xmax, ymin, ymax;
  if (!GroundRange(engine, &xmin, &xmax, &ymin, &ymax)) return Finish(res, engine, 0);
  const float xR = std::max(xmax, ymax);
  RectangleSearch rs{engine, stop, progress, res, step, {}, 0, 0.0f, {}};
  // The circle's factor comes back from its centre on the grid: from the
  // memory when nothing changed since, anew on an engine cleared after a design.
  res.best = {around.x, around.y, around.r, kNoSliding};
  if (rs.Refine(&res.best, xR) < 0) return Searched(res, rs, 1);
  return Searched(res, rs, 0);
}

// A grid search the finer grids go on from: one that found a circle, or was
// stopped holding one (the stop stays raised, so they end at once and the
// circle stays the result).
static bool GoesOn(const CircleSearchResult& found) {
  return found.status == SearchStatus::Found || (found.status == SearchStatus::Stopped && IsResult(found.best.k));
}

// The finer grids around what a grid search just found (nothing unless it
// holds a circle), as that search's own continuation.
static void ReduceStepSearch(CTiaoFenFaBase& engine, CircleSearchResult& found, float step, float rstep,
                             const std::atomic<bool>* stop, const ProgressHook& progress) {
  if (!GoesOn(found)) return;
  if (Refused(step <= 0.0f || rstep <= 0.0f, kStepText, found)) return;
  float xmin, xmax, ymin, ymax;
  if (!GroundRange(engine, &xmin, &xmax, &ymin, &ymax)) return;
  const float xR = std::max(xmax, ymax);
  // The grid's own search goes on: its memory is the engine's first list, its
  // counts, labels and curve run on, and the grid's best is the one to beat.
  RectangleSearch rs{engine, stop, progress, found, step, {}, 0, 0.0f, {}};
  found = Searched(found, rs, rs.Refine(&found.best, xR) < 0);
}

// A given centre: radii from rmax down to rmin by rstep (the circle through the
// toe always among them), then two finer passes of 11 radii around the best.
static CircleSearchResult SearchBanJing_GeiDingYuanXin(CTiaoFenFaBase& engine, float xc, float yc, float rmin,
                                                       float rmax, float rstep) {
  CircleSearchResult res;
  const CSlipcalData& d = *engine.m_pData;
  if (Refused(rstep <= 0.0f || rmax < rmin, kRadiusStepText, res)) return res;
  if (yc <= d.Get_XsY(xc, 1) || yc <= d.Get_XsY(xc, 0)) {
    res.message = kNoSurfaceText;
    return res;
  }
  engine.m_nQuXianNum = 0;
  auto tryRadius = [&](float r, bool curve) {
    const float k = engine.Get_K(xc, yc, r);
    ++res.tried;
    res.slices += engine.m_nTuTiaoNum;
    if (!IsResult(k)) return;
    if (curve) res.curveR.push_back(r), res.curveK.push_back(k);
    if (k < res.best.k) res.best = {xc, yc, r, k};
  };
  const float toe = std::hypot(xc, yc);
  float r = rmax;
  int radii = 0;
  // One centre's scan is bounded and short: like the grid's scans it runs to its end.
  for (int i = 0; i < 1000 && r > 1.0f && r >= rmin; ++i) {
    tryRadius(r, true);
    ++radii;
    float next = r - rstep;
    if (r > toe && next < toe) next = toe;  // the circle through the toe is always tried
    r = next;
  }
  // Two finer passes around the best radius when it lies inside the range,
  // or when the range held a single radius: its least may lie either side.
  if (IsResult(res.best.k) && !(res.best.r < rmax - 0.00001f || radii == 1)) res.atTop = 1;
  if (IsResult(res.best.k) && res.atTop == -1) {
    for (float o : {rstep, rstep / 10}) {
      const float centre = res.best.r;
      for (int k = 1; k <= 11; ++k) tryRadius(centre - o / 2 + k * o / 10, false);
    }
  }
  KeepCurve(engine, res.curveR, res.curveK);
  res.status = IsResult(res.best.k) ? SearchStatus::Found : SearchStatus::NoValidSurface;
  if (res.status == SearchStatus::NoValidSurface) res.message = kNoSurfaceText;
  return res;
}

// Whether the circle meets the ground's lower-half crossings anywhere but at its
// exit and entry: such a circle cuts the slope a second time. The ground is
// the run to the toe and the item's own segments; the level run the ground
// line adds past the last one is not the item's.
bool CTiaoFenFaBase::CutsPoMianElsewhere(float x1, float x2, float xc, float yc, float r) const {
  float px[CSlipcalData::kMaxSegments + 3], py[CSlipcalData::kMaxSegments + 3];
  const int n = m_pData->GetPoMianPoints(px, py);
  // The level ground before the toe runs 1000 m out, as the engine's line.
  px[0] = -1000.0f;
  for (int i = 0; i + 2 < n; ++i) {
    const float dx = px[i + 1] - px[i], dy = py[i + 1] - py[i], len = std::hypot(dx, dy);
    if (!(len > 1e-6f)) continue;
    const float ux = dx / len, uy = dy / len;
    // The meetings are measured from the segment's end nearer the centre's foot
    // on it, as the centre's distance along the line and half the chord: the
    // quadratic in the segment's parameter loses the exit at the toe in float
    // rounding on the 1000 m run before it (1.3 mm off for a 20 m circle), and
    // the walk ended there on a cut that is not.
    const bool fromEnd = (xc - px[i]) * ux + (yc - py[i]) * uy > 0.5f * len;
    const float ox = fromEnd ? px[i + 1] : px[i], oy = fromEnd ? py[i + 1] : py[i];
    const float along = (xc - ox) * ux + (yc - oy) * uy, off = (yc - oy) * ux - (xc - ox) * uy;
    const float h2 = r * r - off * off;
    if (h2 < 0.0f) continue;
    const float h = std::sqrt(h2);
    for (float s : {along - h, along + h}) {
      if (fromEnd ? (s > 0.0f || s < -len) : (s < 0.0f || s > len)) continue;
      const float x = ox + s * ux, y = oy + s * uy;
      if (y < yc && std::fabs(x - x1) >= 0.001f && std::fabs(x - x2) >= 0.001f) return true;
    }
  }
  return false;
}

// Candidate exit or entry points from x0 to x1: left of the toe every step in x
// at the ground's height there, on the slope every step along each segment
// (the spacing starting again at each vertex, on the segment holding x0 too),
// the last segment running on 1000 m, a segment turning back ending the walk;
// x1 itself is the last point when the walk reaches it.
void CTiaoFenFaBase::GetPoMianDian(float x0, float x1, float step, std::vector<std::pair<float, float>>& pts) const {
  pts.clear();
  if (step <= 0.0f || x1 < x0) return;
  const CSlipcalData& d = *m_pData;
  // Where the ground steps straight up, an end at the step stands at its foot.
  const float y0 = d.Get_XsY(x0, 0), y1 = d.Get_XsY(x1, 0);
  auto take = [&](float x, float y) {
    if (!pts.empty() && std::fabs(pts.back().first - x) < 0.00001f && std::fabs(pts.back().second - y) < 0.00001f)
      return;
    pts.emplace_back(x, y);
  };
  for (long i = 0; i < 1000000; ++i) {
    const float x = x0 + step * static_cast<float>(i);
    if (x > 0.0f || x > x1) break;
    pts.emplace_back(x, y0);
  }
  // A range that ends before the toe ends with its own end, also where the
  // steps fell on it: that pair is then walked twice.
  if (x1 < 0.0f) {
    pts.emplace_back(x1, y1);
    return;
  }
  const int n = std::clamp(d.m_nPoXianShu, 0, CSlipcalData::kMaxSegments);
  float ax = 0.0f, ay = 0.0f;
  for (int k = 0; k < n; ++k) {
    float dx = d.m_PoXian[k].m_fDx, dy = d.m_PoXian[k].m_fDy;
    const float len0 = std::hypot(dx, dy);
    if (len0 < 1e-6f) continue;
    if (k == n - 1) dx += 1000.0f * dx / len0, dy += 1000.0f * dy / len0;
    const float bx = ax + dx, by = ay + dy, len = std::hypot(dx, dy);
    const float angle = std::atan2(dy, dx);
    if (std::fabs(angle) > 1.5707964f) return;  // turning back towards -x: the walk ends
    if (bx > x0 + 0.00001f) {
      // The spacing is the segment's own, from its start, also on the segment
      // holding x0 (the one it starts at when x0 is a vertex): a few points
      // below the range are tried as well.
      for (long i = 0;; ++i) {
        const float t = step * static_cast<float>(i);
        if (t > len + 0.00001f) break;
        const float x = ax + dx * t / len, y = ay + dy * t / len;
        if (x > x1 + 0.00001f) {
          take(x1, y1);
          return;
        }
        take(x, y);
      }
    }
    ax = bx, ay = by;
  }
}

bool CTiaoFenFaBase::FindSouSuoYuanXin(float xc, float yc, float* r, float* K) const {
  for (const YuanHuJiLu& m : m_vecHouXuan1)
    if (std::fabs(m.x - xc) < 0.0001f && std::fabs(m.y - yc) < 0.0001f) {
      *r = m.r, *K = m.k;
      return true;
    }
  return false;
}

float CTiaoFenFaBase::SearchZhongChuiXian(float xa, float ya, float xb, float yb, float bottomUpper,
                                          float bottomLower, float* xcOut, float* ycOut, float* rOut, float best,
                                          float* largest) {
  SearchCourse own;
  SearchCourse& w = m_pSearchCourse ? *m_pSearchCourse : own;
  // An entry left of its exit has no circle; a vertical chord still has.
  if (xb < xa) return best;
  const CSlipcalData& d = *m_pData;
  const float mx = 0.5f * (xa + xb), my = 0.5f * (ya + yb), half = 0.5f * std::hypot(xb - xa, yb - ya);
  if (!(half >= 0.00001f)) return best;
  // The centre steps out along the chord's left normal, one step at a time.
  const float normal = std::atan2(yb - ya, xb - xa) + 1.5707964f;
  const float nx = std::cos(normal), ny = std::sin(normal);
  // The half circle over the chord comes first, whatever its sagitta; the
  // sagitta is tested as the centre moves out.
  float xc = mx, yc = my, r = half;
  for (int i = 0; i <= 1000 && r >= 0.00001f; ++i) {
    if (i > 0) {
      xc += m_fYuanXinBuChang * nx, yc += m_fYuanXinBuChang * ny;
      r = std::hypot(xa - xc, ya - yc);
      if (r - std::hypot(xc - mx, yc - my) < m_fMinShiGao) break;  // the sagitta
    }
    if (Stopped(m_pStopSearch)) {
      w.stopped = true;
      return best;
    }
    if (CutsPoMianElsewhere(xa, xb, xc, yc, r)) break;
    const float bottom = yc - r;
    if (bottom < bottomLower || yc < std::min(d.Get_XsY(xc, 1), d.Get_XsY(xc, 0))) continue;
    if (bottom > bottomUpper) break;
    // The walk itself goes on from the circle through the two points.
    float rk = r, k;
    if (!w.remember || !FindSouSuoYuanXin(xc, yc, &rk, &k)) {
      rk = r;
      k = Get_K(xc, yc, r);
      ++w.tried;
      // A circle turned away as too shallow formed no slices; the count the
      // engine still holds is another circle's.
      if (k != kRejected) w.slices += w.last = m_nTuTiaoNum;
    }
    if (IsResult(k) && k < best) best = k, *xcOut = xc, *ycOut = yc, *rOut = rk;
    if (IsResult(k)) *largest = std::max(*largest, k);
    if (m_bSearchLog) tell_error1(0, "      (%.3f,%.3f)---%.3f K=%.3f", xc, yc, rk, k);
    w.circles.push_back({xc, yc, rk, k});
    if (m_bShowDetail) {
      m_vecHouXuan1.push_back({xc, yc, rk, k});
      RefreshDisplay();
    }
  }
  return best;
}

namespace {
// One exit-and-entry pair's walk for the search, on the engine or a thread's
// copy of it: what it met in `w`, the least factor below `best` with its
// circle into `found`, `largest` raised.
float WalkPair(CTiaoFenFaBase& e, SearchCourse& w, const std::pair<float, float>& a,
               const std::pair<float, float>& b, float best, float* largest, YuanHuJiLu* found) {
  SearchCourse* const kept = e.m_pSearchCourse;
  e.m_pSearchCourse = &w;
  const float k = e.SearchZhongChuiXian(a.first, a.second, b.first, b.second, e.m_fHuDiYMax, e.m_fHuDiYMin,
                                        &found->x, &found->y, &found->r, best, largest);
  e.m_pSearchCourse = kept;
  if (k < best) found->k = k;
  return k;
}
}  // namespace

// Circles through one exit and one entry point on the ground, both stepped
// over their ranges (ends included): for each pair the centre walks out from
// the chord's middle along its perpendicular by the centre step while the arc
// keeps the least sagitta, cuts the ground nowhere else and its bottom stays
// within the data's limits.
static CircleSearchResult SearchChuRuKou(CTiaoFenFaBase& engine, float exit0, float exit1, float exitStep,
                                         float entry0, float entry1, float entryStep, float centreStep,
                                         const std::atomic<bool>* stop, const ProgressHook& progress) {
  CircleSearchResult res;
  if (Refused(exitStep <= 0.0f || entryStep <= 0.0f || centreStep <= 0.0f || exit1 < exit0 || entry1 < entry0,
              kEndStepText, res))
    return res;
  engine.ClearObjects();
  // No pair giving a valid circle hands back the empty circle at 10000, and
  // a largest factor below any a circle can have.
  res.best = {0.0f, 0.0f, 0.0f, 10000.0f};
  res.maxK = -1.0f;
  std::vector<std::pair<float, float>> exits, entries;
  engine.GetPoMianDian(exit0, exit1, exitStep, exits);
  engine.GetPoMianDian(entry0, entry1, entryStep, entries);
  const size_t pairs = exits.size() * entries.size();
  const auto pointsOf = [&](size_t p) { return std::pair{exits[p / entries.size()], entries[p % entries.size()]}; };
  // A pair's walk taken into the search, in the pairs' order: false when the
  // search stops there.
  const auto take = [&](const SearchCourse& w) {
    res.tried += w.tried;
    res.slices += w.slices;
    // A walk the stop cut short still counts as a pair; the search ends before the next.
    // The display follows the running best after each pair.
    engine.m_vecHouXuan1.push_back(res.best);
    engine.RefreshDisplay();
    // The running best is labelled after each pair, as the search goes, also
    // when the pair left it where it stood.
    if (IsResult(res.best.k)) {
      const YuanHuJiLu& best = res.best;
      if (engine.m_bSearchLog) tell_error1(0, "最小值: (%.3f,%.3f)---%.3f K=%.3f", best.x, best.y, best.r, best.k);
      res.labels.push_back({best.x, best.y, best.r, best.k, 0.2f * centreStep * 1000.0f});
    }
    // Each pair walks its own number of centres: the surfaces so far, and no total.
    if (progress) progress(res.tried, 0, res.best.k);
    return !w.stopped;
  };
  const auto announce = [&](const std::pair<float, float>& a, const std::pair<float, float>& b) {
    if (engine.m_bSearchLog) tell_error1(0, "圆弧入口点(%.3f,%.3f),出口点(%.3f,%.3f)", b.first, b.second, a.first, a.second);
  };
  bool stopped = false;
  std::vector<CTiaoFenFaBase::ThreadCopy> workers;
  const int threads = pairs > 1 ? MakeWorkers(engine, workers) : 1;
  if (threads == 1) {
    for (size_t p = 0; p < pairs && !stopped; ++p) {
      // Whichever way the pair's chord points, nothing of it is told after a stop.
      if (Stopped(stop)) {
        stopped = true;
        break;
      }
      const auto [a, b] = pointsOf(p);
      announce(a, b);
      SearchCourse w;
      WalkPair(engine, w, a, b, res.best.k, &res.maxK, &res.best);
      stopped = !take(w);
    }
  } else {
    // The pairs are walked on the threads; the calling thread takes the
    // walked ones between its own, in the pairs' order, as one thread walks
    // them: the same lines, display and progress at the same points. A stop
    // told there ends the search before the next pair that walks a circle.
    // A pair's walk on a thread: its least factor and largest among its own circles.
    struct Walked {
      SearchCourse w;
      YuanHuJiLu found{0.0f, 0.0f, 0.0f, 10000.0f};
      float largest = -1.0f;
    };
    std::vector<Walked> ahead(pairs);
    // The count the engine holds where one core has come in the pairs' order:
    // the calling thread walks pairs of its own out of that order.
    int counts = engine.m_nTuTiaoNum;
    const auto counted = [&](const SearchCourse& w) {
      if (w.last != CircleCourse::kSlicesLeft) counts = w.last;
    };
    std::unique_ptr<std::atomic<bool>[]> done(new std::atomic<bool>[pairs]);
    for (size_t p = 0; p < pairs; ++p) done[p].store(false, std::memory_order_relaxed);
    size_t next = 0;
    const auto takeWalked = [&](bool all) {
      while (!stopped && next < pairs) {
        if (!done[next].load(std::memory_order_acquire)) {
          if (!all) return;
          stopped = true;  // the threads left it when the search stopped
          return;
        }
        if (Stopped(stop)) {
          stopped = true;
          return;
        }
        const auto [a, b] = pointsOf(next);
        announce(a, b);
        Walked& p = ahead[next++];
        // A pair that meets a centre the search remembers from the pairs
        // before it is walked again here, where the memory is as one thread
        // has it; the threads worked it without.
        if (std::any_of(p.w.circles.begin(), p.w.circles.end(), [&](const YuanHuJiLu& c) {
              float r, k;
              return engine.FindSouSuoYuanXin(c.x, c.y, &r, &k);
            })) {
          SearchCourse again;
          WalkPair(engine, again, a, b, res.best.k, &res.maxK, &res.best);
          counted(again);
          stopped = !take(again);
          continue;
        }
        CMessageCapture::Replay(p.w.notes);
        // The pair's own least beats the running best as its circles one by one would.
        if (p.found.k < res.best.k) res.best = p.found;
        if (IsResult(p.largest)) res.maxK = std::max(res.maxK, p.largest);
        counted(p.w);
        stopped = !take(p.w);
      }
    };
    ParallelParts(
        static_cast<int>(pairs), threads,
        [&](int p, int wk) {
          CTiaoFenFaBase& e = wk == 0 ? engine : *workers[size_t(wk) - 1].engine;
          const auto [a, b] = pointsOf(size_t(p));
          CMessageCapture capture;
          Walked& walked = ahead[size_t(p)];
          walked.w.remember = false;
          WalkPair(e, walked.w, a, b, walked.found.k, &walked.largest, &walked.found);
          walked.w.notes = capture.Take();
          done[size_t(p)].store(true, std::memory_order_release);
        },
        [&] {
          takeWalked(false);
          return stopped;
        });
    takeWalked(true);
    engine.m_nTuTiaoNum = counts;
  }
  // A stopped search leaves what it met as well as a finished one.
  engine.m_fMinK = res.best.k;
  engine.m_fMaxK = res.maxK;
  if (stopped) {
    res.status = SearchStatus::Stopped;
    res.message = kStoppedText;
    return res;
  }
  if (IsResult(res.best.k)) {
    res.status = SearchStatus::Found;
  } else {
    res.status = SearchStatus::NoValidSurface;
    res.message = kNoSurfaceText;
  }
  return res;
}

namespace {
// What a search hands its caller: the circle it found in the outputs (the
// search's own when it found none, unless it has none to give) and its factor.
float Handed(const CircleSearchResult& res, float* xc, float* yc, float* r) {
  if (res.status != SearchStatus::InputRefused) *xc = res.best.x, *yc = res.best.y, *r = res.best.r;
  return res.best.k;
}
}  // namespace

float CTiaoFenFaBase::SearchBanJing(float xc, float yc, float rmin, float rmax, float* r, int* flag) {
  SearchCourse own;
  SearchCourse& o = m_pSearchCourse ? *m_pSearchCourse : own;
  const float k = ScanRadii(*this, o, xc, yc, rmin, rmax, m_fBanJingBuChang, r, flag);
  KeepCurve(*this, o.curveR, o.curveK);
  return k;
}

float CTiaoFenFaBase::SearchYuanHu_JuXing(float* xc, float* yc, float* r) {
  m_SearchResult = slipcal::SearchYuanHu_JuXing(*this, m_fYuanXinBuChang, m_fBanJingBuChang, m_pStopSearch,
                                                m_SearchProgress);
  return Handed(m_SearchResult, xc, yc, r);
}

float CTiaoFenFaBase::SearchYuanHu_QuYu(float x1, float y1, float x2, float y2, float* xc, float* yc, float* r,
                                        int* sideX, int* sideY) {
  m_SearchResult = slipcal::SearchYuanHu_QuYu(*this, x1, y1, x2, y2, m_fYuanXinBuChang, m_fBanJingBuChang,
                                              m_pStopSearch, m_SearchProgress);
  *sideX = m_SearchResult.sideX, *sideY = m_SearchResult.sideY;
  // No valid centre leaves the caller's circle as it was.
  if (!IsResult(m_SearchResult.best.k)) return m_SearchResult.best.k;
  return Handed(m_SearchResult, xc, yc, r);
}

float CTiaoFenFaBase::ReduceStepSearch(float* xc, float* yc, float* r) {
  // The finer grids go on with the search that found this circle; another
  // circle starts them afresh, its factor coming back from its centre.
  if (!GoesOn(m_SearchResult)) {
    m_SearchResult = slipcal::ReduceStepSearch(*this, {*xc, *yc, *r, kNoSliding}, m_fYuanXinBuChang,
                                               m_fBanJingBuChang, m_pStopSearch, m_SearchProgress);
    return Handed(m_SearchResult, xc, yc, r);
  }
  YuanHuJiLu& b = m_SearchResult.best;
  if (b.x != *xc || b.y != *yc || b.r != *r) b = {*xc, *yc, *r, kNoSliding};
  slipcal::ReduceStepSearch(*this, m_SearchResult, m_fYuanXinBuChang, m_fBanJingBuChang, m_pStopSearch,
                            m_SearchProgress);
  return Handed(m_SearchResult, xc, yc, r);
}

float CTiaoFenFaBase::SearchBanJing_GeiDingYuanXin(float xc, float yc, float rmin, float rmax, float* r,
                                                   int* atTop) {
  m_SearchResult = slipcal::SearchBanJing_GeiDingYuanXin(*this, xc, yc, rmin, rmax, m_fBanJingBuChang);
  *atTop = m_SearchResult.atTop;
  if (!IsResult(m_SearchResult.best.k)) {
    *r = rmax;
    return 1e10f;
  }
  *r = m_SearchResult.best.r;
  return m_SearchResult.best.k;
}

float CTiaoFenFaBase::SearchChuRuKou(float exit0, float exit1, float entry0, float entry1, float* xc, float* yc,
                                     float* r) {
  m_SearchResult = slipcal::SearchChuRuKou(*this, exit0, exit1, m_fChuKouBuChang, entry0, entry1, m_fRuKouBuChang,
                                           m_fYuanXinBuChang, m_pStopSearch, m_SearchProgress);
  return Handed(m_SearchResult, xc, yc, r);
}

// ---- planes --------------------------------------------------------------------------
int PlaneLine(CSlipcalData& d, float h, float theta, CHuaMian* out) {
  // The plane starts at the inner end of a bench at its height.
  std::unique_ptr<CXiaHuaLiBase> plane = MakePlaneEngine(&d);
  const float x0 = PlaneFaceX(d, h), y0 = h;
  float x = x0, y = y0;
  const int met = plane ? plane->IntersectSlipLine(x0, y0, theta, &x, &y) : 0;
  out->xs = {x0, x};
  out->ys = {y0, y};
  return met;
}

std::vector<CHuaMianDuan> PlaneStrips(CTiaoFenFaBase& engine, const CHuaMian& line) {
  if (line.xs.size() != 2) return {};
  std::unique_ptr<CXiaHuaLiBase> plane = MakePlaneEngine(engine.m_pData);
  if (!plane) return {};
  plane->Cal_K(line.xs[0], line.ys[0], line.xs[1], line.ys[1]);
  return plane->m_vecTuTiao;
}

int PlaneAngleCount(float amin, float amax, float astep) {
  const float arange = amax - amin;
  int na = std::max(1, static_cast<int>(arange / astep));
  if (static_cast<float>(na) * astep < arange) ++na;
  return std::min(na, 1000);
}

}  // namespace slipcal
