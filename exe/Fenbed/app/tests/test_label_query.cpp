// The factor labels of a stability drawing answer the mouse: on the shipped
// example project, the pointer resting on a label of a stage drawing shows
// that label's slip circle over the stage item the calculation kept for the
// drawing, and leaving the label takes the preview away.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../fenbed_module.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "framework/bbdoc.h"
#include "framework/views.h"
#include "stability/SlipCircle.h"
#include "suite/gui_test.h"
#include "suite/fresh_frames.h"
#include "suite/test_support.h"

namespace {

using suite_test::Pump;
using suite_test::TempDir;

// The ".." steps are folded textually by lexically_normal, which does not look at the disk, so a
// wrong SUITE_TEST_DATA shows up only when the copy fails.
std::string Examples() {
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Fenbed/").lexically_normal().string();
}

// The first factor label of the drawing (a text on a layer named "XS").
DxfText* FirstLabel(CBase_SGT& drawing) {
  // Find returns a position, so a layer with "XS" anywhere in its name counts. The type is tested
  // first because the cast to DxfText is unchecked.
  for (DxfEntity* e = drawing.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && e->m_strLayer.Find("XS") >= 0) return static_cast<DxfText*>(e);
  return nullptr;
}

// A null drawing counts as 0, so a missing overlay can be passed in directly.
int Count(CBase_SGT* drawing, int type) {
  int n = 0;
  for (DxfEntity* e = drawing ? drawing->m_pHead : nullptr; e; e = e->m_pNext) n += e->m_nType == type;
  return n;
}

bool HasText(CBase_SGT* drawing, const CString& text) {
  for (DxfEntity* e = drawing ? drawing->m_pHead : nullptr; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == text) return true;
  return false;
}

TEST(LabelQuery, RestingOnAFactorLabelOfAShippedExampleDrawsItsCircle) {
  // The test opens a copy of the examples and keeps its profile in a second folder, so what it
  // writes stays out of the shipped project. Both must be in place before InitInstance.
  TempDir work("fenbed_label_query"), cfg("fenbed_label_query_cfg");
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  theApp.SetProfilePath((cfg.Folder() + "Fenbed.ini").c_str());
  // Answers modal dialogs in code, since nobody is there to close them: the calculation-items
  // dialog gets OK, any other is cancelled.
  SetModalHook([](CDialog& d) {
    if (d.GetTemplateId() != CCalcItemsDlg::IDD) return static_cast<int>(IDCANCEL);
    d.ClickButton(IDOK);  // the project's item types as they are
    return d.GetModalResult();
  });
  theApp.m_lpCmdLine = work.Path().c_str();
  ASSERT_TRUE(theApp.InitInstance());
  CBaseMFrame* f = GetMainFrame();
  ASSERT_NE(f, nullptr);
  f->MoveWindow(0, 0, 1280, 800);
  std::vector<CBbDoc*> docs;
  for (CDocument* d : theApp.GetDocTemplates().front()->GetDocuments()) docs.push_back(dynamic_cast<CBbDoc*>(d));
  // Each case's type is used as an index into docs, so the count and the order of the opened
  // documents both matter.
  ASSERT_EQ(docs.size(), 5u);

  struct Case {
    int type;
    const char* drawing;  // the content entry shown
  };
  // A stage of each subgrade type and of each dam type, and a dam's working water.
  const Case cases[] = {{0, "第1级荷载稳定图"}, {1, "第2级荷载稳定图"}, {2, "第1级荷载稳定图"},
                        {2, "堤坝工作水位稳定图"}, {3, "第2级荷载稳定图"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.drawing);
    CBbDoc* doc = docs[static_cast<size_t>(c.type)];
    auto* frame = static_cast<CSplitterFrame*>(doc->GetFrames().front());
    frame->SetFocus();
    frame->MDIMaximize();
    Pump();
    CComboBox* content = doc->ContentCombo();
    ASSERT_NE(content, nullptr);
    // Stays -1 when no entry has the case's name, which the assertion below turns into a failure.
    int row = -1;
    for (int i = 0; i < content->GetCount(); ++i)
      if (content->GetLBText(i) == c.drawing) row = i;
    ASSERT_GE(row, 0) << "the drawing is offered";
    content->UserSelect(row);
    Pump();
    CCxView* view = doc->DrawView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(doc->m_pDrawing, nullptr);
    DxfText* label = FirstLabel(*doc->m_pDrawing);
    ASSERT_NE(label, nullptr) << "the stability drawing carries its factor labels";
    // The label carries its circle: the centre in thousandths in m_fX and m_fY, the radius
    // undivided in m_fZ. An m_fX of 12500 gives x = 12.5.
    const float x = label->m_fX / 1000, y = label->m_fY / 1000, radius = label->m_fZ;
    const CFRect box = label->GetBox();
    // The middle of the label's box, converted from drawing coordinates to pane pixels, is where
    // the pointer will rest.
    const CPoint at = view->m_Coor.FPtoDP((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    // Grabbed before the pointer moves, as the picture without a preview to compare with later.
    const QImage plain = view->m_hWnd->grab().toImage();

    QTest::mouseMove(view->m_hWnd, QPoint(at.x, at.y));
    Pump();
    ASSERT_NE(view->m_pOverlay, nullptr) << "the label is found under the pointer";
    EXPECT_GE(Count(view->m_pOverlay, DXF_ARC), 1) << "the label's circle, over the drawing's own stage item";
    CString centre;
    // HasText compares whole strings, so this format must equal the overlay's own: a centre of
    // 12.5 and 8 must read "(12.500,8.000)".
    centre.Format("(%.3f,%.3f)", x, y);
    EXPECT_TRUE(HasText(view->m_pOverlay, centre)) << "the circle of this label: " << centre.GetString();
    EXPECT_GT(radius, 1.0f);
    EXPECT_TRUE(view->m_hWnd->grab().toImage() != plain) << "the circle is drawn in the pane";

    // A point in the pane's corner, taken to be clear of labels.
    QTest::mouseMove(view->m_hWnd, QPoint(2, 2));
    Pump();
    EXPECT_EQ(view->m_pOverlay, nullptr) << "off the label the preview goes";
  }

  SetModalHook(nullptr);
  // Questions asked while the frame closes are answered with No, so WM_CLOSE does not wait for a
  // user.
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDNO); });
  f->SendMessage(WM_CLOSE);
  Pump();
  theApp.m_pMainWnd = nullptr;
  AfxReleaseInstance("VR_QK40_FENBED_MAINWND");
}

}  // namespace

int main(int argc, char** argv) {
  // mkdtemp replaces the X's in this array, so it must be writable; on failure the plain /tmp is
  // used.
  char tmpl[] = "/tmp/fenbed-label-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  // Qt expects the runtime directory to be accessible to its owner only, hence mode 0700.
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  // A platform chosen by the caller is kept; otherwise the test runs without a display. This has
  // to precede QApplication, which picks its platform when constructed.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
