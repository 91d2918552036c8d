// The section shapes the item holds, one object per section type.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>

#include "sections/LiningSection.h"

namespace lining {

// The objects of types 0..13.
std::array<std::unique_ptr<CLiningSection>, 14> MakeSectionShapes();

// Section type 0 "圆形": a closed ring, computed on its left half (invert arc
// then crown arc) or, with loads symmetric about both axes, on a quarter.
// The book's note that a doubly symmetric section is calculated as a quarter.
inline constexpr const char* kQuarterHint = "\n提示:结构和荷载双轴对称,取1/4结构计算!\n";

// One value of a shape's data line and the field of the shape it belongs to.
struct LineField {
  LineField(float* p) : f(p) {}
  LineField(int* p) : d(p) {}
  float* f = nullptr;
  int* d = nullptr;
};
// The next data line (comment lines skipped) into the fields, in their order:
// false when a value is missing or unreadable, an integer field holds a
// fraction or the line holds more than the fields. With keepUnsupplied a line
// may end after its first value, the fields it does not reach keeping theirs.
bool ReadShapeLine(FILE* fp, std::initializer_list<LineField> fields, bool keepUnsupplied = false);

class CLiningCircle : public CLiningSection {
 public:
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningCircle>(*this); }
  // The chain routines of the run.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(int n, const double* S, const double* P, double* F) const;
  int ComputeNodeStates(int n, double* X, const double* S, const double* P, const int* nodeFlags,
                        const int* segFlags) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const override;
  // The ring's axis: one circle, or two half circles of the given width.
  int DrawAxisCircle(CBase_SGT* c, int polyline, float width) const;
  float m_fRadius = 5.0f;      // m
  float m_fThickness = 1.0f;   // m
  float m_fResistK = 500.0f;   // MN/m3

  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  // Loads symmetric about both axes: the invert alone, mirrored onto the crown.
  int CalculateQuarter(FILE* report);
  std::string CheckShape() const override;
  void GetExtent(CFRect& r) const override { r.SetRect(-m_fRadius, 0, m_fRadius, 2 * m_fRadius); }
  int IsQuarterSymmetric() const override;
  std::vector<LiningMember> Chain(bool quarter) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsShapeSymmetric()); }

};

// Section type 13 "矩形": a closed box of floor, walls and roof, computed on its
// left half (floor half, wall, roof half) or, for a square of equal slabs under
// doubly symmetric loads, on a quarter.
class CLiningRectangle : public CLiningSection {
 public:
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningRectangle>(*this); }
  // The chain routines of the run.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(int n, const double* S, const double* P, double* F) const;
  int ComputeNodeStates(int n, double* X, const double* S, const double* P, const int* nodeFlags,
                        const int* segFlags) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const override;
  // The lining axis: four wide polylines (walls, roof, floor) or one thin
  // closed line.
  int DrawAxisRect(CBase_SGT* c, int polyline, float width) const;
  // A calculated quarter's half of a figure: the quarter at the bottom
  // (bottom 1) or its mirror at the top (0).
  int DrawQuarterResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half, int bottom) const;
  int DrawQuarterDeformedShape(CBase_SGT* c, int n, const double* states, int half, int bottom) const;
  float m_fHalfWidth = 3.0f, m_fFloorThickness = 0.6f, m_fFloorResistK = 500.0f;
  float m_fWallHeight = 6.0f, m_fWallThickness = 0.6f, m_fWallResistK = 500.0f;
  float m_fRoofThickness = 0.6f, m_fRoofResistK = 500.0f;

  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  int HasCrownArch() const override { return 0; }
  void GetExtent(CFRect& r) const override { r.SetRect(-m_fHalfWidth, 0, m_fHalfWidth, m_fWallHeight); }
  int IsQuarterSymmetric() const override;
  std::vector<LiningMember> Chain(bool quarter) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsShapeSymmetric()); }

};

// Section type 1 "拱形": a circular arch on two supports, computed on its left
// half when shape and loads are symmetric, else whole.
class CLiningArch : public CLiningSection {
 public:
  CLiningArch() { m_nCheckLevel = 0; }
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningArch>(*this); }
  // The chain routines of the run.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(int n, const double* S, const double* P, double* F) const;
  int ComputeNodeStates(int n, double* X, const double* S, const double* P, const int* nodeFlags,
                        const int* segFlags) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const override;
  // The arch's axis: the right arc, then the left, plain or as wide arcs.
  int DrawAxisArc(CBase_SGT* c, int polyline, float width) const;
  // A result diagram or the deformed axis of the arch calculated whole: the
  // left member (side 1) from its springing to the crown, the right member
  // (side 0) from the crown to its springing.
  int DrawResultDiagramWhole(CBase_SGT* c, int kind, int n, const double* states, int side) const;
  int DrawDeformedShapeWhole(CBase_SGT* c, int n, const double* states, int side) const;
  int m_nSymmetric = 1;
  float m_fRadius = 5.0f;               // m
  float m_fAngleLeft = 60.0f;           // degrees; both springings while symmetric
  float m_fLeftFootThickness = 0.9f;    // m
  float m_fCrownThickness = 0.6f;       // m
  int m_nLeftSupport = 0;               // 0 hinged, 1 fixed, 2 elastic
  float m_fLeftSupportK = 500.0f;       // MN/m3
  float m_fLeftResistK = 500.0f;        // MN/m3
  float m_fAngleRight = 60.0f;          // degrees, two-sided only
  float m_fRightFootThickness = 0.9f;   // m, two-sided only
  float m_fRightResistK = 500.0f;       // MN/m3, two-sided only
  int m_nRightSupport = 0;              // two-sided only
  float m_fRightSupportK = 500.0f;      // MN/m3, two-sided only

  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  int CalculateWhole(FILE* report);
  std::string CheckShape() const override;
  int IsOpenSection() const override { return 1; }
  int IsShapeSymmetric() const override { return m_nSymmetric ? 1 : 0; }
  int HasNoOtherGrouting() const override { return 1; }
  void GetExtent(CFRect& r) const override;
  float GetHeight(int side) const override;
  float GetHalfWidth(int side) const override;
  // Right-side values in force: the left ones while the structure is symmetric.
  float RightAngle() const { return m_nSymmetric ? m_fAngleLeft : m_fAngleRight; }
  float RightFoot() const { return m_nSymmetric ? m_fLeftFootThickness : m_fRightFootThickness; }
  float RightResistK() const { return m_nSymmetric ? m_fLeftResistK : m_fRightResistK; }
  int RightSupport() const { return m_nSymmetric ? m_nLeftSupport : m_nRightSupport; }
  int SupportKind(int side) const override { return side ? m_nLeftSupport : RightSupport(); }
  float RightSupportK() const { return m_nSymmetric ? m_fLeftSupportK : m_fRightSupportK; }
  // The arch's centre below the crown; the origin is at the lower
  // springing's level, so the centre lies R·cos of the larger angle under it.
  // Either output may be absent.
  void GetArchCentre(float* x, float* y) const;
  // Boundary rows of the left (side 1) or right (side 0) support.
  int FormSupportRows(double* B, int side) const;
  std::vector<LiningMember> Chain(bool whole) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsSymmetric()); }


 private:
  int Finish(FILE* report, const std::vector<LiningMember>& chain, int outcome);
};

// Section type 3 "圆拱直墙形": floor slab, walls and a circular crown arch.
class CLiningArchWall : public CLiningSection {
 public:
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningArchWall>(*this); }
  int Calculate(FILE* report) override;
  // The chain routines of the run.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(int n, const double* S, const double* P, double* F) const;
  // The states of every point from the start state in point 0, U, V and W
  // then in metres and radians.
  int FormStateVectors(int n, double* X, const double* S, const double* P) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  // Floor, walls and crown arch on their axes: wide polylines under the
  // diagrams, plain lines in the outline.
  int DrawCentreLine(CBase_SGT* c, int polyline, float width) const;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(false); }
  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  // Sizes above 0 and coefficients not below 0, each refusal naming its
  // value; a crown angle that spans the walls.
  std::string CheckShape() const override;
  // R = B / sin θ, the crown arch spanning the walls' tops; its centre on
  // the centre line (each output written when given); the crown's top.
  float GetCrownRadius() const;
  void GetCrownCentre(float* x, float* y) const;
  float GetCrownTop() const;
  float m_fFloorHalfWidth = 3.0f;  // B, section centre to a wall axis, m
  float m_fFloorThick = 0.6f;      // m
  float m_fFloorK = 500.0f;        // MN/m3
  float m_fWallHeight = 6.0f;      // floor axis to the springing, m
  float m_fWallThick = 0.6f;       // m
  float m_fWallK = 500.0f;         // MN/m3
  float m_fCrownHalfAngle = 60.0f; // degrees
  float m_fSpringThick = 0.6f;     // crown arch at its springing, m
  float m_fCrownThick = 0.6f;      // crown arch at its top, m
  float m_fCrownK = 500.0f;        // MN/m3

};

// Section type 9 "马蹄形": invert arch, side arches and a crown arch.
class CLiningHorseshoe : public CLiningSection {
 public:
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningHorseshoe>(*this); }
  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  // The chain routines of the run.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(int n, const double* S, const double* P, double* F) const;
  int ComputeNodeStates(int n, double* X, const double* S, const double* P, const int* nodeFlags,
                        const int* segFlags) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  // The axis of the four arcs: thin, or (wide set) polyline arcs of the width.
  int DrawAxisLine(CBase_SGT* c, int wide, float width) const;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsSymmetric()); }
  float m_fInvertRadius = 9.0f;       // R1, m
  float m_fInvertHalfAngle = 15.0f;   // alpha1, degrees
  float m_fInvertThickness = 0.6f;    // t1, m
  float m_fInvertResistK = 500.0f;    // k1, MN/m3
  float m_fSideRadius = 9.0f;         // R2, m
  float m_fSideAngle = 30.0f;         // alpha2, degrees
  float m_fSideThickness = 0.6f;      // t2, m; also the crown's at its springing
  float m_fSideResistK = 500.0f;      // k2, MN/m3
  float m_fCrownHalfAngle = 60.0f;    // alpha3, degrees
  float m_fCrownThickness = 0.6f;     // t3 at the vertex, m
  float m_fCrownResistK = 500.0f;     // k3, MN/m3
  // Centres of the invert, the left side arch and the crown, then B, r, C, v,
  // D, hc and the crown radius R3, which no parameter holds.
  void ComputeGeometry(float& xInvert, float& yInvert, float& xSide, float& ySide, float& xCrown, float& yCrown,
                       float& B, float& r, float& C, float& v, float& D, float& hc, float& R3) const;
  float GetCrownRadius() const;
  float HalfChord() const;   // B
  float InvertRise() const;  // r
  float SideRise() const;    // v
  float HalfWidth() const;   // D
  float CrownRadius() const { return GetCrownRadius(); }

};

// Section type 8 "马蹄形(平底)": floor slab, side arches and a crown arch.
class CLiningHorseshoeFlat : public CLiningSection {
 public:
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningHorseshoeFlat>(*this); }
  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  // The chain routines of the run.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(int n, const double* S, const double* P, double* F) const;
  int ComputeNodeStates(int n, double* X, const double* S, const double* P, const int* nodeFlags,
                        const int* segFlags) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  // The floor's line, the side arches and the crown: thin, or (wide set) polylines of the width.
  int DrawAxisLine(CBase_SGT* c, int wide, float width) const;
  float m_fFloorResistK = 500.0f;       // kf, MN/m3
  float m_fFloorThickness = 0.6f;       // tf, m
  float m_fSideRadius = 6.0f;           // R2, m
  float m_fSideAngle = 30.0f;           // alpha2, central angle of a side arch, degrees
  float m_fSideResistK = 500.0f;        // k2, MN/m3
  float m_fCrownRadius = 3.5f;          // R3, m
  float m_fCrownHalfAngle = 75.0f;      // alpha3, degrees
  float m_fCrownResistK = 500.0f;       // k3, MN/m3
  float m_fSideFootThickness = 0.6f;    // ts, side arch on the floor, m
  float m_fCrownFootThickness = 0.6f;   // tc, where side arch and crown meet, m
  float m_fCrownThickness = 0.6f;       // t3, crown vertex, m
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsSymmetric()); }
  float GetSpringingHeight() const;  // ys = R2·sin α2, m
  float GetFloorHalfWidth() const;   // Lf = R3·sin α3 − R2·(1 − cos α2), m
  float GetTotalHeight() const;      // H = R2·sin α2 + R3·(1 − cos α3), m
  // Centre of the left side arch (side set) or of the crown; nothing without
  // both outputs.
  void GetArcCentre(float* x, float* y, int side) const;

};

// Section type 11 "高壁拱": side arches on two supports leaning inwards above
// them, and a crown arch.
class CLiningHighWallArch : public CLiningSection {
 public:
  // A new one checks the rock at the segment starts only.
  CLiningHighWallArch();
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningHighWallArch>(*this); }
  int IsOpenSection() const override { return 1; }
  int IsShapeSymmetric() const override { return m_nSymmetric; }
  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  // The whole lining as one chain from the left support to the right one.
  int CalculateFull(FILE* report);
  // The chain routines of the run.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(int n, const double* S, const double* P, double* F) const;
  int ComputeNodeStates(int n, double* X, const double* S, const double* P, const int* nodeFlags,
                        const int* segFlags) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  // The lining axis: both side arches and the crown, as plain arcs or as wide
  // ones of the given width.
  int DrawCentreLine(CBase_SGT* c, int polyline, float width) const;
  // The figures of a whole-chain calculation, each half from its own nodes.
  int DrawResultDiagramFull(CBase_SGT* c, int kind, int n, const double* states, int half) const;
  int DrawDeformedShapeFull(CBase_SGT* c, int n, const double* states, int half) const;
  int SupportKind(int side) const override { return side || m_nSymmetric ? m_nLeftSupport : m_nRightSupport; }
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsSymmetric()); }
  int FormSupportRows(double* B, int side) const;
  // Boundary rows of the left support (at the chain's start, or both while
  // symmetric) or of the right one, each end with its own signs.
  int FormSupportBoundary(double* B, int atStart) const { return FormSupportRows(B, atStart ? 1 : 0); }
  float GetSpringingHeight() const;  // y0 = R1·sin a1
  float GetSideOffset() const;       // x0 = R1·(1 − cos a1), the side arch's width
  float GetCrownHalfSpan() const;    // w = R2·sin a2
  float GetCrownRise() const;        // f = R2·(1 − cos a2)
  float GetTotalHeight() const;      // H = y0 + f
  // Centre of the left side arch (side set) or of the crown; nothing without
  // both outputs.
  void ComputeGeometry(float* x, float* y, int side) const;
  float CrownRadius() const { return m_fCrownRadius; }
  int m_nSymmetric = 1;                 // "结构对称": both supports and both sides take the left's values
  float m_fSideRadius = 5.0f;           // R1, m
  float m_fSideAngle = 60.0f;           // a1, degrees
  float m_fSideK = 500.0f;              // MN/m3, the (left) side arch
  float m_fCrownRadius = 3.0f;          // R2, m
  float m_fCrownHalfAngle = 30.0f;      // a2, degrees
  float m_fCrownK = 500.0f;             // MN/m3, the (left half of the) crown arch
  float m_fFootThickness = 0.6f;        // hF, m, at the supports
  float m_fSpringingThickness = 0.6f;   // hS, m, where the side arch meets the crown
  float m_fCrownThickness = 0.6f;       // hC, m
  int m_nLeftSupport = 0;               // 0 hinged, 1 fixed, 2 elastic; both supports while symmetric
  float m_fLeftSupportK = 500.0f;       // MN/m3, an elastic support's
  int m_nRightSupport = 0;              // two-sided only
  float m_fRightSupportK = 500.0f;      // MN/m3, two-sided only
  float m_fRightSideK = 500.0f;         // MN/m3, two-sided only
  float m_fRightCrownK = 500.0f;        // MN/m3, two-sided only

};

// Section type 10 "马蹄形(开口)" in fields of its own, in the data file's order.
class CLiningHorseshoeOpen : public CLiningSection {
 public:
  // A new one checks the rock at the segment starts only.
  CLiningHorseshoeOpen();
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningHorseshoeOpen>(*this); }
  int IsOpenSection() const override { return 1; }
  int IsShapeSymmetric() const override { return symmetric; }
  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  // The whole lining as one chain from the left support to the right one.
  int CalculateFull(FILE* report);
  // The chain routines of the run.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(int n, const double* S, const double* P, double* F) const;
  int ComputeNodeStates(int n, double* X, const double* S, const double* P, const int* nodeFlags,
                        const int* segFlags) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  // The lining axis: both side arches and the crown, as plain arcs or as wide
  // ones of the given width.
  int DrawAxis(CBase_SGT* c, int polyline, float width) const;
  // The figures of a whole-structure calculation, each half from its own nodes.
  int DrawResultDiagramFull(CBase_SGT* c, int kind, int n, const double* states, int half) const;
  int DrawDeformedShapeFull(CBase_SGT* c, int n, const double* states, int half) const;
  int SupportKind(int side) const override { return side || symmetric ? leftSupportKind : rightSupportKind; }
  // The axis line's box: the crown's span over the supports' level.
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsSymmetric()); }
  int FormSupportRows(double* B, int side) const;
  int symmetric = 1;                  // "结构对称": the right side takes the left's values
  float sideRadius = 15.0f;           // R, m
  float sideAngle = 15.0f;            // alpha, degrees
  float sideK = 500.0f;               // MN/m3, the (left) side arch
  float crownRadius = 3.0f;           // r, m
  float crownHalfAngle = 60.0f;       // phi, degrees
  float crownK = 500.0f;              // MN/m3, the (left half of the) crown arch
  float sideKRight = 500.0f;          // MN/m3, two-sided only
  float crownKRight = 500.0f;         // MN/m3, two-sided only
  float sideFootThickness = 0.6f;     // m, at the support
  float crownSpringThickness = 0.6f;  // m, where the side arch meets the crown
  float crownTopThickness = 0.6f;     // m
  int leftSupportKind = 0;            // 0 hinged, 1 fixed, 2 elastic; both supports while symmetric
  float leftSupportK = 500.0f;        // MN/m3, an elastic support's
  int rightSupportKind = 0;           // two-sided only
  float rightSupportK = 500.0f;       // MN/m3, two-sided only
  float GetSideArchRise() const;
  // H: the side arch's rise and the crown's.
  float GetCrownHeight() const;
  // Centre of the left side arch (which ≠ 0) or of the crown arch; nothing
  // without both outputs.
  void GetArcCentre(float* x, float* y, int which) const;
  // Boundary rows of the left support (at the chain's start, or both while
  // symmetric) or of the right one; the end's rows keep the end's signs even
  // when they take the left support's kind and coefficient.
  int FormSupportBoundary(double* B, int atStart) const { return FormSupportRows(B, atStart ? 1 : 0); }

};

// Section type 6 "直墙三心圆拱形": a three-centred invert (invert arc and side
// invert arcs), straight walls and a three-centred crown (side crown arcs and
// crown arc); the side arcs follow from the other values.
class CLiningThreeCentreWall : public CLiningSection {
 public:
  CLiningThreeCentreWall() = default;
  // The item destroys its embedded shape itself; it owns nothing to release.
  virtual ~CLiningThreeCentreWall() = default;
  CLiningThreeCentreWall(const CLiningThreeCentreWall&) = default;
  CLiningThreeCentreWall& operator=(const CLiningThreeCentreWall&) = default;
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningThreeCentreWall>(*this); }
  // The chain routines of the run; the side crown radius r_t, which the
  // geometry gives and nothing keeps, leads the load and node-state ones.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(float rt, int n, const double* S, const double* P, double* F) const;
  int ComputeNodeStates(float rt, int n, double* X, const double* S, const double* P, const int* nodeFlags,
                        const int* segFlags) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  // All sizes on the lining axis; angles in degrees.
  float m_fInvertRadius = 3.0f;       // R_b, m
  float m_fInvertHalfAngle = 10.0f;   // alpha_b
  float m_fInvertResistK = 500.0f;    // invert and side invert arcs, MN/m3
  float m_fHalfWidth = 3.0f;          // wall axis from the vertical axis, m
  float m_fBottomRise = 0.8f;         // wall foot above the invert's lowest point, m
  float m_fReserved1 = 500.0f;        // carried in the data file only
  // The side arcs follow from the others; ComputeGeometry keeps them current.
  mutable float m_fSideInvertRadius = 5.0f;  // r_b, m
  mutable float m_fSideInvertAngle = 30.0f;  // beta_b
  float m_fInvertThickness = 0.6f;    // invert and side invert arcs, m
  float m_fReserved2 = 0.6f;
  float m_fReserved3 = 0.6f;
  float m_fWallHeight = 6.0f;         // m
  float m_fWallThickness = 0.6f;      // m
  float m_fWallResistK = 500.0f;      // MN/m3
  float m_fTopRise = 1.5f;            // crown above the wall top, m
  mutable float m_fSideCrownAngle = 30.0f;   // beta_t
  float m_fReserved4 = 500.0f;
  float m_fCrownRadius = 3.0f;        // R_t, m
  float m_fCrownHalfAngle = 30.0f;    // alpha_t
  float m_fCrownResistK = 500.0f;     // crown and side crown arcs, MN/m3
  float m_fSpringThickness = 0.6f;    // side crown arcs at the wall top, m
  float m_fCrownThickness = 0.6f;     // crown arc, and side crown arcs where they meet it, m
  float m_fReserved5 = 0.6f;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int side) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int side) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int side) const override;
  // The lining's axis, all of it, as arcs and lines of no width or (wide set)
  // of the given width.
  int DrawAxisLine(CBase_SGT* c, int wide, float width) const;
  // One face (outer set, else inner) of the left (side 1) or right (side 0)
  // half, from the nineteen values of ComputeGeometry.
  int DrawFaceLines(CBase_SGT* c, const float* geometry, int side, int outer) const;
  int DrawSketchDimensions(CBase_SGT* c, const float* geometry) const;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsSymmetric()); }
  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  struct Geometry {
    float B, w, thetaB, betaB, rb;  // invert half span, its rise; side invert arc angles (degrees) and radius
    float I, G, thetaT, betaT, rt;  // crown half span, side crown rise; side crown arc angles and radius
    float yw, ya;                   // wall top, crown
  };
  Geometry ComputeGeometry() const;
  // The centres and ends of the left half's arcs, in this order: invert
  // centre (x, y), side invert centre (x, y), crown centre (x, y), side crown
  // centre (x, y), invert end (x, y), wall foot (x, y), wall top (x, y),
  // crown arc end (x, y), crown (x, y), and the side crown radius. The ends
  // are given by their distance from the axis.
  void ComputeGeometry(float out[19]) const;

};

// Section type 7 "三心圆拱形(地铁)": invert arch, lower fillets, walls, upper
// fillets and a crown arch; the fillet radii follow from the others.
class CLiningThreeCentreMetro : public CLiningSection {
 public:
  CLiningThreeCentreMetro() = default;
  // The item destroys its embedded shape itself; it owns nothing to release.
  virtual ~CLiningThreeCentreMetro() = default;
  CLiningThreeCentreMetro(const CLiningThreeCentreMetro&) = default;
  CLiningThreeCentreMetro& operator=(const CLiningThreeCentreMetro&) = default;
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningThreeCentreMetro>(*this); }
  // The chain routines of the run; r4 is the upper fillet's radius, which
  // the shape does not keep.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(float r4, int n, const double* S, const double* P, double* F) const;
  int ComputeNodeStates(float r4, int n, double* X, const double* S, const double* P, const int* nodeFlags,
                        const int* segFlags) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int side) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int side) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int flag) const override;
  // The sketch's sizes, from the nineteen values of ComputeGeometry.
  int DrawSketchDimensions(CBase_SGT* c, const float* geometry) const;
  // One face (outer 1, inner 0) of one half (left 1, right 0).
  int DrawHalfFace(CBase_SGT* c, const float* geometry, int left, int outer) const;
  // The axis, piece by piece; of no width while the flag is clear.
  int DrawCentreLine(CBase_SGT* c, int flag, float width) const;
  float m_fInvertRadius = 12.4f;      // R1, m
  float m_fInvertHalfAngle = 9.0f;    // alpha1, degrees
  float m_fInvertResistK = 500.0f;    // k1, invert and lower fillets, MN/m3
  float m_fHalfWidth = 2.2f;          // B, centre line to the wall axis, m
  // r2, m: derived, rewritten by every ComputeGeometry; not an input.
  mutable float m_fLowerFilletRadius = 0.3f;
  float m_fInvertThickness = 0.3f;    // t1, m
  float m_fWallHeight = 1.65f;        // H, m
  float m_fWallThickness = 0.3f;      // t2, m
  float m_fWallResistK = 500.0f;      // k2, MN/m3
  float m_fCrownRadius = 2.6f;        // R3, m
  float m_fCrownHalfAngle = 45.0f;    // alpha3, degrees
  float m_fCrownResistK = 500.0f;     // k3, upper fillets and crown, MN/m3
  float m_fCrownThickness = 0.3f;     // t3, m
  // The axis points, m: invert centre, left lower-fillet centre, crown centre,
  // left upper-fillet centre (the centres of the left half), then the right
  // invert springing, wall foot, wall top, crown springing and the apex, and
  // the upper fillet's radius r4. Stores r2 in m_fLowerFilletRadius.
  void ComputeGeometry(float* invertX, float* invertY, float* lowerX, float* lowerY, float* crownX, float* crownY,
                       float* upperX, float* upperY, float* springX, float* springY, float* footX, float* footY,
                       float* topX, float* topY, float* crownSpringX, float* crownSpringY, float* apexX,
                       float* apexY, float* upperRadius) const;
  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsSymmetric()); }
  // The run's chain with the fillets' radii it steps by.
  std::vector<LiningMember> SteppedChain(float r4) const;
  // Single values of ComputeGeometry, for the drawings.
  float LowerFilletRadius() const;  // r2
  float UpperFilletRadius() const;  // r4
  float WallFoot() const;           // y_f
  float Springing() const;          // y_s
  float Apex() const;               // y_a

  // A file keeps a section too narrow for its fillets as it was saved: its
  // calculation refuses it with the shape's own message.
  std::string CheckFileValues() const;

 private:
  struct Geometry {
    float x[19];
  };
  Geometry AllGeometry() const;
};

// Section type 12 "渐变段": floor, walls and roof joined by four fillets
// (standard), or the vertical-axis oval (semicircles over and under the
// walls) or the horizontal-axis oval (floor and roof joined by semicircles).
class CLiningTransition : public CLiningSection {
 public:
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningTransition>(*this); }
  // The chain routines of the run.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(int n, const double* S, const double* P, double* F) const;
  int ComputeNodeStates(int n, double* X, const double* S, const double* P, const int* nodeFlags,
                        const int* segFlags) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  // The lining axis, thin or as wide lines and arcs of the given width.
  int DrawAxisLine(CBase_SGT* c, int wide, float width) const;
  // A calculated quarter's half of a figure: the quarter in its place (lower
  // 1) or mirrored about the wall's mid-height (0).
  int DrawResultDiagramQuarter(CBase_SGT* c, int kind, int n, const double* states, int half, int lower) const;
  int DrawDeformedShapeQuarter(CBase_SGT* c, int n, const double* states, int half, int lower) const;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const;
  // The sketch and the seismic bands show the whole shape, even when its quarter is calculated.
  std::vector<LiningMember> GeometryChain() const override { return FullChain(); }
  std::vector<LiningMember> FullChain() const;
  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  // The roof is a slab except in the vertical-axis oval.
  int HasCrownArch() const override { return m_nVariant == 1; }
  // A standard box of one thickness under loads symmetric about both axes is
  // calculated as its lower left quarter, ending at the wall's mid-height.
  int IsQuarterSymmetric() const override;
  // The level about which a quarter's results are mirrored onto the upper half.
  float QuarterMirrorHeight() const { return m_fWallHeight + 2 * m_fFilletRadius; }
  // Floor, lower fillet, wall, upper fillet and roof each keep their own
  // pair, whichever of them the variant has.
  size_t ResultPairOf(size_t member) const override;
  // Only the pairs of the members this calculation computes are emptied: an
  // oval or a quarter leaves the others' as an earlier calculation wrote them.
  void ClearMemberPairs() override;

  int m_nVariant = 0;                    // 0 standard, 1 vertical-axis oval, 2 horizontal-axis oval
  float m_fFloorHalfWidth = 3.0f;        // b, axis to the start of a fillet, m
  float m_fFloorThickness = 0.6f;        // t_f, m
  float m_fFloorResistK = 500.0f;        // k_f, MN/m3
  float m_fWallHeight = 6.0f;            // h, m
  float m_fWallThickness = 0.6f;         // t_w, m
  float m_fWallResistK = 500.0f;         // k_w, MN/m3
  float m_fRoofThickness = 0.6f;         // t_r, m
  float m_fRoofResistK = 500.0f;         // k_r, MN/m3
  float m_fFilletRadius = 3.0f;          // r, on the lining axis, m
  float m_fUpperFilletResistK = 500.0f;  // k_u, MN/m3
  float m_fLowerFilletResistK = 500.0f;  // k_l, MN/m3

};

// The names of the transition's variants, in index order, for its book and
// its input page alike.
extern const char* const TransitionVariantNames[3];

// Section type 2 "圆拱直墙形(无底板)": walls on two supports and a crown arch.
// The whole section is computed from foot to foot for loads that are not
// symmetric or for two sides of their own. A new one checks the rock at the
// segment starts only, as the arch does.
class CLiningArchWallOpen : public CLiningSection {
 public:
  CLiningArchWallOpen();
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningArchWallOpen>(*this); }
  int IsOpenSection() const override { return 1; }
  int IsShapeSymmetric() const override { return m_bShapeSymmetric; }
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  // The whole section as one chain from the left foot to the right foot.
  int CalculateFull(FILE* report);
  // The chain routines of the run.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(int n, const double* S, const double* P, double* F) const;
  // The states of every point from the start state in point 0, U, V and W
  // then in metres and radians.
  int FormStateVectors(int n, double* X, const double* S, const double* P) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  // Walls and crown arch on their axes: wide polylines under the diagrams,
  // plain lines in the outline.
  int DrawCentreLine(CBase_SGT* c, int polyline, float width) const;
  // A run of the whole section draws the left members with the left half
  // (side 1) and the right members with the mirror half (side 0).
  int DrawResultDiagramFull(CBase_SGT* c, int kind, int n, const double* states, int side) const;
  int DrawDeformationFull(CBase_SGT* c, int n, const double* states, int side) const;
  // Level of the right arch's springing: the crown top less the right arch's rise.
  float GetRightSpringLevel() const;
  // The right arch's central angle: the left one's while symmetric.
  float RightCrownAngle() const { return IsShapeSymmetric() ? m_fCrownHalfAngle : m_fRightCrownAngle; }
  int SupportKind(int side) const override { return side || IsShapeSymmetric() ? m_nSupport : m_nRightSupport; }
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsSymmetric()); }
  int FormSupportRows(double* B, int side) const { return GetSupportMatrix(B, side); }
  // Boundary rows of the foot at the chain's start (start 1, the left foot)
  // or at its end; the left support while the section is symmetric.
  int GetSupportMatrix(double* B, int start) const;
  // R = B_L / sin θ_L, both arches on it; their common centre (each output
  // written when given).
  float GetCrownRadius() const;
  void GetCrownCentre(float* x, float* y) const;
  // Two-sided form: each side's height from its foot to the crown top, its
  // half width and its foot level (the lower side stands raised so that both
  // arches meet at one crown top). The left side's values while symmetric.
  float GetHeight(int side) const override;
  float GetHalfWidth(int side) const override;
  float GetFootLevel(int side) const override;
  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int m_bShapeSymmetric = 1;         // "结构对称": the right side takes the left's values
  float m_fHalfSpan = 3.0f;          // crown axis to the (left) wall axis, m
  float m_fWallHeight = 6.0f;        // (left) wall, foot to springing, m
  float m_fWallThick = 0.6f;         // m
  float m_fWallK = 500.0f;           // MN/m3
  float m_fRightWallHeight = 6.0f;   // m
  float m_fRightWallThick = 0.6f;    // m
  float m_fRightWallK = 500.0f;      // MN/m3
  float m_fCrownHalfAngle = 60.0f;   // the (left) arch's, degrees
  float m_fSpringThick = 0.6f;       // arch at the (left) springing, m
  float m_fCrownThick = 0.6f;        // arch at the crown top, m
  float m_fCrownK = 500.0f;          // MN/m3
  float m_fRightCrownAngle = 60.0f;  // degrees
  float m_fRightSpringThick = 0.6f;  // m
  float m_fRightCrownK = 500.0f;     // MN/m3
  int m_nSupport = 0;                // (left) foot: 0 hinged, 1 fixed, 2 elastic
  float m_fSupportK = 500.0f;        // MN/m3
  int m_nRightSupport = 0;
  float m_fRightSupportK = 500.0f;   // MN/m3

};

// Section type 4 "圆拱直墙形(底圆角)": floor, corner fillets, walls, crown arch.
class CLiningArchWallFillet : public CLiningSection {
 public:
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningArchWallFillet>(*this); }
  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  // The chain routines of the run.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(int n, const double* S, const double* P, double* F) const;
  int ComputeNodeStates(int n, double* X, const double* S, const double* P, const int* nodeFlags,
                        const int* segFlags) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  // The members' centre lines: wide polylines of the given width, or plain
  // lines and arcs.
  int DrawCentreLine(CBase_SGT* c, int polyline, float width) const;
  float m_fFloorHalfWidth = 3.0f;   // b, section centre to the start of a fillet, m
  float m_fFloorThick = 0.6f;       // m
  float m_fFloorK = 500.0f;         // MN/m3
  float m_fFilletRadius = 0.5f;     // r, on the centre line, m
  float m_fFilletK = 500.0f;        // MN/m3
  float m_fWallHeight = 6.0f;       // H, from the fillet's top to the springing, m
  float m_fWallThick = 0.6f;        // m
  float m_fWallK = 500.0f;          // MN/m3
  float m_fCrownHalfAngle = 60.0f;  // alpha, degrees
  float m_fSpringThick = 0.6f;      // crown arch at its springing, m
  float m_fCrownThick = 0.6f;       // crown arch at its top, m
  float m_fCrownK = 500.0f;         // MN/m3
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsSymmetric()); }
  // The crown arch spans the wall axes at ±(b + r).
  float GetCrownRadius() const;
  // Nothing unless both outputs are given.
  void GetCrownCentre(float* x, float* y) const;
  float GetCrownTop() const;

};

// Section type 5 "圆拱直墙形(底拱)": an invert arch, walls and a crown arch.
class CLiningArchWallInvert : public CLiningSection {
 public:
  CLiningArchWallInvert() = default;
  // The item destroys its embedded shape itself; it owns nothing to release.
  virtual ~CLiningArchWallInvert() = default;
  CLiningArchWallInvert(const CLiningArchWallInvert&) = default;
  CLiningArchWallInvert& operator=(const CLiningArchWallInvert&) = default;
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningArchWallInvert>(*this); }
  int ReadParams(FILE* fp) override;
  int WriteParams(FILE* fp) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  // The chain routines of the run.
  int FormChainMatrix(int n, const double* S, double* T) const;
  int FormChainLoad(int n, const double* S, const double* P, double* F) const;
  int ComputeNodeStates(int n, double* X, const double* S, const double* P, const int* nodeFlags,
                        const int* segFlags) const;
  int WriteMemberResults(int n, const double* X, FILE* fp) const;
  int DrawSketch(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const override;
  int DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  // The axis: invert, left wall, right wall, crown; of the given width while
  // the flag is set, of none otherwise.
  int DrawCentreLine(CBase_SGT* c, int flag, float width) const;
  float m_fInvertHalfWidth = 3.0f;  // b, half chord of the invert between the wall axes, m
  float m_fInvertHalfAngle = 10.0f; // beta, degrees
  float m_fInvertThick = 0.6f;      // m
  float m_fInvertK = 500.0f;        // MN/m3
  float m_fWallHeight = 6.0f;       // from the invert's springing to the crown's, m
  float m_fWallThick = 0.6f;        // m
  float m_fWallK = 500.0f;          // MN/m3
  float m_fCrownHalfAngle = 60.0f;  // alpha, degrees
  float m_fSpringThick = 0.6f;      // crown arch at its springing, m
  float m_fCrownThick = 0.6f;       // crown arch at its top, m
  float m_fCrownK = 500.0f;         // MN/m3
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsSymmetric()); }
  // Radius of the invert (0) or the crown arch (1): both span the chord 2b.
  float GetArcRadius(int which) const;
  // Centre of the invert (0) or the crown arch (1); nothing without both outputs.
  void GetArcCentre(float* x, float* y, int which) const;
  float GetCrownTop() const;
  float InvertRise() const;  // level of the wall feet

};

}  // namespace lining
