// Slice-method stability of one circular slip surface behind a soil-nail wall:
// Swedish, simplified Bishop and Janbu, with the reinforcement crossing the circle,
// and the searches for the most dangerous circle.
// Coordinates are those of the wall the engine is built on: a work condition is reckoned
// on its own copy, whose toe is its origin.
#pragma once

#include <cstdio>
#include <vector>

#include "nalc/wall.h"

class CBase_SGT;

namespace nalc {

class CTiaoFenFa {
 public:
  CTiaoFenFa(const CTDQData& w, int k);
  virtual ~CTiaoFenFa() = default;

  // Safety factor of the circle by the method (0 Swedish, 1 Bishop, 2 Janbu);
  // 10001 when nothing drives the slide.
  float Cal_AQXS(float x0, float y0, float R);
  int Out_TuTiaoBiaoTou(FILE* fp) const;
  // Smallest factor over the radii from Rmax down to Rmin at one centre.
  float Cal_K_Circle(float x0, float y0, float Rmin, float Rmax, float& R, int& atLargest);
  // Grid of centres over the rectangle, radius scan at each; 10001 when none gives a circle.
  float SearchCircles(float xmin, float ymin, float xmax, float ymax, float& x0, float& y0, float& R);
  // Circles through the toe of the stage with centres on the grid of the rectangle
  // given relative to the toe; the automatic search of the most dangerous circle.
  float SearchToe(float dxmin, float dymin, float dxmax, float dymax, float& x0, float& y0, float& R);
  // The automatic search through each point of the list (given relative to the toe):
  // a point walks along the ground away from the through point, and the centres of
  // each chord are sought along its perpendicular bisector, the window narrowed
  // round the least factor; 1e10 when no circle is admissible.
  float SearchMinK(float& x0, float& y0, float& R);
  // The slices' boundaries along x from left to right, both ends included; none when the
  // circle cuts no ground.
  // What the engine asks of the model it runs on; this engine alone knows no soil.
  // Cohesion force along the vertical at x from the ground down to y0 (kN/m).
  virtual float Get_ShuXiang_Li(float, float) const { return 0; }
  // Loads of the slice whose base chord joins the arc points at polar angles a and b:
  // weight, buoyancy, seismic force, seepage force and its angle, additional forces.
  virtual void Get_TuTiao_Li(float, float, float, float, float, float& W, float& U, float& Qe, float& J, float& beta, float& Px,
                             float& Py) const {
    W = U = Qe = J = beta = Px = Py = 0;
  }
  virtual float Get_C_At(float, float) const { return 10; }
  virtual float Get_Fai_At(float, float) const { return 20; }
  // Resisting force along the slip surface and normal part of bar i cut at (xa, ya), its
  // outside part ending at (xb, yb).
  virtual void Get_JinDai_Li(int, float, float, float, float, float, float, float, float& Ft, float& Fn) { Ft = Fn = 0; }
  // The circle's own breakpoints, appended unsorted.
  virtual void Add_JiaoDianX(float, float, float, std::vector<float>&) const {}
  virtual void Reset_JinDaiSum() {}
  std::vector<float> SliceEdges(float x0, float y0, float R) const;
  // Where a circle's slices may break: the stage's ground corners and the circle's own
  // crossings, ascending.
  std::vector<float> Breakpoints(float x0, float y0, float R) const;
  // The critical circle on the canvas, shifted by (dx, dy) mm: its arcs under the ground,
  // the radius to the first one and, with labels, its centre, radius and the verticals
  // down to the arc; nothing without a canvas.
  void Draw_Result(float dx, float dy, float x0, float y0, float R, int labels);
  // Colours the canvas's safety-factor labels from the smallest (10) to the upper bound
  // (200) of the last search; above it 8.
  void ColourKLabels();
  // With draw 0 the reinforcement's resistance along the slip surface (kN/m); with draw 1
  // the bars on the canvas (colour 7) and their parts outside the circle (colour 2),
  // shifted by (dx, dy) mm.
  float Cal_JinDaiLi(float x0, float y0, float R, int draw, float dx, float dy);
  std::vector<std::pair<float, float>> m_Through;

  float Ground(float x) const;  // ground height of the stage
  // The same with the side at the toe: 1 the soil's, 0 the pit's.
  float GroundAt(float x, int side) const;
  // The improved-soil block in front of the final toe stands only in the last stage.
  bool HasBlock() const;
  bool InBlock(float x, float y) const;
  // The pit-floor pipes too are placed with the last stage.
  bool FloorPipesIn() const { return m_nK == m_w.GetNumGongKuang(0); }
  float ToeX() const { return m_fToeX; }
  float ToeY() const { return m_fToeY; }
  const CTuCengData& Soil() const { return m_w.m_TuCengData; }

  int m_nMethod = 0, m_nOption = 0, m_bTotalStress = 1;
  float m_fB = 0.4f, m_fCenterStep = 1.0f, m_fRadiusStep = 0.5f;
  // Centre rectangle of the automatic search, relative to the stage's toe.
  float m_fSearchX1 = -5, m_fSearchY1 = 4, m_fSearchX2 = 5, m_fSearchY2 = 10;
  FILE* m_fp = nullptr;
  CBase_SGT* m_pSGT = nullptr;
  float m_fDrive = 0, m_fResist = 0, m_fSoilDrive = 0, m_fSoilResist = 0, m_fBars = 0;
  float m_fKMin = 0, m_fKMax = 0;
  int m_nSlices = 0;
  std::vector<float> m_ScanR, m_ScanK;

 protected:
  // Sum of the reinforcement's resistance along the slip surface (kN/m).
  virtual float BarResistance(float x0, float y0, float R);
  virtual void DrawBars(float x0, float y0, float R, float dx, float dy);
  const CTDQData& m_w;
  int m_nK;

 private:
  float SearchGridThrough(float& x0, float& y0, float& R);
  std::vector<std::pair<float, float>> Profile(float R) const;
  float WalkCircle(float xp, float cx, float cy, float R);
  struct Slice {
    float x1, x2, alpha, l, w, G, U, Qe, J, beta, Px, Py, c, tf, h1, h2;
  };
  std::vector<Slice> Slices(float x0, float y0, float R, float& vertical) const;
  // The x-range over which the lower half of the circle lies under the ground segment
  // from (xa, ya) to (xb, yb); false when there is none.
  bool ArcUnder(float xa, float ya, float xb, float yb, float x0, float y0, float R, float& xl, float& xr) const;

  float Evaluate(const std::vector<Slice>& s, float vertical, int method, float K, const std::vector<float>* shear, bool report);
  float m_fToeX, m_fToeY;
};

// The classic wall's nails and anchors across the circle: their bond beyond it,
// limited by the steel, along the slip surface with the friction of the normal part
// reduced by the wall's factor.
class CTiaoFenFa_Nailer : public CTiaoFenFa {
 public:
  // The bars are taken from the wall as it stands now: an engine reckons the lengths it
  // was built with.
  CTiaoFenFa_Nailer(const CTDQData& w, int k, bool withBars = true);

  float Get_ShuXiang_Li(float x, float y0) const override;
  void Get_TuTiao_Li(float x0, float y0, float R, float a, float b, float& W, float& U, float& Qe, float& J, float& beta, float& Px,
                     float& Py) const override;
  float Get_C_At(float x, float y) const override;
  float Get_Fai_At(float x, float y) const override;
  void Add_JiaoDianX(float x0, float y0, float R, std::vector<float>& cut) const override;
  // Bar i of the list the engine built from its wall: the installed nails, the pit's pipes,
  // the slope-top pipes, the anchors, and a composite wall's micro-piles and curtain.
  void Get_JinDai_Li(int i, float x0, float y0, float R, float xa, float ya, float xb, float yb, float& Ft, float& Fn) override;
  void Reset_JinDaiSum() override;

  // The bars' resistance of the last circle by kind: nails; pipes and anchors; the cut-off
  // curtain; the micro-piles.
  float m_fJinDaiSum[4] = {};

 protected:
  float BarResistance(float x0, float y0, float R) override;
  void DrawBars(float x0, float y0, float R, float dx, float dy) override;
  // Where the mass slides on the circle: from this polar angle round to 2π.
  float SlidingArcStart(float x0, float y0, float R) const;
  // The parts of the bar from its head H to its end E that lie outside the sliding mass,
  // each handed on as (A on the slip surface, B the end of the part): one part when the
  // bar leaves the circle once, two when it passes through it.
  struct BarPart {
    float ax, ay, bx, by;
  };
  std::vector<BarPart> OutsideParts(float hx, float hy, float ex, float ey, float x0, float y0, float R, float m0) const;
  bool m_bBars;

 private:
  // One bar of the wall from its head to its far end.
  struct Bar {
    float hx, hy, ex, ey;
    int kind;     // where it counts in m_fJinDaiSum
    int element;  // the wall's element number
  };
  // The bars' resistance, or with a canvas the bars and their outside parts drawn on it.
  float Bars(float x0, float y0, float R, CBase_SGT* canvas, float ox, float oy);
  std::vector<Bar> m_Bars;
};

// Bond of the part of a bar from (x, y) along (ux, uy) for `len`, layer by layer (kN).
float BondAlong(const CTuCengData& p, float y, float sinDown, float len, float perim, float CTuCeng::*q);
// Where a bar from its head leaves a circle; false when the head lies outside it.
bool CircleExit(float hx, float hy, float ux, float uy, float cx, float cy, float r, float& t);
// Component along the slip surface at A (circle centre c) of a bar force T in the
// direction delta, plus tanφ × its normal part × r when that presses on the surface.
float AlongSlip(float T, float ax, float ay, float cx, float cy, float delta, float tanFai, float r);

// Internal stability of the classic wall, stage by stage (n from 1).
struct NeiBuResult {
  int ok = 0;
  float K = 0, x0 = 0, y0 = 0, R = 0, target = 0;
  // The centre in the frame of the condition's own copy, where it was found (x0, y0 are
  // in the finished wall's).
  float cx = 0, cy = 0;
  bool reached = false;
  std::vector<float> lengths, forces;  // the installed nails' working lengths and pull-out beyond the circle
};
float Get_k_NeiBuSlipcalSheJi(const CTDQData& w, int n);
// What the wall kept of condition k's stability run (its design or check record, and per
// installed nail the length and pull-out force), as the drawings and the step dialogs show it.
NeiBuResult StageKept(const CTDQData& w, int k, bool design);
// The wall's lengthening (CTDQData::IncrementNailerLen) over the nails installed by a work
// condition, the first `installed`; the later nails keep their lengths.
int IncrementNailerLen(CTDQData& w, int installed);
// Through points of stage n: the layer bottoms, the slope corners and the water level
// above the pit, the toe, and below the final toe down to the cut-off depth.
void AddNeiBuSlipcalHuaHuPoint(const CTDQData& w, int n, CTiaoFenFa& e);
// The same on the copy of condition n (CreateGongKuangTDQData), relative to the copy's toe.
void AddNeiBuSlipcalHuaHuPoint(const CTDQData& w, const CTDQData& copy, int n, CTiaoFenFa& e);
// Lengthens the installed nails until the stage's least factor reaches its target
// (or its circle of the unreinforced stage, with m_bJiaJin); the lengths carry over.
// `fixedCircle`: 1 the circle of the unreinforced stage, 0 a search each pass, -1 as m_bJiaJin.
NeiBuResult NeiBuSlipcalSheJi(CTDQData& w, int n, int fixedCircle = -1);
// The factor of the stage by the wall's stability target (γ0 divides it for its codes).
// With a canvas the check also draws its picture of the condition on it (millimetres
// of the condition's own frame).
NeiBuResult NeiBuSlipcalYanSuan(const CTDQData& w, int n, CBase_SGT* canvas = nullptr, int fixedCircle = -1);
// The check's picture of work condition n on the engine's canvas: the wall's section and
// the condition's (`stageFirst` the condition's first), the circle with its centre and
// radius, the bars across it, and after a radius scan (`scan`) its curve. The circle is in
// the frame of the engine's wall: the finished wall's, or the condition's copy (`onCopy`).
void DrawNeiBuSlipcalCheck(CTiaoFenFa& e, const CTDQData& w, int n, bool stageFirst, bool scan, float x0, float y0, float R,
                           bool onCopy = false);
// The automatic search of stage n with the lengths as they stand after a design, one book
// line (stage, factor, centre, radius); nothing is kept. 1.
int NeiBuSlipcalSheJiYanSuan(const CTDQData& w, int n, FILE* fp);
// The slice table of the circle on engine e, written as it is evaluated, and its five sums.
void OutNeiBuSlipcalSlices(CTiaoFenFa& e, float x0, float y0, float R, FILE* fp);

}  // namespace nalc
