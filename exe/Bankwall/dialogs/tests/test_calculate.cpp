// "计算" on the default walls of the direct road: the dialog closes, the work
// folder holds the book (its opening in order) and one drawing per combination,
// drawings pass ezdxf's audit and the book opens in LibreOffice; a failed run
// keeps the results of the last complete one.
#include <gtest/gtest.h>
#include <algorithm>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <functional>

#include "dialogs/WallDesignDlg.h"
#include "dialogs/tests/bankwall_test.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/paths.h"
#include "suite/book_text.h"
#include "suite/dxf_audit.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

using bankwall_test::Said;

class Calculate : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(old);
  }
  // Runs "计算" in the dialog of type index; true when the dialog closed.
  bool Run(int index, CJPDTQ_Base& wall) {
    bool closed = false;
    SetModalHook([&](CDialog& d) {
      if (d.GetTemplateId() == 32517) {  // the anchor design between the passes
        ++anchorDialogs;
        d.ClickButton(IDOK);
        return d.GetModalResult();
      }
      auto* dlg = dynamic_cast<CWallDesignDlg*>(&d);
      if (!dlg) return static_cast<int>(IDCANCEL);
      dlg->ClickButton(IDOK);
      closed = dlg->IsEnded();
      if (!closed) dlg->ClickButton(IDCANCEL);
      return dlg->GetModalResult();
    });
    RunWallDesignDialog(index, &wall, nullptr);
    SetModalHook(nullptr);
    return closed;
  }
  TempDir work{"bankwall_calc"};
  int anchorDialogs = 0;
  std::vector<std::string> boxes;
  MessageBoxHandler old;
};

// A run asked to design the shear key stops after the design: the dialog stays open for the key's
// sizes, and the book of the design replaces the last one. Asked without a key there is nothing to
// design: the run has not come to its end and the last book stays.
TEST_F(Calculate, AKeyDesignKeepsItsBookAndTheDialogOpen) {
  struct Case {
    int key;
    bool designBook;
  } cases[] = {{1, true}, {0, false}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi wall;
    wall.m_bKuLunSouSuo = 1;
    wall.SetFileName("&JPDTQ_0001");
    ClearMessageLog();
    ASSERT_TRUE(Run(0, wall)) << Said();
    const std::string rtf = work.File("&JPDTQ_0001_ZL.RTF"), before = ReadFile(rtf);
    ASSERT_TRUE(std::filesystem::exists(work.File("&JPDTQ_0001_ZL_TYL1.DXF")));
    wall.m_bTuSun = c.key, wall.m_nTuSunSheJi = 1;
    if (c.key) wall.m_fTuSun_BT1 = 1.0f, wall.m_fTuSun_BT = 0.5f, wall.m_fTuSun_HT = 0.5f;
    boxes.clear();
    EXPECT_FALSE(Run(0, wall)) << c.key;
    // Only the run without a key says it did not come to its end.
    EXPECT_EQ(boxes.empty(), c.designBook) << c.key << (boxes.empty() ? "" : boxes[0]);
    const std::string text = suite_test::RtfBookText(ReadFile(rtf));
    const size_t design = text.find("凸榫设计结果");
    EXPECT_EQ(design != std::string::npos, c.designBook) << c.key;
    if (c.designBook) {
      EXPECT_EQ(text.find("倾覆稳定性验算", design), std::string::npos) << "no check after the design";
    } else {
      EXPECT_EQ(ReadFile(rtf), before);
    }
    // The design run draws no combination: the drawings of the last complete run go with its book.
    EXPECT_EQ(std::filesystem::exists(work.File("&JPDTQ_0001_ZL_TYL1.DXF")), !c.designBook) << c.key;
  }
}

TEST_F(Calculate, GravityWallWritesItsBookAndDrawings) {
  CJPDTQ_ZhongLi wall;
  wall.m_bKuLunSouSuo = 1;
  wall.SetFileName("&JPDTQ_0001");
  wall.m_strTitle = "北坡挡墙";
  ClearMessageLog();
  ASSERT_TRUE(Run(0, wall)) << Said();
  const std::string rtf = work.File("&JPDTQ_0001_ZL.RTF");
  EXPECT_EQ(ReadFile(rtf).substr(0, 5), "{\\rtf");
  std::vector<std::string> dxfs = {work.File("&JPDTQ_0001_ZL_JT.DXF")};
  for (int i = 1; i <= wall.m_nZuHeNum; ++i) dxfs.push_back(work.File("&JPDTQ_0001_ZL_TYL" + std::to_string(i) + ".DXF"));
  for (const std::string& d : dxfs) {
    ASSERT_TRUE(std::filesystem::exists(d)) << d;
    const suite_test::DxfAudit a = suite_test::AuditDxf(d);
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << d << a.output;
    }
  }
  // A run with fewer combinations leaves no drawing of the larger earlier run.
  const int combinations = wall.m_nZuHeNum;
  wall.m_nZuHeNum = combinations + 1;
  ASSERT_TRUE(Run(0, wall)) << Said();
  const std::string extra = work.File("&JPDTQ_0001_ZL_TYL" + std::to_string(combinations + 1) + ".DXF");
  ASSERT_TRUE(std::filesystem::exists(extra));
  wall.m_nZuHeNum = combinations;
  ASSERT_TRUE(Run(0, wall)) << Said();
  EXPECT_FALSE(std::filesystem::exists(extra)) << "stale drawing of the earlier run";
  // A refused run (a wall height no cell takes) leaves the book of the complete one.
  const std::string before = ReadFile(rtf);
  for (float h : {-1.0f, -6.5f}) {
    wall.m_fH = h;
    boxes.clear();
    EXPECT_FALSE(Run(0, wall));
    EXPECT_EQ(ReadFile(rtf), before);
    // The reason is shown to the engineer, naming the field, not only to the hidden calculation log.
    ASSERT_EQ(boxes.size(), 1u) << h;
    EXPECT_NE(boxes[0].find("“墙身高(m)”的值"), std::string::npos) << boxes[0];
  }

  const char* soffice = "/usr/bin/soffice";
  if (access(soffice, X_OK) != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const std::string profile = "/tmp/bankwall-lo-" + std::to_string(getpid());
  std::system((std::string(soffice) + " --headless -env:UserInstallation=file://" + profile +
               " --convert-to txt:Text --outdir '" + work.Folder() + "lo' '" + rtf + "' >/dev/null 2>&1")
                  .c_str());
  std::system(("rm -rf " + profile).c_str());
  const std::string text = ReadFile(work.Folder() + "lo/&JPDTQ_0001_ZL.txt");
  ASSERT_FALSE(text.empty()) << "LibreOffice could not read the book";
  size_t at = 0;
  for (const char* part : {"重力式挡墙验算", "计算项目：北坡挡墙", "[ 简图 ]", "[ 已知条件 ]", "1. 基本信息", "2. 岩土信息",
                           "3. 荷载信息", "[ 计算内容 ]", "[ 计算结果 ]"}) {
    const size_t next = text.find(part, at);
    EXPECT_NE(next, std::string::npos) << part;
    if (next != std::string::npos) at = next;
  }
}

// The picture of the surcharges a cut slope is turned into is the calculated wall's own, in the
// book's input, for a first calculation and for one after another wall's: two cut faces, two
// pictures, each the one its own run drew.
TEST_F(Calculate, TheSlopeCutPictureInTheBookIsTheCalculatedWalls) {
  CString picture = paths::RunTempFolder();
  picture += "czbyfangpo.dxf";
  std::remove(picture.GetString());
  std::string previous;
  for (float face : {2.0f, 3.5f}) {
    SCOPED_TRACE(face);
    CJPDTQ_ZhongLi wall;
    wall.m_fH = 6, wall.m_fTianTu_Fai = 30, wall.m_fTianTu_C = 0, wall.m_fTianTu_Gama = 18;
    wall.SetFirstTuCeng();
    wall.m_nTuYaLiFangFa = 1, wall.m_nChaoZaiFangFa = 1, wall.m_nTuYaLiMethod = JP_LANGKEN, wall.m_nFangPoMethod = 0;
    wall.m_nPoXianNum = 3;
    const float seg[3][2] = {{2, 0}, {3, face}, {5, 0}};
    for (int i = 0; i < 3; ++i)
      wall.m_PoXian[i].m_fDx = seg[i][0], wall.m_PoXian[i].m_fDy = seg[i][1], wall.m_PoXian[i].m_nTuZhuNum = 0;
    ASSERT_NE(wall.IsDuoPoJuBuChaoZai(), 0);
    wall.SetFileName("&JPDTQ_0001");
    ClearMessageLog();
    ASSERT_TRUE(Run(0, wall)) << Said();
    const std::string drawn = ReadFile(picture.GetString());
    ASSERT_FALSE(drawn.empty()) << "the run drew the picture";
    EXPECT_NE(drawn, previous) << "another face, another picture";
    previous = drawn;
    // The picture as the book holds it, made from the file the run left.
    CRTF one;
    ASSERT_EQ(one.Open(work.File("one.rtf").c_str()), 1);
    ASSERT_EQ(one.InsertDXF(picture.GetString(), 120, 100), 1);
    const std::string rtf = one.GetRtfText();
    one.Close();
    const size_t from = rtf.find("{\\pict");
    ASSERT_NE(from, std::string::npos);
    const std::string pict = rtf.substr(from, rtf.find('}', from) - from);
    const std::string book = ReadFile(work.File("&JPDTQ_0001_ZL.RTF"));
    ASSERT_NE(suite_test::RtfBookText(book).find("由放坡转换而来的超载示意图如下图所示"), std::string::npos);
    EXPECT_NE(book.find(pict), std::string::npos) << "the book shows this wall's picture";
  }
}

TEST_F(Calculate, TheDirectWallsCalculateFromTheirDefaults) {
  CJPDTQ_HengZhong balance;
  balance.m_bKuLunSouSuo = 1;
  balance.SetFileName("&JPDTQ_0004");
  ClearMessageLog();
  EXPECT_TRUE(Run(1, balance)) << Said();
  EXPECT_TRUE(std::filesystem::exists(work.File("&JPDTQ_0004_HZ.RTF")));
  CJPDTQ_XuanBi cantilever;
  CJPDTQ_FuBi counterfort;
  cantilever.SetFileName("&JPDTQ_0002");
  cantilever.m_bKuLunSouSuo = 1, counterfort.m_bKuLunSouSuo = 1;
  counterfort.SetFileName("&JPDTQ_0003");
  ClearMessageLog();
  EXPECT_TRUE(Run(2, cantilever)) << Said();
  EXPECT_TRUE(std::filesystem::exists(work.File("&JPDTQ_0002_XB.RTF")));
  ClearMessageLog();
  EXPECT_TRUE(Run(3, counterfort)) << Said();
  EXPECT_TRUE(std::filesystem::exists(work.File("&JPDTQ_0003_FB.RTF")));
}

// The lattice wall runs its two passes around the anchor design dialog.
TEST_F(Calculate, LatticeWallDesignsItsAnchorsBetweenThePasses) {
  CJPDTQ_GeGou lattice;
  lattice.SetFileName("&JPDTQ_0007");
  lattice.m_bKuLunSouSuo = 1;  // as the program's built-in example
  ClearMessageLog();
  EXPECT_TRUE(Run(6, lattice)) << Said();
  EXPECT_EQ(anchorDialogs, lattice.m_nMaoGanNum > 0 ? 1 : 0);
  const std::string book = ReadFile(work.File("&JPDTQ_0007_GG.RTF"));
  EXPECT_EQ(book.substr(0, 5), "{\\rtf");
  for (int i = 0; i <= lattice.m_nZuHeNum; ++i) {
    const std::string d = work.File(S(lattice.GetDxfFileName(i)));
    ASSERT_TRUE(std::filesystem::exists(d)) << d;
    const suite_test::DxfAudit a = suite_test::AuditDxf(d);
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << d << a.output;
    }
  }
}

TEST_F(Calculate, PileRowAndPlateRibWallsDesignTheirAnchorsBetweenThePasses) {
  CJPDTQ_PaiZhuang pile;
  CJPDTQ_BanLei rib;
  const struct {
    int type;
    CJPDTQ_MaoGan_Base* wall;
    const char* stem;
  } cases[] = {{4, &pile, "&JPDTQ_0005"}, {5, &rib, "&JPDTQ_0006"}};
  for (const auto& c : cases) {
    CJPDTQ_MaoGan_Base& w = *c.wall;
    w.SetFileName(c.stem);
    w.m_LiZhu.m_nMethod = 2;
    w.m_nTuYaLiMethod = JP_LANGKEN;  // the plate rib's slope has more than one line
    anchorDialogs = 0;
    ClearMessageLog();
    EXPECT_TRUE(Run(c.type, w)) << c.type << Said();
    EXPECT_EQ(anchorDialogs, 1) << c.type;
    EXPECT_GT(w.m_MaoGan[0].m_fNd, 0) << c.type;
    EXPECT_EQ(ReadFile(work.File(S(w.GetRtfFileName(0)))).substr(0, 5), "{\\rtf") << c.type;
    for (int i = 1; i <= w.m_nZuHeNum; ++i) EXPECT_TRUE(std::filesystem::exists(work.File(S(w.GetDxfFileName(i)))));
  }
  // The other column methods run the same two passes; static equilibrium takes one row at most,
  // so a wall with more is refused before the run, naming the count.
  pile.m_LiZhu.m_nMethod = 0;
  ASSERT_EQ(pile.m_nMaoGanNum, 2);
  ClearMessageLog();
  boxes.clear();
  anchorDialogs = 0;
  EXPECT_FALSE(Run(4, pile));
  EXPECT_EQ(anchorDialogs, 0) << "no pass ran";
  const bool named = std::any_of(boxes.begin(), boxes.end(), [](const std::string& b) {
    return b.find("“锚杆(索)道数”的值 2 超出允许范围 0 ~ 1") != std::string::npos;
  });
  EXPECT_TRUE(named) << (boxes.empty() ? std::string() : boxes.back());
  for (int method : {1, 4}) {
    pile.m_LiZhu.m_nMethod = method;
    anchorDialogs = 0;
    ClearMessageLog();
    EXPECT_TRUE(Run(4, pile)) << method << Said();
    EXPECT_EQ(anchorDialogs, 1) << method;
    EXPECT_GT(pile.m_MaoGan[0].m_fForce[0], 0) << method;
  }
}

}  // namespace

SUITE_GUI_TEST_MAIN()
