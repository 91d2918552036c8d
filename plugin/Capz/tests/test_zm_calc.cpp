// The "计算" command of the analysis dialog driven through the layer's modal hook:
// the anchor design asked between the pile and the wall or plates, the books and
// drawings it leaves in the work folder, and what a stopped calculation leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QTextDocument>

#include "capz/ZmAnchorCalc.h"
#include "capz/ZmDlg.h"
#include "capz/exports.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "mfc/encoding.h"
#include "suite/dxf_audit.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }
const char* const kResults[] = {"_MZ_JT", "_Pile", "_WallBan", "_MZ_MG"};

class ZmCalc : public ::testing::Test {
 protected:
  void SetUp() override {
    model = std::make_unique<CCapdesignData>();
    model->m_nZhiHuType = 1;
    model->m_nMaoGanNum = 2;
    model->SetFileName("ZM");
    G_strWorkPath = work.Folder().c_str();
  }
  void TearDown() override { SetModalHook(nullptr); }
  bool Exists(const std::string& name) const { return access(work.File(name).c_str(), F_OK) == 0; }
  // Runs Dlg_ZM, presses "计算" and answers the anchor dialog with `anchorAct`
  // (which ends it, or it is ended with `anchorAnswer`).
  int Calculate(UINT anchorAnswer = IDOK, const std::function<void(CZmAnchorCalcDlg&)>& anchorAct = {}) {
    SetModalHook([&](CDialog& d) {
      if (auto* a = dynamic_cast<CZmAnchorCalcDlg*>(&d)) {
        ++anchorDialogs;
        if (anchorAct) anchorAct(*a);
        if (!a->IsEnded()) a->ClickButton(anchorAnswer);
        return a->GetModalResult();
      }
      auto* dlg = dynamic_cast<CZmDlg*>(&d);
      if (!dlg) return static_cast<int>(IDCANCEL);
      dlg->ClickButton(CZmDlg::IDC_CALC);
      stayedOpen = !dlg->IsEnded();
      if (!dlg->IsEnded()) dlg->ClickButton(CZmDlg::IDC_RETURN);
      return dlg->GetModalResult();
    });
    const int r = Dlg_ZM(model.get());
    SetModalHook(nullptr);
    return r;
  }

  suite_test::TempDir work{"capz_calc"};
  std::unique_ptr<CCapdesignData> model;
  suite_test::BoxRecorder boxes;
  int anchorDialogs = 0;
  bool stayedOpen = false;
};

// The text of a book as the report pane shows it.
std::string BookText(const std::string& path) {
  QTextDocument doc;
  if (!LoadReportFile(path.c_str(), &doc)) return "";
  return doc.toPlainText().toStdString();
}

TEST_F(ZmCalc, AConfirmedAnchorDesignWritesAllFourResultsAndCloses) {
  model->m_MaoDun.m_fTd = 12345.67f;  // what an earlier run left
  model->m_MaoDun.m_fT = 321.5f;      // the engineer's tensioning force
  EXPECT_EQ(Calculate(IDOK), 0);
  EXPECT_EQ(anchorDialogs, 1);
  EXPECT_FALSE(stayedOpen);
  for (const char* r : kResults)
    for (const char* ext : {".RTF", ".DXF"}) EXPECT_TRUE(Exists(std::string("ZM") + r + ext)) << r << ext;
  for (const char* r : kResults) {
    const std::string path = work.File(std::string("ZM") + r + ".DXF");
    const suite_test::DxfAudit a = suite_test::AuditDxf(path);
    if (a.skipped) break;
    EXPECT_TRUE(a.Clean()) << r << a.output;
  }
  const std::string echo = suite_test::ReadFile(work.File("ZM_MZ_JT.RTF"));
  EXPECT_EQ(echo.rfind("{\\rtf", 0), 0u);
  // The anchor book carries the design and the block check after it.
  const std::string anchors = suite_test::ReadFile(work.File("ZM_MZ_MG.RTF"));
  EXPECT_GT(anchors.size(), 2000u);
  // The block's service check takes the largest design force of the anchors; the tensioning force
  // is the engineer's and is checked as typed.
  float largest = 0;
  for (int i = 0; i < model->m_nMaoGanNum; ++i) largest = std::max(largest, model->m_MaoGan[i].m_fSheJiLi);
  EXPECT_GT(largest, 0);
  EXPECT_FLOAT_EQ(model->m_MaoDun.m_fTd, largest);
  EXPECT_FLOAT_EQ(model->m_MaoDun.m_fT, 321.5f);
  EXPECT_EQ(anchors.find("12345.67"), std::string::npos) << "the block's table shows this design's force";
  const std::string text = BookText(work.File("ZM_MZ_MG.RTF"));
  EXPECT_NE(text.find(CStringFormat("使用期最大锚杆力设计值Td = %.2f(kN)", largest).GetString()), std::string::npos) << text;
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
}

// Each book is headed with the item's name as the dialog shows it, not with its file name.
TEST_F(ZmCalc, TheBooksNameTheItem) {
  model->m_strName = "东坡抗滑桩";
  model->m_nZhiHuType = 0;
  ASSERT_EQ(Calculate(IDOK), 0);
  for (const char* r : {"_Pile", "_WallBan"}) {
    const std::string text = BookText(work.File(std::string("ZM") + r + ".RTF"));
    EXPECT_NE(text.find("计算项目： 东坡抗滑桩"), std::string::npos) << r;
    EXPECT_EQ(text.find("计算项目： ZM"), std::string::npos) << r;
  }
}

// The seismic calculation takes the coefficients of the intensity chosen, whatever index the
// file stored; the record keeps that index as it was saved.
TEST_F(ZmCalc, TheSeismicCalculationFollowsTheIntensityChosenNotTheStoredIndex) {
  std::string books[2];
  for (int stored : {0, 2}) {
    model = std::make_unique<CCapdesignData>();
    model->m_nZhiHuType = 0;
    model->SetFileName("ZM");
    model->m_nDiQu = 2;
    model->m_nLieDu = 3;
    model->m_DiZhen.m_nD = stored;
    ASSERT_EQ(Calculate(IDOK), 0) << stored;
    EXPECT_EQ(model->m_DiZhen.m_nD, stored);
    for (const char* r : {"_Pile", "_WallBan"}) books[stored / 2] += BookText(work.File(std::string("ZM") + r + ".RTF"));
  }
  ASSERT_FALSE(books[0].empty());
  EXPECT_TRUE(books[0] == books[1]) << "the books differ with the stored index";
}

// Pictures in a book from one place to another.
size_t Pictures(const std::string& rtf, size_t from, size_t to = std::string::npos) {
  size_t n = 0;
  for (size_t at = rtf.find("{\\pict", from); at < to; at = rtf.find("{\\pict", at + 1)) ++n;
  return n;
}

TEST_F(ZmCalc, TheBooksPictureTheModelAndTheBlockAndLeaveNoDrawingBehind) {
  model->m_nZhuangHouMax = 2;
  ASSERT_EQ(Calculate(IDOK), 0);
  const std::string echo = suite_test::ReadFile(work.File("ZM_MZ_JT.RTF"));
  // The model chapter's heading ("3. 计算模型", its first character as the book writes it) and the next one.
  const size_t model = echo.find("3. \\u-29791"), next = echo.find("4.  \\u", model);
  ASSERT_NE(model, std::string::npos);
  ASSERT_NE(next, std::string::npos);
  // The cover soil and the earth pressure behind the pile, both in the model chapter.
  EXPECT_EQ(Pictures(echo, 0, model), 0u);
  EXPECT_EQ(Pictures(echo, model, next), 2u);
  EXPECT_GE(Pictures(suite_test::ReadFile(work.File("ZM_MZ_MG.RTF")), 0), 1u);
  EXPECT_FALSE(Exists("ZM&ZM_picture.dxf")) << "the drawing a picture went through stays behind";
}

// "中断计算" after a change: the books and drawings of the run before stay, all
// eight of them, and nothing of the stopped run is left in the work folder.
TEST_F(ZmCalc, StoppingInTheAnchorDialogLeavesTheWholePreviousSet) {
  ASSERT_EQ(Calculate(IDOK), 0);
  std::vector<std::string> before;
  for (const char* r : kResults)
    for (const char* ext : {".RTF", ".DXF"}) before.push_back(suite_test::ReadFile(work.File(std::string("ZM") + r + ext)));
  model->m_Zhuang.m_fB += 0.5f;
  anchorDialogs = 0;
  EXPECT_EQ(Calculate(IDCANCEL), 1);  // the dialog stayed open and was left with "返回"
  EXPECT_EQ(anchorDialogs, 1);
  EXPECT_TRUE(stayedOpen);
  size_t i = 0;
  for (const char* r : kResults)
    for (const char* ext : {".RTF", ".DXF"}) {
      ASSERT_FALSE(before[i].empty()) << r << ext;
      EXPECT_TRUE(suite_test::ReadFile(work.File(std::string("ZM") + r + ext)) == before[i++]) << r << ext;
    }
  for (const auto& e : std::filesystem::directory_iterator(work.Path()))
    EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
}

TEST_F(ZmCalc, AFailedPileCalculationChecksNeitherTheAnchorsNorThePlates) {
  // More anchor rows than the elastic supports hold: the pile calculation refuses.
  model->m_nMaoGanNum = 16;
  for (int k = 0; k < 16; ++k) model->m_MaoGan[k].m_fShuJianJu = 0.4f;
  EXPECT_EQ(Calculate(), 1);  // the dialog stays open and is left with "返回"
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(anchorDialogs, 0);
  EXPECT_FALSE(Exists("ZM_WallBan.RTF"));
  EXPECT_FALSE(Exists("ZM_WallBan.DXF"));
}

TEST_F(ZmCalc, WithoutAnchorsNoAnchorDialogAndNoAnchorBook) {
  model->m_nMaoGanNum = 0;
  EXPECT_EQ(Calculate(), 0);
  EXPECT_EQ(anchorDialogs, 0);
  EXPECT_TRUE(Exists("ZM_WallBan.RTF"));
  EXPECT_FALSE(Exists("ZM_MZ_MG.RTF"));
}

// The wall may be as high as the pile's cantilever, not higher.
struct WallCase {
  float excess;
  int plates;
  bool calculates;
};
class WallHeight : public ZmCalc, public ::testing::WithParamInterface<WallCase> {};
const WallCase kWallCases[] = {{0.0f, 0, true}, {0.0001f, 0, false}, {1.0f, 1, true}};

TEST_P(WallHeight, ATooHighWallStopsBeforeAnythingIsWritten) {
  const WallCase c = GetParam();
  model->m_nMaoGanNum = 0;
  model->m_nZhiHuType = c.plates;
  model->m_Qiang.m_fH = model->m_Zhuang.m_fL1 + model->m_Zhuang.m_fL2 + c.excess;
  // The results of an earlier calculation go only when new ones replace them.
  suite_test::WriteFile(work.File("ZM_Pile.RTF"), "{\\rtf1 old}");
  Calculate();
  EXPECT_EQ(Exists("ZM_MZ_JT.RTF"), c.calculates);
  EXPECT_EQ(Exists("ZM_WallBan.RTF"), c.calculates);
  EXPECT_EQ(suite_test::ReadFile(work.File("ZM_Pile.RTF")).find("old") == std::string::npos, c.calculates);
  if (c.calculates) {
    EXPECT_TRUE(boxes.texts.empty());
  } else {
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "挡墙墙高大于桩的悬臂长度，无法计算！");
    EXPECT_TRUE(stayedOpen);
  }
}
INSTANTIATE_TEST_SUITE_P(Cases, WallHeight, ::testing::ValuesIn(kWallCases));

TEST_F(ZmCalc, OldResultsAreFoundByTheItemsOwnNamesNotByNamesHeldInTheModel) {
  // Names a model file brought in: another item's results, and one outside the folder.
  model->SetResult(1, "桩计算结果", "Other_Pile.DXF", "Other_Pile.RTF");
  model->SetResult(2, "板计算结果", "../Outside.DXF", "../Outside.RTF");
  suite_test::TempDir outer{"capz_outer"};
  suite_test::WriteFile(work.File("Other_Pile.RTF"), "other");
  suite_test::WriteFile(work.File("ZM_Pile.RTF"), "{\\rtf1 old}");
  model->m_nMaoGanNum = 0;
  Calculate();
  EXPECT_TRUE(Exists("Other_Pile.RTF"));
  EXPECT_EQ(suite_test::ReadFile(work.File("ZM_Pile.RTF")).find("old"), std::string::npos) << "replaced by this run's";
  EXPECT_EQ(S(model->GetRtfFileName(1)), "ZM_Pile.RTF");
  EXPECT_EQ(S(model->GetRtfFileName(2)), "ZM_WallBan.RTF");
}

TEST_F(ZmCalc, TheBooksOpenInAnOfficeSuite) {
  Calculate(IDOK);
  const char* soffice = "/usr/bin/soffice";
  if (access(soffice, X_OK) != 0) GTEST_SKIP() << "LibreOffice is not installed";
  suite_test::TempDir profile{"capz_lo"};
  const std::string dir = work.Folder();
  std::string cmd = std::string(soffice) + " --headless -env:UserInstallation=file://" + profile.Path() +
                    " --convert-to txt:Text --outdir '" + dir + "lo'";
  for (const char* r : {"_MZ_JT", "_MZ_MG"}) cmd += " '" + dir + "ZM" + r + ".RTF'";
  ASSERT_EQ(std::system((cmd + " >/dev/null 2>&1").c_str()), 0);
  const std::string echo = suite_test::ReadFile(dir + "lo/ZM_MZ_JT.txt");
  const std::string anchors = suite_test::ReadFile(dir + "lo/ZM_MZ_MG.txt");
  EXPECT_NE(echo.find("桩、板计算条件"), std::string::npos);
  EXPECT_NE(echo.find("总控制信息"), std::string::npos);
  EXPECT_NE(anchors.find("锚杆设计结果"), std::string::npos);
  EXPECT_NE(anchors.find("锚墩局压验算"), std::string::npos);
}


// ---- the anchor design between the pile and the wall or plates -----------------

TEST_F(ZmCalc, LengthsTakenFromTheDesignChangeExactlyTheAnchorRows) {
  model->m_nMaoGanNum = 3;
  model->m_MaoGan[3].m_fZiYouChang = 77;  // a row beyond the count keeps its lengths
  Calculate(IDCANCEL, [&](CZmAnchorCalcDlg& a) {
    for (int i = 0; i < 3; ++i) {
      model->m_MaoGan[i].m_fZiYouChangJS = 11.0f + i;
      model->m_MaoGan[i].m_fMaoGuChangJS = 6.5f + i;
    }
    a.ClickButton(CZmAnchorCalcDlg::IDC_LENGTHS);
    EXPECT_EQ(S(a.Grid(CZmMaoGanJiSuanTableWnd::kResults).Text(3, 6)), "13.0");
  });
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(model->m_MaoGan[i].m_fZiYouChang, 11.0f + i);
    EXPECT_FLOAT_EQ(model->m_MaoGan[i].m_fMaoGuChang, 6.5f + i);
  }
  EXPECT_FLOAT_EQ(model->m_MaoGan[3].m_fZiYouChang, 77);
}

TEST_F(ZmCalc, TheCalculatedStiffnessReplacesTheEnteredOneOnlyWhenConfirmed) {
  for (int reply : {IDNO, IDYES}) {
    suite_test::BoxRecorder answer(reply);
    for (int i = 0; i < 2; ++i) model->m_MaoGan[i].m_fShuiPingGangDu = 3.25f;
    std::string shown;
    Calculate(IDCANCEL, [&](CZmAnchorCalcDlg& a) {
      a.ClickButton(CZmAnchorCalcDlg::IDC_STIFFNESS);
      // The analysis dialog's anchor page shows what the model now holds.
      shown = S(static_cast<CZmDlg*>(a.m_pParentWnd)->m_tabMaoGan.Text(1, 7));
    });
    ASSERT_EQ(answer.texts.size(), 1u);
    EXPECT_NE(answer.texts[0].find("锚杆刚度值被计算值所取代"), std::string::npos);
    for (int i = 0; i < 2; ++i) {
      const pilex::CJP_MaoGanItem& m = model->m_MaoGan[i];
      if (reply == IDNO) EXPECT_FLOAT_EQ(m.m_fShuiPingGangDu, 3.25f);
      else EXPECT_FLOAT_EQ(m.m_fShuiPingGangDu, m.m_fKt);
    }
    CString expected;
    expected.Format("%.2f", double(model->m_MaoGan[0].m_fShuiPingGangDu));
    EXPECT_EQ(shown, S(expected)) << reply;
  }
}

// The anchor dialog's row "内力取值工况号" shows whole: its caption and every
// case it offers fit their cells, its columns fit the grid without a scroll
// bar, and the row fits the grid's height; a screenshot beside the tests.
TEST_F(ZmCalc, TheAnchorDialogShowsItsForceCaseRowWhole) {
  std::vector<std::string> cut;
  bool seen = false;
  Calculate(IDCANCEL, [&](CZmAnchorCalcDlg& a) {
    suite_test::ShowForInput(a.m_hWnd);
    CZmMaoGanJiSuanTableWnd& grid = a.Grid(CZmMaoGanJiSuanTableWnd::kForceCase);
    ASSERT_NE(grid.m_hWnd, nullptr);
    seen = true;
    const QWidget& w = *grid.m_hWnd;
    ASSERT_EQ(std::string(grid.GetHangLieString(1, 1).GetString()), "内力取值工况号");
    auto fits = [&](const char* text, int lie) {
      const int room = grid.m_LieWidth[static_cast<size_t>(lie - 1)] - 4;
      if (grid.TextWidth(text) > room)
        cut.push_back(std::string(text) + " " + std::to_string(grid.TextWidth(text)) + " > " + std::to_string(room));
    };
    fits("内力取值工况号", 1);
    for (const char* c : {"①滑坡推力(一般情况)", "②库仑土压力(一般情况)", "③滑坡推力(地震情况)", "④库仑土压力(地震情况)"})
      fits(c, 2);
    if (grid.GetNeedWidth() > w.width())
      cut.push_back("columns " + std::to_string(grid.GetNeedWidth()) + " px in " + std::to_string(w.width()));
    if (grid.HasHScroll()) cut.push_back("a scroll bar over the row");
    if (grid.m_nHangHeight + 2 > w.height())
      cut.push_back("row " + std::to_string(grid.m_nHangHeight) + " px in " + std::to_string(w.height()));
    for (const std::string& c : suite_test::ClippedControls(a.m_hWnd)) cut.push_back(c);
    const std::string shot = suite_test::SaveShot(a.m_hWnd, "capz_anchor_calc");
    std::printf("screenshot %s\n", shot.c_str());
  });
  EXPECT_TRUE(seen) << "the anchor dialog opened";
  for (const std::string& c : cut) ADD_FAILURE() << c;
}

TEST_F(ZmCalc, TheForceButtonsTakeTheChosenCaseOrTheLargestTimesTheFactor) {
  Calculate(IDCANCEL, [&](CZmAnchorCalcDlg& a) {
    pilex::CJP_MaoGanItem& m = model->m_MaoGan[0];
    const float f[4] = {40, 90, 10, 20};
    std::copy(f, f + 4, m.m_fNeiLi);
    model->m_MaoGanCS.m_fXiShuQ = 1.3f;
    model->m_nMaoGanGK = 0;
    a.ClickButton(CZmAnchorCalcDlg::IDC_SINGLE);
    EXPECT_FLOAT_EQ(m.m_fSheJiLi, 52.0f);
    a.ClickButton(CZmAnchorCalcDlg::IDC_LARGEST);
    EXPECT_FLOAT_EQ(m.m_fSheJiLi, 117.0f);
    EXPECT_EQ(S(a.Grid(CZmMaoGanJiSuanTableWnd::kForces).Text(1, 7)), "117.00");
    EXPECT_EQ(S(a.Grid(CZmMaoGanJiSuanTableWnd::kForces).Text(1, 6)), "52.00");  // factor × the chosen case
  });
}

TEST_F(ZmCalc, TheFreeLengthButtonTakesTheAngleFromTheSoilAndKeepsTheEditThere) {
  Calculate(IDCANCEL, [&](CZmAnchorCalcDlg& a) {
    CZmMaoGanJiSuanTableWnd& g = a.Grid(CZmMaoGanJiSuanTableWnd::kFreeLength);
    model->m_MaoGanCS.m_fPoLieJiaoJiSuan = -1;
    const int before = a.SketchCount();
    // The button sits on the calculated angle and is pressed as the engineer presses it.
    ASSERT_TRUE(g.IsButton(2, 2));
    EXPECT_EQ(g.GetButtonID(2, 2), CZmAnchorCalcDlg::IDC_FREE_LENGTH);
    const CRect cell = g.GetHangLieRect(2, 2);
    g.OnLButtonDown(0, CPoint(cell.right - 4, (cell.top + cell.bottom) / 2));
    EXPECT_GT(model->m_MaoGanCS.m_fPoLieJiaoJiSuan, 0);
    EXPECT_EQ(g.GetCurHang(), 2);
    EXPECT_EQ(g.GetCurLie(), 2);
    EXPECT_GT(a.SketchCount(), before);
  });
}

// The design tables as the model's settings shape them.
struct ParameterCase {
  int code;  // 1 the slope code's safety factors
  int rows;
  const char* row1;
  const char* row3;
};
class AnchorParameters : public ZmCalc, public ::testing::WithParamInterface<ParameterCase> {};
const ParameterCase kParameterCases[] = {
    {1, 7, "锚杆杆体抗拉安全系数", "自由长超过破裂面长(m)"},
    {0, 8, "边坡工程重要性系数", "锚杆钢筋抗拉系数"},
};

TEST_P(AnchorParameters, TheCodeChoosesItsFactorRowsAndTheLengthRowsFollow) {
  const ParameterCase c = GetParam();
  model->m_MaoGanCS.m_nFlag[4] = c.code;
  CZmMaoGanJiSuanTableWnd g;
  g.m_pData = model.get();
  g.ReSetCellData();
  EXPECT_EQ(g.GetHangNum(), c.rows);
  EXPECT_EQ(S(g.Text(1, 1)), c.row1);
  EXPECT_EQ(S(g.Text(3, 1)), c.row3);
  EXPECT_EQ(S(g.Text(c.rows == 7 ? 5 : 8, 1)), "锚固构造长度(m)");
  EXPECT_EQ(S(g.Text(7, 3)), "注浆体弹模(10^4~MPa)");
  if (c.code == 0) {
    EXPECT_EQ(g.GetCell(1, 2)->GetState(), ETCELL_STATE_READONLY);
  }
}
INSTANTIATE_TEST_SUITE_P(Cases, AnchorParameters, ::testing::ValuesIn(kParameterCases));

struct SeismicCase {
  int area, intensity;
  int cases;
  int stateOfThird;
};
class AnchorForces : public ZmCalc, public ::testing::WithParamInterface<SeismicCase> {};
const SeismicCase kSeismicCases[] = {
    {0, 0, 2, ETCELL_STATE_DISABLE},
    {2, 0, 2, ETCELL_STATE_DISABLE},  // a seismic area without an intensity
    {2, 3, 4, ETCELL_STATE_READONLY},
    {3, 1, 4, ETCELL_STATE_READONLY},
};

TEST_P(AnchorForces, SeismicCasesOnlyWithAnEarthquake) {
  const SeismicCase c = GetParam();
  model->m_nDiQu = c.area;
  model->m_nLieDu = c.intensity;
  CZmMaoGanJiSuanTableWnd forces, choice;
  forces.m_pData = choice.m_pData = model.get();
  forces.m_nType = CZmMaoGanJiSuanTableWnd::kForces;
  choice.m_nType = CZmMaoGanJiSuanTableWnd::kForceCase;
  forces.ReSetCellData();
  choice.ReSetCellData();
  EXPECT_EQ(forces.GetHangNum(), 2);
  EXPECT_EQ(forces.GetCell(1, 4)->GetState(), c.stateOfThird);
  EXPECT_EQ(forces.GetCell(2, 5)->GetState(), c.stateOfThird);
  EXPECT_EQ(forces.GetCell(1, 3)->GetState(), ETCELL_STATE_READONLY);
  int offered = 0;
  while (!choice.GetComboText(1, 2, offered).IsEmpty()) ++offered;
  EXPECT_EQ(offered, c.cases);
  // The chosen case stands out.
  model->m_nMaoGanGK = 1;
  forces.ReSetCellData();
  EXPECT_EQ(forces.GetHangLieBkColor(1, 3), COLORREF(16737380));
  EXPECT_NE(forces.GetHangLieBkColor(1, 2), COLORREF(16737380));
}
INSTANTIATE_TEST_SUITE_P(Cases, AnchorForces, ::testing::ValuesIn(kSeismicCases));

TEST_F(ZmCalc, TheResultsNormaliseTheSteelTextAndMarkOnlyAShortArea) {
  CZmMaoGanJiSuanTableWnd g;
  g.m_pData = model.get();
  g.m_nType = CZmMaoGanJiSuanTableWnd::kResults;
  pilex::CJP_MaoGanItem& a = model->m_MaoGan[0];
  a.m_nLeiXing = 0;
  a.m_GangJin.m_strText = a.m_GangJin.GetString(0);
  const float provided = a.m_GangJin.GetAs(0);
  for (float required : {provided, provided + 1}) {
    a.m_fAsXu = required;
    g.ReSetCellData();
    EXPECT_EQ(g.GetHangLieTextColor(1, 8) == COLORREF(255), required > provided) << required;
  }
  // The grade shown is the design's.
  model->m_MaoGanCS.m_nGangJinLeiBie = 3;
  g.ReSetCellData();
  EXPECT_EQ(a.m_GangJin.GetDegree(), 3);
  EXPECT_EQ(S(g.Text(1, 3)), S(a.m_GangJin.GetString(0)));
}

// The stiffness shown is the one of the bars the row now names: a steel text
// just typed is read before the stiffness is worked out.
TEST_F(ZmCalc, TheStiffnessFollowsTheSteelTextTypedIntoTheResults) {
  CZmMaoGanJiSuanTableWnd g;
  g.m_pData = model.get();
  g.m_nType = CZmMaoGanJiSuanTableWnd::kResults;
  pilex::CJP_MaoGanItem& a = model->m_MaoGan[0];
  a.m_nLeiXing = 0;
  a.m_GangJin.m_nNumber = 1;
  a.m_GangJin.m_strText = a.m_GangJin.GetString(0);
  g.ReSetCellData();
  const std::string one = S(g.Text(1, 9));
  CJP_GangJin_T three = a.m_GangJin;
  three.m_nNumber = 3;
  g.DealChangeData(1, 3, three.GetString(0));
  g.ReSetCellData();
  const std::string shown = S(g.Text(1, 9));
  model->Cal_MaoGanKt();
  CString expected;
  expected.Format("%.2f", double(a.m_fKt));
  EXPECT_EQ(a.m_GangJin.GetNumber(), 3);
  EXPECT_EQ(shown, S(expected));
  EXPECT_NE(shown, one) << "three bars are stiffer than one";
}

}  // namespace


// The anchor design's headings each open with their own empty line; the tables before them add
// none, so the book shows one empty line between a table and the next heading.
TEST_F(ZmCalc, TheAnchorDesignTablesAreFollowedByTheirHeadingsAfterOneEmptyLine) {
  ASSERT_EQ(Calculate(IDOK), 0);
  const std::string text = BookText(work.File("ZM_MZ_MG.RTF"));
  for (const char* heading : {"2.   锚杆设计条件:", "    锚杆控制参数：", "    锚杆水平内力取值：", "3.   锚杆设计结果:",
                              "------------------------------------------------------------------------\n\n二、"}) {
    EXPECT_NE(text.find(std::string("\n\n") + heading), std::string::npos) << heading;
    EXPECT_EQ(text.find(std::string("\n\n\n") + heading), std::string::npos) << heading;
  }
}

// The hourglass covers the calculation, not the anchor design the engineer works in, and is gone
// however the calculation ends.
TEST_F(ZmCalc, TheHourglassLeavesTheAnchorDialogAndEndsOnEveryWayOut) {
  for (const UINT answer : {UINT(IDOK), UINT(IDCANCEL)}) {
    bool waited = false;
    int shapeInAnchors = -1;
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    Calculate(answer, [&](CZmAnchorCalcDlg&) {
      // Beneath the pointer of the anchor dialog the calculation's hourglass waits.
      shapeInAnchors = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : -1;
      QApplication::restoreOverrideCursor();
      waited = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    });
    EXPECT_EQ(shapeInAnchors, int(Qt::ArrowCursor)) << answer;
    EXPECT_TRUE(waited) << answer;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << answer;
  }
  // A wall higher than the cantilever stops before any hourglass.
  model->m_nZhiHuType = 0;
  model->m_Qiang.m_fH = model->m_Zhuang.m_fL1 + model->m_Zhuang.m_fL2 + 1;
  Calculate();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

SUITE_GUI_TEST_MAIN()
