/*
 * Shows and edits the time curves of boundary points and faces, and the corners and parameters of
 * the triangulation tool. Each grid writes straight into the record or model its pointer names and
 * shows little or nothing while that pointer is null. InitialAllData takes the row count from the
 * record, so it has to run again after a count changes; the count cells ask the parent for that
 * with WM_GRID_RELOAD. The last entry of a curve is derived by ExtendTimeCurve, which therefore
 * runs when a curve grid is set up and after each cell edit. Pasted face curves take a separate
 * path that checks all rows kept before it changes the face.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tables/PorflowTables.h"

namespace porflow_gui {

namespace {

const char* const kTimeTip =
    "注意：\n   请按递增顺序输入，否则计算将出错。\n   后续分析计算时，当计算时间大于用户输入\n"
    "时间范围时，软件将自动线性外延。\n";
const char* const kFluxTip = "注意：\n    线边界中间点流量计算方法：\n根据始末点流量，按线性插值计算。";

// The value is a double, so whole numbers are passed with "%.0f"; an integer format such as "%d"
// would not match the argument.
CString Fmt(const char* f, double v) {
  CString s;
  s.Format(f, v);
  return s;
}

}  // namespace

int PasteFaceCurve(CYXYMianBianJie& face, const std::string& text, int& columns) {
  // Set before any return, so the caller can name the wanted number of columns after a refusal.
  columns = face.m_nKind == 1 ? 3 : 2;
  // Rows of fields; a row ends at CR, LF or CRLF, so text from any system reads the same.
  // An ended row holds the field in hand even when it is empty, so a blank
  // line is a row of one field; text left after the last line end is a row
  // only when it holds something.
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool any = false;
  // Closes the row in hand: `ended` is true at a line break and false at the end of the text.
  // "1\t2" and "1\t2\n" both give one row, since after the line break nothing is in hand for the
  // final call.
  auto endRow = [&](bool ended) {
    if (ended || any) {
      row.push_back(field);
      rows.push_back(row);
    }
    row.clear();
    field.clear();
    any = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      endRow(true);
      // The LF of a CRLF pair is stepped over; taken as a line end of its own it would add a row
      // of one empty field, and the column check would refuse the whole text.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\t') {
      row.push_back(field);
      field.clear();
      // A tab alone makes the row count, so "1\t" at the end of the text is a row of two fields,
      // the second empty and read as 0.
      any = true;
    } else {
      field += c;
      any = true;
    }
  }
  endRow(false);
  // Surplus rows are dropped before the column check, so a malformed row beyond the limit does not
  // cause a refusal.
  if (rows.size() > static_cast<size_t>(kPorflowMaxCurve)) rows.resize(kPorflowMaxCurve);
  for (const auto& r : rows)
    if (static_cast<int>(r.size()) != columns) return 0;
  CYXYMianBianJie copy = face;
  for (size_t j = 0; j < rows.size(); ++j) {
    // atof gives 0 for text that does not start with a number, so a word in a cell is stored as 0
    // and not refused.
    copy.m_fTime[j] = static_cast<float>(std::atof(rows[j][0].c_str()));
    copy.m_fValue1[j] = static_cast<float>(std::atof(rows[j][1].c_str()));
    if (columns == 3) copy.m_fValue2[j] = static_cast<float>(std::atof(rows[j][2].c_str()));
  }
  // A single row replaces the first entry and leaves the count as it was; empty text changes
  // nothing and still gives 1. Entries beyond the pasted rows keep their old values.
  if (rows.size() >= 2) copy.m_nCurve = static_cast<int>(rows.size());
  face = copy;
  return 1;
}

// ---- point curves ------------------------------------------------------------------

void CTabDianQuXianShu::InitialAllData() {
  SetLieWidth({100, 117});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = 1;
}

int CTabDianQuXianShu::CanEdit(int hang, int lie) { return hang == 1 && lie == 2; }

CString CTabDianQuXianShu::GetHangLieString(int hang, int lie) {
  if (hang != 1 || !m_pRecord) return hang > 1 ? "" : "无定义";
  if (lie == 1) return "时间分段数";
  if (lie == 2) return Fmt("%.0f", m_pRecord->m_nCurve);
  return "无定义";
}

void CTabDianQuXianShu::DealChangeData(int hang, int lie, CString str) {
  // "---" is the text of a cell that does not apply, so it is not taken as a number.
  if (!m_pRecord || str == "---" || lie >= 3 || hang > 1) return;
  if (hang == 1 && lie == 2) {
    // Text that is no number reads as 0 and becomes 1; 500 becomes 300.
    m_pRecord->m_nCurve = std::clamp(std::atoi(str.GetString()), 1, kPorflowMaxCurve);
    // The curve grid took its row count when it was set up, so the page has to rebuild it to show
    // the new number of rows.
    SendToParent(WM_GRID_RELOAD, 1, 0);
  }
  SendToParent(WM_GRID_REDRAW, 0, 0);
}

void CTabDianQuXian::InitialAllData() {
  SetLieWidth({32, 93, 92});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  // The limit also keeps the array index hang - 1 inside the curve when the cells are read.
  m_nHangNum = m_pRecord ? std::clamp(m_pRecord->m_nCurve, 0, kPorflowMaxCurve) : 0;
  if (m_pRecord) m_pRecord->ExtendTimeCurve();
}

// The last row is closed to input because ExtendTimeCurve writes it: with 4 entries rows 1 to 3
// can be edited, and with 1 entry none can.
int CTabDianQuXian::CanEdit(int hang, int lie) { return hang >= 1 && hang < m_nHangNum && (lie == 2 || lie == 3); }

CString CTabDianQuXian::GetHangLieString(int hang, int lie) {
  if (hang < 0 || hang > m_nHangNum) return "";
  if (lie < 1 || lie > 3) return "无定义";
  if (hang == 0) {
    const bool head = m_pRecord && m_pRecord->m_nKind == 0;
    static const char* const titles[] = {"序号", "时间(天)"};
    if (lie <= 2) return titles[std::max(lie, 1) - 1];
    return head ? "总水头(m)" : "流量(m3/天)";
  }
  if (!m_pRecord) return "";
  if (lie == 1) return Fmt("%.0f", hang);
  return lie == 2 ? Fmt("%.4f", m_pRecord->m_fTime[hang - 1]) : Fmt("%.3f", m_pRecord->m_fValues[hang - 1]);
}

CString CTabDianQuXian::GetHangLieTiShi(int hang, int lie) { return hang >= 1 && lie == 2 ? kTimeTip : ""; }

void CTabDianQuXian::DealChangeData(int hang, int lie, CString str) {
  // Asking CanEdit again keeps a change to the title or the derived last row from reaching the
  // record, whichever way it arrives.
  if (!m_pRecord || !CanEdit(hang, lie)) return;
  const float v = static_cast<float>(std::atof(str.GetString()));
  if (lie == 2) m_pRecord->m_fTime[hang - 1] = std::max(v, 0.0f);
  else m_pRecord->m_fValues[hang - 1] = v;
  // The last entry continues the one before it, so an edit of row 3 out of 4 also changes row 4;
  // that row is then repainted if the grid has a window.
  m_pRecord->ExtendTimeCurve();
  if (m_hWnd) InvalidateHang(m_nHangNum);
  SendToParent(WM_GRID_REDRAW, 0, 0);
}

// ---- face curves -------------------------------------------------------------------

int CTabMianQuXianShu::ReSetCellData() {
  // The cells point into the record, so the old ones are cleared before the null check; without a
  // record the grid stays empty.
  ClearEasyTable();
  if (!m_pRecord) return 1;
  const int pos[] = {0, 100, 217, -1};
  IniEasyTable(1, 0, pos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_GRID_REDRAW, 0, 0);
  AddText(1, 1, "时间分段数");
  CETCell* c = AddInt(1, 2, &m_pRecord->m_nCurve);
  c->SetLimit(3, kPorflowMaxCurve);
  c->SetTiShi("    输入范围：3~300，\n    从Excel复制数据后，\n点击<粘贴Xls>导入Excel数据。");
  // This comes on top of the redraw set for the whole table: a new count also needs the curve grid
  // rebuilt with other rows.
  c->AddReact(ETCELL_REACT_MESSAGE, WM_GRID_RELOAD, 0, 0);
  SetHangNum(1);
  return 1;
}

void CTabMianQuXian::InitialAllData() {
  // Kind 0 has one value per time, the others a start and an end flux. Both layouts add up to the
  // same width: 32 + 59 + 126 = 217 and 32 + 59 + 63 + 63 = 217.
  if (m_pRecord && m_pRecord->m_nKind == 0) SetLieWidth({32, 59, 126});
  else SetLieWidth({32, 59, 63, 63});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  m_nHangNum = m_pRecord ? std::clamp(m_pRecord->m_nCurve, 0, kPorflowMaxCurve) : 0;
  if (m_pRecord) m_pRecord->ExtendTimeCurve();
}

int CTabMianQuXian::CanEdit(int hang, int lie) {
  return hang >= 1 && hang < m_nHangNum && lie >= 2 && lie <= GetLieNum();
}

CString CTabMianQuXian::GetHangLieString(int hang, int lie) {
  const bool head = m_pRecord && m_pRecord->m_nKind == 0;
  if (hang < 0 || hang > m_nHangNum) return "";
  if (lie < 1 || lie > GetLieNum()) return "无定义";
  if (hang == 0) {
    static const char* const headTitles[] = {"序号", "时间(天)", "水位升降量(m)\n(升高为正 降低为负)"};
    static const char* const fluxTitles[] = {"序号", "时间(天)", "始端流量(m3/天)", "末端流量(m3/天)"};
    // headTitles has three entries, so the index relies on the column count set for the same kind.
    // After a change of kind InitialAllData must run before the titles are asked for.
    return head ? headTitles[lie - 1] : fluxTitles[lie - 1];
  }
  if (!m_pRecord) return "";
  if (lie == 1) return Fmt("%.0f", hang);
  if (lie == 2) return Fmt("%.4f", m_pRecord->m_fTime[hang - 1]);
  return Fmt("%.3f", lie == 3 ? m_pRecord->m_fValue1[hang - 1] : m_pRecord->m_fValue2[hang - 1]);
}

CString CTabMianQuXian::GetHangLieTiShi(int hang, int lie) {
  if (hang < 1 || !m_pRecord) return "";
  if (lie == 2) return kTimeTip;
  if (lie == 3 && m_pRecord->m_nKind == 0)
    return "注意：\n    面边界上所有节点的水头均按此增\n量变化。\n    当按此增量计算出的某点节点总水\n"
           "头小于此点 Y坐标时，软件自动取此点\n总水头等于 Y坐标，并将此点视为可能\n的浸出面节点。\n"
           "    水位升降量均相对于起始时刻。\n";
  // Column 3 of a kind 0 face has already returned its own tip, so what arrives here is a flux
  // column.
  if (lie == 3 || lie == 4) return kFluxTip;
  return "";
}

void CTabMianQuXian::DealChangeData(int hang, int lie, CString str) {
  if (!m_pRecord || !CanEdit(hang, lie)) return;
  const float v = static_cast<float>(std::atof(str.GetString()));
  if (lie == 2) m_pRecord->m_fTime[hang - 1] = std::max(v, 0.0f);
  else if (lie == 3) m_pRecord->m_fValue1[hang - 1] = v;
  else m_pRecord->m_fValue2[hang - 1] = v;
  // The derived last row follows the edit at once, as in the point grid.
  m_pRecord->ExtendTimeCurve();
  if (m_hWnd) InvalidateHang(m_nHangNum);
  SendToParent(WM_GRID_REDRAW, 0, 0);
}

}  // namespace porflow_gui

// ---- the triangulation tool ---------------------------------------------------------------

namespace porflow_gui {

void CTabTriDian::InitialAllData() {
  SetLieWidth({32, 113, 105});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  m_nHangNum = m_pModel ? std::clamp(m_pModel->m_nCorner, 0, kTriToolMaxCorners) : 0;
}

// Corners have no derived last row, so unlike the curve grids the last one can be edited too.
int CTabTriDian::CanEdit(int hang, int lie) { return hang >= 1 && hang <= m_nHangNum && (lie == 2 || lie == 3); }

CString CTabTriDian::GetHangLieString(int hang, int lie) {
  if (hang == 0) {
    static const char* const titles[] = {"节点\n序号", "坐标X(m)", "坐标Y(m)"};
    return lie >= 1 && lie <= 3 ? titles[lie - 1] : "";
  }
  if (!m_pModel || hang < 1 || hang > m_nHangNum || lie < 1 || lie > 3) return "";
  if (lie == 1) return Fmt("%.0f", hang);
  return Fmt("%.3f", lie == 2 ? m_pModel->m_fx[hang - 1] : m_pModel->m_fy[hang - 1]);
}

void CTabTriDian::DealChangeData(int hang, int lie, CString str) {
  if (!m_pModel || str == "---" || !CanEdit(hang, lie)) return;
  (lie == 2 ? m_pModel->m_fx : m_pModel->m_fy)[hang - 1] = static_cast<float>(std::atof(str.GetString()));
  SendToParent(WM_GRID_REDRAW, 0, 0);
}

void CTabTriCanShu::InitialAllData() {
  SetLieWidth({120, 130});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = 6;
}

int CTabTriCanShu::CanEdit(int hang, int lie) { return hang >= 1 && hang <= 6 && lie == 2; }

CString CTabTriCanShu::GetHangLieString(int hang, int lie) {
  if (hang < 1 || hang > 6 || lie < 1 || lie > 2) return hang == 0 ? "无定义" : "";
  static const char* const labels[] = {"角点数",       "剖分长度(m)",   "面积权值([0,1])",
                                       "最大边界点数", "算法(0,1,2,3)", "递归深度"};
  if (lie == 1) return labels[hang - 1];
  if (!m_pModel) return "";
  const CTriangleModel& m = *m_pModel;
  switch (hang) {
    case 1: return Fmt("%.0f", m.m_nCorner);
    case 2: return Fmt("%.3f", m.m_fDivision);
    case 3: return Fmt("%.3f", m.m_fAreaWeight);
    case 4: return Fmt("%.0f", m.m_nMaxBoundary);
    case 5: return Fmt("%.0f", m.m_nAlgorithm);
    default: return Fmt("%.0f", m.m_nDepth);
  }
}

void CTabTriCanShu::DealChangeData(int hang, int lie, CString str) {
  if (!m_pModel || str == "---" || lie >= 3 || hang > 6 || hang < 1 || lie != 2) return;
  CTriangleModel& m = *m_pModel;
  const char* t = str.GetString();
  switch (hang) {
    case 1:
      // Fewer than 3 corners enclose no area. The corner grid has one row per corner, so the page
      // is asked to rebuild before the redraw below.
      m.m_nCorner = std::clamp(std::atoi(t), 3, kTriToolMaxCorners);
      SendToParent(WM_GRID_RELOAD, 1, 0);
      break;
    // The floor keeps the length above zero: 0, a negative number or unreadable text all become
    // 0.01.
    case 2: m.m_fDivision = std::max(static_cast<float>(std::atof(t)), 0.01f); break;
    case 3: m.m_fAreaWeight = std::clamp(static_cast<float>(std::atof(t)), 0.0f, 1.0f); break;
    case 4: m.m_nMaxBoundary = std::max(std::atoi(t), 3); break;
    case 5: {
      const int a = std::atoi(t);
      // A number outside 0 to 3 becomes 1, not the nearest bound: both -1 and 4 give 1. Unreadable
      // text reads as 0, which is in range and is kept.
      m.m_nAlgorithm = a < 0 || a > 3 ? 1 : a;
      break;
    }
    default: m.m_nDepth = std::atoi(t); break;
  }
  SendToParent(WM_GRID_REDRAW, 0, 0);
}

}  // namespace porflow_gui
