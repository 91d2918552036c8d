/*
 * Shows in three stages how the bars of a square pile are cut off, with the back side to the right
 * of the pile and the face side mirrored to the left. One canvas lives as long as the dialog and
 * only gains layers: axes, resistance lines and moment envelopes first, then the cut-off outline
 * of the single bars, then the outline of the grouped bars. OnNext moves m_nStep on and draws just
 * the new layer, while a redraw message only shows the canvas again. The drawing methods take a
 * side's data and a sign, and share Resistance, so the outlines of all stages land on the same
 * vertical lines.
 */
#include "capz/CutSteelProcessDlg.h"

#include <algorithm>
#include <new>

#include "capz/ZmTables.h"
#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_cutsteel.h"

namespace {

constexpr float kText = 0.5f;
constexpr float kMoment = 1.0e-9f;  // N·mm to 10³ kN·m
constexpr float kDepth = -0.001f;   // mm below the top to drawing y

// The moment axis stands one drawing unit outside the pile's edge: a section height of 2000 mm
// gives 0.001·2000/2 + 1 = 2.
float HalfWidthAxis(const CCutsteel& c) { return 0.001f * c.m_fH / 2 + 1; }

// The x of the resistance line of k bars (k 0: the moment axis).
float Resistance(const CCutsteel& c, int k) {
  // Entry k-1 of m_fM holds the resistance of k bars together. A k beyond the table uses the last
  // entry, so with 3 entries k = 5 reads index 2, and an empty table gives the axis itself.
  const float l = HalfWidthAxis(c);
  if (k <= 0 || c.m_LeiJi.m_fM.empty()) return l;
  const int i = std::min<int>(k, static_cast<int>(c.m_LeiJi.m_fM.size())) - 1;
  return l + c.m_LeiJi.m_fM[i] * kMoment;
}

// Takes the last entry as the largest, which holds as long as the accumulated resistances do not
// fall from one bar to the next.
float LargestResistance(const CCutsteel& c) { return c.m_LeiJi.m_fM.empty() ? 0 : c.m_LeiJi.m_fM.back(); }

void Envelope(CBase_SGT& p, const CCutsteel_QuXian& e, float l, float sign, float factor) {
  // The stored count is cut to what both vectors really hold, and fewer than two points make no
  // line.
  const int n = std::min<int>(e.m_nNum, static_cast<int>(std::min(e.m_fX.size(), e.m_fY.size())));
  if (n < 2) return;
  std::vector<float> xs(n), ys(n);
  for (int i = 0; i < n; ++i) {
    // Moments run outward from the axis and sign mirrors the face side: with l = 2, a moment of
    // 3e9 N·mm on the back lies at x = 5, on the face at x = -5.
    xs[i] = sign * (l + e.m_fY[i] * factor * kMoment);
    ys[i] = e.m_fX[i] * kDepth;
  }
  p.Draw_Pline(n, xs.data(), ys.data(), 0, 0);
}

}  // namespace

BEGIN_MESSAGE_MAP(CCutSteelProcessDlg, CDialog)
ON_BN_CLICKED(CCutSteelProcessDlg::IDC_NEXT, OnNext)
ON_MESSAGE(capz::kSketchUpdate, OnRedraw)
END_MESSAGE_MAP()

CCutSteelProcessDlg::CCutSteelProcessDlg(CCapdesignData* model, const CCutsteel* back, const CCutsteel* face,
                                         CWnd* parent)
    : CDialog(IDD, parent), m_pModel(model), m_pBack(back), m_pFace(face) {}

CCutSteelProcessDlg::~CCutSteelProcessDlg() = default;

void CCutSteelProcessDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "截筋过程显示";
  l.absolute = true;
  l.size = CSize(900, 580);
  l.Place(CtlKind::Frame, IDC_DRAWING, "", CRect(6, 6, 894, 530));
  l.Place(CtlKind::Button, IDC_NEXT, "下一步", CRect(700, 540, 790, 572));
  l.Place(CtlKind::Button, IDOK, "结束", CRect(804, 540, 894, 572));
}

BOOL CCutSteelProcessDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_view, IDC_DRAWING, 1);
  std::unique_ptr<CPenSGT> canvas(new (std::nothrow) CPenSGT());
  if (!canvas) return FALSE;
  canvas->New_MemDxf();
  canvas->Write_Tables();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->SetCurStyle("HZ");
  // The canvas becomes the member only once its tables and text style are set up, so DrawLayer
  // finds either no canvas or one ready to draw on.
  m_pCanvas = std::move(canvas);
  DrawLayer(m_nStep);
  return TRUE;
}

// Counting from step 0, the first press adds the cut-off outline, the second adds the groups, and
// the third ends the dialog with IDOK.
void CCutSteelProcessDlg::OnNext() {
  if (++m_nStep >= 3) {
    EndDialog(IDOK);
    return;
  }
  DrawLayer(m_nStep);
}

LRESULT CCutSteelProcessDlg::OnRedraw(WPARAM, LPARAM) {
  // The layers so far are on the canvas already: drawing one again would double it.
  Show();
  return 0;
}

// Earthquake counts only for m_nDiQu 2 or 3 with a nonzero m_nLieDu; without a model the answer is
// no.
bool CCutSteelProcessDlg::Seismic() const {
  return m_pModel && (m_pModel->m_nDiQu == 2 || m_pModel->m_nDiQu == 3) && m_pModel->m_nLieDu != 0;
}

// Must run once per layer, as nothing is erased between calls. If the canvas or either side is
// absent it draws nothing, because the layers always cover both sides.
void CCutSteelProcessDlg::DrawLayer(int layer) {
  if (!m_pCanvas || !m_pBack || !m_pFace) return;
  if (layer == 0) DrawFrame(*m_pBack, 1), DrawFrame(*m_pFace, -1);
  if (layer == 1) DrawCutOff(*m_pBack, 1), DrawCutOff(*m_pFace, -1);
  if (layer == 2) DrawGroups(*m_pBack, 1), DrawGroups(*m_pFace, -1);
  Show();
}

void CCutSteelProcessDlg::Show() {
  // The view gets a plain pointer and m_pCanvas remains the owner, so the canvas has to stay alive
  // while the view shows it.
  m_view.SetDxf(m_pCanvas.get());
  if (m_view.m_hWnd) m_view.All();
}

void CCutSteelProcessDlg::DrawFrame(const CCutsteel& c, float sign) {
  CBase_SGT& p = *m_pCanvas;
  const float L = c.m_fL;
  const float w = 0.001f * c.m_fH;
  const float l = HalfWidthAxis(c);
  const bool back = sign > 0;
  // The pile, its centre line and the notes belong to both sides, so only the back side's call
  // draws them; otherwise they would appear twice.
  if (back) {
    p.SetCurColor(8);
    p.Draw_Line(0, 2, 0, -L - 4);
    p.SetCurColor(7);
    p.Draw_Rect_C(w, L, 0, -L / 2);
    p.Draw_Text(-0.5f, -2, 1, 0, "桩");
  }
  p.SetCurColor(7);
  p.m_fArrowLen = 0.5f;
  p.m_fArrowWidth = 0.125f;
  // The moment axis ends two units past the outermost resistance line, which leaves room for the
  // arrow and the caption.
  const float xEnd = l + LargestResistance(c) * kMoment + 2;
  p.DrawLineArrow(sign * l, 0, sign * xEnd, 0);
  p.DrawLineArrow(sign * l, 0, sign * l, -(L + 2));
  if (back) {
    p.Draw_Text(xEnd - 3.5f, 0.3f, kText, 0, "背侧 M(10^3*kN-m)");
    p.Draw_Text(l - 1.4f, -(L + 2), kText, 0, "L(m)");
    p.Draw_Text(l - 0.4f, 0.2f, kText, 0, "O");
  } else {
    p.Draw_Text(-xEnd - 0.5f, 0.3f, kText, 0, "面侧 M(10^3*kN-m)");
    p.Draw_Text(-(l - 0.3f), -(L + 2), kText, 0, "L(m)");
    p.Draw_Text(-(l - 0.2f), 0.2f, kText, 0, "O");
  }
  p.SetCurColor(8);
  for (int k = 1; k <= static_cast<int>(c.m_LeiJi.m_fM.size()); ++k)
    p.Draw_Line(sign * Resistance(c, k), 0, sign * Resistance(c, k), -L);
  p.SetCurColor(1);
  Envelope(p, c.m_WanJu, l, sign, 1);
  const bool seismic = Seismic();
  if (seismic) {
    p.SetCurColor(6);
    // A nonzero m_nKZDengJi scales the earthquake moments by 0.75 before they are drawn against
    // the unchanged resistance lines: 4e9 N·mm then reaches 3 units from the axis instead of 4.
    Envelope(p, c.m_WanJuDZ, l, sign, c.m_nKZDengJi != 0 ? 0.75f : 1.0f);
  }
  if (back) {
    p.SetCurColor(7);
    static const char* const kPlain[] = {"说明:",
                                         "1 中间为方桩立面示意图,其右侧表示桩背侧,左侧表示桩面侧;",
                                         "2 灰色竖线表示实配钢筋的弯矩抵抗,红色曲线表示计算弯矩的包络图;",
                                         "3 蓝色竖线表示通长配筋根数的限制;",
                                         "4 黄色折线表示考虑钢筋锚固长度和外伸长度后的截筋结果;",
                                         "5 绿色折线表示按钢筋长度归类后最终的截筋结果.",
                                         nullptr};
    static const char* const kSeismic[] = {"说明:",
                                           "1 中间为方桩立面示意图,其右侧表示桩背侧,左侧表示桩面侧;",
                                           "2 灰色竖线表示实配钢筋的弯矩抵抗图;",
                                           "3 红色曲线和紫色曲线分别表示一般情况和考虑地震力情况下的计算弯矩包络图;",
                                           "4 蓝色竖线表示钢筋通长配置的根数限制;",
                                           "5 黄色折线表示考虑钢筋锚固长度和外伸长度后的截筋结果;",
                                           "6 绿色折线表示按钢筋长度归类后最终的截筋结果.",
                                           nullptr};
    // The notes have to explain the curves actually drawn, so the same seismic result picks both.
    // Each list ends with nullptr, which is what stops the loop below.
    const char* const* lines = seismic ? kSeismic : kPlain;
    for (int i = 0; lines[i]; ++i) p.Draw_Text(l + 1, -(L + 2) - i, kText, 0, lines[i]);
  }
  p.SetCurColor(5);
  const float first = c.m_LeiJi.m_fM.empty() ? 0 : c.m_LeiJi.m_fM[0];
  // The limit is m_nTongChang times the first bar's resistance: with l = 2, 4 bars and 5e8 N·mm
  // for the first, it stands at 2 + 4·0.5 = 4. An empty table puts it on the moment axis.
  const float xFull = sign * (l + c.m_nTongChang * first * kMoment);
  p.Draw_Line(xFull, 0, xFull, -L);
}

// Draws the stepped outline bar by bar from the axis outward. Bar k covers the strip between
// resistance lines k-1 and k, with a horizontal at its start and at its end depth.
void CCutSteelProcessDlg::DrawCutOff(const CCutsteel& c, float sign) {
  CBase_SGT& p = *m_pCanvas;
  p.SetCurColor(2);
  const std::vector<CCutsteel_JieDuan>& bars = c.m_HeBing;
  const int K = static_cast<int>(bars.size());
  for (int k = 1; k <= K; ++k) {
    const CCutsteel_JieDuan& b = bars[k - 1];
    const float x = sign * Resistance(c, k);
    float ys = b.m_fStart * kDepth, ye = b.m_fEnd * kDepth;
    if (k == 1) {
      p.Draw_Line(x, ys, sign * Resistance(c, 0), ys);
      p.Draw_Line(x, ye, sign * Resistance(c, 0), ye);
      continue;
    }
    // A bar without length has no strip of its own and is passed over.
    if (b.m_fLen <= 0) continue;
    const float xPrev = sign * Resistance(c, k - 1);
    p.Draw_Line(x, ys, xPrev, ys);
    p.Draw_Line(x, ye, xPrev, ye);
    // If the next bar exists and has length, the line at x only joins the two outlines. For a bar
    // from 2000 to 8000 mm followed by one from 3000 to 7000, it runs from -2 to -3 here and,
    // after ys and ye are reset, from -8 to -7 below. Otherwise ys and ye keep this bar's ends and
    // the line closes the outline.
    if (k < K && bars[k].m_fLen >= 1e-7f) {
      p.Draw_Line(x, ys, x, bars[k].m_fStart * kDepth);
      ys = ye;
      ye = bars[k].m_fEnd * kDepth;
    }
    p.Draw_Line(x, ys, x, ye);
  }
}

void CCutSteelProcessDlg::DrawGroups(const CCutsteel& c, float sign) {
  CBase_SGT& p = *m_pCanvas;
  p.SetCurColor(3);
  const std::vector<CCutsteel_JieDuan>& g = c.m_ZhongLei;
  int count = 0;
  for (size_t i = 0; i < g.size(); ++i) {
    const int next = count + g[i].m_nNum;
    const float x = sign * Resistance(c, next);
    const float xPrev = sign * Resistance(c, count);
    const float ys = g[i].m_fStart * kDepth, ye = g[i].m_fEnd * kDepth;
    p.Draw_Line(x, ys, xPrev, ys);
    p.Draw_Line(x, ye, xPrev, ye);
    // The last group closes the outline; the others step to the next group's start and end depths.
    if (i + 1 == g.size()) {
      p.Draw_Line(x, ys, x, ye);
    } else {
      p.Draw_Line(x, ys, x, g[i + 1].m_fStart * kDepth);
      p.Draw_Line(x, ye, x, g[i + 1].m_fEnd * kDepth);
    }
    count = next;
  }
}
