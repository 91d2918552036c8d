// The input grids of the landslide thrust dialog. Each grid binds its cells to
// the landslide it is given and rebuilds them from it, so its rows follow the
// landslide's counts. A value beyond a cell's limits is refused with the limit
// shown, never silently replaced.
//
// Choices:
// - The slip surface's segments are a list of bound cells here; the line
//   headers, the ground line's segments and its loads are row grids
//   (dialogs/RowTables.h), as the water line's are.
// - Length and angle of a segment are derived from its projections and shown
//   read-only, so the projections stay the only stored geometry.
#pragma once

#include "drawkit3d/gui/easytable.h"
#include "pilex/huapo.h"

namespace pinwall_tables {
// Sent to the parent after an edit that changes what other grids show ...
constexpr UINT kTableUpdate = 0x1601;
// ... and after every stored edit: the sketch is drawn again.
constexpr UINT kSketchUpdate = 0x1610;
// A cell kept within [low, high]; a cell shown but not edited (either may be absent).
inline CETCell* Limited(CETCell* c, float low, float high) {
  if (c) c->SetLimit(low, high);
  return c;
}
inline CETCell* Fixed(CETCell* c) {
  if (c) c->SetState(ETCELL_STATE_READONLY);
  return c;
}

}  // namespace pinwall_tables

class CHuaPoTable : public CEasyTableWnd {
 public:
  CHuaPo* m_pData = nullptr;
  // The text of a cell, or "" for a cell the grid does not have.
  CString Text(int hang, int lie);

 protected:
  // Sends the parent the messages of an edit (when the grid has a parent): the
  // sketch always, and the change of the input's structure with its code
  // (kNoStructure: none) by which the page knows what to show again.
  static constexpr int kNoStructure = -1;
  void Notify(int structure);
};

// The calculation parameters: target, method, soil, water, earthquake, search and back-analysis.
class CHuaPoCanShuTableWnd : public CHuaPoTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  enum Row {
    kTarget = 1, kMethod, kGamma, kGammaSat, kSafety, kSeepage, kPorosity, kUplift, kUpliftHead, kIntensity,
    kCombination, kImportance, kKh, kSegment, kPoints, kStep, kBackWhat, kMaxC, kMaxFai, kOutsideWater
  };
};

// The slip surface's segments with each block's strength; the strength that a
// back-analysis finds is its output, so that cell takes no input there.
class CHuaMianXianTableWnd : public CHuaPoTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // C and φ typed for one block are carried to the blocks after it.
  bool m_bCarryStrength = false;
  enum Col { kNo = 1, kDx, kDy, kLength, kAngle, kExtra1, kExtra2 };

 private:
  std::vector<float> m_length, m_angle;
};
