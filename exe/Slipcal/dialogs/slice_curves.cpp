/*
 * Turns the results of a slice calculation into charts and shows them one at a time in a dialog.
 * MakeCurves draws each chart into a fresh CBase_SGT, writes it to a numbered file under the work
 * path and records the path and title at the same index of m_files and m_titles. OnInitDialog
 * fills the choice list from those titles once, so MakeCurves has to run before the dialog opens.
 * OnChoice then uses the list position to find the file and reads it back into m_Drawing for the
 * pane. The files last as long as the dialog object, whose destructor removes them.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dialogs/SlopeDrawing.h"
#include "dialogs/SliceQuery.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

struct CurveKind {
  const char* title;
  const char* axis;
};
// The row number is the curve kind used by CurveValue, SliceCurveKinds and the titles, so the
// order here must match the cases there. A new row also needs the clamp in SliceCurveTitle raised.
constexpr CurveKind kKinds[6] = {{"土条底部法向力曲线", "法向力(kN)"},   {"土条底部法向应力曲线", "法向应力(kN/m)"},
                                 {"土条底部切向力曲线", "切向力(kN)"},   {"土条底部切向应力曲线", "切向应力(kN/m)"},
                                 {"土条间法向力曲线", "法向力(kN)"},     {"土条间切向力曲线", "切向力(kN)"}};

double CurveValue(const SliceQuerySet& q, size_t i, int kind) {
  const slipcal::CHuaMianDuan& s = q.slices[i];
  const double len = SliceBaseLength(q, i);
  switch (kind) {
    case 0: return s.m_fN;
    case 1: return len > 0 ? s.m_fN / len : 0;  // a base without length carries no stress
    case 2: return s.m_fT;
    case 3: return len > 0 ? s.m_fT / len : 0;
    case 4: return s.m_fE2;
    default: return s.m_fX2;
  }
}

CString Text(const char* fmt, double a, double b = 0) {
  CString t;
  t.Format(fmt, a, b);
  return t;
}

}  // namespace

const char* SliceCurveTitle(int kind) { return kKinds[std::clamp(kind, 0, 5)].title; }

std::vector<int> SliceCurveKinds(const SliceQuerySet& q) {
  std::vector<int> kinds = {0, 1, 2, 3};
  // The ordinary method of a circle has no interslice forces; only the general method has shear.
  if (q.mode == 0 || q.method != 0) kinds.push_back(4);
  if (q.mode == 0 && q.method == 0) kinds.push_back(5);
  return kinds;
}

// Returns 1 when the chart was drawn and 0 when there are too few slices. The kind indexes kKinds
// directly here, without the clamp of SliceCurveTitle, so callers must pass 0 to 5.
int DrawSliceCurve(const SliceQuerySet& q, int kind, CBase_SGT* c) {
  const int n = static_cast<int>(q.slices.size());
  if (n < 2) {
    AfxMessageBox("土条数为1，无法形成相关曲线!", MB_OK);
    return 0;
  }
  std::vector<double> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[size_t(i)] = CurveValue(q, size_t(i), kind);
  // The limits are rounded up to a tenth before the margin of 5: for kind 2 with values from 12.34
  // to 48.71, ymin is 12.4 - 5 = 7.4 and ymax is 48.8 + 5 = 53.8.
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  // Normal forces are read from zero; the others with a margin of 5 below.
  const double ymin = kind == 0 ? 0.0 : std::ceil(10 * *lo) * 0.1 - 5, ymax = std::ceil(10 * *hi) * 0.1 + 5;
  // One slice is as wide as the value range divided by n, so the plot is square whatever the
  // values. Text height follows from that width: a range of 46.4 over 20 slices gives sx = 2.32
  // and h = 2.088.
  const double sx = (ymax - ymin) / n, h = 0.9 * sx;
  const int divisions = std::min(6, n);
  // Rounded up, so that about six steps cover all slices: 20 slices give (20 + 5) / 6 = 4, with
  // lines at 0, 4, 8, 12, 16 and 20.
  const int xstep = (n + divisions - 1) / divisions;
  const double ystep = (ymax - ymin) / divisions;
  c->SetCurColor(0);
  double lastX = 0;
  for (int j = 0;; j += xstep) {
    // The last line is pulled back to n when the step overshoots: 13 slices step by 3 and end 9,
    // 12, 13. This also guarantees that the exit test below is met.
    const int at = std::min(j, n);
    lastX = at * sx;
    c->Draw_Line(float(lastX), float(ymin), float(lastX), float(ymax));
    c->Draw_Text(float(lastX), float(ymin - 1.2 * h), float(h), 0, Text("%.0f", at));
    if (at == n) break;
  }
  c->Draw_Text(float(lastX + h), float(ymin), float(h), 0, "土条编号");
  const CString title = kKinds[kind].title;
  const double titleWidth = c->TextWidth(title, float(1.5 * h));
  c->Draw_Text(float(n * sx / 2 - titleWidth / 2), float(ymin - 4 * h), float(1.5 * h), 0, title);
  // Repeated adding can carry y slightly past ymax, so the limit has a slack of 0.5 to keep the
  // top line.
  for (double y = ymin; y < ymax + 0.5; y += ystep) {
    c->Draw_Line(0, float(y), float(n * sx), float(y));
    c->Draw_Text(float(-2 * h), float(y), float(h), 0, Text("%.0f", y));
  }
  c->Draw_Text(float(-2 * h), float(ymax + 1.5 * h), float(h), 0, kKinds[kind].axis);
  // Slice j stands at x = j * sx with its value in v[j - 1], so slice numbers start at 1 and the
  // axis position 0 carries no point.
  for (int j = 1; j <= n; ++j) {
    const double x = j * sx, y = v[size_t(j - 1)];
    // The last slice has no successor to be joined to, but still gets its label below.
    if (j < n) {
      c->SetCurColor(5);
      c->Draw_Line(float(x), float(y), float((j + 1) * sx), float(v[size_t(j)]));
    }
    c->SetCurColor(0);
    // The label is a twentieth of the axis text's height, so that neighbouring points do not cover
    // each other; it is read by zooming in.
    c->Draw_Text(float(x), float(y), float(0.05 * h), 0, Text("(%.0f,%.3f)", j, y));
  }
  return 1;
}

// Returns 0 silently when mode or method rules the chart out, but with a message when the chart
// applies and has no values.
int DrawLambdaChart(const SliceQuerySet& q, CBase_SGT* c) {
  if (q.mode != 0 || q.method != 0) return 0;
  // The three lists are read in parallel, so only the entries present in all of them are used.
  const size_t n = std::min({q.lambdas.size(), q.forceF.size(), q.momentF.size()});
  if (n == 0) {
    AfxMessageBox("无足够的值形成方程曲线!", MB_OK);
    return 0;
  }
  // The ranges come from the first and last entries only, not from a scan, so they fit lists whose
  // extremes lie at the ends. The extra 0.1 keeps l1 above l0 when there is a single lambda, and
  // the division for E depends on that.
  const double l0 = std::min(q.lambdas.front(), q.lambdas[n - 1]);
  const double l1 = std::max(q.lambdas.front(), q.lambdas[n - 1]) + 0.1;
  const double fmin = std::min({q.forceF.front(), q.forceF[n - 1], q.momentF.front(), q.momentF[n - 1]});
  const double fmax = std::max({q.forceF.front(), q.forceF[n - 1], q.momentF.front(), q.momentF[n - 1]});
  // Factors from 1.23 to 1.47 give F0 = 1.2 - 0.05 = 1.15 and F1 = 1.5 + 0.05 = 1.55; the lower
  // end is not allowed below zero.
  const double F0 = std::max(0.0, std::floor(10 * fmin) * 0.1 - 0.05), F1 = std::ceil(10 * fmax) * 0.1 + 0.05;
  // The lambda axis stretched to the factor axis's length; metres of the chart as drawing units.
  const double E = (F1 - F0) / (l1 - l0);
  // With lambda from 0 to 0.5 and F from 1.15 to 1.55, E is 0.8, and both axes come out 400 units
  // long.
  auto X = [&](double lam) { return float(lam * E * 1000); };
  auto Y = [&](double F) { return float(F * 1000); };
  const float h = 18;
  c->SetCurColor(0);
  double last = l0;
  // Each line from the axis's start, so that none carries the error of those before it.
  for (int i = 0;; ++i) {
    const double lam = l0 + i * 0.2 * (l1 - l0);
    // The small tolerance lets the sixth line, at l1 itself, through despite rounding.
    if (!(lam < l1 + 0.00001)) break;
    last = lam;
    c->Draw_Line(X(lam), Y(F0), X(lam), Y(F1));
    c->Draw_Text(X(lam), Y(F0) - 1.2f * h, h, 0, Text("%.2f", lam));
  }
  c->Draw_Text(X(last) + h, Y(F0), h, 0, "待定常数");
  c->SetCurColor(5);
  c->Draw_Line(X(l0), Y(F0) - 4 * h, X(l0) + 5 * h, Y(F0) - 4 * h);
  c->SetCurColor(0);
  c->Draw_Text(X(l0) + 6 * h, Y(F0) - 4 * h, h, 0, "力平衡方程曲线");
  c->SetCurColor(1);
  c->Draw_Line(X(l0), Y(F0) - 6 * h, X(l0) + 5 * h, Y(F0) - 6 * h);
  c->SetCurColor(0);
  c->Draw_Text(X(l0) + 6 * h, Y(F0) - 6 * h, h, 0, "力矩平衡方程曲线");
  for (int i = 0;; ++i) {
    const double F = F0 + i * 0.2 * (F1 - F0);
    if (!(F < F1 + 0.00001)) break;
    c->Draw_Line(X(l0), Y(F), X(l1), Y(F));
    c->Draw_Text(X(l0) - 3 * h, Y(F), h, 0, Text("%.2f", F));
  }
  c->Draw_Text(X(l0) - 2 * h, Y(F1) + h, h, 0, "安全系数");
  // The loop stops one short because each pass joins point i to i + 1; the labels belong to point
  // i, so the last point gets none.
  for (size_t i = 0; i + 1 < n; ++i) {
    const double a = q.lambdas[i], b = q.lambdas[i + 1];
    c->SetCurColor(5);
    c->Draw_Line(X(a), Y(q.forceF[i]), X(b), Y(q.forceF[i + 1]));
    c->SetCurColor(1);
    c->Draw_Line(X(a), Y(q.momentF[i]), X(b), Y(q.momentF[i + 1]));
    c->SetCurColor(0);
    c->Draw_Text(X(a), Y(q.forceF[i]), 0.6f, 0, Text("(%.3f,%.3f)", a, q.forceF[i]));
    c->Draw_Text(X(a), Y(q.momentF[i]), 0.6f, 0, Text("(%.3f,%.3f)", a, q.momentF[i]));
  }
  // The solution: ringed, with its factor at the end of a leader one grid step long.
  const double dl = 0.2 * (l1 - l0), dF = 0.2 * (F1 - F0);
  c->SetCurColor(1);
  c->Draw_Circle(X(q.lambda), Y(q.F), 0.2f * h);
  c->Draw_Line(X(q.lambda), Y(q.F), X(q.lambda + dl), Y(q.F + dF));
  c->Draw_Text(X(q.lambda + dl), Y(q.F + dF), h, 0, Text("%.3f", q.F));
  return 1;
}

// ---- window 158 --------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CQuXianDlg, CDialog)
ON_CBN_SELCHANGE(CQuXianDlg::IDC_CHOICE, OnChoice)
END_MESSAGE_MAP()

CQuXianDlg::~CQuXianDlg() {
  for (const CString& f : m_files) std::remove(f);
}

int CQuXianDlg::MakeCurves() {
  // The chart of both balances first (it is made only for the general method), then the slice charts.
  std::vector<int> kinds = SliceCurveKinds(m_set);
  // -1 is no row of kKinds: it stands for the lambda chart and must be caught before
  // DrawSliceCurve or SliceCurveTitle is called.
  kinds.insert(kinds.begin(), -1);
  for (int kind : kinds) {
    if (m_files.size() >= 20) break;
    CString file;
    // Numbered by the files already kept, so a chart that was not made or not written leaves no
    // gap and its number goes to the next one.
    file.Format("%stutiaoquxian%d", G_strWorkPath.GetString(), static_cast<int>(m_files.size()));
    CBase_SGT c;
    NewSlopeDrawing(c);
    const int made = kind < 0 ? DrawLambdaChart(m_set, &c) : DrawSliceCurve(m_set, kind, &c);
    if (!made || !c.Write_MemDxf_To_File(file)) continue;
    m_files.push_back(file);
    m_titles.push_back(kind < 0 ? "力方程和力矩方程曲线" : SliceCurveTitle(kind));
  }
  return static_cast<int>(m_files.size());
}

void CQuXianDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "滑动稳定计算相关曲线";
  l.absolute = true;
  l.size = CSize(640, 520);
  // The chart stands over a hidden place in the window itself and is moved by
  // the window's size; a frame would clip it to this first place.
  l.Place(CtlKind::Static, IDC_DRAWING, "", CRect(2, 2, 638, 486));
  l.Place(CtlKind::ComboList, IDC_CHOICE, "", CRect(2, 490, 260, 516));
  l.Place(CtlKind::Button, IDOK, "返回", CRect(538, 490, 638, 516));
}

BOOL CQuXianDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CHOICE))) {
    for (const CString& t : m_titles) combo->AddString(t);
    combo->SetCurSel(0);
  }
  m_Wnd.m_crBackground = 0xFEFFFF;
  CreateDxfWnd(this, &m_Wnd, IDC_DRAWING, SW_SHOW);
  // Called directly to load the first chart.
  OnChoice();
  return TRUE;
}

// The chart takes what the window gives; the choice and 返回 keep their sizes in the bottom corners.
void CQuXianDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // The pane and the controls are checked before each move because a size event can arrive before
  // they exist. The chart leaves a strip of 27 at the bottom, and its height is held at zero in a
  // very low window.
  if (m_Wnd.m_hWnd) m_Wnd.MoveWindow(0, 0, cx, std::max(0, cy - 27));
  CWnd* ok = GetDlgItem(IDOK);
  CWnd* choice = GetDlgItem(IDC_CHOICE);
  CRect r;
  if (ok && ok->m_hWnd) {
    // The rectangle is in screen coordinates, but only its width and height are used, so no
    // conversion is needed.
    ok->GetWindowRect(&r);
    ok->MoveWindow(cx - 2 - r.Width(), cy - 2 - r.Height(), r.Width(), r.Height());
  }
  if (choice && choice->m_hWnd) {
    choice->GetWindowRect(&r);
    choice->MoveWindow(2, cy - 2 - r.Height(), r.Width(), r.Height());
  }
}

void CQuXianDlg::OnChoice() {
  auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CHOICE));
  const int at = combo ? combo->GetCurSel() : 0;
  // Covers both an empty selection, which is negative, and a dialog for which no chart could be
  // made.
  if (at < 0 || at >= static_cast<int>(m_files.size())) return;
  m_Drawing.Read_FileDxf_To_Mem(m_files[size_t(at)]);
  m_Wnd.SetDxf(&m_Drawing);
  if (m_Wnd.m_hWnd) m_Wnd.All();
}
