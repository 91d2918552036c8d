// Items calculated as the program runs them: through the result staging, the
// book expanded with its pictures, the previous set kept when a run gives no
// book, and the shipped example project recalculated equal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "../canalwork_module.h"
#include "dialogs/CanalCalcDlg.h"
#include "dialogs/item_run.h"
#include "canalaides/grid.h"
#include "channel/OpenChannel.h"
#include "dissipator/EnergyDissipator.h"
#include "drawkit3d/globals.h"
#include "framework/project.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"
#include "suite/test_support.h"
#include "suite/window_test.h"
#include "tunnel/HydroTunnel.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

std::string Examples() {
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Canalwork/").lexically_normal().string();
}

class CanalworkCalculation : public ::testing::Test {
 protected:
  void SetUp() override {
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(old);
    G_strWorkPath = "";
  }
  std::vector<std::string> boxes;
  MessageBoxHandler old;
  // The basin-slab dialog the dissipator calculation asks is confirmed as it stands.
  suite_test::ModalScope slab{[](CDialog&) { return static_cast<int>(IDOK); }};
};

// The calculation of each kind that writes its own book, on the item's ops.
std::function<int()> TaskOf(int kind) {
  switch (kind) {
    case kChannelKind: return [] { return G_ChannelItem().Calculate(); };
    case kDissipatorKind: return [] { return G_DissipatorItem().Calculate(); };
    default: return {};
  }
}

TEST_F(CanalworkCalculation, TheDefaultChannelBooksItsDischargeWithoutScriptMarks) {
  TempDir work("canalwork_channel");
  G_strWorkPath = work.Folder().c_str();
  CItemTypeOps& ops = *CanalworkSettings().types[kChannelKind].ops;
  ops.ResetToDefault();
  ops.SetResultFiles("&WQH_0001");
  ASSERT_EQ(RunItemCalculation(G_ChannelItem(), TaskOf(kChannelKind)), 1);
  EXPECT_EQ(S(G_strWorkPath), work.Folder()) << "the work path is put back";
  const std::string book = ReadFile(work.File("&WQH_0001_JG.RTF"));
  ASSERT_FALSE(book.empty());
  EXPECT_EQ(book.rfind("{\\rtf", 0), 0u) << "an RTF book";
  EXPECT_NE(book.find("916.37"), std::string::npos);
  EXPECT_EQ(book.find("VarnothScript"), std::string::npos);
  // The viscosity's unit prints its powers raised, not as their mark-up.
  EXPECT_NE(book.find("\\super -6}"), std::string::npos);
  EXPECT_NE(book.find("\\super 2}"), std::string::npos);
  EXPECT_EQ(book.find("^-6~"), std::string::npos);
  EXPECT_EQ(book.find("^2~"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(work.File("&WQH_0001_JG.RTF.TXT")));
  for (const auto& e : std::filesystem::directory_iterator(work.Path()))
    EXPECT_EQ(e.path().filename().string().rfind(".~", 0), std::string::npos) << "staging left: " << e.path();
  EXPECT_TRUE(boxes.empty());
}

// A run that the input check refuses writes no book: the previous one stays.
TEST_F(CanalworkCalculation, ARefusedRunKeepsThePreviousBook) {
  TempDir work("canalwork_refused_run");
  G_strWorkPath = work.Folder().c_str();
  CItemTypeOps& ops = *CanalworkSettings().types[kChannelKind].ops;
  ops.ResetToDefault();
  ops.SetResultFiles("&WQH_0001");
  suite_test::WriteFile(work.File("&WQH_0001_JG.RTF"), "previous");
  G_ChannelItem().m_nTarget = 1;
  G_ChannelItem().m_fQ = 0;
  EXPECT_EQ(RunItemCalculation(G_ChannelItem(), TaskOf(kChannelKind)), -1);
  EXPECT_EQ(ReadFile(work.File("&WQH_0001_JG.RTF")), "previous");
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.front().find("渠道的设计流量为0"), std::string::npos) << boxes.front();
}

TEST_F(CanalworkCalculation, WithoutAWorkFolderNothingIsWritten) {
  G_strWorkPath = "";
  CItemTypeOps& ops = *CanalworkSettings().types[kChannelKind].ops;
  ops.ResetToDefault();
  ops.SetResultFiles("&WQH_0001");
  EXPECT_EQ(RunItemCalculation(G_ChannelItem(), TaskOf(kChannelKind)), -1);
}

// The tunnel book lists the segments through the segment grid: its captions
// and the cells as it shows them, while the item keeps its own values (the
// grid clears the cavitation numbers of a check that is not run).
TEST_F(CanalworkCalculation, TheTunnelBookListsItsSegmentsAsTheirGridShowsThem) {
  TempDir work("canalwork_tunnel_segments");
  G_strWorkPath = work.Folder().c_str();
  CHydroTunnelData t;
  t.m_nCheckCavitation = 0;
  t.SetFileName("sd");
  CHydroTunnelData::Pressure p;
  ASSERT_EQ(t.WritePressureReport(p), 1);
  const std::string book = enc::GbkToUtf8(ReadFile(work.File("sd_JT.RTF")));
  const size_t from = book.find("[几何参数]"), to = book.find("[ 计算过程 ]");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const std::string table = book.substr(from, to - from);
  for (const char* caption : {"隧洞段", "名称", "断面", "类型", "(直径)", "拱形", "中心角", "转弯段", "局部", "阻力",
                              "初生", "空化数"})
    EXPECT_NE(table.find(caption), std::string::npos) << caption << "\n" << table;
  EXPECT_NE(table.find("局部结构"), std::string::npos) << table;
  EXPECT_NE(table.find("250.000"), std::string::npos) << table;
  for (const CTunnelSegment& s : t.m_Segments) EXPECT_FLOAT_EQ(s.m_fCavitationNumber, 0.2f);
}

// The sluice's charts come from the program folder's files, each missing or
// damaged one from the copy compiled in: a corrected chart counts at the next
// calculation, a damaged one leaves the shipped values in force.
TEST_F(CanalworkCalculation, SluiceChartsComeFromTheFolderWithTheShippedCopiesBehind) {
  TempDir table("canalwork_charts");
  ASSERT_EQ(LoadSluiceCharts(table.Folder().c_str()), 7);
  float shipped = 0;
  // At H0/Hd 1 and P/Hd 0.67 the chart holds a node.
  ASSERT_EQ(LookupCoefficientChart("3-12-13", 1.0f, 0.67f, shipped), 0);
  EXPECT_FLOAT_EQ(shipped, 2.184f);
  suite_test::WriteFile(table.File("3-12-13.grid"), "##AQUAVERN_RUANJIAN_SHUIZHA_V1.0\n2,2\n0.33,0,1\n1.00,0,1\n0.0,1.32\n9.5,9.5\n9.5,9.5\n");
  ASSERT_EQ(LoadSluiceCharts(table.Folder().c_str()), 7);
  float corrected = 0;
  ASSERT_EQ(LookupCoefficientChart("3-12-13", 1.0f, 0.67f, corrected), 0);
  EXPECT_FLOAT_EQ(corrected, 9.5f);
  suite_test::WriteFile(table.File("3-12-13.grid"), "not a chart");
  ASSERT_EQ(LoadSluiceCharts(table.Folder().c_str()), 7);
  float kept = 0;
  ASSERT_EQ(LookupCoefficientChart("3-12-13", 1.0f, 0.67f, kept), 0);
  EXPECT_FLOAT_EQ(kept, shipped);
  boxes.clear();  // the damaged chart may be told; its values are not taken
}

// The dissipator's book lists its groups as the window's group grid prints
// them: a ruled table under the group count, the uplift column only where a
// floor is calculated, and never for the ski jump.
TEST_F(CanalworkCalculation, TheDissipatorBookPrintsItsGroupGrid) {
  struct {
    const char* what;
    int kind, floor;
    bool uplift;
  } cases[] = {{"basin with its floor", 0, 1, true},
               {"basin without its floor", 0, 0, false},
               {"ski jump", 3, 1, false}};
  CanalworkSettings();  // the program installs the grid's printing
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir work("canalwork_dissipator_groups");
    G_strWorkPath = work.Folder().c_str();
    CEnergyDissipatorData d;
    d.SetFileName("&WQH_0005");
    d.m_nKind = c.kind;
    d.m_nCalcSlab = c.floor;
    d.m_nGroupCount = 2;
    d.m_fUnitQ[1] = 8.5f;
    if (c.kind == 3) d.m_fUpBottom = 31;  // the lip above the tail water
    ASSERT_EQ(d.Calculate(), 1);
    const std::string book = enc::GbkToUtf8(ReadFile(work.File("&WQH_0005_JT.RTF")));
    const size_t from = book.find("    水位流量的组数:2\n\n");
    const size_t to = book.find("[ 计算过程 ]", from);
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << book;
    const std::string table = book.substr(from, to - from);
    std::vector<std::string> lines;
    for (size_t at = table.find("\n\n") + 2; at < table.size();) {
      const size_t end = table.find('\n', at);
      lines.push_back(table.substr(at, end - at));
      at = end + 1;
    }
    // rule, two title lines, rule, two groups, rule
    ASSERT_GE(lines.size(), 7u) << table;
    for (size_t k : {0u, 3u, 6u}) {
      EXPECT_EQ(lines[k].rfind("     -", 0), 0u) << lines[k];
      EXPECT_EQ(lines[k].find_first_not_of('-', 5), std::string::npos) << lines[k];
    }
    EXPECT_NE(lines[1].find("单宽流量"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("(m3/s*m)"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[1].find("扬压力") != std::string::npos, c.uplift) << lines[1];
    EXPECT_EQ(lines[2].find("(kPa)") != std::string::npos, c.uplift) << lines[2];
    EXPECT_NE(lines[4].find("10.820"), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find("8.500"), std::string::npos) << lines[5];
  }
}

// CANALWORK_WRITE_EXAMPLES=1 writes the example project into the source tree
// first. Each calculated item is calculated again, as its window calculates it,
// and its book must come out the same.
TEST_F(CanalworkCalculation, ShippedExampleProjectReadsAndRecalculates) {
  const std::string folder = Examples();
  const CModuleSettings& m = CanalworkSettings();
  if (getenv("CANALWORK_WRITE_EXAMPLES")) {
    std::filesystem::create_directories(folder);
    G_strWorkPath = folder.c_str();
    CProjectInfo info;
    info.m_strName = "示例工程水力学计算";
    info.m_strNumber = "990001";
    info.m_strTime = "2026年1月1日 08:00:00";
    ASSERT_EQ(info.Write(folder.c_str()), 1);
    CProjectData p;
    for (int k = 0; k < kCanalworkKinds; ++k) {
      p.SetSelected(k, 1);
      const int n = p.AddItem(k);
      CItemTypeOps& ops = *m.types[k].ops;
      ops.ResetToDefault();
      ops.SetResultFiles(m.ItemBaseName(n));
      ops.Data()->m_strName.Format("%s 1", m.types[k].name.GetString());
      const std::string file = folder + m.ItemFileName(n).GetString();
      ASSERT_EQ(ops.SaveFile(file.c_str()), 1);
      // Calculated from its file, as the program does; twice, so that the book
      // shipped is the one the item's stored results give again.
      for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(ops.LoadFile(file.c_str()), 1);
        ASSERT_EQ(CalculateKindItem(k, *ops.Data()), 1) << k;
        ASSERT_EQ(ops.SaveFile(file.c_str()), 1);
      }
    }
    unlink((folder + "Canalwork.PRJ").c_str());
    ASSERT_EQ(p.Save(), 1);
    unlink((folder + "Canalwork.BAK").c_str());
  }
  ASSERT_TRUE(paths::FolderExists(folder.c_str())) << folder;
  G_strWorkPath = paths::AsFolder(std::filesystem::canonical(folder).string().c_str());
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  int calculated = 0;
  for (int k = 0; k < kCanalworkKinds; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(p.Count(k), 1);
    CItemTypeOps& ops = *m.types[k].ops;
    ops.SetResultFiles(m.ItemBaseName(p.Number(k, 0)));
    ASSERT_EQ(ops.LoadFile(G_strWorkPath + m.ItemFileName(p.Number(k, 0))), 1);
    EXPECT_EQ(S(ops.Data()->m_strName), S(m.types[k].name) + " 1");
    const std::string shipped = ReadFile(std::string(G_strWorkPath + ops.Data()->GetRtfFileName(0)));
    ASSERT_FALSE(shipped.empty());
    // Recalculated in a copy, so the shipped files stay as they are.
    TempDir copy("canalwork_example");
    std::filesystem::copy_file(std::string(G_strWorkPath + "GCXX.BOX"), copy.File("GCXX.BOX"));
    const CString work = G_strWorkPath;
    G_strWorkPath = copy.Folder().c_str();
    EXPECT_EQ(CalculateKindItem(k, *ops.Data()), 1);
    G_strWorkPath = work;
    const std::string again = ReadFile(copy.File(ops.Data()->GetRtfFileName(0).GetString()));
    EXPECT_TRUE(suite_test::WithoutTimeStamps(again) == suite_test::WithoutTimeStamps(shipped)) << "the shipped book is stale";
    EXPECT_EQ(again.find("VarnothScript"), std::string::npos);
    ++calculated;
  }
  EXPECT_EQ(calculated, kCanalworkKinds);
  for (const std::string& b : boxes) ADD_FAILURE() << b;
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/canalwork-calc-test-XXXXXX";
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
