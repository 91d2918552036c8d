// The report drivers of the complex subgrade and of the two dam items. The
// dam drivers are the complex-subgrade driver with a few steps changed: the
// slopes are fitted to the design height first, the complex dam's regions are
// checked, the echo is the dam's, and the dam's stability section is its own.
#include <chrono>
#include <memory>
#include <string>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "items/ComplexDamData.h"
#include "settlement/SettlementCalc.h"

namespace {

// First line of every calculation book.
constexpr const char* kBookTitle = "软土地基路堤设计计算书";
constexpr const char* kRelayerMessage = "高压固结重新分层时土层总数超过最大值 50 !";

// What the item types do differently around the common sequence.
struct DriverSteps {
  // The input echo of the calculation copy.
  int (*echo)(CSoftSoilData* copy, FILE* fp) = nullptr;
  // The lightweight-embankment checks follow the sections.
  bool lightweight = false;
};

// Gives the calculation back the item it was handed, whichever way the driver
// ends, so that it never keeps a pointer to a deleted copy.
class CurrentItem {
 public:
  explicit CurrentItem(CSettlementCalc* calc) : m_calc(calc), m_saved(calc->m_pItem) {}
  ~CurrentItem() { m_calc->m_pItem = m_saved; }
  CurrentItem(const CurrentItem&) = delete;
  CurrentItem& operator=(const CurrentItem&) = delete;

 private:
  CSettlementCalc* m_calc;
  CSoftSoilData* m_saved;
};

}  // namespace

// The common sequence after the item's own checks; the calculation holds the
// copy as its current item from the re-layering to the end.
static int RunDriver(CSettlementCalc* calc, CSoftSoilData* item, FILE* fp, const DriverSteps& steps) {
  if (!item->CheckInput()) return 0;
  std::unique_ptr<CSoftSoilData> copy(item->MakeCalcCopy());
  if (!copy) return 0;
  if (!BuildStabilityItem(item, copy.get())) {
    tell_error(201, kRelayerMessage);
    return 0;
  }
  CurrentItem restore(calc);
  copy->PrepareLayers();
  calc->m_pItem = copy.get();
  copy->ClipStageHeights();
  copy->PrepareStageLoads();
  if (!copy->CheckStages()) return 0;

  calc->WriteBoreholeConsolidation();

  if (fp) {
    fprintf_stored(fp, "%s\n", kBookTitle);
    fprintf_stored(fp, "计算项目： %s\n", copy->m_strName.GetString());
    WriteCalcTime(fp);
    fprintf_stored(fp, "%s\n", std::string(76, '=').c_str());
    fprintf_stored(fp, "原始条件:\n");
    CString sketch;
    sketch.Format("InsertDxf=%s", copy->GetDxfFileName(0).GetString());
    VarnothScript(fp, sketch);
  }
  steps.echo(copy.get(), fp);

  const int target = copy->m_nCalcTarget;
  calc->WriteReportBody(target == 0 || target == 1 ? fp : nullptr);
  if (target == 0 || target == 2) calc->WriteStabilitySection(fp);
  if (target == 0 || target == 3) calc->WriteBearingSection(fp);

  if (steps.lightweight) {
    if (copy->m_bEps)
      calc->WriteLightweightChecks(0, fp);
    else if (copy->m_bFoamSoil)
      calc->WriteLightweightChecks(1, fp);
  }
  return 1;
}

int CSettlementCalc::CalculateComplexSubgrade(CComplexSubgradeData* item, FILE* fp) {
  if (!item) return 0;
  DriverSteps steps;
  steps.echo = [](CSoftSoilData* copy, FILE* f) { return static_cast<CComplexSubgradeData*>(copy)->EchoInput(f); };
  steps.lightweight = true;
  return RunDriver(this, item, fp, steps);
}

int CSettlementCalc::CalculateSimpleDam(CSimpleDamData* item, FILE* fp) {
  if (!item) return 0;
  // A dam works with one borehole.
  item->m_nBoreholeCount = 1;
  item->FitSlopesToHeight();
  DriverSteps steps;
  steps.echo = [](CSoftSoilData* copy, FILE* f) { return static_cast<CSimpleDamData*>(copy)->EchoInput(f); };
  return RunDriver(this, item, fp, steps);
}

int CSettlementCalc::CalculateComplexDam(CComplexDamData* item, FILE* fp) {
  if (!item) return 0;
  const auto start = std::chrono::steady_clock::now();
  item->FitSlopesToHeight();
  // The region checks resolve surface nodes from the cache, so it must follow
  // the fitted outline.
  item->CacheSurfaceNodes();
  if (!item->CheckPolygons()) return 0;
  DriverSteps steps;
  steps.echo = [](CSoftSoilData* copy, FILE* f) { return static_cast<CComplexDamData*>(copy)->EchoGeneral(f); };
  if (!RunDriver(this, item, fp, steps)) return 0;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  tell_error1(0, "计算用时 %d (ms)", static_cast<int>(ms));
  return 1;
}
