// Foundation blocks under masonry walls and their checks.
#include "murus/wall_jichu.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/jisuan_qiangti.h"
#include "wall_calc.h"

using murus::calc::kPi;
using murus::calc::Line;
using murus::calc::Safe;

namespace {
constexpr int kMaxOutline = kMurus_JiChu_MaxJiaoDian;
}  // namespace

// The arrays must have room for kMaxOutline points. A foundation type other than 1, 2 or 4 has no
// outline and gives 0, which callers read as having no block.
int Murus_JiChu_JiaoDian(const CDTQ_Base& m, float L, float n, float* xs, float* ys) {
  switch (m.m_nJiChuLeiXing) {
    case 1: return std::clamp(m.m_JcHNTDiBan.GetJiaoDian(L, xs, ys, n), 0, kMaxOutline);
    case 2: {
      // The lowest step's width follows from the base width: work on a copy of the record.
      CDTQJc_TaiJie t = m.m_JcTaiJie;
      return std::clamp(t.GetJiaoDian(L, xs, ys), 0, kMaxOutline);
    }
    case 4: return std::clamp(m.m_JcMaoZhuang.GetJiaoDian(L, xs, ys), 0, kMaxOutline);
    default: return 0;
  }
}

// Returns 1 with r filled, or 0 with r left cleared when the type has no block or the outline has
// fewer than four points. A and W are per metre of wall; dx and dy run from the chosen outline
// corner to point 0, and Murus_JiChu_NM uses them to move the moment.
int Murus_JiChu_Ti(const CDTQ_Base& m, float L, float n, Murus_JiChuTi& r) {
  r = Murus_JiChuTi();
  float xs[kMaxOutline], ys[kMaxOutline];
  const int k = Murus_JiChu_JiaoDian(m, L, n, xs, ys);
  int corner = 3;
  float gama = 0;
  switch (m.m_nJiChuLeiXing) {
    case 1: gama = m.m_JcHNTDiBan.m_fGama; break;
    case 2:
      gama = m.m_JcTaiJie.m_fGama;
      // With an empty outline this index is negative; the k < 4 test below returns before it is
      // used.
      corner = k - 2;  // the foot of the chest slope
      break;
    case 4: gama = m.m_JcMaoZhuang.m_fGama; break;
    default: return 0;
  }
  if (k < 4) return 0;
  r.A = std::fabs(area_poli(k, xs, ys));
  centroid_poli(k, xs, ys, r.xj, r.yj);
  r.W = r.A * gama;
  r.dx = xs[0] - xs[corner], r.dy = ys[0] - ys[corner];
  // The slab's width is measured along the inclined bottom: L = 3, n = 0.2 and an overhang of 0.5
  // give 3.059 + 0.5 = 3.559. The other two types add up horizontal lengths.
  if (m.m_nJiChuLeiXing == 1) r.B = std::hypot(L, n * L) + m.m_JcHNTDiBan.m_fXuanTiaoChang;
  else if (m.m_nJiChuLeiXing == 2) r.B = r.dx + L + m.m_JcTaiJie.m_fZhongBian;
  else r.B = r.dx + L;
  return 1;
}

// Returns the message for the first unusable spacing, or nullptr when there is none.
// Murus_TaiJie_Mmao divides by the horizontal spacings without testing them, so this check belongs
// before it. The negated comparison also catches NaN.
const char* Murus_JiChu_BuHeLi(const CDTQ_Base& m) {
  const int t = m.m_nJiChuLeiXing;
  if (t == 2)
    for (int i = 0; i < std::clamp(m.m_JcTaiJie.m_nMaoGanNum, 0, CDTQJc_TaiJie::kMax); ++i)
      if (!(m.m_JcTaiJie.m_fShuiPingJianJu[i] > 0)) return "台阶式基础的锚杆水平间距必须大于0。";
  if (t == 4 && !(m.m_JcMaoZhuang.m_fZongXiangJianJu > 0)) return "锚桩纵向间距必须大于0。";
  return nullptr;
}

// Both texts take the same two values, force and then depth, so a caller can pass the same
// arguments to either.
const char* Murus_DiZhenLi_Text(const CDTQ_Base& m, const Murus_JiChuTi& b) {
  return m.m_nJiChuLeiXing == 1 && b.A > 0 ? "    全墙(包括基础)地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n"
                                           : "    全墙地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n";
}

// With fewer than four outline points dx and dy keep the values they came with, so the caller must
// set them first.
void Murus_JiChu_Wedge(const CDTQ_Base& m, float L, float n, float& dx, float& dy) {
  float xs[8], ys[8];
  if (m.m_JcHNTDiBan.GetJiaoDian(L, xs, ys, n) >= 4) dx = std::fabs(xs[2] - xs[3]), dy = std::fabs(ys[3] - ys[2]);
}

float Murus_TaiJie_Mmao(const CDTQ_Base& m, FILE* f, float L, float dx, float dy) {
  // Each anchor holds by the weakest of its bar, its bond to the mortar and the mortar's bond to the rock.
  CDTQJc_TaiJie t = m.m_JcTaiJie;
  Line(f, "    各道锚杆的抗拔力计算:\n");
  // Millimetres become metres here. The bar's tensile capacity uses a diameter 2 mm smaller than
  // its bond does: a 25 mm bar gives d = 0.025 and ds = 0.023.
  const float d = t.m_fGangJinZhiJing / 1000, ds = (t.m_fGangJinZhiJing - 2) / 1000, D = t.m_fMaoKongZhiJing / 1000;
  float Mmao = 0;
  for (int i = 0; i < std::clamp(t.m_nMaoGanNum, 0, CDTQJc_TaiJie::kMax); ++i) {
    const float Fs = kPi * ds * ds / 4 * t.m_fFy, F1 = kPi * d * t.m_fMaoGuChang[i] * t.m_fC_GangJinShaJiang;
    const float F2 = kPi * D * t.m_fMaoGuChang[i] * t.m_fC_ShaJiangYanShi, T = std::min({Fs, F1, F2});
    // The table heads the anchors given, whether or not the first of them finds a place.
    if (i == 0) {
      Line(f, "     锚杆  钢筋与砂浆 岩石与砂浆    钢筋抗   抗拔力     X向分力     X向力     Y向分力    Y向力\n");
      Line(f, "     道号  粘结力(kN) 粘结力(kN)   拉力(kN)   (kN)      (kN)       臂(m)     (kN)       臂(m)\n");
    }
    float ax, ay;
    if (!t.GetMaoGanXY(L, i, ax, ay)) continue;  // below the foundation
    const float th = t.m_fMaoGanJiao[i] * kPi / 180, c = std::cos(th), sn = std::sin(th);
    Line(f, "      %d  %9.3f   %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f\n", i + 1, F1, F2, Fs, T, T * c, ay + dy,
         T * sn, ax + dx);
    // Each force component acts on the arm across it, and the division by the spacing spreads one
    // anchor over a metre of wall. With components 86.6 and 50 kN, arms 1 and 2 m and a spacing of
    // 2 m, this adds (86.6 + 100) / 2 = 93.3.
    Mmao += (T * c * (ay + dy) + T * sn * (ax + dx)) / t.m_fShuiPingJianJu[i];
  }
  if (Mmao > 0.0001f) Line(f, "    单位长度内锚杆提供的抵抗力矩 Mmao= %.3f(kN-m)\n", Mmao);
  return Mmao;
}

namespace {
// A length in metres rounded in millimetres to a multiple of step, with extra millimetres added first.
float RoundMm(float v, float step, float extra) {
  float mm = v * 1000 + extra;
  Engineering_mode(mm, step);
  return mm / 1000;
}
}  // namespace

// Chooses the number, heights and upper widths of the steps and then places the anchors. On
// failure it returns 0 with err set and f untouched; on success f is changed in place.
int Murus_TaiJieChiCun(CDTQJc_TaiJie& f, float B0, float slopeDeg, int widthOK, float Zn, CString& err) {
  // The upper bound is 89 degrees, which keeps the tangent finite; the lower bound keeps it above
  // zero.
  const float th = std::clamp(slopeDeg * kPi / 180, 0.00001f, 1.553343f), t = std::tan(th);
  const float r = f.m_fD1 + f.m_fJinBian + B0 - f.m_fD2, m1 = f.m_fJiXiongPoDu;
  // The spread line must meet the chest slope below the wall: otherwise no height reaches it.
  if (!(1 - t * m1 > 0.00001f) || !(r > 0)) {
    err = "台阶式基础：扩散角与基胸坡度或基础尺寸不能构成台阶，无法设计台阶尺寸。";
    return 0;
  }
  // The base widens by Ht * m1 as it deepens, so Ht = t * (r + Ht * m1) is solved for Ht. With t =
  // 1, r = 0.8 and m1 = 0.2 the height is 0.8 / 0.8 = 1.0 m before rounding.
  const float Ht = RoundMm(t * r / (1 - t * m1), 100, 5), Bb = B0 + f.m_fJinBian + Ht * m1;
  float wmin = 1.5f;
  if (!widthOK && 1.25f * Zn > 1.5f) wmin = 1.25f * Zn;
  const int had = std::clamp(f.m_nJieShu, 0, CDTQJc_TaiJie::kMax);
  if (had > 0) {
    const int n = Ht <= 2.5f ? 1 : Ht <= 5 ? 2 : 3;
    // A wider lowest step chosen before stays the least width.
    if (n == had && f.m_fB[had - 1] > wmin) wmin = f.m_fB[had - 1];
  }
  // Writes the count, equal heights and the widths of all but the lowest step, which Set_TaiJie_BH
  // supplies afterwards. If an equal share is narrower than wmin, the upper steps shrink to leave
  // the lowest its least width: n = 2, Bb = 3 and wmin = 2 turn 1.5 into 1.0.
  auto steps = [&](int n) {
    f.m_nJieShu = n;
    for (int i = 0; i < n; ++i) f.m_fH[i] = RoundMm(Ht / n, 50, 5);
    if (n == 1) return;
    const float w = RoundMm(Bb / n, 10, 0);
    for (int i = 0; i < n - 1; ++i) f.m_fB[i] = w;
    if (w < wmin) {
      const float rest = n == 2 ? Bb - wmin : RoundMm((Bb - wmin) / 2, 10, 0);
      for (int i = 0; i < n - 1; ++i) f.m_fB[i] = rest;
    }
  };
  // Height proposes the count and the base width may lower it, as each upper step needs another
  // 0.5 m beyond wmin. With wmin = 1.5, a height of 6 and Bb = 2.2 give two steps instead of
  // three.
  if (Ht <= 2.5f) steps(1);
  else if (Ht <= 5) steps(Bb >= wmin + 0.5f ? 2 : 1);
  else steps(Bb < wmin + 0.5f ? 1 : Bb < wmin + 1.0f ? 2 : 3);
  f.Set_TaiJie_BH(B0);
  // Each anchor keeps its depth within its own step; those without a step go below the foundation.
  const int na = std::clamp(f.m_nMaoGanNum, 0, CDTQJc_TaiJie::kMax), n = f.m_nJieShu;
  // Read before the loop overwrites the first entry. With d0 = 0.5 and two steps of 2 m the
  // anchors go to 0.5 and 2.5, and a third to 104.
  const float d0 = na > 0 ? f.m_fMaoGanJuJiDing[0] : 0;
  float above = 0, total = 0;
  for (int i = 0; i < n; ++i) total += f.m_fH[i];
  for (int i = 0; i < na; ++i) {
    f.m_fMaoGanJuJiDing[i] = i < n ? d0 + above : total + 100;
    if (i < n) above += f.m_fH[i];
  }
  return 1;
}

namespace {
// Works on a copy, so asking for the width does not change the wall. The clamp to at least 1 keeps
// the index valid when no steps are set.
float LowestStep(const CDTQ_Base& m, float L) {
  CDTQJc_TaiJie t = m.m_JcTaiJie;
  t.Set_TaiJie_BH(L);
  return t.m_fB[std::clamp(t.m_nJieShu, 1, CDTQJc_TaiJie::kMax) - 1];
}
}  // namespace

bool Murus_TaiJie_KuanDuOK(const CDTQ_Base& m, float L, float Zn) { return LowestStep(m, L) >= 1.25f * Zn; }

int Murus_TaiJie_KuanDu(CDTQ_JiSuan& j, const CDTQ_Base& m, FILE* f, float L, float Zn) {
  const float w = LowestStep(m, L);
  const bool ok = w >= 1.25f * Zn;
  j.CheckLine(f, ok,
              ok ? "    最下一阶台阶宽度验算满足:   宽度=%.3f >= 1.25*%.3f = %.3f(m)\n"
                 : "    最下一阶台阶宽度验算不满足:  宽度=%.3f < 1.25*%.3f = %.3f(m)\n",
              w, Zn, 1.25f * Zn);
  return ok;
}

// Finds the pressures at the toe, the heel and the slab junction b1 from the toe. Within B / 6 the
// whole base bears: N = 300, B = 3, e = 0.25 and b1 = 0.6 give 150, 50 and 130. Otherwise the
// pressure is a triangle three times as long as the resultant's distance from the nearer edge. At
// e = B / 6 both forms give 2N / B at the toe.
void Murus_SlabPressures(float N, float B, float e, float Zn, float b1, float& toe, float& heel, float& j) {
  if (std::fabs(e) < B / 6) {
    toe = N / B * (1 + 6 * e / B), heel = N / B * (1 - 6 * e / B);
    j = toe + (heel - toe) / B * b1;
  } else if (e > 0) {
    toe = 2 * N / (3 * Zn), heel = 0;
    // Beyond the compressed length the junction carries nothing.
    j = std::max(0.0f, toe - toe / (3 * Zn) * b1);
  } else {
    // Here the triangle starts B - c from the toe and rises to the heel, so a junction nearer the
    // toe than that carries nothing.
    const float c = 3 * (B - Zn);
    toe = 0, heel = 2 * N / c;
    j = B - c > b1 ? 0 : heel / c * (b1 - (B - c));
  }
}

int Murus_DiBan_YanSuan(CDTQ_JiSuan& j, const CDTQ_Base& m, FILE* f, float N, float M, float Nd, float Md, float B,
                        float T, Murus_DiBan& r) {
  r = Murus_DiBan();
  // A slab that no force presses on has no pressure to check; the input cannot be calculated.
  if (!(N > 0.00001f) || !(Nd > 0.00001f)) {
    j.CheckLine(f, false, "      严重不合理：基础底面无竖向压力，不能计算底板强度!\n");
    return 0;
  }
  const CDTQJc_HNTDiBan& s = m.m_JcHNTDiBan;
  const float b1 = s.m_fXuanTiaoChang;
  // M is taken about the toe, so Zn is the resultant's distance from it and a positive e means it
  // lies on the toe's side of the middle.
  r.Zn = M / N, r.e = B / 2 - r.Zn;
  const float Znd = Md / Nd, ed = B / 2 - Znd;
  j.Write_B_e(0, f, nullptr, B, r.e);
  Line(f, "    基础底面合力作用点距离趾点的距离 Zn = %.3f(m)\n", r.Zn);
  if (std::fabs(r.e) > B / 2) j.CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!\n");
  float sj, dj;
  Murus_SlabPressures(N, B, r.e, r.Zn, b1, r.s1, r.s2, sj);
  Murus_SlabPressures(Nd, B, ed, Znd, b1, r.s1d, r.s2d, dj);
  Line(f, "    基础底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n", r.s1, r.s2);
  const float h = s.m_fGenBuGao, as = s.m_fAs / 1000;
  // The shear at the junction is the pressure trapezoid under the overhang: 150 and 130 kPa over
  // 0.6 m give 84 kN.
  r.Q = (r.s1 + sj) / 2 * b1;
  const float Va = h * s.m_fJianYingLi * 1000 * j.m_fTiGao_Jian;
  r.okJian = r.Q <= Va;
  j.CheckLine(f, r.okJian,
              r.okJian ? "      剪应力验算满足: Q = %.3f(kN) <= h*[t] = %.3f(kN)\n"
                       : "      剪应力验算不满足: Q = %.3f(kN) > h*[t] = %.3f(kN)\n",
              r.Q, Va);
  const float Vt = (h - as) * 0.87f * s.m_fZhuLaYingLi * 1000 * j.m_fTiGao_La;
  r.okLa = r.Q <= Vt;
  j.CheckLine(f, r.okLa,
              r.okLa ? "      主拉应力验算满足:   Q = %.3f(kN) <=  %.3f(kN)\n"
                     : "      主拉应力验算不满足: Q = %.3f(kN) >   %.3f(kN)\n",
              r.Q, Vt);
  // The highway code designs the bars for the factored pressures.
  const bool design = m.m_nBiaoZhun == BZ_GONGLU;
  // The choice affects the bending moment and steel area; the shear Q above stays on the
  // unfactored pressures.
  const float s1 = design ? r.s1d : r.s1, s2 = design ? dj : sj;
  // Cantilever moment of the trapezoid about the junction, with s1 at the tip and s2 at the root:
  // 0.36 * (150 / 3 + 130 / 6) = 25.8 kN-m.
  r.Mj = b1 * b1 * (s1 / 3 + s2 / 6);
  // The last factor turns m2 into mm2. A moment of 25.8 with h - as = 0.45 and a strength of 300
  // gives about 220 mm2.
  r.As = r.Mj / Safe((h - as) * 0.87f * (s.m_fFy * 1000)) * 1000000;
  Line(f, "      底板与墙体衔接处弯矩:   M = %.3f(kN-m)\n", r.Mj);
  Line(f, "      钢筋面积:   As = 1000000×%.3f/(0.87×(%.3f-%.3f)×%.3f)\n", r.Mj, h, as, s.m_fFy * 1000);
  Line(f, "                     = %.2f(mm2/m)\n", r.As);
  // Without a key the check is skipped and okSun keeps the value from the reset of r at the top,
  // which still enters the result below.
  if (s.m_fSunTouKuan > 0.001f && s.m_fSunTouGao > 0.001f) {
    const float need = T / (s.m_fJianYingLi * 1000 * j.m_fTiGao_Jian);
    r.okSun = need <= s.m_fSunTouKuan;
    j.CheckLine(f, r.okSun,
                r.okSun ? "      凸榫宽度满足要求:   实际宽度=%.3f(m) >= %.3f(m)\n"
                        : "      凸榫宽度不满足要求:  实际宽度=%.3f(m) < %.3f(m)\n",
                s.m_fSunTouKuan, need);
  }
  return r.okJian && r.okLa && r.okSun;
}

// Adds the block to N, T and M, which are changed in place. M must come first because it needs N
// without the block's weight. With normal set, N and T are then turned across and along the
// inclined bottom, while M stays as it is.
void Murus_JiChu_NM(const Murus_JiChuTi& b, float n, bool normal, float& N, float& T, float& M) {
  M += b.dx * N - b.dy * T + (b.dx + b.xj) * b.W;
  N += b.W;
  if (normal && std::fabs(n) > 1e-5f) {
    // The block's toe lies on its inclined bottom, so M/N is the resultant's distance along it.
    const float a = std::atan(n), c = std::cos(a), s = std::sin(a), V = N;
    // V holds the old N because T needs it after N is overwritten. For n = 0.2, N = 300 and T =
    // 100 become about 313.8 and 39.2.
    N = V * c + T * s, T = T * c - V * s;
  }
}

// Uses one block and one set of forces both for the checks and as the design values.
int Murus_JiChu_YanSuan(CDTQ_JiSuan& j, const CDTQ_Base& m, FILE* f, const Murus_JiChuTi& b, float n, float N, float T,
                        float M, Murus_DiBanZuHe& z) {
  return Murus_JiChu_YanSuan(j, m, f, b, n, N, T, M, b, N, T, M, z);
}

int Murus_JiChu_YanSuan(CDTQ_JiSuan& j, const CDTQ_Base& m, FILE* f, const Murus_JiChuTi& b, float n, float N, float T,
                        float M, const Murus_JiChuTi& bd, float Nd, float Td, float Md, Murus_DiBanZuHe& z) {
  const int k = std::clamp(j.m_nCurGK, 0, CDTQ_JiSuan::kMaxGK - 1);
  Line(f, "(四) 基础强度验算\n");
  // Set before the early return, so a foundation without a slab counts as passing in this
  // combination.
  z.ok[k] = z.okJian[k] = z.okLa[k] = z.okSun[k] = 1;
  if (m.m_nJiChuLeiXing != 1) {
    Line(f, "%s", Murus_JiChu_Text(m));
    return 1;
  }
  Line(f, "    基础为钢筋混凝土底板，需要作强度验算\n");
  Line(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", b.A, b.W);
  // The inclined bottom is named in the report as well.
  if (f && std::fabs(n) > 1e-5f) j.Put(f, "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
  Murus_JiChu_NM(b, n, true, N, T, M);
  Murus_JiChu_NM(bd, n, true, Nd, Td, Md);
  // The factored forces carry their partial factors; the slab's design adds γ0 and ψ once.
  const float g = m.m_fZhongYaoXing * j.m_fZuHeXiShu;
  Murus_DiBan r;
  // g scales Nd and Md alike, so it raises the design pressures without moving their resultant. N
  // and T are already turned to the inclined bottom, matching the inclined width b.B.
  z.ok[k] = Murus_DiBan_YanSuan(j, m, f, N, M, g * Nd, g * Md, b.B, T, r);
  z.okJian[k] = r.okJian, z.okLa[k] = r.okLa, z.okSun[k] = r.okSun;
  const CDTQJc_HNTDiBan& s = m.m_JcHNTDiBan;
  z.Q[k] = r.Q, z.Mj[k] = r.Mj;
  // Formed as the closing part states them, h·[τ]·k and 0.87·h0·[σl]·k with the strengths in kPa,
  // so that the limits it prints are the ones the engineer rebuilds from its lines.
  const float h0 = s.m_fGenBuGao - s.m_fAs / 1000;
  z.Va[k] = s.m_fGenBuGao * (s.m_fJianYingLi * 1000) * j.m_fTiGao_Jian;
  z.Vt[k] = 0.87f * h0 * (s.m_fZhuLaYingLi * 1000) * j.m_fTiGao_La;
  return z.ok[k];
}

// Reports the governing combination for shear and, separately, for steel; the two may differ.
// Returns 0 when there is no file or no combination.
int Murus_Out_Worst_DiBan(CDTQ_JiSuan& j, FILE* fp, const CDTQ_Base& m, int n, const CString* names,
                          const Murus_DiBanZuHe& z) {
  // These pointers are needed because the loop below reuses the name z for its index.
  const float *Q = z.Q, *Va = z.Va, *Vt = z.Vt, *Mj = z.Mj;
  if (!fp || n <= 0) return 0;
  fprintf_stored(fp, "(四) 基础验算\n");
  if (m.m_nJiChuLeiXing != 1) {
    fprintf_stored(fp, "不做强度计算。\n\n");
    return 1;
  }
  n = std::min(n, static_cast<int>(CDTQ_JiSuan::kMaxGK));
  int q = 0, w = 0;
  float Qmax = -100000, Mmax = -100000;
  for (int z = 0; z < n; ++z) {
    // The worst case has the largest excess over the lower limit, or the smallest reserve, not the
    // largest Q. Q = 80 against 100 and 90 gives -10 and outranks Q = 85 against 120 and 110,
    // which gives -25. On a tie the earlier combination stays.
    const float over = Q[z] - std::min(Va[z], Vt[z]);
    if (over > Qmax) Qmax = over, q = z;
    if (Mj[z] > Mmax) Mmax = Mj[z], w = z;
  }
  fprintf_stored(fp, "\n    剪、拉应力验算最不利为：组合%d(%s)\n", q + 1, names[q].GetString());
  if (Q[q] > Va[q]) j.CheckLine(fp, false, "      剪应力验算不满足: Q = %.3f(kN) > h*[t] = %.3f(kN)\n", Q[q], Va[q]);
  else j.CheckLine(fp, true, "      剪应力验算满足: Q = %.3f(kN) <= h*[t] = %.3f(kN)\n", Q[q], Va[q]);
  if (Q[q] > Vt[q]) j.CheckLine(fp, false, "      主拉应力验算不满足: Q = %.3f(kN) >   %.3f(kN)\n", Q[q], Vt[q]);
  else j.CheckLine(fp, true, "      主拉应力验算满足:   Q = %.3f(kN) <=  %.3f(kN)\n", Q[q], Vt[q]);
  const CDTQJc_HNTDiBan& s = m.m_JcHNTDiBan;
  const float h0 = s.m_fGenBuGao - s.m_fAs / 1000;
  fprintf_stored(fp, "    钢筋面积最不利为：组合%d(%s)\n", w + 1, names[w].GetString());
  fprintf_stored(fp, "      钢筋面积:   As = %.2f(mm2/m)\n\n", Mj[w] / Safe(0.87f * h0 * (s.m_fFy * 1000)) * 1e6f);
  return 1;
}
