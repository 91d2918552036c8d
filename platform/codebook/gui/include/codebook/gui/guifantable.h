// Cells of the input grids that offer the grades of the design code in force
// (G_guifan): concrete grades, longitudinal-bar grades and stirrup grades.
//
// Choices:
// - The lists are read from the material tables when a cell is made, so a
//   grid filled again after the edition changed offers that edition's grades.
// - Concrete cells store the grade number (30 for C30), bar cells the bar
//   grade code (1 upwards) the material tables use, diameter cells the diameter.
// - The makers are static and take the grid, so grids of any cell-list class
//   can add these cells to themselves.
// - A stored value outside the edition's list is offered beside it, so the
//   cell shows what the file holds rather than another grade.
#pragma once

#include <vector>

#include "drawkit3d/gui/easytable.h"

class CGuiFanEasyTableWnd : public CEasyTableWnd {
 public:
  CGuiFanEasyTableWnd() = default;
  ~CGuiFanEasyTableWnd() override = default;

  CETCell* Add_HunNingTu_JieBie(int hang, int lie, int* grade) { return Add_HunNingTu_JieBie(*this, hang, lie, grade); }
  CETCell* Add_ZongJin_JiBie(int hang, int lie, int* grade, int reserved1 = 0, int reserved2 = 0) {
    return Add_ZongJin_JiBie(*this, hang, lie, grade, reserved1, reserved2);
  }
  CETCell* Add_GuJin_JieBie(int hang, int lie, int* grade) { return Add_GuJin_JieBie(*this, hang, lie, grade); }
  CETCell* Add_KangZhen_DengJi(int hang, int lie, int* grade) { return Add_KangZhen_DengJi(*this, hang, lie, grade); }
  CETCell* Add_KangZhen_LieDu(int hang, int lie, int* intensity) {
    return Add_KangZhen_LieDu(*this, hang, lie, intensity);
  }
  CETCell* Add_GangJin_ZhiJin(int hang, int lie, int* diameter, int grade) {
    return Add_GangJin_ZhiJin(*this, hang, lie, diameter, grade);
  }

  static CETCell* Add_HunNingTu_JieBie(CEasyTableWnd& grid, int hang, int lie, int* grade);
  static CETCell* Add_ZongJin_JiBie(CEasyTableWnd& grid, int hang, int lie, int* grade, int reserved1 = 0,
                                    int reserved2 = 0);
  static CETCell* Add_GuJin_JieBie(CEasyTableWnd& grid, int hang, int lie, int* grade);
  // The seismic grades of the building code (0 none, 1 to 4 一级 to 四级) and the
  // fortification intensities (0 none, 1 to 4 for 6 to 9 度).
  static CETCell* Add_KangZhen_DengJi(CEasyTableWnd& grid, int hang, int lie, int* grade);
  static CETCell* Add_KangZhen_LieDu(CEasyTableWnd& grid, int hang, int lie, int* intensity);
  // A bar-designation text ("12D20", "d8@200") of bar kind `kind` (0 longitudinal, 1 tie, 2 stirrup or
  // erection bars) and grade `grade`, held in the caller's buffer of `size` bytes, which the cell never
  // writes past.
  static CETCell* Add_GangJin_String(CEasyTableWnd& grid, int hang, int lie, char* text, int size, int kind, int grade,
                                     int mode);
  // The diameters (mm) the edition offers for bar grade `grade`; the cell stores the diameter.
  static CETCell* Add_GangJin_ZhiJin(CEasyTableWnd& grid, int hang, int lie, int* diameter, int grade);

  // The concrete grade numbers and the bar grade codes of an edition, ascending.
  static std::vector<int> ConcreteGrades(int edition);
  static std::vector<int> BarGrades(int edition);
};
