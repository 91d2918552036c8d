/*
 * Calculates an inverted siphon either for its discharge or for the section that carries a design
 * discharge, and writes the calculation book along the way. JiSuan checks the input, empties the
 * report stores, prepares lengths and transition levels, then runs CreateJSS_Q or CreateJSS_D and
 * draws the head lines. The steps pass their results through members, so order matters: the
 * hydraulic radius comes before the friction factor, both resistance coefficients before the
 * discharge, and the losses before the outlet levels. Sentences for the book go through
 * m_storeGeneral and m_storeLoss and must be set before Text prints them.
 */
#include <cmath>
#include <cstdarg>

#include "canalaides/numberlist.h"
#include "canalworkengine/siphon.h"
#include "drawkit3d/rtf.h"
#include "mfc/msgbox.h"

namespace {

constexpr float kPi = 3.1415927f;
const char* const kDashes = "----------------------------------------------------------------------\n";

}  // namespace

// Without a report writer this does nothing and returns 0, so the calculation steps that call it
// also run without a book.
int CDaoHongXiHydroData::Text(const char* fmt, ...) {
  if (!m_pRTF) return 0;
  va_list args;
  va_start(args, fmt);
  const int r = m_pRTF->InsertTextV(fmt, args);
  va_end(args);
  return r;
}

// Segment i takes its length from the part at the same index i in the array of its kind; the inlet
// and outlet are single objects. Bends derive their length first. Other structures have no part
// and keep the length stored in the segment.
int CDaoHongXiHydroData::JS_DHXL() {
  m_fTotalLength = 0;
  for (int i = 0; i < m_nSegmentCount; ++i) {
    CDHXGuanDuan& s = m_Segments[i];
    switch (s.m_nKind) {
      case DHX_JINSHUIKOU: s.m_fLength = m_pJinShuiKou->m_fA; break;
      case DHX_CHUSHUIKOU: s.m_fLength = m_pChuShuiKou->m_fLength; break;
      case DHX_ZHIGUAN: s.m_fLength = m_ZhiGuan[i].m_fLength; break;
      case DHX_ZHEGUAN:
        m_ZheGuan[i].JiSuanL();
        s.m_fLength = m_ZheGuan[i].m_fLength;
        break;
      case DHX_WANGUAN:
        m_WanGuan[i].JiSuanL();
        s.m_fLength = m_WanGuan[i].m_fLength;
        break;
      case DHX_ZHACAO: s.m_fLength = m_ZhaCao[i].m_fLength; break;
      case DHX_LANWUSHAN: s.m_fLength = m_LanWuShan[i].m_fLength; break;
      default: break;
    }
    m_fTotalLength += s.m_fLength;
  }
  return 1;
}

// Drop of the water surface as the flow speeds up from v1 to v2, enlarged by the transition loss.
// With 0.62 and 0.82 m/s and coefficient 0 it is 0.288 / 19.6 = 0.015 m.
int CDaoHongXiHydroData::JiSuanJinKouZ() {
  m_fZ1 = (1.0f + m_fInletTransitionXi) * (m_fV2 * m_fV2 - m_fV1 * m_fV1) / 2.0f / 9.8f;
  return 1;
}

// Recovery of the surface as the flow slows from v to v3; here the coefficient reduces the result.
// With 3.0 and 0.62 m/s and coefficient 0 it is 8.616 / 19.6 = 0.440 m.
int CDaoHongXiHydroData::JiSuanChuKouZ() {
  m_fZ2 = (1.0f - m_fOutletTransitionXi) * (m_fV * m_fV - m_fV3 * m_fV3) / 2.0f / 9.8f;
  return 1;
}

int CDaoHongXiHydroData::IniData() {
  JS_DHXL();
  GetLiuTai(m_nFlowState);
  JiSuanJinKouZ();
  JiSuanChuKouZ();
  m_fDeltaH = std::fabs(m_fUpWaterLevel - m_fDownWaterLevel);
  return 1;
}

// The regime number is the index of its sentence, the same numbering Get_Status returns; 4 means
// undecided. A number outside 0 to 4 leaves the stored sentence as it was.
int CDaoHongXiHydroData::GetLiuTai(int regime) {
  static const char* const texts[5] = {"水流处于层流状态。", "水流处于紊流光滑区。", "水流处于紊流过渡区。",
                                       "水流处于紊流平方区(即完全紊流区或紊流粗糙区)。", "无法判断水流状态!"};
  if (regime >= 0 && regime < 5) m_storeGeneral.SetVar("LiuTai", "水流状态", "%s", texts[regime]);
  return 1;
}

int CDaoHongXiHydroData::CheckData() {
  // The segment lengths are refreshed first because the zero-length check below reads their total.
  JS_DHXL();
  if (m_fSketchEndY > m_fSketchStartY) {
    AfxMessageBox("错误!出口高度大于进口高度!");
    return 0;
  }
  if (m_fV2 < m_fV1) AfxMessageBox("错误!进口渐变段末端流速必须大于始端流速!");
  if (m_fV < m_fV3) AfxMessageBox("错误!出口渐变段始端流速必须大于末端流速!");
  int inlets = 0, outlets = 0;
  for (int i = 0; i < m_nSegmentCount; ++i) {
    if (m_Segments[i].m_nKind == DHX_JINSHUIKOU) ++inlets;
    if (m_Segments[i].m_nKind == DHX_CHUSHUIKOU) ++outlets;
  }
  if (inlets == 0) return AfxMessageBox("错误! 没有进水口!"), 0;
  if (inlets > 1) return AfxMessageBox("错误! 只能有一个进水口!"), 0;
  if (outlets == 0) return AfxMessageBox("错误! 没有出水口!"), 0;
  if (outlets > 1) return AfxMessageBox("错误! 只能有一个出水口!"), 0;
  if (m_fTotalLength <= 0.001f) return AfxMessageBox("错误!倒虹吸的长度不能为0!"), 0;
  if (m_fUpWaterLevel < m_fDownWaterLevel) return AfxMessageBox("错误!上游水位低于下游水位!"), 0;
  if (std::fabs(m_fUpWaterLevel - m_fDownWaterLevel) <= 0.001f)
    return AfxMessageBox("警告!上下游水位相等，倒虹吸中没有流量!"), 0;

  // The formulas divide by these and take roots of the available head: values
  // that would make them meaningless are refused here, before anything is
  // computed or written.
  if (m_fSize <= 0.0f && !(m_nSectionShape == 1 && m_nTarget == 1))
    return AfxMessageBox("错误!管径(或截面高度)必须大于0!"), 0;
  // The width is an input only when the discharge of a rectangular section is sought; the design
  // derives it from the height and the width-height ratio.
  if (m_nSectionShape == 1 && m_nTarget == 0 && m_fWidth <= 0.0f) return AfxMessageBox("错误!截面宽度必须大于0!"), 0;
  if (m_nTarget == 1 && m_fTrialVelocity <= 0.0f) return AfxMessageBox("错误!适宜流速必须大于0!"), 0;
  if (m_nTarget == 1 && m_nSectionShape == 1 && m_fWidthHeightRatio <= 0.0f) return AfxMessageBox("错误!宽高比必须大于0!"), 0;
  if (m_nTarget == 1 && m_fDesignQ <= 0.0f) return AfxMessageBox("错误!设计流量必须大于0!"), 0;
  if (m_fNu <= 0.0f) return AfxMessageBox("错误!水的运动粘滞系数必须大于0!"), 0;
  // Formula 2 needs the roughness n, the other formulas the equivalent roughness K. With a given
  // friction factor neither is checked.
  if (m_bCalcLambda && m_nLambdaFormula == 2 && m_fN <= 0.0f) return AfxMessageBox("错误!糙率必须大于0!"), 0;
  if (m_bCalcLambda && m_nLambdaFormula != 2 && m_fRoughnessK <= 0.0f)
    return AfxMessageBox("错误!当量粗糙度必须大于0!"), 0;
  for (int i = 0; i < m_nSegmentCount; ++i)
    if (m_Segments[i].m_nKind == DHX_WANGUAN && m_WanGuan[i].m_fR <= 0.0f)
      return AfxMessageBox(CStringFormat("错误!第%d段弯管的轴线半径必须大于0!", i + 1)), 0;
  // Both level changes are worked out locally because IniData, which sets m_fZ1 and m_fZ2, runs
  // only after this check. The head tested is the one JiSuanQ takes the root of. With the default
  // levels and velocities it is 1.4 - 0.015 + 0.440 = 1.825 m.
  const float z1 = (1.0f + m_fInletTransitionXi) * (m_fV2 * m_fV2 - m_fV1 * m_fV1) / 2.0f / 9.8f;
  const float z2 = (1.0f - m_fOutletTransitionXi) * (m_fV * m_fV - m_fV3 * m_fV3) / 2.0f / 9.8f;
  if (std::fabs(m_fUpWaterLevel - m_fDownWaterLevel) - z1 + z2 <= 0.0f)
    return AfxMessageBox("错误!上下游水位差不足以克服进出口水面的变化，倒虹吸中没有流量!"), 0;
  return 1;
}

// For a circle, size is the diameter; for a rectangle being designed, it is the height, with the
// width from the ratio. A rectangle with a known section uses m_fWidth and m_fSize and ignores
// size. The call also sets m_fR. A circle of 1 m gives A = 0.785, P = 3.142 and R = 0.25, so 4R
// equals the diameter, which is why later formulas use 4R for both shapes.
int CDaoHongXiHydroData::JiSuanAX(float size, float& A, float& P) {
  if (m_nSectionShape == 0) {
    A = kPi * size * size / 4.0f;
    P = kPi * size;
  } else if (m_nTarget == 0) {
    A = m_fWidth * m_fSize;
    P = 2.0f * (m_fWidth + m_fSize);
  } else {
    A = m_fWidthHeightRatio * size * size;
    P = 2.0f * (m_fWidthHeightRatio * size + size);
  }
  m_fR = A / P;
  return 1;
}

// Solves Q = vA for the size at the chosen velocity. For 50 m3/s at 2 m/s a circle needs a
// diameter of 5.642 m, and a rectangle of ratio 1 a height of 5 m. CheckData has refused zero
// divisors for this target.
int CDaoHongXiHydroData::JiSuanh(float& size) {
  if (m_nSectionShape == 0)
    size = std::sqrt(4.0f * m_fDesignQ / kPi / m_fTrialVelocity);
  else if (m_nSectionShape == 1)
    size = std::sqrt(m_fDesignQ / m_fWidthHeightRatio / m_fTrialVelocity);
  return 1;
}

int CDaoHongXiHydroData::JiSuanLambda() {
  CHeadLoss h;
  h.IniData(m_nFlowState, m_nLambdaFormula, m_nChezyFormula, m_fTotalLength, m_fR, m_fRe, m_fRoughnessK, m_fN);
  h.JiSuan_LambdaFrict();
  m_fLambda = h.m_fLambda;
  // This replaces the whole loss store, so it has to run before any step that adds its own
  // sentence there, such as JSOutPutXi or the loss sums.
  m_storeLoss = h.m_store;
  return 1;
}

// Only the inlet and outlet compute their coefficient here; the other parts contribute the value
// they already hold, and straight pipes add nothing. The sum in m_fSumXi feeds JiSuanQ, so this
// must come first.
int CDaoHongXiHydroData::JSOutPutXi() {
  m_fSumXi = 0;
  for (int i = 0; i < m_nSegmentCount; ++i) {
    const int no = i + 1;
    switch (m_Segments[i].m_nKind) {
      case DHX_JINSHUIKOU:
        m_pJinShuiKou->JiSuanXiLocal();
        m_fSumXi += m_pJinShuiKou->m_fXi;
        Text("   第%d段：%s\n", no, static_cast<const char*>(m_pJinShuiKou->m_store["LocalHeadLoss.Xi.JinShuiKou"]));
        break;
      case DHX_CHUSHUIKOU:
        m_pChuShuiKou->JiSuanXiLocal();
        m_fSumXi += m_pChuShuiKou->m_fXi;
        Text("   第%d段：%s\n", no, static_cast<const char*>(m_pChuShuiKou->m_store["LocalHeadLoss.Xi.ChuShuiKou"]));
        break;
      case DHX_ZHEGUAN:
        m_fSumXi += m_ZheGuan[i].m_fXi;
        Text("   第%d段：折管的局部阻力系数：ξ`折~ = %.5f。\n", no, m_ZheGuan[i].m_fXi);
        break;
      case DHX_WANGUAN:
        m_WanGuan[i].m_fD = m_fSize;
        m_fSumXi += m_WanGuan[i].m_fXi;
        Text("   第%d段：弯管的局部阻力系数：ξ`弯~ = %.5f。\n", no, m_WanGuan[i].m_fXi);
        break;
      case DHX_ZHACAO:
        m_fSumXi += m_ZhaCao[i].m_fXi;
        Text("   第%d段：闸槽的局部阻力系数：ξ`闸槽~ = %.5f。\n", no, m_ZhaCao[i].m_fXi);
        break;
      case DHX_LANWUSHAN:
        m_fSumXi += m_LanWuShan[i].m_fXi;
        Text("   第%d段：拦污栅的局部阻力系数：ξ`拦污栅~ = %.5f。\n", no, m_LanWuShan[i].m_fXi);
        break;
      case DHX_QITA:
        m_fSumXi += m_Segments[i].m_fXi;
        Text("   第%d段：其他结构的局部阻力系数：ξ`其他~ = %.5f。\n", no, m_Segments[i].m_fXi);
        break;
      default: break;
    }
  }
  m_storeLoss.SetVar("LocalHeadLoss.Xi.All", "局部阻力系数之和", "局部阻力系数之和为：∑ξ = %.5f。", m_fSumXi);
  Text("   %s\n", static_cast<const char*>(m_storeLoss["LocalHeadLoss.Xi.All"]));
  return 1;
}

int CDaoHongXiHydroData::JiSuanLocalHL(float v) {
  m_fSumLocalHL = 0;
  for (int i = 0; i < m_nSegmentCount; ++i) {
    CDHXGuanDuan& s = m_Segments[i];
    CBaseStructureData* part = nullptr;
    const char* name = nullptr;
    switch (s.m_nKind) {
      case DHX_JINSHUIKOU: part = m_pJinShuiKou.get(), name = "进水口"; break;
      case DHX_CHUSHUIKOU: part = m_pChuShuiKou.get(), name = "出水口"; break;
      case DHX_ZHEGUAN: part = &m_ZheGuan[i], name = "折管"; break;
      case DHX_WANGUAN: part = &m_WanGuan[i], name = "弯管"; break;
      case DHX_ZHACAO: part = &m_ZhaCao[i], name = "闸槽"; break;
      case DHX_LANWUSHAN: part = &m_LanWuShan[i], name = "拦污栅"; break;
      case DHX_ZHIGUAN: s.m_fLocalHL = 0; break;
      case DHX_QITA:
        s.m_fLocalHL = v * v * s.m_fXi / 2.0f / 9.8f;
        Text("   第%d段：其他结构的局部损失 = %.5f(m)。\n", i + 1, s.m_fLocalHL);
        break;
      default: break;
    }
    // Straight pipes and other structures have no part here; their loss was set in the switch.
    if (part) {
      part->JiSuanLocalHL(v);
      s.m_fLocalHL = part->m_fLocalHL;
      Text("   第%d段：%s的局部损失 = %.5f(m)。\n", i + 1, name, s.m_fLocalHL);
    }
    m_fSumLocalHL += s.m_fLocalHL;
  }
  m_storeLoss.SetVar("LocalHeadLoss.Value", "局部损失", "局部损失之和为：∑h`w局~ = ∑ξ*(v^2~/2g) = %.5f(m)。",
                     m_fSumLocalHL);
  return 1;
}

// Spreads the friction over the chain by giving each segment's own length to a fresh CHeadLoss.
// The loss is stored in the segment and copied to its part, so the two stay equal.
int CDaoHongXiHydroData::JiSuanFrictHL(float v) {
  m_fSumFrictHL = 0;
  for (int i = 0; i < m_nSegmentCount; ++i) {
    CDHXGuanDuan& s = m_Segments[i];
    CHeadLoss h;
    h.IniData(LIUTAI_WENLIU_CUCAO, m_nLambdaFormula, m_nChezyFormula, s.m_fLength, m_fR, m_fRe, m_fRoughnessK, m_fN);
    // Set after IniData so that every segment uses the one factor of the conduit, whether it was
    // calculated or given.
    h.m_fLambda = m_fLambda;
    h.JiSuanFrictHL(v);
    s.m_fFrictHL = h.m_fFrictHL;
    switch (s.m_nKind) {
      case DHX_JINSHUIKOU: m_pJinShuiKou->m_fFrictHL = s.m_fFrictHL; break;
      case DHX_CHUSHUIKOU: m_pChuShuiKou->m_fFrictHL = s.m_fFrictHL; break;
      case DHX_ZHIGUAN: m_ZhiGuan[i].m_fFrictHL = s.m_fFrictHL; break;
      case DHX_ZHEGUAN: m_ZheGuan[i].m_fFrictHL = s.m_fFrictHL; break;
      case DHX_WANGUAN: m_WanGuan[i].m_fFrictHL = s.m_fFrictHL; break;
      case DHX_ZHACAO: m_ZhaCao[i].m_fFrictHL = s.m_fFrictHL; break;
      case DHX_LANWUSHAN: m_LanWuShan[i].m_fFrictHL = s.m_fFrictHL; break;
      default: break;
    }
    m_fSumFrictHL += s.m_fFrictHL;
    Text("   第%d段%s\n", i + 1, static_cast<const char*>(h.m_store["FrictionalHeadLoss.Value"]));
  }
  m_storeLoss.SetVar("FrictionalHeadLoss.AllValue", "沿程损失", "总沿程损失：h`w沿~ = ∑λL/(4R)*(v^2~/2g) = %.5f(m)。",
                     m_fSumFrictHL);
  return 1;
}

// Entry i includes the losses of segment i itself: segment losses of 0.1, 0.2 and 0.3 m give 0.1,
// 0.3 and 0.6. Local and friction losses must both be current.
int CDaoHongXiHydroData::JiSuanTotalHeadLossDuan() {
  float sum = 0;
  for (int i = 0; i < m_nSegmentCount; ++i) {
    sum += m_Segments[i].m_fLocalHL + m_Segments[i].m_fFrictHL;
    m_fCumulativeHL[i] = sum;
  }
  return 1;
}

// The available head, less the inlet drop and plus the outlet recovery, drives the flow against
// friction over the total length and all local resistances. The factor 4.427189 is the root of 2g
// = 19.6. With a factor of 0.02, 100 m of length, a 1 m circle, coefficients summing to 2 and a
// head of 1 m, c is 2 and Q is 1.739 m3/s.
int CDaoHongXiHydroData::JiSuanQ(float R, float A, float& Q) {
  const float c = std::sqrt(m_fLambda * m_fTotalLength / (4.0f * R) + m_fSumXi);
  Q = 4.427189f * A / c * std::sqrt(m_fDeltaH - m_fZ1 + m_fZ2);
  m_storeGeneral.SetVar("JiSuanQ", "计算流量", "倒虹吸中的流量为： Q = %.3f(m^3~/s)。", Q);
  return 1;
}

// Needs the loss sums of the current velocity; JS_CKDGC and JS_XiaZ both build on the level found
// here.
int CDaoHongXiHydroData::JS_CKSW() {
  m_fOutletLevel = m_fUpWaterLevel - m_fZ1 - m_fSumLocalHL - m_fSumFrictHL;
  return 1;
}

// Sets the bottom low enough for the outlet to run submerged: a level of 108 m, a size of 1 m and
// v3 = 0.62 m/s give 106.980 m.
int CDaoHongXiHydroData::JS_CKDGC(float D) {
  m_fOutletBottom = m_fOutletLevel - D - m_fV3 * m_fV3 / (2.0f * 9.8f);
  return 1;
}

int CDaoHongXiHydroData::JS_XiaZ() {
  m_fOutletChannelLevel = m_fOutletLevel + m_fZ2;
  return 1;
}

int CDaoHongXiHydroData::JiSuanReynold(float v) {
  // 4R stands for the diameter, and the viscosity is held in units of 1e-6 m2/s. At 2 m/s, R =
  // 0.25 and 1.011 the result is about 1.98 million.
  m_fRe = 4.0f * v * m_fR / m_fNu * 1e6f;
  if (m_fRe < 1e-6f) {
    m_fRe = 1.0f;
    // The literal is split because a hex escape takes in every hex digit that follows; joined, the
    // digits 06 would become part of the escape.
    m_storeGeneral.SetVar("Reynold", "实际雷诺数", "\x01" "06注意：计算雷诺数等于0! 程序取为1计算。\n");
  } else {
    m_storeGeneral.SetVar("Reynold", "实际雷诺数", "计算雷诺数：%.3f。\n", m_fRe);
  }
  return 1;
}

// Relative roughness times Reynolds number, with K in millimetres and 4R as the diameter. It reads
// m_fRe, so JiSuanReynold must run first. K = 18 with Re of 1.98 million and 4R = 1 gives about
// 35600, far inside the fully rough range.
float CDaoHongXiHydroData::Get_Frey() { return m_fRoughnessK / 1000.0f * m_fRe / (4.0f * m_fR); }

// The laminar test comes first and ignores X. Above the critical Reynolds number X picks the band:
// 10 already counts as transitional and 500 as fully rough. A negative or NaN X fits no band and
// gives 4.
int CDaoHongXiHydroData::Get_Status(float X) {
  if (m_fRe < m_fReCritical) {
    m_storeGeneral.SetVar("ReKD", "Re*K/D", "R`e~ < R`er~ = 2320。");
    return 0;
  }
  if (X > -1e-6f && X < 10.0f) {
    m_storeGeneral.SetVar("ReKD", "Re*K/D", "R`e~K/(4R) = %.3f < 10。", X);
    return 1;
  }
  if (X >= 10.0f && X < 500.0f) {
    m_storeGeneral.SetVar("ReKD", "Re*K/D", "10 ≤ R`e~K/(4R) = %.3f < 500。", X);
    return 2;
  }
  if (X >= 500.0f) {
    m_storeGeneral.SetVar("ReKD", "Re*K/D", "R`e~K/(4R) = %.3f ≥ 500。", X);
    return 3;
  }
  return 4;
}

// The upper bounds belong to the finer class: 0.1 mm is still class 1 and 1.5 mm still class 2.
int CDaoHongXiHydroData::Get_W0id() {
  if (m_fSedimentD <= 0.1f) return 1;
  if (m_fSedimentD <= 1.5f) return 2;
  return 3;
}

// The result is left in m_fOmega; the return value is just a success flag. For the default 1 mm
// grain at 20 degrees, class 2 gives 11.171 - 0.198 = 10.972 cm/s.
float CDaoHongXiHydroData::JiSuanW0() {
  const float ds = m_fGammaS - m_fGammaW;
  switch (Get_W0id()) {
    case 1: m_fOmega = ds / 1800.0f / m_fMu * 100000.0f * m_fSedimentD * m_fSedimentD; break;
    case 2: m_fOmega = 6.77f * ds / m_fGammaW * m_fSedimentD + ds / 1.92f / m_fGammaW * (m_fTemperature / 26.0f - 1.0f); break;
    default: m_fOmega = 33.1f * std::sqrt(ds / 10.0f / m_fGammaW * m_fSedimentD); break;
  }
  // A negative velocity raised to the power 0.8 in JiSuanVk would give NaN.
  m_fOmega = std::fabs(m_fOmega);
  return 1.0f;
}

int CDaoHongXiHydroData::JiSuanVk() {
  JiSuanW0();
  m_fVnp = std::pow(m_fOmega * std::pow(m_fRho, 1.0f / 6.0f) * std::pow(4.0f * m_fDesignQ / kPi / (m_fD75 * m_fD75), 0.25f),
                    0.8f);
  // Written as a negated comparison so that a NaN result also brings up the warning.
  if (!(m_fVnp > 1e-6f))
    AfxMessageBox("警告：\n计算所得挟沙流速（不淤极限流速）为0！\n请检查交互参数是否正确！");
  return 1;
}

// ---- calculation book ----------------------------------------------------------

void CDaoHongXiHydroData::LossSteps(float v, int& sub) {
  // Each calculation must run before the sentence it stores is printed, and the cumulative column
  // comes last because it adds up both kinds of loss. The caller's sub-step number is advanced by
  // three.
  Text("(%d) 局部水头损失\n", sub++);
  JiSuanLocalHL(v);
  Text("   %s\n", static_cast<const char*>(m_storeLoss["LocalHeadLoss.Value"]));
  Text("(%d) 沿程水头损失\n", sub++);
  JiSuanFrictHL(v);
  Text("   %s\n", static_cast<const char*>(m_storeLoss["FrictionalHeadLoss.AllValue"]));
  Text("(%d) 损失表\n", sub++);
  JiSuanTotalHeadLossDuan();
  Text("     段数   局部损失  沿程损失   总损失\n");
  Text("               (m)       (m)       (m)\n");
  for (int i = 0; i < m_nSegmentCount; ++i)
    Text("    %4d%10.3f%10.3f%10.3f\n", i + 1, m_Segments[i].m_fLocalHL, m_Segments[i].m_fFrictHL, m_fCumulativeHL[i]);
}

// Only prints: the drop and the recovery were set by IniData. The caller's step number moves on by
// two.
void CDaoHongXiHydroData::TransitionSteps(int& step) {
  Text("%d、进口水面降落值\n", step++);
  Text("\n");
  Text("    进口渐变段始端流速v1:%.3f(m/s)，\n", m_fV1);
  Text("    进口渐变段末端流速v2:%.3f(m/s)，\n", m_fV2);
  Text("    所以，由上游渠道进入进水口水面降落值：%.3f(m)。\n", m_fZ1);
  Text("\n");
  Text("%d、出口水面回升值\n", step++);
  Text("\n");
  Text("    出口渐变段始端流速v:%.3f(m/s)，\n", m_fV);
  Text("    出口渐变段末端流速v3:%.3f(m/s)，\n", m_fV3);
  Text("    所以，由倒虹吸进入下游渠道水面回升值：%.3f(m)。\n", m_fZ2);
  Text("\n");
}

// Tests the regime the book assumed against the velocity it arrived at. On a mismatch GetLiuTai
// replaces the stored sentence, so the warning names the regime found; m_nFlowState and the
// results already written stay.
void CDaoHongXiHydroData::FlowStateCheck(float v) {
  JiSuanReynold(v);
  Text("   %s\n", static_cast<const char*>(m_storeGeneral["Reynold"]));
  const float X = Get_Frey();
  const int status = Get_Status(X);
  Text("   %s\n", static_cast<const char*>(m_storeGeneral["ReKD"]));
  if (status == m_nFlowState) {
    Text("   \x01" "02假定的水流状态正确。\n");
  } else {
    GetLiuTai(status);
    Text("   \x01" "06假定的水流状态不正确，%s\n", static_cast<const char*>(m_storeGeneral["LiuTai"]));
  }
}

void CDaoHongXiHydroData::OutletLevels(bool design) {
  Text("    已知：上游水位：%.3f(m)，\n", m_fUpWaterLevel);
  // The level has to be known before the bottom and the channel level are derived from it.
  JS_CKSW();
  if (!design && m_fOutletLevel > m_fDownWaterLevel) {
    Text("    \x01" "06经计算，管道出口处水位高于下游水位。管道布置不合理！请考虑重新布置。\n");
  } else {
    Text("    计算得：出口处水位=上游水位-进水口前水面降落值-水头损失=%.3f(m)。\n", m_fOutletLevel);
    if (design && m_fOutletLevel > m_fDownWaterLevel) Text("    \x01" "06注意：管道出口处水位高于下游水位。\n");
  }
  Text("    按照淹没管径要求计算出口底部高程\n");
  JS_CKDGC(m_fSize);
  Text("    出口底部高程=出口水位-管径-出口流速水头 = %.3f(m)。\n", m_fOutletBottom);
  Text("    按照管道布置推算出口处高程 = %.3f(m)。\n", m_fSketchEndY);
  // The bottom required by the hydraulics is compared with the end point of the layout sketch;
  // differences up to 1 cm pass without a note.
  if (std::fabs(m_fOutletBottom - m_fSketchEndY) > 0.01f)
    Text("    \x01" "06注意：按水头推算的高程和按管道布置推算的高程相差 = %.3f(m)。\n",
         std::fabs(m_fOutletBottom - m_fSketchEndY));
  JS_XiaZ();
  if (design) {
    Text("    出口渠道水位=出口处水位+水位壅高值 = %.3f(m)。\n", m_fOutletChannelLevel);
    if (m_fOutletChannelLevel > m_fDownWaterLevel) Text("    \x01" "06注意：出口渠道水位高于下游水位。\n");
  }
}

int CDaoHongXiHydroData::CreateJSS_Q() {
  if (!m_pRTF) return 0;
  Text("%s", kDashes);
  Text("[ 计算过程 ]\n");
  Text("%s", kDashes);
  int step = 1;
  float A = 0, P = 0;
  JiSuanAX(m_fSize, A, P);
  m_fR = A / P;
  // The regime depends on the velocity, which is unknown until Q is found, so fully rough flow is
  // assumed here and tested by FlowStateCheck at the end.
  m_nFlowState = LIUTAI_WENLIU_CUCAO;

  Text("%d、沿程阻力系数\n", step++);
  Text("\n");
  // A given friction factor is used as it stands, and the regime check at the end is then left out
  // as well.
  if (m_bCalcLambda) {
    JiSuanLambda();
    Text("   %s\n", static_cast<const char*>(m_storeGeneral["LiuTai"]));
    Text("   %s\n", static_cast<const char*>(m_storeLoss["FrictionalHeadLoss.Lambda"]));
  } else {
    Text("    已知沿程阻力系数：λ=%.5f。\n", m_fLambda);
  }
  Text("\n");
  Text("%d、局部阻力系数\n", step++);
  Text("\n");
  JSOutPutXi();
  Text("\n");
  Text("%d、计算流量\n", step++);
  Text("\n");
  float Q = 0;
  JiSuanQ(m_fR, A, Q);
  Text("   \x01" "02%s\n", static_cast<const char*>(m_storeGeneral["JiSuanQ"]));
  Text("\n");
  Text("%d、计算水头损失\n", step++);
  Text("\n");
  // The losses are taken at the velocity of the discharge just found, not at an input velocity.
  const float v = Q / A;
  Text("   管中平均流速为：v = %.3f(m/s)。\n", v);
  m_fVelocityHead = v * v / 19.6f;
  int sub = 1;
  LossSteps(v, sub);
  Text("\n");
  TransitionSteps(step);
  Text("%d、出口处水位及渠底高程的确定\n", step++);
  Text("\n");
  OutletLevels(false);
  if (m_bCalcLambda) {
    Text("\n");
    Text("%d、验算水流状态是否正确\n", step++);
    Text("\n");
    FlowStateCheck(v);
  }
  Text("\n");
  return 1;
}

int CDaoHongXiHydroData::CreateJSS_D() {
  if (!m_pRTF) return 0;
  const float savedB = m_fWidth, savedD = m_fSize;
  Text("%s", kDashes);
  Text("[ 计算过程 ]\n");
  Text("%s", kDashes);
  int step = 1;
  float s = m_fSize;
  Text("%d、根据适宜流速计算断面尺寸\n", step++);
  Text("\n");
  // From here s is the calculated size; the area, the hydraulic radius and the check of the
  // discharge all rest on it.
  JiSuanh(s);
  if (m_nSectionShape == 1)
    Text("    根据设计流量和适宜流速计算的截面高度为：%.3f(m)，宽度为：%.3f(m)。\n", s, s * m_fWidthHeightRatio);
  else
    Text("    根据设计流量和适宜流速计算的管径为：%.3f(m)。\n", s);
  Text("    实际应用时，采用比计算断面稍大一些的标准产品。\n");
  Text("\n");
  Text("%d、计算阻力系数\n", step++);
  Text("\n");
  float A = 0, P = 0;
  JiSuanAX(s, A, P);
  m_fR = A / P;
  Text("    水力半径为：%.3f(m)。\n", m_fR);
  int sub = 1;
  Text("(%d) 沿程阻力系数\n", sub++);
  if (m_bCalcLambda) {
    m_nFlowState = LIUTAI_WENLIU_CUCAO;
    JiSuanLambda();
    Text("   %s\n", static_cast<const char*>(m_storeLoss["FrictionalHeadLoss.Lambda"]));
  } else {
    Text("    已知沿程阻力系数：λ=%.5f。\n", m_fLambda);
  }
  Text("(%d) 局部阻力系数\n", sub++);
  JSOutPutXi();
  Text("\n");
  Text("%d、计算水头损失\n", step++);
  Text("\n");
  sub = 1;
  // The design takes its losses at the chosen velocity, since the section was sized for it; the
  // discharge is only recomputed afterwards as a check.
  LossSteps(m_fTrialVelocity, sub);
  Text("\n");
  TransitionSteps(step);
  Text("%d、出口处水位及渠底高程的确定\n", step++);
  Text("\n");
  OutletLevels(true);
  Text("\n");
  Text("%d、验算流量\n", step++);
  Text("\n");
  float Qc = 0;
  JiSuanQ(m_fR, A, Qc);
  // The section is accepted when the recomputed discharge is within 1 percent: for a design
  // discharge of 50 it must lie between 49.5 and 50.5.
  if (std::fabs(Qc - m_fDesignQ) < 0.01f * m_fDesignQ)
    Text("   \x01" "02%s满足要求\n", static_cast<const char*>(m_storeGeneral["JiSuanQ"]));
  else
    Text("   \x01" "06%s不满足要求\n", static_cast<const char*>(m_storeGeneral["JiSuanQ"]));
  // The regime is tested at the velocity of the recomputed discharge, which can differ from the
  // chosen one.
  const float v = Qc / A;
  m_fVelocityHead = v * v / 19.6f;
  if (m_bCalcLambda) {
    Text("\n");
    Text("%d、验算水流状态\n", step++);
    Text("\n");
    FlowStateCheck(v);
    Text("\n");
  }
  m_fWidth = savedB;
  m_fSize = savedD;
  return 1;
}

int CDaoHongXiHydroData::JiSuan() {
  if (!CheckData()) return -1;
  // Each calculation starts from empty report stores, so no sentence of an
  // earlier calculation can stand in for one this calculation does not write.
  m_storeGeneral.Clear();
  m_storeLoss.Clear();
  // Must follow the clearing, because it stores the flow-state sentence, and precede the books,
  // which read its lengths, transition levels and head difference.
  IniData();
  const int written = m_nTarget == 0 ? CreateJSS_Q() : CreateJSS_D();
  // The drawing is attempted even when the book was not written; success needs both.
  const int drawn = DrawHeadLine();
  return written && drawn == 1 ? 1 : 0;
}
