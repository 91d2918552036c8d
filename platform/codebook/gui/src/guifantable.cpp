#include "codebook/gui/guifantable.h"

#include "codebook/material.h"
#include "drawkit3d/globals.h"

namespace {

// A drop-down whose entries store the numbers beside their names.
CETCell* GradeCell(CEasyTableWnd& grid, int hang, int lie, int* value, const std::vector<int>& numbers,
                   CString (*name)(int)) {
  CStringArray names, values;
  for (int n : numbers) {
    names.Add(name(n));
    values.Add(CStringFormat("%d", n));
  }
  return grid.AddInt(hang, lie, value, static_cast<int>(numbers.size()), names, nullptr, values);
}

CString ConcreteName(int grade) { return GetGradeFromString_HNT(grade); }
CString BarName(int code) { return GF_GetGangJinSign(G_guifan, code, 0); }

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
