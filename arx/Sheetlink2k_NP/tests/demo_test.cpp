// The drag jig and the demonstration commands on scripted input events.
#include <gtest/gtest.h>

#include <algorithm>

#include "objectarx/host.h"
#include "sheetlink/hooks.h"
#include "sheetlink/jig.h"
#include "sheetlink/messages.h"
#include "sheetlink/module.h"
#include "sheetlink/xdata.h"

using arx::ScriptItem;
using VrArxModules::CDemoJig;
using VrArxModules::SheetlinkModule;
using VrShareArxFun::AsdkBaseJig;

namespace {

arx::Editor& Ed() { return arx::Host::Get().Ed(); }
arx::Database& Db() { return arx::Host::Get().Current().Db(); }

class Fresh : public ::testing::Test {
 protected:
  void SetUp() override {
    arx::Host::Get().NewDocument();
    Ed().Reset();
    Ed().SetUnitsPerPixel(0.5);
  }
  void TearDown() override {
    VrShareArxFun::G_bOutDebugCmdMsg = 0;
    VrShareArxFun::HookMessage(nullptr, 1);
  }
  static std::vector<const arx::Entity*> All() {
    std::vector<const arx::Entity*> r;
    for (auto id : Db().SpaceIds()) r.push_back(Db().Open(id));
    return r;
  }
};

using DemoJig = Fresh;
using BaseJig = Fresh;
using DemoCommands = Fresh;

arx::ObjectId AddPolyline(std::vector<arx::Point2> v, const std::string& layer = "0") {
  arx::Entity e;
  e.kind = arx::EntityKind::Polyline;
  e.verts = std::move(v);
  e.layer = layer;
  return Db().Append(e);
}

// Modes 0 to 3 through the commands that use them: what the user did, what
// Run answered and what stayed in the drawing.
TEST_F(DemoJig, ModesOnScriptedEvents) {
  struct Case {
    const char* what;
    void (*command)();
    std::vector<ScriptItem> script;
    std::size_t entitiesAfter;  // beside a polyline the case draws first
  };
  const Case cases[] = {
      {"rectangle", SheetlinkModule::CmdDrawRect,
       {ScriptItem::At(1, 2), ScriptItem::Move(3, 3), ScriptItem::At(5, 4)}, 1},
      {"rectangle cancelled after the first corner", SheetlinkModule::CmdDrawRect,
       {ScriptItem::At(1, 2), ScriptItem::Move(3, 3), ScriptItem::Esc()}, 0},
      {"points until Enter", SheetlinkModule::CmdPickPoint,
       {ScriptItem::At(1, 1), ScriptItem::At(2, 2), ScriptItem::Return()}, 0},
      {"block reference", SheetlinkModule::CmdDrawBlockRef, {ScriptItem::Move(1, 1), ScriptItem::At(7, 8)}, 1},
      {"block reference cancelled", SheetlinkModule::CmdDrawBlockRef, {ScriptItem::Move(1, 1), ScriptItem::Esc()}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    arx::Host::Get().NewDocument();
    Ed().Reset();
    Ed().Script(c.script);
    c.command();
    EXPECT_TRUE(Ed().ScriptEmpty());
    EXPECT_EQ(All().size(), c.entitiesAfter);
    EXPECT_EQ(arx::Host::Get().Current().LockCount(), 0);
  }
}

TEST_F(DemoJig, RectangleIsClosedAxisParallelInColourOne) {
  Ed().Script({ScriptItem::At(1, 2), ScriptItem::Move(9, 9), ScriptItem::At(5, 4)});
  SheetlinkModule::CmdDrawRect();
  ASSERT_EQ(All().size(), 1u);
  const arx::Entity& pl = *All()[0];
  EXPECT_EQ(pl.kind, arx::EntityKind::Polyline);
  EXPECT_TRUE(pl.closed);
  EXPECT_EQ(pl.color, 1);
  const std::vector<arx::Point2> want = {{1, 2}, {5, 2}, {5, 4}, {1, 4}};
  EXPECT_EQ(pl.verts, want);
  EXPECT_NE(Ed().Output().find("Please pick the first corner :"), std::string::npos);
  EXPECT_NE(Ed().Output().find("Please pick the second corner :"), std::string::npos);
}

TEST_F(DemoJig, BlockReferenceStaysAtThePickedPoint) {
  Ed().Script({ScriptItem::Move(2, 2), ScriptItem::At(7, 8)});
  SheetlinkModule::CmdDrawBlockRef();
  ASSERT_EQ(All().size(), 1u);
  EXPECT_EQ(All()[0]->kind, arx::EntityKind::BlockRef);
  EXPECT_EQ(All()[0]->block, "NAME");
  EXPECT_EQ(All()[0]->p0, (arx::Point3{7, 8, 0}));
  // 20 pixels at half a unit each: a circle of 10 and a cross of two lines.
  const auto block = Db().BlockEntities("NAME");
  ASSERT_EQ(block.size(), 3u);
  EXPECT_EQ(block[0].radius, 10);
  EXPECT_EQ(block[1].p0, (arx::Point3{-5, 0, 0}));
  EXPECT_EQ(block[2].p1, (arx::Point3{0, 5, 0}));
  // A second run rebuilds the block rather than adding to it.
  Ed().Script({ScriptItem::Move(3, 3), ScriptItem::At(1, 8)});
  SheetlinkModule::CmdDrawBlockRef();
  EXPECT_EQ(Db().FindBlock("NAME")->size(), 3u);
  EXPECT_EQ(All().size(), 2u);
}

TEST_F(DemoJig, PointOnPolylineShowsTheDistanceAlongIt) {
  AddPolyline({{0, 0}, {10, 0}, {10, 10}});
  // Raw events: moves, then a pick beside the second segment.
  Ed().Script({ScriptItem::Move(3, 2), ScriptItem::Move(4, -1), ScriptItem::At(12, 4)});
  SheetlinkModule::CmdPickPtOnPline();
  ASSERT_EQ(All().size(), 3u);
  const arx::Entity& circle = *All()[1];
  const arx::Entity& text = *All()[2];
  EXPECT_EQ(circle.p0, (arx::Point3{10, 4, 0}));
  EXPECT_EQ(circle.radius, 5);
  EXPECT_EQ(circle.color, 1);
  EXPECT_EQ(text.text, "14.000");
  EXPECT_EQ(text.radius, 10);
  EXPECT_EQ(text.widthFactor, 0.7);
  EXPECT_EQ(Ed().Output().find("\n Auto Pick Polyline On \"0\" Layer :"), 0u);
}

TEST_F(DemoJig, PointOnPolylineWithoutAPolylineOnLayerZeroEndsAfterItsFirstLine) {
  AddPolyline({{0, 0}, {10, 0}}, "OTHER");
  Ed().Script({ScriptItem::At(1, 1)});
  SheetlinkModule::CmdPickPtOnPline();
  EXPECT_EQ(Ed().Output(), "\n Auto Pick Polyline On \"0\" Layer :");
  EXPECT_FALSE(Ed().ScriptEmpty());
  EXPECT_EQ(All().size(), 1u);
}

TEST_F(DemoJig, PointsUntilEnterAreKeptButTheirCirclesGo) {
  CDemoJig jig;
  Ed().Script({ScriptItem::At(1, 1), ScriptItem::At(2, 3), ScriptItem::Return()});
  EXPECT_EQ(jig.Run(1), 0);
  ASSERT_GE(jig.m_arrPts.size(), 2u);
  EXPECT_EQ(jig.m_arrPts[0], (arx::Point3{1, 1, 0}));
  EXPECT_EQ(jig.m_arrPts[1], (arx::Point3{2, 3, 0}));
  EXPECT_EQ(All().size(), 3u);  // one circle per step while the jig lives
  EXPECT_NE(Ed().Output().find("please pick the 3 point : "), std::string::npos);
  EXPECT_EQ(jig.UserInputControls(), 2274);
}

TEST_F(DemoJig, ModeFourMovesTheGivenEntitiesAndACancelPutsThemBack) {
  arx::Entity line;
  line.p1 = {1, 0, 0};
  const arx::ObjectId id = Db().Append(line);
  {
    CDemoJig jig;
    jig.m_idsDrag = {id};
    Ed().Script({ScriptItem::Move(1, 1), ScriptItem::At(5, 5)});
    EXPECT_EQ(jig.Run(4), 1);
  }
  // The cursor is carried from one drag to the next.
  const arx::Point3 before = Db().Open(id)->p0;
  {
    CDemoJig jig;
    jig.m_idsDrag = {id};
    Ed().Script({ScriptItem::Move(6, 7), ScriptItem::At(8, 8)});
    EXPECT_EQ(jig.Run(4), 1);
  }
  ASSERT_NE(Db().Open(id), nullptr);
  EXPECT_EQ(Db().Open(id)->p0, (arx::Point3{before.x + 3, before.y + 3, 0}));
  {
    CDemoJig jig;
    jig.m_idsDrag = {id};
    Ed().Script({ScriptItem::Move(20, 20), ScriptItem::Esc()});
    EXPECT_EQ(jig.Run(4), 0);
  }
  // A cancelled move erases nothing of the user's and leaves it in place.
  ASSERT_NE(Db().Open(id), nullptr);
  EXPECT_EQ(Db().Open(id)->p0, (arx::Point3{before.x + 3, before.y + 3, 0}));
}

// Without the block there is no reference to drag, but the point is asked
// for and taken all the same, and nothing is left in the drawing.
TEST_F(DemoJig, BlockModeWithoutTheBlockStillTakesThePoint) {
  Ed().Script({ScriptItem::Move(2, 2), ScriptItem::At(7, 8)});
  CDemoJig jig;
  EXPECT_EQ(jig.Run(3), 1);
  EXPECT_NE(Ed().Output().find("Please pick bolck insert point :"), std::string::npos);
  ASSERT_EQ(jig.m_arrPts.size(), 1u);
  EXPECT_EQ(jig.m_arrPts[0], (arx::Point3{7, 8, 0}));
  EXPECT_TRUE(Ed().ScriptEmpty());
  EXPECT_TRUE(All().empty());
}

TEST_F(DemoJig, ModeOutsideZeroToFourReturnsAtOnce) {
  CDemoJig jig;
  Ed().Script({ScriptItem::At(1, 1)});
  EXPECT_EQ(jig.Run(5), 0);
  EXPECT_EQ(Ed().Output(), "");
  EXPECT_FALSE(Ed().ScriptEmpty());
}

// A jig that shows what the base does around the derived class.
class ProbeJig : public AsdkBaseJig {
 public:
  using AsdkBaseJig::DragProc_NoFlicker;
  using AsdkBaseJig::sampler;
  using AsdkBaseJig::update;
  int CreateJigEnt() override { return 1; }
  int UpdateJigEnt() override {
    ++updates;
    dragModeSeen = arx::Host::Get().GetVar("DRAGMODE");
    undoSeen = Db().UndoRecording();
    firstLine = Get_Line(0, 0);
    return 1;
  }
  int updates = 0;
  int dragModeSeen = -1;
  bool undoSeen = true;
  arx::Entity* firstLine = nullptr;
};

TEST_F(BaseJig, HoldsTheDocumentAndDragVariablesOnlyWhileItLives) {
  arx::Host::Get().SetVar("DRAGMODE", 2);
  arx::Host::Get().SetVar("DRAGP1", 10);
  {
    ProbeJig jig;
    EXPECT_EQ(arx::Host::Get().Current().LockCount(), 1);
    EXPECT_TRUE(jig.update());  // no entities: still updated
    EXPECT_EQ(jig.updates, 1);
    EXPECT_EQ(jig.dragModeSeen, 1);
    EXPECT_FALSE(jig.undoSeen);
    EXPECT_EQ(arx::Host::Get().GetVar("DRAGP1"), 0);
  }
  EXPECT_EQ(arx::Host::Get().Current().LockCount(), 0);
  EXPECT_EQ(arx::Host::Get().GetVar("DRAGMODE"), 2);
  EXPECT_EQ(arx::Host::Get().GetVar("DRAGP1"), 10);
  EXPECT_TRUE(Db().UndoRecording());
}

TEST_F(BaseJig, EntitiesOpenOnlyDuringUpdateAndAnErasedOneStopsTheDrag) {
  ProbeJig jig;
  const arx::ObjectId a = jig.Add_Line({}, {1, 0, 0}, 3, 0);
  const arx::ObjectId b = jig.Add_Line({}, {2, 0, 0}, 3, 0);
  EXPECT_EQ(jig.Get_Line(0, 0), nullptr);
  EXPECT_TRUE(jig.update());
  EXPECT_NE(jig.firstLine, nullptr);
  EXPECT_EQ(Db().Open(a)->color, 3);

  Db().Erase(b);
  EXPECT_FALSE(jig.update());
  EXPECT_EQ(jig.updates, 1);
  EXPECT_NE(Ed().Output().find("Error: eWasErased"), std::string::npos);
  Ed().Script({ScriptItem::At(1, 1)});
  EXPECT_EQ(jig.DragProc_NoFlicker(), arx::EdJig::kNull);
}

TEST_F(BaseJig, NewEntitiesTakeTheDrawingsCurrentLayerAndLinetype) {
  Db().AddRecord("LAYER", {"AXES", {}});
  Db().AddRecord("LTYPE", {"DASHED", {}});
  ASSERT_EQ(Db().SetCurrentLayer("AXES"), arx::ErrorStatus::eOk);
  ASSERT_EQ(Db().SetCurrentLinetype("DASHED"), arx::ErrorStatus::eOk);
  ProbeJig jig;
  jig.m_bEraseOnExit = 0;
  for (const arx::ObjectId id : {jig.Add_Line({}, {1, 0, 0}, 1, 0), jig.Add_PLine({{0, 0}, {1, 1}}, 1, 1),
                                 jig.Add_Circle({}, 1, 1, 0), jig.Add_Text({}, 1, 1, 1)}) {
    ASSERT_NE(Db().Open(id), nullptr);
    EXPECT_EQ(Db().Open(id)->layer, "AXES");
    EXPECT_EQ(Db().Open(id)->linetype, "DASHED");
  }
}

TEST_F(BaseJig, AdoptedEntitiesGoOnlyWithTheEraseAllFlag) {
  arx::Entity e;
  const arx::ObjectId mine = Db().Append(e);
  ProbeJig jig;
  EXPECT_EQ(jig.Add_Other(0, 0), 0);
  EXPECT_EQ(jig.Add_Other(9999, 0), 0);
  EXPECT_EQ(jig.Add_Other(mine, 0), mine);
  const arx::ObjectId own = jig.Add_Circle({}, 1, 1, 1);
  jig.ClearAllEnt(0);
  EXPECT_EQ(Db().Open(own), nullptr);
  EXPECT_NE(Db().Open(mine), nullptr);
  EXPECT_EQ(jig.Ids(AsdkBaseJig::kOther, 0).size(), 1u);
  jig.ClearAllEnt(1);
  EXPECT_EQ(Db().Open(mine), nullptr);
  EXPECT_TRUE(jig.Ids(AsdkBaseJig::kOther, 0).empty());
}

TEST_F(BaseJig, SamplerAnswersNoChangeForARepeatedValue) {
  ProbeJig jig;
  struct Case {
    int inputType;
    ScriptItem item;
    arx::EdJig::DragStatus want;
  };
  // The last sample is shared by every jig, so the table starts from a known one.
  const Case cases[] = {
      {0, ScriptItem::Move(-31, 17), arx::EdJig::kNormal},
      {0, ScriptItem::Move(-31, 17), arx::EdJig::kNoChange},
      {0, ScriptItem::Esc(), arx::EdJig::kCancel},
      {0, ScriptItem::Move(2, 0), arx::EdJig::kNormal},
      {1, ScriptItem::Move(5, 0), arx::EdJig::kNormal},         // distance 5 from the start
      {1, ScriptItem::Move(0, 5.000001), arx::EdJig::kNoChange},  // within 1e-5 of 5
      {1, ScriptItem::Esc(), arx::EdJig::kCancel},
      {3, ScriptItem::Str("abc"), arx::EdJig::kNormal},
      {3, ScriptItem::Str("abc"), arx::EdJig::kNoChange},
      {3, ScriptItem::Str("ABC"), arx::EdJig::kNormal},
  };
  for (const auto& c : cases) {
    jig.m_nInputType = c.inputType;
    Ed().Script({c.item});
    EXPECT_EQ(jig.sampler(), c.want) << "input type " << c.inputType;
  }
  jig.m_nInputType = 2;
  jig.Redraw();
  EXPECT_EQ(jig.m_nInputType, 2);
}

TEST_F(DemoCommands, SheetlinkTestTracesOnlyWithTheDebugSwitch) {
  SheetlinkModule::CmdSheetlinkTest();
  EXPECT_EQ(Ed().Output(), "");
  VrShareArxFun::G_bOutDebugCmdMsg = 1;
  SheetlinkModule::CmdSheetlinkTest();
  EXPECT_NE(Ed().Output().find("...[命令样例]  CmdSheetlinkTest..."), std::string::npos);
}

TEST_F(DemoCommands, LayerOperatorCreatesTheLayerOnceAndMakesItCurrent) {
  SheetlinkModule::CmdLayerOperator();
  EXPECT_EQ(Ed().Output(),
            "\n*** 图层“图层1” 不存在！ \n*** 创建图层“图层1” 成功！ \n*** 图层“图层1” 颜色改变为 1！");
  EXPECT_EQ(Db().CurrentLayer(), "图层1");
  EXPECT_EQ(Db().FindRecord("LAYER", "图层1")->values["color"], "1");
  Ed().Reset();
  SheetlinkModule::CmdLayerOperator();
  EXPECT_EQ(Ed().Output(), "\n*** 图层“图层1” 存在！ \n*** 图层“图层1” 颜色改变为 1！");
}

TEST_F(DemoCommands, HookAnswersTheMessagesItWatches) {
  struct Case {
    unsigned id;
    std::intptr_t wparam;
    int want;
  };
  const Case cases[] = {{0x100, 'A', 1}, {0x100, 'B', 0}, {0x100, 35, 1}, {0x100, 38, 0},
                        {0x203, 0, 1},   {0x209, 0, 1},   {0x0, 0, 1},    {0x200, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(SheetlinkModule::DoHook({c.id, c.wparam, 7}), c.want) << std::hex << c.id << " " << c.wparam;

  SheetlinkModule::CmdHookAcad();
  EXPECT_EQ(VrShareArxFun::HookCount(), 3u);
  Ed().Reset();
  EXPECT_TRUE(arx::Host::Get().Loop().Dispatch({0x203, 0, 0}));
  EXPECT_NE(Ed().Output().find("Msg: 203"), std::string::npos);
  EXPECT_FALSE(arx::Host::Get().Loop().Dispatch({0x200, 0, 0}));
  // The two watched messages are shown but go on to the host.
  for (const unsigned watched : {0x209u, 0x0u}) {
    Ed().Reset();
    EXPECT_FALSE(arx::Host::Get().Loop().Dispatch({watched, 0, 0})) << std::hex << watched;
    EXPECT_NE(Ed().Output().find("...HWND:"), std::string::npos) << std::hex << watched;
  }
}

TEST_F(DemoCommands, AddSupportPathAddsTheTypedFolderOnce) {
  arx::Host::Get().SetEnv("ACAD", "C:/Cad");
  for (int i = 0; i < 2; ++i) {
    Ed().Script({ScriptItem::Str("D:/My Blocks")});
    SheetlinkModule::CmdAddSupportPath();
  }
  Ed().Script({ScriptItem::Esc()});
  SheetlinkModule::CmdAddSupportPath();
  std::string v;
  ASSERT_TRUE(arx::Host::Get().GetEnv("ACAD", v));
  EXPECT_EQ(v, "C:/Cad;D:/My Blocks");
  EXPECT_EQ(Ed().Prompts().back(), "\n*** 请输入增加支持路径：");
}

TEST_F(DemoCommands, NewFileDrawingHoldsAsManyCirclesAsItsData) {
  for (int n : {1, 3}) {
    arx::Database db;
    ASSERT_EQ(SheetlinkModule::NewAcDbFileFun(&db, &n), arx::ErrorStatus::eOk);
    const auto ids = db.SpaceIds();
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(db.Open(ids.back())->radius, n);
    EXPECT_EQ(db.Open(ids.back())->color, n - 1);
  }
  arx::Database db;
  SheetlinkModule::NewAcDbFileFun(&db, nullptr);
  EXPECT_EQ(db.SpaceIds().size(), 10u);
  EXPECT_EQ(SheetlinkModule::NewAcDbFileFun(nullptr, nullptr), arx::ErrorStatus::eInvalidInput);
}

}  // namespace

namespace {
using MouseMoveHook = Fresh;
constexpr unsigned kKeyDown = 0x0100, kMouseMove = 0x0200;
void Send(unsigned id, std::intptr_t w = 0) { arx::Host::Get().Loop().Dispatch({id, w, 0}); }
}  // namespace

TEST_F(MouseMoveHook, TheViewTakesTheFocusUnlessTheUserIsTyping) {
  VrShareArxFun::CMyHookMove hook;
  Ed().SetCursor({1, 1, 0}, true);
  Send(kMouseMove);
  EXPECT_TRUE(Ed().ViewHasFocus());
  Ed().SetViewFocus(false);
  Send(kKeyDown, 'A');
  Send(kMouseMove);
  EXPECT_FALSE(Ed().ViewHasFocus()) << "typing keeps the focus where it is";
  Send(kKeyDown, 13);  // Enter ends the typing
  Send(kMouseMove);
  EXPECT_TRUE(Ed().ViewHasFocus());
  Ed().SetViewFocus(false);
  Send(kKeyDown, 'B');
  Ed().SetCursor({}, false);
  Send(kMouseMove);  // leaving the view ends it too
  Ed().SetCursor({1, 1, 0}, true);
  Send(kMouseMove);
  EXPECT_TRUE(Ed().ViewHasFocus());
}

// A load that finds the filter already there does nothing at all: the user
// typing in another window keeps the focus there when a second object comes.
TEST_F(MouseMoveHook, ASecondLoadLeavesTheTypingAsItWas) {
  VrShareArxFun::CMyHookMove a;
  Ed().SetCursor({1, 1, 0}, true);
  Ed().SetViewFocus(false);
  Send(kKeyDown, 'A');
  VrShareArxFun::CMyHookMove b;
  a.LoadHookMouseMove();
  Send(kMouseMove);
  EXPECT_FALSE(Ed().ViewHasFocus());
}

// One filter for the whole module: a second object registers nothing more,
// and the first object to go takes the filter away from the others too.
TEST_F(MouseMoveHook, OneFilterForAllObjectsGoesWithTheFirstDestroyed) {
  const std::size_t before = arx::Host::Get().Loop().FilterCount();
  {
    VrShareArxFun::CMyHookMove a;
    a.LoadHookMouseMove();  // a second load changes nothing
    {
      VrShareArxFun::CMyHookMove b;
      EXPECT_EQ(arx::Host::Get().Loop().FilterCount(), before + 1);
      Ed().SetCursor({1, 1, 0}, true);
      Send(kMouseMove);
      EXPECT_TRUE(Ed().ViewHasFocus());
    }
    EXPECT_EQ(arx::Host::Get().Loop().FilterCount(), before) << "the registration went with b";
    Ed().SetViewFocus(false);
    Ed().SetCursor({2, 2, 0}, true);
    Send(kMouseMove);
    EXPECT_FALSE(Ed().ViewHasFocus());  // a's filter went with b
    a.UnLoadHookMouseMove();
    EXPECT_EQ(arx::Host::Get().Loop().FilterCount(), before);
  }
  EXPECT_EQ(arx::Host::Get().Loop().FilterCount(), before);
}

// The extended-data walk leaves the user's values (changed and with one
// removed) under the user's name and every kind of value under
// "TestAppName", and prints what it read back.
TEST_F(DemoCommands, AcXDataStoresChangesRemovesAndReadsBack) {
  arx::Entity line;
  line.p1 = {1, 0, 0};
  const arx::ObjectId id = Db().Append(line);
  Ed().Script({ScriptItem::Choose({id}), ScriptItem::Str("7"), ScriptItem::Str("1"), ScriptItem::Str("2.5"),
               ScriptItem::Str("2"), ScriptItem::Str("a b"), ScriptItem::Str("3"), ScriptItem::Str("MyApp"),
               ScriptItem::Str("4.5"), ScriptItem::Str("1")});
  SheetlinkModule::CmdAcXData();
  const std::string& out = Ed().Output();
  EXPECT_NE(out.find("\n\t   APPName     ==\tMyApp\n\t1  Int         ==\t7\n\t2  Double      ==\t2.500000"
                     "\n\t3  String      ==\ta b"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\n\t2  Double      ==\t4.500000\n\t3  String      ==\ta b\n\t   APPName     ==\tMyApp\n\t2  Double"),
            std::string::npos)
      << "after the removal tag 1 is gone";
  EXPECT_NE(out.find("\n\t16  Direction3d ==\t(2000.000000, 3000.000000, 4000.000000)"), std::string::npos);
  EXPECT_NE(out.find("\n\t8  Long        ==\t397891951"), std::string::npos);
  // Each step is announced before it runs; the rounds after a change and a
  // removal announce only their store.
  const std::vector<std::string> steps = {
      "初始化一个扩展数据操作类对象，用于扩展数据操作",
      "请选择一个操作实体，用于扩展数据操作",
      "加入数据到数据链表< fun: SetXXX(long tag, XXX value) >",
      "设置扩展数据链表的应用程序名< fun: SetAppName(TCHAR appName) >",
      "将扩展数据链表加入到实体对象中< fun: SetXData(AcDbObjectId id) >",
      "清空扩展数据操作类对象的数据链表< fun: Clear(void) >",
      "取出实体对象中的扩展数据链表< fun: GetXData(AcDbObjectId id) >",
      "取出数据链表中的数据< fun: GetXXX(long tag, XXX value) >",
      "打印扩展数据",
      "修改数据链表中的double型数据< fun: SetReal(long tag, double value) >",
      "将修改后的扩展数据链表加入到实体对象中< fun: SetXData(AcDbObjectId id) >",
      "打印修改数据后的扩展数据",
      "删除数据链表中数据< fun: Remove(long tag) >",
      "将删除数据后的扩展数据链表加入到实体对象中< fun: SetXData(AcDbObjectId id) >",
      "取出数据链表中的数据< fun: GetXXX(int tag, XXX value) >",
      "打印删除数据后扩展数据",
      "测试所有数据操作接口(SetXXX 和 GetXXX)",
      "向扩展数据操作类对象的数据链表中加入所有类型数据",
      "取出数据链表中的所有类型数据< fun: GetXXX(long tag, XXX value) >",
      "打印所有扩展数据"};
  EXPECT_EQ(Ed().Boxes(), steps);
  // 2-D values go in through the 2-D setters and print as x and y.
  EXPECT_NE(out.find("\n\t9  Point2d     ==\t(100.000000, 200.000000)\n\t10  Point3d"), std::string::npos) << out;
  EXPECT_NE(out.find("\n\t15  Direction2d ==\t(700.000000, 800.000000)\n"), std::string::npos) << out;
  VrShareArxFun::CVrAcXData mine("MyApp");
  ASSERT_EQ(mine.GetXData(id), 0);
  double d = 0;
  EXPECT_TRUE(mine.GetReal(2, d));
  EXPECT_EQ(d, 4.5);
  EXPECT_FALSE(mine.IsExistTag(1));
  VrShareArxFun::CVrAcXData all("TestAppName");
  ASSERT_EQ(all.GetXData(id), 0);
  std::string s;
  EXPECT_TRUE(all.GetString(2, s));
  EXPECT_EQ(s, "Test");
  arx::Point3 pos;
  EXPECT_TRUE(all.GetPosition3d(11, pos));
  EXPECT_EQ(pos, (arx::Point3{300, 400, 0}));
  EXPECT_TRUE(Ed().ScriptEmpty());
  // A tag that is not there is said so, and the walk goes on.
  Ed().Reset();
  Ed().Script({ScriptItem::Choose({id}), ScriptItem::Str("7"), ScriptItem::Str("1"), ScriptItem::Str("2.5"),
               ScriptItem::Str("2"), ScriptItem::Str("x"), ScriptItem::Str("3"), ScriptItem::Str("MyApp"),
               ScriptItem::Str("1"), ScriptItem::Str("99")});
  SheetlinkModule::CmdAcXData();
  EXPECT_NE(std::find(Ed().Boxes().begin(), Ed().Boxes().end(), "您要删除的数据不存在"), Ed().Boxes().end());
  EXPECT_NE(Ed().Output().find("Direction3d"), std::string::npos);
  // Followed with the debug switch, every printout is framed by rules; the
  // first printout with its three values sits between two of them.
  const std::string rule = "\n" + std::string(54, '=');
  EXPECT_EQ(Ed().Output().find(rule), std::string::npos);
  Ed().Reset();
  VrShareArxFun::G_bOutDebugCmdMsg = 1;
  Ed().Script({ScriptItem::Choose({id}), ScriptItem::Str("7"), ScriptItem::Str("1"), ScriptItem::Str("2.5"),
               ScriptItem::Str("2"), ScriptItem::Str("x"), ScriptItem::Str("3"), ScriptItem::Str("MyApp"),
               ScriptItem::Str("1"), ScriptItem::Str("99")});
  SheetlinkModule::CmdAcXData();
  VrShareArxFun::G_bOutDebugCmdMsg = 0;
  const std::string& traced = Ed().Output();
  EXPECT_NE(traced.find(rule + "\n\t   APPName     ==\tMyApp\n\t1  Int         ==\t7\n\t2  Double      ==\t2.500000"
                        "\n\t3  String      ==\tx" + rule),
            std::string::npos)
      << traced;
  EXPECT_NE(traced.find("\n打印所有扩展数据:" + rule + "\n\t1  Double"), std::string::npos) << traced;
  std::size_t rules = 0;
  for (std::size_t at = traced.find(rule); at != std::string::npos; at = traced.find(rule, at + 1)) ++rules;
  EXPECT_EQ(rules, 6u);  // two printouts of the typed values and the all-types one
  // A cancelled pick is reported once and ends the command.
  Ed().Reset();
  Ed().Script({ScriptItem::Esc()});
  SheetlinkModule::CmdAcXData();
  EXPECT_EQ(Ed().Output(), "\nError: eUnknown");
}
