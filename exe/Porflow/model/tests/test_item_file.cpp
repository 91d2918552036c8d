// The item file: what is written comes back byte for byte, counts are cut to
// their limits both ways, older region layouts still read, and a foreign or
// cut file is refused with the item kept.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "model/PorflowItem.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/random_files.h"
#include "suite/test_support.h"

namespace {

// Each test gets its own temporary directory, removed from the other tests' files, and works
// through two helpers: Save turns an item into the bytes of its file, Load turns bytes into a
// fresh item.
class ItemFile : public ::testing::Test {
 protected:
  // The item is taken by non-const reference because SaveData may change it: counts over their
  // limits are cut in the item itself, not just in the text.
  std::string Save(CPorflowData_YXY& d, const char* name = "a.JQ") {
    const std::string path = dir.File(name);
    EXPECT_EQ(d.SaveData(path), 1);
    return suite_test::ReadFile(path);
  }
  // The item is handed back whatever LoadData returned, so a test can look at its fields after a
  // refusal as well.
  std::unique_ptr<CPorflowData_YXY> Load(const std::string& text, int expect = 1) {
    const std::string path = dir.File("in.JQ");
    suite_test::WriteFile(path, text);
    auto d = std::make_unique<CPorflowData_YXY>();
    EXPECT_EQ(d->LoadData(path), expect);
    return d;
  }
  suite_test::TempDir dir{"porflow_item"};
};

bool LogHas(const char* part) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(part) != std::string::npos) return true;
  return false;
}

// The file with the corner line before a region's marker line (corners 11
// to 20) one value short.
std::string CornersShort(std::string text) {
  // The search runs back from the first marker to the line break before it, then to the last comma
  // of that line. Erasing from the comma up to the break drops one value and keeps the line count:
  // a line ending "0,0" then ends "0".
  const size_t end = text.rfind('\n', text.find(",1,2\n"));
  const size_t last = text.rfind(',', end);
  return text.erase(last, end - last);
}

}  // namespace

TEST_F(ItemFile, DefaultItemRoundTripsByteForByte) {
  auto d = std::make_unique<CPorflowData_YXY>();
  d->m_strName = "渗流一";
  std::strcpy(d->m_szInterface, "toslope");
  d->m_nInterfaceStep = 3;
  const std::string first = Save(*d);
  // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
  // test.
  EXPECT_EQ(first.rfind("PORFLOW_YXY_V10", 0), 0u);
  auto back = Load(first);
  // Comparing a second save with the first covers every stored field at once; the single checks
  // below only show that the values are also the expected ones.
  EXPECT_EQ(Save(*back, "b.JQ"), first);
  EXPECT_EQ(std::string(back->m_strName.GetString()), "渗流一");
  EXPECT_EQ(back->m_nRegion, 6);
  EXPECT_EQ(back->m_Region[5].m_nCorner, 5);
  EXPECT_EQ(back->m_Region[5].m_nNode[3], -3);
  EXPECT_STREQ(back->m_Point[0].m_szNodes, "-5");
  EXPECT_FLOAT_EQ(back->m_Face[2].m_fStart, 1.0f);
  // The interface request is not stored.
  EXPECT_STREQ(back->m_szInterface, "");
  EXPECT_EQ(back->m_nInterfaceStep, 1);
}

TEST_F(ItemFile, CountsAreCutToTheirLimitsOnWritingAndReading) {
  auto d = std::make_unique<CPorflowData_YXY>();
  d->m_nNode = 250;
  d->m_nTimeSegment = 150;
  d->m_nFluxPoint = 25;
  d->m_Face[0].m_nCurve = 400;
  const std::string text = Save(*d);
  EXPECT_EQ(d->m_nNode, 200);
  EXPECT_EQ(d->m_nTimeSegment, 100);
  EXPECT_EQ(d->m_nFluxPoint, 20);
  EXPECT_EQ(d->m_Face[0].m_nCurve, 300);
  // The text already holds the cut counts, so this load shows that a count standing exactly at its
  // limit is accepted unchanged.
  auto back = Load(text);
  EXPECT_EQ(back->m_nNode, 200);
  EXPECT_EQ(back->m_Face[0].m_nCurve, 300);
}

TEST_F(ItemFile, TextsComeBackWholeAndNamesAsOneWord) {
  auto d = std::make_unique<CPorflowData_YXY>();
  // The longest description the item holds, commas and all: a reader with a
  // shorter line cut its tail off and read it as the first curve entry.
  std::string longText;
  while (longText.size() < kPorflowMaxText) longText += "12,";
  // The loop adds three characters at a time and may overshoot, so the text is cut to exactly the
  // longest length.
  longText.resize(kPorflowMaxText);
  d->m_Point[0].SetNodes(longText.c_str());
  // This first curve entry would take a wrong value if any of the description were left over for
  // the next read.
  d->m_Point[0].m_fTime[0] = 7.5f;
  std::strcpy(d->m_szInitField, "flow");
  auto back = Load(Save(*d));
  EXPECT_EQ(std::string(back->m_Point[0].m_szNodes), longText);
  EXPECT_FLOAT_EQ(back->m_Point[0].m_fTime[0], 7.5f);
  EXPECT_STREQ(back->m_szInitField, "flow");
  std::strcpy(d->m_szInitField, "two words");
  // Load still expects success here: the word after the space is dropped without upsetting the
  // values behind it.
  auto cut = Load(Save(*d));
  EXPECT_STREQ(cut->m_szInitField, "two");
}

TEST_F(ItemFile, RegionsOfEveryLayoutRead) {
  auto d = std::make_unique<CPorflowData_YXY>();
  CYXYTuCeng& g = d->m_Region[0];
  // With 45 corners the list runs on past the marker line, so the lines whose number differs
  // between the layouts carry real values.
  g.m_nCorner = 45;
  for (int i = 0; i < 45; ++i) g.m_nNode[i] = i + 1;
  g.m_fMeshFactor = 0.0f;  // read as 1
  const std::string text = Save(*d);
  auto back = Load(text);
  EXPECT_EQ(back->m_Region[0].m_nCorner, 45);
  EXPECT_EQ(back->m_Region[0].m_nNode[44], 45);
  EXPECT_FLOAT_EQ(back->m_Region[0].m_fMeshFactor, 1.0f);
  // An older file: markers 1,3 and seven further lines (100 corners).
  std::string old = text;
  const size_t marker = old.find(",1,2\n");
  // The replacement is as long as the text it replaces, so marker + 5 is still the start of the
  // next line.
  old.replace(marker, 5, ",1,3\n");
  size_t cut = marker + 5;
  for (int i = 0; i < 7; ++i) cut = old.find('\n', cut) + 1;
  size_t end = cut;
  // The seven lines just skipped stay; the twenty after them belong to the newer layout and are
  // removed.
  for (int i = 0; i < 20; ++i) end = old.find('\n', end) + 1;
  old.erase(cut, end - cut);
  auto older = Load(old);
  EXPECT_EQ(older->m_Region[0].m_nCorner, 45);
  EXPECT_EQ(older->m_Region[0].m_nNode[44], 45);
  // Region 0 now has the older layout while the others keep the newer one. A wrong number of lines
  // taken for region 0 would shift all the regions behind it, so these checks show that the layout
  // is chosen region by region.
  EXPECT_EQ(older->m_Region[1].m_nCorner, 4);
  EXPECT_EQ(older->m_Region[1].m_nNode[1], 4);
  EXPECT_EQ(older->m_Region[5].m_nNode[4], 5);
}

TEST_F(ItemFile, ForeignAndCutFilesAreRefusedAndTheItemKept) {
  auto d = std::make_unique<CPorflowData_YXY>();
  const std::string text = Save(*d);
  auto held = std::make_unique<CPorflowData_YXY>();
  held->m_nNode = 7;
  held->m_fLeftLevel = 9.0f;
  const std::string path = dir.File("bad.JQ");
  // Everything after the first line is valid, so the refusal can come from the identifier alone.
  suite_test::WriteFile(path, "SOMETHING_ELSE_V10\n" + text.substr(text.find('\n') + 1));
  EXPECT_EQ(held->LoadData(path), 0);
  EXPECT_EQ(held->m_nNode, 7);
  // Without this, a message left by the foreign file could satisfy the log check meant for the cut
  // one.
  ClearMessageLog();
  // Cut inside the face records.
  suite_test::WriteFile(path, text.substr(0, text.find("2,0,-2,-5")));
  EXPECT_EQ(held->LoadData(path), 0);
  EXPECT_EQ(held->m_nNode, 7);
  EXPECT_FLOAT_EQ(held->m_fLeftLevel, 9.0f);
  EXPECT_TRUE(LogHas("文件格式错误 !"));
  EXPECT_EQ(held->LoadData(dir.File("missing.JQ")), 0);
}

// Lines that do not hold the values their formats name are damage, however
// many lines follow: the file is refused, the item kept, nothing left open.
TEST_F(ItemFile, DamagedLinesAreRefusedAndTheItemKept) {
  auto d = std::make_unique<CPorflowData_YXY>();
  const std::string text = Save(*d);
  const size_t second = text.find('\n') + 1;
  const size_t third = text.find('\n', second) + 1;
  std::vector<std::pair<std::string, std::string>> cases = {
      {"identifier alone", text.substr(0, second)},
      {"the levels line short", text.substr(0, second) + "1,2.0\n" + text.substr(third)},
      {"a word for a count", text.substr(0, third) + "x" + text.substr(third + 1)},
      {"a region's corners short", CornersShort(text)},
  };
  int n = 0;
  const std::string head = text.substr(0, second);
  // The noise follows a valid identifier line, otherwise the identifier check would refuse it
  // before any value was read.
  for (const auto& noise : suite_test::AfterIdentifier(head, suite_test::RandomInputs(97, 100, 2000)))
    cases.emplace_back("noise " + std::to_string(n++), noise);
  for (const auto& noise : suite_test::AfterIdentifier(head, suite_test::RandomNumberLines(97, 100, 80)))
    cases.emplace_back("numbers " + std::to_string(n++), noise);
  auto held = std::make_unique<CPorflowData_YXY>();
  // Values unlike the defaults make a reset or half-loaded item show up in the comparison.
  held->m_nNode = 7;
  held->m_fLeftLevel = 9.0f;
  // The saved bytes serve as a snapshot, so a change to any stored field is noticed, not just to
  // the two set above.
  const std::string before = Save(*held, "held.JQ");
  const int open = JS_OpenFileNum;
  const std::string path = dir.File("bad.JQ");
  for (const auto& [what, bytes] : cases) {
    // Each case has to produce its own message; one left from the case before would hide a silent
    // refusal.
    ClearMessageLog();
    suite_test::WriteFile(path, bytes);
    EXPECT_EQ(held->LoadData(path), 0) << what;
    EXPECT_TRUE(LogHas("文件格式错误 !")) << what;
    EXPECT_EQ(Save(*held, "held.JQ"), before) << what;
    EXPECT_EQ(JS_OpenFileNum, open) << what;
  }
  ClearMessageLog();
}

TEST(ItemTime, CumulativeTimeOfASegment) {
  auto d = std::make_unique<CPorflowData_YXY>();
  EXPECT_FLOAT_EQ(d->GetLeiJiShiJian(0), 2.0f);
  d->m_nTimeSegment = 2;
  d->m_Time[0] = {2.0f, 1, 3};
  d->m_Time[1] = {5.0f, 1, 2};
  // The expected total is 2 x 3 + 5 x 2 = 16.
  EXPECT_FLOAT_EQ(d->GetLeiJiShiJian(1), 16.0f);
  // An index past the last segment gives the total of the segments there are.
  EXPECT_FLOAT_EQ(d->GetLeiJiShiJian(7), 16.0f);
}

TEST(ItemCurves, ANewEntryContinuesTheCurve) {
  CYXYMianBianJie f;
  f.m_nCurve = 4;
  f.m_fTime[2] = 2.0f, f.m_fValue1[2] = 0.7f, f.m_fValue2[2] = 0.3f;
  // The last of the four entries, index 3, is filled from index 2: the time goes from 2 to 3 and
  // both values are repeated.
  f.ExtendTimeCurve();
  EXPECT_FLOAT_EQ(f.m_fTime[3], 3.0f);
  EXPECT_FLOAT_EQ(f.m_fValue1[3], 0.7f);
  EXPECT_FLOAT_EQ(f.m_fValue2[3], 0.3f);
  CYXYTuCeng g;
  g.m_fKx = 4e-7f, g.m_fKy = 6e-7f;
  EXPECT_FALSE(g.IsImpermeable());
  // Kx is left alone, so the changed answer comes from Ky: both directions count.
  g.m_fKy = 4e-7f;
  EXPECT_TRUE(g.IsImpermeable());
}

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(PorflowItemFile, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("porflow_floats");
  suite_test::BoxRecorder boxes;
  CPorflowData_YXY item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  // The lower bound keeps the test from passing because hardly any fields were compared.
  EXPECT_GE(r.checked, 195) << "float fields read back";
}
