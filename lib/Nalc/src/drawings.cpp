#include "nalc/drawings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf.h"
#include "nalc/classic.h"
#include "nalc/fuhe.h"

namespace nalc {
namespace {
void Line(DXF& d, int colour, float x1, float y1, float x2, float y2) {
  if (std::hypot(x2 - x1, y2 - y1) < 1e-3f) return;  // nothing to see, and a zero line upsets readers
  auto* l = new DxfLine;
  l->m_strLayer = "WALL";
  l->m_nColor = colour;
  l->m_fX1 = x1, l->m_fY1 = y1, l->m_fX2 = x2, l->m_fY2 = y2;
  d.AppendEntity(l);
}

void Prepare(DXF& d) {
  d.New_MemDxf();
  d.Add_Layer("WALL", 7);
  d.Add_Layer("TEXT", 7);
  d.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
}
}  // namespace

void DrawGround(DXF& d, const CTDQData& w, int k, float dx, float dy) {
  const float s = 1000.0f, h = w.GetNailerQiangDepth();
  const float yb = k > 0 ? h - std::min(w.GetGongKuangDigDepth(k), h) : h - w.m_fDigDepth;
  const float xb = w.Get_YsX(std::max(yb, 0.0f), 1), crest = w.Get_YsX(h, 0), right = crest + std::max(h, 5.0f);
  auto L = [&](int c, float x1, float y1, float x2, float y2) { Line(d, c, dx + s * x1, dy + s * y1, dx + s * x2, dy + s * y2); };
  const float left = -std::max(h * 0.6f, 3.0f);
  L(7, left, yb, xb, yb);
  // The slope line above the stage's pit level.
  float x = 0, y = 0;
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    const CPoXian& p = w.m_PoXian[i];
    float x1 = x, y1 = y, x2 = x + p.m_fDx, y2 = y + p.m_fDy;
    if (y2 > yb) {
      if (y1 < yb && p.m_fDy > 0) x1 += p.m_fDx * (yb - y1) / p.m_fDy, y1 = yb;
      L(7, x1, y1, x2, y2);
    }
    x = x2, y = y2;
  }
  L(7, crest, h, right, h);
  // Layers and the water behind the wall.
  const float bottom = -std::max(h * 0.5f, 3.0f);
  float yl = h;
  for (int i = 0; i < w.m_TuCengData.m_nNum; ++i) {
    yl -= w.m_TuCengData.m_TuCeng[i].m_fHd;
    if (yl <= bottom) break;
    L(8, yl >= yb ? w.Get_YsX(yl, 1) : left, yl, right, yl);
  }
  const float yw = h - w.m_fWaterDepthOut;
  if (yw > bottom && yw < h) L(5, yw >= yb ? w.Get_YsX(yw, 1) : left, yw, right, yw);
}

void DrawWall(DXF& d, const CTDQData& w, int k, float dx, float dy) {
  DrawGround(d, w, k, dx, dy);
  const float s = 1000.0f;
  auto L = [&](int c, float x1, float y1, float x2, float y2) { Line(d, c, dx + s * x1, dy + s * y1, dx + s * x2, dy + s * y2); };
  const int nn = k > 0 ? w.GetGongKuangNailer(k) : w.m_nNailerNum;
  for (int i = 0; i < nn; ++i) {
    const CNailer& n = w.m_Nailer[i];
    const float len = w.m_bSheJi ? std::max(n.m_fCalLength, n.m_fLength) : n.m_fLength;
    L(1, n.m_fX, n.m_fY, n.Get_ex(len), n.Get_ey(len));
  }
  const int na = k > 0 ? w.GetGongKuangMaoGan(k) : w.m_nMaoGanNum;
  for (int i = 0; i < na; ++i) L(6, w.m_MaoGan[i].m_fX, w.m_MaoGan[i].m_fY, w.m_MaoGan[i].Get_ex(), w.m_MaoGan[i].Get_ey());
  if (const auto* f = dynamic_cast<const CFuHeTDQData*>(&w)) {
    float x1, y1, x2, y2;
    f->GetJSWMZuoBiao(x1, y1, x2, y2);
    if (f->m_bJSWM) L(152, x1, y1, x2, y2);
    f->GetWXZZuoBiao(x1, y1, x2, y2);
    if (f->m_bWXZ) L(212, x1, y1, x2, y2);
  }
}

namespace {
// Sizes of the sketch in mm, in proportion to a sheet 1.5 pit depths high.
struct SketchSizes {
  float S, T, u;  // sketch size, text height, band height and arrow spacing
  explicit SketchSizes(const CTDQData& w) : S(1500.0f * std::max(w.m_fDigDepth, 1.0f)), T(S * 0.03f), u(S / 40) {}
};

void Dim(CBase_SGT& d, float x1, float y1, float x2, float y2, float value, float T) {
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", value);
  d.m_DimStyle.fTextSize = T, d.m_DimStyle.fArrowSize = T * 0.6f, d.m_DimStyle.fArrowWidth = T * 0.2f;
  d.m_DimStyle.fExtBeyond = d.m_DimStyle.fExtOffset = d.m_DimStyle.fTextGap = T * 0.4f;
  d.Draw_Dim_Points(x1, y1, x2, y2, t, 1, 1);
}

// The water level symbol: a triangle on the level, three lines under it, the depth above.
void WaterMark(CBase_SGT& d, float x, float y, float c, float depth, float S) {
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", depth);
  d.Draw_Text(x - S / 75, y + S / 50, S / 80, 0, t);
  d.Draw_Line(x, y, x - c, y + c, 0), d.Draw_Line(x - c, y + c, x + c, y + c, 0), d.Draw_Line(x + c, y + c, x, y, 0);
  d.Draw_Line(x - 3 * c, y - c / 2, x + 3 * c, y - c / 2, 0);
  d.Draw_Line(x - c, y - c, x + c, y - c, 0);
  d.Draw_Line(x - c / 2, y - 1.5f * c, x + c / 2, y - 1.5f * c, 0);
}

// The surcharges: a band with arrows each, the ones on the surface stacked above the ground.
void Loads(CBase_SGT& d, const CTDQData& w, float xr, const SketchSizes& z) {
  const float h = w.GetNailerQiangDepth() * 1000.0f, x0 = w.Get_YsX(w.GetNailerQiangDepth(), 0) * 1000.0f, u = z.u;
  float y0 = h;
  d.Push_ENV();
  d.SetCurColor("3");
  for (int i = 0; i < w.m_nLoadNum && i < 10; ++i) {
    const CLoad& q = w.m_Load[i];
    char t[16];
    std::snprintf(t, sizeof t, "%d", i + 1);
    const bool buried = q.m_fDepth >= 0.00001f && q.m_nType != 0;
    const float a = q.m_nType == 0 ? x0 : x0 + 1000.0f * q.m_fDistance, b = q.m_nType == 0 ? xr : a + 1000.0f * q.m_fWidth;
    const float base = buried ? h - 1000.0f * q.m_fDepth : y0;
    if (b - a < 1) continue;
    // The band's top over its width: level, or falling to the far side (kind 2) or rising (kind 3).
    auto top = [&](float x) {
      const float f = (x - a) / (b - a);
      return base + (q.m_nType == 2 ? u * (1 - f) : q.m_nType == 3 ? u * f : u);
    };
    d.Draw_Line(a, base, b, base, 0);
    d.Draw_Line(a, top(a), b, top(b), 0);
    d.Draw_Text(buried ? a - u / 2 : x0 - u / 2, base + 0.3f * u, z.S / 80, 0, t);
    for (float x = a; x < b - u; x += u)
      if (top(x) - base > 1) d.DrawLineArrow(x, top(x), x, base);
    if (top(b) - base > 1) d.DrawLineArrow(b, top(b), b, base);
    if (!buried) y0 += u;
  }
  d.Pop_ENV();
}
}  // namespace

void DrawSketch(CBase_SGT& d, const CTDQData& w) {
  const SketchSizes z(w);
  const float k = 1000.0f, H = w.GetNailerQiangDepth(), dig = w.m_fDigDepth, T = z.T;
  const float xTop = w.Get_YsX(H, 0), xr = w.Get_YsX(H, 1) + H, xText = xr + 0.1f * H, xDim = xr + 0.3f * H;
  d.Push_ENV();
  d.SetCurLayer("WALL");
  d.SetCurStyle("HZ");
  DrawGround(d, w, 0, 0, 0);
  d.SetCurColor("7");
  if (w.m_bWithPile) d.Draw_Pline(0, -k * w.m_fPileBottomDepth, 0, 0, 10, 10);
  if (w.m_bJiaGu) {
    const float yb = k * (H - dig), t = k * w.m_JiaGuTu.m_fHd, wd = k * w.m_fJiaGuWidth;
    d.Draw_Line(0, yb, 0, yb - t, 0), d.Draw_Line(-wd, yb - t, 0, yb - t, 0), d.Draw_Line(-wd, yb - t, -wd, yb, 0);
  }
  // The ground on both sides, hatched, and the sizes of the pit and of each face step.
  d.Draw_TuMianXian(-k * H / 2, k * (H - dig), 0, k * (H - dig), 0.03f * H * k);
  d.Draw_TuMianXian(k * xTop, k * H, k * xr, k * H, 0.03f * H * k);
  Dim(d, -0.4f * H * k, k * (H - dig), -0.4f * H * k, k * H, dig, T);
  float x = 0, y = 0;
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    const CPoXian& p = w.m_PoXian[i];
    if (std::fabs(p.m_fDx) > 0.001f) Dim(d, k * x, 1.1f * H * k, k * (x + p.m_fDx), 1.1f * H * k, p.m_fDx, T);
    if (w.m_nPoXianNum > 1 && std::fabs(p.m_fDy) > 0.001f) Dim(d, -0.3f * H * k, k * y, -0.3f * H * k, k * (y + p.m_fDy), p.m_fDy, T);
    x += p.m_fDx, y += p.m_fDy;
  }
  // Water on both sides with its depth.
  d.SetCurColor("5");
  if (w.m_fWaterDepthIn < 2 * H) {
    const float yw = H - w.m_fWaterDepthIn;
    WaterMark(d, -0.375f * H * k, k * yw, z.S / 100, w.m_fWaterDepthIn, z.S);
  }
  if (w.m_fWaterDepthOut < 2 * H) WaterMark(d, 0.75f * xDim * k, k * (H - w.m_fWaterDepthOut), z.S / 100, w.m_fWaterDepthOut, z.S);
  // The layer table beside the section and each layer's thickness.
  d.SetCurColor("7");
  const float xt = xText - (xDim - xText) / 3;
  d.Draw_Text(k * xt, k * H + T, 1.5f * T, 0, "土层参数");
  d.Draw_Line(k * xt, k * H, k * xDim, k * H, 0);
  float yl = H;
  for (int i = 0; i < w.m_TuCengData.m_nNum; ++i) {
    const CTuCeng& t = w.m_TuCengData.m_TuCeng[i];
    const float bottom = std::max(yl - t.m_fHd, -2 * dig);
    d.Draw_Line(k * xt, k * bottom, k * xDim, k * bottom, 0);
    const float mid = k * (yl + bottom) / 2;
    char c[48];
    d.Draw_Text(k * xt, mid, 1.5f * T, 0, SoilKindName(t.m_nType));
    std::snprintf(c, sizeof c, "c=%.1f", t.m_fC);
    d.Draw_Text(k * xt, mid - 1.5f * T, T, 0, c);
    std::snprintf(c, sizeof c, "fai=%.1f", t.m_fFai);
    d.Draw_Text(k * xt, mid - 3.0f * T, T, 0, c);
    if (yl - bottom > 0.001f) Dim(d, k * (xDim + 0.1f * H), k * bottom, k * (xDim + 0.1f * H), k * yl, yl - bottom, T);
    yl = bottom;
    if (yl <= -2 * dig) break;
  }
  Loads(d, w, k * xr, z);
  // The reinforcement with the nails' lengths.
  float total = 0;
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const CNailer& n = w.m_Nailer[i];
    d.SetCurColor("1");
    Line(d, 1, k * n.m_fX, k * n.m_fY, k * n.Get_ex(n.m_fLength), k * n.Get_ey(n.m_fLength));
    char t[32];
    std::snprintf(t, sizeof t, "L = %d", static_cast<int>(n.m_fLength * 1000));
    d.SetCurColor("7");
    d.Draw_Text(k * n.m_fX + T, k * n.m_fY + T, T, -n.m_fAngle, t);
    total += n.m_fLength;
  }
  d.SetCurColor("4");
  for (const auto& [pipes, count] : {std::pair{w.m_HuaGuanIn, w.m_nHuaGuanInNum}, std::pair{w.m_HuaGuanTop, w.m_nHuaGuanTopNum}})
    for (int i = 0; i < count && i < 50; ++i) Line(d, 4, k * pipes[i].m_fX, k * pipes[i].m_fY, k * pipes[i].Get_ex(), k * pipes[i].Get_ey());
  d.SetCurColor("6");
  for (int i = 0; i < w.m_nMaoGanNum && i < 50; ++i) {
    const CMaoGan& m = w.m_MaoGan[i];
    Line(d, 6, k * m.m_fX, k * m.m_fY, k * m.Get_ex(), k * m.Get_ey());
    d.Draw_Rect_C(k * m.m_fMaoGuLength, m.m_nHoleDia, k * (m.Get_mx() + m.Get_ex()) / 2, k * (m.Get_my() + m.Get_ey()) / 2, m.m_fAngle, 0);
  }
  d.SetCurColor("7");
  char t[64];
  std::snprintf(t, sizeof t, "土钉总长度为:%.3f(m)", total);
  d.Draw_Text(-k * H / 2, -k * std::max(H * 0.5f, 3.0f) - 3 * T, T, 0, t);
  d.Pop_ENV();
}

int Draw_JianTu(const CTDQData& w, const char* path) {
  CBase_SGT d;
  Prepare(d);
  d.Write_Tables();
  DrawSketch(d, w);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

namespace {
// The rupture line of the pit dug to `depth` and the nail lengths beside their heads.
void DrawRupture(DXF& d, const CTDQData& w, float depth, int nails, const float* lengths) {
  const float s = 1000.0f;
  float x1, y1, x2, y2;
  GetPoLieXian(w, depth, 0, x1, y1, x2, y2);
  if (x2 - x1 < 1e5f) Line(d, 2, s * x1, s * y1, s * x2, s * y2);
  for (int i = 0; i < nails; ++i) {
    const CNailer& n = w.m_Nailer[i];
    char t[48];
    std::snprintf(t, sizeof t, "L=%.2fm", lengths[i]);
    d.Write_Text(s * n.m_fX - 1500.0f, s * n.m_fY + 50.0f, 0, 200.0f, 0, t, "HZ", "TEXT", "7");
  }
}

void DrawCircle(DXF& d, const CTDQData& w, const StageCircle& c, float dx) {
  DrawWall(d, w, c.k, dx, 0);
  if (c.R > 0 && c.K < 10000) {
    // The slip arc below the centre, where it cuts the soil.
    auto* a = new DxfArc;
    a->m_strLayer = "WALL";
    a->m_nColor = 2;
    a->m_fCX = dx + 1000.0f * c.x0, a->m_fCY = 1000.0f * c.y0, a->m_fR = 1000.0f * c.R;
    a->m_fA1 = 180, a->m_fA2 = 360;
    d.AppendEntity(a);
  }
  char t[64];
  std::snprintf(t, sizeof t, "工况%d  K=%.3f", c.k, c.K);
  d.Write_Text(dx, 1000.0f * w.GetNailerQiangDepth() + 600.0f, 0, 300.0f, 0, t, "HZ", "TEXT", "7");
}
}  // namespace

int DrawLocalResult(const CTDQData& w, const char* path) {
  DXF d;
  Prepare(d);
  DrawWall(d, w, 0, 0, 0);
  std::vector<float> len(w.m_nNailerNum);
  for (int i = 0; i < w.m_nNailerNum; ++i)
    len[i] = w.m_bSheJi ? std::max(w.m_Nailer[i].m_fCalLength, w.m_Nailer[i].m_fLength) : w.m_Nailer[i].m_fLength;
  DrawRupture(d, w, w.GetNailerQiangDepth(), w.m_nNailerNum, len.data());
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

void Draw_JuBuKangLa(DXF& d, const CTDQData& w, int c, const float* lengths, int count) {
  Prepare(d);
  DrawWall(d, w, c, 0, 0);
  DrawRupture(d, w, w.GetGongKuangDigDepth(c), std::min(count, w.GetGongKuangNailer(c)), lengths);
}

void Draw_NeiBuSlipcal(DXF& d, const CTDQData& w, const StageCircle& c) {
  Prepare(d);
  DrawCircle(d, w, c, 0);
}

int DrawStabilityResult(const CTDQData& w, const StageCircle* c, int count, const char* path) {
  DXF d;
  Prepare(d);
  const float cell = 1000.0f * 3.0f * std::max(w.GetNailerQiangDepth(), 5.0f);
  for (int i = 0; i < count; ++i) DrawCircle(d, w, c[i], i * cell);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

int NailLabelLength(float metres) {
  const int mm = static_cast<int>(std::lround(metres * 1000.0f));
  return (mm + 9) / 10 * 10;
}

namespace {
void Circle(DXF& d, int colour, float x, float y, float r) {
  auto* c = new DxfCircle;
  c->m_strLayer = "WALL";
  c->m_nColor = colour;
  c->m_fCX = x, c->m_fCY = y, c->m_fR = r;
  d.AppendEntity(c);
}
}  // namespace

void Draw_SGT(DXF& d, const CTDQData& w) {
  static const float sheets[5][2] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};
  const float W = w.m_nTuFu >= 0 && w.m_nTuFu < 5 ? sheets[w.m_nTuFu][0] : 0;
  const float Ht = w.m_nTuFu >= 0 && w.m_nTuFu < 5 ? sheets[w.m_nTuFu][1] : 0;
  const float H = w.GetNailerQiangDepth(), k = 1000.0f / std::max(w.m_nScale, 1), th = 3.5f;
  if (W > 0) {
    Line(d, 7, 0, 0, W, 0), Line(d, 7, W, 0, W, Ht), Line(d, 7, W, Ht, 0, Ht), Line(d, 7, 0, Ht, 0, 0);
  }
  // Front elevation: the nail heads row by row.
  const float ex = 0.15f * W, ey = 0.7f * Ht - H * k;
  auto E = [&](int c, float x1, float y1, float x2, float y2) { Line(d, c, ex + k * x1, ey + k * y1, ex + k * x2, ey + k * y2); };
  E(7, 0, 0, 1.2f * H, 0), E(7, 1.2f * H, 0, 1.2f * H, H), E(7, 1.2f * H, H, 0, H), E(7, 0, H, 0, 0);
  float y = H;
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const CNailer& n = w.m_Nailer[i];
    y -= n.m_fSpaceV;
    if (n.m_fSpaceH <= 0.001f) continue;  // no spacing, no row to repeat
    const bool shifted = w.m_nBuZhi == 1 && i % 2 == 1;
    const int heads = static_cast<int>(H / n.m_fSpaceH) + 1 - (shifted ? 1 : 0);
    for (int j = 0; j < heads && j < 1000; ++j) Circle(d, 1, ex + k * (0.1f * H + j * n.m_fSpaceH + (shifted ? n.m_fSpaceH / 2 : 0)), ey + k * y, 1);
  }
  d.Write_Text(ex + k * 0.4f * H, ey - 12, 0, 1.2f * th, 0, "正立面图", "HZ", "TEXT", "7");
  // Section 1-1: the face, the back of the face layer, the nails with their bars and lengths.
  const float sx = 0.5f * W, sy = 0.7f * Ht - H * k, t = w.m_nMianCengHd / 1000.0f;
  auto S = [&](int c, float x1, float y1, float x2, float y2) { Line(d, c, sx + k * x1, sy + k * y1, sx + k * x2, sy + k * y2); };
  float px = 0, py = 0;
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    const CPoXian& p = w.m_PoXian[i];
    S(7, px, py, px + p.m_fDx, py + p.m_fDy);
    S(8, px + t, py, px + p.m_fDx + t, py + p.m_fDy);
    px += p.m_fDx, py += p.m_fDy;
  }
  S(7, px, H, px + 0.6f * H, H);
  S(7, -0.3f * H, 0, 0, 0);
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const CNailer& n = w.m_Nailer[i];
    S(1, n.m_fX, n.m_fY, n.Get_ex(n.m_fLength), n.Get_ey(n.m_fLength));
    char text[64];
    std::snprintf(text, sizeof text, "%sL%d", n.m_GangJin.GetString().GetString(), NailLabelLength(n.m_fLength));
    d.Write_Text(sx + k * n.m_fX + 2 * th, sy + k * n.m_fY + th, 0, th, -n.m_fAngle, text, "HZ", "TEXT", "7");
  }
  for (int i = 0; i < w.m_nMaoGanNum; ++i) {
    const CMaoGan& m = w.m_MaoGan[i];
    S(6, m.m_fX, m.m_fY, m.Get_ex(), m.Get_ey());
    char text[64];
    std::snprintf(text, sizeof text, "锚杆 L = %d", NailLabelLength(m.m_fLength));
    d.Write_Text(sx + k * (m.m_fX + m.Get_ex()) / 2, sy + k * (m.m_fY + m.Get_ey()) / 2 + th, 0, th, -m.m_fAngle, text, "HZ", "TEXT", "7");
  }
  char mesh[160];
  std::snprintf(mesh, sizeof mesh, "钢筋网: 水平方向%s 竖向%s", w.m_GuJinH.GetString().GetString(), w.m_GuJinV.GetString().GetString());
  d.Write_Text(sx - 30, sy + k * 0.9f * H, 0, th, 0, mesh, "HZ", "TEXT", "7");
  d.Write_Text(sx + 12 * th, sy - 12, 0, 1.2f * th, 0, "剖面图1-1", "HZ", "TEXT", "7");
}

int Draw_SGT(const CTDQData& w, const char* path) {
  DXF d;
  Prepare(d);
  Draw_SGT(d, w);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

}  // namespace nalc
