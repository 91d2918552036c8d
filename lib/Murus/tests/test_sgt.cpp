// Construction-drawing data of the cantilever and counterfort walls: segment
// texts, bar texts, bar selection, the drawing files and the factory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <random>
#include <string>

#include "codebook/gangjin.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/encoding.h"
#include "murus/sgt.h"
#include "murus/walls.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

bool Said(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
  return false;
}

// A report that keeps what is written into it.
class Book : public CRTF {
 public:
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4096];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
  std::string text;
};

CGangJin Parsed(const CString& text) {
  CGangJin g;
  const std::string t = text.str();
  g.FromString(t.substr(0, t.find('(')).c_str());
  return g;
}

TEST(DrawingSegments, TextsAgainstTheStemLength) {
  const struct {
    const char* text;
    int count;
    float H;  // wall height; the slab is 0.5 thick
    int ok;
    const char* after;
    float lengths[3];
    const char* message;
  } cases[] = {
      {"8.5", 1, 6.5f, 1, "6.00", {6}, nullptr},
      {"2;3;1", 3, 7.0f, 1, "2;3;1.50", {2, 3, 1.5f}, nullptr},
      {" 2;3;1 ", 3, 7.0f, 1, "2;3;1.50", {2, 3, 1.5f}, nullptr},
      {"2;3", 3, 7.0f, 0, nullptr, {}, "分段数和所给段长数不符合，请重新修改参数!"},
      {"2;3;1;1", 3, 7.0f, 0, nullptr, {}, "分段数和所给段长数不符合，请重新修改参数!"},
      {"2", 2, 7.0f, 0, nullptr, {}, "分段数和所给段长数不符合，请重新修改参数!"},
      {"4;3;1", 3, 7.0f, 0, nullptr, {}, "分段总长与支护结构长度不符，请重新修改参数!"},
      // The typed parts pass the 6 m stem by a millionth: refused, not a last segment of -0.00.
      {"3.000001;3;1", 3, 6.5f, 0, nullptr, {}, "分段总长与支护结构长度不符，请重新修改参数!"},
  };
  for (const auto& c : cases) {
    CDTQ_FuBi wall;
    wall.m_fH = c.H;
    CDTQ_SGTFuBi d;
    d.SetDataPtr(&wall);
    d.m_nLBDuanShu = c.count;
    ClearMessageLog();
    EXPECT_EQ(d.FromStrToDuanChang_LB(c.text), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(d.m_strLBDuanChang, CString(c.after)) << c.text;
      for (int i = 0; i < c.count; ++i) EXPECT_FLOAT_EQ(d.m_fLBDuanChang[i], c.lengths[i]) << c.text;
    } else {
      EXPECT_TRUE(Said(c.message)) << c.text;
      EXPECT_EQ(d.m_strLBDuanChang, CString("8.5")) << c.text;
    }
  }

  CDTQ_FuBi wall;
  wall.m_fH = 7.5f;
  CDTQ_SGTFuBi d;
  d.SetDataPtr(&wall);
  d.m_nLBDuanShu = 2;
  d.Init_LBFenDuanChang();
  EXPECT_EQ(d.m_strLBDuanChang, CString("3.50;3.50"));
  wall.m_fH = 8.5f;
  d.m_nFLDuanShu = 2;
  EXPECT_FLOAT_EQ(d.Get_FuLeiChang(), 8.0f);
  d.Init_FuLeiFenDuanChang();
  EXPECT_EQ(d.m_strFLDuanChang, CString("4.000;4.000"));
  EXPECT_FLOAT_EQ(d.m_fFLDuanChang[1], 4.0f);

  CDTQ_XuanBi cw;
  cw.m_fH = 6, cw.m_fDH = 0.5f, cw.m_fDH1 = 0.6f;
  CDTQ_SGTXuanBi c;
  c.SetDataPtr(&cw);
  EXPECT_FLOAT_EQ(c.Get_LiBiChang(), 5.5f);
  EXPECT_FLOAT_EQ(c.Get_FuLeiChang(), 0);
}

TEST(DrawingBars, TextsTablesAndSymbols) {
  int d = 0, n = 0;
  EXPECT_EQ(CDTQ_SGTBase::Form_ZhiJin_JianJu(d, n, "D12@250", 1), 2);
  EXPECT_EQ(d, 12);
  EXPECT_EQ(n, 250);
  EXPECT_EQ(CDTQ_SGTBase::Form_ZhiJin_JianJu(d, n, "6d10", 0), 1);
  EXPECT_EQ(d, 10);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(CDTQ_SGTBase::Form_ZhiJin_JianJu(d, n, nullptr, 0), 0);
  EXPECT_EQ(CDTQ_SGTBase::Form_GJNum("4D20", 0), 4);
  EXPECT_EQ(CDTQ_SGTBase::Equal_GangJinStr("D12@250", "D12@250", 1), 1);
  EXPECT_EQ(CDTQ_SGTBase::Equal_GangJinStr("D12@250", "D12@200", 1), 0);
  EXPECT_EQ(CDTQ_SGTBase::Equal_GangJinStr("D12@250", "d12@250", 1), 0);
  EXPECT_EQ(CDTQ_SGTBase::Equal_GangJinStr("D12@250", "xyz", 1), 0);
  CGangJin g;
  ASSERT_EQ(g.FromString(CDTQ_SGTBase::Form_DrawString("D12@250", 3, 1)), 1);
  EXPECT_EQ(g.m_nGrade, 3);
  EXPECT_EQ(g.m_nSpacing, 250);

  // Unit weights by diameter: d · 0.7853982 · d / 1000 · 7.85 kg/m.
  const struct {
    int d;
    float kg;
  } weights[] = {{20, 2.466f}, {10, 0.617f}, {12, 0.888f}, {14, 1.208f}};
  for (const auto& w : weights) {
    GangJinTable row;
    row.m_nZhiJing = w.d, row.m_fChangDu = 2500, row.m_fGenShu = 4;
    row.Totals();
    EXPECT_NEAR(row.m_fDanZhong, w.kg, 5e-4) << w.d;
    EXPECT_FLOAT_EQ(row.m_fZongChang, 10.0f);
    EXPECT_NEAR(row.m_fZongZhong, 10 * row.m_fDanZhong, 1e-4);
  }
  SGT_PeiJin p;
  p.m_nJiBie[2] = 3;
  p.SetBianHao(2, 7);
  p.m_fChangDu[2] = 1800;
  GangJinTable row;
  p.FillTable(2, row);
  EXPECT_EQ(row.m_nBianHao, 7);
  EXPECT_EQ(row.m_nJiBie, 3);
  EXPECT_EQ(row.m_nZhiJing, 12);
  EXPECT_FLOAT_EQ(row.m_fChangDu, 1800);
  EXPECT_EQ(p.GetBianHao(9), 0);  // the index is held to the four bars
  EXPECT_FLOAT_EQ(p.GetZhiJing(0), 12);

  EXPECT_EQ(CDTQ_SGTFuBi::Get_GangJinString(1), static_cast<char>(0x82));
  EXPECT_EQ(CDTQ_SGTFuBi::Get_GangJinString(2), static_cast<char>(0x83));
  EXPECT_EQ(CDTQ_SGTFuBi::Get_GangJinString(3), CDTQ_SGTFuBi::Get_GangJinString(4));
}

// The protected geometry of the drawings, reached through a drawing of our own.
class Geometry : public CDTQ_SGTFuBi {
 public:
  using CDTQ_SGTBase::FormAs;
  using CDTQ_SGTBase::JiSuan_WeiZhi;
  using CDTQ_SGTBase::JiSuan_y_DB;
};

TEST(DrawingBars, BarLinesInsideTheConcreteFaces) {
  Geometry g;
  float angle = 0;
  // A vertical front face at x = 0 from the top (y 0) down to y -5000: the bar runs 50 inside it.
  float a[2] = {0, 0}, b[2] = {0, -5000};
  ASSERT_EQ(g.JiSuan_WeiZhi(a, b, angle, 50, -4800, 0), 1);
  EXPECT_NEAR(angle, 3.1415927f / 2, 1e-5);
  EXPECT_NEAR(a[0], 50, 1e-2);
  EXPECT_NEAR(a[1], 50, 1e-2);
  EXPECT_FLOAT_EQ(b[0], -50);
  EXPECT_FLOAT_EQ(b[1], -4800);
  // The back face at x = 400: the bar lies 50 inside, toward the front.
  float c[2] = {400, 400}, d[2] = {0, -5000};
  ASSERT_EQ(g.JiSuan_WeiZhi(c, d, angle, 50, -4800, 1), 1);
  EXPECT_NEAR(c[0], 350, 1e-2);
  EXPECT_NEAR(c[1], 350, 1e-2);
  // A battered back face (1:0.2): the bar stays parallel to it, 50 inside across the face.
  float e[2] = {400, 1400}, f[2] = {0, -5000};
  ASSERT_EQ(g.JiSuan_WeiZhi(e, f, angle, 50, -5000, 1), 1);
  const float slope = (e[1] - e[0]) / (f[1] - f[0]);
  EXPECT_NEAR(slope, -0.2f, 1e-4);
  const float across = std::fabs((e[0] - 400) - (f[0] - 0) * -0.2f) / std::sqrt(1 + 0.04f);
  EXPECT_NEAR(across, 50, 0.05);
  // A line along the member's cross direction is no bar line.
  float h[2] = {0, 100}, k[2] = {-500, -500};
  EXPECT_EQ(g.JiSuan_WeiZhi(h, k, angle, 50, 0, 2), 0);
  EXPECT_FLOAT_EQ(h[1], 100);

  const float xs[2] = {0, 2000}, ys[2] = {-500, -300};
  EXPECT_FLOAT_EQ(Geometry::JiSuan_y_DB(xs, ys, 1000), -400);
  const float close[2] = {0, 0.5f};
  EXPECT_FLOAT_EQ(Geometry::JiSuan_y_DB(close, ys, 1000), -500);
  int n = 0;
  EXPECT_EQ(g.FormAs(n, 12, 1000), 1);
  EXPECT_EQ(n, 9);
  EXPECT_EQ(g.FormAs(n, 0, 1000), 0);
  EXPECT_EQ(n, 1);
}

TEST(BarSelection, SlabBarsAtASpacing) {
  CDTQ_SGTXJData in;
  CDTQ_XuanJin x;
  x.m_pXJData = &in;
  const struct {
    float As;
    int d, s;
  } cases[] = {{400, 12, 250}, {2000, 18, 120}, {1000, 18, 250}, {3000, 18, 80}, {5000, 25, 80}, {8000, 32, 100},
               // 8.01 bars of 18 in single precision: nine bars, spacing 111, listed 100 (eight, 120, when the
               // quotient is taken in double precision).
               {2038.29675f, 18, 100}};
  for (const auto& c : cases) {
    const CString t = x.BanJin_XuanJin(c.As);
    const CGangJin g = Parsed(t);
    EXPECT_EQ(g.m_nDiameter1, c.d) << c.As << " " << t.GetString();
    EXPECT_EQ(g.m_nSpacing, c.s) << c.As;
    EXPECT_EQ(g.m_nGrade, 2);
    EXPECT_NE(t.str().find(CStringFormat("mm^2~) > As=%.f", c.As).str()), std::string::npos) << t.GetString();
  }
  EXPECT_EQ(x.BanJin_XuanJin(0), CString("不计算配筋"));
  EXPECT_EQ(x.BanJin_XuanJin(NAN), CString("选筋失败"));
  EXPECT_EQ(x.BanJin_XuanJin(INFINITY), CString("选筋失败"));
  EXPECT_EQ(x.BanJin_XuanJin(1e30f), CString("选筋失败"));  // ends, whatever the area
  CDTQ_SGTXJData small = in;
  small.m_nBanZhiJingMax = 12;
  x.m_pXJData = &small;
  EXPECT_EQ(x.BanJin_XuanJin(8000), CString("选筋失败"));
  // An inverted window tries its lowest diameter only.
  CDTQ_SGTXJData inverted = in;
  inverted.m_nBanZhiJingMin = 40, inverted.m_nBanZhiJingMax = 12, inverted.m_nBanZhiJing = 40;
  x.m_pXJData = &inverted;
  EXPECT_EQ(Parsed(x.BanJin_XuanJin(400)).m_nDiameter1, 40);
  // A start above the window leaves nothing to try.
  CDTQ_SGTXJData high = in;
  high.m_nBanZhiJing = 50, high.m_nBanZhiJingMax = 40;
  x.m_pXJData = &high;
  EXPECT_EQ(x.BanJin_XuanJin(400), CString("选筋失败"));

  // Whatever is selected provides at least the required area.
  x.m_pXJData = &in;
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> area(50, 9000);
  for (int i = 0; i < 300; ++i) {
    const float As = area(rng);
    const CString t = x.BanJin_XuanJin(As);
    if (t == CString("选筋失败")) continue;
    EXPECT_GE(Parsed(t).Area(), As * 0.999f) << As << " " << t.GetString();
  }
}

TEST(BarSelection, LongitudinalBarsInRows) {
  CDTQ_SGTXJData in;
  CDTQ_XuanJin x;
  x.m_pXJData = &in;
  x.m_nMode = 1;
  const CString t = x.ZongJin_XuanJin(1000);
  const CGangJin g = Parsed(t);
  EXPECT_EQ(g.m_nCount1, 9) << t.GetString();
  EXPECT_EQ(g.m_nDiameter1, 12);
  EXPECT_EQ(g.m_nCount2, 0);
  EXPECT_EQ(x.ZongJin_XuanJin(0), CString("不计算配筋"));
  EXPECT_EQ(x.ZongJin_XuanJin(NAN), CString("选筋失败"));
  // Small areas get the smallest count of bars across the section.
  EXPECT_EQ(Parsed(x.ZongJin_XuanJin(10)).m_nCount1, 3);
  {
    // 252.5 of width less cover is 1.01 spans of 250 in single precision; the
    // allowance 1.99 is added in double precision, so the smallest count is 2.
    CDTQ_XuanJin narrow = x;
    narrow.m_fKuan = 302.5f;
    const CGangJin least = Parsed(narrow.ZongJin_XuanJin(10));
    EXPECT_EQ(least.m_nCount1, 2);
    EXPECT_EQ(least.m_nDiameter1, 8);
  }
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> area(100, 6000);
  for (int i = 0; i < 300; ++i) {
    const float As = area(rng);
    const CString s = x.ZongJin_XuanJin(As);
    if (s == CString("选筋失败")) continue;
    EXPECT_GE(Parsed(s).Area(), As * 0.999f) << As << " " << s.GetString();
  }
}

TEST(DrawingFiles, CantileverRoundTripKeepsTextsAndDecimals) {
  TempDir dir("murus");
  CDTQ_XuanBi wall;
  wall.m_fH = 7, wall.m_fDH = 0.5f, wall.m_fDH1 = 0.5f;
  CDTQ_SGTXuanBi d;
  d.SetDataPtr(&wall);
  d.m_nLBDuanShu = 3;
  d.m_strLBDuanChang = "2;3;1";
  ASSERT_EQ(d.FromStrToDuanChang_LB(d.m_strLBDuanChang), 1);
  d.m_BuZhi.m_fTuBaoHuCeng = 40.6f;
  d.m_BuZhi.m_fBaoLiu1 = 75.125f;  // a two-decimal field given a third
  d.m_BuZhi.m_nTuFu = 3;
  d.m_LiBi[2].SetText(1, "D14@200(770mm^2~) > As=700");  // a selected text holds blanks
  d.m_LiBi[1].m_nJiBie[3] = 4;
  d.m_TuSun.m_fMaoGu = 250;
  std::snprintf(d.m_szJYGangJin, kSgtText, "%s", "D16@150");
  d.m_Res.m_fAsBei = 812.5f;
  d.m_Res.m_fAsMian = 812.53125f;  // more decimals than a fixed count keeps
  d.m_Res.m_nXJFlag = 1;
  d.m_XJData.m_nJianJuMax = 200;
  std::string a = dir.File("xb.a"), b = dir.File("xb.b");
  ASSERT_EQ(d.SaveData(a.data()), 1);
  const std::string text = ReadFile(a);
  const std::string utf8 = enc::GbkToUtf8(text);
  EXPECT_EQ(utf8.rfind("GEOXA_RUANJIAN_XuanBiSGT_V1.0", 0), 0u);
  size_t results = 0;
  for (size_t at = utf8.find("##选筋结果数据"); at != std::string::npos; at = utf8.find("##选筋结果数据", at + 1)) ++results;
  EXPECT_EQ(results, 2u);

  CDTQ_SGTXuanBi r;
  r.SetDataPtr(&wall);
  ASSERT_EQ(r.LoadData(a.data()), 1);
  EXPECT_EQ(r.m_nLBDuanShu, 3);
  EXPECT_EQ(r.m_strLBDuanChang, CString("2;3;1.50"));
  EXPECT_FLOAT_EQ(r.m_fLBDuanChang[2], 1.5f);
  EXPECT_FLOAT_EQ(r.m_BuZhi.m_fTuBaoHuCeng, 40.6f);
  EXPECT_EQ(r.m_BuZhi.m_fBaoLiu1, 75.125f);
  EXPECT_EQ(r.m_BuZhi.m_nTuFu, 3);
  EXPECT_STREQ(r.m_LiBi[2].m_szGangJin[1], "D14@200(770mm^2~) > As=700");
  EXPECT_EQ(r.m_LiBi[1].m_nJiBie[3], 4);
  EXPECT_FLOAT_EQ(r.m_TuSun.m_fMaoGu, 250);
  EXPECT_STREQ(r.m_szJYGangJin, "D16@150");
  EXPECT_FLOAT_EQ(r.m_Res.m_fAsBei, 812.5f);
  EXPECT_EQ(r.m_Res.m_fAsMian, 812.53125f);
  EXPECT_NE(utf8.find(",250,"), std::string::npos);  // a whole value as the field's whole number
  EXPECT_EQ(r.m_XJData.m_nJianJuMax, 200);
  ASSERT_EQ(r.SaveData(b.data()), 1);
  EXPECT_EQ(ReadFile(b), text);

  // Refused: another drawing kind, too many segments, a cut file. The drawing
  // held is kept each time.
  CDTQ_SGTFuBi rib;
  std::string f = dir.File("fb");
  ASSERT_EQ(rib.SaveData(f.data()), 1);
  std::string many = utf8;
  many.replace(many.find("\n3,2;3;1.50"), 11, "\n7,2;3;1.50");
  std::string cut = text.substr(0, text.size() / 2);
  const struct {
    const char* why;
    std::string content;
    CDTQ_XuanBi* model;
  } bad[] = {{"counterfort file", ReadFile(f), &wall},
             {"seven segments", enc::Utf8ToGbk(many), &wall},
             {"cut", cut, &wall}};
  for (const auto& c : bad) {
    std::string p = dir.File("bad");
    WriteFile(p, c.content);
    CDTQ_SGTXuanBi held;
    held.SetDataPtr(c.model);
    held.m_BuZhi.m_nHNTDengJi = 35;
    held.m_nLBDuanShu = 2;
    ClearMessageLog();
    EXPECT_EQ(held.LoadData(p.data()), 0) << c.why;
    EXPECT_EQ(held.m_BuZhi.m_nHNTDengJi, 35) << c.why;
    EXPECT_EQ(held.m_nLBDuanShu, 2) << c.why;
    EXPECT_FALSE(MessageLog().empty()) << c.why;
  }

  // A wall that has become too short for the stored segments: the parser tells it and
  // the rest of the drawing is read, the stored text kept for the engineer to mend.
  CDTQ_XuanBi shorter = wall;
  shorter.m_fH = 4;  // stem 3.5 m, the segments 2;3;1.50
  CDTQ_SGTXuanBi kept;
  kept.SetDataPtr(&shorter);
  ClearMessageLog();
  ASSERT_EQ(kept.LoadData(a.data()), 1);
  EXPECT_TRUE(Said("分段总长与支护结构长度不符，请重新修改参数!"));
  EXPECT_EQ(kept.m_nLBDuanShu, 3);
  EXPECT_EQ(kept.m_strLBDuanChang, CString("2;3;1.50"));
  EXPECT_FLOAT_EQ(kept.m_fLBDuanChang[0], 2.0f);
  EXPECT_STREQ(kept.m_LiBi[2].m_szGangJin[1], "D14@200(770mm^2~) > As=700");
  EXPECT_STREQ(kept.m_szJYGangJin, "D16@150");
  EXPECT_FLOAT_EQ(kept.m_Res.m_fAsBei, 812.5f);
}

TEST(DrawingFiles, CounterfortAndPlainFiles) {
  TempDir dir("murus");
  // Without a wall model the segment texts are kept as written.
  CDTQ_SGTFuBi d;
  std::string a = dir.File("fb.a"), b = dir.File("fb.b");
  ASSERT_EQ(d.SaveData(a.data()), 1);
  CDTQ_SGTFuBi r;
  r.m_nFLDuanShu = 3;
  ASSERT_EQ(r.LoadData(a.data()), 1);
  EXPECT_EQ(r.m_nFLDuanShu, 1);
  EXPECT_EQ(r.m_strFLDuanChang, CString("10.0"));
  const char* ribs[4] = {"4D20", "3D16", "d10@250", "D12@250"};
  for (int k = 0; k < 4; ++k) EXPECT_STREQ(r.m_FuLei[0].m_szGangJin[k], ribs[k]);
  EXPECT_EQ(r.m_FuLei[0].m_nJiBie[2], 1);
  EXPECT_STREQ(r.m_DiBan[0].m_szGangJin[2], "D14@250");

  CDTQ_FuBi wall;
  d.SetDataPtr(&wall);
  d.m_nFLDuanShu = 2;
  d.Init_FenDuanChang();
  d.m_FuLei[1].SetText(0, "6D25");
  d.m_Res.m_fAvFL = 321;
  d.m_Res.m_fBaoLiuZhong = 12.25f;
  ASSERT_EQ(d.SaveData(a.data()), 1);
  CDTQ_SGTFuBi w;
  w.SetDataPtr(&wall);
  ASSERT_EQ(w.LoadData(a.data()), 1);
  EXPECT_EQ(w.m_strFLDuanChang, CString("4.000;4.000"));
  EXPECT_STREQ(w.m_FuLei[1].m_szGangJin[0], "6D25");
  EXPECT_FLOAT_EQ(w.m_Res.m_fAvFL, 321);
  EXPECT_FLOAT_EQ(w.m_Res.m_fBaoLiuZhong, 12.25f);
  ASSERT_EQ(w.SaveData(b.data()), 1);
  EXPECT_EQ(ReadFile(a), ReadFile(b));

  // A result line of five values leaves the sixth as it was.
  std::string text = enc::GbkToUtf8(ReadFile(a));
  const size_t line = text.find("##扶肋部分\n") + std::string("##扶肋部分\n").size();
  const size_t eol = text.find('\n', line);
  text.replace(line, eol - line, "0,0,0,0,0");
  std::string c = dir.File("five");
  WriteFile(c, enc::Utf8ToGbk(text));
  CDTQ_SGTFuBi five;
  five.SetDataPtr(&wall);
  five.m_Res.m_fAvFL = 99;
  ASSERT_EQ(five.LoadData(c.data()), 1);
  EXPECT_FLOAT_EQ(five.m_Res.m_fAvFL, 99);

  // The plain drawing file holds the common block alone.
  CDTQ_SGTFuBi plain;
  plain.m_BuZhi.m_nHNTDengJi = 40;
  std::string p = dir.File("plain");
  ASSERT_EQ(plain.CDTQ_SGTBase::SaveData(p.data()), 1);
  EXPECT_EQ(ReadFile(p).rfind("GEOXA_RUANJIAN_HOLDFASTSGT_V1.0", 0), 0u);
  CDTQ_SGTFuBi back;
  ASSERT_EQ(back.CDTQ_SGTBase::LoadData(p.data()), 1);
  EXPECT_EQ(back.m_BuZhi.m_nHNTDengJi, 40);
  EXPECT_EQ(back.LoadData(p.data()), 0);  // not a counterfort drawing file
}

// The slot of a virtual operation in its class's virtual table: under the
// Itanium C++ ABI a pointer to a virtual member holds 1 + its byte offset there.
template <class M>
long Slot(M m) {
  struct {
    std::ptrdiff_t ptr, adj;
  } rep;
  static_assert(sizeof(M) == sizeof(rep));
  std::memcpy(&rep, &m, sizeof rep);
  return static_cast<long>((rep.ptr - 1) / static_cast<std::ptrdiff_t>(sizeof(void*)));
}

// Programs built against the drawing objects call them through the table, so
// its order is part of the interface: the data-file operations first, then the
// drawing object's own, and the wall types add none.
TEST(DrawingObjects, VirtualOperationsKeepTheirTableOrder) {
#if !(defined(__x86_64__) || defined(__i386__)) || defined(_MSC_VER)
  GTEST_SKIP() << "the slot of a member pointer is read the Itanium way";
#endif
  using B = CDTQ_SGTBase;
  const long first = Slot(&CJsBaseData::Is_HNT_GangJin) + 1;
  using PathOp = int (CJsBaseData::*)(char*);
  EXPECT_EQ(Slot(static_cast<int (B::*)(char*)>(&B::LoadData)), Slot(static_cast<PathOp>(&CJsBaseData::LoadData)));
  EXPECT_EQ(Slot(static_cast<int (B::*)(char*)>(&B::SaveData)), Slot(static_cast<PathOp>(&CJsBaseData::SaveData)));
  const long order[] = {Slot(static_cast<int (B::*)(CPenSGT*, float, float, int)>(&B::Draw_GangJinBiao)),
                        Slot(&B::Init_FuLeiFenDuanChang),
                        Slot(&B::Get_LiBiChang),
                        Slot(&B::Get_FuLeiChang),
                        Slot(&B::Draw_SGT),
                        Slot(&B::Init_PeiJinRes),
                        Slot(&B::XuanJin_RTF),
                        Slot(&B::XuanJin_Apply),
                        Slot(&B::Init_AllData),
                        Slot(&B::Draw_Profile),
                        Slot(&B::Get_GangJinTable_Data),
                        Slot(&B::Draw_ShuoMing)};
  for (long i = 0; i < 12; ++i) EXPECT_EQ(order[i], first + i) << "operation " << i;
  // The cantilever only overrides: its operations sit where the base's do.
  EXPECT_EQ(Slot(&CDTQ_SGTXuanBi::Draw_SGT), order[4]);
  EXPECT_EQ(Slot(&CDTQ_SGTXuanBi::Get_GangJinTable_Data), order[10]);
}

TEST(DrawingFactory, MakesAndReplacesTheObjects) {
  CDTQ_SGTFactory f;
  EXPECT_EQ(f.NewSGTData(), 0);
  f.m_nWallType = 4;
  ASSERT_EQ(f.NewSGTData(), 1);
  ASSERT_NE(f.m_pXuanBi, nullptr);
  EXPECT_EQ(f.m_pXuanBi->m_nDTQType, 5);
  f.m_pXuanBi->m_nLBDuanShu = 4;
  ASSERT_EQ(f.NewSGTData(), 1);
  EXPECT_EQ(f.m_pXuanBi->m_nLBDuanShu, 1);
  f.m_nWallType = 5;
  ASSERT_EQ(f.NewSGTData(), 1);
  EXPECT_EQ(f.m_pFuBi->m_nDTQType, 6);
  EXPECT_NE(f.m_pXuanBi, nullptr);
  f.Clear();
  EXPECT_EQ(f.m_pXuanBi, nullptr);
  EXPECT_EQ(f.m_pFuBi, nullptr);
}

TEST(DrawingSelection, CantileverAreasGoToEverySegment) {
  CDTQ_XuanBi wall;
  CDTQ_SGTXuanBi d;
  d.SetDataPtr(&wall);
  EXPECT_EQ(d.Init_PeiJinRes(), 0);
  CDTQ_PJRes_FuBi wrongKind;
  d.m_pPJRes = &wrongKind;
  EXPECT_EQ(d.Init_PeiJinRes(), 0);

  CDTQ_PJRes_XuanBi R;
  R.m_nPJ_HNT = 35, R.m_fPJ_As = 45, R.m_nPJ_ZongJin = 3, R.m_nPJ_GuJin = 99;
  R.m_bZhiYe = 1;
  R.m_fZhi[2] = 300, R.m_fZhi[3] = 500, R.m_fZhiYe[2] = 450, R.m_fZhiYe[3] = 400;
  R.m_fZhong[2] = 600, R.m_fZhong[3] = 700, R.m_fZhongYe[3] = 900;  // no second pair: 700 stays
  R.m_nLiQiangNum = 3;
  const float back[3] = {400, 1200, 1200}, front[3] = {100, 250, 50};
  for (int i = 0; i < 3; ++i) R.m_fLiQiang_As1[i] = back[i], R.m_fLiQiang_As2[i] = front[i];
  d.m_pPJRes = &R;
  d.m_nLBDuanShu = 2;
  d.m_LiBi[1].SetText(2, "D10@300");
  ASSERT_EQ(d.Init_AllData(), 1);
  EXPECT_FLOAT_EQ(d.m_Res.m_fAsZhiShang, 500);
  EXPECT_FLOAT_EQ(d.m_Res.m_fAsZhiXia, 450);
  EXPECT_FLOAT_EQ(d.m_Res.m_fAsZhongShang, 700);
  EXPECT_FLOAT_EQ(d.m_Res.m_fAsBei, 1200);
  EXPECT_FLOAT_EQ(d.m_Res.m_fAsMian, 250);  // the front area of the first section with the largest back area
  EXPECT_EQ(d.m_BuZhi.m_nHNTDengJi, 35);
  EXPECT_EQ(d.m_XJData.m_nZhuJinJiBie, 3);
  EXPECT_EQ(d.m_XJData.m_nFuJinJiBie, 1);  // a grade beyond the table is not taken
  // Both stem segments carry the selected bars and the main grade.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(CString(d.m_LiBi[i].m_szGangJin[0]), d.m_Res.m_strLiBi[1]) << i;
    EXPECT_EQ(CString(d.m_LiBi[i].m_szGangJin[2]), d.m_Res.m_strLiBi[0]) << i;
    EXPECT_EQ(d.m_LiBi[i].m_nJiBie[0], 3);
    EXPECT_EQ(d.m_LiBi[i].m_nJiBie[1], 2);  // distribution bars keep theirs
  }
  EXPECT_EQ(CString(d.m_DiBan[0].m_szGangJin[0]), d.m_Res.m_strZhi[0]);
  EXPECT_EQ(CString(d.m_DiBan[1].m_szGangJin[2]), d.m_Res.m_strZhong[1]);
  EXPECT_GE(Parsed(d.m_LiBi[1].m_szGangJin[0]).Area(), 1200.0f);

  Book book;
  d.XuanJin_RTF(&book);
  EXPECT_NE(book.text.find("墙面板背侧竖向钢筋："), std::string::npos);
  EXPECT_NE(book.text.find("墙踵板下侧横向钢筋："), std::string::npos);

  // A failed selection keeps the old text and says so once.
  d.m_XJData.m_nBanZhiJing = d.m_XJData.m_nBanZhiJingMax = 12;
  d.m_Res.m_fAsZhiXia = 9000;
  d.XuanJin_RTF(nullptr);
  const std::string kept = d.m_DiBan[0].m_szGangJin[2];
  ClearMessageLog();
  d.XuanJin_Apply();
  EXPECT_EQ(std::string(d.m_DiBan[0].m_szGangJin[2]), kept);
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_TRUE(Said("墙趾板下侧横筋选筋失败！"));
}

TEST(DrawingSelection, NoRequiredAreaSelectsNothingAndKeepsTheBars) {
  CDTQ_XuanBi wall;
  CDTQ_SGTXuanBi d;
  d.SetDataPtr(&wall);
  d.m_nLBDuanShu = 2;
  CDTQ_PJRes_XuanBi R;  // every area 0
  d.m_pPJRes = &R;
  ASSERT_EQ(d.Init_PeiJinRes(), 1);
  const CDTQ_SGTXuanBi before = d;
  Book book;
  ClearMessageLog();
  EXPECT_EQ(d.XuanJin_RTF(&book), 1);
  EXPECT_EQ(book.text, "");
  for (const CString* t : {&d.m_Res.m_strLiBi[0], &d.m_Res.m_strLiBi[1], &d.m_Res.m_strZhi[0], &d.m_Res.m_strZhi[1],
                           &d.m_Res.m_strZhong[0], &d.m_Res.m_strZhong[1]})
    EXPECT_EQ(*t, CString("不计算配筋"));
  EXPECT_EQ(d.XuanJin_Apply(), 1);
  EXPECT_TRUE(MessageLog().empty());
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < 2; ++i) EXPECT_STREQ(d.m_LiBi[i].m_szGangJin[k], before.m_LiBi[i].m_szGangJin[k]);
    for (int i = 0; i < 2; ++i) EXPECT_STREQ(d.m_DiBan[i].m_szGangJin[k], before.m_DiBan[i].m_szGangJin[k]);
  }
}

TEST(DrawingSelection, CounterfortRibsAndFailures) {
  CDTQ_FuBi wall;
  CDTQ_SGTFuBi d;
  d.SetDataPtr(&wall);
  CDTQ_PJRes_FuBi R;
  R.m_nLeiBanNum = 3;
  const float la[3] = {2.5f, 7.0f, 3.0f};
  for (int i = 0; i < 3; ++i) R.m_fLei_As1[i] = la[i];
  R.m_fLei_As1[5] = 99;  // beyond the section count
  R.m_nPJ_ZongJin = 2, R.m_nPJ_GuJin = 1;
  d.m_pPJRes = &R;
  ASSERT_EQ(d.Init_PeiJinRes(), 1);
  EXPECT_FLOAT_EQ(d.m_Res.m_fAsFLLa, 7.0f);

  // All areas 0: nothing selected, nothing reported, only the grades change.
  CDTQ_PJRes_FuBi zero;
  d.m_pPJRes = &zero;
  d.Init_PeiJinRes();
  d.m_nLBDuanShu = 2;
  d.m_LiBi[1].m_nJiBie[1] = 1;
  Book book;
  d.XuanJin_RTF(&book);
  EXPECT_TRUE(book.text.empty());
  for (const CString* t : {&d.m_Res.m_strLiBi[0], &d.m_Res.m_strFuLei[0], &d.m_Res.m_strFuLei[2]})
    EXPECT_EQ(*t, CString("不计算配筋"));
  ClearMessageLog();
  d.XuanJin_Apply();
  EXPECT_TRUE(MessageLog().empty());
  EXPECT_EQ(d.m_LiBi[1].m_nJiBie[1], 2);
  EXPECT_STREQ(d.m_FuLei[0].m_szGangJin[0], "4D20");

  // Two failures give one message with both lines in order; both rib segments get the selection.
  d.m_nFLDuanShu = 2;
  d.m_XJData.m_nBanZhiJing = d.m_XJData.m_nBanZhiJingMax = 12;
  d.m_Res.m_fAsBei = 9000;
  d.m_Res.m_fAsFLLa = 1e5f;
  d.m_Res.m_fAsFLYa = 300;
  d.XuanJin_RTF(&book);
  EXPECT_NE(book.text.find("扶肋面侧受压纵筋："), std::string::npos);
  ClearMessageLog();
  d.XuanJin_Apply();
  ASSERT_EQ(MessageLog().size(), 1u);
  const std::string m = MessageLog().front().text.GetString();
  const size_t first = m.find("墙面板背侧竖筋选筋失败！"), second = m.find("扶肋背侧受拉钢筋选筋失败！");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(CString(d.m_FuLei[i].m_szGangJin[1]), d.m_Res.m_strFuLei[1]) << i;
    EXPECT_STREQ(d.m_FuLei[i].m_szGangJin[0], "4D20") << i;
  }
}

}  // namespace
