// Wall bodies, dimensions and sketches of each classic wall type.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "murus/prefab.h"
#include "murus/sketch.h"
#include "murus/walls.h"
#include "sketch_util.h"

using murus::sketch::DimScale;
using murus::sketch::Fmt2;
using murus::sketch::kRad;

namespace {

constexpr float kTol = 0.00001f;

struct Outline {
  float x[kSketchMaxPoints] = {}, y[kSketchMaxPoints] = {};
  int n = 0;
  explicit Outline(CDTQ_Base& w) { n = std::clamp(w.GetQiangJiaoDian(x, y), 0, kSketchMaxPoints); }
  float X(int i) const { return i >= 0 && i < n ? 1000 * x[i] : 0; }
  float Y(int i) const { return i >= 0 && i < n ? 1000 * y[i] : 0; }
  int Last() const { return n - 1; }
};

void DrawOutline(CBase_SGT* c, const Outline& o, float x0, float y0) {
  for (int i = 0; i < o.n; ++i) {
    const int j = (i + 1) % o.n;
    c->Draw_Line(x0 + o.X(i), y0 + o.Y(i), x0 + o.X(j), y0 + o.Y(j), 1.0f);
  }
}

// Joint between the upper body and the base block: four of seven parts, in grey.
void JointLine(CBase_SGT* c, const Outline& o, int i, int j) {
  if (i >= o.n || j >= o.n) return;
  c->Push_ENV();
  c->SetCurColor("8");
  const float dx = (o.X(j) - o.X(i)) / 7, dy = (o.Y(j) - o.Y(i)) / 7;
  for (int k = 0; k < 7; k += 2)
    c->Draw_Line(o.X(i) + k * dx, o.Y(i) + k * dy, o.X(i) + (k + 1) * dx, o.Y(i) + (k + 1) * dy, 1.0f);
  c->Pop_ENV();
}

void Ends(const CDTQ_Base& w, float& tx, float& ty, float& hx, float& hy) {
  tx = 1000 * w.m_fZhiX, ty = 1000 * w.m_fZhiY, hx = 1000 * w.m_fZhongX, hy = 1000 * w.m_fZhongY;
}

void ShearKey(CDTQ_Base& w, CBase_SGT* c, float kx, float ky, float minBT1) {
  const float BT1 = 1000 * w.m_fTuSun_BT1, BT = 1000 * w.m_fTuSun_BT, HT = 1000 * w.m_fTuSun_HT;
  if (!w.m_bTuSun || BT <= 1 || HT <= 1 || BT1 <= minBT1) return;
  c->MoveTo(kx + BT1, ky);
  c->LineTo_Relative(0, -HT);
  c->LineTo_Relative(BT, 0);
  c->LineTo_Relative(0, HT);
}

constexpr float kNoKey = 1e30f;

// Body of the outline types: outline, members, shear key, ground and water.
// Key points: 0 top-front, 1 top-back, 2 heel end, 3 toe.
template <class Members>
int Body(CDTQ_Base* w, CBase_SGT* c, float x0, float y0, float* px, float* py, float minBT1, Members members) {
  if (!w || !c) return 0;
  c->Push_ENV();
  const float H = 1000 * w->Get_H_Qiang();
  Outline o(*w);
  DrawOutline(c, o, x0, y0);
  float tx, ty, hx, hy;
  Ends(*w, tx, ty, hx, hy);
  members(o, H);
  if (px && py) px[0] = o.X(0), py[0] = o.Y(0), px[1] = o.X(1), py[1] = o.Y(1), px[2] = hx, py[2] = hy, px[3] = tx,
                py[3] = ty;
  ShearKey(*w, c, tx, ty, minBT1);
  Draw_HengPo_ShuiWei(w, c, hx, hy, H, tx, ty);
  c->Pop_ENV();
  return 1;
}

void FrontGround(CDTQ_Base* w, CBase_SGT* c, float H, float nf) {
  const float d = H - 1000 * w->m_fMaiShen;
  c->SetCurColor("3");
  c->MoveTo(-d * nf, -d);
  c->LineTo_Relative(-3000, 0);
  c->SetCurColor("0");
}

// Plates stacked down the face from (xs, ys) while they start within the face length S.
void PlatesDown(CBase_SGT* c, const CDTQ_BanLeiXing* ban, int types, int maxTypes, float xs, float ys, float S,
                float phi) {
  c->Push_ENV();
  c->SetCurColor("2");
  float s = 0;
  const float sp = std::sin(phi), cp = std::cos(phi);
  for (int i = 0; i < std::clamp(types, 0, maxTypes); ++i)
    for (int k = 0; k < std::max(ban[i].m_nBanShu, 0) && s <= S; ++k) {
      const float a = 1000 * ban[i].m_fBanHou, b = 1000 * ban[i].m_fBanKuan;
      c->MoveTo(xs - s * sp, ys - s * cp);
      c->LineTo_Relative(a * cp, -a * sp);
      c->LineTo_Relative(-b * sp, -b * cp);
      c->LineTo_Relative(-a * cp, a * sp);
      s += std::max(b, 1.0f);  // a plate of no extent must not stall the stack
    }
  c->Pop_ENV();
}

template <class T>
void Column(CBase_SGT* c, const T* w, float x0, float y0, float H, float n, float wd) {
  c->Draw_Line(x0, y0, wd, y0, 1.0f);
  c->Draw_Line(x0, y0, -H * n, -H, 1.0f);
  c->Draw_Line(wd, y0, -H * n + wd, -H, 1.0f);
  c->Draw_Line(-H * n, -H, -H * n + wd, -H, 1.0f);
  PlatesDown(c, w->m_Ban, w->m_nBanLeiXingNum, T::kMaxBan, x0 + wd, y0, std::hypot(H, H * n), std::atan(n));
}

void ColumnKeys(float* px, float* py, float H, float n, float wd) {
  if (!px || !py) return;
  const float kx[4] = {0, wd, -H * n, -H * n + wd}, ky[4] = {0, 0, -H, -H};
  std::copy(kx, kx + 4, px), std::copy(ky, ky + 4, py);
}

// ---------------------------------------------------------------- dimensions

void Scaled(CBase_SGT* c, float k, auto f) {
  c->Push_ENV();
  DimScale(*c, k);
  f();
  c->Pop_ENV();
}

void FoundationDims(CDTQ_Base* w, CBase_SGT* c) {
  float tx, ty, hx, hy;
  Ends(*w, tx, ty, hx, hy);
  switch (w->m_nJiChuLeiXing) {
    case 4: Draw_ChiCun_MaoZhuang_DTQ(w, c, tx, ty, hx, hy); break;
    case 3: Draw_ChiCun_HuanTianTu_DTQ(w, c, hx, hy); break;
    case 1: Draw_ChiCun_HntDiBan_DTQ(w, c, tx, ty, hx, hy); break;
    case 2: Draw_ChiCun_TaiJie_DTQ(w, c, tx, ty, hx, hy); break;
    default: break;
  }
}

struct DimSpec {
  float topW = 0;       // top width, m (0: none)
  float faceN = 0;      // face batter
  int faceFoot = -1;    // outline point at the face foot (-1: no face text)
  float backN = 0;      // back batter
  int backTop = -1, backFoot = -1;
  float baseN = 0;      // base slope
  bool base = false;    // base slope or shear key dimensions
  bool foundation = false;
};

// Height, top width, batters, base, slope start, back slope and foundation.
int OutlineDims(CDTQ_Base* w, CBase_SGT* c, float oy, const DimSpec& d) {
  Outline o(*w);
  float tx, ty, hx, hy;
  Ends(*w, tx, ty, hx, hy);
  Scaled(c, 0.75f, [&] { c->Draw_Dim_Points(tx - 4000, ty, tx - 4000, 0, Fmt2(w->Get_H_Qiang()), 1, 0); });
  Scaled(c, 0.25f, [&] {
    if (d.topW > kTol) c->Draw_Dim_Points(0, 1200, 1000 * d.topW, 1200, Fmt2(d.topW), 1, 0);
    if (d.faceFoot > 0) murus::sketch::RatioText(*c, o.X(0), o.Y(0), o.X(d.faceFoot), o.Y(d.faceFoot), d.faceN, 0);
    if (d.backFoot > 0)
      murus::sketch::RatioText(*c, o.X(d.backFoot), o.Y(d.backFoot), o.X(d.backTop), o.Y(d.backTop), d.backN, 0);
    const int jc = w->m_nJiChuLeiXing;
    if (d.base && (jc == 0 || jc == 3) && w->m_bTuSun) {
      const float BT1 = 1000 * w->m_fTuSun_BT1, BT = 1000 * w->m_fTuSun_BT, HT = 1000 * w->m_fTuSun_HT;
      c->Draw_Dim_Points(tx, ty - HT - 1000, tx + BT1, ty - HT - 1000, Fmt2(w->m_fTuSun_BT1), 1, 1);
      c->Draw_Dim_Points(tx + BT1, ty - HT - 1000, tx + BT1 + BT, ty - HT - 1000, Fmt2(w->m_fTuSun_BT), 1, 1);
      c->Draw_Dim_Points(tx + BT1 + BT + 1200, hy, tx + BT1 + BT + 1200, hy - HT, Fmt2(w->m_fTuSun_HT), 0, 0);
    } else if (d.base && (jc == 0 || jc == 1 || jc == 3)) {
      murus::sketch::RatioText(*c, tx, ty, hx, hy, d.baseN, 1, 1);
    }
    if (!w->m_bPoQiQiangBei && w->m_fPoQiShiJuLi > kTol)
      c->Draw_Dim_Points(o.X(1) - 1000 * w->m_fPoQiShiJuLi, 500, o.X(1), 500, Fmt2(w->m_fPoQiShiJuLi), 1, 0);
  });
  Draw_ChiCun_PoXian_DTQ(w, c, o.X(1), oy);
  if (d.foundation) FoundationDims(w, c);
  return 1;
}

// Drawing from a copy: outline queries refresh derived points and sizes of the model.
template <class T>
int Compose(T* wall, CBase_SGT* c, int (*body)(T*, CBase_SGT*, float, float, float*, float*),
            int (*dims)(T*, CBase_SGT*, float, float), float faceBatter, bool foundation, bool facingTop = false) {
  if (!wall || !c) return 0;
  T w(*wall);
  c->Push_ENV();
  float px[8] = {}, py[8] = {};
  body(&w, c, 0, 0, px, py);
  if (facingTop)
    Draw_PoXian(&w, c, 0, py[4], 1);
  else
    Draw_PoXian(&w, c, px[1], py[1], 1);
  if (foundation) {
    float tx, ty, hx, hy;
    Ends(w, tx, ty, hx, hy);
    Draw_JiChu_DTQ(&w, c, faceBatter, tx, ty, hx, hy);
  }
  dims(&w, c, 0, 0);
  Draw_TuCeng_DTQ(&w, c, 0, 0);
  Draw_WaiLi_DTQ(&w, c, 0, 0);
  c->Pop_ENV();
  if (!facingTop) Draw_Slipcal_DTQ(&w, c);
  return 1;
}

}  // namespace

// ---------------------------------------------------------------- bodies

int Draw_QiangShen_ZhongLi(CDTQ_ZhongLi* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  return Body(w, c, x0, y0, px, py, -0.01f, [&](const Outline& o, float) { JointLine(c, o, 2, 5); });
}

int Draw_QiangShen_HengZhong(CDTQ_HengZhong* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  return Body(w, c, x0, y0, px, py, 0, [&](const Outline& o, float) { JointLine(c, o, 4, 7); });
}

int Draw_QiangShen_XieHeBan(CDTQ_XieHeBan* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  const int r = Body(w, c, x0, y0, px, py, 0, [&](const Outline& o, float) {
    JointLine(c, o, 6, 9);
    c->MoveTo(o.X(2), o.Y(2));
    c->LineTo_Relative(-1000 * w->m_fBan_l1, 0);
    c->LineTo_Relative(0, -1000 * (w->m_fBan_h1 + w->m_fBan_h2));
    c->LineTo_Relative(1000 * w->m_fBan_l2, 0);
  });
  const float M = w ? w->m_fQiangDingWanJu : 0;
  if (r && std::fabs(M) > kTol) {
    c->Push_ENV();
    const float b = 1000 * w->m_fB_Ding, cx = b / 4, cy = b / 4;
    c->SetCurColor(2);
    c->Draw_Arc(cx, cy, 1000, 30, 150, 1.0f);
    const float sx = M > 0 ? -1 : 1;
    c->Draw_Line(cx + sx * 866, cy + 500, cx + sx * 866 - sx * 180, cy + 660, 1.0f);
    c->Draw_Line(cx + sx * 866, cy + 500, cx + sx * 866 - sx * 100, cy + 710, 1.0f);
    c->Draw_Text(cx - 450, cy + 1100, 250, 0, CStringFormat("%.3f", std::fabs(M)));
    c->Pop_ENV();
  }
  return r;
}

int Draw_QiangShen_BanZhongLi(CDTQ_BanZhongLi* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  return Body(w, c, x0, y0, px, py, 0, [&](const Outline&, float H) {
    float tx, ty, hx, hy;
    Ends(*w, tx, ty, hx, hy);
    const float b = 1000 * w->m_fB_Ding, DL = 1000 * w->m_fDL, nb = w->m_fBeiPo;
    c->Push_ENV();
    c->SetCurColor("1");
    c->MoveTo(x0 + b - 250 + 0.35f * H * nb, y0 - 250 - 0.35f * H);
    c->PlineTo_Relative(0.6f * H * nb, -0.6f * H, 100, 100);
    c->MoveTo(tx + 100, ty + 100);
    c->PlineTo_Relative(DL + 1000, 0, 50, 50);
    c->Pop_ENV();
  });
}

int Draw_QiangShen_YuYingLi(CDTQ_YuYingLi* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  return Body(w, c, x0, y0, px, py, kNoKey, [&](const Outline& o, float) {
    float tx, ty, hx, hy;
    Ends(*w, tx, ty, hx, hy);
    c->Push_ENV();
    c->SetCurColor("1");
    c->MoveTo(o.X(1) - 1000 * w->m_fDingWeiJuLi, o.Y(1));
    c->PlineTo_Relative(0, hy - 1000 * w->m_fMaoGuDuan - o.Y(1), 100, 100);
    c->Pop_ENV();
  });
}

int Draw_QiangShen_XuanBi(CDTQ_XuanBi* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  return Body(w, c, x0, y0, px, py, 0, [&](const Outline&, float H) { FrontGround(w, c, H, w->m_fMianPo); });
}

int Draw_QiangShen_FuBi(CDTQ_FuBi* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  return Body(w, c, x0, y0, px, py, 0, [&](const Outline& o, float H) {
    c->Draw_Line(o.X(1), o.Y(1), o.X(3), o.Y(3), 1.0f);
    FrontGround(w, c, H, 0);
  });
}

int Draw_QiangShen_JiaJinTu(CDTQ_JiaJinTu* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  if (!w || !c) return 0;
  c->Push_ENV();
  w->SetJinDaiH();
  const float H = 1000 * w->m_fH;
  const int seg = std::clamp(w->m_nFenDuanNum, 1, CDTQ_JiaJinTu::kMaxFenDuan);
  c->SetCurColor("7");
  c->MoveTo(x0, y0);
  c->LineTo_Relative(1000 * w->m_fFenDuanChang[0], 0);
  const float p1x = c->m_fCurX, p1y = c->m_fCurY;
  for (int i = 0; i < seg; ++i) {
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
    const float kx[5] = {x0, p1x, x0, x0 + Ll, x0 + 180}, ky[5] = {y0, p1y, -H, -H, y0};
    std::copy(kx, kx + 5, px), std::copy(ky, ky + 5, py);
  }
  c->SetCurColor("2");
  const int strips = w->JinDaiNum();
  for (int k = 0; k < strips; ++k) {
    float d = 0, l = 0, b = 0;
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
  c->Push_ENV();
  c->SetCurColor("1");
  for (int k = 0; k < na; ++k) {
    const float d = w->m_fMaoGanJuDing[k], a = std::clamp(w->m_fMaoGanJiao[k], -89.f, 89.f) * kRad;
    const float Lf = 1000 * w->m_fZiYouDuan[k], Lb = 1000 * w->m_fMaoGuDuan[k], ca = std::cos(a), sa = std::sin(a);
    const float qx = x0 + 1000 * (-d * n) + Lf * ca, qy = y0 - 1000 * d - Lf * sa;
    murus::sketch::Anchor(*c, qx, qy, Lf, Lb, a, D);
  }
  c->Pop_ENV();
  Column(c, w, x0, y0, H, n, wd);
  ColumnKeys(px, py, H, n, wd);
  Draw_HengPo_ShuiWei(w, c, -H * n + wd, -H, H, -H * n, -H);
  c->Pop_ENV();
  return 1;
}

int Draw_QiangShen_MaoDingBan(CDTQ_MaoDingBan* w, CBase_SGT* c, float x0, float y0, float* px, float* py) {
  if (!w || !c) return 0;
  c->Push_ENV();
  const float H = 1000 * w->m_fH, wd = 1000 * w->m_fLeiZhuGao, n = w->m_fBeiPo;
  Column(c, w, x0, y0, H, n, wd);
  c->SetCurColor("1");
  const int nr = std::clamp(w->m_nMaoGanNum, 0, CDTQ_MaoDingBan::kMaxLaGan);
  for (int k = 0; k < nr; ++k) {
    const float d = 1000 * w->m_fMaoGanJuDing[k], L = 1000 * w->m_fMaoGanChang[k], A = 1000 * w->m_fMaoDingBanGao[k];
    c->MoveTo(x0 - d * n, y0 - d);
    c->PlineTo_Relative(L, 0, 50, 50);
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
  const float h = 1000 * (w->m_fZhuangChang - w->m_fQianRuShenDu), D = 1000 * w->m_fQianRuShenDu;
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
    if (z - h > 1.5f * D) break;
    c->Draw_Line(-h / 2, -z, -h / 2 + 1.25f * h, -z, 1.0f);
  }
  if (px && py) {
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
  if (!w || !c) return 0;
  c->Push_ENV();
  DimScale(*c, 0.25f);
  float sx = w->m_bPoQiQiangBei ? xb + 1000 * w->Get_X0Po(w->m_fPoQiShenDu) : xb - 1000 * w->m_fPoQiShiJuLi;
  float sy = w->m_bPoQiQiangBei ? yb - 1000 * w->m_fPoQiShenDu : yb;
  float top = sy;
  const int n = std::clamp(w->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  for (int i = 0; i < n; ++i) top = std::max(top, top + 1000 * w->m_PoXian[i].m_fDy);
  for (int i = 0; i < n; ++i) {
    const CPoMianXianDuan& p = w->m_PoXian[i];
    const float dx = 1000 * p.m_fDx, dy = 1000 * p.m_fDy;
    if (std::fabs(dx) > 1) c->Draw_Dim_Points(sx, top + 1500, sx + dx, top + 1500, Fmt2(std::fabs(p.m_fDx)), 1, 0);
    if (std::fabs(dy) > 1)
      c->Draw_Dim_Points(sx + dx + 500, sy, sx + dx + 500, sy + dy, Fmt2(std::fabs(p.m_fDy)), dy > 0 ? 0 : 1, 0);
    sx += dx, sy += dy;
  }
  c->Pop_ENV();
  return 1;
}

int Draw_ChiCun_ZhongLi(CDTQ_ZhongLi* w, CBase_SGT* c, float, float oy) {
  Outline o(*w);
  return OutlineDims(w, c, oy, {w->m_fB_Ding, w->m_fMianPo, o.Last(), w->m_fBeiPo, 1, 2, w->m_fJiDiPoLv, true, true});
}
int Draw_ChiCun_HengZhong(CDTQ_HengZhong* w, CBase_SGT* c, float, float oy) {
  Outline o(*w);
  Scaled(c, 0.25f, [&] {
    c->Draw_Dim_Points(o.X(2), o.Y(2) + 1000, o.X(3), o.Y(2) + 1000, Fmt2(w->m_fTaiKuan), 1, 0);
    murus::sketch::RatioText(*c, o.X(4), o.Y(4), o.X(3), o.Y(3), w->m_fBeiPo_Xia, 0);
  });
  return OutlineDims(w, c, oy,
                     {w->m_fB_Ding, w->m_fMianPo, o.Last(), w->m_fBeiPo_Shang, 1, 2, w->m_fJiDiPoLv, true, true});
}
int Draw_ChiCun_XieHeBan(CDTQ_XieHeBan* w, CBase_SGT* c, float, float oy) {
  Outline o(*w);
  Scaled(c, 0.25f, [&] {
    c->Draw_Dim_Points(o.X(2), o.Y(2) + 1000, o.X(3), o.Y(2) + 1000, Fmt2(w->m_fXieHeBanChang), 1, 0);
  });
  return OutlineDims(w, c, oy,
                     {w->m_fB_Ding, w->m_fMianPo, o.Last(), w->m_fBeiPo_Shang, 1, 2, w->m_fJiDiPoLv, true, true});
}
int Draw_ChiCun_YuYingLi(CDTQ_YuYingLi* w, CBase_SGT* c, float, float oy) {
  Outline o(*w);
  return OutlineDims(w, c, oy, {w->m_fB_Ding, w->m_fMianPo, o.Last(), w->m_fBeiPo, 1, 2, w->m_fJiDiPoLv, true, false});
}
int Draw_ChiCun_BanZhongLi(CDTQ_BanZhongLi* w, CBase_SGT* c, float, float oy) {
  Outline o(*w);
  Scaled(c, 0.25f, [&] {
    float tx, ty, hx, hy;
    Ends(*w, tx, ty, hx, hy);
    c->Draw_Dim_Points(tx, ty - 1000, tx + 1000 * w->m_fDL, ty - 1000, Fmt2(w->m_fDL), 1, 0);
  });
  return OutlineDims(w, c, oy, {w->m_fB_Ding, w->m_fMianPo, o.Last(), w->m_fBeiPo, 1, 2, 0, false, false});
}
int Draw_ChiCun_XuanBi(CDTQ_XuanBi* w, CBase_SGT* c, float, float oy) {
  Outline o(*w);
  Scaled(c, 0.25f, [&] {
    float tx, ty, hx, hy;
    Ends(*w, tx, ty, hx, hy);
    c->Draw_Dim_Points(tx, ty - 1000, tx + 1000 * w->m_fDL, ty - 1000, Fmt2(w->m_fDL), 1, 0);
    c->Draw_Dim_Points(hx - 1000 * w->m_fDL1, hy - 1000, hx, hy - 1000, Fmt2(w->m_fDL1), 1, 0);
  });
  return OutlineDims(w, c, oy, {w->m_fB_Ding, w->m_fMianPo, o.Last(), w->m_fBeiPo, 1, 2, w->m_fJiDiPoLv, true, false});
}
int Draw_ChiCun_FuBi(CDTQ_FuBi* w, CBase_SGT* c, float, float oy) {
  Scaled(c, 0.25f, [&] {
    float tx, ty, hx, hy;
    Ends(*w, tx, ty, hx, hy);
    c->Draw_Dim_Points(tx, ty - 1000, tx + 1000 * w->m_fDL, ty - 1000, Fmt2(w->m_fDL), 1, 0);
    c->Draw_Dim_Points(hx - 1000 * w->m_fDL1, hy - 1000, hx, hy - 1000, Fmt2(w->m_fDL1), 1, 0);
  });
  return OutlineDims(w, c, oy, {w->m_fB, 0, -1, 0, -1, -1, w->m_fJiDiPoLv, true, false});
}
int Draw_ChiCun_JiaJinTu(CDTQ_JiaJinTu* w, CBase_SGT* c, float ox, float oy) {
  const float H = 1000 * w->m_fH;
  Scaled(c, 0.5f, [&] { c->Draw_Dim_Points(ox - 2000, oy - H, ox - 2000, oy, Fmt2(w->m_fH), 1, 0); });
  Scaled(c, 0.25f, [&] {
    float y = oy;
    const int seg = std::clamp(w->m_nFenDuanNum, 1, CDTQ_JiaJinTu::kMaxFenDuan);
    for (int i = 0; i < seg; ++i) {
      const float L = 1000 * w->m_fFenDuanChang[i], h = 1000 * w->m_fFenDuanGao[i];
      c->Draw_Dim_Points(ox + L + 1000, y, ox + L + 1000, y - h, Fmt2(w->m_fFenDuanGao[i]), 0, 0);
      c->Draw_Dim_Points(ox, y - h / 2, ox + L, y - h / 2, Fmt2(w->m_fFenDuanChang[i]), 1, 0);
      y -= h;
    }
  });
  Draw_ChiCun_PoXian_DTQ(w, c, ox, oy);
  return 1;
}
namespace {
template <class T>
int ColumnDims(T* w, CBase_SGT* c, float oy, float H, float n, float wd, const float* depth, int count) {
  Scaled(c, 0.75f, [&] { c->Draw_Dim_Points(-H * n - 2000, -H, -H * n - 2000, 0, Fmt2(H / 1000), 1, 0); });
  Scaled(c, 0.25f, [&] {
    c->Draw_Dim_Points(0, 1200, wd, 1200, Fmt2(wd / 1000), 1, 0);
    float prev = 0;
    for (int k = 0; k < count; ++k) {
      const float d = 1000 * depth[k];
      c->Draw_Dim_Points(-1000 - d * n, -prev, -1000 - d * n, -d, Fmt2((d - prev) / 1000), 1, 0);
      prev = d;
    }
  });
  Draw_ChiCun_PoXian_DTQ(w, c, wd, oy);
  return 1;
}
}  // namespace
int Draw_ChiCun_MaoGan(CDTQ_MaoGan* w, CBase_SGT* c, float, float oy) {
  return ColumnDims(w, c, oy, 1000 * w->m_fH, w->m_fBeiPo, 1000 * w->m_fLeiZhuGao, w->m_fMaoGanJuDing,
                    std::clamp(w->m_nMaoGanNum, 0, CDTQ_MaoGan::kMaxMaoGan));
}
int Draw_ChiCun_MaoDingBan(CDTQ_MaoDingBan* w, CBase_SGT* c, float, float oy) {
  return ColumnDims(w, c, oy, 1000 * w->m_fH, w->m_fBeiPo, 1000 * w->m_fLeiZhuGao, w->m_fMaoGanJuDing,
                    std::clamp(w->m_nMaoGanNum, 0, CDTQ_MaoDingBan::kMaxLaGan));
}
int Draw_ChiCun_ZhuangBan(CDTQ_ZhuangBan* w, CBase_SGT* c, float, float oy) {
  const float h = 1000 * (w->m_fZhuangChang - w->m_fQianRuShenDu), D = 1000 * w->m_fQianRuShenDu;
  const float wd = 1000 * (w->m_nJieMianXingZhuang ? w->m_fZhuangGao : w->m_fZhuangJing);
  Scaled(c, 0.75f, [&] { c->Draw_Dim_Points(-2000, -h, -2000, 0, Fmt2(h / 1000), 1, 0); });
  Scaled(c, 0.25f, [&] {
    c->Draw_Dim_Points(-2000, -h - D, -2000, -h, Fmt2(D / 1000), 1, 0);
    c->Draw_Dim_Points(0, 1200, wd, 1200, Fmt2(wd / 1000), 1, 0);
  });
  Draw_ChiCun_PoXian_DTQ(w, c, wd, oy);
  return 1;
}

// ---------------------------------------------------------------- sketches

int Draw_HoldfastQiang(CDTQ_ZhongLi* w, CBase_SGT* c) {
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
int Draw_HoldfastQiang(CDTQ_XuanBi_ZP*, CBase_SGT*) { return 1; }
int Draw_HoldfastQiang(CDTQ_FuBi_ZP*, CBase_SGT*) { return 1; }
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
