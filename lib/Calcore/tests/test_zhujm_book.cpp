// The column's prompt list and calculation book.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calcore/VarStoreEx.h"
#include "calcore/ZhuJMJiSuan.h"
#include "drawkit3d/globals.h"
#include "liangjm_fixture.h"
#include "suite/recording_rtf.h"
#include "suite/test_support.h"

using liangjm_test::Edition;
using suite_test::RecordingRtf;
using suite_test::RecordingRtfCalls;

namespace {

struct Column {
  explicit Column(int edition = 2010) : ed(edition) {
    d.m_nGuiFan = edition;
    calc = std::make_unique<CZhuJMJiSuan>();
    res.m_pData = &d;
    calc->m_pData = &d;
    calc->m_pResult = &res;
  }
  std::vector<std::string> Prompt() {
    RecordingRtfCalls rtf;
    calc->CreatePrompt_rtf(&rtf);
    std::vector<std::string> out;
    for (const std::string& c : rtf.calls) out.push_back(c.substr(2));
    return out;
  }
  std::string Book(int form) {
    RecordingRtf rtf;
    EXPECT_EQ(calc->CreateJss(form, &rtf), 1);
    return rtf.text;
  }
  Edition ed;
  CZhuJMData d;
  CZhuJMResult res;
  std::unique_ptr<CZhuJMJiSuan> calc;
};

bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

TEST(ZhuJMPrompt, LinesByCase) {
  struct Case {
    const char* what;
    float N, Mx, Vy;
    int crack;
    std::vector<const char*> starts;
  } cases[] = {
      // 300 x 300: the corner bars carry the sides, so no side line.
      {"pure compression", 500, 0, 0, 1,
       {"(1)", "(2)上部纵筋:", "(3)下部纵筋:", "(4)竖向箍筋:", "(5)水平箍筋:", "(6)裂缝宽度:"}},
      {"tension with shear", -100, 30, 40, 0,
       {"(1)截面验算:", "(2)上部纵筋:", "(3)下部纵筋:", "(4)竖向箍筋:", "(5)水平箍筋:"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Column c;
    c.d.m_fB = c.d.m_fH = 300, c.d.m_fN = k.N, c.d.m_fMx = k.Mx, c.d.m_fVy = k.Vy, c.d.m_bLieFeng = k.crack;
    ASSERT_EQ(c.calc->JiSuan(), 1);
    const std::vector<std::string> lines = c.Prompt();
    size_t at = 0;
    for (const std::string& l : lines) {
      if (at < k.starts.size() && StartsWith(l, k.starts[at])) ++at;
      EXPECT_EQ(l.find("左右纵筋"), std::string::npos) << l;
    }
    EXPECT_EQ(at, k.starts.size());
    if (k.N > 0) {
      EXPECT_NE(lines[0].find("轴压比"), std::string::npos) << lines[0];
    }
  }
}

TEST(ZhuJMPrompt, FailedSelectionListsTheAreas) {
  Column c;
  c.d.m_fMx = 900;
  ASSERT_EQ(c.calc->JiSuan(), 1);
  ASSERT_NE(c.res.m_nXuanJinOK, 1);
  const std::vector<std::string> lines = c.Prompt();
  ASSERT_FALSE(lines.empty());
  bool areas = false;
  for (const std::string& l : lines)
    if (StartsWith(l, "(") && l.find(")上部纵筋:As=") != std::string::npos) areas = true;
  EXPECT_TRUE(areas);
  EXPECT_EQ(lines.back(), "\xe3\x80\x80\x01" "06选筋失败!");

  // A round constructional column has nothing to list.
  Column r;
  r.d.m_nZhuType = 4, r.d.m_nJMType = 2, r.res.m_nXuanJinOK = 1;
  EXPECT_TRUE(r.Prompt().empty());
}

// A constructional column's stirrup lines print the ratio the stirrup
// records hold, as the face lines beside them print the faces' own, in the
// prompt and in the book.
TEST(ZhuJMPrompt, ConstructionalStirrupLinesPrintTheRecordsRatio) {
  struct Case {
    const char* what;
    float b, h;
  } cases[] = {{"deeper than wide", 240, 360}, {"wider than deep", 360, 240}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Column c;
    c.d.m_nZhuType = 4, c.d.m_fB = k.b, c.d.m_fH = k.h, c.d.m_fN = 100, c.d.m_fMx = 0, c.d.m_fVy = 0;
    ASSERT_EQ(c.calc->JiSuan(), 1);
    ASSERT_EQ(c.res.m_nXuanJinOK, 1);
    c.res.m_XuanJinRes.m_GuJin1.m_fPeiGuLv = 0.01234f;
    c.res.m_XuanJinRes.m_GuJin2.m_fPeiGuLv = 0.00567f;
    int seen = 0;
    for (const std::string& l : c.Prompt()) {
      if (l.find("箍筋:") == std::string::npos) continue;
      const bool first = l.find(c.d.m_nFangXiang == 1 ? "竖向箍筋" : "水平箍筋") != std::string::npos;
      EXPECT_NE(l.find(first ? "=1.23%)" : "=0.57%)"), std::string::npos) << l;
      ++seen;
    }
    EXPECT_EQ(seen, 2);
    // The book's bar section prints the same records' ratios.
    RecordingRtf rtf;
    c.calc->CreateJss_Res(1, &rtf, 5, 0, k.b * k.h);
    EXPECT_NE(rtf.text.find(c.d.m_nFangXiang == 1 ? "竖向箍筋" : "水平箍筋"), std::string::npos);
    EXPECT_NE(rtf.text.find("ρ`sv~=1.23%)"), std::string::npos) << rtf.text;
    EXPECT_NE(rtf.text.find("ρ`sv~=0.57%)"), std::string::npos) << rtf.text;
  }
}

TEST(ZhuJMBook, HeadingsByFormAndEdition) {
  struct Case {
    const char* what;
    int edition, form;
    float Vx, Vy, T;
    std::vector<const char*> has;
    std::vector<const char*> hasNot;
    int zhuType = 1;
  } cases[] = {
      {"sections, shears, torsion, crack", 2010, 1, 40, 50, 10,
       {"1 已知条件及计算要求：", "3 截面验算：", "4 正截面受压承载力计算，受扭纵筋计算：", "5 斜截面承载力计算：",
        "7 裂缝计算("},
       {"6 "}},
      {"sections without shear", 2010, 1, 0, 0, 0,
       {"1 已知条件及计算要求：", "4 正截面受压承载力计算：", "5 斜截面承载力计算：", "7 裂缝计算("},
       {"截面验算："}},
      {"detailed", 2010, 0, 40, 50, 10, {"2 受压计算", "3 受剪计算", "4 受扭计算", "5 配置钢筋", "6 裂缝计算"}, {}},
      {"edition 89", 89, 1, 0, 50, 0, {"1 已知条件及计算要求：", "3 计算结果："}, {"4 正截面", "抗震等级"}},
      // A constructional column's detailed book: its conditions and its bars.
      {"detailed, constructional column", 2010, 0, 40, 50, 10, {"1 已知条件及计算要求：", "2 配置钢筋"},
       {"受压计算", "受剪计算", "受扭计算", " 裂缝计算\n", "抗震等级"}, 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Column c(k.edition);
    c.d.m_nZhuType = k.zhuType, c.d.m_nKangZhen = 2;
    c.d.m_fVx = k.Vx, c.d.m_fVy = k.Vy, c.d.m_fT = k.T, c.d.m_bLieFeng = 1;
    c.d.m_fNk = 50, c.d.m_fMxk = 80;
    ASSERT_EQ(c.calc->JiSuan(), 1);
    c.calc->JiSuan_AfterModify();
    const std::string book = c.Book(k.form);
    for (const char* h : k.has) EXPECT_NE(book.find(std::string("\n") + h), std::string::npos) << h;
    for (const char* h : k.hasNot) EXPECT_EQ(book.find(h), std::string::npos) << h;
    if (k.edition == 2010 && k.zhuType == 1) {
      EXPECT_NE(book.find("抗震等级二级"), std::string::npos);
    }
  }
}

// A material the edition does not know is flagged at the head of the
// conditions, and a known one adds nothing there.
TEST(ZhuJMBook, UnknownMaterialsAreFlaggedBeforeTheConditions) {
  Column c;
  ASSERT_EQ(c.calc->JiSuan(), 1);
  std::string book = c.Book(1);
  const size_t conditions = book.find("\n1 已知条件及计算要求：");
  ASSERT_NE(conditions, std::string::npos);
  EXPECT_EQ(book.find("不属于"), std::string::npos);
  c.d.m_nHNTDengJi = 7;
  book = c.Book(1);
  const size_t note = book.find("混凝土强度等级C7不属于");
  ASSERT_NE(note, std::string::npos);
  EXPECT_LT(note, book.find("\n1 已知条件及计算要求："));
}

// The book's two sketches are the document's own files of the work folder,
// the ones it names, through its base as well.
TEST(ZhuJMBook, SketchesAreTheItemsOwnFiles) {
  Column c;
  c.d.m_strName = "../Z7";
  ASSERT_EQ(c.calc->JiSuan(), 1);
  const CString saved = G_strWorkPath;
  suite_test::TempDir dir;
  G_strWorkPath = dir.Folder().c_str();
  CRTF rtf;
  ASSERT_EQ(rtf.Open(dir.File("z.rtf").c_str()), 1);
  ASSERT_EQ(c.calc->CreateJss(1, &rtf), 1);
  std::string text = rtf.GetRtfText();
  std::erase(text, '\n');
  static const char digits[] = "0123456789abcdef";
  for (int i = 0; i < 2; ++i) {
    const std::string name = "Z7_JT" + std::to_string(i) + ".DXF";
    EXPECT_EQ(c.d.GetJtFileName(i).str(), name);
    EXPECT_EQ(static_cast<CJsDataBase&>(c.d).GetJtFileName(i).str(), name);
    std::string hex;
    for (unsigned char ch : name) hex += digits[ch >> 4], hex += digits[ch & 15];
    // Not written yet: the book frames its name.
    EXPECT_NE(text.find(hex), std::string::npos) << name;
  }
  G_strWorkPath = saved;
}

// A column beyond the stability table is a failed area design for every
// later reader of the result; its areas and bars stay as designed.
TEST(ZhuJMBook, SlendernessBeyondTheTableFailsTheAreaDesign) {
  Column c;
  c.d.m_fMx = 0, c.d.m_fN = 50, c.d.m_fL0 = 22;  // l0/b 55: beyond the stability table
  ASSERT_EQ(c.calc->JiSuan(), 1);
  ASSERT_EQ(c.res.m_vsWan.GetValue("Zhu.Wan.bChaoChangXiBi"), "1");
  const int mianJi = c.res.m_nMianJiOK, xuanJin = c.res.m_nXuanJinOK;
  const float top = c.res.m_fAsShang;
  const std::string book = c.Book(1);
  EXPECT_NE(book.find("长细比太大"), std::string::npos);
  EXPECT_NE(book.find("计算失败!"), std::string::npos);
  EXPECT_EQ(mianJi, 1);
  EXPECT_EQ(c.res.m_nMianJiOK, 0);
  EXPECT_EQ(c.res.m_nXuanJinOK, xuanJin);
  EXPECT_FLOAT_EQ(c.res.m_fAsShang, top);
  EXPECT_EQ(c.Book(1), book);
}

// The e0/h0 exemption is the code's for eccentric compression only.
TEST(ZhuJMBook, CrackExemptionOnlyInCompression) {
  struct Case {
    const char* what;
    float Nk, Mxk;
    bool exempt;
  } cases[] = {
      {"compression, small eccentricity", 500, 20, true},   // 40 / 365 = 0.11
      {"compression, large eccentricity", 100, 80, false},  // 800 / 365
      {"tension", -100, 20, false},
      {"bending only", 0, 80, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Column c;
    c.d.m_bLieFeng = 1, c.d.m_fNk = k.Nk, c.d.m_fMxk = k.Mxk;
    ASSERT_EQ(c.calc->JiSuan(), 1);
    c.calc->JiSuan_LieFeng();
    RecordingRtf rtf;
    c.calc->CreateJss_LF(1, &rtf, 6, 0);
    EXPECT_NE(rtf.text.find("7 裂缝计算(上下侧)："), std::string::npos);
    EXPECT_EQ(rtf.text.find("不需要验算裂缝") != std::string::npos, k.exempt);
    EXPECT_EQ(rtf.text.find("受拉钢筋应力") != std::string::npos, !k.exempt);
  }
}

TEST(ZhuJMBook, ReplayKeepsPercentSigns) {
  Column c;
  G_vsNewJss.ClearEx();
  G_vsNewJss.Enable();
  G_vsNewJss.AddVar("LAYA", "InsertText", "%s", "ρ=0.80%");
  G_vsNewJss.AddVar("LAYA", "InsertFormula", "%s", "N<=N`u");
  G_vsNewJss.AddVar("JIAN", "InsertText", "%s", "other");
  RecordingRtfCalls rtf;
  c.calc->CreateXiangXiJss_(&rtf, "LAYA");
  const std::vector<std::string> want = {"T:ρ=0.80%\n", "T:　　", "F:N<=N`u"};
  EXPECT_EQ(rtf.calls, want);
  G_vsNewJss.ClearEx();
}

// Each front end's replay writes its own kind's lines; the crack lines wait
// for the crack check.
TEST(ZhuJMBook, ReplaysByFrontEnd) {
  Column c;
  G_vsNewJss.ClearEx();
  G_vsNewJss.Enable();
  for (const char* key : {"WAN", "JIAN", "JIANNIU", "LIEFENG", "LAYA"}) G_vsNewJss.AddVar(key, "InsertText", "%s", key);
  using Replay = int (CZhuJMJiSuan::*)(CRTF*) const;
  struct Case {
    Replay replay;
    int crack;
    int result;
    std::vector<std::string> calls;
  } cases[] = {
      {&CZhuJMJiSuan::CreateXiangXiJss_Wan, 0, 1, {"T:WAN\n"}},
      {&CZhuJMJiSuan::CreateXiangXiJss_Jian, 0, 1, {"T:JIAN\n"}},
      {&CZhuJMJiSuan::CreateXiangXiJss_JianNiu, 0, 1, {"T:JIANNIU\n"}},
      {&CZhuJMJiSuan::CreateXiangXiJss_LieFeng, 1, 1, {"T:LIEFENG\n"}},
      {&CZhuJMJiSuan::CreateXiangXiJss_LieFeng, 0, 0, {}},
  };
  for (const Case& k : cases) {
    c.d.m_bLieFeng = k.crack;
    RecordingRtfCalls rtf;
    EXPECT_EQ(((*c.calc).*k.replay)(&rtf), k.result);
    EXPECT_EQ(rtf.calls, k.calls);
  }
  G_vsNewJss.ClearEx();
}

// The prompt file is written to the work folder; a folder it cannot be
// written to is a failure, not a prompt.
TEST(ZhuJMPrompt, PromptFile) {
  Column c;
  ASSERT_EQ(c.calc->JiSuan(), 1);
  suite_test::TempDir dir;
  const CString saved = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  EXPECT_EQ(c.calc->CreatePrompt(), 1);
  FILE* f = std::fopen(dir.File("Prompt.txt").c_str(), "r");
  EXPECT_TRUE(f);
  if (f) std::fclose(f);
  G_strWorkPath = (dir.Folder() + "missing/").c_str();
  EXPECT_EQ(c.calc->CreatePrompt(), 0);
  G_strWorkPath = saved;
}

}  // namespace

namespace {

// Under 2002 the compression book opens with the ratio section of the load
// case, once, with equal bars and with unequal bars (whose shear in both
// directions runs on a second front end).
TEST(ZhuJMBook, RatioSectionOpensTheCompressionBookOnce) {
  for (int equal : {1, 0}) {
    SCOPED_TRACE(equal);
    Column c(2002);
    c.d.m_fB = 400, c.d.m_fH = 600, c.d.m_fN = 800, c.d.m_fMx = 200, c.d.m_fVx = 100, c.d.m_fVy = 150;
    c.d.m_bDuiCheng = equal;
    c.calc->JiSuan();
    std::vector<std::string> laya;
    for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i)
      if (CVarStore_Ex::TypeMatches(G_vsNewJss.GetEntry(i), "LAYA"))
        laya.push_back(G_vsNewJss.GetEntry(i).GetValue("LAYA").str());
    ASSERT_FALSE(laya.empty());
    EXPECT_EQ(laya[0], "2.1 轴压比");
    int ratio = 0;
    for (const std::string& l : laya) ratio += l == "2.1 轴压比";
    EXPECT_EQ(ratio, 1);
  }
}

}  // namespace
