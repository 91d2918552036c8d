#include "nalc/fuhe_calc.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "codebook/material.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "nalc/classic.h"

namespace nalc {
namespace {
constexpr float kTol = 0.00001f;

float Hw(const CTDQData& w) { return w.GetNailerQiangDepth(); }
float DigDepth(const CTDQData& w, int k) { return std::min(w.GetGongKuangDigDepth(k), Hw(w)); }
// Pit level of condition k in the finished wall's coordinates.
float PitLevel(const CTDQData& w, int k) { return Hw(w) - DigDepth(w, k); }

float KaMax(const CTuCengData& p, float y) {
  const int a = p.Get_TuCeng_id(y, 1), b = p.Get_TuCeng_id(y, 0);
  return std::max(a < 0 ? 0.0f : p.m_TuCeng[a].Get_Ka(), b < 0 ? 0.0f : p.m_TuCeng[b].Get_Ka());
}

// Bond of a length `len` running down from height y at inclination s = sin α,
// layer by layer (kN for a bond perimeter `perim`, m).
float BondDown(const CTuCengData& p, float y, float s, float len, float perim, BondRecord* rec) {
  if (len <= 0) return 0;
  int k = std::max(p.Get_TuCeng_id(y, 0), 0);
  if (rec) rec->first = k, rec->count = 0;
  float T = 0;
  for (; k < p.m_nNum; ++k) {
    const float q = p.m_TuCeng[k].m_fQsNail;
    float top, bottom;
    p.Get_Y1_Y2(k, top, bottom);
    const float lk = std::fabs(s) < 0.000001f ? len : (y - bottom) / s;
    const float l = (k == p.m_nNum - 1 || lk > len) ? len : lk;
    T += perim * q * l;
    if (rec) rec->length[k] = l, rec->qsk[k] = q, rec->force[k] = perim * q * l, ++rec->count;
    len -= l;
    if (len <= 0) break;
    y = bottom;
  }
  return T;
}
}  // namespace

// ---- steel pipes ----

int GetGangCaiHouDuZu(float t, int grade) {
  if (grade < 0 || grade > 3) {
    AfxMessageBox("钢材牌号错误！");
    return -1;
  }
  const float second = grade == 0 ? 40.0f : 35.0f;
  if (t <= 16.0f) return 0;
  if (t <= second) return 1;
  return t <= 60.0f ? 2 : 3;
}

float GetGangCaiQiangDu(float t, int grade, int shear, int byGroup) {
  static const float f[4][4] = {{215, 205, 200, 190}, {310, 295, 265, 250}, {350, 335, 315, 295}, {380, 360, 340, 325}};
  static const float fv[4][4] = {{125, 120, 115, 110}, {180, 170, 155, 140}, {205, 190, 180, 170}, {220, 210, 195, 185}};
  static const float fy[4] = {235, 345, 390, 420};
  if (shear || byGroup) {
    const int g = std::clamp(GetGangCaiHouDuZu(t, grade), 0, 3);
    const int gr = std::clamp(grade, 0, 3);
    return shear ? fv[gr][g] : f[gr][g];
  }
  return fy[std::clamp(grade, 0, 3)];
}

float CGangGuan::CalArea() const {
  m_fA = (m_fD * m_fD - (m_fD - 2 * m_fT) * (m_fD - 2 * m_fT)) * 0.7853982f;
  return m_fA;
}

float CGangGuan::GetKangLaChengZaiLi(int design) const {
  return GetGangCaiQiangDu(m_fT, m_nGrade, 0, design) * CalArea() / 1000.0f;
}

int CFuHeTDQData::CalAQXS_KangBaLa(float R, float Rd, float N, float& K1, float& K2) const {
  if (N < 0.01f) {
    K1 = K2 = 999.0f;
    return 1;
  }
  K1 = R / N;
  K2 = Rd / N / GetZYXXS_KangBa() / GetFXXS_KangBaHZ();
  return 1;
}

// ---- curtain and micro-piles ----

void CFuHeTDQData::GetJSWMZuoBiao(float& x1, float& y1, float& x2, float& y2) const {
  x1 = y1 = x2 = y2 = 0;
  if (!m_bJSWM) return;
  x1 = x2 = m_fJSWMB * 0.5f + m_fJSWMDist;
  y1 = Hw(*this) + m_fJSWMTop;
  y2 = y1 - m_fJSWMLength;
}

void CFuHeTDQData::GetWXZZuoBiao(float& x1, float& y1, float& x2, float& y2) const {
  x1 = y1 = x2 = y2 = 0;
  if (!m_bWXZ) return;
  x1 = x2 = m_fWXZD * 0.001f * 0.5f + m_fWXZDist;
  y1 = Hw(*this) + m_fWXZTop;
  y2 = y1 - m_fWXZLength;
}

float CFuHeTDQData::GetWXZ_As(int fromDiameter) const {
  if (fromDiameter) return kPi * (0.001f * m_fWXZD) * (0.001f * m_fWXZD) / 4.0f;
  return m_fWXZArea * 0.001f * 0.001f;
}

int CFuHeTDQData::ValidateData() {
  auto refuse = [](const char* text) {
    tell_error1(6, "%s", text);
    return 1;
  };
  if (m_nMethod != 0) return refuse("错误：复合土钉墙的计算方法必须是《复合土钉墙基坑支护技术规范》！\n");
  if (m_fLengthStep <= 0) return refuse("错误：土钉长度增加步长必须大于0！\n");
  if (const int r = CBaseData::ValidateData(); r != 0) return r;
  // Piles set in the curtain should fit inside it; a wider pile is the engineer's call, so it only warns.
  if (m_bWXZ && m_bJSWM && m_fWXZD / 1000.0f > m_fJSWMB) tell_error(1, "提示：微型桩直径大于截水帷幕厚度，微型桩直径宜小于截水帷幕厚度！");
  if (m_bWXZ && (m_fWXZSpace <= 0 || m_fWXZD <= 0)) return refuse("错误：微型桩的直径和间距必须大于0！\n");
  for (int i = 0; i < m_nPoXianNum; ++i)
    if (m_PoXian[i].m_fDx < 0 || m_PoXian[i].m_fDy < 0) return refuse("错误：放坡数据中，水平、竖向投影均不能小于0！\n");
  const float h = Hw(*this);
  if (m_bJSWM && h + m_fJSWMTop > m_fJSWMLength) return refuse("提示：截水帷幕底在基坑底以上！请修改……");
  if (m_bWXZ && h + m_fWXZTop > m_fWXZLength) return refuse("提示：微型桩底在基坑底以上！请修改……");
  return 0;
}

// ---- earth pressure ----

void CPoXianTuYaLi::Set(float height, float unitWeight, float faiDeg) {
  h = height, gama = unitWeight, fai = faiDeg * kPi / 180.0f;
  if (h <= 0) return;
  const float t = std::tan(kPi / 4.0f - fai / 2.0f);
  ka = t * t;
  ea = 0.5f * ka * gama * h * h;
  pm = ea * 8.0f / 7.0f / h;
}

float CPoXianTuYaLi::Get_e(float t) const {
  if (t > h || h <= 0) return 0;
  if (t < h / 4.0f) return t * pm / (h / 4.0f);
  return pm;
}

int CFuHeTDQData::Get_TYLTiaoJian_OnePo(int i, float& h, float& gama, float& fai) const {
  const CPoXian& px = m_PoXian[i];
  h = px.m_fDy;
  gama = m_TuCengData.Get_Even_Gama(px.m_fY + h, px.m_fY, 1);
  fai = m_TuCengData.Get_Even_Fai(px.m_fY + h, px.m_fY);
  return 1;
}

namespace {
// A surcharge spread at 45° down the slope, level by level, read at height y on the
// face of the row at yRow (kPa of vertical stress).
float SigmaDuoPo(const CFuHeTDQData& w, float yb, const CLoad& L, float yRow, float y) {
  if (L.m_nType == 0) return L.m_fValue;
  const float hw = Hw(w);
  if (y > hw) return 0;
  const float crest = w.Get_YsX(hw, 0);
  float X = crest + L.m_fDistance, Y = hw - L.m_fDepth;
  if (y > Y) return 0;
  float pn = L.m_fValue, pf = L.m_fValue;
  if (L.m_nType == 2) pf = 0;
  if (L.m_nType == 3 || L.m_nType == 5) pn = 0;
  // A slope segment's own triangle (kind 5) keeps its width: it does not fan out sideways.
  const bool own = L.m_nType == 5;
  float wd = L.m_fWidth, len = L.m_fLength;
  float xc = crest, yc = hw;
  for (int i = w.m_nPoXianNum - 1; i >= 0 && yc > yb + kTol; --i) {
    const CPoXian& s = w.m_PoXian[i];
    float xp = xc - s.m_fDx, yp = yc - s.m_fDy;
    if (yp < yb) xp = xc - s.m_fDx * (yc - yb) / s.m_fDy, yp = yb;  // the face below the pit is not dug yet
    auto next = [&] { xc = xp, yc = yp; };
    if (std::fabs(yc - yp) < kTol || yp + kTol > Y) {
      next();
      continue;
    }
    float a = X - xc;
    if (a < 0) X = xc, wd += a, a = 0;  // the part over the air is lost
    const float zt = Y - std::fabs(a), zb = own ? zt - wd : zt - 2 * std::fabs(a) - wd;
    if (yp > zt || yc < zb) {
      next();
      continue;
    }
    const float d = zt - zb;
    float pt = pn, pbv = pf;
    if (std::fabs(d) >= kTol) pt = pn * wd / d, pbv = pf * wd / d;
    if (L.m_nForm == 0) {
      const float sp = 2 * std::fabs(a) + len;
      if (sp < 0.000001f) pt = pbv = 0;
      else pt *= len / sp, pbv *= len / sp;
      len = sp;
    }
    if (yp <= yRow && yRow <= yc) {
      y = std::max(y, yp);
      if (y < zb || y > zt) return 0;
      if (L.m_nType == 1) return pt;
      if (L.m_nType == 4) return L.m_fValue;
      // A zone of no height holds the row only at its one level, the top edge's value; the
      // fraction would be 0/0 there.
      if (std::fabs(d) < kTol) return std::fabs(pt);
      return std::fabs(pt + (pbv - pt) * (zt - y) / d);
    }
    pn = pt, pf = pbv, X -= a, Y -= a;
    if (!own) wd += 2 * std::fabs(a);
    next();
  }
  return 0;
}

// The slope above the row's segment acting as a surcharge (vertical stress, kPa).
float SlopeSigma(const CFuHeTDQData& w, float pit, float yRow, float y) {
  const float hw = Hw(w);
  if (y >= hw) return 0;
  const int r = w.GetPoXianID(yRow, 1);
  if (r < 0 || r == w.m_nPoXianNum - 1 || std::fabs(w.m_PoXian[r].m_fDy) < kTol) return 0;
  const CTuCengData& p = w.m_TuCengData;
  const float yc = w.m_PoXian[r].m_fY + w.m_PoXian[r].m_fDy, yp = std::max(w.m_PoXian[r].m_fY, pit);
  float Y = yc, a = 0, sigma = 0;
  for (int j = r + 1; j < w.m_nPoXianNum; ++j) {
    const CPoXian& s = w.m_PoXian[j];
    if (s.m_fDy < kTol) {
      a += s.m_fDx;
      continue;
    }
    float B = s.m_fDx, V = s.m_fDy;
    const float alfa = s.Get_Alfa();
    while (j + 1 < w.m_nPoXianNum && std::fabs(alfa - w.m_PoXian[j + 1].Get_Alfa()) < 5.0f) {
      ++j;
      B += w.m_PoXian[j].m_fDx, V += w.m_PoXian[j].m_fDy;
    }
    const float G = Y - a, t = Y - y;
    if (yp - kTol < G && G < yc + kTol) {
      const float gm = p.Get_Even_Gama(Y + V, Y, 1);
      if (t > a + B + kTol) {
        sigma += gm * V;
      } else if (t >= a - kTol) {
        if (std::fabs(B) <= kTol) {
          sigma += 0.5f * gm * V * V;
        } else {
          // The transition term: the upper slope's weight spread between the two 45° lines.
          const float t1 = std::tan(DEGToRAD(45.0f - p.Get_Even_Fai(Y + V, Y) / 2.0f)), k1 = t1 * t1;
          const float e1 = 0.5f * gm * V * V * k1;
          sigma += gm * V * (t - a) / B + e1 * (a + B - t) / (k1 * B * B);
        }
      }
    }
    Y += V, a += B;
  }
  return sigma;
}
}  // namespace

// On a work condition's own data its pit floor is where its face is dug to.
float CFuHeTDQData::Get_Sigma_Load_DuoPo(const CLoad* L, float yRow, float y) const {
  return L ? SigmaDuoPo(*this, Hw(*this) - std::min(m_fDigDepth, Hw(*this)), *L, yRow, y) : 0;
}

float CFuHeTDQData::Get_TYL_pq_DuoPo(float yRow, float y) const {
  float q = 0;
  for (int i = 0; i < m_nLoadNum; ++i) q += Get_Sigma_Load_DuoPo(&m_Load[i], yRow, y);
  return KaMax(m_TuCengData, y) * q;
}

float CFuHeTDQData::Get_TYL_pq_Po(float yRow, float y) const {
  return KaMax(m_TuCengData, y) * SlopeSigma(*this, Hw(*this) - std::min(m_fDigDepth, Hw(*this)), yRow, y);
}

// ---- single-level spread and the simplified diagram ----

float CFuHeTDQData::Get_Sigma_Load(const CLoad* L, float y, float& xHit) const {
  const CFuHeTDQData& w = *this;
  if (!L) return 0;
  const float q = L->m_fValue, b = L->m_fWidth;
  if (L->m_nType == 0) return q;
  const float hw = Hw(w);
  if (y > hw) return 0;
  const float crest = w.Get_YsX(hw, 0), X = crest + L->m_fDistance, Y = hw - L->m_fDepth;
  if (y > Y) return 0;
  // The 45° line through the near edge, met by the slope segments from the top down.
  bool hit = false;
  for (int i = w.m_nPoXianNum - 1; i >= 0 && !hit; --i) {
    const CPoXian& s = w.m_PoXian[i];
    const float den = s.m_fDy - s.m_fDx;
    if (std::fabs(den) < kTol) continue;
    const float u = ((Y - s.m_fY) - (X - s.m_fX)) / den;
    if (u < -kTol || u > 1 + kTol) continue;
    xHit = s.m_fX + u * s.m_fDx;
    hit = true;
  }
  if (!hit) return 0;
  const float a = L->m_fDistance + crest - xHit;
  const float zt = Y - a, zb = zt - 2 * a - b, d = zt - zb;
  float p = std::fabs(d) < kTol ? q : q * b / d;
  if (!(y - zb > -0.0001f && y - zt < 0.0001f)) p = 0;
  switch (L->m_nType) {
    case 1:
      if (L->m_nForm != 0) return p;
      return 2 * a + L->m_fLength < 0.000001f ? 0 : p * L->m_fLength / (2 * a + L->m_fLength);
    case 2: return std::fabs(d) < kTol ? p : std::fabs(p * (y - zb) / d);
    case 3: return std::fabs(d) < kTol ? p : std::fabs(p * (y - zt) / (zb - zt));
    case 4: return q;
    default: return 0;
  }
}

float CFuHeTDQData::Get_Sigma_Load(int load, float y, float& xHit) const {
  if (load < 0 || load >= m_nLoadNum) return 0;
  return Get_Sigma_Load(&m_Load[load], y, xHit);
}

int CFuHeTDQData::PoXianToLoad(CArray<CLoad, CLoad&>& out) const {
  const CFuHeTDQData& w = *this;
  out.RemoveAll();
  const float hw = Hw(w), crest = w.Get_YsX(hw, 0);
  for (int i = 1; i < w.m_nPoXianNum; ++i) {
    const CPoXian& s = w.m_PoXian[i];
    if (std::fabs(s.m_fDy) <= kTol) continue;
    const float q = w.m_TuCengData.Get_Even_Gama(s.m_fY + s.m_fDy, s.m_fY, 1) * s.m_fDy;
    CLoad l;
    l.m_fValue = q, l.m_fDepth = hw - s.m_fY, l.m_nForm = 1;
    if (s.m_fDx > kTol) {
      l.m_nType = 5, l.m_fDistance = s.m_fX - crest, l.m_fWidth = s.m_fDx;
      out.Add(l);
    }
    l.m_nType = 4, l.m_fDistance = s.m_fX + s.m_fDx - crest, l.m_fWidth = hw + 10000;
    out.Add(l);
  }
  return out.GetSize();
}

float CFuHeTDQData::Get_TYL_pq(float xLimit, float y) const {
  float sum = 0;
  auto add = [&](const CLoad& L) {
    float xHit = -1e30f;  // a load over the whole ground meets no line and always counts
    const float v = Get_Sigma_Load(&L, y, xHit);
    if (xHit - kTol <= xLimit) sum += v;
  };
  for (int i = 0; i < m_nLoadNum; ++i) add(m_Load[i]);
  CArray<CLoad, CLoad&> slope;
  for (int i = 0, n = PoXianToLoad(slope); i < n; ++i) add(slope[i]);
  return KaMax(m_TuCengData, y) * sum;
}

int CFuHeTDQData::Cal_TuYaLi() {
  CFuHeTDQData& w = *this;
  const CTuCengData& p = w.m_TuCengData;
  const float h1 = w.m_nPoXianNum > 0 ? w.m_PoXian[0].m_fDy : 0, H = w.m_fDigDepth;
  float pr = 0;
  if (h1 > kTol) {
    const float gama = p.Get_Even_Gama(h1, 0, 1), t = std::tan(DEGToRAD(45.0f - p.Get_Even_Fai(h1, 0) / 2.0f));
    pr = std::max(0.5f * t * t * gama * h1 * h1 / (0.875f * h1), 0.2f * gama * h1);
  }
  w.m_nTYLNum = 4;
  const float depth[4] = {0, H - h1, H - h1 + h1 / 4, H}, above[4] = {0, 0, pr, pr}, below[4] = {0, 0, pr, 0};
  for (int i = 0; i < 4; ++i) w.m_fTYLDepth[i] = depth[i], w.m_fTYLAbove[i] = above[i], w.m_fTYLBelow[i] = below[i];
  return 1;
}

float CFuHeTDQData::Cut_TuYaLi_ZiZhong(float y) const {
  const CFuHeTDQData& w = *this;
  const float z = w.m_fDigDepth - y;
  const int n = std::clamp(w.m_nTYLNum, 0, 100);
  for (int i = 0; i + 1 < n; ++i) {
    const float z0 = w.m_fTYLDepth[i], z1 = w.m_fTYLDepth[i + 1];
    if (std::fabs(z - z0) < kTol) return w.m_fTYLBelow[i];
    if (z0 < z && z < z1) {
      if (z1 - z0 < kTol) return 0;
      return w.m_fTYLAbove[i] + (w.m_fTYLAbove[i + 1] - w.m_fTYLAbove[i]) * (z - z0) / (z1 - z0);
    }
    if (std::fabs(z - z1) < kTol) return w.m_fTYLAbove[i + 1];
  }
  return 0;
}

float CFuHeTDQData::Get_eajk(float y, float /*depth*/, int s, int clamp) const {
  const CTuCengData& p = m_TuCengData;
  const int m = p.Get_TuCeng_id(y, s);
  if (m < 0) return 0;
  const CTuCeng& t = p.m_TuCeng[m];
  const float ka = t.Get_Ka();
  float e = (CTDQData::Get_qajk_Ld(y, s) + CTDQData::Get_qajk_Po(y, s)) * ka - 2.0f * t.m_fC * std::sqrt(ka);
  if (clamp && e < 0) e = 0;
  const float yw = Hw(*this) - m_fWaterDepthOut;
  if (y < yw && !t.m_bHeSuan) e += 10.0f * (yw - y) * (1.0f - ka);
  return e;
}

// ---- rows and their tributary heights ----

namespace {
int SameRuptureZone(const CFuHeTDQData& w, int k, int a, int b) {
  const float xa = w.m_PoXian[a].m_fX, ya = w.m_PoXian[a].m_fY;
  const float xb = w.m_PoXian[b].m_fX + w.m_PoXian[b].m_fDx;
  float x1, y1, x2, y2;
  w.GetPoLieXian(DigDepth(w, k), ya, x1, y1, x2, y2);
  const float xi = std::fabs(y2 - y1) < kTol ? x2 : x1 + (ya - y1) * (x2 - x1) / (y2 - y1);
  return xa - xb < xi - xb ? 1 : 0;
}
}  // namespace

std::vector<FuHeJingTai> GetFuHeJinDaiAry(const CFuHeTDQData& w, int k) {
  std::vector<FuHeJingTai> rows;
  // Rows stand at their heights above the stage's pit; the ranges are the wall's heights.
  const float hw = Hw(w), yb = PitLevel(w, k);
  const int n = w.GetGongKuangNailer(k);
  for (int i = 0; i < n; ++i) rows.push_back({0, i, -1, w.m_Nailer[i].m_fY - yb, w.m_Nailer[i].m_fSpaceH, 0, 0});
  if (w.m_bMaoGanKangLa) {
    const int m = w.GetGongKuangMaoGan(k);
    for (int e = 0; e < m; ++e) {
      const CMaoGan& a = w.m_MaoGan[e];
      auto same = std::find_if(rows.begin(), rows.end(), [&](const FuHeJingTai& r) { return r.kind != 1 && std::fabs(yb + r.y - a.m_fY) <= 0.01f; });
      if (same != rows.end()) {
        same->kind = 2, same->anchor = e;
        // Both share the row's earth pressure.
        same->sx = std::fabs(same->sx - a.m_fSpaceH) < kTol ? same->sx / 2.0f : std::min(same->sx, a.m_fSpaceH);
        continue;
      }
      auto at = std::find_if(rows.begin(), rows.end(), [&](const FuHeJingTai& r) { return yb + r.y < a.m_fY; });
      rows.insert(at, {1, -1, e, a.m_fY - yb, a.m_fSpaceH, 0, 0});
    }
  }
  const int m = static_cast<int>(rows.size());
  auto Y = [&](int i) { return yb + rows[i].y; };
  for (int i = 0; i < m; ++i) {
    FuHeJingTai& r = rows[i];
    float a, b;
    if (i == 0) {
      r.top = hw, r.bottom = m > 1 ? (Y(0) + Y(1)) / 2 : yb;
      a = Y(0), b = m > 1 ? Y(1) : Y(0);
    } else if (i == m - 1) {
      r.top = (Y(m - 2) + Y(i)) / 2, r.bottom = yb;
      a = Y(m - 2), b = Y(i);
    } else {
      r.top = (Y(i - 1) + Y(i)) / 2, r.bottom = (Y(i) + Y(i + 1)) / 2;
      a = Y(i - 1), b = Y(i + 1);
    }
    const int v = w.GetPoXianID(Y(i), 1), u = w.GetPoXianID(a, 1), t = w.GetPoXianID(b, 1);
    if (v < 0) continue;
    if (u >= 0 && u != v && !SameRuptureZone(w, k, u, v)) r.top = w.m_PoXian[v].m_fY + w.m_PoXian[v].m_fDy;
    if (t >= 0 && t != v && !SameRuptureZone(w, k, v, t)) r.bottom = std::max(w.m_PoXian[v].m_fY, yb);
  }
  return rows;
}

// ---- nail bond and capacity ----

float DealNailerL(float length) {
  // Too long to carry: kept finite so that the rounding does not overflow.
  length = std::min(length, 999.0f);
  return (std::ceil(1000.0f * length) + 1.0f) * 0.001f;
}

float FuHeBondDiameter(const CFuHeTDQData& w, int i) {
  const CGangGuan& g = w.m_GangGuan[i];
  return (g.IsPipe() ? g.m_fD : static_cast<float>(w.m_Nailer[i].m_nHoleDia)) / 1000.0f;
}

namespace {
// Where the nail leaves the rupture wedge of condition k; its head when the line meets it in front.
// Where nail nail1 meets the rupture line of excavation depth `depth` (at most the wall's
// height), and its free length from the head.
void RuptureCrossingAt(const CFuHeTDQData& w, int nail1, float depth, float& x, float& y, float& freeLen) {
  const CNailer& n = w.m_Nailer[nail1 - 1];
  w.GetNailerPoLieXianIntersection(nail1, std::min(depth, Hw(w)), x, y);
  if (x < n.m_fX) x = n.m_fX, y = n.m_fY;
  freeLen = std::hypot(x - n.m_fX, y - n.m_fY);
}

float Required(float R, float perim, float q) { return q > 0 && perim > 0 ? R / (perim * q) : 999.0f; }
}  // namespace

float FuHeNailerKangLa(const CFuHeTDQData& w, int i) {
  const CGangGuan& g = w.m_GangGuan[i];
  return g.IsPipe() ? g.GetKangLaChengZaiLi(1) : w.m_Nailer[i].m_GangJin.GetTy(1);
}

float CFuHeTDQData::GetNailerKangLaChengZaiLi(int i) const { return i < 0 || i >= m_nNailerNum ? 0 : FuHeNailerKangLa(*this, i); }

float CFuHeTDQData::GetNailerKBL_YanShou(int i, float /*depth*/) {
  // The test pulls the whole nail, so how deep the pit stands changes nothing.
  if (i < 0 || i >= m_nNailerNum) return 0;
  CNailer& n = m_Nailer[i];
  const float L = m_bSheJi ? n.m_fCalLength : n.m_fLength;
  // The nail keeps the force its site test must reach in its sixth working value, which
  // no other calculation of this wall uses.
  n.m_fRes6 = m_fPsi * BondDown(m_TuCengData, n.m_fY, std::sin(DEGToRAD(n.m_fAngle)), L, kPi * FuHeBondDiameter(*this, i), nullptr);
  return n.m_fRes6;
}

float GetNailerDepth(const CFuHeTDQData& w, int i) {
  float d = 0;
  if (w.m_nNailerNum < 1) return 0;
  for (int j = 0; j <= std::clamp(i, 0, w.m_nNailerNum - 1); ++j) d += w.m_Nailer[j].m_fSpaceV;
  return d;
}

float GetMaoGanDepth(const CFuHeTDQData& w, int i) {
  float d = 0;
  if (w.m_nMaoGanNum < 1) return 0;
  for (int j = 0; j <= std::clamp(i, 0, w.m_nMaoGanNum - 1); ++j) d += w.m_MaoGan[j].m_fSpaceV;
  return d;
}

// ---- local pull-out ----

namespace {
float Zeta(const CFuHeTDQData& w, int k, float y) {
  const float beta = w.GetNailerQiangBeta(y);
  if (beta >= 90.0f) return 1.0f;
  const float h = Hw(w);
  return CNailer::GetYita(0, beta, w.m_TuCengData.Get_Even_Fai(h, PitLevel(w, k)));
}

// The bond of a nail into its record from position at: first layer, count, then the
// lengths, the bond strengths and the forces of the 50 layers.
void PutBond(float* v, int at, const BondRecord& b) {
  v[at] = static_cast<float>(b.first), v[at + 1] = static_cast<float>(b.count);
  for (int l = 0; l < 50; ++l) v[at + 2 + l] = b.length[l], v[at + 52 + l] = b.qsk[l], v[at + 102 + l] = b.force[l];
}

// The bond a record holds from position at, as PutBond lays it out.
BondRecord TakeBond(const float* v, int at) {
  BondRecord b;
  b.first = static_cast<int>(v[at]), b.count = static_cast<int>(v[at + 1]);
  for (int l = 0; l < 50; ++l) b.length[l] = v[at + 2 + l], b.qsk[l] = v[at + 52 + l], b.force[l] = v[at + 102 + l];
  return b;
}

// The values a check record of a nail and an anchor's record share, from position 0 to 13.
void PutCheck(float* v, const FuHeRowResult& r) {
  const float head[] = {r.Nk, r.R, r.T, r.KR, r.KT, r.Racc, r.alpha, r.p.pm, r.p.pq, r.p.ppo, r.p.Sum(), r.row.sx, r.sz, r.zeta};
  std::copy(std::begin(head), std::end(head), v);
}

// Work condition k's rows, reckoned on the wall cut to it; the results go into the wall's
// records as each condition leaves them. False when the cut wall cannot be made.
bool LocalCondition(CFuHeTDQData& w, int k, bool design, std::vector<FuHeRowResult>& out) {
  out.clear();
  // A condition the wall does not have has no rows (and no place in the slope-step table).
  if (k < 1 || k > w.GetNumGongKuang(1)) return true;
  const float g0 = w.m_fGama0, gf = w.m_fLoadFactor;
  // The condition is reckoned on the wall cut to it, in its own heights above its pit.
  const std::unique_ptr<CFuHeTDQData> c(w.CreateGongKuangTDQData(k));
  if (!c) return false;
  if (k <= CFuHeTDQData::kSlopeStepConditions)
    for (int s = 0; s < c->m_nPoXianNum && s < CFuHeTDQData::kSlopeSteps; ++s) {
      float h, gama, fai;
      c->Get_TYLTiaoJian_OnePo(s, h, gama, fai);
      CPoXianTuYaLi p;
      p.Set(h, gama, fai);
      float* v = w.m_fPoXianTYL[k - 1][s];
      v[0] = p.ka, v[1] = p.ea, v[2] = p.fai, v[3] = p.pm, v[4] = p.h, v[5] = p.gama;
    }
  for (const FuHeJingTai& row : GetFuHeJinDaiAry(w, k)) {
    FuHeRowResult r;
    r.row = row;
    const float yRow = PitLevel(w, k) + row.y;
    r.zeta = Zeta(w, k, yRow);
    r.sz = std::fabs(row.top - row.bottom);
    const float ye = std::max(row.kind == 2 ? c->m_MaoGan[row.anchor].m_fY : row.y, 0.0f);
    // The row's own level picks its slope segment; a row below the segment's foot is read
    // at the foot, for the segment's diagram and the surcharges and slope above alike.
    float yp = ye;
    if (const int seg = c->GetPoXianID(row.y, 1); seg >= 0) {
      float h, gama, fai;
      c->Get_TYLTiaoJian_OnePo(seg, h, gama, fai);
      CPoXianTuYaLi sp;
      sp.Set(h, gama, fai);
      if (sp.h > 0) {
        const float y1 = c->m_PoXian[seg].m_fY + c->m_PoXian[seg].m_fDy;
        yp = std::max(yp, y1 - sp.h);
        r.p.pm = sp.Get_e(y1 - yp);
      }
    }
    r.p.pq = c->Get_TYL_pq_DuoPo(row.y, yp);
    r.p.ppo = c->Get_TYL_pq_Po(row.y, yp);
    if (row.kind != 1) {
      const int i = row.nail;
      CNailer& n = w.m_Nailer[i];
      r.alpha = DEGToRAD(n.m_fAngle);
      r.Nk = r.p.Sum() * r.zeta * row.sx * r.sz / std::cos(r.alpha);
      if (design) {
        r.Nd = std::max(g0 * gf * r.Nk, 1.4f * r.Nk);
        r.L = w.GetNailerMaoGuLength(i + 1, w.GetGongKuangDigDepth(k), 1.4f * r.Nk);
        if (i < CTDQData::kLocalBars) r.bond = TakeBond(w.m_fJBKLSheJi[i], 12);
        n.m_fCalLength = r.L;
        if (r.L > n.m_fRes7 || n.m_nRes4 < 1) n.m_fRes7 = r.L, n.m_nRes4 = k;
        n.m_fRes3 = std::max(n.m_fRes3, r.Nd);
        if (i < CTDQData::kLocalBars) {
          float* v = w.m_fJBKLSheJi[i];
          const float head[] = {r.Nk, r.Nd, r.L, r.alpha, r.p.pm, r.p.pq, r.p.ppo, r.p.Sum(), row.sx, r.sz};
          std::copy(std::begin(head), std::end(head), v);
          v[11] = r.zeta;
        }
      } else {
        r.L = n.m_fLength;
        r.R = w.GetNailerChengZaiLi(i + 1, w.GetGongKuangDigDepth(k));
        if (i < CTDQData::kLocalBars) r.bond = TakeBond(w.m_fJBKLYanSuan[i], 14);
        r.T = FuHeNailerKangLa(w, i);
        r.Racc = w.GetNailerKBL_YanShou(i, w.m_fDigDepth);
        r.Nd = g0 * gf * r.Nk;
        n.m_fRes3 = std::max(n.m_fRes3, r.Nd);
        r.KR = r.Nk < 0.01f ? 999.0f : r.R / r.Nk / 1.4f;
        r.KT = r.Nd < 0.001f ? 999.0f : r.T / r.Nd;
        if (i < CTDQData::kLocalBars) PutCheck(w.m_fJBKLYanSuan[i], r);
      }
      if (design) n.m_fRes1 = std::max(n.m_fRes1, r.Nk);
      out.push_back(r);
    }
    if (row.kind != 0) {
      FuHeRowResult a = r;
      a.row.kind = 1;
      const int e = row.anchor;
      const CMaoGan& m = w.m_MaoGan[e];
      a.alpha = DEGToRAD(m.m_fAngle);
      a.Nk = r.p.Sum() * r.zeta * row.sx * r.sz / std::cos(a.alpha);
      a.L = m.m_fLength;
      a.R = w.GetMaoGanChengZaiLi(e + 1, w.GetGongKuangDigDepth(k), 1);
      a.T = m.GetTy(1, w.m_bMaoGanPeiJin ? 0 : 1);
      a.Racc = w.GetMaoGanChengZaiLi(e + 1, w.GetGongKuangDigDepth(k), 0) * w.m_fPsi;
      a.Nd = g0 * gf * a.Nk;
      a.KR = a.Nk < 0.01f ? 999.0f : a.R / a.Nk / 1.4f;
      // An anchor that holds nothing shows no ratio; a zero tension would divide by zero.
      a.KT = (a.Racc < 0.001f || a.Nd < 0.001f) ? 999.0f : a.T / a.Nd;
      if (e < CTDQData::kLocalBars) PutCheck(w.m_fMaoGanJBKL[e], a);
      out.push_back(a);
    }
  }
  return true;
}

FuHeLocalResult LocalPullOut(CFuHeTDQData& w, bool design, const FuHeLocalDone& done) {
  FuHeLocalResult res;
  const int N = w.GetNumGongKuang(1);
  for (int k = 1; k <= N; ++k) {
    std::vector<FuHeRowResult> out;
    if (!LocalCondition(w, k, design, out)) return {};
    res.conditions.push_back(std::move(out));
    if (done) done(w, k);
  }
  res.ok = 1;
  return res;
}
}  // namespace

std::vector<FuHeRowResult> FuHeLocalRecordRows(const CFuHeTDQData& w, int k, bool design) {
  std::vector<FuHeRowResult> out;
  if (k < 1 || k > w.GetNumGongKuang(1)) return out;
  for (const FuHeJingTai& row : GetFuHeJinDaiAry(w, k)) {
    FuHeRowResult r;
    r.row = row;
    if (row.kind != 1 && row.nail >= 0 && row.nail < CTDQData::kLocalBars) {
      const int i = row.nail;
      if (design) {
        const float* v = w.m_fJBKLSheJi[i];
        r.Nk = v[0], r.Nd = v[1], r.L = v[2], r.alpha = v[3], r.p = {v[4], v[5], v[6]}, r.sz = v[9], r.zeta = v[11];
        r.bond = TakeBond(v, 12);
      } else {
        const float* v = w.m_fJBKLYanSuan[i];
        r.Nk = v[0], r.R = v[1], r.T = v[2], r.KR = v[3], r.KT = v[4], r.Racc = v[5], r.alpha = v[6];
        r.p = {v[7], v[8], v[9]}, r.sz = v[12], r.zeta = v[13];
        r.Nd = w.m_fGama0 * w.m_fLoadFactor * r.Nk;
        r.L = w.m_Nailer[i].m_fLength;
        r.bond = TakeBond(v, 14);
      }
      out.push_back(r);
    }
    if (row.kind != 0 && row.anchor >= 0 && row.anchor < CTDQData::kLocalBars) {
      FuHeRowResult a = r;
      a.row.kind = 1;
      const float* v = w.m_fMaoGanJBKL[row.anchor];
      a.Nk = v[0], a.R = v[1], a.T = v[2], a.KR = v[3], a.KT = v[4], a.Racc = v[5], a.alpha = v[6];
      a.p = {v[7], v[8], v[9]}, a.sz = v[12], a.zeta = v[13];
      a.Nd = w.m_fGama0 * w.m_fLoadFactor * a.Nk;
      a.L = w.m_MaoGan[row.anchor].m_fLength;
      out.push_back(a);
    }
  }
  return out;
}

// The composite's own local pull-out of one condition stands for the classic one wherever
// the wall is asked for it; nothing is written or drawn here.
int CFuHeTDQData::JuBuKangLaSheJi(int k, FILE*, CBase_SGT*, CRTF*) {
  std::vector<FuHeRowResult> rows;
  return LocalCondition(*this, k, true, rows) ? 1 : 0;
}

int CFuHeTDQData::JuBuKangLaYanSuan(int k, FILE*, CBase_SGT*, CRTF*) {
  std::vector<FuHeRowResult> rows;
  return LocalCondition(*this, k, false, rows) ? 1 : 0;
}

float CFuHeTDQData::GetNailerChengZaiLi(int j, float x) {
  if (j < 1 || j > m_nNailerNum) return 0;
  float xi, yi, lf;
  RuptureCrossingAt(*this, j, x, xi, yi, lf);
  const CNailer& n = m_Nailer[j - 1];
  const float la = n.m_fLength - lf;
  BondRecord bond;
  const float T = la <= 0 ? 0
                          : BondDown(m_TuCengData, yi, std::sin(DEGToRAD(n.m_fAngle)), la, kPi * FuHeBondDiameter(*this, j - 1), &bond) /
                                GetFXXS_KangBaCZL();
  // The check keeps the nail's bond layer by layer after the values of its record.
  if (j - 1 < kLocalBars) PutBond(m_fJBKLYanSuan[j - 1], 14, bond);
  return T;
}

float CFuHeTDQData::GetNailerMaoGuLength(int nail1, float x, float R) {
  if (nail1 < 1 || nail1 > m_nNailerNum) return 0;
  const CFuHeTDQData& w = *this;
  BondRecord rec;
  float xi, yi, lf;
  RuptureCrossingAt(w, nail1, x, xi, yi, lf);
  const float F = GetFXXS_KangBaCZL();
  const CNailer& n = w.m_Nailer[nail1 - 1];
  const float perim = kPi * FuHeBondDiameter(w, nail1 - 1);
  const CTuCengData& p = w.m_TuCengData;
  const float s = std::sin(DEGToRAD(n.m_fAngle));
  float lb = 0;
  int j = std::max(p.Get_TuCeng_id(yi, 0), 0);
  rec.first = j;
  if (std::fabs(s) < 0.000001f) {
    const int up = std::max(p.Get_TuCeng_id(yi, 1), 0);
    const float q = std::min(p.m_TuCeng[j].m_fQsNail, p.m_TuCeng[up].m_fQsNail);
    lb = DealNailerL(Required(F * R, perim, q));
    rec.count = 1, rec.length[j] = lb, rec.qsk[j] = q, rec.force[j] = R;
  } else {
    for (; j < p.m_nNum; ++j) {
      const float q = p.m_TuCeng[j].m_fQsNail;
      float top, bottom;
      p.Get_Y1_Y2(j, top, bottom);
      const float lmax = DealNailerL((yi - bottom) / s), lneed = DealNailerL(Required(F * R, perim, q));
      ++rec.count;
      rec.qsk[j] = q;
      if (j == p.m_nNum - 1 || lneed < lmax) {
        lb += lneed;
        rec.length[j] = lneed, rec.force[j] = perim * q * lneed / F;
        break;
      }
      R -= perim * q * lmax / F;
      lb += lmax;
      yi = bottom;
      rec.length[j] = lmax, rec.force[j] = perim * q * lmax / F;
    }
  }
  // The design keeps the nail's bond layer by layer after the values of its record.
  if (nail1 - 1 < kLocalBars) PutBond(m_fJBKLSheJi[nail1 - 1], 12, rec);
  lb = std::max(lb, w.m_fMinMaoGuLength);
  return std::max(lf + lb, w.m_fMinNailerLength);
}


FuHeLocalResult FuHeJuBuKangLaSheJi(CFuHeTDQData& w, const FuHeLocalDone& done) {
  if (w.ValidateData() != 0) return {};
  w.UpdateInvariants();
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    CNailer& n = w.m_Nailer[i];
    n.m_fRes1 = n.m_fRes3 = n.m_fRes7 = 0;
    n.m_nRes4 = 0;
  }
  FuHeLocalResult r = LocalPullOut(w, true, done);
  for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fCalLength = w.m_Nailer[i].m_fRes7;
  return r;
}

FuHeLocalResult FuHeJuBuKangLaYanSuan(CFuHeTDQData& w, const FuHeLocalDone& done) {
  if (w.ValidateData() != 0) return {};
  w.UpdateInvariants();
  // Each condition is checked by the wall's own class, in the wall itself, and its rows are
  // those its records then hold.
  FuHeLocalResult r;
  for (int k = 1; k <= w.GetNumGongKuang(1); ++k) {
    if (!w.JuBuKangLaYanSuan(k, nullptr, nullptr, nullptr)) return {};
    r.conditions.push_back(FuHeLocalRecordRows(w, k, false));
    if (done) done(w, k);
  }
  r.ok = 1;
  return r;
}
}  // namespace nalc
