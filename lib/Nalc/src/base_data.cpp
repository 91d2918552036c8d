#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "nalc/wall.h"

namespace nalc {

namespace {
constexpr float kTol = 0.00001f;
}

CBaseData::CBaseData() {
  m_PoXian[0].m_fDx = 1.76f;
  m_PoXian[0].m_fDy = 10.0f;
  m_fStep[0] = 1.2f;
  for (int i = 1; i < 9; ++i) m_fStep[i] = 1.0f;
  m_fStep[9] = 0.5f;
  m_JiaGuTu.m_fHd = 2.0f;
  m_JiaGuTu.m_fC = 20.0f;
  m_JiaGuTu.m_fFai = 35.0f;
  UpdateInvariants();
}

// The name is the base of the result files; the item's own name (its title in
// the project) is the engineer's and stays as it is.
int CBaseData::SetFileName(CString name) { return CJsBaseData::SetFileName(name); }

int CBaseData::LoadData(char*) { return 1; }
int CBaseData::SaveData(char*) { return 1; }
int CBaseData::CopyModelFiles(const char*, const char*) { return 1; }

void CBaseData::UpdateInvariants() {
  UpdatePoXianData();
  ValidateKaiWaStep();
  const float h = GetNailerQiangDepth();
  m_TuCengData.SetDMBG(h);
  m_TuCengData.SetDXSBG(h - m_fWaterDepthIn, h - m_fWaterDepthOut);
  Calculate_PoDianZuoBiao();
  Calculate_NailerZuoBiao();
}

void CBaseData::UpdatePoXianData() {
  m_nPoXianNum = std::clamp(m_nPoXianNum, 1, 10);
  float others = 0;
  for (int i = 0; i + 1 < m_nPoXianNum; ++i) others += m_PoXian[i].m_fDy;
  m_PoXian[m_nPoXianNum - 1].m_fDy = GetNailerQiangDepth() - others;
}

void CBaseData::Calculate_PoDianZuoBiao() {
  float x = 0, y = 0;
  for (int i = 0; i < m_nPoXianNum; ++i) {
    m_PoXian[i].m_fX = x;
    m_PoXian[i].m_fY = y;
    x += m_PoXian[i].m_fDx;
    y += m_PoXian[i].m_fDy;
  }
}

void CBaseData::Calculate_NailerZuoBiao() {
  const float h = GetNailerQiangDepth();
  float y = h;
  for (int i = 0; i < m_nNailerNum; ++i) {
    y -= m_Nailer[i].m_fSpaceV;
    m_Nailer[i].m_fX = Get_YsX(y, 1);
    m_Nailer[i].m_fY = y;
  }
  float x = Get_YsX(h, 0);
  for (int i = 0; i < m_nHuaGuanTopNum; ++i) {
    x += m_HuaGuanTop[i].m_fSpaceH;
    m_HuaGuanTop[i].m_fX = x;
    m_HuaGuanTop[i].m_fY = h;
  }
  x = 0;
  for (int i = 0; i < m_nHuaGuanInNum; ++i) {
    x -= m_HuaGuanIn[i].m_fSpaceH;
    m_HuaGuanIn[i].m_fX = x;
    m_HuaGuanIn[i].m_fY = h - m_fDigDepth;
  }
  y = h;
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    y -= m_MaoGan[i].m_fSpaceV;
    m_MaoGan[i].m_fX = Get_YsX(y, 1);
    m_MaoGan[i].m_fY = y;
  }
}

float CBaseData::Get_YsX(float y, int outer) const {
  constexpr float tol = 0.0001f;
  if (y < 0.00001f) return 0;
  float x = 0, y0 = 0;
  for (int i = 0; i < m_nPoXianNum; ++i) {
    const CPoXian& s = m_PoXian[i];
    if (std::fabs(s.m_fDy) < tol && std::fabs(y0 - y) < tol) {
      // A bench at this height: its inner end, or the outer end of the run.
      if (!outer) return x;
      int j = i;
      float xe = x;
      while (j < m_nPoXianNum && std::fabs(m_PoXian[j].m_fDy) < tol) xe += m_PoXian[j++].m_fDx;
      return xe;
    }
    const float y1 = y0 + s.m_fDy;
    if (std::fabs(y - y0) < tol) return x;
    const bool benchNext = i + 1 < m_nPoXianNum && std::fabs(m_PoXian[i + 1].m_fDy) < tol;
    if (std::fabs(y - y1) < tol && !benchNext) return x + s.m_fDx;
    if (y0 < y && y < y1) return s.m_fDy < 0.00001f ? x + s.m_fDx : x + s.m_fDx * (y - y0) / s.m_fDy;
    x += s.m_fDx;
    y0 = y1;
  }
  return 0;
}

float CBaseData::Get_XsY(float x, int upper) const {
  const float h = GetNailerQiangDepth();
  if (x < -0.001f || (std::fabs(x) < 0.001f && !upper)) return h - m_fDigDepth;
  float x0 = 0, y0 = 0;
  for (int i = 0; i < m_nPoXianNum; ++i) {
    const CPoXian& s = m_PoXian[i];
    const float x1 = x0 + s.m_fDx, y1 = y0 + s.m_fDy;
    if (std::fabs(s.m_fDx) < kTol && std::fabs(x - x0) < kTol) {
      if (!upper) return y0;
      float ye = y1;  // the top of the vertical run
      for (int j = i + 1; j < m_nPoXianNum && std::fabs(m_PoXian[j].m_fDx) < kTol; ++j) ye += m_PoXian[j].m_fDy;
      return ye;
    }
    // At the foot of a vertical step the step itself answers, by the side asked for.
    const bool stepNext = i + 1 < m_nPoXianNum && std::fabs(m_PoXian[i + 1].m_fDx) < kTol && std::fabs(x - x1) < kTol;
    if (!stepNext && x >= x0 - kTol && x <= x1 + kTol && s.m_fDx > kTol) return y0 + s.m_fDy * std::clamp((x - x0) / s.m_fDx, 0.0f, 1.0f);
    x0 = x1;
    y0 = y1;
  }
  return h;
}

float CBaseData::GetPoWidth() const {
  int first = -1, last = -1;
  for (int i = 0; i < m_nPoXianNum; ++i)
    if (m_PoXian[i].m_fDy > 0.001f) {
      if (first < 0) first = i;
      last = i;
    }
  float w = 0;
  for (int i = first; i >= 0 && i <= last; ++i) w += m_PoXian[i].m_fDx;
  return w;
}

int CBaseData::GetPoXianID(float y, int next) const {
  for (int i = m_nPoXianNum - 1; i >= 0; --i) {
    const float y0 = m_PoXian[i].m_fY, y1 = y0 + m_PoXian[i].m_fDy;
    if (y0 + kTol < y && y < y1 - kTol) return i;
    if (std::fabs(y - y0) <= kTol || std::fabs(y - y1) <= kTol) {
      // At a joint or a bench level: the segment above with `next`, else below.
      const bool atTop = std::fabs(y - y1) <= kTol;
      if (next) return (atTop && i + 1 < m_nPoXianNum) ? i + 1 : i;
      // Below a bench's level lies the segment under the bench, not the bench.
      int j = atTop ? i : std::max(i - 1, 0);
      while (j > 0 && std::fabs(m_PoXian[j].m_fDy) <= kTol) --j;
      return j;
    }
  }
  tell_error(301, "查询坡线id时出错！");
  return -1;
}

float CBaseData::GetNailerQiangBeta(float y) const {
  const int i = GetPoXianID(y, 1);
  return i < 0 ? 90.0f : m_PoXian[i].Get_Alfa();
}

float CBaseData::GetNailerQiangBeta(int row) const { return GetNailerQiangBeta(m_Nailer[row].m_fY); }

int CBaseData::ValidateKaiWaStep() {
  // Steps of a decimetre or less are slips of the pen, not excavation stages. The
  // steps are the wall's: they stop at its foot and the last one reaches it, so
  // over a pile row they end at the pile top, not at the pit bottom.
  const float wall = GetNailerQiangDepth(), H = std::min(m_fDigDepth, wall);
  int n = std::clamp(m_nStepNum, 1, 50);
  if (n == 1) {
    m_fStep[0] = wall;
    m_nStepNum = 1;
    return 1;
  }
  // Normalising steps that are already normal must change nothing, or every save
  // and read of the file would move them again: a step moved up into the place
  // of a removed one is tested like the others, and a remainder too small to be
  // a step of its own is taken into the step above it, so that the steps still
  // add up to the wall height.
  float D = 0;
  for (int i = 0; i < n - 1; ++i) {
    if (m_fStep[i] <= 0.1f) {
      std::copy(m_fStep + i + 1, m_fStep + n, m_fStep + i);
      --n;
      --i;
      continue;
    }
    if (H - D < m_fStep[i]) {
      m_fStep[i] = H - D;
      n = i + 1;
      break;
    }
    D += m_fStep[i];
  }
  if (wall - D < 0.01f && n > 1) {
    --n;
    D = 0;
    for (int i = 0; i < n - 1; ++i) D += m_fStep[i];
  }
  m_fStep[n - 1] = wall - D;
  m_nStepNum = n;
  return 1;
}

float CBaseData::GetGongKuangDigDepth(int i) const {
  if (i < 0) return 0;
  // The last stage digs the whole pit, below the pile top when the wall stands on piles.
  if (i >= m_nStepNum) return m_fDigDepth;
  float d = 0;
  for (int j = 0; j < i; ++j) d += m_fStep[j];
  return d;
}

int CBaseData::GetNumNailer(float depth) const {
  float z = 0;
  int n = 0;
  for (; n < m_nNailerNum; ++n) {
    z += m_Nailer[n].m_fSpaceV;
    if (z > depth - 0.0001f) break;
  }
  return n;
}

int CBaseData::GetNumMaoGan(float depth) const {
  float z = 0;
  int n = 0;
  for (; n < m_nMaoGanNum; ++n) {
    z += m_MaoGan[n].m_fSpaceV;
    if (z > depth - 0.0001f) break;
  }
  return n;
}

int CBaseData::GetGongKuangNailer(int i) const {
  if (i <= 1) return 0;
  if (i > m_nStepNum) return m_nNailerNum;
  return GetNumNailer(GetGongKuangDigDepth(i - 1));
}

int CBaseData::GetGongKuangMaoGan(int i) const {
  if (i <= 1) return 0;
  if (i > m_nStepNum) return m_nMaoGanNum;
  return GetNumMaoGan(GetGongKuangDigDepth(i - 1));
}

int CBaseData::GetNumGongKuang(int finalFlag) const {
  int n = m_nStepNum;
  if (!finalFlag && (m_nHuaGuanInNum > 0 || m_bJiaGu)) ++n;
  if (m_nNailerNum == 0) return n;
  return GetGongKuangNailer(n) == GetGongKuangNailer(n + 1) ? n : n + 1;
}

int CBaseData::Add_One_Item(std::vector<float>& list, float value) {
  for (float v : list)
    if (std::fabs(v - value) < 0.00001f) return 0;
  auto it = std::find_if(list.begin(), list.end(), [value](float v) { return v > value; });
  list.insert(it, value);
  return 1;
}

// Each check reports every finding it makes; the first check that fails ends the
// validation. 0: the wall may be calculated.
int CBaseData::ValidateData() {
  int r = ValidatePoXianData();
  if (r != 0) return r;
  // Before the profile is deepened, so that a layer of no thickness is refused, not grown.
  if ((r = ValidateSizes()) != 0) return r;
  ValidateTuCengData();
  if ((r = ValidateChaoZaiData()) != 0) return r;
  if ((r = ValidateNailerData()) != 0) return r;
  if ((r = ValidateMaoGanData()) != 0) return r;
  const float h = GetNailerQiangDepth();
  m_TuCengData.SetDMBG(h);
  m_TuCengData.SetDXSBG(h - m_fWaterDepthIn, h - m_fWaterDepthOut);
  // Every calculation starts here: the head points it works from follow the geometry.
  Calculate_PoDianZuoBiao();
  Calculate_NailerZuoBiao();
  return 0;
}

int CBaseData::ValidatePoXianData() {
  constexpr float kZero = 0.00001f;
  int r = 0;
  const int n = std::clamp(m_nPoXianNum, 1, 10);
  for (int i = 0; i < n; ++i)
    if (m_PoXian[i].m_fDx < kZero && m_PoXian[i].m_fDy < kZero) {
      tell_error1(1, "错误：%d段坡线dx,dy同时为零,为无意义坡线,请删除后再算！", i + 1);
      r = 1;
    }
  enum { kVertical, kHorizontal, kInclined };
  auto kind = [&](const CPoXian& p) {
    if (p.m_fDx <= kZero) return kVertical;
    return p.m_fDy <= kZero ? kHorizontal : kInclined;
  };
  for (int i = 1; i < n; ++i) {
    const CPoXian &a = m_PoXian[i - 1], &b = m_PoXian[i];
    const int ka = kind(a), kb = kind(b);
    if (ka != kb) continue;
    if (kb == kVertical) {
      tell_error1(1, "错误：%d段和%d段坡线为连续两根竖线，请合并再算！", i, i + 1);
      r = 2;
    } else if (kb == kHorizontal) {
      tell_error1(1, "错误：%d段和%d段坡线为连续两根水平线，请合并再算！", i, i + 1);
      r = 3;
    } else if (std::fabs(a.m_fDy / a.m_fDx - b.m_fDy / b.m_fDx) < kZero) {
      tell_error1(1, "错误：%d段和%d段坡线为连续两根斜率相同的斜线，请合并再算！", i, i + 1);
      r = 4;
    }
  }
  const float last = m_PoXian[n - 1].m_fDy;
  if (last < 0) {
    tell_error(1, "错误：最后一段坡线竖向增量为负，请重新调整坡线参数后再算！");
    r = 5;
  }
  if (last <= kZero) {
    tell_error(1, "错误：坡顶水平坡线多余,请删除后再算！");
    r = 6;
  }
  return r;
}

int CBaseData::ValidateTuCengData() {
  const int n = std::clamp(m_TuCengData.m_nNum, 1, CTuCengData::kMaxLayers);
  float S = 0;
  for (int i = 0; i < n; ++i) S += m_TuCengData.m_TuCeng[i].m_fHd;
  const float H = m_fDigDepth;
  if (S < H) tell_error(1, "警告：土层的总厚度小于基坑开挖深度，计算时坑底以下土层参数取最底一层土的参数！");
  // The profile reaches 1.5 H below the ground, deep enough for the slip circles.
  if (S < 1.5f * H) m_TuCengData.m_TuCeng[n - 1].m_fHd += 1.5f * H - S;
  return 1;
}

int CBaseData::ValidateChaoZaiData() {
  const float h = GetNailerQiangDepth();
  Calculate_PoDianZuoBiao();
  for (int i = 0; i < std::clamp(m_nLoadNum, 0, 10); ++i) {
    const CLoad& q = m_Load[i];
    if (q.m_nType == 0) continue;
    const float x = GetPoWidth() + q.m_fDistance;
    if (h - q.m_fDepth > Get_XsY(x, 1) + 0.001f) {
      tell_error(1, "错误：超载作用点在坡线以上！");
      return -1;
    }
  }
  return 0;
}

int CBaseData::ValidateNailerData() {
  float top = 0;
  for (int i = 0; i < m_nNailerNum; ++i) {
    top += m_Nailer[i].m_fSpaceV;
    if (top > GetNailerQiangDepth() + 0.0001f) {
      // Named by its row and the fields that place it, so the engineer knows what to mend.
      tell_error1(1, "错误：有部分土钉在开挖面以下！第%d道土钉竖向间距之和%.3fm大于%s%.3fm，请修改土钉竖向间距或%s！", i + 1, top,
                  m_bWithPile ? "桩顶深度" : "基坑深度", GetNailerQiangDepth(), m_bWithPile ? "桩顶深度" : "基坑深度");
      return -1;
    }
  }
  return 0;
}

int CBaseData::ValidateMaoGanData() { return 0; }

// Sizes the calculations divide by: a zero would give infinite pressures or lengths.
int CBaseData::ValidateSizes() {
  auto refuse = [](const char* text) {
    tell_error(1, text);
    return -1;
  };
  if (m_fDigDepth <= 0) return refuse("错误：基坑深度必须大于0！");
  if (m_bWithPile && m_fPileTopDepth <= 0) return refuse("错误：桩顶深度必须大于0！");
  for (int i = 0; i < m_TuCengData.m_nNum; ++i) {
    const CTuCeng& t = m_TuCengData.m_TuCeng[i];
    if (t.m_fHd <= 0) return refuse("错误：土层厚度必须大于0！");
    if (t.m_fMu >= 1.0f || t.m_fMu < 0) return refuse("错误：土层泊松比必须在0和1之间！");
    if (t.m_fQsNail <= 0) return refuse("错误：钉土摩阻力必须大于0！");
  }
  for (int i = 0; i < m_nNailerNum; ++i) {
    const CNailer& n = m_Nailer[i];
    if (n.m_fSpaceH <= 0 || n.m_fSpaceV <= 0) return refuse("错误：土钉间距必须大于0！");
    if (n.m_nHoleDia <= 0) return refuse("错误：土钉孔径必须大于0！");
    if (n.m_fLength <= 0) return refuse("错误：土钉长度必须大于0！");
  }
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    const CMaoGan& m = m_MaoGan[i];
    if (m.m_fSpaceH <= 0 || m.m_fSpaceV <= 0) return refuse("错误：锚杆间距必须大于0！");
    if (m.m_nHoleDia <= 0 || m.m_fMaoGuLength <= 0) return refuse("错误：锚杆孔径和锚固段长度必须大于0！");
  }
  return 0;
}

}  // namespace nalc
