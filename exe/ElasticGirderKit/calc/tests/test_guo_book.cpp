// A table-method beam of each load kind calculated end to end: its book and
// its four drawings in the work folder, each drawing passing ezdxf's audit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/guo_item.h"
#include "drawkit3d/globals.h"
#include <cctype>
#include <cstdlib>
#include "suite/book_text.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

// The characters of an RTF book: \uN escapes (with their GBK or '?'
// stand-ins) become UTF-8, the rest stays as written.
std::string Characters(const std::string& rtf) {
  std::string out;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf.compare(i, 2, "\\u") == 0 && i + 2 < rtf.size() && (isdigit(rtf[i + 2]) || rtf[i + 2] == '-')) {
      size_t j = i + 2;
      long cp = std::strtol(rtf.c_str() + j, nullptr, 10);
      while (j < rtf.size() && (isdigit(rtf[j]) || rtf[j] == '-')) ++j;
      if (cp < 0) cp += 65536;
      if (j < rtf.size() && rtf[j] == ' ') ++j;
      if (j < rtf.size() && rtf[j] == '?') ++j;
      while (rtf.compare(j, 2, "\\'") == 0) j += 4;
      if (cp < 0x800) out += char(0xC0 | (cp >> 6)), out += char(0x80 | (cp & 0x3F));
      else out += char(0xE0 | (cp >> 12)), out += char(0x80 | ((cp >> 6) & 0x3F)), out += char(0x80 | (cp & 0x3F));
      i = j - 1;
    } else {
      out += rtf[i];
    }
  }
  return out;
}

struct Kind {
  const char* name;
  int kind;
  float P1, P2, X1, X2;
  float t;  // < 0: computed
};

class GuoBook : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.Ok());
    saved = G_strWorkPath;
    G_strWorkPath = dir.Folder().c_str();
  }
  void TearDown() override { G_strWorkPath = saved; }
  suite_test::TempDir dir{"egk_book"};
  CString saved;
};

TEST_P(GuoBook, WritesTheBookAndAuditedDrawings) {
  const Kind& k = GetParam();
  CBeamGuoItem item;
  item.base.reportKind = 1;
  if (k.t >= 0) item.span.userT = 1, item.adoptedT = k.t;
  else item.span.halfLength = 20;
  auto l = std::make_unique<CBeamLoad>();
  l->kind = k.kind, l->P1 = k.P1, l->P2 = k.P2, l->X1 = k.X1, l->X2 = k.X2;
  item.span.loads.push_back(std::move(l));
  item.SetFileName("beam");
  ASSERT_EQ(item.Calculate(), 0);
  const std::string book = Characters(suite_test::ReadFile(dir.File("beam_JG.RTF")));
  ASSERT_FALSE(book.empty());
  for (const char* text : {"弹性地基梁计算书", "计算方法：郭氏表法", "[ 梁柔度参数计算结果 ]", "[单个荷载内力标准值]",
                           "[设计值荷载组合内力]", "[标准值荷载组合内力]", "截面尺寸抗剪验算", kGuoLoadKindNames[k.kind]})
    EXPECT_NE(book.find(text), std::string::npos) << text;
  for (const char* drawing : {"beam_JG.DXF", "beam_SJ.DXF", "beam_BZ.DXF", "beam_ZJJG.DXF"}) {
    const suite_test::DxfAudit a = suite_test::AuditDxf(dir.File(drawing));
    if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
    EXPECT_TRUE(a.Clean()) << drawing << ": " << a.output;
    EXPECT_GT(a.entities, 0) << drawing;
  }
}

const Kind kKinds[] = {
    {"Force", 0, 100, 0, 1.2f, 0, 3},
    {"Couple", 1, 80, 0, -2, 0, 3},
    {"LeftEdgeForce", 2, 100, 0, 1, 0, 5},
    {"RightEdgeForce", 3, 100, 0, 1, 0, 5},
    {"LeftDistributedEdge", 4, 10, 20, 1, 2, 2},
    {"RightDistributedEdge", 5, 20, 10, 0.5f, 2, 2},
    {"DistributedOnBeam", 6, 10, 30, -3, 4, 7},
    {"LongBeamForce", 0, 100, 0, 18, 0, -1},
    {"LongBeamDistributed", 6, 10, 10, -2, 4, -1},
};
INSTANTIATE_TEST_SUITE_P(Kinds, GuoBook, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a work folder a calculation writes nothing.
TEST(GuoBookNoFolder, WritesNothing) {
  const CString saved = G_strWorkPath;
  G_strWorkPath = "";
  CBeamGuoItem item;
  item.SetFileName("beam");
  EXPECT_EQ(item.Calculate(), 0);
  G_strWorkPath = saved;
}

// The text styles of a drawing file's TEXT entities, in file order.
std::vector<std::string> TextStyles(const std::string& dxf) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < dxf.size()) {
    size_t end = dxf.find('\n', at);
    if (end == std::string::npos) end = dxf.size();
    std::string l = dxf.substr(at, end - at);
    while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
    while (!l.empty() && l.front() == ' ') l.erase(l.begin());
    lines.push_back(l);
    at = end + 1;
  }
  std::vector<std::string> styles;
  bool inText = false;
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (lines[i] == "0") inText = lines[i + 1] == "TEXT";
    else if (inText && lines[i] == "7") styles.push_back(lines[i + 1]);
  }
  return styles;
}

// The diagram drawings write their labels in the drawing's own style, as
// their titles are.
TEST(GuoDrawingStyle, DiagramLabelsAreInTheDrawingsStyle) {
  suite_test::TempDir dir("egk_style");
  ASSERT_TRUE(dir.Ok());
  const CString saved = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  CBeamGuoItem item;
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 0, l->P1 = 100, l->X1 = 1;
  item.span.loads.push_back(std::move(l));
  item.SetFileName("beam");
  ASSERT_EQ(item.Calculate(), 0);
  G_strWorkPath = saved;
  for (const char* drawing : {"beam_SJ.DXF", "beam_BZ.DXF"}) {
    const std::vector<std::string> styles = TextStyles(suite_test::ReadFile(dir.File(drawing)));
    EXPECT_GT(styles.size(), 6u) << drawing;
    for (const std::string& st : styles) EXPECT_EQ(st, "HZ") << drawing;
  }
}


// Above t = 10 the forces take the long-beam tables whatever the beam's
// length. The detailed book names the beam each load was taken on under the
// load; the brief book lists no single load and so says nothing of it.
TEST(GuoBookLongTables, OnlyTheDetailedBookNamesTheBeamEachForceWasTakenOn) {
  for (float E0 : {20.0f, 60.0f}) {
    for (int kind : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "E0 " << E0 << ", book kind " << kind);
      suite_test::TempDir dir("egk_book_long");
      const CString saved = G_strWorkPath;
      G_strWorkPath = dir.Folder().c_str();
      CBeamGuoItem item;
      item.base.reportKind = kind;
      item.span.foundationModulus = E0;  // t = E0 / 2 for the default beam
      auto l = std::make_unique<CBeamLoad>();
      l->kind = 0, l->P1 = 500, l->X1 = 0;
      item.span.loads.push_back(std::move(l));
      item.SetFileName("beam");
      ASSERT_EQ(item.Calculate(), 0);
      const std::string book = Characters(suite_test::ReadFile(dir.File("beam_JG.RTF")));
      G_strWorkPath = saved;
      const bool perLoad = book.find(" 按无限长梁计算") != std::string::npos;
      const bool shortWords = book.find(" 按短梁计算") != std::string::npos;
      EXPECT_EQ(book.find("集中力和集中力偶按无限长梁计算"), std::string::npos);
      EXPECT_EQ(book.find("l/L="), std::string::npos);
      if (kind == 1) {
        EXPECT_EQ(perLoad, E0 > 20) << "t " << item.adoptedT;
        EXPECT_TRUE(shortWords) << "the full-length loads on the finite beam";
      } else {
        EXPECT_FALSE(perLoad);
        EXPECT_FALSE(shortWords);
        // The brief book goes from the characteristic length straight to the results.
        const size_t L = book.find("计算值：L="), results = book.find("[ 梁内力计算结果 ]");
        ASSERT_NE(L, std::string::npos);
        ASSERT_NE(results, std::string::npos);
        EXPECT_EQ(book.substr(L, results - L).find("注："), std::string::npos);
      }
    }
  }
}

}  // namespace

namespace {

// The design table resets the reinforcement record and sets the code edition
// even when no reinforcement is designed: results of an earlier calculation
// with reinforcement do not outlive a calculation without it.
TEST(GuoBookDesignTable, StartsTheReinforcementAfreshWithoutReinforcement) {
  suite_test::TempDir dir{"egk_norebar"};
  ASSERT_TRUE(dir.Ok());
  const CString saved = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  for (int code : {0, 1}) {
    CBeamGuoItem item;
    item.base.reinforce = 0;
    item.base.codeKind = code;
    item.reinforcement.maxLowerAs = 99, item.reinforcement.maxUpperAs = 98, item.reinforcement.maxAv = 97;
    item.reinforcement.shearSectionOk = 0;
    G_guifan = 96;
    auto l = std::make_unique<CBeamLoad>();
    l->kind = 0, l->P1 = 100, l->X1 = 1;
    item.span.loads.push_back(std::move(l));
    item.SetFileName("beam");
    ASSERT_EQ(item.Calculate(), 0);
    EXPECT_EQ(item.reinforcement.maxLowerAs, 0);
    EXPECT_EQ(item.reinforcement.maxUpperAs, 0);
    EXPECT_EQ(item.reinforcement.maxAv, 0);
    EXPECT_EQ(item.reinforcement.shearSectionOk, 1);
    EXPECT_EQ(G_guifan, code == 1 ? 2010 : 2008);
  }
  G_strWorkPath = saved;
}

// The shear section check's verdict fills its seven columns as the stored
// book counts bytes, two a character: "满足" and its line end take five, so
// two blanks lead it; "不满足" and its line end already fill them.
TEST(GuoBookDesignTable, TheShearSectionVerdictFillsItsColumnAsTheStoredBookCountsIt) {
  suite_test::TempDir dir{"egk_verdict"};
  ASSERT_TRUE(dir.Ok());
  const CString saved = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  CBeamGuoItem item;
  item.base.reinforce = 1;
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 0, l->P1 = 100, l->X1 = 1;
  item.span.loads.push_back(std::move(l));
  item.SetFileName("beam");
  ASSERT_EQ(item.Calculate(), 0);
  G_strWorkPath = saved;
  ASSERT_EQ(item.reinforcement.shearSectionOk, 1);
  const std::string book = suite_test::RtfBookText(suite_test::ReadFile(dir.File("beam_JG.RTF")));
  EXPECT_NE(book.find("截面尺寸抗剪验算：  满足\n"), std::string::npos) << book.substr(book.find("截面尺寸抗剪验算"), 80);
}

}  // namespace
