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

// A file of another edition may hold a grade the edition in force does not
// list: the cell shows what is stored (by name, or by number without one)
// instead of the first grade of its list, and leaves the value as it is.
TEST(GuiFanCells, AStoredGradeOutsideTheListShowsAsItIs) {
  Edition ed(2008);
  CGuiFanEasyTableWnd grid;
  int concrete = 10, bar = 6, seismic = 7;
  grid.IniEasyTable(3, 0, nullptr, nullptr);
  grid.Add_HunNingTu_JieBie(1, 1, &concrete);
  grid.Add_ZongJin_JiBie(2, 1, &bar, 0, 0);
  grid.Add_KangZhen_LieDu(3, 1, &seismic);
  EXPECT_EQ(grid.GetHangLieString(1, 1), "C10");
  EXPECT_EQ(grid.GetHangLieString(2, 1), "6");
  EXPECT_EQ(grid.GetHangLieString(3, 1), "7");
  EXPECT_EQ(concrete, 10);
  EXPECT_EQ(bar, 6);
  EXPECT_EQ(seismic, 7);
  grid.DealChangeData(1, 1, "C25");
  EXPECT_EQ(concrete, 25);
}

// The seismic grades of the building code and the fortification intensities
// are chosen by name and stored as 0 (none) to 4.
TEST(GuiFanCells, SeismicCellsStoreTheirNumber) {
  const struct {
    bool grades;
    int stored;
    const char *shown, *choose;
    int chosen;
  } rows[] = {{true, 2, "二级", "四级", 4}, {true, 1, "一级", "非抗震", 0}, {false, 2, "7度", "9度", 4},
              {false, 0, "非抗震", "6度", 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.shown);
    CEasyTableWnd plain;
    plain.IniEasyTable(1, 0, nullptr, nullptr);
    int value = r.stored;
    if (r.grades)
      CGuiFanEasyTableWnd::Add_KangZhen_DengJi(plain, 1, 1, &value);
    else
      CGuiFanEasyTableWnd::Add_KangZhen_LieDu(plain, 1, 1, &value);
    EXPECT_EQ(plain.GetHangLieString(1, 1), r.shown);
    plain.DealChangeData(1, 1, r.choose);
    EXPECT_EQ(value, r.chosen);
  }
}

}  // namespace
