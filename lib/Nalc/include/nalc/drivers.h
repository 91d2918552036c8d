// The design and check runs of a soil-nail wall item: the chosen steps in order,
// the calculation book in the work folder, and what each step found.
#pragma once

#include <cstdio>
#include <vector>

#include "nalc/classic.h"
#include "nalc/slice.h"

namespace nalc {

// The wizard of a run: confirms (and may change) the step flags, or cancels (false).
class NailerWizard {
 public:
  virtual ~NailerWizard() = default;
  virtual bool Design(CTDQData&) { return true; }
  virtual bool Check(CTDQData&) { return true; }
  // The progress of an automatic run: the step's text, its bar and the whole run's (0..100).
  virtual void Progress(const char* /*step*/, int /*stepBar*/, int /*overall*/) {}
  // A detailed design shows the chosen bars for the engineer to change.
  virtual void SelectBars(CTDQData&) {}
  // A detailed run walks the engineer through the work conditions of a step before
  // the step is run in full; a check may change the nails' lengths on the way.
  virtual void LocalSteps(CTDQData&, bool /*design*/) {}
  // The stability steps leave each condition they reached calculated in the wall and
  // answer how many they reached; without dialogs every condition is calculated.
  virtual int StabilitySteps(CTDQData& w, bool design);
  // The starting lengths of the stability design (m_fCalLength); false skips that design.
  virtual bool InitialLengths(CTDQData&) { return true; }
};

struct NailerRun {
  std::vector<NeiBuResult> stages;  // [k - 1]
  std::vector<FacePanel> face;
  WaiBuResult external;
  int bars = 0;
};

// The input echo at the head of the book; -1 for a null stream.
int Out_TiaoJian(const CTDQData& w, FILE* fp);
int Out_TiaoJian_SheJi(const CTDQData& w, FILE* fp);
int Out_TiaoJian_YanSuan(const CTDQData& w, FILE* fp);

// 1 when the run went to its end; 0 on invalid data, a cancelled wizard or (design)
// a book that cannot be opened. The book is the item's "_TD_JT.RTF" in the work folder.
int NailerSheJi(CTDQData* w, NailerWizard* wizard = nullptr, NailerRun* out = nullptr);
int NailerYanSuan(CTDQData* w, NailerWizard* wizard = nullptr, NailerRun* out = nullptr);

}  // namespace nalc
