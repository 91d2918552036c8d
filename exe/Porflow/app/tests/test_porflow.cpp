// Porflow as a module program: its settings and item types, a second start,
// and both items kept through their files (a refused file left as it is,
// result names from the item's own base name).
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "../porflow_module.h"
#include "drawkit3d/globals.h"
#include "mfc/paths.h"
#include "suite/program_items.h"
#include "suite/second_start.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

class Porflow : public ::testing::Test {
 protected:
  void SetUp() override {
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override { SetMessageBoxHandler(old); }
  std::vector<std::string> boxes;
  MessageBoxHandler old;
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
  EXPECT_EQ(S(m.defaultProjectNumber), "990001");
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

}  // namespace
