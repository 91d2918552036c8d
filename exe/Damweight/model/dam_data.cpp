// The dam item, its data sets, records, defaults, name tables and data file.
#include "dam_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawkit3d/dataline.h"
#include "drawkit3d/textfile.h"

namespace {

constexpr int kLine = 290;
constexpr const char* kItemTag = "AQUAVERN_RUANJIAN_Damweight_V20";
constexpr const char* kBodyTag = "AQUAVERN_RUANJIAN_Damweight_V10";
// Files saved by earlier builds carry one more line after the deep sliding
// surfaces, beginning with this tag; it is passed over so they still open.
constexpr const char* kExtraTag = "补充数据";

void Heading(FILE* fp, const char* text) { fprintf_stored(fp, "##%s\n", text); }

}  // namespace

// ---- name tables ---------------------------------------------------------------

const char* const G_strActionNames[20] = {
    "坝体自重", "永久设备", "附加荷载", "静水压力(上游)", "静水压力(下游)", "扬压力(浮托力)", "扬压力(渗透力)",
    "扬压力(主排水孔前)", "扬压力(主排水孔后)", "淤沙压力", "浪压力", "静冰压力", "动冰压力", "土压力(上游)",
    "土压力(下游)", "地震惯性力", "地震动水压力(上游)", "地震动水压力(下游)", "地震动土压力(上游)",
    "地震动土压力(下游)"};
const char* const G_strCheckKindNames[9] = {
    "坝趾抗压强度承载能力极限状态计算", "坝体选定截面下游端点抗压强度承载能力极限状态计算",
    "坝体混凝土与基岩接触面的抗滑稳定极限状态计算", "坝体混凝土层面的抗滑稳定极限状态计算", "深层抗滑稳定计算",
    "正常使用极限状态计算--坝踵垂直应力不出现拉应力", "正常使用极限状态计算--坝体上游面垂直应力不出现拉应力",
    "正常使用极限状态计算--短期组合下游坝面的垂直拉应力", "坝体应力"};
const char* const G_strCalcNames[2] = {"不计算", "计算"};
const char* const G_strWaterCaseNames[4] = {"正常蓄水位", "设计洪水位", "校核洪水位", "冬季库水位"};
const char* const G_strWindOptionNames[3] = {"不计算", "50年一遇", "多年最大"};

const DamActionFunc G_ActionForceFuncs[20] = {
    &CDamData::GetSelfWeightForce,    &CDamData::GetEquipmentForce,    &CDamData::GetExtraLoadForce,
    &CDamData::HydrostaticActionUp,   &CDamData::HydrostaticActionDown, &CDamData::UpliftActionPart1,
    &CDamData::UpliftActionPart2,     &CDamData::UpliftActionPart1,    &CDamData::UpliftActionPart2,
    &CDamData::SiltAction,            &CDamData::GetLangYL,            &CDamData::GetBingYL_J,
    &CDamData::GetBingYL_D,           &CDamData::EarthActionUp,        &CDamData::EarthActionDown,
    &CDamData::GetDiZhenHZ_GXL,       &CDamData::HydrodynamicActionUp, &CDamData::HydrodynamicActionDown,
    &CDamData::SeismicEarthActionUp,  &CDamData::EarthActionDown};

std::string PadActionName(const char* name, int bytes) {
  std::string s = name ? name : "";
  int width = 0;  // bytes in the stored code page: a non-ASCII character takes two
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    width += c < 0x80 ? 1 : 2;
    i += len;
  }
  while (width < bytes) {
    s += ' ';
    ++width;
  }
  return s;
}

// ---- records ---------------------------------------------------------------------

int CDamLayer::Write(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%10.3f,%10.3f,%10.3f\n", m_fThick, m_fSlopeUp, m_fSlopeDown);
  return 1;
}
int CDamLayer::Read(const char* line) {
  return line && vsscanf(line, "%f,%f,%f", &m_fThick, &m_fSlopeUp, &m_fSlopeDown) == 3 ? 1 : 0;
}

int CDamEquipment::Write(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%12.3f,%8.3f,%8.3f\n", m_fWeight, m_fX, m_fY);
  return 1;
}
int CDamEquipment::Read(const char* line) {
  return line && vsscanf(line, "%f,%f,%f", &m_fWeight, &m_fX, &m_fY) == 3 ? 1 : 0;
}

int CDamExtraLoad::Write(FILE* fp) const {
  if (!fp) return 0;
  if (m_nKind == 0)
    std::fprintf(fp, "%d,%10.3f,%10.3f,%10.3f,%10.3f\n", m_nKind, m_fAngle, m_fQ1, m_fX1, m_fY1);
  else if (m_nKind == 1)
    std::fprintf(fp, "%d,%10.3f,%10.3f,%10.3f,%10.3f,%10.3f,%10.3f,%10.3f\n", m_nKind, m_fAngle, m_fQ1, m_fX1, m_fY1,
                 m_fQ2, m_fX2, m_fY2);
  else
    std::fprintf(fp, "%d\n", m_nKind);
  return 1;
}
int CDamExtraLoad::Read(const char* line) {
  if (!line || vsscanf(line, "%d", &m_nKind) != 1) return 0;
  if (m_nKind == 0) return vsscanf(line, "%d,%f,%f,%f,%f", &m_nKind, &m_fAngle, &m_fQ1, &m_fX1, &m_fY1) == 5;
  if (m_nKind == 1)
    return vsscanf(line, "%d,%f,%f,%f,%f,%f,%f,%f", &m_nKind, &m_fAngle, &m_fQ1, &m_fX1, &m_fY1, &m_fQ2, &m_fX2,
                   &m_fY2) == 8;
  return 1;
}

void CDamLoadCombination::SetDefault(int kind, int code) {
  static const int sw[6][13] = {{1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0},
                                {1, 1, 1, 1, 3, 1, 1, 0, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0},
                                {1, 1, 1, 1, 2, 1, 1, 2, 0, 1, 0, 0, 0}, {1, 1, 1, 1, 0, 1, 1, 2, 0, 1, 1, 1, 1}};
  static const char* const electric[6] = {"持久状况-基本组合-正常蓄水位", "持久状况-基本组合-防洪",
                                          "持久状况-基本组合-冰冻",       "短暂状况-基本组合-施工期",
                                          "偶然状况-偶然组合-校核洪水位", "偶然状况-偶然组合-地震"};
  static const char* const water[6] = {"运用期-基本组合-正常蓄水位", "运用期-基本组合-防洪",
                                       "运用期-基本组合-冰冻",       "施工期-特殊组合-正常蓄水位",
                                       "运用期-特殊组合1-校核洪水位", "运用期-特殊组合2-正常蓄水位"};
  static const float psi[6] = {1.0f, 1.0f, 1.0f, 0.95f, 0.85f, 0.85f};
  static const float waterCoef[6][4] = {{1.1f, 4.0f, 0.1f, 3.0f},  {1.1f, 4.0f, 0.1f, 3.0f},
                                        {1.1f, 4.0f, 0.1f, 3.0f},  {1.05f, 3.0f, 0.1f, 2.5f},
                                        {1.05f, 3.5f, 0.1f, 2.5f}, {1.05f, 3.5f, 0.1f, 2.5f}};
  if (kind < 0 || kind > 5) return;
  for (int i = 0; i < 13; ++i) m_nSwitch[i] = sw[kind][i];
  for (int i = 0; i < 9; ++i) m_nCheck[i] = 1;
  m_fCheckCoef[4] = 0.0f;
  m_fCheckCoef[5] = 0.2f;
  static const float electricCoef[4] = {1.2f, 1.8f, 1.0f, 1.0f};
  for (int i = 0; i < 4; ++i) m_fCheckCoef[i] = code == 1 ? waterCoef[kind][i] : electricCoef[i];
  m_szName = code == 1 ? water[kind] : electric[kind];
  m_fPsi = psi[kind];
}

int CDamLoadCombination::Write(FILE* fp) const {
  if (!fp) return 0;
  const int* s = m_nSwitch;
  std::fprintf(fp, "%2d,%2d,%2d,%2d,%2d,%2d,", s[0], s[1], s[2], s[3], s[4], s[5]);
  std::fprintf(fp, "%2d,%2d,%2d,%2d,%2d,", s[6], s[7], s[8], s[9], s[10]);
  std::fprintf(fp, "%2d,%2d,\n", s[11], s[12]);
  fprintf_stored(fp, "%8.3f,%s,\n", m_fPsi, m_szName.c_str());
  const float* c = m_fCheckCoef;
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f\n", c[0], c[1], c[2], c[3], c[4], c[5]);
  for (int k = 0; k < 9; ++k) std::fprintf(fp, "%2d,", m_nCheck[k]);
  std::fprintf(fp, "\n");
  return 1;
}

int CDamLoadCombination::Read(const char* l1, const char* l2, const char* l3, const char* l4) {
  if (!l1 || !l2 || !l3 || !l4) return 0;
  int* s = m_nSwitch;
  if (vsscanf(l1, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7],
              &s[8], &s[9], &s[10], &s[11], &s[12]) != 13)
    return 0;
  char name[kLine] = {};
  if (vsscanf(l2, "%f,%s", &m_fPsi, name) != 2) return 0;
  m_szName = name;
  float* c = m_fCheckCoef;
  if (vsscanf(l3, "%f,%f,%f,%f,%f,%f", &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]) != 6) return 0;
  int* k = m_nCheck;
  return vsscanf(l4, "%d,%d,%d,%d,%d,%d,%d,%d,%d", &k[0], &k[1], &k[2], &k[3], &k[4], &k[5], &k[6], &k[7], &k[8]) ==
         9;
}

int CDamDeepSlideSurface::Check(std::string& message) const {
  message.clear();
  const float tol = -0.0001f;
  auto fail = [&](const char* m) {
    message = m;
    return 0;
  };
  if (m_fDist[0] < tol) return fail("A点与坝踵的距离不能是负值");
  if (m_fDist[1] < tol) return fail("C点与坝踵的距离不能是负值");
  if (m_fAngle[0] < tol || m_fAngle[0] >= 90.0f) return fail("滑动面AB与坝基面的水平夹角必须在0度和90度之间!");
  if (m_fAngle[1] < tol || m_fAngle[1] >= 90.0f) return fail("滑动面CB与坝基面的水平夹角必须在0度和90度之间!");
  if (m_fFriction[0] < tol) return fail("滑动面AB的抗剪断磨擦系数不能是负值");
  if (m_fFriction[1] < tol) return fail("滑动面CB的抗剪断磨擦系数不能是负值");
  if (m_fCohesion[0] < tol) return fail("滑动面AB的抗剪断粘聚力不能是负值");
  if (m_fCohesion[1] < tol) return fail("滑动面CB的抗剪断粘聚力不能是负值");
  if (m_fUpliftReduce[0] < tol || m_fUpliftReduce[1] < tol) return fail("滑动面AB的扬压力折减系数不能是负值");
  if (m_fUpliftReduce[2] < tol || m_fUpliftReduce[3] < tol) return fail("滑动面CB的扬压力折减系数不能是负值");
  if (m_fUpliftReduce[4] < tol || m_fUpliftReduce[5] < tol) return fail("滑动面DB的扬压力折减系数不能是负值");
  if (m_fThrustAngle > 90.0f || m_fThrustAngle < -90.0f)
    return fail("不平衡剩余推力作用与水平夹角必须在-90度和90度之间!");
  if (m_fGamma < tol) return fail("土的重度不能是负值");
  if (m_fUpliftFactor < tol) return fail("扬压力作用系数不能是负值");
  if (m_fWeightFactor < tol) return fail("土体重力的作用系数不能是负值");
  return 1;
}

int CDamDeepSlideSurface::Write(FILE* fp) const {
  if (!fp) return 0;
  fprintf_stored(fp, "%s,\n", m_szName.c_str());
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f,\n", m_fDist[0], m_fAngle[0], m_fDist[1], m_fAngle[1]);
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f,\n", m_fFriction[0], m_fCohesion[0], m_fFriction[1], m_fCohesion[1]);
  const float* u = m_fUpliftReduce;
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,\n", u[0], u[1], u[2], u[3], u[4], u[5]);
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f,\n", m_fThrustAngle, m_fGamma, m_fUpliftFactor, m_fWeightFactor);
  return 1;
}

int CDamDeepSlideSurface::Read(const char* const l[5]) {
  for (int i = 0; i < 5; ++i)
    if (!l[i]) return 0;
  char name[kLine] = {};
  if (vsscanf(l[0], "%s", name) != 1) return 0;
  m_szName = name;
  float* u = m_fUpliftReduce;
  return vsscanf(l[1], "%f,%f,%f,%f", &m_fDist[0], &m_fAngle[0], &m_fDist[1], &m_fAngle[1]) == 4 &&
         vsscanf(l[2], "%f,%f,%f,%f", &m_fFriction[0], &m_fCohesion[0], &m_fFriction[1], &m_fCohesion[1]) == 4 &&
         vsscanf(l[3], "%f,%f,%f,%f,%f,%f", &u[0], &u[1], &u[2], &u[3], &u[4], &u[5]) == 6 &&
         vsscanf(l[4], "%f,%f,%f,%f", &m_fThrustAngle, &m_fGamma, &m_fUpliftFactor, &m_fWeightFactor) == 4;
}

// ---- data set ----------------------------------------------------------------------

CDamData::CDamData() { SetDefault(); }

CDamData::CDamData(const CDamData& other) : CJsBaseData(other), CDamDataFields(other) {
  m_pReport = nullptr;
  m_pTraceFile = nullptr;
  m_bActionFactorsMade = true;
}

CDamData& CDamData::operator=(const CDamData& other) {
  if (this == &other) return *this;
  const int code = m_nCode;
  CRTF* report = m_pReport;
  static_cast<CDamDataFields&>(*this) = other;
  m_nCode = code;
  m_pReport = report;
  m_pTraceFile = nullptr;
  m_nSeismicSlices = 0;
  m_pSliceElev.clear();
  m_pSliceAlpha.clear();
  m_pSliceWeight.clear();
  m_pSliceForce.clear();
  return *this;
}

void CDamData::SetDefault() {
  const int code = m_nCode;
  CRTF* report = m_pReport;
  float factors[17];
  std::string factorNames[17];
  for (int i = 0; i < 17; ++i) {
    factors[i] = m_pActionFactors[i];
    factorNames[i] = m_pActionFactorNames[i];
  }
  static_cast<CDamDataFields&>(*this) = CDamDataFields();
  m_nCode = code;
  m_pReport = report;
  m_arrLayers = {CDamLayer(10.0f, 0.0f, -0.7f), CDamLayer(30.0f, 0.3f, -0.9f), CDamLayer(30.0f, 0.3f, -0.9f)};
  const float levels[4][2] = {{100, 75}, {110, 80}, {115, 85}, {90, 70}};
  for (int c = 0; c < 4; ++c) {
    m_fWaterLevel[c][0] = levels[c][0];
    m_fWaterLevel[c][1] = levels[c][1];
    m_fWaterGamma[c] = 10.0f;
  }
  const float fetch[4] = {5000, 5200, 5300, 5300}, depth[4] = {70, 75, 80, 80};
  for (int c = 0; c < 4; ++c) {
    m_fFetch[c] = fetch[c];
    m_fFetchDepth[c] = depth[c];
  }
  m_fWindSpeed = m_fWindSpeedMean;
  const float fr[4] = {1.3f, 1.3f, 1.4f, 1.5f}, co[4] = {3.0f, 3.0f, 3.2f, 3.4f};
  for (int i = 0; i < 4; ++i) {
    m_fMatFactorFriction[i] = fr[i];
    m_fMatFactorCohesion[i] = co[i];
  }
  m_fSeismicIncrease[0] = 1.3f;
  for (int i = 1; i < 9; ++i) m_fSeismicIncrease[i] = 1.0f;
  static const float defaultFactors[17] = {1.0f, 1.05f, 0.95f, 1.0f, 1.0f, 1.0f, 1.2f, 1.1f, 1.2f,
                                    1.0f, 1.2f,  1.2f,  1.2f, 1.1f, 1.1f, 1.2f, 1.0f};
  static const char* const defaultNames[17] = {"坝体自重",     "永久设备(不利)", "永久设备(有利)", "附加荷载",
                                        "静水压力",     "坝底浮托力",     "坝底渗透力",     "坝底主扬压力",
                                        "坝底残余扬压力", "坝内浮托力",   "坝内渗透力",     "淤沙压力",
                                        "浪压力",       "静冰压力",       "动冰压力",       "土压力",
                                        "地震作用"};
  for (int i = 0; i < 17; ++i) {
    m_pActionFactors[i] = m_bActionFactorsMade ? factors[i] : defaultFactors[i];
    m_pActionFactorNames[i] = m_bActionFactorsMade ? factorNames[i] : std::string(defaultNames[i]);
  }
  m_bActionFactorsMade = true;
  const float sc[6] = {1.2f, 1.2f, 1.8f, 1.8f, 1.0f, 1.0f};
  for (int i = 0; i < 6; ++i) m_fStructCoef[i] = sc[i];
  m_arrCombinations.assign(6, CDamLoadCombination());
  for (int k = 0; k < 6; ++k) m_arrCombinations[static_cast<size_t>(k)].SetDefault(k, 0);
  m_strMarks[0] = "\x01" "02";
  m_strMarks[1] = "\x01" "06";
  m_strMarks[2] = "\x01" "05";
}

CDamDataWaterCode::CDamDataWaterCode() {
  m_nCode = 1;
  for (float& f : m_pActionFactors) f = 1.0f;
  for (int k = 0; k < 6; ++k) m_arrCombinations[static_cast<size_t>(k)].SetDefault(k, 1);
}

// ---- result names --------------------------------------------------------------------

int CDamData::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  const std::string base = name.GetString();
  int count = CountSelectedCombinations(8);
  count = std::min(count, 29);
  ClearResults();
  AddResult("计算简图", (base + "_JG.DXF").c_str(), (base + "_JG.RTF").c_str());
  int k = 0;
  for (const CDamLoadCombination& c : m_arrCombinations) {
    if (k >= count) break;
    if (!c.m_nCheck[8]) continue;
    AddResult(("应力云图--" + c.m_szName).c_str(), StressResultName(k, ".DXF").c_str(), (base + "_JG.RTF").c_str(),
              StressResultName(k, ".CST").c_str());
    ++k;
  }
  return 1;
}

// ---- data file body --------------------------------------------------------------------

int CDamData::SaveToFile(FILE* fp) const {
  if (!fp) return 0;
  Heading(fp, kBodyTag);
  Heading(fp, "坝体基本信息");
  std::fprintf(fp, "%4d,%4d,%4d,%8.2f,%8.2f,%4d,%8.2f\n", m_nDamGrade, m_nSafetyClass, m_nDamType, m_fCrestWidth,
               m_fCrestElev, m_nSpare, m_fDamHeight);
  Heading(fp, "坝体分层信息");
  std::fprintf(fp, "%d\n", static_cast<int>(m_arrLayers.size()));
  for (const CDamLayer& l : m_arrLayers) l.Write(fp);
  Heading(fp, "水的基本信息");
  std::fprintf(fp, "%d\n", 4);
  Heading(fp, "上游水位    下游水位    水容重       备注");
  for (int c = 0; c < 4; ++c)
    std::fprintf(fp, "%8.3f,%8.3f,%8.3f\n", m_fWaterLevel[c][0], m_fWaterLevel[c][1], m_fWaterGamma[c]);
  Heading(fp, "扬压力");
  std::fprintf(fp, "%4d,%4d,%4d\n", m_bCurtainDrain, m_bPumpedDrain, m_bDrainPipe);
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f\n", m_fMainDrainPos, m_fAuxDrainPos1, m_fAuxDrainPos2, m_fDrainPipePos);
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f\n", m_fSeepageCoef, m_fMainUpliftCoef, m_fResidualUpliftCoef,
               m_fPipeSeepageCoef);
  Heading(fp, "淤沙压力");
  std::fprintf(fp, "%4d,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f\n", m_bSilt, m_fSiltTopElev, m_fSiltGammaBuoyant, m_fSiltGamma,
               m_fSiltPhi, m_fSiltThickness);
  Heading(fp, "浪压力");
  std::fprintf(fp, "%8d,%8d\n", m_bWave, m_nDamSite);
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f\n", m_fWindSpeed50, m_fWindSpeedMean, m_fBottomSlope);
  for (int c = 0; c < 3; ++c) std::fprintf(fp, "%8.3f,%8.3f\n", m_fFetch[c], m_fFetchDepth[c]);
  Heading(fp, "冰压力");
  std::fprintf(fp, "%4d,%4d,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f\n", m_nIceKind, m_nIceSpare,
               m_fIceThickness, m_fStaticIcePressure, m_fIceGamma, m_fIceFloeSpeed, m_fIceFloeThickness,
               m_fIceFloeArea, m_fIceStrength, m_fIceActionLength);
  Heading(fp, "土压力");
  std::fprintf(fp, "%8d,%8d\n", m_bFill[0], m_bFill[1]);
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f\n", m_fFillTopElev[0], m_fFillThickness[0], m_fFillTopElev[1],
               m_fFillThickness[1]);
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f\n", m_fFillGamma[0], m_fFillGammaBuoyant[0], m_fFillGamma[1],
               m_fFillGammaBuoyant[1]);
  std::fprintf(fp, "%8d,%8.3f,%8.3f,%8.3f,%8.3f,%8d,%8.3f,%8.3f,%8.3f,%8.3f\n", m_nEarthPressureKind[0],
               m_fEarthPressureCoef[0], m_fEarthPressureCorr[0], m_fFillDelta[0], m_fFillPhi[0],
               m_nEarthPressureKind[1], m_fEarthPressureCoef[1], m_fEarthPressureCorr[1], m_fFillDelta[1],
               m_fFillPhi[1]);
  Heading(fp, "地震作用");
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f,%8d,%8.3f,%8d,%8d\n", m_fSeismicSpare, m_fSeismicAccel,
               m_fSeismicReduction, m_fSeismicLayerThickness, m_nSeismicMaxLayers, m_fSeismicEarthCoef,
               m_nDownSeismicEarth, m_bSeismic);
  Heading(fp, "永久设备信息");
  std::fprintf(fp, "%d\n", static_cast<int>(m_arrEquipment.size()));
  for (const CDamEquipment& e : m_arrEquipment) e.Write(fp);
  Heading(fp, "附加荷载信息");
  std::fprintf(fp, "%d\n", static_cast<int>(m_arrExtraLoads.size()));
  for (const CDamExtraLoad& e : m_arrExtraLoads) e.Write(fp);
  Heading(fp, "荷载组合信息");
  std::fprintf(fp, "%d\n", static_cast<int>(m_arrCombinations.size()));
  for (const CDamLoadCombination& c : m_arrCombinations) c.Write(fp);
  Heading(fp, "作用分项系数");
  for (int i = 0; i < 17; ++i) {
    std::fprintf(fp, "%8.2f,", m_pActionFactors[i]);
    if (i % 5 == 4 || i == 16) std::fprintf(fp, "\n");
  }
  Heading(fp, "村料性能");
  const float mat[19] = {m_fConcreteGamma,     m_fConcreteTensile,    m_fConcreteCompressive, m_fRockCompressive,
                         m_fJointFriction,      m_fJointCohesion,      m_fBaseFriction,        m_fBaseCohesion,
                         m_fRockFriction,       m_fRockCohesion,       m_fSeismicIncrease[1],  m_fSeismicIncrease[0],
                         m_fSeismicIncrease[2], m_fSeismicIncrease[3], m_fSeismicIncrease[4],  m_fSeismicIncrease[5],
                         m_fSeismicIncrease[6], m_fSeismicIncrease[7], m_fSeismicIncrease[8]};
  for (int i = 0; i < 19; ++i) std::fprintf(fp, i < 18 ? "%8.3f," : "%8.3f\n", mat[i]);
  Heading(fp, "材料性能分项系数");
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f\n", m_fMatFactorFriction[0], m_fMatFactorCohesion[0],
               m_fMatFactorFriction[1], m_fMatFactorCohesion[1]);
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f\n", m_fMatFactorFriction[1], m_fMatFactorCohesion[1],
               m_fMatFactorFriction[2], m_fMatFactorCohesion[2]);
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f\n", m_fMatFactorConcreteCompressive, m_fMatFactorConcreteTensile,
               m_fMatFactorRockCompressive);
  Heading(fp, "结构系数");
  const float* s = m_fStructCoef;
  std::fprintf(fp, "%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f\n", s[0], s[1], s[2], s[3], s[4], s[5]);
  Heading(fp, "检算参数");
  std::fprintf(fp, "%8.3f\n", m_fImportance);
  std::fprintf(fp, "%8.3f,%8.3f,%4d,%4d,%4d,%4d,%8.3f\n", m_fGridHeight, m_fGridWidth, m_nGridMaxRows, m_bDrawGrid,
               m_bLabelStress, m_bDrawContours, m_fContourStep);
  for (int k = 0; k < 9; ++k) {
    fprintf_stored(fp, "##计算截面--%s\n", G_strCheckKindNames[k]);
    const std::vector<float>& d = m_arrCheckSections[k];
    std::fprintf(fp, "%4d\n", static_cast<int>(d.size()));
    for (size_t i = 0; i < d.size(); ++i) {
      std::fprintf(fp, "%8.2f,", d[i]);
      if (i % 5 == 4 || i + 1 == d.size()) std::fprintf(fp, "\n");
    }
  }
  Heading(fp, "深层抗滑信息");
  std::fprintf(fp, "%4d\n", static_cast<int>(m_arrDeepSlides.size()));
  for (const CDamDeepSlideSurface& d : m_arrDeepSlides) d.Write(fp);
  return 1;
}

namespace {

// Reads the body's data lines in order and remembers the first one missing.
struct BodyReader {
  FILE* fp;
  std::string error;
  char buf[kLine + 2] = {};
  const char* Next(const char* what) {
    if (!error.empty()) return nullptr;
    if (!fgets_skip_comment(buf, kLine, fp)) {
      error = std::string("数据文件不完整, 缺少") + what;
      return nullptr;
    }
    return buf;
  }
  bool Bad(const char* what) {
    if (error.empty()) error = std::string("数据文件格式错误: ") + what;
    return false;
  }
  // A count of records: refused when negative or far beyond what a dam holds.
  bool Count(const char* what, int& n, int most = 10000) {
    const char* l = Next(what);
    if (!l || vsscanf(l, "%d", &n) != 1 || n < 0 || n > most) return Bad(what);
    return true;
  }
};

}  // namespace

int CDamData::LoadFromFile(FILE* fp, std::string* errorOut) {
  if (!fp) return 0;
  // What the body does not carry keeps the values the data set held before.
  BodyReader r{fp, {}};
  auto fail = [&]() {
    if (errorOut) *errorOut = r.error;
    return 0;
  };
  const char* l = r.Next("坝体基本信息");
  if (!l || vsscanf(l, "%d,%d,%d,%f,%f,%d,%f", &m_nDamGrade, &m_nSafetyClass, &m_nDamType, &m_fCrestWidth,
                    &m_fCrestElev, &m_nSpare, &m_fDamHeight) != 7) {
    r.Bad("坝体基本信息");
    return fail();
  }
  int n = 0;
  m_arrLayers.clear();
  if (!r.Count("坝体分层信息", n)) return fail();
  for (int i = 0; i < n; ++i) {
    CDamLayer layer;
    if (!layer.Read(r.Next("坝体分层信息"))) {
      r.Bad("坝体分层信息");
      return fail();
    }
    m_arrLayers.push_back(layer);
  }
  if (!r.Next("水的基本信息")) return fail();
  for (int c = 0; c < 4; ++c) {
    l = r.Next("水的基本信息");
    if (!l || vsscanf(l, "%f,%f,%f", &m_fWaterLevel[c][0], &m_fWaterLevel[c][1], &m_fWaterGamma[c]) != 3) {
      r.Bad("水的基本信息");
      return fail();
    }
  }
  l = r.Next("扬压力");
  if (!l || vsscanf(l, "%d,%d,%d", &m_bCurtainDrain, &m_bPumpedDrain, &m_bDrainPipe) != 3) return r.Bad("扬压力"), fail();
  l = r.Next("扬压力");
  if (!l || vsscanf(l, "%f,%f,%f,%f", &m_fMainDrainPos, &m_fAuxDrainPos1, &m_fAuxDrainPos2, &m_fDrainPipePos) != 4)
    return r.Bad("扬压力"), fail();
  l = r.Next("扬压力");
  if (!l || vsscanf(l, "%f,%f,%f,%f", &m_fSeepageCoef, &m_fMainUpliftCoef, &m_fResidualUpliftCoef,
                    &m_fPipeSeepageCoef) != 4)
    return r.Bad("扬压力"), fail();
  l = r.Next("淤沙压力");
  if (!l || vsscanf(l, "%d,%f,%f,%f,%f,%f", &m_bSilt, &m_fSiltTopElev, &m_fSiltGammaBuoyant, &m_fSiltGamma,
                    &m_fSiltPhi, &m_fSiltThickness) != 6)
    return r.Bad("淤沙压力"), fail();
  l = r.Next("浪压力");
  if (!l || vsscanf(l, "%d,%d", &m_bWave, &m_nDamSite) != 2) return r.Bad("浪压力"), fail();
  l = r.Next("浪压力");
  if (!l || vsscanf(l, "%f,%f,%f", &m_fWindSpeed50, &m_fWindSpeedMean, &m_fBottomSlope) != 3)
    return r.Bad("浪压力"), fail();
  for (int c = 0; c < 3; ++c) {
    l = r.Next("浪压力");
    if (!l || vsscanf(l, "%f,%f", &m_fFetch[c], &m_fFetchDepth[c]) != 2) return r.Bad("浪压力"), fail();
  }
  l = r.Next("冰压力");
  if (!l || vsscanf(l, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f", &m_nIceKind, &m_nIceSpare, &m_fIceThickness,
                    &m_fStaticIcePressure, &m_fIceGamma, &m_fIceFloeSpeed, &m_fIceFloeThickness, &m_fIceFloeArea,
                    &m_fIceStrength, &m_fIceActionLength) != 10)
    return r.Bad("冰压力"), fail();
  l = r.Next("土压力");
  if (!l || vsscanf(l, "%d,%d", &m_bFill[0], &m_bFill[1]) != 2) return r.Bad("土压力"), fail();
  l = r.Next("土压力");
  if (!l || vsscanf(l, "%f,%f,%f,%f", &m_fFillTopElev[0], &m_fFillThickness[0], &m_fFillTopElev[1],
                    &m_fFillThickness[1]) != 4)
    return r.Bad("土压力"), fail();
  l = r.Next("土压力");
  if (!l || vsscanf(l, "%f,%f,%f,%f", &m_fFillGamma[0], &m_fFillGammaBuoyant[0], &m_fFillGamma[1],
                    &m_fFillGammaBuoyant[1]) != 4)
    return r.Bad("土压力"), fail();
  l = r.Next("土压力");
  if (!l || vsscanf(l, "%d,%f,%f,%f,%f,%d,%f,%f,%f,%f", &m_nEarthPressureKind[0], &m_fEarthPressureCoef[0],
                    &m_fEarthPressureCorr[0], &m_fFillDelta[0], &m_fFillPhi[0], &m_nEarthPressureKind[1],
                    &m_fEarthPressureCoef[1], &m_fEarthPressureCorr[1], &m_fFillDelta[1], &m_fFillPhi[1]) != 10)
    return r.Bad("土压力"), fail();
  l = r.Next("地震作用");
  if (!l || vsscanf(l, "%f,%f,%f,%f,%d,%f,%d,%d", &m_fSeismicSpare, &m_fSeismicAccel, &m_fSeismicReduction,
                    &m_fSeismicLayerThickness, &m_nSeismicMaxLayers, &m_fSeismicEarthCoef, &m_nDownSeismicEarth,
                    &m_bSeismic) != 8)
    return r.Bad("地震作用"), fail();
  m_arrEquipment.clear();
  if (!r.Count("永久设备信息", n)) return fail();
  for (int i = 0; i < n; ++i) {
    CDamEquipment e;
    if (!e.Read(r.Next("永久设备信息"))) return r.Bad("永久设备信息"), fail();
    m_arrEquipment.push_back(e);
  }
  m_arrExtraLoads.clear();
  if (!r.Count("附加荷载信息", n)) return fail();
  for (int i = 0; i < n; ++i) {
    CDamExtraLoad e;
    if (!e.Read(r.Next("附加荷载信息"))) return r.Bad("附加荷载信息"), fail();
    m_arrExtraLoads.push_back(e);
  }
  m_arrCombinations.clear();
  if (!r.Count("荷载组合信息", n)) return fail();
  for (int i = 0; i < n; ++i) {
    std::string lines[4];
    for (std::string& s : lines) {
      const char* t = r.Next("荷载组合信息");
      if (!t) return fail();
      s = t;
    }
    CDamLoadCombination c;
    if (!c.Read(lines[0].c_str(), lines[1].c_str(), lines[2].c_str(), lines[3].c_str()))
      return r.Bad("荷载组合信息"), fail();
    m_arrCombinations.push_back(c);
  }
  int got = 0;
  while (got < 17) {
    l = r.Next("作用分项系数");
    if (!l) return fail();
    // The factors are read by their commas, so a value wider than its cell reads back whole.
    sscanf_next_begin();
    const int want = std::min(5, 17 - got);
    for (int i = 0; i < want; ++i)
      if (!sscanf_next(l, "%f", &m_pActionFactors[got + i])) return r.Bad("作用分项系数"), fail();
    got += want;
  }
  l = r.Next("村料性能");
  float* si = m_fSeismicIncrease;
  if (!l || vsscanf(l, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fConcreteGamma,
                    &m_fConcreteTensile, &m_fConcreteCompressive, &m_fRockCompressive, &m_fJointFriction,
                    &m_fJointCohesion, &m_fBaseFriction, &m_fBaseCohesion, &m_fRockFriction, &m_fRockCohesion, &si[1],
                    &si[0], &si[2], &si[3], &si[4], &si[5], &si[6], &si[7], &si[8]) != 19)
    return r.Bad("村料性能"), fail();
  l = r.Next("材料性能分项系数");
  if (!l || vsscanf(l, "%f,%f,%f,%f", &m_fMatFactorFriction[0], &m_fMatFactorCohesion[0], &m_fMatFactorFriction[1],
                    &m_fMatFactorCohesion[1]) != 4)
    return r.Bad("材料性能分项系数"), fail();
  l = r.Next("材料性能分项系数");
  if (!l || vsscanf(l, "%f,%f,%f,%f", &m_fMatFactorFriction[1], &m_fMatFactorCohesion[1], &m_fMatFactorFriction[2],
                    &m_fMatFactorCohesion[2]) != 4)
    return r.Bad("材料性能分项系数"), fail();
  l = r.Next("材料性能分项系数");
  if (!l || vsscanf(l, "%f,%f,%f", &m_fMatFactorConcreteCompressive, &m_fMatFactorConcreteTensile,
                    &m_fMatFactorRockCompressive) != 3)
    return r.Bad("材料性能分项系数"), fail();
  l = r.Next("结构系数");
  float* s = m_fStructCoef;
  if (!l || vsscanf(l, "%f,%f,%f,%f,%f,%f", &s[0], &s[1], &s[2], &s[3], &s[4], &s[5]) != 6)
    return r.Bad("结构系数"), fail();
  l = r.Next("检算参数");
  if (!l || vsscanf(l, "%f", &m_fImportance) != 1) return r.Bad("检算参数"), fail();
  l = r.Next("检算参数");
  if (!l || vsscanf(l, "%f,%f,%d,%d,%d,%d,%f", &m_fGridHeight, &m_fGridWidth, &m_nGridMaxRows, &m_bDrawGrid,
                    &m_bLabelStress, &m_bDrawContours, &m_fContourStep) != 7)
    return r.Bad("检算参数"), fail();
  for (int k = 0; k < 9; ++k) {
    m_arrCheckSections[k].clear();
    if (!r.Count("计算截面", n)) return fail();
    while (static_cast<int>(m_arrCheckSections[k].size()) < n) {
      l = r.Next("计算截面");
      if (!l) return fail();
      sscanf_next_begin();
      const int want = std::min(5, n - static_cast<int>(m_arrCheckSections[k].size()));
      for (int i = 0; i < want; ++i) {
        float d = 0;
        if (!sscanf_next(l, "%f", &d)) return r.Bad("计算截面"), fail();
        m_arrCheckSections[k].push_back(d);
      }
    }
  }
  m_arrDeepSlides.clear();
  if (!r.Count("深层抗滑信息", n)) return fail();
  for (int i = 0; i < n; ++i) {
    std::string lines[5];
    for (std::string& t : lines) {
      const char* p = r.Next("深层抗滑信息");
      if (!p) return fail();
      t = p;
    }
    const char* ptrs[5] = {lines[0].c_str(), lines[1].c_str(), lines[2].c_str(), lines[3].c_str(), lines[4].c_str()};
    CDamDeepSlideSurface d;
    if (!d.Read(ptrs)) return r.Bad("深层抗滑信息"), fail();
    m_arrDeepSlides.push_back(d);
  }
  // The extra line of earlier builds is passed over; anything else belongs to
  // what follows the body and is left for it.
  const long pos = std::ftell(fp);
  char buf[kLine + 2];
  if (!(fgets_skip_comment(buf, kLine, fp) && std::strncmp(buf, kExtraTag, std::strlen(kExtraTag)) == 0) && pos >= 0)
    std::fseek(fp, pos, SEEK_SET);
  return 1;
}

// ---- item ------------------------------------------------------------------------------

CDamItem::CDamItem() = default;

int CDamItem::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kItemTag);
  std::fprintf(fp, "%d\n", m_nCode);
  m_ElectricData.SaveToFile(fp);
  m_WaterData.SaveToFile(fp);
  CJsBaseData::SaveData(fp);
  const bool ok = close_file(fp) == 0;
  if (!ok) return 0;
  SetFileName_(path);
  return 1;
}

int CDamItem::LoadData(char* path) {
  m_strLastError.clear();
  FILE* fp = open_file(path, "rt");
  if (!fp) {
    m_strLastError = std::string("文件打不开: ") + path;
    return 0;
  }
  char first[kLine + 2] = {};
  if (!fgets_skip_comment(first, kLine, fp, nullptr)) first[0] = '\0';
  // A failed read leaves the item as it was: the bodies go into copies first.
  CDamData electric = m_ElectricData;
  CDamDataWaterCode water = m_WaterData;
  int code = m_nCode;
  std::string error;
  bool ok = false;
  if (std::strstr(first, kBodyTag)) {
    code = 0;
    ok = electric.LoadFromFile(fp, &error) == 1;
  } else if (std::strstr(first, kItemTag)) {
    char buf[kLine + 2];
    ok = fgets_skip_comment(buf, kLine, fp) && vsscanf(buf, "%d", &code) == 1 && (code == 0 || code == 1);
    if (!ok) error = "数据文件格式错误: 规范选择";
    ok = ok && electric.LoadFromFile(fp, &error) == 1 && water.LoadFromFile(fp, &error) == 1;
  } else {
    error = std::string("文件标识错误，此文件不是") + kItemTag + "数据文件 !";
  }
  CJsBaseData base = static_cast<CJsBaseData&>(*this);
  if (ok) ok = base.LoadData(fp) == 1;
  if (ok == false && error.empty()) error = "数据文件格式错误: 计算结果列表";
  close_file(fp);
  if (!ok) {
    m_strLastError = error;
    return 0;
  }
  static_cast<CJsBaseData&>(*this) = base;
  m_nCode = code;
  m_ElectricData = electric;
  m_WaterData = water;
  SetFileName_(path);
  return 1;
}

int CDamItem::SetFileName(CString name) {
  m_ElectricData.SetFileName(name);
  m_WaterData.SetFileName(name);
  const CString file = m_strFileName;
  static_cast<CJsBaseData&>(*this) = static_cast<const CJsBaseData&>(Current());
  m_strFileName = file;
  return 1;
}
