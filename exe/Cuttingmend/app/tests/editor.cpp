// The editor's main window driven by synthetic mouse clicks and commands, on
// a work folder whose path holds a blank.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "JMApp.h"
#include "gui/JMGrids.h"
#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/dialog.h"
#include "drawkit3d/globals.h"
#include "mfc/paths.h"
#include "model/SlipcalFuZa.h"
#include "section_fixture.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Posted layouts and repaints settle over a few rounds; a loaded machine needs more than one.
void Pump(int ms = 30) {
  for (int i = 0; i < 4; ++i) {
    QApplication::processEvents();
    usleep(ms * 1000);
  }
  QApplication::processEvents();
}

struct Editor {
  std::string work;
  CJMData model;
  CJMMainFrame* frame;
  CJMView* view;
  bool closed = false;
  explicit Editor(const char* folder = "cuttingmend work 1") {
    // One folder per test process: ctest runs the tests of this program side by side.
    work = (std::filesystem::temp_directory_path() / (std::string(folder) + " " + std::to_string(getpid()))).string() + "/";
    std::filesystem::create_directories(work);
    frame = new CJMMainFrame(&model, work.c_str());
    EXPECT_TRUE(frame->LoadFrame(128));
    view = frame->GetView();
    view->m_onReturn = [this] { closed = true; };
    frame->MoveWindow(CRect(0, 0, 1000, 700));
    frame->ShowWindow(SW_SHOW);
    Pump();
    view->OnShowAll();
  }
  ~Editor() {
    frame->DestroyWindow();
    std::filesystem::remove_all(work);
  }
  void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
  // Clicks at world metres through the view's mapping.
  void Click(float x, float y) { view->OnLButtonDown(MK_LBUTTON, view->m_Coor.FPtoDP(x * 1000, y * 1000)); }
  void Confirm() { view->OnRButtonDown(MK_RBUTTON, CPoint(5, 5)); }
  bool Enabled(UINT id) const { return view->IsCommandEnabled(id) != 0; }
};

}  // namespace

TEST(Editor, WorkPathIsTheWholeArgument) {
  CJMApp app;
  const auto profile = std::filesystem::temp_directory_path() / "cuttingmend_profile_test.ini";
  app.SetProfilePath(profile.string().c_str());
  struct Case {
    const char* line;
    const char* path;
  } cases[] = {{"/home/an engineer/slope work/", "/home/an engineer/slope work/"},
               {"/tmp/work", "/tmp/work/"},
               {"\"/tmp/a b/\"", "/tmp/a b/"}};
  for (const Case& k : cases) EXPECT_STREQ(app.WorkPathFrom(k.line), k.path) << k.line;
  app.WriteProfileString("CurWorkSeting", "CurWorkPath", "/srv/projects/k 12/");
  EXPECT_STREQ(app.WorkPathFrom(""), "/srv/projects/k 12/");
  std::filesystem::remove(profile);
}

TEST(Editor, SectionIsDrawnEditedExportedAndHandedBack) {
  Editor e;
  BoxRecorder boxes;
  // With no outline only the section can be started.
  EXPECT_TRUE(e.Enabled(ID_JM_CREATE_OUTLINE));
  for (UINT id : {ID_JM_DELETE_OUTLINE, ID_JM_DIVIDE, ID_JM_ADD_PHREATIC, ID_JM_ADD_LOAD, ID_JM_ADD_ANCHOR})
    EXPECT_FALSE(e.Enabled(id)) << id;

  e.Command(ID_JM_CREATE_OUTLINE);
  for (auto [x, y] : {std::pair{0.f, 0.f}, {20.f, 0.f}, {20.f, 10.f}, {0.f, 10.f}, {0.f, 0.f}}) e.Click(x, y);
  e.Confirm();
  ASSERT_NE(e.model.GetOutline(), nullptr);
  EXPECT_EQ(Count(e.model, kJMSoil), 1u);
  EXPECT_EQ(Count(e.model, kJMNode), 4u);
  EXPECT_EQ(Count(e.model, kJMLine), 4u);
  EXPECT_FALSE(e.Enabled(ID_JM_CREATE_OUTLINE));
  EXPECT_TRUE(e.Enabled(ID_JM_DIVIDE));

  // One drawing, one undo step.
  e.Command(ID_JM_UNDO);
  EXPECT_TRUE(e.model.GetContainer().Items().empty());
  EXPECT_TRUE(e.Enabled(ID_JM_CREATE_OUTLINE));
  e.Command(ID_JM_REDO);
  EXPECT_EQ(e.model.GetContainer().Items().size(), 10u);

  // The export of the drawn block is the block's text model.
  CJMData block;
  DrawBlock(block);
  e.Command(ID_JM_EXPORT);
  EXPECT_EQ(ReadAll(e.work + "cnzwd.wd3"), block.ExportText(nullptr));

  e.Command(ID_JM_DIVIDE);
  e.Click(10, 12);
  e.Click(10, -2);
  e.Confirm();
  EXPECT_EQ(Count(e.model, kJMSoil), 2u);
  for (CGouJian* g : Kind(e.model, kJMSoil))
    if (static_cast<CJMTuCeng*>(g)->ContainsPoints({{15000, 8000}}) == 1) CJMEdit(e.model).SetRegionMaterial({g}, 2);

  e.Command(ID_JM_ADD_PHREATIC);
  e.Click(0, 6);
  e.Click(10, 5);
  e.Click(20, 4);
  e.Confirm();
  ASSERT_NE(e.model.GetPhreaticLine(), nullptr);
  EXPECT_EQ(e.model.GetPhreaticLine()->Count(), 3u);

  // The load's values are typed into its dialog as it is drawn.
  int cellsWithAngle = 0, cellsWithout = 0;
  ModalHook previous = SetModalHook([&](CDialog& dlg) {
    auto* input = dynamic_cast<CEasyInputDlg*>(&dlg);
    if (!input) return IDCANCEL;
    CEasyTableWnd* g = input->GetTable();
    g->DealChangeData(0, 1, "与水平成角度");
    cellsWithAngle = g->GetCellCount();
    g->DealChangeData(1, 1, "60");
    g->DealChangeData(0, 1, "垂直于坡面");
    cellsWithout = g->GetCellCount();
    g->DealChangeData(1, 1, "20");
    g->DealChangeData(2, 1, "40");
    input->ClickButton(IDOK);
    return IDOK;
  });
  const int steps = e.model.CanUndo();
  e.Command(ID_JM_ADD_LOAD);
  EXPECT_EQ(e.model.m_bPointEntry, 1);
  e.Click(0, 10);
  e.Click(20, 10);
  SetModalHook(previous);
  EXPECT_EQ(cellsWithAngle, 8) << "modes at an angle add the angle row";
  EXPECT_EQ(cellsWithout, 6);
  ASSERT_EQ(Count(e.model, kJMLoad), 1u);
  auto* load = static_cast<CJMFenBuHeZai*>(Kind(e.model, kJMLoad)[0]);
  EXPECT_EQ(load->m_fQ1, 20);
  EXPECT_EQ(load->m_fQ2, 40);
  EXPECT_EQ(load->m_nFangXiang, 0);
  EXPECT_EQ(load->m_fJiaoDu, 60);
  EXPECT_EQ(e.model.CanUndo(), steps + 1) << "drawing the load and typing its values are one step";
  EXPECT_EQ(e.model.m_bPointEntry, 0);

  e.Command(ID_JM_ADD_ANCHOR);
  e.Click(0, 5);
  e.Click(9, 0);
  EXPECT_EQ(Count(e.model, kJMAnchor), 1u);

  e.Command(ID_JM_MEASURE);
  e.Click(1, 2);
  e.Click(4, 6);
  EXPECT_STREQ(e.view->m_strMeasure, "两点间距离 = 5.000 m   Δx = 3.000 m   Δy = 4.000 m");

  // Esc gives up a tool half way.
  e.Command(ID_JM_ADD_PHREATIC);
  e.Click(3, 3);
  e.view->OnKeyDown(VK_ESCAPE, 1, 0);
  EXPECT_EQ(e.view->m_nTool, CJMView::kNoTool);
  EXPECT_EQ(Count(e.model, kJMPhreatic), 1u);

  e.view->OnShowAll();
  e.view->Invalidate();
  Pump(100);
  QImage shot = e.frame->m_hWnd->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromUtf8((paths::ExeFolder() + "cuttingmend_editor.png").GetString())));
  // The left region is filled with its material's yellow, the right one with 粉质粘土's light green.
  QImage view = e.view->m_hWnd->grab().toImage();
  const CPoint left = e.view->m_Coor.FPtoDP(5000, 8000), right = e.view->m_Coor.FPtoDP(15000, 8000);
  EXPECT_EQ(view.pixelColor(left.x, left.y), QColor(255, 255, 0));
  EXPECT_EQ(view.pixelColor(right.x, right.y), QColor(0xCE, 0xFF, 0xCE));

  // Saved through the file dialog, opened in a fresh editor and saved again: the same bytes.
  auto answer = [](std::string path) {
    return SetModalHook([path](CDialog& dlg) {
      auto* file = dynamic_cast<CFileDialog*>(&dlg);
      if (!file) return IDCANCEL;
      file->SetPathName(path.c_str());
      return IDOK;
    });
  };
  const std::string saved = e.work + "断面.ctmd", again = e.work + "again.ctmd", foreign = e.work + "cnzwd.wd3";
  ModalHook before = answer(saved);
  e.Command(ID_JM_SAVE);
  {
    Editor other("cuttingmend work 2");
    answer(saved);
    other.Command(ID_JM_OPEN);
    EXPECT_EQ(Count(other.model, kJMSoil), 2u);
    answer(again);
    other.Command(ID_JM_SAVE);
    EXPECT_EQ(ReadAll(again), ReadAll(saved));
    // A file of another kind is refused and the drawing kept.
    answer(foreign);
    other.Command(ID_JM_OPEN);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "文件标识错误，此文件不是Cuttingmend的数据文件 !");
    boxes.texts.clear();
    EXPECT_EQ(Count(other.model, kJMSoil), 2u);
  }
  SetModalHook(before);

  // The hand-back replaces a stale file and closes the editor; the slope program reads it.
  { std::ofstream(e.work + "toslipcal.wd3") << "stale"; }
  e.Command(ID_JM_RETURN);
  EXPECT_TRUE(e.closed);
  auto slope = std::make_unique<CSlipcalData_FuZa>();
  ASSERT_EQ(slope->ReadModelerFile((e.work + "toslipcal.wd3").c_str()), 1);
  EXPECT_EQ(slope->m_nPoXianShu, 1);
  EXPECT_EQ(slope->m_PoXian[0].m_nChaoZaiShu, 1);
  EXPECT_FLOAT_EQ(slope->m_PoXian[0].m_ChaoZai[0].m_fQ2, 40);
  EXPECT_EQ(slope->m_nTuCengShu, 2);
  EXPECT_EQ(slope->m_TuCeng[0].m_fFai + slope->m_TuCeng[1].m_fFai, 15.0f + 14.3f) << "素填土 and 粉质粘土";
  EXPECT_EQ(slope->m_nShuiXianShu, 2);
  EXPECT_EQ(slope->m_nJinDaiShu, 1);

  // Without an outline the hand-back leaves no file.
  e.closed = false;
  e.Command(ID_JM_DELETE_OUTLINE);
  EXPECT_TRUE(e.model.GetContainer().Items().empty());
  e.Command(ID_JM_RETURN);
  EXPECT_TRUE(e.closed);
  EXPECT_FALSE(std::filesystem::exists(e.work + "toslipcal.wd3"));
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
}

TEST(Editor, MaterialTableIsEditedInItsDialog) {
  Editor e;
  BoxRecorder boxes;
  DrawBlock(e.model);
  e.Command(ID_JM_MATERIALS);
  ASSERT_NE(e.view->m_pMaterialDlg, nullptr);
  CDlgCaiLiao& dlg = *e.view->m_pMaterialDlg;
  EXPECT_TRUE(dlg.IsWindowVisible());
  EXPECT_EQ(dlg.m_grid.GetCellCount(), 10 * 7);
  dlg.m_grid.DealChangeData(2, 3, "19.5");
  dlg.m_grid.DealChangeData(2, 1, "粉土");
  EXPECT_FLOAT_EQ(e.model.m_CaiLiao[2].Gamma(), 19.5f);
  EXPECT_EQ(e.model.m_CaiLiao[2].m_strName, "粉土");
  EXPECT_FLOAT_EQ(e.model.m_CaiLiao[2].Phi(), 14.3f) << "the other values stay";
  dlg.ClickButton(CDlgCaiLiao::IDC_ADD);
  EXPECT_EQ(e.model.m_nCaiLiao, 11);
  EXPECT_EQ(dlg.m_grid.GetCellCount(), 11 * 7);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(e.model.m_nCaiLiao, 10);
  EXPECT_TRUE(dlg.IsWindowVisible()) << "删除材料 leaves the dialog open";
  CJMEdit(e.model).SetRegionMaterial(Kind(e.model, kJMSoil), 9);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(e.model.m_nCaiLiao, 10);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"材料10正被土层使用，不能删除 !"});
  dlg.ClickButton(IDCANCEL);
  EXPECT_FALSE(dlg.IsWindowVisible());
}

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/cuttingmend-app-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
