// The complex subgrade: borrow-pit outline, drawing range, ground column
// between boreholes, slicing breakpoints, the item at a fill height and the
// "*.ZQE" file.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "items/ComplexSubgradeData.h"
#include "mfc/msgbox.h"
#include "settlement/SoilColumn.h"
#include "suite/test_support.h"

namespace {

std::string Fixture(const char* name) { return std::string(SUITE_TEST_DATA) + name; }

struct BoxRecorder {
  std::vector<std::string> texts;
  MessageBoxHandler old;
  BoxRecorder() {
    old = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.emplace_back(text.GetString());
      return IDOK;
    });
  }
  ~BoxRecorder() { SetMessageBoxHandler(old); }
};

TEST(ComplexSubgradeGeometry, OutlineWithThePit) {
  CComplexSubgradeData item;
  item.m_bBorrowPit = 1;
  float xs[kMaxOutlinePoints], ys[kMaxOutlinePoints];
  ASSERT_EQ(item.GetOutlinePoints(xs, ys, 0), 8);
  const float ex[8] = {-24.6f, -20.8f, -8.8f, -5.0f, 0, 28.05f, 42.55f, 70.6f};
  const float ey[8] = {0, -3.8f, -3.8f, 0, 0, 18.7f, 18.7f, 0};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(xs[i], ex[i], 1e-4) << i;
    EXPECT_NEAR(ys[i], ey[i], 1e-4) << i;
  }
  // Surface queries see the pit.
  EXPECT_NEAR(item.OutlineHeightAt(-14.0f, 0), -3.8f, 1e-4);
  item.m_bBorrowPit = 0;
  EXPECT_EQ(item.GetOutlinePoints(xs, ys, 0), 4);
}

TEST(ComplexSubgradeGeometry, DrawingRange) {
  struct Row {
    int pit;
    float boreholeX4;
    float left, right;
  };
  const Row rows[] = {{0, 80, -10000, 90000}, {1, 80, -34600, 90000}, {0, 50, -10000, 80600}};
  for (const Row& r : rows) {
    CComplexSubgradeData item;
    item.m_bBorrowPit = r.pit;
    item.m_fBoreholeX[4] = r.boreholeX4;
    float left = 0, right = 0;
    ASSERT_EQ(item.GetDrawingRange(left, right), 1);
    EXPECT_NEAR(left, r.left, 0.5) << r.pit << " " << r.boreholeX4;
    EXPECT_NEAR(right, r.right, 0.5) << r.pit << " " << r.boreholeX4;
  }
}

TEST(ComplexSubgradeGeometry, SketchDrawsThePit) {
  CComplexSubgradeData item;
  CBase_SGT plain, pit;
  item.DrawSketch(&plain);
  item.m_bBorrowPit = 1;
  item.DrawSketch(&pit);
  // One wide polyline over the three pit sides, from (-5, 0) down to (-24.6, 0).
  EXPECT_EQ(pit.GetEntityCount(), plain.GetEntityCount() + 1);
  // The rest of the sketch reaches further; the pit is the polyline of width 200.
  const DxfPolyline* pline = nullptr;
  for (DxfEntity* e = pit.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE && static_cast<DxfPolyline*>(e)->m_aVertex[0].startWidth == 200)
      pline = static_cast<DxfPolyline*>(e);
  ASSERT_NE(pline, nullptr);
  CFRect r;
  pline->AddExtent(r);
  EXPECT_NEAR(std::min(r.left, r.right), -24600.0f - 100.0f, 150.0f);
  EXPECT_NEAR(std::min(r.top, r.bottom), -3800.0f - 100.0f, 150.0f);
  EXPECT_EQ(pit.GetEnvDepth(), 0);
}

TEST(ComplexSubgradeColumn, ThicknessesBetweenBoreholes) {
  // Defaults: layer 1 is 5, 2, 5, 5, 6 m thick at x = 0, 20, 40, 60, 80 and
  // layer 2 is 6, 8, 6, 8, 6 m.
  struct Row {
    float x;
    float t1, t2;
  };
  const Row rows[] = {
      {10, 3.5f, 7.0f},   // halfway between the first two boreholes
      {-30, 5.0f, 6.0f},  // left of the first borehole: its thicknesses
      {90, 6.0f, 6.0f},   // right of the last: its thicknesses
  };
  for (const Row& r : rows) {
    CComplexSubgradeData item;
    CSoilColumn column;
    ASSERT_EQ(item.BuildGroundColumnAt(r.x, &column), 3) << r.x;
    EXPECT_NEAR(column[0].fThick, r.t1, 1e-4) << r.x;
    EXPECT_NEAR(column[1].fThick, r.t2, 1e-4) << r.x;
    EXPECT_NEAR(item.m_aGroundLayers[0].m_fThick, r.t1, 1e-4) << r.x;
    EXPECT_FLOAT_EQ(item.m_aGroundLayers[0].m_fBoreThick[0], 5.0f);  // the borehole data stay
  }
}

TEST(ComplexSubgradeColumn, PinchedOutLayerKeepsAMillimetre) {
  CComplexSubgradeData item;
  item.m_aGroundLayers[1].m_fBoreThick[1] = 0.0f;  // layer 2 ends at borehole 2
  CSoilColumn column;
  item.BuildGroundColumnAt(20.0f, &column);
  EXPECT_NEAR(column[1].fThick, 0.001f, 1e-6);
}

TEST(ComplexSubgradeBreakpoints, BoreholesAndPitCrossings) {
  CComplexSubgradeData item;
  item.m_bBorrowPit = 1;
  item.m_fWaterDepth = 1.0f;
  std::vector<float> list;
  item.CollectSliceBreakpoints(list, 30.0f, 40.0f, 50.0f);
  auto has = [&](float x) {
    for (float v : list)
      if (std::fabs(v - x) < 1e-3) return true;
    return false;
  };
  for (float x : {0.0f, 20.0f, 40.0f, 60.0f, 80.0f}) EXPECT_TRUE(has(x)) << x;
  // The water line at -1 m crosses the pit sides.
  EXPECT_TRUE(has(-24.6f + 1.0f));
  EXPECT_TRUE(has(-5.0f - 1.0f));
  for (size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1], list[i]);
}

// What a column, breakpoint and zone user reads of an item.
struct Answers {
  std::vector<float> thick, breaks;
  std::vector<long> zones;  // where in the item the zone lies, -1 for none
  bool operator==(const Answers&) const = default;
  friend void PrintTo(const Answers& a, std::ostream* os) {
    *os << "thick " << ::testing::PrintToString(a.thick) << " breaks " << ::testing::PrintToString(a.breaks)
        << " zones " << ::testing::PrintToString(a.zones);
  }
};

// With its layer lines kept the item gives the columns, breakpoints and
// zones it gives without; a change made between two keeps (a thickness, the
// pit, the water, the zones) is seen at the next, and a copy keeps nothing.
TEST(ComplexSubgradeKeptLines, KeptLinesAnswerAsTheItemAsItStands) {
  auto ask = [](CComplexSubgradeData& item) {
    Answers a;
    for (float x : {-30.0f, 0.0f, 10.0f, 33.3f, 80.0f, 95.0f}) {
      CSoilColumn column;
      const int n = item.BuildGroundColumnAt(x, &column);
      for (int i = 0; i < n; ++i) a.thick.push_back(column[i].fThick);
      const TreatmentZoneRec* zone = item.FindZoneAt(x);
      a.zones.push_back(zone ? long(reinterpret_cast<const char*>(zone) - reinterpret_cast<const char*>(&item)) : -1L);
    }
    item.CollectSliceBreakpoints(a.breaks, 30.0f, 40.0f, 50.0f);
    return a;
  };
  CComplexSubgradeData item;
  item.m_bDrains = 1;
  item.m_fDrainStartX = 5;
  auto kept = [&]() {
    item.KeepLayerLines(1);
    item.KeepZoneList(1);
    Answers first = ask(item), again = ask(item);
    item.KeepLayerLines(0);
    item.KeepZoneList(0);
    EXPECT_EQ(first, again);
    return first;
  };
  EXPECT_EQ(kept(), ask(item));
  item.m_aGroundLayers[0].m_fBoreThick[1] = 3.5f;
  EXPECT_EQ(kept(), ask(item)) << "a thickness";
  item.m_bBorrowPit = 1;
  item.m_fWaterDepth = 1.0f;
  EXPECT_EQ(kept(), ask(item)) << "the pit and the water";
  item.m_fDrainStartX = 30;
  EXPECT_EQ(kept(), ask(item)) << "the zones";
  item.KeepLayerLines(1);
  item.KeepZoneList(1);
  ask(item);
  CComplexSubgradeData copy(item);
  copy.m_aGroundLayers[1].m_fBoreThick[2] = 1.0f;
  copy.m_fDrainStartX = 50;
  CComplexSubgradeData fresh(copy);
  EXPECT_EQ(ask(copy), ask(fresh)) << "the copy";
}

TEST(ComplexSubgradeHeight, LayersUpToTheHeightGrow) {
  CComplexSubgradeData item;
  item.m_nEmbLayerCount = 3;
  item.m_aEmbLayers[0].m_fThick = 6.0f;
  item.m_aEmbLayers[1].m_fThick = 6.0f;
  item.m_aEmbLayers[2].m_fThick = 6.7f;
  std::unique_ptr<CSoftSoilData> copy(item.MakeCalcCopy());
  ASSERT_TRUE(dynamic_cast<CComplexSubgradeData*>(copy.get()));
  ASSERT_EQ(MakeItemAtHeight_ComplexSubgrade(&item, copy.get(), 9.0f, 0.5f), 1);
  const float r = 1 + 0.5f / 9.0f;
  EXPECT_EQ(copy->m_nEmbLayerCount, 3);
  EXPECT_NEAR(copy->m_aEmbLayers[0].m_fThick, 6.0f * r, 1e-4);
  EXPECT_NEAR(copy->m_aEmbLayers[1].m_fThick, 6.0f * r, 1e-4);
  EXPECT_FLOAT_EQ(copy->m_aEmbLayers[2].m_fThick, 6.7f);
  EXPECT_FLOAT_EQ(copy->m_fEmbHeight, 9.5f);
}

// ---- the *.ZQE file --------------------------------------------------------------

TEST(ComplexSubgradeFile, DefaultRoundTripsByteForByte) {
  suite_test::TempDir dir("zqe");
  CComplexSubgradeData item;
  item.m_bBorrowPit = 1;
  item.m_fPitWidth = 9.5f;
  ASSERT_EQ(item.SaveFile(dir.File("a.ZQE").c_str()), 1);
  const std::string first = suite_test::ReadFile(dir.File("a.ZQE"));
  EXPECT_EQ(first.rfind("RuanTie_V40", 0), 0u);
  EXPECT_NE(first.find("\n5,1,-5.000000,3.800000,9.500000,1.000000\n1\n"
                       "0.000000,20.000000,40.000000,60.000000,80.000000,\n"),
            std::string::npos);
  CComplexSubgradeData read;
  ASSERT_EQ(read.LoadFile(dir.File("a.ZQE").c_str()), 1);
  EXPECT_EQ(read.m_bBorrowPit, 1);
  EXPECT_FLOAT_EQ(read.m_fPitWidth, 9.5f);
  ASSERT_EQ(read.SaveFile(dir.File("b.ZQE").c_str()), 1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("b.ZQE")), first);
}

TEST(ComplexSubgradeFile, OlderFileWithLayersAfterTheSection) {
  // Marker 0: the ground layers and the shallow layer follow the section.
  CComplexSubgradeData item;
  BoxRecorder boxes;
  ASSERT_EQ(item.LoadFile(Fixture("zqe_v10_marker0.ZQE").c_str()), 1);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(item.m_nBoreholeCount, 3);
  EXPECT_FLOAT_EQ(item.m_fBoreholeX[2], 45.0f);
  EXPECT_FLOAT_EQ(item.m_aGroundLayers[0].m_fBoreThick[1], 4.5f);
  EXPECT_FLOAT_EQ(item.m_ShallowLayer.m_fThick, 1.25f);
}

TEST(ComplexSubgradeFile, BoreholeCountIsKeptWithinFive) {
  suite_test::TempDir dir("zqe");
  CComplexSubgradeData item;
  item.SaveFile(dir.File("a.ZQE").c_str());
  std::string bytes = suite_test::ReadFile(dir.File("a.ZQE"));
  bytes.replace(bytes.find("\n5,0,-5.000000"), 2, "\n9");
  suite_test::WriteFile(dir.File("b.ZQE"), bytes);
  ASSERT_EQ(item.LoadFile(dir.File("b.ZQE").c_str()), 1);
  EXPECT_EQ(item.m_nBoreholeCount, 5);
}

TEST(ComplexSubgradeFile, DamagedFilesAreRefused) {
  suite_test::TempDir dir("zqe");
  CComplexSubgradeData good;
  good.SaveFile(dir.File("good.ZQE").c_str());
  const std::string bytes = suite_test::ReadFile(dir.File("good.ZQE"));
  const size_t own = bytes.find("\n5,0,-5.000000");
  ASSERT_NE(own, std::string::npos);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut in the borehole section", bytes.substr(0, own + 30)},
      {"cut in the soft-soil sections", bytes.substr(0, own / 2)},
      {"foreign", "Fenbed_V40\n" + bytes.substr(bytes.find('\n') + 1)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    const std::string path = dir.File("bad.ZQE");
    suite_test::WriteFile(path, c.bytes);
    CComplexSubgradeData item;
    item.m_fPitDepth = 1.5f;
    item.m_fEmbHeight = 7.0f;
    BoxRecorder boxes;
    EXPECT_EQ(item.LoadFile(path.c_str()), 0) << c.name;
    ASSERT_EQ(boxes.texts.size(), 1u) << c.name;
    EXPECT_EQ(boxes.texts[0], "文件内容错误 !");
    EXPECT_FLOAT_EQ(item.m_fPitDepth, 1.5f) << c.name;
    EXPECT_FLOAT_EQ(item.m_fEmbHeight, 7.0f) << c.name;
  }
  CComplexSubgradeData item;
  BoxRecorder boxes;
  EXPECT_EQ(item.LoadFile(dir.File("missing.ZQE").c_str()), 0);
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
