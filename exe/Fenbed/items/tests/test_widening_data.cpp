// The widening item: its file (V10/V20/V30, damaged and oversized files), the
// embankment selector queries, the input checks and stage heights, and the
// result list.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "items/WideningData.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "suite/test_support.h"

namespace {

// The name is appended straight to SUITE_TEST_DATA with nothing put between them, so the macro has
// to end with its own path separator.
std::string Fixture(const char* name) { return std::string(SUITE_TEST_DATA) + name; }

// Stands in for the message box while it lives: each text is stored and the call answered with
// IDOK, so a test never waits for a user. The handler holds this object's address, so an instance
// must stay where it was built and must not be copied. The destructor puts the earlier handler
// back, so nested recorders have to end in reverse order, as scoped locals do.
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

// Counts the logged messages that contain the text, not its occurrences, so a fragment of a
// message is enough to match. The log keeps growing between calls; a test that expects an exact
// count clears it first.
int LogCount(const char* text) {
  int n = 0;
  // Find gives the position of the match, and 0 is a hit at the very start, hence the comparison
  // with >= 0.
  for (const JsMessage& m : MessageLog())
    if (m.text.Find(text) >= 0) ++n;
  return n;
}

// Without a line break find returns npos, and substr then gives back the whole text.
std::string FirstLine(const std::string& bytes) { return bytes.substr(0, bytes.find('\n')); }

}  // namespace

// ---- item file ----------------------------------------------------------------------

// The new embankment's shallow-treatment layer is prepared with the item's
// layers: its strength is that of its samples by the item's method, not what
// an earlier method left in it.
TEST(WideningLayers, NewEmbankmentTreatedLayerIsPreparedByTheItemsMethod) {
  // With the treatment off the layer must stay untouched and keep its 99; with it on the value is
  // worked out anew from the sample.
  for (int shallow : {0, 1}) {
    SCOPED_TRACE(shallow);
    CWideningData d;
    d.m_nStabMethod = 0;  // vane strength into c
    CFenbedTuCeng& layer = d.m_NewEmbankment.m_ShallowLayer;
    d.m_NewEmbankment.m_bShallow = shallow;
    layer.m_aSamples[0].m_fTao = 12.5f;
    // The sample's own c differs from its vane strength, so the three possible sources can be told
    // apart: 12.5 is the vane value, 30 would be the sample's c taken as it is, and 99 the old
    // layer value left standing.
    layer.m_aSamples[0].m_fC = 30.0f;
    layer.m_Sample.m_fC = 99.0f;  // left by another method
    ASSERT_EQ(d.PrepareLayers(), 1);
    EXPECT_FLOAT_EQ(layer.m_Sample.m_fC, shallow ? 12.5f : 99.0f);
    EXPECT_EQ(d.m_nStabMethod, 0);
  }
}

TEST(WideningFile, DefaultItemRoundTripsByteForByte) {
  suite_test::TempDir dir("widening_file");
  auto item = std::make_unique<CWideningData>();
  const std::string a = dir.File("a.ZQXP"), b = dir.File("b.ZQXP");
  ASSERT_EQ(item->SaveFile(a.c_str()), 1);
  const std::string bytes = suite_test::ReadFile(a);
  EXPECT_EQ(FirstLine(bytes), "SlopeDam_V30");

  // A new item already holds the default values, so a field that was not read would still compare
  // equal. The odd ground count set here shows that the value really comes from the file.
  auto back = std::make_unique<CWideningData>();
  back->m_nGroundSegs = 7;  // must be replaced by the file's value
  ASSERT_EQ(back->LoadFile(a.c_str()), 1);
  EXPECT_EQ(back->m_nGroundSegs, 1);
  EXPECT_EQ(back->m_NewEmbankment.m_nRegionCount, 1);
  EXPECT_FLOAT_EQ(back->m_NewEmbankment.m_fTopWidth, 45.0f);
  EXPECT_FLOAT_EQ(back->m_fNewRegionStart[0], 130.0f);
  ASSERT_EQ(back->SaveFile(b.c_str()), 1);
  // Equal bytes after load and save cover all that the writer puts out, including number formats
  // and the order of records, not just the few fields compared above.
  EXPECT_EQ(suite_test::ReadFile(b), bytes);
}

TEST(WideningFile, ControlLineGroundLineAndRegionScheduleLayout) {
  suite_test::TempDir dir("widening_layout");
  auto item = std::make_unique<CWideningData>();
  item->m_nGroundSegs = 2;
  item->m_GroundLine[0].dx = 10.0f;
  item->m_GroundLine[0].dy = -2.0f;  // a rise of 2 m
  // Index 2 is the third old region. Changing that one alone shows which line and which column the
  // value is written to.
  item->m_fOldRegionEnd[2] = 11.5f;
  const std::string path = dir.File("x.ZQXP");
  ASSERT_EQ(item->SaveFile(path.c_str()), 1);
  const std::string bytes = suite_test::ReadFile(path);
  // The sixth field is the ground segment count set above, 2. This line serves as the anchor: what
  // follows it is read by position.
  const std::string control = "0,0,0,0.000000,0.000000,2,0,12.000000,0.000000\n";
  const size_t at = bytes.find(control);
  ASSERT_NE(at, std::string::npos);
  std::string rest = bytes.substr(at + control.size());
  // Two ground records, then one schedule line per region of both embankments (3 + 1).
  EXPECT_EQ(rest.rfind("10.000000,-2.000000,", 0), 0u);
  std::vector<std::string> lines;
  size_t p = 0;
  // Six lines are the 2 ground records, the 3 old regions and the 1 new region, so index 2 is the
  // first schedule line and index 5 the line of the new embankment.
  for (int i = 0; i < 6; ++i) {
    const size_t e = rest.find('\n', p);
    lines.push_back(rest.substr(p, e - p));
    p = e + 1;
  }
  EXPECT_EQ(lines[2], "0.000000,10.000000,130.000000,140.000000");
  EXPECT_EQ(lines[4], "0.000000,11.500000,130.000000,140.000000");
  EXPECT_EQ(lines[5], "0.000000,10.000000,130.000000,140.000000");
}

TEST(WideningFile, OlderVersionsReadAlikeAndAreSavedAsV30) {
  struct Case {
    const char* fixture;
    int buildForm;
    int groundSegs;
  };
  // The two fixtures differ in build form and in ground segment count, so each expected value has
  // to come from its own file and cannot be a default shared by both.
  const Case cases[] = {{"widening_V10.ZQXP", 0, 1}, {"widening_V20.ZQXP", 1, 0}};
  suite_test::TempDir dir("widening_versions");
  for (const Case& c : cases) {
    ClearMessageLog();
    auto item = std::make_unique<CWideningData>();
    ASSERT_EQ(item->LoadFile(Fixture(c.fixture).c_str()), 1) << c.fixture;
    EXPECT_EQ(item->m_nBuildForm, c.buildForm) << c.fixture;
    EXPECT_EQ(item->m_nGroundSegs, c.groundSegs) << c.fixture;
    // The second pass writes over the first one's output; each pass reads its own result before
    // the next begins.
    const std::string out = dir.File("out.ZQXP");
    ASSERT_EQ(item->SaveFile(out.c_str()), 1);
    EXPECT_EQ(FirstLine(suite_test::ReadFile(out)), "SlopeDam_V30");
  }
  // The V20 file has build form 1: its new-embankment block keeps its values.
  auto item = std::make_unique<CWideningData>();
  ASSERT_EQ(item->LoadFile(Fixture("widening_V20.ZQXP").c_str()), 1);
  EXPECT_FLOAT_EQ(item->m_NewEmbankment.m_fTopWidth, 40.0f);
}

TEST(WideningFile, DifferingDesignHeightsAreMadeEqualWithOneMessage) {
  ClearMessageLog();
  auto item = std::make_unique<CWideningData>();
  // The V10 fixture's new embankment is 20 m high, the old one 18.7 m.
  ASSERT_EQ(item->LoadFile(Fixture("widening_V10.ZQXP").c_str()), 1);
  // The old embankment is the reference: its 18.7 stays, and the new one's 20 is brought down to
  // it.
  EXPECT_FLOAT_EQ(item->m_fEmbHeight, 18.7f);
  EXPECT_FLOAT_EQ(item->m_NewEmbankment.m_fEmbHeight, 18.7f);
  EXPECT_EQ(LogCount("数据调整：新路堤高度被调整为与老路堤一致！"), 1);
}

TEST(WideningFile, GroundSegmentCountBeyondTheArrayIsBounded) {
  // 30 ground records follow the control line; the item keeps 25 and the
  // rest of the file (schedule, result list) is still read in step.
  ClearMessageLog();
  auto item = std::make_unique<CWideningData>();
  ASSERT_EQ(item->LoadFile(Fixture("widening_V30.ZQXP").c_str()), 1);
  // The count itself is cut to the array size, so later loops over m_nGroundSegs stay within
  // m_GroundLine, whose last index is 24.
  EXPECT_EQ(item->m_nGroundSegs, kMaxGroundSegments);
  EXPECT_FLOAT_EQ(item->m_GroundLine[24].dx, 25.0f);
  // This field is stored behind the ground records. It comes out as 141, not the default 140, only
  // if the five surplus records were read and dropped; stopping after 25 would take the 26th
  // record for a schedule line.
  EXPECT_FLOAT_EQ(item->m_fNewRegionEnd[0], 141.0f);
  EXPECT_EQ(item->GetResultNum(), 11);
  EXPECT_GE(LogCount("地面线段数"), 1);
  suite_test::TempDir dir("widening_bounded");
  const std::string out = dir.File("out.ZQXP");
  // Saving writes the bounded count with as many records, so the new file loads again without
  // being out of step.
  ASSERT_EQ(item->SaveFile(out.c_str()), 1);
  auto again = std::make_unique<CWideningData>();
  ASSERT_EQ(again->LoadFile(out.c_str()), 1);
  EXPECT_EQ(again->m_nGroundSegs, kMaxGroundSegments);
}

TEST(WideningFile, ForeignDamagedAndMissingFilesLeaveTheItemAlone) {
  suite_test::TempDir dir("widening_bad");
  auto good = std::make_unique<CWideningData>();
  const std::string path = dir.File("good.ZQXP");
  ASSERT_EQ(good->SaveFile(path.c_str()), 1);
  const std::string bytes = suite_test::ReadFile(path);

  const std::string foreign = dir.File("foreign.ZQXP");
  // Only the first line is exchanged; the body is that of a good widening file. The refusal
  // therefore rests on the header alone.
  suite_test::WriteFile(foreign, "DiBa_V40\n" + bytes.substr(bytes.find('\n') + 1));
  const std::string cut = dir.File("cut.ZQXP");
  // Half of the bytes leaves a correct header with data that ends too early, so the failure comes
  // in the middle of reading.
  suite_test::WriteFile(cut, bytes.substr(0, bytes.size() / 2));
  const std::string absurd = dir.File("absurd.ZQXP");
  {
    std::string b = bytes;
    const std::string control = "0,0,0,0.000000,0.000000,1,";
    // The count of 1 becomes 99999 with no records to match. Unlike the 30 segments of the V30
    // fixture, which are cut to 25, this file is refused as a whole. If the control text were not
    // found, replace would throw, so the test cannot go on with an undamaged file.
    b.replace(b.find(control), control.size(), "0,0,0,0.000000,0.000000,99999,");
    suite_test::WriteFile(absurd, b);
  }
  for (const std::string& f : {foreign, cut, absurd}) {
    // A recorder for each file starts with an empty list, so exactly one box per failed load can
    // be checked.
    BoxRecorder boxes;
    auto item = std::make_unique<CWideningData>();
    // A value other than the default, set before loading, shows whether a failed load has written
    // to the item.
    item->m_fNewStartX = 3.25f;
    EXPECT_EQ(item->LoadFile(f.c_str()), 0) << f;
    ASSERT_EQ(boxes.texts.size(), 1u) << f;
    EXPECT_EQ(boxes.texts[0], "文件内容错误 !");
    EXPECT_FLOAT_EQ(item->m_fNewStartX, 3.25f);
  }
  BoxRecorder boxes;
  auto item = std::make_unique<CWideningData>();
  // A file that cannot be opened is reported by the return value 0 alone, for loading and for
  // saving; the box is kept for files whose content is wrong.
  EXPECT_EQ(item->LoadFile(dir.File("none.ZQXP").c_str()), 0);
  EXPECT_EQ(item->SaveFile("/nonexistent-folder/x.ZQXP"), 0);
  EXPECT_TRUE(boxes.texts.empty());
}

// ---- the two embankments ----------------------------------------------------------------

TEST(WideningItem, ActiveItemAndBottomWidthFollowTheSelector) {
  auto item = std::make_unique<CWideningData>();
  item->m_fTopWidth = 30.0f;  // old 16 + 30 + 16 = 62, new 16 + 45 + 16 = 77
  struct Row {
    int form, selector;
    bool newActive;
    float width;
  };
  // The new embankment is the active one only for form 0 with selector 1. The width follows
  // another rule: any selector other than 0 in these rows gives the new 77, whatever the form, and
  // 0 gives the old 62.
  const Row rows[] = {{0, 0, false, 62}, {0, 1, true, 77}, {0, 2, false, 77},
                      {0, 3, false, 77}, {1, 1, false, 77}, {1, 0, false, 62}};
  for (const Row& r : rows) {
    item->m_nBuildForm = r.form;
    item->m_nOutlineMode = r.selector;
    EXPECT_EQ(item->ActiveItem() == &item->m_NewEmbankment, r.newActive) << r.form << "/" << r.selector;
    EXPECT_FLOAT_EQ(item->BaseWidth(), r.width) << r.form << "/" << r.selector;
  }
  item->m_fNewStartX = 4.0f;
  // The loop ends with form 1 and selector 0, where BaseWidth is 62. The centre line still uses
  // the new embankment: 4 + 38.5 = 42.5.
  EXPECT_FLOAT_EQ(item->CentreLineX(), 4.0f + 77.0f / 2);
  // A copy is independent of its source.
  std::unique_ptr<CSoftSoilData> copy(item->MakeCalcCopy());
  // MakeCalcCopy returns through the base type and the caller owns the result. The cast checks
  // that the copy is a complete widening item and has not lost the new embankment.
  auto* w = dynamic_cast<CWideningData*>(copy.get());
  ASSERT_NE(w, nullptr);
  w->m_NewEmbankment.m_fTopWidth = 1.0f;
  EXPECT_FLOAT_EQ(item->m_NewEmbankment.m_fTopWidth, 45.0f);
  EXPECT_FLOAT_EQ(w->m_fNewStartX, 4.0f);
}

// ---- input checks and stage heights -------------------------------------------------------

TEST(WideningCheck, SchedulesAndPreloadingOfBothEmbankments) {
  // Each edit changes a fresh default item in place. The lambdas capture nothing, which is what
  // lets them be stored as plain function pointers. The message may be a fragment, as it is looked
  // up with LogCount.
  struct Case {
    const char* name;
    void (*edit)(CWideningData&);
    const char* message;  // nullptr: passes
  };
  const Case cases[] = {
      {"defaults", [](CWideningData&) {}, nullptr},
      {"old stages overlap", [](CWideningData& w) { w.m_fStageTime[1][0] = 5.0f; },
       "原路堤第1工况结束时间超过第2工况开始时间"},
      {"new starts before old ends", [](CWideningData& w) { w.m_NewEmbankment.m_fStageTime[0][0] = 12.0f; },
       "原路堤第2工况结束时间超过新路堤开始修建时间"},
      {"new starts as old ends", [](CWideningData& w) { w.m_NewEmbankment.m_fStageTime[0][0] = 14.0f; }, nullptr},
      {"single old stage",
       [](CWideningData& w) {
         // With one stage the old fill ends at 14 with stage 1, so a new start at 13 is too early,
         // and the message has to name stage 1 instead of stage 2.
         w.m_nStageCount = 1;
         w.m_fStageTime[0][1] = 14.0f;
         w.m_NewEmbankment.m_fStageTime[0][0] = 13.0f;
       },
       "原路堤第1工况结束时间超过新路堤开始修建时间"},
      {"new stages overlap", [](CWideningData& w) { w.m_NewEmbankment.m_fStageTime[1][0] = 79.0f; },
       "新路堤第1工况结束时间超过第2工况开始时间"},
      // The reference month must reach the end of the new loading (94), not its last start (90).
      {"reference inside last stage", [](CWideningData& w) { w.m_nRefPeriod = 92; },
       "沉降基准期 < 新路堤加载终止时间"},
      {"reference at the end", [](CWideningData& w) { w.m_nRefPeriod = 94; }, nullptr},
      {"old preload stage out of range",
       [](CWideningData& w) {
         w.m_bSurchargePreload = 1;
         w.m_nPreloadStage = 3;
       },
       "原路堤超载预压从第几级荷载起施加错误"},
      {"old preload on the last stage",
       [](CWideningData& w) {
         // No old stage follows the last one, so nothing limits the duration here and even 100
         // passes. On stage 1 the start of stage 2 sets the limit.
         w.m_bSurchargePreload = 1;
         w.m_nPreloadStage = 2;
         w.m_fPreloadTime = 100.0f;
       },
       nullptr},
      {"old preload too long",
       [](CWideningData& w) {
         // This case and the next enclose the limit between the two old stages: 4.5 is refused and
         // 4.0 is accepted.
         w.m_bSurchargePreload = 1;
         w.m_nPreloadStage = 1;
         w.m_fPreloadTime = 4.5f;
       },
       "原路堤超载预压持续时间太长"},
      {"old preload just fits",
       [](CWideningData& w) {
         w.m_bSurchargePreload = 1;
         w.m_nPreloadStage = 1;
         w.m_fPreloadTime = 4.0f;
       },
       nullptr},
      {"new preload out of range",
       [](CWideningData& w) {
         w.m_NewEmbankment.m_bSurchargePreload = 1;
         // Stages are counted from 1, so 0 tests the lower bound, where the old embankment's case
         // with 3 tests the upper one.
         w.m_NewEmbankment.m_nPreloadStage = 0;
       },
       "新路堤超载预压从第几级荷载起施加错误"},
      {"new preload too long",
       [](CWideningData& w) {
         w.m_NewEmbankment.m_bSurchargePreload = 1;
         w.m_NewEmbankment.m_nPreloadStage = 1;
         w.m_NewEmbankment.m_fPreloadTime = 11.0f;
       },
       "新路堤超载预压持续时间太长"},
      {"old shallow treatment below the ground profile",
       [](CWideningData& w) {
         w.m_bShallow = 1;
         w.m_ShallowLayer.m_fThick = 1000.0f;
       },
       "所给定的地基土层深度不够，浅层处置不能计算"},
      {"new shallow treatment below the ground profile",
       [](CWideningData& w) {
         w.m_NewEmbankment.m_bShallow = 1;
         w.m_NewEmbankment.m_ShallowLayer.m_fThick = 1000.0f;
       },
       "所给定的地基土层深度不够，新路堤浅层处置不能计算"},
      {"new shallow treatment on a new embankment built apart",
       [](CWideningData& w) {
         // The treatment of the new embankment is checked for build form 1 as well. The expected
         // text is only the closing part of the message.
         w.m_nBuildForm = 1;
         w.m_NewEmbankment.m_bShallow = 1;
         w.m_NewEmbankment.m_ShallowLayer.m_fThick = 1000.0f;
       },
       "新路堤浅层处置不能计算"},
      // Stage elevations past the height or out of order are normalised by the run, not refused.
      {"old stage above the height", [](CWideningData& w) { w.m_fStageFill[0] = 25.0f; }, nullptr},
      {"new stage above the height", [](CWideningData& w) { w.m_NewEmbankment.m_fStageFill[0] = 25.0f; }, nullptr},
      {"new stages falling",
       [](CWideningData& w) {
         w.m_NewEmbankment.m_nStageCount = 3;
         w.m_NewEmbankment.m_fStageFill[1] = 12.0f;
       },
       nullptr},
      {"new shallow treatment within the profile",
       [](CWideningData& w) {
         w.m_NewEmbankment.m_bShallow = 1;
         w.m_NewEmbankment.m_ShallowLayer.m_fThick = 1.0f;
       },
       nullptr},
  };
  for (const Case& c : cases) {
    auto item = std::make_unique<CWideningData>();
    c.edit(*item);
    ClearMessageLog();
    // CheckInput may judge the schedule but must not rewrite it, so a stage time is compared
    // before and after, in the refused cases too.
    const float before = item->m_fStageTime[1][0];
    EXPECT_EQ(item->CheckInput(), c.message ? 0 : 1) << c.name;
    if (c.message) {
      EXPECT_EQ(LogCount(c.message), 1) << c.name;
    }
    EXPECT_FLOAT_EQ(item->m_fStageTime[1][0], before) << c.name;
  }
}

TEST(WideningCheck, StageHeightsAsElevationsAndAsIncrements) {
  auto item = std::make_unique<CWideningData>();
  item->m_nStageCount = 4;
  // As elevations the values may not fall or pass the height of 18.7: 12 is raised to the 16
  // before it, 20 is cut to 18.7, and 5 is raised to that 18.7.
  const float v[4] = {16.0f, 12.0f, 20.0f, 5.0f};
  std::copy(v, v + 4, item->m_fStageFill);
  item->m_NewEmbankment.m_fStageFill[0] = 30.0f;
  EXPECT_EQ(item->CheckStageHeights(), 1);
  const float want[4] = {16.0f, 16.0f, 18.7f, 18.7f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(item->m_fStageFill[i], want[i]) << i;
  EXPECT_FLOAT_EQ(item->m_NewEmbankment.m_fStageFill[0], 18.7f);
  EXPECT_FLOAT_EQ(item->m_NewEmbankment.m_fStageFill[1], 18.7f);

  item->m_nStageCount = 3;
  // As increments the values add up: 10 leaves 8.7 of the 18.7 m, so the second 10 is cut to 8.7
  // and nothing remains for the third. The second is compared with a tolerance because it comes
  // from a float subtraction.
  const float inc[3] = {10.0f, 10.0f, 5.0f};
  std::copy(inc, inc + 3, item->m_fStageFill);
  EXPECT_EQ(item->ClipStageHeights(), 1);
  EXPECT_FLOAT_EQ(item->m_fStageFill[0], 10.0f);
  EXPECT_NEAR(item->m_fStageFill[1], 8.7f, 1e-5);
  EXPECT_FLOAT_EQ(item->m_fStageFill[2], 0.0f);

  // What the stage grid does: only the last value, which is not entered,
  // follows the design height; the entered ones stay, also out of order.
  item->m_nStageCount = 4;
  // The calls above changed the array in place, so the entered values have to be put back before
  // the next method is tried.
  std::copy(v, v + 4, item->m_fStageFill);
  item->m_NewEmbankment.m_fStageFill[0] = 30.0f;
  item->m_NewEmbankment.m_fEmbHeight = 18.7f;
  EXPECT_EQ(item->FillLastStages(), 1);
  const float shown[4] = {16.0f, 12.0f, 20.0f, 18.7f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(item->m_fStageFill[i], shown[i]) << i;
  EXPECT_FLOAT_EQ(item->m_NewEmbankment.m_fStageFill[0], 30.0f);
  EXPECT_FLOAT_EQ(item->m_NewEmbankment.m_fStageFill[1], 18.7f);
}

// ---- result list -------------------------------------------------------------------------

TEST(WideningResults, DefaultList) {
  auto item = std::make_unique<CWideningData>();
  // The argument is the stem of the result file names; each entry adds its own ending to it.
  ASSERT_EQ(item->SetResultFiles("&ZQ_0004"), 1);
  const char* titles[] = {"计算简图",
                          "給定时间地基各点固结度",
                          "新路堤开始修建时盆形沉降简图",
                          "路面竣工时盆形沉降简图",
                          "工后基准期结束时盆形沉降简图",
                          "工后基准期残余沉降量盆形曲线",
                          "最终沉降量盆形曲线",
                          "第1级荷载稳定图",
                          "第2级荷载稳定图",
                          "填土--时间--沉降曲线",
                          "填土--时间--固结度曲线"};
  // The 11 entries are 2 general ones, 5 settlement troughs, 2 stability charts for the load
  // stages and 2 curves over time. Tests below rely on this order when settings add entries.
  ASSERT_EQ(item->GetResultNum(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(std::string(item->GetResultTitle(i).GetString()), titles[i]) << i;
  EXPECT_EQ(std::string(item->m_strResultDxf[2].GetString()), "&ZQ_0004_CJ9_JT.DXF");
  // The number in a stability file name counts the charts from 1, so index 8, the second chart,
  // ends in 2.
  EXPECT_EQ(std::string(item->m_strResultDxf[8].GetString()), "&ZQ_0004_ZQ_WD_2.DXF");
  EXPECT_EQ(std::string(item->m_strResultRtf[10].GetString()), "&ZQ_0004_ZQ.RTF");
}

TEST(WideningResults, DamEventsAndVacuumTroughs) {
  auto item = std::make_unique<CWideningData>();
  item->m_nEmbankmentType = 2;
  CComplexDamData& e = item->m_NewEmbankment;
  // One stage leaves one stage chart, so the two event charts follow it directly.
  e.m_nStageCount = 1;
  e.m_nSurchargeCount = 1;
  e.m_aSurcharges[0].m_bStability = 1;
  e.m_bStabAtSurcharge = 1;
  e.m_fSurchargeInterval = 3.0f;
  item->m_fFillMonths = 2.0f;
  item->m_bVacuum = 1;
  e.m_bVacuum = 1;
  ASSERT_EQ(item->SetResultFiles("w"), 1);
  // 6 + 1 + 2 + 3, and the two vacuum troughs.
  ASSERT_EQ(item->GetResultNum(), 14);
  // The vacuum troughs come before the other troughs, at 2 and 3, and move the first stability
  // chart from index 7 to 9.
  EXPECT_EQ(std::string(item->GetResultTitle(2).GetString()), "原路堤真空预压结束时盆形沉降简图");
  EXPECT_EQ(std::string(item->GetResultTitle(3).GetString()), "新路堤真空预压结束时盆形沉降简图");
  EXPECT_EQ(std::string(item->GetResultTitle(9).GetString()), "第1级荷载稳定图");
  EXPECT_EQ(std::string(item->GetResultTitle(10).GetString()), "堤坝工作水位稳定图");
  EXPECT_EQ(std::string(item->GetResultTitle(11).GetString()), "施加超载时的稳定图");
  // The event charts go on with the numbering of the stage charts: stage 1, working water level 2,
  // surcharge 3.
  EXPECT_EQ(std::string(item->m_strResultDxf[11].GetString()), "w_ZQ_WD_3.DXF");
}

TEST(WideningResults, ListNeverPassesItsCapacity) {
  // 18 new stages, a dam with the surcharge event and both vacuum troughs: 31 entries would be due.
  auto item = std::make_unique<CWideningData>();
  item->m_nEmbankmentType = 3;
  CComplexDamData& e = item->m_NewEmbankment;
  // The sum is 6 + 18 + 2 + 3 + 2 = 31, one more than the list holds, so this is the smallest
  // overflow.
  e.m_nStageCount = 18;
  e.m_nSurchargeCount = 1;
  e.m_bStabAtSurcharge = 1;
  item->m_bVacuum = 1;
  e.m_bVacuum = 1;
  ASSERT_EQ(item->SetResultFiles("w"), 1);
  const int n = item->GetResultNum();
  ASSERT_EQ(n, 30);
  EXPECT_EQ(std::string(item->GetResultTitle(n - 1).GetString()), "填土--时间--固结度曲线");
  EXPECT_EQ(std::string(item->GetResultTitle(n - 2).GetString()), "填土--时间--沉降曲线");
  // The entry that gives way must be neither a closing curve nor an event chart. The two titles
  // before the curves are joined so that the check does not depend on their order.
  const std::string events = std::string(item->GetResultTitle(n - 3).GetString()) + item->GetResultTitle(n - 4).GetString();
  EXPECT_NE(events.find("堤坝工作水位稳定图"), std::string::npos);
  EXPECT_NE(events.find("施加超载时的稳定图"), std::string::npos);
}

// ---- input echo ----------------------------------------------------------------------------

TEST(WideningEcho, BothEmbankmentsAndTheSettings) {
  suite_test::TempDir dir("widening_echo");
  auto item = std::make_unique<CWideningData>();
  item->m_NewEmbankment.m_nStageCount = 3;
  item->m_nPostRefEnd = 86;
  const std::string path = dir.File("echo.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(item->EchoInput(fp), 1);
  // Closing the stream writes out what is still buffered; the file is read back only after that.
  std::fclose(fp);
  // The echo is converted to UTF-8 before the search, so that it is compared with the expected
  // texts in one encoding.
  const std::string text = enc::StoredToUtf8(suite_test::ReadFile(path));
  const char* expected[] = {"\n    1) 原路堤相关条件:\n\n    路堤设计高度: 18.700(m)\n    路堤设计顶宽: 20.000(m)\n",
                            "\n    2) 新路堤相关条件:\n\n    路堤设计高度: 18.700(m)\n    路堤设计顶宽: 45.000(m)\n",
                            "    工后沉降基准期结束时间: 86(月)    荷载施加级数: 3\n",
                            "       1      16.000      18.700\n",
                            "\n  固结度计算参数:\n",
                            "\n  沉降计算参数:\n",
                            "\n  稳定计算参数:\n",
                            "\n  承载力计算参数:\n"};
  // The expected pieces include blanks, line breaks and column widths, so a change in the layout
  // fails here as well as a wrong value.
  for (const char* e : expected) EXPECT_NE(text.find(e), std::string::npos) << e;
  // The old embankment's stages have no reference-period lead.
  EXPECT_EQ(text.find("(月)    荷载施加级数: 2"), std::string::npos);
  EXPECT_LT(text.find("1) 原路堤"), text.find("2) 新路堤"));
  // Nothing is written without a stream.
  EXPECT_EQ(item->EchoInput(nullptr), 1);
}
