// The lightweight-embankment section: vertical stress on the top EPS layer,
// sliding on the base, section numbering and the coloured verdicts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/varscript.h"
#include "items/SoftSoilData.h"
#include "mfc/encoding.h"
#include "settlement/SettlementCalc.h"

namespace {

constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kRed = 255;

// What a check wrote, as UTF-8, with its coloured verdicts picked out.
struct Book {
  std::string text;
  std::vector<ReportScriptRun> styled;
  std::string Plain() const {
    std::vector<ReportScriptRun> runs;
    VarnothScript_Parse(text.c_str(), runs);
    std::string plain;
    for (const auto& r : runs)
      if (r.kind == ReportScriptRun::kText) plain += r.text.GetString();
    return plain;
  }
};

template <class F>
Book Capture(F&& write) {
  FILE* fp = std::tmpfile();
  write(fp);
  std::rewind(fp);
  std::string bytes;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) bytes.append(buf, n);
  std::fclose(fp);
  Book book;
  book.text = enc::GbkToUtf8(bytes);
  std::vector<ReportScriptRun> runs;
  VarnothScript_Parse(book.text.c_str(), runs);
  for (const auto& r : runs)
    if (r.kind == ReportScriptRun::kStyledText) book.styled.push_back(r);
  return book;
}

LoadStripRec Layer(int kind, float thick) {
  LoadStripRec r;
  r.kind = kind;
  r.thick = thick;
  r.width = 10.0f;
  return r;
}

class EpsChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    item.m_bEps = 1;
    item.m_aLoads.RemoveAll();
    calc.m_pItem = &item;
  }
  // Stack from the bottom up.
  void Stack(std::initializer_list<LoadStripRec> layers) {
    item.m_aLoads.RemoveAll();
    for (const auto& r : layers) item.m_aLoads.Add(r);
  }
  void SetUnitWeight(int kind, float gama) { item.m_aEpsLayers[kind].m_fGama = gama; }

  CSoftSoilData item;
  CSettlementCalc calc;
};

TEST_F(EpsChecks, WheelLoadOnATopEpsLayerFails) {
  // Nothing above the EPS: sigma = (1 + 0.3) 100 / (0.6 x 0.2) = 1083.3 kPa.
  Stack({Layer(kEpsCushion, 0.3f), Layer(kEpsBlock, 1.7f)});
  const Book book = Capture([&](FILE* fp) { EXPECT_EQ(0, calc.CheckVerticalStress(fp)); });
  EXPECT_NE(std::string::npos, book.Plain().find("    σz=1083.333kPa > [σz]=110.000")) << book.text;
  ASSERT_EQ(1u, book.styled.size());
  EXPECT_STREQ("不满足!\n", book.styled[0].text.GetString());
  EXPECT_EQ(kRed, book.styled[0].colour);
}

TEST_F(EpsChecks, PavementBedAndSlabSpreadTheWheelLoad) {
  // z = 2 x 1.1 x tan 45 = 2.2; sigma = 24.85 + 130 / (2.8 x 2.4) = 44.195 kPa.
  // The EPS and slab below the top EPS layer carry nothing of it.
  SetUnitWeight(kEpsPavement, 23.0f);
  SetUnitWeight(kEpsSubgradeBed, 20.0f);
  SetUnitWeight(kEpsSlab, 25.0f);
  Stack({Layer(kEpsCushion, 0.3f), Layer(kEpsBlock, 1.7f), Layer(kEpsSlab, 0.15f), Layer(kEpsBlock, 1.7f),
         Layer(kEpsSlab, 0.15f), Layer(kEpsSubgradeBed, 0.25f), Layer(kEpsPavement, 0.7f)});
  const Book book = Capture([&](FILE* fp) { EXPECT_EQ(1, calc.CheckVerticalStress(fp)); });
  EXPECT_NE(std::string::npos, book.Plain().find("    σz=44.195kPa ≤ [σz]=110.000kPa, ")) << book.text;
  ASSERT_EQ(1u, book.styled.size());
  EXPECT_STREQ("满足!\n", book.styled[0].text.GetString());
  EXPECT_EQ(kBlue, book.styled[0].colour);

  // The same stress against a smaller allowed strength fails; without a stream
  // the verdict is only returned.
  item.m_fEpsStrength = 44.0f;
  EXPECT_EQ(0, calc.CheckVerticalStress(nullptr));
  item.m_fEpsStrength = 44.2f;
  EXPECT_EQ(1, calc.CheckVerticalStress(nullptr));
}

TEST_F(EpsChecks, SlidingAgainstTheLimitOfOnePointFive) {
  // No EPS stack weight: W is the surcharges' width x intensity.
  struct Case {
    float width, value, lateral, friction;
    int result;
    const char* line;
    COLORREF colour;
  } cases[] = {
      {2.0f, 15.0f, 10.0f, 0.5f, 1, "    Fs=1.500 ≥ 1.500, ", kBlue},   // exactly 1.5 holds
      {2.0f, 15.0f, 10.01f, 0.5f, 0, "    Fs=1.499 < 1.500, ", kRed},
      {2.0f, 50.0f, 20.0f, 0.5f, 1, "    Fs=2.500 ≥ 1.500, ", kBlue},   // defaults E 20, mu 0.5
      {2.0f, 50.0f, 0.0f, 0.5f, 1, "    侧向总压力为零，抗滑验算", kBlue},
  };
  for (const Case& c : cases) {
    item.m_nSurchargeCount = 1;
    item.m_aSurcharges[0].m_fWidth = c.width;
    item.m_aSurcharges[0].m_fValue = c.value;
    item.m_fLateralForce = c.lateral;
    item.m_fFriction = c.friction;
    const Book book = Capture([&](FILE* fp) { EXPECT_EQ(c.result, calc.CheckSliding(0, fp)) << c.line; });
    EXPECT_EQ(0u, book.Plain().find(c.line)) << book.text;
    ASSERT_EQ(1u, book.styled.size()) << c.line;
    EXPECT_EQ(c.colour, book.styled[0].colour) << c.line;
    EXPECT_STREQ(c.colour == kBlue ? "满足!\n" : "不满足!\n", book.styled[0].text.GetString());
  }
}

TEST_F(EpsChecks, BermWeightCountsOnlyForARoadEpsEmbankment) {
  item.m_bBerm = 1;
  item.m_nSurchargeCount = 1;
  item.m_aSurcharges[0].m_fWidth = 1.0f;
  item.m_aSurcharges[0].m_fValue = 30.0f;
  item.m_fFriction = 0.5f;
  const float twoBerms = 2 * item.BermWeight();
  ASSERT_GT(twoBerms, 100.0f);
  // E such that the surcharge alone gives Fs 1.0 and the berms lift it well over 1.5.
  item.m_fLateralForce = 15.0f;

  const Book eps = Capture([&](FILE* fp) { EXPECT_EQ(1, calc.CheckSliding(0, fp)); });
  char note[160];
  std::snprintf(note, sizeof note, "    （考虑了反压护道引起的抗力增长，反压护道自重为%.3fkN）", double(twoBerms));
  EXPECT_NE(std::string::npos, eps.Plain().find(note)) << eps.text;

  // The foamed-soil check of an item without the EPS option adds no berm and names none.
  item.m_bEps = 0;
  item.m_bFoamSoil = 1;
  item.m_nSurchargeCount = 0;
  item.m_fLateralForce = 1e9f;
  const Book foam = Capture([&](FILE* fp) { EXPECT_EQ(0, calc.CheckSliding(1, fp)); });
  EXPECT_EQ(std::string::npos, foam.text.find("反压护道")) << foam.text;
}

TEST_F(EpsChecks, SectionIsNumberedByTheCalculationTarget) {
  Stack({Layer(kEpsBlock, 1.7f)});
  struct Case {
    int target, kind;
    const char* title;
  } cases[] = {
      {0, 0, "\n(六) EPS路堤验算\n\n"},
      {1, 0, "\n(五) EPS路堤验算\n\n"},
      {2, 0, "\n EPS路堤验算\n\n"},
      {3, 1, "\n 现浇泡沫轻质土验算\n\n"},
      {0, 1, "\n(六) 现浇泡沫轻质土验算\n\n"},
  };
  for (const Case& c : cases) {
    item.m_nCalcTarget = c.target;
    const Book book = Capture([&](FILE* fp) { EXPECT_EQ(1, calc.WriteEpsChecks(c.kind, fp)); });
    const std::string plain = book.Plain();
    EXPECT_EQ(0u, plain.find(std::string(76, '=') + c.title)) << plain;
    const size_t stress = plain.find("    竖向应力验算\n");
    const size_t sliding = plain.find("\n    抗滑验算\n");
    ASSERT_NE(std::string::npos, sliding) << plain;
    if (c.kind == 0) {
      ASSERT_NE(std::string::npos, stress);
      EXPECT_LT(stress, plain.find("σz="));
      EXPECT_LT(plain.find("σz="), sliding);
      EXPECT_EQ(2u, book.styled.size());
    } else {
      EXPECT_EQ(std::string::npos, stress);
      EXPECT_EQ(1u, book.styled.size());
    }
  }

  // Another target leaves the caller's text alone.
  item.m_nCalcTarget = 7;
  char number[16] = "keep";
  calc.SectionNumber(number);
  EXPECT_STREQ("keep", number);
}

}  // namespace
