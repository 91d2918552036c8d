// The editor program itself, run as its own process on a scripted session, as
// the slope program runs it: what it leaves in the work folder and how it ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <fstream>

#include "slopemodel/SlipcalFuZa.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Outcome {
  int exitCode = -1;
  bool finished = false;
  std::string out;
};

class EditorProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("cuttingmend process " + std::to_string(getpid()));
    work = root / "slope work";
    fs::create_directories(work);
  }
  void TearDown() override { fs::remove_all(root); }

  // The program with the work path as its argument (and any more after it) and the script in its environment.
  Outcome Start(const std::string& script, const QStringList& more = {}) {
    const fs::path file = root / "session.txt";
    std::ofstream(file, std::ios::binary) << script;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CUTTINGMEND_SCRIPT", QString::fromStdString(file.string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((root / "config").string()));
    p.setProcessEnvironment(env);
    p.setProgram(CUTTINGMEND_PROGRAM);
    p.setArguments(QStringList{QString::fromStdString(work.string() + "/")} + more);
    p.start();
    Outcome r;
    r.finished = p.waitForFinished(30000);
    if (!r.finished) p.kill(), p.waitForFinished(2000);
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput().toStdString();
    return r;
  }
  std::string W(const char* name) const { return (work / name).string(); }

  fs::path root, work;
};

constexpr const char* kBlock =
    "command 32771\n"
    "click 0 0\nclick 20 0\nclick 20 10\nclick 0 10\nclick 0 0\nconfirm\n";

}  // namespace

TEST_F(EditorProcess, SectionSavedInOneRunReopensInTheNextWithItsBytes) {
  const std::string first = std::string(kBlock) +
                            "command 32773\nclick 10 12\nclick 10 -2\nconfirm\n"
                            "command 32780\nclick 0 6\nclick 10 5\nclick 20 4\nconfirm\n"
                            "value 2 2 20\nvalue 3 2 40\ncommand 32782\nclick 0 10\nclick 20 10\n"
                            "command 32823\nclick 0 5\nclick 9 0\n"
                            "file " + W("断面 1.ctmd") + "\ncommand 57603\nclose\n";
  Outcome one = Start(first);
  ASSERT_TRUE(one.finished) << one.out;
  EXPECT_EQ(one.exitCode, 0) << one.out;
  ASSERT_TRUE(fs::exists(W("断面 1.ctmd"))) << one.out;

  std::ofstream(W("toslipcal.wd3")) << "stale";
  const std::string second = "file " + W("断面 1.ctmd") + "\ncommand 57601\n" +
                             "file " + W("again.ctmd") + "\ncommand 57603\n" +
                             "file " + W("session.wd3") + "\ncommand 57601\n" +
                             "command 32829\n";
  std::ofstream(W("session.wd3")) << "##Slipcal_FZ_TX_V10\n";
  Outcome two = Start(second);
  ASSERT_TRUE(two.finished) << two.out;
  EXPECT_EQ(two.exitCode, 0) << two.out;
  EXPECT_EQ(ReadAll(W("again.ctmd")), ReadAll(W("断面 1.ctmd"))) << "opened and saved again: the same bytes";
  EXPECT_NE(two.out.find("文件标识错误，此文件不是Cuttingmend的数据文件 !"), std::string::npos) << two.out;

  // The foreign file left the section in place, and the hand-back wrote it over the stale copy.
  auto slope = std::make_unique<CSlipcalData_FuZa>();
  ASSERT_EQ(slope->ReadModelerFile(W("toslipcal.wd3").c_str()), 1);
  EXPECT_EQ(slope->m_nPoXianShu, 1);
  EXPECT_EQ(slope->m_PoXian[0].m_nChaoZaiShu, 1);
  // The load's ends were clicked at pixels on the top edge: its start value is the
  // typed 20 kN/m within the share of a pixel.
  EXPECT_NEAR(slope->m_PoXian[0].m_ChaoZai[0].m_fQ1, 20, 0.05);
  EXPECT_EQ(slope->m_nTuCengShu, 2);
  EXPECT_EQ(slope->m_nShuiXianShu, 2);
  EXPECT_EQ(slope->m_nJinDaiShu, 1);
}

TEST_F(EditorProcess, EndedWithoutASectionToHandBackLeavesNoModel) {
  struct Case {
    const char* how;
    bool drawn;
    const char* script;
  } cases[] = {{"the close box on a drawn section", true, "close\n"},
               {"the hand-back with nothing drawn", false, "command 32829\n"}};
  for (const Case& c : cases) {
    // The slope program removes its copy before it starts the editor; an old one is left here on purpose.
    std::ofstream(W("toslipcal.wd3")) << "stale";
    if (c.drawn) fs::remove(W("toslipcal.wd3"));
    Outcome r = Start(std::string(c.drawn ? kBlock : "") + c.script);
    ASSERT_TRUE(r.finished) << c.how << r.out;
    EXPECT_EQ(r.exitCode, 0) << c.how;
    EXPECT_FALSE(fs::exists(W("toslipcal.wd3"))) << c.how;
    EXPECT_TRUE(r.out.empty()) << c.how << ": " << r.out;
  }
}

// A second argument is no part of the work folder: the hand-back goes into the first.
TEST_F(EditorProcess, TheFirstArgumentIsTheWorkFolder) {
  const fs::path other = root / "other work";
  fs::create_directories(other);
  Outcome r = Start(std::string(kBlock) + "command 32829\n", {QString::fromStdString(other.string() + "/")});
  ASSERT_TRUE(r.finished) << r.out;
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(fs::exists(W("toslipcal.wd3"))) << r.out;
  EXPECT_FALSE(fs::exists(other / "toslipcal.wd3"));
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
