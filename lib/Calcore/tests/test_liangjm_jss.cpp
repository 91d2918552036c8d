// The calculation book of the beam section: its sections and their numbers,
// the input block, the reinforcement section's verdicts and the detailed
// books kept as files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "suite/book_text.h"
#include "suite/recording_rtf.h"
#include "suite/test_support.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;
using liangjm_test::Section;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Book(Section& s, int mode = 2) {
  suite_test::RecordingRtf rtf;
  EXPECT_EQ(s.calc.CreateJss(mode, &rtf), 1);
  return rtf.text;
}

}  // namespace

// Which sections a book has and how they are numbered, by edition, member
// kind and forces: a section that writes nothing keeps its number unused.
TEST(LiangJMJss, SectionsAndTheirNumbers) {
  struct Case {
    const char* name;
    int edition, gouJian;
    float V, T;
    std::vector<std::string> present, absent;
  };
  const Case cases[] = {
      {"beam with shear", 2010, 0, 10, 0,
       {"1 已知条件及计算要求：", "2 截面验算：", "3 正截面受弯承载力计算：", "4 斜截面受剪承载力计算：",
        "5 配置钢筋：", "6 裂缝计算："},
       {"计算结果："}},
      {"no shear, no torsion", 2002, 0, 0, 0,
       {"3 正截面受弯承载力计算：", "5 配置钢筋："},
       {"截面验算："}},
      {"slab strip", 2010, 1, 10, 0,
       {"板截面设计:", "单向板", "2 截面验算：", "3 正截面受弯承载力计算：", "4 配置钢筋：", "5 裂缝计算：",
        "/m，"},
       {"斜截面", "上部纵筋：计算", "箍筋："}},
      {"1989 summary", 89, 0, 10, 0, {"2 计算结果：", "(1)截面验算:", "(4)箍筋:"}, {"正截面受弯承载力计算："}},
      {"1996 summary", 96, 0, 10, 0, {"2 计算结果："}, {"配置钢筋："}},
  };
  for (const Case& c : cases) {
    Edition ed(c.edition);
    Section s;
    s.d.m_nGouJian = c.gouJian;
    s.d.m_fV = c.V;
    s.d.m_fT = c.T;
    if (c.gouJian == 1) s.d.m_fB = 1000, s.d.m_fH = 150, s.d.m_fM = 20;
    ASSERT_EQ(s.calc.JiSuan(), 1) << c.name;
    const std::string book = Book(s);
    for (const std::string& p : c.present) EXPECT_TRUE(Has(book, p)) << c.name << ": " << p;
    for (const std::string& a : c.absent) EXPECT_FALSE(Has(book, a)) << c.name << ": " << a;
  }
}

TEST(LiangJMJss, InputBlockShowsTheShapeAndTheHydraulicSafetyFactor) {
  struct Case {
    int edition, shape, cls, diZhen;
    const char* expected;
    const char* unexpected;
  };
  const Case cases[] = {
      {2008, 0, 1, 1, "水工建筑物级别: 1级（安全系数K=1.15）", nullptr},
      {2008, 0, 3, 0, "水工建筑物级别: 3级（安全系数K=1.20）", nullptr},
      {2010, 0, 1, 0, "矩形梁     b=250mm，h=500mm。", "水工建筑物级别"},
      {2010, 2, 2, 0, "T形梁     b=250mm，h=500mm，\n     bf'=500mm，hf'=100mm，dh'=0mm。", "bf="},
      {2010, 3, 2, 0, "L形梁     b=250mm，h=500mm，\n     bf=400mm，hf=100mm，dh=0mm。", "bf'="},
      {2010, 1, 2, 0, "工字形梁     b=250mm，h=500mm，\n     bf=400mm，hf=100mm，dh=0mm，bf'=500mm，", nullptr},
  };
  for (const Case& c : cases) {
    Edition ed(c.edition);
    Section s;
    s.d.m_nJieMian = c.shape;
    s.d.m_nJianZhuWuJiBie = c.cls;
    s.d.m_bDiZhen = c.diZhen;
    s.calc.JiSuan();
    suite_test::RecordingRtf rtf;
    ASSERT_EQ(s.calc.CreateJss_Data(0, &rtf, 0, 0), 1);
    EXPECT_TRUE(Has(rtf.text, c.expected)) << c.edition << "/" << c.shape << "\n" << rtf.text;
    if (c.unexpected) {
      EXPECT_FALSE(Has(rtf.text, c.unexpected)) << c.edition << "/" << c.shape;
    }
    EXPECT_TRUE(Has(rtf.text, "(2)计算要求：\n     1.正截面受弯承载力计算  2.斜截面受剪承载力计算  3.裂缝宽度计算。"));
  }
}

// With torsion a flanged section reports the torsion bars of its own flanges.
TEST(LiangJMJss, TorsionLinesFollowTheSectionsFlanges) {
  struct Case {
    int shape;
    bool top, bottom;
  };
  for (const Case& c : {Case{2, true, false}, Case{1, true, true}, Case{3, false, true}}) {
    Edition ed(2010);
    Section s;
    s.d.m_nJieMian = c.shape;
    s.d.m_bNiu = 1;
    s.d.m_fV = 80;
    s.d.m_fT = 12;
    s.d.m_fM = 120;
    s.calc.JiSuan_MianJi();
    ASSERT_EQ(s.res.m_vsJianNiu.GetValue("JianNiu.strType"), "JN") << c.shape;
    suite_test::RecordingRtf rtf;
    s.calc.CreateJss_V(0, &rtf, 3, 0);
    EXPECT_TRUE(Has(rtf.text, "4 剪扭截面承载力计算：")) << c.shape;
    EXPECT_TRUE(Has(rtf.text, "腹板受剪扭箍筋：")) << c.shape;
    EXPECT_EQ(Has(rtf.text, "上翼缘受扭箍筋："), c.top) << c.shape;
    EXPECT_EQ(Has(rtf.text, "上翼缘受扭纵筋："), c.top) << c.shape;
    EXPECT_EQ(Has(rtf.text, "下翼缘受扭箍筋："), c.bottom) << c.shape;
    EXPECT_EQ(Has(rtf.text, "下翼缘受扭纵筋："), c.bottom) << c.shape;
  }
}

// The reinforcement section: bars that provide exactly the required area
// suffice; less does not; no selection, or an exceeded section, has no bars.
TEST(LiangJMJss, ReinforcementVerdicts) {
  Edition ed(2010);
  Section s;
  s.d.m_fV = 120;
  s.d.m_fH = 600;
  s.d.m_fM = 150;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  auto section = [&] {
    suite_test::RecordingRtf rtf;
    s.calc.CreateJss_Res(0, &rtf, 4, 0);
    return rtf.text;
  };
  std::string text = section();
  EXPECT_TRUE(Has(text, "5 配置钢筋："));
  EXPECT_TRUE(Has(text, "(1)上部纵筋："));
  EXPECT_TRUE(Has(text, "下部纵筋："));
  EXPECT_TRUE(Has(text, "箍筋："));
  EXPECT_TRUE(Has(text, "实配" + s.res.m_XuanJin.m_ZongJinXia.m_szPJ.str() + "("));
  EXPECT_FALSE(Has(text, "不满足"));

  s.res.m_fAsXiaZong = s.res.m_XuanJin.m_ZongJinXia.m_fAs;
  s.res.m_fAsvZong = s.res.m_XuanJin.m_GuJin.m_fAsv_s;
  EXPECT_FALSE(Has(section(), "不满足"));
  s.res.m_fAsXiaZong += 1;
  text = section();
  EXPECT_TRUE(Has(text, "\x01" "06\n     实配" + s.res.m_XuanJin.m_ZongJinXia.m_szPJ.str()));
  EXPECT_TRUE(Has(text, "配筋不满足!"));

  s.res.m_vsWan.SetVar("Wan.bChaoJM", "", "%d", 1);
  EXPECT_TRUE(Has(section(), "5 配置钢筋： \x01" "06钢筋未选出。"));
  s.res.m_vsWan.SetVar("Wan.bChaoJM", "", "%d", 0);
  s.res.m_nXuanJinState = 0;
  text = section();
  EXPECT_TRUE(Has(text, " \x01" "06钢筋未选出。"));
  EXPECT_FALSE(Has(text, "实配"));
}

// The detailed book numbers its sections 2, 4, 5, 6 without torsion (3 is
// not used) and moves the last two on by one with torsion.
TEST(LiangJMJss, DetailedBookNumbering) {
  struct Case {
    float T;
    std::vector<std::string> present, absent;
  };
  const Case cases[] = {
      {0, {"2 抗弯计算:", "4 抗剪计算:", "5 配置钢筋：", "6 裂缝计算:"}, {"抗剪扭计算", "3 "}},
      {12, {"2 抗弯计算:", "4 抗剪计算:", "5 抗剪扭计算:", "6 配置钢筋：", "7 裂缝计算:"}, {}},
  };
  for (const Case& c : cases) {
    Edition ed(2010);
    Section s;
    s.d.m_fT = c.T;
    s.d.m_bNiu = c.T != 0;
    s.d.m_fV = 80;
    s.d.m_fM = 120;
    ASSERT_EQ(s.calc.JiSuan(), 1) << c.T;
    suite_test::RecordingRtf rtf;
    ASSERT_EQ(s.calc.CreateXiangXiJss(&rtf), 1);
    for (const std::string& p : c.present) EXPECT_TRUE(Has(rtf.text, p)) << c.T << ": " << p;
    for (const std::string& a : c.absent) EXPECT_FALSE(Has(rtf.text, "\n" + a) || Has(rtf.text, a + "计算")) << a;
    G_vsNewJss.ClearEx();
    G_vsNewJss.Disable();
  }
}

// With torsion the detailed book of a rectangle says how the stirrups were
// combined, numbered as the next item; a flanged section and a beam without
// torque have no such line.
TEST(LiangJMJss, DetailedBookTellsHowTheStirrupsWereCombined) {
  struct Case {
    int shape;
    float T;
    bool line;
  };
  for (const Case& c : {Case{0, 12, true}, Case{2, 12, false}, Case{0, 0, false}}) {
    Edition ed(2010);
    Section s;
    s.d.m_nJieMian = c.shape;
    s.d.m_fT = c.T;
    s.d.m_bNiu = c.T != 0;
    s.d.m_fV = 80;
    s.d.m_fM = 120;
    ASSERT_EQ(s.calc.JiSuan(), 1) << c.shape;
    const std::string asv = s.res.m_vsJianNiu.GetValue("JianNiu.RTF.Asv").GetString();
    suite_test::RecordingRtf rtf;
    ASSERT_EQ(s.calc.CreateXiangXiJss(&rtf), 1);
    const size_t at = rtf.text.find(")箍筋合并:");
    EXPECT_EQ(at != std::string::npos, c.line) << c.shape << " T=" << c.T;
    if (c.line && at != std::string::npos) {
      EXPECT_TRUE(Has(rtf.text, ")箍筋合并:" + asv)) << rtf.text;
    }
    G_vsNewJss.ClearEx();
    G_vsNewJss.Disable();
  }
}

// A detailed book saved under a number is a book of its own, and another
// book takes it in as it stands, at the place it is asked for, its last line
// included; clearing removes the files.
TEST(LiangJMJss, DetailedBookFiles) {
  Edition ed(2010);
  const CString saved = G_strWorkPath;
  suite_test::TempDir dir;
  G_strWorkPath = dir.Folder().c_str();
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  G_vsNewJss.AddVar("WAN", "InsertFormula", "%s", "mark(A,s,)=100");
  G_vsNewJss.AddVar("WAN", "InsertText", "%s", "ratio 1.5% kept");
  // A paragraph long enough to stand on a line longer than the reader's buffer.
  const std::string longLine(2500, 'w');
  G_vsNewJss.AddVar("WAN", "InsertText", "%s", longLine.c_str());
  ASSERT_EQ(s.calc.SaveXiangXiJSS("梁截面 L1", 7), 1);
  const std::string file = dir.File("LJM_XX_JSS_7.rtf");
  ASSERT_TRUE(std::filesystem::exists(file));
  std::ifstream in(file, std::ios::binary);
  const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A book of its own, which reads the title and the recorded lines.
  EXPECT_EQ(stored.rfind("{\\rtf1", 0), 0u);
  const std::string read = suite_test::RtfBookText(stored);
  for (const char* piece : {"梁截面 L1", "ratio 1.5% kept", "100"}) EXPECT_TRUE(Has(read, piece)) << piece << read;
  size_t longest = 0;
  for (size_t from = 0, nl; from < stored.size(); from = nl + 1) {
    nl = stored.find('\n', from);
    if (nl == std::string::npos) nl = stored.size();
    longest = std::max(longest, nl - from);
  }
  ASSERT_GT(longest, 1000u);

  CRTF book;
  ASSERT_EQ(book.Open(dir.File("book.rtf").c_str()), 1);
  book.InsertText("before\n");
  ASSERT_EQ(CLiangJMJiSuan::InsertXiangXiJSS(&book, 7), 1);
  book.InsertText("after\n");
  const std::string text = book.GetRtfText();
  const size_t at = text.find(stored);
  ASSERT_NE(at, std::string::npos);
  EXPECT_LT(text.find("before"), at);
  EXPECT_GT(text.find("after"), at + stored.size() - 1);

  // A number never saved leaves the book as it was.
  const std::string before = book.GetRtfText();
  EXPECT_EQ(CLiangJMJiSuan::InsertXiangXiJSS(&book, 8), 1);
  EXPECT_EQ(book.GetRtfText(), before);

  // A book that cannot be written under its number (a folder stands there)
  // is told as a failure, and what stands there is still cleared.
  ASSERT_TRUE(std::filesystem::create_directory(dir.File("LJM_XX_JSS_9.rtf")));
  EXPECT_EQ(s.calc.SaveXiangXiJSS("梁截面 L2", 9), 0);

  EXPECT_EQ(CLiangJMJiSuan::ClearXiangXiJSS(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("LJM_XX_JSS_7.rtf")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("LJM_XX_JSS_9.rtf")));
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
  G_strWorkPath = saved;
}

// The chosen bars carry their own report texts once the run has ended.
TEST(LiangJMJss, ChosenBarsCarryTheirReportTexts) {
  struct Case {
    int gouJian;
    const char* unit;
  };
  for (const Case& c : {Case{0, "mm^2~ ρ="}, Case{1, "mm^2~/m ρ="}}) {
    Edition ed(2010);
    Section s;
    s.d.m_nGouJian = c.gouJian;
    if (c.gouJian == 1) s.d.m_fB = 1000, s.d.m_fH = 150, s.d.m_fM = 20;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    const CLiangXuanJinRes& xj = s.res.m_XuanJin;
    const CZongJinOneEdge& e = c.gouJian == 1 ? xj.m_ZongJinXia : xj.m_ZongJinXia;
    const std::string text = xj.m_vsZongJin.GetValue("XuanJin.RTF.XiaZJ").str();
    EXPECT_TRUE(Has(text, c.unit)) << text;
    const float h = s.d.m_fH;
    char ratio[32];
    snprintf(ratio, sizeof ratio, "ρ=%.2f%%)", 100 * e.m_fAs / ((c.gouJian == 1 ? 1000 : s.d.m_fB) * h));
    EXPECT_TRUE(Has(text, ratio)) << text << " " << ratio;
    if (c.gouJian == 0) {
      const std::string gj = xj.m_vsGuJin.GetValue("XuanJin.RTF.GuJin").str();
      EXPECT_TRUE(Has(gj, xj.m_GuJin.m_szPJ.str() + "双肢(")) << gj;
    }
  }
}

// Four legs are the most the book has a word for: more legs print the
// stirrup text straight before its area.
TEST(LiangJMJss, StirrupLegWordsEndAtFourLegs) {
  Edition ed(2010);
  CLiangJMData d;
  for (const auto& [legs, word] : {std::pair{0, "无箍筋"}, {1, "单肢"}, {4, "四肢"}, {6, ""}}) {
    CLiangXuanJinRes x;
    x.m_pData = &d;
    x.m_GuJin.m_szPJ = "A8@100";
    x.m_GuJin.m_nZhiShu = legs;
    ASSERT_EQ(x.Get_vs(), 1);
    const std::string gj = x.m_vsGuJin.GetValue("XuanJin.RTF.GuJin").str();
    EXPECT_EQ(gj.rfind(std::string("A8@100") + word + "(", 0), 0u) << legs << " " << gj;
  }
}

// The full calculation's texts by face: the tension side's text goes to the
// face in tension, the compression side's to the other, and the side names go.
TEST(LiangJMJss, BendingTextsByFace) {
  struct Case {
    int edition;
    float M;
    const char* tensionFace;
    const char* compressionFace;
  };
  const Case cases[] = {
      {2010, 60, "Wan.RTF.AsXia", "Wan.RTF.AsShang"},
      {2010, -60, "Wan.RTF.AsShang", "Wan.RTF.AsXia"},
      {2008, -60, "Wan.RTF.AsShang", "Wan.RTF.AsXia"},
  };
  for (const Case& c : cases) {
    Edition ed(c.edition);
    Section s;
    s.d.m_fM = c.M;
    ASSERT_EQ(s.calc.JiSuan(), 1) << c.M;
    const CVarStore& w = s.res.m_vsWan;
    EXPECT_TRUE(Has(w.GetValue(c.tensionFace).str(), "As")) << c.M;
    EXPECT_FALSE(Has(w.GetValue(c.tensionFace).str(), "按构造配筋As=")) << c.M;
    // Single reinforcement: the compression face gets the minimum ratio's area.
    const float rho = static_cast<float>(atof(w.GetValue("Wan.rou_min_ya").GetString()));
    const float h = c.edition == 2008 ? s.d.m_fH - s.d.m_fAsShang : s.d.m_fH;
    char expected[96];
    snprintf(expected, sizeof expected, "按构造配筋As=%.0fmm^2~", rho * (s.d.m_fB * h));
    EXPECT_TRUE(Has(w.GetValue(c.compressionFace).str(), expected)) << c.M << " " << expected << " " << w.GetValue(c.compressionFace).str();
    for (const char* gone : {"Wan.bChaoJinLa", "Wan.bChaoJinYa", "Wan.bGouZaoLa", "Wan.bGouZaoYa", "Wan.RTF.As",
                             "Wan.RTF.As1"})
      EXPECT_FALSE(w.HasVar(gone)) << c.M << " " << gone;
  }
}

TEST(LiangJMJss, TheGoverningSecondMomentGivesItsFaceTexts) {
  Edition ed(2010);
  Section s;
  s.d.m_bDanWanJu = 0;
  s.d.m_fM = -30;
  s.d.m_fM2 = 120;
  ASSERT_EQ(s.calc.JiSuan_MianJi_XuanJin(), 1);
  ASSERT_EQ(s.res.m_bXiaM1, 0);
  EXPECT_EQ(s.res.m_vsWan.GetValue("Wan.RTF.AsXia"), s.res.m_vsWan2.GetValue("Wan.RTF.AsXia"));
  EXPECT_FALSE(Has(s.res.m_vsWan.GetValue("Wan.RTF.AsXia").str(), "按构造配筋"));
  EXPECT_TRUE(Has(s.res.m_vsWan.GetValue("Wan.RTF.AsShang").str(), "As="));
}

namespace {

// The hex digits a name takes in a book's picture data.
std::string Hex(const std::string& s) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : s) out += digits[c >> 4], out += digits[c & 15];
  return out;
}

// The book as written, its picture data joined up.
std::string WrittenBook(Section& s, const std::string& path) {
  CRTF rtf;
  EXPECT_EQ(rtf.Open(path.c_str()), 1);
  EXPECT_EQ(s.calc.CreateJss(0, &rtf), 1);
  std::string text = rtf.GetRtfText();
  std::erase(text, '\n');
  return text;
}

}  // namespace

// The book's heading is the section's name; an unnamed section's heading is
// empty, not the name its sketch files fall back to.
TEST(LiangJMJss, HeadingIsTheSectionsName) {
  Edition ed(2010);
  for (const char* name : {static_cast<const char*>(nullptr), "KL-2"}) {
    Section s;  // nullptr: the name as constructed
    if (name) s.d.m_strName = name;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    const std::string book = Book(s);
    EXPECT_EQ(book.substr(0, book.find('\n')), name ? name : "");
  }
  EXPECT_EQ(CLiangJMData().GetJtFileName(0).str(), "NONAME_JT0.DXF");
}

// The sketches are files of the work folder named after the document: the
// document names them, through its base as well, the book takes them from
// there and shows a framed name for one that was not written.
TEST(LiangJMJss, SketchesAreTheItemsOwnFiles) {
  struct Case {
    const char* stem;
    const char* name;
  } const cases[] = {{"", "NONAME"}, {"K3", "K3"}, {"../up/K4", "K4"}, {"a\\b\\K5", "K5"}, {"dir/..", "NONAME"}};
  for (const Case& c : cases) {
    CLiangJMData d;
    d.m_strName = c.stem;
    for (int i = 0; i < 3; ++i) {
      const std::string expected = std::string(c.name) + "_JT" + std::to_string(i) + ".DXF";
      EXPECT_EQ(d.GetJtFileName(i).str(), expected) << c.stem;
      EXPECT_EQ(static_cast<CJsDataBase&>(d).GetJtFileName(i).str(), expected) << c.stem;
    }
    EXPECT_EQ(d.m_strJtTitle[1].str(), "内力简图");
  }
  Edition ed(2010);
  const CString saved = G_strWorkPath;
  suite_test::TempDir dir;
  G_strWorkPath = dir.Folder().c_str();
  Section s;
  s.d.m_strName = "K3";
  ASSERT_EQ(s.calc.JiSuan(), 1);
  const std::string before = WrittenBook(s, dir.File("a.rtf"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Has(before, Hex("K3_JT" + std::to_string(i) + ".DXF"))) << i;
  for (int i = 0; i < 3; ++i) {
    CPenSGT canvas;
    ASSERT_EQ(s.calc.CreateJt(i, &canvas, nullptr), 1);
    ASSERT_EQ(canvas.Write_MemDxf_To_File(dir.File(s.d.GetJtFileName(i).str()).c_str()), 1);
  }
  const std::string after = WrittenBook(s, dir.File("b.rtf"));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Has(after, Hex("K3_JT" + std::to_string(i) + ".DXF"))) << i;
  G_strWorkPath = saved;
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}
