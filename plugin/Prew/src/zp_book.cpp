// The calculate command: the book's head, the sketch and the input as the grids
// show it, then the prefabricated-wall calculation's own pages.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "framework/resultstaging.h"
#include "mfc/gui/waitcursor.h"
#include "mfc/paths.h"
#include "murus/jisuan_prefab.h"
#include "prew/ZpMainDlg.h"

namespace {

const char kRule[] = "\n----------------------------------------------------------------------\n";

void Section(CRTF& book, const char* title) { book.InsertText("%s%s%s", kRule, title, kRule); }

// A grid of its own, bound to the wall as it is now, so the book shows the values
// the calculation uses.
template <class Grid>
void Echo(CRTF& book, CDTQ_XuanBi_ZP* wall, int indent, int listFlag, const int* order = nullptr) {
  Grid grid;
  grid.m_pData = wall;
  grid.ReSetCellData();
  if (order) grid.ReSetLieXu(order);
  book.InsertTable(&grid, indent, 120, listFlag, 1, 1);
}

void EchoInput(CRTF& book, CDTQ_XuanBi_ZP* w) {
  Section(book, "[ 已知条件 ]");
  book.InsertText("%d. 基本信息\n", 1);
  Echo<CZpBasicTable>(book, w, 0, 0);
  book.InsertText("\n");
  book.InsertText("%d. 荷载信息\n", 2);
  book.InsertText("  %d.1 车辆荷载\n", 2);
  const int columns = w->m_PoXian[0].m_nTuZhuNum;
  book.InsertText("  车辆换算等待土柱个数：%d\n", columns);
  if (columns > 0) Echo<CZpSoilColumnTable>(book, w, 2, 1);
  book.InsertText("\n");
  book.InsertText("  %d.2 人群荷载\n", 2);
  static const int kCrowdColumns[] = {2, 3, 4, 5, -1};
  Echo<CZpCrowdTable>(book, w, 2, 1, kCrowdColumns);
  book.InsertText("\n");
  book.InsertText("  %d.3 车辆冲击荷载\n", 2);
  book.InsertText("  车辆冲击荷载个数：%d\n", w->m_nChongJiNum);
  if (w->m_nChongJiNum > 0) Echo<CZpImpactTable>(book, w, 2, 1);
  book.InsertText("\n");
  book.InsertText("  %d.4 地震荷载\n", 2);
  Echo<CZpSeismicTable>(book, w, 2, 0);
  book.InsertText("\n\n");
  book.InsertText("%d. 荷载组合\n", 3);
  Echo<CZpLoadCombTable>(book, w, 0, 1);
  book.InsertText("\n");
  book.InsertText("%d. 材料信息\n", 4);
  Echo<CZpFoundationTable>(book, w, 0, 0);
  Echo<CZpMaterialTable>(book, w, 0, 0);
  Echo<CZpSafetyTable>(book, w, 0, 0);
  book.InsertText("\n");
  Section(book, "[ 计算结果 ]");
}

bool WriteWhole(const CBase_SGT& drawing, const std::string& path) {
  const std::string tmp = path + ".tmp";
  if (drawing.Write_MemDxf_To_File(tmp.c_str()) && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
  std::remove(tmp.c_str());
  return false;
}

}  // namespace

void CZpMainDlg::OnOK() {
  TakeDescription();
  if (!m_pData->IsValidData()) return;  // the wall has told why
  if (Calculate() != 1) return;         // the dialog stays open for corrections
  TakeDescription();
  EndDialog(IDOK);
}

int CZpMainDlg::Calculate() {
  CDTQ_XuanBi_ZP& w = *m_pData;
  // The run writes its set apart; it replaces the previous book and drawings only
  // when the calculation has come to a result, so a refused wall loses nothing.
  CResultStaging staging(w.m_strBaseName.GetString());
  w.Delete_Old_Result();
  w.SetFileName(w.m_strBaseName);
  const CString rtf = w.m_strResultRtf[0], sketch = w.m_strResultDxf[0];
  // Names the item did not derive from a plain stem are never written.
  if (!paths::IsBareName(rtf) || !paths::IsBareName(sketch)) {
    AfxMessageBox("计算项目的文件名不合法，不能计算。");
    return 0;
  }
  // The hourglass over the calculation and the book; messages after it come with the arrow again.
  std::optional<CWaitCursor> wait;
  wait.emplace();
  const std::string work = G_strWorkPath.GetString();
  // The run leaves its settings in the item (the last combination's standard and site, the
  // converted loads, the counterfort's type), which the engineer then saves; a run that comes to
  // no result must leave the item as it was entered, so its bytes are kept until the end.
  const std::unique_ptr<CDTQ_Wall> entered(w.NewCopy());
  auto restore = [&] {
    if (auto* rib = dynamic_cast<CDTQ_FuBi_ZP*>(&w)) *rib = static_cast<const CDTQ_FuBi_ZP&>(*entered);
    else w = static_cast<const CDTQ_XuanBi_ZP&>(*entered);
  };

  const std::string path = work + rtf.GetString(), tmp = path + ".tmp";
  CRTF book;
  int written = book.Open(tmp.c_str());
  book.Push_ENV();
  book.SetCurTextStyle(2, 30, 1, 1, 0, 0);
  book.InsertText("%s\n", w.m_strTitle.GetString());
  book.Pop_ENV();
  w.Out_Date(&book);
  if (m_pSketch) WriteWhole(*m_pSketch, work + sketch.GetString());
  Section(book, "[ 简图 ]");
  book.InsertText("\n");
  book.InsertDXF((work + sketch.GetString()).c_str(), 120.0f, 100.0f);
  // The input as the grids show it now, the values the calculation starts from.
  EchoInput(book, &w);

  int completed = 0;
  // The two walls' calculations are classes of their own, alike in what the dialog asks of them:
  // the wall and the open book, to which the run appends its pages. A wall the calculation
  // refuses, or pages it could not append, it has told of.
  auto calculate = [&](auto& run) {
    auto* const model = dynamic_cast<typename std::remove_reference_t<decltype(run)>::Model*>(&w);
    if (!model) return;  // not a wall this calculation checks: no result
    run.m_pWall = model;
    run.m_pRTF = &book;
    completed = run.JiSuan() == 1 ? 1 : 0;
  };
  bool ran = true;
  if (Counterfort()) {
    CDTQ_JiSuan_FuBi_ZP run;
    calculate(run);
    ran = run.m_pWall != nullptr;
  } else {
    CDTQ_JiSuan_XuanBi_ZP run;
    calculate(run);
    ran = run.m_pWall != nullptr;
  }
  written = written && book.Close();
  wait.reset();
  if (!(written && std::rename(tmp.c_str(), path.c_str()) == 0)) {
    std::remove(tmp.c_str());
    restore();
    AfxMessageBox(CStringFormat("计算书%s无法写出。", path.c_str()));
    return 0;
  }
  if (!completed) {
    restore();
    if (!ran) AfxMessageBox("计算没有完成，上次的计算结果保留不变 !");
    return 0;
  }
  if (!staging.Commit()) {
    restore();
    AfxMessageBox("计算结果文件不能写入工作目录！");
    return 0;
  }
  return 1;
}
