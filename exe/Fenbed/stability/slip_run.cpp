// The stability run of one stage item: the search by the item's target, its
// drawing (factor labels, local minima, the critical circle, the factor
// curve of a given centre), and the report section of the most dangerous
// circle. Also the search range on the item's calculation sketch.
//
// A centre search that was cancelled or found no usable circle is reported as
// such: its start values (the default circle, 10001) are not a result. A given
// circle, or a given centre's largest radius when none of its radii slides, is
// the engineer's own and is reported with what it gives.
#include "drawkit3d/textfile.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/parallel.h"
#include "items/SimpleDamData.h"
#include "items/WideningData.h"
#include "stability/SlipCircle.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

constexpr float kRadToDeg = 57.29578f;

const char* const kCancelledText = "   稳定计算已被中止，未完成滑动面搜索，不输出安全系数\n";
// A best centre on the edge of the centres searched: a better circle may lie beyond.
const char* const kGivenEdgeText =
    "注意：最危险滑动面的圆心位于圆心搜索范围的边界上，更危险的滑动面可能在此范围之外，请扩大搜索范围后重新计算 !";
const char* const kAutoEdgeText =
    "注意：最危险滑动面的圆心位于自动搜索所能达到的范围的边界上，更危险的滑动面可能在此范围之外，请给定圆心搜索范围后重新计算 !";
const char* const kNoCircleText = "   未找到有效的滑动圆弧（试算圆弧均无下滑力或均被排除），不输出安全系数\n";

void WriteCircleLines(FILE* fp, CSoftSoilData* item, CSlipCircleCalc& D, float xc, float yc, float R, float K) {
  fprintf_stored(fp, "%s", "\n");
  if (item->m_nStabTarget != 2) fprintf_stored(fp, "%s", "   最不利滑动面:\n");
  if (item->IsWidening())
    fprintf_stored(fp, "%s", D.m_nSlideDir == 0 ? "      滑动方向： 从右向左滑动\n" : "      滑动方向： 从左向右滑动\n");
  fprintf_stored(fp, "      滑动圆心           = (%.6f,%.6f)(m)\n", xc, yc);
  fprintf_stored(fp, "      滑动半径           = %.6f(m)\n", R);
  if (D.m_fTotalSliding + 10000000.0f < 0.00001f && std::fabs(K - 10002.0f) < 0.00001f) {
    fprintf_stored(fp, "%s", "      滑动圆弧滑过管桩处理区域\n");
    fprintf_stored(fp, "%s", "      不作稳定性验算，不输出安全系数\n");
    return;
  }
  fprintf_stored(fp, "      滑动安全系数       = %.3f\n", K);
  fprintf_stored(fp, "      总的下滑力         = %.3f(kN)\n", D.m_fTotalSliding);
  fprintf_stored(fp, "      总的抗滑力         = %.3f(kN)\n", D.m_fTotalResisting);
  fprintf_stored(fp, "      土体部分下滑力     = %.3f(kN)\n", D.m_fSoilSliding);
  fprintf_stored(fp, "      土体部分抗滑力     = %.3f(kN)\n", D.m_fSoilResisting);
  if (item->HasRoadGeogrid()) {
    float sum = 0;
    const int n = std::clamp(item->m_nGeogridCount, 0, std::min(D.m_nReinf, kMaxReinf));
    for (int i = 0; i < n; i++) sum += D.m_afReinfForce[i];
    fprintf_stored(fp, "      筋带的抗滑力       = %.3f(kN)\n", sum);
  } else {
    fprintf_stored(fp, "      筋带的抗滑力       = %.3f(kN)\n", D.m_fReinfResisting);
    fprintf_stored(fp, "      地震作用下滑力     = %.3f(kN)\n", D.m_fSeismicSliding);
  }
  if (std::fabs(D.m_fOutWaterSliding) > 0.00001f)
    fprintf_stored(fp, "      坡外静水作用下滑力 = %.3f(kN)\n", D.m_fOutWaterSliding);
}

}  // namespace

int ReportCriticalSlipSurface(CSoftSoilData* item, CSoftSoilData* sourceItem, float time, CBase_SGT* canvas,
                              FILE* report, float& xc, float& yc, float& R, float& K) {
  xc = yc = R = K = 0;
  if (!item) return 0;
  const int savedMethod = item->m_nStabMethod;
  if (item->HasRoadGeogrid()) item->m_nStabMethod = 2;
  // The search runs on the widened section unless the item is seen old-only;
  // a widening item handed over with its own outline selector (the old
  // embankment) would have its slices stand on the old embankment under a
  // widened surface line, so that circles through the new part weigh less
  // than nothing. Its slices see the new embankment on the old one, as in
  // the stage runs.
  auto* widening = item->IsWidening() ? dynamic_cast<CWideningData*>(item) : nullptr;
  const int savedOutline = widening ? widening->m_nOutlineMode : 0;
  if (widening && !widening->m_bOldOnly && widening->m_nOutlineMode == 0) widening->m_nOutlineMode = 1;
  if (item->m_bEps) {
    item->BuildEpsStack();
    item->TrimEpsStack(item->m_fEmbHeight);
    item->m_bRebuildLoads = 0;
  }

  int state = kSlipSearchFound;
  const char* edgeNote = nullptr;
  {
    CSlipCircleCalc A(item);
    A.m_pCanvas = canvas;
    A.m_fTime = time;
    A.m_pSourceItem = sourceItem;
    A.SelectIterationMode();
    A.m_nSearchThreads = SearchThreads();
    float x = 0, y = 0, r = 0, k = 0;
    const int target = item->m_nStabTarget;
    if (target == 0 || target == 1) {
      if (target == 0) {
        k = A.SearchRectangles(x, y, r);
        if (A.m_nBestOnEdge) edgeNote = kAutoEdgeText;
      } else {
        int dirX = 0, dirY = 0;
        k = A.SearchOneRectangle(item->m_fMinX, item->m_fMinY, item->m_fMaxX, item->m_fMaxY, x, y, r, dirX, dirY);
        if (dirX != 0 || dirY != 0) edgeNote = kGivenEdgeText;
      }
      state = A.m_nSearchState;
      A.MarkMinimumLabels();
      if (state == kSlipSearchFound && item->m_nStabOption1 > 0) {
        float x2 = x, y2 = y, r2 = r;
        const float k2 = A.RefineCentre(x2, y2, r2, item->m_nStabOption1);
        if (A.m_nSearchState == kSlipSearchFound) {
          x = x2, y = y2, r = r2, k = k2;
        } else if (A.m_nSearchState == kSlipSearchCancelled) {
          state = kSlipSearchCancelled;
        }
      }
    } else if (target == 2) {
      x = item->m_fCentreX, y = item->m_fCentreY, r = item->m_fRadius;
      k = A.CircleFactor(x, y, r);
    } else {
      x = item->m_fCentreX, y = item->m_fCentreY;
      int flag = 0;
      k = A.SearchRadius(x, y, item->m_fMinRadius, item->m_fMaxRadius, r, flag);
    }

    if (canvas) {
      A.ColourFactorLabels();
      item->DrawSketch(canvas);
      // A search without a result has no circle to show.
      if (state == kSlipSearchFound) {
        A.DrawCircle(0, 0, x, y, r, 1);
        A.ReinforcementResistance(x, y, r, 1, 0, 0);
      }
      if (target == 3 && A.m_nTrials > 0) {
        const int n = std::min(A.m_nTrials, kMaxTrials);
        const float* rs = A.m_afTrialR + (kMaxTrials - n);
        const float* ks = A.m_afTrialK + (kMaxTrials - n);
        float kmin = ks[0], kmax = ks[0];
        for (int i = 1; i < n; i++) {
          kmin = std::min(kmin, ks[i]);
          kmax = std::max(kmax, ks[i]);
        }
        const float widen = (kmax - kmin) * 0.1f;
        const float width = 1200 * item->m_fTopWidth, height = width * 2 / 3;
        canvas->Push_ENV();
        canvas->SetCurColor("7");
        canvas->Draw_Curve(-1.2f * width, 1200 * item->m_fEmbHeight, n, rs, ks, rs[0], rs[n - 1], kmin - widen,
                           kmax + widen, width, height, 10, 10, "半径", "安全系数", 1, 1, 0);
        canvas->Pop_ENV();
      }
    }
    if (state == kSlipSearchFound) {
      xc = x, yc = y, R = r, K = k;
    }
  }

  if (state != kSlipSearchFound) {
    const char* text = state == kSlipSearchCancelled ? kCancelledText : kNoCircleText;
    tell_error(0, text);
    if (report) {
      fprintf_stored(report, "%s", "\n");
      fprintf_stored(report, "%s", text);
    }
  } else if (report) {
    CSlipCircleCalc D(item);
    D.m_fTime = time;
    D.m_pSourceItem = sourceItem;
    D.m_pReport = report;
    K = D.CircleFactor(xc, yc, R);
    WriteCircleLines(report, item, D, xc, yc, R, K);
  }

  if (state == kSlipSearchFound && edgeNote) {
    tell_error(0, edgeNote);
    if (report) fprintf_stored(report, "\n   %s\n", edgeNote);
  }

  item->m_nStabMethod = savedMethod;
  item->m_bRebuildLoads = 1;
  if (widening) widening->m_nOutlineMode = savedOutline;
  return state == kSlipSearchFound ? 1 : 0;
}

int DrawStabilitySketch(CSoftSoilData* item, CBase_SGT* canvas, float dx, float dy, int sketchArg) {
  if (!item || !canvas) return 1;
  // The dam dialogs ask for the water lines even where the item works without
  // water, so that the engineer sees where the levels he enters lie.
  if (auto* dam = dynamic_cast<CSimpleDamData*>(item)) {
    dam->DrawSketch(canvas, sketchArg);
  } else {
    item->DrawSketch(canvas);
  }
  if (!(item->IsWidening() && item->m_nOutlineMode == 0)) DrawSlipSearchRange(item, canvas, dx, dy);
  return 1;
}

int DrawSlipSearchRange(CSoftSoilData* item, CBase_SGT* canvas, float dx, float dy) {
  if (!item || !canvas) return 1;
  CSlipCircleCalc C(item);
  C.m_pCanvas = canvas;
  canvas->Push_ENV();
  canvas->SetCurColor("6");
  const auto X = [&](float x) { return dx + 1000 * x; };
  const auto Y = [&](float y) { return dy + 1000 * y; };
  switch (item->m_nStabTarget) {
    case 1:
      canvas->MoveTo(X(item->m_fMinX), Y(item->m_fMinY));
      canvas->LineTo(X(item->m_fMaxX), Y(item->m_fMinY));
      canvas->LineTo(X(item->m_fMaxX), Y(item->m_fMaxY));
      canvas->LineTo(X(item->m_fMinX), Y(item->m_fMaxY));
      canvas->LineTo(X(item->m_fMinX), Y(item->m_fMinY));
      C.ReinforcementResistance(-10000, 10000, 0.1f, 1, dx, dy);
      break;
    case 2:
      C.DrawCircle(dx, dy, item->m_fCentreX, item->m_fCentreY, item->m_fRadius, 1);
      C.ReinforcementResistance(item->m_fCentreX, item->m_fCentreY, item->m_fRadius, 1, dx, dy);
      break;
    case 3: {
      C.DrawCircle(dx, dy, item->m_fCentreX, item->m_fCentreY, item->m_fMinRadius, 1);
      C.DrawCircle(dx, dy, item->m_fCentreX, item->m_fCentreY, item->m_fMaxRadius, 1);
      const float r = std::max(item->m_fMinRadius, item->m_fMaxRadius);
      C.ReinforcementResistance(item->m_fCentreX, item->m_fCentreY, r, 1, dx, dy);
      break;
    }
    default:
      // A circle that cuts nothing: all layers, none anchored.
      C.ReinforcementResistance(-10000, 10000, 0.1f, 1, dx, dy);
      break;
  }
  canvas->Pop_ENV();
  return 1;
}

// ---- drawing of circles and labels --------------------------------------------------

void CSlipCircleBase::DrawCircle(float dx, float dy, float xc, float yc, float R, int label) {
  if (!m_pCanvas) return;
  CBase_SGT* cv = m_pCanvas;
  const auto X = [&](float x) { return dx + 1000 * x; };
  const auto Y = [&](float y) { return dy + 1000 * y; };
  RebuildBreakpoints(xc, yc, R);
  char text[64];
  if (label) {
    std::snprintf(text, sizeof text, "(%.3f,%.3f)", xc, yc);
    cv->Draw_Text(X(xc), Y(yc), 600, 0, text);
  }
  const int n = m_aBreakX.GetSize();
  bool first = true;
  for (int i = 0; i + 1 < n; i++) {
    const float xp = m_aBreakX[i], xq = m_aBreakX[i + 1];
    float xa = 0, xb = 0;
    if (!ClipSegmentToCircle(xc, yc, R, xp, SurfaceHeightAt(xp, 1), xq, SurfaceHeightAt(xq, 0), xa, xb)) continue;
    const float ya = yc - std::sqrt(std::max(R * R - (xc - xa) * (xc - xa), 0.0f));
    const float yb = yc - std::sqrt(std::max(R * R - (xc - xb) * (xc - xb), 0.0f));
    const float a1 = get_line_angle(xc, yc, xa, ya) * kRadToDeg;
    float a2 = get_line_angle(xc, yc, xb, yb) * kRadToDeg;
    if (a2 < a1) a2 += 360;

    cv->Push_ENV();
    cv->SetCurColor(label ? "2" : "3");
    if (label) {
      // Each piece draws both its sides; where two pieces meet at a step of
      // the surface their sides start at the step's two ends.
      cv->Draw_Line(X(xa), Y(SurfaceHeightAt(xa, 1)), X(xa), Y(ya), 1);
      cv->Draw_Line(X(xb), Y(SurfaceHeightAt(xb, 0)), X(xb), Y(yb), 1);
    }
    cv->Draw_Arc(X(xc), Y(yc), 1000 * R, a1, a2, 1);
    if (first) {
      const float am = (a1 + a2) / 2 / kRadToDeg;
      const float mx = xc + R * std::cos(am), my = yc + R * std::sin(am);
      cv->Draw_Line(X(xc), Y(yc), X(mx), Y(my), 1);
      if (label) {
        std::snprintf(text, sizeof text, "%.3f", R);
        cv->Draw_Text_Along_Line(X(xc), Y(yc), X(mx), Y(my), 10, 5, text, 1000, 100);
      }
    }
    if (std::fabs(xb - (xc + R)) < 0.001f && SurfaceHeightAt(xb, 1) > yb)
      cv->Draw_Line(X(xb), Y(yb), X(xb), Y(SurfaceHeightAt(xb, 1)), 1);
    cv->Pop_ENV();

    cv->Push_ENV();
    cv->SetCurColor("8");
    if (i == 0) {
      const float h = SurfaceHeightAt(xp, 1);
      cv->Draw_Line(X(xa - 2), Y(h), X(xq), Y(h), 1);
    }
    if (i == n - 2) {
      const float h = SurfaceHeightAt(xp, 1);
      cv->Draw_Line(X(xp), Y(h), X(xb + 2), Y(h), 1);
    }
    cv->Pop_ENV();
    first = false;
  }
}

void CSlipCircleBase::ColourFactorLabels() {
  if (!m_pCanvas) return;
  const float range = std::max(m_fGridMaxK - m_fGridMinK, 0.0000001f);
  for (DxfEntity* e = m_pCanvas->m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    float v = 0;
    if (!static_cast<DxfText*>(e)->GetNumber(v)) continue;
    const int colour = 10 * static_cast<int>((v - m_fGridMinK) * 19 / range + 0.1f + 1);
    e->m_nColor = std::clamp(colour, 1, 255);
  }
}

int CSlipCircleBase::NearestLabel(float x, float y, int direction, float& nx, float& ny, float& value) {
  if (!m_pCanvas) return 0;
  float bestDist = 0;
  int found = 0;
  for (DxfEntity* e = m_pCanvas->m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const auto* t = static_cast<DxfText*>(e);
    if (std::fabs(t->m_fX - x) < 0.001f && std::fabs(t->m_fY - y) < 0.001f) continue;
    float v = 0;
    if (!t->GetNumber(v)) continue;
    float d = 0;
    const bool sameColumn = std::fabs(t->m_fX - x) < 0.001f, sameRow = std::fabs(t->m_fY - y) < 0.001f;
    if (direction == 0 && sameColumn && t->m_fY < y) {
      d = y - t->m_fY;
    } else if (direction == 1 && sameRow && t->m_fX > x) {
      d = t->m_fX - x;
    } else if (direction == 2 && sameColumn && t->m_fY > y) {
      d = t->m_fY - y;
    } else if (direction == 3 && sameRow && t->m_fX < x) {
      d = x - t->m_fX;
    } else {
      continue;
    }
    if (!found || d < bestDist) {
      found = 1;
      bestDist = d;
      nx = t->m_fX;
      ny = t->m_fY;
      value = v;
    }
  }
  return found;
}

int CSlipCircleBase::IsLocalMinimumLabel(float x, float y, float value) {
  for (int d = 0; d < 4; d++) {
    float nx = 0, ny = 0, nv = 0;
    if (!NearestLabel(x, y, d, nx, ny, nv)) continue;
    if (nv < value) return 0;
    // The neighbours across the direction, seen from that neighbour.
    const int across[2] = {d == 1 || d == 3 ? 0 : 1, d == 1 || d == 3 ? 2 : 3};
    for (int a : across) {
      float mx = 0, my = 0, mv = 0;
      if (NearestLabel(nx, ny, a, mx, my, mv) && mv < value) return 0;
    }
  }
  return 1;
}

void CSlipCircleBase::MarkMinimumLabels() {
  if (!m_pCanvas) return;
  struct Mark {
    float x, y, r;
  };
  std::vector<Mark> marks;
  for (DxfEntity* e = m_pCanvas->m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const auto* t = static_cast<DxfText*>(e);
    float v = 0;
    if (!t->GetNumber(v)) continue;
    if (IsLocalMinimumLabel(t->m_fX, t->m_fY, v)) marks.push_back({t->m_fX, t->m_fY, 2 * t->m_fHeight});
  }
  for (const Mark& m : marks) m_pCanvas->Draw_Circle(m.x, m.y, m.r, 1);
}
