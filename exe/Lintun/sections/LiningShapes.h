// The section shapes the item holds, one object per section type.
#pragma once

#include <array>
#include <memory>

#include "sections/LiningSection.h"

namespace lining {

// The objects of types 0..13.
std::array<std::unique_ptr<CLiningSection>, 14> MakeSectionShapes();

// Section type 0 "圆形": a closed ring, computed on its left half (invert arc
// then crown arc) or, with loads symmetric about both axes, on a quarter.
// The book's note that a doubly symmetric section is calculated as a quarter.
inline constexpr const char* kQuarterHint = "\n提示:结构和荷载双轴对称,取1/4结构计算!\n";

class CLiningCircle : public CLiningSection {
 public:
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningCircle>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  float m_fRadius = 5.0f;      // m
  float m_fThickness = 1.0f;   // m
  float m_fResistK = 500.0f;   // MN/m3

  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  void GetExtent(CFRect& r) const override { r.SetRect(-m_fRadius, 0, m_fRadius, 2 * m_fRadius); }
  int IsQuarterSymmetric() const override;
  std::vector<LiningMember> Chain(bool quarter) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsShapeSymmetric()); }

 protected:
  int ReadOwn(FILE* fp) override;
  void WriteOwn(FILE* fp) const override;
};

// Section type 13 "矩形": a closed box of floor, walls and roof, computed on its
// left half (floor half, wall, roof half) or, for a square of equal slabs under
// doubly symmetric loads, on a quarter.
class CLiningRectangle : public CLiningSection {
 public:
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningRectangle>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  float m_fHalfWidth = 3.0f, m_fFloorThickness = 0.6f, m_fFloorResistK = 500.0f;
  float m_fWallHeight = 6.0f, m_fWallThickness = 0.6f, m_fWallResistK = 500.0f;
  float m_fRoofThickness = 0.6f, m_fRoofResistK = 500.0f;

  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  int HasCrownArch() const override { return 0; }
  void GetExtent(CFRect& r) const override { r.SetRect(-m_fHalfWidth, 0, m_fHalfWidth, m_fWallHeight); }
  int IsQuarterSymmetric() const override;
  std::vector<LiningMember> Chain(bool quarter) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsShapeSymmetric()); }

 protected:
  int ReadOwn(FILE* fp) override;
  void WriteOwn(FILE* fp) const override;
};

// Section type 1 "拱形": a circular arch on two supports, computed on its left
// half when shape and loads are symmetric, else whole.
class CLiningArch : public CLiningSection {
 public:
  CLiningArch() { m_nCheckLevel = 0; }
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningArch>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  int m_nSymmetric = 1;
  float m_fRadius = 5.0f, m_fAngleLeft = 60.0f, m_fAngleRight = 60.0f;  // m, degrees
  float m_fLeftFootThickness = 0.9f, m_fRightFootThickness = 0.9f, m_fCrownThickness = 0.6f;
  int m_nLeftSupport = 0, m_nRightSupport = 0;  // 0 hinged, 1 fixed, 2 elastic
  float m_fLeftSupportK = 500, m_fRightSupportK = 500;  // MN/m3
  float m_fLeftResistK = 500, m_fRightResistK = 500;    // MN/m3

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
  // Boundary rows of the left (side 1) or right (side 0) support.
  int FormSupportRows(double* B, int side) const;
  std::vector<LiningMember> Chain(bool whole) const;
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsSymmetric()); }

 protected:
  int ReadOwn(FILE* fp) override;
  void WriteOwn(FILE* fp) const override;

 private:
  int Finish(FILE* report, const std::vector<LiningMember>& chain, int outcome);
};

// A shape held as the values of its data-file lines, each line a layout of
// 'f' (real) and 'd' (integer) fields; the shape gives its member chain from
// them.
class CLiningShapeRecord : public CLiningSection {
 public:
  CLiningShapeRecord(int type, std::vector<std::string> layout, std::vector<double> defaults, int checkLevel = 1,
                     std::vector<std::string> labels = {});
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningShapeRecord>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int DrawOutline(CBase_SGT* c) const override;
  int DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const override;
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  void GetExtent(CFRect& r) const override { r.SetRect(-1, 0, 1, 2); }
  int IsOpenSection() const override;
  int IsShapeSymmetric() const override;
  int HasCrownArch() const override;

  // The chain of the left half (whole = false) or of the whole section; empty
  // for a form of the shape that is not calculated.
  virtual std::vector<LiningMember> Chain(bool whole) const {
    (void)whole;
    return {};
  }
  // Boundary rows of the left (side 1) or right (side 0) support of an open shape.
  virtual int FormSupportRows(double* B, int side) const {
    (void)side;
    return FormElasticSupportMatrix(0, B, 50000.0f, 1, 1, 1, 1);
  }
  std::vector<LiningMember> GeometryChain() const override { return Chain(!IsSymmetric()); }
  // The values in file order. A shape that holds its values in fields of its
  // own answers for them here; the others keep them in m_values.
  virtual size_t ValueCount() const { return m_values.size(); }
  virtual double Value(size_t i) const { return m_values[i]; }
  virtual void SetValue(size_t i, double v) { m_values[i] = v; }
  std::vector<double> Values() const;
  void SetValues(const std::vector<double>& v);
  float V(size_t i) const { return float(Value(i)); }
  int I(size_t i) const { return int(Value(i)); }

  int m_nType;
  std::vector<std::string> m_layout;
  std::vector<double> m_values;  // all fields in line order; integers stored exactly
  std::vector<std::string> m_labels;  // report labels with units, one per value ("" leaves it out)

 protected:
  int ReadOwn(FILE* fp) override;
  void WriteOwn(FILE* fp) const override;
  // Range checks of the values a file brings, beyond their count.
  virtual std::string CheckValues(const std::vector<double>& v) const;
  // Turns values between file order and field order (the same swap both ways).
  virtual void ReorderFileValues(std::vector<double>& v) const { (void)v; }
  // Whether a data line may stop after its first fields, the others kept.
  virtual bool KeepsUnsuppliedFields() const { return false; }

 public:
  std::string CheckShape() const override { return CheckValues(Values()); }
};

// Section type 3 "圆拱直墙形": floor slab, walls and a circular crown arch.
class CLiningArchWall : public CLiningShapeRecord {
 public:
  CLiningArchWall();
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningArchWall>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const override;
  float CrownRadius() const;

 protected:
  std::string CheckValues(const std::vector<double>& v) const override;
};

// Section type 9 "马蹄形": invert arch, side arches and a crown arch.
class CLiningHorseshoe : public CLiningShapeRecord {
 public:
  CLiningHorseshoe();
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningHorseshoe>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const override;
  float HalfChord() const;   // B
  float InvertRise() const;  // r
  float SideRise() const;    // v
  float HalfWidth() const;   // D
  float CrownRadius() const; // R3

 protected:
  std::string CheckValues(const std::vector<double>& v) const override;
};

// Section type 8 "马蹄形(平底)": floor slab, side arches and a crown arch.
class CLiningHorseshoeFlat : public CLiningShapeRecord {
 public:
  CLiningHorseshoeFlat();
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningHorseshoeFlat>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const override;
  float SpringHeight() const;  // ys
  float HalfWidth() const;     // W
  float FloorHalf() const;     // Lf

 protected:
  std::string CheckValues(const std::vector<double>& v) const override;
  void ReorderFileValues(std::vector<double>& v) const override;
};

// Section types 10 "马蹄形(开口)" and 11 "高壁拱": side arches on two supports
// and a crown arch. The open horseshoe's side arches bulge outwards below the
// springing, the high-wall arch's lean inwards above its supports.
class CLiningSideArchShape : public CLiningShapeRecord {
 public:
  explicit CLiningSideArchShape(int type);
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningSideArchShape>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int SupportKind(int side) const override { return side || IsShapeSymmetric() ? I(1) : I(2); }
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const override;
  int FormSupportRows(double* B, int side) const override;
  float SideRise() const;      // height of the side arch
  float SideOffset() const;    // horizontal width of the side arch
  float CrownHalfSpan() const;
  float CrownRadius() const { return V(9); }

 protected:
  std::string CheckValues(const std::vector<double>& v) const override;
};

// Section type 6 "直墙三心圆拱形": a three-centred invert (invert arc and side
// invert arcs), straight walls and a three-centred crown (side crown arcs and
// crown arc); the side arcs follow from the other values.
class CLiningThreeCentreWall : public CLiningShapeRecord {
 public:
  CLiningThreeCentreWall();
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningThreeCentreWall>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const override;
  struct Geometry {
    float B, w, thetaB, betaB, rb;  // invert half span, its rise; side invert arc angles (degrees) and radius
    float I, G, thetaT, betaT, rt;  // crown half span, side crown rise; side crown arc angles and radius
    float yw, ya;                   // wall top, crown
  };
  Geometry ComputeGeometry() const;

 protected:
  std::string CheckValues(const std::vector<double>& v) const override;
};

// Section type 7 "三心圆拱形(地铁)": invert arch, lower fillets, walls, upper
// fillets and a crown arch; the fillet radii follow from the others.
class CLiningThreeCentreMetro : public CLiningShapeRecord {
 public:
  CLiningThreeCentreMetro();
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningThreeCentreMetro>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const override;
  float LowerFilletRadius() const;  // r2
  float UpperFilletRadius() const;  // r4
  float WallFoot() const;           // y_f
  float Springing() const;          // y_s
  float Apex() const;               // y_a

 protected:
  std::string CheckValues(const std::vector<double>& v) const override;
};

// Section type 12 "渐变段": floor, walls and roof joined by four fillets
// (standard), or the vertical-axis oval (semicircles over and under the
// walls) or the horizontal-axis oval (floor and roof joined by semicircles).
class CLiningTransition : public CLiningShapeRecord {
 public:
  CLiningTransition();
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningTransition>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const override;
  // The sketch and the seismic bands show the whole shape, even when its quarter is calculated.
  std::vector<LiningMember> GeometryChain() const override { return FullChain(); }
  std::vector<LiningMember> FullChain() const;
  int Calculate(FILE* report) override;
  int Variant() const { return I(0); }
  // A standard box of one thickness under loads symmetric about both axes is
  // calculated as its lower left quarter, ending at the wall's mid-height.
  int IsQuarterSymmetric() const override;
  // The level about which a quarter's results are mirrored onto the upper half.
  float QuarterMirrorHeight() const { return V(4) + 2 * V(9); }
  // Floor, lower fillet, wall, upper fillet and roof each keep their own
  // pair, whichever of them the variant has.
  size_t ResultPairOf(size_t member) const override;

 protected:
  std::string CheckValues(const std::vector<double>& v) const override;
  // A line written by hand with only its first values changes those only.
  bool KeepsUnsuppliedFields() const override { return true; }
};

// The names of the transition's variants, in index order, for its book and
// its input page alike.
extern const char* const TransitionVariantNames[3];

// Section type 2 "圆拱直墙形(无底板)": walls on two supports and a crown arch.
// The whole section is computed from foot to foot for loads that are not
// symmetric or for two sides of their own. A new one checks the rock at the
// segment starts only, as the arch does.
class CLiningOpenArchWall : public CLiningShapeRecord {
 public:
  CLiningOpenArchWall();
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningOpenArchWall>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  int SupportKind(int side) const override { return side || IsShapeSymmetric() ? I(15) : I(16); }
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const override;
  int FormSupportRows(double* B, int side) const override;
  float CrownRadius() const;
  // Two-sided form: each side's height from its foot to the crown top, its
  // half width and its foot level (the lower side stands raised so that both
  // arches meet at one crown top). The left side's values while symmetric.
  float GetHeight(int side) const override;
  float GetHalfWidth(int side) const override;
  float GetFootLevel(int side) const override;
  int WriteParamsReport(FILE* fp) const override;

 protected:
  std::string CheckValues(const std::vector<double>& v) const override;
};

// Section type 4 "圆拱直墙形(底圆角)": floor, corner fillets, walls, crown arch.
class CLiningFilletWall : public CLiningShapeRecord {
 public:
  CLiningFilletWall();
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningFilletWall>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const override;
  float CrownRadius() const;

 protected:
  std::string CheckValues(const std::vector<double>& v) const override;
  // A line written by hand with only its first values (a fillet radius
  // without its coefficient) changes those values only.
  bool KeepsUnsuppliedFields() const override { return true; }
};

// Section type 5 "圆拱直墙形(底拱)": an invert arch, walls and a crown arch.
class CLiningArchWallInvert : public CLiningShapeRecord {
 public:
  CLiningArchWallInvert();
  // The item destroys its embedded shape itself; it owns nothing to release.
  virtual ~CLiningArchWallInvert() = default;
  CLiningArchWallInvert(const CLiningArchWallInvert&) = default;
  CLiningArchWallInvert& operator=(const CLiningArchWallInvert&) = default;
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningArchWallInvert>(*this); }
  int DrawSketch(CBase_SGT* c) const override;
  int DrawShapeLoads(CBase_SGT* c) const override;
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
  size_t ValueCount() const override;
  double Value(size_t i) const override;
  void SetValue(size_t i, double v) override;
  void GetExtent(CFRect& r) const override;
  std::vector<LiningMember> Chain(bool whole) const override;
  // Radius of the invert (0) or the crown arch (1): both span the chord 2b.
  float GetArcRadius(int which) const;
  // Centre of the invert (0) or the crown arch (1); nothing without both outputs.
  void GetArcCentre(float* x, float* y, int which) const;
  float GetCrownTop() const;
  float InvertRise() const;  // level of the wall feet

 protected:
  std::string CheckValues(const std::vector<double>& v) const override;
  // A line written by hand with only its first values changes those only.
  bool KeepsUnsuppliedFields() const override { return true; }
};

}  // namespace lining
