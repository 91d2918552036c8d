// Bankwall as a module program: its settings name the seven wall types with
// their models, a second start with the lock held ends at once, and the items'
// result names follow the framework's base names while the items keep theirs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>

#include "../bankwall_module.h"
#include "dialogs/WallDesignDlg.h"
#include "mfc/paths.h"
#include "murus/jpdtq_maogan.h"
#include "suite/test_support.h"

namespace {

using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

TEST(Bankwall, SettingsListTheSevenWallTypes) {
  const CModuleSettings& m = BankwallSettings();
  ASSERT_EQ(m.typeCount, 7);
  ASSERT_EQ(m.types.size(), 7u);
  const char* names[] = {"重力式挡墙",     "衡重式挡墙",     "悬臂式挡墙",     "扶壁式挡墙",
                         "排桩式锚杆挡墙", "板肋式锚杆挡墙", "格构式锚杆挡墙"};
  const int codes[] = {1, 2, 5, 6, 14, 15, 13};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(S(m.types[i].name), names[i]);
    EXPECT_EQ(m.types[i].code, i);
    ASSERT_NE(G_BankwallModel(i), nullptr);
    EXPECT_EQ(m.types[i].ops->Data(), G_BankwallModel(i));
    EXPECT_EQ(G_BankwallModel(i)->m_nType, codes[i]) << i;
    EXPECT_EQ(kBankwallTypes[i].code, codes[i]);
    EXPECT_TRUE(static_cast<bool>(m.types[i].ops->designDialog));
  }
  EXPECT_EQ(G_BankwallModel(7), nullptr);
  EXPECT_EQ(S(m.mainWndClass), "VR_Geoxa_JPDTQ_MAINWND");
  EXPECT_EQ(S(m.helpFile), "bankwall.chm");
  EXPECT_EQ(S(m.ItemFileName(1)), "&JPDTQ_0001.DAT");
}

TEST(Bankwall, ResultNamesFollowTheItemAndTheItemKeepsItsName) {
  CItemTypeOps& ops = *BankwallSettings().types[4].ops;
  ops.ResetToDefault();
  auto* w = static_cast<CJPDTQ_MaoGan_Base*>(G_BankwallModel(4));
  w->m_strName = "北侧排桩";
  ops.SetResultFiles("&JPDTQ_0002");
  EXPECT_EQ(S(w->GetRtfFileName(0)), "&JPDTQ_0002_PZ.RTF");
  EXPECT_EQ(S(w->GetDxfFileName(0)), "&JPDTQ_0002_PZ_JT.DXF");
  EXPECT_EQ(S(w->GetDxfFileName(1)), "&JPDTQ_0002_PZ_TYL1.DXF");
  EXPECT_EQ(S(w->m_strName), "北侧排桩");
  // An item file keeps the wall whole; a damaged one is refused and told.
  TempDir dir("bankwall_items");
  w->m_LiZhu.m_fH1 = 9.5f;
  ASSERT_EQ(ops.SaveFile(dir.File("a.DAT").c_str()), 1);
  w->m_LiZhu.m_fH1 = 1.0f;
  ASSERT_EQ(ops.LoadFile(dir.File("a.DAT").c_str()), 1);
  EXPECT_FLOAT_EQ(w->m_LiZhu.m_fH1, 9.5f);
  std::vector<std::string> boxes;
  auto old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDOK);
  });
  suite_test::WriteFile(dir.File("b.DAT"), "DTQ_JPZL_V10\n1,2\n");
  EXPECT_EQ(ops.LoadFile(dir.File("b.DAT").c_str()), 0);
  SetMessageBoxHandler(old);
  EXPECT_EQ(boxes.size(), 1u);
  ops.ResetToDefault();
  EXPECT_EQ(S(w->GetRtfFileName(0)), "&JPDTQ_0002_PZ.RTF") << "a reset keeps the item's result names";
}

TEST(Bankwall, SecondStartWithTheLockHeldEndsAtOnce) {
  CString exe = paths::ExeFolder() + "../bin/Bankwall";
  ASSERT_TRUE(paths::FileExists(exe)) << exe.GetString();
  ASSERT_TRUE(AfxAcquireInstance("VR_Geoxa_JPDTQ_MAINWND"));
  TempDir work("bankwall_second");
  QElapsedTimer t;
  t.start();
  pid_t pid = fork();
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(exe, exe, work.Path().c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = -1;
  while (waitpid(pid, &status, WNOHANG) == 0 && t.elapsed() < 10000) usleep(20000);
  if (t.elapsed() >= 10000) kill(pid, SIGKILL), waitpid(pid, &status, 0);
  AfxReleaseInstance("VR_Geoxa_JPDTQ_MAINWND");
  EXPECT_LT(t.elapsed(), 10000) << "it did not wait for a dialog";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_FALSE(paths::FileExists((work.Folder() + "Bankwall.PRJ").c_str())) << "nothing written";
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
