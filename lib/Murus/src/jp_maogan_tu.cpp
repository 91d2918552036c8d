// Result diagrams of the anchored building-slope wall calculation: per
// excavation stage the rock and soil pressure and the column's internal forces,
// the seismic force on the column and the envelopes. They read the engine of
// the stages while the combination's internal forces are calculated.
#include "murus/jp_maogan_tu.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "murus/jpdtq_maogan.h"
#include "murus/jpjs_gegou.h"
#include "murus/jpjs_lizhu_jd.h"
#include "murus/jpjs_lizhu_tx.h"
#include "float_lists.h"

namespace {

// Column pitch on the drawing. An elastic stage sets up to four diagrams side by side at kStep,
// 20000 in all, a static one two, 10000, so each pitch leaves a gap before the next column.
constexpr float kElasticColumn = 22000, kStaticColumn = 11000;
constexpr float kForceRow = -8000, kStep = 5000, kCaption = 400;

// Methods 0 and 1 are the static ones. StageOf picks the engine by this test and the drawing
// methods pick signs and spacing by it, so they must agree.
bool Elastic(const CJPDTQ_MaoGan_Base& w) { return w.m_LiZhu.m_nMethod != 0 && w.m_LiZhu.m_nMethod != 1; }

std::vector<float> Neg(const std::vector<float>& v) {
  std::vector<float> r(v.size());
  std::transform(v.begin(), v.end(), r.begin(), [](float x) { return -x; });
  return r;
}

// What one stage left, as the diagrams read it: nodes from the top down, heights in m
// (negative downward; for the static methods depths, positive downward).
struct JP_StageResult {
  // The node count comes from h, and the other vectors run parallel to it. The static methods
  // leave u1, u2 and r empty, so check a vector's size before indexing it.
  std::vector<float> h;
  std::vector<float> p1, p2, q1, q2;  // pressures (kPa)
  std::vector<float> M1, M2, V1, V2;  // element-end moments (kN·m) and shears (kN) at each node
  std::vector<float> u1, u2;          // element-end displacements (m), elastic methods
  std::vector<float> r;               // soil reaction (kPa), elastic support method
};

size_t Count(const JP_StageResult& s) { return s.h.size(); }

using murus::Floats;

// Stage k of the engine the wall's column method works with; false when that engine is not in
// work or has no such stage.
bool StageOf(const CJPDTQ_JiSuan_MaoGan& j, const CJPDTQ_MaoGan_Base& w, int k, JP_StageResult& s) {
  // At least one stage is assumed, so k = 0 passes even with a stage count of 0. The upper limit
  // keeps k within the engine's stage tables.
  const int stages = std::clamp(w.m_nGongKuangNum, 1, CJP_LiZhuJiSuan_TX::kMaxStage);
  if (k < 0 || k >= stages) return false;
  if (Elastic(w)) {
    if (!j.m_pLiZhuFem) return false;
    const CJP_LiZhuJiSuan_TX& t = *j.m_pLiZhuFem;
    // A stage without heights still counts as found but leaves s empty; the callers then stop on a
    // node count of 0.
    if (!t.m_pGK_Y[k]) return true;
    const size_t n = static_cast<size_t>(std::max(t.m_nGK_Num[k], 0));
    // A missing array becomes n zeros, so it passes the callers' size checks and is drawn as a
    // zero curve.
    auto get = [n](const double* a) { return a ? Floats(a, n) : std::vector<float>(n); };
    s.h = get(t.m_pGK_Y[k]);
    s.p1 = get(t.m_pGK_ZD_Shang[k]), s.p2 = get(t.m_pGK_ZD_Xia[k]);
    s.q1 = get(t.m_pGK_BD_Shang[k]), s.q2 = get(t.m_pGK_BD_Xia[k]);
    s.M1 = get(t.m_pGK_M_Shang_BZ[k]), s.M2 = get(t.m_pGK_M_Xia_BZ[k]);
    s.V1 = get(t.m_pGK_V_Shang_BZ[k]), s.V2 = get(t.m_pGK_V_Xia_BZ[k]);
    s.u1 = get(t.m_pGK_WeiYi_Shang[k]), s.u2 = get(t.m_pGK_WeiYi_Xia[k]), s.r = get(t.m_pGK_TuFanLi[k]);
    return true;
  }
  if (!j.m_pLiZhuJD) return false;
  const CJP_LiZhuJiSuan_JD& jd = *j.m_pLiZhuJD;
  // The stored count is held between 0 and the table length before anything is copied.
  const size_t n = static_cast<size_t>(std::clamp(jd.m_nGK_Num[k], 0, CJP_LiZhuJiSuan_JD::kMaxPt));
  s.h = Floats(jd.m_fGK_Z[k], n);
  s.p1 = Floats(jd.m_fGK_ZD_Shang[k], n), s.p2 = Floats(jd.m_fGK_ZD_Xia[k], n);
  s.q1 = Floats(jd.m_fGK_BD_Shang[k], n), s.q2 = Floats(jd.m_fGK_BD_Xia[k], n);
  s.M1 = Floats(jd.m_fGK_M_Shang_BZ[k], n), s.M2 = Floats(jd.m_fGK_M_Xia_BZ[k], n);
  s.V1 = Floats(jd.m_fGK_V_Shang_BZ[k], n), s.V2 = Floats(jd.m_fGK_V_Xia_BZ[k], n);
  return true;
}

}  // namespace

// Finds the common value range of several series for a curve's axis. The first value replaces the
// starting 0, so lo and hi are true extremes before they are widened.
void JP_CurveRange(std::initializer_list<const std::vector<float>*> series, bool unit, float& lo, float& hi) {
  lo = hi = 0;
  bool any = false;
  for (const auto* v : series)
    for (float x : *v) lo = any ? std::min(lo, x) : x, hi = any ? std::max(hi, x) : x, any = true;
  // The end with the larger magnitude is mirrored to put zero mid-axis: values from -2 to 6 give
  // -6 to 6, and the tenth added at each end below makes that -7.2 to 7.2.
  if (std::fabs(lo) >= std::fabs(hi)) hi = -lo;
  else lo = -hi;
  // With unit set the range reaches at least from -1 to 1, so all-zero pressures still get an
  // axis, -1.2 to 1.2 after the margins.
  if (unit) hi = std::max(hi, 1.0f), lo = std::min(lo, -1.0f);
  const float r = hi - lo;
  lo -= r / 10, hi += r / 10;
}

int CJPDTQ_JiSuan_MaoGan::Draw_NeiLi_QuXian(CBase_SGT* c, float x, float y, int n, const float* h, const float* a,
                                          const float* b, const char* title) {
  if (!c || n <= 0 || !h || !a || !b) return 1;
  const std::vector<float> va(a, a + n), vb(b, b + n);
  float lo, hi;
  JP_CurveRange({&va, &vb}, false, lo, hi);
  // Nodes run from the top down, so the last height is the axis bottom and the first its top. Two
  // values per node let the curve jump there.
  c->Draw_Curve2(x, y, n, h, a, b, h[n - 1], h[0], lo, hi, 5000, 3000, 10, 4, "高度(m)", title, 1, 1, 1);
  return 1;
}

int CJPDTQ_JiSuan_MaoGan::Draw_NeiLi_QuXian2(CBase_SGT* c, float x, float y, int n, const float* h, const float* a,
                                           const float* b, const float* cc, const float* d, const char* title) {
  if (!c) return 0;
  if (n <= 0 || !h || !a || !b || !cc || !d) return 1;
  const std::vector<float> va(a, a + n), vb(b, b + n), vc(cc, cc + n), vd(d, d + n);
  float lo, hi;
  // One range over all four series puts both pairs on the same scale, so they can be compared.
  JP_CurveRange({&va, &vb, &vc, &vd}, false, lo, hi);
  // The second pair is drawn without captions and inside its own environment, so its colour does
  // not carry over to the main pair, which writes the titles.
  c->Push_ENV();
  c->SetCurColor(1);
  c->Draw_Curve2(x, y, n, h, cc, d, h[n - 1], h[0], lo, hi, 5000, 3000, 10, 4, "", "", 0, 1, 1);
  c->Pop_ENV();
  c->Draw_Curve2(x, y, n, h, a, b, h[n - 1], h[0], lo, hi, 5000, 3000, 10, 4, "高度(m)", title, 1, 1, 1);
  return 1;
}

int CJPDTQ_JiSuan_MaoGan::Draw_TuYaLi_Tu(CJPDTQ_MaoGan_Base* wall, int, int k, const char*) {
  JP_StageResult s;
  if (!m_pSGT || !wall || !StageOf(*this, *wall, k, s)) return 0;
  const int n = static_cast<int>(Count(s));
  if (n <= 0 || s.p1.size() < Count(s) || s.p2.size() < Count(s) || s.q1.size() < Count(s) || s.q2.size() < Count(s))
    return 0;
  const bool elastic = Elastic(*wall);
  // Uses the same column grid as Draw_NeiLi, shifted to sit above the middle of that row: elastic
  // stage 4 is in column 2, at 2 * 22000 + 7000 = 51000.
  const float x = static_cast<float>(k / 2) * (elastic ? kElasticColumn : kStaticColumn) + (elastic ? 7000 : 2500);
  // Static results hold depths, so their sign is turned to give heights. The q pressures are
  // negated to plot on the opposite side of the axis from p.
  const std::vector<float> h = elastic ? s.h : Neg(s.h), mq1 = Neg(s.q1), mq2 = Neg(s.q2);
  float lo, hi;
  JP_CurveRange({&s.p1, &s.p2, &mq1, &mq2}, true, lo, hi);
  m_pSGT->SetCurColor(7);
  m_pSGT->Draw_Curve2(x, 0, n, h.data(), s.p1.data(), s.p2.data(), h[n - 1], h[0], lo, hi, 5000, 3000, 10, 4,
                      "高度(m)", "岩土压力分布(kPa)", 1, 1, 1);
  m_pSGT->Draw_Curve2(x, 0, n, h.data(), mq1.data(), mq2.data(), h[n - 1], h[0], lo, hi, 5000, 3000, 10, 4, "", "", 1,
                      1, 1);
  return 1;
}

int CJPDTQ_JiSuan_MaoGan::Draw_NeiLi(CJPDTQ_MaoGan_Base* wall, int, int k, const char* title) {
  JP_StageResult s;
  if (!m_pSGT || !wall || !StageOf(*this, *wall, k, s)) return 0;
  const size_t n = Count(s);
  const int ni = static_cast<int>(n);
  if (n == 0 || s.M1.size() < n || s.M2.size() < n || s.V1.size() < n || s.V2.size() < n) return 0;
  CBase_SGT* c = m_pSGT;
  auto caption = [&](float tx, float l1, float l2) {
    c->Push_ENV();
    c->SetCurStyle("HZ");
    c->SetCurColor("2");
    c->Draw_Text(tx, kForceRow - 1200, kCaption, 0, title ? title : "");
    c->Draw_Line(l1, kForceRow - 1400, l2, kForceRow - 1400, 1);
    c->Pop_ENV();
  };
  if (Elastic(*wall)) {
    float x = static_cast<float>(k / 2) * kElasticColumn;
    std::vector<float> a(n), b(n);
    // The two element ends at a node are averaged into one value, with the sign turned for
    // plotting. The last node is then overwritten to show its two ends separately.
    for (size_t i = 0; i < n; ++i) a[i] = b[i] = -(s.M1[i] + s.M2[i]) / 2;
    a[n - 1] = -s.M1[n - 1], b[n - 1] = -s.M2[n - 1];
    Draw_NeiLi_QuXian(c, x, kForceRow, ni, s.h.data(), a.data(), b.data(), "弯矩(kN-m)");
    x += kStep;
    // Above the embedment point the shear jumps at the anchors: both element ends are shown.
    const float H1 = wall->Get_H_Qiang_up();
    for (size_t i = 0; i < n; ++i) {
      // Heights are negative downward, so this picks nodes at or below H1: with H1 = 6 a node at
      // -7 is averaged and one at -4 keeps both ends. The last node is never averaged.
      const bool averaged = s.h[i] <= -H1 && i + 1 < n;
      a[i] = averaged ? (s.V1[i] + s.V2[i]) / 2 : s.V1[i];
      b[i] = averaged ? (s.V1[i] + s.V2[i]) / 2 : s.V2[i];
    }
    Draw_NeiLi_QuXian(c, x, kForceRow, ni, s.h.data(), a.data(), b.data(), "剪力(kN)");
    x += kStep;
    if (s.u1.size() >= n && s.u2.size() >= n) {
      // Metres become millimetres: ends of 0.002 and 0.002 plot as 2.
      for (size_t i = 0; i < n; ++i) a[i] = b[i] = 1000 * (s.u1[i] + s.u2[i]) / 2;
      // The column's ends have an element on one side only: the other side's 0 is no displacement.
      a[0] = b[0] = 1000 * s.u2[0];
      a[n - 1] = b[n - 1] = 1000 * s.u1[n - 1];
      Draw_NeiLi_QuXian(c, x, kForceRow, ni, s.h.data(), a.data(), b.data(), "位移(mm)");
    }
    // The position moves on even when the displacement diagram was skipped, so the reaction
    // diagram and the caption keep their places.
    x += kStep;
    if (wall->m_LiZhu.m_nMethod == 4 && s.r.size() >= n) {
      for (size_t i = 0; i < n; ++i) a[i] = b[i] = s.r[i];
      a[n - 1] = b[n - 1] = 0;
      Draw_NeiLi_QuXian(c, x, kForceRow, ni, s.h.data(), a.data(), b.data(), "土反力(kPa)");
    }
    // By now x is 15000 past the first diagram, so the underline starts at that diagram and ends
    // 3000 beyond the fourth position, whether or not a reaction was drawn.
    caption(x - 8000, x - 15000, x + 3000);
  } else {
    float x = static_cast<float>(k / 2) * kStaticColumn;
    // Depths and shears change sign here, while the static moments are plotted as stored, unlike
    // the elastic ones.
    const std::vector<float> h = Neg(s.h), v1 = Neg(s.V1), v2 = Neg(s.V2);
    Draw_NeiLi_QuXian(c, x, kForceRow, ni, h.data(), s.M1.data(), s.M2.data(), "弯矩(kN-m)");
    x += kStep;
    Draw_NeiLi_QuXian(c, x, kForceRow, ni, h.data(), v1.data(), v2.data(), "剪力(kN)");
    caption(x - 2800, x - 3500, x + 1500);
  }
  return 1;
}

// Draws the seismic force as straight lines through three heights: the top, H1 and the bottom at
// H1 + Hd. Returns 0 when the combination has no earthquake or the wall's m_nLieDu is 0.
int CJPDTQ_JiSuan_MaoGan::Draw_DiZhenLi_Tu(CBase_SGT* c, CJPDTQ_MaoGan_Base* wall, int, float x, float y) {
  if (!c || !wall || !m_bZH_DiZhen || wall->m_nLieDu == 0) return 0;
  const float H1 = wall->m_LiZhu.m_fH1, Hd = wall->m_LiZhu.m_fHd;
  float s0 = Get_SigmaZ_DZL(wall, -0.00001f);
  // Each sample below the top is taken 0.00001 above its level, so a step in the force at H1 shows
  // the value of the upper part.
  const float s1 = Get_SigmaZ_DZL(wall, -H1 + 0.00001f), s2 = Get_SigmaZ_DZL(wall, -(H1 + Hd) + 0.00001f);
  // A uniform force still needs a value range.
  if (std::fabs(s0 - s1) < 0.00001f && std::fabs(s0 - s2) < 0.00001f) s0 -= 0.001f;
  const float h[3] = {0, -H1, -(H1 + Hd)}, v[3] = {s0, s1, s2};
  Draw_NeiLi_QuXian(c, x, y, 3, h, v, v, "立柱水平地震力(kPa)");
  return 1;
}

int CJPDTQ_JiSuan_MaoGan::Draw_NeiLi_BaoLuo(CJPDTQ_MaoGan_Base* wall, int combination, const char*) {
  if (!m_pSGT || !wall) return 0;
  static const std::vector<JP_EnvelopeRow> kNone;
  // An unknown combination falls back to an empty list: no curves are drawn, but the caption still
  // is.
  const std::vector<JP_EnvelopeRow>& rows =
      combination >= 0 && combination < static_cast<int>(m_BaoLuo.size()) ? m_BaoLuo[static_cast<size_t>(combination)]
                                                                          : kNone;
  const int g = wall->m_nGongKuangNum;
  // Places the envelopes to the right of the stage columns: 4 stages use columns 0 and 1, and the
  // envelope goes to column 3, at 67000 for the elastic methods.
  const float x = Elastic(*wall) ? static_cast<float>(g / 2 + 1) * kElasticColumn + 1000
                                 : static_cast<float>(g / 2 + 1) * kStaticColumn;
  const size_t m = rows.size();
  std::vector<float> h(m), s[8];
  for (auto& v : s) v.resize(m);
  for (size_t i = 0; i < m; ++i) {
    h[i] = rows[i].h;
    // Slots 0 to 3 hold the shears and 4 to 7 the negated moments. In the calls below, values 0
    // and 2 of a row form the main pair and 1 and 3 the pair in the second colour.
    for (int j = 0; j < 4; ++j) s[j][i] = rows[i].V[j], s[4 + j][i] = -rows[i].M[j];
  }
  CBase_SGT* c = m_pSGT;
  c->SetCurStyle("HZ");
  Draw_NeiLi_QuXian2(c, x, kForceRow, static_cast<int>(m), h.data(), s[4].data(), s[6].data(), s[5].data(),
                     s[7].data(), "弯矩包络(kM-m)");
  c->SetCurStyle("HZ");
  Draw_NeiLi_QuXian2(c, x + kStep, kForceRow, static_cast<int>(m), h.data(), s[0].data(), s[2].data(), s[1].data(),
                     s[3].data(), "剪力包络(kN)");
  c->Push_ENV();
  c->SetCurColor(2);
  c->Draw_Text(x + kStep - 1600, -9200, kCaption, 0, "包络结果");
  c->Draw_Line(x + kStep - 3500, -9400, x + kStep + 1500, -9400, 1);
  c->Pop_ENV();
  return 1;
}
