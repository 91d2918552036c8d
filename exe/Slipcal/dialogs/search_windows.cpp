#include <cstdio>

#include <QEvent>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWidget>
#include <algorithm>

#include "dialogs/SearchWindows.h"
#include "dialogs/SliceQuery.h"
#include "dialogs/SlopeCalcDlg.h"
#include "dialogs/SlopeDrawing.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/msgbox.h"
#include "slopemodel/SlipcalData.h"
#include "slopemodel/SlipcalSketch.h"

namespace {
// A listed surface as its readers take it: made from its points on the item as it stands.
slipcal::CHuaMian_ZheXian SurfaceOf(const slipcal::CHuaMianSouSuo_SuiJi& search, const slipcal::HuaMianJiLu& r) {
  slipcal::CHuaMian_ZheXian h(*search.m_pData);
  h.SetPoints(r.Xs(), r.Ys());
  return h;
}

constexpr float kMm = 1000.0f;  // drawing units per metre

// The slope's basic sketch, without the item's given polyline, which a search
// is about to replace: the search's own surfaces are what the window shows.
void SketchWithoutGivenSurface(CSlipcalData& d, CBase_SGT* c) {
  const int given = d.m_nHuaMianXianShu;
  d.m_nHuaMianXianShu = 0;
  Draw_JianTu_Basic(&d, c, 0, 0);
  d.m_nHuaMianXianShu = given;
}

// The pointer of a drawing pane in drawing units.
void PaneToDrawing(const CDxfWnd& w, float* x, float* y) {
  const CDtCoor& c = w.m_Coor;
  const CPoint p = w.m_ptMouse;
  *x = p.x / c.m_fScale + c.m_fOriginX;
  *y = c.m_bReverseY ? c.m_fOriginY - p.y / c.m_fScale : c.m_fOriginY + p.y / c.m_fScale;
}

// A value box on white, its text in the colour given (CSS).
void ValueColours(CWnd* dlg, UINT id, const char* text) {
  if (CWnd* w = dlg->GetDlgItem(id); w && w->m_hWnd)
    w->m_hWnd->setStyleSheet(QString("background-color: white; color: %1").arg(text));
}

// A dialog's title-bar close would be its cancel, which asks the search to
// stop: this hands it to the window's own close instead, after the event, so
// that the window is not taken away inside its own handling.
class CloseAsWindow : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Close) return false;
    CWnd* w = CWnd::FromHandle(qobject_cast<QWidget*>(o));
    if (!w) return false;
    e->ignore();
    w->PostMessage(WM_CLOSE);
    return true;
  }
};

}  // namespace

// The search's report writer for one tick. It keeps the text it is handed as
// well, so that trials whose file cannot be written are still shown.
class CTrialReport : public CRTF {
 public:
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    va_list copy;
    va_copy(copy, args);
    char line[1024];
    std::vsnprintf(line, sizeof line, fmt, copy);
    va_end(copy);
    text += line;
    return CRTF::InsertTextV(fmt, args);
  }
};

// ---- window 154 ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CYuanHuSouSuoDlg, CDialog)
ON_MESSAGE(WM_DXFWND_MOUSE, OnPaneMouse)
END_MESSAGE_MAP()

CYuanHuSouSuoDlg::~CYuanHuSouSuoDlg() {
  if (m_pEngine && m_pEngine->m_pWnd == this) m_pEngine->m_pWnd = nullptr;
}

void CYuanHuSouSuoDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "圆弧滑裂面搜索中。。。";
  l.absolute = true;
  l.size = CSize(820, 560);
  l.Place(CtlKind::Frame, IDC_DRAWING, "", CRect(4, 4, 816, 440));
  l.Place(CtlKind::Progress, IDC_PROGRESS, "", CRect(4, 444, 816, 452));
  const char* names[4] = {"F", "xc", "yc", "R"};
  const UINT ids[2][4] = {{IDC_K, IDC_XC, IDC_YC, IDC_R}, {IDC_MIN_K, IDC_MIN_XC, IDC_MIN_YC, IDC_MIN_R}};
  const char* groups[2] = {"当前搜索滑裂面", "最危险滑裂面"};
  for (int g = 0; g < 2; ++g) {
    const int x0 = 4 + g * 408;
    l.Place(CtlKind::GroupBox, IDC_STATIC, groups[g], CRect(x0, 456, x0 + 404, 556));
    for (int i = 0; i < 4; ++i) {
      const int x = x0 + 8 + i * 98;
      l.Place(CtlKind::Static, IDC_STATIC, names[i], CRect(x, 484, x + 24, 508));
      l.Place(CtlKind::Edit, ids[g][i], "", CRect(x + 26, 482, x + 94, 508), ES_READONLY);
    }
  }
}

BOOL CYuanHuSouSuoDlg::OnInitDialog() {
  if (!m_pEngine) return FALSE;
  CDialog::OnInitDialog();
  m_pEngine->m_pWnd = this;
  m_Wnd.m_bMouseMsg = 1;
  m_Wnd.m_crBackground = 0xFFFFFF;
  CreateDxfWnd(this, &m_Wnd, IDC_DRAWING, SW_SHOW);
  m_hWnd->installEventFilter(new CloseAsWindow(m_hWnd));
  if (CWnd* bar = GetDlgItem(IDC_PROGRESS)) bar->ShowWindow(SW_HIDE);
  for (UINT id : {IDC_XC, IDC_YC, IDC_R, IDC_MIN_XC, IDC_MIN_YC, IDC_MIN_R}) ValueColours(this, id, "black");
  ValueColours(this, IDC_K, "blue");
  ValueColours(this, IDC_MIN_K, "red");
  UpdateSlipPreviewDxf();
  // On the screen, not over the calculation window that opened it.
  CenterWindow(GetDesktopWindow());
  return TRUE;
}

void CYuanHuSouSuoDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_K, m_fK);
  DDX_Text(dx, IDC_XC, m_fX);
  DDX_Text(dx, IDC_YC, m_fY);
  DDX_Text(dx, IDC_R, m_fR);
  DDX_Text(dx, IDC_MIN_K, m_fMinK);
  DDX_Text(dx, IDC_MIN_XC, m_fMinX);
  DDX_Text(dx, IDC_MIN_YC, m_fMinY);
  DDX_Text(dx, IDC_MIN_R, m_fMinR);
}

// The window never ends the search itself: it asks, and the search stops at its next circle.
void CYuanHuSouSuoDlg::OnCancel() { G_bStopSearch = true; }

LRESULT CYuanHuSouSuoDlg::OnPaneMouse(WPARAM event, LPARAM) {
  if (event == DXFWND_LBUTTONDBLCLK) G_bStopSearch = true;
  return 0;
}

void CYuanHuSouSuoDlg::UpdateSlipPreviewDxf() {
  if (!m_pEngine) return;
  // The pane lets go of the drawing before it goes, even when no window shows it.
  m_Wnd.SetDxf(nullptr);
  m_pDrawing = std::make_unique<CBase_SGT>();
  CBase_SGT* c = m_pDrawing.get();
  NewSlopeDrawing(*c);
  CSlipcalData& d = *m_pEngine->m_pData;
  SketchWithoutGivenSurface(d, c);
  slipcal::YuanHuJiLu last, best;
  slipcal::DrawSearchCandidates(*m_pEngine, c, &last, &best);
  if (d.m_nMuBiao == 2) m_pEngine->Draw_MaoGan(c, 0, 0);
  m_fK = last.k, m_fX = last.x, m_fY = last.y, m_fR = last.r;
  m_fMinK = best.k, m_fMinX = best.x, m_fMinY = best.y, m_fMinR = best.r;
  m_Wnd.SetDxf(c);
  if (!m_hWnd) return;
  m_Wnd.All();
  UpdateData(FALSE);
}

// ---- dialog 153 ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CHuaMianSouSuoDlg, CDialog)
ON_BN_CLICKED(CHuaMianSouSuoDlg::IDC_BACK, OnBack)
ON_BN_CLICKED(CHuaMianSouSuoDlg::IDC_PAUSE, OnPause)
ON_BN_CLICKED(CHuaMianSouSuoDlg::IDC_QUERY, OnQuery)
ON_BN_CLICKED(CHuaMianSouSuoDlg::IDC_APPLY, OnApply)
ON_BN_CLICKED(CHuaMianSouSuoDlg::IDC_RESTART, OnRestart)
ON_BN_CLICKED(CHuaMianSouSuoDlg::IDC_SHOW_ALL, OnShowAll)
ON_BN_CLICKED(CHuaMianSouSuoDlg::IDC_SHOW_ALL_K, OnShowAllK)
ON_BN_CLICKED(CHuaMianSouSuoDlg::IDC_SHOW_INFO, OnShowInfo)
ON_MESSAGE(WM_DXFWND_MOUSE, OnPaneMouse)
END_MESSAGE_MAP()

CHuaMianSouSuoDlg::CHuaMianSouSuoDlg(CWnd* parent) : CDialog(IDD, parent) {}

CHuaMianSouSuoDlg::~CHuaMianSouSuoDlg() { m_Wnd.SetDxf(nullptr); }

void CHuaMianSouSuoDlg::SetStart(const slipcal::HuaMianJiLu& start) {
  m_Current = start;
  m_fCurrentK = start.K;
  m_bHasStart = 1;
}

void CHuaMianSouSuoDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "滑面搜索";
  l.absolute = true;
  l.size = CSize(900, 840);
  l.Place(CtlKind::Frame, IDC_DRAWING, "", CRect(4, 4, 896, 520));
  l.Place(CtlKind::Progress, IDC_PROGRESS, "", CRect(4, 526, 896, 540));
  l.Place(CtlKind::Static, IDC_STATIC, "当前滑面稳定安全系数：", CRect(4, 550, 180, 574));
  l.Place(CtlKind::Edit, IDC_CURRENT_K, "", CRect(182, 548, 300, 574), ES_READONLY);
  l.Place(CtlKind::Static, IDC_STATIC, "最危险滑面稳定安全系数：", CRect(310, 550, 500, 574));
  l.Place(CtlKind::Edit, IDC_MIN_K, "", CRect(502, 548, 620, 574), ES_READONLY);
  l.Place(CtlKind::Check, IDC_SHOW_ALL, "显示所有滑面", CRect(4, 584, 124, 608));
  l.Place(CtlKind::Check, IDC_SHOW_ALL_K, "显示所有系数", CRect(128, 584, 248, 608));
  l.Place(CtlKind::Check, IDC_SHOW_INFO, "显示搜索信息", CRect(252, 584, 372, 608));
  l.Place(CtlKind::Button, IDC_PAUSE, "暂停", CRect(380, 582, 460, 610));
  l.Place(CtlKind::Button, IDC_QUERY, "查询", CRect(464, 582, 544, 610));
  l.Place(CtlKind::Button, IDC_APPLY, "应用", CRect(548, 582, 628, 610));
  l.Place(CtlKind::Button, IDC_RESTART, "重新搜索", CRect(632, 582, 720, 610));
  l.Place(CtlKind::Button, IDC_BACK, "返回", CRect(724, 582, 808, 610));
  l.Place(CtlKind::Button, IDOK, "结束", CRect(812, 582, 896, 610));
  l.Place(CtlKind::RichEdit, IDC_INFO, "", CRect(4, 618, 896, 836), ES_MULTILINE | ES_READONLY);
}

BOOL CHuaMianSouSuoDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Without the calculation's surface, or with one on no item, there is
  // nothing to search: the window does not open.
  if (!m_pHuaMian || !m_pHuaMian->m_pData2) {
    EndDialog(-1);
    return FALSE;
  }
  m_Search.InitFromData(Data());
  m_nTarget = Data().m_ZheXianSouSuo.m_nYouXiaoShu;
  m_nMaxLocal = Data().m_ZheXianSouSuo.m_nJuBuDieDai;
  if (LocalAsked()) {
    m_Search.m_fStep = m_pHuaMian->GetSearchStep();
    // The caller hands the record of a start it solved; a search starts from the surface as it is.
    if (!m_bHasStart) {
      m_Current = {};
      m_Current.SetPoints(m_pHuaMian->xs, m_pHuaMian->ys);
      m_pHuaMian->MomentCentre(&m_Current.labelX, &m_Current.labelY);
      m_Current.K = m_fCurrentK;
    }
    m_Reference = m_Current;
  }
  if (!Searching()) Enable(IDC_RESTART, FALSE);
  m_Wnd.m_bMouseMsg = 1;
  m_Wnd.m_crBackground = 0xFFFFFF;
  CreateDxfWnd(this, &m_Wnd, IDC_DRAWING, SW_SHOW);
  ValueColours(this, IDC_CURRENT_K, "blue");
  ValueColours(this, IDC_MIN_K, "red");
  static const std::pair<UINT, const char*> kTips[] = {
      {IDC_DRAWING, "简图"}, {IDC_PAUSE, "暂时终止搜索或继续搜索"}, {IDC_SHOW_ALL, "显示所有计算滑裂面的位置及分布。"},
      {IDC_QUERY, "用鼠标点击安全系数，可查看相应滑面的计算信息。"}, {IDC_RESTART, "重新开始搜索"},
      {IDC_SHOW_ALL_K, "显示所有计算滑裂面的安全系数。"}, {IDC_APPLY, "将所选的滑面数据应用到指定滑面参数中。"},
      {IDC_BACK, "返回计算界面"}, {IDC_SHOW_INFO, "显示搜索过程的信息"}, {IDOK, "结束计算"}};
  for (const auto& [id, tip] : kTips)
    if (CWnd* w = id == IDC_DRAWING ? &m_Wnd : GetDlgItem(id); w && w->m_hWnd)
      w->m_hWnd->setToolTip(QString::fromUtf8(tip));
  CheckDlgButton(IDC_SHOW_ALL, m_bShowAll);
  CheckDlgButton(IDC_SHOW_ALL_K, m_bShowAllK);
  CheckDlgButton(IDC_SHOW_INFO, 0);
  // The information pane stays out of sight until it is asked for.
  ToggleInfo(0);
  OnRestart();
  return TRUE;
}

void CHuaMianSouSuoDlg::Enable(UINT id, BOOL on) {
  if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
}

void CHuaMianSouSuoDlg::SetFactorText(UINT id, float k) {
  CString t;
  t.Format("%.5f", k);
  SetDlgItemText(id, t);
}

void CHuaMianSouSuoDlg::ToggleInfo(int show) {
  m_bShowInfo = show;
  CheckDlgButton(IDC_SHOW_INFO, show);
  CWnd* info = GetDlgItem(IDC_INFO);
  // The pane's own state, not its visibility: the dialog is not shown yet when it starts.
  if (!info || bool(show) == bool(m_bInfoPane)) return;
  CRect pane, window;
  info->GetClientRect(&pane);
  GetWindowRect(&window);
  const int grow = (show ? 1 : -1) * (pane.Height() + 6);
  m_bInfoPane = show;
  info->ShowWindow(show ? SW_SHOW : SW_HIDE);
  MoveWindow(window.left, window.top, window.Width(), window.Height() + grow);
}

void CHuaMianSouSuoDlg::OnRestart() {
  if (auto* bar = dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))) {
    bar->SetRange32(0, m_nTarget);
    bar->SetPos(0);
    bar->SetStep(1);
  }
  m_Search.m_List.clear();
  m_Search.Reset();
  SetTimer(kTimer, 50);
  for (UINT id : std::initializer_list<UINT>{IDC_QUERY, IDC_APPLY, IDC_RESTART, UINT(IDOK)}) Enable(id, FALSE);
  Enable(IDC_PAUSE, TRUE);
  m_Search.m_bShowAll = m_bShowAll, m_Search.m_bShowAllK = m_bShowAllK;
  m_nFound = m_nLocal = 0;
  m_bFinished = 0;
  SetWindowText("滑面搜索—随机搜索中...");
  m_nPhase = 0;
  if (!Searching()) {
    m_nPhase = 1;
    m_nLocal = 1;
    m_Search.m_List.push_back(m_Reference);
    m_Search.m_fMinK = m_fCurrentK;
    if (auto* bar = dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))) bar->SetRange32(0, m_nMaxLocal);
    SetWindowText("滑面搜索—局部极值搜索中...");
  }
  Redraw();
}

void CHuaMianSouSuoDlg::OnTimer(UINT_PTR id) {
  if (id != kTimer) return;
  // One step per tick, never overlapping: each step sets the timer again.
  KillTimer(kTimer);
  if (Data().m_nHuaMian != 2) return;
  if (Searching() && m_nPhase == 0) {
    Enable(IDC_SHOW_INFO, TRUE);
    RandomTick();
  }
  if (LocalAsked() && m_nPhase == 1) {
    if (m_bShowInfo) ToggleInfo(0);
    Enable(IDC_SHOW_INFO, FALSE);
    LocalTick();
  }
}

void CHuaMianSouSuoDlg::RandomTick() {
  auto* bar = dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS));
  CString path;
  path.Format("%s%s", G_strWorkPath.GetString(), kSearchReportFile);
  CTrialReport book;
  const bool told = !m_bPaused;
  if (told) {
    if (book.Open(path)) book.SetCurTextStyle(0, 18, 1, 0, 0, 0);
    m_Search.m_pLog = &book;
  }
  if (!m_bPaused && m_nFound < m_nTarget) {
    float F = 0;
    if (m_Search.Step(&F)) {
      m_Search.m_nCurrent = m_nFound;
      if (F > m_Search.m_fMaxK) m_Search.m_fMaxK = F;
      if (F < m_Search.m_fMinK) m_Search.m_fMinK = F, m_Search.m_nBest = m_nFound;
      ++m_nFound;
      SetFactorText(IDC_CURRENT_K, F);
      SetFactorText(IDC_MIN_K, m_Search.m_fMinK);
      if (bar) bar->StepIt();
      Redraw();
    }
  }
  SetTimer(kTimer, 50);
  if (m_nFound >= m_nTarget) {
    if (bar) bar->SetPos(m_nTarget);
    if (!LocalAsked()) {
      Enable(IDC_PAUSE, FALSE);
      for (UINT id : std::initializer_list<UINT>{IDC_QUERY, IDC_APPLY, IDC_RESTART, UINT(IDOK)}) Enable(id, TRUE);
      m_Search.m_nSelected = m_Search.m_nCurrent = m_Search.m_nBest;
      Redraw();
      KillTimer(kTimer);
      m_bFinished = 1;
      SetWindowText("滑面搜索—随机搜索结束");
    } else if (!m_Search.m_List.empty()) {
      // The local moves start from the best random surface; the list now keeps their steps.
      m_nPhase = 1;
      m_Current = m_Reference = m_Search.m_List[size_t(m_Search.m_nBest)];
      m_pHuaMian->SetPoints(m_Current.Xs(), m_Current.Ys());
      m_Search.m_fStep = m_pHuaMian->GetSearchStep();
      m_fCurrentK = m_Search.m_fMinK;
      m_Search.m_List.clear();
      // The best index belonged to the list just cleared. The first local
      // record is this surface again, or a lower one, so the index starts
      // there: moves that find nothing lower leave it marking that surface,
      // not a record of the new list, or none past its end.
      m_Search.m_nBest = 0;
      if (bar) {
        bar->SetRange32(0, m_nMaxLocal);
        bar->SetPos(0);
        bar->SetStep(1);
      }
      m_Search.m_fMaxK = m_fCurrentK;
      SetWindowText("滑面搜索—局部极值搜索中...");
    }
  }
  if (told) {
    m_Search.m_pLog = nullptr;
    ShowTrials(book, path);
  }
}

void CHuaMianSouSuoDlg::ShowTrials(CTrialReport& book, const CString& path) {
  const bool opened = book.IsOpen();
  const int read = opened && book.Close() && !book.text.empty() ? 1 : 0;
  QTextDocument trials;
  const int loaded = read && LoadReportFile(path, &trials);
  if (opened) std::remove(path);
  auto* edit = dynamic_cast<CRichEditCtrl*>(GetDlgItem(IDC_INFO));
  QTextDocument* doc = edit ? edit->Document() : nullptr;
  if (!doc || book.text.empty()) return;
  if (!loaded) {
    // The trials are still told when their file cannot be written: as plain text.
    std::string plain;
    for (size_t i = 0; i < book.text.size(); ++i) {
      if (book.text[i] == '\x01') {
        i += 2;
        continue;
      }
      if (book.text[i] != '~') plain += book.text[i];
    }
    trials.setPlainText(QString::fromUtf8(plain.c_str()));
  }
  QTextCursor all(&trials);
  all.select(QTextCursor::Document);
  QTextBlockFormat left;
  left.setAlignment(Qt::AlignLeft);
  left.setTextIndent(0);
  left.setIndent(0);
  left.setLeftMargin(0);
  all.mergeBlockFormat(left);
  // The newest trials go first, above those of the ticks before.
  QTextCursor start(doc);
  start.movePosition(QTextCursor::Start);
  start.insertFragment(QTextDocumentFragment(&trials));
}

void CHuaMianSouSuoDlg::LocalTick() {
  auto* bar = dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS));
  bool again = true;
  if (!m_bPaused && m_nLocal < m_nMaxLocal && m_Search.m_fStep >= 0.001f) {
    const slipcal::HuaMianJiLu before = m_Current;
    float k = m_fCurrentK;
    const int n = m_Search.LocalSearch(m_Reference, m_Current, &k);
    SetFactorText(IDC_CURRENT_K, k);
    if (n == 0) m_Search.m_fStep *= 0.5f, k = m_fCurrentK;
    if (n < 0) {
      // A factor that falls to nothing ends the moves at once.
      m_Search.m_fStep = 0.0001f;
      again = false;
    } else {
      m_fCurrentK = k;
      m_Search.m_nCurrent = std::max(0, int(m_Search.m_List.size()) - 1);
      if (k > m_Search.m_fMaxK) m_Search.m_fMaxK = k;
      if (k < m_Search.m_fMinK) m_Search.m_fMinK = k, m_Search.m_nBest = m_Search.m_nCurrent;
      ++m_nLocal;
      SetFactorText(IDC_MIN_K, m_Search.m_fMinK);
      if (bar) bar->StepIt();
      Redraw();
    }
    m_Reference = before;
  }
  if (again) SetTimer(kTimer, 50);
  if (m_nLocal < m_nMaxLocal && m_Search.m_fStep > 0.001f) return;
  EndLocal();
}

void CHuaMianSouSuoDlg::EndLocal() {
  if (auto* bar = dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))) bar->SetPos(m_nMaxLocal);
  Enable(IDC_PAUSE, FALSE);
  for (UINT id : std::initializer_list<UINT>{IDC_QUERY, IDC_APPLY, UINT(IDOK)}) Enable(id, TRUE);
  Enable(IDC_RESTART, Searching() && m_nFound >= 1);
  m_Search.m_nSelected = m_Search.m_nCurrent = m_Search.m_nBest;
  Redraw();
  KillTimer(kTimer);
  m_nPhase = 0;
  m_bFinished = 1;
  SetWindowText("滑面搜索—局部极值搜索结束");
}

void CHuaMianSouSuoDlg::Redraw() {
  // The pane lets go of the old drawing before it is deleted.
  m_Wnd.SetDxf(nullptr);
  m_pDrawing = std::make_unique<CBase_SGT>();
  CBase_SGT* c = m_pDrawing.get();
  NewSlopeDrawing(*c);
  SketchWithoutGivenSurface(Data(), c);
  if (m_pHuaMian) m_pHuaMian->Draw_TuTiao(c, 0, 0);
  if (Data().m_nHuaMian == 2) m_Search.Draw(c, 0, 0, kMm);
  m_Wnd.SetDxf(c);
  if (m_Wnd.m_hWnd) m_Wnd.All();
}

void CHuaMianSouSuoDlg::OnPause() {
  m_bPaused = !m_bPaused;
  SetDlgItemText(IDC_PAUSE, m_bPaused ? "继续" : "暂停");
  Enable(IDC_QUERY, m_bPaused);
  Enable(IDC_APPLY, m_bPaused);
}

int CHuaMianSouSuoDlg::PickAt(float x, float y, float tolerance) {
  const float H = Data().GetMaxSurfaceY();
  for (size_t i = 0; i < m_Search.m_List.size(); ++i) {
    const slipcal::HuaMianJiLu& r = m_Search.m_List[i];
    const float x0 = r.labelX * kMm, y0 = r.labelY * kMm;
    if (x >= x0 - tolerance && x <= x0 + 150 * H + tolerance && y >= y0 - tolerance && y <= y0 + 50 * H + tolerance) {
      m_Search.m_nSelected = int(i);
      Redraw();
      return 1;
    }
  }
  return 0;
}

LRESULT CHuaMianSouSuoDlg::OnPaneMouse(WPARAM event, LPARAM) {
  if (event != DXFWND_LBUTTONDOWN) return 0;
  float x, y;
  PaneToDrawing(m_Wnd, &x, &y);
  PickAt(x, y, m_Wnd.m_Coor.m_fScale > 0 ? 4.0f / m_Wnd.m_Coor.m_fScale : 0.0f);
  return 0;
}

void CHuaMianSouSuoDlg::OnQuery() {
  const int i = m_Search.m_nSelected;
  if (i < 0 || i >= int(m_Search.m_List.size())) {
    tell_error1(210, "请用鼠标选择需要查询的滑面!");
    return;
  }
  SliceQuerySet set;
  const slipcal::HuaMianJiLu& r = m_Search.m_List[size_t(i)];
  if (!BuildSliceQuery(Data(), r.K, {}, SurfaceOf(m_Search, r), &set)) return;
  CTuTiaoChaXunDlg query(Data(), set, this);
  query.m_bFinish = 0;
  query.DoModal();
}

void CHuaMianSouSuoDlg::OnApply() {
  const int i = m_Search.m_nSelected;
  if (i < 0 || i >= int(m_Search.m_List.size())) {
    tell_error1(210, "请用鼠标选择需要应用的滑面!");
    return;
  }
  if (AfxMessageBox("此操作会覆盖之前指定的滑裂面，是否继续？", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // Only the projections change: each segment keeps its own strength and other values.
  const std::vector<CFPoint>& h = m_Search.m_List[size_t(i)].points;
  const int n = std::min(int(h.size()) - 1, CSlipcalData::kMaxSegments);
  if (n < 1) return;
  Data().m_nHuaMianXianShu = n;
  Data().m_fHuaMianX0 = h[0].x, Data().m_fHuaMianY0 = h[0].y;
  for (int s = 0; s < n; ++s) {
    Data().m_HuaMianXian[s].m_fDx = h[size_t(s + 1)].x - h[size_t(s)].x;
    Data().m_HuaMianXian[s].m_fDy = h[size_t(s + 1)].y - h[size_t(s)].y;
  }
}

void CHuaMianSouSuoDlg::OnShowAll() {
  m_bShowAll = IsDlgButtonChecked(IDC_SHOW_ALL) != 0;
  m_Search.m_bShowAll = m_bShowAll;
  Redraw();
}

void CHuaMianSouSuoDlg::OnShowAllK() {
  m_bShowAllK = IsDlgButtonChecked(IDC_SHOW_ALL_K) != 0;
  m_Search.m_bShowAllK = m_bShowAllK;
  Redraw();
}

// Like the other two boxes it redraws, so the pane shows the whole drawing again.
void CHuaMianSouSuoDlg::OnShowInfo() {
  ToggleInfo(IsDlgButtonChecked(IDC_SHOW_INFO) != 0);
  Redraw();
}

slipcal::PolylineSearchResult CHuaMianSouSuoDlg::Result() const {
  slipcal::PolylineSearchResult r;
  r.found = m_nFound;
  r.localSteps = std::max(0, m_nLocal - (m_bHasStart ? 1 : 0));
  r.trials = m_Search.m_nTrials;
  // The most dangerous surface, whatever the user selected.
  for (const slipcal::HuaMianJiLu& s : m_Search.m_List)
    if (s.K < r.F) r.F = s.K, r.lambda = s.lambda, r.best = SurfaceOf(m_Search, s);
  // The moves start from the given surface, or from the best random one when
  // the list was cleared for them: a first move that falls to no factor leaves
  // that surface the search's answer, not "no valid surface".
  const bool startedFromBest = m_nFound > 0 && m_Search.m_List.empty();
  if (!slipcal::IsResult(r.F) && (m_bHasStart || startedFromBest))
    r.F = m_Current.K, r.lambda = m_Current.lambda, r.best = SurfaceOf(m_Search, m_Current);
  // Solved again, the outcome's surface holds the listed solution the book and the query read.
  if (slipcal::IsResult(r.F)) {
    float K, lamda;
    r.best.Calculate(&K, &lamda);
  }
  r.randomF = r.F;
  r.surfaces = m_Search.m_List;
  r.shown.set = 1;
  r.shown.current = m_Search.m_nCurrent, r.shown.best = m_Search.m_nBest, r.shown.selected = m_Search.m_nSelected;
  r.shown.minK = m_Search.m_fMinK, r.shown.maxK = m_Search.m_fMaxK;
  r.shown.showAll = m_Search.m_bShowAll, r.shown.showAllK = m_Search.m_bShowAllK;
  r.status = slipcal::IsResult(r.F) ? slipcal::SearchStatus::Found : slipcal::SearchStatus::NoValidSurface;
  if (r.status == slipcal::SearchStatus::NoValidSurface) r.message = "没有找到有效的滑动面";
  return r;
}

// ---- installing them ---------------------------------------------------------------------------------

CSearchWindowsInstalled::CSearchWindowsInstalled(CWnd* parent) {
  slipcal::g_OpenCircleProgress = [parent](slipcal::CTiaoFenFaBase& e, int shown) {
    auto w = std::make_unique<CYuanHuSouSuoDlg>(&e, parent);
    w->Create(CYuanHuSouSuoDlg::IDD, parent);
    if (shown) {
      w->ShowWindow(SW_SHOW);
      w->SetForegroundWindow();
      w->UpdateWindow();
    }
    return std::unique_ptr<slipcal::CSearchDisplay>(std::move(w));
  };
  slipcal::g_PolylineSearchWindow = [parent](slipcal::CHuaMian_ZheXian& surface, const slipcal::HuaMianJiLu* start,
                                             slipcal::PolylineSearchResult* result) {
    // The window works through the calculation's own surface, which it does not own.
    if (!surface.m_pData2) return 0;
    CHuaMianSouSuoDlg dlg(parent);
    dlg.SetHuaMian(&surface);
    if (start) dlg.SetStart(*start);
    if (dlg.DoModal() != IDCANCEL) return 0;
    *result = dlg.Result();
    return 1;
  };
}

CSearchWindowsInstalled::~CSearchWindowsInstalled() {
  slipcal::g_OpenCircleProgress = nullptr;
  slipcal::g_PolylineSearchWindow = nullptr;
}
