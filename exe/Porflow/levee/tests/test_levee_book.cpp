// The levee calculation book and drawings: what each calculation target and
// case writes, in order, and how the files of a calculation appear.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "levee/LeveeItem.h"
#include "mfc/encoding.h"
#include "suite/dxf_audit.h"
#include "suite/dxf_texts.h"
#include "suite/test_support.h"

namespace {

namespace fs = std::filesystem;

class LeveeBook : public ::testing::Test {
 protected:
  // The book as UTF-8 text.
  std::string Book(CPorflowData_GongShi& d, int expect = 1) {
    const std::string path = dir.File("book.txt");
    FILE* fp = std::fopen(path.c_str(), "wb");
    EXPECT_NE(fp, nullptr);
    CBase_SGT canvas;
    canvas.New_MemDxf();
    d.SetFileName("&GJQ_0001");
    d.m_strTitle = "堤防";
    EXPECT_EQ(d.WriteJiSuanShu(fp, canvas), expect);
    std::fclose(fp);
    return enc::GbkToUtf8(suite_test::ReadFile(path));
  }
  suite_test::TempDir dir{"levee_book"};
};

// Rows of "%8.3f   %8.3f" between `from` and the next line that is not one.
int RowsAfter(const std::string& text, const std::string& from, std::size_t start = 0) {
  std::size_t at = text.find(from, start);
  if (at == std::string::npos) return -1;
  std::istringstream in(text.substr(at + from.size()));
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    float a = 0, b = 0;
    char rest = 0;
    if (std::sscanf(line.c_str(), "%f %f%c", &a, &b, &rest) < 2) break;
    ++n;
  }
  return n;
}

TEST_F(LeveeBook, TheDefaultItemWritesItsSectionsInOrder) {
  CPorflowData_GongShi d;
  const std::string t = Book(d);
  const std::vector<std::string> order = {
      "-------------------------------------------------------------------\n计算项目: 堤防\n",
      "\n[ 计算条件 ]\n", "土堤顶部宽度b     =    6.000(m)\n", "下游水位h2        =    2.000(m)\n不透水地基\n",
      "InsertDxf=&GJQ_0001_GJQ_JT.DXF", "\n[ 中间计算结果 ]\nL                 =   52.000(m)\n",
      "浸润线计算公式原点=   90.828(m)\n", "注：中间计算结果的含义参见规范E.2.1条。\n",
      "下游出逸点高度h0  =    7.586(m)\n", "单位宽度渗流量q   =    0.449(m3/d.m)\n", "渗出段AB的比降\n",
      "浸没段BC的比降\n", "说明：A点为下游出溢点", "InsertDxf=&GJQ_0001_GJQ_JG.DXF"};
  std::size_t at = 0;
  for (const std::string& s : order) {
    const std::size_t next = t.find(s, at);
    ASSERT_NE(next, std::string::npos) << s;
    at = next + s.size();
  }
  EXPECT_EQ(RowsAfter(t, "\n浸润线计算结果:\n   X(m)       Y(m)\n"), 10);
  EXPECT_EQ(RowsAfter(t, "渗出段AB的比降\n   y(m)       比降\n"), 10);
  EXPECT_EQ(RowsAfter(t, "浸没段BC的比降\n   y(m)       比降\n"), 11);
  // The first printed point is the line at x' = 0.9·(JB − JA) from the exit point.
  EXPECT_NE(t.find("\n  57.683   "), std::string::npos);
  EXPECT_NE(t.find("  90.828      7.586\n"), std::string::npos);
}

struct BookCase {
  const char* name;
  void (*set)(CPorflowData_GongShi&);
  const char* table;  // head of a point table
  int rows;
  const char* line;   // a line the section must hold
};

const BookCase kCases[] = {
    {"dry land side", [](CPorflowData_GongShi& d) { d.m_fXiaYou_H = 0.0f; }, nullptr, 0, "下游坡脚B的比降:                  0.500\n"},
    {"pad", [](CPorflowData_GongShi& d) { d.m_nPaiShui = 1; }, "浸润线计算结果:\n   X(m)       Y(m)\n", 11,
     "h0               =    3.487(m)\n"},
    {"prism", [](CPorflowData_GongShi& d) { d.m_nPaiShui = 2; }, "浸润线计算结果:\n   X(m)       Y(m)\n", 16,
     "注：中间计算结果的含义参见规范E.2.3条。\n"},
    {"core wall, upstream part", [](CPorflowData_GongShi& d) { d.m_nTuDiType = 1; }, "心墙上游土堤段浸润线:\n", 5,
     "心墙渗透系数      =    0.010(m/d)\n"},
    {"core wall, downstream part", [](CPorflowData_GongShi& d) { d.m_nTuDiType = 1; }, "心墙下游土堤段浸润线:\n", 6,
     nullptr},
    {"permeable, no drainage", [](CPorflowData_GongShi& d) { d.m_nDiJiType = 1; }, "\n地基段CD的比降\n   x(m)       比降\n",
     10, "q'                =  0.729"},
    {"two layers, unlimited", [](CPorflowData_GongShi& d) { d.m_nJiSuanMuBiao = 1; }, "BC段\n   X'(m)       水头（m）\n",
     11, "越流系数A        =    0.024\n"},
    {"two layers, limited, stopped",
     [](CPorflowData_GongShi& d) { d.m_nJiSuanMuBiao = 1, d.m_nShuangCengType = 1, d.m_fRuoTouShui_k = 100.0f; },
     nullptr, 0, "计算终止！\n"},
    {"two layers, segments", [](CPorflowData_GongShi& d) { d.m_nJiSuanMuBiao = 1, d.m_nShuangCengType = 2; },
     "    x(m)      水头(m)\n", 11, "   3      3.000    3.000    0.015\n"},
    {"rising water", [](CPorflowData_GongShi& d) { d.m_nJiSuanMuBiao = 2; }, " 时间(天)      距离(m)\n", 11,
     "\n在洪水持续时间10.00(天)内，浸润线峰面距迎水坡脚距离为24.495(m)\n"},
    {"falling water too fast for a line",
     [](CPorflowData_GongShi& d) { d.m_nJiSuanMuBiao = 3, d.m_fShangYou_V = 20.0f; }, nullptr, 0,
     "k/uV = 0.050 <= 0.1\n根据规范E.6.1条，不必进行水位降落时的浸润线计算！\n"},
};

TEST_F(LeveeBook, EachTargetAndCaseWritesItsSection) {
  for (const BookCase& c : kCases) {
    SCOPED_TRACE(c.name);
    CPorflowData_GongShi d;
    c.set(d);
    const std::string t = Book(d);
    if (c.table) {
      EXPECT_EQ(RowsAfter(t, c.table), c.rows);
    }
    if (c.line) {
      EXPECT_NE(t.find(c.line), std::string::npos);
    }
    EXPECT_NE(t.find("InsertDxf=&GJQ_0001_GJQ_JG.DXF"), std::string::npos);
  }
}

TEST_F(LeveeBook, FallingWaterWritesFiveLines) {
  CPorflowData_GongShi d;
  d.m_nJiSuanMuBiao = 3;
  const std::string t = Book(d);
  std::size_t at = 0;
  int lines = 0;
  while ((at = t.find("          X(m)           Y(m)\n", at)) != std::string::npos) {
    EXPECT_EQ(RowsAfter(t, "          X(m)           Y(m)\n", at), 11);
    ++lines, ++at;
  }
  EXPECT_EQ(lines, 5);
  EXPECT_NE(t.find("    1.07         17.246                     13.005\n"), std::string::npos);
}

TEST_F(LeveeBook, ACalculationReplacesItsFilesOnlyWhenItFinishes) {
  CPorflowData_GongShi d;
  ASSERT_EQ(d.Calculate(dir.Folder().c_str(), "&GJQ_0001"), 1);
  const std::vector<std::string> names = {"&GJQ_0001_GJQ_JT.DXF", "&GJQ_0001_GJQ_JG.DXF", "&GJQ_0001_GJQ.RTF"};
  for (const std::string& n : names) {
    ASSERT_TRUE(fs::exists(dir.File(n))) << n;
    if (n.ends_with(".DXF")) {
      const suite_test::DxfAudit a = suite_test::AuditDxf(dir.File(n));
      if (!a.skipped) {
        EXPECT_TRUE(a.Clean()) << a.output;
        EXPECT_GT(a.entities, 20) << n;
      }
    }
  }
  EXPECT_FALSE(fs::exists(dir.File("&GJQ_0001_GJQ_new")));
  const std::string rtf = suite_test::ReadFile(dir.File("&GJQ_0001_GJQ.RTF"));
  EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
  EXPECT_EQ(rtf.find("InsertDxf="), std::string::npos);  // the drawings are in the book

  // A refused calculation leaves the previous set as it was.
  const std::string before = suite_test::ReadFile(dir.File("&GJQ_0001_GJQ_JG.DXF"));
  d.m_fShangYou_H = 25.0f;  // over the 20 m crest
  EXPECT_EQ(d.Calculate(dir.Folder().c_str(), "&GJQ_0001"), 0);
  EXPECT_EQ(suite_test::ReadFile(dir.File("&GJQ_0001_GJQ_JG.DXF")), before);
  EXPECT_FALSE(fs::exists(dir.File("&GJQ_0001_GJQ_new")));

  // Without a work folder nothing is written anywhere.
  CPorflowData_GongShi e;
  EXPECT_EQ(e.Calculate("", "&GJQ_0002"), 0);
  EXPECT_EQ(e.Calculate(nullptr, "&GJQ_0002"), 0);
}

// What the formulas put in place of an unusable input (a tight wall, a dry
// prism level, a strong layer without permeability) is what the book and the
// results show, while the item keeps every input byte the engineer saved.
TEST_F(LeveeBook, StandInsReachTheResultsButNotTheSavedItem) {
  struct Case {
    const char* name;
    std::function<void(CPorflowData_GongShi&)> typed, standIn;
  };
  const std::vector<Case> cases = {
      {"tight core", [](auto& d) { d.m_nTuDiType = 1, d.m_fXinQiang_k = 0.0f; },
       [](auto& d) { d.m_nTuDiType = 1, d.m_fXinQiang_k = 0.001f; }},
      {"dry prism", [](auto& d) { d.m_nDiJiType = 1, d.m_nPaiShui = 2, d.m_fXiaYou_H = 0.000005f; },
       [](auto& d) { d.m_nDiJiType = 1, d.m_nPaiShui = 2, d.m_fXiaYou_H = 0.0f; }},
      {"strong layer without permeability", [](auto& d) { d.m_nJiSuanMuBiao = 1, d.m_fQiangTouShui_k = 0.0f; },
       [](auto& d) { d.m_nJiSuanMuBiao = 1, d.m_fQiangTouShui_k = 0.2f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPorflowData_GongShi d, ref;
    c.typed(d), c.standIn(ref);
    d.SetFileName("&GJQ_0005");
    ASSERT_EQ(d.SaveData(dir.File("typed.dat")), 1);
    const std::string typed = suite_test::ReadFile(dir.File("typed.dat"));
    ASSERT_EQ(ref.Calculate(dir.Folder().c_str(), "&GJQ_0005"), 1);
    ASSERT_EQ(d.Calculate(dir.Folder().c_str(), "&GJQ_0005"), 1);
    ASSERT_EQ(d.SaveData(dir.File("typed.dat")), 1);
    EXPECT_EQ(suite_test::ReadFile(dir.File("typed.dat")), typed);
    EXPECT_EQ(d.m_fXiaYou_h0, ref.m_fXiaYou_h0);
    EXPECT_EQ(d.m_fQ, ref.m_fQ);
    EXPECT_EQ(d.m_fJinRun_B, ref.m_fJinRun_B);
  }
  ClearMessageLog();
}

// The labels under the levee base of the unsteady sketches sit at offsets in
// metres below the base, so they stay clear of the base line and of each
// other at any drawing scale.
TEST_F(LeveeBook, UnsteadyLabelsUnderTheBaseStayClearOfItAndOfEachOther) {
  struct Case {
    int target;
    std::vector<std::string> labels;
  };
  const std::vector<Case> cases = {{2, {"n = 0.300", "Sw = 0.400"}},
                                   {3, {"图中浸润线从上到下分别对应水位降落开始到结束时间(均分五段)."}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    CPorflowData_GongShi d;
    d.m_nJiSuanMuBiao = c.target;
    ASSERT_EQ(d.Calculate(dir.Folder().c_str(), "&GJQ_0003"), 1);
    const suite_test::DrawingTexts drawn = suite_test::ReadDrawingTexts(dir.File("&GJQ_0003_GJQ_JG.DXF"));
    ASSERT_TRUE(drawn.read);
    EXPECT_EQ(suite_test::OverlappingTexts(drawn.texts), std::vector<std::string>{});
    for (const std::string& label : c.labels) {
      const auto t = std::find_if(drawn.texts.begin(), drawn.texts.end(),
                                  [&](const DxfText& x) { return label == x.m_strText.GetString(); });
      ASSERT_NE(t, drawn.texts.end()) << label;
      EXPECT_LT(t->GetBox().bottom, 0.0f) << label << " crosses the base line";
    }
  }
}

// The two-layer head tables measure from points on the base; the sketch shows
// each axis under its letter, without covering the letters or layer labels.
TEST_F(LeveeBook, TwoLayerSketchesShowTheAxesOfTheirHeadTables) {
  struct Case {
    int layers;
    std::vector<std::string> labels;
  };
  const std::vector<Case> cases = {{0, {"B", "C", "D", "x'", "x"}}, {1, {"A", "B", "C", "x", "x'"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layers);
    CPorflowData_GongShi d;
    d.m_nJiSuanMuBiao = 1;
    d.m_nShuangCengType = c.layers;
    ASSERT_EQ(d.Calculate(dir.Folder().c_str(), "&GJQ_0004"), 1);
    const suite_test::DrawingTexts drawn = suite_test::ReadDrawingTexts(dir.File("&GJQ_0004_GJQ_JT.DXF"));
    ASSERT_TRUE(drawn.read);
    std::vector<std::string> under;
    for (const DxfText& t : drawn.texts)
      if (t.GetBox().bottom < 0.0f && t.m_strText.GetLength() <= 2) under.push_back(t.m_strText.GetString());
    EXPECT_EQ(under, c.labels);
    EXPECT_EQ(suite_test::OverlappingTexts(drawn.texts), std::vector<std::string>{});
  }
}

// The sketch as a viewer reads it back from its file.
suite_test::DrawingTexts SketchTexts(CPorflowData_GongShi& d, const std::string& path) {
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas.Write_Tables();
  EXPECT_EQ(d.DrawSketch(canvas), 1);
  EXPECT_NE(canvas.Write_MemDxf_To_File(path.c_str()), 0);
  return suite_test::ReadDrawingTexts(path);
}

const DxfText* FindText(const suite_test::DrawingTexts& drawn, const std::string& text) {
  for (const DxfText& t : drawn.texts)
    if (text == t.m_strText.GetString()) return &t;
  return nullptr;
}

// The upstream level marks stand a fixed distance in metres left of the
// water-side toe, so they move with the section's scale like the rest of it.
TEST_F(LeveeBook, UpstreamLevelMarksStandInMetresLeftOfTheToe) {
  struct Case {
    int target;
    float b;
    std::vector<std::string> values;
  };
  const std::vector<Case> cases = {{0, 6.0f, {"18.000"}}, {3, 6.0f, {"18.000", "5.000"}}, {0, 40.0f, {"18.000"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target << " b=" << c.b);
    CPorflowData_GongShi d;
    d.m_nJiSuanMuBiao = c.target;
    d.m_fTuDi_b = c.b;
    d.m_fShangYou_Hmin = 5.0f;
    const suite_test::DrawingTexts drawn = SketchTexts(d, dir.File("marks.dxf"));
    ASSERT_TRUE(drawn.read);
    const float S = d.m_fTuSize, s = d.m_fTuBiLi;
    for (const std::string& v : c.values) {
      const DxfText* t = FindText(drawn, v);
      ASSERT_NE(t, nullptr) << v;
      EXPECT_NEAR(t->m_fX, -S / 60.0f * s - S / 75.0f, 0.01f) << v;
    }
  }
}

// A slope of 0 read from a file has no direction: the sketch says so and
// labels and dimensions it as 1:1, leaving the stored slope as it was.
TEST_F(LeveeBook, AFlatSlopeIsReportedAndLabelledAsOneToOne) {
  struct Case {
    float m1, m2;
    std::vector<std::string> said;
    std::string label;
    float angle;
  };
  const std::vector<Case> cases = {
      {0.0f, 2.0f, {"画简图时上下游坡率为零！"}, "1:1.0", 45.0f},
      {3.0f, 0.0f, {"下游坡率为零！"}, "1:1.0", -45.0f},
      {-2.0f, 2.0f, {}, "1:-2.0", -26.565f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m1 << " " << c.m2);
    CPorflowData_GongShi d;
    d.m_fShangYou_m = c.m1;
    d.m_fXiaYou_m = c.m2;
    ClearMessageLog();
    const suite_test::DrawingTexts drawn = SketchTexts(d, dir.File("flat.dxf"));
    ASSERT_TRUE(drawn.read);
    std::vector<std::string> said;
    for (const JsMessage& m : MessageLog()) said.push_back(m.text.GetString());
    EXPECT_EQ(said, c.said);
    const DxfText* t = FindText(drawn, c.label);
    ASSERT_NE(t, nullptr) << c.label;
    EXPECT_NEAR(t->m_fAngle, c.angle, 0.01f);
    EXPECT_EQ(d.m_fShangYou_m, c.m1);
    EXPECT_EQ(d.m_fXiaYou_m, c.m2);
  }
}

}  // namespace
