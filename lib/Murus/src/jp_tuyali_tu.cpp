// Earth-pressure rows of the building-slope calculations: per pressure case the distribution
// diagram, the wall figure with the plane the pressure acts on, the rupture planes and the
// resultant, and a title; the balance-weight wall splits its row into the upper and lower wall.
#include "murus/jpjs_base.h"
#include "murus/jpjs_zhongli.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "mfc/encoding.h"
#include "murus/jpdtq.h"
#include "murus/slope_sections.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDeg = 180 / kPi;
constexpr float kL = 300;         // the figure's reference length
constexpr float kFigure = 5000;   // the height a figure is scaled to
constexpr float kRow = -10000;

CString Fmt(const char* f, double v) {
  CString s;
  s.Format(f, v);
  return s;
}

// The figure's model part: the wall and its back slope on a drawing of their own.
std::unique_ptr<CBase_SGT> WallDrawing(CJPDTQ_Base* w, float p1x, float p1y) {
  auto t = std::make_unique<CBase_SGT>();
  t->New_MemDxf();
  t->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  t->Write_Tables();
  float px[10] = {}, py[10] = {};
  w->Draw_QiangTi(w, t.get(), 0, 0, px, py);
  w->Draw_PoXian(w, t.get(), p1x, p1y, 1);
  return t;
}

float Direction(float ex, float ey) { return std::atan(ey / (std::fabs(ex) < 0.00001f ? 0.00001f : ex)); }

// Where the ray from (x, y) (m, wall frame) at angle a from the upward vertical meets the slope.
bool Ray(CJPDTQ_Base* w, float x1, float x, float y, float a, float& X, float& Y) {
  if (!GetJiaoDian_LineSection_PoMianXian(w, x - x1, y, a, X, Y)) return false;
  X += x1;
  return true;
}

// The figure's nine dimension settings, L, 1.5L, 1.5L, 0.5L, 0.05L, 0.6L, 0.5L, 0.1L and
// mode 2, give the sixth as the text height; this canvas holds the text height first, so the
// first and the sixth trade places and every setting keeps its value.
void DimSettings(CBase_SGT* c) {
  const float sizes[8] = {0.6f * kL, 1.5f * kL, 1.5f * kL, 0.5f * kL, 0.05f * kL, kL, 0.5f * kL, 0.1f * kL};
  for (int i = 0; i < 8; ++i) c->m_DimStyle[i] = sizes[i];
  c->m_DimStyle.nMode = 2;
}

void Resultant(CBase_SGT* c, float ax, float ay, float delta, float E) {
  c->Push_ENV();
  c->SetCurColor("2");
  const float tx = ax + 1500 * std::cos(delta), ty = ay + 1500 * std::sin(delta);
  c->Draw_Text(tx, ty, 0.6f * kL, 0, Fmt("%.3fkN", E));
  c->SetCurColor(2);
  c->MoveTo(tx, ty);
  c->ArrowTo(ax, ay);
  if (delta > 0) c->Draw_DimJiaoDu(ax, ay, 0, delta * kDeg, Fmt("%.2f", delta * kDeg), 7);
  c->Pop_ENV();
}

void Height(CBase_SGT* c, float x, float yb, float ya, float z) {
  c->Push_ENV();
  DimSettings(c);
  c->Draw_Dim_Points(x, yb, x, ya, Fmt("%.3fm", z), 0, 1);
  c->Pop_ENV();
}

// A plane line from (x, y) by (dx, dy) in a colour, with its angle label and dimension.
void Plane(CBase_SGT* c, const char* colour, float x, float y, float dx, float dy, float a1, float a2, float label,
           float size) {
  c->Push_ENV();
  c->SetCurColor(colour);
  c->MoveTo(x, y);
  c->LineTo_Relative(dx, dy);
  c->Draw_DimJiaoDu(x, y, std::min(a1, a2), std::max(a1, a2), Fmt("%.2f", label), size);
  c->Pop_ENV();
}

void Vertical(CBase_SGT* c, float x, float y, float dy) {
  c->Push_ENV();
  c->SetCurColor("8");
  c->Draw_Line(x, y, x, y + dy, 1);
  c->Pop_ENV();
}

// Eleven dashes of the vertical pressure plane over the figure's height.
void Dashes(CBase_SGT* c, float x, float y0) {
  c->Push_ENV();
  c->SetCurColor("8");
  const float d = kFigure / 21;
  for (int i = 0; i <= 20; i += 2) c->Draw_Line(x, y0 + i * d, x, y0 + (i + 1) * d, 1);
  c->Pop_ENV();
}

struct Corners {
  float x[20] = {}, y[20] = {};
  float hx = 0, hy = 0, tx = 0, p1x = 0, p1y = 0, p3x = 0, p3y = 0, s = 0, d = 0;
};

Corners Read(CJPDTQ_Base* w) {
  Corners k;
  w->GetQiangJiaoDian(k.x, k.y);
  k.hx = 1000 * w->m_fZhongX, k.hy = 1000 * w->m_fZhongY, k.tx = 1000 * w->m_fZhiX;
  k.p1x = 1000 * k.x[1], k.p1y = 1000 * k.y[1], k.p3x = 1000 * k.x[3], k.p3y = 1000 * k.y[3];
  const float dx = w->m_PoXian[0].m_fDx;
  k.s = std::fabs(dx) > 0.00001f ? w->m_PoXian[0].m_fDy / dx : 0;
  k.d = std::fabs(k.hx - k.p1x);
  return k;
}

float Rise(const CJPDTQ_Base& w, const Corners& k) {
  float r = k.d * k.s;
  if (w.m_bPoQiQiangBei) r -= 1000 * w.m_fPoQiShenDu;
  return r;
}

// The pressure acts on a plane searched by a Coulomb-type method; `twoStep` counts the two-step
// soil method as one.
bool CoulombType(const CJPDTQ_Base& w, bool twoStep) {
  if (w.m_nBianPoType == JP_TUZHI)
    return w.m_nTuYaLiMethod == JP_KULUN || w.m_nTuYaLiMethod == JP_XZ_KULUN || (twoStep && w.m_nTuYaLiMethod == JP_ERJIE);
  return w.m_nYanShiYaLiMethod != JP_YS_JINGZHI;
}

void Title(CBase_SGT* c, float centre, float y, const char* title) {
  const CString t(title ? title : "");
  // Centred by its width in the drawing's code page: two bytes a Chinese character.
  const float w = 0.6f * 400 * static_cast<float>(enc::Utf8ToGbk(t.str()).size());
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("2");
  c->Draw_Text(centre - w / 2, y - 1200, 400, 0, t);
  c->Draw_Line(centre - 5000, y - 1400, centre + 5000, y - 1400, 1);
  c->Pop_ENV();
}

}  // namespace

int CJPDTQ_JiSuan_Base::Draw_TuYaLi_QuXian2(CBase_SGT* c, float x0, float y0, int n, const float* z, const float* p1,
                                            const float* p2) {
  if (!c || n <= 0 || !z || !p1 || !p2) return 1;
  float lo = std::min(*std::min_element(p1, p1 + n), *std::min_element(p2, p2 + n));
  float hi = std::max(*std::max_element(p1, p1 + n), *std::max_element(p2, p2 + n));
  const float r = hi - lo;
  lo -= r / 10, hi += r / 10;
  c->Draw_Curve2(x0 + 6000, y0, n, z, p1, p2, z[n - 1], z[0], lo, hi, 5000, 3000, 10, 4, "高度(m)", "分布土压力(kPa)", 1,
                 1, 1);
  return 1;
}

int CJPDTQ_JiSuan_Base::Draw_TuYaLi_Tu(CJPDTQ_Base* wall, int nCase, const char* title) {
  if (!m_pSGT || !wall) return 0;
  const float y = kRow * static_cast<float>(nCase);
  m_pSGT->SetCurColor("0");
  Draw_TuYaLi_QuXian2(m_pSGT, 0, y, std::clamp(m_nTYL, 0, kMaxTYL), m_fTYL_Y, m_fTYL_Shang, m_fTYL_Xia);
  Draw_TuYaLi_HeLi(wall, m_pSGT, 12000, y);
  Title(m_pSGT, 10000, y, title);
  return 1;
}

int CJPDTQ_JiSuan_Base::Draw_TuYaLi_HeLi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) {
  if (!wall || !c) return 0;
  x0 -= 2000;
  Corners k = Read(wall);
  auto T = WallDrawing(wall, k.p1x, k.p1y);
  const float delta = Direction(m_fEx, m_fEy);
  float s = 1, Ax = 0, Ay = 0, Rx = 0;
  if (CoulombType(*wall, true)) {
    // The first plane is this case's own: on a second plane the one its pressure search found with
    // it (none from the formulas), never the plane an earlier case of the calculation left here.
    bool scaled = false;
    if (m_bDiErPoLieMian) {
      float X, Y;
      if (Ray(wall, k.x[1], wall->m_fZhongX, wall->m_fZhongY, -m_fAlfa2_PoLie, X, Y) &&
          std::fabs(Y - wall->m_fZhongY) > 1e-6f) {
        s = kFigure / (1000 * std::fabs(Y - wall->m_fZhongY));
        Rx = x0 + (k.hx - k.tx) * s;
        Ax = Rx - std::tan(m_fAlfa2_PoLie) * m_fZy * 1000 * s, Ay = y0 + m_fZy * 1000 * s;
        Plane(c, "1", Rx, y0, (1000 * X - k.hx) * s, (1000 * Y - k.hy) * s, 90, 90 + m_fAlfa2_PoLie * kDeg,
              std::fabs(m_fAlfa2_PoLie) * kDeg, 9);
        Vertical(c, Rx, y0, -k.hy * s);
        scaled = true;
      }
    }
    if (!scaled) {
      // Without a second plane (or when it meets no ground) the resultant acts on the wall back.
      if (wall->m_fQiangJiaoX != 0) k.hx = 1000 * wall->m_fQiangJiaoX;
      s = std::fabs(k.hy) > 1e-6f ? kFigure / std::fabs(k.hy) : 1;
      Rx = x0 + (k.hx - k.tx) * s;
      Ax = Rx - wall->GetQiangBeiN1() * m_fZy * 1000 * s, Ay = y0 + m_fZy * 1000 * s;
      m_fDiYiPoLieJiao = m_fSita1;
      if (wall->m_nType == 6) {
        c->Push_ENV();
        c->SetCurColor("1");
        c->Draw_Line(Rx, y0, Rx + (k.p1x - k.hx) * s, y0 + (k.p1y - k.hy) * s, 1);
        c->Pop_ENV();
      }
    }
    float X, Y;
    if (std::fabs(m_fDiYiPoLieJiao) > 0.00001f && Ray(wall, k.x[1], wall->m_fZhongX, wall->m_fZhongY, m_fDiYiPoLieJiao, X, Y))
      Plane(c, "2", Rx, y0, (1000 * X - k.hx) * s, (1000 * Y - k.hy) * s, 90 - m_fDiYiPoLieJiao * kDeg, 90,
            m_fDiYiPoLieJiao * kDeg, 7);
    Height(c, Rx + 4000, y0, y0 - k.hy * s, std::fabs(wall->m_fZhongY));
  } else {
    s = kFigure / std::max(std::fabs(k.hy) + Rise(*wall, k), 1e-3f);
    Rx = x0 + (k.hx - k.tx) * s;
    const float xv = x0 + (std::max(k.hx, k.p1x) - k.tx) * s;
    Dashes(c, xv, y0);
    Ax = xv, Ay = y0 + m_fZy * 1000 * s;
  }
  c->InsertDxf(T.get(), x0 - k.tx * s, y0 - k.hy * s, 0, s, s);
  Resultant(c, Ax, Ay, delta, m_fEa);
  Height(c, Rx + 2000, y0, Ay, m_fZy);
  return 1;
}

int CJPDTQ_JiSuan_HZ::Draw_TuYaLi_Tu(CJPDTQ_Base* wall, int nCase, const char*) {
  if (!m_pSGT || !wall) return 0;
  if (!CoulombType(*wall, false)) return CJPDTQ_JiSuan_Base::Draw_TuYaLi_Tu(wall, nCase, "全墙土压力");
  CJPDTQ_JiSuan_Base::Draw_TuYaLi_Tu(wall, nCase, "上墙土压力");
  const float y = kRow * static_cast<float>(nCase);
  m_pSGT->SetCurColor("0");
  Draw_TuYaLi_QuXian2(m_pSGT, 15000, y, std::clamp(m_nTYL2, 0, kMaxTYL), m_fTYL2_Y, m_fTYL2_Shang, m_fTYL2_Xia);
  Title(m_pSGT, 25000, y, "下墙土压力");
  Draw_TuYaLi_HeLi_Xia(wall, m_pSGT, 27000, y);
  return 1;
}

int CJPDTQ_JiSuan_HZ::Draw_TuYaLi_HeLi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) {
  if (!wall || !c) return 0;
  const Corners k = Read(wall);
  auto T = WallDrawing(wall, k.p1x, k.p1y);
  const float H1 = std::fabs(k.y[2] - k.y[1]);
  float delta = Direction(m_fEx, m_fEy), s = 1, E = m_fEa, Z = m_fZy;
  x0 += 0.8f * k.d;
  const float nU = std::fabs(k.p3y - k.p1y) > 1e-6f ? std::fabs((k.p3x - k.p1x) / (k.p3y - k.p1y)) : 0;
  float Qx = 0, Qy = 0, Ax = 0, Ay = 0;
  auto platform = [&] { Qx = x0 + (k.p3x - k.hx) * s, Qy = y0 + (k.p3y - k.hy) * s; };
  if (CoulombType(*wall, false)) {
    // As the base figure: an upper wall on a second plane draws the first plane of its own
    // solution, and so does the lower-wall figure of its row.
    bool scaled = false;
    if (m_bDiErPoLieMian) {
      float X, Y;
      if (Ray(wall, k.x[1], k.x[3], k.y[3], -m_fAlfa2_PoLie, X, Y) && std::fabs(1000 * Y - k.hy) > 1e-3f) {
        s = kFigure / std::fabs(1000 * Y - k.hy);
        platform();
        Ax = Qx - std::tan(m_fAlfa2_PoLie) * m_fZy * 1000 * s, Ay = Qy + m_fZy * 1000 * s;
        Plane(c, "1", Qx, Qy, 1000 * (X - k.x[3]) * s, 1000 * (Y - k.y[3]) * s, 90, 90 + m_fAlfa2_PoLie * kDeg,
              std::fabs(m_fAlfa2_PoLie) * kDeg, 7.5f);
        Vertical(c, Qx, Qy, 1000 * (Y - k.y[3]) * s);
        scaled = true;
      }
    }
    if (!scaled) {
      s = std::fabs(k.hy) > 1e-6f ? kFigure / std::fabs(k.hy) : 1;
      platform();
      Ax = Qx - nU * m_fZy * 1000 * s, Ay = Qy + m_fZy * 1000 * s;
      c->Push_ENV();
      c->SetCurColor("8");
      c->Draw_Line(Qx, Qy, x0 + (k.p1x - k.hx) * s, y0 + (k.p1y - k.hy) * s, 1);
      c->Pop_ENV();
      m_fDiYiPoLieJiao = m_fSita1;
    }
    float X, Y;
    if (m_fDiYiPoLieJiao != 0 && Ray(wall, k.x[1], k.x[3], k.y[3], m_fDiYiPoLieJiao, X, Y))
      Plane(c, "2", Qx, Qy, 1000 * (X - k.x[3]) * s, 1000 * (Y - k.y[3]) * s, 90 - m_fDiYiPoLieJiao * kDeg, 90,
            m_fDiYiPoLieJiao * kDeg, 5);
    Height(c, Qx + 2500, Qy, Qy + 1000 * H1 * s, H1);
  } else {
    s = kFigure / std::max(std::fabs(k.hy) + Rise(*wall, k), 1e-3f);
    Qx = x0 + (k.p3x - k.hx) * s, Qy = y0;
    delta = Direction(m_fEx + m_fEx2, m_fEy + m_fEy2);
    Dashes(c, Qx, y0);
    Ax = Qx, Ay = y0 + m_fZy1 * 1000 * s;
    E = m_fEa1, Z = m_fZy1;
  }
  c->InsertDxf(T.get(), x0 - k.hx * s, y0 - k.hy * s, 0, s, s);
  Resultant(c, Ax, Ay, delta, E);
  Height(c, Qx + 1500, Qy, Ay, Z);
  return 1;
}

int CJPDTQ_JiSuan_HZ::Draw_TuYaLi_HeLi_Xia(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) {
  if (!wall || !c) return 0;
  const Corners k = Read(wall);
  auto T = WallDrawing(wall, k.p1x, k.p1y);
  const float delta = Direction(m_fEx_XiaQiang, m_fEy_XiaQiang);
  x0 += 0.8f * k.d;
  const float s = std::fabs(k.hy) > 1e-6f ? kFigure / std::fabs(k.hy) : 1;
  const float Ax = x0 - wall->GetQiangBeiN1() * m_fZy_XiaQiang * 1000 * s, Ay = y0 + m_fZy_XiaQiang * 1000 * s;
  // The lower wall's own wedge, when its pressure was searched on one; a lower wall cut from the
  // whole wall's pressure has no plane of its own (0).
  const float lower = m_TuYaLi_XiaQiang.m_fSita3;
  float X, Y;
  if (lower != 0 && Ray(wall, k.x[1], wall->m_fZhongX, wall->m_fZhongY, lower, X, Y)) {
    Plane(c, "2", x0, y0, (1000 * X - k.hx) * s, (1000 * Y - k.hy) * s, 90 - lower * kDeg, 90, lower * kDeg, 7);
    Vertical(c, x0, y0, (k.p3y - k.hy) * s);
  }
  if (m_fDiYiPoLieJiao != 0 && Ray(wall, k.x[1], k.x[3], k.y[3], m_fDiYiPoLieJiao, X, Y)) {
    const float Qx = x0 + (k.p3x - k.hx) * s, Qy = y0 + (k.p3y - k.hy) * s;
    Plane(c, "1", Qx, Qy, 1000 * (X - k.x[3]) * s, 1000 * (Y - k.y[3]) * s, 90 - m_fDiYiPoLieJiao * kDeg, 90,
          m_fDiYiPoLieJiao * kDeg, 7);
    Vertical(c, Qx, Qy, 1000 * (Y - k.y[3]) * s);
  }
  Height(c, x0 + 4000, y0, y0 + kFigure, std::fabs(wall->m_fZhongY));
  c->InsertDxf(T.get(), x0 - k.hx * s, y0 - k.hy * s, 0, s, s);
  Resultant(c, Ax, Ay, delta, m_fEa_XiaQiang);
  Height(c, x0 + 2000, y0, Ay, m_fZy_XiaQiang);
  return 1;
}
