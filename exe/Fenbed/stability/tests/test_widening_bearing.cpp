// The bearing section of the widening item: one check per point, of the
// class of the treatment zone under it, with the new embankment's zones
// taking the new embankment's settings; the sections the book gets with and
// without piles, and the capped rigid-pile zones left out of the treated layers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "items/WideningData.h"
#include "stability/FoundationBearing.h"
#include "stability/WideningBearing.h"
#include "test_bearing_support.h"

namespace {

// Old embankment (0 .. 52) on cement-soil piles from 10 to 40 m; the new one
// (0 .. 77) widens it on the right on rigid piles from 52 to 77 m.
void AddZones(CWideningData& d) {
  d.m_bCementSoil = 1;
  d.m_fCementStartX = 10;
  d.m_nCementZones = 1;
  d.m_aCementZones[0].m_fWidth = 30;
  d.m_aCementZones[0].m_fLength = 10;
  d.m_aCementZones[0].m_nReserved = 0;
  CComplexDamData& e = d.m_NewEmbankment;
  e.m_bRigidPiles = 1;
  e.m_fRigidStartX = 52;
  e.m_nRigidZones = 1;
  e.m_aRigidZones[0].m_fWidth = 25;
  e.m_aRigidZones[0].m_fLength = 12;
  e.m_aRigidZones[0].m_nReserved = 1;
  e.m_aRigidZones[0].m_fBeta = 0.6f;
  e.m_nCompositeFormula = 1;
  d.m_nCompositeFormula = 0;
  d.m_aRigidZones[0].m_fBeta = 0.9f;
  d.m_nActivePart = 2;
}

std::string Book(CWideningData& d) {
  std::unique_ptr<CWideningData> copy(static_cast<CWideningData*>(d.MakeCalcCopy()));
  copy->m_nActivePart = 2;
  ReportCapture book;
  CFoundationChecks checks;
  checks.m_pItem = &d;
  checks.m_pCalcItem = copy.get();
  EXPECT_EQ(checks.WriteReport(book.fp()), 1);
  EXPECT_EQ(checks.m_pSettlement, nullptr) << "the report's own settlement calculation is deleted";
  return book.Text();
}

// Abscissas of the table rows between two headings (rows start with the point's x).
std::vector<float> RowsBetween(const std::string& text, const std::string& from, const std::string& to) {
  std::vector<float> xs;
  const size_t a = text.find(from);
  if (a == std::string::npos) return xs;
  const size_t b = text.find(to, a);
  std::istringstream in(text.substr(a, b == std::string::npos ? std::string::npos : b - a));
  std::string line;
  while (std::getline(in, line)) {
    char* end = nullptr;
    const float x = std::strtof(line.c_str(), &end);
    if (end != line.c_str() && line.rfind("    ", 0) == 0) xs.push_back(x);
  }
  return xs;
}

}  // namespace

TEST(WideningBearing, EachPointGetsTheCheckOfTheZoneUnderIt) {
  CWideningData d;
  AddZones(d);
  CFoundationChecks checks;
  checks.m_pItem = &d;
  checks.m_pCalcItem = &d;
  struct Case {
    float x;
    const char* cls;
    int stressRatio;
  };
  const Case cases[] = {{20, "cement", 0}, {60, "rigid", 1}, {45, "natural", 0}, {-5, "natural", 0}};
  for (const Case& c : cases) {
    checks.m_fX = c.x;
    std::unique_ptr<CFuHeDiJi> check(checks.CreateFoundationCheck(d.FindZoneAt(c.x)));
    ASSERT_TRUE(check) << c.x;
    const std::string cls = dynamic_cast<CCementSoilPileBearing*>(check.get())  ? "cement"
                            : dynamic_cast<CRigidPileBearing*>(check.get())     ? "rigid"
                            : dynamic_cast<CNaturalGroundBearing*>(check.get()) ? "natural"
                                                                                : "other";
    EXPECT_EQ(cls, c.cls) << c.x;
    EXPECT_FLOAT_EQ(check->m_fX, c.x);
    EXPECT_GT(check->m_Column.m_nCount, 0) << c.x << ": the ground column under the point";
    EXPECT_EQ(check->m_bUseStressRatio, c.stressRatio) << c.x;
    // The zone of the new embankment mobilises its soil by the new embankment's beta.
    if (cls == "rigid") {
      EXPECT_FLOAT_EQ(check->m_fLambda2, 0.6f);
    }
  }
}

TEST(WideningBearing, BookWithPilesHasTheBasePressureTableAndThreeSections) {
  CWideningData d;
  AddZones(d);
  const std::string text = Book(d);
  EXPECT_NE(text.find("地基承载力计算"), std::string::npos);
  ASSERT_NE(text.find("1. 基础底面处地基承载力计算"), std::string::npos) << text;
  EXPECT_NE(text.find("***fspk"), std::string::npos);
  std::vector<float> points;
  // The report takes the points of the completed (widened) section.
  d.m_nActivePart = 2;
  d.m_nOutlineMode = 2;
  d.CollectOutputAbscissas(points);
  if (points.empty()) points.push_back(d.CentreLineX());
  const auto rows = RowsBetween(text, "1) 基础底面处各点", "2) 验算给定点");
  ASSERT_EQ(rows.size(), points.size());
  // Each row comes from the check of the zone under its point: piles give a
  // replacement ratio, natural ground none.
  {
    const size_t a = text.find("1) 基础底面处各点"), b = text.find("2) 验算给定点");
    std::istringstream in(text.substr(a, b - a));
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
      float x = 0, m = 0;
      if (line.rfind("    ", 0) != 0 || std::sscanf(line.c_str(), "%f %f", &x, &m) != 2) continue;
      auto near = [&](float e) { return std::fabs(x - e) < 0.01f; };
      if (near(10) || near(40) || near(52)) continue;
      const bool piles = (x > 10 && x < 40) || (x > 52 && x <= 77);
      EXPECT_EQ(m > 0, piles) << x;
      ++checked;
    }
    EXPECT_GT(checked, 10);
  }
  // Beyond the old toe the base pressure is that of the new fill.
  const size_t row = text.find("\n     56.00 ");
  ASSERT_NE(row, std::string::npos);
  float x = 0, m = 0, pk = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + row, "%f %f %f", &x, &m, &pk), 3);
  EXPECT_GT(m, 0) << "a rigid-pile point";
  EXPECT_GT(pk, 300);
  EXPECT_NE(text.find("2. 地基处理深度范围内土层的承载力验算"), std::string::npos);
  EXPECT_NE(text.find("3. 下卧土层承载力验算"), std::string::npos);
  // Every point and the given point get underlying-layer rows.
  const auto under = RowsBetween(text, "3. 下卧土层承载力验算", "***pz");
  for (float x : points) {
    bool found = false;
    for (float r : under) found |= std::fabs(r - x) < 0.006f;
    EXPECT_TRUE(found) << x;
  }
}

TEST(WideningBearing, CappedRigidZoneHasNoTreatedLayerRows) {
  for (int cap : {0, 1}) {
    CWideningData d;
    AddZones(d);
    d.m_NewEmbankment.m_bRigidCap = cap;
    const std::string text = Book(d);
    const auto rows = RowsBetween(text, "2. 地基处理深度范围内土层的承载力验算", "下卧土层承载力验算");
    int inRigid = 0, inCement = 0;
    for (float x : rows) {
      inRigid += x > 52.005f && x < 76.995f;
      inCement += x > 10.005f && x < 39.995f;
    }
    EXPECT_GT(inCement, 0) << cap;
    EXPECT_EQ(inRigid > 0, cap == 0) << cap;
  }
}

TEST(WideningBearing, WithoutPilesOnlyTheUnderlyingLayers) {
  CWideningData d;
  const std::string text = Book(d);
  EXPECT_EQ(d.m_nActivePart, 0) << "the item's switches are restored";
  EXPECT_EQ(d.m_nOutlineMode, 0);
  EXPECT_NE(text.find("地基承载力计算"), std::string::npos);
  EXPECT_EQ(text.find("基础底面处"), std::string::npos);
  EXPECT_EQ(text.find("地基处理深度范围内"), std::string::npos);
  EXPECT_NE(text.find("1. 下卧土层承载力验算"), std::string::npos) << text;
  EXPECT_NE(text.find("验算给定点下卧土层承载力"), std::string::npos);
  EXPECT_FALSE(RowsBetween(text, "1. 下卧土层承载力验算", "***pz").empty());
}

// The first points (the old toe at 0, before the cement-soil zone) have no
// zone and are left out of the treated layers: the table's one header stands
// over its first row all the same, whichever point that row belongs to.
TEST(WideningBearing, TreatedLayerTableHasItsHeaderOverItsFirstRow) {
  CWideningData d;
  AddZones(d);
  const std::string text = Book(d);
  const size_t a = text.find("2. 地基处理深度范围内土层的承载力验算");
  ASSERT_NE(a, std::string::npos) << text;
  const std::string table = text.substr(a, text.find("下卧土层承载力验算", a) - a);
  const std::vector<float> rows = RowsBetween(table, "承载力验算", "验算给定点的承载力");
  ASSERT_FALSE(rows.empty());
  EXPECT_GE(rows.front(), 10) << "the first rows are of a point of the cement-soil zone";
  const std::string header = "    计算点    深度     pz       pcz    pz + pcz";
  const size_t h = table.find(header);
  ASSERT_NE(h, std::string::npos) << table;
  char first[16];
  std::snprintf(first, sizeof first, "\n    %6.2f", rows.front());
  EXPECT_LT(h, table.find(first)) << table;
  // One header for the points' table, one for the given point's.
  size_t count = 0;
  for (size_t at = table.find(header); at != std::string::npos; at = table.find(header, at + 1)) ++count;
  EXPECT_EQ(count, 2u) << table;
}
