// Estimated rock pressures on a lining, from an industry's tunnel code or a
// classical arching/column method, and their transfer to the item's loads.
//
// Single precision throughout, as the loads it feeds. Angles are entered in
// degrees. The record is an editing aid only: it is never stored in the item
// file, so its inputs live as long as the program's one item.
#pragma once

class CLiningItem;

// Which pressure rows apply: an open section (standing on two supports) with
// asymmetric loads has left and right values; else one side stands for both.
struct RockEstimateLayout {
  int openSection = 0;
  int structSymmetric = 1;
  int loadsSymmetric = 1;

  bool LeftRight() const { return openSection && !loadsSymmetric; }
  // Two heights (Hl and Hr) only for an open, asymmetric structure whose
  // loads are asymmetric too; with symmetric loads the right follows the left.
  bool TwoHeights() const { return openSection && !structSymmetric && !loadsSymmetric; }
  bool LeftHeightOnly() const { return openSection && !structSymmetric; }
};

// The flags of an item as they stand; without an item, a closed section under
// symmetric loads.
RockEstimateLayout RockEstimateLayoutOf(const CLiningItem* item);

class CRockPressureEstimate {
 public:
  enum { kByIndustry = 0, kByMethod = 1 };
  enum { kHydraulic = 0, kPower = 1, kRailway = 2, kHighway = 3 };
  enum { kProtodyakonov = 0, kTerzaghi = 1, kLoosenedColumn = 2 };

  CRockPressureEstimate() = default;
  virtual ~CRockPressureEstimate() = default;

  CLiningItem* m_pItem = nullptr;  // the owning item, set each time the dialog opens
  float m_fQv = 100, m_fTopSide = 100, m_fTopRight = 100;
  float m_fSideUpper = 100, m_fRightUpper = 100, m_fSideLower = 100, m_fRightLower = 100;
  float m_fRatioLeft = 1.0f, m_fRatioRight = 1.0f;
  int m_nClassify = 0, m_nMethod = 0, m_nIndustry = 0, m_nSpare = 0;
  int m_bDeep = 1;
  float m_fGamma = 24, m_fB = 6, m_fH = 8, m_fHr = 8;
  int m_nGrade = 0, m_nS = 3;
  float m_fPhi = 45, m_fC = 0, m_fDepth = 10, m_fArchHeight = 10;
  float m_fKh = 0.075f, m_fKv = 0.25f, m_fKhRail = 1.0f;
  int m_nFormula = 0;
  float m_fTheta = 20, m_fSpare = 60, m_fLambda = 1.0f, m_fF = 2.0f, m_fK0 = 1.0f, m_fP = 0, m_fEta = 0.6f;
  float m_fHLimit = 10;

  // The rock-class number S of the chosen class entry: the railway list runs
  // I..VI, the highway list IV..VI.
  int ClassNumber() const;

  RockEstimateLayout Layout() const { return RockEstimateLayoutOf(m_pItem); }

  // B, H and Hr measured from the outer faces of the item's current shape.
  // A shape it cannot measure leaves them as they were. Returns 1.
  int InitFromOutline();

  // Automatic values after the input bound to `field` changed (a pointer to
  // one of this record's members). They overwrite what the user typed in the
  // cells they fill; the user may type over them afterwards. A change of the
  // classification or of the industry also resets that code's recommended
  // coefficients.
  void AfterInputChange(const void* field);

  // b1 of the arching formulas: half the width plus the height's share of the
  // shear wedge. The taller side counts for an open asymmetric structure.
  float EquivalentHalfWidth() const;

  // The chosen formula into the seven result fields. Returns 1.
  int Calculate();

  // The results into the item's rock pressures; in the symmetric layout the
  // right-hand values and, always, the bottom pressures stay as they were.
  int ApplyToLoads() const;

 private:
  float DesignHeight() const;
  void ShallowLambda();
};
