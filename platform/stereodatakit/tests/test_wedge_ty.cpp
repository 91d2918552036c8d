// The stereographic data object: attitude texts, the *.WTY file, the result
// names and the structural-plane import.
#include <gtest/gtest.h>

#include <string>

#include "mfc/encoding.h"
#include "stereodatakit/wedge_ty.h"
#include "suite/test_support.h"

namespace {
std::string S(const CString& s) { return s.GetString(); }

TEST(StereoAttitude, TextsRoundTripAndBadTextsAreRefused) {
  CZhuanHuan c;
  c.ToChanZhuang(120.0f, 50.0f);
  EXPECT_EQ(c.m_strText, "120∠50");
  c.ToChanZhuang(359.99f, 0.5f);
  EXPECT_EQ(c.m_strText, "359.99∠0.5");
  float dd = 0, d = 0;
  ASSERT_EQ(c.FromChanZhuang(c.m_strText.c_str(), dd, d), 1);
  EXPECT_FLOAT_EQ(dd, 359.99f);
  EXPECT_FLOAT_EQ(d, 0.5f);
  struct Bad {
    const char* text;
  };
  for (const char* bad : {"", "120 ∠50", "120∠", "∠50", "360∠50", "-1∠50", "120∠0", "120∠91", "120/50", "12a∠50"}) {
    dd = 7, d = 8;
    EXPECT_EQ(c.FromChanZhuang(bad, dd, d), 0) << bad;
    EXPECT_EQ(c.m_nValid, 0) << bad;
    EXPECT_FLOAT_EQ(dd, 7);
    EXPECT_FLOAT_EQ(d, 8);
  }
  EXPECT_EQ(c.FromChanZhuang("0∠90", dd, d), 1);
  EXPECT_EQ(c.m_nValid, 1);
}

TEST(StereoData, ResultNamesFollowTheItemName) {
  CWedge_TYEXT data;
  ASSERT_EQ(data.SetFileName("&KZ_0004"), 1);
  EXPECT_EQ(S(data.ProjectionDxf()), "&KZ_0004_CPTY.DXF");
  EXPECT_EQ(S(data.SecondDxf()), "&KZ_0004_CPTY_JG.DXF");
  EXPECT_EQ(S(data.BookRtf()), "&KZ_0004_CPTY.RTF");
  for (const char* bad : {"../x", "a/b", "c:\\x", ""}) EXPECT_EQ(data.SetFileName(bad), 0) << bad;
  EXPECT_EQ(S(data.BookRtf()), "&KZ_0004_CPTY.RTF");
}

TEST(StereoData, WtyRoundTripKeepsEveryValueButTheNames) {
  suite_test::TempDir dir;
  CWedge_TYEXT a;
  a.SetFileName("&KZ_0001");
  a.m_nKind = 8, a.m_strDescription = "右岸边坡 J1～J3", a.m_nHemisphere = 0, a.m_bWater = 1, a.m_fH = 33.5f;
  a.m_ElemA = {1, 100.5f, 30.25f};
  a.m_PlaneB.fPhi = 27.5f, a.m_PlaneB.strName = "层面";
  a.m_Face.conv.m_strText = "Error", a.m_Face.conv.m_nValid = 0;
  a.GrowProjPlanes(4);
  a.m_nProjCount = 3;
  a.ResizeStatPlanes(7);
  a.m_nStatCount = 7;
  a.m_StatPlanes[6].fDipDir = 301.0f;
  a.m_nStatMethod = 2, a.m_nContours = 15, a.m_nDecimals = 2, a.m_nInputMethod = 1;
  const std::string path = dir.File("a.WTY");
  ASSERT_NE(a.SaveData(const_cast<char*>(path.c_str())), 0);

  CWedge_TYEXT b;
  b.SetFileName("&KZ_0002");
  b.m_strName = "另一个";
  ASSERT_NE(b.LoadData(const_cast<char*>(path.c_str())), 0);
  EXPECT_EQ(b.m_nKind, 8);
  EXPECT_EQ(b.m_strDescription, "右岸边坡 J1～J3");
  EXPECT_EQ(b.m_nHemisphere, 0);
  EXPECT_EQ(b.m_bWater, 1);
  EXPECT_FLOAT_EQ(b.m_fH, 33.5f);
  EXPECT_EQ(b.m_ElemA.nKind, 1);
  EXPECT_FLOAT_EQ(b.m_ElemA.fDip, 30.25f);
  EXPECT_FLOAT_EQ(b.m_PlaneB.fPhi, 27.5f);
  EXPECT_EQ(b.m_PlaneB.strName, "层面");
  EXPECT_EQ(b.m_Face.conv.m_strText, "Error");
  EXPECT_EQ(b.m_Face.conv.m_nValid, 0);
  EXPECT_EQ(b.m_nProjCount, 3);
  ASSERT_EQ(b.m_ProjPlanes.size(), 4u);
  EXPECT_EQ(b.m_ProjPlanes[3].strName, "J4");
  ASSERT_EQ(b.m_StatPlanes.size(), 7u);
  EXPECT_FLOAT_EQ(b.m_StatPlanes[6].fDipDir, 301.0f);
  EXPECT_EQ(b.m_nStatMethod, 2);
  EXPECT_EQ(b.m_nContours, 15);
  EXPECT_EQ(b.m_nDecimals, 2);
  EXPECT_EQ(b.m_nInputMethod, 1);
  // The book and drawings stay named by this item, not by the file's writer.
  EXPECT_EQ(S(b.BookRtf()), "&KZ_0002_CPTY.RTF");
  EXPECT_EQ(S(b.ProjectionDxf()), "&KZ_0002_CPTY.DXF");
  EXPECT_EQ(S(b.m_strName), "另一个");

  // A cut file changes nothing.
  std::string text = suite_test::ReadFile(path);
  suite_test::WriteFile(path, text.substr(0, text.size() / 2));
  CWedge_TYEXT c;
  c.m_fH = 1.0f;
  EXPECT_EQ(c.LoadData(const_cast<char*>(path.c_str())), 0);
  EXPECT_FLOAT_EQ(c.m_fH, 1.0f);
}

TEST(StereoData, StructuralPlaneImport) {
  suite_test::TempDir dir;
  const std::string path = dir.File("planes.txt");
  CWedge_TYEXT data;
  // Stored files are GBK.
  suite_test::WriteFile(path, enc::Utf8ToGbk("6\n10,20,J1\n20,30\n30,40,层理\n40,50\n50,60\n359.5,90\n"));
  ASSERT_NE(data.LoadJGMData(path.c_str()), 0);
  EXPECT_EQ(data.m_nStatCount, 6);
  ASSERT_EQ(data.m_StatPlanes.size(), 6u);
  EXPECT_EQ(data.m_StatPlanes[2].strName, "层理");
  EXPECT_FLOAT_EQ(data.m_StatPlanes[5].fDipDir, 359.5f);
  EXPECT_EQ(data.m_StatConv[0].m_strText, "10∠20");
  const char* const bad[] = {"4\n1,2\n3,4\n5,6\n7,8\n", "10001\n1,2\n", "6\n10,20\n20,30\n",
                             "5\n10,20\n20,30\n30,0\n40,50\n50,60\n", "5\n10,20\n20,30\n360,40\n40,50\n50,60\n"};
  for (const char* b : bad) {
    suite_test::WriteFile(path, b);
    EXPECT_EQ(data.LoadJGMData(path.c_str()), 0) << b;
    EXPECT_EQ(data.m_nStatCount, 6);
    EXPECT_EQ(data.m_StatPlanes.size(), 6u);
  }
  EXPECT_EQ(data.LoadJGMData(dir.File("none.txt").c_str()), 0);
}

TEST(StereoData, ListsGrowWithNewRecordValues) {
  CWedge_TYEXT data;
  data.ResizeStatPlanes(5);
  data.m_StatPlanes[4].fDip = 70;
  data.ResizeStatPlanes(8);
  ASSERT_EQ(data.m_StatPlanes.size(), 8u);
  EXPECT_FLOAT_EQ(data.m_StatPlanes[4].fDip, 70);
  for (int k = 5; k < 8; ++k) {
    EXPECT_FLOAT_EQ(data.m_StatPlanes[k].fDip, 45);
    EXPECT_FLOAT_EQ(data.m_StatPlanes[k].fDipDir, 0);
    EXPECT_EQ(data.m_StatPlanes[k].nFlag, 1);
  }
  data.ResizeStatPlanes(5);
  EXPECT_EQ(data.m_StatPlanes.size(), 5u);
  CWedge_TYEXT one;
  one.m_ProjPlanes.resize(1);
  one.m_ProjConv.resize(1);
  one.GrowProjPlanes(3);
  EXPECT_EQ(one.m_ProjPlanes[1].strName, "J2");
  EXPECT_EQ(one.m_ProjPlanes[2].strName, "J3");
}
}  // namespace
