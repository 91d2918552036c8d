// The book's opening written by the program: the title block, the sections of
// the input echo by wall type and switch, and a book file LibreOffice reads.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdarg>
#include <string>
#include <vector>

#include "dialogs/WallDesignDlg.h"
#include "dialogs/tests/bankwall_test.h"
#include "drawkit3d/globals.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"
#include "suite/book_text.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"

namespace {

using bankwall_test::RecordingRtf;

// Section numbers shift with the wall. The anchored wall puts its anchors second, which moves the
// soil section from 2 to 3, and m_bZTWD = 1 adds overall stability as section 5. The gravity wall
// has neither, so its list ends at 3 with the loads.
TEST(BankwallBook, EchoSectionsByWallType) {
  suite_test::TempDir dir("bankwall_book");
  {
    CJPDTQ_ZhongLi g;
    g.m_bZTWD = 0;
    RecordingRtf w;
    ASSERT_EQ(w.Open(dir.File("g.rtf").c_str()), 1);
    CWallDesignDlg::WriteInputEcho(g, &w);
    w.Close();
    EXPECT_TRUE(w.Has("1. 基本信息"));
    EXPECT_TRUE(w.Has("2. 岩土信息"));
    EXPECT_TRUE(w.Has("3. 荷载信息"));
    EXPECT_FALSE(w.Has("4. 整体稳定"));
    EXPECT_FALSE(w.Has("锚杆(索)"));
    // IndexOf returns texts.size() for a missing text, so this comparison also fails when the
    // first combination was not written.
    EXPECT_LT(w.IndexOf("(1) 组合1"), w.IndexOf("(2) 组合2"));
  }
  {
    CJPDTQ_PaiZhuang p;
    p.m_bZTWD = 1;
    RecordingRtf w;
    ASSERT_EQ(w.Open(dir.File("p.rtf").c_str()), 1);
    CWallDesignDlg::WriteInputEcho(p, &w);
    w.Close();
    EXPECT_TRUE(w.Has("2. 锚杆(索)"));
    EXPECT_TRUE(w.Has("3. 岩土信息"));
    EXPECT_TRUE(w.Has("5. 整体稳定"));
  }
}

TEST(BankwallBook, HeaderFramesTheSketchAndTheInput) {
  suite_test::TempDir dir("bankwall_header");
  // The work folder and the model's file name are set before DrawSketch, because the drawing
  // checked at the end is looked for in that folder under that name plus _ZL_JT.DXF.
  G_strWorkPath = dir.Folder().c_str();
  CJPDTQ_ZhongLi g;
  g.SetFileName("&JPDTQ_0001");
  g.m_strTitle = "北坡挡墙";
  CWallDesignDlg d;
  d.m_nTypeIndex = 0, d.m_pModel = &g;
  d.DrawSketch();
  RecordingRtf w;
  ASSERT_EQ(w.Open(dir.File("book.rtf").c_str()), 1);
  d.WriteBookHeader(&w);
  w.Close();
  EXPECT_EQ(w.texts.front(), "重力式挡墙验算\n\n");
  EXPECT_TRUE(w.Has("计算项目：北坡挡墙"));
  const size_t sketch = w.IndexOf("[ 简图 ]"), known = w.IndexOf("[ 已知条件 ]"), content = w.IndexOf("[ 计算内容 ]"),
               results = w.IndexOf("[ 计算结果 ]");
  // The four comparisons form one rising chain that ends below texts.size(). A missing heading
  // would have the index texts.size() and break the chain, so order and presence are proved
  // together.
  EXPECT_LT(sketch, known);
  EXPECT_LT(known, content);
  EXPECT_LT(content, results);
  EXPECT_LT(results, w.texts.size());
  EXPECT_FALSE(suite_test::ReadFile(dir.File("&JPDTQ_0001_ZL_JT.DXF")).empty()) << "the sketch is written beside the book";
}

TEST(BankwallBook, CustomLoadsAreEchoedForGravityWallsOnly) {
  suite_test::TempDir dir("bankwall_custom_echo");
  // Both walls get the same single load through the base class, so a difference in the echo comes
  // from the wall type. The text is read back from the closed file, not from a recorder, and so
  // covers what reaches the book on disk.
  auto echo = [&](CJPDTQ_Base& wall, const char* file) {
    wall.m_nWaiLiNum = 1;
    wall.m_WaiLi[0].m_fX = 1.5f, wall.m_WaiLi[0].m_fP = 42.0f, wall.m_WaiLi[0].m_strName[0] = "吊车荷载";
    CRTF w;
    EXPECT_EQ(w.Open(dir.File(file).c_str()), 1);
    CWallDesignDlg::WriteInputEcho(wall, &w);
    w.Close();
    return suite_test::RtfBookText(suite_test::ReadFile(dir.File(file)));
  };
  CJPDTQ_ZhongLi g;
  const std::string gravity = echo(g, "g.rtf");
  const size_t loads = gravity.find("荷载信息"), count = gravity.find("自定义荷载数"),
               row = gravity.find("吊车荷载"), lateral = gravity.find("土压力计算方法");
  // find returns npos, the largest size_t, for a missing text, so these two are checked before
  // their positions are compared.
  ASSERT_NE(count, std::string::npos) << "the custom loads entered are part of the input";
  ASSERT_NE(row, std::string::npos);
  EXPECT_LT(loads, count);
  EXPECT_LT(count, row);
  EXPECT_LT(row, lateral) << "the custom loads open the load section";
  CJPDTQ_PaiZhuang p;
  // The load is still in the pile wall's model here; only the echo leaves it out.
  EXPECT_EQ(echo(p, "p.rtf").find("自定义荷载数"), std::string::npos);
}

}  // namespace

SUITE_GUI_TEST_MAIN()
