// The result drawings: the six section forms, the economic rows and the
// profile, each a drawing ezdxf reads without fault.
#include <gtest/gtest.h>

#include <string>

#include "channel/OpenChannel.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

class WorkFolder {
 public:
  WorkFolder() : m_previous(G_strWorkPath) { G_strWorkPath = m_dir.Folder().c_str(); }
  ~WorkFolder() { G_strWorkPath = m_previous; }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  std::string File(const char* name) { return m_dir.File(name); }

 private:
  suite_test::TempDir m_dir;
  CString m_previous;
};

struct DrawingCase {
  const char* what;
  int kind;
  float b, H, h0;
  int entities;
};

int CountEntities(const COpenChannelData& c, bool profile) {
  CPenSGT pen;
  pen.New_MemDxf();
  const int drawn = profile ? c.DrawProfile(pen) : c.DrawSection(pen);
  return drawn ? pen.GetEntityCount() : -1;
}

TEST(ChannelDrawing, SectionsOfEachForm) {
  // outline, water line, mark (4), width dimension, depth text and title;
  // a circle is one circle instead of the outline
  const DrawingCase cases[] = {
      {"compound", 0, 25, 5, 5, 0},       {"circle", 1, 2, 2, 1.5f, 0},   {"parabola", 2, 10, 4, 4, 0},
      {"arc toes", 3, 10, 3, 3, 0},       {"arc bottom", 4, 10, 3, 3, 0}, {"trapezoid", 5, 25, 5, 5, 0},
  };
  int first = -1;
  for (const DrawingCase& k : cases) {
    SCOPED_TRACE(k.what);
    WorkFolder work;
    COpenChannelData c;
    c.SetFileName("&WQH_0001");
    c.m_nTarget = 3;
    c.m_nSectionKind = k.kind;
    c.m_fB = k.b;
    c.m_fH = k.H;
    c.m_fH0 = k.h0;
    c.m_fB1 = 6;
    c.m_fM1 = 1.5f;
    const int count = CountEntities(c, false);
    if (first < 0) first = count;
    // every form draws the same parts
    EXPECT_EQ(count, first);
    ASSERT_EQ(c.WriteResultDrawing(), 1);
    const suite_test::DxfAudit a = suite_test::AuditDxf(work.File("&WQH_0001_JG.DXF"));
    if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
    EXPECT_TRUE(a.Clean()) << a.output;
    EXPECT_EQ(a.entities, count) << a.output;
  }
  EXPECT_GE(first, 9);
}

TEST(ChannelDrawing, EconomicRowsAndProfile) {
  WorkFolder work;
  COpenChannelData c;
  c.SetFileName("&WQH_0001");
  c.m_nTarget = 3;
  const int one = CountEntities(c, false);
  c.m_nTarget = 5;
  ASSERT_EQ(c.Calculate(), 1);
  // five sections and one title
  EXPECT_EQ(CountEntities(c, false), 5 * (one - 1) + 1);
  suite_test::DxfAudit a = suite_test::AuditDxf(work.File("&WQH_0001_JG.DXF"));
  if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
  EXPECT_TRUE(a.Clean()) << a.output;

  COpenChannelData p;
  p.SetFileName("&WQH_0001");
  p.m_nFlowKind = 1;
  EXPECT_EQ(CountEntities(p, true), -1);  // nothing before it is calculated
  ASSERT_EQ(p.Calculate(), 1);
  // bed, surface, normal and critical lines, their two labels, two depths, title
  EXPECT_EQ(CountEntities(p, true), 9);
  a = suite_test::AuditDxf(work.File("&WQH_0001_JG.DXF"));
  EXPECT_TRUE(a.Clean()) << a.output;
  EXPECT_EQ(a.entities, 9);

  COpenChannelData q;
  q.SetFileName("&WQH_0001");
  q.m_nFlowKind = 1;
  q.m_nProfileKind = 1;
  ASSERT_EQ(q.Calculate(), 1);
  EXPECT_EQ(CountEntities(q, true), 5);
  a = suite_test::AuditDxf(work.File("&WQH_0001_JG.DXF"));
  EXPECT_TRUE(a.Clean()) << a.output;
}

// A task that fails leaves the previous drawing in place.
TEST(ChannelDrawing, FailedTaskWritesNoDrawing) {
  WorkFolder work;
  COpenChannelData c;
  c.SetFileName("&WQH_0001");
  c.m_nTarget = 3;
  ASSERT_EQ(c.Calculate(), 1);
  const std::string before = suite_test::ReadFile(work.File("&WQH_0001_JG.DXF"));
  ASSERT_FALSE(before.empty());
  c.m_fQ = 1e6f;
  EXPECT_EQ(c.Calculate(), -1);
  EXPECT_EQ(suite_test::ReadFile(work.File("&WQH_0001_JG.DXF")), before);
}

}  // namespace
