// The beam construction drawing on paper: the sections it places, the bar
// schedule and material summary it lists, the marks it shows under a first
// bar number, the corrections it makes to wall-opening zones, and DXF files
// that an outside reader audits clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "calcore/LiangSGT.h"
#include "calcore/LiangSGTDraw.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "liangsgt_fixture.h"
#include "drawkit3d/dxf_entity.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

// A pen that keeps what the drawing asks of it besides drawing it.
class RecordingPen : public CPenSGT {
 public:
  struct Bar {
    std::vector<float> xs, ys;
  };
  struct Leader {
    float x, y;
    int mark;
    std::string text;
    float dx, dy;  // from the bar to the leader's knee
  };
  void Draw_PLineSteel(float d, int n, const float* xs, const float* ys, const float* bulges, int e1, int e2, int r3,
                       int r4) override {
    bars.push_back({std::vector<float>(xs, xs + n), std::vector<float>(ys, ys + n)});
    CPenSGT::Draw_PLineSteel(d, n, xs, ys, bulges, e1, e2, r3, r4);
  }
  void Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, const char* text,
                           const char* key, int mark, int flag, const char* text2, const char* layer,
                           const char* color) override {
    leaders.push_back({x, y, mark, text ? text : "", p1, p2});
    CPenSGT::Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, text, key, mark, flag, text2, layer, color);
  }
  void Draw_DrawingName(float x, float y, const char* text, bool underline, char style, const char* layer,
                        const char* color) override {
    names.push_back(text ? text : "");
    CPenSGT::Draw_DrawingName(x, y, text, underline, style, layer, color);
  }
  std::vector<Bar> bars;
  std::vector<Leader> leaders;
  std::vector<std::string> names;
};

std::vector<std::string> Texts(const DXF& dxf) {
  std::vector<std::string> t;
  for (DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) t.push_back(static_cast<DxfText*>(e)->m_strText.GetString());
  return t;
}

int CountText(const DXF& dxf, const std::string& text) {
  int n = 0;
  for (const std::string& t : Texts(dxf)) n += t == text;
  return n;
}

bool HasText(const DXF& dxf, const std::string& part) {
  for (const std::string& t : Texts(dxf))
    if (t.find(part) != std::string::npos) return true;
  return false;
}


void SetEdge(CZongJinOneEdge& e, std::initializer_list<const char*> rows) {
  int r = 0;
  for (const char* t : rows) e.m_szPaiPJ[r++] = t;
  e.Reset(0);
}

void SetStirrups(CGuJin& g, const char* text, int legs) {
  g.m_szPJ = text;
  g.m_nZhiShu = legs;
  g.Reset();
}

// A continuous beam of n equal spans with columns of 400 (200 left of the
// axis), 4 bars of 20 at the bottom, 2 + 2 bars at the supports and
// stirrups d8@200, its bar list built and numbered.
CLiangSGT Beam(int n, CLiangSGT::LIANG_SGT_TYPE type = CLiangSGT::LIANXU_LIANG, int seismic = 0,
               float span = 6000, float h = 500) {
  CLiangSGT s;
  s.SetBaseValue(type, seismic, n, 0, 25, 3, 1, 250, 250, 0, 0, 1, 0, 1, 0, 0);
  for (int i = 0; i < n; ++i) {
    s.SetKuaValue(i, span, 250, h, 100);
    SetEdge(s.m_Kua[i].ZJXia, {"4E20"});
    SetEdge(s.m_Kua[i].ZJShang, {"2E12"});
    SetStirrups(s.m_Kua[i].GJ, "d8@200", 2);
    s.m_Kua[i].nJiaMiJianJu = 100;
  }
  for (int j = 0; j <= n; ++j) {
    const char label[2] = {static_cast<char>('A' + j), 0};
    s.SetZhiZuoValue(j, 1, 400, 200, label);
    SetEdge(s.m_ZhiZuo[j].ZJ, {"2E20+2E18"});
  }
  return s;
}

void Build(CLiangSGT& s) {
  ASSERT_EQ(s.IniZongJinArray(), 1);
  s.GJBianHaoGuiBing();
}

}  // namespace

// One section per support and span: the last one is left out where the right
// end is a cantilever, and where a left cantilever is the only span. Labels
// run from the first section number, each with the number twice; the
// elevation's section cuts match the sections.
TEST(LiangSGTDrawing, SectionsPerSupportLessCantilevers) {
  struct Case {
    int n, left, right, sections;
  } cases[] = {{3, 0, 0, 4}, {3, 1, 0, 4}, {3, 0, 1, 3}, {2, 1, 1, 2}, {1, 1, 0, 1}, {1, 0, 1, 1}, {1, 0, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " spans, cantilevers " + std::to_string(c.left) + std::to_string(c.right));
    CLiangSGT s = Beam(c.n);
    s.m_bXuanTiaoZuo = c.left, s.m_bXuanTiaoYou = c.right;
    s.m_nPouMianHao = 7;
    CPenSGT pen;
    pen.SetCurBiLi(40);
    pen.Draw_Line(6, 0, 0, 20000, -1000, true);
    ASSERT_EQ(s.Draw_PouMian_PJ(&pen, 0, 0), 1);
    for (int k = 0; k < 5; ++k) {
      const std::string label = " " + std::to_string(7 + k) + "-" + std::to_string(7 + k) + " ";
      EXPECT_EQ(CountText(pen, label), k < c.sections ? 1 : 0) << label;
    }
    // The elevation cuts the beam where the sections are taken, the number
    // at both ends of each cut.
    s.GetKuaL0();
    CPenSGT sheet;
    ASSERT_EQ(s.Draw_LiMian_PJ(&sheet, 0, 0), 1);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(CountText(sheet, std::to_string(7 + k)), k < c.sections ? 2 : 0) << k;
      const std::string label = " " + std::to_string(7 + k) + "-" + std::to_string(7 + k) + " ";
      EXPECT_EQ(CountText(sheet, label), k < c.sections ? 1 : 0) << label;
    }
  }
}

// The sections show the bars of their support and span: the top bars of the
// support (of support 1 for a left cantilever's section) and the span's
// bottom bars; a seismic beam's support sections show the densified stirrups.
TEST(LiangSGTDrawing, SectionsShowTheirSupportsBars) {
  CLiangSGT s = Beam(2, CLiangSGT::KJ_ZHU_LIANG, 2);
  SetEdge(s.m_ZhiZuo[0].ZJ, {"3E22"});
  SetEdge(s.m_ZhiZuo[1].ZJ, {"5E25"});
  SetEdge(s.m_Kua[1].ZJXia, {"3E16"});
  CPenSGT pen;
  pen.SetCurBiLi(40);
  ASSERT_EQ(s.Draw_PouMian_PJ(&pen, 0, 0), 1);
  const std::vector<std::string> t = Texts(pen);
  auto has = [&](const std::string& part) {
    for (const std::string& x : t)
      if (x.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("3E22"));
  EXPECT_TRUE(has("5E25"));
  EXPECT_TRUE(has("3E16"));
  EXPECT_TRUE(has("@100"));  // densified at the supports
  EXPECT_FALSE(has("@200"));

  // A left cantilever's section lies at its support: support 0 is its free end.
  s.m_bXuanTiaoZuo = 1;
  CPenSGT cant;
  cant.SetCurBiLi(40);
  ASSERT_EQ(s.Draw_PouMian_PJ(&cant, 0, 0), 1);
  EXPECT_EQ(CountText(cant, "3E22"), 0);
  EXPECT_EQ(CountText(cant, "5E25"), 2);
  EXPECT_EQ(CountText(cant, "d8@200"), 1);  // the cantilever's own stirrups stay as they are
}

// Wall-opening zones of stirrups that leave the clear span are brought back
// into it, with one message each; the model keeps the corrected zone.
TEST(LiangSGTDrawing, OpeningZoneCorrections) {
  struct Case {
    const char* name;
    float start, width;
    float start2, width2;
    const char* message;
  } cases[] = {
      {"inside", 1000, 800, 1000, 800, ""},
      {"start past the span", 5600, 800, 0, 800, "第1跨箍筋加密起点数据错误!(程序将其置0)\n"},
      {"start far past", 9000, 800, 0, 800, "第1跨箍筋加密起点数据错误!(程序将其置0)\n"},
      {"runs past the end", 5000, 900, 5000, 600, "第1跨箍筋加密宽度数据错误!(程序将其修正)\n"},
      {"both", 6000, 7000, 0, 5600,
       "第1跨箍筋加密起点数据错误!(程序将其置0)\n第1跨箍筋加密宽度数据错误!(程序将其修正)\n"},
      {"narrower than the spacing", 9000, 90, 9000, 90, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLiangSGT s = Beam(1, CLiangSGT::QIANG_LIANG);
    s.GetKuaL0();
    ASSERT_FLOAT_EQ(s.m_Kua[0].fL0, 5600);
    s.m_Kua[0].fDongKouX = c.start, s.m_Kua[0].fDongKouB = c.width;
    CPenSGT pen;
    ASSERT_EQ(s.Draw_LiMian_PJ(&pen, 0, 0), 1);
    EXPECT_FLOAT_EQ(s.m_Kua[0].fDongKouX, c.start2);
    EXPECT_FLOAT_EQ(s.m_Kua[0].fDongKouB, c.width2);
    EXPECT_STREQ(s.m_strMsg.GetString(), c.message);
    // The corrected zone is dimensioned under the beam with its densified stirrups.
    EXPECT_EQ(HasText(pen, "@100"), c.width > 100) << c.name;
  }
}

// The schedule lists every mark once: longitudinal bars in bar-list order
// with the count of all groups of the mark, stirrups and ties after them;
// lengths and weights as the bar shapes give them.
TEST(LiangSGTDrawing, ScheduleRowPerMark) {
  CLiangSGT s = Beam(2);
  Build(s);
  const std::vector<LiangSGT_BiaoRow> rows = LiangSGT_GetBiaoRows(s);
  ASSERT_FALSE(rows.empty());
  int last = 0, kind = 0;
  std::vector<int> seen;
  for (const LiangSGT_BiaoRow& r : rows) {
    for (int m : seen) EXPECT_NE(m, r.nHao) << "mark listed twice";
    seen.push_back(r.nHao);
    EXPECT_GE(r.nKind, kind);  // bars, then stirrups, then ties
    kind = r.nKind;
    if (r.nKind == 0) {
      EXPECT_EQ(r.nCount, s.GetZongJinNum(r.nHao));
      const LiangSGT_GangJin& g = s.m_aGangJin[r.nSource];
      EXPECT_NEAR(r.fWeight, r.nCount * g.fLen / 1000 * 0.0061654f * g.nD * g.nD, 0.01f);
    }
    last = std::max(last, r.nHao);
  }
  // Every mark of the beam appears: 1 .. the last tie or stirrup mark.
  EXPECT_EQ(static_cast<int>(rows.size()), last);
  EXPECT_EQ(last, std::max(s.m_nGuJinHaoMax, s.m_nLaJinHaoMax));
  // The two equal spans share their bottom bars: one row, the bars of both spans.
  int bottom = 0;
  for (const LiangSGT_BiaoRow& r : rows)
    if (r.nKind == 0 && s.m_aGangJin[r.nSource].nShangXia == 1) {
      ++bottom;
      EXPECT_EQ(r.nCount, 8);
    }
  EXPECT_EQ(bottom, 1);

  CPenSGT pen;
  pen.SetCurBiLi(30);
  ASSERT_EQ(s.Draw_GangJin_Biao(&pen, 0, 0), 1);
  for (const LiangSGT_BiaoRow& r : rows) {
    EXPECT_EQ(CountText(pen, std::to_string(r.nHao)) >= 1, true) << r.nHao;
    EXPECT_TRUE(HasText(pen, r.szWeight.GetString()));
  }
  EXPECT_EQ(CountText(pen, "编号"), 1);
  EXPECT_EQ(CountText(pen, "合计(kg)"), 1);
  EXPECT_TRUE(HasText(pen, "钢筋表"));
  EXPECT_TRUE(HasText(pen, "材料汇总表"));
}

// A bar's weight, a stirrup's cut length by its legs and hooks, a tie's
// length, and the concrete of the beam, against hand calculations.
TEST(LiangSGTDrawing, ScheduleQuantities) {
  CLiangSGT s = Beam(2, CLiangSGT::LIANXU_LIANG, 0, 6000, 500);
  // One bar of 4 x 20 mm, 7020 long.
  s.m_aGangJin.RemoveAll();
  LiangSGT_GangJin g;
  g.nD = 20, g.nNum = 4, g.nId = 1, g.nHao = 1, g.nShangXia = 1, g.nWeiZhi = 1, g.nPai = 1;
  g.nJiBie = 3, g.fX0 = -170, g.fDx = 6670, g.fL1 = 350;
  g.CalLength();
  ASSERT_FLOAT_EQ(g.fLen, 7020);
  s.m_aGangJin.Add(g);
  s.GetKuaL0();
  struct Case {
    const char* name;
    int seismic, legs;
    const char* stirrups;
    const char* len;
    int countFactor;
  } cases[] = {
      {"two legs", 0, 2, "d8@200", "1460", 1},
      {"seismic hook 13d", 2, 2, "d8@200", "1540", 1},
      {"seismic hook 3d + 75", 2, 2, "d6@200", "1510", 1},  // 2(206 + 456 + 93)
      {"four legs: half the length, twice the count", 0, 4, "d8@200", "1321", 2},  // 2(2(2*208/3 + 458 + 64))/2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.m_nKangZhen = c.seismic;
    s.m_nType = c.seismic ? CLiangSGT::KJ_ZHU_LIANG : CLiangSGT::LIANXU_LIANG;
    for (int i = 0; i < 2; ++i) {
      SetStirrups(s.m_Kua[i].GJ, c.stirrups, c.legs);
      s.m_Kua[i].GJ.m_nBianHao = 2;
      s.m_Kua[i].YJ.m_szPJ = "4E12";
      s.m_Kua[i].YJ.m_nNum = 2;
      s.m_Kua[i].YJ.m_nLaJinBianHao = 3;
    }
    const std::vector<LiangSGT_BiaoRow> rows = LiangSGT_GetBiaoRows(s);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].szLen, "7020");
    EXPECT_EQ(rows[0].szCount, "4");
    EXPECT_NEAR(rows[0].fWeight, 69.25f, 0.01f);
    EXPECT_EQ(rows[0].szSpec, CString("\x84") + "20");
    EXPECT_EQ(rows[1].nKind, 1);
    EXPECT_EQ(rows[1].szLen, c.len);
    int counts[31] = {0};
    const int count = s.GetGuJinNum(2, counts);
    EXPECT_EQ(rows[1].nCount, c.countFactor * count);
    const int d = rows[1].nD;
    EXPECT_EQ(rows[2].nKind, 2);
    EXPECT_FLOAT_EQ(rows[2].fLen, 250 - 50 + d + 16.0f * d);  // 336 for 8 mm
  }
  EXPECT_NEAR(LiangSGT_GetHunNingTuTiJi(s), 1.550f, 0.0005f);
  CPenSGT pen;
  ASSERT_EQ(s.Draw_GangJin_Biao(&pen, 0, 0), 1);
  EXPECT_EQ(CountText(pen, "1.550(m3)"), 1);
  EXPECT_EQ(CountText(pen, "C25"), 1);
}

// Concrete: a tapered cantilever counts at its mean height, a single span
// counts both its supports, and every support is counted once.
TEST(LiangSGTDrawing, ConcreteVolume) {
  struct Case {
    const char* name;
    int n, left, right;
    float m3;
  } cases[] = {
      {"two spans", 2, 0, 0, 1.550f},
      {"one span", 1, 0, 0, 0.25f * 0.5f * (5.6f + 0.8f)},
      {"left cantilever of 250 at its end", 2, 1, 0,
       0.25f * (6.0f * 0.375f + 0.4f * 0.5f + 0.5f * 5.6f + 0.5f * 0.4f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLiangSGT s = Beam(c.n);
    s.m_bXuanTiaoZuo = c.left, s.m_bXuanTiaoYou = c.right;
    s.GetKuaL0();
    EXPECT_NEAR(LiangSGT_GetHunNingTuTiJi(s), c.m3, 0.0005f);
  }
}

// Under a first bar number other than 1 the sheet shows the marks from it
// on, and the model keeps the marks it had.
TEST(LiangSGTDrawing, FirstBarNumberLeavesStoredMarks) {
  CLiangSGT s = Beam(3);
  Build(s);
  std::vector<int> marks;
  for (int p = 0; p < s.m_aGangJin.GetSize(); ++p) marks.push_back(s.m_aGangJin[p].nHao);
  const int stirrup = s.m_Kua[1].GJ.m_nBianHao;
  const int ref = s.m_Kua[1].ZJXia.m_Pai[0].m_nBianHao1;
  ASSERT_GT(stirrup, 0);
  s.m_nGangJinHao = 101;
  RecordingPen pen;
  ASSERT_EQ(s.Draw_LiMian_PJ(&pen, 0, 0), 1);
  for (int p = 0; p < s.m_aGangJin.GetSize(); ++p) EXPECT_EQ(s.m_aGangJin[p].nHao, marks[p]);
  EXPECT_EQ(s.m_Kua[1].GJ.m_nBianHao, stirrup);
  EXPECT_EQ(s.m_Kua[1].ZJXia.m_Pai[0].m_nBianHao1, ref);
  EXPECT_EQ(s.m_nGangJinHao, 101);
  // Every mark on the sheet lies from 101 on.
  ASSERT_FALSE(pen.leaders.empty());
  for (const RecordingPen::Leader& l : pen.leaders) {
    if (l.mark > 0) {
      EXPECT_GE(l.mark, 101);
    }
  }
  EXPECT_EQ(CountText(pen, std::to_string(100 + stirrup)) >= 1, true);
}

// The whole construction drawing of a five-span frame beam, its bar diagram
// and its dimension drawing are clean DXF files.
TEST(LiangSGTDrawing, DrawingsPassTheDxfAudit) {
  suite_test::TempDir dir("liangsgt_draw");
  struct Case {
    const char* name;
    CLiangSGT::LIANG_SGT_TYPE type;
    int seismic, left, right;
  } cases[] = {
      {"continuous", CLiangSGT::LIANXU_LIANG, 0, 0, 0},
      {"seismic frame", CLiangSGT::KJ_ZHU_LIANG, 2, 0, 0},
      {"cantilevers", CLiangSGT::KJ_CI_LIANG, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLiangSGT s = Beam(5, c.type, c.seismic);
    s.m_bXuanTiaoZuo = c.left, s.m_bXuanTiaoYou = c.right;
    s.m_Kua[2].fH = 650;
    SetEdge(s.m_Kua[2].ZJXia, {"4E25", "2E22"});
    s.m_Kua[3].YJ.m_szPJ = "4E12";
    s.m_Kua[3].YJ.m_nNum = 2;
    Build(s);
    for (int view = 0; view < 3; ++view) {
      CPenSGT pen;
      pen.SetCurBiLi(40);
      int ok = 0;
      if (view == 0) ok = s.Draw_LiMian_PJ(&pen, 0, 0);
      if (view == 1) ok = s.Draw_LiMian_JT(&pen, 0, 0);
      if (view == 2) ok = s.Draw_LiMian_MoBan(&pen, 0, 0, 50);
      EXPECT_EQ(ok, 1) << view;
      EXPECT_GT(pen.GetEntityCount(), 20) << view;
      const std::string file = dir.File("beam" + std::to_string(&c - cases) + "_" + std::to_string(view) + ".dxf");
      ASSERT_EQ(pen.Write_MemDxf_To_File(file.c_str()), 1);
      const suite_test::DxfAudit a = suite_test::AuditDxf(file);
      if (!a.skipped) {
        EXPECT_TRUE(a.Clean()) << a.output;
        EXPECT_EQ(a.entities, pen.GetEntityCount());
      }
    }
  }
}

namespace {

LiangSGT_GangJin Entry(int id, int mark, int weiZhi, int qu, int pai, int index, float start, float run, int d = 20) {
  LiangSGT_GangJin g;
  g.nD = d, g.nNum = 2, g.nId = id, g.nHao = mark, g.nShangXia = weiZhi, g.nWeiZhi = qu, g.nPai = pai;
  g.nIndex = index, g.nJiBie = 3, g.fX0 = start, g.fDx = run;
  g.CalLength();
  return g;
}

}  // namespace

// A bar list read from a file may name supports, spans, rows and marks the
// beam does not have: such entries are neither drawn nor listed, and the
// rest of the drawing stands.
TEST(LiangSGTDrawing, BarListIndicesAreCheckedBeforeUse) {
  CLiangSGT s = Beam(2);
  s.GetKuaL0();
  s.m_aGangJin.RemoveAll();
  s.m_aGangJin.Add(Entry(1, 1, 1, 1, 1, 0, -170, 6340));  // bottom bars of span 0
  s.m_aGangJin.Add(Entry(2, 2, 1, 1, 1, 2, -170, 6340));  // span 2 of a two-span beam
  s.m_aGangJin.Add(Entry(3, 3, 0, 0, 4, 1, -2100, 4200));  // row 4
  s.m_aGangJin.Add(Entry(4, 4, 0, 0, 1, 40, -2100, 4200));  // support 40
  s.m_aGangJin.Add(Entry(5, 5, 0, 1, 1, -1, 0, 2000));  // span -1
  s.m_aGangJin.Add(Entry(6, 900, 1, 1, 1, 1, -170, 6340));  // mark past the schedule
  s.m_aGangJin.Add(Entry(7, 7, 0, 0, 1, 2, -2100, 2070));  // top bars of the last support
  s.m_Kua[0].GJ.m_nBianHao = 8, s.m_Kua[1].GJ.m_nBianHao = 8;

  RecordingPen pen;
  ASSERT_EQ(s.Draw_LiMian_PJ(&pen, 0, 0), 1);
  // Bars of entries 1, 6 and 7, the stirrup sketches of two spans and the
  // schedule's bars; none at the far x of support 40 or span 2.
  for (const RecordingPen::Bar& b : pen.bars)
    for (float bx : b.xs) EXPECT_LT(std::fabs(bx), 1e6f);
  const std::vector<LiangSGT_BiaoRow> rows = LiangSGT_GetBiaoRows(s);
  std::vector<int> marks;
  for (const LiangSGT_BiaoRow& r : rows) marks.push_back(r.nHao);
  EXPECT_EQ(marks, (std::vector<int>{1, 7, 8}));

  CPenSGT diagram;
  EXPECT_EQ(s.Draw_LiMian_JT(&diagram, 0, 0), 1);
  // Ids out of step with the list: the diagram stops after its axes.
  s.m_aGangJin[6].nId = 9;
  CPenSGT broken;
  EXPECT_EQ(s.Draw_LiMian_JT(&broken, 0, 0), 0);
  EXPECT_LT(broken.GetEntityCount(), diagram.GetEntityCount());
  s.m_aGangJin.RemoveAll();
  CPenSGT empty;
  EXPECT_EQ(s.Draw_LiMian_JT(&empty, 0, 0), 0);
  EXPECT_GT(empty.GetEntityCount(), 0);  // the supports, labels and base line
}

// Side bars of a tapered cantilever stay inside the section of its free end:
// the lower rows that would leave through the sloped soffit are dropped (one
// row is kept when none fits), and the span's side bars, the entry's count
// and the designation follow the rows drawn.
TEST(LiangSGTDrawing, SideBarsFitUnderATaperedCantilever) {
  struct Case {
    float endHeight;
    int rows;
    const char* text;
  } cases[] = {{500, 4, "8E12"}, {499.5f, 4, "8E12"}, {420, 4, "8E12"}, {400, 3, "6E12"},
               {300, 2, "4E12"}, {250, 1, "2E12"}, {150, 1, "2E12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endHeight);
    CLiangSGT s = Beam(2);
    s.m_bXuanTiaoZuo = 1, s.m_fXuanTiaoHZuo = c.endHeight;
    s.GetKuaL0();
    s.m_Kua[0].YJ.m_szPJ = "8E12";
    s.m_Kua[0].YJ.m_nNum = 4;
    s.m_aGangJin.RemoveAll();
    s.m_aGangJin.Add(Entry(1, 1, 2, 1, 1, 0, -170, 6340, 12));
    s.m_aGangJin[0].nNum = 8;
    RecordingPen pen;
    ASSERT_EQ(s.Draw_LiMian_PJ(&pen, 0, 0), 1);
    EXPECT_EQ(s.m_Kua[0].YJ.m_nNum, c.rows);
    EXPECT_EQ(s.m_aGangJin[0].nNum, 2 * c.rows);
    EXPECT_EQ(s.m_Kua[0].YJ.m_szPJ, c.text);
    // Every row drawn lies under the soffit at the free end.
    const float rowPitch = 1.2f * 40;
    int drawn = 0;
    for (const RecordingPen::Bar& b : pen.bars)
      if (b.xs.size() == 2 && b.ys[0] == b.ys[1] && std::fabs(b.xs[1] - b.xs[0] - (6340 - 50)) < 0.5f) {
        ++drawn;
        if (c.endHeight < 499) {
          EXPECT_GE(b.ys[0], -c.endHeight + rowPitch - 0.01f);
        }
      }
    EXPECT_EQ(drawn, c.rows);
  }
}

// A tapered cantilever's bottom bar follows the sloped soffit with its run
// a cover short of each end: 3 points with one leg, 2 with none, the run
// 6340 - 2 x 25 wide and on the slope of the bar's own rise.
TEST(LiangSGTDrawing, SlopedBottomBarRunKeepsTheCovers) {
  struct Case {
    float leg2;
    size_t points;
  } cases[] = {{0, 2}, {300, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    CLiangSGT s = Beam(2);
    s.m_bXuanTiaoZuo = 1, s.m_fXuanTiaoHZuo = 300;
    s.GetKuaL0();
    s.m_aGangJin.RemoveAll();
    s.m_aGangJin.Add(Entry(1, 1, 1, 1, 1, 0, -170, 6340));
    s.m_aGangJin[0].fDy = 200, s.m_aGangJin[0].fL2 = c.leg2;
    RecordingPen pen;
    ASSERT_EQ(s.Draw_LiMian_PJ(&pen, 0, 0), 1);
    int found = 0;
    for (const RecordingPen::Bar& b : pen.bars) {
      if (b.xs.size() != c.points || b.ys[0] == b.ys[1]) continue;
      ++found;
      const float c0 = s.m_fLiangBaoHu;
      EXPECT_FLOAT_EQ(b.xs[0], -170 + c0);
      EXPECT_FLOAT_EQ(b.xs[1] - b.xs[0], 6340 - 2 * c0);
      EXPECT_NEAR((b.ys[0] - b.ys[1]) / (b.xs[1] - b.xs[0]), 200.0f / 6340, 1e-5f);
    }
    EXPECT_EQ(found, 1);
  }
}

// The legs of that bar are measured 3p outside its ends as drawn, at the
// level each end sits on the slope: the leg dimensions' extension lines at the
// bar's level start 2p beyond the measured point.
TEST(LiangSGTDrawing, SlopedBottomBarLegsMeasuredAtTheDrawnEnds) {
  CLiangSGT s = Beam(2);
  s.m_bXuanTiaoZuo = 1, s.m_fXuanTiaoHZuo = 300;
  s.GetKuaL0();
  s.m_aGangJin.RemoveAll();
  s.m_aGangJin.Add(Entry(1, 1, 1, 1, 1, 0, -170, 6340));
  s.m_aGangJin[0].fDy = 200, s.m_aGangJin[0].fL1 = 300, s.m_aGangJin[0].fL2 = 300;
  RecordingPen pen;
  ASSERT_EQ(s.Draw_LiMian_PJ(&pen, 0, 0), 1);
  const RecordingPen::Bar* bar = nullptr;
  for (const RecordingPen::Bar& b : pen.bars)
    if (b.xs.size() == 4 && b.ys[1] != b.ys[2]) bar = &b;
  ASSERT_NE(bar, nullptr);
  CPenSGT paper;
  paper.SetCurBiLi(s.m_fBiLiXiangTu, false);
  const float p = paper.GetAbsLength(1);
  struct End {
    const char* name;
    float x, y, side;
  } ends[] = {{"start", bar->xs[1], bar->ys[1], -1}, {"end", bar->xs[2], bar->ys[2], 1}};
  for (const End& e : ends) {
    SCOPED_TRACE(e.name);
    const float near = e.x + e.side * 5 * p;
    bool extension = false;
    for (DxfEntity* d = pen.m_pHead; d; d = d->m_pNext) {
      if (d->m_nType != DXF_LINE) continue;
      const DxfLine* l = static_cast<DxfLine*>(d);
      const float from = e.side < 0 ? std::max(l->m_fX1, l->m_fX2) : std::min(l->m_fX1, l->m_fX2);
      if (std::fabs(l->m_fY1 - e.y) < 0.1f && std::fabs(l->m_fY2 - e.y) < 0.1f && std::fabs(from - near) < 1)
        extension = true;
    }
    EXPECT_TRUE(extension) << e.x << " " << e.y;
  }
}

namespace {

bool HasLine(const DXF& dxf, float x1, float y1, float x2, float y2) {
  auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
  for (DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    const DxfLine* l = static_cast<const DxfLine*>(e);
    if ((near(l->m_fX1, x1) && near(l->m_fY1, y1) && near(l->m_fX2, x2) && near(l->m_fY2, y2)) ||
        (near(l->m_fX1, x2) && near(l->m_fY1, y2) && near(l->m_fX2, x1) && near(l->m_fY2, y1)))
      return true;
  }
  return false;
}

}  // namespace

// The dimension drawing's outline: a soffit step only where two spans'
// heights differ by more than 0.0001 mm, at the face towards the shallower
// span; a cantilever sloped only where its end height differs by 1 mm or
// more; the overall length only for more than one span.
TEST(LiangSGTDrawing, DimensionDrawingOutline) {
  struct Case {
    const char* name;
    int n;
    float h1, endHeight;
    bool step, slope;
  } cases[] = {
      {"equal heights", 2, 500, 0, false, false},
      {"within 0.0001", 2, 500.00005f, 0, false, false},
      {"deeper right span", 2, 650, 0, true, false},
      {"cantilever 1 mm shallower", 2, 500, 499.2f, false, false},
      {"tapered cantilever", 2, 500, 250, false, true},
      {"one span", 1, 500, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLiangSGT s = Beam(c.n);
    if (c.n > 1) s.m_Kua[1].fH = c.h1;
    if (c.endHeight > 0) s.m_bXuanTiaoZuo = 1, s.m_fXuanTiaoHZuo = c.endHeight;
    s.m_fBiaoGao = 3.6f;
    CPenSGT pen;
    pen.SetCurBiLi(40);
    ASSERT_EQ(s.Draw_LiMian_MoBan(&pen, 0, 0, 50), 1);
    EXPECT_FLOAT_EQ(s.m_fZhouX[c.n], 6000.0f * c.n);
    // Support 1 spans 5800 .. 6200.
    if (c.n > 1) {
      EXPECT_EQ(HasLine(pen, 5800, -500, 5800, -650), c.step);
    }
    if (c.endHeight > 0) {
      EXPECT_EQ(HasLine(pen, -200, -c.endHeight, 5800, -500), c.slope);
      EXPECT_EQ(HasLine(pen, -200, -500, 6000, -500), !c.slope);
      EXPECT_TRUE(HasLine(pen, -200, 0, -200, -c.endHeight));  // the free end
    }
    EXPECT_EQ(CountText(pen, "12000"), c.n > 1 ? 1 : 0);
    EXPECT_EQ(CountText(pen, "6000"), c.n);
    EXPECT_EQ(CountText(pen, "3.600"), 1);
    EXPECT_EQ(CountText(pen, "A"), 1);
    EXPECT_EQ(CountText(pen, "B"), 1);
  }
}

// Under the band each support is dimensioned in its two parts about the
// axis, 12 mm of paper down; an axis on a face leaves one part, and the whole
// width then follows 6 mm down, both read under the support.
TEST(LiangSGTDrawing, SupportWidthsAboutTheirAxis) {
  struct Case {
    const char* name;
    float left;       // of support 0, axis to its left face
    int twoHundreds;  // "200" parts over both supports
    float wholeX;     // where support 0's "400" texts stand; 0: none
  } cases[] = {
      {"axis in the middle", 200, 4, 0},
      {"axis on the left face", 0, 2, 200},
      {"axis on the right face", 400, 2, -200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLiangSGT s = Beam(1);
    s.m_ZhiZuo[0].fZuoKuan = c.left;
    CPenSGT pen;
    pen.SetCurBiLi(40);
    ASSERT_EQ(s.Draw_LiMian_MoBan(&pen, 0, 0, 0), 1);
    EXPECT_EQ(CountText(pen, "200"), c.twoHundreds);
    std::vector<float> ys;
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_TEXT) continue;
      const auto* t = static_cast<DxfText*>(e);
      if (t->m_strText != "400") continue;
      EXPECT_NEAR(t->m_fX, c.wholeX, 0.01f);
      ys.push_back(t->m_fY);
    }
    ASSERT_EQ(ys.size(), c.wholeX != 0 ? 2u : 0u);
    if (ys.empty()) continue;
    std::sort(ys.begin(), ys.end());
    const float band = -500 - pen.GetAbsLength(20), gap = pen.GetAbsLength(1);
    EXPECT_NEAR(ys[0], band - pen.GetAbsLength(12) + gap, 0.01f);
    EXPECT_NEAR(ys[1], band - pen.GetAbsLength(6) + gap, 0.01f);
  }
}

// A cantilever's depth at its support is dimensioned 20p outside that
// support's face whenever heights are asked for, also when the cantilever is
// the beam's only span (no mid-span height is drawn for a cantilever).
TEST(LiangSGTDrawing, CantileverDepthAtTheSupportFace) {
  struct Case {
    const char* name;
    int n;
    bool left;
    int withHeights;
    int depths;   // "500" dimensions expected
    float x;      // where the cantilever's one lies (support faces at +-200)
  } cases[] = {
      {"one span, left cantilever", 1, true, 50, 1, 5800 - 800},
      {"one span, right cantilever", 1, false, 50, 1, 200 + 800},
      {"two spans, left cantilever", 2, true, 50, 2, 5800 - 800},
      {"two spans, right cantilever", 2, false, 50, 2, 6200 + 800},
      {"no heights asked", 1, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLiangSGT s = Beam(c.n);
    if (c.left)
      s.m_bXuanTiaoZuo = 1, s.m_fXuanTiaoHZuo = 250;
    else
      s.m_bXuanTiaoYou = 1, s.m_fXuanTiaoHYou = 250;
    CPenSGT pen;
    pen.SetCurBiLi(40);
    ASSERT_EQ(s.Draw_LiMian_MoBan(&pen, 0, 0, c.withHeights), 1);
    EXPECT_EQ(CountText(pen, "250"), 1);  // the free end, always
    std::vector<float> xs;
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == "500")
        xs.push_back(static_cast<DxfText*>(e)->m_fX);
    EXPECT_EQ(static_cast<int>(xs.size()), c.depths);
    if (c.depths > 0) {
      EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [&](float x) { return std::fabs(x - c.x) < 400; }))
          << "no depth dimension near x = " << c.x;
    }
  }
}

// The stirrups of the elevation carry their mark; the designation goes with
// the leader only where a span has one kind of stirrups throughout, densified
// zones being dimensioned under the beam instead.
TEST(LiangSGTDrawing, StirrupLeaders) {
  struct Case {
    const char* name;
    CLiangSGT::LIANG_SGT_TYPE type;
    int seismic, dense, state;
    float opening;
    bool designation;
  } cases[] = {
      {"plain", CLiangSGT::LIANXU_LIANG, 0, 100, -1, 0, true},
      {"seismic, densified", CLiangSGT::KJ_ZHU_LIANG, 2, 100, 0, 0, false},
      // Grade two, hb 500, thinnest bar 16: the end zones take min(125, 128, 100) = 100, not 200.
      {"seismic, densified as wide as normal: the end-zone limit", CLiangSGT::KJ_ZHU_LIANG, 2, 200, 0, 0, false},
      {"lapped with tied laps", CLiangSGT::LIANXU_LIANG, 0, 100, -5, 0, false},
      {"wall opening", CLiangSGT::QIANG_LIANG, 0, 100, -1, 800, false},
      {"wall opening narrower than the spacing", CLiangSGT::QIANG_LIANG, 0, 100, -1, 80, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLiangSGT s = Beam(2, c.type, c.seismic);
    s.GetKuaL0();
    for (int i = 0; i < 2; ++i) {
      s.m_Kua[i].nJiaMiJianJu = c.dense;
      s.m_Kua[i].fDongKouX = 1000, s.m_Kua[i].fDongKouB = c.opening;
      s.m_Kua[i].GJ.m_nBianHao = 5 + i;
      s.m_ZhiZuo[i].nShangState = c.state;
    }
    RecordingPen pen;
    pen.SetCurBiLi(40);
    ASSERT_EQ(s.Draw_GuJin_PJ(&pen, 0, 0, 48), 1);
    ASSERT_EQ(pen.leaders.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(pen.leaders[i].mark, 5 + i);
      EXPECT_EQ(pen.leaders[i].text, c.designation ? "d8@200" : "");
    }
  }
}

// The three stirrups of a span are one element of kind 28, sub-kind 2; their
// ticks and line the next element, kind 14; a schedule's circled number one
// of kind 11, sub-kind 5: an editor picks each whole and tells them apart.
TEST(LiangSGTDrawing, StirrupsTicksAndScheduleNumbersAreTaggedElements) {
  CLiangSGT s = Beam(2, CLiangSGT::LIANXU_LIANG, 0);
  s.GetKuaL0();
  CPenSGT pen;
  pen.SetCurBiLi(40);
  ASSERT_EQ(s.Draw_GuJin_PJ(&pen, 0, 0, 48), 1);
  ASSERT_EQ(s.DrawTabNum(&pen, 0, -5000, 100, "3"), 1);
  std::vector<CPenJT::Group> tagged;
  for (const CPenJT::Group& g : pen.GetGroups())
    if (g.kind == 1) tagged.push_back(g);
  struct Want {
    int kind, subKind, count;
  } want[] = {{28, 2, 3}, {14, 0, 4}, {28, 2, 3}, {14, 0, 4}, {11, 5, 2}};
  ASSERT_EQ(tagged.size(), std::size(want));
  for (size_t i = 0; i < tagged.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tagged[i].tuSuKind, want[i].kind);
    EXPECT_EQ(tagged[i].tuSuSubKind, want[i].subKind);
    EXPECT_EQ(tagged[i].serial, static_cast<int>(i) + 1);
    EXPECT_EQ(tagged[i].count, want[i].count);
  }

  // The drawing file gives every entity of an element its kind, sub-kind
  // and serial.
  suite_test::TempDir dir("liangsgt_tusu");
  const std::string path = dir.File("STIRRUPS.DXF");
  ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  DXF back;
  ASSERT_EQ(back.Read_FileDxf_To_Mem(path.c_str()), 1);
  std::vector<int> perSerial(std::size(want) + 1, 0);
  for (const DxfEntity* e = back.m_pHead; e; e = e->m_pNext) {
    if (e->m_nTuSuSerial < 1 || e->m_nTuSuSerial > static_cast<int>(std::size(want))) continue;
    const Want& w = want[e->m_nTuSuSerial - 1];
    EXPECT_EQ(e->m_nTuSuKind, w.kind) << e->m_nTuSuSerial;
    EXPECT_EQ(e->m_nTuSuSubKind, w.subKind) << e->m_nTuSuSerial;
    ++perSerial[static_cast<size_t>(e->m_nTuSuSerial)];
  }
  for (size_t i = 0; i < std::size(want); ++i) EXPECT_EQ(perSerial[i + 1], want[i].count) << i + 1;
}

// Every bar of the list is marked on the elevation, whatever the spans' top
// bars do: construction, through (all bars, the first group, the first
// row) and lapped, tied or welded; every stirrup mark is on its leader.
TEST(LiangSGTDrawing, EveryBarIsMarked) {
  liangsgt_test::Edition2002 edition;
  struct Case {
    const char* name;
    CLiangSGT::LIANG_SGT_TYPE kind;
    int seismic, welded;
    int modes[5], kinds[5];
  } cases[] = {
      {"construction", CLiangSGT::LIANXU_LIANG, 0, 0, {-1, -1, -1, -1, -1}, {0, 0, 0, 0, 0}},
      {"mixed", CLiangSGT::LIANXU_LIANG, 0, 0, {-1, 0, -2, 0, -1}, {0, 0, 0, 2, 0}},
      {"lapped, welded", CLiangSGT::LIANXU_LIANG, 0, 1, {-2, -2, -2, -2, -2}, {0, 0, 0, 0, 0}},
      {"seismic frame", CLiangSGT::KJ_ZHU_LIANG, 2, 0, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLiangSGT b = liangsgt_test::Beam(5, c.kind, c.seismic);
    b.m_nDaJieFangShi = c.welded;
    liangsgt_test::ApplyModes(b, c.modes, c.kinds);
    b.GJBianHaoGuiBing();
    RecordingPen pen;
    ASSERT_EQ(b.Draw_LiMian_PJ(&pen, 0, 0), 1);
    std::vector<int> shown;
    for (const RecordingPen::Leader& l : pen.leaders) shown.push_back(l.mark);
    auto on = [&](int m) { return std::find(shown.begin(), shown.end(), m) != shown.end(); };
    for (int p = 0; p < b.m_aGangJin.GetSize(); ++p) {
      const LiangSGT_GangJin& g = b.m_aGangJin[p];
      EXPECT_TRUE(on(g.nHao)) << "mark " << g.nHao << " of entry " << p << " (position "
                                     << g.nShangXia << ", row " << g.nPai << ", index " << g.nIndex << ")";
    }
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(on(b.m_Kua[i].GJ.m_nBianHao)) << "stirrups of span " << i;
    EXPECT_TRUE(b.m_strMsg.IsEmpty()) << b.m_strMsg.GetString();
  }
}

// The dimension chains: cut-off points and the erection bars' laps of a
// construction span, the lap of a lapped span, and the stirrup zones under
// the beam with their designations (a seismic beam's end zones, a tied lap's
// zone).
TEST(LiangSGTDrawing, DimensionChains) {
  liangsgt_test::Edition2002 edition;
  struct Case {
    const char* name;
    CLiangSGT::LIANG_SGT_TYPE kind;
    int seismic, mode, kind2;
  } cases[] = {
      {"construction", CLiangSGT::LIANXU_LIANG, 0, -1, 0},
      {"lapped", CLiangSGT::LIANXU_LIANG, 0, -2, 0},
      {"seismic through", CLiangSGT::KJ_ZHU_LIANG, 2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLiangSGT b = liangsgt_test::Beam(2, c.kind, c.seismic);
    const int modes[2] = {c.mode, c.mode}, kinds[2] = {c.kind2, c.kind2};
    liangsgt_test::ApplyModes(b, modes, kinds);
    b.GJBianHaoGuiBing();
    for (int i = 0; i < 2; ++i) b.m_Kua[i].nJiaMiJianJu = 100;
    CPenSGT pen;
    ASSERT_EQ(b.Draw_LiMian_PJ(&pen, 0, 0), 1);
    auto count = [&](float v) { return CountText(pen, std::to_string(static_cast<int>(std::lround(v)))); };
    const int sections = 3;  // each names its stirrups too
    const float Ln = b.m_Kua[0].fL0;
    ASSERT_FLOAT_EQ(Ln, 5600);
    if (c.mode == -1) {
      // Support 0's bars end 1/3 Ln past its face; the erection bars lap them by 150.
      EXPECT_GE(count(b.GetZhiZuoGJLengthYou(0)), 1);
      EXPECT_GE(count(-b.GetZhiZuoGJLengthZuo(1)), 2);
      EXPECT_GE(count(150), 4);
      EXPECT_EQ(CountText(pen, "d8@200"), 2 + sections);  // on the stirrup leaders
    }
    if (c.mode == -2) {
      ASSERT_LT(b.m_ZhiZuo[0].nShangState, -1);
      const int d = 20;
      const float L = b.DaJieValid(b.GetGJDaJieLength(0, d, 2, 25, 1), 0);
      // Above the beam and as the lap's stirrup zone.
      EXPECT_GE(count(L), 4);
      EXPECT_GE(count(200 + Ln / 2 - L / 2), 2);  // axis to the lap's start
      const std::string dense = "d8@" + std::to_string(b.m_Kua[0].nJiaMiJianJu);
      EXPECT_EQ(CountText(pen, dense), 2);
      EXPECT_EQ(CountText(pen, "d8@200"), 4 + sections);
    }
    if (c.seismic) {
      const float z = b.GetGuJinJiaMiQuLen(0);
      ASSERT_FLOAT_EQ(z, 750);
      EXPECT_GE(count(z), 4);
      EXPECT_GE(count(Ln - 2 * z), 2);
      EXPECT_EQ(CountText(pen, "d8@100"), 4 + sections);  // the sections show the densified stirrups
      EXPECT_EQ(CountText(pen, "d8@200"), 2);
    }
  }
}

// A left cantilever's bottom rows are marked at its sloped soffit with their
// row's factor 0, 1 or 2 along the beam, the leader dropped 2.5 steps below
// the soffit; a right cantilever's free end is marked like every right end,
// by 1, 4 or 6 steps out and one step down, below its row, at the end of a
// run of the clear span and the support less the two covers.
TEST(LiangSGTDrawing, CantileverBottomMarksAtTheFreeEnd) {
  liangsgt_test::Edition2002 edition;
  struct Case {
    const char* name;
    bool left;
    float f[3], g;
  } cases[] = {
      {"left cantilever", true, {0, 1, 2}, -2.5f},
      {"right cantilever", false, {1, 4, 6}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLiangSGT s = Beam(2);
    const int span = c.left ? 0 : 1;
    SetEdge(s.m_Kua[span].ZJXia, {"4E25", "2E22", "2E18"});
    if (c.left)
      s.m_bXuanTiaoZuo = 1, s.m_fXuanTiaoHZuo = 250;
    else
      s.m_bXuanTiaoYou = 1, s.m_fXuanTiaoHYou = 250;
    Build(s);
    s.GetKuaL0();
    RecordingPen pen;
    ASSERT_EQ(s.Draw_LiMian_PJ(&pen, 0, 0), 1);
    CPenSGT paper;
    paper.SetCurBiLi(s.m_fBiLiXiangTu, false);
    const float step = paper.GetAbsLength(3), pitch = paper.GetAbsLength(1.2f);
    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE(r + 1);
      const CZongJinPai& row = s.m_Kua[span].ZJXia.m_Pai[r];
      ASSERT_GT(row.m_nBianHao1, 0);
      // The free end's leader is the outermost one of the row's mark.
      const RecordingPen::Leader* outer = nullptr;
      for (const RecordingPen::Leader& l : pen.leaders)
        if (l.mark == row.m_nBianHao1 && (!outer || (c.left ? l.x < outer->x : l.x > outer->x))) outer = &l;
      ASSERT_NE(outer, nullptr);
      EXPECT_NEAR(outer->dx, c.f[r] * step, 1e-2f);
      EXPECT_NEAR(outer->dy, c.g * step - (r + 1) * pitch, 1e-2f);
      EXPECT_LT(outer->dy, 0) << "drops below the soffit";
      if (!c.left) {
        // From the bar's start 170 left of axis B: 6000 clear, 400 of support, two covers of 25.
        const LiangSGT_GangJin& g = s.m_aGangJin[s.GetZongJinIndex(row.m_nExt1)];
        ASSERT_FLOAT_EQ(g.fX0, -170);
        EXPECT_NEAR(outer->x, 6000 - 170 + 6000 + 400 - 50, 0.5f);
      }
    }
  }
}

// The material summary lists its diameters from the thinnest up; two totals
// of one diameter (a ribbed and a plain bar) keep the order in which the
// beam's marks first bring them, so the columns do not swap from one beam to
// the next only because a thinner total came after them.
TEST(LiangSGTDrawing, SummaryKeepsEqualDiametersInOrder) {
  CLiangSGT s = Beam(2);
  for (int i = 0; i < 2; ++i) SetEdge(s.m_Kua[i].ZJXia, {"4d12"});
  for (int j = 0; j <= 2; ++j) SetEdge(s.m_ZhiZuo[j].ZJ, {"2E12"});
  Build(s);
  CArray<sGJ_All, const sGJ_All&> all;
  std::vector<float> none(602, 0.0f);
  ASSERT_EQ(s.GetGJAll(all, none.data()), 1);
  // The fixture brings two totals of 12 before the stirrups' 8.
  std::vector<std::string> first;
  for (int k = 0; k < all.GetSize(); ++k) {
    if (all[k].nD == 12) first.push_back("%%" + std::to_string(129 + all[k].nJiBie) + "12");
  }
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(all[all.GetSize() - 1].nD, 8);

  CPenSGT pen;
  pen.SetCurBiLi(30);
  ASSERT_EQ(s.Draw_GangJin_Biao(&pen, 0, 0), 1);
  // The summary's diameter row: the texts of the one line holding "直径".
  float row = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == "直径") row = static_cast<DxfText*>(e)->m_fY;
  std::vector<std::pair<float, std::string>> cols;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const DxfText* t = static_cast<DxfText*>(e);
    if (std::fabs(t->m_fY - row) < 1 && t->m_strText.Find("%%") == 0) cols.push_back({t->m_fX, t->m_strText.GetString()});
  }
  std::sort(cols.begin(), cols.end());
  ASSERT_EQ(cols.size(), static_cast<size_t>(all.GetSize()));
  EXPECT_EQ(cols[0].second, "%%1308");
  EXPECT_EQ(cols[1].second, first[0]);
  EXPECT_EQ(cols[2].second, first[1]);
}

// The stirrup zones are measured on the band under the beam and dimensioned
// 6 mm of paper below it, so each zone's ends carry extension lines up to the
// band, where the engineer reads where one spacing gives way to the other.
TEST(LiangSGTDrawing, StirrupZonesHangBelowTheBand) {
  CLiangSGT s = Beam(2, CLiangSGT::KJ_ZHU_LIANG, 2);
  Build(s);
  CPenSGT pen;
  ASSERT_EQ(s.Draw_LiMian_PJ(&pen, 0, 0), 1);
  CPenSGT paper;
  paper.SetCurBiLi(s.m_fBiLiXiangTu, false);
  const float p = paper.GetAbsLength(1);
  const float band = -500 - 20 * p;
  const float z = s.GetGuJinJiaMiQuLen(0);
  ASSERT_FLOAT_EQ(z, 750);
  // The first span's clear span runs from the face at 200; its end zones
  // meet the middle zone at 950 and 5050.
  for (float at : {200.0f, 950.0f, 5050.0f, 5800.0f}) {
    SCOPED_TRACE(at);
    bool extension = false, line = false;
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const DxfLine* l = static_cast<DxfLine*>(e);
      const float top = std::max(l->m_fY1, l->m_fY2), low = std::min(l->m_fY1, l->m_fY2);
      if (std::fabs(l->m_fX1 - at) < 0.5f && std::fabs(l->m_fX2 - at) < 0.5f && std::fabs(top - (band - 2 * p)) < 1 &&
          std::fabs(low - (band - 8 * p)) < 1)
        extension = true;
      if (std::fabs(l->m_fY1 - (band - 6 * p)) < 1 && std::fabs(l->m_fY2 - (band - 6 * p)) < 1 &&
          std::min(l->m_fX1, l->m_fX2) < at && std::max(l->m_fX1, l->m_fX2) > at)
        line = true;
    }
    EXPECT_TRUE(extension);
    EXPECT_TRUE(line);
  }
}

// The material summary hangs three units (600) below the schedule's total
// row: its grid's top line and its texts, 50 above their lines, follow that
// row's level.
TEST(LiangSGTDrawing, SummaryHangsBelowTheTotalRow) {
  CLiangSGT s = Beam(2);
  Build(s);
  CPenSGT pen;
  pen.SetCurBiLi(30);
  ASSERT_EQ(s.Draw_GangJin_Biao(&pen, 0, 0), 1);
  auto textY = [&](const char* t) {
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == t) return static_cast<DxfText*>(e)->m_fY;
    ADD_FAILURE() << t;
    return 0.0f;
  };
  // The total row's texts sit half a unit above its level.
  const float total = textY("合计(kg)") - 100;
  const float F = total - 600;
  EXPECT_NEAR(textY("直径"), F - 200 + 50, 0.5f);
  EXPECT_NEAR(textY("混凝土"), F - 600 + 50, 0.5f);
  bool top = false;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      const DxfLine* l = static_cast<DxfLine*>(e);
      top |= std::fabs(l->m_fY1 - F) < 0.5f && std::fabs(l->m_fY2 - F) < 0.5f && std::fabs(std::min(l->m_fX1, l->m_fX2)) < 0.5f;
    }
  EXPECT_TRUE(top);
}

// The bar diagram writes each support's axis label at twice the pen's text
// height, whatever text-size factor the engineer has set for the drawings.
TEST(LiangSGTDrawing, DiagramAxisLabelsTwiceTheTextHeight) {
  CLiangSGT s = Beam(2);
  Build(s);
  const float keep = G_HightText;
  for (float factor : {1.0f, 1.5f}) {
    SCOPED_TRACE(factor);
    G_HightText = factor;
    CPenSGT pen;
    pen.SetCurBiLi(50, false);
    const float twice = 2 * pen.GetTextHight();
    ASSERT_EQ(s.Draw_LiMian_JT(&pen, 0, 0), 1);
    int labels = 0;
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_TEXT) continue;
      const DxfText* t = static_cast<DxfText*>(e);
      if (t->m_strText == "A" || t->m_strText == "B" || t->m_strText == "C") {
        ++labels;
        EXPECT_NEAR(t->m_fHeight, twice, 1e-3f * twice) << t->m_strText.GetString();
      }
    }
    EXPECT_EQ(labels, 3);
  }
  G_HightText = keep;
}

namespace {

// Whether a horizontal dimension of [x1, x2] measured `measured` above the
// beam has its line `line` above it: the line's text sits 1p over the line,
// its extension lines rise from 2p clear of the measured points.
bool ChainAt(const DXF& pen, float p, float x1, float x2, float measured, float line) {
  CString value;
  value.Format("%.0f", static_cast<double>(std::fabs(x2 - x1)));
  bool text = false, extension = false;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_TEXT) {
      const DxfText* t = static_cast<DxfText*>(e);
      if (t->m_strText == value && std::fabs(t->m_fX - (x1 + x2) / 2) < 1 && std::fabs(t->m_fY - line - p) < 1)
        text = true;
    } else if (e->m_nType == DXF_LINE) {
      const DxfLine* l = static_cast<DxfLine*>(e);
      const float low = std::min(l->m_fY1, l->m_fY2), top = std::max(l->m_fY1, l->m_fY2);
      if (std::fabs(l->m_fX1 - x1) < 0.5f && std::fabs(l->m_fX2 - x1) < 0.5f &&
          std::fabs(low - measured - std::min(2 * p, line - measured)) < 1 && std::fabs(top - line - 2 * p) < 1)
        extension = true;
    }
  }
  return text && extension;
}

}  // namespace

// The chains above the beam are measured at one level and dimensioned on a
// line higher up, on tiers 6p apart (19p, 25p, 31p), so that a support-bar
// cut-off and the mid-span bars starting at the same axis never share a
// line. With two bars carried through, each support decides its own end.
TEST(LiangSGTDrawing, ChainsAboveTheBeamOnTheirTiers) {
  liangsgt_test::Edition2002 edition;
  enum What { kCutOff, kCutOffRight, kOverlap, kLapStart, kMidStart, kMidRun };
  struct Case {
    const char* name;
    int mode, kind, state;
    std::vector<const char*> support;
    What what;
    float measured, line;
  } cases[] = {
      {"construction: cut-off", -1, 0, -1, {"2E20+2E18"}, kCutOff, 12, 25},
      {"construction: overlap", -1, 0, -1, {"2E20+2E18"}, kOverlap, 12, 19},
      {"lapped: axis to the lap", -2, 0, -5, {"2E20+2E18"}, kLapStart, 20, 25},
      {"lapped: cut-off left of the next support", -2, 0, -5, {"2E20+2E18"}, kCutOffRight, 12, 19},
      {"two through, more first-row bars: cut-off", 0, 1, 1, {"2E20+2E18"}, kCutOff, 12, 25},
      {"two through, no second row: start", 0, 1, 1, {"2E20"}, kMidStart, 20, 25},
      {"two through, no second row: run", 0, 1, 1, {"2E20"}, kMidRun, 20, 25},
      {"two through, second row: cut-off", 0, 1, 1, {"2E20", "2E16"}, kCutOff, 12, 25},
      {"two through, second row: start", 0, 1, 1, {"2E20", "2E16"}, kMidStart, 12, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLiangSGT b = Beam(2);
    for (int j = 0; j <= 2; ++j) {
      CZongJinOneEdge& e = b.m_ZhiZuo[j].ZJ;
      for (int r = 0; r < 3; ++r) e.m_szPaiPJ[r] = r < static_cast<int>(c.support.size()) ? c.support[r] : "";
      e.Reset(0);
    }
    const int modes[2] = {c.mode, c.mode}, kinds[2] = {c.kind, c.kind};
    liangsgt_test::ApplyModes(b, modes, kinds);
    b.GJBianHaoGuiBing();
    ASSERT_EQ(b.m_ZhiZuo[0].nShangState, c.state);
    // A lapped span dimensions the next support's cut-off whatever that
    // support's mark says.
    if (c.what == kCutOffRight) b.m_ZhiZuo[1].ZJ.m_Pai[0].m_nBianHao1 = 0;
    CPenSGT pen;
    ASSERT_EQ(b.Draw_LiMian_PJ(&pen, 0, 0), 1);
    CPenSGT paper;
    paper.SetCurBiLi(b.m_fBiLiXiangTu, false);
    const float p = paper.GetAbsLength(1);
    const float cutR = b.GetZhiZuoGJLengthYou(0), start = b.GetKuaShangGJLengthZuo(0);
    ASSERT_GT(b.GetKuaShangGJLength(0), 0);
    float x1 = 0, x2 = 0;
    switch (c.what) {
      case kCutOff: x1 = 0, x2 = cutR; break;
      case kCutOffRight: x1 = 6000 + b.GetZhiZuoGJLengthZuo(1), x2 = 6000; break;
      case kOverlap: x1 = start, x2 = cutR; break;
      case kLapStart: {
        const float L = b.DaJieValid(b.GetGJDaJieLength(0, 20, b.m_nZongJinJiBie, b.m_nHunNingTu, 1), 0);
        x1 = 0, x2 = 200 + b.m_Kua[0].fL0 / 2 - L / 2;
        break;
      }
      case kMidStart: x1 = 0, x2 = start; break;
      case kMidRun: x1 = start, x2 = start + b.GetKuaShangGJLength(0); break;
    }
    EXPECT_TRUE(ChainAt(pen, p, x1, x2, c.measured * p, c.line * p)) << x1 << " " << x2;
  }
}

// An end leg is measured 3p outside the bar's end (8p at the first support
// for top bars), its dimension line 5p further out per row, so that the
// extension lines stand clear of the leg instead of running along it.
TEST(LiangSGTDrawing, EndLegsMeasuredOutsideTheBarEnd) {
  CLiangSGT s = Beam(2);
  Build(s);
  // The first support's top bars bent down into the column.
  for (int k = 0; k < 2; ++k) s.m_aGangJin[k].fL1 = -300;
  CPenSGT pen;
  ASSERT_EQ(s.Draw_LiMian_PJ(&pen, 0, 0), 1);
  CPenSGT paper;
  paper.SetCurBiLi(s.m_fBiLiXiangTu, false);
  const float p = paper.GetAbsLength(1);
  int checked = 0;
  for (int k = 0; k < s.m_aGangJin.GetSize(); ++k) {
    const LiangSGT_GangJin& g = s.m_aGangJin[k];
    if (g.nPai != 1 || g.nShangXia != 0 || g.nWeiZhi != 0 || g.nIndex != 0 || std::fabs(g.fL1) < 1) continue;
    const float at = g.fX0 - 8 * p, y0 = -1.2f * p;
    // The extension line at the bar's level runs from 2p clear of the
    // measured point to 2p past the dimension line.
    bool extension = false;
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const DxfLine* l = static_cast<DxfLine*>(e);
      const float lo = std::min(l->m_fX1, l->m_fX2), hi = std::max(l->m_fX1, l->m_fX2);
      if (std::fabs(l->m_fY1 - y0) < 0.5f && std::fabs(l->m_fY2 - y0) < 0.5f && std::fabs(hi - (at - 2 * p)) < 1 &&
          std::fabs(lo - (at - 7 * p)) < 1)
        extension = true;
    }
    EXPECT_TRUE(extension) << g.fX0;
    ++checked;
  }
  EXPECT_GE(checked, 1);
}

// A bottom bar with no leg is dimensioned where its straight run goes into
// the support at its start. Its far end is not: there the next span's bar
// has its own run on the same line, and the two would be drawn over one
// another.
TEST(LiangSGTDrawing, StraightRunDimensionedAtTheBarsStart) {
  CLiangSGT s = Beam(2);
  Build(s);
  for (int k = 0; k < s.m_aGangJin.GetSize(); ++k)
    if (s.m_aGangJin[k].nShangXia == 1) s.m_aGangJin[k].fL1 = s.m_aGangJin[k].fL2 = 0;
  CPenSGT pen;
  ASSERT_EQ(s.Draw_LiMian_PJ(&pen, 0, 0), 1);
  CPenSGT paper;
  paper.SetCurBiLi(s.m_fBiLiXiangTu, false);
  const float level = -s.m_Kua[0].fH - 5 * paper.GetAbsLength(1);
  // Dimension lines on the run's level over [x1, x2], reaching at most 100
  // past each measured point.
  auto dims = [&](float x1, float x2) {
    int n = 0;
    for (DxfEntity* d = pen.m_pHead; d; d = d->m_pNext) {
      if (d->m_nType != DXF_LINE) continue;
      const DxfLine* l = static_cast<DxfLine*>(d);
      const float lo = std::min(l->m_fX1, l->m_fX2), hi = std::max(l->m_fX1, l->m_fX2);
      n += std::fabs(l->m_fY1 - level) < 0.5f && std::fabs(l->m_fY2 - level) < 0.5f && lo <= x1 && lo > x1 - 100 &&
           hi >= x2 && hi < x2 + 100;
    }
    return n;
  };
  const float face = 200;  // columns of 400 on the axes 0, 6000, 12000
  int bars = 0;
  for (int k = 0; k < s.m_aGangJin.GetSize(); ++k) {
    const LiangSGT_GangJin& g = s.m_aGangJin[k];
    if (g.nShangXia != 1 || g.nPai != 1) continue;
    ++bars;
    const float axis = 6000.0f * g.nIndex, x0 = axis + g.fX0, x1 = x0 + g.fDx;
    SCOPED_TRACE(x0);
    EXPECT_EQ(dims(x0, axis + face), 1) << "the run into the support at the start";
    EXPECT_EQ(dims(axis + 6000 - face, x1), 0) << "no run at the far end";
  }
  EXPECT_EQ(bars, 2);
}
