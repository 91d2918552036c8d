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

// A 2-D value is the 3-D value of its kind with z 0: each reads the other's,
// and the kinds stay apart.
TEST(XData, TwoDimensionalValuesShareTheirKindsCode) {
  using Set2 = bool (CVrAcXData::*)(std::int32_t, const arx::Point2&);
  using Get2 = bool (CVrAcXData::*)(std::int32_t, arx::Point2&) const;
  using Get3 = bool (CVrAcXData::*)(std::int32_t, arx::Point3&) const;
  struct Case {
    int code;
    Set2 set;
    Get2 get;
    Get3 get3;
  } cases[] = {
      {1010, &CVrAcXData::SetPoint2d, &CVrAcXData::GetPoint2d, &CVrAcXData::GetPoint3d},
      {1011, &CVrAcXData::SetPosition2d, &CVrAcXData::GetPosition2d, &CVrAcXData::GetPosition3d},
      {1012, &CVrAcXData::SetDisplacement2d, &CVrAcXData::GetDisplacement2d, &CVrAcXData::GetDisplacement3d},
      {1013, &CVrAcXData::SetDirection2d, &CVrAcXData::GetDirection2d, &CVrAcXData::GetDirection3d},
  };
  for (const Case& c : cases) {
    CVrAcXData x;
    ASSERT_TRUE((x.*c.set)(3, arx::Point2{1.5, -2}));
    EXPECT_EQ(x.Chain()[2], (arx::ResBuf{c.code, arx::Point3{1.5, -2, 0}})) << c.code;
    arx::Point3 p3{9, 9, 9};
    EXPECT_TRUE((x.*c.get3)(3, p3)) << c.code;
    EXPECT_EQ(p3, (arx::Point3{1.5, -2, 0}));
    ASSERT_TRUE(x.SetPoint3d(4, arx::Point3{4, 5, 6}));
    arx::Point2 p2{7, 7};
    EXPECT_EQ((x.*c.get)(4, p2), c.code == 1010) << c.code;  // another kind is not read
    EXPECT_EQ(p2, c.code == 1010 ? (arx::Point2{4, 5}) : (arx::Point2{7, 7})) << c.code;
    EXPECT_TRUE((x.*c.get)(3, p2));
    EXPECT_EQ(p2, (arx::Point2{1.5, -2}));
  }
}

// The tag node is found only at tag positions; a second SetTag is refused.
TEST(XData, TagNodes) {
  struct Probe : CVrAcXData {
    using CVrAcXData::GetTag;
    using CVrAcXData::SetTag;
  } x;
  EXPECT_EQ(x.GetTag(5), nullptr);
  ASSERT_TRUE(x.SetLong(1, 5));
  EXPECT_EQ(x.GetTag(5), nullptr);  // a long value equal to the tag
  ASSERT_NE(x.GetTag(1), nullptr);
  EXPECT_EQ(*x.GetTag(1), (arx::ResBuf{1071, std::int64_t{1}}));
  EXPECT_TRUE(x.SetTag(8));
  EXPECT_FALSE(x.SetTag(8));
  EXPECT_FALSE(x.SetTag(1));
  EXPECT_EQ(x.Chain().size(), 4u);
  ASSERT_TRUE(x.SetReal(8, 2.5));  // a bare tag takes its value after it
  EXPECT_EQ(x.Chain().size(), 5u);
  EXPECT_EQ(x.Chain()[4], (arx::ResBuf{1040, 2.5}));
}

TEST(XData, IntegersKeepTheirLow16BitsAndTextsTheirBuffer) {
  CVrAcXData x;
  struct Case {
    int value;
    int readBack;
  } cases[] = {{32767, 32767}, {-32768, -32768}, {70000, 4464}, {-32769, 32767}, {-1, -1}, {0, 0}};
  for (const auto& c : cases) {
    x.Clear();
    EXPECT_TRUE(x.SetInteger(1, c.value)) << c.value;
    ASSERT_EQ(x.Chain().size(), 3u);
    EXPECT_EQ(x.Chain()[2].code, 1070);
    int back = 99;
    EXPECT_TRUE(x.GetInteger(1, back)) << c.value;
    EXPECT_EQ(back, c.readBack) << c.value;
  }
  ASSERT_TRUE(x.SetString(2, "twelve chars"));
  char small[12] = "kept";
  EXPECT_FALSE(x.GetString(2, small, sizeof small));  // 12 characters need 13 bytes
  EXPECT_STREQ(small, "kept");
  char fits[13];
  EXPECT_TRUE(x.GetString(2, fits, sizeof fits));
  EXPECT_STREQ(fits, "twelve chars");
}

// The two text kinds fill a caller's buffer the same way, each only from its
// own code; a buffer too small for the text and its terminator stays as it was.
TEST(XData, SizedTextGettersReadOnlyTheirOwnKind) {
  using GetSized = bool (CVrAcXData::*)(std::int32_t, char*, std::size_t) const;
  CVrAcXData x;
  ASSERT_TRUE(x.SetString(1, "0"));
  ASSERT_TRUE(x.SetLayer(2, "0"));
  struct Case {
    const char* name;
    GetSized get;
    std::int32_t own, other;
  } cases[] = {{"text", &CVrAcXData::GetString, 1, 2}, {"layer", &CVrAcXData::GetLayer, 2, 1}};
  for (const Case& c : cases) {
    char one[1] = {'k'};
    EXPECT_FALSE((x.*c.get)(c.own, one, sizeof one)) << c.name;
    EXPECT_EQ(one[0], 'k') << c.name;
    char buf[8] = "kept";
    EXPECT_FALSE((x.*c.get)(c.other, buf, sizeof buf)) << c.name;
    EXPECT_FALSE((x.*c.get)(9, buf, sizeof buf)) << c.name;
    EXPECT_STREQ(buf, "kept") << c.name;
    EXPECT_TRUE((x.*c.get)(c.own, buf, 2)) << c.name;
    EXPECT_STREQ(buf, "0") << c.name;
  }
}

// A text that cannot be copied makes no value node: the setter fails, a new
// tag is not left behind, and a tag that held a value goes with it, so the
// pairs after it keep their places.
TEST(XData, ASetterWithNoTextLeavesNoTagWithoutItsValue) {
  CVrAcXData x;
  ASSERT_TRUE(x.SetReal(1, 1.5));
  ASSERT_TRUE(x.SetLong(2, 7));
  EXPECT_FALSE(x.SetString(3, nullptr));
  EXPECT_FALSE(x.IsExistTag(3));
  EXPECT_EQ(x.Chain().size(), 5u);
  EXPECT_FALSE(x.SetString(1, nullptr));
  EXPECT_FALSE(x.IsExistTag(1));
  ASSERT_EQ(x.Chain().size(), 3u);
  std::int32_t v = 0;
  EXPECT_TRUE(x.GetLong(2, v));
  EXPECT_EQ(v, 7);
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
