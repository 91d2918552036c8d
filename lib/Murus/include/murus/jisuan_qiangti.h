// The checks every wall that acts as one body on its base shares: sliding,
// overturning about the toe and the base pressures with the bearing verdict,
// from forces the wall type has gathered for the combination.
#pragma once

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "murus/jisuan.h"
#include "murus/wall_jichu.h"

// The bearing verdict of base pressures (toe, heel, mean) for combination k, whether or not a
// book is written; the book gets the shared bearing lines.
int Murus_ChengZai_YanSuan(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* book, float sToe, float sHeel, float sMean);

// Horizontal seismic force of a wall body W at (xw, yw) with the soil Wtu at (xtu, ytu) moving
// with it, Ht the depth of the base below the top; (xs, ys) its point of action. 0 without earthquake.
// The terms of the force, for its trace line: the weight moving, the height of its centre above
// the base and the coefficients.
struct Murus_DiZhenXiang {
  float G = 0, hi = 0, Ci = 0, Cz = 0, Kn = 0, psi = 0;
};
float Murus_DiZhenLi(CDTQ_Base* m, float W, float xw, float yw, float Wtu, float xtu, float ytu, float Ht, float& xs,
                     float& ys, Murus_DiZhenXiang* terms = nullptr);

// A shear key under a base of width B for N and M about the toe: the resistance R (Rd for the
// stability equation) and the passive pressure sp in front of the key; 1 when the key acts, 0 when
// the base pressure does not reach it, -1 without a compressive force. The key's strength is checked.
int Murus_TuSun(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* f, float N, float M, float B, float mu, float& R, float& Rd,
                float& sp);

// The shear key combination k needs under a base of width B: N and M about the toe are those of the
// wall without a key, Ex, Es and Px (water toward the fill) the horizontal forces it must hold, Kc
// and okWithout the factor and verdict of the wall without a key. The combination's key record gets
// its state (0 none needed, 1 failed, 2 designed too near the heel, 3 designed), which is returned.
int Murus_TuSun_SheJi(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* f, int okWithout, float Kc, float N, float M, float B,
                      float Ex, float Es, float Px);
// The governing key of all combinations, for the closing part of the book.
void Murus_Out_Worst_TuSun(CDTQ_JiSuan& j, FILE* f);

// The allowable stresses of the masonry body (kPa): compression, shear and (bending) tension, by the
// railway table or as given; 0 and nothing changed under the building-slope rules.
int Murus_RongXuYingLi_QiTi(const CDTQ_Base& m, float& ya, float& jian, float& la);
// The allowable-stress checks of a masonry section of width B1 (m) under the normal force N (kN)
// at e1 (m, toward the face) from its middle with the shear stress tau (kPa), against the
// allowables ya, la, jian (kPa) and the eccentricity ratio kap; the lines go to the book.
struct Murus_QiTiJieMian {
  float sF = 0, sB = 0, sMax = 0, tension = 0;  // face and back edge stresses, the larger, the tension
  int okE = 0, okYa = 0, okLa = 0, okJian = 0;
};
void Murus_JieMian_YingLi(CDTQ_JiSuan& j, FILE* f, float B1, float e1, float N, float tau, float ya, float la,
                          float jian, float kap, Murus_QiTiJieMian& r);

// The limit-state checks of a masonry section B wide (m, area per metre) and h high (m) under the
// highway rules: the design axial force Nd (kN) at ed from the middle, e the characteristic
// eccentricity; S = γ0·Nd against the strength R and the buckling resistance RPsi (kN).
struct Murus_JiXian {
  float S = 0, R = 0, RPsi = 0;
  int okQ = 1, okW = 1;
};
// failQ: the failed-strength line, where the wall type words it differently.
void Murus_JieMian_JiXian(CDTQ_JiSuan& j, FILE* f, const CDTQ_Base& c, float Nd, float ed, float e, float B, float h,
                          Murus_JiXian& r, const char* failQ = nullptr);
// The same from the section's design sums N (kN) and M (kN-m about its face-side edge), each
// partial factor in them once, and what else adds to them (dN, dM): the design values are those
// times the combination's overall factor. The section's width B, its characteristic eccentricity
// e and its height h above it.
void Murus_JieMian_JiXian_NM(CDTQ_JiSuan& j, FILE* f, const CDTQ_Base& c, float N, float M, float dN, float dM, float B,
                             float e, float h, Murus_JiXian& r, const char* failQ = nullptr);

// What the closing part of the book reads of the sliding, overturning and base of n combinations.
struct Murus_WenDingZuHe {
  int n = 0;
  const CString* names = nullptr;
  // [Kc] and [K0] of each combination are those its record in the model keeps.
  const float *T = nullptr, *R = nullptr, *Kc = nullptr;
  const float *Mo = nullptr, *Mr = nullptr, *K0 = nullptr;
  // Sliding along the level plane through the foundation soil under an inclined base; null where
  // the wall has none.
  const float *T2 = nullptr, *R2 = nullptr, *Kc2 = nullptr;
  // Values of the highway stability equations; null where they are not formed.
  const float *HuaYiFC = nullptr, *QingFuFC = nullptr;
  // The allowed base eccentricity, as a fraction of the base width, each combination was checked
  // with; e itself, the width and the pressures are the base's records.
  const float* eRatio = nullptr;
  // The allowable pressure on the soil under a replaced fill (kPa) of each combination.
  const float* paHuanTian = nullptr;
  bool heading = true;  // the "各组合最不利结果" heading first
  // The highway equations are shown only for a wall without a shear key (a body without a key
  // shows them always).
  bool keyHidesEquations = true;
  bool steppedNoSliding = false;  // a stepped foundation on rock: the sliding section says so and stops
  bool lineEnds = false;          // the counterfort's forms: the resistance line and equation header end their lines
  bool slidingOnly = false;       // no combination got past its sliding check
};
// "各组合最不利结果" with the governing combination of sliding, overturning and the base (the
// sliding and the governing key alone while the key is sized); 0 without a book.
int Murus_Out_Worst_WenDing(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* fp, const Murus_WenDingZuHe& d);
// Its parts, each 0 without a book or without combinations to compare: the heading, "(一)" (with
// the governing key where the key is sized) and "(二)".
void Murus_Out_Worst_Heading(FILE* fp);
int Murus_Out_Worst_HuaYi(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* fp, const Murus_WenDingZuHe& d);
int Murus_Out_Worst_QingFu(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* fp, const Murus_WenDingZuHe& d);
// Where the closing part stops after its sliding: a key sized, or a key alone asked for.
bool Murus_Out_Worst_SlidingOnly(const CDTQ_Base& m, const Murus_WenDingZuHe& d);

// "(三)": the governing combination of the base eccentricity and of the toe, heel and mean
// bearing pressure of n combinations, r their allowed eccentricity ratios; with paHuanTian also the
// soil under a replaced fill. 0 without a book.
int Murus_Out_Worst_DiJi(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* fp, int n, const CString* names, const float* r,
                         const float* paHuanTian);

// What the closing part of the book reads of the masonry sections of n combinations.
struct Murus_JieMianZuHe {
  static constexpr int kJM = 15;
  int n = 0;
  const CString* names = nullptr;
  const float* B = nullptr;  // width of each section, m
  // Allowable compression, tension and shear of each combination (kPa), its eccentricity ratio.
  const float *ya = nullptr, *la = nullptr, *jian = nullptr, *rE = nullptr;
  // Per combination and section: e1 (m), compression, tension, shear and oblique shear (kPa).
  const float (*e)[kJM] = nullptr, (*sYa)[kJM] = nullptr, (*sLa)[kJM] = nullptr, (*tau)[kJM] = nullptr;
  const float (*xie)[kJM] = nullptr;
  // The limit-state method: γ0·Nd, strength and stability resistances (kN); null where not applied.
  const float (*S)[kJM] = nullptr, (*R)[kJM] = nullptr, (*RPsi)[kJM] = nullptr;
  // The shear block's header: the shelf walls write it with a plain colon, the semi-gravity wall with
  // the full-width one.
  const char* shearHead = "\n    剪应力验算最不利为: 组合%d(%s)\n";
};
// One section of the closing part: its index, title and whether it has an oblique-shear check.
struct Murus_JieMianTitle {
  int k;
  const char* title;
  bool oblique;
  bool obliqueOnly = false;  // a section checked for its oblique shear alone
};
// The governing combination of every check of the listed sections; 0 without a book.
int Murus_Out_Worst_JieMian(CDTQ_JiSuan& j, FILE* fp, const Murus_JieMianZuHe& d,
                            std::initializer_list<Murus_JieMianTitle> list);

// The soil under a replaced fill below a base from the toe (xt, yt) to the heel (xh, yh) under the
// normal force N (kN): the pressure p spread through the fill at its spreading angle plus the
// fill's own weight (kPa) against the soil's allowable pa of the combination. 1 when p <= pa;
// p goes to the base's per-combination record, the lines to the book.
int Murus_HuanTianTu_YanSuan(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* f, float N, float xt, float yt, float xh, float yh,
                             float& p, float& pa);
// Anchor piles under a base: the anchors' added sliding resistance Ng (kN per metre, with its
// lines), their overturning resistance Mmao about the cap's toe for a cap of width B (kN-m per
// metre, with its lines) and the cap's characteristic weight with its centroid x from the wall's toe
// and, when asked, its section area A (m2): the cap's lines follow its area, its weight may be
// left out of a combination.
float Murus_MaoZhuang_Ng(const CDTQ_Base& m, FILE* f, float A, float Wj);
float Murus_MaoZhuang_Mmao(const CDTQ_Base& m, FILE* f, float B, float A, float Wj, float xj);
float Murus_MaoZhuang_W(const CDTQ_JiSuan& j, const CDTQ_Base& m, float B0, float& xj, float* A = nullptr);
// Friction coefficient and unit weight of what lies under the base: the replaced fill or the foundation soil.
float Murus_JiDi_MoCa2(const CDTQ_Base& m);
float Murus_JiDi_Gama(const CDTQ_Base& m);
// The line of the (四) section of a wall on natural ground or replaced fill.
const char* Murus_JiChu_Text(const CDTQ_Base& m);

// The water rows (face, back, base, and the top under the water-conservancy standard) of the
// combination into the book; the top row then joins the base row.
void Murus_Out_ShuiLi(FILE* f, CDTQ_JiSuan& j, const CDTQ_Base* m);
// Adds one water force to another, each point of action weighted by its own component.
void Murus_ShuiLi_Add(CDTQ_JiSuan::ShuiLi& to, const CDTQ_JiSuan::ShuiLi& s);
// The back above a fill that starts below the top stands in the face-side water: the corners from
// the top one down, then the back point (b + its offset, at the start depth), into the back row.
void Murus_Shui_PoQi(CDTQ_JiSuan& j, CDTQ_Base& m, float b, std::initializer_list<std::pair<float, float>> corners,
                     CDTQ_JiSuan::ShuiLi& back);
// An earthquake of the combination raises the horizontal water pushes by the hydrodynamic factors.
void Murus_DongShui(const CDTQ_JiSuan& j, const CDTQ_Base& m, CDTQ_JiSuan::ShuiLi& face, CDTQ_JiSuan::ShuiLi& back);
// The top row: the heads hf and hb (above the top) over the widths wf and wb whose middles lie at xf and xb.
void Murus_ShuiDing(CDTQ_JiSuan& j, float hf, float wf, float xf, float hb, float wb, float xb);
void Murus_ShuiDing(CDTQ_JiSuan::ShuiLi& top, float hf, float wf, float xf, float hb, float wb, float xb);

