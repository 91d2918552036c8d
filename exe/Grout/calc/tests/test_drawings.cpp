// The sketch and the result drawings a calculation writes, for the cushion and
// a pile method: each a clean drawing with the entities it must hold.
#include <gtest/gtest.h>

#include <string>

#include "grout_fixtures.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

TEST(Drawings, CalculationWritesTheSketchAndTheThreeResultDrawings) {
  for (int method : {0, 3}) {
    SCOPED_TRACE(method);
    grout_test::ResetMessages();
    suite_test::TempDir dir("grout_draw");
    CTreatItem item;
    item.m_nMethod = method;
    item.SetFileName("Z1");
    ASSERT_EQ(item.Calculate(dir.Folder().c_str()), 0);
    for (int entry = 0; entry < 4; ++entry) {
      const std::string file = dir.Folder() + item.GetDxfFileName(entry).GetString();
      SCOPED_TRACE(file);
      const std::string bytes = suite_test::ReadFile(file);
      ASSERT_FALSE(bytes.empty());
      EXPECT_NE(bytes.find("ANSI_936"), std::string::npos);
      const suite_test::DxfAudit audit = suite_test::AuditDxf(file);
      if (audit.skipped) continue;
      EXPECT_TRUE(audit.Clean()) << audit.output;
      EXPECT_GE(audit.entities, 3);
    }
  }
}

// The plan of a staggered layout draws a pile at every position it counts.
TEST(Drawings, PlanDrawsEveryCountedPile) {
  suite_test::TempDir dir("grout_draw");
  CTreatItem item;
  item.m_nMethod = 3;
  grout_test::Prepare(item);
  CTreatMethod& m = *item.GetMethod();
  m.m_nLayout = 0;
  const std::string file = dir.Folder() + "plan.DXF";
  ASSERT_EQ(item.DrawConstructionPlan(file.c_str()), 1);
  const std::string bytes = suite_test::ReadFile(file);
  int circles = 0;
  for (size_t at = bytes.find("\nCIRCLE"); at != std::string::npos; at = bytes.find("\nCIRCLE", at + 1)) ++circles;
  EXPECT_EQ(circles, static_cast<int>(m.GetPileCount(nullptr, nullptr, 1.0f)));
}

}  // namespace
