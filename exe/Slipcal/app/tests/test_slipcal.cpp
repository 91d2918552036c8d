// Slipcal as a module program: a second start, the main frame on a copied
// example project, one new item of each layer kind from the built-in example,
// the example slope typed in and calculated through the calculation windows
// (a given circle by Bishop, a given plane, a circle search in regions and a
// search stopped while it runs), the book and drawings, save and reopen, a
// damaged item file refused and left as it is, and the shipped examples.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QColor>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>

#include "../slipcal_module.h"
#include "suite/item_handlers.h"
#include "calc/SlipcalCalc.h"
#include "calc/tests/observed_run.h"
#include "dialogs/SearchWindows.h"
#include "dialogs/SliceQuery.h"
#include "dialogs/SlopeCalcDlg.h"
#include "dialogs/SlopeTools.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "framework/bbdoc.h"
#include "framework/itemfile.h"
#include "framework/project.h"
#include "framework/templates.h"
#include "framework/querylist.h"
#include "framework/views.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"
#include "suite/gui_test.h"
#include "suite/second_start.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
namespace fs = std::filesystem;

std::string S(const CString& s) { return s.GetString(); }

std::string Examples() {
  return fs::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Slipcal/").lexically_normal().string();
}

using suite_test::Pump;

// The calculation content as a person chooses it here: the first item type
// only, confirmed. False for any other dialog.
bool ChoseTheFirstItemType(CDialog& d) {
  if (d.GetTemplateId() != CCalcItemsDlg::IDD) return false;
  auto* list = static_cast<CListBox*>(d.GetDlgItem(CCalcItemsDlg::IDC_LIST));
  list->SetSel(-1, FALSE);
  list->SetSel(0, TRUE);
  d.ClickButton(IDOK);
  return true;
}

// The program closed as a person leaves it, saving nothing asked about, and its
// instance lock let go for the next test.
void CloseTheProgram(CWnd* f) {
  SetModalHook(nullptr);
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDNO); });
  f->SendMessage(WM_CLOSE);
  Pump();
  theApp.m_pMainWnd = nullptr;
  AfxReleaseInstance("VR_QK40_SLIPCAL_MAINWND");
}

// The program started on the work folder as from its command line, with no
// project read before; its main window, or null when it did not start.
CBaseMFrame* StartIn(const TempDir& work) {
  G_ProjectData.Reset();
  theApp.m_lpCmdLine = work.Path().c_str();
  return theApp.InitInstance() ? GetMainFrame() : nullptr;
}

// The item document whose window is open (the last such, as the list shows them).
CBbDoc* ShownItemDocument() {
  CBbDoc* doc = nullptr;
  for (CDocTemplate* t : theApp.GetDocTemplates())
    for (CDocument* d : t->GetDocuments())
      if (auto* b = dynamic_cast<CBbDoc*>(d); b && !b->GetFrames().empty()) doc = b;
  return doc;
}

// The example slope: toe at the origin, one face 20 x 10 (2:1), a flat crest,
// one soil (gamma 20, c 10 kPa, phi 20 degrees) also below the toe, dry.
void ExampleSurface(CSlipcalData& d) {
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 20, d.m_PoXian[0].m_fDy = 10, d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_fDx = 100, d.m_PoXian[1].m_fDy = 0, d.m_PoXian[1].m_nChaoZaiShu = 0;
  d.m_bKaoLvShui = 0, d.m_nLieDu = 0, d.m_nJinDaiShu = 0, d.m_nGuiFan = 0, d.m_nMuBiao = 0;
}
template <class Soil>
void ExampleSoil(Soil& l) {
  l.m_fZhongDu = l.m_fBaoHeZhongDu = 20;
  l.m_fC = l.m_fC_Shui = 10;
  l.m_fFai = l.m_fFai_Shui = 20;
  l.m_nQiangDuLeiXing = 0;
  l.m_nZuHeQiangDu = 0;
}
void ExampleSlope(CSlipcalData_DengHou& d) {
  ExampleSurface(d);
  d.m_nShangCengShu = d.m_nXiaCengShu = 1;
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) {
    l->m_fHouDu = 200;
    ExampleSoil(*l);
  }
}
void ExampleSlope(CSlipcalData_QingXie& d) {
  ExampleSurface(d);
  for (auto& l : d.m_ShangQingXie) ExampleSoil(l);
  for (auto& l : d.m_XiaQingXie) ExampleSoil(l);
}
// As one region: the ground from the toe over the crest, closed far below.
void ExampleSlope(CSlipcalData_FuZa& d) {
  ExampleSurface(d);
  const float nodes[4][2] = {{-60, 0}, {-60, -60}, {150, -60}, {150, 10}};
  d.m_nJieDianShu = 4;
  for (int i = 0; i < 4; ++i) d.m_JieDian[i].m_nBianHao = i + 1, d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
  d.m_nTuCengShu = 1;
  const int vertices[] = {0, -1, -2, 4, 3, 2, 1};
  CFZTuCeng& r = d.m_TuCeng[0];
  r.m_nDingDianShu = 7;
  std::copy(std::begin(vertices), std::end(vertices), r.m_nDingDian);
  ExampleSoil(r);
}
void GivenCircle(CSlipcalData& d) {
  d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
}
void GivenPlane(CSlipcalData& d) { d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = 0; }
void CircleSearchInRange(CSlipcalData& d, float step) {
  d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
  d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
  d.m_fBanJingMin = 18, d.m_fBanJingMax = 28, d.m_fYuanXinBuChang = step, d.m_fBanJingBuChang = 0.5f;
}

// The row of a grid whose label is text, or 0.
int RowOf(CEasyTableWnd& t, const char* text) {
  for (int r = 1; r <= t.GetHangNum(); ++r)
    if (std::string(t.GetHangLieString(r, 1)) == text) return r;
  return 0;
}
void Type(CEasyTableWnd& t, const char* label, const char* value) {
  const int row = RowOf(t, label);
  ASSERT_NE(row, 0) << label;
  t.DealChangeData(row, 2, value);
}

std::string BookText(const std::string& path) {
  QTextDocument doc;
  if (!LoadReportFile(path.c_str(), &doc)) return {};
  return doc.toPlainText().toStdString();
}

// The files of the work folder that belong to an item's results.
std::vector<std::string> ResultFiles(const std::string& folder, const std::string& base) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string n = e.path().filename().string();
    if (n.rfind(base + "_", 0) == 0) out.push_back(n);
  }
  std::sort(out.begin(), out.end());
  return out;
}

float FactorIn(const std::string& text, const char* label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return -1;
  return std::strtof(text.c_str() + text.find('=', at) + 1, nullptr);
}

class Slipcal : public ::testing::Test {
 protected:
  void SetUp() override {
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      // The search's question is answered as the engineer who wants the finer circle does.
      if (S(t).find("是否在这一圆心附近缩小步长自动搜索") != std::string::npos) {
        ++refineAsked;
        return static_cast<int>(IDYES);
      }
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(old);
    // The work-path dialog leaves its folder current and its information
    // offered to the next: each test, however it ends, gives back both.
    G_ProjectInfo = info;
    std::error_code ignored;
    if (!folder.empty()) fs::current_path(folder, ignored);
  }
  std::vector<std::string> boxes;
  int refineAsked = 0;
  MessageBoxHandler old;
  const CProjectInfo info = G_ProjectInfo;
  const fs::path folder = [] {
    std::error_code gone;
    return fs::current_path(gone);
  }();
};

TEST_F(Slipcal, SettingsNameTheProgramsFilesAndItsThreeKinds) {
  const CModuleSettings& m = SlipcalSettings();
  EXPECT_EQ(S(m.ItemFileName(7)), "&WD_0007.DAT");
  EXPECT_EQ(S(m.projectHeader), "Varnoth Slipcal Project v1.0");
  EXPECT_EQ(S(m.templateHeader), "Varnoth Slipcal MoBan v1.0");
  EXPECT_EQ(S(m.templateFile), "Slipcal_%04d.DAT");
  EXPECT_EQ(S(m.calcItemsLabel), "本工程稳定计算项目选择");
  ASSERT_EQ(m.typeCount, 3);
  const struct {
    const char* name;
    UINT command;
    int code;
  } rows[] = {{"等厚土层土坡稳定计算", 32814, 1}, {"倾斜土层土坡稳定计算", 32816, 2}, {"复杂土层土坡稳定计算", 32817, 3}};
  // The hidden menu holds the view's clearing and each kind's dispatch under its own caption.
  const CMenuTable menu = SlipcalHiddenMenu();
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_EQ(S(menu[0].text), "隐藏菜单");
  const auto& hidden = menu[0].items;
  ASSERT_EQ(hidden.size(), 4u);
  EXPECT_EQ(S(hidden[0].text), "清除视窗");
  EXPECT_EQ(hidden[0].id, UINT(ID_VIEW_CLEAR));
  const char* const captions[] = {"等厚土层稳定计算", "倾斜土层稳定计算", "复杂土层稳定计算"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(S(m.types[i].name), rows[i].name);
    EXPECT_EQ(m.types[i].command, rows[i].command);
    EXPECT_EQ(m.types[i].code, rows[i].code);
    EXPECT_EQ(S(hidden[size_t(i) + 1].text), captions[i]);
    EXPECT_EQ(hidden[size_t(i) + 1].id, rows[i].command);
  }
  // Each kind names its results after the item, whatever it was called before.
  m.types[1].ops->SetResultFiles("&WD_0003");
  EXPECT_EQ(S(G_QingXieData().GetDxfFileName(0)), "&WD_0003_WD_QX_JT.DXF");
  EXPECT_EQ(S(G_QingXieData().GetDxfFileName(1)), "&WD_0003_WD_QX_AQXS.DXF");
  EXPECT_EQ(S(G_QingXieData().GetRtfFileName(0)), "&WD_0003_WD_QX.RTF");
}

// A factor label's hover draws the slip circle (centre in metres) from the
// selected item's own file, read by the item's kind, in whatever letters the
// folder holds its name.
TEST_F(Slipcal, FactorLabelHoverDrawsTheCircleFromTheItemsFile) {
  const CModuleSettings& m = SlipcalSettings();
  ASSERT_TRUE(m.drawItemQuery);
  for (const char* stored : {"&wd_0003.dat", "&WD_0003.DAT"}) {
    SCOPED_TRACE(stored);
    TempDir folder("slipcal_hover_case");
    fs::copy_file(Examples() + "&WD_0003.DAT", folder.File(stored));
    const std::string beside = folder.File(S(CJsBaseData::QueryFileName("&WD_0003", 1)));
    CBase_SGT drawn;
    EXPECT_EQ(m.drawItemQuery(drawn, 2, beside.c_str(), 5.0f, 25.0f, 25.495f), 1);
    EXPECT_GT(drawn.GetEntityCount(), 0) << "the complex-layer item's circle";
  }
  TempDir work("slipcal_hover");
  fs::copy_file(Examples() + "&WD_0003.DAT", work.File("&WD_0003.DAT"));
  const std::string beside = work.File(S(CJsBaseData::QueryFileName("&WD_0003", 1)));
  CBase_SGT uniform;
  EXPECT_EQ(m.drawItemQuery(uniform, 0, beside.c_str(), 5.0f, 25.0f, 25.495f), 1);
  EXPECT_EQ(uniform.GetEntityCount(), 0) << "a uniform-layer reader does not take a complex-layer file";
  // A file under the entry's name beside the drawing is no item's: this
  // program's calculations keep none, and the circle is the item's own.
  fs::copy_file(Examples() + "&WD_0001.DAT", beside);
  CBase_SGT stray;
  m.drawItemQuery(stray, 0, beside.c_str(), 5.0f, 25.0f, 25.495f);
  EXPECT_EQ(stray.GetEntityCount(), 0) << "drawn from the uniform-layer file beside the drawing";
}

TEST_F(Slipcal, SecondStartWithTheLockHeldEndsAtOnce) {
  const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
  const suite_test::SecondStart r = suite_test::RunSecondStart("Slipcal", "VR_QK40_SLIPCAL_MAINWND", "Slipcal.PRJ");
  ASSERT_TRUE(r.started) << "the program is built and its lock taken";
  EXPECT_TRUE(r.exited) << "it did not wait for a dialog (" << r.elapsedMs << " ms)";
  EXPECT_FALSE(r.wroteProject) << "nothing written";
  // The later starts of this process take their lock in this run's own folder again: in the
  // user's shared one a copy of this test running beside it would hold it.
  const char* now = std::getenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(std::string(now ? now : ""), runtime);
  EXPECT_TRUE(AfxAcquireInstance("VR_QK40_SLIPCAL_MAINWND"));
  EXPECT_TRUE(fs::exists(runtime + "/VR_QK40_SLIPCAL_MAINWND.lock"));
  AfxReleaseInstance("VR_QK40_SLIPCAL_MAINWND");
}

// The whole program on a copy of the example project.
TEST_F(Slipcal, ExampleProjectItemsOfEveryKindAreCalculatedShownAndKept) {
  TempDir work("slipcal_e2e"), cfg("slipcal_e2e_cfg"), templates("slipcal_e2e_tpl");
  ASSERT_TRUE(fs::exists(Examples())) << Examples();
  for (const auto& e : fs::directory_iterator(Examples()))
    fs::copy_file(e.path(), work.Path() + "/" + e.path().filename().string());
  CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
  theApp.SetProfilePath((cfg.Folder() + "Slipcal.ini").c_str());
  std::vector<UINT> opened;
  std::function<void(CSlopeCalcDlg&)> edit;
  int toleranceAsked = 0;
  const char* textScale = "1";
  SetModalHook([&](CDialog& d) {
    // Every calculation shows its slices before the results: looked at, finished.
    if (dynamic_cast<CTuTiaoChaXunDlg*>(&d)) return static_cast<int>(IDOK);
    opened.push_back(d.GetTemplateId());
    // A polyline search runs in its window to its end; 结束 takes its result.
    if (auto* search = dynamic_cast<CHuaMianSouSuoDlg*>(&d)) {
      for (int i = 0; i < 20000 && !search->m_bFinished; ++i) search->OnTimer(CHuaMianSouSuoDlg::kTimer);
      EXPECT_TRUE(search->m_bFinished);
      search->ClickButton(IDCANCEL);
      return search->GetModalResult();
    }
    if (d.GetTemplateId() == CTextScaleDlg::IDD) {
      d.SetDlgItemText(1006, textScale);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (auto* tolerance = dynamic_cast<CTuZhuWuChaDlg*>(&d)) {
      ++toleranceAsked;
      tolerance->SetDlgItemText(CTuZhuWuChaDlg::IDC_TOLERANCE, "0");
      tolerance->ClickButton(IDOK);
      return tolerance->GetModalResult();
    }
    if (d.GetTemplateId() == CCalcItemsDlg::IDD) {
      auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(CCalcItemsDlg::IDC_LIST));
      EXPECT_NE(list, nullptr);
      if (list) list->SetSel(-1, TRUE);
      CString ok, cancel;
      d.GetDlgItem(IDOK)->GetWindowText(ok);
      d.GetDlgItem(IDCANCEL)->GetWindowText(cancel);
      EXPECT_EQ(S(ok), "确   认");
      EXPECT_EQ(S(cancel), "取   消");
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (d.GetTemplateId() == CTemplateChoiceDlg::DialogId()) {
      auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST));
      if (list) {
        CString first;
        list->GetText(0, first);
        EXPECT_EQ(S(first), "系统默认例题");
        list->SetCurSel(0);
      }
      // Its cancel is there but never shown; Esc and the close box leave it.
      CWnd* cancel = d.GetDlgItem(IDCANCEL);
      EXPECT_NE(cancel, nullptr) << "the choice's hidden cancel";
      if (cancel) {
        CString text;
        cancel->GetWindowText(text);
        EXPECT_EQ(S(text), "取   消");
        EXPECT_FALSE(cancel->m_hWnd->isVisibleTo(d.m_hWnd));
        EXPECT_TRUE(cancel->IsWindowEnabled());
      }
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (auto* dlg = dynamic_cast<CSlopeCalcDlg*>(&d); dlg && edit) edit(*dlg);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  theApp.m_lpCmdLine = work.Path().c_str();
  ASSERT_TRUE(theApp.InitInstance());
  CBaseMFrame* f = GetMainFrame();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(S(f->GetWindowText()).find("边坡稳定("), std::string::npos) << "started on a folder: the frame's own title";
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], UINT(CCalcItemsDlg::IDD)) << "a work path given: the contents are asked, not the path";
  f->MoveWindow(0, 0, 1280, 800);
  std::vector<CBbDoc*> docs;
  for (CDocument* d : theApp.GetDocTemplates().front()->GetDocuments()) docs.push_back(dynamic_cast<CBbDoc*>(d));
  ASSERT_EQ(docs.size(), 3u) << "one document per kind";
  const int shipped = G_ProjectData.Count(0);
  std::vector<int> remembered;
  for (CBbDoc* doc : docs) remembered.push_back(doc->m_nContentPos);

  auto addItem = [&](int kind) {
    auto* frame = static_cast<CSplitterFrame*>(docs[kind]->GetFrames().front());
    frame->SetFocus();
    Pump();
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_ADD))->Click();
    Pump();
  };
  auto calcItem = [&](int kind) {
    auto* frame = static_cast<CSplitterFrame*>(docs[kind]->GetFrames().front());
    frame->SetFocus();
    Pump();
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(int(Module().calcItemId)))->Click();
    Pump();
  };
  auto lastBase = [&](int kind) { return S(SlipcalSettings().ItemBaseName(G_ProjectData.Number(kind, G_ProjectData.Count(kind) - 1))); };
  const std::vector<std::string> expectedKinds = {"DH", "QX", "FZ"};
  auto checkResults = [&](int kind, const std::string& base) {
    const std::string k = expectedKinds[kind];
    const std::vector<std::string> want = {base + "_WD_" + k + ".RTF", base + "_WD_" + k + "_AQXS.DXF",
                                           base + "_WD_" + k + "_JT.DXF"};
    EXPECT_EQ(ResultFiles(work.Path(), base), want);
    for (const std::string& dxf : {want[1], want[2]}) {
      DXF read;
      EXPECT_TRUE(read.Read_FileDxf_To_Mem(work.File(dxf).c_str())) << dxf;
    }
    const std::string rtf = ReadFile(work.File(want[0]));
    EXPECT_EQ(rtf.substr(0, 5), "{\\rtf");
    EXPECT_EQ(rtf.find("VarnothScript"), std::string::npos) << "every script block expanded";
    EXPECT_NE(rtf.find("\\pict"), std::string::npos) << "the drawings are in the book";
  };

  // (a) Uniform layers: the given circle by Bishop, its centre and radius typed into the grid.
  int result = -1;
  edit = [&](CSlopeCalcDlg& d) {
    ExampleSlope(static_cast<CSlipcalData_DengHou&>(d.m_data));
    GivenCircle(d.m_data);
    d.RefreshAll();
    EXPECT_EQ(d.TabNames(), (std::vector<std::string>{"基本", "坡面", "土层", "水面", "加筋"}));
    Type(*d.Grid(0, 1), "圆心X坐标(m)", "5");
    Type(*d.Grid(0, 1), "圆心Y坐标(m)", "25");
    Type(*d.Grid(0, 1), "半径(m)", "25.495");
    d.SetDlgItemText(CSlopeCalcDlg::IDC_DESCRIPTION, "均质土坡给定圆弧");
    d.ClickButton(CSlopeCalcDlg::IDC_CALC);
    result = d.IsEnded() ? d.GetModalResult() : -1;
  };
  QGuiApplication::clipboard()->clear();
  addItem(0);
  EXPECT_EQ(result, 0) << "the calculation ran and closed its window";
  ASSERT_EQ(G_ProjectData.Count(0), shipped + 1);
  const std::string a = lastBase(0);
  checkResults(0, a);
  {
    // The report view makes the book's pictures: the last one, the result
    // drawing, stays on the clipboard to be pasted elsewhere.
    DXF drawn;
    ASSERT_TRUE(drawn.Read_FileDxf_To_Mem(work.File(a + "_WD_DH_AQXS.DXF").c_str()));
    const QImage picture = ReportDxfPicture(drawn, nullptr, true).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32) == picture)
        << "the result drawing's picture is on the clipboard";
  }
  EXPECT_NEAR(FactorIn(BookText(work.File(a + "_WD_DH.RTF")), "滑动安全系数"), 1.417f, 0.003f);
  ASSERT_NE(docs[0]->ContentCombo(), nullptr);
  EXPECT_EQ(docs[0]->ContentCombo()->GetCurSel(), 1) << "the result drawing is chosen";
  // The entry is selected, not chosen: the document still remembers the entry
  // it had, the report view holds the expanded book, and the drawing view the
  // sketch for uniform layers or the book's last picture for the other kinds.
  auto written = [&](CBase_SGT* drawing, const std::string& name) {
    const std::string path = work.File(name);
    return drawing && drawing->Write_MemDxf_To_File(path.c_str()) ? ReadFile(path) : std::string();
  };
  auto shows = [&](CBbDoc* doc, const std::string& dxf) {
    CBase_SGT file;
    if (file.Read_FileDxf_To_Mem(work.File(dxf).c_str()) != 1) return false;
    const std::string shown = written(doc->m_pDrawing, "shown.dxf");
    return !shown.empty() && shown == written(&file, "file.dxf");
  };
  auto viewsAfterRun = [&](int kind, const std::string& base, const char* drawing, int rememberedBefore) {
    const std::string k = "_WD_" + expectedKinds[kind];
    SCOPED_TRACE(base + k);
    EXPECT_EQ(docs[kind]->ContentCombo()->GetCurSel(), 1);
    EXPECT_EQ(docs[kind]->m_nContentPos, rememberedBefore) << "the selection is not handled as a choice";
    EXPECT_TRUE(shows(docs[kind], base + k + drawing + ".DXF")) << "the drawing view shows " << drawing;
    const std::string book = BookText(work.File(base + k + ".RTF"));
    EXPECT_FALSE(book.empty());
    EXPECT_EQ(docs[kind]->Report()->toPlainText().toStdString(), book) << "the report view holds the book";
  };
  viewsAfterRun(0, a, "_JT", remembered[0]);
  {
    CSlipcalData_DengHou again;
    std::string p = work.File(a + ".DAT");
    ASSERT_EQ(again.LoadData(p.data()), 1);
    EXPECT_EQ(S(again.m_strTitle), "均质土坡给定圆弧");
    EXPECT_FLOAT_EQ(again.m_fBanJing, 25.495f);
    EXPECT_EQ(again.GetResultNum(), 2);
    EXPECT_EQ(S(again.GetDxfFileName(1)), a + "_WD_DH_AQXS.DXF");
    const std::string text = ReadFile(p);
    EXPECT_EQ(text.rfind("Slipcal_DH_V562", 0), 0u);
  }
  {
    // A finished run whose results cannot be stored (a folder stands where its
    // book goes) is a failed run: its book reaches neither pane, which stay as
    // the command left them before the window opened, cleared.
    const std::string bookPath = work.File(a + "_WD_DH.RTF");
    const std::string kept = ReadFile(bookPath);
    ASSERT_TRUE(fs::remove(bookPath));
    ASSERT_TRUE(fs::create_directory(bookPath));
    suite_test::WriteFile(bookPath + "/in the way", "x");
    boxes.clear();
    bool open = false, reportEmpty = false, drawingEmpty = false;
    edit = [&](CSlopeCalcDlg& d) {
      d.ClickButton(CSlopeCalcDlg::IDC_CALC);
      open = !d.IsEnded();
      reportEmpty = docs[0]->Report()->isEmpty();
      drawingEmpty = docs[0]->m_pDrawing == nullptr;
      d.ClickButton(IDCANCEL);
    };
    calcItem(0);
    EXPECT_TRUE(open) << "the window stays open";
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].rfind("计算结果文件不能写入", 0), 0u) << boxes[0];
    EXPECT_TRUE(reportEmpty) << "the report view holds no book";
    EXPECT_TRUE(drawingEmpty) << "the drawing view holds no drawing";
    fs::remove_all(bookPath);
    suite_test::WriteFile(bookPath, kept);
    edit = nullptr;
  }

  // (b) Inclined layers: the plane from the toe at 18 degrees.
  edit = [&](CSlopeCalcDlg& d) {
    ExampleSlope(static_cast<CSlipcalData_QingXie&>(d.m_data));
    GivenPlane(d.m_data);
    d.RefreshAll();
    Type(*d.Grid(0, 1), "破裂面的角度(度)", "18");
    d.ClickButton(CSlopeCalcDlg::IDC_CALC);
    result = d.IsEnded() ? d.GetModalResult() : -1;
  };
  addItem(1);
  EXPECT_EQ(result, 0);
  const std::string b = lastBase(1);
  checkResults(1, b);
  EXPECT_NEAR(FactorIn(BookText(work.File(b + "_WD_QX.RTF")), "安全系数 ="), 2.092f, 0.006f);
  viewsAfterRun(1, b, "_AQXS", remembered[1]);

  // (c) Complex layers as one region: the circle search, then a finer search stopped while it runs.
  edit = [&](CSlopeCalcDlg& d) {
    ExampleSlope(static_cast<CSlipcalData_FuZa&>(d.m_data));
    CircleSearchInRange(d.m_data, 1.0f);
    d.RefreshAll();
    d.ClickButton(CSlopeCalcDlg::IDC_CALC);
    result = d.IsEnded() ? d.GetModalResult() : -1;
  };
  addItem(2);
  EXPECT_EQ(result, 0);
  const std::string c = lastBase(2);
  checkResults(2, c);
  viewsAfterRun(2, c, "_AQXS", remembered[2]);
  const std::string rtfC = work.File(c + "_WD_FZ.RTF");
  const std::string firstBook = ReadFile(rtfC);
  EXPECT_NEAR(FactorIn(BookText(rtfC), "滑动安全系数"), 1.37f, 0.02f);
  EXPECT_EQ(toleranceAsked, 1) << "the soil-column tolerance is asked before a complex-layer search";
  EXPECT_EQ(refineAsked, 1) << "the search asks before it refines around its best centre";
  EXPECT_FLOAT_EQ(G_FuZaData().m_fTuTiaoWuCha, 0.0f);

  // "返回" while the search runs stops it and then closes the window.
  int stoppedCode = -1;
  int closedWith = -1;
  edit = [&](CSlopeCalcDlg& d) {
    CircleSearchInRange(d.m_data, 0.05f);
    d.RefreshAll();
    QTimer::singleShot(150, [&d] { d.ClickButton(CSlopeCalcDlg::IDC_RETURN); });
    // The stop reached the running search: the run ends as stopped (101), not
    // as the search's own end, whatever the machine's speed.
    d.ClickButton(CSlopeCalcDlg::IDC_CALC);
    stoppedCode = d.LastCalcResult();
    closedWith = d.IsEnded() ? d.GetModalResult() : -1;
  };
  calcItem(2);
  EXPECT_EQ(stoppedCode, 101);
  EXPECT_EQ(closedWith, IDOK);
  EXPECT_TRUE(ReadFile(rtfC) == firstBook) << "a stopped run leaves the previous book";
  checkResults(2, c);

  // (d) A polyline search in the same regions: the book lists the surface segment by segment.
  edit = [&](CSlopeCalcDlg& d) {
    ExampleSlope(static_cast<CSlipcalData_FuZa&>(d.m_data));
    d.m_data.m_nHuaMian = 2, d.m_data.m_nZheXianMuBiao = 1, d.m_data.m_nZheXianFangFa = 1;
    d.RefreshAll();
    EXPECT_EQ(d.TabNames().size(), 5u) << "a searched polyline has no slip-surface page";
    d.ClickButton(CSlopeCalcDlg::IDC_CALC);
    result = d.IsEnded() ? d.GetModalResult() : -1;
  };
  addItem(2);
  EXPECT_EQ(result, 0);
  const std::string e = lastBase(2);
  checkResults(2, e);
  {
    const std::string text = BookText(work.File(e + "_WD_FZ.RTF"));
    EXPECT_NE(text.find("最危险滑裂面"), std::string::npos);
    EXPECT_NE(text.find("线段标号"), std::string::npos);
    EXPECT_GT(FactorIn(text, "滑动安全系数"), 0.0f);
    EXPECT_NE(text.find("         6\t ("), std::string::npos) << "six segments of the surface found";
  }

  // Stored as a template from its window, the example is named to the engineer
  // by the description typed there, not by its item's file name.
  {
    MessageBoxHandler fixture = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDYES);
    });
    boxes.clear();
    edit = [&](CSlopeCalcDlg& d) {
      d.SetDlgItemText(CSlopeCalcDlg::IDC_DESCRIPTION, "存入模板的土坡");
      d.ClickButton(CSlopeCalcDlg::IDC_TEMPLATE);
      d.ClickButton(IDCANCEL);
    };
    docs[0]->ItemCombo()->SetCurSel(G_ProjectData.Count(0) - 1);
    calcItem(0);
    SetMessageBoxHandler(fixture);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "保存模板成功，此例题对应的模板名字为：\n     存入模板的土坡");
    EXPECT_TRUE(fs::exists(templates.Path() + "/Slipcal_0001.DAT"));
  }

  // The drawing view's text scale is typed into edit 1006 of its dialog.
  {
    const float kept = G_RatioText;
    textScale = "2.5";
    ASSERT_NE(CurrentDrawView(), nullptr);
    CurrentDrawView()->SendMessage(WM_COMMAND, ID_CHAR_HEIGHT);
    EXPECT_FLOAT_EQ(G_RatioText, 2.5f);
    G_RatioText = kept;
  }

  // The calculated item shows its book and its result drawing; the picture of the window.
  auto* first = static_cast<CSplitterFrame*>(docs[0]->GetFrames().front());
  f->MDIActivate(first);
  first->MDIMaximize();
  Pump();
  docs[0]->ItemCombo()->SetCurSel(G_ProjectData.Count(0) - 1);
  docs[0]->OnSelChangeItem();
  docs[0]->ContentCombo()->SetCurSel(1);
  docs[0]->OnSelChangeContent();
  Pump();
  EXPECT_NE(docs[0]->Report()->toPlainText().toStdString().find("计算结果"), std::string::npos);
  EXPECT_NE(docs[0]->m_pDrawing, nullptr);
  // A passage of the book is marked red, and plain, from the report view.
  if (CBbView* report = CurrentReportView(); report && report->Editor()) {
    QTextDocument* book = report->Editor()->document();
    ASSERT_GT(book->characterCount(), 3);
    QTextCursor c(book);
    c.setPosition(0);
    c.setPosition(2, QTextCursor::KeepAnchor);
    report->Editor()->setTextCursor(c);
    report->SendMessage(WM_COMMAND, 32844);
    QTextCursor at(book);
    at.setPosition(1);
    at.setPosition(2, QTextCursor::KeepAnchor);
    EXPECT_EQ(at.charFormat().foreground().color(), QColor(255, 0, 0));
    // The book is laid out 995 pixels wide from 5 pixels in: a line of
    // about 1200 pixels takes two lines, and the line after it counts both.
    QTextCharFormat plain;
    plain.setFont(book->defaultFont());
    QString wide;
    const QFontMetricsF metrics(plain.font());
    for (int i = 1; metrics.horizontalAdvance(wide) < 1200; ++i) wide += QString("word%1 ").arg(i);
    QTextCursor end(book);
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    const int wideAt = end.position();
    end.insertText(wide.trimmed(), plain);
    end.insertBlock();
    end.insertText("after", plain);
    QTextCursor wideStart(book);
    wideStart.setPosition(wideAt);
    report->Editor()->setTextCursor(wideStart);
    const int wideLine = report->CaretLine();
    report->Editor()->setTextCursor(end);
    EXPECT_EQ(report->CaretLine(), wideLine + 2);
  } else {
    ADD_FAILURE() << "no report view";
  }
  Pump(150);
  QImage shot = f->m_hWnd->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromUtf8((paths::ExeFolder() + "slipcal_main_frame.png").GetString())));

  // Esc without an edit leaves the item file's bytes; after an edit typed in a
  // grid the window closes all the same and the item is saved with the edit.
  const std::string itemA = work.File(a + ".DAT");
  docs[0]->ItemCombo()->SetCurSel(G_ProjectData.Count(0) - 1);
  const std::string unedited = ReadFile(itemA);
  edit = [&](CSlopeCalcDlg& d) { d.ClickButton(IDCANCEL); };
  calcItem(0);
  EXPECT_TRUE(ReadFile(itemA) == unedited);
  edit = [&](CSlopeCalcDlg& d) {
    Type(*d.Grid(0, 1), "半径(m)", "30");
    d.ClickButton(IDCANCEL);
  };
  calcItem(0);
  {
    CSlipcalData_DengHou saved;
    std::string path = itemA;
    ASSERT_EQ(saved.LoadData(path.data()), 1);
    EXPECT_FLOAT_EQ(saved.m_fBanJing, 30);
  }
  const std::string before = ReadFile(itemA);

  // A damaged item file is told and never overwritten, and no window opens.
  std::string damaged = before.substr(0, before.size() / 2);
  suite_test::WriteFile(itemA, damaged);
  opened.clear();
  boxes.clear();
  edit = [](CSlopeCalcDlg& d) { d.ClickButton(CSlopeCalcDlg::IDC_RETURN); };
  calcItem(0);
  EXPECT_TRUE(opened.empty()) << "the window did not open";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("数据文件不完整或已损坏"), std::string::npos) << boxes[0];
  EXPECT_TRUE(ReadFile(itemA) == damaged);

  edit = nullptr;
  CloseTheProgram(f);
}

// The about box names the program and its version above its one button.
TEST_F(Slipcal, AboutBoxNamesTheProgramAndItsVersion) {
  CString caption, title, version, button;
  int shown = 0;
  SetModalHook([&](CDialog& d) {
    ++shown;
    caption = d.GetWindowText();
    d.GetDlgItemText(1170, title);
    d.GetDlgItemText(1171, version);
    d.GetDlgItemText(IDOK, button);
    return static_cast<int>(IDOK);
  });
  theApp.OnAppAbout();
  SetModalHook(nullptr);
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(S(caption), "版本信息");
  EXPECT_EQ(S(title), "边坡稳定分析系统");
  EXPECT_EQ(S(version), "版本:6.5");
  EXPECT_EQ(S(button), "确认");
}

// The small dialogs the program shares with the others carry its own numbers:
// the template choice is not taken for the soil-column tolerance (226), and
// the line number is typed into edit 1006.
TEST_F(Slipcal, SharedDialogsCarryThisProgramsNumbers) {
  EXPECT_EQ(CTemplateChoiceDlg().GetTemplateId(), 220u);
  EXPECT_NE(CTemplateChoiceDlg::DialogId(), UINT(CTuZhuWuChaDlg::IDD));
  bool typed = false;
  SetModalHook([&](CDialog& d) {
    CWnd* edit = d.GetDlgItem(1006);
    typed = edit != nullptr;
    if (edit) d.SetDlgItemText(1006, "37");
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  CGotoLineDlg line;
  const INT_PTR answer = line.DoModal();
  SetModalHook(nullptr);
  EXPECT_TRUE(typed) << "no edit 1006 in the go-to-line dialog";
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(line.m_nLine, 37);
}

// Asked for the drawings of no item, the result list comes back with the
// drawings of the item it listed last; before any list there is nothing to show.
TEST_F(Slipcal, DrawingsOfNoItemAreThoseListedLast) {
  if (CQueryListDlg* earlier = QueryListWindow()) {
    earlier->ShowWindow(SW_HIDE);
    earlier->m_pData = nullptr;
  }
  EXPECT_EQ(ShowItemDrawing(nullptr), 0) << "nothing remembered";
  CJsBaseData listed, single;
  listed.AddResult("简图", "a.dxf", "");
  listed.AddResult("安全系数", "b.dxf", "");
  single.AddResult("简图", "c.dxf", "");
  ASSERT_EQ(ShowItemDrawing(&listed), 1);
  CQueryListDlg* list = QueryListWindow();
  ASSERT_NE(list, nullptr);
  list->ShowWindow(SW_HIDE);
  // A request of one drawing shows it and leaves the list with its item.
  EXPECT_EQ(ShowItemDrawing(&single), 1);
  EXPECT_FALSE(list->IsWindowVisible());
  EXPECT_EQ(ShowItemDrawing(nullptr), 1);
  EXPECT_TRUE(list->IsWindowVisible());
  EXPECT_EQ(list->m_pData, &listed);
  auto* box = static_cast<CListBox*>(list->GetDlgItem(CQueryListDlg::IDC_LIST));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetCount(), 2);
  list->ShowWindow(SW_HIDE);
  list->m_pData = nullptr;
}

// The item bar as the engineer works it: "算" on an empty list adds an item
// through the template choice, and a cancelled choice adds none; an item whose
// file is gone opens under its own description, not the one edited before; an
// item without results, or whose results' files are gone, shows none of the item
// chosen before; a result list without a choice takes its first entry; a deletion
// chooses the entry before the deleted one.
TEST_F(Slipcal, ItemBarAddsOpensAndDeletesItems) {
  TempDir work("slipcal_bar"), cfg("slipcal_bar_cfg"), templates("slipcal_bar_tpl");
  CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
  theApp.SetProfilePath((cfg.Folder() + "Slipcal.ini").c_str());
  int templateAsked = 0;
  bool chooseTemplate = false;
  std::vector<std::string> descriptions;
  SetModalHook([&](CDialog& d) {
    if (ChoseTheFirstItemType(d)) return d.GetModalResult();
    if (d.GetTemplateId() == CTemplateChoiceDlg::DialogId()) {
      ++templateAsked;
      if (!chooseTemplate) {
        // Esc, as the engineer leaves the choice; a dialog that will not go
        // leaves the engineer only its OK.
        QTest::keyClick(d.m_hWnd, Qt::Key_Escape);
        if (!d.IsEnded()) d.ClickButton(IDOK);
        return d.GetModalResult();
      }
      static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST))->SetCurSel(0);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (dynamic_cast<CSlopeCalcDlg*>(&d)) {
      CString text;
      d.GetDlgItemText(CSlopeCalcDlg::IDC_DESCRIPTION, text);
      descriptions.push_back(S(text));
    }
    return static_cast<int>(IDCANCEL);
  });
  SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(S(t).rfind("是否真要删除", 0) == 0 ? IDYES : IDOK);
  });
  // A fresh process's record: the folder has no project file to read.
  CBaseMFrame* f = StartIn(work);
  ASSERT_NE(f, nullptr);
  // The documents of this start: an earlier test's start left its own closed ones.
  std::vector<CBbDoc*> docs;
  for (CDocTemplate* t : theApp.GetDocTemplates())
    for (CDocument* d : t->GetDocuments())
      if (auto* b = dynamic_cast<CBbDoc*>(d); b && !b->GetFrames().empty()) docs.push_back(b);
  ASSERT_EQ(docs.size(), 1u);
  CBbDoc& doc = *docs[0];
  // The item documents' template, field by field as the titles, the new-file
  // names and the file dialogs' filters read it (this start's is the last made).
  {
    const CDocTemplate& tmpl = *theApp.GetDocTemplates().back();
    const std::vector<std::string> fields = {"", "Slipcal", "Slipcal", "", "", "Slipcal.Document", "Slipcal Document"};
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
      CString field;
      tmpl.GetDocString(field, static_cast<CDocTemplate::DocStringIndex>(i));
      EXPECT_EQ(S(field), fields[i]) << "field " << i;
    }
  }
  auto* frame = static_cast<CSplitterFrame*>(doc.GetFrames().front());
  f->MDIActivate(frame);
  frame->SetFocus();
  Pump();
  ASSERT_NE(frame->m_wndBar.GetDlgItem(1004), nullptr) << "算";
  {
    // Bar 116, one row of 272 x 13 dialog units: the item list 147 wide, "增",
    // "删", "算" 13 x 12 each, the result list 85 wide, in that order.
    struct Sized {
      UINT id;
      int cx, cy;
    };
    const Sized sizes[] = {{32833, 147, 12}, {1002, 13, 12}, {1003, 13, 12}, {1004, 13, 12}, {32832, 85, 12}};
    CRect bar;
    frame->m_wndBar.GetWindowRect(&bar);
    EXPECT_EQ(bar.Height(), CDialogLayout::Dlu(0, 0, 272, 13).Height());
    // Where the control before it ends: none covers part of the next.
    int right = 0;
    for (const Sized& c : sizes) {
      CWnd* w = frame->m_wndBar.GetDlgItem(c.id);
      ASSERT_NE(w, nullptr) << c.id;
      CRect r;
      w->GetWindowRect(&r);
      // Dialog units become whole pixels where the control stands: a pixel either way.
      EXPECT_NEAR(r.Width(), CDialogLayout::Dlu(0, 0, c.cx, c.cy).Width(), 1) << c.id;
      EXPECT_GE(r.left - bar.left, right) << c.id << " stands after the control before it, not over it";
      right = r.right - bar.left;
      EXPECT_LE(r.right - bar.left, CDialogLayout::Dlu(0, 0, 272, 13).Width()) << c.id;
    }
  }
  auto press = [&](int id) {
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(id))->Click();
    Pump();
  };
  const std::string type = "等厚土层土坡稳定计算";

  // The project is saved first, so the record's flag tells what the cancelled choice did.
  ASSERT_EQ(f->SaveProjectIfOpen(), 1);
  const std::string record = G_ProjectData.Serialize();
  press(1004);
  EXPECT_EQ(templateAsked, 1) << "算 on an empty list goes the adding road";
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  EXPECT_EQ(G_ProjectData.Count(0), 0) << "a cancelled template choice adds no item";
  EXPECT_TRUE(G_ProjectData.Serialize() == record);
  EXPECT_EQ(G_ProjectData.m_bModified, 0);
  EXPECT_FALSE(fs::exists(work.File("&WD_0001.DAT")));

  chooseTemplate = true;
  press(1004);
  ASSERT_EQ(G_ProjectData.Count(0), 1);
  ASSERT_EQ(doc.ContentCombo()->GetCount(), 2);
  EXPECT_EQ(doc.ContentCombo()->GetCurSel(), 0) << "the first result is chosen";
  press(ID_ITEM_ADD);
  press(ID_ITEM_ADD);
  press(ID_ITEM_ADD);
  ASSERT_EQ(G_ProjectData.Count(0), 4);
  EXPECT_EQ(descriptions, (std::vector<std::string>{type + " 1", type + " 2", type + " 3", type + " 4"}));
  // A choice given up leaves the list as the engineer had it: the entry chosen and its results.
  doc.ItemCombo()->SetCurSel(0);
  doc.OnSelChangeItem();
  ASSERT_EQ(doc.ContentCombo()->GetCount(), 2);
  doc.ContentCombo()->SetCurSel(1);
  doc.OnSelChangeContent();
  chooseTemplate = false;
  press(ID_ITEM_ADD);
  EXPECT_EQ(G_ProjectData.Count(0), 4) << "a cancelled template choice adds no item";
  EXPECT_EQ(doc.ItemCombo()->GetCount(), 4);
  EXPECT_EQ(doc.ItemCombo()->GetCurSel(), 0) << "the entry chosen before the cancelled add";
  EXPECT_EQ(doc.ContentCombo()->GetCount(), 2) << "the chosen entry's results";
  EXPECT_EQ(doc.ContentCombo()->GetCurSel(), 1);
  chooseTemplate = true;

  fs::remove(work.File("&WD_0002.DAT"));
  // A drawing and a book of the first item on show; the second, its file gone,
  // has no results, and choosing it shows none of the first item's.
  doc.ItemCombo()->SetCurSel(0);
  doc.OnSelChangeItem();
  doc.ReadDrawing((Examples() + "&WD_0001_WD_DH_JT.DXF").c_str());
  ASSERT_NE(doc.m_pDrawing, nullptr);
  ASSERT_GT(doc.m_pDrawing->GetEntityCount(), 0);
  ASSERT_NE(doc.ReportView(), nullptr);
  suite_test::WriteFile(work.File("first_book.txt"), "第一项计算书\r\n");
  ASSERT_EQ(doc.ReportView()->OpenReportFile(work.File("first_book.txt").c_str()), 1);
  ASSERT_FALSE(doc.ReportView()->Editor()->toPlainText().isEmpty());
  doc.ItemCombo()->SetCurSel(1);
  doc.OnSelChangeItem();
  EXPECT_TRUE(doc.m_pDrawing == nullptr || doc.m_pDrawing->GetEntityCount() == 0)
      << "the first item's drawing shown under the second";
  EXPECT_EQ(doc.ReportView()->Editor()->toPlainText().toStdString(), "") << "the first item's book shown under the second";
  // The second item names its results, but their files are gone: its panes stay empty.
  doc.ItemCombo()->SetCurSel(0);
  doc.OnSelChangeItem();
  doc.ReadDrawing((Examples() + "&WD_0001_WD_DH_JT.DXF").c_str());
  ASSERT_EQ(doc.ReportView()->OpenReportFile(work.File("first_book.txt").c_str()), 1);
  suite_test::WriteFile(work.File("&WD_0002.DAT"),
                        "##JsBaseData,1,1\n##Name 2\n##ChaXun,Fs,&WD_0002_WD_FZ_JT.DXF,&WD_0002_WD_FZ.RTF\n");
  doc.ItemCombo()->SetCurSel(1);
  doc.OnSelChangeItem();
  ASSERT_EQ(doc.ContentCombo()->GetCount(), 1) << "the result the second item names";
  EXPECT_TRUE(doc.m_pDrawing == nullptr || doc.m_pDrawing->GetEntityCount() == 0)
      << "the first item's drawing shown for a result whose drawing is gone";
  EXPECT_EQ(doc.ReportView()->Editor()->toPlainText().toStdString(), "")
      << "the first item's book shown for a result whose book is gone";
  // Saving the emptied pane does not write over the first item's book.
  const std::string firstBook = suite_test::ReadFile(work.File("first_book.txt"));
  doc.ReportView()->SendMessage(WM_COMMAND, ID_SAVE_RTF);
  EXPECT_EQ(suite_test::ReadFile(work.File("first_book.txt")), firstBook);
  fs::remove(work.File("&WD_0002.DAT"));
  doc.ItemCombo()->SetCurSel(1);
  press(1004);
  ASSERT_EQ(descriptions.size(), 5u);
  EXPECT_EQ(descriptions.back(), type + " 2");

  const struct {
    int chosen, thenChosen;
    std::vector<int> left;
  } deletions[] = {{1, 0, {1, 3, 4}}, {2, 1, {1, 3}}, {0, 0, {3}}};
  for (const auto& c : deletions) {
    doc.ItemCombo()->SetCurSel(c.chosen);
    press(ID_ITEM_DELETE);
    std::vector<int> left;
    for (int i = 0; i < G_ProjectData.Count(0); ++i) left.push_back(G_ProjectData.Number(0, i));
    EXPECT_EQ(left, c.left) << "deleting entry " << c.chosen;
    EXPECT_EQ(doc.ItemCombo()->GetCurSel(), c.thenChosen) << "deleting entry " << c.chosen;
  }

  // The deleted items' files stay on disk; a new item given up at its template
  // choice takes none of them away, one that is made takes the first number over.
  const auto folder = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(work.Folder())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::string deleted = ReadFile(work.File("&WD_0001.DAT"));
  ASSERT_FALSE(deleted.empty());
  const std::vector<std::string> kept = folder();
  chooseTemplate = false;
  press(ID_ITEM_ADD);
  EXPECT_EQ(G_ProjectData.Count(0), 1) << "a cancelled template choice adds no item";
  EXPECT_EQ(folder(), kept);
  EXPECT_EQ(ReadFile(work.File("&WD_0001.DAT")), deleted);
  chooseTemplate = true;
  press(ID_ITEM_ADD);
  ASSERT_EQ(G_ProjectData.Count(0), 2);
  EXPECT_EQ(G_ProjectData.Number(0, 1), 1);
  EXPECT_EQ(folder().size(), kept.size()) << "nothing of the deleted item left beside the new one";
  EXPECT_NE(ReadFile(work.File("&WD_0001.DAT")), deleted);

  CloseTheProgram(f);
}

// The report view as the engineer edits a book: going to a line by the
// dialog's line edit 1006; 保存RTF文件 writes the book an item's result showed
// back into its own file, asks for a file for a book never read nor written,
// and asks again once the pane is emptied rather than write an empty book
// over the one it showed.
TEST_F(Slipcal, ReportViewGoesToALineAndSavesTheBookWhereItCameFrom) {
  TempDir work("slipcal_book"), cfg("slipcal_book_cfg");
  theApp.SetProfilePath((cfg.Folder() + "Slipcal.ini").c_str());
  std::vector<std::string> fileDialogs;
  SetModalHook([&](CDialog& d) {
    if (ChoseTheFirstItemType(d)) return d.GetModalResult();
    if (d.GetTemplateId() == CGotoLineDlg::IDD) {
      EXPECT_NE(d.GetDlgItem(1006), nullptr) << "the line edit";
      d.SetDlgItemText(1006, "120");
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (auto* file = dynamic_cast<CFileDialog*>(&d)) fileDialogs.push_back(S(file->GetFilter()));
    return static_cast<int>(IDCANCEL);
  });
  CBaseMFrame* f = StartIn(work);
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = ShownItemDocument();
  ASSERT_NE(doc, nullptr);
  CBbView* view = doc->ReportView();
  ASSERT_NE(view, nullptr);
  QTextEdit* edit = view->Editor();
  const std::string type = "等厚土层土坡稳定计算";

  QString lines;
  for (int i = 1; i <= 300; ++i) lines += QString("line %1\n").arg(i);
  edit->setPlainText(lines);
  view->SendMessage(WM_COMMAND, ID_GOTO_LINE);
  EXPECT_EQ(edit->cursorForPosition(QPoint(2, 2)).blockNumber() + 1, 120) << "the first line shown";

  view->SendMessage(WM_COMMAND, ID_SAVE_RTF);
  EXPECT_EQ(fileDialogs, std::vector<std::string>{"RTF文件(*.RTF)|*.RTF||"}) << "a book never read nor written";
  EXPECT_FALSE(fs::exists(work.File(type)));

  // A result's book on show, as choosing the result shows it: the document
  // keeps the book's file under the type's title.
  const std::string book = work.File("&WD_0001_WD_DH.RTF");
  suite_test::WriteFile(book, "第一项计算书\r\n");
  ASSERT_EQ(view->OpenReportFile(book.c_str()), 1);
  doc->SetTypeTitle();
  EXPECT_EQ(S(doc->GetTitle()), type);
  QTextCursor end(edit->document());
  end.movePosition(QTextCursor::End);
  end.insertText("校核");
  fileDialogs.clear();
  view->SendMessage(WM_COMMAND, ID_SAVE_RTF);
  EXPECT_TRUE(fileDialogs.empty());
  EXPECT_EQ(ReadFile(book).substr(0, 5), "{\\rtf");
  EXPECT_EQ(BookText(book), "第一项计算书\n校核");
  EXPECT_FALSE(fs::exists(work.File(type)));

  const std::string kept = ReadFile(book);
  view->SendMessage(WM_COMMAND, ID_VIEW_CLEAR);
  EXPECT_EQ(S(doc->GetTitle()), type);
  view->SendMessage(WM_COMMAND, ID_SAVE_RTF);
  EXPECT_EQ(fileDialogs.size(), 1u) << "the emptied pane names no book";
  EXPECT_EQ(ReadFile(book), kept);

  CloseTheProgram(f);
}

namespace {

// A red frame of lines from (0, 0) to (w, h), nothing else.
std::string FrameDxf(int w, int h) {
  std::string dxf = "0\nSECTION\n2\nENTITIES\n";
  const int x[] = {0, w, w, 0, 0}, y[] = {0, 0, h, h, 0};
  for (int i = 0; i < 4; ++i)
    dxf += "0\nLINE\n8\n0\n62\n1\n10\n" + std::to_string(x[i]) + "\n20\n" + std::to_string(y[i]) + "\n30\n0\n11\n" +
           std::to_string(x[i + 1]) + "\n21\n" + std::to_string(y[i + 1]) + "\n31\n0\n";
  return dxf + "0\nENDSEC\n0\nEOF\n";
}

// Where a frame's four lines lie in its picture, to a fraction of a pixel: the
// darkness-weighted mean position across the middle row and column, each half
// taken alone. Returns the distance of each line from its edge: left, right,
// bottom, top.
std::array<double, 4> Borders(const QImage& picture) {
  const QImage img = picture.convertToFormat(QImage::Format_RGB32);
  auto dark = [&](int x, int y) { return 255.0 - qGray(img.pixel(x, y)); };
  auto mean = [&](int from, int to, auto at) {
    double sum = 0, weight = 0;
    for (int i = from; i < to; ++i) {
      sum += (i + 0.5) * at(i);
      weight += at(i);
    }
    return weight > 0 ? sum / weight : -1.0;
  };
  const int w = img.width(), h = img.height(), row = h / 2, column = w / 2;
  const double left = mean(0, w / 2, [&](int x) { return dark(x, row); });
  const double right = mean(w / 2, w, [&](int x) { return dark(x, row); });
  const double top = mean(0, h / 2, [&](int y) { return dark(column, y); });
  const double bottom = mean(h / 2, h, [&](int y) { return dark(column, y); });
  return {left, w - right, h - bottom, top};
}

}  // namespace

// The drawing view's copy, and so the book's pictures pasted from it, leave a
// twentieth of the drawing's own width blank left and right and a twentieth of
// its height below and above: a frame sits in the middle of its picture.
TEST_F(Slipcal, CopiedDrawingHasEvenMarginsOfATwentieth) {
  TempDir work("slipcal_copy_margins"), cfg("slipcal_copy_margins_cfg");
  theApp.SetProfilePath((cfg.Folder() + "Slipcal.ini").c_str());
  SetModalHook([&](CDialog& d) {
    if (ChoseTheFirstItemType(d)) return d.GetModalResult();
    return static_cast<int>(IDCANCEL);
  });
  CBaseMFrame* f = StartIn(work);
  ASSERT_NE(f, nullptr);
  G_strWorkPath = work.Folder().c_str();
  CBbDoc* doc = ShownItemDocument();
  ASSERT_NE(doc, nullptr);
  CCxView* draw = doc->DrawView();
  CBbView* view = doc->ReportView();
  ASSERT_NE(draw, nullptr);
  ASSERT_NE(view, nullptr);
  const struct {
    int w, h;
  } frames[] = {{1000, 500}, {500, 1000}, {1000, 1000}};
  for (const auto& c : frames) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    const std::string name = "frame" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".dxf";
    suite_test::WriteFile(work.File(name), FrameDxf(c.w, c.h));
    draw->ShowDxfFile(work.File(name).c_str());
    ASSERT_EQ(draw->CopyDrawingToClipboard(), 1);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // The widened picture spans 1.1 of the drawing each way; a line one pixel
    // wide lies within three quarters of a pixel of where it falls exactly.
    // (A right or top margin of a twentieth of the widened drawing puts the
    // line a whole pixel further in at 80 mm.)
    const double wide = copied.width() / 1.1 / 20, high = copied.height() / 1.1 / 20;
    const std::array<double, 4> b = Borders(copied);
    EXPECT_NEAR(b[0], wide, 0.75) << "left";
    EXPECT_NEAR(b[1], wide, 0.75) << "right";
    EXPECT_NEAR(b[2], high, 0.75) << "bottom";
    EXPECT_NEAR(b[3], high, 0.75) << "top";

    // The book's picture of the same drawing is that copy.
    view->Editor()->setPlainText(QString::fromStdString("%%%[VarnothScript%%%InsertDxf=" + name +
                                                        "%%%VarnothScript]%%%"));
    view->ExpandScriptBlocks();
    QImage pasted;
    for (QTextBlock bl = view->Editor()->document()->begin(); bl.isValid(); bl = bl.next())
      for (auto it = bl.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
          pasted = view->Editor()->document()
                       ->resource(QTextDocument::ImageResource,
                                  QUrl(it.fragment().charFormat().toImageFormat().name()))
                       .value<QImage>();
    ASSERT_FALSE(pasted.isNull()) << "the block became a picture";
    EXPECT_EQ(Borders(pasted), b);
    // Saved, the book holds the copy's metafile: 8 hundredths of a millimetre
    // a unit of its window, whose longer side is 1000 (80 mm).
    ASSERT_EQ(view->SaveReportFile(work.File("book.rtf").c_str()), 1);
    const std::string rtf = ReadFile(work.File("book.rtf"));
    const size_t pict = rtf.find("{\\pict");
    ASSERT_NE(pict, std::string::npos);
    const int longer = std::max(c.w, c.h);
    EXPECT_EQ(rtf.substr(pict, rtf.find("\\picwgoal", pict) - pict),
              "{\\pict\\wmetafile8\\picw" + std::to_string(8000 * c.w / longer) + "\\pich" +
                  std::to_string(8000 * c.h / longer));
  }
  CloseTheProgram(f);
}

// The three-point picking is kept on the kind's one object, not in the item
// file: a picking left running by a key on one item must not open the next
// item read or made over that object still picking, with "计算" held off and its
// clicks taken as the other item's points.
TEST_F(Slipcal, AnItemReadOrMadeOpensWithNoPickingLeftFromTheItemBefore) {
  TempDir work("slipcal_pick_left");
  const CModuleSettings& m = SlipcalSettings();
  ASSERT_EQ(m.types.size(), 3u);
  for (int kind = 0; kind < 3; ++kind) {
    CItemTypeOps& ops = *m.types[kind].ops;
    auto& d = dynamic_cast<CSlipcalData&>(*ops.Data());
    ops.ResetToDefault();
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 5;
    const std::string file = work.File("&WD_000" + std::to_string(kind + 1) + ".DAT");
    ASSERT_EQ(ops.SaveFile(file.c_str()), 1);
    for (const char* how : {"read", "made"}) {
      SCOPED_TRACE(m.types[kind].name.GetString() + std::string(", an item ") + how);
      // The item before: one point picked, a step back taken, then the window closed by a key.
      d.m_nSanDianZhuangTai[0] = 1, d.m_nSanDianZhuangTai[1] = 1, d.m_nSanDianZhuangTai[2] = 2;
      if (std::string(how) == "read") ASSERT_EQ(ops.LoadFile(file.c_str()), 1);
      else ops.BeforeDispatch();
      EXPECT_EQ(d.m_nSanDianZhuangTai[0], 0);
      EXPECT_EQ(d.m_nSanDianZhuangTai[2], 3) << "the parameter grid shows the stored circle";
      bool picking = true, calcOn = false;
      SetModalHook([&](CDialog& dlg) {
        if (auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg)) {
          picking = w->Picking();
          calcOn = w->GetDlgItem(CSlopeCalcDlg::IDC_CALC)->IsWindowEnabled() &&
                   w->MenuCommand(CSlopeCalcDlg::IDC_CALC)->isEnabled();
        }
        return static_cast<int>(IDCANCEL);
      });
      ops.designDialog(d, nullptr);
      SetModalHook(nullptr);
      EXPECT_FALSE(picking);
      EXPECT_TRUE(calcOn);
    }
    ops.ResetToDefault();
  }
}

// An item whose circle was confirmed from three points keeps the circle in its
// file, not the points: read back, it is calculated on that circle, whatever
// points the object holds (none yet at start, or those of the item before).
TEST_F(Slipcal, AThreePointItemReadFromItsFileIsCalculatedOnItsStoredCircle) {
  TempDir work("slipcal_three_point_read");
  CItemTypeOps& ops = *SlipcalSettings().types[0].ops;
  auto& d = dynamic_cast<CSlipcalData_DengHou&>(*ops.Data());
  ops.ResetToDefault();
  ExampleSlope(d);
  d.m_nMuBiao = 0;
  GivenCircle(d);
  slipcal::CalcOutcome given;
  ASSERT_EQ(slipcal::RunObserved(&d, nullptr, nullptr, nullptr, &given), 1);
  d.m_nYuanHuMuBiao = 5;
  const std::string file = work.File("&WD_0001.DAT");
  ASSERT_EQ(ops.SaveFile(file.c_str()), 1);
  const struct {
    const char* name;
    float x[3], y[3];
  } left[] = {{"no points yet", {0, 0, 0}, {0, 0, 0}}, {"the item before's", {0, 10, 30}, {10, 0, 0}}};
  for (const auto& c : left) {
    SCOPED_TRACE(c.name);
    ops.ResetToDefault();
    std::copy(c.x, c.x + 3, d.m_fSanDianX);
    std::copy(c.y, c.y + 3, d.m_fSanDianY);
    ASSERT_EQ(ops.LoadFile(file.c_str()), 1);
    slipcal::CalcOutcome out;
    ASSERT_EQ(slipcal::RunObserved(&d, nullptr, nullptr, nullptr, &out), 1) << out.message;
    EXPECT_EQ(out.circle.x, given.circle.x);
    EXPECT_EQ(out.circle.y, given.circle.y);
    EXPECT_EQ(out.circle.r, given.circle.r);
    EXPECT_EQ(out.circle.k, given.circle.k);
  }
  ops.ResetToDefault();
}

// Runs an item's calculation window headless and presses "计算"; the driver's code.
int CalculateInItsWindow(CSlipcalData& d) {
  int code = -1;
  SetModalHook([&](CDialog& dlg) {
    if (auto* tolerance = dynamic_cast<CTuZhuWuChaDlg*>(&dlg)) {
      tolerance->ClickButton(IDOK);  // as it stands
      return tolerance->GetModalResult();
    }
    if (dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) return static_cast<int>(IDOK);  // the slices, looked at
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    w->ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w->LastCalcResult();
    return w->IsEnded() ? w->GetModalResult() : static_cast<int>(IDCANCEL);
  });
  RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
  SetModalHook(nullptr);
  return code;
}

// A shipped file as a fresh calculation must repeat it: time stamps masked,
// and a book's pictures by their sizes alone, since the window's fonts draw
// them (another machine's fonts draw other pixels of the same picture).
std::string AsRecalculated(const std::string& path) {
  std::string text = ReadFile(path);
  const std::string ext = fs::path(path).extension().string();
  if (ext == ".RTF" || ext == ".rtf") {
    std::string out;
    size_t at = 0;
    for (size_t p; (p = text.find("{\\pict", at)) != std::string::npos;) {
      const size_t head = text.find('\n', p), end = text.find('}', p);
      if (head == std::string::npos || end == std::string::npos || end < head) break;
      out.append(text, at, head + 1 - at).append("<picture>");
      at = end;
    }
    text = out.append(text, at, std::string::npos);
  }
  return suite_test::WithoutTimeStamps(text);
}

// The example items: one of each layer kind, named and set as the program's
// example; each is calculated again in a copy of the project and its book and
// drawings compared with the shipped ones, so the examples never go stale.
// SLIPCAL_WRITE_EXAMPLES=1 writes the project into the source tree first.
TEST_F(Slipcal, ShippedExamplesRecalculateToWhatIsShipped) {
  struct Example {
    const char* title;
    const char* factorLabel;
    std::function<void(CSlipcalData&)> set;
  };
  const Example rows[3] = {
      {"均质土坡给定圆弧(毕肖普法)", "滑动安全系数",
       [](CSlipcalData& d) {
         ExampleSlope(static_cast<CSlipcalData_DengHou&>(d));
         GivenCircle(d);
         d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 25.495f;
       }},
      {"均质土坡给定直线破裂面", "安全系数 =",
       [](CSlipcalData& d) {
         ExampleSlope(static_cast<CSlipcalData_QingXie&>(d));
         GivenPlane(d);
         d.m_fPoLieJiao = 18;
       }},
      {"均质土坡按区域输入搜索最危险圆弧", "滑动安全系数",
       [](CSlipcalData& d) {
         ExampleSlope(static_cast<CSlipcalData_FuZa&>(d));
         CircleSearchInRange(d, 1.0f);
       }}};
  const std::string folder = Examples();
  const CModuleSettings& m = SlipcalSettings();
  if (getenv("SLIPCAL_WRITE_EXAMPLES")) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    G_strWorkPath = folder.c_str();
    CProjectInfo info;
    info.m_strName = "示例工程边坡稳定计算";
    info.m_strNumber = "990001";
    info.m_strTime = "2026年1月1日 08:00:00";
    info.m_nStandard = 0;
    ASSERT_EQ(info.Write(folder.c_str()), 1);
    CProjectData p;
    for (int kind = 0; kind < 3; ++kind) {
      p.SetSelected(kind, 1);
      const int n = p.AddItem(kind);
      CItemTypeOps& ops = *m.types[kind].ops;
      ops.ResetToDefault();
      CSlipcalData& d = static_cast<CSlipcalData&>(*ops.Data());
      rows[kind].set(d);
      d.m_strTitle = rows[kind].title;
      ops.SetResultFiles(m.ItemBaseName(n));
      ASSERT_EQ(CalculateInItsWindow(d), 1) << kind;
      ops.SetResultFiles(m.ItemBaseName(n));
      ASSERT_EQ(ops.SaveFile((folder + m.ItemFileName(n).GetString()).c_str()), 1);
    }
    ASSERT_EQ(p.Save(), 1);
    unlink((folder + "Slipcal.BAK").c_str());
  }
  ASSERT_TRUE(fs::exists(folder)) << folder;
  TempDir work("slipcal_examples");
  for (const auto& e : fs::directory_iterator(folder))
    fs::copy_file(e.path(), work.Path() + "/" + e.path().filename().string());
  G_strWorkPath = work.Folder().c_str();
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  for (int kind = 0; kind < 3; ++kind) {
    ASSERT_EQ(p.Count(kind), 1) << kind;
    const CString base = m.ItemBaseName(p.Number(kind, 0));
    CItemTypeOps& ops = *m.types[kind].ops;
    ASSERT_EQ(ops.LoadFile(G_strWorkPath + m.ItemFileName(p.Number(kind, 0))), 1);
    CSlipcalData& d = static_cast<CSlipcalData&>(*ops.Data());
    EXPECT_EQ(S(d.m_strTitle), rows[kind].title);
    ops.SetResultFiles(base);
    const std::string book = work.File(S(d.GetRtfFileName(0)));
    const float shippedFactor = FactorIn(BookText(book), rows[kind].factorLabel);
    EXPECT_GT(shippedFactor, 1.0f) << kind;
    ASSERT_EQ(CalculateInItsWindow(d), 1) << kind;
    EXPECT_NEAR(FactorIn(BookText(book), rows[kind].factorLabel), shippedFactor, 0.0005f) << kind;
  }
  for (const auto& e : fs::directory_iterator(folder)) {
    SCOPED_TRACE(e.path().filename().string());
    const std::string shipped = AsRecalculated(e.path().string()),
                      again = AsRecalculated(work.Path() + "/" + e.path().filename().string());
    const auto diff = std::mismatch(shipped.begin(), shipped.end(), again.begin(), again.end());
    EXPECT_TRUE(shipped == again) << "first difference at byte " << (diff.first - shipped.begin()) << " of "
                                  << shipped.size() << " (recalculated: " << again.size() << ")";
  }
  // The complex example searches with a soil-column tolerance, which is warned of; nothing else may be said.
  for (const std::string& b : boxes)
    if (b.rfind("特别提醒", 0) != 0) ADD_FAILURE() << b;
}

// The shipped result drawings against their books: none carries a caption
// of its factor (the factor is in the book, and on a plane's curve), each draws nothing twice over itself but a given circle's
// centre and radius texts (the sketch's and the result's), and its search
// labels stand clear of each other with the least of them the book's factor.
TEST_F(Slipcal, ShippedResultDrawingsAgreeWithTheirBooks) {
  const struct {
    const char* base;
    const char* factorLabel;
    bool searched;
    std::vector<std::string> twice;
  } rows[] = {{"&WD_0001_WD_DH", "滑动安全系数", false, {"(5.000,25.000)", "r = 25.495", "25.495"}},
              {"&WD_0002_WD_QX", "安全系数 =", false, {}},
              {"&WD_0003_WD_FZ", "滑动安全系数", true, {}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.base);
    const std::string folder = Examples();
    const float k = FactorIn(BookText(folder + row.base + ".RTF"), row.factorLabel);
    ASSERT_GT(k, 1.0f);
    CBase_SGT drawing;
    ASSERT_EQ(drawing.Read_FileDxf_To_Mem((folder + row.base + "_AQXS.DXF").c_str()), 1);
    std::vector<const DxfText*> texts, labels;
    for (DxfEntity* e = drawing.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) {
        texts.push_back(static_cast<const DxfText*>(e));
        if (e->m_strLayer == "XS") labels.push_back(texts.back());
      }
    // No caption of the factor, whatever its value.
    int captions = 0;
    for (const DxfText* t : texts) captions += std::string(t->m_strText).find("安全系数 K") != std::string::npos;
    EXPECT_EQ(captions, 0);
    // A search labels a centre again where an overlapping rectangle meets it;
    // a given circle's result lies over the sketch's circle; nothing else is
    // drawn twice over itself.
    std::vector<std::string> twice;
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j)
        if (texts[i]->m_strLayer != "XS" && std::string(texts[i]->m_strText) == std::string(texts[j]->m_strText) &&
            std::fabs(texts[i]->m_fX - texts[j]->m_fX) < 1 && std::fabs(texts[i]->m_fY - texts[j]->m_fY) < 1)
          twice.emplace_back(texts[i]->m_strText);
    std::sort(twice.begin(), twice.end());
    std::vector<std::string> want = row.twice;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(twice, want) << "drawn twice";
    EXPECT_EQ(!labels.empty(), row.searched);
    if (labels.empty()) continue;
    float least = 1e9f;
    std::map<std::pair<long, long>, std::string> at;
    for (const DxfText* l : labels) {
      float v = 0;
      ASSERT_TRUE(l->GetNumber(v));
      least = std::min(least, v);
      // A centre that overlapping rectangles meet twice is labelled twice, alike.
      const auto [it, fresh] = at.emplace(std::make_pair(std::lround(l->m_fX), std::lround(l->m_fY)), l->m_strText);
      if (!fresh) {
        EXPECT_EQ(it->second, std::string(l->m_strText));
      }
    }
    EXPECT_GT(labels.size(), at.size()) << "no centre met again";
    EXPECT_NEAR(least, k, 0.0005f);
  }
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/slipcal-app-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// The work-path dialog at its default size: every control shown lies inside it,
// and the design standard it does not offer shows neither its list nor its label.
TEST_F(Slipcal, WorkPathDialogShowsOnlyWhatItOffers) {
  std::vector<std::string> labels;
  bool inside = true;
  CString hiddenLabel;
  SetModalHook([&](CDialog& d) {
    auto* w = dynamic_cast<CWorkPathDlg*>(&d);
    if (!w) return static_cast<int>(IDCANCEL);
    w->GetDlgItemText(1103, hiddenLabel);
    QWidget* win = w->m_hWnd;
    win->show();
    suite_test::Pump(30);
    EXPECT_TRUE(win->grab().toImage().save(QString::fromUtf8((paths::ExeFolder() + "slipcal_work_path.png").GetString())));
    for (QWidget* c : win->findChildren<QWidget*>()) {
      if (c->isHidden() || c->parentWidget() != win) continue;
      inside = inside && win->rect().contains(c->geometry());
      if (auto* label = qobject_cast<QLabel*>(c)) labels.push_back(label->text().toStdString());
    }
    return static_cast<int>(IDCANCEL);
  });
  CProjectInfo info;
  ChooseWorkPath(nullptr, info);
  SetModalHook(nullptr);
  EXPECT_TRUE(inside);
  EXPECT_EQ(labels, (std::vector<std::string>{"工作路径", "工程名称", "工程编号", "设计时间"}));
  EXPECT_EQ(S(hiddenLabel), "选择行业：") << "the hidden list's own label";
}

// Each item type's command reaches the frame's own handler of that type, which runs the type's
// dispatch.
TEST(SlipcalMainFrame, EachItemTypesCommandReachesItsOwnHandler) {
  suite_test::ExpectItemHandlers<CMainFrame>(Module(), {
      {"OnDengHouItem", &CMainFrame::OnDengHouItem, 0},
      {"OnQingXieItem", &CMainFrame::OnQingXieItem, 1},
      {"OnFuZaItem", &CMainFrame::OnFuZaItem, 2}});
}

// The project information keeps the sizes its file has always had: 确认 takes
// at most 255 bytes of each field as "GCXX.BOX" stores them, and a stored line
// comes back up to 289 bytes (a Chinese character counting two, kept whole or
// not at all). A longer field would be cut by every program that reads it
// back, its tail turning up as the next field.
TEST_F(Slipcal, ProjectInformationKeepsTheFieldSizesOfItsFile) {
  std::string chinese;
  for (int i = 0; i < 200; ++i) chinese += "工";
  struct Case {
    std::string typed, kept;
  };
  const Case typedCases[] = {{std::string(300, 'a'), std::string(255, 'a')},
                             {std::string(255, 'b'), std::string(255, 'b')},
                             {chinese, chinese.substr(0, 127 * 3)},
                             {"a" + chinese, "a" + chinese.substr(0, 127 * 3)}};
  for (const Case& c : typedCases) {
    SCOPED_TRACE(c.typed.size());
    TempDir work("slipcal_fieldsize");
    SetModalHook([&](CDialog& d) {
      d.SetDlgItemText(1088, work.Folder().c_str());
      for (UINT id : {1032u, 1033u, 1034u}) d.SetDlgItemText(id, c.typed.c_str());
      d.ClickButton(IDOK);
      return static_cast<int>(d.GetModalResult());
    });
    CProjectInfo info;
    ASSERT_NE(ChooseWorkPath(nullptr, info), 0);
    SetModalHook(nullptr);
    EXPECT_EQ(S(info.m_strName), c.kept);
    EXPECT_EQ(enc::GbkToUtf8(ReadFile(work.File("GCXX.BOX"))), c.kept + "\n" + c.kept + "\n" + c.kept + "\n0\n");
  }
  const Case storedCases[] = {{std::string(300, 'a'), std::string(289, 'a')},
                              {std::string(289, 'c'), std::string(289, 'c')},
                              {chinese.substr(0, 145 * 3), chinese.substr(0, 144 * 3)},
                              {"a" + chinese.substr(0, 145 * 3), "a" + chinese.substr(0, 144 * 3)}};
  TempDir work("slipcal_infolines");
  for (const Case& c : storedCases) {
    SCOPED_TRACE(c.typed.size());
    suite_test::WriteFile(work.File("GCXX.BOX"), enc::Utf8ToGbk(c.typed + "\nA-17\n2026年5月4日 09:00:00\n1\n"));
    CProjectInfo info;
    ASSERT_EQ(info.Read(work.Folder().c_str()), 1);
    EXPECT_EQ(S(info.m_strName), c.kept);
    EXPECT_EQ(S(info.m_strNumber), "A-17") << "the rest of a long line is no next field";
    EXPECT_EQ(info.m_nStandard, 1);
  }
}

// The item list reads an item file's lines up to 289 bytes as stored, the rest
// of a longer line being the next: a name is what the first part holds after
// "##Name" and its separator. A result entry has a title, a drawing and a
// report; a fourth field is none of this program's.
TEST_F(Slipcal, TheItemListReadsItsLinesAsThisProgramStoresThem) {
  TempDir work("slipcal_itemlines");
  const std::string path = work.File("&WD_0001.DAT");
  struct Case {
    std::string name, listed;
  };
  const Case cases[] = {{std::string(300, 'a'), std::string(289 - 7, 'a')},
                        {std::string(282, 'b'), std::string(282, 'b')},
                        {"边坡", "边坡"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.size());
    suite_test::WriteFile(path, enc::Utf8ToGbk("Slipcal_DH_V562\n##Name " + c.name + "\n"));
    CString name;
    ASSERT_EQ(CBbDoc::ReadItemName(path.c_str(), name), 1);
    EXPECT_EQ(S(name), c.listed);
  }
  suite_test::WriteFile(path, "Slipcal_DH_V562\n##ChaXun,T,&WD_0001_A.DXF,&WD_0001_A.RTF,&WD_0001_A.CHG\n##ChaXun," +
                                  std::string(300, 'x') + ",&WD_0001_B.DXF,&WD_0001_B.RTF\n");
  CBbDoc doc;
  const CQueryEntries& entries = doc.m_query;
  ASSERT_EQ(doc.ReadQueryEntries(path.c_str()), 1);
  ASSERT_EQ(entries.count, 2);
  EXPECT_EQ(S(entries.rtf[0]), "&WD_0001_A.RTF");
  EXPECT_EQ(S(entries.chg[0]), "") << "no field painted under the drawing";
  EXPECT_EQ(S(entries.title[1]), std::string(99, 'x'));
  EXPECT_EQ(S(entries.dxf[1]), "") << "the line's part after 289 bytes is none of the entry";
}

// The work-path dialog shows a project information field by field; the path
// edit is written only when asked, so moving between folders never retypes
// the folder the engineer is typing.
TEST_F(Slipcal, WorkPathDialogIsFilledFromAProjectInformation) {
  TempDir work("slipcal_fillinfo");
  CProjectInfo info;
  info.m_strName = "某边坡";
  info.m_strNumber = "A-17";
  info.m_strTime = "2026年5月4日 09:00:00";
  info.m_strWorkPath = "/elsewhere/";
  std::vector<std::string> shown;
  SetModalHook([&](CDialog& d) {
    d.SetDlgItemText(1088, work.Folder().c_str());
    for (int withPath : {0, 1}) {
      FillProjectInfoDlg(&d, info, withPath);
      for (UINT id : {1032u, 1033u, 1034u, 1088u}) {
        CString text;
        d.GetDlgItemText(id, text);
        shown.push_back(S(text));
      }
    }
    return static_cast<int>(IDCANCEL);
  });
  CProjectInfo chosen;
  EXPECT_EQ(ChooseWorkPath(nullptr, chosen), 0);
  SetModalHook(nullptr);
  const std::string name = "某边坡", number = "A-17", time = "2026年5月4日 09:00:00";
  // With the path the folder shown changes, and the dialog reads that folder's
  // information as it does for any folder the engineer moves to.
  EXPECT_EQ(shown, (std::vector<std::string>{name, number, time, work.Folder(), "****工程稳定计算", "990001",
                                             shown[6], "/elsewhere/"}));
}

// A folder typed or pasted with blanks before or after it is the folder 确认
// takes: the dialog shows that folder's project information, and 确认 writes
// back what it holds, not the defaults over it.
TEST_F(Slipcal, AFolderWithBlanksAroundItShowsAndKeepsItsProjectInformation) {
  const std::string stored = "甲工程\nA-1\n2026年1月1日 10:00:00\n2\n";
  for (const char* before : {"", "  "})
    for (const char* after : {"", " ", "\t "}) {
      TempDir work("slipcal_blankpath");
      SCOPED_TRACE(std::string("[") + before + "]" + work.Folder() + "[" + after + "]");
      suite_test::WriteFile(work.File("GCXX.BOX"), enc::Utf8ToGbk(stored));
      std::vector<std::string> shown;
      SetModalHook([&](CDialog& d) {
        d.SetDlgItemText(1088, (before + work.Folder() + after).c_str());
        for (UINT id : {1032u, 1033u, 1034u}) {
          CString text;
          d.GetDlgItemText(id, text);
          shown.push_back(S(text));
        }
        d.ClickButton(IDOK);
        return static_cast<int>(d.GetModalResult());
      });
      CProjectInfo info;
      ASSERT_NE(ChooseWorkPath(nullptr, info), 0);
      SetModalHook(nullptr);
      EXPECT_EQ(shown, (std::vector<std::string>{"甲工程", "A-1", "2026年1月1日 10:00:00"}));
      EXPECT_EQ(S(info.m_strWorkPath), work.Folder());
      EXPECT_EQ(info.m_nStandard, 2);
      EXPECT_EQ(enc::GbkToUtf8(ReadFile(work.File("GCXX.BOX"))), stored);
    }
}

// A folder named from the current one ("项目" beside the program's current
// folder) is the folder 确认 opens and writes, not one of that name inside it
// once it has become the current folder.
TEST_F(Slipcal, AFolderNamedFromTheCurrentOneIsTheOneOpened) {
  TempDir work("slipcal_relpath");
  const std::string folder = work.Folder() + "项目/";
  ASSERT_TRUE(fs::create_directory(folder));
  suite_test::WriteFile(folder + "GCXX.BOX", enc::Utf8ToGbk("甲工程\nA-1\n2026年1月1日 10:00:00\n1\n"));
  for (const char* typed : {"项目", "项目/", "./项目"}) {
    SCOPED_TRACE(typed);
    ASSERT_EQ(chdir(work.Folder().c_str()), 0);
    std::string shown;
    SetModalHook([&](CDialog& d) {
      d.SetDlgItemText(1088, typed);
      CString text;
      d.GetDlgItemText(1032, text);
      shown = S(text);
      d.SetDlgItemText(1033, "A-2");
      d.ClickButton(IDOK);
      return static_cast<int>(d.GetModalResult());
    });
    CProjectInfo info;
    ASSERT_NE(ChooseWorkPath(nullptr, info), 0);
    SetModalHook(nullptr);
    EXPECT_EQ(shown, "甲工程");
    EXPECT_EQ(fs::path(S(info.m_strWorkPath)).lexically_normal(), fs::path(folder).lexically_normal());
    EXPECT_EQ(enc::GbkToUtf8(ReadFile(folder + "GCXX.BOX")), "甲工程\nA-2\n2026年1月1日 10:00:00\n1\n");
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    boxes.clear();
  }
  // Out of the folder before it goes.
  EXPECT_EQ(chdir(fs::temp_directory_path().c_str()), 0);
}

// A template carries its item's pore-pressure field: stored with it, and from
// it, or from the item edited before, into a new item. The default starts every
// table afresh; a deletion given up keeps the template on disk. A template stored
// under a deleted one's number from an item without a field has none, and the
// items made from it get none of the deleted template's.
TEST_F(Slipcal, TemplatesCarryTheItemsPorePressureFieldAndNoOtherOne) {
  TempDir work("slipcal_tpl"), cfg("slipcal_tpl_cfg"), templates("slipcal_tpl_lib");
  CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
  theApp.SetProfilePath((cfg.Folder() + "Slipcal.ini").c_str());
  int position = 0;
  bool deleteFirst = false, confirm = true;
  SetModalHook([&](CDialog& d) {
    if (ChoseTheFirstItemType(d)) return d.GetModalResult();
    auto* choice = dynamic_cast<CTemplateChoiceDlg*>(&d);
    if (!choice) return static_cast<int>(IDCANCEL);
    auto* list = static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST));
    if (deleteFirst) {
      list->SetCurSel(2);
      choice->OnSelChange();
      d.ClickButton(CTemplateChoiceDlg::DeleteId());
    }
    list->SetCurSel(position);
    if (confirm) {
      d.ClickButton(IDOK);
    } else {
      QTest::keyClick(d.m_hWnd, Qt::Key_Escape);
    }
    return d.GetModalResult();
  });
  SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDYES);
  });
  CBaseMFrame* f = StartIn(work);
  ASSERT_NE(f, nullptr);
  const std::string field = "3,1\n0.0,0.0,10.0,1.0\n4.0,0.0,30.0,2.0\n0.0,4.0,50.0,3.0\n1,2,3\n";
  CSlipcalData_FuZa& d = G_FuZaData();
  d.SetFileName("&WD_0002");
  d.m_strTitle = "带渗流场的坡";
  d.m_fBanJing = 17;
  suite_test::WriteFile(work.File("&WD_0002_SLC.DAT"), field);
  ASSERT_EQ(f->AddToTemplateLibrary(2), 1);
  EXPECT_EQ(boxes.back(), "保存模板成功，此例题对应的模板名字为：\n     带渗流场的坡");
  EXPECT_EQ(ReadFile(templates.File("Slipcal_0001.DAT.SLC")), field);
  {
    const std::string index = ReadFile(templates.File("Slipcal.MB"));
    ASSERT_EQ(index.size(), 20250u);
    EXPECT_EQ(index.substr(0, 50), std::string("Varnoth Slipcal MoBan v1.0") + std::string(24, '\0'));
    EXPECT_EQ(index.substr(50 + 2 * 4, 4), std::string("\1\0\0\0", 4)) << "one template of the complex kind";
    EXPECT_EQ(index.substr(250 + 200 * 4, 4), std::string("\1\0\0\0", 4)) << "numbered 1";
  }

  // Each new item's field comes with the data it starts from.
  auto start = [&](int from, const char* base) {
    position = from;
    f->m_strItemBase = base;
    return f->ApplyTemplate(2);
  };
  d.SetFileName("&WD_0004");
  d.m_fBanJing = 3;
  ASSERT_EQ(start(2, "&WD_0005"), 1);
  EXPECT_FLOAT_EQ(d.m_fBanJing, 17);
  EXPECT_EQ(ReadFile(work.File("&WD_0005_SLC.DAT")), field);
  d.SetFileName("&WD_0005");
  ASSERT_EQ(start(1, "&WD_0006"), 1);
  EXPECT_FLOAT_EQ(d.m_fBanJing, 17);
  EXPECT_EQ(ReadFile(work.File("&WD_0006_SLC.DAT")), field);
  d.m_nJieDianShu = 2, d.m_nTuCengShu = 0, d.m_nPoXianShu = 1;
  ASSERT_EQ(start(0, "&WD_0007"), 1);
  const CSlipcalData_FuZa fresh;
  EXPECT_EQ(d.m_nJieDianShu, fresh.m_nJieDianShu);
  EXPECT_EQ(d.m_nTuCengShu, fresh.m_nTuCengShu);
  EXPECT_EQ(d.m_nPoXianShu, fresh.m_nPoXianShu);
  EXPECT_FLOAT_EQ(d.m_fBanJing, fresh.m_fBanJing);

  // A deletion given up is not kept; one confirmed frees the number.
  deleteFirst = true, confirm = false;
  EXPECT_EQ(start(0, "&WD_0008"), 0);
  EXPECT_EQ(boxes.back(), "是否真要从模板库中将: &WD_0002 删除 ?");
  ASSERT_EQ(G_TemplateLibrary.Load(), 1);
  EXPECT_EQ(G_TemplateLibrary.Count(2), 1) << "the index on disk keeps the template";
  confirm = true;
  ASSERT_EQ(start(0, "&WD_0008"), 1);
  deleteFirst = false;
  ASSERT_EQ(G_TemplateLibrary.Load(), 1);
  EXPECT_EQ(G_TemplateLibrary.Count(2), 0);

  d.SetFileName("&WD_0009");
  d.m_strTitle = "无渗流场的坡";
  d.m_fBanJing = 21;
  ASSERT_FALSE(fs::exists(work.File("&WD_0009_SLC.DAT")));
  ASSERT_EQ(f->AddToTemplateLibrary(2), 1);
  ASSERT_EQ(G_TemplateLibrary.Number(2, 0), 1) << "the deleted template's number is given again";
  EXPECT_FALSE(fs::exists(templates.File("Slipcal_0001.DAT.SLC"))) << "the deleted template's field stays with it";
  d.SetFileName("&WD_0004");
  ASSERT_EQ(start(2, "&WD_0010"), 1);
  EXPECT_FLOAT_EQ(d.m_fBanJing, 21);
  EXPECT_FALSE(fs::exists(work.File("&WD_0010_SLC.DAT"))) << "a field from a template that has none";
  CloseTheProgram(f);
}
