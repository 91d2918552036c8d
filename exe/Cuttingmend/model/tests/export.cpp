/*
 * Checks the text that a drawn section is exported to, the records it is built from, and what the
 * slope program's reader makes of it. Sections are drawn in millimetres through an editor; the
 * text gives metres measured from the first ground corner, or from the world's origin where there
 * is no outline. Its order is fixed: header, ground segments with their loads, nodes, regions,
 * water table, anchors. Tests therefore find records by line index, from the front for the ground
 * and from the back for water and anchors, whose distance from the top changes with the nodes and
 * regions. Files go to the temporary directory and are removed after use.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "slopemodel/SlipcalFuZa.h"
#include "section_fixture.h"

namespace {

// std::getline drops the newline and yields no extra entry after a final one, so the last entry is
// the last written line and the tests can count back from size().
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Gathers the refusal reason along with the text, so that an unexpected refusal shows up in the
// test output with its cause.
std::string Export(const CJMData& d) {
  std::string why;
  const std::string text = d.ExportText(&why);
  EXPECT_FALSE(text.empty()) << why;
  return text;
}

// The block divided at x = 10 m, a water table over the cut, a 20..40 kN/m load on its top and an anchor.
void DrawFullSection(CJMData& d) {
  // The order matters: the block must exist before it can be divided, and a second soil region
  // exists only after the division. The cutting line overshoots the block by 2 m at both ends, so
  // it crosses the top at y = 10000 and the bottom at y = 0.
  CJMEdit e(d);
  DrawBlock(d);
  e.DivideRegions({{10000, 12000}, {10000, -2000}});
  // Giving the second region another material makes the two regions' records differ, so a swapped
  // order would be noticed when they are read back.
  e.SetRegionMaterial({Kind(d, kJMSoil)[1]}, 2);
  // The middle point lies on the cut at x = 10000, so both halves gain a corner there as well as
  // one on their outer side.
  e.AddPhreaticLine({{0, 6000}, {10000, 5000}, {20000, 4000}});
  e.Change(e.AddDistributedLoad({{0, 10000}, {20000, 10000}}), [](CJMFenBuHeZai& l) {
    l.m_fQ1 = 20;
    l.m_fQ2 = 40;
  });
  // 8660.254 across and 5000 down give a length of 10000 mm at 30 degrees, since 8660.254 is 10000
  // times cos 30.
  e.AddAnchor({{0, 5000}, {8660.254f, 0}});
}

}  // namespace

// Spells out the whole text for the plain block. Corners are taken relative to the upper left one
// at (0, 10000), so the lower left (0, 0) becomes 0,-10. In the region's corner row 1 and 2 are
// node numbers, while 0 and -1 stand for the first and second ground points. As 0 also fills the
// unused places, only the leading 4 tells that the fourth entry is a corner.
TEST(Export, BlockGivesItsSurfaceNodesAndRegionLineByLine) {
  CJMData d;
  DrawBlock(d);
  std::vector<std::string> expected = {"##Slipcal_FZ_TX_V10",
                                       "##Slipcal_FZ_TX_V10",
                                       "1",
                                       "20.000000,0.000000,0",
                                       "2",
                                       "0.000000,-10.000000,1",
                                       "20.000000,-10.000000,2",
                                       "1",
                                       "4,18.000000,20.000000,10.000000,15.000000,0.100000,1",
                                       "0,10.000000,15.000000,35.000000,0.000000,35.000000,0.000000",
                                       "1,2,-1,0,0,0,0,0,0,0",
                                       "0,0,0,0,0,0,0,0,0,0",
                                       "0,0,0,0,0,0,0,0,0,0,1,2"};
  // Three of the region's 30 reference rows are listed above, the third with its fixed 1,2 ending;
  // these 27 complete the block.
  for (int i = 0; i < 27; ++i) expected.push_back("0,0,0,0,0,0,0,0,0,0");
  // With no water table the count is -1 rather than 0, and with no anchor the section ends at its
  // header line.
  expected.push_back("-1");
  expected.push_back("0,1.000000,0.000000");
  EXPECT_EQ(Lines(Export(d)), expected);
}

// Draws one rectangle from different starting corners and in both directions. The ground must
// still come out left to right and the nodes must start at the lower left, because the region
// references depend on that numbering.
TEST(Export, SurfaceRunsOverTheTopWhereverTheOutlineWasStarted) {
  struct Case {
    const char* what;
    std::vector<std::array<float, 2>> clicks;
  } cases[] = {
      {"anticlockwise from the lower left", {{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}, {0, 0}}},
      {"anticlockwise from the upper right", {{20000, 10000}, {0, 10000}, {0, 0}, {20000, 0}, {20000, 10000}}},
      {"clockwise from the lower left", {{0, 0}, {0, 10000}, {20000, 10000}, {20000, 0}, {0, 0}}},
      {"clockwise from the upper left", {{0, 10000}, {20000, 10000}, {20000, 0}, {0, 0}, {0, 10000}}},
  };
  for (const Case& k : cases) {
    CJMData d;
    DrawOutline(d, k.clicks);
    std::vector<CJMJieDian *> surface, bottom;
    // The result is the number of ground points, one more than the segments written; asserting it
    // keeps the indexing below within the vector.
    ASSERT_EQ(d.GetGroundSurface(surface, bottom), 2) << k.what;
    EXPECT_EQ(surface[0]->m_fY, 10000) << k.what;
    EXPECT_EQ(surface[1]->m_fX, 20000) << k.what;
    EXPECT_EQ(surface[1]->m_fY, 10000) << k.what;
    ASSERT_EQ(bottom.size(), 2u) << k.what;
    EXPECT_EQ(bottom[0]->m_fX, 0) << k.what << ": the lower left corner is node 1";
    const auto lines = Lines(Export(d));
    EXPECT_EQ(lines[3], "20.000000,0.000000,0") << k.what;
    EXPECT_EQ(lines[5], "0.000000,-10.000000,1") << k.what;
  }
  // A stored turning flag that contradicts the corners does not turn the surface over.
  CJMData d;
  DrawBlock(d);
  CJMEdit(d).Change(d.GetOutline(), [](CJMLunKuo& o) { o.m_nNiShiZhen = 0; });
  EXPECT_EQ(Lines(Export(d))[3], "20.000000,0.000000,0");
}

// The ground runs from the left-most corner to the right-most one over the
// top, on either side alike: a lower right corner standing right of the upper
// one ends the ground, and the side above it is handed over as its last segment.
TEST(Export, SurfaceEndsAtTheRightMostCorner) {
  // A corner that ends the ground is no longer a bottom node. In the first case the lower right
  // corner at 60159 gives a second segment of (60159 - 60000) / 1000 = 0.159 across and -20 down,
  // leaving only the lower left as a node.
  struct Case {
    const char* what;
    std::vector<std::array<float, 2>> clicks;
    std::vector<std::string> segments;  // the surface lines handed over
    size_t bottomNodes;
  } cases[] = {
      {"a lower right corner 159 mm right of the upper one",
       {{0, 0}, {60159, 0}, {60000, 20000}, {0, 20000}, {0, 0}},
       {"60.000000,0.000000,0", "0.159000,-20.000000,0"},
       1},
      {"the same drawn clockwise",
       {{0, 0}, {0, 20000}, {60000, 20000}, {60159, 0}, {0, 0}},
       {"60.000000,0.000000,0", "0.159000,-20.000000,0"},
       1},
      {"a vertical side",
       {{0, 0}, {60000, 0}, {60000, 20000}, {0, 20000}, {0, 0}},
       {"60.000000,0.000000,0"},
       2},
      {"ground falling away at 45 degrees before a vertical side",
       {{0, 0}, {60000, 0}, {60000, 10000}, {50000, 20000}, {0, 20000}, {0, 0}},
       {"50.000000,0.000000,0", "10.000000,-10.000000,0"},
       2},
      {"a lower left corner 159 mm left of the upper one",
       {{-159, 0}, {60000, 0}, {60000, 20000}, {0, 20000}, {-159, 0}},
       {"0.159000,20.000000,0", "60.000000,0.000000,0"},
       1},
  };
  for (const Case& k : cases) {
    CJMData d;
    DrawOutline(d, k.clicks);
    const auto lines = Lines(Export(d));
    ASSERT_GT(lines.size(), 3 + k.segments.size()) << k.what;
    EXPECT_EQ(lines[2], std::to_string(k.segments.size())) << k.what;
    for (size_t i = 0; i < k.segments.size(); ++i) EXPECT_EQ(lines[3 + i], k.segments[i]) << k.what;
    EXPECT_EQ(lines[3 + k.segments.size()], std::to_string(k.bottomNodes)) << k.what << ": the corners below are nodes";
    // The slope program reads the one region back with every corner.
    auto slope = std::make_unique<CSlipcalData_FuZa>();
    // The process number in the name keeps test processes running at the same time from using each
    // other's file.
    const auto file = std::filesystem::temp_directory_path() / ("cuttingmend side " + std::to_string(getpid()) + ".wd3");
    ASSERT_EQ(d.ExportSlipcalModel(file.string().c_str()), 1);
    ASSERT_EQ(slope->ReadModelerFile(file.string().c_str()), 1);
    std::filesystem::remove(file);
    EXPECT_EQ(slope->m_nPoXianShu, static_cast<int>(k.segments.size())) << k.what;
    ASSERT_EQ(slope->m_nTuCengShu, 1) << k.what;
    // The last click repeats the first to close the outline, so five clicks make four corners and
    // six make five.
    EXPECT_EQ(slope->m_TuCeng[0].m_nDingDianShu, static_cast<int>(k.clicks.size()) - 1) << k.what;
  }
}

// The third field of a ground segment counts its loads, and the load lines follow directly, here
// distance 0, width 20, intensities 20 to 40 and angle -90.
TEST(Export, LoadsWaterAndAnchorsTakeTheirRecords) {
  CJMData d;
  DrawFullSection(d);
  const auto lines = Lines(Export(d));
  EXPECT_EQ(lines[3], "20.000000,0.000000,1");
  EXPECT_EQ(lines[4], "0.000000,20.000000,20.000000,40.000000,-90.000000");
  const size_t n = lines.size();
  // Two water segments follow a starting point. The start is 6000 - 10000 = -4 m below the
  // ground's first corner, and each later line is a step from the point before: 10 across, 1 down.
  EXPECT_EQ(lines[n - 7], "2");
  EXPECT_EQ(lines[n - 6], "0.000000,-4.000000");
  EXPECT_EQ(lines[n - 5], "10.000000,-1.000000");
  EXPECT_EQ(lines[n - 4], "10.000000,-1.000000");
  // The anchor header holds the count and two codes, then each anchor takes two lines, so a single
  // anchor makes up the last three lines.
  EXPECT_EQ(lines[n - 3], "1,1.000000,1.000000");
  EXPECT_EQ(lines[n - 2], "0.000000,1.000000,10.000000,29.999999,100.000000,6.000000,0.400000,40.000000,1");
  EXPECT_EQ(lines[n - 1], "1.000000,0.000000,0.000000");
}

// The height is the anchor's start above the ground's first corner at 10 m: 12 m gives 2, while a
// start at 0 gives 0 and not -10. Upward anchors do not get a negative angle but wrap round, so 30
// degrees up reads as about 330.
TEST(Export, AnchorHeightLengthAndInclination) {
  // The inclination is measured downwards from the horizontal and turned into
  // degrees by 57.295776, so a 30-degree anchor reads 29.999999.
  struct Case {
    const char* what;
    std::array<float, 2> start, end;
    const char* line;
  } cases[] = {
      {"30 degrees down from below the top: height 0", {0, 0}, {8660.254f, -5000},
       "0.000000,1.000000,10.000000,29.999999,100.000000,6.000000,0.400000,40.000000,1"},
      {"30 degrees down from 2 m above the top", {20000, 12000}, {28660.254f, 7000},
       "2.000000,1.000000,10.000000,29.999999,100.000000,6.000000,0.400000,40.000000,1"},
      {"level", {0, 15000}, {10000, 15000},
       "5.000000,1.000000,10.000000,0.000000,100.000000,6.000000,0.400000,40.000000,1"},
      {"straight down", {5000, 10000}, {5000, 0},
       "0.000000,1.000000,10.000000,89.999994,100.000000,6.000000,0.400000,40.000000,1"},
      {"30 degrees up", {0, 11000}, {8660.254f, 16000},
       "1.000000,1.000000,10.000000,329.999979,100.000000,6.000000,0.400000,40.000000,1"},
  };
  for (const Case& k : cases) {
    CJMData d;
    DrawBlock(d);
    CJMEdit(d).AddAnchor({k.start, k.end});
    const auto lines = Lines(Export(d));
    const size_t n = lines.size();
    EXPECT_EQ(lines[n - 2], k.line) << k.what;
    EXPECT_EQ(lines[n - 1], "1.000000,0.000000,0.000000") << k.what;
  }
}

// Both codes are translated on the way out. Types 0 and 3 become 1, type 1 becomes 2 and type 2
// becomes 0; the direction is turned over, 0 to 1 and 1 to 0.
TEST(Export, ReinforcementCodesAreTheSlopeProgramsOwn) {
  struct Case {
    int type, direction;
    const char* header;
  } cases[] = {{0, 0, "1,1.000000,1.000000"}, {1, 1, "1,2.000000,0.000000"}, {2, 0, "1,0.000000,1.000000"},
               {3, 1, "1,1.000000,0.000000"}};
  for (const Case& k : cases) {
    CJMData d;
    DrawBlock(d);
    // The header takes its codes from the table entry the anchor names, so entry 4 is filled here
    // and the anchor is pointed at it below.
    d.m_JinDai[4].m_nType = k.type;
    d.m_JinDai[4].m_nFangXiang = k.direction;
    CJMEdit e(d);
    e.AddAnchor({{20000, 5000}, {12000, 0}});
    e.Change(LastAnchor(d), [](CJMMaoGan& a) { a.m_nJinDai = 4; });
    const auto lines = Lines(Export(d));
    EXPECT_EQ(lines[lines.size() - 3], k.header) << "type " << k.type;
  }
}

// A water table of one point has no segment to hand over; two clicks on one
// spot hand over a segment of no length, which the slope program reads.
TEST(Export, WaterTablesOfOnePointAndOfARepeatedPoint) {
  struct Case {
    const char* what;
    bool onePoint;  // a water table of one point, as a file may hold it
    std::vector<std::string> tail;  // the lines before the anchor header
    int segmentsRead;
  } cases[] = {
      {"one point", true, {"-1"}, 0},
      {"the last click given twice", false, {"2", "0.000000,-4.000000", "10.000000,-1.000000", "0.000000,0.000000"}, 2},
  };
  for (const Case& k : cases) {
    CJMData d;
    DrawBlock(d);
    CJMEdit e(d);
    if (k.onePoint) {
      // This table is put together by hand: the node has to be in the container before FindNode
      // can supply it to the line.
      e.AddNode({0, 6000}, kJMSoil, true);
      auto w = std::make_unique<CJMJinRunXian>();
      w->SetNodes({d.FindNode(0, 6000)});
      w->SetID(d.GetContainer().GetNextID(kJMPhreatic));
      // The move hands the line over to the container, so its nodes and number are set beforehand.
      d.GetContainer().AddGoujian(std::move(w));
    } else {
      // The third click is 0.05 mm past the second. A separate point there would print a step of
      // 0.000050, so the expected 0.000000 holds only if both clicks share one place.
      e.AddPhreaticLine({{0, 6000}, {10000, 5000}, {10000.05f, 5000}});
      ASSERT_EQ(PhreaticNodes(d).size(), 3u) << k.what;
    }
    const std::string text = Export(d);
    const auto lines = Lines(text);
    // Without anchors just the header line follows the water table, hence the single line taken
    // off before the tail.
    const size_t at = lines.size() - 1 - k.tail.size();
    for (size_t i = 0; i < k.tail.size(); ++i) EXPECT_EQ(lines[at + i], k.tail[i]) << k.what;
    const auto file = std::filesystem::temp_directory_path() / ("cuttingmend water " + std::to_string(getpid()) + ".wd3");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // reader opens the file.
    std::ofstream(file, std::ios::binary) << text;
    auto slope = std::make_unique<CSlipcalData_FuZa>();
    ASSERT_EQ(slope->ReadModelerFile(file.string().c_str()), 1) << k.what;
    std::filesystem::remove(file);
    // A count of -1 may come back as it was written; the clamp lets it stand for no segments.
    EXPECT_EQ(std::max(slope->m_nShuiXianShu, 0), k.segmentsRead) << k.what;
  }
}

// Pins the limit from both sides: 200 nodes are exported and 201 are refused, with the reason
// given to the caller and shown in a message box.
TEST(Export, ModelsBeyondTheReadersTablesAreRefused) {
  CJMData d;
  DrawBlock(d);
  CJMEdit e(d);
  // The free nodes run from x = 100 to 9950 at 50 mm spacing, all inside the block and none on a
  // corner.
  for (int i = 0; i < 198; ++i) e.AddNode({static_cast<float>(100 + i * 50), 5000}, kJMSoil, false);
  EXPECT_FALSE(d.ExportText(nullptr).empty()) << "200 nodes: 2 bottom corners and 198 free";
  e.AddNode({50, 6000}, kJMSoil, false);
  std::string why;
  EXPECT_TRUE(d.ExportText(&why).empty());
  EXPECT_EQ(why, "节点数201超过200 !");

  const auto dir = std::filesystem::temp_directory_path() / "cuttingmend export test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "toslipcal.wd3").string();
  {
    std::ofstream(path) << "old";
  }
  // Must be in place before the export, as it collects the texts of the boxes shown from then on.
  BoxRecorder boxes;
  EXPECT_EQ(d.ExportSlipcalModel(path.c_str()), 0);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "不能导出稳定分析数据：节点数201超过200 !");
  std::ifstream in(path);
  std::string kept;
  in >> kept;
  // A refused export leaves an earlier file as it was.
  EXPECT_EQ(kept, "old");
  std::filesystem::remove_all(dir);
}

// A model without an outline (as a file may hold it) is written with what it
// has: no ground, no nodes, its regions without corners, the water table and
// the anchors measured from the world's origin.
TEST(Export, WithoutAnOutlineRegionsGoWithoutCornersAndTheRestFromTheOrigin) {
  CJMData d;
  CJMEdit e(d);
  // The polyline supplies the nodes that the hand-made region looks up by position.
  e.AddPolyline({{0, 0}, {2000, 0}, {2000, 1000}, {0, 0}});
  auto t = std::make_unique<CJMTuCeng>();
  t->SetNodes({d.FindNode(0, 0), d.FindNode(2000, 0), d.FindNode(2000, 1000)});
  t->SetID(d.GetContainer().GetNextID(kJMSoil));
  d.GetContainer().AddGoujian(std::move(t));
  e.AddPhreaticLine({{0, 3000}, {4000, 2000}});
  e.AddAnchor({{1000, 2000}, {0, 1000}});
  ASSERT_EQ(d.GetOutline(), nullptr);
  const auto lines = Lines(Export(d));
  // Two header lines, three counts (segments, nodes, regions), 32 lines for the region, three for
  // the water table and three for the anchor.
  ASSERT_EQ(lines.size(), 2u + 3u + 32u + 3u + 3u);
  EXPECT_EQ(lines[2], "-1");
  EXPECT_EQ(lines[3], "0") << "no nodes";
  EXPECT_EQ(lines[4], "1");
  EXPECT_EQ(lines[5], "0,18.000000,20.000000,10.000000,15.000000,0.100000,1");
  for (int row = 0; row < 30; ++row)
    EXPECT_EQ(lines[7 + row], row == 2 ? "0,0,0,0,0,0,0,0,0,0,1,2" : "0,0,0,0,0,0,0,0,0,0") << row;
  EXPECT_EQ(lines[37], "1");
  EXPECT_EQ(lines[38], "0.000000,3.000000");
  EXPECT_EQ(lines[39], "4.000000,-1.000000");
  // Eighteen characters cover the first two fields with their commas, leaving length and angle out
  // of the comparison.
  EXPECT_EQ(lines[41].substr(0, 18), "2.000000,1.000000,") << "the anchor's height from y = 0";
}

// Takes the full section through the file and the slope program's reader, then rebuilds each
// region from its references to show that the numbering survives the trip.
TEST(Export, SlopeProgramReadsTheSectionBack) {
  CJMData d;
  DrawFullSection(d);
  const auto dir = std::filesystem::temp_directory_path() / "cuttingmend work dir";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "toslipcal.wd3").string();
  ASSERT_EQ(d.ExportSlipcalModel(path.c_str()), 1);
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses round the first iterator stop the line from being parsed as a function
  // declaration.
  const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(onDisk, Export(d));
  // Reading in binary mode would reveal carriage returns; lines end in a bare newline.
  EXPECT_EQ(onDisk.find('\r'), std::string::npos);

  auto slope = std::make_unique<CSlipcalData_FuZa>();
  ASSERT_EQ(slope->ReadModelerFile(path.c_str()), 1);
  ASSERT_EQ(slope->m_nPoXianShu, 1);
  EXPECT_FLOAT_EQ(slope->m_PoXian[0].m_fDx, 20);
  ASSERT_EQ(slope->m_PoXian[0].m_nChaoZaiShu, 1);
  const CWDChaoZai& q = slope->m_PoXian[0].m_ChaoZai[0];
  EXPECT_FLOAT_EQ(q.m_fJuLi, 0);
  EXPECT_FLOAT_EQ(q.m_fKuanDu, 20);
  EXPECT_FLOAT_EQ(q.m_fQ1, 20);
  EXPECT_FLOAT_EQ(q.m_fQ2, 40);
  EXPECT_FLOAT_EQ(q.m_fJiaoDu, -90);
  // Bottom corners, the ends of the cut and the three water-table corners.
  ASSERT_EQ(slope->m_nJieDianShu, 7);
  ASSERT_EQ(slope->m_nTuCengShu, 2);
  for (int r = 0; r < 2; ++r) {
    const CFZTuCeng& t = slope->m_TuCeng[r];
    // The left half has its four corners plus the water table's points at (0, 6000) and (10000,
    // 5000); the right half likewise.
    ASSERT_EQ(t.m_nDingDianShu, 6) << r;
    double area = 0;
    for (int i = 0; i < 6; ++i) {
      // The modulo joins the last corner to the first, which the area sum needs to close the ring.
      const int a = t.m_nDingDian[i], b = t.m_nDingDian[(i + 1) % 6];
      ASSERT_TRUE(a >= -1 && a <= 7) << r << " " << a;
      float ax, ay, bx, by;
      // Turns a reference into a position: 0 is the ground's start, -1 its end 20 m to the right,
      // and a positive k is node k, stored at k - 1.
      auto at = [&](int k, float* x, float* y) {
        if (k <= 0) {
          *x = k == 0 ? 0 : 20;
          *y = 0;
        } else {
          *x = slope->m_JieDian[k - 1].m_fX;
          *y = slope->m_JieDian[k - 1].m_fY;
        }
      };
      at(a, &ax, &ay);
      at(b, &bx, &by);
      // Half the cross product of each side sums to the enclosed area, positive only for an
      // anticlockwise ring, so a wrong reference or a reversed order shows in the total.
      area += 0.5 * (ax * by - bx * ay);
    }
    EXPECT_NEAR(area, 100.0, 1e-3) << "each half is 10 x 10 m, anticlockwise";
  }
  EXPECT_FLOAT_EQ(slope->m_TuCeng[1].m_fC, 10);
  EXPECT_FLOAT_EQ(slope->m_TuCeng[1].m_fFai, 14.3f) << "粉质粘土";
  EXPECT_EQ(slope->m_nShuiXianShu, 2);
  EXPECT_FLOAT_EQ(slope->m_fShuiXianY0, -4);
  ASSERT_EQ(slope->m_nJinDaiShu, 1);
  EXPECT_FLOAT_EQ(slope->m_JinDai[0].m_fZongChang, 10);
  // The text holds 29.999999, so the angle is compared with a tolerance.
  EXPECT_NEAR(slope->m_JinDai[0].m_fQingJiao, 30, 1e-4);
  EXPECT_FLOAT_EQ(slope->m_JinDai[0].m_fGaoDu, 0);
  EXPECT_EQ(slope->m_nJinDaiLeiXing, 1);
  std::filesystem::remove_all(dir);
}

// The records the text is made of, built from the full section: the load's
// piece on the top, the regions' references shared at the cut, the anchor's
// values, and each record's lines as the text holds them.
TEST(ExportRecords, BuiltFromTheSectionAndWrittenAsTheTextHoldsThem) {
  CJMData d;
  DrawFullSection(d);
  std::vector<CJMJieDian *> surface, bottom;
  ASSERT_EQ(d.GetGroundSurface(surface, bottom), 2) << "upper-left, upper-right";
  // Bottom corners first, then free nodes: references are positions in this list counted from 1,
  // so another order would change every number.
  std::vector<CJMJieDian*> nodes = bottom;
  for (CJMJieDian* n : d.GetFreeNodes()) nodes.push_back(n);

  std::vector<CJMPoXianRec> segments;
  EXPECT_EQ(d.BuildSegmentRecords(segments, surface), 1);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_DOUBLE_EQ(segments[0].m_fDx, 20.0);
  EXPECT_DOUBLE_EQ(segments[0].m_fDy, 0.0);
  ASSERT_EQ(segments[0].m_nHeZai, 1) << "the load covers the top whole";
  EXPECT_FLOAT_EQ(segments[0].m_HeZai[0].m_fDist, 0);
  EXPECT_FLOAT_EQ(segments[0].m_HeZai[0].m_fWidth, 20);
  EXPECT_FLOAT_EQ(segments[0].m_HeZai[0].m_fQ1, 20);
  EXPECT_FLOAT_EQ(segments[0].m_HeZai[0].m_fQ2, 40);

  std::vector<CJMTuCengRec> regions;
  ASSERT_EQ(d.BuildRegionRecords(regions, surface, nodes), 2);
  // Both regions refer to the cut's two ends by the same node numbers, and
  // one each to the upper-left corner (0) and the upper-right (-1).
  auto number = [&](float x, float y) {
    // A node that is not in the list yields size + 1, which the two assertions below catch.
    return static_cast<int>(std::find(nodes.begin(), nodes.end(), d.FindNode(x, y)) - nodes.begin()) + 1;
  };
  const int top = number(10000, 10000), foot = number(10000, 0);
  ASSERT_LE(top, static_cast<int>(nodes.size()));
  ASSERT_LE(foot, static_cast<int>(nodes.size()));
  for (const CJMTuCengRec& r : regions) {
    // Four corners and the two the water table split off their sides.
    ASSERT_EQ(r.m_nRefs, 6);
    EXPECT_EQ(std::count(r.m_Refs.begin(), r.m_Refs.begin() + 6, top), 1);
    EXPECT_EQ(std::count(r.m_Refs.begin(), r.m_Refs.begin() + 6, foot), 1);
    EXPECT_TRUE(std::all_of(r.m_Refs.begin() + 6, r.m_Refs.end(), [](int v) { return v == 0; }));
  }
  for (int corner : {0, -1}) {
    // Counting stops at the six used places because the padding after them is 0 too and would pass
    // for the upper left corner.
    const auto in = [corner](const CJMTuCengRec& r) { return std::count(r.m_Refs.begin(), r.m_Refs.begin() + 6, corner); };
    EXPECT_EQ(in(regions[0]) + in(regions[1]), 1) << "one region turns at surface point " << -corner;
  }
  EXPECT_FLOAT_EQ(regions[1].m_fC, d.m_CaiLiao[2].C());
  EXPECT_FLOAT_EQ(regions[1].m_fPhiw, d.m_CaiLiao[2].Phi());

  std::vector<CJMMaoGanRec> anchors;
  // Starting from -7, which is no code the header uses, shows that the call itself sets the kind.
  float kind = -7, direction = -7;
  // The second argument is the height, in millimetres, that anchors are measured from; this one
  // starts at 5000, below 10000, so its height is 0.
  EXPECT_EQ(d.BuildAnchorRecords(anchors, 10000, kind, direction), 1);
  EXPECT_FLOAT_EQ(anchors[0].m_fHeight, 0) << "below the origin's height";
  EXPECT_NEAR(anchors[0].m_fLength, 10.0f, 1e-4f);
  EXPECT_NEAR(anchors[0].m_fAngle, 30.0, 1e-3);
  EXPECT_EQ(kind, 1.0f);

  // The text is the records' lines in their places.
  std::string segmentText, regionText, anchorText;
  for (const auto& r : segments) r.Write(segmentText);
  for (const auto& r : regions) r.Write(regionText);
  for (const auto& r : anchors) r.Write(anchorText);
  const std::string text = Export(d);
  // The leading 1 is the segment count, which ties the match to the ground section and not to
  // similar digits elsewhere.
  EXPECT_NE(text.find("\n1\n" + segmentText), std::string::npos);
  EXPECT_NE(text.find(regionText), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - anchorText.size()), anchorText);
  const std::vector<std::string> lines = Lines(regionText);
  ASSERT_EQ(lines.size(), 64u) << "32 lines a region";
  EXPECT_EQ(lines[4].substr(lines[4].size() - 4), ",1,2");

  // Without an anchor the header's codes stay as the caller set them.
  CJMData plain;
  DrawBlock(plain);
  anchors.clear();
  // These are the values seen in the header of a section without anchors, 0,1.000000,0.000000.
  kind = 1, direction = 0;
  EXPECT_EQ(plain.BuildAnchorRecords(anchors, 0, kind, direction), 0);
  EXPECT_EQ(kind, 1.0f);
  EXPECT_EQ(direction, 0.0f);
}

// The outline's corners, in its order, added to whatever the region holds.
TEST(ExportRecords, OutlineRegionHoldsTheOutlinesCornersInOrder) {
  CJMData d;
  CFRegion region;
  EXPECT_EQ(d.GetOutlineRegion(region), 0) << "no outline";
  EXPECT_EQ(region.GetSize(), 0);
  DrawBlock(d);
  region.Add(CFShoot(-1, -1, 0));
  // The result counts the corners added, not the region's size, so it is 4 although the region
  // then holds 5 points.
  EXPECT_EQ(d.GetOutlineRegion(region), 4);
  ASSERT_EQ(region.GetSize(), 5) << "appended after the point it held";
  const float corners[4][2] = {{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}};
  for (int i = 0; i < 4; ++i) {
    // The offset of 1 skips the point added beforehand. Corners stay in world millimetres here,
    // unlike in the text.
    EXPECT_EQ(region.GetAt(i + 1).x, corners[i][0]) << i;
    EXPECT_EQ(region.GetAt(i + 1).y, corners[i][1]) << i;
  }
}
