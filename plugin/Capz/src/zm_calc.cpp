// The "计算" command of the analysis dialog and the two books it writes itself:
// the input echo of the item and the anchor design with the anchor-block check.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "capz/ZmAnchorCalc.h"
#include "capz/ZmDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "framework/resultstaging.h"
#include "mfc/gui/waitcursor.h"
#include "mfc/paths.h"
#include "pilex/capdesign_jisuan.h"
#include "pilex/capdesign_maodun.h"
#include "pilex/input_limits.h"
#include "capz/ZmPictures.h"

namespace {

const char kRule[] = "------------------------------------------------------------------------\n";
// A wall no higher than the pile's cantilever, within this much.
constexpr float kHeightTolerance = 0.00001f;

CString InWork(const CString& name) { return paths::AsFolder(G_strWorkPath) + name; }

// A picture of the model drawn into the book, width mm wide. The drawing goes
// through a file of the item's own name in the work folder, removed once read.
void PutPicture(CRTF& rtf, const CCapdesignData& m, int id, float width) {
  auto drawing = zm_pictures::Draw(id);
  if (!drawing) return;
  const CString path = InWork(m.m_strBaseName + CString("&ZM_picture.dxf"));
  if (!drawing->Write_MemDxf_To_File(path)) return;
  CFRect r;
  const float w = drawing->GetFRect(r) ? r.right - r.left : 0;
  const float h = r.bottom - r.top;
  rtf.InsertDXF(path, width, w > 0 ? width * h / w : width);
  std::remove(path.GetString());
}

// A grid of the pages printed into the book: built without a window, then
// copied in, an empty line after it unless the next heading brings its own.
template <class Grid>
void PutTable(CRTF& rtf, Grid& grid, CCapdesignData* m, int type, int width, int titles,
              bool emptyLineAfter = true) {
  grid.m_pData = m;
  grid.m_nType = type;
  grid.ReSetCellData();
  rtf.InsertTable(&grid, 4, width, titles, 0, 1);
  if (emptyLineAfter) rtf.InsertText("\n");
}

// A dialog or message box asked in the middle of the calculation shows the ordinary pointer over
// it; the hourglass comes back when it closes.
class OrdinaryCursor {
 public:
  OrdinaryCursor() { QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
  ~OrdinaryCursor() { QApplication::restoreOverrideCursor(); }
  OrdinaryCursor(const OrdinaryCursor&) = delete;
  OrdinaryCursor& operator=(const OrdinaryCursor&) = delete;
};

bool InWater(const CCapdesignData& m) { return m.m_nDiQu == 1 || m.m_nDiQu == 3; }

// The combinations of the pile (table 0) or of the wall or plates: thrust and
// earth pressure, ordinary, and in seismic areas seismic too.
void PutCombinations(CRTF& rtf, CCapdesignData& m, int table) {
  static const char* const kHeadings[2][2] = {{"[ 滑坡推力(一般)组合 ]\n", "[ 库仑土压力(一般)组合 ]\n"},
                                              {"[ 滑坡推力(地震)组合 ]\n", "[ 库仑土压力(地震)组合 ]\n"}};
  const int combinations = (m.m_nDiQu == 2 || m.m_nDiQu == 3) ? 2 : 1;
  for (int zuhe = 0; zuhe < combinations; ++zuhe)
    for (int thrustOrEarth = 0; thrustOrEarth < 2; ++thrustOrEarth) {
      rtf.InsertText("%s", kHeadings[zuhe][thrustOrEarth]);
      CZmHeZaiZuHeTableWnd t;
      t.m_nTable = table;
      t.m_nZuHe = zuhe;
      t.m_nGongKuang = thrustOrEarth;
      PutTable(rtf, t, &m, 0, 60, 1);
    }
}

int SlopeLoads(const CCapdesignData& m) {
  int n = 0;
  for (int i = 0; i < std::clamp(m.m_nPoXianNum, 0, pilex::kZmMaxSegments); ++i) n += std::max(0, m.m_PoXian[i].m_nFuJiaLiNum);
  return n;
}

}  // namespace

int CZmDlg::CheckWallHeight() {
  if (m_pData->m_nZhiHuType == 1) return 1;
  const float cantilever = m_pData->m_Zhuang.m_fL1 + m_pData->m_Zhuang.m_fL2;
  if (m_pData->m_Qiang.m_fH - cantilever > kHeightTolerance) {
    MessageBox("挡墙墙高大于桩的悬臂长度，无法计算！", "提示", MB_ICONQUESTION);
    return 0;
  }
  return 1;
}

int CZmDlg::CalculateCommand() {
  CCapdesignData& m = *m_pData;
  // The names come from the item before anything is deleted: names read from a
  // model file never steer the deletion.
  m.SetFileName(m.m_strBaseName);
  m.SetResultNum(4);
  if (!CheckWallHeight()) return 0;
  // The dialog's hourglass and the program's: both end on every way out of the calculation.
  CWaitCursor dialogWait;
  if (!UpdateData(TRUE)) return 0;
  // A value no structure can have (piles that overlap, a layer of no thickness) is refused with its
  // field named, before anything is written.
  if (const CString why = FirstImpossibleInput(pilex::PileAnchorLimits(m)); !why.IsEmpty()) {
    OrdinaryCursor pointer;
    MessageBox(why, "提示", MB_ICONWARNING);
    return 0;
  }
  m.SetFileName(m.m_strBaseName);
  CWaitCursor appWait;
  // The books are headed with the item's name as it stands in the dialog now.
  m.m_strName = m_strJob;
  // The books and drawings of this run are written apart and replace the
  // previous set only when the run is complete: a refused check, a failed step
  // or "中断计算" leaves the engineer the whole previous set, never half of each.
  CResultStaging results(m.m_strBaseName);
  // The seismic rows show the coefficients of the intensity chosen; the calculation takes the
  // same, while the record keeps the index it was saved with until the intensity is edited.
  struct KeptIndex {
    CDiZhenPara& set;
    int saved;
    ~KeptIndex() { set.m_nD = saved; }
  } keptIndex{m.m_DiZhen, m.m_DiZhen.m_nD};
  m.m_DiZhen.SetD(m.m_nLieDu);
  m.Remove_Result_Files();
  if (!WriteInputReport()) return 0;
  CCapdesignJiSuan driver;
  driver.m_pData = &m;
  if (!driver.JiSuan_Pile()) return 0;
  if (m.m_nMaoGanNum > 0) {
    m.m_MaoGanCS.m_fGama0 = m.m_fGama0;
    CZmAnchorCalcDlg anchors(&m, this);
    INT_PTR answer = IDCANCEL;
    {
      OrdinaryCursor pointer;
      answer = anchors.DoModal();
    }
    if (answer == IDCANCEL) return 0;
    if (answer == IDOK && !WriteAnchorReport()) return 0;
  }
  if (!driver.JiSuan_WallBan()) return 0;
  if (!results.Commit()) {
    OrdinaryCursor pointer;
    MessageBox("计算结果文件不能写入工作目录！", "提示", MB_ICONWARNING);
    return 0;
  }
  UpdateData(TRUE);
  m.m_strName = m_strJob;
  EndDialog(IDOK);
  return 1;
}

int CZmDlg::WriteInputReport() {
  CCapdesignData& m = *m_pData;
  CRTF rtf;
  if (!rtf.Open(InWork(m.GetRtfFileName(0)))) {
    MessageBox("计算书文件无法创建：" + InWork(m.GetRtfFileName(0)), "提示", MB_ICONWARNING);
    return 0;
  }
  const bool plates = m.m_nZhiHuType == 1;
  rtf.InsertText(plates ? "桩、板计算条件\n" : "桩、墙计算条件\n");
  rtf.InsertText("%s", kRule);

  rtf.InsertText("1. 总控制信息\n");
  CZmKongZhiTableWnd control;
  PutTable(rtf, control, &m, 0, 60, 0);
  CZmDiZhenTableWnd seismic;
  PutTable(rtf, seismic, &m, 0, 60, 0);

  rtf.InsertText("2. 坡线、土层和水位\n");
  rtf.SetCurLeftMargin(4);
  rtf.InsertText("1)  坡线信息\n");
  rtf.InsertText(" 坡线数  %d\n", m.m_nPoXianNum);
  CZmXianDuanTableWnd slope;
  PutTable(rtf, slope, &m, 0, 80, 1);
  if (SlopeLoads(m) > 0) {
    rtf.InsertText(" 坡线荷载：\n");
    CZmPoXianHeZaiTableWnd loads;
    PutTable(rtf, loads, &m, 0, 80, 1);
  } else {
    rtf.InsertText(" 坡线上无荷载\n");
  }
  rtf.InsertText("2)  土层信息\n");
  CZmHengPoTableWnd slopes;
  PutTable(rtf, slopes, &m, 0, 60, 0);
  rtf.InsertText("嵌固段以上土层数: %d\n", m.m_nTuCengNum);
  CZmTuCengTableWnd above;
  PutTable(rtf, above, &m, 0, m.IsFuTuTanHuang() ? 140 : 80, 1);
  rtf.InsertText("嵌固段土层数: %d\n", m.m_nQianGuNum);
  CZmQianGuTuCengTableWnd fixed;
  fixed.m_pData = &m;
  fixed.ReSetCellData();
  // Without rock the rock factors are left out of the book.
  const bool rock = CZmQianGuTuCengTableWnd::HasRock(m);
  static const int kSoilColumns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1};
  if (!rock) fixed.ReSetLieXu(kSoilColumns);
  rtf.InsertTable(&fixed, 4, rock ? 120 : 100, 1, 0, 1);
  rtf.InsertText("\n");
  rtf.InsertText("3)  水位信息\n");
  if (InWater(m)) {
    rtf.InsertText("桩前水位标高(m)  %.3f\n", double(m.m_fShuiWeiQian));
    CZmXianDuanShuTableWnd header;
    PutTable(rtf, header, &m, 2, 60, 0);
    CZmXianDuanTableWnd water;
    PutTable(rtf, water, &m, 2, 80, 1);
  } else {
    rtf.InsertText("非浸水地区，无水位信息\n");
  }
  rtf.SetCurLeftMargin(0);

  rtf.InsertText("\n3. 计算模型\n");
  rtf.InsertText("1) 桩前覆土模型：%s\n", m.IsFuTuTanHuang() ? "弹簧模型" : "荷载模型");
  rtf.InsertText("    ");
  PutPicture(rtf, m, m.IsFuTuTanHuang() ? zm_pictures::kCoverSprings : zm_pictures::kCoverLoad, 45);
  rtf.InsertText("\n");
  if (m.m_nZhuangHouMax > 0) {
    static const char* const kModels[] = {"零分布", "一般分布", "矩形分布"};
    const int k = std::clamp(m.m_nZhuangHouModel, 0, 2);
    rtf.InsertText("2) 桩后土压力模型：%s\n", kModels[k]);
    rtf.InsertText("    ");
    PutPicture(rtf, m, m.IsFuTuTanHuang() ? zm_pictures::kSpringPressure[k] : zm_pictures::kLoadPressure[k], 45);
    rtf.InsertText("\n");
  }
  rtf.InsertText("\n");

  rtf.InsertText("4.  滑坡推力相关信息\n");
  rtf.InsertText("1)  滑坡推力信息\n");
  CZmTuiLiTableWnd thrust;
  PutTable(rtf, thrust, &m, 0, 60, 0);
  rtf.InsertText("1)  滑面信息\n");
  CZmXianDuanTableWnd slip;
  PutTable(rtf, slip, &m, 1, 80, 0);

  rtf.InsertText("5.  桩信息\n");
  rtf.InsertText("1)  桩基本信息\n");
  CZmZhuangTableWnd pile;
  PutTable(rtf, pile, &m, 0, 60, 0);
  rtf.InsertText("2)  桩配筋信息\n");
  CZmPeiJinTableWnd bars;
  PutTable(rtf, bars, &m, 0, 60, 0);

  CZmQiangBanTableWnd geometry;
  if (plates) {
    rtf.InsertText("5.  板信息\n");
    rtf.InsertText("1)  板尺寸信息\n");
    PutTable(rtf, geometry, &m, 0, 60, 0);
    CZmBanLeiXingTableWnd kinds;
    PutTable(rtf, kinds, &m, 0, 60, 1);
    rtf.InsertText("2)  板配筋信息\n");
    CZmBanPeiJinTableWnd plateBars;
    PutTable(rtf, plateBars, &m, 0, 60, 0);
  } else {
    rtf.InsertText("5.  墙信息\n");
    rtf.InsertText("1)  墙尺寸信息\n");
    PutTable(rtf, geometry, &m, 0, 60, 0);
    rtf.InsertText("2)  墙物理信息\n");
    CZmQiangCaiLiaoTableWnd material;
    PutTable(rtf, material, &m, 0, 60, 0);
  }
  rtf.InsertText("6.  结构上自定义荷载以及荷载组合\n");
  rtf.InsertText("1)  桩顶自定义荷载\n");
  rtf.InsertText("桩顶自定义荷载数：%d\n", m.m_Zhuang.m_nFuJiaLiNum);
  if (m.m_Zhuang.m_nFuJiaLiNum > 0) {
    CZmZhuangDingHeZaiTableWnd top;
    PutTable(rtf, top, &m, 0, 70, 1);
  }
  rtf.InsertText("2)  桩荷载组合\n");
  PutCombinations(rtf, m, 0);
  if (!plates) {
    rtf.InsertText("2)  墙顶自定义荷载数：%d\n", m.m_Qiang.m_nFuJiaLiNum);
    if (m.m_Qiang.m_nFuJiaLiNum > 0) {
      CZmQiangHeZaiTableWnd wall;
      PutTable(rtf, wall, &m, 0, 70, 1);
    }
  }
  if (plates) rtf.InsertText("%d)  板荷载组合\n", 2);
  else rtf.InsertText("%d)  墙荷载组合\n", 3);
  PutCombinations(rtf, m, 1);

  rtf.InsertText("\n%s\n", kRule);
  if (!rtf.Close()) {
    MessageBox("计算书文件无法写入：" + InWork(m.GetRtfFileName(0)), "提示", MB_ICONWARNING);
    return 0;
  }
  return 1;
}

int CZmDlg::WriteAnchorReport() {
  CCapdesignData& m = *m_pData;
  m.SetResultNum(4);
  {
    CBase_SGT sketch;
    sketch.New_MemDxf();
    sketch.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    sketch.Write_Tables();
    sketch.SetCurStyle("HZ");
    m.Draw_MGJianTu(&sketch, 1);
    if (!sketch.Write_MemDxf_To_File(InWork(m.GetDxfFileName(3)))) {
      MessageBox("图形文件无法写入：" + InWork(m.GetDxfFileName(3)), "提示", MB_ICONWARNING);
      return 0;
    }
  }
  CRTF rtf;
  if (!rtf.Open(InWork(m.GetRtfFileName(3)))) {
    MessageBox("计算书文件无法创建：" + InWork(m.GetRtfFileName(3)), "提示", MB_ICONWARNING);
    return 0;
  }
  rtf.InsertText("抗滑动桩验算\n");
  rtf.InsertText("计算项目：抗滑桩锚杆设计和锚墩局压验算\n");
  rtf.InsertText("%s", kRule);
  rtf.InsertText("一、 锚杆设计\n");
  rtf.InsertText("1.   原始条件:\n");
  CZmMaoGanTableWnd rows;
  PutTable(rtf, rows, &m, 1, 80, 1);
  rtf.InsertText("2.   锚杆设计条件:\n");
  CZmMaoGanJiSuanTableWnd design;
  // The design tables follow one another without empty lines of their own: each heading opens with one.
  rtf.InsertText("\n    锚杆自由长度计算参数：\n");
  PutTable(rtf, design, &m, CZmMaoGanJiSuanTableWnd::kFreeLength, 40, 0, false);
  rtf.InsertText("\n    锚杆控制参数：\n");
  PutTable(rtf, design, &m, CZmMaoGanJiSuanTableWnd::kParameters, 80, 0, false);
  rtf.InsertText("\n    锚杆水平内力取值：\n");
  PutTable(rtf, design, &m, CZmMaoGanJiSuanTableWnd::kForceCase, 80, 0, false);
  PutTable(rtf, design, &m, CZmMaoGanJiSuanTableWnd::kForces, 80, 1, false);
  rtf.InsertText("\n3.   锚杆设计结果:\n");
  rtf.InsertText(
      "     钢筋类型对应关系：d-HPB300,D-HRB335,E-HRB400,F-RRB400,G-HRB500,P-HRBF335,Q-HRBF400,R-HRBF500\n");
  design.m_bTwoLineTitle = 1;
  PutTable(rtf, design, &m, CZmMaoGanJiSuanTableWnd::kResults, 105, 1, false);
  rtf.InsertText("\n%s\n", kRule);
  rtf.InsertText("二、 锚墩局压验算\n\n");
  rtf.InsertText("1.已知条件\n");
  rtf.InsertText("    锚墩尺寸简图：\n");
  PutPicture(rtf, m, zm_pictures::kAnchorBlock, 100);
  rtf.InsertText("\n");
  // The block's service check is made for the largest design force of this design's anchors; its
  // table shows that force, not the one an earlier run left. The tensioning force is the
  // engineer's own and stays as typed.
  float force = 0;
  for (int i = 0; i < std::clamp(m.m_nMaoGanNum, 0, pilex::kZmMaxAnchors); ++i)
    force = std::max(force, m.m_MaoGan[i].m_fSheJiLi);
  m.m_MaoDun.m_fTd = force;
  CZmMaoGanTableWnd block;
  PutTable(rtf, block, &m, 3, 80, 0);
  block.m_nType = 2;
  block.ReSetCellData();
  static const int kBlockColumns[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, -1};
  block.ReSetLieXu(kBlockColumns);
  rtf.InsertTable(&block, 4, 70, 1, 0, 1);
  rtf.InsertText("\n");

  CZM_JiSuan_MaoDun check;
  check.m_pMaoDun = &m.m_MaoDun;
  check.m_pRtf = &rtf;
  check.JiSuan_JuYa();
  if (!rtf.Close()) {
    MessageBox("计算书文件无法写入：" + InWork(m.GetRtfFileName(3)), "提示", MB_ICONWARNING);
    return 0;
  }
  return 1;
}
