#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "nalc/fuhe_calc.h"

namespace nalc {
namespace {
constexpr float kTwoPi = 6.2831853f;

float Hw(const CTDQData& w) { return w.GetNailerQiangDepth(); }
float PitLevel(const CTDQData& w, int k) { return Hw(w) - std::min(w.GetGongKuangDigDepth(k), Hw(w)); }

// Ground of condition k: the pit floor in front of the face, the slope line behind.
struct Ground {
  const CFuHeTDQData& w;
  float yb, xt;
  Ground(const CFuHeTDQData& wall, int k) : w(wall), yb(PitLevel(wall, k)), xt(wall.Get_YsX(PitLevel(wall, k), 1)) {}
  float operator()(float x) const { return x <= xt ? yb : std::max(w.Get_XsY(x, 1), yb); }
};

float SurchargeAt(const CFuHeTDQData& w, float x) {
  const float crest = w.Get_YsX(Hw(w), 0);
  if (x < crest) return 0;
  float q = 0;
  for (int i = 0; i < w.m_nLoadNum; ++i) {
    const CLoad& l = w.m_Load[i];
    const float a = crest + l.m_fDistance, b = a + l.m_fWidth;
    if (l.m_nType == 0) q += l.m_fValue;
    else if (x >= a && x <= b && l.m_fWidth > 0) {
      const float s = (x - a) / l.m_fWidth;  // 0 at the pit-side edge
      q += l.m_nType == 1 ? l.m_fValue : (l.m_nType == 2 ? l.m_fValue * (1 - s) : l.m_fValue * s);
    }
  }
  return q;
}

float Angle(float dx, float dy) {
  float a = std::atan2(dy, dx);
  return a < 0 ? a + kTwoPi : a;
}

// Far crossing of a bar (head h, direction u) with the circle; false when the head lies outside.
bool Exit(float hx, float hy, float ux, float uy, float cx, float cy, float r, float& t) {
  const float dx = hx - cx, dy = hy - cy;
  const float bq = dx * ux + dy * uy, cq = dx * dx + dy * dy - r * r;
  if (cq >= 0 || bq * bq - cq < 0) return false;
  t = -bq + std::sqrt(bq * bq - cq);
  return true;
}

// Component of a bar force T (direction δ) along the slip surface at A, with the
// friction its normal part mobilises.
float AlongSlip(const CFuHeTDQData& w, float T, float ax, float ay, float cx, float cy, float delta) {
  const float g = Angle(ax - cx, ay - cy) - 1.5f * kPi;
  float ft = std::max(T * std::cos(g - delta), 0.0f);
  const float fn = T * std::sin(g - delta);
  if (fn >= 0) ft += std::tan(DEGToRAD(w.m_TuCengData.Get_Faii(ay, 1))) * fn;
  return ft;
}

// A vertical member from y1 down to y2 at x crosses the slip arc inside the soil.
bool VerticalCrosses(const Ground& g, float x, float y1, float y2, float cx, float cy, float r) {
  if (std::fabs(x - cx) >= r) return false;
  const float ya = cy - std::sqrt(r * r - (x - cx) * (x - cx));
  return ya >= y2 && ya <= y1 && ya < g(x);
}

// Bond of the part of nail i outside the sliding mass (kN per nail); 0 when the nail
// does not leave the circle. (ax, ay) is where it crosses.
float NailBeyond(const CFuHeTDQData& w, int i, float cx, float cy, float r, float& ax, float& ay) {
  const CNailer& nl = w.m_Nailer[i];
  const CTuCengData& p = w.m_TuCengData;
  const float a = DEGToRAD(nl.m_fAngle), ux = std::cos(a), uy = -std::sin(a);
  float t;
  if (!Exit(nl.m_fX, nl.m_fY, ux, uy, cx, cy, r, t) || nl.m_fLength <= t) return 0;
  ax = nl.m_fX + t * ux, ay = nl.m_fY + t * uy;
  float T = 0, len = nl.m_fLength - t, y = ay;
  const float s = -uy, perim = kPi * FuHeBondDiameter(w, i);
  for (int j = std::max(p.Get_TuCeng_id(y, 0), 0); j < p.m_nNum && len > 0; ++j) {
    float top, bottom;
    p.Get_Y1_Y2(j, top, bottom);
    const float lk = std::fabs(s) < 0.000001f ? len : (y - bottom) / s;
    const float l = (j == p.m_nNum - 1 || lk > len) ? len : lk;
    T += perim * p.m_TuCeng[j].m_fQsNail * l;
    len -= l, y = bottom;
  }
  return T;
}
}  // namespace

FuHeCircle FuHeCircleFactor(const CFuHeTDQData& w, int k, float cx, float cy, float r, const float eta[4], bool design) {
  FuHeCircle out;
  const Ground ground(w, k);
  const CTuCengData& p = w.m_TuCengData;
  const float b = std::max(w.m_fSliceWidth, 0.01f);
  const float yw = p.m_fDXSBG_Out;
  struct Slice {
    float W, U, c, tf, sa, ca;
  };
  std::vector<Slice> sl;
  const int n = static_cast<int>(2 * r / b) + 1;
  for (int i = 0; i < n; ++i) {
    const float x1 = cx - r + i * b, x2 = std::min(x1 + b, cx + r);
    if (x2 - x1 < 1e-5f) break;
    const float x = (x1 + x2) / 2, wd = x2 - x1;
    const float yc = cy - std::sqrt(std::max(r * r - (x - cx) * (x - cx), 0.0f));
    const float yg = ground(x);
    if (yg <= yc) continue;
    const int j = p.Get_TuCeng_id(yc, 1);
    const CTuCeng* t = j < 0 ? nullptr : &p.m_TuCeng[j];
    Slice s;
    s.W = (p.Get_TuZhong(yg, yc, 1, 1) + SurchargeAt(w, x)) * wd;
    // Pore pressure on the base only where water and soil are taken apart.
    s.U = (t && !t->m_bHeSuan && yc < yw) ? 10.0f * (yw - yc) * wd : 0;
    s.c = t ? t->m_fC * wd : 0;
    s.tf = t ? std::tan(DEGToRAD(t->m_fFai)) : 0;
    s.sa = std::clamp((x - cx) / r, -1.0f, 1.0f);
    s.ca = std::sqrt(1 - s.sa * s.sa);
    sl.push_back(s);
  }
  out.slices = static_cast<int>(sl.size());
  double S = 0;
  for (const Slice& s : sl) S += s.W * s.sa;
  out.drive = static_cast<float>(S);
  out.ok = 1;
  if (S < 0.00001) return out;  // nothing slides toward the pit

  // Reinforcement crossing the circle.
  const int nn = w.GetGongKuangNailer(k);
  for (int i = 0; i < nn; ++i) {
    const CNailer& nl = w.m_Nailer[i];
    float ax, ay;
    float T = NailBeyond(w, i, cx, cy, r, ax, ay);
    if (T <= 0) continue;
    const float a = DEGToRAD(nl.m_fAngle), ux = std::cos(a), uy = -std::sin(a);
    if (!design) {
      const CGangGuan& g = w.m_GangGuan[i];
      T = std::min(T, g.IsPipe() ? g.GetKangLaChengZaiLi(0) : nl.m_GangJin.GetTy(0));
    }
    T = eta[0] * T / nl.m_fSpaceH;
    out.nail += AlongSlip(w, T, ax, ay, cx, cy, Angle(ux, uy));
  }
  const int na = w.GetGongKuangMaoGan(k);
  for (int e = 0; e < na; ++e) {
    const CMaoGan& m = w.m_MaoGan[e];
    const float a = DEGToRAD(m.m_fAngle), ux = std::cos(a), uy = -std::sin(a);
    float t;
    if (!Exit(m.m_fX, m.m_fY, ux, uy, cx, cy, r, t) || m.m_fLength <= t) continue;
    const float start = std::max(t, m.m_fLength - m.m_fMaoGuLength);
    const float bonded = m.m_fLength - start, ys = m.m_fY + start * uy;
    const int j = std::max(p.Get_TuCeng_id(ys, 0), 0);
    float T = kPi * m.m_nHoleDia / 1000.0f * p.m_TuCeng[j].m_fQsMaoGan * bonded;
    T = std::min(T, m.GetTy(design ? 1 : 0, w.m_bMaoGanPeiJin ? 0 : 1));
    out.anchor += eta[1] * T / m.m_fSpaceH;
  }
  float x1, y1, x2, y2;
  w.GetJSWMZuoBiao(x1, y1, x2, y2);
  if (w.m_bJSWM && VerticalCrosses(ground, x1, y1, y2, cx, cy, r)) out.curtain = eta[2] * w.m_fJSWMTau * w.m_fJSWMB;
  w.GetWXZZuoBiao(x1, y1, x2, y2);
  if (w.m_bWXZ && VerticalCrosses(ground, x1, y1, y2, cx, cy, r))
    out.pile = eta[3] * w.GetWXZ_As(0) * w.m_fWXZTau * 1000.0f / w.m_fWXZSpace;
  const double bars = out.nail + out.anchor + out.curtain + out.pile;

  // Simplified Bishop; the bars' resistance does not depend on the trial factor.
  double K = 1.0, soil = 0;
  for (int it = 0; it < 500; ++it) {
    soil = 0;
    for (const Slice& s : sl) {
      const double ma = s.ca + s.sa * s.tf / K;
      if (ma < 1e-6) continue;
      soil += (s.c + (s.W - s.U) * s.tf) / ma;
    }
    const double next = std::max(soil + bars, 0.0) / S;
    const bool done = std::fabs(next - K) < 1e-5 * next;
    K = next;
    if (done) break;
  }
  out.soil = static_cast<float>(soil);
  out.K = static_cast<float>(std::clamp(K, 0.0, 10001.0));
  return out;
}

namespace {
const float kEtaK2[4] = {1.0f, 0.5f, 0.0f, 0.0f};

void FillRecord(const CFuHeTDQData& w, const FuHeCircle& c, FuHeStability& s) {
  float* v = s.rec.v;
  v[0] = s.K1, v[1] = s.cx, v[2] = s.cy, v[3] = s.r, v[4] = s.K2;
  v[10] = c.drive, v[11] = c.soil;
  const float parts[4] = {c.nail, c.anchor, c.curtain, c.pile};
  for (int i = 0; i < 4; ++i) v[12 + i] = w.m_fEta[i] > 1e-6f ? parts[i] / w.m_fEta[i] : 0;  // a factor of 0 removed the part
  for (int i = 0; i < 5; ++i) v[5 + i] = c.drive > 1e-5f ? v[11 + i] / c.drive : 999.0f;
}
}  // namespace

FuHeStability FuHeSearch(const CFuHeTDQData& w, int k, bool design) {
  FuHeStability s;
  const float step = w.m_fCenterStep;
  if (step <= 0.001f || w.m_fSliceWidth <= 0.001f) {
    tell_error(6, "圆心步长和土条宽度必须大于0.001！");
    return s;
  }
  const float yb = PitLevel(w, k), xt = w.Get_YsX(yb, 1);
  const int nx = static_cast<int>((w.m_fSearchX2 - w.m_fSearchX1) / step), ny = static_cast<int>((w.m_fSearchY2 - w.m_fSearchY1) / step);
  float best = 1e10f;
  FuHeCircle bestC;
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j) {
      const float cx = xt + w.m_fSearchX1 + i * step, cy = yb + w.m_fSearchY1 + j * step;
      const float r = std::hypot(cx - xt, cy - yb);  // through the toe of this stage
      const FuHeCircle c = FuHeCircleFactor(w, k, cx, cy, r, w.m_fEta, design);
      if (!c.ok || c.K > 10000) continue;
      if (c.K < best) best = c.K, bestC = c, s.cx = cx, s.cy = cy, s.r = r;
    }
  if (best > 10000) {
    tell_error1(6, "第%d工况没有找到有效的滑动面！", k);
    return s;
  }
  s.ok = 1;
  s.K1 = best;
  s.K2 = FuHeCircleFactor(w, k, s.cx, s.cy, s.r, kEtaK2, design).K;
  FillRecord(w, bestC, s);
  s.reached = s.K1 >= w.m_fKZhengTi && s.K2 >= 1.0f;
  for (int i = 0; i < w.GetGongKuangNailer(k); ++i) {
    float ax, ay;
    s.lengths.push_back(w.m_Nailer[i].m_fLength);
    s.forces.push_back(NailBeyond(w, i, s.cx, s.cy, s.r, ax, ay));
  }
  return s;
}

FuHeStability FuHeNeiBuSheJi(CFuHeTDQData& w, int k) {
  if (w.m_fLengthStep < 0.01f) {
    tell_error(6, "土钉长度增加步长必须大于0.01！");
    return {};
  }
  w.UpdateInvariants();
  const int m = w.GetGongKuangNailer(k);
  const int passes = static_cast<int>(std::ceil(w.m_fMaxNailerLength / w.m_fLengthStep)) + 1;
  FuHeStability s = FuHeSearch(w, k, true);
  for (int pass = 0; s.ok && !s.reached && m >= 1 && pass < passes; ++pass) {
    bool grew = false;
    for (int i = 0; i < m; ++i) {
      CNailer& n = w.m_Nailer[i];
      const float before = n.m_fLength;
      n.m_fLength = std::min(n.m_fLength + w.m_fLengthStep, w.m_fMaxNailerLength);
      grew = grew || n.m_fLength > before;
    }
    if (!grew) break;
    s = FuHeSearch(w, k, true);
  }
  if (s.ok && !s.reached) tell_error1(6, "第%d工况土钉达到最大允许长度仍不满足整体稳定要求！", k);
  return s;
}

FuHeStability FuHeNeiBuYanSuan(const CFuHeTDQData& src, int k) {
  CFuHeTDQData w = src;
  w.UpdateInvariants();
  return FuHeSearch(w, k, false);
}

}  // namespace nalc
