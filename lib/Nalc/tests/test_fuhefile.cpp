#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "drawkit3d/messages.h"
#include "nalc/fuhe.h"

using namespace nalc;
namespace fs = std::filesystem;

namespace {
std::string TempPath(const char* name) {
  const fs::path dir = fs::temp_directory_path() / "nalc_fuhe_tests";
  fs::create_directories(dir);
  return (dir / name).string();
}

CFuHeTDQData UnusualComposite() {
  CFuHeTDQData w;
  w.m_nNailerNum = 3;
  w.m_Nailer[1].m_fLength = 7.5f;
  w.m_fDigDepth = 7;
  w.m_bMaoGanKangLa = 1, w.m_nZhiHuXingShi = 5, w.m_nAnQuanDengJi = 2, w.m_bJSWM = 1;
  w.m_fJSWMLength = 12.5f, w.m_fJSWMB = 0.8f, w.m_fJSWMTau = 300, w.m_bWXZ = 1, w.m_fWXZLength = 11;
  w.m_fWXZD = 150, w.m_fWXZSpace = 0.9f, w.m_fWXZTau = 1.5f, w.m_fWXZArea = 17671.46f;
  w.m_GangGuan[0] = {1, 60.0f, 4.0f, 1};
  w.m_GangGuan[2] = {3, 42.0f, 3.0f, 1};
  w.m_fEta[0] = 0.9f, w.m_fEta[1] = 0.6f, w.m_fEta[2] = 0.25f, w.m_fEta[3] = 0.2f;
  w.m_bCheck[0] = 1, w.m_bCheck[1] = 1, w.m_bCheck[2] = 1, w.m_bCheck[3] = 1;
  w.m_fKb = 1.6f, w.m_fKwl = 1.4f, w.m_fDs = 2.7f, w.m_fE0 = 0.7f, w.m_fKw2 = 1.2f, w.m_fSpare22 = 21;
  w.m_fHc = 3, w.m_fPw = 40, w.m_nSpare25 = 1, w.m_fLd = 0.5f, w.m_fKZhengTi = 1.35f, w.m_fSpare28 = 0.85f;
  w.m_fPsi = 0.8f, w.m_fJSWMDist = 0.3f, w.m_fWXZDist = 0.6f, w.m_fJSWMTop = -0.5f, w.m_fWXZTop = -0.2f;
  w.m_bDetailCZL = 1;
  w.UpdateInvariants();
  return w;
}

#define SAME(f) EXPECT_EQ(a.f, b.f) << #f
void ExpectCompositeEqual(const CFuHeTDQData& a, const CFuHeTDQData& b) {
  SAME(m_bMaoGanKangLa); SAME(m_nZhiHuXingShi); SAME(m_nAnQuanDengJi); SAME(m_bJSWM); SAME(m_fJSWMLength);
  SAME(m_fJSWMB); SAME(m_fJSWMTau); SAME(m_bWXZ); SAME(m_fWXZLength); SAME(m_fWXZD); SAME(m_fWXZSpace);
  SAME(m_fWXZTau); SAME(m_fWXZArea); SAME(m_fKb); SAME(m_fKwl); SAME(m_fDs); SAME(m_fE0); SAME(m_fKw2);
  SAME(m_fSpare22); SAME(m_fHc); SAME(m_fPw); SAME(m_nSpare25); SAME(m_fLd); SAME(m_fKZhengTi); SAME(m_fSpare28);
  SAME(m_fPsi); SAME(m_fJSWMDist); SAME(m_fWXZDist); SAME(m_fJSWMTop); SAME(m_fWXZTop); SAME(m_bDetailCZL);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(a.m_fEta[i], b.m_fEta[i]) << i;
    EXPECT_EQ(a.m_bCheck[i], b.m_bCheck[i]) << i;
  }
  for (int i = 0; i < a.m_nNailerNum; ++i) EXPECT_TRUE(a.m_GangGuan[i] == b.m_GangGuan[i]) << "pipe " << i;
  SAME(m_nNailerNum); SAME(m_fDigDepth); SAME(m_Nailer[1].m_fLength); SAME(m_nMethod);
}
}  // namespace

TEST(CompositeFile, EveryStoredFieldRoundTrips) {
  CFuHeTDQData a = UnusualComposite();
  const std::string path = TempPath("wall.TD");
  ASSERT_EQ(a.SaveData(const_cast<char*>(path.c_str())), 1);
  ClearMessageLog();
  CFuHeTDQData b;
  ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1);
  ExpectCompositeEqual(a, b);
  EXPECT_EQ(b.m_nMethod, 0);
  EXPECT_TRUE(MessageLog().empty()) << "the composite code selector is not an unknown method";
  EXPECT_STREQ(b.GetClassNameA(), "CFuHeTDQData");
}

TEST(CompositeFile, AClassicFileIsNotTakenForAComposite) {
  CTDQData classic;
  const std::string path = TempPath("classic.TD");
  ASSERT_EQ(classic.SaveData(const_cast<char*>(path.c_str())), 1);
  CFuHeTDQData w = UnusualComposite();
  EXPECT_EQ(w.LoadData(const_cast<char*>(path.c_str())), 0);
  ExpectCompositeEqual(UnusualComposite(), w);
}

TEST(CompositeFile, PipeGradesOutsideTheSteelTableAreLimited) {
  CFuHeTDQData a = UnusualComposite();
  a.m_GangGuan[1].m_nGrade = 7;
  const std::string path = TempPath("grade.TD");
  ASSERT_EQ(a.SaveData(const_cast<char*>(path.c_str())), 1);
  CFuHeTDQData b;
  ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(b.m_GangGuan[1].m_nGrade, 3);
}

TEST(CompositeFile, TheClassicCopyHoldsTheWallWithoutTheCompositeRecords) {
  CFuHeTDQData a = UnusualComposite();
  a.m_nMethod = 5;
  const std::string path = TempPath("as_classic.TD");
  ASSERT_EQ(a.SaveData_TD(const_cast<char*>(path.c_str())), 1);
  CTDQData classic;
  ASSERT_EQ(classic.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(classic.m_nMethod, 5);
  EXPECT_EQ(classic.m_nNailerNum, 3);
  EXPECT_EQ(classic.m_Nailer[1].m_fLength, 7.5f);
  EXPECT_EQ(classic.m_fDigDepth, 7.0f);
  // The same bytes as the classic writer gives the classic part.
  const std::string again = TempPath("as_classic2.TD");
  CTDQData part = a;
  ASSERT_EQ(part.SaveData(const_cast<char*>(again.c_str())), 1);
  auto bytes = [](const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  EXPECT_EQ(bytes(path), bytes(again));
  CFuHeTDQData b = UnusualComposite();
  EXPECT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 0) << "no composite records";
}

// Older files keep the micro-pile's shear strength in kPa (unit flag 0) and may carry no
// section area; reading them gives MPa and the area of the pile's diameter.
TEST(CompositeFile, OlderPileRecordsAreBroughtToTheCurrentUnits) {
  struct Case {
    const char* what;
    float tau, area;
    int unit;
    float tauRead, areaRead;
  };
  const Case cases[] = {
      {"kPa of an older file", 1000.0f, 17671.46f, 0, 1.0f, 17671.46f},
      {"no area: the diameter's", 1.5f, 0.0f, 1, 1.5f, 150.0f * 150.0f * 3.1415927f / 4.0f},
      {"both", 1500.0f, 0.0f, 0, 1.5f, 17671.46f},
  };
  for (const Case& c : cases) {
    CFuHeTDQData a = UnusualComposite();
    a.m_fWXZTau = c.tau, a.m_fWXZArea = c.area;
    const std::string path = TempPath("older_pile.TD");
    ASSERT_EQ(a.SaveData(const_cast<char*>(path.c_str())), 1);
    std::string text;
    {
      std::ifstream in(path, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      text = ss.str();
    }
    char tail[64];
    std::snprintf(tail, sizeof tail, ", %f,1\n", c.area);
    const size_t at = text.find(tail);
    ASSERT_NE(at, std::string::npos) << c.what;
    text[at + std::strlen(tail) - 2] = static_cast<char>('0' + c.unit);
    {
      std::ofstream out(path, std::ios::binary);
      out << text;
    }
    CFuHeTDQData b;
    ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1) << c.what;
    EXPECT_NEAR(b.m_fWXZTau, c.tauRead, 1e-4f) << c.what;
    EXPECT_NEAR(b.m_fWXZArea, c.areaRead, 0.01f) << c.what;
    EXPECT_EQ(b.m_fWXZD, 150.0f) << c.what;
  }
}
