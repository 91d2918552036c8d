#include <gtest/gtest.h>

#include "objectarx/host.h"
#include "sheetlink/xdata.h"
#include "suite/test_support.h"

using VrShareArxFun::CVrAcXData;

namespace {

arx::Database& Db() { return arx::Host::Get().Current().Db(); }

TEST(XData, TagsStandAtOddPositionsAndKeepTheirPlace) {
  CVrAcXData x;
  EXPECT_EQ(x.GetAppName(), "Sheetlink");
  ASSERT_TRUE(x.SetReal(5, 1.5));
  ASSERT_TRUE(x.SetLong(7, 5));  // a value equal to a tag is never taken for one
  const arx::ResBufChain expected = {
      {1001, std::string("Sheetlink")}, {1071, std::int64_t{5}}, {1040, 1.5}, {1071, std::int64_t{7}},
      {1071, std::int64_t{5}}};
  EXPECT_EQ(x.Chain(), expected);
  double r = 0;
  EXPECT_TRUE(x.GetReal(5, r));
  EXPECT_EQ(r, 1.5);
  ASSERT_TRUE(x.SetString(5, "now a text"));  // a new type replaces the old in place
  EXPECT_EQ(x.Chain()[1], (arx::ResBuf{1071, std::int64_t{5}}));
  EXPECT_EQ(x.Chain()[2], (arx::ResBuf{1000, std::string("now a text")}));
  r = -1;
  EXPECT_FALSE(x.GetReal(5, r));  // wrong code: output untouched
  EXPECT_EQ(r, -1);
  EXPECT_FALSE(x.IsExistTag(9));
  EXPECT_TRUE(x.Remove(5));
  EXPECT_FALSE(x.Remove(5));
  EXPECT_EQ(x.Chain().size(), 3u);
  x.Clear();
  EXPECT_EQ(x.Chain().size(), 1u);
}

TEST(XData, ValuesOutOfTheirRoomAreRefused) {
  CVrAcXData x;
  struct Case {
    int value;
    bool stored;
  } cases[] = {{32767, true}, {-32768, true}, {70000, false}, {-32769, false}, {0, true}};
  for (const auto& c : cases) {
    x.Clear();
    EXPECT_EQ(x.SetInteger(1, c.value), c.stored) << c.value;
    int back = 99;
    EXPECT_EQ(x.GetInteger(1, back), c.stored) << c.value;
    EXPECT_EQ(back, c.stored ? c.value : 99) << c.value;
  }
  ASSERT_TRUE(x.SetString(2, "twelve chars"));
  char small[12] = "kept";
  EXPECT_FALSE(x.GetString(2, small, sizeof small));  // 12 characters need 13 bytes
  EXPECT_STREQ(small, "kept");
  char fits[13];
  EXPECT_TRUE(x.GetString(2, fits, sizeof fits));
  EXPECT_STREQ(fits, "twelve chars");
}

TEST(XData, SurvivesTheDrawingsSaveAndLoadBesideOtherApplications) {
  suite_test::TempDir dir;
  arx::Host::Get().NewDocument();
  Db().AddRecord("LAYER", {"AXES", {}});
  arx::Entity e;
  e.xdata = {{1001, std::string("Other")}, {1000, std::string("theirs")}};
  const arx::ObjectId id = Db().Append(e);

  CVrAcXData x;
  EXPECT_FALSE(x.SetLayer(1, "NO_SUCH_LAYER"));
  ASSERT_TRUE(x.SetLayer(1, "AXES"));
  x.SetInteger(2, -12);
  x.SetLong(3, -2000000000);
  x.SetDistance(4, 0.125);
  x.SetScale(5, 2);
  x.SetHandle(6, 0x1A2F);
  x.SetPoint2d(7, 1.5, -2);
  x.SetPosition3d(8, {1, 2, 3});
  x.SetDisplacement3d(9, {0, 0, -1});
  x.SetDirection3d(10, {0, 1, 0});
  x.SetString(11, "a, b");
  EXPECT_EQ(x.SetXData(0), 16);
  ASSERT_EQ(x.SetXData(id), 0);
  EXPECT_TRUE(Db().FindRecord("APPID", "Sheetlink"));
  ASSERT_EQ(Db().DxfOut(dir.File("x.dxf")), arx::ErrorStatus::eOk);

  arx::Host::Get().NewDocument();
  ASSERT_EQ(Db().DxfIn(dir.File("x.dxf")), arx::ErrorStatus::eOk);
  const arx::ObjectId back = Db().SpaceIds().at(0);
  CVrAcXData y;
  ASSERT_EQ(y.GetXData(back), 0);
  EXPECT_EQ(y.Chain(), x.Chain());
  std::uint64_t h = 0;
  EXPECT_TRUE(y.GetHandle(6, h));
  EXPECT_EQ(h, 0x1A2Fu);
  arx::Point3 p;
  EXPECT_TRUE(y.GetPoint3d(7, p));
  EXPECT_EQ(p, (arx::Point3{1.5, -2, 0}));
  CVrAcXData other("Other");
  ASSERT_EQ(other.GetXData(back), 0);
  EXPECT_EQ(other.Chain().size(), 2u);
  CVrAcXData none("Nobody");
  EXPECT_EQ(none.GetXData(back), 51);
  EXPECT_EQ(none.GetXData(0), 16);
}

}  // namespace
