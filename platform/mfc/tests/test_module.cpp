// Libraries loaded while the program runs: the platform's file name of a library,
// loading by absolute path only, the call through an export, and how a missing
// library or export is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/module.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"

namespace {

struct NameCase {
  const char* given;
  const char* expected;
};

const NameCase kNames[] = {
    {"Capz.dll", "libCapz.so"},
    {"CAPZ.DLL", "libCAPZ.so"},
    {"plug/Prew.Dll", "plug/libPrew.so"},
    {"sub\\Stereo.dll", "sub/libStereo.so"},
    {"libFoo.so", "libFoo.so"},
    {".dll", ".dll"},
    {"", ""},
};

class LibraryName : public ::testing::TestWithParam<NameCase> {};

TEST_P(LibraryName, MapsToThePlatformsFileName) {
  EXPECT_STREQ(PlatformLibraryName(GetParam().given).GetString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, LibraryName, ::testing::ValuesIn(kNames));

class Loader : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPluginFolder(SUITE_PLUGIN_FOLDER);
    old = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      boxes.push_back(text.GetString());
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(old);
    SetPluginFolder(nullptr);
  }
  MessageBoxHandler old;
  std::vector<std::string> boxes;
};

TEST_F(Loader, CallsTheExportWithTheArgumentAndFreesTheLibraryAfterwards) {
  int value = 2;
  // A library kept loaded between the calls would count 1, then 2.
  EXPECT_EQ(RunDllProc("MfcProbe.dll", "Probe_Add", &value), 1);
  EXPECT_EQ(RunDllProc("MfcProbe.dll", "Probe_Add", &value), 1);
  EXPECT_EQ(value, 82);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Loader, AMissingLibraryIsToldWithItsFullPathAndAnswersZero) {
  int value = 2;
  EXPECT_EQ(RunDllProc("NoSuchPlugin.dll", "Probe_Add", &value), 0);
  ASSERT_EQ(boxes.size(), 1u);
  const std::string path = std::string(PluginFolder().GetString()) + "libNoSuchPlugin.so";
  EXPECT_EQ(boxes[0], "加载模块 " + path + " 失败");
  EXPECT_EQ(path[0], '/');
  EXPECT_EQ(value, 2);
}

TEST_F(Loader, AMissingExportAnswersZeroWithoutAMessage) {
  int value = 2;
  EXPECT_EQ(RunDllProc("MfcProbe.dll", "No_Such_Export", &value), 0);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(value, 2);
}

TEST_F(Loader, OnlyAnAbsolutePathIsOpened) {
  const CString absolute = paths::Join(PluginFolder(), "libMfcProbe.so");
  ASSERT_TRUE(paths::FileExists(absolute));
  HMODULE m = LoadLibrary(absolute);
  ASSERT_NE(m, nullptr);
  EXPECT_NE(GetProcAddress(m, "Probe_Add"), nullptr);
  EXPECT_EQ(GetProcAddress(m, "Probe_Missing"), nullptr);
  EXPECT_TRUE(FreeLibrary(m));
  // Bare names would be looked up along the loader's search path.
  EXPECT_EQ(LoadLibrary("libMfcProbe.so"), nullptr);
  EXPECT_EQ(LoadLibrary("./libMfcProbe.so"), nullptr);
  EXPECT_EQ(LoadLibrary(nullptr), nullptr);
  EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST_F(Loader, WithoutAHostsFolderPluginsComeFromTheProgramFolder) {
  SetPluginFolder("");
  EXPECT_STREQ(PluginFolder().GetString(), paths::ExeFolder().GetString());
  SetPluginFolder("/opt/x");
  EXPECT_STREQ(PluginFolder().GetString(), "/opt/x/");
}

}  // namespace
