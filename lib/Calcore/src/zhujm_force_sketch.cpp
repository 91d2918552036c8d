// The book's dimension-and-force picture of a column: the input sketch and,
// beside it, the design forces as arrows and arcs on the section outline.
#include <algorithm>
#include <cmath>

#include "calcore/ZhuJMResult.h"
#include "codebook/pen.h"

namespace {

// Draws the force picture of a column beside its dimension sketch. Draw_JianTu_SY sets the pen's
// scale first, because Draw_JianTu_JB reads it back to turn symbol sizes into paper sizes.
// Draw_JianTu_JB then traces the section outline, fixes its centre (cx, cy) and places the force
// symbols around that point. A force whose size does not exceed the threshold below gets neither
// symbol nor number.
constexpr float kPresent = 0.0001f;

CString Value(float v) {
  CString s;
  s.Format("%.2f", v);
  return s;
}

}  // namespace

int CZhuJMResult::Draw_JianTu_SY(CPenSGT* pen) const {
  if (!pen || !m_pData) return 0;
  const CZhuJMData& d = *m_pData;
  // Nothing to draw still counts as success; the test also keeps the division by m_fH below from
  // meeting zero.
  if (d.m_fH <= 0) return 1;
  auto title = [&](float x, float y, const char* text) {
    pen->SetJTState(1);
    pen->Draw_DrawingName(x, y, text, false, 'R', nullptr, nullptr);
    pen->SetJTState(0);
  };
  if (d.m_nJMType == 0 || d.m_nJMType == 1) {
    pen->SetCurBiLi(50, false);
    // Half the bottom width of a section drawn 1000 deep, so the title sits at its middle: with
    // width 400 and depth 500, w is 400, while the force sketch draws the section 800 wide.
    const float w = 500 * (d.m_nJMType == 0 ? d.m_fB : d.m_fBf) / d.m_fH;
    d.Draw_JianTu_JH(0, 0, pen, 2.0f);
    title(w, -1600, "尺寸简图");
    // A constructional column is designed without forces.
    if (d.m_nJMType == 1 || d.m_nZhuType != 4) {
      Draw_JianTu_JB(3000, 0, pen, 2.0f);
      title(w + 3000, -1600, "内力设计值简图");
    }
  } else if (d.m_nJMType == 2) {
    pen->SetCurBiLi(60, false);
    d.Draw_JianTu_JH(0, 0, pen, 2.0f);
    title(0, -2200, "尺寸简图");
    Draw_JianTu_JB(3000, 0, pen, 2.0f);
    title(3000, -2200, "内力设计值简图");
  }
  return 1;
}

int CZhuJMResult::Draw_JianTu_JB(float x, float y, CPenSGT* pen, float m) const {
  if (!pen || !m_pData) return 0;
  const CZhuJMData& d = *m_pData;
  if (!(d.m_fH > 0) || !(d.m_fB > 0)) return 1;
  // The factor m cancels out, leaving width over depth; the section is drawn 1000 deep whatever
  // its real size.
  const float r = (m * d.m_fB) / (m * d.m_fH);
  float cx = x, cy = y, w = 1000 * r;
  const int shape = d.m_nJMType;
  if (shape == 0) {
    pen->Draw_Line(6, x, y, x + w, y, true, nullptr, nullptr);
    pen->MoveTo(x + w, y);
    pen->LineTo_Relative(6, 0, 1000, false, nullptr, nullptr);
    pen->LineTo_Relative(6, -w, 0, false, nullptr, nullptr);
    pen->LineTo_Relative(6, 0, -1000, false, nullptr, nullptr);
    cx = x + w / 2, cy = y + 500;
  } else if (shape == 2) {
    pen->Draw_Circle(6, x, y, 500, true, nullptr, nullptr);
  } else if (shape == 1) {
    const float H = d.m_fH, B = d.m_fB;
    const float wb = w * d.m_fBf / B, wt = w * d.m_fBf1 / B;
    const float tb = 1000 * d.m_fHf / H, tt = 1000 * d.m_fHf1 / H, db = 1000 * d.m_fDh / H, dt = 1000 * d.m_fDh1 / H;
    // The straight part of the web is what the flanges and slopes leave of 1000, so the climb up
    // the right side ends exactly at the top.
    const float hw = 1000 - tt - tb - db - dt;
    pen->Draw_Line(6, x, y, x + wb, y, true, nullptr, nullptr);
    pen->MoveTo(x + wb, y);
    // Relative steps from the bottom right corner, up the right side, across the top and down the
    // left. The x steps add up to -wb and the y steps to zero, which closes the outline at (x, y).
    // With wb 400 and w 100 the first slope moves in by 150.
    const float steps[12][2] = {{0, tb},  {-(wb - w) / 2, db}, {0, hw},  {(wt - w) / 2, dt},
                                {0, tt},  {-wt, 0},            {0, -tt}, {(wt - w) / 2, -dt},
                                {0, -hw}, {-(wb - w) / 2, -db}, {0, -tb}, {0, 0}};
    for (int i = 0; i < 11; ++i) pen->LineTo_Relative(6, steps[i][0], steps[i][1], false, nullptr, nullptr);
    cx = x + wb / 2, cy = y + 500;
  } else {
    // An unknown section type leaves before any pen state has been changed.
    return 1;
  }
  // The sketch's widths and symbol sizes are lengths of the sketch, whose
  // section is 1000 deep; the pen takes them on paper.
  const float paper = pen->GetCurBiLi() > 0 ? 1 / pen->GetCurBiLi() : 1;
  // At a scale of 50 the head comes to 2 and the wing to 1.6 on paper.
  const float head = 100 * paper, wing = 80 * paper;
  pen->SetJTState(1);
  pen->SetCurColor("4");
  pen->SetCurBiKuan(20 * paper);
  pen->m_fSymbolFactor = 0.65f;
  auto text = [&](float tx, float ty, float v, const char* key) {
    pen->Draw_Text(0, tx, ty, 0, Value(v).GetString(), key, nullptr, nullptr);
  };
  if (std::fabs(d.m_fN) > kPresent) {
    pen->Draw_DoNut(cx, cy, 0, 30);
    pen->Draw_ForceSymbol(cx - 200, cy, cx - 200, cy, "", 0.1f * paper, 0.1f * paper, 0);
    // The axial force keeps its sign in the number, since its symbol starts and ends at one point
    // and shows no direction. The forces drawn with arrows below print their size and let the
    // arrow carry the sign.
    text(cx - 200, cy - 50, d.m_fN, "TC");
  }
  // For the I-shaped section, type 1, Vx, My and the torsion are skipped.
  if (shape != 1 && std::fabs(d.m_fVx) > kPresent) {
    if (d.m_fVx > 0)
      pen->Draw_ForceSymbol(cx - 200, cy + 240, cx + 250, cy + 240, "", head, wing, 0);
    else
      pen->Draw_ForceSymbol(cx + 250, cy + 240, cx - 200, cy + 240, "", head, wing, 0);
    text(cx, cy + 220, std::fabs(d.m_fVx), "TC");
  }
  if (shape != 1 && std::fabs(d.m_fMy) > kPresent) {
    if (d.m_fMy > 0)
      pen->Draw_MomentSymbol(cx, cy + 170, 180, 145, 35, "", head, wing, 0);
    else
      pen->Draw_MomentSymbol(cx, cy + 170, 180, 35, 145, "", head, wing, 0);
    text(cx, cy + 380, std::fabs(d.m_fMy), "BC");
  }
  if (std::fabs(d.m_fVy) > kPresent) {
    if (d.m_fVy > 0)
      pen->Draw_ForceSymbol(cx + 150, cy - 300, cx + 150, cy + 100, "", head, wing, 0);
    else
      pen->Draw_ForceSymbol(cx + 150, cy + 100, cx + 150, cy - 300, "", head, wing, 0);
    text(cx, cy - 350, std::fabs(d.m_fVy), "TL");
  }
  if (std::fabs(d.m_fMx) > kPresent) {
    if (d.m_fMx > 0)
      pen->Draw_MomentSymbol(cx + 200, cy - 10, 200, 55, -55, "", head, wing, 0);
    else
      pen->Draw_MomentSymbol(cx + 200, cy - 10, 200, -55, 55, "", head, wing, 0);
    text(cx + 200, cy - 240, std::fabs(d.m_fMx), "ML");
  }
  if (shape != 1 && d.m_fT > kPresent) {
    if (shape == 0) {
      // The arc's centre lies a tenth of the shorter side in from the corner (x, y): 80 each way
      // for a section 800 wide.
      const float s = std::min(w, 1000.0f);
      pen->Draw_MomentSymbol(x + s / 10, y + s / 10, 200, 125, 325, "", head, wing, 0);
      text(x, y - 180, d.m_fT, "TC");
    } else {
      pen->Draw_MomentSymbol(cx, cy, 600, 200, 250, "", head, wing, 0);
      text(x - 500 + 100, cy - 600, d.m_fT, "TC");
    }
  }
  // Colour, symbol factor and JT state go back for whatever is drawn next with the same pen; the
  // line width set above stays.
  pen->SetCurColor("0");
  pen->m_fSymbolFactor = 1.0f;
  pen->SetJTState(0);
  return 1;
}
