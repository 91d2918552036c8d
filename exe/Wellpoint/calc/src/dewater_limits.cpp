#include "wellpoint/DewaterLimits.h"

namespace wellpoint {

CInputLimits DewaterLimits(const CDewaterItem& d) {
  const bool code3 = d.m_nGuiFan == kJGJ120_2012, beijing = d.m_nGuiFan == kDB11_489_2007;
  const bool phreatic = d.m_nWaterType == kPhreatic;
  // The head every drawdown is taken from: the phreatic aquifer's thickness, or
  // the confined water's head over the aquifer's floor.
  const CString head = "水头高H";
  const CString sd = code3 ? "水位设计降深sd (m)" : "水位降深S (m)";
  const CString h = code3 ? (phreatic ? "潜水含水层厚度H (m)" : "初始水头H0 (m)") : "水头高度H (m)";
  CInputLimits t;
  if (beijing && d.m_nShape == 1) t.push_back(Above("基坑长度L (m)", d.m_fPitLength, 0));
  t.push_back(AtLeast("地下水埋深 (m)", d.m_fDw, 0));
  t.push_back(Above(h, d.m_fH, 0));
  // A drawdown down to the head, a confined aquifer thicker than the water
  // left over it and a filter reaching the floor are the data check's to tell,
  // with the model to choose instead.
  t.push_back(Above(sd, d.m_fSd, 0));
  t.push_back(Above("过滤管半径rs (m)", d.m_fRw, 0));
  if (d.m_nWellType == 0) t.push_back(Above("过滤器工作长度L (m)", d.m_fL, 0));
  if (!phreatic) t.push_back(Above("含水层厚度M (m)", d.m_fM, 0));
  // Water under pressure stands above its aquifer's top, which the check
  // leaves open for the confined–phreatic model.
  if (d.m_nWaterType == kConfinedPhreatic) t.push_back(AtMost("含水层厚度M (m)", d.m_fM, d.m_fH, head));
  t.push_back(Above("渗透系数k (m/d)", d.m_fK, 0));
  if (d.m_nBoundary == 1 || d.m_nBoundary == 2 || d.m_nBoundary == 3)
    t.push_back(Above(d.m_nBoundary == 2 ? "距河岸边距离b1 (m)" : d.m_nBoundary == 1 ? "距河岸边距离b (m)" : "距隔水边界距离b (m)",
                      d.m_fB1, 0));
  if (d.m_nBoundary == 2) t.push_back(Above("距河岸边距离b2 (m)", d.m_fB2, 0));
  if (d.m_nRMode == 0) {
    t.push_back(Above("降水影响半径(m)", d.m_fR, d.m_fRw, "过滤管半径rs"));
  } else if (code3) {
    // The radius of influence grows with the well's drawdown: one deeper than
    // the head would draw water that is not there.
    t.push_back(Above("井水位降深sw (m)", d.m_fSw, 0));
    t.push_back(Below("井水位降深sw (m)", d.m_fSw, d.m_fH, head));
  }
  t.push_back(Above("单井出水量q (m3/d)", d.m_fQWell, 0));
  const bool unsteady = beijing && d.m_nFlow == 1 && d.m_nWellType == 1 && d.m_nWaterType != kConfinedPhreatic;
  if (unsteady) {
    if (d.m_nBoundary == 0 || d.m_nBoundary == 1) t.push_back(Above("基坑总涌水量Q (m3/d)", d.m_fQTotal, 0));
    t.push_back(Above("含水层导水系数a (m2/d)", d.m_fTrans, 0));
    t.push_back(Above("抽水时间t (d)", d.m_fTime, 0));
  }
  if (d.m_nSettleMethod == 1) t.push_back(Above("沉降影响半径(m)", d.m_fRs, 0));
  t.push_back(Above("沉降经验系数", d.m_fPsi, 0));
  const int layers = d.m_nLayers < 0 ? 0 : d.m_nLayers > CDewaterItem::kMaxLayers ? CDewaterItem::kMaxLayers : d.m_nLayers;
  for (int i = 0; i < layers; ++i) {
    const SoilLayerRec& l = d.m_Layers[static_cast<size_t>(i)];
    CString n;
    n.Format("第%d层", i + 1);
    t.push_back(Above(n + "地层厚度(m)", l.fThick, 0));
    t.push_back(Above(n + "压缩模量(MPa)", l.fEs, 0));
    if (code3 && d.m_nSettleMethod == 0) t.push_back(Above(n + "计算参数", l.fCoef, 0));
    if (code3 && d.m_nSettleMethod == 0) t.push_back(AtMost(n + "计算参数", l.fCoef, 1));
  }
  for (int i = 0; i < d.m_nWells && i < CDewaterItem::kMaxWells; ++i) {
    CString n;
    n.Format("第%d号井点出水量(m3/d)", i + 1);
    t.push_back(AtLeast(n, d.m_Wells[static_cast<size_t>(i)].q, 0));
  }
  if (d.m_bHeaveCheck && d.HasHeaveCheck()) {
    t.push_back(Above("土重度γ (kN/m3)", d.m_fGamma, 0));
    t.push_back(Above("水重度γw (kN/m3)", d.m_fGammaW, 0));
    t.push_back(Above(code3 ? "顶面至坑底厚度D (m)" : "坑底至顶板高度hp (m)", d.m_fD, 0));
  }
  if (d.m_nWellKind == 1 && d.m_nShape == 1) t.push_back(AtLeast("辐射管根数(n)", d.m_nPipes, 1));
  if (d.m_nWellKind == 1 && d.m_nShape != 1) t.push_back(Above("辐射管控制面积A(m2)", d.m_fPipeArea, 0));
  t.push_back(AtLeast("建筑物底板埋深(m)", d.m_fBaseDepth, 0));
  t.push_back(Above("降深计算范围右上角X(m)", d.m_fXMax, d.m_fXMin, "左下角X"));
  t.push_back(Above("降深计算范围右上角Y(m)", d.m_fYMax, d.m_fYMin, "左下角Y"));
  return t;
}

}  // namespace wellpoint
