#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>

#include "drawkit3d/messages.h"
#include "nalc/classic.h"

namespace nalc {

CTDQData* CTDQData::NewMe(const CTDQData* source) const {
  return source ? new (std::nothrow) CTDQData(*source) : nullptr;
}

CTDQData* CTDQData::CreateGongKuangTDQData(int k) const {
  const CTDQData& w = *this;
  CTDQData* copy = NewMe(this);
  if (!copy) return nullptr;
  CTDQData& c = *copy;
  const float h = w.GetNailerQiangDepth();
  c.m_fGKOffsetX = c.m_fGKOffsetY = 0;
  if (k == w.GetNumGongKuang(0)) return copy;
  const float d = std::min(w.GetGongKuangDigDepth(k), h), yb = h - d;
  const int seg = yb < 0 ? 0 : std::max(w.GetPoXianID(yb, 1), 0);
  c.m_bWithPile = 0, c.m_bJiaGu = 0, c.m_nHuaGuanInNum = 0;
  c.m_fDigDepth = d;
  c.m_nPoXianNum = w.m_nPoXianNum - seg;
  const CPoXian& s = w.m_PoXian[seg];
  const float v = s.m_fY + s.m_fDy - yb;
  c.m_PoXian[0].m_fDy = v;
  c.m_PoXian[0].m_fDx = s.m_fDy > 0 ? s.m_fDx * v / s.m_fDy : s.m_fDx;
  for (int i = 1; i < c.m_nPoXianNum; ++i) c.m_PoXian[i] = w.m_PoXian[seg + i];
  // The copy's own stages end at this one, so that whatever it is asked for as its last
  // condition (its ground, its loads, its crossings) is this stage's; a stage past the
  // wall's steps digs nothing more.
  c.m_nStepNum = std::clamp(k, 0, static_cast<int>(std::size(c.m_fStep)));
  for (int j = std::max(w.m_nStepNum, 0); j < c.m_nStepNum; ++j) c.m_fStep[j] = 0;
  // The profile's ground and water follow the new height.
  const float hc = c.GetNailerQiangDepth();
  c.m_TuCengData.SetDMBG(hc);
  c.m_TuCengData.SetDXSBG(hc - w.m_fWaterDepthIn, hc - w.m_fWaterDepthOut);
  c.UpdatePoXianData();
  c.Calculate_PoDianZuoBiao();
  c.m_nNailerNum = w.GetGongKuangNailer(k), c.m_nMaoGanNum = w.GetGongKuangMaoGan(k);
  c.Calculate_NailerZuoBiao();
  const float ox = w.Get_YsX(std::max(yb, 0.0f), 1), oy = std::max(yb, 0.0f);
  c.m_fCenterX -= ox, c.m_fCenterY -= oy;
  c.m_fSearchX1 -= ox, c.m_fSearchX2 -= ox, c.m_fSearchY1 -= oy, c.m_fSearchY2 -= oy;
  c.m_fGKOffsetX = ox, c.m_fGKOffsetY = oy;
  return copy;
}

float CTDQData::GetWeiYi(float y) const {
  const CTDQData& w = *this;
  const float h = w.GetNailerQiangDepth();
  y = std::clamp(y, 0.0f, h);
  const float z = h - y, wd = w.m_fWaterDepthOut;
  const CTuCengData& p = w.m_TuCengData;
  const int last = p.Get_TuCeng_id(y, 1);
  float q = 0;
  for (int i = 0; i < w.m_nLoadNum; ++i)
    if (w.m_Load[i].m_nType == 0) q += w.m_Load[i].m_fValue;
  float u = 0;
  for (int j = 0; j <= last && j < p.m_nNum; ++j) {
    const CTuCeng& t = p.m_TuCeng[j];
    float mu = t.m_fMu, E = t.m_fE;
    if (std::fabs(mu) < 0.0001f) tell_error(1, "土的泊松比为零，广州规范位移计算错误！"), mu = 0.25f;
    if (std::fabs(E) < 0.0001f) tell_error(1, "土的弹性模量为零，广州规范位移计算错误！"), E = 7;
    float top, bottom;
    p.Get_Y1_Y2(j, top, bottom);
    const float th = (y <= top && y >= bottom) ? top - y : t.m_fHd;
    const float K0 = mu / (1 - mu), sigma = t.m_fGama * th + q;
    u += sigma * K0 * h / E + sigma * mu * z / E;
    if (z > wd) u += mu * 0.5f * 10 * (z - wd) / E;
  }
  return u;
}

}  // namespace nalc
