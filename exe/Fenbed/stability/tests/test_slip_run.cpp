// The stability run on real items: every method and target of the default
// subgrade, the report section and the result drawing, the Janbu iteration,
// and the runs that must not report a circle (cancelled, nothing found).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../../items/tests/plain_item.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "items/SimpleDamData.h"
#include "items/WideningData.h"
#include "mfc/encoding.h"
#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"
#include "suite/test_support.h"

namespace {

std::string ReadAll(FILE* fp) {
  std::string s;
  std::rewind(fp);
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) s.append(buf, n);
  // Books are stored in GBK: decoding them strictly catches a writer that
  // forgot to convert its UTF-8 text.
  return enc::GbkToUtf8(s);
}

// The default subgrade with steps coarse enough for a test.
void Coarse(CSoftSoilData& d) {
  d.m_fCentreStep = 4;
  d.m_fRadiusStep = 4;
  d.m_fSliceWidth = 2;
  d.m_bStabConsolidation = 0;
}

// A dry homogeneous embankment on one ground layer.
void DryHomogeneous(CSoftSoilData& d) {
  d.m_nEmbLayerCount = 1;
  d.m_aEmbLayers[0].m_fThick = d.m_fEmbHeight;
  CFenbedTuCengSample& f = d.m_aEmbLayers[0].m_Sample;
  f.m_fGama = f.m_fGama1 = 19;
  f.m_fC = f.m_fC1 = 15;
  f.m_fFai = f.m_fFai1 = 25;
  d.m_nGroundLayerCount = 1;
  d.m_aGroundLayers[0].m_fBoreThick[0] = 40;
  CFenbedTuCengSample& g = d.m_aGroundLayers[0].m_Sample;
  g.m_fGama = g.m_fGama1 = 19;
  g.m_fC = g.m_fC1 = 15;
  g.m_fFai = g.m_fFai1 = 25;
  d.m_fWaterDepth = 1000;
  d.m_nSurchargeCount = 0;
  d.m_bSurchargePreload = 0;
  d.m_bQuake = 0;
  d.m_bStabConsolidation = 0;
}

bool LogHas(const char* text) {
  for (const auto& m : MessageLog())
    if (std::string(m.text).find(text) != std::string::npos) return true;
  return false;
}

struct RunResult {
  int ok = 0;
  float xc = 0, yc = 0, R = 0, K = 0;
  std::string report;
};

RunResult RunStability(CSoftSoilData& d, CBase_SGT* canvas) {
  RunResult r;
  FILE* fp = std::tmpfile();
  r.ok = ReportCriticalSlipSurface(&d, &d, 0, canvas, fp, r.xc, r.yc, r.R, r.K);
  r.report = ReadAll(fp);
  std::fclose(fp);
  return r;
}

TEST(SlipRun, DefaultSubgradeRunsEveryMethodAndTarget) {
  for (int target = 0; target <= 3; target++) {
    for (int method = 0; method <= 6; method++) {
      SCOPED_TRACE(testing::Message() << "target " << target << " method " << method);
      CSoftSoilData d;
      Coarse(d);
      d.m_nStabTarget = target;
      d.m_nStabMethod = method;
      if (target == 1) d.m_fMinX = 20, d.m_fMaxX = 36, d.m_fMinY = 22, d.m_fMaxY = 34;
      if (method == 6 && target == 0) d.m_fCentreStep = 8;  // Janbu iterates every trial circle
      CBase_SGT canvas;
      canvas.New_MemDxf();
      const RunResult r = RunStability(d, &canvas);
      ASSERT_EQ(r.ok, 1);
      EXPECT_GT(r.K, 0.1f);
      EXPECT_LT(r.K, 10000.0f);
      EXPECT_EQ(d.m_nStabMethod, method) << "the item's method is restored";
      char line[96];
      std::snprintf(line, sizeof line, "滑动安全系数       = %.3f\n", r.K);
      EXPECT_NE(r.report.find(line), std::string::npos) << r.report;
      EXPECT_EQ(r.report.find("   最不利滑动面:\n") != std::string::npos, target != 2);
      EXPECT_NE(r.report.find("  土条 起始x"), std::string::npos) << "the slice table";
      if (target > 1) continue;

      // The least factor over the grid is the factor reported; its label at
      // the centre carries the radius. The marks survive the DXF file.
      suite_test::TempDir dir("slip_run");
      const std::string path = dir.File("result.dxf");
      ASSERT_EQ(canvas.Write_MemDxf_To_File(path.c_str()), 1);
      CBase_SGT back;
      ASSERT_EQ(back.Read_FileDxf_To_Mem(path.c_str()), 1);
      float least = 1e9f;
      for (DxfEntity* e = back.m_pHead; e; e = e->m_pNext) {
        float v = 0;
        if (e->m_nType == DXF_TEXT && e->m_strLayer.Find("XS") >= 0 &&
            static_cast<DxfText*>(e)->GetNumber(v))
          least = std::min(least, v);
      }
      // Bishop's search ranks the circles by their last iterates; the book
      // takes one more full pass at the last trial factor, within the
      // iteration's 1/100.
      const float within = method == 5 ? 0.01f * r.K : 0.0006f;
      EXPECT_NEAR(least, r.K, within);
      DxfText* mark = back.FindTextAt(1000 * r.xc, 1000 * r.yc, 1, "XS");
      ASSERT_NE(mark, nullptr);
      std::snprintf(line, sizeof line, "%.3f", r.K);
      if (method != 5) {
        EXPECT_EQ(std::string(mark->m_strText), line);
      }
      EXPECT_NEAR(least, std::stof(std::string(mark->m_strText)), 1e-6f) << "the least label is the critical centre's";
      EXPECT_NEAR(mark->m_fZ, r.R, 1e-3);
    }
  }
}

TEST(SlipRun, CancelledSearchIsReportedAsCancelledNotAsACircle) {
  CSoftSoilData d;
  Coarse(d);
  d.m_nStabTarget = 0;
  d.m_nStabMethod = 2;
  g_bStopStability = 1;
  const RunResult r = RunStability(d, nullptr);
  EXPECT_EQ(g_bStopStability, 1) << "the search only reads the flag";
  g_bStopStability = 0;
  EXPECT_EQ(r.ok, 0);
  EXPECT_FLOAT_EQ(r.K, 0);
  EXPECT_EQ(r.report.find("最不利滑动面"), std::string::npos);
  EXPECT_EQ(r.report.find("滑动安全系数"), std::string::npos);
  EXPECT_NE(r.report.find("中止"), std::string::npos) << r.report;
}

// A given circle, or a given centre none of whose radii slides, is the
// engineer's own: it is reported with what it gives, the factor 10001 of a
// circle without sliding force and its totals; the texts of a centre search
// that found nothing are not for it.
TEST(SlipRun, AGivenCircleOrCentreWithoutSlideIsReportedWithItsTotals) {
  const struct {
    int target;
    float Rmin, Rmax;
    const char* radius;
  } rows[] = {
      {2, 0, 5, "滑动半径           = 5.000000(m)\n"},
      {3, 2, 6, "滑动半径           = 6.000000(m)\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.target);
    CSoftSoilData d;
    d.m_nStabTarget = row.target;
    d.m_nStabMethod = 2;
    d.m_fCentreX = 40, d.m_fCentreY = 60, d.m_fRadius = 5;
    d.m_fMinRadius = row.Rmin, d.m_fMaxRadius = row.Rmax;
    ClearMessageLog();
    const RunResult r = RunStability(d, nullptr);
    EXPECT_EQ(r.ok, 1);
    EXPECT_FLOAT_EQ(r.K, 10001);
    EXPECT_EQ(r.report.find("   最不利滑动面:\n") != std::string::npos, row.target == 3);
    EXPECT_NE(r.report.find("      滑动圆心           = (40.000000,60.000000)(m)\n"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find(row.radius), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("      滑动安全系数       = 10001.000\n"
                            "      总的下滑力         = 0.000(kN)\n"
                            "      总的抗滑力         = 0.000(kN)\n"),
              std::string::npos)
        << r.report;
    EXPECT_EQ(r.report.find("未找到有效的滑动圆弧"), std::string::npos);
    EXPECT_FALSE(LogHas("未找到有效的滑动圆弧"));
  }
}

// The default widening item's given circle lies at the old embankment's left
// toe, where nothing slides the widening's way: it is reported with the
// factor of a circle without sliding force, and the stage drawing shows it.
TEST(SlipRun, AGivenCircleWithoutAFactorIsStillDrawn) {
  CWideningData d;
  ASSERT_EQ(d.m_nStabTarget, 2);
  CBase_SGT canvas;
  canvas.New_MemDxf();
  const RunResult r = RunStability(d, &canvas);
  EXPECT_EQ(r.ok, 1);
  EXPECT_NE(r.report.find("      滑动安全系数       = 10001.000\n"), std::string::npos) << r.report;
  int arcs = 0;
  for (DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) arcs += e->m_nType == DXF_ARC;
  EXPECT_GE(arcs, 1);
}

// The iterated methods start from the ordinary total-stress factor. A start
// without sliding force (10001) is iterated like any other: the iterated pass
// has its own sliding sum (Janbu's interslice shear) and may slide where the
// start did not.
TEST(SlipRun, IteratedMethodsIterateAlsoFromAStartWithoutSlide) {
  struct SlidesOnlyIterated : CSlipCircleCalc {
    using CSlipCircleCalc::CSlipCircleCalc;
    int SliceForces(float, float, float, float, float, float, float& s, float& t) override {
      s = m_nIterMode == 0 ? 0.0f : 1.0f;
      t = 2;
      return 1;
    }
  };
  for (int method : {5, 6}) {
    SCOPED_TRACE(method);
    CSoftSoilData d;
    DryHomogeneous(d);
    d.m_nStabMethod = method;
    d.m_nStabTarget = 2;
    SlidesOnlyIterated c(&d);
    const float K = c.CircleFactor(20, 30, 32);
    EXPECT_NEAR(K, 2, 0.05f);
    EXPECT_EQ(d.m_nStabMethod, method);
  }
}

TEST(SlipRun, JanbuConvergesOnADryHomogeneousEmbankment) {
  float K[7] = {};
  for (int method : {2, 5, 6}) {
    CSoftSoilData d;
    DryHomogeneous(d);
    d.m_nStabMethod = method;
    d.m_nStabTarget = 2;
    d.m_fCentreX = 20, d.m_fCentreY = 30, d.m_fRadius = 32;
    ClearMessageLog();
    CSlipCircleCalc c(&d);
    K[method] = c.CircleFactor(d.m_fCentreX, d.m_fCentreY, d.m_fRadius);
    EXPECT_FALSE(LogHas("迭代500次")) << method;
    EXPECT_EQ(c.m_pInterShear, nullptr);
  }
  EXPECT_GT(K[6], 0.3f);
  EXPECT_LT(K[6], 10000.0f);
  // The three methods agree within the spread usual for a circle of a homogeneous slope.
  EXPECT_NEAR(K[6], K[5], 0.2f * K[5]);
  EXPECT_NEAR(K[5], K[2], 0.2f * K[2]);
}

// A 6 m embankment (crest 10 m, slopes 1:1.5) of c-phi fill on a weaker
// c-phi ground, dry, and a circle through its left slope.
void CPhiEmbankment(CSoftSoilData& d) {
  d.m_fEmbHeight = 6;
  d.m_fTopWidth = 10;
  d.m_fSlope = 1.5f;
  MakePlain(d, 19);
  DryHomogeneous(d);
  CFenbedTuCengSample& f = d.m_aEmbLayers[0].m_Sample;
  f.m_fC = f.m_fC1 = 10;
  f.m_fFai = f.m_fFai1 = 20;
  CFenbedTuCengSample& g = d.m_aGroundLayers[0].m_Sample;
  g.m_fGama = g.m_fGama1 = 18;
  g.m_fFai = g.m_fFai1 = 10;
  d.m_nStabTarget = 2;
}

float FixedCircleFactor(int method, float sliceWidth) {
  CSoftSoilData d;
  CPhiEmbankment(d);
  d.m_nStabMethod = method;
  d.m_fSliceWidth = sliceWidth;
  CSlipCircleCalc c(&d);
  return c.CircleFactor(5, 12, 13.5f);
}

TEST(SlipRun, JanbuFactorDoesNotFollowTheSliceWidth) {
  // The shear left at the circle's last boundary once went onto the last
  // slice alone; thin slices then drove the factor up by several per cent.
  const float coarse = FixedCircleFactor(6, 1);
  for (float width : {0.05f, 0.02f}) EXPECT_NEAR(FixedCircleFactor(6, width), coarse, 0.002f * coarse) << width;
  // Bishop's factor of the same circle is slice-independent; Janbu's interslice
  // shear moves it by a few per cent, not by ten.
  const float bishop = FixedCircleFactor(5, 0.05f);
  EXPECT_NEAR(FixedCircleFactor(5, 1), bishop, 0.002f * bishop);
  EXPECT_NEAR(FixedCircleFactor(6, 0.05f), bishop, 0.05f * bishop);
}

// Bishop keeps the weights and strengths of a circle's slices across its
// passes and takes its later passes straight from them; without a report its
// factor is the last iterate, and it must be the factor and leave the circle
// sums (seismic entries, outside water) of the same iteration on a calculator
// that keeps no slices. A seismic dam with
// outside and working water, and the seismic default subgrade, whose
// breakpoints and columns are kept too.
TEST(SlipRun, BishopKeepsSlicesWithTheirSums) {
  auto dam = std::make_unique<CSimpleDamData>();
  dam->m_bHydrostatic = 1;
  dam->m_bWorkingWater = 1;
  std::unique_ptr<CSoftSoilData> items[] = {std::move(dam), std::make_unique<CSoftSoilData>()};
  for (auto& item : items) {
    CSoftSoilData& d = *item;
    SCOPED_TRACE(d.IsDam() ? "dam" : "subgrade");
    d.m_nStabMethod = 5;
    d.m_nStabTarget = 2;
    d.m_bQuake = 1;
    d.m_bStabConsolidation = 0;
    const float xc = d.m_fCentreX, yc = d.m_fCentreY, R = d.m_fRadius;
    CSlipCircleCalc kept(&d);
    const float K = kept.CircleFactor(xc, yc, R);
    ASSERT_FALSE(kept.m_aPreambleMemo[0].entries.empty()) << "the slices were kept";
    EXPECT_EQ(kept.m_fKs_Tem, K) << "the factor is the last iterate, no further pass";
    // The same iteration on a calculator that keeps no slices: from the
    // ordinary total-stress factor, the first pass working out the slice
    // terms and the later ones taking them, until a pass changes the factor
    // by less than 1/100 of it.
    CSlipCircleCalc fresh(&d);
    fresh.m_nIterMode = 0;
    d.m_nStabMethod = 2;
    float trial = fresh.EvaluateCircle(xc, yc, R);
    d.m_nStabMethod = 5;
    fresh.m_nIterMode = 1;
    float Kf = trial;
    fresh.ClearSliceTerms();
    for (int pass = 0; pass < 500; pass++) {
      fresh.m_fKs_Tem = trial;
      Kf = fresh.EvaluateCircle(xc, yc, R);
      const bool converged = 0.01f * Kf > std::fabs(Kf - trial);
      trial = Kf;
      if (converged) break;
    }
    EXPECT_EQ(Kf, K);
    ASSERT_GT(kept.m_nSeisSlices, 0);
    EXPECT_EQ(fresh.m_nSeisSlices, kept.m_nSeisSlices);
    EXPECT_EQ(fresh.m_fTotalSliding, kept.m_fTotalSliding);
    EXPECT_EQ(fresh.m_fTotalResisting, kept.m_fTotalResisting);
    EXPECT_EQ(fresh.m_fSeismicSliding, kept.m_fSeismicSliding);
    EXPECT_EQ(fresh.m_fOutWaterSliding, kept.m_fOutWaterSliding);
    EXPECT_EQ(fresh.m_fSumW, kept.m_fSumW);
    ASSERT_EQ(fresh.m_aSliceTerms.GetSize(), kept.m_aSliceTerms.GetSize());
    for (int i = 0; i < kept.m_aSliceTerms.GetSize(); i++) {
      EXPECT_EQ(fresh.m_aSliceTerms[i]->fNumer, kept.m_aSliceTerms[i]->fNumer) << "slice " << i;
      EXPECT_EQ(fresh.m_aSliceTerms[i]->fSliding, kept.m_aSliceTerms[i]->fSliding) << "slice " << i;
    }
  }
}

// The first and the closing Bishop pass of a circle are worked from the
// slices its ordinary start kept. A calculator of a derived kind keeps none
// and works every pass in full: both must give the same circle to the bit,
// with the same sums, slice terms and slice table. The items differ in what
// the kept start leaves out: a berm (columns that change along the section),
// a dam with seismic and outside water, the switch to total stress, circles
// whose ends lie below the surface (end faces).
TEST(SlipRun, BishopCircleFromTheKeptStartEqualsEveryPassInFull) {
  struct FullPasses : CSlipCircleCalc {
    using CSlipCircleCalc::CSlipCircleCalc;
  };
  struct Case {
    const char* what;
    int dam, berm, quake, toTotal;
  };
  const Case cases[] = {
      {"default subgrade", 0, 0, 0, 0},
      {"subgrade with berms", 0, 1, 0, 0},
      {"subgrade with earthquake, switching to total stress", 0, 0, 1, 1},
      {"dam with working water and earthquake", 1, 0, 1, 0},
  };
  const float circles[][3] = {{10, 22, 24}, {14, 26, 30}, {20, 30, 34}, {6, 20, 22}, {-2, 20, 35},
                              {40, 15, 3}, {36, 17, 5}, {44, 12, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<CSoftSoilData> item;
    if (c.dam) {
      auto dam = std::make_unique<CSimpleDamData>();
      dam->m_bHydrostatic = 1;
      dam->m_bWorkingWater = 1;
      item = std::move(dam);
    } else {
      item = std::make_unique<CSoftSoilData>();
    }
    CSoftSoilData& d = *item;
    d.m_nStabMethod = 5;
    d.m_bStabConsolidation = 0;
    d.m_bBerm = c.berm;
    d.m_bQuake = c.quake;
    d.m_bToTotalStress = c.toTotal;
    CSlipCircleCalc kept(&d);
    FullPasses full(&d);
    int keptCircles = 0;
    for (const auto& k : circles) {
      SCOPED_TRACE(testing::Message() << "circle " << k[0] << ", " << k[1] << " R " << k[2]);
      const float K = kept.CircleFactor(k[0], k[1], k[2]);
      keptCircles += kept.m_KeptCircle.slices.empty() ? 0 : 1;
      EXPECT_EQ(full.CircleFactor(k[0], k[1], k[2]), K);
      EXPECT_TRUE(full.m_KeptCircle.slices.empty()) << "the full passes keep no circle";
      EXPECT_EQ(full.m_fTotalSliding, kept.m_fTotalSliding);
      EXPECT_EQ(full.m_fTotalResisting, kept.m_fTotalResisting);
      EXPECT_EQ(full.m_fSumW, kept.m_fSumW);
      EXPECT_EQ(full.m_nSliceTotal, kept.m_nSliceTotal);
      EXPECT_EQ(full.m_nSeisSlices, kept.m_nSeisSlices);
      EXPECT_EQ(full.m_fOutWaterSliding, kept.m_fOutWaterSliding);
      ASSERT_EQ(full.m_aSliceTerms.GetSize(), kept.m_aSliceTerms.GetSize());
      for (int i = 0; i < kept.m_aSliceTerms.GetSize(); i++) {
        EXPECT_EQ(full.m_aSliceTerms[i]->fNumer, kept.m_aSliceTerms[i]->fNumer) << "slice " << i;
        EXPECT_EQ(full.m_aSliceTerms[i]->fSliding, kept.m_aSliceTerms[i]->fSliding) << "slice " << i;
      }
    }
    EXPECT_GT(keptCircles, 0) << "some circles were worked from their kept start";
    // The slice table of a circle with a report: the closing pass in full
    // after the kept passes.
    FILE* a = std::tmpfile();
    FILE* b = std::tmpfile();
    ASSERT_TRUE(a && b);
    kept.m_pReport = a;
    full.m_pReport = b;
    EXPECT_EQ(kept.CircleFactor(circles[1][0], circles[1][1], circles[1][2]),
              full.CircleFactor(circles[1][0], circles[1][1], circles[1][2]));
    const std::string rows = ReadAll(a);
    EXPECT_GT(rows.size(), 200u);
    EXPECT_EQ(rows, ReadAll(b));
    kept.m_pReport = full.m_pReport = nullptr;
    std::fclose(a);
    std::fclose(b);
  }
}

// The grid search of the default subgrade by every method, with and without
// the consolidation strength, keeps its least factor and circle bit for bit:
// the kept slices and breakpoints of a circle must give exactly what the
// slice-by-slice evaluation gives.
TEST(SlipRun, GridSearchOfTheDefaultSubgradeKeepsItsResultBitForBit) {
  struct Case {
    int method, consolidation;
    float K, xc, yc, R;
    int dirX, dirY;
  };
  const Case cases[] = {
      {0, 0, 0x1.0e21eep-1f, 0x1.8p+4f, 0x1.8p+4f, 0x1.576cdp+5f, -1, -1},
      {1, 0, 0x1.62da8p+0f, 0x1.8p+4f, 0x1.8p+4f, 0x1.52c8fap+5f, -1, -1},
      {2, 0, 0x1.d81f2p-1f, 0x1.8p+4f, 0x1.8p+4f, 0x1.37814ap+5f, -1, -1},
      {3, 0, 0x1.850766p+0f, 0x1.8p+4f, 0x1.8p+4f, 0x1.3543dap+5f, -1, -1},
      {4, 0, 0x1.f54d5cp-1f, 0x1.8p+4f, 0x1.8p+4f, 0x1.3eb47ep+5f, -1, -1},
      {5, 0, 0x1.0beed6p+0f, 0x1.8p+4f, 0x1.8p+4f, 0x1.3cc8fap+5f, -1, -1},
      {6, 0, 0x1.2be414p+0f, 0x1.8p+4f, 0x1.8p+4f, 0x1.3ffc2ep+5f, -1, -1},
      {0, 1, 0x1.0e21eep-1f, 0x1.8p+4f, 0x1.8p+4f, 0x1.576cdp+5f, -1, -1},
      {1, 1, 0x1.0e21eep-1f, 0x1.8p+4f, 0x1.8p+4f, 0x1.576cdp+5f, -1, -1},
      {2, 1, 0x1.d81f2p-1f, 0x1.8p+4f, 0x1.8p+4f, 0x1.37814ap+5f, -1, -1},
      {3, 1, 0x1.d82018p-1f, 0x1.8p+4f, 0x1.8p+4f, 0x1.37814ap+5f, -1, -1},
      {4, 1, 0x1.f54d5cp-1f, 0x1.8p+4f, 0x1.8p+4f, 0x1.3eb47ep+5f, -1, -1},
      {5, 1, 0x1.0beed6p+0f, 0x1.8p+4f, 0x1.8p+4f, 0x1.3cc8fap+5f, -1, -1},
      {6, 1, 0x1.2be414p+0f, 0x1.8p+4f, 0x1.8p+4f, 0x1.3ffc2ep+5f, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << " consolidation " << c.consolidation);
    CSoftSoilData d;
    d.m_nStabMethod = c.method;
    d.m_bStabConsolidation = c.consolidation;
    d.m_fCentreStep = c.method >= 5 ? 4.0f : 2.0f;
    d.m_fRadiusStep = c.method >= 5 ? 2.0f : 1.0f;
    CSlipCircleCalc calc(&d);
    float xc = 0, yc = 0, R = 0;
    int dirX = 0, dirY = 0;
    const float K = calc.SearchOneRectangle(24, 24, 40, 36, xc, yc, R, dirX, dirY);
    EXPECT_EQ(calc.m_nSearchState, kSlipSearchFound);
    EXPECT_EQ(K, c.K);
    EXPECT_EQ(xc, c.xc);
    EXPECT_EQ(yc, c.yc);
    EXPECT_EQ(R, c.R);
    EXPECT_EQ(dirX, c.dirX);
    EXPECT_EQ(dirY, c.dirY);
  }
}

// The grid's centres worked on several threads: the same least circle, edge
// flags and factor range, the same factor labels in the same order, and the
// same lines told as on one thread.
TEST(SlipRun, GridSearchOnSeveralThreadsEndsAsOnOne) {
  struct Outcome {
    float K = 0, xc = 0, yc = 0, R = 0, maxK = 0;
    int dirX = 0, dirY = 0, state = -1;
    std::vector<std::string> labels, lines;
  };
  const auto search = [](int method, int threads) {
    CSoftSoilData d;
    d.m_nStabMethod = method;
    d.m_bStabConsolidation = 1;
    d.m_fCentreStep = method >= 5 ? 4.0f : 2.0f;
    d.m_fRadiusStep = method >= 5 ? 2.0f : 1.0f;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    CSlipCircleCalc calc(&d);
    calc.m_pCanvas = &canvas;
    calc.m_nSearchThreads = threads;
    ClearMessageLog();
    Outcome o;
    o.K = calc.SearchOneRectangle(24, 24, 40, 36, o.xc, o.yc, o.R, o.dirX, o.dirY);
    o.state = calc.m_nSearchState;
    o.maxK = calc.m_fGridMaxK;
    for (DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      float v = 0;
      if (e->m_nType != DXF_TEXT || !static_cast<DxfText*>(e)->GetNumber(v)) continue;
      const auto* t = static_cast<DxfText*>(e);
      o.labels.push_back(std::to_string(t->m_fX) + "," + std::to_string(t->m_fY) + ":" + std::to_string(v));
    }
    for (const JsMessage& m : MessageLog()) o.lines.push_back(std::to_string(m.level) + " " + m.text.GetString());
    return o;
  };
  for (int method = 0; method <= 6; ++method) {
    SCOPED_TRACE(testing::Message() << "method " << method);
    const Outcome one = search(method, 1), many = search(method, 4);
    ASSERT_EQ(one.state, kSlipSearchFound);
    EXPECT_EQ(many.state, one.state);
    EXPECT_EQ(many.K, one.K);
    EXPECT_EQ(many.xc, one.xc);
    EXPECT_EQ(many.yc, one.yc);
    EXPECT_EQ(many.R, one.R);
    EXPECT_EQ(many.dirX, one.dirX);
    EXPECT_EQ(many.dirY, one.dirY);
    EXPECT_EQ(many.maxK, one.maxK);
    EXPECT_GT(one.labels.size(), 10u);
    EXPECT_EQ(many.labels, one.labels);
    EXPECT_EQ(many.lines, one.lines);
  }
}

TEST(SlipRun, EverySliceKeepsItsOwnSeismicEntryBeyondAHundredSlices) {
  CSoftSoilData d;
  DryHomogeneous(d);
  d.m_nStabMethod = 2;
  d.m_bQuake = 1;
  d.m_fSliceWidth = 0.2f;
  CSlipCircleCalc c(&d);
  const float K = c.CircleFactor(20, 30, 32);
  EXPECT_LT(K, 10000.0f);
  ASSERT_GT(c.m_nSliceTotal, 100);
  EXPECT_EQ(c.m_nSeisSlices, std::min(c.m_nSliceTotal, kMaxSeisEntries));
  EXPECT_GT(c.m_fSeismicSliding, 0);

  // The store refuses, rather than overruns, once the arrays are full.
  c.m_nSeisSlices = kMaxSeisEntries;
  EXPECT_EQ(c.StoreSeismicSlice(10, 30, 5, 30, 32), 0);
}

TEST(SlipRun, RoadItemWithGeogridsUsesOrdinarySlicesAndKeepsItsMethod) {
  float K[2] = {};
  for (int i = 0; i < 2; i++) {
    CSoftSoilData d;
    DryHomogeneous(d);
    d.m_bGeogrid = 1;
    d.m_nGeogridCount = 2;
    d.m_fGridLevel[0] = 1, d.m_fGridLevel[1] = 3;
    d.m_nGridExtent[0] = d.m_nGridExtent[1] = 0;
    d.m_fGridForce[0] = d.m_fGridForce[1] = 50;
    d.m_fGridBond[0] = d.m_fGridBond[1] = 10;
    d.m_nStabMethod = i == 0 ? 5 : 2;
    d.m_nStabTarget = 2;
    d.m_fCentreX = 20, d.m_fCentreY = 30, d.m_fRadius = 32;
    ASSERT_EQ(d.HasRoadGeogrid(), 1);
    const RunResult r = RunStability(d, nullptr);
    ASSERT_EQ(r.ok, 1);
    K[i] = r.K;
    EXPECT_EQ(d.m_nStabMethod, i == 0 ? 5 : 2);
    EXPECT_NE(r.report.find("筋带的抗滑力"), std::string::npos);
  }
  EXPECT_FLOAT_EQ(K[0], K[1]);
}

TEST(SlipRun, AGeogridHoldsByTheShorterAnchorageAtMostItsAllowableForce) {
  CSoftSoilData d;
  d.m_nGeogridMethod = 0;
  CSlipCircleCalc c(&d);
  c.m_nReinf = 1;
  c.m_afReinfX1[0] = 0, c.m_afReinfY1[0] = 2, c.m_afReinfX2[0] = 20, c.m_afReinfY2[0] = 2;
  c.m_afReinfPull[0] = 10;
  c.m_afReinfTmax[0] = 1000;
  // Crossing at x 3: the anchorages are 3 and 17 m; the shorter holds, on both faces.
  EXPECT_FLOAT_EQ(c.ReinforcementForce(0, 0, 10, 10, 3, 2, 20, 2), 60);
  EXPECT_FLOAT_EQ(c.ReinforcementForce(0, 0, 10, 10, 3, 2, 0, 2), 60);
  c.m_afReinfTmax[0] = 45;
  EXPECT_FLOAT_EQ(c.ReinforcementForce(0, 0, 10, 10, 3, 2, 20, 2), 45);
}

TEST(SlipRun, SliceHeaderIsWrittenOncePerKindAndVariant) {
  CSoftSoilData d;
  d.m_nStrengthFormula = 1;
  CSlipCircleCalc c(&d);
  FILE* fp = std::tmpfile();
  EXPECT_EQ(c.WriteSliceHeader(fp, 3, 0), 1);
  EXPECT_EQ(c.WriteSliceHeader(fp, 3, 0), 0);
  EXPECT_EQ(c.WriteSliceHeader(nullptr, 0, 0), 0);
  EXPECT_EQ(c.WriteSliceHeader(fp, 5, 0), 1) << "kind 5 has no lines but still counts";
  EXPECT_EQ(c.WriteSliceHeader(fp, 0, 0), 1);
  const std::string s = ReadAll(fp);
  std::fclose(fp);
  EXPECT_NE(s.find("CiLi    σiliCos\n"), std::string::npos);
  EXPECT_NE(s.find("(度)           (kN)   (kN)  (kN)   tanΦqi            αitanΦgi\n"), std::string::npos);
  EXPECT_NE(s.find("  " + std::string(186, '-') + "\n"), std::string::npos);
  EXPECT_NE(s.find("  " + std::string(77, '-') + "\n"), std::string::npos);
  EXPECT_EQ(s.find("  土条"), s.rfind("  土条 起始x  土条面   土条自")) << "one kind-3 header";
}

TEST(SlipRun, ACircleThroughRigidPilesIsNotChecked) {
  CSoftSoilData d;
  DryHomogeneous(d);
  d.m_nRoadKind = 0;
  d.m_bRigidPiles = 1;
  d.m_nRigidZones = 1;
  d.m_aRigidZones[0].m_fLength = 15;
  d.m_nStabMethod = 2;
  d.m_nStabTarget = 2;
  d.m_fCentreX = 40, d.m_fCentreY = 30, d.m_fRadius = 40;  // its lowest point lies 10 m down, among the piles
  const RunResult r = RunStability(d, nullptr);
  EXPECT_FLOAT_EQ(r.K, 10002);
  EXPECT_NE(r.report.find("      滑动圆弧滑过管桩处理区域\n      不作稳定性验算，不输出安全系数\n"), std::string::npos);
  EXPECT_EQ(r.report.find("滑动安全系数"), std::string::npos);

  // A circle through the fill alone, above the pile heads, is checked.
  d.m_fCentreX = 0, d.m_fCentreY = 30, d.m_fRadius = 29;
  CSlipCircleCalc c(&d);
  EXPECT_LT(c.CircleFactor(d.m_fCentreX, d.m_fCentreY, d.m_fRadius), 10000);
}

TEST(SlipRun, SketchShowsTheSearchRangeOfEachTarget) {
  for (int target = 0; target <= 3; target++) {
    SCOPED_TRACE(target);
    CSoftSoilData d;
    d.m_nStabTarget = target;
    CBase_SGT bare, full;
    bare.New_MemDxf();
    full.New_MemDxf();
    d.DrawSketch(&bare);
    EXPECT_EQ(DrawStabilitySketch(&d, &full, 0, 0, 0), 1);
    const int added = full.GetEntityCount() - bare.GetEntityCount();
    if (target == 0) {
      EXPECT_EQ(added, 0) << "no geogrids, nothing to add";
    } else {
      EXPECT_GT(added, 0);
    }
    if (target >= 2) {
      char text[64];
      std::snprintf(text, sizeof text, "(%.3f,%.3f)", d.m_fCentreX, d.m_fCentreY);
      EXPECT_NE(full.FindText(text), nullptr);
    }
  }
}

// The dam dialogs draw the sketch with the water lines also for a dam that
// works without water; the subgrade dialog's argument 0 leaves them out.
TEST(SlipRun, SketchArgumentDrawsTheWaterLinesOfADam) {
  CSimpleDamData d;
  d.m_bWorkingWater = 0;
  d.m_nStabTarget = 2;
  CBase_SGT dry, wet, own;
  dry.New_MemDxf();
  wet.New_MemDxf();
  own.New_MemDxf();
  EXPECT_EQ(DrawStabilitySketch(&d, &dry, 0, 0, 0), 1);
  EXPECT_EQ(DrawStabilitySketch(&d, &wet, 0, 0, 1), 1);
  d.DrawSketch(&own, 1);
  DrawSlipSearchRange(&d, &own, 0, 0);
  EXPECT_GT(wet.GetEntityCount(), dry.GetEntityCount());
  EXPECT_EQ(wet.GetEntityCount(), own.GetEntityCount());
}

TEST(SlipRun, DamWithWorkingWaterAddsTheOutsideWater) {
  CSimpleDamData d;
  d.m_bWorkingWater = 1;
  d.m_bHydrostatic = 1;
  d.m_nStabMethod = 2;
  d.m_nStabTarget = 2;
  d.m_bStabConsolidation = 0;
  d.m_fCentreX = 5, d.m_fCentreY = 25, d.m_fRadius = 28;
  const RunResult r = RunStability(d, nullptr);
  ASSERT_EQ(r.ok, 1);
  EXPECT_LT(r.K, 10000);
  CSlipCircleCalc c(&d);
  c.CircleFactor(d.m_fCentreX, d.m_fCentreY, d.m_fRadius);
  EXPECT_EQ(std::fabs(c.m_fOutWaterSliding) > 0.00001f,
            r.report.find("坡外静水作用下滑力") != std::string::npos);
  d.m_bHydrostatic = 0;
  CSlipCircleCalc dry(&d);
  dry.CircleFactor(d.m_fCentreX, d.m_fCentreY, d.m_fRadius);
  EXPECT_FLOAT_EQ(dry.m_fOutWaterSliding, 0);
}

// The working water levels are kept while one circle is worked on, never
// beyond it: a level changed between circles is the one the next circle sees.
TEST(SlipRun, DamWaterLevelsChangedBetweenCirclesAreSeen) {
  CSimpleDamData d;
  d.m_bWorkingWater = 1;
  d.m_nStabMethod = 2;
  d.m_bStabConsolidation = 0;
  const float xc = 5, yc = 25, R = 28;
  CSlipCircleCalc reused(&d);
  const float before = reused.CircleFactor(xc, yc, R);
  d.m_fLeftWaterLevel = 6;
  EXPECT_NEAR(d.WaterLevel(-20), 6, 1e-5);
  const float after = reused.CircleFactor(xc, yc, R);
  CSlipCircleCalc fresh(&d);
  EXPECT_EQ(after, fresh.CircleFactor(xc, yc, R));
  EXPECT_NE(after, before);
}

TEST(SlipRun, TheStopFlagIsClearedForAWideningItemAndEpsLoadsAreRebuiltAfterwards) {
  CSoftSoilData d;
  d.m_nItemType = kItemWidening;
  g_bStopStability = 1;
  {
    CSlipCircleCalc c(&d);
    EXPECT_EQ(c.IsCancelled(), 0) << "a widening search runs to its end";
  }
  EXPECT_EQ(g_bStopStability, 0);
  g_bStopStability = 0;

  CSoftSoilData e;
  e.m_bEps = 1;
  e.m_nStabMethod = 2;
  e.m_nStabTarget = 2;
  const RunResult r = RunStability(e, nullptr);
  EXPECT_EQ(r.ok, 1);
  EXPECT_EQ(e.m_bRebuildLoads, 1);
  EXPECT_GT(e.m_aLoads.GetSize(), 0);
}

}  // namespace

// A best centre on the edge of the centres searched may not be the least: it
// is told in the book and in the message log; one
// within its range, or an automatic search that could follow its best centre,
// tells nothing and the circle's lines end the section.
TEST(SlipRun, ABestCentreOnTheRangesEdgeIsTold) {
  const char* note = "最危险滑动面的圆心位于圆心搜索范围的边界上";
  const struct {
    const char* name;
    int target;
    float x1, x2, y1, y2;
    bool told;
  } rows[] = {
      {"given range about the critical centre", 1, 0, 16, 12, 26, false},
      {"given range beside it", 1, 40, 48, 40, 48, true},
      {"automatic search", 0, 0, 0, 0, 0, false},
      {"automatic search, vertical fill slope", 0, -1, 0, 0, 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CSoftSoilData d;
    Coarse(d);
    d.m_nStabTarget = row.target;
    d.m_nStabMethod = 2;
    if (row.x1 < 0) d.m_fSlope = 0;
    else d.m_fMinX = row.x1, d.m_fMaxX = row.x2, d.m_fMinY = row.y1, d.m_fMaxY = row.y2;
    ClearMessageLog();
    const RunResult r = RunStability(d, nullptr);
    ASSERT_EQ(r.ok, 1);
    if (row.told) {
      EXPECT_TRUE(std::fabs(r.xc - row.x1) < 1e-3f || std::fabs(r.xc - row.x2) < 1e-3f ||
                  std::fabs(r.yc - row.y1) < 1e-3f || std::fabs(r.yc - row.y2) < 1e-3f)
          << r.xc << ", " << r.yc;
    }
    EXPECT_EQ(r.report.find(note) != std::string::npos, row.told)
        << r.report.substr(r.report.size() > 600 ? r.report.size() - 600 : 0);
    EXPECT_EQ(LogHas(note), row.told);
    if (!row.told) {
      const size_t last = r.report.rfind("      地震作用下滑力     = ");
      ASSERT_NE(last, std::string::npos);
      EXPECT_EQ(r.report.find('\n', last), r.report.size() - 1) << "the circle's lines end the section";
    }
  }
}

// The critical circle is drawn in pieces under the ground line: every piece
// draws both its slice sides, so a side that two pieces share is there twice;
// no other line is drawn twice, and nothing three times.
TEST(SlipRun, TheCircleIsDrawnOnceOver) {
  CSoftSoilData d;
  Coarse(d);
  d.m_nStabTarget = 0;
  d.m_nStabMethod = 2;
  const RunResult r = RunStability(d, nullptr);
  ASSERT_EQ(r.ok, 1);
  CSlipCircleCalc A(&d);
  CBase_SGT canvas;
  canvas.New_MemDxf();
  A.m_pCanvas = &canvas;
  A.DrawCircle(0, 0, r.xc, r.yc, r.R, 1);
  std::vector<const DxfLine*> lines;
  int arcs = 0;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_ARC) ++arcs;
    if (e->m_nType == DXF_LINE) lines.push_back(static_cast<const DxfLine*>(e));
  }
  ASSERT_GE(arcs, 2) << "the circle crosses more than one piece of ground";
  const auto same = [](const DxfLine& a, const DxfLine& b) {
    return std::fabs(a.m_fX1 - b.m_fX1) < 0.5f && std::fabs(a.m_fY1 - b.m_fY1) < 0.5f &&
           std::fabs(a.m_fX2 - b.m_fX2) < 0.5f && std::fabs(a.m_fY2 - b.m_fY2) < 0.5f;
  };
  int shared = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    int copies = 0;
    for (size_t j = i + 1; j < lines.size(); ++j) copies += same(*lines[i], *lines[j]) ? 1 : 0;
    const DxfLine& a = *lines[i];
    EXPECT_LE(copies, 1) << "line from (" << a.m_fX1 << ", " << a.m_fY1 << ") drawn three times";
    if (copies == 1) {
      ++shared;
      EXPECT_LT(std::fabs(a.m_fX1 - a.m_fX2), 0.5f) << "only a slice side is drawn twice";
    }
  }
  // Pieces that meet: every one but the first starts where one ended.
  EXPECT_EQ(shared, arcs - 1);
}
