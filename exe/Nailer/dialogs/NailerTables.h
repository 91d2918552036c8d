// The input grids of the classic soil-nail wall dialog. Each grid binds its
// cells to the wall it is given and rebuilds them from the wall, so its rows
// follow the wall's counts; a value that does not apply in the wall's present
// state shows "---" and takes no input. A value beyond a cell's limits is
// refused with the limit shown, unless the cell itself brings such a value to
// the nearer end of its range (the pit depth, the counts, the search steps).
#pragma once

#include "drawkit3d/gui/easytable.h"
#include "nalc/wall.h"

namespace nailer_tables {
// The message a grid sends its parent after an edit that changes what other grids show.
constexpr UINT kTableUpdate = 0x1601;
// ... and after every stored edit: the sketch is drawn again.
constexpr UINT kSketchUpdate = 0x1610;
// ... and from the classic surcharge grid, before those two, when a load's type changed.
constexpr UINT kLoadTypeChanged = 0x1611;
// ... and from the anchor grid after any change, for the page's anchor calculator.
constexpr UINT kTableNote = 0x1617;
// The table update the anchor grid adds after a vertical spacing changed.
constexpr LPARAM kAnchorSpacingChanged = 4362;
// The first parameter of both messages after a row command of a grid's menu.
constexpr WPARAM kRowCommand = 444;
// The calculation methods the basic grid offers, by method code.
constexpr int kOfferedMethods[] = {1, 5, 6};
}  // namespace nailer_tables

// The excavation steps as typed ("2,3": each a depth increment), fitted to the wall;
// false for a text without a positive number (the wall unchanged). And the steps as text.
bool ParseSteps(const char* text, nalc::CTDQData& w);
CString FormatSteps(nalc::CTDQData& w);

class CNailerTable : public CEasyTableWnd {
 public:
  nalc::CTDQData* m_pData = nullptr;
  // The text of a cell, or "" for a cell the grid does not have.
  CString Text(int hang, int lie);

 protected:
  void NotApplicable(int hang, int lie);
  // Sends the parent the messages of an edit (when the grid has a parent); a row
  // command of the menu marks them with kRowCommand.
  void Notify(bool rowsChanged, WPARAM wp = 0);
  // Sends one message to the parent, or to the parent's own parent (a grid on a
  // dialog that the page opened tells the page's dialog); nothing without one.
  void Send(UINT message, WPARAM wp = 0, LPARAM lp = 0, bool aboveParent = false);
};

// The pit, the counts that size the other grids and the choices steering the run.
class CTabJiBenCanShu : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  enum Row { kTarget = 1, kMethod, kDepth, kSteps, kWaterIn, kWaterOut, kSlopeCount, kLoadCount, kPile, kPileTop, kPileLength };

 private:
  CString m_strSteps;
  // The offered methods, and a fourth: the wall's own when it is none of them.
  CString m_methodTexts[4];
  int m_nMethodChoice = 0;
  float m_fPileTop = 0, m_fPileLength = 0;
};

// The surcharges at the pit edge, one row each.
class CTabJiKengChaoZai : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The slope-line segments from the pit bottom up, one row each.
class CTabPoXian : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  std::vector<float> m_angles;  // each segment's slope angle (degrees), derived for the angle column
};

// A count that sizes a list grid: one row, its label and the count, which is
// brought into the count's range once typed.
class CTabCount : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

  struct Look {
    const char* label;
    const char* tip;
    int labelWidth, valueWidth;  // pixels
    int low, high;
    // The pipe counts sit on the pipe dialog: the sketch is the wall dialog's behind it.
    bool sketchAboveParent;
  };

 protected:
  explicit CTabCount(const Look& look) : m_look(look) {}
  virtual int& Count() = 0;
  // What follows from the count before the page hears of it.
  virtual void CountChanged() {}

 private:
  const Look& m_look;
};

class CTabTuCengGeShu : public CTabCount {
 public:
  CTabTuCengGeShu();

 protected:
  int& Count() override { return m_pData->m_TuCengData.m_nNum; }
};

class CTabNailerShu : public CTabCount {
 public:
  CTabNailerShu();

 protected:
  int& Count() override { return m_pData->m_nNailerNum; }
  void CountChanged() override { m_pData->Calculate_NailerZuoBiao(); }
};

class CTabMaoGanShu : public CTabCount {
 public:
  CTabMaoGanShu();

 protected:
  int& Count() override { return m_pData->m_nMaoGanNum; }
};

class CTabHuaGuanNeiShu : public CTabCount {
 public:
  CTabHuaGuanNeiShu();

 protected:
  int& Count() override { return m_pData->m_nHuaGuanInNum; }
};

class CTabHuaGuanWaiShu : public CTabCount {
 public:
  CTabHuaGuanWaiShu();

 protected:
  int& Count() override { return m_pData->m_nHuaGuanTopNum; }
};

// The layers from the ground down.
class CTabTuCeng : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The nails from the top down.
class CTabNailer : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // Row commands: a default nail before nail `index` (from 0; the count appends),
  // or nail `index` removed. Each nail's bar and, on a composite wall, its steel
  // pipe move with it. 1 when done.
  int InsertNail(int index);
  int DeleteNail(int index);

 protected:
  std::vector<CString> m_bars;  // each nail's bar as typed ("1D20")
};

// The anchors; the tension cell's button opens the bar calculator.
class CTabMaoGan : public CNailerTable {
 public:
  enum { kCalculatorButton = 20130423 };
  int ReSetCellData() override;
};

// The grouted pipes inside the pit, one row each.
class CTabHuaGuanNei : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The grouted pipes at the slope top, one row each.
class CTabHuaGuanWai : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The internal-stability options: slice method, circle and search window.
class CTabYuanHuSlipcal : public CNailerTable {
 public:
  enum Row { kSliceWidth = 11, kCenterStep, kRadiusStep, kRMin, kRMax };
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  float m_fRMinTyped = 0, m_fRMaxTyped = 0;  // the radius range as typed, before it is taken
};

// How the slip-surface search treats the nails and the groundwater, and how deep
// below the pit bottom it goes.
class CTabQiTaCanShu : public CNailerTable {
 public:
  enum Row { kZheJian = 1, kWater, kCutDepth, kCutStep, kReinforced };
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The nailed block as a gravity wall: the rule, its width and angles, the base, the
// point of the earth pressure and the two factors.
class CTabWaiBuSlipcal : public CNailerTable {
 public:
  enum Row { kMethod = 1, kWidth, kBeta, kAlfa, kDelta, kMu, kLq, kEaRatio, kEaDepth, kFak, kSlide, kOverturn };
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  float m_fEaDepth = 0;  // shown, derived from the ratio and the wall height
};

// The block of artificially reinforced soil inside the pit, one row: width, thickness,
// unit weights, strength, Poisson ratio and modulus; "---" while the wall has none.
class CTabRenGongJiaGu : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // Its first column is a value, not a row label: it is painted as one while it takes
  // input, and a selected row marks its label and its open cells.
  COLORREF GetHangLieBkColor(int hang, int lie) override;
};

// The shotcrete face: thickness, concrete, the two bar meshes, the face's load
// factor and the construction sheet's size and scales.
class CTabMianCeng : public CNailerTable {
 public:
  enum Row { kThickness = 1, kConcrete, kBarsH, kBarsV, kAs, kJiaQiang, kLayout, kFactor, kSheet, kScale, kDetailScale };
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  CString m_strBarsH, m_strBarsV;
};

// The factors of the wall's code or method; the rows follow the code.
class CTabAnQuanXiShu : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};
