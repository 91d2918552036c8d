// The two consolidation-plot runs and the daily load increment of the staged one.
#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "items/SoftSoilData.h"
#include "settlement/AdditionalStress.h"
#include "settlement/Consolidation.h"
#include "settlement/ConsolidationPlots.h"
#include "settlement/SettlementCalc.h"

namespace {

constexpr float kDaysPerMonth = 30;
// A full-load stress below this gives no settlement degree.
constexpr float kNoStress = 0.0001f;
// Result entries of the two drawings in the plot mode's result list.
constexpr int kPressureEntry = 1;
constexpr int kDegreeEntry = 2;

// The drawings of one run, each written under its result entry.
struct PlotDrawings {
  std::unique_ptr<CBase_SGT> pressure{NewMemDxf()};
  std::unique_ptr<CBase_SGT> degree{NewMemDxf()};
};

int WriteDrawing(CSoftSoilData* item, CBase_SGT* drawing, int entry, const char* title) {
  DrawSketchTitle(drawing, title);
  const CString name = entry < item->GetResultNum() ? item->GetDxfFileName(entry) : CString();
  if (name.IsEmpty()) {
    tell_error1(301, "结果列表中没有第%d项图形文件名, %s图形未保存!", entry + 1, title);
    return 0;
  }
  const CString path = G_strWorkPath + name;
  if (!drawing->Write_MemDxf_To_File(path)) {
    tell_error1(200, "图形文件写不出: %s", path.GetString());
    return 0;
  }
  return 1;
}

int WriteDrawings(CSoftSoilData* item, PlotDrawings& d, const char* pressureTitle, const char* degreeTitle) {
  const int a = WriteDrawing(item, d.pressure.get(), kPressureEntry, pressureTitle);
  const int b = WriteDrawing(item, d.degree.get(), kDegreeEntry, degreeTitle);
  return a && b;
}

// The solver over the item's ground, prepared with no applied pressure.
int PrepareSolver(CSoftSoilData* item, CConsolidationSolver& solver) {
  return LoadConsolidationSolver(item, &solver) && solver.Prepare();
}

}  // namespace

int ConsolPlotColour(int month) { return month <= 15 ? month : month - 15; }

int PlotConsolidationInstant(CSoftSoilData* item, FILE* fp) {
  if (!item) return 0;
  CConsolidationSolver solver;
  if (!PrepareSolver(item, solver)) return 0;
  CAdditionalStress stress;
  const float x = item->CentreLineX();
  for (int i = 0; i < solver.m_nNodes; ++i) solver.m_pU0[i] = stress.ComputeAdditionalStress(item, i * solver.m_fdz, x);
  if (!solver.ChooseTimeStep()) return 0;
  WriteInstantLoadingTrace(0, item, &solver, fp, 0);

  PlotDrawings drawings;
  const int perMonth = int(86400 / solver.m_fdt * 30);
  for (int m = 1; m <= kConsolPlotMonths; ++m) {
    solver.Advance(perMonth);
    WriteInstantLoadingTrace(1, item, &solver, fp, m);
    const int colour = ConsolPlotColour(m);
    DrawExcessPressurePlot(drawings.pressure.get(), 0, item, &solver, &stress, m, colour);
    DrawConsolidationDegreePlot(drawings.degree.get(), 0, item, &solver, m, colour);
  }
  return WriteDrawings(item, drawings, "深度范围内各点超静水压力(1~24)逐月递减变化图(瞬时加载)",
                       "深度范围内各点竖向固结度(1~24)逐月递增变化图(瞬时加载)");
}

int PlotConsolidationStaged(CSoftSoilData* item, FILE* fp) {
  if (!item) return 0;
  CConsolidationSolver solver;
  if (!PrepareSolver(item, solver)) return 0;
  if (!solver.ChooseTimeStep()) return 0;
  WriteStagedLoadingTrace(0, item, &solver, fp, 0);

  const int n = solver.m_nNodes;
  CAdditionalStress stress;
  const float x = item->CentreLineX();
  std::vector<float> depth(n), full(n), add(n);
  for (int j = 0; j < n; ++j) {
    depth[j] = j * solver.m_fdz;
    full[j] = stress.ComputeAdditionalStress(item, depth[j], x);
  }

  PlotDrawings drawings;
  const int perDay = int(86401 / solver.m_fdt);
  float day = 0;
  for (int m = 1; m <= kConsolPlotMonths; ++m) {
    for (int k = 0; k < kDaysPerMonth; ++k) {
      DailyStressIncrements(item, day, depth.data(), n, add.data());
      for (int j = 0; j < n; ++j) {
        solver.m_pUPrev[j] += add[j];
        solver.m_pU0[j] += add[j];
      }
      day += 1;
      solver.Advance(perDay);
    }
    // The degree shown is the share of the final settlement reached, so it
    // is measured against the stress of the full load, not the load so far.
    for (int j = 0; j < n; ++j)
      solver.m_pD[j] = full[j] < kNoStress ? 0 : (solver.m_pU0[j] - solver.m_pU[j]) / full[j];
    WriteStagedLoadingTrace(1, item, &solver, fp, m);
    const int colour = ConsolPlotColour(m);
    DrawExcessPressurePlot(drawings.pressure.get(), 1, item, &solver, &stress, m, colour);
    DrawConsolidationDegreePlot(drawings.degree.get(), 1, item, &solver, m, colour);
  }
  return WriteDrawings(item, drawings, "深度范围内各点超静水压力(1~24)逐月变化图(多级加载)",
                       "深度范围内各点沉降度(1~24)逐月递增变化图(多级加载)");
}

int DailyStressIncrements(CSoftSoilData* item, float day, const float* z, int n, float* out) {
  for (int i = 0; i < n; ++i) out[i] = 0;
  if (!item || n <= 0) return 1;
  const float t0 = day / kDaysPerMonth, t1 = (day + 1) / kDaysPerMonth;
  const float h0 = item->LoadAtTime(t0), h1 = item->LoadAtTime(t1);
  const int preload = item->m_bSurchargePreload != 0;
  const float q0 = preload ? item->PreloadAt(t0) : 0, q1 = preload ? item->PreloadAt(t1) : 0;
  // Both ends of an idle day give the same stresses: nothing to compute.
  if (h0 == h1 && q0 == q1) return 1;

  std::unique_ptr<CSoftSoilData> c0(item->MakeCalcCopy()), c1(item->MakeCalcCopy());
  if (!c0 || !c1) return 1;
  MakeItemAtHeight(item, c0.get(), h0, 0);
  MakeItemAtHeight(item, c1.get(), h1, 0);
  CAdditionalStress stress;
  const float x0 = c0->CentreLineX(), x1 = c1->CentreLineX();
  const float w = item->m_fPreloadWidth / 2;
  for (int i = 0; i < n; ++i) {
    float s0 = stress.ComputeAdditionalStress(c0.get(), z[i], x0);
    float s1 = stress.ComputeAdditionalStress(c1.get(), z[i], x1);
    if (preload) {
      // The preload strip is centred on the centre line: two half strips from it.
      s0 += 2 * CAdditionalStress::TrapezoidStripStress(q0, q0, w, z[i], 0);
      s1 += 2 * CAdditionalStress::TrapezoidStripStress(q1, q1, w, z[i], 0);
    }
    out[i] = s1 - s0;
  }
  return 1;
}

float DailyStressIncrement(CSoftSoilData* item, float day, float z) {
  float out = 0;
  DailyStressIncrements(item, day, &z, 1, &out);
  return out;
}
