// Calculation sketches of the anti-slide items: the structure in section, the
// slope line with its surcharges behind it, ground and water, plates, layers
// and anchors, and the main dimensions, in mm from the top of the face.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "mfc/paths.h"
#include "murus/sketch.h"
#include "murus/tuyali.h"
#include "pilex/khz_sketch.h"

namespace {
constexpr float kMm = 1000.0f;
constexpr float kPi = 3.14159265f;
constexpr float kLabelHeight = 200.0f;

// The dimension sizes of the canvas scaled for the texts of one group.
void ScaleDims(CBase_SGT* c, float f) {
  c->m_DimStyle.fTextSize *= f;
  c->m_DimStyle.fArrowSize *= f;
}

void Dim(CBase_SGT* c, float x1, float y1, float x2, float y2, float value, int side, int ends) {
  c->Draw_Dim_Points(x1, y1, x2, y2, CStringFormat("%.2f", value).GetString(), side, ends);
}

// Where a label of its own edge starts so that it stands centred on it (hundredths).
int Centred(CBase_SGT* c, const CString& text, float L) {
  const float w = c->GetTextWidth(text.GetString(), kLabelHeight, 0.75f);
  return static_cast<int>(50 - 50 * w / L);
}

// A batter label centred on its edge, read from the edge's left end; an edge
// of no length has no place for one.
void Batter(CBase_SGT* c, float x1, float y1, float x2, float y2, const CString& text) {
  if (x2 < x1) std::swap(x1, x2), std::swap(y1, y2);
  const float L = get_dist(x1, y1, x2, y2);
  if (L < 1) return;
  c->Draw_Text_Along_Line(x1, y1, x2, y2, 100, Centred(c, text, L), text.GetString(), kLabelHeight, 100);
}
CString Slope(float v) { return CStringFormat("1:%.2f", std::fabs(v)); }

// Slope dimensions and surcharge labels from (xs, ys).
void Draw_PoXianDims(CDTQ_Base* m, CBase_SGT* c, float xs, float ys) {
  c->Push_ENV();
  ScaleDims(c, 0.25f);
  const int n = std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  const bool railway = m->m_nBiaoZhun == BZ_TIELU, highway = m->m_nBiaoZhun == BZ_GONGLU;
  // Train loads shown as their soil columns: converted on a copy, so the sketch leaves the model as it was.
  std::vector<CPoMianXianDuan> seg(m->m_PoXian, m->m_PoXian + n);
  float T = 0;
  {
    float x = xs - m->m_fPoQiShiJuLi * kMm, y = ys;
    for (int i = 0; i < n; ++i) {
      CPoMianXianDuan& s = seg[i];
      const float dx = s.m_fDx * kMm, dy = s.m_fDy * kMm, L = get_dist(0.0f, 0.0f, dx, dy);
      const float th = get_line_angle(0.0f, 0.0f, dx, dy);
      T = std::max({T, y, y + dy});
      for (int j = 0; j < std::clamp(s.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
        CHuanSuanTuZhu& t = s.m_TuZhu[j];
        if (railway && t.m_nTieLu != 20) t.GetTuZhu_TieLu(m->m_fTianTu_Gama);
        // A highway vehicle stands a metre high whatever height it holds.
        const float h = highway && t.m_nGongLu < 8 ? kMm : t.m_fH0 * kMm;
        const float a = std::clamp(t.m_fJuLi * kMm, 0.0f, L), w = std::clamp(t.m_fB0 * kMm, 0.0f, L - a);
        T = std::max({T, y + std::sin(th) * a + h, y + std::sin(th) * (a + w) + h});
      }
      x += dx, y += dy;
    }
  }
  float x = xs - m->m_fPoQiShiJuLi * kMm, y = ys;
  for (int i = 0; i < n; ++i) {
    const CPoMianXianDuan& s = seg[i];
    const float dx = s.m_fDx * kMm, dy = s.m_fDy * kMm, L = get_dist(0.0f, 0.0f, dx, dy);
    const float th = get_line_angle(0.0f, 0.0f, dx, dy);
    Dim(c, -4000, y, -4000, y + dy, std::fabs(s.m_fDy), 1, 0);
    Dim(c, x, T + 1000, x + dx, T + 1000, s.m_fDx, 1, 0);
    for (int j = 0; j < std::clamp(s.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
      const CHuanSuanTuZhu& t = s.m_TuZhu[j];
      const float a = std::clamp(t.m_fJuLi * kMm, 0.0f, L), w = std::clamp(t.m_fB0 * kMm, 0.0f, L - a);
      const float h = t.m_fH0 * kMm;
      const float ax = x + a * std::cos(th), ay = y + a * std::sin(th);
      const float bx = ax + w * std::cos(th), by = ay + w * std::sin(th);
      const CString dist = CStringFormat("%.2f", t.m_fJuLi);
      const bool vehicle = (railway && t.m_nTieLu != 20) || (highway && t.m_nGongLu != 8 && t.m_nGongLu != 9);
      if (vehicle) {
        c->Draw_Text_Along_Line(x, y, ax, ay, 100, 100, dist.GetString(), kLabelHeight, 100);
        continue;
      }
      c->Draw_Text_Along_Line(x, y, ax, ay, 50, 50, dist.GetString(), kLabelHeight, 100);
      // The height stands where the width stands on its edge; a load of no width
      // has no such place, and its height takes the middle of its own edge.
      const CString wt = CStringFormat("%.2f", t.m_fB0), ht = CStringFormat("%.2f", t.m_fH0);
      const float Lw = get_dist(ax, ay + h, bx, by + h);
      int p = 0;
      if (Lw >= 1) {
        p = Centred(c, wt, Lw);
        Batter(c, ax, ay + h, bx, by + h, wt);
      } else if (h >= 1) {
        p = Centred(c, ht, h);
      } else {
        continue;
      }
      c->Draw_Text_Along_Line(bx, by, bx, by + h, 100, p, ht.GetString(), kLabelHeight, 100);
    }
    x += dx, y += dy;
  }
  c->Pop_ENV();
}

void ClosedOutline(CBase_SGT* c, int n, const float* x, const float* y) {
  for (int i = 0; i < n; ++i) c->Draw_Line(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n], 1.0f);
}

struct Outline {
  int n = 0;
  float x[20] = {}, y[20] = {};
};

template <class W>
Outline WallOutline(W* m) {
  Outline o;
  float x[20], y[20];
  o.n = m->GetQiangJiaoDian(x, y);
  for (int i = 0; i < o.n; ++i) o.x[i] = x[i] * kMm, o.y[i] = y[i] * kMm;
  return o;
}

// Height, top width, batters and steps of a masonry wall. `base` writes what
// each type has between the top width and the back batter (base inclination or
// shear key), `afterSteps` what follows the step labels; the slope start offset
// closes the group at y = yOffset.
template <class W, class Base, class AfterSteps>
void WallDims(W* m, CBase_SGT* c, const Outline& o, Base base, AfterSteps afterSteps, float yOffset) {
  const float* x = o.x;
  const float* y = o.y;
  c->Push_ENV();
  ScaleDims(c, 0.75f);
  Dim(c, x[3] - 4000, y[3], x[3] - 4000, 0, m->m_fH, 1, 0);
  c->Pop_ENV();
  c->Push_ENV();
  ScaleDims(c, 0.25f);
  Dim(c, 0, 1200, m->m_fDingKuan * kMm, 1200, m->m_fDingKuan, 1, 0);
  base(x, y);
  Batter(c, x[1], y[1], x[2], y[2], Slope(m->m_fBeiPo));
  const CString own = Slope(m->m_fTaiJiePo);
  const int steps = m->Get_TaiJieNum();
  if (steps == 0) {
    Batter(c, x[3], y[3], x[0], y[0], Slope(m->m_fMianPo));
  } else if (steps == 1 && o.n == 6) {
    Batter(c, x[5], y[5], x[0], y[0], Slope(m->m_fMianPo));
    Dim(c, x[3] - 1000, y[3], x[3] - 1000, y[4], m->m_fH1, 1, 0);
    Dim(c, x[4], y[4] + 1000, x[5], y[4] + 1000, m->m_fB1, 1, 0);
    if (!m->m_nTaiJieTongPo) Batter(c, x[3], y[3], x[4], y[4], own);
  } else if (steps == 1) {
    // The one step given as the upper one: the outline keeps a lower step of no size.
    Batter(c, x[7], y[7], x[0], y[0], Slope(m->m_fMianPo));
    Dim(c, x[5] - 1000, y[5], x[5] - 1000, y[6], m->m_fH2, 1, 0);
    Dim(c, x[6], y[6] + 1000, x[7], y[6] + 1000, m->m_fB2, 1, 0);
    if (!m->m_nTaiJieTongPo) Batter(c, x[5], y[5], x[6], y[6], own);
  } else {
    Batter(c, x[7], y[7], x[0], y[0], Slope(m->m_fMianPo));
    Dim(c, x[4], y[6] + 1000, x[5], y[6] + 1000, m->m_fB1, 1, 0);
    Dim(c, x[6], y[6] + 1000, x[7], y[6] + 1000, m->m_fB2, 1, 0);
    Dim(c, x[3] - 1000, y[3], x[3] - 1000, y[4], m->m_fH1, 1, 0);
    Dim(c, x[3] - 1000, y[5], x[3] - 1000, y[6], m->m_fH2, 1, 0);
    if (!m->m_nTaiJieTongPo) Batter(c, x[5], y[5], x[6], y[6], own);
  }
  afterSteps(x, y);
  Dim(c, x[1] - m->m_fPoQiShiJuLi * kMm, yOffset, x[1], yOffset, m->m_fPoQiShiJuLi, 1, 0);
  c->Pop_ENV();
}

// The pile outline, and the ground and layer lines of the pile and of the pile-plate wall.
void PileOutline(CBase_SGT* c, float d, float h, float l) {
  c->Draw_Line(0, 0, d, 0, 1.0f);
  c->Draw_Line(0, 0, 0, -(h + l), 1.0f);
  c->Draw_Line(d, 0, d, -(h + l), 1.0f);
  c->Draw_Line(d, -(h + l), 0, -(h + l), 1.0f);
}

template <class P>
void PileLayers(P* m, CBase_SGT* c, float h, float l) {
  c->Push_ENV();
  c->SetCurColor("3");
  float y = -h;
  c->Draw_Line(-h / 2, y, -h / 2 + 1.25f * h, y, 1.0f);
  for (int i = 0; i < std::clamp(m->m_nTuCengNum, 0, P::kMaxCeng); ++i) {
    y -= m->m_fTuCengHou[i] * kMm;
    if (y < -h - 1.5f * l) break;
    c->Draw_Line(-h / 2, y, -h / 2 + 1.25f * h, y, 1.0f);
  }
  c->Pop_ENV();
}

void TopArrow(CBase_SGT* c, float k, float h) {
  if (!(k > 0.00001f)) return;
  c->Draw_Pline(0, 0, h / 2, 0, 100, 100);
  c->Draw_Line(h / 2, 0, h / 2 - 300, 150, 1.0f);
  c->Draw_Line(h / 2, 0, h / 2 - 300, -150, 1.0f);
}

template <class P>
void PileDims(P* m, CBase_SGT* c, float d, float L, float l, bool pile) {
  c->Push_ENV();
  ScaleDims(c, 0.75f);
  Dim(c, -8500, -L, -8500, 0, m->m_fL, 1, 0);
  c->Pop_ENV();
  c->Push_ENV();
  ScaleDims(c, 0.25f);
  Dim(c, 0, 1000, d, 1000, d / kMm, 1, 0);
  if (pile) Dim(c, -6000, -L, -6000, l - L, m->m_fQianRu, 1, 0);
  else Dim(c, -6000, l - L, -6000, -L, m->m_fQianRu, 0, 1);
  c->Pop_ENV();
}
}  // namespace

int Draw_HoldfastQiang(CKHZ_ZhongLi* m, CBase_SGT* c) {
  c->Push_ENV();
  const Outline o = WallOutline(m);
  c->Push_ENV();
  ClosedOutline(c, o.n, o.x, o.y);
  const bool key = m->m_nTuSun == 1;
  if (key && m->m_fBT1 > 0 && m->m_fBT > 0.001f && m->m_fHT > 0.001f) {
    c->MoveTo(o.x[3] + m->m_fBT1 * kMm, o.y[3]);
    c->LineTo_Relative(0, -m->m_fHT * kMm);
    c->LineTo_Relative(m->m_fBT * kMm, 0);
    c->LineTo_Relative(0, m->m_fHT * kMm);
  }
  ::Draw_HengPo_ShuiWei(m, c, o.x[2], o.y[2], m->m_fH * kMm, o.x[3], o.y[3]);
  c->Pop_ENV();
  ::Draw_PoXian(m, c, o.x[1], o.y[1], 1);
  const bool bare = m->m_nJiChuLeiXing == 0;
  WallDims(
      m, c, o,
      [&](const float* x, const float* y) {
        if (!bare) return;
        if (!key) {
          Batter(c, x[3], y[3], x[2], y[2], CStringFormat("%.2f:1", std::fabs(m->m_fDiPo)));
          return;
        }
        const float yk = y[3] - m->m_fHT * kMm - 1000, x1 = x[3] + m->m_fBT1 * kMm;
        Dim(c, x[3], yk, x1, yk, m->m_fBT1, 1, 1);
        Dim(c, x1, yk, x1 + m->m_fBT * kMm, yk, m->m_fBT, 1, 1);
        const float xk = x1 + m->m_fBT * kMm + 1200;
        Dim(c, xk, y[2], xk, y[2] - m->m_fHT * kMm, m->m_fHT, 0, 0);
      },
      [](const float*, const float*) {}, 500);
  Draw_PoXianDims(m, c, o.x[1], 0);
  c->Pop_ENV();
  return 1;
}

int Draw_HoldfastQiang(CKHZ_YuYingLi* m, CBase_SGT* c) {
  c->Push_ENV();
  const Outline o = WallOutline(m);
  c->Push_ENV();
  ClosedOutline(c, o.n, o.x, o.y);
  c->Push_ENV();
  c->SetCurColor("1");
  const float ax = o.x[1] - m->m_fMaoGanDingWei * kMm;
  c->Draw_Pline(ax, o.y[1], ax, o.y[2] - m->m_fMaoGuL * kMm, 100, 100);
  c->Pop_ENV();
  ::Draw_HengPo_ShuiWei(m, c, o.x[2], o.y[2], m->m_fH * kMm, o.x[3], o.y[3]);
  c->Pop_ENV();
  ::Draw_PoXian(m, c, o.x[1], o.y[1], 1);
  WallDims(
      m, c, o,
      [&](const float* x, const float* y) {
        Batter(c, x[3], y[3], x[2], y[2], CStringFormat("%.2f:1", std::fabs(m->m_fDiPo)));
      },
      [&](const float* x, const float*) { Dim(c, ax, -500, x[1], -500, m->m_fMaoGanDingWei, 0, 1); }, 700);
  Draw_PoXianDims(m, c, o.x[1], 0);
  c->Pop_ENV();
  return 1;
}

int Draw_HoldfastQiang(CKHZ_ZhuangBan* m, CBase_SGT* c) {
  c->Push_ENV();
  const float h = (m->m_fL - m->m_fQianRu) * kMm, l = m->m_fQianRu * kMm;
  const float d = (m->m_nJieMian == 1 ? m->m_fZhuangGao : m->m_fZhuangJing) * kMm;
  c->Push_ENV();
  PileOutline(c, d, h, l);
  c->Push_ENV();
  c->SetCurColor("2");
  float z = 0;
  for (int i = 0; i < std::clamp(m->m_nBanNum, 0, CKHZ_ZhuangBan::kMaxBan); ++i) {
    const float t = m->m_fBanHou[i] * kMm, w = m->m_fBanKuan[i] * kMm;
    for (int k = 0; k < std::clamp(m->m_nBanShu[i], 0, 1000) && z <= h; ++k) {
      c->MoveTo(d, -z);
      c->LineTo_Relative(t, 0);
      c->LineTo_Relative(0, -w);
      c->LineTo_Relative(-t, 0);
      z += w;
    }
  }
  c->Pop_ENV();
  PileLayers(m, c, h, l);
  ::Draw_HengPo_ShuiWei(m, c, d, -h, h, 0, -h);
  c->SetCurColor("1");
  TopArrow(c, m->m_fMaoSuoK, h);
  c->Pop_ENV();
  ::Draw_PoXian(m, c, d, 0, 1);
  PileDims(m, c, d, m->m_fL * kMm, l, false);
  Draw_PoXianDims(m, c, d, 0);
  c->Pop_ENV();
  return 1;
}

int Draw_HoldfastQiang(CKHZ_PinwallZhuang* m, CBase_SGT* c) {
  c->Push_ENV();
  const float h = (m->m_fL - m->m_fQianRu) * kMm, l = m->m_fQianRu * kMm, d = m->SectionDepth() * kMm;
  c->Push_ENV();
  PileOutline(c, d, h, l);
  PileLayers(m, c, h, l);
  c->Push_ENV();
  c->SetCurColor("4");
  c->Draw_Line(0, m->m_fHuaTuHou * kMm - h, -h / 2, m->m_fHuaTuHou * kMm - h, 1.0f);
  c->Pop_ENV();
  ::Draw_HengPo_ShuiWei(m, c, d, -h, h, 0, -h);
  c->SetCurColor("1");
  TopArrow(c, m->m_fMaoSuoK, h);
  for (int i = 0; i < std::clamp(m->m_nMaoGanNum, 0, CKHZ_PinwallZhuang::kMaxMaoGan); ++i) {
    const float e = m->Get_MaoSuoH(i) * kMm, th = m->m_MaoGan[i].m_fJiaoDu * kPi / 180;
    // A steep anchor is drawn with a bounded slope so the arrow stays on the sheet.
    const float t = std::clamp(std::tan(th), -100.0f, 100.0f);
    const float ex = h / 2, ey = -e - h / 2 * t;
    c->Draw_Pline(0, -e, ex, ey, 100, 100);
    c->Draw_Line(ex, ey, ex - 300, ey + 300 * std::tan(th + kPi / 6), 1.0f);
    c->Draw_Line(ex, ey, ex - 300, ey - 300 * std::tan(kPi / 6 - th), 1.0f);
  }
  c->Pop_ENV();
  ::Draw_PoXian(m, c, d, 0, 1);
  PileDims(m, c, d, m->m_fL * kMm, l, true);
  c->Push_ENV();
  ScaleDims(c, 0.25f);
  Dim(c, -6000, l - m->m_fL * kMm, -6000, l - m->m_fL * kMm + m->m_fHuaTuHou * kMm, m->m_fHuaTuHou, 1, 0);
  c->Pop_ENV();
  Draw_PoXianDims(m, c, d, 0);
  c->Pop_ENV();
  return 1;
}

