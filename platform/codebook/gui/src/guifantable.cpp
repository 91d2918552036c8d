#include "codebook/gui/guifantable.h"

#include <algorithm>

#include "codebook/material.h"
#include "drawkit3d/globals.h"

namespace {

// A drop-down whose entries store the numbers beside their names. A stored
// number the list does not hold (a file of another edition) is offered too, by
// its name or its number, so the cell shows what is stored and a later check
// can settle it.
CETCell* GradeCell(CEasyTableWnd& grid, int hang, int lie, int* value, std::vector<int> numbers,
                   CString (*name)(int)) {
  if (value && std::find(numbers.begin(), numbers.end(), *value) == numbers.end()) {
    numbers.push_back(*value);
    std::sort(numbers.begin(), numbers.end());
  }
  CStringArray names, values;
  for (int n : numbers) {
    const CString shown = name(n);
    names.Add(shown.IsEmpty() ? CStringFormat("%d", n) : shown);
    values.Add(CStringFormat("%d", n));
  }
  return grid.AddInt(hang, lie, value, static_cast<int>(numbers.size()), names, nullptr, values);
}

CString ConcreteName(int grade) { return GetGradeFromString_HNT(grade); }
CString BarName(int code) { return GF_GetGangJinSign(G_guifan, code, 0); }
// The seismic grades of the building code and the fortification intensities,
// 0 for a design without seismic action.
CString SeismicGradeName(int n) {
  static const char* const kNames[] = {"非抗震", "一级", "二级", "三级", "四级"};
  return n >= 0 && n <= 4 ? CString(kNames[n]) : CString();
}
CString IntensityName(int n) {
  static const char* const kNames[] = {"非抗震", "6度", "7度", "8度", "9度"};
  return n >= 0 && n <= 4 ? CString(kNames[n]) : CString();
}

}  // namespace

std::vector<int> CGuiFanEasyTableWnd::ConcreteGrades(int edition) {
  std::vector<int> out;
  for (int g = 5; g <= 100; g += 5) {
    Con_Prop p{};
    if (get_rc_property_edition(edition, g, &p)) out.push_back(g);
  }
  return out;
}

std::vector<int> CGuiFanEasyTableWnd::BarGrades(int edition) {
  std::vector<int> out;
  for (int c = 1; c <= GF_GetGradeCount(edition, 1); ++c)
    if (*GF_GetGangJinSign(edition, c, 0)) out.push_back(c);
  return out;
}

CETCell* CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(CEasyTableWnd& grid, int hang, int lie, int* grade) {
  return GradeCell(grid, hang, lie, grade, ConcreteGrades(G_guifan), ConcreteName);
}

CETCell* CGuiFanEasyTableWnd::Add_ZongJin_JiBie(CEasyTableWnd& grid, int hang, int lie, int* grade, int, int) {
  return GradeCell(grid, hang, lie, grade, BarGrades(G_guifan), BarName);
}

CETCell* CGuiFanEasyTableWnd::Add_GuJin_JieBie(CEasyTableWnd& grid, int hang, int lie, int* grade) {
  return GradeCell(grid, hang, lie, grade, BarGrades(G_guifan), BarName);
}

CETCell* CGuiFanEasyTableWnd::Add_KangZhen_DengJi(CEasyTableWnd& grid, int hang, int lie, int* grade) {
  return GradeCell(grid, hang, lie, grade, {0, 1, 2, 3, 4}, SeismicGradeName);
}

CETCell* CGuiFanEasyTableWnd::Add_KangZhen_LieDu(CEasyTableWnd& grid, int hang, int lie, int* intensity) {
  return GradeCell(grid, hang, lie, intensity, {0, 1, 2, 3, 4}, IntensityName);
}

CETCell* CGuiFanEasyTableWnd::Add_GangJin_ZhiJin(CEasyTableWnd& grid, int hang, int lie, int* diameter, int grade) {
  CArray<int, int> list;
  GF_GetGangJinDimList(G_guifan, grade, list, 0);
  CString text, part;
  for (int i = 0; i < list.GetSize(); ++i) part.Format(i ? ",%d" : "%d", list[i]), text += part;
  CETCell* c = grid.AddInt(hang, lie, diameter);
  if (c && !text.IsEmpty()) c->SetSelectList(text.GetString());
  return c;
}

CETCell* CGuiFanEasyTableWnd::Add_GangJin_String(CEasyTableWnd& grid, int hang, int lie, char* text, int size, int, int,
                                                 int) {
  return grid.AddChar(hang, lie, text, size);
}
