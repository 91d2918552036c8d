// The section shapes the item holds, one object per section type.
#pragma once

#include <array>
#include <memory>

#include "sections/LiningSection.h"

namespace lining {

// The objects of types 0..13; a type not built yet is null.
std::array<std::unique_ptr<CLiningSection>, 14> MakeSectionShapes();

// Section type 0 "圆形": a closed ring, computed on its left half (invert arc
// then crown arc) or, with loads symmetric about both axes, on a quarter.
class CLiningCircle : public CLiningSection {
 public:
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningCircle>(*this); }
  float m_fRadius = 5.0f;      // m
  float m_fThickness = 1.0f;   // m
  float m_fResistK = 500.0f;   // MN/m3

  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  void GetExtent(CFRect& r) const override { r.SetRect(-m_fRadius, 0, m_fRadius, 2 * m_fRadius); }
  int UseQuarterStructure() const;
  // The solved states of the last run, 2(n + 1) nodes: invert then crown arc.
  LiningRunResult m_Result;
  std::vector<LiningMember> Chain(bool quarter) const;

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
  float m_fHalfWidth = 3.0f, m_fFloorThickness = 0.6f, m_fFloorResistK = 500.0f;
  float m_fWallHeight = 6.0f, m_fWallThickness = 0.6f, m_fWallResistK = 500.0f;
  float m_fRoofThickness = 0.6f, m_fRoofResistK = 500.0f;

  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  std::string CheckShape() const override;
  int HasCrownArch() const override { return 0; }
  void GetExtent(CFRect& r) const override { r.SetRect(-m_fHalfWidth, 0, m_fHalfWidth, m_fWallHeight); }
  int UseQuarterStructure() const;
  LiningRunResult m_Result;
  std::vector<LiningMember> Chain(bool quarter) const;

 protected:
  int ReadOwn(FILE* fp) override;
  void WriteOwn(FILE* fp) const override;
};

// A shape known by its stored parameters: the values of its data-file lines,
// each line a layout of 'f' (real) and 'd' (integer) fields.
class CLiningShapeRecord : public CLiningSection {
 public:
  CLiningShapeRecord(int type, std::vector<std::string> layout, std::vector<double> defaults, int checkLevel = 1);
  std::unique_ptr<CLiningSection> Clone() const override { return std::make_unique<CLiningShapeRecord>(*this); }
  int WriteParamsReport(FILE* fp) const override;
  int Calculate(FILE* report) override;
  void GetExtent(CFRect& r) const override { r.SetRect(-1, 0, 1, 2); }
  int IsOpenSection() const override;
  int IsShapeSymmetric() const override;
  int HasCrownArch() const override;
  int HasNoOtherGrouting() const override { return m_nType == 1; }

  int m_nType;
  std::vector<std::string> m_layout;
  std::vector<double> m_values;  // all fields in line order; integers stored exactly

 protected:
  int ReadOwn(FILE* fp) override;
  void WriteOwn(FILE* fp) const override;
};

}  // namespace lining
