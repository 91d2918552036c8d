#include "gui/JMGrids.h"

int CTabFenBuHeZai::ReSetCellData() {
  ClearEasyTable();
  static const char* const modes[] = {"垂直于坡面", "竖直向下", "水平", "与坡面成角度", "与水平成角度"};
  int row = 0;
  AddText(row, 0, "荷载类型");
  // A change of mode rebuilds the grid: the angle row comes and goes with it.
  AddInt(row, 1, &m_pLoad->m_nFangXiang, 5, modes)->AddReact(4);
  ++row;
  if (m_pLoad->m_nFangXiang == 3 || m_pLoad->m_nFangXiang == 4) {
    AddText(row, 0, "作用角度(度)");
    AddFloat(row, 1, &m_pLoad->m_fJiaoDu);
    ++row;
  }
  AddText(row, 0, "Q1(kN)");
  AddFloat(row, 1, &m_pLoad->m_fQ1);
  ++row;
  AddText(row, 0, "Q2(kN)");
  AddFloat(row, 1, &m_pLoad->m_fQ2);
  return 1;
}

int EditNewLoad(CJMData& model, CJMFenBuHeZai* load) {
  if (!load) return 0;
  CJMFenBuHeZai copy = *load;
  CTabFenBuHeZai grid(&copy);
  if (!grid.DoInput("添加分布荷载", 1, 1, 0)) return 0;
  CJMEdit(model).Change(
      load,
      [&](CJMFenBuHeZai& l) {
        l.m_nFangXiang = copy.m_nFangXiang;
        l.m_fJiaoDu = copy.m_fJiaoDu;
        l.m_fQ1 = copy.m_fQ1;
        l.m_fQ2 = copy.m_fQ2;
      },
      true);
  return 1;
}
