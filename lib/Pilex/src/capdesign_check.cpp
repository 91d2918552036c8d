// Input check before a pile-anchor calculation, the stage list built from the
// anchor rows, and the hooks that drive the anchor design calculator.
#include <algorithm>
#include <cmath>
#include <string>

#include "drawkit3d/messages.h"
#include "pilex/capdesign.h"

using pilex::kZmMaxAnchors;
using pilex::kZmMaxLayers;
using pilex::kZmMaxStages;

namespace {
void AddFinding(std::string& all, const char* fmt, int k) {
  char line[160];
  std::snprintf(line, sizeof line, fmt, k);
  all += line;
}
}  // namespace

int CCapdesignData::CheckData() {
  const CZM_Zhuang& z = m_Zhuang;
  if (m_nFuTuModel == 0 && m_nGongKuangNum >= 1) {
    tell_error(200, "桩内力覆土弹簧模型不能支持多工况，请选择不考虑工况，再计算！");
    return 0;
  }
  const float a = z.m_fL1;
  const float o = z.m_fL1 - m_fKaiWaShenDu;
  if (z.m_fL1 + z.m_fL2 < 0.00001f) {
    tell_error(200, "嵌固点以上桩长为零，请重新交互，再计算！");
    return 0;
  }
  if (z.m_nJieMian == 1) {
    if (z.m_fB < 0.0001f) return tell_error(200, "方桩的宽小于零，请重新交互，再计算！"), 0;
    if (z.m_fH < 0.0001f) return tell_error(200, "方桩的高度小于零，请重新交互，再计算！"), 0;
  } else if (z.m_fD < 0.0001f) {
    return tell_error(200, "圆桩的直径小于零，请重新交互，再计算！"), 0;
  }
  if (z.m_fJianJu < 0.0001f) return tell_error(200, "桩的中心距小于零，请重新交互，再计算！"), 0;
  if (m_nLuJi == 1 || m_nMaoGanNum <= 0) m_nGongKuangNum = 0;

  std::string found;
  const int n = std::clamp(m_nGongKuangNum, 0, kZmMaxStages);
  if (n >= 1) {
    for (int k = 1; k <= n - 1; ++k) {
      const CZM_GongKuang& g = m_GongKuang[k - 1];
      if (g.m_nLeiXing != 0) continue;
      if (o + g.m_fShenDu > a - 0.0001f) AddFinding(found, "数据出错：开挖深度[工况%d]位于设计路面以下!\n", k);
      if (o + g.m_fShenDu < -0.0001f) AddFinding(found, "数据出错：开挖深度[工况%d]位于桩顶标高以上!\n", k);
    }
    if (o + m_GongKuang[n - 1].m_fShenDu > a + 0.0001f)
      AddFinding(found, "数据出错：开挖深度[工况%d]位于设计路面以下!\n", n);
    float previous = 0;
    for (int k = 1; k <= n; ++k) {
      const CZM_GongKuang& g = m_GongKuang[k - 1];
      if (g.m_nLeiXing != 0) continue;
      if (g.m_fShenDu < previous) AddFinding(found, "注意：开挖工况[%d]深度小于上一次开挖工况深度\n", k);
      previous = g.m_fShenDu;
    }
  } else {
    float depth = 0;
    for (int k = 1; k <= std::clamp(m_nMaoGanNum, 0, kZmMaxAnchors); ++k) {
      depth += m_MaoGan[k - 1].m_fShuJianJu;
      if (depth > a - 0.0001f) AddFinding(found, "数据出错：锚杆[%d]位于设计路面以下!\n", k);
    }
  }
  // Values the calculations divide by: refused here rather than met as an
  // infinite thrust or arch force later.
  if (m_HuaPoData.m_nMoXing != 0 && std::fabs(m_HuaPoData.m_fK) < 0.00001f)
    found += "数据出错：R/K法计算滑坡推力时安全系数K不能为零!\n";
  // No slope has a factor of 0 or below: under the KT method it would take the driving forces
  // away and leave the pile without thrust; under R/K it would turn the resistance. A thrust
  // taken from the slope model is not formed with K, so its items keep calculating.
  else if (m_HuaPoData.m_nMuBiao != 4 && !(m_HuaPoData.m_fK >= 0.00001f))
    found += "数据出错：计算滑坡推力时安全系数K必须大于0!\n";
  if (m_nZhiHuType == 1 && m_Ban.m_nLeiXing == 1)
    for (int k = 1; k <= std::clamp(m_Ban.m_nKindNum, 1, pilex::kZmMaxBanKinds); ++k)
      if (m_Ban.m_Kind[k - 1].m_fShiGao <= 0) AddFinding(found, "数据出错：拱形板[第%d类]的矢高必须大于零!\n", k);
  if (!found.empty()) {
    tell_error1(5, "%s", found.c_str());
    return 0;
  }
  return 1;
}

int CCapdesignData::Form_GongKuang() {
  const int rows = std::clamp(m_nMaoGanNum, 0, kZmMaxAnchors);
  if (rows == 0 || m_nLuJi == 1) {
    m_nGongKuangNum = 0;
    return 1;
  }
  m_fKaiWaShenDu = m_Zhuang.m_fL1;
  float s = 0;
  int k = 0;
  for (int i = 0; i < rows; ++i) {
    s += m_MaoGan[i].m_fShuJianJu;
    const float depth = s + m_MaoGan[i].m_fBaoLiu3;
    for (int type = 0; type <= 1; ++type) {
      CZM_GongKuang& g = m_GongKuang[k++];
      g.m_nLeiXing = type, g.m_fShenDu = depth, g.m_nMaoGan = i;
    }
  }
  CZM_GongKuang& last = m_GongKuang[k++];
  last.m_nLeiXing = 0, last.m_fShenDu = m_fKaiWaShenDu, last.m_nMaoGan = 0;
  m_nGongKuangNum = k;
  return 1;
}

// The anchor operations work on this model's anchors as they stand now: the
// calculator is bound before each, also when no design has run yet.
void CCapdesignData::Bind() {
  m_MaoGanSheJi.m_nHeZaiGK = m_nMaoGanGK;
  m_MaoGanSheJi.SetData(std::clamp(m_nMaoGanNum, 0, kZmMaxAnchors), m_MaoGan, &m_MaoGanCS);
}

int CCapdesignData::MaoGanSheJi() {
  Bind();
  pilex::CJP_MaoGanSheJi_ZM& c = m_MaoGanSheJi;
  c.m_fGouJianKuan = m_Zhuang.Get_JieMianGao();
  c.m_fXuanBiGao = m_Zhuang.m_fL1 + m_Zhuang.m_fL2;
  c.m_fMaoGuShen = m_Zhuang.m_fLe;
  float rise = 0;
  for (int i = 0; i < std::clamp(m_nPoXianNum, 0, pilex::kZmMaxSegments); ++i) rise += m_PoXian[i].m_fDy;
  c.m_fPoMianGao = rise;
  c.m_fPoJiao = m_fHengPoHou;
  c.m_fMoZuLiShang = 100.0f;
  auto fill = [](pilex::CJP_MaoGanRows& t, int n, const CZM_TuCengLayer* layers) {
    t.m_nCengShu = std::clamp(n, 0, std::min(kZmMaxLayers, pilex::kMaoGanMaxLayers));
    for (int i = 0; i < t.m_nCengShu; ++i)
      t.m_fCengHou[i] = layers[i].m_fHou, t.m_fCengMoZu[i] = layers[i].m_fMoZu, t.m_fCengFai[i] = layers[i].m_fFai;
  };
  fill(c.m_TuCeng2, m_nTuCengNum, m_TuCeng);
  fill(c.m_TuCeng, m_nQianGuNum, m_QianGu);
  c.SheJi(0);
  return 1;
}

int CCapdesignData::MaoGan_NeiLi() {
  const int gk = std::clamp(m_nMaoGanGK, 0, 3);
  for (int i = 0; i < std::clamp(m_nMaoGanNum, 0, kZmMaxAnchors); ++i)
    m_MaoGan[i].m_fSheJiLi = m_MaoGanCS.m_fXiShuQ * m_MaoGan[i].m_fNeiLi[gk];
  return 1;
}

int CCapdesignData::MaoGan_NeiLi2() {
  for (int i = 0; i < std::clamp(m_nMaoGanNum, 0, kZmMaxAnchors); ++i) {
    const float* f = m_MaoGan[i].m_fNeiLi;
    m_MaoGan[i].m_fSheJiLi = m_MaoGanCS.m_fXiShuQ * std::max({0.0f, f[0], f[1], f[2], f[3]});
  }
  return 1;
}

int CCapdesignData::Cal_MaoGanKt() {
  Bind();
  m_MaoGanSheJi.Cal_Kt();
  return 1;
}

int CCapdesignData::Cal_MaoGanXuanJin() {
  Bind();
  return m_MaoGanSheJi.Cal_XuanJin();
}

int CCapdesignData::Cal_RepMaoGan() {
  Bind();
  m_MaoGanSheJi.SheJi(1);
  return 1;
}

int CCapdesignData::Cal_Soil_PoLJ() {
  Bind();
  m_MaoGanSheJi.Cal_PoLJ();
  return 1;
}
