// The widening item's echo of its deep treatments: each embankment's zone
// table with the values of every zone, and the drain heading once.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "items/WideningData.h"
#include "mfc/encoding.h"
#include "suite/test_support.h"

namespace {

// Runs EchoInput into a file in a temporary directory and returns its text converted to UTF-8, so
// that the tests can search it for the literals below. The file is closed before it is read back,
// since buffered output may not have reached it earlier. If it can't be opened, the test is marked
// failed and an empty string comes back; EXPECT is used because a fatal ASSERT can't stand in a
// function that returns a value.
std::string Echo(CWideningData& item) {
  suite_test::TempDir dir("widening_echo_piles");
  const std::string path = dir.File("echo.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  EXPECT_NE(fp, nullptr);
  if (!fp) return {};
  item.EchoInput(fp);
  std::fclose(fp);
  return enc::StoredToUtf8(suite_test::ReadFile(path));
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  // Each search resumes behind the whole match, so overlapping matches count once. The part must
  // not be empty, or the position would never advance.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// One edit to a default item, with the texts its echo must and must not hold.
struct Case {
  const char* name;
  void (*edit)(CWideningData&);
  std::vector<const char*> present;
  std::vector<const char*> absent;
};

TEST(WideningEchoTreatments, ZoneTablesOfTheNewEmbankment) {
  const Case cases[] = {
      {"granular zones with fpk",
       [](CWideningData& w) {
         CSoftSoilData& e = w.m_NewEmbankment;
         e.m_bGranular = 1;
         e.m_nGranularZones = 2;
         e.m_fGranularStartX = 3.5f;
         // The value sits in the second zone, so finding 321.500 shows that the table goes past
         // the first row.
         e.m_aGranularZones[1].m_fFpk = 321.5f;
         e.m_aGranularZones[1].m_nPattern = 1;
         e.m_nCompositeFormula = 0;
       },
       {"    粒料桩分区数: 2\n", "    粒料桩布置起始坐标: 3.500(m)\n", "排水体当量 压缩模量 fpk\n", "  321.500\n",
        "等边三角形"},
       {"\n  粒料桩\n", "粒料桩布置形式"}},
      {"granular zones under the stress-ratio formula",
       [](CWideningData& w) {
         CSoftSoilData& e = w.m_NewEmbankment;
         e.m_bGranular = 1;
         e.m_nGranularZones = 1;
         // With formula 1 the row is expected to end in dashes, where formula 0 above ends it with
         // the fpk value.
         e.m_nCompositeFormula = 1;
       },
       {"    粒料桩分区数: 1\n", " ---\n"},
       {"  500.000\n"}},
      {"cement-soil zones with Ra",
       [](CWideningData& w) {
         CSoftSoilData& e = w.m_NewEmbankment;
         e.m_bCementSoil = 1;
         e.m_nCementZones = 2;
         e.m_aCementZones[0].m_fRa = 432.0f;
         e.m_nCompositeFormula = 0;
       },
       {"    加固土桩分区数: 2\n", "抗剪强度  桩土   压缩模量  Ra\n", "  432.000\n"},
       {"\n  加固土桩\n"}},
      {"rigid zones of a road item with pile types",
       [](CWideningData& w) {
         CSoftSoilData& e = w.m_NewEmbankment;
         e.m_bRigidPiles = 1;
         e.m_nRigidZones = 2;
         e.m_aRigidZones[0].m_nPileType = kPilePHC;
         e.m_aRigidZones[0].m_fWallThick = 125.0f;
         e.m_aRigidZones[1].m_nPileType = kPileBored;
         e.m_nCompositeFormula = 0;
       },
       {"    刚性桩分区数: 2\n", "PHC桩", "钻孔灌注桩", "   125.0", "      ---"},
       {"管桩分区数", "\n  刚性桩\n"}},
      {"pipe piles of an item that is not a road",
       [](CWideningData& w) {
         // The road kind decides the wording: at 0 the same rigid zones are headed 管桩 instead of
         // 刚性桩.
         w.m_nRoadKind = 0;
         CSoftSoilData& e = w.m_NewEmbankment;
         e.m_bRigidPiles = 1;
         e.m_nRigidZones = 1;
         e.m_nCompositeFormula = 0;
       },
       {"    管桩分区数: 1\n", "管桩壁厚  直径  布置宽度"},
       {"刚性桩分区数", "\n  管桩\n"}},
  };
  for (const Case& c : cases) {
    auto item = std::make_unique<CWideningData>();
    c.edit(*item);
    const std::string text = Echo(*item);
    const size_t newPart = text.find("2) 新路堤相关条件");
    // Must be fatal, as substr with npos would throw.
    ASSERT_NE(newPart, std::string::npos) << c.name;
    const std::string tail = text.substr(newPart);
    for (const char* p : c.present) EXPECT_NE(tail.find(p), std::string::npos) << c.name << ": " << p;
    // Absent texts are sought in the whole echo, present ones only from the new embankment's
    // heading on.
    for (const char* a : c.absent) EXPECT_EQ(text.find(a), std::string::npos) << c.name << ": " << a;
  }
}

TEST(WideningEchoTreatments, DrainHeadingOnceAndShallowTreatmentFirst) {
  auto item = std::make_unique<CWideningData>();
  item->m_NewEmbankment.m_bDrains = 1;
  std::string text = Echo(*item);
  EXPECT_EQ(Count(text, "竖向排水体预压"), 1);
  EXPECT_NE(text.find("    竖向排水体分区数: "), std::string::npos);

  // A shallow treatment stands in for the deep one in the echo.
  item->m_NewEmbankment.m_bShallow = 1;
  // The drains are still switched on here, so a count of 0 comes from the shallow treatment alone.
  text = Echo(*item);
  EXPECT_EQ(Count(text, "竖向排水体预压"), 0);
}

}  // namespace
