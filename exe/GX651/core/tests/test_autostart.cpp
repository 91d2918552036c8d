// The desktop autostart entry that starts the shell into the tray at log-in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ShellCore.h"
#include "mfc/paths.h"
#include "suite/test_support.h"

using suite_test::ReadFile;
using suite_test::TempDir;

namespace {

// Points XDG_CONFIG_HOME at a temporary folder for as long as the object lives, so that the entry
// under test is not the user's own. The environment belongs to the whole process, so the
// destructor puts it back.
class ConfigHome {
 public:
  ConfigHome() : m_dir("gx651_config") {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
      m_old = old;
      m_had = true;
    }
    setenv("XDG_CONFIG_HOME", m_dir.Path().c_str(), 1);
  }
  ~ConfigHome() {
    if (m_had) setenv("XDG_CONFIG_HOME", m_old.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
  }
  std::string Entry() const { return m_dir.File("autostart/GX651.desktop"); }

 private:
  TempDir m_dir;
  std::string m_old;
  // Tells a variable that was unset from one set to an empty string, which m_old alone cannot.
  bool m_had = false;
};

// The Exec line's first argument as a desktop session reads it back.
std::string ExecProgram(const std::string& entry) {
  const size_t at = entry.find("\nExec=");
  if (at == std::string::npos) return "";
  // The match starts at the line break before Exec, so the value begins 6 characters on and its
  // end is searched from just after that break.
  std::string v = entry.substr(at + 6, entry.find('\n', at + 1) - at - 6);
  std::string unescaped;  // the string escapes of the entry
  for (size_t i = 0; i < v.size(); ++i) unescaped += (v[i] == '\\' && i + 1 < v.size()) ? v[++i] : v[i];
  if (unescaped.empty() || unescaped[0] != '"') return "";
  std::string arg;
  size_t i = 1;
  // The second layer, the argument's own quoting: a $ in the path is stored as \\$, became \$ in
  // the loop above and is $ here. A doubled percent stays doubled.
  for (; i < unescaped.size() && unescaped[i] != '"'; ++i) arg += unescaped[i] == '\\' ? unescaped[++i] : unescaped[i];
  // Anything but the tray argument after the closing quote gives an empty string, so the
  // comparison with the program fails.
  return unescaped.substr(i + 1) == " 1" ? arg : "";
}

}  // namespace

TEST(Autostart, OnWritesAnEntryWhoseProgramIsOneArgumentEvenWithBlanks) {
  ConfigHome home;
  EXPECT_EQ(std::string(gx651::AutostartEntryPath().GetString()), home.Entry());
  const char* program = "/opt/geo suite/bin/GX651";
  ASSERT_TRUE(gx651::SyncAutostartEntry(true, program));
  const std::string entry = ReadFile(home.Entry());
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
  EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);
  EXPECT_EQ(ExecProgram(entry), program) << entry;
}

TEST(Autostart, TogglingTwiceLeavesTheEntryAsItWas) {
  struct Case {
    bool before;
  } cases[] = {{false}, {true}};
  for (const Case& c : cases) {
    // A new home for each case, so the entry left by one cannot decide the next.
    ConfigHome home;
    if (c.before) {
      ASSERT_TRUE(gx651::SyncAutostartEntry(true, "/bin/GX651"));
    }
    const bool had = paths::FileExists(home.Entry().c_str());
    ASSERT_TRUE(gx651::SyncAutostartEntry(!c.before, "/bin/GX651"));
    EXPECT_NE(paths::FileExists(home.Entry().c_str()), had);
    ASSERT_TRUE(gx651::SyncAutostartEntry(c.before, "/bin/GX651"));
    EXPECT_EQ(paths::FileExists(home.Entry().c_str()), had);
  }
}

TEST(Autostart, AnEntryNamingAMovedProgramIsReplacedAndAnEqualOneKept) {
  ConfigHome home;
  ASSERT_TRUE(gx651::SyncAutostartEntry(true, "/old/place/GX651"));
  // The stored text differs in its Exec line, so the entry is written anew; the repeat below finds
  // equal text and returns before writing.
  ASSERT_TRUE(gx651::SyncAutostartEntry(true, "/new/place/GX651"));
  EXPECT_EQ(ExecProgram(ReadFile(home.Entry())), "/new/place/GX651");
  ASSERT_TRUE(gx651::SyncAutostartEntry(true, "/new/place/GX651"));
  EXPECT_EQ(ExecProgram(ReadFile(home.Entry())), "/new/place/GX651");
  ASSERT_TRUE(gx651::SyncAutostartEntry(false, "/new/place/GX651"));
  EXPECT_FALSE(paths::FileExists(home.Entry().c_str()));
  EXPECT_TRUE(gx651::SyncAutostartEntry(false, "/new/place/GX651")) << "nothing to remove is no failure";
}

TEST(Autostart, QuotesAndDollarsInTheProgramPathSurviveTheEntry) {
  ConfigHome home;
  // Holds blanks and the characters ExecArgument escapes or doubles, except the backslash.
  const char* program = "/opt/a \"b\" $c `d` 100%/GX651";
  ASSERT_TRUE(gx651::SyncAutostartEntry(true, program));
  const std::string entry = ReadFile(home.Entry());
  std::string exec = ExecProgram(entry);
  // The Exec field codes: a literal percent is written twice.
  std::string plain;
  for (size_t i = 0; i < exec.size(); ++i) {
    plain += exec[i];
    // Skips the second of a pair: 100%%/GX651 becomes 100%/GX651 again.
    if (exec[i] == '%' && i + 1 < exec.size() && exec[i + 1] == '%') ++i;
  }
  EXPECT_EQ(plain, program) << entry;
}
