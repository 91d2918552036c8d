// The calculation sketch of a building-slope wall: wall body, key, natural
// ground and water, back slope with its surcharges, front ground, base slab,
// layers, fissure water, structural planes and added forces. The model draws
// itself: the geometry is made consistent first and the outline query leaves
// the toe and heel points in the model, as every other outline query does.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "murus/jpdtq.h"
#include "murus/jpdtq_maogan.h"
#include "murus/sketch.h"

namespace {

constexpr float kPi = 3.1415927f;
// Degrees to radians as the sketch writes it: the degrees times pi, then over 180.
inline float Rad(float degrees) { return degrees * kPi / 180; }
// Serves both as the tolerance of intersections and as a floor that keeps divisors and slope runs
// off zero.
constexpr float kTol = 0.00001f;
// Stands in for an unbounded length in rays, vertical cuts and full-width loads. Model lengths are
// multiplied by 1000 for drawing, so this equals 1000 model units.
constexpr float kFar = 1000000;
constexpr float kLoadScale = 50;  // drawing units per kPa or kN/m

// Registers the pattern, a dash of 0.4 and a gap of 0.4 given as a negative length. Call it before
// SetCurLType selects the name.
void DashedLineType(CBase_SGT* c) {
  const float e[2] = {0.4f, -0.4f};
  c->Add_LType("DASHED400", "- - - - -", 2, 1.0f, e, 1000);
}

// Intersects the segment 1-2 with the segment 3-4. Callers use x and y only after a true result,
// so keep that test in front of each use.
bool Meet(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& x, float& y) {
  return JH_GetInterPoint_LineSection(x1, y1, x2, y2, x3, y3, x4, y4, x, y, kTol) != 0;
}

// Where the back slope starts: on the wall back below the top where the model says so, else the
// slope-start distance in from the top-back corner (x0, y0).
void SlopeStart(CJPDTQ_Base* w, float x0, float y0, float& x, float& y) {
  // The sideways shift comes from the model for that depth, which keeps the start on the wall
  // back: a depth of 0.5 gives y0 - 500 and x0 plus 1000 times Get_X0Po(0.5).
  if (w->m_bPoQiQiangBei) {
    const float d = w->m_fPoQiShenDu;
    x = x0 + 1000 * w->Get_X0Po(d), y = y0 - 1000 * d;
  } else {
    x = x0 - 1000 * w->m_fPoQiShiJuLi, y = y0;
  }
}

// A load arrow onto the slope: the shaft from `height` above and two strokes at the tip.
void LoadArrow(CBase_SGT* c, float x, float y, float height) {
  // The tip is at (x, y) on the slope, so the pen returns there before the second stroke. Heights
  // are loads times kLoadScale: 10 gives a shaft of 500.
  c->Draw_Line(x, y, x, y + height, 1.0f);
  c->MoveTo(x, y);
  c->LineTo_Relative(40, 200);
  c->MoveTo(x, y);
  c->LineTo_Relative(-40, 200);
}

}  // namespace

// Draws the whole sketch in a fixed order: geometry first, then wall, ground, loads and
// dimensions, then the parts that depend on wall type and on rock or soil. Most steps are called
// through the wall, so a derived class can supply its own.
int CJPDTQ_Base::Draw_HoldfastQiang(CJPDTQ_Base* wall, CBase_SGT* c) {
  if (!wall || !c) return 0;
  CJPDTQ_Base* w = wall;
  c->Push_ENV();
  // This comes before the outline is queried, because the points read below must belong to the
  // adjusted geometry.
  w->Check_XieTiaoXing();
  float x[20] = {}, y[20] = {};
  w->GetQiangJiaoDian(x, y);
  const float Bx = 1000 * x[1], By = 1000 * y[1];
  const float Tx = 1000 * w->m_fZhiX, Ty = 1000 * w->m_fZhiY, Kx = 1000 * w->m_fZhongX, Ky = 1000 * w->m_fZhongY;
  // k is the horizontal run of the wall back per unit of depth, used later to place the structural
  // plane. For types 5 and 6 it comes from the chord between outline point 1 and the heel: a run
  // of 1000 over a drop of 5000 gives 0.2.
  float k = w->GetQiangBeiN1();
  if (w->m_nType == 5 || w->m_nType == 6) {
    float d = By - Ky;
    // Replaces a drop of almost zero, which would otherwise divide by zero in the next statement.
    if (std::fabs(d) < kTol) d = kTol;
    k = (Kx - Bx) / d;
  }
  const float n = w->GetQiangMianN(), h = 1000 * w->Get_H_Qiang();
  // (Fx, Fy) is where the front slope begins. It stays at the toe for type 13 and when the query
  // below returns fewer than two points.
  float Fx = Tx, Fy = Ty;
  if (w->m_nType == 14 || w->m_nType == 15) {
    const auto* a = dynamic_cast<const CJPDTQ_MaoGan_Base*>(w);
    Fx = 0, Fy = -h + 1000 * w->m_fMaiShen + (a ? 1000 * a->m_LiZhu.m_fHd : 0);
  } else if (w->m_nType != 13) {
    float gx[200] = {}, gy[200] = {};
    // The query is made with m_bMaiShen forced to 1, and the model's own value is put back
    // afterwards whatever the query returned. A return added between these lines would leave the
    // model changed.
    const int keep = w->m_bMaiShen;
    w->m_bMaiShen = 1;
    if (w->Get_PoXian_ZTWD(gx, gy) > 1) Fx = 1000 * gx[1], Fy = 1000 * gy[1];
    w->m_bMaiShen = keep;
  }
  const bool rock = w->m_nBianPoType == JP_YANZHI;
  float px[10] = {}, py[10] = {};
  w->Draw_QiangTi(w, c, 0, 0, px, py);
  w->Draw_TuSun(w, c, Tx, Ty);
  w->Draw_HengPo_ShuiWei(w, c, Kx, Ky, h, Tx, Ty);
  w->Draw_PoXian(w, c, Bx, By, 1);
  // This short level line stands for the front ground, m_fMaiShen above the toe. It is left out
  // when the rock stability branch further down draws the real front profile, and when the wall
  // has no point at that level.
  if (!(w->m_bZTWD && rock) && w->m_nType != 13) {
    const float yg = w->m_fMaiShen + w->m_fZhiY;
    float xg = 0;
    if (w->Get_QT_YsX(yg, 0, xg)) {
      c->Push_ENV();
      c->SetCurColor(7);
      c->MoveTo(1000 * xg, 1000 * yg);
      c->LineTo_Relative(-4000, 0);
      c->Pop_ENV();
    }
  }
  if (w->m_nType == 1 || w->m_nType == 2) w->Draw_JiChu(w, c, n, Tx, Ty, Kx, Ky);
  if (!rock) w->Draw_TuCeng(w, c, 0, 0);
  w->Draw_LieXiShui(w, c, 0, 0);
  if (rock) w->Draw_JieGouMian(w, c, Bx, By, k);
  w->Draw_WaiLi(w, c, 0, 0);
  w->Draw_ChiCun(w, c, 0, 0);
  if (w->IsMaoGanDTQ()) {
    // Plates start from outline point 1 and the anchors from point 0, the two ends of the wall top
    // that the other drawing methods also use. The cast guards the read of m_Ban, which belongs to
    // the anchored class.
    if (const auto* a = dynamic_cast<const CJPDTQ_MaoGan_Base*>(w); a && a->m_Ban.m_bHaveBan) w->Draw_Ban(c, Bx, By);
    w->Draw_MaoGan(c, 1000 * x[0], 1000 * y[0]);
    if (!rock) w->Draw_TuCeng_up(w, c, 0, 0);
    w->Draw_TuCeng_down(w, c, Kx, Ky);
  }
  if (w->m_bZTWD) {
    // Rock gets its front profile and the plane through the foundation, both starting at (Fx, Fy);
    // soil is handed to Draw_Slipcal_DTQ instead.
    if (rock) {
      w->Draw_PoXian_Face(w, c, Fx, Fy, 1);
      w->Draw_JieGouMian_DiJi(w, c, Bx, By, Fx, Fy);
    } else {
      Draw_Slipcal_DTQ(w, c);
    }
  }
  if (w->m_bDrawCeMian) w->Draw_QiangTi_CeMianTu(w, c, 0, 0, px, py);
  if (w->m_bDrawPingMian) w->Draw_QiangTi_PingMianTu(w, c, 0, 0, px, py);
  c->Pop_ENV();
  return 1;
}

int CJPDTQ_Base::Draw_QiangTi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0, float*, float*) {
  if (!wall || !c) return 0;
  c->Push_ENV();
  float x[20] = {}, y[20] = {};
  // The arrays hold 20 points, so the count is capped before it is used as an index bound.
  const int n = std::min(wall->GetQiangJiaoDian(x, y), 20);
  auto P = [&](int i, float& X, float& Y) { X = x0 + 1000 * x[i], Y = y0 + 1000 * y[i]; };
  for (int i = 0; i < n; ++i) {
    float ax, ay, bx, by;
    // The index wraps, so the last point is joined to the first and the outline closes: four
    // points give the edges 0-1, 1-2, 2-3 and 3-0.
    P(i, ax, ay), P((i + 1) % n, bx, by);
    c->Draw_Line(ax, ay, bx, by, 1.0f);
  }
  float ax, ay, bx, by;
  // The extra lines join fixed point numbers for each type, so each branch first checks that the
  // outline has that many points.
  if (wall->m_nType == 6 && n > 3) {
    P(1, ax, ay), P(3, bx, by);
    c->Draw_Line(ax, ay, bx, by, 1.0f);
  } else if (wall->m_nType == 5 && wall->m_bQiangBeiJGM && n > 5) {
    DashedLineType(c);
    c->Push_ENV();
    c->SetCurLType("DASHED400");
    c->SetCurColor("8");
    P(1, ax, ay), P(5, bx, by);
    c->Draw_Line(ax, ay, bx, by, 1.0f);
    c->Pop_ENV();
  } else if ((wall->m_nType == 1 && n > 5) || (wall->m_nType == 2 && n > 7)) {
    // The back line continued under the heel step, in four dashes.
    c->Push_ENV();
    c->SetCurColor("8");
    wall->m_nType == 1 ? (P(2, ax, ay), P(5, bx, by)) : (P(4, ax, ay), P(7, bx, by));
    // The line is split into sevenths and the even ones are drawn, so it both starts and ends with
    // a dash and has three gaps between.
    for (int part : {0, 2, 4, 6})
      c->Draw_Line(ax + (bx - ax) * part / 7, ay + (by - ay) * part / 7, ax + (bx - ax) * (part + 1) / 7,
                   ay + (by - ay) * (part + 1) / 7, 1.0f);
    c->Pop_ENV();
  }
  c->Pop_ENV();
  return 1;
}

// Draws the key as three sides below the base, open at the top. With a width of 0.5, a depth of
// 0.3 and an offset of 0.2, a toe at (0, -5000) gives a box from x = 200 to 700 reaching down to
// -5300.
int CJPDTQ_Base::Draw_TuSun(CJPDTQ_Base* wall, CBase_SGT* c, float x, float y) {
  if (!wall || !c) return 0;
  const float w = 1000 * wall->m_fTuSun_BT, d = 1000 * wall->m_fTuSun_HT, o = 1000 * wall->m_fTuSun_BT1;
  // A key that is switched off, at most one drawing unit wide or deep, or offset backwards from
  // the toe is skipped and still reported as success.
  if (!wall->m_bTuSun || w <= 1 || d <= 1 || o <= -kTol) return 1;
  c->MoveTo(x + o, y);
  c->LineTo_Relative(0, -d);
  c->LineTo_Relative(w, 0);
  c->LineTo_Relative(0, d);
  return 1;
}

// Draws the natural ground behind the heel, the ground under a stepped base and the water marks on
// both sides. (xh, yh) is the heel, xt the toe's x and h the wall height, which sets the line
// length and the depth limit for the water.
int CJPDTQ_Base::Draw_HengPo_ShuiWei(CJPDTQ_Base* wall, CBase_SGT* c, float xh, float yh, float h, float xt, float) {
  if (!wall || !c) return 0;
  c->Push_ENV();
  const bool stepped = wall->m_nJiChuLeiXing == 2;
  float x = xh - (stepped ? 1000 * wall->m_JcTaiJie.m_fD2 : 0), y = yh;
  // A level or negative slope is raised to a tiny angle, so it is drawn practically flat.
  const float a = std::max(Rad(wall->m_fHengPoJiao), kTol);
  auto ticks = [&](float x1, float y1, float len, float sign) {
    // One tick falls every 500 along the line, the first at 500 and not at the start; a length of
    // 1800 gives three. Each is 300 long and turned 135 degrees back from the line's direction, so
    // it hangs below it.
    const int count = static_cast<int>(std::fabs(len) / 500);
    for (int i = 0; i < count; ++i) {
      x1 += sign * 500 * std::cos(a), y1 += sign * 500 * std::sin(a);
      c->Draw_Line(x1, y1, x1 + 300 * std::cos(a - 2.3561945f), y1 + 300 * std::sin(a - 2.3561945f), 1.0f);
    }
  };
  if (wall->m_nBianPoType != JP_YANZHI) {
    c->Draw_Line(x, y, x + 0.6f * h * std::cos(a), y + 0.6f * h * std::sin(a), 1.0f);
    ticks(x, y, 0.6f * h, 1);
  }
  if (stepped) {
    float sum = 0;
    const int steps = std::clamp(wall->m_JcTaiJie.m_nJieShu, 0, CDTQJc_TaiJie::kMax);
    for (int i = 0; i < steps; ++i) sum += wall->m_JcTaiJie.m_fH[i];
    x = xh - 1000 * wall->m_JcTaiJie.m_fD2, y = yh + 100;
    const float L = -1.4f * 1000 * sum;
    c->Draw_Line(x, y, x + 1.2f * L * std::cos(a), y + 1.2f * L * std::sin(a), 1.0f);
    ticks(x, y, -1.2f * L, -1);
  }
  if (wall->m_nHuanJing == 1 || wall->m_nHuanJing == 3) {
    float cx[20] = {}, cy[20] = {};
    wall->GetQiangJiaoDian(cx, cy);
    // Water levels are elevations while the sketch has its zero at the wall top, so the top's
    // elevation is subtracted: 98.5 against a top of 100 gives -1500.
    const float yb = 1000 * (wall->m_fShuiWei_Nei - wall->m_fQiangDingBiaoGao);
    const float yf = 1000 * (wall->m_fShuiWei_Wai - wall->m_fQiangDingBiaoGao);
    // The rightmost of the heel and two outline points, so the back water mark starts beyond the
    // wall whichever of them sticks out furthest.
    const float xr = std::max({xh, 1000 * cx[1], 1000 * cx[3]});
    // Each row holds the offset from the reference x, the drop and the length of one stroke. The
    // three back strokes run 2000-4000, 2500-3500 and 2900-3100, so they narrow around 3000; the
    // front ones mirror this to the left.
    const float marks[3][3] = {{2000, 0, 2000}, {2500, -200, 1000}, {2900, -400, 200}};
    const float front[3][3] = {{-800, 0, 2000}, {-1300, -200, 1000}, {-1700, -400, 200}};
    // A level deeper than one and a half wall heights gets no mark, which keeps the sketch from
    // being stretched by it.
    if (yb > -1.5f * h) {
      c->Push_ENV();
      c->SetCurColor(5);
      for (const auto& m : marks) c->Draw_Line(xr + m[0], yb + m[1], xr + m[0] + m[2], yb + m[1], 1.0f);
      c->Pop_ENV();
    }
    if (yf > -1.5f * h) {
      c->Push_ENV();
      c->SetCurColor(5);
      for (const auto& m : front) c->Draw_Line(xt + m[0], yf + m[1], xt + m[0] - m[2], yf + m[1], 1.0f);
      c->Pop_ENV();
    }
  }
  c->Pop_ENV();
  return 1;
}

// Walks the slope segment by segment from its start, drawing each with its surcharges. (x, y) is
// the start of the current segment and moves on only after its loads are drawn, because Pt
// measures from it.
int CJPDTQ_Base::Draw_PoXian(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0, int bBand) {
  if (!wall || !c) return 0;
  c->Push_ENV();
  float x = 0, y = 0;
  SlopeStart(wall, x0, y0, x, y);
  {
    // The first segment's direction is continued as a dashed line out to 10000 when the segment is
    // shorter. A run of 3000 with a rise of 4000 is 5000 long, so the dashes cover 5000 to 10000.
    const float dx = std::max(1000 * wall->m_PoXian[0].m_fDx, kTol), dy = 1000 * wall->m_PoXian[0].m_fDy;
    const float a = std::atan(dy / dx), l = std::hypot(dx, dy);
    if (l < 10000) {
      c->Push_ENV();
      c->SetCurColor("8");
      DashedLineType(c);
      c->SetCurLType("DASHED400");
      c->Draw_Line(x + l * std::cos(a), y + l * std::sin(a), x + 10000 * std::cos(a), y + 10000 * std::sin(a), 1.0f);
      c->Pop_ENV();
    }
  }
  // These two flags choose the load symbols: the highway frames appear only under that standard
  // and when loads do not act locally; otherwise arrows are drawn.
  const bool local = wall->IsDuoPoJuBuChaoZai() != 0, highway = wall->m_nBiaoZhun == BZ_GONGLU;
  const int segs = std::clamp(wall->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  for (int s = 0; s < segs; ++s) {
    const CPoMianXianDuan& seg = wall->m_PoXian[s];
    const float dx = 1000 * seg.m_fDx, dy = 1000 * seg.m_fDy, l = std::hypot(dx, dy);
    const float a = static_cast<float>(get_line_angle(0.0f, 0.0f, dx, dy));
    // Gives the point at distance t along the segment, so load positions and widths are measured
    // along the slope and not horizontally.
    auto Pt = [&](float t, float& X, float& Y) { X = x + t * std::cos(a), Y = y + t * std::sin(a); };
    c->SetCurColor(7);
    c->MoveTo(x, y);
    c->LineTo_Relative(dx, dy);
    c->SetCurColor("1");
    // Start and width of a load cut to its segment; false when it is not drawn.
    auto span = [&](float d, float w, float& D, float& Wd) {
      // On a segment 6000 long, a load starting at 5000 with a width of 3000 is cut to 1000. One
      // starting past the end is moved to the end with no width left, and a negative width is
      // refused.
      D = std::clamp(d, 0.0f, l);
      if (w < 0) return false;
      Wd = std::min(w, l);
      if (D + Wd > l) Wd = l - D;
      return true;
    };
    const int loads = std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu);
    for (int i = 0; i < loads; ++i) {
      const CHuanSuanTuZhu& q = seg.m_TuZhu[i];
      float D = 0, W = 0, X = 0, Y = 0;
      if (local || !highway) {
        if (q.m_nLeiXing == 1) {
          if (!local) continue;  // line loads show only where loads act locally
          const float v = kLoadScale * q.m_fP;
          // Loads that would be drawn less than one unit high, that is below 0.02, are left out.
          if (v < 1) continue;
          c->SetCurColor("2");
          Pt(std::clamp(1000 * q.m_fJuLi, 0.0f, l), X, Y);
          LoadArrow(c, X, Y, v);
          c->SetCurColor("1");
          continue;
        }
        // A triangular load rises from nothing at its start; where loads do not act locally only
        // the uniform ones are shown.
        const bool triangle = q.m_nLeiXing == 3;
        if (triangle && !local) continue;
        const float v = kLoadScale * q.m_fQ;
        if (v < 1 || !span(1000 * q.m_fJuLi, 1000 * q.m_fB0, D, W)) continue;
        // Five arrows stand at the quarter points. In a triangular load the first has no height
        // and is skipped, and the others rise as v/4, v/2, 3v/4 and v.
        for (int j = 0; j <= 4; ++j) {
          if (triangle && j == 0) continue;
          Pt(D + j * W / 4, X, Y);
          LoadArrow(c, X, Y, triangle ? v * j / 4 : v);
        }
        float ax, ay, bx, by;
        Pt(D, ax, ay), Pt(D + W, bx, by);
        // The top line starts on the slope itself for a triangular load and at height v for a
        // uniform one.
        c->Draw_Line(ax, triangle ? ay : ay + v, bx, by + v, 1.0f);
      } else {
        float hb = 1000 * q.m_fH0, w = 1000 * q.m_fB0;
        // Every load starts red, so a vehicle class left undrawn lends the next load no colour.
        c->SetCurColor("1");
        if (q.m_nGongLu < 12) {
          c->SetCurColor(q.m_nGongLu <= 3 ? "3" : "2");
          // With bBand set, the height comes from the class number and the width is unlimited
          // until span cuts it to the rest of the segment; class 5 gives a frame 900 high.
          if (bBand) hb = 1000 * (0.4f + 0.1f * q.m_nGongLu), w = kFar;
        }
        if (hb < 1 || !span(1000 * q.m_fJuLi, w, D, W)) continue;
        float ax, ay, bx, by;
        Pt(D, ax, ay), Pt(D + W, bx, by);
        c->Draw_Line(ax, ay, ax, ay + hb, 1.0f);
        c->Draw_Line(bx, by, bx, by + hb, 1.0f);
        c->Draw_Line(ax, ay + hb, bx, by + hb, 1.0f);
      }
    }
    x += dx, y += dy;
  }
  c->Pop_ENV();
  return 1;
}

// Draws only base kind 1 and reports success for the others as well.
int CJPDTQ_Base::Draw_JiChu(CJPDTQ_Base* wall, CBase_SGT* c, float n, float xt, float yt, float xh, float yh) {
  if (wall && wall->m_nJiChuLeiXing == 1) Draw_JiChu_HntDiBan(wall, c, n, xt, yt, xh, yh);
  return 1;
}

int CJPDTQ_Base::Draw_JiChu_HntDiBan(CJPDTQ_Base* wall, CBase_SGT* c, float n, float xt, float yt, float xh, float) {
  if (!wall || !c) return 0;
  const CDTQJc_HNTDiBan& s = wall->m_JcHNTDiBan;
  const float L = 1000 * s.m_fXuanTiaoChang, hr = 1000 * s.m_fGenBuGao, he = 1000 * s.m_fDuanTouGao;
  const float ws = 1000 * s.m_fSunTouKuan, hs = 1000 * s.m_fSunTouGao;
  // The slope of the base's underside is asked for only with types 1 and 2; for other types the
  // slab counts as level.
  const float nb = (wall->m_nType == 1 || wall->m_nType == 2) ? wall->GetQiangDiN2() : 0;
  // The tenon stands under the toe step where there is one, so it takes the step face's slope.
  float tenon = n;
  if (const auto* g = dynamic_cast<const CJPDTQ_ZhongLi_Base*>(wall);
      g && (wall->m_nType == 1 || wall->m_nType == 2) && g->m_bQiangZhiTaiJie)
    tenon = g->m_bTaiJieTongPo ? n : g->m_fTaiJieN;
  // The slab from the toe at (ox, oy): on the sketch itself, or at the origin of a turned drawing;
  // bottom is the run of its underside from the overhang's end.
  auto outline = [&](CBase_SGT* t, float ox, float oy, float bottom, float slope) {
    // Traced from the toe: L = 500, hr = 500 and he = 300 lead to (-500, -200), then down to
    // (-500, -500), along the underside and up by hr.
    t->MoveTo(ox, oy);
    t->LineTo_Relative(-L, he - hr);
    t->LineTo_Relative(0, -he);
    t->LineTo_Relative(bottom, 0);
    t->LineTo_Relative(0, hr);
    t->MoveTo(ox, oy);
    if (ws > 1 && hs > 1) {
      // The tenon's front face leans by the slope and its top is shortened by the same amount, so
      // its rear side is vertical at ws. The last stroke then runs on to the heel. Both sizes must
      // exceed one unit for this part to be drawn.
      t->LineTo_Relative(hs * slope, hs);
      t->LineTo_Relative(ws - hs * slope, 0);
      t->LineTo_Relative(0, -hs);
      t->LineTo_Relative(xh - xt - ws, 0);
    }
  };
  c->Push_ENV();
  c->SetCurColor("3");
  if (std::fabs(nb) < kTol) {
    outline(c, xt, yt, L + xh - xt, tenon);
  } else {
    // A sloping base is drawn level at the origin of a temporary drawing and then turned into
    // place. Its length is therefore measured along the slope: with nb = 0.2 a run of 3000 becomes
    // about 3059 and the turn is about -11.3 degrees.
    CBase_SGT t;
    t.New_MemDxf();
    t.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    t.Write_Tables();
    t.SetCurColor("3");
    const float a = std::atan(nb);
    outline(&t, 0, 0, L + (xh - xt) / std::cos(a), tenon - nb);
    // The insertion point is built from the canvas origin and scale by hand, and the same scale is
    // passed for the contents, so the slab's origin falls on the toe.
    c->InsertDxf(&t, c->m_fOrgX + c->m_fScale * xt, c->m_fOrgY + c->m_fScale * yt, -a * 180 / kPi, c->m_fScale,
                 c->m_fScale);
  }
  c->Pop_ENV();
  return 1;
}

// Layer boundaries of a list of thicknesses across the wall's outline.
static void LayerLines(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0, int count, const float* thick) {
  // All of this works in model units and is multiplied by 1000 only in the final draw call. The
  // thicknesses are measured down from the wall top, at level 0.
  float x[20] = {}, y[20] = {};
  const int n = std::min(wall->GetQiangJiaoDian(x, y), 20);
  if (n < 2) return;
  const float xmin = *std::min_element(x, x + n), xmax = *std::max_element(x, x + n);
  const float hh = *std::max_element(y, y + n) - *std::min_element(y, y + n);
  // The lines reach a third of the outline's height to the left and two thirds to the right: an
  // outline from 0 to 2 with a height of 6 gives -2 to 6.
  const float xl = xmin - hh / 3, xr = xmax + hh / 1.5f;
  float level = 0;
  // The last layer has no lower boundary, so n layers give n - 1 lines: thicknesses 2, 3 and 4 are
  // drawn at -2 and -5. The loop also ends once a level passes twice the outline's height.
  for (int i = 0; i + 1 < count; ++i) {
    level -= thick[i];
    if (-level > 2 * hh) break;
    float from = xl;
    for (int j = 0; j + 1 < n; ++j) {
      float ix, iy;
      // The line starts at the first outline edge it meets, in point order, which keeps it from
      // crossing the wall. A level that meets none of the edges tested starts at the far left.
      if (Meet(x[j], y[j], x[j + 1], y[j + 1], xl, level, xr, level, ix, iy)) {
        from = ix;
        break;
      }
    }
    c->Draw_Line(x0 + 1000 * from, y0 + 1000 * level, x0 + 1000 * xr, y0 + 1000 * level, 1.0f);
  }
}

int CJPDTQ_Base::Draw_TuCeng(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) {
  // Returns 0 without drawing when the fill is not layered, unlike the two variants below, which
  // have no such switch.
  if (!wall || !c || !wall->m_bFenCengTianTu) return 0;
  float t[kMaxTuCeng];
  const int n = std::clamp(wall->m_nTuCengNum, 0, kMaxTuCeng);
  // LayerLines takes plain thicknesses, so they are copied out of the layer records; n is already
  // clamped to the size of t.
  for (int i = 0; i < n; ++i) t[i] = wall->m_TuCeng[i].m_fHou;
  c->Push_ENV();
  c->SetCurColor("3");
  LayerLines(wall, c, x0, y0, n, t);
  c->Pop_ENV();
  return 1;
}

int CJPDTQ_Base::Draw_TuCeng_up(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) {
  if (!wall || !c) return 0;
  float t[kMaxJPTuCeng];
  const int n = std::clamp(wall->m_nTuCengNum_Up, 0, kMaxJPTuCeng);
  for (int i = 0; i < n; ++i) t[i] = wall->m_TuCeng_Up[i].m_fHou;
  c->Push_ENV();
  c->SetCurColor(8);
  LayerLines(wall, c, x0, y0, n, t);
  c->Pop_ENV();
  return 1;
}

// Here the layers are counted down from y0, for which the callers pass the heel level. That level
// is itself drawn first as a ground line, in its own colour.
int CJPDTQ_Base::Draw_TuCeng_down(CJPDTQ_Base* wall, CBase_SGT* c, float, float y0) {
  if (!wall || !c) return 0;
  float x[20] = {}, y[20] = {};
  const int n = std::min(wall->GetQiangJiaoDian(x, y), 20);
  if (n < 2) return 1;
  const float xmin = *std::min_element(x, x + n), xmax = *std::max_element(x, x + n);
  const float hh = *std::max_element(y, y + n) - *std::min_element(y, y + n);
  const float xl = xmin - hh / 3, xr = xmax + hh / 1.5f;
  c->Push_ENV();
  c->SetCurColor(3);
  c->Draw_Line(1000 * xl, y0, 1000 * xr, y0, 1.0f);
  c->SetCurColor(8);
  float level = 0;
  const int layers = std::clamp(wall->m_nTuCengNum_Down, 0, kMaxJPTuCeng);
  for (int i = 0; i + 1 < layers; ++i) {
    level -= wall->m_TuCeng_Down[i].m_fHou;
    if (-level > 2 * hh) break;
    c->Draw_Line(-500 * xr, y0 + 1000 * level, 1000 * xr, y0 + 1000 * level, 1.0f);
  }
  c->Pop_ENV();
  return 1;
}

int CJPDTQ_Base::Draw_WaiLi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) {
  if (!wall || !c) return 0;
  c->Push_ENV();
  char text[32];
  const int nf = std::clamp(wall->m_nWaiLiNum, 0, kMaxWaiLi);
  c->SetCurColor("1");
  // The largest force gets an arrow of 2000 and the others are in proportion: 50 beside 100 is
  // drawn 1000 long. Starting from kTol keeps the division safe from zero when no force is
  // positive.
  float pmax = kTol;
  for (int i = 0; i < nf; ++i) pmax = std::max(pmax, wall->m_WaiLi[i].m_fP);
  for (int i = 0; i < nf; ++i) {
    const CDTQ_WaiLi& f = wall->m_WaiLi[i];
    if (f.m_fP < 0.001f) continue;
    const float s = 2000 / pmax, a = Rad(f.m_fJiao), ux = std::cos(a), uy = std::sin(a);
    const float Ax = x0 + 1000 * f.m_fX, Ay = y0 + 1000 * f.m_fY;
    // The arrow's head is at the point of application and its tail lies back against the direction
    // of the force.
    c->DrawLineArrow(Ax - f.m_fP * s * ux, Ay - f.m_fP * s * uy, Ax, Ay);
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(f.m_fP));
    // The label goes to the side away from the shaft: left of the point for a force that acts
    // leftward or vertically, otherwise right of it.
    c->Draw_Text(ux < 0.0001f ? Ax - 500 : Ax + 100, Ay, 200, 0, text);
  }
  const int nd = std::clamp(wall->m_nWaiLiFenBuNum, 0, kMaxWaiLi);
  c->SetCurColor("2");
  float qmax = kTol;
  // Distributed loads have their own scale, taken from the largest m_fQ2, so their arrows cannot
  // be compared in length with those of the point forces.
  for (int i = 0; i < nd; ++i) qmax = std::max(qmax, wall->m_WaiLiFenBu[i].m_fQ2);
  for (int i = 0; i < nd; ++i) {
    const CDTQ_WaiLi_FenBu& f = wall->m_WaiLiFenBu[i];
    if (f.m_fQ2 < 0.001f) continue;
    const float s = 2000 / qmax, a = Rad(f.m_fJiao), ux = std::cos(a), uy = std::sin(a);
    const float Sx = x0 + 1000 * f.m_fX1, Sy = y0 + 1000 * f.m_fY1, Ex = x0 + 1000 * f.m_fX2, Ey = y0 + 1000 * f.m_fY2;
    // The two tail points are offset by the start and end intensities, and the line joining them
    // is the load diagram's outer edge.
    const float sx = Sx - f.m_fQ1 * s * ux, sy = Sy - f.m_fQ1 * s * uy, ex = Ex - f.m_fQ2 * s * ux, ey = Ey - f.m_fQ2 * s * uy;
    c->Draw_Line(sx, sy, ex, ey, 1.0f);
    for (int j = 0; j <= 4; ++j) {
      const float fx = sx + j * (ex - sx) / 4, fy = sy + j * (ey - sy) / 4;
      const float tx = Sx + j * (Ex - Sx) / 4, ty = Sy + j * (Ey - Sy) / 4;
      // An arrow without length is skipped, as happens at the start of a load that rises from
      // zero.
      if (std::hypot(tx - fx, ty - fy) > 0.001f) c->DrawLineArrow(fx, fy, tx, ty);
    }
    if (std::fabs(f.m_fQ1) > 0.001f) {
      std::snprintf(text, sizeof text, "%.1f", static_cast<double>(f.m_fQ1));
      c->Draw_Text(sx - 500, sy, 200, 0, text);
    }
    if (std::fabs(f.m_fQ2) > 0.001f) {
      std::snprintf(text, sizeof text, "%.1f", static_cast<double>(f.m_fQ2));
      c->Draw_Text(ex - 500, ey, 200, 0, text);
    }
  }
  c->Pop_ENV();
  return 1;
}

// Draws the structural plane behind the wall from its start on the back, at depth d under (xb,
// yb), up to the slope. k is the back's run per unit of depth. With the plane switched off nothing
// is drawn and the result is 1.
int CJPDTQ_Base::Draw_JieGouMian(CJPDTQ_Base* wall, CBase_SGT* c, float xb, float yb, float k) {
  if (!wall || !c || !wall->m_bQiangBeiJGM) return 1;
  const float d = 1000 * wall->m_QiangBeiJGM.m_fQiDian;
  float p1x = xb + d * k;
  const float p1y = yb - d;
  if (wall->m_nType == 2) {
    float x[20] = {}, y[20] = {};
    wall->GetQiangJiaoDian(x, y);
    // For type 2 the back is not one straight line. The start is shifted by the offset of outline
    // point 3, and k is applied only to the depth below that point.
    p1x = xb + 1000 * (x[3] - x[1]) + k * (d - std::fabs(1000 * y[3]));
  }
  // The ground is taken as a single ray at the first segment's inclination, so later slope
  // segments do not affect where the plane ends.
  const float gdx = std::max(1000 * wall->m_PoXian[0].m_fDx, kTol), g = std::atan(1000 * wall->m_PoXian[0].m_fDy / gdx);
  const float q0x = xb + kFar * std::cos(g), q0y = yb + kFar * std::sin(g);
  const float b = Rad(wall->m_QiangBeiJGM.m_fJiaoDu);
  const float q1x = p1x + kFar * std::cos(b), q1y = p1y + kFar * std::sin(b);
  if (wall->m_bLaLieXi) {
    const float xc = xb + 1000 * wall->m_fLaLieXiDist;
    float i1x, i1y, i2x, i2y;
    // With a tension crack the plane stops at the vertical through xc and the crack goes on up to
    // the ground. Both crossings are needed, else neither line is drawn.
    if (Meet(p1x, p1y, q1x, q1y, xc, -kFar, xc, kFar, i1x, i1y) && Meet(xb, yb, q0x, q0y, xc, -kFar, xc, kFar, i2x, i2y)) {
      c->SetCurColor("2");
      c->Draw_Line(p1x, p1y, i1x, i1y, 1.0f);
      c->Draw_Line(i1x, i1y, i2x, i2y, 1.0f);
    }
  } else {
    float ix, iy;
    if (Meet(xb, yb, q0x, q0y, p1x, p1y, q1x, q1y, ix, iy)) {
      c->SetCurColor("2");
      c->Draw_Line(p1x, p1y, ix, iy, 1.0f);
    }
  }
  return 1;
}

// Follows the front slope away from the wall: the segments are stored as positive runs and drops,
// so both are subtracted and the line goes left and down from (x, y).
int CJPDTQ_Base::Draw_PoXian_Face(CJPDTQ_Base* wall, CBase_SGT* c, float x, float y, int) {
  if (!wall || !c) return 0;
  c->Push_ENV();
  const int n = std::clamp(wall->m_nMianCePoXianNum, 0, kMaxXianDuan);
  for (int i = 0; i < n; ++i) {
    const float dx = 1000 * wall->m_MianCePoXian[i].m_fDx, dy = 1000 * wall->m_MianCePoXian[i].m_fDy;
    c->SetCurColor(7);
    c->MoveTo(x, y);
    c->LineTo_Relative(-dx, -dy);
    x -= dx, y -= dy;
  }
  c->Pop_ENV();
  return 1;
}

int CJPDTQ_Base::Draw_JieGouMian_DiJi(CJPDTQ_Base* wall, CBase_SGT* c, float xb, float yb, float xf, float yf) {
  if (!wall || !c) return 0;
  // The level at which the plane starts, measured down from the front slope's beginning by the
  // plane's own depth and the burial depth.
  const float yq = yf - 1000 * wall->m_ZhengTiJGM.m_fQiDian - 1000 * wall->m_fMaiShen;
  float sx = 0, sy = 0;
  bool found = false;
  float px = xf, py = yf;
  const int nf = std::clamp(wall->m_nMianCePoXianNum, 0, kMaxXianDuan);
  for (int i = 0; i < nf && !found; ++i) {
    const float dx = 1000 * wall->m_MianCePoXian[i].m_fDx, dy = 1000 * wall->m_MianCePoXian[i].m_fDy;
    // Looks for the first front segment that crosses this level; its crossing becomes the start of
    // the plane. If none does, the method returns 0 without drawing.
    found = Meet(px, py, px - dx, py - dy, -kFar, yq, kFar, yq, sx, sy);
    px -= dx, py -= dy;
  }
  if (!found) return 0;
  const float b = Rad(wall->m_ZhengTiJGM.m_fJiaoDu);
  const float rx = sx + kFar * std::cos(b), ry = sy + kFar * std::sin(b);
  const int nb = std::clamp(wall->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  // The first back slope segment that meets the segment (ax, ay)-(bx, by).
  auto onSlope = [&](float ax, float ay, float bx, float by, float& X, float& Y) {
    // Each segment is tested in model order from (xb, yb), and X and Y are used by the callers
    // only after a true result.
    float gx = xb, gy = yb;
    for (int i = 0; i < nb; ++i) {
      const float nx = gx + 1000 * wall->m_PoXian[i].m_fDx, ny = gy + 1000 * wall->m_PoXian[i].m_fDy;
      if (Meet(gx, gy, nx, ny, ax, ay, bx, by, X, Y)) return true;
      gx = nx, gy = ny;
    }
    return false;
  };
  if (wall->m_bLieXiMian) {
    const float xc = xb + 1000 * wall->m_fLieXiDist;
    float cx, cy, dx, dy;
    if (!onSlope(xc, -kFar, xc, kFar, cx, cy)) return 0;
    // The plane must reach the crack at or below the slope surface. A crossing above it would put
    // the plane outside the ground, so nothing is drawn.
    if (!Meet(sx, sy, rx, ry, xc, -kFar, xc, kFar, dx, dy) || dy > cy) return 0;
    c->SetCurColor("2");
    c->Draw_Line(sx, sy, dx, dy, 1.0f);
    c->Draw_Line(dx, dy, cx, cy, 1.0f);
  } else {
    float ex, ey;
    if (!onSlope(sx, sy, rx, ry, ex, ey)) return 0;
    c->SetCurColor("2");
    c->Draw_Line(sx, sy, ex, ey, 1.0f);
  }
  return 1;
}

int CJPDTQ_Base::Draw_LieXiShui(CJPDTQ_Base* wall, CBase_SGT* c, float, float y) {
  if (!wall || !c) return 0;
  c->Push_ENV();
  if (wall->m_bLieXiShui) {
    c->SetCurStyle("HZ");
    c->SetCurColor("3");
    float x[20] = {}, yy[20] = {};
    wall->GetQiangJiaoDian(x, yy);
    // y comes in model units here and is scaled in the call, unlike the drawing-unit origins of
    // the neighbouring methods; a caller passing scaled values would shift the mark a
    // thousandfold.
    Draw_ShuiWei(c, 1000 * (x[1] + wall->m_fLieXiDist), 1000 * (y - wall->m_fLieXiShuiDepth), 500,
                 wall->m_fLieXiShuiDepth);
  }
  c->Pop_ENV();
  return 1;
}

// The triangle's tip is at (x, y), the water level, and s sets the size of the symbol. v is used
// only for the text and does not move the mark.
int CJPDTQ_Base::Draw_ShuiWei(CBase_SGT* c, float x, float y, float s, float v) {
  if (!c) return 0;
  c->Push_ENV();
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
  c->Draw_Text(x - 25000.0f / 75, y + 25000.0f / 50, 25000.0f / 80, 0, text);
  c->MoveTo(x, y);
  c->LineTo(x - s, y + s);
  c->LineTo(x + s, y + s);
  c->LineTo(x, y);
  c->Draw_Line(x - 3 * s, y, x + 3 * s, y, 1.0f);
  c->Draw_Line(x - s, y - 0.5f * s, x + s, y - 0.5f * s, 1.0f);
  c->Draw_Line(x - 0.5f * s, y - s, x + 0.5f * s, y - s, 1.0f);
  c->Pop_ENV();
  return 1;
}

// ---------------------------------------------------------------- dimensions

namespace {

constexpr float kSmallDims = 0.25f, kMainDims = 0.75f;
constexpr float kLabelHeight = 200, kLabelWidthFactor = 0.75f;

// The canvas's dimension sizes scaled by f until the object goes out of scope.
class DimSize {
 public:
  // The environment is pushed before the sizes are scaled, so the pop in the destructor brings the
  // old ones back on each way out of the scope. A second object on the same canvas multiplies its
  // factor onto the first.
  DimSize(CBase_SGT* c, float f) : m_c(c) {
    c->Push_ENV();
    c->m_DimStyle.fTextSize *= f;
    c->m_DimStyle.fArrowSize *= f;
    c->m_DimStyle.fArrowWidth *= f;
  }
  ~DimSize() { m_c->Pop_ENV(); }
  // A copy would pop the same environment a second time, so copying is forbidden.
  DimSize(const DimSize&) = delete;
  DimSize& operator=(const DimSize&) = delete;

 private:
  // Borrowed, not owned: the canvas must outlive this object.
  CBase_SGT* m_c;
};

CString Metres(float v) {
  CString s;
  s.Format("%.2f", static_cast<double>(v));
  return s;
}

// The label is a separate value in model units, while the points are in drawing units. The text
// therefore does not follow when only the points are changed.
void Dim(CBase_SGT* c, float x1, float y1, float x2, float y2, float label, int a, int b) {
  c->Draw_Dim_Points(x1, y1, x2, y2, Metres(label), a, b);
}

// A label along a line; centred when `pos` is negative.
void Along(CBase_SGT* c, float x1, float y1, float x2, float y2, float value, int div = 100, int pos = -1) {
  const CString t = Metres(value);
  if (pos < 0) {
    const float len = std::max(std::hypot(x2 - x1, y2 - y1), kTol);
    // The start is moved back from the middle by half the text's share of the line, in percent: a
    // text 300 wide on a line of 1000 starts at 35.
    pos = static_cast<int>(50 - 50 * c->GetTextWidth(t, kLabelHeight, kLabelWidthFactor) / len);
  }
  c->Draw_Text_Along_Line(x1, y1, x2, y2, div, pos, t, kLabelHeight, 100);
}

}  // namespace

// The outline query comes first because it refreshes the toe and heel points read below. The three
// parts are called through the wall, so a class can supply its own body dimensions.
int CJPDTQ_Base::Draw_ChiCun(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) {
  if (!wall || !c) return 0;
  float x[20] = {}, y[20] = {};
  wall->GetQiangJiaoDian(x, y);
  const float Tx = 1000 * wall->m_fZhiX, Ty = 1000 * wall->m_fZhiY, Kx = 1000 * wall->m_fZhongX, Ky = 1000 * wall->m_fZhongY;
  wall->Draw_ChiCun_QiangTi(wall, c, x0, y0);
  wall->Draw_ChiCun_PoXian(wall, c, 1000 * x[1], 1000 * y[1]);
  wall->Draw_ChiCun_JiChu(wall, c, Tx, Ty, Kx, Ky);
  return 1;
}

int CJPDTQ_Base::Draw_ChiCun_JiChu(CJPDTQ_Base* wall, CBase_SGT* c, float xt, float yt, float xh, float yh) {
  if (wall && wall->m_nJiChuLeiXing == 1) wall->Draw_ChiCun_HntDiBan(wall, c, xt, yt, xh, yh);
  return 1;
}

int CJPDTQ_Base::Draw_ChiCun_HntDiBan(CJPDTQ_Base* wall, CBase_SGT* c, float xt, float yt, float xh, float yh) {
  if (!wall || !c) return 0;
  const CDTQJc_HNTDiBan& s = wall->m_JcHNTDiBan;
  const float L = 1000 * s.m_fXuanTiaoChang, hr = 1000 * s.m_fGenBuGao, he = 1000 * s.m_fDuanTouGao;
  const float ws = 1000 * s.m_fSunTouKuan, hs = 1000 * s.m_fSunTouGao;
  const float nb = (wall->m_nType == 1 || wall->m_nType == 2) ? wall->GetQiangDiN2() : 0;
  DimSize size(c, kSmallDims);
  // The five dimensions in a frame whose origin is (ox, oy); xd the far side, the root height
  // measured down from yRoot (the heel's level on a level base).
  auto draw = [&](CBase_SGT* t, float ox, float oy, float xd, float yRoot, float yTenon) {
    // On the turned drawing ox, oy, yRoot and yTenon are 0, because its origin is the toe; on the
    // sketch they carry the real levels.
    Dim(t, ox - L, oy - hr - 1000, ox, oy - hr - 1000, L / 1000, 1, 1);
    Dim(t, xd, yRoot, xd, yRoot - hr, hr / 1000, 0, 0);
    Dim(t, ox - L - 1000, oy - hr, ox - L - 1000, oy - hr + he, he / 1000, 1, 0);
    Dim(t, ox, oy - hr - 1000, ox + ws, oy - hr - 1000, ws / 1000, 1, 1);
    Dim(t, xd, yTenon + hs, xd, yTenon, hs / 1000, 0, 0);
  };
  if (std::fabs(nb) < kTol) {
    draw(c, xt, yt, xh + 1000, yh, yt);
  } else {
    CBase_SGT t;
    t.New_MemDxf();
    t.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    t.Write_Tables();
    t.SetCurColor("3");
    // The temporary drawing's own dimension sizes, scaled as the others.
    DimSize own(&t, kSmallDims);
    const float a = std::atan(nb);
    draw(&t, 0, 0, (xh - xt) / std::cos(a) + 1000, 0, 0);
    // The angle and insertion point match those of Draw_JiChu_HntDiBan. Change both together, or
    // the dimensions no longer lie along the slab.
    c->InsertDxf(&t, c->m_fOrgX + c->m_fScale * xt, c->m_fOrgY + c->m_fScale * yt, -a * 180 / kPi, c->m_fScale,
                 c->m_fScale);
  }
  return 1;
}

// Works in two passes: the first finds the highest point of slope and loads, the second draws. The
// run dimensions need one common level, which is not known until the segments have been walked.
int CJPDTQ_Base::Draw_ChiCun_PoXian(CJPDTQ_Base* wall, CBase_SGT* c, float xb, float yb) {
  if (!wall || !c) return 0;
  DimSize size(c, kSmallDims);
  float x0 = 0, y0 = 0;
  SlopeStart(wall, xb, yb, x0, y0);
  const int segs = std::clamp(wall->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  auto loadHeight = [](const CHuanSuanTuZhu& q) {
    const int t = q.m_nLeiXing;
    // Uses the same scale as Draw_PoXian, so the computed height agrees with the drawn arrows.
    return kLoadScale * (t == 0 || t == 2 || t == 3 ? q.m_fQ : q.m_fP);
  };
  // The run dimensions stand on one line above the slope and every surcharge symbol.
  float ytop = 0;
  {
    float y = y0;
    for (int s = 0; s < segs; ++s) {
      const CPoMianXianDuan& seg = wall->m_PoXian[s];
      const float dx = 1000 * seg.m_fDx, dy = 1000 * seg.m_fDy, l = std::hypot(dx, dy);
      const float sa = std::sin(static_cast<float>(get_line_angle(0.0f, 0.0f, dx, dy)));
      ytop = std::max({ytop, y, y + dy});
      for (int i = 0; i < std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++i) {
        const CHuanSuanTuZhu& q = seg.m_TuZhu[i];
        const float d = std::min(1000 * q.m_fJuLi, l);
        float w = 1000 * q.m_fB0;
        if (d + w > l) w = l - d;
        const float v = loadHeight(q);
        ytop = std::max({ytop, y + d * sa + v, y + (d + w) * sa + v});
      }
      y += dy;
    }
  }
  const bool local = wall->IsDuoPoJuBuChaoZai() != 0, highway = wall->m_nBiaoZhun == BZ_GONGLU;
  float x = x0, y = y0;
  for (int s = 0; s < segs; ++s) {
    const CPoMianXianDuan& seg = wall->m_PoXian[s];
    const float dx = 1000 * seg.m_fDx, dy = 1000 * seg.m_fDy;
    const float a = static_cast<float>(get_line_angle(0.0f, 0.0f, dx, dy));
    auto Pt = [&](float t, float& X, float& Y) { X = x + t * std::cos(a), Y = y + t * std::sin(a); };
    Dim(c, -2000, y, -2000, y + dy, seg.m_fDy, 1, 0);
    Dim(c, x, ytop + 1000, x + dx, ytop + 1000, seg.m_fDx, 1, 0);
    for (int i = 0; i < std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++i) {
      const CHuanSuanTuZhu& q = seg.m_TuZhu[i];
      const float d = 1000 * q.m_fJuLi, w = 1000 * q.m_fB0;
      float ax, ay, bx, by;
      Pt(d, ax, ay), Pt(d + w, bx, by);
      // Writes three labels for a load: its distance along the slope, its width along the top edge
      // and its intensity or height up the far side.
      auto band = [&](float v, float width, float value) {
        Along(c, x, y, ax, ay, q.m_fJuLi, 50, 50);
        Along(c, ax, ay + v, bx, by + v, width);
        Along(c, bx, by, bx, by + v, value);
      };
      if (local || !highway) {
        // Where loads do not act locally only the uniform ones are drawn, and so labelled.
        if (!local && q.m_nLeiXing != 0 && q.m_nLeiXing != 2) continue;
        if (q.m_nLeiXing == 1) {
          Along(c, x, y, ax, ay, q.m_fJuLi, 50, 50);
          c->Draw_Text(ax, ay + kLoadScale * q.m_fP, kLabelHeight, 0, Metres(q.m_fP));
        } else {
          band(kLoadScale * q.m_fQ, q.m_fB0, q.m_fQ);
        }
      } else if (q.m_nGongLu != 12 && q.m_nGongLu != 13) {
        Along(c, x, y, ax, ay, q.m_fJuLi, 100, 100);
      } else {
        band(1000 * q.m_fH0, q.m_fB0, q.m_fH0);
      }
    }
    // Moves to the next segment only after the loads are labelled, since Pt measures from the
    // current start.
    x += dx, y += dy;
  }
  return 1;
}

// Dimensions the upper height, the column's width at the top and the embedded length m_fHd. The
// points assume a wall top at (0, 0), so the origin passed in has no influence.
int CJPDTQ_MaoGan_Base::Draw_ChiCun_QiangTi(CJPDTQ_Base* wall, CBase_SGT* c, float, float) {
  if (!wall || !c) return 0;
  const float H = 1000 * Get_H_Qiang(), Hu = 1000 * Get_H_Qiang_up(), e = 1000 * m_LiZhu.m_fHd;
  // The size seen from the side: m_fH for a rectangular column and the diameter for a round one.
  const float b = 1000 * (m_LiZhu.m_nShape == 1 ? m_LiZhu.m_fH : m_LiZhu.m_fD);
  {
    // The inner braces end each scaling before the next begins. Without them the factors would
    // multiply, and 0.75 times 0.25 would shrink the width dimension further.
    DimSize size(c, kMainDims);
    Dim(c, -5000, -Hu, -5000, 0, Hu / 1000, 1, 0);
  }
  {
    DimSize size(c, kSmallDims);
    Dim(c, 0, 1000, b, 1000, b / 1000, 1, 0);
  }
  DimSize size(c, kMainDims);
  // Measured upward from the wall's lower end at -H, in the same column as the upper height.
  Dim(c, -5000, -H, -5000, -H + e, e / 1000, 0, 0);
  return 1;
}
