// The bridge's helpers as other modules call them, linked in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include "objectarx/host.h"
#include "sheetlink/hooks.h"
#include "sheetlink/messages.h"
#include "sheetlink/module.h"
#include "sheetlink/utility.h"
#include "sheetlink/vracdb.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

using namespace VrShareArxFun;

namespace {

arx::Editor& Ed() { return arx::Host::Get().Ed(); }

class Messages : public ::testing::Test {
 protected:
  void SetUp() override { Ed().Reset(); }
  void TearDown() override { G_bOutDebugCmdMsg = 0; }
};

TEST_F(Messages, StatusesAndTexts) {
  struct Case {
    int status;
    int toLine;
    int result;  // on the command line: the characters printed
    const char* printed;
  } cases[] = {
      {0, 1, 1, ""},
      {VrAcad::eNoModule, 1, 25, "\nError: VrAcad::eNoModule"},
      {VrAcad::eFailRemoveCadHook, 1, 34, "\nError: VrAcad::eFailRemoveCadHook"},
      {static_cast<int>(arx::ErrorStatus::eDuplicateKey), 1, 21, "\nError: eDuplicateKey"},
      {VrAcad::eNoObject, 0, 1, ""},  // to a message box: the button that closed it
  };
  for (const auto& c : cases) {
    Ed().Reset();
    EXPECT_EQ(MessageError(c.status, c.toLine, 0, "Error: "), c.result) << c.status;
    EXPECT_EQ(Ed().Output(), c.printed) << c.status;
  }
  EXPECT_EQ(Ed().Boxes(), std::vector<std::string>{"\nError: VrAcad::eNoObject"});
  EXPECT_EQ(VrAcadErrorStatusText(40008), "eUnknown");  // outside the module's range: the host's text
  EXPECT_EQ(Str_GetModuleVer(), "2k");
}

TEST_F(Messages, TextsArePrintedAsTheyAreAndTracesOnlyWhenSwitchedOn) {
  EXPECT_EQ(MessageInfo(nullptr, 1, 0), 0);
  MessageInfo("100% %s %d", 1, 0);
  EXPECT_EQ(Ed().Output(), "100% %s %d");
  Ed().Reset();
  DebugCmdMsg("\nfound %d", 3);
  EXPECT_EQ(Ed().Output(), "");
  G_bOutDebugCmdMsg = 1;
  DebugCmdMsg("\nfound %d", 3);
  MsgCmdInfo(" and %s", "more");
  EXPECT_EQ(Ed().Output(), "\nfound 3 and more");
}

class TestModule : public CArxModuleRegManage {
 public:
  using CArxModuleRegManage::CArxModuleRegManage;
  int InitModule() override { return m_init; }
  int UnloadModule() override { return 1; }
  int m_init = 1;
};

void Nothing() {}

TEST(Module, InstanceNamesTheFileOnceAndOnlyOnce) {
  TestModule unnamed;
  EXPECT_EQ(unnamed.GetInstance(), nullptr);
  EXPECT_EQ(unnamed.GetModuleName(), "sheetlink_helpers_test");  // the running program
  TestModule m(reinterpret_cast<const void*>(&Nothing));
  EXPECT_EQ(m.GetModuleName(), "sheetlink_helpers_test");
  EXPECT_EQ(m.GetModulePath().back(), '/');
  const std::string path = m.GetModulePath();
  EXPECT_EQ(m.SetInstance(reinterpret_cast<const void*>(&acrxEntryPoint)), 0);
  EXPECT_EQ(m.GetModuleName(), "sheetlink_helpers_test");
  EXPECT_EQ(m.GetModulePath(), path);
  // The bridge's own object names its library.
  EXPECT_EQ(VrArxModules::G_SheetlinkModule.GetModuleName(), "Sheetlink2k_NP");
}

TEST(Module, RegisterAndRemoveCommandGroups) {
  Ed().Reset();
  TestModule none;
  EXPECT_EQ(none.RegCmd(nullptr, "A", "A", Nothing, 0), VrAcad::eNoModule);
  EXPECT_EQ(Ed().Output(), "");

  TestModule m(reinterpret_cast<const void*>(&Nothing));
  EXPECT_EQ(m.RegCmd(nullptr, "A", "A", Nothing, 0), 0);
  EXPECT_EQ(m.RegCmd(nullptr, "A", "A", Nothing, 0), static_cast<int>(arx::ErrorStatus::eDuplicateKey));
  EXPECT_EQ(Ed().Output(), "\nError: eDuplicateKey");
  EXPECT_EQ(m.RegCmd(nullptr, "B", "B", Nothing, 0), 0);
  EXPECT_EQ(m.RegCmd("Extra", "C", "C", Nothing, 0), 0);
  EXPECT_EQ(m.CmdGroups(), (std::vector<std::string>{"sheetlink_helpers_test", "Extra"}));
  EXPECT_EQ(m.RemoveCmd("EXTRA"), 0);  // the host's group names keep their case
  EXPECT_EQ(m.RemoveCmd("Extra"), 1);
  EXPECT_EQ(m.RemoveCmd(nullptr), 1);
  EXPECT_EQ(m.RemoveCmd(nullptr), 0);
  EXPECT_TRUE(arx::Host::Get().Commands().Commands().empty());
}

TEST(Module, ApplicationMessages) {
  TestModule m(reinterpret_cast<const void*>(&Nothing));
  int app = 0;
  EXPECT_EQ(m.AppAcrxEntryPoint(kInitAppMsg, &app), kRetOK);
  EXPECT_EQ(m.AppId(), &app);
  m.m_init = 2;  // only exactly 1 is success
  EXPECT_EQ(m.AppAcrxEntryPoint(kInitAppMsg, &app), kRetError);
  Ed().Reset();
  G_bOutDebugCmdMsg = 1;
  EXPECT_EQ(m.AppAcrxEntryPoint(kUnloadAppMsg, nullptr), kRetOK);
  EXPECT_EQ(m.AppAcrxEntryPoint(16, nullptr), kRetOK);
  G_bOutDebugCmdMsg = 0;
  EXPECT_EQ(Ed().Output(), "\n*** AppMsg(sheetlink_helpers_test) - AcRx::kUnloadAppMsg");
}

// Without the host's button library (not on this search path) the module
// still loads, and the handle the preview asks for is null.
TEST(Module, LoadsWithoutTheHostsLibraries) {
  auto& m = VrArxModules::G_SheetlinkModule;
  EXPECT_EQ(m.InitModule(), 1);
  EXPECT_EQ(m.GetAcadBtnHistance(), nullptr);
  EXPECT_EQ(m.GetAcadResHistance(), nullptr);
  EXPECT_EQ(m.CmdGroups(), (std::vector<std::string>{"Sheetlink2k_NP"}));
  EXPECT_EQ(m.UnloadModule(), 1);
  EXPECT_TRUE(m.CmdGroups().empty());
}

namespace {
VrShareMfcFun::VrHookData Hook(int type, unsigned message, VrShareMfcFun::VrHookFn fn, void* user = nullptr) {
  VrShareMfcFun::VrHookData d;
  d.type = type;
  d.msg.id = message;
  d.fn = fn;
  d.user = user;
  return d;
}
int Add(const VrShareMfcFun::VrHookData& d) { return HookMessage(&d, 0); }
int Count(void* user, const arx::Message*) { return ++*static_cast<int*>(user), 0; }
int Swallow(void* user, const arx::Message*) { return ++*static_cast<int*>(user), 1; }
}  // namespace

// One record per message number: a later record for it takes the earlier one's place whole.
TEST(Hooks, OneRecordPerMessageRoutedToFilterOrWatcher) {
  auto& loop = arx::Host::Get().Loop();
  ASSERT_EQ(HookMessage(nullptr, 1), 0);
  const std::size_t filters = loop.FilterCount();
  int watched = 0, filtered = 0, other = 0;
  ASSERT_EQ(Add(Hook(VrAcad::eWatchWinMs, 521, Count, &watched)), 0);
  ASSERT_EQ(Add(Hook(VrAcad::eFilterWinMsg, 521, Swallow, &filtered)), 0);
  EXPECT_EQ(HookCount(), 1u) << "the filter record replaced the watch record";
  EXPECT_TRUE(HookFilterRegistered());
  EXPECT_TRUE(HookWatchRegistered());
  EXPECT_EQ(loop.FilterCount(), filters + 2);
  EXPECT_TRUE(loop.Dispatch({521, 0, 0})) << "swallowed";
  EXPECT_EQ(filtered, 1);
  EXPECT_EQ(watched, 0) << "the watch record is gone";

  ASSERT_EQ(Add(Hook(VrAcad::eFilterWinMsg, 0x100, Count, &other)), 0);
  EXPECT_FALSE(loop.Dispatch({0x100, 0, 0})) << "a callback returning 0 lets the message through";
  EXPECT_FALSE(loop.Dispatch({0x101, 0, 0}));
  EXPECT_EQ(other, 1);
  EXPECT_EQ(filtered, 1) << "consulted for its own message only";

  ASSERT_EQ(Add(Hook(VrAcad::eWatchWinMs, 0x200, Swallow, &watched)), 0);
  EXPECT_FALSE(loop.Dispatch({0x200, 0, 0})) << "a watcher never swallows";
  EXPECT_EQ(watched, 1);
}

TEST(Hooks, RemovingTheHooksKeepsTheRecordsUnlessCleared) {
  auto& loop = arx::Host::Get().Loop();
  ASSERT_EQ(HookMessage(nullptr, 1), 0);
  const std::size_t filters = loop.FilterCount();
  int n = 0;
  ASSERT_EQ(Add(Hook(VrAcad::eFilterWinMsg, 0x300, Swallow, &n)), 0);
  ASSERT_EQ(Add(Hook(VrAcad::eWatchWinMs, 0x301, Count, &n)), 0);
  EXPECT_EQ(HookMessage(nullptr, 0), 0);
  EXPECT_FALSE(HookFilterRegistered());
  EXPECT_FALSE(HookWatchRegistered());
  EXPECT_EQ(loop.FilterCount(), filters);
  EXPECT_EQ(HookCount(), 2u);
  EXPECT_FALSE(loop.Dispatch({0x300, 0, 0})) << "nothing routes without the filter";
  EXPECT_EQ(n, 0);
  ASSERT_EQ(Add(Hook(VrAcad::eFilterWinMsg, 0x302, Swallow, &n)), 0);
  EXPECT_TRUE(HookFilterRegistered()) << "registered again";
  EXPECT_FALSE(HookWatchRegistered());
  EXPECT_TRUE(loop.Dispatch({0x300, 0, 0})) << "the kept record routes again";

  // A record of another type is kept but never called.
  EXPECT_EQ(Add(Hook(7, 0x303, Swallow, &n)), VrAcad::eWrongHookType);
  EXPECT_EQ(HookCount(), 4u);
  n = 0;
  EXPECT_FALSE(loop.Dispatch({0x303, 0, 0}));
  EXPECT_EQ(n, 0);
  EXPECT_EQ(HookMessage(nullptr, 1), 0);
  EXPECT_EQ(HookCount(), 0u);
  EXPECT_EQ(loop.FilterCount(), filters);
}

TEST(FileIO, RecordsReadBackAsWritten) {
  suite_test::TempDir dir;
  const std::string path = dir.File("rec.txt");
  const std::string longText(600, 'x');
  {
    CVrFileIO io;
    ASSERT_EQ(io.Open(path.c_str(), CVrFileIO::eFileIOWrite), 1);
    int i = 12;
    double d = 2.5;
    std::string s = "ab";
    io.StreamIO(i, ',');
    io.StreamIO(d, '\n');
    io.StreamIO(s, '\n');
    EXPECT_FALSE(std::filesystem::exists(path));  // replaced only when finished
    EXPECT_EQ(io.Close(), 0);
  }
  EXPECT_EQ(suite_test::ReadFile(path), "12,2.500000\nab\n");

  struct Values {
    int i = 0;
    std::int32_t l = 0;
    float f = 0;
    double d = 0;
    std::string withSep, plain, lng;
  };
  const Values out{-7, INT32_MAX, 0.25f, 0.0000004, "a,b;c", "C:\\data\\", longText};
  {
    CVrFileIO io;
    ASSERT_EQ(io.Open(path.c_str(), CVrFileIO::eFileIOWrite), 1);
    Values v = out;
    io.StreamIO(v.i, ',');
    io.StreamIO(v.l, ',', true);
    io.StreamIO(v.f, ',');
    io.StreamIO(v.d, ',');
    io.StreamIO(v.withSep, ',');
    io.StreamIO(v.plain, ',');
    io.StreamIO(v.lng, '\n');
    ASSERT_EQ(io.Close(), 0);
  }
  CVrFileIO io;
  ASSERT_EQ(io.Open(path.c_str(), CVrFileIO::eFileIORead), 1);
  Values in;
  io.StreamIO(in.i, ',');
  io.StreamIO(in.l, ',', true);
  io.StreamIO(in.f, ',');
  io.StreamIO(in.d, ',');
  io.StreamIO(in.withSep, ',');
  io.StreamIO(in.plain, ',');
  EXPECT_EQ(in.i, out.i);
  EXPECT_EQ(in.l, out.l);
  EXPECT_EQ(in.f, out.f);
  EXPECT_EQ(in.d, out.d);  // not cut to six decimals
  EXPECT_EQ(in.withSep, out.withSep);
  EXPECT_EQ(in.plain, out.plain);
  std::string first, rest;
  io.StreamIO(first, '\n');
  io.StreamIO(rest, '\n');
  EXPECT_EQ(first.size(), 500u);  // long fields come in pieces
  EXPECT_EQ(rest.size(), 100u);
}

TEST(FileIO, NumbersKeepSixDecimalsWhereTheyReadBack) {
  suite_test::TempDir dir;
  const std::string path = dir.File("num.txt");
  struct Case {
    bool isFloat;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {true, 0.1f, "0.100000"},  // reads back as the same float
      {true, 1.8f, "1.800000"},
      {true, 0.0000125f, "1.25e-05"},
      {false, 1.8, "1.800000"},
      {false, 0.0000004, "4e-07"},
      {false, 0.1 + 0.2, "0.30000000000000004"},
  };
  for (const Case& c : cases) {
    {
      CVrFileIO io;
      ASSERT_EQ(io.Open(path.c_str(), CVrFileIO::eFileIOWrite), 1);
      if (c.isFloat) {
        float f = static_cast<float>(c.value);
        io.StreamIO(f, '\n');
      } else {
        double d = c.value;
        io.StreamIO(d, '\n');
      }
      ASSERT_EQ(io.Close(), 0);
    }
    EXPECT_EQ(suite_test::ReadFile(path), std::string(c.text) + "\n") << c.value;
    CVrFileIO io;
    ASSERT_EQ(io.Open(path.c_str(), CVrFileIO::eFileIORead), 1);
    if (c.isFloat) {
      float f = 0;
      io.StreamIO(f, '\n');
      EXPECT_EQ(f, static_cast<float>(c.value));
    } else {
      double d = 0;
      io.StreamIO(d, '\n');
      EXPECT_EQ(d, c.value);
    }
  }
}

TEST(FileIO, RefusalsAndPositions) {
  suite_test::TempDir dir;
  const std::string path = dir.File("f.txt");
  suite_test::WriteFile(path, "abcdef,xy,99999999999,\r\n");
  CVrFileIO io;
  EXPECT_EQ(io.Open(dir.File("no/such/file").c_str(), CVrFileIO::eFileIOWrite), 0);
  EXPECT_EQ(io.Open(dir.File("missing").c_str(), CVrFileIO::eFileIORead), 0);
  ASSERT_EQ(io.Open(path.c_str(), CVrFileIO::eFileIORead), 1);
  EXPECT_EQ(io.PopPosition(), 0);
  EXPECT_EQ(io.PushPosition(), 1);
  char small[4] = "old";
  EXPECT_EQ(io.StreamIO(small, sizeof small, ','), 0);  // does not fit: buffer kept
  EXPECT_STREQ(small, "old");
  EXPECT_EQ(io.PopPosition(), 1);
  char big[8];
  EXPECT_EQ(io.StreamIO(big, sizeof big, ','), 1);
  EXPECT_STREQ(big, "abcdef");
  std::string s;
  io.StreamIO(s, ',');
  EXPECT_EQ(s, "xy");
  std::int32_t l = 0;
  io.StreamIO(l, ',', true);
  EXPECT_EQ(l, INT32_MAX);  // out of range: held at the bound
  io.StreamIO(s, '\n');
  EXPECT_EQ(s, "");  // the CR of a text-mode line end is cut
  int none = 5;
  CVrFileIO closed;
  closed.StreamIO(none, ',');
  EXPECT_EQ(none, 5);
}

TEST(Trace, PrefixIsPlainTextAndTheMessageIsFormattedOnce) {
  suite_test::TempDir dir;
  CVrTrace::m_strFileName = dir.File("trace.log");
  CVrTrace::m_bTraceThreadId = false;
  CVrTrace("C:\\src%s\\dir/unit%d.cpp", 12)("value %d%s", 5, "!");
  CVrTrace::m_bTraceFullPath = true;
  CVrTrace("a/%n.cpp", 3)("%s", "x");
  CVrTrace::m_bTraceFullPath = false;
  CVrTrace::m_bTraceThreadId = true;
  CVrTrace("d/e.cpp", 7)("m");
  const std::string log = suite_test::ReadFile(dir.File("trace.log"));
  EXPECT_TRUE(std::regex_match(log, std::regex(R"(unit%d\.cpp\(12\) : value 5!a/%n\.cpp\(3\) : xe\.cpp\(7\) : \[[0-9A-F]+\] m)")))
      << log;
  CVrTrace::m_strFileName = dir.File("no/folder/trace.log");
  CVrTrace("f.cpp", 1)("lost?");  // goes to the error stream instead
  EXPECT_FALSE(std::filesystem::exists(dir.File("no")));
  CVrTrace::m_strFileName.clear();
}

// The release by the main window's title, and which top-level window is the
// host's main one.
TEST(HostWindow, ReleaseTableAndTheTextWindowIsSkipped) {
  struct Case {
    const char* title;
    int release;
  } cases[] = {{"AutoCAD R14 - [Drawing.dwg]", 140}, {"AutoCAD", 140},           {"AutoCAD 2000i - [a.dwg]", 150},
               {"AutoCAD 2002", 150},                {"AutoCAD 2004 - [b]", 160}, {"AutoCAD 2006", 162},
               {"AutoCAD 2008 - [Drawing1.dwg]", 171}, {"AutoCAD 2010", 180},     {"AutoCAD 2013", 190},
               {"AutoCAD 2014", 0},                  {"AutoCAD 2003", 0},         {"Notepad", 0},
               {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(VrShareMfcFun::GetAutoCadRelease(c.title), c.release) << c.title;
  EXPECT_EQ(VrShareMfcFun::GetAutoCadRelease(nullptr), 0);

  using Titles = std::vector<std::string>;
  EXPECT_EQ(VrShareMfcFun::FindAutoCadWindow(Titles{"", "AutoCAD Text Window - a.dwg", "AutoCAD 2008 - [a.dwg]"}), 2);
  EXPECT_EQ(VrShareMfcFun::FindAutoCadWindow(Titles{"AutoCAD 文本窗口 - a.dwg", "Mail", "AutoCAD 2010"}), 2);
  EXPECT_EQ(VrShareMfcFun::FindAutoCadWindow(Titles{"Mail", "AutoCAD Text Window"}), -1);
  EXPECT_EQ(VrShareMfcFun::FindAutoCadWindow(Titles{}), -1);

  // The stand-in host has no top-level windows to search.
  arx::Window w;
  arx::Window* found = &w;
  int release = 99;
  EXPECT_EQ(VrShareMfcFun::GetAutoCadWnd(found, release), 0);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(release, 0);
}

TEST(Strings, RawElementsAreFreedAndTheListKeepsItsRoom) {
  std::vector<void*> list = {::operator new(8), nullptr, ::operator new(16)};
  const std::size_t room = list.capacity();
  VrShareMfcFun::DelReomvePtrArrayObject(list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.capacity(), room);
  VrShareMfcFun::DelReomvePtrArrayObject(list);  // an empty list stays as it is
  EXPECT_TRUE(list.empty());
}

TEST(Strings, IsNumString) {
  struct Case {
    const char* text;
    int base;
    int result;
  } cases[] = {
      {"-12.5", 10, 1}, {"1.2.3", 10, 0}, {"+", 10, 1},  {"1-2", 10, 0}, {"ff", 16, 1},
      {"fg", 16, 0},    {"102", 2, 0},    {"101", 2, 1}, {"12", 3, 0},   {nullptr, 10, 0},
      {"", 10, 0},      {"-FF", 16, 1},   {"+7.5", 8, 1}, {"1.1", 2, 1}, {"1.f.", 16, 0},
      {"--1", 10, 0},   {"8", 8, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VrShareMfcFun::Str_IsNumString(c.text, c.base), c.result) << (c.text ? c.text : "null") << " " << c.base;
}

}  // namespace

namespace {

// Copies and erasures report what really happened.
TEST(Database, CloneAndEraseStatuses) {
  arx::Host::Get().NewDocument();
  Ed().Reset();
  arx::Database file;
  file.AddRecord("LAYER", {"PLAN", {{"color", "3"}}});
  arx::Entity e;
  e.layer = "PLAN";
  const arx::ObjectId a = file.Append(e);
  const arx::ObjectId b = file.Append(e);
  arx::Host::Get().Current().Db().AddRecord("LAYER", {"PLAN", {{"color", "1"}}});
  CVrAcDb from(&file), to;
  std::vector<arx::ObjectId> copies;
  ASSERT_EQ(from.WBlockCloneObjectsToDb(to, {}, copies), 0);
  EXPECT_EQ(copies.size(), 2u);
  EXPECT_EQ(to.Db().FindRecord("LAYER", "PLAN")->values.at("color"), "1");  // the drawing's definition stays

  file.Erase(b);
  std::vector<arx::ObjectId> more;
  EXPECT_EQ(from.WBlockCloneObjectsToDb(to, {a, b}, more), static_cast<int>(arx::ErrorStatus::eWasErased));
  EXPECT_TRUE(more.empty());
  EXPECT_EQ(to.Db().SpaceIds(), copies) << "a refused copy copies nothing";

  // An id erased already is passed over: the live one goes and its
  // erasure is the result, with nothing to tell.
  const arx::ObjectId gone = copies[1];
  ASSERT_EQ(to.EraseObjects({gone}), 0);
  Ed().Reset();
  EXPECT_EQ(to.EraseObjects({gone, copies[0]}), 0);
  EXPECT_EQ(Ed().Output(), "");
  EXPECT_EQ(to.Db().Open(copies[0]), nullptr);
  // The mode a document has already changes nothing; no document is 330.
  arx::LockMode before = arx::LockMode::Write;
  EXPECT_EQ(to.LockAcDbDoc(arx::LockMode::NotLocked, &before), 0);
  EXPECT_EQ(before, arx::LockMode::NotLocked);
  ASSERT_EQ(to.LockAcDbDoc(arx::LockMode::Write, &before), 0);
  EXPECT_EQ(to.LockAcDbDoc(arx::LockMode::Write, &before), 0);
  EXPECT_EQ(before, arx::LockMode::Write);
  EXPECT_EQ(arx::Host::Get().Current().LockCount(), 1);
  EXPECT_EQ(to.LockAcDbDoc(arx::LockMode::NotLocked), 0);
  EXPECT_EQ(arx::Host::Get().Current().Mode(), arx::LockMode::NotLocked);
  Ed().Reset();
  EXPECT_EQ(from.LockAcDbDoc(arx::LockMode::Write), 330);
  // The helper names the file of the document that shows its drawing.
  arx::Document* doc = nullptr;
  ASSERT_EQ(to.GetAcDbDoc(doc), 0);
  EXPECT_EQ(&doc->Db(), &to.Db());
  std::string folder = "x", title = "x", ext = "x";
  ASSERT_EQ(to.GetAcDbFileName(&folder, &title, &ext), 0);
  EXPECT_EQ(folder + title + ext, doc->FileName());
  Ed().Reset();
  EXPECT_EQ(from.GetAcDbDoc(doc), 330);
  EXPECT_EQ(doc, nullptr);
  EXPECT_EQ(from.GetAcDbFileName(nullptr, &title, nullptr), 330);
  EXPECT_EQ(Ed().Output(), "\nError: eUnknown") << "told once, in the host's words for 330";
  EXPECT_EQ(Ed().Output(), "\nError: " + VrShareArxFun::VrAcadErrorStatusText(330));
}

// A drawing read from a file knows that file though no document shows it;
// one made in memory and never read still has no name to give.
TEST(DrawingFiles, ADrawingReadFromAFileNamesThatFile) {
  suite_test::TempDir dir;
  const std::string path = dir.File("pile.plan.dxf");
  ASSERT_EQ(arx::SaveAs(arx::Database(), path), arx::ErrorStatus::eOk);
  std::unique_ptr<arx::Database> read;
  ASSERT_EQ(CVrAcDb::ReadFileToNewDb(path.c_str(), read), 0);
  CVrAcDb acdb(read.get());
  arx::Document* doc = nullptr;
  EXPECT_EQ(acdb.GetAcDbDoc(doc), 330);
  std::string folder = "x", title = "x", ext = "x";
  Ed().Reset();
  ASSERT_EQ(acdb.GetAcDbFileName(&folder, &title, &ext), 0);
  EXPECT_EQ(folder, dir.File(""));
  EXPECT_EQ(title, "pile.plan");
  EXPECT_EQ(ext, ".dxf");
  EXPECT_EQ(Ed().Output(), "");
  arx::Database fresh;
  EXPECT_EQ(CVrAcDb(&fresh).GetAcDbFileName(nullptr, &title, nullptr), 330);
}

TEST(SymbolRecords, DimStylesLinetypesAndNewRecords) {
  arx::Database db;
  CVrAcDb acdb(&db);
  arx::ObjectId id = 99;
  EXPECT_EQ(acdb.DimStyle("ISO", &id, 0), static_cast<int>(arx::ErrorStatus::eKeyNotFound));
  EXPECT_EQ(id, 0u);
  ASSERT_EQ(acdb.DimStyle("ISO", &id, 1), 0);
  EXPECT_EQ(id, db.RecordId("DIMSTYLE", "ISO"));

  // A refused record is the caller's to judge; only a table that cannot be
  // had is told on the command line.
  Ed().Reset();
  EXPECT_EQ(acdb.AddRecToSymbolTab("APPID", {"VRPOLE", {}}), 0);
  EXPECT_EQ(acdb.AddRecToSymbolTab("APPID", {"vrpole", {}}), static_cast<int>(arx::ErrorStatus::eDuplicateKey));
  EXPECT_EQ(acdb.AddRecToSymbolTab("APPID", {"", {}}), static_cast<int>(arx::ErrorStatus::eInvalidInput));
  EXPECT_EQ(Ed().Output(), "");
  EXPECT_EQ(acdb.AddRecToSymbolTab("GROUPS", {"X", {}}), static_cast<int>(arx::ErrorStatus::eInvalidInput));
  EXPECT_EQ(Ed().Output(), "\nError: eInvalidInput");

  std::vector<std::string> names = {"stale"};
  ASSERT_EQ(acdb.GetRecsName("APPID", names), 0);
  EXPECT_EQ(names, acdb.GetRecsName("APPID"));
  EXPECT_NE(std::find(names.begin(), names.end(), "VRPOLE"), names.end());
  Ed().Reset();
  EXPECT_EQ(acdb.GetRecsName("GROUPS", names), static_cast<int>(arx::ErrorStatus::eInvalidInput));
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(Ed().Output(), "\nError: eInvalidInput\nError: eInvalidInput") << "the iterator tells it, and the names";

  suite_test::TempDir dir;
  const std::string lin = dir.File("lines.lin");
  {
    std::ofstream f(lin);
    f << ";; site linetypes\r\n*CENTERX,Centre ____ _ ____\r\nA,1.25,-.25,.25,-.25\r\n*HIDDENX,Hidden __ __\r\nA,.25,-.125\r\n";
  }
  EXPECT_EQ(acdb.LineType("hiddenx", lin.c_str()), 0);
  ASSERT_TRUE(db.FindRecord("LTYPE", "HIDDENX"));
  EXPECT_EQ(db.FindRecord("LTYPE", "HIDDENX")->values.at("pattern"), "A,.25,-.125");
  EXPECT_EQ(db.FindRecord("LTYPE", "HIDDENX")->values.at("description"), "Hidden __ __");
  EXPECT_EQ(acdb.LineType("HIDDENX", lin.c_str()), static_cast<int>(arx::ErrorStatus::eDuplicateKey));
  EXPECT_EQ(acdb.LineType("DOTX", lin.c_str()), static_cast<int>(arx::ErrorStatus::eKeyNotFound));
  EXPECT_EQ(acdb.LineType("CENTERX", dir.File("none.lin").c_str()), static_cast<int>(arx::ErrorStatus::eFileNotFound));
  EXPECT_FALSE(db.FindRecord("LTYPE", "CENTERX"));

  EXPECT_EQ(acdb.SetAcDbMod(5), 0);
  EXPECT_EQ(acdb.SetAcDbMod(0), 5);
}

TEST(SymbolRecords, PropertiesOfOneEntityOrMany) {
  arx::Database db;
  CVrAcDb acdb(&db);
  const arx::ObjectId a = db.Append(arx::Entity{}), b = db.Append(arx::Entity{});
  const int red = 1;
  EXPECT_EQ(acdb.SetEntityProperty(nullptr, &red, nullptr, nullptr), static_cast<int>(arx::ErrorStatus::eNullObjectId));
  // One entity: a missing layer is not made and the entity stays where it is.
  ASSERT_EQ(acdb.SetEntityProperty(db.Open(a), &red, "WALL", "DASHED"), 0);
  EXPECT_EQ(db.Open(a)->color, 1);
  EXPECT_EQ(db.Open(a)->layer, "0");
  EXPECT_EQ(db.Open(a)->linetype, "BYLAYER");
  EXPECT_FALSE(db.FindRecord("LAYER", "WALL"));
  // Many: missing records are made and every entity that opens moves.
  db.Erase(b);
  EXPECT_EQ(acdb.SetEntitysProperty({a, b, 12345}, nullptr, "WALL", "DASHED"), 0);
  EXPECT_EQ(db.Open(a)->layer, "WALL");
  EXPECT_EQ(db.Open(a)->linetype, "DASHED");
  EXPECT_EQ(db.Open(a)->color, 1) << "no colour given, none changed";
  EXPECT_TRUE(db.FindRecord("LTYPE", "DASHED"));
}

TEST(SymbolRecords, GroupsKeepTheirMembers) {
  arx::Database db;
  CVrAcDb acdb(&db);
  const arx::ObjectId a = db.Append(arx::Entity{}), b = db.Append(arx::Entity{});
  arx::ObjectId gid = 99;
  EXPECT_EQ(acdb.Group("PILES", {}, &gid), 40000);
  EXPECT_EQ(gid, 0u);
  EXPECT_TRUE(db.GroupNames().empty());
  ASSERT_EQ(acdb.Group("PILES", {a, 0, b}, &gid), 0);
  EXPECT_NE(gid, 0u);
  EXPECT_EQ(acdb.Group("piles", {a}, nullptr), static_cast<int>(arx::ErrorStatus::eDuplicateKey));
  ASSERT_EQ(acdb.Group(nullptr, {a}, nullptr), 0);
  ASSERT_EQ(acdb.Group(nullptr, {b}, nullptr), 0);
  EXPECT_EQ(db.GroupNames().size(), 3u) << "anonymous groups do not collide";

  std::vector<arx::ObjectId> ids = {7};
  arx::ObjectId found = 0;
  ASSERT_EQ(acdb.GetGroupObjectIds("PILES", ids, &found), 0);
  EXPECT_EQ(ids, (std::vector<arx::ObjectId>{a, b}));
  EXPECT_EQ(found, gid);
  EXPECT_EQ(acdb.GetGroupObjectIds("NONE", ids, &found), static_cast<int>(arx::ErrorStatus::eKeyNotFound));
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(found, 0u);
}

TEST(DrawingFiles, GroupsAreErasedWithTheirEntities) {
  arx::Database db;
  CVrAcDb acdb(&db);
  const arx::ObjectId a = db.Append(arx::Entity{}), b = db.Append(arx::Entity{}), c = db.Append(arx::Entity{});
  arx::ObjectId piles = 0, caps = 0;
  ASSERT_EQ(acdb.Group("PILES", {a, b}, &piles), 0);
  ASSERT_EQ(acdb.Group("CAPS", {b, c}, &caps), 0);
  std::vector<arx::ObjectId> groups = {42};
  ASSERT_EQ(acdb.GetObjectGroupIds(b, groups), 0);
  EXPECT_EQ(groups, (std::vector<arx::ObjectId>{piles, caps}));
  ASSERT_EQ(acdb.GetObjectGroupIds(c, groups), 0);
  EXPECT_EQ(groups, (std::vector<arx::ObjectId>{caps}));

  EXPECT_EQ(acdb.EraseAllObjectsInGroup(a, 1), static_cast<int>(arx::ErrorStatus::eWrongObjectType));
  EXPECT_EQ(acdb.EraseAllObjectsInGroup(12345, 1), static_cast<int>(arx::ErrorStatus::eKeyNotFound));
  // Any value but 1 keeps the group.
  ASSERT_EQ(acdb.EraseAllObjectsInGroup(piles, 2), 0);
  EXPECT_EQ(db.Open(a), nullptr);
  EXPECT_EQ(db.Open(b), nullptr);
  EXPECT_NE(db.GroupId("PILES"), 0u);
  EXPECT_EQ(acdb.GetObjectGroupIds(a, groups), static_cast<int>(arx::ErrorStatus::eWasErased));
  EXPECT_TRUE(groups.empty());
  // A member erased already is passed over; with 1 the group goes with
  // its last live member.
  EXPECT_EQ(acdb.EraseAllObjectsInGroup(caps, 1), 0);
  EXPECT_EQ(db.GroupId("CAPS"), 0u);
  EXPECT_EQ(db.Open(c), nullptr);
  const arx::ObjectId d = db.Append(arx::Entity{});
  ASSERT_EQ(acdb.Group("LAST", {d}, &caps), 0);
  ASSERT_EQ(acdb.EraseAllObjectsInGroup(caps, 1), 0);
  EXPECT_EQ(db.GroupId("LAST"), 0u);
  EXPECT_EQ(db.Open(d), nullptr);
}

TEST(DrawingFiles, ClonesCarryRecordsAndBlocks) {
  arx::Database src;
  CVrAcDb acdb(&src);
  src.AddRecord("LAYER", {"PILE", {{"color", "3"}}});
  arx::Entity inner;
  inner.layer = "PILE";
  src.AppendToBlock("INNER", inner);
  arx::Entity nested;
  nested.kind = arx::EntityKind::BlockRef;
  nested.block = "INNER";
  src.AppendToBlock("OUTER", nested);
  arx::Entity ref = nested;
  ref.block = "OUTER";
  ref.p0 = {5, 5, 0};
  const arx::ObjectId r = src.Append(ref);
  arx::Entity line;
  line.layer = "PILE";
  const arx::ObjectId l = src.Append(line);

  std::unique_ptr<arx::Database> copy;
  ASSERT_EQ(acdb.CloneObjectsToNewDb(copy, {r}), 0);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->SpaceIds().size(), 1u);
  ASSERT_TRUE(copy->FindBlock("INNER"));
  EXPECT_EQ(copy->FindBlock("INNER")->size(), 1u) << "a nested block comes with its entities";
  src.Erase(l);
  EXPECT_NE(acdb.CloneObjectsToNewDb(copy, {r, l}), 0);
  EXPECT_FALSE(copy);

  arx::Database dest;
  dest.AddRecord("LAYER", {"PILE", {{"color", "1"}}});
  std::vector<arx::ObjectId> out = {7};
  EXPECT_EQ(acdb.CloneObjectsToDb(nullptr, {r}, nullptr, &out), 124);
  EXPECT_TRUE(out.empty());
  ASSERT_EQ(acdb.CloneObjectsToDb(&dest, {r}, "PLAN", &out), 0);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], dest.RecordId("BLOCK_RECORD", "PLAN"));
  EXPECT_TRUE(dest.SpaceIds().empty());
  ASSERT_EQ(dest.FindBlock("PLAN")->size(), 1u);
  EXPECT_EQ(dest.Open(dest.FindBlock("PLAN")->front())->p0, (arx::Point3{5, 5, 0}));
  EXPECT_EQ(dest.FindBlock("OUTER")->size(), 1u);
  EXPECT_EQ(dest.FindRecord("LAYER", "PILE")->values.at("color"), "1") << "the destination keeps its records";
  EXPECT_EQ(acdb.CloneObjectsToDb(&dest, {r}, "plan", &out), static_cast<int>(arx::ErrorStatus::eDuplicateKey));
  EXPECT_EQ(out, (std::vector<arx::ObjectId>{0}));
  ASSERT_EQ(acdb.CloneObjectsToDb(&dest, {r}, nullptr, &out), 0);
  EXPECT_TRUE(out.empty());
  ASSERT_EQ(dest.SpaceIds().size(), 1u);
  EXPECT_EQ(dest.Open(dest.SpaceIds()[0])->block, "OUTER");
  EXPECT_EQ(src.SpaceIds().size(), 1u) << "the source stays as it was";
}

TEST(SymbolRecords, PurgeKeepsOnlyWhatNothingUses) {
  arx::Database db;
  CVrAcDb acdb(&db);
  db.AddRecord("LTYPE", {"DASHED", {}});
  db.AddRecord("LTYPE", {"DOTTED", {}});
  db.AddRecord("LAYER", {"AXIS", {{"ltype", "DASHED"}}});
  db.AddRecord("LAYER", {"SPARE", {}});
  db.AddRecord("LAYER", {"INBLOCK", {}});
  db.AddRecord("STYLE", {"HZ", {}});
  arx::Entity inner;
  inner.layer = "INBLOCK";
  db.AppendToBlock("USED", inner);
  db.Block("UNUSED");
  arx::Entity ref;
  ref.kind = arx::EntityKind::BlockRef;
  ref.block = "USED";
  ref.layer = "AXIS";
  const arx::ObjectId r = db.Append(ref);
  auto id = [&](const char* t, const char* n) { return db.RecordId(t, n); };
  std::vector<arx::ObjectId> ids = {id("LAYER", "AXIS"),  id("LAYER", "SPARE"),        id("LAYER", "INBLOCK"),
                                    id("LAYER", "0"),     id("LTYPE", "DASHED"),       id("LTYPE", "DOTTED"),
                                    id("STYLE", "HZ"),    id("STYLE", "STANDARD"),     id("BLOCK_RECORD", "USED"),
                                    id("BLOCK_RECORD", "UNUSED"), r};
  ASSERT_EQ(acdb.PurgeObjects(&ids), 0);
  EXPECT_EQ(ids, (std::vector<arx::ObjectId>{id("LAYER", "SPARE"), id("LTYPE", "DOTTED"), id("STYLE", "HZ"),
                                             id("BLOCK_RECORD", "UNUSED"), r}));
  EXPECT_TRUE(db.FindRecord("LAYER", "SPARE")) << "nothing is erased";
  // Without a list the free ones are erased.
  ASSERT_EQ(acdb.PurgeObjects(nullptr), 0);
  EXPECT_FALSE(db.FindRecord("LAYER", "SPARE"));
  EXPECT_TRUE(db.FindRecord("LAYER", "AXIS"));
}

}  // namespace

// Copy data carries the text and its terminator: 4 characters are 5 bytes,
// or 10 as UTF-16; a Chinese text is one wide character per character.
TEST(CopyData, ByteCountsAndWideTexts) {
  arx::Window wnd;
  EXPECT_EQ(VrShareMfcFun::SendStrCopyDataToWnd(&wnd, "ABCD", 0), 1);
  EXPECT_EQ(VrShareMfcFun::SendStrCopyDataToWnd(&wnd, "ABCD", 1), 1);
  EXPECT_EQ(VrShareMfcFun::SendStrCopyDataToWnd(nullptr, "ABCD", 1), 0);
  ASSERT_EQ(wnd.received.size(), 2u);
  EXPECT_EQ(wnd.received[0].data, 1u);
  EXPECT_EQ(wnd.received[0].bytes, (std::vector<unsigned char>{'A', 'B', 'C', 'D', 0}));
  EXPECT_EQ(wnd.received[1].bytes, (std::vector<unsigned char>{'A', 0, 'B', 0, 'C', 0, 'D', 0, 0, 0}));
  struct Case {
    const char* text;
    std::u16string wide;
    const char* back;
  } cases[] = {
      {"坝基A", u"坝基A", "坝基A"},
      {"", u"", ""},
      {"a\xff" "b", u"a\uFFFDb", "a\xEF\xBF\xBD" "b"},  // a stray byte costs one character, not the text
      {"\xE5\x9D", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // a sequence cut short
      {"\xF0\x9F\x98\x80", u"\U0001F600", "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    unsigned short* w = nullptr;
    const int n = VrShareMfcFun::Str_MultiByteToWideChar(c.text, w);
    ASSERT_NE(w, nullptr) << c.text;
    EXPECT_EQ(n, static_cast<int>(c.wide.size())) << c.text;
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(w), n), c.wide) << c.text;
    EXPECT_EQ(w[n], 0) << "terminated";
    char* back = nullptr;
    EXPECT_EQ(VrShareMfcFun::Str_WideCharToMultiByte(w, back), static_cast<int>(std::strlen(c.back)));
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back, c.back);
    delete[] w;
    delete[] back;
  }
  const unsigned short lone[] = {'x', 0xD800, 0};
  char* back = nullptr;
  EXPECT_EQ(VrShareMfcFun::Str_WideCharToMultiByte(lone, back), 4);
  EXPECT_STREQ(back, "x\xEF\xBF\xBD");
  delete[] back;
  unsigned short* none = nullptr;
  EXPECT_EQ(VrShareMfcFun::Str_MultiByteToWideChar(nullptr, none), 0);
  EXPECT_EQ(none, nullptr) << "no buffer";
  EXPECT_EQ(VrShareMfcFun::Str_Format("%d%%-%s", 5, "x"), "5%-x");
}

// DXF formats write; the host's own format writes nothing and says so; the
// template format writes nothing and answers success, as the helper's callers
// expect of it.
TEST(DrawingFiles, SaveFormatsAndReadingBack) {
  suite_test::TempDir dir;
  arx::Database db;
  arx::Entity e;
  e.p1 = {3, 4, 0};
  db.Append(e);
  CVrAcDb acdb(&db);
  struct Case {
    int format;
    arx::ErrorStatus status;
    bool written;
  } cases[] = {
      {1, arx::ErrorStatus::eOk, true},          {5, arx::ErrorStatus::eOk, true},
      {9, arx::ErrorStatus::eOk, true},          {13, arx::ErrorStatus::eOk, true},
      {4, arx::ErrorStatus::eNotApplicable, false}, {12, arx::ErrorStatus::eNotApplicable, false},
      {14, arx::ErrorStatus::eOk, false}, {2, arx::ErrorStatus::eNotApplicable, false},
  };
  for (const auto& c : cases) {
    const std::string path = dir.File("f" + std::to_string(c.format) + ".dxf");
    EXPECT_EQ(acdb.SaveAcDbToFile(path.c_str(), c.format, 8), static_cast<int>(c.status)) << c.format;
    EXPECT_EQ(std::filesystem::exists(path), c.written) << c.format;
  }
  std::unique_ptr<arx::Database> back = std::make_unique<arx::Database>();
  arx::Database* before = back.get();
  EXPECT_EQ(CVrAcDb::ReadFileToNewDb(dir.File("missing.dxf").c_str(), back), 72);
  EXPECT_EQ(back.get(), before) << "left as it was";
  ASSERT_EQ(CVrAcDb::ReadFileToNewDb(dir.File("f1.DXF").c_str(), back), 72) << "names are exact on this system";
  ASSERT_EQ(CVrAcDb::ReadFileToNewDb(dir.File("f1.dxf").c_str(), back), 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Open(back->SpaceIds().at(0))->p1, (arx::Point3{3, 4, 0}));
  suite_test::WriteFile(dir.File("bad.dxf"), "junk\n");
  EXPECT_EQ(CVrAcDb::ReadFileToNewDb(dir.File("bad.dxf").c_str(), back), static_cast<int>(arx::ErrorStatus::eBadDxfFile));
  EXPECT_EQ(back, nullptr);

  // The caller's decimal places are the file's.
  arx::Entity fine;
  fine.p0 = {3.14159265, -0.0004, 0};
  fine.p1 = {2.5, 1, 0};
  arx::Database exact;
  exact.Append(fine);
  CVrAcDb writer(&exact);
  const std::string two = dir.File("two.dxf");
  ASSERT_EQ(writer.SaveAcDbToFile(two.c_str(), 13, 2), 0);
  ASSERT_EQ(CVrAcDb::ReadFileToNewDb(two.c_str(), back), 0);
  EXPECT_EQ(back->Open(back->SpaceIds().at(0))->p0, (arx::Point3{3.14, 0, 0}));
  EXPECT_EQ(back->Open(back->SpaceIds().at(0))->p1, (arx::Point3{2.5, 1, 0}));
  EXPECT_EQ(writer.SaveAcDbToFile(dir.File("wide.dxf").c_str(), 1, 17), static_cast<int>(arx::ErrorStatus::eInvalidInput));
  EXPECT_FALSE(std::filesystem::exists(dir.File("wide.dxf")));
}

TEST(DrawingFiles, ErasingOneObjectAndABlocksEntities) {
  arx::Database db;
  CVrAcDb acdb(&db);
  const arx::ObjectId id = db.Append(arx::Entity{});
  EXPECT_EQ(acdb.EraseObject(id, 1), 0);
  EXPECT_EQ(db.Open(id), nullptr);
  EXPECT_EQ(acdb.EraseObject(id, 1), 0) << "nothing left to erase";
  db.AppendToBlock("MARK", arx::Entity{});
  EXPECT_EQ(acdb.EraseAllEntInBlock("MARK", 0, 0), 0);
  EXPECT_TRUE(db.FindBlock("MARK")->empty());
  EXPECT_EQ(acdb.EraseAllEntInBlock("NEW", 0, 0), static_cast<int>(arx::ErrorStatus::eKeyNotFound));
  EXPECT_EQ(acdb.EraseAllEntInBlock("NEW", 0, 1), 0);
  EXPECT_TRUE(db.FindRecord("BLOCK_RECORD", "NEW"));
  db.Append(arx::Entity{});
  EXPECT_EQ(acdb.EraseAllEntInBlock(nullptr, 0, 0), 0);
  EXPECT_TRUE(db.SpaceIds().empty());
}

// A shape-font style keeps both font files; a TrueType style takes the
// simplified-Chinese character set and has no big font, whatever was given.
// The font files survive the drawing file.
TEST(SymbolRecords, TextStylesAreShapeOrTrueType) {
  struct Case {
    const char* name;
    const char* font;
    const char* bigFont;
    int shapeFont;
    const char* keptBigFont;
    const char* charset;  // null: none set
  } cases[] = {
      {"SHX", "txt.shx", "hztxt.shx", 1, "hztxt.shx", nullptr},
      {"SHXNOBIG", "txt.shx", nullptr, 1, "", nullptr},
      {"TTF", "simsun", "hztxt.shx", 0, "", "134"},
  };
  arx::Database db;
  CVrAcDb acdb(&db);
  for (const Case& c : cases) {
    arx::ObjectId id = 0;
    ASSERT_EQ(acdb.TextStyle(c.name, c.font, c.bigFont, 2.5, 0.7, c.shapeFont, &id, 1), 0) << c.name;
    EXPECT_EQ(id, db.RecordId("STYLE", c.name)) << c.name;
    const auto& v = db.FindRecord("STYLE", c.name)->values;
    EXPECT_EQ(v.at("font"), c.font) << c.name;
    EXPECT_EQ(v.at("bigFont"), c.keptBigFont) << c.name;
    EXPECT_EQ(v.count("charset") ? v.at("charset") : std::string("none"), c.charset ? c.charset : "none") << c.name;
  }
  EXPECT_EQ(acdb.TextStyle("NEW", "txt.shx", nullptr, 1, 1, 1, nullptr, 0), static_cast<int>(arx::ErrorStatus::eKeyNotFound));

  suite_test::TempDir dir;
  ASSERT_EQ(db.DxfOut(dir.File("s.dxf")), arx::ErrorStatus::eOk);
  arx::Database back;
  ASSERT_EQ(back.DxfIn(dir.File("s.dxf")), arx::ErrorStatus::eOk);
  EXPECT_EQ(back.FindRecord("STYLE", "SHX")->values.at("bigFont"), "hztxt.shx");
  EXPECT_EQ(back.FindRecord("STYLE", "TTF")->values.at("font"), "simsun");
  const auto audit = suite_test::AuditDxf(dir.File("s.dxf"));
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }
}

TEST(SymbolRecords, LayersStylesRenamingAndErasing) {
  arx::Database db;
  CVrAcDb acdb(&db);
  db.AddRecord("LTYPE", {"DASHED", {}});
  arx::ObjectId id = 99;
  EXPECT_EQ(acdb.Layer("AXES", 1, "dashed", &id, 0, 1), static_cast<int>(arx::ErrorStatus::eKeyNotFound));
  EXPECT_EQ(id, 0);
  ASSERT_EQ(acdb.Layer("AXES", 1, "dashed", &id, 1, 0), 0);
  EXPECT_EQ(id, db.RecordId("LAYER", "AXES"));
  EXPECT_EQ(db.FindRecord("LAYER", "AXES")->values.at("ltype"), "DASHED");
  ASSERT_EQ(acdb.Layer("AXES", 5, "NONE", &id, 1, 0), 0);
  EXPECT_EQ(db.FindRecord("LAYER", "AXES")->values.at("color"), "1") << "an existing layer keeps its colour";
  ASSERT_EQ(acdb.Layer("AXES", 5, "NONE", nullptr, 1, 1), 0);
  EXPECT_EQ(db.FindRecord("LAYER", "AXES")->values.at("color"), "5");
  EXPECT_EQ(db.FindRecord("LAYER", "AXES")->values.at("ltype"), "CONTINUOUS");
  ASSERT_EQ(acdb.TextStyle("HZ", "simsun", nullptr, 3.5, 0.8, 0, &id, 1), 0);
  EXPECT_EQ(id, db.RecordId("STYLE", "HZ"));
  EXPECT_EQ(std::stod(db.FindRecord("STYLE", "HZ")->values.at("height")), 3.5);
  EXPECT_EQ(acdb.RenameSymbolTableRec("LAYER", "AXES", "0"), static_cast<int>(arx::ErrorStatus::eDuplicateKey));
  EXPECT_EQ(acdb.RenameSymbolTableRec("LAYER", "AXES", "CENTRE"), 0);
  EXPECT_TRUE(db.FindRecord("LAYER", "CENTRE"));
  EXPECT_EQ(acdb.RenameSymbolTableRec("LAYER", "AXES", "X"), static_cast<int>(arx::ErrorStatus::eKeyNotFound));
  const arx::ObjectId style = db.RecordId("STYLE", "HZ");
  EXPECT_EQ(acdb.EraseRecWithEntyName("STYLE", "hz"), 0);
  EXPECT_FALSE(db.FindRecord("STYLE", "HZ"));
  EXPECT_FALSE(db.IsRecord(style)) << "its id goes with it";
  EXPECT_EQ(acdb.EraseRecWithEntyName("STYLE", "HZ"), static_cast<int>(arx::ErrorStatus::eKeyNotFound));
}
