// The siphon window's sketch is the layout the calculation draws: the same
// drawing for the same conduit, following an edit of a segment, and written
// with the head-line drawing when the window calculates.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <filesystem>

#include "../canalwork_module.h"
#include "canalworkengine/siphon.h"
#include "codebook/pen.h"
#include "dialogs/CanalCalcDlg.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "suite/box_recorder.h"
#include "suite/dxf_audit.h"
#include "suite/module_window_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

int Arcs(const DXF& d) {
  int n = 0;
  for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext) n += e->m_nType == DXF_ARC;
  return n;
}

class SiphonWindowSketch : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    // The item is reached through the settings and outlives a test, so the segment edited by one
    // test has to be undone before the next opens its window.
    CItemTypeOps& ops = *CanalworkSettings().types[kSiphonKind].ops;
    ops.ResetToDefault();
    ops.SetResultFiles("&WQH_0001");
    ops.Data()->m_strName = "例题";
  }
  // Runs before the members are destroyed, so the work path is cleared while its temporary folder
  // still exists.
  void TearDown() override { G_strWorkPath = ""; }

  // Opens the window through the item's own designDialog and lets the hook play the user: act gets
  // the shown window, which is cancelled afterwards unless act has already ended it. Another kind
  // of dialog is cancelled without calling act.
  void Run(const std::function<void(CCanalCalcDlg&)>& act) {
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      auto* w = dynamic_cast<CCanalCalcDlg*>(&d);
      if (!w) return static_cast<int>(IDCANCEL);
      suite_test::ShowForInput(w->m_hWnd);
      act(*w);
      if (!w->IsEnded()) w->ClickButton(IDCANCEL);
      return w->GetModalResult();
    });
    CItemTypeOps& ops = *CanalworkSettings().types[kSiphonKind].ops;
    ops.designDialog(*ops.Data(), nullptr);
    suite_test::Pump();
  }

  suite_test::TempDir work{"siphon_window_sketch"};
  suite_test::BoxRecorder boxes;
};

TEST_F(SiphonWindowSketch, ShowsTheLayoutTheCalculationDraws) {
  CDaoHongXiHydroData& d = G_SiphonItem();
  Run([&](CCanalCalcDlg& w) {
    const DXF* shown = w.Sketch();
    // A failed ASSERT leaves just this lambda; Run still closes the window and the box check after
    // it still runs.
    ASSERT_NE(shown, nullptr);
    CPenSGT pen;
    // Drawing from a copy keeps d as the window left it, so m_fSketchEndY below is tested as the
    // window's own result.
    CDaoHongXiHydroData copy(d);
    pen.SetCurBiLi(copy.SketchScale());
    ASSERT_EQ(copy.DrawDuanJT(&pen, 0, copy.m_fUpBedLevel), 1);
    EXPECT_EQ(shown->GetEntityCount(), pen.GetEntityCount());
    EXPECT_EQ(Arcs(*shown), 6) << "both curved bends with their walls and angles";
    // The layout ends at the outlet's bottom, where the checks look.
    EXPECT_NEAR(d.m_fSketchEndY, 107.067f, 1e-3f);
    EXPECT_NEAR(shown->GetFRect().right, pen.GetFRect().right, 1e-3f);
    suite_test::SaveShot(w.m_hWnd, "siphon_window_sketch");

    // A longer last pipe reaches further and lifts the outlet: the window's
    // sketch follows the conduit.
    const float right = shown->GetFRect().right, end = d.m_fSketchEndY;
    d.m_ZhiGuan[8].m_fLength = 20;
    w.OnTuNeedRedraw(0, 0);
    ASSERT_NE(w.Sketch(), nullptr);
    // Both shifts are those of 10 more length at 30 degrees: 10 * cos 30 = 8.66 to the right here,
    // 10 * sin 30 = 5 upwards in the next check.
    EXPECT_NEAR(w.Sketch()->GetFRect().right - right, 10 * std::cos(3.1415927f / 6), 1e-2f);
    EXPECT_NEAR(d.m_fSketchEndY - end, 5, 1e-3f);
  });
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(SiphonWindowSketch, CalculatingWritesTheLayoutAndTheHeadLines) {
  Run([&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); });
  for (const char* name : {"&WQH_0001_JG.DXF", "&WQH_0001_STX.DXF"}) {
    ASSERT_TRUE(std::filesystem::exists(work.File(name))) << name;
    const suite_test::DxfAudit a = suite_test::AuditDxf(work.File(name));
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << name << a.output;
    }
  }
  DXF layout;
  ASSERT_EQ(layout.Read_FileDxf_To_Mem(work.File("&WQH_0001_JG.DXF").c_str()), 1);
  EXPECT_EQ(Arcs(layout), 6);
  DXF lines;
  ASSERT_EQ(lines.Read_FileDxf_To_Mem(work.File("&WQH_0001_STX.DXF").c_str()), 1);
  EXPECT_NE(lines.FindText("总水头线"), nullptr);
  EXPECT_NE(lines.FindText("测管水头线"), nullptr);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
}

}  // namespace

int main(int argc, char** argv) {
  const suite_test::TempDir home("siphon-window-test");
  const std::string run = home.File("run");
  std::filesystem::create_directories(run);
  std::filesystem::permissions(run, std::filesystem::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_DATA_HOME", home.File("data").c_str(), 1);
  // A platform chosen by the caller wins; otherwise the test needs no display.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  // Created after the variables are set, because Qt reads them as it starts, and after home, so
  // that it is destroyed while the folders still exist.
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
