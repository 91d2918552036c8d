#include "nalc/gui/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxf_render.h"
#include "drawkit3d/gui/tablewnd.h"

namespace nalc {
namespace {

constexpr float kH = 9.0f;  // text height of the pictures' labels

void Start(CBase_SGT& d) {
  d.New_MemDxf();
  d.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d.Write_Tables();
  d.SetCurStyle("HZ");
  DxfDimStyle& st = d.m_DimStyle;
  st.fTextSize = kH;
  st.fArrowSize = 0.5f * kH;
  st.fArrowWidth = 0.2f * kH;
  st.fExtBeyond = 0.3f * kH;
  st.fExtOffset = 0.3f * kH;
  st.fTextGap = 0.2f * kH;
  st.fTextClear = 0.0f;
  d.m_fTextHeight = kH;
  d.m_fArrowLen = 0.6f * kH;
  d.m_fArrowWidth = 0.25f * kH;
}

// Wall face and pit bottom, and nails of the given lengths from the top down: a wide,
// low picture, legible at the height of a grid row.
void NailedFace(CBase_SGT& d, const float* lengths, int n) {
  d.SetCurColor("7");
  d.Draw_Line(0, 0, 0, 36, 3);
  d.Draw_Line(-14, 0, 0, 0, 3);
  d.SetCurColor("1");
  for (int i = 0; i < n; ++i) {
    const float y = 30 - 12.0f * static_cast<float>(i);
    d.Draw_Line(0, y, lengths[i], y - 0.08f * lengths[i], 3);
  }
}

void EqualLengths(CBase_SGT& d) {
  const float l[] = {120, 120, 120};
  NailedFace(d, l, 3);
}

void LongerBelow(CBase_SGT& d) {
  const float l[] = {60, 90, 120};
  NailedFace(d, l, 3);
}

// A surcharge on the ground behind the pit's edge, the pit to the left: its top runs
// from height left at x0 to height right at x1, with arrows pressing on the ground.
void Surcharge(CBase_SGT& d, float x0, float x1, float left, float right) {
  d.SetCurColor("7");
  d.Draw_Line(-20, -24, 0, -24, 2);
  d.Draw_Line(0, -24, 0, 0, 2);
  d.Draw_Line(0, 0, 120, 0, 2);
  d.SetCurColor("2");
  const float lift = 2;  // arrows end just above the ground line, which stays visible
  d.Draw_Line(x0, left + lift, x1, right + lift);
  if (left > 0) d.Draw_Line(x0, lift, x0, left + lift);
  if (right > 0) d.Draw_Line(x1, lift, x1, right + lift);
  const int n = std::max(2, static_cast<int>((x1 - x0) / 12));
  for (int i = 0; i <= n; ++i) {
    const float x = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(n);
    const float h = left + (right - left) * static_cast<float>(i) / static_cast<float>(n);
    if (h > 5) d.DrawLineArrow(x, h + lift, x, lift);
  }
}

void LoadOverTheGround(CBase_SGT& d) { Surcharge(d, 0, 120, 18, 18); }
void LoadOnAStrip(CBase_SGT& d) { Surcharge(d, 40, 84, 18, 18); }
void LoadFallingAway(CBase_SGT& d) { Surcharge(d, 0, 120, 26, 0); }
void LoadRisingAway(CBase_SGT& d) { Surcharge(d, 0, 120, 0, 26); }

// The pit over a confined aquifer: depth H, the tight layer of thickness h under the pit
// bottom and the head pressure P pushing up against it.
void ConfinedWater(CBase_SGT& d) {
  const float H = 60, h = 50, w = 90;
  d.SetCurColor("7");
  d.Draw_TuMianXian(-120, 0, -w / 2, 0, 6);
  d.Draw_TuMianXian(w / 2, 0, 120, 0, 6);
  d.Draw_Line(-w / 2, 0, -w / 2, -H);
  d.Draw_Line(w / 2, 0, w / 2, -H);
  d.Draw_Line(-w / 2, -H, w / 2, -H);
  d.Draw_Text(-22, -H + 4, kH, 0, "基坑底部");
  d.SetCurColor("8");
  d.Draw_Line(-120, -H - h, 120, -H - h);
  d.SetCurColor("7");
  d.Draw_Text(60, -H - h / 2, kH, 0, "不透水层");
  d.Draw_Text(60, -H - h - 16, kH, 0, "承压水层");
  d.SetCurColor("5");
  for (float x : {-30.0f, 0.0f, 30.0f}) d.DrawLineArrow(x, -H - h - 30, x, -H - h - 2);
  d.Draw_Text(36, -H - h - 28, kH, 0, "P");
  d.SetCurColor("7");
  d.Draw_Dim_Points(-w / 2 - 18, 0, -w / 2 - 18, -H, "H", 0, 1);
  d.Draw_Dim_Points(-w / 2 - 18, -H, -w / 2 - 18, -H - h, "h", 0, 1);
}

}  // namespace

void DrawExternalStabilityPicture(CBase_SGT& d) {
  Start(d);
  const float deg = 3.1415927f / 180.0f;
  const float H = 100, L = 110, Lq = 18, alfa = 8, beta = 10;
  const float slopeTop = Lq + 24;               // the crest of the nailed face
  const auto ground = [&](float x) { return H + (x - slopeTop) * std::tan(beta * deg); };
  const float backTopX = L + H * std::tan(alfa * deg);
  // Pit bottom, nailed face, ground behind the crest.
  d.SetCurColor("7");
  d.Draw_Line(-70, 0, 0, 0);
  d.Draw_Line(0, 0, slopeTop, H);
  d.Draw_Line(slopeTop, H, 230, ground(230));
  // The block: base from its toe, front up to the crest, back inclined by α.
  d.SetCurColor("3");
  d.Draw_Line(Lq, 0, L + Lq, 0, 2);
  d.Draw_Line(L + Lq, 0, backTopX + Lq, ground(backTopX + Lq), 2);
  d.Draw_Line(Lq, 0, slopeTop, H, 2);
  d.SetCurColor("1");
  for (int i = 0; i < 3; ++i) {
    const float y = 20.0f + 30.0f * float(i);
    const float x = slopeTop * y / H;
    d.Draw_Line(x, y, x + 90, y - 90 * std::tan(10 * deg));
  }
  d.SetCurColor("7");
  // Dimensions along the base.
  d.Draw_Dim_Points(Lq, -14, L + Lq, -14, "L", 0, 1);
  d.Draw_Dim_Points(0, -14, Lq, -14, "Lq", 0, 1);
  // α between the vertical and the back, β between the level and the ground.
  d.Draw_Line(L + Lq, 0, L + Lq, 30);
  d.Draw_Arc(L + Lq, 0, 24, 90 - alfa, 90);
  d.Draw_Text(L + Lq + 6, 14, kH, 0, "α");
  d.Draw_Line(slopeTop, H, slopeTop + 60, H);
  d.Draw_Arc(slopeTop, H, 50, 0, beta);
  d.Draw_Text(slopeTop + 52, H + 2, kH, 0, "β");
  // Ea on the back, δ off its normal.
  const float ey = 0.5f * H, ex = L + Lq + ey * std::tan(alfa * deg);
  const float normal = -alfa, dir = normal + 20;  // the push points from the ground into the back
  const float len = 50;
  d.SetCurColor("1");
  d.DrawLineArrow(ex + len * std::cos(dir * deg), ey + len * std::sin(dir * deg), ex, ey);
  d.SetCurColor("7");
  d.Draw_Text(ex + len * std::cos(dir * deg) + 3, ey + len * std::sin(dir * deg), kH, 0, "Ea");
  d.Draw_Line(ex, ey, ex + 40 * std::cos(normal * deg), ey + 40 * std::sin(normal * deg));
  d.Draw_Arc(ex, ey, 30, normal, dir);
  d.Draw_Text(ex + 32, ey + 2, kH, 0, "δ");
  // The surcharge behind the block.
  d.SetCurColor("2");
  const float q0 = 170, q1 = 225, qh = 18;
  d.Draw_Line(q0, ground(q0) + qh, q1, ground(q1) + qh);
  for (float x = q0; x <= q1 + 0.1f; x += 11) d.DrawLineArrow(x, ground(x) + qh, x, ground(x));
  d.SetCurColor("7");
  d.Draw_Text((q0 + q1) / 2 - 3, ground((q0 + q1) / 2) + qh + 4, kH, 0, "q");
}

QImage ExternalStabilityPicture(const QSize& size) {
  CBase_SGT d;
  DrawExternalStabilityPicture(d);
  return DxfToImage(d, size);
}

namespace {

struct Pictures {
  bool installed = false;
  std::function<CString(int)> previous;
  QString folder;
  std::map<int, QString> files;
};

Pictures& The() {
  static Pictures p;
  return p;
}

CString PictureFile(int id) {
  Pictures& p = The();
  if (auto it = p.files.find(id); it != p.files.end()) return CString(it->second.toUtf8().constData());
  void (*draw)(CBase_SGT&) = nullptr;
  QSize size(200, 56);
  if (id == kPicEqualLengths) draw = EqualLengths;
  if (id == kPicLongerBelow) draw = LongerBelow;
  if (id == kPicConfinedWater) draw = ConfinedWater, size = QSize(400, 260);
  void (*const loads[])(CBase_SGT&) = {LoadOverTheGround, LoadOnAStrip, LoadFallingAway, LoadRisingAway};
  for (int i = 0; i < 4; ++i)
    if (id == kLoadTypePictures[i]) draw = loads[i], size = QSize(96, 36);
  if (!draw) return CString();
  CBase_SGT d;
  Start(d);
  draw(d);
  if (p.folder.isEmpty()) {
    p.folder = QDir::temp().filePath(QString("nailer-pictures-%1").arg(QCoreApplication::applicationPid()));
    if (!QDir().mkpath(p.folder)) {
      p.folder.clear();
      return CString();
    }
  }
  const QString file = QDir(p.folder).filePath(QString("%1.png").arg(id));
  if (!DxfToImage(d, size).save(file, "PNG")) return CString();
  p.files[id] = file;
  return CString(file.toUtf8().constData());
}

}  // namespace

void InstallNailerPictures() {
  Pictures& p = The();
  if (p.installed) return;
  p.installed = true;
  p.previous = GetTableBitmapLookup();
  SetTableBitmapLookup([](int id) {
    CString file = PictureFile(id);
    if (file.IsEmpty() && The().previous) file = The().previous(id);
    return file;
  });
}

}  // namespace nalc
