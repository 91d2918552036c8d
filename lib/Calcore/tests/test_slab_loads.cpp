// Load table sums, load cases and one-way spans of the rectangular slab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcore/JuXingBanData.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

// Records message boxes and the message log for one test.
class Boxes {
 public:
  // The handler captures this object, so it must not outlive it. Answering IDOK lets the code
  // under test go on without a user, and emptying the log keeps entries from earlier tests out of
  // the checks.
  Boxes() {
    m_prev = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.push_back(text.str());
      return IDOK;
    });
    ClearMessageLog();
  }
  // Puts back the earlier handler before the captured object is gone, and resets the global error
  // code so that an error raised here cannot reach the next test.
  ~Boxes() {
    SetMessageBoxHandler(m_prev);
    ClearMessageLog();
    JS_ERROR_CODE = 0;
  }
  std::vector<std::string> texts;

 private:
  MessageBoxHandler m_prev;
};

// Appends at the next free index, so the first call fills row 0, whose patch the local loads take.
// In the sums below, nature 0 is dead load (design factor 1.2) and nature 1 live load (1.4).
void AddRow(CJuXingBanData& d, int kind, int nature, float value, float ax, float ay) {
  const int i = d.m_nLoadCount++;
  d.m_nLoadKind[i] = kind;
  d.m_nLoadNature[i] = nature;
  d.m_fLoadValue[i] = value;
  d.m_fLoadAx[i] = ax;
  d.m_fLoadAy[i] = ay;
}

TEST(SlabLoads, CasesOfTheDefaultSlab) {
  Boxes boxes;
  CJuXingBanData d;
  d.StaticLoad();
  EXPECT_FLOAT_EQ(d.m_fUniformLoad, 7.4f);  // design value without self weight
  struct Case {
    int c;
    float uniform;
  };
  // With dead load 5, live load 1 and self weight 25 × 0.2 = 5: design 1.2 × 10 + 1.4 × 1 = 13.4,
  // standard 10 + 1 = 11, quasi-permanent 10 + 0.8 × 1 = 10.8.
  for (const Case& c : {Case{0, 13.4f}, Case{-1, 11.0f}, Case{-2, 10.8f}}) {
    d.SetLoadCase(c.c);
    EXPECT_NEAR(d.m_fUniformLoad, c.uniform, 1e-5f) << c.c;
    EXPECT_EQ(d.m_nLoadCase, c.c);
  }
  d.m_bSelfWeight = 0;
  d.SetLoadCase(0);
  EXPECT_NEAR(d.m_fUniformLoad, 7.4f, 1e-5f);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST(SlabLoads, LocalRowsOnAHingedSlab) {
  struct Case {
    const char* name;
    int c;
    float psiQ;
    float local;
  };
  // Only the quasi-permanent case uses psiQ: 3 + 0.5 × 2 = 4. The other two give 6.4 and 5
  // whatever its value.
  const Case cases[] = {{"design", 0, 0.8f, 3 * 1.2f + 2 * 1.4f},
                        {"standard", -1, 0.8f, 5.0f},
                        {"quasi-permanent", -2, 0.5f, 4.0f}};
  for (const Case& c : cases) {
    Boxes boxes;
    CJuXingBanData d;
    d.m_fPsiQ = c.psiQ;
    AddRow(d, 1, 0, 3.0f, 1.0f, 1.0f);
    AddRow(d, 1, 1, 2.0f, 1.0f, 1.2f);
    d.StaticLoad();
    d.SetLoadCase(c.c);
    EXPECT_NEAR(d.m_fLocalLoad, c.local, 1e-5f) << c.name;
    EXPECT_EQ(d.m_bHasLocalLoad, 1) << c.name;
    EXPECT_TRUE(boxes.texts.empty()) << c.name;  // ay differs by only 0.2
  }
  // No load case is set here: StaticLoad alone already leaves the design sum, 7.6, and the patch
  // of the first row, not the 1.2 of the second.
  Boxes boxes;
  CJuXingBanData d;
  AddRow(d, 1, 0, 4.0f, 1.0f, 1.0f);
  AddRow(d, 1, 1, 2.0f, 1.0f, 1.2f);
  d.StaticLoad();
  EXPECT_NEAR(d.m_fLocalLoad, 4 * 1.2f + 2 * 1.4f, 1e-5f);
  EXPECT_FLOAT_EQ(d.m_fLocalLoadAx, 1.0f);
  EXPECT_FLOAT_EQ(d.m_fLocalLoadAy, 1.0f);
}

// A row placed unlike the first is told once and summed as typed: the local
// loads act over the first row's patch.
TEST(SlabLoads, UnlikeLocalRowsAreToldAndSummedAsTyped) {
  struct Case {
    float ax2, ay2;
    size_t boxes;
  };
  // A side that differs by 0.5 is still accepted silently, one that differs by 0.6 is told. The 0
  // x 0 row is told as well, yet its 2.0 still counts in the sum.
  for (const Case& c : {Case{1.0f, 1.6f, 1u}, Case{1.6f, 1.0f, 1u}, Case{1.5f, 1.5f, 0u}, Case{0.0f, 0.0f, 1u}}) {
    Boxes boxes;
    CJuXingBanData d;
    AddRow(d, 1, 0, 4.0f, 1.0f, 1.0f);
    AddRow(d, 1, 1, 2.0f, c.ax2, c.ay2);
    d.StaticLoad();
    EXPECT_EQ(boxes.texts.size(), c.boxes) << c.ax2 << "x" << c.ay2;
    if (!boxes.texts.empty()) {
      EXPECT_EQ(boxes.texts[0], "局部布置荷载的分布位置不一致");
    }
    EXPECT_NEAR(d.m_fLocalLoad, 2 * 1.4f + 4 * 1.2f, 1e-5f) << c.ax2 << "x" << c.ay2;  // 7.60
    EXPECT_FLOAT_EQ(d.m_fLocalLive, 2.0f);
    EXPECT_FLOAT_EQ(d.m_fLocalLoadAx, 1.0f);
    EXPECT_FLOAT_EQ(d.m_fLocalLoadAy, 1.0f);
  }
}

TEST(SlabLoads, RowsASlabCannotTakeAreLeftOut) {
  Boxes boxes;
  CJuXingBanData d;
  // One fixed edge among hinged ones: the kind 1 row is dropped without a message, while the kind
  // 0 row still arrives as triangular load.
  d.m_nEdgeSupport[1] = 2;  // mixed supports
  AddRow(d, 1, 0, 4.0f, 1.0f, 1.0f);
  AddRow(d, 0, 1, 3.0f, 0.0f, 0.0f);
  d.StaticLoad();
  EXPECT_FLOAT_EQ(d.m_fLocalDead, 0.0f);
  EXPECT_FLOAT_EQ(d.m_fPointDead, 0.0f);
  EXPECT_FLOAT_EQ(d.m_fTriangleLive, 3.0f);
  EXPECT_TRUE(MessageLog().empty());
  EXPECT_TRUE(boxes.texts.empty());
  // Fixed on all four: the same row is a concentrated load.
  CJuXingBanData f;
  for (int& e : f.m_nEdgeSupport) e = 2;
  AddRow(f, 1, 1, 6.0f, 0.0f, 0.0f);
  f.StaticLoad();
  EXPECT_NEAR(f.m_fPointLoad, 6 * 1.4f, 1e-5f);
  EXPECT_EQ(f.m_bHasPointLoad, 1);
  EXPECT_TRUE(MessageLog().empty());
}

TEST(SlabLoads, UnknownCasesChangeNothingAndIgnoredLoads) {
  Boxes boxes;
  CJuXingBanData d;
  d.SetLoadCase(-1);
  const float before = d.m_fUniformLoad;
  // Cases 1 and 7 each raise their own box, and the uniform load of case -1 must survive both.
  d.SetLoadCase(1);
  d.SetLoadCase(7);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"恒载", "未知工况号"}));
  EXPECT_FLOAT_EQ(d.m_fUniformLoad, before);
  EXPECT_EQ(d.m_nLoadCase, 7);  // the case is taken, its loads are not
  d.m_fLocalDead = d.m_fTriangleDead = d.m_fPointDead = 2.0f;
  // With this data source the three extra loads come out as 0 although their dead parts are 2, but
  // the local load flag still reads 1.
  d.m_nDataSource = 1000;
  d.SetLoadCase(0);
  EXPECT_EQ(d.m_fLocalLoad + d.m_fTriangleLoad + d.m_fPointLoad, 0.0f);
  EXPECT_EQ(d.m_bHasLocalLoad, 1);
}

TEST(SlabLoads, OneWaySpanRules) {
  struct Rule {
    int rule, method;
    float a, b, Lo;
    float span;
    const char* text;
  };
  const Rule rules[] = {
      {0, 0, 200, 200, 6, 6.0f, "L＝Lo"},
      {1, 0, 200, 200, 6, 6.2f, "L＝Lo＋0.5×(a＋b)"},
      {1, 0, 800, 800, 6, 6.6f, "L＝1.1×Lo"},
      {3, 0, 200, 200, 6, 6.2f, "L＝Lo＋0.5×(h＋b), h为板厚"},
      {3, 0, 300, 200, 6, 6.25f, "L＝Lo＋0.5×(h＋a), h为板厚"},
      {3, 0, 800, 800, 6, 6.4f, "L＝1.05×Lo＋0.5×h, h为板厚"},
      {4, 1, 200, 200, 6, 6.1f, "L＝Lo＋0.5×h, h为板厚"},
      {4, 0, 200, 400, 6, 6.3f, "L＝Lo＋0.5×(h＋b), h为板厚"},
  };
  // Widths are in mm, the clear span in m, and the slab is 0.2 m thick. A cap wins when smaller:
  // rule 1 with 800 supports gives min(6 + 0.8, 1.1 × 6) = 6.6, rule 3 gives min(6.5, 6.3 + 0.1) =
  // 6.4. With unequal widths the wider support counts, as in 6 + 0.5 × (0.2 + 0.3) = 6.25.
  for (const Rule& r : rules) {
    CJuXingBanData d;
    d.m_nSpanRule = r.rule;
    d.m_nCalMethod = r.method;
    d.m_fSupportWidthA = r.a;
    d.m_fSupportWidthB = r.b;
    d.m_fClearSpan = r.Lo;
    CString text;
    EXPECT_NEAR(d.GetDetailSpan(text), r.span, 1e-5f) << r.rule << " " << r.a;
    EXPECT_EQ(text.str(), r.text) << r.rule << " " << r.a;
  }
  CJuXingBanData d;
  d.m_nSpanRule = 9;
  // The preset text shows that an unknown rule returns 0 and leaves the caller's string alone.
  CString text("kept");
  EXPECT_EQ(d.GetDetailSpan(text), 0.0f);
  EXPECT_EQ(text.str(), "kept");
}

TEST(SlabLoads, ModelsTakeTheDocument) {
  CJuXingBanData d;
  d.m_fLx = 4.5f;
  d.m_fThick = 150.7f;
  d.m_fAsBottom = 25.9f;
  d.m_fBeamSize[0][1] = 300;
  d.m_nEdgeSupport[2] = 0;
  d.m_fUniformLoad = 9.5f;
  d.DataToJs();
  EXPECT_FLOAT_EQ(d.m_JsModel.m_fLx, 4.5f);
  // Thickness and bar distance are cut to whole numbers, not rounded: 150.7 becomes 150 and 25.9
  // becomes 25.
  EXPECT_EQ(d.m_JsModel.m_nThick, 150);
  EXPECT_EQ(d.m_JsModel.m_nAsBottom, 25);
  EXPECT_FLOAT_EQ(d.m_JsModel.m_fBeamSize[0], 300);
  EXPECT_EQ(d.m_JsModel.m_nEdgeSupport[2], 0);
  EXPECT_FLOAT_EQ(d.m_JsModel.m_fUniformLoad, 9.5f);
  // The sketch shows design loads with self weight and the beams or columns outside.
  d.m_fColumnSize[2][3] = 450;
  d.DataToDraw(0, 0);
  // The sketch load is built anew from the dead and live loads, so the 9.5 set above does not
  // appear. Self weight takes the uncut 150.7 mm: 1.4 + 6 + 4.521 = 11.921.
  EXPECT_NEAR(d.m_DrawModel.m_fUniformLoad, 1.4f + 6.0f + 1.2f * 25 * 0.1507f, 1e-4f);
  EXPECT_FLOAT_EQ(d.m_DrawModel.m_fBeamSize[0], 300);
  EXPECT_FLOAT_EQ(d.m_DrawModel.m_fBeamSize[5], 450);
  EXPECT_FLOAT_EQ(d.m_DrawModel.m_fBeamSize[3], 200);
}

}  // namespace
