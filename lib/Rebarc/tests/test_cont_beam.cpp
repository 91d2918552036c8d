// The continuous beam: data file, analysis against classical results, the
// calculation with its book and sketch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "rebarc/BeamGX.h"
#include "rebarc/ContBeam.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

// Records the message boxes and answers them.
struct Boxes {
  Boxes() {
    old = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.push_back(text.GetString());
      return IDOK;
    });
  }
  ~Boxes() { SetMessageBoxHandler(old); }
  MessageBoxHandler old;
  std::vector<std::string> texts;
};

Box_LXL_STRUCT Beam(std::vector<float> lengths, int left, int right) {
  Box_LXL_STRUCT m;
  m.nSpanNum = static_cast<int>(lengths.size());
  m.nLeftSupport = left;
  m.nRightSupport = right;
  for (size_t k = 0; k < lengths.size(); ++k) m.Span[k].fLength = lengths[k];
  return m;
}

void AddLoad(Box_LXL_STRUCT& m, int span, int type, float v1, float a = 0, float v2 = 0, float b = 0, int nCase = 1) {
  LXL_SPAN& s = m.Span[span];
  LXL_LOAD& l = s.Load[s.nLoadNum++];
  l.nType = type;
  l.nCase = nCase;
  l.fV1 = v1;
  l.fV2 = v2;
  l.fA = a;
  l.fB = b;
}

void UniformEverywhere(Box_LXL_STRUCT& m, float q) {
  for (int k = 0; k < m.nSpanNum; ++k) AddLoad(m, k, 3, q);
}

// ---- data file -------------------------------------------------------------

TEST(ContBeamFile, DefaultModelWritesTheKnownLinesAndReadsBack) {
  TempDir dir("rebarc_beam");
  const std::string path = dir.File("beam.dat");
  Box_LXL_STRUCT m;
  ASSERT_EQ(m.SaveData(path.c_str()), 1);
  const std::string expected =
      "5,1,1,1\n0,20,35,2,1,200,1.000000,1.000000,0,15.000000,0.800000,0\n"
      "6.000000,200,500,0,1\n6.000000,200,500,0,1\n6.000000,200,500,0,1\n6.000000,200,500,0,1\n"
      "6.000000,200,500,0,1\n";
  EXPECT_EQ(ReadFile(path), expected);

  Box_LXL_STRUCT other = Beam({3, 4}, 2, 0);
  other.nConcrete = 30;
  other.fExtra2 = 5;
  ASSERT_EQ(other.LoadData(path.c_str()), 1);
  EXPECT_EQ(other.nSpanNum, 5);
  EXPECT_EQ(other.nLeftSupport, 1);
  EXPECT_EQ(other.nRightSupport, 1);
  EXPECT_EQ(other.nConcrete, 20);
  EXPECT_FLOAT_EQ(other.fExtra2, 0.8f);
  for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(other.Span[k].fLength, 6.0f);
}

TEST(ContBeamFile, LoadsKeepTheirValuesAndCopiesAreIndependent) {
  TempDir dir("rebarc_beam");
  const std::string path = dir.File("loads.dat");
  Box_LXL_STRUCT m = Beam({6, 4.5f}, 2, 1);
  AddLoad(m, 0, 6, 12.345678f, 0.25f, 33.5f, 2.125f);
  AddLoad(m, 1, 1, 80, 1.5f, 7, 9, 2);  // unused values of a force are kept too
  m.nSeismicAdjust = 1;
  ASSERT_EQ(m.SaveData(path.c_str()), 1);
  Box_LXL_STRUCT r;
  ASSERT_EQ(r.LoadData(path.c_str()), 1);
  EXPECT_EQ(r.nSeismicAdjust, 1);
  ASSERT_EQ(r.Span[0].nLoadNum, 1);
  EXPECT_NEAR(r.Span[0].Load[0].fV1, 12.345678f, 1e-6);
  EXPECT_FLOAT_EQ(r.Span[0].Load[0].fV2, 33.5f);
  EXPECT_FLOAT_EQ(r.Span[0].Load[0].fA, 0.25f);
  EXPECT_FLOAT_EQ(r.Span[0].Load[0].fB, 2.125f);
  EXPECT_EQ(r.Span[1].Load[0].nCase, 2);
  EXPECT_FLOAT_EQ(r.Span[1].Load[0].fV2, 7);
  EXPECT_FLOAT_EQ(r.Span[1].Load[0].fB, 9);

  Box_LXL_STRUCT copy = r;
  copy.Span[0].Load[0].fV1 = 1;
  EXPECT_NEAR(r.Span[0].Load[0].fV1, 12.345678f, 1e-6);
}

TEST(ContBeamFile, SpanCountsBeyondTheArrays) {
  TempDir dir("rebarc_beam");
  const std::string path = dir.File("many.dat");
  Box_LXL_STRUCT m;
  m.nSpanNum = 35;
  ASSERT_EQ(m.SaveData(path.c_str()), 1);
  EXPECT_EQ(m.nSpanNum, 30);
  const std::string text = ReadFile(path);
  EXPECT_EQ(text.rfind("35,1,1,1\n", 0), 0u);
  Box_LXL_STRUCT r;
  ASSERT_EQ(r.LoadData(path.c_str()), 1);
  EXPECT_EQ(r.nSpanNum, 30);
  // A head line of 40 spans over 30 span groups reads 30.
  std::string forty = text;
  forty.replace(0, 2, "40");
  WriteFile(path, forty);
  Box_LXL_STRUCT f;
  ASSERT_EQ(f.LoadData(path.c_str()), 1);
  EXPECT_EQ(f.nSpanNum, 30);
}

TEST(ContBeamFile, TooManyLoadsAreRefusedAndTheBeamIsKept) {
  TempDir dir("rebarc_beam");
  const std::string path = dir.File("bad.dat");
  std::string text = "2,1,1,1\n0,20,35,2,1,200,1.000000,1.000000,0,15.000000,0.800000,0\n6.000000,200,500,25,1\n";
  for (int i = 0; i < 25; ++i) text += "1,3,10.000000,0.000000,0.000000,0.000000\n";
  text += "6.000000,200,500,0,1\n";
  WriteFile(path, text);
  Boxes boxes;
  Box_LXL_STRUCT held = Beam({4, 5, 6}, 2, 2);
  held.nConcrete = 40;
  EXPECT_EQ(held.LoadData(path.c_str()), 0);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("第3行"), std::string::npos) << boxes.texts[0];
  EXPECT_NE(boxes.texts[0].find("超过"), std::string::npos) << boxes.texts[0];
  EXPECT_EQ(held.nSpanNum, 3);
  EXPECT_EQ(held.nConcrete, 40);
  EXPECT_FLOAT_EQ(held.Span[0].fLength, 4);
  // A truncated file is refused the same way; a missing one gives 0 quietly.
  WriteFile(path, "2,1,1,1\n");
  EXPECT_EQ(held.LoadData(path.c_str()), 0);
  EXPECT_EQ(held.nSpanNum, 3);
  EXPECT_EQ(held.LoadData(dir.File("none.dat").c_str()), 0);
}

// ---- analysis --------------------------------------------------------------

struct Classical {
  const char* name;
  std::vector<float> lengths;
  int left, right;
  float q;                        // uniform load on every span, kN/m
  float P, Pa;                    // a force on span 1 at Pa (0 for none)
  std::vector<float> reactions;   // kN
  std::vector<float> endMoments;  // M at the right end of each span, kN*m
};

// Hand results: three-moment equation 2 M_B (L1 + L2) = -q (L1^3 + L2^3)/4 for
// two spans, M_B = M_C = -q L^2/10 for three equal spans, and for the force P
// at mid-span of span 1 of two equal spans M_B = -P a b (L + a)/(4 L^2).
const Classical kClassical[] = {
    {"one hinged span, q 10", {6}, 1, 1, 10, 0, 0, {30, 30}, {0}},
    {"two equal spans, q 10", {6, 6}, 1, 1, 10, 0, 0, {22.5f, 75, 22.5f}, {-45, 0}},
    {"three equal spans, q 10", {6, 6, 6}, 1, 1, 10, 0, 0, {24, 66, 66, 24}, {-36, -36, 0}},
    {"spans 4 and 6, q 10", {4, 6}, 1, 1, 10, 0, 0, {11.25f, 64.5833f, 24.1667f}, {-35, 0}},
    {"two spans, P 100 at mid span 1", {6, 6}, 1, 1, 0, 100, 3, {40.625f, 68.75f, -9.375f}, {-56.25f, 0}},
    {"fixed and hinged, q 10", {6}, 2, 1, 10, 0, 0, {37.5f, 22.5f}, {0}},
    {"cantilever, q 10", {6}, 2, 0, 10, 0, 0, {60, 0}, {0}},
};

TEST(ContBeamAnalysis, ClassicalResults) {
  Edition ed(2010);
  for (const Classical& c : kClassical) {
    Box_LXL_STRUCT m = Beam(c.lengths, c.left, c.right);
    if (c.q != 0) UniformEverywhere(m, c.q);
    if (c.P != 0) AddLoad(m, 0, 1, c.P, c.Pa);
    std::vector<float> reactions(m.nSpanNum + 1, -999);
    ASSERT_EQ(BOX_JS_LXL(&m, reactions.data(), nullptr, nullptr), 1) << c.name;
    for (size_t i = 0; i < c.reactions.size(); ++i)
      EXPECT_NEAR(reactions[i], c.reactions[i], 2e-3f * std::max(1.0f, std::fabs(c.reactions[i]))) << c.name << " support " << i;
    LXL_FEM fem(&m);
    ASSERT_EQ(fem.Run(&m), 1) << c.name;
    for (size_t k = 0; k < c.endMoments.size(); ++k) {
      const LXL_SPAN_RESULT& r = fem.m_Result[k];
      const float M2 = c.endMoments[k] < 0 ? r.M2min : r.M2max;
      EXPECT_NEAR(M2, c.endMoments[k], 0.02f) << c.name << " span " << k + 1;
    }
  }
}

TEST(ContBeamAnalysis, OneSpanEndValuesAndSpanMoment) {
  Box_LXL_STRUCT m = Beam({6}, 1, 1);
  UniformEverywhere(m, 10);
  LXL_FEM fem(&m);
  ASSERT_EQ(fem.Run(&m), 1);
  const LXL_SECTION& s = fem.m_Section[0];
  EXPECT_NEAR(s.V1, 30, 1e-3);
  EXPECT_NEAR(s.V2, -30, 1e-3);
  EXPECT_NEAR(s.Mface, 45, 1e-3);
  EXPECT_NEAR(s.M1face, 0, 1e-3);
  EXPECT_NEAR(s.Mback, 0, 1e-3);
  EXPECT_NEAR(s.V, 0, 1e-3);
}

TEST(ContBeamAnalysis, ProppedCantileverAndCantilever) {
  Box_LXL_STRUCT prop = Beam({6}, 2, 1);
  UniformEverywhere(prop, 10);
  LXL_FEM p(&prop);
  ASSERT_EQ(p.Run(&prop), 1);
  EXPECT_NEAR(p.m_Section[0].M1back, -45, 0.01f);
  // 9 q L^2/128 at 5L/8 from the fixed end, found between the envelope points
  // rather than the 22.5 at mid-span.
  EXPECT_NEAR(p.m_Section[0].Mface, 25.3125f, 0.01f);
  EXPECT_NEAR(p.m_Result[0].Mmidmax, 22.5f, 0.01f);

  Box_LXL_STRUCT cant = Beam({6}, 2, 0);
  UniformEverywhere(cant, 10);
  LXL_FEM c(&cant);
  ASSERT_EQ(c.Run(&cant), 1);
  EXPECT_NEAR(c.m_Result[0].M1min, -180, 0.05f);
  EXPECT_NEAR(c.m_Result[0].V1max, 60, 0.01f);
  EXPECT_NEAR(c.m_Result[0].V2min, 0, 0.01f);
}

TEST(ContBeamAnalysis, VariableLoadsFormAnEnvelope) {
  Box_LXL_STRUCT m = Beam({6, 6}, 1, 1);
  UniformEverywhere(m, 10);
  AddLoad(m, 1, 3, 10, 0, 0, 0, 2);
  LXL_FEM fem(&m);
  ASSERT_EQ(fem.Run(&m), 1);
  // Alone, the variable load gives -q L^2/16 = -22.5 over the middle support.
  EXPECT_NEAR(fem.m_Result[0].M2min, -67.5f, 0.02f);
  EXPECT_NEAR(fem.m_Result[0].M2max, 0, 1e-3);
  // Its moments in span 1 are negative: the face moment stays the permanent one.
  EXPECT_NEAR(fem.m_Section[0].Mface, 25.3125f, 0.01f);
}

TEST(ContBeamAnalysis, ForceOnASupportReachesItsReaction) {
  Box_LXL_STRUCT m = Beam({6, 6}, 1, 1);
  UniformEverywhere(m, 10);
  AddLoad(m, 0, 1, 50, 6);  // right on the middle support
  float reactions[3] = {0, 0, 0};
  ASSERT_EQ(BOX_JS_LXL(&m, reactions, nullptr, nullptr), 1);
  EXPECT_NEAR(reactions[0], 22.5f, 1e-3);
  EXPECT_NEAR(reactions[1], 125, 1e-3);
  EXPECT_NEAR(reactions[2], 22.5f, 1e-3);
  LXL_FEM fem(&m);
  ASSERT_EQ(fem.Run(&m), 1);
  EXPECT_NEAR(fem.m_Result[0].M2min, -45, 0.01f);  // no effect on the spans
}

TEST(ContBeamAnalysis, UnstableEndsAreRefused) {
  struct Row {
    int spans, left, right;
    bool accepted;
  } rows[] = {{1, 0, 0, false}, {1, 1, 0, false}, {1, 0, 1, false}, {2, 0, 0, false}, {1, 2, 0, true}, {2, 0, 1, true}};
  for (const Row& r : rows) {
    ClearMessageLog();
    Box_LXL_STRUCT m = Beam(std::vector<float>(r.spans, 6.0f), r.left, r.right);
    UniformEverywhere(m, 10);
    float reactions[3] = {7, 7, 7};
    EXPECT_EQ(BOX_JS_LXL(&m, reactions, nullptr, nullptr), r.accepted ? 1 : 0) << r.spans << r.left << r.right;
    if (!r.accepted) {
      EXPECT_FLOAT_EQ(reactions[0], 7);
      bool said = false;
      for (const JsMessage& msg : MessageLog()) said = said || std::string(msg.text).find("端支座形式有误!") != std::string::npos;
      EXPECT_TRUE(said);
    }
  }
  JS_ERROR_CODE = 0;
}

// Every span length is checked before any section, so a beam with both faults
// is refused for its length.
TEST(ContBeamAnalysis, AZeroLengthIsNamedBeforeAZeroSection) {
  ClearMessageLog();
  Box_LXL_STRUCT m = Beam({6.0f, 0.0f}, 1, 1);
  m.Span[0].nHeight = 0;
  LXL_FEM fem(&m);
  EXPECT_EQ(fem.Run(&m), 0);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_NE(std::string(MessageLog().front().text).find("梁跨长为零!"), std::string::npos);
  for (const JsMessage& msg : MessageLog()) EXPECT_EQ(std::string(msg.text).find("截面高,宽为零"), std::string::npos);
  JS_ERROR_CODE = 0;
}

// End values of one span with a fixed end, where the six products of a row of
// the element matrix and the end displacements summed in float land one float
// step away from their sum rounded once (-q L^2 / 8 is -9952.9616 kN*m in the
// first row; the float step there is 0.00098 kN*m).
struct EndValueCase {
  const char* name;
  float L, q;  // m, kN/m
  int left, right;
  float LXL_SPAN_RESULT::*value;
  float expected;  // kN*m or kN
};

const EndValueCase kEndValues[] = {
    {"fixed left, L 22.865, q 152.3: M1", 22.865f, 152.3f, 2, 1, &LXL_SPAN_RESULT::M1min, -9952.96094f},
    {"fixed right, L 22.865, q 152.3: M2", 22.865f, 152.3f, 1, 2, &LXL_SPAN_RESULT::M2min, -9952.96094f},
    {"fixed left, L 8.333, q 152.3: M1", 8.333f, 152.3f, 2, 1, &LXL_SPAN_RESULT::M1min, -1321.94287f},
    {"fixed left, L 12.662, q 85.6: M1", 12.662f, 85.6f, 2, 1, &LXL_SPAN_RESULT::M1min, -1715.49072f},
    {"fixed left, L 25.131, q 210.5: M1", 25.131f, 210.5f, 2, 1, &LXL_SPAN_RESULT::M1min, -16618.1113f},
    {"fixed left, L 14.364, q 152.3: V1", 14.364f, 152.3f, 2, 1, &LXL_SPAN_RESULT::V1max, 1367.27319f},
    {"fixed left, L 23.281, q 152.3: V1", 23.281f, 152.3f, 2, 1, &LXL_SPAN_RESULT::V1max, 2216.06006f},
};

TEST(ContBeamAnalysis, EndForcesAreTheElementProductRoundedOnce) {
  for (const EndValueCase& c : kEndValues) {
    Box_LXL_STRUCT m = Beam({c.L}, c.left, c.right);
    UniformEverywhere(m, c.q);
    LXL_FEM fem(&m);
    ASSERT_EQ(fem.Run(&m), 1) << c.name;
    EXPECT_EQ(fem.m_Result[0].*c.value, c.expected) << c.name;
  }
}

TEST(ContBeamAnalysis, APointJustPastASupportBelongsToTheNextSpan) {
  // Two 0.9 m spans under 10 kN/m: the support lies at 0.9f, point 18 at
  // 18 * 0.05f, a little beyond it. It takes the next span's left-end shear
  // (+5qL/8 = 5.625 kN), not the first span's right-end shear (-5.625 kN).
  Box_LXL_STRUCT m = Beam({0.9f, 0.9f}, 1, 1);
  UniformEverywhere(m, 10);
  LXL_FEM fem(&m);
  ASSERT_EQ(fem.Run(&m), 1);
  ASSERT_GT(fem.m_Points[18].x, fem.m_X[1]);
  EXPECT_NEAR(fem.m_Points[18].Vmax, 5.625f, 1e-3f);
  EXPECT_FLOAT_EQ(fem.m_Points[18].Vmin, 0);
  EXPECT_NEAR(fem.m_Points[18].Mmin, -10 * 0.81f / 8, 1e-3f);
}

TEST(ContBeamAnalysis, SectionConstantsAndPointCounts) {
  Box_LXL_STRUCT m = Beam({6}, 1, 1);
  LXL_FEM fem(&m);
  ASSERT_EQ(fem.Run(&m), 1);
  EXPECT_NEAR(fem.m_J[0], 9.9805e-4f, 1e-7);
  EXPECT_NEAR(fem.m_I[0], 2.0833e-3f, 1e-7);
  EXPECT_EQ(fem.m_nPoints, 121);
  struct Row {
    std::vector<float> lengths;
    int points;
  } rows[] = {{{0.35f}, 8}, {std::vector<float>(16, 10.0f), 3201}};
  for (const Row& r : rows) {
    Box_LXL_STRUCT b = Beam(r.lengths, 1, 1);
    LXL_FEM f(&b);
    EXPECT_EQ(f.m_nPoints, r.points);
  }
  // A concrete value above 1000 is the modulus itself.
  Box_LXL_STRUCT e = Beam({6}, 1, 1);
  e.nConcrete = 30000000;
  LXL_FEM fe(&e);
  EXPECT_FLOAT_EQ(fe.m_fE, 3e7f);
  EXPECT_FLOAT_EQ(fe.m_fNu, 0.2f);
}

TEST(ContBeamCalc, LengthLimit) {
  Boxes boxes;
  Box_LXL_STRUCT ok = Beam(std::vector<float>(16, 10.0f), 1, 1);
  UniformEverywhere(ok, 10);
  std::vector<float> reactions(17, 0);
  EXPECT_EQ(BOX_JS_LXL(&ok, reactions.data(), nullptr, nullptr), 1);
  EXPECT_TRUE(boxes.texts.empty());
  Box_LXL_STRUCT over = ok;
  over.Span[15].fLength = 10.5f;
  std::vector<float> untouched(17, -1);
  EXPECT_EQ(BOX_JS_LXL(&over, untouched.data(), nullptr, nullptr), 0);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "梁全长不能超过 160米 !");
  EXPECT_FLOAT_EQ(untouched[0], -1);
}

TEST(ContBeamCalc, SectionDesignRunsWithoutAReport) {
  Edition ed(2010);
  Box_LXL_STRUCT m = Beam({6, 6}, 1, 1);
  UniformEverywhere(m, 30);
  LXL_FEM fem(&m);
  ASSERT_EQ(fem.Run(&m), 1);
  LXL_PJ_RESULT results[kLxlMaxSpans];
  ASSERT_EQ(Out_LXL_Result(&m, &fem, results, nullptr), 1);
  EXPECT_GT(results[0].face[1], 0);    // span bars on the face side
  EXPECT_GT(results[0].back[2], 0);    // over the middle support on the back side
  EXPECT_GT(results[0].stirrup[0], 0);
}

// The factors reach the facade as 10^6 x factor x M, the factor taken first:
// the moments below round differently in the other order (by 2 N*mm), and
// the bars of a section follow the moment to the last digit.
struct FactoredMoment {
  const char* name;
  float backFactor, midFaceFactor;
  float M1back, Mface;  // kN*m
};
const FactoredMoment kFactored[] = {
    {"back factor on the left-end back moment", 1.1f, 1.0f, -23.5904007f, 0},
    {"mid-span face factor on the span face moment", 1.0f, 1.1f, 0, 23.6451988f},
};

TEST(ContBeamCalc, FactoredMomentsReachTheDesignAsTheProductInOrder) {
  Edition ed(2010);
  for (const FactoredMoment& c : kFactored) {
    SCOPED_TRACE(c.name);
    Box_LXL_STRUCT m = Beam({6}, 1, 1);
    m.fBackFactor = c.backFactor;
    m.fMidFaceFactor = c.midFaceFactor;
    UniformEverywhere(m, 10);
    LXL_FEM fem(&m);
    ASSERT_EQ(fem.Run(&m), 1);
    fem.m_Section[0] = LXL_SECTION{};
    fem.m_Section[0].M1back = c.M1back;
    fem.m_Section[0].Mface = c.Mface;
    fem.m_Section[0].V1 = fem.m_Section[0].V = 1;
    LXL_PJ_RESULT results[kLxlMaxSpans];
    ASSERT_EQ(Out_LXL_Result(&m, &fem, results, nullptr), 1);
    const bool back = c.M1back != 0;
    PJ_BEAM_GX beam;
    beam.Ini(m.nConcrete, m.nBarGrade, m.nStirrupGrade, m.nSeismicGrade, m.nAs, m.nAs, BEAM_ORDINARY);
    beam.set_value(back ? 1e6f * c.backFactor * c.M1back : 1e6f * c.midFaceFactor * c.Mface, 1e3f, 0, 200, 500,
                   back ? 0 : 1, 2.0f, m.nSeismicAdjust);
    beam.Bent_SJ();
    ASSERT_GT(beam.m_fAs, 0);
    EXPECT_EQ(back ? results[0].back[0] : results[0].face[1], beam.m_fAs);
  }
}

// ---- book and sketch ---------------------------------------------------------

std::string RunPython(const std::string& script, const std::string& arg, const TempDir& dir) {
  const std::string path = dir.File("audit.py");
  WriteFile(path, script);
  FILE* p = popen((std::string(SUITE_SYSTEM_PYTHON) + " '" + path + "' '" + arg + "' 2>&1").c_str(), "r");
  if (!p) return "";
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  return out;
}

TEST(ContBeamCalc, BookAndDiagramsAreWritten) {
  Edition ed(2010);
  TempDir dir("rebarc_book");
  Box_LXL_STRUCT m = Beam({6}, 1, 1);
  UniformEverywhere(m, 10);
  AddLoad(m, 0, 6, 10, 1, 20, 2, 2);
  const std::string txt = dir.File("book.txt");
  FILE* report = std::fopen(txt.c_str(), "w");
  ASSERT_NE(report, nullptr);
  CBase_SGT* canvas = NewMemDxf();
  float reactions[2];
  ASSERT_EQ(BOX_JS_LXL(&m, reactions, report, canvas), 1);
  std::fclose(report);
  // A plain file gets the book's stored encoding.
  const std::string stored = ReadFile(txt);
  ASSERT_TRUE(enc::IsValidGbk(stored));
  const std::string book = enc::GbkToUtf8(stored);
  EXPECT_NE(book.find("左支座简支           右支座简支"), std::string::npos);
  EXPECT_NE(book.find("    剪    力(kN  ):"), std::string::npos);
  EXPECT_NE(book.find("背侧纵筋(mm2)"), std::string::npos);

  const std::string dxf = dir.File("beam.dxf");
  ASSERT_EQ(canvas->Write_MemDxf_To_File(dxf.c_str()), 1);
  delete canvas;
  const std::string audit = RunPython(R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
aud = doc.audit()
texts = [e.dxf.text for e in doc.modelspace() if e.dxftype() == "TEXT"]
print("ERRORS %d" % len(aud.errors))
print("TITLE %d" % sum(1 for t in texts if "立柱计算简图" in t))
print("MOMENT %d" % sum(1 for t in texts if t in ("45.0", "47.1", "47.2", "47.3")))
)PY", dxf, dir);
  EXPECT_NE(audit.find("ERRORS 0"), std::string::npos) << audit;
  EXPECT_NE(audit.find("TITLE 1"), std::string::npos) << audit;

  const std::string rtf = dir.File("book.rtf");
  {
    CRTF doc;
    ASSERT_EQ(doc.Open(rtf.c_str()), 1);
    ASSERT_EQ(doc.TransInTextFile(txt.c_str()), 1);
    doc.Close();
  }
  const char* soffice = "/usr/bin/soffice";
  if (access(soffice, X_OK) != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const std::string profile = "/tmp/rebarc-lo-" + std::to_string(getpid());
  const std::string cmd = std::string(soffice) + " --headless -env:UserInstallation=file://" + profile +
                          " --convert-to txt:Text --outdir '" + dir.Folder() + "lo' '" + rtf + "' >/dev/null 2>&1";
  std::system(cmd.c_str());
  std::system(("rm -rf " + profile).c_str());
  const std::string text = ReadFile(dir.Folder() + "lo/book.txt");
  ASSERT_FALSE(text.empty()) << "LibreOffice could not read the book";
  EXPECT_NE(text.find("跨号"), std::string::npos);
}

// The texts of a drawing in memory, as drawn.
std::vector<DxfText> TextsOf(const CBase_SGT& c) {
  std::vector<DxfText> out;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) out.push_back(*static_cast<DxfText*>(e));
  return out;
}

std::vector<const DxfText*> Named(const std::vector<DxfText>& texts, const char* text) {
  std::vector<const DxfText*> out;
  for (const DxfText& t : texts)
    if (t.m_strText == text) out.push_back(&t);
  return out;
}

std::unique_ptr<LXL_FEM> Analysed(const Box_LXL_STRUCT& m) {
  auto fem = std::make_unique<LXL_FEM>(&m);
  EXPECT_EQ(fem->Run(&m), 1);
  return fem;
}

TEST(ContBeamSketch, EnvelopeLabelsAtTheEndsAndExtremes) {
  // 6 m, hinged both ends, 10 kN/m: M = 45 at mid-span, V from 30 to -30.
  Box_LXL_STRUCT m = Beam({6}, 1, 1);
  UniformEverywhere(m, 10);
  auto fem = Analysed(m);
  ASSERT_EQ(fem->m_nPoints, 121);
  std::unique_ptr<CBase_SGT> moment(NewMemDxf());
  Draw_LXL_WanJu(moment.get(), 0, 0, fem.get(), 3000);
  const auto mt = TextsOf(*moment);
  // The only label of the moments is the mid-span maximum, 650 below the curve.
  ASSERT_EQ(mt.size(), 1u);
  EXPECT_EQ(std::string(mt[0].m_strText.GetString()), "45.0");
  EXPECT_NEAR(mt[0].m_fX, 3000, 0.5f);
  EXPECT_NEAR(mt[0].m_fY, -3000 - 650, 0.5f);

  std::unique_ptr<CBase_SGT> shear(NewMemDxf());
  Draw_LXL_JianLi(shear.get(), 0, 0, fem.get(), 3000);
  const auto st = TextsOf(*shear);
  const auto thirty = Named(st, "30.0");
  ASSERT_EQ(thirty.size(), 2u);
  // The first point's maximum 100 above it; the last point's minimum (shown as
  // its magnitude) 650 below it, at the start of the last segment.
  EXPECT_NEAR(thirty[0]->m_fX, 0, 0.5f);
  EXPECT_NEAR(thirty[0]->m_fY, 3000 + 100, 0.5f);
  EXPECT_NEAR(thirty[1]->m_fX, 5950, 0.5f);
  EXPECT_NEAR(thirty[1]->m_fY, -3000 - 650, 0.5f);
}

TEST(ContBeamSketch, SmallExtremesAreLabelledWhileSmallEndsAreNot) {
  // Two 6 m spans under 0.02 kN/m: support moment -qL^2/8 = -0.09, span maxima
  // 9qL^2/128 = 0.0506 at 2.25 m from the outer ends; end shears 3qL/8 = 0.045.
  Box_LXL_STRUCT m = Beam({6, 6}, 1, 1);
  UniformEverywhere(m, 0.02f);
  auto fem = Analysed(m);
  std::unique_ptr<CBase_SGT> moment(NewMemDxf());
  Draw_LXL_WanJu(moment.get(), 0, 0, fem.get(), 3000);
  const auto mt = TextsOf(*moment);
  const auto support = Named(mt, "-0.1");
  ASSERT_EQ(support.size(), 1u);
  EXPECT_NEAR(support[0]->m_fX, 6000, 0.5f);
  EXPECT_NEAR(support[0]->m_fY, 3000 + 100, 1.0f);  // Mmin is the scale's largest value
  // The span maxima change by 2.5e-5 to their neighbours 50 mm away: flat, so
  // not labelled.
  EXPECT_EQ(mt.size(), 1u);
  std::unique_ptr<CBase_SGT> shear(NewMemDxf());
  Draw_LXL_JianLi(shear.get(), 0, 0, fem.get(), 3000);
  for (const DxfText& t : TextsOf(*shear)) {
    // The end shears of 0.045 stay unlabelled at both ends.
    EXPECT_GT(t.m_fX, 1) << t.m_strText.GetString();
    EXPECT_LT(t.m_fX, 11900) << t.m_strText.GetString();
  }
}

TEST(ContBeamSketch, DimensionChainAndPartialTrapezoids) {
  Box_LXL_STRUCT m = Beam({6, 4}, 1, 1);
  std::unique_ptr<CBase_SGT> c(NewMemDxf());
  m.Draw_ChiCun(c.get(), 0, 0);
  const auto texts = TextsOf(*c);
  const auto span = Named(texts, "6000");
  ASSERT_FALSE(span.empty());
  // Dimension figures at 0.6 of the canvas's text height, that setting kept.
  EXPECT_NEAR(span[0]->m_fHeight, 0.6f * c->m_fTextHeight, 0.01f);
  EXPECT_NEAR(c->m_DimStyle.fTextSize, DxfDimStyle().fTextSize, 0.01f);

  // Partial trapezoids 10 to 20 and 40 to 40: heights scale with the largest, 40.
  m.fMaxQ6 = 40;
  std::unique_ptr<CBase_SGT> q(NewMemDxf());
  m.Draw_JBTXHZ(q.get(), 10, 20, 1000, 2000, 0, 0, 6000, 0, 1000);
  m.Draw_JBTXHZ(q.get(), 40, 40, 3000, 1000, 0, 0, 6000, 0, 1000);
  std::vector<const DxfPolyline*> outlines;
  for (DxfEntity* e = q->m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE) outlines.push_back(static_cast<const DxfPolyline*>(e));
  ASSERT_EQ(outlines.size(), 2u);
  const auto& first = outlines[0]->m_aVertex;
  ASSERT_EQ(first.size(), 5u);
  EXPECT_NEAR(first[1].x, 3000, 0.01f);
  EXPECT_NEAR(first[2].y, 400, 0.01f);
  EXPECT_NEAR(first[3].y, 200, 0.05f);
  EXPECT_LT(first[3].y, 200);
  const auto& second = outlines[1]->m_aVertex;
  EXPECT_NEAR(second[3].y, 800, 0.01f);
  EXPECT_LT(second[2].y, 800);
  EXPECT_NEAR(second[2].y, 800, 0.01f);
  const auto loadTexts = TextsOf(*q);
  const auto value = Named(loadTexts, "20.00");
  ASSERT_EQ(value.size(), 1u);
  EXPECT_NEAR(value[0]->m_fX, 3000.5f, 0.01f);
  EXPECT_NEAR(value[0]->m_fY, 800, 0.01f);
  EXPECT_NEAR(value[0]->m_fHeight, 300, 0.01f);
}

TEST(ContBeamSketch, LoadRowsAndSingleView) {
  Box_LXL_STRUCT m = Beam({6, 6}, 1, 1);
  AddLoad(m, 0, 3, 10);
  AddLoad(m, 0, 1, 20, 2);
  AddLoad(m, 1, 3, 10);
  AddLoad(m, 1, 3, 5, 0, 0, 0, 2);
  m.nSingleView = 0;
  auto rowOf = [&](int span, int load) {
    m.nDrawSpan = span;
    m.nDrawLoad = load;
    m.nDrawCase = m.Span[span].Load[load].nCase;
    return m.Get_HeZai_Y();
  };
  EXPECT_FLOAT_EQ(rowOf(0, 0), 700);
  EXPECT_FLOAT_EQ(rowOf(0, 1), 2100);
  EXPECT_FLOAT_EQ(rowOf(1, 0), 700);
  EXPECT_FLOAT_EQ(rowOf(1, 1), 4900);
  m.nSingleView = 1;
  EXPECT_FLOAT_EQ(rowOf(0, 1), 700);
  EXPECT_FLOAT_EQ(rowOf(1, 1), 2100);
}

}  // namespace
