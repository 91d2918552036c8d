// The reference filer keeps the ids an object refers to, by kind.
#include <gtest/gtest.h>

#include "objectarx/host.h"
#include "sheetlink/reffiler.h"

using VrShareArxFun::CVrReferenceFiler;

TEST(ReferenceFiler, KeepsReferencesByKindInOrderAndDropsTheRest) {
  CVrReferenceFiler f;
  f.writeSoftPointerId(5);
  f.writeHardPointerId(3);
  f.writeSoftPointerId(0);  // a null id is no reference
  f.writeSoftPointerId(5);
  f.writeHardOwnershipId(8);
  f.writeSoftOwnershipId(9);
  EXPECT_EQ(f.writeDouble(1.5), arx::ErrorStatus::eOk);
  EXPECT_EQ(f.writeString("x"), arx::ErrorStatus::eOk);
  EXPECT_EQ(f.filerType(), 7);
  EXPECT_EQ(f.tell(), 0);
  std::vector<arx::ObjectId> ids{1, 2, 3};
  f.GetSoftPointerIds(ids);
  EXPECT_EQ(ids, (std::vector<arx::ObjectId>{5, 5}));
  f.GetHardPointerIds(ids);
  EXPECT_EQ(ids, (std::vector<arx::ObjectId>{3}));
  f.GetHardOwnershipIds(ids);
  EXPECT_EQ(ids, (std::vector<arx::ObjectId>{8}));
  f.GetSoftOwnershipIds(ids);
  EXPECT_EQ(ids, (std::vector<arx::ObjectId>{9}));
  f.Reset();
  for (auto get : {&CVrReferenceFiler::GetHardPointerIds, &CVrReferenceFiler::GetSoftPointerIds,
                   &CVrReferenceFiler::GetHardOwnershipIds, &CVrReferenceFiler::GetSoftOwnershipIds}) {
    ids = {1};
    (f.*get)(ids);
    EXPECT_TRUE(ids.empty());
  }
}

// An entity written into the filer names its layer record, and a block
// reference its block too.
TEST(ReferenceFiler, AnEntityNamesTheRecordsItRefersTo) {
  arx::Database db;
  db.AddRecord("LAYER", {"AXES", {}});
  arx::Entity ref;
  ref.kind = arx::EntityKind::BlockRef;
  ref.layer = "AXES";
  ref.block = "MARK";
  db.Block("MARK");
  const arx::ObjectId id = db.Append(ref);
  CVrReferenceFiler f;
  ASSERT_EQ(db.DwgOut(id, f), arx::ErrorStatus::eOk);
  std::vector<arx::ObjectId> ids;
  f.GetHardPointerIds(ids);
  EXPECT_EQ(ids, (std::vector<arx::ObjectId>{db.RecordId("LAYER", "AXES"), db.RecordId("BLOCK_RECORD", "MARK")}));
  f.GetSoftPointerIds(ids);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(db.DwgOut(999, f), arx::ErrorStatus::eWasErased);
}
