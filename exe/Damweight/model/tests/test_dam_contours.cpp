// The stress contour drawings: the stress file read back with its counts
// checked, the grid's triangulation, and the drawings and field data written.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "dam_data.h"
#include "dam_test_support.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"
#include "suite/dxf_audit.h"
#include "suite/book_text.h"
#include "suite/dxf_texts.h"
#include "suite/test_support.h"

namespace {
struct WorkRun {
  suite_test::TempDir dir{"damweight_contours"};
  CString held = G_strWorkPath;
  MessageBoxHandler previous;
  std::vector<std::string> boxes;
  WorkRun() {
    G_strWorkPath = dir.Folder().c_str();
    previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      boxes.push_back(text.GetString());
      return IDOK;
    });
  }
  ~WorkRun() {
    G_strWorkPath = held;
    SetMessageBoxHandler(previous);
  }
};

// The default dam with only the first and fourth combinations selected for stresses.
void SelectTwo(CDamData& d) {
  for (size_t c = 0; c < d.m_arrCombinations.size(); ++c) d.m_arrCombinations[c].m_nCheck[8] = c == 0 || c == 3;
}

double Area(const CChang& f, const CChangTri& t) {
  const CChangNode& a = f.m_aNode[static_cast<size_t>(t.n[0] - 1)];
  const CChangNode& b = f.m_aNode[static_cast<size_t>(t.n[1] - 1)];
  const CChangNode& c = f.m_aNode[static_cast<size_t>(t.n[2] - 1)];
  return 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

CDamData::StressField::Section Row(float y, std::initializer_list<float> xs) {
  CDamData::StressField::Section s;
  for (float x : xs) {
    s.x.push_back(x);
    s.y.push_back(y);
    for (auto& v : s.v) v.push_back(x);
  }
  return s;
}
}  // namespace

// A strip between sections of p and q points takes p + q − 2 triangles that
// cover it without overlap, whichever section starts further upstream.
TEST(DamContours, TriangulationCoversEachStripOnce) {
  struct Case {
    const char* name;
    std::initializer_list<float> upper, lower;
    double area;
  } cases[] = {
      {"equal counts", {0, 1, 2}, {0, 1, 2}, 2.0},
      {"lower starts upstream", {2, 3, 4}, {0, 1, 2, 3, 4}, 3.0},  // a fan from the upper first point
      {"lower has fewer points", {0, 1, 2, 3}, {0, 3}, 3.0},
      {"lower starts downstream", {0, 1, 2}, {1, 2}, 1.5},
      {"upper is a single point", {0}, {-1, 0, 1, 2}, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDamData::StressField s;
    s.sections = {Row(1, c.upper), Row(0, c.lower)};
    CChang f;
    CDamData::TriangulateStressField(s, f);
    const int p = static_cast<int>(c.upper.size()), q = static_cast<int>(c.lower.size());
    EXPECT_EQ(static_cast<int>(f.m_aNode.size()), p + q);
    EXPECT_EQ(static_cast<int>(f.m_aTri.size()), p + q - 2);
    double total = 0;
    for (const CChangTri& t : f.m_aTri) {
      for (int n : t.n) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, p + q);
      }
      const double a = std::fabs(Area(f, t));
      total += a;
    }
    EXPECT_NEAR(total, c.area, 1e-6);
  }
}

TEST(DamContours, DrawingsAndFieldsOfTheSelectedCombinations) {
  WorkRun run;
  CDamItem item;
  SelectTwo(item.m_ElectricData);
  item.SetFileName("坝D");
  ASSERT_EQ(dam_test::CalculateAsTheCommand(item.m_ElectricData), 1);
  std::vector<CDamData::StressField> fields;
  std::string error;
  ASSERT_EQ(item.m_ElectricData.ReadStressFile(fields, error), 1) << error;
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[1].name, item.m_ElectricData.m_arrCombinations[3].m_szName);
  for (int j = 0; j < 2; ++j) {
    SCOPED_TRACE(j);
    const std::string stem = std::string("坝D_0") + char('1' + j);
    int points = 0, triangles = 0;
    const auto& secs = fields[static_cast<size_t>(j)].sections;
    for (size_t h = 0; h < secs.size(); ++h) {
      points += static_cast<int>(secs[h].x.size());
      if (h > 0) triangles += static_cast<int>(secs[h].x.size() + secs[h - 1].x.size()) - 2;
    }
    CChang f;
    ASSERT_EQ(f.LoadData(run.dir.File(stem + ".CST").c_str()), 1);
    EXPECT_EQ(static_cast<int>(f.m_aNode.size()), 3 * points);  // σx, σy and τ meshes
    EXPECT_EQ(static_cast<int>(f.m_aTri.size()), 3 * triangles);
    // the σx mesh covers the dam between the top and the bottom grid section
    double area = 0;
    for (int t = 0; t < triangles; ++t) area += std::fabs(Area(f, f.m_aTri[static_cast<size_t>(t)]));
    const auto& top = secs.front();
    const auto& bottom = secs.back();
    EXPECT_NEAR(bottom.y[0], 50.0, 1e-3);
    double expected = 0;  // trapezoids between the face points of consecutive sections
    for (size_t h = 1; h < secs.size(); ++h)
      expected += 0.5 * ((secs[h - 1].x.back() - secs[h - 1].x.front()) + (secs[h].x.back() - secs[h].x.front())) *
                  (secs[h - 1].y[0] - secs[h].y[0]);
    EXPECT_NEAR(area, expected, expected * 1e-4);
    EXPECT_GT(top.y[0], bottom.y[0]);
    // the second mesh shows σy, the third τ, of the same points
    const size_t N = static_cast<size_t>(points);
    const float Bw = bottom.x.back() - bottom.x.front();
    EXPECT_NEAR(f.m_aNode[N].x, f.m_aNode[0].x + 1.2f * Bw, 1e-3);
    EXPECT_NEAR(f.m_aNode[N].y, f.m_aNode[0].y + 1.2f * 70.0f, 1e-3);
    EXPECT_NEAR(f.m_aNode[2 * N].y, f.m_aNode[0].y, 1e-3);
    const suite_test::DxfAudit audit = suite_test::AuditDxf(run.dir.File(stem + ".DXF"));
    if (!audit.skipped) {
      EXPECT_TRUE(audit.Clean()) << audit.output;
      EXPECT_GT(audit.entities, 3 * triangles);  // the mesh lines at least
    }
    // Every node of the three meshes shows its value (kPa, one decimal) at
    // the node, in node order.
    const suite_test::DrawingTexts texts = suite_test::ReadDrawingTexts(run.dir.File(stem + ".DXF"));
    ASSERT_TRUE(texts.read);
    suite_test::Screenshot(run.dir.File(stem + ".DXF"), stem);
    const float height = std::min(0.2f * item.m_ElectricData.m_fGridHeight, 2.0f) * 1000;
    std::vector<const DxfText*> values;
    for (const DxfText& t : texts.texts)
      if (std::fabs(t.m_fHeight - height) < 1e-2f) values.push_back(&t);
    ASSERT_EQ(values.size(), f.m_aNode.size());
    for (size_t i = 0; i < values.size(); ++i) {
      const CChangNode& n = f.m_aNode[i];
      // The field data keeps six decimals, the sheet one.
      const std::string shown = values[i]->m_strText.GetString();
      const size_t dot = shown.find('.');
      ASSERT_NE(dot, std::string::npos) << shown;
      EXPECT_EQ(shown.size() - dot - 1, 1u) << shown;
      EXPECT_NEAR(std::stod(shown), n.v[0], 0.0501) << "node " << i + 1;
      EXPECT_NEAR(values[i]->m_fX, n.x * 1000, 1) << "node " << i + 1;
      EXPECT_NEAR(values[i]->m_fY, n.y * 1000, 1) << "node " << i + 1;
    }
    EXPECT_TRUE(suite_test::NoisyNumbers(texts).empty()) << suite_test::NoisyNumbers(texts).front();
  }
  EXPECT_TRUE(suite_test::ReadFile(run.dir.File("坝D_03.DXF")).empty());
}

// A stress file whose counts disagree with the selection or with its own
// lines draws nothing.
TEST(DamContours, DamagedOrForeignStressFilesDrawNothing) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"more combinations than selected", "       3\n"},
      {"no combination", "       0\n"},
      {"foreign text", "<html>\n"},
      {"sections beyond any grid", "       2\n100000,20,20,A\n"},
      {"a point line missing", "       2\n   1,  20.000,  20.000,A\n0,3\n100,0,1,1,1,1,1,0\n100,1,1,1,1,1,1,0\n"},
      {"a cut point line", "       2\n   1,  20.000,  20.000,A\n0,2\n100,0,1,1,1,1,1,0\n100,1,1\n"},
      {"a section without points", "       2\n   1,  20.000,  20.000,A\n0,0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkRun run;
    CDamItem item;
    SelectTwo(item.m_ElectricData);
    item.SetFileName("坝E");
    suite_test::WriteFile(run.dir.File("坝E_ylyt.txt"), c.text);
    std::vector<CDamData::StressField> fields;
    std::string error;
    EXPECT_EQ(item.m_ElectricData.ReadStressFile(fields, error), 0);
    EXPECT_FALSE(error.empty());
    item.m_ElectricData.DrawStressContours();
    EXPECT_TRUE(suite_test::ReadFile(run.dir.File("坝E_01.DXF")).empty());
    EXPECT_TRUE(suite_test::ReadFile(run.dir.File("坝E_01.CST")).empty());
  }
}

// A dam whose crest has no width starts its grid with a one-point section at the
// crest: its drawings are made like any other, the crest point fanning over the
// section below.
TEST(DamContours, APointedCrestStillGetsItsDrawings) {
  WorkRun run;
  CDamItem item;
  CDamData& d = item.m_ElectricData;
  for (size_t c = 0; c < d.m_arrCombinations.size(); ++c) d.m_arrCombinations[c].m_nCheck[8] = c == 0;
  d.m_fCrestWidth = 0;
  item.SetFileName("坝P");
  ASSERT_EQ(dam_test::CalculateAsTheCommand(d), 1);
  std::vector<CDamData::StressField> fields;
  std::string error;
  ASSERT_EQ(d.ReadStressFile(fields, error), 1) << error;
  ASSERT_EQ(fields.size(), 1u);
  ASSERT_FALSE(fields[0].sections.empty());
  EXPECT_EQ(fields[0].sections.front().x.size(), 1u);
  CChang f;
  ASSERT_EQ(f.LoadData(run.dir.File("坝P_01.CST").c_str()), 1);
  int points = 0, triangles = 0;
  const auto& secs = fields[0].sections;
  for (size_t h = 0; h < secs.size(); ++h) {
    points += static_cast<int>(secs[h].x.size());
    if (h > 0) triangles += static_cast<int>(secs[h].x.size() + secs[h - 1].x.size()) - 2;
  }
  EXPECT_EQ(static_cast<int>(f.m_aNode.size()), 3 * points);
  EXPECT_EQ(static_cast<int>(f.m_aTri.size()), 3 * triangles);
  EXPECT_FALSE(suite_test::ReadFile(run.dir.File("坝P_01.DXF")).empty());
}

TEST(DamContours, NothingSelectedReadsNoOldFile) {
  WorkRun run;
  CDamItem item;
  for (auto& c : item.m_ElectricData.m_arrCombinations) c.m_nCheck[8] = 0;
  item.SetFileName("坝F");
  suite_test::WriteFile(run.dir.File("坝F_ylyt.txt"),
                        "       1\n   1,  20.000,  20.000,A\n0,2\n100,0,1,1,1,1,1,0\n100,1,1,1,1,1,1,0\n");
  item.m_ElectricData.DrawStressContours();
  EXPECT_TRUE(suite_test::ReadFile(run.dir.File("坝F_01.DXF")).empty());
}

// The contour sheet against its book: every point's normal stress σx is
// printed at the point, in kPa to one decimal (the book gives MPa to three
// digits, so the two agree within the book's rounding), face points and the
// points inside alike, and the titles name the three fields.
TEST(DamContours, TheSheetShowsEveryPointsStressOfTheBook) {
  WorkRun run;
  CDamItem item;
  CDamData& d = item.m_ElectricData;
  for (size_t c = 0; c < d.m_arrCombinations.size(); ++c) d.m_arrCombinations[c].m_nCheck[8] = c == 0;
  item.SetFileName("坝G");
  ASSERT_EQ(dam_test::CalculateAsTheCommand(d), 1);
  const std::string book = suite_test::RtfBookText(suite_test::ReadFile(run.dir.File("坝G_JG.RTF")));
  // The book's first table of point stresses per section: depth, x, σx, ...
  std::vector<std::array<float, 3>> rows;  // elevation, x, σx (MPa)
  for (size_t at = book.find("截面H"); at != std::string::npos && rows.size() < 1000;) {
    size_t line = book.find('\n', at);
    float depth, x, sx;
    while (line != std::string::npos &&
           std::sscanf(book.c_str() + line + 1, " %f %f %f", &depth, &x, &sx) == 3) {
      rows.push_back({d.m_fCrestElev - depth, x, sx});
      line = book.find('\n', line + 1);
    }
    at = book.find("截面H", at + 1);
    if (!rows.empty() && rows.back()[0] <= d.m_fCrestElev - d.m_fDamHeight + 1e-3f) break;
  }
  ASSERT_GT(rows.size(), 10u);
  const suite_test::DrawingTexts texts = suite_test::ReadDrawingTexts(run.dir.File("坝G_01.DXF"));
  ASSERT_TRUE(texts.read);
  for (const char* title : {"正应力x", "正应力y", "剪应力x"}) {
    bool found = false;
    for (const DxfText& t : texts.texts) found = found || t.m_strText == title;
    EXPECT_TRUE(found) << title;
  }
  int faces = 0, inside = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool face = i == 0 || rows[i - 1][0] != rows[i][0] || i + 1 == rows.size() || rows[i + 1][0] != rows[i][0];
    const DxfText* at = nullptr;
    for (const DxfText& t : texts.texts)
      if (std::fabs(t.m_fX - rows[i][1] * 1000) < 1 && std::fabs(t.m_fY - rows[i][0] * 1000) < 1) at = &t;
    ASSERT_NE(at, nullptr) << "no value at x " << rows[i][1] << " of elevation " << rows[i][0];
    const std::string shown = at->m_strText.GetString();
    float kpa = 0;
    ASSERT_EQ(std::sscanf(shown.c_str(), "%f", &kpa), 1) << shown;
    const size_t dot = shown.find('.');
    ASSERT_NE(dot, std::string::npos) << shown;
    EXPECT_EQ(shown.size() - dot - 1, 1u) << shown << ": one decimal";
    EXPECT_NEAR(kpa, rows[i][2] * 1000, 0.55f) << "elevation " << rows[i][0] << ", x " << rows[i][1];
    ++(face ? faces : inside);
  }
  EXPECT_GT(faces, 8);
  EXPECT_GT(inside, 8);
}

TEST(DamContours, ValueLabelsAreCappedAtTwoMetres) {
  CDamData::StressField s;
  s.sections = {Row(1, {0, 1}), Row(0, {0, 1})};
  CChang f;
  CDamData::TriangulateStressField(s, f);
  CBase_SGT canvas;
  canvas.New_MemDxf();
  CDamData d;
  d.m_fGridHeight = 20;
  CDamData::DrawStressValues(&f, &canvas, 1000, std::min(0.2f * d.m_fGridHeight, 2.0f));
  ASSERT_NE(canvas.FindText("0.0"), nullptr);
  EXPECT_FLOAT_EQ(canvas.FindText("0.0")->m_fHeight, 2000);
  // Every node is labelled, however close the nodes stand.
  const int values = canvas.GetEntityCount();
  EXPECT_EQ(values, 4);
  CDamData::DrawStressMesh(&f, &canvas, 1000);
  EXPECT_EQ(canvas.GetEntityCount(), values + 3 * 2);
}
