// Complex-layer slope files taken over into a seepage item.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "model/PorflowItem.h"
#include "slopemodel/SlipcalFuZa.h"
#include "suite/test_support.h"

namespace {

struct BoxCatcher {
  int count = 0;
  std::string text;
  MessageBoxHandler saved;
  BoxCatcher() {
    saved = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      ++count;
      text = t.GetString();
      return IDOK;
    });
  }
  ~BoxCatcher() { SetMessageBoxHandler(saved); }
};

// A slope file of two segments, three nodes and two regions.
std::string SlopeFile(suite_test::TempDir& dir, int corner, int firstNumber = 1) {
  auto s = std::make_unique<CSlipcalData_FuZa>();
  s->m_nPoXianShu = 2;
  s->m_PoXian[0].m_fDx = 10, s->m_PoXian[0].m_fDy = 5;
  s->m_PoXian[1].m_fDx = 20, s->m_PoXian[1].m_fDy = 0;
  s->m_nJieDianShu = 3;
  const float xs[3] = {0, 30, 0}, ys[3] = {-10, -10, -5};
  for (int i = 0; i < 3; ++i) s->m_JieDian[i].m_nBianHao = firstNumber + i, s->m_JieDian[i].m_fX = xs[i], s->m_JieDian[i].m_fY = ys[i];
  s->m_nTuCengShu = 2;
  const int a[5] = {3, 0, -1, -2, 0}, b[4] = {1, 2, -2, corner};
  s->m_TuCeng[0].m_nDingDianShu = 4;
  std::copy(a, a + 4, s->m_TuCeng[0].m_nDingDian);
  s->m_TuCeng[1].m_nDingDianShu = 4;
  std::copy(b, b + 4, s->m_TuCeng[1].m_nDingDian);
  const std::string path = dir.File("slope.wd3");
  EXPECT_EQ(s->SaveData(const_cast<char*>(path.c_str())), 1);
  return path;
}

}  // namespace

TEST(ItemImport, GeometryIsTakenOverAndSoilValuesStay) {
  suite_test::TempDir dir("porflow_wd3");
  auto d = std::make_unique<CPorflowData_YXY>();
  d->m_Region[1].m_fKx = 0.25f;
  const int open = JS_OpenFileNum;
  ASSERT_EQ(d->ReadWD3File(SlopeFile(dir, 3).c_str()), 1);
  EXPECT_EQ(JS_OpenFileNum, open) << "the file is no longer counted as open";
  EXPECT_EQ(d->m_nSegment, 2);
  EXPECT_FLOAT_EQ(d->m_Segment[1].m_fDx, 20.0f);
  EXPECT_EQ(d->m_nNode, 3);
  EXPECT_FLOAT_EQ(d->m_Node[1].m_fx, 30.0f);
  EXPECT_EQ(d->m_nRegion, 2);
  EXPECT_EQ(d->m_Region[1].m_nCorner, 4);
  EXPECT_EQ(d->m_Region[1].m_nNode[3], 3);
  EXPECT_FLOAT_EQ(d->m_Region[1].m_fKx, 0.25f);
  // The faces keep their old numbers; the water levels and the rest stay.
  EXPECT_EQ(d->m_nFace, 5);
  EXPECT_FLOAT_EQ(d->m_fLeftLevel, 6.0f);
}

// Nodes are found by their position; the numbers they carry are the file's.
TEST(ItemImport, NodesKeepTheNumbersOfTheFile) {
  suite_test::TempDir dir("porflow_wd3numbers");
  auto d = std::make_unique<CPorflowData_YXY>();
  ASSERT_EQ(d->ReadWD3File(SlopeFile(dir, 3, 21).c_str()), 1);
  ASSERT_EQ(d->m_nNode, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d->m_Node[i].m_nNo, 21 + i) << i;
  EXPECT_FLOAT_EQ(d->m_Node[2].m_fy, -5.0f);
}

TEST(ItemImport, OtherKindsAndMissingPointsAreRefused) {
  suite_test::TempDir dir("porflow_wd3bad");
  auto d = std::make_unique<CPorflowData_YXY>();
  {
    BoxCatcher box;
    suite_test::WriteFile(dir.File("layers.wd1"), "Slipcal_DH_V562\n1,2,3\n");
    const int open = JS_OpenFileNum;
    EXPECT_EQ(d->ReadWD3File(dir.File("layers.wd1").c_str()), 0);
    EXPECT_EQ(JS_OpenFileNum, open);
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.text, "未知数据格式，不能读取！");
  }
  EXPECT_EQ(d->m_nSegment, 3);
  // A corner below every number the item can give a point: 0 to -2 are the
  // slope points, -3 to -6 water points.
  ClearMessageLog();
  EXPECT_EQ(d->ReadWD3File(SlopeFile(dir, -9).c_str()), 0);
  EXPECT_EQ(d->m_nSegment, 3);
  EXPECT_EQ(d->m_nNode, 10);
  EXPECT_EQ(d->ReadWD3File(dir.File("missing.wd3").c_str()), 0);
}

// A corner above the file's node count stands for its last node, as every
// node number of the item does: it is taken over as written.
TEST(ItemImport, ACornerAboveTheNodeCountIsTakenOver) {
  suite_test::TempDir dir("porflow_wd3above");
  auto d = std::make_unique<CPorflowData_YXY>();
  ASSERT_EQ(d->ReadWD3File(SlopeFile(dir, 9).c_str()), 1);
  EXPECT_EQ(d->m_nNode, 3);
  EXPECT_EQ(d->m_Region[1].m_nNode[3], 9);
  float x, y;
  ASSERT_EQ(d->GetPoXianPoint(9, x, y), 1);
  EXPECT_FLOAT_EQ(y, -5.0f);
}

// The corner slots beyond a region's corner count come from the file as far
// as its layout holds them; the oldest layout (corners 1 to 30 only) leaves
// the item's own slots beyond the thirtieth.
TEST(ItemImport, CornerSlotsBeyondTheCountFollowTheFileLayout) {
  struct Case {
    const char* what;
    bool oldest;
    int slot5, slot150;  // region 2's slots 6 and 151 after the import
  };
  const Case cases[] = {{"every slot", false, 55, 66}, {"corners 1 to 30", true, 55, 42}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    suite_test::TempDir dir("porflow_wd3slots");
    auto s = std::make_unique<CSlipcalData_FuZa>();
    const std::string path = SlopeFile(dir, 3);
    ASSERT_EQ(s->LoadData(const_cast<char*>(path.c_str())), 1);
    s->m_TuCeng[1].m_nDingDian[5] = 55;
    s->m_TuCeng[1].m_nDingDian[150] = 66;
    ASSERT_EQ(s->SaveData(const_cast<char*>(path.c_str())), 1);
    if (c.oldest) {
      // Each region's fourth corner line loses its markers and the 27 lines after it.
      std::string text = suite_test::ReadFile(path), out;
      size_t at = 0;
      for (size_t hit; (hit = text.find(",1,2,22\n", at)) != std::string::npos;) {
        out += text.substr(at, hit - at) + ",0,0,22\n";
        at = hit + 8;
        for (int k = 0; k < 27; ++k) at = text.find('\n', at) + 1;
      }
      out += text.substr(at);
      suite_test::WriteFile(path, out);
    }
    auto d = std::make_unique<CPorflowData_YXY>();
    d->m_Region[1].m_nNode[5] = 41;
    d->m_Region[1].m_nNode[150] = 42;
    ASSERT_EQ(d->ReadWD3File(path.c_str()), 1);
    EXPECT_EQ(d->m_Region[1].m_nCorner, 4);
    EXPECT_EQ(d->m_Region[1].m_nNode[3], 3);
    EXPECT_EQ(d->m_Region[1].m_nNode[5], c.slot5);
    EXPECT_EQ(d->m_Region[1].m_nNode[150], c.slot150);
  }
}
