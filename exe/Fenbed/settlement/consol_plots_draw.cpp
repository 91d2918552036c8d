// The month curves of the consolidation plots and their text table.
#include <algorithm>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "settlement/AdditionalStress.h"
#include "settlement/Consolidation.h"
#include "settlement/ConsolidationPlots.h"

namespace {

// Layout of the plots, drawing units.
constexpr float kFrameWidth = 6000;
constexpr float kFrameHeight = 3500;
constexpr float kColumnStep = 6000;
constexpr float kRowStep = 8000;
constexpr int kPlotsPerRow = 6;
constexpr float kCommonX = 0, kCommonY = 8000;
constexpr float kTextSize = 10;
constexpr int kDepthDivisions = 10;
constexpr int kValueDivisions = 5;
// Trailing mode of the chart calls: 6 for the common frame, 5 for the month plots.
constexpr int kFrameMode = 6;
constexpr int kCurveMode = 5;

constexpr const char* kDepthCaption = "深度(m)";

int HasSolution(const CConsolidationSolver* s) {
  return s && s->m_nNodes > 1 && s->m_pU && s->m_pU0 && s->m_pD;
}

// One month drawn three ways: the common frame (first month only), the
// month's own small plot and its curve in the common frame.
void DrawMonth(CBase_SGT* canvas, const CConsolidationSolver* s, const float* values, float vmax,
               const char* caption, int month, int colour) {
  const int n = s->m_nNodes;
  std::vector<float> depth(n);
  for (int i = 0; i < n; ++i) depth[i] = -i * s->m_fdz;
  const float dmin = -(n - 1) * s->m_fdz, dmax = 0;
  canvas->Push_ENV();
  if (month == 1) {
    canvas->SetCurColor("7");
    canvas->Draw_Curve(kCommonX, kCommonY, n, depth.data(), values, dmin, dmax, 0, vmax, kFrameWidth, kFrameHeight,
                       kDepthDivisions, kValueDivisions, kDepthCaption, caption, 1, 0, 1, kTextSize, kFrameMode);
  }
  canvas->SetCurColor(CStringFormat("%d", colour));
  const int k = month - 1;
  const float x0 = float(k % kPlotsPerRow) * kColumnStep, y0 = -float(k / kPlotsPerRow) * kRowStep;
  canvas->Draw_Curve(x0, y0, n, depth.data(), values, dmin, dmax, 0, vmax, kFrameWidth, kFrameHeight,
                     kDepthDivisions, kValueDivisions, kDepthCaption, caption, 1, 1, 1, kTextSize, kCurveMode);
  canvas->Draw_Curve(kCommonX, kCommonY, n, depth.data(), values, dmin, dmax, 0, vmax, kFrameWidth, kFrameHeight,
                     kDepthDivisions, kValueDivisions, kDepthCaption, caption, 0, 1, 1, kTextSize, kCurveMode);
  canvas->Pop_ENV();
}

void WriteRow(FILE* fp, const char* label, const float* v, int n, const char* format) {
  fprintf_stored(fp, "%s", label);
  for (int i = 0; i < n; ++i) std::fprintf(fp, format, v[i]);
  std::fprintf(fp, "\n");
}

void WriteRule(FILE* fp, char c) {
  for (int i = 0; i < 76; ++i) std::fputc(c, fp);
  std::fputc('\n', fp);
}

int WriteTrace(int staged, int part, CSoftSoilData* item, CConsolidationSolver* s, FILE* fp, int month) {
  if (!fp || !item || !HasSolution(s)) return 0;
  const int n = std::min(s->m_nNodes, kSolverNodes);
  if (part == 0) {
    fprintf_stored(fp, "%s", staged ? "Varnoth软土地基设计软件\n" : "Varnoth软基设计软件\n");
    fprintf_stored(fp, "计算项目： %s\n", item->m_strName.GetString());
    WriteRule(fp, '=');
    fprintf_stored(fp, "%s", staged ? "地基土层深度各点的超静水压力与沉降度计算结果\n"
                                    : "瞬时加载，地基土层深度各点的超静水压力与竖向固结度计算结果\n");
    fprintf_stored(fp, "注意：本计算采用数值解法，并非规范内容，仅供参考\n");
    if (staged) fprintf_stored(fp, "      所谓沉降度是指沉降完成的程度，其值范围为0~1\n");
    std::vector<float> depth(n);
    for (int i = 0; i < n; ++i) depth[i] = i * s->m_fdz;
    WriteRow(fp, "  深    度:", depth.data(), n, "%7.2f");
    WriteRule(fp, '_');
    return 1;
  }
  fprintf_stored(fp, "第%d个月:\n", month);
  WriteRow(fp, "  超静水压:", s->m_pU, n, "%7.1f");
  WriteRow(fp, staged ? "  沉 降 度:" : "  固 结 度:", s->m_pD, n, "%7.3f");
  return 1;
}

}  // namespace

int DrawExcessPressurePlot(CBase_SGT* canvas, int staged, CSoftSoilData* item, CConsolidationSolver* solver,
                           CAdditionalStress* stress, int month, int colour) {
  if (!canvas || !item || !HasSolution(solver)) return 1;
  const int n = solver->m_nNodes;
  float pmax = *std::max_element(solver->m_pU0, solver->m_pU0 + n);
  // The staged load grows month by month; the scale is that of the full load
  // at the surface, so that every month is drawn on the same one.
  float top = solver->m_pU0[0];
  if (staged) {
    CAdditionalStress own;
    top = (stress ? stress : &own)->ComputeAdditionalStress(item, 0, item->CentreLineX());
  }
  pmax = std::max(pmax, top);
  DrawMonth(canvas, solver, solver->m_pU, pmax, "超静水压力(kPa)", month, colour);
  return 1;
}

int DrawConsolidationDegreePlot(CBase_SGT* canvas, int staged, CSoftSoilData* item, CConsolidationSolver* solver,
                                int month, int colour) {
  if (!canvas || !item || !HasSolution(solver)) return 1;
  DrawMonth(canvas, solver, solver->m_pD, 1, staged ? "沉降度" : "固结度", month, colour);
  return 1;
}

int WriteInstantLoadingTrace(int part, CSoftSoilData* item, CConsolidationSolver* solver, FILE* fp, int month) {
  return WriteTrace(0, part, item, solver, fp, month);
}

int WriteStagedLoadingTrace(int part, CSoftSoilData* item, CConsolidationSolver* solver, FILE* fp, int month) {
  return WriteTrace(1, part, item, solver, fp, month);
}
