// Fenbed as a module program: its project file, its shipped example project, a
// second start, and the main frame on the example.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTextDocument>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <cstring>
#include <filesystem>

#include "../fenbed_module.h"
#include "suite/item_handlers.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "mfc/file.h"
#include "settlement/SettlementCalc.h"
#include "settlement/WideningSettlement.h"
#include "suite/gui_test.h"
#include "suite/second_start.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string Examples() {
  // lexically_normal resolves the ".." parts as text, so the folder need not exist yet when the
  // examples are first written. The result keeps its final slash, and callers append file names to
  // it directly.
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Fenbed/").lexically_normal().string();
}

using suite_test::Pump;

int32_t IntAt(const std::string& b, size_t at) {
  // Copied byte by byte because the project file's numbers are not aligned: the first array starts
  // at offset 50. The caller makes sure that four bytes remain at the offset.
  int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

// Answers each message box with OK and records its text, so no test waits for a user and a test
// can assert that nothing was reported. The handler captures this fixture, so TearDown has to put
// the old one back before the fixture is gone.
class Fenbed : public ::testing::Test {
 protected:
  void SetUp() override {
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(t);
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override { SetMessageBoxHandler(old); }
  std::vector<CString> boxes;
  MessageBoxHandler old;
};

TEST_F(Fenbed, ProjectFileHasTheExactLayout) {
  TempDir dir("fenbed_prj");
  G_strWorkPath = dir.Folder().c_str();
  CProjectData p;
  p.SetSelected(4, 1);
  p.SetSelected(0, 1);
  // Type 4 is added before type 0 to show that item numbers run through the whole project in order
  // of adding, not within a type.
  EXPECT_EQ(p.AddItem(4), 1);
  EXPECT_EQ(p.AddItem(0), 2);
  ASSERT_EQ(p.Save(), 1);
  std::string b = ReadFile(dir.File("Fenbed.PRJ"));
  // 50 bytes of header, 50 selection flags and 50 counts of 4 bytes each (to 450), 50 x 100 item
  // numbers (to 20450), the type count (to 20454) and five names of 30 bytes make 20604.
  ASSERT_EQ(b.size(), 20604u);
  EXPECT_EQ(std::string(b.c_str()), "Varnoth Fenbed Project v1.0");
  // The header text takes 27 bytes, and NULs fill the rest of its 50.
  EXPECT_EQ(b.substr(27, 23), std::string(23, '\0'));
  EXPECT_EQ(IntAt(b, 50 + 4 * 4), 1);       // selected[4]
  EXPECT_EQ(IntAt(b, 50 + 4 * 1), 0);
  EXPECT_EQ(IntAt(b, 250 + 4 * 4), 1);      // count[4]
  // Each type has room for 100 numbers, so type 4 begins 400 numbers into the array.
  EXPECT_EQ(IntAt(b, 450 + 4 * 400), 1);    // number[4][0]
  EXPECT_EQ(IntAt(b, 450), 2);              // number[0][0]
  EXPECT_EQ(IntAt(b, 20450), 5);
  // "简单软土地基路基设计" is 20 GBK bytes, then NULs to 30; the fifth name ends the file.
  EXPECT_EQ(b.substr(20454, 4), std::string("\xBC\xF2\xB5\xA5", 4));
  EXPECT_EQ(b.substr(20474, 10), std::string(10, '\0'));
  EXPECT_EQ(b.substr(20454 + 4 * 30, 4), std::string("\xBC\xC8\xD3\xD0", 4)) << "既有";
}

// The shipped example: one default item of every type, calculated as its
// design dialog's calculate command does (sketch, book, drawings).
struct ExampleItem {
  int type;
  std::function<int(const char* path)> save;
  // Reads the file into a fresh object, so a successful load owes nothing to the values of the
  // item that was saved.
  std::function<int(const char* path)> load;
  std::function<int(const CString& base)> calculate;
};

// The sketch and the calculation book of an item under its base name, the book
// expanded to rich text with its pictures as the report view saves it.
int CalculateExample(CSoftSoilData& item, const CString& base, const std::function<int(FILE*)>& run) {
  item.m_strBaseName = base;
  // The names of the result files come from the base name, so this goes before GetDxfFileName and
  // GetRtfFileName are asked.
  item.SetResultFiles(base);
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas.Write_Tables();
  item.DrawSketch(&canvas);
  // The drawing is on disk before the book is expanded, since script blocks in a book insert
  // drawings by file name from the work folder.
  if (!canvas.Write_MemDxf_To_File(G_strWorkPath + item.GetDxfFileName(0))) return 0;
  const CString report = G_strWorkPath + item.GetRtfFileName(0);
  CSaveFile book;
  FILE* fp = book.Open(report, "wt");
  // A calculation that does not return 1 leaves here without the Commit.
  if (!fp || run(fp) != 1 || !book.Commit()) return 0;
  QTextDocument doc;
  if (!LoadReportFile(report, &doc)) return 0;
  ExpandReportScripts(&doc, G_strWorkPath);
  // Writes over the plain text book that was just loaded, so the same file name now holds rich
  // text with the pictures in it.
  return SaveReportRtf(doc, report);
}

std::vector<ExampleItem> ExampleItems() {
  // Static, because the functions returned below use the items without capturing them and run
  // after this function has returned.
  static CSoftSoilData a;
  static CComplexSubgradeData b;
  static CSimpleDamData c;
  static CComplexDamData d;
  static CWideningData e;
  auto named = [](CJsBaseData& x, int type) {
    // The type number indexes the settings' table, so the items must be named in the order of its
    // rows. The reading test expects this same name with " 1" after it.
    x.m_strName = FenbedSettings().types[type].name + " 1";
    x.ClearResults();
  };
  named(a, 0), named(b, 1), named(c, 2), named(d, 3), named(e, 4);
  return {{0, [](const char* p) { return a.SaveFile(p); }, [](const char* p) { CSoftSoilData x; return x.LoadFile(p); },
           [](const CString& base) {
             return CalculateExample(a, base, [](FILE* fp) { return CSettlementCalc().WriteHeader(&a, fp); });
           }},
          {1, [](const char* p) { return b.SaveFile(p); }, [](const char* p) { CComplexSubgradeData x; return x.LoadFile(p); },
           [](const CString& base) {
             return CalculateExample(b, base, [](FILE* fp) {
               return CComplexSubgradeSettlementCalc().WriteHeader_ComplexSubgrade(&b, fp);
             });
           }},
          {2, [](const char* p) { return c.SaveFile(p); }, [](const char* p) { CSimpleDamData x; return x.LoadFile(p); },
           [](const CString& base) {
             return CalculateExample(c, base, [](FILE* fp) { return CDamSettlementCalc().WriteHeader_SimpleDam(&c, fp); });
           }},
          {3, [](const char* p) { return d.SaveFile(p); }, [](const char* p) { CComplexDamData x; return x.LoadFile(p); },
           [](const CString& base) {
             return CalculateExample(d, base, [](FILE* fp) {
               return CComplexDamSettlementCalc().WriteHeader_ComplexDam(&d, fp);
             });
           }},
          {4, [](const char* p) { return e.SaveFile(p); }, [](const char* p) { CWideningData x; return x.LoadFile(p); },
           [](const CString& base) {
             // The widening calculation is entered through Calculate, but like the others it takes
             // the open book and returns 1 on success.
             return CalculateExample(e, base, [](FILE* fp) { return CWideningSettlementCalc().Calculate(&e, fp); });
           }}};
}

// FENBED_WRITE_EXAMPLES=1 writes the example project into the source tree first.
TEST_F(Fenbed, ShippedExampleProjectReads) {
  std::string folder = Examples();
  if (getenv("FENBED_WRITE_EXAMPLES")) {
    std::filesystem::create_directories(folder);
    G_strWorkPath = folder.c_str();
    CProjectInfo info;
    info.m_strName = "示例工程软土路基设计";
    info.m_strNumber = "990001";
    info.m_strTime = "2026年1月1日 08:00:00";
    info.m_nStandard = 2;
    ASSERT_EQ(info.Write(folder.c_str()), 1);
    CProjectData p;
    for (const ExampleItem& e : ExampleItems()) {
      p.SetSelected(e.type, 1);
      // One item for each type in rising order gives type 0 number 1 and type 4 number 5. The file
      // of type 2 is therefore ZQ_0003.DAT, which the main frame test looks for.
      int n = p.AddItem(e.type);
      // Calculated before it is saved, so the item is written with the base name and result files
      // that the calculation set.
      ASSERT_EQ(e.calculate(FenbedSettings().ItemBaseName(n)), 1) << e.type;
      ASSERT_EQ(e.save((folder + FenbedSettings().ItemFileName(n).GetString()).c_str()), 1);
    }
    // An earlier project file is taken away first, and a backup after the save, so that only the
    // new project stays in the source tree.
    unlink((folder + "Fenbed.PRJ").c_str());
    ASSERT_EQ(p.Save(), 1);
    unlink((folder + "Fenbed.BAK").c_str());
  }
  ASSERT_TRUE(paths::FolderExists(folder.c_str())) << folder;
  // canonical throws on a missing folder, which is why the folder's existence is asserted first.
  G_strWorkPath = paths::AsFolder(std::filesystem::canonical(folder).string().c_str());
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  CProjectInfo info;
  ASSERT_EQ(info.Read(G_strWorkPath), 1);
  EXPECT_EQ(info.m_nStandard, 2);
  for (const ExampleItem& e : ExampleItems()) {
    ASSERT_EQ(p.Count(e.type), 1) << e.type;
    CString file = FenbedSettings().ItemFileName(p.Number(e.type, 0));
    EXPECT_EQ(e.load(G_strWorkPath + file), 1) << file.GetString();
    CString name;
    EXPECT_EQ(CBbDoc::ReadItemName(file, name), 1);
    EXPECT_EQ(name, FenbedSettings().types[e.type].name + " 1");
    // Shipped calculated: its book is rich text beside it.
    const CString book = FenbedSettings().ItemBaseName(p.Number(e.type, 0)) + "_ZQ.RTF";
    // The opening bytes tell the expanded rich text from the plain text that the calculation first
    // writes under the same name.
    EXPECT_EQ(ReadFile(std::string(G_strWorkPath + book)).substr(0, 5), "{\\rtf") << book.GetString();
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Fenbed, SecondStartWithTheLockHeldEndsAtOnce) {
  // The three strings repeat programName, mainWndClass and projectFile from FenbedSettings and
  // have to change together with them.
  const suite_test::SecondStart r = suite_test::RunSecondStart("Fenbed", "VR_QK40_FENBED_MAINWND", "Fenbed.PRJ");
  ASSERT_TRUE(r.started) << "the program is built and its lock taken";
  EXPECT_TRUE(r.exited) << "it did not wait for a dialog (" << r.elapsedMs << " ms)";
  EXPECT_FALSE(r.wroteProject) << "nothing written";
}

TEST_F(Fenbed, MainFrameOnTheExampleProject) {
  TempDir work("fenbed_work"), cfg("fenbed_cfg");
  // The program works on a copy and with its own profile file, so neither the shipped example nor
  // a user's settings are changed by the run.
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  theApp.SetProfilePath((cfg.Folder() + "Fenbed.ini").c_str());
  std::vector<UINT> opened;
  // Stands in for the user at every modal dialog: the choice of item types is confirmed as it is,
  // and other dialogs are cancelled. It holds a reference to the local list, so it is removed
  // before the test ends.
  SetModalHook([&opened](CDialog& d) {
    opened.push_back(d.GetTemplateId());
    if (d.GetTemplateId() != CCalcItemsDlg::IDD) return static_cast<int>(IDCANCEL);
    auto* list = static_cast<CListBox*>(d.GetDlgItem(CCalcItemsDlg::IDC_LIST));
    EXPECT_EQ(list->GetCount(), 5);
    EXPECT_GT(list->GetSel(0), 0) << "the project's types are chosen";
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  theApp.m_lpCmdLine = work.Path().c_str();
  ASSERT_TRUE(theApp.InitInstance());
  CBaseMFrame* f = GetMainFrame();
  ASSERT_NE(f, nullptr);
  // Started on its folder, the frame keeps its own title; opening a project names the folder.
  const std::string title = f->m_hWnd->windowTitle().toStdString();
  // The expected text is programTitle; the text that must be missing is the part of frameTitle
  // before its %s.
  EXPECT_NE(title.find("软土地基路堤设计"), std::string::npos) << title;
  EXPECT_EQ(title.find("Varnoth软土地基("), std::string::npos) << title;
  std::vector<CBbDoc*> docs;
  for (CDocument* d : theApp.GetDocTemplates().front()->GetDocuments()) docs.push_back(dynamic_cast<CBbDoc*>(d));
  ASSERT_EQ(docs.size(), 5u);
  CComboBox* items = docs[2]->ItemCombo();
  ASSERT_EQ(items->GetCount(), 1);
  // The row shows the position in the list, the item's name and its file. The file number is 3
  // although this is the only item of its type, because numbers run through the project.
  EXPECT_EQ(items->GetLBText(0), "01  简单软土地基堤坝设计 1(&ZQ_0003.DAT)");

  // Each item window opens with its lists filled and its panes empty. Every
  // result the item names is offered, also the consolidation drawing made only
  // on request (not on disk: choosing it shows an empty drawing); choosing the
  // item shows its own book and its first drawing.
  for (CBbDoc* doc : docs) {
    SCOPED_TRACE(doc->GetTitle().GetString());
    EXPECT_EQ(doc->m_pDrawing, nullptr);
    EXPECT_TRUE(doc->Report()->toPlainText().isEmpty());
    CComboBox* content = doc->ContentCombo();
    ASSERT_GT(content->GetCount(), 2);
    EXPECT_EQ(content->GetCurSel(), -1) << "nothing chosen yet";
    EXPECT_EQ(content->GetLBText(0), "计算简图");
    EXPECT_EQ(content->GetLBText(1), "給定时间地基各点固结度");
    // UserSelect acts as a choice made by the user, so the document's reaction is tested along
    // with the list.
    doc->ItemCombo()->UserSelect(0);
    Pump();
    EXPECT_NE(doc->Report()->toPlainText().toStdString().find("原始条件"), std::string::npos);
    ASSERT_NE(doc->m_pDrawing, nullptr);
    EXPECT_NE(doc->m_pDrawing->m_pHead, nullptr);
    content->UserSelect(1);
    Pump();
    ASSERT_NE(doc->m_pDrawing, nullptr);
    // A drawing object without a head is the empty drawing; no drawing object at all was the state
    // before the first choice.
    EXPECT_EQ(doc->m_pDrawing->m_pHead, nullptr);
    // Changing the drawing must leave the item's book in its pane.
    EXPECT_NE(doc->Report()->toPlainText().toStdString().find("原始条件"), std::string::npos);
    content->UserSelect(0);
    Pump();
    EXPECT_NE(doc->m_pDrawing->m_pHead, nullptr);
  }

  // Calculating an item opens the design dialog of its type (here answered
  // with cancel) without a message.
  auto* frame = static_cast<CSplitterFrame*>(docs[0]->GetFrames().front());
  // Drops the dialogs recorded during the start, so the comparison below sees only what the click
  // opened.
  opened.clear();
  static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_CALC))->Click();
  EXPECT_EQ(opened, std::vector<UINT>{124u});
  EXPECT_TRUE(boxes.empty());

  CBbView* report = CurrentReportView();
  ASSERT_NE(report, nullptr);
  // The script block names the drawing without a folder, so sketch.dxf is written beside the book
  // before the block is expanded.
  std::string book = std::string("软土地基计算书\r\n") + std::string(76, '=') + "\r\n%%%[VarnothScript%%%InsertDxf=sketch.dxf%%%VarnothScript]%%%\r\n";
  suite_test::WriteFile(work.File("book.txt"), book);
  CBase_SGT* sketch = NewMemDxf();
  sketch->Write_Text(0, 0, 0, 2000, 0, "简图");
  sketch->Draw_Line(0, 0, 28050, 18700, 0);
  sketch->Write_MemDxf_To_File(work.File("sketch.dxf").c_str());
  // NewMemDxf hands the canvas over to the caller, which deletes it once the file is written.
  delete sketch;
  report->OpenReportFile(work.File("book.txt").c_str());
  report->ExpandScriptBlocks();
  f->MoveWindow(0, 0, 1280, 800);
  f->MDIGetActive()->MDIMaximize();
  // Gives the resized and maximized windows time to lay out and paint before the picture is taken.
  Pump(150);
  QImage shot = f->m_hWnd->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  // Into the build tree, beside the test program.
  EXPECT_TRUE(shot.save(QString::fromUtf8((paths::ExeFolder() + "fenbed_main_frame.png").GetString())));

  SetModalHook(nullptr);
  // Questions asked while the program closes are answered with No instead of the fixture's OK.
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDNO); });
  f->SendMessage(WM_CLOSE);
  Pump();
  // The application object is global and outlives the test, so its pointer to the closed frame is
  // cleared and the instance lock is given up by hand.
  theApp.m_pMainWnd = nullptr;
  AfxReleaseInstance("VR_QK40_FENBED_MAINWND");
  // The start was given the path without its final slash, and the profile must hold the folder
  // form with it.
  EXPECT_EQ(GetPrivateProfileString("CurWorkSeting", "CurWorkPath", "", (cfg.Folder() + "Fenbed.ini").c_str()),
            CString(work.Folder().c_str()));
}

}  // namespace

int main(int argc, char** argv) {
  // An array and not a literal, because mkdtemp writes the created name into it.
  char tmpl[] = "/tmp/fenbed-app-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  // Only a default: a platform set from outside is kept, so the windows can also be watched on a
  // real screen. The variables are set before QApplication, which reads them when it is made.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// Each item type's command reaches the frame's own handler of that type, which runs the type's
// dispatch.
TEST(FenbedMainFrame, EachItemTypesCommandReachesItsOwnHandler) {
  // The numbers are the rows that the two handlers pass to DispatchItem. The test stands below
  // main but still runs, as gtest registers tests during static initialization.
  suite_test::ExpectItemHandlers<CMainFrame>(Module(), {
      {"OnSimpleDamItem", &CMainFrame::OnSimpleDamItem, 2},
      {"OnComplexDamItem", &CMainFrame::OnComplexDamItem, 3}});
}
