// The sill basin: sill height for free overflow, the overflow criterion, the
// submergence coefficient of the sill and the check of a given sill.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "book_file.h"
#include "dissipator/EnergyDissipator.h"

namespace {

TEST(SillBasin, SubmergenceCoefficientOfTheSill) {
  CEnergyDissipatorData d;
  struct {
    float r, sigma;
  } cases[] = {{0.3f, 1.0f},  {0.45f, 1.0f},   {0.60f, 0.975f}, {0.93f, 0.6123f},
               {1.0f, 0.0f},  {1.2f, 0.0f},    {0.71f, 0.935f}};
  for (const auto& c : cases) {
    float s = -1;
    d.SillSubmergence(c.r, s);
    EXPECT_NEAR(s, c.sigma, 2e-4f) << c.r;
  }
}

TEST(SillBasin, DefaultDesignFreeOverflow) {
  CEnergyDissipatorData d;
  d.m_nKind = 1;
  d.m_fBasinDepth = 0;
  Book book;
  CEnergyDissipatorData::Groups g;
  int counter = 1;
  ASSERT_EQ(d.RunSillDesign(book.fp(), counter, g), 1);
  float E = 0, H10 = 0;
  d.SillEnergyHead(10.82f, g.hc2[0], E);
  d.SillHead(1.0f, 10.82f, H10);
  EXPECT_NEAR(E, 4.802f, 2e-3f);
  EXPECT_NEAR(H10, 3.235f, 2e-3f);
  // Weir over the sill: q = m sqrt(2g) H^1.5.
  EXPECT_NEAR(0.42f * std::sqrt(19.6f) * std::pow(H10, 1.5f), 10.82f, 1e-3f);
  EXPECT_NEAR(d.m_fSillHeight, 1.567f, 3e-3f);
  const std::string text = book.Text();
  EXPECT_NE(text.find("2、假定过坎水流为自由溢流，计算消力坎高度。"), std::string::npos);
  EXPECT_NE(text.find("3、判断过坎水流为自由溢流还是淹没溢流。"), std::string::npos);
  EXPECT_NE(text.find("自由溢流"), std::string::npos);  // hs/H10 0.443
  EXPECT_NE(text.find("4、判断消力坎下游水流衔接流态。"), std::string::npos);
  EXPECT_EQ(text.find("按淹没溢流计算消力坎高度"), std::string::npos);
  EXPECT_NE(text.find("5、计算池长。"), std::string::npos);
}

TEST(SillBasin, SubmergedOverflowSearchesTheSillHeight) {
  CEnergyDissipatorData d;
  d.m_nKind = 1;
  d.m_fBasinDepth = 0;
  d.m_fDownLevels[0] = 30.7f;  // deeper tail water: submerged over the sill, still a far jump
  Book book;
  CEnergyDissipatorData::Groups g;
  int counter = 1;
  ASSERT_EQ(d.RunSillDesign(book.fp(), counter, g), 1);
  const std::string text = book.Text();
  const size_t step = text.find("按淹没溢流计算消力坎高度。");
  ASSERT_NE(step, std::string::npos) << text;
  // The height found is told in its row; the sill to build stays the
  // free-overflow one and no per-group height is taken from this step.
  const size_t row = text.find("淹没溢流", text.find("淹没系数  消力坎高度", step));
  ASSERT_NE(row, std::string::npos) << text.substr(step);
  float rowH = 0, rowSigma = 0, c = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + row + std::string("淹没溢流").size(), "%f%f%f", &rowH, &rowSigma, &c), 3);
  ASSERT_GT(c, 0);
  EXPECT_LE(c, d.m_fSillHeight);
  EXPECT_NEAR(d.m_fSillHeight, 1.567f, 3e-3f);
  EXPECT_EQ(d.m_fSillPerGroup[0], 0.0f);
  // The height found balances the energy at the basin end with the head over
  // the submerged sill.
  float E = 0, sigma = 0, H = 0;
  d.SillEnergyHead(10.82f, g.hc2[0], E);
  d.SillSubmergence((g.ht[0] - c) / (E - c), sigma);
  d.SillHead(sigma, 10.82f, H);
  EXPECT_NEAR(E - H, c, 2e-3f);
}

// The flow and jump names stand in their columns as the stored book counts
// them, two bytes a character: "%15s" leaves seven blanks before four of them.
TEST(SillBasin, NamesInTheRowsPadAsTheStoredBookCounts) {
  struct {
    const char* what;
    float tail;  // downstream level
    const char* rows[2];
  } cases[] = {{"free overflow", 30.0f,
                {"     3.000       远离水跃\n",  // the need step: %15s
                 "     1     自由溢流       3.235       1.393       3.502    远离水跃\n"}},  // %13s, %12s
               {"submerged overflow", 30.7f,
                {"       淹没溢流\n\n",                              // the classification: %15s
                 "     1     淹没溢流     3.343     0.952     1.458\n"}}};  // the submerged height: %13s
  for (const auto& c : cases) {
    CEnergyDissipatorData d;
    d.m_nKind = 1;
    d.m_fBasinDepth = 0;
    d.m_fDownLevels[0] = c.tail;
    Book book;
    CEnergyDissipatorData::Groups g;
    int counter = 1;
    ASSERT_EQ(d.RunSillDesign(book.fp(), counter, g), 1);
    const std::string text = book.Text();
    for (const char* row : c.rows) EXPECT_NE(text.find(row), std::string::npos) << c.what << ": [" << row << "]\n" << text;
  }
}

TEST(SillBasin, CheckGivenSill) {
  struct {
    float c;
    const char* says;
  } cases[] = {{0.5f, "原消力坎高度满足消能要求。"},      // hs/H10 0.77: submerged
               {1.6f, "判断消力坎下游水流衔接流态"}};  // free: the flow below is checked
  for (const auto& k : cases) {
    CEnergyDissipatorData d;
    d.m_nKind = 1;
    d.m_nTarget = 1;
    d.m_fSillHeight = k.c;
    d.m_fBasinLength = 30;
    Book book;
    CEnergyDissipatorData::Groups g;
    int counter = 1;
    ASSERT_EQ(d.RunSillCheck(book.fp(), counter, g), 1);
    const std::string text = book.Text();
    EXPECT_NE(text.find(k.says), std::string::npos) << k.c;
    EXPECT_NE(text.find("验算池长是否满足要求。"), std::string::npos);
  }
}

}  // namespace
