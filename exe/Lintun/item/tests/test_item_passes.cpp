// The item's passes (design loads, then characteristic loads for the crack
// widths), their outcome and the book texts that frame them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "../../sections/tests/book_file.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/dxf_entity.h"
#include "item/LiningItem.h"
#include "item/lining_drawings.h"
#include "sections/LiningSection.h"
#include "sections/LiningShapes.h"
#include "sections/tests/line_values.h"
#include "run_with_sketch.h"

using namespace lining;
namespace fs = std::filesystem;

namespace {

struct Folder {
  fs::path dir = fs::path(::testing::TempDir()) / ("lintun_pass_" + std::to_string(getpid()));
  Folder() { fs::create_directories(dir); }
  ~Folder() { fs::remove_all(dir); }
  std::string str() const { return dir.string() + "/"; }
};

// A ring without rock: it stands only when its top and bottom loads balance,
// and the two passes factor those loads differently, so each pass can be made
// to fail on its own.
void FreeRing(CLiningItem& item, float top, float bottom, float topFactor) {
  item.m_nSectionType = 0;
  auto& ring = *static_cast<CLiningCircle*>(item.GetSection(0));
  ring.m_fResistK = 0;
  item.m_Loads.m_bSelfWeight = 0;
  item.m_Loads.m_fInnerHead = 0;
  item.m_Loads.m_fCrownGrout = item.m_Loads.m_fOtherGrout = 0;
  item.m_Loads.m_fTopSide = item.m_Loads.m_fTopMid = top;
  item.m_Loads.m_fBottomSide = item.m_Loads.m_fBottomMid = bottom;
  item.m_Combination.m_Loads[kLoadTopRock].m_fGamma = topFactor;
}

}  // namespace

TEST(LiningItemPasses, OutcomeNamesThePassesThatFailed) {
  // 48 × 1.25 = 60 exactly, so the design pass balances where the
  // characteristic one does not.
  const struct {
    const char* what;
    float top, bottom, factor;
    int seismic, crack;
    int outcome, designFails, crackFails;
  } cases[] = {
      {"both balance", 60, 60, 1.0f, 0, 1, 0, 0, 0},
      {"only the characteristic loads are unbalanced", 48, 60, 1.25f, 0, 1, 1, 0, 1},
      {"only the design loads are unbalanced", 60, 60, 1.25f, 0, 1, 2, 1, 0},
      {"both unbalanced", 100, 0, 1.0f, 0, 1, -2, 1, 1},
      {"seismic, balanced: no crack pass", 60, 60, 1.0f, 1, 1, 0, 0, -1},
      {"seismic, unbalanced", 100, 0, 1.0f, 1, 1, -1, 1, -1},
      {"crack widths off", 48, 60, 1.25f, 0, 0, 0, 0, -1},
      {"crack widths off, design unbalanced", 60, 60, 1.25f, 0, 0, -1, 1, -1},
  };
  Folder work;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    FreeRing(item, c.top, c.bottom, c.factor);
    item.m_Seismic.m_bSeismic = c.seismic;
    item.m_Reinforcement.m_bCrack = c.crack;
    CalculateInto(item, work.str(), "P");
    EXPECT_EQ(item.LastOutcome(), c.outcome);
    for (int pass : {0, 1}) {
      const int expected = pass == 0 ? c.designFails : c.crackFails;
      const int r = item.LastPassResult(pass);
      if (expected < 0)
        EXPECT_EQ(r, -1) << "pass " << pass << " should not run";
      else if (expected)
        EXPECT_EQ(r, kRunNoEquilibrium) << pass;
      else
        EXPECT_EQ(r, 0) << pass;
    }
    // A failing pass still completes the book, and no drawing of the run
    // outlives it.
    EXPECT_TRUE(fs::exists(work.dir / "P_HTL_JT.RTF"));
    EXPECT_EQ(item.m_pResultDxf, nullptr);
    EXPECT_EQ(item.m_pOutlineDxf, nullptr);
    for (CBase_SGT* d : item.m_pDiagramDxf) EXPECT_EQ(d, nullptr);
  }
}

TEST(LiningItemPasses, EachPassIsHeadedByItsCaptionInBothStreams) {
  const struct {
    int seismic, pass;
    const char* caption;
  } cases[] = {
      {0, 0, "[ 内力配筋计算 ]"},
      {1, 0, "[ 内力配筋计算(以下内力叠加了地震作用效应) ]"},
      {0, 1, "[ 根据裂缝限制调整后的纵筋面积 ]"},
      {1, 1, "[ 根据裂缝限制调整后的纵筋面积 ]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    CLiningItem item;
    FreeRing(item, 60, 60, 1.0f);
    item.m_Seismic.m_bSeismic = c.seismic;
    BookFile book, mid;
    EXPECT_EQ(item.RunPasses(book, mid, item.GetSection(), 1, c.pass), 0);
    const std::string rule(70, '-');
    const std::string head = rule + "\n" + c.caption + "\n" + rule + "\n";
    const std::string text = book.Text(), trace = mid.Text();
    EXPECT_EQ(text.rfind(head, 0), 0u) << text.substr(0, 300);
    EXPECT_EQ(trace.rfind(head, 0), 0u);
    EXPECT_EQ(item.GetSection()->m_nCalcKind, c.pass);
  }
  CLiningItem item;
  BookFile book;
  EXPECT_EQ(item.RunPasses(book, nullptr, nullptr, 1, 0), kRunBadInput);
  EXPECT_EQ(item.RunPasses(book, nullptr, item.GetSection(), 1, 3), kRunBadInput);
}

// From the second trial on, the trace lists each point's change of normal
// displacement from the trial before, and the largest of them.
TEST(LiningItemPasses, TraceListsEachPointsChangeSinceTheLastTrial) {
  CLiningItem item;  // the default section stands on the rock's resistance
  item.m_bIntermediate = 1;
  BookFile book, mid;
  item.m_pMidFile = mid;
  item.RunPasses(book, mid, item.GetSection(), 1, 0);
  item.m_pMidFile = nullptr;
  const std::string trace = mid.Text();
  const std::string head = "\n[ 法向位移验证 ]\n和上次结果的差别(mm): \t";
  const size_t at = trace.find(head);
  ASSERT_NE(at, std::string::npos) << trace;
  const size_t end = trace.find("\n", at + head.size());
  std::istringstream values(trace.substr(at + head.size(), end - at - head.size()));
  std::vector<double> d;
  for (double v; values >> v;) d.push_back(v);
  ASSERT_GE(d.size(), 8u);
  float largest = -1;
  ASSERT_EQ(std::sscanf(trace.c_str() + end, "\n最大值(mm): \t\t%f", &largest), 1);
  EXPECT_NEAR(*std::max_element(d.begin(), d.end()), largest, 0.0011);
  for (double v : d) EXPECT_GE(v, 0.0);
}

TEST(LiningItemPasses, EveryCombinationRunsAndTheFirstFailureIsKept) {
  CLiningItem item;
  FreeRing(item, 100, 0, 1.0f);
  BookFile book;
  EXPECT_EQ(item.RunPasses(book, nullptr, item.GetSection(), 3, 0), kRunNoEquilibrium);
  EXPECT_EQ(item.GetSection()->m_nComb, 2);
  const std::string text = book.Text();
  size_t count = 0;
  for (size_t at = text.find("[ 内力配筋计算 ]"); at != std::string::npos; at = text.find("[ 内力配筋计算 ]", at + 1))
    ++count;
  EXPECT_EQ(count, 3u);
}

TEST(LiningSeismicStresses, FollowTheWaveFormulas) {
  CLiningSeismic s;  // ah 0.1, Tg 0.2, r0 3, vp = vs = 500
  float out[3];
  ASSERT_EQ(s.GetSeismicStresses(out, 28000, 11200), 1);
  const double a = 0.1 * 9.81, twoPi = 2 * 3.14159265358979;
  EXPECT_NEAR(out[0], a * 0.2 * 28000 / (twoPi * 500) * 1000, 0.5);
  EXPECT_NEAR(out[1], a * 0.2 * 11200 / (twoPi * 500) * 1000, 0.5);
  EXPECT_NEAR(out[2], a * 3 * 28000 / (500.0 * 500) * 1000, 0.5);
  for (int which : {0, 1}) {
    SCOPED_TRACE(which);
    CLiningSeismic bad;
    (which ? bad.m_fVs : bad.m_fVp) = 0;
    EXPECT_EQ(bad.GetSeismicStresses(out, 28000, 11200), 0);
    EXPECT_FLOAT_EQ(which ? bad.m_fVs : bad.m_fVp, 0.00001f);
    for (float v : out) EXPECT_TRUE(std::isfinite(v));
  }
}

// The echoes of the book's head: which lines a section kind gets, in order.
TEST(LiningBookEcho, LoadLinesFollowTheSectionKind) {
  CLiningLoads loads;
  loads.m_fTopSide = 70, loads.m_fTopMid = 80, loads.m_fTopRight = 90;
  const struct {
    const char* what;
    int open, symmetric, arched, noOther;
    const char* first;
    const char* absent;
    int lines;
  } cases[] = {
      {"closed", 0, 1, 1, 0, "    底部山岩压力(侧)：            \t\t0.000(kN/m)\n", "(右)", 6 + 3 + 2 + 1 + 1},
      {"open, symmetric", 1, 1, 1, 1, "    顶部山岩压力(侧)：            \t\t70.000(kN/m)\n", "其它段", 4 + 3 + 2 + 1},
      {"open, asymmetric", 1, 0, 0, 0, "    侧向山岩压力(左下)：          \t\t0.000(kN/m)\n", "顶拱", 7 + 3 + 2 + 1 + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    loads.m_bSymmetric = c.symmetric;
    BookFile book;
    EXPECT_EQ(loads.WriteReport(book, c.open, c.arched, c.noOther), 0);
    const std::string text = book.Text();
    EXPECT_EQ(text.rfind(c.first, 0), 0u) << text;
    EXPECT_EQ(text.find(c.absent), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.lines);
    EXPECT_NE(text.find("    衬砌容重：                    \t\t24.000(kN/m3)\n"), std::string::npos);
  }
  BookFile flat;
  loads.WriteReport(flat, 0, 0, 1);
  EXPECT_NE(flat.Text().find("    顶板灌浆压力作用起点距离：    \t\t0.000(m)\n"), std::string::npos);
  EXPECT_EQ(loads.WriteReport(nullptr, 0, 1, 0), -1);
}

TEST(LiningBookEcho, LoadTableShowsTheSeismicRowOnlyWithSeismicAction) {
  CLiningItem item;
  item.m_Combination.m_Loads[kLoadInnerWater].m_bInclude = 0;
  for (int seismic : {0, 1}) {
    BookFile book;
    EXPECT_EQ(item.m_Combination.WriteLoadTable(book, seismic), 1);
    const std::string text = book.Text();
    EXPECT_EQ(text.rfind("\t编号 \t荷载名称 \t是否计算 \t分项系数 \n\t  1 \t衬砌自重 \t   √ \t        1.00 \n", 0), 0u)
        << text;
    EXPECT_NE(text.find("\t  5 \t内水压力 \t   〤 \t        1.00 \n"), std::string::npos);
    EXPECT_EQ(text.find("\t  9 \t地震作用力 \t   √ \t        1.20 \n") != std::string::npos, seismic == 1);
  }
  EXPECT_EQ(item.m_Combination.WriteLoadTable(nullptr, 0), -1);
}

// The open types offer the structure-symmetry choice; the item tells which
// type the engineer chose and what the shape says of it, and leaves both as
// they were for a type it has no shape of.
TEST(LiningItemOpenSection, FollowsTheChosenShape) {
  struct Case {
    int type;
    bool asymmetric;  // the shape's own symmetry choice cleared
    int open, symmetric;
  };
  const Case cases[] = {{1, false, 1, 1}, {1, true, 1, 0}, {2, true, 1, 0}, {10, true, 1, 0}, {11, false, 1, 1},
                        {11, true, 1, 0}, {0, false, 0, 1}, {3, false, 0, 1}, {12, false, 0, 1}, {13, false, 0, 1}};
  for (const Case& c : cases) {
    CLiningItem item;
    item.m_nSectionType = c.type;
    if (c.asymmetric) {
      if (auto* arch = dynamic_cast<CLiningArch*>(item.GetSection())) arch->m_nSymmetric = 0;
      else lining_test::LineValues(item.GetSection()).SetValue(0, 0);
    }
    item.m_bOpenSection = 7;
    item.m_bStructSymmetric = 7;
    EXPECT_EQ(item.UpdateOpenSection(), 1);
    EXPECT_EQ(item.m_bOpenSection, c.open) << c.type;
    EXPECT_EQ(item.m_bStructSymmetric, c.symmetric) << c.type << " " << c.asymmetric;
  }
  CLiningItem item;
  item.m_nSectionType = 14;
  item.m_bOpenSection = 7;
  EXPECT_EQ(item.UpdateOpenSection(), 1);
  EXPECT_EQ(item.m_bOpenSection, 7);
  EXPECT_EQ(item.m_bStructSymmetric, 1);
}

// The tables and the calculate command reach the chosen shape through the
// item; a type the item has no shape for gives none, so no caller edits or
// runs another type's shape by mistake.
TEST(LiningItemSection, IsTheShapeOfTheChosenType) {
  CLiningItem item;
  for (int t = 0; t < CLiningItem::kSectionTypes; ++t) {
    item.m_nSectionType = t;
    ASSERT_NE(item.GetSection(), nullptr) << t;
    EXPECT_EQ(item.GetSection(), item.GetSection(t)) << t;
    EXPECT_EQ(item.GetSection()->m_pItem, &item) << t;
  }
  for (int t : {-1, 14, 99}) {
    item.m_nSectionType = t;
    EXPECT_EQ(item.GetSection(), nullptr) << t;
  }
}

// The name table holds two types no shape belongs to, past the fourteen the
// input offers.
TEST(LiningItemSection, NameTableHoldsSixteenTypes) {
  const struct {
    int type;
    const char* name;
  } cases[] = {{0, "圆形"}, {13, "矩形"}, {14, "矩形开口"}, {15, "其他"}, {16, ""}, {-1, ""}};
  for (const auto& c : cases) EXPECT_STREQ(CLiningItem::SectionTypeName(c.type), c.name) << c.type;
}

// A new item: the arch on walls in ten segments with intermediate results, one
// combination under the hydraulic code with K 1.0, C25, loads at partial
// factor 1.0 and the seismic entry at 1.2; it works in concrete and steel, and
// a copy carries every entry's name.
TEST(LiningItemOpenSection, ANewItemAndItsCopy) {
  CLiningItem item;
  EXPECT_EQ(item.m_nSectionType, 3);
  EXPECT_STREQ(CLiningItem::SectionTypeName(item.m_nSectionType), "圆拱直墙形");
  EXPECT_EQ(item.m_nSegments, 10);
  EXPECT_EQ(item.m_bIntermediate, 1);
  EXPECT_EQ(item.m_Code.m_nCombinations, 1);
  EXPECT_EQ(item.m_Code.m_nCode, 0);
  EXPECT_FLOAT_EQ(item.m_Code.m_fGama0, 1.0f);
  EXPECT_EQ(item.m_Reinforcement.m_nConcrete, 25);
  for (int k = 0; k <= 7; ++k) EXPECT_FLOAT_EQ(item.m_Combination.m_Loads[k].m_fGamma, 1.0f) << k;
  EXPECT_FLOAT_EQ(item.m_Combination.m_Loads[kLoadSeismic].m_fGamma, 1.2f);
  EXPECT_EQ(item.m_bOpenSection, 0);
  EXPECT_EQ(item.m_bStructSymmetric, 1);
  EXPECT_EQ(item.Is_HNT_GangJin(), 1);
  CJsBaseData& base = item;
  EXPECT_EQ(base.Is_HNT_GangJin(), 1);
  for (int k = 0; k < kLoadKindCount; ++k) EXPECT_EQ(item.m_Combination.m_Loads[k].m_strName, "荷载") << k;
  item.m_Combination.m_Loads[6].m_strName = "拱顶回填灌浆";
  CLiningItem copy;
  copy.CopyFrom(item);
  EXPECT_EQ(copy.m_Combination.m_Loads[6].m_strName, "拱顶回填灌浆");
  for (int t = 0; t < CLiningItem::kSectionTypes; ++t) {
    EXPECT_EQ(item.GetSection(t)->m_pItem, &item) << t;
    EXPECT_EQ(copy.GetSection(t)->m_pItem, &copy) << "a copy's shapes read the copy: " << t;
  }
}

// Starting an item from the defaults copies the inputs of a fresh item into
// it; its own name, title and result files stay as the program gave them.
TEST(LiningItemOpenSection, ACopyTakesTheInputsAndLeavesTheItemsOwnNames) {
  CLiningItem item;
  item.m_strName = "引水隧洞 K1+200";
  item.m_strTitle = "衬砌";
  item.SetFileName("&LQTN_0004");
  item.m_nSectionType = 9;
  item.m_Loads.m_fTopMid = 95;
  CLiningItem fresh;
  item.CopyFrom(fresh);
  EXPECT_EQ(item.m_nSectionType, 3);
  EXPECT_FLOAT_EQ(item.m_Loads.m_fTopMid, 70);
  EXPECT_EQ(std::string(item.m_strName.GetString()), "引水隧洞 K1+200");
  EXPECT_EQ(std::string(item.m_strTitle.GetString()), "衬砌");
  EXPECT_EQ(item.m_nResultNum, 11);
  EXPECT_EQ(std::string(item.m_strResultDxf[5].GetString()), "&LQTN_0004_HTL_M.DXF");
}

TEST(LiningBookEcho, ReinforcementEchoAndResults) {
  CLiningReinforcement r;
  {
    BookFile book;
    EXPECT_EQ(r.WriteReport(book, 1), 0);
    EXPECT_EQ(G_guifan, 2010);
    const std::string text = book.Text();
    EXPECT_NE(text.find("    对称配筋：          \t\t\t是\n"), std::string::npos);
    EXPECT_NE(text.find("    混凝土等级：        \t\t\tC25\n"), std::string::npos);
    EXPECT_NE(text.find("    纵筋等级：          \t\t\tHRB335(fy=300MPa,fyk=335MPa)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    拉结筋间距：          \t\t\t100(mm)\n"), std::string::npos);
    EXPECT_NE(text.find("    单侧拟采用纵筋直径：    \t\t\t20(mm)\n"), std::string::npos);
    EXPECT_EQ(text.find("内侧拟采用"), std::string::npos);
  }
  r.m_bSymmetric = 0, r.m_bTieBars = 0;
  {
    BookFile book;
    r.WriteReport(book, 0);
    EXPECT_EQ(G_guifan, 2008);
    const std::string text = book.Text();
    EXPECT_EQ(text.find("拉结筋等级"), std::string::npos);
    EXPECT_NE(text.find("    外侧拟采用纵筋直径：    \t\t\t20(mm)\n"), std::string::npos);
  }
  r.m_fAsMax = 1234.56f, r.m_fAs1Max = 789.0f, r.m_bShearOk = 0;
  BookFile book;
  EXPECT_EQ(r.WriteResults(book), 1);
  const std::string text = book.Text();
  EXPECT_EQ(text.rfind("衬砌内侧纵筋最大面积As = 1234.6mm2，外侧纵筋最大面积As1 = 789.0mm2；\n截面尺寸(抗剪)验算：", 0), 0u)
      << text;
  EXPECT_NE(text.find("不满足"), std::string::npos);
  EXPECT_EQ(r.WriteResults(nullptr), 0);
  EXPECT_EQ(r.WriteReport(nullptr, 0), -1);
}

TEST(LiningBookEcho, HeadNamesTheCodeTypeAndSketch) {
  CLiningItem item;
  item.m_strName = "隧洞A";
  item.m_Code.m_nCode = 1;
  item.m_Code.m_fGama0 = 1.1f;
  BookFile book;
  EXPECT_EQ(item.WriteReportHeader(book, "B"), 0);
  const std::string text = book.Text();
  const std::string stars(70, '*');
  EXPECT_EQ(text.rfind(stars + "\n计算项目：隧洞A\n计算时间：", 0), 0u) << text.substr(0, 200);
  EXPECT_NE(text.find("InsertDxf=B_HTL_JT.DXF"), std::string::npos);
  EXPECT_NE(text.find("\n" + std::string(69, '-') + "\n[ 计算条件 ]\n"), std::string::npos);
  EXPECT_NE(text.find("    规范标准：          \t\t\t砼规范GB50010-2010\n    结构重要性系数γ0：\t\t\t1.10\n"
                      "    衬砌断面类型：      \t\t\t圆拱直墙形\n    每段计算的分段数：  \t\t\t10\n"),
            std::string::npos);
  EXPECT_NE(text.find("    抗力验证要求：      \t\t\t高\n"), std::string::npos);
  // Echo order: parameters, loads, combination, bars.
  const size_t loads = text.find("[ 荷载参数 ]"), comb = text.find("[ 荷载组合参数 ]"), bars = text.find("[ 配筋参数 ]");
  ASSERT_NE(bars, std::string::npos);
  EXPECT_LT(text.find("[ 衬砌参数 ]"), loads);
  EXPECT_LT(loads, comb);
  EXPECT_LT(comb, bars);
}

// The arch on walls with two different sides goes through the whole
// calculation: both passes and every drawing.
TEST(LiningItemPasses, UnequalSidedArchOnWallsCalculatesWhole) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 2;
  auto& s = *static_cast<CLiningArchWallOpen*>(item.GetSection(2));
  lining_test::LineValues(&s).SetValue(0, 0);
  lining_test::LineValues(&s).SetValue(5, 5);
  lining_test::LineValues(&s).SetValue(12, 45);
  CalculateWithSketch(item, work.str(), "U");
  EXPECT_EQ(item.LastOutcome(), 0);
  EXPECT_EQ(item.GetResultNum(), 11);
  for (const char* f : {"_HTL_JT", "_HTL_M", "_HTL_UV"}) EXPECT_TRUE(fs::exists(work.dir / ("U" + std::string(f) + ".DXF")));
  EXPECT_EQ(s.m_Result.members, 4);
}

// The crack pass checks the areas the design pass chose, section by section in
// output order: with a limit every width meets, it keeps them as they were;
// with a tight one it only raises them. A second calculation starts afresh.
TEST(LiningItemPasses, CrackPassWorksOnTheDesignPassesAreas) {
  Folder work;
  for (int symmetric : {1, 0}) {
    SCOPED_TRACE(symmetric);
    CLiningItem item;
    item.m_Reinforcement.m_bSymmetric = symmetric;
    item.m_Reinforcement.m_bCrack = 0;
    CalculateInto(item, work.str(), "K");
    const std::vector<int> designIn = item.m_arrInner, designOut = item.m_arrOuter;
    const CLiningSection& sec = *item.GetSection();
    const size_t outputs = size_t(sec.m_Result.members * (sec.m_Result.segments + 1));
    ASSERT_EQ(designIn.size(), outputs);
    EXPECT_EQ(designOut.size(), symmetric ? 0 : outputs);
    EXPECT_GT(*std::max_element(designIn.begin(), designIn.end()), 0);
    EXPECT_EQ(item.m_nOutputIndex, 0) << "the design pass only appends";

    item.m_Reinforcement.m_bCrack = 1;
    item.m_Reinforcement.m_fCrackLimit = 100;
    CalculateInto(item, work.str(), "K");
    EXPECT_EQ(item.m_arrInner, designIn);
    EXPECT_EQ(item.m_arrOuter, designOut);
    EXPECT_EQ(item.m_nOutputIndex, int(outputs));

    item.m_Reinforcement.m_fCrackLimit = 0.01f;
    CalculateInto(item, work.str(), "K");
    ASSERT_EQ(item.m_arrInner.size(), outputs);
    bool raised = false;
    for (size_t k = 0; k < outputs; ++k) {
      EXPECT_GE(item.m_arrInner[k], designIn[k]) << k;
      raised |= item.m_arrInner[k] > designIn[k];
    }
    EXPECT_TRUE(raised);
  }
}

namespace {
size_t Entities(const CBase_SGT& c) {
  size_t count = 0;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) ++count;
  return count;
}
}  // namespace

TEST(LiningSectionProcedure, EachRunWritesItsNotesAndDrawsItsOwnFigures) {
  // The section's own calculation ends each pass with the notes under its
  // tables and the pass's figures, whoever runs the pass: the horseshoe's
  // book alone has no notes, and only the design pass draws the outline with
  // the bar areas.
  const struct {
    int type;
    bool notes;
  } cases[] = {{0, true}, {1, true}, {3, true}, {6, true}, {9, false}, {13, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    CLiningItem item;
    item.m_nSectionType = c.type;
    CLiningSection* sec = item.GetSection();
    ResultDrawings d;
    CBase_SGT outline;
    PrepareDrawing(outline);
    item.m_pResultDxf = &d.result;
    item.m_pOutlineDxf = &outline;
    for (int u = 0; u < ResultDrawings::kDiagrams; ++u) item.m_pDiagramDxf[u] = &d.diagram[u];
    const size_t emptyResult = Entities(d.result), emptyOutline = Entities(outline);
    const size_t emptyDiagram = Entities(d.diagram[0]);

    BookFile design;
    ASSERT_EQ(item.RunPasses(design, nullptr, sec, 1, 0), 0);
    EXPECT_EQ(design.Text().find("注:"), std::string::npos);
    const size_t afterDesign = Entities(d.result), outlineAfterDesign = Entities(outline);
    EXPECT_GT(afterDesign, emptyResult);
    EXPECT_GT(outlineAfterDesign, emptyOutline);
    for (int u = 0; u < ResultDrawings::kDiagrams; ++u) EXPECT_GT(Entities(d.diagram[u]), emptyDiagram) << u;

    // An area raised for the crack limit earlier in the calculation (the
    // arch's compressed ring raises none of its own) calls for the notes.
    sec->m_nAreaRaised = 1;
    BookFile crack;
    ASSERT_EQ(item.RunPasses(crack, nullptr, sec, 1, 1), 0);
    const std::string text = crack.Text();
    const size_t notes = text.find("注:\n");
    if (c.notes) {
      ASSERT_NE(notes, std::string::npos);
      // Under the last member's table: nothing of the run follows them.
      EXPECT_EQ(text.find("段):", notes), std::string::npos);
    } else {
      EXPECT_EQ(notes, std::string::npos);
    }
    EXPECT_GT(Entities(d.result), afterDesign);
    EXPECT_EQ(Entities(outline), outlineAfterDesign);
    item.m_pResultDxf = item.m_pOutlineDxf = nullptr;
    for (CBase_SGT*& g : item.m_pDiagramDxf) g = nullptr;
  }
}
