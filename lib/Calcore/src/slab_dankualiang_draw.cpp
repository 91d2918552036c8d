// The sketch of the one-span strip: axis, supports, load diagram, deflection
// line and dimensions, in drawing units (mm of the strip).
#include <algorithm>
#include <cmath>
#include <vector>

#include "calcore/DanKuaLiang.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kDonut = 40;      // donut size and its distance below a node
constexpr float kBar = 200;       // length of a support's bars
constexpr float kReach = 120;     // base line beyond the outer donuts; half height of a fixed end
constexpr float kStroke = 85;     // reach of a hatch stroke along both axes
constexpr float kStrokeStep = 40;

// A row of 45° strokes along a horizontal line, below it.
void HatchBelow(CPenSGT* pen, float xa, float xb, float y) {
  for (float x = xa; x <= xb + 0.01f; x += kStrokeStep) pen->Draw_Line(6, x, y, x - kStroke, y - kStroke, false);
}

// The same along a vertical line, to the side `dir` (-1 left, 1 right).
void HatchBeside(CPenSGT* pen, float x, float ya, float yb, float dir) {
  for (float y = ya; y <= yb + 0.01f; y += kStrokeStep) pen->Draw_Line(6, x, y, x + dir * kStroke, y - kStroke, false);
}

void Pinned(CPenSGT* pen, float x, float y) {
  const float top = y - kDonut;
  const float dx = kBar * std::cos(60 * 3.14159265f / 180), dy = kBar * std::sin(60 * 3.14159265f / 180);
  pen->Draw_DoNut(x, top, kDonut, kDonut);
  pen->Draw_DoNut(x - dx, top - dy, kDonut, kDonut);
  pen->Draw_DoNut(x + dx, top - dy, kDonut, kDonut);
  pen->Draw_Line(6, x, top, x - dx, top - dy, false);
  pen->Draw_Line(6, x, top, x + dx, top - dy, false);
  const float base = top - dy - kDonut;
  pen->Draw_Line(6, x - dx - kReach, base, x + dx + kReach, base, false);
  HatchBelow(pen, x - dx - kReach, x + dx + kReach, base);
}

void Roller(CPenSGT* pen, float x, float y) {
  const float top = y - kDonut, low = top - kBar * std::sin(60 * 3.14159265f / 180);
  pen->Draw_DoNut(x, top, kDonut, kDonut);
  pen->Draw_DoNut(x, low, kDonut, kDonut);
  pen->Draw_Line(6, x, top, x, low, false);
  const float base = low - kDonut;
  pen->Draw_Line(6, x - kReach, base, x + kReach, base, false);
  HatchBelow(pen, x - kReach, x + kReach, base);
}

void Fixed(CPenSGT* pen, float x, float y, float outward) {
  pen->Draw_Line(6, x, y - kReach, x, y + kReach, false);
  HatchBeside(pen, x, y - kReach + kStroke, y + kReach, outward);
}

// An arrow from the tail down (or up) to its head on `yHead`, the head a
// solid triangle 70 long and 40 wide.
void Arrow(CPenSGT* pen, float x, float yTail, float yHead) {
  if (std::fabs(yTail - yHead) < 0.01f) return;
  const float dir = yTail > yHead ? 1.0f : -1.0f;
  pen->Draw_Line(6, x, yTail, x, yHead + dir * 70, false);
  const std::vector<float> xs{x, x - 20, x + 20, x}, ys{yHead, yHead + dir * 70, yHead + dir * 70, yHead},
      bulges(4, 0.0f);
  pen->Draw_Hatch(xs, ys, bulges, (G_strExePath + "acad.pat").GetString(), "SOLID", 0, 1);
}

}  // namespace

void CDanKuaLiang::DrawSketch(CPenSGT* pen, float x0, float y0) {
  if (!pen) return;
  const float L = m_fL;
  pen->SetJTState(1);
  pen->SetCurColor("4");
  pen->Draw_Line(6, x0, y0, x0 + L, y0, false);

  pen->SetCurColor("2");
  if (m_nLeftEnd == 0) Pinned(pen, x0, y0);
  if (m_nLeftEnd == 1) Fixed(pen, x0, y0, -1);
  if (m_nRightEnd == 0) {
    if (m_nLeftEnd == 0)
      Roller(pen, x0 + L, y0);
    else
      Pinned(pen, x0 + L, y0);
  }
  if (m_nRightEnd == 1) Fixed(pen, x0 + L, y0, 1);
  pen->SetCurColor("1");

  const int kind = m_nCaseKind[0];
  const float a = m_fLoadPos, c = m_fLoadLen, q = m_fLoadQ;
  CString text;
  if (kind == 1) {
    Arrow(pen, x0 + a, y0 + 300, y0);
    text.Format("%.3fkN", q);
    pen->Draw_Text(2, x0 + a + 30, y0 + 300, 0, text.GetString(), "ML");
  } else if (kind >= 2 && kind <= 4 && c >= 1) {
    const float h = 100 * m_fLoadScale;
    auto intensity = [&](float x) {
      if (kind == 2) return q;
      const float t = (x - a) / c;
      return kind == 3 ? q * t : q * (1 - t);
    };
    std::vector<float> xs;
    for (float x = a; x < a + c - 0.01f; x += 50) xs.push_back(x);
    xs.push_back(a + c);
    std::vector<float> tx, ty;
    for (float x : xs) {
      const float top = y0 + h * intensity(x);
      Arrow(pen, x0 + x, top, y0);
      tx.push_back(x0 + x);
      ty.push_back(top);
    }
    pen->Draw_PLine(6, static_cast<int>(tx.size()), tx.data(), ty.data(), nullptr, 0);
    if (kind == 2) {
      text.Format("q=%.2f", q);
      pen->Draw_Text(2, x0 + a + c / 2, y0 + h * q + 100, 0, text.GetString(), "BC");
    } else {
      for (float x : {a, a + c}) {
        const float v = intensity(x);
        if (std::fabs(v) <= 1) continue;
        text.Format("q=%.2f", v);
        pen->Draw_Text(2, x0 + x, y0 + h * v + 100, 0, text.GetString(), "BC");
      }
    }
  }

  // The deflection line, solved again so the largest value is the drawn one.
  CalMaxNaoDu();
  if (!m_bMobile && m_nDivision > 0) {
    const int n = m_nDivision;
    std::vector<float> xs(n + 1), ys(n + 1);
    for (int i = 0; i <= n; ++i) {
      xs[i] = x0 + i * L / n;
      ys[i] = y0 - GetNaoDu(i * L / n, 1) * 50 * m_fNaoDuScale;
    }
    for (int i = 0; i < n; ++i) pen->Draw_Line(6, xs[i], ys[i], xs[i + 1], ys[i + 1], false);
    const float yMark = y0 - GetNaoDu(m_fMarkX, 1) * 50 * m_fNaoDuScale;
    pen->Draw_Line(6, x0 + m_fMarkX, yMark, x0 + m_fMarkX, y0, false);
    pen->SetCurColor("1");
    pen->Draw_DoNut(x0 + m_fMarkX, y0, 0, 25);
    pen->SetCurColor("2");
    pen->Draw_DoNut(x0 + m_fMarkX, yMark, 0, 25);
    pen->SetCurColor("1");
  }

  // Dimensions: the load's position above the axis, the span below it, each
  // measured at its level with its text further out, so that the texts clear
  // the supports and the deflection line.
  auto dim = [&](float xa, float xb, float level, float textLevel) {
    pen->Draw_AlignedDim(2, x0 + xa, y0 + level, x0 + xb, y0 + level, x0 + (xa + xb) / 2, y0 + textLevel, "TC",
                         nullptr);
  };
  dim(0, a, 500, 700);
  if (kind == 1) {
    dim(a, L, 500, 700);
  } else if (kind >= 2 && kind <= 4) {
    dim(a, a + c, 500, 700);
    dim(a + c, L, 500, 700);
  }
  dim(0, L, -500, -600);
  pen->SetJTState(0);
}

void CDanKuaLiang::Draw_Horizational_Load(CPenSGT* pen, float x1, float y1, float x2, float y2, float q,
                                          float spacing, float height, int color) {
  if (!pen) return;
  if (std::fabs(y1 - y2) > 2) {
    tell_error(0, "Draw_Horizational_Load参数错误 : 不是水平分布荷载!");
    return;
  }
  if (x2 < x1) std::swap(x1, x2);
  const float y = y1, top = y1 + height;
  pen->SetJTState(1);
  pen->SetCurColor(color);
  if (spacing > 0)
    for (float x = x1; x < x2 - 0.01f; x += spacing) Arrow(pen, x, top, y);
  Arrow(pen, x2, top, y);
  pen->Draw_Line(6, x1, top, x2, top, false);
  pen->Draw_Line(6, x1, y, x2, y, false);
  CString text;
  text.Format("%.3fkN/m", q);
  pen->SetCurColor("7");
  pen->Draw_Text(2, (x1 + x2) / 2, top + 50, 0, text.GetString(), "BC");
  pen->SetCurColor("1");
  pen->SetJTState(0);
}
