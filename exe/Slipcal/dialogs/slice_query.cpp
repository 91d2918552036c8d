#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstdarg>

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "dialogs/SlopeDrawing.h"
#include "dialogs/SliceQuery.h"
#include "dialogs/SlopeCalcDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/rtf.h"
#include "framework/resultstaging.h"
#include "slopemodel/SlipcalData.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalSketch.h"

using slipcal::CHuaMianDuan;

namespace {
constexpr float kMm = 1000.0f;  // drawing units per metre
constexpr double kDeg = 57.29577951308232;

CString Fmt(int decimals, double v) {
  CString s;
  s.Format("%.*f", std::clamp(decimals, 0, 5), v);
  return s;
}

std::string Heading(const char* title) { return std::string(" \x01" "02[") + title + "]~\n"; }

}  // namespace

int BuildSliceQuery(CSlipcalData& d, float F, const slipcal::YuanHuJiLu& circle,
                    const slipcal::CHuaMian_ZheXian& polyline, SliceQuerySet* q, slipcal::CTiaoFenFaBase* book) {
  // A residual force has no factor to look at; a design shows the factor it reached.
  if (slipcal::RunsResidual(d) || (d.m_nMuBiao != 0 && d.m_nMuBiao != 2) || F >= slipcal::NoResultFor(d)) return 0;
  // A book's engine that holds no slice records leaves the circle to be
  // weighed on the set's own engine.
  const bool booked = book && d.m_nHuaMian == 0 && !book->m_vecTuTiao.empty();
  // The book's engine is the caller's and outlives the modal query.
  std::shared_ptr<slipcal::CTiaoFenFaBase> e;
  if (booked) e.reset(book, [](slipcal::CTiaoFenFaBase*) {});
  else e = slipcal::MakeEngine(&d);
  if (!e) return 0;
  SliceQuerySet s;
  s.F = F;
  s.drawdown = d.NeedDrawdownWaterLine();
  if (d.m_nMuBiao == 2) {
    s.anchorDesign = 1;
    // The factor before design is the item's: a polyline designs nothing and
    // stands at the factor its search left there.
    s.kBefore = d.m_fSheJiQianK, s.kTarget = d.m_fKo, s.kAfter = F;
    for (int i = 0; i < std::clamp(d.m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai); ++i)
      s.anchors.emplace_back(d.m_JinDai[i].m_fZongChang, d.m_JinDai[i].m_fMaoGuChang);
  }
  if (d.m_nHuaMian == 0) {
    s.mode = 1;
    s.cx = circle.x, s.cy = circle.y, s.r = circle.r;
    // The weights shown are those the book's slices were weighed with.
    if (booked) s.drawdown = book->m_bTuTiaoDrawdown;
    if (!booked) {
      // Without a book the query writes the slice rows to a scratch file, and
      // so leaves the slice records a book's pass leaves.
      FILE* rows = std::tmpfile();
      if (!rows) return 0;
      e->m_fpOut = rows;
      const float K = e->Get_K(s.cx, s.cy, s.r);
      e->m_fpOut = nullptr;
      std::fclose(rows);
      if (!slipcal::IsResult(K)) return 0;
      e->Cal_TiaoJianLi(K);
    }
    s.slices = e->m_vecTuTiao;
    s.method = d.m_nYuanHuFangFa;
  } else if (d.m_nHuaMian == 2) {
    s.mode = 0;
    const int method = d.m_nZheXianFangFa >= 1 && d.m_nZheXianFangFa <= 3 ? d.m_nZheXianFangFa : 0;
    // The surface outlives the run's engine: it is cut and solved on the set's own.
    s.polyline = polyline;
    s.polyline.Bind(*e);
    const int said = slipcal::G_bShowSolveMessages;
    slipcal::G_bShowSolveMessages = 0;
    float K, lamda;
    s.polyline.Calculate(&K, &lamda);
    slipcal::G_bShowSolveMessages = said;
    const slipcal::LEResult r = s.polyline.m_Solve.r;
    // Without a solution the surface's slices carry no forces to show.
    if (r.slices.empty()) return 0;
    s.slices = s.polyline.m_TuTiao;
    // The factor shown is the surface's own, the one its slices' forces stand
    // at, whatever factor the caller held for it.
    s.F = s.polyline.m_fK;
    if (s.anchorDesign) s.kAfter = s.F;
    s.lambda = r.lambda;
    s.lambdas = r.lambdas, s.forceF = r.forceF, s.momentF = r.momentF;
    s.interslice = method == 0;
    s.method = method;
    s.polyline.MomentCentre(&s.cx, &s.cy);
  }
  if (s.slices.empty()) return 0;
  s.engine = std::move(e);
  *q = std::move(s);
  return 1;
}

float SliceBaseLength(const SliceQuerySet& q, size_t i) { return q.slices.at(i).GetBaseLength(); }

std::string SliceReport(const SliceQuerySet& q, size_t i, int decimals) {
  auto f = [decimals](double v) { return std::string(Fmt(decimals, v).GetString()); };
  std::string t;
  auto line = [&t](const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    CString s;
    s.FormatV(fmt, args);
    va_end(args);
    t += s.GetString();
  };
  if (q.anchorDesign) {
    // On a circle these lines stand one space in.
    const char* in = q.mode == 1 ? " " : "";
    line("\n");
    line("%s设计前安全系数: \t%s\n", in, f(q.kBefore).c_str());
    line("%s交 互 安全系数: \t%s\n", in, f(q.kTarget).c_str());
    line("%s设计后安全系数: \t%s\n", in, f(q.kAfter).c_str());
    line("\n********************锚杆设计结果***************\n");
    line(" 锚杆总数: \t%d\n", int(q.anchors.size()));
    for (size_t a = 0; a < q.anchors.size(); ++a)
      line(" 锚杆%d总长(m): \t%s    锚固长度(m): \t%s\n", int(a + 1), f(q.anchors[a].first).c_str(),
           f(q.anchors[a].second).c_str());
  } else {
    line("滑动安全系数: \t%s\n", f(q.F).c_str());
  }
  if (q.mode == 0) line("\n待定常数λ: \t%s\n", f(q.lambda).c_str());
  line("\n********************滑面信息*******************\n");
  line(" 土条总数: \t%d\n", int(q.slices.size()));
  if (q.mode == 1) line(" 圆心半径(m): \t(%s,%s) R = %s\n", f(q.cx).c_str(), f(q.cy).c_str(), f(q.r).c_str());
  else line(" 力矩中心(m): \t(%s, %s)\n", f(q.cx).c_str(), f(q.cy).c_str());
  line("\n********************土条信息*******************\n");
  if (i >= q.slices.size()) return t;
  const CHuaMianDuan& s = q.slices[i];
  line(" 第%d个土条: \n", int(i + 1));
  t += Heading("几何信息");
  line(" 左上点坐标(m): \t(%s, %s)\n", f(s.m_fTopX1).c_str(), f(s.m_fTopY1).c_str());
  line(" 左下点坐标(m): \t(%s, %s)\n", f(s.m_fBaseX1).c_str(), f(s.m_fBaseY1).c_str());
  line(" 右下点坐标(m)：\t(%s, %s)\n", f(s.m_fBaseX2).c_str(), f(s.m_fBaseY2).c_str());
  line(" 右上点坐标(m): \t(%s, %s)\n", f(s.m_fTopX2).c_str(), f(s.m_fTopY2).c_str());
  const double width = s.m_fBaseX2 - s.m_fBaseX1;
  line(" 土条尺寸: \t宽度 = %sm, 底部长度 = %sm\n", f(width).c_str(), f(SliceBaseLength(q, i)).c_str());
  line(" 土条面积: \t%sm2\n",
       f(width * ((s.m_fTopY1 - s.m_fBaseY1) + (s.m_fTopY2 - s.m_fBaseY2)) / 2).c_str());
  line(" 土条底部倾角: \t%s度\n", f(s.GetAlfa() * kDeg).c_str());
  t += Heading("物理信息");
  line(" 土条底部: \tC = %skPa, φ = %s度\n", f(s.m_fC).c_str(), f(s.m_fFai * kDeg).c_str());
  t += Heading("受力信息");
  // Every arm is the record's own, signed as the record holds it.
  if (q.drawdown) {
    line(" 土条自重: \tW  = (%skN, %sm)\n", f(s.m_fW_Before).c_str(), f(s.m_fW_BiLi).c_str());
    line("           \tW' = (%skN, %sm)\n", f(s.m_fW).c_str(), f(s.m_fW_BiLi).c_str());
  } else {
    line(" 土条自重: \tW = (%skN, %sm)\n", f(s.m_fW).c_str(), f(s.m_fW_BiLi).c_str());
  }
  line(" 土条底部: \t法向力 = (%skN, %sm), \n           \t切向力 = (%skN, %sm)\n", f(s.m_fN).c_str(),
       f(s.m_fN_BiLi).c_str(), f(s.m_fT).c_str(), f(s.m_fT_BiLi).c_str());
  line(" 土条左侧: \t法向力 = %skN, 切向力 = %skN\n", f(s.m_fE1).c_str(), f(s.m_fX1).c_str());
  line(" 土条右侧: \t法向力 = %skN, 切向力 = %skN\n", f(s.m_fE2).c_str(), f(s.m_fX2).c_str());
  // The direction as the record gives it, from 0 to 360 degrees; a level load
  // reads 0, not -0.
  float p = 0, direction = 0;
  s.GetResultant(&p, &direction);
  if (p > 0.00001f) {
    const double px = s.m_fPx, py = s.m_fPy, armX = s.m_fPx_BiLi, armY = s.m_fPy_BiLi;
    line(" 顶部超载: \t大小 = %skN, 作用角度 = %s度, \n           \t力臂 = %sm\n", f(p).c_str(),
         f(direction * kDeg + 0.0).c_str(), f(std::fabs(armY * py - armX * px) / p).c_str());
    line(" 顶部超载水平分力: \t大小 = %skN, 力臂 = %sm\n", f(px).c_str(), f(armX).c_str());
    line(" 顶部超载竖向分力: \t大小 = %skN, 力臂 = %sm\n", f(py).c_str(), f(armY).c_str());
  }
  if (s.m_fQ > 0.00001f)
    line(" 水平地震力: \t大小 = %skN, \n           \t力臂 = %sm\n", f(s.m_fQ).c_str(), f(s.m_fQ_BiLi).c_str());
  if (std::fabs(s.m_fQv) > 0.00001f) line(" 竖向地震力: \t大小 = %skN\n", f(s.m_fQv).c_str());
  if (s.m_fTi > 0.00001f) line(" 超载在滑弧切线方向上的水平地震力: \t大小 = %skN\n ", f(s.m_fTi).c_str());
  if (std::fabs(s.m_fSx) > 0.00001f)
    line(" 水平静水压力: \t大小 = %skN, \n           \t力臂 = %sm\n", f(s.m_fSx).c_str(), f(s.m_fSx_BiLi).c_str());
  if (std::fabs(s.m_fSy) > 0.00001f)
    line(" 竖向静水压力: \t大小 = %skN, \n           \t力臂 = %sm\n", f(s.m_fSy).c_str(), f(s.m_fSy_BiLi).c_str());
  if (s.m_fU > 0.00001f) line(" 孔隙水压力: \t大小 = %skN\n", f(s.m_fU).c_str());
  if (s.m_fJ > 0.00001f) line(" 筋 带 力: \t大小 = %skN\n", f(s.m_fJ).c_str());
  if (q.mode == 0 && q.interslice) {
    t += Heading("条间力假设");
    // The surface's own function, on the item's setting as it stands.
    const float fl = q.polyline.Get_fx(s.m_fBaseX1), fr = q.polyline.Get_fx(s.m_fBaseX2);
    line(" 左侧: \ttanβ = λ * f(x) = %s * %s = %s\n", f(q.lambda).c_str(), f(fl).c_str(), f(q.lambda * fl).c_str());
    line(" 右侧: \ttanβ = λ * f(x) = %s * %s = %s\n", f(q.lambda).c_str(), f(fr).c_str(), f(q.lambda * fr).c_str());
  }
  return t;
}

int SaveSliceTable(const SliceQuerySet& q, int decimals, const char* path, CEasyTableWnd* grid) {
  CRTF book;
  if (!book.Open(path)) return 0;
  book.SetCurTextStyle(0, 18, 1, 0, 0, 0);
  auto f = [decimals](double v) { return Fmt(decimals, v); };
  book.InsertText("滑动安全系数: %s\n", f(q.F).GetString());
  if (q.mode == 0) book.InsertText("待定常数λ: %s\n", f(q.lambda).GetString());
  book.InsertText("\n********************滑面信息*******************\n");
  book.InsertText(" 土条总数: %d\n", int(q.slices.size()));
  if (q.mode == 1) book.InsertText(" 圆心半径(m): (%s, %s) R = %s\n", f(q.cx).GetString(), f(q.cy).GetString(), f(q.r).GetString());
  else book.InsertText(" 力矩中心(m): (%s, %s)\n", f(q.cx).GetString(), f(q.cy).GetString());
  static const char* const legend[] = {
      " i  ——土条编号\n",        " x  ——起始x(m)\n",         " l  ——土条底长(m)\n",
      " α ——土条底部倾角(度)\n", " c  ——土条底部粘聚力(kPa)\n", " φ ——土条底部内摩擦角(度)\n",
      " W  ——土条重(kN)\n",       " N  ——土条底部法向力(kN)\n", " T  ——土条底部切向力(kN)\n",
      " Er ——土条右侧法向力(kN)\n", " Xr ——土条右侧切向力(kN)\n", " Px ——水平超载(kN)\n",
      " Py ——竖向超载(kN)\n",       " Sx ——水平静水压力(kN)\n",   " Sy ——竖向静水压力(kN)\n",
      " U  ——孔隙水压力(kN)\n",     " Q  ——自重产生的水平地震力(kN)\n", " J  ——筋带力(kN)\n",
      " ti ——超载在滑弧切线方向上产生的水平地震力(kN)\n", " Qv ——自重产生的竖向地震力(kN)\n"};
  book.InsertText(" [土条详细表]\n");
  book.InsertText(" 表中符号意义: \n");
  for (const char* l : legend) {
    // A drawdown has two weights, before and after; the legend and the table name both.
    if (q.drawdown && l == legend[6]) {
      book.InsertText(" W  ——库水位降落前土条重(kN)\n");
      book.InsertText(" W' ——库水位降落后土条重(kN)\n");
      continue;
    }
    book.InsertText("%s", l);
  }
  // The table is laid out in the grid first and written from it.
  CEasyInput own;
  CEasyTableWnd& g = grid ? *grid : own;
  std::vector<const char*> titles = {"i", "x", "l", "α", "c", "φ", "W", "N", "T", "Er", "Xr",
                                     "Px", "Py", "Sx", "Sy", "U", "Q", "J", "ti", "Qv"};
  if (q.drawdown) titles.insert(titles.begin() + 7, "W'");
  std::vector<int> columns = {0, 12, 28, 20, 28, 20, 20};
  columns.resize(titles.size() + 1, 28);
  columns.push_back(-1);
  CEasyTableWnd::LieWid2LiePos(columns.data());
  g.ClearEasyTable();
  g.IniEasyTable(int(q.slices.size()), 0, columns.data(), titles);
  for (size_t i = 0; i < q.slices.size(); ++i) {
    const CHuaMianDuan& s = q.slices[i];
    const int r = int(i + 1);
    int c = 1;
    g.AddText(r, c++, "%d", r);
    g.AddText(r, c++, "%.2f", double(s.m_fBaseX1));
    g.AddText(r, c++, "%.2f", double(SliceBaseLength(q, i)));
    g.AddText(r, c++, "%.2f", s.GetAlfa() * kDeg);
    g.AddText(r, c++, "%.1f", double(s.m_fC));
    g.AddText(r, c++, "%.1f", s.m_fFai * kDeg);
    if (q.drawdown) g.AddText(r, c++, "%.2f", double(s.m_fW_Before));
    for (float v : {s.m_fW, s.m_fN, s.m_fT, s.m_fE2, s.m_fX2, s.m_fPx, s.m_fPy, s.m_fSx, s.m_fSy, s.m_fU, s.m_fQ, s.m_fJ,
                    s.m_fTi, s.m_fQv})
      g.AddText(r, c++, "%.2f", double(v));
  }
  // The table a size smaller than the text, so that its twenty columns fit the page.
  book.SetCurTextStyle(0, 16, 1, 0, 0, 0);
  book.InsertTable(&g, 2, 200, 1, 1, 1);
  return book.Close();
}

// ---- dialog 152 ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CTuTiaoChaXunDlg, CDialog)
ON_BN_CLICKED(CTuTiaoChaXunDlg::IDC_BACK, OnBack)
ON_BN_CLICKED(CTuTiaoChaXunDlg::IDC_SAVE, OnSave)
ON_BN_CLICKED(CTuTiaoChaXunDlg::IDC_SHOW_SKETCH, OnShowSketch)
ON_BN_CLICKED(CTuTiaoChaXunDlg::IDC_SHOW_CENTRE, OnShowCentre)
ON_BN_CLICKED(CTuTiaoChaXunDlg::IDC_CURVES, OnCurves)
ON_CBN_SELCHANGE(CTuTiaoChaXunDlg::IDC_DECIMALS, OnDecimals)
ON_MESSAGE(WM_DXFWND_MOUSE, OnSlopeMouse)
END_MESSAGE_MAP()

void CTuTiaoChaXunDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "土条查询";
  l.absolute = true;
  l.size = CSize(960, 720);
  // The panes take these places and are then moved by the window's size
  // themselves: the places stay hidden under them.
  l.Place(CtlKind::Static, IDC_SLOPE, "", CRect(4, 4, 956, 380));
  l.Place(CtlKind::Static, IDC_SLICE, "", CRect(4, 384, 318, 670));
  l.Place(CtlKind::RichEdit, IDC_REPORT, "", CRect(322, 384, 956, 670), ES_MULTILINE | ES_READONLY);
  l.Place(CtlKind::Check, IDC_SHOW_SKETCH, "显示边坡简图", CRect(4, 680, 124, 710));
  l.Place(CtlKind::Check, IDC_SHOW_CENTRE, m_set.mode == 1 ? "显示圆心半径" : "显示力矩中心", CRect(128, 680, 248, 710));
  l.Place(CtlKind::Static, IDC_DECIMALS_LABEL, "小数保留位数：", CRect(252, 684, 352, 706));
  l.Place(CtlKind::ComboList, IDC_DECIMALS, "", CRect(356, 680, 416, 710));
  l.Place(CtlKind::Button, IDC_SAVE, "保存土条信息", CRect(520, 680, 630, 710));
  l.Place(CtlKind::Button, IDC_CURVES, "查看相关曲线", CRect(634, 680, 736, 710));
  l.Place(CtlKind::Button, IDC_BACK, "返回", CRect(740, 680, 840, 710));
  l.Place(CtlKind::Button, IDOK, m_bFinish ? "结束" : "返回", CRect(850, 680, 956, 710));
}

BOOL CTuTiaoChaXunDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Nothing to look at without the surface's object: the dialog does not open.
  if (m_set.mode == 1 ? !m_set.engine : m_set.polyline.xs.size() < 2) {
    EndDialog(IDCANCEL);
    return FALSE;
  }
  m_SlopeWnd.m_bMouseMsg = 1;
  m_SlopeWnd.m_crBackground = 0xFFFFFF;
  m_SliceWnd.m_crBackground = 0xFFFFFE;
  CreateDxfWnd(this, &m_SlopeWnd, IDC_SLOPE, SW_SHOW);
  CreateDxfWnd(this, &m_SliceWnd, IDC_SLICE, SW_SHOW);
  if (!m_bFinish)
    if (CWnd* back = GetDlgItem(IDC_BACK)) back->ShowWindow(SW_HIDE);
  if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_DECIMALS))) {
    for (const char* d : {"0", "1", "2", "3", "4", "5"}) combo->AddString(d);
    combo->SetCurSel(m_nDecimals);
  }
  CheckDlgButton(IDC_SHOW_SKETCH, m_bSketch);
  CheckDlgButton(IDC_SHOW_CENTRE, m_bCentre);
  Redraw();
  // On the screen, not over the calculation's window.
  CenterWindow(GetDesktopWindow());
  return TRUE;
}

CTuTiaoChaXunDlg::~CTuTiaoChaXunDlg() {
  if (!m_strReportFile.IsEmpty()) std::remove(m_strReportFile);
}

int CTuTiaoChaXunDlg::WriteReport() {
  auto* edit = dynamic_cast<CRichEditCtrl*>(GetDlgItem(IDC_REPORT));
  CString path;
  path.Format("%s%s", G_strWorkPath.GetString(), kSliceReportFile);
  CRTF book;
  int shown = 0;
  if (book.Open(path)) {
    m_strReportFile = path;
    book.SetCurTextStyle(0, 18, 1, 0, 0, 0);
    book.InsertText("%s", SliceReport(m_set, size_t(m_nSelected), m_nDecimals).c_str());
    shown = book.Close() && edit && LoadTextToRichEdit(edit, path);
  }
  if (!shown) {
    // A report that cannot go through its file is still the chosen slice's:
    // the control never keeps the slice shown before.
    SetDlgItemText(IDC_REPORT, ReportText());
    return 0;
  }
  if (QTextDocument* doc = edit->Document()) {
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    all.mergeBlockFormat(left);
  }
  return 1;
}

CString CTuTiaoChaXunDlg::ReportText() const {
  // The headings' mark-up of the book is left out on screen.
  std::string text = SliceReport(m_set, size_t(m_nSelected), m_nDecimals), shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x01') {
      i += 2;
      continue;
    }
    if (text[i] == '~') continue;
    shown += text[i] == '\n' ? std::string("\r\n") : std::string(1, text[i]);
  }
  return shown.c_str();
}

void CTuTiaoChaXunDlg::Redraw() {
  DrawSlope();
  DrawSlice();
}

void CTuTiaoChaXunDlg::DrawSlope() {
  CBase_SGT& c = m_SlopeDrawing;
  NewSlopeDrawing(c);
  if (m_bSketch) {
    // The item's given polyline is not the surface looked at: it stays out.
    // Of the item's calculation overlays only a polyline's complex-layer sketch
    // is drawn; a circle shows its own bars below.
    const int given = m_data.m_nHuaMianXianShu;
    m_data.m_nHuaMianXianShu = 0;
    if (m_set.mode == 0)
      if (auto* fuza = dynamic_cast<CSlipcalData_FuZa*>(&m_data)) slipcal::Draw_JianTu_FuZa(fuza, &c, 0, 0);
    Draw_JianTu_Basic(&m_data, &c, 0, 0);
    m_data.m_nHuaMianXianShu = given;
    // The bars with the part of each beyond the surface, which holds the mass.
    slipcal::CTiaoFenFaBase* e = m_set.engine.get();
    if (e && m_set.mode == 1) {
      CBase_SGT* kept = e->m_pSGT;
      e->m_pSGT = &c;
      e->Cal_JinDaiLi(m_set.cx, m_set.cy, m_set.r, 1, 0, 0, 0);
      e->m_pSGT = kept;
    }
    else if (e) m_set.polyline.Draw_TuTiao(&c, 0, 0);
  }
  if (m_bCentre) {
    if (m_set.engine && m_set.mode == 1) m_set.engine->Draw_SlipArc(&c, 0, 0, m_set.cx, m_set.cy, m_set.r, 1, 2);
    else if (m_set.mode == 0) m_set.polyline.Draw_YuanHu(&c, 0, 0, kMm, 0);
  }
  for (const CHuaMianDuan& s : m_set.slices) s.Draw_TuTiaoLi(&c, 0, 0, kMm, 2, 1);
  if (m_nSelected >= 0 && size_t(m_nSelected) < m_set.slices.size()) {
    const CHuaMianDuan& s = m_set.slices[size_t(m_nSelected)];
    c.SetCurColor(34);
    const float xa[3] = {s.m_fTopX1 * kMm, s.m_fBaseX1 * kMm, s.m_fBaseX2 * kMm};
    const float ya[3] = {s.m_fTopY1 * kMm, s.m_fBaseY1 * kMm, s.m_fBaseY2 * kMm};
    const float xb[3] = {s.m_fTopX1 * kMm, s.m_fBaseX2 * kMm, s.m_fTopX2 * kMm};
    const float yb[3] = {s.m_fTopY1 * kMm, s.m_fBaseY2 * kMm, s.m_fTopY2 * kMm};
    c.Draw_Hatch(3, xa, ya, nullptr, "", "SOLID", 0, 1);
    c.Draw_Hatch(3, xb, yb, nullptr, "", "SOLID", 0, 1);
  }
  m_SlopeWnd.SetDxf(&c);
  if (m_SlopeWnd.m_hWnd) m_SlopeWnd.All();
}

void CTuTiaoChaXunDlg::DrawSlice() {
  // The chosen slice alone with its force diagram, in metres.
  CBase_SGT& s = m_SliceDrawing;
  NewSlopeDrawing(s);
  if (m_nSelected >= 0 && size_t(m_nSelected) < m_set.slices.size())
    m_set.slices[size_t(m_nSelected)].Draw_TuTiaoLi(&s, 0, 0, 1, 0, 0);
  m_SliceWnd.SetDxf(&s);
  if (m_SliceWnd.m_hWnd) m_SliceWnd.All();
  WriteReport();
}

int CTuTiaoChaXunDlg::PickAt(float x, float y) {
  for (size_t i = 0; i < m_set.slices.size(); ++i) {
    if (m_set.slices[i].HitTest(x, y, kMm)) {
      m_nSelected = int(i);
      Redraw();
      return 1;
    }
  }
  return 0;
}

LRESULT CTuTiaoChaXunDlg::OnSlopeMouse(WPARAM event, LPARAM) {
  if (event != DXFWND_LBUTTONDOWN) return 0;
  const CDtCoor& c = m_SlopeWnd.m_Coor;
  const CPoint p = m_SlopeWnd.m_ptMouse;
  const float x = p.x / c.m_fScale + c.m_fOriginX;
  const float y = c.m_bReverseY ? c.m_fOriginY - p.y / c.m_fScale : c.m_fOriginY + p.y / c.m_fScale;
  PickAt(x, y);
  return 0;
}

// The slope takes three fifths of the height over the full width, the slice
// and its report share the rest a third to two thirds; the buttons keep their
// sizes along the bottom, right to left.
void CTuTiaoChaXunDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  const int w = cx, h = cy, top = std::max(0, (3 * h - 96) / 5), low = std::max(0, 2 * (h - 32) / 5);
  const int sliceW = std::max(0, (w - 2) / 3 - 1);
  if (m_SlopeWnd.m_hWnd) m_SlopeWnd.MoveWindow(0, 0, w, top);
  if (m_SliceWnd.m_hWnd) m_SliceWnd.MoveWindow(0, top + 2, sliceW, low);
  if (CWnd* report = GetDlgItem(IDC_REPORT); report && report->m_hWnd)
    report->MoveWindow(sliceW + 2, top + 2, std::max(0, 2 * (w - 2) / 3), low);
  auto size = [this](UINT id) {
    CRect r;
    if (CWnd* c = GetDlgItem(id); c && c->m_hWnd) c->GetWindowRect(&r);
    return r;
  };
  // Right edge at x, bottom 2 above the window's.
  auto place = [this, h](UINT id, int x, const CRect& r) {
    if (CWnd* c = GetDlgItem(id); c && c->m_hWnd) c->MoveWindow(x - r.Width(), h - 2 - r.Height(), r.Width(), r.Height());
  };
  const CRect ok = size(IDOK), back = size(IDC_BACK), curves = size(IDC_CURVES), save = size(IDC_SAVE);
  const CRect sketch = size(IDC_SHOW_SKETCH), centre = size(IDC_SHOW_CENTRE);
  place(IDOK, w - 2, ok);
  place(IDC_BACK, w - ok.Width() - 6, back);
  place(IDC_CURVES, w - 2 * ok.Width() - 10, curves);
  place(IDC_SAVE, w - 2 * ok.Width() - curves.Width() - 14, save);
  place(IDC_SHOW_SKETCH, 2 + sketch.Width(), sketch);
  place(IDC_SHOW_CENTRE, 4 + sketch.Width() + centre.Width(), centre);
  // The decimals stay on the bottom row after the boxes, where the report
  // above never covers them and a smaller window keeps them in sight.
  const CRect label = size(IDC_DECIMALS_LABEL), decimals = size(IDC_DECIMALS);
  const int labelLeft = 8 + sketch.Width() + centre.Width();
  if (CWnd* c = GetDlgItem(IDC_DECIMALS_LABEL); c && c->m_hWnd)
    c->MoveWindow(labelLeft, h - 2 - (decimals.Height() + label.Height()) / 2, label.Width(), label.Height());
  place(IDC_DECIMALS, labelLeft + label.Width() + 4 + decimals.Width(), decimals);
}

void CTuTiaoChaXunDlg::OnDecimals() {
  if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_DECIMALS))) m_nDecimals = std::clamp(combo->GetCurSel(), 0, 5);
  WriteReport();
}

void CTuTiaoChaXunDlg::OnShowSketch() {
  m_bSketch = !m_bSketch;
  DrawSlope();
}

void CTuTiaoChaXunDlg::OnShowCentre() {
  m_bCentre = !m_bCentre;
  DrawSlope();
}

void CTuTiaoChaXunDlg::OnSave() {
  const CString name = m_data.m_strBaseName + "-土条信息.rtf";
  CFileDialog dlg(FALSE, "rtf", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "RTF文件|*.rtf||", this);
  // The slices are shown while a run writes into its staging folder, which
  // goes when the run ends: the engineer's table belongs in the work folder.
  dlg.m_ofn.lpstrInitialDir = UnstagedWorkPath();
  if (dlg.DoModal() != IDOK) return;
  if (!SaveSliceTable(m_set, m_nDecimals, dlg.GetPathName(), &m_Grid)) {
    CString msg;
    msg.Format("文件 %s 保存失败 !", dlg.GetPathName().GetString());
    AfxMessageBox(msg, MB_OK | MB_ICONWARNING);
  }
}

// ---- dialog 156 ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CXianShiSheZhiDlg, CDialog)
ON_BN_CLICKED(CXianShiSheZhiDlg::IDC_TEXT, OnMode)
ON_BN_CLICKED(CXianShiSheZhiDlg::IDC_GRAPHIC, OnMode)
END_MESSAGE_MAP()

void CXianShiSheZhiDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "计算过程显示设置";
  l.absolute = true;
  l.size = CSize(300, 150);
  l.Place(CtlKind::Radio, IDC_TEXT, "文本显示", CRect(20, 16, 140, 40), WS_GROUP);
  l.Place(CtlKind::Radio, IDC_GRAPHIC, "图形显示", CRect(150, 16, 280, 40));
  l.Place(CtlKind::Check, IDC_DETAILS, "显示搜索细节", CRect(20, 52, 280, 76), WS_GROUP);
  l.Place(CtlKind::Button, IDOK, "确定", CRect(80, 106, 180, 136));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(190, 106, 290, 136));
}

void CXianShiSheZhiDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Radio(dx, IDC_TEXT, m_nDisplay);
  DDX_Check(dx, IDC_DETAILS, m_bDetails);
}

BOOL CXianShiSheZhiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  OnMode();
  return TRUE;
}

// The details belong to the graphic display only.
void CXianShiSheZhiDlg::OnMode() {
  if (CWnd* details = GetDlgItem(IDC_DETAILS)) details->EnableWindow(IsDlgButtonChecked(IDC_GRAPHIC) != 0);
}

int EditDisplaySettings(CSlipcalData& d, CWnd* parent) {
  CXianShiSheZhiDlg dlg(std::clamp(d.m_nProcessDisplay, 0, 1), d.m_bSearchDetails, parent);
  if (dlg.DoModal() != IDOK) return 0;
  d.m_nProcessDisplay = dlg.m_nDisplay;
  d.m_bSearchDetails = dlg.m_bDetails;
  return 1;
}

void CTuTiaoChaXunDlg::OnCurves() {
  if (m_pCurves) {
    if (!m_pCurves->IsWindowVisible()) {
      m_pCurves->ShowWindow(SW_SHOW);
      m_pCurves->SetForegroundWindow();
    }
    return;
  }
  auto curves = std::make_unique<CQuXianDlg>(m_set);
  if (!curves->MakeCurves()) return;
  curves->Create(CQuXianDlg::IDD, this);
  curves->ShowWindow(SW_SHOW);
  curves->SetForegroundWindow();
  m_pCurves = std::move(curves);
}
