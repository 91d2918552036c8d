// The slab panel of the construction drawing: clear spans, free edges, offset
// points, rounding, bar kinds and their numbers, the bar texts chosen from the
// required areas, and the exchange files of the drawing program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "calcore/SingleQuadPlate.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "suite/test_support.h"

namespace {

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

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

const char* kJBData =
    "B3 x y\n"
    "AXIS 3600 4200\n"
    "BEAMS\n"
    "L 125 175\n"
    "R 150 100\n"
    "U 120 80\n"
    "D 110 90\n"
    "INSERT\n"
    "P 1500.5 -250\n"
    "LOAD\n"
    "Q 4.5 2.5\n"
    "a b\n"
    "H 120\n"
    "c d\n"
    "e f g h i\n"
    "EDGE 1 2 0 1\n";

}  // namespace

TEST(QuadPlate, CornerColumnsBeamsAndEdges) {
  CSingleQuadPlate p;
  p.SetFirstColumn(1, 2, 3, 4);
  p.SetSecondColumn(5, 6, 7, 8);
  p.SetThirdColumn(9, 10, 11, 12);
  p.SetFourthColumn(13, 14, 15, 16);
  p.SetCornerExist(true, false, true, false);
  EXPECT_EQ(p.m_fFirstColumn[3], 4);
  EXPECT_EQ(p.m_fThirdColumn[0], 9);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.m_fSecondColumn[i], 0);
    EXPECT_EQ(p.m_fFourthColumn[i], 0);
  }
  EXPECT_TRUE(p.m_bCornerExist[0]);
  EXPECT_FALSE(p.m_bCornerExist[1]);

  struct Case {
    int left, right, up, down;
    int free;
    bool adjacent;
  } cases[] = {
      {0, 1, 0, 1, 0, false}, {2, 1, 1, 2, 2, true}, {2, 2, 1, 1, 2, false},
      {1, 1, 2, 2, 2, false}, {2, 2, 2, 1, 3, false}, {2, 0, 1, 0, 1, false},
  };
  for (const Case& c : cases) {
    p.SetEdgeConstrain(c.left, c.right, c.up, c.down);
    int n = -1;
    p.GetFreeEdgeNum(n);
    EXPECT_EQ(n, c.free);
    EXPECT_EQ(p.isVicinageFree(), c.adjacent);
  }
}

TEST(QuadPlate, ClearSpansDeductBeamsByTheirPosition) {
  struct Case {
    const char* what;
    int code;
    float outer, inner;
    float clearX;
  } cases[] = {
      {"code 0 makes no deduction", 0, 125, 125, 6000},
      {"beam across the axis", 1, 125, 125, 5875},
      {"beam outside the span", 1, 300, -50, 6050},
      {"beam inside the span", 2, -50, 300, 5700},
      {"outer width 0", 1, 0, 250, 6000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSingleQuadPlate p;
    p.SetAxisGrid(6000, 4000);
    p.SetEdgeConstrain(c.code, 0, 0, 0);
    p.SetLeftBeam(c.outer, c.inner);
    p.SetRightBeam(100, 100);
    p.ComputeLength(0);
    EXPECT_FLOAT_EQ(p.m_fClearLengthX, c.clearX);
    EXPECT_FLOAT_EQ(p.m_fComputeLengthX, c.clearX);
    EXPECT_FLOAT_EQ(p.m_fClearLengthY, 4000);
  }
  // The smallest clear span deducts every inner width, whatever the codes.
  CSingleQuadPlate p;
  p.SetAxisGrid(6000, 4000);
  p.SetLeftBeam(0, 250);
  p.SetDownBeam(100, 100);
  p.SetUpBeam(100, 150);
  float m = 0;
  p.GetMinClearLength(m);
  EXPECT_FLOAT_EQ(m, 3750);
  p.SetAxisGrid(3000, 4000);
  p.GetMinClearLength(m);
  EXPECT_FLOAT_EQ(m, 2750);
}

TEST(QuadPlate, OffsetPointsAndTurns) {
  CSingleQuadPlate p;
  float x = 0, y = 0;
  p.GetOffsetPoint(0, 0, 100, 0, 50, 10, 0.5f, x, y);
  EXPECT_FLOAT_EQ(x, 50);
  EXPECT_FLOAT_EQ(y, 10);
  p.GetOffsetPoint(0, 0, 100, 0, 50, 10, 100, x, y);
  EXPECT_FLOAT_EQ(y, -90);
  p.GetOffsetPoint(0, 0, 0, 100, 50, 10, 100, x, y);
  EXPECT_FLOAT_EQ(x, 150);
  // Inclined: a positive distance below the line, a negative one above.
  p.GetOffsetPoint(0, 0, 100, 100, 50, 50, 10, x, y);
  EXPECT_NEAR(x, 50 + 10 / std::sqrt(2.0f), 1e-3);
  EXPECT_NEAR(y, 50 - 10 / std::sqrt(2.0f), 1e-3);
  p.GetOffsetPoint(0, 0, 100, 100, 50, 50, -10, x, y);
  EXPECT_NEAR(x, 50 - 10 / std::sqrt(2.0f), 1e-3);
  EXPECT_NEAR(y, 50 + 10 / std::sqrt(2.0f), 1e-3);

  // An upward segment becomes a rightward one.
  float xs[2] = {100, 100}, ys[2] = {200, 300};
  p.ShiftAndRotateCoor(100, 200, xs, ys, 2);
  EXPECT_NEAR(xs[0], 0, 1e-4);
  EXPECT_NEAR(ys[0], 0, 1e-4);
  EXPECT_NEAR(xs[1], 100, 1e-4);
  EXPECT_NEAR(ys[1], 0, 1e-4);
}

TEST(QuadPlate, RoundsUpToTheLengthModulus) {
  struct Case {
    float modulus, in, out;
  } cases[] = {{10, 123.4f, 130}, {10, 130, 130}, {10, 130.00005f, 130}, {10, 130.1f, 140},
               {10, -123.4f, -120}, {50, 101, 150}, {0, 123.4f, 123.4f}, {-10, 123.4f, 123.4f}};
  for (const Case& c : cases) {
    CSingleQuadPlate p;
    p.m_fLengthModulus = c.modulus;
    float v = c.in;
    p.ToTenModulus(v);
    EXPECT_FLOAT_EQ(v, c.out) << c.modulus << " " << c.in;
  }
}

TEST(QuadPlate, BarKindsAndNumbers) {
  CSingleQuadPlate p;
  p.m_SteelList = {{"d8@200", 1000, 0}, {"d8@200", 1004, 0}, {"d8@200", 1006, 0},
                   {"d8@200", 1000, 1}, {"D8@200", 1000, 0}, {"d8@200", 1003, 0}};
  p.ResetSteelNum();
  EXPECT_EQ(p.m_nSteelKindNum, 4);
  const int want[6] = {1, 1, 2, 3, 4, 1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.m_nSteelNo[i], want[i]) << i;

  // More items than the numbering holds: one box, the first 500 numbered.
  int boxes = 0;
  MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    if (t == "数组越界。") ++boxes;
    return IDOK;
  });
  p.m_SteelList.clear();
  for (int i = 0; i < 520; ++i) p.m_SteelList.push_back({"d8@200", 100.0f * i, 0});
  p.ResetSteelNum();
  SetMessageBoxHandler(old);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(p.m_nSteelKindNum, 500);
}

// The panel hands the selection only spacings, grades and diameters: a
// thick panel gets the same bars as a thin one, not the limits the floor
// plate keeps for slabs thicker than 150 mm (ten millimetre bars, 250 mm).
TEST(QuadPlate, BarSelectionDoesNotTakeThePanelThickness) {
  auto texts = [](float thickness) {
    CSingleQuadPlate p;
    p.SetAxisGrid(3600, 4200);
    p.SetThickness(thickness);
    p.m_nMinDistance = 70;
    p.m_nMaxDistance = 300;
    p.m_nTopGrade = 3;
    p.m_nAssistBottomGrade = 1;
    p.m_nConcreteGrade = 25;
    p.m_nTopDiameter[0] = 8, p.m_nTopDiameter[1] = 8, p.m_nTopDiameter[2] = 14;
    p.m_nBottomDiameter[0] = 8, p.m_nBottomDiameter[1] = 8, p.m_nBottomDiameter[2] = 12;
    p.m_fAsBottomX = 260, p.m_fAsBottomY = 200;
    p.m_fAsTopUp = 260, p.m_fAsTopDown = 260, p.m_fAsTopLeft = 260, p.m_fAsTopRight = 260;
    p.FillSteelStringData();
    return std::string(p.m_szBottomXSteel) + " " + p.m_szBottomYSteel + " " + p.m_szTopUpSteel;
  };
  EXPECT_EQ(texts(250), texts(120));
  EXPECT_EQ(texts(250), "d8@190 d8@200 E8@190");
}

TEST(QuadPlate, BarTextsFromTheRequiredAreas) {
  CSingleQuadPlate p;
  p.SetAxisGrid(3600, 4200);
  p.SetThickness(120);
  p.m_nMinDistance = 100;
  p.m_nMaxDistance = 200;
  p.m_nTopGrade = 3;
  p.m_nAssistBottomGrade = 1;
  p.m_nConcreteGrade = 25;
  p.m_nTopDiameter[0] = 8, p.m_nTopDiameter[1] = 10, p.m_nTopDiameter[2] = 14;
  p.m_nBottomDiameter[0] = 8, p.m_nBottomDiameter[1] = 8, p.m_nBottomDiameter[2] = 12;
  p.m_fAsBottomX = 300, p.m_fAsBottomY = 250;
  p.m_fAsTopUp = 520, p.m_fAsTopDown = 400, p.m_fAsTopLeft = 0, p.m_fAsTopRight = 600;
  ClearMessageLog();
  p.FillSteelStringData();
  EXPECT_STREQ(p.m_szBottomXSteel, "d8@160");
  EXPECT_STREQ(p.m_szBottomYSteel, "d8@200");
  EXPECT_STREQ(p.m_szTopUpSteel, "E10@150");
  EXPECT_STREQ(p.m_szTopDownSteel, "E10@190");
  EXPECT_STREQ(p.m_szTopLeftSteel, "---");  // no area: no bars
  EXPECT_STREQ(p.m_szTopRightSteel, "E10@130");
  int failures = 0;
  for (const JsMessage& m : MessageLog())
    if (m.text == "选筋失败!") ++failures;
  EXPECT_EQ(failures, 2);  // the top-left item, once per selection run

  p.FillSteelStringData("a", "b", "c", "d", "e", "f");
  EXPECT_STREQ(p.m_szBottomXSteel, "a");
  EXPECT_STREQ(p.m_szTopDownSteel, "f");
  const std::string longText(80, 'x');
  p.FillSteelStringData(longText.c_str(), "", "", "", "", "");
  EXPECT_EQ(std::strlen(p.m_szBottomXSteel), 49u);

  char text[50] = "d8@200";
  p.TransferSteelStr(text);
  EXPECT_STRNE(text, "");
  char tiny[4] = "d8@";
  std::strcpy(tiny, "d8");
  p.TransferSteelStr(tiny, sizeof tiny);
  EXPECT_LT(std::strlen(tiny), sizeof tiny);
}

TEST(QuadPlate, ReadsTheExchangeFilesOfTheConfiguredFolder) {
  suite_test::TempDir home, work;
  ASSERT_TRUE(home.Ok() && work.Ok());
  Write(home.File("QK50.INI"), "[CurWorkSeting]\nCurWorkPath=" + work.Path() + "\n");
  Write(work.File("JB_Data.txt"), kJBData);
  Write(work.File("Assist.txt"),
        "1 2.5 3.5 4.5 20 3 30 1.2 1.4 7 8 9 10,12 14,16 100,150 19 20 0\n22\n23\n24.5\n2\n");
  Write(work.File("JBFirst.txt"), "17\n");
  Write(work.File("B3_Scale.txt"), "50 0.5 2\n");
  InFolder in(home.Path());
  ASSERT_TRUE(in.ok);
  CSingleQuadPlate p;
  EXPECT_TRUE(p.FillDataFromDiskFile("", ""));
  EXPECT_STREQ(p.m_szPlateName, "B3");
  EXPECT_EQ(p.m_fAxisX, 3600);
  EXPECT_EQ(p.m_fAxisY, 4200);
  EXPECT_EQ(p.m_fLeftBeamLeft, 125);
  EXPECT_EQ(p.m_fLeftBeamRight, 175);
  EXPECT_EQ(p.m_fRightBeamLeft, 150);
  EXPECT_EQ(p.m_fRightBeamRight, 100);
  EXPECT_EQ(p.m_fUpBeamDown, 120);  // below the axis first
  EXPECT_EQ(p.m_fUpBeamUp, 80);
  EXPECT_EQ(p.m_fDownBeamDown, 110);
  EXPECT_EQ(p.m_fDownBeamUp, 90);
  EXPECT_EQ(p.m_fInsertX, 1500.5f);
  EXPECT_EQ(p.m_fInsertY, -250);
  EXPECT_EQ(p.m_fDeadLoad, 4.5f);
  EXPECT_EQ(p.m_fLiveLoad, 2.5f);
  EXPECT_EQ(p.m_fThickness, 120);
  EXPECT_EQ(p.m_nLeftConstrain, 1);
  EXPECT_EQ(p.m_nRightConstrain, 2);
  EXPECT_EQ(p.m_nUpConstrain, 0);
  EXPECT_EQ(p.m_nDownConstrain, 1);
  EXPECT_EQ(p.m_bHasAssist, 1);
  EXPECT_EQ(p.m_nAssist1, 1);
  EXPECT_EQ(p.m_fAssistModulus, 20);
  EXPECT_EQ(p.m_nAssistTopGrade, 3);
  EXPECT_EQ(p.m_nAssistConcrete, 30);
  EXPECT_EQ(p.m_nAssistPair[4], 100);
  EXPECT_EQ(p.m_nAssistPair[5], 150);
  EXPECT_EQ(p.m_nDimStyle, 0);
  EXPECT_EQ(p.m_nAssist22, 22);
  EXPECT_EQ(p.m_nAssist23, 23);
  EXPECT_EQ(p.m_fAssist24, 24.5f);
  EXPECT_EQ(p.m_nAssistBottomGrade, 2);
  EXPECT_EQ(p.m_nFirstSteelNo, 17);
  EXPECT_EQ(p.m_nDrawScale, 50);
  EXPECT_EQ(p.m_fScaleFactor, 0.5f);
  EXPECT_EQ(p.m_nScaleOption, 2);
}

// A number file that is there but holds no number is no missing file: what
// it did not reach keeps its value, it does not fall back to the defaults.
TEST(QuadPlate, UnreadableNumberFilesKeepTheValuesTheyDidNotReach) {
  suite_test::TempDir home, work;
  ASSERT_TRUE(home.Ok() && work.Ok());
  Write(home.File("QK50.INI"), "[CurWorkSeting]\nCurWorkPath=" + work.Path() + "\n");
  Write(work.File("JB_Data.txt"), kJBData);
  Write(work.File("JBFirst.txt"), "none\n");
  Write(work.File("B3_Scale.txt"), "75 x\n");
  InFolder in(home.Path());
  ASSERT_TRUE(in.ok);
  CSingleQuadPlate p;
  p.m_nFirstSteelNo = 9;
  p.m_nDrawScale = 200, p.m_fScaleFactor = 2.0f, p.m_nScaleOption = 3;
  EXPECT_TRUE(p.FillDataFromDiskFile("", ""));
  EXPECT_EQ(p.m_nFirstSteelNo, 9);
  EXPECT_EQ(p.m_nDrawScale, 75);  // read before the text that stops the line
  EXPECT_EQ(p.m_fScaleFactor, 2.0f);
  EXPECT_EQ(p.m_nScaleOption, 3);
}

// The suite writes its profile in GBK: a work folder with a Chinese name is
// found as the user named it.
TEST(QuadPlate, AProfileStoredInGbkNamesAFolderWithAChineseName) {
  suite_test::TempDir home, work;
  ASSERT_TRUE(home.Ok() && work.Ok());
  const std::string folder = work.Path() + "/工程一";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  Write(home.File("QK50.INI"), enc::Utf8ToGbk("[CurWorkSeting]\r\nCurWorkPath=" + folder + "\r\n"));
  Write(folder + "/JB_Data.txt", kJBData);
  InFolder in(home.Path());
  ASSERT_TRUE(in.ok);
  EXPECT_EQ(std::string(CSingleQuadPlate::ExchangeFolder().GetString()), folder + "/");
  CSingleQuadPlate p;
  EXPECT_TRUE(p.FillDataFromDiskFile("", ""));
  EXPECT_EQ(p.m_fAxisX, 3600);
}

TEST(QuadPlate, MissingExchangeFilesGiveDefaults) {
  suite_test::TempDir home, work;
  // A Windows-style path with backslashes and no closing separator is accepted.
  std::string winPath = work.Path();
  Write(home.File("QK50.INI"), "[CurWorkSeting]\r\nCurWorkPath=" + winPath + "\r\n");
  Write(work.File("jb_data.txt"), kJBData);  // names are found whatever their case
  InFolder in(home.Path());
  ASSERT_TRUE(in.ok);
  CSingleQuadPlate p;
  p.m_nFirstSteelNo = 9;
  p.m_nDrawScale = 20;
  EXPECT_TRUE(p.FillDataFromDiskFile("", ""));
  EXPECT_EQ(p.m_bHasAssist, 0);
  EXPECT_EQ(p.m_nFirstSteelNo, 1);
  EXPECT_EQ(p.m_nDrawScale, 100);
  EXPECT_EQ(p.m_fScaleFactor, 1.0f);
  EXPECT_EQ(p.m_nDimStyle, 1);
}

TEST(QuadPlate, RefusesFoldersAndNamesItWasNotGiven) {
  suite_test::TempDir home, work;
  InFolder in(home.Path());
  ASSERT_TRUE(in.ok);
  // No profile, an empty key, a folder that does not exist: nothing is read
  // from the current folder, even when it holds a panel file.
  Write(home.File("JB_Data.txt"), kJBData);
  for (const std::string& ini : {std::string(), std::string("[CurWorkSeting]\nCurWorkPath=\n"),
                                 "[CurWorkSeting]\nCurWorkPath=" + work.Path() + "/missing\n"}) {
    if (ini.empty()) std::remove(home.File("QK50.INI").c_str());
    else Write(home.File("QK50.INI"), ini);
    CSingleQuadPlate p;
    p.m_fAxisX = 777;
    EXPECT_FALSE(p.FillDataFromDiskFile("", ""));
    EXPECT_EQ(p.m_fAxisX, 777);
    EXPECT_EQ(p.m_nFirstSteelNo, 1);
    EXPECT_EQ(p.m_nDrawScale, 100);
    EXPECT_STREQ(CSingleQuadPlate::ExchangeFolder().GetString(), "");
  }

  // A panel name that reaches another folder does not name the scale file.
  Write(home.File("QK50.INI"), "[CurWorkSeting]\nCurWorkPath=" + work.Path() + "\n");
  std::string data = kJBData;
  data.replace(0, 2, "../x");
  Write(work.File("JB_Data.txt"), data);
  Write(home.File("x_Scale.txt"), "25 2.0 1\n");
  CSingleQuadPlate p;
  EXPECT_TRUE(p.FillDataFromDiskFile("", ""));
  EXPECT_EQ(p.m_nDrawScale, 100);

  // An overlong name is cut to the member's size.
  data = kJBData;
  data.replace(0, 2, std::string(200, 'N'));
  Write(work.File("JB_Data.txt"), data);
  CSingleQuadPlate q;
  EXPECT_TRUE(q.FillDataFromDiskFile("", ""));
  EXPECT_EQ(std::strlen(q.m_szPlateName), 59u);
  EXPECT_EQ(q.m_fAxisX, 3600);

  // A malformed value leaves its member as it was, the others are read.
  data = kJBData;
  data.replace(data.find("3600"), 4, "abcd");
  Write(work.File("JB_Data.txt"), data);
  CSingleQuadPlate r;
  r.m_fAxisX = 555;
  EXPECT_TRUE(r.FillDataFromDiskFile("", ""));
  EXPECT_EQ(r.m_fAxisX, 555);
  EXPECT_EQ(r.m_fAxisY, 4200);
}

// What a new panel holds before its owner fills it, and a copy that owns its
// own bar list: drawing a copy leaves the original's bars as they were.
TEST(QuadPlate, NewPanelDefaultsAndIndependentCopies) {
  CSingleQuadPlate p;
  for (float h : p.m_fBeamHeight) EXPECT_EQ(h, 400);
  EXPECT_EQ(p.m_fLengthParam, 3600);
  EXPECT_EQ(p.m_fLengthModulus, 10);
  EXPECT_EQ(p.m_nDimStyle, 1);
  EXPECT_TRUE(p.m_bDrawJT && p.m_bDrawSection && p.m_bDrawSectionSteel);
  EXPECT_FALSE(p.m_bTwoSupportBarsX || p.m_bTwoSupportBarsY || p.m_bBottomBarX || p.m_bBottomBarY);
  EXPECT_TRUE(p.m_SteelList.empty());

  p.m_SteelList.push_back({"d8@200", 1000, 0});
  CSingleQuadPlate copy(p);
  copy.m_SteelList[0].m_fLength = 2000;
  copy.m_SteelList.push_back({"d8@200", 1000, 1});
  CSingleQuadPlate assigned;
  assigned = p;
  assigned.m_SteelList.clear();
  ASSERT_EQ(p.m_SteelList.size(), 1u);
  EXPECT_EQ(p.m_SteelList[0].m_fLength, 1000);
  EXPECT_EQ(copy.m_SteelList.size(), 2u);
}
