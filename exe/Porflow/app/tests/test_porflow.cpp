// Porflow as a module program: its settings and item types, a second start,
// and both items kept through their files (a refused file left as it is,
// result names from the item's own base name).
#include <gtest/gtest.h>

#include <QAction>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QShortcut>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <cmath>
#include <filesystem>

#include "../porflow_module.h"
#include "calc/PorflowCalculate.h"
#include "dialogs/PorflowDialogs.h"
#include "framework/templates.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "framework/views.h"
#include "framework/project.h"
#include "framework/moduleapp.h"
#include "mfc/paths.h"
#include "suite/program_items.h"
#include "suite/second_start.h"
#include "suite/box_recorder.h"
#include "suite/book_text.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::Pump;

std::string S(const CString& s) { return s.GetString(); }

std::string Examples() {
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Porflow/").lexically_normal().string();
}

// Calculates the program's item of `type` under its base name in the work folder.
int CalculateItem(int type, const CString& base) {
  if (type == 0) return CalculateYXYItem(G_PorflowItem(), base.GetString());
  return G_GongShiItem().Calculate(G_strWorkPath.GetString(), base.GetString());
}

class Porflow : public ::testing::Test {
 protected:
  // Every box is answered OK and kept.
  suite_test::BoxRecorder recorder;
  std::vector<std::string>& boxes = recorder.texts;
};

TEST_F(Porflow, SettingsNameTheProgramAndItsTwoItemTypes) {
  const CModuleSettings& m = PorflowSettings();
  ASSERT_EQ(m.typeCount, 2);
  EXPECT_EQ(S(m.types[0].name), "渗流问题有限元分析");
  EXPECT_EQ(m.types[0].command, 32817u);
  EXPECT_EQ(m.types[0].code, 1);
  EXPECT_EQ(m.types[0].ops->Data(), &G_PorflowItem());
  EXPECT_EQ(S(m.types[1].name), "渗流问题公式法");
  EXPECT_EQ(m.types[1].command, 32816u);
  EXPECT_EQ(m.types[1].code, 2);
  EXPECT_EQ(m.types[1].ops->Data(), &G_GongShiItem());
  EXPECT_EQ(S(m.ItemFileName(1)), "&JQ_0001.DAT");
  EXPECT_EQ(S(m.frameTitle), "Varnoth渗流计算(%s)");
  EXPECT_EQ(S(m.programTitle), "渗流分析软件");
  EXPECT_EQ(S(m.version), "6.0");
  EXPECT_EQ(S(m.projectFile), "Porflow.PRJ");
  EXPECT_EQ(S(m.backupFile), "Porflow.BAK");
  EXPECT_EQ(S(m.projectHeader), "Varnoth Porflow Project v1.0");
  EXPECT_EQ(S(m.templateIndex), "Porflow.MB");
  EXPECT_EQ(S(m.templateHeader), "Varnoth Porflow MoBan v1.0");
  EXPECT_EQ(S(m.templateFile), "Porflow_%04d.DAT");
  EXPECT_EQ(S(m.helpFile), "Porflow.chm");
  EXPECT_EQ(S(m.mainWndClass), "VR_QK40_Porflow_MAINWND1");
  EXPECT_EQ(S(m.defaultProjectName), "****工程渗流计算");
  EXPECT_EQ(S(m.calcItemsLabel), "本工程渗流计算项目选择");
  EXPECT_EQ(S(m.defaultProjectNumber), "990001");
}

// The work-path dialog keeps the seepage program's own standard label, hidden
// and disabled like the list it names.
TEST_F(Porflow, WorkPathDialogHidesTheSeepageStandard) {
  CString label;
  bool shown = true, enabled = true;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    auto* w = dynamic_cast<CWorkPathDlg*>(&d);
    if (!w) return static_cast<int>(IDCANCEL);
    w->GetDlgItemText(1103, label);
    if (CWnd* c = w->GetDlgItem(1103)) shown = c->IsWindowVisible(), enabled = c->IsWindowEnabled();
    return static_cast<int>(IDCANCEL);
  });
  CProjectInfo info;
  ChooseWorkPath(nullptr, info);
  EXPECT_EQ(S(label), "渗流设计执行标准：");
  EXPECT_FALSE(shown);
  EXPECT_FALSE(enabled);
}

// The item menu's three project commands and the about box's two lines carry
// the program's own numbers.
TEST_F(Porflow, ItemMenuAndAboutBoxCarryTheProgramsNumbers) {
  const struct Entry {
    const char* text;
    UINT id;
  } expected[] = {{"增加项目", 1002}, {"删除当前项目", 1003}, {"当前项目计算", 1004}};
  const CMenuTable menu = ItemDocumentMenu();
  const auto project = std::find_if(menu.begin(), menu.end(), [](const CMenuItem& m) { return S(m.text) == "工程操作[&E]"; });
  ASSERT_NE(project, menu.end());
  ASSERT_GE(project->items.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(S(project->items[i].text), expected[i].text) << i;
    EXPECT_EQ(project->items[i].id, expected[i].id) << expected[i].text;
  }
  CString caption, title, version;
  int shown = 0;
  SetModalHook([&](CDialog& d) {
    ++shown;
    caption = d.GetWindowText();
    d.GetDlgItemText(1126, title);
    d.GetDlgItemText(1127, version);
    return static_cast<int>(IDOK);
  });
  theApp.OnAppAbout();
  SetModalHook(nullptr);
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(S(caption), "版本信息");
  EXPECT_EQ(S(title), S(PorflowSettings().productTitle) + "渗流分析软件");
  EXPECT_EQ(S(version), "版本:6.0");
}

// The report view's go-to-line dialog and the drawing view's text-scale
// dialog take their values from the program's own edits; the line edit's
// label is the program's 1009.
TEST_F(Porflow, GoToLineAndTextScaleDialogsTakeTheirValuesFromTheProgramsEdits) {
  std::string lineLabel;
  const suite_test::LineAndScale r = suite_test::AnswerLineAndScale(1006, [&](CDialog& d) {
    if (d.GetTemplateId() == CGotoLineDlg::IDD)
      if (CWnd* label = d.GetDlgItem(1009)) lineLabel = label->GetWindowText().GetString();
  });
  EXPECT_EQ(r.line, 120);
  EXPECT_FLOAT_EQ(r.ratio, 2.5f);
  EXPECT_EQ(r.answered, (std::vector<UINT>{119, 121}));
  EXPECT_EQ(lineLabel, "行号:");
}

TEST_F(Porflow, SecondStartWithTheLockHeldEndsAtOnce) {
  const suite_test::SecondStart r =
      suite_test::RunSecondStart("Porflow", "VR_QK40_Porflow_MAINWND1", "Porflow.PRJ");
  ASSERT_TRUE(r.started) << "the program is built and its lock taken";
  EXPECT_TRUE(r.exited) << "it did not wait for a dialog (" << r.elapsedMs << " ms)";
  EXPECT_FALSE(r.wroteProject) << "nothing written";
}

// Each item goes through its file with its name; result names come from the
// base name the framework gives, not from the file's own result lines.
TEST_F(Porflow, ItemsKeepThroughTheirFilesAndARefusedFileIsTold) {
  TempDir work("porflow_item");
  G_strWorkPath = work.Folder().c_str();
  for (int type = 0; type < 2; ++type) {
    SCOPED_TRACE(type);
    boxes.clear();
    CItemTypeOps& ops = *PorflowSettings().types[type].ops;
    ops.ResetToDefault();
    ops.SetResultFiles("&JQ_0009");
    ops.Data()->m_strName = "第九项";
    if (type == 1) G_GongShiItem().m_nPaiShui = 2;
    const std::string file = work.File("&JQ_0009.DAT");
    ASSERT_EQ(ops.SaveFile(file.c_str()), 1);
    ops.ResetToDefault();
    ops.SetResultFiles("&JQ_0002");
    ASSERT_EQ(ops.LoadFile(file.c_str()), 1);
    EXPECT_EQ(S(ops.Data()->m_strName), "第九项");
    if (type == 1) {
      EXPECT_EQ(G_GongShiItem().m_nPaiShui, 2);
    }
    ops.SetResultFiles("&JQ_0002");
    EXPECT_EQ(S(ops.Data()->GetRtfFileName(0)), type == 0 ? "&JQ_0002_JQ.RTF" : "&JQ_0002_GJQ.RTF");
    EXPECT_TRUE(boxes.empty());

    // The other type's file is refused: the item stays, the file too.
    const std::string other = work.File("other.DAT");
    CItemTypeOps& them = *PorflowSettings().types[1 - type].ops;
    ASSERT_EQ(them.SaveFile(other.c_str()), 1);
    const std::string text = ReadFile(other);
    EXPECT_EQ(ops.LoadFile(other.c_str()), 0);
    EXPECT_EQ(S(ops.Data()->m_strName), "第九项");
    EXPECT_EQ(ReadFile(other), text);
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().find("项目文件读不出"), std::string::npos);
  }
}

// The levee item of a project calculates into the work folder under its base name.
TEST_F(Porflow, ALeveeItemCalculatesWithItsBook) {
  TempDir work("porflow_levee");
  CItemTypeOps& ops = *PorflowSettings().types[1].ops;
  ops.ResetToDefault();
  ops.SetResultFiles("&JQ_0003");
  ASSERT_EQ(G_GongShiItem().Calculate(work.Folder().c_str(), "&JQ_0003"), 1);
  for (int i = 0; i < G_GongShiItem().GetResultNum(); ++i) {
    EXPECT_TRUE(std::filesystem::exists(work.File(S(G_GongShiItem().GetDxfFileName(i)))));
    EXPECT_TRUE(std::filesystem::exists(work.File(S(G_GongShiItem().GetRtfFileName(i)))));
  }
}

// The shipped project as a person opens it from its work path: both item
// windows list their item; "算" opens each item's window, whose "计算" runs
// the item and closes it, and the item then shows its book and first drawing.
// A template stored from the finite-element window seeds the next new item.
TEST_F(Porflow, TheShippedProjectOpensAndEachItemCalculatesFromItsWindow) {
  TempDir work("porflow_open"), cfg("porflow_open_cfg"), templates("porflow_open_tpl");
  CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  for (const char* stale : {"&JQ_0001_JQ.RTF", "&JQ_0002_GJQ.RTF"}) std::filesystem::remove(work.File(stale));
  int docs = 0, listed = 0, calculated = 0;
  std::string shot, seeded;
  auto each = [&](CBbDoc& doc) {
    ++docs;
    if (doc.ItemCombo()) listed += doc.ItemCombo()->GetCount();
    auto* frame = static_cast<CSplitterFrame*>(doc.GetFrames().front());
    int result = -1;
    SetModalHook([&](CDialog& d) {
      if (dynamic_cast<CFileDialog*>(&d)) return static_cast<int>(IDCANCEL);
      if (d.GetTemplateId() == CTemplateChoiceDlg::DialogId()) {
        // The newest template: the last of the list.
        auto* list = static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST));
        list->SetCurSel(list->GetCount() - 1);
        d.ClickButton(IDOK);
        return d.GetModalResult();
      }
      suite_test::ShowForInput(d.m_hWnd);
      if (auto* fem = dynamic_cast<porflow_gui::CPorflowYXYDlg*>(&d)) {
        fem->ClickButton(porflow_gui::CPorflowYXYDlg::IDC_CALC);
      } else if (auto* levee = dynamic_cast<porflow_gui::CPorflowGongShiDlg*>(&d)) {
        levee->ClickButton(porflow_gui::CPorflowGongShiDlg::IDC_CALC);
      }
      result = d.IsEnded() ? d.GetModalResult() : -1;
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    });
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(PorflowSettings().calcItemId))->Click();
    Pump();
    EXPECT_EQ(result, 0) << "the calculation ran and closed its window";
    calculated += result == 0;
    doc.FillItemCombo(FALSE);
    doc.ShowQueryEntry();
    Pump();
    ASSERT_NE(doc.Report(), nullptr);
    EXPECT_FALSE(doc.Report()->toPlainText().isEmpty()) << "the book is shown";
    EXPECT_NE(doc.m_pDrawing, nullptr) << "the first drawing is shown";
    if (CWnd* f = AfxGetMainWnd(); f && shot.empty()) shot = suite_test::SaveShot(f->m_hWnd, "porflow_main_window");
    if (docs != 1) return;
    // The finite-element window stores its item as a template; a new item starts from it.
    SetModalHook([&](CDialog& d) {
      if (auto* fem = dynamic_cast<porflow_gui::CPorflowYXYDlg*>(&d)) {
        fem->m_pageJiSuanCanShu.m_params.DealChangeData(1, 2, "2.5");
        if (QAction* entry = fem->FindMenuAction(porflow_gui::CPorflowYXYDlg::IDC_TEMPLATE)) entry->trigger();
        fem->ClickButton(porflow_gui::CPorflowYXYDlg::IDC_RETURN);
      }
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    });
    // The question whether to store is answered Yes.
    const MessageBoxHandler answer = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      boxes.push_back(t.GetString());
      return static_cast<int>(IDYES);
    });
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(PorflowSettings().calcItemId))->Click();
    Pump();
    SetMessageBoxHandler(answer);
    // The stored template is named by the item's type and list position, as its window title.
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "保存模板成功，此例题对应的模板名字为：\n     渗流问题有限元分析 1"),
              boxes.end()) << ::testing::PrintToString(boxes);
    seeded = "asked";
    auto hook = [&](CDialog& d) -> int {
      if (d.GetTemplateId() == CTemplateChoiceDlg::DialogId()) {
        auto* list = static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST));
        list->SetCurSel(list->GetCount() - 1);
        d.ClickButton(IDOK);
        return d.GetModalResult();
      }
      if (auto* fem = dynamic_cast<porflow_gui::CPorflowYXYDlg*>(&d)) {
        seeded = std::to_string(G_PorflowItem().m_fMeshLength);
        fem->ClickButton(porflow_gui::CPorflowYXYDlg::IDC_RETURN);
      }
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    };
    SetModalHook(hook);
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_ADD))->Click();
    Pump();
  };
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, boxes));
  EXPECT_EQ(docs, 2);
  EXPECT_EQ(listed, 2);
  EXPECT_EQ(calculated, 2);
  EXPECT_FALSE(shot.empty());
  EXPECT_EQ(seeded, std::to_string(2.5f)) << "the new item starts from the stored template";
  for (const char* book : {"&JQ_0001_JQ.RTF", "&JQ_0002_GJQ.RTF"})
    EXPECT_EQ(ReadFile(work.File(book)).substr(0, 5), "{\\rtf") << book;
  boxes.clear();
}

// The result combo of an item window, moved to `row` with the keys a person presses in it.
void ChooseRow(CComboBox* combo, int row) {
  auto* box = qobject_cast<QComboBox*>(combo->m_hWnd);
  ASSERT_NE(box, nullptr);
  while (box->currentIndex() < row) QTest::keyClick(box, Qt::Key_Down);
  while (box->currentIndex() > row) QTest::keyClick(box, Qt::Key_Up);
  Pump();
}

int RowTitled(CComboBox* combo, const char* title) {
  for (int i = 0; i < combo->GetCount(); ++i)
    if (S(combo->GetLBText(i)) == title) return i;
  return -1;
}

bool HasField(const CCxView& view) { return view.m_pField || !view.m_strFieldFile.IsEmpty(); }

// The shades of the colour ramp in a drawing view's picture right of its
// colour bar: a field painted pixel by pixel spreads over hundreds of them,
// where bands, or a drawing laid over the field, leave a few.
int FieldShades(CCxView& view) {
  QWidget* w = view.m_hWnd;
  if (!w || w->width() < 100 || w->height() < 100) return 0;
  QImage img(w->width(), w->height(), QImage::Format_ARGB32);
  img.fill(Qt::black);
  {
    CDC dc(&img);
    view.OnDraw(&dc);
  }
  std::set<QRgb> colours;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 40; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      const int lo = std::min({qRed(c), qGreen(c), qBlue(c)}), hi = std::max({qRed(c), qGreen(c), qBlue(c)});
      if (lo == 0 && hi == 255) colours.insert(c);
    }
  return static_cast<int>(colours.size());
}

TEST_F(Porflow, TheColourContentsOfASteadyItemPaintTheirFieldUnderTheDrawing) {
  TempDir work("porflow_fields"), cfg("porflow_fields_cfg");
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  int docs = 0;
  auto each = [&](CBbDoc& doc) {
    ++docs;
    CComboBox* content = doc.ContentCombo();
    ASSERT_NE(content, nullptr);
    CCxView* view = doc.DrawView();
    ASSERT_NE(view, nullptr);
    if (doc.m_nItemType == 1) {
      // The formula method has no field to paint.
      for (int row = content->GetCount() - 1; row >= 0; --row) {
        ChooseRow(content, row);
        EXPECT_FALSE(HasField(*view)) << row;
      }
      return;
    }
    const struct {
      const char* title;
      bool field;
    } rows[] = {{"压力水头彩色云图", true},   {"压力水头各点计算值", false}, {"总水头彩色云图", true},
                {"流速V彩色云图", true},      {"总水头等值线", false},       {"各点比降彩色云图", true},
                {"Y向水头梯度彩色云图", true}, {"计算简图", false}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.title);
      const int row = RowTitled(content, r.title);
      ASSERT_GE(row, 0);
      ChooseRow(content, row);
      ASSERT_NE(doc.m_pDrawing, nullptr) << "the content's drawing is shown";
      EXPECT_EQ(HasField(*view), r.field);
      if (r.field) {
        EXPECT_GE(FieldShades(*view), 100) << "the field is painted in the ramp's shades";
      }
    }
    auto* frame = static_cast<CSplitterFrame*>(doc.GetFrames().front());
    frame->MDIActivate();
    frame->MDIMaximize();
    Pump(150);
    ChooseRow(content, RowTitled(content, "总水头彩色云图"));
    if (CWnd* f = AfxGetMainWnd()) suite_test::SaveShot(f->m_hWnd, "porflow_colour_field");
  };
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, boxes));
  EXPECT_EQ(docs, 2);
}

// The drawing view paints on the program's background colour, and after it was
// centred on a point the next paint marks the centre once with an inverted
// square 30 pixels either side of it.
TEST_F(Porflow, TheDrawingViewMarksTheCentreOnceAfterCentring) {
  TempDir work("porflow_centre"), cfg("porflow_centre_cfg");
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  int checked = 0;
  auto each = [&](CBbDoc& doc) {
    if (doc.m_nItemType != 0) return;
    CCxView* view = doc.DrawView();
    ASSERT_NE(view, nullptr);
    CComboBox* content = doc.ContentCombo();
    ASSERT_NE(content, nullptr);
    ChooseRow(content, RowTitled(content, "总水头等值线"));
    ASSERT_NE(doc.m_pDrawing, nullptr);
    QWidget* w = view->m_hWnd;
    ASSERT_TRUE(w && w->width() > 100 && w->height() > 100);
    auto paint = [&](COLORREF* background) {
      QImage img(w->width(), w->height(), QImage::Format_RGB32);
      img.fill(Qt::black);
      CDC dc(&img);
      view->OnDraw(&dc);
      if (background) *background = dc.GetBkColor();
      return img;
    };
    COLORREF background = 0xFFFFFF;
    const QImage plain = paint(&background);
    EXPECT_EQ(background, RGB(0, 0, 1));
    view->CentreOn(12.5f, -3.0f);
    const CPoint c = CRect(0, 0, w->width(), w->height()).CenterPoint();
    const CPoint at = view->m_Coor.FPtoDP(12.5f, -3.0f);
    EXPECT_LE(std::abs(at.x - c.x), 1);
    EXPECT_LE(std::abs(at.y - c.y), 1);
    const QImage marked = paint(nullptr), after = paint(nullptr);
    EXPECT_NE(plain, after) << "the view moved";
    // Edges of the square are inverted; its centre and the outside are not.
    const struct {
      int dx, dy;
      bool inverted;
    } pixels[] = {{-30, 0, true}, {30, 10, true}, {5, -30, true}, {-12, 30, true},
                  {0, 0, false},  {-20, 0, false}, {45, 0, false}, {0, 40, false}};
    for (const auto& p : pixels) {
      const QRgb m = marked.pixel(c.x + p.dx, c.y + p.dy), a = after.pixel(c.x + p.dx, c.y + p.dy);
      if (p.inverted)
        EXPECT_EQ(m & 0xFFFFFF, ~a & 0xFFFFFF) << p.dx << "," << p.dy;
      else
        EXPECT_EQ(m, a) << p.dx << "," << p.dy;
    }
    ++checked;
  };
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, boxes));
  EXPECT_EQ(checked, 1);
}

// A finite-element item calculated from its window while another result was
// shown: the window comes back on its first entry, the calculation sketch.
TEST_F(Porflow, AFiniteElementCalculationComesBackOnTheSketch) {
  TempDir work("porflow_back_on_sketch"), cfg("porflow_back_on_sketch_cfg");
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  int checked = 0;
  auto each = [&](CBbDoc& doc) {
    if (doc.m_nItemType != 0) return;
    auto* frame = static_cast<CSplitterFrame*>(doc.GetFrames().front());
    frame->MDIActivate();
    Pump();
    CComboBox* content = doc.ContentCombo();
    ASSERT_NE(content, nullptr);
    ASSERT_GT(content->GetCount(), 2);
    ChooseRow(content, content->GetCount() - 1);
    ASSERT_EQ(doc.m_nContentPos, content->GetCount() - 1);
    int result = -1;
    SetModalHook([&](CDialog& d) {
      if (auto* fem = dynamic_cast<porflow_gui::CPorflowYXYDlg*>(&d)) fem->ClickButton(porflow_gui::CPorflowYXYDlg::IDC_CALC);
      result = d.IsEnded() ? d.GetModalResult() : -1;
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    });
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(PorflowSettings().calcItemId))->Click();
    Pump();
    ASSERT_EQ(result, 0) << "the calculation ran and closed its window";
    EXPECT_EQ(content->GetCurSel(), 0);
    EXPECT_EQ(doc.m_nContentPos, 0);
    EXPECT_EQ(S(content->GetLBText(content->GetCurSel())), "计算简图");
    ++checked;
  };
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, boxes));
  EXPECT_EQ(checked, 1);
}

// A levee item calculated from its window comes back on its second entry, the
// result drawing, whichever entry was shown before.
TEST_F(Porflow, ALeveeCalculationComesBackOnTheResultDrawing) {
  TempDir work("porflow_levee_on_result"), cfg("porflow_levee_on_result_cfg");
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  int checked = 0;
  auto each = [&](CBbDoc& doc) {
    if (doc.m_nItemType != 1) return;
    auto* frame = static_cast<CSplitterFrame*>(doc.GetFrames().front());
    frame->MDIActivate();
    Pump();
    CComboBox* content = doc.ContentCombo();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->GetCount(), 2);
    ChooseRow(content, 0);
    ASSERT_EQ(doc.m_nContentPos, 0);
    int result = -1;
    SetModalHook([&](CDialog& d) {
      if (auto* levee = dynamic_cast<porflow_gui::CPorflowGongShiDlg*>(&d))
        levee->ClickButton(porflow_gui::CPorflowGongShiDlg::IDC_CALC);
      result = d.IsEnded() ? d.GetModalResult() : -1;
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    });
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(PorflowSettings().calcItemId))->Click();
    Pump();
    ASSERT_EQ(result, 0) << "the calculation ran and closed its window";
    EXPECT_EQ(content->GetCurSel(), 1);
    EXPECT_EQ(doc.m_nContentPos, 1);
    EXPECT_EQ(S(content->GetLBText(content->GetCurSel())), "计算结果");
    ++checked;
  };
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, boxes));
  EXPECT_EQ(checked, 1);
}

// The triangulation tool has no menu entry and no button: Ctrl+Alt+F1 opens it.
TEST_F(Porflow, TheTriangulationToolOpensOnlyOnItsHiddenKey) {
  TempDir work("porflow_hidden_tool"), cfg("porflow_hidden_tool_cfg");
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  int opened = 0, docs = 0;
  auto each = [&](CBbDoc& doc) {
    if (docs++) return;
    auto* child = static_cast<CSplitterFrame*>(doc.GetFrames().front());
    child->MDIActivate();
    Pump();
    CBaseMFrame* frame = GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_LT(frame->m_wndToolBar.CommandToIndex(32847), 0) << "no button";
    EXPECT_EQ(frame->FindMenuAction(32847), nullptr) << "no menu entry";
    QShortcut* key = nullptr;
    for (QShortcut* s : frame->m_hWnd->findChildren<QShortcut*>())
      if (s->key().toString(QKeySequence::PortableText) == "Ctrl+Alt+F1") key = s;
    ASSERT_NE(key, nullptr);
    SetModalHook([&](CDialog& d) {
      opened += dynamic_cast<porflow_gui::CTriToolDlg*>(&d) != nullptr;
      return static_cast<int>(IDCANCEL);
    });
    emit key->activated();
    Pump();
  };
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, boxes));
  EXPECT_EQ(opened, 1);
}

// Each shipped item opened in its window and left as a person leaves it: the
// item files keep their bytes.
TEST_F(Porflow, AnItemWindowLeftWithoutAnEditKeepsTheItemFilesBytes) {
  TempDir work("porflow_untouched"), cfg("porflow_untouched_cfg");
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  const char* const items[] = {"&JQ_0001.DAT", "&JQ_0002.DAT"};
  std::vector<std::string> before;
  for (const char* name : items) before.push_back(ReadFile(work.File(name)));
  int left = 0;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), suite_test::CalculateEveryItem, boxes, &left));
  EXPECT_EQ(left, 2) << "both item windows were opened";
  for (size_t i = 0; i < std::size(items); ++i) EXPECT_TRUE(ReadFile(work.File(items[i])) == before[i]) << items[i];
}

// An unsteady item whose results are queried step by step from its window.
void WriteUnsteadyProject(const std::string& folder) {
  G_strWorkPath = (folder + "/").c_str();
  CProjectInfo info;
  info.m_strName = "非稳定渗流";
  ASSERT_EQ(info.Write(G_strWorkPath), 1);
  CProjectData p;
  p.SetSelected(0, 1);
  const int n = p.AddItem(0);
  CItemTypeOps& ops = *PorflowSettings().types[0].ops;
  ops.ResetToDefault();
  const CString base = PorflowSettings().ItemBaseName(n);
  ops.SetResultFiles(base);
  CPorflowData_YXY& item = G_PorflowItem();
  item.m_strName = "非稳定";
  item.m_nType = 1;
  item.m_nInitMethod = 1;
  item.m_fMeshLength = 2.0f;
  item.m_nTimeSegment = 2;
  item.m_Time[0] = {1.0f, 1, 2};
  item.m_Time[1] = {2.0f, 1, 1};
  ASSERT_EQ(CalculateItem(0, base), 1);
  ops.SetResultFiles(base);
  ASSERT_EQ(item.GetResultNum(), 3);
  ASSERT_EQ(ops.SaveFile(G_strWorkPath + PorflowSettings().ItemFileName(n)), 1);
  ASSERT_EQ(p.Save(), 1);
  ops.ResetToDefault();
}

TEST_F(Porflow, AnUnsteadyItemsResultsAreQueriedStepByStepFromItsWindow) {
  TempDir work("porflow_steps"), cfg("porflow_steps_cfg");
  WriteUnsteadyProject(work.Path());
  std::filesystem::remove(work.File("jq_temp.cst"));
  // What the engineer picks in the query: a time row and a content row; none cancels.
  struct Pick {
    int time, content;
  };
  std::optional<Pick> pick;
  std::vector<std::string> offered;
  int asked = 0;
  auto each = [&](CBbDoc& doc) {
    if (doc.m_nItemType != 0) return;
    CComboBox* content = doc.ContentCombo();
    ASSERT_NE(content, nullptr);
    // The sketch, the results and the flow net, offered though not drawn yet.
    ASSERT_EQ(content->GetCount(), 3);
    CCxView* view = doc.DrawView();
    ASSERT_NE(view, nullptr);
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      auto* query = dynamic_cast<porflow_gui::CQueryDlg*>(&d);
      if (!query) return static_cast<int>(IDCANCEL);
      ++asked;
      suite_test::ShowForInput(d.m_hWnd);
      auto* time = qobject_cast<QComboBox*>(d.GetDlgItem(porflow_gui::CQueryDlg::IDC_TIME)->m_hWnd);
      offered.clear();
      for (int i = 0; i < time->count(); ++i) offered.push_back(time->itemText(i).toStdString());
      if (!pick) {
        suite_test::ClickThroughWindow(d.GetDlgItem(IDCANCEL)->m_hWnd, QPoint(10, 10));
        return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
      }
      while (time->currentIndex() < pick->time) QTest::keyClick(time, Qt::Key_Down);
      while (time->currentIndex() > pick->time) QTest::keyClick(time, Qt::Key_Up);
      Pump();
      auto* list = qobject_cast<QListWidget*>(d.GetDlgItem(porflow_gui::CQueryDlg::IDC_CONTENT)->m_hWnd);
      if (pick->content >= 0 && list->count() > pick->content) {
        list->scrollToItem(list->item(pick->content));
        suite_test::ClickThroughWindow(list->viewport(), list->visualItemRect(list->item(pick->content)).center());
      }
      QWidget* ok = d.GetDlgItem(IDOK)->m_hWnd;
      suite_test::ClickThroughWindow(ok, ok->rect().center());
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    });
    // Time 1, "压力水头彩色云图": that step's drawing over its field.
    pick = Pick{1, 2};
    ChooseRow(content, 1);
    EXPECT_EQ(asked, 1) << "the results entry asks which step";
    EXPECT_EQ(offered, (std::vector<std::string>{"初始状态", "第1步：累计时间2.000天", "第2步：累计时间4.000天",
                                                 "各时间步的浸润面变化情况"}));
    ASSERT_NE(doc.m_pDrawing, nullptr);
    EXPECT_NE(doc.m_pDrawing->m_pHead, nullptr);
    EXPECT_TRUE(std::filesystem::exists(work.File("jq_temp.cst")));
    EXPECT_GE(FieldShades(*view), 100);
    auto* frame = static_cast<CSplitterFrame*>(doc.GetFrames().front());
    frame->MDIActivate();
    frame->MDIMaximize();
    Pump(150);
    if (CWnd* f = AfxGetMainWnd()) suite_test::SaveShot(f->m_hWnd, "porflow_unsteady_step");
    EXPECT_EQ(G_strStepContour, "jq_temp.cst");
    // The sketch entry is shown from its file, without a question and without the field;
    // the step's contour file is no longer the one on screen.
    ChooseRow(content, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(HasField(*view));
    EXPECT_EQ(G_strStepContour, "");
    // A content without colours shows no field, though the last one is still on disk.
    pick = Pick{2, 0};
    ChooseRow(content, 1);
    EXPECT_EQ(asked, 2);
    ASSERT_NE(doc.m_pDrawing, nullptr);
    EXPECT_FALSE(HasField(*view));
    // The phreatic surface of every step: no content to choose.
    pick = Pick{3, -1};
    ChooseRow(content, 0);
    ChooseRow(content, 1);
    EXPECT_EQ(asked, 3);
    EXPECT_NE(doc.m_pDrawing, nullptr);
    EXPECT_FALSE(HasField(*view));
    // Cancelled, the drawing the query began is shown, empty: not the sketch
    // of the entry chosen before.
    pick.reset();
    ChooseRow(content, 0);
    ASSERT_NE(doc.m_pDrawing, nullptr);
    ASSERT_NE(doc.m_pDrawing->m_pHead, nullptr) << "the sketch is shown";
    ChooseRow(content, 1);
    EXPECT_EQ(asked, 4);
    ASSERT_NE(doc.m_pDrawing, nullptr);
    EXPECT_EQ(doc.m_pDrawing->m_pHead, nullptr) << "the pane still holds a drawing";
    EXPECT_FALSE(HasField(*view));
  };
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), each, boxes));
  EXPECT_EQ(asked, 4);
  boxes.clear();
}

// PORFLOW_WRITE_EXAMPLES=1 writes the example project into the source tree
// first. Each shipped item is calculated again and its book must come out the same.
TEST_F(Porflow, ShippedExampleProjectReadsAndRecalculates) {
  const std::string folder = Examples();
  const char* names[2] = {"有限元稳定渗流例题", "均质土堤公式法例题"};
  if (getenv("PORFLOW_WRITE_EXAMPLES")) {
    std::filesystem::create_directories(folder);
    G_strWorkPath = folder.c_str();
    CProjectInfo info;
    info.m_strName = "示例工程渗流计算";
    info.m_strNumber = "990001";
    info.m_strTime = "2026年1月1日 08:00:00";
    ASSERT_EQ(info.Write(folder.c_str()), 1);
    CProjectData p;
    for (int type = 0; type < 2; ++type) {
      p.SetSelected(type, 1);
      const int n = p.AddItem(type);
      CItemTypeOps& ops = *PorflowSettings().types[type].ops;
      ops.ResetToDefault();
      const CString base = PorflowSettings().ItemBaseName(n);
      ops.SetResultFiles(base);
      ops.Data()->m_strName = names[type];
      ops.Data()->m_strTitle = names[type];
      if (type == 0) {
        // The flow through the whole section under the crest, from the base of
        // the foundation to the top of the levee.
        CPorflowData_YXY& item = G_PorflowItem();
        item.m_nFluxPoint = 2;
        item.m_fFluxX[0] = 12.5f, item.m_fFluxY[0] = -6.0f;
        item.m_fFluxX[1] = 12.5f, item.m_fFluxY[1] = 8.0f;
      }
      ASSERT_EQ(CalculateItem(type, base), 1);
      ops.SetResultFiles(base);
      ASSERT_EQ(ops.SaveFile((folder + PorflowSettings().ItemFileName(n).GetString()).c_str()), 1);
    }
    unlink((folder + "Porflow.PRJ").c_str());
    ASSERT_EQ(p.Save(), 1);
    unlink((folder + "Porflow.BAK").c_str());
    // The field the phreatic line was traced on is rewritten by every
    // calculation: the example does not ship it.
    unlink((folder + "jq_temp.dat").c_str());
  }
  ASSERT_TRUE(paths::FolderExists(folder.c_str())) << folder;
  const CString shippedFolder = paths::AsFolder(std::filesystem::canonical(folder).string().c_str());
  G_strWorkPath = shippedFolder;
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  for (int type = 0; type < 2; ++type) {
    SCOPED_TRACE(type);
    G_strWorkPath = shippedFolder;
    ASSERT_EQ(p.Count(type), 1);
    CItemTypeOps& ops = *PorflowSettings().types[type].ops;
    const CString base = PorflowSettings().ItemBaseName(p.Number(type, 0));
    ASSERT_EQ(ops.LoadFile(G_strWorkPath + PorflowSettings().ItemFileName(p.Number(type, 0))), 1);
    ops.SetResultFiles(base);
    EXPECT_EQ(S(ops.Data()->m_strName), names[type]);
    const std::string shipped = ReadFile(std::string(G_strWorkPath + ops.Data()->GetRtfFileName(0)));
    ASSERT_FALSE(shipped.empty());
    if (type == 0) {
      const CPorflowData_YXY& item = G_PorflowItem();
      ASSERT_GE(item.m_nFluxPoint, 2);
      EXPECT_GT(std::hypot(item.m_fFluxX[1] - item.m_fFluxX[0], item.m_fFluxY[1] - item.m_fFluxY[0]), 1.0f)
          << "the example's flow section has a length";
      EXPECT_EQ(suite_test::RtfBookText(shipped).find("渗流量  = 0.00000"), std::string::npos) << "a flow through it";
    }
    // Recalculated in a copy, so the shipped files stay as they are.
    TempDir copy("porflow_example");
    G_strWorkPath = copy.Folder().c_str();
    ASSERT_EQ(CalculateItem(type, base), 1);
    const std::string again = ReadFile(copy.File(ops.Data()->GetRtfFileName(0).GetString()));
    EXPECT_TRUE(suite_test::WithoutTimeStamps(again) == suite_test::WithoutTimeStamps(shipped))
        << "the shipped book is stale";
    // So is every drawing the item ships with.
    int drawings = 0;
    const std::string stem = std::string(base.GetString()) + "_";
    for (const auto& e : std::filesystem::directory_iterator(std::string(shippedFolder.GetString()))) {
      const std::string name = e.path().filename().string();
      if (name.rfind(stem, 0) != 0 || e.path().extension() != ".DXF") continue;
      ++drawings;
      EXPECT_TRUE(ReadFile(copy.File(name)) == ReadFile(e.path().string())) << "the shipped " << name << " is stale";
    }
    EXPECT_GT(drawings, 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/porflow-app-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  int rc = 0;
  {
    QApplication app(argc, argv);
    rc = RUN_ALL_TESTS();
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return rc;
}
