// The slope calculation: the slice method on circles, the limit-equilibrium
// solution of polyline surfaces, plane wedges, the block-transfer residual
// thrust, the critical-surface searches, back-analysis of strength and the
// anchor design. Works on the slope data of the model; no GUI.
//
// Sign convention: x into the slope, the mass slides towards -x; a base angle
// is positive where the base rises into the slope (that part drives).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <random>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "HuaMianDuan.h"

#include "calcore/FPoint.h"
#include "drawkit3d/message_capture.h"

#include "framework/inputlimits.h"
#include "slopemodel/SlipcalData.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"
#include "slopemodel/SlipcalSketch.h"

class CRTF;

// Set to stop a running calculation (a progress window's stop button, the
// calculation window closed while it runs); cleared when a calculation starts.
extern std::atomic<bool> G_bStopSearch;

namespace slipcal {

// A factor at or above this marks "no result": no valid surface was found.
constexpr float kNoResult = 10000.0f;
constexpr float kNoSliding = 10001.0f;
// A plane's factor counts up to this: a tiny wedge under the crest held by its
// cohesion stands at factors in the thousands and is still a plane.
constexpr float kNoPlaneResult = 10000.0f;
constexpr float kRejected = 1001.0f;
// A factor a surface stands at: neither a no-result mark nor the mark of a
// circle a search rejected as too shallow (a given circle is never marked, so
// a factor in the thousands is still its own).
inline bool IsResult(float k) { return k < kNoResult && k != kRejected; }

// One slice of a slip surface with the loads the equilibrium methods need.
struct Slice {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // base ends
  float yt1 = 0, yt2 = 0;                 // ground above the ends
  float W = 0;                            // weight with surcharge (kN/m)
  float U = 0;                            // pore-water force on the base
  float Ul = 0;                           // a polyline's: that force on the whole base as the surface forms it
  float Q = 0;                            // horizontal seismic force (towards -x)
  float Fs = 0;                           // seismic force of the surcharge, along the slide
  float Hs = 0, yHs = 0;                  // horizontal surcharge (towards +x) and its height
  float Pwx = 0, yPw = 0;                 // outside still water on the ground, horizontal (towards +x)
  float Pwy = 0;                          // its weight, part of W; U holds only the water below the ground
  float Sy = 0;                           // that weight as the model gives it (Pwy is 0 under total stress)
  float xSy = 0;                          // the x its line of action stands at, as the model gives it
  float Ms = 0;                           // moment of the surcharges on vertical faces
  float J = 0, thJ = 0;                   // seepage force, acting down its direction thJ
  float Jr = 0;                           // reinforcement's pull along the base, resisting (polylines)
  float Ws = 0, Vy = 0, Fv = 0;           // soil weight, vertical extra and vertical seismic parts of W
  float c = 0, fai = 0;                   // kPa, radians
  float cJanbu = 0, faiJanbu = 0;         // the same as Janbu's side forces take them
  // The dike and dam rules: pore pressure at the base middle (kPa), the outside
  // level's height above it, the base water force with the base raised to that
  // level, and the weight, water force, seismic force and all horizontal loads
  // (the outside water's included) before a drawdown.
  float u = 0, hw = 0, Ew = 0;
  float Wb = 0, Ub = 0, Qb = 0, Hsb = 0;
  float Wsb = 0, Vyb = 0;  // soil weight and vertical extra force before a drawdown
  float yQ = 0;            // height of the slice's centroid
  float yQa = 0;           // where the horizontal seismic force acts: the centroid or the base middle, as the data says
  float Ur = 0;  // the base water force as the model gives it (U is 0 under total stress)
  // A polyline's by total stress or in the dam rules' construction period:
  // the still water over the ground pressing on the base through the soil's
  // pore water (held in Ul beside the soil's own share, if any).
  float Ug = 0;
  // A polyline solution's slice forces at the factor found, which the surface's
  // records take: base normal and mobilised shear, interslice normal forces and
  // shear on both sides.
  float N = 0, T = 0, El = 0, Er = 0, Xl = 0, Xr = 0;
  // The circle a slice of a circular surface stands on; r 0 for a straight base.
  float xc = 0, yc = 0, r = 0;
  float Width() const { return x2 - x1; }
  float Length() const { return std::hypot(x2 - x1, y2 - y1); }
  float Alpha() const { return std::atan2(y2 - y1, x2 - x1); }
  // The base's inclination and length as the slice's record measures them:
  // measured apart in single precision a base came out a digit off the book's
  // (1.60973763 where its record holds 1.60973752), and so did its water, its
  // stress and the solve's turn of it.
  float RecordAlpha() const;
  float RecordLength() const;
};

// The slice as its record holds it, with the forces the engines left: a slice
// of a circle on an arc base about the circle's centre, any other on a
// straight base with its lever arms about the moment centre (mx, my).
CHuaMianDuan ToHuaMianDuan(const Slice& s, float mx = 0.0f, float my = 0.0f);

// A circle's horizontal loads on a slice as one force along the circle (centre
// height yc, radius r), by their moments about the centre; before a drawdown,
// with the horizontal loads of that state.
float ArcHorizontalLoads(const Slice& s, float yc, float r);
float ArcHorizontalLoadsBefore(const Slice& s, float yc, float r);

// One reinforcement strip on the last surface: the pull-out resistance and the
// material's tensile force the force query left, the anchorage beyond the
// surface, the angle between strip and surface (degrees) and the parts of its
// force along and across the surface (kN).
struct JinDaiRow {
  float kangBa = 0, kangLa = 0, length = 0, angle = 0, t1 = 0, t2 = 0;
};

// A circle with its factor, as the searches keep them.
struct YuanHuJiLu {
  float x = 0, y = 0, r = 0, k = kNoSliding;
};
// The factor label a search leaves at a centre it evaluated (its best circle),
// and the label's text height in drawing units (a fifth of the centre step).
struct SearchLabel {
  float x = 0, y = 0, r = 0, k = kNoSliding, height = 200;
};

// How a search ended.
enum class SearchStatus { Found, Stopped, NoValidSurface, InputRefused };

// Progress of a search: surfaces tried, an estimate of the total, the best factor.
// How far a search has come: the surfaces (or grid centres) tried out of total
// (0: not known beforehand), and the least factor yet.
using ProgressHook = std::function<void(long tried, long total, float best)>;

// What a circle search found: its status, its best circle and what it met on the way.
struct CircleSearchResult {
  SearchStatus status = SearchStatus::NoValidSurface;
  YuanHuJiLu best;
  long tried = 0;
  long slices = 0;
  std::string message;
  // The factor-radius curve of the last radius scan (a given centre's, or the
  // last new centre's of a grid): every valid radius of the scan, largest first.
  std::vector<float> curveR, curveK;
  // The grid and exit-and-entry searches' labels, and the largest valid factor they met.
  std::vector<SearchLabel> labels;
  float maxK = 0;
  // How many of the labels stood when the grid search ended, before any finer grids:
  // the local minima are ringed among those (none for the other searches).
  size_t marked = 0;
  // Where a grid search's best centre lies in its one rectangle: -1 on the first
  // column (row), +1 on the last, 0 inside or when nothing valid was found.
  int sideX = 0, sideY = 0;
  // A given centre's scan: 1 when its least lies at its largest radius, else -1.
  int atTop = -1;
};

// How the two balances are solved: the tolerance of one equation, of the pair,
// the most iterations (also the number of lambda steps of 0.1) and whether an
// iteration that fails says so (message and calculation information).
struct SolveSettings {
  float tol = 0.00001f, pairTol = 0.0001f;
  int maxIter = 50;
  int messages = 1;
  // What the polyline solution adds: 1 force balance alone (simplified Janbu),
  // 2 moment balance alone (Bishop), else both; the least divisor of a base
  // normal force (a steep toe slice must not carry an unbounded normal force)
  // and the lambda at which both balances are tried before stepping (0: none).
  int balance = 0;
  float minMAlpha = 0.2f;
  float probeLambda = 0;
  // The outside still level where the slices' pore water is the water line's
  // own head (below -1e29: none), and whether the water in the slice from x1
  // to x2 stands still, as the strips and the circle's slices take it (none
  // where not given).
  float stillLevel = -1e30f;
  std::function<bool(float, float)> stillWater;
  // Generalised Janbu (balance 3): the interslice rule (0 the thrust line's
  // closed form, 1 the normal forces of the last pass, 2 force and thrust-line
  // moment together) and whether simplified Janbu gives the shear first.
  int janbuRule = 1;
  int janbuSimplifiedStart = 1;
  // Morgenstern-Price: lambda's step between tries, and the divisor of the
  // factor that gives the Newton derivative's step.
  float lambdaStep = 0.1f;
  float derivativeDivisor = 1000.0f;
  // The surface's own interslice function, where a surface is solved: the
  // half sine then spans the surface's ends as the surface itself forms it.
  std::function<float(float)> fx;
};
// What shows a circle search while it runs (the program's progress window): the
// engine asks it to redraw its candidates after each centre or exit-and-entry
// pair, and after each circle when the details are shown.
class CSearchDisplay {
 public:
  virtual ~CSearchDisplay() = default;
  virtual void UpdateSlipPreviewDxf() = 0;
  // Paints what the last refresh drew at once: the search does not let the
  // event loop run between circles.
  virtual void Repaint() {}
};

// Where the mass of a circle enters and leaves the ground (left to right); 0
// when the circle does not cut it. A circle that would leave the ground above
// its centre is closed by the vertical side at xc + r (xc - r on the left),
// that end then lying at the centre's height.
int ArcMassEnds(const CSlipcalData& d, float xc, float yc, float r, float* xa, float* ya, float* xb, float* yb);


struct CHuaMian;
class CircleCourse;
struct CircleSearchResult;
struct SearchCourse;

class CTiaoFenFaBase;
// An engine owned as the kind it was made: the deleter ends it as that kind,
// so no engine needs a virtual destructor.
struct EngineDeleter {
  void operator()(CTiaoFenFaBase* e) const;
};
using EnginePtr = std::unique_ptr<CTiaoFenFaBase, EngineDeleter>;

// The circular slice engine. The kinds differ only in their soil queries.
class CTiaoFenFaBase {
 public:
  explicit CTiaoFenFaBase(CSlipcalData* data);
  // The kind an engine was made as, set by the kind's constructor; an engine
  // of no kind answers as the bare base and is never owned by an EnginePtr.
  enum class Kind : unsigned char { None, DengHou, QingXie, FuZa };
  Kind EngineKind() const { return m_kind; }

  // What a kind answers from its own data; the base answers as an engine
  // without soil: no column, no loads, 10 kPa and 20 degrees.
  // What the soil column above the point gives a vertical side of the mass (kN per metre of slope).
  virtual float GetTuZhuZhong(float /*x*/, float /*y*/) { return 0.0f; }
  // The loads of the slice standing on the arc between the two angles (radians).
  virtual int GetTuTiaoHeZai(float xc, float yc, float r, float a1, float a2, CWDTuTiaoLi* rec);
  virtual float GetC(float /*x*/, float /*y*/) { return 10.0f; }
  virtual float GetFai(float /*x*/, float /*y*/) { return 20.0f; }
  // Strength at a base point (kPa, degrees).
  virtual int GetCFai(float x, float y, float* c, float* fai);
  // Force of strip i crossing the circle at B, anchored towards C: its parts
  // along the surface (t1) and normal to it (t2).
  virtual int GetJinDaiLi(int i, float xc, float yc, float r, float bx, float by, float cx, float cy, float* t1,
                          float* t2);
  // Extra slice-division abscissae of the circle: the kinds add the circle's
  // sides and its crossings with the layers and water lines through AddFenJieX.
  virtual int AddFenJieDian(float /*xc*/, float /*yc*/, float /*r*/) { return 1; }
  // The circle's extra forces: the first two of m_fFuJiaLi that are not nil.
  virtual int GetFuJiaLi(float xc, float yc, float r, float* value, int* flag);
  // The angle the book's strip table gives for strip i's crossing B of the
  // circle, anchored towards C (degrees; 0 for a geotextile pulling along the surface).
  virtual float GetJinDaiJiaoDu(int i, float xc, float yc, float r, float bx, float by, float cx, float cy);
  // A slip surface's evaluation begins, and its first (ordinary) pass is over:
  // the kinds that remember per-surface answers start and index them here.
  virtual void BeginSurface() {}
  virtual void EndFirstPass() {}
  virtual int UseGroundPoints() { return 1; }
  // The anchor designer's turns: a circle that falls short, a candidate of a
  // search, the start and the end of a design.
  virtual int DesignAnchors(float K, float xc, float yc, float r, FILE* fp);
  // The design on the circle a search found short of the target: 1 the
  // circle kept (m_fSheJiX..K) reaches it, 0 a design failed, 11 the circle
  // found after a redesign still falls short.
  virtual int DealSearchResult(float K, float xc, float yc, float r);
  virtual void BeginAnchorDesign() {}
  virtual void EndAnchorDesign() {}
  // The factor-radius curve of the last search.
  virtual void Draw_KCurve(CBase_SGT* /*c*/) {}
  virtual int CheckSearch() { return 1; }
  virtual int Draw_Extra(CBase_SGT* /*c*/, float /*value*/) { return 1; }

  // The same on a base carrying the normal stress sigma (kPa), which the
  // stress-dependent strength models of the soil read; regionSigma is the
  // stress by which complex layers choose among the regions meeting at the
  // point. Both are cleared after.
  void StrengthAt(float x, float y, float sigma, float* c, float* fai, float regionSigma = 0.0f);
  // Inserts x into the ascending m_arrFenJieX unless an entry lies within
  // 0.00099 of it; 1 when inserted. A bisection of at most ten steps narrows
  // the entries that are compared.
  int AddFenJieX(float x);
  // Slices of the circle, cut at the ground points and the layer crossings,
  // no wider than m_fTuTiaoKuan. Empty when the circle does not cut the ground.
  // Also the end forces of a mass closed by a vertical side (m_fDuanLi1, m_fDuanLi2).
  std::vector<Slice> BuildSlices(float xc, float yc, float r);
  // The slices of the circle's pieces under the ground, each cut into equal
  // slices no wider than m_fTuTiaoKuan, into out's storage.
  void BuildArcSlices(float xc, float yc, float r, const std::vector<std::pair<float, float>>& pieces,
                      std::vector<Slice>& out);
  // The abscissae at which a search's evaluation of the circle asks the
  // complex layers' columns, in their order, formed as the slices' loads
  // form them: the closing sides' columns and both sides of every slice.
  // None for a circle turned away before it has slices. The loads'
  // other lookups (a seismic force over the part of a slice above the
  // origin level, say) are not among them. Bishop's two full passes ask them
  // twice; Janbu's passes, as many as its iteration takes, once.
  void ArcColumnAbscissae(float xc, float yc, float r, std::vector<float>& xs);
  // The x-range [xa, xb] of the ground segment (x1, y1)-(x2, y2) under which
  // the circle runs; 0 when it runs under none of it (or under less than 1 mm).
  int Get_HuaMianDuan(float xc, float yc, float r, float x1, float y1, float x2, float y2, float* xa,
                      float* xb) const;
  // The circle's pieces under the ground, left to right: the breaks of the
  // ground and of the circle (m_arrFenJieX, built for the circle, or as built
  // for it once its surface's points are indexed) walked pair by pair.
  int ArcPieces(float xc, float yc, float r, std::vector<std::pair<float, float>>& pieces);
  // Whether the way from the toe to (x, y) turns past the bisector of the
  // angle between the first slope segment and the level ground in front.
  int IsRightOfToe(float x, float y) const;
  // A polyline surface's slices: cut at the breaks the surface itself gives,
  // slices of exactly its width from each interval's left end and one narrower
  // at its right, each carrying the pull the surface's reinforcement slot gives its base.
  std::vector<Slice> BuildSlices(const CHuaMian& surface);
  // One evaluation for the current method and trial factor m_fK.
  float Cal_K(float xc, float yc, float r);
  // The slices of one piece [xa, xb] of the circle under the ground, cut,
  // given their terms and appended to m_vecTiao (their rows and records with
  // the book): their sliding and resisting sums. By the design code: 0 and 5
  // the general rules, 8 those with the code taken as 5 for the call; 1 to 4
  // the dike and dam rules, 6 and 7 those with the code taken as 3. The
  // variants set both sums to 0 and add the piece's slices: 1 when slices
  // were formed, 0 for a piece under none of the circle. m_nTuTiaoNum counts
  // the slices of the pass so far.
  int Cal_TuTiaoLi(float xc, float yc, float r, float xa, float xb, float* slide, float* resist);
  int Cal_TuTiaoLi_TongYong(float xc, float yc, float r, float xa, float xb, float* slide, float* resist);
  int Cal_TuTiaoLi_ShuiLi(float xc, float yc, float r, float xa, float xb, float* slide, float* resist);
  // Takes a force off the sliding sum; the resisting sum stays.
  static void SubHuaDongLi(float* slide, float* /*resist*/, float value) { *slide -= value; }
  // A pass's factor from its slices' sums: the closing sides, the strips, the
  // totals the book reports.
  float CircleSums(float xc, float yc, float r, float resist, float slide);
  // Janbu: the interslice normal forces E and shear H at the n + 1 boundaries of
  // the circle's slices for the trial factor m_fK, by the data's rule (0 the
  // normal forces from each slice's balances, the shear from the line of thrust
  // at a third of the side's height; 1 the same with each slice's base normal
  // force from its vertical balance; 2 each slice's balances and the moment of
  // its side forces solved together). Stage 1 keeps E and renews H only. Both
  // vanish at the last boundary. n is the slice count the arrays are sized
  // for (the circle's first evaluation's): no boundary past it is written.
  // Returns 1.
  int Cal_Janbu_E(float xc, float yc, float r, int n, std::vector<float>& H, std::vector<float>& E);
  // One piece [xa, xb] of the circle for Cal_Janbu_E: its slices, cut as the
  // factor's passes cut them, give the forces at boundaries k + 1, k + 2, ...
  // (none beyond n, the slices the arrays were sized for, the n-th vanishing).
  // Advances k by the piece's slice count; 1 when slices were formed, 0 for a
  // piece under none of the circle.
  int Cal_Janbu_Duan(float xc, float yc, float r, float xa, float xb, int n, std::vector<float>& H,
                     std::vector<float>& E, int& k);
  // Base normal force of slice i (clamped to the slices) at the factor K by the
  // current method, on the base as SliceBase gives it: the weight with the
  // vertical surcharge (the outside water's weight reaches the base as pore
  // force) and the vertical seismic force where the data takes it; Bishop and
  // Janbu balance it vertically with the side shear of the Janbu iteration
  // (JanbuShearDifference) and the base's mobilised shear, the reinforcement's
  // pull along the base included. Never less than the pore force on the base.
  float Get_TiaoN(size_t i, float K, float eLeft) const;
  // Bishop's divisor cos a + sin a tan phi / K (K at least 0.00001), kept off
  // 0 at 0.00001 where a steep base and a low factor cancel it.
  float Get_MTheta(float alfa, float fai, float K) const;
  // Base inclination and length of slice i: along the arc of the circle its
  // slices stand on, along the chord for straight bases.
  void SliceBase(size_t i, float* a, float* l) const;
  // The Janbu iteration of one circle from the ordinary factor K0; `out` is the
  // report file detached for the iteration.
  float JanbuIteration(float xc, float yc, float r, float K0, FILE* out);
  void TellUnsettled(int passes) const;
  // H on the right side of slice k less H on its left (0 outside the Janbu
  // method): the iteration's while it runs, the slice record's after it.
  float JanbuShearDifference(size_t k) const;
  // The factor of a circle by the chosen method (iterated).
  float Cal_AQXS(float xc, float yc, float r);
  // Whether the circle is turned away unweighed: an arc shallower than the
  // least sagitta under a target that searches (0, 1, 3, 4). A circle the
  // engineer gives (2, 5) is weighed however shallow it is.
  bool TurnsAwayShallowArc(float xc, float yc, float r) const;
  // Cal_AQXS, then under the anchor-design target the designer's turn
  // (DesignAnchors); the factor is returned unchanged.
  float Get_K(float xc, float yc, float r);
  // Resistance of the reinforcement crossing the circle: the sum of the
  // components along the surface; the normal components' share goes to
  // m_fJinDaiFaXiang, and with m_fpOut the book's strip table is written.
  // draw with a canvas in m_pSGT works nothing out: the strips and their parts
  // beyond the circle are drawn there (1000 units per metre plus dx, dy) and 0
  // is returned. windowed: only crossings in the window (Get_JinDaiLi_InRange).
  float Cal_JinDaiLi(float xc, float yc, float r, int draw, float dx, float dy, int windowed);
  // Each of the engine's lines from its head at the length the attached
  // designer holds for it so far (colour 2), for the progress display of a
  // design; nothing without a designer.
  void Draw_MaoGan(CBase_SGT* c, float dx, float dy) const;
  // The strips' forces along (Pt) and across (Pn) the arc between the
  // directions a1 and a2 from the centre (radians), the window's sums. 1.
  int Cal_TiaoJinDaiLi(float xc, float yc, float r, float a1, float a2, float* Pt, float* Pn);
  // The residual thrust along the arc of the circle between the directions a1
  // and a2 from the centre (radians, on the lower half): the pieces under the
  // ground from the right to the left, the thrust and its angle carried in and
  // out. 1.
  int Cal_XiaHuaLi_YuanHu(float xc, float yc, float r, float a1, float a2, float K, float angleIn, float Pin,
                          float* angle, float* P);
  // One piece of that arc between xl and xr, in equal slices no wider than
  // m_fTuTiaoKuan, passed from the right to the left. 1.
  int Cal_XiaHuaLi_Kuai(float xc, float yc, float r, float xl, float xr, float K, float angleIn, float Pin,
                        float* angle, float* P);
  // The normal stress a slice's vertical load puts on its base of length l at
  // the inclination alpha, from its load record (the vertical seismic force
  // only where the data considers it): the stress its strength is read at.
  // 0 on a degenerate base or where the load would not press it.
  float Get_TiaoDiYingLi(const CWDTuTiaoLi& rec, int i, float x, float y, float l, float alpha) const;
  // Whether a block has the previous one's c, φ and base angle (within 0.001);
  // never on the first block after m_bDiYiKuai was set. Keeps the three.
  bool SameKuaiCanShu(float c, float fai, float jiao);
  // Directions of a slice's base ends on the arc, from the lowest point; the
  // ends of the half circle where the ratio leaves it by rounding.
  static void GetYuanHuJiao(float xl, float xr, float xc, float r, float* a1, float* a2);
  // Strip i's force at its crossing P of the circle, anchored towards O, as
  // GetJinDaiLi splits it; windowed, only for a P whose direction from the
  // centre lies in (m_fJiaoMin, m_fJiaoMax] (0.00001 either way), the parts
  // then added to m_fJinDaiSum1 and m_fJinDaiSum2. Returns the part along the surface.
  float Get_JinDaiLi_InRange(int i, float xc, float yc, float r, float px, float py, float ox, float oy, float* t1,
                             float* t2, int windowed);
  // Where strip i leaves the circle's mass (P) and the end it is anchored
  // towards beyond it (O), as {px, py, ox, oy}: on the lower arc, else on the
  // circle's vertical sides above its centre (both may be crossed); the count,
  // 0 when it crosses neither. The strips are the engine's own lines.
  int JinDaiCrossings(int i, float xc, float yc, float r, float p[2][4]) const;
  // Force of strip i crossing the circle about (xc, yc) at (px, py), anchored
  // towards (ox, oy): its part along the circle (returned) and normal to it (*normal).
  float StripForce(int i, float xc, float yc, float px, float py, float ox, float oy, float* normal);
  // Design codes 1 to 4, 6 and 7 take the dike and dam rules for a slice: the
  // weight buoyant below the outside level, the pore pressure in excess of it,
  // the construction period's pore share and the drawdown.
  int DamRules() const;
  // What of a slice leans against the slide under the general rules: the
  // weight whose share along the base the ordinary method counts among the
  // resisting forces where the engineer has such slices resist.
  float LeaningWeight(const Slice& s) const;
  // What the factor's base load takes beside the slice's weight on the circle
  // (yc, r), the base inclined at a: the horizontal loads' and the seismic
  // force's share across the base, and the seepage force's, as the current
  // method and rules take them (the ordinary method's along the normal, the
  // iterated methods' vertically).
  float FactorNormalLoads(const Slice& s, float a, float yc, float r) const;
  void DamSlice(const Slice& s, float xc, float yc, float r, float K, float Hm, float Ft, float* T, float* R,
                float* resistTimesM = nullptr);
  // A slice's forms under those rules, its base inclined at a and l long on
  // the circle (xc, yc, r): the ordinary method's normal before it is held at
  // nought, the iterated methods' vertical load on the base and their driving
  // weight, and whether the still water standing on the ground is left in the
  // weight.
  struct DamForms {
    float Nord, N, S;
    bool standingWater;
  };
  DamForms DamSliceForms(const Slice& s, float a, float l, float xc, float yc, float r) const;
  // Their book rows: the weight columns split (buoyancy and weight apart) or not.
  int DamTableSplit() const;
  void DamRow(const Slice& s, float xc, float yc, float r, float K, float T, float R);
  // The pore pressure the dike and dam rows print for a slice whose base middle is (xm, ym).
  float DamPore(const Slice& s, float xm, float ym) const;
  // The pore force along the base a dike and dam record holds for a slice
  // whose base middle is (xm, ym), with the base's cosine and length.
  float DamPoreForce(const Slice& s, float xm, float ym, float ca, float l) const;
  // The pore force the forces of slice i take on its base of length l: with
  // `record`, the record's under the dike and dam rules; the passes' own otherwise.
  float BasePoreForce(size_t i, float l, bool record) const;
  // Get_TiaoN's base normal, on the record's pore force or the passes' own.
  // `pore`, where given, is the base's pore force the normal's friction takes
  // in place of the one the record or the pass holds.
  float BaseNormal(size_t i, float K, bool recordPore, const float* pore = nullptr) const;
  // The vertical load BaseNormal stands slice s on, before the shear its sides carry.
  float BaseNormalLoad(const Slice& s, bool recordPore) const;
  // Whether the record's pore force holds the water standing on the ground
  // over a slice, and that water's sideways push on the slice's ground beyond
  // the record's horizontal load (towards +x).
  int RecordPoreTakesStandingWater() const;
  // Whether the record's normal sheds that water's weight as the factor's
  // does, its pore force holding none of it.
  int RecordShedsStandingWater() const;
  float StandingWaterPush(const Slice& s) const;
  // Completes the records of the last circle with their forces at the factor K
  // for the current method: base normal N (Get_TiaoN), mobilised shear T of
  // the soil, and the interslice forces (ordinary none; Bishop E from each
  // slice's horizontal balance; Janbu the iteration's); the reinforcement's
  // pull becomes its mobilised part Jr / K.
  int Cal_TiaoJianLi(float K);
  // The circle over the calculation sketch on this engine's canvas, drawing
  // units 1000 per metre plus the offset: its pieces under the ground with (labels 1) their slice sides, centre
  // and radius, the first piece's radius line and the short ground ends.
  void Draw_Result(float dx, float dy, float xc, float yc, float r, int labels);
  // The factor labels on this engine's canvas, coloured by the band of their
  // factor between m_fMinK and m_fMaxK (10 for the least, 200 for the largest).
  void ColourSearchLabels();
  // Rings every factor label on this engine's canvas that is a local minimum
  // of the label grid (radius twice its text height); the count of rings.
  int MarkJuBuZuiXiao();
  // Whether the label at (x, y) with factor K is one: no neighbour on its
  // column or row, nor that neighbour's neighbours across, is lower.
  bool IsJuBuZuiXiao(float x, float y, float K) const;
  // The nearest other factor label from (x, y) on its column or row (within
  // 0.001 drawing units): 0 below, 1 right, 2 above, 3 left; null when none.
  const DxfText* FindLinJinBiaoZhu(float x, float y, int dir) const;
  // One slip arc for the progress display and the search dialogs: the centre's
  // label, the arc between its ground crossings (closed by a vertical side
  // where it leaves the ground above the centre); mark 1 (the current) and 2
  // (the best) draw larger with the radius line and its length; nothing
  // when the circle misses the ground.
  void Draw_SlipArc(CBase_SGT* c, float dx, float dy, float xc, float yc, float r, int mark, int colour);
  // The circle's left and right crossings with the ground line; false when it
  // does not reach the ground.
  bool GetYuanHuPoMianJiaoDian(float xc, float yc, float r, CFPoint* left, CFPoint* right) const;
  // Header of the book's slice table; 0 when this engine writes no table.
  // afterDrawdown 1: the table of the weights after a drawdown (0 when the
  // calculation has none); its rows gather in m_strText while the rows are written.
  int Out_TiaoFenBiaoTou(FILE* fp, int afterDrawdown = 0) const;
  // The data's solver constants for the two balances; the interslice function
  // is half-sine when HalfSine() is 1.
  SolveSettings SolverSettings(int messages) const;
  int HalfSine() const { return m_pData->m_DieDai.m_nTiaoJianLi == 2; }

  // A slice's base angle and its functions, kept between the passes of one
  // circle's factor while its base and friction angle stay as they were.
  struct SliceAngles {
    float x1, y1, x2, y2, fai;
    float a, sa, ca, b, l, t;
  };
  const SliceAngles& AnglesOf(size_t i, const Slice& s);
  // Appends the record of the pass's slice k of the circle (xc, yc, r) as the pass leaves it.
  void AppendRecord(const Slice& s, size_t k, const SliceAngles& g, float xc, float yc, float r);
  SliceAngles& AngleSlot(size_t i);
  // A slice's base as an iterated method's full pass leaves it: its resisting
  // force times its divisor, its sliding force, the base's inclination and its
  // friction angle. The later passes of the circle change only the trial
  // factor, so they divide the first of these by the divisor at the new one.
  struct TiaoDi {
    float resist, slide, alfa, fai;
  };

  CSlipcalData* m_pData;
  // Tells the surfaces that hold this engine whether it still lives: a kept
  // outcome outlives the run's engine. Every engine has its own, a copy too.
  struct Life {
    std::shared_ptr<const char> token = std::make_shared<const char>('\0');
    Life() = default;
    Life(const Life&) : Life() {}
    Life& operator=(const Life&) { return *this; }
  };
  Life m_Life;
  FILE* m_fpOut = nullptr;         // when set, every pass writes its slice rows
  CBase_SGT* m_pSGT = nullptr;     // not owned: where the strips' anchored parts are drawn
  std::vector<float> m_arrFenJieX;
  float m_fFenJieXc = 0, m_fFenJieYc = 0, m_fFenJieR = -1;  // the circle m_arrFenJieX was built for
  // m_arrFenJieX as ArcPieces built it, before any walk dropped one, and the circle it was built for.
  std::vector<float> m_builtBreaks;
  float m_fBuiltXc = 0, m_fBuiltYc = 0, m_fBuiltR = -1;
  std::vector<std::shared_ptr<void>> m_arrObj;  // objects the engine keeps for a calculation
  // The circles a search has evaluated, for its display: one per centre (its
  // best radius) or the running best after each exit-and-entry pair; with the
  // details, also every circle of the exit-and-entry walk. The second list holds
  // the radii of the centre under way (details only).
  std::vector<YuanHuJiLu> m_vecHouXuan1, m_vecHouXuan2;
  int m_bShowDetail = 0;
  float m_fTiaoX1 = 0, m_fTiaoX2 = 0;  // the slice whose loads are asked for
  float m_fJinDaiFaXiang = 0;
  std::string m_strText;           // the after-drawdown rows of the last table written
  std::vector<Slice> m_vecTiao;    // the last circle's slices with the loads the passes work on
  // The slice records of the last pass written to the book, completed by Cal_TiaoJianLi.
  std::vector<CHuaMianDuan> m_vecTuTiao;
  // Those records were weighed under a drawdown: each holds its weight before
  // the level fell and after. A design's circle may be weighed as a plain
  // calculation, where the item's own calculation type says otherwise.
  int m_bTuTiaoDrawdown = 0;
  CSearchDisplay* m_pWnd = nullptr;  // not owned; the display sets itself here
  std::vector<TiaoDi> m_vecTiaoDi;  // the last full pass's bases, Bishop and Janbu
  int m_nMethod = 0;           // 0 ordinary, 1 simplified Bishop, 2 (or any other) Janbu
  float m_fTuTiaoKuan = 0.5f;  // slice width (m)
  // The search steps and the arc bottom's limits, as the item gives them.
  float m_fYuanXinBuChang = 1.0f, m_fBanJingBuChang = 1.0f;
  int m_nFanXiang = 0;         // ordinary method: a slice driving against sliding counts as resistance (1)
  float m_fChuKouBuChang = 0.5f, m_fRuKouBuChang = 0.5f;
  float m_fHuDiYMax = 10.0f, m_fHuDiYMin = -10.0f;
  float m_fMinShiGao = 0.1f;
  // Extra forces of the current circle; the first four start every circle at 0.
  float m_fFuJiaLi[5] = {};
  // The last search: its least and largest valid factor and its factor-radius
  // curve, filled from the last element down.
  float m_fMinK = 0, m_fMaxK = 0;
  int m_nQuXianNum = 0;
  float m_fQuXianR[1000] = {}, m_fQuXianK[1000] = {};
  float m_fK = 0.0f;           // trial factor of the Bishop and Janbu slice terms
  int m_nTuTiaoNum = 0;
  // The Janbu iteration's interslice shear and normal force at each slice
  // boundary, held only while one circle's factor is found: afterwards the
  // forces are those the slice records of the book's pass took.
  std::vector<float> m_pJanbuE;
  std::vector<float> m_pJanbuX;
  int m_nJanbuStage = 0;
  // The engine's copy of the ground line (framed 1000 m out on both sides) and
  // of the reinforcement lines (head on the face, end inside the slope) as the
  // item stood when the engine was made.
  int m_nPoXianNum = 4;
  float m_fPoXianX[200] = {-10000.0f, 0.0f, 20.0f, 10000.0f}, m_fPoXianY[200] = {0.0f, 0.0f, 10.0f, 10.0f};
  int m_nJinDaiNum = 0;
  float m_fJinDaiX1[500] = {}, m_fJinDaiY1[500] = {}, m_fJinDaiX2[500] = {}, m_fJinDaiY2[500] = {};
  float m_fZongKangLi = 0, m_fZongXiaHuaLi = 0, m_fTuXiaHuaLi = 0;
  float m_fTuKangLi = 0, m_fJinDaiQieXiang = 0;
  // The weight of the soil column standing on a vertical side that closes the
  // circle at its left (1) or right (2) end, part of the soil's resistance (kN/m).
  float m_fDuanLi1 = 0, m_fDuanLi2 = 0;
  // The window of directions from the centre in which strips count for an
  // arc of the residual force (radians), and the two sums found in it.
  float m_fJiaoMin = 0, m_fJiaoMax = 0, m_fJinDaiSum1 = 0, m_fJinDaiSum2 = 0;
  // The residual force's circular segment with a strength of its own (kPa,
  // degrees), and the previous block's strength and angle.
  int m_bGuDingCFai = 0;
  float m_fGuDingC = 0, m_fGuDingFai = 0;
  int m_bDiYiKuai = 1;
  float m_fKuaiC = 0, m_fKuaiFai = 0, m_fKuaiJiao = 0;
  int m_nMaoGanSheJiJieGuo = 0;    // the last failure the designer met during a search
  // The process's designer, attached by BeginAnchorDesign and kept to the end of the run;
  // the hook designs only while the item's target is the anchor design.
  class CMaoGanSheJi* m_pMaoGanSheJi = nullptr;
  // The circle and factor an anchor design keeps.
  float m_fSheJiX = 0, m_fSheJiY = 0, m_fSheJiR = 0, m_fSheJiK = 0;
  int m_bShuaXin = 1;                // 0 keeps the display as it is
  // The searches of an anchor design after its first: the run's stop and
  // progress, and what the run keeps of each search besides its circle (its
  // labels, a stop the engineer asked for). Set by the run for the design;
  // unset, the process's stop still holds, as for the engine's own searches.
  struct DesignSearches {
    const std::atomic<bool>* stop = &G_bStopSearch;
    ProgressHook progress;
    std::function<void(const CircleSearchResult&)> found;
  } m_DesignSearches;
  // The engine's searches under the design's stop and progress while it lives.
  class DesignRun {
   public:
    explicit DesignRun(CTiaoFenFaBase& e)
        : m_e(e), m_stop(e.m_pStopSearch), m_progress(std::move(e.m_SearchProgress)) {
      e.m_pStopSearch = e.m_DesignSearches.stop;
      e.m_SearchProgress = e.m_DesignSearches.progress;
    }
    ~DesignRun() {
      m_e.m_pStopSearch = m_stop;
      m_e.m_SearchProgress = std::move(m_progress);
    }
    DesignRun(const DesignRun&) = delete;
    DesignRun& operator=(const DesignRun&) = delete;

   private:
    CTiaoFenFaBase& m_e;
    const std::atomic<bool>* m_stop;
    ProgressHook m_progress;
  };
  // The circle target's search again as a plain factor calculation with the
  // anchors designed so far; the circle found into (xc, yc, r) and its factor
  // (one it cannot find leaves the circle and gives its kept factor).
  float SearchWithoutMaoGan(float* xc, float* yc, float* r);
  // The question after a grid search: refine around its best circle with a
  // smaller centre step? Yes when the program lets nobody decide.
  bool AskReduceStep(float step, float xc, float yc, float r, float K);
  // The circle searches, each with the engine's steps, stop and progress; the
  // factor found (10000 and above: none), its circle in the outputs, and the
  // rest of what the search met in m_SearchResult. Target 0: the moving
  // rectangles; one rectangle's grid with the side its best lies on; the finer
  // grids around the circle the last grid search found (afresh around the
  // circle given when the last search found none, or was cleared); a given centre's
  // radii; the exit-and-entry pairs.
  float SearchYuanHu_JuXing(float* xc, float* yc, float* r);
  float SearchYuanHu_QuYu(float x1, float y1, float x2, float y2, float* xc, float* yc, float* r, int* sideX,
                          int* sideY);
  float ReduceStepSearch(float* xc, float* yc, float* r);
  float SearchBanJing_GeiDingYuanXin(float xc, float yc, float rmin, float rmax, float* r, int* atTop);
  float SearchChuRuKou(float exit0, float exit1, float entry0, float entry1, float* xc, float* yc, float* r);
  // One centre's radii from rmax down to rmin by the radius step, then finer
  // around the least: its factor (1e10: none) and radius; flag 1 when the
  // least lies at rmax, so the caller may look above it, else -1.
  float SearchBanJing(float xc, float yc, float rmin, float rmax, float* r, int* flag);
  // The circles through an exit (x1, y1) and an entry (x2, y2), their centres
  // walked out along the chord's bisector while the arc's bottom keeps within
  // the limits: the least factor below `best` with its circle in the outputs
  // (else `best`, the outputs untouched); `largest` raised by every valid one.
  float SearchZhongChuiXian(float x1, float y1, float x2, float y2, float bottomUpper, float bottomLower,
                            float* xc, float* yc, float* r, float best, float* largest);
  // The rising part of the ground line from the point `first`, `leftOff` points
  // short of its end: false without one.
  bool GetPoMianFanWei(int first, int leftOff, float* xmin, float* xmax, float* ymin, float* ymax) const;
  // Candidate exit or entry points on the ground line from x0 to x1 every step.
  void GetPoMianDian(float x0, float x1, float step, std::vector<std::pair<float, float>>& points) const;
  // Whether the circle through the exit and entry meets the ground anywhere else.
  bool CutsPoMianElsewhere(float x1, float x2, float xc, float yc, float r) const;
  // The radius and factor the first candidate list keeps for a centre already evaluated.
  bool FindSouSuoYuanXin(float xc, float yc, float* r, float* K) const;
  // The stop the searches test and what they tell of their progress, set by
  // the run (the process's flag unless a run gives its own), and the last
  // search's whole outcome.
  const std::atomic<bool>* m_pStopSearch = &G_bStopSearch;
  ProgressHook m_SearchProgress;
  CircleSearchResult m_SearchResult;
  // Where a search takes its centres' or pairs' courses in an order of its
  // own (on threads), the course the caller owns that the two routines above
  // record their circles, counts and memory use in; null otherwise.
  SearchCourse* m_pSearchCourse = nullptr;
  // Designs one circle and searches again (refine 1: only the finer grids
  // around it): 0 the design failed, 1 the circle found reaches the target,
  // 11 it still falls short.
  int MaoGanSheJiYuanHu(float K, float xc, float yc, float r, int refine);
  // The smaller-step question of a design: 1 declined or reached, else as
  // DealSearchResult.
  int MaoGanSheJiRefine(float K, float xc, float yc, float r);
  // The circle and factor the design flows keep.
  void KeepSheJi(float xc, float yc, float r, float K) { m_fSheJiX = xc, m_fSheJiY = yc, m_fSheJiR = r, m_fSheJiK = K; }
  // The drawing a design search draws over afresh.
  void ClearDrawing();

  // What the engine keeps besides: the searches' switches, the iteration's bound and state,
  // the last slice division and circle, the pass terms' state and the strips'
  // rows of the last surface.
  int m_bSearchLog = 0;        // the searches write a line per circle to the calculation information
  int m_nMaxPasses = 500;      // bound of the iterated methods
  int m_nIterations = 0;
  int m_bConverged = 1;
  std::vector<float> m_arrCuts;  // the last slice division, kept for its storage
  // The last circle's crossings and its pieces under the ground, kept for their storage.
  std::vector<float> m_arrArcCrossings;
  std::vector<std::pair<float, float>> m_arcPieces;
  float m_fArcXc = 0, m_fArcYc = 0, m_fArcR = 0;  // that circle (radius 0: straight bases)
  // The circle's slices were cut for its first pass and no pass has worked them yet.
  bool m_bSlicesUnworked = false;
  // The pass under way works those slices: its pieces take them as they were cut.
  bool m_bPassWorksCutSlices = false;
  std::vector<SliceAngles> m_sliceAngles;
  // The point of a circle at an angle from the x axis, the last one a slice's
  // loads were asked at.
  struct ArcCorner {
    bool kept = false;
    float xc = 0.0f, yc = 0.0f, r = 0.0f, a = 0.0f, x = 0.0f, y = 0.0f;
    static bool Same(float u, float v) { return std::bit_cast<std::uint32_t>(u) == std::bit_cast<std::uint32_t>(v); }
    bool Holds(float cx, float cy, float cr, float ca) const {
      return kept && Same(a, ca) && Same(xc, cx) && Same(yc, cy) && Same(r, cr);
    }
    void Take(float cx, float cy, float cr, float ca) {
      kept = true, xc = cx, yc = cy, r = cr, a = ca;
      x = cx + cr * std::cos(ca), y = cy + cr * std::sin(ca);
    }
  } m_lastArcCorner;
  std::vector<JinDaiRow> m_vecJinDai;  // the strips' forces on the last surface
  void ClearTiaoDi() { m_vecTiaoDi.clear(); }
  void ClearObjects() {
    m_arrObj.clear();
    m_vecHouXuan1.clear();
    m_vecHouXuan2.clear();
  }
  void RefreshDisplay() {
    if (!m_pWnd || !m_bShuaXin) return;
    m_pWnd->UpdateSlipPreviewDxf();
    m_pWnd->Repaint();
  }

  // How many threads the grid searches may use; 1 (the default) works every
  // centre on the calling thread.
  int m_nSearchThreads = 1;
  // A calculator of the same circles for another thread: copies of this
  // engine and of its data (evaluating a circle writes into both), whose
  // circles give exactly this engine's factors. Empty when this engine works
  // alone: an anchor designer attached, the details shown, rows streamed, or
  // the complex layers' shared caches.
  struct ThreadCopy {
    std::unique_ptr<CSlipcalData> data;
    EnginePtr engine;
  };
  // Each kind answers for itself (by the engine's kind): the slots stay the
  // engine's queries alone.
  ThreadCopy CopyForThread() const;
  // Whether this engine's circles may be worked on other threads at all.
  bool WorksAlone() const { return DesignsOnItsCircles() || m_bShowDetail || m_fpOut; }
  // Whether the circles evaluated now go to the designer as well.
  bool DesignsOnItsCircles() const { return m_pMaoGanSheJi && m_pData->m_nMuBiao == 2; }
  // Where a search's circles may not go to copies of their own (see
  // CopyForThread), a course that works a centre's circles on that many
  // threads and gives what this engine would give working them one after
  // another; null where there is none.
  std::unique_ptr<CircleCourse> CirclesOnThreads(int threads);

 protected:
  // Not virtual: an engine ends as the kind it was made (EnginePtr, or a
  // kind's own object), never through its base.
  ~CTiaoFenFaBase() = default;
  void SetKind(Kind kind) { m_kind = kind; }

 private:
  // The forces at the right side of slice i (boundary i + 1) from those at its
  // left, for Cal_Janbu_E; both vanish at boundary n.
  void JanbuSideForces(float xc, float yc, float r, const Slice& s, size_t i, size_t n, std::vector<float>& H,
                       std::vector<float>& E);
  // The rate at which the side shear changes across the last slice marched
  // that was not far narrower than the slices asked for; a sliver after it
  // takes its shear at that rate.
  struct JanbuShearRate {
    float perMetre = 0.0f;
    bool set = false;
  } m_janbuShearRate;
  // Each sliver's right side as the march left it, with its left side's line
  // of thrust: a shear taken at the neighbour's rate does not come from the
  // sliver's own moments, and where those put its right side's thrust line
  // so far off that side that no shear the mass could carry brings it back,
  // the forces are none the sliver can carry.
  struct JanbuSliverSide {
    size_t j = 0;
    float b = 0.0f, yL = 0.0f, ym = 0.0f, yb = 0.0f, yt = 0.0f;
  };
  std::vector<JanbuSliverSide> m_janbuSliverSides;
  Kind m_kind = Kind::None;
};

// Circles of one centre worked for a search: each circle's factor, its
// slices and the lines its evaluation told, as the calling engine would have
// them working the circles in their order.
class CircleCourse {
 public:
  // A circle that leaves the engine's slice count as the circle before set it.
  static constexpr int kSlicesLeft = -1;
  struct Circle {
    float k = 0.0f;
    int slices = 0;  // or kSlicesLeft
    std::vector<CMessageCapture::Line> notes;
  };
  virtual ~CircleCourse() = default;
  virtual void Evaluate(float xc, float yc, const std::vector<float>& radii, std::vector<Circle>& out) = 0;
};

class CTiaoFenFa_FuZa;
// The complex layers' circles at a column tolerance: their columns are those
// the one-core order of lookups would take from the cache.
std::unique_ptr<CircleCourse> MakeColumnCourse(CTiaoFenFa_FuZa& engine, int threads);

template <class D>
class CTiaoFenFa_T : public CTiaoFenFaBase {
 public:
  explicit CTiaoFenFa_T(D* data) : CTiaoFenFaBase(data), m_pDataKind(data) { CopyFromData(); }
  float GetTuZhuZhong(float x, float y) override;
  int GetTuTiaoHeZai(float xc, float yc, float r, float a1, float a2, CWDTuTiaoLi* rec) override;
  float GetC(float x, float y) override {
    return InSliceColumns([&] { return m_pDataKind->GetC_At(x, y); });
  }
  float GetFai(float x, float y) override {
    return InSliceColumns([&] { return m_pDataKind->GetFai_At(x, y); });
  }
  // A strength is the soil of the slice it is asked in: a complex-layer column
  // kept for an abscissa more than a third of the slice away could be another
  // slice's, so while the query runs the columns answer only that near.
  template <class Query>
  auto InSliceColumns(Query query) {
    if constexpr (std::is_same_v<D, CSlipcalData_FuZa>) {
      CTuCengColumnCache& cache = m_pDataKind->ColumnCache();
      const float kept = cache.Tolerance(), third = (m_fTiaoX2 - m_fTiaoX1) / 3.0f;
      if (kept <= third) return query();
      cache.SetTolerance(third);
      struct Restore {
        CTuCengColumnCache& cache;
        float tolerance;
        ~Restore() { cache.SetTolerance(tolerance); }
      } restore{cache, kept};
      return query();
    } else {
      return query();
    }
  }
  int GetJinDaiLi(int i, float xc, float yc, float r, float bx, float by, float cx, float cy, float* t1,
                  float* t2) override;
  int AddFenJieDian(float xc, float yc, float r) override;
  // An engine of the kind and its data copied, the data with caches of its own.
  template <class Engine>
  static ThreadCopy CopyWithOwnCaches(const Engine& from) {
    ThreadCopy t;
    auto data = std::make_unique<D>(*from.m_pDataKind);
    if constexpr (std::is_same_v<D, CSlipcalData_FuZa>) data->UseOwnCaches();
    auto engine = std::make_unique<Engine>(from);
    engine->m_pData = data.get();
    engine->m_pDataKind = data.get();
    engine->m_pWnd = nullptr;
    // A copy only calculates circles; the design is the engine's own.
    engine->m_pMaoGanSheJi = nullptr;
    engine->m_DesignSearches = {};
    engine->ClearObjects();
    t.data = std::move(data);
    t.engine = EnginePtr(engine.release());
    return t;
  }
  D* m_pDataKind;

 protected:
  ~CTiaoFenFa_T() = default;

 private:
  void CopyFromData();
};

template <class D>
void CTiaoFenFa_T<D>::CopyFromData() {
  D& d = *m_pDataKind;
  if (!d.m_bPrepared) d.Prepare();
  m_nMethod = d.m_nYuanHuFangFa;
  m_fTuTiaoKuan = d.m_fTuTiaoKuan > 0.0f ? d.m_fTuTiaoKuan : 0.5f;
  m_fYuanXinBuChang = d.m_fYuanXinBuChang;
  m_fBanJingBuChang = d.m_fBanJingBuChang;
  m_nFanXiang = d.m_bTuTiaoFanXiang;
  m_fChuKouBuChang = d.m_fChuKouBuChang;
  m_fRuKouBuChang = d.m_fRuKouBuChang;
  m_fHuDiYMax = d.m_fHuDiShang;
  m_fHuDiYMin = d.m_fHuDiXia;
  m_fMinShiGao = d.m_fZuiXiaoShiGao;
  m_bShowDetail = d.m_bSearchDetails;
  // The ground line: the toe, every slope segment's end, framed 1000 m out.
  // The complex layers' line has no foot of a vertical step: its height goes
  // to the next point.
  const int segments = std::clamp(d.m_nPoXianShu, 0, 197);
  m_fPoXianX[0] = -1000.0f, m_fPoXianY[0] = 0.0f;
  m_fPoXianX[1] = 0.0f, m_fPoXianY[1] = 0.0f;
  float x = 0.0f, y = 0.0f;
  int n = 2;
  for (int i = 0; i < segments; ++i) {
    x += d.m_PoXian[i].m_fDx, y += d.m_PoXian[i].m_fDy;
    if constexpr (std::is_same_v<D, CSlipcalData_FuZa>)
      if (std::fabs(d.m_PoXian[i].m_fDx) < 0.0001f) continue;
    m_fPoXianX[n] = x, m_fPoXianY[n] = y;
    ++n;
  }
  m_fPoXianX[n] = x + 1000.0f, m_fPoXianY[n] = y;
  m_nPoXianNum = n + 1;
  // Each strip from the face at its height, its length down its inclination.
  m_nJinDaiNum = std::clamp(d.m_nJinDaiShu, 0, std::min(500, CSlipcalData::kMaxJinDai));
  for (int i = 0; i < m_nJinDaiNum; ++i) {
    const CWDMaoGan& s = d.m_JinDai[i];
    const float b = s.m_fQingJiao / 57.2957763671875f;
    m_fJinDaiY1[i] = s.m_fGaoDu;
    m_fJinDaiX1[i] = d.Get_YsX(s.m_fGaoDu, 1);
    m_fJinDaiX2[i] = m_fJinDaiX1[i] + s.m_fZongChang * std::cos(-b);
    m_fJinDaiY2[i] = m_fJinDaiY1[i] + s.m_fZongChang * std::sin(-b);
  }
}

template <class D>
float CTiaoFenFa_T<D>::GetTuZhuZhong(float x, float y) {
  // What the column above (x, y) gives a vertical side of the mass: the
  // cohesion (or vane strength) summed up to the ground. Its weight bears
  // down the side and is no resistance along it.
  return m_pDataKind->GetTuZhuNianJuLi(x, y);
}

template <class D>
int CTiaoFenFa_T<D>::GetTuTiaoHeZai(float xc, float yc, float r, float a1, float a2, CWDTuTiaoLi* rec) {
  float x1, y1;
  // A slice's left corner is its left neighbour's right one, asked just before.
  if (!m_lastArcCorner.Holds(xc, yc, r, a1)) m_lastArcCorner.Take(xc, yc, r, a1);
  x1 = m_lastArcCorner.x, y1 = m_lastArcCorner.y;
  m_lastArcCorner.Take(xc, yc, r, a2);
  // The slice's surcharges drive along this circle's tangent. It is the
  // item's circle at work only while the slice is asked for: a query that
  // throws leaves it to no later calculation of the item.
  struct CircleAtWork {
    CSlipcalData* data;
    ~CircleAtWork() { data->m_fTiaoYuanXinY = data->m_fTiaoBanJing = 0.0f; }
  } const atWork{m_pData};
  m_pData->m_fTiaoYuanXinY = yc, m_pData->m_fTiaoBanJing = r;
  m_pData->GetPorePressure(x1, y1, m_lastArcCorner.x, m_lastArcCorner.y, rec);
  return 1;
}

template <class D>
int CTiaoFenFa_T<D>::GetJinDaiLi(int i, float xc, float yc, float /*r*/, float bx, float by, float cx, float cy,
                                 float* t1, float* t2) {
  *t1 = StripForce(i, xc, yc, bx, by, cx, cy, t2);
  return 1;
}
// The layered kinds answer from their layers alone.
class CTiaoFenFa_DengHou final : public CTiaoFenFa_T<CSlipcalData_DengHou> {
 public:
  explicit CTiaoFenFa_DengHou(CSlipcalData_DengHou* data) : CTiaoFenFa_T(data) { SetKind(Kind::DengHou); }
  ThreadCopy CopyForThread() const { return WorksAlone() ? ThreadCopy{} : CopyWithOwnCaches(*this); }
};
class CTiaoFenFa_QingXie final : public CTiaoFenFa_T<CSlipcalData_QingXie> {
 public:
  explicit CTiaoFenFa_QingXie(CSlipcalData_QingXie* data) : CTiaoFenFa_T(data) { SetKind(Kind::QingXie); }
  ThreadCopy CopyForThread() const { return WorksAlone() ? ThreadCopy{} : CopyWithOwnCaches(*this); }
};

// The complex layers answer more than the layered kinds: a strength pair of
// their own, and the base points of a surface resolved to regions once.
class CTiaoFenFa_FuZa final : public CTiaoFenFa_T<CSlipcalData_FuZa> {
 public:
  explicit CTiaoFenFa_FuZa(CSlipcalData_FuZa* data) : CTiaoFenFa_T(data) { SetKind(Kind::FuZa); }
  // A base asks the point of the slip surface, where a given polyline's
  // segment may carry its own strength.
  int GetCFai(float x, float y, float* c, float* fai) override {
    return InSliceColumns([&] { return m_pDataKind->GetCFai_At(x, y, c, fai); });
  }
  // The later passes of a surface ask the points its first pass stored.
  void BeginSurface() override { m_pDataKind->PointCache().Clear(); }
  void EndFirstPass() override { m_pDataKind->PointCache().Rebuild(); }
  // Once a surface's points are indexed its passes keep the breaks they have.
  int UseGroundPoints() override { return m_pDataKind->PointCache().HasIndex() ? 0 : 1; }
  // The factor-radius curve drawn apart and set centred under the drawing
  // (a complex radius search's result shows it so), and the anchors'
  // directions at their heads; the layered kinds draw neither of these forms.
  void Draw_KCurve(CBase_SGT* c) override;
  int Draw_Extra(CBase_SGT* c, float value) override;
  // Only the complex layers design anchors: the process's designer attached with
  // every anchor at length 0 and the factor after design not yet reached;
  // and the designed lengths taken back into the item.
  void BeginAnchorDesign() override;
  void EndAnchorDesign() override;
  // The design report of a circle (factor before design, the circle of a given
  // target, whether the design failed): the factors, the failed circles, the
  // slice rows and sums of the kept circle and the anchor table. 101 when the
  // engineer goes back from the slice query.
  virtual int Out_MaoGanSheJi(FILE* fp, float kBefore, float xc, float yc, float r, int failed);
  ThreadCopy CopyForThread() const {
    if (WorksAlone()) return {};
    // A column the cache keeps for an abscissa stands for the later ones
    // within its tolerance, so what a circle gets depends on every circle
    // before it: with the cache on their circles are worked here. With it
    // off, a surface's answers are its own (the point regions are kept
    // surface by surface), and a copy with caches of its own gives the same.
    if (m_pDataKind->ColumnCache().Tolerance() != 0.0f) return {};
    return CopyWithOwnCaches();
  }
  // This engine and its data copied, the data with caches of its own.
  ThreadCopy CopyWithOwnCaches() const { return CTiaoFenFa_T::CopyWithOwnCaches(*this); }
  std::unique_ptr<CircleCourse> CirclesOnThreads(int threads) {
    // Whoever is told the cache's lookups is told them all, in their order.
    const CTuCengColumnCache& cache = m_pDataKind->ColumnCache();
    if (WorksAlone() || threads < 2 || cache.Tolerance() == 0.0f || cache.LookupsTold()) return nullptr;
    return MakeColumnCourse(*this, threads);
  }
};

// The engine of the item's own kind.
EnginePtr MakeEngine(CSlipcalData* data);
// Where the soil changes inside a polyline's sliding mass (outline ox, oy,
// closed), handed to add; the base of the polyline is xs, ys. The data of its
// kind says it alone, so a surface kept past its run's engine still knows.
void AddPolylineSoilBreaks(CSlipcalData& data, const std::vector<float>& xs, const std::vector<float>& ys,
                           const std::vector<float>& ox, const std::vector<float>& oy,
                           const std::function<void(float)>& add);
// The calculation sketches: the model's basic sketch under the overlays that
// the engine of the item's kind draws by calculation target and slip-surface
// shape (the given circles and planes with their slices, the search box, the
// strips), each returning 1.
int DrawYuanHu(CSlipcalData* d, CBase_SGT* c, float dx, float dy);
int DrawZhiXian(CSlipcalData* d, CBase_SGT* c, float dx, float dy);
int DrawZheXian_FuZa(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy);
int DrawFuJia_DengHou(CSlipcalData_DengHou* d, CBase_SGT* c, float dx, float dy);
int DrawFuJia_QingXie(CSlipcalData_QingXie* d, CBase_SGT* c, float dx, float dy);
int DrawFuJia_FuZa(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy);
int Draw_JianTu_DengHou(CSlipcalData_DengHou* d, CBase_SGT* c, float dx, float dy);
int Draw_JianTu_QingXie(CSlipcalData_QingXie* d, CBase_SGT* c, float dx, float dy);
int Draw_JianTu_FuZa(CSlipcalData_FuZa* d, CBase_SGT* c, float dx, float dy);
// The sketch of the item's own kind.
int Draw_JianTu(CSlipcalData* d, CBase_SGT* c, float dx, float dy);
// A stored item's slip circle (x, y, r): kind 0 uniform, 1 inclined, 2
// complex, loaded from path and drawn by the slice engine. 1 in every case.
int DrawSlipcalItemResult(int kind, char* path, CBase_SGT* dxf, float x, float y, float r);
struct CHuaMian;
struct CHuaMian_ZheXian;
// The height of the polyline at x (0 off it). At a vertical step side 1 gives
// the step's upper end in the polyline's order, side 0 its first.
float PolylineYAt(const std::vector<float>& xs, const std::vector<float>& ys, float x, int side);
// Each anchor's direction, 4 m from its head (colour 0), as the complex layers' results show them.
void DrawAnchorMarks(const CSlipcalData& d, CBase_SGT* c, float dx, float dy);
// A search's factor labels ("%.3f") at their centres, drawing units 1000 per
// metre, on the layer "XS" with the circle's radius as the insertion's z.
void WriteSearchLabels(CBase_SGT* c, const std::vector<SearchLabel>& labels);
// Colours the factor labels from 10 (the least factor) to 200 (the largest),
// a label beyond the range as the end it lies beyond.
void ColourSearchLabels(CBase_SGT* c, float minK, float maxK);
// A factor curve under the drawing (colour 7): the factors over the arguments.
void DrawFactorCurve(CBase_SGT* c, const std::vector<float>& xs, const std::vector<float>& ks, const char* title);
// The engine's factor-radius curve of a radius scan (r, k in the scan's
// order, at most 1000 points), its first point in the last place.
void KeepCurve(CTiaoFenFaBase& e, const std::vector<float>& r, const std::vector<float>& k);
struct CalcOutcome;
class CXiaHuaLiBase;
// What each routine draws into its canvas (may be null) once its surface is
// found. A circle, through the run's engine and into the canvas attached to
// it: the search's labels with the local minima ringed and coloured by
// factor, the sketch, the circle with its slices, the reinforcement beyond it
// and a radius scan's factor curve.
void DrawCircleFound(CTiaoFenFaBase& e, CSlipcalData& d, const CalcOutcome& out);
// A plane, through the run's straight-line engine and into the canvas attached
// to it: the sketch, the plane with its strips and bars and a search's curve.
void DrawPlaneFound(CXiaHuaLiBase& plane, CSlipcalData& d, const CalcOutcome& out);
// A polyline: the sketch, a search window's surfaces and the surface found.
void DrawPolylineFound(CSlipcalData& d, const CalcOutcome& out, CBase_SGT* c);
// The engine's evaluated circles as its progress display shows them: the second
// list first, then the first; the least valid factor marked 2 and the circle
// walked last marked 1 (that wins), each coloured 10..200 from the least to the
// largest valid factor (factors of 1001 and above count for neither). *last and
// *best receive those circles (k 0 when there is none).
void DrawSearchCandidates(CTiaoFenFaBase& e, CBase_SGT* c, YuanHuJiLu* last, YuanHuJiLu* best);

// ---- general limit equilibrium of a slice set ------------------------------------
// Interslice shear X = lambda f(x) E; f constant 1 or the half-sine.
struct LEResult {
  float F = kNoSliding;
  float lambda = 0;
  int converged = 0;
  std::string message;
  // Why the two equilibria gave no factor: 1 force balance has no root, 2 moment
  // balance has none, 3 their curves never meet, 4 no meeting within the passes,
  // 5 the factor is unbounded (nothing drives the mass), 6 the factor is 0.
  int error = 0;
  // The slices with their forces at the solution (N, T, El, Er, Xl, Xr), for the
  // slice query of a polyline; empty without a factor.
  std::vector<Slice> slices;
  // Morgenstern-Price: the lambdas tried in order with the factor of the force
  // and of the moment balance at each (the chart of both balances).
  std::vector<float> lambdas, forceF, momentF;
};


// Whether a polyline solution's iterations tell why they failed: off while a
// search tries surfaces, on for the one surface the engineer gives. One for
// the program: every polyline is solved on the calculation's own thread (the
// circle searches' workers solve no polyline).
extern int G_bShowSolveMessages;

// Polyline slip surface: methods 0 Morgenstern-Price (f = 1), 1 simplified
// Janbu (force, no interslice shear), 2 Bishop (moment, no interslice shear),
// 3 generalised Janbu.
struct CHuaMian {
  static constexpr int kMaxProfile = 200;
  static constexpr int kMaxJinDai = 500;
  CHuaMian() = default;
  CHuaMian(const CHuaMian&) = default;
  CHuaMian& operator=(const CHuaMian&) = default;
  virtual ~CHuaMian() = default;

  const CSlipcalData* m_pData = nullptr;  // not owned
  float m_fXc = 0.0f, m_fYc = 0.0f;       // moment centre, set with the polyline
  // The slip polyline, exit (left) end first.
  std::vector<float> xs, ys;
  // The last solution: its factor and interslice constant (kept for the
  // callers that read the surface rather than the solution).
  mutable float m_fK = 0.0f, m_fLamda = 0.0f;
  // The mass above the polyline: the polyline, then the ground back over it.
  std::vector<CFPoint> m_HuaDongTi;
  // The data's given circle, kept for the callers that draw or query it beside the polyline.
  float m_fYuanXinX = 0.0f, m_fYuanXinY = 0.0f, m_fBanJing = 10.0f;
  // Where the last slices were cut, ascending.
  mutable std::vector<float> m_arrFenJieX;
  float m_fTiaoKuan = 1.0f;  // nominal slice width (m)
  // The surface's slices, left to right, with the forces the last solution left in them.
  mutable std::vector<CHuaMianDuan> m_TuTiao;
  // The ground profile the slices and breaks are read against.
  int m_nPoMianShu = 0;
  float m_fPoMianX[kMaxProfile] = {}, m_fPoMianY[kMaxProfile] = {};
  // The reinforcement's heads and far ends, copied from the data once.
  int m_nJinDaiShu = 0;
  float m_fJinDaiTouX[kMaxJinDai] = {}, m_fJinDaiTouY[kMaxJinDai] = {};
  float m_fJinDaiWeiX[kMaxJinDai] = {}, m_fJinDaiWeiY[kMaxJinDai] = {};
  float m_fZhongXinJiao = 60.0f;  // central angle (degrees) the moment centre sees the chord under
  // The lambdas the last Morgenstern-Price search tried, with the force and
  // moment balances' factors at each (the slice-force curves draw them).
  mutable std::vector<float> m_arrLamda, m_arrForceK, m_arrMomentK;
  float m_fLamdaBuChang = 0.1f;     // lambda step of the search
  float m_fDaoShuChuShu = 1000.0f;  // the Newton step is the start value over this
  mutable int m_nErrorCode = 0;     // why the last solution failed (LEResult::error)
  CSlipcalData* m_pData2 = nullptr;  // the same data, for the kinds' services; not owned
  // The slices in the engine's form, with the polyline and the engine that cut
  // them. They hold for this object alone: a copy may be solved after its
  // engine is gone or its data edited, so a copy starts without them.
  struct EngineSlices {
    std::vector<Slice> slices;
    std::vector<float> xs, ys;
    const CTiaoFenFaBase* engine = nullptr;
    // A new engine may take a dead one's place in memory: its slices are not these.
    std::weak_ptr<const char> alive;
    EngineSlices() = default;
    EngineSlices(const EngineSlices&) {}
    EngineSlices& operator=(const EngineSlices&) {
      slices.clear(), xs.clear(), ys.clear(), engine = nullptr, alive.reset();
      return *this;
    }
    bool From(const CTiaoFenFaBase& e) const { return engine == &e && !alive.expired(); }
  };
  mutable EngineSlices m_EngineSlices;

  // The slots a kind of surface fills; the base answers as a surface that
  // knows no soil, loads or reinforcement.
  virtual int GetSlidingOutline(std::vector<CFPoint>& outline) const;
  // Every polyline x and every ground x inside the surface, ascending.
  virtual int GetBreaks(std::vector<float>& breaks) const;
  virtual int AddSoilBreaks(const std::vector<CFPoint>& /*outline*/, std::vector<float>& /*breaks*/) const { return 1; }
  // Where the water lines meet the mass: the outside level where the code has
  // one, the water line's points inside it and its crossings, and where it meets the ground.
  virtual int AddWaterBreaks(const std::vector<CFPoint>& outline, std::vector<float>& breaks) const;
  virtual int GetStrengthAt(float /*x*/, float /*y*/, float* /*c*/, float* /*fai*/) const { return 1; }
  virtual int GetSliceLoads(float /*x1*/, float /*y1*/, float /*x2*/, float /*y2*/, CWDTuTiaoLi* /*loads*/) const {
    return 1;
  }
  virtual int GetReinforcementForce(int /*record*/, int /*slice*/, float /*x*/, float /*y*/, float /*farX*/,
                                    float /*farY*/, float* /*along*/, float* /*normal*/) const {
    return 1;
  }
  virtual int BuildSlices(std::vector<CHuaMianDuan>& /*slices*/) const { return 1; }
  virtual int DrawAnchors(CBase_SGT* /*canvas*/, float /*dx*/, float /*dy*/) const { return 1; }
  // The moment centre with its radii to both ends of the polyline, labelled
  // with the surface's factor (withFactor) or ringed and labelled with its
  // coordinates. 1.
  int Draw_YuanHu(CBase_SGT* c, float x0, float y0, float scale, int withFactor) const;
  // Each bar of the surface's data whole, then its part beyond the polyline,
  // which holds the mass, on the slices the surface's engine cuts (drawing
  // millimetres). Without a pen: the bars' pull along each base added to the
  // J of the slice records. 1.
  float Draw_TuTiao(CBase_SGT* c, float x0, float y0) const;

  // Holds the data's ground; the polyline's own copy runs 1000 m level beyond
  // each end, so that a surface leaving the drawn ground still has a top.
  void SetProfile(const CSlipcalData& d);
  // A new surface: the polyline, its moment centre, its sliding outline and its slices.
  int SetPoints(const std::vector<float>& x, const std::vector<float>& y);
  // 1, or 0 when there is no polyline to take a centre from.
  int CalcMomentCentre();
  // Height of the polyline at x, 0 outside it. On a vertical step side 1
  // takes the step's last point, any other side its first.
  float GetYAt(float x, int side) const;
  // The interslice force function at x for the data's setting.
  float Get_fx(float x) const;
  // Highest minus lowest ground height held; -200000 with none held.
  float GetSurfaceHeightRange() const;
  // The engine that cuts this surface's slices for its own solution; none for
  // a surface that holds its solution's slices itself.
  virtual CTiaoFenFaBase* SlicingEngine() const { return nullptr; }

  // The solution's own steps, on the slices, settings and running interslice
  // forces the solution under way holds (m_Solve). Each returns 1 or 0 as it
  // succeeds; the factor's failure reason stays in m_nErrorCode.
  // Calculate solves the surface as its data asks (its polyline method), cut
  // on its own engine, telling failures as the message switch says; the whole
  // outcome stays in m_Solve.r, and the factor, lambda, histories, failure and
  // the slices' forces on the surface.
  int Calculate(float* K, float* lamda) const;
  int Solve(float* K, float* lamda) const;
  int SolveForceK(float lamda, float F0, float* F) const;
  int SolveMomentK(float lamda, float F0, float* F) const;
  float ForceResidual(float lamda, float F) const;
  float MomentResidual(float lamda, float F) const;
  float GetSliceN(int i, float lamda, float F, float El) const;
  float GetMAlpha(float alpha, float fai, float F, float t) const;
  float EstimateForceK() const;
  float EstimateMomentK() const;
  int StoreSliceForces(float lamda, float K) const;
  struct SolveState {
    std::vector<Slice> s;
    SolveSettings st;
    int halfSine = 0;
    float mx = 0.0f, my = 0.0f;
    int method = 0;    // the balance the residuals run: 0 both, 1 force alone, 2 moment alone, 3 generalised Janbu
    int janbuPass = 3; // generalised Janbu's pass: 1 simplified (no interslice shear), 3 with its shear
    LEResult r;
    // Generalised Janbu's interslice forces at the last pass, and the pore water's push on each face.
    std::vector<float> El, Er, Xl, Xr, Pw;
    // The still water's push on each face where that water stands over the
    // ground there, or level in the soil at the outside level (0 on every
    // other face): it carries no interslice shear.
    std::vector<float> Ps;
    // Each slice's base normal and mobilised shear force as the last residual left them.
    std::vector<float> N, T;
  };
  mutable SolveState m_Solve;
  // The moment centre of every moment equation and of the surface's label.
  void MomentCentre(float* cx, float* cy) const;
  // The surface's slices as the engine cuts this surface: its own breaks,
  // width, strength, loads and reinforcement. A surface the engine has sliced
  // since its polyline last changed keeps those slices.
  std::vector<Slice> Slices(CTiaoFenFaBase& engine) const {
    const EngineSlices& c = m_EngineSlices;
    if (c.From(engine) && c.xs == xs && c.ys == ys) return c.slices;
    return engine.BuildSlices(*this);
  }
  // The item's given surface: its start point and the running sums of its
  // segments, on the item's ground; on no engine yet, so without slices.
  static CHuaMian_ZheXian Given(const CSlipcalData& d);
  // First step of the local moves: a tenth of the shortest segment (0.1 when tiny).
  float GetSearchStep() const;
  // A slice break at x, kept ascending: 1 when it went in; 0 outside the
  // surface's x range or within a millimetre of a break already there.
  int AddBreakX(float x, std::vector<float>& breaks) const;
  // Chords of a circle between its ground crossings (n segments).
  static int FromArc(const CSlipcalData& d, float xc, float yc, float r, int n, CHuaMian* out);
};

// The polyline surface on complex-layer data: its breaks take the soil and
// water changes inside the mass, its slices are the engine's (the kind's soil,
// loads and reinforcement services) on the record's form.
struct CHuaMian_ZheXian : CHuaMian {
  // A surface not yet on any data (a record to copy one into): it answers as the base does.
  CHuaMian_ZheXian() = default;
  // The data's given surface, slices built, on the data alone (a sketch's, or
  // any surface looked at outside a run): cut on an engine of the item's kind
  // the surface makes for itself. A run binds it to its own engine (Bind) and
  // sets each new polyline with SetPoints.
  explicit CHuaMian_ZheXian(CSlipcalData& d);

  int GetBreaks(std::vector<float>& breaks) const override;
  int AddSoilBreaks(const std::vector<CFPoint>& outline, std::vector<float>& breaks) const override;
  int GetStrengthAt(float x, float y, float* c, float* fai) const override;
  int GetSliceLoads(float x1, float y1, float x2, float y2, CWDTuTiaoLi* loads) const override;
  int GetReinforcementForce(int record, int slice, float x, float y, float farX, float farY, float* along,
                            float* normal) const override;
  int BuildSlices(std::vector<CHuaMianDuan>& slices) const override;
  int DrawAnchors(CBase_SGT* canvas, float dx, float dy) const override;
  CTiaoFenFaBase* SlicingEngine() const override { return Asked(); }

  // The engine the surface is on: none before it is on one, and none once that
  // engine is gone (the surface, or a copy of it, kept past its run).
  CTiaoFenFaBase* Engine() const { return m_Alive.expired() ? nullptr : m_pEngine; }
  // The surface on an engine and the data that engine calculates (a run's, or
  // another for an outcome looked at again after its run): the ground, the
  // given circle, the slice width and the reinforcement as that data holds them
  // now. The polyline and the slices of its last solution stay as they are.
  void Bind(CTiaoFenFaBase& engine);

 private:
  void TakeData(CSlipcalData& d);
  // The engine the slots work with: the surface's own while it lives; once it
  // is gone, one of the item's kind made on the surface's data, so that a
  // surface kept past its run still answers from that data. None without data.
  CTiaoFenFaBase* Asked() const;
  CTiaoFenFaBase* m_pEngine = nullptr;  // not owned; read only through Engine()
  std::weak_ptr<const char> m_Alive;
  mutable std::shared_ptr<CTiaoFenFaBase> m_pStandIn;  // shared by the copies
};

// ---- input checks ------------------------------------------------------------------
// Refuses search steps <= 0, empty ranges and a factor divisor <= 0; "" when fit.
std::string CheckCalcInput(const CSlipcalData& d);
// The options the pages set from the code and the period and hold there,
// taken as the pages hold them where the item holds another (a file written
// elsewhere or by hand): what the window shows. The count taken; each
// option's value before it was first taken goes into `before` when given.
using HeldOptionValues = std::vector<std::pair<int CSlipcalData::*, int>>;
int TakeTheOptionsThePagesHold(CSlipcalData& d, HeldOptionValues* before = nullptr);
// What the item's structure can have (layers, slices, a given circle against
// the ground), checked before a run and when the item opens.
CInputLimits SlipcalLimits(const CSlipcalData& d);

// ---- searches -------------------------------------------------------------------------
// Whether to refine around the best circle found with the centre step: asked
// by the calculation after the grid.
using RefineQuestion = std::function<bool(float step, const YuanHuJiLu& best)>;
// The calculation's question: "refine around this circle?" in a Yes/No box.
bool AskReduceStep(float step, const YuanHuJiLu& best);
// What the drivers ask after the grid of targets 0 and 1: empty (the default)
// refines without asking; a program that lets the user decide sets AskReduceStep.
// An anchor design asks it once, after its first search falls short with no
// design failed, and refines only when answered yes.
extern RefineQuestion g_AskReduceStep;

struct PlaneResult {
  SearchStatus status = SearchStatus::NoValidSurface;
  float F = kNoSliding, height = 0, angle = 0;  // angle in degrees
  std::string message;
  // A search's factor curve: over the angles through a given point, else the
  // least factor of each height.
  std::vector<float> curveX, curveK;
  // The least and largest factor of a height search that marks a sliding plane.
  float kMin = 0, kMax = 0;
};
// The plane from the face at height h rising at theta (degrees) into the slope, to
// the farthest ground segment it meets (two points); 1 when it meets one, else
// 0 with the plane ended at the far end of the ground.
int PlaneLine(CSlipcalData& d, float h, float theta, CHuaMian* out);
// The strips of the wedge above a plane: one between each two breaks of the
// ground, the layers and the water lines, where the ground lies above the plane.
std::vector<CHuaMianDuan> PlaneStrips(CTiaoFenFaBase& engine, const CHuaMian& line);
bool RunsResidual(const CSlipcalData& d);
// From which factor a result of the item's slip-surface shape is no result. A
// plane's factor is always one: 10001 says that no plane slides, at the toe
// level when a search found none, and the book, drawing and query show it so.
inline float NoResultFor(const CSlipcalData& d) {
  if (d.m_nHuaMian != 1) return kNoResult;
  return RunsResidual(d) ? kNoPlaneResult : 2.0f * kNoSliding;
}
// How many angles a plane search tries from amin by astep towards amax.
int PlaneAngleCount(float amin, float amax, float astep);

// One calculated polyline: its label point (the moment centre), its points,
// factor and lambda. Its readers make the surface from the points on the item
// as it stands, cut and solved anew.
struct HuaMianJiLu {
  float labelX = 0, labelY = 0;
  std::vector<CFPoint> points;
  float K = kNoSliding, lambda = 0;
  void SetPoints(const std::vector<float>& xs, const std::vector<float>& ys) {
    points.clear();
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) points.emplace_back(xs[i], ys[i], 0.0f);
  }
  std::vector<float> Xs() const {
    std::vector<float> v;
    for (const CFPoint& q : points) v.push_back(q.x);
    return v;
  }
  std::vector<float> Ys() const {
    std::vector<float> v;
    for (const CFPoint& q : points) v.push_back(q.y);
    return v;
  }
};
// How a search window showed its surfaces when the engineer ended it: the
// marked ones (current, best, selected), the factor range of the colours and
// the two display boxes. The result drawing shows the surfaces as he last saw them.
struct SearchShown {
  int set = 0;  // 0: no window showed them
  int current = 0, best = 0, selected = -1;
  float maxK = 0.00001f, minK = 100000.0f;
  int showAll = 1, showAllK = 1;
};
struct PolylineSearchResult {
  SearchStatus status = SearchStatus::NoValidSurface;
  CHuaMian_ZheXian best;
  float F = kNoSliding, lambda = 0;
  float randomF = kNoSliding;  // the best random surface's factor, before the local moves
  long trials = 0;             // random surfaces grown
  int found = 0;               // random surfaces with a valid factor
  int localSteps = 0;
  std::string message;
  // The surfaces a search window showed, for the result drawing (empty otherwise).
  std::vector<HuaMianJiLu> surfaces;
  SearchShown shown;
};
// What every search object shows the search window: the marks on its list of
// surfaces, the range of their factors, its counters and its report.
class CHuaMianSouSuo {
 public:
  virtual ~CHuaMianSouSuo() = default;
  virtual int Draw(CBase_SGT* c, float dx, float dy, float scale) = 0;
  virtual int Step(float* K) = 0;
  // Marks, factor range, display flags and counters as a new search has them;
  // the found surfaces are the window's to delete.
  virtual void Reset();
  virtual int SetData(CSlipcalData& d);

  // The item searched (not owned): every surface tried is made on it.
  CSlipcalData* m_pData = nullptr;
  int m_nCurrent = 0, m_nBest = 0, m_nSelected = -1;
  float m_fMaxK = 0.00001f, m_fMinK = 100000.0f;
  int m_bShowAll = 0, m_bShowAllK = 0;  // the drawing: every surface, every factor
  // The report writer every trial tells its story to, when one is set (not
  // owned): styled lines behind the 0x01 mark, their style's digits first, "~" ending them.
  CRTF* m_pLog = nullptr;
  int m_nTrials = 0, m_nSuccess = 0;
};
// One drawn or given polyline: it makes no trials and draws nothing of its own.
class CHuaMianSouSuo_GeiDing : public CHuaMianSouSuo {
 public:
  std::vector<CFPoint> m_Points;
  // 1 when asked with a pen and there is a surface (two points or more), else 0.
  int Draw(CBase_SGT* c, float dx, float dy, float scale) override;
  int Step(float* K) override;
};
// The random exit-point search and the local moves of polylines on one item.
class CHuaMianSouSuo_SuiJi : public CHuaMianSouSuo {
 public:
  // Any uniform source of 0..32767 serves the trials; a seed makes a search repeatable.
  explicit CHuaMianSouSuo_SuiJi(unsigned seed = 1);
  // Binds the data: InitFromData.
  int SetData(CSlipcalData& d) override;
  // Angle, length and exit/entry ranges from the item's search record (its
  // defaults from the slope's height when a range is not set).
  int InitFromData(CSlipcalData& d);
  // One random surface: 1 when it reached the entry range and solved with
  // 0.00001 <= K <= 10 (appended to m_List, *K its factor), else 0.
  int Step(float* K) override;
  // One pass of moves over C's vertices by m_fStep (R: the surface before C, whose
  // moves are repeated): accepted moves (C appended to m_List), 0 when C no longer
  // solves, -1 when it solves below 0.00001.
  int LocalSearch(const HuaMianJiLu& R, HuaMianJiLu& C, float* K);
  float RandomBetween(float a, float b);
  float GetSurfaceAngle(float x, int strict) const;  // radians, 0 off the profile
  int CrossSurface(float x1, float y1, float x2, float y2, float* x, float* y) const;
  // Puts vertex O back to (oldX, oldY) and clears *valid when the move broke the
  // surface's rules: the first segment no steeper than the slope at the exit,
  // inclinations rising from the exit to the entry. The exit, entry and angle
  // ranges only bound where the random surfaces start and end.
  void CheckVertex(int O, CHuaMian& p, float oldX, float oldY, int* valid) const;

  float m_fPoXianMinJiao = 5.0f, m_fShuiPingMaxJiao = 45.0f;  // degrees
  float m_fDuanChangMin = 1.0f, m_fDuanChangMax = 1.0f;
  float m_fChuKouX0 = -5.0f, m_fChuKouX1 = 5.0f, m_fRuKouX0 = 0.0f, m_fRuKouX1 = 20.0f;
  float m_fStep = 1.0f;
  std::vector<HuaMianJiLu> m_List;
  // The surfaces of the list at the scale (drawing units per metre) plus the
  // offset, coloured by their factor's band between m_fMinK and m_fMaxK: all of
  // them when m_bShowAll, else only the current, the best and the selected,
  // which stand out; factors "%.3f" at the label points, all or the marked ones'.
  // The largest factor is kept at 30 at most from then on. 0 without a pen or
  // without surfaces, else 1.
  int Draw(CBase_SGT* c, float dx, float dy, float scale) override;

 private:
  void Log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  std::mt19937 m_Random;
};
// Overrides of the item's search record (tests, benchmarks): 0 / -1 take the item's.
struct PolylineSearchLimits {
  int surfaces = 0;     // valid random surfaces to find
  int localSteps = -1;  // passes of local moves (0: none)
};
// The random search until the item's number of valid surfaces is found (at most
// a thousand trials each), then, when the item asks for it, the local moves of
// the best one: passes while the step stays at 0.001 or more, up to the item's
// iteration count.
PolylineSearchResult SearchPolyline(CSlipcalData& d, unsigned seed, const std::atomic<bool>* stop,
                                    const ProgressHook& progress, const PolylineSearchLimits& limits = {});
// The local moves alone, from a given surface (the surface itself first): passes
// up to localSteps (-1: the item's iteration count), refused below 1 pass.
// Not solvable: no valid surface.
PolylineSearchResult LocalSearchPolyline(CSlipcalData& d, const CHuaMian& start,
                                         const std::atomic<bool>* stop, const ProgressHook& progress,
                                         int localSteps = -1);

// Runs a search on a worker thread; Stop() raises the flag the search checks between surfaces.
class CSearchWorker {
 public:
  ~CSearchWorker() { Wait(); }
  void Start(std::function<void(const std::atomic<bool>*)> job) {
    Wait();
    m_stop = false;
    m_thread = std::thread([this, job] { job(&m_stop); });
  }
  void Stop() { m_stop = true; }
  void Wait() {
    if (m_thread.joinable()) m_thread.join();
  }
  const std::atomic<bool>* Flag() const { return &m_stop; }

 private:
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

// ---- residual thrust -----------------------------------------------------------------
// Refusals that name the fields the engineer is to change.
inline constexpr const char* kResidualFactorText = "剩余下滑力计算安全系数必须大于0";
// A circle target none of the six choices names (a damaged or foreign file).
inline constexpr const char* kCircleTargetText = "圆弧稳定计算目标应在0~5之间";
inline constexpr const char* kMovableSearchTooLargeText =
    "可动边搜索的组合数过多（超过100000），请加大\"自动搜索时采用步长(m)\"或减少\"自动搜索可动边上点数(<=3)\" !";
class CXiaHuaLiBase;
// One residual-force evaluation of a data object of one of the three kinds:
// the straight blocks on the straight-line engine of its kind, the circular
// ones on its slice engine, both made for this evaluation alone so that no
// earlier surface's state reaches it. With a report file every block and strip
// writes its lines there; with a canvas (1000 drawing units per metre) each
// straight strip and each piece of an arc draws its left side up to the ground.
class CShengYuXiaHuaLi {
 public:
  explicit CShengYuXiaHuaLi(CSlipcalData* data);
  ~CShengYuXiaHuaLi();
  CShengYuXiaHuaLi(const CShengYuXiaHuaLi&) = delete;
  CShengYuXiaHuaLi& operator=(const CShengYuXiaHuaLi&) = delete;
  // The residual sliding force (kN/m) the first segment's block is left with
  // at the data's factor m_fShengYuK under its model m_nAnQuanFangFa (0: K
  // enlarges the driving terms, 1: the strength is divided by K), the top
  // block first; *angle its direction (radians). 0 and 0 without data, an
  // engine or a segment.
  float Cal(float* angle);

  CBase_SGT* m_pSGT = nullptr;
  FILE* m_fpOut = nullptr;
  CSlipcalData* m_pData = nullptr;
  CXiaHuaLiBase* m_pXiaHuaLi = nullptr;
  CTiaoFenFaBase* m_pTiaoFenFa = nullptr;
};
// The residual sliding force of the data, evaluated once with the canvas and
// the report file (either may be null).
float Get_ShengYuXiaHuaLi_DengHou(CSlipcalData_DengHou* d, CBase_SGT* canvas = nullptr, FILE* fp = nullptr);
float Get_ShengYuXiaHuaLi_QingXie(CSlipcalData_QingXie* d, CBase_SGT* canvas = nullptr, FILE* fp = nullptr);
float Get_ShengYuXiaHuaLi_FuZa(CSlipcalData_FuZa* d, CBase_SGT* canvas = nullptr, FILE* fp = nullptr);
// The movable segment m_nKeDongBian of the given surface broken into pieces whose
// inner points move up by the step: d receives the surface of the largest
// residual thrust. 1 done (or nothing to move), 0 when the segment cannot be
// moved, after the refusal was told at level 201.
int SearchKeDongBian_DengHou(CSlipcalData_DengHou* d);
int SearchKeDongBian_QingXie(CSlipcalData_QingXie* d);
int SearchKeDongBian_FuZa(CSlipcalData_FuZa* d);
// c (m_bGaiBianC 1) or phi of segment m_nKeDongBian such that the residual
// thrust vanishes at the data's factor, by bisection up to m_fCMax / m_fFaiMax:
// d receives it. 1 done, 0 when no value in the range can, after the refusal
// was told at level 201.
int FanSuanCFai_DengHou(CSlipcalData_DengHou* d);
int FanSuanCFai_QingXie(CSlipcalData_QingXie* d);
int FanSuanCFai_FuZa(CSlipcalData_FuZa* d);

// ---- anchor design ------------------------------------------------------------------
// The anchor designer: lengthens the anchors crossing a circle or a plane, the
// shortest first by the data's step, until the surface reaches the target
// factor m_fKo or every crossing anchor has the greatest length. Over a search
// it keeps, per anchor, the longest lengths any surface needed, and the
// surfaces it failed on.
//
// A surface a search's design failed on: code 1 no anchor crosses it, 2 the
// greatest length falls short; K the factor it was designed from.
struct FailedCircle {
  int code;
  float x, y, r, K;
};
// The plane from its break point on the face (x1, y1) to its second point.
struct FailedPlane {
  int code;
  float x1, y1, x2, y2, K;
};
class CMaoGanSheJi {
 public:
  virtual ~CMaoGanSheJi() = default;
  // Prepares a design on the engine's circles under the data's circle target:
  // every anchor of the data at length 0, the results starting from the
  // records. The engine's BeginAnchorDesign attaches the designer.
  void Begin(CSlipcalData* d, CTiaoFenFaBase* e);
  // The same for a plane calculation: the designer weighs each trial length
  // through that engine's own factor of the plane and moves the engine's
  // anchor ends as it lengthens them (the engine's ends at the heads are the
  // caller's to set).
  void BeginPlane(CSlipcalData* d, class CXiaHuaLiBase* e);
  // Gives the data the designed lengths and tensile forces (the forces
  // rounded up to 0.5 kN): a search after a design stands each surface on
  // the lengths designed so far.
  void TakeBack();
  // 1 when the calculation target is anchor design and K falls short of the data's target.
  int NeedsDesign(int target, float K) const { return m_pData && target == 2 && K < m_pData->m_fKo; }
  void SetCircle(float x, float y, float r) { m_fX = x, m_fY = y, m_fR = r; }
  // The plane as the straight-line engine holds it: from the face point to its end.
  void SetPlanePoints(float x1, float y1, float x2, float y2);
  // 0 the target was reached, 1 no anchor crosses, 2 the greatest length falls short.
  int Design(float K);
  int FindCrossings();
  // The failed surfaces of a search with the least factor of each code, in
  // the book's words; nothing for a single given surface. 1.
  int WriteFailedSurfaces(FILE* fp) const;

 private:
  void SetAnchorLength(int i);
  // The anchor to lengthen next (idx) and its new length.
  float NextLength(int* idx);
  float LengthenShortest(int* idx);
  static float AddStep(float L, float maxL, float step) { return std::min(L + step, maxL); }
  void RestoreAnchors();
  // The designed lengths into the results: a single surface's as they are
  // (SetResult), a search's the longest so far (MergeResult).
  void StoreResult();
  void SetResult(int i);
  void MergeResult(int i);
  // Tell why the design failed and keep a search's surface: 1, and 2.
  int ReportNoCrossing(float K);
  int ReportMaxLength(float Lmin, float K, float K0);
  void RecordFailure(int code, float K);
  float Evaluate();
  // What the data's targets make of the surface being designed: a plane when
  // its surfaces are planes, else a circle; a single given one, else one of a
  // search.
  bool OnPlane() const { return m_pData && m_pData->m_nHuaMian == 1; }
  bool OnGivenSurface() const {
    if (OnPlane()) return m_pData->m_nZhiXianMuBiao == 2;
    return m_pData && (m_pData->m_nYuanHuMuBiao == 2 || m_pData->m_nYuanHuMuBiao == 5);
  }
  CSlipcalData* m_pData = nullptr;
  CTiaoFenFaBase* m_pEngine = nullptr;
  class CXiaHuaLiBase* m_pPlaneEngine = nullptr;

 public:
  // One place per record the data can hold; the first Count() are the
  // anchors in use.
  static constexpr int kRecords = CSlipcalData::kTableSize;
  CWDMaoGan m_Result[kRecords];
  // The anchors in use: the data's count, at most what its input allows.
  int Count() const { return m_pData ? std::clamp(m_pData->m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai) : 0; }

 private:
  float m_fCrossX[kRecords] = {}, m_fCrossY[kRecords] = {};  // each crossing anchor's point on the surface
  int m_Crossing[kRecords] = {};
  int m_nCrossing = 0;
  float m_L[kRecords] = {}, m_B[kRecords] = {};
  int m_nYuanHuMuBiao = 0;  // the circle target the design was begun under
  float m_fX = 0, m_fY = 0, m_fR = 0;
  float m_fPlaneX1 = 0, m_fPlaneY1 = 0, m_fPlaneX2 = 0, m_fPlaneY2 = 0;  // the plane's two points

 public:
  std::vector<FailedPlane> m_FailedPlanes;
  std::vector<FailedCircle> m_FailedCircles;
  // Set once a found surface is designed again, never cleared; no design
  // starts from other lengths for it.
  int m_bStartFromData = 0;
};
// What a given surface's design that failed tells the engineer, by the
// design's result (1 no anchor crosses, 2 the greatest length falls short).
const char* MaoGanSheJiFailureText(int code);
// The process's one designer, which every anchor design, on a circle or a
// plane, uses in turn; each design begins by clearing what the one before left in it.
extern CMaoGanSheJi G_MaoGanSheJi;

// ---- drivers --------------------------------------------------------------------------
// What a calculation gave: the result code (1 done, 0 failed, 101 stopped and
// said), the surface and its factor by each method.
struct CalcOutcome {
  int code = 0;
  SearchStatus status = SearchStatus::NoValidSurface;
  YuanHuJiLu circle;             // circular surfaces
  float planeHeight = 0, planeAngle = 0;
  CHuaMian_ZheXian polyline;     // polyline surfaces, on the item's data
  float F = kNoSliding;          // factor by the chosen method
  float thrust = 0;              // residual sliding force
  // A given centre's factor-radius curve (circle target 3), largest radius first;
  // a plane search's curve over its heights or angles.
  std::vector<float> curveR, curveK;
  // A circle search's factor labels.
  std::vector<SearchLabel> labels;
  // The leading labels among which the local minima are ringed.
  size_t labelsMarked = 0;
  // Anchor design: the factor before it and whether the designer gave up.
  float kBefore = kNoSliding;
  int anchorFailed = 0;
  int localSearch = 0;           // a given polyline moved to its most dangerous neighbour
  std::vector<HuaMianJiLu> searched;  // the polylines a search window showed, drawn under the result
  SearchShown searchShown;            // and how it showed them
  int converged = 1;             // the chosen method's iteration met its accuracy
  int passes = 0;
  std::string message;
  // Said when a search's most dangerous surface lies on the edge of the ranges
  // it was given, so that a more dangerous one may lie beyond them; else empty.
  std::string edgeNote;
};
// The note of a search whose result lies on the edge of its given ranges: the
// centre box (circle target 1), the radius range (3), the exit and entry ranges
// (4) or the angle range of a plane search; empty when it lies inside.
std::string SearchEdgeNote(const CSlipcalData& d, const CalcOutcome& o);
// The program's windows of a calculation shown graphically (the data's
// m_nProcessDisplay 1); without them the run goes unattended.
// The slice rows of a circle at its factor from a fresh engine of the item,
// its slices' forces at F, the slice query of that engine and the sums; 101
// when the engineer goes back. The query is shown under the calculation type
// `shownMuBiao` when one is given (a design weighed as a plain calculation is
// still looked at as the design it is).
int CircleBookSums(FILE* fp, CSlipcalData& d, float F, const YuanHuJiLu& circle, const CHuaMian_ZheXian& polyline,
                   int shownMuBiao = -1);
// The circle progress display, opened for the engine before a circle search
// (shown 0: a given circle, kept out of sight) and closed when it ends.
using CircleProgressOpener = std::function<std::unique_ptr<CSearchDisplay>(CTiaoFenFaBase& engine, int shown)>;
extern CircleProgressOpener g_OpenCircleProgress;
// The search a circle target runs, for tests that must choose the circles an
// anchor design meets; none runs the target's own search.
using CircleTargetSearch =
    std::function<CircleSearchResult(CTiaoFenFaBase& engine, const std::atomic<bool>* stop, const ProgressHook& progress)>;
extern CircleTargetSearch g_CircleTargetSearch;
// The polyline search window: handed the calculation's own surface object
// (on the item, bound to the run's engine), it searches through it (local
// moves from start when one is given, else random surfaces first, then the
// moves the item asks for) and gives the result; 0 when the user went back to
// the input.
using PolylineSearchWindow =
    std::function<int(CHuaMian_ZheXian& surface, const HuaMianJiLu* start, PolylineSearchResult* result)>;
extern PolylineSearchWindow g_PolylineSearchWindow;
// Whether the item's calculation searches circles over centres or ground
// points: the runs whose complex layers may reuse a near soil column.
bool SearchesCircles(const CSlipcalData& d);
// The run computes the residual sliding force: its target, and for the layered
// kinds, which offer no anchor design, any target but the safety factor.
bool RunsResidual(const CSlipcalData& d);
// The slice query the engineer looks at before a surface's results replace the
// previous ones: the circle found or the polyline calculated, at its factor.
// 0 when the engineer went back, and the run is abandoned. Not installed: no
// query, the run goes on. A circle's book hands the engine that wrote its
// rows, its slices' forces at F (not owned, alive while the query is open);
// a polyline comes without one.
using SliceQueryWindow = std::function<int(CSlipcalData& d, float F, const YuanHuJiLu& circle,
                                           const CHuaMian_ZheXian& polyline, CTiaoFenFaBase* engine)>;
extern SliceQueryWindow g_SliceQueryWindow;
// The engineer looks at the pore-pressure field a run will read and says
// whether it is the right one: 1 confirmed. Not installed: taken as confirmed.
using PoreFieldConfirmation = std::function<int(CSlipcalData& d, CChang& field)>;
extern PoreFieldConfirmation g_ConfirmPoreField;
// How near a soil column built before may be to be used again in a
// complex-layer circle search, asked with the item's value: 1 with the value
// entered, 0 when the engineer cancelled. Not installed: the item's value.
using ColumnToleranceQuestion = std::function<int(float* tolerance)>;
extern ColumnToleranceQuestion g_AskColumnTolerance;
// Loads the field into G_KongXiShuiYaLiChang when the item's pore pressures
// come from one, and has it confirmed: 1 when none is needed or it was, else 0.
int PrepareKongXiShuiYaLiChang(CSlipcalData* d);
// Called between surfaces of the window's runs, so that the window answers
// while a search runs; empty: nothing to call.
extern ProgressHook g_CalcProgress;
// What an anchor design changes in the item: every anchor's record and the
// force it carried, and the factors before and after the design. A run that
// ends without a result (refused, given up or stopped) gives them back as
// the last good run left them: the design starts every anchor from nothing.
class KeptDesign {
 public:
  explicit KeptDesign(CSlipcalData& d)
      : m_d(d),
        m_count(std::clamp(d.m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai)),
        m_anchors(d.m_JinDai, d.m_JinDai + m_count),
        m_forces(d.m_fJinDaiZuiDaLi, d.m_fJinDaiZuiDaLi + m_count),
        m_before(d.m_fSheJiQianK),
        m_after(d.m_fSheJiHouK) {}
  void GiveBack() const {
    std::copy(m_anchors.begin(), m_anchors.end(), m_d.m_JinDai);
    std::copy(m_forces.begin(), m_forces.end(), m_d.m_fJinDaiZuiDaLi);
    m_d.m_fSheJiQianK = m_before, m_d.m_fSheJiHouK = m_after;
    m_d.CalcJinDaiDuanDian();
  }

 private:
  CSlipcalData& m_d;
  int m_count;
  std::vector<CWDMaoGan> m_anchors;
  std::vector<float> m_forces;
  float m_before, m_after;
};

// How a run is followed beside the window: what stops it, what it calls
// between surfaces, a bound on the iterated methods (0: their usual 500) and
// the record of what the routine found. The window's runs are stopped by
// G_bStopSearch, call g_CalcProgress and keep no record.
struct RunFollow {
  const std::atomic<bool>* stop = nullptr;
  ProgressHook progress;
  int maxPasses = 0;
  CalcOutcome* out = nullptr;
};
// The window's follow, which the routines and drivers take when given none.
RunFollow WindowFollow();
// The residual-force targets of an item (m_nShengYuMuBiao): 0 the force at
// the item's factor, 1 the movable segment's most unfavourable position, 2 the
// strength of one segment that leaves no force, 3 the factor at which the
// force vanishes. With a canvas the item's sketch and the blocks' strips are
// drawn into it; with a report file the result and its blocks are written
// there. 1 done, 0 failed.
int JiSuan_XiaHuaLi_DengHou(CSlipcalData_DengHou* d, CBase_SGT* canvas, FILE* fp,
                            const RunFollow& follow = WindowFollow());
int JiSuan_XiaHuaLi_QingXie(CSlipcalData_QingXie* d, CBase_SGT* canvas, FILE* fp,
                            const RunFollow& follow = WindowFollow());
int JiSuan_XiaHuaLi_FuZa(CSlipcalData_FuZa* d, CBase_SGT* canvas, FILE* fp,
                         const RunFollow& follow = WindowFollow());
// The circle calculation of each kind: the circle target's search or given
// circle, drawn into the canvas (may be null) while it runs, and the circle's
// block of the book (may be null) with its slices, shown to the engineer
// before the sums. 1 done, 101 abandoned (the engineer went back, a stopped
// search, an anchor design with nothing to lengthen), 0 failed.
int JiSuan_YuanHu_DengHou(CSlipcalData_DengHou* d, CBase_SGT* canvas, FILE* fp,
                          const RunFollow& follow = WindowFollow());
int JiSuan_YuanHu_QingXie(CSlipcalData_QingXie* d, CBase_SGT* canvas, FILE* fp,
                          const RunFollow& follow = WindowFollow());
int JiSuan_YuanHu_FuZa(CSlipcalData_FuZa* d, CBase_SGT* canvas, FILE* fp,
                       const RunFollow& follow = WindowFollow());
// The straight-line calculation of each kind: the plane of the straight-line
// target, drawn with its strips and factor curve, and its block of the book.
// 1 done, 101 stopped or the design gave up, 0 failed.
int JiSuan_ZhiXian_DengHou(CSlipcalData_DengHou* d, CBase_SGT* canvas, FILE* fp,
                           const RunFollow& follow = WindowFollow());
int JiSuan_ZhiXian_QingXie(CSlipcalData_QingXie* d, CBase_SGT* canvas, FILE* fp,
                           const RunFollow& follow = WindowFollow());
int JiSuan_ZhiXian_FuZa(CSlipcalData_FuZa* d, CBase_SGT* canvas, FILE* fp,
                        const RunFollow& follow = WindowFollow());
// The polyline calculation of complex layers: the given surface (its slices
// shown first) or a search, drawn and written as its block of the book.
// 1 done, 101 abandoned, 101 + the solution's error code, 0 failed.
int JiSuan_ZheXian_FuZa(CSlipcalData_FuZa* d, CBase_SGT* canvas, FILE* fp,
                        const RunFollow& follow = WindowFollow());
// The calculate command's run of each kind: the canvas (may be null) receives
// the result drawing, the book (may be null) the calculation's lines. 1 done;
// the window writes the drawing only then. The water line is put back on
// every path.
int JiSuan_DengHou(CSlipcalData_DengHou* d, CBase_SGT* canvas, FILE* fp,
                   const RunFollow& follow = WindowFollow());
int JiSuan_QingXie(CSlipcalData_QingXie* d, CBase_SGT* canvas, FILE* fp,
                   const RunFollow& follow = WindowFollow());
int JiSuan_FuZa(CSlipcalData_FuZa* d, CBase_SGT* canvas, FILE* fp,
                const RunFollow& follow = WindowFollow());

}  // namespace slipcal
