// The bridge as the host meets it: a module file loaded by name, answering
// application messages and running its commands on scripted input.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "drawkit3d/dxf.h"
#include "drawkit3d/dxf_entity.h"
#include "objectarx/host.h"
#include "sheetlink/hooks.h"
#include "suite/test_support.h"

namespace {

using EntryFn = int (*)(int, void*);
using VrHookFn = int (*)(const VrShareMfcFun::VrHookData*, int);

class Bridge : public ::testing::Test {
 protected:
  void SetUp() override {
    m_lib = dlopen(SHEETLINK_MODULE_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_lib, nullptr) << dlerror();
    m_entry = reinterpret_cast<EntryFn>(dlsym(m_lib, "acrxEntryPoint"));
    ASSERT_NE(m_entry, nullptr);
    arx::Host::Get().NewDocument();
    arx::Host::Get().Ed().Reset();
    ASSERT_EQ(m_entry(1, &m_appId), 0);
  }
  void TearDown() override {
    if (m_entry) m_entry(2, nullptr);
    if (m_lib) dlclose(m_lib);
  }

  static std::vector<arx::Command> Commands() { return arx::Host::Get().Commands().Commands(); }
  static arx::Database& Db() { return arx::Host::Get().Current().Db(); }
  static void Run(std::vector<arx::ScriptItem> script) {
    arx::Host::Get().Ed().Script(std::move(script));
    ASSERT_TRUE(arx::Host::Get().Commands().Run("VrInFile"));
  }
  // A drawing made by the drawing library: a line from the origin and a circle.
  std::string DrawingFile(const std::string& name) {
    DXF d;
    d.New_MemDxf();
    d.Add_Layer("PLAN", 3);
    auto* ln = new DxfLine;
    ln->m_strLayer = "PLAN";
    ln->m_fX2 = 4;
    ln->m_fY2 = 3;
    d.AppendEntity(ln);
    auto* ci = new DxfCircle;
    ci->m_fCX = 2;
    ci->m_fR = 1;
    d.AppendEntity(ci);
    d.Close();
    const std::string path = m_dir.File(name);
    EXPECT_EQ(d.Write_MemDxf_To_File(path.c_str()), 1);
    return path;
  }
  // The drawing before a command, as (kind, first point) in drawing order.
  static std::vector<std::pair<int, arx::Point3>> Snapshot() {
    std::vector<std::pair<int, arx::Point3>> s;
    for (auto id : Db().SpaceIds()) s.emplace_back(static_cast<int>(Db().Open(id)->kind), Db().Open(id)->p0);
    return s;
  }
  static void AddExisting() {
    arx::Entity e;
    e.kind = arx::EntityKind::Point;
    e.p0 = {-5, -5, 0};
    Db().Append(e);
  }

  void* m_lib = nullptr;
  EntryFn m_entry = nullptr;
  int m_appId = 0;
  suite_test::TempDir m_dir{"sheetlink"};
};

TEST_F(Bridge, LoadRegistersExactlyTheTwoCommandsAndUnloadRemovesThemAndTheHooks) {
  auto cmds = Commands();
  ASSERT_EQ(cmds.size(), 2u);
  std::sort(cmds.begin(), cmds.end(), [](auto& a, auto& b) { return a.globalName < b.globalName; });
  EXPECT_EQ(cmds[0].globalName, "SheetlinkTest");
  EXPECT_EQ(cmds[0].localName, "SheetlinkTest");
  EXPECT_EQ(cmds[0].flags, 0);
  EXPECT_EQ(cmds[1].globalName, "VrInFile");
  EXPECT_EQ(cmds[1].flags, 1);  // transparent
  for (const auto& c : cmds) EXPECT_EQ(c.group, "Sheetlink2k_NP");

  // A second load message finds both names taken: each is reported, the load still succeeds.
  EXPECT_EQ(m_entry(1, &m_appId), 0);
  EXPECT_EQ(Commands().size(), 2u);
  EXPECT_NE(arx::Host::Get().Ed().Output().find("\nError: eDuplicateKey"), std::string::npos);

  auto hook = reinterpret_cast<VrHookFn>(dlsym(m_lib, "VrHookMessage"));
  ASSERT_NE(hook, nullptr);
  VrShareMfcFun::VrHookData record;
  record.msg.id = 0x200;
  record.fn = +[](void*, const arx::Message*) { return 0; };
  ASSERT_EQ(hook(&record, 0), 0);
  const std::size_t filtersBefore = arx::Host::Get().Loop().FilterCount();
  EXPECT_GE(filtersBefore, 1u);

  EXPECT_EQ(m_entry(2, nullptr), 0);
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(arx::Host::Get().Loop().FilterCount(), filtersBefore - 1);
  EXPECT_EQ(m_entry(16, nullptr), 0);  // messages beyond the known ones are answered OK
  ASSERT_EQ(m_entry(1, &m_appId), 0);   // for TearDown
}

TEST_F(Bridge, InsertPutsEveryEntityOfTheFileAtThePickedPoint) {
  AddExisting();
  const std::string path = DrawingFile("PLAN.DXF");  // upper-case extension reads as DXF
  Run({arx::ScriptItem::Str(path), arx::ScriptItem::At(10, 20)});
  const auto ids = Db().SpaceIds();
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(Db().Open(ids[0])->p0, (arx::Point3{-5, -5, 0}));  // what was there stays
  EXPECT_EQ(Db().Open(ids[1])->kind, arx::EntityKind::Line);
  EXPECT_EQ(Db().Open(ids[1])->p0, (arx::Point3{10, 20, 0}));
  EXPECT_EQ(Db().Open(ids[1])->p1, (arx::Point3{14, 23, 0}));
  EXPECT_EQ(Db().Open(ids[1])->layer, "PLAN");
  EXPECT_EQ(Db().Open(ids[2])->p0, (arx::Point3{12, 20, 0}));
  EXPECT_TRUE(Db().FindRecord("LAYER", "PLAN"));
  EXPECT_EQ(arx::Host::Get().Current().LockCount(), 0);
  const auto& prompts = arx::Host::Get().Ed().Prompts();
  ASSERT_EQ(prompts.size(), 2u);  // no dialog for a typed existing path
  EXPECT_EQ(prompts[1], "\n请拾取插入位置：");
}

// Run inside a command that holds the document's lock, the insert leaves
// that lock as it found it; a reference in the file arrives with its block.
TEST_F(Bridge, InsertInsideALockedCommandKeepsTheLockAndBringsBlocks) {
  arx::Database file;
  arx::Entity part;
  part.p1 = {1, 0, 0};
  file.AppendToBlock("MARK", part);
  part.kind = arx::EntityKind::Circle;
  part.radius = 0.5;
  file.AppendToBlock("MARK", part);
  arx::Entity ref;
  ref.kind = arx::EntityKind::BlockRef;
  ref.block = "MARK";
  file.Append(ref);
  const std::string path = m_dir.File("mark.dxf");
  ASSERT_EQ(file.DxfOut(path), arx::ErrorStatus::eOk);

  ASSERT_EQ(arx::Host::Get().Current().Lock(arx::LockMode::Write), arx::ErrorStatus::eOk);
  Run({arx::ScriptItem::Str(path), arx::ScriptItem::At(3, 4)});
  EXPECT_EQ(arx::Host::Get().Current().Mode(), arx::LockMode::Write);
  EXPECT_EQ(arx::Host::Get().Current().LockCount(), 1);
  ASSERT_EQ(Db().SpaceIds().size(), 1u);
  EXPECT_EQ(Db().Open(Db().SpaceIds()[0])->p0, (arx::Point3{3, 4, 0}));
  ASSERT_TRUE(Db().FindBlock("MARK"));
  const auto mark = Db().BlockEntities("MARK");
  ASSERT_EQ(mark.size(), 2u);
  EXPECT_EQ(mark[0].p0, (arx::Point3{0, 0, 0})) << "a block's own entities stay where the block has them";
  EXPECT_EQ(mark[1].radius, 0.5);
  arx::Host::Get().Current().Lock(arx::LockMode::NotLocked);
}

TEST_F(Bridge, WhatLeavesTheDrawingUnchanged) {
  const std::string dxf = DrawingFile("plan.dxf");
  const std::string txt = m_dir.File("plan.txt");
  suite_test::WriteFile(txt, suite_test::ReadFile(dxf));
  const std::string damaged = m_dir.File("cut.dxf");
  suite_test::WriteFile(damaged, "0\nSECTION\n2\nENTITIES\n0\nLINE\n");
  struct Case {
    const char* what;
    std::vector<arx::ScriptItem> script;
  } cases[] = {
      {"drag cancelled", {arx::ScriptItem::Str(dxf), arx::ScriptItem::Esc()}},
      {"drag answered with Enter", {arx::ScriptItem::Str(dxf), arx::ScriptItem::Return()}},
      {"txt file", {arx::ScriptItem::Str(txt)}},
      {"damaged file", {arx::ScriptItem::Str(damaged)}},
      {"dialog cancelled", {arx::ScriptItem::Str(m_dir.File("none.dxf")), arx::ScriptItem::Esc()}},
      {"dialog names no file", {arx::ScriptItem::Return(), arx::ScriptItem::Str(m_dir.File("none.dxf"))}},
  };
  for (auto& c : cases) {
    arx::Host::Get().NewDocument();
    AddExisting();
    const auto before = Snapshot();
    Run(c.script);
    EXPECT_EQ(Snapshot(), before) << c.what;
    EXPECT_EQ(arx::Host::Get().Current().LockCount(), 0) << c.what;
    EXPECT_TRUE(arx::Host::Get().Ed().ScriptEmpty()) << c.what;
  }
}

TEST_F(Bridge, TheDialogOffersTheLastChosenFile) {
  const std::string path = DrawingFile("a b.dxf");
  // A path with a space cannot be typed: the shortened path names no file, the dialog opens.
  Run({arx::ScriptItem::Str(path), arx::ScriptItem::Str(path), arx::ScriptItem::At(0, 0)});
  EXPECT_EQ(Db().SpaceIds().size(), 2u);
  Run({arx::ScriptItem::Return(), arx::ScriptItem::Esc()});
  EXPECT_EQ(arx::Host::Get().Ed().LastDialogDefault(), path);
  EXPECT_EQ(Db().SpaceIds().size(), 2u);
}

TEST_F(Bridge, TransferFileStylesTakeTheDrawingsArrowhead) {
  struct Case {
    const char* fileName;
    bool drawingHasBlock;
    bool newStyleChanged;
  } cases[] = {
      {"VoroRuz_TempFile~.dxf", true, true},
      {"vororuz_tempfile~.DXF", true, true},
      {"VoroRuz_TempFile~.dxf", false, false},
      {"Other.dxf", true, false},
  };
  for (const auto& c : cases) {
    arx::Database transfer;
    transfer.AddRecord("DIMSTYLE", {"NEW", {{"DIMBLK", "DOT"}}});
    transfer.AddRecord("DIMSTYLE", {"OLD", {{"DIMBLK", "DOT"}}});
    arx::Entity e;
    transfer.Append(e);
    const std::string path = m_dir.File(c.fileName);
    ASSERT_EQ(transfer.DxfOut(path), arx::ErrorStatus::eOk);

    arx::Host::Get().NewDocument();
    Db().AddRecord("DIMSTYLE", {"OLD", {{"DIMBLK", "ARCHTICK"}}});
    if (c.drawingHasBlock) Db().AddRecord("BLOCK_RECORD", {"VR_DIMBLK_14", {}});
    Run({arx::ScriptItem::Str(path), arx::ScriptItem::At(1, 1)});
    const auto* added = Db().FindRecord("DIMSTYLE", "NEW");
    ASSERT_NE(added, nullptr) << c.fileName;
    const std::map<std::string, std::string> arrow{
        {"DIMBLK", "VR_DIMBLK_14"}, {"DIMBLK1", "VR_DIMBLK_14"}, {"DIMBLK2", "VR_DIMBLK_14"}};
    if (c.newStyleChanged)
      EXPECT_EQ(added->values, arrow) << c.fileName;
    else
      EXPECT_EQ(added->values.at("DIMBLK"), "DOT") << c.fileName;
    EXPECT_EQ(Db().FindRecord("DIMSTYLE", "OLD")->values.at("DIMBLK"), "ARCHTICK") << c.fileName;
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
}

}  // namespace
