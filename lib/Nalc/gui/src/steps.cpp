/*
 * Walks a wall's local pull-out, composite bearing-capacity and stability calculations through the
 * work conditions, filling the grids and the drawing of the current one. A dialog's Calculate lets
 * the wall run condition m_nGK and copies the outcome into vectors, which the tables read through
 * pointers when they rebuild their cells. In a check the length cells are bound to the wall's own
 * fields, so an edit changes the wall and then comes back through OnTableNotify, where Refresh
 * calculates again and Redraw follows. Refresh has to run before Redraw, because the picture shows
 * what the calculation has just left. A stability design takes its starting lengths from a
 * separate dialog, which writes them into the nails when confirmed.
 */
#include "nalc/gui/steps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drawkit3d/messages.h"
#include "mfc/gui/waitcursor.h"
#include "mfc/msgbox.h"
#include "nalc/drawings.h"

namespace nalc {
namespace {
// Column edges closed by -1, one edge more than there are titles: the seven edges 0 to 315 here
// bound the six columns of the design table. A column added to a title list needs another edge in
// its array.
const int kNailCols[] = {0, 30, 95, 160, 211, 262, 315, -1};
const int kCheckCols[] = {0, 30, 85, 130, 185, 240, 290, 340, -1};
const int kBearingCols[] = {0, 31, 100, 169, 226, 283, 340, -1};
const int kStageCols[] = {0, 30, 85, 150, 215, 290, -1};
const int kLengthCols[] = {0, 55, 160, -1};
// These numbers are repeated as literals in the message map of CStepDlg. Change them in both
// places, or an edited cell no longer reaches OnTableNotify.
constexpr UINT kValueChanged = 0x1601, kRedraw = 0x1610;

// The codes whose local pull-out works with characteristic tensions and design values.
bool ByPartialFactors(const CTDQData& w) { return w.m_nMethod == 0 || w.m_nMethod == 3; }

// Both messages lead to OnTableNotify in a step dialog, so an edited length brings new results as
// well as a new picture.
void Notify(CEasyTableWnd& t) {
  t.AddReact(5, kValueChanged, 0, 0);
  t.AddReact(5, kRedraw, 0, 0);
}

// A read-only number shown by the grid, kept alive in `store` (reserved beforehand).
void Shown(CEasyTableWnd& t, std::vector<float>& store, int row, int col, float v, const char* fmt = "%.3f") {
  // The cell is given the address of the stored element, so the vector must not reallocate while
  // the grid is being filled. Callers therefore reserve room for more values than their rows show
  // before the first call.
  store.push_back(v);
  t.AddFloat(row, col, &store.back(), fmt)->SetState(ETCELL_STATE_READONLY);
}
// A retyped length is any length above 0 and below 100 m. The grid's limits are
// closed, so they are set one float inside the open range, and a number outside
// it is refused here with the range as the engineer reads it, not as the float
// limits would print it (a typed 0 told it lies outside "0 ~ 99.99999").
const float kLeastLength = std::nextafter(0.0f, 1.0f), kMostLength = std::nextafter(100.0f, 0.0f);

// Returns true only when the input has been refused and answered here; the caller must then not
// pass it on. False leaves the input to the grid's own handling, be it a good number, text that is
// no number, or a cell that cannot be edited.
bool RefusedLength(CEasyTableWnd& t, int hang, int lie, const CString& str) {
  const CETCell* c = t.GetCell(hang, lie);
  if (!c || c->GetType() != ETCELL_TYPE_FLOAT || c->GetState() != ETCELL_STATE_NORMAL || hang > t.GetHangNum())
    return false;
  // Blanks at both ends are cut off first. For text of blanks alone the first erase empties the
  // string, and the second, starting at npos + 1 = 0, has nothing left to remove.
  std::string text = str.GetString();
  text.erase(0, text.find_first_not_of(" \t"));
  text.erase(text.find_last_not_of(" \t") + 1);
  char* end = nullptr;
  // The end pointer tells a whole number from a partial one: "12" ends at the terminator, while
  // "12m" stops at the m and goes to the grid.
  const double v = text.empty() ? 0 : std::strtod(text.c_str(), &end);
  // Letters and an emptied cell are the grid's to answer.
  if (text.empty() || end == text.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  // The range is tested in the precision of the bound field. A typed 99.9999999 rounds to 100 as a
  // float and is refused, although the double lies below 100.
  const float f = static_cast<float>(v);
  if (f > 0 && f < 100) return false;
  // The nail keeps its length because the caller returns without calling the base class; the cell
  // is invalidated so that it shows the kept value again.
  t.InvalidateCell(hang, lie);
  CString why;
  why.Format("“%s”的输入值 %s 须大于 0 且小于 100，未被采用，原值保留 !", t.FieldName(hang, lie).GetString(), text.c_str());
  AfxMessageBox(why, MB_OK | MB_ICONWARNING);
  return true;
}
}  // namespace

// ---- tables ----

void CTabJuBuKangLa::DealChangeData(int hang, int lie, CString str) {
  // Column 3 is the length in the check layout only. In the design layout it holds the factored
  // tension, which is read-only.
  if (!m_bDesign && lie == 3 && RefusedLength(*this, hang, lie, str)) return;
  CEasyTableWnd::DealChangeData(hang, lie, str);
}

void CTabChengZaiLi::DealChangeData(int hang, int lie, CString str) {
  // The anchors' table uses the check layout in a design too, so its column 3 is an editable
  // length in both modes.
  if ((!m_bDesign || m_bAnchors) && lie == 3 && RefusedLength(*this, hang, lie, str)) return;
  CEasyTableWnd::DealChangeData(hang, lie, str);
}

// Rebuilds the whole grid from m_pRows. The old cells are dropped before m_shown is emptied, since
// they point into it.
int CTabJuBuKangLa::ReSetCellData() {
  ClearEasyTable();
  const int rows = m_pRows ? static_cast<int>(m_pRows->size()) : 0;
  // The partial-factor codes change the titles alone; columns, values and number formats are the
  // same for both kinds of code.
  const bool partial = m_pData && ByPartialFactors(*m_pData);
  m_shown.clear();
  // Eight values per row are more than either layout shows: four in a design, five in a check,
  // where the length is bound to the wall and not stored here.
  m_shown.reserve(8 * rows + 8);
  if (m_bDesign) {
    static const char* const kTitlePartial[] = {"土钉道号", "拉力标准值 Tjk(kN)", "拉力设计值 Tj(kN)", "设计长度(m)", "最大设计长度(m)", "最大长度对应工况"};
    static const char* const kTitle[] = {"土钉道号", "拉力 T(kN)", "k×T(kN)", "设计长度(m)", "最大设计长度(m)", "最大长度对应工况"};
    IniEasyTable(0, 0, kNailCols, partial ? kTitlePartial : kTitle);
    for (int i = 0; i < rows; ++i) {
      const StageNail& r = (*m_pRows)[i];
      AddText(i + 1, 1, "%d", i + 1);
      Shown(*this, m_shown, i + 1, 2, r.tension, "%.1f");
      Shown(*this, m_shown, i + 1, 3, r.factored, "%.1f");
      Shown(*this, m_shown, i + 1, 4, r.length);
      Shown(*this, m_shown, i + 1, 5, m_fMaxLength[i]);
      AddText(i + 1, 6, "%d", m_nMaxGK[i]);
    }
  } else {
    static const char* const kTitlePartial[] = {"土钉道号", "拉力标准值(kN)", "长度(m)", "抗拔力设计值(kN)", "抗拉力设计值(kN)", "满足系数: 抗拔", "满足系数: 抗拉"};
    static const char* const kTitle[] = {"土钉道号", "拉力(kN)", "长度(m)", "有效抗拔力(kN)", "有效抗拉力(kN)", "安全系数: 抗拔", "安全系数: 抗拉"};
    IniEasyTable(0, 0, kCheckCols, partial ? kTitlePartial : kTitle);
    Notify(*this);
    // Without a wall there is no field to bind the length cell to, so no rows are filled.
    for (int i = 0; i < rows && m_pData; ++i) {
      const StageNail& r = (*m_pRows)[i];
      AddText(i + 1, 1, "%d", i + 1);
      Shown(*this, m_shown, i + 1, 2, r.tension, "%.1f");
      // The nail's own length: an edit changes the wall, then the condition is checked again.
      AddFloat(i + 1, 3, &m_pData->m_Nailer[i].m_fLength)->SetLimit(kLeastLength, kMostLength);
      Shown(*this, m_shown, i + 1, 4, r.pullRes, "%.1f");
      Shown(*this, m_shown, i + 1, 5, r.tensRes, "%.1f");
      Shown(*this, m_shown, i + 1, 6, r.pullFactor);
      Shown(*this, m_shown, i + 1, 7, r.tensFactor);
    }
  }
  SetHangNum(rows);
  return 1;
}

// Nails and anchors come in one result list and each of the two tables picks out its own kind. The
// grid row is therefore the position in the filtered list, while the number shown and the arrays
// are indexed by the nail or anchor itself.
int CTabChengZaiLi::ReSetCellData() {
  ClearEasyTable();
  std::vector<const FuHeRowResult*> rows;
  // The anchors' table stays empty unless the wall counts anchors in the local pull-out.
  if (m_pRows && (!m_bAnchors || (m_pData && m_pData->m_bMaoGanKangLa)))
    for (const FuHeRowResult& r : *m_pRows)
      // An anchor at a nail's level shares the nail's row; its own row is the anchor's.
      if (m_bAnchors ? r.row.kind == 1 && r.row.anchor >= 0 : r.row.kind != 1 && r.row.nail >= 0) rows.push_back(&r);
  m_shown.clear();
  m_shown.reserve(8 * rows.size() + 8);
  const char* who = m_bAnchors ? "锚杆道号" : "土钉道号";
  // Only nails are given a designed length; anchors in a design run fall through to the check
  // layout with their given length.
  if (m_bDesign && !m_bAnchors) {
    const char* const kTitle[] = {who, "拉力标准值 Tjk(kN)", "1.4Tjk(kN)", "设计长度(m)", "最大设计长度(m)", "最大长度对应工况"};
    IniEasyTable(0, 0, kBearingCols, kTitle);
    for (size_t i = 0; i < rows.size(); ++i) {
      const FuHeRowResult& r = *rows[i];
      // n finds the nail's records and h is the grid row. If the filter keeps nails 0 and 2, nail
      // 2 stands in row 2, is labelled 3 and reads m_fMaxLength[2].
      const int n = r.row.nail, h = static_cast<int>(i) + 1;
      AddText(h, 1, "%d", n + 1);
      Shown(*this, m_shown, h, 2, r.Nk);
      Shown(*this, m_shown, h, 3, 1.4f * r.Nk);
      Shown(*this, m_shown, h, 4, r.L);
      // The record arrays hold 50 nails; one beyond them shows 0 here and condition 1 in the next
      // column.
      Shown(*this, m_shown, h, 5, n < 50 ? m_fMaxLength[n] : 0);
      AddText(h, 6, "%d", n < 50 ? m_nMaxGK[n] : 1);
    }
  } else {
    const char* const kTitle[] = {who, "拉力标准值(kN)", "长度(m)", "抗拔力标准值(kN)", "抗拉力设计值(kN)", "满足系数: 抗拔", "满足系数: 抗拉"};
    IniEasyTable(0, 0, kCheckCols, kTitle);
    // A check's nails and every anchor keep their own length, which the engineer may retype.
    Notify(*this);
    for (size_t i = 0; i < rows.size() && m_pData; ++i) {
      const FuHeRowResult& r = *rows[i];
      const int h = static_cast<int>(i) + 1;
      AddText(h, 1, "%d", (m_bAnchors ? r.row.anchor : r.row.nail) + 1);
      Shown(*this, m_shown, h, 2, r.Nk);
      // Points into the wall itself, so a retyped length is what the next Calculate works with.
      float* len = m_bAnchors ? &m_pData->m_MaoGan[r.row.anchor].m_fLength : &m_pData->m_Nailer[r.row.nail].m_fLength;
      AddFloat(h, 3, len)->SetLimit(kLeastLength, kMostLength);
      Shown(*this, m_shown, h, 4, r.R);
      Shown(*this, m_shown, h, 5, r.T);
      Shown(*this, m_shown, h, 6, r.KR);
      Shown(*this, m_shown, h, 7, r.KT);
    }
  }
  SetHangNum(static_cast<int>(rows.size()));
  return 1;
}

// One row per condition. A set m_pK2 switches the table to the composite layout, which puts the
// second factor between the first one and the circle.
int CTabNeiBu_K::ReSetCellData() {
  ClearEasyTable();
  static const char* const kTitle[] = {"工况", "安全系数", "滑裂面圆心坐标X(m)", "滑裂面圆心坐标Y(m)", "半径(m)"};
  static const char* const kTitleFuHe[] = {"工况", "K1", "K2", "滑裂面圆心坐标X(m)", "滑裂面圆心坐标Y(m)", "半径(m)"};
  static const int kFuHeCols[] = {0, 29, 71, 115, 174, 233, 293, -1};
  const bool fuhe = m_pK2 != nullptr;
  IniEasyTable(0, 0, fuhe ? kFuHeCols : kStageCols, fuhe ? ETTitles(kTitleFuHe) : ETTitles(kTitle));
  // A design grows by a row with each step; a check lists all its conditions from the start. With
  // five conditions and the second one current, a design has two rows, and a check has five, of
  // which rows 3 to 5 show "---".
  const int rows = m_bDesign ? m_nGK : m_nCount;
  m_shown.clear();
  // The composite layout stores five values per row, so a further column would need a larger
  // reserve to keep the bound addresses valid.
  m_shown.reserve(5 * rows + 5);
  for (int a = 1; a <= rows; ++a) {
    AddText(a, 1, "%d", a);
    // A row has numbers only if its condition has been reached and its result is stored; condition
    // a lies at index a - 1.
    const bool known = a <= m_nGK && m_pStages && a <= static_cast<int>(m_pStages->size());
    const int last = fuhe ? 6 : 5;
    for (int col = 2; col <= last; ++col) {
      if (!known) {
        AddText(a, col, "---")->SetState(ETCELL_STATE_READONLY);
        continue;
      }
      const NeiBuResult& r = (*m_pStages)[a - 1];
      const float k2 = fuhe && a <= static_cast<int>(m_pK2->size()) ? (*m_pK2)[a - 1] : 0;
      // Both arrays follow the order of their titles from column 2 on. Column 5 thus takes index
      // 3, the radius in the classic layout and y0 in the composite one.
      const float v[] = {r.K, r.x0, r.y0, r.R};
      const float vf[] = {r.K, k2, r.x0, r.y0, r.R};
      Shown(*this, m_shown, a, col, fuhe ? vf[col - 2] : v[col - 2]);
    }
    // The check's factor column explains only its first row.
    if (!m_bDesign && !fuhe && a != 1)
      if (CETCell* c = GetCell(a, 2)) c->SetTiShi("无定义");
  }
  SetHangNum(rows);
  return 1;
}

// Lengths and tensions come from the current stage's result, the largest tensions from the arrays
// that the dialog's Calculate keeps up.
int CTabNeiBu_T::ReSetCellData() {
  ClearEasyTable();
  static const char* const kDesign[] = {"土钉道号", "设计长度(m)", "拉力(kN)", "最大拉力(kN)", "最大拉力对应工况"};
  static const char* const kCheck[] = {"土钉道号", "长度(m)", "拉力(kN)", "最大拉力(kN)", "最大拉力对应工况"};
  IniEasyTable(0, 0, kStageCols, m_bDesign ? kDesign : kCheck);
  if (!m_bDesign) Notify(*this);
  m_shown.clear();
  m_shown.reserve(4 * m_nNails + 4);
  for (int i = 0; i < m_nNails && m_pData; ++i) {
    // A stage without a result, or with fewer forces than installed nails, still gets its rows,
    // with 0 for what is absent.
    const bool have = m_pStage && i < static_cast<int>(m_pStage->forces.size());
    AddText(i + 1, 1, "%d", i + 1);
    if (m_bDesign)
      Shown(*this, m_shown, i + 1, 2, have && i < static_cast<int>(m_pStage->lengths.size()) ? m_pStage->lengths[i] : 0);
    else
      AddFloat(i + 1, 2, &m_pData->m_Nailer[i].m_fLength)->SetLimit(0, 1e4f);
    Shown(*this, m_shown, i + 1, 3, have ? m_pStage->forces[i] : 0);
    Shown(*this, m_shown, i + 1, 4, m_fMaxT[i]);
    AddText(i + 1, 5, "%d", m_nMaxGK[i]);
  }
  SetHangNum(m_nNails);
  return 1;
}

// Fills m_fLength from the chosen source and shows it. Typed values stay in this array until the
// dialog's OnOK copies them to the nails.
int CTabChuShiChangDu::ReSetCellData() {
  ClearEasyTable();
  static const char* const kTitle[] = {"土钉道号", "稳定设计长度初值(m)"};
  IniEasyTable(0, 0, kLengthCols, kTitle);
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  // Limited to the 50 entries of m_fLength; a negative count gives an empty table.
  const int n = std::clamp(w.m_nNailerNum, 0, 50);
  // Source 2 writes nothing into m_fLength, so switching to typed input starts from the lengths
  // the previous source left there. Sources 0 and 1 overwrite what was typed.
  const int source = w.m_nInitLengthMode;
  for (int i = 0; i < n; ++i) {
    if (source == 0) m_fLength[i] = w.m_fMinNailerLength;
    // The local design's own lengths: the trial lengths hold them only when the
    // engineer asked the stability design to start from them.
    if (source == 1) m_fLength[i] = w.m_Nailer[i].m_fRes7;
  }
  AddReact(5, kRedraw, 0, 0);
  for (int i = 0; i < n; ++i) {
    AddText(i + 1, 1, "%d", i + 1);
    CETCell* c = AddFloat(i + 1, 2, &m_fLength[i]);
    if (source == 2)
      c->SetLimit(w.m_fMinNailerLength, w.m_fMaxNailerLength);
    else
      c->SetState(ETCELL_STATE_READONLY);
  }
  SetHangNum(n);
  return 1;
}

// ---- the common step dialog ----

BEGIN_MESSAGE_MAP(CStepDlg, CDialog)
ON_BN_CLICKED(CStepDlg::IDC_NEXTGK, OnNextGK)
ON_BN_CLICKED(CStepDlg::IDC_RESTART, OnRestart)
ON_BN_CLICKED(CStepDlg::IDC_NEXTSTEP, OnNextStep)
ON_MESSAGE(0x1601, OnTableNotify)
ON_MESSAGE(0x1610, OnTableNotify)
END_MESSAGE_MAP()

void CStepDlg::Layout(CDialogLayout& l, const char* caption, const char* restart, const Geometry& g) {
  l.caption = caption;
  DluDialog(l, g.cx, g.cy);
  DluPlace(l, CtlKind::Frame, IDC_DRAW, "", g.draw);
  // OnInitDialog matches these ids to Tables() by position, so g.tables has to be in the order in
  // which Tables() returns its grids. Clearing first keeps a repeated layout from shifting that
  // match.
  m_tableIds.clear();
  for (const auto& [id, box] : g.tables) {
    DluPlace(l, CtlKind::Frame, id, "", box);
    m_tableIds.push_back(id);
  }
  DluPlace(l, CtlKind::Static, IDC_STATIC, "工况", g.label);
  DluPlace(l, CtlKind::Static, IDC_GK, "1", g.number);
  DluPlace(l, CtlKind::Button, IDC_NEXTGK, "下一工况", g.next);
  DluPlace(l, CtlKind::Button, IDC_RESTART, restart, g.restart);
  DluPlace(l, CtlKind::Button, IDC_NEXTSTEP, "下一步", g.nextStep);
}

// Start must come first, as the drawing and the tables read the results of condition 1. The window
// for the drawing has to exist before Redraw puts a picture into it.
BOOL CStepDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Zero means that the dialog names no default button and the usual one stays.
  if (m_nDefaultId) SetDefID(m_nDefaultId);
  ShowGK();
  CreateDxfWnd(this, &m_wnd, IDC_DRAW, SW_SHOW);
  Start();
  Redraw();
  const std::vector<CEasyTableWnd*> tables = Tables();
  // Stops at the shorter of the two lists, so a grid without a place or a place without a grid is
  // passed over.
  for (size_t i = 0; i < tables.size() && i < m_tableIds.size(); ++i) CreateEasyTable(this, tables[i], m_tableIds[i], 5);
  Refresh();
  return TRUE;
}

std::unique_ptr<CBase_SGT> CStepDlg::NewCanvas() const {
  auto d = std::make_unique<CBase_SGT>();
  d->New_MemDxf();
  d->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d->Write_Tables();
  return d;
}

void CStepDlg::Show(std::unique_ptr<CBase_SGT> canvas) {
  // The window gets a bare pointer while the dialog owns the drawing. It is switched to the new
  // canvas first, because the next line destroys the old one.
  m_wnd.SetDxf(canvas.get());
  m_pDxf = std::move(canvas);
  // The picture can be fitted to its pane only once the window exists.
  if (m_wnd.m_hWnd) m_wnd.All();
}

void CStepDlg::ShowGK() {
  char t[16];
  std::snprintf(t, sizeof t, "%d", m_nGK);
  SetDlgItemText(IDC_GK, t);
}

void CStepDlg::EnableNext(bool on) {
  if (CWnd* b = GetDlgItem(IDC_NEXTGK)) b->EnableWindow(on ? TRUE : FALSE);
}

void CStepDlg::OnNextStep() {
  // Closes at once on the last condition; before it the user is asked first. With five conditions,
  // leaving at the third asks and leaving at the fifth does not.
  if (m_nGK >= Count() || MessageBox(ExitQuestion(), ExitCaption(), MB_YESNO) == IDYES) EndDialog(IDOK);
}

LRESULT CStepDlg::OnTableNotify(WPARAM, LPARAM) {
  // Refresh runs first because in a check it recalculates, and the drawing has to show the new
  // results.
  Refresh();
  Redraw();
  return 0;
}

// ---- local pull-out ----

CJuBuKangLaStepDlg::CJuBuKangLaStepDlg(bool design, CTDQData* data, CWnd* parent)
    : CStepDlg(design ? 32506 : 32503, data, parent), m_bDesign(design) {
  m_table.m_pData = data;
  m_table.m_bDesign = design;
  // The table holds the address of the vector, not of its elements, so Calculate may empty and
  // refill it freely.
  m_table.m_pRows = &m_rows;
  std::fill(std::begin(m_table.m_nMaxGK), std::end(m_table.m_nMaxGK), 1);
}

void CJuBuKangLaStepDlg::BuildLayout(CDialogLayout& l) {
  // The values are positional: dialog size, next condition, restart, next step, drawing, tables,
  // then the label and the number. Restart comes before the next-step button.
  static const Geometry kDesign{350, 235, {185, 217, 40, 14}, {244, 217, 40, 14}, {303, 217, 40, 14}, {0, 4, 184, 210},
                                {{32521, {185, 5, 159, 209}}}, {70, 220, 16, 8}, {87, 220, 18, 8}};
  static const Geometry kCheck{365, 250, {189, 231, 40, 15}, {257, 231, 40, 15}, {319, 231, 40, 15}, {1, 4, 184, 224},
                               {{32521, {189, 5, 170, 223}}}, {70, 234, 16, 8}, {87, 234, 18, 8}};
  Layout(l, m_bDesign ? "局部抗拉设计" : "局部抗拉验算", m_bDesign ? "重新计算" : "重新验算", m_bDesign ? kDesign : kCheck);
}

// Rebuilds m_rows for the current condition. Without a wall the list ends up empty, which the
// table shows as no rows.
void CJuBuKangLaStepDlg::Calculate() {
  m_rows.clear();
  if (!m_pData) return;
  // The wall runs the condition itself (a derived wall by its own code) and the table
  // shows what the run left in the wall's records, as the book does.
  CTDQData& w = *m_pData;
  if (m_bDesign) w.JuBuKangLaSheJi(m_nGK, nullptr, nullptr, nullptr);
  else w.JuBuKangLaYanSuan(m_nGK, nullptr, nullptr, nullptr);
  // The nails installed at this condition, capped at the number of records the wall keeps for the
  // local calculation.
  const int m = m_nGK < 1 ? 0 : std::min(w.GetGongKuangNailer(m_nGK), CTDQData::kLocalBars);
  for (int i = 0; i < m; ++i) {
    StageNail r;
    if (m_bDesign) {
      const float* v = w.m_fJBKLSheJi[i];
      // The second record is stored twice, as design and as factored; the table shows the latter,
      // and the picture is handed the whole row.
      r.tension = v[0], r.design = r.factored = v[1], r.length = v[2];
    } else {
      const float* v = w.m_fJBKLYanSuan[i];
      r.tension = v[0], r.pullRes = v[1], r.tensRes = v[2], r.pullFactor = v[3], r.tensFactor = v[4];
      // The check's records hold no length, so it is taken from the nail, where a retyped value
      // already stands.
      r.length = w.m_Nailer[i].m_fLength;
    }
    m_rows.push_back(r);
  }
}

void CJuBuKangLaStepDlg::Start() { Calculate(); }

void CJuBuKangLaStepDlg::Refresh() {
  if (!m_bDesign) Calculate();  // a retyped length is checked at once
  m_table.UpdateTable();
  // The button goes grey on the last condition, in step with the test that NextGK makes.
  EnableNext(m_nGK < Count());
}

void CJuBuKangLaStepDlg::Redraw() {
  if (!m_pData) return;
  auto canvas = NewCanvas();
  DrawLocalStage(*canvas, *m_pData, m_nGK, 0, 0, m_bDesign, m_rows, JuBuKangLaMaoGan(*m_pData, m_nGK));
  Show(std::move(canvas));
}

void CJuBuKangLaStepDlg::NextGK() {
  const int n = Count();
  if (m_nGK >= n) return;
  ++m_nGK;
  Calculate();
  // The comparison is strict in effect: lengths of 6, 8.5 and 8.5 m at conditions 2, 3 and 4 leave
  // 8.5 m with condition 3. Written as a negated >=, it also replaces a stored value that is not a
  // number.
  if (m_bDesign)
    for (size_t i = 0; i < m_rows.size() && i < 50; ++i)
      if (!(m_table.m_fMaxLength[i] >= m_rows[i].length)) m_table.m_fMaxLength[i] = m_rows[i].length, m_table.m_nMaxGK[i] = m_nGK;
  // The table is updated directly, not through Refresh, which in a check would run the same
  // condition a second time.
  m_table.UpdateTable();
  Redraw();
  EnableNext(m_nGK < n);
  ShowGK();
}

void CJuBuKangLaStepDlg::Restart() {
  m_nGK = 1;
  if (m_bDesign)
    for (int i = 0; i < 50; ++i) m_table.m_fMaxLength[i] = 1.0f, m_table.m_nMaxGK[i] = 1;
  ShowGK();
  EnableNext(true);
  Calculate();
  m_table.UpdateTable();
  // Sent to the dialog itself and handled before the call returns: OnTableNotify refreshes the
  // table and draws condition 1.
  SendMessage(kRedraw, 0, 0);
}

const char* CJuBuKangLaStepDlg::ExitQuestion() const {
  return m_bDesign ? "尚未完成所有工况的局部抗拉设计，是否真的退出？" : "尚未完成所有工况的局部抗拉验算，是否真的退出？";
}
const char* CJuBuKangLaStepDlg::ExitCaption() const { return m_bDesign ? "退出局部抗拉设计" : "退出局部抗拉验算"; }

// ---- composite bearing capacity ----

CChengZaiLiStepDlg::CChengZaiLiStepDlg(bool design, CFuHeTDQData* data, CWnd* parent)
    : CStepDlg(design ? 3009 : 3008, data, parent), m_bDesign(design), m_pFuHe(data) {
  // Both tables read the same m_rows and differ in m_bAnchors alone, set below for the second one.
  for (CTabChengZaiLi* t : {&m_nails, &m_anchors}) {
    t->m_pData = data, t->m_bDesign = design, t->m_pRows = &m_rows;
    std::fill(std::begin(t->m_nMaxGK), std::end(t->m_nMaxGK), 1);
  }
  m_anchors.m_bAnchors = true;
}

void CChengZaiLiStepDlg::BuildLayout(CDialogLayout& l) {
  // Nails first, anchors second, the order in which Tables() returns them.
  static const Geometry kDesign{373, 253, {194, 232, 50, 14}, {259, 232, 50, 14}, {321, 232, 50, 14}, {3, 7, 187, 222},
                                {{3037, {194, 7, 177, 133}}, {3029, {194, 143, 177, 85}}}, {71, 238, 16, 8}, {87, 238, 14, 8}};
  static const Geometry kCheck{370, 253, {188, 232, 50, 14}, {251, 232, 50, 14}, {316, 232, 50, 14}, {7, 7, 179, 220},
                               {{3037, {189, 7, 177, 129}}, {3029, {189, 141, 177, 85}}}, {69, 238, 16, 8}, {83, 238, 21, 8}};
  Layout(l, m_bDesign ? "承载力设计" : "承载力验算", m_bDesign ? "重新设计" : "重新验算", m_bDesign ? kDesign : kCheck);
}

void CChengZaiLiStepDlg::Calculate() {
  m_rows.clear();
  if (!m_pFuHe) return;
  // The wall runs the condition itself and the tables show what the run left in its
  // records, as the book does.
  CTDQData& w = *m_pFuHe;
  if (m_bDesign) w.JuBuKangLaSheJi(m_nGK, nullptr, nullptr, nullptr);
  else w.JuBuKangLaYanSuan(m_nGK, nullptr, nullptr, nullptr);
  // Turns the wall's records into rows for nails and anchors together; the tables and Redraw
  // separate them again by kind.
  m_rows = FuHeLocalRecordRows(*m_pFuHe, m_nGK, m_bDesign);
}

void CChengZaiLiStepDlg::Start() { Calculate(); }

void CChengZaiLiStepDlg::Refresh() {
  if (!m_bDesign) Calculate();  // a retyped length is checked at once
  m_nails.UpdateTable();
  m_anchors.UpdateTable();
  EnableNext(m_nGK < Count());
}

void CChengZaiLiStepDlg::Redraw() {
  if (!m_pFuHe) return;
  auto canvas = NewCanvas();
  // The wall data's own picture of the stage, labelled with what the tables show: a design
  // the length found and 1.4 Tjk, a check the pull-out factor and resistance.
  std::vector<StageNail> nails, anchors;
  // The picture wants nails and anchors in lists indexed by their own number, so the rows are
  // sorted into two vectors that grow as needed. Rows for nails 0 and 2 give three entries, the
  // middle one left at its defaults.
  for (const FuHeRowResult& r : m_rows) {
    const bool anchor = r.row.kind == 1;
    const int i = anchor ? r.row.anchor : r.row.nail;
    // Passes over rows without a valid number, and anchors when the wall does not count them in
    // the pull-out.
    if (i < 0 || i >= 50 || (anchor && !m_pFuHe->m_bMaoGanKangLa)) continue;
    std::vector<StageNail>& to = anchor ? anchors : nails;
    if (static_cast<int>(to.size()) <= i) to.resize(i + 1);
    StageNail& s = to[i];
    // Only a designed nail is drawn with the length found; a checked nail and an anchor in either
    // mode keep the length in the wall.
    s.length = m_bDesign && !anchor ? r.L : (anchor ? m_pFuHe->m_MaoGan[i].m_fLength : m_pFuHe->m_Nailer[i].m_fLength);
    // The factor is the one in the table's 1.4Tjk column, so picture and grid agree: a tension of
    // 50 kN is labelled 70.
    s.design = 1.4f * r.Nk, s.pullFactor = r.KR, s.pullRes = r.R;
  }
  DrawLocalStage(*canvas, *m_pFuHe, m_nGK, 0, 0, m_bDesign, nails, anchors);
  Show(std::move(canvas));
}

void CChengZaiLiStepDlg::NextGK() {
  const int n = Count();
  if (m_nGK >= n) return;
  ++m_nGK;
  Calculate();
  if (m_bDesign)
    for (const FuHeRowResult& r : m_rows) {
      // The maxima are kept per nail number, not per row, and anchor rows are skipped even if they
      // carry a nail number.
      const int i = r.row.nail;
      if (r.row.kind == 1 || i < 0 || i >= 50) continue;
      if (!(m_nails.m_fMaxLength[i] >= r.L)) m_nails.m_fMaxLength[i] = r.L, m_nails.m_nMaxGK[i] = m_nGK;
    }
  m_nails.UpdateTable();
  m_anchors.UpdateTable();
  Redraw();
  EnableNext(m_nGK < n);
  ShowGK();
}

void CChengZaiLiStepDlg::Restart() {
  m_nGK = 1;
  if (m_bDesign)
    for (int i = 0; i < 50; ++i) m_nails.m_fMaxLength[i] = 1.0f, m_nails.m_nMaxGK[i] = 1;
  ShowGK();
  EnableNext(true);
  Calculate();
  m_nails.UpdateTable();
  m_anchors.UpdateTable();
  SendMessage(kRedraw, 0, 0);
}

const char* CChengZaiLiStepDlg::ExitQuestion() const {
  return m_bDesign ? "尚未完成所有工况的局部抗拉设计，是否真的退出？" : "尚未完成所有工况的局部抗拉验算，是否真的退出？";
}
const char* CChengZaiLiStepDlg::ExitCaption() const { return m_bDesign ? "退出局部抗拉设计" : "退出局部抗拉验算"; }

// ---- initial lengths ----

BEGIN_MESSAGE_MAP(CChuShiChangDuDlg, CDialog)
ON_COMMAND_RANGE(CChuShiChangDuDlg::IDC_MIN, CChuShiChangDuDlg::IDC_MIN, OnSource)
ON_COMMAND_RANGE(CChuShiChangDuDlg::IDC_LOCAL, CChuShiChangDuDlg::IDC_LOCAL, OnSource)
ON_COMMAND_RANGE(CChuShiChangDuDlg::IDC_USER, CChuShiChangDuDlg::IDC_USER, OnSource)
END_MESSAGE_MAP()

void CChuShiChangDuDlg::BuildLayout(CDialogLayout& l) {
  l.caption = m_bFuHe ? "整体稳定设计土钉长度初始值选择" : "内部稳定设计土钉长度初始值选择";
  DluDialog(l, 181, 138);
  DluPlace(l, CtlKind::Frame, IDC_TABLE, "", {5, 10, 80, 116});
  DluPlace(l, CtlKind::GroupBox, IDC_STATIC, "数据来源", {89, 10, 86, 67});
  // WS_GROUP opens the radio group whose first button DDX_Radio is given. The order of the three
  // buttons is the value of m_nSource, so it has to stay minimum, local design, typed.
  DluPlace(l, CtlKind::Radio, IDC_MIN, "取最小土钉长度", {95, 25, 77, 10}, WS_GROUP);
  DluPlace(l, CtlKind::Radio, IDC_LOCAL, "取局部抗拉设计结果", {95, 42, 77, 10});
  DluPlace(l, CtlKind::Radio, IDC_USER, "用户交互", {95, 59, 77, 10});
  DluPlace(l, CtlKind::Button, IDOK, "继续", {101, 88, 60, 14});
  DluPlace(l, CtlKind::Button, IDCANCEL, "取消", {101, 110, 60, 14});
}

void CChuShiChangDuDlg::DoDataExchange(CDataExchange* dx) { DDX_Radio(dx, IDC_MIN, m_nSource); }

BOOL CChuShiChangDuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // A stored mode outside 0 to 2 would select no button; it is brought to the nearest valid one
  // for the radio group.
  if (m_pData) m_nSource = std::clamp(m_pData->m_nInitLengthMode, 0, 2);
  CreateEasyTable(this, &m_table, IDC_TABLE, 5);
  UpdateData(FALSE);
  return TRUE;
}

void CChuShiChangDuDlg::OnSource(UINT) {
  // The choice is read from the buttons and put into the wall before the table is rebuilt, because
  // the table takes its source from the wall. The mode therefore stays changed even if the dialog
  // is then cancelled.
  UpdateData(TRUE);
  if (m_pData) m_pData->m_nInitLengthMode = m_nSource;
  m_table.UpdateTable();
}

void CChuShiChangDuDlg::OnOK() {
  // Here the shown lengths become the nails' trial lengths, whatever their source. Cancelling
  // leaves the previous trial lengths in place.
  if (m_pData)
    for (int i = 0; i < std::clamp(m_pData->m_nNailerNum, 0, 50); ++i) m_pData->m_Nailer[i].m_fCalLength = m_table.m_fLength[i];
  EndDialog(IDOK);
}

// ---- internal stability ----

CNeiBuWDStepDlg::CNeiBuWDStepDlg(bool design, CTDQData* data, CWnd* parent)
    : CStepDlg(design ? 32507 : 32502, data, parent), m_bDesign(design) {
  // Enter then steps to the next condition in a design; a check names no default button.
  if (design) m_nDefaultId = IDC_NEXTGK;
  m_tabK.m_bDesign = m_tabT.m_bDesign = design;
  // m_pK2 is left null here, so the factor table has the classic layout until a composite
  // calculation sets it.
  m_tabK.m_pStages = &m_stages;
  m_tabT.m_pData = data;
  std::fill(std::begin(m_tabT.m_nMaxGK), std::end(m_tabT.m_nMaxGK), 1);
}

void CNeiBuWDStepDlg::BuildLayout(CDialogLayout& l) {
  const char* caption = m_bDesign ? (m_bFuHe ? "整体稳定设计" : "内部稳定设计") : (m_bFuHe ? "整体稳定验算" : "内部稳定验算");
  // The table of factors comes first and the table of tensions second, as in Tables().
  static const Geometry kDesign{335, 245, {182, 224, 40, 14}, {235, 224, 40, 14}, {288, 224, 40, 14}, {1, 1, 179, 217},
                                {{32521, {179, 1, 149, 106}}, {32522, {179, 112, 149, 106}}}, {70, 227, 16, 8}, {87, 227, 18, 8}};
  static const Geometry kCheck{334, 250, {181, 230, 40, 15}, {235, 230, 40, 15}, {288, 230, 40, 15}, {1, 1, 179, 223},
                               {{32521, {181, 1, 149, 115}}, {32522, {181, 118, 149, 106}}}, {70, 232, 16, 8}, {87, 232, 18, 8}};
  Layout(l, caption, m_bDesign ? "重新设计" : "重新验算", m_bDesign ? kDesign : kCheck);
}

// Runs the current condition, brings either kind of wall to one NeiBuResult and files it under the
// condition's index. A repeated run overwrites its entry.
void CNeiBuWDStepDlg::Calculate() {
  if (!m_pData) return;
  // A check draws its condition as it runs: the picture is the check's own.
  if (!m_bDesign) m_checked = NewCanvas();
  NeiBuResult r;
  // The composite path needs both the flag and a wall that really is composite; otherwise the
  // pointer is null and the classic run is used.
  auto* fuhe = m_bFuHe ? dynamic_cast<CFuHeTDQData*>(m_pData) : nullptr;
  if (fuhe) {
    // The composite wall's overall stability: K1 with its circle, and K2.
    const FuHeStability f = m_bDesign ? FuHeNeiBuSheJi(*fuhe, m_nGK) : FuHeNeiBuYanSuan(*fuhe, m_nGK, m_checked.get());
    r.ok = f.ok, r.K = f.K1, r.x0 = f.cx, r.y0 = f.cy, r.R = f.r, r.reached = f.reached;
    r.lengths = f.lengths, r.forces = f.forces;
    // The list only grows and condition k lies at k - 1: the first run at condition 3 makes room
    // for three entries and fills index 2.
    if (static_cast<int>(m_K2.size()) < m_nGK) m_K2.resize(m_nGK);
    m_K2[m_nGK - 1] = f.K2;
    // The address of the vector object stays good when its contents are resized; setting it also
    // switches the factor table to two factors.
    m_tabK.m_pK2 = &m_K2;
    if (static_cast<int>(m_fuhe.size()) < m_nGK) m_fuhe.resize(m_nGK);
    m_fuhe[m_nGK - 1] = f;
  } else {
    // The wall's own run of the condition, the variant its flag chooses; the tables show
    // what the run left in the wall's records.
    CTDQData& w = *m_pData;
    if (m_bDesign) {
      if (w.m_bJiaJin) w.NeiBuSlipcalSheJi_KOVA(m_nGK, nullptr, nullptr);
      else w.NeiBuSlipcalSheJi(m_nGK, nullptr, nullptr);
    } else {
      if (w.m_bJiaJin) w.NeiBuSlipcalYanSuan_KOVA(m_nGK, m_checked.get(), nullptr);
      else w.NeiBuSlipcalYanSuan(m_nGK, m_checked.get(), nullptr);
    }
    r = StageKept(w, m_nGK, m_bDesign);
  }
  if (m_bDesign) tell_error(-9999, "");
  // Keeps the largest tension of each nail and the condition it came from. Tensions of 40, 55 and
  // 50 kN at conditions 2, 3 and 4 leave 55 with condition 3, and an equal later value does not
  // move it.
  for (size_t i = 0; i < r.forces.size() && i < 50; ++i)
    if (!(m_tabT.m_fMaxT[i] >= r.forces[i])) m_tabT.m_fMaxT[i] = r.forces[i], m_tabT.m_nMaxGK[i] = m_nGK;
  if (static_cast<int>(m_stages.size()) < m_nGK) m_stages.resize(m_nGK);
  // The result is moved out last, since the loop above still reads its forces.
  m_stages[m_nGK - 1] = std::move(r);
}

void CNeiBuWDStepDlg::Start() { Calculate(); }

void CNeiBuWDStepDlg::Refresh() {
  // A retyped length in a check changes the circle: the condition is checked again.
  if (!m_bDesign) Calculate();
  m_tabK.m_nGK = m_nGK;
  m_tabK.m_nCount = Count();
  // The pointer is taken anew at each refresh, because growing m_stages may move its elements.
  m_tabT.m_pStage = m_nGK <= static_cast<int>(m_stages.size()) ? &m_stages[m_nGK - 1] : nullptr;
  m_tabT.m_nNails = m_pData ? m_pData->GetGongKuangNailer(m_nGK) : 0;
  m_tabK.UpdateTable();
  m_tabT.UpdateTable();
  EnableNext(m_nGK < Count());
}

void CNeiBuWDStepDlg::Redraw() {
  if (!m_pData) return;
  if (!m_bDesign) {
    // The picture can be shown once per calculation: the move leaves m_checked empty, and a
    // further Redraw keeps what is already on screen.
    if (m_checked) Show(std::move(m_checked));
    return;
  }
  auto canvas = NewCanvas();
  const NeiBuResult* r = m_nGK <= static_cast<int>(m_stages.size()) ? &m_stages[m_nGK - 1] : nullptr;
  // A condition without a valid result is passed with radius 0. The lengths set below point into
  // m_stages, which stays untouched while the stage is drawn.
  StageCircle c{m_nGK, r ? r->x0 : 0, r ? r->y0 : 0, r && r->ok ? r->R : 0, r ? r->K : 0};
  // The design shows the wall data's result picture of the stage, drawn apart and placed
  // into the pane at 1.5 times the pit depth.
  if (r) c.lengths = r->lengths.data(), c.count = static_cast<int>(r->lengths.size());
  auto stage = NewCanvas();
  DrawStageCircle(*stage, *m_pData, c, 0, 0, m_bFuHe);
  // The stage picture is scaled alike in both directions; a pit depth of 8 gives a factor of 12.
  const float h = 1.5f * m_pData->m_fDigDepth;
  canvas->InsertDxf(stage.get(), 0, 0, 0, h, h);
  Show(std::move(canvas));
}

void CNeiBuWDStepDlg::NextGK() {
  const int n = Count();
  if (m_nGK >= n) return;
  {
    CWaitCursor wait;  // a stage's circle search takes a while
    // The button is off while the search runs, and Refresh turns it on again if conditions remain.
    EnableNext(false);
    ++m_nGK;
    if (m_bDesign) Calculate();  // a check calculates as it refreshes
    // In a check Refresh also produces the picture that Redraw then shows, so the two cannot
    // change places.
    Refresh();
    Redraw();
  }
  // The engineer steps on with Enter while stages remain.
  if (m_nGK < n) GotoDlgCtrl(GetDlgItem(IDC_NEXTGK));
  ShowGK();
}

void CNeiBuWDStepDlg::Restart() {
  m_nGK = 1;
  if (m_bDesign) {
    // The restart asks under the classic caption in a composite run too; only the
    // openers of a run name it by the overall stability.
    CChuShiChangDuDlg lengths(m_pData, this);
    if (lengths.DoModal() != IDOK) return;
    // The wall's pull-out forces and stability lengths belong to the design just thrown
    // away; kept, they would size the bars of the new, shorter nails by the forces of the
    // longer ones (a 3 m nail given the 147 kN of a 12 m trial).
    if (m_pData && !m_bFuHe)
      for (int i = 0; i < std::clamp(m_pData->m_nNailerNum, 0, 50); ++i)
        m_pData->m_Nailer[i].m_fRes8 = m_pData->m_Nailer[i].m_fNeiBuLength = 0;
    // The old stages go before condition 1 is calculated, so nothing of the discarded design is
    // left under a later index.
    m_stages.clear();
    m_fuhe.clear();
    Calculate();
  }
  EnableNext(true);
  // A check has calculated nothing so far in this method; these messages do it through Refresh,
  // and they are finished before the number is shown.
  SendMessage(kRedraw, 0, 0);
  SendMessage(kValueChanged, 0, 0);
  ShowGK();
  // Lengths proposed afresh start the largest tensions afresh; the first condition holds
  // no nail yet, so nothing shown is lost.
  if (m_bDesign && m_pData && m_pData->m_nInitLengthMode == 0)
    for (int i = 0; i < 50; ++i) m_tabT.m_fMaxT[i] = 0, m_tabT.m_nMaxGK[i] = 1;
}

const char* CNeiBuWDStepDlg::ExitQuestion() const {
  // The wording is the same for classic and composite walls; only the window caption set in
  // BuildLayout tells them apart.
  return m_bDesign ? "尚未完成所有工况的内部稳定设计，是否真的退出？" : "尚未完成所有工况的内部稳定验算，是否真的退出？";
}
const char* CNeiBuWDStepDlg::ExitCaption() const { return m_bDesign ? "退出内部稳定设计" : "退出内部稳定验算"; }

}  // namespace nalc
