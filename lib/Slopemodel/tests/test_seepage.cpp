// The seepage program's interface file: slope line, soil, phreatic line and
// the pore-pressure field, each read when asked for; files that are foreign
// or cut short leave the item as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slipcal_test_util.h"

namespace {

// One triangle of pore pressure p = 10 + 5x + 10y (kPa), with its gradients,
// as the seepage program writes it; and the same field in its stored form.
const char* const kField =
    "3,1\n"
    "0.000000,0.000000,10.000000,5.000000,10.000000\n"
    "4.000000,0.000000,30.000000,5.000000,10.000000\n"
    "0.000000,4.000000,50.000000,5.000000,10.000000\n"
    "1,2,3\n";
const char* const kStoredField =
    "3,1\n"
    "0.000000,0.000000,10.000000,5.000000,10.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n"
    "4.000000,0.000000,30.000000,5.000000,10.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n"
    "0.000000,4.000000,50.000000,5.000000,10.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n"
    "1,2,3\n";

std::string Interface(int phreaticPieces, int pointsPerPiece) {
  std::string s = "##Varnoth接口数据文件: 渗流 --> 边坡稳定\n";
  s += "##坡线数据\n3,3.000000,2.500000\n2.000000,0.000000,0\n12.000000,6.000000,0\n8.000000,0.000000,0\n";
  s += "##土层数据\n2\n1,-5.000000,-3.000000\n2,30.000000,-3.000000\n1\n3,0,0\n";
  std::vector<int> v = {0, 1, 2};
  v.resize(300, 0);
  for (int r = 0; r < 30; ++r) {
    for (int k = 0; k < 10; ++k) s += (k ? "," : "") + std::to_string(v[r * 10 + k]);
    s += r == 2 ? ",1,2\n" : "\n";
  }
  s += "##浸润线\n" + std::to_string(phreaticPieces) + "\n";
  for (int p = 0; p < std::min(phreaticPieces, 3); ++p) {
    s += std::to_string(pointsPerPiece) + "\n";
    for (int i = 0; i < pointsPerPiece; ++i) {
      const float x = -2.0f + 0.1f * i + 30.0f * p;
      s += std::to_string(x) + "," + std::to_string(2.5f + 0.01f * i) + "\n";
    }
  }
  s += "##孔隙水压力场\n";
  s += kField;
  return s;
}

class SeepageInterface : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = G_strWorkPath;
    G_strWorkPath = CString(dir.Folder().c_str());
  }
  void TearDown() override { G_strWorkPath = m_saved; }
  std::string Write(const std::string& text) {
    const std::string path = dir.File("item.vrjq");
    suite_test::WriteFile(path, text);
    return path;
  }
  suite_test::TempDir dir{"slipcal_seep"};

 private:
  CString m_saved;
};

TEST_F(SeepageInterface, EverySectionReadsIntoTheItem) {
  CSlipcalData_FuZa d;
  d.m_strName = "S1";
  d.m_bKaoLvShui = 1;
  const int all[4] = {1, 1, 1, 1};
  ASSERT_EQ(d.ReadSeepageInterfaceFile(Write(Interface(1, 250)).c_str(), all), 1);
  EXPECT_EQ(d.m_nPoXianShu, 3);
  EXPECT_FLOAT_EQ(d.m_fPoWaiShuiWei, 2.5f);
  EXPECT_EQ(d.m_nJieDianShu, 2);
  EXPECT_EQ(d.m_nTuCengShu, 1);
  EXPECT_EQ(d.m_TuCeng[0].m_nDingDianShu, 3);
  EXPECT_GE(d.m_nShuiXianShu, 1);
  EXPECT_LE(d.m_nShuiXianShu, CSlipcalData::kMaxSegments);
  EXPECT_EQ(d.m_bShenTouKongXiShuiYa, 1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("S1_SLC.DAT")), kStoredField);
}

TEST_F(SeepageInterface, StoredFieldAnswersThePorePressureOfTheCalculation) {
  CSlipcalData_DengHou d;
  d.m_strName = "F1";
  const int fieldOnly[4] = {0, 0, 0, 1};
  ASSERT_EQ(d.ReadSeepageInterfaceFile(Write(Interface(1, 20)).c_str(), fieldOnly), 1);
  ASSERT_EQ(d.LoadPorePressureField(G_KongXiShuiYaLiChang), 1);
  // The slice loads read the field the calculation loaded, each quantity by its slot.
  EXPECT_NEAR(g_KongXiChang.Get_Value(1.0f, 1.0f, 0), 25.0f, 1e-4f);
  EXPECT_NEAR(g_KongXiChang.Get_Value(1.0f, 1.0f, 1), 5.0f, 1e-4f);
  EXPECT_NEAR(g_KongXiChang.Get_Value(1.0f, 1.0f, 2), 10.0f, 1e-4f);
  EXPECT_FLOAT_EQ(g_KongXiChang.Get_Value(5.0f, 5.0f, 0), 0.0f);  // outside the mesh
  G_KongXiShuiYaLiChang.Clear();
  EXPECT_TRUE(g_KongXiChang.m_aNode.empty());
  EXPECT_FLOAT_EQ(g_KongXiChang.Get_Value(1.0f, 1.0f, 0), 0.0f);  // an empty field reads 0
  CChang field;

  ClearMessageLog();
  d.m_strName = "NoSuchItem";
  EXPECT_EQ(d.LoadPorePressureField(field), 0);
  EXPECT_TRUE(field.m_aNode.empty());
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(std::string(MessageLog()[0].text), "找不到孔隙水压力场文件: " + dir.File("NoSuchItem_SLC.DAT"));
}

TEST_F(SeepageInterface, FieldAppendedToADataFileOnlyWhenThereIsOne) {
  const std::string data = dir.File("item.wd1"), field = dir.File("field.dat");
  suite_test::WriteFile(data, "data\n");
  suite_test::WriteFile(field, kField);
  EXPECT_EQ(AppendPorePressureField(data.c_str(), field.c_str()), 1);
  EXPECT_EQ(suite_test::ReadFile(data), std::string("data\n") + kStoredField);
  EXPECT_EQ(AppendPorePressureField(data.c_str(), dir.File("missing.dat").c_str()), 1);
  EXPECT_EQ(suite_test::ReadFile(data), std::string("data\n") + kStoredField);
  EXPECT_EQ(AppendPorePressureField(dir.File("no/folder.wd1").c_str(), field.c_str()), 1);
}

TEST_F(SeepageInterface, OnlyTheSectionsAskedForAreRead) {
  CSlipcalData_DengHou d;
  d.m_strName = "S2";
  const int slopeOnly[4] = {1, 0, 0, 0};
  ASSERT_EQ(d.ReadSeepageInterfaceFile(Write(Interface(1, 20)).c_str(), slopeOnly), 1);
  EXPECT_EQ(d.m_nPoXianShu, 3);
  EXPECT_EQ(d.m_nShuiXianShu, 6);
  EXPECT_EQ(d.m_bShenTouKongXiShuiYa, 0);
  const int fieldOnly[4] = {0, 0, 0, 1};
  ASSERT_EQ(d.ReadSeepageInterfaceFile(Write(Interface(1, 20)).c_str(), fieldOnly), 1);
  EXPECT_EQ(d.m_bShenTouKongXiShuiYa, 1);
}

// The field section chooses the seepage method whether or not its field could
// be stored: a calculation then names the field file it cannot find, rather
// than quietly taking the approximate pore pressure instead.
TEST_F(SeepageInterface, FieldThatCannotBeStoredStillChoosesTheMethodAndTheCalculationIsTold) {
  struct Case {
    const char* name;
    std::function<void()> block;  // what keeps the field file from being written
  };
  const Case cases[] = {
      {"../elsewhere", [] {}},
      {"F4", [this] { std::filesystem::create_directory(dir.File("F4_SLC.DAT")); }},
  };
  for (const Case& c : cases) {
    CSlipcalData_DengHou d;
    d.m_strName = c.name;
    c.block();
    const int fieldOnly[4] = {0, 0, 0, 1};
    ASSERT_EQ(d.ReadSeepageInterfaceFile(Write(Interface(1, 20)).c_str(), fieldOnly), 1) << c.name;
    EXPECT_EQ(d.m_bShenTouKongXiShuiYa, 1) << c.name;
    ClearMessageLog();
    CChang field;
    EXPECT_EQ(d.LoadPorePressureField(field), 0) << c.name;
    ASSERT_EQ(MessageLog().size(), 1u) << c.name;
    EXPECT_EQ(std::string(MessageLog()[0].text).rfind("找不到孔隙水压力场文件: ", 0), 0u) << c.name;
  }
  CSlipcalData_DengHou d;
  d.m_strName = "../elsewhere";
  EXPECT_TRUE(d.PorePressureFieldPath().IsEmpty());
}

TEST_F(SeepageInterface, ForeignOrCutFilesChangeNothing) {
  const int all[4] = {1, 1, 1, 1};
  CSlipcalData_DengHou d;
  d.m_strName = "S3";
  const std::string before = slipcal_test::SaveToString(d, dir, "before.wd1");
  slipcal_test::MessageCapture messages;
  std::string text = Interface(1, 20);
  EXPECT_EQ(d.ReadSeepageInterfaceFile(Write("not an interface\n" + text).c_str(), all), 0);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "文件格式错误 !");
  // A piece count far beyond the file: refused at its end, not looped on.
  text.replace(text.find("##浸润线\n1\n"), 12, "##浸润线\n2000000000\n");
  EXPECT_EQ(d.ReadSeepageInterfaceFile(Write(text).c_str(), all), 0);
  EXPECT_EQ(messages.texts.size(), 2u);
  // A field cut short: refused, neither method nor field file changed.
  std::string cut = Interface(1, 20);
  cut.resize(cut.size() - 8);
  EXPECT_EQ(d.ReadSeepageInterfaceFile(Write(cut).c_str(), all), 0);
  EXPECT_EQ(messages.texts.size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(dir.File("S3_SLC.DAT")));
  EXPECT_EQ(slipcal_test::FirstDifference(slipcal_test::SaveToString(d, dir, "after.wd1"), before), "");
}

TEST_F(SeepageInterface, PhreaticPointsAreThinnedToAHundredSegments) {
  CSlipcalData_DengHou d;
  std::vector<float> xs(250), ys(250);
  for (int i = 0; i < 250; ++i) {
    xs[i] = 0.1f * i;
    ys[i] = 1.0f;
  }
  ASSERT_EQ(d.ThinPointsToWaterLine(250, xs.data(), ys.data()), 1);
  EXPECT_EQ(d.m_nShuiXianShu, 83);  // every third point, and the last
  EXPECT_FLOAT_EQ(xs[82], 24.6f);
  EXPECT_FLOAT_EQ(xs[83], 24.9f);
  // No points keep the line.
  EXPECT_EQ(d.ThinPointsToWaterLine(0, xs.data(), ys.data()), 0);
  EXPECT_EQ(d.m_nShuiXianShu, 83);
}

TEST_F(SeepageInterface, SeveralPhreaticPiecesJoinAlongTheSlope) {
  CSlipcalData_DengHou d;
  const int phreatic[4] = {1, 0, 1, 0};
  ASSERT_EQ(d.ReadSeepageInterfaceFile(Write(Interface(3, 40)).c_str(), phreatic), 1);
  // Three pieces of at most 20 points each, the surface between them.
  EXPECT_GE(d.m_nShuiXianShu, 20);
  EXPECT_LE(d.m_nShuiXianShu, 100);
  float x = d.m_fShuiXianX0;
  for (int i = 0; i < d.m_nShuiXianShu; ++i) {
    EXPECT_GE(d.m_ShuiXian[i].m_fDx, 0.0f) << i;
    x += d.m_ShuiXian[i].m_fDx;
  }
  EXPECT_GT(x, 60.0f);
}

// The seepage force of one slice from a field of uniform quantities: each side's
// water column from its base up to the phreatic line; a side above the line adds
// nothing, and the force keeps the direction of its horizontal part.
TEST(FieldSeepageForce, WaterColumnsOfBothSidesGiveForceAndDirection) {
  struct Case {
    const char* name;
    float f1, f2, y1, y2;  // field quantities; base heights under a line at 2 m
    float force, cosA, sinA;
  } cases[] = {
      {"submerged, positive quantity", 5, 0, 0, 0, 20, -1, 0},
      {"submerged, negative quantity", -5, 0, 0, 0, 20, 1, 0},
      {"vertical quantity only", 0, 10, 0, 0, 40, 0, -1},
      {"both bases above the line", 5, 10, 3, 3, 0, 1, 0},
      {"one side above the line", -5, 0, 3, 0, 10, 1, 0},
  };
  for (const Case& c : cases) {
    CChang field;
    const float corner[4][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    for (int i = 0; i < 4; ++i) {
      CChangNode n;
      n.id = i + 1, n.x = corner[i][0], n.y = corner[i][1];
      n.v[1] = c.f1, n.v[2] = c.f2;
      field.m_aNode.push_back(n);
    }
    field.m_aTri.push_back({{1, 2, 3}});
    field.m_aTri.push_back({{1, 3, 4}});
    G_KongXiShuiYaLiChang = field;
    CSlipcalData_DengHou d;
    float force = -1, angle = -1;
    EXPECT_EQ(d.GetChangShenTouLi(&force, &angle, 4.0f, c.y1, 6.0f, c.y2, 2.0f, 2.0f), 1) << c.name;
    G_KongXiShuiYaLiChang.Clear();
    EXPECT_NEAR(force, c.force, 1e-3f) << c.name;
    if (c.force > 0) {
      EXPECT_NEAR(std::cos(angle), c.cosA, 1e-5f) << c.name;
      EXPECT_NEAR(std::sin(angle), c.sinA, 1e-5f) << c.name;
    }
  }
}

}  // namespace
