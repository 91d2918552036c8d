// Classic soil-nail calculations: earth pressure, rupture line, nail pull-out and
// tension, the local pull-out design and check, and the slip-circle factor.
// Coordinates as the wall's: x into the soil, y above the final pit bottom (m);
// forces kN, pressures kPa; a depth is an excavation depth below the wall top.
#pragma once

#include <memory>
#include <vector>

#include "nalc/wall.h"

namespace nalc {

// The rupture line of the depth as the pictures draw it: the lower and the upper leg
// under the two-leg rule (selector 5), else the one line; each part x1, y1, x2, y2.
// Returns the number of parts.
int GetPoLieXianParts(const CTDQData& w, float depth, float parts[2][4]);
// Where nail `nail` (1-based), taken `length` m long, crosses the slip surface of the
// circle (cx, cy, r) of condition `condition` (px, py), and its end (ex, ey); false when
// it does not cross it.
bool NailerSlipCrossing(const CTDQData& w, int nail, int condition, float length, float cx, float cy, float r, float& px, float& py, float& ex,
                        float& ey);
// Whether the tributary band of nail `nail` (1-based) is cut at the start of its face
// segment at a condition: 1 when the rupture line passes in front of the berm below it,
// -1 when behind, 0 when the band does not reach another segment.
int GetNailerS0_S1(const CTDQData& w, int condition, int nail);
float Get_TYRange(const CTDQData& w, int condition, float step, float sh, float top, float bottom);
float Get_Tjk(const CTDQData& w, int nail, int condition, float step = 0.1f);
// The tension the local pull-out design and check give nail `nail` at a condition: its
// share of the wedge force under the sliding-wedge method, else its tributary tension.
float LocalTjk(const CTDQData& w, int nail, int condition);

// A copy of the wall in its own class, so that a derived wall's factors, resistances and
// forces answer on it as on the wall itself; the soil-nail part whole as the wall holds it.
// Null when memory runs out.
std::unique_ptr<CTDQData> OwnCopy(const CTDQData& src);
// The target that the pull-out factor must reach at a condition.
float PullTarget(const CTDQData& w, int condition);

// One work condition c (1-based) of the local pull-out, for the nails installed by
// then (kN, m): the characteristic tension, the factored tension it must resist,
// the length it needs at this condition alone (design), the pull-out and bar
// resistances of its length and their factors over the factored tension.
struct StageNail {
  float tension = 0, factored = 0, length = 0, pullRes = 0, tensRes = 0;
  float pullFactor = 999, tensFactor = 999;
  float design = 0;  // design: the tension with the load and importance factors, no stage factor
};
// Design: the length each nail needs at this condition alone. The wall is not
// changed; the largest of these lengths over the conditions is the design length.
std::vector<StageNail> JuBuKangLaSheJi(const CTDQData& w, int c);
// Check: the nails' given lengths.
std::vector<StageNail> JuBuKangLaYanSuan(const CTDQData& w, int c);
// The anchors installed by condition c, checked like nails when they take part in the
// local pull-out: the earth pressure over the band of their vertical spacing about the
// head, their bond beyond the rupture line and their bar. Empty when they do not.
std::vector<StageNail> JuBuKangLaMaoGan(const CTDQData& w, int c);

struct CircleResult {
  int ok = 0;
  float factor = 0;
  int slices = 0;
};
// Simplified Bishop factor of one circle (centre cx, cy; radius r) on the final
// pit; nails crossing the circle add their pull-out resistance beyond it, reduced
// by the slip-surface reduction, when `withNails` is set.
CircleResult BishopCircle(const CTDQData& w, float cx, float cy, float r, bool withNails);

}  // namespace nalc

namespace nalc {

struct SearchResult {
  int ok = 0;
  float factor = 0;  // least factor found
  float cx = 0, cy = 0, r = 0;
  int circles = 0;
};
// Least Bishop factor of the circles through the toe whose centres lie on the
// grid of the search rectangle (centre step), nails included.
SearchResult SearchToeCircles(const CTDQData& w);
struct StabilityDesign {
  int ok = 0;
  float factor = 0;
  float target = 0;
  bool reachedTarget = false;
};
// Lengthens every nail by the lengthening step until the least factor of the
// search reaches the internal-stability target or the maximum length.
StabilityDesign DesignInternalStability(CTDQData& w);

}  // namespace nalc

namespace nalc {

// The nailed block as a gravity wall: its weight, the pressure on its back, the
// surcharge on its top, the anchors beyond it, and the three checks.
struct WaiBuResult {
  int ok = 0;
  float W = 0, xG = 0, yG = 0, Ea = 0, zE = 0, Q = 0, xQ = 0, Pw = 0;
  float e = 0, pmax = 0, pmin = 0, pavg = 0, Ks = 0, Kt = 0;
  bool avgOk = false, maxOk = false, slideOk = false, overturnOk = false;
};
float Get_HoldfastQiang_Weight(const CTDQData& w, float& xG, float& yG);
float Get_HoldfastQiang_Ea(const CTDQData& w);
float Get_HoldfastQiang_Q_Load(const CTDQData& w, float& xQ);
// Pull-out of each anchor's bond beyond the block's back, per metre; the count.
int Get_HoldfastQiangMaoGanForce(const CTDQData& w, std::vector<float>& force);
WaiBuResult WaiBuJiSuan_GB(const CTDQData& w);
WaiBuResult WaiBuJiSuan_YB(const CTDQData& w);
// The checks of the foundation code and of YB 9258-97, each with its result block when a
// stream is given; both return 1.
int WaiBuSlipcalYanSuan_GBJ7_89(const CTDQData& w, FILE* fp, WaiBuResult* out = nullptr);
int WaiBuSlipcalYanSuan_YB9258_97(const CTDQData& w, FILE* fp, WaiBuResult* out = nullptr);
// Writes the parameters and the checks of the chosen rule; -1 for a null stream.
int WaiBuSlipcalYanSuan(const CTDQData& w, FILE* fp, WaiBuResult* out = nullptr);

}  // namespace nalc

namespace nalc {

// The shotcrete face, panel by panel between the nail heads, as slabs on the nails.
struct FacePanel {
  float top = 0, bottom = 0, q = 0, Mx = 0, My = 0;  // m, design kPa, kN·m/m
  float AsReqX = 0, AsReqY = 0, AsProvX = 0, AsProvY = 0;  // mm²/m
  int minimumX = 0, minimumY = 0, overX = 0, overY = 0;
};
int GetShuangXiangBanWanJuXiShu(float r, float& ms, float& ml);  // 1 in the table, -1 outside
float Get_q_MianCengSheJi(const CTDQData& w, int k);              // characteristic load of panel k, kPa
FacePanel MianCengSheJi_ShuangXiangBanJiSuan(const CTDQData& w, int k, FILE* fp);
std::vector<FacePanel> MianCengSheJi(const CTDQData& w, FILE* fp);
float Get_Concrete_fcm(int i);
float GetHNTGamas(float alphaS);

}  // namespace nalc

namespace nalc {

// The sliding wedge between the face and the rupture line of excavation depth d:
// its weight (per the first nail's spacing), the surcharge on it, and the total nail
// force that holds it with the wedge factor (never negative).
float Get_XieTi_Weight(const CTDQData& w, float d);
float Get_Q_BeiGongDaFa(const CTDQData& w, float d);
float Get_T_BeiGongDaFa(const CTDQData& w, float d);

}  // namespace nalc

namespace nalc {

// The fewest bars, then the smallest diameter, whose area is strictly above aReq
// (mm²); 0 when maxBars do not suffice. A plain-bar grade (code 1) stops at 22 mm.
int ChooseBars(float aReq, int grade, int maxBars, bool plainStop, CGangJin_T& bar, float& aProv);
// Bar sets of all nails from their local and stability design tensions (m_fRes3,
// m_fRes8, kN); 0 when a nail needs more than 100 bars.
int Out_PJ_Result(const CTDQData& w, FILE* fp);

}  // namespace nalc

namespace nalc {


}  // namespace nalc
