// Sketches of the channel item: the sections of each form, the rows of the
// economic design and the water-surface profile. A section is drawn with its
// reference size 1000 drawing units long whatever the channel's size, so the
// labels, marks and dimensions keep one size in drawing units on every sketch.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "canalaides/drawhelpers.h"
#include "channel/OpenChannel.h"
#include "codebook/pen.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kLabel = 20;       // slope texts, profile texts, dimension texts
constexpr float kArcLabel = 30;    // radius texts of the round forms
float Deg(float rad) { return rad * 180.0f / kPi; }

struct Pt {
  float x = 0, y = 0;
};
Pt Mid(Pt a, Pt b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// A section's points are metres; the sheet multiplies them by the drawing
// factor of the section.
class Sheet {
 public:
  Sheet(CBase_SGT* c, float f) : m_c(c), m_f(f) {}
  void Line(Pt a, Pt b) { m_c->Draw_Line(m_f * a.x, m_f * a.y, m_f * b.x, m_f * b.y); }
  void Path(std::initializer_list<Pt> pts) {
    const Pt* p = pts.begin();
    for (size_t k = 1; k < pts.size(); ++k) Line(p[k - 1], p[k]);
  }
  void Arc(Pt c, float r, float a1, float a2) { m_c->Draw_Arc(m_f * c.x, m_f * c.y, m_f * r, a1, a2); }
  void Text(Pt p, float h, float angle, const char* t) { m_c->Draw_Text(m_f * p.x, m_f * p.y, h, angle, t); }
  void Value(Pt p, float h, float angle, const char* fmt, float v) {
    char t[48];
    std::snprintf(t, sizeof t, fmt, v);
    Text(p, h, angle, t);
  }
  // A dimension a -> b with the measured value; the text right of a -> b
  // (below a line to the right, right of a line upwards) unless left.
  void Dim(Pt a, Pt b, float value, bool left = false) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", value);
    m_c->Draw_Dim_Points(m_f * a.x, m_f * a.y, m_f * b.x, m_f * b.y, t, left ? 1 : 0, 1);
  }
  void Mark(Pt p, float s) { COpenChannelData::DrawWaterLevelMark(m_c, m_f * p.x, m_f * p.y, s); }
  float f() const { return m_f; }

 private:
  CBase_SGT* m_c;
  float m_f;
};

// The dimension sizes of the sketches, in drawing units: with every section
// 1000 units across they match the labels' height.
void LabelStyle(CBase_SGT* c, float scale) {
  c->SetCurColor("4");
  c->SetBiLiChi(scale);
  DxfDimStyle& d = c->m_DimStyle;
  d.fTextSize = kLabel;
  d.fArrowSize = 12;
  d.fArrowWidth = 4;
  d.fExtBeyond = 8;
  d.fExtOffset = 8;
  d.fTextGap = 5;
  d.fTextClear = 2;
  d.nMode = 0;
}

float SlopeAngle(float m) { return Deg(std::asin(1.0f / std::sqrt(m * m + 1.0f))); }

}  // namespace

int COpenChannelData::DrawWaterLevelMark(CBase_SGT* c, float x, float y, float s) {
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("3");
  const float xs[4] = {x, x - s, x + s, x}, ys[4] = {y, y + s, y + s, y};
  c->Draw_Lines(4, xs, ys);
  c->Draw_Line(x - 3 * s, y, x + 3 * s, y, 1.0f);
  c->Draw_Line(x - s, y - 0.5f * s, x + s, y - 0.5f * s, 1.0f);
  c->Draw_Line(x - 0.5f * s, y - s, x + 0.5f * s, y - s, 1.0f);
  c->Pop_ENV();
  return 1;
}

float COpenChannelData::DrawingFactor(float reference, float size) const {
  m_fDrawFactor = reference > 1e-6f ? size / reference : 1.0f;
  return m_fDrawFactor;
}

bool COpenChannelData::SketchShowsWater() const { return m_nWaterKind == 1 || m_nFlowKind == 0; }

int COpenChannelData::DrawTrapezoidSection(CBase_SGT* c, float x, float y, float b, float H, float h0, float m1,
                                           float m2, float fb) const {
  if (!c) return 1;
  const float f = DrawingFactor(b + (m1 + m2) * H, m_fDrawWidth);
  Sheet s(c, f);
  c->Push_ENV();
  const float x0 = x / f;
  const Pt P0{x0, y}, P1{x0 + 2, y}, P2{P1.x + m1 * fb, P1.y - fb}, P3{P2.x + m1 * H, P2.y - H}, P4{P3.x + b, P3.y},
      P5{P4.x + m2 * H, P4.y + H}, P6{P5.x + m2 * fb, P5.y + fb}, P7{P6.x + 2, P6.y};
  s.Path({P0, P1, P2, P3, P4, P5, P6, P7});
  const bool water = SketchShowsWater();
  const Pt w1{P3.x - m1 * h0, P3.y + h0}, w2{P4.x + m2 * h0, P4.y + h0};
  if (water) {
    c->SetCurColor("3");
    s.Line(w1, w2);
  }
  LabelStyle(c, 10);
  s.Value(Mid(P1, P3), kLabel, 360.0f - SlopeAngle(m1), "m1=%.3f", m1);
  s.Value(Mid(P4, P5), kLabel, SlopeAngle(m2), "m2=%.3f", m2);
  s.Dim({P5.x, P4.y}, P5, H);
  if (water) {
    const float xm = (w1.x + w2.x) / 2;
    s.Dim({xm, P3.y}, {xm, w1.y}, h0);
  }
  s.Dim(P3, P4, b);
  if (water) s.Mark({(P2.x + P5.x) / 2, w1.y}, 20);
  s.Dim({P7.x, P5.y}, P7, fb);
  c->Pop_ENV();
  return 1;
}

int COpenChannelData::DrawCompoundSection(CBase_SGT* c, float x, float y, float b, float H, float h0, float h1,
                                          float h2, float b1, float b2, float m1, float m2, float m3, float m4,
                                          float fb) const {
  if (!c) return 1;
  ChannelDims d;
  d.b = b, d.y = h0, d.H = H, d.b1 = b1, d.b2 = b2, d.h1 = h1, d.h2 = h2, d.m1 = m1, d.m2 = m2, d.m3 = m3, d.m4 = m4;
  const float f = DrawingFactor(WettedPerimeter(0, d), m_fDrawWidth);
  Sheet s(c, f);
  c->Push_ENV();
  const float x0 = x / f, e1 = H - h1, e2 = H - h2;
  const Pt P0{x0, y}, P1{x0 + 2, y}, P2{P1.x + m3 * fb, y - fb}, P3{P2.x + m3 * h1, P2.y - h1}, P4{P3.x + b1, P3.y},
      P5{P4.x + m1 * e1, P4.y - e1}, P6{P5.x + b, P5.y}, P7{P6.x + m2 * e2, P6.y + e2}, P8{P7.x + b2, P7.y},
      P9{P8.x + m4 * h2, P8.y + h2}, P10{P9.x + m4 * fb, P9.y + fb}, P11{P10.x + 2, P10.y};
  s.Path({P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11});
  const bool water = SketchShowsWater();
  const float z = P5.y + h0;
  // The water meets the lower slopes, or the upper ones once it is over a berm.
  const Pt w1{h0 <= e1 ? P5.x - m1 * h0 : P3.x - m3 * (h0 - e1), z};
  const Pt w2{h0 <= e2 ? P6.x + m2 * h0 : P8.x + m4 * (h0 - e2), z};
  if (water) {
    c->SetCurColor("3");
    s.Line(w1, w2);
  }
  LabelStyle(c, 10);
  s.Value(Mid(P1, P3), kLabel, 360.0f - SlopeAngle(m3), "%.3f", m3);
  s.Value(Mid(P4, P5), kLabel, 360.0f - SlopeAngle(m1), "%.3f", m1);
  s.Value(Mid(P6, P7), kLabel, SlopeAngle(m2), "%.3f", m2);
  s.Value(Mid(P8, P10), kLabel, SlopeAngle(m4), "%.3f", m4);
  if (water && h1 > 0.001f) s.Dim({P2.x - 2, P3.y}, {P2.x - 2, P2.y}, h1, true);
  if (b1 > 0.001f) s.Dim(P3, P4, b1);
  if (b2 > 0.001f) s.Dim(P7, P8, b2);
  const float xm = (P5.x + P6.x) / 2;
  if (water) s.Dim({xm, P5.y}, {xm, z}, h0);
  s.Dim(P5, P6, b);
  if (water && h2 > 0.001f) s.Dim({P9.x + 1, P8.y}, {P9.x + 1, P9.y}, h2);
  if (water) s.Mark({xm - 2, z}, 20);
  s.Dim({P9.x + 6, P5.y}, {P9.x + 6, P9.y}, H);
  s.Dim({P9.x + 6, P9.y}, {P9.x + 6, P10.y}, fb);
  c->Pop_ENV();
  return 1;
}

int COpenChannelData::DrawCircleSection(CBase_SGT* c, float x, float y, float D, float h0) const {
  if (!c) return 1;
  // A diameter being sought may come out below the depth it carries.
  if (m_nTarget == 2 && h0 > D) D = h0;
  const float f = DrawingFactor(D, m_fDrawWidth);
  Sheet s(c, f);
  c->Push_ENV();
  const float r = D / 2;
  // The origin is in drawing units and the half diameter is added to it as it
  // stands, so the centre lies D/2 units off the origin, not D/2 metres.
  const Pt C{(x + r) / f, (y - r) / f};
  c->Draw_Circle(f * C.x, f * C.y, f * r);
  const bool water = SketchShowsWater();
  const float depth = std::clamp(h0, 0.0f, D), z = C.y - r + depth;
  const float half = std::sqrt(std::max(0.0f, depth * (D - depth)));
  const Pt w1{C.x - half, z}, w2{C.x + half, z};
  if (water) {
    c->SetCurColor("3");
    s.Line(w1, w2);
    s.Mark({w1.x + (w2.x - w1.x) / 4, z}, 30);
  }
  LabelStyle(c, 20);
  if (water) s.Dim({C.x + r, C.y - r}, {C.x + r, z}, h0);
  const float a1 = water ? Deg(std::atan2(z - C.y, w1.x - C.x)) : 90.0f;
  const float a2 = water ? Deg(std::atan2(z - C.y, w2.x - C.x)) : 90.0f;
  DrawRadiusArrow(c, C.x, C.y, r, a1, kArcLabel, f);
  DrawRadiusArrow(c, C.x, C.y, r, a2, kArcLabel, f);
  c->Pop_ENV();
  return 1;
}

int COpenChannelData::DrawParabolaSection(CBase_SGT* c, float x, float y, float B, float H, float h0,
                                          float fb) const {
  if (!c) return 1;
  const float f = B >= H ? DrawingFactor(B, m_fDrawWidth) : DrawingFactor(H, m_fDrawHeight);
  Sheet s(c, f);
  c->Push_ENV();
  const Pt V{x / f + B / 2, y};
  const float k = H > 1e-6f ? 4 * H / (B * B) : 0;
  for (int side : {-1, 1}) {
    std::vector<float> xs, ys;
    for (int i = 0; i <= 100; ++i) {
      const float u = B / 2 * static_cast<float>(i) / 100;
      xs.push_back(f * (V.x + side * u));
      ys.push_back(f * (V.y + k * u * u));
    }
    c->Draw_Lines(static_cast<int>(xs.size()), xs.data(), ys.data());
    const Pt top{V.x + side * B / 2, V.y + H}, ground{top.x, top.y + fb};
    s.Path({top, ground, {ground.x + side * 1.0f, ground.y}});
  }
  const bool water = SketchShowsWater();
  const float half = H > 1e-6f ? std::sqrt(B * B * h0 / (4 * H)) : 0;
  if (water) {
    c->SetCurColor("3");
    s.Line({V.x - half, V.y + h0}, {V.x + half, V.y + h0});
    s.Mark({V.x, V.y + h0}, 30);
  }
  LabelStyle(c, 20);
  c->SetCurColor("3");
  s.Dim({V.x - B / 2, V.y + H}, {V.x + B / 2, V.y + H}, B, true);
  s.Dim({V.x + B / 2, V.y}, {V.x + B / 2, V.y + H}, H);
  s.Dim({V.x + B / 2, V.y + H}, {V.x + B / 2, V.y + H + fb}, fb);
  if (water) s.Dim(V, {V.x, V.y + h0}, h0);
  c->Pop_ENV();
  return 1;
}

int COpenChannelData::DrawArcToeSection(CBase_SGT* c, float x, float y, float b, float b1, float H, float h0, float m,
                                        float fb) const {
  if (!c) return 1;
  const float f = DrawingFactor(b + 2 * m * H, m_fDrawWidth);
  Sheet s(c, f);
  c->Push_ENV();
  const float R = ArcToeRadius(b, b1, m), th = std::atan(1 / m), e = R - R * std::cos(th), run = R * std::sin(th);
  const float x0 = x / f, yb = y - fb - H;
  const Pt P0{x0, y}, P1{x0 + 2, y}, P2{P1.x + m * fb, y - fb}, P3{P2.x + m * (H - e), yb + e}, P4{P3.x + run, yb},
      P5{P4.x + b1, yb}, P6{P5.x + run, yb + e}, P7{P6.x + m * (H - e), y - fb}, P8{P7.x + m * fb, y},
      P9{P8.x + 2, y};
  const Pt CL{P4.x, yb + R}, CR{P5.x, yb + R};
  s.Path({P0, P1, P2, P3});
  s.Arc(CL, R, 270.0f - Deg(th), 270.0f);
  s.Line(P4, P5);
  s.Arc(CR, R, 270.0f, 270.0f + Deg(th));
  s.Path({P6, P7, P8, P9});
  const bool water = SketchShowsWater();
  const float z = yb + h0;
  Pt w1, w2;
  if (h0 > e) {
    w1 = {P3.x - m * (h0 - e), z}, w2 = {P6.x + m * (h0 - e), z};
  } else {
    const float u = std::sqrt(std::max(0.0f, R * R - (R - h0) * (R - h0)));
    w1 = {P4.x - u, z}, w2 = {P5.x + u, z};
  }
  if (water) {
    c->SetCurColor("3");
    s.Line(w1, w2);
    s.Mark(Mid(w1, w2), 30);
  }
  LabelStyle(c, 20);
  s.Dim(P4, P5, b1);
  // b is dimensioned where the slope lines meet the bed, half of b either side
  // of the middle: the arcs' radius was found from that width, so the ends lie
  // R·tan(θ/2) beyond the flat bottom and the dimension is as long as its text.
  const float xc = (P4.x + P5.x) / 2;
  s.Dim({xc - b / 2, yb - 4}, {xc + b / 2, yb - 4}, b);
  s.Dim({P7.x, yb}, P7, H);
  s.Dim({P9.x, P7.y}, P9, fb);
  if (water) s.Dim({xc, yb}, {xc, z}, h0);
  DrawRadiusArrow(c, CL.x, CL.y, R, 270.0f - Deg(th), kArcLabel, f);
  DrawRadiusArrow(c, CL.x, CL.y, R, 270.0f, kArcLabel, f);
  DrawRadiusArrow(c, CR.x, CR.y, R, 270.0f, kArcLabel, f);
  DrawRadiusArrow(c, CR.x, CR.y, R, 270.0f + Deg(th), kArcLabel, f);
  c->Pop_ENV();
  return 1;
}

int COpenChannelData::DrawArcBottomSection(CBase_SGT* c, float x, float y, float B, float H, float h0, float m,
                                           float fb) const {
  if (!c) return 1;
  const float f = DrawingFactor(B, m_fDrawWidth);
  Sheet s(c, f);
  c->Push_ENV();
  const float r = ArcBottomRadius(B, H, m), th = std::asin(1.0f / std::sqrt(m * m + 1.0f));
  const float e = r * (1 - std::cos(th)), run = r * std::sin(th);
  const float x0 = x / f, yb = y - fb - H;
  const Pt P0{x0, y}, P1{x0 + 1, y}, P2{P1.x, y - fb};
  const float xc = P2.x + B / 2;
  const Pt C{xc, yb + r}, T1{xc - run, yb + e}, T2{xc + run, yb + e}, P3{xc + B / 2, y - fb}, P4{P3.x, y},
      P5{P4.x + 1, y};
  s.Path({P0, P1, P2, T1});
  s.Arc(C, r, 270.0f - Deg(th), 270.0f + Deg(th));
  s.Path({T2, P3, P4, P5});
  const bool water = SketchShowsWater();
  const float z = yb + h0;
  Pt w1, w2;
  if (h0 > 2 * r * std::sin(th / 2) * std::sin(th / 2)) {
    w1 = {T1.x - m * (h0 - e), z}, w2 = {T2.x + m * (h0 - e), z};
  } else {
    const float u = std::sqrt(std::max(0.0f, r * r - (r - h0) * (r - h0)));
    w1 = {xc - u, z}, w2 = {xc + u, z};
  }
  if (water) {
    c->SetCurColor("3");
    s.Line(w1, w2);
    s.Mark({xc - 1, z}, 30);
  }
  LabelStyle(c, 20);
  s.Dim(P2, P3, B, true);
  s.Dim({P3.x + 2, P3.y}, {P3.x + 2, P4.y}, fb);
  s.Dim({P3.x + 2, yb}, {P3.x + 2, P3.y}, H);
  if (water) s.Dim({xc, yb}, {xc, z}, h0);
  DrawRadiusArrow(c, C.x, C.y, r, 270.0f - Deg(th), kArcLabel, f);
  DrawRadiusArrow(c, C.x, C.y, r, 270.0f + Deg(th), kArcLabel, f);
  s.Value(Mid(P2, T1), kArcLabel, 360.0f - Deg(th), "%.3f", m);
  c->Pop_ENV();
  return 1;
}

int COpenChannelData::DrawRadiusArrow(CBase_SGT* c, float cx, float cy, float R, float angle, float height,
                                      float factor) const {
  if (!c) return 0;
  const float a = angle * kPi / 180.0f;
  const float ex = cx + R * std::cos(a), ey = cy + R * std::sin(a);
  c->DrawLineArrow(factor * cx, factor * cy, factor * ex, factor * ey);
  char text[32];
  std::snprintf(text, sizeof text, "R=%.3f", R);
  c->Draw_Text(factor * (cx + ex) / 2, factor * (cy + ey) / 2, height, angle, text);
  return 0;
}

int COpenChannelData::DrawKindSection(CBase_SGT* c, int kind, float x, float y, const ChannelDims& d, float h0,
                                      float fb) const {
  switch (kind) {
    case 0: return DrawCompoundSection(c, x, y, d.b, d.H, h0, d.h1, d.h2, d.b1, d.b2, d.m1, d.m2, d.m3, d.m4, fb);
    case 1: return DrawCircleSection(c, x, y, d.b, h0);
    case 2: return DrawParabolaSection(c, x, y, d.b, d.H, h0, fb);
    case 3: return DrawArcToeSection(c, x, y, d.b, d.b1, d.H, h0, d.m1, fb);
    case 4: return DrawArcBottomSection(c, x, y, d.b, d.H, h0, d.m1, fb);
    default: return DrawTrapezoidSection(c, x, y, d.b, d.H, h0, d.m1, d.m2, fb);
  }
}

int COpenChannelData::DrawSectionSketch(CBase_SGT* c) const {
  if (!c) return -1;
  if (m_nWaterKind == 1) {
    DrawTrapezoidSection(c, 0, 0, m_fB, m_fH, m_fH0, m_fM1, m_fM1, m_fFreeboard);
    return 0;
  }
  if (m_nFlowKind == 1 && m_nProfileKind == 1) {
    DrawKindSection(c, m_nStartKind, 0, 0, MainDims(0), m_fH0, m_fFreeboard);
    const CFRect box = c->GetFRect();
    const float w = box.Width(), h = box.Height();
    c->Draw_Text(0.4f * w, -h, h / 10, 0, "起始断面");
    DrawKindSection(c, m_nEndKind, 1.1f * w, 0, EndDims(0), m_fH0, m_fEndFreeboard);
    c->Draw_Text(1.4f * w, -h, h / 10, 0, "末端断面");
    return 0;
  }
  if (m_nFlowKind == 0 && m_nTarget == 5) {
    DrawTrapezoidSection(c, 0, 0, m_fB, m_fH, m_fH0, m_fM1, m_fM1, m_fFreeboard);
    return 0;
  }
  DrawKindSection(c, m_nSectionKind, 0, 0, MainDims(0), m_fH0, m_fFreeboard);
  return 0;
}

int COpenChannelData::DrawResultTrapezoids(CBase_SGT* c) const {
  if (!c) return -1;
  if (m_nWaterKind == 1) {
    DrawTrapezoidSection(c, 0, 0, m_fB, m_fH, m_fH, m_fM1, m_fM1, m_fFreeboard);
    return 1;
  }
  // Two rows of two and one of one.
  float w = 0, h = 0;
  for (int k = 0; k < 5; ++k) {
    const float x = k % 2 == 1 ? 1.1f * w : 0;
    const float y = k < 2 ? 0 : (k < 4 ? -1.5f : -3.0f) * h / m_fDrawFactor;
    const float b = m_fEcoWidth[k], H = m_fEcoDepth[k];
    DrawTrapezoidSection(c, x, y, b, H, H, m_fM1, m_fM1, m_fFreeboard);
    if (k == 0) {
      const CFRect box = c->GetFRect();
      w = box.Width();
      h = box.Height();
    }
  }
  return 1;
}

// The profile result: the section sketch and, three sketch heights below it,
// the bed, the computed water surface and (prismatic) the dashed critical and
// uniform-flow lines with their labels. Plot coordinates are metres scaled by
// sx along the channel and sy upwards, so the plot is as wide as the sketch.
int COpenChannelData::DrawProfileResult(CBase_SGT* c) const {
  if (!c) return -1;
  DrawSectionSketch(c);
  const CFRect box = c->GetFRect();
  const float W = std::max(box.Width(), 1.0f), Hc = std::max(box.Height(), 1.0f);
  const float L = m_fLength, i = m_fSlope;
  const float sx = W / (std::fabs(L) > 1e-6f ? L : 1.0f);
  // A reach given backwards takes its fall off the control depth here. Once
  // that leaves the plot more than the three sketch heights it is put below,
  // the plot would climb into the sketch, turn upside down or have no height:
  // it is then as tall as the same reach given forwards.
  float span = std::fabs(i) * L + m_fStartDepth;
  const float forwards = std::fabs(i) * std::fabs(L) + m_fStartDepth;
  if (3 * span < forwards) span = forwards;
  const float sy = Hc / std::max(span, 1e-3f);
  c->Push_ENV();
  if (m_nProfileKind == 0) DrawPrismaticProfile(c, 0, -3 * Hc / sy, sx, sy);
  else DrawNonPrismaticProfile(c, 0, -3 * Hc / sy, sx, sy);
  c->Pop_ENV();
  return 1;
}

namespace {

struct Plot {
  CBase_SGT* c;
  float sx, sy;
  void Line(float x1, float y1, float x2, float y2) const { c->Draw_Line(sx * x1, sy * y1, sx * x2, sy * y2, 1.0f); }
  void Text(float x, float y, float angle, const char* t) const { c->Draw_Text(sx * x, sy * y, kLabel, angle, t); }
};

}  // namespace

int COpenChannelData::DrawPrismaticProfile(CBase_SGT* c, float x0, float y0, float sx, float sy) const {
  return DrawProfilePlot(c, x0, y0, sx, sy, true);
}

int COpenChannelData::DrawNonPrismaticProfile(CBase_SGT* c, float x0, float y0, float sx, float sy) const {
  return DrawProfilePlot(c, x0, y0, sx, sy, false);
}

int COpenChannelData::DrawProfilePlot(CBase_SGT* c, float x0, float y0, float sx, float sy, bool prismatic) const {
  if (!c) return 1;
  // Sections 0 .. n, and the label reads sections j and j + 1.
  const int n = std::clamp(m_nProfileCount, 0, static_cast<int>(m_fProfileDepth.size()) - 2);
  const Plot p{c, sx, sy};
  const float L = m_fLength, i = m_fSlope;
  c->Push_ENV();
  p.Line(x0, y0 + L * i, x0 + L, y0);
  c->SetCurColor("3");
  // Walk from the control section; with the control upstream (or, for the
  // non-prismatic march, a positive length) it starts at the left end.
  const bool fromLeft = prismatic ? m_nControlSide == 1 : L > 0;
  float x = fromLeft ? x0 : x0 + L, b = fromLeft ? y0 + L * i : y0;
  for (int k = 1; k <= n; ++k) {
    const float ds = prismatic ? m_fProfileDist[static_cast<size_t>(k - 1)] : m_fSegStep;
    const float nx = fromLeft ? x + ds : x - ds, nb = fromLeft ? b - ds * i : b + ds * i;
    p.Line(x, b + m_fProfileDepth[static_cast<size_t>(k - 1)], nx, nb + m_fProfileDepth[static_cast<size_t>(k)]);
    x = nx;
    b = nb;
  }
  if (prismatic) {
    c->SetCurColor("2");
    c->SetCurLType("DASHED");
    p.Line(x0, y0 + L * i + m_fCritDepth, x0 + L, y0 + m_fCritDepth);
    if (i > 0) p.Line(x0, y0 + L * i + m_fNormalDepth, x0 + L, y0 + m_fNormalDepth);
  }
  c->SetCurColor("4");
  c->SetCurLType("CONTINUOUS");
  const float xm = (x0 + (x0 + L)) / 2, ym = ((y0 + L * i) + y0) / 2;
  const float a = Deg(std::atan(sy * std::fabs(L * i) / (sx * std::fabs(L))));
  char t[64];
  std::snprintf(t, sizeof t, "i=%g", i);
  p.Text(xm, ym, 360.0f - a, t);
  const size_t j = static_cast<size_t>(n / 2);
  const float mid = (m_fProfileDepth[j] + m_fProfileDepth[j + 1]) / 2;
  if (prismatic) {
    p.Text(xm, ym + m_fCritDepth, 360.0f - a, "临 界 水 深 线 ");
    if (i > 0) p.Text(xm, ym + m_fNormalDepth, 360.0f - a, "均 匀 流 水 面 线");
    p.Text(xm - 4.5f, ym + mid, 0, "实 际 水 面 线 ");
  } else {
    p.Text(xm, ym + mid, 0, "实 际 水 面 线 ");
  }
  c->Pop_ENV();
  return 1;
}

bool COpenChannelData::IsSlopeBySlope() const {
  return m_nWaterKind == 0 && m_nFlowKind == 0 && m_nTarget == 0 && m_nSectionKind == 0;
}

int COpenChannelData::DrawResult(CPenSGT* pen) {
  if (!pen) return -1;
  if (IsSlopeBySlope()) {
    m_pSection->m_fDepth = m_fH0;
    m_pSection->m_fDrawScale = m_fDrawScale;
    return m_pSection->DrawSection(pen, 0, 0) == 1 ? 1 : 0;
  }
  if (m_nWaterKind == 1 || (m_nFlowKind == 0 && m_nTarget == 5)) return DrawResultTrapezoids(pen);
  if (m_nFlowKind == 1) return DrawProfileResult(pen);
  return DrawSectionSketch(pen) == 0 ? 1 : 0;
}

int COpenChannelData::WriteResultDrawing() {
  if (G_strWorkPath.IsEmpty() || GetDxfFileName(0).IsEmpty()) return 0;
  CPenSGT pen;
  pen.New_MemDxf();
  pen.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  pen.Add_Default_LineType();
  pen.Write_Tables();
  pen.SetCurStyle("HZ");
  if (DrawResult(&pen) != 1) return 0;
  pen.Close();
  return pen.Write_MemDxf_To_File(G_strWorkPath + GetDxfFileName(0)) == 1 ? 1 : 0;
}

// The slope-by-slope section as its pieces give it: each piece with its
// length or height, the sloped ones with their slope, every wetted one with
// its roughness, and a water-level mark over each stretch of bottom.
int CCompoundSection::DrawSection(CPenSGT* pen, float x0, float y0) {
  if (!pen || !m_bDraw) return 0;
  pen->Push_ENV();
  BuildOutline();
  pen->SetCurBiLi(m_fDrawScale, false);
  pen->MoveTo(x0, y0);
  const float t = pen->GetCurZiGao(0);
  const float firstX = m_arX.front() + x0, lastX = m_arX.back() + x0;
  char text[48];
  for (int q = 0; q + 1 < m_nPointCount; ++q) {
    const size_t k = static_cast<size_t>(q);
    const float x1 = m_arX[k] + x0, y1 = m_arY[k] + y0, x2 = m_arX[k + 1] + x0, y2 = m_arY[k + 1] + y0;
    pen->Draw_Line(6, x1, y1, x2, y2, false);
    const float angle = std::fabs(x2 - x1) < 1e-6f ? 90.0f : Deg(std::atan((y2 - y1) / (x2 - x1)));
    const float mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    if (q % 2 == 1) {
      std::snprintf(text, sizeof text, "%.3fm", std::fabs(x2 - x1));
      const float yd = m_fBottomY + y0 - 2 * t;
      pen->Draw_AlignedDim(x1, yd, std::fabs(x2 - x1), 0, "TC", text);
    } else {
      const float len = std::fabs(y2 - y1);
      std::snprintf(text, sizeof text, "%.3fm", len);
      if (y1 > y2) pen->Draw_AlignedDim(firstX - 2 * t, y1, len, -90, "TC", text);
      else pen->Draw_AlignedDim(lastX + 2 * t, y1, len, 90, "BC", text);
      const size_t s = k / 2;
      std::snprintf(text, sizeof text, "m%d=%.2f", q + 1, s < m_arSlope.size() ? std::fabs(m_arSlope[s]) : 0.0f);
      pen->Draw_Text(0, mx, my - t / 2, angle, text, "TC");
    }
    if (k < m_arRoughness.size()) {
      std::snprintf(text, sizeof text, "n%d=%.4f", q + 1, m_arRoughness[k]);
      pen->Draw_Text(0, mx, my + t / 2, angle, text, "BC");
    }
  }
  const float level = m_fBottomY + m_fDepth + y0;
  for (int j = 0; j + 1 < m_nBottomCount; j += 2) {
    const float a = m_arX[static_cast<size_t>(m_arBottomPoints[static_cast<size_t>(j)])];
    const float b = m_arX[static_cast<size_t>(m_arBottomPoints[static_cast<size_t>(j + 1)])];
    Draw_ShuiWei(pen, (a + b) / 2 + x0, level, t);
  }
  pen->Pop_ENV();
  return 1;
}
