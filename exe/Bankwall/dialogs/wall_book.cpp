// The opening of the calculation book: title block, sketch and the input as tables.
#include <algorithm>
#include <functional>

#include "dialogs/WallDesignDlg.h"
#include "drawkit3d/globals.h"
#include "murus/jpdtq_maogan.h"
#include "mfc/paths.h"

namespace {

const char kRule[] = "\n----------------------------------------------------------------------\n";

void Section(CRTF* w, const char* title) { w->InsertText("%s%s%s", kRule, title, kRule); }

// A fresh grid bound to the wall, copied as a table and closed by a paragraph.
template <class Grid>
void Table(CRTF* w, CJPDTQ_Base& m, int width, int list, const std::function<void(Grid&)>& prepare = nullptr) {
  Grid g;
  g.m_pModel = &m;
  if (prepare) prepare(g);
  g.ReSetCellData();
  w->InsertTable(&g, 0, width, list, 1, 1);
  w->InsertText("\n");
}

int ColumnMethod(const CJPDTQ_Base& m) {
  const auto* a = dynamic_cast<const CJPDTQ_MaoGan_Base*>(&m);
  return a ? a->m_LiZhu.m_nMethod : -1;
}

}  // namespace

int CWallDesignDlg::WriteBookHeader(CRTF* w) {
  if (!w || !m_pModel) return 1;
  CJPDTQ_Base& m = *m_pModel;
  w->Push_ENV();
  w->SetCurTextStyle(2, 30, 1, 1, 0, 0);
  w->InsertText("%s验算\n\n", m.TypeName().GetString());
  w->Pop_ENV();
  w->InsertText("计算项目：%s\n", m.m_strTitle.GetString());
  m.Out_Date(w);
  w->InsertText("执行规范：\n");
  int n = 0;
  m.OutGuiFan(w, n);
  const CString sketch = G_strWorkPath + m.GetDxfFileName(0);
  if (m_pCanvas) m_pCanvas->Write_MemDxf_To_File(sketch);
  Section(w, "[ 简图 ]");
  w->InsertText("\n");
  w->InsertDXF(sketch, 120, 100);
  Section(w, "[ 已知条件 ]");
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
  int n = 1;
  w->InsertText("%d. 基本信息\n", n++);
  Table<CWallGeneralTable>(w, m, 140, 0);
  const int method = ColumnMethod(m);
  Table<CWallDimensionTable>(w, m, (type == 14 || type == 15) && (method == 2 || method == 3) ? 200 : 140, 0);
  if (!anchored || (plates && type != 14)) Table<CWallMaterialTable>(w, m, 140, 0);
  if (anchored && plates && type == 15) Table<CWallPlateTable>(w, m, 140, 1);
  if (const auto* g = dynamic_cast<const CJPDTQ_ZhongLi_Base*>(&m); g && g->m_bKuoZhanJiChu) {
    w->InsertText("钢筋砼扩展基础：\n");
    Table<CWallFootingTable>(w, m, 140, 0);
  }
  if (anchored) w->InsertText("%d. 锚杆(索)\n", n++);

  w->InsertText("%d. 岩土信息\n", n++);
  Table<CWallSlopeCountTable>(w, m, 140, 0);
  Table<CWallBackSlopeTable>(w, m, 140, 1);
  int loads = 0;
  for (int s = 0; s < std::clamp(m.m_nPoXianNum, 0, int(CDTQ_Base::kMaxPoXian)); ++s) loads += std::max(0, m.m_PoXian[s].m_nTuZhuNum);
  if (m.m_nPoXianNum > 0 && loads >= 1) Table<CWallSlopeLoadTable>(w, m, 140, 1);
  Table<CWallFaceSlopeTable>(w, m, 140, 1);
  Table<CWallRockSoilTable>(w, m, 140, 0);
  const bool rock = m.m_nBianPoType == JP_YANZHI;
  if (!rock || m.m_bQiangBeiJGM) Table<CWallStrataTable>(w, m, 140, rock ? 0 : 1);
  Table<CWallFoundationTable>(w, m, 160, anchored ? 1 : 0);

  w->InsertText("%d. 荷载信息\n", n++);
  if (m.m_nFangPoMethod == 0 && m.m_nTuYaLiMethod == JP_LANGKEN && m.IsDuoPoJuBuChaoZai()) {
    w->InsertText("\n放坡土压力采用等效超载法计算，由放坡转换而来的超载示意图如下图所示：\n");
    w->InsertDXF(paths::TempFolder() + "czbyfangpo.dxf", 120, 100);
    w->InsertText("\n");
  }
  if (m.IsDiZhen()) Table<CSeismicTable>(w, m, 140, 0);
  Table<CLateralPressureTable>(w, m, 140, 0);
  const bool ko = rock ? (m.m_nYanShiYaLiMethod == 1 || m.m_nYanShiYaLiMethod == 2)
                       : (m.m_nTuYaLiMethod >= 2 && m.m_nTuYaLiMethod <= 4);
  if (ko) Table<CRestPressureCoefTable>(w, m, 140, 1);
  Table<CCombinationCountTable>(w, m, 140, 0);
  Table<CCombinationTable>(w, m, 140, 1);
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
