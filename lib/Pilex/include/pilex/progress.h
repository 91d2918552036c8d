// Progress of a long calculation as the calculations see it. A program with a
// window installs a maker of its progress window; without one (tests, batch
// runs) the calculations report into nothing.
#pragma once

#include <functional>
#include <memory>

namespace pilex {

class IProgress {
 public:
  virtual ~IProgress() = default;
  virtual void SetPos(int pos) = 0;
  virtual void StepIt() = 0;
  virtual void SetText(const char* text) = 0;
  // The bar at its end; the window closes. Later calls do nothing.
  virtual void End() = 0;
};

using ProgressMaker = std::function<std::unique_ptr<IProgress>(int range)>;

// Installs the maker and returns the previous one (empty: none).
ProgressMaker SetProgressMaker(ProgressMaker maker);
// A progress of `range` steps from the installed maker, or one that shows nothing.
std::unique_ptr<IProgress> BeginProgress(int range);

}  // namespace pilex
