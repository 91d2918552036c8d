#include "nalc/limits.h"

#include <algorithm>

#include "nalc/fuhe.h"
#include "nalc/wall.h"

namespace nalc {
namespace {

CString Row(const char* kind, int i, const char* field) {
  CString s;
  s.Format("第%d%s%s", i + 1, kind, field);
  return s;
}

CInputLimit AngleRow(const CString& field, double value) {
  CInputLimit r = Within(field, value, 0, 90);
  r.highOpen = true;
  return r;
}

// The rows both walls share; `classic`: the soil's stiffness counts (the
// classic wall's displacement model reads it).
void WallLimits(const CTDQData& w, bool classic, CInputLimits& out) {
  out.push_back(Above("基坑深度(m)", w.m_fDigDepth, 0));
  // Nails and anchors stand on the wall face: above the pit bottom, or the pile top.
  const double face = w.GetNailerQiangDepth();
  const CString faceName = w.m_bWithPile ? "桩顶深度" : "基坑深度";
  if (w.m_bWithPile) {
    out.push_back(Above("桩顶深度(m)", w.m_fPileTopDepth, 0));
    out.push_back(AtMost("桩顶深度(m)", w.m_fPileTopDepth, w.m_fDigDepth, "基坑深度"));
    out.push_back(Above("桩底深度(m)", w.m_fPileBottomDepth, w.m_fPileTopDepth, "桩顶深度"));
  }
  out.push_back(AtLeast("坑内地下水深度(m)", w.m_fWaterDepthIn, 0));
  out.push_back(AtLeast("坑外地下水深度(m)", w.m_fWaterDepthOut, 0));
  for (int i = 0; i < std::clamp(w.m_nPoXianNum, 0, 10); ++i) {
    out.push_back(AtLeast(Row("段坡线", i, "水平投影长度(m)"), w.m_PoXian[i].m_fDx, 0));
    out.push_back(AtLeast(Row("段坡线", i, "竖向投影长度(m)"), w.m_PoXian[i].m_fDy, 0));
  }
  for (int i = 0; i < std::clamp(w.m_nLoadNum, 0, 10); ++i) {
    const CLoad& q = w.m_Load[i];
    out.push_back(AtLeast(Row("个超载", i, "超载值(kPa)"), q.m_fValue, 0));
    out.push_back(AtLeast(Row("个超载", i, "作用深度(m)"), q.m_fDepth, 0));
    if (q.m_nType == 0) continue;
    out.push_back(Above(Row("个超载", i, "作用宽度(m)"), q.m_fWidth, 0));
    // A surcharge may stand on a berm in front of the crest (a negative distance);
    // whether it lies on the ground is the surcharge check's matter, not a bound's.
  }
  for (int i = 0; i < std::clamp(w.m_TuCengData.m_nNum, 0, int(CTuCengData::kMaxLayers)); ++i) {
    const CTuCeng& t = w.m_TuCengData.m_TuCeng[i];
    out.push_back(Above(Row("层土", i, "厚度(m)"), t.m_fHd, 0));
    out.push_back(Above(Row("层土", i, "重度(kN/m3)"), t.m_fGama, 0));
    out.push_back(Above(Row("层土", i, "饱和重度(kN/m3)"), t.m_fGamaSat, 0));
    out.push_back(AtLeast(Row("层土", i, "粘聚力(kPa)"), t.m_fC, 0));
    out.push_back(AngleRow(Row("层土", i, "内摩擦角(度)"), t.m_fFai));
    // A layer may be given no bond on purpose, its nails then held by the others.
    out.push_back(AtLeast(Row("层土", i, "粘结强度(kPa)"), t.m_fQsNail, 0));
    out.push_back(AtLeast(Row("层土", i, "锚杆和土的摩阻力(kPa)"), t.m_fQsMaoGan, 0));
    if (!classic) continue;
    CInputLimit mu = Within(Row("层土", i, "泊松比"), t.m_fMu, 0, 0.5);
    mu.highOpen = true;
    out.push_back(mu);
    out.push_back(Above(Row("层土", i, "回弹模量(MPa)"), t.m_fE, 0));
  }
  double depth = 0;
  for (int i = 0; i < std::clamp(w.m_nNailerNum, 0, 50); ++i) {
    const CNailer& n = w.m_Nailer[i];
    out.push_back(Above(Row("道土钉", i, "水平间距(m)"), n.m_fSpaceH, 0));
    out.push_back(Above(Row("道土钉", i, "竖向间距(m)"), n.m_fSpaceV, 0));
    depth += n.m_fSpaceV;
    out.push_back(AtMost(Row("道土钉", i, "深度(竖向间距之和,m)"), depth, face + 1e-4, faceName));
    out.push_back(AngleRow(Row("道土钉", i, "倾角(度)"), n.m_fAngle));
    out.push_back(Above(Row("道土钉", i, "孔径(mm)"), n.m_nHoleDia, 0));
    out.push_back(Above(Row("道土钉", i, "长度(m)"), n.m_fLength, 0));
  }
  out.push_back(Above("土钉最大长度(m)", w.m_fMaxNailerLength, 0));
  depth = 0;
  for (int i = 0; i < std::clamp(w.m_nMaoGanNum, 0, 50); ++i) {
    const CMaoGan& a = w.m_MaoGan[i];
    out.push_back(Above(Row("道锚杆", i, "水平间距(m)"), a.m_fSpaceH, 0));
    out.push_back(Above(Row("道锚杆", i, "竖向间距(m)"), a.m_fSpaceV, 0));
    depth += a.m_fSpaceV;
    out.push_back(AtMost(Row("道锚杆", i, "深度(竖向间距之和,m)"), depth, face + 1e-4, faceName));
    out.push_back(AngleRow(Row("道锚杆", i, "倾角(度)"), a.m_fAngle));
    out.push_back(Above(Row("道锚杆", i, "长度(m)"), a.m_fLength, 0));
    out.push_back(Above(Row("道锚杆", i, "锚固体直径(mm)"), a.m_nHoleDia, 0));
    out.push_back(Above(Row("道锚杆", i, "锚固段长度(m)"), a.m_fMaoGuLength, 0));
    out.push_back(AtMost(Row("道锚杆", i, "锚固段长度(m)"), a.m_fMaoGuLength, a.m_fLength, "锚杆长度"));
  }
}

}  // namespace

CInputLimits ClassicLimits(const CTDQData& w) {
  CInputLimits out;
  WallLimits(w, true, out);
  return out;
}

CInputLimits CompositeLimits(const CFuHeTDQData& w) {
  CInputLimits out;
  WallLimits(w, false, out);
  if (w.m_bJSWM) {
    out.push_back(Above("截水帷幕长度(m)", w.m_fJSWMLength, 0));
    out.push_back(Above("截水帷幕厚度(m)", w.m_fJSWMB, 0));
    out.push_back(AtLeast("截水帷幕距坑边距离(m)", w.m_fJSWMDist, 0));
    out.push_back(AtLeast("截水帷幕抗剪强度(kPa)", w.m_fJSWMTau, 0));
  }
  if (w.m_bWXZ) {
    out.push_back(Above("微型桩长度(m)", w.m_fWXZLength, 0));
    out.push_back(Above("微型桩直径(mm)", w.m_fWXZD, 0));
    out.push_back(Above("微型桩间距(m)", w.m_fWXZSpace, 0));
    out.push_back(AtLeast("微型桩距坑边距离(m)", w.m_fWXZDist, 0));
    out.push_back(Above("微型桩截面积(mm2)", w.m_fWXZArea, 0));
    out.push_back(AtLeast("微型桩抗剪强度(MPa)", w.m_fWXZTau, 0));
  }
  return out;
}

}  // namespace nalc
