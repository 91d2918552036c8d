// Placing additional nodes and picking soil regions with the mouse on the
// complex dam's sketch.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "dialogs/DamDialogs.h"
#include "drawkit3d/geometry.h"
#include "items/ComplexDamData.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kTipFill = RGB(255, 255, 192);

void MakeTipFont(CFont& font) { font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "宋体"); }

void Square(CDC* dc, CPoint p, int half) {
  dc->MoveTo(p.x - half, p.y - half);
  dc->LineTo(p.x + half, p.y - half);
  dc->LineTo(p.x + half, p.y + half);
  dc->LineTo(p.x - half, p.y + half);
  dc->LineTo(p.x - half, p.y - half);
}

}  // namespace

LRESULT CComplexDamDlg::OnCellButton(WPARAM wp, LPARAM lp) {
  const int row = HIWORD(wp);
  if (lp == kCodeNodeCell) {
    // The node grid lists the slope points first.
    const int slopePoints = m_pData ? m_pData->m_nSurfNodeCount : 0;
    m_nPickMode = kPickNode;
    m_bPickTip = 1;
    m_nPickIndex = row - slopePoints;
  } else if (lp == kCodeRegionCell) {
    m_bPickTip = 1;
    m_nPickMode = kPickRegion;
    m_nPickIndex = row;
    m_aPicked.clear();
  } else {
    return 0;
  }
  m_SketchWnd.SetFocus();
  m_SketchWnd.m_bMouseMsg = 1;
  SendMessage(WM_SKETCH_CHANGED);
  return 0;
}

void CComplexDamDlg::EndPicking() {
  if (m_nPickMode == kPickNone && !m_SketchWnd.m_bMouseMsg) return;
  m_nPickMode = kPickNone;
  m_bPickTip = 0;
  m_aPicked.clear();
  m_bTipShown = false;
  SendMessage(WM_SKETCH_CHANGED);
  m_SketchWnd.m_bMouseMsg = 0;
}

LRESULT CComplexDamDlg::OnSketchMouse(WPARAM wp, LPARAM) {
  const int event = static_cast<int>(wp);
  if (event < DXFWND_LBUTTONDOWN || event > DXFWND_LBUTTONDBLCLK) return 1;
  CComplexDamData* item = m_pData;
  if (!item) return 0;
  m_SketchWnd.m_bEventFlag = 1;
  float x = 0, y = 0;
  m_SketchWnd.m_Coor.DPtoFP(m_SketchWnd.m_ptMouse, x, y);
  x /= 1000.0f;
  y /= 1000.0f;
  int node = 0;
  if (m_nPickMode == kPickNode && item->m_bSnapToBoundary && SnapToOutline(x, y)) {
    if (std::fabs(x) < 0.001f) x = 0;
    if (std::fabs(y) < 0.001f) y = 0;
    // The marks are drawn where the node goes.
    m_SketchWnd.m_ptMouse = m_SketchWnd.m_Coor.FPtoDP(x * 1000.0f, y * 1000.0f);
  }
  if (m_nPickMode == kPickRegion) {
    node = NearestNode(x, y);
    m_fPickX = x;
    m_fPickY = y;
  }
  const LPARAM where = MAKELPARAM(m_SketchWnd.m_ptMouse.x, m_SketchWnd.m_ptMouse.y);
  auto storeRegion = [&]() {
    DamRegionRec& r = item->m_aRegions[m_nPickIndex - 1];
    r.m_nNodes = std::min(static_cast<int>(m_aPicked.size()), kMaxRegionNodes);
    for (int j = 0; j < r.m_nNodes; ++j) r.m_aNodes[j] = m_aPicked[j];
  };
  const bool validNode = m_nPickIndex >= 1 && m_nPickIndex <= std::min(item->m_nNodeCount, kMaxDamNodes);
  const bool validRegion = m_nPickIndex >= 1 && m_nPickIndex <= std::min(item->m_nRegionCount, kMaxDamRegions);
  switch (event) {
    case DXFWND_LBUTTONDOWN:
      if (m_nPickMode == kPickNode) {
        if (validNode) {
          item->m_aNodes[m_nPickIndex - 1].m_fX = x;
          item->m_aNodes[m_nPickIndex - 1].m_fY = y;
        }
        SendMessage(WM_SKETCH_CHANGED);
        SendMessage(WM_ITEMDATA_CHANGED, static_cast<WPARAM>(where), kPlacedOnSketch);
      } else if (m_nPickMode == kPickRegion && validRegion) {
        const int k = static_cast<int>(m_aPicked.size());
        if (k >= 3 && m_aPicked.front() == node) {
          storeRegion();
          m_nPickMode = kPickNone;
          m_bPickTip = 0;
          m_aPicked.clear();
          m_SketchWnd.m_bMouseMsg = 0;
        } else if ((k == 0 || m_aPicked.back() != node) && k < kMaxRegionNodes) {
          m_aPicked.push_back(node);
        }
        SendMessage(WM_SKETCH_CHANGED);
        SendMessage(WM_ITEMDATA_CHANGED, static_cast<WPARAM>(where), kPlacedOnSketch);
      }
      break;
    case DXFWND_RBUTTONDOWN:
      if (m_nPickMode == kPickNode) {
        m_SketchWnd.m_bEventFlag = 0;
        m_nPickMode = kPickNone;
        m_bPickTip = 0;
        SendMessage(WM_SKETCH_CHANGED);
        m_SketchWnd.m_bMouseMsg = 0;
      } else if (m_nPickMode == kPickRegion) {
        m_SketchWnd.m_bEventFlag = 0;
        if (m_aPicked.size() > 2 && validRegion) storeRegion();
        m_nPickMode = kPickNone;
        m_bPickTip = 0;
        SendMessage(WM_SKETCH_CHANGED);
        SendMessage(WM_ITEMDATA_CHANGED, static_cast<WPARAM>(where), kPlacedOnSketch);
        m_aPicked.clear();
        m_SketchWnd.m_bMouseMsg = 0;
      }
      break;
    case DXFWND_MOUSEMOVE:
      if (m_bPickTip) DrawPickTip(m_SketchWnd.m_ptMouse.x, m_SketchWnd.m_ptMouse.y, x, y);
      break;
    default:
      break;
  }
  if (m_nPickMode == kPickNone) m_bTipShown = false;
  return 0;
}

int CComplexDamDlg::SnapToOutline(float& x, float& y) const {
  if (!m_pData) return 0;
  const int n = std::min(m_pData->m_nSurfNodeCount, kMaxSurfaceNodes);
  if (n < 1) return 0;
  const float* sx = m_pData->m_fSurfNodeX;
  const float* sy = m_pData->m_fSurfNodeY;
  struct Seg {
    float x1, y1, x2, y2;
  };
  std::vector<Seg> segs;
  for (int i = 0; i < n; ++i) {
    const int j = i == n - 1 ? 0 : i + 1;
    segs.push_back({sx[i], sy[i], sx[j], sy[j]});
  }
  segs.push_back({sx[0], sy[0], sx[0] - 100.0f, sy[0]});
  segs.push_back({sx[n - 1], sy[n - 1], sx[n - 1] + 100.0f, sy[n - 1]});
  float best = 1e10f;
  int k = -1;
  for (int i = 0; i < static_cast<int>(segs.size()); ++i) {
    const float d = JH_GetMinDist_PointToLineSection(x, y, segs[i].x1, segs[i].y1, segs[i].x2, segs[i].y2);
    if (d < best) best = d, k = i;
  }
  if (k < 0 || best > 1.0f) return 0;
  const Seg& s = segs[k];
  float fx = 0, fy = 0;
  if (JH_GetCuiZu_PointToLineSection(x, y, s.x1, s.y1, s.x2, s.y2, fx, fy, 0.00001f)) {
    x = fx;
    y = fy;
  } else if (JH_GetDist(x, y, s.x1, s.y1) < JH_GetDist(x, y, s.x2, s.y2)) {
    x = s.x1;
    y = s.y1;
  } else {
    x = s.x2;
    y = s.y2;
  }
  return 1;
}

int CComplexDamDlg::NearestNode(float& x, float& y) const {
  if (!m_pData) return 0;
  float best = 1e10f, bx = x, by = y;
  int number = 0;
  auto consider = [&](int n, float nx, float ny) {
    const float d = std::hypot(nx - x, ny - y);
    if (d < best) best = d, number = n, bx = nx, by = ny;
  };
  const int nodes = std::min(m_pData->m_nNodeCount, kMaxDamNodes);
  for (int i = 1; i <= nodes; ++i) consider(i, m_pData->m_aNodes[i - 1].m_fX, m_pData->m_aNodes[i - 1].m_fY);
  const int slope = std::min(m_pData->m_nSurfNodeCount, kMaxSurfaceNodes);
  for (int i = 0; i < slope; ++i) consider(-i, m_pData->m_fSurfNodeX[i], m_pData->m_fSurfNodeY[i]);
  x = bx;
  y = by;
  return number;
}

void CComplexDamDlg::GetPickNodeXY(int n, float& x, float& y) const {
  float nx = 0, ny = 0;
  if (m_pData && m_pData->GetNodeXY(n, &nx, &ny)) {
    x = nx;
    y = ny;
  }
}

CString CComplexDamDlg::GetPickTipText(float x, float y) const {
  CString text;
  if (m_nPickMode == kPickNode)
    text.Format("指定%d号附加点位置\n(%.3f, %.3f)\n", m_nPickIndex, x, y);
  else if (m_nPickMode == kPickRegion)
    text = "请选取围成土层的点\n";
  return text;
}

CSize CComplexDamDlg::MeasureTipText(CDC* dc, const CString& text) {
  std::string s = text.GetString();
  if (s.find('\n') == std::string::npos) s += '\n';
  int width = 0, lines = 0, lineHeight = 0;
  size_t start = 0;
  for (size_t nl; (nl = s.find('\n', start)) != std::string::npos; start = nl + 1) {
    const CSize e = dc->GetTextExtent(s.substr(start, nl - start).c_str());
    width = std::max(width, static_cast<int>(e.cx));
    lineHeight = std::max(lineHeight, static_cast<int>(e.cy));
    ++lines;
  }
  if (lineHeight <= 0) lineHeight = dc->GetTextExtent("A").cy;
  return CSize(width, lineHeight * lines);
}

int CComplexDamDlg::DrawPickTip(int dx, int dy, float x, float y) {
  m_ptTip = CPoint(dx, dy);
  m_strTip = GetPickTipText(x, y);
  m_bTipShown = false;
  if (!m_strTip.IsEmpty()) {
    QImage scratch(4, 4, QImage::Format_ARGB32);
    CDC dc(&scratch);
    CFont font;
    MakeTipFont(font);
    dc.SelectObject(&font);
    const CSize size = MeasureTipText(&dc, m_strTip);
    CRect client;
    m_SketchWnd.GetClientRect(&client);
    CRect box(dx, dy - size.cy, dx + size.cx, dy);
    if (client.right - dx < size.cx) box.left = dx - size.cx, box.right = dx;
    if (dy - client.top < size.cy) box.top = dy, box.bottom = dy + size.cy;
    m_rcTip = box;
    m_bTipShown = true;
  }
  // The paint pass draws the marks and the box afresh, so the previous ones go.
  m_SketchWnd.Invalidate();
  m_SketchWnd.UpdateWindow();
  return m_bTipShown ? 1 : 0;
}

void CComplexDamDlg::DrawPointMark(CDC* dc, int dx, int dy) {
  CPen pen(PS_SOLID, 2, kRed);
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(dx - 6, dy - 6);
  dc->LineTo(dx + 6, dy + 6);
  dc->MoveTo(dx + 6, dy - 6);
  dc->LineTo(dx - 6, dy + 6);
  dc->SelectObject(old);
}

void CComplexDamDlg::DrawPickedNodes(CDC* dc) {
  CPen pen(PS_DOT, 1, kRed);
  CPen* old = dc->SelectObject(&pen);
  const CDtCoor& c = m_SketchWnd.m_Coor;
  std::vector<CPoint> pts;
  for (int n : m_aPicked) {
    float x = 0, y = 0;
    GetPickNodeXY(n, x, y);
    pts.push_back(c.FPtoDP(x * 1000.0f, y * 1000.0f));
  }
  for (size_t i = 0; i < pts.size(); ++i) {
    Square(dc, pts[i], 4);
    if (i + 1 < pts.size()) {
      dc->MoveTo(pts[i]);
      dc->LineTo(pts[i + 1]);
    }
  }
  const CPoint cur = c.FPtoDP(m_fPickX * 1000.0f, m_fPickY * 1000.0f);
  if (!pts.empty()) {
    dc->MoveTo(pts.back());
    dc->LineTo(cur);
  }
  Square(dc, cur, 6);
  dc->SelectObject(old);
}

void CComplexDamDlg::PaintOverlay(CDC* dc) {
  if (!dc || !m_bPickTip || m_nPickMode == kPickNone || !m_bTipShown) return;
  if (m_nPickMode == kPickNode)
    DrawPointMark(dc, m_ptTip.x, m_ptTip.y);
  else
    DrawPickedNodes(dc);
  CFont font;
  MakeTipFont(font);
  CFont* oldFont = dc->SelectObject(&font);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(kBlue);
  if (QPainter* p = dc->GetPainter()) {
    p->save();
    p->setPen(QPen(QColor(0, 0, 255), 1));
    p->setBrush(QColor(GetRValue(kTipFill), GetGValue(kTipFill), GetBValue(kTipFill)));
    p->drawRoundedRect(QRect(m_rcTip.left - 3, m_rcTip.top - 3, m_rcTip.Width() + 6, m_rcTip.Height() + 6), 5, 5);
    p->restore();
  }
  CRect box = m_rcTip;
  dc->DrawText(m_strTip, &box, DT_LEFT);
  dc->SelectObject(oldFont);
}
