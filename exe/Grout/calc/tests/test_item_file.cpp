// The item file: a round trip per method, older files, refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grout_fixtures.h"
#include "mfc/msgbox.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/random_files.h"
#include "suite/test_support.h"

using grout_test::ResetMessages;

namespace {

class ItemFile : public ::testing::Test {
 protected:
  void SetUp() override { ResetMessages(); }
  std::string Path(const char* name) const { return dir.Folder() + name; }
  suite_test::TempDir dir{"grout_file"};
};

// The first line where two texts differ, with its number; empty when they agree.
std::string FirstDifference(const std::string& a, const std::string& b) {
  size_t pa = 0, pb = 0;
  for (int line = 1;; ++line) {
    const size_t ea = a.find('\n', pa), eb = b.find('\n', pb);
    const std::string la = a.substr(pa, ea == std::string::npos ? std::string::npos : ea - pa);
    const std::string lb = b.substr(pb, eb == std::string::npos ? std::string::npos : eb - pb);
    if (la != lb) return std::to_string(line) + ": " + la + " | " + lb;
    if (ea == std::string::npos || eb == std::string::npos) return ea == eb ? "" : std::to_string(line) + ": length";
    pa = ea + 1;
    pb = eb + 1;
  }
}

// Every input of the item moved off its default, per method.
void Edit(CTreatItem& item, int method) {
  item.m_nMethod = method;
  item.m_bCost = 0;
  item.m_fCostFactor = 1.25f;
  item.m_Foundation.m_fB = 4.2f;
  item.m_Foundation.m_fX0 = 0.5f;
  item.m_SoilLayers.m_fWaterDepth = 3.3f;
  item.m_SoilLayers.m_Layers[2].m_fQsi = 55.0f;
  item.m_Cushion.m_fZ = 1.1f;
  item.m_Cushion.m_fTheta = 25.0f;
  if (CTreatMethod* m = item.MethodObject(method)) {
    m->m_nLayout = 1;
    m->m_fSpacing = 1.7f;
    m->m_fLength = 6.5f;
    m->m_nCushionThick = 250;
    m->m_fTheta[1] = 21.0f;
    m->m_fRaise[2] = 1.3f;
  }
  if (method == 2) static_cast<CSandPileMethod*>(item.MethodObject(2))->m_fDr1 = 0.7f;
  if (method == 8) static_cast<CCompactionPileMethod*>(item.MethodObject(8))->m_fEtaC = 0.93f;
  if (method == 3 || method == 4 || method == 5 || method == 6 || method == 11 || method == 12) {
    auto* cfg = static_cast<CCfgPileMethod*>(item.MethodObject(method));
    cfg->m_fRa = 333.0f;
    cfg->m_nDepthCorrection = 1;
  }
  if (method == 5 || method == 6 || method == 12) static_cast<CMixingPileMethod*>(item.MethodObject(method))->m_fEta = 0.3f;
  if (method == 11) {
    auto* multi = static_cast<CMultiPileMethod*>(item.MethodObject(11));
    multi->m_fLength1 = 4.0f;
    multi->m_fRa1 = 170.0f;
    multi->m_fPileCost1 = 80.0f;
  }
  if (method == 12) static_cast<CMicroPileMethod*>(item.MethodObject(12))->m_fSideFactor = 1.2f;
}

TEST_F(ItemFile, EveryOfferedMethodRoundTripsItsInputs) {
  for (int method : {0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12}) {
    SCOPED_TRACE(method);
    CTreatItem item;
    Edit(item, method);
    const std::string first = Path("first.GQTX"), second = Path("second.GQTX");
    ASSERT_EQ(item.SaveData(const_cast<char*>(first.c_str())), 1);
    CTreatItem back;
    ASSERT_EQ(back.LoadData(const_cast<char*>(first.c_str())), 1);
    ASSERT_EQ(back.SaveData(const_cast<char*>(second.c_str())), 1);
    // The lime pile, which no item may use, resets its modulus factor on reading:
    // compare what a read item writes with what it read.
    CTreatItem again;
    ASSERT_EQ(again.LoadData(const_cast<char*>(second.c_str())), 1);
    const std::string third = Path("third.GQTX");
    ASSERT_EQ(again.SaveData(const_cast<char*>(third.c_str())), 1);
    EXPECT_EQ(FirstDifference(suite_test::ReadFile(second), suite_test::ReadFile(third)), "");
    EXPECT_EQ(back.m_nMethod, method);
    EXPECT_FLOAT_EQ(back.m_Foundation.m_fB, 4.2f);
    EXPECT_FLOAT_EQ(back.m_SoilLayers.m_Layers[2].m_fQsi, 55.0f);
    EXPECT_FLOAT_EQ(back.m_Cushion.m_fTheta, 25.0f);  // the angle in use is kept with the cushion
    if (method != 0) {
      EXPECT_FLOAT_EQ(back.MethodObject(method)->m_fSpacing, 1.7f);
      EXPECT_FLOAT_EQ(back.MethodObject(method)->m_fTheta[1], 21.0f);
    }
  }
}

// The cushion's angle in use goes with the item file: a reopened item
// calculates with the angle its book was written with, and a file written
// before the angle was kept leaves the item's own angle.
TEST_F(ItemFile, CushionAngleInUseStaysWithTheItem) {
  CTreatItem item;
  item.m_Cushion.m_nClass = 1;
  item.m_Cushion.m_fEs = 12.5f;
  item.m_Cushion.m_fZ = 1.1f;
  item.m_Cushion.m_fB1 = 6.1f;
  item.m_Cushion.m_fL2 = 4.3f;
  item.m_Cushion.m_fFak = 180.0f;
  item.m_Cushion.m_fAngles[4] = 7.0f;
  item.m_Cushion.m_fUnitTime = 1.5f;
  item.m_Cushion.m_fTheta = 25.0f;
  const std::string path = Path("cushion.GQTX");
  ASSERT_EQ(item.SaveData(const_cast<char*>(path.c_str())), 1);
  // The angle in use follows the seven angles of the table on their line.
  const std::string text = suite_test::ReadFile(path);
  const std::string line = "\n0.000000,20.000000,30.000000,0.000000,7.000000,23.000000,28.000000,25.000000\n";
  ASSERT_NE(text.find(line), std::string::npos);

  CTreatItem fresh;
  ASSERT_EQ(fresh.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_FLOAT_EQ(fresh.m_Cushion.m_fTheta, 25.0f);
  EXPECT_EQ(fresh.m_Cushion.m_nClass, 1);
  EXPECT_FLOAT_EQ(fresh.m_Cushion.m_fEs, 12.5f);
  EXPECT_FLOAT_EQ(fresh.m_Cushion.m_fZ, 1.1f);
  EXPECT_FLOAT_EQ(fresh.m_Cushion.m_fB1, 6.1f);
  EXPECT_FLOAT_EQ(fresh.m_Cushion.m_fL2, 4.3f);
  EXPECT_FLOAT_EQ(fresh.m_Cushion.m_fFak, 180.0f);
  EXPECT_FLOAT_EQ(fresh.m_Cushion.m_fAngles[4], 7.0f);
  EXPECT_FLOAT_EQ(fresh.m_Cushion.m_fUnitTime, 1.5f);

  CTreatItem held;
  held.m_Cushion.m_fTheta = 27.0f;
  ASSERT_EQ(held.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_FLOAT_EQ(held.m_Cushion.m_fTheta, 25.0f);

  // A file with only the seven angles of the table still reads and leaves
  // the angle as the item held it.
  std::string older = text;
  older.replace(older.find(line), line.size(),
                "\n0.000000,20.000000,30.000000,0.000000,7.000000,23.000000,26.000000\n");
  const std::string olderPath = Path("older.GQTX");
  suite_test::WriteFile(olderPath, older);
  held.m_Cushion.m_fTheta = 27.0f;
  ASSERT_EQ(held.LoadData(const_cast<char*>(olderPath.c_str())), 1);
  EXPECT_FLOAT_EQ(held.m_Cushion.m_fTheta, 27.0f);
  EXPECT_FLOAT_EQ(held.m_Cushion.m_fAngles[6], 26.0f);
  EXPECT_FLOAT_EQ(held.m_Cushion.m_fUnitTime, 1.5f);
}

// The mixing pile's settlement option is stored and read back as stored: a
// saved item calculates its settlement from where it did before saving.
TEST_F(ItemFile, MixingPileSettlementOptionSurvivesTheRoundTrip) {
  CTreatItem item;
  item.m_nMethod = 5;
  auto* mix = static_cast<CMixingPileMethod*>(item.MethodObject(5));
  ASSERT_EQ(mix->m_nBelowTip, 1);
  const std::string path = Path("mix.GQTX");
  item.SaveData(const_cast<char*>(path.c_str()));
  CTreatItem back;
  ASSERT_EQ(back.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(static_cast<CMixingPileMethod*>(back.MethodObject(5))->m_nBelowTip, 1);
}

TEST_F(ItemFile, IdentifierMayCarryTextAroundItAndOlderFilesLackTheLastBlocks) {
  CTreatItem item;
  Edit(item, 3);
  const std::string path = Path("item.GQTX");
  item.SaveData(const_cast<char*>(path.c_str()));
  std::string text = suite_test::ReadFile(path);
  // A V20 file: other identifier, nine header values, no multi-pile and micro-pile blocks.
  const size_t header = text.find('\n') + 1;
  const size_t headerEnd = text.find('\n', header);
  std::string line = text.substr(header, headerEnd - header);
  line = line.substr(0, line.rfind(','));
  std::string v20 = "xx GQTX_GJ_V20 yy\n" + line + text.substr(headerEnd);
  const std::string cut = Path("cut.GQTX");
  suite_test::WriteFile(cut, v20);
  CTreatItem back;
  back.MethodObject(11)->m_fSpacing = 9.0f;
  EXPECT_EQ(back.LoadData(const_cast<char*>(cut.c_str())), 1);
  EXPECT_EQ(back.m_nMethod, 3);
  EXPECT_FLOAT_EQ(back.MethodObject(3)->m_fSpacing, 1.7f);
  // The blocks it lacks keep what the item held before.
  EXPECT_FLOAT_EQ(back.MethodObject(11)->m_fSpacing, 9.0f);
}

TEST_F(ItemFile, ForeignFilesAndDroppedMethodsLeaveTheItemAsItWas) {
  int answered = 0;
  std::vector<std::string> texts;
  auto previous = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    texts.push_back(text.GetString());
    ++answered;
    return IDOK;
  });
  CTreatItem item;
  item.m_nMethod = 3;
  item.m_Foundation.m_fB = 5.5f;
  const std::string foreign = Path("foreign.GQTX");
  suite_test::WriteFile(foreign, "SOMETHING_ELSE\n1,2,3\n");
  EXPECT_EQ(item.LoadData(const_cast<char*>(foreign.c_str())), 0);
  EXPECT_EQ(answered, 1);

  CTreatItem lime;
  lime.m_nMethod = 7;
  lime.m_Foundation.m_fB = 1.1f;
  lime.m_fCostFactor = 3.0f;
  const std::string limePath = Path("lime.GQTX");
  lime.SaveData(const_cast<char*>(limePath.c_str()));
  const std::string bytes = suite_test::ReadFile(limePath);
  EXPECT_EQ(item.LoadData(const_cast<char*>(limePath.c_str())), 0);
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(item.m_nMethod, 3);
  EXPECT_FLOAT_EQ(item.m_Foundation.m_fB, 5.5f);
  EXPECT_FLOAT_EQ(item.m_fCostFactor, 1.0f);  // nothing of a refused file is taken
  EXPECT_EQ(suite_test::ReadFile(limePath), bytes);
  EXPECT_EQ(item.LoadData(const_cast<char*>(Path("missing.GQTX").c_str())), 0);
  EXPECT_EQ(answered, 2);  // a missing file is no message
  SetMessageBoxHandler(previous);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "未知数据格式，不能读取!");
  EXPECT_NE(texts[1].find("JGJ79-2012"), std::string::npos);
}

// A line that does not hold the values its format names, or a file that ends
// early, is damage: refused with the system's message, the item kept.
TEST_F(ItemFile, DamagedFilesAreRefusedAndTheItemKept) {
  CTreatItem good;
  Edit(good, 11);
  const std::string path = Path("good.GQTX");
  ASSERT_EQ(good.SaveData(const_cast<char*>(path.c_str())), 1);
  const std::string text = suite_test::ReadFile(path);
  // The first line of `commas` commas, without its last value.
  auto cutLine = [&](int commas) {
    std::string t = text;
    for (size_t at = 0; at < t.size(); at = t.find('\n', at) + 1) {
      const size_t end = t.find('\n', at);
      if (std::count(t.begin() + at, t.begin() + end, ',') != commas) continue;
      const size_t last = t.rfind(',', end);
      return t.erase(last, end - last);
    }
    ADD_FAILURE() << "no line of " << commas << " commas";
    return t;
  };
  std::vector<std::pair<std::string, std::string>> cases = {
      {"identifier alone", "GQTX_GJ_V30\n"},
      {"half the file", text.substr(0, text.size() / 2)},
      {"cut before the scales", text.substr(0, text.rfind('\n', text.find("##JsBaseData") - 2) + 1)},
      {"a calculation layer short", cutLine(13)},
      {"the foundation line short", cutLine(14)},
      {"a word for a number", std::string(text).replace(text.find('\n') + 1, 1, "x")},
  };
  int n = 0;
  for (const auto& noise : suite_test::AfterIdentifier("GQTX_GJ_V30\n", suite_test::RandomInputs(97, 100, 400)))
    cases.emplace_back("noise " + std::to_string(n++), noise);
  for (const auto& noise : suite_test::AfterIdentifier("GQTX_GJ_V20\n", suite_test::RandomNumberLines(97, 100, 40)))
    cases.emplace_back("numbers " + std::to_string(n++), noise);
  CTreatItem held;
  Edit(held, 3);
  const std::string heldPath = Path("held.GQTX");
  ASSERT_EQ(held.SaveData(const_cast<char*>(heldPath.c_str())), 1);
  const std::string before = suite_test::ReadFile(heldPath);
  for (const auto& [what, bytes] : cases) {
    std::vector<std::string> texts;
    auto previous = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      texts.push_back(t.GetString());
      return IDOK;
    });
    const std::string bad = Path("bad.GQTX");
    suite_test::WriteFile(bad, bytes);
    EXPECT_EQ(held.LoadData(const_cast<char*>(bad.c_str())), 0) << what;
    SetMessageBoxHandler(previous);
    EXPECT_EQ(texts, std::vector<std::string>{"数据文件不完整或已损坏，不能读取！"}) << what;
    ASSERT_EQ(held.SaveData(const_cast<char*>(heldPath.c_str())), 1);
    EXPECT_EQ(FirstDifference(suite_test::ReadFile(heldPath), before), "") << what;
  }
}

// Files of either identifier close with the item's name and results; without
// them the item took the file's inputs and kept the last file's name.
TEST_F(ItemFile, AClosingBlockMissingOrCutIsDamage) {
  CTreatItem source;
  Edit(source, 3);
  source.m_strName = "filed";
  const std::string path = Path("source.GQTX");
  ASSERT_EQ(source.SaveData(const_cast<char*>(path.c_str())), 1);
  const std::string v30 = suite_test::ReadFile(path);
  const size_t block = v30.find("##JsBaseData");
  ASSERT_NE(block, std::string::npos);
  const size_t header = v30.find('\n') + 1, headerEnd = v30.find('\n', header);
  // The older identifier: nine header values, no multi-pile and micro-pile blocks.
  const std::string v20 = [&] {
    std::string line = v30.substr(header, headerEnd - header);
    line = line.substr(0, line.rfind(','));
    return "GQTX_GJ_V20\n" + line + v30.substr(headerEnd);
  }();
  const std::string body30 = v30.substr(0, block);
  const std::string body20 = v20.substr(0, v20.find("##JsBaseData"));
  const std::string nameLine = v30.substr(v30.find('\n', block) + 1);
  struct Case {
    const char* what;
    std::string text;
    int loaded;
  } cases[] = {
      {"whole file", v30, 1},
      {"older identifier, whole", v20, 1},
      {"block missing", body30, 0},
      {"older identifier, block missing", body20, 0},
      {"block head damaged", body30 + "##JsBaseData,x\n" + nameLine, 0},
      {"block cut after its head", v30.substr(0, v30.find('\n', block) + 1), 0},
      {"a result line missing", body30 + "##JsBaseData,1,1\n##Name filed\n##Title t\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> texts;
    auto previous = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      texts.push_back(t.GetString());
      return IDOK;
    });
    const std::string bad = Path("case.GQTX");
    suite_test::WriteFile(bad, c.text);
    CTreatItem held;
    held.m_strName = "held";
    held.m_Foundation.m_fB = 9.5f;
    EXPECT_EQ(held.LoadData(const_cast<char*>(bad.c_str())), c.loaded);
    SetMessageBoxHandler(previous);
    if (c.loaded) {
      EXPECT_TRUE(texts.empty());
      EXPECT_EQ(std::string(held.m_strName.GetString()), "filed");
      EXPECT_FLOAT_EQ(held.m_Foundation.m_fB, 4.2f);
    } else {
      EXPECT_EQ(texts, std::vector<std::string>{"数据文件不完整或已损坏，不能读取！"});
      EXPECT_EQ(std::string(held.m_strName.GetString()), "held");
      EXPECT_FLOAT_EQ(held.m_Foundation.m_fB, 9.5f);
    }
  }
}

}  // namespace

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(TreatItemFile, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("treat_floats");
  suite_test::BoxRecorder boxes;
  CTreatItem item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 548) << "float fields read back";
}

namespace {
// A title with a byte that is not GBK keeps every other character as the
// engineer wrote it: the byte alone becomes a mark, saved as one '?', and a
// second round trip writes the file again byte for byte.
TEST_F(ItemFile, TitleWithABrokenByteKeepsItsNeighbours) {
  struct Case {
    const char* what;
    std::string stored;  // the title line's text in the file
    std::string saved;   // as it is written back
  };
  const Case cases[] = {
      {"0xFF between letters", "AB\xFF" "CD", "AB?CD"},
      {"a lead byte before a digit", "AB\xC8" "1CD", "AB?1CD"},
      {"0xFF beside Chinese", "\xC8\xED\xFF\xCD\xC1", "\xC8\xED?\xCD\xC1"},
      {"a lead byte at the end", "AB\xC8", "AB?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A read item's own file: the lime pile resets a factor on its first reading.
    CTreatItem item, read;
    Edit(item, 3);
    const std::string path = Path("title.GQTX");
    ASSERT_EQ(item.SaveData(const_cast<char*>(path.c_str())), 1);
    ASSERT_EQ(read.LoadData(const_cast<char*>(path.c_str())), 1);
    ASSERT_EQ(read.SaveData(const_cast<char*>(path.c_str())), 1);
    std::string text = suite_test::ReadFile(path);
    const size_t at = text.find("##Title ");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, text.find('\n', at) - at, "##Title " + c.stored);
    suite_test::WriteFile(path, text);

    CTreatItem back;
    ASSERT_EQ(back.LoadData(const_cast<char*>(path.c_str())), 1);
    const std::string again = Path("title_again.GQTX");
    ASSERT_EQ(back.SaveData(const_cast<char*>(again.c_str())), 1);
    const std::string once = suite_test::ReadFile(again);
    std::string want = text;
    want.replace(at, c.stored.size() + 8, "##Title " + c.saved);
    EXPECT_EQ(FirstDifference(once, want), "");

    CTreatItem third;
    ASSERT_EQ(third.LoadData(const_cast<char*>(again.c_str())), 1);
    ASSERT_EQ(third.SaveData(const_cast<char*>(path.c_str())), 1);
    EXPECT_EQ(suite_test::ReadFile(path), once);
  }
}
}  // namespace
