// The calculation book of every offered method on the default item.
#include <gtest/gtest.h>

#include "drawkit3d/base_sgt.h"

#include <cstdio>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "grout_fixtures.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "suite/test_support.h"

using grout_test::ResetMessages;

namespace {

std::string TextBook(CTreatItem& item, const std::string& path) {
  grout_test::Prepare(item);
  FILE* fp = open_file_no_comment(path.c_str(), "wt");
  item.WriteReportHead(fp, nullptr);
  item.WriteResults(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  return enc::GbkToUtf8(suite_test::ReadFile(path));
}

TEST(Book, EveryOfferedMethodWritesItsSectionsWithoutBadNumbers) {
  suite_test::TempDir dir("grout_book");
  const std::regex bad("nan|inf", std::regex::icase);
  for (int method : {0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12}) {
    SCOPED_TRACE(method);
    ResetMessages();
    CTreatItem item;
    item.m_nMethod = method;
    item.SetFileName("Z1");
    ASSERT_EQ((grout_test::Prepare(item), item.CheckInput()), 0);
    const std::string text = TextBook(item, dir.Folder() + "book.txt");
    EXPECT_FALSE(std::regex_search(text, bad));
    EXPECT_NE(text.find(std::string("    地基处理方法：") + G_strMethodName[method]), std::string::npos);
    EXPECT_NE(text.find("[ 土层参数 ]"), std::string::npos);
    EXPECT_NE(text.find("计算结果:"), std::string::npos);
    EXPECT_NE(text.find("沉降计算"), std::string::npos);
    EXPECT_NE(text.find("总沉降量："), std::string::npos);
    EXPECT_NE(text.find("工程总造价："), std::string::npos);
    if (method == 0) {
      EXPECT_NE(text.find("4. 下卧层承载力验算"), std::string::npos);
    } else {
      EXPECT_NE(text.find("1. 基础底面处承载力计算"), std::string::npos);
      EXPECT_NE(text.find("[ 处理土层参数 ]"), std::string::npos);
      EXPECT_NE(text.find("下卧土层承载力验算"), std::string::npos);
    }
    if (method == 3 || method == 6) {
      EXPECT_NE(text.find("根据桩身强度验算单桩竖向承载力"), std::string::npos);
    }
    if (method == 3) {
      // D 500 mm, fcu 5 MPa, lambda 1: R1 = 245.437 kN below the entered Ra of 250 kN, in red.
      EXPECT_NE(text.find("TextStyle=        255,    1.000    245.437kN < 250.000kN, 不满足规范要求!"), std::string::npos);
      // The composite bearing printed above the check took the bounded Ra, and says so.
      EXPECT_NE(text.find("    复合地基承载力按桩身强度允许的单桩承载力245.437kN计算"), std::string::npos);
      auto& cfg = *static_cast<CCfgPileMethod*>(item.GetMethod());
      const float m = cfg.GetReplacementRatio(), d = item.m_Foundation.m_fD;
      const float fsk = cfg.GetSoilBearing(d, 0);
      const float fspk = cfg.m_fLambda1 * m * 245.437f / 0.19635f + cfg.m_fLambda2 * (1 - m) * fsk;
      char line[96];
      std::snprintf(line, sizeof line, "复合地基承载力特征值fspk：\t\t%10.1f(kPa)", fspk);
      EXPECT_NE(text.find(line), std::string::npos) << line;
    }
  }
}

// Sections of the pile methods are numbered on from the base check: with
// treated layers checked 2, 3, then the settlement 4 and the cost 5.
TEST(Book, SectionsAreNumberedInOrder) {
  suite_test::TempDir dir("grout_book");
  CTreatItem item;
  item.m_nMethod = 3;
  const std::string text = TextBook(item, dir.Folder() + "book.txt");
  const size_t a = text.find("2. 地基处理深度范围内土层的承载力验算"), b = text.find("3. 下卧土层承载力验算"),
               c = text.find("4. 沉降计算"), d = text.find("5. 工程造价和工时计算");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  ASSERT_NE(c, std::string::npos);
  ASSERT_NE(d, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_LT(c, d);
}

// The Chinese names in the book's padded cells fill their widths as the stored
// file counts bytes, two a character, so they stand under their headings.
TEST(Book, ChineseCellsFillTheirWidthsAsTheStoredFileCountsThem) {
  suite_test::TempDir dir("grout_book");
  struct {
    int method, layout;
    const char* line;
  } cases[] = {
      {1, 1, "    桩布置形式：             \t      矩形\n"},
      {3, 2, "    桩布置形式：             \t  正三角形\n"},
      {11, 1, "    桩布置形式：             \t      矩形\n"},
      {11, 1, "    桩型1：                 \t   CFG桩法\n"},
      {12, 1, "    桩类型：             \t    树根桩\n"},
      {0, 0, "    基础类型：\t\t  矩形基础\n"},
      {0, 0, "      1     素填土 "},
  };
  for (const auto& c : cases) {
    CTreatItem item;
    item.m_nMethod = c.method;
    if (CTreatMethod* m = item.GetMethod()) m->m_nLayout = c.layout;
    const std::string text = TextBook(item, dir.Folder() + "book.txt");
    EXPECT_NE(text.find(c.line), std::string::npos) << c.method << ": " << c.line;
  }
}

// With a rigid cap the base check sets pk against the cap's value like any
// composite bearing; the book writes no check of its own for the group, and
// a strip's book is the same form.
TEST(Book, RigidCapMicroPilesTakeTheBaseCheckWithTheCapValue) {
  suite_test::TempDir dir("grout_book");
  for (int type : {1, 0}) {
    SCOPED_TRACE(type);
    CTreatItem item;
    item.m_nMethod = 12;
    item.m_Foundation.m_nType = type;
    CMicroPileMethod& m = *static_cast<CMicroPileMethod*>(item.MethodObject(12));
    m.m_nRigidCap = 1;
    m.m_fLength -= 2.0f;
    const std::string text = TextBook(item, dir.Folder() + "book.txt");
    char line[128];
    std::snprintf(line, sizeof line, "    复合地基承载力特征值fspk：\t\t%10.1f(kPa)\n", m.GetCompositeBearing(item.m_Foundation.m_fD, 0));
    EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_TRUE(text.find("    pk <= fz") != std::string::npos || text.find("    pk > fz") != std::string::npos);
    for (const char* gone : {"按桩基础验算桩端以下软弱下卧层承载力", "σz + γm·z", "桩群外缘矩形长度A0", "条形基础按每延米计算"})
      EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  }
}

TEST(Book, VerdictLinesTakeTheirColours) {
  suite_test::TempDir dir("grout_book");
  CTreatItem item;
  item.m_nMethod = 3;
  item.m_Foundation.m_nPressureMode = 1;
  struct Case {
    float pk, pkmax;
    const char* first;
    const char* second;
  } cases[] = {{0, 0, "    pk <= fz, 满足！", "    pkmax <= 1.2*fz, 满足！"}, {0, 1000, "    pk <= fz，满足！", "    pkmax > 1.2*fz，不满足！"}};
  for (const Case& c : cases) {
    item.m_Foundation.m_fP = 100.0f;
    item.m_Foundation.m_fPmax = c.pkmax > 0 ? c.pkmax : 100.0f;
    const std::string text = TextBook(item, dir.Folder() + "book.txt");
    EXPECT_NE(text.find(c.first), std::string::npos);
    EXPECT_NE(text.find(c.second), std::string::npos);
  }
}

// The item writes its book as the report writer's text under the book's name,
// the sketch and the formulas as blocks the report view puts in place.
TEST(Book, CalculateWritesTheBookForTheReportViewAndOnlyWithAFolder) {
  suite_test::TempDir dir("grout_calc");
  CTreatItem item;
  item.SetFileName("Z1");
  EXPECT_EQ(item.Calculate(""), -2);
  ASSERT_EQ(item.Calculate(dir.Folder().c_str()), 0);
  const std::string book = suite_test::ReadFile(dir.Folder() + "Z1_GQTX_JT.RTF");
  EXPECT_NE(book.find("InsertDxf=Z1_GQTX_JT.DXF"), std::string::npos);
  EXPECT_NE(book.find("InsertBmp="), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir.Folder() + "Z1_GQTX_JT.DXF"));
  EXPECT_FALSE(std::filesystem::exists(dir.Folder() + "Z1_GQTX_JT.txt"));
  // A refused input writes nothing and keeps the book there was.
  item.m_Foundation.m_fD = 0.0f;
  ResetMessages();
  EXPECT_EQ(item.Calculate(dir.Folder().c_str()), -1);
  EXPECT_TRUE(grout_test::LogHas("警告：基础埋深小于0.0!"));
  EXPECT_EQ(suite_test::ReadFile(dir.Folder() + "Z1_GQTX_JT.RTF"), book);
}

// Every formula a book names is a picture the program draws; no drawing of one
// is left in the folder.
TEST(Book, EveryFormulaTheBookNamesIsAPicture) {
  for (int method : {0, 1, 3}) {
    SCOPED_TRACE(method);
    suite_test::TempDir dir("grout_calc");
    CTreatItem item;
    item.m_nMethod = method;
    item.SetFileName("Z1");
    ASSERT_EQ(item.Calculate(dir.Folder().c_str()), 0);
    const std::string book = suite_test::ReadFile(dir.Folder() + "Z1_GQTX_JT.RTF");
    int named = 0;
    for (size_t at = book.find("InsertBmp="); at != std::string::npos; at = book.find("InsertBmp=", at + 1)) {
      const int number = std::atoi(book.c_str() + at + 10);
      CBase_SGT sheet;
      EXPECT_EQ(DrawTreatFormula(sheet, number), 1) << number;
      ++named;
    }
    EXPECT_GE(named, 1);
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
      EXPECT_EQ(e.path().filename().string().find("_GQTX_F"), std::string::npos) << e.path();
  }
  CBase_SGT sheet;
  EXPECT_EQ(DrawTreatFormula(sheet, 999), 0);
}

// The depth-corrected strength bound divides by fspa, the strength bound by
// the development factor: an item with either not positive is refused before
// its book would print an infinite capacity.
TEST(Book, DivisorsOfTheStrengthBoundsAreRefusedAtInput) {
  struct Case {
    int method;
    float fspa, lambda;
    const char* message;
  } cases[] = {{3, 0.0f, 1.0f, "错误：复合地基承载力特征值fspa应大于0！"},
               {6, -1.0f, 1.0f, "错误：复合地基承载力特征值fspa应大于0！"},
               {3, 5.0f, 0.0f, "错误：单桩承载力发挥系数应大于0！"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ResetMessages();
    CTreatItem item;
    item.m_nMethod = c.method;
    auto* cfg = static_cast<CCfgPileMethod*>(item.GetMethod());
    cfg->m_nDepthCorrection = 1;
    cfg->m_fFspa = c.fspa;
    cfg->m_fLambda1 = c.lambda;
    grout_test::Prepare(item);
    EXPECT_EQ(item.CheckInput(), -1);
    EXPECT_TRUE(grout_test::LogHas(c.message));
  }
}

// The calculation takes the layers as the engineer left them. Under two pile
// lengths the short tip splits a layer, and the part below it, where the long
// pile acts alone, has its own composite modulus; no input layer holds that
// value, so a rebuild of the layers at the calculation would give it the
// upper part's.
TEST(Book, CalculationKeepsTheLongPileZonesOwnModulus) {
  suite_test::TempDir dir("grout_calc");
  CTreatItem item;
  item.m_nMethod = 11;
  auto& m = static_cast<CMultiPileMethod&>(*item.GetMethod());
  m.m_nKind1 = m.m_nKind2 = 0;
  m.m_fLength1 = 6.0f;
  m.m_fLength2 = 9.0f;
  m.m_fLength = 9.0f;
  item.SetFileName("Z1");
  grout_test::Prepare(item);
  CTreatSoilLayers& S = item.m_SoilLayers;
  ASSERT_EQ(S.m_nCalcLayers, S.m_nLayers + 1) << "the short tip must split a layer";
  int lower = -1;
  for (int i = 1; i < S.m_nCalcLayers; ++i)
    if (S.m_CalcLayers[i].m_nSource == S.m_CalcLayers[i - 1].m_nSource) lower = i;
  ASSERT_GT(lower, 0);
  S.m_CalcLayers[lower].m_fEsp = 7.654f;
  ASSERT_NE(S.m_Layers[S.m_CalcLayers[lower].m_nSource].m_fEsp, 7.654f);
  ASSERT_EQ(item.Calculate(dir.Folder().c_str()), 0);
  EXPECT_FLOAT_EQ(S.m_CalcLayers[lower].m_fEsp, 7.654f);
  EXPECT_NE(suite_test::ReadFile(dir.Folder() + "Z1_GQTX_JT.RTF").find("7.654"), std::string::npos);
}

// A book that cannot be written is told, and the calculation says it failed.
TEST(Book, UnwritableBookIsToldAndFails) {
  suite_test::TempDir dir("grout_calc");
  const std::string folder = dir.Folder() + "missing/";
  ResetMessages();
  CTreatItem item;
  item.SetFileName("Z1");
  EXPECT_EQ(item.Calculate(folder.c_str()), -2);
  EXPECT_TRUE(grout_test::LogHas("不能写入"));
  EXPECT_EQ(JS_ERROR_CODE, 0);
}


// The pile cost section names every pile kind in both the cost and the labour,
// and prices the pile cushion with its own unit values, as the cushion method does.
TEST(Book, PileCostNamesEachKindAndPricesTheCushionByItsUnits) {
  struct Case {
    int method, type;
    std::vector<std::string> lines;
  } cases[] = {
      {11, 1, {"        桩2的工时：", "        桩1的工时调整系数：", "\n    单个基础的工时计算\n        桩1的工时："}},
      {11, 0, {"        桩2的造价：", "(根/m)\n        桩2的造价：", "(元/m)\n\n    总造价计算(桩)", "        桩2的工时："}},
      {3, 0, {"\n    单位长度条基复合地基的工时计算\n        单桩的工时：", "        单桩的工时调整系数："}},
      {3, 1, {"\n    ***垫层部分***\n\n    单个基础垫层的造价计算\n        单位体积的造价：",
              "\n    垫层总造价计算\n        基础总个数：", "\n    垫层总工时计算\n        基础总个数："}},
  };
  suite_test::TempDir dir("grout_book");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.method) + "/" + std::to_string(c.type));
    ResetMessages();
    CTreatItem item;
    item.m_nMethod = c.method;
    item.m_Foundation.m_nType = c.type;
    item.GetMethod()->m_nCushionThick = 300;
    grout_test::Prepare(item);
    const std::string path = dir.Folder() + "cost.txt";
    FILE* fp = std::fopen(path.c_str(), "wt");
    ASSERT_TRUE(fp);
    ASSERT_EQ(item.WritePileCost(fp), 0);
    std::fclose(fp);
    const std::string text = suite_test::ReadFile(path);
    for (const std::string& line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

}  // namespace
