#include "nalc/drawings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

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

int Draw_JianTu(const CTDQData& w, const char* path) {
  DXF d;
  Prepare(d);
  DrawWall(d, w, 0, 0, 0);
  char t[64];
  std::snprintf(t, sizeof t, "H=%.2fm", w.m_fDigDepth);
  d.Write_Text(-1000.0f, 1000.0f * w.GetNailerQiangDepth() + 300.0f, 0, 250.0f, 0, t, "HZ", "TEXT", "7");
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
