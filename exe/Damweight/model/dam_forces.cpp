// The action table of a load combination, the section totals, the stresses on
// horizontal sections and the stress-grid file.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "dam_data.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"

namespace {
constexpr double kPi = 3.141592653589793;
}

// ---- input check ---------------------------------------------------------------------

int CDamData::CheckInput(std::string& message) {
  message.clear();
  if (!CheckLayers(message)) return 0;
  CalcLayerGeometry();
  auto fail = [&](const char* text) {
    message = text;
    return 0;
  };
  for (const CDamLayer& l : m_arrLayers)
    if (!(l.m_fThick >= 0)) return fail("坝体分层厚度不能是负值!");
  if (!(m_fGridHeight > 0)) return fail("应力计算的网格高度必须大于0!");
  if (!(m_fGridWidth > 0)) return fail("应力计算的网格宽度必须大于0!");
  if (m_nGridMaxRows < 1) return fail("应力计算的最大网格行数不能小于1!");
  if (m_bSeismic) {
    if (!(m_fSeismicLayerThickness > 0)) return fail("计算动态分布系数的分层厚度必须大于0!");
    if (m_nSeismicMaxLayers < 1) return fail("计算动态分布系数的最大分层数不能小于1!");
  }
  if (m_bSilt && !(m_fSiltThickness >= 0)) return fail("淤沙厚度不能是负值!");
  for (int k = 0; k < 9; ++k)
    for (float d : m_arrCheckSections[k])
      if (!CheckSectionHeight(d)) return fail("计算截面的深度必须在0和坝体高度之间!");
  // Faces that cross leave sections of negative length below them.
  for (const CDamLayer& l : m_arrLayers)
    if (l.m_fXDownBottom - l.m_fXUpBottom < 0.001f || l.m_fXDownTop - l.m_fXUpTop < -0.0001f)
      return fail("坝体上下游坝面相交,坝体断面不成立!");
  for (const CDamLoadCombination& c : m_arrCombinations) {
    // The checks divide by these: none may be zero or negative.
    const bool bad = m_nCode == 1 ? !(c.m_fCheckCoef[1] > 0)
                                  : !(c.m_fCheckCoef[0] > 0 && c.m_fCheckCoef[1] > 0 && c.m_fCheckCoef[2] > 0 &&
                                      c.m_fCheckCoef[3] > 0);
    if (bad) {
      message = "荷载组合\"" + c.m_szName +
                (m_nCode == 1 ? "\"的砼抗压安全系数必须大于0!" : "\"的结构系数必须大于0!");
      return 0;
    }
  }
  if (m_nCode != 1) {
    for (int i = 0; i < 4; ++i)
      if (!(m_fMatFactorFriction[i] > 0 && m_fMatFactorCohesion[i] > 0)) return fail("材料性能分项系数必须大于0!");
    if (!(m_fMatFactorConcreteCompressive > 0 && m_fMatFactorConcreteTensile > 0 && m_fMatFactorRockCompressive > 0))
      return fail("材料性能分项系数必须大于0!");
  }
  for (int side = 0; side < 2; ++side)
    if (m_nAtRestMethod[side] == 0 && !(m_fPoisson[side] >= 0 && m_fPoisson[side] < 0.5f))
      return fail("土的泊松比必须在0和0.5之间!");
  if (!CheckWaterLevels(message) || !CheckSilt(message) || !CheckSoilLayers(message) || !CheckDrains(message))
    return 0;
  return 1;
}

// A drain outside the base, or a seepage coefficient outside 0..1, would give
// an uplift no dam can have (a drain beyond the toe raised it above that of no
// drain at all): refused with the field named.
int CDamData::CheckDrains(std::string& message) const {
  char buf[200];
  auto coefficient = [&](bool used, float v, const char* name) {
    if (!used || (v >= 0 && v <= 1)) return true;
    std::snprintf(buf, sizeof buf, "%s必须在0和1之间! (%s=%.3f)", name, name, v);
    message = buf;
    return false;
  };
  const bool curtain = m_bCurtainDrain != 0, pumped = curtain && m_bPumpedDrain != 0;
  if (!coefficient(curtain && !pumped, m_fSeepageCoef, "渗透压力系数α") ||
      !coefficient(pumped, m_fMainUpliftCoef, "主扬压力系数α1") ||
      !coefficient(pumped, m_fResidualUpliftCoef, "残余扬压力系数α2") ||
      !coefficient(m_bDrainPipe != 0, m_fPipeSeepageCoef, "坝内渗透压力系数α3"))
    return 0;
  if (m_arrLayers.empty()) return 1;
  // The base drains are measured from the heel along the base.
  const CDamLayer& bottom = m_arrLayers.back();
  const float width = bottom.m_fXDownBottom - bottom.m_fXUpBottom;
  auto inBase = [&](bool used, float v, const char* name) {
    if (!used || (v >= 0 && v < width)) return true;
    std::snprintf(buf, sizeof buf, "%s必须在坝基面内,即在0和坝底宽度%.3fm之间! (%s=%.3fm)", name, width, name, v);
    message = buf;
    return false;
  };
  if (!inBase(curtain, m_fMainDrainPos, "排水孔位置d") || !inBase(pumped, m_fAuxDrainPos1, "副排水孔位置d1") ||
      !inBase(pumped, m_fAuxDrainPos2, "副排水孔位置d2"))
    return 0;
  // The residual uplift runs from the main drains to the toe: a secondary
  // drain upstream of the main ones would fold its diagram back over the
  // main uplift.
  auto behindMain = [&](float v, const char* name) {
    if (!pumped || v >= m_fMainDrainPos) return true;
    std::snprintf(buf, sizeof buf, "%s必须在主排水孔之后,即在排水孔位置d=%.3fm和坝底宽度%.3fm之间! (%s=%.3fm)", name,
                  m_fMainDrainPos, width, name, v);
    message = buf;
    return false;
  };
  if (!behindMain(m_fAuxDrainPos1, "副排水孔位置d1") || !behindMain(m_fAuxDrainPos2, "副排水孔位置d2")) return 0;
  // The drain pipes are measured from the upstream point of the crest; they
  // must pass through the dam somewhere above its base.
  if (m_bDrainPipe) {
    float lo = bottom.m_fXUpBottom, hi = bottom.m_fXDownBottom;
    for (const CDamLayer& l : m_arrLayers) {
      lo = std::min({lo, l.m_fXUpTop, l.m_fXUpBottom});
      hi = std::max({hi, l.m_fXDownTop, l.m_fXDownBottom});
    }
    if (!(m_fDrainPipePos > lo && m_fDrainPipePos < hi)) {
      std::snprintf(buf, sizeof buf, "坝内排水管位置d3必须在坝体断面内,即在%.3fm和%.3fm之间! (d3=%.3fm)", lo, hi,
                    m_fDrainPipePos);
      message = buf;
      return 0;
    }
  }
  return 1;
}

int CDamData::CheckWaterLevels(std::string& message) {
  const float crest = m_fCrestElev, base = m_fCrestElev - m_fDamHeight;
  static const char* const names[4] = {"正常蓄水位", "设计洪水位", "校核洪水位", "冬季库水位"};
  for (int c = 0; c < 4; ++c) {
    const float up = m_fWaterLevel[c][0], down = m_fWaterLevel[c][1];
    const std::string n = names[c];
    if (up > crest) return message = n + "不能高于坝面!", 0;
    if (up + 0.001f < base) return message = n + "不能低于坝基标高!", 0;
    if (down > up) return message = n + "下游水位不能高于" + n + "!", 0;
    if (down + 0.001f < base) return message = n + "的下游水位不能低于坝基标高!", 0;
    if (c == 1 && up + 0.001f < m_fWaterLevel[0][0]) {
      message = "注意：设计洪水位低于正常蓄水位";
      AfxMessageBox(message.c_str(), MB_OK | MB_ICONQUESTION);
    }
    if (c == 2 && up + 0.001f < m_fWaterLevel[1][0]) return message = "校核洪水位为何低于设计洪水位?", 0;
    if (c == 3 && up - 0.001f > m_fWaterLevel[0][0]) return message = "冬季库水位为何高于正常蓄水位?", 0;
  }
  return 1;
}

int CDamData::CheckSilt(std::string& message) {
  if (!m_bSilt) return 1;
  const float base = m_fCrestElev - m_fDamHeight, bottom = m_fSiltTopElev - m_fSiltThickness;
  if (base > bottom) return message = "淤沙下表面的标高低于坝底标高!", 0;
  if (!m_bFill[0] && !FloatEqualRel(bottom, base, 3))
    return message = "上游淤沙下面没有土层,淤沙下表面标高高于坝底标高", 0;
  if (m_bFill[0] && !FloatEqualRel(bottom, m_fFillTopElev[0], 3))
    return message = "上游淤沙下面有土层,淤沙下表面标高应于土层上表面标高一致", 0;
  return 1;
}

int CDamData::CheckSoilLayers(std::string& message) {
  const float base = m_fCrestElev - m_fDamHeight;
  if (m_bFill[0]) {
    if (!FloatEqualRel(m_fFillTopElev[0] - m_fFillThickness[0], base, 3))
      return message = "上游土层下表面的标高要与坝底标高一致!", 0;
    if (m_bSilt && !FloatEqualRel(m_fSiltTopElev - m_fSiltThickness, m_fFillTopElev[0], 3))
      return message = "上游淤沙下面有土层,淤沙下表面标高应于土层上表面标高一致", 0;
  }
  if (m_bFill[1] && !FloatEqualRel(m_fFillTopElev[1] - m_fFillThickness[1], base, 3))
    return message = "下游土层下表面的标高要与坝底标高一致!", 0;
  return 1;
}

// ---- action table --------------------------------------------------------------------

void CDamData::CombineActions(int combination, float fH) {
  m_nActions = 0;
  m_bWeightOn = m_bEquipmentOn = m_bExtraLoadOn = m_bHydrostaticOn = m_bUpliftOn = m_bSiltOn = m_bWaveOn =
      m_bIceOn = m_bEarthOn = m_bSeismicInertiaOn = m_bHydrodynamicOn = m_bSeismicEarthOn = 0;
  m_nFirstSeismicAction = -1;
  for (CDamForce& f : m_pActions) f = CDamForce();
  if (combination < 0 || combination >= static_cast<int>(m_arrCombinations.size())) {
    m_nActions = 2;
    return;
  }
  const int* sw = m_arrCombinations[static_cast<size_t>(combination)].m_nSwitch;
  int n = 0;
  auto add = [&](int action, int factor) {
    if (n >= 20) return;
    CDamForce& f = m_pActions[n++];
    f.m_strName = PadActionName(G_strActionNames[action]);
    f.m_pFunc = G_ActionForceFuncs[action];
    f.m_fFactor = m_pActionFactors[factor];
  };
  if (sw[0] == 1) {
    add(0, 0);
    m_bWeightOn = 1;
  }
  if (sw[1] == 1) {
    add(1, m_bEquipmentUnfavourable == 1 ? 1 : 2);
    m_bEquipmentOn = 1;
  }
  if (sw[2] == 1) {
    add(2, 3);
    m_bExtraLoadOn = 1;
  }
  if (sw[3]) {
    add(3, 4);
    add(4, 4);
    m_bHydrostaticOn = 1;
  }
  if (sw[4] >= 0 && sw[4] <= 3) m_nWaterCase = sw[4];
  if (sw[5]) {
    m_bUpliftOn = 1;
    // The table counts a section as the base to three digits; the uplift
    // diagrams keep their own, finer test.
    const bool base = FloatEqualRel(fH, m_fDamHeight, 3) != 0;
    if (base && m_bPumpedDrain) {
      add(7, 7);
      add(8, 8);
    } else if (base) {
      add(5, 5);
      add(6, 6);
    } else if (fH < m_fDamHeight) {
      add(5, 9);
      add(6, 10);
    }
  }
  if (sw[6]) {
    add(9, 11);
    m_bSiltOn = 1;
  }
  if (sw[7]) {
    add(10, 12);
    m_bWaveOn = 1;
    if (sw[7] == 1) m_fWindSpeed = m_fWindSpeed50;
    if (sw[7] == 2) m_fWindSpeed = m_fWindSpeedMean;
  }
  if (sw[8] && m_nIceKind >= 0 && m_nIceKind <= 2) {
    if (m_nIceKind == 2)
      add(12, 14);
    else
      add(11, 13);
    m_bIceOn = 1;
  }
  if (sw[9]) {
    add(13, 15);
    add(14, 15);
    m_bEarthOn = 1;
  }
  if (m_bSeismic) {
    auto seismic = [&](int action) {
      if (m_nFirstSeismicAction == -1) m_nFirstSeismicAction = n;
      add(action, 16);
    };
    if (sw[10]) {
      m_bSeismicInertiaOn = 1;
      seismic(15);
    }
    if (sw[11]) {
      m_bHydrodynamicOn = 1;
      seismic(16);
    }
    if (sw[12]) {
      m_bSeismicEarthOn = 1;
      seismic(18);
    }
    if (sw[12] && m_bFill[1] && m_nDownSeismicEarth == 1) seismic(19);
  }
  m_nActions = n + 2;
}

void CDamData::ClearCheckResult(int /*kind*/) { m_bEquipmentUnfavourable = 0; }

int CDamData::CountSelectedCombinations(int kind) const {
  if (kind < 0 || kind > 8) return 0;
  int n = 0;
  for (const CDamLoadCombination& c : m_arrCombinations)
    if (c.m_nCheck[kind]) ++n;
  return n;
}

void CDamData::SetReportIndent(int n) {
  if (m_pReport) m_pReport->SetCurLeftMargin(4 * std::max(n, 0));
}

void DamBook(CDamData& d, int level, const char* fmt, ...) {
  if (!d.m_pReport) return;
  d.SetReportIndent(level);
  char buf[1024];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  d.m_pReport->InsertText("%s", buf);
}

void DamBlankLine(CDamData& d) {
  if (d.m_pReport) d.m_pReport->InsertText("\n");
}

int CDamData::CheckCombinationsSelected(int indent, int kind) {
  if (!m_pReport || kind < 0 || kind > 8) return 0;
  const int n = CountSelectedCombinations(kind);
  if (n == 0)
    DamBook(*this, indent, " %s%s\n", m_strMarks[0].c_str(), "用户没有选择需要计算的荷载组合!不能进行计算!\n");
  return n;
}

void CDamData::WriteForceTable(int indent) {
  if (!m_pReport) return;
  const std::string dash(67, '-');
  DamBook(*this, indent, "作用力名称              水平力(kN)       竖向力(kN)      弯矩(kN*m)\n");
  DamBook(*this, indent, "%s\n", dash.c_str());
  const int n = std::max(m_nActions - 2, 0);
  for (int i = 0; i < n; ++i) {
    const CDamForce& f = m_pActions[i];
    DamBook(*this, indent, "%s    %+12.3e    %+12.3e    %+12.3e\n", f.m_strName.c_str(), f.Fx, f.Fy, f.M);
  }
  DamBook(*this, indent, "%s\n", dash.c_str());
  const CDamForce& t = m_pActions[n];
  DamBook(*this, indent, "%s    %+12.3e    %+12.3e    %+12.3e\n", t.m_strName.c_str(), t.Fx, t.Fy, t.M);
}

// ---- section forces --------------------------------------------------------------------

int CDamData::GetZuoYongLi_Sect() {
  CalcLayerGeometry();
  GetJingShuiYL_Sect();
  GetYuShaYL_Sect();
  GetLangYL_Sect();
  GetTuYaLi_Sect();
  GetDiZhenHZ_DSYL_Sect();
  GetDiZhenHZ_DTYL_Sect();
  return 1;
}

int CDamData::GetZuoYongLiEx(int applyFactors, float fH, float& x0, float& y0, float& Fx, float& Fy, float& M,
                             float& FxR, float& FyR, float& MR) {
  x0 = y0 = Fx = Fy = M = FxR = FyR = MR = 0;
  CalcLayerGeometry();
  float T, m1, m2;
  GetSectionGeometry(fH, x0, y0, T, m1, m2);
  const int n = std::clamp(m_nActions - 2, 0, 20);
  CDamForce& total = m_pActions[n];
  total.Fx = total.Fy = total.M = 0;
  for (int i = 0; i < n; ++i) {
    CDamForce& f = m_pActions[i];
    f.fH = fH;
    if (!f.m_pFunc) continue;
    (this->*f.m_pFunc)(fH, f.x, f.y, f.Fx, f.Fy, f.M);
    f.MoveRefPoint(x0, y0);
    if (applyFactors) f.ApplyFactor();
    total.Fx += f.Fx;
    total.Fy += f.Fy;
    total.M += f.M;
  }
  total.m_strName = PadActionName("总计");
  total.x = x0;
  total.y = y0;
  if (m_nFirstSeismicAction != -1) {
    CDamForce& rev = m_pActions[n + 1];
    rev = total;
    for (int i = m_nFirstSeismicAction; i < n; ++i) {
      const CDamForce& f = m_pActions[i];
      rev.Fx -= 2 * f.Fx;
      rev.Fy -= 2 * f.Fy;
      rev.M -= 2 * f.M;
    }
    total.m_strName = PadActionName("总计", 18);
    rev.m_strName = total.m_strName;
    rev.x = x0;
    rev.y = y0;
  }
  Fx = total.Fx;
  Fy = total.Fy;
  M = total.M;
  const CDamForce& rev = m_pActions[n + 1];
  FxR = rev.Fx;
  FyR = rev.Fy;
  MR = rev.M;
  return 1;
}

// ---- stresses --------------------------------------------------------------------------


namespace {
// The factor the current table gives an action; 1 when it has no row.
float RowFactor(const CDamData& d, DamActionFunc f) {
  for (int i = 0; i < d.m_nActions - 2 && i < 20; ++i)
    if (d.m_pActions[i].m_pFunc == f) return d.m_pActions[i].m_fFactor;
  return 1.0f;
}

// The factor of a seismic row: the downstream fill's seismic row shares its
// routine with the static row before it.
float SeismicRowFactor(const CDamData& d, DamActionFunc f) {
  if (d.m_nFirstSeismicAction < 0) return 1.0f;
  for (int i = d.m_nFirstSeismicAction; i < d.m_nActions - 2 && i < 20; ++i)
    if (d.m_pActions[i].m_pFunc == f) return d.m_pActions[i].m_fFactor;
  return 1.0f;
}
}  // namespace

namespace {
// A face figure's intensity at an elevation; 0 outside the figure, which is
// open at its top so that a section at the water surface carries nothing.
float FigureAt(int n, const float* y, const float* p, float elev) {
  if (n < 2 || !ValueInRange(y[0], y[n - 1], elev, 1)) return 0;
  float v = 0;
  GetPolylineXAtY(n, y, p, elev, v);
  return v;
}

// A load given by its horizontal intensity ph (kPa per metre of height) and
// the vertical force fv it puts on a metre of height (kPa, downward; pv·s for
// a vertical intensity pv on the horizontal projection), resolved on a face of
// slope s into the pressure normal to it and the traction along it, positive
// down the face.
void SplitOnFace(float s, float ph, float fv, float& p, float& t) {
  const float k = 1 + s * s;
  p = (ph + fv * s) / k;
  t = (fv - ph * s) / k;
}
}  // namespace

namespace {
// The slopes of the two faces at a section, taken positive where the face
// leans away from the dam: the upstream face leaning upstream, the
// downstream face leaning downstream.
bool FaceSlopes(const CDamData& d, float fH, float& su, float& sd) {
  float x0, y0, B, m1, m2;
  su = sd = 0;
  if (!d.GetSectionGeometry(fH, x0, y0, B, m1, m2)) return false;
  su = m1;
  sd = -m2;
  return true;
}

void ZeroFace(float& pu, float& pd, float& tu, float& td) { pu = pd = tu = td = 0; }
}  // namespace

int CDamData::NoFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const {
  ZeroFace(pu, pd, tu, td);
  return CheckSectionHeight(fH);
}

// A section at or above the water surface gets nothing: the figures are
// open at their tops.
int CDamData::GetHydrostaticFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const {
  ZeroFace(pu, pd, tu, td);
  if (!m_bHydrostaticOn) return 1;
  const float elev = m_fCrestElev - fH;
  pu = RowFactor(*this, &CDamData::HydrostaticActionUp) * FigureAt(2, m_HydroFigY[0], m_HydroFigP[0], elev);
  pd = RowFactor(*this, &CDamData::HydrostaticActionDown) * FigureAt(2, m_HydroFigY[1], m_HydroFigP[1], elev);
  return 1;
}

int CDamData::GetSiltFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const {
  ZeroFace(pu, pd, tu, td);
  if (!CheckSectionHeight(fH)) return 0;
  if (!m_bSiltOn) return 1;
  float su, sd;
  FaceSlopes(*this, fH, su, sd);
  const float elev = m_fCrestElev - fH, f = RowFactor(*this, &CDamData::SiltAction);
  SplitOnFace(su, FigureAt(3, m_SiltFigY[0], m_SiltFigPx[0], elev),
              FigureAt(3, m_SiltFigY[0], m_SiltFigPy[0], elev) * su, pu, tu);
  pu *= f;
  tu *= f;
  return 1;
}

int CDamData::GetWaveFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const {
  ZeroFace(pu, pd, tu, td);
  if (!CheckSectionHeight(fH)) return 0;
  if (!m_bWaveOn) return 1;
  pu = RowFactor(*this, &CDamData::GetLangYL) * FigureAt(4, m_WaveFigY, m_WaveFigP, m_fCrestElev - fH);
  return 1;
}

namespace {
// A fill's figure on a face of slope s, its horizontal pressure and its
// vertical stress on the face's horizontal projection.
void FillOnFace(float s, const float* y, const float* px, const float* py, float elev, float& p, float& t) {
  SplitOnFace(s, FigureAt(3, y, px, elev), FigureAt(3, y, py, elev) * s, p, t);
}
}  // namespace

int CDamData::GetEarthFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const {
  ZeroFace(pu, pd, tu, td);
  if (!CheckSectionHeight(fH)) return 0;
  if (!m_bEarthOn) return 1;
  float su, sd;
  FaceSlopes(*this, fH, su, sd);
  const float elev = m_fCrestElev - fH;
  if (m_bFill[0]) {
    FillOnFace(su, m_EarthFigY[0], m_EarthFigPx[0], m_EarthFigPy[0], elev, pu, tu);
    const float f = RowFactor(*this, &CDamData::EarthActionUp);
    pu *= f;
    tu *= f;
  }
  if (m_bFill[1]) {
    FillOnFace(sd, m_EarthFigY[1], m_EarthFigPx[1], m_EarthFigPy[1], elev, pd, td);
    const float f = RowFactor(*this, &CDamData::EarthActionDown);
    pd *= f;
    td *= f;
  }
  return 1;
}

int CDamData::GetSeismicWaterFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const {
  ZeroFace(pu, pd, tu, td);
  if (!CheckSectionHeight(fH)) return 0;
  if (!m_bHydrodynamicOn) return 1;
  pu = RowFactor(*this, &CDamData::HydrodynamicActionUp) *
       FigureAt(11, m_HydroDynFigY, m_HydroDynFigP, m_fCrestElev - fH);
  return 1;
}

// The dynamic pressure of the upstream fill leans by the face angle and the
// wall friction, as its action takes it. The downstream fill's seismic
// figure is its static one when that stands for it (zeros otherwise), and its
// row adds to the totals besides the static row: the face takes it as often.
int CDamData::GetSeismicEarthFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const {
  ZeroFace(pu, pd, tu, td);
  if (!CheckSectionHeight(fH)) return 0;
  if (!m_bSeismicEarthOn) return 1;
  float su, sd;
  FaceSlopes(*this, fH, su, sd);
  const float elev = m_fCrestElev - fH;
  if (m_bFill[1]) {
    FillOnFace(sd, m_SeismicEarthFigY[1], m_SeismicEarthFigPx[1], m_SeismicEarthFigPy[1], elev, pd, td);
    const float f = SeismicRowFactor(*this, &CDamData::EarthActionDown);
    pd *= f;
    td *= f;
  }
  float Ce, psi1, theta;
  if (!m_bFill[0] || !SeismicEarthCoefficient(Ce, psi1, theta)) return 1;
  const double a = psi1 + m_fFillDelta[0] * kPi / 180.0;
  const float pe = FigureAt(3, m_SeismicEarthFigY[0], m_SeismicEarthFigPx[0], elev);
  SplitOnFace(su, static_cast<float>(pe * std::cos(a)), static_cast<float>(pe * std::sin(a)), pu, tu);
  const float f = RowFactor(*this, &CDamData::SeismicEarthActionUp);
  pu *= f;
  tu *= f;
  return 1;
}

int CDamData::SumFacePressures(float fH, float& pu, float& pd, float& tu, float& td) const {
  ZeroFace(pu, pd, tu, td);
  float x0, y0, B, m1, m2;
  if (!GetSectionGeometry(fH, x0, y0, B, m1, m2)) return 0;
  using FaceFunc = int (CDamData::*)(float, float&, float&, float&, float&) const;
  // One slot per action, in the order of the action kinds; the weights, the
  // uplift, the ice and the inertia put nothing on the faces (the uplift
  // enters through the water at the section's ends).
  static const FaceFunc slots[12] = {
      &CDamData::NoFacePressure,       &CDamData::NoFacePressure,
      &CDamData::NoFacePressure,       &CDamData::GetHydrostaticFacePressure,
      &CDamData::NoFacePressure,       &CDamData::GetSiltFacePressure,
      &CDamData::GetWaveFacePressure,  &CDamData::NoFacePressure,
      &CDamData::GetEarthFacePressure, &CDamData::NoFacePressure,
      &CDamData::GetSeismicWaterFacePressure, &CDamData::GetSeismicEarthFacePressure};
  for (FaceFunc f : slots) {
    float a, b, c, e;
    (this->*f)(fH, a, b, c, e);
    pu += a;
    pd += b;
    tu += c;
    td += e;
  }
  return 1;
}

int CDamData::GetEndWaterPressures(float fH, float& uu, float& ud) const {
  uu = ud = 0;
  if (!CheckSectionHeight(fH)) return 0;
  const float y = m_fCrestElev - fH;
  float* out[2] = {&uu, &ud};
  for (int side = 0; side < 2; ++side) {
    float g, level, bottom;
    GetWaterDepths(side, g, level, bottom);
    float u = y < level ? (level - y) * g : 0.0f;
    if (y <= bottom) u = (level - bottom) * g;
    *out[side] = u;
  }
  return 1;
}

int CDamData::GetEdgeStresses(float fH, float /*x0*/, float /*y0*/, float T, float m1, float m2, float /*SH*/,
                              float SV, float SM, float& sxu, float& syu, float& tu, float& sxd, float& syd,
                              float& td) const {
  sxu = syu = tu = sxd = syd = td = 0;
  if (!CheckSectionHeight(fH) || !(T > 0)) return 0;
  syu = SV / T + 6 * SM / (T * T);
  syd = SV / T - 6 * SM / (T * T);
  float pu, pd, qu, qd;
  SumFacePressures(fH, pu, pd, qu, qd);
  // The water inside the dam at a face is the water outside it.
  float uu = 0, ud = 0;
  if (m_bUpliftOn) GetEndWaterPressures(fH, uu, ud);
  // Equilibrium of the small wedge at either face, its tractions included.
  tu = (pu - uu - syu) * m1 + qu;
  td = -m2 * (syd - pd + ud) - qd;
  sxu = (pu - uu) - (tu + qu) * m1;
  sxd = (pd - ud) - m2 * td + m2 * qd;
  return 1;
}

// The dynamic distribution factor of the inertia at depth fH: the table runs
// from the crest down, so it is held at its ends and read between them.
float CDamData::InertiaFactorAt(float fH) const {
  const int n = std::min<int>(m_nSeismicSlices, static_cast<int>(m_pSliceElev.size()));
  if (n <= 0 || static_cast<int>(m_pSliceAlpha.size()) < n) return 0;
  std::vector<float> depth(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) depth[static_cast<size_t>(i)] = m_fCrestElev - m_pSliceElev[static_cast<size_t>(i)];
  if (!FloatGreaterRel(fH, depth.front(), 4)) return m_pSliceAlpha.front();
  if (!FloatLessRel(fH, depth.back(), 4)) return m_pSliceAlpha[static_cast<size_t>(n - 1)];
  float a = 0;
  GetPolylineXAtY(n, depth.data(), m_pSliceAlpha.data(), fH, a);
  return a;
}

int CDamData::GetStressField(float fH, float x0, float /*y0*/, float T, float m1, float md, float SH, float SV,
                             float SM, float /*sxu*/, float /*syu*/, float tu, float sxd, float /*syd*/, float td,
                             float x, float y, float& sx, float& sy, float& t) const {
  sx = sy = t = 0;
  if (!CheckSectionHeight(fH) || !(T > 0)) return 0;
  const float B = T, P = SH, W = SV, M = SM;
  const float m = B / 2 + x0 - x;  // from the downstream end
  const float a0 = W / B - 6 * M / (B * B), b0 = 12 * M / (B * B * B);
  sy = a0 + b0 * m;
  const float c0 = td, c1 = -(6 * P / B + 2 * tu + 4 * td) / B, c2 = (6 * P / B + 3 * tu + 3 * td) / (B * B);
  t = c0 + c1 * m + c2 * m * m;
  const float gc = m_bWeightOn ? m_fConcreteGamma : 0.0f;
  // The water's weight rests on a sloping face only where the water stands
  // above the section; taken on a dry face it bends σx off the exact linear
  // solution of a triangular dam under a full pool.
  float gw = 0, gwu = 0, gwd = 0, up, bu, down, bd, g1;
  if (m_bHydrostaticOn) {
    GetWaterDepths(0, gw, up, bu);
    GetWaterDepths(1, g1, down, bd);
    if (up > y) gwu = gw;
    if (down > y) gwd = gw;
  }
  float k = 0;
  if (m_bSeismicInertiaOn) k = m_fSeismicAccel * m_fSeismicReduction * InertiaFactorAt(fH);
  float pu, pd, qu, qd;
  SumFacePressures(fH, pu, pd, qu, qd);
  const float dp = pd - pu;
  const float s = m1 + md;
  const float a5 = (c1 - b0 * md + gc - gwd) * md;
  const float a6 = m1 * (-c1 + b0 * md - gc + gwu - 2 * B * c2 - s * b0);
  const float d0 = sxd;
  const float d1 = c1 * md + a5 - k * m_fConcreteGamma;
  const float d2 = c2 * md + (1 / (2 * B)) * (-4 * a5 - 2 * a6 + 4 * B * s * c2 + 2 * s * c1 - 6 * dp / B -
                                              6 * s * tu / B);
  const float d3 = (1 / (3 * B * B)) * (3 * a5 + 3 * a6 - 6 * B * s * c2 - 3 * s * c1 + 6 * dp / B + 6 * s * tu / B);
  sx = d0 + d1 * m + d2 * m * m + d3 * m * m * m;
  float dsx, dsy, dt;
  GetUpliftStressCorrection(x, y, dsx, dsy, dt);
  // The downstream end's own values already hold the water there (the edge
  // stresses take it off): the correction is counted from that end, or the
  // tailwater would come off twice.
  float esx, esy, et;
  GetUpliftStressCorrection(x0 + B / 2, y, esx, esy, et);
  sx += dsx - esx;
  sy += dsy - esy;
  t += dt - et;
  return 1;
}

// ---- water inside the dam ------------------------------------------------------------

namespace {
struct UpliftFrame {
  float x0 = 0, B = 0, m1 = 0, m2 = 0, xu = 0, xd = 0, hu = 0, hd = 0, gw = 0, tailLevel = 0;
};

UpliftFrame FrameAt(const CDamData& d, float y) {
  UpliftFrame f;
  float y0;
  d.GetSectionGeometry(d.m_fCrestElev - y, f.x0, y0, f.B, f.m1, f.m2);
  f.xu = f.x0 - f.B / 2;
  f.xd = f.x0 + f.B / 2;
  float g1, up, bu, down, bd;
  d.GetWaterDepths(0, f.gw, up, bu);
  d.GetWaterDepths(1, g1, down, bd);
  f.hu = std::max(up - y, 0.0f);
  f.hd = std::max(down - y, 0.0f);
  f.tailLevel = down;
  return f;
}
}  // namespace

int CDamData::GetUpliftStressCorrection(float x, float y, float& dsx, float& dsy, float& dt) const {
  dsx = dsy = dt = 0;
  const float fH = m_fCrestElev - y;
  if (!CheckSectionHeight(fH)) return 0;
  if (!m_bUpliftOn) return 1;
  if (FloatEqualRel(fH - m_fDamHeight, 0, 3) && m_bCurtainDrain && m_bPumpedDrain)
    return GetUpliftCorrectionPumped(x, y, dsx, dsy, dt);
  return GetUpliftCorrectionDrained(x, y, dsx, dsy, dt);
}

int CDamData::GetUpliftCorrectionDrained(float x, float y, float& dsx, float& dsy, float& dt) const {
  dsx = dsy = dt = 0;
  const UpliftFrame f = FrameAt(*this, y);
  const float fH = m_fCrestElev - y;
  float ar = 1, xdr = f.xu;
  bool drain = false;
  if (FloatEqualRel(fH, m_fDamHeight, 4)) {
    if (m_bCurtainDrain && !m_arrLayers.empty()) {
      ar = m_fSeepageCoef;
      xdr = m_arrLayers.back().m_fXUpBottom + m_fMainDrainPos;
      drain = true;
    }
  } else if (m_bDrainPipe) {
    ar = m_fPipeSeepageCoef;
    xdr = m_fDrainPipePos;
    drain = true;
  }
  // A drain upstream of the section's upstream end is not in the section:
  // the section is undrained.
  float dist = xdr - f.xu;
  if (dist < 0 || !drain) {
    dist = 0;
    ar = 1;
  }
  xdr = f.xu + dist;
  const float hdr = (f.hu - f.hd) * ar + f.hd;
  const float tt = FloatEqualRel(xdr, f.xd, 4) ? 0.5f : (f.xu - f.xd) / (xdr - f.xd);
  const float pext = hdr * tt + (1 - tt) * f.hd;
  float a, b, c;
  AddLinearUpliftEffect(x, y, pext, f.hd, a, b, c);
  dsx += a, dsy += b, dt += c;
  AddTriangularUpliftEffect(x, y, f.xu, f.hu - pext, xdr, 0, a, b, c);
  dsx += a, dsy += b, dt += c;
  return 1;
}

int CDamData::GetUpliftCorrectionPumped(float x, float y, float& dsx, float& dsy, float& dt) const {
  dsx = dsy = dt = 0;
  if (std::fabs(m_fCrestElev - y - m_fDamHeight) > 0.001f) return 0;
  const UpliftFrame f = FrameAt(*this, y);
  const float a1 = m_fMainUpliftCoef, a2 = m_fResidualUpliftCoef;
  const float xm = f.xu + m_fMainDrainPos, xs1 = f.xu + m_fAuxDrainPos1, xs2 = f.xu + m_fAuxDrainPos2;
  float a, b, c;
  AddLinearUpliftEffect(x, y, a2 * f.hd, a2 * f.hd, a, b, c);
  dsx += a, dsy += b, dt += c;
  AddTriangularUpliftEffect(x, y, f.xu, f.hu - a2 * f.hd, xm, a1 * f.hu - a2 * f.hd, a, b, c);
  dsx += a, dsy += b, dt += c;
  AddUpliftSegmentEffect(x, y, xm, a1 * f.hu - a2 * f.hd, xs1, 0, a, b, c);
  dsx += a, dsy += b, dt += c;
  AddUpliftSegmentEffect(x, y, xs2, 0, f.xd, f.hd - a2 * f.hd, a, b, c);
  dsx += a, dsy += b, dt += c;
  return 1;
}

int CDamData::AddLinearUpliftEffect(float x, float y, float qu, float qd, float& dsx, float& dsy,
                                    float& dt) const {
  dsx = dsy = dt = 0;
  const UpliftFrame f = FrameAt(*this, y);
  const float tt = FloatEqualRel(f.B, 0, 4) ? 0.5f : (f.B / 2 + f.x0 - x) / f.B;
  dsx = -f.gw * (tt * qu + (1 - tt) * qd);
  return 1;
}

int CDamData::AddTriangularUpliftEffect(float x, float y, float x1, float p1, float x2, float p2, float& dsx,
                                        float& dsy, float& dt) const {
  dsx = dsy = dt = 0;
  const UpliftFrame f = FrameAt(*this, y);
  if (FloatEqualRel(x1, x2, 5) || (FloatEqualRel(f.hu, 0, 4) && FloatEqualRel(f.hd, 0, 4))) return 1;
  const int tail = f.tailLevel > y ? 1 : 0;
  const float B = f.B, m1 = f.m1, m2 = f.m2, gw = f.gw;
  const float F = (x2 - x1) / B;
  const float Bm = m2 + (m1 - m2) * F;
  const float D0 = p1 - p2;
  const float t = std::max(x2 - x, 0.0f);
  const float e1 = D0 * gw * Bm / (F * B);
  const float e2 = tail ? -D0 * gw * (m1 - m2) / (2 * F * B * B) : 0.0f;
  const float e4 = D0 * gw * (Bm * Bm - 1) / (F * B);
  const float e5 = tail ? -D0 * gw * (m1 - m2) * Bm / (F * B * B) : 0.0f;
  // Every term is the head's integral over a slope that runs from Bm by
  // (m1 − m2)/B a metre; the cube's term is that rate squared over three.
  // Over B² alone it would grow with the section's width and, under pumping,
  // turn the water inside the dam into a compression.
  const float e6 = tail ? D0 * gw * (m1 - m2) * (m1 - m2) / (3 * F * B * B * B) : 0.0f;
  dsx += e4 * t + e5 * t * t + e6 * t * t * t;
  dt += e1 * t + e2 * t * t;
  const float D = FloatEqualRel(f.hu - f.hd, 0, 4) ? 0.0f : p2 / (f.hu - f.hd);
  const float f0 = gw * p2 * Bm;
  const float f1 = tail ? 0.0f : gw * D;
  const float f3 = gw * p2 * (Bm * Bm - 1);
  const float f4 = tail ? 0.0f : 2 * Bm * D * gw;
  dsx += f3 + f4 * t;
  dt += f0 + f1 * t;
  return 1;
}

int CDamData::AddUpliftSegmentEffect(float x, float y, float x1, float p1, float x2, float p2, float& dsx,
                                     float& dsy, float& dt) const {
  dsx = dsy = dt = 0;
  if (FloatEqualRel(x1, x2, 4) || FloatEqualRel(p1, p2, 4)) return 0;
  const UpliftFrame f = FrameAt(*this, y);
  const float lambda = (f.xu - x1) / (x2 - x1);
  const float fu = (1 - lambda) * p1 + lambda * p2;
  float a2, b2, c2, a1, b1, c1;
  AddTriangularUpliftEffect(x, y, f.xu, fu, x2, p2, a2, b2, c2);
  AddTriangularUpliftEffect(x, y, f.xu, fu, x1, p1, a1, b1, c1);
  dsx = a2 - a1;
  dt = c2 - c1;
  return 1;
}

int CDamData::GetStressGridDepths(std::vector<float>& depths) const {
  depths.clear();
  const float H = m_fDamHeight;
  float h = m_fGridHeight;
  const int rows = std::max(m_nGridMaxRows, 1);
  if (!(h > 0) || H / h > static_cast<float>(rows)) h = H / static_cast<float>(rows);
  std::vector<float> ux, uy;
  int n = 0;
  GetFacePolyline(0, n, ux, uy);
  if (!(h > 0) || n == 0) {
    depths.push_back(0);
    if (H > 0) depths.push_back(H);
    return 1;
  }
  float d = 0;
  // Every step moves d down by at least h, so the loop ends after H/h steps.
  while (d < H + 0.001f) {
    depths.push_back(d);
    const float v = m_fCrestElev - d;
    int i = 1;
    float off = 0;
    FindInterval(n, uy.data(), v, i, off);
    const float g = v - uy[static_cast<size_t>(i)];
    const float boundary = m_fCrestElev - uy[static_cast<size_t>(i)];
    if (g < 0.001f) {
      d += h;
    } else if (g < h / 3) {
      if (d != 0.0f) depths.pop_back();
      depths.push_back(boundary);
      d += h;
    } else if (g < 2 * h / 3) {
      depths.push_back(boundary);
      d += h;
    } else if (g < h) {
      depths.push_back(boundary);
      d += 2 * h;
    } else {
      d += h;
    }
  }
  if (depths.empty() || !FloatEqualRel(depths.back(), H, 3)) depths.push_back(H);
  return 1;
}

int CDamData::GetStressGridAbscissae(float depth, std::vector<float>& xs) const {
  xs.clear();
  int layer;
  float xu, yu, xd, yd;
  GetSectionEnds(depth, layer, xu, yu, xd, yd);
  const float w = m_fGridWidth;
  if (!(w > 0)) {
    xs.push_back(xu);
    if (!FloatEqualRel(xu, xd, 6)) xs.push_back(xd);
    return 1;
  }
  const bool atZero = FloatEqualRel(xu, 0.0f, 4);
  if (!atZero) {
    xs.push_back(xu);
    if (xu < 0) {
      const int k = static_cast<int>(std::floor((xu + 0.01f) / w));
      for (int j = k; j < 0; ++j)
        if (static_cast<float>(j) * w > xu + 0.01f) xs.push_back(static_cast<float>(j) * w);
    }
  }
  int j = 0;
  if (xu > 0 && !atZero) j = static_cast<int>(std::floor((xu + 0.01f) / w)) + 1;
  for (; static_cast<float>(j) * w < xd - 0.01f; ++j) {
    const float v = static_cast<float>(j) * w;
    if (xu > 0 && !atZero && v <= xu + 0.01f) continue;
    xs.push_back(v);
  }
  xs.push_back(xd);
  return 1;
}

void CDamData::GetPrincipalStresses(float sx, float sy, float t, float& s1, float& s2, float& alpha) {
  const float c = (sx + sy) / 2;
  const float r = std::sqrt(((sx - sy) / 2) * ((sx - sy) / 2) + t * t);
  s1 = c + r;
  s2 = c - r;
  if (FloatEqualRel(sx - sy, 0.0f, 5)) {
    if (FloatEqualRel(t, 0.0f, 5))
      alpha = 0;
    else
      // The limit of the general branch from either side: σ1 lies at -45° for
      // a positive shear and at +45° for a negative one.
      alpha = t > 0 ? -0.7853982f : 0.7853982f;
  } else {
    alpha = static_cast<float>(0.5 * std::atan(2.0 * t / (sy - sx)));
    if (sy > sx) alpha += 1.5707964f;
  }
}

std::string CDamData::StressGridFileName() const {
  return std::string(G_strWorkPath.GetString()) + m_strBaseName.GetString() + "_ylyt.txt";
}

int CDamData::JiSuan_BaTiYingLi(int L) {
  m_notes.clear();
  // Without a book there is no stress check, and so no grid file either.
  if (CheckCombinationsSelected(L, 8) < 1) return 1;
  FILE* fp = open_file(StressGridFileName().c_str(), "wt");
  if (!fp) {
    DamBook(*this, L, " %s应力网格文件不能建立: %s\n", m_strMarks[0].c_str(), StressGridFileName().c_str());
    return 0;
  }
  std::fprintf(fp, "%8d\n", CountSelectedCombinations(8));
  ClearCheckResult(8);
  CalcLayerGeometry();
  std::vector<float> depths;
  GetStressGridDepths(depths);
  DamBook(*this, L - 1, "计算说明:正应力以受压为正\n");
  DamBook(*this, L - 1, "坐标系说明:\n");
  DamBook(*this, L, "X轴:水平指向坝体下游为正,坝顶面的上游坝面点为x轴零点\n");
  DamBook(*this, L, "Y轴:竖直向上为正\n");
  DamBook(*this, L, "角度:逆时针方向为正\n");
  DamBook(*this, L - 1, "单位说明:\n");
  DamBook(*this, L, "应力单位均为MPa\n");
  DamBook(*this, L, "距离和长度的单位均为m\n");
  DamBook(*this, L, "角度的单位为度\n");
  DamBook(*this, L, "\n");
  int k = 0;
  auto point = [&](float d, float x, float sx, float sy, float t) {
    float s1, s2, a;
    GetPrincipalStresses(sx, sy, t, s1, s2, a);
    DamBook(*this, L, "%8.3f %8.3f %+8.3f %+8.3f %+8.3f %+8.3f %+8.3f %+8.3f\n", d, x, sx / 1000, sy / 1000, t / 1000,
         s1 / 1000, s2 / 1000, a * 180 / kPi);
    std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f\n", m_fCrestElev - d, x, sx, sy, t, s1, s2, a);
  };
  for (size_t c = 0; c < m_arrCombinations.size(); ++c) {
    const CDamLoadCombination& comb = m_arrCombinations[c];
    if (!comb.m_nCheck[8]) continue;
    ++k;
    DamBook(*this, L - 1, "荷载组合%d:%s\n\n", k, comb.m_szName.c_str());
    fprintf_stored(fp, "%4d,%8.3f,%8.3f,%s\n", static_cast<int>(depths.size()), m_fGridHeight, m_fGridWidth,
                   comb.m_szName.c_str());
    // One table serves the whole grid. It is entered at the base, so that the
    // base, where the stresses are largest, takes its own uplift rows and
    // factors; the sections above take the same rows.
    CombineActions(static_cast<int>(c), m_fDamHeight);
    GetZuoYongLi_Sect();
    for (size_t a = 0; a < depths.size(); ++a) {
      const float d = depths[a];
      float x0, y0, T, m1, m2;
      GetSectionGeometry(d, x0, y0, T, m1, m2);
      float Fx, Fy, M, FxR, FyR, MR;
      GetZuoYongLiEx(1, d, x0, y0, Fx, Fy, M, FxR, FyR, MR);
      DamBook(*this, L, "距离坝顶高度为%s %8.3fm 的截面上各点的应力\n", m_strMarks[2].c_str(), d);
      DamBook(*this, L, "(1)各种荷载对截面的作用力\n");
      WriteForceTable(L + 1);
      const float SH = -Fx, SV = -Fy, SM = M;
      std::vector<float> xs;
      GetStressGridAbscissae(d, xs);
      DamBook(*this, L, "(2)坝体各点的应力\n");
      float sxu, syu, tu, sxd, syd, td;
      GetEdgeStresses(d, x0, y0, T, m1, m2, SH, SV, SM, sxu, syu, tu, sxd, syd, td);
      DamBook(*this, L, "  截面H      X坐标   正应力x   正应力y  剪应力    主应力1  主应力2  主应力角度\n");
      std::fprintf(fp, "%d,%d\n", static_cast<int>(a), static_cast<int>(xs.size()));
      point(d, x0 - T / 2, sxu, syu, tu);
      for (size_t i = 1; i + 1 < xs.size(); ++i) {
        float sx, sy, t;
        GetStressField(d, x0, y0, T, m1, -m2, SH, SV, SM, sxu, syu, tu, sxd, syd, td, xs[i], m_fCrestElev - d, sx,
                       sy, t);
        point(d, xs[i], sx, sy, t);
      }
      if (xs.size() > 1) point(d, x0 + T / 2, sxd, syd, td);
      DamBook(*this, L, "\n");
    }
  }
  for (const std::string& note : m_notes) DamBook(*this, L, " %s%s\n", m_strMarks[0].c_str(), note.c_str());
  if (close_file(fp) != 0) {
    DamBook(*this, L, " %s应力网格文件写入失败: %s\n", m_strMarks[0].c_str(), StressGridFileName().c_str());
    return 0;
  }
  return 1;
}

// ---- the calculation ---------------------------------------------------------------------

int CDamData::Calculate() {
  if (G_strWorkPath.IsEmpty()) return 0;  // no work folder, nothing written
  std::string message;
  if (!CheckInput(message)) {
    AfxMessageBox(message.c_str(), MB_OK | MB_ICONWARNING);
    return 0;
  }
  const std::string path = std::string(G_strWorkPath.GetString()) + GetRtfFileName(0).GetString();
  CRTF report;
  if (!report.Open(path.c_str())) {
    AfxMessageBox(("计算书文件不能建立: " + path).c_str(), MB_OK | MB_ICONWARNING);
    return 0;
  }
  m_pReport = &report;
  const std::string stars(70, '*'), dashes(70, '-');
  report.InsertText("%s\n", stars.c_str());
  report.InsertText("重力坝计算\n");
  report.InsertText("%s\n", dashes.c_str());
  report.InsertText("[计算简图]\n");
  report.InsertText("%s\n", dashes.c_str());
  report.InsertDXF((std::string(G_strWorkPath.GetString()) + GetDxfFileName(0).GetString()).c_str(), 150, 150);
  report.InsertText("\n");
  report.InsertText("[用户输入信息]\n");
  int indent = 1;
  WriteInputReport(indent);
  report.InsertText("[作用力计算说明]\n");
  static const char* const notes[] = {"",
                                      "取单位米长度的坝段为计算单位",
                                      "考虑地震作用时地震水平加速度指向坝体下游",
                                      "作用力的位置: 截面形心",
                                      "作用力的方向: 水平力以指向坝体下游为正",
                                      "              竖向力以竖直向上为正",
                                      "              弯矩方向以坝体下游出现拉应力为正",
                                      ""};
  for (const char* n : notes) DamBook(*this, 1, "%s\n", n);
  indent = 0;
  const int result = RunChecks(indent);
  m_pReport = nullptr;
  if (!report.Close()) return 0;
  return result;
}
