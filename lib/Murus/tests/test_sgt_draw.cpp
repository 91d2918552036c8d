// Construction sheets of the cantilever and counterfort walls: bar marks of
// the section against the bar table, split stems, haunches and keys, the rib
// statistics, and sheets that audit clean and leave the wall model's input as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "murus/jisuan.h"
#include "murus/jpdtq.h"
#include "murus/sgt.h"
#include "murus/sketch.h"
#include "murus/walls.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string RunCommand(const std::string& cmd) {
  std::string out;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

bool HasText(const DXF& d, const char* text) {
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == CString(text)) return true;
  return false;
}

// The marks the table lists: every row whose mark is within the sheet's count.
std::set<int> TableMarks(CDTQ_SGTBase& d, int first, int last) {
  std::set<int> marks;
  for (int i = first; i <= last; ++i) {
    GangJinTable row;
    d.Get_GangJinTable_Data(row, i);
    if (row.m_nBianHao >= 1 && row.m_nBianHao <= d.m_nGJNum) marks.insert(row.m_nBianHao);
  }
  return marks;
}

std::set<int> Range(int n) {
  std::set<int> s;
  for (int i = 1; i <= n; ++i) s.insert(i);
  return s;
}

std::string WallBytes(CDTQ_Wall& w, const TempDir& dir, const char* name) {
  std::string path = dir.File(name);
  w.SaveData(path.data());
  return ReadFile(path);
}

class CantileverSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    d.SetDataPtr(&wall);
    d.m_DiBan[1].SetText(2, "D16@200");  // the bottom bars differ: each slab has its own
  }
  int Draw() {
    CPenSGT pen;
    return d.Draw_SGT(&pen);
  }
  CDTQ_XuanBi wall;
  CDTQ_SGTXuanBi d;
};

TEST_F(CantileverSheet, MarksFollowTheDrawingOrderAndTheTableListsEachOnce) {
  ASSERT_EQ(Draw(), 1);
  // Toe bottom, heel bottom, toe top, heel top, stem front, stem back: main then distribution.
  const struct {
    const SGT_PeiJin* rec;
    int bar, mark;
  } expected[] = {{&d.m_DiBan[0], 2, 1}, {&d.m_DiBan[0], 3, 2}, {&d.m_DiBan[1], 2, 3}, {&d.m_DiBan[1], 3, 4},
                  {&d.m_DiBan[0], 0, 5}, {&d.m_DiBan[0], 1, 6}, {&d.m_DiBan[1], 0, 7}, {&d.m_DiBan[1], 1, 8},
                  {&d.m_LiBi[0], 2, 9},  {&d.m_LiBi[0], 3, 10}, {&d.m_LiBi[0], 0, 11}, {&d.m_LiBi[0], 1, 12}};
  for (const auto& e : expected) EXPECT_EQ(e.rec->m_nBianHao[e.bar], e.mark) << e.mark;
  EXPECT_EQ(d.m_nGJNum, 12);
  EXPECT_EQ(TableMarks(d, 1, d.TableRows()), Range(12));

  // Counts and lengths come from the section: the toe top bar runs from the toe end
  // into the stem and is anchored past it; the distribution bars span the segment.
  GangJinTable toeTop;
  d.Get_GangJinTable_Data(toeTop, 1);
  EXPECT_FLOAT_EQ(toeTop.m_fGenShu, 40);  // 10 m at 250
  EXPECT_GT(toeTop.m_fChangDu, 1000 * wall.m_fDL);
  GangJinTable dist;
  d.Get_GangJinTable_Data(dist, 2);
  EXPECT_FLOAT_EQ(dist.m_fChangDu, 10000);
  EXPECT_NEAR(dist.m_fDanZhong, 0.888f, 0.001f);  // d 12

  // Without call-outs the marks are the same, so the table keeps every row.
  d.m_BuZhi.m_bBiaoZhu = 0;
  CDTQ_SGTXuanBi fresh;
  fresh.SetDataPtr(&wall);
  fresh.m_DiBan[1].SetText(2, "D16@200");
  fresh.m_BuZhi.m_bBiaoZhu = 0;
  CPenSGT pen;
  fresh.Draw_SGT(&pen);
  EXPECT_EQ(TableMarks(fresh, 1, fresh.TableRows()), Range(12));
}

// A slab face that has no room for one distribution spacing on this sheet
// is not drawn; its rows must not keep the marks an earlier sheet gave them,
// which now belong to the bars drawn after it.
TEST(CantileverSheetMarks, ASlabFaceNoLongerDrawnLosesItsEarlierMarks) {
  const struct {
    const char* what;
    bool through;  // equal bottom texts: one bottom bar, the heel keeps its dots
    int slab, bar, before, count;
  } cases[] = {{"toe top", false, 0, 0, 5, 10}, {"heel dots under a through bar", true, 1, 3, 3, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDTQ_XuanBi wall;
    CDTQ_SGTXuanBi d;
    d.SetDataPtr(&wall);
    if (!c.through) d.m_DiBan[1].SetText(2, "D16@200");
    CPenSGT first;
    ASSERT_EQ(d.Draw_SGT(&first), 1);
    ASSERT_EQ(d.m_DiBan[c.slab].m_nBianHao[c.bar], c.before);
    d.m_DiBan[c.slab].SetText(c.bar == 3 ? 3 : c.bar + 1, "D12@9000");  // wider than the slab
    CPenSGT second;
    ASSERT_EQ(d.Draw_SGT(&second), 1);
    EXPECT_EQ(d.m_DiBan[c.slab].m_nBianHao[c.bar], 0);
    if (c.bar == 0) {
      EXPECT_EQ(d.m_DiBan[c.slab].m_nBianHao[1], 0);
    }
    EXPECT_EQ(d.m_nGJNum, c.count);
    std::map<int, int> rowsPerMark;
    for (int i = 1; i <= d.TableRows(); ++i) {
      GangJinTable row;
      d.Get_GangJinTable_Data(row, i);
      if (row.m_nBianHao >= 1 && row.m_nBianHao <= d.m_nGJNum) ++rowsPerMark[row.m_nBianHao];
    }
    for (int m = 1; m <= d.m_nGJNum; ++m) EXPECT_EQ(rowsPerMark[m], 1) << "mark " << m;
  }
}

TEST_F(CantileverSheet, EqualBottomBarsRunThroughAndTheHeelKeepsOnlyItsDistributionBars) {
  d.m_DiBan[1].SetText(2, d.m_DiBan[0].m_szGangJin[2]);
  ASSERT_EQ(Draw(), 1);
  EXPECT_EQ(d.m_DiBan[1].m_nBianHao[2], 0);
  EXPECT_EQ(d.m_DiBan[1].m_nBianHao[3], 3);
  EXPECT_EQ(d.m_nGJNum, 11);
  EXPECT_EQ(TableMarks(d, 1, d.TableRows()), Range(11));
  // The through bar reaches 50 short of the heel end and has no extension.
  float x[20], y[20];
  CDTQ_XuanBi copy(wall);
  copy.GetQiangJiaoDian(x, y);
  EXPECT_NEAR(d.m_DiBan[0].m_fChangDu[2], 1000 * (x[5] - x[6]) - 50 - d.m_BuZhi.m_fTuBaoHuCeng, 1);
}

TEST_F(CantileverSheet, ASplitStemListsEverySegmentWithTheDrawingsMarks) {
  d.m_nLBDuanShu = 2;
  ASSERT_EQ(d.FromStrToDuanChang_LB("4;4"), 1);
  d.m_LiBi[1].SetText(2, "D20@150");
  d.m_LiBi[1].SetText(0, "D18@200");
  CPenSGT pen;
  ASSERT_EQ(d.Draw_SGT(&pen), 1);
  EXPECT_EQ(d.m_nGJNum, 14);
  EXPECT_EQ(TableMarks(d, 1, d.TableRows()), Range(14));
  GangJinTable front, back;
  d.Get_GangJinTable_Data(front, 19);
  d.Get_GangJinTable_Data(back, 20);
  EXPECT_EQ(front.m_nZhiJing, 20);
  EXPECT_EQ(back.m_nZhiJing, 18);
  EXPECT_FLOAT_EQ(front.m_fGenShu, 10000.0f / 150);
  // Each piece is shorter than the whole face; together they overlap by the lap.
  GangJinTable top;
  d.Get_GangJinTable_Data(top, 11);
  CDTQ_SGTXuanBi whole;
  whole.SetDataPtr(&wall);
  CPenSGT other;
  whole.Draw_SGT(&other);
  const float face = whole.m_LiBi[0].m_fChangDu[2];
  EXPECT_LT(front.m_fChangDu, face);
  EXPECT_LT(top.m_fChangDu, face);
  EXPECT_NEAR(front.m_fChangDu + top.m_fChangDu, face + d.m_BuZhi.m_fShenChang6, 30);
  EXPECT_TRUE(HasText(pen, "D20@150"));
}

TEST_F(CantileverSheet, HaunchesAndKeyAddTheirRowsAndOnlyWhatIsBuiltIsListed) {
  wall.m_nJiaYe = 2;
  wall.m_fYB2 = 0.3f, wall.m_fYH2 = 0.3f;
  wall.m_bTuSun = 1;
  wall.m_fTuSun_BT1 = 0.5f, wall.m_fTuSun_BT = 0.4f, wall.m_fTuSun_HT = 0.4f;
  ASSERT_EQ(Draw(), 1);
  GangJinTable row;
  d.Get_GangJinTable_Data(row, 13);
  EXPECT_FLOAT_EQ(row.m_fGenShu, 0);  // front haunch not built
  EXPECT_EQ(row.m_nBianHao, 0);
  d.Get_GangJinTable_Data(row, 15);
  EXPECT_EQ(row.m_nBianHao, 13);
  EXPECT_GT(row.m_fGenShu, 0);
  d.Get_GangJinTable_Data(row, 16);
  EXPECT_EQ(row.m_nBianHao, 14);
  EXPECT_EQ(d.Get_GangJinTable_Data(row, 17), 2);  // the key's U bars
  EXPECT_EQ(row.m_nBianHao, 15);
  EXPECT_FLOAT_EQ(row.m_fChangDu, 2 * (400 - 50 + 200) + (400 - 100));
  d.Get_GangJinTable_Data(row, 18);
  EXPECT_EQ(row.m_nBianHao, 16);
  EXPECT_EQ(row.m_fGenShu, 6);
  EXPECT_EQ(d.m_nGJNum, 16);
  EXPECT_EQ(TableMarks(d, 1, d.TableRows()), Range(16));

  // Removing the key clears its rows on the next sheet.
  wall.m_bTuSun = 0;
  ASSERT_EQ(Draw(), 1);
  d.Get_GangJinTable_Data(row, 17);
  EXPECT_EQ(row.m_nBianHao, 0);
  d.Get_GangJinTable_Data(row, 18);
  EXPECT_EQ(row.m_nBianHao, 0);
  EXPECT_EQ(TableMarks(d, 1, d.TableRows()), Range(14));
}

// Keeps the bar lines and the points the single call-outs start from.
class CallOutPen : public CPenSGT {
 public:
  using CPenSGT::Draw_LeaderSteelDim;
  using CPenSGT::Draw_PLineSteel;
  void Draw_PLineSteel(float d, int n, const float* xs, const float* ys, const float* bulges, int e1, int e2, int r3,
                       int r4) override {
    for (int i = 0; i + 1 < n; ++i) bars.push_back({xs[i], ys[i], xs[i + 1], ys[i + 1]});
    CPenSGT::Draw_PLineSteel(d, n, xs, ys, bulges, e1, e2, r3, r4);
  }
  void Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, const char* text,
                           const char* key, int mark, int flag, const char* text2, const char* layer,
                           const char* color) override {
    if (mark > 0) starts[mark] = {x, y};
    CPenSGT::Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, text, key, mark, flag, text2, layer, color);
  }
  // Distance from a point to the nearest drawn bar piece.
  float ToBar(float x, float y) const {
    float best = 1e30f;
    for (const auto& b : bars) {
      const float dx = b[2] - b[0], dy = b[3] - b[1], l2 = dx * dx + dy * dy;
      const float t = l2 > 0 ? std::clamp(((x - b[0]) * dx + (y - b[1]) * dy) / l2, 0.0f, 1.0f) : 0.0f;
      best = std::min(best, std::hypot(x - b[0] - t * dx, y - b[1] - t * dy));
    }
    return best;
  }
  std::vector<std::array<float, 4>> bars;
  std::map<int, std::array<float, 2>> starts;
};

TEST_F(CantileverSheet, EachMainBarsCallOutStartsOnItsBar) {
  for (int option : {0, 1}) {
    d.m_BuZhi.m_nBuZhiFangShi = option;
    CallOutPen pen;
    d.CDTQ_SGTBase::Draw_SGT(&pen);  // marks from 1
    d.Draw_Profile(&pen, 0, 0, 1000);
    d.Draw_DBPeiJin(&pen, 0, 0);
    d.Draw_LBPeiJin(&pen, 0, 0);
    // Toe bottom, heel bottom, toe top, heel top, stem front, stem back.
    for (int mark : {1, 3, 5, 7, 9, 11}) {
      ASSERT_TRUE(pen.starts.count(mark)) << mark;
      const auto& p = pen.starts[mark];
      EXPECT_LT(pen.ToBar(p[0], p[1]), 0.5f) << "mark " << mark << " option " << option;
    }
  }
}

// The insertion point of a text of a drawing; false when it has none.
bool TextAt(const DXF& d, const char* text, float& x, float& y) {
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == CString(text)) {
      x = static_cast<DxfText*>(e)->m_fX, y = static_cast<DxfText*>(e)->m_fY;
      return true;
    }
  return false;
}

int Count(const DXF& d, int type) {
  int n = 0;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) n += e->m_nType == type;
  return n;
}

TEST_F(CantileverSheet, TheViewsKeepTheirPlacesWithoutBorderOrDimensions) {
  const char* title = " 悬臂式挡土墙横断面图 ";
  const char* texts[] = {title, "钢筋明细表", "说明: 1. 尺寸单位均为 mm;"};
  float x[3], y[3];
  CPenSGT full;
  ASSERT_EQ(d.Draw_SGT(&full), 1);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(TextAt(full, texts[i], x[i], y[i])) << texts[i];

  // Without the border the section, the table and the notes stand where they stood.
  d.m_BuZhi.m_bTuKuang = 0;
  CPenSGT bare;
  ASSERT_EQ(d.Draw_SGT(&bare), 1);
  EXPECT_FALSE(HasText(bare, "设计单位名称"));
  for (int i = 0; i < 3; ++i) {
    float bx = 0, by = 0;
    ASSERT_TRUE(TextAt(bare, texts[i], bx, by)) << texts[i];
    EXPECT_FLOAT_EQ(bx, x[i]) << texts[i];
    EXPECT_FLOAT_EQ(by, y[i]) << texts[i];
  }

  // Without dimensions the view is placed by its smaller extents, but the title
  // keeps its place in it: L(30) under where the bottom dimension line would be.
  d.m_BuZhi.m_bTuKuang = 1, d.m_BuZhi.m_bChiCun = 0;
  CPenSGT plain;
  ASSERT_EQ(d.Draw_SGT(&plain), 1);
  float tx = 0, ty = 0, bx = 0, by = 0;
  ASSERT_TRUE(TextAt(plain, title, tx, ty));
  ASSERT_TRUE(TextAt(plain, "钢筋明细表", bx, by));
  EXPECT_NEAR(tx - bx, x[0] - x[1], 0.01f);
  EXPECT_NEAR(ty - by, y[0] - y[1], 0.01f);
  EXPECT_LT(Count(plain, DXF_TEXT), Count(full, DXF_TEXT));  // the dimension texts went
}

TEST_F(CantileverSheet, ATableWithoutMarksHasItsTitleHeadingsAndTotalOnly) {
  CPenSGT pen;
  pen.SetCurBiLi(50, false);
  d.m_nGJNum = 0;
  ASSERT_EQ(d.Draw_GangJinBiao(&pen, 0, 0, 18), 1);
  // Title, eight headings, and the total row's caption, weight and concrete.
  EXPECT_EQ(Count(pen, DXF_TEXT), 12);
  for (const char* t : {"钢筋明细表", "编号", "总重(kg)", "合  计", "0.00"}) EXPECT_TRUE(HasText(pen, t)) << t;
  EXPECT_EQ(Count(pen, DXF_CIRCLE), 0);  // no mark
  // The left border, eight column edges, the top line and the lines under the heading and the total row.
  EXPECT_EQ(Count(pen, DXF_LINE), 12);
  d.m_BuZhi.m_bGangJinBiao = 0;
  CPenSGT none;
  EXPECT_EQ(d.Draw_GangJinBiao(&none, 0, 0, 18), 1);
  EXPECT_EQ(Count(none, DXF_TEXT) + Count(none, DXF_LINE), 0);
}

TEST_F(CantileverSheet, TheSheetAuditsCleanAndReadsTheModelsInputOnly) {
  TempDir dir("sgt");
  wall.m_nJiaYe = 3;
  wall.m_fYB1 = wall.m_fYH1 = wall.m_fYB2 = wall.m_fYH2 = 0.3f;
  wall.m_bTuSun = 1;
  wall.m_fTuSun_BT1 = 0.5f, wall.m_fTuSun_BT = 0.4f, wall.m_fTuSun_HT = 0.4f;
  wall.m_fJiDiPoLv = 0.1f;
  const std::string before = WallBytes(wall, dir, "before.dat");
  CDTQ_XuanBi outline(wall);
  float ox[20], oy[20];
  outline.GetQiangJiaoDian(ox, oy);
  // Stale corner points, as a model that no calculation has asked yet holds them.
  wall.m_fZhongX = wall.m_fZhongY = wall.m_fZhiX = wall.m_fZhiY = -99;
  CPenSGT pen;
  ASSERT_EQ(d.Draw_SGT(&pen), 1);
  EXPECT_EQ(pen.GetEnvDepth(), 0);
  // The sheet asks the model itself for its outline, which keeps the heel and toe points there.
  EXPECT_FLOAT_EQ(wall.m_fZhongX, outline.m_fZhongX);
  EXPECT_FLOAT_EQ(wall.m_fZhongY, outline.m_fZhongY);
  EXPECT_FLOAT_EQ(wall.m_fZhiX, outline.m_fZhiX);
  EXPECT_FLOAT_EQ(wall.m_fZhiY, outline.m_fZhiY);
  EXPECT_NE(outline.m_fZhongY, -99.0f);
  EXPECT_EQ(WallBytes(wall, dir, "after.dat"), before);
  for (const char* t : {"钢筋明细表", " 悬臂式挡土墙横断面图 ", "合  计", "说明: 1. 尺寸单位均为 mm;", "设计单位名称"})
    EXPECT_TRUE(HasText(pen, t)) << t;
  // The sheet holds the section (within the border) and the border.
  const CFRect r = pen.GetFRect();
  EXPECT_NEAR(r.Width(), 594 * d.m_BuZhi.m_fTuKuangBiLi, 1);

  const std::string path = dir.File("XB_SGT.dxf");
  ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  const std::string out = RunCommand(std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "audit_dxf_layers.py " + path);
  if (out.find("No module named") != std::string::npos) GTEST_SKIP() << "ezdxf is not installed";
  EXPECT_NE(out.find("AUDIT 0\n"), std::string::npos) << out;
  for (const char* kind : {"LINE ", "POLYLINE ", "TEXT ", "CIRCLE ", "LAYER JT "})
    EXPECT_NE(out.find(kind), std::string::npos) << kind << "\n" << out;

  // No pen, no sheet.
  EXPECT_EQ(d.Draw_SGT(nullptr), 0);
}

struct FuBiMarks {
  int toe[4], heel[4], plate[4], rib[4], total;
};

FuBiMarks MarksOf(const CDTQ_SGTFuBi& d) {
  FuBiMarks m{};
  for (int k = 0; k < 4; ++k)
    m.toe[k] = d.m_DiBan[0].m_nBianHao[k], m.heel[k] = d.m_DiBan[1].m_nBianHao[k], m.plate[k] = d.m_LiBi[0].m_nBianHao[k],
    m.rib[k] = d.m_FuLei[0].m_nBianHao[k];
  m.total = d.m_nGJNum;
  return m;
}

// The marks the counterfort table lists, through its own row mapping, up to `last`.
std::set<int> FuBiTableMarks(CDTQ_SGTFuBi& d, int last) {
  std::set<int> marks;
  for (int i = 0; i < d.TableRows(); ++i) {
    GangJinTable row;
    d.Get_GangJinTable_Data(row, i);
    if (row.m_nBianHao >= 1 && row.m_nBianHao <= last) marks.insert(row.m_nBianHao);
  }
  return marks;
}
std::set<int> FuBiTableMarks(CDTQ_SGTFuBi& d) { return FuBiTableMarks(d, d.m_nGJNum); }

int CountOf(const DXF& d, int type) {
  int n = 0;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) n += e->m_nType == type;
  return n;
}

TEST(CounterfortSheet, MarksOfTheSectionsAndTheTableAgree) {
  const struct {
    const char* name;
    const char* heelBottom;  // null: the default, equal to the toe's
    int callouts;
    FuBiMarks marks;
  } cases[] = {
      {"default", nullptr, 1, {{1, 2, 3, 4}, {6, 7, 0, 5}, {10, 11, 8, 9}, {12, 13, 14, 15}, 15}},
      {"heel differs", "D16@200", 1, {{1, 2, 3, 4}, {7, 8, 5, 6}, {11, 12, 9, 10}, {13, 14, 15, 16}, 16}},
      {"no call-outs", nullptr, 0, {{1, 2, 3, 4}, {6, 7, 0, 5}, {10, 11, 8, 9}, {12, 13, 14, 15}, 15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDTQ_FuBi wall;
    CDTQ_SGTFuBi d;
    d.SetDataPtr(&wall);
    if (c.heelBottom) d.m_DiBan[1].SetText(2, c.heelBottom);
    d.m_BuZhi.m_bBiaoZhu = c.callouts;
    CPenSGT pen;
    ASSERT_EQ(d.Draw_SGT(&pen), 1);
    const FuBiMarks m = MarksOf(d);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(m.toe[k], c.marks.toe[k]) << k;
      EXPECT_EQ(m.heel[k], c.marks.heel[k]) << k;
      EXPECT_EQ(m.plate[k], c.marks.plate[k]) << k;
      EXPECT_EQ(m.rib[k], c.marks.rib[k]) << k;
    }
    EXPECT_EQ(m.total, c.marks.total);
    EXPECT_EQ(FuBiTableMarks(d), Range(c.marks.total));
    EXPECT_EQ(HasText(pen, "D16@200"), c.heelBottom != nullptr && c.callouts != 0);
  }
}

// The horizontal bars of the last wall-plate piece below a cut are spread from the lap above the
// cut down to the inset above the base slab.
TEST(CounterfortSheet, TheLastPlatePieceSpreadsItsHorizontalBarsDownToTheInsetAboveTheSlab) {
  CDTQ_FuBi wall;
  CDTQ_SGTFuBi d;
  d.SetDataPtr(&wall);
  d.m_nLBDuanShu = 2;
  ASSERT_EQ(d.FromStrToDuanChang_LB("3"), 0);  // a count mismatch is refused
  ASSERT_EQ(d.FromStrToDuanChang_LB("3;1"), 1);
  d.m_LiBi[1].SetText(2, "D16@200");  // its own vertical bars: the front face is cut at 3 m
  CPenSGT probe;
  probe.SetCurBiLi(d.m_BuZhi.m_fPouMianBiLi, false);
  const int rd = (static_cast<int>(probe.m_fDotSteelSize) + 16) / 4;
  const float a = d.m_BuZhi.m_fTuBaoHuCeng - std::trunc(d.m_fCanKao) / 2;  // the inset, 35
  const float extent = 1000 * d.m_fLBDuanChang[1] + d.m_BuZhi.m_fShenChang6 - a;
  // One spacing just within the extent less the inset, so the inset decides the count.
  const int s = static_cast<int>(extent - 2 * rd) - 5;
  ASSERT_GT(a, 5);
  d.m_LiBi[1].SetText(3, CStringFormat("D12@%d", s));
  CPenSGT pen;
  ASSERT_EQ(d.Draw_SGT(&pen), 1);
  EXPECT_FLOAT_EQ(d.m_LiBi[1].m_fGenShu[3], 2);  // two bars, one spacing apart
  d.m_LiBi[1].SetText(3, CStringFormat("D12@%d", s + 10));
  CPenSGT again;
  d.Draw_SGT(&again);
  EXPECT_FLOAT_EQ(d.m_LiBi[1].m_fGenShu[3], 1);
}

// Keeps the row call-outs: where they start, how many spacings they cover and their mark.
class RowCallOutPen : public CPenSGT {
 public:
  using CPenSGT::Draw_LeaderSteelDim;
  void Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, int n, const float* spacings,
                           const char* text, const char* key, int mark, int rowLine, int flag2, const char* text2,
                           const char* layer, const char* color) override {
    rows.push_back({x, y, static_cast<float>(n), static_cast<float>(mark)});
    CPenSGT::Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, n, spacings, text, key, mark, rowLine, flag2, text2, layer,
                                 color);
  }
  std::vector<std::array<float, 4>> rows;  // x, y, spacings, mark
};

// Section 1-1: a row call-out of the plate's vertical bars covers the last two spacings, and the
// second row of rib tension bars has its leader without text or mark beside each rib.
TEST(CounterfortSheet, SectionOneOneCallsOutTheLastPlateBarsAndTheSecondRibRow) {
  CDTQ_FuBi wall;
  CDTQ_SGTFuBi d;
  d.SetDataPtr(&wall);
  d.m_FuLei[0].SetText(0, "4D20+3D18");  // two rows: four, then three
  {
    CPenSGT section;
    ASSERT_EQ(d.Draw_Profile(&section, 0, 0, 1), 1);  // issues the marks
  }
  RowCallOutPen pen;
  ASSERT_EQ(d.Draw_PouMian_1(&pen, 0, 0, 1), 1);
  float x[12], y[12];
  ASSERT_EQ(d.Get_JiaoDian_PouMian_1(x, y), 12);
  // The front vertical bars: dots from y1 + 60 every s up the plate's cut length.
  const int s = 200;  // "D12@200"
  ASSERT_STREQ(d.m_LiBi[0].m_szGangJin[2], "D12@200");
  const int n = static_cast<int>((y[0] - y[1] - 40) / s);
  ASSERT_GT(n, 3);
  bool plate = false;
  for (const auto& r : pen.rows)
    plate |= r[3] == d.m_LiBi[0].m_nBianHao[2] && r[2] == 2 && std::fabs(r[1] - (y[1] + 60 + (n - 2) * s)) < 0.5f;
  EXPECT_TRUE(plate) << "starts at the third dot from the end";
  int unmarked = 0;
  for (const auto& r : pen.rows) unmarked += r[3] == -1 && r[2] == 2;  // three bars: two spacings
  EXPECT_EQ(unmarked, 2);
}

TEST(CounterfortSheet, AThroughBottomBarCarriesTheHeelAndTheRibLegsAreMeasured) {
  CDTQ_FuBi wall;
  CDTQ_SGTFuBi d;
  d.SetDataPtr(&wall);
  CPenSGT pen;
  ASSERT_EQ(d.Draw_SGT(&pen), 1);
  EXPECT_FLOAT_EQ(d.m_DiBan[1].m_fChangDu[2], -1);
  // Toe end leg, then toe and heel along the base less the inset at both ends.
  const float c = d.m_BuZhi.m_fTuBaoHuCeng - 5;
  EXPECT_NEAR(d.m_DiBan[0].m_fChangDu[2], 1000 * (wall.m_fDL + wall.m_fB + wall.m_fDL1) - 2 * c + 400.0f / 3, 1);
  EXPECT_NEAR(d.m_fZhiXiaJin[0], 400.0f / 3, 0.1f);
  // The bar-table sketch of the through bar: end leg and long leg make up its single length.
  EXPECT_NEAR(d.m_fZhiXiaJin[0] + d.m_fZhiXiaJin[1], d.m_DiBan[0].m_fChangDu[2], 0.5f);
  {
    // A bar of the toe alone: its long leg reaches the toe top's extension past the plate's foot.
    CDTQ_SGTFuBi own;
    own.SetDataPtr(&wall);
    own.m_DiBan[1].SetText(2, "D16@200");
    CPenSGT p2;
    ASSERT_EQ(own.Draw_SGT(&p2), 1);
    EXPECT_NEAR(own.m_fZhiXiaJin[1], 1000 * wall.m_fDL + own.m_BuZhi.m_fShenChang[3], 0.5f);
    EXPECT_NEAR(own.m_fZhiXiaJin[0] + own.m_fZhiXiaJin[1], own.m_DiBan[0].m_fChangDu[2], 0.5f);
  }
  // The tension bar's two legs: down through the heel, then back along its bottom by the lap.
  EXPECT_NEAR(d.m_fFLLaJin[2], d.m_BuZhi.m_fShenChang6, 0.5f);
  EXPECT_GT(d.m_fFLLaJin[1], 1000 * wall.m_fDH - 2 * c - 1);
  EXPECT_NEAR(d.m_FuLei[0].m_fChangDu[0], d.m_fFLLaJin[0] + d.m_fFLLaJin[1] + d.m_fFLLaJin[2], 1);
  // The table lists the stirrup range of the rib statistic.
  EXPECT_TRUE(HasText(pen, "1568-6255"));
}

TEST(CounterfortSheet, SplitPlateAndRibPiecesAreListedAndTheSheetAuditsClean) {
  TempDir dir("sgt");
  CDTQ_FuBi wall;
  wall.m_bTuSun = 1;
  wall.m_fTuSun_BT1 = 0.3f, wall.m_fTuSun_BT = 0.4f, wall.m_fTuSun_HT = 0.4f;
  CDTQ_SGTFuBi d;
  d.SetDataPtr(&wall);
  d.m_nLBDuanShu = 3;
  ASSERT_EQ(d.FromStrToDuanChang_LB("3;3;2"), 1);
  d.m_LiBi[2].SetText(0, "D20@150");  // the back face is cut once; the front runs whole
  d.m_nFLDuanShu = 2;
  CString rib = "4;4";
  ASSERT_EQ(d.FromStrToDuanChang_FL(&rib), 1);
  d.m_FuLei[1].SetText(0, "3D20");
  d.m_BuZhi.m_nTuFu = 9;  // unknown sheet: A0
  const std::string before = WallBytes(wall, dir, "before.dat");
  CPenSGT pen;
  ASSERT_EQ(d.Draw_SGT(&pen), 1);
  EXPECT_EQ(WallBytes(wall, dir, "after.dat"), before);
  EXPECT_EQ(pen.GetEnvDepth(), 0);
  // Back face: a piece for segments 1-2 and one for segment 3, each with its own marks.
  EXPECT_GT(d.m_LiBi[2].m_nBianHao[0], d.m_LiBi[0].m_nBianHao[0]);
  EXPECT_EQ(d.m_LiBi[1].m_nBianHao[0], 0);
  EXPECT_EQ(d.m_LiBi[1].m_nBianHao[2], 0);  // the front face is one piece
  EXPECT_GT(d.m_FuLei[1].m_nBianHao[0], d.m_FuLei[0].m_nBianHao[0]);
  // The rib is cut 4 m below its top, not below the bar's start a cover lower: the upper piece
  // runs 4 m less the cover (35) down the sloping edge, the lower one from the lap above the cut
  // to the base top. The measured sloping part adds the step onto the heel end's inset line.
  const float cosTheta = 1 / std::hypot(1.0f, wall.m_fDL1 / (wall.m_fH - wall.m_fDH)), c = 35;
  EXPECT_NEAR(d.m_fFLLaJin[0], (4000 - c) / cosTheta + (1 / cosTheta - 1) * c / cosTheta, 0.5f);
  EXPECT_NEAR(d.m_FuLei[1].m_fChangDu[0], 4000 / cosTheta + d.m_BuZhi.m_fShenChang6, 0.5f);
  // The sheet leaves the count at the wall's own last mark (the rib verticals); the key's
  // two bars follow it and the table lists them on top.
  EXPECT_EQ(d.m_nGJNum, d.m_FuLei[0].m_nBianHao[3]);
  EXPECT_EQ(d.m_TuSun.m_nBianHaoGu, d.m_nGJNum + 1);
  EXPECT_EQ(d.m_TuSun.m_nBianHaoZong, d.m_nGJNum + 2);
  EXPECT_EQ(FuBiTableMarks(d, d.m_nGJNum + 2), Range(d.m_nGJNum + 2));
  EXPECT_NEAR(pen.GetFRect().Width(), 1189 * d.m_BuZhi.m_fTuKuangBiLi, 1);
  for (const char* t : {" 扶壁式挡土墙横断面图 ", " 1 - 1 ", "钢筋明细表", "D20@150", "3D20"}) EXPECT_TRUE(HasText(pen, t)) << t;

  const std::string path = dir.File("FB_SGT.dxf");
  ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  const std::string out = RunCommand(std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "audit_dxf_layers.py " + path);
  if (out.find("No module named") != std::string::npos) GTEST_SKIP() << "ezdxf is not installed";
  EXPECT_NE(out.find("AUDIT 0\n"), std::string::npos) << out;
  for (const char* kind : {"LINE ", "POLYLINE ", "TEXT ", "CIRCLE ", "LAYER JT "})
    EXPECT_NE(out.find(kind), std::string::npos) << kind << "\n" << out;
}

TEST(CantileverTableRows, GradesAreShownWithinTheStandardsRangeAndRowsOutsideTheMarksAreLeftOut) {
  const struct {
    int standard, grade, shown;
  } cases[] = {{0, 9, 8}, {0, 3, 3}, {2, 9, 4}, {2, 0, 1}};
  for (const auto& k : cases) {
    CDTQ_XuanBi wall;
    wall.m_nBiaoZhun = k.standard;
    CDTQ_SGTXuanBi d;
    d.SetDataPtr(&wall);
    d.m_nGJNum = 3;
    GangJinTable row;
    row.m_nBianHao = 2, row.m_nJiBie = k.grade, row.m_nZhiJing = 20, row.m_fChangDu = 3000, row.m_fGenShu = 10;
    row.Totals();
    CPenSGT pen;
    const float w[8] = {4, 4, 6, 4, 4, 4, 4, 5};
    ASSERT_EQ(d.Draw_GJOneLine(&pen, 0, 0, w, row, 1), 1);
    CString sign;
    sign.Format("%s%d", GF_GetGangJinSign(G_guifan, k.shown, 2), 20);
    CPenSGT expect;
    expect.Draw_Text(1, 0, 0, 0, sign, "BL");  // the same text conversion as the table's
    EXPECT_TRUE(HasText(pen, static_cast<DxfText*>(expect.m_pHead)->m_strText)) << k.standard << " " << k.grade;
    EXPECT_TRUE(HasText(pen, "2.466"));  // unit weight of d 20
    row.m_nBianHao = 4;
    EXPECT_EQ(d.Draw_GJOneLine(&pen, 0, 0, w, row, 1), 0);
  }
}

TEST(CounterfortTable, RibBarsOfVaryingLengthAreCountedOverTheRibs) {
  CDTQ_FuBi wall;
  CDTQ_SGTFuBi d;
  d.SetDataPtr(&wall);
  float count, lo, hi, total;
  int grade, dia;
  ASSERT_EQ(d.Get_FuLei_HTongJi(count, lo, hi, total, grade, dia), 1);
  EXPECT_NEAR(count, 63.68f, 0.005f);
  EXPECT_NEAR(lo, 1567.5f, 0.5f);
  EXPECT_NEAR(hi, 6255, 0.5f);
  EXPECT_NEAR(total, 242.50f, 0.01f);
  EXPECT_EQ(grade, 1);
  EXPECT_EQ(dia, 10);
  ASSERT_EQ(d.Get_FuLei_VTongJi(count, lo, hi, total, grade, dia), 1);
  EXPECT_NEAR(count, 39.36f, 0.005f);
  EXPECT_NEAR(lo, 1892, 1);
  EXPECT_NEAR(hi, 8292, 1);
  EXPECT_NEAR(total, 183.31f, 0.01f);

  // A spacing larger than the rib gives no bars and the bounds as they started.
  d.m_FuLei[0].SetText(2, "d10@9000");
  d.Get_FuLei_HTongJi(count, lo, hi, total, grade, dia);
  EXPECT_LT(count, 2);  // less than one per rib
  EXPECT_FLOAT_EQ(total, 0);
  EXPECT_FLOAT_EQ(lo, 100000);
  EXPECT_FLOAT_EQ(hi, 1e-5f);
  // Zero rib spacing in the model: no division by zero, and the model keeps its value.
  wall.m_fFuLeiJianJu = 0;
  d.Get_FuLei_VTongJi(count, lo, hi, total, grade, dia);
  EXPECT_TRUE(std::isfinite(count) && std::isfinite(total));
  EXPECT_EQ(wall.m_fFuLeiJianJu, 0);

  // One rib count for bars and concrete: two ribs of a 10 m segment at 5 m.
  CDTQ_FuBi plain;
  CDTQ_SGTFuBi v;
  v.SetDataPtr(&plain);
  EXPECT_NEAR(v.ConcreteVolume(), 5.325f * 10 + 4 * 2, 0.01f);
}

// The sheet's table goes through the counterfort's own overridable table, and
// its rows run up to the wall's own last mark plus the key's two bars.
TEST(CounterfortTable, TheSheetsTableCountsFromTheRibVerticalsAndAddsTheKeyRows) {
  struct Counting : CDTQ_SGTFuBi {
    int calls = 0, marksSeen = 0;
    int Draw_GangJinBiao(CPenSGT* pen, float x, float y) override {
      ++calls, marksSeen = m_nGJNum;
      return CDTQ_SGTFuBi::Draw_GangJinBiao(pen, x, y);
    }
  };
  const struct {
    const char* name;
    int key;
    int lastWallMark, rows;  // data rows of the table
  } cases[] = {{"no key", 0, 15, 15}, {"key", 1, 15, 17}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDTQ_FuBi wall;
    wall.m_bTuSun = c.key;
    wall.m_fTuSun_BT1 = 0.5f, wall.m_fTuSun_BT = 0.4f, wall.m_fTuSun_HT = 0.4f;
    Counting d;
    d.SetDataPtr(&wall);
    CPenSGT sheet;
    ASSERT_EQ(d.Draw_SGT(&sheet), 1);
    EXPECT_EQ(d.calls, 1);
    EXPECT_EQ(d.marksSeen, c.lastWallMark);
    EXPECT_EQ(d.m_nGJNum, c.lastWallMark);
    CPenSGT table;
    ASSERT_EQ(d.Draw_GangJinBiao(&table, 0, 0), 1);
    EXPECT_EQ(CountOf(table, DXF_CIRCLE), c.rows);  // one mark circle per data row
    EXPECT_EQ(HasText(table, "17"), c.key != 0);
  }
}

TEST(CounterfortTable, RowsFollowTheirBarsAndAThroughHeelBarLeavesNoRow) {
  CDTQ_FuBi wall;
  CDTQ_SGTFuBi d;
  d.SetDataPtr(&wall);
  for (int k = 0; k < 4; ++k) d.m_DiBan[1].m_nBianHao[k] = 20 + k, d.m_DiBan[1].m_fChangDu[k] = 1000;
  d.m_DiBan[0].m_nBianHao[3] = 4;
  GangJinTable row;
  d.Get_GangJinTable_Data(row, 4);
  EXPECT_EQ(row.m_nBianHao, 22);  // heel row order: bottom transverse first
  d.m_DiBan[1].m_fChangDu[2] = -1;
  d.Get_GangJinTable_Data(row, 4);
  EXPECT_EQ(row.m_nBianHao, 23);
  d.Get_GangJinTable_Data(row, 3);
  EXPECT_EQ(row.m_nBianHao, 4);
  EXPECT_FLOAT_EQ(row.m_fDanZhong, 7.85f * 3.1415927f * 12 * 12 / 4 * 0.001f);

  // The table draws the marked rows only, and nothing with its switch off.
  d.m_nGJNum = 3;
  d.m_DiBan[0].m_nBianHao[0] = 1, d.m_DiBan[0].m_nBianHao[1] = 2, d.m_DiBan[0].m_nBianHao[2] = 3;
  CPenSGT pen;
  ASSERT_EQ(d.Draw_GangJinBiao(&pen, 0, 0), 1);
  EXPECT_TRUE(HasText(pen, "钢筋明细表"));
  EXPECT_TRUE(HasText(pen, "3"));
  EXPECT_FALSE(HasText(pen, "4"));
  d.m_BuZhi.m_bGangJinBiao = 0;
  CPenSGT none;
  EXPECT_EQ(d.Draw_GangJinBiao(&none, 0, 0), 1);
  EXPECT_EQ(none.GetEntityCount(), 0);
  EXPECT_EQ(d.Draw_GangJinBiao(nullptr, 0, 0), 0);
}

}  // namespace

namespace {

// The calculation's wall picture is the type's own sketch, drawn from a copy.
TEST(CalculationWallPicture, TheCalculationDrawsTheTypesSketchAndKeepsTheModel) {
  TempDir dir("sgt");
  CDTQ_XuanBi wall;
  const std::string before = WallBytes(wall, dir, "before.dat");
  CDTQ_JiSuan calc;
  CBase_SGT viaCalc, direct;
  ASSERT_EQ(calc.Draw_QiangTi(&wall, &viaCalc), 1);
  Draw_Sketch_DTQ(&wall, &direct);
  EXPECT_GT(viaCalc.GetEntityCount(), 20);
  EXPECT_EQ(viaCalc.GetEntityCount(), direct.GetEntityCount());
  EXPECT_EQ(viaCalc.GetEnvDepth(), 0);
  EXPECT_EQ(WallBytes(wall, dir, "after.dat"), before);

  // A building-slope wall draws its own sketch, and keeps its side-view setting.
  CJPDTQ_XuanBi slope;
  CBase_SGT slopeSketch;
  ASSERT_EQ(calc.Draw_QiangTi(&slope, &slopeSketch), 1);
  EXPECT_GT(slopeSketch.GetEntityCount(), 10);
  EXPECT_EQ(slope.m_bDrawCeMian, 1);

  CDTQ_JiaJinTu earth;
  CBase_SGT none;
  EXPECT_EQ(calc.Draw_QiangTi(&earth, &none), 1);
  EXPECT_EQ(none.GetEntityCount(), 0);
  EXPECT_EQ(calc.Draw_QiangTi(nullptr, &none), 1);
}

}  // namespace
