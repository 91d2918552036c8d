// The drawing helper's named objects, record lookups, iterators, purging
// and the forms of the group calls that take open objects.
#include <gtest/gtest.h>

#include <algorithm>

#include "objectarx/host.h"
#include "sheetlink/messages.h"
#include "sheetlink/vracdb.h"

using VrShareArxFun::CVrAcDb;

namespace {

constexpr int kOk = 0;
int S(arx::ErrorStatus s) { return static_cast<int>(s); }

class Dictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    arx::Host::Get().NewDocument();
    arx::Host::Get().Ed().Reset();
  }
  arx::Editor& Ed() { return arx::Host::Get().Ed(); }
  arx::Database db;
  CVrAcDb acdb{&db};
};

std::unique_ptr<arx::DbObject> Settings(double scale) {
  auto obj = std::make_unique<arx::DbObject>();
  obj->data = {{1040, scale}, {1000, std::string("m")}};
  return obj;
}

}  // namespace

// An object stored under a key is the drawing's; a refused one stays the
// caller's unless the caller asked for it to be closed; removing the key
// leaves the object where it was.
TEST_F(Dictionary, NamedObjectsAreStoredOpenedAndRemoved) {
  arx::ObjectId id = 99;
  auto obj = Settings(100);
  ASSERT_EQ(acdb.NODAddObject("VR_SETTINGS", obj, &id, 1), kOk);
  EXPECT_FALSE(obj) << "the drawing took it";
  EXPECT_NE(id, 0);

  struct Case {
    const char* what;
    const char* key;
    int close;
    int status;
    bool keptByCaller;
  } cases[] = {
      {"a key in use, closed", "vr_settings", 1, S(arx::ErrorStatus::eDuplicateKey), false},
      {"a key in use, left open", "VR_SETTINGS", 0, S(arx::ErrorStatus::eDuplicateKey), true},
      {"no key", nullptr, 0, S(arx::ErrorStatus::eInvalidInput), true},
      {"a new key left open", "VR_UNITS", 0, kOk, false},
  };
  for (const auto& c : cases) {
    auto another = Settings(1);
    arx::ObjectId other = 99;
    EXPECT_EQ(acdb.NODAddObject(c.key, another, &other, c.close), c.status) << c.what;
    EXPECT_EQ(static_cast<bool>(another), c.keptByCaller) << c.what;
    EXPECT_EQ(other != 0, c.status == kOk) << c.what;
  }

  arx::DbObject* open = nullptr;
  arx::ObjectId openId = 0;
  ASSERT_EQ(acdb.NODOpenObject("Vr_Settings", open, &openId), kOk);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(openId, id);
  EXPECT_EQ(open->data, Settings(100)->data) << "the first object, not a refused one";
  EXPECT_EQ(db.Close(openId), arx::ErrorStatus::eOk);

  EXPECT_EQ(acdb.NODRemoveObject("VR_SETTINGS"), kOk);
  EXPECT_EQ(acdb.NODOpenObject("VR_SETTINGS", open, nullptr), S(arx::ErrorStatus::eKeyNotFound));
  EXPECT_EQ(open, nullptr);
  EXPECT_NE(db.OpenObject(id), nullptr) << "the object itself is not erased";
  EXPECT_EQ(acdb.NODRemoveObject("VR_SETTINGS"), S(arx::ErrorStatus::eKeyNotFound));
  EXPECT_EQ(db.NodKeys(), std::vector<std::string>{"VR_UNITS"});
}

// The central lookup: the current space for no name on the block table,
// records made only when asked, and every refusal with its status.
TEST_F(Dictionary, RecordsOpenByNameAndAreMadeWhenAsked) {
  db.AddRecord("LAYER", {"AXES", {{"color", "1"}}});
  struct Case {
    const char* what;
    const char* name;
    const char* table;
    int create;
    int status;
    int created;
    const char* opened;
  } cases[] = {
      {"the current space", nullptr, "BLOCK_RECORD", 0, kOk, 0, "*Model_Space"},
      {"no name on another table", nullptr, "LAYER", 1, S(arx::ErrorStatus::eWrongObjectType), 0, nullptr},
      {"an existing layer, letter case aside", "axes", "LAYER", 1, kOk, 0, "AXES"},
      {"a missing layer", "PILES", "LAYER", 0, S(arx::ErrorStatus::eKeyNotFound), 0, nullptr},
      {"a missing layer made", "PILES", "LAYER", 1, kOk, 1, "PILES"},
      {"a missing block made", "MARK", "BLOCK_RECORD", 1, kOk, 1, "MARK"},
      {"an empty name", "", "STYLE", 1, S(arx::ErrorStatus::eInvalidInput), 0, nullptr},
      {"a table no drawing has", "AXES", "LAYERS", 1, S(arx::ErrorStatus::eInvalidInput), 0, nullptr},
  };
  for (const auto& c : cases) {
    arx::SymbolRecord* rec = reinterpret_cast<arx::SymbolRecord*>(1);
    int created = 7;
    EXPECT_EQ(acdb.OpenRecWithEntyName(c.name, c.table, rec, c.create, &created), c.status) << c.what;
    EXPECT_EQ(created, c.created) << c.what;
    if (c.opened) {
      ASSERT_NE(rec, nullptr) << c.what;
      EXPECT_EQ(rec->name, c.opened) << c.what;
    } else {
      EXPECT_EQ(rec, nullptr) << c.what;
    }
  }
  EXPECT_EQ(db.FindRecord("LAYER", "AXES")->values.at("color"), "1") << "an existing record is not replaced";
  EXPECT_TRUE(db.FindBlock("MARK")) << "a block record comes with its block";
  EXPECT_NE(Ed().Output().find("Error: eInvalidInput"), std::string::npos) << "the unknown table is reported";

  arx::ObjectId id = 99;
  EXPECT_EQ(acdb.GetRecWithEntyName("piles", "LAYER", id), kOk);
  EXPECT_EQ(id, db.RecordId("LAYER", "PILES"));
  EXPECT_EQ(acdb.GetRecWithEntyName("NONE", "LAYER", id), S(arx::ErrorStatus::eKeyNotFound));
  EXPECT_EQ(id, 0);
  // The id was found: a close that then fails does not turn the answer into
  // a failure, which would have the caller throw a good id away.
  db.FailNextClose(arx::ErrorStatus::eWasOpenForWrite);
  EXPECT_EQ(acdb.GetRecWithEntyName("piles", "LAYER", id), kOk);
  EXPECT_EQ(id, db.RecordId("LAYER", "PILES"));
}

// The record makers and the renaming look their record up by name: no name
// means the current space, which only the block table has, so on any other
// table nothing is made or renamed and the lookup's status comes back.
TEST_F(Dictionary, NoNameIsTheCurrentSpaceOnlyInTheBlockTable) {
  const int wrong = S(arx::ErrorStatus::eWrongObjectType);
  auto sizes = [&] {
    std::vector<std::size_t> n;
    for (const char* t : {"LAYER", "STYLE", "DIMSTYLE"}) n.push_back(db.FindTable(t) ? db.FindTable(t)->size() : 0);
    return n;
  };
  const auto before = sizes();
  arx::ObjectId id = 99;
  const struct {
    const char* what;
    int status;
  } cases[] = {
      {"layer", acdb.Layer(nullptr, 1, nullptr, &id, 1, 1)},
      {"text style", acdb.TextStyle(nullptr, "simsun", nullptr, 3.5, 0.8, 0, &id, 1)},
      {"dimension style", acdb.DimStyle(nullptr, &id, 1)},
      {"renaming a layer", acdb.RenameSymbolTableRec("LAYER", nullptr, "AXES")},
      {"a record's id", acdb.GetRecWithEntyName(nullptr, "LAYER", id)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.status, wrong) << c.what;
  EXPECT_EQ(id, 0);
  EXPECT_EQ(sizes(), before) << "no record is made";

  // The current space has an id of its own, the same at every asking, and
  // it is not renamed.
  ASSERT_EQ(acdb.GetRecWithEntyName(nullptr, "BLOCK_RECORD", id), kOk);
  EXPECT_NE(id, 0);
  arx::ObjectId again = 0;
  ASSERT_EQ(acdb.GetRecWithEntyName(nullptr, "BLOCK_RECORD", again), kOk);
  EXPECT_EQ(again, id);
  EXPECT_NE(acdb.RenameSymbolTableRec("BLOCK_RECORD", nullptr, "FRAME"), kOk);
  EXPECT_EQ(db.CurrentSpaceRecord().name, "*Model_Space");
}

// The iterators walk what the table or block held when they were made and
// pass over what was erased since.
TEST_F(Dictionary, IteratorsPassOverErasedRecordsAndEntities) {
  for (const char* n : {"A", "B", "C"}) db.AddRecord("LAYER", {n, {}});
  std::unique_ptr<arx::SymbolTableIterator> it;
  ASSERT_EQ(acdb.NewIterator("LAYER", it), kOk);
  ASSERT_EQ(acdb.EraseRecWithEntyName("LAYER", "B"), kOk);
  std::vector<std::string> names;
  for (it->Start(); !it->Done(); it->Step()) {
    names.push_back(it->Record()->name);
    EXPECT_EQ(it->RecordId(), db.RecordId("LAYER", it->Record()->name));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"0", "A", "C"}));
  EXPECT_EQ(acdb.NewIterator("LAYERS", it), S(arx::ErrorStatus::eInvalidInput));
  EXPECT_EQ(it, nullptr);

  arx::Entity e;
  e.p1 = {1, 0, 0};
  const arx::ObjectId first = db.Append(e), second = db.Append(e), third = db.Append(e);
  const arx::ObjectId marked = db.AppendToBlock("MARK", e);
  std::unique_ptr<arx::BlockIterator> ents;
  ASSERT_EQ(acdb.NewIterator(static_cast<const char*>(nullptr), ents), kOk);
  db.Erase(second);
  std::vector<arx::ObjectId> walked;
  for (ents->Start(); !ents->Done(); ents->Step()) walked.push_back(ents->EntityId());
  EXPECT_EQ(walked, (std::vector<arx::ObjectId>{first, third}));
  ASSERT_EQ(acdb.NewIterator("mark", ents), kOk);
  std::size_t inBlock = 0;
  for (ents->Start(); !ents->Done(); ents->Step()) {
    EXPECT_EQ(ents->EntityId(), marked);
    EXPECT_EQ(ents->GetEntity()->p1, (arx::Point3{1, 0, 0}));
    ++inBlock;
  }
  EXPECT_EQ(inBlock, 1u);
  EXPECT_EQ(acdb.NewIterator("NONE", ents), S(arx::ErrorStatus::eKeyNotFound));
  EXPECT_FALSE(db.FindRecord("BLOCK_RECORD", "NONE")) << "looking does not make the block";
}

// The whole-drawing purge erases what nothing uses, over again: a block
// that goes frees the layer and linetype only its entities used; what the
// space uses and what every drawing has stays.
TEST_F(Dictionary, PurgingTheWholeDrawingGoesOnUntilNothingIsLeft) {
  db.AddRecord("LTYPE", {"DASHED", {}});
  db.AddRecord("LTYPE", {"HIDDEN", {}});
  db.AddRecord("LAYER", {"INBLOCK", {{"ltype", "DASHED"}}});
  db.AddRecord("LAYER", {"USED", {{"ltype", "HIDDEN"}}});
  db.AddRecord("LAYER", {"SPARE", {}});
  db.AddRecord("STYLE", {"HZ", {}});
  db.AddRecord("DIMSTYLE", {"ISO", {}});
  arx::Entity inner;
  inner.layer = "INBLOCK";
  db.AppendToBlock("OLD", inner);
  arx::Entity nested;
  nested.kind = arx::EntityKind::BlockRef;
  nested.block = "OLD";
  db.AppendToBlock("OUTER", nested);
  arx::Entity used;
  used.layer = "USED";
  db.Append(used);

  ASSERT_EQ(acdb.PurgeObjects(nullptr), kOk);
  struct Row {
    const char* table;
    const char* name;
    bool stays;
  } rows[] = {
      {"BLOCK_RECORD", "OUTER", false}, {"BLOCK_RECORD", "OLD", false}, {"LAYER", "INBLOCK", false},
      {"LTYPE", "DASHED", false},       {"LAYER", "SPARE", false},      {"STYLE", "HZ", false},
      {"DIMSTYLE", "ISO", false},       {"LAYER", "USED", true},        {"LTYPE", "HIDDEN", true},
      {"LAYER", "0", true},             {"LTYPE", "CONTINUOUS", true},  {"STYLE", "STANDARD", true},
      {"DIMSTYLE", "STANDARD", true},
  };
  for (const auto& r : rows) EXPECT_EQ(db.FindRecord(r.table, r.name) != nullptr, r.stays) << r.table << " " << r.name;
  EXPECT_FALSE(db.FindBlock("OLD")) << "the definition goes with its record";
  EXPECT_EQ(db.SpaceIds().size(), 1u);
  int erased = 7;
  EXPECT_EQ(db.Purge(&erased), arx::ErrorStatus::eOk);
  EXPECT_EQ(erased, 0) << "nothing is left to purge";
}

// With the purge flag the erasure's success hands on to the purge filter;
// a failed erasure is its own result and nothing is purged.
TEST_F(Dictionary, ErasingARecordWithThePurgeFlag) {
  db.AddRecord("STYLE", {"HZ", {}});
  db.AddRecord("LAYER", {"SPARE", {}});
  struct Case {
    const char* table;
    const char* name;
    int purge;
    int status;
  } cases[] = {
      {"STYLE", "hz", 1, kOk},
      {"STYLE", "HZ", 1, S(arx::ErrorStatus::eKeyNotFound)},
      {"LAYER", "SPARE", 0, kOk},
      // The record is looked up as every record call does: no name is the
      // current space, which only the block table has and which is not
      // erased; a table no drawing has is refused.
      {"LAYER", nullptr, 1, S(arx::ErrorStatus::eWrongObjectType)},
      {"BLOCK_RECORD", nullptr, 1, S(arx::ErrorStatus::eKeyNotFound)},
      {"LAYERS", "0", 0, S(arx::ErrorStatus::eInvalidInput)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(acdb.EraseRecWithEntyName(c.table, c.name, c.purge), c.status) << c.table << " " << (c.name ? c.name : "-");
  EXPECT_FALSE(db.FindRecord("STYLE", "HZ"));
  EXPECT_FALSE(db.FindRecord("LAYER", "SPARE"));
  EXPECT_TRUE(db.FindRecord("LAYER", "0"));
  EXPECT_EQ(db.CurrentSpaceRecord().name, "*Model_Space");
  EXPECT_NE(Ed().Output().find("Error: eInvalidInput"), std::string::npos) << "the unknown table is reported";
}

// The open-object forms: the group call takes the caller's open group over
// and leaves the pointer null; the entity form names only the groups among
// what the entity refers to and closes the entity.
TEST_F(Dictionary, GroupCallsOnOpenObjects) {
  arx::Host& host = arx::Host::Get();
  arx::Database& cur = host.Current().Db();
  CVrAcDb drawing;
  arx::Entity e;
  const arx::ObjectId a = cur.Append(e), b = cur.Append(e), c = cur.Append(e);
  arx::ObjectId piles = 0, caps = 0;
  ASSERT_EQ(drawing.Group("PILES", {a, b}, &piles), kOk);
  ASSERT_EQ(drawing.Group("CAPS", {b}, &caps), kOk);

  // An extension object that watches b is among b's soft pointers too, but
  // it is no group.
  auto watcher = std::make_unique<arx::DbObject>();
  arx::ObjectId watcherId = 0;
  ASSERT_EQ(cur.NodAdd("VR_WATCH", watcher, &watcherId), arx::ErrorStatus::eOk);
  ASSERT_EQ(cur.AddReactor(b, watcherId), arx::ErrorStatus::eOk);
  std::vector<arx::ObjectId> groups = {42};
  EXPECT_EQ(drawing.GetObjectGroupIds(cur.Open(b), groups), kOk);
  EXPECT_EQ(groups, (std::vector<arx::ObjectId>{piles, caps}));
  EXPECT_EQ(drawing.GetObjectGroupIds(b, groups), kOk);
  EXPECT_EQ(groups, (std::vector<arx::ObjectId>{piles, caps})) << "the id form asks the same";
  EXPECT_EQ(drawing.GetObjectGroupIds(cur.Open(c), groups), kOk);
  EXPECT_TRUE(groups.empty());
  cur.FailNextClose(arx::ErrorStatus::eWasOpenForWrite);
  EXPECT_EQ(drawing.GetObjectGroupIds(cur.Open(a), groups), S(arx::ErrorStatus::eWasOpenForWrite))
      << "the close's status is the result";
  EXPECT_EQ(groups, std::vector<arx::ObjectId>{piles}) << "the groups are still given";
  arx::Entity loose;
  EXPECT_EQ(drawing.GetObjectGroupIds(&loose, groups), S(arx::ErrorStatus::eInvalidInput));
  EXPECT_EQ(drawing.GetObjectGroupIds(static_cast<const arx::Entity*>(nullptr), groups),
            S(arx::ErrorStatus::eInvalidInput));

  arx::Group* group = cur.OpenGroup(piles);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(drawing.EraseAllObjectsInGroup(group, 1), kOk);
  EXPECT_EQ(group, nullptr) << "the call closed it";
  EXPECT_FALSE(cur.Open(a));
  EXPECT_FALSE(cur.Open(b));
  EXPECT_EQ(cur.GroupId("PILES"), 0) << "with 1 the group goes too";
  group = cur.OpenGroup(caps);
  EXPECT_EQ(drawing.EraseAllObjectsInGroup(group, 2), kOk)
      << "its member that went with the other group is passed over";
  EXPECT_NE(cur.GroupId("CAPS"), 0);
  group = nullptr;
  EXPECT_EQ(drawing.EraseAllObjectsInGroup(group, 1), S(arx::ErrorStatus::eInvalidInput));
}

// A helper is bound again to a given database or (null) to the current
// document's; the table and layer lookups answer from the database it is
// bound to.
TEST_F(Dictionary, BindingTablesAndLayers) {
  arx::Host::Get().Current().Db().AddRecord("LAYER", {"CURRENT", {}});
  CVrAcDb helper;
  EXPECT_TRUE(helper.IsHasLayer("current"));
  helper.IniVrAcDb(&db);
  EXPECT_EQ(&helper.Db(), &db);
  EXPECT_FALSE(helper.IsHasLayer("CURRENT"));
  helper.IniVrAcDb(nullptr);
  EXPECT_EQ(&helper.Db(), &arx::Host::Get().Current().Db());

  db.AddRecord("LAYER", {"WALL", {}});
  VrShareArxFun::G_bOutDebugCmdMsg = 1;
  Ed().Reset();
  EXPECT_TRUE(acdb.IsHasSymbolTabRec("LAYER", "wall"));
  EXPECT_FALSE(acdb.IsHasSymbolTabRec("STYLE", "NONE"));
  EXPECT_FALSE(acdb.IsHasSymbolTabRec("LAYER", nullptr));
  VrShareArxFun::G_bOutDebugCmdMsg = 0;
  EXPECT_EQ(Ed().Output(), "\n*** AcDbLayerTable  Has wall\n*** AcDbTextStyleTable Not Has NONE")
      << "no trace for no name";

  arx::SymbolRecord* wall = nullptr;
  ASSERT_EQ(acdb.OpenLayer("Wall", wall), kOk);
  EXPECT_EQ(wall->name, "WALL");
  EXPECT_EQ(acdb.OpenLayer("NONE", wall), S(arx::ErrorStatus::eKeyNotFound));

  std::vector<arx::SymbolRecord>* layers = nullptr;
  std::unique_ptr<arx::SymbolRecord> fresh;
  ASSERT_EQ(acdb.OpenSymbolTable("LAYER", layers, 1, &fresh), kOk);
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(layers, &db.Table("LAYER"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->name.empty());
  fresh.reset();
  EXPECT_EQ(acdb.OpenSymbolTable("LAYERS", layers, 1, &fresh), S(arx::ErrorStatus::eInvalidInput));
  EXPECT_EQ(layers, nullptr);
  EXPECT_NE(fresh, nullptr) << "a new record is made whatever the outcome";
}
