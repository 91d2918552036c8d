// Vehicle loads of the highway classes as equivalent soil columns over the
// part of the road inside the load-free rupture wedge; train-load cases.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "drawkit3d/textfile.h"
#include "drawkit3d/geometry.h"
#include "murus/dtq_base.h"
#include "murus/jisuan.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/jpdtq.h"
#include "murus/slope_sections.h"
#include "murus/walls.h"

namespace {
// Turns the wheel loads of a vehicle class into the height of an equal-weight soil column and
// writes it into the section's column records. Reset_h0_bDiZheng prepares a section in place for
// one load case and, for the highway standard, starts the column calculation. That calculation
// finds a rupture line on a copy without column heights, intersects it with the ground line and
// walks the ground segments. For each vehicle load on a segment, Get_h0 picks the spread length
// and Get_SigmaG adds up the wheels standing on the loaded width. The results are left in m_fH0
// and m_fB0 of the columns.
constexpr float kPi = 3.1415927f;
using W = CDTQ_JiSuan::QiCheHeZai;

// Each entry is offset across the road from the vehicle's first wheel, wheel width and wheel load.
// An axle adds two wheels 1.8 m apart, so class 2 gives six wheels weighing 2 x 30 + 4 x 60 = 300
// kN together. A class outside the table yields an empty list and therefore no load.
std::vector<W> Wheels(int cls) {
  auto axles = [](std::vector<W>& v, int n, float w, float load) {
    for (int i = 0; i < n; ++i) v.push_back({0, w, load}), v.push_back({1.8f, w, load});
  };
  std::vector<W> v;
  switch (cls) {
    case 0: axles(v, 1, 0.25f, 25), axles(v, 1, 0.5f, 50); break;
    case 1: axles(v, 1, 0.3f, 35), axles(v, 1, 0.6f, 65); break;
    case 2: axles(v, 1, 0.3f, 30), axles(v, 2, 0.6f, 60); break;
    case 3: case 8: case 9: axles(v, 1, 0.3f, 15), axles(v, 2, 0.6f, 60), axles(v, 2, 0.6f, 70); break;
    case 4: v = {{0, 0.7f, 250}, {2.5f, 0.7f, 250}}; break;
    case 5: case 6: case 7: {
      const float load = cls == 5 ? 50 : cls == 6 ? 62.5f : 75;
      for (int a = 0; a < 4; ++a)
        for (float o : {0.0f, 0.9f, 1.8f, 2.7f}) v.push_back({o, 0.5f, load});
      break;
    }
    case 10: axles(v, 1, 0.25f, 30), axles(v, 2, 0.6f, 70), axles(v, 1, 0.6f, 100), axles(v, 1, 0.6f, 80); break;
    case 11: axles(v, 1, 0.25f, 30), axles(v, 2, 0.6f, 60); break;
    default: break;
  }
  return v;
}

// A seismic site calculated without its earthquake; the intensity of any other site is the
// engineer's and stays as entered.
void NoEarthquake(CDTQ_Base* m) {
  // Environment 2 becomes 0 and 3 becomes 1, so the other property the code carries survives.
  // Values other than 2 and 3 leave before the intensity is touched.
  if (m->m_nHuanJing != 2 && m->m_nHuanJing != 3) return;
  m->m_nHuanJing = m->m_nHuanJing == 2 ? 0 : 1;
  m->m_nLieDu = 0;
}
}  // namespace

// Returns the wheel load in kN that falls on the strip from the road edge to B0. The argument a is
// the distance from that edge to the first wheel centre, b the distance from an outer wheel centre
// to the vehicle's side.
float CDTQ_JiSuan::Get_SigmaG(int cls, const QiCheHeZai* wheels, int n, float a, float b, float B0, float roadbed,
                              FILE* fp) {
  const float w = cls < 4 ? 1.8f : cls == 4 ? 2.5f : (cls >= 8 && cls <= 11) ? 1.8f : 2.7f;
  // This clearance has to agree with the one Get_h0 added to m_fJuLi when it formed a, because a -
  // s is printed as the shoulder width.
  const float s = (cls < 4 || cls == 8 || cls == 9) ? 0.5f : (cls == 10 || cls == 11) ? 0.6f : 1.0f;
  const int cols = static_cast<int>(std::ceil((roadbed - 2 * a + 2 * b + 0.6f) / (2 * b + w + 0.6f)));
  Put(fp, "           路基面总宽= %.3f(m), 路肩宽=%.3f(m) 安全距离=%.3f(m)\n", roadbed, a - s, s);
  Put(fp, "           单车车辆外侧车轮中心到车辆边缘距离= %.3f(m), 车与车之间距离=%.3f(m)\n", b, 0.6);
  Put(fp, "           经计算得，路面上横向可排列此种车辆 %d列\n", cols);
  Put(fp, "           布置宽度= %.3f(m)\n", B0);
  Put(fp, "           布置宽度范围内车轮及轮重列表:\n");
  float p = a, SG = 0;
  for (int j = 1; j <= cols; ++j) {
    // The widest wheel is 0.7 m, so a vehicle whose first wheel centre lies more than 0.5 m beyond
    // B0 has no part of a wheel on the strip, and neither has a later one.
    if (B0 + 0.5f < p) break;
    Put(fp, "             第%d列车:\n", j);
    Put(fp, "                      中点距               全部      破裂体\n");
    Put(fp, "               轮号  路边距离(m)  轮宽(m)  轮压(kN) 上轮压(kN)\n");
    for (int i = 0; i < n; ++i) {
      const QiCheHeZai& q = wheels[i];
      const float xc = p + q.offset, left = xc - q.width / 2, right = xc + q.width / 2;
      // A wheel cut by the strip's end counts in proportion to its width inside. With B0 = 2.2, a
      // 60 kN wheel 0.6 m wide centred at 2.3 spans 2.0 to 2.6 and gives 0.2 x 60 / 0.6 = 20 kN.
      const float G = right < B0 ? q.load : (left < B0 ? (B0 - left) * q.load / q.width : 0);
      SG += G;
      Put(fp, "               %02d  %10.3f %10.3f %10.3f %10.3f\n", i + 1, xc, q.width, q.load, G);
    }
    // The step between vehicles is wheel span, two side overhangs and a 0.6 m gap, for example 1.8
    // + 0.7 + 0.6 = 3.1 m.
    p += w + 2 * b + 0.6f;
  }
  return SG;
}

// Spreads the wheel sum over B0 by L0 and divides by the fill's unit weight. The argument x is the
// depth over which the load spreads lengthwise. Only the class and m_fJuLi are read from t; the
// loaded width comes from B0, not from t's own m_fB0.
float CDTQ_JiSuan::Get_h0(CDTQ_Base* m, CHuanSuanTuZhu* t, float B0, float roadbed, float x, FILE* fp) {
  const int cls = t->m_nGongLu;
  // The load spreads at 30 degrees to both ends, which is why the depth enters as 2 * x * tt.
  const float tt = std::tan(0.5235988f), S = m->m_fFenDuanChang;
  float e = 0.5f, b = 0.35f, L0 = 0;
  if (cls == 4 || (cls >= 5 && cls <= 7)) e = 1.0f;
  if (cls == 10 || cls == 11) e = 0.6f;
  if (cls >= 5 && cls <= 7) b = 0.4f;
  switch (cls) {
    case 0: case 1: L0 = std::min(S, 15.0f); break;
    // With x = 3 the length is 5.6 + 6 x 0.577 = 9.06 m, under either cap. The section length S
    // only decides whether the cap is 10 or 15 m.
    case 2: L0 = std::min(5.6f + 2 * x * tt, S > 10 ? 15.0f : 10.0f); break;
    case 3: case 8: case 9: L0 = std::min(13 + 2 * x * tt, 20.0f); break;
    case 4: L0 = std::min(std::max(S, 4.5f + 2 * x * tt), 15.0f); break;
    case 10: L0 = std::min(18.2f + 2 * x * tt, 25.0f); break;
    case 11: L0 = std::min(5.05f + 2 * x * tt, S > 10 ? 15.0f : 10.0f); break;
    default: L0 = std::min(std::max(S, 6.6f + 2 * x * tt), 15.0f); break;
  }
  float SG = 0;
  if (cls >= 0 && cls < 12) {
    const std::vector<W> wheels = Wheels(cls);
    SG = Get_SigmaG(cls, wheels.data(), static_cast<int>(wheels.size()), t->m_fJuLi + e, b, B0, roadbed, fp);
  }
  // 300 kN on 3 m by 10 m with a unit weight of 20 gives 0.5 m. A width of practically zero gives
  // no column instead of a division by zero.
  const float h0 = B0 >= 0.0001f && L0 > 0 ? SG / B0 / L0 / m->m_fTianTu_Gama : 0;
  Put(fp, "           布置宽度B0=%.3f(m) 分布长度L0=%.3f(m) 荷载值SG=%.3f(kN)\n", B0, L0, SG);
  Put(fp, "           换算土柱高度 h0 = %.3f(m)\n", h0);
  return h0;
}

namespace {
// The ground without vehicle columns, on which the load-free rupture wedge is found.
std::unique_ptr<CDTQ_Base> LoadFree(const CDTQ_Base& m) {
  // The column heights depend on the wedge and the wedge on the column heights, so the search runs
  // on a copy with the heights cleared and the caller's section keeps its own.
  auto copy = std::make_unique<CDTQ_Base>(m);
  for (int i = 0; i < std::clamp(copy->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i)
    for (int j = 0; j < CPoMianXianDuan::kMaxTuZhu; ++j) copy->m_PoXian[i].m_TuZhu[j].m_fH0 = 0;
  return copy;
}

}  // namespace

// Returns the rupture angle in radians. The second-plane search is tried only for wall friction
// above 2 degrees, and its angle replaces the first only if the plane it found is flatter to the
// wall than the back line, that is a2 is below psi. The engines are locals, so the object's own
// pressure results stay as they were.
float CDTQ_JiSuan::LoadFreeSita(CDTQ_Base* copy, float H, float& fai) {
  CMurusTuYaLi_DCT e1, e2;
  float s1, R;
  e1.Js_TuYaLi1(copy, H, m_fDx0, m_fAlfa, m_fAlfa, m_fDelta, s1, R);
  float theta = s1;
  fai = e1.m_fFai_JiSuan;
  if (m_fDelta > 0.034906585f) {
    float a2, s2;
    e2.Js_TuYaLi2(copy, H, m_fDx0, m_fAlfa, a2, s2, R);
    const float psi = H > 0.001f ? std::atan((std::tan(m_fAlfa) * H + m_fDx0) / H) : kPi / 2;
    if (psi - 0.00001f > a2) theta = s2;
    // The angle is chosen by the geometric test above, whereas fai follows the member flag.
    if (m_bDiErPoLieMian) fai = e2.m_fFai_JiSuan;
  }
  return theta;
}

// Walks the ground from its start point and gives each vehicle load its height. The count in
// hitSeg starts at 1. On that segment the load takes the road up to the crossing (xi, yi), on the
// others the whole length. With rankine set the crossing is not used.
void CDTQ_JiSuan::ColumnsOnTheRoad(CDTQ_Base* m, float H, float x0, int hitSeg, float xi, float yi, bool rankine) {
  float xs, ys;
  m->GetPoXianStart(xs, ys);
  for (int i = 0; i < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i) {
    CPoMianXianDuan& seg = m->m_PoXian[i];
    const float beta = std::atan2(seg.m_fDy, seg.m_fDx), L = std::hypot(seg.m_fDx, seg.m_fDy);
    float B0 = i + 1 == hitSeg ? std::hypot(xi - xs, yi - ys) : L, road = L;
    if (rankine) B0 = road = L - (x0 - xs);
    for (int j = 0; j < std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
      CHuanSuanTuZhu& t = seg.m_TuZhu[j];
      // The class indexes the name table and the wheel table, so a column with any other class is
      // passed over and keeps its height and width.
      if (t.m_nGongLu < 0 || t.m_nGongLu >= 12) continue;
      t.m_fB0 = B0;
      // Ground level at the middle of the loaded width, measured along the slope. On level ground
      // at ordinate 0 with H = 6, Get_h0 receives a depth of 3.
      const float yc = ys + std::sin(beta) * (t.m_fJuLi + t.m_fB0 / 2);
      Put(m_pFile, "        %s\n", G_strCheLiangDengJi[t.m_nGongLu]);
      t.m_fH0 = Get_h0(m, &t, B0, road, H / 2 + yc, m_pFile);
      // The height was worked out on B0, but the column is then laid over the whole segment.
      t.m_fB0 = L;
    }
    xs += seg.m_fDx, ys += seg.m_fDy;
  }
}

int CDTQ_JiSuan::Cal_h0_GongLu(int, CDTQ_Base* m, float H, float x0, float y0) {
  auto copy = LoadFree(*m);
  float theta;
  const bool coulomb = m_nTuYaLiFangFa == 0;
  if (coulomb) {
    float fai;
    theta = LoadFreeSita(copy.get(), H, fai);
    Out("      无荷载时的破裂角 = %.3f(度)\n", theta * 180 / kPi);
  } else {
    // The Rankine plane from the vertical: a friction angle of 30 degrees gives 45 - 15 = 30
    // degrees.
    theta = kPi / 4 - m->m_fTianTu_Fai * kPi / 180 / 2;
  }
  float xi = 0, yi = 0;
  const int hitSeg = GetJiaoDian_LineSection_PoMianXian(copy.get(), x0, y0, theta, xi, yi);
  ColumnsOnTheRoad(m, H, x0, hitSeg, xi, yi, !coulomb);
  return 1;
}

// Lower-wall counterpart of Cal_h0_GongLu. The upper wall must be solved beforehand, since its
// angle and reaction are read from m_fSita1, m_fR1 or their second-plane pair. Returns 0 without a
// section or for a standard other than highway.
int CDTQ_JiSuan::Cal_h0_GongLu_XiaQiang(int, CDTQ_Base* m, float H, float x0, float y0) {
  if (!m || m->m_nBiaoZhun != BZ_GONGLU) return 0;
  auto copy = LoadFree(*m);
  float fai;
  // Called for fai alone, which Js_TuYaLi3 needs below; the returned angle is dropped.
  LoadFreeSita(copy.get(), m_fH1, fai);
  // The upper wedge bears on the lower one with the magnitude of its rupture-plane reaction,
  // whichever sign the search reported it with.
  const float tU = m_bDiErPoLieMian ? m_fSita2 : m_fSita1, rU = std::fabs(m_bDiErPoLieMian ? m_fR2 : m_fR1);
  const auto* hz = dynamic_cast<const CDTQ_HengZhong*>(m);
  float theta, xi = 0, yi = 0;
  int hitSeg = 0;
  // A section that is not a CDTQ_HengZhong takes this branch too, because the cast then gives
  // null.
  if (!hz || hz->m_nXiaQiangFangFa == 0) {
    float R;
    theta = 0;
    m_TuYaLi_XiaQiang.Js_TuYaLi3(copy.get(), H, m_fH1, m_fDx0, m_fAlfa, m_fAlfa2, rU, tU, theta, R, fai);
    Out("      无荷载时的破裂角 = %.3f(度)\n", theta * 180 / kPi);
    hitSeg = GetJiaoDian_LineSection_PoMianXian(copy.get(), x0, y0, theta, xi, yi);
  } else {
    // The soil above the shelf bears on the lower wall as a surcharge of its height over the shelf.
    CDTQ_HengZhong bw(*hz);
    for (int i = 0; i < std::clamp(bw.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i)
      for (int j = 0; j < CPoMianXianDuan::kMaxTuZhu; ++j) bw.m_PoXian[i].m_TuZhu[j].m_fH0 = 0;
    float xd = 0, yd = 0, xe = 0, ye = 0;
    bw.Get_Dian(3, xd, yd);
    CDTQ_HengZhong probe(bw);
    const int k = probe.YanChangQiangBei(xd - bw.m_fB_Ding, yd, tU, xe, ye);
    float dh = ye - yd;
    if (bw.IsJinShui()) {
      const float hw = bw.m_fShuiWei_Nei - bw.m_fQiangDingBiaoGao;
      // The level is lowered by the geometric height, so this must come before dh is turned into
      // an equivalent one.
      bw.m_fShuiWei_Nei -= dh;
      // Submerged soil counts by its own unit weight. With 2 m above the water at 20 and 2 m below
      // it at 10, the 4 m become (40 + 20) / 20 = 3 m.
      if (hw > yd) dh = ((ye - hw) * bw.m_fTianTu_Gama + (hw - yd) * bw.m_fTianTu_GamaF) / bw.m_fTianTu_Gama;
    }
    const int n = std::clamp(bw.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
    for (int i = 0; i < n; ++i) {
      CPoMianXianDuan& seg = bw.m_PoXian[i];
      // The last segment gets a 1000 m column so that the surcharge does not end within the wedge.
      const float L = i == n - 1 ? 1000.0f : std::hypot(seg.m_fDx, seg.m_fDy);
      seg.m_nTuZhuNum = 1;
      seg.m_TuZhu[0] = CHuanSuanTuZhu();
      seg.m_TuZhu[0].m_fJuLi = 0, seg.m_TuZhu[0].m_fB0 = L + 0.001f;
      seg.m_TuZhu[0].m_fH0 = dh;
    }
    float s, R;
    m_TuYaLi_XiaQiang.Js_TuYaLi1(&bw, H - m_fH1, 0, m_fAlfa2, m_fAlfa2, bw.m_fQiangBei_Delta * kPi / 180, s, R);
    theta = s;
    Out("      无荷载时的破裂角 = %.3f(度)\n", theta * 180 / kPi);
    const int n2 = GetJiaoDian_LineSection_PoMianXian(&bw, x0, y0 + m_fH1, theta, xi, yi);
    hitSeg = n2 + k - 1;
    yi = yi - m_fH1 + (ye - yd), xi = xi + xe - (xd - bw.m_fB_Ding);
  }
  ColumnsOnTheRoad(m, H, x0, hitSeg, xi, yi, false);
  return 1;
}

namespace {
// The reinforced body's walk over the road: each vehicle load takes the road of its segment up to
// the line from (x, y) at theta from the vertical (hit: that line's crossing) and ends spread over
// its whole segment. On the crossed segment the heavier of the part up to the crossing and the whole
// segment governs. A negative hit segment: no crossing is looked for (the external checks).
void JiaJinTuColumns(CDTQ_JiSuan_JiaJinTu& j, CDTQ_Base* m, float h, int hitSeg, float xi, float yi, bool echo) {
  float xs, ys;
  m->GetPoXianStart(xs, ys);
  FILE* f = j.m_pFile;
  for (int i = 0; i < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i) {
    CPoMianXianDuan& seg = m->m_PoXian[i];
    const float beta = std::atan2(seg.m_fDy, seg.m_fDx), L = std::hypot(seg.m_fDx, seg.m_fDy);
    const bool hit = i + 1 == hitSeg;
    const float w = hit ? std::hypot(xi - xs, yi - ys) : L;
    for (int k = 0; k < std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++k) {
      CHuanSuanTuZhu& t = seg.m_TuZhu[k];
      if (t.m_nGongLu < 0 || t.m_nGongLu >= 12) continue;
      j.Put(f, "        %s\n", G_strCheLiangDengJi[t.m_nGongLu]);
      t.m_fB0 = w;
      float h0 = j.Get_h0(m, &t, w, L, h / 2 + (ys + std::sin(beta) * (t.m_fJuLi + w / 2)), f);
      // On the crossed segment the depth is taken anew at the middle of the full length. A
      // crossing at the segment's very start makes the first height 0, and the full-length height
      // then decides.
      if (hit) {
        t.m_fB0 = L;
        h0 = std::max(h0, j.Get_h0(m, &t, L, L, h / 2 + (ys + std::sin(beta) * (t.m_fJuLi + L / 2)), f));
      }
      if (echo) j.Put(f, "           实际换算土柱高度取 %.3f(m)\n", h0);
      t.m_fH0 = h0;
      t.m_fB0 = L;
    }
    xs += seg.m_fDx, ys += seg.m_fDy;
  }
}
}  // namespace

int CDTQ_JiSuan_JiaJinTu::Cal_h0_GongLu(int unused, CDTQ_Base* m, float h, float x, float y) {
  if (m_nFenXiFa == 0) return Cal_h0_GongLu_YingLi(unused, m, h, x, y);
  if (m_nFenXiFa == 1) return Cal_h0_GongLu_XieTi(unused, m, h, x, y);
  return Cal_h0_GongLu_WaiBu(unused, m, h, x, y);
}

// An angle of 0 makes the dividing line the vertical through (x, y). No rupture search is run, so
// the crossing is taken on the section itself.
int CDTQ_JiSuan_JiaJinTu::Cal_h0_GongLu_YingLi(int, CDTQ_Base* m, float h, float x, float y) {
  float xi = 0, yi = 0;
  const int hitSeg = GetJiaoDian_LineSection_PoMianXian(m, x, y, 0, xi, yi);
  JiaJinTuColumns(*this, m, h, hitSeg, xi, yi, true);
  return 1;
}

int CDTQ_JiSuan_JiaJinTu::Cal_h0_GongLu_XieTi(int, CDTQ_Base* m, float h, float x, float y) {
  auto copy = LoadFree(*m);
  CMurusTuYaLi_DCT e;
  float theta = 0, R = 0;
  // The wedge is sought with zero offset and zero wall friction, unlike in LoadFreeSita.
  e.Js_TuYaLi1(copy.get(), h, 0, m_fAlfa, m_fAlfa, 0, theta, R);
  Put(m_pFile, "      无荷载时的破裂角 = %.3f(度)\n", theta * 180 / kPi);
  float xi = 0, yi = 0;
  const int hitSeg = GetJiaoDian_LineSection_PoMianXian(copy.get(), x, y, theta, xi, yi);
  JiaJinTuColumns(*this, m, h, hitSeg, xi, yi, true);
  return 1;
}

int CDTQ_JiSuan_JiaJinTu::Cal_h0_GongLu_WaiBu(int, CDTQ_Base* m, float h, float, float) {
  // The segment count starts at 1, so -1 matches none and the loads take whole segments.
  JiaJinTuColumns(*this, m, h, -1, 0, 0, false);
  return 1;
}

// Changes m in place, so a section that is to serve several cases needs a fresh copy for each.
int CDTQ_JiSuan::Reset_h0_bDiZheng(int code, CDTQ_Base* m, float H, float x0, float y0, float wallH, int lower) {
  switch (m->m_nBiaoZhun) {
    case BZ_TONGYONG:
    case BZ_SHUILI:
      if (code == 0) NoEarthquake(m);
      break;
    case BZ_TIELU: {
      m->GetTuZhu_TieLu();
      // For railways, codes 0 to 3 drop the earthquake and 4 to 7 keep it. Within each four, the
      // first has no columns, the second keeps them all, the third clears column 1 and the fourth
      // column 0.
      if (code < 4) NoEarthquake(m);
      int k = 0;
      for (int i = 0; i < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i) {
        CPoMianXianDuan& seg = m->m_PoXian[i];
        if (code == 0 || code == 4) {
          seg.m_nTuZhuNum = 0;
          continue;
        }
        // The counter k runs on across segments. With one column on each of two segments, code 6
        // clears the one on the second segment.
        for (int j = 0; j < std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j, ++k) {
          if ((code == 2 || code == 6) && k == 1) seg.m_TuZhu[j].m_fH0 = 0;
          if ((code == 3 || code == 7) && k == 0) seg.m_TuZhu[j].m_fH0 = 0;
        }
      }
      break;
    }
    case BZ_GONGLU:
      if (!m_bZH_DiZhen) m->m_nLieDu = 0;
      if (lower) Cal_h0_GongLu_XiaQiang(1, m, H, x0, y0);
      else Cal_h0_GongLu(1, m, H, x0, y0);
      m->GetTuZhu_GongLu(wallH);
      // Clearing comes last because the steps before it write the heights.
      if (!m_bZH_CheLiang)
        for (int i = 0; i < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i)
          for (int j = 0; j < CPoMianXianDuan::kMaxTuZhu; ++j) m->m_PoXian[i].m_TuZhu[j].m_fH0 = 0;
      break;
    default:
      break;
  }
  return 1;
}
