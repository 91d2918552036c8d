// The entities of a space or of a block by kind and layer, the calls that
// open block entities by id, and the blocks that copied references bring.
#include <gtest/gtest.h>

#include <optional>

#include "objectarx/host.h"
#include "sheetlink/acdraw.h"
#include "sheetlink/drawdata.h"
#include "sheetlink/messages.h"
#include "sheetlink/vracdb.h"

using namespace VrShareArxFun;

namespace {

constexpr int kOk = 0;
int S(arx::ErrorStatus s) { return static_cast<int>(s); }

class BlockEntities : public ::testing::Test {
 protected:
  void SetUp() override {
    arx::Host::Get().NewDocument();
    arx::Host::Get().Ed().Reset();
  }
  void TearDown() override { G_bOutDebugCmdMsg = 0; }
  arx::Database& Db() { return arx::Host::Get().Current().Db(); }
  arx::Editor& Ed() { return arx::Host::Get().Ed(); }
};

arx::Entity Make(arx::EntityKind kind, const char* layer) {
  arx::Entity e;
  e.kind = kind;
  e.layer = layer;
  e.p1 = {1, 0, 0};
  e.radius = 1;
  return e;
}

}  // namespace

// Kind and layer (letter case aside) filter the current space or a named
// block; nothing kept is 40000 with an empty list; a block that does not
// exist is reported. The trace names the kind and the layer or says "ALL".
TEST_F(BlockEntities, GetEntityIdsByKindLayerAndBlock) {
  using K = arx::EntityKind;
  const arx::ObjectId line = Db().Append(Make(K::Line, "WALL"));
  const arx::ObjectId circle = Db().Append(Make(K::Circle, "wall"));
  const arx::ObjectId text = Db().Append(Make(K::Text, "AXIS"));
  const arx::ObjectId erased = Db().Append(Make(K::Line, "WALL"));
  Db().Erase(erased);
  const arx::ObjectId partLine = Db().AppendToBlock("MARK", Make(K::Line, "WALL"));
  const arx::ObjectId partCircle = Db().AppendToBlock("MARK", Make(K::Circle, "0"));
  Db().Block("EMPTY");

  struct Case {
    std::optional<K> kind;
    const char* layer;
    const char* block;
    int status;
    std::vector<arx::ObjectId> ids;
    const char* trace;
  };
  const Case cases[] = {
      {{}, nullptr, nullptr, kOk, {line, circle, text}, "\n*** ALL Entity - Acount: 3 On Layer: ALL Layers"},
      {K::Line, nullptr, nullptr, kOk, {line}, "\n*** AcDbLine - Acount: 1 On Layer: ALL Layers"},
      {{}, "Wall", nullptr, kOk, {line, circle}, "\n*** ALL Entity - Acount: 2 On Layer: Wall"},
      {K::Circle, "WALL", nullptr, kOk, {circle}, "\n*** AcDbCircle - Acount: 1 On Layer: WALL"},
      {{}, nullptr, "mark", kOk, {partLine, partCircle}, "\n*** ALL Entity - Acount: 2 On Layer: ALL Layers"},
      {K::Line, "wall", "MARK", kOk, {partLine}, "\n*** AcDbLine - Acount: 1 On Layer: wall"},
      {K::Arc, nullptr, nullptr, VrAcad::eNoObject, {}, "\n*** AcDbArc - Acount: 0 On Layer: ALL Layers"},
      {{}, "AXIS", "MARK", VrAcad::eNoObject, {}, "\n*** ALL Entity - Acount: 0 On Layer: AXIS"},
      {{}, nullptr, "EMPTY", VrAcad::eNoObject, {}, "\n*** ALL Entity - Acount: 0 On Layer: ALL Layers"},
      {{}, nullptr, "NOSUCH", S(arx::ErrorStatus::eKeyNotFound), {}, "\nError: eKeyNotFound"},
  };
  CVrAcDb acdb;
  G_bOutDebugCmdMsg = 1;
  for (const Case& c : cases) {
    Ed().Reset();
    std::vector<arx::ObjectId> ids = {99};
    EXPECT_EQ(acdb.BlockTableGetEntityIds(ids, c.kind, c.layer, c.block), c.status) << c.trace;
    EXPECT_EQ(ids, c.ids) << c.trace;
    EXPECT_EQ(Ed().Output(), c.trace);
  }
  EXPECT_FALSE(Db().FindBlock("NOSUCH")) << "asking does not make the block";
}

// An entity made into a block has an id that the calls taking ids open:
// reading it as draw data, changing its properties, erasing it. The block
// keeps its order, and emptying it erases each entity.
TEST_F(BlockEntities, OpenedChangedAndErasedById) {
  const arx::ObjectId inSpace = DrawData::Line({0, 0, 0}, {2, 0, 0}, 1);
  const arx::ObjectId circle = DrawData::Circle({1, 1, 0}, 0.5, 2, "MARK", nullptr, nullptr);
  ASSERT_NE(circle, 0);
  CVrAcDraw draw;
  draw.DrawLine({0, 0, 0}, {0, 3, 0}, 3, nullptr);
  draw.DrawLine({0, 0, 0}, {3, 0, 0}, 4, nullptr);
  std::vector<arx::ObjectId> drawn;
  ASSERT_EQ(draw.AddEntsToDb("MARK", &drawn), kOk);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(*Db().FindBlock("MARK"), (std::vector<arx::ObjectId>{circle, drawn[0], drawn[1]}));

  CVrDrawData data;
  ASSERT_EQ(DrawData::GetEntityVrData(circle, data), kOk);
  EXPECT_EQ(data.code, kDrawCircle);
  EXPECT_EQ(data.radius, 0.5);
  EXPECT_EQ(data.color, 2);

  CVrAcDb acdb;
  const int red = 1;
  EXPECT_EQ(acdb.SetEntitysProperty(drawn, &red, "PARTS", nullptr), kOk);
  EXPECT_EQ(Db().Open(drawn[1])->layer, "PARTS");
  EXPECT_EQ(Db().Open(drawn[1])->color, 1);

  EXPECT_EQ(acdb.EraseObject(drawn[0], 0), kOk);
  EXPECT_EQ(Db().Open(drawn[0]), nullptr);
  EXPECT_EQ(*Db().FindBlock("MARK"), (std::vector<arx::ObjectId>{circle, drawn[1]}));
  EXPECT_EQ(acdb.EraseAllEntInBlock("mark", 0, 0), kOk);
  EXPECT_TRUE(Db().FindBlock("MARK")->empty());
  EXPECT_EQ(Db().Open(circle), nullptr);
  EXPECT_EQ(Db().SpaceIds(), (std::vector<arx::ObjectId>{inSpace})) << "the space keeps its own";
}

// Copying a reference into another drawing brings the block it shows, and
// the blocks that block's references show; a block the destination defines
// already keeps its own definition, as the host's cloning keeps duplicates.
TEST_F(BlockEntities, CopiedReferencesBringTheirBlocks) {
  using K = arx::EntityKind;
  arx::Database src;
  src.AppendToBlock("NEST", Make(K::Circle, "0"));
  src.AppendToBlock("MARK", Make(K::Line, "0"));
  arx::Entity nested = Make(K::BlockRef, "0");
  nested.block = "NEST";
  src.AppendToBlock("MARK", nested);
  src.AppendToBlock("OWN", Make(K::Line, "0"));
  src.AppendToBlock("OWN", Make(K::Line, "0"));
  for (const char* name : {"MARK", "OWN"}) {
    arx::Entity ref = Make(K::BlockRef, "0");
    ref.block = name;
    src.Append(ref);
  }
  arx::Database& dest = Db();
  dest.AppendToBlock("OWN", Make(K::Circle, "0"));

  CVrAcDb from(&src), to(&dest);
  std::vector<arx::ObjectId> copies;
  ASSERT_EQ(from.WBlockCloneObjectsToDb(to, {}, copies), kOk);
  ASSERT_EQ(copies.size(), 2u);
  ASSERT_TRUE(dest.FindBlock("MARK"));
  const auto mark = dest.BlockEntities("MARK");
  ASSERT_EQ(mark.size(), 2u);
  EXPECT_EQ(mark[1].block, "NEST");
  ASSERT_TRUE(dest.FindBlock("NEST"));
  EXPECT_EQ(dest.FindBlock("NEST")->size(), 1u);
  for (arx::ObjectId id : *dest.FindBlock("MARK")) EXPECT_NE(dest.Open(id), nullptr);
  const auto own = dest.BlockEntities("OWN");
  ASSERT_EQ(own.size(), 1u) << "the destination's definition stays";
  EXPECT_EQ(own[0].kind, K::Circle);
}

// Copies go into a named block of the destination (made when missing) and
// their ids are the block's new entities; without a destination or with
// nothing to copy the call says so and copies nothing.
TEST_F(BlockEntities, CopiesIntoANamedBlock) {
  using K = arx::EntityKind;
  arx::Database src;
  const arx::ObjectId a = src.Append(Make(K::Line, "PLAN"));
  const arx::ObjectId b = src.Append(Make(K::Circle, "PLAN"));
  CVrAcDb from(&src);
  struct Case {
    const char* what;
    arx::Database* dest;
    std::vector<arx::ObjectId> ids;
    const char* block;
    int status;
    std::size_t inBlock, inSpace;
  };
  arx::Database empty;
  const Case cases[] = {
      {"all into a new block", &Db(), {}, "COPY", kOk, 2, 0},
      {"one more into it", &Db(), {b}, "copy", kOk, 3, 0},
      {"the space by its name", &Db(), {a}, "*MODEL_SPACE", kOk, 3, 1},
      {"no destination", nullptr, {}, "COPY", 124, 3, 1},
  };
  for (const Case& c : cases) {
    std::vector<arx::ObjectId> out = {99};
    EXPECT_EQ(from.WBlockCloneObjectsToDb(c.dest, c.ids, c.block, &out), c.status) << c.what;
    ASSERT_TRUE(Db().FindBlock("COPY")) << c.what;
    EXPECT_EQ(Db().FindBlock("COPY")->size(), c.inBlock) << c.what;
    EXPECT_EQ(Db().SpaceIds().size(), c.inSpace) << c.what;
    for (arx::ObjectId id : out) {
      ASSERT_NE(Db().Open(id), nullptr) << c.what;
      EXPECT_EQ(Db().Open(id)->layer, "PLAN") << c.what;
    }
    EXPECT_EQ(out.size(), c.status ? 0u : (c.ids.empty() ? 2u : 1u)) << c.what;
  }
  std::vector<arx::ObjectId> out;
  EXPECT_EQ(CVrAcDb(&empty).WBlockCloneObjectsToDb(&Db(), {}, nullptr, &out),
            S(arx::ErrorStatus::eNullObjectId));
  EXPECT_TRUE(out.empty());
}
