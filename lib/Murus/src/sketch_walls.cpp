// Wall bodies, dimensions and sketches of each classic wall type.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "murus/prefab.h"
#include "murus/sketch.h"
#include "murus/walls.h"
#include "sketch_util.h"

using murus::sketch::DimScale;
using murus::sketch::Fmt2;
using murus::sketch::Rad;

namespace {

// Draws the dimensioned side view of each wall type on a canvas; model lengths times 1000 give
// drawing units, and depth below the wall top is negative y. Draw_Sketch_DTQ finds the wall's type
// and calls its Draw_HoldfastQiang, which for the classic types hands a body routine and a
// dimension routine to Compose. Compose works on a copy of the model and runs the body first,
// because the key points it returns place the slope and the foundation. Body and dimension
// routines share fixed outline indices, so a change in the point order of GetQiangJiaoDian must be
// followed in both. Pen changes are kept local by pairs of Push_ENV and Pop_ENV.
constexpr float kTol = 0.00001f;

// Holds the wall's corner points as they were at construction; later changes to the wall do not
// show in it. Coordinates are stored in model units and scaled by 1000 only in X() and Y().
struct Outline {
  float x[kSketchMaxPoints] = {}, y[kSketchMaxPoints] = {};
  int n = 0;
  // The query gets bare array pointers without a size; the clamp bounds what is read back
  // afterwards. A negative count becomes an empty outline.
  explicit Outline(CDTQ_Base& w) { n = std::clamp(w.GetQiangJiaoDian(x, y), 0, kSketchMaxPoints); }
  // An index outside the outline answers 0 instead of reading past the points, so callers may ask
  // for step points such as t + 4 on a wall that has none.
  float X(int i) const { return i >= 0 && i < n ? 1000 * x[i] : 0; }
  float Y(int i) const { return i >= 0 && i < n ? 1000 * y[i] : 0; }
  // Gives -1 for an empty outline, which X() and Y() turn into 0.
  int Last() const { return n - 1; }
};

// Draws the outline as a closed polygon; an empty one draws nothing.
void DrawOutline(CBase_SGT* c, const Outline& o, float x0, float y0) {
  for (int i = 0; i < o.n; ++i) {
    // The modulo closes the ring: with 4 points, the edge from point 3 runs back to point 0.
    const int j = (i + 1) % o.n;
    c->Draw_Line(x0 + o.X(i), y0 + o.Y(i), x0 + o.X(j), y0 + o.Y(j), 1.0f);
  }
}

// Joint between the upper body and the base block: four of seven parts, in grey.
void JointLine(CBase_SGT* c, const Outline& o, int i, int j) {
  // Without this test a missing point would read as 0 and the joint would run to the origin.
  if (i >= o.n || j >= o.n) return;
  c->Push_ENV();
  c->SetCurColor("8");
  const float dx = (o.X(j) - o.X(i)) / 7, dy = (o.Y(j) - o.Y(i)) / 7;
  // k takes 0, 2, 4 and 6, so a joint 700 long gets dashes at 0-100, 200-300, 400-500 and 600-700:
  // it starts and ends with a dash.
  for (int k = 0; k < 7; k += 2)
    c->Draw_Line(o.X(i) + k * dx, o.Y(i) + k * dy, o.X(i) + (k + 1) * dx, o.Y(i) + (k + 1) * dy, 1.0f);
  c->Pop_ENV();
}

// Draws the key as three sides, down, across and up, and leaves the top open where it joins the
// base. BT1 is the distance from the toe point (kx, ky) to the key.
void ShearKey(CDTQ_Base& w, CBase_SGT* c, float kx, float ky, float minBT1) {
  const float BT1 = 1000 * w.m_fTuSun_BT1, BT = 1000 * w.m_fTuSun_BT, HT = 1000 * w.m_fTuSun_HT;
  // The offset test is strict: a minBT1 of 0 drops a key that starts exactly at the toe, while a
  // slightly negative one keeps it.
  if (!w.m_bTuSun || BT <= 1 || HT <= 1 || BT1 <= minBT1) return;
  c->MoveTo(kx + BT1, ky);
  c->LineTo_Relative(0, -HT);
  c->LineTo_Relative(BT, 0);
  c->LineTo_Relative(0, HT);
}

// Passed as minBT1 by a wall type without a shear key: no real offset exceeds it, so ShearKey
// returns at once.
constexpr float kNoKey = 1e30f;

// Body of the outline types: outline, members, shear key, ground and water.
// `keys` are the outline points handed back as key points; the last two are where the
// ground and water are drawn from (heel end, toe), the toe also anchoring the shear key.
// `after` draws what comes after the shear key.
template <class Members, class After = void (*)(float)>
int Body(CDTQ_Base* w, CBase_SGT* c, float x0, float y0, float* px, float* py, float minBT1,
         std::initializer_list<int> keys, Members members, After after = [](float) {}) {
  if (!w || !c) return 0;
  c->Push_ENV();
  const float H = 1000 * w->Get_H_Qiang();
  Outline o(*w);
  DrawOutline(c, o, x0, y0);
  // Members run inside the saved pen state, but a colour they set without their own Push_ENV stays
  // on for the shear key and the ground.
  members(o, H);
  // Room for eight key points; the list needs at least two, since the last two are read by
  // position below.
  float kx[8] = {}, ky[8] = {};
  int nk = 0;
  for (int i : keys) kx[nk] = o.X(i), ky[nk] = o.Y(i), ++nk;
  // The key points are optional for the caller, but arrays that are passed need room for the whole
  // list.
  if (px && py) std::copy(kx, kx + nk, px), std::copy(ky, ky + nk, py);
  // Roles come from the position in the list: for {0, 1, 4, 6} the toe is outline point 6 and the
  // heel end is point 4.
  const float tx = kx[nk - 1], ty = ky[nk - 1], hx = kx[nk - 2], hy = ky[nk - 2];
  ShearKey(*w, c, tx, ty, minBT1);
  after(H);
  Draw_HengPo_ShuiWei(w, c, hx, hy, H, tx, ty);
  c->Pop_ENV();
  return 1;
}

// Draws the ground line in front of the wall, 3000 long, starting on the face. With H = 6000,
// m_fMaiShen = 1 and nf = 0.05, d is 5000 and the line runs from (-250, -5000) to (-3250, -5000).
void FrontGround(CDTQ_Base* w, CBase_SGT* c, float H, float nf) {
  const float d = H - 1000 * w->m_fMaiShen;
  c->SetCurColor("3");
  c->MoveTo(-d * nf, -d);
  c->LineTo_Relative(-3000, 0);
  // The pen is set back by hand, not by a saved state, because Body draws the slope and water
  // right after this with the same pen.
  c->SetCurColor("0");
}

// Plates stacked down the face from (xs, ys) while they start within the face length S.
void PlatesDown(CBase_SGT* c, const CDTQ_BanLeiXing* ban, int types, int maxTypes, float xs, float ys, float S,
                float phi) {
  c->Push_ENV();
  c->SetCurColor("2");
  // Distance already covered along the face. It runs on across the plate types, so each type
  // starts where the one before it ended.
  float s = 0;
  const float sp = std::sin(phi), cp = std::cos(phi);
  // The test s <= S looks at where a plate starts, not where it ends: with S = 5000 and plates
  // 2000 wide, plates start at 0, 2000 and 4000 and the last one reaches 6000. Once S is passed,
  // the remaining types draw nothing either.
  for (int i = 0; i < std::clamp(types, 0, maxTypes); ++i)
    for (int k = 0; k < std::max(ban[i].m_nBanShu, 0) && s <= S; ++k) {
      const float a = 1000 * ban[i].m_fBanHou, b = 1000 * ban[i].m_fBanKuan;
      // phi is the lean of the face from the vertical, so going s down the face moves the point by
      // (-s sin, -s cos).
      c->MoveTo(xs - s * sp, ys - s * cp);
      // Three sides are enough, as the column's own edge closes the plate. The thickness goes at
      // right angles to the face, the width along it.
      c->LineTo_Relative(a * cp, -a * sp);
      c->LineTo_Relative(-b * sp, -b * cp);
      c->LineTo_Relative(-a * cp, a * sp);
      s += b;
    }
  c->Pop_ENV();
}

// Draws the column as a parallelogram of horizontal width wd whose foot is shifted by -H * n: for
// H = 6000 and n = 0.1 the front foot lies at x = -600.
void ColumnLines(CBase_SGT* c, float x0, float y0, float H, float n, float wd) {
  c->Draw_Line(x0, y0, wd, y0, 1.0f);
  c->Draw_Line(x0, y0, -H * n, -H, 1.0f);
  c->Draw_Line(wd, y0, -H * n + wd, -H, 1.0f);
  c->Draw_Line(-H * n, -H, -H * n + wd, -H, 1.0f);
}

template <class T>
void ColumnPlates(CBase_SGT* c, const T* w, float x0, float y0, float H, float n, float wd) {
  // The plates follow the leaning back edge, so their limit is the sloped length and not H: H =
  // 6000 with n = 0.1 gives about 6030.
  PlatesDown(c, w->m_Ban, w->m_nBanLeiXingNum, T::kMaxBan, x0 + wd, y0, std::hypot(H, H * n), std::atan(n));
}

// Hands back top front, top back, foot front and foot back. Compose starts the slope from entry 1,
// so the top back corner has to stay there.
void ColumnKeys(float* px, float* py, float H, float n, float wd) {
  if (!px || !py) return;
  const float kx[4] = {0, wd, -H * n, -H * n + wd}, ky[4] = {0, 0, -H, -H};
  std::copy(kx, kx + 4, px), std::copy(ky, ky + 4, py);
}

// ---------------------------------------------------------------- dimensions

void Scaled(CBase_SGT* c, float k, auto f) {
  // The scale multiplies the current style and is undone by Pop_ENV. Nested calls would therefore
  // multiply: 0.25 inside 0.75 gives 0.1875.
  c->Push_ENV();
  DimScale(*c, k);
  f();
  c->Pop_ENV();
}

// Drawing from a copy: outline queries refresh derived points and sizes of the model.
template <class T>
int Compose(T* wall, CBase_SGT* c, int (*body)(T*, CBase_SGT*, float, float, float*, float*),
            int (*dims)(T*, CBase_SGT*, float, float), float faceBatter, bool foundation, bool facingTop = false) {
  if (!wall || !c) return 0;
  // The copy has the static type T, so T must be the wall's own class for its outline and sizes to
  // be kept.
  T w(*wall);
  c->Push_ENV();
  // Zero-filled and large enough for the longest key list among the bodies, which has six entries.
  float px[8] = {}, py[8] = {};
  // Has to come before the slope and the foundation, which are placed by the px and py filled
  // here.
  body(&w, c, 0, 0, px, py);
  const int toe = std::is_same_v<T, CDTQ_ZhongLi> ? 3 : 5;  // key points of the toe and, before it, the heel end
  if (facingTop)
    Draw_PoXian(&w, c, 0, py[4], 1);
  else
    Draw_PoXian(&w, c, px[1], py[1], 1);
  // Relies on the toe and heel indices above, which fit only the key lists of the three types that
  // pass foundation as true.
  if (foundation) Draw_JiChu_DTQ(&w, c, faceBatter, px[toe], py[toe], px[toe - 1], py[toe - 1]);
  dims(&w, c, 0, 0);
  Draw_TuCeng_DTQ(&w, c, 0, 0);
  Draw_WaiLi_DTQ(&w, c, 0, 0);
  c->Pop_ENV();
  // Drawn after Pop_ENV, so it starts from the caller's pen state. The type whose slope starts at
  // the facing is left out.
  if (!facingTop) Draw_Slipcal_DTQ(&w, c);
  return 1;
}

}  // namespace

// ---------------------------------------------------------------- bodies

int Draw_QiangShen_ZhongLi(CDTQ_ZhongLi* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  // The slightly negative limit lets a key with offset 0 be drawn, unlike the types that pass 0.
  // Four keys are handed back, which is why Compose reads the toe of this type at index 3.
  return Body(w, c, x0, y0, px, py, -0.00001f, {0, 1, 4, 6}, [&](const Outline& o, float) { JointLine(c, o, 2, 5); });
}

// Six keys are handed back, with heel end 6 and toe 8 last; Compose reads them at indices 4 and 5.
int Draw_QiangShen_HengZhong(CDTQ_HengZhong* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  return Body(w, c, x0, y0, px, py, 0, {0, 1, 2, 3, 6, 8}, [&](const Outline& o, float) { JointLine(c, o, 4, 7); });
}

int Draw_QiangShen_XieHeBan(CDTQ_XieHeBan* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  // Besides the joint, the members draw the plate behind the upper wall: from point 2 out by l1,
  // down by h1 + h2 and back by l2. The dimension routine measures l1 and l2 from points 2 and 5
  // in the same direction.
  const int r = Body(w, c, x0, y0, px, py, 0, {0, 1, 2, 3, 8, 10}, [&](const Outline& o, float) {
    JointLine(c, o, 6, 9);
    c->MoveTo(o.X(2), o.Y(2));
    c->LineTo_Relative(-1000 * w->m_fBan_l1, 0);
    c->LineTo_Relative(0, -1000 * (w->m_fBan_h1 + w->m_fBan_h2));
    c->LineTo_Relative(1000 * w->m_fBan_l2, 0);
  });
  // A null wall is only caught inside Body, so this line, which runs in any case, has to test for
  // it again.
  const float M = w ? w->m_fQiangDingWanJu : 0;
  // A top moment within kTol of zero gets no symbol.
  if (r && std::fabs(M) > kTol) {
    c->Push_ENV();
    const float b = 1000 * w->m_fB_Ding, cx = b / 4, cy = b / 4;
    c->SetCurColor(2);
    // The arc spans 30 to 150 degrees at radius 1000, so its ends lie at x = ±866 and y = +500
    // from the centre; the arrowhead below uses these figures and must change with the radius.
    c->Draw_Arc(cx, cy, 1000, 30, 150, 1.0f);
    // The sign of the moment is shown by the arrowhead alone: a positive one puts it at the left
    // end of the arc, a negative one at the right end. The text gives only the magnitude.
    const float sx = M > 0 ? -1 : 1;
    c->Draw_Line(cx + sx * 866, cy + 500, cx + sx * 866 - sx * 180, cy + 660, 1.0f);
    c->Draw_Line(cx + sx * 866, cy + 500, cx + sx * 866 - sx * 100, cy + 710, 1.0f);
    c->Draw_Text(cx - 450, cy + 1100, 250, 0, CStringFormat("%.3f", std::fabs(M)));
    c->Pop_ENV();
  }
  return r;
}

int Draw_QiangShen_BanZhongLi(CDTQ_BanZhongLi* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  return Body(w, c, x0, y0, px, py, 0, {0, 1, 2, 3}, [&](const Outline& o, float H) {
    const float tx = o.X(3), ty = o.Y(3);
    const float b = 1000 * w->m_fB_Ding, DL = 1000 * w->m_fDL, nb = w->m_fBeiPo;
    c->Push_ENV();
    c->SetCurColor("1");
    // The bar runs parallel to the back, set in by 250. With H = 6000 it starts 250 + 2100 = 2350
    // below the top and falls 3600, ending at 5950.
    c->MoveTo(x0 + b - 250 + 0.35f * H * nb, y0 - 250 - 0.35f * H);
    c->PlineTo_Relative(0.6f * H * nb, -0.6f * H, 100, 100);
    // The second bar lies flat, 100 in from the toe point and 100 above it, and runs 1000 further
    // than DL.
    c->MoveTo(tx + 100, ty + 100);
    c->PlineTo_Relative(DL + 1000, 0, 50, 50);
    c->Pop_ENV();
  });
}

// Passes kNoKey, so a shear key set in the model is not drawn for this type.
int Draw_QiangShen_YuYingLi(CDTQ_YuYingLi* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  return Body(w, c, x0, y0, px, py, kNoKey, {0, 1, 2, 3}, [&](const Outline& o, float) {
    c->Push_ENV();
    c->SetCurColor("1");
    c->MoveTo(o.X(1) - 1000 * w->m_fDingWeiJuLi, o.Y(1));
    // The vertical run is the depth of point 2 plus the anchorage: with point 2 at -8000 and
    // m_fMaoGuDuan = 3 the line goes down by 11000.
    c->PlineTo_Relative(0, o.Y(2) - 1000 * w->m_fMaoGuDuan, 100, 100);
    c->Pop_ENV();
  });
}

// The front ground follows the face batter here. It is drawn through the `after` step, once the
// shear key is done, because it changes the pen.
int Draw_QiangShen_XuanBi(CDTQ_XuanBi* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  return Body(
      w, c, x0, y0, px, py, 0, {0, 1, 5, 6}, [](const Outline&, float) {},
      [&](float H) { FrontGround(w, c, H, w->m_fMianPo); });
}

// Adds the straight edge from the top back point to outline point 3. The face is taken as upright,
// hence the batter 0 for the front ground.
int Draw_QiangShen_FuBi(CDTQ_FuBi* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  return Body(
      w, c, x0, y0, px, py, 0, {0, 1, 4, 5},
      [&](const Outline& o, float) { c->Draw_Line(o.X(1), o.Y(1), o.X(3), o.Y(3), 1.0f); },
      [&](float H) { FrontGround(w, c, H, 0); });
}

// Draws a stepped body segment by segment from the model's own sizes instead of going through
// Outline and Body.
int Draw_QiangShen_JiaJinTu(CDTQ_JiaJinTu* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  if (!w || !c) return 0;
  c->Push_ENV();
  w->SetJinDaiH();
  const float H = 1000 * w->m_fH;
  // At least one segment is assumed, so that the index seg - 1 used for the bottom width stays
  // valid.
  const int seg = std::clamp(w->m_nFenDuanNum, 1, CDTQ_JiaJinTu::kMaxFenDuan);
  c->SetCurColor("7");
  c->MoveTo(x0, y0);
  c->LineTo_Relative(1000 * w->m_fFenDuanChang[0], 0);
  // The top back corner has to be noted before the loop moves the pen on down the steps.
  const float p1x = c->m_fCurX, p1y = c->m_fCurY;
  for (int i = 0; i < seg; ++i) {
    // Segment widths are measured from the facing, so a step moves only by the difference: widths
    // 4 and 5 with heights 2 and 3 go out 4000, down 2000, out 1000 more and down 3000.
    if (i > 0) c->LineTo_Relative(1000 * (w->m_fFenDuanChang[i] - w->m_fFenDuanChang[i - 1]), 0);
    c->LineTo_Relative(0, -1000 * w->m_fFenDuanGao[i]);
  }
  c->Draw_Line(x0, y0, x0, -H, 1.0f);
  c->Push_ENV();
  c->SetCurColor("4");
  c->Draw_Line(x0, y0, x0, -H, 1.0f);
  c->Draw_Line(x0 + 180, y0, x0 + 180, -H, 1.0f);
  c->Pop_ENV();
  const float Ll = 1000 * w->m_fFenDuanChang[seg - 1];
  c->Draw_Line(x0, -H, x0 + Ll, -H, 1.0f);
  if (px && py) {
    // Compose reads entry 4 only for this type, to take the level from which the slope starts at
    // the facing.
    const float kx[5] = {x0, p1x, x0, x0 + Ll, x0 + 180}, ky[5] = {y0, p1y, -H, -H, y0};
    std::copy(kx, kx + 5, px), std::copy(ky, ky + 5, py);
  }
  c->SetCurColor("2");
  const int strips = w->JinDaiNum();
  for (int k = 0; k < strips; ++k) {
    float d = 0, l = 0, b = 0;
    // A strip whose data the model does not supply is passed over, and the others are still drawn.
    if (!w->GetJinDaiCanShu(k, d, l, b)) continue;
    c->Draw_Line(x0, -1000 * d, x0 + 1000 * l, -1000 * d, 1.0f);
  }
  Draw_HengPo_ShuiWei(w, c, x0 + Ll, -H, H, x0, -H);
  c->Pop_ENV();
  return 1;
}

int Draw_QiangShen_MaoGan(CDTQ_MaoGan* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  if (!w || !c) return 0;
  c->Push_ENV();
  const float H = 1000 * w->m_fH, wd = 1000 * w->m_fLeiZhuGao, n = w->m_fBeiPo, D = w->m_fMaoKongZhiJing;
  const int na = std::clamp(w->m_nMaoGanNum, 0, CDTQ_MaoGan::kMaxMaoGan);
  ColumnLines(c, x0, y0, H, n, wd);
  c->Push_ENV();
  c->SetCurColor("1");
  for (int k = 0; k < na; ++k) {
    // The clamp keeps the anchor short of vertical, so its cosine stays positive and it always
    // runs away from the face.
    const float d = w->m_fMaoGanJuDing[k], a = Rad(std::clamp(w->m_fMaoGanJiao[k], -89.f, 89.f));
    const float Lf = 1000 * w->m_fZiYouDuan[k], Lb = 1000 * w->m_fMaoGuDuan[k], ca = std::cos(a), sa = std::sin(a);
    // Anchor wants the far end of the free length, not the point on the face. With d = 2, n = 0,
    // Lf = 5000 and 30 degrees downward this is about (4330, -4500).
    const float qx = x0 + 1000 * (-d * n) + Lf * ca, qy = y0 - 1000 * d - Lf * sa;
    murus::sketch::Anchor(*c, qx, qy, Lf, Lb, a, D);
  }
  c->Pop_ENV();
  ColumnPlates(c, w, x0, y0, H, n, wd);
  ColumnKeys(px, py, H, n, wd);
  Draw_HengPo_ShuiWei(w, c, -H * n + wd, -H, H, -H * n, -H);
  c->Pop_ENV();
  return 1;
}

int Draw_QiangShen_MaoDingBan(CDTQ_MaoDingBan* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  if (!w || !c) return 0;
  c->Push_ENV();
  const float H = 1000 * w->m_fH, wd = 1000 * w->m_fLeiZhuGao, n = w->m_fBeiPo;
  ColumnLines(c, x0, y0, H, n, wd);
  ColumnPlates(c, w, x0, y0, H, n, wd);
  c->SetCurColor("1");
  const int nr = std::clamp(w->m_nMaoGanNum, 0, CDTQ_MaoDingBan::kMaxLaGan);
  for (int k = 0; k < nr; ++k) {
    const float d = 1000 * w->m_fMaoGanJuDing[k], L = 1000 * w->m_fMaoGanChang[k], A = 1000 * w->m_fMaoDingBanGao[k];
    // Each tie starts on the leaning front edge at its own depth and runs level for its length.
    c->MoveTo(x0 - d * n, y0 - d);
    c->PlineTo_Relative(L, 0, 50, 50);
    // The relative moves go on from the tie's end, so the plate is centred on it: a height of 600
    // reaches from 300 above to 300 below.
    c->MoveTo_Relative(0, A / 2);
    c->PlineTo_Relative(0, -A, 100, 100);
  }
  ColumnKeys(px, py, H, n, wd);
  Draw_HengPo_ShuiWei(w, c, -H * n + wd, -H, H, -H * n, -H);
  c->Pop_ENV();
  return 1;
}

int Draw_QiangShen_ZhuangBan(CDTQ_ZhuangBan* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  if (!w || !c) return 0;
  c->Push_ENV();
  // h is the height above the ground and D the embedded part. The pile is drawn over both, but the
  // plates and the ground level use h alone.
  const float h = 1000 * (w->m_fZhuangChang - w->m_fQianRuShenDu), D = 1000 * w->m_fQianRuShenDu;
  // A nonzero section type takes m_fZhuangGao as the width in the view, zero takes the diameter.
  // Draw_ChiCun_ZhuangBan makes the same choice and must agree with it.
  const float wd = 1000 * (w->m_nJieMianXingZhuang ? w->m_fZhuangGao : w->m_fZhuangJing);
  c->Draw_Line(x0, y0, x0 + wd, y0, 1.0f);
  c->Draw_Line(x0, y0, x0, y0 - (h + D), 1.0f);
  c->MoveTo(x0 + wd, y0);
  c->LineTo_Relative(0, -(h + D));
  c->LineTo_Relative(-wd, 0);
  PlatesDown(c, w->m_Ban, w->m_nBanLeiXingNum, CDTQ_ZhuangBan::kMaxBan, x0 + wd, y0, h, 0);
  c->Push_ENV();
  c->SetCurColor("3");
  c->Draw_Line(-h / 2, -h, -h / 2 + 1.25f * h, -h, 1.0f);
  float z = h;
  for (int i = 0; i < std::clamp(w->m_nQianRuTuCengNum, 0, CDTQ_ZhuangBan::kMaxTuCengQR); ++i) {
    z += 1000 * w->m_fTuCengHou[i];
    // Layer lines stop once they lie more than 1.5 times the embedment below the ground. With D =
    // 4000 and layers 3 and 4 thick, the line at 3000 is drawn, while the one at 7000 ends the
    // loop.
    if (z - h > 1.5f * D) break;
    c->Draw_Line(-h / 2, -z, -h / 2 + 1.25f * h, -z, 1.0f);
  }
  if (px && py) {
    // The foot points are given at ground level and not at the pile tip.
    const float kx[4] = {x0, wd, 0, wd}, ky[4] = {y0, y0, -h, -h};
    std::copy(kx, kx + 4, px), std::copy(ky, ky + 4, py);
  }
  c->Pop_ENV();
  Draw_HengPo_ShuiWei(w, c, wd, -h, h, 0, -h);
  c->Pop_ENV();
  return 1;
}

// ---------------------------------------------------------------- dimensions

int Draw_ChiCun_PoXian_DTQ(CDTQ_Base* w, CBase_SGT* c, float xb, float yb) {
  // Works in two passes over the slope segments: the first finds the highest level reached, the
  // second places the dimensions clear of it.
  if (!w || !c) return 0;
  c->Push_ENV();
  DimScale(*c, 0.25f);
  // The slope starts either at the level yb, shifted by m_fPoQiShiJuLi, or, when m_bPoQiQiangBei
  // is set, on the wall back at the depth m_fPoQiShenDu.
  float x0 = xb - 1000 * w->m_fPoQiShiJuLi, y0 = yb;
  if (w->m_bPoQiQiangBei) x0 = xb + 1000 * w->Get_X0Po(w->m_fPoQiShenDu), y0 = yb - 1000 * w->m_fPoQiShenDu;
  const int n = std::clamp(w->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  // Decides whether surcharges are labelled as loads or as equivalent soil columns.
  const bool arrows = w->IsDuoPoJuBuChaoZai();
  // Tells whether a column belongs to a standard load class, in which case only its distance is
  // dimensioned.
  auto standardLoad = [&](const CHuanSuanTuZhu& z) {
    return (w->m_nBiaoZhun == BZ_TIELU && z.m_nTieLu != 20) ||
           (w->m_nBiaoZhun == BZ_GONGLU && z.m_nGongLu != 12 && z.m_nGongLu != 13);
  };
  // Highest level of the slope and its surcharge columns: the run dimensions go above it.
  float ytop = 0;
  {
    float y = y0;
    // A separate running level; y0 itself is needed again by the second pass.
    for (int i = 0; i < n; ++i) {
      CPoMianXianDuan& p = w->m_PoXian[i];
      const float dx = 1000 * p.m_fDx, dy = 1000 * p.m_fDy, th = get_line_angle(0.f, 0.f, dx, dy);
      const float len = get_dist(0.f, 0.f, dx, dy);
      ytop = std::max({ytop, y, y + dy});
      for (int k = 0; k < std::clamp(p.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++k) {
        // Held by reference because the sizing call below changes the column, and both the height
        // here and the texts of the second pass read the result.
        CHuanSuanTuZhu& z = p.m_TuZhu[k];  // a railway class sizes the model's own column
        if (w->m_nBiaoZhun == BZ_TIELU && z.m_nTieLu != 20) z.GetTuZhu_TieLu(w->m_fTianTu_Gama);
        float hc = 1000 * z.m_fH0, s = std::min(1000 * z.m_fJuLi, len), wd = 1000 * z.m_fB0;
        if (w->m_nBiaoZhun == BZ_GONGLU && z.m_nGongLu < 12) hc = 1000;
        // A column is cut at the end of its segment: on a length of 5000, one starting at 4000
        // with width 3000 counts only 1000.
        if (s + wd > len) wd = len - s;
        // Both ends of the column are tested, since on a falling segment its near end is the
        // higher one.
        ytop = std::max({ytop, y + s * std::sin(th) + hc, y + (s + wd) * std::sin(th) + hc});
      }
      y += dy;
    }
  }
  // A positive div places the text by div and pos; zero centres it on the line.
  auto along = [&](float ax, float ay, float bx, float by, int div, int pos, float v) {
    if (div > 0)
      c->Draw_Text_Along_Line(ax, ay, bx, by, div, pos, Fmt2(v), 200, 100);
    else
      murus::sketch::AlongCentred(*c, ax, ay, bx, by, Fmt2(v));
  };
  float x = x0, y = y0;
  for (int i = 0; i < n; ++i) {
    const CPoMianXianDuan& p = w->m_PoXian[i];
    const float dx = 1000 * p.m_fDx, dy = 1000 * p.m_fDy, th = get_line_angle(0.f, 0.f, dx, dy);
    const float ct = std::cos(th), st = std::sin(th);
    // Point at distance t along the segment, measured on the slope and not horizontally.
    auto P = [&](float t, float& px, float& py) { px = x + t * ct, py = y + t * st; };
    // All rises share one vertical at x = -2000 and all runs share one row above ytop, so both
    // form continuous chains across the segments.
    c->Draw_Dim_Points(-2000, y, -2000, y + dy, Fmt2(p.m_fDy), 1, 0);
    c->Draw_Dim_Points(x, ytop + 1000, x + dx, ytop + 1000, Fmt2(p.m_fDx), 1, 0);
    for (int k = 0; k < std::clamp(p.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++k) {
      const CHuanSuanTuZhu& z = p.m_TuZhu[k];
      const float s = 1000 * z.m_fJuLi, wd = 1000 * z.m_fB0;
      float sx, sy, ex, ey;
      P(s, sx, sy);
      P(s + wd, ex, ey);
      if (arrows) {
        along(x, y, sx, sy, 50, 50, z.m_fJuLi);
        if (z.m_nLeiXing == 0 || z.m_nLeiXing == 2) {
          // Loads are drawn at 50 units for each unit of intensity, so a load of 20 stands 1000
          // high.
          const float v = 50 * z.m_fQ;
          along(sx, sy + v, ex, ey + v, 0, 0, z.m_fB0);
          along(ex, ey, ex, ey + v, 0, 0, z.m_fQ);
        } else {
          // Any other load kind has no width to dimension; its value is written at the height the
          // same scale gives.
          c->Draw_Text(sx, sy + 50 * z.m_fP, 200, 0, Fmt2(z.m_fP));
        }
      } else if (standardLoad(z)) {
        along(x, y, sx, sy, 100, 100, z.m_fJuLi);
      } else {
        const float hc = 1000 * z.m_fH0;
        // An ordinary column gets its distance, its width along the top and its height at the far
        // end.
        along(x, y, sx, sy, 50, 50, z.m_fJuLi);
        along(sx, sy + hc, ex, ey + hc, 0, 0, z.m_fB0);
        along(ex, ey, ex, ey + hc, 0, 0, z.m_fH0);
      }
    }
    x += dx, y += dy;
  }
  c->Pop_ENV();
  return 1;
}

namespace {

// Toe steps of the gravity family: t is the toe's outline point, the steps follow it.
struct Steps {
  // With 1 or 2 steps ToeSteps dimensions them; any other count gives the plain face. b1 and h1
  // belong to the lower step, b2 and h2 to the upper one.
  int count;
  float b1, h1, b2, h2, faceN, stepN;
  int sameFace;
  bool ownRows;      // each width 1000 above its own step (else one row above the upper step)
  bool upperNeedsBoth;  // a single upper step needs both sizes over 1 mm to be dimensioned
  // Step-face texts: `fromTop` lays them from the step's top corner down to the toe side (the
  // gravity wall from the toe side up); each of the three cases may keep that direction fixed.
  bool fromTop;
  int fixLower, fixUpper, fixTwo;
};

// Expects the outline to go up from the toe: t and t + 1 are foot and top of the lower step, t + 2
// and t + 3 those of the upper one, and t + 4 is where the face proper begins. The face batter
// text ends at t, t + 2 or t + 4 accordingly.
void ToeSteps(CBase_SGT* c, const Outline& o, int t, const Steps& s) {
  using murus::sketch::RatioText;
  auto X = [&](int i) { return o.X(i); };
  auto Y = [&](int i) { return o.Y(i); };
  auto dim = [&](float x1, float y1, float x2, float y2, float v) { c->Draw_Dim_Points(x1, y1, x2, y2, Fmt2(v), 1, 0); };
  // The face of the step whose foot is outline point f, up to its top corner f + 1.
  auto StepFace = [&](int f, int fixed) {
    // Swapping the two ends turns the direction in which the text is laid along the same edge.
    const int a = s.fromTop ? f + 1 : f, b = s.fromTop ? f : f + 1;
    RatioText(*c, X(a), Y(a), X(b), Y(b), s.stepN, 0, fixed);
  };
  // A step counts only if both its width and its height exceed 0.001, that is 1 mm.
  const bool lower = s.b1 > 0.001f && s.h1 > 0.001f, upper = s.b2 > 0.001f && s.h2 > 0.001f;
  if (s.count == 1 && lower) {
    RatioText(*c, X(0), Y(0), X(t + 2), Y(t + 2), s.faceN, 0);
    dim(X(t) - 1000, Y(t), X(t) - 1000, Y(t + 1), s.h1);
    dim(X(t + 1), Y(t + 1) + 1000, X(t + 2), Y(t + 1) + 1000, s.b1);
    if (!s.sameFace) StepFace(t, s.fixLower);
  } else if (s.count == 1) {
    // With this flag set, a single step that is too small leaves out the face batter text as well.
    if (s.upperNeedsBoth && !upper) return;
    RatioText(*c, X(0), Y(0), X(t + 4), Y(t + 4), s.faceN, 0);
    dim(X(t + 2) - 1000, Y(t + 2), X(t + 2) - 1000, Y(t + 3), s.h2);
    dim(X(t + 3), Y(t + 3) + 1000, X(t + 4), Y(t + 3) + 1000, s.b2);
    if (!s.sameFace) StepFace(t + 2, s.fixUpper);
  } else if (s.count == 2) {
    RatioText(*c, X(0), Y(0), X(t + 4), Y(t + 4), s.faceN, 0);
    // The lower width goes either 1000 above its own step or on the row of the upper step, where
    // both widths form one line.
    const float row1 = s.ownRows ? Y(t + 1) + 1000 : Y(t + 3) + 1000;
    dim(X(t + 1), row1, X(t + 2), row1, s.b1);
    dim(X(t) - 1000, Y(t), X(t) - 1000, Y(t + 1), s.h1);
    dim(X(t + 3), Y(t + 3) + 1000, X(t + 4), Y(t + 3) + 1000, s.b2);
    // Measured at the toe's x rather than at the upper step's, so that the two heights stand on
    // one vertical.
    dim(X(t) - 1000, Y(t + 2), X(t) - 1000, Y(t + 3), s.h2);
    // Both steps share the batter stepN, so with two steps only the upper face is labelled.
    if (!s.sameFace) StepFace(t + 2, s.fixTwo);
  } else {
    RatioText(*c, X(0), Y(0), X(t), Y(t), s.faceN, 0);
  }
}

// Shear-key dimensions: its offset and width on a row `gap` below the key, its depth on a
// vertical at xHT (or `after` beyond the key's end when xHT is not given) from yHT down.
void KeyDims(CDTQ_Base* w, CBase_SGT* c, float xt, float yt, float gap, float yHT, float after, int side,
             const float* xHT = nullptr) {
  const float BT1 = 1000 * w->m_fTuSun_BT1, BT = 1000 * w->m_fTuSun_BT, HT = 1000 * w->m_fTuSun_HT;
  // The row must clear the bottom of the key: with yt = -6000, HT = 500 and gap = 1000 it lies at
  // -7500.
  const float y = yt - HT - gap, x = xHT ? *xHT : xt + BT1 + BT + after;
  c->Draw_Dim_Points(xt, y, xt + BT1, y, Fmt2(w->m_fTuSun_BT1), 1, 1);
  c->Draw_Dim_Points(xt + BT1, y, xt + BT1 + BT, y, Fmt2(w->m_fTuSun_BT), 1, 1);
  c->Draw_Dim_Points(x, yHT, x, yHT - HT, Fmt2(w->m_fTuSun_HT), side, 0);
}

// Shear key (no foundation or replaced fill) or base slope under the toe point t and heel end k.
// The key's depth is measured down from outline point `ht` (the heel end when not given).
void KeyOrBase(CDTQ_Base* w, CBase_SGT* c, const Outline& o, int t, int k, float nb, float keyX, int ht = -1) {
  // The foundation kind decides: 0 and 3 show the key if there is one, 0, 1 and 3 otherwise show
  // the base slope, and the remaining kinds show neither.
  const int jc = w->m_nJiChuLeiXing;
  if ((jc == 0 || jc == 3) && w->m_bTuSun) {
    KeyDims(w, c, o.X(t), o.Y(t), 1000, o.Y(ht < 0 ? k : ht), keyX, 0);
  } else if (jc == 0 || jc == 1 || jc == 3) {
    murus::sketch::RatioText(*c, o.X(t), o.Y(t), o.X(k), o.Y(k), nb, 1, 1);
  }
}

// Picks the dimension routine by the same foundation kind that KeyOrBase tests; kind 0 has nothing
// to add. The toe and heel indices must match those of the wall's body.
void FoundationAt(CDTQ_Base* w, CBase_SGT* c, const Outline& o, int t, int k) {
  const float xt = o.X(t), yt = o.Y(t), xh = o.X(k), yh = o.Y(k);
  switch (w->m_nJiChuLeiXing) {
    case 4: Draw_ChiCun_MaoZhuang_DTQ(w, c, xt, yt, xh, yh); break;
    case 3: Draw_ChiCun_HuanTianTu_DTQ(w, c, xh, yh); break;
    case 1: Draw_ChiCun_HntDiBan_DTQ(w, c, xt, yt, xh, yh); break;
    case 2: Draw_ChiCun_TaiJie_DTQ(w, c, xt, yt, xh, yh); break;
    default: break;
  }
}

}  // namespace

// The overall height is dimensioned at 0.75 of the text size, the details at 0.25. The unnamed
// parameter is ignored: the slope dimensions start at outline point 1, and only the level oy is
// taken from the caller.
int Draw_ChiCun_ZhongLi(CDTQ_ZhongLi* w, CBase_SGT* c, float, float oy) {
  if (!w || !c) return 0;
  Outline o(*w);
  Scaled(c, 0.75f, [&] { c->Draw_Dim_Points(o.X(6) - 4000, o.Y(6), o.X(6) - 4000, 0, Fmt2(w->m_fH), 1, 0); });
  Scaled(c, 0.25f, [&] {
    c->Draw_Dim_Points(0, 1200, 1000 * w->m_fB_Ding, 1200, Fmt2(w->m_fB_Ding), 1, 0);
    // The key's depth is measured down from outline point 5 here, not from heel end 4.
    KeyOrBase(w, c, o, 6, 4, w->m_fJiDiPoLv, 1200, 5);
    murus::sketch::RatioText(*c, o.X(2), o.Y(2), o.X(1), o.Y(1), w->m_fBeiPo, 0);
    // Steps is filled by position, so a change in the order of its fields must be carried into
    // each of these lists. With m_bTaiJie off the count is 0 and only the face batter is labelled.
    ToeSteps(c, o, 6,
             {w->m_bTaiJie ? w->Get_TaiJieNum() : 0, w->m_fB1, w->m_fH1, w->m_fB2, w->m_fH2, w->m_fMianPo,
              w->m_fTaiJieMianPo, w->m_bTaiJieMianPoTong, false, false, false, 1, 1, 1});
    // The setback means something only when the slope starts from the wall top; a start on the
    // wall back is set by a depth instead.
    if (!w->m_bPoQiQiangBei) {
      const float d = 1000 * w->m_fPoQiShiJuLi;
      c->Draw_Dim_Points(o.X(1) - d, 500, o.X(1), 500, Fmt2(w->m_fPoQiShiJuLi), 1, 0);
    }
  });
  // Called outside Scaled because it applies its own 0.25; inside, its texts would shrink to
  // 0.0625.
  Draw_ChiCun_PoXian_DTQ(w, c, o.X(1), oy);
  FoundationAt(w, c, o, 6, 4);
  return 1;
}

int Draw_ChiCun_HengZhong(CDTQ_HengZhong* w, CBase_SGT* c, float, float oy) {
  if (!w || !c) return 0;
  Outline o(*w);
  Scaled(c, 0.75f, [&] { c->Draw_Dim_Points(o.X(8) - 3000, o.Y(8), o.X(8) - 3000, 0, Fmt2(w->m_fH), 1, 0); });
  Scaled(c, 0.25f, [&] {
    c->Draw_Dim_Points(0, 1000, 1000 * w->m_fB_Ding, 1000, Fmt2(w->m_fB_Ding), 1, 0);
    c->Draw_Dim_Points(o.X(2), o.Y(2) + 1000, o.X(3), o.Y(2) + 1000, Fmt2(w->m_fTaiKuan), 1, 0);
    KeyOrBase(w, c, o, 8, 6, w->m_fJiDiPoLv, 1400);
    c->Draw_Dim_Points(o.X(6) + 1000, o.Y(1), o.X(6) + 1000, o.Y(2), Fmt2(w->m_fH_Shang), 0, 0);
    murus::sketch::RatioText(*c, o.X(2), o.Y(2), o.X(1), o.Y(1), w->m_fBeiPo_Shang, 0);
    murus::sketch::RatioText(*c, o.X(4), o.Y(4), o.X(3), o.Y(3), w->m_fBeiPo_Xia, 0);
    // The toe is outline point 8 here. The step count comes from Get_TaiJieNum_HuiTu, and each
    // width gets its own row.
    ToeSteps(c, o, 8,
             {w->m_bTaiJie ? w->Get_TaiJieNum_HuiTu() : 0, w->m_fB1, w->m_fH1, w->m_fB2, w->m_fH2, w->m_fMianPo,
              w->m_fTaiJieMianPo, w->m_bTaiJieMianPoTong, true, true, true, 0, 0, 0});
  });
  Draw_ChiCun_PoXian_DTQ(w, c, o.X(1), oy);
  FoundationAt(w, c, o, 8, 6);
  return 1;
}

int Draw_ChiCun_XieHeBan(CDTQ_XieHeBan* w, CBase_SGT* c, float, float oy) {
  if (!w || !c) return 0;
  Outline o(*w);
  const float h1 = 1000 * w->m_fBan_h1, l1 = 1000 * w->m_fBan_l1, l2 = 1000 * w->m_fBan_l2;
  Scaled(c, 0.75f, [&] { c->Draw_Dim_Points(o.X(10) - 3000, o.Y(10), o.X(10) - 3000, 0, Fmt2(w->m_fH), 1, 0); });
  Scaled(c, 0.25f, [&] {
    c->Draw_Dim_Points(0, 1000, 1000 * w->m_fB_Ding, 1000, Fmt2(w->m_fB_Ding), 1, 0);
    c->Draw_Dim_Points(o.X(2), o.Y(2) + 1000, o.X(3), o.Y(2) + 1000, Fmt2(w->m_fXieHeBanChang), 1, 0);
    KeyOrBase(w, c, o, 10, 8, w->m_fJiDiPoLv, 1400);
    // One vertical for the heights behind the wall, 1000 beyond outline point 3, so that they read
    // as a chain.
    const float xv = o.X(3) + 1000;
    c->Draw_Dim_Points(xv, o.Y(1), xv, o.Y(2), Fmt2(w->m_fH_Shang), 0, 0);
    c->Draw_Dim_Points(xv, o.Y(3), xv, o.Y(4), Fmt2(w->m_fBan_h1), 0, 0);
    if (h1 > 0.0001f) c->Draw_Dim_Points(xv, o.Y(4), xv, o.Y(5), Fmt2(w->m_fBan_h2), 1, 0);
    c->Draw_Dim_Points(o.X(2) - l1, o.Y(3) + 1000, o.X(2), o.Y(3) + 1000, Fmt2(w->m_fBan_l1), 1, 0);
    c->Draw_Dim_Points(o.X(5) - l2, o.Y(5) - 500, o.X(5), o.Y(5) - 500, Fmt2(w->m_fBan_l2), 1, 1);
    murus::sketch::RatioText(*c, o.X(2), o.Y(2), o.X(1), o.Y(1), w->m_fBeiPo_Shang, 0);
    murus::sketch::RatioText(*c, o.X(6), o.Y(6), o.X(5), o.Y(5), w->m_fBeiPo_Xia, 0);
    ToeSteps(c, o, 10,
             {w->m_bTaiJie ? w->Get_TaiJieNum() : 0, w->m_fB1, w->m_fH1, w->m_fB2, w->m_fH2, w->m_fMianPo,
              w->m_fTaiJieMianPo, w->m_bTaiJieMianPoTong, true, true, true, 0, 0, 0});
  });
  Draw_ChiCun_PoXian_DTQ(w, c, o.X(1), oy);
  FoundationAt(w, c, o, 10, 8);
  return 1;
}

int Draw_ChiCun_YuYingLi(CDTQ_YuYingLi* w, CBase_SGT* c, float, float oy) {
  if (!w || !c) return 0;
  Outline o(*w);
  Scaled(c, 0.75f, [&] { c->Draw_Dim_Points(o.X(3) - 5000, o.Y(3), o.X(3) - 5000, 0, Fmt2(w->m_fH), 1, 0); });
  Scaled(c, 0.25f, [&] {
    c->Draw_Dim_Points(0, 1200, 1000 * w->m_fB_Ding, 1200, Fmt2(w->m_fB_Ding), 1, 0);
    murus::sketch::RatioText(*c, o.X(2), o.Y(2), o.X(1), o.Y(1), w->m_fBeiPo, 0);
    // The base slope is labelled whatever the foundation kind, as this type does not go through
    // KeyOrBase.
    murus::sketch::RatioText(*c, o.X(3), o.Y(3), o.X(2), o.Y(2), w->m_fJiDiPoLv, 1, 1);
    ToeSteps(c, o, 3,
             {w->m_bTaiJie ? w->Get_TaiJieNum() : 0, w->m_fB1, w->m_fH1, w->m_fB2, w->m_fH2, w->m_fMianPo,
              w->m_fTaiJieMianPo, w->m_bTaiJieMianPoTong, false, false, true, 0, 1, 0});
    const float s = 1000 * w->m_fDingWeiJuLi;
    // Measured back from the rear top edge, as the body does when it places the line down the
    // wall.
    c->Draw_Dim_Points(o.X(1) - s, o.Y(0) - 500, o.X(1), o.Y(0) - 500, Fmt2(w->m_fDingWeiJuLi), 0, 1);
    if (!w->m_bPoQiQiangBei) {
      const float d = 1000 * w->m_fPoQiShiJuLi;
      c->Draw_Dim_Points(o.X(1) - d, 700, o.X(1), 700, Fmt2(w->m_fPoQiShiJuLi), 1, 0);
    }
  });
  Draw_ChiCun_PoXian_DTQ(w, c, 1000 * w->m_fB_Ding, oy);
  return 1;
}

int Draw_ChiCun_BanZhongLi(CDTQ_BanZhongLi* w, CBase_SGT* c, float, float oy) {
  if (!w || !c) return 0;
  Outline o(*w);
  Scaled(c, 0.75f, [&] { c->Draw_Dim_Points(o.X(3) - 3000, o.Y(1), o.X(3) - 3000, o.Y(2), Fmt2(w->m_fH), 0, 1); });
  Scaled(c, 0.25f, [&] {
    // The key is dimensioned whenever it is switched on, without regard to the foundation kind.
    if (w->m_bTuSun) KeyDims(w, c, o.X(3), o.Y(3), 1000, o.Y(2), 1200, 0);
    c->Draw_Dim_Points(0, 1000, o.X(1), 1000, Fmt2(w->m_fB_Ding), 1, 0);
    c->Draw_Dim_Points(o.X(4), o.Y(5) + 1000, o.X(5), o.Y(5) + 1000, Fmt2(w->m_fDL), 1, 0);
    c->Draw_Dim_Points(o.X(3) - 1000, o.Y(5), o.X(3) - 1000, o.Y(2), Fmt2(w->m_fDH), 0, 1);
    c->Draw_Dim_Points(o.X(3) - 600, o.Y(3), o.X(3) - 600, o.Y(4), Fmt2(w->m_fDH0), 1, 0);
    murus::sketch::RatioText(*c, o.X(0), o.Y(0), o.X(5), o.Y(5), w->m_fMianPo, 0);
    murus::sketch::RatioText(*c, o.X(2), o.Y(2), o.X(1), o.Y(1), w->m_fBeiPo, 0);
    if (!w->m_bPoQiQiangBei) {
      const float d = 1000 * w->m_fPoQiShiJuLi;
      c->Draw_Dim_Points(o.X(1) - d, 500, o.X(1), 500, Fmt2(w->m_fPoQiShiJuLi), 1, 0);
    }
  });
  Draw_ChiCun_PoXian_DTQ(w, c, o.X(1), oy);
  return 1;
}

int Draw_ChiCun_XuanBi(CDTQ_XuanBi* w, CBase_SGT* c, float, float oy) {
  if (!w || !c) return 0;
  Outline o(*w);
  auto X = [&](int i) { return o.X(i); };
  auto Y = [&](int i) { return o.Y(i); };
  Scaled(c, 0.75f, [&] { c->Draw_Dim_Points(X(6) - 4000, 0, X(6) - 4000, Y(6), Fmt2(w->m_fH), 0, 1); });
  Scaled(c, 0.25f, [&] {
    auto dim = [&](float x1, float y1, float x2, float y2, float v) {
      c->Draw_Dim_Points(x1, y1, x2, y2, Fmt2(v), 1, 0);
    };
    dim(0, 1000, X(1), 1000, w->m_fB_Ding);
    murus::sketch::RatioText(*c, X(0), Y(0), X(9), Y(9), w->m_fMianPo, 0);
    murus::sketch::RatioText(*c, X(1), Y(1), X(2), Y(2), w->m_fBeiPo, 0, 1);
    // A level base gets no slope text.
    if (std::fabs(w->m_fJiDiPoLv) > kTol) murus::sketch::RatioText(*c, X(6), Y(6), X(5), Y(5), w->m_fJiDiPoLv, 1, 1);
    const float DH = 1000 * w->m_fDH, DH1 = 1000 * w->m_fDH1;
    dim(X(7), Y(8) + 800, X(8), Y(8) + 800, w->m_fDL);
    dim(X(8) + 800, Y(8), X(8) + 800, Y(8) - DH, w->m_fDH);
    dim(X(6) - 800, Y(6), X(6) - 800, Y(7), w->m_fDH0);
    dim(X(3), Y(8) + 800, X(4), Y(8) + 800, w->m_fDL1);
    dim(X(3) - 800, Y(3) - DH1, X(3) - 800, Y(3), w->m_fDH1);
    // This thickness is not read from a model field but worked out from the outline: the drop from
    // point 4 to point 5, divided by 1000 to give model units.
    dim(X(4) + 800, Y(4), X(4) + 800, Y(5), (Y(4) - Y(5)) / 1000);
    // m_nJiaYe selects the haunches: 1 dimensions the one between points 8 and 9, 2 the one
    // between points 2 and 3, and 3 both.
    if (w->m_nJiaYe == 1 || w->m_nJiaYe == 3) {
      dim(X(8), Y(9) + 800, X(9), Y(9) + 800, w->m_fYB1);
      dim(X(6) - 800, Y(8), X(6) - 800, Y(9), w->m_fYH1);
    }
    if (w->m_nJiaYe == 2 || w->m_nJiaYe == 3) {
      dim(X(2), Y(2) + 800, X(3), Y(2) + 800, w->m_fYB2);
      dim(X(4) + 800, Y(2), X(4) + 800, Y(3), w->m_fYH2);
    }
    dim(X(6) - 2500, Y(6), X(6) - 2500, Y(6) + 1000 * w->m_fMaiShen, w->m_fMaiShen);
    if (w->m_bTuSun) {
      // Giving xHT puts the key's depth on the vertical of the slab end dimensions; KeyDims then
      // ignores the `after` distance passed as 0.
      const float xHT = X(4) + 800;
      KeyDims(w, c, X(6), Y(6), 800, Y(6), 0, 1, &xHT);
    }
  });
  Draw_ChiCun_PoXian_DTQ(w, c, 1000 * w->m_fB_Ding, oy);
  return 1;
}

int Draw_ChiCun_FuBi(CDTQ_FuBi* w, CBase_SGT* c, float, float oy) {
  if (!w || !c) return 0;
  Outline o(*w);
  auto X = [&](int i) { return o.X(i); };
  auto Y = [&](int i) { return o.Y(i); };
  Scaled(c, 0.75f, [&] {
    if (std::fabs(w->m_fJiDiPoLv) > kTol) murus::sketch::RatioText(*c, X(5), Y(5), X(4), Y(4), w->m_fJiDiPoLv, 1, 1);
    c->Draw_Dim_Points(X(5) - 4000, 0, X(5) - 4000, Y(5), Fmt2(w->m_fH), 0, 1);
  });
  Scaled(c, 0.25f, [&] {
    const float DH = 1000 * w->m_fDH;
    c->Draw_Dim_Points(0, 1000, X(1), 1000, Fmt2(w->m_fB), 1, 0);
    c->Draw_Dim_Points(X(6), Y(6) + 1000, X(7), Y(6) + 1000, Fmt2(w->m_fDL), 1, 0);
    c->Draw_Dim_Points(X(2), Y(7) + 1000, X(3), Y(7) + 1000, Fmt2(w->m_fDL1), 1, 0);
    c->Draw_Dim_Points(X(5) - 1000, Y(5), X(5) - 1000, Y(6), Fmt2(w->m_fDH0), 1, 0);
    c->Draw_Dim_Points(X(4) + 1200, Y(3), X(4) + 1200, Y(3) - DH, Fmt2(w->m_fDH), 0, 0);
    // What remains of the slab's depth below DH, taken from the outline: with Y(3) = -5500, DH =
    // 400 and Y(4) = -6000 it reads 0.10.
    c->Draw_Dim_Points(X(4) + 1200, Y(3) - DH, X(4) + 1200, Y(4), Fmt2((Y(3) - DH - Y(4)) / 1000), 0, 0);
    if (w->m_bTuSun) KeyDims(w, c, X(5), Y(5), 800, Y(5), 1200, 0);
    c->Draw_Dim_Points(X(6) - 2500, Y(5), X(6) - 2500, Y(5) + 1000 * w->m_fMaiShen, Fmt2(w->m_fMaiShen), 1, 0);
  });
  Draw_ChiCun_PoXian_DTQ(w, c, 1000 * w->m_fB, oy);
  return 1;
}

int Draw_ChiCun_JiaJinTu(CDTQ_JiaJinTu* w, CBase_SGT* c, float ox, float oy) {
  if (!w || !c) return 0;
  Outline o(*w);
  const int seg = std::clamp(w->m_nFenDuanNum, 1, CDTQ_JiaJinTu::kMaxFenDuan);
  // Each segment adds two outline points after the first two, so two segments end at point 5. The
  // cap keeps the index inside a shorter outline.
  const int last = std::min(2 * seg + 1, o.Last());
  Scaled(c, 0.5f, [&] { c->Draw_Dim_Points(-5000, o.Y(last), -5000, o.Y(0), Fmt2(w->m_fH), 1, 0); });
  Scaled(c, 0.25f, [&] {
    for (int j = 0; j < seg; ++j) {
      c->Draw_Dim_Points(o.X(1) + 2000, o.Y(2 * j + 1), o.X(1) + 2000, o.Y(2 * j + 2), Fmt2(w->m_fFenDuanGao[j]), 0,
                         0);
      // Every width gets its own row, 800 apart: with three segments they lie 4000, 3200 and 2400
      // below the foot, the topmost segment's row being the lowest.
      const float yr = o.Y(last) - 4000 + 800 * j;
      c->Draw_Dim_Points(o.X(0), yr, o.X(2 * j + 1), yr, Fmt2(w->m_fFenDuanChang[j]), 1, 1);
    }
  });
  Draw_ChiCun_PoXian_DTQ(w, c, ox, oy);
  return 1;
}

int Draw_ChiCun_MaoGan(CDTQ_MaoGan* w, CBase_SGT* c, float, float oy) {
  if (!w || !c) return 0;
  const float H = 1000 * w->m_fH, Dc = 1000 * w->m_fLeiZhuGao, n = w->m_fBeiPo;
  Scaled(c, 0.75f, [&] { c->Draw_Dim_Points(-5000, -H, -5000, 0, Fmt2(w->m_fH), 1, 0); });
  Scaled(c, 0.25f, [&] {
    c->Draw_Dim_Points(0, 1000, Dc, 1000, Fmt2(w->m_fLeiZhuGao), 1, 0);
    for (int i = 0; i < std::clamp(w->m_nMaoGanNum, 0, CDTQ_MaoGan::kMaxMaoGan); ++i) {
      const float D = 1000 * w->m_fMaoGanJuDing[i], Lf = 1000 * w->m_fZiYouDuan[i], Lb = 1000 * w->m_fMaoGuDuan[i];
      const float a = w->m_fMaoGanJiao[i], th = Rad(a), ca = std::cos(th), sa = std::sin(th);
      // The length dimensions are moved off the anchor at right angles to it, by 1000 times the
      // cosine of its angle: 866 at 30 degrees.
      const float hx = -D * n, hy = -D, ox = hx - 1000 * ca * sa, oy2 = hy - 1000 * ca * ca;
      // Each anchor's depth gets its own vertical, 800 further out than the one before, so the
      // third stands at x = -2400.
      c->Draw_Dim_Points(-800 - 800 * i, -D, -800 - 800 * i, 0, Fmt2(w->m_fMaoGanJuDing[i]), 1, 0);
      c->Draw_DimJiaoDu(hx, hy, -a, 0, Fmt2(a), 15);
      c->Draw_Dim_Points(ox, oy2, ox + Lf * ca, oy2 - Lf * sa, Fmt2(w->m_fZiYouDuan[i]), 1, 1);
      // Starts where the free length ended, so the two lengths form one chain along the anchor.
      c->Draw_Dim_Points(ox + Lf * ca, oy2 - Lf * sa, ox + (Lf + Lb) * ca, oy2 - (Lf + Lb) * sa,
                         Fmt2(w->m_fMaoGuDuan[i]), 1, 1);
    }
  });
  Draw_ChiCun_PoXian_DTQ(w, c, Dc, oy);
  return 1;
}

int Draw_ChiCun_MaoDingBan(CDTQ_MaoDingBan* w, CBase_SGT* c, float, float oy) {
  if (!w || !c) return 0;
  const float H = 1000 * w->m_fH, Dc = 1000 * w->m_fLeiZhuGao, n = w->m_fBeiPo;
  Scaled(c, 0.75f, [&] { c->Draw_Dim_Points(-6000, -H, -6000, 0, Fmt2(w->m_fH), 1, 0); });
  Scaled(c, 0.25f, [&] {
    c->Draw_Dim_Points(0, 1200, Dc, 1200, Fmt2(w->m_fLeiZhuGao), 1, 0);
    for (int i = 0; i < std::clamp(w->m_nMaoGanNum, 0, CDTQ_MaoDingBan::kMaxLaGan); ++i) {
      const float D = w->m_fMaoGanJuDing[i], L = w->m_fMaoGanChang[i], A = w->m_fMaoDingBanGao[i];
      c->Draw_Dim_Points(-800 - 800 * i, -1000 * D, -800 - 800 * i, 0, Fmt2(D), 1, 0);
      // The tie's length is written 0.8 below the tie, so that the dimension does not cover it.
      c->Draw_Dim_Points(-1000 * D * n, -1000 * (D + 0.8f), 1000 * (L - D * n), -1000 * (D + 0.8f), Fmt2(L), 1, 1);
      c->Draw_Dim_Points(1000 * L + 1000, -1000 * D + 500 * A, 1000 * L + 1000, -1000 * D - 500 * A, Fmt2(A), 0, 0);
    }
  });
  Draw_ChiCun_PoXian_DTQ(w, c, Dc, oy);
  return 1;
}

int Draw_ChiCun_ZhuangBan(CDTQ_ZhuangBan* w, CBase_SGT* c, float, float oy) {
  if (!w || !c) return 0;
  const float Lp = 1000 * w->m_fZhuangChang, E = 1000 * w->m_fQianRuShenDu;
  const float wd = 1000 * (w->m_nJieMianXingZhuang ? w->m_fZhuangGao : w->m_fZhuangJing);
  Scaled(c, 0.75f, [&] { c->Draw_Dim_Points(-6000, -Lp, -6000, 0, Fmt2(w->m_fZhuangChang), 1, 0); });
  Scaled(c, 0.25f, [&] {
    c->Draw_Dim_Points(0, 1000, wd, 1000, Fmt2(wd / 1000), 1, 0);
    // The embedded length is measured up from the pile tip, so its upper end marks the ground
    // level.
    c->Draw_Dim_Points(wd + 1200, -Lp + E, wd + 1200, -Lp, Fmt2(w->m_fQianRuShenDu), 0, 0);
  });
  Draw_ChiCun_PoXian_DTQ(w, c, wd, oy);
  return 1;
}

// ---------------------------------------------------------------- sketches

int Draw_HoldfastQiang(CDTQ_ZhongLi* w, CBase_SGT* c) {
  // The batter is read before Compose can test for null, hence the test in the argument.
  return Compose(w, c, Draw_QiangShen_ZhongLi, Draw_ChiCun_ZhongLi, w ? w->m_fMianPo : 0, true);
}
int Draw_HoldfastQiang(CDTQ_HengZhong* w, CBase_SGT* c) {
  return Compose(w, c, Draw_QiangShen_HengZhong, Draw_ChiCun_HengZhong, w ? w->m_fMianPo : 0, true);
}
int Draw_HoldfastQiang(CDTQ_XieHeBan* w, CBase_SGT* c) {
  return Compose(w, c, Draw_QiangShen_XieHeBan, Draw_ChiCun_XieHeBan, w ? w->m_fMianPo : 0, true);
}
int Draw_HoldfastQiang(CDTQ_BanZhongLi* w, CBase_SGT* c) {
  return Compose(w, c, Draw_QiangShen_BanZhongLi, Draw_ChiCun_BanZhongLi, 0, false);
}
int Draw_HoldfastQiang(CDTQ_YuYingLi* w, CBase_SGT* c) {
  return Compose(w, c, Draw_QiangShen_YuYingLi, Draw_ChiCun_YuYingLi, 0, false);
}
int Draw_HoldfastQiang(CDTQ_XuanBi* w, CBase_SGT* c) {
  return Compose(w, c, Draw_QiangShen_XuanBi, Draw_ChiCun_XuanBi, 0, false);
}
int Draw_HoldfastQiang(CDTQ_FuBi* w, CBase_SGT* c) {
  return Compose(w, c, Draw_QiangShen_FuBi, Draw_ChiCun_FuBi, 0, false);
}
int Draw_HoldfastQiang(CDTQ_JiaJinTu* w, CBase_SGT* c) {
  // The only type that starts its slope at the facing, so it also gets no slip figure from
  // Compose.
  return Compose(w, c, Draw_QiangShen_JiaJinTu, Draw_ChiCun_JiaJinTu, 0, false, true);
}
int Draw_HoldfastQiang(CDTQ_MaoGan* w, CBase_SGT* c) {
  return Compose(w, c, Draw_QiangShen_MaoGan, Draw_ChiCun_MaoGan, 0, false);
}
int Draw_HoldfastQiang(CDTQ_MaoDingBan* w, CBase_SGT* c) {
  return Compose(w, c, Draw_QiangShen_MaoDingBan, Draw_ChiCun_MaoDingBan, 0, false);
}
int Draw_HoldfastQiang(CDTQ_ZhuangBan* w, CBase_SGT* c) {
  return Compose(w, c, Draw_QiangShen_ZhuangBan, Draw_ChiCun_ZhuangBan, 0, false);
}
// Draws nothing yet reports success, so Draw_Sketch_DTQ returns 1 for this type with the canvas
// unchanged.
int Draw_HoldfastQiang(CDTQ_XuanBi_ZP*, CBase_SGT*) { return 1; }
int Draw_HoldfastQiang(CDTQ_FuBi_ZP*, CBase_SGT*) { return 1; }
// Draws only the slip figure, from a copy of the wall, and returns 1 even when the wall or the
// canvas is null.
int Draw_HoldfastQiang_ZTWD(CDTQ_XuanBi_ZP* w, CBase_SGT* c) {
  if (!w || !c) return 1;
  CDTQ_XuanBi_ZP m(*w);
  ::Draw_Slipcal_DTQ(&m, c);
  return 1;
}
int Draw_HoldfastQiang_ZTWD(CDTQ_FuBi_ZP* w, CBase_SGT* c) {
  if (!w || !c) return 1;
  CDTQ_FuBi_ZP m(*w);
  ::Draw_Slipcal_DTQ(&m, c);
  return 1;
}

// A dynamic_cast also matches classes derived from its target and the first hit wins, so a derived
// type must be tested before its base; keep this in mind when adding or moving a line. A null wall
// fails every cast and gives 0, as does a type not listed.
int Draw_Sketch_DTQ(CDTQ_Base* w, CBase_SGT* c) {
  if (auto* p = dynamic_cast<CDTQ_XieHeBan*>(w)) return Draw_HoldfastQiang(p, c);
  if (auto* p = dynamic_cast<CDTQ_HengZhong*>(w)) return Draw_HoldfastQiang(p, c);
  if (auto* p = dynamic_cast<CDTQ_ZhongLi*>(w)) return Draw_HoldfastQiang(p, c);
  if (auto* p = dynamic_cast<CDTQ_BanZhongLi*>(w)) return Draw_HoldfastQiang(p, c);
  if (auto* p = dynamic_cast<CDTQ_YuYingLi*>(w)) return Draw_HoldfastQiang(p, c);
  if (auto* p = dynamic_cast<CDTQ_FuBi_ZP*>(w)) return Draw_HoldfastQiang(p, c);
  if (auto* p = dynamic_cast<CDTQ_XuanBi_ZP*>(w)) return Draw_HoldfastQiang(p, c);
  if (auto* p = dynamic_cast<CDTQ_XuanBi*>(w)) return Draw_HoldfastQiang(p, c);
  if (auto* p = dynamic_cast<CDTQ_FuBi*>(w)) return Draw_HoldfastQiang(p, c);
  if (auto* p = dynamic_cast<CDTQ_JiaJinTu*>(w)) return Draw_HoldfastQiang(p, c);
  if (auto* p = dynamic_cast<CDTQ_MaoGan*>(w)) return Draw_HoldfastQiang(p, c);
  if (auto* p = dynamic_cast<CDTQ_MaoDingBan*>(w)) return Draw_HoldfastQiang(p, c);
  if (auto* p = dynamic_cast<CDTQ_ZhuangBan*>(w)) return Draw_HoldfastQiang(p, c);
  return 0;
}
