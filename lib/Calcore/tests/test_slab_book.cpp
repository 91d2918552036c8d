// The calculation book of the rectangular slab: its item numbering, the
// marks of over-reinforced and failed places, the verdicts of the deflection
// and crack checks, the detailed stiffness derivation, and the time text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "calcore/LiangJM.h"
#include "calcore/slab_book.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "suite/recording_rtf.h"
#include "suite/test_support.h"

namespace {

using suite_test::RecordingRtf;
using suite_test::RecordingRtfCalls;

class Setting {
 public:
  explicit Setting(int edition = 2010) : m_edition(G_guifan), m_writers(JssFrameWriters()) {
    G_guifan = edition;
    JS_ERROR_CODE = 0;
    ClearMessageLog();
    m_prev = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
    JssFrameWriters() = CJssFrameWriters{};
    JssFrameWriters().version = [](CRTF* rtf) { return rtf->InsertText("<version>"); };
  }
  ~Setting() {
    SetMessageBoxHandler(m_prev);
    G_guifan = m_edition;
    JssFrameWriters() = m_writers;
    JS_ERROR_CODE = 0;
    ClearMessageLog();
  }

 private:
  int m_edition;
  CJssFrameWriters m_writers;
  MessageBoxHandler m_prev;
};

// The default slab (6 m square, simply supported, C20, 200 mm, HRB400 top and
// bottom) calculated, with d10@150 (523.6 mm2) chosen everywhere and the
// service checks on.
struct Slab {
  CJuXingBanData data;
  CJuXingBanResult result;
  CJuXingBanJiSuan calc;
  Slab() {
    calc.m_pData = &data;
    calc.m_pResult = &result;
    result.m_pData = &data;
    data.m_bCheckService = 1;
    calc.JiSuan();
    auto bars = [](char* t, float& a) {
      std::strcpy(t, "d10@150");
      a = 523.6f;
    };
    bars(result.m_strBarX, result.m_fAsSelX);
    bars(result.m_strBarY, result.m_fAsSelY);
    for (int i = 0; i < 4; ++i) {
      bars(result.m_strBarSupport[i], result.m_fAsSelSupport[i]);
      bars(result.m_strBarFreeStart[i], result.m_fAsSelFreeStart[i]);
      bars(result.m_strBarFreeMid[i], result.m_fAsSelFreeMid[i]);
      bars(result.m_strBarFreeEnd[i], result.m_fAsSelFreeEnd[i]);
    }
    result.m_bBarsOK = 1;
    result.m_bDeflectionDone = 1;
    result.m_bDeflectionValid = 1;
    result.m_fDeflection = 20.0f;
    result.m_fDeflectionSpan = 6000.0f;  // limit 30 mm at C = 200
    result.m_fDeflectionCoef = 0.00406f;
  }
  std::string Brief() {
    RecordingRtf rtf;
    calc.CreateJss(0, &rtf);
    return rtf.text;
  }
  std::string Detail() {
    RecordingRtf rtf;
    calc.CreateJss(1, &rtf);
    return rtf.text;
  }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The text from a marker to the end of its line.
std::string LineOf(const std::string& text, const std::string& marker) {
  const size_t at = text.find(marker);
  if (at == std::string::npos) return "";
  return text.substr(at, text.find('\n', at) - at);
}

TEST(SlabBook, ItemsAreNumberedInTheOrderPrinted) {
  struct Case {
    const char* name;
    int edges[4];  // bottom, right, top, left
    int crack[6];
    const char* deflectionItem;
    std::vector<const char*> present, absent;
  };
  const Case cases[] = {
      {"four supported edges",
       {1, 1, 1, 1},
       {1, 1, 1, 1, 1, 1},
       "(3)挠度结果",
       {"(1)跨中", "(2)四边"},
       {"平行板边", "裂缝控制配筋"}},
      {"bottom edge free",
       {0, 2, 2, 2},
       {1, 1, 1, 1, 1, 1},
       "(4)挠度结果",
       {"(3)平行板边", "下边弯矩", "下边实配"},
       {"上边弯矩", "右边弯矩", "左边弯矩"}},
      {"bottom and top free", {0, 1, 0, 1}, {1, 1, 1, 1, 1, 1}, "(3)挠度结果", {}, {"平行板边", "下边弯矩"}},
      {"bottom and left free", {0, 2, 2, 0}, {1, 1, 1, 1, 1, 1}, "(4)挠度结果", {"下边弯矩", "左边弯矩"}, {"上边弯矩"}},
      {"crack control revised and failed",
       {1, 1, 1, 1},
       {1, 2, 1, -1, 2, 1},
       "(4)挠度结果",
       {"(3)裂缝控制配筋：", "按裂缝控制配筋截面：[水平跨中] [竖向跨中] \n", "裂缝控制配筋失败截面：[下] \n"},
       {"平行板边"}},
  };
  for (const Case& c : cases) {
    Setting s;
    Slab slab;
    std::copy(c.edges, c.edges + 4, slab.data.m_nEdgeSupport);
    std::copy(c.crack, c.crack + 6, slab.calc.m_nCrackState);
    slab.result.m_fCrackSupportMax = 0.12f;
    slab.result.m_fCrackMidMax = 0.2f;
    const std::string book = slab.Brief();
    EXPECT_TRUE(Has(book, c.deflectionItem)) << c.name;
    for (const char* p : c.present) EXPECT_TRUE(Has(book, p)) << c.name << ": " << p;
    for (const char* p : c.absent) EXPECT_FALSE(Has(book, p)) << c.name << ": " << p;
    // The crack items follow the deflection item without a gap.
    const int deflection = c.deflectionItem[1] - '0';
    EXPECT_TRUE(Has(book, "(" + std::to_string(deflection + 1) + ")支座最大裂缝")) << c.name;
    EXPECT_TRUE(Has(book, "(" + std::to_string(deflection + 2) + ")跨中最大裂缝")) << c.name;
  }
  // All four edges free: twelve lines of the free-edge item.
  Setting s;
  Slab slab;
  for (int& e : slab.data.m_nEdgeSupport) e = 0;
  const std::string book = slab.Brief();
  EXPECT_EQ(Count(book, "弯矩: "), 4);
  EXPECT_EQ(Count(book, "配筋: "), 4);
  EXPECT_EQ(Count(book, "实配: "), 4);
}

// The deflection verdict: a deflection equal to its limit does not pass, and
// one that was not computed, or cannot be judged, is never printed as a pass.
TEST(SlabBook, DeflectionVerdicts) {
  struct Case {
    const char* name;
    int done, valid, barsOK, limitC;
    float deflection;
    const char* expected;
  };
  const Case cases[] = {
      {"within the limit", 1, 1, 1, 200, 20.0f, "20.00<f`max~=30.00mm,满足"},
      {"equal to the limit", 1, 1, 1, 200, 30.0f, "30.00>f`max~=30.00mm,不满足"},
      {"over the limit", 1, 1, 1, 200, 35.9f, "35.90>f`max~=30.00mm,不满足"},
      {"bars not selected", 1, 1, 0, 200, 3.0f, "挠度未计算"},
      {"no limit divisor", 1, 1, 1, 0, 3.0f, "挠度未计算"},
  };
  for (const Case& c : cases) {
    Setting s;
    Slab slab;
    slab.result.m_bDeflectionDone = c.done;
    slab.result.m_bDeflectionValid = c.valid;
    slab.result.m_bBarsOK = c.barsOK;
    slab.data.m_nDeflectionLimit = c.limitC;
    slab.result.m_fDeflection = c.deflection;
    const std::string book = slab.Brief();
    const std::string line = LineOf(book, "挠度验算");
    EXPECT_TRUE(Has(line, c.expected)) << c.name << ": " << line;
    if (std::strcmp(c.expected, "挠度未计算") == 0) {
      EXPECT_FALSE(Has(line, "满足")) << c.name;
    }
  }
  // The two ways a deflection is missing keep their own notes, which stand
  // alone: no check line follows them, so nothing there can read as a pass.
  struct Missing {
    int done, valid;
    const char* note;
  };
  const Missing missing[] = {{0, 0, "         无法查出挠度 \n"},
                             {0, 1, "         无法查出挠度 \n"},
                             {1, 0, "         无法找到对应的表格\n"}};
  for (const Missing& m : missing) {
    Setting s;
    Slab slab;
    slab.result.m_bDeflectionDone = m.done;
    slab.result.m_bDeflectionValid = m.valid;
    slab.result.m_fDeflection = 3.0f;
    const std::string book = slab.Brief();
    EXPECT_TRUE(Has(book, m.note)) << m.note;
    EXPECT_FALSE(Has(book, "挠度验算")) << m.note;
    EXPECT_FALSE(Has(book, "3.00<")) << m.note;
  }
}

TEST(SlabBook, OneWaySlabsAndCantilevers) {
  Setting s;
  Slab slab;
  // A cantilever fixed at its bottom edge: the limit is 2L/C of its y span.
  slab.data.m_nEdgeSupport[0] = 2;
  slab.data.m_nEdgeSupport[1] = slab.data.m_nEdgeSupport[2] = slab.data.m_nEdgeSupport[3] = 0;
  slab.data.m_fLy = 1.5f;
  slab.data.m_fLx = 6.0f;
  slab.result.m_fDeflection = 14.0f;
  std::string book = slab.Brief();
  EXPECT_TRUE(Has(book, "按单向板计算")) << book;
  EXPECT_TRUE(Has(LineOf(book, "挠度验算"), "14.00<f`max~=15.00mm,满足(按悬臂[f]=2L/C)"));
  slab.result.m_fDeflection = 15.0f;
  EXPECT_TRUE(Has(LineOf(slab.Brief(), "挠度验算"), "15.00>f`max~=15.00mm,不满足(按悬臂[f]=2L/C)"));
  // A strip between two supports: span over C.
  Slab strip;
  strip.data.m_fLx = 7.0f;
  strip.data.m_fLy = 3.0f;
  strip.result.m_fDeflectionSpan = 3000;
  strip.result.m_fDeflection = 14.0f;
  book = strip.Brief();
  EXPECT_TRUE(Has(book, "单向板按公式法")) << book;
  EXPECT_TRUE(Has(LineOf(book, "挠度验算"), "14.00<f`max~=15.00mm,满足"));
  EXPECT_FALSE(Has(book, "按悬臂"));
  // Fixed at the bottom, hinged sides, free top, long in x: the one-way test
  // frees the sides, so the strip is judged as a cantilever against 2L/C
  // (20 mm, not the span's 10 mm) and the line says so.
  Slab freed;
  const int edges[4] = {2, 1, 0, 1};
  std::copy(edges, edges + 4, freed.data.m_nEdgeSupport);
  freed.data.m_fLx = 6.0f;
  freed.data.m_fLy = 2.0f;
  freed.result.m_fDeflectionSpan = 2000;
  freed.result.m_fDeflection = 12.0f;
  book = freed.Brief();
  ASSERT_TRUE(Has(book, "按单向板计算")) << book;
  EXPECT_EQ(LineOf(book, "挠度验算"), "挠度验算: 12.00<f`max~=20.00mm,满足(按悬臂[f]=2L/C)");
  EXPECT_EQ(std::vector<int>(freed.data.m_nEdgeSupport, freed.data.m_nEdgeSupport + 4), std::vector<int>(edges, edges + 4));
}

// The verdict words carry their colours: green for a pass, the warning
// colour for a failure, the body colour again after each.
class ColourRecorder : public CRTF {
 public:
  int InsertTextV(const char* fmt, va_list args) override {
    CString s;
    s.FormatV(fmt, args);
    calls.emplace_back(s.str(), GetCurColor());
    return 1;
  }
  std::vector<std::pair<std::string, int>> calls;
};

TEST(SlabBook, CrackVerdictsAndTheirColours) {
  struct Case {
    float width;
    const char* line;
    int colour;
  };
  const Case cases[] = {
      {0.2f, "(4)支座最大裂缝: 0.20<[ω`max~]=0.30mm,", 2},
      {0.3f, "(4)支座最大裂缝: 0.30>[ω`max~]=0.30mm,", 6},  // equal to the limit
      {0.5f, "(4)支座最大裂缝: 0.50>[ω`max~]=0.30mm,", 6},
  };
  for (const Case& c : cases) {
    Setting s;
    Slab slab;
    slab.data.m_fCrackLimit = 0.3f;
    slab.result.m_fCrackSupportMax = c.width;
    slab.result.m_fCrackMidMax = 0;  // no line for a zero width
    ColourRecorder rtf;
    slab.calc.CreateJss(0, &rtf);
    size_t at = 0;
    while (at < rtf.calls.size() && !Has(rtf.calls[at].first, c.line)) ++at;
    ASSERT_LT(at + 2, rtf.calls.size()) << c.line;
    EXPECT_EQ(rtf.calls[at + 1].first, c.colour == 2 ? "满足" : "不满足");
    EXPECT_EQ(rtf.calls[at + 1].second, c.colour);
    EXPECT_EQ(rtf.calls[at + 2].second, 1);
    std::string all;
    for (auto& p : rtf.calls) all += p.first;
    EXPECT_FALSE(Has(all, "跨中最大裂缝"));
  }
}

TEST(SlabBook, AreaMarksAndWarnings) {
  Setting s;
  Slab slab;
  slab.result.m_fAsX[1] = 5000.0f;      // 2.50 %: no warning
  slab.result.m_fAsY[1] = 5020.0f;      // 2.51 %
  slab.result.m_fAsSupport[3][0] = -1;  // the left support cannot be designed
  std::strcpy(slab.result.m_strBarSupport[1],
              "\x01"
              "06选筋失败\x01"
              "00");
  std::strcpy(slab.result.m_strBarSupport[0], "--------");
  const std::string book = slab.Brief();
  EXPECT_TRUE(Has(book, "\t   面积 5000(2.50%)\t5020(2.51%)\n"));
  // top, bottom, left, right
  EXPECT_TRUE(Has(book,
                  "\t   面积 400(0.20%)\t400(0.20%)\t\x01"
                  "06!!超筋!!\x01"
                  "00\t400(0.20%)\n"))
      << book;
  EXPECT_TRUE(Has(book,
                  "\t   实配 d10@150(524)\t--------\td10@150(524)\t\x01"
                  "06选筋失败\x01"
                  "00\n"));
  EXPECT_EQ(Count(book, "[注意]"), 1);
  EXPECT_TRUE(Has(book,
                  "\t[注意]:\u3000\x01"
                  "06跨中竖向配筋率偏大5020(2.51%)"));
  EXPECT_FALSE(Has(book, "跨中水平配筋率偏大"));
  EXPECT_FALSE(Has(book, "支座配筋率偏大"));
  // Eighteen entries all find room.
  Slab heavy;
  heavy.result.m_fAsX[1] = heavy.result.m_fAsY[1] = 6000;
  for (int i = 0; i < 4; ++i)
    heavy.result.m_fAsSupport[i][0] = heavy.result.m_fAsFreeStart[i] = heavy.result.m_fAsFreeMid[i] =
        heavy.result.m_fAsFreeEnd[i] = 6000;
  EXPECT_EQ(Count(heavy.Brief(), "6000(3.00%)"), 18 + 6);  // the warnings and the printed columns
}

TEST(SlabBook, ConditionsByEditionAndMethod) {
  {
    Setting s(2008);
    Slab slab;
    const std::pair<int, const char*> grades[] = {{1, "1.35"}, {2, "1.20"}, {3, "1.20"},
                                                  {4, "1.15"}, {5, "1.15"}, {6, "0.00"}};
    for (const auto& [grade, k] : grades) {
      slab.data.m_nHydroGrade = grade;
      EXPECT_TRUE(Has(slab.Brief(), "\t水工建筑物级别: " + std::to_string(grade) + "级（安全系数K=" + k + "）\n"))
          << grade;
    }
    slab.data.m_nHydroGrade = 1;
    EXPECT_TRUE(Has(slab.Detail(), "       水工建筑物级别: 1级（安全系数K=1.35）\n"));
  }
  Setting s;
  Slab slab;
  std::string book = slab.Brief();
  EXPECT_FALSE(Has(book, "水工建筑物级别"));
  EXPECT_TRUE(Has(book, "按弹性板计算: \n1 计算条件\n"));
  EXPECT_TRUE(Has(book, "\t计算板长=6.000m ；计算板宽=6.000m ；板厚=200mm\n"));
  EXPECT_TRUE(Has(book, "板自重荷载设计值=6.00kN/m^2~\n"));
  // design 1.2 x (5 + 5) + 1.4 x 1 = 13.4; the line leaves the self weight out
  EXPECT_TRUE(Has(book, "          均布荷载=7.40kN/m^2~ \n"));
  EXPECT_TRUE(Has(book, "\t支撑条件=\n          四边\t上:简支\t下:简支\t左:简支\t右:简支\n"));
  EXPECT_TRUE(Has(book, "角柱\t左下:无"));
  EXPECT_TRUE(Has(book, "2 计算结果\n"));
  EXPECT_TRUE(Has(book, "       挠度计算方法: 双向板查表。\n"));
  EXPECT_TRUE(Has(book, "<version>"));

  // A plastic slab: cracks on elastic moments, no corner columns, no
  // serviceability block.
  slab.data.m_nCalMethod = 1;
  slab.result.m_fCrackSupportMax = 0.2f;
  book = slab.Brief();
  EXPECT_TRUE(Has(book, "按塑性板计算"));
  EXPECT_TRUE(Has(book, "裂缝计算时弯矩取法: 按弹性计算弯矩。"));
  EXPECT_TRUE(Has(book, "\t系数β=1.00\n"));
  EXPECT_FALSE(Has(book, "角柱"));
  EXPECT_FALSE(Has(book, "挠度"));
  EXPECT_FALSE(Has(book, "最大裂缝"));
}

TEST(SlabBook, FormsAndFailedCalculations) {
  Setting s;
  Slab slab;
  RecordingRtf other;
  EXPECT_EQ(slab.calc.CreateJss(2, &other), 1);
  EXPECT_EQ(other.text, "<version>");
  // A failed calculation: the conditions only, then the version line.
  slab.result.m_bCalcOK = 0;
  RecordingRtf brief;
  EXPECT_EQ(slab.calc.CreateJss_Brief(&brief), 0);
  EXPECT_TRUE(Has(brief.text, "1 计算条件"));
  EXPECT_FALSE(Has(brief.text, "计算结果"));
  RecordingRtf whole;
  EXPECT_EQ(slab.calc.CreateJss(0, &whole), 1);
  EXPECT_EQ(whole.text.substr(whole.text.size() - 9), "<version>");
}

// The drawings: three, a fourth with the service checks.
TEST(SlabBook, EmbedsTheResultDrawings) {
  Setting s;
  suite_test::TempDir dir;
  for (int service : {0, 1}) {
    Slab slab;
    slab.data.m_bCheckService = service;
    CRTF rtf;
    ASSERT_EQ(rtf.Open(dir.File("book.rtf").c_str()), 1);
    slab.calc.CreateJss(0, &rtf);
    EXPECT_EQ(Count(rtf.GetRtfText(), "{\\pict"), service ? 4 : 3);
    rtf.Close();
  }
}

// The detailed book of the default slab under GB 50010-2010, which takes the
// stiffness under the quasi-permanent moment: Mq 17.169 kN.m/m, As 523.6,
// h0 180 give σsq 209.39, ψ = 1.1 − 0.65·1.54/(0.01·209.39) = 0.622,
// Bs = 2e5·523.6·180²/(1.15·0.622 + 0.2 + 6·7.843·0.00291) = 3.225e12 and
// B = Bs/θ = 1.612e12 (θ = 2, no top bars).
TEST(SlabBook, DetailedBookDerivesTheStiffness) {
  Setting s;
  Slab slab;
  slab.data.m_nDeflectionOption = 1;
  const std::string book = slab.Detail();
  EXPECT_TRUE(Has(book, "       计算跨度: L`x~=6.000m\n                 L`y~=6.000m\n\t板厚h=200mm\n"));
  EXPECT_TRUE(Has(book, "          均布荷载q=7.40kN/m^2~ \n"));
  EXPECT_TRUE(Has(book, "E`c~=2.55×10^4~ N/mm^2~\n"));
  EXPECT_TRUE(Has(book, "E`s~=2.00×10^5~ N/mm^2\n"));
  EXPECT_TRUE(Has(book, "挠度计算系数α=0.004060\n"));
  EXPECT_TRUE(std::regex_search(book, std::regex("Mk=174873\\d\\d\\.00N·mm, Mq=171694\\d\\d\\.00N·mm;\n"))) << book;
  EXPECT_TRUE(Has(book, "h=200mm, h`0~=180mm;\n"));
  EXPECT_TRUE(Has(book, "α`E~=E`s~/E`c~=7.843;\n"));
  EXPECT_TRUE(Has(book, "ρ`te~=A`s~/(0.5×b×h)=0.0052,当ρ`te~<0.01时,取ρ`te~=0.01;\n"));
  EXPECT_TRUE(Has(book, "σ`sq~=M`q~/(0.87×A`s~×h`0~)=209.39"));
  EXPECT_TRUE(Has(book, "ψ=1.1-0.65×f`tk~/(ρ`te~×σ`sq~)=0.622;\n"));
  EXPECT_TRUE(Has(book, "θ=2.0-0.4×(ρ`'~/ρ))=2.0-0.4×(0.000/0.003)=2.000;\n"));
  EXPECT_TRUE(Has(book, "=3.225×10^12~N·mm^2~;\n")) << book;
  EXPECT_TRUE(Has(book, "=1.612×10^12~N·mm^2~;\n"));
  EXPECT_TRUE(Has(book, "         =20.000 mm\n"));

  RecordingRtfCalls calls;
  slab.calc.CreateJss(1, &calls);
  std::vector<std::string> formulas;
  for (const std::string& c : calls.calls)
    if (c.rfind("F:", 0) == 0) formulas.push_back(c.substr(2));
  ASSERT_EQ(formulas.size(), 4u);
  EXPECT_EQ(formulas[0].substr(0, 14), "B`s=E`s*A`s*ma");
  EXPECT_EQ(formulas[1], "    =(200000**524**180^2)/(1.15**0.622+0.2+(6**7.843**0.003)/(1`+3.5**0.0))");
  EXPECT_EQ(formulas[2], "B=B`s/greek(q)");
  EXPECT_EQ(formulas[3], "f=greek(a)*(q*mark(l, x, 4)/B)\n");  // lx = ly: the x span
}

// The 2002 edition keeps the standard moment and B = Mk·Bs/(Mq(θ−1) + Mk):
// σsk 213.27, ψ 0.631, Bs 3.194e12, B = 17.487·3.194e12/(17.169 + 17.487).
TEST(SlabBook, DetailedBookDerivesThe2002Stiffness) {
  Setting s(2002);
  Slab slab;
  slab.data.m_nDeflectionOption = 1;
  const std::string book = slab.Detail();
  EXPECT_TRUE(Has(book, "σ`sk~=M`k~/(0.87×A`s~×h`0~)=213.27")) << book;
  EXPECT_TRUE(Has(book, "ψ=1.1-0.65×f`tk~/(ρ`te~×σ`sk~)=0.631;\n"));
  EXPECT_TRUE(Has(book, "=3.194×10^12~N·mm^2~;\n"));
  EXPECT_TRUE(Has(book, "=1.612×10^12~N·mm^2~;\n"));
  RecordingRtfCalls calls;
  slab.calc.CreateJss(1, &calls);
  bool mkForm = false;
  for (const std::string& c : calls.calls) mkForm = mkForm || c == "F:B=(M`k/(M`q*(greek(q)-1)+M`k)*B`s";
  EXPECT_TRUE(mkForm);
}

// The derivation recomputes moments under the other load cases; what the
// calculation left (the design moments, the standard-case moments the crack
// check reads) is the same after the book.
TEST(SlabBook, DetailedBookLeavesTheCalculation) {
  Setting s;
  Slab slab;
  slab.data.m_nEdgeSupport[0] = 0;  // a free edge, so that free-edge moments exist
  slab.calc.JiSuan();
  slab.data.m_nDeflectionOption = 1;
  const CJuXingBanResult before = slab.result;
  const CBoxBanData model = slab.data.m_JsModel;
  float freeMid[4];
  std::copy(slab.calc.m_fFreeEdgeMidMoment, slab.calc.m_fFreeEdgeMidMoment + 4, freeMid);
  slab.Detail();
  EXPECT_EQ(slab.data.m_nLoadCase, 0);
  EXPECT_FLOAT_EQ(slab.data.m_JsModel.m_fMx, model.m_fMx);
  EXPECT_FLOAT_EQ(slab.data.m_JsModel.m_fMy, model.m_fMy);
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(slab.data.m_JsModel.m_fMFreeEdge[k][1], model.m_fMFreeEdge[k][1]) << k;
    EXPECT_FLOAT_EQ(slab.calc.m_fFreeEdgeMidMoment[k], freeMid[k]) << k;
    EXPECT_FLOAT_EQ(slab.result.m_fMSupport[k], before.m_fMSupport[k]) << k;
  }
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(slab.result.m_fMStandard[k], before.m_fMStandard[k]) << k;
  EXPECT_FLOAT_EQ(slab.result.m_fMx, before.m_fMx);
}

// The hydraulic codes' short-term stiffness depends on the section alone: a
// slab without bars or without load still has it, and the long-term one
// follows from it where its moments give a ratio.
TEST(SlabBook, HydraulicStiffnessNeedsNoMomentNorBars) {
  struct Case {
    int edition;
    bool noBars, noLoad;
    float bs;  // ×10^12 N·mm²
    bool bZero;
  };
  // Bs of the default bars 4.668; without bars 0.025·Ec·b·h0³.
  const Case cases[] = {{2008, false, true, 4.668f, false}, {2008, true, false, 0, false},
                        {96, false, true, 4.668f, true},    {96, true, false, 0, true}};
  for (const Case& c : cases) {
    Setting s(c.edition);
    Slab slab;
    slab.data.m_nDeflectionOption = 1;
    if (c.noBars) slab.result.m_fAsSelX = slab.result.m_fAsSelY = 0;
    if (c.noLoad) {
      slab.data.m_fDeadLoad = slab.data.m_fLiveLoad = 0;
      slab.data.m_bSelfWeight = 0;
    }
    const std::string book = slab.Detail();
    if (c.noLoad) {
      EXPECT_TRUE(Has(book, "Mk=0N·mm;\n")) << c.edition;
    }
    const std::regex value("=([0-9.]+)(×10\\^(\\d+)~)?N·mm\\^2~;");
    std::vector<double> values;
    for (std::sregex_iterator it(book.begin(), book.end(), value), end; it != end; ++it)
      values.push_back(std::stod((*it)[1].str()) * ((*it)[3].matched ? std::pow(10.0, std::stoi((*it)[3].str())) : 1.0));
    ASSERT_EQ(values.size(), 2u) << c.edition << book;
    const double h0 = slab.data.m_fThick - slab.data.m_fAsBottom;
    const double expected = c.noBars ? 0.025 * 25500.0 * 1000 * h0 * h0 * h0 : c.bs * 1e12;
    EXPECT_NEAR(values[0], expected, expected * 2e-4) << c.edition << (c.noBars ? " no bars" : " no load");
    EXPECT_NEAR(values[1], c.bZero ? 0.0 : 0.65 * values[0], values[0] * 2e-4) << c.edition;
  }
}

TEST(SlabBook, DetailedBookOtherStiffnesses) {
  {
    // The 2008 hydraulic code: B = 0.65 Bs.
    Setting s(2008);
    Slab slab;
    slab.data.m_nDeflectionOption = 1;
    RecordingRtfCalls calls;
    slab.calc.CreateJss(1, &calls);
    std::string text;
    bool formula = false;
    for (const std::string& c : calls.calls) {
      text += c.substr(2);
      formula = formula || c == "F:B=0.65*B`s";
    }
    EXPECT_TRUE(formula);
    const std::regex value("=([0-9.]+)×10\\^12~N·mm\\^2~;");
    std::vector<float> values;
    for (std::sregex_iterator it(text.begin(), text.end(), value), end; it != end; ++it)
      values.push_back(std::stof((*it)[1].str()));
    ASSERT_EQ(values.size(), 2u) << text;
    EXPECT_NEAR(values[0], 4.668f, 0.01f);
    EXPECT_NEAR(values[1], 0.65f * values[0], 0.0011f);
  }
  // Option 0: the plate stiffness Bc = Ec h^3 / 12(1 - mu^2).
  Setting s;
  Slab slab;
  slab.data.m_nDeflectionOption = 0;
  slab.data.m_fLy = slab.data.m_fAxisLy = 4.0f;  // lx > ly: the y span
  const std::string book = slab.Detail();
  EXPECT_TRUE(std::regex_search(book, std::regex("         =177083\\d{5}N/mm\\^2~\n"))) << book;
  EXPECT_FALSE(Has(book, "Mk="));
  RecordingRtfCalls calls;
  slab.calc.CreateJss(1, &calls);
  std::vector<std::string> formulas;
  for (const std::string& c : calls.calls)
    if (c.rfind("F:", 0) == 0) formulas.push_back(c.substr(2));
  ASSERT_EQ(formulas.size(), 3u);
  EXPECT_EQ(formulas[1], "    =(25500**200^3)/(12**(1-0.20^2)");
  EXPECT_EQ(formulas[2], "f=greek(a)*(q*mark(l, y, 4)/B`c)\n");
  // A one-way slab shows no formula.
  slab.data.m_fLy = slab.data.m_fAxisLy = 2.5f;
  RecordingRtfCalls oneWay;
  slab.calc.CreateJss(1, &oneWay);
  for (const std::string& c : oneWay.calls) EXPECT_NE(c.rfind("F:", 0), 0u) << c;
}

TEST(SlabBook, TimeText) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 2;
  EXPECT_EQ(FormatTimeString(t).str(), "2026-03-07 09:05:02");
  t.tm_mon = 11, t.tm_mday = 31, t.tm_hour = 23, t.tm_min = 59, t.tm_sec = 10;
  EXPECT_EQ(FormatTimeString(t).str(), "2026-12-31 23:59:10");
  EXPECT_TRUE(std::regex_match(GetTimeString().str(), std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")));
}

}  // namespace

namespace {

// The book of a slab as the calculation leaves it: the default slab with its
// bars chosen and the service checks run. Its long-term stiffness gives a
// deflection over span/200, and the book says so as the result does.
TEST(SlabBook, BookOfACalculatedSlab) {
  Setting s;
  CJuXingBanData data;
  CJuXingBanResult result;
  CJuXingBanJiSuan calc;
  calc.m_pData = &data;
  calc.m_pResult = &result;
  result.m_pData = &data;
  data.m_bCheckService = 1;
  ASSERT_EQ(calc.JiSuan(), 1);
  float limit = 0;
  const int verdict = calc.DeflectionVerdict(limit);
  ASSERT_EQ(verdict, 0) << result.m_fDeflection << " / " << limit;
  EXPECT_EQ(result.m_nDeflectionVerdict, verdict);
  RecordingRtf rtf;
  calc.CreateJss(0, &rtf);
  const std::string line = LineOf(rtf.text, "挠度验算");
  EXPECT_TRUE(Has(line, ">f`max~=30.00mm,不满足")) << line;
  EXPECT_TRUE(Has(rtf.text, "(3)挠度结果(按双向板计算)"));
  EXPECT_TRUE(Has(rtf.text, "\t   实配 " + std::string(result.m_strBarX)));
  EXPECT_TRUE(Has(rtf.text, "<version>"));
}

}  // namespace

namespace {

// ψ outside 0.2 … 1.0 is printed as computed with its note, and the numeric
// formula carries the limited value; the power of ten follows Bs.
TEST(SlabBook, StiffnessDerivationLimitsPsi) {
  struct Case {
    const char* name;
    float As, dead, live;
    const char* note;
    const char* psiInFormula;
  };
  const Case cases[] = {
      {"few bars: psi above 1", 100, 5, 1, "当ψ大于1.0时,取ψ=1.0;\n", "1.15**1.000+"},
      {"self weight only: psi below 0.2", 1200, 0, 0, "当ψ小于0.2时,取ψ=0.2;\n", "1.15**0.200+"},
  };
  for (const Case& c : cases) {
    Setting s;
    Slab slab;
    slab.data.m_fDeadLoad = c.dead;
    slab.data.m_fLiveLoad = c.live;
    slab.result.m_fAsSelX = slab.result.m_fAsSelY = c.As;
    slab.data.m_nDeflectionOption = 1;
    RecordingRtfCalls calls;
    slab.calc.CreateJss(1, &calls);
    std::string text, numeric;
    for (const std::string& call : calls.calls) {
      text += call.substr(2);
      if (call.rfind("F:    =(", 0) == 0) numeric = call;
    }
    EXPECT_TRUE(Has(text, c.note)) << c.name << text;
    EXPECT_TRUE(Has(numeric, c.psiInFormula)) << c.name << numeric;
    if (c.As < 500) {
      // Bs = 2e5 x 100 x 180^2 / (1.15 + 0.2 + 6 x 7.843 x 0.000556) = 4.71e11.
      EXPECT_TRUE(std::regex_search(text, std::regex("=4\\.7[01]\\d×10\\^11~N·mm\\^2~;"))) << text;
    }
  }
}

}  // namespace

namespace {

// The 1996 hydraulic code: the long-term stiffness of its own formula, shown
// with the power of ten of Bs.
TEST(SlabBook, DetailedBookUnderTheOlderHydraulicCode) {
  Setting s(96);
  Slab slab;
  slab.data.m_nDeflectionOption = 1;
  RecordingRtfCalls calls;
  slab.calc.CreateJss(1, &calls);
  std::string text;
  bool formula = false;
  for (const std::string& c : calls.calls) {
    text += c.substr(2);
    formula = formula || c == "F:B=(M`s/(M`l*(greek(q)-1)+M`s)*B`s";
  }
  EXPECT_TRUE(formula) << text;
  const std::regex value("=([0-9.]+)×10\\^(\\d+)~N·mm\\^2~;");
  std::vector<std::pair<float, int>> values;
  for (std::sregex_iterator it(text.begin(), text.end(), value), end; it != end; ++it)
    values.emplace_back(std::stof((*it)[1].str()), std::stoi((*it)[2].str()));
  ASSERT_EQ(values.size(), 2u) << text;
  EXPECT_EQ(values[0].second, values[1].second);
  EXPECT_GT(values[1].first, 0.0f);
  EXPECT_LT(values[1].first, values[0].first);  // the long-term stiffness is the smaller
}

}  // namespace

namespace {

// The design loads of the conditions: a local load over its extents, a
// triangular one, and a concentrated load as the force it is.
TEST(SlabBook, DesignLoadLines) {
  Setting s;
  Slab slab;
  slab.data.m_fLocalDead = 2, slab.data.m_fLocalLive = 1;
  slab.data.m_fLocalLoadAx = 0.8f, slab.data.m_fLocalLoadAy = 1.2f;
  slab.data.m_fTriangleDead = 3;
  slab.data.m_fPointDead = 5;
  const std::string book = slab.Brief();
  EXPECT_TRUE(Has(book, "          局部荷载:  ax=0.80   ay=1.20  q=3.80kN/m^2~ \n")) << book;
  EXPECT_TRUE(Has(book, "          三角形荷载=3.60kN/m^2~ \n"));
  EXPECT_TRUE(Has(book, "          集中荷载=6.00kN \n"));
  EXPECT_EQ(slab.data.m_nLoadCase, 0);
}

}  // namespace
