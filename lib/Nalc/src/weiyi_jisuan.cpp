#include "nalc/weiyi_jisuan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "nalc/drawings.h"

namespace nalc {
namespace {


// Plain figures of the wall the polygons are cut from.
struct Frame {
  float Hw = 0, H = 0, D = 0, left = 0, right = 0, W = 0;
  float pitY = 0, bottomY = 0;
  bool pile = false;
  float L = 0;                   // pile length below the toe
  bool improved = false;
  float w = 0, t = 0;            // improved-soil block: width (0 without it), thickness
};

Frame FrameOf(const CTDQData& d) {
  Frame f;
  f.Hw = d.GetNailerQiangDepth();
  f.H = d.m_fDigDepth;
  f.D = d.Get_Depth_Limit();
  f.left = d.Get_Left_Limit();
  f.right = d.Get_Right_Limit();
  for (int k = 0; k < d.m_nPoXianNum; ++k) f.W += d.m_PoXian[k].m_fDx;
  f.pitY = f.Hw - f.H;
  f.bottomY = f.Hw - f.D;
  f.pile = d.m_bWithPile != 0;
  f.L = f.pile ? d.m_fPileBottomDepth - d.m_fPileTopDepth : 0;
  f.improved = d.m_bJiaGu != 0;
  f.w = f.improved ? d.m_fJiaGuWidth : 0;
  f.t = d.m_JiaGuTu.m_fHd;
  return f;
}

// The start points of the slope segments, from the toe (segment 0) upward.
std::vector<CJsNode> SlopeStarts(const CTDQData& d) {
  std::vector<CJsNode> s;
  double x = 0, y = 0;
  for (int k = 0; k < d.m_nPoXianNum; ++k) {
    CJsNode v;
    v.x = x, v.y = y;
    s.push_back(v);
    x += d.m_PoXian[k].m_fDx, y += d.m_PoXian[k].m_fDy;
  }
  return s;
}

// One polygon set of the model being filled: vertices of all polygons one after the
// other, a count and a layer per polygon.
class PolyWriter {
 public:
  PolyWriter(std::vector<CJsNode>& points, std::vector<int>& counts, std::vector<int>& layers)
      : points_(points), counts_(counts), layers_(layers) {
    points_.clear(), counts_.clear(), layers_.clear();
  }
  void Add(double x, double y, bool mark) {
    CJsNode v;
    v.number = static_cast<int>(points_.size()) + 1;
    v.x = x, v.y = y;
    v.type[CNodeType::kFixX] = mark ? 1 : 0;
    points_.push_back(v);
    last_[0] = x, last_[1] = y;
  }
  // The current point, the last vertex appended.
  double X() const { return last_[0]; }
  double Y() const { return last_[1]; }
  bool Equals(double x, double y) const { return std::fabs(x - last_[0]) < 1e-15 && std::fabs(y - last_[1]) < 1e-15; }
  void Close(int layer) {
    counts_.push_back(static_cast<int>(points_.size()) - start_);
    layers_.push_back(layer);
    start_ = static_cast<int>(points_.size());
  }
  int Polygons() const { return static_cast<int>(counts_.size()); }

 private:
  std::vector<CJsNode>& points_;
  std::vector<int>& counts_;
  std::vector<int>& layers_;
  int start_ = 0;
  double last_[2] = {0, 0};
};

// The slope segments' start points strictly inside the band from yTop down to y0, or,
// when the band reaches the toe, every one below yTop down to the toe itself; from the
// top down, the way the polygons run along the face. True when the toe was reached.
bool AddFacePoints(PolyWriter& p, const std::vector<CJsNode>& starts, float yTop, float y0) {
  if (y0 > 0.0001f) {
    for (int k = static_cast<int>(starts.size()) - 1; k >= 1; --k)
      if (starts[k].y < yTop - 0.0001 && starts[k].y > y0 + 0.0001) p.Add(starts[k].x, starts[k].y, false);
    return false;
  }
  if (yTop <= 0.0001f) return false;
  for (int k = static_cast<int>(starts.size()) - 1; k >= 0; --k)
    if (starts[k].y < yTop - 0.0001) p.Add(starts[k].x, starts[k].y, false);
  return true;
}

void DrawFace(CBase_SGT& d, float x1, float y1, float x2, float y2, float x3, float y3) {
  auto* f = new DxfSolid(DXF_3DFACE);
  f->m_nColor = d.m_nCurColor;
  f->m_strLayer = d.m_strCurLayer;
  f->m_strLType = d.m_strCurLType;
  const float xs[4] = {x1, x2, x3, x3}, ys[4] = {y1, y2, y3, y3};
  for (int i = 0; i < 4; ++i) f->m_fX[i] = xs[i], f->m_fY[i] = ys[i];
  d.AppendEntity(f);
}

}  // namespace

CWeiYiJiSuan::CWeiYiJiSuan() : m_pFem(new CFemNailer) {}

CWeiYiJiSuan::~CWeiYiJiSuan() {
  delete m_pFem;
  m_pFem = nullptr;
}

float CWeiYiJiSuan::TC_Thick(const CTDQData& w, int i) const {
  const CTuCengData& p = w.m_TuCengData;
  const float t = p.m_TuCeng[i].m_fHd;
  if (i != p.m_nNum - 1) return t;
  float T = 0;
  for (int k = 0; k < p.m_nNum; ++k) T += p.m_TuCeng[k].m_fHd;
  const float D = w.Get_Depth_Limit();
  return D > T ? D + t - T : t;
}

float CWeiYiJiSuan::TC_Bottom(const CTDQData& w, int i) const {
  float y = w.GetNailerQiangDepth();
  for (int k = 0; k <= i; ++k) y -= TC_Thick(w, k);
  return y;
}

float CWeiYiJiSuan::TC_Top(const CTDQData& w, int i) const {
  float y = w.GetNailerQiangDepth();
  for (int k = 0; k < i; ++k) y -= TC_Thick(w, k);
  return y;
}

float CWeiYiJiSuan::GetYsX(const CTDQData& w, float y) const {
  if (y > 0) return w.Get_YsX(y, 1);
  if (w.m_bWithPile && y > w.GetNailerQiangDepth() - w.m_fDigDepth) return 0;
  return -w.Get_Left_Limit();
}

int CWeiYiJiSuan::LayerHolding(const CTDQData& w, float z) const {
  float acc = 0;
  for (int i = 0; i < w.m_TuCengData.m_nNum; ++i) {
    const float t = TC_Thick(w, i);
    if (acc + 0.001f < z && z < acc + t - 0.001f) return i;
    if (std::fabs(z - acc) <= 0.001f) return -1;  // on this layer's top: a vertex is there already
    acc += t;
  }
  return -1;
}

int CWeiYiJiSuan::FormPoly() {
  CTDQData& d = *m_pData;
  const Frame f = FrameOf(d);
  const int n = d.m_TuCengData.m_nNum;
  const std::vector<CJsNode> starts = SlopeStarts(d);
  // The layers that hold the pile tip and the block's bottom strictly inside; a point
  // below the model's bottom, or on a layer boundary, needs no vertex of its own.
  const int tipLayer = f.pile && f.Hw + f.L <= f.D ? LayerHolding(d, f.Hw + f.L) : -1;
  const int blockLayer = f.improved && f.H + f.t <= f.D ? LayerHolding(d, f.H + f.t) : -1;
  const float tipY = -f.L, blockY = f.pitY - f.t;
  const float xRight = f.W + f.right;

  PolyWriter p(m_pFem->m_arrPolyPoint, m_pFem->m_arrPolyCount, m_pFem->m_arrPolyLayer);
  auto onBoundary = [&](double x, double y) {
    return std::fabs(x + f.left) < 1e-6 || std::fabs(x - xRight) < 1e-6 || std::fabs(y - f.bottomY) < 1e-6;
  };
  auto add = [&](double x, double y) { p.Add(x, y, onBoundary(x, y)); };
  auto clamp = [&](float y) { return y < f.bottomY + 0.0001f ? f.bottomY : y; };
  // A point on a polygon's side along x = 0 (or -w) is added only where it lies within
  // that side, strictly between the polygon's top and bottom: a point of the layer
  // above another zone's top would fold the outline back on itself.
  auto within = [](float y, float yTop, float yBottom) { return y < yTop - 0.001f && y > yBottom + 0.001f; };

  // Zone A: the ground behind the face, a polygon per layer from the crest down.
  float px = f.W, py = f.Hw;
  for (int i = 0; i < n; ++i) {
    add(px, py);
    const float yTop = py, y0 = yTop - TC_Thick(d, i);
    AddFacePoints(p, starts, yTop, y0);
    // Over a pile row the face goes on down the pile to the pit bottom, a vertex shared
    // with the pit soil and the ground in front of the pile. A layer that begins on the
    // pile above the pit bottom needs it as much as one that begins on the face.
    if (y0 <= 0.0001f && f.pile && p.Y() > f.pitY - 0.001f && TC_Bottom(d, i) < f.pitY - 0.001f &&
        std::fabs(p.Y() - f.pitY) > 0.001f)
      add(0, f.pitY);
    // Going down x = 0 the higher of the block's bottom and the pile tip comes first.
    float down[2];
    int nd = 0;
    if (i == blockLayer) down[nd++] = blockY;
    if (i == tipLayer) down[nd++] = tipY;
    if (nd == 2 && down[1] > down[0]) std::swap(down[0], down[1]);
    for (int k = 0; k < nd; ++k) add(0, down[k]);
    const float y = clamp(yTop - TC_Thick(d, i));
    const float x = y > 0 ? GetYsX(d, y) : 0.0f;
    if (!p.Equals(x, y)) add(x, y);
    add(xRight, y);
    add(xRight, yTop);
    p.Close(i);
    if (y <= f.bottomY) break;
    px = x, py = y;
  }

  // Zone B: in front of the wall below the pit bottom, up to the block (or the pile line).
  {
    float acc = 0, yTop = f.pitY;
    bool first = true;
    for (int i = 0; i < n; ++i) {
      acc += TC_Thick(d, i);
      if (acc < f.H + 0.0001f) continue;
      add(-f.left, yTop);
      const float y = clamp(first ? f.Hw - acc : yTop - TC_Thick(d, i));
      first = false;
      if (!p.Equals(-f.left, y)) add(-f.left, y);
      add(-f.w, y);
      if (f.improved) {
        if (i == blockLayer && within(blockY, yTop, y)) add(-f.w, blockY);
      } else if (i == tipLayer && within(tipY, yTop, y)) {
        add(0, tipY);
      }
      add(-f.w, yTop);
      p.Close(i);
      if (y <= f.bottomY) break;
      yTop = y;
    }
  }

  if (f.improved) {
    // Zone C: the improved-soil block itself, cut where the layers change.
    float acc = 0, yTop = f.pitY;
    for (int i = 0; i < n; ++i) {
      acc += TC_Thick(d, i);
      if (acc < f.H + 0.0001f) continue;
      add(-f.w, yTop);
      float y = TC_Bottom(d, i);
      if (y < blockY + 0.001f) y = blockY;
      add(-f.w, y);
      add(0, y);
      if (f.pile && within(tipY, yTop, y)) add(0, tipY);
      add(0, yTop);
      p.Close(-1);
      if (y == blockY) break;
      yTop = y;
    }
    // Zone D: under the block down to the model's bottom.
    acc = 0, yTop = blockY;
    bool first = true;
    for (int i = 0; i < n; ++i) {
      acc += TC_Thick(d, i);
      if (acc < f.H + f.t + 0.0001f) continue;
      add(-f.w, yTop);
      const float y = clamp(first ? f.Hw - acc : yTop - TC_Thick(d, i));
      first = false;
      add(-f.w, y);
      add(0, y);
      if (i == tipLayer && within(tipY, yTop, y)) add(0, tipY);
      add(0, yTop);
      p.Close(i);
      if (y <= f.bottomY) break;
      yTop = y;
    }
  }

  const int count = p.Polygons();
  if (m_pFem->m_bBeforeDig) FormPolyJK();
  return count;
}

int CWeiYiJiSuan::FormPolyJK() {
  CTDQData& d = *m_pData;
  const Frame f = FrameOf(d);
  const int n = d.m_TuCengData.m_nNum;
  const std::vector<CJsNode> starts = SlopeStarts(d);
  PolyWriter p(m_pFem->m_arrPolyPointJK, m_pFem->m_arrPolyCountJK, m_pFem->m_arrPolyLayerJK);
  float px = f.W, py = f.Hw;
  for (int i = 0; i < n; ++i) {
    p.Add(px, py, false);
    const float yTop = py, y0 = yTop - TC_Thick(d, i);
    AddFacePoints(p, starts, yTop, y0);
    float y = y0;
    const float x = y > 0 ? d.Get_YsX(y, 1) : 0.0f;
    bool bottom = false;
    if (y < f.pitY + 0.0001f) y = f.pitY, bottom = true;
    if (!p.Equals(x, y)) p.Add(x, y, bottom);
    if (f.improved && bottom) p.Add(-f.w, y, false);
    p.Add(-f.left, y, true);
    p.Add(-f.left, yTop, true);
    p.Close(i);
    if (bottom) break;
    px = x, py = y;
  }
  // Built down the face and back along the top, clockwise; the model wants every
  // polygon counterclockwise.
  std::vector<CJsNode>& pts = m_pFem->m_arrPolyPointJK;
  int start = 0;
  for (int c : m_pFem->m_arrPolyCountJK) {
    std::reverse(pts.begin() + start, pts.begin() + start + c);
    start += c;
  }
  for (size_t k = 0; k < pts.size(); ++k) pts[k].number = static_cast<int>(k) + 1;
  return p.Polygons();
}

int CWeiYiJiSuan::Form_Tri() {
  CFemNailer& m = *m_pFem;
  if (m.m_bBeforeDig) {
    const int n = static_cast<int>(m.m_arrPolyCount.size());
    m.m_arrTri.assign(n, CNewTri{});
    for (int b = n - 1; b >= 0; --b) {
      tell_error1(1, "    正在剖分第 %d 个区域 ... ", b + 1);
      m.m_arrTri[b].Reset();
      m.Form_NewTri(&m.m_arrTri[b], b);
      if (!m.Triangulate(&m.m_arrTri[b])) return 0;
    }
    if (!Form_TriJK()) return 0;
  }
  m.Link_NodeEle();
  m.Sort_NodeEle();
  return 1;
}

int CWeiYiJiSuan::Form_TriJK() {
  CFemNailer& m = *m_pFem;
  const int n = static_cast<int>(m.m_arrPolyCountJK.size());
  m.m_arrTriJK.assign(n, CNewTri{});
  for (int b = n - 1; b >= 0; --b) {
    tell_error1(1, "    正在剖分基坑内第 %d 个区域 ... ", b + 1);
    m.m_arrTriJK[b].Reset();
    m.Form_NewTriJK(&m.m_arrTriJK[b], b);
    if (!m.Triangulate(&m.m_arrTriJK[b])) return 0;
  }
  return 1;
}

int CWeiYiJiSuan::validata() {
  CTDQData& d = *m_pData;
  // The block is checked with the switch off too: turning it on later must not meet
  // a model that cannot hold it.
  if (d.Get_Depth_Limit() - d.m_fDigDepth <= d.m_JiaGuTu.m_fHd) {
    tell_error(131, "错误：加固土厚度超过计算深度，请调整计算深度");
    return 0;
  }
  if (d.Get_Left_Limit() <= d.m_fJiaGuWidth) {
    tell_error(131, "错误：加固土宽度超过计算坑底宽度，请调整计算宽度");
    return 0;
  }
  // An anchor held beyond the model would be solved without the end that holds it.
  d.Calculate_PoDianZuoBiao();
  d.Calculate_NailerZuoBiao();
  const float farX = d.GetPoWidth() + d.Get_Right_Limit();
  const float bottomY = d.GetNailerQiangDepth() - d.Get_Depth_Limit();
  for (int i = 0; i < d.m_nMaoGanNum; ++i)
    if (d.m_MaoGan[i].Get_ex() > farX || d.m_MaoGan[i].Get_ey() < bottomY) {
      tell_error1(132, "错误：锚杆%d末端不在剖分区域内,\n请调整计算宽度(深度)", i + 1);
      return 0;
    }
  // A mesh far finer than the wall would run for hours and hold no more: refused,
  // as a size no model needs.
  if (d.m_fMeshSize < d.GetNailerQiangDepth() / 200.0f) {
    tell_error(200, "有限元网格尺寸过小（应不小于墙高的1/200）！");
    return 0;
  }
  return 1;
}

int CWeiYiJiSuan::Calculate() {
  if (!validata()) return 0;
  FormPoly();
  if (!Form_Tri()) return 0;
  // The model tells a failure of its own through the error code and its messages.
  m_pFem->Calculate();
  m_bResult = 1;
  m_bMeshed = 1;
  return 1;
}

int CWeiYiJiSuan::test() {
  FormPoly();
  if (!Form_Tri()) return 0;
  if (!m_pFem->test()) return 0;
  m_bMeshed = 1;
  return 1;
}

int CWeiYiJiSuan::Draw_TuCengXian(CBase_SGT& d) {
  const float s = m_pData->m_fScale;  // drawing units a metre, as the wall's sketch left it
  const CTDQData& w = *m_pData;
  const Frame f = FrameOf(w);
  d.Push_ENV();
  d.SetCurStyle("HZ");
  d.SetCurColor("7");
  float depth = 0;
  for (int i = 0; i < w.m_TuCengData.m_nNum; ++i) {
    depth += w.m_TuCengData.m_TuCeng[i].m_fHd;
    const float y = f.Hw - depth;
    float x0;
    if (y < f.pitY) {
      if (y <= f.bottomY) break;
      x0 = -f.left;
    } else {
      x0 = y > 0 ? w.Get_YsX(y, 1) : 0.0f;
    }
    d.Draw_Line(x0 * s, y * s, (f.W + f.right) * s, y * s, 1);
  }
  d.Pop_ENV();
  return 1;
}

int CWeiYiJiSuan::Draw_JianTu(CBase_SGT& d) {
  CTDQData& w = *m_pData;
  const Frame f = FrameOf(w);
  d.Push_ENV();
  d.SetCurStyle("HZ");
  d.SetCurColor("7");
  // The wall data's own sketch settles the scale the model is laid over it at.
  w.CBaseData::Draw_JianTu(&d);
  const float s = w.m_fScale;  // as the wall's sketch has just set it
  d.SetCurColor("7");
  const float xs[] = {0, 0, -f.left, -f.left, f.W + f.right, f.W + f.right, f.W};
  const float ys[] = {0, f.pitY, f.pitY, f.bottomY, f.bottomY, f.Hw, f.Hw};
  d.MoveTo(xs[0] * s, ys[0] * s);
  for (int k = 1; k < 7; ++k) d.LineTo(xs[k] * s, ys[k] * s);
  d.SetCurColor("3");
  w.Draw_Load_JianTu(&d, f.W + f.right, 0, 0);
  Draw_TuCengXian(d);
  d.Pop_ENV();
  return 1;
}

void CWeiYiJiSuan::DrawPolySet(CBase_SGT& d, const std::vector<CJsNode>& pts, const std::vector<int>& counts,
                               bool oneColour) const {
  const float s = m_pData->m_fScale;  // drawing units a metre, as the wall's sketch left it
  const char* colour = oneColour ? "8" : "2";
  d.SetCurColor(colour);
  int start = 0;
  for (int c : counts) {
    if (c > 0) {
      d.MoveTo(static_cast<float>(pts[start].x * s), static_cast<float>(pts[start].y * s));
      for (int k = 1; k <= c; ++k) {
        const CJsNode& a = pts[start + k - 1];
        const CJsNode& b = pts[start + (k % c)];
        // An edge along the held boundary shows where the ground is held; the closing
        // edge keeps the polygon's colour, so each outline reads as one path.
        const bool held = !oneColour && k < c && a.type[CNodeType::kFixX] && b.type[CNodeType::kFixX];
        if (held) d.SetCurColor("5");
        d.LineTo(static_cast<float>(b.x * s), static_cast<float>(b.y * s));
        if (held) d.SetCurColor(colour);
      }
    }
    start += c;
  }
}

int CWeiYiJiSuan::Draw_Poly(CBase_SGT& d) {
  CTDQData& w = *m_pData;
  const Frame f = FrameOf(w);
  d.Push_ENV();
  d.SetCurStyle("HZ");
  d.SetCurColor("1");
  w.CBaseData::Draw_JianTu(&d);
  DrawPolySet(d, m_pFem->m_arrPolyPoint, m_pFem->m_arrPolyCount, false);
  const float xFar = w.GetPoWidth() + f.right;
  d.SetCurColor("3");
  w.Draw_Load_JianTu(&d, xFar, 0, 0);
  d.SetCurColor("5");
  w.Draw_GroundWater(&d, -f.left, xFar);
  if (m_pFem->m_bBeforeDig) Draw_PolyJK(d);
  d.Pop_ENV();
  return 1;
}

int CWeiYiJiSuan::Draw_PolyJK(CBase_SGT& d) {
  d.Push_ENV();
  d.SetCurStyle("HZ");
  DrawPolySet(d, m_pFem->m_arrPolyPointJK, m_pFem->m_arrPolyCountJK, true);
  d.Pop_ENV();
  return 1;
}

void CWeiYiJiSuan::DrawMesh(CBase_SGT& d, const std::vector<CJsElement*>& elements, const std::vector<CJsNode*>& nodes) {
  const float s = m_pData->m_fScale;  // drawing units a metre, as the wall's sketch left it
  // The numbers are read at the mesh's own size, whatever the drawing's scale.
  const float h = 2 * m_pData->m_fMeshSize;
  char text[32];
  d.SetCurColor("2");
  for (size_t i = 0; i < nodes.size(); ++i) {
    const CJsNode& n = *nodes[i];
    const CNodeType& t = n.type;
    const char* colour = "2";
    if (t[CNodeType::kFace] && t[CNodeType::kPile]) colour = "3";
    else if (t[CNodeType::kFace]) colour = "6";
    else if (t[CNodeType::kPile]) colour = "4";
    else if (t[CNodeType::kFixX]) colour = "5";
    d.SetCurColor(colour);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(i) + 1);
    d.Draw_Text(static_cast<float>(n.x * s), static_cast<float>(n.y * s), h, 0, text);
  }
  d.SetCurColor("7");
  for (size_t i = 0; i < elements.size(); ++i) {
    const CJsElement& e = *elements[i];
    float x[3], y[3];
    for (int k = 0; k < 3; ++k) {
      const CJsNode& n = *nodes[e.node[k] - 1];
      x[k] = static_cast<float>(n.x * s), y[k] = static_cast<float>(n.y * s);
    }
    DrawFace(d, x[0], y[0], x[1], y[1], x[2], y[2]);
    if (m_bResult) continue;
    const float cx = (x[0] + x[1] + x[2]) / 3, cy = (y[0] + y[1] + y[2]) / 3;
    d.SetCurColor(e.layer < 0 ? "1" : "7");
    std::snprintf(text, sizeof text, "%d", static_cast<int>(i) + 1);
    d.Draw_Text(cx - 0.3f * h, cy - 0.1f * h, h, 0, text);
    d.Draw_Circle(cx + 0.6f * h, cy + 0.5f * h, 1.1f * h, 1);
    d.SetCurColor("7");
  }
}

void CWeiYiJiSuan::DrawMesh(CBase_SGT& d, const CNewTri* mesh) {
  const float s = m_pData->m_fScale;  // drawing units a metre, as the wall's sketch left it
  char text[32];
  d.SetCurColor("2");
  for (size_t i = 0; i < mesh->m_Points.size(); ++i) {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(i) + 1);
    d.Draw_Text(static_cast<float>(mesh->m_Points[i].x * s), static_cast<float>(mesh->m_Points[i].y * s), 100,
                0, text);
  }
  d.SetCurColor("7");
  for (size_t i = 0; i < mesh->m_Tris.size(); ++i) {
    const CNewTri::Tri& t = mesh->m_Tris[i];
    const int c[3] = {t.a, t.b, t.c};
    float x[3], y[3];
    for (int k = 0; k < 3; ++k)
      x[k] = static_cast<float>(mesh->m_Points[c[k]].x * s), y[k] = static_cast<float>(mesh->m_Points[c[k]].y * s);
    DrawFace(d, x[0], y[0], x[1], y[1], x[2], y[2]);
    const float cx = (x[0] + x[1] + x[2]) / 3, cy = (y[0] + y[1] + y[2]) / 3;
    std::snprintf(text, sizeof text, "%d", static_cast<int>(i) + 1);
    d.Draw_Text(cx + 10, cy, 50, 0, text);
    d.Draw_Circle(cx + 30, cy + 20, 50, 1);
  }
}

int CWeiYiJiSuan::Draw_Tri(CBase_SGT& d) {
  const float s = m_pData->m_fScale;  // drawing units a metre, as the wall's sketch left it
  CTDQData& w = *m_pData;
  const Frame f = FrameOf(w);
  d.Push_ENV();
  d.SetCurStyle("HZ");
  DrawMesh(d, m_pFem->m_arrEle, m_pFem->m_arrNode);
  if (f.pile) {
    d.SetCurColor("4");
    d.Draw_Pline(0, -f.L * s, 0, 0, 10, 10, 1);
  }
  w.Calculate_NailerZuoBiao();
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const CNailer& nl = w.m_Nailer[i];
    d.SetCurColor("1");
    d.Draw_Line(nl.m_fX * s, nl.m_fY * s, nl.Get_ex(nl.m_fLength) * s, nl.Get_ey(nl.m_fLength) * s, 1);
  }
  const float xFar = w.GetPoWidth() + f.right;
  d.SetCurColor("3");
  w.Draw_Load_JianTu(&d, xFar, 0, 0);
  d.SetCurColor("5");
  w.Draw_GroundWater(&d, -f.left, xFar);
  d.Pop_ENV();
  return 1;
}

int CWeiYiJiSuan::Draw_Tri_Result(CBase_SGT& d) {
  d.Push_ENV();
  d.SetCurStyle("HZ");
  m_pFem->Form_Dxf(&d);
  d.Pop_ENV();
  return 1;
}

}  // namespace nalc
