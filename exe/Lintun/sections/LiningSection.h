// The lining section base: a cross-section analysed per metre of tunnel as a
// chain of straight and curved members on Winkler ground, by transfer matrices.
//
// State vector (always this order): N axial force (kN), Q shear (kN), M moment
// (kN·m), U tangential displacement, V normal displacement (positive towards
// the rock), W rotation. While a chain is integrated and solved U, V, W are
// carried multiplied by 1000·E (E in MPa, so 1000·E in kPa); after the solution
// they are metres and radians.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/frect.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"

class CBase_SGT;
class CLiningItem;
struct CLiningLoads;

namespace lining {

constexpr float kPi = 3.1415927f;
constexpr double kHalfPi = 1.5707963705062866;  // single-precision π/2, as the joints use it
constexpr int kStateSize = 6;

enum StateIndex { kN = 0, kQ = 1, kM = 2, kU = 3, kV = 4, kW = 5 };

// Outcomes of a section calculation. Success values are not negative.
enum RunOutcome {
  // The trials ran through, whether or not the resistance zone agreed with the
  // displacements before the trial limit: the book's conclusion tells which.
  kRunAgreed = 0,
  kRunNoStream = -1,      // no report stream or fewer than one segment
  kRunMemberRefused = -1,  // a transfer service refused a member (too short to form): the service's own result
  kRunBadSegment = -2,    // a segment could not be formed (no thickness, negative rock coefficient, bad index)
  kRunSingular = -3,      // the joint system has no unique solution
  kRunBadInput = -4,      // the shape's data were refused before the calculation
  kRunNoEquilibrium = -5,  // a free body whose loads do not balance
  kRunNotProvided = -6     // a form of the shape that is held and stored but not calculated
};

using Mat6 = double[36];

// The result diagrams' scales a section starts with, by kind: N, Q, M, U, V, W
// and the rock resistance.
inline constexpr float kUsualDiagScale[7] = {0.5f, 0.5f, 0.5f, 1, 200, 1, 1};

// Member kinds of a chain; each has its own load term.
enum class MemberKind { Floor, Roof, Wall, Arch, Invert, Fillet, LowerArc, UpperArc };

// One member of a chain, cut into the item's segment count.
struct LiningMember {
  MemberKind kind = MemberKind::Wall;
  float length = 0;   // straight members, m
  float radius = 0;   // curved members, m
  float angle = 0;    // central angle of curved members, rad
  float t0 = 0, t1 = 0;  // thickness at start and end, m
  float k = 0;        // rock resistance coefficient, MN/m3
  float y0 = 0, x0 = 0;  // level of the start above the section bottom; horizontal offset
  int direction = 1;  // walls: 1 upwards on the left; arches: 1 from springing to crown
  // Bottom fillets run from the floor end (x0 + radius from the left edge, level
  // y0) up to the wall foot (x0, y0 + radius), turning a quarter circle.
  float phiEnd = 0;   // lower side arcs: angle of the normal at the member's upper end from the downward vertical
  double joint = 0;   // rotation (rad) from the previous member's end frame into this one's
  std::string heading;  // result heading, with one %d for the segment count
  // Fillets: 1 the lower corner (above), 0 the upper corner, running from the
  // wall top (x0, y0) to the roof end (x0 + radius, y0 + radius).
  int bottom = 1;
  // Thickness the member is transferred with, start and end, where it is not
  // the one its faces and result rows run over (negative: t0, t1). The metro's
  // lower fillet is stiffened by the invert's thickness alone.
  float transferT0 = -1, transferT1 = -1;
  // The central angle in degrees for a shape whose segment length is R·α·π/180/n
  // in that order (negative: the length steps by radius·angle/n).
  float angleDeg = -1;

  bool IsCurved() const { return kind != MemberKind::Floor && kind != MemberKind::Roof && kind != MemberKind::Wall; }
  double ArcLength() const { return IsCurved() ? double(radius) * angle : length; }
  // The length of one of n segments, as the chain's loads and node states step it.
  float SegmentLength(int n) const {
    if (!IsCurved()) return length / float(n);
    return angleDeg >= 0 ? radius * angleDeg * kPi / 180.0f / float(n) : radius * angle / float(n);
  }
};

// Solved states of one run.
struct LiningRunResult {
  int outcome = kRunNoStream;
  int trials = 0;
  bool consistent = false;  // the last trial's zone agreed with its displacements
  double change = 0;  // largest change of V between the last two trials (m)
  std::vector<double> states;  // 6 per node, member after member (n + 1 nodes each)
  std::vector<int> flags;      // resistance flag per node
  int members = 0, segments = 0;
  const double* Node(int member, int i) const { return &states[size_t(member * (segments + 1) + i) * 6]; }
};

// Gauss–Jordan with full pivoting on the largest absolute value: a (n×n,
// row-major) becomes its inverse, b (n×m) the solutions. 0; −1 for a system
// without a unique solution (nothing usable in a or b); −2 without memory.
int New_gaussj(double* a, int n, double* b, int m);

// C (m×n) = A (m×k) · B (k×n), row-major.
void MatMul(double* c, const double* a, const double* b, int m, int k, int n);

class CLiningSection {
 public:
  CLiningSection();

  // Data file: the common parameter line. Each shape reads and writes its own
  // lines after it, reading into a copy of itself that it takes only when
  // every line is complete and valid; −1 otherwise, the section unchanged.
  virtual int ReadParams(FILE* fp);
  // Why the last ReadParams refused values it could read (the field's own
  // refusal, so the engineer can find it in the file); "" where it took them.
  // The item's reader empties it before each section.
  std::string m_strReadRefusal;
  // Keeps the refusal of a section just read; true when there is one.
  bool RefuseRead(std::string why) {
    m_strReadRefusal = std::move(why);
    return !m_strReadRefusal.empty();
  }
  virtual int WriteParams(FILE* fp) const;
  virtual int WriteParamsReport(FILE* fp) const = 0;
  // One calculation for the item's current combination and pass; a RunOutcome.
  virtual int Calculate(FILE* report) = 0;

  // Drawings on a canvas in drawing units (0, −1 without a canvas); each
  // keeps the canvas state as it found it. The sketch: a shape draws its
  // outline and dimensions and calls the base part, which draws the loads and
  // sets m_fDrawScale.
  virtual int DrawSketch(CBase_SGT* c) const;
  // The two bar areas of a member beside its line at (x, y) (m): side 0 a
  // floor's, 1 a left wall's, 2 the crown's, 3 a right wall's; the text
  // turned by angle (degrees).
  virtual int DrawMemberValues(CBase_SGT* c, int side, float inner, float outer, double x, double y, float textHeight,
                               double angle) const;
  // The section outline of the reinforcement figure with each member's areas.
  virtual int DrawOutline(CBase_SGT* c) const = 0;
  virtual int DrawOutlineFigure(CBase_SGT* c) const;
  // The sketch's loads that depend on the shape: its grouting pressures.
  virtual int DrawShapeLoads(CBase_SGT* c) const = 0;

  // One result diagram (kind 0 axial force, 1 shear, 2 moment, 3 tangential
  // and 4 normal displacement, 5 rotation, 6 rock resistance) along every
  // member of the chain, from the states of its points (six per point, the
  // chain's members one after another with n + 1 points each): the left half
  // (half 1) or its mirror (half 0). 1 for a shape that draws none.
  virtual int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const {
    (void)c, (void)kind, (void)n, (void)states, (void)half;
    return 1;
  }
  // The deformed section from the same states, by halves as above.
  virtual int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const {
    (void)c, (void)n, (void)states, (void)half;
    return 1;
  }
  virtual int IsOpenSection() const { return 0; }
  virtual int IsSymmetric() const { return !IsOpenSection() || (IsShapeSymmetric() && IsLoadSymmetric()); }
  virtual int IsShapeSymmetric() const { return 1; }
  virtual int IsLoadSymmetric() const;
  virtual int HasCrownArch() const { return 1; }
  virtual int HasNoOtherGrouting() const { return 0; }
  // Whether shape and loads allow the calculation on a quarter.
  virtual int IsQuarterSymmetric() const { return 0; }
  virtual void GetExtent(CFRect& r) const = 0;
  virtual float GetHeight(int side) const;
  virtual float GetHalfWidth(int side) const;
  // One seismic diagram (kind 0 axial force, 1 shear, 2 moment): the band of
  // the wave's force beside the axis, the left half (half 1) or its mirror
  // (half 0); 1 for a shape that has none.
  virtual int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const {
    (void)c, (void)kind, (void)n, (void)half;
    return 1;
  }
  virtual ~CLiningSection() = default;

  // The drawing pieces every shape builds its sketch and figures from. Each
  // keeps the canvas state as it found it and draws nothing without a canvas
  // (−1). A diagram's line runs on from call to call and is written as one
  // polyline when a new line begins or the shape ends its figure with
  // EndDiagramLine.
  //
  // A size between two points (drawing units): two arrows onto the points
  // from f beyond each, "%.3f" of the value by the first arrow (flag set) or
  // the second, 0.1f off the line.
  int DrawDimension(CBase_SGT* c, float x1, float y1, float x2, float y2, double value, float f, float h,
                    int flag) const;
  // Moves (x, y) along the angle (degrees) by length − H/2 when the flag is
  // set and the length is more than the extent's height H; 1 when moved.
  int OffsetBeyondHalfHeight(float& x, float& y, float length, float angleDeg, int flag) const;
  // An arrow from (x, y) (m) over value along the angle (degrees), times s,
  // with "%.3f" of the value at its middle (moved by 2h, h with textOffset).
  // With both placement flags set a value longer than the section is high
  // starts beyond half the height, a break mark at the moved start.
  int DrawLoadArrow(CBase_SGT* c, float x, float y, float value, float angleDeg, float h, float s, int textOffset,
                    int place, int placeAllowed) const;
  // The grouting of the crown (90° ± its angle, no further than the member's
  // own angles d to the left and e to the right) and of the other parts
  // (270° − d to 270° + e) round an arc about (cx, cy) (m) whose outer face
  // has radius R, its value "%.1f" with label set.
  int DrawCrownGrouting(CBase_SGT* c, float cx, float cy, float R, float d, float e, int label) const;
  int DrawOtherGrouting(CBase_SGT* c, float cx, float cy, float R, float d, float e, int label) const;
  // The crown's grouting on a flat roof whose outer face is at roof (m),
  // half width b.
  int DrawRoofGrouting(CBase_SGT* c, float roof, float b) const;
  // A support under the foot from (x1, y1) towards (x2, y2) (drawing units):
  // kind 0 hinged, 1 fixed, 2 elastic; side 1 above the base line, 0 below;
  // size c, the ground reaching d past its ends (c when negative).
  static int DrawSupportSymbol(CBase_SGT* target, int kind, float x1, float y1, float x2, float y2, int side,
                               float c, float d);
  // The faces of a circular member about (cx, cy) of axis radius R, its
  // thickness running from t0 at a0 to t1 at a1 (radians; drawing units):
  // face 0 both, 1 the inner, 2 the outer.
  static int DrawArcMember(CBase_SGT* c, float cx, float cy, float R, float a0, float a1, float t0, float t1,
                           int steps, int face);
  // One face of the walls at ±xw from foot up to top and of the crown about
  // (0, cy), its face leaving the walls at psi from the vertical (radians),
  // its thickness running from t there to tc at the top (drawing units);
  // side −1 draws the left wall and half alone, 1 the right, 0 both (a
  // section whose two sides differ draws each with its own sizes).
  static int DrawWallAndArch(CBase_SGT* c, float xw, float foot, float top, float cy, float Rc, float psi, float t,
                             float tc, int face, int side = 0);
  // One face of the side arcs about (±sx, sy) and of the crown about (cx, cy)
  // (m, drawn times s; radians), 50 steps each: the side from its junction to
  // the foot (tS to tF), the crown from the junction to its top (tS to tC).
  static int DrawSymmetricArcs(CBase_SGT* c, float s, float sx, float sy, float Rs, float cx, float cy, float Rc,
                               float foot, float sideJunction, float crownJunction, float tF, float tS, float tC,
                               int face);
  // A result diagram along a circular member about (cx, cy) (m): node i of
  // the n + 1 states (six values each, from the kind's component on) at
  // e − i·(e − d)/n degrees. sign 0
  // turns the shear and the rotation; side 1 lays positive values outwards.
  // Modes 0 and 2 begin a new line, 0 and 4 close it on the axis; 0 and 1
  // tell both ends' values, 2 and 5 the first's.
  int DrawArcValues(CBase_SGT* c, int kind, int n, const double* states, float cx, float cy, float R, float d, float e,
                    double scale, float K, int sign, int side, int mode) const;
  // The same along a vertical member at x (−x with sign set) from y0 up over
  // L; mode 0 rises from the axis at the foot, mode 1 tells no values.
  int DrawStraightValues(CBase_SGT* c, int kind, int n, const double* states, float x, float y0, float L, double scale,
                         float K, int sign, int side, int mode) const;
  // The displaced axis of a circular member, nodes as above, the states from
  // U on: U along it (clockwise with direction 1, counter-clockwise with 0),
  // V along the radius, times scale.
  int DrawArcDeformation(CBase_SGT* c, const double* states, int n, float cx, float cy, float R, float d, float e,
                         double scale, int direction, int mode) const;
  // The displaced axis of a vertical member at ±x0 (− with side set).
  int DrawStraightDeformation(CBase_SGT* c, const double* states, int n, float x0, float y0, float L, double scale,
                              int side, int mode) const;
  // Writes the line the diagram pieces have been drawing; 0.
  int EndDiagramLine() const;
  // One point of that line; start begins a new one.
  void LinePoint(CBase_SGT* c, bool start, float x, float y) const;
  // The line being drawn and the canvas it goes to.
  mutable CBase_SGT* m_pLineCanvas = nullptr;
  mutable std::vector<float> m_aLineX, m_aLineY;

  // What the shapes add for the item: copies, the sketch's chain, their own
  // checks, the feet of an open section. A copy of this shape with all its parameters (the item pointer included).
  virtual std::unique_ptr<CLiningSection> Clone() const = 0;
  // The members of the shape's left half (or of the whole open shape), for
  // the sketch; empty for a shape that is stored but not calculated.
  virtual std::vector<LiningMember> GeometryChain() const { return {}; }
  // The shape's own validity; an empty text when the geometry can be computed.
  virtual std::string CheckShape() const { return {}; }
  // Level of a side's foot above the section bottom (side 1 left, 0 right):
  // the side's lateral pressure is measured from there.
  virtual float GetFootLevel(int) const { return 0; }
  // The support kind at the left (side 1) or right (side 0) foot of an open
  // section: 0 hinged, 1 fixed, 2 elastic; −1 for a closed section.
  virtual int SupportKind(int) const { return -1; }

  // The shared parameters and run state.
  // Set while the crack tables are written: a width was not checked, an area
  // was raised, a raised area is above 2.5 per cent.
  int m_nNoCrackShown = 0, m_nAreaRaised = 0, m_nAreaRaisedHigh = 0;
  CLiningItem* m_pItem = nullptr;
  float m_fE = 23000;
  int m_nComb = 0;
  int m_nCalcKind = 0;
  // 1: the sketch's base part writes the title "计算简图" under the section.
  mutable int m_nSketchTitle = 0;
  // Axial, shear and bending stresses (kPa) of the seismic wave, factored.
  float m_fSeismicStress[3] = {0, 0, 0};
  int m_nCrownGroutOnArcs = 0;
  // Set by the outline figure, cleared by the sketch.
  mutable int m_nOutlineDrawn = 0;
  // The larger side of the section extent is drawn this many units long; the
  // sketch sets the units per metre from it.
  float m_fSketchSize = 1000;
  mutable float m_fDrawScale = 1;
  float m_fTextHeight = 40;
  float GetTextHeight() const { return m_fTextHeight; }
  // Largest inner and outer bar areas of the member last written (mm2), and
  // of the first five members of the last design pass, in chain order: inner
  // at 2j, outer at 2j + 1.
  float m_fMaxAsIn = 0, m_fMaxAsOut = 0;
  static constexpr int kMemberAsMembers = 5;
  float m_fMemberAs[2 * kMemberAsMembers] = {};
  int m_nIterMax = 10;
  int m_nCheckLevel = 1;
  float m_fDispTol = 0.01f;
  float m_fResistTol = 1e-7f;
  float m_fLoadScale = 1;
  float m_fDiagScale[7];  // the result diagrams' scales by kind, kUsualDiagScale to start with
  // The side each diagram is laid off on (axial force, shear, moment,
  // tangential displacement, normal displacement and rock resistance,
  // rotation): 1 away from the section, towards the rock; 0 towards the
  // inside. Not stored: every section starts with these.
  int m_nDiagSide[6] = {0, 0, 0, 0, 1, 0};

  // Segment transfer matrices by one classical Runge–Kutta step (0, or −1 for
  // a bad index or count). Flags say where the rock resists: segment start,
  // middle and end.
  int StraightSegmentMatrix(int n, int i, float L, float t0, float t1, int f0, int fm, int f1, float K, double* T) const;
  int CurvedSegmentMatrix(int n, int i, float R, float theta, float t0, float t1, int f0, int fm, int f1, float K,
                          double* T) const;
  static int FormRotationMatrix(double* T, double angle);
  // Three boundary rows: kind 0 symmetry axis (Q, U, W), 1 hinge (M, U, V),
  // 2 fixed (U, V, W), 3 elastic foot (N ± K·b/E·U, M ± K·(b³/12)/E·W, V).
  int FormElasticSupportMatrix(int kind, double* B, float K, float b, float b3, float E, int reverse) const;
  // Support kinds of the input: 0 hinged, 1 fixed, 2 elastic.
  int SupportBoundary(int kind, double* B, float K, float width, float E, int reverse) const;

  // Member transfer drivers: each fills the n segment matrices T (6×6 each)
  // and load vectors P (six values per unit length each) of one member from
  // its point flags (n + 1) and midpoint flags (n), and returns 0 or the first
  // failure (−1). A trace stream receives the load's stage vectors.
  int TransferFloor(int n, float L, float t, float K, const int* flags, const int* midFlags, double* T, double* P,
                    int floor, float y, float x0, FILE* trace = nullptr) const;
  int TransferStraightMember(int n, float y0, float L, float t, float K, const int* flags, const int* midFlags,
                             double* T, double* P, int direction, FILE* trace = nullptr) const;
  int TransferCurvedMember(int n, float R, float t0, float t1, float theta, float y0, float x0, float K,
                           const int* flags, const int* midFlags, double* T, double* P, int direction,
                           FILE* trace = nullptr) const;
  int TransferInvertArch(int n, float R, float t0, float t1, float theta, float K, const int* flags,
                         const int* midFlags, double* T, double* P, FILE* trace = nullptr) const;
  int TransferQuarterArc(int n, float R, float t0, float t1, float K, const int* flags, const int* midFlags, double* T,
                         double* P, int bottom, float y0, FILE* trace = nullptr) const;
  int TransferCurvedMemberB(int n, float R, float t0, float t1, float theta, float y0, float K, const int* flags,
                            const int* midFlags, double* T, double* P, int direction, float phiEnd,
                            FILE* trace = nullptr) const;
  int TransferCurvedMemberC(int n, float R, float t0, float t1, float theta, float y0, float x0, float K,
                            const int* flags, const int* midFlags, double* T, double* P, int direction, float phiEnd,
                            FILE* trace = nullptr) const;
  // The driver of a chain member's kind, with the member's own values.
  int TransferMember(const LiningMember& m, int n, const int* flags, const int* midFlags, double* T, double* P,
                     FILE* trace = nullptr) const;

  // The axis point of a member at local position pos (0..n segments) in
  // section coordinates (x from the left edge of the extent, y from its
  // bottom) and the outward normal there (towards the rock).
  void MemberPoint(const LiningMember& m, int n, double pos, double& x, double& y, double& nx, double& ny) const;

  // The grouting pressure on a member at local position pos (before
  // factoring), and whether it is the crown's grouting there.
  double GroutingAt(const LiningMember& m, int n, double pos, bool* crown = nullptr) const;
  // Pressures at a point (before factoring).
  double VerticalRockPressure(double x, int top) const;
  double LateralRockPressure(double y, int side) const;

  // The chain routines a shape carries in its own version, as a run calls
  // them: the chain matrix T (6×6) over all segment matrices S, the chain load
  // F (6) from S and the segment loads P (per unit length), the node states X
  // from the start state in node 0 (U, V, W then divided by 1000·E), and the
  // member result sections of the node states.
  struct ChainRoutines {
    std::function<int(int n, const double* S, double* T)> formMatrix;
    std::function<int(int n, const double* S, const double* P, double* F)> formLoad;
    std::function<int(int n, double* X, const double* S, const double* P, const int* nodeFlags,
                      const int* segFlags)>
        nodeStates;
    std::function<int(int n, const double* X, FILE* fp)> writeResults;
  };
  // Binds a shape's own FormChainMatrix, FormChainLoad, ComputeNodeStates and
  // WriteMemberResults.
  template <class Shape>
  static ChainRoutines RoutinesOf(const Shape& s) {
    return {[&s](int n, const double* S, double* T) { return s.FormChainMatrix(n, S, T); },
            [&s](int n, const double* S, const double* P, double* F) { return s.FormChainLoad(n, S, P, F); },
            [&s](int n, double* X, const double* S, const double* P, const int* nf, const int* sf) {
              return s.ComputeNodeStates(n, X, S, P, nf, sf);
            },
            [&s](int n, const double* X, FILE* fp) { return s.WriteMemberResults(n, X, fp); }};
  }
  // The routines' usual course along a member chain: before every member but
  // the first the rotation by its joint angle, then its segments in order.
  int ChainMatrixAlong(const std::vector<LiningMember>& chain, int n, const double* S, double* T) const;
  int ChainLoadAlong(const std::vector<LiningMember>& chain, int n, const double* S, const double* P,
                     double* F) const;
  int NodeStatesAlong(const std::vector<LiningMember>& chain, int n, double* X, const double* S,
                      const double* P) const;
  // The table head, each member's heading and table (its bar maxima into its
  // result pair), then the support blocks of a section on supports.
  int MemberResultsAlong(const std::vector<LiningMember>& chain, int n, const double* X, FILE* fp) const;
  // The same routines over a given chain (the solver's own checks use them).
  ChainRoutines RoutinesAlong(const std::vector<LiningMember>& chain) const;

  // One run: the resistance trials over the given chain with the closing rows
  // of its start and end, through the shape's chain routines; initialFlag is
  // the first assumption everywhere. A closed shape whose chain is free to
  // translate (no rock resisting) is held by fixing V at the start, and
  // refused when its loads do not balance.
  // heldMembers (when more than the chain's) sizes the node states the
  // routines fill: a quarter mirrors its states onto members it never runs;
  // the checks still look only at the chain's own nodes.
  LiningRunResult RunChain(const std::vector<LiningMember>& members, const double* Bstart, const double* Bend,
                           int initialFlag, bool closedShape, const ChainRoutines& routines,
                           int heldMembers = 0) const;
  LiningRunResult RunChain(const std::vector<LiningMember>& members, const double* Bstart, const double* Bend,
                           int initialFlag, bool closedShape) const {
    return RunChain(members, Bstart, Bend, initialFlag, closedShape, RoutinesAlong(members));
  }

  // The conclusion, the member tables and the notes of a finished run.
  void WriteConclusion(FILE* fp, const LiningRunResult& r) const;
  void WriteMemberTable(FILE* fp, const LiningMember& m, const LiningRunResult& r, int member) const;
  void WriteMemberTable(FILE* fp, const LiningMember& m, int n, const double* X, int member) const;
  // The reactions and displacements at the supports of an open section: the
  // chain's first node, and its last one when the chain is the whole section.
  void WriteSupportBlocks(FILE* fp, const LiningRunResult& r) const;
  void WriteSupportBlocks(FILE* fp, int n, int members, const double* X) const;
  // Bars of one output section (1 m wide, t deep) for its N (kN, tension
  // positive), Q (kN) and M (kN·m) through the column design of the item's
  // code: inner and outer face areas (mm2) with the item's adjustment, the
  // bearing factor applied to the forces. False when the design gave none.
  bool DesignSectionBars(float t, double N, double Q, double M, double& asIn, double& asOut) const;
  // The same with the seismic moments M+ and M− (equal without seismic
  // action), with the bar-ratio ceiling, the tie area over the item's spacing
  // (mm2) and whether the section size holds.
  struct BarDesign {
    double asIn = 0, asOut = 0, ratioLimit = 0, av = 0;
    bool sizeOk = true, ok = false;
  };
  BarDesign DesignBars(float t, double N, double Q, double Mplus, double Mminus) const;
  // The three head lines of a member table for the current pass (1).
  int WriteResultTableHead(FILE* fp) const;
  // One row's values before its bar or crack columns: N, Q, M (M+), U, V, W,
  // M−, with the rock resistance (kPa); 0 without a stream or values.
  int WriteResultRow(int i, const double* values, double resistance, FILE* fp) const;
  // The notes under the crack tables of the run (1; 0 without a stream).
  int WriteResultNotes(FILE* fp) const;
  // The figures of the pass just run into the item's drawings: each diagram
  // with its title into its own drawing, the sketch, diagrams and deformed
  // shape laid out as the run figure in the result drawing, the outline with
  // the bar areas after the design pass, and with seismic action the seismic
  // diagrams beside the run figure (0; -1 without the item's result drawing).
  int DrawResultFigures(int n, const double* X) const;
  // Crack width of one output section in the characteristic pass for the bar
  // area of its tension face (mm2; raised by tenths until the width is within
  // the item's limit, at most kMaxCrackRaises times).
  struct CrackResult {
    double w = 0;        // mm
    double stress = 0;   // N/mm2
    double area = 0;     // mm2, as kept
    bool raised = false;
    bool notChecked = false;  // compression with e0/h0 ≤ 0.55: no width to check
    bool failed = false;      // no area could bring the width within the limit
    bool overStress = false;  // the bars' stress reached their strength at the kept area
  };
  static constexpr int kMaxCrackRaises = 100;
  CrackResult CheckSectionCrack(float t, double N, double M, double area, int diameter) const;

  // The pair of m_fMemberAs a chain member's areas go to: its place in the
  // chain, unless the shape gives each of its members a pair of its own.
  virtual size_t ResultPairOf(size_t member) const { return member; }
  // Empties the pairs before a calculation writes them; a shape whose
  // calculation leaves members out keeps those members' pairs.
  virtual void ClearMemberPairs();

  // Refuses a run that produced no states: one note, no tables.
  static void WriteFailure(FILE* fp, int outcome);

  // The states of the last run and the chain they lie on (whole members, a
  // quarter ring already mirrored onto its crown).
  LiningRunResult m_Result;
  std::vector<LiningMember> m_Chain;
  // Whether the drawings mirror the chain about the vertical axis (the chain
  // being the left half of the section).
  bool DrawMirrored() const { return m_Result.members > 0 && IsSymmetric(); }

  // What a diagram kind (0..6) draws: its state component, its scale (per
  // kN or kN·m, per metre of displacement, per degree, per unit of K·V) and
  // its side flag.
  struct MemberParams {
    int component;
    double scale;
    int side;
  };
  MemberParams GetMemberParams(int kind) const;

  // Segment count of the item (10 without an item).
  int Segments() const;
  const CLiningLoads& GetLoads() const;
  // Factor of a load kind in this run (NaN for a bad run kind).
  double Factor(int loadKind) const;

 protected:
  // The six-values load vector of segment i by one Runge–Kutta step.
  void SegmentLoad(const LiningMember& m, int n, int i, int f0, int fm, int f1, double* P,
                   FILE* trace = nullptr) const;
  // (q_t, q_n) of a member at local position (i + node)/n with thickness t.
  void LoadTerm(const LiningMember& m, int n, double pos, double t, double& qt, double& qn) const;
  void SystemMatrix(const LiningMember& m, double s, double t, int flag, double* A) const;
  // Whether every field of the common line is within its range.
  std::string CheckCommon() const;

 private:
  // The segments of one member, in order, up to the first that cannot be formed.
  int FillMember(const LiningMember& m, int n, const int* flags, const int* midFlags, double* T, double* P,
                 FILE* trace) const;
  int CheckResistance(const LiningRunResult& r, std::vector<int>& flags, std::vector<int>& midFlags, FILE* trace) const;
};

// The next data line of a section block split by the format: true when every
// value of fmt was converted, so a short or missing line cannot hand its
// neighbour's values to later fields.
template <typename... Args>
bool ReadSectionLine(FILE* fp, const char* fmt, Args*... args) {
  char buf[290];
  if (!fgets_skip_comment(buf, sizeof buf, fp)) return false;
  return vsscanf(buf, fmt, args...) == int(sizeof...(Args));
}

}  // namespace lining

using lining::CLiningSection;
