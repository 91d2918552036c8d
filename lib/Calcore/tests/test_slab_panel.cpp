// The slab document and its construction-drawing panel: the slab taken over
// from the drawing program's exchange files, the bar ranges made consistent,
// the panel filled from the slab, and damaged slab files refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calcore/JuXingBanData.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "suite/test_support.h"

namespace {

using suite_test::TempDir;

// The drawing program's profile is looked up in the current folder.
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

struct Boxes {
  Boxes() {
    m_prev = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.push_back(text.str());
      return IDOK;
    });
    ClearMessageLog();
  }
  ~Boxes() {
    SetMessageBoxHandler(m_prev);
    ClearMessageLog();
    JS_ERROR_CODE = 0;
  }
  std::vector<std::string> texts;

 private:
  MessageBoxHandler m_prev;
};

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A panel 3600 x 4200: left beam 125 left / 175 right of its axis, right
// 150 / 100, top 80 above / 120 below, bottom 90 above / 110 below; edge
// codes in the slab's coding left 1, right 2, top 0, bottom 1.
const char* kJBData =
    "B3 x y\nAXIS 3600 4200\nBEAMS\nL 125 175\nR 150 100\nU 120 80\nD 110 90\nINSERT\nP 1500.5 -250\n"
    "LOAD\nQ 4.5 2.5\na b\nH 120\nc d\ne f g h i\nEDGE 1 2 0 1\n";

// Record values 1..25 as the panel reads them.
const char* kAssist = "1 25 0.6 1.1 20 2 30 1.35 1.5 26 1.8 0.25 10,8 16,12 25,14 110 180 0\n3\n250\n0.3\n1\n";

struct Exchange {
  Exchange() {
    Write(home.File("QK50.INI"), "[CurWorkSeting]\nCurWorkPath=" + work.Path() + "\n");
    Write(work.File("JB_Data.txt"), kJBData);
  }
  TempDir home, work;
};

TEST(SlabPanel, TakesTheSlabOverFromTheExchangeFiles) {
  Boxes boxes;
  Exchange ex;
  Write(ex.work.File("Assist.txt"), kAssist);
  Write(ex.work.File("JBFirst.txt"), "17\n");
  Write(ex.work.File("B3_Scale.txt"), "50 0.5 2\n");
  InFolder in(ex.home.Path());
  ASSERT_TRUE(in.ok);
  CJuXingBanData d;
  d.m_fLocalLoad = d.m_fTriangleLoad = d.m_fPointLoad = 3;
  d.m_nCornerColumnDraw[2] = 1;
  ASSERT_EQ(d.ReadFromDiskFile(), 1);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_FLOAT_EQ(d.m_fAxisLx, 3.6f);
  EXPECT_FLOAT_EQ(d.m_fAxisLy, 4.2f);
  // Each beam's extents on their sides: [0] right of / above the axis.
  const float beams[4][2] = {{175, 125}, {100, 150}, {80, 120}, {90, 110}};
  for (int e = 0; e < 4; ++e)
    for (int s = 0; s < 2; ++s) EXPECT_FLOAT_EQ(d.m_fBeamSize[e][s], beams[e][s]) << e << "," << s;
  // bottom, right, top, left as the file holds them
  const int edges[4] = {1, 2, 0, 1};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(d.m_nEdgeSupport[k], edges[k]) << k;
  EXPECT_EQ(d.m_nCornerColumnDraw[2], 0);
  EXPECT_FLOAT_EQ(d.m_fInsertX, 1500.5f);
  EXPECT_FLOAT_EQ(d.m_fThick, 120);
  EXPECT_FLOAT_EQ(d.m_fDeadLoad, 4.5f);
  EXPECT_FLOAT_EQ(d.m_fLiveLoad, 2.5f);
  EXPECT_FLOAT_EQ(d.m_fDrawScale, 50);
  EXPECT_FLOAT_EQ(d.m_fInsertScale, 0.5f);
  // The record's settings.
  EXPECT_FLOAT_EQ(d.m_fGammaG, 1.35f);
  EXPECT_FLOAT_EQ(d.m_fGammaQ, 1.5f);
  EXPECT_FLOAT_EQ(d.m_fCoverBottom, 25);
  EXPECT_FLOAT_EQ(d.m_fAsBottom, 30);
  EXPECT_FLOAT_EQ(d.m_fPsiQ, 0.6f);
  EXPECT_FLOAT_EQ(d.m_fAreaFactor, 1.1f);
  EXPECT_EQ(d.m_nCalMethod, 1);
  EXPECT_FLOAT_EQ(d.m_fUnitWeight, 26);
  EXPECT_FLOAT_EQ(d.m_fRoundModulus, 20);
  EXPECT_EQ(d.m_nSupportSteelGrade, 2);
  EXPECT_EQ(d.m_nBottomSteelGrade, 1);
  EXPECT_EQ(d.m_nConcreteGrade, 30);
  EXPECT_FLOAT_EQ(d.m_fBeta, 1.8f);
  EXPECT_FLOAT_EQ(d.m_fPoisson, 0.25f);
  EXPECT_EQ(d.m_nSupportDiaMin, 10);
  EXPECT_EQ(d.m_nSupportDiaPref, 16);
  EXPECT_EQ(d.m_nSupportDiaMax, 25);
  EXPECT_EQ(d.m_nBottomDiaMin, 8);
  EXPECT_EQ(d.m_nBottomDiaPref, 12);
  EXPECT_EQ(d.m_nBottomDiaMax, 14);
  EXPECT_EQ(d.m_nSpacingMin, 110);
  EXPECT_EQ(d.m_nSpacingMax, 180);
  EXPECT_EQ(d.m_nFirstBarNo, 17);
  EXPECT_EQ(d.m_bSourceRead, 1);
  EXPECT_EQ(d.m_fLocalLoad + d.m_fTriangleLoad + d.m_fPointLoad, 0);
}

// Without exchange files the panel's leftovers (zero spans) must not replace
// the slab: it is reported and the slab stays.
TEST(SlabPanel, MissingOrDamagedExchangeFilesLeaveTheSlab) {
  struct Case {
    const char* name;
    const char* data;  // null: no "JB_Data.txt"
  };
  const Case cases[] = {
      {"no data file", nullptr},
      {"edge code 7",
       "B3 x y\nAXIS 3600 4200\nBEAMS\nL 1 1\nR 1 1\nU 1 1\nD 1 1\nINSERT\nP 0 0\nLOAD\nQ 4 2\n"
       "a b\nH 120\nc d\ne f g h i\nEDGE 1 7 0 1\n"},
      {"no spans", "B3 x y\nAXIS\n"},
  };
  for (const Case& c : cases) {
    Boxes boxes;
    TempDir home, work;
    Write(home.File("QK50.INI"), "[CurWorkSeting]\nCurWorkPath=" + work.Path() + "\n");
    if (c.data) Write(work.File("JB_Data.txt"), c.data);
    InFolder in(home.Path());
    ASSERT_TRUE(in.ok);
    CJuXingBanData d;
    d.m_fAxisLx = 5.4f;
    d.m_nEdgeSupport[1] = 2;
    d.m_fThick = 180;
    EXPECT_EQ(d.ReadFromDiskFile(), 0) << c.name;
    EXPECT_FLOAT_EQ(d.m_fAxisLx, 5.4f) << c.name;
    EXPECT_FLOAT_EQ(d.m_fThick, 180) << c.name;
    EXPECT_EQ(d.m_nEdgeSupport[1], 2) << c.name;
    EXPECT_EQ(d.m_bSourceRead, 0) << c.name;
    ASSERT_EQ(boxes.texts.size(), 1u) << c.name;
    EXPECT_EQ(boxes.texts[0], "矩形板源数据文件错误");
  }
}

TEST(SlabPanel, FillPlateDataConvertsTheEdgesAndReadsTheSourceOnce) {
  Boxes boxes;
  Exchange ex;
  Write(ex.work.File("Assist.txt"), kAssist);
  InFolder in(ex.home.Path());
  ASSERT_TRUE(in.ok);
  CJuXingBanData d;
  d.m_nDataSource = 1;
  d.m_fLocalLoad = 3;
  d.m_bDrawPlan = 2;
  d.m_nCornerColumnDraw[1] = 1;
  d.m_fColumnSize[1][2] = 350;
  d.FillPlateData();
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(d.m_bSourceRead, 1);
  EXPECT_FLOAT_EQ(d.m_fAxisLx, 3.6f);
  EXPECT_FLOAT_EQ(d.m_fLocalLoad, 3);  // kept: only a direct take-over clears the loads
  EXPECT_EQ(d.m_nDimStyle, 0);
  EXPECT_EQ(d.m_bAssistRead, 1);
  EXPECT_EQ(d.m_nDeflectionLimit, 250);
  EXPECT_FLOAT_EQ(d.m_fCrackLimit, 0.3f);
  const CSingleQuadPlate& p = d.m_QuadPlate;
  // slab left 1, right 2, top 0, bottom 1 -> panel 0 simply supported, 1 fixed, 2 free
  EXPECT_EQ(p.m_nLeftConstrain, 0);
  EXPECT_EQ(p.m_nRightConstrain, 1);
  EXPECT_EQ(p.m_nUpConstrain, 2);
  EXPECT_EQ(p.m_nDownConstrain, 0);
  EXPECT_FLOAT_EQ(p.m_fThickness, 120);
  // The take-over cleared the drawn columns, so no corner is kept.
  EXPECT_FALSE(p.m_bCornerExist[1]);
  EXPECT_TRUE(p.m_bDrawJT);
  EXPECT_FALSE(p.m_bDrawSection);

  // Once taken over, a second call does not read again: an edited span stays.
  d.m_fAxisLx = 4.0f;
  d.m_nEdgeSupport[3] = 7;
  d.m_nCornerColumnDraw[1] = 1;
  d.FillPlateData();
  EXPECT_FLOAT_EQ(d.m_fAxisLx, 4.0f);
  EXPECT_FLOAT_EQ(p.m_fAxisX, 4000);
  EXPECT_EQ(p.m_nLeftConstrain, 100);  // a code outside the slab's three
  EXPECT_TRUE(p.m_bCornerExist[1]);
  EXPECT_FLOAT_EQ(p.m_fSecondColumn[2], 350);
  EXPECT_FLOAT_EQ(p.m_fLeftBeamLeft, 125);
  EXPECT_FLOAT_EQ(p.m_fUpBeamDown, 120);
}

TEST(SlabPanel, FailedSourceReadIsTriedAgain) {
  Boxes boxes;
  TempDir home, work;
  Write(home.File("QK50.INI"), "[CurWorkSeting]\nCurWorkPath=" + work.Path() + "\n");
  InFolder in(home.Path());
  ASSERT_TRUE(in.ok);
  CJuXingBanData d;
  d.m_nDataSource = 1;
  d.FillPlateData();
  EXPECT_EQ(d.m_bSourceRead, 0);
  EXPECT_FLOAT_EQ(d.m_fAxisLx, 6.0f);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "矩形板源数据文件错误");
  Write(work.File("JB_Data.txt"), kJBData);
  d.FillPlateData();
  EXPECT_EQ(d.m_bSourceRead, 1);
  EXPECT_FLOAT_EQ(d.m_fAxisLx, 3.6f);
  EXPECT_EQ(boxes.texts.size(), 1u);
}

TEST(SlabPanel, ComputeLengthHandsTheSlabToThePanel) {
  CJuXingBanData d;
  d.m_fAxisLx = 4.5f;
  d.m_fAxisLy = 3.0f;
  d.m_nEdgeSupport[0] = 2;
  d.m_nEdgeSupport[3] = 0;
  d.m_fThick = 150;
  d.InitialData();
  EXPECT_FLOAT_EQ(d.m_fLx, 4.5f);
  EXPECT_FLOAT_EQ(d.m_fLy, 3.0f);
  EXPECT_FLOAT_EQ(d.m_QuadPlate.m_fComputeLengthX, 4500);
  EXPECT_FLOAT_EQ(d.m_QuadPlate.m_fComputeLengthY, 3000);
  // InitialData ends with FillPlateData: the panel's own coding.
  EXPECT_EQ(d.m_QuadPlate.m_nDownConstrain, 1);
  EXPECT_EQ(d.m_QuadPlate.m_nLeftConstrain, 2);
  EXPECT_FLOAT_EQ(d.m_QuadPlate.m_fThickness, 150);
  float lx = 0, ly = 0;
  d.GetComputeLength(lx, ly);  // hands over the slab's codes as they are
  EXPECT_EQ(d.m_QuadPlate.m_nDownConstrain, 2);
  EXPECT_EQ(d.m_QuadPlate.m_nLeftConstrain, 0);
}

TEST(SlabPanel, RefreshSteelRange) {
  struct Case {
    int grade, dmin, dpref, dmax, smin, smax;
    int emin, epref, emax, esmin, esmax;
  };
  const int ribbed = G_QkEnv.m_nMinRibbedD, plain = G_QkEnv.m_nMaxPlainD;
  const Case cases[] = {
      {2, 16, 12, 14, 70, 300, ribbed, 12, 14, 70, 300},  // min above max: smallest of the ribbed grades
      {1, 16, 8, 12, 70, 300, 8, 8, 12, 70, 300},         // grade 1: from 8
      {3, 60, 16, 40, 70, 300, ribbed, 16, 40, 70, 300},
      {4, 12, 50, 40, 70, 300, 12, 40, 40, 70, 300},      // preferred above max
      {1, 20, 20, 6, 70, 300, 8, plain, plain, 70, 300},  // still above max: the largest plain
      {3, 12, 16, 40, 300, 200, 12, 16, 40, 50, 200},     // spacings
      {3, 12, 16, 40, 500, 450, 12, 16, 40, 50, 450},
      {9, 16, 12, 14, 70, 30, 16, 12, 14, 50, 400},  // unknown grade: diameters stay
  };
  for (const Case& c : cases) {
    CJuXingBanData d;
    d.m_nSupportSteelGrade = c.grade;
    d.m_nSupportDiaMin = c.dmin, d.m_nSupportDiaPref = c.dpref, d.m_nSupportDiaMax = c.dmax;
    d.m_nSpacingMin = c.smin, d.m_nSpacingMax = c.smax;
    d.m_nBottomDiaMin = 30, d.m_nBottomDiaMax = 10;
    d.RefreshSteelRange();
    const std::string at = "grade " + std::to_string(c.grade) + " " + std::to_string(c.dmin) + "/" +
                           std::to_string(c.dpref) + "/" + std::to_string(c.dmax);
    EXPECT_EQ(d.m_nSupportDiaMin, c.emin) << at;
    EXPECT_EQ(d.m_nSupportDiaPref, c.epref) << at;
    EXPECT_EQ(d.m_nSupportDiaMax, c.emax) << at;
    EXPECT_EQ(d.m_nSpacingMin, c.esmin) << at;
    EXPECT_EQ(d.m_nSpacingMax, c.esmax) << at;
    EXPECT_EQ(d.m_nBottomDiaMin, 30) << at;  // the bottom range is not touched
  }
}

// A slab file written here, then damaged one line at a time.
TEST(SlabPanel, DamagedSlabFilesAreRefusedWithTheDocumentKept) {
  TempDir dir;
  CJuXingBanData saved;
  saved.m_fAxisLx = 4.2f;
  const std::string good = dir.File("good.txt");
  ASSERT_EQ(saved.SaveData(const_cast<char*>(good.c_str())), 1);
  std::vector<std::string> lines;
  {
    std::ifstream in(good);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  ASSERT_GE(lines.size(), 28u);
  struct Case {
    const char* name;
    int line;
    const char* text;
  };
  const Case cases[] = {
      {"letters for the spans", 3, "abc,def"},        {"edge code 5", 2, "1,1,5,1,0,0,0,0"},
      {"corner flag 3", 2, "1,1,1,1,3,0,0,0"},        {"infinite thickness", 3, "6,6,inf,1,1,0.2,1,20,15,20,15"},
      {"not a number for the dead load", 7, "nan,1"}, {"garbage load count", 17, "x"},
  };
  for (const Case& c : cases) {
    Boxes boxes;
    std::vector<std::string> damaged = lines;
    damaged[c.line] = c.text;
    std::string text;
    for (const std::string& l : damaged) text += l + "\n";
    const std::string path = dir.File("bad.txt");
    Write(path, text);
    CJuXingBanData d;
    d.m_fAxisLx = 7.5f;
    d.m_fThick = 250;
    EXPECT_EQ(d.LoadData(const_cast<char*>(path.c_str())), 0) << c.name;
    EXPECT_FLOAT_EQ(d.m_fAxisLx, 7.5f) << c.name;
    EXPECT_FLOAT_EQ(d.m_fThick, 250) << c.name;
    EXPECT_EQ(d.m_nEdgeSupport[2], 1) << c.name;
    ASSERT_FALSE(MessageLog().empty()) << c.name;
    EXPECT_EQ(MessageLog().back().text.str(), "矩形板数据文件已损坏，未读入!") << c.name;
  }
  // The undamaged file still loads.
  CJuXingBanData d;
  EXPECT_EQ(d.LoadData(const_cast<char*>(good.c_str())), 1);
  EXPECT_FLOAT_EQ(d.m_fAxisLx, 4.2f);
}

}  // namespace
