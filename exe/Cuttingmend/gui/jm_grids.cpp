#include <algorithm>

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

namespace {
constexpr int kMaterialFields[4] = {6, 7, 9, 10};  // γ, γsat, C, φ
}

int CTabCaiLiao::ReSetCellData() {
  ClearEasyTable();
  static int positions[] = {0, 32, 70, 50, 60, 60, 60, 60, -1};
  static bool laid = false;
  if (!laid) LieWid2LiePos(positions), laid = true;
  static const char* const titles[] = {"序号", "名称", "颜色", "重度\n(kN/m3)", "饱和重度\n(kN/m3)", "粘聚力\nC(kPa)",
                                       "内摩擦角\nφ(度)"};
  const int n = std::clamp(m_pData->m_nCaiLiao, 0, CJMData::kMaxCaiLiao);
  IniEasyTable(n, 0, positions, titles);
  for (int i = 0; i < n; ++i) {
    const CJMCaiLiao& m = m_pData->m_CaiLiao[i];
    m_names[i] = m.m_strName.c_str();
    AddText(i, 0, "%d", i + 1);
    AddCString(i, 1, &m_names[i]);
    AddText(i, 2, "%s", "")->SetBkColor(m.Colour());
    for (int k = 0; k < 4; ++k) {
      m_values[i][k] = m.F(kMaterialFields[k]);
      AddFloat(i, 3 + k, &m_values[i][k]);
    }
  }
  return 1;
}

void CTabCaiLiao::AfterDataChange(int hang, int) {
  if (hang < 0 || hang >= std::min(m_pData->m_nCaiLiao, CJMData::kMaxCaiLiao)) return;
  CJMCaiLiao& m = m_pData->m_CaiLiao[hang];
  m.m_strName = m_names[hang].GetString();
  for (int k = 0; k < 4; ++k) m.SetF(kMaterialFields[k], m_values[hang][k]);
}

BEGIN_MESSAGE_MAP(CDlgCaiLiao, CDialog)
ON_BN_CLICKED(CDlgCaiLiao::IDC_ADD, OnAdd)
END_MESSAGE_MAP()

void CDlgCaiLiao::BuildLayout(CDialogLayout& layout) {
  layout.caption = "土层定义";
  CControlDesc& frame = layout.At(0, 0).Add(CtlKind::Frame, IDC_GRID, "", 0, 3);
  frame.minWidth = 400;
  frame.stretch = true;
  layout.NextRow();
  layout.At(1, 0).Button(IDC_ADD, "增加材料").Button(IDOK, "删除材料").Button(IDCANCEL, "退出");
  layout.size = CSize(440, 360);
}

BOOL CDlgCaiLiao::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateEasyTable(this, &m_grid, IDC_GRID, 5);
  return TRUE;
}

void CDlgCaiLiao::OnAdd() {
  if (m_grid.m_pData->AddMaterial()) m_grid.UpdateTable();
}

// The dialog stays open: 删除材料 only drops the last row.
void CDlgCaiLiao::OnOK() {
  if (m_grid.m_pData->RemoveLastMaterial()) m_grid.UpdateTable();
}

void CDlgCaiLiao::OnCancel() { ShowWindow(SW_HIDE); }
