/*
 * Builds a small registry tree and matching folders in a temp directory, then checks how a product
 * number is turned into an installed program and a command line. The fixture fills the tree, Make
 * hands it to Products with a launcher that only records, and the tests read back the recorded
 * argument vectors and the script files on disk. The row given in Make must be set before a
 * lookup, since a product without one has no installations. Releases are passed around as whole
 * numbers, so "R16.2" is 162.
 */
#include <gtest/gtest.h>

#include "sheetlink/launch.h"
#include "suite/test_support.h"

using namespace VrShareMfcFun;

namespace {

// Stands in for process creation: it keeps the argument vectors in call order and reports success,
// so a test sees exactly what would have been started.
struct RecordingLauncher : Launcher {
  std::vector<std::vector<std::string>> starts;
  bool Start(const std::vector<std::string>& argv) override {
    starts.push_back(argv);
    return true;
  }
};

// Two installed releases, one unfinished install (no program file) and one
// key that fails the check.
class Launch : public ::testing::Test {
 protected:
  void SetUp() override {
    // The r17 folder is made but gets no host.bin, so its key looks complete while its program is
    // missing.
    for (const char* f : {"r15", "r162", "r17"}) std::filesystem::create_directories(m_dir.File(f));
    suite_test::WriteFile(m_dir.File("r15/host.bin"), "");
    suite_test::WriteFile(m_dir.File("r162/host.bin"), "");
    suite_test::WriteFile(m_dir.File("r162/helper.bin"), "");
    // Builds one release key holding one language subkey; product name and folder sit in that
    // subkey, not in the release key itself.
    auto release = [](const char* product, const std::string& folder) {
      RegKey lang;
      lang.values = {{"ProductName", product}, {"Location", folder}};
      RegKey r;
      r.subkeys = {{"ACAD-1:409", lang}};
      return r;
    };
    RegKey host;
    // The R16.0 entry points at r15, where host.bin does exist, so only its product name can rule
    // it out. The folder of R16.2 ends in a slash, and the expected path r162/host.bin shows that
    // joining must not double it.
    host.subkeys = {{"R15.0", release("Host 2000", m_dir.File("r15"))},
                    {"R17.0", release("Host 2007", m_dir.File("r17"))},
                    {"R16.0", release("Viewer", m_dir.File("r15"))},
                    {"R16.2", release("Host 2006", m_dir.File("r162") + "/")}};
    RegKey vendor;
    vendor.subkeys = {{"Host", host}};
    RegKey software;
    software.subkeys = {{"Vendor", vendor}};
    m_root.subkeys = {{"SOFTWARE", software}};
  }
  Products Make() {
    Products p(m_root, m_launcher);
    // "Host 2" is the text the product name is checked against: "Host 2000", "Host 2006" and "Host
    // 2007" contain it, "Viewer" does not.
    p.SetRow(kHostProduct, {"SOFTWARE\\Vendor\\Host", "", "Location", "host.bin", "ProductName", "Host 2"});
    return p;
  }
  suite_test::TempDir m_dir{"launch"};
  RegKey m_root;
  RecordingLauncher m_launcher;
};

// The last argument sets the direction: 0 reads the text into the number ("r16.1" gives 161, small
// letter accepted), 1 writes the number as text (190 gives "R19.0"). An unknown release such as
// 175 returns 0 and leaves the text alone.
TEST_F(Launch, ReleaseTexts) {
  int n = 0;
  std::string t = "r16.1";
  EXPECT_EQ(Products::TranslateProductVer(kHostProduct, n, t, 0), 1);
  EXPECT_EQ(n, 161);
  n = 175;
  t = "kept";
  EXPECT_EQ(Products::TranslateProductVer(kHostProduct, n, t, 1), 0);
  EXPECT_EQ(t, "kept");
  n = 190;
  EXPECT_EQ(Products::TranslateProductVer(kHostProduct, n, t, 1), 1);
  EXPECT_EQ(t, "R19.0");
  EXPECT_EQ(Products::TranslateProductVer(11, n, t, 1), 0);
}

TEST_F(Launch, ChoosingAnInstallation) {
  Products p = Make();
  std::vector<int> numbers;
  std::vector<std::string> paths;
  ASSERT_EQ(p.GetProductInstallVers(kHostProduct, numbers, &paths), 2);
  EXPECT_EQ(numbers, (std::vector<int>{150, 162}));
  EXPECT_EQ(paths[1], m_dir.File("r162/host.bin"));
  struct Case {
    int wanted;
    int chosen;
  } cases[] = {{-1, 162}, {-7, 162}, {-2, 150}, {150, 150}, {170, -1}, {160, -1}};
  // Negative requests choose by position: -1 takes the newest release, -2 the oldest here, and -7
  // falls back to the newest. Positive ones need an exact usable release, so 170 and 160 give -1
  // although both have registry keys.
  for (const auto& c : cases) {
    std::string program, folder, file;
    EXPECT_EQ(p.GetProductExePath(kHostProduct, c.wanted, program, &folder, &file), c.chosen) << c.wanted;
    if (c.chosen < 0) {
      EXPECT_TRUE(program.empty()) << c.wanted;
    }
  }
  EXPECT_EQ(p.GetProductInstallVers(12, numbers, nullptr), 0);
  EXPECT_EQ(p.GetProductInstallVers(0, numbers, nullptr), 0);  // no row given
}

TEST_F(Launch, StartsWithAnArgumentVectorAndAPrivateScript) {
  Products p = Make();
  std::string script;
  ASSERT_EQ(p.RunHostWithModule(-1, "C:\\mods\\a b.arx", "(command \"x\")\n", m_dir.Path(), &script), 1);
  ASSERT_EQ(m_launcher.starts.size(), 1u);
  EXPECT_EQ(m_launcher.starts[0], (std::vector<std::string>{m_dir.File("r162/host.bin"), "/b", script}));
  // Backslashes in the module path become forward slashes, because a backslash starts an escape
  // inside a quoted AutoLISP string. The caller's commands follow on the next line; a null leaves
  // them out.
  EXPECT_EQ(suite_test::ReadFile(script), "(arxload \"C:/mods/a b.arx\")\n(command \"x\")\n");
  std::string second;
  ASSERT_EQ(p.RunHostWithModule(-1, "m.arx", nullptr, m_dir.Path(), &second), 1);
  EXPECT_NE(second, script);  // a fresh file each time
  EXPECT_EQ(suite_test::ReadFile(second), "(arxload \"m.arx\")\n");

  // Quotes and spaces pass through unchanged, as each argument stays its own element and no
  // command line is joined.
  ASSERT_EQ(p.RunProduct(kHostProduct, 150, {"a \"quoted\" arg", "two"}, nullptr), 1);
  EXPECT_EQ(m_launcher.starts.back(),
            (std::vector<std::string>{m_dir.File("r15/host.bin"), "a \"quoted\" arg", "two"}));
  // A file name in the last argument replaces host.bin while the folder of the chosen release is
  // kept.
  ASSERT_EQ(p.RunProduct(kHostProduct, -1, {}, "helper.bin"), 1);
  EXPECT_EQ(m_launcher.starts.back(), (std::vector<std::string>{m_dir.File("r162/helper.bin")}));
}

// The module path is written between quotes in the script, so a quote in it would end the string
// early and the rest would be read as code. Such a path, or one with a line break, returns 0
// before anything is started.
TEST_F(Launch, NoStartOnWhatCouldRunSomethingElse) {
  Products p = Make();
  struct Case {
    const char* what;
    int wanted;
    const char* module;
    std::string temp;
  } cases[] = {
      {"quote in the module path", -1, "a\") (evil \"", m_dir.Path()},
      {"line break in the module path", -1, "a\n(evil)", m_dir.Path()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(p.RunHostWithModule(c.wanted, c.module, nullptr, c.temp), 0) << c.what;
    EXPECT_TRUE(m_launcher.starts.empty()) << c.what;
  }
  EXPECT_EQ(p.RunProduct(kHostProduct, 170, {}, nullptr), 0);
  EXPECT_TRUE(m_launcher.starts.empty());
}

// The start does not hang on the script: an unwritable one still starts the
// host (without the module), and a missing host fails only the start.
TEST_F(Launch, TheScriptDoesNotDecideTheStart) {
  Products p = Make();
  std::string script;
  ASSERT_EQ(p.RunHostWithModule(-1, "m.arx", nullptr, m_dir.File("no/such/folder"), &script), 1);
  ASSERT_EQ(m_launcher.starts.size(), 1u);
  EXPECT_EQ(m_launcher.starts[0], (std::vector<std::string>{m_dir.File("r162/host.bin"), "/b", script}));
  // The script path is handed back even though the file could not be written, and it is still
  // passed after "/b".
  EXPECT_EQ(script.rfind(m_dir.File("no/such/folder/RunCad_"), 0), 0u) << script;
  EXPECT_FALSE(std::filesystem::exists(script));

  std::string written;
  // Release 170 has no program, so the call returns 0 and the launcher count stays at 1, yet the
  // script has been written by then.
  EXPECT_EQ(p.RunHostWithModule(170, "C:\\m.arx", nullptr, m_dir.Path(), &written), 0);
  EXPECT_EQ(m_launcher.starts.size(), 1u);
  EXPECT_EQ(suite_test::ReadFile(written), "(arxload \"C:/m.arx\")\n");
}

}  // namespace
