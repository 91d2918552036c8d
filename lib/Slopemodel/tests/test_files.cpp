// The slope data files "*.WD1", "*.WD2", "*.WD3": byte-for-byte round trips,
// every identifier, marker and block-version variant, the soil-nail export,
// and files that are refused with the item left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"
#include "slipcal_test_util.h"

using slipcal_test::LoadFromString;
using slipcal_test::MessageCapture;
using slipcal_test::SaveToString;
using slipcal_test::FirstDifference;

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Puts a newline after the last line too, as in a saved file. A text that lacked its final newline
// would gain one here.
std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// Items away from their defaults in every block of their file.
void Vary(CSlipcalData& d) {
  d.m_nGuiFan = 3;
  d.m_bWaiCeJingShuiYa = 1;  // the code asks for it, and a load sets it
  d.m_nLieDu = 2;
  d.m_bKaoLvShui = 1;
  d.m_fPoWaiShuiWei = 2.25f;
  // With three segments in use, index 2 is the last of them. The strip count below is raised to 3
  // for the same reason: a changed value has to lie inside the count to belong to the item's data.
  d.m_nPoXianShu = 3;
  d.m_PoXian[2].m_fDx = 7.5f;
  d.m_PoXian[2].m_fDy = 2.125f;
  d.m_PoXian[2].m_nChaoZaiShu = 2;
  d.m_PoXian[2].m_ChaoZai[1].m_fQ2 = 12.5f;
  d.m_nJinDaiShu = 3;
  d.m_JinDai[2].m_fKangLaLi = 250.0f;
  d.m_fYuanXinX = -3.5f;
  d.m_fDZAlphaW[2] = 0.15f;
  d.m_fKb = 3.0f;
  d.m_nGangJiaoXian = 1;
  d.m_ZheXianSouSuo.m_nYouXiaoShu = 450;
  d.m_fJinDaiLiTiaoZheng = 0.9f;
  d.m_bShenTouZheJian = 1;
  d.m_fShenTouZheJian = 0.8f;
  d.m_strName = "坡A";
}

// `D` has to be named by the caller, since no argument gives it, and it must derive from
// `CSlipcalData` because `Vary` takes the base by reference.
template <class D>
std::unique_ptr<D> Varied() {
  auto d = std::make_unique<D>();
  Vary(*d);
  return d;
}

std::unique_ptr<CSlipcalData_DengHou> VariedDengHou() {
  auto d = Varied<CSlipcalData_DengHou>();
  d->m_nShangCengShu = 2;
  // This 3.5 m thickness is also a landmark: the "LettersInALayer" case finds this layer's line in
  // the saved text by it. Change both together.
  d->m_ShangCeng[1].m_fHouDu = 3.5f;
  d->m_XiaCeng[1].m_nQiangDuLeiXing = 1;
  d->m_XiaCeng[1].m_fZengZhang = 1.5f;
  return d;
}

std::unique_ptr<CSlipcalData_QingXie> VariedQingXie() {
  auto d = Varied<CSlipcalData_QingXie>();
  // The lower definitions are raised to two, while the change at upper index 2 falls in the last
  // of the three upper definitions used.
  d->m_nXiaQingXieShu = 2;
  d->m_ShangQingXie[0].m_fQingJiao = -7.0f;
  d->m_ShangQingXie[2].m_nZuHeQiangDu = 1;
  return d;
}

std::unique_ptr<CSlipcalData_FuZa> VariedFuZa() {
  auto d = Varied<CSlipcalData_FuZa>();
  // Node index 6 is the seventh and last of a default complex item; the counts line searched for
  // in the surplus test begins with that 7.
  d->m_JieDian[6].m_fX = -9.5f;
  d->m_TuCeng[3].m_fC = 33.0f;
  d->m_TuCeng[4].m_nZuHeQiangDu = 2;
  d->m_fTuTiaoWuCha = 0.02f;
  return d;
}

// Saves, reads back into a fresh item and saves again.
template <class D>
void ExpectByteRoundTrip(D& d) {
  // The second save comes from a fresh item, so a value that the read passes over shows up as that
  // item's default against the varied one in the first text. A failed ASSERT leaves only this
  // helper, and the calling test goes on to its next kind.
  suite_test::TempDir dir("slipcal_rt");
  const std::string first = SaveToString(d, dir, "a.wd");
  ASSERT_FALSE(first.empty());
  D back;
  ASSERT_EQ(LoadFromString(back, dir, first), 1);
  EXPECT_EQ(FirstDifference(SaveToString(back, dir, "b.wd"), first), "");
}

TEST(SlopeFiles, EveryKindRoundTripsByteForByte) {
  ExpectByteRoundTrip(*VariedDengHou());
  ExpectByteRoundTrip(*VariedQingXie());
  ExpectByteRoundTrip(*VariedFuZa());
  CSlipcalData_DengHou plain;
  ExpectByteRoundTrip(plain);
}

// ---- identifier lines ---------------------------------------------------------

struct TagCase {
  const char* name;
  int kind;  // 0 uniform, 1 inclined, 2 complex
  const char* line1;
};

class IdentifierLines : public ::testing::TestWithParam<TagCase> {};

// Swaps the first line alone and leaves the body in the current form, so a difference can come
// only from how the identifier steers the read. Saving `back` must restore the current first line
// as well as the data.
template <class D>
void ExpectTagLoads(D& d, const char* line1) {
  suite_test::TempDir dir("slipcal_tag");
  std::vector<std::string> lines = Lines(SaveToString(d, dir));
  const std::string current = Join(lines);
  lines[0] = line1;
  D back;
  ASSERT_EQ(LoadFromString(back, dir, Join(lines)), 1);
  // Read under any accepted identifier, the item is written in the current form.
  EXPECT_EQ(FirstDifference(SaveToString(back, dir, "b.wd"), current), "");
}

// The three kinds exclude one another, so one branch runs per case. A new kind number needs its
// own branch, or its cases would pass without testing anything.
TEST_P(IdentifierLines, AcceptedIdentifierLoadsTheWholeItem) {
  const TagCase& c = GetParam();
  if (c.kind == 0) ExpectTagLoads(*VariedDengHou(), c.line1);
  if (c.kind == 1) ExpectTagLoads(*VariedQingXie(), c.line1);
  if (c.kind == 2) ExpectTagLoads(*VariedFuZa(), c.line1);
}

// "UniformInLine" has text before and after the identifier, so the match has to be made within the
// line and not against the whole of it.
const TagCase kTags[] = {
    {"Uniform562", 0, "Slipcal_DH_V562"},       {"Uniform10", 0, "Slipcal_DH_V10"},
    {"UniformInLine", 0, "# Slipcal_DH_V10 by the nail wall"},
    {"Inclined562", 1, "Slipcal_QX_V562"},      {"Inclined10", 1, "Slipcal_QX_V10"},
    {"Complex562", 2, "Slipcal_FZ_V562"},       {"Complex10", 2, "Slipcal_FZ_V10"},
    {"ComplexTx10", 2, "Slipcal_FZ_TX_V10"},
};
// The `name` field becomes part of the gtest test name, so it must be unique within its table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Variants, IdentifierLines, ::testing::ValuesIn(kTags),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- common block variants --------------------------------------------------

// Line numbers (from 1) of the default uniform file's common block.
enum : int {
  kOptions = 2, kCounts = 3, kDrawdownFirst = 13, kDrawdownLast = 18, kArc = 27, kRanges = 28, kStrip = 29,
  kResidual = 31, kSeismic = 32, kSeismicMarker = 33, kSolver = 34, kSearch = 36, kAnchor = 37,
};

// Fields count from 0, unlike the line numbers: `SetField("a,b,c", 1, "x")` gives "a,x,c". The
// index must lie inside the line, as nothing checks it, and an empty field after a last comma is
// not kept.
std::string SetField(const std::string& line, int i, const std::string& value) {
  std::vector<std::string> f;
  std::stringstream ss(line);
  for (std::string s; std::getline(ss, s, ',');) f.push_back(s);
  f[i] = value;
  std::string out;
  for (size_t k = 0; k < f.size(); ++k) out += (k ? "," : "") + f[k];
  return out;
}

// "a,b,c" becomes "a,b". A line without a comma comes back whole, because `rfind` then returns
// `npos` and `substr` takes everything.
std::string DropLastField(const std::string& line) { return line.substr(0, line.rfind(',')); }

// Both ends are line numbers and both are removed: `Erase(l, 4, 6)` drops indexes 3 to 5. Lines
// after the gap move up, so a case must edit later lines before it erases earlier ones.
void Erase(std::vector<std::string>& l, int first, int last) { l.erase(l.begin() + first - 1, l.begin() + last); }

// `edit` turns the current file into a variant in place; `check` then sees the item read from it.
// The generic lambdas in the table take their types from these two signatures.
struct BlockCase {
  const char* name;
  std::function<void(std::vector<std::string>&)> edit;  // on the default file's lines
  std::function<void(const CSlipcalData_DengHou&)> check;
};

class CommonBlock : public ::testing::TestWithParam<BlockCase> {};

// The edited text is not in the current form, so it cannot be compared with a save. `check` judges
// the values read, and the byte comparison is made between the first and second save after that.
TEST_P(CommonBlock, VariantLoadsAndItsSavedFormRoundTrips) {
  const BlockCase& c = GetParam();
  suite_test::TempDir dir("slipcal_block");
  CSlipcalData_DengHou d;
  d.m_fDZAlphaW[0] = 0.3f;  // stored, so a reset is seen
  d.m_fKb = 3.5f;
  std::vector<std::string> lines = Lines(SaveToString(d, dir));
  c.edit(lines);
  CSlipcalData_DengHou read;
  ASSERT_EQ(LoadFromString(read, dir, Join(lines)), 1);
  c.check(read);
  const std::string saved = SaveToString(read, dir, "b.wd");
  CSlipcalData_DengHou again;
  ASSERT_EQ(LoadFromString(again, dir, saved, "c.wd"), 1);
  EXPECT_EQ(FirstDifference(SaveToString(again, dir, "d.wd"), saved), "");
}

const BlockCase kBlockCases[] = {
    {"NoVersion",
     [](auto& l) {
       // The last field of the counts line and the anchor line go together. The file was saved
       // with 0.3 and 3.5, so the 0.025 and 2.0 expected below show that those two values are not
       // kept for such a file.
       l[kCounts - 1] = DropLastField(l[kCounts - 1]);
       Erase(l, kAnchor, kAnchor);
     },
     [](const auto& d) {
       EXPECT_FLOAT_EQ(d.m_fDZAlphaW[0], 0.025f);
       EXPECT_EQ(d.m_nGangJiaoXian, 1);
       EXPECT_FLOAT_EQ(d.m_fKb, 2.0f);
       EXPECT_FLOAT_EQ(d.m_fKo, 1.3f);
     }},
    {"Version22", [](auto& l) { l[kCounts - 1] = SetField(l[kCounts - 1], 16, "22"); },
     [](const auto& d) {
       // The file is the same as in "Version24" but for field 16 of the counts line, so the number
       // there alone decides whether the stored 3.5 and 0.3 are replaced.
       EXPECT_FLOAT_EQ(d.m_fKb, 2.0f);
       EXPECT_FLOAT_EQ(d.m_fDZAlphaW[0], 0.025f);
     }},
    {"Version24", [](auto&) {},
     [](const auto& d) {
       // With an empty edit this is the control for the two cases above: both stored values must
       // survive a file in its current form.
       EXPECT_FLOAT_EQ(d.m_fKb, 3.5f);
       EXPECT_FLOAT_EQ(d.m_fDZAlphaW[0], 0.3f);
     }},
    {"ArcMarker0",
     [](auto& l) {
       l[kArc - 1] = SetField(l[kArc - 1], 15, "0");
       l[kArc] = "9.000000,0.000000,10.000000,15.000000,1.000000,1.000000,1000.000000,-1000.000000,1.000000,2";
       Erase(l, kRanges, kStrip);
       l.insert(l.begin() + kArc, "3,1.500000,33.000000,0.500000,1.000000,10.000000,40.000000");
     },
     [](const auto& d) {
       EXPECT_EQ(d.m_nZhiXianMuBiao, 3);
       EXPECT_FLOAT_EQ(d.m_fPoLieJiao, 33.0f);
       EXPECT_FLOAT_EQ(d.m_fChuKouX0, -5.0f);
     }},
    {"RangesMarker1",
     [](auto& l) {
       l[kRanges - 1] = SetField(l[kRanges - 1], 9, "1");
       l[kStrip - 1] = "1.500000,1,0.700000";
     },
     [](const auto& d) {
       // Under this marker only the first value of the strip line counts. The 1 and 0.7 written
       // after it differ from the 0 and 1.0 expected, so reading them by mistake would be seen.
       EXPECT_FLOAT_EQ(d.m_fJinDaiLiTiaoZheng, 1.5f);
       EXPECT_EQ(d.m_bShenTouZheJian, 0);
       EXPECT_FLOAT_EQ(d.m_fShenTouZheJian, 1.0f);
     }},
    {"ResidualMarker1",
     [](auto& l) {
       l[kResidual - 1] = SetField(l[kResidual - 1], 9, "1");
       l[kSolver - 1] = "0.000020,0.000100,70,0.200000,2";
       Erase(l, kSeismic, kSeismicMarker);
     },
     [](const auto& d) {
       EXPECT_EQ(d.m_DieDai.m_nDieDaiShu, 70);
       EXPECT_EQ(d.m_DieDai.m_nTiaoJianLi, 2);
     }},
    {"ResidualMarker0",
     [](auto& l) {
       l[kResidual - 1] = SetField(l[kResidual - 1], 9, "0");
       Erase(l, kSeismic, kSearch);
     },
     [](const auto& d) { EXPECT_EQ(d.m_ZheXianSouSuo.m_nYouXiaoShu, 300); }},
    {"NoDrawdownLine",
     [](auto& l) {
       // Field 13 is cleared and the six lines it announces are removed with it; leaving them
       // would shift everything read afterwards. The item must still end up with six drawdown
       // segments.
       l[kCounts - 1] = SetField(l[kCounts - 1], 13, "0");
       Erase(l, kDrawdownFirst, kDrawdownLast);
     },
     [](const auto& d) {
       EXPECT_EQ(d.m_nShuiXianQianShu, 6);
       EXPECT_FLOAT_EQ(d.m_fShuiXianQianY0, 1.5f);
       EXPECT_FLOAT_EQ(d.m_ShuiXianQian[3].m_fDy, 0.5f);
     }},
    // Hand-edited files may write a number with an exponent; it is still a number.
    {"ExponentInANumber", [](auto& l) { l[kOptions - 1] = SetField(l[kOptions - 1], 12, "2.5E+0"); },
     [](const auto& d) { EXPECT_FLOAT_EQ(d.m_fBiaoZhuBiLi, 2.5f); }},
    {"ScaleZero", [](auto& l) { l[kOptions - 1] = SetField(l[kOptions - 1], 12, "0.000000"); },
     [](const auto& d) {
       // A scale of zero is not kept: it reads as 1, and the area factor comes out as 1 with it.
       EXPECT_FLOAT_EQ(d.m_fBiaoZhuBiLi, 1.0f);
       EXPECT_FLOAT_EQ(d.m_fMianJiXiShu, 1.0f);
     }},
    {"NegativeSegmentCount",
     [](auto& l) {
       // The three segment lines must go too, since a negative count reads as none and the next
       // line is then taken for the one after the segments.
       l[kCounts - 1] = SetField(l[kCounts - 1], 0, "-3");
       Erase(l, 4, 6);
     },
     [](const auto& d) { EXPECT_EQ(d.m_nPoXianShu, 0); }},
    {"SegmentCountBeyondTable",
     [](auto& l) {
       l[kCounts - 1] = SetField(l[kCounts - 1], 0, "150");
       Erase(l, 4, 6);
       for (int i = 0; i < 150; ++i) l.insert(l.begin() + 3, "1.000000,0.250000,0");
     },
     [](const auto& d) {
       EXPECT_EQ(d.m_nPoXianShu, 100);
       // The surplus segments are passed over: the water line reads as written.
       EXPECT_EQ(d.m_nShuiXianShu, 6);
       EXPECT_FLOAT_EQ(d.m_ShuiXian[5].m_fDx, 6.0f);
     }},
};
INSTANTIATE_TEST_SUITE_P(Variants, CommonBlock, ::testing::ValuesIn(kBlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- refused files ------------------------------------------------------------

struct RefusedCase {
  // `damage` gets the saved text of `VariedDengHou` and returns what is to be loaded, so cases may
  // search it for values set there.
  const char* name;
  std::function<std::string(const std::string&)> damage;  // from a good uniform file
};

class RefusedFiles : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFiles, ItemKeepsItsDataAndTheUserIsTold) {
  suite_test::TempDir dir("slipcal_bad");
  auto good = VariedDengHou();
  const std::string goodText = SaveToString(*good, dir, "good.wd");
  CSlipcalData_DengHou held;
  // Three upper layers against two in the good file, so a load that stored part of its data before
  // failing would show in the save afterwards.
  held.m_nShangCengShu = 3;
  const std::string before = SaveToString(held, dir, "held.wd");
  // Must exist before the load, as it collects the messages raised while it is alive. Exactly one
  // is expected, so a failure deep in the read must not be reported again further up.
  MessageCapture messages;
  EXPECT_EQ(LoadFromString(held, dir, GetParam().damage(goodText)), 0);
  EXPECT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(FirstDifference(SaveToString(held, dir, "after.wd"), before), "");
}

// The cuts move from an empty file through the common block and the layers to a file that lacks
// just its last block. The oversized case is otherwise a good file, with 9 << 20 (9,437,184)
// characters added behind it.
const RefusedCase kRefused[] = {
    {"Foreign", [](const std::string& t) { return "Slipcal_QX_V562" + t.substr(t.find('\n')); }},
    {"Empty", [](const std::string&) { return std::string(); }},
    {"CutInTheCommonBlock", [](const std::string& t) { return t.substr(0, t.size() / 4); }},
    {"CutInTheLayers", [](const std::string& t) { return t.substr(0, t.find("##JsBaseData") - 40); }},
    {"NoResultBlock", [](const std::string& t) { return t.substr(0, t.find("##JsBaseData")); }},
    {"CountBeyondTheFile",
     [](const std::string& t) {
       std::vector<std::string> l = Lines(t);
       // 2,000,000,000 still fits a 32-bit int (at most 2,147,483,647), so the number itself
       // parses and the refusal has to come from the segments that are not there.
       l[kCounts - 1] = SetField(l[kCounts - 1], 0, "2000000000");
       return Join(l);
     }},
    // Letters stop a line's scan: the fields after them, and the tables they count,
    // would keep what the item held before.
    {"LettersInACount",
     [](const std::string& t) {
       std::vector<std::string> l = Lines(t);
       l[kCounts - 1] = SetField(l[kCounts - 1], 2, "six");
       return Join(l);
     }},
    {"LettersInALayer",
     [](const std::string& t) {
       std::string bad = t;
       // The leading newline ties the match to the start of a line. Counted from it, "3.500000"
       // fills offsets 1 to 8 and the comma 9, so offset 10 is the "18", which becomes
       // "1B.000000".
       const size_t layer = bad.find("\n3.500000,18.000000,");
       EXPECT_NE(layer, std::string::npos);
       return bad.replace(layer + 10, 2, "1B");
     }},
    {"LettersInAStrip",
     [](const std::string& t) {
       std::string bad = t;
       // This is the tensile strength `Vary` gives the third strip. The first three characters
       // turn into a 2, a capital letter O and a 5, which a scan reads as 2 and then stops.
       const size_t strip = bad.find("250.000000");
       EXPECT_NE(strip, std::string::npos);
       return bad.replace(strip, 3, "2O5");
     }},
    {"OversizedFile", [](const std::string& t) { return t + std::string(9 << 20, '#') + "\n"; }},
};
INSTANTIATE_TEST_SUITE_P(Variants, RefusedFiles, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlopeFiles, InclinedItemRefusesAUniformFileAndKeepsItsDefinitions) {
  suite_test::TempDir dir("slipcal_bad_qx");
  const std::string uniform = SaveToString(*VariedDengHou(), dir, "uniform.wd");
  CSlipcalData_QingXie held;
  // The fifth lower definition is in use and marked, so the comparison at the end also covers the
  // definitions that this kind adds to the common data.
  held.m_nXiaQingXieShu = 5;
  held.m_XiaQingXie[4].m_fDingWei = 13.0f;
  const std::string before = SaveToString(held, dir, "held.wd");
  MessageCapture messages;
  EXPECT_EQ(LoadFromString(held, dir, uniform), 0);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(FirstDifference(SaveToString(held, dir, "after.wd"), before), "");
}

TEST(SlopeFiles, InclinedDefinitionsWithoutBondLineTakeTheFirstStripsBond) {
  suite_test::TempDir dir("slipcal_qx_bond");
  CSlipcalData_QingXie d;
  d.m_JinDai[0].m_fNianJieQiangDu = 65.0f;
  d.m_nXiaQingXieShu = 2;
  // 99 differs from the first strip's 65, so a bond taken from a definition's own line could not
  // pass for the one expected.
  for (auto& def : d.m_ShangQingXie) def.m_fNianJieQiangDu = 99.0f;
  for (auto& def : d.m_XiaQingXie) def.m_fNianJieQiangDu = 99.0f;
  // The older form: no bond marker on a definition's first line, no bond line.
  std::vector<std::string> l = Lines(SaveToString(d, dir, "new.wd"));
  int defs = 0;
  // A definition's first line is known by its ending ",2,22", and its bond line stands three lines
  // below. The erased line lies behind `i`, so the walk stays in step. The size test comes first
  // because `size() - 5` would wrap on a shorter line.
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i].size() > 5 && l[i].compare(l[i].size() - 5, 5, ",2,22") == 0) {
      l[i].replace(l[i].size() - 5, 5, ",2,0");
      l.erase(l.begin() + static_cast<long>(i) + 3);
      ++defs;
    }
  // Three upper and two lower definitions. A smaller number would mean that some kept the newer
  // form and the checks below proved nothing about them.
  ASSERT_EQ(defs, 5);
  CSlipcalData_QingXie back;
  ASSERT_EQ(LoadFromString(back, dir, Join(l)), 1);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(back.m_ShangQingXie[i].m_fNianJieQiangDu, 65.0f) << "upper " << i;
  for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(back.m_XiaQingXie[i].m_fNianJieQiangDu, 65.0f) << "lower " << i;
  // The third lower definition is outside the count of two, so it keeps the 120 of a fresh item
  // and does not take the strip's 65.
  EXPECT_FLOAT_EQ(back.m_XiaQingXie[2].m_fNianJieQiangDu, 120.0f) << "not in use: its own";
}

TEST(SlopeFiles, ForeignMessageIsTheSystemsOwn) {
  suite_test::TempDir dir("slipcal_foreign");
  CSlipcalData_DengHou dh;
  const std::string text = SaveToString(dh, dir);
  CSlipcalData_FuZa fz;
  MessageCapture messages;
  EXPECT_EQ(LoadFromString(fz, dir, text), 0);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "未知数据格式，不能读取！");
}

TEST(SlopeFiles, ValuesTooWideForOldReadersStillRoundTrip) {
  auto d = VariedDengHou();
  // Written without an exponent, 1.0e30 has 31 digits before the point, far wider than the usual
  // columns, and the negative one adds a sign.
  d->m_fYuanXinX = 1.0e30f;
  d->m_fSouXMax = -1.0e30f;
  ExpectByteRoundTrip(*d);
}

TEST(SlopeFiles, ComplexCountsBeyondTheTablesKeepTheTablesAndSkipTheSurplus) {
  suite_test::TempDir dir("slipcal_fz");
  CSlipcalData_FuZa d;
  d.m_nTuCengShu = 1;
  std::vector<std::string> lines = Lines(SaveToString(d, dir));
  // One region is set above, and a default item has seven nodes, so the counts line is the one
  // that starts with "7,1,".
  size_t counts = 0;
  while (lines[counts].rfind("7,1,", 0) != 0) ++counts;
  // 205 nodes and 120 regions announced and present: the tables keep 200 and 100.
  lines[counts] = "205,120,0.010000,1";
  // The seven node lines follow the counts line, so the region starts at `counts + 8`. It is 34
  // lines long and is copied whole, because the reader must step over each surplus region line by
  // line.
  std::vector<std::string> nodes, region(lines.begin() + counts + 8, lines.begin() + counts + 8 + 34);
  for (int i = 0; i < 205; ++i) nodes.push_back(std::to_string(i) + ",1.000000,2.000000");
  std::vector<std::string> out(lines.begin(), lines.begin() + counts + 1);
  out.insert(out.end(), nodes.begin(), nodes.end());
  for (int i = 0; i < 120; ++i) out.insert(out.end(), region.begin(), region.end());
  // The rest of the file starts behind the original region, at `counts + 42`. It lines up only if
  // 5 nodes and 20 regions were skipped in full.
  out.insert(out.end(), lines.begin() + counts + 8 + 34, lines.end());
  CSlipcalData_FuZa read;
  ASSERT_EQ(LoadFromString(read, dir, Join(out)), 1);
  EXPECT_EQ(read.m_nJieDianShu, 200);
  EXPECT_EQ(read.m_nTuCengShu, 100);
  EXPECT_EQ(read.GetResultNum(), d.GetResultNum());
}

// ---- the soil-nail program's export -------------------------------------------

TEST(SlopeFiles, SoilNailExportLoadsWithItsLayers) {
  CSlipcalData_DengHou d;
  d.m_ShangCeng[0].m_nQiangDuLeiXing = 0;
  // A writable array, because `LoadData` takes a `char*`. The compiler joins the two literals, so
  // the macro has to be a string literal itself.
  char path[] = SUITE_TEST_DATA "nailwall_export.wd1";
  ASSERT_EQ(d.LoadData(path), 1);
  // Asserted before the loop below, which relies on two upper and two lower layers having been
  // read.
  ASSERT_EQ(d.m_nShangCengShu, 2);
  ASSERT_EQ(d.m_nXiaCengShu, 2);
  EXPECT_FLOAT_EQ(d.m_ShangCeng[0].m_fHouDu, 2.5f);
  EXPECT_FLOAT_EQ(d.m_XiaCeng[1].m_fC, 25.0f);
  EXPECT_EQ(d.m_nJinDaiShu, 2);
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDy, 6.0f);
  EXPECT_EQ(d.m_nShuiXianQianShu, 6);
  for (const CWDTuCeng* t : {&d.m_ShangCeng[0], &d.m_ShangCeng[1], &d.m_XiaCeng[0], &d.m_XiaCeng[1]}) {
    // One strength pair gives the under-water and vane values: the cohesion
    // the strengths, the angle the angles and the vane increases; bond from
    // the first strip.
    EXPECT_FLOAT_EQ(t->m_fC_Shui, t->m_fC);
    EXPECT_FLOAT_EQ(t->m_fFai_Shui, t->m_fFai);
    EXPECT_FLOAT_EQ(t->m_fTao, t->m_fC);
    EXPECT_FLOAT_EQ(t->m_fTao_Shui, t->m_fC);
    EXPECT_FLOAT_EQ(t->m_fZengZhang, t->m_fFai);
    EXPECT_FLOAT_EQ(t->m_fZengZhang_Shui, t->m_fFai);
    EXPECT_FLOAT_EQ(t->m_fNianJieQiangDu, 65.0f);
    EXPECT_EQ(t->m_nQiangDuLeiXing, 0);
  }
  // The export is in an older form, so the comparison is between two saves of the loaded item and
  // not with the export itself.
  ExpectByteRoundTrip(d);
}

// An old file of vane layers holds each layer's vane strength and its increase
// per metre in the one strength pair of its layer line.
TEST(SlopeFiles, OldVaneLayersKeepTheirStrengthGrowingWithDepth) {
  suite_test::TempDir dir("slipcal_vane");
  std::vector<std::string> lines = Lines(suite_test::ReadFile(SUITE_TEST_DATA "nailwall_export.wd1"));
  lines[1] = SetField(lines[1], 7, "1");  // strength input: vane shear
  size_t counts = 0;
  while (lines[counts] != "2,2") ++counts;
  // The line "2,2" announces two upper and two lower layers, and the four layer lines follow it.
  // `counts + 4` is thus the last of them, read into `m_XiaCeng[1]`: strength 30, increase 1.5 per
  // metre.
  lines[counts + 4] = "30.000000,20.000000,21.000000,30.000000,1.500000,0.100000";
  CSlipcalData_DengHou d;
  ASSERT_EQ(LoadFromString(d, dir, Join(lines)), 1);
  const CWDTuCeng& t = d.m_XiaCeng[1];
  EXPECT_EQ(t.m_nQiangDuLeiXing, 1);
  EXPECT_FLOAT_EQ(t.m_fZengZhang, 1.5f);
  // The line has a single increase, which must serve above and under water alike.
  EXPECT_FLOAT_EQ(t.m_fZengZhang_Shui, 1.5f);
  // 2 m into the layer below the 3 m one: 30 + 2 x 1.5.
  EXPECT_NEAR(d.GetC_At(20.0f, -5.0f), 33.0f, 1e-4);
  // A vane strength is pure cohesion, so the friction angle at the same point is exactly zero.
  EXPECT_EQ(d.GetFai_At(20.0f, -5.0f), 0.0f);
}

TEST(SlopeFiles, ItemTakesTheFileNameOnlyFromASaveThatSucceeded) {
  suite_test::TempDir dir("slipcal_name");
  CSlipcalData_DengHou d;
  // A non-const string, since `SaveData` takes a `char*` and `data()` gives one that ends in a
  // null.
  std::string good = dir.File("good.wd1");
  ASSERT_EQ(d.SaveData(good.data()), 1);
  EXPECT_EQ(std::string(d.GetFileName()), good);
  // A folder of that name: the file opens and is written, but cannot take its place.
  std::string taken = dir.File("taken.wd1");
  std::filesystem::create_directory(taken);
  EXPECT_EQ(d.SaveData(taken.data()), 0);
  // The failed save must leave the earlier name in place, as result names are built from it.
  EXPECT_EQ(std::string(d.GetFileName()), good);
}

TEST(SlopeFiles, ResultNamesFollowTheItemName) {
  CSlipcalData_FuZa fz;
  fz.SetFileName("A");
  // Two results, each with a drawing of its own, while the report name is the same for both
  // indexes.
  EXPECT_EQ(fz.GetResultNum(), 2);
  EXPECT_STREQ(fz.GetDxfFileName(0), "A_WD_FZ_JT.DXF");
  EXPECT_STREQ(fz.GetDxfFileName(1), "A_WD_FZ_AQXS.DXF");
  EXPECT_STREQ(fz.GetRtfFileName(0), "A_WD_FZ.RTF");
  EXPECT_STREQ(fz.GetRtfFileName(1), "A_WD_FZ.RTF");
  CSlipcalData_QingXie qx;
  qx.SetFileName("B");
  EXPECT_STREQ(qx.GetDxfFileName(0), "B_WD_QX_JT.DXF");
  CSlipcalData_DengHou dh;
  dh.SetFileName("C");
  EXPECT_STREQ(dh.GetRtfFileName(1), "C_WD_DH.RTF");
}

}  // namespace
