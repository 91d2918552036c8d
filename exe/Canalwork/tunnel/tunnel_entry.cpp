// The tunnel calculation as the window starts it: the input checks, the book
// of the flow state, the sketch and, for pressure flow, the head lines drawn
// over the longitudinal profile.
#include <cmath>
#include <cstdio>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "tunnel/HydroTunnel.h"

namespace {

constexpr float kRad = 3.1415927f / 180.0f;

std::unique_ptr<CBase_SGT> NewCanvas(bool lineTypes) {
  auto pen = std::make_unique<CBase_SGT>();
  pen->New_MemDxf();
  pen->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  if (lineTypes) pen->Add_Default_LineType();
  pen->Write_Tables();
  pen->SetCurStyle("HZ");
  return pen;
}

}  // namespace

int CHydroTunnelData::CheckInput() const {
  auto refuse = [](const char* text) {
    AfxMessageBox(text);
    return -1;
  };
  if (m_fUpLevel - m_fInletFloor < m_fTol) return refuse("提示：上游水位小于等于进口底板高程！请重新交互参数。");
  if (m_nFlowRegime == 1 || m_nFlowRegime == 2) return 1;
  const int n = static_cast<int>(m_Segments.size());
  if (n < 1 || m_Segments.back().m_nKind != 5) return refuse("提示：最后一个洞段必须是出口！请修改选择。");
  if (m_Segments.front().m_nKind != 0) return refuse("提示：第一个洞段必须是进口！请修改选择。");
  for (int j = 0; j < n; ++j) {
    const CTunnelSegment& s = m_Segments[static_cast<size_t>(j)];
    if (s.m_nSectionType == 2 && s.m_fArchAngle < m_fTol) {
      tell_error1(201, "错误！第%d段拱形断面的中心角不能等于0！请修改参数。", j + 1);
      return -1;
    }
  }
  if (m_fInletFloor < m_fOutletFloor) return refuse("提示：进口底板高程小于出口底板高程！请重新交互数据。");
  if (m_nOutflowState == 1) {
    if (m_fDownLevel < m_fOutletFloor) return refuse("提示：淹没出流时，下游水位不能低于出口底板高程！请重新交互数据。");
    if (m_fUpLevel < m_fDownLevel) return refuse("提示：下游水位不能高于上游水位！请重新交互数据。");
    if (m_nLevelCurve == 1 && m_fDownLevel > m_fMinLevel)
      return refuse("提示：下游水位不能高于上游最低水位！请重新交互数据。");
  }
  if (m_fMaxLevel < m_fMinLevel) return refuse("提示：最高水位必须大于等于最低水位！请重新交互数据。");
  return 1;
}

int CHydroTunnelData::Calculate() {
  if (CheckInput() == -1) return -1;
  if (m_nFlowRegime == 1) return WriteFreeFlowReport() == 1 ? 1 : 0;
  if (m_nFlowRegime == 2) return WriteSemiPressureReport() == 1 ? 1 : 0;
  Pressure p;
  const int written = WritePressureReport(p);
  // A book that stopped early still gets the head lines it has (zeros
  // beyond), but the calculation is not told as a success.
  auto pen = NewCanvas(true);
  const int drawn = DrawHeadLines(pen.get(), p.E, p.P);
  return written == 1 && drawn == 1 ? 1 : 0;
}

// ---- drawings ------------------------------------------------------------------

float CHydroTunnelData::DrawingScale() const {
  float total = 0;
  for (const CTunnelSegment& s : m_Segments) total += s.m_fLength;
  return total > m_fTol ? m_fDrawWidth / total : 1.0f;
}

void CHydroTunnelData::DrawWaterLevelMark(CBase_SGT* pen, float x, float y, float s) const {
  pen->SetCurStyle("HZ");
  pen->SetCurColor("3");
  const float xs[4] = {x, x - s, x + s, x}, ys[4] = {y, y + s, y + s, y};
  pen->Draw_Lines(4, xs, ys);
  pen->Draw_Line(x - 3 * s, y, x + 3 * s, y);
  pen->Draw_Line(x - s, y - 0.5f * s, x + s, y - 0.5f * s);
  pen->Draw_Line(x - 0.5f * s, y - s, x + 0.5f * s, y - s);
  pen->SetCurColor(7);
}

void CHydroTunnelData::DrawBody(CBase_SGT* pen, const CTunnelSegment& s, float& x, float& y) const {
  const float a = s.m_fHeight, L = s.m_fLength, i = s.m_fSlope;
  const float x0 = x, y0 = y;
  if (10 * a >= L) {
    pen->Draw_Line(x, y, x + L, y - L * i);
    pen->Draw_Line(x, y + a, x + L, y - L * i + a);
    x += L;
    y -= L * i;
  } else {
    // A long body is drawn as 10 a with a break in it.
    const float d5 = 5 * a * i;
    pen->Draw_Line(x, y, x + 5 * a, y - d5);
    pen->Draw_Line(x, y + a, x + 5 * a, y - d5 + a);
    pen->Draw_Cut_Sym(x + 5 * a, y - d5, x + 5 * a, y - d5 + a);
    pen->Draw_Cut_Sym(x + 6 * a, y - d5, x + 6 * a, y - d5 + a);
    pen->Draw_Line(x + 6 * a, y - d5, x + 11 * a, y - 10 * a * i);
    pen->Draw_Line(x + 6 * a, y - d5 + a, x + 11 * a, y - 10 * a * i + a);
    x += 11 * a;
    y -= 10 * a * i;
  }
  pen->SetCurColor("4");
  pen->Draw_Dim_Points(x0, y0, x, y, CStringFormat("%.3f", L), 0, 1);
  pen->SetCurColor(7);
}

void CHydroTunnelData::DrawLocalStructure(CBase_SGT* pen, const CTunnelSegment& s, float& x, float& y) const {
  const float a = s.m_fHeight;
  pen->Draw_Line(x, y, x, y + a);
  pen->Draw_Line(x + 2, y, x + 2, y + a);
  pen->Draw_Line(x, y, x + 2, y);
  pen->Draw_Line(x, y + a, x + 2, y + a);
  if (s.m_nKind == 6) {
    pen->Draw_Line(x, y, x + 2, y + a);
    pen->Draw_Line(x, y + a, x + 2, y);
  }
  x += 2;
}

void CHydroTunnelData::DrawTransition(CBase_SGT* pen, float aPrev, float aNext, const CTunnelSegment& s, float& x,
                                      float& y) const {
  const float L = s.m_fLength, i = s.m_fSlope;
  pen->Draw_Line(x, y, x + L, y - L * i);
  pen->Draw_Line(x, y + aPrev, x + L, y - L * i + aNext);
  pen->Draw_Line(x, y, x, y + aPrev);
  pen->Draw_Line(x + L, y - L * i, x + L, y - L * i + aNext);
  pen->SetCurColor("4");
  pen->Draw_Dim_Points(x, y, x + L, y - L * i, CStringFormat("%.3f", L), 0, 1);
  pen->SetCurColor(7);
  x += L;
  y -= L * i;
}

void CHydroTunnelData::DrawBend(CBase_SGT* pen, bool afterBend, const CTunnelSegment& s, float& x, float& y) const {
  const float beta = s.m_fTurnAngle, R = s.m_fTurnRadius, a = s.m_fHeight;
  const float r = R - a / 2.0f;
  const float sb = std::sin(std::fabs(beta) * kRad), cb = std::cos(beta * kRad);
  float cx = 0, cy = 0, r1 = 0, r2 = 0, a1 = 0, a2 = 0, ex = 0, ey = 0;
  if (!afterBend && beta >= 0) {
    cx = x, cy = y - r, r1 = r, r2 = r + a, a1 = 90 - beta, a2 = 90;
    ex = cx + (r + a) * std::sin(beta * kRad), ey = cy + (r + a) * cb;
  } else if (!afterBend) {
    cx = x, cy = y + R + a / 2, r1 = R + a / 2, r2 = R - a / 2, a1 = 270, a2 = 270 - beta;
    ex = x + (R + a / 2) * sb, ey = cy - (R + a / 2) * cb;
  } else if (beta >= 0) {
    cx = x + r * std::sin(beta * kRad), cy = y - r * cb, r1 = r, r2 = r + a, a1 = 90, a2 = 90 + beta;
    ex = cx, ey = cy + r;
  } else {
    cx = x + r * sb, cy = y + r * cb, r1 = r, r2 = r + a, a1 = 270 + beta, a2 = 270;
    ex = cx, ey = cy - (r + a);
  }
  pen->Draw_Arc(cx, cy, r1, a1, a2);
  pen->Draw_Arc(cx, cy, r2, a1, a2);
  pen->Draw_DimJiaoDu(cx, cy, a1, a2, CStringFormat("%.3f", beta), R / 8.0f * pen->m_fScale);
  pen->DrawLineArrow(cx, cy, x, y);
  pen->DrawLineArrow(cx, cy, ex, ey);
  x = ex;
  y = ey;
}

int CHydroTunnelData::DrawProfile(CBase_SGT* pen) const {
  if (!pen || m_Segments.empty()) return -1;
  const float k = DrawingScale();
  pen->Push_ENV();
  pen->SetBiLiChi(10);
  pen->m_fScale = k;
  // Dimension texts and arrows at a readable share of the drawing's width.
  const float unit = m_fDrawWidth / 100.0f;
  pen->m_DimStyle.fTextSize = unit;
  pen->m_DimStyle.fArrowSize = 0.7f * unit;
  pen->m_DimStyle.fArrowWidth = 0.25f * unit;
  pen->m_DimStyle.fExtBeyond = 0.5f * unit;
  pen->m_DimStyle.fExtOffset = 0.5f * unit;
  pen->m_DimStyle.fTextGap = 0.3f * unit;
  pen->m_DimStyle.fTextClear = 0.1f * unit;
  pen->m_fArrowLen = 0.7f * unit;
  pen->m_fArrowWidth = 0.25f * unit;
  const float Zu = m_fUpLevel, Zi = m_fInletFloor;
  const float a0 = m_Segments.front().m_fHeight;
  pen->Draw_Line(0, Zi, 0, 1.05f * Zu);
  DrawWaterLevelMark(pen, -0.1f * (Zu - Zi), Zu, 0.2f * a0);
  float x = 0, y = Zi;
  const int n = static_cast<int>(m_Segments.size());
  int result = 1;
  for (int j = 0; j < n && result == 1; ++j) {
    const CTunnelSegment& s = m_Segments[static_cast<size_t>(j)];
    switch (s.m_nKind) {
      case 0:
        x = 0, y = Zi;
        break;
      case 1:
        DrawBody(pen, s, x, y);
        break;
      case 2:
      case 6:
        DrawLocalStructure(pen, s, x, y);
        break;
      case 3:
        // A transition joins its two neighbours: as the first or last segment
        // it has none to join.
        if (j == 0 || j == n - 1) {
          result = -1;
          break;
        }
        DrawTransition(pen, m_Segments[static_cast<size_t>(j - 1)].m_fHeight, m_Segments[static_cast<size_t>(j + 1)].m_fHeight, s,
                       x, y);
        break;
      case 4:
        DrawBend(pen, j > 0 && m_Segments[static_cast<size_t>(j - 1)].m_nKind == 4, s, x, y);
        break;
      default:
        break;
    }
  }
  if (result == 1 && m_nOutflowState == 1) DrawWaterLevelMark(pen, x + 5, m_fDownLevel, 0.2f * a0);
  pen->Pop_ENV();
  return result;
}

int CHydroTunnelData::DrawHeadLine(CBase_SGT* pen, int which, const float* values, const char* label) const {
  if (!pen || m_Segments.empty()) return -1;
  const int n = static_cast<int>(m_Segments.size());
  std::unique_ptr<float[]> xs(new float[static_cast<size_t>(n)]), ys(new float[static_cast<size_t>(n)]);
  xs[0] = 0;
  for (int j = 0; j < n; ++j) {
    const CTunnelSegment& s = m_Segments[static_cast<size_t>(j)];
    if (j > 0) {
      float dx = s.m_fLength;
      if (s.m_nKind == 2 || s.m_nKind == 6)
        dx = 2;
      else if (s.m_nKind == 4)
        dx = s.m_fTurnRadius * std::sin(std::fabs(s.m_fTurnAngle) * kRad);
      else if (s.m_nKind == 1 && 10 * s.m_fHeight < s.m_fLength)
        dx = 11 * s.m_fHeight;
      xs[j] = xs[j - 1] + dx;
    }
    ys[j] = m_fOutletFloor + values[j];
  }
  pen->Push_ENV();
  pen->m_fScale = DrawingScale();
  pen->SetCurColor("1");
  pen->Draw_Lines(n, xs.get(), ys.get());
  const float a0 = m_Segments.front().m_fHeight;
  const int at = which == 0 || n < 2 ? 0 : 1;
  pen->Draw_Text(xs[at] + a0 / 2, ys[at], a0 / 2 * pen->m_fScale, 0, label);
  pen->Pop_ENV();
  return 1;
}

int CHydroTunnelData::DrawHeadLines(CBase_SGT* pen, const float* E, const float* P) const {
  if (!pen) return -1;
  if (DrawProfile(pen) != 1) return -1;
  DrawHeadLine(pen, 0, E, "总水头线");
  DrawHeadLine(pen, 1, P, "测管水头线");
  if (G_strWorkPath.IsEmpty() || GetDxfFileName(1).IsEmpty()) return 0;
  pen->Close();
  return pen->Write_MemDxf_To_File(G_strWorkPath + GetDxfFileName(1)) == 1 ? 1 : 0;
}

// The free-surface and the semi-pressure tunnel show a fixed picture: the
// inlet, the floor and crown, and the water surface with its two labels.
void CHydroTunnelData::DrawFixedPicture(CBase_SGT* pen, bool semiPressure) const {
  const float L = 100, a = 10, H = semiPressure ? 15.0f : 8.0f;
  pen->Draw_Line(-30, 0, 0, 0);
  pen->Draw_Line(0, 0, L, -5);
  pen->Draw_Line(0, a, L, a - 5);
  pen->Draw_Line(0, a, 0, a + 10);
  pen->SetCurColor("5");
  pen->Draw_Line(-30, H, -5, H);
  if (semiPressure) {
    pen->Draw_Line(2, a, L, 0.6f * a - 5);
  } else {
    const float xs[4] = {-5, 5, 15, L}, ys[4] = {H, 0.7f * H, 0.55f * H, 0.5f * H - 5};
    pen->Draw_Lines(4, xs, ys);
  }
  pen->SetCurColor(7);
  DrawWaterLevelMark(pen, -20, H, 1.5f);
  pen->DrawLineArrow(-10, 0, -10, H);
  pen->Draw_Text(-9, H / 2, 2.5f, 0, "H");
  pen->DrawLineArrow(20, 0, 20, semiPressure ? 0.6f * a - 0.6f : 0.55f * H - 0.3f);
  pen->Draw_Text(21, 1, 2.5f, 0, "hc");
}

int CHydroTunnelData::DrawFlowSketch(CBase_SGT* pen) const {
  if (!pen) return -1;
  if (m_nFlowRegime == 0) {
    if (DrawProfile(pen) != 1) return -1;
  } else {
    DrawFixedPicture(pen, m_nFlowRegime == 2);
  }
  if (G_strWorkPath.IsEmpty() || GetDxfFileName(0).IsEmpty()) return 1;
  pen->Close();
  return pen->Write_MemDxf_To_File(G_strWorkPath + GetDxfFileName(0)) == 1 ? 1 : -1;
}
