// The design-code cells bind a model's grade numbers to the grades of the
// edition in force, so a stored code shows its own grade and a choice stores
// the number the material tables know.
#include <gtest/gtest.h>

#include "codebook/gui/guifantable.h"
#include "drawkit3d/globals.h"

namespace {

struct Edition {
  explicit Edition(int e) : old(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = old; }
  int old;
};

TEST(GuiFanCells, ConcreteCellsStoreTheGradeNumber) {
  Edition ed(2010);
  CGuiFanEasyTableWnd grid;
  int grade = 30;
  grid.IniEasyTable(1, 0, nullptr, nullptr);
  grid.Add_HunNingTu_JieBie(1, 1, &grade);
  EXPECT_EQ(grid.GetHangLieString(1, 1), "C30");
  grid.DealChangeData(1, 1, "C40");
  EXPECT_EQ(grade, 40);
  const std::vector<int> grades = CGuiFanEasyTableWnd::ConcreteGrades(2010);
  ASSERT_FALSE(grades.empty());
  EXPECT_EQ(grades.front(), 15);
  EXPECT_EQ(grades.back(), 80);
}

TEST(GuiFanCells, BarCellsFollowTheEditionInForce) {
  const struct {
    int edition, code;
    const char* name;
    size_t count;
  } rows[] = {{2010, 3, "HRB400", 8}, {2002, 2, "HRB335", 4}};
  for (const auto& r : rows) {
    Edition ed(r.edition);
    int bar = r.code, stirrup = 1;
    CEasyTableWnd plain;  // the makers serve any cell-list grid
    plain.IniEasyTable(1, 0, nullptr, nullptr);
    CGuiFanEasyTableWnd::Add_ZongJin_JiBie(plain, 1, 1, &bar, 0, 0);
    CGuiFanEasyTableWnd::Add_GuJin_JieBie(plain, 1, 2, &stirrup);
    EXPECT_EQ(plain.GetHangLieString(1, 1), r.name) << r.edition;
    EXPECT_EQ(CGuiFanEasyTableWnd::BarGrades(r.edition).size(), r.count) << r.edition;
    plain.DealChangeData(1, 2, r.name);
    EXPECT_EQ(stirrup, r.code) << r.edition;
  }
}

}  // namespace
