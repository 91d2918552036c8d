// The opening of the calculation book: title block, sketch and the input as tables.
#include <algorithm>
#include <functional>

#include "dialogs/WallDesignDlg.h"
#include "dialogs/AddedForceDlgs.h"
#include "dialogs/AnchorDesignDlg.h"
#include "drawkit3d/globals.h"
#include "murus/jpdtq_maogan.h"
#include "mfc/paths.h"

namespace {

const char kRule[] = "\n----------------------------------------------------------------------\n";

// The rule begins and ends with a line break, so the title gets a line of its own between two
// rules. It is passed as an argument, not as the format, so a percent sign in it would stay plain
// text.
void Section(CRTF* w, const char* title) { w->InsertText("%s%s%s", kRule, title, kRule); }

// A fresh grid bound to the wall, copied as a table and closed by a paragraph.
template <class Grid>
void Table(CRTF* w, CJPDTQ_Base& m, int width, int list, const std::function<void(Grid&)>& prepare = nullptr) {
  Grid g;
  g.m_pModel = &m;
  // Runs after the model is set and before the fill, so it can choose what the rows are built
  // from. The fill can write derived values into the wall, which is why the wall is not const
  // here.
  if (prepare) prepare(g);
  g.ReSetCellData();
  w->InsertTable(&g, 0, width, list, 1, 1);
  w->InsertText("\n");
}

// -1 for a wall without a column, so that it matches none of the method numbers.
int ColumnMethod(const CJPDTQ_Base& m) {
  const auto* a = dynamic_cast<const CJPDTQ_MaoGan_Base*>(&m);
  return a ? a->m_LiZhu.m_nMethod : -1;
}

}  // namespace

int CWallDesignDlg::WriteBookHeader(CRTF* w) {
  if (!w || !m_pModel) return 1;
  CJPDTQ_Base& m = *m_pModel;
  // The saved style is restored after the title, so its large type does not reach the text that
  // follows.
  w->Push_ENV();
  w->SetCurTextStyle(2, 30, 1, 1, 0, 0);
  w->InsertText("%s验算\n\n", m.TypeName().GetString());
  w->Pop_ENV();
  w->InsertText("计算项目：%s\n", m.m_strTitle.GetString());
  m.Out_Date(w);
  w->InsertText("执行规范：\n");
  int n = 0;
  m.OutGuiFan(w, n);
  // An item without result names (never given its base name) has no sketch file to insert.
  const CString name = m.GetDxfFileName(0);
  const CString sketch = G_strWorkPath + name;
  // The canvas is the drawing of the last DrawSketch. It must be written to disk before InsertDXF
  // names the file below, and a caller that changed the wall has to redraw first.
  if (m_pCanvas && !name.IsEmpty()) m_pCanvas->Write_MemDxf_To_File(sketch);
  Section(w, "[ 简图 ]");
  w->InsertText("\n");
  if (!name.IsEmpty()) w->InsertDXF(sketch, 120, 100);
  Section(w, "[ 已知条件 ]");
  // Filling the input tables also brings derived fields of the wall in line, so this runs before
  // the list of contents and before the calculation that writes the results.
  WriteInputEcho(m, w);
  Section(w, "[ 计算内容 ]");
  n = 0;
  m.OutJsContent(w, n);
  Section(w, "[ 计算结果 ]");
  return 1;
}

int CWallDesignDlg::WriteInputEcho(CJPDTQ_Base& m, CRTF* w) {
  if (!w) return 1;
  const int type = m.m_nType;
  const bool anchored = m.IsMaoGanDTQ();
  const auto* a = dynamic_cast<const CJPDTQ_MaoGan_Base*>(&m);
  const bool plates = a && a->m_Ban.m_bHaveBan;
  // Chapters are numbered as they are written. Gravity-type walls get soil as 2 and loads as 3;
  // anchored walls have their anchors as 2, which moves soil to 3 and loads to 4.
  int n = 1;
  w->InsertText("%d. 基本信息\n", n++);
  Table<CWallGeneralTable>(w, m, 140, 0);
  // Read after the general grid's fill and before the dimension grid's. Methods 2 and 3, the
  // continuous beams, give the pile-row (14) and rib (15) walls the wide table of 200.
  const int method = ColumnMethod(m);
  Table<CWallDimensionTable>(w, m, (type == 14 || type == 15) && (method == 2 || method == 3) ? 200 : 140, 0);
  // With plates, the lattice wall (13) gets the material table, the rib wall (15) that and the
  // plate kinds, and the pile-row wall (14) neither.
  if (!anchored || (plates && type != 14)) Table<CWallMaterialTable>(w, m, 140, 0);
  if (anchored && plates && type == 15) Table<CWallPlateTable>(w, m, 140, 1);
  if (const auto* g = dynamic_cast<const CJPDTQ_ZhongLi_Base*>(&m); g && g->m_bKuoZhanJiChu) {
    w->InsertText("钢筋砼扩展基础：\n");
    Table<CWallFootingTable>(w, m, 140, 0);
  }
  if (anchored) {
    w->InsertText("%d. 锚杆(索)\n", n++);
    // The lattice wall prints its anchor rows alone, without count or stage tables.
    if (type != 13) Table<CWallAnchorCountTable>(w, m, 140, 0);
    if (a && a->m_nMaoGanNum > 0) Table<CWallAnchorRowTable>(w, m, 200, 1);
    if (type != 13) Table<CWallStageOptionTable>(w, m, 140, 0);
    if (type != 13 && a && a->m_nGongKuangNum > 0) Table<CWallStageTable>(w, m, 140, 1);
  }

  w->InsertText("%d. 岩土信息\n", n++);
  Table<CWallSlopeCountTable>(w, m, 140, 0);
  Table<CWallBackSlopeTable>(w, m, 140, 1);
  int loads = 0;
  // The count is clamped to the array, and a negative number of loads counts as none: segments
  // with 1 and -1 give 1, so the load table is written.
  for (int s = 0; s < std::clamp(m.m_nPoXianNum, 0, int(CDTQ_Base::kMaxPoXian)); ++s) loads += std::max(0, m.m_PoXian[s].m_nTuZhuNum);
  if (m.m_nPoXianNum > 0 && loads >= 1) Table<CWallSlopeLoadTable>(w, m, 140, 1);
  Table<CWallFaceSlopeTable>(w, m, 140, 1);
  Table<CWallRockSoilTable>(w, m, 140, 0);
  const bool rock = m.m_nBianPoType == JP_YANZHI;
  if (!rock || m.m_bQiangBeiJGM) Table<CWallStrataTable>(w, m, 140, rock ? 0 : 1);
  Table<CWallFoundationTable>(w, m, 160, anchored ? 1 : 0);

  w->InsertText("%d. 荷载信息\n", n++);
  // The custom-load command is offered for the gravity-type walls only.
  if (!anchored && m.m_nWaiLiNum >= 1) {
    Table<CCustomLoadCountTable>(w, m, 140, 0);
    Table<CCustomLoadTable>(w, m, 140, 1);
  }
  if (m.m_nFangPoMethod == 0 && m.m_nTuYaLiMethod == JP_LANGKEN && m.IsDuoPoJuBuChaoZai()) {
    w->InsertText("\n放坡土压力采用等效超载法计算，由放坡转换而来的超载示意图如下图所示：\n");
    // The earth-pressure engine draws the picture as it turns the cut into surcharges, which
    // for the gravity-type walls happens after this opening is written: it is read with the book.
    w->InsertDXFWhenWritten(paths::RunTempFolder() + "czbyfangpo.dxf", 120, 100);
    w->InsertText("\n");
  }
  if (m.IsDiZhen()) Table<CSeismicTable>(w, m, 140, 0);
  Table<CLateralPressureTable>(w, m, 140, 0);
  // Rock and soil number their pressure methods separately, so only the field of the present slope
  // kind is looked at: 1 or 2 for rock, 2 to 4 for soil.
  const bool ko = rock ? (m.m_nYanShiYaLiMethod == 1 || m.m_nYanShiYaLiMethod == 2)
                       : (m.m_nTuYaLiMethod >= 2 && m.m_nTuYaLiMethod <= 4);
  if (ko) Table<CRestPressureCoefTable>(w, m, 140, 1);
  Table<CCombinationCountTable>(w, m, 140, 0);
  Table<CCombinationTable>(w, m, 140, 1);
  // Headings count from 1 and the array from 0. At most eight combinations are printed; a stored
  // count of 10 gives eight tables.
  for (int i = 1; i <= std::clamp(m.m_nZuHeNum, 0, 8); ++i) {
    w->InsertText("(%d) %s\n", i, m.m_ZuHe[i - 1].m_strZuHeMing.GetString());
    Table<CCombinationLoadTable>(w, m, 140, 1, [i](CCombinationLoadTable& g) { g.m_nZuHe = i - 1; });
  }
  if (m.m_bZTWD) {
    w->InsertText("%d. 整体稳定\n", n++);
    Table<CWallStabilityTable>(w, m, 140, 0);
  }
  return 1;
}

int CWallDesignDlg::WriteAnchorDesign(CJPDTQ_Base& base, CRTF* w) {
  auto* m = dynamic_cast<CJPDTQ_MaoGan_Base*>(&base);
  if (!w || !m) return 1;
  // Kind selects which anchor table is built. Kind 1 must load its forces before the fill, or its
  // rows would be built without them; the report flag is set for the results table (kind 2) alone.
  auto grid = [&](int kind, int width, int list, bool report) {
    CWallAnchorDesignTable g;
    g.m_pModel = m, g.m_nKind = kind, g.m_bReport = report ? 1 : 0;
    if (kind == 1) g.LoadPracticalForces();
    g.ReSetCellData();
    w->InsertTable(&g, 4, width, list, 0, 1);
  };
  w->InsertText("1. 原始条件:\n");
  {
    CWallAnchorRowTable rows;
    rows.m_pModel = m;
    rows.ReSetCellData();
    w->InsertTable(&rows, 4, 100, 1, 0, 1);
  }
  w->InsertText("\n");
  w->InsertText("2. 锚杆设计条件:\n");
  w->InsertText("    锚杆自由长度计算参数：\n");
  grid(4, 40, 0, false);
  w->InsertText("\n");
  w->InsertText("    锚杆控制参数：\n");
  grid(0, 80, 0, false);
  w->InsertText("\n");
  // The lattice wall's anchor forces are stated along the anchor, those of the other two types
  // horizontally, so the caption and the note change together.
  if (m->m_nType == 13) {
    w->InsertText("    锚杆轴向内力取值：\n");
    w->InsertText("    注意：当锚杆受压时，锚杆轴向拉力取0。\n");
  } else {
    w->InsertText("    锚杆水平内力取值：\n");
    w->InsertText("    注意：当锚杆受压时，锚杆水平拉力取0。\n");
  }
  grid(3, 80, 0, false);
  grid(1, 80, 1, false);
  w->InsertText("\n");
  w->InsertText("3. 锚杆设计结果:\n");
  w->InsertText("   钢筋类型对应关系：d-HPB300,D-HRB335,E-HRB400,F-RRB400,G-HRB500,P-HRBF335,Q-HRBF400,R-HRBF500\n");
  grid(2, 100, 1, true);
  w->InsertText("\n\n");
  return 1;
}
