// The tests' and the bench's run of an item: the calculate command's driver of
// the item's kind, followed with a record of what its routine found.
#pragma once

#include <atomic>
#include <cstdio>

#include "calc/SlipcalCalc.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"

namespace slipcal {

// maxPasses bounds the iterated methods (0: their usual 500); a canvas
// receives the result drawing as the window's does.
inline int RunObserved(CSlipcalData* d, FILE* fp, const std::atomic<bool>* stop, const ProgressHook& progress,
                       CalcOutcome* out, int maxPasses = 0, CBase_SGT* canvas = nullptr) {
  RunFollow follow;
  follow.stop = stop;
  follow.progress = progress;
  follow.maxPasses = maxPasses;
  follow.out = out;
  if (auto* q = dynamic_cast<CSlipcalData_QingXie*>(d)) return JiSuan_QingXie(q, canvas, fp, follow);
  if (auto* z = dynamic_cast<CSlipcalData_FuZa*>(d)) return JiSuan_FuZa(z, canvas, fp, follow);
  if (auto* u = dynamic_cast<CSlipcalData_DengHou*>(d)) return JiSuan_DengHou(u, canvas, fp, follow);
  return 0;
}

}  // namespace slipcal
