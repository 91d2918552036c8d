// Pile-supported embankment: average fill unit weight, the arching test and
// the load on a pile cap.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <memory>
#include <string>

#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "plain_item.h"
#include "suite/recording_rtf.h"

namespace {

// Messages of a level logged while the object lives.
class MessageLog {
 public:
  MessageLog() {
    previous = SetJsMessageSink([this](JsMessageEvent e, const JsMessage& m) {
      if (e == JsMessageEvent::Line) lines.push_back({m.level, std::string(m.text.GetString())});
    });
  }
  ~MessageLog() { SetJsMessageSink(previous); }
  bool Has(int level, const std::string& part) const {
    for (const auto& l : lines)
      if (l.first == level && l.second.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::pair<int, std::string>> lines;
  JsMessageSink previous;
};

class PileCap : public ::testing::Test {
 protected:
  void SetUp() override {
    MakePlain(item, 18);
    item.m_bRigidPiles = 1;
    Set(1, 2, 1);
  }
  void Set(float H, float S, float b) {
    item.m_fEmbHeight = H;
    item.m_aRigidZones[0].m_fSpacing = S;
    item.m_aRigidZones[0].m_fValue8 = b;  // cap width
  }
  CSoftSoilData item;
};

TEST_F(PileCap, LowEmbankmentFormsNoArch) {
  suite_test::RecordingRtf report;
  // H 1 < 1.4 (S - b): the cap carries the column above it, b²γH.
  EXPECT_NEAR(item.PileCapLoad(18, 0, &report), 18.0f, 1e-3);
  EXPECT_NE(report.text.find("因为H<1.4(S-b)，则不能生成土拱，α*Kp = 1.0。"), std::string::npos) << report.text;
  EXPECT_NE(report.text.find("桩顶荷载Fcap = 18.000。"), std::string::npos);
  // The same holds for any cell: Fcap = b²γH at αKp = 1.
  Set(0.5f, 3, 0.6f);
  EXPECT_NEAR(item.PileCapLoadEquation(18, 1, 0, 0, nullptr), 0.36f * 18 * 0.5f, 1e-3);
  EXPECT_NEAR(item.PileCapLoadEquation(18, 1, 0, 1, nullptr), 0, 1e-3);
}

TEST_F(PileCap, ArchingFactorBalancesTheEquation) {
  Set(4, 2, 0.8f);
  const float K = item.SolveArchingFactor(18, 1, 20, 0);
  EXPECT_GE(K, 1.0f);
  EXPECT_LT(std::fabs(item.PileCapLoadEquation(18, K, 0, 1, nullptr)), 0.01f);
  EXPECT_NEAR(K, 2.808f, 0.005f);  // the root of formula 5.8.8-3 above the trivial one at 1
  suite_test::RecordingRtf report;
  const float Fcap = item.PileCapLoad(18, 0, &report);
  EXPECT_NEAR(Fcap, 197.57f, 0.5f);
  EXPECT_NE(report.text.find("因为H>1.4(S-b),则可以生成土拱，α*Kp = 2.8"), std::string::npos) << report.text;
}

// An arch by the height test whose equation has no factor of 1 or more: no
// negative factor comes back, and the cap takes the whole load of its cell.
TEST_F(PileCap, NoRootIsReportedNeverNegative) {
  Set(1.5f, 2, 1);
  MessageLog log;
  EXPECT_EQ(item.SolveArchingFactor(18, 1, 20, 0), 0);
  EXPECT_TRUE(log.Has(200, "无解"));
  suite_test::RecordingRtf report;
  const float Fcap = item.PileCapLoad(18, 0, &report);
  EXPECT_NEAR(Fcap, 18 * 1.5f * 4, 1e-3);
  EXPECT_NE(report.text.find("无解"), std::string::npos) << report.text;
}

// The equation keeps one sign from a factor of 1 up to 20 (H 2, S 2.5, b 1.2):
// widening the bracket without end would run the factor far below 0 and the
// cap load to a huge number; the cap takes the whole fill of its cell instead.
TEST_F(PileCap, EquationWithoutRootInTheWholeBracket) {
  Set(2, 2.5f, 1.2f);
  ASSERT_GT(item.PileCapLoadEquation(18, 1.01f, 0, 1, nullptr) * item.PileCapLoadEquation(18, 20, 0, 1, nullptr), 0)
      << "the bracket holds no sign change";
  MessageLog log;
  suite_test::RecordingRtf report;
  EXPECT_NEAR(item.PileCapLoad(18, 0, &report), 18 * 2 * 2.5f * 2.5f, 1e-2);
  EXPECT_TRUE(log.Has(200, "无解"));
}

TEST_F(PileCap, CapAsWideAsTheSpacingIsHalved) {
  Set(1, 2, 2);
  MessageLog log;
  const float wide = item.PileCapLoadEquation(18, 1, 0, 0, nullptr);
  EXPECT_TRUE(log.Has(6, "桩帽宽度大于或等于桩间距, 将桩帽宽度赋为间距的0.5倍!"));
  // δ 0.5: A = (1 - 0.25) × S²γH.
  EXPECT_NEAR(wide, 0.25f * 4 * 18, 1e-3);
}

TEST(AverageFillUnitWeight, AreaWeightedAndRestored) {
  CSoftSoilData item;
  item.m_fEmbHeight = 5;
  item.m_fTopWidth = 4;
  item.m_fSlope = 1.2f;
  MakePlain(item, 20);
  item.m_nEmbLayerCount = 2;  // from the bottom: 2 m of 20, 3 m of 15 kN/m3
  item.m_aEmbLayers[0].m_fThick = 2;
  item.m_aEmbLayers[1].m_fThick = 3;
  item.m_aEmbLayers[1].m_Sample.m_fGama = item.m_aEmbLayers[1].m_Sample.m_fGama1 = 15;
  item.m_fCushionGamma = 19;
  // Areas 27.2 and 22.8 m2 of the 50 m2 section.
  EXPECT_NEAR(item.AverageFillUnitWeight(1), (27.2f * 20 + 22.8f * 15) / 50, 0.02f);
  EXPECT_EQ(item.m_aEmbLayers[0].m_Sample.m_fGama, 20);
  EXPECT_EQ(item.m_aEmbLayers[1].m_Sample.m_fGama, 15);
  EXPECT_EQ(item.m_fCushionGamma, 19);
}

// The default widened section: old fill of 18, new fill of 20 kN/m3. The piles
// of the new embankment carry the new fill; only while the old embankment is
// being calculated does the dialog's look-up (whole 0) take the old one.
TEST(AverageFillUnitWeight, WideningTakesTheFillOfTheEmbankmentBeingCalculated) {
  auto w = std::make_unique<CWideningData>();
  w->CacheSurfaceNodes();
  for (int i = 0; i < 2; ++i) {
    w->m_aEmbLayers[i].m_Sample.m_fGama = 18;
    w->m_NewEmbankment.m_aEmbLayers[i].m_Sample.m_fGama = 20;
  }
  struct Case {
    int outline, part, whole;
    float gamma;
    int oldOnly = 0;  // on entry
  };
  const Case cases[] = {{1, 2, 0, 20}, {1, 1, 1, 20}, {0, 0, 1, 20}, {0, 0, 0, 18}, {0, 2, 0, 18}, {1, 0, 1, 20, 1}};
  for (const Case& c : cases) {
    w->m_nOutlineMode = c.outline;
    w->m_nActivePart = c.part;
    w->m_bOldOnly = c.oldOnly;
    EXPECT_NEAR(w->AverageFillUnitWeight(c.whole), c.gamma, 0.01f) << c.outline << " " << c.part << " " << c.whole;
    // The embankment being calculated is given back; the stresses are left
    // those of the whole widened section.
    EXPECT_EQ(w->m_nOutlineMode, c.outline);
    EXPECT_EQ(w->m_nActivePart, 2);
    EXPECT_EQ(w->m_bOldOnly, 0);
    EXPECT_EQ(w->m_NewEmbankment.m_aEmbLayers[0].m_Sample.m_fGama, 20);
  }
}

// A widened geofoam embankment has a stack on each widened side; both load the caps.
TEST(AverageFillUnitWeight, WideningGeofoamCountsBothStacks) {
  auto w = std::make_unique<CWideningData>();
  w->m_bEps = 1;
  w->m_aEpsLayers[0].m_fGama = 0.3f;
  LoadStripRec strip;
  strip.kind = 0;
  strip.thick = 2;
  strip.width = 5;
  w->m_aLoads.RemoveAll();
  w->m_aLoads2.RemoveAll();
  w->m_aLoads.Add(strip);
  strip.width = 3;
  w->m_aLoads2.Add(strip);
  EXPECT_NEAR(w->AverageFillUnitWeight(0), 0.3f * 2 * (5 + 3), 1e-4);
}

}  // namespace
