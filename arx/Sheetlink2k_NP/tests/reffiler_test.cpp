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

namespace {
// A module's own filer built on this one, registered under it.
class DerivedFiler : public CVrReferenceFiler {
 public:
  const arx::RxClass* isA() const override { return arx::ClassDictionary::Find("DerivedFiler"); }
};
}  // namespace

// Before its class is registered a filer has no class and passes a cast as
// itself; once registered, the class dictionary decides, derived classes
// included, and registering again changes nothing.
TEST(ReferenceFiler, RuntimeClassIsRegisteredOnceAndDecidesCasts) {
  CVrReferenceFiler f;
  arx::RxObject plain;
  arx::DwgFiler other;
  ASSERT_EQ(arx::ClassDictionary::Find("CVrReferenceFiler"), nullptr) << "nothing registers it unasked";
  EXPECT_EQ(CVrReferenceFiler::desc(), nullptr);
  EXPECT_EQ(f.isA(), nullptr);
  EXPECT_EQ(CVrReferenceFiler::cast(&f), &f);
  EXPECT_EQ(CVrReferenceFiler::cast(&plain), nullptr);
  EXPECT_EQ(CVrReferenceFiler::cast(nullptr), nullptr);

  CVrReferenceFiler::rxInit();
  const arx::RxClass* cls = CVrReferenceFiler::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(cls->name(), "CVrReferenceFiler");
  ASSERT_NE(cls->myParent(), nullptr);
  EXPECT_EQ(cls->myParent()->name(), "AcDbDwgFiler");
  EXPECT_TRUE(cls->isDerivedFrom(arx::ClassDictionary::Find("AcRxObject")));
  CVrReferenceFiler::rxInit();
  EXPECT_EQ(arx::ClassDictionary::Find("CVrReferenceFiler"), cls);
  EXPECT_EQ(f.isA(), cls);

  const std::unique_ptr<arx::RxObject> made = cls->create();
  CVrReferenceFiler* fresh = CVrReferenceFiler::cast(made.get());
  ASSERT_NE(fresh, nullptr);
  std::vector<arx::ObjectId> ids{1};
  fresh->GetHardPointerIds(ids);
  EXPECT_TRUE(ids.empty());

  arx::ClassDictionary::Add("DerivedFiler", "CVrReferenceFiler", nullptr);
  DerivedFiler derived;
  EXPECT_EQ(CVrReferenceFiler::cast(&f), &f);
  EXPECT_EQ(CVrReferenceFiler::cast(&derived), &derived);
  EXPECT_EQ(CVrReferenceFiler::cast(&other), nullptr) << "a filer of the parent class is not one";
  EXPECT_EQ(CVrReferenceFiler::cast(&plain), nullptr);
}

// A status set from outside is kept by an ordinary filer but not by this
// one, which never fails.
TEST(ReferenceFiler, StatusSettersAreIgnored) {
  arx::DwgFiler plain;
  CVrReferenceFiler f;
  for (arx::DwgFiler* filer : {&plain, static_cast<arx::DwgFiler*>(&f)})
    filer->setFilerStatus(arx::ErrorStatus::eWasErased);
  EXPECT_EQ(plain.filerStatus(), arx::ErrorStatus::eWasErased);
  EXPECT_EQ(f.filerStatus(), arx::ErrorStatus::eOk);
  plain.resetFilerStatus();
  f.resetFilerStatus();
  EXPECT_EQ(plain.filerStatus(), arx::ErrorStatus::eOk);
  EXPECT_EQ(f.filerStatus(), arx::ErrorStatus::eOk);
}
