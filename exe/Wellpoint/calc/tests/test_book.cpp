// The calculation book and its drawings, through the calculate command's run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "suite/dxf_audit.h"
#include "suite/dxf_texts.h"
#include "suite/test_support.h"
#include "wellpoint/ContourMap.h"
#include "wellpoint/DewaterCalc.h"
#include "wellpoint/DewaterRun.h"

using namespace wellpoint;
namespace fs = std::filesystem;
using suite_test::ReadFile;
using suite_test::TempDir;

namespace {

CDewaterItem Named(CDewaterItem item = CDewaterItem()) {
  item.m_strName = "例题";
  item.SetFileName("&WLQ_0001");
  return item;
}

std::string Book(const CDewaterItem& item, const TempDir& dir) {
  return enc::GbkToUtf8(ReadFile(ReportPath(item, dir.Folder())));
}

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (Has(m.text.GetString(), text)) return true;
  return false;
}

// A smaller grid keeps the run short; the formulas do not care.
CDewaterItem Small(CDewaterItem item = CDewaterItem()) {
  item.m_nGridX = 10;
  item.m_nGridY = 6;
  return Named(item);
}

}  // namespace

TEST(Book, DefaultItemWritesItsNumbersAndAllEightDrawings) {
  TempDir dir;
  JS_ERROR_CODE = 0;
  const CDewaterItem item = Named();
  ASSERT_EQ(RunDewaterCalculation(item, dir.Folder()), RunStatus::Done);
  const std::string book = Book(item, dir);
  for (const char* part : {"依据标准:", "《建筑基坑规程》(2012)", "R = 288.167(m)", "r0 = 16.926(m)",
                           "基坑涌水量 = 1785.4", "需要降水井的数量 = 40",
                           "单井过滤器进水长度 = 6.41",
                           "4.各点降深与地表沉降计算:", "5.建筑物各角点降深与沉降计算:", "建筑各角点之间最大倾斜率",
                           "6.观察剖面上各点降深与沉降计算:", "观察剖面上,建筑物埋深平面"})
    EXPECT_TRUE(Has(book, part)) << part << "\n" << book;
  EXPECT_FALSE(Has(book, "nan")) << book;
  EXPECT_FALSE(Has(book, "inf")) << book;
  EXPECT_FALSE(Has(book, "基底突涌验算")) << "phreatic water has no heave section";
  for (int i = 0; i < 8; ++i) {
    const std::string dxf = dir.Folder() + item.GetDxfFileName(i).GetString();
    ASSERT_TRUE(fs::exists(dxf)) << dxf;
    const suite_test::DxfAudit audit = suite_test::AuditDxf(dxf);
    if (audit.skipped) continue;
    EXPECT_TRUE(audit.Clean()) << dxf << "\n" << audit.output;
    EXPECT_GT(audit.entities, 0) << dxf;
  }
  // Nothing but the item's own results and the run's two grid files is left in the folder.
  int files = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(dir.Path())) {
    const std::string name = e.path().filename().string();
    if (name == "temp1.dat" || name == "temp2.dat") continue;
    ++files;
    EXPECT_EQ(name.rfind("&WLQ_0001_WLQ", 0), 0u) << e.path();
  }
  EXPECT_EQ(files, 9);
}

// Two programs may calculate at once: each run's grid files stay in its own
// folder, and its contours are drawn from what it wrote there.
TEST(Book, GridFilesAreTheRunsOwnAndTheContoursReadThem) {
  TempDir cwd, work;
  const fs::path old = fs::current_path();
  fs::current_path(cwd.Path());
  const std::string planted = "1,0\n0,0,99\n";
  suite_test::WriteFile(cwd.File("temp1.dat"), planted);
  JS_ERROR_CODE = 0;
  const CDewaterItem item = Small();
  const RunStatus status = RunDewaterCalculation(item, work.Folder());
  fs::current_path(old);
  ASSERT_EQ(status, RunStatus::Done);
  EXPECT_EQ(ReadFile(cwd.File("temp1.dat")), planted) << "another folder's grid is left alone";
  // Header, 11 × 7 node lines, two triangle lines per cell, in the run's folder.
  for (const char* name : {"temp1.dat", "temp2.dat"}) {
    SCOPED_TRACE(name);
    const std::string text = ReadFile(work.File(name));
    ASSERT_EQ(text.substr(0, 7), "77,120\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 77 + 120);
    EXPECT_TRUE(Has(text, "\n0.000000,0.000000,")) << "first node at the range's lower-left corner";
    EXPECT_TRUE(Has(text, "\n1,12,2\n2,12,13\n2,14,3\n2,13,14\n")) << "the diagonal alternates from cell to cell";
  }
  // The drawdown contours come from that file: its levels lie within the run's range.
  CDewaterCalc calc;
  TempDir out;
  calc.m_strOutDir = out.Folder();
  FILE* fp = std::tmpfile();
  ASSERT_EQ(calc.Calculate(&item, fp), 1);
  std::fclose(fp);
  EXPECT_TRUE(fs::exists(out.File("temp1.dat")));
  CContourMap map(out.File("temp1.dat").c_str(), nullptr);
  EXPECT_EQ(map.m_Field.NodeCount(), 11 * 7);
  map.FindRange();
  const std::vector<float>& s = calc.m_DrawdownField.value;
  EXPECT_NEAR(map.m_fMaxV, *std::max_element(s.begin(), s.end()), 1e-6);
  // Drawdown levels are labelled at 1000·(range sum)/50, settlement levels at the map's own 1000.
  const float h = 1000 * ((item.m_fXMax - item.m_fXMin) + (item.m_fYMax - item.m_fYMin)) / 50;
  struct Case {
    int entry;
    float height;
  } cases[] = {{4, h}, {5, 1000}};
  for (const Case& c : cases) {
    const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(out.Folder() + item.GetDxfFileName(c.entry).GetString());
    ASSERT_TRUE(d.read) << c.entry;
    int labels = 0;
    for (const DxfText& t : d.texts)
      if (std::isdigit(static_cast<unsigned char>(t.m_strText.GetString()[0])) || t.m_strText.GetString()[0] == '-') {
        ++labels;
        EXPECT_FLOAT_EQ(t.m_fHeight, c.height) << c.entry << " " << t.m_strText.GetString();
      }
    EXPECT_GT(labels, 0) << c.entry;
  }
}

// The count is 1.1·Q/q rounded up, never below one well, and the book goes
// straight on to the filter length after it: the wells the item has are the
// engineer's to weigh.
TEST(Book, WellCountIsRoundedUpAndTheFilterSectionFollows) {
  struct Case {
    float qWell;  // m3/d of one well
    int count;
  };
  const Case cases[] = {{50.0f, 40}, {500.0f, 4}, {2000.0f, 1}, {1.0e6f, 1}};
  for (const Case& c : cases) {
    TempDir dir;
    JS_ERROR_CODE = 0;
    CDewaterItem item = Small();
    item.m_fQWell = c.qWell;
    ASSERT_EQ(RunDewaterCalculation(item, dir.Folder()), RunStatus::Done) << c.qWell;
    const std::string book = Book(item, dir);
    char line[160];
    std::snprintf(line, sizeof line, "单井出水量按%.3f(m3/d)计算，需要降水井的数量 = %d\n\n3.单井过滤器进水长度计算:\n",
                  c.qWell, c.count);
    EXPECT_TRUE(Has(book, line)) << c.qWell << "\n" << book;
    EXPECT_FALSE(Has(book, "布置的降水井数")) << c.qWell;
  }
}

// Values the formulas would divide by or take the logarithm of are refused
// before the book's results begin.
TEST(Book, InputCheckRefusesDivisionsByZero) {
  struct Case {
    const char* name;
    void (*spoil)(CDewaterItem&);
    const char* message;
  } cases[] = {
      {"no wells", [](CDewaterItem& i) { i.m_nWells = 0; }, "降水井点数=0"},
      {"no yield", [](CDewaterItem& i) { i.m_fQWell = 0; }, "单井出水量q=0.000"},
      {"no permeability", [](CDewaterItem& i) { i.m_fK = 0; }, "渗透系数k=0.000"},
      {"flat pit", [](CDewaterItem& i) { i.m_nPitPoints = 2; }, "基坑轮廓线围成的面积为0"},
      {"confined without thickness",
       [](CDewaterItem& i) {
         i.m_nWaterType = kConfined;
         i.m_fM = 0;
       },
       "含水层厚度M=0.000"},
      {"no grid", [](CDewaterItem& i) { i.m_nGridX = 0; }, "分格数(0,30)"},
      {"no modulus", [](CDewaterItem& i) { i.m_Layers[0].fEs = 0; }, "压缩模量Es=0.000"},
  };
  for (const Case& c : cases) {
    CDewaterItem item;
    c.spoil(item);
    ClearMessageLog();
    JS_ERROR_CODE = 0;
    CDewaterCalc calc;
    TempDir out;
    calc.m_strOutDir = out.Folder();
    FILE* fp = std::tmpfile();
    EXPECT_EQ(calc.Calculate(&item, fp), 0) << c.name;
    std::rewind(fp);
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, fp)) text += buf;
    std::fclose(fp);
    EXPECT_TRUE(LogHas(c.message)) << c.name;
    EXPECT_TRUE(Has(text, "依据标准:")) << c.name;
    EXPECT_FALSE(Has(text, "[计算结果]")) << c.name;
  }
}

TEST(Book, HeaveSectionWheneverCheckedForWaterWithAConfinedHead) {
  struct Case {
    int code, water, checked;
    bool section;
    const char* factorLine;  // the code's own parameter lines, or none
  } cases[] = {
      {3, kConfined, 1, true, "突涌稳定安全系数:   1.100"}, {2, kConfined, 1, true, "       安全系数:   1.100"},
      {3, kConfined, 0, false, nullptr},  {0, kConfined, 1, true, nullptr},
      {1, kConfined, 1, true, nullptr},   {3, kPhreatic, 1, false, nullptr},
  };
  for (const Case& c : cases) {
    CDewaterItem item = Small();
    item.m_nGuiFan = c.code;
    item.m_nWaterType = c.water;
    item.m_bHeaveCheck = c.checked;
    item.ApplyModelRules();
    TempDir dir;
    JS_ERROR_CODE = 0;
    ASSERT_EQ(RunDewaterCalculation(item, dir.Folder()), RunStatus::Done) << c.code;
    const std::string book = Book(item, dir);
    SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.water) + " " + std::to_string(c.checked));
    EXPECT_EQ(Has(book, "基底突涌验算结果"), c.section);
    if (!c.section) continue;
    EXPECT_TRUE(Has(book, "       土重度  :   ")) << book;
    EXPECT_EQ(Has(book, "安全系数:   "), c.factorLine != nullptr) << book;
    if (c.factorLine) {
      EXPECT_TRUE(Has(book, c.factorLine)) << book;
    }
    EXPECT_TRUE(Has(book, "抗突涌满足!") || Has(book, "抗突涌不满足!")) << book;
    if (c.code >= 2) {
      EXPECT_TRUE(Has(book, "抗突涌满足!")) << book;
      EXPECT_TRUE(Has(book, c.code == 3 ? "Kb = 1.100 < Dγ/hwγw = 1.121" : "hp = 4.900(m) > kHγw /γ= 4.809(m)"))
          << book;
    }
  }
}

TEST(Book, AModelWithoutFormulaIsRefusedAndWritesNothing) {
  TempDir dir;
  CDewaterItem item = Named();
  item.m_nGuiFan = 0;
  item.m_nWellType = 0;
  item.m_nBoundary = 2;  // phreatic, partial wells, two water bodies
  ClearMessageLog();
  EXPECT_EQ(RunDewaterCalculation(item, dir.Folder()), RunStatus::NoModel);
  EXPECT_TRUE(LogHas("规范无此模型 !"));
  EXPECT_TRUE(fs::is_empty(dir.Path()));
  EXPECT_EQ(RunDewaterCalculation(Named(), ""), RunStatus::NoWorkFolder);
}

TEST(Book, AFailedCheckLeavesTheHeadAndTheSketchesAndRemovesNoOtherFile) {
  TempDir dir;
  CDewaterItem item = Small();
  suite_test::WriteFile(dir.Folder() + item.GetDxfFileName(4).GetString(), "old contours");
  item.m_fSd = 20;  // deeper than the head
  JS_ERROR_CODE = 0;
  EXPECT_EQ(RunDewaterCalculation(item, dir.Folder()), RunStatus::CheckFailed);
  const std::string book = Book(item, dir);
  EXPECT_TRUE(Has(book, "依据标准:"));
  EXPECT_FALSE(Has(book, "[计算结果]"));
  EXPECT_TRUE(fs::exists(dir.Folder() + item.GetDxfFileName(0).GetString()));
  EXPECT_TRUE(fs::exists(dir.Folder() + item.GetDxfFileName(1).GetString()));
  // The window runs it in a staging folder, whose set replaces the previous
  // one only when complete: the run itself removes nothing.
  EXPECT_EQ(suite_test::ReadFile(dir.Folder() + item.GetDxfFileName(4).GetString()), "old contours");
}

// A book that cannot be created is said, not skipped without a word.
TEST(Book, ABookThatCannotBeWrittenIsSaid) {
  TempDir dir;
  CDewaterItem item = Small();
  // A folder (not empty) stands where the book would go.
  const std::string book = ReportPath(item, dir.Folder());
  fs::create_directories(book);
  suite_test::WriteFile(book + "/keep", "x");
  ClearMessageLog();
  JS_ERROR_CODE = 0;
  EXPECT_EQ(RunDewaterCalculation(item, dir.Folder()), RunStatus::ReportNotOpened);
  EXPECT_TRUE(LogHas("计算书文件打不开") || LogHas("计算书文件写不出"));
}

TEST(Book, SectionSamplesAtLeastTwentyOneAndAtMostOneHundredAndOnePoints) {
  struct Case {
    float length;
    size_t points;
  } cases[] = {{8, 21}, {30, 61}, {80, 101}};
  for (const Case& c : cases) {
    CDewaterItem item = Small();
    item.m_fSectX1 = 0;
    item.m_fSectX2 = c.length;
    CDewaterCalc calc;
    calc.CopyFromItem(&item);
    calc.CalcRadius(nullptr);
    ASSERT_EQ(calc.SectionByWells(nullptr, nullptr), 1);
    EXPECT_EQ(calc.m_SectDist.size(), c.points) << c.length;
    EXPECT_NEAR(calc.m_SectDist.back(), c.length, 1e-3) << "the axis spans the section exactly";
  }
}

// A section beyond the wells' reach has no drawdown and no settlement: each
// diagram's value axis spans just that one value.
TEST(Book, AFlatSectionCurveKeepsItsOneValueOnTheAxis) {
  CDewaterItem item = Small();
  item.m_nDrawdownFormula = 1;
  item.m_fSectX1 = 20000;
  item.m_fSectY1 = 20000;
  item.m_fSectX2 = 20100;
  item.m_fSectY2 = 20000;
  CDewaterCalc calc;
  TempDir out;
  calc.m_strOutDir = out.Folder();
  JS_ERROR_CODE = 0;
  FILE* fp = std::tmpfile();
  ASSERT_EQ(calc.Calculate(&item, fp), 1);
  std::fclose(fp);
  ASSERT_EQ(calc.m_fSMax, 0.0f);
  const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(out.Folder() + item.GetDxfFileName(7).GetString());
  ASSERT_TRUE(d.read);
  int numbers = 0;
  for (const DxfText& t : d.texts) {
    const std::string text = t.m_strText.GetString();
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end) continue;
    ++numbers;
    // The distance ticks 0, 10, ... 100 and the value 0.
    EXPECT_EQ(std::fmod(v, 10.0), 0.0) << text;
  }
  EXPECT_GE(numbers, 3 * (11 + 7));
}

TEST(Book, OneBuildingPointHasNoTilt) {
  CDewaterItem item = Small();
  item.m_nBuildingPoints = 1;
  CDewaterCalc calc;
  calc.CopyFromItem(&item);
  calc.CalcRadius(nullptr);
  FILE* fp = std::tmpfile();
  ASSERT_EQ(calc.CornersByWells(fp, nullptr), 1);
  std::rewind(fp);
  std::string text;
  char buf[512];
  while (std::fgets(buf, sizeof buf, fp)) text += buf;
  std::fclose(fp);
  EXPECT_TRUE(Has(text, "最大倾斜率 = 千分之 0.000")) << text;
}

TEST(Drawings, SketchWidthAndValueColours) {
  CDewaterItem item;  // S 5, dw 1: a 4.5 m pit in a sketch 30 m wide
  CBase_SGT cv;
  CDewaterCalc::StartDrawing(cv);
  item.DrawSketch(&cv);
  const CFRect r = cv.GetFRect();
  EXPECT_FLOAT_EQ(r.left, -15000);
  EXPECT_FLOAT_EQ(r.right, 15000);

  CBase_SGT labels;
  CDewaterCalc::StartDrawing(labels);
  labels.Draw_Text(0, 0, 1, 0, "1.0");
  labels.Draw_Text(0, 0, 1, 0, "3.0");
  labels.Draw_Text(0, 0, 1, 0, "2.0");
  CDewaterCalc::ColourValueLabels(&labels);
  std::vector<int> colours;
  for (DxfEntity* e = labels.m_pHead; e; e = e->m_pNext) colours.push_back(e->m_nColor);
  EXPECT_EQ(colours, (std::vector<int>{10, 200, 100}));
}

// A level line stops at the pit wall while it lies within the pit's depth,
// the ground and the bottom included; above or below it runs to the centre.
TEST(Drawings, LevelLinesMeetTheWallWithinThePitDepth) {
  const CDewaterItem item;
  struct Case {
    float level, rightEnd;  // m, mm
  } cases[] = {{-0.5f, 0}, {0, 5000}, {2, 4500}, {4.5f, 3875}, {6, 0}};
  for (const Case& c : cases) {
    CBase_SGT cv;
    CDewaterCalc::StartDrawing(cv);
    item.DrawLevelLine(&cv, 10, 4.5f, 0.25f, c.level, 1, 1);
    int lines = 0;
    for (DxfEntity* e = cv.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<DxfLine*>(e);
      ++lines;
      EXPECT_FLOAT_EQ(l->m_fX1, 15000) << c.level;
      EXPECT_FLOAT_EQ(l->m_fX2, c.rightEnd) << c.level;
      EXPECT_FLOAT_EQ(l->m_fY2, -1000 * c.level) << c.level;
    }
    EXPECT_EQ(lines, 1) << c.level;
  }
}

// The drawdown section follows the formula the item asks for, by code.
TEST(Book, DrawdownSectionNamesItsFormulaAndTheBeijingUnsteadyCaseTakesTheGivenInflow) {
  struct Case {
    int code, flow, formula;
    const char* line;
  } cases[] = {
      {0, 0, 0, "降深按《建筑基坑规程》(99)8.3.7计算"},
      {1, 0, 0, "降深按《黄土基坑规程》(2009)9.2.7计算"},
      {0, 0, 1, "降深按《基坑工程手册》计算"},
      {3, 0, 1, "降深按《建筑基坑规程》(2012)计算"},
      {2, 1, 0, "降深按《北京基坑规程》(2007)7.3.6计算"},
  };
  for (const Case& c : cases) {
    CDewaterItem item = Small();
    item.m_nGuiFan = c.code;
    item.m_nFlow = c.flow;
    item.m_nDrawdownFormula = c.formula;
    item.m_fQTotal = 1234.5f;
    item.m_nSettleMethod = 0;  // keeps the run short
    TempDir dir;
    JS_ERROR_CODE = 0;
    ASSERT_EQ(RunDewaterCalculation(item, dir.Folder()), RunStatus::Done) << c.line;
    const std::string book = Book(item, dir);
    EXPECT_TRUE(Has(book, c.line)) << c.line << "\n" << book;
    EXPECT_TRUE(Has(book, "在指定范围内: 最小降深=")) << c.line;
    EXPECT_TRUE(fs::exists(dir.Folder() + item.GetDxfFileName(4).GetString())) << "contours of " << c.line;
    if (c.code == 2) {
      EXPECT_TRUE(Has(book, "基坑涌水量实际采用值 = 1234.500(m3/d)")) << book;
      EXPECT_TRUE(Has(book, "总涌水量(1234.500(m3/d))")) << book;
    }
  }
}
