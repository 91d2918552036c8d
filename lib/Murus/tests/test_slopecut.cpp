// Building-slope walls behind which the ground rises in a cut slope or carries
// local loads: the model's checks of such a slope line and the Rankine pressure
// the engine builds from it, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "mfc/paths.h"
#include "murus/jpdtq.h"
#include "murus/tuyali.h"
#include "murus/tuyali_jp.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;

const float kRad = 3.1415927f / 180;

// A 6 m gravity wall with a vertical back on a level base, dry cohesionless fill (phi 30, gamma 18),
// Rankine pressure with the building-slope load rules, one level segment without loads.
CJPDTQ_ZhongLi Wall() {
  CJPDTQ_ZhongLi m;
  m.m_fH = 6, m.m_fBeiN1 = 0, m.m_fDiN2 = 0, m.m_bQiangZhiTaiJie = 0;
  m.m_fTianTu_Fai = 30, m.m_fTianTu_C = 0, m.m_fTianTu_Gama = 18, m.m_fTianTu_GamaF = 8;
  m.m_bFenCengTianTu = 0, m.m_nTuCengNum = 1;
  m.SetFirstTuCeng();
  m.m_nTuYaLiFangFa = 1, m.m_nChaoZaiFangFa = 1, m.m_nTuYaLiMethod = JP_LANGKEN;
  m.m_nHuanJing = 0;
  m.m_fPoQiShiJuLi = 0;
  m.m_nPoXianNum = 1;
  m.m_PoXian[0].m_fDx = 20, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 0;
  float x[40], y[40];
  m.GetQiangJiaoDian(x, y);  // records the heel
  return m;
}

// Platform of 2 m, face 3 m wide and 2 m high (m = 1.5), top platform of 5 m.
void CutSlope(CJPDTQ_ZhongLi& m, float faceDx = 3, float faceDy = 2) {
  m.m_nPoXianNum = 3;
  const float d[3][2] = {{2, 0}, {faceDx, faceDy}, {5, 0}};
  for (int i = 0; i < 3; ++i) m.m_PoXian[i].m_fDx = d[i][0], m.m_PoXian[i].m_fDy = d[i][1], m.m_PoXian[i].m_nTuZhuNum = 0;
}

void AddLoad(CPoMianXianDuan& s, int kind, float value, float at, float width) {
  CHuanSuanTuZhu& L = s.m_TuZhu[s.m_nTuZhuNum++];
  L.m_nLeiXing = kind, L.m_fQ = value, L.m_fP = value, L.m_fJuLi = at, L.m_fB0 = width;
}

bool Said(const char* text) {
  for (const JsMessage& msg : MessageLog())
    if (msg.text == CString(text)) return true;
  return false;
}

float Ka(float fai) { return std::pow(std::tan((45 - fai / 2) * kRad), 2); }

float Thrust(CJPDTQ_ZhongLi& m) {
  CMurusTuYaLi_LangKen e;
  e.m_fH = 6;
  float Zy = 0;
  return e.Js_TuYaLi1(&m, 6, 0, Zy);
}

TEST(SlopeCutModel, ImaginaryBackStandsAtTheOuterHeelPoint) {
  struct Case {
    float beiN, start, B;
  } cases[] = {
      {0, 0, 0},          // vertical back: the back through its top
      {0, 0.5f, 0.5f},    // the slope line starts 0.5 m in front of the back's top
      {0.2f, 0, 1.2f},    // back leaning over the fill at 0.2: the heel lies 0.2 * 6 m further out
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Wall();
    m.m_fBeiN1 = c.beiN, m.m_fPoQiShiJuLi = c.start;
    float x[40], y[40];
    m.GetQiangJiaoDian(x, y);
    EXPECT_NEAR(m.Get_JXQB_B(), c.B, 1e-4f) << c.beiN << " " << c.start;
  }
}

TEST(SlopeCutModel, CutSlopeBecomesAFaceTriangleAndATopStrip) {
  CJPDTQ_ZhongLi m = Wall();
  CutSlope(m);
  float q[2], b[2], x[2];
  ASSERT_EQ(m.TransFp2Cz(0, q, b, x), 1);
  EXPECT_FLOAT_EQ(q[0], 36);
  EXPECT_FLOAT_EQ(b[0], 3);
  EXPECT_FLOAT_EQ(x[0], 2);
  EXPECT_FLOAT_EQ(q[1], 36);
  EXPECT_FLOAT_EQ(b[1], 5);
  EXPECT_FLOAT_EQ(x[1], 5);
  EXPECT_EQ(m.TransFp2Cz(1, q, b, x), 0);

  m.m_nPoXianNum = 2;  // no top platform: only the triangle
  ASSERT_EQ(m.TransFp2Cz(0, q, b, x), 1);
  EXPECT_FLOAT_EQ(q[0], 36);
  EXPECT_FLOAT_EQ(q[1], 0);
  EXPECT_FLOAT_EQ(b[1], 0);

  CJPDTQ_ZhongLi level = Wall();
  EXPECT_EQ(level.TransFp2Cz(0, q, b, x), 0);
  EXPECT_FLOAT_EQ(q[0], 0);
}

TEST(SlopeCutModel, CheckDataRefusesWhatTheRankineRouteCannotCarry) {
  const char* kTwo = "注意：当前坡线数据超出一级放坡，程序无法计算！";
  const char* kSteep = "放坡土压力计算条件应符合：β≤φ，请使用“等效超载法”计算。\n（β为放坡倾角，φ为墙后土层加权平均内摩擦角）";
  const char* kNoCross = "根据建坡2013规范B.0.3之作图法，土压力值线无交点，请使用“等效超载法”计算。\n（土层c值的存在往往会造成无交点）";
  const char* kWater = "墙背常年水位不能位于放坡土压力计算区间之内，请修改水位线或者调整超载或放坡！";
  struct Case {
    const char* name;
    int method;       // cut-slope method: 0 equivalent surcharge, 1 graphical
    float faceDx;     // face 2 m high
    float c;          // cohesion of the fill
    int twoCuts;
    float water;      // water elevation relative to a wall top at 0 (submerged site when above -100)
    int ok;
    const char* said;
    float height = 6;
  } cases[] = {
      {"surcharge way", 0, 3, 0, 0, -200, 1, nullptr},
      {"second cut slope", 0, 3, 0, 1, -200, 0, kTwo},
      {"face steeper than phi", 1, 1, 0, 0, -200, 0, kSteep},
      {"flat face, graphical", 1, 4, 0, 0, -200, 1, nullptr},
      {"cohesion, no crossing", 1, 4, 20, 0, -200, 0, kNoCross},
      {"water below the range", 1, 4, 0, 0, -7, 1, nullptr},
      {"water inside the range", 1, 4, 0, 0, -3, 0, kWater},
      // the same water 7 m down, inside the range of a wall raised to 10 m since its last outline
      {"water inside a higher wall's range", 1, 4, 0, 0, -7, 0, kWater, 10},
  };
  for (const Case& k : cases) {
    CJPDTQ_ZhongLi m = Wall();
    CutSlope(m, k.faceDx);
    m.m_nFangPoMethod = k.method;
    m.m_fH = k.height;
    m.m_fTianTu_C = k.c;
    m.SetFirstTuCeng();
    if (k.twoCuts) {
      m.m_nPoXianNum = 5;
      m.m_PoXian[3].m_fDx = 3, m.m_PoXian[3].m_fDy = 2, m.m_PoXian[4].m_fDx = 5, m.m_PoXian[4].m_fDy = 0;
    }
    if (k.water > -100) m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = k.water;
    // Asked on its own, the water check takes the wall's current height as well.
    CJPDTQ_ZhongLi alone = m;
    EXPECT_EQ(alone.CheckWater(), k.said == kWater ? 0 : 1) << k.name;
    ClearMessageLog();
    EXPECT_EQ(m.CheckData(), k.ok) << k.name;
    if (k.said) {
      EXPECT_TRUE(Said(k.said)) << k.name;
    }
  }
}

// Lateral earth pressure of the fill alone over 6 m: 0.5 * 18 * 36 / 3.
const float kSoil = 0.5f * 18 * 36 * Ka(30);

TEST(SlopeCutRankine, LocalLoadsAddTheirPressureOverTheirOwnDepths) {
  const float t30 = std::tan(30 * kRad), t60 = std::tan(60 * kRad);
  struct Case {
    const char* name;
    int kind;
    float value, at, width, start, extra;
  } cases[] = {
      // strip 10 kPa, 2 m behind the back, 1 m wide: Ka q over 2 tan 60 .. 3 tan 60
      {"strip", 0, 10, 2, 1, 0, 10 * Ka(30) * (3 * t60 - 2 * t60)},
      // line load 20 kN/m: a triangle of height 2 (tan 60 - tan 30), peak 2 Q sqrt(Ka) / h, not times Ka
      {"line load", 1, 20, 2, 0, 0, 0.5f * 2 * (t60 - t30) * 2 * 20 * t30 / (2 * (t60 - t30))},
      // the same load in front of an imaginary back 3 m out acts on the wall body, not on the back
      {"line load before the back", 1, 20, 2, 0, 3, 0},
      // a strip reaching below the wall base is cut at it: 5 tan 60 > 6 m
      {"strip below the base", 0, 10, 4, 1, 0, 0},
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Wall();
    m.m_fPoQiShiJuLi = c.start;
    AddLoad(m.m_PoXian[0], c.kind, c.value, c.at, c.width);
    EXPECT_NEAR(Thrust(m), kSoil + c.extra, 0.002f * (kSoil + c.extra)) << c.name;
  }
  // A full-width load on the level first segment is carried with the soil (Ka q H), the strip beside it.
  CJPDTQ_ZhongLi both = Wall();
  AddLoad(both.m_PoXian[0], 2, 10, 0, 20);
  AddLoad(both.m_PoXian[0], 0, 10, 2, 1);
  EXPECT_NEAR(Thrust(both), kSoil + 10 * Ka(30) * 6 + 10 * Ka(30) * t60, 0.2f);
}

TEST(SlopeCutRankine, CutSlopeAsSurchargeAndByTheGraphicalConstruction) {
  // Equivalent surcharge: the face triangle 36 kPa grows from 2 tan 30 to 5 tan 60 (beyond the base);
  // the top strip starts at 5 tan 60 > 6 m and adds nothing.
  CJPDTQ_ZhongLi m = Wall();
  CutSlope(m);
  const float z1 = 2 * std::tan(30 * kRad), z2 = 5 * std::tan(60 * kRad);
  const float face = Ka(30) * 36 * (6 - z1) * (6 - z1) / (2 * (z2 - z1));
  CString picture = paths::RunTempFolder();
  picture += "czbyfangpo.dxf";
  std::remove(picture.GetString());
  EXPECT_NEAR(Thrust(m), kSoil + face, 0.002f * (kSoil + face));
  // The strips are drawn for the report: the face strip's intensity and width are written on it.
  const std::string dxf = ReadFile(picture.GetString());
  EXPECT_NE(dxf.find("36.000kPa"), std::string::npos);
  EXPECT_NE(dxf.find("3.000m"), std::string::npos);
  EXPECT_NE(dxf.find("5.000m"), std::string::npos);

  // Graphical: face at 1 : 2 (flatter than 30 degrees), toe 2 m out, crest 2 m up, top platform.
  CJPDTQ_ZhongLi g = Wall();
  CutSlope(g, 4);
  g.m_nFangPoMethod = 1;
  const float cb = std::cos(std::atan(0.5f)), cf = std::cos(30 * kRad), r = std::sqrt(cb * cb - cf * cf);
  const float alfa = cb * (cb - r) / (cb + r);
  // Wall-top-level line p = K g z, inclined-ground line through (z 1, 0) to (z 6, 5 g alfa), crest line
  // p = K g (z + 2); the pressure follows the first, then the second, then the third.
  const float K = Ka(30), s = 5 * 18 * alfa / 5;
  const float za = s / (s - K * 18), pa = K * 18 * za;
  const float zb = (K * 18 * 2 + s) / (s - K * 18), pb = K * 18 * (zb + 2);
  const float pBase = K * 18 * 8;
  const float E = 0.5f * za * pa + 0.5f * (pa + pb) * (zb - za) + 0.5f * (pb + pBase) * (6 - zb);
  std::vector<float> Z, P;
  CMurusTuYaLi_LangKen e;
  e.m_fH = 6;
  e.ConvertPxToJKFangPo(&g);
  int n = e.m_nFangPo;
  ASSERT_EQ(e.IsJianPo2013_ZT(&g, n), 1);
  EXPECT_EQ(n, 1);
  ASSERT_EQ(e.Get_FangPoX_ZuoTuFa(&g, Z, P), 1);
  ASSERT_EQ(Z.size(), 4u);
  EXPECT_NEAR(-Z[1], za, 1e-3f);
  EXPECT_NEAR(P[1], pa, 1e-2f);
  EXPECT_NEAR(-Z[2], zb, 1e-3f);
  EXPECT_NEAR(P[2], pb, 1e-2f);
  // Sampled at the keys every 0.5 m the corners are cut a little.
  EXPECT_NEAR(Thrust(g), E, 0.01f * E);

  // The graphical switch off, or a face steeper than phi, leaves the cut slope to the surcharge way.
  CJPDTQ_ZhongLi steep = g;
  CutSlope(steep, 1);
  e.ConvertPxToJKFangPo(&steep);
  n = e.m_nFangPo;
  e.IsJianPo2013_ZT(&steep, n);
  EXPECT_EQ(n, 0);
  g.m_nFangPoMethod = 0;
  n = 1;
  e.IsJianPo2013_ZT(&g, n);
  EXPECT_EQ(n, 0);
  CDTQ_Base plain;
  n = 1;
  EXPECT_EQ(e.IsJianPo2013_ZT(&plain, n), 0);
  EXPECT_EQ(n, 1);
}

TEST(SlopeCutRankine, TheStripPictureIsWrittenAfreshWithTheStripsItsFaceStripCalls) {
  CString picture = paths::RunTempFolder();
  picture += "czbyfangpo.dxf";
  struct Case {
    const char* name;
    int segments;  // of the cut slope: 0 level ground only, 2 without, 3 with the top platform
    std::vector<const char*> texts;
  } cases[] = {
      // A local load without a cut slope takes the same route, and the book pastes its picture:
      // the slope line and a face strip of nothing replace the last one.
      {"no cut slope", 0, {"0.000kPa"}},
      // The top strip follows the face strip, though it carries nothing.
      {"no top platform", 2, {"36.000kPa", "3.000m", "0.000kPa"}},
      {"top platform", 3, {"36.000kPa", "3.000m", "5.000m"}},
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m = Wall();
    if (c.segments > 0) CutSlope(m), m.m_nPoXianNum = c.segments;
    else AddLoad(m.m_PoXian[0], 0, 10, 2, 1);
    {
      std::FILE* stale = std::fopen(picture.GetString(), "w");
      ASSERT_NE(stale, nullptr);
      std::fputs("an earlier calculation", stale);
      std::fclose(stale);
    }
    Thrust(m);
    const std::string dxf = ReadFile(picture.GetString());
    EXPECT_EQ(dxf.find("an earlier calculation"), std::string::npos) << c.name;
    for (const char* t : c.texts)
      EXPECT_NE(dxf.find(std::string("\n") + t), std::string::npos) << c.name << ": " << t;
  }
}

TEST(SlopeCutRankine, TheModelsSwitchKeepsTheStripPictureUnwritten) {
  CString picture = paths::RunTempFolder();
  picture += "czbyfangpo.dxf";
  CJPDTQ_ZhongLi m = Wall();
  CutSlope(m);
  const float withPicture = Thrust(m);
  ASSERT_NE(ReadFile(picture.GetString()).find("36.000kPa"), std::string::npos);
  std::remove(picture.GetString());
  m.m_bOutCzByFangPo = 0;
  EXPECT_FLOAT_EQ(Thrust(m), withPicture);
  std::FILE* f = std::fopen(picture.GetString(), "r");
  EXPECT_EQ(f, nullptr);
  if (f) std::fclose(f);
}

TEST(SlopeCutRankine, GraphicalLineOfAVerticalFaceStartsAtTheTop) {
  // A vertical face 2 m out, 3 m high, no top platform, c = 0: the inclined-ground line runs from
  // the top (coefficient 1) and meets the wall-top-level line there; the base takes gamma Hw.
  CJPDTQ_ZhongLi m = Wall();
  CMurusTuYaLi_LangKen e;
  e.m_fH = 6;
  e.m_fFangPo_PoLv = 0, e.m_fFangPo_B0 = 2, e.m_fFangPo_H = 3, e.m_fFangPo_BDing = 0;
  std::vector<float> Z, P;
  EXPECT_EQ(e.Get_FangPoX_ZuoTuFa(&m, Z, P), 1);
  ASSERT_EQ(Z.size(), 3u);
  EXPECT_NEAR(Z[1], 0, 1e-4f);
  EXPECT_NEAR(P[1], 0, 1e-3f);
  EXPECT_FLOAT_EQ(Z[2], -6);
  EXPECT_NEAR(P[2], 18 * 6, 1e-3f);
}

TEST(SlopeCutRankine, KeysOfTheCutSlopeAndTheLoads) {
  CJPDTQ_ZhongLi m = Wall();
  CutSlope(m);
  AddLoad(m.m_PoXian[0], 0, 10, 0.5f, 0.5f);
  CMurusTuYaLi_LangKen e;
  e.m_fH = 6;
  std::vector<float> all, cut;
  e.AddKeys_Cz(&m, all, 0);
  e.AddKeys_Cz(&m, cut, 1);
  const float t30 = std::tan(30 * kRad), t60 = std::tan(60 * kRad);
  // The cut slope: the face from 2 tan 30 to the base (limited), the top strip at the base.
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_NEAR(cut[0], -2 * t30, 1e-4f);
  EXPECT_NEAR(cut[1], -6, 1e-4f);
  // The strip adds its own two ends, 0.5 tan 60 and 1.0 tan 60.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_NEAR(all[0], -0.5f * t60, 1e-4f);
  EXPECT_NEAR(all[1], -2 * t30, 1e-4f);
  EXPECT_NEAR(all[2], -1.0f * t60, 1e-4f);
}

TEST(SlopeCutRankine, GroundAboveTheWallTopWeighsOnceAsTheTopStrip) {
  // The imaginary back 3 m out stands on the top platform beyond the crest of a face 2 m wide: no cut
  // at the back. The platform's soil h above the wall top is carried by the top strip (gamma h over
  // the 19 m beyond the back, full depth); the fill below counts from the wall top. Together they are
  // level ground raised by h: Ka (gamma h H + gamma H^2 / 2).
  for (float h : {0.5f, 1.0f}) {
    CJPDTQ_ZhongLi m = Wall();
    m.m_nPoXianNum = 2;
    m.m_PoXian[0].m_fDx = 2, m.m_PoXian[0].m_fDy = h, m.m_PoXian[0].m_nTuZhuNum = 0;
    m.m_PoXian[1].m_fDx = 20, m.m_PoXian[1].m_fDy = 0, m.m_PoXian[1].m_nTuZhuNum = 0;
    float x[40], y[40];
    m.GetQiangJiaoDian(x, y);
    CMurusTuYaLi_LangKen e;
    e.m_fH = 6, e.m_fJXQB_X = x[1] + 3;
    ASSERT_NEAR(e.Get_JXQB_y(&m), h, 1e-5f);
    float Zy = 0;
    const float Ea = e.Js_TuYaLi1(&m, 6, 0, Zy);
    EXPECT_FALSE(e.m_bFangPoSplit) << h;
    const float level = Ka(30) * (18 * h * 6 + 0.5f * 18 * 36);
    EXPECT_NEAR(Ea, level, 0.002f * level) << h;
    // Nothing presses on the back above the wall top, where no full-width load stands.
    ASSERT_GT(e.m_nKeyNum, 2);
    EXPECT_NEAR(e.m_fKeyY[0], -h, 1e-5f);
    EXPECT_NEAR(e.m_fKeyY[1], 0, 1e-5f);
    EXPECT_NEAR(e.m_fP_Shang[1], 0, 1e-3f) << h;
  }
}

// Two-step vertical slope: a bench 2 m wide at the wall top, a vertical rise of 3 m, level beyond;
// wall 6 m, fill phi 30, c 0, gamma 18.
CJPDTQ_ZhongLi TwoStep() {
  CJPDTQ_ZhongLi m = Wall();
  m.m_nTuYaLiMethod = JP_ERJIE;
  m.m_nPoXianNum = 3;
  const float d[3][2] = {{2, 0}, {0, 3}, {10, 0}};
  for (int i = 0; i < 3; ++i) m.m_PoXian[i].m_fDx = d[i][0], m.m_PoXian[i].m_fDy = d[i][1], m.m_PoXian[i].m_nTuZhuNum = 0;
  CJPDTQ_TuYaLi_GongShiFa_Para p;
  p.m_fH = 6, p.m_fGama = 18, p.m_fFai = 30, p.m_fC = 0, p.m_fQ = 0;
  m.m_GongShiFaPara = p;
  return m;
}

// Thrust on a smooth vertical back of the wedge whose plane leaves the heel at theta (degrees):
// the triangle up to the top level 9 m less the bench notch, times tan(theta - phi).
double WedgeThrust(double theta) {
  const double t = std::tan(theta * 3.14159265358979 / 180), Ht = 9;
  const double W = 18 * (0.5 * Ht * Ht / t - 2 * 3);
  return W * std::tan((theta - 30) * 3.14159265358979 / 180);
}

TEST(TwoStepSlope, ThrustIsTheGoverningWedgeAndTheDiagramCarriesIt) {
  CJPDTQ_ZhongLi m = TwoStep();
  ASSERT_EQ(m.IsErJieZhiPo(), 1);
  CJPDTQ_TuYaLi_LangKen e;
  e.SetPara(m.m_GongShiFaPara, &m);
  float Zy = -1;
  const float E = e.Cal_TuYaLi_ErJieZhiPo(Zy, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, nullptr);
  const double theta = m.m_fErJie_PLJ;
  EXPECT_NEAR(E, WedgeThrust(theta), 1e-3 * E);
  // The rupture angle is the one of the largest wedge thrust.
  EXPECT_GT(E, WedgeThrust(theta - 1));
  EXPECT_GT(E, WedgeThrust(theta + 1));
  EXPECT_FLOAT_EQ(e.m_fEx, E);
  EXPECT_FLOAT_EQ(e.m_fEy, 0);
  // The diagram over the 6 m back holds the whole thrust, with its step at the bench level.
  double A = 0, M = 0;
  for (int i = 0; i + 1 < e.m_nKeyNum; ++i) {
    const double z0 = e.m_fKeyY[i], z1 = e.m_fKeyY[i + 1], p0 = e.m_fP_Xia[i], p1 = e.m_fP_Shang[i + 1];
    A += (z1 - z0) * (p0 + p1) / 2;
    M += (z1 - z0) * (p0 * (6 - (2 * z0 + z1) / 3) + p1 * (6 - (z0 + 2 * z1) / 3)) / 2;
  }
  EXPECT_NEAR(A, E, 2e-3 * E);
  EXPECT_NEAR(Zy, M / A, 0.01);
  const float d = 2 * std::tan(theta * 3.14159265f / 180);
  bool step = false;
  for (int i = 0; i < e.m_nKeyNum; ++i)
    if (std::fabs(e.m_fKeyY[i] - d) < 1e-4f && e.m_fP_Xia[i] - e.m_fP_Shang[i] > 1) step = true;
  EXPECT_TRUE(step);

  // A thrust handed in is spread, not recomputed.
  CJPDTQ_TuYaLi_LangKen given;
  given.SetPara(m.m_GongShiFaPara, &m);
  const float known = 100;
  EXPECT_FLOAT_EQ(given.Cal_TuYaLi_ErJieZhiPo(Zy, given.m_fKeyY, given.m_fP_Shang, given.m_fP_Xia, &known), 100);
  EXPECT_FLOAT_EQ(given.m_fEa, 0);

  // Without a linked model, or before a passed two-step check, nothing is computed.
  CJPDTQ_ZhongLi flat = TwoStep();
  CJPDTQ_TuYaLi_LangKen none;
  float z = -1;
  EXPECT_FLOAT_EQ(none.Cal_TuYaLi_ErJieZhiPo(z, none.m_fKeyY, none.m_fP_Shang, none.m_fP_Xia, nullptr), 0);
  flat.m_bErJieZhiPoOK = 0;
  none.SetPara(flat.m_GongShiFaPara, &flat);
  EXPECT_FLOAT_EQ(none.Cal_TuYaLi_ErJieZhiPo(z, none.m_fKeyY, none.m_fP_Shang, none.m_fP_Xia, nullptr), 0);
  EXPECT_FLOAT_EQ(z, -1);
}

TEST(TwoStepSlope, NegativeCoefficientIsReported) {
  CJPDTQ_ZhongLi m = TwoStep();
  ASSERT_EQ(m.IsErJieZhiPo(), 1);
  m.m_fErJie_PLJ = 25;  // a plane flatter than the friction angle
  CJPDTQ_TuYaLi_LangKen e;
  e.SetPara(m.m_GongShiFaPara, &m);
  ClearMessageLog();
  float Zy = -1;
  EXPECT_FLOAT_EQ(e.Cal_TuYaLi_ErJieZhiPo(Zy, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, nullptr), 0);
  EXPECT_FLOAT_EQ(e.m_Para.m_fKa, 0);
  EXPECT_FLOAT_EQ(Zy, -1);
  EXPECT_TRUE(Said("计算出错，请检查二阶直坡的破裂面是否小于岩土的内摩擦角！"));
}

}  // namespace
