// The basin floor and apron after a designed basin, and the continuous
// ski-jump bucket.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "book_file.h"
#include "dissipator/EnergyDissipator.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "services/HydroServices.h"

namespace {

std::vector<std::string> Logged(int level) {
  std::vector<std::string> out;
  for (const JsMessage& m : MessageLog())
    if (m.level == level) out.emplace_back(m.text);
  return out;
}

TEST(BasinFloor, DefaultBasinLoadsThicknessAndApron) {
  tell_error(-8899, "");
  CEnergyDissipatorData d;
  Book book;
  CEnergyDissipatorData::Groups g;
  int counter = 1;
  ASSERT_EQ(d.RunBasinDesign(book.fp(), counter, g), 1);
  d.CalcSlabLoads(g);
  EXPECT_NEAR(d.m_fWaterWeight[0], 27.18f, 0.03f);
  EXPECT_NEAR(d.m_fPulsation[0], 7.71f, 0.02f);
  ASSERT_EQ(d.AskSlabLoads(), 1);  // no dialog installed: the loads stand
  d.CalcSlabThickness(book.fp(), counter);
  d.CalcApron(book.fp(), counter, g);
  const std::string text = book.Text();
  // ts = 0.2 sqrt(10.82 sqrt(3.96)); the uplift needs none.
  EXPECT_NE(text.find("抗冲厚度"), std::string::npos);
  EXPECT_NE(text.find("最大厚度为：0.928(m)、末端厚度一般取首端厚度的一半为：0.464(m)"), std::string::npos);
  EXPECT_NE(text.find("注意：根据规范，消力池底板厚度不宜小于0.5m的构造厚度。"), std::string::npos);
  EXPECT_NE(text.find("计算得海漫长度为：46.40"), std::string::npos);
  EXPECT_NE(text.find("海漫末端河床形成的最大冲刷深度为：8.902(m)。"), std::string::npos);
  const auto warnings = Logged(100);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "计算第1组数据：满足抗浮要求的底板首端厚度小于0，程序默认取为0。");
}

TEST(BasinFloor, FormulaLimits) {
  CEnergyDissipatorData d;
  float t = -1;
  EXPECT_EQ(d.UpliftSlabThickness(1, 27, 7, t), -1);
  EXPECT_FLOAT_EQ(t, 0);
  EXPECT_EQ(d.UpliftSlabThickness(60, 27, 7, t), 1);
  EXPECT_NEAR(t, 1.3f * 40 / 25, 1e-5f);
  float La = 0;
  EXPECT_EQ(d.ApronLength(10, 100, La), -1);  // s = 10 beyond 9: computed and flagged
  EXPECT_NEAR(La, 100, 1e-3f);
  EXPECT_EQ(d.ApronLength(10, 4, La), 1);
  float dm = -1;
  EXPECT_EQ(d.ApronScourDepth(1, 3, dm), -1);
  EXPECT_FLOAT_EQ(dm, 0);
  float W = 0;
  d.WaterWeight(1, 3, 10, W);
  EXPECT_NEAR(W, 9.81f * 2, 1e-4f);  // equal widths: the mean of the two depths

  for (float tmax : {0.8f, 1.2f}) {
    CEnergyDissipatorData e;
    e.m_nNeedDissipator[0] = 1;
    e.m_fK1 = tmax / std::sqrt(10.82f * std::sqrt(3.96f));
    Book b;
    int counter = 1;
    e.CalcSlabThickness(b.fp(), counter);
    EXPECT_EQ(b.Text().find("不宜小于0.5m") != std::string::npos, tmax < 1.0f) << tmax;
  }
}

TEST(BasinFloor, CancelledFloorDialogStopsTheCalculation) {
  CEnergyDissipatorData d;
  int shown = 0;
  auto previous = SetBasinSlabDialog([&](CEnergyDissipatorData& item) {
    ++shown;
    item.m_fUplift[0] = 50;
    return IDCANCEL;
  });
  EXPECT_EQ(d.AskSlabLoads(), -1);
  SetBasinSlabDialog([](CEnergyDissipatorData&) { return IDOK; });
  EXPECT_EQ(d.AskSlabLoads(), 1);
  SetBasinSlabDialog(previous);
  EXPECT_EQ(shown, 1);
}

CEnergyDissipatorData Bucket() {
  CEnergyDissipatorData d;
  d.m_nKind = 3;
  d.m_fUpBottom = 31;
  d.m_fDownBottom = 27;
  d.m_fScourK = 1.1f;
  return d;
}

TEST(SkiJump, ScourThrowAndBackSlope) {
  tell_error(-8899, "");
  CEnergyDissipatorData d = Bucket();
  ASSERT_EQ(d.CheckInput(), 1);
  Book book;
  CEnergyDissipatorData::SkiJump s;
  int counter = 1;
  d.CalcScourDepth(book.fp(), counter, s);
  d.CalcThrowDistance(book.fp(), counter, s);
  d.CheckScourBackSlope(book.fp(), counter, s);
  EXPECT_NEAR(s.T[0], 2.104f, 2e-3f);
  EXPECT_NEAR(s.Ltotal[0], 12.33f, 0.01f);
  const std::string text = book.Text();
  EXPECT_NE(text.find("     1       3.960       5.104       2.104"), std::string::npos);
  EXPECT_NE(text.find("7.960"), std::string::npos);
  EXPECT_NE(text.find("1.495"), std::string::npos);
  EXPECT_NE(text.find("      44.6"), std::string::npos);  // entry angle 44.64 deg
  EXPECT_NE(text.find("     1       0.171"), std::string::npos);
  EXPECT_EQ(text.find("不满足"), std::string::npos);

  // Projectile check of the throw: a jet leaving at v1 and theta from h1 + h2
  // above the bed lands where the parabola meets it.
  float v1 = 0, L = 0;
  d.SurfaceVelocity(2.96f, v1);
  d.ThrowDistance(v1, 0, 1.5f, 4, L);
  EXPECT_NEAR(L, v1 * std::sqrt(2 * 5.5f / 9.8f), 1e-3f);
}

TEST(SkiJump, TailWaterDeeperThanThePoolAndTheAllowedSlope) {
  tell_error(-8899, "");
  CEnergyDissipatorData d = Bucket();
  d.m_fDownLevels[0] = 30.9f;  // ht 3.9 > tk 2.05
  d.m_fUnitQ[0] = 2;
  Book book;
  CEnergyDissipatorData::SkiJump s;
  int counter = 1;
  d.CalcScourDepth(book.fp(), counter, s);
  d.CalcThrowDistance(book.fp(), counter, s);
  EXPECT_LE(s.T[0], 0);
  ASSERT_EQ(Logged(0).size(), 1u);
  EXPECT_NE(Logged(0)[0].find("第1组数据，因为下游水深大于计算的水垫厚度"), std::string::npos);

  CEnergyDissipatorData e = Bucket();
  CEnergyDissipatorData::SkiJump t;
  t.T[0] = 2;
  t.Ltotal[0] = 5;  // T/L' = 0.4, the allowed slope itself
  Book b2;
  e.CheckScourBackSlope(b2.fp(), counter, t);
  EXPECT_NE(b2.Text().find("不满足"), std::string::npos);
}

}  // namespace
