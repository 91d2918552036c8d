// The whole calculation of each shipped example item of the wall, pile, nail
// beam, lining, rock, grouting and dewatering programs, through the calculation entries their windows call: the
// item read from the example project, its run, sketch, result drawings and
// book in a private work folder. What only a window adds (the input echoed as
// grids, a dialog between passes, the report pane's copy of the book) is left
// out. "s/item" is one item's whole calculation in seconds of wall time, the
// files written into the item's result set and moved over the last set as the
// program does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "calc/beam_interact.h"
#include "calc/beam_interact_book.h"
#include "calc/beam_interact_calc.h"
#include "calc/beam_winkler.h"
#include "calc/guo_item.h"
#include "complex_item.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "framework/resultstaging.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "grout/treat_item.h"
#include "item/LiningItem.h"
#include "item/tests/run_with_sketch.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"
#include "murus/jpdtq.h"
#include "murus/jpjs_run.h"
#include "nalc/drivers.h"
#include "nalc/fuhe.h"
#include "nalc/fuhe_process.h"
#include "pilex/capdesign.h"
#include "pilex/capdesign_jisuan.h"
#include "pilex/huapo.h"
#include "pilex/huapo_run.h"
#include "pilex/khz_models.h"
#include "pilex/khz_run.h"
#include "plane_item.h"
#include "planar_run.h"
#include "wedge_item.h"
#include "wellpoint/DewaterRun.h"

#include "bench_work.h"

namespace {

std::string Example(const char* program, const char* file) {
  return std::string(SUITE_SOURCE_DIR) + "examples/" + program + "/" + file;
}

void SecondsPerItem(benchmark::State& state) {
  state.counters["s/item"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The item read as the program reads it, its result names from its base name
// (the item keeps its own name). A reader that wants its own suffix is given a
// copy under it, as the program does.
template <class Item>
bool ReadItem(Item& item, const char* program, const char* base, const char* suffix = ".DAT") {
  std::string path = Example(program, (std::string(base) + ".DAT").c_str());
  if (std::string(suffix) != ".DAT") {
    const std::string copy = std::string(G_strWorkPath.GetString()) + base + suffix;
    std::error_code ec;
    if (!std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec)) return false;
    path = copy;
  }
  if (item.LoadData(path.data()) != 1) return false;
  const CString name = item.m_strName;
  item.SetFileName(base);
  item.m_strName = name;
  return true;
}

// Runs calc once per iteration; a run that fails ends the benchmark with an error.
template <class Item>
void Time(benchmark::State& state, const char* program, const char* base, const std::function<int(Item&)>& calc,
          const char* suffix = ".DAT") {
  bench::BenchWork work;
  auto item = std::make_unique<Item>();
  if (!work.Ok() || !ReadItem(*item, program, base, suffix)) {
    state.SkipWithError("the example item was not read");
    return;
  }
  for (auto _ : state) {
    ClearMessageLog();
    // Into the item's result set, moved over the last one as the program does.
    CResultStaging staging(base);
    if (calc(*item) != 1) {
      state.SkipWithError("the calculation stopped");
      break;
    }
    if (!staging.Commit()) {
      state.SkipWithError("the result set was not moved in");
      break;
    }
  }
  SecondsPerItem(state);
}

// ---- Bankwall: the book's results, the earth-pressure drawings; the anchored
// walls' design pass, then the pass that writes.

int GravityWall(CJPDTQ_Base& m, int type) {
  CRTF book;
  if (!book.Open(G_strWorkPath + m.GetRtfFileName(0))) return 0;
  const int ok = murus::RunGravityTypeWall(m, type, &book);
  return book.Close() && ok == 1 ? 1 : 0;
}

int AnchoredWall(CJPDTQ_Base& m, int type) {
  auto* a = dynamic_cast<CJPDTQ_MaoGan_Base*>(&m);
  if (!a || !a->CheckData_WaiQing()) return 0;
  CRTF book;
  if (!book.Open(G_strWorkPath + m.GetRtfFileName(0))) return 0;
  int cases = 0;
  const int ok = murus::RunAnchoredWallPass(m, type, 1, nullptr, cases) == 1 ? murus::RunAnchoredWallPass(m, type, 0, &book, cases) : 0;
  return book.Close() && ok == 1 ? 1 : 0;
}

template <class Wall>
void Bankwall(benchmark::State& s, int type, const char* base) {
  Time<Wall>(s, "Bankwall", base, [type](Wall& m) { return type < 4 ? GravityWall(m, type) : AnchoredWall(m, type); });
}

void BM_BankwallGravity(benchmark::State& s) { Bankwall<CJPDTQ_ZhongLi>(s, 0, "&JPDTQ_0001"); }
void BM_BankwallShelf(benchmark::State& s) { Bankwall<CJPDTQ_HengZhong>(s, 1, "&JPDTQ_0002"); }
void BM_BankwallCantilever(benchmark::State& s) { Bankwall<CJPDTQ_XuanBi>(s, 2, "&JPDTQ_0003"); }
void BM_BankwallCounterfort(benchmark::State& s) { Bankwall<CJPDTQ_FuBi>(s, 3, "&JPDTQ_0004"); }
void BM_BankwallPileRow(benchmark::State& s) { Bankwall<CJPDTQ_PaiZhuang>(s, 4, "&JPDTQ_0005"); }
void BM_BankwallPlateRib(benchmark::State& s) { Bankwall<CJPDTQ_BanLei>(s, 5, "&JPDTQ_0006"); }
void BM_BankwallLattice(benchmark::State& s) { Bankwall<CJPDTQ_GeGou>(s, 6, "&JPDTQ_0007"); }
// ---- Nailer: the classic wall's design or check run with its book; the
// composite wall's run, its sketch and the book's result sections.

struct QuietWizard : nalc::NailerWizard {
  bool Design(nalc::CTDQData& w) override { return w.m_bDetailSheJi = 0, true; }
  bool Check(nalc::CTDQData& w) override { return w.m_bDetailYanSuan = 0, true; }
};
struct QuietFuHeWizard : nalc::FuHeWizard {
  bool Design(nalc::CFuHeTDQData& w) override { return w.m_bDetailSheJi = 0, true; }
  bool Check(nalc::CFuHeTDQData& w) override { return w.m_bDetailYanSuan = 0, true; }
};

void BM_NailerClassic(benchmark::State& s) {
  Time<nalc::CTDQData>(s, "Nailer", "&TDQ_0001", [](nalc::CTDQData& w) {
    QuietWizard wizard;
    return w.m_bSheJi ? nalc::NailerSheJi(&w, &wizard) : nalc::NailerYanSuan(&w, &wizard);
  });
}
void BM_NailerComposite(benchmark::State& s) {
  Time<nalc::CFuHeTDQData>(s, "Nailer", "&TDQ_0002", [](nalc::CFuHeTDQData& d) {
    QuietFuHeWizard wizard;
    auto result = std::make_unique<nalc::CFuHeTDQResult>();
    result->m_pData = &d;
    if (nalc::CFuHeTDQ_JiSuan(&d, nullptr, result.get(), &wizard).JiSuan() != 1) return 0;
    if (!nalc::Draw_FuHeJianTu(d, G_strWorkPath + d.GetDxfFileName(0))) return 0;
    CRTF book;
    if (!book.Open(G_strWorkPath + d.GetRtfFileName(0))) return 0;
    nalc::CFuHeTDQ_JiSuan(&d, &book, result.get()).WriteBook();
    return book.Close() ? 1 : 0;
  });
}

// ---- Pinwall: the landslide's thrust with its sketch; the walls' and the
// pile's runs with their sketches; the pile-anchor item's pile and wall.

void Sketch(const char* path, const std::function<void(CBase_SGT&)>& draw) {
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  c.SetCurStyle("HZ");
  draw(c);
  c.Write_MemDxf_To_File(path);
}

// The landslide's run as its calculate command makes it: the sketch, the
// thrust with its book, the result drawing with its curve.
void BM_PinwallLandslide(benchmark::State& s) {
  Time<CHuaPo>(s, "Pinwall", "&VAV_0001", [](CHuaPo& m) {
    m.Remove_Result_Files();
    return pilex::RunLandslideCalculation(m).IsEmpty() ? 1 : 0;
  });
}

int KhzItem(CDTQ_Wall& m) {
  if (auto* pile = dynamic_cast<CKHZ_PinwallZhuang*>(&m)) pilex::SyncSupports(*pile);
  if (pilex::RunKhzCalculation(m) != 1) return 0;
  Sketch(G_strWorkPath + m.GetDxfFileName(0), [&](CBase_SGT& c) { pilex::DrawKhzSketch(m, c); });
  return 1;
}

void BM_PinwallPile(benchmark::State& s) { Time<CKHZ_PinwallZhuang>(s, "Pinwall", "&VAV_0002", [](CKHZ_PinwallZhuang& m) { return KhzItem(m); }); }
void BM_PinwallGravityWall(benchmark::State& s) { Time<CKHZ_ZhongLi>(s, "Pinwall", "&VAV_0003", [](CKHZ_ZhongLi& m) { return KhzItem(m); }); }
void BM_PinwallPrestressedWall(benchmark::State& s) { Time<CKHZ_YuYingLi>(s, "Pinwall", "&VAV_0004", [](CKHZ_YuYingLi& m) { return KhzItem(m); }); }
void BM_PinwallPilePlateWall(benchmark::State& s) { Time<CKHZ_ZhuangBan>(s, "Pinwall", "&VAV_0005", [](CKHZ_ZhuangBan& m) { return KhzItem(m); }); }
void BM_PinwallPileAnchor(benchmark::State& s) {
  Time<CCapdesignData>(s, "Pinwall", "&VAV_0006", [](CCapdesignData& m) {
    m.SetResultNum(4);
    m.SetFileName(m.m_strBaseName);
    CCapdesignJiSuan driver;
    driver.m_pData = &m;
    if (!driver.JiSuan_Pile()) return 0;
    return driver.JiSuan_WallBan() ? 1 : 0;
  });
}

// ---- ElasticGirderKit: each method's own calculation with its book and drawings.

void BM_GirderWinkler(benchmark::State& s) {
  Time<CBeamWinklerItem>(s, "ElasticGirderKit", "&EGKIT_0001", [](CBeamWinklerItem& i) { return i.Calculate() == 0 ? 1 : 0; },
                         CBeamWinklerItem::kSuffix);
}
void BM_GirderTable(benchmark::State& s) {
  Time<CBeamGuoItem>(s, "ElasticGirderKit", "&EGKIT_0002", [](CBeamGuoItem& i) { return i.Calculate() == 0 ? 1 : 0; });
}
void BM_GirderInteract(benchmark::State& s) {
  Time<CBeamInteractItem>(
      s, "ElasticGirderKit", "&EGKIT_0003",
      [](CBeamInteractItem& i) {
        CBeamInteractResult r;
        return r.Calculate(i) == 1 && i.WriteSketchFile() && r.DrawResults(i) && WriteInteractBooks(i, r) ? 1 : 0;
      },
      CBeamInteractItem::kSuffix);
}

// ---- Lintun: the lining's design and crack passes, its book and drawings.

void BM_LintunLining(benchmark::State& s) {
  Time<CLiningItem>(s, "Lintun", "&LQTN_0001", [](CLiningItem& i) {
    CalculateInto(i, G_strWorkPath.GetString(), "&LQTN_0001");
    return i.LastOutcome() == 0 ? 1 : 0;
  });
}

// ---- Cragwedge: the planar and wedge items with their books and drawings.

void BM_CragwedgePlane(benchmark::State& s) {
  Time<CRockPlaneItem>(s, "Cragwedge", "&KZ_0001", [](CRockPlaneItem& i) { return RunSimplePlanar(i, G_strWorkPath) == 0 ? 1 : 0; });
}
void BM_CragwedgeComplexPlane(benchmark::State& s) {
  Time<CRockComplexItem>(s, "Cragwedge", "&KZ_0002", [](CRockComplexItem& i) { return RunComplexPlanar(i, G_strWorkPath) == 0 ? 1 : 0; });
}
void BM_CragwedgeWedge(benchmark::State& s) {
  Time<CRockWedgeItem>(s, "Cragwedge", "&KZ_0003", [](CRockWedgeItem& i) { return RunWedge(i, G_strWorkPath) == 0 ? 1 : 0; });
}

// ---- Grout and Wellpoint: the treatment and the dewatering, book and drawings.

void BM_GroutTreatment(benchmark::State& s) {
  Time<CTreatItem>(s, "Grout", "&GQTX_0001", [](CTreatItem& i) { return i.Calculate(G_strWorkPath) == 0 ? 1 : 0; });
}
void BM_WellpointDewatering(benchmark::State& s) {
  Time<wellpoint::CDewaterItem>(s, "Wellpoint", "&WLQ_0001", [](wellpoint::CDewaterItem& i) {
    return wellpoint::RunDewaterCalculation(i, G_strWorkPath.GetString()) == wellpoint::RunStatus::Done ? 1 : 0;
  });
}

BENCHMARK(BM_BankwallGravity)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BankwallShelf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BankwallCantilever)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BankwallCounterfort)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BankwallPileRow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BankwallPlateRib)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BankwallLattice)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NailerClassic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NailerComposite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PinwallLandslide)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PinwallPile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PinwallGravityWall)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PinwallPrestressedWall)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PinwallPilePlateWall)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PinwallPileAnchor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GirderWinkler)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GirderTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GirderInteract)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LintunLining)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CragwedgePlane)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CragwedgeComplexPlane)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CragwedgeWedge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GroutTreatment)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WellpointDewatering)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
