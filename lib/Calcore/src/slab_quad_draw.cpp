/*
 * Draws one rectangular slab panel through the pen: the outline with axes, beams and columns, the
 * reinforcement plan, and the 1-1 sections. DrawSGT leads the bar work: it registers the bars with
 * their lengths in m_SteelList, has ResetSteelNum number them, then calls the drawers in that same
 * order, so that m_nDrawIndex finds the right number. It also sets m_fHookLength and the two
 * bottom-bar flags, on which the bar drawers depend. An edge code of 2 stands for a free edge, and
 * a, b place the panel's lower left axis crossing. The section functions leave their direction in
 * m_bSectionAlongY, which DrawSectionSteel reads afterwards.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calcore/SingleQuadPlate.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"

namespace {

constexpr float kPi = 3.1415925f;
// Paper sizes (mm) of the bottom-bar inset and the top-bar hook; the pen
// draws them at its scale.
constexpr float kBottomInsetPaper = 2.0f;
constexpr float kTopHookPaper = 1.0f;
constexpr int kDimText = 2;  // text kind of dimension texts
constexpr const char* kDimLayer = "DIM";
// The sections take this fixed text, not one of the panel's own bar strings, and pass it through
// TransferSteelStr before it is drawn.
constexpr const char* kDistribution = "d8@200";

// The file name is joined straight to G_strExePath, so that path has to end in a separator.
CString PatFile() {
  CString f;
  f.Format("%sacad.pat", G_strExePath.GetString());
  return f;
}

// A top bar in plan: its ends bent down (to the right of its direction) by the hook length.
void TopBar(CPenSGT* pen, float x1, float y1, float x2, float y2, float hook) {
  const float len = std::hypot(x2 - x1, y2 - y1);
  // A bar of no length has no direction, and the divisions by len below would give NaN.
  if (len <= 0) return;
  // Unit normal to the right of the bar. A bar drawn left to right gives (0, -1), so its ends bend
  // down; one drawn upwards gives (1, 0), so they bend to the right. Swapping a caller's end
  // points therefore flips the hooks to the other side.
  const float nx = (y2 - y1) / len, ny = -(x2 - x1) / len;
  const float xs[4] = {x1 + nx * hook, x1, x2, x2 + nx * hook};
  const float ys[4] = {y1 + ny * hook, y1, y2, y2 + ny * hook};
  pen->Draw_PLineSteel(0, 4, xs, ys, nullptr, 0, 0, 0, 0);
}

// A bottom bar; plain bars (grade 1) end in semicircular hooks.
void BottomBar(CPenSGT* pen, int grade, float x1, float y1, float x2, float y2) {
  const float xs[2] = {x1, x2}, ys[2] = {y1, y2};
  const int end = grade == 1 ? 1 : 0;
  pen->Draw_PLineSteel(0, 2, xs, ys, nullptr, end, end, 0, 0);
}

// Rounds to a whole number, so 1234.6 reads 1235. It serves both dimension figures and steel
// areas.
CString Number(float v) {
  CString s;
  s.Format("%.0f", v);
  return s;
}

// Text that FromString rejects with a negative result comes back as it was written, so the drawing
// still shows what was entered.
CString Normalised(const char* text) {
  CGangJin g;
  g.m_nKind = 1;
  if (g.FromString(text) < 0) return CString(text);
  return g.ToString(1);
}

}  // namespace

// Gives the number for the bar at m_nDrawIndex without moving the index on; the drawers do that
// after each bar. Kinds count from 1, hence the - 1: with a start number of 5, the bar of kind 2
// gets 6. The result is -1 when numbering is off.
int CSingleQuadPlate::NextNumber() {
  // The bounds match the six slots that ResetSteelNum fills; an index outside them would read past
  // m_nSteelNo.
  if (!m_bNumberSteel || m_nDrawIndex < 0 || m_nDrawIndex >= 6) return -1;
  return m_nStartSteelNo + m_nSteelNo[m_nDrawIndex] - 1;
}

// The wider the beam, the shorter the leg, down to a floor of 100. With an offset of 50 a beam 150
// wide gives 300 - 100 = 200, and one 400 wide would give -50 and so gets 100.
float CSingleQuadPlate::Leg(float beamWidth) const { return std::max(100.0f, 300 - (beamWidth - m_fLegOffset)); }

// How far a support bar reaches into the panel past the beam's inner face: a quarter of the
// smaller clear length, rounded up to the length modulus. A clear length of 3500 gives 875, which
// a modulus of 50 turns into 900. DrawSGT and the top-bar drawers both call this, so registered
// and drawn lengths agree.
float CSingleQuadPlate::Projection() const {
  float m = 0;
  GetMinClearLength(m);
  m /= 4;
  ToTenModulus(m);
  return m;
}

// ---- outline -------------------------------------------------------------------

void CSingleQuadPlate::DrawJT(CPenSGT* pen, float a, float b, int, int withBeams) {
  if (!pen) return;
  pen->SetLayerEnv(999, 5, 999);
  DrawAxis(pen, a, b);
  DrawPendingSlabEdge(pen, a, b);
  if (withBeams) {
    pen->SetLayerEnv(3, 999, 999);
    DrawSupportBeam(pen, a, b);
  }
  pen->SetLayerEnv(1, 999, 999);
  DrawCornerColumn(pen, a, b);
  // Leaves the pen on the same layer setting that DrawSGT returns to after its plan bars.
  pen->SetLayerEnv(13, 999, 999);
}

void CSingleQuadPlate::DrawAxis(CPenSGT* pen, float a, float b) {
  const float AX = m_fAxisX, AY = m_fAxisY;
  pen->Draw_Line(13, a, b, a + AX, b, false);
  pen->Draw_Line(14, a + AX, b, a + AX, b + AY, false);
  pen->Draw_Line(14, a + AX, b + AY, a, b + AY, false);
  pen->Draw_Line(14, a, b + AY, a, b, false);
  // The dimension line lies 800 beyond the farthest of the two lower columns and the lower beam,
  // so it clears all three. With columns of 300 and a beam of 125 it sits 1100 below the axis. The
  // dimension on the left side is placed by the same rule.
  const float yd = b - (std::max({m_fFirstColumn[2], m_fSecondColumn[2], m_fDownBeamDown}) + 800);
  pen->Draw_AlignedDim(2, a, yd, a + AX, yd, a + AX / 2, yd - 300, "TC", nullptr);
  const float xd = a - (std::max({m_fFirstColumn[0], m_fFourthColumn[0], m_fLeftBeamLeft}) + 800);
  pen->Draw_AlignedDim(2, xd, b, xd, b + AY, xd - 300, b, "TC", nullptr);
}

void CSingleQuadPlate::DrawSupportBeam(CPenSGT* pen, float a, float b) {
  const float AX = m_fAxisX, AY = m_fAxisY;
  const bool L = m_nLeftConstrain != 2, R = m_nRightConstrain != 2, U = m_nUpConstrain != 2, D = m_nDownConstrain != 2;
  pen->SetJTState(1);
  // The beams are drawn in half the line width, and the caller's pen keeps it.
  pen->SetCurBiKuan(pen->GetCurBiKuan() / 2);
  // Draws one beam face in the style of its edge code. Code 0 has a line setting of its own; the
  // other codes share setting 6 and differ by line kind, where only the lower beam passes bottom
  // as true.
  auto line = [&](int code, bool bottom, float x1, float y1, float x2, float y2) {
    pen->SetCurColor("2");
    int kind;
    if (code == 0) {
      pen->SetCurDrawLineEnv(5);
      kind = 6;
    } else {
      // On the lower beam, codes other than 0 and 1 draw no face.
      if (bottom && code != 1) return;
      pen->SetCurDrawLineEnv(6);
      kind = bottom ? 5 : 7;
    }
    pen->Draw_Line(kind, x1, y1, x2, y2, false);
  };
  // Inner faces run between the neighbours' inner faces, outer faces between
  // their outer faces; a free neighbour ends the face at its axis.
  const float xiL = L ? a + m_fLeftBeamRight : a, xoL = L ? a - m_fLeftBeamLeft : a;
  // For example, with a = 0, a span of 6000, a left beam of 125 each way and a free right edge,
  // the inner faces of the upper and lower beams run from 125 to 6000 and their outer faces from
  // -125 to 6000.
  const float xiR = R ? a + AX - m_fRightBeamLeft : a + AX, xoR = R ? a + AX + m_fRightBeamRight : a + AX;
  const float yiD = D ? b + m_fDownBeamUp : b, yoD = D ? b - m_fDownBeamDown : b;
  const float yiU = U ? b + AY - m_fUpBeamDown : b + AY, yoU = U ? b + AY + m_fUpBeamUp : b + AY;
  if (D) {
    line(m_nDownConstrain, true, xiL, b + m_fDownBeamUp, xiR, b + m_fDownBeamUp);
    line(m_nDownConstrain, true, xoL, b - m_fDownBeamDown, xoR, b - m_fDownBeamDown);
  }
  if (U) {
    line(m_nUpConstrain, false, xiL, b + AY - m_fUpBeamDown, xiR, b + AY - m_fUpBeamDown);
    line(m_nUpConstrain, false, xoL, b + AY + m_fUpBeamUp, xoR, b + AY + m_fUpBeamUp);
  }
  if (L) {
    line(m_nLeftConstrain, false, a - m_fLeftBeamLeft, yoD, a - m_fLeftBeamLeft, yoU);
    line(m_nLeftConstrain, false, a + m_fLeftBeamRight, yiD, a + m_fLeftBeamRight, yiU);
  }
  if (R) {
    line(m_nRightConstrain, false, a + AX - m_fRightBeamLeft, yiD, a + AX - m_fRightBeamLeft, yiU);
    line(m_nRightConstrain, false, a + AX + m_fRightBeamRight, yoD, a + AX + m_fRightBeamRight, yoU);
  }
  // An edge of code 0 leaves setting 5 on the pen; this brings back 6 whichever edge was drawn
  // last.
  pen->SetCurDrawLineEnv(6);
  pen->SetJTState(0);
}

// The count argument is not used: five points are read from each array, so a caller must pass a
// rectangle with its first corner repeated at the end.
void CSingleQuadPlate::DrawHatch(CPenSGT* pen, const float* xs, const float* ys, int) {
  const std::vector<float> x(xs, xs + 5), y(ys, ys + 5), bulge(5, 0.0f);
  pen->Draw_Hatch(x, y, bulge, PatFile(), "SOLID", 0, 1500, false, false, 0);
}

// The section functions pass withBars as outlineOnly. A section laid into the plan is therefore
// hatched, while the detail with bars gets a bare outline that leaves the bars readable. Fewer
// than three points enclose no area and draw nothing.
void CSingleQuadPlate::DrawObliqueHatch(CPenSGT* pen, const float* xs, const float* ys, int n, bool outlineOnly) {
  if (n < 3) return;
  if (outlineOnly) {
    pen->Draw_PLine(6, n, xs, ys, nullptr, 0);
    return;
  }
  const std::vector<float> x(xs, xs + n), y(ys, ys + n), bulge(n, 0.0f);
  pen->Draw_Hatch(x, y, bulge, PatFile(), "ANSI31", 0, 1500, false, false, 0);
}

void CSingleQuadPlate::DrawCornerColumn(CPenSGT* pen, float a, float b) {
  const float* cols[4] = {m_fFirstColumn, m_fSecondColumn, m_fThirdColumn, m_fFourthColumn};
  // Corners run counter-clockwise from the lower left, in step with cols and m_bCornerExist. Each
  // column holds its extents from the axis crossing as left, right, down, up: {200, 300, 200, 300}
  // at a = 0 spans x from -200 to 300.
  const float cx[4] = {a, a + m_fAxisX, a + m_fAxisX, a}, cy[4] = {b, b, b + m_fAxisY, b + m_fAxisY};
  for (int k = 0; k < 4; ++k) {
    if (!m_bCornerExist[k]) continue;
    const float* c = cols[k];
    const float x0 = cx[k] - c[0], x1 = cx[k] + c[1], y0 = cy[k] - c[2], y1 = cy[k] + c[3];
    const float xs[5] = {x0, x1, x1, x0, x0}, ys[5] = {y0, y0, y1, y1, y0};
    DrawHatch(pen, xs, ys, 5);
    pen->Draw_PLine(6, 5, xs, ys, nullptr, 0);
  }
}

// Draws the slab edge on the free sides only; a supported side gets its lines from
// DrawSupportBeam. The edge lies flush with the farther of the two corner columns, and a short
// return at each end joins it to that corner's column face.
void CSingleQuadPlate::DrawPendingSlabEdge(CPenSGT* pen, float a, float b) {
  const float AX = m_fAxisX, AY = m_fAxisY;
  const float* C1 = m_fFirstColumn;
  const float* C2 = m_fSecondColumn;
  const float* C3 = m_fThirdColumn;
  const float* C4 = m_fFourthColumn;
  pen->SetJTState(1);
  pen->SetCurColor("4");
  if (m_nDownConstrain == 2) {
    // With column extents of 200 and 300 the edge lies 300 below the axis, the left return runs
    // from 200 to 300, and the right one has no length. Without columns both extents are 0 and the
    // edge falls on the axis.
    const float y = b - std::max(C1[2], C2[2]);
    pen->Draw_Line(6, a, y, a + AX, y, false);
    pen->Draw_Line(6, a, b - C1[2], a, y, false);
    pen->Draw_Line(6, a + AX, b - C2[2], a + AX, y, false);
  }
  if (m_nUpConstrain == 2) {
    const float y = b + AY + std::max(C3[3], C4[3]);
    pen->Draw_Line(6, a, y, a + AX, y, false);
    pen->Draw_Line(6, a, b + AY + C4[3], a, y, false);
    pen->Draw_Line(6, a + AX, b + AY + C3[3], a + AX, y, false);
  }
  if (m_nLeftConstrain == 2) {
    const float x = a - std::max(C1[0], C4[0]);
    pen->Draw_Line(6, x, b, x, b + AY, false);
    pen->Draw_Line(6, x, b, a - C1[0], b, false);
    pen->Draw_Line(6, x, b + AY, a - C4[0], b + AY, false);
  }
  if (m_nRightConstrain == 2) {
    const float x = a + AX + std::max(C2[1], C3[1]);
    pen->Draw_Line(6, x, b, x, b + AY, false);
    pen->Draw_Line(6, x, b, a + AX + C2[1], b, false);
    pen->Draw_Line(6, x, b + AY, a + AX + C3[1], b + AY, false);
  }
  pen->SetJTState(0);
}

// ---- reinforcement plan ------------------------------------------------------------

void CSingleQuadPlate::DrawSGT(CPenSGT* pen, float a, float b) {
  if (!pen) return;
  const float AX = m_fAxisX, AY = m_fAxisY;
  // Both gaps are paper sizes turned into drawing units. p is the distance a bar keeps from an
  // outer face, e the distance a bottom bar keeps from the centre line of its beam.
  const float p = pen->GetAbsLength(1.0f);
  const float e = pen->GetAbsLength(kBottomInsetPaper) / 2;
  pen->SetJTState(0);
  // Kept in a member because the top-bar drawers and the sections with bars read it later; it has
  // to be set before any of them runs.
  m_fHookLength = pen->GetAbsLength(kTopHookPaper);
  // Starting from an empty list keeps a second drawing of the panel from adding its bars behind
  // the old ones, which would break the link between list place and bar.
  m_SteelList.clear();
  const float P = Projection();
  const bool L = m_nLeftConstrain != 2, R = m_nRightConstrain != 2, U = m_nUpConstrain != 2, D = m_nDownConstrain != 2;
  const float* C1 = m_fFirstColumn;
  const float* C2 = m_fSecondColumn;
  const float* C3 = m_fThirdColumn;
  const float* C4 = m_fFourthColumn;
  // The position, 0 for top and 1 for bottom, takes part in SteelItem::IsSame, so a top and a
  // bottom bar of equal text and length still get separate numbers.
  auto add = [this](const char* text, float length, int position) {
    m_SteelList.push_back({text, std::fabs(length), position});
  };

  // The bar list holds the bars in the order they are drawn; each support
  // bar is registered with its own length, so unlike bars are numbered apart.
  if (L && !R) {
    // With one supported side, a single bar crosses the whole panel, from the beam's outer face to
    // the free edge, which lies at the farther of the two corner columns.
    add(m_szTopLeftSteel, (a + AX + std::max(C2[1], C3[1]) - p) - (a - m_fLeftBeamLeft + p), 0);
    m_bTwoSupportBarsX = false;
  } else if (!L && R) {
    add(m_szTopRightSteel, (a + AX + m_fRightBeamRight) - (a - std::max(C1[0], C4[0])), 0);
    m_bTwoSupportBarsX = false;
  } else if (L && R) {
    // With two supported sides, each beam gets its own short bar, from its outer face less p to P
    // past its inner face. A beam of 125 each way with P = 900 and p = 100 gives 1025 + 25 = 1050.
    add(m_szTopLeftSteel, (a + m_fLeftBeamRight + P) - (a - m_fLeftBeamLeft + p), 0);
    add(m_szTopRightSteel, (a + AX + m_fRightBeamRight - p) - (a + AX - m_fRightBeamLeft - P), 0);
    m_bTwoSupportBarsX = true;
  }
  if (U && !D) {
    add(m_szTopUpSteel, (b + AY + m_fUpBeamUp - p) - (b - std::max(C1[2], C2[2]) + p), 0);
    m_bTwoSupportBarsY = false;
  } else if (!U && D) {
    add(m_szTopDownSteel, (b + AY + std::max(C3[3], C4[3]) - p) - (b - m_fDownBeamDown + p), 0);
    m_bTwoSupportBarsY = false;
  } else if (U && D) {
    add(m_szTopUpSteel, (b + AY + m_fUpBeamUp - p) - (b + AY - m_fUpBeamDown - P), 0);
    add(m_szTopDownSteel, (b + m_fDownBeamUp + P) - (b - m_fDownBeamDown + p), 0);
    m_bTwoSupportBarsY = true;
  }

  int n = 0;
  GetFreeEdgeNum(n);
  // The cases come down to one rule: bottom bars along x need both the left and the right beam to
  // rest on. With one free edge that edge must then be the upper or the lower one; with two, both
  // of them. The y flag follows the same rule with the directions exchanged.
  m_bBottomBarX = n == 0 || (n == 1 && (!U || !D)) || (n == 2 && !U && !D);
  m_bBottomBarY = n == 0 || (n == 1 && (!L || !R)) || (n == 2 && !L && !R);
  // The bar runs between the two beam centre lines, e short at each end. An axis length of 6000
  // between beams of 125 each way, with e = 100, gives 5800.
  if (m_bBottomBarX)
    add(m_szBottomXSteel,
        (a + AX - m_fRightBeamLeft + (m_fRightBeamLeft + m_fRightBeamRight) / 2 - e) -
            (a + m_fLeftBeamRight - (m_fLeftBeamLeft + m_fLeftBeamRight) / 2 + e),
        1);
  if (m_bBottomBarY)
    add(m_szBottomYSteel,
        (b + AY - m_fUpBeamDown + (m_fUpBeamDown + m_fUpBeamUp) / 2 - e) -
            (b + m_fDownBeamUp - (m_fDownBeamUp + m_fDownBeamDown) / 2 + e),
        1);

  // Numbers go by place in the finished list, so all bars must be registered before this call. The
  // drawers must then draw exactly the registered bars in the registered order: one skipped or
  // added on one side only would shift the number of every bar after it.
  ResetSteelNum();
  m_nDrawIndex = 0;
  pen->SetLayerEnv(13, 999, 1);
  DrawUpHorizSteel(pen, a, b);
  DrawUpVerticalSteel(pen, a, b);
  pen->SetLayerEnv(13, 999, 0);
  DrawDownHorizSteel(pen, a, b);
  DrawDownVerticalSteel(pen, a, b);
  pen->SetLayerEnv(13, 999, 999);
  // The plan's own section goes first, without bars; it sets the direction flag that
  // DrawSectionSteel uses to place the detail.
  if (m_bDrawSection) {
    pen->AddXiangTu(3);
    DrawSectionHatchA(pen, a, b, false);
  }
  if (m_bDrawSectionSteel) {
    pen->AddXiangTu(3);
    DrawSectionSteel(pen, a, b);
  }
}

// Draws the top bars along x, with the same split as in DrawSGT: one bar across the panel for a
// single support, two short bars for two, none when both sides are free. The end points repeat the
// formulas of the bar list, so a change to either must be made in both.
void CSingleQuadPlate::DrawUpHorizSteel(CPenSGT* pen, float a, float b) {
  const float AX = m_fAxisX, AY = m_fAxisY;
  const float p = pen->GetAbsLength(1.0f), t = pen->GetTextHight(), h = m_fHookLength, P = Projection();
  const bool L = m_nLeftConstrain != 2, R = m_nRightConstrain != 2;
  const float* C1 = m_fFirstColumn;
  const float* C2 = m_fSecondColumn;
  const float* C3 = m_fThirdColumn;
  const float* C4 = m_fFourthColumn;
  if (L != R) {
    const float y = b + 2 * AY / 3;
    pen->BeginGroup();
    if (L) {
      const float x1 = a - m_fLeftBeamLeft + p, x2 = a + AX + std::max(C2[1], C3[1]) - p;
      TopBar(pen, x1, y, x2, y, h);
      // The hook is drawn at its fixed paper size, but the dimension beside it states the leg
      // worked out from the beam's full width.
      const float leg = Leg(m_fLeftBeamLeft + m_fLeftBeamRight);
      Draw_AlignDim(pen, x1 - 100, y - leg, x1 - 100, y, x1 - 200, y - leg / 2);
      DrawAlignSteelText(pen, x1, y, x2, y, NextNumber(), m_szTopLeftSteel);
    } else {
      // The bar lies over the right support: it carries that edge's text.
      const float x1 = a - std::max(C1[0], C4[0]), x2 = a + AX + m_fRightBeamRight;
      TopBar(pen, x1, y, x2, y, h);
      const float leg = Leg(m_fRightBeamLeft + m_fRightBeamRight);
      Draw_AlignDim(pen, x2 - p + 100, y, x2 - p + 100, y - leg, x2 - p + 200, y - leg / 2);
      DrawAlignSteelText(pen, x1, y, x2, y, NextNumber(), m_szTopRightSteel);
    }
    pen->EndGroup();
    ++m_nDrawIndex;
    return;
  }
  // L equals R from here on, so no left beam means no right beam either, and no top bar along x
  // was registered.
  if (!L) return;
  const float y = b + 2 * AY / 3 - 350, yd = y - (t + 100);
  // face is the beam's inner face and end the bar's end in the panel, so the dimension gives the
  // projection P and not the whole bar. On the right support end lies to the left of face, which
  // is why the points are put in order before they are dimensioned.
  auto support = [&](float x1, float x2, float face, float end, const char* text, float as, int side) {
    pen->BeginGroup();
    TopBar(pen, x1, y, x2, y, h);
    DrawAlignSteelText(pen, x1, y, x2, y, NextNumber(), text);
    if (m_nShowAs == 1) pen->Draw_Text(0, (x1 + x2) / 2, y - 10, 0, Number(as), "TC");
    // Draw_AlignDimEx returns at once in style 1, so the choice has to be made here for each style
    // to get its dimension.
    if (m_nDimStyle == 1)
      Draw_AlignDim(pen, std::min(face, end), yd, std::max(face, end), yd, (face + end) / 2, yd - 200);
    else
      Draw_AlignDimEx(pen, std::min(face, end), yd, std::max(face, end), yd, side);
    pen->EndGroup();
    ++m_nDrawIndex;
  };
  support(a - m_fLeftBeamLeft + p, a + m_fLeftBeamRight + P, a + m_fLeftBeamRight, a + m_fLeftBeamRight + P,
          m_szTopLeftSteel, m_fAsTopLeft, 1);
  support(a + AX - m_fRightBeamLeft - P, a + AX + m_fRightBeamRight - p, a + AX - m_fRightBeamLeft,
          a + AX - m_fRightBeamLeft - P, m_szTopRightSteel, m_fAsTopRight, 2);
}

// Counterpart of DrawUpHorizSteel for the bars along y. A single bar stands at a third of the x
// span, a pair at a quarter. TopBar gets the lower end first, which puts the hooks on the right.
void CSingleQuadPlate::DrawUpVerticalSteel(CPenSGT* pen, float a, float b) {
  const float AX = m_fAxisX, AY = m_fAxisY;
  const float p = pen->GetAbsLength(1.0f), t = pen->GetTextHight(), h = m_fHookLength, P = Projection();
  const bool U = m_nUpConstrain != 2, D = m_nDownConstrain != 2;
  const float* C1 = m_fFirstColumn;
  const float* C2 = m_fSecondColumn;
  const float* C3 = m_fThirdColumn;
  const float* C4 = m_fFourthColumn;
  if (U != D) {
    const float x = a + AX / 3;
    pen->BeginGroup();
    if (U) {
      const float y1 = b - std::max(C1[2], C2[2]) + p, y2 = b + AY + m_fUpBeamUp - p;
      TopBar(pen, x, y1, x, y2, h);
      const float leg = Leg(m_fUpBeamDown + m_fUpBeamUp);
      Draw_AlignDim(pen, x, y2 + 100, x + leg, y2 + 100, x + leg / 2, y2 + 200);
      DrawAlignSteelText(pen, x, y1, x, y2, NextNumber(), m_szTopUpSteel);
    } else {
      const float y1 = b - m_fDownBeamDown + p, y2 = b + AY + std::max(C3[3], C4[3]) - p;
      TopBar(pen, x, y1, x, y2, h);
      const float leg = std::max(100.0f, 300 - (m_fDownBeamDown + m_fDownBeamUp) + p);
      Draw_AlignDim(pen, x + leg, y1 - 100, x, y1 - 100, x + leg / 2, y1 - 200);
      DrawAlignSteelText(pen, x, y1, x, y2, NextNumber(), m_szTopDownSteel);
    }
    pen->EndGroup();
    ++m_nDrawIndex;
    return;
  }
  if (!U) return;
  const float x = a + AX / 4, xd = x + t + 100;
  auto support = [&](float y1, float y2, float face, float end, const char* text, float as, int side) {
    pen->BeginGroup();
    TopBar(pen, x, y1, x, y2, h);
    DrawAlignSteelText(pen, x, y1, x, y2, NextNumber(), text);
    if (m_nShowAs == 1) pen->Draw_Text(0, x, (y1 + y2) / 2 - 100, 90, Number(as), "TC");
    if (m_nDimStyle == 1)
      Draw_AlignDim(pen, xd, std::min(face, end), xd, std::max(face, end), xd + 200, (face + end) / 2);
    else
      Draw_AlignDimEx(pen, xd, std::min(face, end), xd, std::max(face, end), side);
    pen->EndGroup();
    ++m_nDrawIndex;
  };
  // The upper bar comes before the lower one because DrawSGT registers them in that order.
  support(b + AY - m_fUpBeamDown - P, b + AY + m_fUpBeamUp - p, b + AY - m_fUpBeamDown, b + AY - m_fUpBeamDown - P,
          m_szTopUpSteel, m_fAsTopUp, 4);
  support(b - m_fDownBeamDown + p, b + m_fDownBeamUp + P, b + m_fDownBeamUp, b + m_fDownBeamUp + P, m_szTopDownSteel,
          m_fAsTopDown, 3);
}

void CSingleQuadPlate::DrawDownHorizSteel(CPenSGT* pen, float a, float b) {
  // Leaves the index alone, since DrawSGT did not register this bar either.
  if (!m_bBottomBarX) return;
  const float AX = m_fAxisX, AY = m_fAxisY;
  const float e = pen->GetAbsLength(kBottomInsetPaper) / 2, t = pen->GetTextHight();
  const float x1 = a + m_fLeftBeamRight - (m_fLeftBeamLeft + m_fLeftBeamRight) / 2 + e;
  const float x2 = a + AX - m_fRightBeamLeft + (m_fRightBeamLeft + m_fRightBeamRight) / 2 - e;
  // Keeps the bar t + 1000 below the line of the top bars, or 300 above the axis when the panel is
  // too low for that. With t = 300, a y span of 4500 gives 3000 - 1300 = 1700, while a span of
  // 1800 gives 1200, which is less than 1300, and so 300.
  const float y = 2 * AY / 3 < t + 1000 ? b + 300 : b + 2 * AY / 3 - (t + 1000);
  pen->BeginGroup();
  BottomBar(pen, GetGradeFromString(m_szBottomXSteel, 1), x1, y, x2, y);
  DrawAlignSteelText(pen, x1, y, x2, y, NextNumber(), m_szBottomXSteel);
  if (m_nShowAs == 1) pen->Draw_Text(0, (x1 + x2) / 2, y - 10, 0, Number(m_fAsBottomX), "TC");
  pen->EndGroup();
  ++m_nDrawIndex;
}

void CSingleQuadPlate::DrawDownVerticalSteel(CPenSGT* pen, float a, float b) {
  if (!m_bBottomBarY) return;
  const float AX = m_fAxisX, AY = m_fAxisY;
  const float e = pen->GetAbsLength(kBottomInsetPaper) / 2, t = pen->GetTextHight();
  const float y1 = b + m_fDownBeamUp - (m_fDownBeamUp + m_fDownBeamDown) / 2 + e;
  const float y2 = b + AY - m_fUpBeamDown + (m_fUpBeamDown + m_fUpBeamUp) / 2 - e;
  // Stays to the right of a single top bar at a third of the span: for a span of 6000 and t = 300
  // it lies at 2000 + 600 = 2600 from the axis.
  const float x = a + AX / 3 + 200 + t + 100;
  pen->BeginGroup();
  BottomBar(pen, GetGradeFromString(m_szBottomYSteel, 1), x, y1, x, y2);
  // This is the last bar of the plan, so the index is not moved on after it; DrawSGT sets it back
  // to 0 for the next drawing.
  DrawAlignSteelText(pen, x, y1, x, y2, NextNumber(), m_szBottomYSteel);
  if (m_nShowAs == 1) pen->Draw_Text(0, x, (y1 + y2) / 2 - 10, 90, Number(m_fAsBottomY), "TC");
  pen->EndGroup();
}

void CSingleQuadPlate::DrawAlignSteelText(CPenSGT* pen, float x1, float y1, float x2, float y2, int number,
                                          const char* text) {
  pen->SetJTState(0);
  std::string s = text ? text : "";
  // Text of blanks only is erased completely here and then takes the path of an empty one.
  s.erase(0, s.find_first_not_of(' '));
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
  if (!s.empty()) s = Normalised(s.c_str()).GetString();
  // Putting the left end first keeps the direction within a quarter turn of horizontal, so the
  // text does not stand on its head.
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // Only the degrees are squared to a vertical; the bar text keeps the bar's
  // own direction in radians.
  const float theta = std::atan2(y2 - y1, x2 - x1);
  float deg = theta * 180 / kPi;
  // Ends with equal x are not swapped above, so a bar given from top to bottom would yield -90;
  // setting 90 makes both directions read upwards.
  if (std::fabs(x1 - x2) < 0.1f) deg = 90;
  const float mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  // Preset to the bar's middle, because GetOffsetPoint leaves its outputs alone when neither of
  // its tests on a slanted line holds.
  float ox = mx, oy = my;
  // A bar without text is still marked, with dashes 60 off its middle, and gets no number.
  if (s.empty()) {
    GetOffsetPoint(x1, y1, x2, y2, mx, my, -60, ox, oy);
    pen->Draw_Text(0, ox, oy, deg, "---", "MC");
    return;
  }
  // The negative distance puts the point above a horizontal bar and to the left of a vertical one;
  // the next two lines move it 300 back along the bar. A bar from (0, 0) to (6000, 0) has its text
  // at (2700, 20).
  GetOffsetPoint(x1, y1, x2, y2, mx, my, -20, ox, oy);
  ox -= 300 * std::cos(theta);
  oy -= 300 * std::sin(theta);
  pen->Draw_SlabSteelDim(ox, oy, theta, s.c_str(), number);
}

void CSingleQuadPlate::Draw_AlignDim(CPenSGT* pen, float x1, float y1, float x2, float y2, float tx, float ty) {
  float len = std::hypot(x2 - x1, y2 - y1);
  const float q = len / 10, n = std::trunc(q);
  // Rounds up to full tens: 1234 becomes 1240 and 1230 stays. The small tolerance keeps a float
  // remainder from lifting a length that is already even.
  len = q - n > 0.00001f ? 10 * (n + 1) : 10 * n;
  const CString text = Number(len);
  // Style 1 hands over no text of its own, so the rounded figure appears only in the other styles.
  if (m_nDimStyle == 1) {
    pen->Draw_AlignedDim(2, x1, y1, x2, y2, tx, ty, "TC", nullptr);
    return;
  }
  pen->SetJTState(1);
  // Outside style 1 only upright and level dimensions get a figure; a slanted one writes nothing.
  if (std::fabs(x1 - x2) < 1)
    pen->Draw_Text(kDimText, tx - 200, ty + 200, 90, text, "MC");
  else if (std::fabs(y1 - y2) < 1)
    pen->Draw_Text(kDimText, tx, ty + 300, 0, text, "MC");
  pen->SetJTState(0);
}

// Writes the projection as a bare figure along the bar. The side tells which support the bar
// belongs to: 1 left, 2 right, 3 lower, 4 upper. The text is anchored 50 from the bar's end in the
// panel and runs back towards the beam. Other sides draw nothing.
void CSingleQuadPlate::Draw_AlignDimEx(CPenSGT* pen, float x1, float y1, float x2, float y2, int side) {
  if (m_nDimStyle == 1) return;
  if (side < 1 || side > 4) return;
  const CString text = Number(std::hypot(x2 - x1, y2 - y1));
  // Colour and layer are changed just for this figure; each way out after this point must pass
  // Pop_ENV, or the caller's pen keeps them.
  pen->Push_ENV();
  pen->SetJTState(1);
  pen->SetCurColor("7");
  pen->SetCurLayer_Check(kDimLayer);
  const float g = pen->GetTextHight() + 50;
  switch (side) {
    case 1: pen->Draw_Text(kDimText, std::max(x1, x2) - 50, y1 + g, 0, text, "TR"); break;
    case 2: pen->Draw_Text(kDimText, std::min(x1, x2) + 50, y1 + g, 0, text, "TL"); break;
    case 3: pen->Draw_Text(kDimText, x1 - g, std::max(y1, y2) - 50, 90, text, "TR"); break;
    default: pen->Draw_Text(kDimText, x1 - g, std::min(y1, y2) + 50, 90, text, "TL"); break;
  }
  pen->Pop_ENV();
  pen->SetJTState(0);
}

// ---- sections ------------------------------------------------------------------------

void CSingleQuadPlate::DrawSectionHatchA(CPenSGT* pen, float a, float b, bool withBars) {
  int n = 0;
  GetFreeEdgeNum(n);
  const bool L = m_nLeftConstrain != 2, R = m_nRightConstrain != 2, U = m_nUpConstrain != 2, D = m_nDownConstrain != 2;
  const bool along = m_fAxisX > m_fAxisY;  // the longer span is cut across
  // A section whose two end edges are both free has no outline to draw, so with a single support
  // left it must run through that support.
  if (n == 3) {
    (L || R) ? DrawSectionHatchX(pen, a, b, withBars) : DrawSectionHatchY(pen, a, b, withBars);
  } else if (n == 2) {
    // Two free edges that meet leave one beam in each direction, so either section would work and
    // the spans decide. Two that face each other leave only the direction between the remaining
    // beams.
    if (isVicinageFree())
      along ? DrawSectionHatchY(pen, a, b, withBars) : DrawSectionHatchX(pen, a, b, withBars);
    else
      (!L && !R) ? DrawSectionHatchY(pen, a, b, withBars) : DrawSectionHatchX(pen, a, b, withBars);
  } else if (n == 1) {
    if (L && R) DrawSectionHatchX(pen, a, b, withBars);
    if (U && D) DrawSectionHatchY(pen, a, b, false);
  } else {
    along ? DrawSectionHatchY(pen, a, b, withBars) : DrawSectionHatchX(pen, a, b, withBars);
  }
}

// Direction 0 gives the x section and 1 the y section; other values draw nothing. Bars are left
// out, so this can run without the hook length set by DrawSGT.
void CSingleQuadPlate::DrawSectionHatch(CPenSGT* pen, int direction, float a, float b) {
  if (direction == 0) DrawSectionHatchX(pen, a, b, false);
  else if (direction == 1) DrawSectionHatchY(pen, a, b, false);
}

void CSingleQuadPlate::DrawSectionSteel(CPenSGT* pen, float, float) {
  const CFRect r = pen->GetFRect();
  // At this point the flag still describes the section drawn before this one. The call below sets
  // it anew.
  if (m_bSectionAlongY == 0)
    DrawSectionHatchA(pen, 0, r.top - m_fAxisY / 2, true);
  else
    DrawSectionHatchA(pen, m_fAxisX / 2 + 2000, 0, true);
}

namespace {

// The bars of a section whose outline lies like an x section: top face from
// (x0, yt) to (x1, yt) with the slab below it: call-outs of the
// distribution bars and the bar dots.
struct SectionBars {
  CPenSGT* pen;
  CString dist;
  void Callout(float x, float y, float p1, float p2, float p3, float angle, const char* key, int mark) const {
    pen->Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, dist, key, mark, 0, "");
  }
  void Dots(float xm, float y, bool withRow) const {
    const float sp[2] = {300, 300};
    pen->Draw_DotSteel(xm, y, 0, 2, sp);
    if (withRow) pen->Draw_LeaderSteelDim(xm, y, 0, 300, 1000, 0, 2, sp, dist, "TC", 3, 1, 0, "");
  }
};

}  // namespace

void CSingleQuadPlate::DrawSectionHatchX(CPenSGT* pen, float a, float b, bool withBars) {
  // Set before any return, so the direction is recorded even when both end edges are free and no
  // outline follows.
  m_bSectionAlongY = 0;
  const float AX = m_fAxisX, AY = m_fAxisY, T = m_fThickness, H1 = m_fBeamHeight[0], H2 = m_fBeamHeight[1];
  const float LL = m_fLeftBeamLeft, LR = m_fLeftBeamRight, RL = m_fRightBeamLeft, RR = m_fRightBeamRight;
  const bool L = m_nLeftConstrain != 2, R = m_nRightConstrain != 2, U = m_nUpConstrain != 2, D = m_nDownConstrain != 2;
  const float* C1 = m_fFirstColumn;
  const float* C2 = m_fSecondColumn;
  const float* C3 = m_fThirdColumn;
  const float* C4 = m_fFourthColumn;
  const float p = pen->GetAbsLength(1.0f);
  float M = 0;
  GetMinClearLength(M);
  if (withBars)
    pen->Draw_SectionLine(a - std::max(C1[0], C4[0]) - 100, b + AY / 2, a + AX + std::max(C2[1], C3[1]) + 100,
                          b + AY / 2, "1", false, true);
  if (!L && !R) return;
  // TransferSteelStr rewrites its text in place, so the constant is first copied into a writable
  // buffer.
  char distText[50];
  std::snprintf(distText, sizeof distText, "%s", kDistribution);
  TransferSteelStr(distText, sizeof distText);
  SectionBars sb{pen, CString(distText)};
  const float xe = a + AX + std::max(C2[1], C3[1]), xs = a - std::max(C1[0], C4[0]);
  if (L && !R) {
    const float yt = b + AY / 2 + T / 2;
    // The outline runs clockwise from the upper left and repeats its first point to close: six
    // corners and seven points with one beam, eight corners and nine points with two. The count
    // passed on must match the arrays.
    const float X[7] = {a - LL, xe, xe, a + LR, a + LR, a - LL, a - LL};
    const float Y[7] = {yt, yt, yt - T, yt - T, yt - T - H1, yt - T - H1, yt};
    DrawObliqueHatch(pen, X, Y, 7, withBars);
    if (!withBars) return;
    const float xm = (a - LL + xe) / 2;
    TopBar(pen, a - LL + p, yt - p, xe - p, yt - p, m_fHookLength);
    sb.Callout(xm + 100, yt - p, 0, -800, -1000, 180, "TR", -1);
    sb.Dots(xm, yt - p - 20, false);
    pen->Draw_DrawingName(xm, yt - p - H1 - 1000, "1-1", true, 82);
    pen->Draw_AlignedDim(2, xe + 200, yt, xe + 200, yt - T, xe + 400, yt - T / 2, "TC", nullptr);
  } else if (!L && R) {
    const float yt = b + AY / 2;
    const float X[7] = {xs, a + AX + RR, a + AX + RR, a + AX - RL, a + AX - RL, xs, xs};
    const float Y[7] = {yt, yt, yt - H2, yt - H2, yt - T, yt - T, yt};
    DrawObliqueHatch(pen, X, Y, 7, withBars);
    if (!withBars) return;
    const float xm = (xs + a + AX + RR) / 2;
    pen->Draw_AlignedDim(2, xs - 200, yt, xs - 200, yt - T, xs - 400, yt - T / 2, "TC", nullptr);
    TopBar(pen, xs + p, yt - p, a + AX + RR - p, yt - p, m_fHookLength);
    sb.Dots(xm, yt - p - 20, false);
    pen->Draw_DrawingName(xm, yt - p - H2 - 1000, "1-1", true, 82);
    sb.Callout(xm + 100, yt - p, 0, -800, -1000, 180, "TR", -1);
  } else {
    const float yt = b + AY / 2 + T / 2;
    const float X[9] = {a - LL, a + AX + RR, a + AX + RR, a + AX - RL, a + AX - RL, a + LR, a + LR, a - LL, a - LL};
    const float Y[9] = {yt, yt, yt - H2, yt - H2, yt - T, yt - T, yt - H1, yt - H1, yt};
    DrawObliqueHatch(pen, X, Y, 9, withBars);
    if (!withBars) return;
    const float xm = (a - LL + a + AX + RR) / 2;
    TopBar(pen, a - LL + p, yt - p, a + LR + M / 4, yt - p, m_fHookLength);
    // The right bar is passed with its inner end first. Running from left to right keeps TopBar's
    // hooks pointing down; with the ends exchanged they would stick out above the slab.
    const float rx1 = a + AX + RR - p, rx2 = a + AX - RL - M / 4;
    TopBar(pen, rx2, yt - p, rx1, yt - p, m_fHookLength);
    sb.Callout((rx1 + rx2) / 2 + 100, yt - p, 0, 300, 1000, 0, "TC", 1);
    // Half the difference of the two widths finds the beam's centre line: widths of 100 and 150
    // put it 25 inside the axis.
    const float bx1 = a + (LR - LL) / 2, bx2 = a + AX + (RR - RL) / 2;
    BottomBar(pen, 1, bx1, yt - T + p, bx2, yt - T + p);
    sb.Callout((bx1 + bx2) / 2 - 300, yt - T + p, 0, -500, 1000, 0, "TC", 2);
    if (U && D) sb.Dots(xm, yt - 20 - p, true);
    pen->Draw_DrawingName(xm, yt - H2 - 1000, "1-1", true, 82);
  }
}

// Builds the y section standing upright in the plan, with the top face on the line x = xt and the
// slab depth growing to the right. Without bars it is hatched right there. With bars it is turned
// and moved below the plan, so that the bar code can work as in an x section.
void CSingleQuadPlate::DrawSectionHatchY(CPenSGT* pen, float a, float b, bool withBars) {
  m_bSectionAlongY = 90;
  const float AX = m_fAxisX, AY = m_fAxisY, T = m_fThickness, H1 = m_fBeamHeight[0], H2 = m_fBeamHeight[1];
  const float H3 = m_fBeamHeight[2], H4 = m_fBeamHeight[3];
  const float DU = m_fDownBeamUp, DD = m_fDownBeamDown, UD = m_fUpBeamDown, UU = m_fUpBeamUp;
  const bool L = m_nLeftConstrain != 2, R = m_nRightConstrain != 2, U = m_nUpConstrain != 2, D = m_nDownConstrain != 2;
  const float* C1 = m_fFirstColumn;
  const float* C2 = m_fSecondColumn;
  const float* C3 = m_fThirdColumn;
  const float* C4 = m_fFourthColumn;
  const float p = pen->GetAbsLength(1.0f);
  float M = 0;
  GetMinClearLength(M);
  const float xt = a + AX / 2;
  if (withBars)
    pen->Draw_SectionLine(xt, b - std::max(C1[2], C2[2]) - 100, xt, b + AY + std::max(C3[3], C4[3]) + 100, "1",
                          false, true);
  if (!U && !D) return;
  const float ye = b + AY + std::max(C3[3], C4[3]), ys = b - std::max(C1[2], C2[2]);
  std::vector<float> X, Y;
  float w0 = 0, w1 = 0;  // beam widths at the first and second end of the turned outline
  if (D && !U) {
    X = {xt, xt, xt + T, xt + T, xt + H3, xt + H3, xt};
    Y = {b - DD, ye, ye, b + DU, b + DU, b - DD, b - DD};
    w0 = DD + DU;
  } else if (!D && U) {
    X = {xt, xt, xt + H4, xt + H4, xt + T, xt + T, xt};
    Y = {ys, b + AY + UU, b + AY + UU, b + AY - UD, b + AY - UD, ys, ys};
    w1 = UU + UD;
  } else {
    X = {xt, xt, xt + H4, xt + H4, xt + T, xt + T, xt + H3, xt + H3, xt};
    Y = {b - DD, b + AY + UU, b + AY + UU, b + AY - UD, b + AY - UD, b + DU, b + DU, b - DD, b - DD};
    w0 = DD + DU;
    w1 = UU + UD;
  }
  const int n = static_cast<int>(X.size());
  if (!withBars) {
    DrawObliqueHatch(pen, X.data(), Y.data(), n, false);
    return;
  }
  // Turned to lie like an x section, below the plan. Its place is fixed
  // under the plan's middle: the origin it is given depends on which section
  // the plan drew before, and the section beside the plan must not.
  ShiftAndRotateCoor(xt, (Y[0] + Y[1]) / 2, X.data(), Y.data(), n);
  // The turn leaves the middle of the top face at the origin, so this shift alone fixes the place:
  // for an x span of 6000 the top face is centred on x = 3000 at y = -2500.
  shift_points(n, X.data(), Y.data(), AX / 2, -2500);
  DrawObliqueHatch(pen, X.data(), Y.data(), n, true);
  char distText[50];
  std::snprintf(distText, sizeof distText, "%s", kDistribution);
  TransferSteelStr(distText, sizeof distText);
  SectionBars sb{pen, CString(distText)};
  // The first two outline points are the ends of the top face. The code below counts on the turn
  // having put the first one at the left and the slab under yt; a changed point order in X and Y
  // would break that.
  const float x0 = X[0], x1 = X[1], yt = Y[0], xm = (x0 + x1) / 2;
  if (U != D) {
    TopBar(pen, x0 + p, yt - p, x1 - p, yt - p, m_fHookLength);
    sb.Callout((x0 + x1) / 3 + 100, yt, 0, -700, 1000, 0, "TC", 2);
    if (L && R) sb.Dots(xm, yt - 20 - p, true);
    pen->Draw_DrawingName(xm, yt - 1000 - H1 - p, "1-1", true, 82);
  } else {
    // x0 is the beam's outer face, so adding its full width w0 gives the inner face, from which
    // the bar goes on by a quarter of the clear length. With w0 = 250 and M = 3600 the bar ends
    // 1150 from x0.
    TopBar(pen, x0 + p, yt - p, x0 + w0 + M / 4, yt - p, m_fHookLength);
    const float rx1 = x1 - p, rx2 = x1 - w1 - M / 4;
    TopBar(pen, rx2, yt - p, rx1, yt - p, m_fHookLength);
    sb.Callout((rx1 + rx2) / 2 + 100, yt - p, 0, 300, 1000, 0, "TC", 1);
    const float bx1 = x0 + w0 / 2, bx2 = x1 - w1 / 2;
    BottomBar(pen, 1, bx1, yt - T + p, bx2, yt - T + p);
    sb.Callout((bx1 + bx2) / 2 - 300, yt - T + p, 0, -500, 1000, 0, "TC", 2);
    if (L && R) sb.Dots(xm, yt - 20 - p, true);
    pen->Draw_DrawingName(xm, yt - H2 - 1000, "1-1", true, 82);
  }
}
