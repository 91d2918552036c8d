// The calculation book's echo of the input and its list of load combinations.
#include <string>

#include "dam_data.h"
#include "drawkit3d/textfile.h"

namespace {
const char* Name(const char* const* names, int n, int i) { return i >= 0 && i < n ? names[i] : ""; }
const char* Name(const CString* names, int n, int i) { return i >= 0 && i < n ? names[i].GetString() : ""; }
}  // namespace

void CDamData::WriteInputReport(int& indent) {
  if (!m_pReport) return;
  static const char* const codes[2] = {"电力行业规范", "水利行业规范"};
  // the coded inputs are shown by the names the data set holds
  const CString* grades = m_strGradeNames;
  const CString* classes = m_strSafetyClassNames;
  const CString* types = m_strDamTypeNames;
  const CString* sites = m_strDamSiteNames;
  const CString* permeable = m_strPermeableNames;
  const CString* methods = m_strEarthPressureKindNames;
  const CString* intensities = m_strIntensityNames;
  const int L = indent, I = indent + 1;
  const bool electric = m_nCode != 1;
  int k = 0;
  auto heading = [&](const char* text) { DamBook(*this, L, "%d.%s\n", ++k, text); };
  auto blank = [&]() { DamBook(*this, L, "\n"); };

  heading("坝体基本信息");
  DamBook(*this, I, "规范选择: \t\t%s\n", Name(codes, 2, electric ? 0 : 1));
  DamBook(*this, I, "重力坝级别: \t\t%s\n", Name(grades, 5, m_nDamGrade));
  if (electric) {
    DamBook(*this, I, "结构安全级别: \t\t%s\n", Name(classes, 3, m_nSafetyClass));
    DamBook(*this, I, "结构重要性系数: \t%8.2f\n", m_fImportance);
  }
  DamBook(*this, I, "重力坝类型: \t\t%s\n", Name(types, 5, m_nDamType));
  DamBook(*this, I, "坝体高度: \t\t%8.3fm\n", m_fDamHeight);
  DamBook(*this, I, "坝顶标高: \t\t%8.3fm\n", m_fCrestElev);
  DamBook(*this, I, "坝顶宽度: \t\t%8.3fm\n", m_fCrestWidth);
  blank();

  heading("坝体分层信息");
  DamBook(*this, I, "分层编号  分层厚度(m)  上游坡度  下游坡度\n");
  for (size_t i = 0; i < m_arrLayers.size(); ++i)
    DamBook(*this, I, "%4d        %8.3f   %6.2f   %6.2f\n", static_cast<int>(i + 1), m_arrLayers[i].m_fThick,
            m_arrLayers[i].m_fSlopeUp, m_arrLayers[i].m_fSlopeDown);
  blank();

  heading("水位信息");
  DamBook(*this, I, "水位状态    上游水位(m)  下游水位(m)  水的容重(kN/m3)\n");
  for (int c = 0; c < 4; ++c)
    DamBook(*this, I, "%s    %8.3f    %8.3f    %8.3f\n", G_strWaterCaseNames[c], m_fWaterLevel[c][0],
            m_fWaterLevel[c][1], m_fWaterGamma[c]);
  blank();

  heading("永久设备");
  if (m_arrEquipment.empty()) {
    DamBook(*this, I, "没有永久设备!\n");
  } else {
    DamBook(*this, I, "荷载编号      P(kN)     X(m)      Y(m)\n");
    for (size_t i = 0; i < m_arrEquipment.size(); ++i)
      DamBook(*this, I, "%4d      %8.3f  %8.3f  %8.3f\n", static_cast<int>(i + 1), m_arrEquipment[i].m_fWeight,
              m_arrEquipment[i].m_fX, m_arrEquipment[i].m_fY);
    DamBook(*this, I, "\n");
    DamBook(*this, I, "P-->设备重量kN\n");
    DamBook(*this, I, "X-->重力作用点距坝顶面上游端点的水平距离(m)\n");
    DamBook(*this, I, "Y-->重力作用点距坝顶面上游端点的竖直距离(m)\n");
  }
  blank();

  heading("附加荷载");
  if (m_arrExtraLoads.empty()) {
    DamBook(*this, I, "没有附加荷载!\n");
  } else {
    DamBook(*this, I, "附加荷载--集中力\n");
    DamBook(*this, I, "荷载编号  作用方向        P        X        Y\n");
    int n = 0;
    for (const CDamExtraLoad& e : m_arrExtraLoads)
      if (e.m_nKind == 0)
        DamBook(*this, I, "%4d      %6.2f  %8.2f  %8.3f  %8.3f\n", ++n, e.m_fAngle, e.m_fQ1, e.m_fX1, e.m_fY1);
    DamBook(*this, I, "\n");
    DamBook(*this, I, "附加荷载--均布力\n");
    DamBook(*this, I, "荷载编号  作用方向      q1       q2      X1       Y1       X2      Y2\n");
    n = 0;
    for (const CDamExtraLoad& e : m_arrExtraLoads)
      if (e.m_nKind == 1)
        DamBook(*this, I, "%4d      %6.2f %8.2f %8.2f %8.3f %8.3f %8.3f %8.3f\n", ++n, e.m_fAngle, e.m_fQ1, e.m_fQ2,
                e.m_fX1, e.m_fY1, e.m_fX2, e.m_fY2);
    DamBook(*this, I, "\n");
    for (const char* t : {"作用方向-->与水流方向的水平夹角(顺时针为正)(度)\n", "P       -->集中力的大小(kN)\n",
                          "q1,q2   -->均布力的作用端点处力的强度(kN/m)\n",
                          "X       -->集中力的作用点距离坝顶面上游端点的水平距离(m)\n",
                          "Y       -->集中力的作用点距离坝顶面上游端点的竖直距离(m)\n",
                          "X1,X2   -->均布力的作用端点距离坝顶面上游端点的水平距离(m)\n",
                          "Y1,Y2   -->均布力的作用端点距离坝顶面上游端点的竖直距离(m)\n"})
      DamBook(*this, I, "%s", t);
  }
  blank();

  heading("扬压力");
  if (m_bCurtainDrain) {
    DamBook(*this, I, "坝内设防水帷幕和排水系统\n");
    if (m_bPumpedDrain) {
      DamBook(*this, I, "坝内设抽排系统\n");
      DamBook(*this, I, "主排水孔位置:\t\t%8.3fm\n", m_fMainDrainPos);
      DamBook(*this, I, "副排水孔位置1:\t%8.3fm\n", m_fAuxDrainPos1);
      DamBook(*this, I, "副排水孔位置2:\t%8.3fm\n", m_fAuxDrainPos2);
      DamBook(*this, I, "主扬压力强度系数:\t%8.2f\n", m_fMainUpliftCoef);
      DamBook(*this, I, "残余扬压力强度系数:\t%8.2f\n", m_fResidualUpliftCoef);
      DamBook(*this, I, "\n");
    } else {
      DamBook(*this, I, "坝内没有设抽排系统\n");
      DamBook(*this, I, "主排水孔位置:\t\t%8.3fm\n", m_fMainDrainPos);
      DamBook(*this, I, "渗透压力强度系数:\t%8.2f \n", m_fSeepageCoef);
      DamBook(*this, I, " \n");
    }
  } else if (!m_bPumpedDrain) {
    DamBook(*this, I, "坝内没有设防水帷幕和排水系统\n");
    DamBook(*this, I, "坝内没有设抽排系统\n");
  }
  if (m_bDrainPipe) {
    DamBook(*this, I, "坝内设排水管\n");
    DamBook(*this, I, "坝内设排水管位置:\t%8.3fm\n", m_fDrainPipePos);
    DamBook(*this, I, "坝内渗透压力强度系数:%8.2f\n", m_fPipeSeepageCoef);
    DamBook(*this, I, "\n");
  } else {
    DamBook(*this, I, "坝内没有设排水管\n");
  }
  if (m_bCurtainDrain || m_bPumpedDrain || m_bDrainPipe)
    DamBook(*this, I, "其中排水管及排水孔的位置均为距离坝顶面上游端点的水平距离\n");
  blank();

  heading("淤沙压力");
  if (m_bSilt) {
    DamBook(*this, I, "淤沙上表面标高(m):\t%8.3fm\n", m_fSiltTopElev);
    DamBook(*this, I, "淤沙厚度(m):\t\t%8.3fm\n", m_fSiltThickness);
    DamBook(*this, I, "淤沙天然容重(kN/m3):\t%8.3fkN/m3\n", m_fSiltGamma);
    DamBook(*this, I, "淤沙浮容重(kN/m3):\t%8.3fkN/m3\n", m_fSiltGammaBuoyant);
    DamBook(*this, I, "淤沙的内摩擦角(度):\t%8.2f度\n", m_fSiltPhi);
  } else {
    DamBook(*this, I, "坝体上游没有淤沙\n");
  }
  blank();

  heading("浪压力");
  if (m_bWave) {
    DamBook(*this, I, "坝体位置类型:\t\t\t%s\n", Name(sites, 3, m_nDamSite));
    DamBook(*this, I, "计算风速(50年一遇):\t\t%8.3fm/s\n", m_fWindSpeed50);
    DamBook(*this, I, "计算风速(多年平均最大):\t%8.3fm/s\n", m_fWindSpeedMean);
    DamBook(*this, I, "底坡:\t\t\t\t%8.2f\n", m_fBottomSlope);
    for (int c = 0; c < 3; ++c) DamBook(*this, I, "%s--风区长度:\t%8.3fm\n", G_strWaterCaseNames[c], m_fFetch[c]);
    for (int c = 0; c < 3; ++c)
      DamBook(*this, I, "%s--风区内平均水深:\t%8.3fm\n", G_strWaterCaseNames[c], m_fFetchDepth[c]);
  } else {
    DamBook(*this, I, "用户不考虑风浪作用\n");
  }
  blank();

  heading("冰压力");
  if (m_nIceKind == 0) {
    DamBook(*this, I, "用户不考虑冰作用\n");
  } else if (m_nIceKind == 1) {
    DamBook(*this, I, "静冰冰层厚度:\t\t%8.3fm\n", m_fIceThickness);
    DamBook(*this, I, "静冰压力标准值:\t%8.2fkN/m\n", m_fStaticIcePressure);
  } else if (m_nIceKind == 2) {
    DamBook(*this, I, "动冰冰块流速:\t\t%8.3fm/s\n", m_fIceFloeSpeed);
    DamBook(*this, I, "动冰冰块厚度:\t\t%8.3fm\n", m_fIceFloeThickness);
    DamBook(*this, I, "动冰冰块面积:\t\t%8.3fm2\n", m_fIceFloeArea);
    DamBook(*this, I, "动冰的抗压强度:\t%8.3fMPa\n", m_fIceStrength);
    DamBook(*this, I, "动冰作用长度:\t\t%8.3fm\n", m_fIceActionLength);
  }
  blank();

  heading("土压力");
  for (int side = 0; side < 2; ++side) {
    if (!m_bFill[side]) {
      DamBook(*this, I, side == 0 ? "上游没有填土\n" : "下游没有填土\n");
      continue;
    }
    DamBook(*this, I, side == 0 ? "上游填土\n" : "下游填土\n");
    DamBook(*this, I, "土层上表面标高:\t%8.3fm\n", m_fFillTopElev[side]);
    DamBook(*this, I, "土层厚度:\t\t%8.3fm\n", m_fFillThickness[side]);
    DamBook(*this, I, "土层是否透水:\t\t\t%s\n", Name(permeable, 2, m_nFillPermeable[side]));
    DamBook(*this, I, "土的天然容重:\t\t%8.3fkN/m3\n", m_fFillGamma[side]);
    DamBook(*this, I, "土的浮容重:\t\t%8.3fkN/m3\n", m_fFillGammaBuoyant[side]);
    DamBook(*this, I, "土压力计算方式:\t%s\n", Name(methods, 3, m_nEarthPressureKind[side]));
    DamBook(*this, I, "土压力系数K:\t\t%8.3f\n", m_fEarthPressureCoef[side]);
    DamBook(*this, I, "土压力修正系数:\t%8.3f\n", m_fEarthPressureCorr[side]);
    DamBook(*this, I, "土的外摩擦角δ:\t%8.2f度\n", m_fFillDelta[side]);
    DamBook(*this, I, "土的内摩擦角φ:\t%8.2f度\n", m_fFillPhi[side]);
    DamBook(*this, I, "\n");
  }
  blank();

  heading("地震作用");
  if (m_bSeismic) {
    DamBook(*this, I, "设计烈度:\t\t\t\t%6s\n", Name(intensities, 3, m_nIntensity));
    DamBook(*this, I, "水平向地震设计加速度(g):\t\t%6.2f\n", m_fSeismicAccel);
    DamBook(*this, I, "地震作用效应折减系数:\t\t%6.2f\n", m_fSeismicReduction);
    DamBook(*this, I, "计算动态分布系数时的分层厚度:\t%6.2fm\n", m_fSeismicLayerThickness);
    DamBook(*this, I, "计算动态分布系数时的最大分层数:\t%6d\n", m_nSeismicMaxLayers);
    DamBook(*this, I, "计算地震主动土压力的计算系数:\t%6.2f\n", m_fSeismicEarthCoef);
    DamBook(*this, I, "计算地震主动土压力的修正系数:\t%6.2f\n", m_fSeismicEarthCorr);
    DamBook(*this, I, m_nDownSeismicEarth != 0 ? "下游地震主动土压力的计算方式:\t按静止土压力方式计算\n"
                                               : "下游地震主动土压力的计算方式:\t不计算\n");
  } else {
    DamBook(*this, I, "用户不考虑地震作用\n");
  }
  blank();

  const char* word = electric ? "分项系数" : "调整系数";
  DamBook(*this, L, "%d.%s\n", ++k, electric ? "作用分项系数" : "作用调整系数");
  static const char* const factorLines[17] = {
      "坝体自重%s:\t%6.2f\n",       "永久设备%s(不利):\t%6.2f\n", "永久设备%s(有利):\t%6.2f\n",
      "附加荷载%s:\t%6.2f\n",       "静水压力%s:\t%6.2f\n",       "坝底面浮托力%s:\t%6.2f\n",
      "坝底面渗透力%s:\t%6.2f\n",   "坝底面主排水孔前%s:%6.2f\n", "坝底面残余扬压力%s:%6.2f\n",
      "坝体内部浮托力%s:\t%6.2f\n", "坝体内部渗透力%s:\t%6.2f\n", "淤沙压力%s:\t%6.2f\n",
      "浪压力%s:\t\t%6.2f\n",      "静冰压力%s:\t%6.2f\n",       "动冰压力%s:\t%6.2f\n",
      "土压力%s:\t\t%6.2f\n",      "地震%s:\t\t%6.2f\n"};
  for (int i = 0; i < 17; ++i) {
    const std::string line = std::string(factorLines[i]);
    const size_t at = line.find("%s");
    const std::string text = line.substr(0, at) + word + line.substr(at + 2);
    DamBook(*this, I, text.c_str(), static_cast<double>(m_pActionFactors[i]));
  }
  blank();

  heading("材料性能");
  DamBook(*this, I, "混凝土容重:\t\t\t%6.2f kN/m3\n", m_fConcreteGamma);
  if (electric) DamBook(*this, I, "混凝土抗拉强度:\t\t%6.2fMPa\n", m_fConcreteTensile);
  DamBook(*this, I, "混凝土抗压强度:\t\t%6.2fMPa\n", m_fConcreteCompressive);
  DamBook(*this, I, "基岩抗压强度:\t\t\t%6.2fMPa\n", m_fRockCompressive);
  const char* cohesion = electric ? "粘聚力" : "凝聚力";
  DamBook(*this, I, "混凝土层面抗剪断摩擦系数:\t%6.2f\n", m_fJointFriction);
  DamBook(*this, I, "混凝土层面抗剪断%s:\t%6.2fMPa\n", cohesion, m_fJointCohesion);
  DamBook(*this, I, "坝基面抗剪断摩擦系数:\t%6.2f\n", m_fBaseFriction);
  DamBook(*this, I, "坝基面抗剪断%s:\t\t%6.2fMPa\n", cohesion, m_fBaseCohesion);
  if (electric) {
    DamBook(*this, I, "基岩抗剪断摩擦系数:\t\t%6.2f\n", m_fRockFriction);
    DamBook(*this, I, "基岩抗剪断粘聚力:\t\t%6.2fMPa\n", m_fRockCohesion);
  } else {
    DamBook(*this, I, "坝基面抗剪摩擦系数:\t\t%6.2f\n", m_fRockFriction);
    DamBook(*this, I, "坝基面抗剪凝聚力:\t\t%6.2fMPa\n", m_fRockCohesion);
  }
  blank();

  heading("地震作用下材料性能提高系数");
  const float* si = m_fSeismicIncrease;
  if (electric) DamBook(*this, I, "混凝土抗拉强度:\t\t%6.2f\n", si[1]);
  DamBook(*this, I, "混凝土抗压强度:\t\t%6.2f\n", si[0]);
  DamBook(*this, I, "混凝土层面抗剪断摩擦系数:\t%6.2f\n", si[3]);
  DamBook(*this, I, "混凝土层面抗剪断%s:\t%6.2f\n", cohesion, si[4]);
  DamBook(*this, I, "坝基面抗剪断摩擦系数:\t%6.2f\n", si[5]);
  DamBook(*this, I, "坝基面抗剪断%s:\t%6.2f\n", cohesion, si[6]);
  DamBook(*this, I, "基岩抗剪断摩擦系数:\t\t%6.2f\n", si[7]);
  DamBook(*this, I, electric ? "基岩抗剪断粘聚力:\t%6.2f\n" : "基岩抗剪断凝聚力:\t%6.2f\n", si[8]);
  DamBook(*this, I, "基岩抗压强度:\t\t\t%6.2f\n", si[2]);
  if (electric) {
    blank();
    heading("材料性能分项系数");
    const float* gf = m_fMatFactorFriction;
    const float* gc = m_fMatFactorCohesion;
    DamBook(*this, I, "抗剪断强度--摩擦系数--(混凝土/基岩):\t%6.2f\n", gf[0]);
    DamBook(*this, I, "抗剪断强度--粘聚力  --(混凝土/基岩):\t%6.2f\n", gc[0]);
    DamBook(*this, I, "抗剪断强度--摩擦系数--(混凝土/混凝土):\t%6.2f\n", gf[1]);
    DamBook(*this, I, "抗剪断强度--粘聚力  --(混凝土/混凝土):\t%6.2f\n", gc[1]);
    DamBook(*this, I, "抗剪断强度--摩擦系数--(软弱结构面):\t\t%6.2f\n", gf[3]);
    DamBook(*this, I, "抗剪断强度--粘聚力  --(软弱结构面):\t%6.2f\n", gc[3]);
    DamBook(*this, I, "混凝土抗压强度:\t\t\t\t%6.2f\n", m_fMatFactorConcreteCompressive);
    DamBook(*this, I, "混凝土抗拉强度:\t\t\t\t%6.2f\n", m_fMatFactorConcreteTensile);
    DamBook(*this, I, "基岩抗压强度:\t\t\t\t\t%6.2f\n", m_fMatFactorRockCompressive);
    blank();
  }

  heading("作用组合");
  WriteCombinationList(L + 1);
  blank();
  blank();
}

void CDamData::WriteCombinationList(int L) {
  if (!m_pReport) return;
  const std::string& value = m_strMarks[2];
  const int n = static_cast<int>(m_arrCombinations.size());
  if (n <= 0) {
    DamBook(*this, L, "没有作用组合\n");
    return;
  }
  DamBook(*this, L, "共有%s%d种作用组合\n", value.c_str(), n);
  for (int r = 0; r < n; ++r) {
    const CDamLoadCombination& c = m_arrCombinations[static_cast<size_t>(r)];
    const float* f = c.m_fCheckCoef;
    const int* sw = c.m_nSwitch;
    DamBook(*this, L, "\n");
    DamBook(*this, L, "荷载组合%s%2d\n", value.c_str(), r + 1);
    DamBook(*this, L + 1, "名称: %s\n", c.m_szName.c_str());
    if (m_nCode == 1) {
      DamBook(*this, L + 1, "安全系数和抗拉强度\n");
      DamBook(*this, L + 2, "抗剪稳定: %5.2f           混凝土抗压:%5.2f\n", f[0], f[1]);
      DamBook(*this, L + 2, "抗剪断稳定: %5.2f         坝趾混凝土抗拉:%5.2fMPa\n", f[3], f[2]);
      DamBook(*this, L + 2, "坝体混凝土抗拉: %5.2fMPa  坝下混凝土抗拉:%5.2fMPa\n", f[4], f[5]);
    } else {
      DamBook(*this, L + 1, "状况系数: %5.2f \n", c.m_fPsi);
      DamBook(*this, L + 1, "结构系数\n");
      DamBook(*this, L + 2, "抗滑稳定: %5.2f  混凝土抗压:%5.2f\n", f[0], f[1]);
      DamBook(*this, L + 2, "基岩抗压: %5.2f  混凝土抗拉:%5.2f\n", f[3], f[2]);
    }
    auto on = [&](int i) { return G_strCalcNames[sw[i] ? 1 : 0]; };
    const char* wave = sw[7] >= 0 && sw[7] <= 2 ? G_strWindOptionNames[sw[7]] : G_strWindOptionNames[0];
    const char* water = sw[4] >= 0 && sw[4] <= 3 ? G_strWaterCaseNames[sw[4]] : "";
    DamBook(*this, L + 1, "计算水位：%*s\n", StoredFieldWidth(10, water), water);
    DamBook(*this, L + 1, "作用组合\n");
    // The names fill their columns as the stored book counts them, two bytes a character.
    auto pair = [&](const char* fmt, const char* a, const char* b) {
      DamBook(*this, L + 2, fmt, StoredFieldWidth(10, a), a, StoredFieldWidth(10, b), b);
    };
    pair("坝体自重: %*s  \t扬压力     : %*s\n", on(0), on(5));
    pair("永久设备: %*s  \t淤沙压力   : %*s\n", on(1), on(6));
    pair("附加荷载: %*s  \t土压力     : %*s\n", on(2), on(9));
    pair("静水压力: %*s  \t地震惯性力  : %*s\n", on(3), on(10));
    pair("浪压力  : %*s  \t地震动水压力: %*s\n", wave, on(11));
    pair("冰压力  : %*s  \t地震动土压力: %*s\n", on(8), on(12));
  }
}
