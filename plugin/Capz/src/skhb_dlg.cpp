/*
 * Takes the sizes, loads and reinforcement of a shaft collar with an optional lining, sketches the
 * section, and turns the input into a calculation book with a drawing. The grid cells are bound to
 * fields of one shared model, so an edit lands there and then sends the messages that redraw the
 * sketch and refill the grids. Calculate has WriteBook put the book and drawing in the work folder
 * and loads both into the result window. From there the book can be saved elsewhere or the drawing
 * dialog opened, still on the same model.
 */
#include "capz/SkhbDlg.h"
#include "capz/SkhbDrawingDlg.h"

#include "codebook/gui/guifantable.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "mfc/paths.h"
#include "pilex/zm_skhb.h"
#include "table_cells.h"
#include "capz/ZmPictures.h"

using capz::Hinted;
using capz::Limited;

namespace {

// Column edges in rising order, ended by -1: a caption column 180 wide, then a value column 140
// wide.
const int kSizeEdges[] = {0, 180, 320, -1};
const int kBarEdges[] = {0, 200, 320, -1};
constexpr float kLow = 0.001f, kHigh = 100000.0f;
const char kRule[] = "------------------------------------------------------------------------\n";
const char kDiameters[] = "6,8,10,12,14,16,18,20,22,25,28,32";
const CRect kPageArea(568, 40, 1192, 650);

template <class Grid>
CETCell* Length(Grid& t, int row, float* v, const char* fmt = "%.3f") {
  return Limited(t.AddFloat(row, 2, v, fmt), kLow, kHigh);
}

// A row that does not apply without a lining.
void LiningOnly(CEasyTableWnd& t, int row, bool lining, const std::function<void()>& add) {
  // The row keeps its place and shows dashes when the part is absent, so the lining never shifts
  // the rows below. The callback runs at once, which is why callers may capture their row counter
  // by reference.
  if (lining) add();
  else t.AddText(row, 2, "---");
}

void Reacts(CEasyTableWnd& t) {
  t.AddReact(5, capz::kSketchUpdate, 0, 0);
  t.AddReact(5, capz::kTableUpdate, 0, 0);
}

using zm_pictures::NewCanvas;

template <class Grid>
void PutGrid(CRTF& rtf, Grid& grid, CCapdesignData* m) {
  // The model has to be set before the fill, because ReSetCellData leaves the grid empty while
  // m_pData is null.
  grid.m_pData = m;
  grid.ReSetCellData();
  rtf.InsertTable(&grid, 4, 60, 0, 0, 1);
}

}  // namespace

// ---- tables --------------------------------------------------------------------

int CSkhbChiCunTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CZM_SuoKouHuBi& s = m_pData->m_SuoKouHuBi;
  IniEasyTable(12, 0, kSizeEdges, nullptr);
  Reacts(*this);
  static const char* const kShapes[] = {"圆形", "矩形"};
  const bool lining = s.m_nHuBi != 0;
  // A running counter lets the later rows close up behind the shape-dependent part: a round
  // opening has one size row and ends at 11 rows, a rectangular one has two and ends at 12.
  int row = 0;
  AddText(++row, 1, "孔洞形状");
  AddInt(row, 2, &s.m_nXingZhuang, 2, kShapes);
  if (s.m_nXingZhuang == 0) {
    AddText(++row, 1, "内径D(m)");
    Length(*this, row, &s.m_fD);
  } else {
    AddText(++row, 1, "内径尺寸L(m)");
    Length(*this, row, &s.m_fL);
    AddText(++row, 1, "内径尺寸B(m)");
    Length(*this, row, &s.m_fB);
  }
  AddText(++row, 1, "是否存在护壁");
  AddCheck(row, 2, &s.m_nHuBi);
  AddText(++row, 1, "锁口长度L1(m)");
  Length(*this, row, &s.m_fL1);
  AddText(++row, 1, "护壁长度L2(m)");
  LiningOnly(*this, row, lining, [&] { Length(*this, row, &s.m_fL2); });
  AddText(++row, 1, "锁口厚b1(m)");
  Length(*this, row, &s.m_fB1);
  AddText(++row, 1, "护壁厚b2(m)");
  LiningOnly(*this, row, lining, [&] { Length(*this, row, &s.m_fB2); });
  const char* const kDetails[] = {"锁口顶端细部尺寸a1(m)", "锁口顶端细部尺寸a2(m)", "锁口顶端细部尺寸h1(m)",
                                  "锁口顶端细部尺寸h2(m)"};
  float* details[] = {&s.m_fA1, &s.m_fA2, &s.m_fH1, &s.m_fH2};
  for (int k = 0; k < 4; ++k) {
    AddText(++row, 1, "%s", kDetails[k]);
    Length(*this, row, details[k]);
  }
  SetHangNum(row);
  return 1;
}

int CSkhbHeZaiTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CZM_SuoKouHuBi& s = m_pData->m_SuoKouHuBi;
  IniEasyTable(4, 0, kSizeEdges, nullptr);
  Reacts(*this);
  const bool lining = s.m_nHuBi != 0;
  AddText(1, 1, "锁口荷载标准值(kPa)");
  Length(*this, 1, &s.m_fP1);
  AddText(2, 1, "护壁荷载标准值(kPa)");
  LiningOnly(*this, 2, lining, [&] { Length(*this, 2, &s.m_fP2); });
  AddText(3, 1, "锁口作用综合分项系数");
  Length(*this, 3, &s.m_fXiShu1);
  AddText(4, 1, "护壁作用综合分项系数");
  LiningOnly(*this, 4, lining, [&] { Length(*this, 4, &s.m_fXiShu2); });
  SetHangNum(4);
  return 1;
}

int CSkhbPeiJinTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CZM_SuoKouHuBi& s = m_pData->m_SuoKouHuBi;
  IniEasyTable(12, 0, kBarEdges, nullptr);
  Reacts(*this);
  const bool lining = s.m_nHuBi != 0;
  // Collar and lining share the same three rows. The reference member makes the cells edit the
  // model's own data instead of a copy.
  struct Part {
    CPeiJinCS& p;
    const char* name;
    bool shown;
  };
  const Part parts[] = {{s.m_PeiJin1, "锁口", true}, {s.m_PeiJin2, "护壁", lining}};
  int row = 0;
  for (const Part& part : parts) {
    CPeiJinCS& p = part.p;
    AddText(++row, 1, "%s混凝土强度等级", part.name);
    LiningOnly(*this, row, part.shown, [&] { CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(*this, row, 2, &p.m_nHNTDj); });
    AddText(++row, 1, "%s钢筋合力点到边缘距离(mm)", part.name);
    LiningOnly(*this, row, part.shown, [&] { Length(*this, row, &p.m_fBaoHuCeng, "%.0f"); });
    AddText(++row, 1, "%s钢筋级别", part.name);
    LiningOnly(*this, row, part.shown, [&] { CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, row, 2, &p.m_nZhuJinDj); });
  }
  const char* const kFactors[] = {"锁口外侧弯矩调整系数", "锁口内侧弯矩调整系数", "护壁外侧弯矩调整系数",
                                  "护壁内侧弯矩调整系数"};
  // Factors 0 and 1 belong to the collar and always apply, 2 and 3 to the lining. With six rows
  // above and two diameter rows below, the table comes to 12.
  for (int k = 0; k < 4; ++k) {
    AddText(++row, 1, "%s", kFactors[k]);
    LiningOnly(*this, row, k < 2 || lining, [&] { Length(*this, row, &s.m_fMXiShu[k]); });
  }
  int* diameters[] = {&s.m_nD1, &s.m_nD2};
  const char* const kDiameterRows[] = {"锁口选筋用钢筋直径", "护壁选筋用钢筋直径"};
  for (int k = 0; k < 2; ++k) {
    AddText(++row, 1, "%s", kDiameterRows[k]);
    LiningOnly(*this, row, k == 0 || lining,
               [&] { Limited(AddInt(row, 2, diameters[k]), 6, 50)->SetSelectList(kDiameters); });
  }
  SetHangNum(row);
  return 1;
}

// ---- the result window ---------------------------------------------------------

BEGIN_MESSAGE_MAP(CSkhbResultDlg, CResultSplitDlg)
ON_BN_CLICKED(CSkhbResultDlg::IDC_SAVE_BOOK, OnSaveBook)
ON_BN_CLICKED(CSkhbResultDlg::IDC_DRAWINGS, OnDrawings)
END_MESSAGE_MAP()

void CSkhbResultDlg::AddButtons(CDialogLayout& l) {
  l.Place(CtlKind::Button, IDC_DRAWINGS, "施工图", CRect(2, 2, 82, 22));
  l.Place(CtlKind::Button, IDC_SAVE_BOOK, "保存计算书", CRect(88, 2, 188, 22));
}

void CSkhbResultDlg::OnDrawings() {
  if (!m_pData) return;
  CSkhbDrawingDlg dlg(m_pData, this);
  dlg.DoModal();
}

void CSkhbResultDlg::OnSaveBook() {
  if (!m_pData) return;
  CFileDialog dlg(FALSE, ".rtf", "锁口护壁计算书.rtf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "RTF文件 (*.rtf)|*.rtf||",
                  this);
  if (dlg.DoModal() != IDOK) return;
  // The book is calculated and written afresh instead of copying the one on display, so edits made
  // since the last calculation go into the saved file. The drawings in the work folder are
  // rewritten too.
  CSkhbDlg::WriteBook(*m_pData, dlg.GetPathName());
}

// ---- the dialog ----------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSkhbDlg, CDialog)
ON_NOTIFY(TCN_SELCHANGE, CSkhbDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(capz::kTableUpdate, OnTableUpdate)
ON_MESSAGE(capz::kSketchUpdate, OnSketchUpdate)
ON_MESSAGE(WM_DXFWND_MOUSE, OnSketchMouse)
END_MESSAGE_MAP()

CSkhbDlg::CSkhbDlg(CCapdesignData* model, CWnd* parent) : CDialog(IDD, parent), m_pData(model) {}

CSkhbDlg::~CSkhbDlg() {
  // The result window is created without this dialog as its parent, so it does not close along
  // with it and has to be destroyed here.
  if (m_result.m_hWnd) m_result.DestroyWindow();
}

void CSkhbDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "锁口护壁";
  l.absolute = true;
  l.size = CSize(1200, 700);
  l.Place(CtlKind::Frame, IDC_SKETCH, "锁口护壁图形", CRect(8, 8, 560, 440));
  l.Place(CtlKind::Frame, IDC_FIGURE, "尺寸示意图", CRect(8, 448, 560, 650));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(568, 8, 1192, 38));
  l.Place(CtlKind::Button, IDOK, "计算", CRect(1020, 660, 1100, 690));
  l.Place(CtlKind::Button, IDCANCEL, "返回", CRect(1112, 660, 1192, 690));
}

BOOL CSkhbDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_dxfWnd, IDC_SKETCH, SW_SHOW);
  m_figureWnd.m_crBackground = RGB(255, 255, 255);
  CreateDxfWnd(this, &m_figureWnd, IDC_FIGURE, SW_SHOW);
  RedrawSketch();
  // Page ids in the order of kTitles, not in numeric order; both arrays are read with the page
  // index.
  static const UINT kIds[kPages] = {32523, 32525, 32524};
  static const char* const kTitles[kPages] = {"计算参数", "荷载", "配筋信息"};
  for (int p = 0; p < kPages; ++p) {
    m_pages[p] = std::make_unique<CZmPage>(kIds[p], kPageArea);
    const CRect place(4, 4, 400, 560);
    if (p == kSize) m_pages[p]->Host(&m_tabSize, 2012, place);
    else if (p == kLoads) m_pages[p]->Host(&m_tabLoads, 2012, place);
    else m_pages[p]->Host(&m_tabBars, 2012, place);
    m_pages[p]->SetModel(m_pData);
    // The sizes shape the other pages' rows; loads and reinforcement concern their own grids only.
    if (p == kSize) m_pages[p]->RefreshBeforePassing();
    else m_pages[p]->KeepChanges();
    m_pages[p]->CreateOver(this);
    m_pages[p]->ShowWindow(p == 0 ? SW_SHOW : SW_HIDE);
    m_tab.InsertItem(p, kTitles[p]);
  }
  m_tab.SetCurSel(0);
  m_result.m_pData = m_pData;
  m_result.Create(CSkhbResultDlg::IDD, nullptr);
  return TRUE;
}

void CSkhbDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  const int page = m_tab.GetCurSel();
  for (int p = 0; p < kPages; ++p)
    if (m_pages[p]) m_pages[p]->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
  if (page >= 0 && page < kPages && m_pages[page]) m_pages[page]->SetFocus();
  if (result) *result = 0;
}

LRESULT CSkhbDlg::OnTableUpdate(WPARAM, LPARAM) {
  // Hidden pages are refilled as well, because the lining check box on the sizes page decides
  // which rows apply on the other two.
  for (auto& p : m_pages)
    if (p) p->UpdateGrids();
  return 0;
}

LRESULT CSkhbDlg::OnSketchUpdate(WPARAM, LPARAM) {
  RedrawSketch();
  return 0;
}

void CSkhbDlg::RedrawSketch() {
  auto sketch = NewCanvas();
  m_pData->m_SuoKouHuBi.Draw(sketch.get());
  // The view gets the new canvas before the move below releases the old one, so it is not left
  // showing a freed drawing.
  m_dxfWnd.SetDxf(sketch.get());
  m_pSketch = std::move(sketch);
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
  m_figure.Clear();
  m_figure.LoadData(
      paths::FindNoCase(paths::FindNoCase(G_strExePath.GetString(), "WMF").GetString(), "ZM_SKHB.wmf").GetString());
  m_figureWnd.SetMetaFile(&m_figure);
  if (m_figureWnd.m_hWnd) m_figureWnd.All();
}

CString CSkhbDlg::FileName(const char* name) { return paths::AsFolder(G_strWorkPath) + name; }

// Returns 1 only when the book and the drawing have both been written. It works from the model
// alone, without a dialog object, so the result window can call it as well as Calculate.
int CSkhbDlg::WriteBook(CCapdesignData& m, const CString& book) {
  CRTF rtf;
  if (!rtf.Open(book)) {
    AfxMessageBox("计算书文件无法创建：" + book, MB_OK | MB_ICONWARNING);
    return 0;
  }
  rtf.InsertText("锁口护壁计算\n");
  rtf.InsertText("计算项目： %s\n", m.m_strName.GetString());
  rtf.InsertText("%s", kRule);
  rtf.InsertText("原始条件:\n");
  rtf.InsertText("1. 尺寸信息\n");
  CSkhbChiCunTableWnd size;
  PutGrid(rtf, size, &m);
  rtf.InsertText("\n");
  {
    auto section = NewCanvas();
    m.m_SuoKouHuBi.Draw(section.get());
    const CString path = FileName("&SKHB_2.dxf");
    if (!section->Write_MemDxf_To_File(path)) return 0;
    CFRect r;
    // The picture keeps the section's proportions at a nominal width of 100: a section 4 wide and
    // 6 high goes in with a height of 150. Without a usable width the height is 100, which avoids
    // dividing by zero.
    const float w = section->GetFRect(r) ? r.right - r.left : 0;
    const float h = r.bottom - r.top;
    rtf.InsertDXF(path, 100, w > 0 ? 100 * h / w : 100);
  }
  rtf.InsertText("\n2. 荷载信息\n");
  CSkhbHeZaiTableWnd loads;
  PutGrid(rtf, loads, &m);
  rtf.InsertText("3. 配筋信息\n");
  CSkhbPeiJinTableWnd bars;
  PutGrid(rtf, bars, &m);
  rtf.InsertText("\n");
  auto drawing = NewCanvas();
  CZM_JiSuan_SKHB calc;
  calc.m_pData = &m.m_SuoKouHuBi;
  // The calculation adds its text to the open book, so it comes after the input tables and before
  // Close. It also fills the drawing, which can therefore only be saved afterwards.
  calc.Cal_SKHB(&rtf, drawing.get());
  const int written = drawing->Write_MemDxf_To_File(FileName("&SKHB.dxf"));
  // Close stands to the left of the && so that the book is closed even when the drawing could not
  // be written.
  return rtf.Close() && written ? 1 : 0;
}

int CSkhbDlg::Calculate() {
  // A failed write returns before the result window is touched, so that window keeps its earlier
  // content. The drawing name loaded below must match the one WriteBook saves under.
  if (!WriteBook(*m_pData, FileName("&SKHB.rtf"))) return 0;
  m_result.m_pData = m_pData;
  m_result.LoadReport(FileName("&SKHB.rtf"));
  m_result.LoadDxf(FileName("&SKHB.dxf"));
  m_result.ShowWindow(SW_SHOWMAXIMIZED);
  return 1;
}
