// A pile-anchor item calculated end to end through the driver: result names,
// the pile's book and drawings, the plates after a pile that succeeded, and no
// wall or plate result after one that failed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "drawkit3d/globals.h"
#include "pilex/capdesign.h"
#include "pilex/capdesign_jisuan.h"
#include "pilex/zm_jisuan_zhuang.h"
#include "pilex_fixtures.h"
#include "suite/dxf_audit.h"

namespace {

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// The text of a book: its \\uN code points dropped for their \\'hh fallback bytes, and
// those read in the book's code page.
std::string BookText(const std::string& path) {
  const std::string rtf = suite_test::ReadFile(path);
  std::string bytes;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\' && i + 3 < rtf.size() && rtf[i + 1] == '\'') {
      bytes += static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else if (rtf[i] == '\\' && i + 2 < rtf.size() && rtf[i + 1] == 'u' &&
               (rtf[i + 2] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i + 2])))) {
      i += 2;
      while (i + 1 < rtf.size() && (rtf[i + 1] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i + 1])))) ++i;
    } else {
      bytes += rtf[i];
    }
  }
  return enc::GbkToUtf8(bytes);
}

TEST(ResultNames, FromTheItemStemAfterTheNamesAreSet) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_nZhiHuType = 1;
  m->SetFileName("dir/sub/Item1");
  ASSERT_EQ(m->GetResultNum(), 4);
  const char* suffix[4] = {"_MZ_JT", "_Pile", "_WallBan", "_MZ_MG"};
  const char* caption[4] = {"计算简图", "桩计算结果", "板计算结果", "锚杆设计"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(std::string(m->GetDxfFileName(i).GetString()), std::string("Item1") + suffix[i] + ".DXF");
    EXPECT_EQ(std::string(m->GetRtfFileName(i).GetString()), std::string("Item1") + suffix[i] + ".RTF");
    EXPECT_EQ(std::string(m->GetResultTitle(i).GetString()), caption[i]);
  }
  // Switching to a wall changes the caption only.
  m->m_nZhiHuType = 0;
  m->SetFileName("Item1");
  EXPECT_EQ(std::string(m->GetResultTitle(2).GetString()), "墙计算结果");
  EXPECT_EQ(std::string(m->GetRtfFileName(2).GetString()), "Item1_WallBan.RTF");
}

TEST(EndToEnd, DefaultItemWithPlatesWritesItsBooksAndDrawings) {
  pilex_test::WorkFolder work;
  auto m = std::make_unique<CCapdesignData>();
  m->m_nZhiHuType = 1;
  m->SetFileName("ZM");
  CCapdesignJiSuan driver;
  driver.m_pData = m.get();
  ASSERT_EQ(driver.JiSuan_Pile(), 1);
  const std::string dir = G_strWorkPath.GetString();
  for (const char* f : {"ZM_MZ_JT.DXF", "ZM_Pile.DXF", "ZM_Pile.RTF"}) EXPECT_TRUE(Exists(dir + f)) << f;
  const std::string book = BookText(dir + "ZM_Pile.RTF");
  EXPECT_NE(book.find("第 2 种情况"), std::string::npos);
  EXPECT_NE(book.find("桩配筋面积最终结果"), std::string::npos);
  EXPECT_NE(book.find("竖向地基承载力"), std::string::npos);
  EXPECT_GT(m->m_Zhuang.m_fAsXu[0], 0);  // the pile record carries its largest bars

  ASSERT_EQ(driver.JiSuan_WallBan(), 1);
  EXPECT_TRUE(Exists(dir + "ZM_WallBan.RTF"));
  EXPECT_NE(BookText(dir + "ZM_WallBan.RTF").find("控制配筋结果"), std::string::npos);

  for (const char* f : {"ZM_MZ_JT.DXF", "ZM_Pile.DXF", "ZM_WallBan.DXF"}) {
    const suite_test::DxfAudit a = suite_test::AuditDxf(dir + f);
    if (a.skipped) break;
    EXPECT_TRUE(a.Clean()) << f << a.output;
    EXPECT_GT(a.entities, 10) << f;
  }
  // The books open in an office suite.
  const char* soffice = "/usr/bin/soffice";
  if (access(soffice, X_OK) != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const std::string profile = "/tmp/pilex-lo-" + std::to_string(getpid());
  std::system((std::string(soffice) + " --headless -env:UserInstallation=file://" + profile +
               " --convert-to txt:Text --outdir '" + dir + "lo' '" + dir + "ZM_Pile.RTF' '" + dir +
               "ZM_WallBan.RTF' >/dev/null 2>&1")
                  .c_str());
  std::system(("rm -rf " + profile).c_str());
  std::ifstream pile(dir + "lo/ZM_Pile.txt"), plates(dir + "lo/ZM_WallBan.txt");
  const std::string p((std::istreambuf_iterator<char>(pile)), {}), q((std::istreambuf_iterator<char>(plates)), {});
  EXPECT_NE(p.find("抗滑动桩验算"), std::string::npos);
  EXPECT_NE(q.find("桩间板验算"), std::string::npos);
}

TEST(EndToEnd, AFailedPileWritesNoWallOrPlateResultAndTheDriverKeepsNothingOfIt) {
  pilex_test::WorkFolder work;
  auto m = std::make_unique<CCapdesignData>();
  m->m_nZhiHuType = 1;
  m->SetFileName("BAD");
  // More anchor rows than the elastic supports hold.
  m->m_nMaoGanNum = 16;
  for (int k = 0; k < 16; ++k) m->m_MaoGan[k].m_fShuJianJu = 0.4f;
  CCapdesignJiSuan driver;
  driver.m_pData = m.get();
  EXPECT_EQ(driver.JiSuan_Pile(), 0);
  const std::string dir = G_strWorkPath.GetString();
  EXPECT_FALSE(Exists(dir + "BAD_WallBan.RTF"));
  // The plates do not stand on the pile's run: the driver holds nothing between
  // calls, and the caller alone decides not to check them after a failed pile.
  EXPECT_EQ(driver.JiSuan_WallBan(), 1);
  EXPECT_NE(BookText(dir + "BAD_WallBan.RTF").find("控制配筋结果"), std::string::npos);
}

TEST(EndToEnd, DefaultItemWithAWallChecksTheWall) {
  pilex_test::WorkFolder work;
  auto m = std::make_unique<CCapdesignData>();
  m->m_nZhiHuType = 0;
  m->SetFileName("WALL");
  CCapdesignJiSuan driver;
  driver.m_pData = m.get();
  ASSERT_EQ(driver.JiSuan_Pile(), 1);
  ASSERT_EQ(driver.JiSuan_WallBan(), 1);
  const std::string dir = G_strWorkPath.GetString();
  const std::string book = BookText(dir + "WALL_WallBan.RTF");
  for (const char* s : {"桩间墙验算", "(一) 滑动稳定性验算", "(二) 倾覆稳定性验算", "(三) 地基应力及偏心距验算",
                        "(五) 墙底截面强度验算", "第 2 种情况"})
    EXPECT_NE(book.find(s), std::string::npos) << s;
  const suite_test::DxfAudit a = suite_test::AuditDxf(dir + "WALL_WallBan.DXF");
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
}

TEST(EndToEnd, APileCalculationLeavesTheWallAsEntered) {
  // Its sketch levels a keyed wall on a slab and clears the switched-off toe steps: on
  // the drawing only, the item's input stays as the engineer saved it.
  pilex_test::WorkFolder work;
  auto m = std::make_unique<CCapdesignData>();
  m->m_nZhiHuType = 0;
  m->m_Qiang.m_nJiChu = 1, m->m_Qiang.m_nTuQi = 1, m->m_Qiang.m_fBT = 0.4f, m->m_Qiang.m_fHT = 0.3f;
  m->SetFileName("KEPT");
  CCapdesignJiSuan driver;
  driver.m_pData = m.get();
  ASSERT_EQ(driver.JiSuan_Pile(), 1);
  EXPECT_FLOAT_EQ(m->m_Qiang.m_fJiDiQingXie, 0.05f);
  EXPECT_FLOAT_EQ(m->m_Qiang.m_fB1, 0.3f);
  EXPECT_FLOAT_EQ(m->m_Qiang.m_fH1, 0.5f);
  EXPECT_EQ(m->m_nCurPage, CCapdesignData().m_nCurPage);
}

TEST(EndToEnd, AWallCheckOnASubmergedSiteLeavesTheWallAsEntered) {
  // On a submerged site every case finds its back water level from the wall's outline;
  // the outline settles the values the wall's options leave unused, and the item's input
  // must stay as the engineer saved it: the file after the wall check is the file before it.
  for (int key : {0, 1}) {
    SCOPED_TRACE(key ? "shear key: its inclined base" : "no shear key: its key sizes");
    pilex_test::WorkFolder work;
    auto m = std::make_unique<CCapdesignData>();
    m->m_nZhiHuType = 0;
    m->m_nDiQu = 1;
    m->m_Qiang.m_nTuQi = key, m->m_Qiang.m_fBT = 0.4f, m->m_Qiang.m_fHT = 0.3f;
    m->SetFileName("WET");
    CCapdesignJiSuan driver;
    driver.m_pData = m.get();
    ASSERT_EQ(driver.JiSuan_Pile(), 1);
    const std::string dir = G_strWorkPath.GetString();
    std::string before = dir + "before.dat", after = dir + "after.dat";
    ASSERT_EQ(m->SaveData(before.data()), 1);
    ASSERT_EQ(driver.JiSuan_WallBan(), 1);
    ASSERT_EQ(m->SaveData(after.data()), 1);
    EXPECT_TRUE(suite_test::ReadFile(after) == suite_test::ReadFile(before));
    EXPECT_FLOAT_EQ(m->m_Qiang.m_fB1, 0.3f);
    EXPECT_FLOAT_EQ(m->m_Qiang.m_fJiDiQingXie, 0.05f);
    EXPECT_FLOAT_EQ(m->m_Qiang.m_fBT, 0.4f);
  }
}

TEST(EndToEnd, AWallOnASlabIsCheckedWithTheLevelBaseItsSketchShows) {
  // A base slab levels the wall's base: the inclination entered for natural ground stays in
  // the item but takes no part in the check, whose book is that of the same wall entered level.
  auto book = [](float inclination, float* kept) {
    pilex_test::WorkFolder work;
    auto m = std::make_unique<CCapdesignData>();
    m->m_nZhiHuType = 0;
    m->m_nDiQu = 1;
    m->m_Qiang.m_nJiChu = 1, m->m_Qiang.m_fJiDiQingXie = inclination;
    m->SetFileName("SLAB");
    CCapdesignJiSuan driver;
    driver.m_pData = m.get();
    EXPECT_EQ(driver.JiSuan_Pile(), 1);
    EXPECT_EQ(driver.JiSuan_WallBan(), 1);
    *kept = m->m_Qiang.m_fJiDiQingXie;
    return BookText(std::string(G_strWorkPath.GetString()) + "SLAB_WallBan.RTF");
  };
  float inclined = 0, level = 0;
  const std::string a = book(0.2f, &inclined), b = book(0, &level);
  EXPECT_NE(a.find("基础为钢筋混凝土底板"), std::string::npos);
  EXPECT_TRUE(a == b) << "the books part at: " << a.substr(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin(), 200);
  EXPECT_FLOAT_EQ(inclined, 0.2f);
}

}  // namespace

namespace {

struct SiteCase {
  int area, type;
  const char* last;  // the name of the last case in the book
};

class SeismicSites : public ::testing::TestWithParam<SiteCase> {};

TEST_P(SeismicSites, FourCasesOnASeismicSiteTwoOtherwise) {
  pilex_test::WorkFolder work;
  auto m = std::make_unique<CCapdesignData>();
  m->m_nDiQu = GetParam().area;
  m->m_nLieDu = 2;
  m->m_nZhiHuType = GetParam().type;
  m->SetFileName("Q");
  CCapdesignJiSuan driver;
  driver.m_pData = m.get();
  ASSERT_EQ(driver.JiSuan_Pile(), 1);
  ASSERT_EQ(driver.JiSuan_WallBan(), 1);
  const std::string dir = G_strWorkPath.GetString();
  const std::string pile = BookText(dir + "Q_Pile.RTF"), wall = BookText(dir + "Q_WallBan.RTF");
  const bool quake = GetParam().area >= 2;
  EXPECT_EQ(pile.find("第 4 种情况") != std::string::npos, quake);
  EXPECT_EQ(wall.find("第 4 种情况") != std::string::npos, quake);
  EXPECT_NE(wall.find(GetParam().last), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Sites, SeismicSites,
                         ::testing::Values(SiteCase{2, 0, "库仑土压力(地震)"}, SiteCase{3, 0, "库仑土压力(地震)"},
                                           SiteCase{1, 0, "库仑土压力"}, SiteCase{3, 1, "土压力(地震)"}));

}  // namespace

namespace {

std::string g_opened;
void RememberOpened(const char* folder) { g_opened = folder; }

TEST(DiagnosticFiles, WrittenPerCaseOnlyWithTheSwitchAndTheFolderShown) {
  pilex::SetFolderOpener(RememberOpened);
  for (int on : {0, 1}) {
    pilex_test::WorkFolder work;
    g_opened.clear();
    auto m = std::make_unique<CCapdesignData>();
    m->m_nOutTxt = on;
    m->SetFileName("TXT");
    CCapdesignJiSuan driver;
    driver.m_pData = m.get();
    ASSERT_EQ(driver.JiSuan_Pile(), 1);
    const std::string dir = G_strWorkPath.GetString();
    for (const char* f : {"土层参数-1-滑坡推力.txt", "节点刚度-2-库仑土压力.txt"}) EXPECT_EQ(Exists(dir + f), on == 1) << f;
    EXPECT_EQ(g_opened == dir, on == 1);
    if (on) {
      // Stored text files are GBK, as the converting stream writes them.
      const std::string nodes = enc::StoredToUtf8(suite_test::ReadFile(dir + "节点刚度-1-滑坡推力.txt"));
      EXPECT_NE(nodes.find("第 1 种情况"), std::string::npos);
      EXPECT_NE(nodes.find("节点刚度"), std::string::npos);
      EXPECT_NE(enc::StoredToUtf8(suite_test::ReadFile(dir + "土层参数-1-滑坡推力.txt")).find("////第1层土"), std::string::npos);
    }
  }
  pilex::SetFolderOpener(nullptr);
}

}  // namespace
