// Opening drawings and making drawing files through documents, and the
// command that makes a set of them.
#include <gtest/gtest.h>

#include <filesystem>

#include "objectarx/host.h"
#include "sheetlink/arx_base_fun.h"
#include "sheetlink/documents.h"
#include "sheetlink/messages.h"
#include "sheetlink/module.h"
#include "suite/test_support.h"

using arx::ScriptItem;
using namespace VrShareArxFun;
using CDocOper = CArxBaseFun::CDocOper;

namespace {

arx::Host& H() { return arx::Host::Get(); }

class Documents : public ::testing::Test {
 protected:
  void SetUp() override {
    H().NewDocument();
    H().Ed().Reset();
  }
  void TearDown() override { H().NewDocument(); }
  suite_test::TempDir m_dir;
};

int CirclesIn(const std::string& path) {
  arx::Database db;
  if (db.DxfIn(path) != arx::ErrorStatus::eOk) return -1;
  int n = 0;
  for (auto id : db.SpaceIds()) n += db.Open(id)->kind == arx::EntityKind::Circle;
  return n;
}

int g_calls = 0;
void CountCall(void* data) {
  ++g_calls;
  EXPECT_EQ(H().Current().Mode(), arx::LockMode::Write) << "the call-back runs with the document locked";
  arx::Entity e;
  e.kind = arx::EntityKind::Circle;
  e.radius = *static_cast<double*>(data);
  H().Current().Db().Append(e);
}

}  // namespace

// A new drawing file opened, filled, then zoomed, saved and closed by the
// queued commands; the document that was current stays current.
TEST_F(Documents, NewFileIsOpenedFilledSavedAndClosed) {
  arx::Document* first = &H().Current();
  CDocOper op;
  ASSERT_EQ(op.SetPath(m_dir.File("new.dxf").c_str()), 1);
  double radius = 4;
  op.m_pOperFun = CountCall;
  op.m_pOperData = &radius;
  g_calls = 0;
  EXPECT_EQ(CArxBaseFun::DocOperContext(&op), 1);
  EXPECT_EQ(g_calls, 1);
  ASSERT_NE(op.m_pDoc, nullptr);
  EXPECT_EQ(&H().Current(), first);
  EXPECT_EQ(op.m_pDoc->Queued(), (std::vector<std::string>{"zoom e ", "qsave ", "close "}));
  EXPECT_EQ(CirclesIn(m_dir.File("new.dxf")), 1) << "saved before the result is known";
  EXPECT_EQ(H().RunQueued(), (std::vector<std::string>{"zoom e", "qsave", "close"}));
  EXPECT_EQ(CirclesIn(m_dir.File("new.dxf")), 1);
  EXPECT_EQ(H().Documents().size(), 1u);
  EXPECT_FALSE(H().IsApplicationContext());
  EXPECT_TRUE(H().ActivationEnabled());
}

int g_codeSeen = -1;
void NoteCode(void* record) { g_codeSeen = static_cast<CDocOper*>(record)->m_nOper; }

// A new file is opened as an opening is: the call-back, handed the record,
// reads the opening's code; the record then has its own code again.
TEST_F(Documents, ANewFileIsOpenedUnderTheOpeningsCode) {
  for (int code : {0, 2}) {
    CDocOper op;
    ASSERT_EQ(op.SetPath(m_dir.File("code" + std::to_string(code) + ".dxf").c_str()), 1);
    op.m_nOper = code;
    op.m_pOperFun = NoteCode;
    op.m_pOperData = &op;
    op.m_bSaveClose = 0;
    g_codeSeen = -1;
    EXPECT_EQ(CArxBaseFun::DocOperContext(&op), 1) << code;
    EXPECT_EQ(g_codeSeen, 1) << code;
    EXPECT_EQ(op.m_nOper, code);
  }
}

void RemoveFolder(void* folder) { std::filesystem::remove_all(*static_cast<std::string*>(folder)); }

// The result tells whether the drawing was saved, not only that the save was asked for.
TEST_F(Documents, ADrawingThatCannotBeSavedIsAFailedOperation) {
  std::string folder = m_dir.File("sub");
  std::filesystem::create_directories(folder);
  CDocOper op;
  op.SetPath((folder + "/a.dxf").c_str());
  op.m_pOperFun = RemoveFolder;
  op.m_pOperData = &folder;
  EXPECT_EQ(CArxBaseFun::DocOperContext(&op), 0);
  EXPECT_EQ(H().Ed().Output(), "\n操作文档 " + folder + "/a.dxf 失败!");
}

TEST_F(Documents, WithoutSaveAndCloseTheDrawingStaysOpen) {
  CDocOper op;
  op.SetPath(m_dir.File("open.dxf").c_str());
  op.m_bSaveClose = 0;
  EXPECT_EQ(CArxBaseFun::DocOperContext(&op), 1);
  EXPECT_TRUE(op.m_pDoc->Queued().empty());
  EXPECT_EQ(H().Documents().size(), 2u);
  EXPECT_EQ(GetAcApDocument(m_dir.File("open.dxf").c_str()), op.m_pDoc);
  ASSERT_EQ(arx::SaveAs(arx::Database(), m_dir.File("other.dxf")), arx::ErrorStatus::eOk);
  arx::Document* current = &H().Current();
  arx::Document* other = CArxBaseFun::ActiveDoc(m_dir.File("other.dxf").c_str());
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->FileName(), m_dir.File("other.dxf"));
  EXPECT_EQ(&H().Current(), current);
  EXPECT_EQ(H().Documents().size(), 3u);
}

TEST_F(Documents, FailuresAreReportedOnceWithThePath) {
  struct Case {
    int oper;
    std::string path;
  } cases[] = {
      {1, m_dir.File("missing.dxf")},
      {0, m_dir.File("drawing.dwg")},  // the host's own format cannot be written here
      {0, "/nonexistent-folder/a.dxf"},
      {7, m_dir.File("x.dxf")},
  };
  for (const auto& c : cases) {
    H().Ed().Reset();
    CDocOper op;
    op.m_nOper = c.oper;
    op.SetPath(c.path.c_str());
    EXPECT_EQ(CArxBaseFun::DocOperContext(&op), 0) << c.path;
    EXPECT_EQ(op.m_pDoc, nullptr);
    EXPECT_EQ(H().Ed().Output(), "\n操作文档 " + c.path + " 失败!");
  }
  EXPECT_EQ(CArxBaseFun::ActiveDoc(m_dir.File("missing.dxf").c_str()), nullptr);
  EXPECT_EQ(CArxBaseFun::DocOperContext(nullptr), 0);
  CDocOper op;
  EXPECT_EQ(op.SetPath(std::string(520, 'a').c_str()), 0) << "no room for the terminator";
  EXPECT_EQ(op.m_szDwgPath[0], '\0');
  EXPECT_EQ(H().Documents().size(), 1u);
}

TEST_F(Documents, LockReturnsTheModeBefore) {
  EXPECT_EQ(LockAcApDoc(arx::LockMode::Write, nullptr), arx::LockMode::NotLocked);
  EXPECT_EQ(LockAcApDoc(arx::LockMode::Write, nullptr), arx::LockMode::Write);
  EXPECT_EQ(H().Current().LockCount(), 1) << "an equal mode locks nothing more";
  EXPECT_EQ(LockAcApDoc(arx::LockMode::NotLocked, nullptr), arx::LockMode::Write);
  EXPECT_EQ(H().Current().Mode(), arx::LockMode::NotLocked);
}

// Both ways give file i with i circles; through documents the files are
// written by their own queued save.
TEST_F(Documents, NewAcDbFileMakesTheFilesInBothWays) {
  VrArxModules::SheetlinkModule::s_strWorkFolder = m_dir.File("work/");
  for (const char* how : {"b", "C"}) {
    std::filesystem::remove_all(m_dir.File("work"));
    H().Ed().Script({ScriptItem::Return(), ScriptItem::Str(how)});
    VrArxModules::SheetlinkModule::CmdNewAcDbFile();
    H().RunQueued();
    for (int i = 1; i <= 3; ++i)
      EXPECT_EQ(CirclesIn(m_dir.File("work/FileDwg_Circle_" + std::to_string(i) + ".dxf")), i) << how << i;
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("work/FileDwg_Circle_4.dxf")));
    EXPECT_EQ(H().Documents().size(), 1u) << how;
  }
  std::filesystem::remove_all(m_dir.File("work"));
  H().Ed().Script({ScriptItem::Str("0")});
  VrArxModules::SheetlinkModule::CmdNewAcDbFile();
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("work")));
  H().Ed().Script({ScriptItem::Str("2"), ScriptItem::Str("B")});
  VrArxModules::SheetlinkModule::CmdNewAcDbFile();
  EXPECT_EQ(CirclesIn(m_dir.File("work/FileDwg_Circle_2.dxf")), 2);
  VrArxModules::SheetlinkModule::s_strWorkFolder = "NewAcDbFile/";
}

TEST_F(Documents, OpenAcDbFileDoFunWorksOnAnExistingFile) {
  const std::string path = m_dir.File("old.dxf");
  ASSERT_EQ(NewAcDbFileDoFun(path.c_str(), nullptr, nullptr, 0, nullptr), 0);
  int two = 2;
  EXPECT_EQ(OpenAcDbFileDoFun(path.c_str(), &two, &VrArxModules::SheetlinkModule::NewAcDbFileFun, 0, nullptr), 0);
  EXPECT_EQ(CirclesIn(path), 2);
  EXPECT_EQ(OpenAcDbFileDoFun(path.c_str(), &two, nullptr, 1, nullptr), 335) << "documents open only in context";
  EXPECT_EQ(NewAcDbFileDoFun(m_dir.File("a.dwg").c_str(), nullptr, nullptr, 0, nullptr),
            static_cast<int>(arx::ErrorStatus::eNotApplicable));
}

TEST_F(Documents, CurrentDocumentLocksAndClosing) {
  H().ExecuteInApplicationContext(
      [](void* dir) {
        auto* d = static_cast<suite_test::TempDir*>(dir);
        for (const char* n : {"a.dxf", "b.dxf"}) {
          ASSERT_EQ(arx::SaveAs(arx::Database(), d->File(n)), arx::ErrorStatus::eOk);
          ASSERT_EQ(H().OpenDocument(d->File(n)), arx::ErrorStatus::eOk);
        }
      },
      &m_dir);
  std::vector<arx::Document*> docs;
  ASSERT_EQ(GetAllAcApDocuments(docs), 0);
  ASSERT_EQ(docs.size(), 3u);
  arx::Document* a = GetAcApDocument(m_dir.File("a.dxf").c_str());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(SetCurrentDoc(a, 1), 1);
  EXPECT_EQ(&H().Current(), a);
  EXPECT_EQ(a->Mode(), arx::LockMode::Write);
  EXPECT_EQ(SetCurrentDoc(a, 1), 1);
  EXPECT_EQ(a->LockCount(), 1);
  EXPECT_EQ(SetCurrentDoc(a, 0), 1);
  EXPECT_EQ(a->Mode(), arx::LockMode::NotLocked);
  arx::Document stray;
  EXPECT_EQ(SetCurrentDoc(&stray, 1), 0);
  // A drawing switched to keeps the write lock it holds.
  arx::Document* other = GetAcApDocument(m_dir.File("b.dxf").c_str());
  ASSERT_NE(other, a);
  ASSERT_EQ(other->Lock(arx::LockMode::Write), arx::ErrorStatus::eOk);
  EXPECT_EQ(SetCurrentDoc(other, 0), 1);
  EXPECT_EQ(&H().Current(), other);
  EXPECT_EQ(other->Mode(), arx::LockMode::Write);
  EXPECT_EQ(SetCurrentDoc(other, 0), 1) << "the current drawing is unlocked on request";
  EXPECT_EQ(other->Mode(), arx::LockMode::NotLocked);
  ASSERT_EQ(SetCurrentDoc(a, 0), 1);
  // Saving a drawing with work in it: it reaches its file before the close.
  arx::Entity e;
  a->Db().Append(e);
  EXPECT_EQ(CloseAcApDocument(a, 1), 0);
  arx::Database back;
  ASSERT_EQ(back.DxfIn(m_dir.File("a.dxf")), arx::ErrorStatus::eOk);
  EXPECT_EQ(back.SpaceIds().size(), 1u);
  // An unnamed drawing cannot be saved: it stays open and the result says so.
  arx::Document* unnamed = docs.back();
  ASSERT_TRUE(unnamed->FileName().empty());
  EXPECT_EQ(CloseAcApDocument(unnamed, 1), static_cast<int>(arx::ErrorStatus::eNotApplicable));
  EXPECT_EQ(H().Documents().size(), 2u);
  const std::vector<arx::Document*> keep = {unnamed};
  EXPECT_EQ(CloseAllAcApDocument(0, &keep), 0);
  EXPECT_EQ(H().Documents(), keep);
  sendCommandToAutoCAD("zoom e ");
  EXPECT_EQ(H().Current().Queued(), (std::vector<std::string>{"zoom e "}));
  sendCommandToAutoCAD1("line ");  // no main window: nothing happens
  arx::Window main;
  H().SetMainWindow(&main);
  sendCommandToAutoCAD1("line ");
  H().SetMainWindow(nullptr);
  ASSERT_EQ(main.received.size(), 1u);
  EXPECT_EQ(main.received[0].bytes, (std::vector<unsigned char>{'l', 'i', 'n', 'e', ' ', 0}));
  std::string chosen = "keep";
  H().Ed().Script({ScriptItem::Esc(), ScriptItem::Str("/tmp/x.dxf")});
  EXPECT_EQ(GetFileNavDialog("t", "", "dxf", nullptr, 3, &chosen), 335);
  EXPECT_EQ(chosen, "keep");
  EXPECT_EQ(GetFileNavDialog("t", "", "dxf", nullptr, 3, &chosen), 0);
  EXPECT_EQ(chosen, "/tmp/x.dxf");
}
