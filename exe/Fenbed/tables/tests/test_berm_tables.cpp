// The berm and fly-ash row grids: values, the berm offset applied to the
// abscissas of subgrade items, and the values they refuse or bound.
#include "items/SimpleDamData.h"
#include "table_test_host.h"
#include "tables/BermTables.h"

using namespace tables_test;

namespace {

struct Abscissas {
  float centre, drains, granular, cement;
};
Abscissas Of(const CSoftSoilData& d) {
  return {d.m_fCentreX, d.m_fDrainStartX, d.m_fGranularStartX, d.m_fCementStartX};
}

// The refresh and change messages the page received, in order.
std::vector<UINT> ChangeMessages(const PageWnd& page) {
  std::vector<UINT> out;
  for (const Message& m : page.got)
    if (m.msg == WM_TABLE_REFRESH || m.msg == WM_TABLE_CHANGED) out.push_back(m.msg);
  return out;
}

}  // namespace

TEST_F(TableTest, BermTableShowsTheBerm) {
  CSoftSoilData item;
  item.m_fBermWidth = 2.0f;
  CBermTable t;
  t.m_pData = &item;
  Place(t);
  EXPECT_EQ(t.GetHangNum(), 6);
  EXPECT_EQ(Text(t, 1, 1), "反压护道的设计高度(m):");
  EXPECT_EQ(Text(t, 2, 2), "2.000");
  EXPECT_EQ(Text(t, 0, 1), "无定义");
  EXPECT_EQ(Text(t, 7, 2), "");
  EXPECT_FALSE(t.CanEdit(2, 1));
  EXPECT_TRUE(t.CanEdit(2, 2));
}

// With the berm on, widening the berm moves the berm-dependent abscissas by
// the change of the offset; narrowing it again moves them back.
TEST_F(TableTest, BermWidthMovesTheAbscissasOfASubgrade) {
  CSoftSoilData item;
  item.m_bBerm = 1;
  item.m_fBermWidth = 2.0f;
  item.m_fAppliedBermOffset = item.BermOffset();
  const Abscissas before = Of(item);
  CBermTable t;
  t.m_pData = &item;
  Place(t);
  Type(t, 2, 2, "3");
  EXPECT_FLOAT_EQ(item.m_fBermWidth, 3.0f);
  EXPECT_FLOAT_EQ(item.m_fCentreX, before.centre + 1.0f);
  EXPECT_FLOAT_EQ(item.m_fDrainStartX, before.drains + 1.0f);
  EXPECT_FLOAT_EQ(item.m_fCementStartX, before.cement + 1.0f);
  EXPECT_FLOAT_EQ(item.m_fAppliedBermOffset, item.BermOffset());
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, 0), 1);
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED, 0), 1);
  const std::vector<UINT> order = ChangeMessages(page);
  EXPECT_EQ(order, (std::vector<UINT>{WM_TABLE_REFRESH, WM_TABLE_CHANGED})) << "refresh before redraw";
  Type(t, 2, 2, "2");
  EXPECT_FLOAT_EQ(item.m_fCentreX, before.centre);
  EXPECT_FLOAT_EQ(item.m_fGranularStartX, before.granular);
}

TEST_F(TableTest, BermOfADamMovesNothing) {
  CSimpleDamData dam;
  dam.m_bBerm = 1;
  dam.m_fBermWidth = 2.0f;
  const Abscissas before = Of(dam);
  CBermTable t;
  t.m_pData = &dam;
  Place(t);
  Type(t, 2, 2, "3");
  EXPECT_FLOAT_EQ(dam.m_fBermWidth, 3.0f);
  EXPECT_FLOAT_EQ(dam.m_fCentreX, before.centre);
  EXPECT_FLOAT_EQ(dam.m_fDrainStartX, before.drains);
  EXPECT_FLOAT_EQ(dam.m_fAppliedBermOffset, 0.0f);
}

struct RefusedCase {
  const char* name;
  int hang;
  const char* typed;
};

class BermRefuses : public TableTest, public ::testing::WithParamInterface<RefusedCase> {};

// A berm value that cannot be is refused: nothing stored, nothing sent, no move.
TEST_P(BermRefuses, ImpossibleValues) {
  const RefusedCase& k = GetParam();
  CSoftSoilData item;
  item.m_bBerm = 1;
  const CSoftSoilData before = item;
  CBermTable t;
  t.m_pData = &item;
  Place(t);
  const std::string shown = Text(t, k.hang, 2);
  t.DealChangeData(k.hang, 2, k.typed);
  EXPECT_EQ(Text(t, k.hang, 2), shown) << k.name;
  EXPECT_FLOAT_EQ(item.m_fCentreX, before.m_fCentreX) << k.name;
  EXPECT_TRUE(ChangeMessages(page).empty()) << k.name;
}

INSTANTIATE_TEST_SUITE_P(Values, BermRefuses,
                         ::testing::Values(RefusedCase{"negative unit weight", 4, "-18"},
                                           RefusedCase{"negative height", 1, "-1"},
                                           RefusedCase{"negative top width", 2, "-0.5"},
                                           RefusedCase{"friction angle above 90", 6, "95"},
                                           RefusedCase{"not a number", 5, "abc"},
                                           RefusedCase{"not applicable", 3, "---"}));

TEST_F(TableTest, FlyAshStoresNegativeAsZero) {
  CSoftSoilData item;
  item.m_fFlyAshC = 10.0f;
  CFlyAshTable t;
  t.m_pData = &item;
  Place(t);
  EXPECT_EQ(t.GetHangNum(), 3);
  Type(t, 2, 2, "-5");
  EXPECT_FLOAT_EQ(item.m_fFlyAshC, 0.0f);
  EXPECT_EQ(Text(t, 2, 2), "0.000");
  Type(t, 3, 2, "28");
  EXPECT_FLOAT_EQ(item.m_fFlyAshPhi, 28.0f);
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED, 0), 2);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH), 0);
  const std::string hint = t.GetHangLieTiShi(1, 2).GetString();
  EXPECT_EQ(hint.find("粉煤灰的C、Φ参考值"), 7u);
  EXPECT_NE(hint.find("\n" + std::string(42, '_') + "\n"), std::string::npos);
  EXPECT_EQ(t.GetHangLieTiShi(1, 1), "");
}
