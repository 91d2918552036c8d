// The drivers of the calculation book, one per item type. They share one
// sequence: check the item, make the calculation copy, re-layer it by its
// consolidation samples, prepare it, build the consolidation blocks, write
// the header and the echo, then the sections the calculation target asks for.
// The item types differ only in the steps around it (DriverSteps).
#include <chrono>
#include <memory>
#include <string>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "items/ComplexDamData.h"
#include "settlement/InputEcho.h"
#include "settlement/Relayering.h"
#include "settlement/SettlementCalc.h"

namespace {

constexpr const char* kBookTitle = "Varnoth软土地基路堤设计软件";

struct DriverSteps {
  // The input echo of the calculation copy.
  int (*echo)(CSoftSoilData* copy, FILE* fp) = nullptr;
  // Message when the re-layering would exceed 50 layers.
  const char* relayerMessage = "高压固结重新分层时土层总数超过最大值 50 !";
  // The lightweight-embankment checks follow the sections.
  bool lightweight = false;
};

// Gives the calculation back the item pointer it had, whichever way the
// driver ends, so that it never keeps a pointer to the deleted copy.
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

int RunDriver(CSettlementCalc* calc, CSoftSoilData* item, FILE* fp, const DriverSteps& steps) {
  if (!item->CheckInput()) return 0;
  std::unique_ptr<CSoftSoilData> copy(item->MakeCalcCopy());
  if (!copy) return 0;
  if (!RelayerByConsolidationSamples(item, copy.get())) {
    tell_error(201, steps.relayerMessage);
    return 0;
  }
  CurrentItem restore(calc);
  copy->PrepareLayers();
  calc->m_pItem = copy.get();
  copy->ClipStageHeights();
  copy->PrepareStageLoads();
  if (!copy->CheckStages()) return 0;

  // Every later section reads the block records; a block whose curves could
  // not be formed stops the calculation rather than reporting no consolidation.
  if (!calc->BuildConsolidationBlocks()) {
    tell_error(201, "固结度计算失败, 计算终止 !");
    return 0;
  }

  if (fp) {
    fprintf_stored(fp, "%s\n", kBookTitle);
    fprintf_stored(fp, "计算项目： %s\n", copy->m_strName.GetString());
    WriteCalcTime(fp);
    fprintf_stored(fp, "%s\n", std::string(76, '=').c_str());
    fprintf_stored(fp, "原始条件:\n");
  }
  CString sketch;
  sketch.Format("InsertDxf=%s", copy->GetDxfFileName(0).GetString());
  VarnothScript(fp, sketch);
  steps.echo(copy.get(), fp);

  const int target = copy->m_nCalcTarget;
  calc->WriteReportBody(target == 0 || target == 1 ? fp : nullptr);
  if (target == 0 || target == 2) calc->WriteStabilitySection(fp);
  if (target == 0 || target == 3) calc->WriteBearingSection(fp);

  if (steps.lightweight) {
    if (copy->m_bEps)
      calc->WriteEpsChecks(0, fp);
    else if (copy->m_bFoamSoil)
      calc->WriteEpsChecks(1, fp);
  }
  return 1;
}

}  // namespace

int CSettlementCalc::WriteHeader(CSoftSoilData* item, FILE* fp) {
  if (!item) return 0;
  item->m_nBoreholeCount = 1;
  DriverSteps steps;
  steps.echo = EchoSimpleSubgradeInput;
  steps.relayerMessage = "高压固结 重新分层时土层总数超过最大值 50 !";
  steps.lightweight = true;
  return RunDriver(this, item, fp, steps);
}

int CSettlementCalc::WriteHeader_ComplexSubgrade(CComplexSubgradeData* item, FILE* fp) {
  if (!item) return 0;
  DriverSteps steps;
  steps.echo = [](CSoftSoilData* copy, FILE* f) { return static_cast<CComplexSubgradeData*>(copy)->EchoInput(f); };
  steps.lightweight = true;
  return RunDriver(this, item, fp, steps);
}

int CSettlementCalc::WriteHeader_SimpleDam(CSimpleDamData* item, FILE* fp) {
  if (!item) return 0;
  item->m_nBoreholeCount = 1;
  item->FitSlopesToHeight();
  DriverSteps steps;
  steps.echo = [](CSoftSoilData* copy, FILE* f) { return static_cast<CSimpleDamData*>(copy)->EchoInput(f); };
  return RunDriver(this, item, fp, steps);
}

int CSettlementCalc::WriteHeader_ComplexDam(CComplexDamData* item, FILE* fp) {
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
