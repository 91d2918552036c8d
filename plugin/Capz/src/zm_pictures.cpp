// Drawing units are mm; the pile is 1 m wide, its head at 8 m, the ground in
// front at 3 m, so that all model pictures share one scale and compare at a glance.
#include "capz/ZmPictures.h"

#include <initializer_list>
#include <vector>

namespace zm_pictures {

namespace {

constexpr float kText = 350, kFace = 0, kBack = 1000, kHead = 8000, kGround = 3000, kFoot = 0;
constexpr int kPileColor = 7, kSoilColor = 3, kSpringColor = 3, kLoadColor = 1, kPressureColor = 5;

void Polyline(CBase_SGT& c, std::initializer_list<float> xy, int closed = 0) {
  std::vector<float> xs, ys;
  for (auto it = xy.begin(); it != xy.end() && it + 1 != xy.end(); it += 2) xs.push_back(*it), ys.push_back(*(it + 1));
  c.Draw_Pline(int(xs.size()), xs.data(), ys.data(), 0, closed);
}

// The pile with the surcharge q0 on its head and the cover soil in front.
void Pile(CBase_SGT& c) {
  c.SetCurColor(kPileColor);
  Polyline(c, {kFace, kFoot, kBack, kFoot, kBack, kHead, kFace, kHead}, 1);
  c.SetCurColor(kLoadColor);
  for (float x : {kFace + 150, (kFace + kBack) / 2, kBack - 150}) c.DrawLineArrow(x, kHead + 800, x, kHead);
  c.Draw_Line(kFace + 150, kHead + 800, kBack - 150, kHead + 800);
  c.Draw_Text(kBack + 100, kHead + 700, kText, 0, "q0");
  c.SetCurColor(kSoilColor);
  c.Draw_TuMianXian(kFace - 3000, kGround, kFace, kGround, 250, 1);
  c.Draw_Text(kFace - 2900, kGround + 150, kText, 0, "覆土");
}

// The name of the picture under the pile's foot.
void Caption(CBase_SGT& c, const char* name) {
  c.SetCurColor(kPileColor);
  c.Draw_Text(kFace - 1500, kFoot - 700, kText, 0, name);
}

// The cover soil as a row of springs fixed in the ground, pressing on the face.
void Springs(CBase_SGT& c) {
  c.SetCurColor(kSpringColor);
  for (float y = 500; y < kGround; y += 800) {
    const float x0 = kFace - 1800;
    std::vector<float> xs{x0, x0 + 400}, ys{y, y};
    for (int k = 0; k < 6; ++k) xs.push_back(x0 + 500 + k * 150), ys.push_back(y + (k % 2 ? -150 : 150));
    xs.push_back(x0 + 1400), ys.push_back(y);
    xs.push_back(kFace), ys.push_back(y);
    c.Draw_Pline(int(xs.size()), xs.data(), ys.data(), 0, 0);
    c.Draw_Line(x0, y - 250, x0, y + 250);
  }
}

// The cover soil as a load growing with depth, pushing on the face.
void CoverLoad(CBase_SGT& c) {
  c.SetCurColor(kLoadColor);
  Polyline(c, {kFace, kGround, kFace - 1600, kFoot, kFace, kFoot});
  for (float y = kGround - 600; y > kFoot; y -= 700) {
    const float q = 1600 * (kGround - y) / (kGround - kFoot);
    c.DrawLineArrow(kFace - q, y, kFace, y);
  }
}

// Behind the pile above the ground line: none, growing with depth, or even.
void Pressure(CBase_SGT& c, int kind) {
  c.SetCurColor(kPressureColor);
  static const char* const kNames[] = {"零分布", "一般分布", "矩形分布"};
  c.Draw_Text(kBack + 300, kHead + 300, kText, 0, kNames[kind]);
  if (kind == 0) {
    c.Draw_Line(kBack, kHead, kBack, kGround);
    return;
  }
  const float top = kind == 1 ? 0.0f : 1200.0f, bottom = 1200;
  Polyline(c, {kBack, kHead, kBack + top, kHead, kBack + bottom, kGround, kBack, kGround});
  for (float y = kHead - 800; y > kGround; y -= 900) {
    const float q = top + (bottom - top) * (kHead - y) / (kHead - kGround);
    if (q > 150) c.DrawLineArrow(kBack + q, y, kBack, y);
  }
}

// The block seen from the front with the anchor through its middle, and its
// section with the bearing depth.
void AnchorBlock(CBase_SGT& c) {
  c.SetCurColor(kPileColor);
  Polyline(c, {0, 0, 3000, 0, 3000, 3000, 0, 3000}, 1);
  c.Draw_Circle(1500, 1500, 200);
  c.Draw_Dim_Points(0, 0, 3000, 0, "a", 0, 1);
  c.Draw_Dim_Points(3000, 0, 3000, 3000, "b", 0, 1);
  Polyline(c, {5000, 0, 6500, 0, 6500, 3000, 5000, 3000}, 1);
  c.SetCurColor(kLoadColor);
  c.DrawLineArrow(8500, 1500, 6500, 1500);
  c.Draw_Line(5000, 1500, 4200, 1500);
  c.SetCurColor(kPileColor);
  c.Draw_Dim_Points(5000, 0, 6500, 0, "h", 0, 1);
  c.Draw_Text(7000, 1700, kText, 0, "T");
}

// The pile's section with the names of its sizes, as the pile grid asks for them.
void Section(CBase_SGT& c, int id) {
  c.SetCurColor(kPileColor);
  if (id == kSectionRound) {
    c.Draw_Circle(0, 0, 1000);
    c.Draw_Dim_Points(-1000, 0, 1000, 0, "D", 0, 1);
    return;
  }
  if (id == kSectionRect) {
    Polyline(c, {-500, 0, 500, 0, 500, 1500, -500, 1500}, 1);
    c.Draw_Dim_Points(-500, 0, 500, 0, "b", 0, 1);
    c.Draw_Dim_Points(500, 0, 500, 1500, "h", 0, 1);
    return;
  }
  // The flange across the top of the web.
  Polyline(c, {-500, 0, 500, 0, 500, 1600, 1100, 1600, 1100, 2000, -1100, 2000, -1100, 1600, -500, 1600}, 1);
  c.Draw_Dim_Points(-500, 0, 500, 0, "b", 0, 1);
  c.Draw_Dim_Points(1100, 0, 1100, 2000, "h", 0, 1);
  c.Draw_Dim_Points(-1100, 2000, 1100, 2000, "db'", 1, 1);
  c.Draw_Dim_Points(-1100, 1600, -1100, 2000, "hf", 1, 1);
}

}  // namespace

std::unique_ptr<CBase_SGT> NewCanvas() {
  auto c = std::make_unique<CBase_SGT>();
  c->New_MemDxf();
  c->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c->Write_Tables();
  c->SetCurStyle("HZ");
  return c;
}

std::unique_ptr<CBase_SGT> Draw(int id) {
  auto c = NewCanvas();
  if (id == kAnchorBlock) {
    AnchorBlock(*c);
    return c;
  }
  if (id >= kSectionT && id <= kSectionRound) {
    Section(*c, id);
    return c;
  }
  const bool springs = id == kCoverSprings || (id >= 1005 && id <= 1007);
  const bool load = id == kCoverLoad || (id >= 1008 && id <= 1010);
  if (!springs && !load) return nullptr;
  Pile(*c);
  if (springs) Springs(*c);
  else CoverLoad(*c);
  const int* pressure = springs ? kSpringPressure : kLoadPressure;
  for (int k = 0; k < 3; ++k)
    if (pressure[k] == id) Pressure(*c, k);
  if (id == kCoverSprings) Caption(*c, "弹簧模型");
  if (id == kCoverLoad) Caption(*c, "荷载模型");
  return c;
}

}  // namespace zm_pictures
