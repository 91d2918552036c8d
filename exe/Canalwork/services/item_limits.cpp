#include "services/ItemLimits.h"

#include <algorithm>
#include <cmath>

#include "canalworkengine/siphon.h"
#include "canalworkengine/sluice.h"
#include "channel/OpenChannel.h"
#include "dissipator/EnergyDissipator.h"
#include "tunnel/HydroTunnel.h"

namespace {

CString Numbered(const char* fmt, int i, const char* what) {
  CString s;
  s.Format(fmt, i, what);
  return s;
}

}  // namespace

CInputLimits SiphonLimits(const CDaoHongXiHydroData& d) {
  CInputLimits t;
  t.push_back(Above("上游水位高程(m)", d.m_fUpWaterLevel, d.m_fUpBedLevel, "上游渠底高程"));
  // The head that drives the flow through the pipe.
  t.push_back(Below("下游水位高程(m)", d.m_fDownWaterLevel, d.m_fUpWaterLevel, "上游水位高程"));
  t.push_back(Above("水的运动粘滞系数ν(10^-6 m^2/s)", d.m_fNu, 0));
  if (d.m_bCalcLambda == 1 && d.m_nLambdaFormula == 2) t.push_back(Above("管道的粗糙系数n", d.m_fN, 0));
  const int n = std::clamp(d.m_nSegmentCount, 0, CDaoHongXiHydroData::kMaxSegments);
  for (int i = 1; i + 1 < n; ++i)
    if (d.m_Segments[i].m_nKind == DHX_WANGUAN) {
      // The pipe's inner side cannot turn about a point inside the pipe.
      t.push_back(Above(Numbered("第%d段%s", i + 1, "弯道轴线的转弯半径R(m)"), d.m_WanGuan[i].m_fR, d.m_fSize / 2,
                        d.m_nSectionShape == 1 ? "截面净高度的一半" : "截面内直径的一半"));
      // A bend that turns through nothing is no bend.
      t.push_back(Above(Numbered("第%d段%s", i + 1, "弯道的圆心角α(度)"), d.m_WanGuan[i].m_fTheta, 0));
    }
  return t;
}

CInputLimits ChannelLimits(const COpenChannelData& d) {
  CInputLimits t;
  const bool uniform = d.m_nWaterKind == 0 && d.m_nFlowKind == 0;
  const bool slopes = d.m_nWaterKind == 0 && uniform && d.m_nTarget == 0 && d.m_nSectionKind == 0;
  if (uniform && d.m_nTarget != 5) {
    // Depths given with the section: the water stands within it.
    switch (d.m_nSectionKind) {
      case 1:
        if (d.m_nTarget != 3 && d.m_nTarget != 4)
          t.push_back(Below("渠道中水深h0(m)", d.m_fH0, d.m_fB, "圆形断面的直径d"));
        break;
      case 0:
        if (d.m_nTarget == 0 && !slopes) {
          t.push_back(AtMost("渠底水深h0(m)", d.m_fH0, d.m_fH, "渠道深度H"));
        }
        break;
      case 3:
        t.push_back(AtMost("渠底水平段宽度b1", d.m_fB1, d.m_fB, "渠道底宽b"));
        [[fallthrough]];
      case 2:
      case 4:
        if (d.m_nTarget == 0) t.push_back(AtMost("渠道水深h0(m)", d.m_fH0, d.m_fH, "渠道深度H"));
        break;
      default:
        if (d.m_nTarget == 0) t.push_back(AtMost("渠底水深h0(m)", d.m_fH0, d.m_fH, "渠道深度H"));
        break;
    }
    if (d.m_nTarget == 4) t.push_back(Above("宽深比(b/H)", d.m_fBH, 0));
  }
  // The form the task evaluates: a non-prismatic reach is of its start form.
  const int form = d.m_nWaterKind == 0 && d.m_nFlowKind == 1 && d.m_nProfileKind == 1 ? d.m_nStartKind : d.m_nSectionKind;
  if (form == 0) {
    // A berm lies its depth below the channel's top, so within the channel's
    // depth; the water may stand below it or over it.
    t.push_back(AtLeast("左戗道深度h1(m)", d.m_fH1, 0));
    t.push_back(AtMost("左戗道深度h1(m)", d.m_fH1, d.m_fH, "渠道深度H"));
    t.push_back(AtLeast("右戗道深度h2(m)", d.m_fH2, 0));
    t.push_back(AtMost("右戗道深度h2(m)", d.m_fH2, d.m_fH, "渠道深度H"));
  }
  if (d.m_nWaterKind == 0 && d.m_nFlowKind == 1) {
    t.push_back(AtLeast("动能修正系数α", d.m_fAlpha, 1));
    // A surface profile starts from a depth of water and runs along a reach.
    t.push_back(Above("推算水面曲线的起始水深(m)", d.m_fStartDepth, 0));
    if (d.m_nProfileKind == 1) {
      const double reach = std::fabs(static_cast<double>(d.m_fLength));
      t.push_back(Above("渠道全长L(m)", reach, 0));
      t.push_back(AtMost("水面曲线分段长度(m)", d.m_fSegLen, reach, "渠道全长"));
    }
  }
  if (d.m_nWaterKind == 1 && d.m_nRegion == 0) t.push_back(Above("水面宽与水深的关系系数", d.m_fWidthCoef, 0));
  if (slopes)
    for (size_t i = 0; i < d.m_pSection->m_arRoughness.size(); ++i)
      t.push_back(Above(Numbered("第%d坡段%s", static_cast<int>(i) + 1, "糙率"), d.m_pSection->m_arRoughness[i], 0));
  if (d.m_nCheckVelocity == 0 && !(d.m_nWaterKind == 0 && d.m_nFlowKind == 1)) {
    // No silting limit (clear water) is a limit of nothing: every velocity keeps it.
    t.push_back(AtLeast("渠道的容许不淤流速(m/s)", d.m_fVy, 0));
    t.push_back(Above("渠道的容许不冲流速(m/s)", d.m_fVc, d.m_fVy, "容许不淤流速"));
  }
  return t;
}

CInputLimits SluiceLimits(const CShuiZhaVOVData& d) {
  CInputLimits t;
  // A downstream level above the upstream one, a weir floor above its crest:
  // the sluice's own check tells those.
  t.push_back(Above("上游水位(m)", d.m_fUpLevel, d.m_fCrestLevel, "堰顶高程"));
  t.push_back(AtLeast("行进流速水头(m)", d.m_fApproachHead, 0));
  return t;
}

CInputLimits TunnelLimits(const CHydroTunnelData& d) {
  CInputLimits t;
  // A lining of no roughness would carry any discharge without loss.
  t.push_back(Above("隧洞衬砌的粗糙系数", d.m_fLiningRoughness, 0));
  // A pool at or below the inlet floor the tunnel's own check tells.
  if (d.m_nFlowRegime != 0) {
    // The one section of the free-surface and the semi-pressure tunnel; a
    // design finds height and width from their ratio.
    const int shape = d.m_nSectionType;
    if (d.m_nFlowRegime == 1 && d.m_nFreeTarget == 1) {
      if (shape != 0) t.push_back(Above(shape == 1 ? "矩形断面高宽比" : "拱形断面高宽比", d.m_fAspectRatio, 0));
    } else {
      static const char* const heights[] = {"圆形断面直径(m)", "矩形断面高度(m)", "拱形断面高度(m)"};
      t.push_back(Above(heights[std::clamp(shape, 0, 2)], d.m_fHeight, 0));
      if (shape != 0) t.push_back(Above(shape == 1 ? "矩形断面宽度(m)" : "拱形断面宽度(m)", d.m_fWidth, 0));
    }
    if (shape == 2) t.push_back(Within("拱形断面中心角(度)", d.m_fArchAngle, 0.01, 180));
    return t;
  }
  // A highest level below the lowest, an arch of no central angle: the
  // tunnel's own check tells them, in its order.
  if (d.m_nCheckCavitation == 1) {
    t.push_back(AtLeast("水的气化压力水柱(m)", d.m_fVapourHead, 0));
    t.push_back(Below("水的气化压力水柱(m)", d.m_fVapourHead, d.m_fAtmosphericHead, "大气压压力水柱"));
  }
  const int n = static_cast<int>(std::min<size_t>(d.m_Segments.size(), CHydroTunnelData::kMaxSegments));
  for (int i = 0; i < n; ++i) {
    const CTunnelSegment& s = d.m_Segments[static_cast<size_t>(i)];
    // A transition takes its ends from its neighbours.
    if (s.m_nKind == 3) continue;
    t.push_back(Above(Numbered("第%d段%s", i + 1, "高度(直径)(m)"), s.m_fHeight, 0));
    if (s.m_nSectionType != 0) t.push_back(Above(Numbered("第%d段%s", i + 1, "宽度(m)"), s.m_fWidth, 0));
    if (s.m_nSectionType == 2 && s.m_fArchAngle >= d.m_fTol)
      t.push_back(Within(Numbered("第%d段%s", i + 1, "拱形中心角(度)"), s.m_fArchAngle, 0.01, 180));
    if (s.m_nKind == 4)
      t.push_back(Above(Numbered("第%d段%s", i + 1, "转弯段半径(m)"), s.m_fTurnRadius, s.m_fHeight / 2, "洞高(直径)的一半"));
  }
  return t;
}

CInputLimits DissipatorLimits(const CEnergyDissipatorData& d) {
  CInputLimits t;
  const bool skiJump = d.m_nKind == 3;
  if (skiJump) t.push_back(Above("挑流鼻坎顶部高程(m)", d.m_fUpBottom, d.m_fDownBottom, "下游河床高程"));
  const int n = std::clamp(d.m_nGroupCount, 0, CEnergyDissipatorData::kMaxGroups);
  for (int i = 0; i < n; ++i) {
    t.push_back(Above(Numbered("第%d组%s", i + 1, "上游水位(m)"), d.m_fUpLevels[i], d.m_fUpBottom,
                      skiJump ? "挑流鼻坎顶部高程" : "上游底部高程"));
    t.push_back(Above(Numbered("第%d组%s", i + 1, "下游水位(m)"), d.m_fDownLevels[i], d.m_fDownBottom,
                      skiJump ? "下游河床高程" : "下游底部高程"));
    t.push_back(Below(Numbered("第%d组%s", i + 1, "下游水位(m)"), d.m_fDownLevels[i], d.m_fUpLevels[i], "上游水位"));
  }
  return t;
}
