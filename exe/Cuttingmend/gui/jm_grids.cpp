/*
 * Fills and runs the small property dialogs of the editor: one load, the soil materials and the
 * reinforcement types. Each grid's ReSetCellData lays its rows from the model; the load and
 * reinforcement cells are bound to the record's own fields, while the material grid edits buffers
 * that AfterDataChange writes back. EditNewLoad runs its dialog on a copy and then applies the
 * values as one model edit. The material dialog stays open beside the drawing: a change of its
 * current row moves the colour picker and calls back with the material's index, and a chosen
 * colour returns to it as a message.
 */
#include <QString>
#include <QWidget>
#include <algorithm>

#include "gui/JMGrids.h"

int CTabFenBuHeZai::ReSetCellData() {
  ClearEasyTable();
  static const char* const modes[] = {"垂直于坡面", "竖直向下", "水平", "与坡面成角度", "与水平成角度"};
  // Rows and columns count from 1: a caption in column 1, its value in column 2.
  int row = 1;
  AddText(row, 1, "荷载类型");
  // A change of mode rebuilds the grid: the angle row comes and goes with it.
  AddInt(row, 2, &m_pLoad->m_nFangXiang, 5, modes)->AddReact(4);
  ++row;
  // Modes count from 0 in the list above, so 3 and 4 are the two entries that take an angle. With
  // the angle row Q2 lands in row 4, without it in row 3, and that last row number becomes the row
  // count.
  if (m_pLoad->m_nFangXiang == 3 || m_pLoad->m_nFangXiang == 4) {
    AddText(row, 1, "作用角度(度)");
    AddFloat(row, 2, &m_pLoad->m_fJiaoDu);
    ++row;
  }
  AddText(row, 1, "Q1(kN)");
  AddFloat(row, 2, &m_pLoad->m_fQ1);
  ++row;
  AddText(row, 1, "Q2(kN)");
  AddFloat(row, 2, &m_pLoad->m_fQ2);
  SetHangNum(row);
  return 1;
}

void CDlgFenBuHeZai::BuildLayout(CDialogLayout& layout) {
  layout.caption = "添加分布荷载";
  layout.absolute = true;
  // The grid's two columns and the angle row that the modes at an angle add stay in sight.
  CRect grid = CDialogLayout::Dlu(0, 1, 106, 60);
  grid.right = std::max(grid.right, grid.left + m_grid.GetNeedWidth() + 4);
  // Four rows are the most ReSetCellData lays, the angle row included. At the least row height of
  // 20 the grid needs 4 * 20 + 4 = 84 pixels.
  grid.bottom = std::max(grid.bottom, grid.top + 4 * std::max(m_grid.m_nHangHeight, 20) + 4);
  const CRect all = CDialogLayout::Dlu(0, 0, 106, 84);
  // The 40 pixels under the grid hold the gap of 8, the button of 24 and a margin of 8.
  layout.size = CSize(std::max(all.Width(), grid.right), std::max(all.Height(), grid.bottom + 40));
  layout.Place(CtlKind::Frame, IDC_GRID, "", grid);
  const int bw = 75, bh = 24;
  layout.Place(CtlKind::Button, IDOK, "确定",
               CRect((layout.size.cx - bw) / 2, grid.bottom + 8, (layout.size.cx + bw) / 2, grid.bottom + 8 + bh));
}

BOOL CDlgFenBuHeZai::OnInitDialog() {
  CDialog::OnInitDialog();
  // The table takes its place from the IDC_GRID frame that BuildLayout laid.
  CreateEasyTable(this, &m_grid, IDC_GRID, 5);
  return TRUE;
}

BOOL CDlgFenBuHeZai::DestroyWindow() {
  if (m_grid.m_hWnd) {
    // The cell being edited is ended while the grid's window still exists.
    m_grid.EndEdit(TRUE);
    m_grid.DestroyWindow();
  }
  return CDialog::DestroyWindow();
}

// The caller may pass the result of a failed insertion: a null load returns 0 and no dialog opens.
// The result of DoModal is not looked at, so the values are applied however the dialog was closed.
int EditNewLoad(CJMData& model, CJMFenBuHeZai* load) {
  if (!load) return 0;
  CJMFenBuHeZai copy = *load;
  CDlgFenBuHeZai dlg(&copy);
  // The cells are filled before the dialog runs, as BuildLayout takes its width from the grid's
  // GetNeedWidth.
  dlg.m_grid.ReSetCellData();
  dlg.DoModal();
  CJMEdit(model).Change(
      load,
      [&](CJMFenBuHeZai& l) {
        // Only the four edited fields go back, so the rest of the load keeps what the model gave
        // it.
        l.m_nFangXiang = copy.m_nFangXiang;
        l.m_fJiaoDu = copy.m_fJiaoDu;
        l.m_fQ1 = copy.m_fQ1;
        l.m_fQ2 = copy.m_fQ2;
      },
      true);
  return 1;
}

namespace {
// The values of a material row: the stored field of each and its limits, which
// a typed value must keep to (a unit weight or strength of 0 makes a hole).
struct MaterialColumn {
  int field;
  float low, high;
};
// The order is that of grid columns 4 to 7: entry k is shown in column 4 + k under the matching
// title.
constexpr MaterialColumn kMaterialColumns[4] = {
    {6, 0.0f, 100.0f}, {7, 0.0f, 100.0f}, {9, 0.0f, 100000.0f}, {10, 0.0f, 89.0f}};  // γ, γsat, C, φ
}  // namespace

// Row 0 of the grid is its title row and column 1 its first, so material i
// stands in row i + 1, each value under its header.
int CTabCaiLiao::ReSetCellData() {
  ClearEasyTable();
  // The unit weight takes room from the colour swatch: at 50 px its header's
  // "(kN/m3)" breaks its ")" onto a third line in this font.
  static int positions[] = {0, 32, 70, 42, 58, 60, 60, 60, -1};
  static bool laid = false;
  // The widths are turned into positions within the static array itself, so this must run once: a
  // second pass would take positions for widths. The -1 ends the list.
  if (!laid) LieWid2LiePos(positions), laid = true;
  static const char* const titles[] = {"序号", "名称", "颜色", "重度\n(kN/m3)", "饱和重度\n(kN/m3)", "粘聚力\nC(kPa)",
                                       "内摩擦角\nφ(度)"};
  // The count is held to the array size because i also indexes m_names and m_values.
  const int n = std::clamp(m_pData->m_nCaiLiao, 0, CJMData::kMaxCaiLiao);
  IniEasyTable(n, 0, positions, titles);
  SetTitleHeight(35);
  for (int i = 0; i < n; ++i) {
    const CJMCaiLiao& m = m_pData->m_CaiLiao[i];
    const int row = i + 1;
    // The cells point at m_names and m_values, not at the material. A typed value reaches the
    // model only through AfterDataChange.
    m_names[i] = m.m_strName.c_str();
    AddText(row, 1, "%d", row);
    AddCString(row, 2, &m_names[i]);
    AddText(row, 3, "%s", "")->SetBkColor(m.Colour());
    for (int k = 0; k < 4; ++k) {
      m_values[i][k] = m.F(kMaterialColumns[k].field);
      AddFloat(row, 4 + k, &m_values[i][k])->SetLimit(kMaterialColumns[k].low, kMaterialColumns[k].high);
    }
  }
  AddReact(5, WM_TABLE_CHANGED);
  return 1;
}

// The column is ignored: the name and all four values of the row are written back whichever cell
// changed. Row 0, the titles, gives i = -1 and is left alone.
void CTabCaiLiao::AfterDataChange(int hang, int) {
  const int i = hang - 1;
  if (i < 0 || i >= std::min(m_pData->m_nCaiLiao, CJMData::kMaxCaiLiao)) return;
  CJMCaiLiao& m = m_pData->m_CaiLiao[i];
  m.m_strName = CJMCaiLiao::FittedName(m_names[i].GetString());
  for (int k = 0; k < 4; ++k) m.SetF(kMaterialColumns[k].field, m_values[i][k]);
}

// COLORREF keeps red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
const COLORREF CColourChoiceDlg::kColours[kCount] = {
    0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x0000FF, 0x000080, 0x00FFFF, 0x008080,
    0x00FF00, 0x008000, 0xFFFF00, 0x808000, 0xFF0000, 0x800000, 0xFF00FF, 0xCEFFCE};

BEGIN_MESSAGE_MAP(CColourChoiceDlg, CDialog)
ON_COMMAND_RANGE(CColourChoiceDlg::IDC_FIRST, CColourChoiceDlg::IDC_FIRST + CColourChoiceDlg::kCount - 1, OnChoose)
END_MESSAGE_MAP()

void CColourChoiceDlg::BuildLayout(CDialogLayout& layout) {
  // The names run parallel to kColours. The button in row 1, place 2 has index 1 * 4 + 2 = 6,
  // which is 黄 here and 0x00FFFF there; a change in one list needs the same change in the other.
  static const char* const names[kCount] = {"黑", "灰", "银", "白", "红", "褐红", "黄", "橄榄",
                                            "绿", "深绿", "青", "墨绿", "蓝", "深蓝", "紫", "浅绿"};
  layout.caption = "颜色";
  for (int row = 0; row < 4; ++row) {
    for (int k = 0; k < 4; ++k) layout.At(row, k).Button(IDC_FIRST + row * 4 + k, names[row * 4 + k]);
    layout.NextRow();
  }
  layout.At(4, 3).Button(IDCANCEL, "取消");
}

void CColourChoiceDlg::OnChoose(UINT id) {
  // The message map lets through only ids from IDC_FIRST to IDC_FIRST + kCount - 1, which keeps
  // the index inside the table.
  m_colour = kColours[id - IDC_FIRST];
  EndDialog(IDOK);
}

int CColourPickerXP::Attach(CWnd* dialog, UINT id) {
  // The button must exist already, so this is called once the dialog's controls are up. On failure
  // the earlier attachment is kept.
  if (!dialog || !dialog->GetDlgItem(static_cast<int>(id))) return 0;
  m_pDialog = dialog;
  m_nID = id;
  return 1;
}

// The colour is stored even when there is no button to paint.
void CColourPickerXP::SetColor(COLORREF c) {
  m_colour = c;
  CWnd* button = m_pDialog ? m_pDialog->GetDlgItem(static_cast<int>(m_nID)) : nullptr;
  if (button && button->m_hWnd)
    button->m_hWnd->setStyleSheet(
        QString("background-color: rgb(%1, %2, %3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
}

int CColourPickerXP::Pick() {
  if (!m_pDialog) return 0;
  CColourChoiceDlg choice(m_colour);
  if (choice.DoModal() != IDOK) return 0;
  // The colour is set before the message goes out, because the dialog's handler reads it back with
  // GetColor and not from the message.
  SetColor(choice.m_colour);
  m_pDialog->SendMessage(WM_COLOUR_CHOSEN, m_nID, static_cast<LPARAM>(choice.m_colour));
  return 1;
}

BEGIN_MESSAGE_MAP(CDlgCaiLiao, CDialog)
ON_BN_CLICKED(CDlgCaiLiao::IDC_ADD, OnAdd)
ON_BN_CLICKED(CDlgCaiLiao::IDC_COLOUR, OnColour)
ON_MESSAGE(WM_TABLE_CURROW, OnCurrentRow)
ON_MESSAGE(CDlgCaiLiao::WM_COLOUR_CHOSEN, OnColourChosen)
END_MESSAGE_MAP()

void CDlgCaiLiao::BuildLayout(CDialogLayout& layout) {
  layout.caption = "土层定义";
  layout.absolute = true;
  const CRect all = CDialogLayout::Dlu(0, 0, 254, 181);
  layout.size = CSize(all.Width(), all.Height());
  layout.Place(CtlKind::Frame, IDC_GRID, "", CDialogLayout::Dlu(1, 2, 220, 155));
  // The picker stands beside the grid at the current row (placed once the grid is up).
  layout.Place(CtlKind::Button, IDC_COLOUR, "颜色", CDialogLayout::Dlu(223, 2, 29, 11));
  layout.Place(CtlKind::Button, IDC_ADD, "增加材料", CDialogLayout::Dlu(40, 162, 50, 14));
  layout.Place(CtlKind::Button, IDOK, "删除材料", CDialogLayout::Dlu(100, 162, 50, 14));
  layout.Place(CtlKind::Button, IDCANCEL, "退出", CDialogLayout::Dlu(160, 162, 50, 14));
}

BOOL CDlgCaiLiao::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateEasyTable(this, &m_grid, IDC_GRID, 5);
  m_colourPicker.Attach(this, IDC_COLOUR);
  // The picker is placed last, since PlacePicker gives up while the grid has no window.
  PlacePicker();
  return TRUE;
}

void CDlgCaiLiao::PlacePicker() {
  CWnd* picker = GetDlgItem(IDC_COLOUR);
  if (!picker || !m_grid.m_hWnd) return;
  // m_nCaiLiao counts from 0 and grid rows from 1 below the titles.
  const int row = m_nCaiLiao + 1;
  // The row's top in the dialog: the grid's place, then the row's within the grid.
  CRect grid, cell, at;
  m_grid.GetWindowRect(&grid);
  ScreenToClient(&grid);
  // When the current row is scrolled off above, the picker stops at the first row in sight.
  cell = m_grid.GetHangLieRect(std::max(row, m_grid.GetTopHang()), 1);
  picker->GetWindowRect(&at);
  ScreenToClient(&at);
  picker->MoveWindow(at.left, grid.top + cell.top, at.Width(), at.Height());
  // It shows the colour of that row's material.
  if (m_nCaiLiao >= 0 && m_nCaiLiao < m_grid.m_pData->m_nCaiLiao) {
    m_colourPicker.SetColor(m_grid.m_pData->m_CaiLiao[m_nCaiLiao].Colour());
  }
}


void CDlgCaiLiao::OnAdd() {
  if (m_grid.m_pData->AddMaterial()) m_grid.UpdateTable();
}

// The dialog stays open: 删除材料 only drops the last row.
void CDlgCaiLiao::OnOK() {
  if (m_grid.m_pData->RemoveLastMaterial()) m_grid.UpdateTable();
}

// Closing only hides the window, so it can be shown again with its grid as it was. The callback
// runs first and lets the view end its region picking.
void CDlgCaiLiao::OnCancel() {
  if (m_onHide) m_onHide();
  ShowWindow(SW_HIDE);
}

LRESULT CDlgCaiLiao::OnCurrentRow(WPARAM row, LPARAM) {
  const int material = static_cast<int>(row) - 1;
  if (material < 0 || material >= m_grid.m_pData->m_nCaiLiao) return 0;
  // The index is stored before PlacePicker, which reads it for both the place and the colour.
  m_nCaiLiao = material;
  PlacePicker();
  if (m_onPickRegions) m_onPickRegions(material);
  return 0;
}

// The picker offers the current material's colour and reports the choice.
void CDlgCaiLiao::OnColour() {
  if (m_nCaiLiao < 0 || m_nCaiLiao >= m_grid.m_pData->m_nCaiLiao) return;
  m_colourPicker.Pick();
}

LRESULT CDlgCaiLiao::OnColourChosen(WPARAM id, LPARAM) {
  if (id != IDC_COLOUR || m_nCaiLiao < 0 || m_nCaiLiao >= m_grid.m_pData->m_nCaiLiao) return 0;
  // The mask keeps the three colour bytes and clears the top one.
  m_grid.m_pData->m_CaiLiao[m_nCaiLiao].m_f[28] = static_cast<uint32_t>(m_colourPicker.GetColor()) & 0xFFFFFF;
  m_grid.UpdateTable();
  PlacePicker();
  return 0;
}

int CTabJinDai::ReSetCellData() {
  ClearEasyTable();
  static int positions[] = {0, 32, 35, 75, 50, 50, 50, 50, 50, 100, -1};
  static bool laid = false;
  if (!laid) LieWid2LiePos(positions), laid = true;
  static const char* const titles[] = {"序号",           "颜色",           "类型",           "水平间\n距(m)",
                                       "锚固段\n长度(m)", "锚固段\n周长(m)", "粘结强\n度(kPa)", "抗拉力\n(kN)",
                                       "力作用\n方向"};
  static const char* const types[] = {"锚杆", "预应力锚索", "土工布", "土钉", "花管", "挡土墙"};
  static const char* const directions[] = {"平行于支护方向", "与滑面相切"};
  const int n = std::clamp(m_pData->m_nJinDai, 0, CJMData::kMaxJinDai);
  IniEasyTable(n, 0, positions, titles);
  SetTitleHeight(35);
  for (int i = 0; i < n; ++i) {
    // Cells are bound straight to the model's entry, so no AfterDataChange copies them back as the
    // material grid does.
    CJMJinDai& t = m_pData->m_JinDai[i];
    const int row = i + 1;
    AddText(row, 1, "%d", row);
    AddText(row, 2, "%s", "")->SetBkColor(t.m_nColour);
    // The count given with each list must equal its length: 6 types here, 2 directions below.
    AddInt(row, 3, &t.m_nType, 6, types);
    AddFloat(row, 4, &t.m_fJianJu);
    AddFloat(row, 5, &t.m_fMaoGuChang);
    AddFloat(row, 6, &t.m_fZhouChang);
    AddFloat(row, 7, &t.m_fNianJie);
    AddFloat(row, 8, &t.m_fKangLaLi);
    AddInt(row, 9, &t.m_nFangXiang, 2, directions);
  }
  AddReact(5, WM_TABLE_CHANGED);
  return 1;
}

void CDlgJinDai::BuildLayout(CDialogLayout& layout) {
  layout.caption = "支护材料定义";
  CControlDesc& frame = layout.At(0, 0).Add(CtlKind::Frame, IDC_GRID, "", 0, 2);
  frame.minWidth = 500;
  frame.stretch = true;
  layout.NextRow();
  layout.At(1, 0).Button(IDOK, "确定").Button(IDCANCEL, "取消");
  layout.size = CSize(540, 360);
}

BOOL CDlgJinDai::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateEasyTable(this, &m_grid, IDC_GRID, 5);
  return TRUE;
}
