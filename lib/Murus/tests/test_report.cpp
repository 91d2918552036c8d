// The report channels of the calculation base: report-script blocks in the
// text report, the same check lines in the book, and the texts of a section
// design chosen by the design standard.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/rtf.h"
#include "mfc/encoding.h"
#include "murus/jisuan.h"
#include "murus/records.h"
#include "murus/walls.h"
#include "rebarc/WallCheck.h"

namespace {
std::string Read(FILE* fp) {
  std::rewind(fp);
  std::string s;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, fp)) s.append(buf, n);
  return s;
}

// A book that keeps what it is given instead of writing it.
struct RecordedBook : CRTF {
  std::vector<std::string> texts;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    texts.emplace_back(buf);
    return 1;
  }
};

TEST(ReportScript, ColouredLineKeepsItsFixedWidthStyleField) {
  CDTQ_JiSuan j;
  struct Case {
    unsigned long colour;
    int newLines;
    const char* expected;
  };
  const Case cases[] = {
      {255, 1, "\n%%%[VarnothScript%%%TextStyle=        255     1.000abc%%%VarnothScript]%%%\n"},
      {255, 0, "%%%[VarnothScript%%%TextStyle=        255     1.000abc%%%VarnothScript]%%%"},
      {16711680, 1, "\n%%%[VarnothScript%%%TextStyle=   16711680     1.000abc%%%VarnothScript]%%%\n"},
  };
  for (const Case& c : cases) {
    FILE* fp = std::tmpfile();
    EXPECT_EQ(j.VarnothScript_Text(fp, "abc", c.colour, 1.0f, c.newLines), 1);
    EXPECT_EQ(Read(fp), c.expected);
    std::fclose(fp);
  }
  EXPECT_EQ(j.VarnothScript(nullptr, "abc", 1), 0);
  EXPECT_EQ(j.VarnothScript_Text(nullptr, "abc", 255, 1.0f, 1), 0);
}

TEST(ReportScript, CheckLinesReachTheTextInGbkAndTheBookInTheirColour) {
  CDTQ_JiSuan j;
  RecordedBook book;
  j.m_pRTF = &book;
  FILE* fp = std::tmpfile();
  j.CheckLine(fp, true, "    抗滑稳定验算满足: Kc = %.3f\n", 1.5);
  j.CheckLine(fp, false, "    抗倾覆稳定验算不满足: K0 = %.3f\n", 1.2);
  const std::string raw = Read(fp);
  std::fclose(fp);
  ASSERT_TRUE(enc::IsValidGbk(raw));
  const std::string t = enc::GbkToUtf8(raw);
  EXPECT_NE(t.find("TextStyle=   16711680     1.000    抗滑稳定验算满足: Kc = 1.500\n"), std::string::npos) << t;
  EXPECT_NE(t.find("TextStyle=        255     1.000    抗倾覆稳定验算不满足: K0 = 1.200\n"), std::string::npos) << t;
  ASSERT_EQ(book.texts.size(), 2u);
  EXPECT_EQ(book.texts[0], "\x01" "02    抗滑稳定验算满足: Kc = 1.500\n");
  EXPECT_EQ(book.texts[1], "\x01" "06    抗倾覆稳定验算不满足: K0 = 1.200\n");
  // The book takes the colour switch as mark-up: the line reads as written.
  EXPECT_EQ(RtfRunsText(RtfParseMarkup(book.texts[1])), "    抗倾覆稳定验算不满足: K0 = 1.200\n");
}

TEST(ReportScript, AWallTypesWriterServesEveryLineOfTheBase) {
  struct Quiet : CDTQ_JiSuan {
    int blocks = 0;
    int VarnothScript(FILE*, const char*, int) override { return ++blocks; }
  } j;
  FILE* fp = std::tmpfile();
  j.CheckLine(fp, true, "x\n");
  j.VarnothScript_Text(fp, "y", 0, 1.0f);
  EXPECT_EQ(j.blocks, 2);
  EXPECT_EQ(Read(fp), "");
  std::fclose(fp);
}

TEST(ReportScript, AFreshCalculationHasEveryCheckSatisfied) {
  const CDTQ_JiSuan j;
  EXPECT_EQ(j.m_bWD_OK, 1);
  EXPECT_EQ(j.m_bChengZai_OK, 1);
  EXPECT_FLOAT_EQ(j.m_fWD_K, 100000);
  EXPECT_FLOAT_EQ(j.m_fWD_K_Req, 1.25f);
  EXPECT_FLOAT_EQ(j.m_fKc, 1.3f);
  EXPECT_FLOAT_EQ(j.m_fK0, 1.5f);
  // A caller that asks for a force before any case has set the factors gets the design factors.
  for (float f : {j.m_fFX_QiangZhong, j.m_fFX_TuYaLi, j.m_fFX_ShuiYaLi, j.m_fFX_FuLi}) EXPECT_FLOAT_EQ(f, 1.2f);
  for (float f : {j.m_fFX_QiangZhong2, j.m_fFX_DiZhen, j.m_fFX_DingHeZai, j.m_fFX_PoMianHeZai})
    EXPECT_FLOAT_EQ(f, 1.0f);
  EXPECT_EQ(j.m_pFile, nullptr);
  EXPECT_EQ(j.m_pRTF, nullptr);
  EXPECT_EQ(j.m_pSGT, nullptr);
  for (int ok : {j.m_bOK_HuaYi, j.m_bOK_HuaYi_DiJiTu, j.m_bOK_QingFu, j.m_bOK_DiJi, j.m_bOK_JiChu, j.m_bOK_JieMian})
    EXPECT_EQ(ok, 1);
  // Every section a wall type may check starts satisfied, so a summary over sections no case
  // reached finds nothing failed.
  for (int i = 0; i < CDTQ_JiSuan::kMaxJM; ++i) {
    for (int ok : {j.m_bJM_PianXin[i], j.m_bJM_Ya[i], j.m_bJM_La[i], j.m_bJM_Jian[i], j.m_bJM_OK[i]})
      EXPECT_EQ(ok, 1) << i;
  }
  for (float f : {j.m_fRongXu_Ya, j.m_fRongXu_Jian, j.m_fRongXu_La, j.m_fRongXu_4}) EXPECT_FLOAT_EQ(f, 10);
}

// A section passes on its allowable stresses (eccentricity, compression, tension, shear all
// satisfied) or, where the limit-state checks ran, on strength and stability together.
TEST(ReportScript, SectionVerdictFromEitherMethod) {
  struct Case {
    int e, ya, la, jian, strength, stability, ok;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 0, 0, 1}, {0, 1, 1, 1, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0}, {1, 0, 1, 1, 1, 1, 1},
      {1, 1, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 1, 1},
  };
  CDTQ_JiSuan j;
  for (const Case& c : cases) {
    const int i = 3;
    j.m_bJM_PianXin[i] = c.e, j.m_bJM_Ya[i] = c.ya, j.m_bJM_La[i] = c.la, j.m_bJM_Jian[i] = c.jian;
    j.m_bJM_QiangDu[i] = c.strength, j.m_bJM_ZongWan[i] = c.stability;
    j.Set_JM_OK(i);
    EXPECT_EQ(j.m_bJM_OK[i], c.ok) << c.e << c.ya << c.la << c.jian << c.strength << c.stability;
    EXPECT_EQ(j.m_bJM_OK[i - 1], 1);  // the other sections keep their own verdicts
  }
}

TEST(ReportScript, ShearKeyChecksInTheTextAndInTheBook) {
  CDTQ_JiSuan j;
  RecordedBook book;
  j.m_pRTF = &book;
  j.m_bShaJiang_M5 = 1;
  FILE* fp = std::tmpfile();
  // p 100 kPa on a key 0.5 high and 0.4 wide: sigma = 3 HT^2 p / BT^2 = 468.75, tau = HT p / BT = 125.
  ASSERT_EQ(j.YanSuan_TuSun_QiangDu(fp, 100, 0.5f, 0.4f, 0.4f, 0.2f), 1);
  EXPECT_EQ(j.m_bTuSunQiangDu_OK, 0);
  const std::string t = enc::GbkToUtf8(Read(fp));
  std::fclose(fp);
  EXPECT_NE(t.find("TextStyle=        255     1.000    凸榫抗弯强度验算不满足:  弯曲拉应力 = 468.750 > 400.000(kPa)\n"),
            std::string::npos) << t;
  EXPECT_NE(t.find("TextStyle=   16711680     1.000    凸榫抗剪强度验算满足:  剪应力 = 125.000 <= 200.000(kPa)\n"),
            std::string::npos) << t;
  ASSERT_GE(book.texts.size(), 6u);
  EXPECT_EQ(book.texts[1], "\t\x01" "06凸榫抗弯强度验算不满足：弯曲拉应力 = 468.750 > 400.000(kPa)\n");
  EXPECT_EQ(book.texts[3], "\t\x01" "02凸榫抗剪强度验算满足：剪应力 = 125.000 <= 200.000(kPa)\n");
  EXPECT_NE(book.texts.back().find("第3.2.3条(强条)\n\n"), std::string::npos);
  // A key without width is refused without a line.
  book.texts.clear();
  EXPECT_EQ(j.YanSuan_TuSun_QiangDu(nullptr, 100, 0.5f, 0, 0.4f, 0.2f), 0);
  EXPECT_TRUE(book.texts.empty());
}

TEST(ReportScript, WaterParagraphReachesABookWithoutATextFile) {
  CDTQ_ZhongLi m;
  m.m_nHuanJing = 1;
  m.m_fQiangDingBiaoGao = 10, m.m_fShuiWei_Nei = 8, m.m_fShuiWei_Wai = 1;
  CDTQ_JiSuan j;
  RecordedBook book;
  j.m_pRTF = &book;
  EXPECT_EQ(j.OutWater_JiSuanNeiLi_All(&m, 6), 1);
  ASSERT_EQ(book.texts.size(), 5u);
  EXPECT_EQ(book.texts[4], "\t墙背坡侧:       4.000      40.00  \n");
}

// ---- section design texts
template <class PJ>
PJ Designed(const char* pianYa) {
  PJ pj;
  pj.m_vsWan.SetVar("Wan.RTF.As", "", "As=1200");
  pj.m_vsJian.SetVar("JianNiu.RTF.JieMian", "", "JM-OK");
  pj.m_vsJian.SetVar("JianNiu.RTF.Av", "", "Av=300");
  pj.m_vsLieFeng.SetVar("LieFeng.stress", "", "s=150");
  pj.m_vsLieFeng.SetVar("LieFeng.w", "", "w=0.12");
  pj.m_vsLieFeng.SetVar("LieFeng.bPianYa", "", "%s", pianYa);
  pj.m_fAsXie = 1385.6f;
  return pj;
}

TEST(SectionDesignLines, ChosenByTheStandardAndTheSectionShape) {
  CDTQ_JiSuan j;
  struct Case {
    int standard, crack, capacity;
    bool iSection;
    const char* pianYa;
    float incline;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {BZ_TONGYONG, 1, 0, false, "0", 0.3f,
       {"\t纵向受拉钢筋：As=1200\n", "\t纵筋转化为斜钢筋：As/cosα= 1386(mm^2~)\n", "\t抗剪截面验算：JM-OK\n",
        "\t抗剪箍筋：Av=300\n", "\ts=150\n", "\tw=0.12\n"}},
      {BZ_TONGYONG, 0, 1, false, "0", 0,
       {"\t纵向受拉钢筋：As=1200\n", "\t抗剪截面验算：JM-OK\n", "\t抗剪承载力验算：Av=300\n"}},
      // The I section names the stirrups first and has no capacity form.
      {BZ_TONGYONG, 0, 1, true, "0", 0,
       {"\t纵向受拉钢筋：As=1200\n", "\t抗剪箍筋：Av=300\n", "\t抗剪截面验算：JM-OK\n"}},
      {BZ_GONGLU, 1, 0, false, "0", 0, {"\tAs=1200\n", "\tAv=300\n", "\ts=150\n", "\tw=0.12\n"}},
      {BZ_GONGLU, 1, 0, true, "1", 0,
       {"\tAs=1200\n", "\tAv=300\n", "\t按照规范规定对于e0/h0≤0.55的偏心受压构件，可不验算裂缝宽度。\n"}},
      {BZ_TIELU, 1, 0, false, "0", 0.3f, {}},
      {BZ_SHUILI, 1, 0, true, "0", 0, {}},
      {BZ_JIANZHU, 1, 0, false, "0", 0, {}},
  };
  for (const Case& c : cases) {
    RecordedBook book;
    int r;
    if (c.iSection) {
      DTQ_PJ_I pj = Designed<DTQ_PJ_I>(c.pianYa);
      r = j.Out_PJ_Result(&book, &pj, c.standard, 1, 1, c.crack, c.capacity, c.incline);
    } else {
      DTQ_PJ pj = Designed<DTQ_PJ>(c.pianYa);
      r = j.Out_PJ_Result(&book, &pj, c.standard, 1, 1, c.crack, c.capacity, c.incline);
    }
    EXPECT_EQ(r, 1);
    EXPECT_EQ(book.texts, c.lines) << "standard " << c.standard << (c.iSection ? " I" : " rect");
  }
  DTQ_PJ pj = Designed<DTQ_PJ>("0");
  EXPECT_EQ(j.Out_PJ_Result(static_cast<CRTF*>(nullptr), &pj, BZ_TONGYONG, 1, 1, 1, 0, 0.3f), 1);
}

// Yielded steel: the stress line says the width means nothing, and no width follows it; a
// stress below the yield keeps its width.
TEST(SectionDesignLines, NoCrackWidthAfterTheSteelYields) {
  CDTQ_JiSuan j;
  const std::string yielded = "\x01" "06钢筋应力 = 400.925(N/mm^2~) >= f`yk~ = 400.000(N/mm^2~)。钢筋发生屈服，裂缝宽度计算无意义！";
  const std::string below = "钢筋应力 = 362.441(N/mm^2~) < f`yk~ = 400.000(N/mm^2~)。";
  struct Case {
    int standard;
    bool iSection;
    std::string stress;
    bool width;
  } cases[] = {{BZ_TONGYONG, false, yielded, false}, {BZ_TONGYONG, true, yielded, false},
               {BZ_GONGLU, false, yielded, false},   {BZ_TONGYONG, false, below, true},
               {BZ_GONGLU, true, below, true}};
  for (const Case& c : cases) {
    RecordedBook book;
    auto run = [&](auto pj) {
      pj.m_vsLieFeng.SetVar("LieFeng.stress", "", "%s", c.stress.c_str());
      pj.m_vsLieFeng.SetVar("LieFeng.w", "", "最大裂缝宽度：ω`max~= 0.696(mm)。");
      j.Out_PJ_Result(&book, &pj, c.standard, 0, 0, 1, 0, 0);
    };
    if (c.iSection) run(Designed<DTQ_PJ_I>("0"));
    else run(Designed<DTQ_PJ>("0"));
    std::vector<std::string> lines = {"\t" + c.stress + "\n"};
    if (c.width) lines.push_back("\t最大裂缝宽度：ω`max~= 0.696(mm)。\n");
    EXPECT_EQ(book.texts, lines) << "standard " << c.standard << " " << c.stress;
  }
}
}  // namespace
