// The foundation block a masonry wall may stand on (a reinforced-concrete slab, steps cut
// into rock, a pile cap) and the checks of that block, shared by the wall types.
#pragma once

#include <cstdio>

#include "murus/jisuan.h"
#include "murus/records.h"

// The block under a base L wide in plan at the base slope n (rising toward the toe), all from
// the wall's toe: x toward the heel, y up. Everything 0 on natural ground or a replaced fill.
struct Murus_JiChuTi {
  float A = 0, W = 0;    // area (m2) and weight (kN/m, as it stands)
  float xj = 0, yj = 0;  // centroid from the wall's toe (m)
  float dx = 0, dy = 0;  // the block's toe, the point the wall turns about: dx in front of, dy below the wall's toe
  float B = 0;           // width of the block's bottom that carries the resultant (m)
  // The spread under the block is the soil's width: a slab's overhang and the steps' chest slope
  // both widen it; an inclined slab's width is taken along the slope.
};
int Murus_JiChu_Ti(const CDTQ_Base& m, float L, float n, Murus_JiChuTi& r);

// The block's outline under a base L wide at the slope n, from the wall's toe (point 0) to the
// heel (point 1) and round its bottom back toward the toe; 0 points on natural ground or a
// replaced fill.
constexpr int kMurus_JiChu_MaxJiaoDian = 2 * CDTQJc_TaiJie::kMax + 4;
int Murus_JiChu_JiaoDian(const CDTQ_Base& m, float L, float n, float* xs, float* ys);

// The system's message when the block's anchors or piles are spaced at nothing (they would hold
// without bound); null when the foundation can be calculated.
const char* Murus_JiChu_BuHeLi(const CDTQ_Base& m);

// The book's line of the seismic force of the whole wall, its slab included where it has one.
const char* Murus_DiZhenLi_Text(const CDTQ_Base& m, const Murus_JiChuTi& b);

// Width dx and depth dy of the wedge of foundation soil between a slab's inclined bottom and the
// level through its toe, under a base L wide at the slope n.
void Murus_JiChu_Wedge(const CDTQ_Base& m, float L, float n, float& dx, float& dy);

// Pull-out of the anchors into the rock below a stepped foundation under a base L wide: their
// resisting moment (kN·m per metre) about the block's toe (dx, dy from the wall's toe), with
// their table in the book.
float Murus_TaiJie_Mmao(const CDTQ_Base& m, FILE* f, float L, float dx, float dy);

// The lowest step must reach 1.25 times the resultant's distance Zn from the block's toe.
int Murus_TaiJie_KuanDu(CDTQ_JiSuan& j, const CDTQ_Base& m, FILE* f, float L, float Zn);
// The same verdict without a book.
bool Murus_TaiJie_KuanDuOK(const CDTQ_Base& m, float L, float Zn);

// Sizes the stepped foundation f under a base B0 wide on ground crossing at slopeDeg (degrees):
// the height where the spread line meets the chest slope to 0.1 m, one to three steps to 0.05 m,
// the upper widths to 0.01 m and the lowest at least 1.5 m (1.25·Zn when the last check found it
// too narrow, widthOK 0), the anchors at their depths within their steps. 0 with err when the
// spread line never meets the chest slope.
int Murus_TaiJieChiCun(CDTQJc_TaiJie& f, float B0, float slopeDeg, int widthOK, float Zn, CString& err);

// Pressures under a base B wide for N at Zn from its toe (e from the middle, toward the toe
// positive) with the ordinate at b1 from the toe; the soil takes no tension (kPa).
void Murus_SlabPressures(float N, float B, float e, float Zn, float b1, float& toe, float& heel, float& j);

// The slab's strength: its toe overhang in shear and principal tension, the moment where it meets
// the wall with the bars it needs, and the width of a key under it. N, M (about the slab's toe)
// and the design values Nd, Md, B the slab's bottom width and T the force along it.
struct Murus_DiBan {
  float Q = 0, Mj = 0, As = 0, Zn = 0, e = 0;
  float s1 = 0, s2 = 0, s1d = 0, s2d = 0;  // toe and heel pressures, characteristic and design (kPa)
  int okJian = 1, okLa = 1, okSun = 1;
};
// 0 with the failure line when no force presses the slab down.
int Murus_DiBan_YanSuan(CDTQ_JiSuan& j, const CDTQ_Base& m, FILE* f, float N, float M, float Nd, float Md, float B,
                        float T, Murus_DiBan& r);

// From the wall's toe to the block's toe: N (down), T (toward the face) and M (about the toe,
// positive holding the wall) of the forces on the wall become those on the block's bottom, the
// block's weight added; normal: N and T normal to and along a bottom inclined at n.
void Murus_JiChu_NM(const Murus_JiChuTi& b, float n, bool normal, float& N, float& T, float& M);

// The slab's results per combination, for the closing part of the book.
struct Murus_DiBanZuHe {
  float Q[CDTQ_JiSuan::kMaxGK] = {}, Va[CDTQ_JiSuan::kMaxGK] = {}, Vt[CDTQ_JiSuan::kMaxGK] = {},
        Mj[CDTQ_JiSuan::kMaxGK] = {};  // toe shear and its allowables (kN), junction moment (kN-m)
  int ok[CDTQ_JiSuan::kMaxGK] = {};
  // Its shear, principal tension and key width apart: what an automatic design deepens or widens.
  int okJian[CDTQ_JiSuan::kMaxGK] = {}, okLa[CDTQ_JiSuan::kMaxGK] = {}, okSun[CDTQ_JiSuan::kMaxGK] = {};
};
// "(四) 基础强度验算" of the combination: on a slab (its bottom inclined at n) its strength from
// the forces N, T, M on the wall's base about the wall's toe (Murus_JiChu_NM's terms); 1 on any
// other foundation.
int Murus_JiChu_YanSuan(CDTQ_JiSuan& j, const CDTQ_Base& m, FILE* f, const Murus_JiChuTi& b, float n, float N, float T,
                        float M, Murus_DiBanZuHe& z);
// The same where the characteristic forces (N, T, M with the slab b) and the factored ones (Nd, Td,
// Md with the slab bd, before γ0 and ψ) of the combination differ: the pressures, the toe shear and
// the key from the first, the junction moment and its bars from the second.
int Murus_JiChu_YanSuan(CDTQ_JiSuan& j, const CDTQ_Base& m, FILE* f, const Murus_JiChuTi& b, float n, float N, float T,
                        float M, const Murus_JiChuTi& bd, float Nd, float Td, float Md, Murus_DiBanZuHe& z);
// "(四) 基础验算" of n combinations: the governing toe shear (against the shear and principal-tension
// allowables of its combination) and bars of a slab; on any other foundation no strength is
// calculated. 0 without a book.
int Murus_Out_Worst_DiBan(CDTQ_JiSuan& j, FILE* fp, const CDTQ_Base& m, int n, const CString* names,
                          const Murus_DiBanZuHe& z);
