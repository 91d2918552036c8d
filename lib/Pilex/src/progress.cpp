/*
 * Hands out progress reporters from one shared, replaceable maker; without a maker, or when it
 * yields null, callers get a silent reporter, so BeginProgress's result needs no null test.
 */
#include "pilex/progress.h"

#include <utility>

namespace pilex {

namespace {
class Silent : public IProgress {
 public:
  void SetPos(int) override {}
  void StepIt() override {}
  void SetText(const char*) override {}
  void End() override {}
};

ProgressMaker& Maker() {
  static ProgressMaker maker;
  return maker;
}
}  // namespace

ProgressMaker SetProgressMaker(ProgressMaker maker) { return std::exchange(Maker(), std::move(maker)); }

std::unique_ptr<IProgress> BeginProgress(int range) {
  if (Maker()) {
    if (auto p = Maker()(range)) return p;
  }
  return std::make_unique<Silent>();
}

}  // namespace pilex
