// Slip circles: slices, the ordinary and the simplified Bishop factor of one
// circle, the grid search and the drawing of the circle found.
#include "murus/ztwd.h"

#include <algorithm>
#include <functional>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "murus/dtq_base.h"
#include "murus/jpdtq.h"
#include "murus/jpdtq_maogan.h"
#include "murus/slipcal.h"
#include "murus/tuyali.h"
#include "murus/walls.h"
#include "mfc/msgbox.h"

namespace {
constexpr float kPi = 3.1415927f;
// The cantilever-type walls, whose toe burial the stability takes as foundation soil.
bool IsXuanBiLei(int type) {
  return type == DTQ_XUANBI || type == DTQ_FUBI || type == DTQ_XUANBI_ZP || type == DTQ_FUBI_ZP;
}
// The wall body as a closed polygon, the model's corners in its order, as the model gives them now.
struct Corners {
  float x[100], y[100];
  int n;
  explicit Corners(CDTQ_Base& m) : n(std::clamp(m.GetQiangJiaoDian(x, y), 0, 100)) {}
};
// The front and back water levels in the wall's coordinates (elevation less the wall-top
// elevation), as the model has them now; -10000 without water.
float FrontLevel(const CDTQ_Base& m) { return m.IsJinShui() ? murus::ShuiWei_Wai(m) : -10000; }
float BackLevel(const CDTQ_Base& m) { return m.IsJinShui() ? murus::ShuiWei_Nei(m) : -10000; }
// The gradient of the ground's cross slope behind the heel.
float CrossSlope(const CDTQ_Base& m) { return std::tan(m.m_fHengPoJiao * kPi / 180); }
}  // namespace

CDTQ_ZTWD::CDTQ_ZTWD(CDTQ_Base* m) {
  assert(m);
  m_pDTQ = m;
  // The slice width, the steps and the rule for slices that pull against the sliding are the
  // item's stability settings, as the engineer entered them.
  m_fTuTiaoKuanDu = m->m_fZTWD_CanShu1 > 0 ? m->m_fZTWD_CanShu1 : 0.5f;
  m_fYuanXinBuChang = m->m_fYuanXinBuChang > 0 ? m->m_fYuanXinBuChang : 1;
  m_fBanJingBuChang = m->m_fBanJingBuChang > 0 ? m->m_fBanJingBuChang : 1;
  m_nFuJiaoTuTiao = m->m_nZTWD_CanShu2;
  SetWall(*m);
  // Building slopes take Bishop, the others ordinary slices.
  m_bJianZhuBianPo = m_nFangFa = m->m_nBiaoZhun == BZ_JIANZHU ? 1 : 0;
  m_bDiZhen = 1, m_bShuiWei = 1, m_bTestInfo = 0, m_bShuiZhong = 1;
}

int CDTQ_ZTWD::SetWall(CDTQ_Base& m) {
  if (Corners(m).n < 3) return 0;
  std::vector<float> gx(kMaxPt), gy(kMaxPt);
  gx.resize(std::clamp(m.Get_PoXian_ZTWD(gx.data(), gy.data()), 0, kMaxPoXianPt)), gy.resize(gx.size());
  Set_PoXian(gx, gy);
  m_nJinDaiNum = 0;
  if (m.m_nJinDaiZuoYong != 2) {
    std::vector<float> a(kMaxJinDai), b(kMaxJinDai), c(kMaxJinDai), d(kMaxJinDai);
    const int k = std::clamp(m.Get_JinDai_ZTWD(a.data(), b.data(), c.data(), d.data()), 0, kMaxJinDai);
    const CDTQ_MaoGan* anchored = m.m_nType == DTQ_MAOGAN ? dynamic_cast<const CDTQ_MaoGan*>(&m) : nullptr;
    const CJPDTQ_MaoGan_Base* slope =
        m.m_nType >= 13 && m.m_nType <= 15 ? dynamic_cast<const CJPDTQ_MaoGan_Base*>(&m) : nullptr;
    for (int i = 0; i < k; ++i) {
      float free = anchored && i < CDTQ_MaoGan::kMaxMaoGan ? anchored->m_fZiYouDuan[i] : 0;
      if (slope && i < CJPDTQ_MaoGan_Base::kMaxMaoGan) free = slope->m_MaoGan[i].m_fZiYouL;
      Add_JinDai(a[i], b[i], c[i], d[i], std::max(free, 0.0f));
    }
  }
  return 1;
}

float CDTQ_ZTWD_Base::DiZhenXiShu(CDTQ_Base& m) {
  // A precast wall under Rankine pressure holds the seismic set's lowest intensity as intensity 0;
  // on a seismic site it shakes at that intensity all the same.
  const bool prefab = m.m_nType == DTQ_XUANBI_ZP || m.m_nType == DTQ_FUBI_ZP;
  if (m.IsDiZhen() && (m.m_nLieDu != 0 || prefab)) {
    const CDiZhenPara& d = m.m_DiZhen;
    const float Kh = d.m_fKh[std::clamp(d.m_nD, 0, 4)];
    if (prefab) {
      // A prefabricated wall is valued with the plain factors of its seismic record (no standard's
      // table) and one factor over the whole height, scaled by the wall's seismic adjustment.
      return d.m_fZhongYao * d.m_fCz * Kh * d.m_fCanShu * m.m_fDiZhenTiaoZheng;
    } else {
      const float Ci = m.m_nBiaoZhun == BZ_GONGLU ? d.m_fZhongYao_GL[std::clamp(m.m_nGongLuDengJi, 0, 9)] : d.m_fZhongYao;
      const float Cz = m.m_nBiaoZhun == BZ_TIELU ? d.m_fCz_TL[std::clamp(m.m_nDiJiTuLeiXing, 0, 4)] : d.m_fCz;
      const float H = m.Get_H_Qiang();
      return Ci * Cz * Kh * d.Get_FenBuXiShu(H / 2, H, 0, -1);
    }
  }
  return -1;
}

CDTQ_ZTWD_Base::CDTQ_ZTWD_Base() {
  std::fill(std::begin(m_fQuXianR), std::end(m_fQuXianR), 0.0f);
  std::fill(std::begin(m_fQuXianK), std::end(m_fQuXianK), 0.0f);
  std::fill(std::begin(m_fJinDaiX1), std::end(m_fJinDaiX1), 0.0f);
  std::fill(std::begin(m_fJinDaiY1), std::end(m_fJinDaiY1), 0.0f);
  std::fill(std::begin(m_fJinDaiX2), std::end(m_fJinDaiX2), 0.0f);
  std::fill(std::begin(m_fJinDaiY2), std::end(m_fJinDaiY2), 0.0f);
  std::fill(std::begin(m_fJinDaiZiYouDuan), std::end(m_fJinDaiZiYouDuan), 0.0f);
  std::fill(std::begin(m_fPtX), std::end(m_fPtX), 0.0f);
  std::fill(std::begin(m_fPtY), std::end(m_fPtY), 0.0f);
  // A level ground that rises onto a 1:2 slope, until a wall gives its own.
  Set_PoXian({-10000, 0, 20, 10000}, {0, 0, 10, 10});
}

CDTQ_ZTWD_Base::~CDTQ_ZTWD_Base() { m_arrTuTiao.clear(); }

float CDTQ_ZTWD_Base::Get_GuDu_Ti(float, float) { return 0; }
float CDTQ_ZTWD_Base::Get_TuTiao_W(float, float, float, float, float) { return 10; }
float CDTQ_ZTWD_Base::Get_TuTiao_Wf(float, float, float, float, float) { return 0; }
int CDTQ_ZTWD_Base::Get_DiZhen_XiaHuaLi(float, float, float, float& P, float& T) {
  P = T = 0;
  return 1;
}
float CDTQ_ZTWD_Base::Get_C(float, float) { return 10; }
float CDTQ_ZTWD_Base::Get_Fai(float, float) { return 20; }
float CDTQ_ZTWD_Base::Get_JinDai_Ti(int, float, float, float, float) { return 10; }
int CDTQ_ZTWD_Base::Form_FenTiaoDian(float, float, float) { return 0; }

int CDTQ_ZTWD_Base::Set_PoXian(const std::vector<float>& x, const std::vector<float>& y) {
  m_PoXianX = x, m_PoXianY = y;
  m_PoXianX.resize(std::min({x.size(), y.size(), static_cast<size_t>(kMaxPt)}));
  m_PoXianY.resize(m_PoXianX.size());
  return Reload_PoXian();
}

int CDTQ_ZTWD_Base::Reload_PoXian() {
  m_nPtNum = static_cast<int>(m_PoXianX.size());
  std::copy(m_PoXianX.begin(), m_PoXianX.end(), m_fPtX);
  std::copy(m_PoXianY.begin(), m_PoXianY.end(), m_fPtY);
  return m_nPtNum;
}

float CDTQ_ZTWD_Base::Get_DiMian_Y(float x) const {
  // A vertical step answers with the first segment end that matches x.
  for (int i = 0; i + 1 < m_nPtNum; ++i) {
    const float x1 = m_fPtX[i], y1 = m_fPtY[i], x2 = m_fPtX[i + 1], y2 = m_fPtY[i + 1];
    if (std::fabs(x - x1) < 0.00001f) return y1;
    if (std::fabs(x - x2) < 0.00001f) return y2;
    if (x1 <= x && x <= x2 && x1 < x2) return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
  }
  return 0;
}

float CDTQ_ZTWD_Base::PtEndX(int k, float xl, float xr) const {
  // The ground runs on level beyond its end points, as Get_DiMian_Y reads it.
  float x = m_fPtX[k];
  if (k == 0) x = std::min(x, xl - 1);
  if (k + 1 == m_nPtNum) x = std::max(x, xr + 1);
  return x;
}

void CDTQ_ZTWD_Base::Get_HuJiao(float x1, float x2, float xc, float R, float& a1, float& a2) {
  const float s1 = (x1 - xc) / R, s2 = (x2 - xc) / R;
  a1 = s1 < -0.99999f ? -kPi / 2 : std::asin(std::min(s1, 1.0f));
  a2 = s2 > 0.99999f ? kPi / 2 : std::asin(std::max(s2, -1.0f));
}

int CDTQ_ZTWD::Add_YuanJiaoDian(float x, float y, float tol) {
  for (int i = 0; i < m_nPtNum; ++i)
    if (std::fabs(m_fPtX[i] - x) < tol) return 0;
  // Beyond the outline's capacity a break point is left out: the slices then merely span it.
  if (m_nPtNum >= kMaxPt) return 0;
  m_fPtX[m_nPtNum] = x, m_fPtY[m_nPtNum] = y, ++m_nPtNum;
  return 1;
}

int CDTQ_ZTWD::Add_YuanJiaoDian(float x, float tol) { return Add_YuanJiaoDian(x, Get_DiMian_Y(x), tol); }

int CDTQ_ZTWD::Add_YuanJiaoDian(float xa, float ya, float xb, float yb, float xc, float yc, float R) {
  float p1x, p1y, p2x, p2y;
  const int k = JH_GetInterPoint_LineSection_Arc(xa, ya, xb, yb, xc, yc, R, kPi, 2 * kPi, p1x, p1y, p2x, p2y, 0.00001f);
  int n = 0;
  if (k >= 1) n += Add_YuanJiaoDian(p1x);
  if (k >= 2) n += Add_YuanJiaoDian(p2x);
  return n;
}

void CDTQ_ZTWD::Sort_YuanJiaoDian() {
  // The point of least x first, again and again; of points within 1e-6 the earlier one, so a
  // vertical step of the outline keeps its order.
  const int n = m_nPtNum;
  std::vector<float> x(m_fPtX, m_fPtX + n), y(m_fPtY, m_fPtY + n);
  std::vector<char> taken(static_cast<size_t>(n), 0);
  for (int k = 0; k < n; ++k) {
    int best = -1;
    for (int i = 0; i < n; ++i)
      if (!taken[i] && (best < 0 || x[i] < x[best] - 1e-6f)) best = i;
    taken[best] = 1, m_fPtX[k] = x[best], m_fPtY[k] = y[best];
  }
}

int CDTQ_ZTWD::IsJinShui() const { return m_pDTQ->IsJinShui() ? 1 : 0; }

float CDTQ_ZTWD::XQian() {
  float x = 0;
  return Get_ShuiWeiJiaoDian(FrontLevel(*m_pDTQ), 0, x) ? x : m_pDTQ->m_fZhiX;
}

float CDTQ_ZTWD::XHou() {
  float x = 0;
  return Get_ShuiWeiJiaoDian(BackLevel(*m_pDTQ), 1, x) ? x : HeelX();
}

float CDTQ_ZTWD::Get_JinRunXian_Y(float x) {
  if (!IsJinShui()) return -100000;
  float px[4] = {-1000, 0, 0, 1000}, py[4] = {FrontLevel(*m_pDTQ), 0, 0, BackLevel(*m_pDTQ)};
  Get_ShuiWeiQiangJiaoDian(px[1], py[1], 0);
  Get_ShuiWeiQiangJiaoDian(px[2], py[2], 1);
  // Read off like the ground: the first segment end that matches, 0 off the line.
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(x - px[i]) < 0.00001f) return py[i];
    if (std::fabs(x - px[i + 1]) < 0.00001f) return py[i + 1];
    if (px[i] <= x && x <= px[i + 1] && px[i] < px[i + 1])
      return py[i] + (py[i + 1] - py[i]) * (x - px[i]) / (px[i + 1] - px[i]);
  }
  return 0;
}

int CDTQ_ZTWD::Get_ShuiWeiJiaoDian(float level, int side, float& xOut) {
  xOut = 0;
  const Corners w(*m_pDTQ);
  const int n = w.n;
  if (n < 3) return 0;
  constexpr float e = 0.00001f;
  if (level >= w.y[0] - e) {
    xOut = side == 0 ? w.x[0] : w.x[1];
    return 1;
  }
  if (level < std::min(m_pDTQ->m_fZhiY, m_pDTQ->m_fZhongY) - e) return 0;
  // The outline runs from the top face corner along the back and the base to the toe and up the
  // face: the front face is the rising edges from the toe on, the back face the falling edges
  // before it, so a level meets each face where that face stands.
  int k = 0;
  for (int i = 0; i < n; ++i)
    if (std::fabs(w.x[i] - m_pDTQ->m_fZhiX) < e && std::fabs(w.y[i] - m_pDTQ->m_fZhiY) < e) {
      k = i;
      break;
    }
  if (side == 0 && m_pDTQ->m_fZhongY < m_pDTQ->m_fZhiY && level < m_pDTQ->m_fZhiY) --k;
  bool found = false;
  float best = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const float y1 = w.y[i], y2 = w.y[j], dy = y2 - y1;
    if (side == 0 ? (i < k - 1 || dy < e) : (i > k - 1 || dy > -e)) continue;
    const bool across = (y1 <= level + e && level - e <= y2) || (y2 <= level + e && level - e <= y1);
    if (!across || std::fabs(dy) <= e) continue;
    const float x = w.x[i] + (level - y1) * (w.x[j] - w.x[i]) / dy;
    if (!found || (side == 0 ? x > best : x < best)) best = x;
    found = true;
  }
  if (found) xOut = best;
  return found ? 1 : 0;
}

int CDTQ_ZTWD::Get_ShuiWeiQiangJiaoDian(float& x, float& y, int side) {
  const float level = side == 0 ? FrontLevel(*m_pDTQ) : BackLevel(*m_pDTQ);
  const Corners w(*m_pDTQ);
  const int n = w.n;
  std::vector<float> xs;
  for (int i = 0; i < n && n > 2; ++i) {
    const int j = (i + 1) % n;
    const float x1 = w.x[i], y1 = w.y[i], x2 = w.x[j], y2 = w.y[j];
    if (std::fabs(y1 - level) < 0.00001f && std::fabs(y2 - level) < 0.00001f) {
      // An edge on the level: its left end for the front level, its right end for the back one.
      xs.push_back(side == 0 ? std::min(x1, x2) : std::max(x1, x2));
      continue;
    }
    float px, py;
    if (JH_GetInterPoint_LineSection(-1000, level, 1000, level, x1, y1, x2, y2, px, py, 0.00001f)) xs.push_back(px);
  }
  if (xs.empty()) {
    // A level that meets no face stands at the heel, both the front one and the back one.
    x = HeelX(), y = std::fabs(level) > 1000 ? m_pDTQ->m_fZhongY : level;
    return 1;
  }
  std::sort(xs.begin(), xs.end());
  x = side == 0 ? xs.front() : xs.back(), y = level;
  return 1;
}

int CDTQ_ZTWD::Check_ShuiWeiXian() {
  if (!IsJinShui()) return 1;
  if (XQian() > XHou()) {
    AfxMessageBox("墙前水位与墙体的交点在墙后水位与墙体的交点的右侧，程序暂不支持此情况。");
    return 0;
  }
  return 1;
}

float CDTQ_ZTWD::Get_TuTiao_ShuiZhong(float x1, float y1, float x2, float y2) {
  auto h = [&](float x, float y) { return std::max(0.0f, std::min(Get_JinRunXian_Y(x), Get_DiMian_Y(x)) - y); };
  return 10 * (x2 - x1) * (h(x1, y1) + h(x2, y2)) / 2;
}

float CDTQ_ZTWD::Get_DiJiXian_Y(float x) {
  CDTQ_Base& m = *m_pDTQ;
  const float tx = m.m_fZhiX, ty = m.m_fZhiY, hx = m.m_fZhongX, hy = m.m_fZhongY;
  if (x < tx) return ty;
  if (x >= hx) return hy + CrossSlope(m) * (x - hx);
  // Under a pile-plate wall the foundation begins at the pile's tip: the embedded pile is the
  // wall's body, not foundation soil.
  if (m.m_nType == DTQ_ZHUANGBAN) {
    if (auto* zb = dynamic_cast<const CDTQ_ZhuangBan*>(&m)) return -zb->m_fZhuangChang;
    return -m.Get_H_Qiang();
  }
  if (m.m_nType >= 13 && m.m_nType <= 15) return -m.Get_H_Qiang();
  const float d = hx - tx;
  return d > 1e-6f ? ty + (hy - ty) * (x - tx) / d : ty;
}

int CDTQ_ZTWD::Get_DiJiXian_Y(float x, float& y) {
  const float line = Get_DiJiXian_Y(x);
  if (y > line) {
    y = line;
    return 0;
  }
  y = std::min(line, Get_DiMian_Y(x));
  return 1;
}

namespace {
// A column listed from its top at `top` down, split at `level`: what lies below takes its saturated
// unit weight; the record across the level (by 0.0001 or more on both sides) becomes two.
void SplitAtLevel(CSlipcalTuCeng* col, int& n, float top, float level) {
  float t = top;
  for (int i = 0; i < n; ++i) {
    const float hou = i + 1 == n ? 10000 : col[i].m_fHou, bottom = t - hou;
    if (bottom >= level - 0.0001f) {
      t = bottom;
      continue;
    }
    if (t > level + 0.0001f && n <= CDTQ_ZTWD::kMaxTuZhu) {
      for (int k = n; k > i; --k) col[k] = col[k - 1];
      ++n;
      col[i].m_fHou = t - level;
      col[i + 1].m_fHou = hou - (t - level);
      ++i;
    }
    for (; i < n; ++i) col[i].m_fGama = col[i].m_fGama_Bao;
    return;
  }
}
}  // namespace

int CDTQ_ZTWD::Form_TuZhu(float x, float y) {
  int nd = 0, nt = 0;
  m_pDTQ->Form_TuZhu_ZTWD(x, nd, m_DiJiTu, nt, m_TuZhu);
  nd = std::clamp(nd, 0, kMaxTuZhu), nt = std::clamp(nt, 0, kMaxTuZhu);
  // Behind the heel of a building-slope wall the first foundation layer reaches from the rising
  // line down to its own depth below the toe, so the layers below keep their levels.
  CDTQ_Base& m = *m_pDTQ;
  if (m.m_nBiaoZhun == BZ_JIANZHU && m.m_nType > 6 && x >= m.m_fZhongX && nd > 0)
    m_DiJiTu[0].m_fHou += Get_DiJiXian_Y(x) - m.m_fZhiY;
  // The soil that buries the toe of a cantilever-type wall (or of a building slope's) is foundation
  // soil, not fill in front of the wall, up to where the buried ground meets the face.
  const bool buried = m.m_bMaiShen && m.m_fMaiShen > 0 &&
                      ((m.m_nBiaoZhun == BZ_JIANZHU && m.m_nType <= 6) ||
                       (m.m_nBiaoZhun < BZ_JIANZHU && IsXuanBiLei(m.m_nType)));
  float xm = 0;
  if (buried) Get_ShuiWeiJiaoDian(m.m_fZhiY + m.m_fMaiShen, 0, xm);
  if (buried && x < std::max(xm, m.m_fZhiX) && nd > 0)
    for (int i = 0; i < nt; ++i)
      if (m_TuZhu[i].m_nLeiXing == 3) {
        const float hou = m_TuZhu[i].m_fHou;
        m_TuZhu[i] = m_DiJiTu[0];
        m_TuZhu[i].m_fHou = hou;
      }
  m_nDiJiTuNum = nd, m_nTuZhuNum = nt;
  Form_TuZhu_Shui(x, y);
  return 1;
}

int CDTQ_ZTWD::Form_TuZhu_Shui(float x, float) {
  m_fShuiWeiX = -10000;
  if (!IsJinShui()) return 1;
  const float xf = XQian(), xb = XHou(), yf = FrontLevel(*m_pDTQ), yb = BackLevel(*m_pDTQ);
  float level;
  if (x <= xf) level = yf;
  else if (x >= xb) level = yb;
  else if (std::fabs(xb - xf) < 0.00001f) level = (yf + yb) / 2;
  else level = yf + (yb - yf) * (x - xf) / (xb - xf);
  m_fShuiWeiX = level;
  float top = -1e9f;
  Get_DiJiXian_Y(x, top);
  SplitAtLevel(m_DiJiTu, m_nDiJiTuNum, top, level);
  if (level > Get_DiJiXian_Y(x)) SplitAtLevel(m_TuZhu, m_nTuZhuNum, Get_DiMian_Y(x), level);
  return 1;
}

int CDTQ_ZTWD::Get_TuCengID(const CSlipcalTuCeng* col, int n, float depth) {
  if (n <= 0 || !(depth > 0)) return 0;
  float top = 0;
  for (int i = 0; i < n; ++i) {
    const float bottom = top + (i + 1 == n ? 10000 : col[i].m_fHou);
    if (std::fabs(top - depth) < 0.00001f || (top < depth && depth < bottom)) return i;
    top = bottom;
  }
  return n - 1;
}

float CDTQ_ZTWD::Get_TuZhu_JiFen(CSlipcalTuCeng* col, int n, float depth, int quantity) {
  if (n <= 0 || !(depth > 0)) return 0;
  auto value = [&](const CSlipcalTuCeng& r) {
    switch (quantity) {
      case 0: return r.m_fGama;
      case 1: return r.m_fBaoLiu;
      case 2: return r.m_fC;
      default: return r.m_fFai;
    }
  };
  for (int i = 0; i < n; ++i) col[i].m_fZhi = value(col[i]);
  float top = 0, sum = 0;
  for (int i = 0; i < n; ++i) {
    if (std::fabs(top - depth) < 0.00001f) break;
    const float hou = i + 1 == n ? 10000 : col[i].m_fHou;
    if (top + hou >= depth) return sum + col[i].m_fZhi * (depth - top);
    sum += col[i].m_fZhi * hou, top += hou;
  }
  return sum;
}

float CDTQ_ZTWD::Get_C(float x, float y) {
  Form_TuZhu(x, y);
  float line = y;
  if (Get_DiJiXian_Y(x, line))
    return m_nDiJiTuNum > 0 ? m_DiJiTu[Get_TuCengID(m_DiJiTu, m_nDiJiTuNum, line - y)].m_fC : 0;
  if (m_nTuZhuNum > 0) return m_TuZhu[y > 0 ? 0 : Get_TuCengID(m_TuZhu, m_nTuZhuNum, Get_DiMian_Y(x) - y)].m_fC;
  // An empty column holds no soil.
  return 0;
}

float CDTQ_ZTWD::Get_Fai(float x, float y) {
  Form_TuZhu(x, y);
  float line = y;
  if (Get_DiJiXian_Y(x, line))
    return m_nDiJiTuNum > 0 ? m_DiJiTu[Get_TuCengID(m_DiJiTu, m_nDiJiTuNum, line - y)].m_fFai : 0;
  if (m_nTuZhuNum > 0) return m_TuZhu[y > 0 ? 0 : Get_TuCengID(m_TuZhu, m_nTuZhuNum, Get_DiMian_Y(x) - y)].m_fFai;
  return 0;
}

bool CDTQ_ZTWD::CutsWall(float xc, float yc, float R) const {
  const Corners w(*m_pDTQ);
  const size_t n = static_cast<size_t>(w.n);
  if (n < 3) return false;
  // Only the lower half of the circle bounds a slip body. A crossing at a corner of its edge does
  // not count: a circle that only touches the wall at corners (the toe, the heel) slides past it.
  int through = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    float p[2][2];
    const int k = JH_GetInterPoint_LineSection_Arc(w.x[i], w.y[i], w.x[j], w.y[j], xc, yc, R, kPi,
                                                   2 * kPi, p[0][0], p[0][1], p[1][0], p[1][1], 0.00001f);
    for (int q = 0; q < std::min(k, 2); ++q) {
      auto at = [&](size_t c) {
        return std::fabs(p[q][0] - w.x[c]) < 0.001f && std::fabs(p[q][1] - w.y[c]) < 0.001f;
      };
      if (!at(i) && !at(j)) ++through;
    }
  }
  // A circle entering at a corner and leaving through a face crosses one edge only: it is valued,
  // and the body's own strength in the columns (a cohesion of the order of 10^6 kPa) puts it far
  // above any least factor.
  return through >= 2;
}

float CDTQ_ZTWD::Get_TuTiao_W(float xc, float yc, float R, float t1, float t2) {
  const float x1 = xc + R * std::cos(t1), y1 = yc + R * std::sin(t1);
  const float x2 = xc + R * std::cos(t2), y2 = yc + R * std::sin(t2);
  const float xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
  if (Get_DiMian_Y(xm) < ym) return 0;
  // The edge columns just inside the slice; an edge whose ground lies below the base's middle
  // leaves the slice empty.
  const float xl = x1 + 0.0001f, xr = x2 - 0.0001f;
  // The columns the model forms at an edge hold the wall body as one of their records, so the
  // weight is their integrals: the upper column down to the foundation line, the foundation column
  // below it. Below the level the columns weigh saturated; the pore water's share is taken off so
  // the buoyant weight presses on the base.
  auto column = [&](float x, float y) {
    Form_TuZhu(x, y);
    const float g = Get_DiMian_Y(x);
    float f = y, w;
    if (Get_DiJiXian_Y(x, f))
      w = Get_TuZhu_JiFen(m_TuZhu, m_nTuZhuNum, g - f, 0) + Get_TuZhu_JiFen(m_DiJiTu, m_nDiJiTuNum, f - y, 0);
    else
      w = Get_TuZhu_JiFen(m_TuZhu, m_nTuZhuNum, g - y, 0);
    if (IsJinShui() && m_bJianZhuBianPo != 1) {
      const float level = std::min(m_fShuiWeiX, g);
      if (level > y) w -= 10 * (level - y);
    }
    return w;
  };
  if (Get_DiMian_Y(xl) < ym) return 0;
  const float wl = column(xl, y1);
  if (Get_DiMian_Y(xr) < ym) return 0;
  const float wr = column(xr, y2);
  float W = (wl + wr) / 2 * (x2 - x1);
  // The slope line's loads start where the slope leaves the wall: on the top short of the back,
  // or on the back below the top; a ground without a wall starts its slope line at the origin.
  float slopeX = 0;
  if (const Corners w(*m_pDTQ); w.n >= 2) {
    CDTQ_Base& m = *m_pDTQ;
    slopeX = w.x[1];
    if (m.m_bPoQiQiangBei && m.m_fPoQiShenDu > 0.0001f) slopeX += m.Get_X0Po(m.m_fPoQiShenDu);
    else if (!m.m_bPoQiQiangBei && m.m_fPoQiShiJuLi > 0.0001f) slopeX = std::max(slopeX - m.m_fPoQiShiJuLi, 0.001f);
  }
  W += SliceLoads(slopeX, x1, x2);
  AddToSums(W, x2 - x1, xm, ym, m_pDTQ->m_fTianTu_Gama);
  return W;
}

float CDTQ_ZTWD::Get_TuTiao_Wf(float xc, float yc, float R, float t1, float t2) {
  if (!m_bJianZhuBianPo || !m_bShuiWei || !IsJinShui()) return 0;
  const float x1 = xc + R * std::cos(t1), y1 = yc + R * std::sin(t1);
  const float x2 = xc + R * std::cos(t2), y2 = yc + R * std::sin(t2);
  const float xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
  const float xt = m_pDTQ->m_fZhiX, xh = m_pDTQ->m_fZhongX, yf = FrontLevel(*m_pDTQ), yb = BackLevel(*m_pDTQ);
  float level;
  if (std::fabs(xh - xt) < 0.00001f) level = xm <= xt ? yf : yb;
  else if (xm <= xt) level = yf;
  else if (xm >= xh) level = yb;
  else level = yf + (yb - yf) * (xm - xt) / (xh - xt);
  level = std::min(level, Get_DiMian_Y(xm));
  return level > ym ? 10 * (level - ym) * (x2 - x1) : 0;
}

float CDTQ_ZTWD::Get_GuDu_Ti(float x, float y) {
  const float g = Get_DiMian_Y(x);
  if (y > g) return 0;
  // The cohesion the columns hold, the wall body's among them where the side runs through it.
  Form_TuZhu(x, y);
  float f = y;
  if (Get_DiJiXian_Y(x, f))
    return Get_TuZhu_JiFen(m_TuZhu, m_nTuZhuNum, g - f, 2) + Get_TuZhu_JiFen(m_DiJiTu, m_nDiJiTuNum, f - y, 2);
  return Get_TuZhu_JiFen(m_TuZhu, m_nTuZhuNum, g - y, 2);
}

float CDTQ_ZTWD_Base::SliceLoads(float x0, float x1, float x2) const {
  if (!m_pDTQ) return 0;
  CDTQ_Base& m = *m_pDTQ;
  // A building slope's loads stand as entered (strips in kPa, line loads in kN/m); the other
  // walls' loads are the soil columns they were converted into.
  const bool entered = m.IsJPDTQ();
  float xs = x0, W = 0;
  for (int i = 0; i < std::clamp(m.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i) {
    const CPoMianXianDuan& seg = m.m_PoXian[i];
    const float xe = xs + seg.m_fDx;
    auto snap = [&](float x) { return std::fabs(x - xs) < 0.0001f ? xs : std::fabs(x - xe) < 0.0001f ? xe : x; };
    const float a = snap(x1), b = snap(x2);
    const float L = std::hypot(seg.m_fDx, seg.m_fDy), c = L > 0 ? seg.m_fDx / L : 0;
    if (c > 1e-6f && xs <= a && b <= xe) {
      for (int j = 0; j < std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
        const CHuanSuanTuZhu& t = seg.m_TuZhu[j];
        const float x = xs + t.m_fJuLi * c;
        if (entered && t.m_nLeiXing != 0 && t.m_nLeiXing != 2) {
          // A line load is a force: the slope it stands on does not make it heavier. One at the very
          // end of its segment belongs to the segment's last slice, or no slice would carry it.
          if ((x >= a && x < b) || (b == xe && std::fabs(x - xe) < 0.0001f)) W += t.m_fP;
          continue;
        }
        float lo = x, hi = xs + (t.m_fJuLi + std::min(t.m_fB0, L)) * c, q = t.m_fH0 * m.m_fTianTu_Gama;
        if (entered) q = t.m_fQ;
        if (entered && t.m_nLeiXing == 2) lo = xs, hi = xe;
        W += std::max(0.0f, std::min(hi, b) - std::max(lo, a)) * q / c;
      }
    }
    xs = xe;
  }
  return W;
}

void CDTQ_ZTWD_Base::AddToSums(float W, float b, float xm, float ym, float gama) {
  m_fSumW += W, m_fSumWX += W * xm, m_fSumWY += W * (ym + W / (2 * b * gama));
}

int CDTQ_ZTWD::Form_FenTiaoDian(float xc, float yc, float R) {
  // 1. The outline as the wall gives it, for every circle afresh.
  {
    std::vector<float> gx(kMaxPt), gy(kMaxPt);
    m_nPtNum = std::clamp(m_pDTQ->Get_PoXian_ZTWD(gx.data(), gy.data()), 0, kMaxPoXianPt);
    std::copy(gx.begin(), gx.begin() + m_nPtNum, m_fPtX), std::copy(gy.begin(), gy.begin() + m_nPtNum, m_fPtY);
  }
  auto cross = [&](float x1, float y1, float x2, float y2) { Add_YuanJiaoDian(x1, y1, x2, y2, xc, yc, R); };
  // 2. Wall corners; 3. where the lower arc meets the wall edges.
  const Corners w(*m_pDTQ);
  const int nw = w.n;
  for (int i = 0; i < nw; ++i) Add_YuanJiaoDian(w.x[i]);
  for (int i = 0; i < nw; ++i) {
    const int j = (i + 1) % nw;
    cross(w.x[i], w.y[i], w.x[j], w.y[j]);
  }
  // 4. The level of the toe in front of a toe whose burial is switched on; 5. the cross slope from
  // the heel.
  CDTQ_Base& m = *m_pDTQ;
  if (m.m_bMaiShen && (m.m_nBiaoZhun == BZ_JIANZHU || IsXuanBiLei(m.m_nType)))
    cross(m.m_fZhiX - 1000, m.m_fZhiY, m.m_fZhiX, m.m_fZhiY);
  const float a = std::atan(CrossSlope(m));
  cross(m_pDTQ->m_fZhongX, m_pDTQ->m_fZhongY, m_pDTQ->m_fZhongX + 1000 * std::cos(a), m_pDTQ->m_fZhongY + 1000 * std::sin(a));
  // 6. Layer boundaries from the top down to the base level, the base level itself the last.
  // A pile-plate wall's fill reaches down to the ground in front, the top of the embedded pile.
  float baseY = m_pDTQ->m_fZhongY;
  if (auto* zb = dynamic_cast<const CDTQ_ZhuangBan*>(m_pDTQ); zb && m_pDTQ->m_nType == DTQ_ZHUANGBAN)
    baseY = -(zb->m_fZhuangChang - zb->m_fQianRuShenDu);
  const float x0 = std::min(nw ? w.x[0] : 1000.0f, m_pDTQ->m_fZhiX);
  const std::vector<float> layers = FillLayers();
  float y = 0;
  for (size_t i = 0; i < layers.size(); ++i) {
    y -= layers[i];
    const bool last = y <= baseY + 1e-5f || i + 1 == layers.size();
    if (last) y = baseY;
    cross(x0, y, 1000, y);
    if (last) break;
  }
  // 7. Foundation layers below the base level.
  y = baseY;
  const std::vector<float> below = FoundationLayers();
  for (size_t i = 0; i + 1 < below.size(); ++i) {
    y -= below[i];
    cross(-1000, y, 1000, y);
  }
  // 8. The water levels, where they meet the wall, and the phreatic line between.
  if (IsJinShui()) {
    const float yf = FrontLevel(*m_pDTQ), yb = BackLevel(*m_pDTQ);
    float xf = 0, xb = 0;
    if (Get_ShuiWeiJiaoDian(yf, 0, xf)) {
      // The front crossing stands on the water unless the buried ground in front lies above it;
      // a burial depth kept while the burial is switched off builds no such ground.
      float yp = yf;
      if (m_pDTQ->m_bMaiShen && m_pDTQ->m_fMaiShen > 0.00001f &&
          (m_pDTQ->m_nBiaoZhun == BZ_JIANZHU || IsXuanBiLei(m_pDTQ->m_nType)))
        yp = std::max(yp, -(m_pDTQ->Get_H_Qiang() - m_pDTQ->m_fMaiShen));
      Add_YuanJiaoDian(xf, yp, 0.00001f);
    } else {
      xf = m_pDTQ->m_fZhiX;
    }
    cross(-1000, yf, xf, yf);
    if (Get_ShuiWeiJiaoDian(yb, 1, xb)) Add_YuanJiaoDian(xb, 0.00001f);
    else xb = HeelX();
    cross(xb + 1000, yb, xb, yb);
    float px, py;
    if (JH_GetInterPoint_LineSection_New(xf, yf, xb, yb, m_pDTQ->m_fZhiX, m_pDTQ->m_fZhiY, m_pDTQ->m_fZhongX,
                                                        m_pDTQ->m_fZhongY, px, py, 0.00001f)) {
      Add_YuanJiaoDian(px);
      cross(xf, yf, xb, yb);
    }
  }
  // 9. In order of x; 10. a circle through the wall body is refused.
  Sort_YuanJiaoDian();
  return CutsWall(xc, yc, R) ? -1 : m_nPtNum;
}

std::vector<float> CDTQ_ZTWD::FillLayers() {
  std::vector<float> h;
  CDTQ_Base& m = *m_pDTQ;
  // A fill not given as layers is one layer reaching far below the wall; the model keeps it so.
  if (!m.m_bFenCengTianTu || m.m_nTuCengNum <= 1) m.m_nTuCengNum = 1, m.m_TuCeng[0].m_fHou = 1000;
  if (auto* jp = dynamic_cast<CJPDTQ_Base*>(&m); jp && m.m_nBiaoZhun == BZ_JIANZHU) {
    for (int i = 0; i < std::clamp(jp->m_nTuCengNum_Up, 0, CJPDTQ_Base::kMaxJPTuCeng); ++i)
      h.push_back(jp->m_TuCeng_Up[i].m_fHou);
    return h;
  }
  for (int i = 0; i < std::clamp(m.m_nTuCengNum, 0, CDTQ_Base::kMaxTuCeng); ++i) h.push_back(m.m_TuCeng[i].m_fHou);
  return h;
}

std::vector<float> CDTQ_ZTWD::FoundationLayers() {
  std::vector<float> h;
  if (auto* zb = dynamic_cast<CDTQ_ZhuangBan*>(m_pDTQ); zb && zb->m_nType == DTQ_ZHUANGBAN) {
    for (int i = 0; i < std::clamp(zb->m_nQianRuTuCengNum, 0, CDTQ_ZhuangBan::kMaxTuCengQR); ++i)
      h.push_back(zb->m_fTuCengHou[i]);
  } else if (auto* jp = dynamic_cast<CJPDTQ_Base*>(m_pDTQ); jp && jp->m_nType >= 13 && jp->m_nType <= 15) {
    for (int i = 0; i < std::clamp(jp->m_nTuCengNum_Down, 0, CJPDTQ_Base::kMaxJPTuCeng); ++i)
      h.push_back(jp->m_TuCeng_Down[i].m_fHou);
  }
  return h;
}

int CDTQ_ZTWD_Base::Cal_TuTiao(float xc, float yc, float R, float x1, float x2, float& P, float& T) {
  if (x1 >= x2 || x2 <= xc - R + 0.00001f || x1 >= xc + R - 0.00001f) return 0;
  const int n = std::max(1, static_cast<int>(std::ceil((x2 - x1) / m_fTuTiaoKuanDu)));
  const float b = (x2 - x1) / n;
  for (int i = 0; i < n; ++i) {
    const float u = x1 + i * b;
    float a1, a2;
    Get_HuJiao(u, u + b, xc, R, a1, a2);
    const float alfa = (a1 + a2) / 2, xm = xc + R * std::sin(alfa), ym = yc - R * std::cos(alfa);
    const float L = R * (a2 - a1);
    const float c = Get_C(xm, ym), fai = Get_Fai(xm, ym) * 3.1415927f / 180;
    const float W = Get_TuTiao_W(xc, yc, R, a1 + 4.712389f, a2 + 4.712389f);
    const float U = Get_TuTiao_Wf(xc, yc, R, a1 + 4.712389f, a2 + 4.712389f);
    if (m_nFangFa == 0) {
      T += c * L + std::tan(fai) * std::max(0.0f, (W - U) * std::cos(alfa));
      if (m_nFuJiaoTuTiao && std::sin(alfa) < 0) T -= W * std::sin(alfa);
      else P += W * std::sin(alfa);
    } else {
      m_fKs = std::max(m_fKs, 0.00001f);
      float m = std::tan(fai) * std::sin(alfa) / m_fKs + std::cos(alfa);
      if (std::fabs(m) < 0.0000001f) m = 0.0000001f;
      const float before = T;
      T += (c * b + std::tan(fai) * std::max(0.0f, W - U)) / m;
      P += W * std::sin(alfa);
      // A slice never lowers the resistance.
      if (T < before) T = before;
      m_arrTuTiao.push_back({(T - before) * m, W * std::sin(alfa), alfa, fai});
    }
  }
  return 1;
}

int CDTQ_ZTWD::Cal_TuTiao(float xc, float yc, float R, float x1, float x2, float& P, float& T) {
  const int r = CDTQ_ZTWD_Base::Cal_TuTiao(xc, yc, R, x1, x2, P, T);
  if (!r || !m_bShuiZhong || m_bJianZhuBianPo == 1 || !IsJinShui()) return r;
  // The water held in a slice above the front level bears on its base like the soil's weight.
  auto base = [&](float x) { return yc - std::sqrt(std::max(R * R - (x - xc) * (x - xc), 0.0f)); };
  const int n = std::max(1, static_cast<int>(std::ceil((x2 - x1) / m_fTuTiaoKuanDu)));
  const float b = (x2 - x1) / n, yf = FrontLevel(*m_pDTQ);
  for (int i = 0; i < n; ++i) {
    const float u = x1 + i * b;
    float a1, a2;
    Get_HuJiao(u, u + b, xc, R, a1, a2);
    const float alfa = (a1 + a2) / 2, xm = xc + R * std::sin(alfa), ym = yc - R * std::cos(alfa);
    const float fai = Get_Fai(xm, ym) * kPi / 180;
    const float Q = Get_TuTiao_ShuiZhong(u, std::max(yf, base(u)), u + b, std::max(yf, base(u + b)));
    if (m_nFangFa == 1) {
      // Bishop's later passes value the recorded slices alone: the held water goes into the
      // slice's record, or it would weigh in the pass that slices the circle only and the factor
      // would read as if nothing seeped towards the toe.
      TuTiao& t = m_arrTuTiao[m_arrTuTiao.size() - static_cast<size_t>(n) + static_cast<size_t>(i)];
      float m = std::tan(fai) * std::sin(alfa) / m_fKs + std::cos(alfa);
      if (std::fabs(m) < 0.0000001f) m = 0.0000001f;
      if (m > 0) {
        const float N = std::tan(fai) * std::max(0.0f, Q);
        t.bishop += N, T += N / m;
      }
      t.driving += Q * std::sin(alfa), P += Q * std::sin(alfa);
      continue;
    }
    T += std::tan(fai) * std::max(0.0f, Q * std::cos(alfa));
    if (m_nFuJiaoTuTiao && std::sin(alfa) < 0) T -= Q * std::sin(alfa);
    else P += Q * std::sin(alfa);
  }
  return r;
}

float CDTQ_ZTWD::Cal_AnQuanXiShu_DanCi(float xc, float yc, float R) {
  if (m_nFangFa != 1 || m_arrTuTiao.empty()) return SliceCircle(xc, yc, R, true);
  m_fSumW = m_fSumWX = m_fSumWY = 0;
  float P = 0, T = 0;
  {
    // The recorded slices again at the trial factor.
    m_fKs = std::max(m_fKs, 0.00001f);
    for (const TuTiao& t : m_arrTuTiao) {
      float m = std::tan(t.fai) * std::sin(t.alfa) / m_fKs + std::cos(t.alfa);
      if (std::fabs(m) < 0.0000001f) m = 0.0000001f;
      T += t.bishop / m, P += t.driving;
    }
    T += m_fGuDu_Ti1 + m_fGuDu_Ti2;
    m_fTu_XiaHuaLi = P, m_fTu_KangLi = T;
    T += m_fJinDai_KangLi;
    P += m_fDiZhen_XiaHuaLi;
    T += m_fDiZhen_KangLi;
    m_fZongXiaHuaLi = P, m_fZongKangLi = T;
    if (T < 0) T = 0;
    float K = P >= 0.00001f ? T / P : kNoDriving;
    if (K > kNoDriving) K = kNoDriving;
    if (K < 0.00001f) K = 0;
    return K;
  }
}

float CDTQ_ZTWD_Base::SliceCircle(float xc, float yc, float R, bool joins) {
  m_fSumW = m_fSumWX = m_fSumWY = 0;
  float P = 0, T = 0;
  if (Form_FenTiaoDian(xc, yc, R) < 0) return kThroughWall;
  const float xl = xc - R, xr = xc + R;
  bool left = false, right = false;
  // The ground segment by segment. The wall engine joins a segment shorter than 1 mm that gives no
  // interval to the next one, and closes each side of the body once; the others take each pair of
  // points and every interval that reaches a side.
  const int ng = m_nPtNum;
  float sx = ng ? PtEndX(0, xl, xr) : 0, sy = ng ? m_fPtY[0] : 0;
  m_fGuDu_Ti1 = m_fGuDu_Ti2 = 0;
  for (int k = 0; k + 1 < ng; ++k) {
    const float ex = PtEndX(k + 1, xl, xr), ey = m_fPtY[k + 1];
    float x1, x2;
    const int has = Get_TuTiao_FanWei(sx, sy, ex, ey, xc, yc, R, x1, x2);
    if (has) {
      if (x1 <= xl + 0.0001f && !(joins && left)) x1 = xl, left = true, T += m_fGuDu_Ti1 = Get_GuDu_Ti(xl, yc);
      if (x2 >= xr - 0.0001f && !(joins && right)) x2 = xr, right = true, T += m_fGuDu_Ti2 = Get_GuDu_Ti(xr, yc);
      Cal_TuTiao(xc, yc, R, x1, x2, P, T);
    }
    if (!joins || has || std::hypot(ex - sx, ey - sy) > 0.001f) sx = ex, sy = ey;
  }
  m_fTu_XiaHuaLi = P, m_fTu_KangLi = T;
  m_fJinDai_KangLi = Cal_JinDaiLi(xc, yc, R, 0, 0, 0);
  T += m_fJinDai_KangLi;
  Get_DiZhen_XiaHuaLi(xc, yc, R, m_fDiZhen_XiaHuaLi, m_fDiZhen_KangLi);
  P += m_fDiZhen_XiaHuaLi, T += m_fDiZhen_KangLi;
  m_fZongXiaHuaLi = P, m_fZongKangLi = T;
  // A circle with driving force and no resistance is the least safe one, not one without driving.
  if (P < 0.00001f) return kNoDriving;
  return std::max(T, 0.0f) / P;
}

void CDTQ_ZTWD_Base::DiZhenOfMass(float F, float yc, float R, float& P, float& T) {
  P = T = 0;
  if (m_fSumW <= 0.00001f) return;
  // The horizontal force acts at the centroid of the mass; its moment about the centre drives.
  m_fSumWX /= m_fSumW, m_fSumWY /= m_fSumW;
  P = F * m_fSumW * std::max(0.0f, yc - m_fSumWY) / R;
}

int CDTQ_ZTWD::Get_DiZhen_XiaHuaLi(float, float yc, float R, float& P, float& T) {
  P = T = 0;
  if (!m_bDiZhen) return 1;
  const float F = DiZhenXiShu(*m_pDTQ);
  if (F >= 0) DiZhenOfMass(F, yc, R, P, T);
  return 1;
}

float CDTQ_ZTWD_Base::Cal_AnQuanXiShu(float xc, float yc, float R) {
  m_arrTuTiao.clear();
  return SliceCircle(xc, yc, R, false);
}

float CDTQ_ZTWD::Cal_AnQuanXiShu(float xc, float yc, float R) {
  m_fKs = 0;
  m_arrTuTiao.clear();
  if (m_nFangFa == 0) return Cal_AnQuanXiShu_DanCi(xc, yc, R);
  m_nFangFa = 0;
  const float K0 = Cal_AnQuanXiShu_DanCi(xc, yc, R);
  m_nFangFa = 1;
  return BishopIteration(xc, yc, R, K0);
}

float CDTQ_ZTWD::BishopIteration(float xc, float yc, float R, float K0) {
  m_fKs = K0;
  bool ok = false;
  int passes = 0;
  float K = K0;
  for (int it = 0; it < 500; ++it) {
    // The first pass slices the circle and records its slices; the later ones read the records.
    K = Cal_AnQuanXiShu_DanCi(xc, yc, R);
    passes = it + 1;
    if (0.01f * K > std::fabs(K - m_fKs) || std::fabs(K - m_fKs) < 0.01f) {
      ok = true;
      break;
    }
    m_fKs = K;
  }
  // An iteration that swung from a safe ordinary factor down to almost nothing has run away on
  // slices whose m changes sign: the pass at the ordinary factor gives the result, and the
  // iteration counts as not converged.
  if (K0 > 1 && K < 0.1f && passes >= 6) m_fKs = K0, ok = false;
  if (!ok) {
    tell_error(0, "注意：迭代500次仍未达到1/100的精度 !");
  }
  return Cal_AnQuanXiShu_DanCi(xc, yc, R);
}

float CDTQ_ZTWD::Get_JinDai_Ti(int i, float xs, float ys, float xe, float ye) {
  if (auto* a = dynamic_cast<CDTQ_MaoGan*>(m_pDTQ)) return a->Get_JinDai_Ti(i, xs, ys, xe, ye);
  if (auto* t = dynamic_cast<CDTQ_MaoDingBan*>(m_pDTQ)) return t->Get_JinDai_Ti(i, xs, ys, xe, ye);
  if (auto* b = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pDTQ)) return b->Get_JinDai_Ti(i, xs, ys, xe, ye);
  return 0;
}

float CDTQ_ZTWD_Base::Get_JinDai_KangLi(int i, float xc, float yc, float, float xs, float ys, float xe, float ye) {
  const float F = Get_JinDai_Ti(i, xs, ys, xe, ye);
  // The component along the arc tangent, signed: a line pulling the other way counts against.
  const float tr = std::atan2(ys - yc, xs - xc), tl = std::atan2(ye - ys, xe - xs);
  return F * std::cos(tr - 1.5f * kPi - tl);
}

float CDTQ_ZTWD::Get_JinDai_KangLi(int i, float xc, float yc, float R, float xs, float ys, float xe, float ye) {
  if (m_pDTQ->m_nJinDaiZuoYong == 0) return Get_JinDai_Ti(i, xs, ys, xe, ye);
  // A line only holds the body back: a part pulling against the tangent gives nothing.
  return std::max(0.0f, CDTQ_ZTWD_Base::Get_JinDai_KangLi(i, xc, yc, R, xs, ys, xe, ye));
}

int CDTQ_ZTWD_Base::Add_JinDai(float x1, float y1, float x2, float y2, float free) {
  if (m_nJinDaiNum >= kMaxJinDai) return 0;
  const int i = m_nJinDaiNum++;
  m_fJinDaiX1[i] = x1, m_fJinDaiY1[i] = y1, m_fJinDaiX2[i] = x2, m_fJinDaiY2[i] = y2, m_fJinDaiZiYouDuan[i] = free;
  return 1;
}

void CDTQ_ZTWD_Base::ForEachJinDaiPart(float xc, float yc, float R,
                                       const std::function<void(int, float, float, float, float)>& part) const {
  for (int i = 0; i < m_nJinDaiNum; ++i) {
    const struct {
      float x1, y1, x2, y2, free;
    } j{m_fJinDaiX1[i], m_fJinDaiY1[i], m_fJinDaiX2[i], m_fJinDaiY2[i], m_fJinDaiZiYouDuan[i]};
    const float L = std::hypot(j.x2 - j.x1, j.y2 - j.y1);
    if (L < 0.00001f) continue;
    const float dx = (j.x2 - j.x1) / L, dy = (j.y2 - j.y1) / L;
    const float sx = j.x1 - j.free * dx, sy = j.y1 - j.free * dy;  // the search runs over the free length too
    float p1x, p1y, p2x, p2y;
    const int k = JH_GetInterPoint_Circle_LineSection(xc, yc, R, sx, sy, j.x2, j.y2, p1x, p1y, p2x, p2y, 1e-5f);
    std::vector<std::pair<float, float>> cross;
    if (k >= 1 && p1y < yc) cross.push_back({p1x, p1y});
    if (k >= 2 && p2y < yc) cross.push_back({p2x, p2y});
    // A crossing on the free length counts the whole bonded part.
    auto bonded = [&](std::pair<float, float> c) {
      return c.first < j.x1 ? std::pair<float, float>{j.x1, j.y1} : c;
    };
    const int ii = i;
    auto add = [&](std::pair<float, float> c, float ex, float ey) { part(ii, c.first, c.second, ex, ey); };
    if (cross.empty()) {
      // A line that leaves the body through one of its vertical sides.
      for (const int side : {-1, 1}) {
        const float xv = xc + side * R;
        if (std::fabs(j.x2 - sx) < 1e-9f) continue;
        const float t = (xv - sx) / (j.x2 - sx);
        if (t < 0 || t > 1) continue;
        const float yv = sy + t * (j.y2 - sy);
        if (yv < yc || yv > yc + 1000) continue;
        const bool toS = side < 0 ? xv > sx : !(xv >= sx);
        add({xv, yv}, toS ? j.x1 : j.x2, toS ? j.y1 : j.y2);
      }
    } else if (cross.size() == 1) {
      const float dS = std::hypot(j.x1 - xc, j.y1 - yc), dE = std::hypot(j.x2 - xc, j.y2 - yc);
      const bool outerS = dS > dE;
      add(bonded(cross[0]), outerS ? j.x1 : j.x2, outerS ? j.y1 : j.y2);
    } else {
      auto dist = [&](std::pair<float, float> c) { return std::hypot(c.first - sx, c.second - sy); };
      const bool firstNearS = dist(cross[0]) <= dist(cross[1]);
      const auto nearS = firstNearS ? cross[0] : cross[1], nearE = firstNearS ? cross[1] : cross[0];
      add(bonded(nearS), j.x1, j.y1);
      add(bonded(nearE), j.x2, j.y2);
    }
  }
}

float CDTQ_ZTWD_Base::Cal_JinDaiLi(float xc, float yc, float R, int draw, float x0, float y0) {
  if (draw) {
    if (m_pSGT) Draw_JinDai(*m_pSGT, x0, y0, xc, yc, R);
    return 0;
  }
  float sum = 0;
  ForEachJinDaiPart(xc, yc, R, [&](int i, float xs, float ys, float xe, float ye) {
    sum += Get_JinDai_KangLi(i, xc, yc, R, xs, ys, xe, ye);
  });
  return sum;
}

int CDTQ_ZTWD_Base::Draw_JinDai(CBase_SGT& c, float x0, float y0, float xc, float yc, float R) {
  auto X = [&](float x) { return x0 + 1000 * x; };
  auto Y = [&](float y) { return y0 + 1000 * y; };
  struct Part {
    int i;
    float xs, ys, xe, ye;
  };
  std::vector<Part> parts;
  ForEachJinDaiPart(xc, yc, R, [&](int i, float xs, float ys, float xe, float ye) { parts.push_back({i, xs, ys, xe, ye}); });
  c.Push_ENV();
  // Each line whole, then over it the parts that hold the body back.
  for (int i = 0; i < m_nJinDaiNum; ++i) {
    if (std::hypot(m_fJinDaiX2[i] - m_fJinDaiX1[i], m_fJinDaiY2[i] - m_fJinDaiY1[i]) < 0.00001f) continue;
    c.SetCurColor(7);
    c.Draw_Line(X(m_fJinDaiX1[i]), Y(m_fJinDaiY1[i]), X(m_fJinDaiX2[i]), Y(m_fJinDaiY2[i]));
    c.SetCurColor(2);
    for (const Part& p : parts)
      if (p.i == i) c.Draw_Line(X(p.xs), Y(p.ys), X(p.xe), Y(p.ye));
  }
  c.Pop_ENV();
  return static_cast<int>(parts.size());
}

float CDTQ_ZTWD::HeelX() const {
  // The wall's back bottom corner.
  return m_pDTQ->m_fZhongX;
}

int CDTQ_ZTWD_Base::Get_FanWei(int first, int skip, float& xmin, float& ymin, float& xmax, float& ymax) const {
  xmin = ymin = 1e10f, xmax = ymax = -1e10f;
  int seen = 0;
  for (int i = first; i <= m_nPtNum - skip - 1; ++i, ++seen) {
    xmin = std::min(xmin, m_fPtX[i]), xmax = std::max(xmax, m_fPtX[i]);
    ymin = std::min(ymin, m_fPtY[i]), ymax = std::max(ymax, m_fPtY[i]);
  }
  if (seen == 0) return 0;
  if (xmax - xmin < 2) xmin -= 1, xmax += 1;
  return 1;
}

float CDTQ_ZTWD_Base::SouSuo_BanJing(float xc, float yc, float rmin, float rmax, float& R, int& flag) {
  float best = kNoCircle;
  flag = -1;
  m_nQuXianNum = 0;
  if (Get_DiMian_Y(xc) > yc) return kNoCircle;
  const float step = m_fBanJingBuChang;
  int tries = 0;
  bool found = false;
  for (float r = rmax; tries < 1000 && r > 1 && r >= rmin; r -= step, ++tries) {
    const float K = Cal_AnQuanXiShu(xc, yc, r);
    if (!(K < kInvalid)) continue;
    if (tries == 0) {
      best = K, R = r, flag = 1;
    } else if (K < best) {
      best = K, R = r, flag = -1;
    }
    found = true;
    m_fQuXianR[999 - m_nQuXianNum] = r, m_fQuXianK[999 - m_nQuXianNum] = K;
    ++m_nQuXianNum;
  }
  if (tries <= 1) flag = -1;
  if (flag == -1 && found) {
    // The step may straddle the least factor; two finer passes around the best radius.
    for (const float g : {step, step / 10}) {
      const float centre = R;
      for (int k = 1; k <= 11; ++k) {
        const float r = centre - g / 2 + k * g / 10;
        // A step wider than twice the radius would try circles of no size.
        if (r <= 0) continue;
        const float K = Cal_AnQuanXiShu(xc, yc, r);
        if (K < kInvalid && K < best) best = K, R = r;
      }
    }
  }
  return best;
}

namespace {
// The least factor of a grid centre, as a text at the centre (in millimetres) for the factor map.
void FactorText(CBase_SGT* c, float x, float y, float K, float centreStep) {
  if (!c) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", K);
  c->Draw_Text(1000 * x, 1000 * y, 0.2f * centreStep * 1000, 0, text);
}

// The border of the grid the best centre (column bi of 0..nx, row bj of 0..ny) lies on: 1 right,
// 2 top, 3 left, 4 bottom, the later of these winning; -1 inside or without a centre.
int GridEdge(int bi, int bj, int nx, int ny) {
  int edge = -1;
  if (bi < 0) return edge;
  if (bi == nx) edge = 1;
  if (bj == ny) edge = 2;
  if (bi == 0) edge = 3;
  if (bj == 0) edge = 4;
  return edge;
}
// The least factor of one centre over its radii from lo to hi: while the
// largest radius wins, the least factor may lie beyond the range, which then
// moves on by a fifth of its first span D (at most 100 times). r comes in as
// the first trial radius and goes out as the least factor's.
template <class Search>
float LeastOverRadii(Search search, float lo, float hi, float D, float& r) {
  float least = CDTQ_ZTWD_Base::kNoCircle, r_least = r;
  for (int t = 0; t < 100; ++t) {
    float trial = r_least;
    int flag = -1;
    const float K = search(lo, hi, trial, flag);
    if (K > CDTQ_ZTWD_Base::kInvalid) break;
    if (K < least) least = K, r_least = trial;
    if (flag != 1) break;
    lo = hi, hi += 0.2f * D;
  }
  r = r_least;
  return least;
}
}  // namespace

float CDTQ_ZTWD_Base::SouSuo_FanWei(float xmin, float ymin, float xmax, float ymax, float& xc, float& yc, float& R,
                                    int& edge) {
  edge = -1;
  float bx0, bx1, by0, by1;
  // Without an inner point of the outline there is no box to bound the radii.
  if (!Get_FanWei(1, 1, bx0, by0, bx1, by1)) {
    m_fKMin = kNoDriving, m_fKMax = 0;
    return kNoDriving;
  }
  // A step of no length would make the count of centres endless.
  const float cs = m_fYuanXinBuChang > 0 ? m_fYuanXinBuChang : 1;
  const int nx = static_cast<int>((xmax - xmin) / cs), ny = static_cast<int>((ymax - ymin) / cs);
  // A range narrower than one step is a single column (row) at its lower bound.
  const float sx = nx > 0 ? (xmax - xmin) / nx : 0, sy = ny > 0 ? (ymax - ymin) / ny : 0;
  float best = kNoDriving, greatest = 0;
  int bi = -1, bj = -1;
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j) {
      const float x = xmin + i * sx, y = ymin + j * sy;
      if (!(Get_DiMian_Y(x) < y)) continue;
      // The radii reach the far end of the outline's box.
      float lo = 1, hi = std::hypot(bx1 - x, by0 - y);
      const float D = hi - 1;
      float r_least = R;
      const float least = LeastOverRadii(
          [&](float a, float b, float& r, int& flag) { return SouSuo_BanJing(x, y, a, b, r, flag); }, lo, hi, D, r_least);
      if (least > kInvalid) continue;
      greatest = std::max(greatest, least);
      FactorText(m_pSGT, x, y, least, m_fYuanXinBuChang);
      if (least <= best) best = least, xc = x, yc = y, R = r_least, bi = i, bj = j;
    }
  edge = GridEdge(bi, bj, nx, ny);
  m_fKMin = best, m_fKMax = greatest;
  return best;
}

float CDTQ_ZTWD_Base::SouSuo_ZiDong(float& xc, float& yc, float& R) {
  float xlo, xhi, ylo, yhi;
  if (!Get_FanWei(1, 1, xlo, ylo, xhi, yhi)) return 0;
  const float dx = xhi - xlo, dy = yhi - ylo;
  xlo -= dx / 2, xhi -= dx / 2, ylo += dy / 2, yhi += dy / 2;
  float best = kNoDriving, greatest = 0;
  xc = -5, yc = 10, R = 20;
  int previous = -1;
  for (int move = 0; move < 1000; ++move) {
    float x = xc, y = yc, r = R;
    int edge = -1;
    const float K = SouSuo_FanWei(xlo, ylo, xhi, yhi, x, y, r, edge);
    if (K < kNoDriving) greatest = std::max(greatest, m_fKMax);
    if (K <= best && K < kNoDriving) best = K, xc = x, yc = y, R = r;
    if (edge == 1 && previous != 3) {
      xlo = xhi, xhi += dx / 2;
    } else if (edge == 3 && previous != 1) {
      xhi = xlo, xlo -= dx / 2;
    } else if (edge == 2) {
      ylo += dy / 2, yhi += dy / 2;
    } else {
      break;
    }
    previous = edge;
  }
  m_fKMin = best, m_fKMax = greatest;
  return best;
}

float CDTQ_ZTWD::SouSuo_ZiDong(float& xc, float& yc, float& R) {
  float xlo, xhi, ylo, yhi;
  if (!Get_FanWei(1, 1, xlo, ylo, xhi, yhi)) return 0;
  // The box reaches 10 m behind the heel, not to the end of the ground drawn behind the wall.
  xhi = HeelX() + 10;
  const float dx = xhi - xlo, dy = yhi - ylo;
  xlo -= dx / 2, xhi -= dx / 2, ylo += dy / 2, yhi += dy / 2;
  float best = kNoDriving, greatest = 0;
  xc = -5, yc = 10, R = 20;
  int previous = -1;
  for (int move = 0; move < 1000; ++move) {
    float x = xc, y = yc, r = R;
    int edge = -1;
    const float K = SouSuo_FanWei(xlo, ylo, xhi, yhi, x, y, r, edge);
    if (K < kNoDriving) greatest = std::max(greatest, m_fKMax);
    if (K <= best && K < kNoDriving) best = K, xc = x, yc = y, R = r;
    if (edge == 1 && previous != 3) {
      xlo = xhi, xhi += dx / 2;
    } else if (edge == 3 && previous != 1) {
      xhi = xlo, xlo -= dx / 2;
    } else if (edge == 2) {
      ylo += dy / 2, yhi += dy / 2;
    } else {
      break;
    }
    previous = edge;
  }
  m_fKMin = best, m_fKMax = greatest;
  return best;
}

float CDTQ_ZTWD::SouSuo_FanWei(float xmin, float ymin, float xmax, float ymax, float& xc, float& yc, float& R,
                               int& edge) {
  edge = -1;
  float bx0, bx1, by0, by1;
  if (!Get_FanWei(1, 1, bx0, by0, bx1, by1)) {
    m_fKMin = kNoDriving, m_fKMax = 0;
    return kNoDriving;
  }
  const float cs = m_fYuanXinBuChang > 0 ? m_fYuanXinBuChang : 1;
  const int nx = static_cast<int>((xmax - xmin) / cs), ny = static_cast<int>((ymax - ymin) / cs);
  const float sx = nx > 0 ? (xmax - xmin) / nx : 0, sy = ny > 0 ? (ymax - ymin) / ny : 0;
  // The radii of every centre reach 10 m behind the heel, at the level of the outline's lowest point.
  const float far_x = HeelX() + 10;
  float best = kNoDriving, greatest = 0;
  int bi = -1, bj = -1;
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j) {
      const float x = xmin + i * sx, y = ymin + j * sy;
      if (!(Get_DiMian_Y(x) < y)) continue;
      float lo = 1, hi = std::hypot(far_x - x, by0 - y);
      const float D = hi - 1;
      float r_least = R;
      const float least = LeastOverRadii(
          [&](float a, float b, float& r, int& flag) { return SouSuo_BanJing(x, y, a, b, r, flag); }, lo, hi, D, r_least);
      if (least > kInvalid) continue;
      greatest = std::max(greatest, least);
      FactorText(m_pSGT, x, y, least, m_fYuanXinBuChang);
      if (least <= best) best = least, xc = x, yc = y, R = r_least, bi = i, bj = j;
    }
  edge = GridEdge(bi, bj, nx, ny);
  m_fKMin = best, m_fKMax = greatest;
  return best;
}

int CDTQ_ZTWD_Base::Draw_QuXian(CBase_SGT& c, float y0) const {
  const int n = std::clamp(m_nQuXianNum, 0, 1000);
  if (n < 1) return 0;
  // The pairs fill the last n slots from the largest radius down, so the run reads ascending.
  const float* r = m_fQuXianR + (1000 - n);
  const float* k = m_fQuXianK + (1000 - n);
  float kmin = k[0], kmax = k[0];
  for (int i = 0; i < n; ++i) kmin = std::min(kmin, k[i]), kmax = std::max(kmax, k[i]);
  const float pad = 0.1f * (kmax - kmin);
  c.Push_ENV();
  c.SetCurColor(7);
  c.Draw_Curve(0, y0, n, r, k, r[0], r[n - 1], kmin - pad, kmax + pad, 8000.0f, 5000.0f, 10, 10, "半径",
               "安全系数", 1, 1, 0);
  c.Pop_ENV();
  return 1;
}

int CDTQ_ZTWD_Base::Get_TuTiao_FanWei(float xa, float ya, float xb, float yb, float xc, float yc, float R, float& x1,
                                 float& x2) const {
  float p1x, p1y, p2x, p2y;
  const int k = JH_GetInterPoint_LineSection_Arc(xa, ya, xb, yb, xc, yc, R, kPi, 2 * kPi, p1x, p1y, p2x, p2y, 0.00001f);
  const float dA = std::hypot(xa - xc, ya - yc), dB = std::hypot(xb - xc, yb - yc);
  // The angle at C between the directions to P and to the centre, 0..pi.
  auto angle = [&](float cx, float cy, float px, float py) {
    const float a = std::atan2(py - cy, px - cx), b = std::atan2(yc - cy, xc - cx);
    float d = std::fabs(a - b);
    if (d > kPi) d = 2 * kPi - d;
    return d;
  };
  bool has = true;
  if (k == 2) {
    const bool firstNear = std::hypot(p1x - xa, p1y - ya) <= std::hypot(p2x - xa, p2y - ya);
    x1 = firstNear ? p1x : p2x, x2 = firstNear ? p2x : p1x;
  } else if (k == 1 && std::fabs(ya - yb) > 0.0001f) {
    const float cx = p1x, cy = p1y;
    if (std::fabs(dA - R) < 0.0001f) {
      has = angle(cx, cy, xb, yb) < kPi / 2;
      x1 = cx, x2 = xb;
    } else if (std::fabs(dB - R) < 0.0001f) {
      has = angle(cx, cy, xa, ya) < kPi / 2;
      x1 = xa, x2 = cx;
    } else {
      const float Rp = R + 0.0001f;
      if (Rp > dA) x1 = xa, x2 = cx;
      else if (Rp > dB) x1 = cx, x2 = xb;
      else if (angle(cx, cy, xa, ya) > kPi / 2) x1 = cx, x2 = xb;
      else x1 = xa, x2 = cx;
    }
  } else if (k == 1) {
    if (std::fabs(yc - R - p1y) < 0.0001f) has = false;
    else if (dA > dB) x1 = p1x, x2 = xb;
    else x1 = xa, x2 = p1x;
  } else {
    x1 = xa, x2 = xb;
    if (ya <= yc - 0.0001f && yb <= yc - 0.0001f) has = !(R <= dA && R <= dB);
    else has = !(R < dA && det_tri(xa, ya, xb, yb, xc, yc) > 0);
  }
  if (!has) return 0;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::clamp(x1, xc - R, xc + R), x2 = std::clamp(x2, xc - R, xc + R);
  return x2 - x1 >= 0.001f ? 1 : 0;
}

int CDTQ_ZTWD_Base::Draw_HuaDongMian(CBase_SGT& c, float x0, float y0, float xc, float yc, float R) {
  // The outline is walked as the engine holds it: after a search, with the break points of the
  // circles it valued among its vertices, on the same ground.
  const int n = m_nPtNum;
  if (n < 2) return 0;
  // Drawing units are millimetres, as in the wall's sketches; (x0, y0) is in drawing units.
  auto X = [&](float x) { return x0 + 1000 * x; };
  auto Y = [&](float y) { return y0 + 1000 * y; };
  auto arcY = [&](float x) { return yc - std::sqrt(std::max(R * R - (x - xc) * (x - xc), 0.0f)); };
  float sx = PtEndX(0, xc - R, xc + R), sy = m_fPtY[0], first = 0, last = 0;
  int count = 0;
  for (int i = 0; i + 1 < n; ++i) {
    const float ex = PtEndX(i + 1, xc - R, xc + R), ey = m_fPtY[i + 1];
    float x1, x2;
    const int has = Get_TuTiao_FanWei(sx, sy, ex, ey, xc, yc, R, x1, x2);
    if (has) {
      const float y1 = arcY(x1), y2 = arcY(x2);
      float a1 = std::atan2(y1 - yc, x1 - xc) * 180 / kPi, a2 = std::atan2(y2 - yc, x2 - xc) * 180 / kPi;
      if (a1 < 0.00001f) a1 += 360;
      if (a2 < 0.00001f) a2 += 360;
      if (a1 > a2) std::swap(a1, a2);
      c.SetCurColor(2);
      c.Draw_Arc(X(xc), Y(yc), 1000 * R, a1, a2);
      if (count == 0) {
        const float am = (a1 + a2) / 2 * kPi / 180;
        c.Draw_Line(X(xc), Y(yc), X(xc + R * std::cos(am)), Y(yc + R * std::sin(am)));
        first = x1;
      }
      if (std::fabs(x2 - (xc + R)) < 0.001f && Get_DiMian_Y(x2) > y2) c.Draw_Line(X(x2), Y(y2), X(x2), Y(Get_DiMian_Y(x2)));
      last = x2;
      ++count;
    }
    if (has || std::hypot(ex - sx, ey - sy) > 0.001f) sx = ex, sy = ey;
  }
  if (count == 0) return 0;
  c.SetCurColor(8);
  c.Draw_Line(X(first - 2), Y(m_fPtY[0]), X(m_fPtX[1]), Y(m_fPtY[0]));
  c.Draw_Line(X(m_fPtX[n - 2]), Y(m_fPtY[n - 2]), X(last + 2), Y(m_fPtY[n - 2]));
  return count;
}

void CDTQ_ZTWD_Base::Draw_HuaDongMian(float x0, float y0, float xc, float yc, float R) {
  if (m_pSGT) Draw_HuaDongMian(*m_pSGT, x0, y0, xc, yc, R);
}

int CDTQ_ZTWD_Base::Set_XiShuYanSe() {
  if (!m_pSGT) return 0;
  const float range = std::max(m_fKMax - m_fKMin, 0.0000001f);
  int n = 0;
  for (DxfEntity* e = m_pSGT->m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    // A text that is no number (the axis letters drawn before the search) has no place in the
    // range; coloured by it, it would take a colour index below zero, which hides it.
    float v = 0;
    if (!static_cast<DxfText*>(e)->GetNumber(v)) continue;
    e->m_nColor = 10 * static_cast<int>((v - m_fKMin) * 19 / range + 0.1f + 1);
    ++n;
  }
  return n;
}
