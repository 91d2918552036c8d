// The reinforcement of the table-method beam: both faces from the moments
// either side of a section, the adjustment factor and stirrup spacing, the
// importance factor of the code, and the maxima.
#include <gtest/gtest.h>

#include "calc/guo_rebar.h"

namespace {

CBeamGuoItem Item() {
  CBeamGuoItem item;
  item.span.width = 1.0f, item.span.height = 0.8f;
  return item;
}

TEST(GuoRebar, BothFacesFromTheMomentsEitherSide) {
  CBeamGuoItem item = Item();
  item.reinforcement.arrangement = 0;
  CGuoRebarDesign d(item);
  const GuoSectionRebar upper = d.Design(-50, 10, -50, 10), lower = d.Design(50, 10, 50, 10);
  EXPECT_GT(upper.upper, 0);
  EXPECT_GT(lower.lower, 0);
  EXPECT_NEAR(upper.upper, lower.lower, 1e-3) << "the same moment either way";
  const GuoSectionRebar both = d.Design(-50, 10, 50, 10);
  EXPECT_NEAR(both.upper, upper.upper, 1e-3);
  EXPECT_NEAR(both.lower, lower.lower, 1e-3);
  EXPECT_NEAR(item.reinforcement.maxUpperAs, upper.upper, 1e-3);
  EXPECT_NEAR(item.reinforcement.maxLowerAs, lower.lower, 1e-3);
  EXPECT_EQ(item.reinforcement.shearSectionOk, 1);
}

TEST(GuoRebar, FactorsScaleTheAreas) {
  CBeamGuoItem base = Item();
  GuoSectionRebar plain;
  {
    CGuoRebarDesign d(base);
    plain = d.Design(300, 600, 300, 600);
  }
  ASSERT_GT(plain.lower, 0);
  ASSERT_GT(plain.Av, 0);
  CBeamGuoItem adjusted = Item();
  adjusted.reinforcement.adjustFactor = 1.2f;
  CGuoRebarDesign a(adjusted);
  const GuoSectionRebar up = a.Design(300, 600, 300, 600);
  EXPECT_NEAR(up.lower, 1.2f * plain.lower, 1e-2);
  EXPECT_NEAR(up.Av, 1.2f * plain.Av, 1e-2);
  CBeamGuoItem spaced = Item();
  spaced.reinforcement.stirrupSpacing = 200;
  CGuoRebarDesign s(spaced);
  const GuoSectionRebar wide = s.Design(300, 600, 300, 600);
  EXPECT_NEAR(wide.Av, 2 * plain.Av, 1e-2);
  EXPECT_NEAR(wide.lower, plain.lower, 1e-3);
  // The importance factor multiplies the forces before the design.
  CBeamGuoItem important = Item();
  important.base.importanceFactor = 1.1f;
  CGuoRebarDesign i(important);
  const GuoSectionRebar more = i.Design(300, 600, 300, 600);
  CBeamGuoItem direct = Item();
  CGuoRebarDesign j(direct);
  const GuoSectionRebar same = j.Design(330, 660, 330, 660);
  EXPECT_NEAR(more.lower, same.lower, 1e-2);
  EXPECT_NEAR(more.Av, same.Av, 1e-2);
  // Without reinforcement nothing is designed.
  CBeamGuoItem off = Item();
  off.base.reinforce = 0;
  CGuoRebarDesign o(off);
  const GuoSectionRebar nothing = o.Design(300, 600, 300, 600);
  EXPECT_EQ(nothing.lower, 0);
  EXPECT_EQ(off.reinforcement.maxLowerAs, 0);
}

TEST(GuoRebar, TooSmallASectionFailsTheShearCheck) {
  CBeamGuoItem item = Item();
  item.span.width = 0.2f, item.span.height = 0.3f;
  CGuoRebarDesign d(item);
  const GuoSectionRebar r = d.Design(10, 3000, 10, 3000);
  EXPECT_TRUE(r.shearFail);
  EXPECT_EQ(item.reinforcement.shearSectionOk, 0);
}

}  // namespace
namespace {

// The face in tension follows the sign of the moment in N mm: -500 N mm
// (-0.0005 kN m) stretches the upper face, which takes the single bars' least
// steel; +500 N mm the lower one.
TEST(GuoRebar, ATinyMomentPutsTheLeastSteelOnTheFaceItStretches) {
  for (float M : {-0.0005f, 0.0005f}) {
    SCOPED_TRACE(M);
    CBeamGuoItem item = Item();
    item.reinforcement.arrangement = 0;
    CGuoRebarDesign d(item);
    const GuoSectionRebar r = d.Design(M, 10, M, 10);
    const float stretched = M < 0 ? r.upper : r.lower, other = M < 0 ? r.lower : r.upper;
    EXPECT_GT(stretched, 0);
    EXPECT_EQ(other, 0);
  }
}

}  // namespace
