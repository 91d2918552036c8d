/*
 * Calculates a rock block sliding on a plane through the slope toe, and handles the item's data
 * file, input check, report book and anchor design. CheckInput comes before Report, because it
 * sets the dip that the geometry and forces then use. Report writes the conditions and passes
 * control to the calculation chosen by method and target. GetSlidingGeometry finds the surface
 * from the current members, and Forces turns it into weight, water, seismic, load and anchor
 * forces per metre of slope. The limit equilibrium targets solve that balance for the safety
 * factor, the anchor force, the friction angle or the cohesion.
 */
#include "plane_item.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"

namespace {
// NextLine passes this size to the reader, so a buffer given to it must hold at least this many
// characters.
constexpr int kLine = 290;
bool NextLine(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLine, fp) != nullptr; }

// The position in each list is the stored number of the method or target, so entries may not be
// reordered.
const char* const kMethods[] = {"极限平衡法(建坡规范附录A.0.2)", "静止岩石压力", "主动岩石压力(建坡规范公式6.3.1)",
                                "主动岩石压力(建坡规范公式6.3.2)", "二阶直坡(建坡规范附录B.0.4)"};
const char* const kLeTargets[] = {"计算安全系数", "锚杆(索)支护设计", "已知c反算φ", "已知φ反算c",
                                  "裂隙水深--安全系数曲线", "坡角--安全系数曲线", "坡高--安全系数曲线"};
const char* const kPressureTargets[] = {"计算岩石压力", "锚杆(索)支护设计"};

// The index may come from a data file, so a number outside the list prints as an empty text
// instead of reading past the array.
const char* Pick(const char* const* list, int n, int i) { return i >= 0 && i < n ? list[i] : ""; }

// Returning -1 lets a check report and leave in one statement. The global error code is cleared
// after the message, so the caller learns of the refusal from the return value.
int Refuse(const char* text) {
  tell_error(301, text);
  JS_ERROR_CODE = 0;
  return -1;
}
// This differs from the -1 that DesignAnchors returns when no anchors are needed, which
// CalcPlanarSliding counts as success.
constexpr int kBondFailed = -2;
}  // namespace

// A new item starts with a complete example slope: 17.609 m across and 30.5 m up is a face of 60
// degrees.
CRockPlaneItem::CRockPlaneItem() {
  m_fSlopeHeight = 30.5f;
  m_fMaxCurveHeight = 80.0f;
  m_Segs[0][0] = 17.609f;
  m_Segs[0][1] = 30.5f;
  m_nLayerCount = 5;
  const float layers[5][3] = {{21.3f, 18.0f, 80.0f}, {15.0f, 16.8f, 100.0f}, {7.8f, 17.0f, 50.0f},
                              {-3.2f, 20.0f, 60.0f}, {-3.2f, 21.0f, 40.0f}};
  for (int j = 0; j < 5; ++j) m_Layers[j].fY = layers[j][0], m_Layers[j].fGama = layers[j][1], m_Layers[j].fFrb = layers[j][2];
  // Five sections are filled in below, but with the count at 0 the loops over sections pass them
  // by until the count is raised.
  m_nSectionCount = 0;
  const float xs[5] = {-10.0f, 0.1f, 11.0f, 35.0f, 52.0f};
  const float th[5][5] = {{1.0f, 1.0f, 1.0f, 3.5f, 0}, {1.0f, 1.0f, 1.0f, 3.2f, 0}, {1.0f, 4.0f, 5.3f, 8.4f, 4.2f},
                          {6.4f, 8.2f, 0, 11.5f, 5.8f}, {5.4f, 6.8f, 0, 12.8f, 5.8f}};
  for (int s = 0; s < 5; ++s) {
    m_Sections[s].fX = xs[s];
    for (int j = 0; j < 5; ++j) m_Sections[s].fThick[j] = th[s][j];
  }
  m_nAnchorCount = 2;
  m_Anchors[0].fVSpacing = 8.0f, m_Anchors[0].fFreeLength = 17.0f, m_Anchors[0].fBondLength = 10.0f;
  m_Anchors[1].fVSpacing = 8.0f, m_Anchors[1].fFreeLength = 22.0f, m_Anchors[1].fBondLength = 10.0f;
  m_fCheckedTheta = m_fTheta;
}

int CRockPlaneItem::IsNotAnchorDesign() const { return Target() == 1 ? 0 : 1; }

// The old entries are cleared first, so setting a name again replaces the results instead of
// adding to them. The order of the two additions matters, as the book asks for the sketch by index
// 0.
int CRockPlaneItem::SetFileName(CString name) {
  m_strBaseName = name;
  ClearResults();
  AddResult("计算简图", name + "_CRAGWEDGE_SP_JT.DXF", name + "_CRAGWEDGE_JT.RTF");
  AddResult("计算结果", name + "_CRAGWEDGE_SP_JG.DXF", name + "_CRAGWEDGE_SP_JT.RTF");
  return 1;
}

// ------------------------------------------------------------------ file

int CRockPlaneItem::SaveData(char* path) {
  // A tendon the file cannot be read back with would lose the item: the old file stays.
  if (CheckTendons() != 0) return 0;
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kPlaneTag);
  WriteBlock(fp);
  // The lines from here on carry no names, so their order and fields must match the reads in
  // LoadData one for one.
  fprintf_exact(fp, "%d,%d,%f,%d\n", m_nLeTarget, m_nMethod, m_fDesignK, m_nPressureTarget);
  fprintf_exact(fp, "%f,%f,%f\n", m_fTheta, m_fC, m_fPhi);
  fprintf_exact(fp, "%d,%f\n", m_bCrack, m_fCrackDistance);
  fprintf_exact(fp, "%d,%f\n", m_bCrackWater, m_fCrackWaterDepth);
  fprintf_exact(fp, "%f,%f\n", m_fPx, m_fPy);
  fprintf_exact(fp, "%f,%f,%f,%d,%f,%f,%f\n", m_fPoisson, m_fStaticFactor, m_fGamma, m_nWeightMethod, m_fLineAngle,
                m_fLineDistance, m_fSeisAngle);
  fprintf_exact(fp, "%f,%f,%f\n", m_fQ, m_fWallDelta, m_fWallAlpha);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // Buffered text may reach the disk only at closing, so a failure here also counts as a failed
  // save.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

// Everything is read into a copy, which replaces the item only after the last line has been read.
// A short or damaged file therefore leaves the item as it was.
int CRockPlaneItem::LoadData(char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  CRockPlaneItem read(*this);
  if (!read.CheckBiaoShi(fp, kPlaneTag)) {
    // Each fclose in this method is paired with a decrement of the open-file count, on the early
    // exit as well.
    std::fclose(fp);
    --JS_OpenFileNum;
    return 0;
  }
  char buf[kLine];
  // need is the least number of values a line must yield; a missing line or too few values makes
  // the whole load fail.
  auto line = [&](int need, const char* fmt, auto*... v) { return NextLine(fp, buf) && vsscanf(buf, fmt, v...) >= need; };
  // The && chain stops at the first bad line, which keeps later reads from taking values from the
  // wrong line.
  bool ok = read.ReadBlock(fp) &&
            line(4, "%d,%d,%f,%d", &read.m_nLeTarget, &read.m_nMethod, &read.m_fDesignK, &read.m_nPressureTarget) &&
            line(3, "%f,%f,%f", &read.m_fTheta, &read.m_fC, &read.m_fPhi) &&
            line(2, "%d,%f", &read.m_bCrack, &read.m_fCrackDistance) &&
            line(2, "%d,%f", &read.m_bCrackWater, &read.m_fCrackWaterDepth) &&
            line(2, "%f,%f", &read.m_fPx, &read.m_fPy) &&
            line(7, "%f,%f,%f,%d,%f,%f,%f", &read.m_fPoisson, &read.m_fStaticFactor, &read.m_fGamma,
                 &read.m_nWeightMethod, &read.m_fLineAngle, &read.m_fLineDistance, &read.m_fSeisAngle) &&
            line(3, "%f,%f,%f", &read.m_fQ, &read.m_fWallDelta, &read.m_fWallAlpha);
  ok = ok && read.CJsBaseData::LoadData(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    tell_error(201, "简单平面滑动数据文件不完整或已损坏，数据未读入 !");
    return 0;
  }
  read.SetFileName_(path);
  // An adjusted dip belongs to the data that was checked, so the loaded dip starts unadjusted
  // until CheckInput runs again.
  read.m_fCheckedTheta = read.m_fTheta;
  read.m_bThetaAdjusted = false;
  *this = read;
  return 1;
}

// ------------------------------------------------------------------ book head

int CRockPlaneItem::WriteConditions(FILE* fp) const {
  if (!fp) return -1;
  const int t = Target();
  std::fprintf(fp, "%s计算项目: %s\n%s", kDashLine, m_strName.GetString(), kDashLine);
  std::fprintf(fp, "\n[ 计算简图 ]\n");
  CString insert;
  insert.Format("InsertDxf=%s", GetDxfFileName(0).GetString());
  VarnothScript(fp, insert);
  std::fprintf(fp, "%s[ 计算条件 ]\n%s\n[ 基本参数 ]\n\n", kDashLine, kDashLine);
  std::fprintf(fp, "计算方法：               %s\n", Pick(kMethods, 5, m_nMethod));
  std::fprintf(fp, "计算目标：               %s\n", m_nMethod == 0 ? Pick(kLeTargets, 7, t) : Pick(kPressureTargets, 2, t));
  std::fprintf(fp, "边坡高度：               %10.3f(m)\n", m_fSlopeHeight);
  // The design factor is printed only for targets that use it: anchor design with any method, and
  // the two back-calculations of limit equilibrium.
  if ((m_nMethod == 0 && t >= 1 && t <= 3) || (m_nMethod != 0 && t == 1))
    std::fprintf(fp, "设计安全系数：          %10.1f\n", m_fDesignK);
  if (m_nMethod == 0 && t == 6) std::fprintf(fp, "计算边坡最大高度(m)：     %10.3f\n", m_fMaxCurveHeight);
  if (m_nMethod == 1) {
    std::fprintf(fp, "岩石的泊松比μ：          %10.3f\n", m_fPoisson);
    std::fprintf(fp, "加权平均容重(kN/m3)     %10.1f\n", m_fGamma);
    std::fprintf(fp, "静止压力调整系数         %10.3f\n", m_fStaticFactor);
  } else {
    std::fprintf(fp, "结构面倾角：             %10.1f(°)\n", UsedDip());
    if (m_nMethod == 0) {
      // A back-calculation leaves out the strength value it is solving for, here the friction
      // angle and below it the cohesion.
      if (t != 2) std::fprintf(fp, "结构面内摩擦角：         %10.1f(°)\n", m_fPhi);
      if (t != 3) std::fprintf(fp, "结构面粘聚力：           %10.1f(kPa)\n", m_fC);
    } else {
      std::fprintf(fp, "结构面粘聚力：           %10.1f(kPa)\n", m_fC);
      std::fprintf(fp, "结构面内摩擦角：         %10.1f(°)\n", m_fPhi);
    }
  }
  if (m_nMethod == 2) {
    std::fprintf(fp, "岩土加权平均容重:        %10.1f(kN/m3)\n", m_fGamma);
    std::fprintf(fp, "计算用均布超载:          %10.1f(kN/m)\n", m_fQ);
    std::fprintf(fp, "挡墙墙背摩擦角：         %10.1f(°)\n", m_fWallDelta);
    std::fprintf(fp, "挡墙墙背倾角：           %10.1f(°)\n", m_fWallAlpha);
  }
  if (m_bCrack && (m_nMethod == 0 || m_nMethod == 3 || m_nMethod == 4)) {
    std::fprintf(fp, "张裂隙离坡顶点的距离：   %10.3f(m)\n", m_fCrackDistance);
    if (m_bCrackWater) std::fprintf(fp, "裂隙水的埋深：           %10.3f(m)\n", m_fCrackWaterDepth);
  }
  if (m_bSeismic) {
    if (m_nMethod == 1) {
      std::fprintf(fp, "岩土重计算方法(算地震用)：     %s\n", m_nWeightMethod == 0 ? "斜线" : "水平线");
      if (m_nWeightMethod == 0) std::fprintf(fp, "斜线倾角(°)(算地震用): %10.1f(°)\n", m_fLineAngle);
      else std::fprintf(fp, "水平距离(m)(算地震用)：  %10.1f\n", m_fLineDistance);
    }
    std::fprintf(fp, "地震角：                 %10.3f\n", m_fSeisAngle);
  }
  std::fprintf(fp, "水平外荷载Px(kN):\t %10.1f(kN/m)\n", m_fPx);
  std::fprintf(fp, "竖向外荷载Py(kN):     %10.1f(kN/m)\n", m_fPy);
  WriteSlopeLines(fp);
  WriteLayers(fp);
  WriteSections(fp);
  WriteAnchorParameters(fp, t == 1 ? 1 : 0);
  return 1;
}

// ------------------------------------------------------------------ geometry

int CRockPlaneItem::GetSlidingGeometry(float& x1, float& y1, float& x2, float& y2) {
  // The surface starts at the toe (0, 0). Kind 1 means it leaves the ground at (x1, y1), with the
  // second point equal to the first; kind 2 means it ends at (x1, y1) and a vertical face runs on
  // to (x2, y2) at the ground. After -1 there is no surface and the points must not be used.
  float theta = m_bThetaAdjusted ? m_fCheckedTheta : m_fTheta;
  if (m_nMethod == 1 && m_bSeismic) {
    // This seismic variant takes the rock within a given horizontal distance, so its base is level
    // and its back is vertical.
    if (m_nWeightMethod == 1) {
      x1 = x2 = m_fLineDistance;
      y1 = 0;
      y2 = GetSlopeYAtX(m_fLineDistance, 1);
      return 2;
    }
    theta = m_fLineAngle;
  }
  // The plane is tested as a segment 10000 m long, which stands in for an endless ray.
  const float ex = 10000.0f * std::cos(theta * kRad), ey = 10000.0f * std::sin(theta * kRad);
  float sx, sy;
  // The ray begins on the first segment at the toe, so the search for an exit starts at the second
  // one.
  GetSegmentStart(1, sx, sy);
  // The face is tried before the crest and the crack: a plane that comes out on a higher step
  // never reaches a crack behind the crest.
  for (int k = 1; k < m_nSegCount; ++k) {
    const float ax = sx, ay = sy;
    sx += m_Segs[k][0], sy += m_Segs[k][1];
    if (JH_GetInterPoint_LineSection_LineSection(0, 0, ex, ey, ax, ay, sx, sy, x1, y1, 1e-6f) == 1) {
      x2 = x1, y2 = y1;
      return 1;
    }
  }
  const float xc = SumSegmentWidths(), H = m_fSlopeHeight;
  const bool crack = m_bCrack && !(m_nMethod == 1 && m_bSeismic) && m_nMethod != 2;
  if (!crack) {
    if (JH_GetInterPoint_LineSection_LineSection(0, 0, ex, ey, xc, H, xc + 10000.0f,
                                                 H + 10000.0f * std::tan(m_fTopAngle * kRad), x1, y1, 1e-6f) == 1) {
      x2 = x1, y2 = y1;
      return 1;
    }
    return -1;
  }
  // The crack is a vertical line down from the ground. With a crest at (10, 20), level ground
  // behind it and a dip of 45 degrees, a crack 5 m back meets the plane at (15, 15) and is 5 m
  // deep. At 12 m back the plane would be at 22, above the ground, and the result is -1.
  const float xk = xc + m_fCrackDistance, yk = GetSlopeYAtX(xk, 0);
  if (JH_GetInterPoint_LineSection_LineSection(0, 0, ex, ey, xk, yk, xk, yk - 10000.0f, x1, y1, 1e-6f) == 1) {
    x2 = xk, y2 = yk;
    return 2;
  }
  return -1;
}

float CRockPlaneItem::GetSlipExitX() {
  float x1, y1, x2, y2;
  const int kind = GetSlidingGeometry(x1, y1, x2, y2);
  return kind == 2 ? x2 : kind == 1 ? x1 : 0.0f;
}

void CRockPlaneItem::GetCrackWaterForces(float& V, float& U) {
  V = U = 0;
  float x1, y1, x2, y2;
  if (!m_bCrackWater || GetSlidingGeometry(x1, y1, x2, y2) != 2) return;
  // hw is the height of water above the foot of the crack. For a ground level of 20, a water depth
  // of 1 and a foot at 15 it is 4.
  const float hw = GetSlopeYAtX(x1, 0) - m_fCrackWaterDepth - y1;
  if (hw < 0) {
    tell_error(201, "警告：裂隙水位在竖向张裂隙以下！");
    return;
  }
  // V is the triangular pressure on the crack wall. U falls from full pressure at the crack's foot
  // to zero at the toe. With a water weight of 10, hw = 4 and a plane 20 m long, V is 80 and U is
  // 400.
  V = 0.5f * kWaterGamma * hw * hw;
  U = 0.5f * kWaterGamma * hw * std::sqrt(x1 * x1 + y1 * y1);
}

// T is the force down the plane and N the force pressing on it. The seismic force, Px and V act
// horizontally out of the slope, so they raise T and lower N; U acts only against N.
CRockPlaneItem::BlockForces CRockPlaneItem::Forces() {
  BlockForces f;
  float x2, y2;
  f.kind = GetSlidingGeometry(f.x1, f.y1, x2, y2);
  // Without a surface no force is worked out, and kind tells the caller so.
  if (f.kind < 0) return f;
  const float theta = (m_bThetaAdjusted ? m_fCheckedTheta : m_fTheta) * kRad;
  f.L = GetVectorLength(f.x1, f.y1);
  f.W = WeightAboveSegment(0, 0, f.x1, f.y1, 'g');
  f.Q = SeismicCoefficient() * f.W;
  GetCrackWaterForces(f.V, f.U);
  const float s = std::sin(theta), c = std::cos(theta);
  f.T = f.W * s + f.Q * c + m_fPx * c + m_fPy * s + f.V * c;
  f.N = f.W * c - f.Q * s - m_fPx * s + m_fPy * c - f.V * s - f.U;
  // Anchor design solves for the anchor force, so the present anchors must not already be part of
  // the balance.
  if (!(m_nMethod == 0 && m_nLeTarget == 1)) {
    for (int j = 0; j < m_nAnchorCount; ++j) {
      const float sp = m_Anchors[j].fHSpacing;
      if (sp < 1e-6f) continue;  // refused by the input check; a zero spacing spreads no force
      // The balance is per metre of slope: 300 kN at a spacing of 3 m counts as 100.
      f.anchor[j] = AnchorForce(j) / sp;
      // The anchor dips into the slope and the plane rises into it, so the angle between them is
      // the sum. An anchor at 15 degrees on a 45 degree plane gives 60: a force of 100 takes 50
      // off T and adds 86.6 to N.
      const float a = m_Anchors[j].fAngle * kRad + theta;
      f.T -= f.anchor[j] * std::cos(a);
      f.N += f.anchor[j] * std::sin(a);
    }
  }
  // A block lifted off the plane has no friction, but a negative N would count as negative
  // resistance. This comes after the anchors, whose pressure may bring N back above zero.
  if (f.N < 0) f.N = 0;
  f.R = f.N * std::tan(m_fPhi * kRad) + m_fC * f.L;
  // With no driving force the ratio has no meaning, so 999 stands for a block that does not slide
  // and is also the upper limit.
  f.K = f.T >= 1e-6f ? f.R / f.T : 999.0f;
  if (f.K > 999.0f) f.K = 999.0f;
  return f;
}

// A null fp gives the factor alone, without writing the list.
float CRockPlaneItem::GetSafetyFactor(FILE* fp) {
  const BlockForces f = Forces();
  if (fp) {
    std::fprintf(fp, "岩体重量：      %10.1f(kN)\n", f.W);
    std::fprintf(fp, "水平外荷载：    %10.1f(kN)\n", m_fPx);
    std::fprintf(fp, "竖向外荷载：    %10.1f(kN)\n", m_fPy);
    if (m_bSeismic) std::fprintf(fp, "水平地震作用：  %10.1f(kN)\n", f.Q);
    std::fprintf(fp, "侧面裂隙水压力：%10.1f(kN)\n", f.V);
    std::fprintf(fp, "底面裂隙水压力：%10.1f(kN)\n", f.U);
    if (!(m_nMethod == 0 && m_nLeTarget == 1))
      // Listed per anchor, as the anchor table gives it; the forces above took it per metre.
      for (int j = 0; j < m_nAnchorCount; ++j) std::fprintf(fp, "锚杆(索)%d抗力： %10.1f(kN)\n", j + 1, AnchorForce(j));
    std::fprintf(fp, "结构面上正压力：%10.1f(kN)\n", f.N);
    std::fprintf(fp, "总下滑力：      %10.1f(kN)\n", f.T);
    std::fprintf(fp, "总抗滑力：      %10.1f(kN)\n", f.R);
    std::fprintf(fp, "安全系数：      %10.3f\n", f.K);
  }
  return f.K;
}

int CRockPlaneItem::CalcPlanarSliding(FILE* fp) {
  const BlockForces f = Forces();
  const float theta = (m_bThetaAdjusted ? m_fCheckedTheta : m_fTheta);
  const float tanPhi = std::tan(m_fPhi * kRad);
  std::fprintf(fp, "岩体重量：          %10.1f(kN)\n", f.W);
  std::fprintf(fp, "水平外荷载：        %10.1f(kN)\n", m_fPx);
  std::fprintf(fp, "竖向外荷载：        %10.1f(kN)\n", m_fPy);
  if (m_bSeismic) std::fprintf(fp, "水平地震作用：      %10.1f(kN)\n", f.Q);
  std::fprintf(fp, "侧面裂隙水压力：    %10.1f(kN)\n", f.V);
  std::fprintf(fp, "底面裂隙水压力：    %10.1f(kN)\n", f.U);
  // These values are per metre of slope, unlike the list in GetSafetyFactor, which gives the force
  // of a whole anchor.
  if (m_nLeTarget != 1)
    for (int j = 0; j < m_nAnchorCount; ++j) std::fprintf(fp, "第%d道锚杆(索)的抗力：%9.1f(kN)\n", j + 1, f.anchor[j]);
  const float K = m_fDesignK;
  switch (m_nLeTarget) {
    case 0:
      std::fprintf(fp, "结构面上正压力：    %10.1f(kN)\n", f.N);
      std::fprintf(fp, "总下滑力：          %10.1f(kN)\n", f.T);
      std::fprintf(fp, "总抗滑力：          %10.1f(kN)\n", f.R);
      std::fprintf(fp, "安全系数：          %10.3f\n", f.K);
      return 0;
    case 1: {
      if (m_nAnchorCount <= 0) return Refuse("错误：锚杆(索)数量为零，请选定锚杆(索)数量后再计算！");
      // All anchors share this one angle here, and DesignAnchors stores the same angle in each of
      // them.
      const float b = (theta + m_fAnchorAngle) * kRad;
      const float den = K * std::cos(b) + tanPhi * std::sin(b);
      if (std::fabs(den) < 1e-6f) return Refuse("错误：锚杆(索)入射角使锚固力无法抵抗下滑，请调整入射角！");
      // This solves K(T - P cos b) = (N + P sin b) tanφ + cL for P. With K = 1.3, T = N = 1000,
      // tanφ = 0.5, cL = 500 and b = 60 degrees it is 300 / 1.083, about 277 per metre.
      const float P = (K * f.T - f.N * tanPhi - m_fC * f.L) / den;
      std::fprintf(fp, "设计安全系数：      %10.3f\n", K);
      std::fprintf(fp, "每沿米所需锚固力：  %10.1f(kN)\n", P);
      return DesignAnchors(P, fp) == kBondFailed ? -1 : 0;
    }
    case 2: {
      std::fprintf(fp, "给定安全系数：      %10.3f\n", K);
      std::fprintf(fp, "结构面正压力：      %10.1f(kN)\n", f.N);
      std::fprintf(fp, "结构面长度：        %10.1f(kN)\n", f.L);
      std::fprintf(fp, "c*L：               %10.1f(kN)\n", m_fC * f.L);
      std::fprintf(fp, "下滑力：            %10.1f(kN)\n", f.T);
      // t is the friction still needed once cohesion has done its part. With K = 1.2, T = N = 1000
      // and cL = 700 it is 500, and φ = atan(0.5) = 26.6 degrees. A negative t needs no friction
      // at all.
      const float t = K * f.T - m_fC * f.L;
      std::fprintf(fp, "kT - cL：           %10.1f(kN)\n", t);
      if (t < 0) {
        std::fprintf(fp, "不考虑内摩擦力也能满足给定安全系数！\n");
        std::fprintf(fp, "计算φ值：          %10.1f(°)\n", 0.0);
      } else if (f.N < 1e-6f) {
        std::fprintf(fp, "正压力小于等于零，无法确定φ值。");
      } else {
        std::fprintf(fp, "计算φ值：          %10.1f(°)\n", std::atan(t / f.N) / kRad);
      }
      return 0;
    }
    case 3: {
      std::fprintf(fp, "给定安全系数：      %10.3f\n", K);
      std::fprintf(fp, "结构面正压力：      %10.1f(kN)\n", f.N);
      std::fprintf(fp, "结构面长度：        %10.1f(kN)\n", f.L);
      std::fprintf(fp, "下滑力：            %10.1f(kN)\n", f.T);
      // Here t is what cohesion must supply along the plane. With K = 1.2, T = N = 1000, tanφ =
      // 0.5 and L = 20 it is 700, so c is 35.
      const float t = K * f.T - f.N * tanPhi;
      std::fprintf(fp, "kT - Ntgφ：        %10.1f\n", t);
      if (t < 0) {
        std::fprintf(fp, "不考虑粘聚力的作用也能满足给定安全系数！\n");
        std::fprintf(fp, "计算c值：           %10.1f(kPa)\n", 0.0);
      } else if (f.L < 1e-6f) {
        tell_error(201, "警告：已知fai反算c的过程中结构面长度小于等于零。");
        return -1;
      } else {
        std::fprintf(fp, "计算c值：           %10.1f(kPa)\n", t / f.L);
      }
      return 0;
    }
    default: return 0;
  }
}

// Gives the distance from the crest to where the plane would come out if there were no crack,
// negative when it comes out on the face. A crest at (10, 20) with level ground behind it and a 45
// degree dip gives 10. 99 is returned when no exit is found.
float CRockPlaneItem::GetOutcropDistance() {
  const int method = m_nMethod;
  // Method 2 makes GetSlidingGeometry ignore the crack. The member really changes for the call, so
  // it must be put back before any return.
  m_nMethod = 2;
  float x1, y1, x2, y2;
  const int kind = GetSlidingGeometry(x1, y1, x2, y2);
  m_nMethod = method;
  return kind == 1 ? x1 - SumSegmentWidths() : 99.0f;
}

// Returns 1 for a usable slope and 0 for a refused one, the reverse of CheckInput. Methods other
// than 4 pass unchecked.
int CRockPlaneItem::CheckTwoStepSlope() {
  if (m_nMethod != 4) return 1;
  // The first three segments must be vertical, level and vertical. Later ones may have any slope
  // but level, which would form another step.
  bool ok = m_nSegCount >= 3 && std::fabs(GetSegmentAngle(0) - 90) < 0.001f && std::fabs(GetSegmentAngle(1)) < 0.001f &&
            std::fabs(GetSegmentAngle(2) - 90) < 0.001f;
  for (int s = 3; ok && s < m_nSegCount; ++s)
    if (std::fabs(GetSegmentAngle(s)) < 0.001f) ok = false;
  if (ok) return 1;
  tell_error(301, "错误：该模型不是二阶直坡，故不能计算！");
  return 0;
}

int CRockPlaneItem::CheckInput() {
  // The simple item's anchors always take part, so their spacings and places
  // are checked before any force is spread over a spacing.
  m_bAnchorsActive = 1;
  // An adjustment left from an earlier check is dropped first, so that each check starts from the
  // dip the user entered.
  m_bThetaAdjusted = false;
  m_fCheckedTheta = m_fTheta;
  if (CheckBase() != 0) return -1;
  if (m_nMethod == 1) {
    if (m_fPoisson < 1e-5f || m_fPoisson > 0.9999f) return Refuse("错误：岩石泊松比的数值应大于0.0并小于1.0!");
    if (m_bSeismic) {
      if (m_nWeightMethod == 0 && m_fLineAngle > GetSegmentAngle(0)) {
        tell_error(301, "错误：静止岩石压力计算地震作用中斜线应在边坡之内！");
        return -1;
      }
      if (m_nWeightMethod == 1 && m_fLineDistance <= 0) {
        tell_error(301, "错误：静止岩石压力计算地震作用时作用范围不应小于0！");
        return -1;
      }
    }
    // The static pressure method does not use the structural plane, so the checks of dip, friction
    // and crack below are passed over.
    return 0;
  }
  // The friction angle is the plane's own unless the target solves for it.
  const bool phiGiven = !((m_nMethod == 0 || m_nMethod == 3) && Target() == 2);
  // The range is tested in the positive and then negated, so a value that is not a number is
  // refused too.
  if (phiGiven && !(m_fPhi >= 0 && m_fPhi < 90))
    return Refuse("错误：结构面内摩擦角的数值应大于等于0度并小于90度!");
  if (m_fTheta > GetSegmentAngle(0)) {
    tell_error(301, "错误：岩质边坡结构面应在边坡之内！请检查结构面参数设置。");
    return -1;
  }
  // The code's ranges of the two formulas: the calculation takes the nearest
  // dip in range; the item keeps the dip the user entered.
  if (m_nMethod == 2 && m_fTheta <= 40.0f) {
    tell_error(201, "警告：规范认为该方法适合于结构面倾角大于40度的情况。");
    // A dip of 35 is calculated as 40.0001. Exactly 40 gets the warning but is kept.
    if (std::fabs(m_fTheta - 40.0f) >= 1e-5f) m_fCheckedTheta = 40.0001f, m_bThetaAdjusted = true;
  }
  if (m_nMethod == 3 && m_fTheta >= 40.0f) {
    tell_error(201, "警告：规范认为该方法适合的结构面倾角小于40度的情况。");
    if (std::fabs(m_fTheta - 40.0f) >= 1e-5f) m_fCheckedTheta = 39.9999f, m_bThetaAdjusted = true;
  }
  float x1, y1, x2, y2;
  // This follows the adjustment because the geometry uses the checked dip, not the entered one,
  // once the flag is set.
  const int kind = GetSlidingGeometry(x1, y1, x2, y2);
  // The toe and the exit account for two crossings of the ground line; more mean that the plane
  // leaves the rock in between.
  if (kind < 0 || CountGroundCrossings(0, 0, x1, y1) > 2) return Refuse("错误：结构面超出边坡界线!");
  if ((m_nMethod == 0 || m_nMethod == 3) && m_bCrack) {
    const float xc = SumSegmentWidths();
    if (m_fCrackDistance <= -xc) return Refuse("错误：张裂隙在坡脚之左!");
    const float out = GetOutcropDistance();
    if (out < m_fCrackDistance && out >= -1e-5f) return Refuse("错误：张裂隙距坡角的距离大于结构面顶面到坡角的距离!");
    if (m_bCrackWater) {
      // These are warnings only, and the check goes on.
      if (kind == 1) tell_error(0, "警告：无张裂隙或张裂隙深度小于裂隙水埋深！不考虑裂隙水压力!");
      else if (GetVectorLength(x2 - x1, y2 - y1) < m_fCrackWaterDepth)
        tell_error(0, "警告：张裂隙深度小于裂隙水埋深！不考虑裂隙水压力!");
    }
  }
  if (m_nMethod == 2 && m_fGamma < 1e-6f) return Refuse("错误：岩石的加权平均容重<0");
  if (m_nMethod == 0 && m_nLeTarget == 4) {
    if (!m_bCrack) return Refuse("错误：计算裂隙水深--安全系数关系曲线必须有张裂隙！");
    if (!m_bCrackWater) return Refuse("错误：计算裂隙水深--安全系数关系曲线必须考虑裂隙水！");
  }
  if (m_nMethod == 0 && m_nLeTarget == 6 && m_fMaxCurveHeight <= m_fSlopeHeight)
    return Refuse("错误：计算坡高--安全系数关系曲线时最大坡高小于坡高！");
  return 0;
}

// The check of the input is not repeated here, so the caller must have run CheckInput first. A
// slope refused for method 4 returns before anything is written to the book.
int CRockPlaneItem::Report(FILE* fp) {
  if (!fp) return -1;
  if (!CheckTwoStepSlope()) return -1;
  PrepareLastLayer();
  WriteConditions(fp);
  std::fprintf(fp, "\n%s[ 计算结果 ]\n%s\n", kDashLine, kDashLine);
  if (m_nMethod == 0) {
    if (m_nLeTarget >= 0 && m_nLeTarget <= 3) return CalcPlanarSliding(fp);
    if (m_nLeTarget == 4) return CalcCrackWaterCurve(fp);
    if (m_nLeTarget == 5) return CalcSlopeAngleCurve(fp);
    if (m_nLeTarget == 6) return CalcSlopeHeightCurve(fp);
    return 0;
  }
  switch (m_nMethod) {
    case 1: return CalcStaticPressure(fp);
    case 2: return CalcActivePressure631(fp);
    case 3: return CalcActivePressure632(fp);
    case 4: return CalcTwoStepPressure(fp);
    default: return 0;
  }
}

// ------------------------------------------------------------------ anchors

float CRockPlaneItem::GetAnchorInnerLength(int j) {
  // An index outside the anchors gives a length of 0 rather than reading beyond them.
  if (j < 0 || j >= m_nAnchorCount) return 0.0f;
  const CRockAnchor& r = m_Anchors[j];
  if (m_nMethod == 1) return r.fFreeLength;
  float xh, yh, xs, ys, xe, ye;
  AnchorGeometry(j, xh, yh, xs, ys, xe, ye, 0);
  const float a = r.fAngle * kRad;
  // The anchor is lengthened to 10000 m along its own direction, so a crossing is found even where
  // the real one would stop short.
  const float lx = xh + 10000.0f * std::cos(a), ly = yh - 10000.0f * std::sin(a);
  float x1, y1, x2, y2;
  const int kind = GetSlidingGeometry(x1, y1, x2, y2);
  if (kind < 0) return r.fFreeLength;
  float x, y;
  const int onPlane = JH_GetInterPoint_LineSection_LineSection(xh, yh, lx, ly, 0, 0, x1, y1, x, y, 1e-6f);
  // The inner part reaches at least to the sliding surface: a free length of 17 m with the plane
  // 19 m from the head gives 19.
  if (onPlane == 1) return std::max(r.fFreeLength, JH_GetDist(xh, yh, x, y));
  // An anchor line that misses the plane stays in the moving block, so its whole length counts as
  // inner.
  if (kind == 1) return r.fFreeLength + r.fBondLength;
  const int onCrack = JH_GetInterPoint_LineSection_LineSection(xh, yh, lx, ly, x1, y1, x2, y2, x, y, 1e-6f);
  if (onCrack == 1) return std::max(r.fFreeLength, JH_GetDist(xh, yh, x, y));
  return onCrack == 2 ? r.fFreeLength : r.fFreeLength + r.fBondLength;
}

// Returns 0 when the anchors are designed, -1 when none are needed and kBondFailed when no bond
// length can be found. P is per metre of slope, and fp may be null to design without printing.
int CRockPlaneItem::DesignAnchors(float P, FILE* fp) {
  const int n = m_nAnchorCount;
  if (P < 0) {
    // The slope stands on its own: each anchor is only as long as a bond zone may be.
    for (int j = 0; j < n; ++j) m_Anchors[j].fBondLength = m_fMinBondLength;
    if (fp) std::fprintf(fp, "即使不用锚杆(索)，边坡的安全系数已经满足设计要求！");
    return -1;
  }
  if (n <= 0) return 0;
  if (fp) {
    std::fprintf(fp, "\n[ 锚杆(索)设计结果 ]\n");
    std::fprintf(fp, "钢筋类型对应关系：d-HPB300,D-HRB335,E-HRB400,F-RRB400,G-HRB500,P-HRBF335,Q-HRBF400,R-HRBF500\n");
    std::fprintf(fp, "编号 支护类型  设计抗力   入射角   自由段长度  锚固段长度  配 筋\n");
    std::fprintf(fp, "               (kN)      (度)       (m)         (m)            \n");
  }
  for (int j = 0; j < n; ++j) {
    CRockAnchor& r = m_Anchors[j];
    r.fAngle = m_fAnchorAngle;
    // The force per metre is shared equally and then gathered over the anchor's own spacing: 277
    // shared by 2 anchors at 3 m gives 415.5 each.
    const float F = P / n * r.fHSpacing;
    if (r.bar.nType == 0) DesignBars(j, F, fp);
    else DesignStrands(j, F, fp);
    const float e = RequiredBondLengthBarGrout(j, F);
    const float f = RequiredBondLength(j, F);
    // Leaving here keeps the changes already made to this anchor and the ones before it.
    if (f < 0) return kBondFailed;
    // The bar-to-grout length replaces the other one only when it is longer, so the more demanding
    // of the two bonds governs.
    if (f - e <= -1e-6f) r.fBondLength = e;
    if (!fp) continue;
    const char* type = r.bar.nType == 0 ? "锚杆" : "锚索";
    // More than 100 bars is treated as no workable layout, and a message takes the place of the
    // bar text.
    const CString bar = r.bar.nCount > 100 ? CString("配筋根数大于100根\n\t\t\t\t\t\t\t     无法得到合适的配筋") : r.bar.ToString();
    std::fprintf(fp, "%3d %*s %10.1f %8.1f %10.3f %10.3f %*s\n", j + 1, StoredFieldWidth(6, type), type, F, r.fAngle,
                 r.fFreeLength, r.fBondLength, StoredFieldWidth(8, bar.GetString()), bar.GetString());
  }
  return 0;
}
