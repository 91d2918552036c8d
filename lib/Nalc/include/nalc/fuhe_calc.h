// Calculations of the composite soil-nail wall: row pressures, nail bond and
// capacity, the local pull-out design and check, the overall stability with its
// two factors, the steel of the nails and the base checks.
// Coordinates are the finished wall's (origin at the final toe); a work condition
// is an excavation stage numbered from 1, dug to GetGongKuangDigDepth(k).
#pragma once

#include <functional>
#include <vector>

#include "nalc/fuhe.h"

class CRTF;

namespace nalc {

// Trapezoid of one slope segment: rises over its top quarter to the plateau pm.
struct CPoXianTuYaLi {
  float h = 0, fai = 0, gama = 0, ka = 0, ea = 0, pm = 0;  // m, rad, kN/m3, -, kN/m, kPa
  void Set(float height, float unitWeight, float faiDeg);
  float Get_e(float t) const;  // at the depth t below the segment top
};

struct FuHePressure {
  float pm = 0, pq = 0, ppo = 0;
  float Sum() const { return pm + pq + ppo; }
};

// One reinforcement row of a work condition: kind 0 nail, 1 anchor, 2 both.
struct FuHeJingTai {
  int kind = 0, nail = -1, anchor = -1;
  float y = 0, sx = 0, top = 0, bottom = 0;
};
std::vector<FuHeJingTai> GetFuHeJinDaiAry(const CFuHeTDQData& w, int k);

// Lengths go up to the next millimetre and one more.
// Depth of nail (anchor) row i below the top, i held to the rows there are (m).
float GetNailerDepth(const CFuHeTDQData& w, int i);
float GetMaoGanDepth(const CFuHeTDQData& w, int i);
float DealNailerL(float length);

// Bond of a nail layer by layer (lengths m, bond kPa, forces kN).
struct BondRecord {
  int first = 0, count = 0;
  float length[50] = {}, qsk[50] = {}, force[50] = {};
};
// Bond diameter of nail i (0-based): the pipe's outer diameter or the hole (m).
float FuHeBondDiameter(const CFuHeTDQData& w, int i);
float FuHeNailerKangLa(const CFuHeTDQData& w, int i);  // design tensile capacity, kN

struct FuHeRowResult {
  FuHeJingTai row;
  float Nk = 0, Nd = 0, L = 0, R = 0, T = 0, KR = 999, KT = 999, Racc = 0;
  float alpha = 0, sz = 0, zeta = 1;
  FuHePressure p;
  BondRecord bond;
};
struct FuHeLocalResult {
  int ok = 0;
  std::vector<std::vector<FuHeRowResult>> conditions;  // [k - 1]
};
// Designs every nail's length for 1.4 N_k beyond each condition's rupture line;
// the nail keeps the largest length (and takes it when lengths are adopted).
// After each work condition k `done` is handed the wall object the condition was reckoned
// on, while its nail and anchor records hold that condition.
using FuHeLocalDone = std::function<void(const CFuHeTDQData& reckoned, int k)>;
FuHeLocalResult FuHeJuBuKangLaSheJi(CFuHeTDQData& w, const FuHeLocalDone& done = {});
// The check changes no nail's length; the wall keeps each condition's records and slope
// steps as its own check of the condition leaves them.
FuHeLocalResult FuHeJuBuKangLaYanSuan(CFuHeTDQData& w, const FuHeLocalDone& done = {});
// Work condition k's rows as the wall's own records hold them after its per-condition
// design (design) or check of k: the nails' records, the anchors' records, bond included.
std::vector<FuHeRowResult> FuHeLocalRecordRows(const CFuHeTDQData& w, int k, bool design);

struct FuHeStability {
  int ok = 0;
  float K1 = 0, K2 = 0, cx = 0, cy = 0, r = 0;
  bool reached = false;
  SWDYSJieGuo rec;
  std::vector<float> lengths;  // the installed nails' lengths at the end
  std::vector<float> forces;   // their bond beyond the circle, kN per nail
};
// The stability step of the wall's variant (the fixed circle with m_bJiaJin) for condition
// k, and what the wall then keeps of it, as the step dialog's tables show it; ok 0 when
// the run was refused. The design lengthens the nails, the check leaves them.
FuHeStability FuHeNeiBuSheJi(CFuHeTDQData& w, int k);
FuHeStability FuHeNeiBuYanSuan(CFuHeTDQData& w, int k, CBase_SGT* canvas = nullptr);

// Section of one soil nail: its material (0 bar, 1 steel pipe), the area the calculation
// gives (mm2), the design strength fy (MPa), the acceptance pull-out force Tyj and the
// design tension Nj (kN), the required area, the bar chosen and the area it provides.
struct CFuHeAreaRes {
  int kind = 0;
  float area = 0, fy = 0, Tyj = 0, Nj = 0, Areq = 0;
  CString bar = "8E32";  // until the calculation chooses the nail's bars
  float Aprov = 0;
};
int JiSuanNailerPeiJin_GangJin(CFuHeTDQData& w, int i, float N, float f, CFuHeAreaRes& out);
void JiSuanNailerPeiJin_GangGuan(CFuHeTDQData& w, int i, float N, float f, CFuHeAreaRes& out);
// Demands of nail i from its largest characteristic tension (m_fRes1) and its largest
// stability force (m_fRes8): the tension N1 and its area A1, the pull-out force N2 and
// its area A2, and the design and characteristic strengths; 0 for an invalid nail.
int FuHeNailDemand(const CFuHeTDQData& w, int i, float& N1, float& A1, float& N2, float& A2, float& fd, float& fk);
// Steel of every nail by the larger demand.
std::vector<CFuHeAreaRes> JiSuanNailerPeiJin(CFuHeTDQData& w);

// Base heave (with the slope steps and local surcharges as equivalent loads).
struct CFuHeKLQRes {
  float b2 = 0, gm1 = 0, gm2 = 0, D = 0, c = 0, fai = 0, q0 = 0, Kb = 0, b1 = 0;
  float gs[10] = {};  // unit weights of the slope steps above the face; [0] is the face's, unused
  float sumLoad = 0, sumSlope = 0, h = 0, K = 0, Nq = 0, Nc = 0;
  int reserved = 0;
  // The factor for a face of height h, with the equivalent loads already summed.
  float CalK(float h);
  int Out_Rtf(CRTF* r, const CString& prefix) const;
};
// Everything of the record but the equivalent loads and the factor.
void SetKLQCanShu(const CFuHeTDQData* w, CFuHeKLQRes* r);
// Seepage (piping) beside a cut-off curtain.
struct CFuHeKSLRes {
  float ds = 0, e = 0, hw = 0, t = 0, a = 0, Kwl = 0, B = 0;
  int needed = 1;
  float ic = 0, i = 0, K = 0;
  // Computed whether or not the check applies; the section follows when a writer is given.
  float CalK(CRTF* r);
  int Out_Rtf(CRTF* r, const CString& prefix) const;
};
void SetKSLCanShu(const CFuHeTDQData* w, CFuHeKSLRes* r);
// Confined-water uplift: the depth to the aquifer top hc (m), its head Pw (kPa), the
// required and the calculated factor, and the weight of the soil over hc (kPa), from
// which the book derives the mean saturated unit weight.
struct CFuHeKTYRes {
  float hc = 0, Pw = 0, Kw2 = 0, Ky = 0, W = 0;
};

}  // namespace nalc
