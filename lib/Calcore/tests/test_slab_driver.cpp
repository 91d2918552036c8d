// The rectangular slab's calculation driver: bars of every section, the
// service checks that follow them and their verdicts, the summary, the
// re-check after edited bars, the result pictures and the construction
// drawing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "codebook/pen.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "suite/dxf_audit.h"
#include "suite/recording_rtf.h"
#include "suite/test_support.h"

namespace {

class Setting {
 public:
  Setting() : m_edition(G_guifan), m_work(G_strWorkPath) {
    G_guifan = 2010;
    JS_ERROR_CODE = 0;
    ClearMessageLog();
    m_prev = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
  }
  ~Setting() {
    SetMessageBoxHandler(m_prev);
    G_guifan = m_edition;
    G_strWorkPath = m_work;
    JS_ERROR_CODE = 0;
    ClearMessageLog();
  }
  static bool Said(const char* text) {
    for (const JsMessage& m : MessageLog())
      if (m.text == text) return true;
    return false;
  }

 private:
  int m_edition;
  CString m_work;
  MessageBoxHandler m_prev;
};

// The profile of the drawing program is looked up in the current folder.
struct InFolder {
  explicit InFolder(const std::string& dir) {
    char buf[4096];
    if (getcwd(buf, sizeof buf)) saved = buf;
    ok = chdir(dir.c_str()) == 0;
  }
  ~InFolder() {
    if (!saved.empty() && chdir(saved.c_str()) != 0) std::perror("chdir");
  }
  std::string saved;
  bool ok = false;
};

// The default slab: 6 x 6 m, hinged edges, 200 mm, C20, HRB400 bars of
// 12 to 40 mm at 70 to 300 mm, dead 5 + self weight 5, live 1 kN/m2.
struct Slab {
  CJuXingBanData data;
  CJuXingBanResult result;
  CJuXingBanJiSuan calc;
  Slab() {
    calc.m_pData = &data;
    calc.m_pResult = &result;
    result.m_pData = &data;
  }
  std::string Prompt() {
    suite_test::RecordingRtf rtf;
    calc.CreatePrompt_rtf(&rtf);
    return rtf.text;
  }
};

// A result as its file holds it.
std::string Saved(CJuXingBanResult& r) {
  std::FILE* fp = std::tmpfile();
  r.SaveData(fp);
  std::string out;
  std::rewind(fp);
  for (int ch; (ch = std::fgetc(fp)) != EOF;) out += char(ch);
  std::fclose(fp);
  return out;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kFailed = "\x01" "06" "选筋失败" "\x01" "00";
const std::string kOver = "\x01" "06" "!!超筋!!" "\x01" "00";

// One-bar-per-spacing area of a bar text, mm2 per metre.
float Area(int d, int s) { return 3.14159265f * d * d / 4 * 1000 / s; }

}  // namespace

// ------------------------------------------------------------ bar selection

// Bars by the slab selection's rule: the diameter whose bars at the largest
// spacing (250 mm for 200 mm: min(1.5 h, 250)) come nearest the area, then
// the largest spacing in 10 mm steps that still gives it.
TEST(SlabDriver, EverySectionGetsBarsForItsArea) {
  Setting setting;
  struct Case {
    const char* what;
    std::function<void(CJuXingBanData&)> set;
    const char* barX;
    float selX;
    int freeEdge;  // -1 none
    const char* freeMid;
    float selFreeMid;
  } cases[] = {
      // 21.30 kN*m/m needs 340.8 mm2, the 0.2% minimum 400: d12 at 282 -> 250.
      {"hinged square", [](CJuXingBanData&) {}, "E12@250", Area(12, 250), -1, "", 0},
      // x mid-span 617.2 mm2: d14 at 249.4 -> 240; the free edge's strip
      // 896.2 mm2: d16 at 224.3 -> 220.
      {"bottom edge free", [](CJuXingBanData& d) { d.m_nEdgeSupport[0] = 0; }, "E14@240", Area(14, 240), 0, "E16@220",
       Area(16, 220)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Slab s;
    c.set(s.data);
    s.calc.JiSuan();
    const CJuXingBanResult& r = s.result;
    ASSERT_EQ(r.m_bCalcOK, 1);
    EXPECT_EQ(r.m_bBarsOK, 1);
    EXPECT_EQ(r.m_bNoOverRein, 1);
    EXPECT_STREQ(r.m_strBarX, c.barX);
    EXPECT_NEAR(r.m_fAsSelX, c.selX, 0.5f);
    EXPECT_GE(r.m_fAsSelX, r.m_fAsX[1]);
    // Hinged supports carry no moment and still get the minimum top bars.
    for (int e = 0; e < 4; ++e) {
      if (s.data.m_nEdgeSupport[e] == 0) continue;
      EXPECT_FLOAT_EQ(r.m_fMSupport[e], 0);
      EXPECT_STREQ(r.m_strBarSupport[e], "E12@250");
      EXPECT_NEAR(r.m_fAsSelSupport[e], Area(12, 250), 0.5f);
    }
    if (c.freeEdge >= 0) {
      EXPECT_STREQ(r.m_strBarFreeMid[c.freeEdge], c.freeMid);
      EXPECT_NEAR(r.m_fAsSelFreeMid[c.freeEdge], c.selFreeMid, 0.5f);
    }
    // The section order of the selected areas: left, x mid, right, bottom, y mid, top.
    const float order[6] = {r.m_fAsSelSupport[3], r.m_fAsSelX, r.m_fAsSelSupport[1],
                            r.m_fAsSelSupport[0], r.m_fAsSelY, r.m_fAsSelSupport[2]};
    for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(r.m_fAsSelSection[k], order[k]) << k;
  }
}

TEST(SlabDriver, SectionsWithoutBarsAreMarkedAndReported) {
  struct Case {
    const char* what;
    std::function<void(CJuXingBanData&, CJuXingBanResult&)> set;
    std::function<const char*(const CJuXingBanResult&)> text;
    const std::string mark;
    int barsOK, noOverRein;
    const char* message;
  } cases[] = {
      {"x mid-span over-reinforced", [](CJuXingBanData&, CJuXingBanResult& r) { r.m_fAsX[1] = -1; },
       [](const CJuXingBanResult& r) { return r.m_strBarX; }, "--------", 1, 0, "跨中水平纵筋超筋!"},
      {"y mid-span beyond every bar", [](CJuXingBanData&, CJuXingBanResult& r) { r.m_fAsY[1] = 1e5f; },
       [](const CJuXingBanResult& r) { return r.m_strBarY; }, kFailed, 0, 1, "跨中竖向纵筋选筋失败!"},
      {"top support beyond every bar", [](CJuXingBanData&, CJuXingBanResult& r) { r.m_fAsSupport[2][0] = 1e5f; },
       [](const CJuXingBanResult& r) { return r.m_strBarSupport[2]; }, kFailed, 0, 1, "上边 垂直板边纵筋选筋失败!"},
      {"left support over-reinforced", [](CJuXingBanData&, CJuXingBanResult& r) { r.m_fAsSupport[3][0] = -1; },
       [](const CJuXingBanResult& r) { return r.m_strBarSupport[3]; }, "--------", 1, 0, "左边 垂直板边纵筋超筋!"},
      // A failed middle of a free edge's strip fails the bars as its ends do.
      {"free edge's middle beyond every bar",
       [](CJuXingBanData& d, CJuXingBanResult& r) {
         d.m_nEdgeSupport[0] = 0;
         r.m_fAsFreeMid[0] = 1e5f;
         r.m_fMFreeMid[0] = 500;
       },
       [](const CJuXingBanResult& r) { return r.m_strBarFreeMid[0]; }, kFailed, 0, 1, "平行板边跨中纵筋选筋失败!"},
      {"free edge's first end over-reinforced",
       [](CJuXingBanData& d, CJuXingBanResult& r) {
         d.m_nEdgeSupport[1] = 0;
         r.m_fAsFreeStart[1] = -1;
       },
       [](const CJuXingBanResult& r) { return r.m_strBarFreeStart[1]; }, "--------", 1, 0, "自由边 平行板边左纵筋超筋!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Setting setting;
    Slab s;
    CJuXingBanResult& r = s.result;
    s.data.m_fAsBottom = s.data.m_fAsTop = 20;
    r.m_fAsX[1] = r.m_fAsY[1] = 400;
    r.m_fMx = r.m_fMy = 20;
    for (int e = 0; e < 4; ++e) {
      r.m_fAsSupport[e][0] = 400;
      r.m_fAsFreeStart[e] = r.m_fAsFreeMid[e] = r.m_fAsFreeEnd[e] = 400;
    }
    c.set(s.data, r);
    s.calc.SelectBars();
    EXPECT_EQ(c.text(r), c.mark);
    EXPECT_EQ(r.m_bBarsOK, c.barsOK);
    EXPECT_EQ(r.m_bNoOverRein, c.noOverRein);
    EXPECT_TRUE(Setting::Said(c.message));
    EXPECT_EQ(Setting::Said("  *考虑调整选筋钢筋范围,或加大截面*"), c.barsOK == 0);
    // The summary shows a mark without a selected area after it.
    const std::string prompt = s.Prompt();
    EXPECT_TRUE(Has(prompt, c.mark));
    EXPECT_FALSE(Has(prompt, c.mark + "(")) << prompt;
  }
}

// 60 mm (h0 40) under 100 kN/m2 dead load: alpha_s = M / (fc b h0^2) is
// about 12, far past the balanced 0.38; no tension bars can carry it.
TEST(SlabDriver, AMomentBeyondTensionBarsIsOverReinforced) {
  Setting setting;
  Slab s;
  s.data.m_fThick = 60;
  s.data.m_fDeadLoad = 100;
  s.data.m_bCheckService = 1;
  s.calc.JiSuan();
  const CJuXingBanResult& r = s.result;
  ASSERT_EQ(r.m_bCalcOK, 1);
  EXPECT_GT(r.m_fMx / (9.6f * 1000 * 40 * 40) * 1e6f, 0.4f);
  EXPECT_FLOAT_EQ(r.m_fAsX[1], -1);
  EXPECT_FLOAT_EQ(r.m_fAsY[1], -1);
  EXPECT_STREQ(r.m_strBarX, "--------");
  EXPECT_EQ(r.m_bNoOverRein, 0);
  EXPECT_TRUE(Setting::Said("跨中水平纵筋超筋!"));
  EXPECT_EQ(r.m_bServiceChecked, 0);
  EXPECT_TRUE(Has(s.Prompt(), "   面积 " + kOver + "\t" + kOver + "\n"));
}

TEST(SlabDriver, BarsOfAnEarlierSlabDoNotRemain) {
  Setting setting;
  Slab s;
  s.data.m_nEdgeSupport[0] = 0;
  s.calc.JiSuan();
  ASSERT_STREQ(s.result.m_strBarFreeMid[0], "E16@220");
  // The same result object, the bottom edge now supported: its strip has no bars.
  s.data.m_nEdgeSupport[0] = 1;
  s.calc.JiSuan();
  EXPECT_STREQ(s.result.m_strBarFreeMid[0], "");
  EXPECT_FLOAT_EQ(s.result.m_fAsSelFreeMid[0], 0);
}

// ------------------------------------------------------------ service checks

// The default slab by hand (GB 50010-2010 7.1.2, 7.2.2, 7.2.3, 7.2.5), all
// under the quasi-permanent combination (q 5 + 5 + 0.8 * 1 = 10.8):
// Mq = 21.3028 * 10.8 / 13.4 = 17.169 kN*m/m on E12@250 (452.39), h0 180:
// sigma_sq 242.35, rho_te 0.00452 -> 0.01, psi 0.6870, Bs 2.6451e12,
// theta 2, B = Bs / theta = 1.3225e12 N*mm2;
// f = 0.00406 * 10.8 * 6^4 / 1.3225 = 42.97 mm > 6000/200.
// Crack width at mid-span 1.9 psi sigma_sq/Es (1.9 * 20 + 0.08 * 12 / 0.01) = 0.212.
TEST(SlabDriver, ServiceChecksFollowTheBarsAndKeepTheirVerdicts) {
  struct Case {
    const char* what;
    std::function<void(CJuXingBanData&)> set;
    int deflection;  // verdict
    float f, limit;  // mm, f < 0: not checked by value
    int cantilever;
    int crackSupport, crackMid;
    const char* line;  // in the summary
  } cases[] = {
      {"hinged square", [](CJuXingBanData&) {}, 0, 42.97f, 30, 0, -1, 1, "(3)挠度验算: 42.97>f\x60max~=30.00mm,不满足\n"},
      // One fixed edge, three free, no columns: 2 L / C with L = 2 m.
      {"bottom-fixed cantilever",
       [](CJuXingBanData& d) {
         d.m_nEdgeSupport[0] = 2;
         d.m_nEdgeSupport[1] = d.m_nEdgeSupport[2] = d.m_nEdgeSupport[3] = 0;
         d.m_fAxisLy = 2;
       },
       1, -1, 20, 1, 1, -1, "=20.00mm,满足(按悬臂[f]=2L/C)\n"},
      // A local load leaves a two-way slab's deflection uncomputed: the
      // check never ran, so the summary has no deflection line at all.
      {"local load",
       [](CJuXingBanData& d) {
         d.m_nLoadCount = 1;
         d.m_nLoadKind[0] = 1;
         d.m_fLoadValue[0] = 10;
         d.m_fLoadAx[0] = d.m_fLoadAy[0] = 1;
       },
       -1, -1, 0, 0, -1, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Setting setting;
    Slab s;
    s.data.m_bCheckService = 1;
    c.set(s.data);
    s.calc.JiSuan();
    const CJuXingBanResult& r = s.result;
    ASSERT_EQ(r.m_bBarsOK, 1);
    EXPECT_EQ(r.m_bServiceChecked, 1);
    EXPECT_EQ(r.m_nDeflectionVerdict, c.deflection);
    EXPECT_NEAR(r.m_fDeflectionLimit, c.limit, 0.01f);
    EXPECT_EQ(r.m_bDeflectionCantilever, c.cantilever);
    if (c.f > 0) {
      EXPECT_NEAR(r.m_fDeflection, c.f, 0.05f);
    }
    if (c.deflection == 1) {
      EXPECT_LT(r.m_fDeflection, r.m_fDeflectionLimit);
    }
    EXPECT_EQ(r.m_nCrackSupportVerdict, c.crackSupport);
    EXPECT_EQ(r.m_nCrackMidVerdict, c.crackMid);
    // The stored verdict is the one the check gives for the result as it stands.
    float limit = 0;
    EXPECT_EQ(s.calc.DeflectionVerdict(limit), c.deflection);
    const std::string prompt = s.Prompt();
    if (c.line) {
      EXPECT_TRUE(Has(prompt, c.line)) << prompt;
    } else {
      EXPECT_FALSE(Has(prompt, "挠度")) << prompt;
    }
    if (c.deflection != 1) {
      EXPECT_FALSE(Has(prompt, ",满足(") || Has(prompt, "挠度验算: 0.00<")) << prompt;
    }
    EXPECT_EQ(s.data.m_nLoadCase, 0);
    EXPECT_EQ(s.calc.m_Result.m_nDeflectionVerdict, c.deflection);
  }
  Setting setting;
  Slab s;
  s.data.m_bCheckService = 1;
  s.calc.JiSuan();
  EXPECT_NEAR(s.result.m_fCrackMidMax, 0.212f, 0.001f);
  EXPECT_STREQ(CJuXingBanJiSuan::CrackVerdictText(s.result.m_nCrackMidVerdict), "满足");
  EXPECT_STREQ(CJuXingBanJiSuan::CrackVerdictText(s.result.m_nCrackSupportVerdict), "裂缝未计算");
}

// The deflection limit of a slab the one-way test turns into a cantilever:
// a strip fixed at one edge whose side supports the test frees is judged
// against 2 L / C (20 mm for 2 m at C = 200), not against its span / C
// (10 mm), so a deflection of 12 mm passes.
TEST(SlabDriver, DeflectionLimitOfTheSlabAsTheOneWayTestSeesIt) {
  struct Case {
    const char* what;
    int edges[4], columns[4];
    float lx, ly;
    int cantilever;
    float limit;
    int verdict;
  } cases[] = {
      {"fixed bottom, hinged sides, long in x", {2, 1, 0, 1}, {0, 0, 0, 0}, 6, 2, 1, 20, 1},
      {"fixed bottom, hinged sides, short in x", {2, 1, 0, 1}, {0, 0, 0, 0}, 4, 2, 0, 10, 0},
      {"fixed right, hinged bottom and top, long in y", {1, 2, 1, 0}, {0, 0, 0, 0}, 2, 6, 1, 20, 1},
      {"fixed bottom, three free edges", {2, 0, 0, 0}, {0, 0, 0, 0}, 6, 2, 1, 20, 1},
      {"fixed bottom, a column at a far corner", {2, 0, 0, 0}, {0, 0, 1, 0}, 6, 2, 0, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Setting setting;
    Slab s;
    for (int k = 0; k < 4; ++k) s.data.m_nEdgeSupport[k] = c.edges[k], s.data.m_nCornerColumn[k] = c.columns[k];
    s.data.m_fLx = c.lx;
    s.data.m_fLy = c.ly;
    s.result.m_bDeflectionDone = s.result.m_bDeflectionValid = s.result.m_bBarsOK = 1;
    s.result.m_fDeflection = 12;
    s.result.m_fDeflectionSpan = 2000;
    float limit = 0;
    int cantilever = -1;
    EXPECT_EQ(s.calc.DeflectionVerdict(limit, cantilever), c.verdict);
    EXPECT_EQ(cantilever, c.cantilever);
    EXPECT_FLOAT_EQ(limit, c.limit);
    // The slab's own codes are left as they were.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.data.m_nEdgeSupport[k], c.edges[k]) << k;
  }
}

// The free edge's strip: its middle moment enters the crack check of the
// bottom support section as the calculation model holds it after the last
// load case, the design one; the mid-span keeps its standard moment (a
// uniform load alone: 11 / 13.4 of the design moment).
TEST(SlabDriver, CrackCheckTakesTheFreeStripMomentOfTheModel) {
  Setting setting;
  Slab s;
  s.data.m_bCheckService = 1;
  s.data.m_nEdgeSupport[0] = 0;
  s.calc.JiSuan();
  const CJuXingBanResult& r = s.result;
  ASSERT_EQ(r.m_bServiceChecked, 1);
  EXPECT_NEAR(r.m_fMFreeMid[0], 52.65f, 0.01f);
  EXPECT_NEAR(r.m_fMStandard[3], 52.65f, 0.01f);
  EXPECT_FLOAT_EQ(s.calc.m_fFreeEdgeMidMoment[0], s.data.m_JsModel.m_fMFreeEdge[0][1]);
  EXPECT_NEAR(r.m_fMStandard[1], r.m_fMx * 11 / 13.4f, 0.01f);
  EXPECT_GT(r.m_fCrack[3], 0);
}

TEST(SlabDriver, NoLoadCaseRunLeavesNoBars) {
  Setting setting;
  Slab s;
  s.calc.m_bCaseQuasi = s.calc.m_bCaseStandard = s.calc.m_bCaseDesign = 0;
  EXPECT_EQ(s.calc.JiSuan(), 1);
  for (float a : s.result.m_fAsSelSection) EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FLOAT_EQ(s.data.m_fUniformLoad, 13.4f);  // the load table was summed and case 0 set
  EXPECT_EQ(s.data.m_nLoadCase, 0);
}

TEST(SlabDriver, CrackVerdictAtTheLimitFails) {
  EXPECT_EQ(CJuXingBanJiSuan::CrackVerdict(0.3999f, 0.4f), 1);
  EXPECT_EQ(CJuXingBanJiSuan::CrackVerdict(0.4f, 0.4f), 0);
  EXPECT_EQ(CJuXingBanJiSuan::CrackVerdict(0.00001f, 0.4f), -1);
  EXPECT_EQ(CJuXingBanJiSuan::CrackVerdict(std::nanf(""), 0.4f), -1);
}

// Checks that do not run (an over-reinforced section) leave nothing of an
// earlier run that the summary could print as a pass.
TEST(SlabDriver, ChecksOfAnEarlierRunDoNotSurviveARecalculation) {
  Setting setting;
  Slab s;
  s.data.m_bCheckService = 1;
  s.calc.JiSuan();
  ASSERT_EQ(s.result.m_bDeflectionDone, 1);
  s.result.m_fDeflection = 3;  // as a pass would read
  s.data.m_fThick = 60;
  s.data.m_fDeadLoad = 100;
  s.calc.JiSuan();
  const CJuXingBanResult& r = s.result;
  ASSERT_EQ(r.m_bNoOverRein, 0);
  EXPECT_EQ(r.m_bDeflectionDone, 0);
  EXPECT_FLOAT_EQ(r.m_fDeflection, 0);
  EXPECT_FLOAT_EQ(r.m_fCrackMidMax, 0);
  EXPECT_EQ(r.m_bServiceChecked, 0);
  EXPECT_EQ(r.m_nDeflectionVerdict, -1);
  EXPECT_EQ(r.m_nCrackMidVerdict, -1);
  const std::string prompt = s.Prompt();
  EXPECT_TRUE(Has(prompt, kOver)) << prompt;
  EXPECT_FALSE(Has(prompt, "满足")) << prompt;

  // A document the input checks refuse is not calculated: the refusal is
  // told, and the last good results stay byte for byte with their verdicts
  // and crack states.
  s.data.m_fThick = 200;
  s.data.m_fDeadLoad = 5;
  s.data.m_bCrackControlBars = 1;
  s.data.m_fCrackLimit = 0.1f;
  s.calc.JiSuan();
  ASSERT_EQ(s.result.m_bDeflectionDone, 1);
  const std::string before = Saved(s.result), kept = Saved(s.calc.m_Result), prompt0 = s.Prompt();
  int states[6];
  std::copy(s.calc.m_nCrackState, s.calc.m_nCrackState + 6, states);
  ClearMessageLog();
  s.data.m_nDeflectionLimit = 0;
  EXPECT_EQ(s.calc.JiSuan(), 0);
  EXPECT_TRUE(Setting::Said("挠度限值L0/C中的C必须大于0!"));
  EXPECT_EQ(Saved(s.result), before);
  EXPECT_EQ(Saved(s.calc.m_Result), kept);
  EXPECT_EQ(s.result.m_nDeflectionVerdict, s.calc.m_Result.m_nDeflectionVerdict);
  EXPECT_EQ(s.result.m_nCrackMidVerdict, s.calc.m_Result.m_nCrackMidVerdict);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(s.calc.m_nCrackState[k], states[k]) << k;
  s.data.m_nDeflectionLimit = 200;
  EXPECT_EQ(s.Prompt(), prompt0);
}

// After E12@100 in both mid-spans (1131 mm2): sigma_sq 96.94, rho_te 0.01131,
// psi 0.187 -> 0.2, Bs 1.0099e13, B 5.0495e12 -> f = 56.827 / 5.0495
// = 11.25 mm, within 30.
TEST(SlabDriver, EditedBarsAreCheckedAndJudgedAgain) {
  Setting setting;
  Slab s;
  s.data.m_bCheckService = 1;
  s.calc.JiSuan();
  ASSERT_EQ(s.result.m_nDeflectionVerdict, 0);
  const float before = s.result.m_fCrackMidMax;
  // Nothing edited: nothing recomputed.
  s.result.m_fDeflection = 99;
  s.calc.JiSuan_AfterModify();
  EXPECT_FLOAT_EQ(s.result.m_fDeflection, 99);
  s.result.m_fDeflection = s.calc.m_Result.m_fDeflection;

  std::strcpy(s.result.m_strBarX, "E12@100");
  std::strcpy(s.result.m_strBarY, "E12@100");
  EXPECT_EQ(s.calc.JiSuan_AfterModify(), 1);
  const CJuXingBanResult& r = s.result;
  EXPECT_STREQ(r.m_strBarX, "E12@100");
  EXPECT_NEAR(r.m_fDeflection, 11.25f, 0.05f);
  EXPECT_EQ(r.m_nDeflectionVerdict, 1);
  EXPECT_LT(r.m_fCrackMidMax, before);
  EXPECT_EQ(r.m_nCrackMidVerdict, 1);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(s.calc.m_nCrackState[k], -2);
  EXPECT_EQ(s.calc.m_Result.m_nDeflectionVerdict, 1);
  EXPECT_EQ(s.data.m_nLoadCase, 0);
  EXPECT_TRUE(Has(s.Prompt(), "(3)挠度验算: 11.25<f\x60max~=30.00mm,满足\n"));
}

// ------------------------------------------------------------ summary

TEST(SlabDriver, SummaryOfTheDefaultSlab) {
  Setting setting;
  Slab s;
  s.data.m_bCheckService = 1;
  s.calc.JiSuan();
  EXPECT_EQ(s.Prompt(),
            "(1)跨中: [水平]\t[竖向]\n"
            "   弯矩 21.3\t\t21.3\n"
            "   面积 400(0.20%)\t400(0.20%)\n"
            "   实配 E12@250(452)\tE12@250(452)\n"
            "(2)四边: [上]\t\t[下]\t\t[左]\t\t[右]\n"
            "   弯矩  0.0  \t 0.0\t\t 0.0\t\t 0.0\n"
            "   面积 400(0.20%)\t400(0.20%)\t400(0.20%)\t400(0.20%)\n"
            "   实配 E12@250(452)\tE12@250(452)\tE12@250(452)\tE12@250(452)\n"
            "(3)挠度验算: 42.97>f\x60max~=30.00mm,不满足\n"
            "(4)跨中最大裂缝: 0.21<[ω\x60max~]=0.40mm,满足\n"
            "  [弯矩单位:kN.m/m,  配筋面积:mm^2~/m, 构造配筋率:0.20%]");
}

TEST(SlabDriver, SummaryBlocksByEdgesAndSettings) {
  struct Case {
    const char* what;
    std::function<void(CJuXingBanData&)> set;
    std::vector<std::string> has, hasNot;
  } cases[] = {
      {"bottom edge free", [](CJuXingBanData& d) { d.m_nEdgeSupport[0] = 0; },
       {"(3)平行板边: [左]\t\t[中]\t\t[右]\n", "   下边弯矩:  0.0\t\t52.7\t\t 0.0\n", "   下边实配: E12@250(452)\tE16@220(914)\tE12@250(452)\n\n"},
       {"右边弯矩"}},
      // Left and right free with the others supported: a one-way strip.
      {"left and right free", [](CJuXingBanData& d) { d.m_nEdgeSupport[1] = d.m_nEdgeSupport[3] = 0; }, {"(3)挠度验算"},
       {"平行板边"}},
      {"top and bottom free", [](CJuXingBanData& d) { d.m_nEdgeSupport[0] = d.m_nEdgeSupport[2] = 0; }, {},
       {"平行板边"}},
      {"service checks off", [](CJuXingBanData& d) { d.m_bCheckService = 0; }, {"(2)四边"}, {"挠度", "裂缝"}},
      {"edition 2008", [](CJuXingBanData&) { G_guifan = 2008; }, {"(2)四边"}, {"挠度", "裂缝"}},
      {"plastic method", [](CJuXingBanData& d) { d.m_nCalMethod = 1; }, {"跨中最大裂缝", "   弯矩  0.0  \t 0.0"}, {"挠度", "-0.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Setting setting;
    Slab s;
    s.data.m_bCheckService = 1;
    c.set(s.data);
    s.calc.JiSuan();
    const std::string prompt = s.Prompt();
    for (const std::string& t : c.has) EXPECT_TRUE(Has(prompt, t)) << t << "\n" << prompt;
    for (const std::string& t : c.hasNot) EXPECT_FALSE(Has(prompt, t)) << t << "\n" << prompt;
  }
}

TEST(SlabDriver, SummaryNamesTheCrackControlledSections) {
  Setting setting;
  Slab s;
  s.result.m_fAsX[1] = s.result.m_fAsY[1] = 400;
  s.calc.m_nCrackState[1] = 2;
  s.calc.m_nCrackState[4] = 2;
  s.calc.m_nCrackState[5] = -1;
  const std::string prompt = s.Prompt();
  EXPECT_TRUE(Has(prompt,
                  "(3)裂缝控制配筋：\n   按裂缝控制配筋截面：[水平跨中] [竖向跨中] \n   裂缝控制配筋失败截面：[上] \n"))
      << prompt;
  s.result.m_fAsX[1] = -1;
  EXPECT_TRUE(Has(s.Prompt(), "   面积 " + kOver + "\t400(0.20%)\n"));
}

TEST(SlabDriver, SummaryFileIsWrittenOnlyForACalculatedSlab) {
  Setting setting;
  suite_test::TempDir work;
  G_strWorkPath = work.Folder().c_str();
  Slab s;
  s.result.m_bCalcOK = 0;
  EXPECT_EQ(s.calc.CreatePrompt(), 0);
  EXPECT_FALSE(std::ifstream(work.File("Prompt.txt")).good());
  s.calc.JiSuan();
  EXPECT_EQ(s.calc.CreatePrompt(), 1);
  std::ifstream in(work.File("Prompt.txt"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(Has(text.str(), "rtf")) << text.str().substr(0, 80);
}

// ------------------------------------------------------------ pictures and drawing

TEST(SlabDriver, PicturesGoIntoTheCallersCanvas) {
  Setting setting;
  Slab s;
  CBase_SGT canvas;
  s.result.m_bCalcOK = 0;
  EXPECT_EQ(s.calc.CreateJt(0, &canvas, nullptr), 0);
  EXPECT_EQ(canvas.GetEntityCount(), 0);
  s.calc.JiSuan();
  for (float& k : s.result.m_fPictureRatio) k = 7;
  // Without the service checks the crack picture says so.
  EXPECT_EQ(s.calc.CreateJt(3, &canvas, nullptr), 1);
  EXPECT_NE(canvas.FindText("裂缝未计算"), nullptr);
  EXPECT_EQ(canvas.GetEnvDepth(), 0);
  const float* ratio = s.result.m_fPictureRatio;
  EXPECT_FLOAT_EQ(ratio[0], 1);
  EXPECT_FLOAT_EQ(ratio[2], 1);
  EXPECT_GT(ratio[3], 1);  // one line of text: wider than high
  EXPECT_FLOAT_EQ(ratio[4], 7);
  const int drawn = canvas.GetEntityCount();
  EXPECT_EQ(s.calc.CreateJt(9, &canvas, nullptr), 1);
  EXPECT_EQ(canvas.GetEntityCount(), drawn);
  EXPECT_FLOAT_EQ(ratio[3], 1);
}

namespace {

struct Sheet {
  int entities = 0;
  CFRect box;
  suite_test::DxfAudit audit;
};

Sheet DrawSheet(Slab& s) {
  CPenSGT sheet;
  sheet.New_MemDxf();
  EXPECT_EQ(s.calc.DrawSGT(&sheet, 0, 0), 1);
  Sheet d;
  d.entities = sheet.GetEntityCount();
  d.box = sheet.GetFRect();
  suite_test::TempDir dir;
  const std::string path = dir.File("slab.dxf");
  EXPECT_EQ(sheet.Write_MemDxf_To_File(path.c_str()), 1);
  d.audit = suite_test::AuditDxf(path);
  return d;
}

}  // namespace

TEST(SlabDriver, ConstructionDrawingOnlyOfSelectedBars) {
  Setting setting;
  suite_test::TempDir home;
  InFolder in(home.Path());
  ASSERT_TRUE(in.ok);
  Slab s;
  s.calc.JiSuan();
  const Sheet bars = DrawSheet(s);
  EXPECT_GT(bars.entities, 20);
  if (!bars.audit.skipped) {
    EXPECT_TRUE(bars.audit.Clean()) << bars.audit.output;
  }
  // Without a configured folder the next bar number is written nowhere.
  EXPECT_FALSE(std::ifstream(home.File("JBFirst.txt")).good());

  // Moved by the insertion point over its scale; a scale of 0 is taken as 1.
  s.data.m_fInsertX = 1000;
  s.data.m_fInsertY = 500;
  s.data.m_fInsertScale = 2;
  const Sheet moved = DrawSheet(s);
  EXPECT_NEAR(moved.box.left - bars.box.left, 500, 0.5f);
  EXPECT_NEAR(moved.box.top - bars.box.top, 250, 0.5f);
  s.data.m_fInsertScale = 0;
  const Sheet unscaled = DrawSheet(s);
  EXPECT_NEAR(unscaled.box.left - bars.box.left, 1000, 0.5f);
  s.data.m_fInsertX = s.data.m_fInsertY = 0;
  s.data.m_fInsertScale = 1;

  // Failed bars: no construction drawing; the plan only when asked for.
  s.result.m_bBarsOK = 0;
  EXPECT_EQ(DrawSheet(s).entities, 0);
  s.data.m_bDrawPlan = 1;
  const Sheet plan = DrawSheet(s);
  EXPECT_GT(plan.entities, 0);
  EXPECT_LT(plan.entities, bars.entities);
}

TEST(SlabDriver, NextBarNumberGoesToTheConfiguredFolderOnly) {
  Setting setting;
  suite_test::TempDir home, work;
  InFolder in(home.Path());
  ASSERT_TRUE(in.ok);
  std::ofstream(home.File("QK50.INI")) << "[CurWorkSeting]\nCurWorkPath=" << work.Path() << "\n";
  Slab s;
  s.data.m_nFirstBarNo = 5;
  s.calc.JiSuan();
  DrawSheet(s);
  std::ifstream next(work.File("JBFirst.txt"));
  ASSERT_TRUE(next.good());
  int number = 0;
  next >> number;
  EXPECT_EQ(number, 5 + s.data.m_QuadPlate.m_nSteelKindNum);
  EXPECT_GT(s.data.m_QuadPlate.m_nSteelKindNum, 0);
  // A folder that does not exist receives nothing, nor does the current one.
  std::ofstream(home.File("QK50.INI")) << "[CurWorkSeting]\nCurWorkPath=" << work.File("gone") << "\n";
  DrawSheet(s);
  EXPECT_FALSE(std::ifstream(home.File("JBFirst.txt")).good());
  EXPECT_FALSE(std::ifstream(work.File("goneJBFirst.txt")).good());
}
