/*
 * Checks how a composite soil-nail wall, CFuHeTDQData, is stored, and how it is copied into the
 * walls of its construction stages. UnusualComposite supplies a wall with distinctive values, and
 * StagedComposite gives that wall a two-segment face, five nails and four stages. The file tests
 * save a wall to a temporary path and load it into another object, in one test after editing the
 * saved text. The work-condition tests call NewMe or CreateGongKuangTDQData and compare the copy
 * with its source, field by field or through the bond and resistance functions.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "drawkit3d/messages.h"
#include "nalc/fuhe.h"
#include "nalc/fuhe_calc.h"

using namespace nalc;
namespace fs = std::filesystem;

namespace {
// The directory is shared and its files stay after a test ends, so a new test needs a file name
// that no other test uses.
std::string TempPath(const char* name) {
  const fs::path dir = fs::temp_directory_path() / "nalc_fuhe_tests";
  fs::create_directories(dir);
  return (dir / name).string();
}

// Many values differ from the defaults that the copy test expects, such as Kb 1.6 against 1.5 and
// psi 0.8 against 1.0, so a field lost on the way shows up as a difference.
CFuHeTDQData UnusualComposite() {
  CFuHeTDQData w;
  w.m_nNailerNum = 3;
  w.m_Nailer[1].m_fLength = 7.5f;
  w.m_fDigDepth = 7;
  w.m_bMaoGanKangLa = 1, w.m_nZhiHuXingShi = 5, w.m_nAnQuanDengJi = 2, w.m_bJSWM = 1;
  w.m_fJSWMLength = 12.5f, w.m_fJSWMB = 0.8f, w.m_fJSWMTau = 300, w.m_bWXZ = 1, w.m_fWXZLength = 11;
  // The area belongs to the diameter, 150 · 150 · π / 4 = 17671.46 mm², and the older-pile cases
  // rely on that pair.
  w.m_fWXZD = 150, w.m_fWXZSpace = 0.9f, w.m_fWXZTau = 1.5f, w.m_fWXZArea = 17671.46f;
  // Entry 1 is left at its default between two pipes, so a shift in the pipe order would be
  // noticed.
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

// Needs two objects named a and b in scope; the field's name becomes the failure message.
#define SAME(f) EXPECT_EQ(a.f, b.f) << #f
// Floats are compared exactly, so a value has to survive the trip through the file unchanged. A
// newly stored field must be added here by hand, or its loss goes unnoticed.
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
  // The loop runs to the nail count of a, so the expected wall goes first; the counts themselves
  // are compared on the next line.
  for (int i = 0; i < a.m_nNailerNum; ++i) EXPECT_TRUE(a.m_GangGuan[i] == b.m_GangGuan[i]) << "pipe " << i;
  SAME(m_nNailerNum); SAME(m_fDigDepth); SAME(m_Nailer[1].m_fLength); SAME(m_nMethod);
}
}  // namespace

TEST(CompositeFile, EveryStoredFieldRoundTrips) {
  CFuHeTDQData a = UnusualComposite();
  const std::string path = TempPath("wall.TD");
  ASSERT_EQ(a.SaveData(const_cast<char*>(path.c_str())), 1);
  // Drops whatever building and saving the wall logged, so the check for an empty log below covers
  // the load alone.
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
  // A refused load must leave the target as it was, hence the comparison with a freshly built
  // wall.
  ExpectCompositeEqual(UnusualComposite(), w);
}

TEST(CompositeFile, PipeGradesOutsideTheSteelTableAreLimited) {
  CFuHeTDQData a = UnusualComposite();
  // Entry 1 is not one of the pipes the fixture sets, so the limit has to hold for that entry too:
  // 7 is saved and 3 comes back.
  a.m_GangGuan[1].m_nGrade = 7;
  const std::string path = TempPath("grade.TD");
  ASSERT_EQ(a.SaveData(const_cast<char*>(path.c_str())), 1);
  CFuHeTDQData b;
  ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(b.m_GangGuan[1].m_nGrade, 3);
}

TEST(CompositeFile, TheClassicCopyHoldsTheWallWithoutTheCompositeRecords) {
  CFuHeTDQData a = UnusualComposite();
  // A method other than the composite's usual 0 shows that the classic copy carries the wall's own
  // method.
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
  // Copying into the base type slices off the composite members, so SaveData below is the classic
  // writer working on the same soil-nail data.
  CTDQData part = a;
  ASSERT_EQ(part.SaveData(const_cast<char*>(again.c_str())), 1);
  // Binary mode keeps line ends untranslated, so the comparison is truly byte for byte.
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
    // tau, area and unit are what the file holds; tauRead and areaRead are what loading must make
    // of them.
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
    // The pile record ends its line with the area and the unit flag. Printing the area with %f
    // gives the text to search for, for example ", 0.000000,1" and a line end when the area is 0.
    std::snprintf(tail, sizeof tail, ", %f,1\n", c.area);
    const size_t at = text.find(tail);
    ASSERT_NE(at, std::string::npos) << c.what;
    // The tail ends in the flag and a newline, so the flag sits two characters before its end.
    // Overwriting that one digit turns a current file into an older one without moving anything
    // else.
    text[at + std::strlen(tail) - 2] = static_cast<char>('0' + c.unit);
    {
      // The inner block closes the stream, which flushes the edited text before LoadData opens the
      // file.
      std::ofstream out(path, std::ios::binary);
      out << text;
    }
    CFuHeTDQData b;
    ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1) << c.what;
    // With flag 0 the strength is divided by 1000, so 1500 reads as 1.5; with flag 1 the stored
    // 1.5 stays.
    EXPECT_NEAR(b.m_fWXZTau, c.tauRead, 1e-4f) << c.what;
    EXPECT_NEAR(b.m_fWXZArea, c.areaRead, 0.01f) << c.what;
    EXPECT_EQ(b.m_fWXZD, 150.0f) << c.what;
  }
}

namespace {
// UnusualComposite on an 8 m face of two segments (4 m at 0.2 : 1, then 4 m at 0.5 : 1)
// dug in four 2 m stages, five nails of which the first and third are steel pipes.
std::unique_ptr<CFuHeTDQData> StagedComposite() {
  auto w = std::make_unique<CFuHeTDQData>(UnusualComposite());
  w->m_fDigDepth = 8;
  w->m_nPoXianNum = 2;
  // Entry 0 is the lower segment: 0.8 / 4 gives 0.2, and 2.0 / 4 gives 0.5 for the one above it.
  // The two heights add up to the 8 m depth, as do the four stages.
  w->m_PoXian[0].m_fDx = 0.8f, w->m_PoXian[0].m_fDy = 4;
  w->m_PoXian[1].m_fDx = 2.0f, w->m_PoXian[1].m_fDy = 4;
  w->m_nNailerNum = 5;
  for (int i = 0; i < 5; ++i) w->m_Nailer[i].m_fSpaceV = 1.5f, w->m_Nailer[i].m_fLength = 9, w->m_Nailer[i].m_nHoleDia = 100;
  w->m_nStepNum = 4;
  for (int i = 0; i < 4; ++i) w->m_fStep[i] = 2;
  w->m_TuCengData.m_nNum = 1;
  w->m_TuCengData.m_TuCeng[0].m_fHd = 20, w->m_TuCengData.m_TuCeng[0].m_fQsNail = 60;
  // Run again because the nails, the face and the stages have changed since UnusualComposite ran
  // it.
  w->UpdateInvariants();
  return w;
}
}  // namespace

TEST(CompositeWorkCondition, TheCopyKeepsTheWallsInputsAndResetsTheBaseCheckInputs) {
  const std::unique_ptr<CFuHeTDQData> w = StagedComposite();
  // The caller owns the wall that NewMe returns, so it goes straight into a unique_ptr.
  const std::unique_ptr<CFuHeTDQData> c(w->NewMe(w.get()));
  ASSERT_TRUE(c);
  EXPECT_STREQ(c->GetClassNameA(), "CFuHeTDQData");
  // Taken from the source.
  EXPECT_EQ(c->m_nZhiHuXingShi, 5);
  EXPECT_EQ(c->m_nAnQuanDengJi, 2);
  EXPECT_EQ(c->m_bJSWM, 1);
  EXPECT_EQ(c->m_fJSWMLength, 12.5f);
  EXPECT_EQ(c->m_fWXZTau, 1.5f);
  EXPECT_EQ(c->m_fWXZArea, 17671.46f);
  EXPECT_EQ(c->m_fEta[2], 0.25f);
  EXPECT_EQ(c->m_fLd, 0.5f);
  EXPECT_EQ(c->m_fKZhengTi, 1.35f);
  EXPECT_EQ(c->m_fSpare28, 0.85f);
  EXPECT_EQ(c->m_fJSWMDist, 0.3f);
  EXPECT_EQ(c->m_fWXZTop, -0.2f);
  EXPECT_EQ(c->m_nNailerNum, 5);
  EXPECT_EQ(c->m_fDigDepth, 8);
  // Set back to the defaults of a fresh wall, or to 0 where the copy has no value.
  struct Reset {
    // Apart from the diagram count, the fixture gives these fields other values than the ones
    // wanted here, so a plain copy of the source would fail.
    const char* what;
    float got, want;
  };
  const Reset resets[] = {
      {"psi", c->m_fPsi, 1.0f},          {"Kb", c->m_fKb, 1.5f},
      {"Kwl", c->m_fKwl, 1.35f},         {"Kw2", c->m_fKw2, 1.1f},
      {"ds", c->m_fDs, 0},               {"e", c->m_fE0, 0},
      {"stored 22", c->m_fSpare22, 0},   {"hc", c->m_fHc, 0},
      {"Pw", c->m_fPw, 0},               {"stored 25", float(c->m_nSpare25), 0},
      {"anchors in pull-out", float(c->m_bMaoGanKangLa), 0}, {"bearing detail", float(c->m_bDetailCZL), 0},
      {"diagram count", float(c->m_nTYLNum), 4},
  };
  for (const Reset& r : resets) EXPECT_EQ(r.got, r.want) << r.what;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c->m_bCheck[i], 0) << "check " << i;
  // The pipe nails stay pipes.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(c->m_GangGuan[i] == w->m_GangGuan[i]) << "pipe " << i;
  // A classic wall gives a composite copy of its soil-nail part.
  CTDQData classic = *w;
  // The slice comes from a composite wall, so the tag is set explicitly to make the source a
  // classic one; the copy must still end up with the composite tag.
  classic.m_strKindTag = "TD";
  const std::unique_ptr<CFuHeTDQData> k(CFuHeTDQData().NewMe(&classic));
  ASSERT_TRUE(k);
  EXPECT_STREQ(k->m_strKindTag.GetString(), "FHTD");
  EXPECT_EQ(k->m_nNailerNum, 5);
  // The source wall had its curtain switched on, but the slice lost that member, so the copy has
  // the default.
  EXPECT_EQ(k->m_bJSWM, 0);
}

TEST(CompositeWorkCondition, ThePipeNailsOfAConditionBondOnThePipe) {
  const std::unique_ptr<CFuHeTDQData> w = StagedComposite();
  // Conditions are numbered from 1, so their count is also the index of the last one.
  const int last = w->GetNumGongKuang(0);
  const std::unique_ptr<CFuHeTDQData> c(w->CreateGongKuangTDQData(last));
  ASSERT_TRUE(c);
  // A Φ60 pipe in a 100 mm hole: bond on 0.06 m, not on the hole.
  EXPECT_FLOAT_EQ(FuHeBondDiameter(*c, 0), 0.06f);
  EXPECT_FLOAT_EQ(FuHeBondDiameter(*c, 1), 0.1f);
  for (int i = 0; i < 5; ++i) {
    // GetNailerChengZaiLi counts nails from 1, while FuHeNailerKangLa and FuHeBondDiameter count
    // from 0.
    EXPECT_FLOAT_EQ(c->GetNailerChengZaiLi(i + 1, c->GetGongKuangDigDepth(last)), w->GetNailerChengZaiLi(i + 1, w->GetGongKuangDigDepth(last))) << "nail " << i;
    EXPECT_FLOAT_EQ(FuHeNailerKangLa(*c, i), FuHeNailerKangLa(*w, i)) << "nail " << i;
  }
}

TEST(CompositeWorkCondition, CurtainAndPilesMoveWithTheFaceOfTheCondition) {
  const std::unique_ptr<CFuHeTDQData> w = StagedComposite();
  struct Case {
    int k;
    float dig, offset;  // the slope line's x at the stage's pit level
  };
  // Stage 1 digs 2 m (6 m up: 0.8 + 0.5·2), stage 3 digs 6 m (2 m up the lower segment), stage 4 is the wall.
  const Case cases[] = {{1, 2, 1.8f}, {3, 6, 0.4f}, {4, 8, 0}};
  for (const Case& t : cases) {
    const std::unique_ptr<CFuHeTDQData> c(w->CreateGongKuangTDQData(t.k));
    ASSERT_TRUE(c) << t.k;
    // A point of the condition plus this offset gives the same point in the finished wall's
    // coordinates.
    const float ox = c->m_fGKOffsetX, oy = c->m_fGKOffsetY;
    EXPECT_NEAR(c->m_fDigDepth, t.dig, 1e-5) << t.k;
    EXPECT_EQ(c->m_nNailerNum, w->GetGongKuangNailer(t.k)) << t.k;
    EXPECT_NEAR(ox, t.offset, 1e-5) << t.k;
    // Distances are measured from the condition's own face, so they shrink by the offset and may
    // turn negative: in stage 1 the curtain is at 0.3 − 1.8 = −1.5.
    EXPECT_NEAR(c->m_fJSWMDist, 0.3f - t.offset, 1e-5) << t.k;
    EXPECT_NEAR(c->m_fWXZDist, 0.6f - t.offset, 1e-5) << t.k;
    // The curtain's line stands where it stood in the finished wall.
    float x1, y1, x2, y2, X1, Y1, X2, Y2;
    c->GetJSWMZuoBiao(x1, y1, x2, y2);
    w->GetJSWMZuoBiao(X1, Y1, X2, Y2);
    EXPECT_NEAR(x1 + ox, X1, 1e-5) << t.k;
    EXPECT_NEAR(y2 + oy, Y2, 1e-4) << t.k;
    // The curtain keeps its full length in a shallower stage, and psi falls back to 1.0 as in a
    // NewMe copy.
    EXPECT_EQ(c->m_fJSWMLength, w->m_fJSWMLength) << t.k;
    EXPECT_EQ(c->m_fPsi, 1.0f) << t.k;
  }
}
