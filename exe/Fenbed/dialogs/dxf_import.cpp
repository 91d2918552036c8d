// The complex dam's geometry read from the LINE entities of a drawing.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "dialogs/DamDialogs.h"
#include "dialogs/DxfGeometryDlg.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "items/ComplexDamData.h"
#include "mfc/msgbox.h"

namespace {

constexpr float kLevelTol = 0.00001f;

// Coordinates of the loop's points in drawing units.
void LoopPoints(const CRegionBuilder& b, const RegionLoopRec& loop, std::vector<float>& xs, std::vector<float>& ys) {
  xs.clear();
  ys.clear();
  for (int j = 0; j < loop.count; ++j) {
    const int p = loop.nodes[j];
    const bool ok = p >= 1 && p <= b.m_aPoints.GetSize();
    xs.push_back(ok ? b.m_aPoints[p - 1].x : 0.0f);
    ys.push_back(ok ? b.m_aPoints[p - 1].y : 0.0f);
  }
}

float LoopSignedArea(const CRegionBuilder& b, const RegionLoopRec& loop) {
  std::vector<float> xs, ys;
  LoopPoints(b, loop, xs, ys);
  return xs.size() < 3 ? 0.0f : area_poli(static_cast<int>(xs.size()), xs.data(), ys.data());
}

// Position of the last occurrence of point p in the loop (TakeOuterLoopSplit starts its runs there).
int LastPosition(const RegionLoopRec& loop, int p) {
  int pos = -1;
  for (int k = 0; k < loop.count; ++k)
    if (loop.nodes[k] == p) pos = k;
  return pos;
}

const char* const kUnits[] = {"m", "mm", "cm"};

}  // namespace

// ---- checks and writing -------------------------------------------------------

int FindOuterLoop(const CRegionBuilder& builder) {
  for (int i = 0; i < builder.m_aLoops.GetSize(); ++i)
    if (LoopSignedArea(builder, builder.m_aLoops[i]) < 0) return i;
  return -1;
}

int CheckDxfGeometryNumbers(const CRegionBuilder& builder, int leftStart, int leftCount, int rightStart,
                            int rightCount, CString& why) {
  const int outer = FindOuterLoop(builder);
  if (outer < 0) {
    why = "Dxf图形中没有找到堤坝外轮廓线，请重新绘制后继续。";
    return 0;
  }
  int outerLoops = 0;
  for (int i = 0; i < builder.m_aLoops.GetSize(); ++i)
    if (LoopSignedArea(builder, builder.m_aLoops[i]) < 0) ++outerLoops;
  if (outerLoops > 1) {
    why = "Dxf图形由多个互不相连的部分组成，请重新绘制后继续。";
    return 0;
  }
  if (leftCount < 1 || rightCount < 1) {
    why = "左右侧坡面线段数至少为1 !";
    return 0;
  }
  if (leftCount > kMaxSlopeSegments || rightCount > kMaxSlopeSegments) {
    why.Format("坡面线段数超过%d !", kMaxSlopeSegments);
    return 0;
  }
  const RegionLoopRec& loop = builder.m_aLoops[outer];
  const int lp = LastPosition(loop, leftStart);
  const int rp = LastPosition(loop, rightStart);
  if (lp < 0) {
    why.Format("左侧坡面线起始号%d不在堤坝外轮廓线上 !", leftStart);
    return 0;
  }
  if (rp < 0) {
    why.Format("右侧坡面线起始号%d不在堤坝外轮廓线上 !", rightStart);
    return 0;
  }
  // The two runs of the outline must not overlap: each point is one slope node.
  if (leftCount + rightCount + 2 > loop.count) {
    why = "左右侧坡面线段数之和超过堤坝外轮廓线的边数 !";
    return 0;
  }
  std::set<int> left;
  for (int i = 0; i <= leftCount; ++i) left.insert((lp + i) % loop.count);
  for (int i = 0; i <= rightCount; ++i)
    if (left.count((rp + i) % loop.count)) {
      why = "左右侧坡面线重叠，请修改起始号或段数 !";
      return 0;
    }
  return 1;
}

int CheckDxfGeometryCounts(const CRegionBuilder& builder, int leftCount, int rightCount, CString& why) {
  int numbered = 0;
  for (const RegionPointRec& p : builder.m_aPoints)
    if (p.mark != kRegionPointUnnumbered) ++numbered;
  const int extra = numbered - (leftCount + rightCount + 2);
  if (extra > kMaxDamNodes) {
    why.Format("附加节点数%d超过%d !", extra, kMaxDamNodes);
    return 0;
  }
  if (builder.m_aLoops.GetSize() > kMaxDamRegions) {
    why.Format("土层数%d超过%d !", builder.m_aLoops.GetSize(), kMaxDamRegions);
    return 0;
  }
  for (int k = 0; k < builder.m_aLoops.GetSize(); ++k)
    if (builder.m_aLoops[k].count > kMaxRegionNodes) {
      why.Format("第%d个土层节点数超过%d !", k + 1, kMaxRegionNodes);
      return 0;
    }
  return 1;
}

int ApplyDxfGeometry(CComplexDamData* item, CRegionBuilder* builder, CArray<int>& leftNodes, CArray<int>& rightNodes,
                     float unit) {
  if (!item || !builder) return 1;
  const CRegionBuilder& b = *builder;
  auto X = [&](int p) { return p >= 1 && p <= b.m_aPoints.GetSize() ? b.m_aPoints[p - 1].x * unit : 0.0f; };
  auto Y = [&](int p) { return p >= 1 && p <= b.m_aPoints.GetSize() ? b.m_aPoints[p - 1].y * unit : 0.0f; };

  float xR = 0, xL = 0, x0 = 0, y0 = 0;
  const int mr = rightNodes.GetSize();
  if (mr >= 2) {
    item->m_nRightSlopeCount = mr - 1;
    for (int i = 0; i + 1 < mr; ++i) {
      DamSlopeSegment& s = item->m_aRightSlope[mr - 2 - i];
      s.dx = std::max(0.0f, X(rightNodes[i + 1]) - X(rightNodes[i]));
      s.dy = Y(rightNodes[i]) - Y(rightNodes[i + 1]);
    }
    xR = X(rightNodes[0]);
  }
  const int ml = leftNodes.GetSize();
  if (ml >= 2) {
    item->m_nLeftSlopeCount = ml - 1;
    for (int i = 0; i + 1 < ml; ++i) {
      DamSlopeSegment& s = item->m_aLeftSlope[i];
      s.dx = std::max(0.0f, X(leftNodes[i + 1]) - X(leftNodes[i]));
      s.dy = Y(leftNodes[i + 1]) - Y(leftNodes[i]);
    }
    x0 = X(leftNodes[0]);
    y0 = Y(leftNodes[0]);
    item->m_fEmbHeight = Y(leftNodes[ml - 1]) - y0;
    xL = X(leftNodes[ml - 1]);
  }
  item->m_fTopWidth = xR - xL;

  int numbered = 0;
  for (const RegionPointRec& p : b.m_aPoints)
    if (p.mark != kRegionPointUnnumbered) ++numbered;
  const int extra = std::clamp(numbered - (item->m_nLeftSlopeCount + item->m_nRightSlopeCount + 2), 0, kMaxDamNodes);
  item->m_nNodeCount = extra;
  for (int k = 0; k < extra; ++k)
    for (int p = 1; p <= b.m_aPoints.GetSize(); ++p)
      if (b.m_aPoints[p - 1].mark == k + 1) {
        item->m_aNodes[k].m_fX = X(p) - x0;
        item->m_aNodes[k].m_fY = Y(p) - y0;
        break;
      }

  const int regions = std::min(b.m_aLoops.GetSize(), kMaxDamRegions);
  item->m_nRegionCount = regions;
  for (int k = 0; k < regions; ++k) {
    const RegionLoopRec& loop = b.m_aLoops[k];
    DamRegionRec& r = item->m_aRegions[k];
    r.m_nNodes = std::min(loop.count, kMaxRegionNodes);
    for (int j = 0; j < r.m_nNodes; ++j) {
      const int p = loop.nodes[j];
      r.m_aNodes[j] = p >= 1 && p <= b.m_aPoints.GetSize() ? b.m_aPoints[p - 1].mark : 0;
    }
  }
  return 1;
}

const char* DxfImportInstructions() {
  return "注意：\n\n\n"
         "    应用此功能可读入 DXF 文件形成堤坝坡线、节点、土层数据。\n"
         "按以下步骤操作即可：\n"
         "  1.在AutoCAD中将堤坝坡面线、土层线画出(最好以米为单位画，\n"
         "    并采用AutoCAD的精确定位功能，保证线与线的连接点没有\n"
         "    误差，另外，必须使用line命令画图)。\n"
         "  2.在AutoCAD中运行DXFOUT命令，将此图存为DXF文件。\n"
         "  3.运行此命令读入DXF文件。\n"
         "  4.指定堤坝左右侧坡面线的起始节点号、坡面线段数。\n"
         "  5.注意：此处读入仅为地面以上的堤坝部分，所以底部要平齐。\n"
         "  6.注意：右侧坡线的起始点为左侧坡线+左侧段数+坝顶宽后起始,\n"
         "          程序会自动判断给出默认值，用户可根据需要进行修改。\n"
         "  \n\n\n是否现在就读入？\n";
}

int ImportDxfGeometry(CComplexDamData* item, const char* path, CWnd* parent) {
  if (!item || !path) return 0;
  CRegionBuilder builder;
  {
    std::unique_ptr<CBase_SGT> dxf(NewMemDxf(nullptr));
    if (!dxf) return 0;
    dxf->Read_FileDxf_To_Mem(path);
    for (DxfEntity* e = dxf->m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_LINE) {
        auto* l = static_cast<DxfLine*>(e);
        builder.AddLine(l->m_fX1, l->m_fY1, l->m_fX2, l->m_fY2);
      }
  }
  if (builder.m_aLines.GetSize() < 4) {
    AfxMessageBox(CString("形成一个堤坝至少需要4条线段，此Dxf图形\n") + "不满足要求，请重新绘制后继续。\n", MB_OK);
    return 0;
  }
  builder.BuildRegions();
  // A drawing of more regions than the item holds is refused before any question.
  int inner = 0;
  for (int i = 0; i < builder.m_aLoops.GetSize(); ++i) {
    if (LoopSignedArea(builder, builder.m_aLoops[i]) < 0) continue;
    ++inner;
    if (builder.m_aLoops[i].count > kMaxRegionNodes) {
      CString why;
      why.Format("第%d个土层节点数超过%d !\n此Dxf图形不能读入。", inner, kMaxRegionNodes);
      AfxMessageBox(why, MB_OK | MB_ICONWARNING);
      return 0;
    }
  }
  if (inner > kMaxDamRegions) {
    CString why;
    why.Format("土层数%d超过%d !\n此Dxf图形不能读入。", inner, kMaxDamRegions);
    AfxMessageBox(why, MB_OK | MB_ICONWARNING);
    return 0;
  }

  CDxfGeometryDlg dlg(parent);
  dlg.m_pBuilder = &builder;
  if (dlg.DoModal() != IDOK) return 0;
  CString why;
  if (!CheckDxfGeometryNumbers(builder, dlg.m_nLeftStart, dlg.m_nLeftCount, dlg.m_nRightStart, dlg.m_nRightCount,
                               why)) {
    AfxMessageBox(why + "\n此Dxf图形不能读入。", MB_OK | MB_ICONWARNING);
    return 0;
  }

  CArray<int> left, right;
  builder.TakeOuterLoopSplit(dlg.m_nLeftStart, dlg.m_nLeftCount + 1, dlg.m_nRightStart, dlg.m_nRightCount + 1, left,
                             right);
  if (!CheckDxfGeometryCounts(builder, dlg.m_nLeftCount, dlg.m_nRightCount, why)) {
    AfxMessageBox(why + "\n此Dxf图形不能读入。", MB_OK | MB_ICONWARNING);
    return 0;
  }
  ApplyDxfGeometry(item, &builder, left, right, dlg.m_fUnit);
  return 1;
}

// ---- the geometry dialog ------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDxfGeometryDlg, CDialog)
ON_EN_CHANGE(CDxfGeometryDlg::IDC_LEFT_START, OnChangeNumbers)
ON_EN_CHANGE(CDxfGeometryDlg::IDC_RIGHT_START, OnChangeNumbers)
ON_EN_CHANGE(CDxfGeometryDlg::IDC_LEFT_COUNT, OnChangeNumbers)
ON_EN_CHANGE(CDxfGeometryDlg::IDC_RIGHT_COUNT, OnChangeNumbers)
ON_CBN_SELCHANGE(CDxfGeometryDlg::IDC_UNIT, OnSelChangeUnit)
END_MESSAGE_MAP()

CDxfGeometryDlg::CDxfGeometryDlg(CWnd* parent) : CDialog(IDD, parent) {}

CDxfGeometryDlg::~CDxfGeometryDlg() {
  m_DrawWnd.SetDxf(nullptr);
  delete m_pCanvas;
}

BOOL CDxfGeometryDlg::DestroyWindow() {
  m_DrawWnd.SetDxf(nullptr);
  return CDialog::DestroyWindow();
}

void CDxfGeometryDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "读入DXF文件形成堤坝坡线、节点、土层数据(鼠标右键放大操作)";
  l.absolute = true;
  const CRect all = CDialogLayout::Dlu(0, 0, 298, 207);
  l.size = CSize(all.Width(), all.Height());
  l.Place(CtlKind::Button, IDC_DRAWING, "", CDialogLayout::Dlu(0, 0, 298, 171), WS_DISABLED);
  l.Place(CtlKind::Static, IDC_STATIC, "左侧坡面线起始号", CDialogLayout::Dlu(4, 176, 64, 10));
  l.Place(CtlKind::Edit, IDC_LEFT_START, "", CDialogLayout::Dlu(68, 174, 28, 12));
  l.Place(CtlKind::Static, IDC_STATIC, "左侧坡面线段数", CDialogLayout::Dlu(102, 176, 56, 10));
  l.Place(CtlKind::Edit, IDC_LEFT_COUNT, "", CDialogLayout::Dlu(160, 174, 28, 12));
  l.Place(CtlKind::Static, IDC_STATIC, "右侧坡面线起始号", CDialogLayout::Dlu(4, 192, 64, 10));
  l.Place(CtlKind::Edit, IDC_RIGHT_START, "", CDialogLayout::Dlu(68, 190, 28, 12));
  l.Place(CtlKind::Static, IDC_STATIC, "右侧坡面线段数", CDialogLayout::Dlu(102, 192, 56, 10));
  l.Place(CtlKind::Edit, IDC_RIGHT_COUNT, "", CDialogLayout::Dlu(160, 190, 28, 12));
  l.Place(CtlKind::Static, IDC_STATIC, "Dxf图形绘制单位：", CDialogLayout::Dlu(194, 176, 66, 10));
  l.Place(CtlKind::ComboList, IDC_UNIT, "", CDialogLayout::Dlu(260, 174, 34, 13)).items = {kUnits[0], kUnits[1],
                                                                                           kUnits[2]};
  l.Place(CtlKind::Button, IDOK, "确定", CDialogLayout::Dlu(200, 191, 44, 14));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CDialogLayout::Dlu(250, 191, 44, 14));
}

void CDxfGeometryDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_UNIT, m_UnitCombo);
  DDX_Text(dx, IDC_LEFT_START, m_nLeftStart);
  DDX_Text(dx, IDC_LEFT_COUNT, m_nLeftCount);
  DDX_Text(dx, IDC_RIGHT_START, m_nRightStart);
  DDX_Text(dx, IDC_RIGHT_COUNT, m_nRightCount);
}

BOOL CDxfGeometryDlg::OnInitDialog() {
  m_bReady = false;
  CDialog::OnInitDialog();
  if (!GuessSlopeStarts())
    AfxMessageBox("  自动判断堤坝坡线起始位置失败，\n请用户自行指定合适的位置!", MB_OK);
  CreateDxfWindow();
  DrawOutline();
  m_DrawWnd.All();
  m_UnitCombo.SetCurSel(0);
  m_bReady = true;
  return TRUE;
}

int CDxfGeometryDlg::GuessSlopeStarts() {
  int found = 0;
  if (m_pBuilder) {
    const CRegionBuilder& b = *m_pBuilder;
    for (const RegionLoopRec& loop : b.m_aLoops) {
      std::vector<float> x, y;
      LoopPoints(b, loop, x, y);
      const int n = static_cast<int>(x.size());
      if (n < 3 || area_poli(n, x.data(), y.data()) >= 0) continue;
      int k = 0;
      float best = 100000.0f;
      for (int i = 0; i < n; ++i)
        if (x[i] < best) best = x[i], k = i;
      std::vector<int> num(n);
      std::vector<float> rx(n), ry(n);
      for (int i = 0; i < n; ++i) {
        rx[i] = x[(i + k) % n];
        ry[i] = y[(i + k) % n];
        num[i] = loop.nodes[(i + k) % n];
      }
      m_nLeftStart = m_nRightStart = num[0];
      int h = 0, last = 0, crest = 0;
      bool crestFound = false;
      for (int p = 0; p < n; ++p) {
        if (p > 0 && rx[p - 1] <= rx[p]) last = p;
        if (p > 0 && p < n - 1 && !crestFound) {
          const bool levelBefore = std::fabs(ry[p] - ry[p - 1]) <= kLevelTol;
          if (levelBefore && std::fabs(ry[p + 1] - ry[p]) <= kLevelTol) {
            ++h;
            continue;
          }
          if (levelBefore && ry[p] - ry[p + 1] > kLevelTol) {
            m_nLeftCount = p - 1 - h;
            m_nRightStart = num[p];
            crest = p;
            crestFound = true;
          }
          h = 0;
        }
      }
      m_nRightCount = last - crest;
      if (crestFound) found = 1;
    }
  }
  if (m_hWnd) UpdateData(FALSE);
  return found;
}

void CDxfGeometryDlg::CreateDxfWindow() {
  // The window fits only when asked: the engineer's zoom stays while numbers are typed.
  m_DrawWnd.m_nMode = 1;
  CreateDxfWnd(this, &m_DrawWnd, IDC_DRAWING, SW_SHOW);
}

void CDxfGeometryDlg::DrawOutline() {
  delete m_pCanvas;
  m_pCanvas = new CBase_SGT;
  m_pCanvas->New_MemDxf();
  m_pCanvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  m_pCanvas->Write_Tables();
  if (m_pBuilder) {
    const CRegionBuilder& b = *m_pBuilder;
    for (const RegionLoopRec& loop : b.m_aLoops) {
      std::vector<float> xs, ys;
      for (int j = 0; j < loop.count; ++j) {
        const int p = loop.nodes[j];
        if (p < 1 || p > b.m_aPoints.GetSize()) continue;
        const float X = b.m_aPoints[p - 1].x * 1000.0f * m_fUnit;
        const float Y = b.m_aPoints[p - 1].y * 1000.0f * m_fUnit;
        const bool start = p == m_nLeftStart || p == m_nRightStart;
        const float size = start ? 300.0f : 200.0f;
        m_pCanvas->SetCurColor(start ? 1 : 4);
        m_pCanvas->Draw_Circle(X, Y, size);
        CString num;
        num.Format("%d", p);
        m_pCanvas->Draw_Text(X + 100, Y + 100, size, 0, num);
        xs.push_back(X);
        ys.push_back(Y);
      }
      if (xs.empty()) continue;
      xs.push_back(xs.front());
      ys.push_back(ys.front());
      m_pCanvas->SetCurColor(4);
      m_pCanvas->Draw_Lines(static_cast<int>(xs.size()), xs.data(), ys.data());
    }
  }
  m_DrawWnd.SetDxf(m_pCanvas);
  if (m_DrawWnd.m_hWnd) m_DrawWnd.Invalidate();
}

void CDxfGeometryDlg::OnChangeNumbers() {
  if (!m_bReady) return;
  if (!UpdateData(TRUE)) return;
  DrawOutline();
}

void CDxfGeometryDlg::OnSelChangeUnit() {
  switch (m_UnitCombo.GetCurSel()) {
    case 0: m_fUnit = 1.0f; break;
    case 1: m_fUnit = 0.001f; break;
    case 2: m_fUnit = 0.01f; break;
    default: break;
  }
  DrawOutline();
  m_DrawWnd.All();
}

// ---- the complex dam's command ------------------------------------------------------

void CComplexDamDlg::OnImportDxfLayers() {
  if (!m_pData) return;
  if (AfxMessageBox(DxfImportInstructions(), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  CFileDialog file(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "AutoCAD交换文件(*.DXF)|*.DXF||",
                   this);
  if (file.DoModal() != IDOK) return;
  if (!ImportDxfGeometry(m_pData, file.GetPathName(), this)) return;
  for (const char* c : {"基本", "坡线", "地基土层", "堤坝土层"}) RefreshPage(c);
  RedrawSketch();
}
