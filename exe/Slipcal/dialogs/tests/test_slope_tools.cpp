// The input tools of the calculation windows: a drawing of lines becomes a
// complex-layer model that calculates like the same slope in uniform layers,
// the mirror of a model written twice gives the model back, and the seepage
// program's file is taken only in the parts chosen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QAction>
#include <QWidget>
#include <QGroupBox>
#include <QTest>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <tuple>
#include <vector>
#include <functional>

#include "calc/SlipcalCalc.h"
#include "calc/tests/observed_run.h"
#include "dialogs/SliceQuery.h"
#include "dialogs/SlopeCalcDlg.h"
#include "dialogs/SlopeTools.h"
#include "drawkit3d/gui/easytable.h"
#include "drawkit3d/gui/tablewnd.h"
#include "tables/SlopeRegionTables.h"
#include "tables/SlopeStripTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "framework/RegionBuilder.h"
#include "mfc/encoding.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"
#include "suite/test_support.h"

namespace {

using suite_test::TempDir;
using suite_test::ReadFile;
using suite_test::WriteFile;
namespace fs = std::filesystem;

std::string S(const CString& s) { return s.GetString(); }

// The preview drawn anew does not carry a mark put on the drawing before it
// (a new drawing may well take the old one's place in memory).
constexpr char kOldMark[] = "OLD-PREVIEW-MARK";
void MarkOld(const CBase_SGT* c) {
  if (c) const_cast<CBase_SGT*>(c)->Draw_Text(0, 0, 1, 0, kOldMark);
}
bool DrawnAnew(const CBase_SGT* c, const std::string& scratch) {
  if (!c || !c->Write_MemDxf_To_File(scratch.c_str())) return false;
  return suite_test::ReadFile(scratch).find(kOldMark) == std::string::npos;
}

// The example slope (toe at x 10, face 20 x 10, crest to x 50), closed 20 m
// below the toe, the face drawn right to left; with a layer boundary 5 m
// below the toe or without one.
void WriteSectionDxf(const std::string& path, bool boundary) {
  CBase_SGT c;
  c.New_MemDxf();
  c.Write_Tables();
  std::vector<std::array<float, 4>> lines = {{-10, 0, 10, 0},   {30, 10, 10, 0},     {30, 10, 50, 10},
                                             {50, -20, 50, 10}, {50, -20, -10, -20}, {-10, -20, -10, 0}};
  if (boundary) lines = {{-10, 0, 10, 0},   {30, 10, 10, 0},     {30, 10, 50, 10},    {50, 10, 50, -5},
                         {50, -20, 50, -5}, {50, -20, -10, -20}, {-10, -20, -10, -5}, {-10, -5, -10, 0},
                         {-10, -5, 50, -5}};
  for (const auto& l : lines) c.Draw_Line(l[0], l[1], l[2], l[3]);
  ASSERT_TRUE(c.Write_MemDxf_To_File(path.c_str()));
}

// The builder's number of the point at (x, y) after its shift, 0 when none.
int PointAt(const CRegionBuilder& b, float x, float y) {
  for (int i = 0; i < b.m_aPoints.GetSize(); ++i)
    if (std::fabs(b.m_aPoints[i].x - x) < 0.01f && std::fabs(b.m_aPoints[i].y - y) < 0.01f) return i + 1;
  return 0;
}

void SameSoil(CSlipcalData_FuZa& d) {
  for (int i = 0; i < d.m_nTuCengShu; ++i) {
    CFZTuCeng& r = d.m_TuCeng[i];
    r.m_fZhongDu = r.m_fBaoHeZhongDu = 20;
    r.m_fC = r.m_fC_Shui = 10;
    r.m_fFai = r.m_fFai_Shui = 20;
    r.m_nQiangDuLeiXing = 0;
    r.m_nZuHeQiangDu = 0;
  }
}

// A 20 x 10 face on a 20 m crest with two nodes below it and one region to
// pick, dry; snapping to the slope line on or off.
CSlipcalData_FuZa PickingSlope(int snap) {
  CSlipcalData_FuZa d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 20, d.m_PoXian[0].m_fDy = 10, d.m_PoXian[1].m_fDx = 20, d.m_PoXian[1].m_fDy = 0;
  d.m_nJieDianShu = 2;
  d.m_JieDian[0].m_fX = -10, d.m_JieDian[0].m_fY = -10;
  d.m_JieDian[1].m_fX = 40, d.m_JieDian[1].m_fY = -10;
  d.m_nTuCengShu = 1;
  d.m_bPoMianXiFu = snap;
  d.m_bKaoLvShui = 0;
  return d;
}

// A 20 x 10 face between level ground, over one region of the same soil
// reaching well past it on both sides and below.
CSlipcalData_FuZa FaceOverOneRegion() {
  CSlipcalData_FuZa d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 20, d.m_PoXian[0].m_fDy = 10, d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_fDx = 100, d.m_PoXian[1].m_fDy = 0, d.m_PoXian[1].m_nChaoZaiShu = 0;
  const float nodes[3][2] = {{-60, 0}, {-60, -60}, {150, -60}};
  d.m_nJieDianShu = 3;
  for (int i = 0; i < 3; ++i) d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
  d.m_nTuCengShu = 1;
  const int v[] = {0, 1, 2, 3, -2, -1};
  std::copy(std::begin(v), std::end(v), d.m_TuCeng[0].m_nDingDian);
  d.m_TuCeng[0].m_nDingDianShu = 6;
  SameSoil(d);
  return d;
}

class SlopeTools : public ::testing::Test {
 protected:
  void SetUp() override {
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
    G_strWorkPath = work.Folder().c_str();
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(old);
  }
  TempDir work{"slipcal_tools"};
  std::vector<std::string> boxes;
  MessageBoxHandler old;
};

TEST_F(SlopeTools, DrawnSectionBecomesARegionModelThatCalculatesAsTheLayeredSlope) {
  const std::string dxf = work.File("section.dxf");
  WriteSectionDxf(dxf, false);
  CArcRegionBuilder b;
  ASSERT_EQ(ReadDxfLines(dxf.c_str(), b), 6);
  // The first line starts at the origin of the builder: the toe is at (20, 0).
  const int toe = PointAt(b, 20, 0);
  ASSERT_NE(toe, 0);
  CSlipcalData_FuZa d;
  CString why;
  ASSERT_EQ(ApplyDxfModel(b, toe, 2, d, why), 1) << why.GetString();
  EXPECT_TRUE(why.IsEmpty());
  ASSERT_EQ(d.m_nPoXianShu, 2);
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, 20);  // drawn right to left, still forward
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDy, 10);
  EXPECT_FLOAT_EQ(d.m_PoXian[1].m_fDx, 20);
  EXPECT_FLOAT_EQ(d.m_PoXian[1].m_fDy, 0);
  ASSERT_EQ(d.m_nTuCengShu, 1);
  ASSERT_EQ(d.m_nJieDianShu, 3) << "the left end and the two lower corners";
  EXPECT_EQ(d.m_TuCeng[0].m_nDingDianShu, 6);
  // Nodes are numbered from 1 and placed relative to the toe.
  const float corners[3][2] = {{-20, 0}, {-20, -20}, {40, -20}};
  for (const auto& c : corners) {
    bool found = false;
    for (int i = 0; i < d.m_nJieDianShu; ++i)
      found |= std::fabs(d.m_JieDian[i].m_fX - c[0]) < 1e-4f && std::fabs(d.m_JieDian[i].m_fY - c[1]) < 1e-4f;
    EXPECT_TRUE(found) << c[0] << "," << c[1];
  }
  for (int i = 0; i < d.m_nJieDianShu; ++i) EXPECT_EQ(d.m_JieDian[i].m_nBianHao, i + 1);
  SameSoil(d);
  for (int i = 0; i < d.m_nPoXianShu; ++i) d.m_PoXian[i].m_nChaoZaiShu = 0;  // the surcharges stay the engineer's
  // The given circle of the uniform example gives its factor.
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f), d.m_bKaoLvShui = 0, d.m_nLieDu = 0;
  d.m_nJinDaiShu = 0;
  slipcal::CalcOutcome out;
  ASSERT_EQ(slipcal::RunObserved(&d, nullptr, nullptr, nullptr, &out), 1) << out.message;
  EXPECT_NEAR(out.F, 1.4169f, 0.006f);
  EXPECT_EQ(d.ValidateData(), 1);

  // A layer boundary makes two regions; every vertex names a slope point or a node.
  const std::string layered = work.File("layered.dxf");
  WriteSectionDxf(layered, true);
  CArcRegionBuilder two;
  ASSERT_EQ(ReadDxfLines(layered.c_str(), two), 9);
  CSlipcalData_FuZa e;
  ASSERT_EQ(ApplyDxfModel(two, PointAt(two, 20, 0), 2, e, why), 1);
  EXPECT_EQ(e.m_nTuCengShu, 2);
  EXPECT_EQ(e.m_nJieDianShu, 5);
  for (int j = 0; j < e.m_nTuCengShu; ++j)
    for (int k = 0; k < e.m_TuCeng[j].m_nDingDianShu; ++k) {
      const int v = e.m_TuCeng[j].m_nDingDian[k];
      EXPECT_TRUE((v <= 0 && v >= -2) || (v >= 1 && v <= e.m_nJieDianShu)) << v;
    }

  // A start that is not on the outer boundary leaves the slope as it was.
  CArcRegionBuilder again;
  ReadDxfLines(dxf.c_str(), again);
  CSlipcalData_FuZa f;
  const int segments = f.m_nPoXianShu;
  const float dx = f.m_PoXian[0].m_fDx;
  ApplyDxfModel(again, 9999, 2, f, why);
  EXPECT_EQ(f.m_nPoXianShu, segments);
  EXPECT_FLOAT_EQ(f.m_PoXian[0].m_fDx, dx);
  // Fewer than one segment gives fewer than two slope points: the slope stays,
  // and the nodes and regions are still taken, placed from the start point.
  struct Short {
    int segments;
    int slopePoints;
  } shorts[] = {{0, 1}, {-1, 0}};
  for (const Short& c : shorts) {
    CArcRegionBuilder b2;
    ReadDxfLines(dxf.c_str(), b2);
    CSlipcalData_FuZa h;
    const int oldSegments = h.m_nPoXianShu;
    const float oldDx = h.m_PoXian[0].m_fDx;
    CString w;
    ASSERT_EQ(ApplyDxfModel(b2, PointAt(b2, 20, 0), c.segments, h, w), 1) << c.segments << " " << w.GetString();
    EXPECT_TRUE(w.IsEmpty()) << c.segments;
    EXPECT_EQ(h.m_nPoXianShu, oldSegments) << c.segments;
    EXPECT_FLOAT_EQ(h.m_PoXian[0].m_fDx, oldDx) << c.segments;
    ASSERT_EQ(h.m_nTuCengShu, 1) << c.segments;
    ASSERT_EQ(h.m_TuCeng[0].m_nDingDianShu, 6) << c.segments;
    EXPECT_EQ(h.m_nJieDianShu, 6 - c.slopePoints) << c.segments;
    int onSlope = 0;
    for (int k = 0; k < 6; ++k) {
      const int v = h.m_TuCeng[0].m_nDingDian[k];
      onSlope += v <= 0;
      EXPECT_TRUE(v >= 1 - c.slopePoints && v <= h.m_nJieDianShu) << c.segments << " " << v;
    }
    EXPECT_EQ(onSlope, c.slopePoints) << c.segments;
  }
  {
    // With the toe as the one slope point the nodes stand where they lie from it.
    CArcRegionBuilder b2;
    ReadDxfLines(dxf.c_str(), b2);
    CSlipcalData_FuZa h;
    ASSERT_EQ(ApplyDxfModel(b2, PointAt(b2, 20, 0), 0, h, why), 1);
    const float from[5][2] = {{-20, 0}, {20, 10}, {40, 10}, {40, -20}, {-20, -20}};
    for (const auto& c : from) {
      bool found = false;
      for (int i = 0; i < h.m_nJieDianShu; ++i)
        found |= std::fabs(h.m_JieDian[i].m_fX - c[0]) < 1e-4f && std::fabs(h.m_JieDian[i].m_fY - c[1]) < 1e-4f;
      EXPECT_TRUE(found) << c[0] << "," << c[1];
    }
  }
  // Too many segments for the model are refused and change nothing.
  CArcRegionBuilder third;
  ReadDxfLines(dxf.c_str(), third);
  CSlipcalData_FuZa g;
  EXPECT_EQ(ApplyDxfModel(third, PointAt(third, 20, 0), CSlipcalData::kMaxSegments + 1, g, why), 0);
  EXPECT_EQ(g.m_nTuCengShu, CSlipcalData_FuZa().m_nTuCengShu);
}

// The drawing of a face over two soils gives the model the engineer would type
// in for it (the regions walked the other way round, the nodes in another
// order): every method finds the same factor on a circle through both soils.
TEST_F(SlopeTools, DrawnTwoSoilsCalculateAsTheSameModelTypedIn) {
  const std::string dxf = work.File("layered.dxf");
  WriteSectionDxf(dxf, true);
  CArcRegionBuilder b;
  ASSERT_EQ(ReadDxfLines(dxf.c_str(), b), 9);
  CSlipcalData_FuZa drawn;
  CString why;
  ASSERT_EQ(ApplyDxfModel(b, PointAt(b, 20, 0), 2, drawn, why), 1) << why.GetString();
  CSlipcalData_FuZa typed;
  typed.m_nPoXianShu = 2;
  typed.m_PoXian[0].m_fDx = 20, typed.m_PoXian[0].m_fDy = 10, typed.m_PoXian[1].m_fDx = 20, typed.m_PoXian[1].m_fDy = 0;
  const float nodes[5][2] = {{-20, 0}, {-20, -5}, {40, -5}, {-20, -20}, {40, -20}};
  typed.m_nJieDianShu = 5;
  for (int i = 0; i < 5; ++i) {
    typed.m_JieDian[i].m_nBianHao = i + 1;
    typed.m_JieDian[i].m_fX = nodes[i][0], typed.m_JieDian[i].m_fY = nodes[i][1];
  }
  typed.m_nTuCengShu = 2;
  const int upper[] = {0, -1, -2, 3, 2, 1}, lower[] = {2, 3, 5, 4};
  typed.m_TuCeng[0].m_nDingDianShu = 6;
  std::copy(std::begin(upper), std::end(upper), typed.m_TuCeng[0].m_nDingDian);
  typed.m_TuCeng[1].m_nDingDianShu = 4;
  std::copy(std::begin(lower), std::end(lower), typed.m_TuCeng[1].m_nDingDian);
  // The soils go by where the region lies: the lower one reaches the base.
  auto prepare = [](CSlipcalData_FuZa& m) {
    SameSoil(m);
    for (int i = 0; i < m.m_nTuCengShu; ++i) {
      CFZTuCeng& r = m.m_TuCeng[i];
      bool base = false;
      for (int k = 0; k < r.m_nDingDianShu; ++k)
        base |= r.m_nDingDian[k] > 0 && m.m_JieDian[r.m_nDingDian[k] - 1].m_fY < -10;
      if (base) r.m_fZhongDu = r.m_fBaoHeZhongDu = 19, r.m_fC = r.m_fC_Shui = 30, r.m_fFai = r.m_fFai_Shui = 30;
    }
    for (int i = 0; i < m.m_nPoXianShu; ++i) m.m_PoXian[i].m_nChaoZaiShu = 0;
    m.m_nMuBiao = 0, m.m_nHuaMian = 0, m.m_nYuanHuMuBiao = 2, m.m_fTuTiaoKuan = 0.5f;
    m.m_fYuanXinX = 10, m.m_fYuanXinY = 25, m.m_fBanJing = 31, m.m_bKaoLvShui = 0, m.m_nLieDu = 0;
    m.m_nJinDaiShu = 0;
  };
  prepare(drawn);
  prepare(typed);
  float first = 0;
  for (int method : {0, 1, 2, 3}) {
    drawn.m_nYuanHuFangFa = typed.m_nYuanHuFangFa = method;
    slipcal::CalcOutcome a, t;
    ASSERT_EQ(slipcal::RunObserved(&drawn, nullptr, nullptr, nullptr, &a), 1) << method << a.message;
    ASSERT_EQ(slipcal::RunObserved(&typed, nullptr, nullptr, nullptr, &t), 1) << method << t.message;
    EXPECT_EQ(a.F, t.F) << method;
    if (method == 0) first = a.F;
  }
  // The circle reaches the stronger soil: the factor is not the upper soil's alone.
  typed.m_nYuanHuFangFa = 0;
  for (int i = 0; i < typed.m_nTuCengShu; ++i) typed.m_TuCeng[i] = typed.m_TuCeng[0];
  typed.m_TuCeng[1].m_nDingDianShu = 4;
  std::copy(std::begin(lower), std::end(lower), typed.m_TuCeng[1].m_nDingDian);
  slipcal::CalcOutcome one;
  ASSERT_EQ(slipcal::RunObserved(&typed, nullptr, nullptr, nullptr, &one), 1) << one.message;
  EXPECT_LT(one.F, first);
}

// A slope drawn with an overhang steps back: that segment goes in level,
// never with a negative width. A region of more nodes than a region holds
// keeps its first 300 in the order walked, and the engineer is told.
TEST_F(SlopeTools, DrawnOverhangIsLevelAndALongRegionKeepsItsFirstNodes) {
  {
    CArcRegionBuilder b;
    const float lines[][4] = {{0, 0, 10, 5},      {10, 5, 8, 10},       {8, 10, 20, 10}, {20, 10, 20, -10},
                              {20, -10, -10, -10}, {-10, -10, -10, 0}, {-10, 0, 0, 0}};
    for (const auto& l : lines) b.AddLine(l[0], l[1], l[2], l[3]);
    b.BuildRegions();
    CSlipcalData_FuZa d;
    CString why;
    ASSERT_EQ(ApplyDxfModel(b, PointAt(b, 0, 0), 3, d, why), 1) << why.GetString();
    ASSERT_EQ(d.m_nPoXianShu, 3);
    const float expected[3][2] = {{10, 5}, {0, 5}, {12, 0}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(d.m_PoXian[i].m_fDx, expected[i][0]) << i;
      EXPECT_FLOAT_EQ(d.m_PoXian[i].m_fDy, expected[i][1]) << i;
    }
  }
  // 100 one-metre slope segments (the first starts the builder's origin) over
  // a base of 199 short ones: one region of 301 nodes, 200 of them nodes of
  // their own, as much as the model holds.
  CArcRegionBuilder b;
  for (int i = 0; i < 100; ++i) b.AddLine(float(i), 10, float(i + 1), 10);
  b.AddLine(100, 10, 100, -10);
  const auto baseX = [](int k) { return 100 - k * 100.0f / 199; };
  for (int k = 0; k < 199; ++k) b.AddLine(baseX(k), -10, baseX(k + 1), -10);
  b.AddLine(0, -10, 0, 10);
  b.BuildRegions();
  CSlipcalData_FuZa d;
  CString why;
  ASSERT_EQ(ApplyDxfModel(b, PointAt(b, 0, 0), 100, d, why), 1) << why.GetString();
  EXPECT_EQ(S(why), "1个土层的节点数超过300，只取前300个节点 !");
  EXPECT_EQ(d.m_nPoXianShu, 100);
  EXPECT_EQ(d.m_nJieDianShu, 200);
  ASSERT_EQ(d.m_nTuCengShu, 1);
  ASSERT_EQ(b.m_aLoops.GetSize(), 1);
  const RegionLoopRec& walked = b.m_aLoops[0];
  ASSERT_EQ(walked.count, 301);
  ASSERT_EQ(d.m_TuCeng[0].m_nDingDianShu, 300);
  for (int k = 0; k < 300; ++k)
    ASSERT_EQ(d.m_TuCeng[0].m_nDingDian[k], b.m_aPoints[walked.nodes[k] - 1].mark) << k;
}

TEST_F(SlopeTools, DrawnEndsMergeWithinACentimetre) {
  // A 10 m square whose last side stops short of the first corner by the gap.
  struct Case {
    float gap;
    int points;
  } cases[] = {{0.005f, 4}, {0.02f, 5}};
  for (const Case& c : cases) {
    const std::string dxf = work.File("gap.dxf");
    {
      CBase_SGT d;
      d.New_MemDxf();
      d.Write_Tables();
      d.Draw_Line(0, 0, 10, 0);
      d.Draw_Line(10, 0, 10, 10);
      d.Draw_Line(10, 10, 0, 10);
      d.Draw_Line(0, 10, 0, c.gap);
      ASSERT_TRUE(d.Write_MemDxf_To_File(dxf.c_str()));
    }
    CArcRegionBuilder b;
    ASSERT_EQ(ReadDxfLines(dxf.c_str(), b), 4);
    EXPECT_EQ(b.m_aPoints.GetSize(), c.points) << c.gap;
  }
}

TEST_F(SlopeTools, AStubUnderAMillimetreGoesAndItsNeighboursMeetAtItsEnd) {
  // A 10 m square with a stub drawn in; the first line starts the builder's origin.
  struct Case {
    const char* what;
    std::vector<std::array<float, 4>> lines;
    float x, y;  // where a corner must lie afterwards
  } cases[] = {
      {"stub at a corner",
       {{0, 0, 10, 0}, {10, 0, 10.0008f, 0}, {10.0008f, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}},
       10.0008f, 0},
      // The stub drawn first is gone before the origin is taken from the first line.
      {"stub drawn first",
       {{5, 5, 5.0005f, 5}, {5.0005f, 5, 15, 5}, {15, 5, 15, 15}, {15, 15, 5.0005f, 15}, {5.0005f, 15, 5.0005f, 5}},
       9.9995f, 0},
  };
  for (const Case& c : cases) {
    CArcRegionBuilder b;
    for (const auto& l : c.lines) b.AddLine(l[0], l[1], l[2], l[3]);
    b.BuildRegions();
    EXPECT_EQ(b.m_aLines.GetSize(), 4) << c.what;
    EXPECT_EQ(b.m_aPoints.GetSize(), 4) << c.what;
    bool found = false;
    for (int i = 0; i < b.m_aPoints.GetSize(); ++i)
      found |= std::fabs(b.m_aPoints[i].x - c.x) < 1e-5f && std::fabs(b.m_aPoints[i].y - c.y) < 1e-5f;
    EXPECT_TRUE(found) << c.what;
    EXPECT_EQ(b.m_aLoops.GetSize(), 2) << c.what;
  }
}

TEST_F(SlopeTools, ACutLineIsTriedAgainstThePointsBeforeTheNextCrossing) {
  // Two crosses side by side. Points 1..8 are the ends in drawing order, 9 and
  // 10 the crossings. The line a crossing meets in its middle is cut at once,
  // before the second cross is touched.
  CArcRegionBuilder b;
  b.AddLine(0, 0, 4, 0);
  b.AddLine(10, 0, 14, 0);
  b.AddLine(2, -2, 2, 2);
  b.AddLine(12, -2, 12, 2);
  b.BuildRegions();
  const int expected[][2] = {{1, 9}, {9, 2}, {5, 9}, {9, 6}, {3, 10}, {10, 4}, {7, 10}, {10, 8}};
  ASSERT_EQ(b.m_aLines.GetSize(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(b.m_aLines[i].p1, expected[i][0]) << i;
    EXPECT_EQ(b.m_aLines[i].p2, expected[i][1]) << i;
  }
}

TEST_F(SlopeTools, TwoLinesOneAngleStepApartEachBoundTheirOwnFace) {
  // Two long lines leave (100, 0) 0.11 m apart at their far ends (the turns
  // towards them one float step apart) and meet again further out: a sliver
  // between them. The walk must take the sharper turn of the two, else the
  // sliver is never traced and the second line's end belongs to no region.
  CArcRegionBuilder b;
  b.AddLine(0, 0, 100, 0);
  b.AddLine(100, 0, 407748.281f, 289521.812f);
  b.AddLine(100, 0, 407748.344f, 289521.719f);
  b.AddLine(407748.281f, 289521.812f, 611572.375f, 434282.75f);
  b.AddLine(407748.344f, 289521.719f, 611572.375f, 434282.75f);
  b.AddLine(611572.375f, 434282.75f, 0, 0);
  b.BuildRegions();
  ASSERT_EQ(b.m_aPoints.GetSize(), 5);
  std::vector<std::vector<int>> loops;
  for (int i = 0; i < b.m_aLoops.GetSize(); ++i)
    loops.emplace_back(b.m_aLoops[i].nodes, b.m_aLoops[i].nodes + b.m_aLoops[i].count);
  const std::vector<std::vector<int>> expected = {{1, 2, 3, 5}, {2, 1, 5, 4}, {3, 2, 4, 5}};
  EXPECT_EQ(loops, expected) << "the face by the first line, the outer boundary, the sliver";
}

// The faces the builder traces from a few hand-drawn sketches: a shared side
// drawn twice, a T, a cross and a dangling line (drawn after the face, and
// drawn first from its free end, where the walk starts on it). Every line is
// walked once each way and no region keeps a there-and-back step, also
// across its closing.
TEST_F(SlopeTools, DrawnSketchesGiveTheirFaces) {
  using Lines = std::vector<std::array<float, 4>>;
  const Lines square = {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}};
  auto plus = [](Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const struct {
    const char* what;
    Lines lines;
    int lineCount, points;
    std::vector<float> areas;  // the regions' signed areas, sorted
  } cases[] = {
      {"two rectangles, the shared side twice",
       plus(square, {{10, 0, 20, 0}, {20, 0, 20, 10}, {20, 10, 10, 10}, {10, 10, 10, 0}}), 7, 6, {-200, 100, 100}},
      {"a T at both ends", plus(square, {{5, 0, 5, 10}}), 7, 6, {-100, 50, 50}},
      {"two crossing diagonals", plus(square, {{0, 0, 10, 10}, {0, 10, 10, 0}}), 8, 5, {-100, 25, 25, 25, 25}},
      {"a dangling line drawn last", plus(square, {{5, 0, 5, 5}}), 6, 6, {-100, 100}},
      {"a dangling line drawn first from its free end", plus({{5, 5, 5, 0}}, square), 6, 6, {-100, 100}},
      {"a dangling chain drawn first from its free end", plus({{5, 5, 6, 7}, {5, 5, 5, 0}}, square), 7, 7,
       {-100, 100}},
  };
  for (const auto& c : cases) {
    CArcRegionBuilder b;
    for (const auto& l : c.lines) b.AddLine(l[0], l[1], l[2], l[3]);
    b.BuildRegions();
    EXPECT_EQ(b.m_aLines.GetSize(), c.lineCount) << c.what;
    EXPECT_EQ(b.m_aPoints.GetSize(), c.points) << c.what;
    std::vector<float> areas;
    for (const RegionLoopRec& loop : b.m_aLoops) {
      const int n = loop.count;
      std::vector<float> xs, ys;
      for (int k = 0; k < n; ++k) {
        xs.push_back(b.m_aPoints[loop.nodes[k] - 1].x), ys.push_back(b.m_aPoints[loop.nodes[k] - 1].y);
        EXPECT_NE(loop.nodes[k], loop.nodes[(k + 2) % n]) << c.what << ": a spike at " << k;
      }
      areas.push_back(std::round(area_poli(n, xs.data(), ys.data()) * 100) / 100);
    }
    std::sort(areas.begin(), areas.end());
    EXPECT_EQ(areas, c.areas) << c.what;
    for (const RegionLineRec& l : b.m_aLines) EXPECT_TRUE(l.forward && l.backward) << c.what;
  }
}

// A line standing on the crest, drawn first and from its free end, starts the
// walk of the outer boundary: the slope taken along the crest runs on to the
// far corner and never climbs the line and comes back down it.
TEST_F(SlopeTools, ALineOnTheCrestDrawnFirstIsNoSlopeSegment) {
  CArcRegionBuilder b;
  b.AddLine(5, 15, 5, 10);
  for (const auto& l : std::vector<std::array<float, 4>>{{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}})
    b.AddLine(l[0], l[1], l[2], l[3]);
  b.BuildRegions();
  // The builder's origin is the first line's start, (5, 15): the crest's left end is at (-5, -5).
  const int crestStart = PointAt(b, -5, -5);
  ASSERT_NE(crestStart, 0);
  CSlipcalData_FuZa d;
  CString why;
  ASSERT_EQ(ApplyDxfModel(b, crestStart, 2, d, why), 1) << why.GetString();
  ASSERT_EQ(d.m_nPoXianShu, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(d.m_PoXian[i].m_fDx, 5) << i;
    EXPECT_FLOAT_EQ(d.m_PoXian[i].m_fDy, 0) << i;
  }
  ASSERT_EQ(d.m_nTuCengShu, 1);
  EXPECT_EQ(d.m_TuCeng[0].m_nDingDianShu, 5) << "the square with the line's foot on its top";
  EXPECT_EQ(d.m_nJieDianShu, 2) << "the two lower corners";
}

// The given circle, its three points and the search ranges of an item, by name.
std::vector<std::pair<std::string, float>> CircleAndRanges(const CSlipcalData& d) {
  const CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  return {{"centre x", d.m_fYuanXinX},
          {"centre y", d.m_fYuanXinY},
          {"radius", d.m_fBanJing},
          {"grid x min", d.m_fSouXMin},
          {"grid x max", d.m_fSouXMax},
          {"grid y min", d.m_fSouYMin},
          {"grid y max", d.m_fSouYMax},
          {"centre step", d.m_fYuanXinBuChang},
          {"arc exit from", d.m_fChuKouX0},
          {"arc exit to", d.m_fChuKouX1},
          {"arc exit step", d.m_fChuKouBuChang},
          {"arc entry from", d.m_fRuKouX0},
          {"arc entry to", d.m_fRuKouX1},
          {"arc entry step", d.m_fRuKouBuChang},
          {"arc bottom upper", d.m_fHuDiShang},
          {"arc bottom lower", d.m_fHuDiXia},
          {"polyline exit from", s.m_fChuKouX0},
          {"polyline exit to", s.m_fChuKouX1},
          {"polyline entry from", s.m_fRuKouX0},
          {"polyline entry to", s.m_fRuKouX1}};
}

std::vector<std::pair<std::string, float>> ThreePoints(const CSlipcalData& d) {
  std::vector<std::pair<std::string, float>> v;
  for (int k = 0; k < 3; ++k) {
    v.push_back({"point " + std::to_string(k + 1) + " x", d.m_fSanDianX[k]});
    v.push_back({"point " + std::to_string(k + 1) + " y", d.m_fSanDianY[k]});
  }
  return v;
}

void ExpectSame(const std::vector<std::pair<std::string, float>>& got,
                const std::vector<std::pair<std::string, float>>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].first, want[i].first) << what;
    EXPECT_NEAR(got[i].second, want[i].second, 1e-4f) << what << ": " << want[i].first;
  }
}

// The slope of 7 m by 4 m and then 10 m level ends at (17, 4): the mirror
// takes (x, y) to (17 - x, y - 4). Its left end is the old right end, so the
// exit and entry ranges trade places, each with its step; the radius and the
// centre step are lengths and stay.
TEST_F(SlopeTools, MirrorWrittenTwiceGivesTheModelBackAndLeavesTheItem) {
  CSlipcalData_FuZa d;
  d.SetFileName("&WD_0001");
  d.m_PoXian[0].m_fDx = 7, d.m_PoXian[0].m_fDy = 4;
  ASSERT_EQ(d.m_nPoXianShu, 2);
  ASSERT_FLOAT_EQ(d.m_PoXian[1].m_fDx, 10);
  ASSERT_FLOAT_EQ(d.m_PoXian[1].m_fDy, 0);
  d.m_fYuanXinX = 3, d.m_fYuanXinY = 14, d.m_fBanJing = 16;
  d.m_fSouXMin = -4, d.m_fSouXMax = 2, d.m_fSouYMin = 5, d.m_fSouYMax = 11, d.m_fYuanXinBuChang = 0.25f;
  d.m_fChuKouX0 = -3, d.m_fChuKouX1 = 1, d.m_fChuKouBuChang = 0.5f;
  d.m_fRuKouX0 = 8, d.m_fRuKouX1 = 12, d.m_fRuKouBuChang = 2;
  d.m_fHuDiShang = 6, d.m_fHuDiXia = -2;
  d.m_ZheXianSouSuo.m_fChuKouX0 = -2, d.m_ZheXianSouSuo.m_fChuKouX1 = 1;
  d.m_ZheXianSouSuo.m_fRuKouX0 = 9, d.m_ZheXianSouSuo.m_fRuKouX1 = 14;
  const float picked[3][2] = {{1, 0.5f}, {4, 3}, {9, 6}};
  for (int k = 0; k < 3; ++k) d.m_fSanDianX[k] = picked[k][0], d.m_fSanDianY[k] = picked[k][1];
  const std::vector<std::pair<std::string, float>> mirrored = {
      {"centre x", 14},          {"centre y", 10},         {"radius", 16},
      {"grid x min", 15},        {"grid x max", 21},       {"grid y min", 1},
      {"grid y max", 7},         {"centre step", 0.25f},   {"arc exit from", 5},
      {"arc exit to", 9},        {"arc exit step", 2},     {"arc entry from", 16},
      {"arc entry to", 20},      {"arc entry step", 0.5f}, {"arc bottom upper", 2},
      {"arc bottom lower", -6},  {"polyline exit from", 3}, {"polyline exit to", 8},
      {"polyline entry from", 16}, {"polyline entry to", 19}};
  const std::vector<std::pair<std::string, float>> mirroredPoints = {
      {"point 1 x", 16}, {"point 1 y", -3.5f}, {"point 2 x", 13}, {"point 2 y", -1}, {"point 3 x", 8}, {"point 3 y", 2}};
  // The picked points are no part of the file: the mirror service itself carries them.
  {
    CSlipcalData_FuZa once, twice;
    ASSERT_EQ(d.Assign(&once), 1);
    ExpectSame(ThreePoints(once), mirroredPoints, "mirrored");
    ExpectSame(CircleAndRanges(once), mirrored, "mirrored");
    ASSERT_EQ(once.Assign(&twice), 1);
    ExpectSame(ThreePoints(twice), ThreePoints(d), "mirrored twice");
  }
  CSlipcalData_FuZa before = d;
  const CString once = work.File("once.WD3").c_str(), twice = work.File("twice.WD3").c_str();
  ASSERT_EQ(WriteMirroredModel(d, "镜像", once), 1);
  EXPECT_EQ(S(d.m_strBaseName), "&WD_0001");
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, 7);
  CSlipcalData_FuZa m;
  std::string p = once.GetString();
  ASSERT_EQ(m.LoadData(p.data()), 1);
  EXPECT_EQ(S(m.m_strTitle), "镜像");
  EXPECT_EQ(S(m.m_strName), "&WD_0001") << "the file names the item it mirrors, as the item's own save does";
  EXPECT_FLOAT_EQ(m.m_PoXian[m.m_nPoXianShu - 1].m_fDx, 7);
  EXPECT_FLOAT_EQ(m.m_PoXian[m.m_nPoXianShu - 1].m_fDy, -4);
  ASSERT_EQ(WriteMirroredModel(m, "回原", twice), 1);
  CSlipcalData_FuZa back;
  p = twice.GetString();
  ASSERT_EQ(back.LoadData(p.data()), 1);
  ASSERT_EQ(back.m_nPoXianShu, before.m_nPoXianShu);
  for (int i = 0; i < back.m_nPoXianShu; ++i) {
    EXPECT_NEAR(back.m_PoXian[i].m_fDx, before.m_PoXian[i].m_fDx, 1e-4f) << i;
    EXPECT_NEAR(back.m_PoXian[i].m_fDy, before.m_PoXian[i].m_fDy, 1e-4f) << i;
  }
  ASSERT_EQ(back.m_nJieDianShu, before.m_nJieDianShu);
  for (int i = 0; i < back.m_nJieDianShu; ++i) {
    EXPECT_NEAR(back.m_JieDian[i].m_fX, before.m_JieDian[i].m_fX, 1e-3f) << i;
    EXPECT_NEAR(back.m_JieDian[i].m_fY, before.m_JieDian[i].m_fY, 1e-3f) << i;
  }
  ExpectSame(CircleAndRanges(m), mirrored, "the mirror's file");
  ExpectSame(CircleAndRanges(back), CircleAndRanges(before), "mirrored twice");
  EXPECT_FALSE(paths::FileExists(work.File("&WD_0001_SLC.DAT").c_str())) << "the item's field is never written";
}

// With its pore pressure from a seepage field, the mirror's field goes beside
// the new file, turned as the slope was; the item's own field stays as it was
// and nothing else is left in the work folder. An item whose field file is
// missing is mirrored without one.
TEST_F(SlopeTools, MirrorsFieldGoesBesideTheNewFile) {
  const std::string field = "3,1\n0.0,0.0,10.0,1.0\n4.0,0.0,30.0,2.0\n0.0,4.0,50.0,3.0\n1,2,3\n";
  CSlipcalData_FuZa d;
  d.SetFileName("&WD_0002");
  d.m_bKaoLvShui = 1, d.m_bShenTouKongXiShuiYa = 1, d.m_bZongYingLi = 0;
  ASSERT_EQ(d.NeedPorePressureField(), 1);
  float X = 0;
  for (int i = 0; i < d.m_nPoXianShu; ++i) X += d.m_PoXian[i].m_fDx;
  const std::string own = work.File("&WD_0002_SLC.DAT");
  WriteFile(own, field);
  const std::string path = work.File("turned.WD3");
  // The field of a file replaced gives way to the mirror's.
  WriteFile(path + ".SLC", "1,0\n9.0,9.0,0.0,0.0\n");
  ASSERT_EQ(WriteMirroredModel(d, "镜像", path.c_str()), 1);
  EXPECT_EQ(ReadFile(own), field);
  CChang turned;
  FILE* fp = std::fopen((path + ".SLC").c_str(), "rt");
  ASSERT_NE(fp, nullptr);
  ASSERT_EQ(turned.LoadData(fp), 1);
  std::fclose(fp);
  ASSERT_EQ(turned.m_aNode.size(), 3u);
  EXPECT_FLOAT_EQ(turned.m_aNode[1].x, X - 4.0f);
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(work.Folder())) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"&WD_0002_SLC.DAT", "turned.WD3", "turned.WD3.SLC"}));

  std::filesystem::remove(own);
  const std::string bare = work.File("bare.WD3");
  ASSERT_EQ(WriteMirroredModel(d, "镜像", bare.c_str()), 1);
  EXPECT_TRUE(paths::FileExists(bare.c_str()));
  EXPECT_FALSE(paths::FileExists((bare + ".SLC").c_str()));
}

// A field left over, in the work folder by an earlier mirror that never
// finished or beside the file the mirror replaces, is no field of this item: a
// slope mirrored without a field of its own (none used, its file missing, or
// its file not a field) gets none.
TEST_F(SlopeTools, MirrorWithoutAFieldTakesNoFieldLeftOver) {
  const std::string field = "3,1\n0.0,0.0,10.0,1.0\n4.0,0.0,30.0,2.0\n0.0,4.0,50.0,3.0\n1,2,3\n";
  const std::string path = work.File("bare.WD3");
  CSlipcalData_FuZa scratch;
  scratch.SetFileName("~mirror");
  const std::string inWork = scratch.PorePressureFieldPath().GetString();
  ASSERT_FALSE(inWork.empty());
  const std::string own = work.File("&WD_0005_SLC.DAT");
  enum class Own { kNotUsed, kMissing, kDamaged };
  for (const std::string& leftOver : {inWork, path + ".SLC"})
    for (const Own state : {Own::kNotUsed, Own::kMissing, Own::kDamaged}) {
      SCOPED_TRACE(::testing::Message() << "own field " << static_cast<int>(state) << ", left " << leftOver);
      CSlipcalData_FuZa d;
      d.SetFileName("&WD_0005");
      d.m_bKaoLvShui = 1, d.m_bShenTouKongXiShuiYa = state == Own::kNotUsed ? 0 : 1, d.m_bZongYingLi = 0;
      if (state == Own::kDamaged) WriteFile(own, "no field here\n");
      WriteFile(leftOver, field);
      ASSERT_EQ(WriteMirroredModel(d, "镜像", path.c_str()), 1);
      EXPECT_TRUE(paths::FileExists(path.c_str()));
      EXPECT_FALSE(paths::FileExists((path + ".SLC").c_str()));
      std::filesystem::remove(path + ".SLC");
      std::filesystem::remove(leftOver);
      std::filesystem::remove(own);
    }
}

// A mirror whose file cannot be written leaves what stood under that name as
// it was, the companion field included, whether or not the slope has a field.
TEST_F(SlopeTools, MirrorThatCannotBeSavedKeepsTheCompanionThere) {
  const std::string field = "3,1\n0.0,0.0,10.0,1.0\n4.0,0.0,30.0,2.0\n0.0,4.0,50.0,3.0\n1,2,3\n";
  const std::string before = "3,1\n1.0,0.0,11.0,1.0\n5.0,0.0,31.0,2.0\n1.0,4.0,51.0,3.0\n1,2,3\n";
  const std::string own = work.File("&WD_0006_SLC.DAT");
  // A folder of that name: the data file cannot be opened for writing.
  const std::string path = work.File("held.WD3");
  std::filesystem::create_directory(path);
  for (const bool hadCompanion : {true, false})
    for (const bool withField : {false, true}) {
      SCOPED_TRACE(::testing::Message() << (withField ? "slope with its field" : "slope without a field")
                                        << (hadCompanion ? ", companion there" : ", no companion"));
      CSlipcalData_FuZa d;
      d.SetFileName("&WD_0006");
      d.m_bKaoLvShui = 1, d.m_bShenTouKongXiShuiYa = withField ? 1 : 0, d.m_bZongYingLi = 0;
      if (withField) WriteFile(own, field);
      if (hadCompanion) WriteFile(path + ".SLC", before);
      EXPECT_EQ(WriteMirroredModel(d, "镜像", path.c_str()), 0);
      if (hadCompanion)
        EXPECT_EQ(ReadFile(path + ".SLC"), before);
      else
        EXPECT_FALSE(paths::FileExists((path + ".SLC").c_str()));
      std::filesystem::remove(own);
      std::filesystem::remove(path + ".SLC");
    }
  std::filesystem::remove(path);
}

// The window's mirror command: the save dialog in the work folder for a
// complex-layer file; cancelled it writes nothing, chosen it writes the mirror
// under the window's description as typed; the item, its file and its preview
// stay as they were. The layered windows have no such command.
TEST_F(SlopeTools, MirrorCommandWritesTheChosenFileAndLeavesTheWindowsItem) {
  const std::string path = work.File("turned.WD3");
  for (const bool chosen : {false, true}) {
    std::filesystem::remove(path);
    SCOPED_TRACE(chosen ? "chosen" : "cancelled");
    CSlipcalData_FuZa d;
    d.SetFileName("&WD_0003");
    d.m_PoXian[0].m_fDx = 7, d.m_PoXian[0].m_fDy = 4;
    struct Asked {
      bool open;
      std::string filter, start, folder;
    };
    std::vector<Asked> asked;
    std::string previewBefore, previewAfter;
    SetModalHook([&](CDialog& dlg) {
      if (auto* file = dynamic_cast<CFileDialog*>(&dlg)) {
        asked.push_back({file->IsOpenDialog() != 0, S(file->GetFilter()), S(file->GetPathName()),
                         S(file->m_ofn.lpstrInitialDir)});
        if (!chosen) return static_cast<int>(IDCANCEL);
        file->SetPathName(path.c_str());
        return static_cast<int>(IDOK);
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      w->SetDlgItemText(CSlopeCalcDlg::IDC_DESCRIPTION, "向左的坡");
      if (w->Preview()) w->Preview()->Write_MemDxf_To_File(work.File("before.dxf").c_str());
      QAction* command = w->MenuCommand(CSlopeCalcDlg::IDC_MIRROR);
      if (command) {
        EXPECT_EQ(command->text().toStdString(), "镜像原始数据");
        command->trigger();
      } else {
        ADD_FAILURE() << "no mirror in the menu";
      }
      if (w->Preview()) w->Preview()->Write_MemDxf_To_File(work.File("after.dxf").c_str());
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    boxes.clear();
    RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
    SetModalHook(nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].filter.rfind("复杂土层稳定数据文件(*.WD3)", 0), 0u) << asked[0].filter;
    EXPECT_EQ(asked[0].start, "*.WD3");
    EXPECT_EQ(asked[0].folder, work.Folder());
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(ReadFile(work.File("before.dxf")), ReadFile(work.File("after.dxf"))) << "the preview is the item's";
    EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, 7);
    EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDy, 4);
    EXPECT_EQ(S(d.m_strBaseName), "&WD_0003");
    // Nothing else is written: no item file, no field.
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(work.Folder())) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = {"after.dxf", "before.dxf"};
    if (chosen) expected.push_back("turned.WD3");
    EXPECT_EQ(left, expected);
    if (!chosen) continue;
    CSlipcalData_FuZa m;
    std::string p = path;
    ASSERT_EQ(m.LoadData(p.data()), 1);
    EXPECT_EQ(S(m.m_strTitle), "向左的坡");
    ASSERT_EQ(m.m_nPoXianShu, d.m_nPoXianShu);
    EXPECT_FLOAT_EQ(m.m_PoXian[m.m_nPoXianShu - 1].m_fDx, 7);
    EXPECT_FLOAT_EQ(m.m_PoXian[m.m_nPoXianShu - 1].m_fDy, -4);
  }
  for (int kind : {0, 1}) {
    CSlipcalData_DengHou u;
    CSlipcalData_QingXie q;
    CSlipcalData& d = kind == 0 ? static_cast<CSlipcalData&>(u) : static_cast<CSlipcalData&>(q);
    bool offered = true;
    SetModalHook([&](CDialog& dlg) {
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      offered = w->MenuCommand(CSlopeCalcDlg::IDC_MIRROR) != nullptr || w->GetDlgItem(CSlopeCalcDlg::IDC_MIRROR);
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
    SetModalHook(nullptr);
    EXPECT_FALSE(offered) << kind;
  }
}

// Told no window kind, the read options are the complex layers': every part
// offered and checked.
TEST_F(SlopeTools, SeepageOptionsWithoutAKindOfferEveryPart) {
  CDuRuXuanXiangDlg opt;
  EXPECT_EQ(opt.m_nKind, 2);
  std::vector<int> checked, enabled;
  SetModalHook([&](CDialog&) {
    for (UINT id : {CDuRuXuanXiangDlg::IDC_SLOPE, CDuRuXuanXiangDlg::IDC_SOIL, CDuRuXuanXiangDlg::IDC_PHREATIC,
                    CDuRuXuanXiangDlg::IDC_FIELD}) {
      checked.push_back(static_cast<CButton*>(opt.GetDlgItem(id))->GetCheck());
      enabled.push_back(opt.GetDlgItem(id)->IsWindowEnabled() ? 1 : 0);
    }
    opt.ClickButton(IDOK);
    return static_cast<int>(IDOK);
  });
  opt.DoModal();
  SetModalHook(nullptr);
  EXPECT_EQ(checked, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(enabled, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(std::vector<int>(opt.m_which, opt.m_which + 4), (std::vector<int>{1, 1, 1, 1}));
}

// The engineer sees the four parts inside their group "选择" with "确认" below,
// none covering another, and a click on a box ticks that box alone.
TEST_F(SlopeTools, SeepageOptionsShowEveryBoxInItsGroupToBeClicked) {
  CDuRuXuanXiangDlg opt;
  const UINT boxes4[] = {CDuRuXuanXiangDlg::IDC_SLOPE, CDuRuXuanXiangDlg::IDC_SOIL, CDuRuXuanXiangDlg::IDC_PHREATIC,
                         CDuRuXuanXiangDlg::IDC_FIELD};
  std::vector<int> after;
  SetModalHook([&](CDialog&) {
    QWidget* win = opt.m_hWnd;
    win->show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QGroupBox* group = win->findChild<QGroupBox*>();
    if (!group) {
      ADD_FAILURE() << "no group";
      return static_cast<int>(IDCANCEL);
    }
    EXPECT_EQ(group->title().toStdString(), "选择");
    std::vector<QWidget*> shown;
    for (UINT id : boxes4) shown.push_back(opt.GetDlgItem(id)->m_hWnd);
    QWidget* ok = opt.GetDlgItem(IDOK)->m_hWnd;
    for (size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(group->geometry().contains(shown[i]->geometry()));
      EXPECT_FALSE(shown[i]->geometry().intersects(ok->geometry()));
      for (size_t k = i + 1; k < shown.size(); ++k) EXPECT_FALSE(shown[i]->geometry().intersects(shown[k]->geometry())) << k;
      // What lies under the box's tick mark is the box.
      const QPoint tick = shown[i]->geometry().topLeft() + QPoint(8, shown[i]->height() / 2);
      QWidget* hit = win->childAt(tick);
      EXPECT_TRUE(hit == shown[i] || shown[i]->isAncestorOf(hit));
      if (hit) QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(win, tick));
    }
    EXPECT_FALSE(group->geometry().intersects(ok->geometry()));
    EXPECT_TRUE(win->rect().contains(ok->geometry()));
    for (UINT id : boxes4) after.push_back(static_cast<CButton*>(opt.GetDlgItem(id))->GetCheck());
    opt.ClickButton(IDOK);
    return static_cast<int>(IDOK);
  });
  opt.DoModal();
  SetModalHook(nullptr);
  EXPECT_EQ(after, (std::vector<int>{0, 0, 0, 0})) << "each click cleared its own box";
}

TEST_F(SlopeTools, SeepageFileIsTakenInThePartsChosen) {
  const std::string path = work.File("model.vrjq");
  // Stored as the seepage program stores it, in GBK.
  WriteFile(path, enc::Utf8ToGbk(
            "##Varnoth接口数据文件: 渗流 --> 边坡稳定\n##坡线数据\n3,3.000000,2.500000\n2.000000,0.000000,0\n"
            "12.000000,6.000000,0\n8.000000,0.000000,0\n"));
  for (int kind : {0, 1, 2}) {
    CSlipcalData_DengHou u;
    CSlipcalData_QingXie q;
    CSlipcalData_FuZa f;
    CSlipcalData& d = kind == 0   ? static_cast<CSlipcalData&>(u)
                      : kind == 1 ? static_cast<CSlipcalData&>(q)
                                  : static_cast<CSlipcalData&>(f);
    int soilChecked = -1, soilEnabled = -1;
    std::vector<int> taken;
    CSlopeCalcDlg* win = nullptr;
    std::vector<bool> previewAtNote;  // drawn anew
    SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      previewAtNote.push_back(win && DrawnAnew(win->Preview(), work.File("preview.dxf")));
      return static_cast<int>(IDOK);
    });
    SetModalHook([&](CDialog& dlg) {
      if (auto* file = dynamic_cast<CFileDialog*>(&dlg)) {
        // An open box in the work folder, offering the interface files by name.
        EXPECT_TRUE(file->IsOpenDialog());
        EXPECT_EQ(S(file->m_ofn.lpstrInitialDir), S(G_strWorkPath));
        EXPECT_EQ(S(file->GetFileName()), "*.vrjq");
        EXPECT_EQ(S(file->GetFilter()), "Varnoth渗流与边坡接口文件(*.vrjq)|*.vrjq||");
        file->SetPathName(path.c_str());
        return static_cast<int>(IDOK);
      }
      if (auto* opt = dynamic_cast<CDuRuXuanXiangDlg*>(&dlg)) {
        soilChecked = static_cast<CButton*>(opt->GetDlgItem(CDuRuXuanXiangDlg::IDC_SOIL))->GetCheck();
        soilEnabled = opt->GetDlgItem(CDuRuXuanXiangDlg::IDC_SOIL)->IsWindowEnabled();
        dlg.ClickButton(IDOK);
        taken.assign(opt->m_which, opt->m_which + 4);
        return static_cast<int>(IDOK);
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      win = w;
      // The command under its own words, from the window's menu.
      QAction* command = w->MenuCommand(CSlopeCalcDlg::IDC_SEEPAGE);
      MarkOld(w->Preview());
      if (command) {
        EXPECT_EQ(command->text().toStdString(), "读入“Varnoth渗流软件”的坡线、地层数据、浸润线、孔隙水压力场");
        command->trigger();
      } else {
        ADD_FAILURE() << "no seepage import in the menu";
      }
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    boxes.clear();
    RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
    SetModalHook(nullptr);
    EXPECT_EQ(soilChecked, kind == 2 ? 1 : 0) << kind;
    EXPECT_EQ(soilEnabled, kind == 2 ? 1 : 0) << kind;
    EXPECT_EQ(taken, (std::vector<int>{1, kind == 2 ? 1 : 0, 1, 1})) << kind;
    EXPECT_EQ(d.m_nPoXianShu, 3) << kind;
    EXPECT_FLOAT_EQ(d.m_fPoWaiShuiWei, 2.5f) << kind;
    if (kind == 2) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes[0].find("接口程序读出的坝坡外水位为：\n      2.500(m)\n"), std::string::npos) << boxes[0];
      // The note stands over the slope as read, not over the one replaced.
      ASSERT_EQ(previewAtNote.size(), 1u);
      EXPECT_TRUE(previewAtNote[0]);
    } else {
      EXPECT_TRUE(boxes.empty());
    }
  }
}

// A file the reader refuses, or one read with every part cleared, changes
// nothing; the complex window still draws the slope anew and still tells the
// outside water level, the one it kept.
TEST_F(SlopeTools, SeepageFileTakenInNoPartLeavesTheSlopeAndStillTellsTheLevel) {
  const struct {
    const char* name;
    const char* text;
    bool clearAll;
    const char* firstBox;  // before the note; empty: none
  } cases[] = {
      {"no header", "##坡线数据\n3,3.000000,2.500000\n2.000000,0.000000,0\n12.000000,6.000000,0\n8.000000,0.000000,0\n",
       false, "文件格式错误 !"},
      {"nothing chosen",
       "##Varnoth接口数据文件: 渗流 --> 边坡稳定\n##坡线数据\n3,3.000000,2.500000\n2.000000,0.000000,0\n"
       "12.000000,6.000000,0\n8.000000,0.000000,0\n",
       true, ""},
  };
  for (const auto& c : cases) {
    const std::string path = work.File("model.vrjq");
    WriteFile(path, enc::Utf8ToGbk(c.text));
    CSlipcalData_FuZa d;
    d.m_fPoWaiShuiWei = 1.25f;
    const int segments = d.m_nPoXianShu;
    const float firstDx = d.m_PoXian[0].m_fDx;
    CSlopeCalcDlg* win = nullptr;
    std::vector<bool> previewAtBox;
    SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      previewAtBox.push_back(win && DrawnAnew(win->Preview(), work.File("preview.dxf")));
      return static_cast<int>(IDOK);
    });
    SetModalHook([&](CDialog& dlg) {
      if (auto* file = dynamic_cast<CFileDialog*>(&dlg)) {
        file->SetPathName(path.c_str());
        return static_cast<int>(IDOK);
      }
      if (auto* opt = dynamic_cast<CDuRuXuanXiangDlg*>(&dlg)) {
        if (c.clearAll) {
          for (UINT id : {CDuRuXuanXiangDlg::IDC_SLOPE, CDuRuXuanXiangDlg::IDC_SOIL, CDuRuXuanXiangDlg::IDC_PHREATIC,
                          CDuRuXuanXiangDlg::IDC_FIELD})
            static_cast<CButton*>(opt->GetDlgItem(id))->SetCheck(0);
        }
        dlg.ClickButton(IDOK);
        return static_cast<int>(IDOK);
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      win = w;
      MarkOld(w->Preview());
      w->OnSeepageImport();
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    boxes.clear();
    RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
    SetModalHook(nullptr);
    EXPECT_EQ(d.m_nPoXianShu, segments) << c.name;
    EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, firstDx) << c.name;
    EXPECT_FLOAT_EQ(d.m_fPoWaiShuiWei, 1.25f) << c.name;
    const size_t expected = *c.firstBox ? 2u : 1u;
    ASSERT_EQ(boxes.size(), expected) << c.name;
    if (*c.firstBox) {
      EXPECT_EQ(boxes[0], c.firstBox) << c.name;
    }
    EXPECT_NE(boxes.back().find("接口程序读出的坝坡外水位为：\n      1.250(m)\n"), std::string::npos)
        << c.name << ": " << boxes.back();
    EXPECT_TRUE(previewAtBox.back()) << c.name << ": the note stands over the slope drawn anew";
  }
}

// The same drawing through the window's command: the instructions answered,
// the file chosen, and the start point typed into the dialog as it shows it.
TEST_F(SlopeTools, DrawingImportCommandFillsTheWindowsModel) {
  const std::string dxf = work.File("section.dxf");
  WriteSectionDxf(dxf, true);
  CSlipcalData_FuZa d;
  int answer = IDNO;
  std::vector<UINT> types;
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT type) {
    boxes.push_back(S(t));
    types.push_back(type);
    return answer;
  });
  std::string points;
  int regionsDrawn = 0;
  // The builder's numbering of the drawing, as the dialog shows it.
  CArcRegionBuilder read;
  ReadDxfLines(dxf.c_str(), read);
  auto run = [&](int dialogAnswer) {
    SetModalHook([&](CDialog& dlg) {
      if (auto* file = dynamic_cast<CFileDialog*>(&dlg)) {
        // The box opens where the system leaves it, with no name offered.
        EXPECT_TRUE(file->m_ofn.lpstrInitialDir.IsEmpty());
        EXPECT_TRUE(file->GetPathName().IsEmpty());
        file->SetPathName(dxf.c_str());
        return static_cast<int>(IDOK);
      }
      if (auto* model = dynamic_cast<CDxfModelDlg*>(&dlg)) {
        CString text;
        model->GetDlgItemText(CDxfModelDlg::IDC_POINTS, text);
        points = S(text);
        for (DxfEntity* e = model->m_pDrawing->m_pHead; e; e = e->m_pNext) regionsDrawn += e->m_nType == DXF_POLYLINE;
        model->SetDlgItemInt(CDxfModelDlg::IDC_START, PointAt(read, 20, 0));
        model->SetDlgItemInt(CDxfModelDlg::IDC_SEGMENTS, 2);
        model->ClickButton(dialogAnswer);
        return model->GetModalResult();
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      w->ClickButton(CSlopeCalcDlg::IDC_DXF_MODEL);
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
    SetModalHook(nullptr);
  };
  const int regions = d.m_nTuCengShu;
  run(IDOK);  // the instructions not accepted: nothing is read
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            "注意：\n\n\n    应用此功能可读入 DXF 文件形成坡线、节点、土层数据。\n按以下步骤操作即可：\n"
            "  1.在AutoCAD中将坡面线、土层线画出(注意要以米为单位画，\n"
            "    并采用AutoCAD的精确定位功能，保证线与线的连接点没有\n"
            "    误差，另外，必须使用line命令画图)。\n"
            "  2.在AutoCAD中运行DXFOUT命令，将此图存为DXF文件。\n"
            "  3.运行此命令读入DXF文件。\n"
            "  4.指定坡面线的起始节点号、坡面线段数。\n"
            "  \n\n\n是否现在就读入？\n");
  EXPECT_EQ(types[0] & 0xFu, static_cast<UINT>(MB_YESNO));
  EXPECT_TRUE(points.empty());
  EXPECT_EQ(d.m_nTuCengShu, regions);
  answer = IDYES;
  run(IDCANCEL);
  EXPECT_EQ(points, "共找到8个节点");
  EXPECT_EQ(d.m_nTuCengShu, regions) << "cancelled";
  regionsDrawn = 0;
  run(IDOK);
  EXPECT_EQ(regionsDrawn, 3) << "the two regions and the outer boundary";
  EXPECT_EQ(d.m_nTuCengShu, 2);
  EXPECT_EQ(d.m_nJieDianShu, 5);
  ASSERT_EQ(d.m_nPoXianShu, 2);
  // The slope starts at the point typed in, the toe: the face, then the crest.
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, 20);
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDy, 10);
  EXPECT_FLOAT_EQ(d.m_PoXian[1].m_fDx, 20);
  EXPECT_FLOAT_EQ(d.m_PoXian[1].m_fDy, 0);
}

// The dialog shows the drawing its caller made of the regions, zoomed whole,
// with the count found and the start values 1 and 1; the drawing stays the
// caller's whatever the answer.
TEST_F(SlopeTools, DrawingImportDialogShowsTheCallersDrawing) {
  const std::string dxf = work.File("section.dxf");
  WriteSectionDxf(dxf, true);
  CArcRegionBuilder b;
  ReadDxfLines(dxf.c_str(), b);
  const std::unique_ptr<CBase_SGT> drawing = DrawDxfModelRegions(b);
  auto count = [&](int type) {
    int n = 0;
    for (const DxfEntity* e = drawing->m_pHead; e; e = e->m_pNext) n += e->m_nType == type;
    return n;
  };
  const int circles = count(DXF_CIRCLE), texts = count(DXF_TEXT);
  EXPECT_EQ(count(DXF_POLYLINE), 3) << "every region closed";
  EXPECT_EQ(circles, texts) << "every node circled and numbered";
  EXPECT_NE(drawing->FindText("8"), nullptr) << "numbered by the builder's list";
  for (UINT answer : {IDCANCEL, IDOK}) {
    CDxfModelDlg dlg(drawing.get(), static_cast<int>(b.m_aPoints.GetSize()));
    SetModalHook([&](CDialog&) {
      EXPECT_EQ(dlg.m_DrawWnd.m_pDxf, drawing.get());
      CString text;
      dlg.GetDlgItemText(CDxfModelDlg::IDC_POINTS, text);
      EXPECT_EQ(S(text), "共找到8个节点");
      EXPECT_EQ(dlg.GetDlgItemInt(CDxfModelDlg::IDC_START), 1u);
      EXPECT_EQ(dlg.GetDlgItemInt(CDxfModelDlg::IDC_SEGMENTS), 1u);
      // What the engineer reads, word for word.
      EXPECT_EQ(dlg.m_hWnd->windowTitle().toStdString(), "读入DXF文件形成坡线、节点、土层数据(鼠标右键放大操作)");
      std::vector<std::string> labels;
      for (const QLabel* l : dlg.m_hWnd->findChildren<QLabel*>()) labels.push_back(l->text().toStdString());
      for (const char* label : {"坡面线起始点号：", "坡面线段数："})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
      for (const auto& [id, caption] : {std::pair{IDOK, "确定"}, std::pair{IDCANCEL, "取消"}}) {
        dlg.GetDlgItemText(id, text);
        EXPECT_EQ(S(text), caption);
      }
      dlg.ClickButton(answer);
      return dlg.GetModalResult();
    });
    EXPECT_EQ(dlg.DoModal(), static_cast<INT_PTR>(answer));
    SetModalHook(nullptr);
  }
  EXPECT_EQ(count(DXF_CIRCLE), circles) << "the dialog leaves the drawing to its caller";
  EXPECT_EQ(count(DXF_TEXT), texts);
}

// The window's drawing import run on a file: the instructions answered, the
// file chosen, the dialog answered with the given start point and count.
// before runs in the window first, after once the command is done; dialogShown
// tells whether the import's dialog opened, points the count it showed.
struct DxfCommand {
  std::string path;
  int start = 1, segments = 1;
  std::function<void(CSlopeCalcDlg&)> before, after;
  bool dialogShown = false;
  std::string points;
  void Run(CSlipcalData_FuZa& d) {
    SetModalHook([&](CDialog& dlg) {
      if (auto* file = dynamic_cast<CFileDialog*>(&dlg)) {
        file->SetPathName(path.c_str());
        return static_cast<int>(IDOK);
      }
      if (auto* model = dynamic_cast<CDxfModelDlg*>(&dlg)) {
        dialogShown = true;
        CString text;
        model->GetDlgItemText(CDxfModelDlg::IDC_POINTS, text);
        points = S(text);
        model->SetDlgItemInt(CDxfModelDlg::IDC_START, start);
        model->SetDlgItemInt(CDxfModelDlg::IDC_SEGMENTS, segments);
        model->ClickButton(IDOK);
        return model->GetModalResult();
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      if (before) before(*w);
      w->ClickButton(CSlopeCalcDlg::IDC_DXF_MODEL);
      if (after) after(*w);
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
    SetModalHook(nullptr);
  }
};

// A file that is no drawing is refused, naming it, before the dialog opens: the
// model stays as it was to the byte. A drawing without lines is a drawing: the
// engineer sees no point found, and confirming it leaves no region and no node
// while the slope stays.
TEST_F(SlopeTools, DrawingImportRefusesAFileThatIsNoDrawing) {
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDYES);
  });
  auto saved = [&](CSlipcalData_FuZa& d) {
    std::string p = work.File("saved.wd3");
    EXPECT_EQ(d.SaveData(p.data()), 1);
    return ReadFile(p);
  };
  const std::string section = work.File("section.dxf");
  WriteSectionDxf(section, true);
  const std::string drawing = ReadFile(section);
  const struct {
    const char* what;
    std::string body;
  } damaged[] = {
      {"an empty file", ""},
      {"text that is no drawing", "坡面线\n0 0 10 0\n"},
      {"a binary drawing", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22)},
      {"a drawing cut off", drawing.substr(0, drawing.size() / 2)},
  };
  for (const auto& c : damaged) {
    DxfCommand run;
    run.path = work.File("damaged.dxf");
    WriteFile(run.path, c.body);
    CSlipcalData_FuZa d = FaceOverOneRegion();
    d.SetFileName("&WD_0001");
    const std::string before = saved(d);
    boxes.clear();
    run.Run(d);
    EXPECT_FALSE(run.dialogShown) << c.what;
    ASSERT_EQ(boxes.size(), 2u) << c.what;
    EXPECT_EQ(boxes[1], "DXF文件读不出 : " + run.path) << c.what;
    EXPECT_EQ(saved(d), before) << c.what;
  }

  DxfCommand run;
  run.path = work.File("no_lines.dxf");
  {
    CBase_SGT c;
    c.New_MemDxf();
    c.Write_Tables();
    c.Draw_Circle(0, 0, 5);
    c.Draw_Text(0, 0, 1, 0, "坡面线");
    ASSERT_TRUE(c.Write_MemDxf_To_File(run.path.c_str()));
  }
  CSlipcalData_FuZa d = FaceOverOneRegion();
  boxes.clear();
  run.Run(d);
  EXPECT_TRUE(run.dialogShown);
  EXPECT_EQ(run.points, "共找到0个节点");
  EXPECT_EQ(boxes.size(), 1u) << "the instructions only";
  EXPECT_EQ(d.m_nTuCengShu, 0);
  EXPECT_EQ(d.m_nJieDianShu, 0);
  EXPECT_EQ(d.m_nPoXianShu, 2);
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, 20);
  EXPECT_FLOAT_EQ(d.m_PoXian[1].m_fDx, 100);
}

// The import changes the geometry only: the picture the basic page asked for
// (the first segment's angle range of a polyline search) stays.
TEST_F(SlopeTools, DrawingImportLeavesThePictureShown) {
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDYES);
  });
  DxfCommand run;
  run.path = work.File("section.dxf");
  WriteSectionDxf(run.path, true);
  CArcRegionBuilder read;
  ASSERT_EQ(ReadDxfLines(run.path.c_str(), read), 9);
  run.start = PointAt(read, 20, 0), run.segments = 2;
  CSlipcalData_FuZa d = FaceOverOneRegion();
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 1;
  int pictureBefore = 0, pictureAfter = 0;
  run.before = [&](CSlopeCalcDlg& w) {
    w.SendMessage(WM_INPUT_REDRAW, 111, 1);
    pictureBefore = w.Picture();
  };
  run.after = [&](CSlopeCalcDlg& w) { pictureAfter = w.Picture(); };
  run.Run(d);
  ASSERT_TRUE(run.dialogShown);
  ASSERT_EQ(d.m_nTuCengShu, 2) << "the drawing's model was taken";
  EXPECT_EQ(pictureBefore, 159);
  EXPECT_EQ(pictureAfter, 159);
}

// A complex-layer circle search asks for the soil-column tolerance; a negative
// one is kept as 0, one above 0 is warned of, and a cancel abandons the
// calculation before any file.
TEST_F(SlopeTools, ComplexSearchAsksTheSoilColumnTolerance) {
  CSlipcalData_FuZa d;
  d.SetFileName("&WD_0006");
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1, d.m_nGuiFan = 0;
  d.m_fSouXMin = 2, d.m_fSouXMax = 4, d.m_fSouYMin = 10, d.m_fSouYMax = 12, d.m_fBanJingMin = 8, d.m_fBanJingMax = 12;
  const char* typed = "-1";
  int asked = 0, code = -1;
  auto warnings = [&] {
    std::vector<std::string> w;
    for (const std::string& b : boxes)
      if (b.rfind("特别提醒", 0) == 0) w.push_back(b);
    return w;
  };
  SetModalHook([&](CDialog& dlg) {
    if (auto* t = dynamic_cast<CTuZhuWuChaDlg*>(&dlg)) {
      ++asked;
      CString help;
      t->GetDlgItemText(CTuZhuWuChaDlg::IDC_HELP, help);
      EXPECT_EQ(S(help).rfind("  注意：", 0), 0u);
      EXPECT_NE(S(help).find("0.5米到1米以上。"), std::string::npos);
      t->SetDlgItemText(CTuZhuWuChaDlg::IDC_TOLERANCE, typed);
      t->ClickButton(typed[0] == 'x' ? IDCANCEL : IDOK);
      return t->GetModalResult();
    }
    if (dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) return static_cast<int>(IDOK);  // the slices, looked at
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    w->ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w->LastCalcResult();
    if (!w->IsEnded()) w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  EXPECT_EQ(asked, 1);
  EXPECT_FLOAT_EQ(d.m_fTuTiaoWuCha, 0.0f);
  EXPECT_EQ(code, 1);
  fs::remove(work.File("&WD_0006_WD_FZ.RTF"));
  EXPECT_TRUE(warnings().empty()) << "a tolerance of 0 calculates exactly";
  // A tolerance above 0 is warned of before the run, which then goes on.
  typed = "0.5";
  code = -1;
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  EXPECT_FLOAT_EQ(d.m_fTuTiaoWuCha, 0.5f);
  EXPECT_EQ(code, 1);
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings()[0],
            "特别提醒: \n    由于您输入的土条误差 > 0，计算结果只能用来做定性分析。\n"
            "定性分析出最不利圆心的大体位置后，再将此参数设为0, 并采用\n“指定圆心范围方法”得出精确结果。\n");
  fs::remove(work.File("&WD_0006_WD_FZ.RTF"));
  typed = "x";
  code = -1;
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  SetModalHook(nullptr);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(warnings().size(), 1u);
  EXPECT_FALSE(fs::exists(work.File("&WD_0006_WD_FZ.RTF")));
}

// A tolerance typed beyond what the item stores (a float) is refused where it
// is typed: taken as infinity it would be saved into an item file that no
// longer opens. A negative one still becomes 0.
TEST_F(SlopeTools, SoilColumnToleranceBeyondAFloatIsRefused) {
  CTuZhuWuChaDlg dlg(0.25f);
  struct Typed {
    const char* text;
    bool ends;
  };
  const Typed typed[] = {{"1e39", false}, {"-1e39", false}, {"-1", true}};
  std::vector<bool> ended;
  std::vector<float> held;
  SetModalHook([&](CDialog& d) {
    for (const Typed& t : typed) {
      d.SetDlgItemText(CTuZhuWuChaDlg::IDC_TOLERANCE, t.text);
      d.ClickButton(IDOK);
      ended.push_back(d.IsEnded());
      held.push_back(dlg.m_fTolerance);
      if (d.IsEnded()) break;
    }
    return d.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  SetModalHook(nullptr);
  ASSERT_EQ(ended.size(), 3u);
  for (size_t i = 0; i < ended.size(); ++i) EXPECT_EQ(ended[i], typed[i].ends) << typed[i].text;
  EXPECT_EQ(held, (std::vector<float>{0.25f, 0.25f, 0.0f}));
  EXPECT_EQ(boxes, (std::vector<std::string>{"请输入一个数。", "请输入一个数。"}));
}

// The strip page's tools through the window: the count cell's button lays the
// strips out from the first one's height by the vertical spacing, each else a
// copy of the first, or sets none for a count of 0; a cancel changes nothing;
// the row-copy box is one switch for the whole run.
TEST_F(SlopeTools, StripLayoutAndRowCopyOnTheStripPage) {
  CSlipcalData_DengHou d;
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  d.m_JinDai[0].m_fGaoDu = 2, d.m_JinDai[0].m_fKangLaLi = 150, d.m_JinDai[0].m_fNianJieQiangDu = 60;
  std::vector<std::string> titles, labels;
  std::vector<std::vector<const char*>> answers = {{"4", "1.5", "2"}, {"0"}, {"x"}};
  size_t turn = 0;
  int copyBefore = -1, copyAfter = -1, gridCopy = -1;
  std::vector<int> counts;
  std::vector<float> heights;
  SetModalHook([&](CDialog& dlg) {
    if (auto* box = dynamic_cast<CEasyInputDlg*>(&dlg)) {
      titles.push_back(S(box->GetWindowText()));
      CEasyTableWnd* t = box->GetTable();
      if (labels.empty())
        for (int r = 1; r <= t->GetHangNum(); ++r) labels.push_back(S(t->GetHangLieString(r, 1)));
      const std::vector<const char*>& a = answers[turn++];
      if (a[0][0] == 'x') {
        box->ClickButton(IDCANCEL);
      } else {
        for (size_t r = 0; r < a.size(); ++r) t->DealChangeData(static_cast<int>(r) + 1, 2, a[r]);
        box->ClickButton(IDOK);
      }
      return box->GetModalResult();
    }
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    w->ShowTab(4);
    for (int i = 0; i < 3; ++i) {
      w->Page(4)->SendMessage(WM_PICK_MODE, (1u << 16) | 2u, kLayOutStripsButton);
      counts.push_back(d.m_nJinDaiShu);
      if (i == 0)
        for (int k = 0; k < d.m_nJinDaiShu; ++k) heights.push_back(d.m_JinDai[k].m_fGaoDu);
    }
    copyBefore = g_bJinDaiZiDongXiangDeng;
    w->Page(4)->ClickButton(CJiaJinPage::IDC_ROW_COPY);
    copyAfter = g_bJinDaiZiDongXiangDeng;
    gridCopy = dynamic_cast<CTabJinDai*>(w->Grid(4, 1))->m_bZiDongXiangDeng;
    w->Page(4)->ClickButton(CJiaJinPage::IDC_ROW_COPY);
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kDengHou, nullptr);
  SetModalHook(nullptr);
  ASSERT_EQ(titles, (std::vector<std::string>{"筋带布置", "筋带布置", "筋带布置"}));
  EXPECT_EQ(labels, (std::vector<std::string>{"锚杆数", "水平间距(m)", "竖向间距(m)", "总长(m)", "倾角(度)",
                                              "锚固长度(m)", "锚固直径(m)"}));
  EXPECT_EQ(counts, (std::vector<int>{4, 0, 0}));
  EXPECT_EQ(heights, (std::vector<float>{2, 4, 6, 8}));
  EXPECT_EQ(copyBefore, 1);
  EXPECT_EQ(copyAfter, 0);
  EXPECT_EQ(gridCopy, 0);
  EXPECT_EQ(g_bJinDaiZiDongXiangDeng, 1);
  // Each laid-out anchor takes the first one's tensile force; the bond
  // strength belongs to geotextile and stays each row's own.
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(d.m_JinDai[k].m_fJianJu, 1.5f) << k;
    EXPECT_FLOAT_EQ(d.m_JinDai[k].m_fKangLaLi, 150) << k;
    EXPECT_FLOAT_EQ(d.m_JinDai[k].m_fNianJieQiangDu, k == 0 ? 60 : 40) << k;
  }
}

// The layout rewrites only what its box asks for and what a strip of the kind
// must share with the first one; the rest of a row stays the row's own, and
// every laid-out row takes the force factor the parameters show. The heights
// rise from the first record's, also where a layout of no rows left it.
TEST_F(SlopeTools, StripLayoutRewritesOnlyTheSharedValues) {
  struct Case {
    const char* name;
    int kind, rows;
    float tensile, reserve, bond, leastPullOut;  // expected in every laid-out row
  };
  const Case cases[] = {
      {"geotextile after a first row", 0, 1, 150, 1800, 60, 5},
      {"geotextile without a row", 0, 0, 100, 2100, 0, 0},
      {"anchors after a first row", 1, 1, 150, 1800, -1, -1},  // -1: the row's own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_DengHou d;
    d.m_nJinDaiLeiXing = c.kind, d.m_nJinDaiShu = c.rows, d.m_fJinDaiLiTiaoZheng = 0.8f;
    CWDMaoGan& f = d.m_JinDai[0];
    f.m_fGaoDu = 2.0f, f.m_fKangLaLi = 150, f.m_fBaoLiu4 = 1800, f.m_fNianJieQiangDu = 60, f.m_fKangBaZuiXiao = 5;
    f.m_fFaXiangXiShu = 0.3f, f.m_fLiTiaoZheng = c.rows ? 0.8f : 1.0f;
    CWDMaoGan& own = d.m_JinDai[1];  // left from an earlier, longer layout
    own.m_fFaXiangXiShu = 0.7f, own.m_fBaoLiu1 = 9, own.m_fNianJieQiangDu = 33, own.m_fKangBaZuiXiao = 7;
    SetModalHook([](CDialog& dlg) {
      auto* box = dynamic_cast<CEasyInputDlg*>(&dlg);
      if (!box) return static_cast<int>(IDCANCEL);
      box->GetTable()->DealChangeData(1, 2, "3");
      box->ClickButton(IDOK);
      return box->GetModalResult();
    });
    ASSERT_EQ(LayOutStrips(d), 1);
    SetModalHook(nullptr);
    ASSERT_EQ(d.m_nJinDaiShu, 3);
    for (int k = 0; k < 3; ++k) {
      const CWDMaoGan& m = d.m_JinDai[k];
      SCOPED_TRACE(k);
      EXPECT_FLOAT_EQ(m.m_fGaoDu, 2.0f + 3.0f * k);
      EXPECT_FLOAT_EQ(m.m_fKangLaLi, c.tensile);
      EXPECT_FLOAT_EQ(m.m_fBaoLiu4, c.reserve);
      EXPECT_FLOAT_EQ(m.m_fLiTiaoZheng, 0.8f);
      if (c.bond >= 0) {
        EXPECT_FLOAT_EQ(m.m_fNianJieQiangDu, c.bond);
        EXPECT_FLOAT_EQ(m.m_fKangBaZuiXiao, c.leastPullOut);
      }
    }
    EXPECT_FLOAT_EQ(d.m_JinDai[0].m_fFaXiangXiShu, 0.3f);
    EXPECT_FLOAT_EQ(d.m_JinDai[1].m_fFaXiangXiShu, 0.7f);
    EXPECT_FLOAT_EQ(d.m_JinDai[1].m_fBaoLiu1, 9);
    if (c.bond < 0) {
      EXPECT_FLOAT_EQ(d.m_JinDai[1].m_fNianJieQiangDu, 33);
      EXPECT_FLOAT_EQ(d.m_JinDai[1].m_fKangBaZuiXiao, 7);
    }
  }
}

// The layout box asks for what the strips of the kind need: bars and cables
// by their count and diameter, geotextile by its count and perimeter with the
// end construction left out of its lengths; the anchor design finds the
// lengths itself and asks for none. Without a row the box starts from the
// values of a usual layout.
TEST_F(SlopeTools, StripLayoutBoxAsksWhatTheKindAndTargetNeed) {
  struct Row {
    const char* label;
    const char* shown;
    float low;
    const char* tip;
  };
  const char* const friction = "注意：\n    需要此参数计算摩擦力。\n";
  const Row count[] = {{"锚杆数", "3", 0, "最多为100"}, {"筋带数", "3", 0, "最多为100"}};
  const Row spacing = {"水平间距(m)", "1.000", 0.001f, "注意：此值影响边坡纵向单位长度内的锚杆\n或筋带力。此间距指中到中距离。\n"};
  const Row rise = {"竖向间距(m)", "3.000", 0, "注意：锚杆或筋带的定位高度按此间距递增。"};
  const Row incline = {"倾角(度)", "15.000", 0, ""};
  const struct Case {
    const char* name;
    int kind, target;
    std::vector<Row> rows;
  } cases[] = {
      {"anchors",
       1,
       0,
       {count[0], spacing, rise, {"总长(m)", "12.000", 0, ""}, incline, {"锚固长度(m)", "6.000", 0, friction},
        {"锚固直径(m)", "0.400", 0, friction}}},
      {"geotextile",
       0,
       0,
       {count[1], spacing, rise, {"总长(m)", "12.000", 0, "注意：这部分不包括土工布端头构造长度。\n"}, incline,
        {"锚固长度(m)", "6.000", 0, "注意：这部分不包括土工布端头构造长度;\n    需要此参数计算摩擦力。\n"},
        {"锚固周长(m)", "0.400", 0, friction}}},
      {"anchors designed", 1, 2, {count[0], spacing, rise, incline, {"锚固直径(m)", "0.400", 0, friction}}},
      {"geotextile with anchors designed", 0, 2, {count[1], spacing, rise, incline, {"锚固周长(m)", "0.400", 0, friction}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_DengHou d;
    d.m_nJinDaiLeiXing = c.kind, d.m_nMuBiao = c.target, d.m_nJinDaiShu = 0;
    std::string title;
    std::vector<std::string> faults;
    size_t rows = 0;
    std::string choices;
    SetModalHook([&](CDialog& dlg) {
      auto* box = dynamic_cast<CEasyInputDlg*>(&dlg);
      if (!box) return static_cast<int>(IDCANCEL);
      title = S(box->GetWindowText());
      CEasyTableWnd* t = box->GetTable();
      rows = static_cast<size_t>(t->GetHangNum());
      for (size_t r = 0; r < std::min(rows, c.rows.size()); ++r) {
        const Row& want = c.rows[r];
        const int hang = static_cast<int>(r) + 1;
        const CETCell* cell = t->GetCell(hang, 2);
        const std::string label = S(t->GetHangLieString(hang, 1)), shown = S(t->GetHangLieString(hang, 2));
        if (label != want.label) faults.push_back("row " + std::to_string(hang) + " is " + label);
        if (shown != want.shown) faults.push_back(std::string(want.label) + " starts at " + shown);
        if (!cell || !cell->HasLimit() || cell->GetLow() != want.low || cell->GetHigh() != (r == 0 ? 100.0f : 100000.0f))
          faults.push_back(std::string(want.label) + ": its limits");
        else if (std::string(cell->GetTiShi()) != want.tip)
          faults.push_back(std::string(want.label) + ": its tip " + std::string(cell->GetTiShi()));
      }
      if (const CETCell* n = t->GetCell(1, 2))
        for (const CString& v : n->GetSelectList()) choices += (choices.empty() ? "" : ",") + S(v);
      box->ClickButton(IDCANCEL);
      return box->GetModalResult();
    });
    EXPECT_EQ(LayOutStrips(d), 0);
    SetModalHook(nullptr);
    EXPECT_EQ(title, "筋带布置");
    EXPECT_EQ(rows, c.rows.size());
    EXPECT_EQ(choices, "0,1,2,3,4,5,6,7,8,9,10");
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(d.m_nJinDaiShu, 0) << "a cancelled layout lays out nothing";
  }
}

// "圆弧转为折线" on the slip-surface page: the circle of the parameters, edited
// in the box, becomes the given polyline in the number of segments asked; a
// circle that misses the slope, or no segments, leaves the surface as it was.
TEST_F(SlopeTools, ArcBecomesTheGivenPolyline) {
  CSlipcalData_FuZa d;
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 20;
  std::vector<std::vector<const char*>> answers = {{"4", "18", "16", "4"}, {"4", "18", "16", "0"},
          {"-500", "18", "1", "6"}};
  size_t turn = 0;
  std::vector<int> segments;
  std::vector<std::string> starts, labels;
  std::string segmentTip;
  bool segmentLimits = false;
  float x0 = 0, y0 = 0, end = 0;
  SetModalHook([&](CDialog& dlg) {
    if (auto* box = dynamic_cast<CEasyInputDlg*>(&dlg)) {
      CEasyTableWnd* t = box->GetTable();
      EXPECT_EQ(S(box->GetWindowText()), "圆弧滑面转化为折线参数");
      std::string start, label;
      for (int r = 1; r <= t->GetHangNum(); ++r) {
        start += (r > 1 ? " " : "") + S(t->GetHangLieString(r, 2));
        label += (r > 1 ? " " : "") + S(t->GetHangLieString(r, 1));
      }
      starts.push_back(start);
      labels.push_back(label);
      if (const CETCell* n = t->GetCell(4, 2)) {
        segmentTip = n->GetTiShi();
        segmentLimits = n->HasLimit() && n->GetLow() == 0.0f && n->GetHigh() == 1000.0f;
      }
      const std::vector<const char*>& a = answers[turn++];
      for (size_t r = 0; r < a.size(); ++r) t->DealChangeData(static_cast<int>(r) + 1, 2, a[r]);
      box->ClickButton(IDOK);
      return box->GetModalResult();
    }
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    const std::vector<std::string> tabs = w->TabNames();
    EXPECT_EQ(tabs.back(), "滑面");
    w->ShowTab(static_cast<int>(tabs.size()) - 1);
    for (int i = 0; i < 3; ++i) {
      w->Page(5)->ClickButton(CHuaMianPage::IDC_ARC_TO_POLYLINE);
      segments.push_back(d.m_nHuaMianXianShu);
      if (i == 0) {
        x0 = d.m_fHuaMianX0, y0 = d.m_fHuaMianY0, end = x0;
        for (int k = 0; k < d.m_nHuaMianXianShu; ++k) end += d.m_HuaMianXian[k].m_fDx;
      }
    }
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  SetModalHook(nullptr);
  EXPECT_EQ(starts[0], "5.000 25.000 20.000 5");
  EXPECT_EQ(labels[0], "圆心x坐标(m) 圆心y坐标(m) 圆弧半径(m) 分段数");
  EXPECT_EQ(segmentTip, "  圆弧变为折线，从连续变为分段，需要输入相应的\n段数，段数越多越接近圆弧，但影响分析速度。\n");
  EXPECT_TRUE(segmentLimits) << "0 to 1000 segments";
  EXPECT_EQ(segments, (std::vector<int>{4, 4, 4}));
  // The circle (4, 18) of radius 16 enters and leaves the ground where the chords begin and end.
  float xa, ya, xb, yb;
  ASSERT_TRUE(d.GetArcEntryExit(4, 18, 16, &xa, &ya, &xb, &yb));
  EXPECT_NEAR(x0, xa, 1e-3f);
  EXPECT_NEAR(y0, ya, 1e-3f);
  EXPECT_NEAR(end, xb, 1e-3f);
}

// The window hears of a tool's run as the page's tables do: a strip layout
// redraws the sketch also when its box is cancelled; an arc that is not turned
// into a polyline (a cancel, no segments, a circle missing the slope) leaves
// the slip surface and the sketch as they were.
TEST_F(SlopeTools, InputToolsTellTheWindowOnlyOfWhatTheyChanged) {
  struct Case {
    const char* name;
    bool layout;                   // the strip layout, else the arc to polyline
    std::vector<const char*> box;  // typed into the box's rows, then OK; empty: cancel
    bool redrawn;
  };
  const Case cases[] = {
      {"strips laid out", true, {"2"}, true},
      {"strip layout cancelled", true, {}, true},
      {"arc turned into 4 segments", false, {"4", "18", "16", "4"}, true},
      {"arc in no segments", false, {"4", "18", "16", "0"}, false},
      {"arc missing the slope", false, {"-500", "18", "1", "6"}, false},
      {"arc cancelled", false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_FuZa d;
    d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 20;
    const int segmentsBefore = d.m_nHuaMianXianShu;
    bool redrawn = !c.redrawn;
    SetModalHook([&](CDialog& dlg) {
      if (auto* box = dynamic_cast<CEasyInputDlg*>(&dlg)) {
        for (size_t r = 0; r < c.box.size(); ++r) box->GetTable()->DealChangeData(static_cast<int>(r) + 1, 2, c.box[r]);
        box->ClickButton(c.box.empty() ? IDCANCEL : IDOK);
        return box->GetModalResult();
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      const int page = c.layout ? 4 : 5;
      w->ShowTab(c.layout ? 4 : static_cast<int>(w->TabNames().size()) - 1);
      MarkOld(w->Preview());
      if (c.layout) w->Page(page)->SendMessage(WM_PICK_MODE, (1u << 16) | 2u, kLayOutStripsButton);
      else w->Page(page)->ClickButton(CHuaMianPage::IDC_ARC_TO_POLYLINE);
      redrawn = DrawnAnew(w->Preview(), work.File("preview.dxf"));
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
    SetModalHook(nullptr);
    EXPECT_EQ(redrawn, c.redrawn);
    if (!c.layout && !c.redrawn) {
      EXPECT_EQ(d.m_nHuaMianXianShu, segmentsBefore);
    }
  }
}

// A value still being typed in a grid of the page is taken before the tool
// starts: the strip layout's box shows the first row's spacing as typed, the
// arc's box opens on the segment as typed, and no edit is left open after.
TEST_F(SlopeTools, InputToolsTakeTheValueStillBeingTyped) {
  struct Case {
    const char* name;
    bool layout;  // the strip layout, else the arc to polyline
  };
  for (const Case& c : {Case{"strip layout", true}, Case{"arc to polyline", false}}) {
    SCOPED_TRACE(c.name);
    CSlipcalData_FuZa d;
    d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
    d.m_nJinDaiShu = 2;
    float atBox = -1;
    std::string spacingShown;
    bool editing = false, editingAfter = true;
    auto typed = [&]() -> float& { return c.layout ? d.m_JinDai[0].m_fJianJu : d.m_HuaMianXian[0].m_fDx; };
    const float before = typed();
    SetModalHook([&](CDialog& dlg) {
      if (auto* box = dynamic_cast<CEasyInputDlg*>(&dlg)) {
        atBox = typed();
        if (c.layout) spacingShown = S(box->GetTable()->GetHangLieString(2, 2));
        box->ClickButton(IDCANCEL);
        return box->GetModalResult();
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      w->m_hWnd->show();
      w->m_hWnd->activateWindow();
      w->ShowTab(c.layout ? 4 : static_cast<int>(w->TabNames().size()) - 1);
      QApplication::processEvents();
      // The first row's horizontal spacing, or the first segment's horizontal projection.
      CEasyTableWnd* grid = w->Grid(c.layout ? 4 : 5, 1);
      grid->MoveEdit(1, c.layout ? 3 : 2);
      auto* edit = qobject_cast<QLineEdit*>(grid->GetEditWidget());
      if (!edit) return static_cast<int>(IDCANCEL);
      edit->setText("2.75");
      QApplication::processEvents();
      editing = grid->IsEditing() && QApplication::focusWidget() == edit;
      if (c.layout) w->Page(4)->SendMessage(WM_PICK_MODE, (1u << 16) | 2u, kLayOutStripsButton);
      else w->Page(5)->ClickButton(CHuaMianPage::IDC_ARC_TO_POLYLINE);
      editingAfter = grid->IsEditing();
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
    SetModalHook(nullptr);
    ASSERT_TRUE(editing) << "the value was being typed";
    ASSERT_NE(before, 2.75f);
    EXPECT_FLOAT_EQ(atBox, 2.75f) << "the typing is in the data when the box opens";
    if (c.layout) {
      EXPECT_EQ(spacingShown, "2.750");
    }
    EXPECT_FALSE(editingAfter);
    EXPECT_FLOAT_EQ(typed(), 2.75f) << "kept after the cancel";
  }
}

// A node placed on the preview lands on the slope line within 1 m; a region's
// nodes picked on the preview close on its first node after three others.
TEST_F(SlopeTools, NodesAndRegionsArePlacedOnThePreview) {
  CSlipcalData_FuZa d = PickingSlope(1);
  std::vector<std::array<float, 2>> nodes;
  std::vector<int> region;
  int modeAfterTwo = -1, modeOnEarlyReturn = -1;
  std::vector<int> chainOnEarlyReturn, regionAfterTwo;
  const std::vector<int> regionBefore(d.m_TuCeng[0].m_nDingDian, d.m_TuCeng[0].m_nDingDian + d.m_TuCeng[0].m_nDingDianShu);
  SetModalHook([&](CDialog& dlg) {
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    w->ShowTab(2);
    w->m_PreviewWnd.m_Coor = CDtCoor(-20000.0f, 20000.0f, 1.0f);
    auto at = [&](float x, float y, int event) {
      const CDtCoor& c = w->m_PreviewWnd.m_Coor;
      w->m_PreviewWnd.m_ptMouse = CPoint(int(std::lround((x * 1000 - c.m_fOriginX) * c.m_fScale)),
                                         int(std::lround((c.m_fOriginY - y * 1000) * c.m_fScale)));
      w->SendMessage(WM_DXFWND_MOUSE, event, 0);
      w->m_PreviewWnd.m_Coor = CDtCoor(-20000.0f, 20000.0f, 1.0f);  // the refresh may have fitted the view
    };
    // Node 1 is row 4 of the node grid (three slope points first).
    w->SendMessage(WM_PICK_MODE, (4u << 16) | 3u, kPickPointButton);
    EXPECT_EQ(w->EditMode(), 1);
    at(10, 5 + 0.8f / 0.894427f, DXFWND_LBUTTONDOWN);  // 0.8 m from the face: onto it
    nodes.push_back({d.m_JieDian[0].m_fX, d.m_JieDian[0].m_fY});
    at(10, 5 + 1.2f / 0.894427f, DXFWND_LBUTTONDOWN);  // 1.2 m: where it was clicked
    nodes.push_back({d.m_JieDian[0].m_fX, d.m_JieDian[0].m_fY});
    at(0, 0, DXFWND_RBUTTONDOWN);
    EXPECT_EQ(w->EditMode(), 0);
    // Region 1: a right click with two nodes changes nothing.
    w->SendMessage(WM_PICK_MODE, (1u << 16) | 3u, kPickRegionButton);
    at(0.2f, 0.1f, DXFWND_LBUTTONDOWN);
    at(20.3f, 9.8f, DXFWND_LBUTTONDOWN);
    at(0, 0, DXFWND_RBUTTONDOWN);
    modeAfterTwo = w->EditMode();
    regionAfterTwo.assign(d.m_TuCeng[0].m_nDingDian, d.m_TuCeng[0].m_nDingDian + d.m_TuCeng[0].m_nDingDianShu);
    // Back on the first node after only one other: no region of two nodes, the pick goes on.
    w->SendMessage(WM_PICK_MODE, (1u << 16) | 3u, kPickRegionButton);
    at(0.2f, 0.1f, DXFWND_LBUTTONDOWN);
    at(20.3f, 9.8f, DXFWND_LBUTTONDOWN);
    at(0.1f, 0.2f, DXFWND_LBUTTONDOWN);
    modeOnEarlyReturn = w->EditMode();
    chainOnEarlyReturn = w->PickChain();
    at(0, 0, DXFWND_RBUTTONDOWN);
    w->SendMessage(WM_PICK_MODE, (1u << 16) | 3u, kPickRegionButton);
    for (auto p : std::vector<std::array<float, 2>>{{0.3f, 0.2f}, {20, 10}, {20, 10}, {40, 10}, {40, -10}, {0, 0}})
      at(p[0], p[1], DXFWND_LBUTTONDOWN);
    EXPECT_EQ(w->EditMode(), 0) << "closed on its first node";
    region.assign(d.m_TuCeng[0].m_nDingDian, d.m_TuCeng[0].m_nDingDian + d.m_TuCeng[0].m_nDingDianShu);
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  SetModalHook(nullptr);
  ASSERT_EQ(nodes.size(), 2u);
  // The foot on the face y = x/2 of the point 0.8 m off it.
  EXPECT_NEAR(nodes[0][1], nodes[0][0] / 2, 0.01f) << nodes[0][0] << "," << nodes[0][1];
  EXPECT_NEAR(nodes[1][0], 10, 0.01f);
  EXPECT_NEAR(nodes[1][1], 5 + 1.2f / 0.894427f, 0.01f);
  EXPECT_EQ(modeAfterTwo, 0);
  EXPECT_EQ(regionAfterTwo, regionBefore) << "a right click on two nodes leaves the region as it was";
  EXPECT_EQ(modeOnEarlyReturn, 2);
  EXPECT_EQ(chainOnEarlyReturn, (std::vector<int>{0, -1, 0}));
  EXPECT_EQ(region, (std::vector<int>{0, -1, -2, 2})) << "the same node twice in a row counts once";
}

// While a mode runs the preview marks where the node goes (a red cross at the
// pointer, which a snapped node moves onto the slope line) or the region's
// chain so far with the nearest node; the marks go with the mode.
TEST_F(SlopeTools, PreviewMarksTheNodeOrTheChainBeingPicked) {
  CSlipcalData_FuZa d = PickingSlope(1);
  const QColor red(255, 0, 0);
  struct Shot {
    CPoint pointer;
    QImage image;
  };
  std::vector<Shot> shots;
  bool redrawnOnStart = false;
  SetModalHook([&](CDialog& dlg) {
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    w->ShowTab(2);
    // Ten pixels a metre: (x, y) m is the pixel (100 + 10x, 150 - 10y).
    auto view = [&] { w->m_PreviewWnd.m_Coor = CDtCoor(-10000.0f, 15000.0f, 0.01f); };
    auto at = [&](float x, float y, int event) {
      view();
      const CDtCoor& c = w->m_PreviewWnd.m_Coor;
      w->m_PreviewWnd.m_ptMouse = CPoint(int(std::lround((x * 1000 - c.m_fOriginX) * c.m_fScale)),
                                         int(std::lround((c.m_fOriginY - y * 1000) * c.m_fScale)));
      w->SendMessage(WM_DXFWND_MOUSE, event, 0);
      view();
      QImage image(600, 300, QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        CDC dc(&image);
        w->m_PreviewWnd.OnDraw(&dc);
      }
      shots.push_back({w->m_PreviewWnd.m_ptMouse, image});
    };
    at(0, 0, DXFWND_MOUSEMOVE);  // the sketch alone, to tell the marks from it
    MarkOld(w->Preview());
    w->SendMessage(WM_PICK_MODE, (4u << 16) | 3u, kPickPointButton);
    redrawnOnStart = DrawnAnew(w->Preview(), work.File("preview.dxf"));
    at(20, 10.5f, DXFWND_MOUSEMOVE);  // 0: half a metre above the crest: onto it
    at(20, 13, DXFWND_MOUSEMOVE);     // 1: 3 m above: stays
    at(0, 0, DXFWND_RBUTTONDOWN);     // 2: the mode ends
    w->SendMessage(WM_PICK_MODE, (1u << 16) | 3u, kPickRegionButton);
    at(0.1f, 0.1f, DXFWND_LBUTTONDOWN);  // 3: the toe
    at(20, 10, DXFWND_LBUTTONDOWN);      // 4: the crest
    at(39, -9, DXFWND_MOUSEMOVE);        // 5: nearest is node 2 at (40, -10)
    at(0, 0, DXFWND_RBUTTONDOWN);        // 6
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  SetModalHook(nullptr);
  EXPECT_TRUE(redrawnOnStart) << "a mode starts on a fresh sketch";
  ASSERT_EQ(shots.size(), 8u);
  const QImage sketch = shots.front().image;
  shots.erase(shots.begin());
  // Red the marks added to the sketch, in the rectangle from (x0, y0) to (x1, y1).
  auto marked = [&](const QImage& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
      for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x)
        n += image.pixelColor(x, y) == red && sketch.pixelColor(x, y) != red;
    return n;
  };
  auto px = [](float x, float y) { return CPoint(int(std::lround(100 + 10 * x)), int(std::lround(150 - 10 * y))); };
  EXPECT_EQ(shots[0].pointer, px(20, 10)) << "the pointer goes where the node will";
  EXPECT_EQ(shots[1].pointer, px(20, 13));
  for (int k : {0, 1}) {
    const CPoint p = shots[k].pointer;
    EXPECT_GE(marked(shots[k].image, p.x - 6, p.y - 6, p.x + 6, p.y + 6), 16) << k << ": a cross of 6 pixels";
    EXPECT_EQ(marked(shots[k].image, p.x - 12, p.y - 12, p.x + 12, p.y + 12),
              marked(shots[k].image, p.x - 7, p.y - 7, p.x + 7, p.y + 7)) << k << ": nothing further out";
  }
  EXPECT_EQ(shots[2].image, sketch) << "no mark after the mode";
  // The chain's squares (4 pixels) at the toe and the crest, the nearest node's (6 pixels) at (40, -10).
  const CPoint toe = px(0, 0), crest = px(20, 10), node = px(40, -10);
  const QImage& chain = shots[5].image;
  for (CPoint c : {toe, crest}) {
    EXPECT_GE(marked(chain, c.x - 4, c.y - 4, c.x + 4, c.y - 4), 2) << c.x << ": the square's top";
    EXPECT_EQ(marked(chain, c.x - 3, c.y - 6, c.x + 3, c.y - 6), 0) << c.x << ": a small square";
  }
  EXPECT_GE(marked(chain, node.x - 6, node.y - 6, node.x + 6, node.y - 6), 2) << "the nearest node's larger square";
  // A line toe to crest, and on from the crest to the nearest node.
  for (auto [from, to] : {std::pair{toe, crest}, std::pair{crest, node}}) {
    int on = 0;
    for (int t = 2; t <= 8; ++t) {
      const int x = from.x + (to.x - from.x) * t / 10, y = from.y + (to.y - from.y) * t / 10;
      on += marked(chain, x - 2, y - 2, x + 2, y + 2) > 0;
    }
    EXPECT_GE(on, 6) << from.x << " to " << to.x;
  }
  EXPECT_EQ(shots[6].image, sketch) << "the marks go with the mode";
}

// The pointer's box stands on the pointer with its text's lower left corner,
// a light-yellow rounded frame in blue 3 pixels round the text; at the pane's
// right edge it turns to the left of the pointer, at its top edge below it.
TEST_F(SlopeTools, PreviewBoxStandsOnThePointerInsideThePane) {
  CSlipcalData_FuZa d = PickingSlope(0);
  const QColor fill(255, 255, 192), blue(0, 0, 255);
  struct Box {
    CPoint pointer;
    QRect filled, framed;  // the pixels of the fill and of the blue frame the box added
  };
  std::vector<Box> boxes;
  CRect client;
  SetModalHook([&](CDialog& dlg) {
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    w->ShowTab(2);
    w->m_PreviewWnd.GetClientRect(&client);
    // Five pixels a metre; the crest (10 m) on the pixel row 10, or 100 lower.
    const int nearRight = client.right - 28;
    const struct {
      float originY;
      CPoint pointer;
    } spots[] = {{12000, CPoint(50, 35)},          // the face's middle
                 {12000, CPoint(125, 10)},         // the crest at the top
                 {30000, CPoint(nearRight, 100)},  // the level ground by the right edge
                 {12000, CPoint(nearRight, 10)}};
    bool first = true;
    for (const auto& spot : spots) {
      auto view = [&] { w->m_PreviewWnd.m_Coor = CDtCoor(0.0f, spot.originY, 0.005f); };
      view();
      w->m_PreviewWnd.m_ptMouse = spot.pointer;
      w->SendMessage(WM_DXFWND_MOUSE, first ? DXFWND_LBUTTONDBLCLK : DXFWND_MOUSEMOVE, 0);
      first = false;
      view();
      EXPECT_EQ(S(w->m_PreviewWnd.m_strInfo).rfind("坡面标高：", 0), 0u) << S(w->m_PreviewWnd.m_strInfo);
      auto shot = [&] {
        QImage image(client.Width(), client.Height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc(&image);
        w->m_PreviewWnd.OnDraw(&dc);
        return image;
      };
      const QImage withBox = shot();
      const CString info = w->m_PreviewWnd.m_strInfo;
      w->m_PreviewWnd.ShowInfo(CString(), spot.pointer);
      const QImage sketch = shot();
      Box b{spot.pointer, QRect(), QRect()};
      for (int y = 0; y < withBox.height(); ++y)
        for (int x = 0; x < withBox.width(); ++x) {
          const QColor c = withBox.pixelColor(x, y);
          if (c == sketch.pixelColor(x, y)) continue;
          if (c == fill) b.filled |= QRect(x, y, 1, 1);
          if (c == blue) b.framed |= QRect(x, y, 1, 1);
        }
      boxes.push_back(b);
    }
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  SetModalHook(nullptr);
  ASSERT_EQ(boxes.size(), 4u);
  const struct {
    bool left, below;
  } placed[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    const CPoint p = b.pointer;
    ASSERT_FALSE(b.filled.isEmpty()) << i;
    ASSERT_FALSE(b.framed.isEmpty()) << i;
    EXPECT_TRUE(b.framed.contains(b.filled)) << i << ": the frame round the fill";
    EXPECT_GE(b.filled.width(), 60) << i << ": a line of text wide";
    EXPECT_LE(b.framed.right(), client.right - 1) << i << ": inside the pane";
    EXPECT_GE(b.framed.top(), 0) << i;
    // The text's corner at the pointer, the frame 3 pixels beyond it.
    if (placed[i].left) EXPECT_EQ(b.framed.right(), p.x + 3) << i;
    else EXPECT_EQ(b.framed.left(), p.x - 3) << i;
    if (placed[i].below) EXPECT_EQ(b.framed.top(), p.y - 3) << i;
    else EXPECT_EQ(b.framed.bottom(), p.y + 3) << i;
  }
}

// Without a mode the preview's box and its click edits wait for a double
// click; an edit hides the box again. A mode shows its own text.
TEST_F(SlopeTools, PreviewEditsOnlyWhileItsBoxIsShown) {
  CSlipcalData_FuZa d = PickingSlope(0);
  int boxes = 0;
  std::vector<std::string> shown;
  std::vector<bool> hover;
  std::vector<std::string> status;
  SetModalHook([&](CDialog& dlg) {
    if (auto* box = dynamic_cast<CEasyInputDlg*>(&dlg)) {
      ++boxes;
      box->ClickButton(IDCANCEL);
      return box->GetModalResult();
    }
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    w->ShowTab(2);
    w->m_PreviewWnd.m_Coor = CDtCoor(-20000.0f, 20000.0f, 1.0f);
    auto at = [&](float x, float y, int event) {
      w->m_PreviewWnd.m_Coor = CDtCoor(-20000.0f, 20000.0f, 1.0f);  // a mode's start fits the view
      const CDtCoor& c = w->m_PreviewWnd.m_Coor;
      w->m_PreviewWnd.m_ptMouse = CPoint(int(std::lround((x * 1000 - c.m_fOriginX) * c.m_fScale)),
                                         int(std::lround((c.m_fOriginY - y * 1000) * c.m_fScale)));
      w->SendMessage(WM_DXFWND_MOUSE, event, 0);
      w->m_PreviewWnd.m_Coor = CDtCoor(-20000.0f, 20000.0f, 1.0f);
      shown.push_back(S(w->m_PreviewWnd.m_strInfo));
      hover.push_back(w->HoverShown());
      CString line;
      w->GetDlgItemText(CSlopeCalcDlg::IDC_STATUS, line);
      status.push_back(S(line));
    };
    at(10, 5.1f, DXFWND_MOUSEMOVE);     // 0: on the face, box hidden
    at(10, 5.1f, DXFWND_LBUTTONDOWN);   // 1: no edit
    at(10, 5.1f, DXFWND_LBUTTONDBLCLK); // 2: the box shows
    at(10, 5.1f, DXFWND_LBUTTONDOWN);   // 3: the edit box opens, then the box hides
    at(10, 5.1f, DXFWND_MOUSEMOVE);     // 4
    w->SendMessage(WM_PICK_MODE, (4u << 16) | 3u, kPickPointButton);
    at(12, 3, DXFWND_MOUSEMOVE);        // 5: the mode's own text
    at(0, 0, DXFWND_RBUTTONDOWN);       // 6: the mode ends, the box with it
    w->SendMessage(WM_PICK_MODE, (1u << 16) | 3u, kPickRegionButton);
    at(12, 3, DXFWND_MOUSEMOVE);        // 7
    at(0, 0, DXFWND_RBUTTONDOWN);
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  SetModalHook(nullptr);
  ASSERT_EQ(shown.size(), 9u);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(shown[0], "");
  EXPECT_FALSE(hover[1]);
  EXPECT_TRUE(hover[2]);
  EXPECT_EQ(shown[2], "坡面标高：5.000m");
  EXPECT_FALSE(hover[3]);
  EXPECT_EQ(shown[4], "");
  EXPECT_EQ(shown[5], "指定1号附加点位置\n(12.000, 3.000)\n");
  EXPECT_FALSE(hover[6]);
  EXPECT_EQ(shown[6], "");
  EXPECT_EQ(shown[7], "请选取围成土层的点\n");
  // What lies under the pointer is told in the box alone; the status line keeps to the arc picking's prompts.
  EXPECT_EQ(status, std::vector<std::string>(status.size(), ""));
}

// A click edits the object the box told at the last move, above or below the
// water line as the box showed it, even where the pointer has gone on to
// another spot since (an empty one, or the soil above the water).
TEST_F(SlopeTools, PreviewClickEditsWhatTheBoxTold) {
  const struct {
    float hoverX, hoverY, clickX, clickY;
    const char* told;  // how the box starts
    const char* title;
    float natural, saturated;  // the region's weights after "22" is typed into the first row
    float dx;                  // the first slope segment's after the same
  } cases[] = {
      {10, 5.1f, -30, 20, "坡面标高：5.000m", "坡线1", 20, 20, 22},  // the face, then an empty spot
      {30, -5, 30, 5, "土层1\nγ= 20.000", "土层1", 20, 22, 20},      // under water, then above it
  };
  for (const auto& c : cases) {
    CSlipcalData_FuZa d = FaceOverOneRegion();
    d.m_TuCeng[0].m_fZhongDu = 20, d.m_TuCeng[0].m_fBaoHeZhongDu = 20;
    d.m_nJinDaiShu = 0;
    d.m_bKaoLvShui = 1;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 0, d.m_nShuiXianShu = 1;
    d.m_ShuiXian[0].m_fDx = 300, d.m_ShuiXian[0].m_fDy = 0;
    std::vector<std::string> titles;
    std::string told;
    SetModalHook([&](CDialog& dlg) {
      if (auto* box = dynamic_cast<CEasyInputDlg*>(&dlg)) {
        titles.push_back(S(box->GetWindowText()));
        box->GetTable()->DealChangeData(1, 2, "22");
        box->ClickButton(IDOK);
        return box->GetModalResult();
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      w->ShowTab(2);
      auto at = [&](float x, float y, int event) {
        w->m_PreviewWnd.m_Coor = CDtCoor(-20000.0f, 20000.0f, 1.0f);
        const CDtCoor& k = w->m_PreviewWnd.m_Coor;
        w->m_PreviewWnd.m_ptMouse = CPoint(int(std::lround((x * 1000 - k.m_fOriginX) * k.m_fScale)),
                                           int(std::lround((k.m_fOriginY - y * 1000) * k.m_fScale)));
        if (event) w->SendMessage(WM_DXFWND_MOUSE, event, 0);
      };
      at(c.hoverX, c.hoverY, DXFWND_LBUTTONDBLCLK);  // the box shows, as for a move
      told = S(w->m_PreviewWnd.m_strInfo);
      at(c.clickX, c.clickY, 0);  // the pointer moved on without a move told
      at(c.clickX, c.clickY, DXFWND_LBUTTONDOWN);
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
    SetModalHook(nullptr);
    EXPECT_EQ(titles, std::vector<std::string>{c.title}) << told;
    EXPECT_EQ(told.rfind(c.told, 0), 0u) << told;
    EXPECT_FLOAT_EQ(d.m_TuCeng[0].m_fZhongDu, c.natural) << c.title;
    EXPECT_FLOAT_EQ(d.m_TuCeng[0].m_fBaoHeZhongDu, c.saturated) << c.title;
    EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, c.dx) << c.title;
  }
}

// A box edit on the preview is read again by the page shown as well as by the
// soil page: the slope page's length and angle, text worked out from the
// segment, follow the segment typed in the box.
TEST_F(SlopeTools, ABoxEditIsShownOnThePageInSight) {
  CSlipcalData_FuZa d = FaceOverOneRegion();
  d.m_nJinDaiShu = 0;
  std::string length, angle, lengthBefore;
  SetModalHook([&](CDialog& dlg) {
    if (auto* box = dynamic_cast<CEasyInputDlg*>(&dlg)) {
      box->GetTable()->DealChangeData(1, 2, "22");
      box->ClickButton(IDOK);
      return box->GetModalResult();
    }
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    int tab = -1;
    for (int i = 0; i < 6 && tab < 0; ++i)
      if (w->PageOfTab(i) == 1) tab = i;
    w->ShowTab(tab);
    CEasyTableWnd* segments = w->Grid(1, 1);
    lengthBefore = S(segments->GetHangLieString(1, 4));
    auto at = [&](float x, float y, int event) {
      w->m_PreviewWnd.m_Coor = CDtCoor(-20000.0f, 20000.0f, 1.0f);
      const CDtCoor& k = w->m_PreviewWnd.m_Coor;
      w->m_PreviewWnd.m_ptMouse = CPoint(int(std::lround((x * 1000 - k.m_fOriginX) * k.m_fScale)),
                                         int(std::lround((k.m_fOriginY - y * 1000) * k.m_fScale)));
      w->SendMessage(WM_DXFWND_MOUSE, event, 0);
    };
    at(10, 5.1f, DXFWND_LBUTTONDBLCLK);
    at(10, 5.1f, DXFWND_LBUTTONDOWN);
    length = S(w->Grid(1, 1)->GetHangLieString(1, 4));
    angle = S(w->Grid(1, 1)->GetHangLieString(1, 5));
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  SetModalHook(nullptr);
  ASSERT_FLOAT_EQ(d.m_PoXian[0].m_fDx, 22);
  EXPECT_EQ(lengthBefore, "22.361");
  EXPECT_EQ(length, "24.166");
  EXPECT_EQ(angle, "24.444");
}

// The pane is told a pick runs from the mode's start to its end, however it
// ends (its first node again, a right click, another tab); the region picked
// is shown on the soil page at once.
TEST_F(SlopeTools, PreviewPaneKnowsWhileAPickRuns) {
  CSlipcalData_FuZa d = PickingSlope(0);
  std::vector<int> flags;
  std::string listShown;
  SetModalHook([&](CDialog& dlg) {
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    w->ShowTab(2);
    auto at = [&](float x, float y, int event) {
      w->m_PreviewWnd.m_Coor = CDtCoor(-20000.0f, 20000.0f, 1.0f);
      const CDtCoor& c = w->m_PreviewWnd.m_Coor;
      w->m_PreviewWnd.m_ptMouse = CPoint(int(std::lround((x * 1000 - c.m_fOriginX) * c.m_fScale)),
                                         int(std::lround((c.m_fOriginY - y * 1000) * c.m_fScale)));
      w->SendMessage(WM_DXFWND_MOUSE, event, 0);
    };
    auto flag = [&] { flags.push_back(w->m_PreviewWnd.m_bEventFlag); };
    flag();                                                            // 0: no mode
    w->SendMessage(WM_PICK_MODE, (4u << 16) | 3u, kPickPointButton);
    flag();                                                            // 1: placing
    at(0, 0, DXFWND_RBUTTONDOWN);
    flag();                                                            // 2: ended by a right click
    w->SendMessage(WM_PICK_MODE, (1u << 16) | 3u, kPickRegionButton);
    flag();                                                            // 3: picking
    for (auto p : std::vector<std::array<float, 2>>{{0, 0}, {20, 10}, {40, -10}}) at(p[0], p[1], DXFWND_LBUTTONDOWN);
    flag();                                                            // 4: three nodes, not closed
    at(0, 0, DXFWND_LBUTTONDOWN);
    flag();                                                            // 5: closed on its first node
    if (CEasyTableWnd* regions = w->Grid(2, 2))
      for (int col = 1; col <= regions->GetLieNum(); ++col)
        if (S(regions->GetHangLieString(1, col)) == "0,-1,2,") listShown = "0,-1,2,";
    w->SendMessage(WM_PICK_MODE, (1u << 16) | 3u, kPickRegionButton);
    at(0, 0, DXFWND_RBUTTONDOWN);
    flag();                                                            // 6: a right click with no chain
    w->SendMessage(WM_PICK_MODE, (1u << 16) | 3u, kPickRegionButton);
    w->m_Tab.SetCurSel(0);
    NMHDR nm{};
    LRESULT result = 0;
    w->OnTabChange(&nm, &result);
    flag();                                                            // 7: another tab
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  SetModalHook(nullptr);
  EXPECT_EQ(flags, (std::vector<int>{0, 1, 0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(listShown, "0,-1,2,") << "the soil page shows the region closed on the preview";
  EXPECT_EQ(std::vector<int>(d.m_TuCeng[0].m_nDingDian, d.m_TuCeng[0].m_nDingDian + d.m_TuCeng[0].m_nDingDianShu),
            (std::vector<int>{0, -1, 2}));
}

namespace {
// The calculation window with the messages it sends itself after a preview
// edit written down (only those sent from outside any other message of theirs).
class PreviewMessages : public CSlopeCalcDlg {
 public:
  using CSlopeCalcDlg::CSlopeCalcDlg;
  struct Sent {
    UINT message;
    WPARAM wp;
    LPARAM lp;
    bool operator==(const Sent& o) const { return message == o.message && wp == o.wp && lp == o.lp; }
  };
  std::vector<Sent> sent;
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    const bool told = message == WM_INPUT_REDRAW || message == WM_INPUT_CHANGED;
    if (told && depth == 0) sent.push_back({message, wp, lp});
    depth += told;
    const LRESULT r = CSlopeCalcDlg::WindowProc(message, wp, lp);
    depth -= told;
    return r;
  }

 private:
  int depth = 0;
};
}  // namespace

// A node placed, a region picked or an object edited on the preview is told
// to the window by its own redraw and change messages (the change carries the
// pointer's pixel and the preview's mark, so that only the soil page is read
// again); ending a node's placing changes nothing and only redraws.
TEST_F(SlopeTools, PreviewEditsAreToldByTheWindowsOwnMessages) {
  CSlipcalData_FuZa d = PickingSlope(0);
  using Sent = PreviewMessages::Sent;
  const UINT kRedraw = WM_INPUT_REDRAW, kChanged = WM_INPUT_CHANGED;
  const struct {
    const char* name;
    LPARAM mode;  // the soil page's button, 0: none (the hover toggled on)
    float x, y;
    int event;
    bool changed;  // the change follows the redraw
    bool redraw;
  } cases[] = {
      {"a node placed", kPickPointButton, 5, -20, DXFWND_LBUTTONDOWN, true, true},
      {"a node's placing ended", kPickPointButton, 5, -20, DXFWND_RBUTTONDOWN, false, true},
      {"a region's node picked", kPickRegionButton, 0, 0, DXFWND_LBUTTONDOWN, true, true},
      {"a region's picking ended", kPickRegionButton, 0, 0, DXFWND_RBUTTONDOWN, true, true},
      {"a slope segment edited in its box", 0, 10, 5.1f, DXFWND_LBUTTONDOWN, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Sent> sent;
    WPARAM pixel = 0;
    SetModalHook([&](CDialog& dlg) {
      if (auto* box = dynamic_cast<CEasyInputDlg*>(&dlg)) {
        box->ClickButton(IDOK);
        return box->GetModalResult();
      }
      auto* w = dynamic_cast<PreviewMessages*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      w->ShowTab(2);
      w->m_PreviewWnd.m_Coor = CDtCoor(-20000.0f, 20000.0f, 1.0f);
      const CDtCoor& k = w->m_PreviewWnd.m_Coor;
      const CPoint p(int(std::lround((c.x * 1000 - k.m_fOriginX) * k.m_fScale)),
                     int(std::lround((k.m_fOriginY - c.y * 1000) * k.m_fScale)));
      w->m_PreviewWnd.m_ptMouse = p;
      const unsigned row = c.mode == kPickPointButton ? 4u : 1u;
      if (c.mode) w->SendMessage(WM_PICK_MODE, (row << 16) | 3u, c.mode);
      else w->SendMessage(WM_DXFWND_MOUSE, DXFWND_LBUTTONDBLCLK, 0);
      w->sent.clear();
      w->SendMessage(WM_DXFWND_MOUSE, c.event, 0);
      sent = w->sent;
      pixel = static_cast<WPARAM>(MAKELPARAM(p.x, p.y));
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    CSlipcalData_FuZa item = d;
    PreviewMessages window(item, CSlopeCalcDlg::kFuZa, nullptr);
    window.DoModal();
    SetModalHook(nullptr);
    std::vector<Sent> expected;
    if (c.redraw) expected.push_back({kRedraw, 0, 0});
    if (c.changed) expected.push_back({kChanged, pixel, CSlopeCalcDlg::kFromPreview});
    EXPECT_EQ(sent.size(), expected.size());
    EXPECT_TRUE(sent == expected);
  }
}

// "点取坐标" on the basic page tells the window by its change message (1001,
// the basic page itself), and that message is what starts the three-point picking:
// sent alone it starts it too.
TEST_F(SlopeTools, PickingStartsFromTheBasicPagesChangeMessage) {
  CSlipcalData_DengHou d;
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 5;
  for (const bool button : {true, false}) {
    SCOPED_TRACE(button ? "the button" : "the message alone");
    std::vector<PreviewMessages::Sent> sent;
    bool picking = false, calcHeld = false;
    LPARAM basicPage = 0;
    SetModalHook([&](CDialog& dlg) {
      auto* w = dynamic_cast<PreviewMessages*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      basicPage = reinterpret_cast<LPARAM>(w->BasicPage());
      w->sent.clear();
      if (button) w->Page(0)->ClickButton(CJiBenPage::IDC_PICK_POINTS);
      else w->SendMessage(WM_INPUT_CHANGED, CSlopeCalcDlg::kPickFromBasicPage, reinterpret_cast<LPARAM>(w->BasicPage()));
      sent = w->sent;
      picking = w->Picking();
      calcHeld = !w->GetDlgItem(CSlopeCalcDlg::IDC_CALC)->IsWindowEnabled();
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    CSlipcalData_DengHou item = d;
    PreviewMessages window(item, CSlopeCalcDlg::kDengHou, nullptr);
    window.DoModal();
    SetModalHook(nullptr);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].message, static_cast<UINT>(WM_INPUT_CHANGED));
    EXPECT_EQ(sent[0].wp, static_cast<WPARAM>(CSlopeCalcDlg::kPickFromBasicPage));
    EXPECT_EQ(sent[0].lp, basicPage);
    EXPECT_TRUE(picking);
    EXPECT_TRUE(calcHeld);
  }
}

// The basic page's pick message redraws the preview whatever the circle target:
// with another target no picking starts, yet what the engineer typed before
// pressing the button is drawn, as every change message draws it.
TEST_F(SlopeTools, ThePickMessageRedrawsThePreviewWhateverTheTarget) {
  TempDir work{"slipcal_pick_refresh"};
  const struct {
    const char* name;
    int target;
    bool picks;
  } cases[] = {{"the three-point circle", 5, true}, {"a searched circle", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_DengHou d;
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = c.target;
    bool redrawn = false, picking = !c.picks;
    SetModalHook([&](CDialog& dlg) {
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      MarkOld(w->Preview());
      w->SendMessage(WM_INPUT_CHANGED, CSlopeCalcDlg::kPickFromBasicPage, reinterpret_cast<LPARAM>(w->BasicPage()));
      redrawn = DrawnAnew(w->Preview(), work.File("preview.dxf"));
      picking = w->Picking();
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    CSlipcalData_DengHou item = d;
    CSlopeCalcDlg window(item, CSlopeCalcDlg::kDengHou, nullptr);
    window.DoModal();
    SetModalHook(nullptr);
    EXPECT_TRUE(redrawn) << "the preview is drawn anew";
    EXPECT_EQ(picking, c.picks);
  }
}

// What the complex-layer preview tells under the pointer, in the order strip,
// water line, slope line, region.
TEST_F(SlopeTools, PreviewTellsWhatLiesUnderThePointer) {
  CSlipcalData_FuZa d = FaceOverOneRegion();
  d.m_TuCeng[0].m_fBaoHeZhongDu = 21, d.m_TuCeng[0].m_fC_Shui = 8;
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  d.m_JinDai[0].m_fGaoDu = 5, d.m_JinDai[0].m_fQingJiao = 15, d.m_JinDai[0].m_fZongChang = 12;
  d.m_bKaoLvShui = 0;
  const float a = 15 / 57.29578f;
  const struct {
    float x, y;
    const char* starts;
  } rows[] = {
      {10 + 3 * std::cos(a), 5 - 3 * std::sin(a), "锚杆1\n定位高度 = 5.000m\n"},
      {50, 10.2f, "坡面标高：10.000m"},
      {-30, 0.1f, "坡面标高：0.000m"},  // the level ground in front of the toe
      {30, 0, "土层1\nγ= 20.000kN/m3\nc = 10.000kPa\nφ= 20.000度\n"},
      {-30, 20, ""},
      // The level ground is told for 100 m before the toe, no further.
      {-150, 0.1f, ""},
      // Just beyond the strip's outer end no perpendicular falls on it: the soil there.
      {10 + 12.2f * std::cos(a), 5 - 12.2f * std::sin(a), "土层1\n"},
      // Outside the crest's corner, near it but off both faces.
      {19.9f, 10.25f, ""},
  };
  for (const auto& r : rows) {
    const std::string text = S(SlopeObjectInfo(d, r.x, r.y));
    EXPECT_EQ(text.substr(0, std::strlen(r.starts)), r.starts) << r.x << "," << r.y << ": " << text;
    if (!*r.starts) {
      EXPECT_TRUE(text.empty()) << text;
    }
  }
  // The preview shows the text in a box at the pointer, turned inwards at the pane's right edge.
  CSlopePreviewWnd pane;
  ASSERT_TRUE(pane.Create(CRect(0, 0, 300, 200), nullptr, 1));
  const QColor note(255, 255, 192);
  for (const auto& [at, inside, outside] : {std::tuple{CPoint(50, 150), CPoint(60, 151), CPoint(44, 151)},
                                            std::tuple{CPoint(296, 150), CPoint(286, 151), CPoint(299, 140)}}) {
    pane.ShowInfo("土层1\nγ= 20.000kN/m3", at);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
      CDC dc(&image);
      pane.OnDraw(&dc);
    }
    EXPECT_EQ(image.pixelColor(inside.x, inside.y), note) << at.x;
    EXPECT_NE(image.pixelColor(outside.x, outside.y), note) << at.x;
  }
  pane.DestroyWindow();

  // With water: its line, and the soil below it under water.
  d.m_bKaoLvShui = 1;
  const float w = d.Get_ShuiWeiXian_Y(60, 1);
  EXPECT_EQ(S(SlopeObjectInfo(d, 60, w + 0.1f)).rfind("水面标高：", 0), 0u);
  EXPECT_EQ(S(SlopeObjectInfo(d, 60, w - 5)), "土层1\nγ= 21.000kN/m3\nc = 8.000kPa\nφ= 20.000度\n");
  // Where the strip crosses the water line the strip is told.
  d.m_fShuiXianX0 = -10, d.m_fShuiXianY0 = 3, d.m_nShuiXianShu = 1;
  d.m_ShuiXian[0].m_fDx = 200, d.m_ShuiXian[0].m_fDy = 0;
  d.m_bPrepared = 0;
  const float across = (5 - 3) / std::tan(a);  // the strip reaches y = 3 that far from its start
  ASSERT_LT(across, 12 * std::cos(a));
  EXPECT_EQ(S(SlopeObjectInfo(d, 10 + across, 3)).rfind("锚杆1\n", 0), 0u);
  EXPECT_EQ(S(SlopeObjectInfo(d, 60, 3.1f)).rfind("水面标高：3.000m", 0), 0u);

  // A strip at the height of a bench starts at the bench's inner end, where it
  // is drawn and calculated: the pointer finds it there, not under the bench.
  {
    CSlipcalData_FuZa b = FaceOverOneRegion();
    b.m_nPoXianShu = 4;
    const float run[4][2] = {{10, 5}, {10, 0}, {10, 5}, {100, 0}};  // the bench from (10, 5) to (20, 5)
    for (int i = 0; i < 4; ++i) b.m_PoXian[i].m_fDx = run[i][0], b.m_PoXian[i].m_fDy = run[i][1];
    const int v[] = {1, 2, 3, -4, -3, -2, -1, 0};
    std::copy(std::begin(v), std::end(v), b.m_TuCeng[0].m_nDingDian);
    b.m_TuCeng[0].m_nDingDianShu = 8;
    b.m_bKaoLvShui = 0;
    b.m_nJinDaiShu = 1, b.m_nJinDaiLeiXing = 1;
    b.m_JinDai[0].m_fGaoDu = 5, b.m_JinDai[0].m_fQingJiao = 15, b.m_JinDai[0].m_fZongChang = 12;
    EXPECT_EQ(S(SlopeObjectInfo(b, 20 + 3 * std::cos(a), 5 - 3 * std::sin(a))).rfind("锚杆1\n", 0), 0u)
        << "3 m along the strip drawn from the bench's inner end";
    EXPECT_EQ(S(SlopeObjectInfo(b, 10 + 3 * std::cos(a), 5 - 3 * std::sin(a))).rfind("土层1\n", 0), 0u)
        << "under the bench, where no strip is";
  }

  // A click edits what it is on: the box's rows are the object's values.
  std::string title;
  int boxRows = 0;
  UINT answer = IDOK;
  SetModalHook([&](CDialog& dlg) {
    auto* box = dynamic_cast<CEasyInputDlg*>(&dlg);
    if (!box) return static_cast<int>(IDCANCEL);
    title = S(box->GetWindowText());
    boxRows = box->GetTable()->GetHangNum();
    box->GetTable()->DealChangeData(1, 2, "22");
    box->ClickButton(answer);
    return box->GetModalResult();
  });
  EXPECT_EQ(EditSlopeObjectAt(d, 4, 2), 1);
  EXPECT_EQ(title, "坡线1");
  EXPECT_EQ(boxRows, 2);
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, 22);
  answer = IDCANCEL;
  EXPECT_EQ(EditSlopeObjectAt(d, 60, w - 5), 0);
  EXPECT_EQ(title, "土层1");
  EXPECT_FLOAT_EQ(d.m_TuCeng[0].m_fBaoHeZhongDu, 21) << "cancelled: the value is put back";
  title.clear();
  EXPECT_EQ(EditSlopeObjectAt(d, -30, 0.1f), 0) << "no box over the level ground beyond the slope";
  EXPECT_TRUE(title.empty());
  SetModalHook(nullptr);
}

// The preview's box edits the water line where it was clicked (its start on the
// extension before it, else the segment), a vane region's weight, increase and
// strength, and a region's second strength pair where the code admits it; the
// hover text shows the same values.
TEST_F(SlopeTools, PreviewEditsTheWaterLineVaneAndSecondPair) {
  CSlipcalData_FuZa d = FaceOverOneRegion();
  d.m_nJinDaiShu = 0;
  d.m_bKaoLvShui = 1;
  d.m_nShuiXianShu = 2;
  d.m_fShuiXianX0 = -10, d.m_fShuiXianY0 = -2;
  d.m_ShuiXian[0].m_fDx = 40, d.m_ShuiXian[0].m_fDy = 4;
  d.m_ShuiXian[1].m_fDx = 60, d.m_ShuiXian[1].m_fDy = 0;
  struct Box {
    std::string title;
    std::vector<std::string> rows;
  };
  std::vector<Box> seen;
  SetModalHook([&](CDialog& dlg) {
    auto* box = dynamic_cast<CEasyInputDlg*>(&dlg);
    if (!box) return static_cast<int>(IDCANCEL);
    Box b{S(box->GetWindowText()), {}};
    for (int r = 1; r <= box->GetTable()->GetHangNum(); ++r) b.rows.push_back(S(box->GetTable()->GetHangLieString(r, 1)));
    seen.push_back(b);
    box->GetTable()->DealChangeData(1, 2, "7");
    box->ClickButton(IDOK);
    return box->GetModalResult();
  });
  EXPECT_EQ(EditSlopeObjectAt(d, -30, -2.1f), 1);  // the extension before the start
  EXPECT_FLOAT_EQ(d.m_fShuiXianX0, 7);
  d.m_fShuiXianX0 = -10;
  EXPECT_EQ(EditSlopeObjectAt(d, 60, 2.1f), 1);  // on the second segment
  EXPECT_FLOAT_EQ(d.m_ShuiXian[1].m_fDx, 7);
  d.m_ShuiXian[1].m_fDx = 60;
  CFZTuCeng& t = d.m_TuCeng[0];
  t.m_nQiangDuLeiXing = 1, t.m_fTao = 30, t.m_fZengZhang = 1.5f;
  EXPECT_EQ(S(SlopeObjectInfo(d, 60, 8)), "土层1\nγ= 20.000kN/m3\nm = 1.500\nτ= 30.000kPa\n");
  EXPECT_EQ(EditSlopeObjectAt(d, 60, 8), 1);
  t.m_nQiangDuLeiXing = 0, t.m_nZuHeQiangDu = 1, t.m_fC1 = 4, t.m_fFai1 = 30;
  d.m_nGuiFan = 3, d.m_nMuBiao = 0;
  EXPECT_EQ(S(SlopeObjectInfo(d, 60, 8)),
            "土层1\nγ = 7.000kN/m3\nc  = 10.000kPa\nφ = 20.000度\nc1 = 4.000kPa\nφ1= 30.000度\n");
  EXPECT_EQ(EditSlopeObjectAt(d, 60, 8), 1);
  d.m_nGuiFan = 0;  // a code without second pairs
  EXPECT_EQ(EditSlopeObjectAt(d, 60, 8), 1);
  SetModalHook(nullptr);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].title, "水面线起点坐标");
  EXPECT_EQ(seen[0].rows, (std::vector<std::string>{"起点x坐标(m)", "起点y坐标(m)"}));
  EXPECT_EQ(seen[1].title, "水面线2");
  EXPECT_EQ(seen[1].rows, (std::vector<std::string>{"水平投影长度(m)", "竖向投影长度(m)"}));
  EXPECT_EQ(seen[2].rows, (std::vector<std::string>{"γ(kN/m3)", "m", "τ(kPa)"}));
  EXPECT_EQ(seen[3].rows, (std::vector<std::string>{"γ(kN/m3)", "c(kPa)", "φ(度)", "c1(kPa)", "φ1(度)"}));
  EXPECT_EQ(seen[4].rows, (std::vector<std::string>{"γ(kN/m3)", "c(kPa)", "φ(度)"}));
}

// Graphic modelling as the engineer reaches it: the window's menu entry; the
// window's own button is a hidden placeholder that takes no click.
void RunGraphicModelling(CSlopeCalcDlg& w) {
  CWnd* button = w.GetDlgItem(CSlopeCalcDlg::IDC_GRAPHIC_MODEL);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->IsWindowVisible());
  EXPECT_FALSE(button->IsWindowEnabled());
  QAction* entry = w.MenuCommand(CSlopeCalcDlg::IDC_GRAPHIC_MODEL);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text().toStdString(), "图形建模(试用)");
  entry->trigger();
}

// The model the stand-in editors export: two surface segments over one soil.
std::string EditorExport() {
  return fs::path(std::string(SUITE_TEST_DATA) + "../../../../../lib/Slopemodel/tests/data/toslipcal.wd3")
      .lexically_normal()
      .string();
}

// A stand-in for the editor: a shell script the window starts in its place.
void WriteScript(const std::string& exe, const std::string& body) {
  WriteFile(exe, "#!/bin/sh\n" + body);
  fs::permissions(exe, fs::perms::owner_all);
}

// The complex layers' window opened on d, graphic modelling run from its menu
// and the window left by its return button.
void ModelInTheWindow(CSlipcalData_FuZa& d) {
  SetModalHook([&](CDialog& dlg) {
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    RunGraphicModelling(*w);
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  SetModalHook(nullptr);
}

// The editor as another program: started with the work path as one argument
// (a path with a blank), waited for, and its export read into the item; an
// editor that exports nothing changes nothing, and a stale export is never read.
TEST_F(SlopeTools, GraphicModellingReadsWhatTheEditorExported) {
  const std::string fixture = EditorExport();
  ASSERT_TRUE(fs::exists(fixture)) << fixture;
  TempDir program("slipcal_editor");
  const std::string folder = work.Path() + "/with blank/";
  fs::create_directories(folder);
  G_strWorkPath = folder.c_str();
  G_strExePath = program.Folder().c_str();
  auto editor = [&](const std::string& body) { WriteScript(program.File("Cuttingmend"), body); };
  // The argument the editor saw, and the export it leaves.
  editor("printf '%s' \"$1\" > \"$1args.txt\"\ncp '" + fixture + "' \"$1toslipcal.wd3\"\n");
  CSlipcalData_FuZa d;
  d.SetFileName("&WD_0004");
  int answer = IDYES;
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return answer;
  });
  auto run = [&] {
    ModelInTheWindow(d);
  };
  run();
  EXPECT_EQ(suite_test::ReadFile(folder + "args.txt"), folder) << "the whole work path, blank and all";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("是否将建模数据应用到当前工程?"), std::string::npos);
  EXPECT_EQ(d.m_nPoXianShu, 2);
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, 8);
  EXPECT_EQ(d.m_nJieDianShu, 3);
  EXPECT_EQ(d.m_nTuCengShu, 1);
  EXPECT_FLOAT_EQ(d.m_TuCeng[0].m_fC, 15);
  EXPECT_EQ(S(d.m_strBaseName), "&WD_0004") << "the item keeps its names";

  // Refused: the data stay as they are.
  answer = IDNO;
  d.m_PoXian[0].m_fDx = 3;
  boxes.clear();
  run();
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, 3);
  ASSERT_EQ(boxes.size(), 1u);

  // An editor closed without exporting: the export of the earlier run is gone, no question.
  editor("exit 0\n");
  ASSERT_TRUE(fs::exists(folder + "toslipcal.wd3"));
  answer = IDYES;
  boxes.clear();
  run();
  EXPECT_FALSE(fs::exists(folder + "toslipcal.wd3"));
  EXPECT_TRUE(boxes.empty());
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, 3);

  // Nothing of the program is answered before the editor has ended: a timer
  // due at once runs only after the command, when the editor's last act is done.
  editor("sleep 1\ntouch \"$1done.txt\"\n");
  bool answered = false, doneWhenAnswered = false;
  SetModalHook([&](CDialog& dlg) {
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    QTimer::singleShot(0, [&] { answered = true, doneWhenAnswered = fs::exists(folder + "done.txt"); });
    RunGraphicModelling(*w);
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  SetModalHook(nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(answered);
  EXPECT_TRUE(doneWhenAnswered);

  // No editor to start.
  fs::remove(program.File("Cuttingmend"));
  run();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "不能运行文件 !");
}

// The export is the editor's "toslipcal.wd3" in the work folder, its name's
// letter case aside: one left from an earlier run goes before the editor
// starts, and one the editor wrote in capitals is taken with its field.
TEST_F(SlopeTools, GraphicModellingFindsTheExportWhateverTheCaseOfItsName) {
  const std::string fixture = EditorExport();
  ASSERT_TRUE(fs::exists(fixture)) << fixture;
  TempDir program("slipcal_editor_case");
  const std::string folder = work.Path() + "/";
  G_strWorkPath = folder.c_str();
  G_strExePath = program.Folder().c_str();
  const std::string exe = program.File("Cuttingmend");
  // What the editor found in the work folder when it started, then its export.
  WriteScript(exe, "ls \"$1\" > \"$1seen.txt\"\ncp '" + fixture +
                       "' \"$1TOSLIPCAL.WD3\"\nprintf 'field' > \"$1TOSLIPCAL.WD3.SLC\"\n");
  WriteFile(folder + "ToSlipcal.Wd3", "left from an earlier run");
  WriteFile(folder + "toslipcal.wd3", "left from an earlier run");
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDYES);
  });
  CSlipcalData_FuZa d = FaceOverOneRegion();
  d.SetFileName("&WD_0007");
  ModelInTheWindow(d);
  EXPECT_EQ(ReadFile(folder + "seen.txt").find("lipcal"), std::string::npos) << ReadFile(folder + "seen.txt");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "是否将建模数据应用到当前工程?\n提示：为避免工作成果丢失，最好请先保存数据!");
  EXPECT_EQ(d.m_nPoXianShu, 2) << "the model was taken";
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, 8);
  EXPECT_EQ(ReadFile(folder + "&WD_0007_SLC.DAT"), "field");
}

// A model taken from the editor is a new section: the preview shows all of it,
// however far the engineer had zoomed into the section before; the model's
// field replaces the item's.
TEST_F(SlopeTools, GraphicModellingShowsTheWholeModelTaken) {
  const std::string fixture = EditorExport();
  ASSERT_TRUE(fs::exists(fixture)) << fixture;
  TempDir program("slipcal_editor_zoom");
  const std::string folder = work.Path() + "/";
  G_strWorkPath = folder.c_str();
  G_strExePath = program.Folder().c_str();
  const std::string exe = program.File("Cuttingmend");
  WriteScript(exe, "cp '" + fixture + "' \"$1toslipcal.wd3\"\nprintf 'field' > \"$1toslipcal.wd3.SLC\"\n");
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDYES);
  });
  CSlipcalData_FuZa d;
  d.SetFileName("&WD_0009");
  // A polyline surface the item's code does not allow: the flags derived from
  // the model give the circle back, and the tabs shown lose "滑面".
  d.m_nGuiFan = 2, d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_bZheXianYunXu = 0;
  float zoomed = 0, shown = 0, fit = 0;
  int tabsBefore = 0, tabsAfter = 0;
  SetModalHook([&](CDialog& dlg) {
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    w->m_PreviewWnd.ZoomAt(3.0, CPoint(10, 10));
    zoomed = w->m_PreviewWnd.m_Coor.m_fScale;
    tabsBefore = w->m_Tab.GetItemCount();
    RunGraphicModelling(*w);
    tabsAfter = w->m_Tab.GetItemCount();
    shown = w->m_PreviewWnd.m_Coor.m_fScale;
    w->m_PreviewWnd.All();
    fit = w->m_PreviewWnd.m_Coor.m_fScale;
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr);
  SetModalHook(nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  ASSERT_EQ(d.m_nPoXianShu, 2) << "the model was taken";
  ASSERT_GT(fit, 0.0f);
  EXPECT_NE(zoomed, fit);
  EXPECT_NEAR(shown, fit, 1e-4f * fit) << "the whole model";
  EXPECT_EQ(tabsBefore, 6);
  EXPECT_EQ(tabsAfter, 5) << "the tabs follow the flags derived from the model";
  EXPECT_EQ(d.m_nHuaMian, 0);
  EXPECT_EQ(suite_test::ReadFile(folder + "&WD_0009_SLC.DAT"), "field");
}

// A model the editor left that cannot be read, or that is gone by the time
// the question is answered, is told after the question (asked under its own
// caption) and leaves the item as it was to the byte.
TEST_F(SlopeTools, GraphicModellingKeepsTheItemWhenTheModelCannotBeRead) {
  const std::string fixture = EditorExport();
  const std::string model = ReadFile(fixture);
  ASSERT_FALSE(model.empty()) << fixture;
  TempDir program("slipcal_editor_bad");
  const std::string folder = work.Path() + "/";
  G_strWorkPath = folder.c_str();
  G_strExePath = program.Folder().c_str();
  std::vector<std::string> captions;
  std::vector<UINT> types;
  bool goneWhileAsked = false;
  SetMessageBoxHandler([&](const CString& t, const CString& caption, UINT type) {
    boxes.push_back(S(t));
    captions.push_back(S(caption));
    types.push_back(type);
    if (goneWhileAsked && boxes.size() == 1) fs::remove(folder + "toslipcal.wd3");
    return static_cast<int>(IDYES);
  });
  const struct {
    const char* what;
    std::string body;
    bool gone;  // the export taken away while the question stands
    const char* told;
  } exports[] = {
      {"no model", "坡面线段数 2\n", false, "建模数据读取失败 !"},
      {"a model cut off", model.substr(0, model.size() / 2), false, "建模数据读取失败 !"},
      {"a model gone", model, true, "不存在模型数据 !"},
  };
  for (const auto& c : exports) {
    goneWhileAsked = c.gone;
    const std::string exported = program.File("export.wd3");
    WriteFile(exported, c.body);
    const std::string exe = program.File("Cuttingmend");
    WriteScript(exe, "cp '" + exported + "' \"$1toslipcal.wd3\"\n");
    CSlipcalData_FuZa d = FaceOverOneRegion();
    d.SetFileName("&WD_0003");
    std::string p = work.File("before.wd3");
    ASSERT_EQ(d.SaveData(p.data()), 1);
    const std::string before = ReadFile(p);
    boxes.clear(), captions.clear(), types.clear();
    ModelInTheWindow(d);
    // The reader may tell of the damage first; the command's own word comes last.
    ASSERT_GE(boxes.size(), 2u) << c.what;
    EXPECT_NE(boxes[0].find("是否将建模数据应用到当前工程?"), std::string::npos) << c.what;
    EXPECT_EQ(captions[0], "边坡图形建模") << c.what;
    EXPECT_EQ(types[0] & 0xFu, static_cast<UINT>(MB_YESNO)) << c.what;
    EXPECT_EQ(boxes.back(), c.told) << c.what;
    ASSERT_EQ(d.SaveData(p.data()), 1);
    EXPECT_EQ(ReadFile(p), before) << c.what;
  }
}

#ifdef CUTTINGMEND_PROGRAM
// The editor program itself, started by the window on a work path with a blank:
// the section drawn in it (a scripted session) becomes the window's model.
TEST_F(SlopeTools, GraphicModellingRunsTheEditorAndTakesTheSectionDrawnThere) {
  const std::string folder = work.Path() + "/with blank/";
  fs::create_directories(folder);
  G_strWorkPath = folder.c_str();
  G_strExePath = (fs::path(CUTTINGMEND_PROGRAM).parent_path().string() + "/").c_str();
  TempDir session("slipcal_editor_session");
  WriteFile(session.File("draw.txt"),
            "command 32771\nclick 0 0\nclick 20 0\nclick 20 10\nclick 0 10\nclick 0 0\nconfirm\n"
            "command 32773\nclick 10 12\nclick 10 -2\nconfirm\n"
            "value 2 2 20\nvalue 3 2 40\ncommand 32782\nclick 0 10\nclick 20 10\n"
            "command 32829\n");
  setenv("CUTTINGMEND_SCRIPT", session.File("draw.txt").c_str(), 1);
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDYES);
  });
  CSlipcalData_FuZa d;
  d.SetFileName("&WD_0005");
  ModelInTheWindow(d);
  unsetenv("CUTTINGMEND_SCRIPT");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("是否将建模数据应用到当前工程?"), std::string::npos) << boxes[0];
  EXPECT_EQ(d.m_nPoXianShu, 1) << "the block's top is the one surface segment";
  EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDx, 20);
  ASSERT_EQ(d.m_PoXian[0].m_nChaoZaiShu, 1);
  // The load's ends are clicked on the screen: a pixel of the editor's view
  // is a few hundredths of its value.
  EXPECT_NEAR(d.m_PoXian[0].m_ChaoZai[0].m_fQ1, 20, 0.05);
  EXPECT_NEAR(d.m_PoXian[0].m_ChaoZai[0].m_fQ2, 40, 0.05);
  EXPECT_EQ(d.m_nTuCengShu, 2) << "the cut gave two regions";
  EXPECT_EQ(S(d.m_strBaseName), "&WD_0005");
}
#endif

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/slipcal-tools-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
