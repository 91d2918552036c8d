// The circle engine's result drawing over the calculation sketch.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "calc/SlipcalCalc.h"
#include "calc/plane_engine.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/geometry.h"

namespace slipcal {

namespace {
constexpr float kDegPerRad = 57.2957763671875f;
const char kLabelLayer[] = "XS";  // the drawing view finds the factor labels on it
}

void CTiaoFenFaBase::Draw_Result(float dx, float dy, float xc, float yc, float r, int labels) {
  CBase_SGT* c = m_pSGT;
  if (!c) return;
  CSlipcalData& d = *m_pData;
  // The pieces follow the slices: cut where the engine's own ground line (not
  // the sketch's shorter profile) and the layers break.
  m_arrFenJieX.assign(m_fPoXianX, m_fPoXianX + std::clamp(m_nPoXianNum, 0, 200));
  // The circle's sides and its crossings with the layers and the water join the ground's breaks.
  AddFenJieDian(xc, yc, r);
  // These breaks keep every ground point: a later calculation of this circle cuts its own.
  m_fFenJieR = -1;
  auto X = [&](float x) { return x * 1000.0f + dx; };
  auto Y = [&](float y) { return y * 1000.0f + dy; };
  auto arcY = [&](float x) { return yc - std::sqrt(std::max(r * r - (x - xc) * (x - xc), 0.0f)); };
  char text[64];
  if (labels) {
    std::snprintf(text, sizeof text, "(%.3f,%.3f)", xc, yc);
    c->Draw_Text(X(xc), Y(yc), 600, 0, text);
    std::snprintf(text, sizeof text, "r = %.3f", r);
    c->Draw_Text(X(xc), Y(yc) - 800, 600, 0, text);
  }
  // The pieces first: the ground ends are drawn over the first and the last of them.
  // Each piece with the break interval it lies in: the ground ends run from the intervals' ends.
  struct Piece {
    float x1, x2, left, right;
  };
  std::vector<Piece> pieces;
  for (size_t i = 0; i + 1 < m_arrFenJieX.size(); ++i) {
    const float x1 = m_arrFenJieX[i], x2 = m_arrFenJieX[i + 1];
    if (x1 < xc - r - 0.001f || x1 > xc + r + 0.001f || x2 < xc - r - 0.001f || x2 > xc + r + 0.001f) continue;
    float a = 0, b = 0;
    if (Get_HuaMianDuan(xc, yc, r, x1, d.Get_XsY(x1, 1), x2, d.Get_XsY(x2, 0), &a, &b)) pieces.push_back({a, b, x1, x2});
  }
  if (pieces.empty()) return;
  int first = 1;
  for (size_t k = 0; k < pieces.size(); ++k) {
    const float x1 = pieces[k].x1, x2 = pieces[k].x2;
    const float y1 = arcY(x1), y2 = arcY(x2);
    // Directions as the saved drawing carries them, in [0, 360): a piece below the centre
    // lies past 180, one ending at the circle's right side ends at 360.
    float a1 = std::atan2(y1 - yc, x1 - xc) * kDegPerRad, a2 = std::atan2(y2 - yc, x2 - xc) * kDegPerRad;
    if (a1 < 0) a1 += 360.0f;
    if (a2 < 0) a2 += 360.0f;
    if (a2 < a1) a2 += 360.0f;
    c->Push_ENV();
    c->SetCurColor(labels ? "2" : "3");
    if (labels) {
      // Each piece closes its own sides, a side it shares with its neighbour included.
      c->Draw_Line(X(x1), Y(y1), X(x1), Y(d.Get_XsY(x1, 1)));
      c->Draw_Line(X(x2), Y(y2), X(x2), Y(d.Get_XsY(x2, 0)));
    }
    c->Draw_Arc(X(xc), Y(yc), r * 1000.0f, a1, a2);
    if (first) {
      const float am = 0.5f * (a1 + a2) / kDegPerRad;
      const float ex = xc + r * std::cos(am), ey = yc + r * std::sin(am);
      c->Draw_Line(X(xc), Y(yc), X(ex), Y(ey));
      if (labels) {
        std::snprintf(text, sizeof text, "%.3f", r);
        c->Draw_Text_Along_Line(X(xc), Y(yc), X(ex), Y(ey), 10, 5, text, 600, 100);
      }
      first = 0;
    }
    // Above the centre the mass ends in a vertical side up to the ground.
    if (std::fabs(x2 - xc - r) < 0.001f && d.Get_XsY(x2, 0) > y2)
      c->Draw_Line(X(x2), Y(y2), X(x2), Y(d.Get_XsY(x2, 0)));
    c->Pop_ENV();
    if (k == 0 || k + 1 == pieces.size()) {
      // The ground ends' colour stays the pen's: the caller goes on in it.
      c->SetCurColor("8");
      // Both at the ground height of their interval's left end.
      const float yl = d.Get_XsY(pieces[k].left, 1);
      if (k == 0) c->Draw_Line(X(x1 - 2.0f), Y(yl), X(pieces[k].right), Y(yl));
      if (k + 1 == pieces.size()) c->Draw_Line(X(pieces[k].left), Y(yl), X(x2 + 2.0f), Y(yl));
    }
  }
}

namespace {
// The slices of a straight-based surface, each closed by its sides and its top.
void DrawSlices(CBase_SGT* c, float dx, float dy, const std::vector<Slice>& slices) {
  auto X = [&](float x) { return x * 1000.0f + dx; };
  auto Y = [&](float y) { return y * 1000.0f + dy; };
  for (const Slice& q : slices) {
    c->Draw_Line(X(q.x1), Y(q.yt1), X(q.x1), Y(q.y1));
    c->Draw_Line(X(q.x1), Y(q.y1), X(q.x2), Y(q.y2));
    c->Draw_Line(X(q.x2), Y(q.y2), X(q.x2), Y(q.yt2));
    c->Draw_Line(X(q.x2), Y(q.yt2), X(q.x1), Y(q.yt1));
  }
}

// Each bar whole, then the part of it beyond the straight-based slip surface,
// which holds the mass.
void DrawBarsBeyondSlices(const CSlipcalData& d, CBase_SGT* c, float dx, float dy, const CHuaMian& h,
                          const std::vector<Slice>& slices) {
  auto X = [&](float x) { return x * 1000.0f + dx; };
  auto Y = [&](float y) { return y * 1000.0f + dy; };
  for (int k = 0; k < std::clamp(d.m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai); ++k) {
    const CWDMaoGan& a = d.m_JinDai[k];
    const float hy = a.m_fGaoDu, hx = d.Get_YsX(hy, 1), t = a.m_fQingJiao / kDegPerRad;
    const float ex = hx + a.m_fZongChang * std::cos(t), ey = hy - a.m_fZongChang * std::sin(t);
    c->SetCurColor("7");
    c->Draw_Line(X(hx), Y(hy), X(ex), Y(ey));
    c->SetCurColor("2");
    const float fx = hx > h.xs.back() ? hx : ex, fy = hx > h.xs.back() ? hy : ey;
    for (const Slice& q : slices) {
      // A base too short to be given a pull shows no anchored part either.
      const float l = q.Length();
      if (l <= 0.00001f) continue;
      // The base from just past its left end, so a bar ending on a corner is found once.
      const float sx = q.x1 + 0.0001f * (q.x2 - q.x1) / l, sy = q.y1 + 0.0001f * (q.y2 - q.y1) / l;
      float px, py;
      // A bar lying along a base crosses it nowhere, as the pull it is given has it.
      if (JH_GetInterPoint_LineSection_LineSection(hx, hy, ex, ey, sx, sy, q.x2, q.y2, px, py, 0.00001f) == 1)
        c->Draw_Line(X(px), Y(py), X(fx), Y(fy));
    }
  }
}
}  // namespace

bool CTiaoFenFaBase::GetYuanHuPoMianJiaoDian(float xc, float yc, float r, CFPoint* left, CFPoint* right) const {
  float x1, y1, x2, y2;
  if (!m_pData || !m_pData->GetArcEntryExit(xc, yc, r, &x1, &y1, &x2, &y2)) return false;
  if (left) *left = CFPoint(x1, y1, 0.0f);
  if (right) *right = CFPoint(x2, y2, 0.0f);
  return true;
}

void CTiaoFenFaBase::Draw_SlipArc(CBase_SGT* c, float dx, float dy, float xc, float yc, float r, int mark,
                                  int colour) {
  CSlipcalData& d = *m_pData;
  CFPoint p1, p2;
  if (!c || !GetYuanHuPoMianJiaoDian(xc, yc, r, &p1, &p2)) return;
  const float x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
  auto X = [&](float x) { return x * 1000.0f + dx; };
  auto Y = [&](float y) { return y * 1000.0f + dy; };
  float a1 = std::atan2(y1 - yc, x1 - xc) * kDegPerRad, a2 = std::atan2(y2 - yc, x2 - xc) * kDegPerRad;
  if (a1 < 0) a1 += 360.0f;
  if (a1 < 180.0f) a1 = 180.0f;
  if (a2 < 0) a2 += 360.0f;
  if (a2 < a1) a2 += 360.0f;
  // The marked circles (the current and the best) stand out in size and colour.
  const float h = d.GetMaxSurfaceY() * 16.666666f;
  c->Push_ENV();
  c->SetCurColor(mark == 1 ? 0 : mark == 2 ? 1 : colour);
  const float th = mark == 1 || mark == 2 ? 2 * h : h;
  char text[64];
  std::snprintf(text, sizeof text, "(%.3f,%.3f)", xc, yc);
  c->Draw_Text(X(xc), Y(yc), th, 0, text);
  if (a2 > 360.0f) {
    // Out of the ground above the centre: the mass ends in a vertical side.
    c->Draw_Line(X(xc + r), Y(d.Get_XsY(xc + r, 1)), X(xc + r), Y(yc));
    a2 = 360.0f;
  }
  c->Draw_Arc(X(xc), Y(yc), r * 1000.0f, a1, a2);
  if (mark == 1 || mark == 2) {
    c->Draw_Line(X(xc), Y(yc), X(x1), Y(y1));
    std::snprintf(text, sizeof text, "%.3f", r);
    c->Draw_Text_Along_Line(X(xc), Y(yc), X(x1), Y(y1), 10, 5, text, th, 100);
  }
  c->Pop_ENV();
}

int CHuaMian::Draw_YuanHu(CBase_SGT* c, float x0, float y0, float scale, int withFactor) const {
  if (!c || xs.size() < 2) return 1;
  auto X = [&](float x) { return x * scale + x0; };
  auto Y = [&](float y) { return y * scale + y0; };
  c->Push_ENV();
  c->SetCurColor("2");
  float cx, cy;
  MomentCentre(&cx, &cy);
  c->Draw_Line(X(xs.front()), Y(ys.front()), X(cx), Y(cy));
  c->Draw_Line(X(xs.back()), Y(ys.back()), X(cx), Y(cy));
  const float r = std::hypot(xs.back() - xs.front(), ys.back() - ys.front()) * 0.016666668f;
  char text[64];
  if (withFactor) {
    std::snprintf(text, sizeof text, "%.3f", m_fK);
  } else {
    c->Draw_Circle(X(cx), Y(cy), scale * r);
    std::snprintf(text, sizeof text, "(%.3f,%.3f)", cx, cy);
  }
  c->SetCurColor("0");
  c->Draw_Text(X(cx + r), Y(cy), scale * r, 0, text);
  c->Pop_ENV();
  return 1;
}

float CHuaMian::Draw_TuTiao(CBase_SGT* c, float x0, float y0) const {
  if (!c) {
    // Without a pen: each bar the surface holds, crossing a record's base,
    // adds the part of its force along the base to that record's J.
    if (xs.empty()) return 1.0f;
    const float lastX = xs.back();
    for (int i = 0; i < m_nJinDaiShu; ++i) {
      const float hx = m_fJinDaiTouX[i], hy = m_fJinDaiTouY[i];
      const float ex = m_fJinDaiWeiX[i], ey = m_fJinDaiWeiY[i];
      // A bar whose head lies beyond the surface's upper end is held on the head's side.
      const float ox = hx > lastX ? hx : ex, oy = hx > lastX ? hy : ey;
      for (size_t j = 0; j < m_TuTiao.size(); ++j) {
        CHuaMianDuan& s = m_TuTiao[j];
        const float x1 = s.m_fBaseX1, y1 = s.m_fBaseY1, x2 = s.m_fBaseX2, y2 = s.m_fBaseY2;
        const float l = std::hypot(x2 - x1, y2 - y1);
        if (l <= 0.00001f) continue;
        // The base from just past its left corner, so that a bar ending on a
        // corner is found once.
        const float bx = x1 + 0.0001f * (x2 - x1) / l, by = y1 + 0.0001f * (y2 - y1) / l;
        float px = 0, py = 0;
        if (JH_GetInterPoint_LineSection_LineSection(hx, hy, ex, ey, bx, by, x2, y2, px, py, 0.00001f) != 1) continue;
        float along = 0, normal = 0;
        GetReinforcementForce(i, static_cast<int>(j), px, py, ox, oy, &along, &normal);
        s.m_fJ += along;
      }
    }
    return 1.0f;
  }
  const CSlipcalData* d = m_pData2 ? m_pData2 : m_pData;
  if (!d || xs.size() < 2) return 1.0f;
  CTiaoFenFaBase* e = SlicingEngine();
  const std::vector<Slice> slices = e ? Slices(*e) : m_EngineSlices.slices;
  DrawBarsBeyondSlices(*d, c, x0, y0, *this, slices);
  return 1.0f;
}

int CHuaMianDuan::DrawForceArrow(CBase_SGT* c, float x1, float y1, float x2, float y2, float textAngle, float value,
                                 float height) {
  c->MoveTo(x1, y1);
  c->ArrowTo(x2, y2);
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  c->Draw_Text(x1, y1, height, textAngle, text);
  return 1;
}

int CHuaMianDuan::Draw_TuTiaoLi(CBase_SGT* c, float x0, float y0, float scale, int colour, int outlineOnly) const {
  if (!c) return 1;
  const CHuaMianDuan& s = *this;
  auto X = [&](float x) { return x0 + scale * x; };
  auto Y = [&](float y) { return y0 + scale * y; };
  c->Push_ENV();
  c->SetCurColor(colour);
  c->Draw_Line(X(s.m_fTopX1), Y(s.m_fTopY1), X(s.m_fBaseX1), Y(s.m_fBaseY1));
  c->Draw_Line(X(s.m_fBaseX1), Y(s.m_fBaseY1), X(s.m_fBaseX2), Y(s.m_fBaseY2));
  c->Draw_Line(X(s.m_fBaseX2), Y(s.m_fBaseY2), X(s.m_fTopX2), Y(s.m_fTopY2));
  c->Draw_Line(X(s.m_fTopX2), Y(s.m_fTopY2), X(s.m_fTopX1), Y(s.m_fTopY1));
  if (outlineOnly) {
    c->Pop_ENV();
    return 1;
  }
  const float top = 0.5f * (s.m_fTopY1 + s.m_fTopY2), bottom = 0.5f * (s.m_fBaseY1 + s.m_fBaseY2);
  const float h = top - bottom, b = 0.5f * (s.m_fBaseX2 - s.m_fBaseX1);
  const float l = s.GetBaseLength();
  const float xm = 0.5f * (s.m_fBaseX1 + s.m_fBaseX2), yc = 0.5f * (top + bottom), a = h / 3.0f;
  c->m_fArrowLen = scale * std::min(h / 8.0f, b / 4.0f);
  c->m_fArrowWidth = scale * std::min(h / 20.0f, b / 10.0f);
  const float t = scale * std::hypot(b, h) * 0.06666667f;
  const float al = s.GetAlfa(), ca = std::cos(al), sa = std::sin(al), deg = al * kDegPerRad;
  const float tx = 0.5f * (s.m_fTopX1 + s.m_fTopX2), ty = top;  // the top middle
  auto arrow = [&](int col, float x1, float y1, float x2, float y2, float angle, float value) {
    c->SetCurColor(col);
    DrawForceArrow(c, X(x1), Y(y1), X(x2), Y(y2), angle, value, t);
  };
  arrow(5, xm, yc, xm, yc - a, 270, s.m_fW);
  // The seismic force at the height it acts at, which its arm gives below the centre.
  const float yQ = s.m_fYc - s.m_fQ_BiLi;
  if (s.m_fQ > 0.00001f) {
    // Written past the tip, where it reads clear of the weight and the base forces.
    const float tipX = xm - std::min(a, b);
    c->SetCurColor(1);
    c->MoveTo(X(xm), Y(yQ));
    c->ArrowTo(X(tipX), Y(yQ));
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", s.m_fQ);
    c->Draw_Text(X(tipX) - 0.2f * t - c->TextWidth(text, t), Y(yQ), t, 0, text);
  }
  // The base normal points into the mass: (-sin, cos); N ends a third of a outside the base.
  const float nx = -sa, ny = ca, bx = xm, by = bottom;
  const float ex = bx - nx * a / 3, ey = by - ny * a / 3, sx = ex - nx * 2 * a / 3, sy = ey - ny * 2 * a / 3;
  arrow(5, sx, sy, ex, ey, 0, s.m_fN);
  if (s.m_fU > 0.00001f) {
    const float o = 0.25f * 2 * a / 3;  // shifted along the base by a quarter of its length
    arrow(138, sx + ca * o, sy + sa * o, ex + ca * o, ey + sa * o, 0, s.m_fU);
  }
  // The mobilised shear along the base, up the slope of the base (it resists the slide towards -x).
  arrow(5, bx - ca * l / 4, by - sa * l / 4, bx + ca * l / 4, by + sa * l / 4, deg, s.m_fT);
  // The bars' pull adds to the base's resistance, so it points the way T does.
  if (s.m_fJ > 0.0f) {
    const float o = l / 8;
    arrow(208, bx - ca * (l / 4 - o), by - sa * (l / 4 - o), bx + ca * (l / 4 + o), by + sa * (l / 4 + o), deg,
          s.m_fJ);
  }
  const float ymL = 0.5f * (s.m_fTopY1 + s.m_fBaseY1), ymR = 0.5f * (s.m_fTopY2 + s.m_fBaseY2);
  // Each side force on its own: a side with shear and no normal force shows the shear alone.
  const float pl = s.m_fBaseX1 - a / 3, pr = s.m_fBaseX2 + a / 3;
  if (std::fabs(s.m_fE1) > 0.00001f) arrow(5, pl - a, ymL, pl, ymL, 0, s.m_fE1);
  if (std::fabs(s.m_fX1) > 0.00001f) arrow(5, pl, ymL - a, pl, ymL, 90, s.m_fX1);
  if (std::fabs(s.m_fE2) > 0.00001f) arrow(5, pr + a, ymR, pr, ymR, 180, s.m_fE2);
  if (std::fabs(s.m_fX2) > 0.00001f) arrow(5, pr, ymR + a, pr, ymR, 270, s.m_fX2);
  // The surcharge on the top: its horizontal part towards +x, its vertical part down.
  // Its label turns with the resultant's direction, which reads 0 to 360 degrees.
  const float Px = s.m_fPx, Py = -s.m_fPy, P = std::hypot(Px, Py);
  if (P > 0.00001f) {
    float magnitude = 0.0f, direction = 0.0f;
    s.GetResultant(&magnitude, &direction);
    arrow(1, tx - a * Px / P, ty - a * Py / P, tx, ty, direction * kDegPerRad, P);
  }
  // The outside water on the top; pushed out of the slope, both at half length.
  const float k = s.m_fSx < -0.00001f ? 0.5f : 1.0f;
  if (std::fabs(s.m_fSx) > 0.00001f) arrow(138, tx - k * a * (s.m_fSx > 0 ? 1 : -1), ty, tx, ty, 0, s.m_fSx);
  if (std::fabs(s.m_fSy) > 0.00001f) arrow(138, tx, ty + k * a, tx, ty, 0, s.m_fSy);
  c->Pop_ENV();
  return 1;
}

void DrawAnchorMarks(const CSlipcalData& d, CBase_SGT* c, float dx, float dy) {
  if (!c) return;
  c->Push_ENV();
  c->SetCurColor(0);
  for (int k = 0; k < std::clamp(d.m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai); ++k) {
    const CWDMaoGan& a = d.m_JinDai[k];
    const float hy = a.m_fGaoDu, hx = d.Get_YsX(hy, 1), t = a.m_fQingJiao / kDegPerRad;
    c->Draw_Line(hx * 1000 + dx, hy * 1000 + dy, (hx + 4 * std::cos(t)) * 1000 + dx, (hy - 4 * std::sin(t)) * 1000 + dy);
  }
  c->Pop_ENV();
}

void WriteSearchLabels(CBase_SGT* c, const std::vector<SearchLabel>& labels) {
  if (!c) return;
  char text[32];
  for (const SearchLabel& l : labels) {
    std::snprintf(text, sizeof text, "%.3f", l.k);
    // The radius rides in the insertion point's z: the drawing's hover draws the circle from it.
    c->Write_Text(l.x * 1000.0f, l.y * 1000.0f, l.r, l.height, 0, text, "STANDARD", kLabelLayer, "BYLAYER",
                  "BYLAYER");
  }
}

namespace {
std::vector<DxfText*> FactorLabels(CBase_SGT* c) {
  std::vector<DxfText*> v;
  float k;
  for (DxfEntity* e = c->m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && e->m_strLayer == kLabelLayer && static_cast<DxfText*>(e)->GetNumber(k))
      v.push_back(static_cast<DxfText*>(e));
  return v;
}

float LabelK(const DxfText* t) {
  float k = 0;
  t->GetNumber(k);
  return k;
}
}  // namespace

const DxfText* CTiaoFenFaBase::FindLinJinBiaoZhu(float x, float y, int dir) const {
  if (!m_pSGT) return nullptr;
  const DxfText* best = nullptr;
  float bestD = 0, k;
  for (const DxfEntity* e = m_pSGT->m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT || e->m_strLayer != kLabelLayer) continue;
    const auto* t = static_cast<const DxfText*>(e);
    const float ddx = t->m_fX - x, ddy = t->m_fY - y;
    if (std::fabs(ddx) < 0.001f && std::fabs(ddy) < 0.001f) continue;  // the label itself, or one on it
    float dist = -1;
    if ((dir == 0 || dir == 2) && std::fabs(ddx) < 0.001f) dist = dir == 0 ? -ddy : ddy;
    if ((dir == 1 || dir == 3) && std::fabs(ddy) < 0.001f) dist = dir == 1 ? ddx : -ddx;
    if (dist > 0 && (!best || dist < bestD) && t->GetNumber(k)) best = t, bestD = dist;
  }
  return best;
}

bool CTiaoFenFaBase::IsJuBuZuiXiao(float x, float y, float K) const {
  for (int dir = 0; dir < 4; ++dir) {
    const DxfText* n = FindLinJinBiaoZhu(x, y, dir);
    if (!n) continue;
    if (LabelK(n) < K) return false;
    // A column neighbour is weighed with its row neighbours, a row neighbour with its column ones.
    const int across[2] = {dir % 2 == 0 ? 1 : 0, dir % 2 == 0 ? 3 : 2};
    for (int a : across)
      if (const DxfText* m = FindLinJinBiaoZhu(n->m_fX, n->m_fY, a); m && LabelK(m) < K) return false;
  }
  return true;
}

int CTiaoFenFaBase::MarkJuBuZuiXiao() {
  if (!m_pSGT) return 0;
  int marked = 0;
  // The labels as they stand before the first ring is drawn among them.
  for (const DxfText* t : FactorLabels(m_pSGT))
    if (IsJuBuZuiXiao(t->m_fX, t->m_fY, LabelK(t))) {
      m_pSGT->Draw_Circle(t->m_fX, t->m_fY, 2.0f * t->m_fHeight);
      ++marked;
    }
  return marked;
}

void ColourSearchLabels(CBase_SGT* c, float minK, float maxK) {
  if (!c) return;
  const float range = std::max(maxK - minK, 1e-7f);
  // A label beyond the range (a coarse grid's far centre, coloured by the
  // finer grids' range) takes the colour of the range's end it lies beyond:
  // past 200 there are no more colours to give.
  for (DxfText* t : FactorLabels(c)) {
    const float band = std::clamp(19.0f * (LabelK(t) - minK) / range + 1.1f, 1.0f, 20.0f);
    t->m_nColor = 10 * static_cast<int>(band);
  }
}

void CTiaoFenFaBase::ColourSearchLabels() { slipcal::ColourSearchLabels(m_pSGT, m_fMinK, m_fMaxK); }

void DrawFactorCurve(CBase_SGT* c, const std::vector<float>& xs, const std::vector<float>& ks, const char* title) {
  // A search of a single height or angle is a curve of one point on its
  // frame; one factor throughout spans that factor alone.
  if (!c || xs.empty() || xs.size() != ks.size()) return;
  // The points in the order the search evaluated them, over the range from
  // the first to the last.
  const auto [lo, hi] = std::minmax_element(ks.begin(), ks.end());
  const float span = *hi - *lo, kmin = *lo - 0.1f * span, kmax = *hi + 0.1f * span;
  c->Push_ENV();
  c->SetCurColor("7");
  c->Draw_Curve(0, -8000, static_cast<int>(xs.size()), xs.data(), ks.data(), xs.front(), xs.back(), kmin, kmax, 8000,
                5000, 10, 10, title, "安全系数", 1, 1, 0);
  c->Pop_ENV();
}

namespace {
// A curve drawn apart by draw and inserted under the drawing, the two sharing their middle.
template <class Draw>
void InsertCurveUnder(CBase_SGT* c, Draw draw) {
  if (!c) return;
  std::unique_ptr<CBase_SGT> mem(NewMemDxf(c));
  draw(mem.get());
  const CFRect result = c->GetFRect(), curve = mem->GetFRect();
  if (mem->GetEntityCount() == 0) return;
  c->InsertDxf(mem.get(), result.left - 0.5f * (curve.Width() - result.Width()), result.top, 0, 1, 1);
}

}  // namespace

namespace {
// The radius search's curve as the engine keeps it, from the last slot down:
// the points in that order, the radii from the last point's to the first's.
void DrawQuXian(const CTiaoFenFaBase& e, CBase_SGT* c) {
  const int n = std::clamp(e.m_nQuXianNum, 0, 1000);
  // A single radius is a curve of one point on its frame; no point has no range.
  if (!c || n < 1) return;
  const float* r = e.m_fQuXianR + 1000 - n;
  const float* k = e.m_fQuXianK + 1000 - n;
  const auto [lo, hi] = std::minmax_element(k, k + n);
  const float span = *hi - *lo, kmin = *lo - 0.1f * span, kmax = *hi + 0.1f * span;
  c->Push_ENV();
  c->SetCurColor("7");
  c->Draw_Curve(0, -8000, n, r, k, r[0], r[n - 1], kmin, kmax, 8000, 5000, 10, 10, "半径(m)", "安全系数", 1, 1, 0);
  c->Pop_ENV();
}
}  // namespace

void CTiaoFenFa_FuZa::Draw_KCurve(CBase_SGT* c) { DrawQuXian(*this, c); }

void CXiaHuaLi_FuZa::Draw_KCurve(CBase_SGT* c) {
  const int target = m_pData->m_nZhiXianMuBiao;
  if (target != 0 && target != 1) return;
  const bool heights = target == 0;
  const int n = std::clamp(heights ? m_nGaoDuNum + 1 : m_nJiaoDuNum, 0, 1000);
  const float* x = heights ? m_fGaoDu : m_fJiaoDu;
  const float* k = heights ? m_fGaoDuK : m_fJiaoDuK;
  DrawFactorCurve(c, std::vector<float>(x, x + n), std::vector<float>(k, k + n), heights ? "高度(m)" : "角度(度)");
}

int CTiaoFenFa_FuZa::Draw_Extra(CBase_SGT* c, float) {
  DrawAnchorMarks(*m_pData, c, 0, 0);
  return 1;
}

namespace {
// A plane's result: under each strip the plane and the strip's two sides up
// to the ground (the sketch already has the ground); every bar whole, and the
// part past the plane that holds the wedge. The canvas keeps its state.
void DrawPlaneResult(CXiaHuaLiBase& plane, CBase_SGT* c, const CHuaMian& line) {
  if (line.xs.size() != 2) return;
  plane.Draw_Result(0.0f, 0.0f, line.xs[0], line.ys[0], line.xs[1], line.ys[1], 1);
  c->Push_ENV();
  plane.Cal_JinDaiLi(line.xs[0], line.ys[0], line.xs[1], line.ys[1], 1, 0.0f, 0.0f, 0);
  c->Pop_ENV();
}
}  // namespace

void DrawCircleFound(CTiaoFenFaBase& e, CSlipcalData& d, const CalcOutcome& out) {
  CBase_SGT* c = e.m_pSGT;
  if (!c) return;
  // The labels first, so that the sketch and the surface are drawn over them.
  if (!out.labels.empty()) {
    // The local minima are ringed among the labels the refinement question
    // was asked over; the finer grids' labels come after.
    const size_t marked = std::min(out.labelsMarked, out.labels.size());
    WriteSearchLabels(c, {out.labels.begin(), out.labels.begin() + static_cast<long>(marked)});
    if (marked) e.MarkJuBuZuiXiao();
    WriteSearchLabels(c, {out.labels.begin() + static_cast<long>(marked), out.labels.end()});
    // Coloured by the range the engine's last search left: after finer grids,
    // theirs.
    e.ColourSearchLabels();
  }
  Draw_JianTu(&d, c, 0, 0);
  if (out.F >= NoResultFor(d)) return;
  const YuanHuJiLu& k = out.circle;
  // A given circle's result is drawn as any found one's, over the sketch that
  // already shows the circle the engineer gave.
  e.Draw_Result(0, 0, k.x, k.y, k.r, 1);
  e.Cal_JinDaiLi(k.x, k.y, k.r, 1, 0.0f, 0.0f, 0);
  if (d.m_nYuanHuMuBiao == 3) {
    // The engine drawing the result carries the run's curve; the complex
    // layers' slot draws it into a drawing of its own, set centred under the
    // result, the others draw it in place.
    KeepCurve(e, out.curveR, out.curveK);
    if (dynamic_cast<CSlipcalData_FuZa*>(&d)) InsertCurveUnder(c, [&](CBase_SGT* mem) { e.Draw_KCurve(mem); });
    else DrawQuXian(e, c);
  }
}

void DrawPlaneFound(CXiaHuaLiBase& plane, CSlipcalData& d, const CalcOutcome& out) {
  CBase_SGT* c = plane.m_pSGT;
  if (!c) return;
  Draw_JianTu(&d, c, 0, 0);
  if (out.F >= NoResultFor(d)) return;
  CHuaMian line;
  PlaneLine(d, out.planeHeight, out.planeAngle, &line);
  DrawPlaneResult(plane, c, line);
  // The plane's factor is read in its book and on the factor curve; the
  // drawing itself carries no caption for it. Complex layers draw the curve
  // of their engine's last search apart and insert it centred under the
  // drawing; the others draw it in place.
  if (dynamic_cast<CSlipcalData_FuZa*>(&d)) InsertCurveUnder(c, [&](CBase_SGT* mem) { plane.Draw_KCurve(mem); });
  else DrawFactorCurve(c, out.curveR, out.curveK, d.m_nZhiXianMuBiao == 1 ? "角度(度)" : "高度(m)");
}

void DrawPolylineFound(CSlipcalData& d, const CalcOutcome& out, CBase_SGT* c) {
  if (!c) return;
  const bool searched = d.m_nZheXianMuBiao != 0 || out.localSearch;
  // The surface found stands over the model alone: after a search the
  // surface the engineer entered is left out.
  const int entered = d.m_nHuaMianXianShu;
  if (searched) d.m_nHuaMianXianShu = 0;
  Draw_JianTu_Basic(&d, c, 0, 0);
  d.m_nHuaMianXianShu = entered;
  if (out.F >= NoResultFor(d)) return;
  const CHuaMian& h = out.polyline;
  // The bars whole, and each from its crossing with the surface to its far end.
  h.Draw_TuTiao(c, 0, 0);
  if (!searched) {
    // A given surface's moment centre, labelled with the factor it has.
    const float kept = h.m_fK;
    if (IsResult(out.F)) h.m_fK = out.F;
    h.Draw_YuanHu(c, 0, 0, 1000.0f, IsResult(out.F));
    h.m_fK = kept;
    return;
  }
  // The search's surfaces as the window last showed them; without its marks,
  // all of them, the most dangerous marked.
  if (out.searched.empty()) return;
  CHuaMianSouSuo_SuiJi shown;
  shown.SetData(d);
  shown.m_List = out.searched;
  if (const SearchShown& w = out.searchShown; w.set) {
    shown.m_nCurrent = w.current, shown.m_nBest = w.best, shown.m_nSelected = w.selected;
    shown.m_fMinK = w.minK, shown.m_fMaxK = w.maxK;
    shown.m_bShowAll = w.showAll, shown.m_bShowAllK = w.showAllK;
  } else {
    shown.m_bShowAll = shown.m_bShowAllK = 1;
    const auto least = std::min_element(out.searched.begin(), out.searched.end(),
                                        [](const HuaMianJiLu& a, const HuaMianJiLu& b) { return a.K < b.K; });
    shown.m_nCurrent = shown.m_nBest = shown.m_nSelected = static_cast<int>(least - out.searched.begin());
    shown.m_fMinK = least->K;
    for (const HuaMianJiLu& r : out.searched) shown.m_fMaxK = std::max(shown.m_fMaxK, r.K);
  }
  shown.Draw(c, 0, 0, 1000.0f);
}

namespace {

// A point far off any slope: the surface through it has no slices, so only
// the strips are drawn, whole.
constexpr float kDummyX = -10000.0f, kDummyY = 10000.0f, kDummyR = 0.1f;

// Complex layers under anchor design leave the lengths to the design: the
// sketch shows where each anchor starts and which way it runs, not what an
// entered length would hold past the surface.
bool MarksAnchorsOnly(const CSlipcalData& d) {
  return d.m_nMuBiao == 2 && dynamic_cast<const CSlipcalData_FuZa*>(&d) != nullptr;
}

}  // namespace

int DrawYuanHu(CSlipcalData* d, CBase_SGT* c, float dx, float dy) {
  if (!d || !c) return 0;
  EnginePtr e = MakeEngine(d);
  if (!e) return DrawJinDai(d, c, dx, dy);
  auto strips = [&](float xc, float yc, float r) {
    if (MarksAnchorsOnly(*d)) DrawAnchorMarks(*d, c, dx, dy);
    else {
      e->m_pSGT = c;
      e->Cal_JinDaiLi(xc, yc, r, 1, dx, dy, 0);
      e->m_pSGT = nullptr;
    }
  };
  c->Push_ENV();
  c->SetCurColor("6");
  switch (d->m_nYuanHuMuBiao) {
    case 1:
      c->Draw_Rect_LB((d->m_fSouXMax - d->m_fSouXMin) * 1000.0f, (d->m_fSouYMax - d->m_fSouYMin) * 1000.0f,
                      d->m_fSouXMin * 1000.0f + dx, d->m_fSouYMin * 1000.0f + dy);
      strips(kDummyX, kDummyY, kDummyR);
      break;
    case 5:
      // Until the third point is picked there is no circle to show.
      if (d->m_nSanDianZhuangTai[2] != 3) break;
      [[fallthrough]];
    case 2:
      e->m_pSGT = c;
      e->Draw_Result(dx, dy, d->m_fYuanXinX, d->m_fYuanXinY, d->m_fBanJing, 1);
      e->m_pSGT = nullptr;
      strips(d->m_fYuanXinX, d->m_fYuanXinY, d->m_fBanJing);
      break;
    case 3:
      e->m_pSGT = c;
      e->Draw_Result(dx, dy, d->m_fYuanXinX, d->m_fYuanXinY, d->m_fBanJingMin, 0);
      e->Draw_Result(dx, dy, d->m_fYuanXinX, d->m_fYuanXinY, d->m_fBanJingMax, 0);
      e->m_pSGT = nullptr;
      strips(d->m_fYuanXinX, d->m_fYuanXinY, std::max(d->m_fBanJingMin, d->m_fBanJingMax));
      break;
    default:  // automatic search, entry and exit ranges
      strips(kDummyX, kDummyY, kDummyR);
      break;
  }
  c->Pop_ENV();
  return 1;
}

int DrawZhiXian(CSlipcalData* d, CBase_SGT* c, float dx, float dy) {
  if (!d || !c) return 0;
  std::unique_ptr<CXiaHuaLiBase> e = MakePlaneEngine(d);
  if (!e) return DrawJinDai(d, c, dx, dy);
  e->m_pSGT = c;
  const float y0 = d->m_fPoLieDianGao, x0 = PlaneFaceX(*d, y0);
  // The plane from the face point at the item's height at an angle, with its strips.
  auto plane = [&](float angle, float* x, float* y) {
    e->IntersectSlipLine(x0, y0, angle, x, y);
    e->Draw_Result(dx, dy, x0, y0, *x, *y, 1);
  };
  auto bars = [&](float ax, float ay, float bx, float by) {
    if (MarksAnchorsOnly(*d)) DrawAnchorMarks(*d, c, dx, dy);
    else e->Cal_JinDaiLi(ax, ay, bx, by, 1, dx, dy, 0);
  };
  c->Push_ENV();
  c->SetCurColor("6");
  float x = 0, y = 0;
  if (d->m_nZhiXianMuBiao == 1) {
    plane(d->m_fJiaoMax, &x, &y);
    plane(d->m_fJiaoMin, &x, &y);
    bars(x0, y0, x, y);
  } else if (d->m_nZhiXianMuBiao == 2) {
    plane(d->m_fPoLieJiao, &x, &y);
    bars(x0, y0, x, y);
  } else {
    // A plane far off the slope: every bar whole, none held.
    bars(kDummyX, kDummyY, kDummyX, kDummyY);
  }
  c->Pop_ENV();
  return 1;
}

int DrawZheXian_FuZa(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy) {
  if (!d || !c) return 0;
  if (d->m_nHuaMian != 2 || (d->m_nZheXianMuBiao != 0 && d->m_nZheXianMuBiao != 1)) return 1;
  if (d->m_nMuBiao == 2) {
    DrawAnchorMarks(*d, c, dx, dy);
    return 1;
  }
  // A search shows the surface entered with the item too: it is where the user
  // expects the search to look, and what a local search starts from.
  const CHuaMian_ZheXian h(*d);
  if (h.xs.size() < 2) return 1;
  // The engine form of the slices the surface was just cut into.
  const std::vector<Slice>& slices = h.m_EngineSlices.slices;
  c->Push_ENV();
  c->SetCurColor("2");
  DrawSlices(c, dx, dy, slices);
  h.Draw_TuTiao(c, dx, dy);
  c->Pop_ENV();
  return 1;
}

namespace {

int ByShape(CSlipcalData* d, CBase_SGT* c, float dx, float dy) {
  if (d->m_nHuaMian == 0) return DrawYuanHu(d, c, dx, dy);
  if (d->m_nHuaMian == 1) return DrawZhiXian(d, c, dx, dy);
  return 1;
}

}  // namespace

int DrawFuJia_DengHou(CSlipcalData_DengHou* d, CBase_SGT* c, float dx, float dy) {
  if (d->m_nMuBiao != 0) return DrawJinDai(d, c, dx, dy);
  return ByShape(d, c, dx, dy);
}

int DrawFuJia_QingXie(CSlipcalData_QingXie* d, CBase_SGT* c, float dx, float dy) {
  if (d->m_nMuBiao != 0) return DrawJinDai(d, c, dx, dy);
  return ByShape(d, c, dx, dy);
}

int DrawFuJia_FuZa(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy) {
  if (d->m_nMuBiao == 1) return DrawJinDai(d, c, dx, dy);
  if (d->m_nHuaMian == 2) return DrawZheXian_FuZa(d, c, dx, dy);
  return ByShape(d, c, dx, dy);
}

int Draw_JianTu_DengHou(CSlipcalData_DengHou* d, CBase_SGT* c, float dx, float dy) {
  DrawPoMian(d, c, dx, dy);
  DrawTuCeng_DengHou(d, c, dx, dy);
  DrawWaterLines(d, c, dx, dy);
  DrawHuaMianXian(d, c, dx, dy);
  DrawFuJia_DengHou(d, c, dx, dy);
  return 1;
}

int Draw_JianTu_QingXie(CSlipcalData_QingXie* d, CBase_SGT* c, float dx, float dy) {
  DrawPoMian(d, c, dx, dy);
  DrawTuCeng_QingXie(d, c, dx, dy);
  DrawWaterLines(d, c, dx, dy);
  DrawHuaMianXian(d, c, dx, dy);
  DrawFuJia_QingXie(d, c, dx, dy);
  return 1;
}

int Draw_JianTu_FuZa(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy) {
  DrawPoMian(d, c, dx, dy);
  DrawTuCeng_FuZa(d, c, dx, dy);
  DrawWaterLines(d, c, dx, dy);
  DrawHuaMianXian(d, c, dx, dy);
  DrawFuJia_FuZa(d, c, dx, dy);
  return 1;
}

int Draw_JianTu(CSlipcalData* d, CBase_SGT* c, float dx, float dy) {
  if (auto* u = dynamic_cast<CSlipcalData_DengHou*>(d)) return Draw_JianTu_DengHou(u, c, dx, dy);
  if (auto* q = dynamic_cast<CSlipcalData_QingXie*>(d)) return Draw_JianTu_QingXie(q, c, dx, dy);
  if (auto* f = dynamic_cast<CSlipcalData_FuZa*>(d)) return Draw_JianTu_FuZa(f, c, dx, dy);
  return 1;
}

int DrawSlipcalItemResult(int kind, char* path, CBase_SGT* dxf, float x, float y, float r) {
  std::unique_ptr<CSlipcalData> d;
  if (kind == 0) d = std::make_unique<CSlipcalData_DengHou>();
  else if (kind == 1) d = std::make_unique<CSlipcalData_QingXie>();
  else if (kind == 2) d = std::make_unique<CSlipcalData_FuZa>();
  if (!d || !dxf || !path || !std::filesystem::exists(path) || !d->LoadData(path)) return 1;
  if (EnginePtr e = MakeEngine(d.get())) {
    e->m_pSGT = dxf;
    e->Draw_Result(0.0f, 0.0f, x, y, r, 1);
  }
  return 1;
}

void DrawSearchCandidates(CTiaoFenFaBase& e, CBase_SGT* c, YuanHuJiLu* last, YuanHuJiLu* best) {
  std::vector<YuanHuJiLu> all(e.m_vecHouXuan2);
  all.insert(all.end(), e.m_vecHouXuan1.begin(), e.m_vecHouXuan1.end());
  *last = *best = YuanHuJiLu{0, 0, 0, 0};
  if (all.empty()) return;
  float Fmin = 100000.0f, Fmax = 0.00001f;
  size_t ib = all.size();
  for (size_t i = 0; i < all.size(); ++i) {
    const float F = all[i].k;
    if (F > 0 && F < Fmin) Fmin = F, ib = i;
    if (F > Fmax && F < kRejected) Fmax = F;  // no-result marks widen nothing
  }
  *last = all.back();
  if (ib < all.size()) *best = all[ib];
  const float range = std::max(Fmax - Fmin, 1e-7f);
  for (size_t i = 0; i < all.size(); ++i) {
    const YuanHuJiLu& y = all[i];
    const int mark = i + 1 == all.size() ? 1 : i == ib ? 2 : 0;
    // A no-result mark over a narrow range of valid factors lands far beyond
    // what an int holds; bounded first, it still falls past the palette, as
    // it does over a wider range.
    const float band = std::clamp(19.0f * (y.k - Fmin) / range + 1.1f, -1e6f, 1e6f);
    const int colour = 10 * static_cast<int>(band);
    e.Draw_SlipArc(c, 0, 0, y.x, y.y, y.r, mark, colour);
  }
}

int CHuaMianSouSuo_SuiJi::Draw(CBase_SGT* c, float dx, float dy, float scale) {
  if (!c || m_List.empty()) return 0;
  const int n = static_cast<int>(m_List.size());
  const float H = m_pData ? m_pData->GetMaxSurfaceY() : 10.0f;
  // A few surfaces far above the rest would squeeze every other colour into one band.
  m_fMaxK = std::min(m_fMaxK, 30.0f);
  const float range = std::max(m_fMaxK - m_fMinK, 1e-7f);
  auto marked = [&](int i) { return i == m_nCurrent || i == m_nBest || i == m_nSelected; };
  auto P = [&](float x, float y, float* px, float* py) { *px = dx + scale * x, *py = dy + scale * y; };
  auto line = [&](float x1, float y1, float x2, float y2) {
    float a, b, e, f;
    P(x1, y1, &a, &b), P(x2, y2, &e, &f);
    c->Draw_Line(a, b, e, f);
  };
  auto polyline = [&](const HuaMianJiLu& r) {
    for (size_t j = 0; j + 1 < r.points.size(); ++j)
      line(r.points[j].x, r.points[j].y, r.points[j + 1].x, r.points[j + 1].y);
  };
  // The label stands in the box the dialog's pick tests (150 H by 50 H from the label point).
  auto factor = [&](const HuaMianJiLu& r, float height) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", r.K);
    float x, y;
    P(r.labelX, r.labelY, &x, &y);
    c->Draw_Text(x, y, height, 0, text);
  };
  c->Push_ENV();
  for (int i = 0; i < n; ++i) {
    const HuaMianJiLu& r = m_List[size_t(i)];
    // Bounded before it becomes a whole number: with every factor above the
    // cap of 30 the range is the least one, and a factor a few units above the
    // smallest would run far past what an int holds.
    const float t = (r.K - m_fMinK) * 19.0f / range + 0.1f;
    const int band = !(t >= 1.0f) ? 1 : t >= 20.0f ? 20 : static_cast<int>(t);
    int colour = 10 * band;
    float height = 0.05f * H * scale;
    if (i == m_nCurrent) colour = 0, height = 0.15f * H * scale;
    if (i == m_nBest) colour = 1, height = 0.15f * H * scale;
    if (i == m_nSelected) colour = 0, height = 0.15f * H * scale;
    c->SetCurColor(colour);
    if (marked(i) || m_bShowAll) polyline(r);
    if (marked(i) && !r.points.empty()) line(r.points.front().x, r.points.front().y, r.labelX, r.labelY);
    if (marked(i) || m_bShowAllK) factor(r, height);
  }
  if (m_nSelected >= 0 && m_nSelected < n) {
    const HuaMianJiLu& r = m_List[size_t(m_nSelected)];
    c->SetCurColor(0);
    polyline(r);
    if (!r.points.empty()) {
      line(r.points.front().x, r.points.front().y, r.labelX, r.labelY);
      line(r.points.back().x, r.points.back().y, r.labelX, r.labelY);
    }
    factor(r, 0.15f * H * scale);
  }
  c->Pop_ENV();
  return 1;
}

}  // namespace slipcal
