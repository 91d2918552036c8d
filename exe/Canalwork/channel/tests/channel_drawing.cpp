// The result drawings: the six section forms, the economic rows and the
// profile, each a drawing ezdxf reads without fault.
#include <gtest/gtest.h>

#include <string>

#include "channel/OpenChannel.h"
#include "drawkit3d/dxf_entity.h"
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

std::string Texts(const COpenChannelData& c) {
  CPenSGT pen;
  pen.New_MemDxf();
  c.DrawSection(pen);
  std::string texts;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) texts += std::string(static_cast<const DxfText*>(e)->m_strText) + "|";
  return texts;
}

TEST(ChannelDrawing, SectionsOfEachForm) {
  // outline, water line, mark, width dimension, depth text and title, and the
  // labels of the form: its slopes, depths, freeboard and radii
  struct Case {
    const char* what;
    int kind;
    float b, H, h0;
    const char* labels[5];
  } cases[] = {
      {"compound", 0, 25, 5, 5, {"|1.500|", "|5.000|", nullptr}},
      {"circle", 1, 2, 2, 1.5f, {"R=1.000|R=1.000|", "|1.500|", nullptr}},
      {"parabola", 2, 10, 4, 4, {"|4.000|", nullptr}},
      {"arc toes", 3, 10, 3, 3, {"|1.500|", "R=", "|3.000|", nullptr}},
      {"arc bottom", 4, 10, 3, 3, {"|1.500|", "R=", "|3.000|", nullptr}},
      {"trapezoid", 5, 25, 5, 5, {"m1=1.500|m2=", "|5.000|", nullptr}},
  };
  for (const Case& k : cases) {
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
    EXPECT_GE(count, 9);
    const std::string texts = "|" + Texts(c);
    for (const char* const* label = k.labels; *label; ++label) EXPECT_NE(texts.find(*label), std::string::npos) << *label << " in " << texts;
    ASSERT_EQ(c.WriteResultDrawing(), 1);
    const suite_test::DxfAudit a = suite_test::AuditDxf(work.File("&WQH_0001_JG.DXF"));
    if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
    EXPECT_TRUE(a.Clean()) << a.output;
    EXPECT_EQ(a.entities, count) << a.output;
  }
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
  // The section sketch, then the bed, one surface line per interval, the
  // dashed critical and uniform-flow lines and the four labels.
  const int sketch = CountEntities(p, false);
  EXPECT_EQ(CountEntities(p, true), sketch + 1 + p.m_nProfileCount + 2 + 4);
  a = suite_test::AuditDxf(work.File("&WQH_0001_JG.DXF"));
  EXPECT_TRUE(a.Clean()) << a.output;
  EXPECT_EQ(a.entities, sketch + 1 + p.m_nProfileCount + 2 + 4);
  {
    CPenSGT pen;
    pen.New_MemDxf();
    p.DrawProfile(pen);
    std::string texts;
    int dashed = 0;
    for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_TEXT) texts += std::string(static_cast<const DxfText*>(e)->m_strText) + "|";
      if (e->m_nType == DXF_LINE && std::string(e->m_strLType) == "DASHED") ++dashed;
    }
    EXPECT_NE(texts.find("i=0.003|临 界 水 深 线 |均 匀 流 水 面 线|实 际 水 面 线 |"), std::string::npos) << texts;
    EXPECT_EQ(dashed, 2);
  }

  COpenChannelData q;
  q.SetFileName("&WQH_0001");
  q.m_nFlowKind = 1;
  q.m_nProfileKind = 1;
  ASSERT_EQ(q.Calculate(), 1);
  // A non-prismatic reach has no critical or uniform-flow line: two labels.
  EXPECT_EQ(CountEntities(q, true), CountEntities(q, false) + 1 + q.m_nProfileCount + 2);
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
