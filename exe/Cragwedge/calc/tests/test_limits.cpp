// What the rock items can have: a tendon no bar or strand can be is refused
// where it comes in (a file, a typed text) and never overflows; the items'
// tables refuse impossible strengths, weights and angles naming the field.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "complex_item.h"
#include "drawkit3d/messages.h"
#include "plane_item.h"
#include "rock_limits.h"
#include "suite/test_support.h"
#include "stereodatakit/wedge_ty.h"
#include "wedge_item.h"

namespace {

// Empty fields between commas are kept, but nothing follows a trailing comma: "a,,b" gives three
// fields, "a,b," gives two and an empty line none. The field count used to recognise the anchor
// line rests on this.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  return out;
}

// The item's file with field `field` of its first anchor line set to `value`.
template <class Item>
std::string WithAnchorField(Item& item, const std::string& path, size_t field, const std::string& value) {
  EXPECT_EQ(item.SaveData(const_cast<char*>(path.c_str())), 1);
  std::stringstream in(suite_test::ReadFile(path));
  std::string out, line;
  bool done = false;
  // The text is split as stored, without decoding it from GBK: the second byte of a GBK character
  // is 0x40 or higher, so a comma byte is always a real separator.
  while (std::getline(in, line)) {
    std::vector<std::string> f = Split(line);
    // The anchor line: ten fields, the grout body's 200 mm the sixth.
    if (!done && f.size() == 10 && f[5] == "200") {
      // The value goes in as raw text, so a number that no int or float field could hold still
      // reaches the loader exactly as spelled here.
      f[field] = value;
      line.clear();
      for (size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
      // Later anchor lines may match as well; stopping at the first keeps the fault in anchor 1,
      // which the expected message names.
      done = true;
    }
    out += line + "\n";
  }
  // Without a matching line the text comes back unchanged; failing here shows that cause instead
  // of a puzzling result from the load.
  EXPECT_TRUE(done);
  return out;
}

// Joins the whole log, so a caller has to clear it before the action whose messages it wants to
// examine.
std::string Said() {
  std::string s;
  for (const JsMessage& m : MessageLog()) s += m.text.GetString();
  return s;
}

// Saves a default item with one tendon field altered, loads that file into a second item, and
// expects a refusal that names the anchor and leaves the second item alone. The argument only
// labels failures.
template <class Item>
void ExpectTendonRefused(const char* what) {
  suite_test::TempDir dir("crag_tendon");
  const std::string path = dir.File("t.DAT");
  // Diameter (field 8) and count (field 6) beyond what a tendon can be.
  const struct {
    size_t field;
    const char* value;
  } cases[] = {{8, "2147483647"}, {8, "2e9"}, {8, "-20"}, {8, "0"}, {6, "2147483647"}, {6, "-1"}};
  for (const auto& c : cases) {
    Item source;
    const std::string text = WithAnchorField(source, path, c.field, c.value);
    suite_test::WriteFile(path, text);
    Item held;
    // The file carries the default spacing, so a loader that filled the item before checking the
    // tendon would replace this 3.5.
    held.m_Anchors[0].fHSpacing = 3.5f;
    // Each case expects the same message, so one left over from the case before would hide a
    // silent refusal.
    ClearMessageLog();
    EXPECT_EQ(held.LoadData(const_cast<char*>(path.c_str())), 0) << what << " " << c.value;
    EXPECT_FLOAT_EQ(held.m_Anchors[0].fHSpacing, 3.5f) << what;
    EXPECT_NE(Said().find("第1道锚杆(索)的配筋"), std::string::npos) << what << ": " << Said();
  }
  // The largest tendon there is still reads.
  Item source;
  suite_test::WriteFile(path, WithAnchorField(source, path, 8, "40.000000"));
  Item held;
  EXPECT_EQ(held.LoadData(const_cast<char*>(path.c_str())), 1) << what;
  // Reading 40 back also confirms that field 8 is the diameter, on which the refused cases above
  // depend.
  EXPECT_FLOAT_EQ(held.m_Anchors[0].bar.fDiameter, 40.0f);
}

}  // namespace

TEST(RockTendon, AFileWithATendonNoBarCanBeIsRefused) {
  ExpectTendonRefused<CRockPlaneItem>("plane");
  ExpectTendonRefused<CRockComplexItem>("complex");
}

TEST(RockTendon, ATypedBarBeyondItsFieldIsNotTakenAndNeverOverflows) {
  CAnchorBar bar;
  bar.Set(2, 2, 20.0f);
  // A refused text must leave the bar whole, so the parser may not store a diameter before it has
  // checked it.
  EXPECT_EQ(bar.FromString("2D2147483647"), -1);
  EXPECT_FLOAT_EQ(bar.fDiameter, 20.0f);
  EXPECT_EQ(bar.nCount, 2);
  // A diameter set another way gives a text, not an overflow.
  bar.fDiameter = 2147483647.0f;
  // The nearest float to 2147483647 is 2147483648, one more than a 32-bit int holds, so converting
  // it straight to int would be undefined behaviour. Any text passes here; its wording is not
  // fixed.
  EXPECT_FALSE(std::string(bar.ToString().GetString()).empty());
}

// The cases below each spoil a default item, so their messages can be laid to the changed value
// only while the defaults pass.
TEST(RockLimits, DefaultsPass) {
  EXPECT_EQ(std::string(FirstImpossibleInput(PlaneLimits(CRockPlaneItem())).GetString()), "");
  EXPECT_EQ(std::string(FirstImpossibleInput(ComplexLimits(CRockComplexItem())).GetString()), "");
  EXPECT_EQ(std::string(FirstImpossibleInput(WedgeLimits(CRockWedgeItem())).GetString()), "");
}

TEST(RockLimits, ImpossibleValuesAreRefusedNamingTheField) {
  struct PlaneCase {
    std::function<void(CRockPlaneItem&)> set;
    const char* said;
  };
  // Expected texts are fragments. Where one stops before the equals sign the printed number is
  // left open, as for the plane angle, which depends on the item's own face.
  const PlaneCase plane[] = {
      {[](CRockPlaneItem& d) { d.m_fC = -10; }, "结构面粘聚力c(kPa) = -10.000"},
      // A plane steeper than the face does not come out on it.
      {[](CRockPlaneItem& d) { d.m_fTheta = d.GetSegmentAngle(0) + 10; }, "结构面倾角α(°)"},
      {[](CRockPlaneItem& d) { d.m_fPhi = 90; }, "结构面摩擦角φ(°) = 90.000"},
      {[](CRockPlaneItem& d) { d.m_fSlopeHeight = 0; }, "边坡高度H(m) = 0.000"},
      {[](CRockPlaneItem& d) { d.m_Anchors[0].bar.fDiameter = 2147483647.0f; }, "第1道锚杆(索)配筋直径(mm)"},
      {[](CRockPlaneItem& d) { d.m_Anchors[0].fHSpacing = 0; }, "第1道锚杆(索)水平间距(m) = 0.000"},
      {[](CRockPlaneItem& d) {
         // The method is set together with the value, so the table is built for the method under
         // which that value is tested.
         d.m_nMethod = 1;
         d.m_fPoisson = 1;
       },
       "岩石的泊松比μ = 1.000"},
      {[](CRockPlaneItem& d) {
         d.m_nMethod = 2;
         d.m_fGamma = -25;
       },
       "加权平均容重(kN/m3) = -25.000"},
  };
  // A fresh item for each case keeps an earlier fault from being reported in place of the one
  // under test.
  for (const PlaneCase& c : plane) {
    CRockPlaneItem d;
    c.set(d);
    const std::string why = FirstImpossibleInput(PlaneLimits(d)).GetString();
    EXPECT_NE(why.find(c.said), std::string::npos) << why;
  }
  CRockComplexItem complex;
  // Messages count from one while the arrays count from zero: unit 1 is reported as 第2块, and layer
  // 0 below as 第1层.
  complex.m_Units[1].fC = -5;
  EXPECT_NE(std::string(FirstImpossibleInput(ComplexLimits(complex)).GetString()).find("第2块结构面粘聚力c(kPa)"),
            std::string::npos);
  CRockComplexItem layers;
  layers.m_Layers[0].fGama = 0;
  EXPECT_NE(std::string(FirstImpossibleInput(ComplexLimits(layers)).GetString()).find("第1层岩土容重(kN/m3)"),
            std::string::npos);
  CRockWedgeItem wedge;
  wedge.m_PlaneA.fC = -1;
  EXPECT_NE(std::string(FirstImpossibleInput(WedgeLimits(wedge)).GetString()).find("平面A粘聚力(kPa) = -1.000"),
            std::string::npos);
  CRockWedgeItem heavy;
  heavy.m_fGamma = 0;
  EXPECT_NE(std::string(FirstImpossibleInput(WedgeLimits(heavy)).GetString()).find("岩体的容重(kN/m3)"),
            std::string::npos);
}

// The shipped items are structures that exist: their tables pass.
TEST(RockLimits, TheShippedItemsPass) {
  const std::string folder = std::string(SUITE_TEST_SUPPORT) + "../../examples/Cragwedge/";
  std::string plane = folder + "&KZ_0001.DAT", complex = folder + "&KZ_0002.DAT", wedge = folder + "&KZ_0003.DAT";
  CRockPlaneItem p;
  // A failed load has to stop the test, since an item still holding its defaults would pass the
  // table and prove nothing about the file.
  ASSERT_EQ(p.LoadData(plane.data()), 1);
  EXPECT_EQ(std::string(FirstImpossibleInput(PlaneLimits(p)).GetString()), "");
  CRockComplexItem c;
  ASSERT_EQ(c.LoadData(complex.data()), 1);
  EXPECT_EQ(std::string(FirstImpossibleInput(ComplexLimits(c)).GetString()), "");
  CRockWedgeItem w;
  ASSERT_EQ(w.LoadData(wedge.data()), 1);
  EXPECT_EQ(std::string(FirstImpossibleInput(WedgeLimits(w)).GetString()), "");
  // A value read from the file is held to the table: the shipped plane at 70° on its 60° face.
  p.m_fTheta = 70;
  // The bound is another field of the same item, so the message names the face angle and its
  // 60.000, not a fixed limit.
  EXPECT_NE(std::string(FirstImpossibleInput(PlaneLimits(p)).GetString()).find("结构面倾角α(°) = 70.000 不合理，应不大于 坡面倾角 60.000"),
            std::string::npos)
      << FirstImpossibleInput(PlaneLimits(p)).GetString();
}

TEST(RockLimits, TheStereographicItemsPlanesAndWedge) {
  const std::string shipped = std::string(SUITE_TEST_SUPPORT) + "../../examples/Cragwedge/&KZ_0004.DAT";
  // LoadData takes a writable char pointer, which data() gives only on a non-const string.
  std::string path = shipped;
  CWedge_TYEXT item;
  ASSERT_EQ(item.LoadData(path.data()), 1);
  EXPECT_EQ(std::string(FirstImpossibleInput(ProjectionLimits(item)).GetString()), "");
  CWedge_TYEXT wedge;
  wedge.m_nKind = 7;
  EXPECT_EQ(std::string(FirstImpossibleInput(ProjectionLimits(wedge)).GetString()), "");
  wedge.m_PlaneB.fPhi = 90;
  EXPECT_NE(std::string(FirstImpossibleInput(ProjectionLimits(wedge)).GetString()).find("平面B内摩擦角(度) = 90.000"),
            std::string::npos);
  // The friction angle is put right before the height is spoiled; otherwise the message could
  // still be about plane B.
  wedge.m_PlaneB.fPhi = 30;
  wedge.m_fH = -20;
  EXPECT_NE(std::string(FirstImpossibleInput(ProjectionLimits(wedge)).GetString()).find("边坡高度H(m) = -20.000"),
            std::string::npos);
  CWedge_TYEXT planes;
  planes.ResizeStatPlanes(planes.m_nStatCount);
  // Guards the index below against an empty list, in which case the dip of 95, steeper than
  // vertical, is not tried.
  if (!planes.m_StatPlanes.empty()) {
    planes.m_StatPlanes[0].fDip = 95;
    EXPECT_NE(std::string(FirstImpossibleInput(ProjectionLimits(planes)).GetString()).find("倾角(度) = 95.000"),
              std::string::npos);
  }
}
